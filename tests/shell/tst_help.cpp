/*
 * Tests the Help window: its size and its single read-only rich-text control, and that a second
 * show reuses the window. It also checks the font, colour and underlining of every text fragment
 * and the order of the guide entries. guideLines turns the document's blocks into bullet and text
 * pairs, so the last test compares what a reader sees rather than the stored markup.
 */
#include "shell/frmHelp.h"
#include "shell/mdlProject.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

// One guide entry: the bullet block just before it (empty if none), its text, and whether its
// block is justified.
struct GuideLine {
    QString bullet;
    QString text;
    bool justified = false;
};

// Non-breaking spaces count as spaces, so padded text compares equal after trimming.
QString clean(QString text)
{
    return text.replace(QChar::Nbsp, QLatin1Char(' ')).trimmed();
}

// The guide as the reader sees it: its lines of text with their bullets,
// each bullet paired with the text beside it; the empty lines before the
// first bullet are counted.
QList<GuideLine> guideLines(const QTextDocument* doc, int* leadingEmpty)
{
    QList<GuideLine> lines;
    QString bullet;
    *leadingEmpty = 0;
    // Blocks are read in order. A block holding only a diamond or square bullet is remembered and
    // paired with the next non-empty block, then cleared, so each bullet belongs to one text.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QString text = clean(b.text());
        if (text.isEmpty()) {
            // Empty blocks are counted only before any bullet or text has been seen; later ones
            // are skipped.
            if (lines.isEmpty() && bullet.isEmpty())
                ++*leadingEmpty;
            continue;
        }
        if (text == QStringLiteral("\u25C6") || text == QStringLiteral("\u25AA")) {
            bullet = text;
            continue;
        }
        lines.append({bullet, text, b.blockFormat().alignment() == Qt::AlignJustify});
        bullet.clear();
    }
    return lines;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    // Unloading after each test makes each get() load a new window.
    void cleanup() { frmHelp::instance().unload(); }

    void windowDesign()
    {
        frmHelp& f = frmHelp::get();
        f.show();
        QCOMPARE(f.caption(), QStringLiteral("Help Zarvi Davuzizov Uzoviri"));
        // Twips to pixels: 9375/15 = 625 and 9090/15 = 606.
        QCOMPARE(f.surface()->size(), QSize(9375 / 15, 9090 / 15));
        QCOMPARE(f.kind(), Form::Kind::TopLevel);
        // The rich-text box is the only control and fills the whole surface.
        QCOMPARE(f.controls().size(), 1);
        QCOMPARE(f.rtfHelp->geometry(), f.surface()->rect());
        QCOMPARE(ctl::BackColor(f.rtfHelp), mdlProject::FocusBackColor);
        QCOMPARE(f.rtfHelp->palette().color(QPalette::Base), QColor(0xED, 0xEB, 0xD3));
    }

    void secondShowKeepsTheSameWindow()
    {
        frmHelp& f = frmHelp::get();
        f.show();
        QWidget* surface = f.surface();
        frmHelp::get().show();
        QCOMPARE(f.surface(), surface);
        QVERIFY(f.isVisible());
    }

    void userCannotEditTheText()
    {
        frmHelp& f = frmHelp::get();
        f.show();
        QVERIFY(f.rtfHelp->isReadOnly());
        const QString before = f.rtfHelp->toPlainText();
        f.rtfHelp->setFocus();
        // Typing, Delete and Backspace must all leave the plain text as it was.
        QTest::keyClicks(f.rtfHelp, "typed");
        QTest::keyClick(f.rtfHelp, Qt::Key_Delete);
        QTest::keyClick(f.rtfHelp, Qt::Key_Backspace);
        QCOMPARE(f.rtfHelp->toPlainText(), before);
    }

    void textLooksAsDesigned()
    {
        const QTextDocument* doc = frmHelp::get().rtfHelp->document();
        QStringList underlined;
        int fragments = 0;
        // Every fragment of every block must be Arial 11 pt in the colour (128, 0, 0); underlined
        // fragments are collected in document order.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat fmt = it.fragment().charFormat();
                ++fragments;
                QCOMPARE(fmt.font().family(), QStringLiteral("Arial"));
                QCOMPARE(fmt.fontPointSize(), 11.0);
                QCOMPARE(fmt.foreground().color(), QColor(128, 0, 0));
                if (fmt.fontUnderline())
                    underlined << it.fragment().text();
            }
        }
        // Keeps an empty document from passing the loop with no checks.
        QVERIFY(fragments > 0);
        // The access letters of the File entries, and nothing else.
        QCOMPARE(underlined, (QStringList{"N", "O", "S", "A", "x"}));
    }

    void textHoldsTheGuideInOrder()
    {
        const QString diamond = QStringLiteral("\u25C6");
        const QString square = QStringLiteral("\u25AA");
        const QString arrow = QStringLiteral(" \u2192 ");
        const QList<GuideLine> expected = {
            {square, "Option File" + arrow + "New : To create a New Proposal"},
            {square, "Option File" + arrow + "Open : To open an existing proposal"},
            {square, "Option File" + arrow + "Save : To Save a Proposal."},
            {square, "Option File" + arrow + "Save As : To Save Proposal with a different Name."},
            {square, "Option File" + arrow + "Exit : To Exit the Application."},
            {diamond, "Option Application Form" + arrow + "Particulars of development : To create a New proposal"},
            {square, "Proposal Title : "},
            {square, "Particulars of development" + arrow + "Next : To go to the next section."},
            {diamond, "Option Document Checklist" + arrow +
                          "Mandatory Documents : Hard copy of the documents submitted with the proposal and the page "
                          "number on the proposal file."},
            {diamond, "Option Document Checklist" + arrow +
                          "Optional Documents : Conditional documents submitted with the proposal and the page number "
                          "on the proposal file."},
            {diamond, "Option Plot Area Details" + arrow + "Plot Extract Relationship : Plot details to be filled up."},
            {square, "Plot Extract Relationship: - No of Plots and their names provided in the drawing.", true},
            {square, "Number of extracts for each plot.", true},
            {square, "This section establishes a relationship between Plots and their (7/12 Extract or PRC).", true},
        };
        int leadingEmpty = 0;
        const QList<GuideLine> lines = guideLines(frmHelp::get().rtfHelp->document(), &leadingEmpty);
        // Exactly two empty blocks come before the first bullet.
        QCOMPARE(leadingEmpty, 2);
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(lines[i].text);
            QVERIFY2(lines[i].bullet == expected[i].bullet, qPrintable(where));
            if (expected[i].text.endsWith(QLatin1String(" : ")))   // the example title is free text
                QVERIFY2(lines[i].text.startsWith(expected[i].text) &&
                             lines[i].text.size() > expected[i].text.size() + 20,
                         qPrintable(where));
            else
                QVERIFY2(lines[i].text == expected[i].text, qPrintable(where));
            QVERIFY2(lines[i].justified == expected[i].justified, qPrintable(where));
        }
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
