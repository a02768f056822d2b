/*
 * Round-trip tests that drive the main window's menus. A kept fixture is opened and saved under a
 * new name; separately, a new proposal is filled from a seeded generator, saved, reopened, saved
 * as, and saved again. Each comparison is byte for byte. ScriptedFileDialogs supplies the path the
 * next file dialog returns, so it is set before each menu trigger. ScriptedMessages records
 * message boxes, and any prompt other than the written-file confirmation fails the test. On a
 * mismatch, firstDifference reports the first differing offset with surrounding bytes.
 */
#include "../application/AnnexureTestSupport.h"
#include "MenuSupport.h"
#include "ProposalGenerator.h"
#include "ScriptedServices.h"
#include "TestSupport.h"

#include "app/mdiInterface.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// Returns an empty array when the file cannot be opened, so a missing output shows up as a byte
// mismatch.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where two files first differ, with some context, for the failure message.
QString firstDifference(const QByteArray& a, const QByteArray& b)
{
    // i stops at the first differing byte. When one array is a prefix of the other, it stops at
    // the shorter length.
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    // The excerpt starts 60 bytes before the difference, clamped at 0, and spans 140 bytes. For
    // example, i = 30 gives from = 0, showing bytes 0 to 139. Latin-1 decoding turns every byte
    // into one character, so offsets stay aligned.
    const qsizetype from = qMax<qsizetype>(0, i - 60);
    return QStringLiteral("at byte %1:\n  first:  ...%2\n  second: ...%3")
        .arg(i)
        .arg(QString::fromLatin1(a.mid(from, 140)), QString::fromLatin1(b.mid(from, 140)));
}

// The messages shown, less the confirmations of written files.
QStringList unexpected(const ScriptedMessages& messages)
{
    QStringList out;
    for (const QString& p : messages.prompts())
        if (!p.startsWith(QLatin1String("Proposal has been created [ ")))
            out << p;
    return out;
}

} // namespace

// Proposals built through the windows are saved, opened and saved again: the
// bytes never change.
class TestRoundTrip : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Every test drives the same shared main window, so the state left by one menu action carries
    // into the next.
    QWidget* main() { return annexuretest::MainWindow(); }

private slots:
    // The menus are triggered only once the window is exposed.
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(main())); }

    // The files kept in the tests open and save as the same bytes.
    void keptFilesOpenAndSaveUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("minimal") << "minimal.xml";
        QTest::newRow("full") << "full.xml";
    }
    void keptFilesOpenAndSaveUnchanged()
    {
        QFETCH(QString, name);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QString kept = fixturePath("proposals/" + name);
        const QString again = m_dir.filePath("again " + name);
        // The answer must be queued before the menu opens its dialog.
        dialogs.choose(kept);
        TRIGGER_MENU(main(), "mnuOpen");
        // Opening must show no message at all, not even a confirmation.
        QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.prompts().join('|')));
        dialogs.choose(again);
        TRIGGER_MENU(main(), "mnuSaveAs");
        QVERIFY2(unexpected(messages).isEmpty(), qPrintable(unexpected(messages).join('|')));
        // The fixture is re-read after saving, which also shows that Save As left it untouched.
        const QByteArray before = bytesOf(kept), after = bytesOf(again);
        QVERIFY2(after == before, qPrintable(firstDifference(before, after)));
    }

    void saveOpenSave_data()
    {
        QTest::addColumn<quint32>("seed");
        // One row per seed, from 1 to 12. Each seed is passed to ProposalGenerator to fill the new
        // proposal.
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("proposal %1").arg(seed))) << seed;
    }
    void saveOpenSave()
    {
        QFETCH(quint32, seed);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QString first = m_dir.filePath(QStringLiteral("first %1.xml").arg(seed));
        const QString second = m_dir.filePath(QStringLiteral("second %1.xml").arg(seed));

        TRIGGER_MENU(main(), "mnuNew");
        ProposalGenerator(seed).fill();
        // Prompts shown while the generator fills the windows are cleared, so that only messages
        // from the file operations are checked.
        messages.clear();
        dialogs.choose(first);
        TRIGGER_MENU(main(), "mnuSave");
        QVERIFY2(unexpected(messages).isEmpty(), qPrintable(unexpected(messages).join('|')));
        const QByteArray written = bytesOf(first);
        // A saved file ends with the closing root tag and a CRLF.
        QVERIFY(written.endsWith("</INWARDINFO>\r\n"));

        // The file just written is reopened, so the second save starts from what the reader
        // loaded.
        dialogs.choose(first);
        TRIGGER_MENU(main(), "mnuOpen");
        QVERIFY2(unexpected(messages).isEmpty(), qPrintable(unexpected(messages).join('|')));
        dialogs.choose(second);
        TRIGGER_MENU(main(), "mnuSaveAs");
        const QByteArray again = bytesOf(second);
        // Save As after a reopen must reproduce the first save exactly.
        QVERIFY2(again == written, qPrintable(firstDifference(written, again)));

        // Saving again without a change gives the same bytes.
        TRIGGER_MENU(main(), "mnuSave");
        // The messages were not cleared since the first save, so this check covers every prompt
        // from all three operations.
        QVERIFY2(unexpected(messages).isEmpty(), qPrintable(unexpected(messages).join('|')));
        // The plain Save writes to the file last saved as, which is why "second" is compared.
        QCOMPARE(bytesOf(second), written);
    }
};

QTEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
