/*
 * Tests the About window and the system-information lookup behind its System Info button. The
 * window takes its caption and label text from a version file in the program folder, so each test
 * points appinfo at a fixture folder before calling get(). Search folders and the program starter
 * are replaced: fake executables are made in a temporary folder, and a starter records each
 * request instead of starting anything. cleanup runs after every test. It unloads the window and
 * resets the program folder, the search folders and the starter state, so the next get() loads the
 * window again and rereads the file.
 */
#include "platform/AppInfo.h"
#include "platform/MessageService.h"
#include "ScriptedServices.h"
#include "TestSupport.h"
#include "shell/frmAbout.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// Exact prompt expected when no program is found or when starting one fails; it is compared with
// what the scripted message service records.
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Makes a file (executable or not) in a folder below the root.
void makeFile(const QString& root, const QString& relative, bool executable)
{
    // The relative part may name subfolders, e.g. "a/second" gives <root>/a/second; mkpath creates
    // <root>/a first so the open can succeed.
    const QString path = root + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // On failure QVERIFY returns from this helper and marks the calling test, here initTestCase,
    // as failed.
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The content is a small shell script that exits with 0.
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    // Owner read and write only; ExeOwner is the one bit that separates "a/plain" from "a/second",
    // which the "cannot run" row of findProgram_data depends on.
    QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        perms |= QFile::ExeOwner;
    QVERIFY(f.setPermissions(perms));
}

// Presses a key on a widget. Each press carries its own time stamp: the
// window runtime takes a press with the address and time stamp of the one
// before for that press passed on to a parent, and QTest's presses all have
// the time stamp 0.
void pressKey(QWidget* w, Qt::Key key)
{
    // Static, so stamps keep rising across every call in the run; starting at 1000 keeps them
    // apart from the 0 that QTest uses.
    static quint64 stamp = 1000;
    // Esc or Enter on OK unloads the window and may delete the widget; the QPointer then turns
    // null, so the release is only sent while the target still exists.
    const QPointer<QWidget> target = w;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    press.setTimestamp(++stamp);
    QApplication::sendEvent(w, &press);
    if (target) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        release.setTimestamp(++stamp);
        QApplication::sendEvent(target, &release);
    }
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

    QTemporaryDir m_tools;             // fake program folders
    // Each call made to the starter installed in initTestCase adds the program asked for here;
    // cleanup empties it.
    QStringList m_started;             // what the replaced starter was asked to start
    // Value the replaced starter returns; the "found but start fails" row sets it to false.
    bool m_startSucceeds = true;

    // Maps a name below the temporary root, e.g. tools("empty") gives <root>/empty.
    QString tools(const QString& relative) const { return m_tools.path() + QLatin1Char('/') + relative; }

    // Loads the window through get(), shows it, and makes its surface the active window so that
    // focus and key presses reach its controls.
    frmAbout& shownAbout()
    {
        frmAbout& f = frmAbout::get();
        f.show();
        // hasFocus is only true in the active window, so keyboard tests need this.
        QApplication::setActiveWindow(f.surface());
        return f;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tools.isValid());
        // Folder a holds second, both, a plain file that cannot run and a folder named folderprog;
        // folder b holds first and both. findProgram_data builds its rows on this layout.
        makeFile(m_tools.path(), "a/second", true);
        makeFile(m_tools.path(), "a/both", true);
        makeFile(m_tools.path(), "a/plain", false);
        QDir().mkpath(tools("a/folderprog"));
        makeFile(m_tools.path(), "b/first", true);
        makeFile(m_tools.path(), "b/both", true);
        // tools holds two known program names for systemInfoButton, writable holds one for the
        // PATH test, and empty holds none.
        makeFile(m_tools.path(), "tools/gnome-system-monitor", true);
        makeFile(m_tools.path(), "tools/xfce4-taskmanager", true);
        makeFile(m_tools.path(), "writable/hardinfo", true);
        QDir().mkpath(tools("empty"));
        // Nothing a test does may start a real program.
        sysinfo::SetStarter([this](const QString& program) {
            // Records the request and answers with m_startSucceeds, which single rows may change.
            m_started << program;
            return m_startSucceeds;
        });
    }

    void cleanup()
    {
        // Unloading here makes the next get() load a new window that reads whatever folder that
        // test sets.
        frmAbout::instance().unload();
        appinfo::SetProgramFolder(QString());
        sysinfo::SetSearchFolders({});
        m_started.clear();
        m_startSucceeds = true;
    }

    void cleanupTestCase()
    {
        // Unloads every form still loaded, then removes the recording starter.
        Form::unloadAll();
        sysinfo::SetStarter({});
    }

    // --- the version file -------------------------------------------------------

    void loadShowsTheVersionFile_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("disclaimer");

        // With no usable file, the expected text comes from appinfo's title and version text, plus
        // fixed placeholder description and disclaimer.
        const QString app = appinfo::Title();
        QTest::newRow("no version file") << "about" << "About " + app << app << "Version " + appinfo::VersionText()
                                         << "App Description" << "Warning: ...";
        QTest::newRow("unreadable version file") << "about/unreadable" << "About " + app << app
                                                 << "Version " + appinfo::VersionText() << "App Description"
                                                 << "Warning: ...";
        // A two-line file fills only title and version; the later labels stay empty.
        QTest::newRow("two lines") << "about/two_lines" << "About Two Line Title" << "Two Line Title"
                                   << "Version 9.8.7" << "" << "";
        // An empty file leaves only the fixed prefixes "About " and "Version ".
        QTest::newRow("empty file") << "about/empty" << "About " << "" << "Version " << "" << "";
        QTest::newRow("six lines") << "about/six_lines" << "About Six Title" << "Six Title" << "Version 6.0.1"
                                   << "Six description" << "Six disclaimer";
        QTest::newRow("four lines, CR LF, Windows-1252")
            << "about/normal" << "About Normal Title" << "Normal Title" << "Version 2.3.4" << "Description line"
            << QStringLiteral("Warning: do not copy \u00A9 2024");
    }
    void loadShowsTheVersionFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, version);
        QFETCH(QString, description);
        QFETCH(QString, disclaimer);
        // The folder must be set before get(), because the window reads the file when it loads.
        appinfo::SetProgramFolder(fixturePath(folder));
        frmAbout& f = frmAbout::get();
        QCOMPARE(f.caption(), caption);
        QCOMPARE(f.lblTitle->text(), title);
        QCOMPARE(f.lblVersion->text(), version);
        QCOMPARE(f.lblDescription->text(), description);
        QCOMPARE(f.lblDisclaimer->text(), disclaimer);
    }

    void fileTextIsShownAsPlainText()
    {
        QTemporaryDir dir;
        QFile file(dir.path() + "/version.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first line is markup; it becomes the title and must show literally.
        file.write("<b>Bold</b> & <i>co</i>\n1\n<img src=x>\n");
        file.close();
        appinfo::SetProgramFolder(dir.path());
        frmAbout& f = frmAbout::get();
        // Plain-text format keeps QLabel from rendering the tags or the img element.
        QCOMPARE(f.lblTitle->textFormat(), Qt::PlainText);
        QCOMPARE(f.lblDescription->textFormat(), Qt::PlainText);
        QCOMPARE(f.lblTitle->text(), QStringLiteral("<b>Bold</b> & <i>co</i>"));
    }

    void designShowsTheControls()
    {
        appinfo::SetProgramFolder(fixturePath("about/normal"));
        frmAbout& f = frmAbout::get();
        // Design sizes are in twips, divided by 15 to get pixels: 5730/15 = 382 and 3555/15 = 237.
        QCOMPARE(f.surface()->size(), QSize(5730 / 15, 3555 / 15));
        QCOMPARE(f.cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(f.cmdSysInfo->text(), QStringLiteral("&System Info..."));
        QVERIFY(f.cmdOK->isDefault());
        // Line1 is a control array with indexes 0 and 1, drawn grey and white.
        QCOMPARE(f.Line1.indexes(), (QList<int>{0, 1}));
        QCOMPARE(ctl::ForeColor(f.Line1[0]), quint32(0x808080));
        QCOMPARE(ctl::ForeColor(f.Line1[1]), quint32(0xFFFFFF));
        QVERIFY(!f.picIcon->pixmap().isNull());
    }

    // --- closing and showing again --------------------------------------------

    void okUnloadsAndTheNextShowReadsTheFileAgain()
    {
        appinfo::SetProgramFolder(fixturePath("about/normal"));
        frmAbout& f = shownAbout();
        QVERIFY(f.isVisible());
        QCOMPARE(f.lblTitle->text(), QStringLiteral("Normal Title"));

        // A second use of the menu shows the same window as it is.
        appinfo::SetProgramFolder(fixturePath("about/six_lines"));
        // show() on a window that is already loaded keeps the same surface and the old title, so
        // the new folder is not read yet.
        QWidget* before = f.surface();
        frmAbout::get().show();
        QCOMPARE(f.surface(), before);
        QCOMPARE(f.lblTitle->text(), QStringLiteral("Normal Title"));

        // OK unloads, and the following get() loads again and reads the six-line folder set
        // earlier.
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        QVERIFY(!f.isLoaded());
        frmAbout::get().show();
        QVERIFY(f.isVisible());
        QCOMPARE(f.lblTitle->text(), QStringLiteral("Six Title"));
        QCOMPARE(f.caption(), QStringLiteral("About Six Title"));
    }

    void enterAndEscPressTheButtons_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("unloaded");
        QTest::addColumn<bool>("sysInfoRan");
        QTest::newRow("Esc on OK") << "cmdOK" << int(Qt::Key_Escape) << true << false;
        QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return) << true << false;
        QTest::newRow("Esc on System Info") << "cmdSysInfo" << int(Qt::Key_Escape) << true << false;
        // Only Enter on System Info runs the lookup; Esc acts as cancel on either button and
        // unloads.
        QTest::newRow("Enter on System Info") << "cmdSysInfo" << int(Qt::Key_Return) << false << true;
    }
    void enterAndEscPressTheButtons()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, unloaded);
        QFETCH(bool, sysInfoRan);
        ScriptedMessages msgs;
        // With an empty search folder the lookup finds nothing, so running System Info shows the
        // unavailable prompt.
        sysinfo::SetSearchFolders({tools("empty")});
        frmAbout& f = shownAbout();
        // The row names the control; its widget receives focus and the key.
        QWidget* target = f.control(focus)->widget();
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        pressKey(target, Qt::Key(key));
        QCOMPARE(!f.isLoaded(), unloaded);
        QCOMPARE(msgs.prompts(), sysInfoRan ? QStringList{kUnavailable} : QStringList{});
    }

    // The box "System Information Is Unavailable" belongs to the About
    // window: Enter and Esc close the box and leave the window as it was.
    void keysOfTheSystemInfoBoxCloseTheBoxOnly_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void keysOfTheSystemInfoBoxCloseTheBoxOnly()
    {
        QFETCH(int, key);
        sysinfo::SetSearchFolders({tools("empty")});
        frmAbout& f = shownAbout();
        // A real box, owned by the About window, answered by the key.
        QStringList shown;
        // Replaces the scripted service with a handler that shows a real QMessageBox owned by the
        // About surface, so the key goes through the same window machinery as in use.
        msg::SetHandler([&](const msg::Request& r) {
            QMessageBox box(QMessageBox::NoIcon, r.title, r.prompt, QMessageBox::Ok, f.surface());
            // Fires once, 20 ms later, inside exec()'s event loop, and presses the key on the
            // box's focus widget.
            QTimer::singleShot(20, &box, [&box, key] {
                QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
                pressKey(target, Qt::Key(key));
            });
            box.exec();
            shown << r.prompt;
            // Reports OK whichever key closed the box.
            return int(msg::vbOK);
        });
        // Restores the default handler when the test returns, including an early return from a
        // failed QCOMPARE.
        struct Restore {
            ~Restore() { msg::SetHandler({}); }
        } restore;
        QTest::mouseClick(f.cmdSysInfo, Qt::LeftButton);
        QCOMPARE(shown, QStringList{kUnavailable});
        // Lets events queued after the box closed run before the window is checked.
        QTest::qWait(30);
        QVERIFY(f.isLoaded());
        QVERIFY(f.isVisible());
    }

    void closeBoxUnloads()
    {
        frmAbout& f = shownAbout();
        // Closing the frame, as the title-bar close does, must unload the form and not just hide
        // it.
        f.frameWidget()->close();
        QVERIFY(!f.isLoaded());
    }

    // --- the system-information program -----------------------------------------

    void findProgram_data()
    {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("found");
        // first exists only in b and second only in a; the order of the program list beats the
        // folder order, so b/first wins.
        QTest::newRow("the first program wins over the folder order")
            << QStringList{"first", "second"} << QStringList{"a", "b"} << "b/first";
        // both exists in each folder; with folder order b then a, b/both wins.
        QTest::newRow("one program: the first folder wins") << QStringList{"both"} << QStringList{"b", "a"} << "b/both";
        QTest::newRow("a file that cannot run is passed over")
            << QStringList{"plain", "second"} << QStringList{"a"} << "a/second";
        // A directory with the right name is never returned.
        QTest::newRow("a folder of that name is passed over") << QStringList{"folderprog"} << QStringList{"a"} << "";
        QTest::newRow("none found") << QStringList{"absent"} << QStringList{"a", "b"} << "";
        QTest::newRow("no folders") << QStringList{"first"} << QStringList{} << "";
    }
    void findProgram()
    {
        QFETCH(QStringList, programs);
        QFETCH(QStringList, folders);
        QFETCH(QString, found);
        // Rows name folders relative to the temporary root; they are made absolute here.
        for (QString& folder : folders)
            folder = tools(folder);
        // An empty expected value means the lookup returns an empty string.
        QCOMPARE(sysinfo::FindProgram(programs, folders), found.isEmpty() ? QString() : tools(found));
    }

    void lookupIgnoresTheEnvironmentPath()
    {
        // A folder named in PATH is no place to start programs from.
        const QByteArray oldPath = qgetenv("PATH");
        // PATH names only the writable folder, which holds an executable; a lookup that used PATH
        // would return a path below the temporary root.
        qputenv("PATH", tools("writable").toLocal8Bit());
        const QString found = sysinfo::FindProgram(sysinfo::KnownPrograms(), sysinfo::SearchFolders());
        // PATH is restored before the checks, so a failed check leaves the environment as it was.
        qputenv("PATH", oldPath);
        QVERIFY2(!found.startsWith(m_tools.path()), qPrintable(found));
        // Every standard folder must be absolute, so the lookup never depends on the working
        // directory.
        for (const QString& folder : sysinfo::StandardFolders())
            QVERIFY(QDir::isAbsolutePath(folder));
    }

    void systemInfoButton_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("startSucceeds");
        QTest::addColumn<QString>("started");
        QTest::addColumn<bool>("message");
        // Both known names exist in tools; the expected start shows which one the known list tries
        // first.
        QTest::newRow("found and started") << "tools" << true << "tools/gnome-system-monitor" << false;
        QTest::newRow("none found") << "empty" << true << "" << true;
        // A start that fails is reported by the same prompt as finding nothing.
        QTest::newRow("found but start fails") << "tools" << false << "tools/gnome-system-monitor" << true;
    }
    void systemInfoButton()
    {
        QFETCH(QString, folder);
        QFETCH(bool, startSucceeds);
        QFETCH(QString, started);
        QFETCH(bool, message);
        ScriptedMessages msgs;
        sysinfo::SetSearchFolders({tools(folder)});
        m_startSucceeds = startSucceeds;
        frmAbout& f = shownAbout();
        QTest::mouseClick(f.cmdSysInfo, Qt::LeftButton);

        // The starter is asked for the absolute path of the program found, and only once.
        QCOMPARE(m_started, started.isEmpty() ? QStringList{} : QStringList{tools(started)});
        if (!message) {
            QVERIFY(msgs.shown().isEmpty());
        } else {
            QCOMPARE(msgs.prompts(), QStringList{kUnavailable});
            // The box takes the application title and only an OK button.
            QCOMPARE(msgs.last().title, appinfo::Title());   // no title of its own
            QCOMPARE(msgs.last().buttons(), int(msg::vbOKOnly));
            QCOMPARE(msgs.last().icon(), 0);
        }
        // Whatever happens, the About window stays loaded.
        QVERIFY(f.isLoaded());   // the About window stays
    }
};

// Creates the application and runs each private slot in turn.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
