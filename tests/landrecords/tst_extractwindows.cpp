// The two extract windows: the extract list, the rows they make sure exist,
// the extract grid and its date editor, the owner grid with its three list
// editors, the holder grid, keys, Save and Close, and their life cycle
// under New.

#include "LandRecordTestSupport.h"
#include "InputHelpers.h"
#include "MenuSupport.h"
#include "ScriptedServices.h"
#include "app/mdiInterface.h"
#include "application/frmDocCheckList.h"
#include "landrecords/ExtractForm.h"
#include "platform/FloatingEditor.h"
#include "platform/AppInfo.h"
#include "platform/FormRegistry.h"
#include "platform/Twips.h"
#include "shell/mdlProject.h"
#include "TestSupport.h"

using namespace landtest;
using namespace testsupport;
using mdlLandRecords::ExtractKind;
using namespace mdlProject;

namespace {

// Columns of the extract grid (dgdInfoOfExtract), by view index. The count columns colOwners and
// colHolders are the ones that rebuild the owner and holder rows.
enum { colSurveyNo = 1, colDate = 3, colFerFarNo = 4, colOwners = 5, colHolders = 7 };
// Columns of the owner grid (dgdOwner). colStatus has the same value as colDate, so each set is
// only meaningful with its own grid.
enum { colName = 2, colStatus = 3, colEncumbrance = 4, colOwnerType = 5 };

// Returns the singleton window for the kind. Any kind other than Form712 gets the PRC window.
ExtractForm& window(ExtractKind kind)
{
    if (kind == ExtractKind::Form712)
        return frmMain712::instance();
    return frmPRCEXT::instance();
}

// The relation of the kind, its total as the relation save leaves it, and
// the window loaded and shown.
ExtractForm& opened(ExtractKind kind, const QList<Plot>& plots)
{
    // setRelation clears the relation and refills it, so rows left by an earlier test or data row
    // never add to the list.
    setRelation(*mdlLandRecords::Relation(kind), plots);
    // Each plot's count is truncated to a whole number and summed. For example, {2, 0, 1} gives 3,
    // which is what the tests later expect the count box to show.
    qint32 total = 0;
    for (const Plot& p : plots)
        total += qint32(p.count);
    (kind == ExtractKind::Form712 ? intNoOf712Extract : intNoOfPRC) = total;
    // activate shows the window and makes it active, so key helpers that type into the focus
    // widget reach this window.
    ExtractForm& f = window(kind);
    activate(f);
    return f;
}

// The owner type defaults to an empty string, for rows where the test does not care about it. Each
// row is committed with update before the next addNew.
void addOwnerRow(RecordTable& owners, int extNo, int ownNo, const QString& name, const QString& status,
                 const QString& encumbrance, const QString& type = QString())
{
    owners.addNew();
    owners.setField("ExtNo", extNo);
    owners.setField("OwnNo", ownNo);
    owners.setField("Name", name);
    owners.setField("SingingStatus", status);
    owners.setField("Encumbrances", encumbrance);
    owners.setField("OwnerType", type);
    owners.update();
}

// The button rectangle is checked before the click because an empty rectangle would put the click
// at a meaningless point. If that check fails, QVERIFY2 returns from this helper only; the calling
// test goes on but is marked failed.
void clickButton(DataGrid* g, int col)
{
    const QRect r = g->buttonRect(col);
    QVERIFY2(!r.isEmpty(), "the cell shows no button");
    // The click goes to the viewport because the grid's cells are painted there; the rectangle is
    // taken to be in viewport coordinates.
    QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, {}, r.center());
    settle();
}

// Focus is set before the cell is chosen so the keys land in the grid. The Tab then ends the edit
// and commits the text, and settle removes the closed editor before the next key.
void typeCell(DataGrid* g, int row, int col, const QString& text)
{
    ctl::SetFocus(g);
    g->setCurrentCell(row, col);
    type(text);
    press(Qt::Key_Tab);
    settle();
}

// Sees every event of the application while it lives.
class EventSpy : public QObject {
public:
    // The filter is installed on the whole application, so every event of every object passes
    // through the callback for as long as the spy lives. Qt drops an event filter when its object
    // is destroyed, so the spy's scope bounds its reach.
    explicit EventSpy(std::function<void(QObject*, QEvent*)> seen) : m_seen(std::move(seen))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        m_seen(o, e);
        // Returning false lets every event go on to its target unchanged; the spy only observes.
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_seen;
};

// The user picks the next item of a list editor with the arrow key.
void pickNext(ComboBox* editor)
{
    // Down on a closed list editor moves its selection one item on, as the arrow key does for the
    // user.
    ctl::SetFocus(editor);
    QTest::keyClick(editor, Qt::Key_Down);
    settle();
}

} // namespace

class TestExtractWindows : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests and points the program at the fixture village data that the
    // windows read.
    void initTestCase() { appinfo::SetProgramFolder(fixturePath(QStringLiteral("villages/good"))); }
    // init runs before every test function and every data row, so each row starts from empty
    // tables and cleared deletion lists.
    void init() { cleanProposal(); }
    // Runs once after all tests and unloads every window still loaded.
    void cleanupTestCase() { Form::unloadAll(); }

    // --- the list -------------------------------------------------------------

    void listNumbersTheExtractsPlotAfterPlot_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("third");
        // The entries number extracts across plots: North's two take 1 and 2, South with a count
        // of 0 adds none, and East takes 3. The names appear without the blanks they were given.
        QTest::newRow("7/12") << int(ExtractKind::Form712)
                              << QStringList{" North ---  EXTRACT 1 ", " North ---  EXTRACT 2 ", " East ---  EXTRACT 3 "}
                              << " Information For Extract No :- 3";
        // Same layout as the 7/12 row, with the PRC wording.
        QTest::newRow("PRC") << int(ExtractKind::PRC)
                             << QStringList{" North ---  PRC 1 ", " North ---  PRC 2 ", " East ---  PRC 3 "}
                             << " Information For PRC No :- 3";
    }

    void listNumbersTheExtractsPlotAfterPlot()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, entries);
        QFETCH(QString, third);
        const auto k = ExtractKind(kind);
        // Three plots with 2, 0 and 1 extracts; names with blanks around.
        ExtractForm& f = opened(k, {{"  North ", 2}, {"South", 0}, {"East", 1}});
        // Collects every list entry in order so the whole list is compared at once.
        QStringList shown;
        for (int i = 0; i < f.cmbExtract->listCount(); ++i)
            shown << f.cmbExtract->list(i);
        QCOMPARE(shown, entries);
        // The first extract is selected right after the window loads.
        QCOMPARE(f.cmbExtract->listIndex(), 0);
        // The extract list can be used, but the total count box is read-only in this window.
        QVERIFY(f.cmbExtract->isEnabled() && !f.txtNoOfExtranct->isEnabled());
        QCOMPARE(f.txtNoOfExtranct->text(), QString("3"));
        QVERIFY(f.dgdInfoOfExtract->isVisible() && f.dgdOwner->isVisible() && f.dgdPAH->isVisible());

        // The third entry (index 2) selects extract number 3, since CurExtNo counts from 1. The
        // extract grid then holds only that extract's row, whose first column reads "3".
        f.cmbExtract->setListIndex(2);
        QCOMPARE(f.CurExtNo, 3);
        QCOMPARE(f.lblInfoExtract->text(), third);
        QCOMPARE(gridColumn(*f.dgdInfoOfExtract, 0), QStringList{"3"});
    }

    void aRelationWithoutExtractsLeavesTheListEmpty_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("7/12") << int(ExtractKind::Form712);
        QTest::newRow("PRC") << int(ExtractKind::PRC);
    }

    // A relation whose total is 0 leaves no extract to list or show. The extract table gets no
    // rows at all, so nothing is added for a zero count.
    void aRelationWithoutExtractsLeavesTheListEmpty()
    {
        QFETCH(int, kind);
        const auto k = ExtractKind(kind);
        ExtractForm& f = opened(k, {{"North", 0}});
        QCOMPARE(f.txtNoOfExtranct->text(), QString("0"));
        QCOMPARE(f.cmbExtract->listCount(), 0);
        QVERIFY(!f.cmbExtract->isEnabled());
        QVERIFY(!f.dgdInfoOfExtract->isVisible() && !f.dgdOwner->isVisible());
        QCOMPARE(f.extracts()->recordCount(), 0);
    }

    // The PRC relation and count are set first, and the shared flag says PRC. The 7/12 window must
    // ignore all three.
    void eachWindowFollowsItsOwnKind()
    {
        // The shared flag says property cards; the 7/12 window still shows
        // 7/12 extracts, from the 7/12 relation and count.
        setRelation(*rsPlotRelPRC, {{"Card", 1}});
        intNoOfPRC = 1;
        blnIs712Extract = false;
        ExtractForm& f = opened(ExtractKind::Form712, {{"Land", 2}});
        QCOMPARE(f.txtNoOfExtranct->text(), QString("2"));
        QCOMPARE(f.cmbExtract->list(0), QString(" Land ---  EXTRACT 1 "));
        QCOMPARE(f.lblNoOfExt->text(), QString(" No of 7/12 Extracts"));
        QCOMPARE(f.dgdInfoOfExtract->column(1).caption(), QString("Survey No"));
        // In the 7/12 window the owner-type column is hidden by a zero width, and the status
        // column carries a button.
        QCOMPARE(f.dgdOwner->column(colOwnerType).width(), 0);
        QVERIFY(f.dgdOwner->column(colStatus).button());
        QVERIFY(!blnIs712Extract);   // left as its setter left it

        // The property-card window, opened while the flag says 7/12.
        blnIs712Extract = true;
        ExtractForm& p = window(ExtractKind::PRC);
        activate(p);
        QCOMPARE(p.lblNoOfExt->text(), QString("No of PRC"));
        QCOMPARE(p.fraExt->title(), QString("PRC Details"));
        QCOMPARE(p.lblRemark->text(), QString("PRC Remark"));
        QCOMPARE(p.cmbExtract->list(0), QString(" Card ---  PRC 1 "));
        QCOMPARE(p.dgdInfoOfExtract->column(1).caption(), QString("City Survey No"));
        QCOMPARE(p.dgdInfoOfExtract->column(2).caption(), QString("Tika Sheet No "));
        QCOMPARE(p.dgdInfoOfExtract->column(3).caption(), QString("PRC Date"));
        QCOMPARE(p.dgdInfoOfExtract->column(4).width(), 0);   // no Ferfar number
        QCOMPARE(p.dgdInfoOfExtract->column(6).caption(), QString("Cumulative PRC Area"));
        // The PRC window reverses both owner-grid settings of the 7/12 window: the owner type
        // shows and the status has no button.
        QVERIFY(p.dgdOwner->column(colOwnerType).width() > 0);
        QVERIFY(!p.dgdOwner->column(colStatus).button());
    }

    // --- the extract rows ------------------------------------------------------------

    void missingExtractRowsAreAddedAndNoneDropped_data()
    {
        // Each row gives the ExtNo values already in the table and the ExtNo order expected after
        // a load with a count of 3.
        QTest::addColumn<QList<int>>("present");   // ExtNo of the rows before the load
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first load") << QList<int>{} << QStringList{"1", "2", "3"};
        QTest::newRow("rows already there") << QList<int>{1, 2, 3} << QStringList{"1", "2", "3"};
        // Row 2 is already there, so rows 1 and 3 are appended after it rather than sorted in; the
        // table order becomes 2, 1, 3.
        QTest::newRow("a gap") << QList<int>{2} << QStringList{"2", "1", "3"};
        // A row numbered beyond the count (4 against 3) is kept, not dropped.
        QTest::newRow("more than the count") << QList<int>{1, 2, 3, 4} << QStringList{"1", "2", "3", "4"};
    }

    void missingExtractRowsAreAddedAndNoneDropped()
    {
        QFETCH(QList<int>, present);
        QFETCH(QStringList, after);
        // Each existing row is marked with a SurveyNo of S<ExtNo>, so that later checks can tell
        // it apart from a row the window adds.
        for (int e : present) {
            rs712Extract->addNew();
            rs712Extract->setField("ExtNo", e);
            rs712Extract->setField("SurveyNo", QStringLiteral("S%1").arg(e));
            rs712Extract->update();
        }
        // Loading with a count of 3 is what adds any missing rows 1 to 3.
        opened(ExtractKind::Form712, {{"A", 3}});
        // The filter is cleared so that all extracts are counted, not only the one the window
        // selected.
        rs712Extract->setFilter(QString());
        QCOMPARE(columnValues(*rs712Extract, "ExtNo"), after);
        for (int i = 0; i < rs712Extract->recordCount(); ++i) {
            // Positions are 1-based, hence i + 1.
            rs712Extract->setAbsolutePosition(i + 1);
            const int e = rs712Extract->field("ExtNo").toInt();
            // A row that was there before must keep its marker, showing that the load did not
            // overwrite it.
            if (present.contains(e)) {
                QCOMPARE(rs712Extract->field("SurveyNo").toString(), QStringLiteral("S%1").arg(e));
                continue;
            }
            // A row the window adds.
            QCOMPARE(rs712Extract->field("DateOf712").toDate(), QDate::currentDate());
            QCOMPARE(rs712Extract->field("FerFarNo").toString(), QString("0"));
            QCOMPARE(rs712Extract->field("NoOfOwners ").toInt(), 0);
            QCOMPARE(rs712Extract->field("CumulativeArea").toDouble(), 0.0);
            QCOMPARE(rs712Extract->field("NoOfPAHs").toInt(), 0);
            QVERIFY(rs712Extract->field("SurveyNo").toString().isEmpty());
        }
    }

    // --- counts that rebuild owners and holders --------------------------------------------

    void ownerAndHolderCountsResizeTheRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("column");
        QTest::newRow("7/12 owners") << int(ExtractKind::Form712) << int(colOwners);
        QTest::newRow("7/12 holders") << int(ExtractKind::Form712) << int(colHolders);
        QTest::newRow("PRC owners") << int(ExtractKind::PRC) << int(colOwners);
        QTest::newRow("PRC holders") << int(ExtractKind::PRC) << int(colHolders);
    }

    void ownerAndHolderCountsResizeTheRows()
    {
        QFETCH(int, kind);
        QFETCH(int, column);
        const auto k = ExtractKind(kind);
        // Two extracts are opened, so that changes made to extract 1 can be checked against
        // extract 2's rows.
        ExtractForm& f = opened(k, {{"A", 2}});
        // The same steps cover owners and holders. Only the table, the grid and the number field
        // differ.
        const bool owners = column == colOwners;
        RecordTable& rows = owners ? *f.owners() : *f.holders();
        DataGrid* grid = owners ? f.dgdOwner : f.dgdPAH;
        const QString number = owners ? "OwnNo" : "PAHNo";
        // Extract 2 has a row of its own that nothing here may touch.
        f.cmbExtract->setListIndex(1);
        typeCell(f.dgdInfoOfExtract, 0, column, "1");
        grid->column(2).setText("Other");
        f.cmbExtract->setListIndex(0);

        // Count 3 on an empty extract makes rows numbered 1, 2 and 3.
        typeCell(f.dgdInfoOfExtract, 0, column, "3");
        QCOMPARE(gridColumn(*grid, 1), (QStringList{"1", "2", "3"}));
        if (owners) {
            // New owner rows start with the three list placeholders in status, encumbrance and
            // type.
            QCOMPARE(columnValues(rows, "SingingStatus"), QStringList(3, "---- Select ----"));
            QCOMPARE(columnValues(rows, "Encumbrances"), QStringList(3, "  ----------- Select----------  "));
            QCOMPARE(columnValues(rows, "OwnerType"), QStringList(3, "  ------ Select------  "));
        } else {
            // New holder rows start with the sign shown as "No".
            QCOMPARE(gridColumn(*grid, 3), (QStringList{"No", "No", "No"}));
        }
        // The first two rows are named, so that later count changes show which rows survive.
        grid->setCurrentCell(0, 2);
        grid->column(2).setText("First");
        grid->setCurrentCell(1, 2);
        grid->column(2).setText("Second");

        // Traced through the counts: 3 to 3 keeps First, Second and an empty row; 3 to 2 drops the
        // empty last row; 2 to 4 adds two empty rows numbered 3 and 4; 4 to 0 leaves none.
        typeCell(f.dgdInfoOfExtract, 0, column, "3");   // the same count: nothing changes
        QCOMPARE(gridColumn(*grid, 2), (QStringList{"First", "Second", ""}));
        typeCell(f.dgdInfoOfExtract, 0, column, "2");   // lowered: the first rows stay
        QCOMPARE(gridColumn(*grid, 2), (QStringList{"First", "Second"}));
        typeCell(f.dgdInfoOfExtract, 0, column, "4");   // raised: new rows after them
        QCOMPARE(gridColumn(*grid, 2), (QStringList{"First", "Second", "", ""}));
        QCOMPARE(gridColumn(*grid, 1), (QStringList{"1", "2", "3", "4"}));
        typeCell(f.dgdInfoOfExtract, 0, column, "0");
        QCOMPARE(grid->view()->model()->rowCount(), 0);

        // A count that is no whole number is refused and changes nothing
        // (the point of "2.5" is not dropped to make 25 rows).
        for (const char* refused : {"-1", "2.5"}) {
            // ScriptedMessages records the message boxes shown while it is in scope, so each
            // refused value is checked against exactly one prompt.
            ScriptedMessages boxes;
            typeCell(f.dgdInfoOfExtract, 0, column, refused);
            QCOMPARE(boxes.prompts(), QStringList{mdlProject::CountRefusedMessage()});
            // The cell keeps the count before the refusal, here "0", and no rows appear.
            QCOMPARE(gridColumn(*f.dgdInfoOfExtract, column), QStringList{"0"});
            QCOMPARE(grid->view()->model()->rowCount(), 0);
        }

        // So is a count emptied and left: the rows typed stay.
        typeCell(f.dgdInfoOfExtract, 0, column, "2");
        grid->setCurrentCell(0, 2);
        grid->column(2).setText("Kept");
        {
            ScriptedMessages emptied;
            ctl::SetFocus(f.dgdInfoOfExtract);
            f.dgdInfoOfExtract->setCurrentCell(0, column);
            // Typing "5" and then Backspace leaves the editor empty, so the cell is left holding
            // no count at all.
            type("5");
            press(Qt::Key_Backspace);
            press(Qt::Key_Tab);
            settle();
            QCOMPARE(emptied.prompts(), QStringList{mdlProject::CountRefusedMessage()});
        }
        QCOMPARE(gridColumn(*f.dgdInfoOfExtract, column), QStringList{"2"});
        QCOMPARE(gridColumn(*grid, 2), (QStringList{"Kept", ""}));

        // The filter is cleared first and then narrowed to extract 2. Its single row, numbered 1
        // and named "Other", shows that none of the changes to extract 1 reached it.
        rows.setFilter(QString());
        rows.setFilter("ExtNo = 2");
        QCOMPARE(columnValues(rows, "Name"), QStringList{"Other"});
        QCOMPARE(columnValues(rows, number), QStringList{"1"});
    }

    // A count is a whole number from 0 to 32,767 as typed: the rows already
    // entered stay (new empty rows after them, or rows removed from the
    // end); anything else is refused with a message and the cell and the
    // rows stay as they were. A click onto the count cell selects it, so
    // what is typed replaces the count.
    void countsAreTakenAsTypedOrRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("typed");
        // A value of -1 for rows means a refused count; any other value is the number of rows
        // expected.
        QTest::addColumn<int>("rows");   // -1: refused
        // Each case is a name, whether the cell is entered by a click, the text typed, and the
        // rows expected.
        const struct {
            const char* name;
            bool click;
            const char* typed;
            int rows;
        } cases[] = {
            {"raised", false, "3", 3},
            {"lowered", false, "1", 1},
            {"none", false, "0", 0},
            {"the most", false, "32767", 32767},
            {"clicked and typed over", true, "5", 5},
            {"blanks around", false, " 12 ", 12},
            {"exponent", false, "1e3", -1},
            {"exponent clicked and typed over", true, "1e3", -1},
            {"grouping", false, "1,000", -1},
            {"minus one", false, "-1", -1},
            {"negative", false, "-5", -1},
            {"fraction", false, "2.5", -1},
            {"one too many", false, "32768", -1},
            {"far too many", false, "40000", -1},
            {"five nines", false, "99999", -1},
            {"words", false, "abc", -1},
            {"emptied", false, "", -1},
            {"clicked and emptied", true, "", -1},
        };
        // The cases are crossed with both windows and both count columns: 2 × 2 × 18 = 72 rows,
        // with names such as "7/12 owners, raised".
        for (auto [kind, window] : {std::pair{ExtractKind::Form712, "7/12"}, std::pair{ExtractKind::PRC, "PRC"}})
            for (auto [column, what] : {std::pair{int(colOwners), "owners"}, std::pair{int(colHolders), "holders"}})
                for (const auto& c : cases)
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3").arg(window, what, c.name)))
                        << int(kind) << column << c.click << QString(c.typed) << c.rows;
    }

    void countsAreTakenAsTypedOrRefused()
    {
        QFETCH(int, kind);
        QFETCH(int, column);
        QFETCH(bool, click);
        QFETCH(QString, typed);
        QFETCH(int, rows);
        // One extract, so the extract grid has a single row at view row 0.
        ExtractForm& f = opened(ExtractKind(kind), {{"A", 1}});
        DataGrid* grid = column == colOwners ? f.dgdOwner : f.dgdPAH;
        DataGrid* extract = f.dgdInfoOfExtract;
        // Every case starts from a count of 2 with rows named First and Second, so both acceptance
        // and refusal are measured against them.
        typeCell(extract, 0, column, "2");
        for (int r : {0, 1}) {
            grid->setCurrentCell(r, 2);
            grid->column(2).setText(r == 0 ? "First" : "Second");
        }

        ScriptedMessages boxes;
        // Clicking the current count cell starts an edit with its text selected, so whatever is
        // typed next replaces the count.
        if (click) {
            ctl::SetFocus(extract);
            extract->setCurrentCell(0, column);
            QTest::mouseClick(extract->view()->viewport(), Qt::LeftButton, {}, extract->cellRect(column).center());
            QVERIFY(extract->isEditing());
            // With the count selected, Backspace deletes it and leaves the editor empty.
            if (typed.isEmpty())
                press(Qt::Key_Backspace);   // the count selected is deleted
            type(typed);
            press(Qt::Key_Tab);
            settle();
        } else if (typed.isEmpty()) {
            ctl::SetFocus(extract);
            extract->setCurrentCell(0, column);
            type("5");
            press(Qt::Key_Backspace);
            press(Qt::Key_Tab);
            settle();
        } else {
            typeCell(extract, 0, column, typed);
        }

        // For a refusal there is one prompt, the cell still reads "2", and both named rows remain.
        if (rows < 0) {
            QCOMPARE(boxes.prompts(), QStringList{mdlProject::CountRefusedMessage()});
            QCOMPARE(gridColumn(*extract, column), QStringList{"2"});
            QCOMPARE(gridColumn(*grid, 2), (QStringList{"First", "Second"}));
            return;
        }
        // An accepted count shows no message at all.
        QCOMPARE(boxes.prompts(), QStringList());
        QCOMPARE(gridColumn(*extract, column), QStringList{QString::number(rows)});
        QCOMPARE(grid->view()->model()->rowCount(), rows);
        const QStringList names = gridColumn(*grid, 2);
        // The surviving names are the first min(rows, 2). With rows = 1 this compares {"First"};
        // with 0, an empty list; with 32767, both names.
        QCOMPARE(names.mid(0, 2), (QStringList{"First", "Second"}).mid(0, rows));
        // Every row past the first two must be a new, empty row.
        QVERIFY(names.mid(2).join(QString()).isEmpty());
        // The last row's SrNo equals the count; for example, 32767 rows end with "32767". For 0
        // rows, value(-1) gives an empty string, which is what is expected.
        QCOMPARE(gridColumn(*grid, 1).value(rows - 1), rows > 0 ? QString::number(rows) : QString());
    }

    // A refused count keeps its cell: however the cell was left (Tab, Enter,
    // a click on another cell or on another control) and however the
    // message was answered (Enter, Space, Esc, a click), the focus is back
    // on the count cell with its last count, and the next key typed starts
    // a new count there, never a value in another cell or row.
    void keysAfterARefusedCountStayInTheCountCell_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("leave");
        // Qt::Key_unknown stands for answering the box with a click on its button rather than a
        // key.
        QTest::addColumn<Qt::Key>("close");   // no key: a click on the box's button
        const std::pair<Qt::Key, const char*> closes[] = {
            {Qt::Key_Return, "Enter"}, {Qt::Key_Space, "Space"}, {Qt::Key_Escape, "Esc"}, {Qt::Key_unknown, "a click"}};
        // 2 windows × 2 columns × 4 ways of leaving × 4 ways of closing gives 64 rows.
        for (auto [kind, window] : {std::pair{ExtractKind::Form712, "7/12"}, std::pair{ExtractKind::PRC, "PRC"}})
            for (auto [column, what] : {std::pair{int(colOwners), "owners"}, std::pair{int(colHolders), "holders"}})
                for (const char* leave : {"Tab", "Enter", "click on a cell", "click on the remark"})
                    for (const auto& [close, closeName] : closes)
                        QTest::addRow("%s %s, left with %s, closed with %s", window, what, leave, closeName)
                            << int(kind) << column << QString::fromLatin1(leave) << close;
    }

    void keysAfterARefusedCountStayInTheCountCell()
    {
        QFETCH(int, kind);
        QFETCH(int, column);
        QFETCH(QString, leave);
        QFETCH(Qt::Key, close);
        ExtractForm& f = opened(ExtractKind(kind), {{"A", 1}});
        DataGrid* extract = f.dgdInfoOfExtract;
        DataGrid* rows = column == colOwners ? f.dgdOwner : f.dgdPAH;
        // The count starts at 2, with two named rows, before the refused edit.
        typeCell(extract, 0, column, "2");
        for (int r : {0, 1}) {
            rows->setCurrentCell(r, 2);
            rows->column(2).setText(r == 0 ? "First" : "Second");
        }
        // The survey and FerFar columns are recorded before the edit, to prove later that no key
        // typed after the refusal lands there.
        const QStringList before = gridColumn(*extract, colSurveyNo) + gridColumn(*extract, colFerFarNo);
        ctl::SetFocus(extract);
        extract->setCurrentCell(0, column);
        // 40000 is above 32,767, so leaving this edit is refused.
        type("40000");
        QVERIFY(extract->isEditing());

        ScriptedMessages boxes;
        if (close != Qt::Key_unknown)
            boxes.answerWithKey(close);
        // LeaveEditedCell leaves the cell in the way named by leave: by key, by a click on the
        // survey cell's centre, or by a click on the remark box.
        testsupport::LeaveEditedCell(leave, extract->view()->viewport(), extract->cellRect(colSurveyNo).center(), f.txtRemark);
        // QTRY_COMPARE waits because the box can come from queued events after the cell is left.
        QTRY_COMPARE(boxes.prompts(), QStringList{mdlProject::CountRefusedMessage()});
        QTest::qWait(50);   // the window active again, the closing key released
        settle();
        // The focus must be back inside the extract grid, on row 0 and the count column, not
        // editing, with the old count shown.
        QVERIFY(extract->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(extract->currentViewRow(), 0);
        QCOMPARE(extract->col(), column);
        QVERIFY(!extract->isEditing());
        QCOMPARE(gridColumn(*extract, column), QStringList{"2"});

        // The next key starts a fresh edit in the count cell with only "3" in it.
        type("3");
        QVERIFY(extract->isEditing());
        QCOMPARE(extract->col(), column);
        QCOMPARE(extract->cellEditor()->text(), QStringLiteral("3"));
        press(Qt::Key_Tab);
        settle();
        // Still only the one box, so the count of 3 was accepted.
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(gridColumn(*extract, column), QStringList{"3"});
        // The survey and FerFar columns are as before, the owner or holder grid has a third empty
        // row, and the remark is untouched.
        QCOMPARE(gridColumn(*extract, colSurveyNo) + gridColumn(*extract, colFerFarNo), before);
        QCOMPARE(gridColumn(*rows, 2), (QStringList{"First", "Second", ""}));
        QCOMPARE(f.txtRemark->text(), QString());
    }

    // --- the date editor ----------------------------------------------------------------

    void dateEditorLiesOverTheDateCell()
    {
        // Two extracts, with the second selected, so that the date write can be checked against
        // the row of the other extract.
        ExtractForm& f = opened(ExtractKind::Form712, {{"A", 2}});
        f.cmbExtract->setListIndex(1);
        QVERIFY(f.DTPicker1->isVisible());
        const QRect cell = f.dgdInfoOfExtract->cellRect(colDate);
        // The picker is a child of the form surface, so the cell's top-left corner is mapped from
        // viewport coordinates onto the surface before the positions are compared.
        const QPoint cellOnWindow = f.dgdInfoOfExtract->view()->viewport()->mapTo(f.surface(), cell.topLeft());
        QCOMPARE(f.DTPicker1->geometry().topLeft(), cellOnWindow);
        QCOMPARE(f.DTPicker1->width(), f.dgdInfoOfExtract->view()->columnWidth(colDate));
        QCOMPARE(f.DTPicker1->date(), QDate::currentDate());

        // The user picks a date: it goes into the extract shown.
        ctl::SetFocus(f.DTPicker1);
        f.DTPicker1->setFocus();
        // Home goes to the picker's first section, and Down steps that value back by one.
        QTest::keyClick(f.DTPicker1, Qt::Key_Home);
        QTest::keyClick(f.DTPicker1, Qt::Key_Down);   // the day one back
        settle();
        // Extract 2 (position 2) holds the new date and extract 1 (position 1) keeps today's, so
        // the change went only into the extract shown.
        rs712Extract->setFilter(QString());
        rs712Extract->setAbsolutePosition(2);
        QCOMPARE(rs712Extract->field("DateOf712").toDate(), QDate::currentDate().addDays(-1));
        rs712Extract->setAbsolutePosition(1);
        QCOMPARE(rs712Extract->field("DateOf712").toDate(), QDate::currentDate());

        // Typing into the date cell opens the picker instead.
        f.cmbExtract->setListIndex(0);
        // The picker is hidden first, so that it becoming visible proves the typed key opened it.
        f.DTPicker1->hide();
        ctl::SetFocus(f.dgdInfoOfExtract);
        f.dgdInfoOfExtract->setCurrentCell(0, colDate);
        type("1");
        // The grid does not start its own editor for the date column.
        QVERIFY(!f.dgdInfoOfExtract->isEditing());
        QVERIFY(f.DTPicker1->isVisible());
    }

    // A date left half typed in the date cell, the user gone to another
    // window, stops the window's own Save: nothing is written, the window stays with the picker focused, and the
    // date finished there is what the save then writes.
    void saveStopsAtADateHalfTypedInTheDateCell_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("7/12") << int(ExtractKind::Form712);
        QTest::newRow("PRC") << int(ExtractKind::PRC);
    }

    void saveStopsAtADateHalfTypedInTheDateCell()
    {
        QFETCH(int, kind);
        ExtractForm& f = opened(ExtractKind(kind), {{"A", 2}});
        // A reference to the section string of this kind, set to "earlier" as a marker, so that
        // any write made by the Save shows.
        QString& section = kind == int(ExtractKind::Form712) ? str712ExtractXML : strPRCExtractXML;
        section = QStringLiteral("earlier");
        f.cmbExtract->setListIndex(1);
        QVERIFY(f.DTPicker1->isVisible());
        ctl::SetFocus(f.DTPicker1);
        QTRY_VERIFY(f.DTPicker1->hasFocus());
        QTest::keyClick(f.DTPicker1, Qt::Key_Home);
        // The keys go to whatever holds the focus inside the picker after Home, so the date is
        // typed by sections as the keyboard does.
        QTest::keyClicks(QApplication::focusWidget(), "5/13/2021");
        // The user goes to another window, then back to this Save.
        Form* other = Form::byName(QStringLiteral("frmDocCheckList"));
        other->show();
        other->bringToFront();
        other->surface()->window()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), other->surface()->window());
        // The focus goes to the other window's first tab stop, and the test waits until it is
        // really there.
        ctl::SetFocus(other->tabOrder().value(0));
        QTRY_VERIFY(other->surface()->isAncestorOf(QApplication::focusWidget()));
        ScriptedMessages boxes;
        // The mouse click reaches the Save button of the extract window while the other window is
        // active.
        QTest::mouseClick(f.cmdSave->widget(), Qt::LeftButton);
        settle();
        // Exactly one message, about the date, and the section still holds the marker.
        QCOMPARE(boxes.prompts().size(), 1);
        QVERIFY2(boxes.prompts().value(0).endsWith(
                     " is not a date. Type the day, the month and the year with four digits, for example 05/03/2021."),
                 qPrintable(boxes.prompts().value(0)));
        QCOMPARE(section, QStringLiteral("earlier"));
        QVERIFY(f.isVisible());
        // After the refusal the focus returns to the picker, so the user can finish the date
        // there.
        QTRY_VERIFY(f.DTPicker1->hasFocus());

        QTest::keyClicks(QApplication::focusWidget(), "03");   // the month selected, typed again
        QTest::mouseClick(f.cmdSave->widget(), Qt::LeftButton);
        settle();
        // The second Save shows no further box, hides the window, and writes the finished date
        // into the section.
        QCOMPARE(boxes.prompts().size(), 1);
        QVERIFY(!f.isVisible());
        QVERIFY2(section.contains(QLatin1String("05/03/2021")), qPrintable(section));
    }

    // --- the owner editors ----------------------------------------------------------------

    void ownerEditorsSelectTheCellsItem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("selected");
        // The status match keeps to case but not to surrounding blanks: " PAH Given " finds "PAH
        // Given", while "signed" falls to the placeholder.
        QTest::newRow("status") << int(ExtractKind::Form712) << int(colStatus) << "Signed" << "Signed";
        QTest::newRow("status with blanks") << int(ExtractKind::Form712) << int(colStatus) << " PAH Given " << "PAH Given";
        QTest::newRow("status in other case") << int(ExtractKind::Form712) << int(colStatus) << "signed"
                                              << "---- Select ----";
        QTest::newRow("empty status") << int(ExtractKind::Form712) << int(colStatus) << "" << "---- Select ----";
        // An encumbrance is matched without regard to case. The item chosen is shown as the list
        // holds it, including "For Govt. matter " with its trailing blank.
        QTest::newRow("encumbrance as read back") << int(ExtractKind::Form712) << int(colEncumbrance) << "BANK LOAN"
                                                  << "Bank Loan";
        QTest::newRow("encumbrance with trailing blank") << int(ExtractKind::Form712) << int(colEncumbrance)
                                                         << "FOR GOVT. MATTER" << "For Govt. matter ";
        QTest::newRow("unknown encumbrance") << int(ExtractKind::Form712) << int(colEncumbrance) << "Mortgage"
                                             << "  ----------- Select----------  ";
        // In the PRC window the owner type is also matched without regard to case.
        QTest::newRow("owner type, PRC ignores case") << int(ExtractKind::PRC) << int(colOwnerType) << "h - holder"
                                                      << "H - Holder";
        QTest::newRow("owner type placeholder") << int(ExtractKind::PRC) << int(colOwnerType)
                                                << "------ Select------" << "------ Select------  ";
    }

    void ownerEditorsSelectTheCellsItem()
    {
        QFETCH(int, kind);
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(QString, selected);
        const auto k = ExtractKind(kind);
        // The owner table of the kind under test.
        RecordTable& owners = *(k == ExtractKind::Form712 ? rs712Owner : rsPRCOwner);
        // A first owner whose cells match, so the editors hold a choice
        // before the owner under test is opened.
        addOwnerRow(owners, 1, 1, "Before", "PAH Given", "Watan", "E - Easement");
        // The tested owner gets the cell text only in the column under test; its other columns
        // hold values that match.
        addOwnerRow(owners, 1, 2, "Tested", column == colStatus ? cell : "Signed",
                    column == colEncumbrance ? cell : "Wahiwat", column == colOwnerType ? cell : "L - Lease");
        // One extract, so both owners belong to the extract shown.
        ExtractForm& f = opened(k, {{"A", 1}});
        ComboBox* editor = column == colStatus ? f.cmbOwnSingingStatus
                                               : (column == colEncumbrance ? f.cmbEncumber : f.cmbOwnType);
        // The editor is opened for row 0 first and then for row 1. The second opening must replace
        // the first owner's choice, not keep it.
        ctl::SetFocus(f.dgdOwner);
        f.dgdOwner->setCurrentCell(0, colName);
        f.dgdOwner_ButtonClick(column);
        f.dgdOwner->setCurrentCell(1, colName);
        f.dgdOwner_ButtonClick(column);
        QVERIFY(editor->isVisible());
        // The editor shows the item matched from the tested row's text, or the placeholder when
        // nothing matches.
        QCOMPARE(editor->text(), selected);
        const QRect r = f.dgdOwner->cellRect(column);
        // The editor lies exactly over the cell, in surface coordinates.
        QCOMPARE(editor->geometry().topLeft(), f.dgdOwner->view()->viewport()->mapTo(f.surface(), r.topLeft()));

        // Leaving it without a choice writes nothing.
        ctl::SetFocus(f.dgdOwner);
        settle();
        // The table column at the grid column's index must still hold the raw text of row 1, so
        // only a real choice writes to the row.
        QCOMPARE(columnValues(owners, owners.columnName(column)).at(1), cell);
    }

    void aChoiceGoesIntoTheRowItWasOpenedFor()
    {
        // Two owners with different values, so that the editors' text shows which row they are
        // following.
        addOwnerRow(*rs712Owner, 1, 1, "One", "---- Select ----", "  ----------- Select----------  ");
        addOwnerRow(*rs712Owner, 1, 2, "Two", "PAH Given", "Watan");
        ExtractForm& f = opened(ExtractKind::Form712, {{"A", 1}});
        ctl::SetFocus(f.dgdOwner);
        f.dgdOwner->setCurrentCell(0, colStatus);
        // The button click must move the focus to the status editor.
        clickButton(f.dgdOwner, colStatus);
        QCOMPARE(QApplication::focusWidget(), f.cmbOwnSingingStatus);
        pickNext(f.cmbOwnSingingStatus);   // "Signed"
        // Moving to the second owner: the choice stays with the first, and
        // the editors follow the new row with its own values.
        ctl::SetFocus(f.dgdOwner);
        f.dgdOwner->setCurrentCell(1, colName);
        settle();
        // The pick was written to row 1 only; row 2 keeps "PAH Given".
        QCOMPARE(columnValues(*rs712Owner, "SingingStatus"), (QStringList{"Signed", "PAH Given"}));
        QCOMPARE(f.cmbOwnSingingStatus->text(), QString("PAH Given"));
        QCOMPARE(f.cmbEncumber->text(), QString("Watan"));
        // On the new row the editors show that row's values and stay visible.
        QVERIFY(f.cmbOwnSingingStatus->isVisible() && f.cmbEncumber->isVisible());
        // The focus stays in the grid, where the user types the name.
        QVERIFY(f.dgdOwner->isAncestorOf(QApplication::focusWidget()));
        pickNext(f.cmbEncumber);   // "Easement"
        // Leaving the encumbrance editor commits its pick to the second owner only, and the names
        // of both rows stay as they were.
        ctl::SetFocus(f.txtRemark);
        settle();
        QCOMPARE(columnValues(*rs712Owner, "Encumbrances"), (QStringList{"  ----------- Select----------  ", "Easement"}));
        QCOMPARE(columnValues(*rs712Owner, "Name"), (QStringList{"One", "Two"}));
    }

    void aNameBeingTypedStaysWhenAnEditorOpens()
    {
        // One owner with an empty name, to be typed while the cell is being edited.
        addOwnerRow(*rs712Owner, 1, 1, "", "---- Select ----", "  ----------- Select----------  ");
        ExtractForm& f = opened(ExtractKind::Form712, {{"A", 1}});
        ctl::SetFocus(f.dgdOwner);
        f.dgdOwner->setCurrentCell(0, colName);
        type("Ramesh");
        // Clicking another cell's button while the name is still being edited must commit the
        // name, not lose it.
        clickButton(f.dgdOwner, colEncumbrance);
        QCOMPARE(columnValues(*rs712Owner, "Name"), QStringList{"Ramesh"});
    }

    void anExtractWithoutOwnersOpensNothing()
    {
        // With a single extract and no owners, calling the handlers directly must not show any
        // editor.
        ExtractForm& f = opened(ExtractKind::Form712, {{"A", 1}});
        f.dgdOwner_Click();
        f.dgdOwner_ButtonClick(colStatus);
        QVERIFY(!f.cmbOwnSingingStatus->isVisible() && !f.cmbEncumber->isVisible());
    }

    // Choosing an extract without owners after one with owners leaves no
    // editor standing over the empty owner grid.
    void theEditorsGoWithTheOwnersOfTheExtractLeft_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("7/12") << int(ExtractKind::Form712);
        QTest::newRow("PRC") << int(ExtractKind::PRC);
    }
    void theEditorsGoWithTheOwnersOfTheExtractLeft()
    {
        QFETCH(int, kind);
        const auto k = ExtractKind(kind);
        // The owner table of the kind; extract 1 gets one owner, and extract 2 gets none.
        RecordTable& owners = k == ExtractKind::Form712 ? *rs712Owner : *rsPRCOwner;
        addOwnerRow(owners, 1, 1, "Ram", "Signed", "BANK LOAN", "H - Holder");
        ExtractForm& f = opened(k, {{"A", 2}});
        ctl::SetFocus(f.dgdOwner);
        f.dgdOwner->setCurrentCell(0, colStatus);
        // The status editor is opened for the owner of extract 1.
        f.dgdOwner_ButtonClick(colStatus);
        settle();
        QVERIFY(f.cmbOwnSingingStatus->isVisible());
        // Switching to extract 2, which has no owners, leaves no current owner row and hides all
        // three editors.
        f.cmbExtract->setListIndex(1);
        settle();
        QVERIFY(!f.dgdOwner->hasCurrentRow());
        for (ComboBox* editor : {f.cmbOwnSingingStatus, f.cmbEncumber, f.cmbOwnType})
            QVERIFY(!editor->isVisible());
        // Back on the first extract its owner's cells open their editors again.
        f.cmbExtract->setListIndex(0);
        ctl::SetFocus(f.dgdOwner);
        f.dgdOwner->setCurrentCell(0, colStatus);
        f.dgdOwner_ButtonClick(colStatus);
        QVERIFY(f.cmbOwnSingingStatus->isVisible());
        QCOMPARE(f.cmbOwnSingingStatus->text(), QStringLiteral("Signed"));
    }

    // --- the holder grid ------------------------------------------------------------------

    void signButtonTogglesTheHolder()
    {
        // A PRC window with one extract, given one holder through its count.
        ExtractForm& f = opened(ExtractKind::PRC, {{"A", 1}});
        typeCell(f.dgdInfoOfExtract, 0, colHolders, "1");
        QCOMPARE(f.dgdPAH->column(3).caption(), QString("PAH Sign"));
        QCOMPARE(f.dgdPAH->column(1).caption(), QString("SrNo"));
        // The sign column is locked, so only its button changes it.
        QVERIFY(f.dgdPAH->column(3).locked());
        ctl::SetFocus(f.dgdPAH);
        f.dgdPAH->setCurrentCell(0, 3);
        // Each button click flips the sign. The table stores it as a bool, which columnValues
        // reports as "True".
        clickButton(f.dgdPAH, 3);
        QCOMPARE(gridColumn(*f.dgdPAH, 3), QStringList{"Yes"});
        QCOMPARE(columnValues(*rsPRCPAH, "PAHSing"), QStringList{"True"});
        // The typed "x" leaves the sign as it was; the next click turns it back to "No".
        type("x");   // the sign cannot be typed
        clickButton(f.dgdPAH, 3);
        QCOMPARE(gridColumn(*f.dgdPAH, 3), QStringList{"No"});
    }

    // --- keys -----------------------------------------------------------------------------

    void specialCharactersCannotEnterAnyControl()
    {
        // Typed into the survey number cell, the special characters are dropped while "/" is kept:
        // "4#5$/%B&*@" becomes "45/B".
        ExtractForm& f = opened(ExtractKind::Form712, {{"A", 1}});
        typeCell(f.dgdInfoOfExtract, 0, 1, "4#5$/%B&*@");
        QCOMPARE(gridColumn(*f.dgdInfoOfExtract, 1), QStringList{"45/B"});
        ctl::SetFocus(f.txtRemark);
        // The remark filters both typing and pasting: "ok^~#" keeps "ok" and "a#b@c" adds "abc".
        type("ok^~#");
        PasteText(f.txtRemark, "a#b@c");
        QCOMPARE(f.txtRemark->text(), QString("okabc"));
    }

    void enterMovesOnAsTheWindowSays_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("steps");   // Tab stops moved by one Enter in the list
        // Enter in the extract list moves two Tab stops on in the 7/12 window and leaves the focus
        // in place in the PRC window.
        QTest::newRow("7/12: two") << int(ExtractKind::Form712) << 2;
        QTest::newRow("PRC: none") << int(ExtractKind::PRC) << 0;
    }

    void enterMovesOnAsTheWindowSays()
    {
        QFETCH(int, kind);
        QFETCH(int, steps);
        ExtractForm& f = opened(ExtractKind(kind), {{"A", 1}});
        ctl::SetFocus(f.cmbExtract);
        QTest::keyClick(f.cmbExtract, Qt::Key_Return);
        settle();
        QWidget* expected = f.cmbExtract;
        // The expected widget is found by walking the focus chain the given number of steps.
        for (int i = 0; i < steps; ++i)
            expected = expected->nextInFocusChain();
        QWidget* focus = QApplication::focusWidget();
        // The focus may sit inside a composite widget, so a child of the expected widget also
        // counts.
        QVERIFY(focus == expected || (expected && expected->isAncestorOf(focus)));
    }

    // --- Save and Close ----------------------------------------------------------------------

    void saveHidesTheWindowAndShowsTheExtractAgain()
    {
        // Owners for extracts 1 and 2, one each, to show which extract the window shows after
        // Save.
        addOwnerRow(*rsPRCOwner, 1, 1, "First", "Signed", "Watan");
        addOwnerRow(*rsPRCOwner, 2, 1, "Second", "Signed", "Watan");
        ExtractForm& f = opened(ExtractKind::PRC, {{"A", 2}});
        blnIs712Extract = true;
        // The table is left filtered on extract 2 before Save.
        rsPRCOwner->setFilter("ExtNo = 2");   // as a writer leaves the table
        f.cmdSave_Click();
        // Save hides the window but keeps it loaded, and it clears the shared flag.
        QVERIFY(f.isLoaded() && !f.isVisible());
        QVERIFY(!blnIs712Extract);
        // After Save the two area-division handles compare equal.
        QCOMPARE(rsAreaDivision712, rsAreaDivision);
        // The owner grid shows extract 1 again, the extract chosen in the list, despite the filter
        // left on extract 2.
        QCOMPARE(gridColumn(*f.dgdOwner, colName), QStringList{"First"});   // extract 1, as chosen
    }

    void the712SaveWithoutExtractsKeepsTheWindow()
    {
        // The relation has no 7/12 extracts.
        ExtractForm& f = opened(ExtractKind::Form712, {{"A", 0}});
        // The section holds a marker, so that an emptied section shows the save ran.
        str712ExtractXML = "<a712Extract>earlier</a712Extract>";
        f.cmdSave_Click();
        // With no extracts the Save leaves the window visible but empties the section. Close then
        // hides the window and keeps it loaded.
        QVERIFY(f.isVisible());
        QVERIFY(str712ExtractXML.isEmpty());   // nothing earlier stays in the section
        f.cmdClose_Click();
        QVERIFY(f.isLoaded() && !f.isVisible());
    }

    void theRemarkSurvivesAnUnload()
    {
        // The remark loaded into the window comes from this string.
        str712Remark = "from the file";
        ExtractForm& f = opened(ExtractKind::Form712, {{"A", 1}});
        QCOMPARE(f.txtRemark->text(), QString("from the file"));
        f.txtRemark->setText("typed by the user");
        // The window is unloaded with text typed that was never saved.
        f.unload();   // as the relation save does
        // The window obtained again through get() shows the text typed before the unload.
        QCOMPARE(frmMain712::get().txtRemark->text(), QString("typed by the user"));
    }

    // --- opened from the document checklists ----------------------------------------------------

    void checklistIconsOpenTheWindowsOfASavedRelation_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("refusal");
        // Each row gives the checklist icon index, the window's registered name, its caption and
        // the refusal message.
        QTest::newRow("7/12") << 0 << "frmMain712" << "Scrutiny Of 7/12  Extract"
                              << "Please Enter Relationship Details  for 7/12 Extract !";
        QTest::newRow("PRC") << 1 << "frmPRCEXT" << "Scrutiny Of PRC Extract"
                             << "Please Enter Relationship Details for Property Register Card !";
    }

    void checklistIconsOpenTheWindowsOfASavedRelation()
    {
        QFETCH(int, index);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, refusal);
        // Icon 0 is the 7/12 icon; icon 1 is the PRC icon.
        const bool is712 = index == 0;
        ScriptedMessages boxes;
        // A relation without extracts of the kind: the icon refuses.
        setRelation(*rsPlotRel712, {{"A", is712 ? 0.0 : 2.0}});
        setRelation(*rsPlotRelPRC, {{"B", is712 ? 2.0 : 0.0}});
        forms::Call("frmPlotExtractRelation", "Save712ExtractRaltionShip");
        // The icon must refuse with the kind's message and leave the window hidden.
        frmDocCheckList::get().Image1_Click(index);
        QCOMPARE(boxes.prompts(), QStringList{refusal});
        QVERIFY(!forms::Find(window)->isVisible());

        // Two extracts of the kind entered in the relation editor but not
        // saved: the tables hold none yet, so the icon still refuses.
        setRelation(*mdlLandRecords::Relation(is712 ? ExtractKind::Form712 : ExtractKind::PRC), {{"A", 2}});
        // The plot count is emptied first, so that setting it to "1" is a change to which the
        // relation window responds. It then shows 2 extracts.
        forms::SetText("frmPlotExtractRelation", is712 ? "txtNoOfPlot712" : "txtNoOfPlot", "");
        forms::SetText("frmPlotExtractRelation", is712 ? "txtNoOfPlot712" : "txtNoOfPlot", "1");
        QCOMPARE(forms::Text("frmPlotExtractRelation", is712 ? "txtNoOfExtract712" : "txtNoOfPrc"), QString("2"));
        // With the extracts not yet saved, the second click also refuses, adding a second prompt.
        frmDocCheckList::get().Image1_Click(index);
        QCOMPARE(boxes.prompts(), (QStringList{refusal, refusal}));
        QVERIFY(!forms::Find(window)->isVisible());

        // The relation saved with them: the window opens on the first.
        forms::Call("frmPlotExtractRelation", "Save712ExtractRaltionShip");
        // The flag is set against the kind, to show that opening the window sets it to match.
        blnIs712Extract = !is712;
        frmDocCheckList::get().Image1_Click(index);
        // No new box; the window is visible with its caption and lists 2 extracts with the first
        // selected.
        QCOMPARE(boxes.shown().size(), 2);
        Form* w = forms::Find(window);
        QVERIFY(w->isVisible());
        QCOMPARE(w->caption(), caption);
        QCOMPARE(blnIs712Extract, is712);
        // A reference dynamic_cast throws if the registered window is not an ExtractForm.
        auto& f = dynamic_cast<ExtractForm&>(*w);
        QCOMPARE(f.cmbExtract->listCount(), 2);
        QCOMPARE(f.CurExtNo, 1);
    }

    void checklistIconsPlaceTheWindowBeforeItAppears_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("window");
        QTest::newRow("7/12") << 0 << "frmMain712";
        QTest::newRow("PRC") << 1 << "frmPRCEXT";
    }
    void checklistIconsPlaceTheWindowBeforeItAppears()
    {
        // A window moved once it is on the screen, before the desktop has
        // framed it, lands with its title bar over the main menu bar: the
        // window stands at Top 600, Left 50 from the moment it appears, at
        // its first opening and when opened again after being closed.
        QFETCH(int, index);
        QFETCH(QString, window);
        const bool is712 = index == 0;
        // One extract of the kind is entered and the relation saved, so that the icon opens the
        // window.
        setRelation(*mdlLandRecords::Relation(is712 ? ExtractKind::Form712 : ExtractKind::PRC), {{"A", 1}});
        forms::SetText("frmPlotExtractRelation", is712 ? "txtNoOfPlot712" : "txtNoOfPlot", "");
        forms::SetText("frmPlotExtractRelation", is712 ? "txtNoOfPlot712" : "txtNoOfPlot", "1");
        forms::Call("frmPlotExtractRelation", "Save712ExtractRaltionShip");
        Form* w = forms::Find(window);
        // The window is unloaded, so that the first click loads it fresh.
        w->unload();
        QList<QPoint> appearedAt;
        // Each Show of the window's frame while it is loaded records where the frame stood at that
        // moment.
        EventSpy spy([&](QObject* o, QEvent* e) {
            if (e->type() == QEvent::Show && w->isLoaded() && o == w->frameWidget())
                appearedAt << w->frameWidget()->frameGeometry().topLeft();
        });
        // Left 50 and Top 600 in twips, converted to pixels as an x, y point.
        const QPoint place(twips::ToPixels(50), twips::ToPixels(600));
        frmDocCheckList::get().Image1_Click(index);
        // The user moves the frame and closes it; the second click must place it again before it
        // shows.
        w->frameWidget()->move(200, 300);   // the user moves it and closes it
        w->frameWidget()->close();
        QVERIFY(!w->isVisible());
        frmDocCheckList::get().Image1_Click(index);
        // Both appearances, the first load and the reopening, happened at the place, and the frame
        // is still there.
        QCOMPARE(appearedAt, (QList<QPoint>{place, place}));
        QCOMPARE(w->frameWidget()->frameGeometry().topLeft(), place);
    }

    // --- life cycle through the main window ----------------------------------------------------

    void newLoadsThe712WindowHiddenAndStartsClean()
    {
        // The main window is started so that its menu drives New.
        mdiInterface& main = mdiInterface::instance();
        main.start();
        // A PRC window with a count typed, so New finds an unsaved change and asks.
        ExtractForm& f = opened(ExtractKind::PRC, {{"A", 2}});
        typeCell(f.dgdInfoOfExtract, 0, colOwners, "2");
        f.txtRemark->setText("old remark");
        strPRCRemark = "old remark";
        ScriptedMessages question;   // the count typed is a change not saved
        // The question is answered Yes and the menu item is triggered; the test then checks that
        // exactly one question was shown.
        question.answer(msg::vbYes);
        TRIGGER_MENU(&main, "mnuNew");
        QCOMPARE(question.shown().size(), 1);
        // After New the PRC window is unloaded, and the 7/12 window is loaded but hidden.
        QVERIFY(!frmPRCEXT::instance().isLoaded());
        QVERIFY(frmMain712::instance().isLoaded());
        QVERIFY(!frmMain712::instance().isVisible());
        // The PRC tables, the count and the remark are all empty.
        QCOMPARE(rsPRCExtract->recordCount(), 0);
        QCOMPARE(rsPRCOwner->recordCount(), 0);
        QCOMPARE(intNoOfPRC, 0);
        QVERIFY(strPRCRemark.isEmpty());
        // The PRC window obtained again shows an empty remark and an empty extract list.
        QCOMPARE(frmPRCEXT::get().txtRemark->text(), QString());
        QCOMPARE(frmPRCEXT::instance().cmbExtract->listCount(), 0);
        // Both windows are registered by name for the checklists.
        QCOMPARE(forms::Find("frmMain712"), static_cast<Form*>(&frmMain712::instance()));
        QCOMPARE(forms::Find("frmPRCEXT"), static_cast<Form*>(&frmPRCEXT::instance()));
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every private slot. The
// moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestExtractWindows)
#include "tst_extractwindows.moc"
