// The land-record section writers and their codings, the area division, and
// the renumbering of the twelve extract-keyed tables on a relation save;
// last the whole path from the relation through the windows to the section
// strings.

#include "LandRecordTestSupport.h"
#include "ScriptedServices.h"
#include "TestSupport.h"
#include "application/frmDocCheckList.h"
#include "landrecords/ExtractForm.h"
#include "landrecords/ExtractRenumbering.h"
#include "landrecords/LandRecordWriters.h"
#include "landrecords/frmPlotExtractRelation.h"
#include "platform/AppInfo.h"
#include "platform/FormRegistry.h"
#include "shell/docNTS.h"

using namespace landtest;
using namespace testsupport;
using namespace mdlProject;
using mdlLandRecords::ExtractKind;

namespace {

// Adds one extract row and saves it with update(). The owner count goes to the column named
// "NoOfOwners " with its trailing space, the same name the renumbering test reads back. Owner
// count, area and holder count are QVariants so that a test can store a null and see how the
// writers print it.
void addExtract(RecordTable& t, int extNo, const QString& survey, const QString& hissa, const QDateTime& date,
                const QVariant& ferfar, const QVariant& owners, const QVariant& area, const QVariant& holders)
{
    t.addNew();
    t.setField("ExtNo", extNo);
    t.setField("SurveyNo", survey);
    t.setField("HissaNo", hissa);
    t.setField("DateOf712", date);
    t.setField("FerFarNo", ferfar);
    t.setField("NoOfOwners ", owners);
    t.setField("CumulativeArea", area);
    t.setField("NoOfPAHs", holders);
    t.update();
}

// Adds one owner row. The type is empty unless given. Only the property-card section prints it, as
// a fourth field after the encumbrance code (workedExamples shows "Owner D##8#H - Holder").
void addOwner(RecordTable& t, int extNo, int ownNo, const QString& name, const QString& status,
              const QString& encumbrance, const QString& type = QString())
{
    t.addNew();
    t.setField("ExtNo", extNo);
    t.setField("OwnNo", ownNo);
    t.setField("Name", name);
    t.setField("SingingStatus", status);
    t.setField("Encumbrances", encumbrance);
    t.setField("OwnerType", type);
    t.update();
}

// Adds one holder row. The sign is a QVariant, so a test can store a null sign; valuesAndRecords
// shows a null sign printed as 0.
void addHolder(RecordTable& t, int extNo, int no, const QString& name, const QVariant& sign)
{
    t.addNew();
    t.setField("ExtNo", extNo);
    t.setField("PAHNo", no);
    t.setField("Name", name);
    t.setField("PAHSing", sign);
    t.update();
}

// The time is midnight, and the sections then print the date alone as dd/MM/yyyy. valuesAndRecords
// adds seconds to one date to show that a time of day is printed after it.
QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

// --- the renumbering fixture -----------------------------------------------------

// The first text column of a table: each row's tag.
int tagColumn(RecordTable& t)
{
    // Returns the first Text column, or -1 when there is none. In the 7/12 extract table this is
    // the column the section prints first, so a tag such as "S1" shows up as the survey field of a
    // record.
    for (int c = 0; c < t.columnCount(); ++c)
        if (t.columnType(c) == RecordTable::Text)
            return c;
    return -1;
}

// Tags each table's rows: one row per extract (two in the tables that hold
// several per extract) carrying the extract's tag in its first text column.
void tagRows(RecordTable& t, int extNo, const QString& tag, int rows)
{
    for (int i = 0; i < rows; ++i) {
        t.addNew();
        t.setField("ExtNo", extNo);
        // Only tables that have a DateOf712 column get a date, and the day of the month is the
        // extract number, so extract 3 is dated 3 January 2009.
        if (t.columnIndex("DateOf712") >= 0)
            t.setField("DateOf712", day(2009, 1, extNo));
        t.setField(tagColumn(t), tag);
        t.update();
    }
}

// The tags by position 1, 2, ...: the tag of the rows with that ExtNo ("" for
// a position without rows or with untagged rows).
QStringList tagsByPosition(RecordTable& t, int positions = 0)
{
    // Clearing the filter leaves the table unfiltered after the call, so every row is counted,
    // whatever view a window had set on it.
    t.setFilter(QString());
    QMap<int, QStringList> tags;
    // The highest ExtNo seen. Together with `positions` it fixes how many positions are listed, so
    // opened positions at the end still show up as "".
    int last = 0;
    for (t.moveFirst(); !t.isEOF(); t.moveNext()) {
        const int e = t.field("ExtNo").toInt();
        last = qMax(last, e);
        const QString tag = t.field(tagColumn(t)).toString();
        // Each distinct tag is kept once per number, in the order it is met. Two rows of one
        // extract count once, and a position whose rows were mixed up shows as "E1|E2". Rows whose
        // ExtNo reads as 0 go under key 0, which is never listed.
        if (!tags[e].contains(tag))
            tags[e] << tag;
    }
    QStringList out;
    // Example: rows numbered 1 ("E1") and 3 ("E3") with positions 4 give {"E1", "", "E3", ""}.
    for (int e = 1; e <= qMax(last, positions); ++e)
        out << tags.value(e).join(QLatin1Char('|'));
    return out;
}

// Fills the twelve tables: 7/12 extracts tagged with the given tags at
// positions 1, 2, ..., property cards P1 and P2 after them in the shared
// tables. Owners and the multi-row ULC tables hold two rows per extract.
void fillTables(const QStringList& tags712, const QStringList& tagsPRC)
{
    // Both lists come in the same order. The first three entries belong to each kind alone; from
    // index 3 on they are tables both kinds share, as
    // propertyCardSaveOpensPositionsAfterThe712Extracts reads them through the PRC list's mid(3).
    const auto tables712 = mdlLandRecords::ExtNoTables(ExtractKind::Form712);
    const auto tablesPRC = mdlLandRecords::ExtNoTables(ExtractKind::PRC);
    for (int t = 0; t < tables712.size(); ++t) {
        // The tables at indexes 1, 5 and 7 get two rows per extract and the others get one, so
        // renumbering has to move every row of a number together.
        const int rows = (t == 1 || t == 5 || t == 7) ? 2 : 1;
        for (int i = 0; i < tags712.size(); ++i)
            tagRows(**tables712[t], i + 1, tags712[i], rows);
        for (int i = 0; i < tagsPRC.size(); ++i) {
            // In the first three tables the property cards go to the PRC tables numbered from 1.
            // In the shared tables they follow the 7/12 extracts, so with five 7/12 tags P1 gets 6
            // and P2 gets 7.
            if (t < 3)
                tagRows(**tablesPRC[t], i + 1, tagsPRC[i], rows);
            else
                tagRows(**tables712[t], int(tags712.size()) + i + 1, tagsPRC[i], rows);
        }
    }
}

// Sets both relations, writes each plot count into its box, and then takes the snapshots last. The
// relation as given is then the saved state that later edits and saves are compared against.
frmPlotExtractRelation& editorWith(const QList<Plot>& plots712, const QList<Plot>& plotsPRC)
{
    setRelation(*rsPlotRel712, plots712);
    setRelation(*rsPlotRelPRC, plotsPRC);
    frmPlotExtractRelation& f = frmPlotExtractRelation::get();
    // The 7/12 box gets the number of 7/12 plots and txtNoOfPlot gets the number of property-card
    // plots.
    f.txtNoOfPlot712->setText(QString::number(plots712.size()));
    f.txtNoOfPlot->setText(QString::number(plotsPRC.size()));
    frmPlotExtractRelation::TakeSnapshots();   // as the menu entry opens it
    return f;
}

// Sets the "No of PRC" count of the plot with the given SrNo. Both relations use that column, the
// 7/12 one included. A missing plot fails the test.
void setCount(RecordTable& relation, int srNo, double count)
{
    relation.setFilter(QString());
    for (relation.moveFirst(); !relation.isEOF(); relation.moveNext())
        if (relation.field("SrNo").toInt() == srNo) {
            relation.setField("No of PRC", count);
            relation.update();
            return;
        }
    QFAIL("no such plot");
}

// Deletes a 7/12 plot as the user does: its row's selector, Delete, Yes.
void deletePlotInGrid(frmPlotExtractRelation& f, int row)
{
    // Scripts a Yes for the confirmation box. The check at the end expects exactly one box, so a
    // delete that asked twice, or not at all, fails.
    ScriptedMessages boxes;
    boxes.answer(msg::vbYes);
    activate(f);
    // Tab 0 holds the 7/12 grid. Shift+Space selects the current row, which the Delete key needs
    // before it removes the plot.
    f.SSTab1->setTab(0);
    DataGrid* g = f.dgd712ExtractRelation;
    ctl::SetFocus(g);
    // `row` is the grid row counted from 0, so renumbering_data's deleted row 1 is plot 2.
    g->setCurrentCell(row, 2);
    press(Qt::Key_Space, Qt::ShiftModifier);
    press(Qt::Key_Delete);
    settle();
    QCOMPARE(boxes.shown().size(), 1);
}

} // namespace

// Tests the 7/12 and property-card section writers and their codings, the area division table, and
// the renumbering of the extract-keyed tables when a plot relation is saved. The last test drives
// the whole path from the relation editor through an extract window to the saved section string.
class TestLandRecordWriters : public QObject {
    Q_OBJECT

private slots:
    // All tests run against the "villages/good" fixture folder.
    void initTestCase() { appinfo::SetProgramFolder(fixturePath(QStringLiteral("villages/good"))); }
    // Each test starts from an empty proposal, which is why the tests never clear tables or
    // sections themselves.
    void init() { cleanProposal(); }
    // Unloads every window loaded during the run.
    void cleanupTestCase() { Form::unloadAll(); }

    // --- the sections ----------------------------------------------------------------

    void workedExamples()
    {
        // One 7/12 extract with two owners and a signed holder.
        addExtract(*rs712Extract, 1, "45", "2/B", day(2009, 3, 12), "F-101", 2, 1250.5, 1);
        // The blanks around " Owner B " are trimmed. The padded select placeholder is taken as no
        // encumbrance (code 0), and "PAH Given" is coded as "PAH".
        addOwner(*rs712Owner, 1, 1, "Owner A", "Signed", "Bank Loan");
        addOwner(*rs712Owner, 1, 2, " Owner B ", "PAH Given", "  ----------- Select----------  ");
        addHolder(*rs712PAH, 1, 1, "Holder C", true);
        // Static fields: survey#hissa#date#FerFar#owners#area#holders. An owner is name#status
        // code#encumbrance code, and a holder is name#1 or 0. The remark is trimmed and its "<"
        // escaped to "&lt;".
        QCOMPARE(mdlLandRecords::ExtractSectionText(ExtractKind::Form712, *rs712Extract, *rs712Owner, *rs712PAH, "1",
                                                    "area < 2 ha "),
                 QString("<a712Extract><NoOfExtract>1</NoOfExtract><Extract1><Static>45#2/B#12/03/2009#F-101#2#1250.5#1"
                         "</Static><NoOfOwner>2</NoOfOwner><OWNER1>Owner A#Sign#1</OWNER1><OWNER2>Owner B#PAH#0</OWNER2>"
                         "<NoOfPAH>1</NoOfPAH><PAH1>Holder C#1</PAH1></Extract1><Remark712>area &lt; 2 ha</Remark712>"
                         "</a712Extract>"));

        // One property card with one owner and no holder.
        addExtract(*rsPRCExtract, 1, "310", "14", day(2009, 2, 2), "kept out", 1, 88.25, 0);
        // The property-card record has no FerFar field, so "kept out" never appears. Owners carry
        // a fourth field, the type. "---- Select ----" gives an empty status and "Watan" gives
        // code 8. The count written is 1 although no count string is passed.
        addOwner(*rsPRCOwner, 1, 1, "Owner D", "---- Select ----", "Watan", "H - Holder");
        QCOMPARE(mdlLandRecords::ExtractSectionText(ExtractKind::PRC, *rsPRCExtract, *rsPRCOwner, *rsPRCPAH, QString(),
                                                    QString()),
                 QString("<PRC><NoOfPRC>1</NoOfPRC><PRC1><Static>310#14#02/02/2009#1#88.25#0</Static><NoOfOwner>1"
                         "</NoOfOwner><OWNER1>Owner D##8#H - Holder</OWNER1><NoOfPAH>0</NoOfPAH></PRC1><RemarkPRC>"
                         "</RemarkPRC></PRC>"));
    }

    void valuesAndRecords()
    {
        // Out of order, with empty values, a time of day, a whole area and
        // text to escape; the property-card remark keeps its blanks.
        addExtract(*rsPRCExtract, 2, " a&b ", QString(), day(2010, 1, 5).addSecs(3600 * 14 + 5), QVariant(), 0, 716, 0);
        addExtract(*rsPRCExtract, 1, "1", "<2>", day(2009, 12, 31), QVariant(), QVariant(), QVariant(), 1);
        // A name that already holds "&amp;" is escaped again, giving "&amp;amp;". The null sign
        // prints as 0.
        addHolder(*rsPRCPAH, 1, 1, "H &amp; co", QVariant());
        // The select placeholders in status and type both print as empty. The lower-case "for
        // govt. matter" still maps to code 5.
        addOwner(*rsPRCOwner, 2, 1, "X", " -- Select -- ", "for govt. matter", "  ------ Select------  ");
        // A 7/12 owner row numbered 2 does not reach the property-card section: only the tables
        // passed in are read.
        addOwner(*rs712Owner, 2, 1, "not this kind", "Signed", "Watan");
        // The property-card remark keeps its blanks, while workedExamples shows the 7/12 remark
        // trimmed.
        const QString text = mdlLandRecords::ExtractSectionText(ExtractKind::PRC, *rsPRCExtract, *rsPRCOwner, *rsPRCPAH,
                                                                QString(), " kept ");
        QCOMPARE(text, QString("<PRC><NoOfPRC>2</NoOfPRC>"
                               "<PRC1><Static>1#&lt;2&gt;#31/12/2009###1</Static><NoOfOwner>0</NoOfOwner><NoOfPAH>1"
                               "</NoOfPAH><PAH1>H &amp;amp; co#0</PAH1></PRC1>"
                               "<PRC2><Static>a&amp;b##05/01/2010 14:00:05#0#716#0</Static><NoOfOwner>1</NoOfOwner>"
                               "<OWNER1>X##5#</OWNER1><NoOfPAH>0</NoOfPAH></PRC2>"
                               "<RemarkPRC> kept </RemarkPRC></PRC>"));
    }

    // Each row names a coding ("code", "name" or "status"), an input and the expected output as
    // text, so one test body covers all three functions.
    void codings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // Names match without regard to case and outer blanks: "  BANK LOAN " is 1 and "for govt
        // ews" is 6. "Mortgage" alone is not "Family Member Mortgage" and gives 0, as do the empty
        // string and the placeholders.
        const struct { const char* name; int code; } encumbrances[] = {
            {"Bank Loan", 1}, {"Kulache Nav", 2}, {"Wahiwat", 3}, {"Family Member Mortgage", 4},
            {"For Govt. matter ", 5}, {"fOR Govt EWS", 6}, {"Lease Pendance", 7}, {"Watan", 8}, {"Easement", 9},
            {"  BANK LOAN ", 1}, {"for govt ews", 6}, {"", 0}, {"----------- Select----------", 0},
            {"  ----------- Select----------  ", 0}, {"Mortgage", 0}};
        for (const auto& e : encumbrances)
            QTest::addRow("code of \"%s\"", e.name) << "code" << e.name << QString::number(e.code);
        // Codes 1 to 9 give upper-case names. 0, 10 and -1 all give the select placeholder.
        const struct { int code; const char* name; } names[] = {
            {1, "BANK LOAN"}, {2, "KULACHE NAV"}, {3, "WAHIWAT"}, {4, "FAMILY MEMBER MORTGAGE"},
            {5, "FOR GOVT. MATTER"}, {6, "FOR GOVT EWS"}, {7, "LEASE PENDANCE"}, {8, "WATAN"}, {9, "EASEMENT"},
            {0, "----------- Select----------"}, {10, "----------- Select----------"},
            {-1, "----------- Select----------"}};
        for (const auto& n : names)
            QTest::addRow("name of %d", n.code) << "name" << QString::number(n.code) << n.name;
        // Outer blanks are ignored, but case is not: lower-case "signed" is coded "PAH", not
        // "Sign". Empty text and both placeholders give "".
        const struct { const char* status; const char* code; } statuses[] = {
            {"Signed", "Sign"}, {" Signed ", "Sign"}, {"PAH Given", "PAH"}, {"signed", "PAH"}, {"", ""},
            {"---- Select ----", ""}, {" -- Select -- ", ""}};
        for (const auto& s : statuses)
            QTest::addRow("status \"%s\"", s.status) << "status" << s.status << s.code;
    }

    void codings()
    {
        QFETCH(QString, kind);
        QFETCH(QString, in);
        QFETCH(QString, out);
        // Encumbrance codes are compared as text, so the data rows hold the number as a string.
        if (kind == "code")
            QCOMPARE(QString::number(mdlLandRecords::GetEncumbranceCode(in)), out);
        else if (kind == "name")
            QCOMPARE(mdlLandRecords::GetEncumbranceName(in.toInt()), out);
        else
            QCOMPARE(mdlLandRecords::SigningStatusCode(in), out);
    }

    void withoutExtractsTheSectionIsEmpty_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("7/12") << int(ExtractKind::Form712);
        QTest::newRow("PRC") << int(ExtractKind::PRC);
    }

    // Both section strings start out holding text from elsewhere. Saving with no extract rows must
    // empty the saved kind's section and not leave that text in place.
    void withoutExtractsTheSectionIsEmpty()
    {
        QFETCH(int, kind);
        str712ExtractXML = "<a712Extract>of another proposal</a712Extract>";
        strPRCExtractXML = "<PRC>of another proposal</PRC>";
        if (ExtractKind(kind) == ExtractKind::Form712) {
            mdlLandRecords::Save712Extract();
            QVERIFY(str712ExtractXML.isEmpty());
        } else {
            mdlLandRecords::SavePRCExtract();
            QVERIFY(strPRCExtractXML.isEmpty());
        }
    }

    void writersLeaveTheWindowsViewsAsTheyWere()
    {
        addExtract(*rs712Extract, 1, "1", "", day(2009, 1, 1), "", 1, 1, 0);
        addExtract(*rs712Extract, 2, "2", "", day(2009, 1, 1), "", 1, 1, 0);
        addOwner(*rs712Owner, 1, 1, "One", "", "");
        addOwner(*rs712Owner, 2, 1, "Two", "", "");
        // Both views are narrowed to extract 1 as a window would narrow them. The section must
        // still list extract 2's owner, and the views must come back unchanged.
        rs712Extract->setFilter("ExtNo = 1");
        rs712Owner->setFilter("ExtNo = 1");
        mdlLandRecords::Save712Extract();
        QVERIFY(str712ExtractXML.contains("<OWNER1>Two##0</OWNER1>"));
        // After the save the writing flag is down again, and blnIs712Extract reads true.
        QVERIFY(!mdlLandRecords::blnSavingExtract);
        QVERIFY(blnIs712Extract);
        QCOMPARE(rs712Extract->filter(), QString("ExtNo = 1"));
        QCOMPARE(columnValues(*rs712Owner, "Name"), QStringList{"One"});
    }

    void aSaveWritesTheSectionAgainOnlyAfterAChange()
    {
        addExtract(*rs712Extract, 1, "1", "", day(2009, 1, 1), "", 1, 1, 1);
        addOwner(*rs712Owner, 1, 1, "One", "", "");
        addHolder(*rs712PAH, 1, 1, "Holder", true);
        mdlLandRecords::Save712Extract();
        QVERIFY(str712ExtractXML.contains("<OWNER1>One##0</OWNER1>"));

        // Nothing changed: the section is the one written before, not a copy.
        const QChar* written = str712ExtractXML.constData();
        // Equal data pointers show that the second save left the stored string as it was; a
        // rebuilt string would carry data of its own.
        mdlLandRecords::Save712Extract();
        QCOMPARE(str712ExtractXML.constData(), written);

        // Every change is written by the next save.
        const struct {
            // The change's name, printed when its check fails.
            const char* change;
            std::function<void()> make;
            // A piece of text the next save's section must contain.
            const char* written;
        } changes[] = {
            {"an owner's name", [] { rs712Owner->setFilter(""); rs712Owner->moveFirst(); rs712Owner->setField("Name", "Uno"); },
             "<OWNER1>Uno##0</OWNER1>"},
            {"a holder added", [] { addHolder(*rs712PAH, 1, 2, "Second", false); }, "<PAH2>Second#0</PAH2>"},
            {"an extract deleted and added", [] {
                 // The only extract is deleted and a new extract 1 with survey "9" is added in its
                 // place. The section must show the new row's fields, not the old record.
                 rs712Extract->setFilter("");
                 rs712Extract->moveFirst();
                 rs712Extract->deleteCurrent();
                 addExtract(*rs712Extract, 1, "9", "", day(2010, 2, 3), "", 1, 1, 2);
             }, "<Static>9##03/02/2010##1#1#2</Static>"},
            {"the remark", [] { forms::SetText("frmMain712", "txtRemark", "noted"); }, "<Remark712>noted</Remark712>"},
            {"the total box", [] { forms::SetText("frmPlotExtractRelation", "txtNoOfExtract712", "1"); },
             "<NoOfExtract>1</NoOfExtract>"},
            {"the section emptied elsewhere", [] { str712ExtractXML.clear(); }, "<NoOfOwner>1</NoOfOwner>"},
            {"the tables rebuilt", [] {
                 docNTS::createRsExtract();
                 addExtract(*rs712Extract, 1, "5", "", day(2009, 1, 1), "", 0, 1, 0);
             }, "<Static>5##01/01/2009##0#1#0</Static>"},
        };
        // The changes run in order, each on the state the one before left, and each is followed by
        // a save that must show it.
        for (const auto& c : changes) {
            c.make();
            mdlLandRecords::Save712Extract();
            QVERIFY2(str712ExtractXML.contains(QLatin1String(c.written)), c.change);
        }
    }

    // --- the area division ------------------------------------------------------------------

    void areaDivision()
    {
        // Extract 2 has no owners and a null area. In extract 3 the empty owners sit first and
        // third.
        addExtract(*rs712Extract, 1, "", "", day(2009, 1, 1), "", 2, 12.5, 0);
        addExtract(*rs712Extract, 2, "", "", day(2009, 1, 1), "", 0, QVariant(), 0);
        addExtract(*rs712Extract, 3, "", "", day(2009, 1, 1), "", 3, 3, 0);
        addOwner(*rs712Owner, 1, 1, " A ", "", "");
        addOwner(*rs712Owner, 1, 2, "B", "", "");
        addOwner(*rs712Owner, 3, 1, "", "", "");
        addOwner(*rs712Owner, 3, 2, "C", "", "");
        addOwner(*rs712Owner, 3, 3, "", "", "");
        addOwner(*rs712Owner, 3, 4, "D", "", "");
        addExtract(*rsPRCExtract, 1, "", "", day(2009, 1, 1), "", 1, 40, 0);
        addExtract(*rsPRCExtract, 2, "", "", day(2009, 1, 1), "", 1, 50, 0);
        addOwner(*rsPRCOwner, 1, 1, "P", "", "");
        addOwner(*rsPRCOwner, 2, 1, "Q", "", "");
        // The 7/12 relation totals 3, matching the three 7/12 extracts, and the property cards
        // follow as numbers 4 and 5.
        setRelation(*rsPlotRel712, {{"", 3}});
        mdlLandRecords::fillRsAreaDivision();
        QVERIFY(blnAreaDivisionFilled);
        // One row per extract, 7/12 extracts first.
        QCOMPARE(columnValues(*rsAreaDivision, "ExtNo"), (QStringList{"1", "2", "3", "4", "5"}));
        // Owner names are trimmed and joined with commas. Extract 3 gives "C,,D": the empty owner
        // between two names is kept, the empty owner before the first name is not.
        QCOMPARE(columnValues(*rsAreaDivision, "Name"), (QStringList{"A,B", "", "C,,D", "P", "Q"}));
        // A null area is written as "0", and areas keep their decimals.
        QCOMPARE(columnValues(*rsAreaDivision, "Area"), (QStringList{"12.5", "0", "3", "40", "50"}));
        QCOMPARE(columnValues(*rsAreaDivision, "DocStatus"), QStringList(5, "0"));

        // A second run keeps the document status the ULC window chose.
        rsAreaDivision->setAbsolutePosition(1);
        // Row 1 (extract 1) gets document status "2" as the ULC window would set it. The owner
        // rename and a new third property card then change the sources.
        rsAreaDivision->setField("DocStatus", "2");
        rs712Owner->setFilter(QString());
        rs712Owner->moveFirst();
        rs712Owner->setField("Name", "Z");
        addExtract(*rsPRCExtract, 3, "", "", day(2009, 1, 1), "", 0, 60, 0);
        mdlLandRecords::fillRsAreaDivision();
        // The second run refreshes the names ("Z,B") and adds a row for the new card. Extract 1
        // keeps its "2", and the new row starts at "0".
        QCOMPARE(columnValues(*rsAreaDivision, "Name"), (QStringList{"Z,B", "", "C,,D", "P", "Q", ""}));
        QCOMPARE(columnValues(*rsAreaDivision, "DocStatus"), (QStringList{"2", "0", "0", "0", "0", "0"}));
    }

    void areaDivisionOfOneKindAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("property cards only") << int(ExtractKind::PRC);
        QTest::newRow("7/12 extracts only") << int(ExtractKind::Form712);
    }

    void areaDivisionOfOneKindAlone()
    {
        QFETCH(int, kind);
        const bool prc = ExtractKind(kind) == ExtractKind::PRC;
        // Only one kind has an extract, so the other kind's empty tables must not block the fill
        // or add rows.
        addExtract(prc ? *rsPRCExtract : *rs712Extract, 1, "", "", day(2009, 1, 1), "", 1, 5, 0);
        addOwner(prc ? *rsPRCOwner : *rs712Owner, 1, 1, "Only", "", "");
        mdlLandRecords::fillRsAreaDivision();
        QVERIFY(blnAreaDivisionFilled);
        QCOMPARE(columnValues(*rsAreaDivision, "Name"), QStringList{"Only"});
        QCOMPARE(columnValues(*rsAreaDivision, "ExtNo"), QStringList{"1"});
    }

    // --- the renumbering ---------------------------------------------------------------------

    void renumbering_data()
    {
        // Plot counts in relation row order, applied after any deletion and any added plots.
        QTest::addColumn<QList<Plot>>("edited");      // the 7/12 relation after the edit (plot numbers 1, 2, ...)
        // Grid rows counted from 0, deleted one after the other.
        QTest::addColumn<QList<int>>("deleted");      // plot rows deleted in the grid first (by row)
        QTest::addColumn<int>("plotCount");           // the plot count box after the edit (0: as it was)
        // Tags by position 1, 2, ... in the three 7/12-only tables. "" marks a position opened for
        // a new extract.
        QTest::addColumn<QStringList>("tags");        // the 7/12 extracts by position afterwards

        // Before each save: plot 1 with E1, E2; plot 2 with E3, E4, E5.
        QTest::newRow("plot 1 raised to 3") << QList<Plot>{{"", 3}, {"", 3}} << QList<int>{} << 0
                                            << QStringList{"E1", "E2", "", "E3", "E4", "E5"};
        // Plot 2 lowered to 1 closes its last two positions, keeping E3 and dropping E4 and E5.
        QTest::newRow("plot 2 lowered to 1") << QList<Plot>{{"", 2}, {"", 1}} << QList<int>{} << 0
                                             << QStringList{"E1", "E2", "E3"};
        QTest::newRow("plot 2 lowered to 0") << QList<Plot>{{"", 2}, {"", 0}} << QList<int>{} << 0
                                             << QStringList{"E1", "E2"};
        // Deleting plot 2 closes its three positions, 3 to 5.
        QTest::newRow("plot 2 deleted") << QList<Plot>{{"", 2}} << QList<int>{1} << 0 << QStringList{"E1", "E2"};
        // Plot 1 is raised to 3, which opens position 3, and deleting plot 2 closes the positions
        // E3 to E5 had held.
        QTest::newRow("plot 1 raised to 3 and plot 2 deleted") << QList<Plot>{{"", 3}} << QList<int>{1} << 0
                                                               << QStringList{"E1", "E2", ""};
        // The box count of 3 adds plot 3 at the end. Its count of 2 opens positions 6 and 7 after
        // E5.
        QTest::newRow("plot 3 added with 2") << QList<Plot>{{"", 2}, {"", 3}, {"", 2}} << QList<int>{} << 3
                                             << QStringList{"E1", "E2", "E3", "E4", "E5", "", ""};
        QTest::newRow("plot 1 raised to 3 and plot 3 added with 2")
            << QList<Plot>{{"", 3}, {"", 3}, {"", 2}} << QList<int>{} << 3
            << QStringList{"E1", "E2", "", "E3", "E4", "E5", "", ""};
        // The counts equal the snapshot, so no table moves.
        QTest::newRow("no change") << QList<Plot>{{"", 2}, {"", 3}} << QList<int>{} << 0
                                   << QStringList{"E1", "E2", "E3", "E4", "E5"};
        // Combined edits.
        QTest::newRow("a grow after a shrink") << QList<Plot>{{"", 1}, {"", 4}} << QList<int>{} << 0
                                               << QStringList{"E1", "E3", "E4", "E5", ""};
        // Plot 1 grows to 3 (position 3 opened) and plot 2 shrinks to 1, keeping only E3.
        QTest::newRow("a shrink after a grow") << QList<Plot>{{"", 3}, {"", 1}} << QList<int>{} << 0
                                               << QStringList{"E1", "E2", "", "E3"};
        QTest::newRow("grows plus an added plot") << QList<Plot>{{"", 3}, {"", 4}, {"", 1}} << QList<int>{} << 3
                                                  << QStringList{"E1", "E2", "", "E3", "E4", "E5", "", ""};
        // Plot 1 deleted; raising the count to 3 brings plot 1 back as a new
        // plot after plot 2, and plot 3 after it.
        QTest::newRow("one plot added and one deleted") << QList<Plot>{{"", 3}, {"", 1}, {"", 1}} << QList<int>{0} << 3
                                                        << QStringList{"E3", "E4", "E5", "", ""};
        // The deleted plot 2 is closed (E3 to E5 gone). The box count of 2 adds a new plot whose 3
        // extracts get fresh positions 3 to 5.
        QTest::newRow("a deleted plot added back is a new plot") << QList<Plot>{{"", 2}, {"", 3}} << QList<int>{1}
                                                                 << 2 << QStringList{"E1", "E2", "", "", ""};
    }

    // One save of the 7/12 relation over all twelve tables; the property
    // cards, after the 7/12 extracts in the shared tables, move along.
    void renumbering()
    {
        QFETCH(QList<Plot>, edited);
        QFETCH(QList<int>, deleted);
        QFETCH(int, plotCount);
        QFETCH(QStringList, tags);
        // Property cards P1 and P2 are numbered 1 and 2 in their own tables and 6 and 7 in the
        // shared tables.
        fillTables({"E1", "E2", "E3", "E4", "E5"}, {"P1", "P2"});
        // The saved state: 7/12 plots of 2 and 3 (E1, E2 / E3, E4, E5) and one property-card plot
        // of 2.
        frmPlotExtractRelation& f = editorWith({{"", 2}, {"", 3}}, {{"", 2}});
        for (int row : deleted)
            deletePlotInGrid(f, row);
        if (plotCount) {
            // The box is cleared first so that entering the count is always a change of text, even
            // when it already read that number.
            f.txtNoOfPlot712->setText(QString());
            f.txtNoOfPlot712->setText(QString::number(plotCount));   // adds the missing plots at the end
        }
        // The counts as edited, by row.
        rsPlotRel712->setFilter(QString());
        int row = 0;
        // Counts are written by row order, so deleted plots are already gone and added plots sit
        // at the end.
        for (rsPlotRel712->moveFirst(); !rsPlotRel712->isEOF(); rsPlotRel712->moveNext())
            rsPlotRel712->setField("No of PRC", edited.value(row++).count);
        ScriptedMessages boxes;
        f.cmdSave712Relation_Click();
        // Exactly one box, with this prompt text as the code spells it.
        QCOMPARE(boxes.prompts(), QStringList{"7/12 Extract Relationship saved Succussfully ! "});

        const auto tables = mdlLandRecords::ExtNoTables(ExtractKind::Form712);
        // The three 7/12-only tables hold the expected tags. The shared tables hold them followed
        // by P1 and P2, so the cards move with the 7/12 total. After "plot 1 raised to 3", P1 and
        // P2 sit at 7 and 8.
        for (int t = 0; t < tables.size(); ++t) {
            const QStringList expected = t < 3 ? tags : tags + QStringList{"P1", "P2"};
            const QStringList found = tagsByPosition(**tables[t], int(expected.size()));
            QVERIFY2(found == expected, qPrintable(QStringLiteral("table %1: %2").arg(t + 1).arg(found.join(","))));
        }
        // New extracts: a dated row, no owner or holder, a "0" document status.
        rs712Extract->setFilter(QString());
        for (rs712Extract->moveFirst(); !rs712Extract->isEOF(); rs712Extract->moveNext()) {
            // Rows with an empty SurveyNo are taken as the new extracts. Each must be dated today
            // with zero owners and holders.
            if (!rs712Extract->field("SurveyNo").toString().isEmpty())
                continue;
            QCOMPARE(rs712Extract->field("DateOf712").toDate(), QDate::currentDate());
            QCOMPARE(rs712Extract->field("NoOfOwners ").toInt(), 0);
            QCOMPARE(rs712Extract->field("NoOfPAHs").toInt(), 0);
        }
        for (int p = 0; p < tags.size(); ++p) {
            if (!tags[p].isEmpty())
                continue;
            // Every opened position gets an area division row with document status "0".
            rsAreaDivision->setFilter(mdlLandRecords::ExtNoFilter(p + 1));
            QCOMPARE(rsAreaDivision->field("DocStatus").toString(), QString("0"));
        }
        // The filter is cleared so the check below lists every area division row.
        rsAreaDivision->setFilter(QString());
        // The property cards' own tables are untouched.
        QCOMPARE(tagsByPosition(*rsPRCExtract), (QStringList{"P1", "P2"}));
        // The shared tables list their rows in number order.
        QCOMPARE(columnValues(*rsAreaDivision, "ExtNo"), [&] {
            QStringList n;
            for (int i = 1; i <= tags.size() + 2; ++i)
                n << QString::number(i);
            return n;
        }());
    }

    // Tests that a plot added by raising the plot count goes after the last relation row, not
    // after the plot numbered just below it.
    void aPlotAddedInTheMiddleOpensAfterTheLastRow()
    {
        // Plot 2 was deleted by an earlier save; the relation holds plots 1
        // (E1, E2) and 3 (E3). Raising the plot count adds plot 2 after plot 3.
        fillTables({"E1", "E2", "E3"}, {});
        setRelation(*rsPlotRel712, {{"", 2}, {"", 1}});
        rsPlotRel712->setAbsolutePosition(2);
        // The second relation row is renumbered 3, leaving no plot 2 in the snapshot taken below.
        rsPlotRel712->setField("SrNo", 3);
        frmPlotExtractRelation& f = frmPlotExtractRelation::get();
        f.txtNoOfPlot712->setText("2");
        frmPlotExtractRelation::TakeSnapshots();
        // Raising the box from 2 to 3 adds the missing SrNo 2 as a third row, after plot 3.
        f.txtNoOfPlot712->setText("3");
        QCOMPARE(columnValues(*rsPlotRel712, "SrNo"), (QStringList{"1", "3", "2"}));
        // Giving plot 2 two extracts opens positions 4 and 5 after E3, because plot 2 now comes
        // after plot 3. E3 does not move.
        setCount(*rsPlotRel712, 2, 2);
        ScriptedMessages boxes;
        f.cmdSave712Relation_Click();
        QCOMPARE(tagsByPosition(*rs712Extract), (QStringList{"E1", "E2", "E3", "", ""}));
        QCOMPARE(tagsByPosition(*rsULCDetails), (QStringList{"E1", "E2", "E3", "", ""}));
    }

    void propertyCardSaveOpensPositionsAfterThe712Extracts()
    {
        // T712 is 4; PRC plots 1 and 2 with one card each.
        fillTables({"E1", "E2", "E3", "E4"}, {"P1", "P2"});
        // The saved 7/12 total is 4. The two property-card plots hold P1 and P2.
        frmPlotExtractRelation& f = editorWith({{"", 4}}, {{"", 1}, {"", 1}});
        // A 7/12 change not saved yet does not move the property cards.
        setCount(*rsPlotRel712, 1, 6);
        // The box is entered again so the editor totals the unsaved count of 6, as the next check
        // reads.
        f.txtNoOfPlot712->setText("");
        f.txtNoOfPlot712->setText("1");
        QCOMPARE(f.txtNoOfExtract712->text(), QString("6"));
        // Raising card plot 1 to 2 opens card position 2 and moves P2 to 3.
        setCount(*rsPlotRelPRC, 1, 2);
        ScriptedMessages boxes;
        f.cmdSave_Click();
        QCOMPARE(boxes.prompts(), QStringList{"PRC Extract Relationship saved Succussfully ! "});
        // The property cards' own tables number from 1: P1, opened 2, P2.
        QCOMPARE(tagsByPosition(*rsPRCExtract), (QStringList{"P1", "", "P2"}));
        QCOMPARE(tagsByPosition(*rsPRCOwner), (QStringList{"P1", "", "P2"}));
        // In the shared tables the cards sit after the saved 7/12 total of 4, not after the
        // unsaved 6: P1 at 5, opened 6, P2 at 7.
        for (RecordTableRef* t : mdlLandRecords::ExtNoTables(ExtractKind::PRC).mid(3))
            QCOMPARE(tagsByPosition(**t), (QStringList{"E1", "E2", "E3", "E4", "P1", "", "P2"}));
        // The 7/12 tables wait for the 7/12 save.
        QCOMPARE(tagsByPosition(*rs712Extract), (QStringList{"E1", "E2", "E3", "E4"}));
    }

    void savingTwiceAppliesTheChangesOnce()
    {
        fillTables({"E1", "E2", "E3", "E4", "E5"}, {});
        frmPlotExtractRelation& f = editorWith({{"", 2}, {"", 3}}, {});
        // Plot 1 is raised from 2 to 3, which opens position 3 once.
        setCount(*rsPlotRel712, 1, 3);
        ScriptedMessages boxes;
        f.cmdSave712Relation_Click();
        // The second save finds nothing new and must not open another position.
        f.cmdSave712Relation_Click();
        QCOMPARE(tagsByPosition(*rs712Extract), (QStringList{"E1", "E2", "", "E3", "E4", "E5"}));
        QCOMPARE(tagsByPosition(*rsAreaDivision), (QStringList{"E1", "E2", "", "E3", "E4", "E5"}));
        // The copy holds the saved relation's two plots.
        QCOMPARE(rsPlotRel712Copy->recordCount(), 2);
        // Opening the editor again keeps the saved relation as the snapshot.
        frmPlotExtractRelation::TakeSnapshots();
        // Switching tabs must not replace the saved copy: its total stays 3 + 3 = 6.
        f.SSTab1->setTab(1);
        f.SSTab1->setTab(0);
        QCOMPARE(mdlLandRecords::RelationTotal(*rsPlotRel712Copy), 6);
    }

    void changesClosedWithoutSavingAreAppliedByTheNextSave()
    {
        // The editor closed without its save; the save-all sequence writes
        // the relation, and the tables follow it first.
        fillTables({"E1", "E2", "E3"}, {"P1"});
        // 7/12 plots of 1 and 2 (E1 / E2, E3) and one card plot with P1.
        frmPlotExtractRelation& f = editorWith({{"", 1}, {"", 2}}, {{"", 1}});
        setCount(*rsPlotRel712, 1, 2);
        setCount(*rsPlotRelPRC, 1, 2);
        f.txtNoOfPlot712->setText(QString());
        f.txtNoOfPlot712->setText("2");   // totalled again, as an edited cell does
        // The editor closes without saving. Both count changes stay pending.
        f.cmdClose_Click();
        frmPlotExtractRelation::TakeSnapshots();   // opened and closed again: the changes stay pending
        // The 7/12 extract window is loaded here so the check below sees the save unload it.
        frmMain712::get();
        // The save-all step applies both pending changes to the tables and writes the relation.
        f.Save712ExtractRaltionShip();
        QVERIFY(!frmMain712::instance().isLoaded());
        // Plot 1 now holds 2, so position 2 opens before E2.
        QCOMPARE(tagsByPosition(*rs712Extract), (QStringList{"E1", "", "E2", "E3"}));
        QCOMPARE(tagsByPosition(*rsPRCExtract), (QStringList{"P1", ""}));
        // Shared tables: the new 7/12 total of 4 comes first, so P1 is at 5 and the opened card
        // position at 6.
        QCOMPARE(tagsByPosition(*rsAreaDivision), (QStringList{"E1", "", "E2", "E3", "P1", ""}));
        // The relation string: plot count 2, total 4, then each plot as SrNo$-$name$-$count@->,
        // with empty names here.
        QCOMPARE(strPlotRelXML, QString("2^#^4^#^1$-$$-$2@->2$-$$-$2@->"));
        // Saved once: nothing moves on the next run.
        f.Save712ExtractRaltionShip();
        // The second run finds the relation equal to the snapshot and moves nothing.
        QCOMPARE(tagsByPosition(*rs712Extract), (QStringList{"E1", "", "E2", "E3"}));
    }

    // An extract window opened from its checklist icon while a change of
    // the relation is not saved yet lists the extracts of the saved
    // relation, as the tables number them: a value typed for South Block's
    // first extract stays with it when the save-all sequence applies the
    // change, and the section holds as many records as the relation has
    // extracts.
    void anExtractWindowListsTheSavedRelation_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("7/12") << int(ExtractKind::Form712);
        QTest::newRow("PRC") << int(ExtractKind::PRC);
    }

    void anExtractWindowListsTheSavedRelation()
    {
        QFETCH(int, kind);
        const auto k = ExtractKind(kind);
        const bool is712 = k == ExtractKind::Form712;
        // N1 is North's extract, and S1 and S2 are South Block's.
        const QStringList tags{"N1", "S1", "S2"};
        const QList<Plot> plots{{"North", 1}, {"South Block", 2}};
        // Only the kind under test gets tags and plots; the other kind's tables and relation stay
        // empty.
        fillTables(is712 ? tags : QStringList{}, is712 ? QStringList{} : tags);
        frmPlotExtractRelation& f = editorWith(is712 ? plots : QList<Plot>{}, is712 ? QList<Plot>{} : plots);
        ScriptedMessages boxes;
        // This first save makes the two plots the saved relation.
        f.Save712ExtractRaltionShip();
        // North is given a second extract; the editor is closed unsaved.
        setCount(*mdlLandRecords::Relation(k), 1, 2);
        // The box of the kind under test is entered again so the total is recomputed before
        // closing unsaved.
        TextBox* plotCount = is712 ? f.txtNoOfPlot712 : f.txtNoOfPlot;
        plotCount->setText(QString());
        plotCount->setText("2");   // totalled again, as an edited cell does
        f.cmdClose_Click();

        // The checklist icon opens the 7/12 window for index 0 and the property-card window for
        // index 1.
        frmDocCheckList::get().Image1_Click(is712 ? 0 : 1);
        ExtractForm& w = is712 ? static_cast<ExtractForm&>(frmMain712::instance()) : frmPRCEXT::instance();
        QVERIFY(w.isVisible());
        const QString word = is712 ? " EXTRACT " : " PRC ";
        QStringList entries;
        for (int i = 0; i < w.cmbExtract->listCount(); ++i)
            entries << w.cmbExtract->list(i);
        // Three entries, one per extract of the saved relation: North's single extract, then South
        // Block's two. North's unsaved second extract is not listed.
        QCOMPARE(entries, (QStringList{" North --- " + word + "1 ", " South Block --- " + word + "2 ",
                                       " South Block --- " + word + "3 "}));
        activate(w);
        w.cmbExtract->setListIndex(1);
        // Entry 1 is South Block's first extract, whose first column shows the tag S1.
        QCOMPARE(w.dgdInfoOfExtract->column(1).text(), QString("S1"));
        ctl::SetFocus(w.dgdInfoOfExtract);
        w.dgdInfoOfExtract->setCurrentCell(0, 2);
        // The value typed into column 2 must stay with S1 when the pending change moves it from
        // position 2 to 3.
        type("216/8");
        press(Qt::Key_Tab);
        settle();

        // The save-all sequence: the relation first, then the extracts.
        f.Save712ExtractRaltionShip();
        (is712 ? static_cast<ExtractForm&>(frmMain712::get()) : frmPRCEXT::get()).cmdSave_Click();
        const QString section = is712 ? str712ExtractXML : strPRCExtractXML;
        const QString record = is712 ? "Extract" : "PRC";
        // After the change the relation has four extracts, and the section has four records.
        QVERIFY(section.contains(is712 ? "<NoOfExtract>4</NoOfExtract>" : "<NoOfPRC>4</NoOfPRC>"));
        QCOMPARE(section.count("<Static>"), 4);
        // Record 3 starts with S1's survey field followed by the typed value, so the value
        // followed its extract.
        QVERIFY2(section.contains("<" + record + "3><Static>S1#216/8#"), qPrintable(section));
        // North's new extract opens position 2, and S1 and S2 move to 3 and 4.
        QCOMPARE(tagsByPosition(**mdlLandRecords::ExtNoTables(k)[0]), (QStringList{"N1", "", "S1", "S2"}));
    }

    // A section never holds more records than the relation's total: rows
    // beyond it, a second row of one number and a row without a number
    // are left out.
    void aSectionHoldsNoMoreRecordsThanTheTotal_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("7/12") << int(ExtractKind::Form712);
        QTest::newRow("PRC") << int(ExtractKind::PRC);
    }

    void aSectionHoldsNoMoreRecordsThanTheTotal()
    {
        QFETCH(int, kind);
        const bool is712 = ExtractKind(kind) == ExtractKind::Form712;
        RecordTable& extracts = is712 ? *rs712Extract : *rsPRCExtract;
        // Each pair holds an ExtNo (null for none) and a survey text that names the row in the
        // section.
        const QList<std::pair<QVariant, const char*>> rows{
            {4, "E4"}, {1, "E1"}, {2, "E2"}, {2, "again"}, {QVariant(), "none"}, {3, "E3"}};
        // Rows are added numbered 0 and renumbered below by absolute position, starting at 1.
        for (const auto& [extNo, survey] : rows)
            addExtract(extracts, 0, survey, "", day(2009, 1, 1), "0", 0, 0, 0);
        for (int i = 0; i < rows.size(); ++i) {
            extracts.setAbsolutePosition(i + 1);
            extracts.setField("ExtNo", rows[i].first);
        }
        frmPlotExtractRelation& f = frmPlotExtractRelation::get();
        (is712 ? f.txtNoOfExtract712 : f.txtNoOfPrc)->setText("3");
        if (is712)
            mdlLandRecords::Save712Extract();
        else
            mdlLandRecords::SavePRCExtract();
        // The total box reads 3. Extract 4 lies beyond it, "again" repeats number 2 and "none" has
        // no number, so only E1 to E3 are written.
        const QString section = is712 ? str712ExtractXML : strPRCExtractXML;
        QVERIFY(section.contains(is712 ? "<NoOfExtract>3</NoOfExtract>" : "<NoOfPRC>3</NoOfPRC>"));
        QCOMPARE(section.count("<Static>"), 3);
        for (const char* survey : {"E1", "E2", "E3"})
            QVERIFY(section.contains(QString("<Static>") + survey + "#"));
    }

    void relationSavesUnloadTheirExtractWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("7/12") << int(ExtractKind::Form712);
        QTest::newRow("PRC") << int(ExtractKind::PRC);
    }

    void relationSavesUnloadTheirExtractWindow()
    {
        QFETCH(int, kind);
        frmPlotExtractRelation& f = editorWith({{"", 1}}, {{"", 1}});
        // Both totals are set to 1 and both extract windows are loaded.
        intNoOf712Extract = intNoOfPRC = 1;
        frmMain712::get();
        frmPRCEXT::get();
        ScriptedMessages boxes;
        if (ExtractKind(kind) == ExtractKind::Form712)
            f.cmdSave712Relation_Click();
        else
            f.cmdSave_Click();
        // Each relation save unloads only its own kind's window and leaves the other loaded.
        QCOMPARE(frmMain712::instance().isLoaded(), ExtractKind(kind) != ExtractKind::Form712);
        QCOMPARE(frmPRCEXT::instance().isLoaded(), ExtractKind(kind) != ExtractKind::PRC);
    }

    void anExtractWindowBuiltFromAnotherRelationIsBuiltAgain()
    {
        // The 7/12 window was loaded (as New loads it) before the relation
        // had plots; the relation saved after it has two extracts.
        frmMain712::get();
        // Loaded before the relation had plots, the window lists no extracts.
        QCOMPARE(frmMain712::instance().cmbExtract->listCount(), 0);
        frmPRCEXT::get();
        frmPlotExtractRelation& f = frmPlotExtractRelation::get();
        // Setting the box to "1" adds plot 1. Its count becomes 2, and the box is entered again to
        // retotal.
        f.txtNoOfPlot712->setText("1");
        setCount(*rsPlotRel712, 1, 2);
        f.txtNoOfPlot712->setText("");
        f.txtNoOfPlot712->setText("1");
        // Saving the 7/12 relation unloads the 7/12 window, which was built from an empty
        // relation.
        f.Save712ExtractRaltionShip();
        QVERIFY(!frmMain712::instance().isLoaded());
        QVERIFY(frmPRCEXT::instance().isLoaded());   // its relation is as it was
        // Loading it again lists the two extracts of the saved relation.
        QCOMPARE(frmMain712::get().cmbExtract->listCount(), 2);
    }

    void openingAndClosingPositions()
    {
        // An empty table receives the row alone.
        RecordTable& t = *rsULCUS22;
        // An empty table gets one row numbered 3, and no sort is set on it.
        mdlLandRecords::InsertExtract(t, 3, mdlLandRecords::ExtNoRow);
        QCOMPARE(columnValues(t, "ExtNo"), QStringList{"3"});
        QVERIFY(t.sort().isEmpty());
        // Rows all below n: nothing moves, the table ends in number order.
        mdlLandRecords::InsertExtract(t, 1, mdlLandRecords::ExtNoRow);
        // Inserting 1 had moved the row at 3 up to 4. Inserting 9 moves no row, since none is at 9
        // or above, leaving 1, 4, 9.
        mdlLandRecords::InsertExtract(t, 9, mdlLandRecords::ExtNoRow);
        QCOMPARE(columnValues(t, "ExtNo"), (QStringList{"1", "4", "9"}));
        // Closing a number no row holds still moves the rows above it down.
        mdlLandRecords::DeleteExtract(t, 2);
        // No row holds 2, yet the rows above it drop by one: 4 becomes 3 and 9 becomes 8.
        QCOMPARE(columnValues(t, "ExtNo"), (QStringList{"1", "3", "8"}));
        // The row at 3 is removed and 8 drops to 7.
        mdlLandRecords::DeleteExtract(t, 3);
        QCOMPARE(columnValues(t, "ExtNo"), (QStringList{"1", "7"}));
        // Owners and holders open a position without a row.
        addOwner(*rs712Owner, 1, 1, "A", "", "");
        // With NoRow the owner at 1 moves to 2, and no row is added for position 1.
        mdlLandRecords::InsertExtract(*rs712Owner, 1, mdlLandRecords::NoRow);
        QCOMPARE(columnValues(*rs712Owner, "ExtNo"), QStringList{"2"});
    }

    // One walk over a table gives what closing each removed position
    // (highest first) and then opening each inserted one (lowest first)
    // gives: the same rows, values and order, the same sort, no filter.
    void oneWalkRenumbersAsPositionByPosition_data()
    {
        // 0 leaves the row's ExtNo null.
        QTest::addColumn<QList<int>>("rows");   // ExtNo per row; 0 stands for no value
        QTest::addColumn<QList<int>>("removals");
        QTest::addColumn<QList<int>>("insertions");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sort");       // the table's sort before
        // The three row kinds passed to the renumbering: AreaRow, ExtNoRow and NoRow.
        const int area = mdlLandRecords::AreaRow, bare = mdlLandRecords::ExtNoRow, none = mdlLandRecords::NoRow;
        // Closing 4 and then 2: 5 becomes 4, then both rows at 2 go and 3 and 4 drop to 2 and 3,
        // leaving 1, 2, 3.
        QTest::newRow("closings") << QList<int>{1, 2, 2, 3, 4, 5} << QList<int>{4, 2} << QList<int>{} << area << "";
        QTest::newRow("openings") << QList<int>{3, 1, 2} << QList<int>{} << QList<int>{1, 3, 6} << area << "";
        // Removals run in the order listed and insertions after them, here against a table sorted
        // on ExtNo.
        QTest::newRow("both, rows out of order and sorted")
            << QList<int>{5, 1, 3, 3, 2, 4} << QList<int>{5, 3} << QList<int>{2, 3, 4} << bare << " ExtNo ";
        QTest::newRow("rows without a number stay") << QList<int>{0, 2, 0, 1} << QList<int>{1} << QList<int>{1} << area
                                                    << "";
        // Neither 5 nor 3 is held by a row, but the row at 7 still drops twice, to 5.
        QTest::newRow("closing numbers no row holds") << QList<int>{1, 7} << QList<int>{5, 3} << QList<int>{} << bare
                                                      << "";
        QTest::newRow("owners open no row") << QList<int>{1, 1, 2} << QList<int>{} << QList<int>{2, 5} << none << "";
        QTest::newRow("one opening into an empty table") << QList<int>{} << QList<int>{} << QList<int>{3} << bare
                                                         << "";
        QTest::newRow("openings into an empty table") << QList<int>{} << QList<int>{} << QList<int>{1, 2} << area
                                                      << "";
        QTest::newRow("every row closed, one opened") << QList<int>{1, 2} << QList<int>{2, 1} << QList<int>{1} << area
                                                      << " ExtNo DESC ";
        QTest::newRow("owners of a table emptied") << QList<int>{1} << QList<int>{1} << QList<int>{1, 2} << none
                                                   << "";
    }

    // Builds the same table twice and renumbers one with RenumberTable in one walk and the other
    // stepwise. The visible state of both must match.
    void oneWalkRenumbersAsPositionByPosition()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, removals);
        QFETCH(QList<int>, insertions);
        QFETCH(int, kind);
        QFETCH(QString, sort);
        // Each table has a nullable ExtNo, a one-letter tag per row so moved rows can be told
        // apart, and a DocStatus column that the AreaRow insertions can fill.
        const auto make = [&] {
            auto t = std::make_shared<RecordTable>();
            t->appendColumn("ExtNo", RecordTable::Integer, 0, RecordTable::AttrNullable);
            t->appendColumn("Tag", RecordTable::Text, 10, RecordTable::AttrNullable);
            t->appendColumn("DocStatus", RecordTable::Text, 10, RecordTable::AttrNullable);
            t->open();
            for (int i = 0; i < rows.size(); ++i) {
                t->addNew();
                if (rows[i] != 0)
                    t->setField("ExtNo", rows[i]);
                t->setField("Tag", QString(QChar('a' + i)));
                t->update();
            }
            t->setSort(sort);
            // A sort and a filter are set so the check also covers the view state RenumberTable
            // leaves behind.
            t->setFilter(" ExtNo > 1 ");
            return t;
        };
        // Shows each row as ExtNo:Tag:DocStatus, followed by the sort, the filter and the current
        // position.
        const auto shown = [](RecordTable& t) {
            QStringList out;
            for (int i = 0; i < t.recordCount(); ++i)
                out << t.valueAt(i, 0).toString() + ":" + t.valueAt(i, 1).toString() + ":" + t.valueAt(i, 2).toString();
            return out.join(' ') + " sort[" + t.sort() + "] filter[" + t.filter() + "] at "
                   + QString::number(t.absolutePosition());
        };
        const RecordTableRef one = make();
        const RecordTableRef stepwise = make();
        mdlLandRecords::RenumberTable(*one, removals, insertions, kind);
        // The stepwise reference: every removal in the listed order, then every insertion.
        for (const int p : removals)
            mdlLandRecords::DeleteExtract(*stepwise, p);
        for (const int p : insertions)
            mdlLandRecords::InsertExtract(*stepwise, p, kind);
        QCOMPARE(shown(*one), shown(*stepwise));
    }

    void countsBeforeAPlot_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("sum");
        // With counts 2, 3, 1, "AN" sums the plots below plot 2, giving 2. "NA" also counts plot 2
        // itself: 2 + 3 = 5.
        QTest::newRow("below 2") << 2 << "AN" << 2;
        QTest::newRow("2 or below") << 2 << "NA" << 5;
        // A mode other than "NA" sums like "AN".
        QTest::newRow("any other mode") << 2 << "xx" << 2;
        QTest::newRow("below 1") << 1 << "AN" << 0;
        QTest::newRow("all") << 3 << "NA" << 6;
    }

    void countsBeforeAPlot()
    {
        QFETCH(int, n);
        QFETCH(QString, mode);
        QFETCH(int, sum);
        frmPlotExtractRelation& f = frmPlotExtractRelation::get();
        // An empty relation gives 0.
        QCOMPARE(f.getPrevExtractCount712(n, mode), 0);   // an empty table
        setRelation(*rsPlotRel712, {{"", 2}, {"", 3}, {"", 1}});
        rsPlotRel712->setAbsolutePosition(3);
        QCOMPARE(f.getPrevExtractCount712(n, mode), sum);
        // The call leaves the relation at the record it found.
        QCOMPARE(rsPlotRel712->absolutePosition(), 3);
    }

    // --- the whole path -------------------------------------------------------------------------

    void relationExtractsOwnersSaveSections()
    {
        // The relation: plot North with 2 extracts.
        frmPlotExtractRelation& f = frmPlotExtractRelation::get();
        activate(f);
        // The snapshot is taken first so the empty relation is the saved state the new plot is
        // compared against.
        frmPlotExtractRelation::TakeSnapshots();
        f.txtNoOfPlot712->setText("1");
        setCount(*rsPlotRel712, 1, 2);
        rsPlotRel712->moveFirst();
        rsPlotRel712->setField("Plot Name", "North");
        // The box is entered again after the count and name change so the editor totals 2
        // extracts.
        f.txtNoOfPlot712->setText("");
        f.txtNoOfPlot712->setText("1");
        ScriptedMessages boxes;
        f.cmdSave712Relation_Click();
        // One plot, total 2, then plot 1 named North with 2 extracts.
        QCOMPARE(strPlotRelXML, QString("1^#^2^#^1$-$North$-$2@->"));
        QCOMPARE(intNoOf712Extract, 2);

        // The extracts: the window lists them; the second gets an owner.
        ExtractForm& w = frmMain712::get();
        activate(w);
        QCOMPARE(w.cmbExtract->listCount(), 2);
        w.cmbExtract->setListIndex(1);
        ctl::SetFocus(w.dgdInfoOfExtract);
        // Column 1 takes the survey "45". The 1 typed in column 5 is printed as the owner count in
        // the record.
        w.dgdInfoOfExtract->setCurrentCell(0, 1);
        type("45");
        press(Qt::Key_Tab);
        w.dgdInfoOfExtract->setCurrentCell(0, 5);
        type("1");
        press(Qt::Key_Tab);
        settle();
        // Extract 2's first owner is named Ravi.
        ctl::SetFocus(w.dgdOwner);
        w.dgdOwner->setCurrentCell(0, 2);
        type("Ravi");
        press(Qt::Key_Tab);
        settle();
        w.txtRemark->setText(" checked ");
        // Saving the window writes the section and hides the window.
        w.cmdSave_Click();
        QVERIFY(!w.isVisible());

        const QString today = QDate::currentDate().toString("dd/MM/yyyy");
        // Extract 1 was never edited and is written with today's date and zeros. Ravi, with no
        // status or encumbrance, prints as "Ravi##0". The remark is trimmed.
        QCOMPARE(str712ExtractXML,
                 QString("<a712Extract><NoOfExtract>2</NoOfExtract>"
                         "<Extract1><Static>##%1#0#0#0#0</Static><NoOfOwner>0</NoOfOwner><NoOfPAH>0</NoOfPAH></Extract1>"
                         "<Extract2><Static>45##%1#0#1#0#0</Static><NoOfOwner>1</NoOfOwner><OWNER1>Ravi##0</OWNER1>"
                         "<NoOfPAH>0</NoOfPAH></Extract2><Remark712>checked</Remark712></a712Extract>")
                     .arg(today));
        // The save also fills the area division, one row per extract.
        QCOMPARE(columnValues(*rsAreaDivision, "Name"), (QStringList{"", "Ravi"}));
        // rsAreaDivision712 is the same table object as rsAreaDivision.
        QCOMPARE(rsAreaDivision712, rsAreaDivision);
        QVERIFY(blnAreaDivisionFilled);
    }
};

// Builds the test runner's main. The .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestLandRecordWriters)
#include "tst_landrecordwriters.moc"
