/*
 * Qt Test suite for the two discretion windows: the new case, with 15 remark boxes, and the
 * revised case, with 19 rules in three columns (txtRule, txtRuleC, txtRuleD). It checks how typed,
 * pasted and loaded entries are written into the DISC-NEW and DISC-REV sections, how a DISC-REV
 * section read from a file is placed onto rules and which faults are shown, and how the two
 * reports render, print and export. init runs before every test slot, unloading both windows and
 * both reports and clearing the section strings, so each test starts from empty windows. The
 * anonymous-namespace helpers build expected sections and move focus and keys as a user would,
 * while the menu-driven tests keep message boxes and file dialogs scripted.
 */
#include "AnnexureTestSupport.h"
#include "InputHelpers.h"
#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ProposalGenerator.h"
#include "ScriptedServices.h"
#include "application/DiscretionRules.h"
#include "application/frmDiscretionNewCase.h"
#include "application/frmDiscretionrevisedCase.h"
#include "platform/Convert.h"
#include "platform/DataReport.h"
#include "platform/ReportOutput.h"
#include "platform/Twips.h"
#include "proposalfile/FaultLog.h"
#include "shell/ProposalState.h"

#include <QFile>
#include <QTemporaryDir>

#include <utility>

using namespace annexuretest;
using namespace testsupport;

namespace {

// Fixed date handed to DataReport in initTestCase, so the report date is predictable: 1 February
// 2024 prints as "01/02/2024" in the lblDate row.
const QDate kToday(2024, 2, 1);

// Gives the focused control's name, with its index in brackets for a non-negative Index, for
// example "txtRule(5)", and an empty string when the focused widget maps to no Control.
QString FocusedName()
{
    Control* c = ctl::ControlOf(QApplication::focusWidget());
    if (!c)
        return QString();
    return c->Index >= 0 ? QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index) : c->Name;
}

// The section an untouched revised window saves: each of the 19 rules holds "##", the two
// separators between three empty columns.
QString emptyRevisedSection()
{
    QString s = QStringLiteral("<DISC-REV>");
    for (int r = 1; r <= 19; ++r)
        s += QStringLiteral("<RULE-%1>##</RULE-%1>").arg(r);
    return s + QStringLiteral("</DISC-REV>");
}

// Focus set in an inactive window does not reach the widget, so the window is activated first;
// QTRY_VERIFY processes events until focus arrives or the wait times out.
void focusInto(QWidget* w)
{
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
    w->setFocus();
    QTRY_VERIFY(w->hasFocus());
}

// Leaves a box as the user does, with Tab.
void typeAndTab(QWidget* box, const QString& text)
{
    // The text goes in as key presses, so the box's key filtering applies, and Tab triggers its
    // leave handling, for example the two-decimal formatting of figures.
    focusInto(box);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    // Waiting until focus has left means the leave handling has run before the caller reads the
    // box or saves.
    QTRY_VERIFY(!box->hasFocus());
}

// Looks up a report by its Latin-1 name; reportNamed("rptDiscretionNewCase") is used for every
// report check below.
DataReport& reportNamed(const char* name) { return DataReport::byName(QString::fromLatin1(name)); }

// A revised case's rows: pairs of a tag and the text of the row, in file order.
using Rows = QList<std::pair<QString, QString>>;

// The rows of the revised case a proposal might hold: rule n's figures n
// and n.5, and its remark "Rn".
Rows soundRows()
{
    Rows rows;
    // For n = 3 this appends ("RULE-3", "3#3.5#R3").
    for (int n = 1; n <= 19; ++n)
        rows.append({QStringLiteral("RULE-%1").arg(n), QStringLiteral("%1#%1.5#R%1").arg(n)});
    return rows;
}

// Builds a DISC-REV section from rows, putting tag and text in unescaped, so a test can hand in
// malformed tags or markup nested inside a row's text.
QString revisedSection(const Rows& rows)
{
    QString s = QStringLiteral("<DISC-REV>");
    for (const auto& [tag, text] : rows)
        s += QStringLiteral("<%1>%2</%1>").arg(tag, text);
    return s + QStringLiteral("</DISC-REV>");
}

// The text of the DISC-REV element of a file.
QByteArray revisedOf(const QByteArray& file)
{
    const qsizetype from = file.indexOf("<DISC-REV>");
    // 11 is the length of "</DISC-REV>", so the closing tag is part of the result; a file without
    // an opening tag gives an empty array.
    return from < 0 ? QByteArray() : file.mid(from, file.indexOf("</DISC-REV>", from) + 11 - from);
}

} // namespace

// Rows must be a registered metatype to serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Rows)

class TestDiscretion : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests: MainWindow() is called up front, and the date is fixed for every
    // report rendered later.
    void initTestCase()
    {
        MainWindow();
        DataReport::setToday(kToday);
    }

    // Runs before each test so that no entry, section string or rendered report carries over from
    // the test before.
    void init()
    {
        frmDiscretionNewCase::instance().unload();
        frmDiscretionrevisedCase::instance().unload();
        mdlProject::strDiscNewXML.clear();
        mdlProject::strDiscRevXML.clear();
        mdlProject::blnUnsavedChanges = false;   // what was typed before is gone with the windows
        for (const char* r : {"rptDiscretionNewCase", "rptDiscretionRevCase"})
            if (Form* f = Form::byName(QString::fromLatin1(r)))
                f->unload();
        // Lets the events queued by the unloads run before the test starts.
        QCoreApplication::processEvents();
    }

    // --- the windows -------------------------------------------------------------

    void windowsShowTheirFixedRows()
    {
        // Arrays are indexed from 0 while the labels count from 1, so lblNo[14] reads "15"; the
        // trailing blank of "Amenity " is part of the label.
        frmDiscretionNewCase& n = frmDiscretionNewCase::get();
        QCOMPARE(n.caption(), QStringLiteral("Discretion : New Case"));
        QCOMPARE(n.lblTitle->text(), QStringLiteral("Discretion : New Case"));
        QCOMPARE(n.txtRule.count(), 15);
        QCOMPARE(n.lblRule[0]->text(), QStringLiteral("Front, rear side1, side2 margin."));
        QCOMPARE(n.lblRule[10]->text(), QStringLiteral("Amenity "));
        QCOMPARE(n.lblNo[14]->text(), QStringLiteral("15"));
        QCOMPARE(AccessibleName(n.txtRule[9]), QStringLiteral("internal road"));

        frmDiscretionrevisedCase& r = frmDiscretionrevisedCase::get();
        QCOMPARE(r.lblTitle->text(), QStringLiteral("Discretion : Revised Case"));
        QCOMPARE(r.txtRule.count(), 19);
        QCOMPARE(r.txtRuleC.count(), 19);
        QCOMPARE(r.txtRuleD.count(), 19);
        QCOMPARE(r.lblRule[15]->text(), QStringLiteral("Recrea. gnd./amenity space "));
        // The window heading uses a typographic apostrophe; the revised report heading checked
        // later uses a plain one.
        QCOMPARE(r.lblHeadD->text(), QStringLiteral("(D)Architect\u2019s Remarks for discretion"));
        QCOMPARE(r.Command5->toolTip(), QStringLiteral("Print Particulars of Development"));
        QCOMPARE(r.Command9->toolTip(), QStringLiteral("Close"));
        QCOMPARE(ctl::BackColor(r.fraHead), kHeader);
        // The revised window is placed at the top left corner of the screen.
        QCOMPARE(r.Top(), 0);
        QCOMPARE(r.Left(), 0);
    }

    void closeHidesAndKeepsTheEntries()
    {
        // Close only hides the window: it stays loaded and keeps its entries, so they can still be
        // saved later.
        frmDiscretionNewCase& n = frmDiscretionNewCase::get();
        n.txtRule[2]->setText(QStringLiteral("two cars"));
        n.Command9->click();
        QVERIFY(n.isLoaded());
        QVERIFY(!n.isVisible());
        QCOMPARE(n.txtRule[2]->text(), QStringLiteral("two cars"));
    }

    // --- sections of the proposal file --------------------------------------------------

    void untouchedWindowsGiveEmptySections()
    {
        // The new case section is 15 empty remarks joined by 14 '#'; the revised section is 19
        // rules of "##".
        frmDiscretionrevisedCase::instance().setDiscretionForSave();
        frmDiscretionNewCase::instance().setDiscretionNewForSave();
        QCOMPARE(mdlProject::strDiscNewXML, QStringLiteral("<DISC-NEW>##############</DISC-NEW>"));
        QCOMPARE(mdlProject::strDiscRevXML, emptyRevisedSection());
    }

    void figuresAreFormattedWhenLeft()
    {
        // Index 2 is rule 3. Leaving the figure boxes with Tab gives 1500 → "1500.00" and 1200.5 →
        // "1200.50"; the remark in column D is saved as typed.
        frmDiscretionrevisedCase& r = frmDiscretionrevisedCase::get();
        typeAndTab(r.txtRule[2], QStringLiteral("1500"));
        typeAndTab(r.txtRuleC[2], QStringLiteral("1200.5"));
        typeAndTab(r.txtRuleD[2], QStringLiteral("Within limits"));
        r.setDiscretionForSave();
        QVERIFY(mdlProject::strDiscRevXML.contains(QStringLiteral("<RULE-3>1500.00#1200.50#Within limits</RULE-3>")));
        // Rule 2, left empty, is still written as "##" just before rule 3, so every rule keeps its
        // place.
        QVERIFY(mdlProject::strDiscRevXML.contains(QStringLiteral("<RULE-2>##</RULE-2><RULE-3>")));
    }

    // A number is shown with two decimals, rounded ("2.675" → "2.68"), with no grouping
    // separators; text that does not read as one number ("1.2.3", ".") or whose 400 digits are too
    // large to convert comes back unchanged.
    void formatAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty stays empty") << "" << "";
        QTest::newRow("half") << ".5" << "0.50";
        QTest::newRow("whole") << "1500" << "1500.00";
        QTest::newRow("rounded") << "2.675" << "2.68";
        QTest::newRow("no grouping") << "1234567" << "1234567.00";
        QTest::newRow("two points stay") << "1.2.3" << "1.2.3";
        QTest::newRow("a lone point stays") << "." << ".";
        QTest::newRow("too large for a number stays") << QString(400, QLatin1Char('9')) << QString(400, QLatin1Char('9'));
    }
    void formatAmount()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(discretion::FormatAmount(text), shown);
    }

    // Values are saved untrimmed and escaped exactly once: the spaces around " note" stay, and the
    // typed "&amp;" becomes "&amp;amp;", so reading the file back gives the literal text.
    void sectionValuesAreWrittenAsTypedAndEscapedOnce()
    {
        frmDiscretionNewCase& n = frmDiscretionNewCase::get();
        n.txtRule[0]->setText(QStringLiteral(" note "));
        n.txtRule[14]->setText(QStringLiteral("A < B & C > D &amp;"));
        n.setDiscretionNewForSave();
        QCOMPARE(mdlProject::strDiscNewXML,
                 QStringLiteral("<DISC-NEW> note ##############A &lt; B &amp; C &gt; D &amp;amp;</DISC-NEW>"));

        frmDiscretionrevisedCase& r = frmDiscretionrevisedCase::get();
        // Only the remark column of rule 19 is set, so its section ends with two empty figures
        // followed by the escaped remark.
        r.txtRuleD[18]->setText(QStringLiteral("<b>"));
        r.setDiscretionForSave();
        QVERIFY(mdlProject::strDiscRevXML.endsWith(QStringLiteral("<RULE-19>##&lt;b&gt;</RULE-19></DISC-REV>")));
    }

    // '#' and '~' are refused in every box, both typed and pasted; the typed new-case remark also
    // loses '$', and the revised remark keeps '<'. Figure boxes keep only digits and the point:
    // "12a.5#~" → "12.5", "1,200.5#" → "1200.5".
    void separatorsCannotEnterTheBoxes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        QTest::newRow("new remark typed") << "new" << "txtRule" << false << "a#b~c$d" << "abcd";
        QTest::newRow("new remark pasted") << "new" << "txtRule" << true << "side#rear~front" << "siderearfront";
        QTest::newRow("revised remark typed") << "rev" << "txtRuleD" << false << "ok#~ok" << "okok";
        QTest::newRow("revised remark pasted") << "rev" << "txtRuleD" << true << "1#2~3<4" << "123<4";
        QTest::newRow("figure B typed") << "rev" << "txtRule" << false << "12a.5#~" << "12.5";
        QTest::newRow("figure C pasted") << "rev" << "txtRuleC" << true << "1,200.5#" << "1200.5";
    }
    void separatorsCannotEnterTheBoxes()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        Form& f = window == "new" ? static_cast<Form&>(frmDiscretionNewCase::get())
                                  : static_cast<Form&>(frmDiscretionrevisedCase::get());
        // control(box, 4) picks element 4 of the named array, the fifth row.
        QWidget* w = f.control(box, 4)->widget();
        focusInto(w);
        if (paste)
            PasteText(w, input);
        else
            QTest::keyClicks(w, input);
        QCOMPARE(f.control(box, 4)->controlText(), kept);
    }

    // Return title-cases a remark, upper-casing the letter after a digit too ("1.2m" → "1.2M"),
    // and formats a figure (".5" → "0.50"). Focus moves to the next box: from a remark in row 5 to
    // txtRule(5), the next row's first box, and from column C to column D of the same row.
    void enterPutsTheRemarkIntoTitleCaseAndMovesOn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("next");
        QTest::newRow("new case remark") << "new" << "txtRule" << "side MARGIN" << "Side Margin" << "txtRule(5)";
        QTest::newRow("revised remark") << "rev" << "txtRuleD" << "balcony PROJECTION 1.2m" << "Balcony Projection 1.2M"
                                        << "txtRule(5)";
        QTest::newRow("revised figure") << "rev" << "txtRuleC" << ".5" << "0.50" << "txtRuleD(4)";
    }
    void enterPutsTheRemarkIntoTitleCaseAndMovesOn()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(QString, next);
        Form& f = window == "new" ? static_cast<Form&>(frmDiscretionNewCase::get())
                                  : static_cast<Form&>(frmDiscretionrevisedCase::get());
        QWidget* w = f.control(box, 4)->widget();
        focusInto(w);
        QTest::keyClicks(w, typed);
        QTest::keyClick(w, Qt::Key_Return);
        // The focus move may arrive through the event loop, so the comparison is retried until it
        // holds.
        QTRY_COMPARE(FocusedName(), next);
        QCOMPARE(f.control(box, 4)->controlText(), left);
    }

    void newAndOpenStartWithEmptyDiscretionWindows()
    {
        // msgs is held so that any prompt mnuNew raises is scripted rather than waiting for a
        // user.
        ScriptedMessages msgs;
        frmDiscretionNewCase::get().txtRule[0]->setText(QStringLiteral("from the last proposal"));
        frmDiscretionrevisedCase::get().txtRuleD[0]->setText(QStringLiteral("from the last proposal"));
        // Starting a new proposal must clear entries left from the last one, so both sections are
        // saved back as empty.
        TRIGGER_MENU(MainWindow(), "mnuNew");
        frmDiscretionrevisedCase::instance().setDiscretionForSave();
        frmDiscretionNewCase::instance().setDiscretionNewForSave();
        QCOMPARE(mdlProject::strDiscNewXML, QStringLiteral("<DISC-NEW>##############</DISC-NEW>"));
        QCOMPARE(mdlProject::strDiscRevXML, emptyRevisedSection());
    }

    void entriesGoThroughSaveAndOpenAsTyped()
    {
        ScriptedMessages msgs;
        ScriptedFileDialogs dialogs;
        // The temporary directory and the file saved in it are removed when the test ends.
        QTemporaryDir dir;
        const QString path = dir.filePath("discretion.xml");
        TRIGGER_MENU(MainWindow(), "mnuNew");
        // The generator fills a whole proposal, so that saving produces a complete file.
        ProposalGenerator(7).fill();
        // Only the entries below (the generator fills the tables too).
        for (TextBox* box : frmDiscretionNewCase::get().txtRule.items())
            box->setText(QString());
        for (ControlArray<TextBox>* column : {&frmDiscretionrevisedCase::get().txtRule, &frmDiscretionrevisedCase::get().txtRuleC,
                                              &frmDiscretionrevisedCase::get().txtRuleD})
            for (TextBox* box : column->items())
                box->setText(QString());
        // The reader may bring in characters the keys refuse; they are kept too.
        frmDiscretionNewCase::get().txtRule[0]->setText(QStringLiteral("margin < 3 m & more"));
        frmDiscretionNewCase::get().txtRule[14]->setText(QStringLiteral("lobby caf\u00e9"));
        frmDiscretionrevisedCase::get().txtRule[2]->setText(QStringLiteral("1500.00"));
        frmDiscretionrevisedCase::get().txtRuleD[2]->setText(QStringLiteral("<within> limits"));
        // The next file dialog returns path, so mnuSave writes there without a user.
        dialogs.choose(path);
        TRIGGER_MENU(MainWindow(), "mnuSave");
        // On failure, every prompt shown is printed to help find where the save stopped.
        QVERIFY2(msgs.last().prompt.startsWith("Proposal has been created [ "), qPrintable(msgs.prompts().join('|')));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Entries are escaped in the file, and 'é' is written as the single byte 0xE9, the
        // Windows-1252 form.
        QVERIFY(bytes.contains("<DISC-NEW>margin &lt; 3 m &amp; more##"));
        QVERIFY(bytes.contains("#lobby caf\xe9</DISC-NEW>"));
        QVERIFY(bytes.contains("<RULE-3>1500.00##&lt;within&gt; limits</RULE-3>"));
        // After the save, the new case window is not showing.
        QVERIFY(!frmDiscretionNewCase::instance().isVisible());

        TRIGGER_MENU(MainWindow(), "mnuNew");
        // A new proposal unloads the window, so the values read back below can only come from the
        // file.
        QVERIFY(!frmDiscretionNewCase::instance().isLoaded());
        msgs.clear();
        dialogs.choose(path);
        TRIGGER_MENU(MainWindow(), "mnuOpen");
        // Opening must raise no message, and it shows the new case window.
        QVERIFY2(msgs.shown().isEmpty(), qPrintable(msgs.prompts().join('|')));
        QVERIFY(frmDiscretionNewCase::instance().isVisible());
        QCOMPARE(frmDiscretionNewCase::get().txtRule[0]->text(), QStringLiteral("margin < 3 m & more"));
        QCOMPARE(frmDiscretionNewCase::get().txtRule[14]->text(), QStringLiteral("lobby caf\u00e9"));
        // A remark saved empty opens empty.
        QCOMPARE(frmDiscretionNewCase::get().txtRule[1]->text(), QString());
        QCOMPARE(frmDiscretionrevisedCase::get().txtRule[2]->text(), QStringLiteral("1500.00"));
        QCOMPARE(frmDiscretionrevisedCase::get().txtRuleD[2]->text(), QStringLiteral("<within> limits"));
    }

    // The rule rows of a revised case opened: each row goes to the rule its
    // tag names where that tag is usable (RULE-1 to RULE-19, carried by no
    // other row), a row whose tag names none to the rule after the row's
    // before it when no tag names that rule, any other to its own place
    // when no row took that rule, else to the first rule still free; rows
    // left without a rule are left out. Each row not placed by its tag is
    // noted with its tag, its place and the rule it was read as; the rows
    // read by their tags that stand out of their order are noted once; each
    // rule no row holds is noted with what the save writes. Tags alone
    // damaged, the save writes the sound rows; the saved file opens quietly
    // and saves the same.
    void ruleRowsGoToTheRulesTheirTagsName_data()
    {
        // The rows handed to the file, the rows the save is expected to write, and the fault lines
        // expected in the box, in order.
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Rows>("saved");          // the rows the save writes
        QTest::addColumn<QStringList>("faults");
        const Rows sound = soundRows();
        QTest::newRow("sound") << sound << sound << QStringList{};
        // The note given once for any number of rows that were read by their tags but stand out of
        // order.
        const QString outOfOrder = "DISC-REV: 1 rule row stands out of the order of the numbers; it was read by its tag";
        Rows swapped = sound;
        // Rules 2 and 3 change places; each row is still read by its tag, so the save writes the
        // sound rows.
        swapped.swapItemsAt(1, 2);
        QTest::newRow("rule 3's row before rule 2's")
            << swapped << sound << QStringList{outOfOrder};
        Rows numberless = sound;
        // Row 5's tag has no number, so the row is read by its place as rule 5.
        numberless[4].first = "RULE-";
        QTest::newRow("a tag without its number")
            << numberless << sound
            << QStringList{"DISC-REV/RULE- (row 5): the row at place 5, whose tag is no number, was read as rule 5 (Margin); the "
                           "next save writes it as RULE-5"};
        Rows twice = sound;
        // Row 7 carries rule 6's tag, which row 6 already uses, so it is read by its place as rule
        // 7.
        twice[6].first = "RULE-6";
        QTest::newRow("two rows of one tag")
            << twice << sound
            << QStringList{"DISC-REV/RULE-6 (row 7): the row at place 7, whose tag another row also carries, was read as rule 7 "
                           "(Demolition area); the next save writes it as RULE-7"};
        Rows leading = sound;
        leading[8].first = "RULE-09";
        QTest::newRow("a tag with a leading zero")
            << leading << sound
            << QStringList{"DISC-REV/RULE-09 (row 9): the row at place 9, whose tag writes its number with a leading zero, was "
                           "read as rule 9 (Number of substructures); the next save writes it as RULE-9"};
        // A tag of another name, whatever number it ends in, names no rule.
        Rows misnamed = sound;
        // "ITEM3" at place 4 names no rule, so the row is read as rule 4 by its place.
        misnamed[3].first = "ITEM3";
        QTest::newRow("a tag of another name")
            << misnamed << sound
            << QStringList{"DISC-REV/ITEM3 (row 4): the row at place 4, whose tag is no RULE-n, was read as rule 4 (TDR area); the "
                           "next save writes it as RULE-4"};
        // A rule's row standing in an element that names nothing, or nested
        // in the row before it, is read as its rule; the element it stood in
        // holds no row.
        Rows wrapped = sound;
        // The wrapping element stays in place 3 of the list, and rule 3's row is read from inside
        // it.
        wrapped[2] = {"ZZWRAP", "<RULE-3>3#3.5#R3</RULE-3>"};
        QTest::newRow("rule 3's row wrapped in an element that names nothing")
            << wrapped << sound
            << QStringList{"DISC-REV/RULE-3: stood in DISC-REV/ZZWRAP, first; taken to DISC-REV, where its name belongs, and read there",
                           "DISC-REV/ZZWRAP: holds no value of a rule row; ZZWRAP {(RULE-3, taken to DISC-REV)} was left out; the next "
                           "save leaves it out"};
        Rows nested = sound;
        // Rule 5's row is moved into the end of rule 4's text and its own entry removed, leaving
        // 18 top-level rows.
        nested[3].second += "<RULE-5>5#5.5#R5</RULE-5>";
        nested.removeAt(4);
        QTest::newRow("rule 5's row nested at the end of rule 4's")
            << nested << sound
            << QStringList{"DISC-REV/RULE-5: stood in DISC-REV/RULE-4, after its text; taken to DISC-REV, where its name belongs, and "
                           "read there"};
        // A tag one change from RULE- before its digits names the rule its
        // digits give; here rule 3, which another row holds.
        Rows nearName = sound;
        // "RULES3" reads as rule 3, which row 3 holds, so the row at place 4 falls back to rule 4.
        nearName[3].first = "RULES3";
        QTest::newRow("a tag of a near name naming another row's rule")
            << nearName << sound
            << QStringList{"DISC-REV/RULES3 (row 4): the row at place 4, whose tag, RULE-3 written with one change, another row also "
                           "carries, was read as rule 4 (TDR area); the next save writes it as RULE-4"};
        Rows nearNames = sound;
        nearNames[3].first = "RULE_4";
        nearNames[10].first = "rule11";
        QTest::newRow("tags of near names at their rules")
            << nearNames << sound
            << QStringList{"DISC-REV/RULE_4 (row 4): the row at place 4, whose tag is RULE-4 written with one change, was read as rule 4 (TDR "
                           "area); the next save writes it as RULE-4",
                           "DISC-REV/rule11 (row 11): the row at place 11, whose tag is RULE-11 written with one change, was read as rule 11 "
                           "(Balcony area); the next save writes it as RULE-11"};
        // Twenty rows, the one without a number among the first nineteen:
        // every tag that names a rule takes it, and the row left without
        // one is left out, quoted whole.
        Rows extra = sound;
        // Inserted at index 18: the numberless row stands at place 19 and rule 19's row at place
        // 20, so every rule is taken by its tag and RULE-X finds none left.
        extra.insert(18, {"RULE-X", "7#7#extra"});
        QTest::newRow("a twentieth row without a number")
            << extra << sound
            << QStringList{"DISC-REV/RULE-X (row 19): the row at place 19, whose tag is no number; no rule is left free for it, so "
                           "RULE-X \"7#7#extra\" was left out; the next save leaves it out"};
        // A row beyond the rules, and a row inserted with another row's tag:
        // the first row of a tag takes its rule, and the row it pushes out
        // is quoted whole.
        Rows twenty = sound;
        // The two spaces of "R  20" show as middle dots in the note that quotes the row.
        twenty.append(Rows::value_type{"RULE-20", "20#20.5#R  20"});
        QTest::newRow("a row beyond the 19 rules")
            << twenty << sound
            << QStringList{"DISC-REV/RULE-20 (row 20): the row at place 20, whose tag numbers it 20, beyond the 19 rules; no rule is "
                           "left free for it, so RULE-20 \"20#20.5#R\u00b7\u00b720\" was left out; the next save leaves it out"};
        Rows inserted = sound;
        // The inserted row at index 7 takes rule 8 because it comes first with that tag; the
        // original rule 8 row, pushed to place 9, is the one left out, so the save writes the
        // inserted text.
        inserted.insert(7, {"RULE-8", "111.00#222.00#Inserted Row"});
        Rows insertedSaved = sound;
        insertedSaved[7].second = "111.00#222.00#Inserted Row";
        QTest::newRow("a row inserted with rule 8's tag")
            << inserted << insertedSaved
            << QStringList{"DISC-REV/RULE-8 (row 9): the row at place 9, whose tag another row also carries (rule 8 (Temporary "
                           "construction area) was read from the row at place 8); no rule is left free for it, so RULE-8 "
                           "\"8#8.5#R8\" was left out; the next save leaves it out"};
        // Rows missing: the rules no row holds keep what the window holds,
        // which the save writes.
        Rows beyond{sound[0], sound[1], {"RULE-25", "25#25.5#R25"}};
        // Expected save: rows 1 and 2, the third row's values under RULE-3, and "##" for rules 4
        // to 19, which still hold the empty window values.
        Rows three{sound[0], sound[1], {"RULE-3", "25#25.5#R25"}};
        for (int n = 4; n <= 19; ++n)
            three.append({QStringLiteral("RULE-%1").arg(n), "##"});
        QTest::newRow("three rows, the third numbered beyond the rules")
            << beyond << three
            << QStringList{"DISC-REV/RULE-25 (row 3): the row at place 3, whose tag numbers it 25, beyond the 19 rules, was read as "
                           "rule 3 (Proposed FSI); the next save writes it as RULE-3",
                           "DISC-REV: no row holds rules 4 to 19; they were left as they were; the next save writes \"##\" for "
                           "each"};
        // Rule 19's row in rule 2's place, which no row holds.
        Rows moved = sound;
        moved.removeAt(18);
        // Rule 19's row replaces rule 2's at index 1 and is removed from the end, so no row holds
        // rule 2.
        moved[1] = sound[18];
        Rows kept = sound;
        kept[1].second = "##";
        QTest::newRow("rule 19's row in place of rule 2's")
            << moved << kept << QStringList{outOfOrder, "DISC-REV: no row holds rule 2; it was left as it was; the next save writes \"##\""};
        // Two edits in one list: every row keeps the rule the file numbers
        // it by. A row of another tag after a row deleted takes the rule
        // after the row's before it, not the rule deleted.
        Rows retagged = sound;
        retagged.removeAt(6);
        // After rule 7's row is removed, index 7 holds rule 9's row; its tag becomes "RULE9", one
        // change from RULE-9.
        retagged[7].first = "RULE9";
        Rows without7 = sound;
        without7[6].second = "##";
        QTest::newRow("rule 7's row deleted, rule 9's tagged RULE9")
            << retagged << without7
            << QStringList{"DISC-REV/RULE9 (row 8): the row at place 8, whose tag is RULE-9 written with one change, was read as "
                           "rule 9 (Number of substructures); the next save writes it as RULE-9",
                           "DISC-REV: no row holds rule 7; it was left as it was; the next save writes \"##\""};
        Rows swappedWithout3 = sound;
        swappedWithout3.removeAt(2);
        // After rule 3's row is removed, indexes 3 and 4 hold rules 5 and 6, which are then
        // swapped.
        swappedWithout3.swapItemsAt(3, 4);
        Rows without3 = sound;
        without3[2].second = "##";
        QTest::newRow("rule 3's row deleted, rule 5's and 6's swapped")
            << swappedWithout3 << without3
            << QStringList{outOfOrder, "DISC-REV: no row holds rule 3; it was left as it was; the next save writes \"##\""};
    }
    void ruleRowsGoToTheRulesTheirTagsName()
    {
        QFETCH(Rows, rows);
        QFETCH(Rows, saved);
        QFETCH(QStringList, faults);
        ScriptedMessages msgs;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        // The test file is a minimal proposal whose DISC-REV is replaced by the rows, encoded as
        // Windows-1252 and ending with CRLF.
        const QByteArray file = convert::EncodeXmlWindows1252(
                                    ProposalDocument(ReplaceSection(MinimalSections(), "DISC-REV", revisedSection(rows))))
                                + "\r\n";
        // Opens the file and saves it under a new name, returning the bytes saved.
        const QByteArray first = OpenAndSaveAs(MainWindow(), dir.path(), "rules", file, dialogs);
        const QStringList shown = UnexpectedPrompts(msgs);
        // All faults of one opening are shown together in a single message box.
        QCOMPARE(shown.size(), faults.isEmpty() ? 0 : 1);
        QStringList lines;   // as the box shows them
        for (const QString& f : faults)
            lines << proposalfile::ShortLine(f);
        // The box begins with one heading line, so the fault lines are compared from its second
        // line on, each shortened by ShortLine as the box shows it.
        if (!faults.isEmpty())
            QCOMPARE(shown.first().split('\n').mid(1), lines);
        // The DISC-REV written by the save must equal the expected rows exactly, byte for byte.
        QCOMPARE(revisedOf(first), revisedSection(saved).toLatin1());
        msgs.clear();
        // Opening the saved file must be silent, and saving it again must give identical bytes; on
        // a difference the first one is printed.
        const QByteArray again = OpenAndSaveAs(MainWindow(), dir.path(), "again", first, dialogs);
        QVERIFY2(UnexpectedPrompts(msgs).isEmpty(), qPrintable(UnexpectedPrompts(msgs).join('|')));
        QVERIFY2(again == first, qPrintable(FirstDifference(first, again)));
    }

    // --- reports ------------------------------------------------------------------------

    void newCaseReportPrintsTheTrimmedRemarks_data()
    {
        // Each row names a report item, either a control name or a label's own caption, and the
        // text it must show.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        QTest::newRow("title") << "Discretion : New Case" << "Discretion : New Case";
        QTest::newRow("date") << "lblDate" << "01/02/2024";
        QTest::newRow("heading") << "Architect Remarks " << "Architect Remarks ";
        QTest::newRow("rule heading") << "      Rule" << "      Rule";
        QTest::newRow("rule 1") << "lblRule1" << "Front, rear side1, side2 margin.";
        QTest::newRow("rule with its blank") << "lblRule11" << "Amenity ";
        QTest::newRow("number") << "lblNo15" << "15";
        QTest::newRow("remark trimmed") << "Fld1" << "note";
        QTest::newRow("empty remark") << "Fld2" << "";
        QTest::newRow("last remark") << "Fld15" << "Lobby Ok";
    }
    void newCaseReportPrintsTheTrimmedRemarks()
    {
        QFETCH(QString, control);
        QFETCH(QString, expected);
        frmDiscretionNewCase& n = frmDiscretionNewCase::get();
        n.txtRule[0]->setText(QStringLiteral(" note "));
        n.txtRule[14]->setText(QStringLiteral("Lobby Ok"));
        // The windows' values go into the report first; refresh renders it for reading.
        n.setRptDiscretion();
        const report::Rendering& r = reportNamed("rptDiscretionNewCase").refresh();
        QCOMPARE(r.pageCount(), 1);
        QVERIFY(r.errors.isEmpty());
        const report::Item* it = r.pages[0].find(control);
        QVERIFY2(it, qPrintable(control));
        QCOMPARE(it->text, expected);
    }

    void newCaseReportRowsStand432Apart()
    {
        frmDiscretionNewCase::get().setRptDiscretion();
        const report::Rendering& r = reportNamed("rptDiscretionNewCase").refresh();
        const report::Page& p = r.pages[0];
        // The vertical distance between the first two remarks, compared with 432 twips converted
        // by the rendering scale, within half a unit.
        const double pitch = p.find("Fld2")->rect.top() - p.find("Fld1")->rect.top();
        QVERIFY(qAbs(pitch - 432 * r.scale) < 0.5);
        // Each remark starts at the same height as its rule's label.
        QCOMPARE(p.find("Fld1")->rect.top(), p.find("lblRule1")->rect.top());
        // The widest line ends at 4176 + 6336 twips: the page is scaled to fit, not cut.
        for (const report::Item& it : p.items)
            QVERIFY(r.printable.contains(it.rect) || it.rect.height() == 0);
    }

    void revisedReportHasNineteenNumberedRows()
    {
        frmDiscretionrevisedCase& f = frmDiscretionrevisedCase::get();
        f.txtRule[0]->setText(QStringLiteral("1500.00"));
        f.txtRuleD[4]->setText(QStringLiteral("  side margin relaxed  "));
        // setRPTDiscretionPrint fills the revised report, which repeats one row 19 times.
        f.setRPTDiscretionPrint();
        const report::Rendering& r = reportNamed("rptDiscretionRevCase").refresh();
        QCOMPARE(r.pageCount(), 1);
        const report::Page& p = r.pages[0];
        QStringList numbers;
        for (int i = 1; i <= 19; ++i)
            numbers << QString::number(i);
        QCOMPARE(p.texts("SRNO"), numbers);
        const QStringList items = p.texts("RULE");
        QCOMPARE(items.size(), 19);
        QCOMPARE(items[4], QStringLiteral("Margin"));
        // The report trims the label: the window's "Recrea. gnd./amenity space " loses its
        // trailing blank here.
        QCOMPARE(items[15], QStringLiteral("Recrea. gnd./amenity space"));
        QCOMPARE(p.texts("FLDB")[0], QStringLiteral("1500.00"));
        // The remark is trimmed, and an empty figure prints empty.
        QCOMPARE(p.texts("FLDD")[4], QStringLiteral("side margin relaxed"));
        QCOMPARE(p.texts("FLDC")[4], QString());
        QVERIFY(p.find("(D)Architect's Remarks for discretion"));
        QVERIFY(p.find("(C) Details/areas in sanctioned drawing"));
        // One lineRow item is drawn for each of the 19 rows.
        QCOMPARE(p.findAll("lineRow").size(), 19);
    }

    void longValuesFillAndPrintWhole()
    {
        ScriptedMessages msgs;
        // About 1,500 characters; the remark must pass through report and save without a message
        // and without being cut.
        const QString longRemark = QStringLiteral("word ").repeated(300).trimmed();
        frmDiscretionNewCase& n = frmDiscretionNewCase::get();
        n.txtRule[3]->setText(longRemark);
        n.setRptDiscretion();
        n.setDiscretionNewForSave();
        frmDiscretionrevisedCase& f = frmDiscretionrevisedCase::get();
        f.txtRuleD[0]->setText(longRemark);
        f.setRPTDiscretionPrint();
        QVERIFY(msgs.shown().isEmpty());
        const report::Rendering& nr = reportNamed("rptDiscretionNewCase").refresh();
        QCOMPARE(nr.pages[0].find("Fld4")->text, longRemark);
        // The remark grows and pushes the next rule down.
        QVERIFY(nr.pages[0].find("lblRule5")->rect.top() > nr.pages[0].find("Fld4")->rect.bottom() - 1);
        const report::Rendering& rr = reportNamed("rptDiscretionRevCase").refresh();
        QCOMPARE(rr.pages[0].find("FLDD")->text, longRemark);
        QVERIFY(mdlProject::strDiscNewXML.contains(longRemark));
    }

    void printShowsTheReportInFront()
    {
        frmDiscretionNewCase& n = frmDiscretionNewCase::get();
        n.txtRule[1]->setText(QStringLiteral("1.2 m"));
        // Command5 fills the report and shows it.
        n.Command5->click();
        DataReport& r = reportNamed("rptDiscretionNewCase");
        QVERIFY(r.isVisible());
        QCOMPARE(r.caption(), QStringLiteral("Discretion New Case"));
        // Left is 50 pixels converted to twips and back through pixels; Top is 600 twips.
        QCOMPARE(r.Left(), twips::FromPixels(twips::ToPixels(50)));
        QCOMPARE(r.Top(), 600);
        QCOMPARE(r.rendering().pages[0].find("Fld2")->text, QStringLiteral("1.2 m"));

        frmDiscretionrevisedCase::get().Command5->click();
        DataReport& rev = reportNamed("rptDiscretionRevCase");
        QVERIFY(rev.isVisible());
        // The revised report's caption is compared as the code spells it.
        QCOMPARE(rev.caption(), QStringLiteral("Discreation Revised Case"));
    }

    void reportsPrintWithoutDialogAndAsPdf()
    {
        // While printer is alive, printReport sends reports to a recorder and shows no print
        // dialog; the recorder lists the reports in the order printed.
        RecordingPrinter printer;
        frmDiscretionNewCase::instance().setRptDiscretion();
        frmDiscretionrevisedCase::instance().setRPTDiscretionPrint();
        QVERIFY(reportNamed("rptDiscretionNewCase").printReport());
        QVERIFY(reportNamed("rptDiscretionRevCase").printReport());
        QCOMPARE(printer.reports(), QStringList({"rptDiscretionNewCase", "rptDiscretionRevCase"}));

        QTemporaryDir dir;
        for (const char* name : {"rptDiscretionNewCase", "rptDiscretionRevCase"}) {
            const QString path = dir.filePath(QString::fromLatin1(name) + ".pdf");
            QVERIFY(reportNamed(name).exportPdf(path));
            QFile pdf(path);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            // A file counts as a PDF when its first five bytes are "%PDF-".
            QVERIFY(pdf.read(5) == "%PDF-");
        }
    }
};

// QTEST_MAIN supplies main, creating the application and running each test slot; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDiscretion)
#include "tst_discretion.moc"
