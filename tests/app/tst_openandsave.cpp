// File > Open and the saves as the user sees them: the busy cursor while
// the program reads or writes, the normal one whenever it asks the user
// something (the file dialog, a message box), none once the work is done;
// and every box that File > Open filled shows its text from the start.

#include "../landrecords/LandRecordTestSupport.h"
#include "MenuSupport.h"
#include "ScriptedServices.h"
#include "TestSupport.h"
#include "app/mdiInterface.h"
#include "platform/AppInfo.h"
#include "platform/Controls.h"
#include "platform/FileDialogService.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/MessageService.h"
#include "shell/ProposalState.h"
#include "shell/ShellHooks.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;
using namespace mdlProject;

namespace {

const QString kLongTitle =
    QStringLiteral("Proposed Residential Building on S.No. 45/2A, Kothrud, Pune, with parking on the ground floor");

mdiInterface& main() { return mdiInterface::instance(); }

// The cursor the user sees over the program.
Qt::CursorShape shownCursor()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// The cursor at each moment the program asks the user something (a file
// dialog, a message box) and at each moment the work changes the main
// window's caption; the dialogs answered from a queue, the boxes with OK.
class CursorLog {
public:
    CursorLog()
    {
        msg::SetHandler([this](const msg::Request& r) {
            boxes << r.prompt;
            atBoxes << shownCursor();
            return int(msg::vbOK);
        });
        filedialog::SetHandler([this](const filedialog::Request&) -> std::optional<QString> {
            atDialogs << shownCursor();
            return paths.isEmpty() ? std::nullopt : std::optional<QString>(paths.takeFirst());
        });
        m_caption = shellhooks::SetMainCaption;
        shellhooks::SetMainCaption = [this](const QString& caption) {
            atCaption << shownCursor();
            m_caption(caption);
        };
    }
    ~CursorLog()
    {
        msg::SetHandler({});
        filedialog::SetHandler({});
        shellhooks::SetMainCaption = m_caption;
    }

    QStringList paths;
    QStringList boxes;
    QList<Qt::CursorShape> atBoxes;
    QList<Qt::CursorShape> atDialogs;
    QList<Qt::CursorShape> atCaption;

private:
    std::function<void(const QString&)> m_caption;
};

// The golden proposal with its title replaced, and its proposal date when
// one is given; written as the program writes it.
QString writeProposal(const QString& path, const QString& title, const QString& date = QString())
{
    QFile golden(fixturePath(QStringLiteral("proposals/full.xml")));
    if (!golden.open(QIODevice::ReadOnly))
        qFatal("the golden proposal cannot be read");
    QString text = QString::fromLatin1(golden.readAll());   // byte for byte
    text.replace(QRegularExpression(QStringLiteral("<TITLE>[^<]*</TITLE>")), QStringLiteral("<TITLE>%1</TITLE>").arg(title));
    if (!date.isEmpty())
        text.replace(QRegularExpression(QStringLiteral("<PROPOSALDATE>[^<]*</PROPOSALDATE>")),
                     QStringLiteral("<PROPOSALDATE>%1</PROPOSALDATE>").arg(date));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toLatin1()) < 0)
        qFatal("the proposal cannot be written");
    return path;
}

// The boxes of the loaded windows the program put a text in that do not
// show its start: the window, the box and what is wrong.
QStringList boxesNotShowingTheirStart()
{
    QStringList wrong;
    for (Form* f : Form::all()) {
        if (!f->isLoaded())
            continue;
        for (Control* c : f->controls()) {
            const QString name = f->name() + QLatin1Char('.') + c->Name
                                 + (c->Index >= 0 ? QStringLiteral("(%1)").arg(c->Index) : QString());
            if (auto* box = dynamic_cast<TextBox*>(c)) {
                if (!box->text().isEmpty() && box->cursorPosition() != 0)
                    wrong << name + QStringLiteral(": cursor at %1").arg(box->cursorPosition());
            } else if (auto* area = dynamic_cast<TextArea*>(c)) {
                if (!area->text().isEmpty()
                    && (area->textCursor().position() != 0 || area->verticalScrollBar()->value() != 0))
                    wrong << name + QStringLiteral(": cursor at %1, scrolled to %2")
                                        .arg(area->textCursor().position())
                                        .arg(area->verticalScrollBar()->value());
            } else if (auto* list = dynamic_cast<ComboBox*>(c); list && list->isEditable()) {
                if (!list->text().isEmpty() && list->lineEdit()->cursorPosition() != 0)
                    wrong << name + QStringLiteral(": cursor at %1").arg(list->lineEdit()->cursorPosition());
            }
        }
    }
    return wrong;
}

} // namespace

class TestOpenAndSave : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        appinfo::SetProgramFolder(QStringLiteral(UZOVIRI_DATA));
        main().Timer1->setEnabled(false);
        main().start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    void init()
    {
        ScriptedMessages msgs;
        msgs.answer(msg::vbYes);   // changes a test left are lost
        TRIGGER_MENU(&main(), "mnuNew");
    }

    void cleanupTestCase() { Form::unloadAll(); }

    // File > Open fills the windows: every box shows the start of what it
    // was given, the long title of the application form's first page too,
    // whose first characters stand at the box's left edge.
    void openedBoxesShowTheStartOfTheirText()
    {
        CursorLog log;
        log.paths << writeProposal(m_dir.filePath(QStringLiteral("long title.xml")), kLongTitle);
        TRIGGER_MENU(&main(), "mnuOpen");
        QCOMPARE(log.boxes, QStringList());
        landtest::settle();

        TextBox& title = forms::ControlAs<TextBox>(QStringLiteral("frmAnnexureA"), QStringLiteral("txtTitle"));
        QCOMPARE(title.text(), kLongTitle);
        QVERIFY(title.isVisible());
        QVERIFY2(title.fontMetrics().horizontalAdvance(kLongTitle) > title.contentsRect().width(),
                 "the title fits its box: the test shows nothing");
        title.repaint();
        const QRect inside = title.contentsRect();
        QCOMPARE(title.cursorPositionAt(QPoint(inside.left() + 3, inside.center().y())), 0);

        const QStringList wrong = boxesNotShowingTheirStart();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The busy cursor is on while File > Open reads and a save writes, the
    // normal one at the file dialog and at every box shown meanwhile, and
    // none once the work is done, however it ended.
    void busyCursorWhileReadingAndWriting_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<int>("boxes");         // the boxes the work shows
        QTest::addColumn<bool>("captionSet");   // the work reaches the caption
        QTest::newRow("Open, faults noted") << "open faults" << 1 << true;
        QTest::newRow("Open, file refused") << "open refused" << 1 << false;
        QTest::newRow("Open, dialog cancelled") << "open cancelled" << 0 << false;
        QTest::newRow("Save As, written") << "save as" << 1 << true;
        QTest::newRow("Save As, not written") << "save as fails" << 1 << false;
        QTest::newRow("Save, written") << "save" << 1 << false;
    }
    void busyCursorWhileReadingAndWriting()
    {
        QFETCH(QString, work);
        QFETCH(int, boxes);
        QFETCH(bool, captionSet);
        const QString sound = writeProposal(m_dir.filePath(QStringLiteral("sound.xml")), QStringLiteral("Row houses"));
        if (work.startsWith(QLatin1String("save"))) {
            CursorLog opening;
            opening.paths << sound;
            TRIGGER_MENU(&main(), "mnuOpen");
            QCOMPARE(opening.boxes, QStringList());
        }
        QVERIFY(!QGuiApplication::overrideCursor());

        CursorLog log;
        if (work == "open faults") {
            log.paths << writeProposal(m_dir.filePath(QStringLiteral("faults.xml")), kLongTitle, QStringLiteral("31/02/2021"));
            TRIGGER_MENU(&main(), "mnuOpen");
        } else if (work == "open refused") {
            const QString path = m_dir.filePath(QStringLiteral("not a proposal.xml"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<?xml version = '1.0' ?><NOTES>nothing</NOTES>\r\n");
            file.close();
            log.paths << path;
            TRIGGER_MENU(&main(), "mnuOpen");
        } else if (work == "open cancelled") {
            TRIGGER_MENU(&main(), "mnuOpen");
        } else if (work == "save as") {
            log.paths << m_dir.filePath(QStringLiteral("saved as.xml"));
            TRIGGER_MENU(&main(), "mnuSaveAs");
        } else if (work == "save as fails") {
            log.paths << m_dir.filePath(QStringLiteral("no such folder/saved as.xml"));
            TRIGGER_MENU(&main(), "mnuSaveAs");
        } else {
            TRIGGER_MENU(&main(), "mnuSave");
        }

        QCOMPARE(log.atDialogs.size(), work == "save" ? 0 : 1);
        for (Qt::CursorShape at : log.atDialogs)
            QCOMPARE(at, Qt::ArrowCursor);
        QVERIFY2(log.boxes.size() == boxes, qPrintable(log.boxes.join(QLatin1Char('\n'))));
        for (Qt::CursorShape at : log.atBoxes)
            QCOMPARE(at, Qt::ArrowCursor);
        QCOMPARE(!log.atCaption.isEmpty(), captionSet);
        for (Qt::CursorShape at : log.atCaption)
            QCOMPARE(at, Qt::WaitCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestOpenAndSave)
#include "tst_openandsave.moc"
