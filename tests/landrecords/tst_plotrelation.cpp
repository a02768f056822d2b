// The plot relation editor: plot counts and their rebuild, names and counts
// in the grids, totals, Add, row deletion, keys, closing, and the relation
// texts that Save712ExtractRaltionShip writes.

#include "LandRecordTestSupport.h"
#include "ScriptedServices.h"
#include "landrecords/frmPlotExtractRelation.h"
#include "platform/Convert.h"
#include "platform/MessageService.h"
#include "shell/mdlProject.h"

#include <QAccessible>

using namespace landtest;
using namespace testsupport;
using mdlLandRecords::ExtractKind;

namespace {

// Goes through instance() without loading or showing the editor; the never-opened save test
// expects instance() to leave it unloaded, so this helper is only for reaching boxes and grids
// that the test has already set up.
frmPlotExtractRelation& editor()
{
    return frmPlotExtractRelation::instance();
}

// The editor shown and active, on the tab of the kind.
frmPlotExtractRelation& shownOn(ExtractKind kind)
{
    // get() is the path that runs the load step: theLoadStepBindsThe712Grid expects the 7/12 grid
    // to be bound after it. Every test that types into the editor starts here.
    frmPlotExtractRelation& f = frmPlotExtractRelation::get();
    // The window must be active so that the keys typed and pressed reach its widgets.
    activate(f);
    // Tab 0 holds the 7/12 box and grid and tab 1 holds the PRC ones, as the F3 test confirms by
    // finding the PRC grid bound once tab 1 is shown.
    f.SSTab1->setTab(kind == ExtractKind::Form712 ? 0 : 1);
    return f;
}

TextBox* plotCount(ExtractKind kind)
{
    // Each kind has its own plot count box. Tests written once for both kinds pick the box through
    // this helper.
    return kind == ExtractKind::Form712 ? editor().txtNoOfPlot712 : editor().txtNoOfPlot;
}

DataGrid* grid(ExtractKind kind)
{
    // The grid for the kind, chosen the same way as the count box so that a test row's kind
    // selects both together.
    return kind == ExtractKind::Form712 ? editor().dgd712ExtractRelation : editor().dgdPRCPlotRel;
}

// Types a plot count as the user does: select all, type (an empty text
// deletes what was selected), then commit with Enter (or leave it
// uncommitted).
void typeCount(ExtractKind kind, const QString& text, bool commit = true)
{
    TextBox* box = plotCount(kind);
    // Focus first, so that the keys that follow land in the box rather than wherever the focus was
    // left.
    ctl::SetFocus(box);
    // Selecting everything makes the typed text replace the old count. Without it, typing "12"
    // over "5" would give "512".
    box->selectAll();
    // Typing an empty string sends no key, so Backspace is what actually clears the selected text.
    if (text.isEmpty())
        press(Qt::Key_Backspace);
    type(text);
    // Without Return the count is only pending. typedCountBuildsThePlotsWhenCommitted expects no
    // records to be built until a commit.
    if (commit)
        press(Qt::Key_Return);
    // Lets queued events (the rebuild, the total, any message box) run before the caller checks
    // the result.
    settle();
}

// Types into a grid cell and leaves it with Tab; an empty text empties the
// cell (a digit typed, then taken back).
void typeCell(DataGrid* g, int row, int col, const QString& text)
{
    ctl::SetFocus(g);
    // The cell must be current before typing, so that the first key opens the editor in that cell
    // and not in the previous one.
    g->setCurrentCell(row, col);
    // Typing nothing would never open a cell editor. Typing "5" and then taking it back opens one
    // and leaves it empty, which is how an emptied cell reaches the grid.
    if (text.isEmpty()) {
        type("5");
        press(Qt::Key_Backspace);
    }
    type(text);
    // Tab leaves the cell, and that is the point where the grid takes or refuses the typed count.
    press(Qt::Key_Tab);
    settle();
}

// The inputs every count typed is tried with: the count it is taken as, or
// -1 where it is refused.
const std::pair<const char*, int> kTypedCounts[] = {
    {"1e3", -1}, {"2.5", -1}, {"abc", -1}, {"1,000", -1}, {"99999", -1}, {"32768", -1},
    {"-1", -1},  {"", -1},    {" 12 ", 12}, {"32767", 32767}, {"0", 0},
};

} // namespace

// Each private slot is a QTest case. Slots ending in _data supply the rows that the slot of the
// same name fetches with QFETCH.
class TestPlotRelation : public QObject {
    Q_OBJECT

private slots:
    // QTest runs init before each test function and before each data row, so every row starts from
    // a clean proposal with no relation records or counts left over.
    void init() { cleanProposal(); }
    // Unloads every form once all tests have run, so that none outlives the application object.
    void cleanupTestCase() { Form::unloadAll(); }

    // --- the rules ------------------------------------------------------------

    void relationText_data()
    {
        // The text is the record count, "^#^", the total, "^#^", then one "SrNo$-$name$-$count@->"
        // group per record.
        QTest::addColumn<QList<Plot>>("plots");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("text");
        // A blank total is written as "0", and an empty table gives "0" as its record count, with
        // no plot groups after it.
        QTest::newRow("blank window, empty table") << QList<Plot>{} << "" << "0^#^0^#^";
        // Two records with counts 2 and 1 and a total of "3" give "2^#^3^#^" followed by a group
        // for each plot, numbered 1 and 2.
        QTest::newRow("two plots") << QList<Plot>{{"A", 2}, {"B", 1}} << "3" << "2^#^3^#^1$-$A$-$2@->2$-$B$-$1@->";
        QTest::newRow("name trimmed and escaped")
            << QList<Plot>{{" <North> & co ", 2}} << "2" << "1^#^2^#^1$-$&lt;North&gt; &amp; co$-$2@->";
        QTest::newRow("a name with a dash stays whole") << QList<Plot>{{"East-1", 1}} << "1" << "1^#^1^#^1$-$East-1$-$1@->";
        QTest::newRow("counts as whole numbers, halves to even")
            << QList<Plot>{{"", 2}, {"", 1.5}, {"", 2.5}} << "6" << "3^#^6^#^1$-$$-$2@->2$-$$-$2@->3$-$$-$2@->";
        // The total is copied exactly as the box holds it, leading blank included.
        QTest::newRow("total box as it stands") << QList<Plot>{{"A", 1}} << " 7" << "1^#^ 7^#^1$-$A$-$1@->";
    }

    void relationText()
    {
        QFETCH(QList<Plot>, plots);
        QFETCH(QString, total);
        QFETCH(QString, text);
        // Every row goes through the 7/12 table. PlotRelationText takes the table as a parameter,
        // so the same rule holds for whichever table is passed.
        setRelation(*mdlProject::rsPlotRel712, plots);
        QCOMPARE(mdlLandRecords::PlotRelationText(total, *mdlProject::rsPlotRel712), text);
    }

    // The rule of every count typed, in every window.
    void countsAndTotals_data()
    {
        QTest::addColumn<QString>("typed");
        // The rows show a count must be a whole number from 0 to 32767 once surrounding white
        // space is dropped. A point is accepted only when the number is still whole, as in "3.0".
        QTest::addColumn<int>("count");   // -1: refused
        QTest::newRow("digit") << "3" << 3;
        QTest::newRow("blanks around") << " 12 " << 12;
        // A tab and a line break around the digits, as a pasted spreadsheet cell carries them, are
        // trimmed like blanks.
        QTest::newRow("a pasted cell's tab and line break around") << "\t12\r\n" << 12;
        // White space inside the number is not trimmed, so "1\t2" is refused rather than read as
        // 12.
        QTest::newRow("a tab inside") << "1\t2" << -1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("a whole number with a point") << "3.0" << 3;
        QTest::newRow("the most") << "32767" << 32767;
        QTest::newRow("one too many") << "32768" << -1;
        QTest::newRow("five nines") << "99999" << -1;
        QTest::newRow("fraction") << "2.5" << -1;
        QTest::newRow("lone point") << "." << -1;
        QTest::newRow("two points") << "1.2.3" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("exponent") << "1e3" << -1;
        QTest::newRow("grouping") << "1,000" << -1;
        QTest::newRow("word") << "abc" << -1;
        QTest::newRow("empty") << "" << -1;
        // A value far past 32767 is refused rather than wrapped or truncated.
        QTest::newRow("beyond 32 bits") << "99999999999" << -1;
    }

    void countsAndTotals()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        // TypedCount returns an empty optional for a refused text, so having a value and being
        // taken are the same test.
        const auto parsed = mdlProject::TypedCount(typed);
        QCOMPARE(parsed.has_value(), count >= 0);
        if (parsed)
            QCOMPARE(*parsed, count);
    }

    void totalRoundsEachCountAndKeepsTheCurrentRow()
    {
        // The counts 2, 1.5, 2.5 and 0 round to 2, 2, 2 and 0, so the expected total is 6.
        setRelation(*mdlProject::rsPlotRel712, {{"A", 2}, {"B", 1.5}, {"C", 2.5}, {"D", 0}});
        // Positions here are 1-based, as the fill loop in the retyped-count test shows, so this
        // makes the second record, B, current.
        mdlProject::rsPlotRel712->setAbsolutePosition(2);
        QCOMPARE(mdlLandRecords::RelationTotal(*mdlProject::rsPlotRel712), 6);
        // Summing walks the records, and the test expects the current record to be back on B
        // afterwards.
        QCOMPARE(mdlProject::rsPlotRel712->absolutePosition(), 2);
        // A count never entered counts as 0.
        mdlProject::rsPlotRel712->addNew();
        // Only SrNo is set, so "No of PRC" stays unset, and the total must still be 6.
        mdlProject::rsPlotRel712->setField("SrNo", 5);
        mdlProject::rsPlotRel712->update();
        QCOMPARE(mdlLandRecords::RelationTotal(*mdlProject::rsPlotRel712), 6);
    }

    // --- plot counts ----------------------------------------------------------

    void typedCountBuildsThePlotsWhenCommitted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("commit");
        QTest::newRow("7/12, Enter") << int(ExtractKind::Form712) << "Enter";
        QTest::newRow("7/12, leaving the box") << int(ExtractKind::Form712) << "leave";
        QTest::newRow("PRC, Enter") << int(ExtractKind::PRC) << "Enter";
        QTest::newRow("PRC, leaving the box") << int(ExtractKind::PRC) << "leave";
    }

    void typedCountBuildsThePlotsWhenCommitted()
    {
        QFETCH(int, kind);
        QFETCH(QString, commit);
        const auto k = ExtractKind(kind);
        // Each data row runs both commit paths for one kind, since the two tabs have separate
        // boxes and tables.
        shownOn(k);
        RecordTable& relation = *mdlLandRecords::Relation(k);
        typeCount(k, "3", false);
        // Checked before committing, so a rebuild on each keystroke would show up here as three
        // records.
        QCOMPARE(relation.recordCount(), 0);   // nothing while typing
        if (commit == "Enter")
            press(Qt::Key_Return);
        else
            ctl::SetFocus(grid(k));
        settle();
        // Records are numbered from 1, and each description repeats its number, as in "For Plot No
        // : 3".
        QCOMPARE(columnValues(relation, "SrNo"), (QStringList{"1", "2", "3"}));
        QCOMPARE(columnValues(relation, "PlotDesciption"),
                 (QStringList{"For Plot No : 1", "For Plot No : 2", "For Plot No : 3"}));
        QCOMPARE(columnValues(relation, "Plot Name"), (QStringList{"", "", ""}));
        QCOMPARE(grid(k)->view()->model()->rowCount(), 3);
        // The count column's caption depends on the tab: "No. of Extract" on 7/12 and "No. of PRC"
        // on PRC.
        QCOMPARE(grid(k)->column(3).caption(), k == ExtractKind::Form712 ? QString("No. of Extract") : QString("No. of PRC"));
        // New plots carry no counts, so the tab's total box shows "0" after the build.
        QCOMPARE((k == ExtractKind::Form712 ? editor().txtNoOfExtract712 : editor().txtNoOfPrc)->text(), QString("0"));
    }

    void retypedCountChangesNothingUntilCommitted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("namesAfterLowering");
        QTest::newRow("7/12 keeps the plots above a lowered count")
            << int(ExtractKind::Form712) << QStringList{"P1", "P2", "P3", "P4", "P5"};
        QTest::newRow("PRC drops them") << int(ExtractKind::PRC) << QStringList{"P1", "P2"};
    }

    void retypedCountChangesNothingUntilCommitted()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, namesAfterLowering);
        const auto k = ExtractKind(kind);
        shownOn(k);
        RecordTable& relation = *mdlLandRecords::Relation(k);
        typeCount(k, "5");
        // Names and counts are set straight on the records, so the test can see which plots
        // survive a rebuild.
        for (int i = 0; i < 5; ++i) {
            relation.setAbsolutePosition(i + 1);
            relation.setField("Plot Name", QStringLiteral("P%1").arg(i + 1));
            relation.setField("No of PRC", 1);
        }
        // "12" over "5", keystroke by keystroke: the "1" alone removes nothing.
        TextBox* box = plotCount(k);
        ctl::SetFocus(box);
        box->selectAll();
        // If each keystroke were taken, the "1" alone would cut five plots down to one before the
        // "2" arrived.
        type("1");
        QCOMPARE(relation.recordCount(), 5);
        type("2");
        QCOMPARE(relation.recordCount(), 5);
        press(Qt::Key_Return);
        settle();
        // Raising the count from 5 to 12 appends seven blank plots, and the first five keep their
        // names.
        QCOMPARE(relation.recordCount(), 12);
        QCOMPARE(columnValues(relation, "Plot Name").mid(0, 6), (QStringList{"P1", "P2", "P3", "P4", "P5", ""}));

        // Lowering to 2 is where the kinds differ: 7/12 keeps all twelve records, while PRC cuts
        // the table down to two.
        typeCount(k, "2");
        QCOMPARE(columnValues(relation, "Plot Name").mid(0, namesAfterLowering.size()), namesAfterLowering);
        if (k == ExtractKind::PRC)
            QCOMPARE(relation.recordCount(), 2);
        else
            QCOMPARE(relation.recordCount(), 12);
    }

    void countThatIsNoWholeNumberIsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::newRow("7/12, fraction") << int(ExtractKind::Form712) << "2.5";
        QTest::newRow("PRC, fraction") << int(ExtractKind::PRC) << "1.5";
        QTest::newRow("PRC, lone point") << int(ExtractKind::PRC) << ".";
        QTest::newRow("7/12, two points") << int(ExtractKind::Form712) << "1.2.3";
    }

    void countThatIsNoWholeNumberIsRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        const auto k = ExtractKind(kind);
        shownOn(k);
        typeCount(k, "3");
        // Created after the valid count of 3, so the only prompt expected is the refusal.
        ScriptedMessages boxes;
        typeCount(k, typed);
        QCOMPARE(boxes.prompts(), QStringList{mdlProject::CountRefusedMessage()});
        // A refused count puts the box back to the last count taken, and the three plots stay.
        QCOMPARE(plotCount(k)->text(), QString("3"));   // back to what it held
        QCOMPARE(mdlLandRecords::Relation(k)->recordCount(), 3);
    }

    // However the box is left, a refused count keeps the focus in it: the
    // key that closes the message and the keys typed next stay there, and
    // none becomes a plot's name.
    void keysAfterARefusedCountStayInTheCountBox_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("leave");
        // Two kinds times three ways of leaving gives six rows.
        for (const auto& [kind, name] : {std::pair{ExtractKind::Form712, "7/12"}, std::pair{ExtractKind::PRC, "PRC"}})
            for (const char* leave : {"Tab", "Enter", "click"})
                QTest::addRow("%s, %s", name, leave) << int(kind) << QString::fromLatin1(leave);
    }

    void keysAfterARefusedCountStayInTheCountBox()
    {
        QFETCH(int, kind);
        QFETCH(QString, leave);
        const auto k = ExtractKind(kind);
        shownOn(k);
        typeCount(k, "2");
        DataGrid* g = grid(k);
        // Makes the first plot's name cell current, so that any key escaping the count box would
        // show up as that plot's name.
        g->setCurrentCell(0, 2);
        TextBox* box = plotCount(k);
        ctl::SetFocus(box);
        box->selectAll();
        type("1.5");

        ScriptedMessages boxes;
        // The box is closed with Return, the same key that could otherwise carry on into the grid.
        boxes.answerWithKey(Qt::Key_Return);
        if (leave == "click")
            QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, Qt::NoModifier, g->cellRect(2).center());
        else
            press(leave == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
        // QTRY_COMPARE waits, because the refusal can be shown after the click or key has finished
        // being processed.
        QTRY_COMPARE(boxes.prompts(), QStringList{mdlProject::CountRefusedMessage()});
        QTest::qWait(50);   // the window active again, Enter released
        settle();
        QCOMPARE(QApplication::focusWidget(), box);
        type("9");

        QCOMPARE(QApplication::focusWidget(), box);
        // The box is back to "2", and the "9" typed afterwards goes to the end of it, giving "29".
        // The restored text is therefore not left selected.
        QCOMPARE(box->text(), QString("29"));
        QVERIFY(!g->isEditing());
        // Both plot names stay blank: neither the closing key nor the "9" reached the name cell.
        QCOMPARE(columnValues(*mdlLandRecords::Relation(k), "Plot Name"), (QStringList{"", ""}));
        // One message only: returning the focus to the box does not set off the refusal a second
        // time.
        QCOMPARE(boxes.shown().size(), 1);
    }

    void keyFiltersKeepSeparatorsOutOfNamesAndCounts()
    {
        frmPlotExtractRelation& f = shownOn(ExtractKind::Form712);
        typeCount(ExtractKind::Form712, "1");
        // Letters never reach the count box.
        ctl::SetFocus(f.txtNoOfPlot712);
        f.txtNoOfPlot712->selectAll();
        // Of "a#2b", only the digit is let into the count box.
        type("a#2b");
        QCOMPARE(f.txtNoOfPlot712->text(), QString("2"));
        // Sets the count back by code, so the grid test below starts from one plot.
        f.txtNoOfPlot712->setText("1");
        // The separators of the relation text cannot be typed into a name.
        ctl::SetFocus(f.dgd712ExtractRelation);
        f.dgd712ExtractRelation->setCurrentCell(0, 2);
        // "$", "#", "@", "^" and "~" are dropped while "-" is kept, so "N$-$o#r@t^h~" gives
        // "N-orth". None of the separators "$-$", "^#^" or "@->" can then form inside a name.
        type("N$-$o#r@t^h~");
        press(Qt::Key_Tab);
        settle();
        QCOMPARE(columnValues(*mdlProject::rsPlotRel712, "Plot Name"), QStringList{"N-orth"});
    }

    // Every count typed in the editor, in either tab's plot count box and a
    // plot's count cell, is taken as typed or refused with the one message,
    // keeping the count it had; the relation text the save writes holds the
    // count kept. An emptied box is a blank count, which builds nothing; an
    // emptied cell is refused.
    void countsTypedAreTakenOrRefused_data()
    {
        // Rows cover 2 kinds times 2 places times 11 inputs, which is 44 in all.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("held");   // what the box holds of the typed text
        for (const auto& [kind, name] : {std::pair{ExtractKind::Form712, "7/12"}, std::pair{ExtractKind::PRC, "PRC"}})
            for (const auto& [cell, where] : {std::pair{false, "plot count box"}, std::pair{true, "count cell"}})
                for (const auto& [typed, count] : kTypedCounts) {
                    // The box's keys take digits and "." only; the cell
                    // keeps every character typed.
                    QString held = cell ? QString(typed) : QString(typed).remove(QRegularExpression(QStringLiteral("[^0-9.]")));
                    // Nothing of "abc" enters: the box keeps its count of 3.
                    if (held.isEmpty() && !QString(typed).isEmpty())
                        held = QStringLiteral("3");
                    // The box's own count is parsed from what it holds, not from what was typed,
                    // so "1,000" held as "1000" is taken.
                    const std::optional<qint32> inBox = mdlProject::TypedCount(held);
                    // An emptied plot count box is a blank count.
                    const int taken = cell ? count : held.isEmpty() ? -2 : inBox ? int(*inBox) : -1;
                    QTest::addRow("%s %s, \"%s\"", name, where, typed) << int(kind) << cell << QString(typed) << taken << held;
                }
    }

    void countsTypedAreTakenOrRefused()
    {
        QFETCH(int, kind);
        QFETCH(bool, cell);
        QFETCH(QString, typed);
        QFETCH(int, count);   // -1: refused; -2: a blank count
        QFETCH(QString, held);
        const auto k = ExtractKind(kind);
        frmPlotExtractRelation& f = shownOn(k);
        RecordTable& relation = *mdlLandRecords::Relation(k);
        TextBox* total = k == ExtractKind::Form712 ? f.txtNoOfExtract712 : f.txtNoOfPrc;
        // Three plots with a first count of 4 give a known starting total of 4.
        typeCount(k, "3");
        typeCell(grid(k), 0, 3, "4");
        QCOMPARE(total->text(), QString("4"));

        ScriptedMessages boxes;
        if (cell)
            typeCell(grid(k), 0, 3, typed);
        else
            typeCount(k, typed);
        // Exactly one message for a refusal, and none for a taken count or a blank box.
        QCOMPARE(boxes.prompts(), count == -1 ? QStringList{mdlProject::CountRefusedMessage()} : QStringList());
        if (count == -1)
            QCOMPARE(boxes.last().title, QString("Plot Extract Relation Ship"));

        // What the relation holds, and what the save writes of it.
        qint32 plots = 3;
        qint32 first = 4;
        if (cell && count >= 0)
            first = count;
        if (!cell && count >= 0)
            plots = k == ExtractKind::Form712 ? qMax(count, 3) : count;   // 7/12 keeps the plots above
        // The box keeps the held text when its count is taken or blank, and shows "3" again after
        // a cell edit or a refusal.
        QCOMPARE(plotCount(k)->text(), cell || count == -1 ? QString("3") : held);
        QCOMPARE(relation.recordCount(), plots);
        // The total equals the first plot's count, since the other plots have none, and it is "0"
        // once no plots remain.
        QCOMPARE(total->text(), QString::number(plots > 0 ? first : 0));
        f.Save712ExtractRaltionShip();
        // The save writes a blank box as "0", which leaves no PRC plot.
        if (count == -2 && k == ExtractKind::PRC)
            plots = 0;
        const QString text = k == ExtractKind::Form712 ? mdlProject::strPlotRelXML : mdlProject::strPlotPRCXML;
        // The text must begin with the plot count and its separator, and the failure message shows
        // the first 40 characters.
        QVERIFY2(text.startsWith(QStringLiteral("%1^#^").arg(plots)), qPrintable(text.left(40)));
        if (plots > 0)
            QVERIFY2(text.contains(QStringLiteral("^#^1$-$$-$%1@->").arg(first)), qPrintable(text.left(40)));
    }

    // F2 in a count cell or box being typed saves nothing when the count is
    // refused: the refusal is the one message, and no relation is written.
    void aRefusedCountSavesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("cell");
        for (const auto& [kind, name] : {std::pair{ExtractKind::Form712, "7/12"}, std::pair{ExtractKind::PRC, "PRC"}})
            for (const auto& [cell, where] : {std::pair{false, "plot count box"}, std::pair{true, "count cell"}})
                QTest::addRow("%s %s", name, where) << int(kind) << cell;
    }

    void aRefusedCountSavesNothing()
    {
        QFETCH(int, kind);
        QFETCH(bool, cell);
        const auto k = ExtractKind(kind);
        shownOn(k);
        typeCount(k, "1");
        // Both texts are cleared, so any save that ran would leave something in them.
        mdlProject::strPlotRelXML.clear();
        mdlProject::strPlotPRCXML.clear();
        if (cell) {
            ctl::SetFocus(grid(k));
            grid(k)->setCurrentCell(0, 3);
            type("99999");
            // The cell must still be in edit mode, so that F2 arrives with the count not yet
            // committed.
            QVERIFY(grid(k)->isEditing());
        } else {
            typeCount(k, "99999", false);
        }
        ScriptedMessages boxes;
        // F2 is the save key, as functionKeysToggleSaveAndClose shows.
        press(Qt::Key_F2);
        settle();
        QCOMPARE(boxes.prompts(), QStringList{mdlProject::CountRefusedMessage()});
        QVERIFY(mdlProject::strPlotRelXML.isEmpty());
        QVERIFY(mdlProject::strPlotPRCXML.isEmpty());
        // The refused count must not reach the record either: the single plot's count stays blank.
        QCOMPARE(columnValues(*mdlLandRecords::Relation(k), "No of PRC"), QStringList{""});
        QCOMPARE(mdlLandRecords::Relation(k)->recordCount(), 1);
    }

    // --- the grid -------------------------------------------------------------

    void namesAndCountsTypedInTheGridMakeTheTotal()
    {
        frmPlotExtractRelation& f = shownOn(ExtractKind::Form712);
        typeCount(ExtractKind::Form712, "3");
        DataGrid* g = f.dgd712ExtractRelation;
        // Row 0 is named North and given a count of 2, which makes the total 2.
        typeCell(g, 0, 2, "North");
        typeCell(g, 0, 3, "2");
        QCOMPARE(f.txtNoOfExtract712->text(), QString("2"));
        // Row 2's count of 4 brings the total to 6, while row 1 has no count and adds 0.
        typeCell(g, 2, 3, "4");
        QCOMPARE(f.txtNoOfExtract712->text(), QString("6"));
        QCOMPARE(columnValues(*mdlProject::rsPlotRel712, "No of PRC"), (QStringList{"2", "", "4"}));
        // The description column is locked, the plot number hidden.
        QVERIFY(g->column(1).locked());
        QCOMPARE(g->column(0).width(), 0);
        QVERIFY(qAbs(g->column(1).width() - 2000) < 15);   // whole pixels

        // A count cell takes a whole number only, as typed ("1e3" is not 13).
        for (const char* refused : {"1.5", "1e3", "1,000"}) {
            ScriptedMessages boxes;
            typeCell(g, 1, 3, refused);
            QCOMPARE(boxes.prompts(), QStringList{mdlProject::CountRefusedMessage()});
            QCOMPARE(columnValues(*mdlProject::rsPlotRel712, "No of PRC"), (QStringList{"2", "", "4"}));
            QCOMPARE(f.txtNoOfExtract712->text(), QString("6"));
        }
    }

    // Screen readers know each tab's grid (its table, which takes the
    // focus) by the caption above it.
    void gridsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("7/12") << int(ExtractKind::Form712) << "PLOT 7/12 EXTRACT DETAILS";
        QTest::newRow("PRC") << int(ExtractKind::PRC) << "PLOT PRC DETAILS";
    }
    void gridsAreNamedByTheirCaptions()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        const auto k = ExtractKind(kind);
        shownOn(k);
        typeCount(k, "1");
        ctl::SetFocus(grid(k));
        settle();
        // The focus goes to a widget inside the grid, and that widget is the one a screen reader
        // announces.
        QVERIFY(grid(k)->isAncestorOf(QApplication::focusWidget()));
        // The view is queried, not the grid, since the view is the table that holds the focus.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid(k)->view());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), name);
    }

    void enterInTheCountColumnMovesToTheNextPlotsName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("7/12") << int(ExtractKind::Form712);
        QTest::newRow("PRC") << int(ExtractKind::PRC);
    }

    void enterInTheCountColumnMovesToTheNextPlotsName()
    {
        QFETCH(int, kind);
        const auto k = ExtractKind(kind);
        shownOn(k);
        typeCount(k, "3");
        RecordTable& relation = *mdlLandRecords::Relation(k);
        // Position 2 is the second plot (view row 1), and it is named before Enter is pressed in
        // row 0.
        relation.setAbsolutePosition(2);
        relation.setField("Plot Name", "South");
        DataGrid* g = grid(k);
        ctl::SetFocus(g);
        g->setCurrentCell(0, 3);
        type("2");
        press(Qt::Key_Return);
        settle();
        // Enter in row 0's count moves to row 1's name column without opening an editor there.
        QCOMPARE(g->currentViewRow(), 1);
        QCOMPARE(g->col(), 2);
        QVERIFY(!g->isEditing());
        // The count went in; the next plot's name is untouched.
        QCOMPARE(columnValues(relation, "No of PRC").first(), QString("2"));
        // South is unchanged, so the move did not start an edit that cleared the name.
        QCOMPARE(columnValues(relation, "Plot Name").at(1), QString("South"));

        // In the last plot's count Enter moves the focus on as Tab does.
        g->setCurrentCell(2, 3);
        press(Qt::Key_Return);
        settle();
        QVERIFY(!g->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != g);

        // A refused count keeps its cell, to be typed again.
        {
            // Scoped so that only the prompts from this refused entry are collected.
            ScriptedMessages boxes;
            ctl::SetFocus(g);
            g->setCurrentCell(1, 3);
            type("1.5");
            press(Qt::Key_Return);
            settle();
            QCOMPARE(boxes.prompts(), QStringList{mdlProject::CountRefusedMessage()});
        }
        QCOMPARE(g->currentViewRow(), 1);
        QCOMPARE(g->col(), 3);
        // Row 1's count stays null, because the refused "1.5" was never written.
        QCOMPARE(columnValues(relation, "No of PRC").at(1), QString());
    }

    // A count refused in a plot's count cell keeps that cell: left with Tab,
    // Enter or a click on another plot's name, the message answered with
    // Enter, Space, Esc or a click, the focus is back on the count cell with
    // its last count, and the next key typed is a new count there, never
    // another plot's name or count.
    void keysAfterARefusedCountCellStayInIt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("leave");
        // Qt::Key_unknown stands for closing the message with a click on its button, not with a
        // key.
        QTest::addColumn<Qt::Key>("close");   // no key: a click on the box's button
        // Two kinds, three ways of leaving and four ways of closing give 24 rows.
        const std::pair<Qt::Key, const char*> closes[] = {
            {Qt::Key_Return, "Enter"}, {Qt::Key_Space, "Space"}, {Qt::Key_Escape, "Esc"}, {Qt::Key_unknown, "a click"}};
        for (const auto& [kind, name] : {std::pair{ExtractKind::Form712, "7/12"}, std::pair{ExtractKind::PRC, "PRC"}})
            for (const char* leave : {"Tab", "Enter", "click"})
                for (const auto& [close, closeName] : closes)
                    QTest::addRow("%s, left with %s, closed with %s", name, leave, closeName)
                        << int(kind) << QString::fromLatin1(leave) << close;
    }

    void keysAfterARefusedCountCellStayInIt()
    {
        QFETCH(int, kind);
        QFETCH(QString, leave);
        QFETCH(Qt::Key, close);
        const auto k = ExtractKind(kind);
        shownOn(k);
        typeCount(k, "2");
        RecordTable& relation = *mdlLandRecords::Relation(k);
        // Row 0 holds the count 4 and the name North, and row 1 the name South, so any stray key
        // would change a value the test checks.
        relation.setAbsolutePosition(1);
        relation.setField("No of PRC", 4);
        relation.setField("Plot Name", "North");
        relation.setAbsolutePosition(2);
        relation.setField("Plot Name", "South");
        DataGrid* g = grid(k);
        ctl::SetFocus(g);
        g->setCurrentCell(0, 3);
        type("1.5");
        // Still editing: "1.5" has not yet been offered to the record.
        QVERIFY(g->isEditing());

        ScriptedMessages boxes;
        if (close != Qt::Key_unknown)
            boxes.answerWithKey(close);
        if (leave == "click")
            QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              g->view()->visualRect(g->view()->model()->index(1, 2)).center());
        else
            press(leave == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
        QTRY_COMPARE(boxes.prompts(), QStringList{mdlProject::CountRefusedMessage()});
        QTest::qWait(50);   // the window active again, the closing key released
        settle();
        QVERIFY(g->isAncestorOf(QApplication::focusWidget()));
        // After the refusal the current cell is row 0's count again, and no editor is open.
        QCOMPARE(g->currentViewRow(), 0);
        QCOMPARE(g->col(), 3);
        QVERIFY(!g->isEditing());

        type("7");
        QVERIFY(g->isEditing());
        QCOMPARE(g->currentViewRow(), 0);
        QCOMPARE(g->col(), 3);
        // The new edit holds only "7": the refused "1.5" is gone rather than kept in the editor.
        QCOMPARE(g->cellEditor()->text(), QStringLiteral("7"));
        // Row 0 still holds its last taken count of 4, and row 1 still has none.
        QCOMPARE(columnValues(relation, "No of PRC"), (QStringList{"4", ""}));
        QCOMPARE(columnValues(relation, "Plot Name"), (QStringList{"North", "South"}));
        QCOMPARE(boxes.shown().size(), 1);
    }

    // --- Add ------------------------------------------------------------------

    void addAppendsOnePlot_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // A blank box counts as no plots, so Add gives "1" and one record.
        QTest::newRow("7/12, blank box") << int(ExtractKind::Form712) << "" << "1";
        QTest::newRow("7/12") << int(ExtractKind::Form712) << "2" << "3";
        QTest::newRow("PRC") << int(ExtractKind::PRC) << "2" << "3";
    }

    void addAppendsOnePlot()
    {
        QFETCH(int, kind);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const auto k = ExtractKind(kind);
        frmPlotExtractRelation& f = shownOn(k);
        // As the reader leaves the box: set by code, disabled, Add shown.
        plotCount(k)->setText(before);
        // Add is driven by clicking the button itself, so the disabled box does not stop the test.
        plotCount(k)->setEnabled(false);
        CommandButton* add = k == ExtractKind::Form712 ? f.cmdAddPlot : f.cmdAddPlotPRC;
        add->show();
        QTest::mouseClick(add, Qt::LeftButton);
        settle();
        QCOMPARE(plotCount(k)->text(), after);
        // After Add the number of records matches the box's new count.
        QCOMPARE(mdlLandRecords::Relation(k)->recordCount(), after.toInt());
    }

    // --- deleting a 7/12 plot ---------------------------------------------------

    void deletingAPlotAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("text");
        // Answering Yes removes B. The remaining plots keep SrNo 1 and 3 and are not renumbered,
        // and the total falls to 1 + 3 = 4.
        QTest::newRow("Yes") << int(msg::vbYes) << QStringList{"A", "C"} << "4"
                             << "2^#^4^#^1$-$A$-$1@->3$-$C$-$3@->";
        // Answering No leaves all three plots, so the text and the total of 6 are unchanged.
        QTest::newRow("No") << int(msg::vbNo) << QStringList{"A", "B", "C"} << "6"
                            << "3^#^6^#^1$-$A$-$1@->2$-$B$-$2@->3$-$C$-$3@->";
    }

    void deletingAPlotAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, names);
        QFETCH(QString, total);
        QFETCH(QString, text);
        frmPlotExtractRelation& f = shownOn(ExtractKind::Form712);
        typeCount(ExtractKind::Form712, "3");
        setRelation(*mdlProject::rsPlotRel712, {{"A", 1}, {"B", 2}, {"C", 3}});
        f.txtNoOfPlot712->setText("");
        // The box already held "3" from typeCount, so it is blanked first to make setting "3" a
        // different value.
        f.txtNoOfPlot712->setText("3");   // as the reader sets it: rebuilt, totalled
        // The counts 1 + 2 + 3 give the expected total of 6.
        QCOMPARE(f.txtNoOfExtract712->text(), QString("6"));

        ScriptedMessages boxes;
        boxes.answer(answer);
        DataGrid* g = f.dgd712ExtractRelation;
        ctl::SetFocus(g);
        g->setCurrentCell(1, 2);
        // Shift+Space selects the whole current row, so that Delete then acts on the row rather
        // than the cell.
        press(Qt::Key_Space, Qt::ShiftModifier);   // selects the row
        press(Qt::Key_Delete);
        settle();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.last().prompt, QString("Are you sure to delete Plot Details ? This will delete all realted 7/12 "
                                              "Extract Information and ULC Order Information ! "));
        QCOMPARE(boxes.last().title, QString("Plot Details Delete Confirmation "));
        // The expected style is Yes and No buttons combined with the critical icon, the two flags
        // added together.
        QCOMPARE(boxes.last().style, msg::vbYesNo + msg::vbCritical);
        QCOMPARE(columnValues(*mdlProject::rsPlotRel712, "Plot Name"), names);
        QCOMPARE(f.txtNoOfExtract712->text(), total);
        // The test expects the flag to read false after either answer.
        QVERIFY(!f.blnDeleteConfirmed);
        QCOMPARE(f.txtNoOfPlot712->text(), QString("3"));   // the count box keeps its value
        // The text carries as many plots as it has records.
        f.Save712ExtractRaltionShip();
        // With Yes the text begins with 2 while the box still shows "3": the first field follows
        // the records, not the box.
        QCOMPARE(mdlProject::strPlotRelXML, text);
    }

    void aLoweredCountKeepsThe712PlotsInTheText()
    {
        frmPlotExtractRelation& f = shownOn(ExtractKind::Form712);
        typeCount(ExtractKind::Form712, "3");
        setRelation(*mdlProject::rsPlotRel712, {{"A", 1}, {"B", 1}, {"C", 1}});
        typeCount(ExtractKind::Form712, "2");
        // Lowering to 2 keeps all three plots, so the total stays 1 + 1 + 1 = 3.
        QCOMPARE(f.txtNoOfExtract712->text(), QString("3"));
        f.Save712ExtractRaltionShip();
        QCOMPARE(mdlProject::strPlotRelXML, QString("3^#^3^#^1$-$A$-$1@->2$-$B$-$1@->3$-$C$-$1@->"));
        // After the save, the 7/12 extract count matches that total of 3.
        QCOMPARE(mdlProject::intNoOf712Extract, 3);
    }

    // --- the relation texts -------------------------------------------------------

    void savingANeverOpenedEditorWritesEmptyRelations()
    {
        // Stale values are planted first, so the save can be seen to overwrite them.
        mdlProject::strPlotRelXML = "stale";
        mdlProject::intNoOfPRC = 9;
        frmPlotExtractRelation& f = frmPlotExtractRelation::instance();
        QVERIFY(!f.isLoaded());
        f.Save712ExtractRaltionShip();
        // Both texts come out the same as the blank window's text in relationText_data.
        QCOMPARE(mdlProject::strPlotRelXML, QString("0^#^0^#^"));
        QCOMPARE(mdlProject::strPlotPRCXML, QString("0^#^0^#^"));
        // The save also sets all four count and total boxes to "0".
        for (TextBox* box : {f.txtNoOfPlot712, f.txtNoOfExtract712, f.txtNoOfPlot, f.txtNoOfPrc})
            QCOMPARE(box->text(), QString("0"));
        QCOMPARE(mdlProject::intNoOf712Extract, 0);
        QCOMPARE(mdlProject::intNoOfPRC, 0);
        // Saving does not show the editor.
        QVERIFY(!f.isVisible());
    }

    void saveWritesBothRelations()
    {
        frmPlotExtractRelation& f = shownOn(ExtractKind::Form712);
        typeCount(ExtractKind::Form712, "2");
        setRelation(*mdlProject::rsPlotRel712, {{"A", 2}, {"B", 1}});
        // The total box is set directly, and the save writes the box's value rather than a sum.
        f.txtNoOfExtract712->setText("3");
        f.SSTab1->setTab(1);
        typeCount(ExtractKind::PRC, "1");
        setRelation(*mdlProject::rsPlotRelPRC, {{"C", 4}});
        f.txtNoOfPrc->setText("4");
        ScriptedMessages boxes;
        // One click writes both relations, but only the 7/12 success message is expected.
        f.cmdSave712Relation_Click();
        QCOMPARE(mdlProject::strPlotRelXML, QString("2^#^3^#^1$-$A$-$2@->2$-$B$-$1@->"));
        QCOMPARE(mdlProject::strPlotPRCXML, QString("1^#^4^#^1$-$C$-$4@->"));
        QCOMPARE(mdlProject::intNoOf712Extract, 3);
        // The PRC count saved is the PRC total box's 4.
        QCOMPARE(mdlProject::intNoOfPRC, 4);
        QCOMPARE(boxes.prompts(), QStringList{"7/12 Extract Relationship saved Succussfully ! "});
        QCOMPARE(boxes.last().style, msg::vbInformation);
    }

    // --- keys and closing -----------------------------------------------------------

    void functionKeysToggleSaveAndClose()
    {
        frmPlotExtractRelation& f = shownOn(ExtractKind::Form712);
        ctl::SetFocus(f.txtNoOfPlot712);
        ScriptedMessages boxes;
        press(Qt::Key_F3);
        QCOMPARE(f.SSTab1->tab(), 1);
        // Switching to tab 1 is what binds the PRC grid; theLoadStepBindsThe712Grid expects it
        // unbound after loading.
        QCOMPARE(f.dgdPRCPlotRel->table(), mdlProject::rsPlotRelPRC);   // the PRC grid is bound
        ctl::SetFocus(f.txtNoOfPlot);
        // On the PRC tab, F2 shows only the PRC message.
        press(Qt::Key_F2);   // on tab 1: the PRC save only
        QCOMPARE(boxes.prompts(), QStringList{"PRC Extract Relationship saved Succussfully ! "});
        press(Qt::Key_F3);
        QCOMPARE(f.SSTab1->tab(), 0);
        ctl::SetFocus(f.txtNoOfPlot712);
        press(Qt::Key_F2);
        QCOMPARE(boxes.prompts().last(), QString("7/12 Extract Relationship saved Succussfully ! "));
        // Two saves give exactly two messages.
        QCOMPARE(boxes.shown().size(), 2);
        press(Qt::Key_Escape);
        // Esc hides the editor but leaves it loaded, so its tables and boxes keep their state.
        QVERIFY(f.isLoaded());
        QVERIFY(!f.isVisible());
    }

    void closingKeepsTheCounts_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close button") << "button";
        QTest::newRow("title bar") << "titlebar";
    }

    void closingKeepsTheCounts()
    {
        QFETCH(QString, how);
        frmPlotExtractRelation& f = shownOn(ExtractKind::PRC);
        typeCount(ExtractKind::PRC, "2");
        if (how == "button")
            QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        else
            f.surface()->window()->close();
        settle();
        // Both ways of closing only hide the editor; it stays loaded.
        QVERIFY(f.isLoaded());
        QVERIFY(!f.isVisible());
        // The next save still knows the PRC plots.
        f.Save712ExtractRaltionShip();
        QCOMPARE(mdlProject::rsPlotRelPRC->recordCount(), 2);
        // The two PRC plots are written with blank names and counts of 0, and the total is written
        // as "0".
        QCOMPARE(mdlProject::strPlotPRCXML, QString("2^#^0^#^1$-$$-$0@->2$-$$-$0@->"));
    }

    void theLoadStepBindsThe712Grid()
    {
        // The record is put in place before get() runs, so loading must show an existing table
        // rather than build a new one.
        setRelation(*mdlProject::rsPlotRel712, {{"A", 1}});
        frmPlotExtractRelation& f = frmPlotExtractRelation::get();
        QCOMPARE(f.dgd712ExtractRelation->table(), mdlProject::rsPlotRel712);
        // The description column shows the record that was already in the table.
        QCOMPARE(gridColumn(*f.dgd712ExtractRelation, 1), QStringList{"For Plot No : 1"});
        QVERIFY(!f.dgdPRCPlotRel->isBound());
        // Both buttons are checked with isVisibleTo against the surface, so they count as hidden
        // even if the window itself were not shown.
        QVERIFY(!f.cmdAddPlot->isVisibleTo(f.surface()) && !f.cmdRefereshExtract->isVisibleTo(f.surface()));
        QCOMPARE(f.caption(), QString("Plot Extract Relation Ship"));
    }
};

// QTEST_MAIN creates the application object and runs every private slot of TestPlotRelation in
// order.
QTEST_MAIN(TestPlotRelation)
#include "tst_plotrelation.moc"
