// The ULC scrutiny section of the proposal file: the writer's text, the
// reader, the round trip through both and through a file, and New and Open
// starting without another proposal's ULC data.

#include "ULCTestSupport.h"

#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ScriptedServices.h"
#include "app/mdiInterface.h"
#include "platform/AppInfo.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/XmlDocument.h"
#include "proposalfile/ProposalDocument.h"
#include "proposalfile/FaultLog.h"
#include "ulc/frmScrutinyULC.h"
#include "ulc/mdlULC.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace ulctest;
using namespace mdlProject;
using Setup = std::function<void()>;
// Registers the std::function alias as a Qt metatype. QTest::addColumn<Setup> and QFETCH can only
// carry a column whose type is declared this way, so each data row can hold the code that fills
// the tables for its case.
Q_DECLARE_METATYPE(Setup)
// Pairs of a text and what takes its place (every occurrence).
using Damage = QList<std::pair<QString, QString>>;
// The same registration for the replacement list that the damage tests fetch per row. The pairs
// are applied in list order, so a later pair works on the text an earlier pair produced.
Q_DECLARE_METATYPE(Damage)

namespace {

// Wraps content in an opening and a closing tag with no escaping. Callers pass text in its written
// form, for example "Sita &amp; Co", so a test can hand the reader exactly the characters a file
// would hold.
QString el(const QString& name, const QString& content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}

// One EXTRACT-n block as the writer writes it.
QString block(int n, const QString& type, const QString& area, const QString& order, const QString& us84 = {},
              const QStringList& plots = {}, const QString& us20a1 = {}, const QString& us22 = "#")
{
    // The attribute has a blank on each side of "=" and one before ">". Tests cut " DOCTYPE =
    // 'PRC' " out by plain replacement and look for "<EXTRACT-1 DOCTYPE = '712' >" in saved text,
    // so those matches depend on this exact spacing.
    QString s = QStringLiteral("<EXTRACT-%1 DOCTYPE = '%2' >").arg(n).arg(type);
    // The head parts come in a fixed order, and the plot count is taken from the list size, so
    // NO-OF-PLOT agrees with the rows this helper writes. For example, three plot texts give
    // "<NO-OF-PLOT>3</NO-OF-PLOT>" followed by US-84-PLOT-1 to US-84-PLOT-3.
    s += el("AREADIVISION", area) + el("ULCORDER", order) + el("ULC-US-84", us84)
         + el("NO-OF-PLOT", QString::number(plots.size()));
    // Plot rows are numbered from 1 (r + 1), so the tag at each place names the plot that sits
    // there.
    for (int r = 0; r < plots.size(); ++r)
        s += el(QStringLiteral("US-84-PLOT-%1").arg(r + 1), plots[r]);
    // The section-22 default "#" is two empty values. It matches what the first writer case
    // expects for an extract without a section-22 row.
    s += el("ULC-US-20a1", us20a1) + el("ULC-US-22", us22);
    return s + QStringLiteral("</EXTRACT-%1>").arg(n);
}

// The extract count comes from n, not from blocks.size(), so a caller can make the count disagree
// with the blocks present. With no blocks, the section holds only its two head elements.
QString section(const QString& doc, int n, const QStringList& blocks)
{
    return "<ULCORDER-SCRUTINY>" + el("DOCCONTROLLINGOWNERSHIP", doc) + el("NOOFEXTRACT", QString::number(n))
           + blocks.join(QString()) + "</ULCORDER-SCRUTINY>";
}

// An order row as the scrutiny window makes it, before any kind is chosen.
void blankOrder(int ext, const QString& name)
{
    // Only ExtNo and Name are set. The writer cases expect such a row to be written as the name
    // followed by three empty values, for example "A###".
    Add(rsULCDetails, {{"ExtNo", ext}, {"Name", name}});
}

// Fifteen values of one 8(4) plot row. Joined by '#', they form the text of one US-84-PLOT
// element. Tests replace "Wakad" with another village to tell plot rows apart.
const QStringList kPlotValues{"Wakad", "Mulshi", "12/1", "100", "R", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
// Nine 8(4) header values. Joined by '#', they are written as ULC-US-84.
const QStringList kUS84Values{"C-1", "01/02/2020", "Ram", "Pune", "300.00", "10", "20", "270", "S1"};
// Seventeen 20(a)(1) header values, including an empty third one. In the written ULC-US-20a1 part
// they come first, before the seven scheme pairs.
const QStringList kUS20a1Values{"2",   "1",    "",   "IN1", "05/03/2009", "V1", "12", "270", "vi",
                                "vii", "viii", "ix", "x",   "xi",         "xii", "1",  "500"};

// An extract with an order of every part: 8(4) with three plots, 20(a)(1)
// with its figures, 22.
void everyOrder(int ext)
{
    // Every row added here carries ext, so all the order data belongs to that one extract.
    AddValues(rsUS84, kUS84, kUS84Values, ext);
    for (int r = 0; r < 3; ++r) {
        AddValues(rsUS84Table, kPlot, kPlotValues, ext);
        // No is set to 1, 2, 3 on the row just added, and update() commits it before the next row
        // is added. The three plot rows therefore carry distinct numbers.
        rsUS84Table->setField("No", QString::number(r + 1));
        rsUS84Table->update();
    }
    AddValues(rsULCUS20a1, kUS20a1, kUS20a1Values, ext);
    // FLD2 gets 10, 20, 30 and FLD3 gets 5, 6. The writer pairs them row by row as 10^5, 20^6, 30^
    // and fills the other four of the seven pairs with "^".
    AddValues(rsSchemeFLD2, kFigures, {"10", "20", "30"}, ext);
    AddValues(rsSchemeFLD3, kFigures, {"5", "6"}, ext);
    Add(rsULCUS22, {{"FLD1", "100"}, {"FLD2", "50"}, {"ExtNo", ext}});
}

const QString kPlotText = kPlotValues.join('#');
// The 17 header values, then '#', then the seven FLD2^FLD3 pairs from everyOrder: three pairs hold
// data and four are empty. The writer cases expect this text, and the reader test feeds it back.
const QString kEveryOrder20a1 = kUS20a1Values.join('#') + "#10^5#20^6#30^#^#^#^#^";

xml::XmlDocument documentWith(const QString& ulcSection)
{
    using namespace testsupport;
    // The minimal proposal's NTS section is replaced by one that holds only the ULC section. An
    // empty ulcSection therefore yields an NTS with no ULC section at all, which
    // fileWithoutTheSectionLeavesTheTablesEmpty relies on.
    const QStringList sections = ReplaceSection(MinimalSections(), "NTS", "<NTS>" + ulcSection + "</NTS>");
    xml::XmlDocument doc;
    // A fixture that does not parse stops the run with the parser's error. It never reaches the
    // reader, where it would show up as unexpected notes.
    if (!doc.loadText(ProposalDocument(sections)))
        qFatal("document does not load: %s", qPrintable(doc.error().toString()));
    return doc;
}

// The notes on the section; with `marked`, a note on something read
// elsewhere than the file puts it begins "* ".
QStringList readSection(const QString& ulcSection, bool marked = false)
{
    QStringList faults;
    // The reader fills the module's tables as it goes, and each note it reports is kept as "where:
    // what". Tests read both the notes and the tables afterwards.
    mdlULC::ReadULCScrutiny(documentWith(ulcSection),
                            [&faults, marked](const QString& where, const QString& what, proposalfile::Note note) {
                                // Only when marked is true does a note of kind Elsewhere get the
                                // "* " prefix. Every other note keeps its bare form.
                                faults << (marked && note == proposalfile::Note::Elsewhere ? "* " : "") + where + ": " + what;
                            });
    return faults;
}

} // namespace

// The test functions share module-level tables and globals (rsAreaDivision, strULCScrutinyXML,
// intNoOf712Extract and others) and the one main window. Each test therefore depends on init() and
// on restoring any global it changes.
class TestULCSection : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Returns the single main window instance; the menu triggers and the exposure wait both go
    // through it.
    mdiInterface& w() { return mdiInterface::instance(); }

private slots:
    // Runs once, before any test. The program folder is set before start(), and the wait lasts
    // until the window is shown, because the Open, Save As and New tests trigger its menus.
    void initTestCase()
    {
        appinfo::SetProgramFolder(QStringLiteral(UZOVIRI_DATA));
        w().start();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
    }
    // Qt runs init() before each test function, and before each data row of data-driven ones, so
    // Fresh() precedes every row's setup.
    void init() { Fresh(); }

    // ---- the writer --------------------------------------------------------

    void writerText_data()
    {
        // setup fills the tables. propertyCard, noOf712 and extracts go straight to
        // ULCScrutinySection, and expected is the whole section text it must return.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("propertyCard");
        QTest::addColumn<int>("noOf712");
        QTest::addColumn<int>("extracts");
        QTest::addColumn<QString>("expected");

        // Areas 10, 20.5 and 0 are written as "10", "20.5" and "0". When no status is given, the
        // third value is 0. With noOf712 = 2, the first two blocks are typed 712 and the third
        // PRC.
        QTest::newRow("two 7/12 extracts and a property card, no orders")
            << Setup([] {
                   Area(1, "A", 10);
                   Area(2, "B", 20.5);
                   Area(3, "C", 0);
                   blankOrder(1, "A");
                   blankOrder(2, "B");
                   blankOrder(3, "C");
               })
            << false << 2 << 3
            << section("1", 3, {block(1, "712", "A#10#0", "A###"), block(2, "712", "B#20.5#0", "B###"),
                                block(3, "PRC", "C#0#0", "C###")});

        // An extract without a row: the card after it is still typed as a card.
        QTest::newRow("a 7/12 extract without an area row")
            << Setup([] {
                   // Extract 2 has no area row. The two remaining rows become blocks 1 and 2, and
                   // NOOFEXTRACT is 2. Row C still gets PRC, because its ExtNo 3 is past noOf712 =
                   // 2.
                   Area(1, "A", 10);
                   Area(3, "C", 0);
                   blankOrder(1, "A");
                   blankOrder(3, "C");
               })
            << false << 2 << 3
            << section("1", 2, {block(1, "712", "A#10#0", "A###"), block(2, "PRC", "C#0#0", "C###")});

        // Status "1" and order kind "2" give "A,B#120.5#1" and "A,B#2#12/3#ok". everyOrder's three
        // plots become three identical US-84-PLOT rows, and section 22 becomes "100#50".
        QTest::newRow("orders of every kind")
            << Setup([] {
                   Area(1, "A,B", 120.5, "1");
                   Order(1, "A,B", "2", "12/3", "ok");
                   everyOrder(1);
               })
            << false << 1 << 0
            << section("1", 1, {block(1, "712", "A,B#120.5#1", "A,B#2#12/3#ok", kUS84Values.join('#'),
                                      {kPlotText, kPlotText, kPlotText}, kEveryOrder20a1, "100#50")});

        // An order kind that was never chosen keeps its place as an empty value, "A,B##12/3#ok".
        // No order parts are written because none were added.
        QTest::newRow("an order kind never chosen")
            << Setup([] {
                   Area(1, "A,B", 120.5, "1");
                   Order(1, "A,B", "", "12/3", "ok");
               })
            << false << 1 << 0 << section("1", 1, {block(1, "712", "A,B#120.5#1", "A,B##12/3#ok")});

        // The area name " Shah & Sons " is trimmed and its "&" escaped once. The order number " 4
        // " becomes "4", and the remarks' "<", ">" and "&" become entities. Section 22's " 1 "
        // keeps its blanks, and only the "&" in "2&3" is escaped.
        QTest::newRow("escaped once, trimmed, section 22 as typed")
            << Setup([] {
                   Area(1, " Shah & Sons ", 7.25, "1");
                   Order(1, "Shah & Sons", "3", " 4 ", "<urgent> & due");
                   Add(rsULCUS22, {{"FLD1", " 1 "}, {"FLD2", "2&3"}, {"ExtNo", 1}});
               })
            << false << 1 << 0
            << section("1", 1, {block(1, "712", "Shah &amp; Sons#7.25#1", "Shah &amp; Sons#3#4#&lt;urgent&gt; &amp; due",
                                      {}, {}, {}, " 1 #2&amp;3")});

        // Rows that hold no values still give a full part. Counting it out: 16 '#' join the 17
        // empty header values, one more '#' comes before the pairs, and then come seven '^' joined
        // by '#'.
        QTest::newRow("20(a)(1) with every value empty")
            << Setup([] {
                   Area(1, "A", 1);
                   AddValues(rsULCUS20a1, kUS20a1, {}, 1);
                   AddValues(rsSchemeFLD2, kFigures, {}, 1);
                   AddValues(rsSchemeFLD3, kFigures, {}, 1);
               })
            << false << 1 << 0 << section("1", 1, {block(1, "712", "A#1#0", "###", {}, {}, "#################^#^#^#^#^#^#^")});

        // Without a 20(a)(1) header row, the 17 header values are still written empty. The pairs
        // "10^5" and six empty ones therefore land where a header would put them.
        QTest::newRow("scheme figures without a header get 17 empty header values")
            << Setup([] {
                   Area(1, "A", 1);
                   AddValues(rsSchemeFLD2, kFigures, {"10"}, 1);
                   AddValues(rsSchemeFLD3, kFigures, {"5"}, 1);
               })
            << false << 1 << 0 << section("1", 1, {block(1, "712", "A#1#0", "###", {}, {}, "#################10^5#^#^#^#^#^#^")});

        // With propertyCard true, DOCCONTROLLINGOWNERSHIP is expected as "2". Because noOf712 is
        // 1, the second area row becomes the PRC block.
        QTest::newRow("property card controls ownership")
            << Setup([] {
                   Area(1, "A", 1);
                   Area(2, "P", 2);
               })
            << true << 1 << 0
            << section("2", 2, {block(1, "712", "A#1#0", "###"), block(2, "PRC", "P#2#0", "###")});

        // Extract 2's row is added before extract 1's, yet block 1 must come first. Each order
        // joins its area row by ExtNo, and section 22 appears only in block 2, whose row carries
        // ExtNo 2.
        QTest::newRow("rows out of order are written by ExtNo, orders paired by ExtNo")
            << Setup([] {
                   Area(2, "B", 2);
                   Area(1, "A", 1, "1");
                   Order(1, "A", "1", "o1", "r1");
                   Order(2, "B", "3", "o2", "r2");
                   Add(rsULCUS22, {{"FLD1", "22"}, {"FLD2", "2"}, {"ExtNo", 2}});
               })
            << false << 2 << 0
            << section("1", 2, {block(1, "712", "A#1#1", "A#1#o1#r1"), block(2, "712", "B#2#0", "B#3#o2#r2", {}, {}, {}, "22#2")});

        // With both counts at 2, only two blocks are expected. The row "gone", with ExtNo 3, must
        // not appear.
        QTest::newRow("rows past the number of extracts are left out")
            << Setup([] {
                   Area(1, "A", 1);
                   Area(2, "B", 2);
                   Area(3, "gone", 3);
               })
            << false << 2 << 2 << section("1", 2, {block(1, "712", "A#1#0", "###"), block(2, "712", "B#2#0", "###")});

        // With no rows and both counts at 0, the section is its head alone: ownership "1",
        // NOOFEXTRACT 0, and no blocks.
        QTest::newRow("no area division") << Setup([] {}) << false << 0 << 0 << section("1", 0, {});
    }
    void writerText()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, propertyCard);
        QFETCH(int, noOf712);
        QFETCH(int, extracts);
        QFETCH(QString, expected);
        // setup runs inside the test body, after init(), and fills the tables the writer reads
        // next.
        setup();
        QCOMPARE(mdlULC::ULCScrutinySection(propertyCard, noOf712, extracts), expected);
    }

    // The writer puts back the filters and rows the window and the order
    // windows stand on.
    void writerLeavesTheTablesAsFound()
    {
        // Each table is filtered and positioned on something other than the full set. After the
        // call, the filters must be unchanged, rsAreaDivision must stand on B, and the filtered
        // details must hold the one row of extract 2.
        Area(1, "A", 1);
        Area(2, "B", 2);
        Order(1, "A", "1", "", "");
        Order(2, "B", "3", "", "");
        rsAreaDivision->setFilter("ExtNo = 2");
        rsULCDetails->setFilter("ExtNo = 2");
        rsULCUS22->setFilter("ExtNo = 1");
        mdlULC::ULCScrutinySection(false, 2, 0);
        QCOMPARE(rsAreaDivision->filter(), QStringLiteral("ExtNo = 2"));
        QCOMPARE(rsAreaDivision->field("Name").toString(), QStringLiteral("B"));
        QCOMPARE(rsULCDetails->recordCount(), 1);
        QCOMPARE(rsULCDetails->field("ExtNo").toInt(), 2);
        QCOMPARE(rsULCUS22->filter(), QStringLiteral("ExtNo = 1"));
    }

    // makeULCScrutinyXML: the window's option and the proposal's extract counts.
    void makeULCScrutinyXMLTakesTheOptionAndTheCounts()
    {
        // There are three area rows, but the counts give one 7/12 extract and one property card,
        // so C is expected to be left out. The second option (index 1) must be written as
        // DOCCONTROLLINGOWNERSHIP "2".
        Area(1, "A", 1);
        Area(2, "B", 2);
        Area(3, "C", 3);
        intNoOf712Extract = 1;
        intNoOfPRC = 1;
        frmScrutinyULC::get().optDocCtrlOwn[1]->setValue(true);
        mdlULC::makeULCScrutinyXML();
        QCOMPARE(strULCScrutinyXML, section("2", 2, {block(1, "712", "A#1#0", "###"), block(2, "PRC", "B#2#0", "###")}));
        // makeULCScrutinyXML must also be found among the registered procedures of mdlProject.
        QVERIFY(forms::HasProcedure("mdlProject", "makeULCScrutinyXML"));
    }

    // ---- the reader --------------------------------------------------------

    void readerFillsEveryTable()
    {
        // Block 1 carries every order with two plot rows. Block 2 is a property card with an
        // escaped ampersand in its name and the area "x". Exactly one note is expected, for that
        // area, naming "0" as the next save's value.
        const QString text = section("1", 2, {block(1, "712", "A,B#120.5#1", "A,B#2#12/3#ok", kUS84Values.join('#'),
                                                    {kPlotText, kPlotText}, kEveryOrder20a1, "100#50"),
                                              block(2, "PRC", "Sita &amp; Co#x#0", "Sita &amp; Co###")});
        QCOMPARE(readSection(text), QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-2 (block 2)/AREADIVISION value 2: \"x\" is not a number; "
                                                "the Area of the area division was left as a new window has it; the next "
                                                "save writes \"0\""});

        // Block 2's name comes back unescaped as "Sita & Co", and its Area falls back to 0.
        QCOMPARE(RowsOf(rsAreaDivision, 1, {"Name", "Area", "DocStatus"}), QStringLiteral("A,B|120.5|1"));
        QCOMPARE(RowsOf(rsAreaDivision, 2, {"Name", "Area", "DocStatus"}), QStringLiteral("Sita & Co|0|0"));
        QCOMPARE(RowsOf(rsULCDetails, 1, {"Name", "ULCOrderSelection", "OrderNo", "Remarks", "Details"}),
                 QStringLiteral("A,B|2|12/3|ok|~"));
        QCOMPARE(RowsOf(rsUS84, 1, kUS84 + QStringList{"NoOfPlots"}), kUS84Values.join('|') + "|2");
        // RowsOf joins a row's columns with '|' and rows with '/'. The expected text is plot 1 and
        // then plot 2, each with the fifteen plot values.
        QCOMPARE(RowsOf(rsUS84Table, 1, QStringList{"No"} + kPlot),
                 "1|" + kPlotValues.join('|') + "/2|" + kPlotValues.join('|'));
        QCOMPARE(RowsOf(rsULCUS20a1, 1, kUS20a1), kUS20a1Values.join('|'));
        // The seven pairs split back into seven FLD columns. "10^5" gives 10 and 5, "30^" gives 30
        // and an empty value, and each of the four "^" gives two empty values.
        QCOMPARE(RowsOf(rsSchemeFLD2, 1, kFigures), QStringLiteral("10|20|30||||"));
        QCOMPARE(RowsOf(rsSchemeFLD3, 1, kFigures), QStringLiteral("5|6|||||"));
        QCOMPARE(RowsOf(rsULCUS22, 1, {"FLD1", "FLD2"}), QStringLiteral("100|50"));
        // The 8(4) and 20(a)(1) orders written empty come back as no order,
        // as a new proposal has them; section 22's "#" as one row of empty
        // values.
        QCOMPARE(RowsOf(rsUS84, 2, {"CaseNo", "Survey", "NoOfPlots"}), QString());
        QCOMPARE(RowsOf(rsUS84Table, 2, {"No"}), QString());
        QCOMPARE(RowsOf(rsULCUS20a1, 2, {"TypeOfScheme", "SpecDisc"}), QString());
        QCOMPARE(RowsOf(rsSchemeFLD2, 2, {"FLD1", "FLD7"}), QString());
        QCOMPARE(RowsOf(rsSchemeFLD3, 2, {"FLD1", "FLD7"}), QString());
        QCOMPARE(RowsOf(rsULCUS22, 2, {"FLD1", "FLD2"}), QStringLiteral("|"));
        // The extract count box shows the two blocks read, and the filled flag is set. Ownership
        // "1" sets the 7/12 flag and makes rsAreaDivision the same table as rsAreaDivision712.
        QCOMPARE(frmScrutinyULC::get().txtNoOfExtranct->text(), QStringLiteral("2"));
        QVERIFY(blnAreaDivisionFilled);
        QVERIFY(blnIs712Extract);
        QCOMPARE(rsAreaDivision712, rsAreaDivision);
    }

    // A part with fewer values than the writer writes: the rest are read as
    // empty, and noted with the whole part as the next save writes it.
    void readerTakesMissingPartsAsEmpty_data()
    {
        // blockText is everything inside EXTRACT-1. table selects one of the tables mapped in the
        // test body, and columns are read from row 1 of that table.
        QTest::addColumn<QString>("blockText");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("notes");   // what each line of the fault box says, after the place
        // A sound area and order, and an empty 8(4) header with plot count 0. Each row then
        // damages only the one part it is about.
        const QString area = el("AREADIVISION", "A#1#0") + el("ULCORDER", "A###");
        const QString rest = el("ULC-US-84", "") + el("NO-OF-PLOT", "0");
        // AREADIVISION is read as three values, and "A" has one, so Area and DocStatus come back
        // empty. The empty Area gets a second note because the save writes "0" for it.
        QTest::newRow("an area division of one part")
            << el("AREADIVISION", "A") + el("ULCORDER", "") + rest + el("ULC-US-20a1", "") + el("ULC-US-22", "#")
            << "rsAreaDivision" << QStringList{"Name", "Area", "DocStatus"} << "A|0|"
            << QStringList{"AREADIVISION: \"A\" has 1 value joined by \"#\", 3 are read; the values after value 1 were read as "
                           "empty; the next save writes \"A#0#\"",
                           "AREADIVISION value 2: \"\" was read; the next save writes \"0\""};
        QTest::newRow("an order of two parts")
            << el("AREADIVISION", "A#1#0") + el("ULCORDER", "A#1") + rest + el("ULC-US-20a1", "") + el("ULC-US-22", "#")
            << "rsULCDetails" << QStringList{"ULCOrderSelection", "OrderNo", "Remarks"} << "1||"
            << QStringList{"ULCORDER: \"A#1\" has 2 values joined by \"#\", 4 are read; the values after value 2 were read as "
                           "empty; the next save writes \"A#1##\""};
        // The 20(a)(1) part is read as 24 values: the 17 header values plus the 7 scheme pairs.
        QTest::newRow("a short 20(a)(1) header")
            << area + rest + el("ULC-US-20a1", "1#1") + el("ULC-US-22", "#")
            << "rsULCUS20a1" << QStringList{"TypeOfScheme", "AMGSubmitted", "Details", "SpecDisc"} << "1|1||"
            << QStringList{"ULC-US-20a1: \"1#1\" has 2 values joined by \"#\", 24 are read; the values after value 2 were read "
                           "as empty; the next save writes \"1#1################\""};
        // After 17 empty header values come "7" and "8^9", two of the seven pairs. "7" has no '^',
        // so row 1's FLD3 is empty. "8^9" puts 9 in row 2, which gives "|9|" across FLD1 to FLD3
        // of rsSchemeFLD3.
        QTest::newRow("scheme pairs without ^")
            << area + rest + el("ULC-US-20a1", "#################7#8^9") + el("ULC-US-22", "#")
            << "rsSchemeFLD3" << QStringList{"FLD1", "FLD2", "FLD3"} << "|9|"
            << QStringList{"ULC-US-20a1: \"#################7#8^9\" holds 2 of the 7 scheme rows; the others were read as empty; "
                           "the next save writes \"#################7^#8^9#^#^#^#^#^\"",
                           "ULC-US-20a1 scheme row 1: \"7\" has 1 value joined by \"^\", 2 are read; the values after value 1 were "
                           "read as empty; the next save writes \"7^\""};
        QTest::newRow("a section-22 value alone")
            << area + rest + el("ULC-US-20a1", "") + el("ULC-US-22", "12")
            << "rsULCUS22" << QStringList{"FLD1", "FLD2"} << "12|"
            << QStringList{"ULC-US-22: \"12\" has 1 value joined by \"#\", 2 are read; the values after value 1 were read as "
                           "empty; the next save writes \"12#\""};
        QTest::newRow("an 8(4) header of three parts")
            << area + el("ULC-US-84", "C#d#n") + el("NO-OF-PLOT", "0") + el("ULC-US-20a1", "") + el("ULC-US-22", "#")
            << "rsUS84" << QStringList{"CaseNo", "AppName", "Survey"} << "C|n|"
            << QStringList{"ULC-US-84: \"C#d#n\" has 3 values joined by \"#\", 9 are read; the values after value 3 were read as "
                           "empty; the next save writes \"C#d#n######\""};
        // The value read is quoted as every note quotes it: a tab is marked.
        QTest::newRow("an 8(4) header of three parts, a tab in one")
            << area + el("ULC-US-84", "C\td#d#n") + el("NO-OF-PLOT", "0") + el("ULC-US-20a1", "") + el("ULC-US-22", "#")
            << "rsUS84" << QStringList{"CaseNo", "AppName", "Survey"} << "C\td|n|"
            << QStringList{QString::fromUtf8("ULC-US-84: \"C\u2192d#d#n\" has 3 values joined by \"#\", 9 are read; the values after "
                                             "value 3 were read as empty; the next save writes \"C\u2192d#d#n######\"")};
        // An order part written empty is no order, as a new proposal has
        // none: the next save writes it empty again, and nothing is noted.
        QTest::newRow("an order part written empty")
            << area + rest + el("ULC-US-20a1", "") + el("ULC-US-22", "#")
            << "rsUS84" << QStringList{"CaseNo", "AppName", "Survey"} << "" << QStringList{};
    }
    void readerTakesMissingPartsAsEmpty()
    {
        QFETCH(QString, blockText);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QFETCH(QString, expected);
        QFETCH(QStringList, notes);
        // A one-extract section is built by hand around the row's block text, with ownership "1"
        // and count "1", so any note comes from the block alone.
        const QString text = "<ULCORDER-SCRUTINY>" + el("DOCCONTROLLINGOWNERSHIP", "1") + el("NOOFEXTRACT", "1")
                             + "<EXTRACT-1 DOCTYPE = '712' >" + blockText + "</EXTRACT-1></ULCORDER-SCRUTINY>";
        // "^" matches only at the start of each string, so the place is prepended to every
        // expected note.
        notes.replaceInStrings(QRegularExpression("^"), "NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)/");
        QCOMPARE(readSection(text), notes);
        const QMap<QString, RecordTableRef> tables{{"rsAreaDivision", rsAreaDivision}, {"rsULCDetails", rsULCDetails},
                                                   {"rsULCUS20a1", rsULCUS20a1},       {"rsSchemeFLD3", rsSchemeFLD3},
                                                   {"rsULCUS22", rsULCUS22},           {"rsUS84", rsUS84}};
        QCOMPARE(RowsOf(tables[table], 1, columns), expected);
    }

    // An order value longer than the one-line box its window shows it in is
    // cut there when read, and noted, as the other boxes a file fills are;
    // one that fits is read whole.
    void longOrderValuesAreCutAndNoted_data()
    {
        // position is the value's zero-based index within the element, and length is the size of
        // the value written there.
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("position");   // of the value in the element, from 0
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("length");
        // The lengths 40000, 32768 and 100000 exceed the 32767 characters that the expected note
        // gives as the box's size. A value of 32767 characters fits and must come with no note.
        QTest::newRow("8(4) applicant's address") << "ULC-US-84" << 3 << "rsUS84" << "AppAddress" << 40000;
        QTest::newRow("20(a)(1) details") << "ULC-US-20a1" << 2 << "rsULCUS20a1" << "Details" << 32768;
        QTest::newRow("8(4) survey number") << "ULC-US-84" << 8 << "rsUS84" << "Survey" << 100000;
        QTest::newRow("an address that fits") << "ULC-US-84" << 3 << "rsUS84" << "AppAddress" << 32767;
    }
    void longOrderValuesAreCutAndNoted()
    {
        QFETCH(QString, element);
        QFETCH(int, position);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, length);
        // The value is all 'a' with a final 'z'. A cut value therefore loses the 'z', and the
        // quoted windows show whether they reach the value's end.
        const QString text = QString(length - 1, 'a') + 'z';
        QStringList us84 = kUS84Values, us20a1 = kUS20a1Values, us22{"1", "2"};
        // A reference to one of the three lists, so the assignment below changes the list that is
        // joined into that part. Any other element name selects us22.
        QStringList& values = element == "ULC-US-84" ? us84 : element == "ULC-US-20a1" ? us20a1 : us22;
        values[position] = text;
        // The area "A#1#0" and the order "A#1##" are sound, and no plot rows are written. The long
        // value is then the only source of a note.
        const QString b = block(1, "712", "A#1#0", "A#1##", us84.join('#'), {}, us20a1.join('#') + '#', us22.join('#'));
        const QStringList faults = readSection(section("1", 1, {b}));
        // The table should hold 32767 characters of any longer value, and the whole value
        // otherwise.
        const int kept = qMin(length, 32767);
        // Noted as every box a file fills is: the value read from 40
        // characters before the box's end, and the part kept as the save
        // writes it, up to its end, each with its length.
        const QString ellipsis = QString::fromUtf8("\u2026");
        // The read window starts 40 characters before the box's end, at index 32727, and runs 200
        // characters. At 40000 or 100000 characters it lies among the a's with text on both sides,
        // so it gets an ellipsis at each end. At 32768 it would pass the end, so the last 200
        // characters, ending in 'z', are shown with a leading ellipsis.
        const QString read = length >= 32767 + 160
                                 ? QStringLiteral("\"%1%2%1\" (%3 characters)").arg(ellipsis, QString(200, 'a')).arg(length)
                                 : QStringLiteral("\"%1%2\" (%3 characters)").arg(ellipsis, text.right(200)).arg(length);
        // The kept part is quoted by its last 200 characters, all 'a', after one ellipsis.
        // position + 1 turns the zero-based index into the value number the note uses.
        QCOMPARE(faults, length > kept ? QStringList{QStringLiteral("NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)/%1 value %2: %3 is longer than "
                                                                    "the box holds (32767 characters); the rest was cut off; the next "
                                                                    "save writes \"%4%5\" (32767 characters)")
                                                         .arg(element)
                                                         .arg(position + 1)
                                                         .arg(read, ellipsis, QString(200, 'a'))}
                                       : QStringList{});
        const QMap<QString, RecordTableRef> tables{{"rsUS84", rsUS84}, {"rsULCUS20a1", rsULCUS20a1}, {"rsULCUS22", rsULCUS22}};
        // The stored column must be the first kept characters, for example 32767 a's for a
        // 40000-character value, with no 'z'.
        QCOMPARE(RowsOf(tables[table], 1, {column}), text.left(kept));
    }

    // A number the program computes with or checks (the area division's
    // area, the 8(4) figures and plot areas, the 20(a)(1) counts, the
    // section-22 areas) is taken whole or not at all: a plain number as
    // written, digits grouped in thousands as that number (noted), anything
    // else not at all (noted; the value a new row has). Texts stay as read.
    void readerTakesNumbersWholeOrNotAtAll_data()
    {
        // part and index pick the value replaced. scheme becomes the first 20(a)(1) header value.
        // stored is the column's expected text, and an empty fault means no note.
        QTest::addColumn<QString>("part");      // the values changed: area, us84, plot, us20a1, fld2, fld3, us22
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("scheme");    // the 20(a)(1) scheme type
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("fault");
        const QString at = "NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)/";
        // Note templates: %1 is the value read, %2 is the box the note names, and %3 is what that
        // box was given.
        const QString grouped = "\"%1\" has thousands grouping; %2 was given %3";
        const QString notNumber = "\"%1\" is not a number; %2 was left as a new window has it; the next save writes it empty";
        const QString notWhole = "\"%1\" is not a whole number; %2 was left as a new window has it; the next save writes it empty";
        const QString area = "the Area of the area division";
        // Read on its own, the block's area is the one written, 0 without one.
        const QString areaNotNumber = "\"%1\" is not a number; %2 was left as a new window has it; the next save writes \"0\"";
        // Adds one data row. scheme defaults to "2", under which SpecDisc is read as a text. The
        // rows that pass "1" make it a count that must be whole.
        const auto row = [](const char* name, const QString& part, int index, const QString& value, const QString& table,
                            const QString& column, const QString& stored, const QString& fault, const QString& scheme = "2") {
            QTest::newRow(name) << part << index << value << scheme << table << column << stored << fault;
        };
        // "120.50" is taken and stored as 120.5. It is noted only because the save will write it
        // differently, while "120.5" as written gives no note.
        row("area: plain", "area", 1, "120.50", "rsAreaDivision", "Area", "120.5",
            at + "AREADIVISION value 2: \"120.50\" was read; the next save writes \"120.5\"");
        row("area: the number as written", "area", 1, "120.5", "rsAreaDivision", "Area", "120.5", "");
        // A text box keeps its blanks: " C-1 " is stored as read. The note still says the save
        // writes "C-1", and in notes each blank is shown as '·'.
        row("8(4) case number: blanks around", "us84", 0, " C-1 ", "rsUS84", "CaseNo", " C-1 ",
            at + QString::fromUtf8("ULC-US-84 value 1: \"·C-1·\" was read; the next save writes \"C-1\""));
        // Indian grouping "12,34,567.50" and Western grouping "1,234,567.5" both give 1234567.5.
        // Only the first also names what the save writes, because its trailing zero is dropped.
        row("area: Indian grouping", "area", 1, "12,34,567.50", "rsAreaDivision", "Area", "1234567.5",
            at + "AREADIVISION value 2: " + grouped.arg("12,34,567.50", area, "1234567.50") + "; the next save writes \"1234567.5\"");
        row("area: Western grouping", "area", 1, "1,234,567.5", "rsAreaDivision", "Area", "1234567.5",
            at + "AREADIVISION value 2: " + grouped.arg("1,234,567.5", area, "1234567.5"));
        // "1e3", a comma in no thousands place ("1,23") and an empty value are not taken. Area
        // stays 0.
        row("area: E notation", "area", 1, "1e3", "rsAreaDivision", "Area", "0",
            at + "AREADIVISION value 2: " + areaNotNumber.arg("1e3", area));
        row("area: a comma that is not grouping", "area", 1, "1,23", "rsAreaDivision", "Area", "0",
            at + "AREADIVISION value 2: " + areaNotNumber.arg("1,23", area));
        row("area: empty", "area", 1, "", "rsAreaDivision", "Area", "0",
            at + "AREADIVISION value 2: \"\" was read; the next save writes \"0\"");
        // Once its grouping is removed, the 8(4) total keeps "53237.50" with its trailing zero,
        // unlike the area division's Area.
        row("8(4) total under ownership: grouped", "us84", 4, "53,237.50", "rsUS84", "TotalAreaUnderOwnerShip", "53237.50",
            at + "ULC-US-84 value 5: " + grouped.arg("53,237.50", "Total Area Under Ownership (txtTotAreaOwnerShip)", "53237.50"));
        // Letters or blanks inside make a value no number. The 8(4) box is left empty, and the
        // note says the save writes it empty.
        row("8(4) deduction: letters", "us84", 5, "5.0x", "rsUS84", "AreaDeduction", "",
            at + "ULC-US-84 value 6: " + notNumber.arg("5.0x", "Area Deduction (txtAreaDeduction)"));
        row("8(4) green belt: blanks inside", "us84", 6, "2 0", "rsUS84", "GreenBelt", "",
            at + "ULC-US-84 value 7: " + notNumber.arg("2 0", "Green belt or agri. land (txtGreenBelt)"));
        // A plain negative number is taken as written. A case number that merely looks like a
        // number is a text and passes without a note.
        row("8(4) surplus: negative, plain", "us84", 7, "-5", "rsUS84", "Surplus", "-5", "");
        row("8(4) case number: a text", "us84", 0, "1,2e3", "rsUS84", "CaseNo", "1,2e3", "");
        row("8(4) plot area: grouped", "plot", 3, "1,00,000", "rsUS84Table", "TotalArea", "100000",
            at + "US-84-PLOT-1 value 4: " + grouped.arg("1,00,000", "the Total Area of plot 1 (dgdTableAB)", "100000"));
        row("8(4) plot area: E notation", "plot", 3, "1E2", "rsUS84Table", "TotalArea", "",
            at + "US-84-PLOT-1 value 4: " + notNumber.arg("1E2", "the Total Area of plot 1 (dgdTableAB)"));
        row("8(4) plot village: a text", "plot", 0, "1e3", "rsUS84Table", "Village", "1e3", "");
        row("scheme count: grouped", "fld2", 0, "1,000", "rsSchemeFLD2", "FLD1", "1000",
            at + "ULC-US-20a1 scheme row 1: "
                + grouped.arg("1,000", "No of tenement to be constructed of scheme row 1 (dgdSchemeDetails)", "1000"));
        // Scheme counts must be whole numbers. "2.5" in FLD3 and "1e3" in FLD2 are left empty and
        // noted as not whole.
        row("scheme count: a fraction", "fld3", 1, "2.5", "rsSchemeFLD3", "FLD2", "",
            at + "ULC-US-20a1 scheme row 2: "
                + notWhole.arg("2.5", "No of tenement to be sold to govt. nominees at fixed rate of scheme row 2 (dgdSchemeDetails)"));
        row("plotting scheme count: E notation", "fld2", 2, "1e3", "rsSchemeFLD2", "FLD3", "",
            at + "ULC-US-20a1 scheme row 3: " + notWhole.arg("1e3", "No. of plots of scheme row 3 (dgdSchemeDetails)"), "1");
        // With scheme type "1", SpecDisc is the total number of plots and must be whole. With the
        // default "2", the same place keeps "2.5 sq m" as a text.
        row("plotting scheme total of plots: a fraction", "us20a1", 16, "2.5", "rsULCUS20a1", "SpecDisc", "",
            at + "ULC-US-20a1 value 17: " + notWhole.arg("2.5", "Total number of plots to be developed (txtSpeDisScheme)"), "1");
        row("other schemes' built-up area: a text", "us20a1", 16, "2.5 sq m", "rsULCUS20a1", "SpecDisc", "2.5 sq m", "");
        row("20(a)(1) surplus shown: a text", "us20a1", 7, "1,234", "rsULCUS20a1", "v", "1,234", "");
        // Section-22 values are numbers: grouping is removed and "1.2.3" is left empty. " 12 "
        // with blanks around is stored as read, with no note.
        row("section 22: grouped", "us22", 0, "12,34,567.50", "rsULCUS22", "FLD1", "1234567.50",
            at + "ULC-US-22 value 1: " + grouped.arg("12,34,567.50", "Area Of existing Structure (txtAreaExistingStruct)", "1234567.50"));
        row("section 22: two points", "us22", 1, "1.2.3", "rsULCUS22", "FLD2", "",
            at + "ULC-US-22 value 2: " + notNumber.arg("1.2.3", "Land Apprurant Area (txtLandAppurantArea)"));
        row("section 22: blanks around", "us22", 1, " 12 ", "rsULCUS22", "FLD2", " 12 ", "");
        // Digits of another script are the digits they are, noted with what
        // the save writes; a text keeps them.
        row("area: Devanagari digits", "area", 1, "१२०.५", "rsAreaDivision", "Area", "120.5",
            at + "AREADIVISION value 2: \"१२०.५\" was read; the next save writes \"120.5\"");
        row("8(4) total under ownership: full-width digits", "us84", 4, "５３２３７.５０", "rsUS84", "TotalAreaUnderOwnerShip",
            "53237.50", at + "ULC-US-84 value 5: \"５３２３７.５０\" was read; the next save writes \"53237.50\"");
        row("scheme count: Arabic-Indic digits, grouped", "fld2", 0, "١,٠٠٠", "rsSchemeFLD2", "FLD1", "1000",
            at + "ULC-US-20a1 scheme row 1: "
                + grouped.arg("١,٠٠٠", "No of tenement to be constructed of scheme row 1 (dgdSchemeDetails)", "1000"));
        row("section 22: Devanagari digits, blanks around", "us22", 1, " १२ ", "rsULCUS22", "FLD2", " 12 ",
            at + QString::fromUtf8("ULC-US-22 value 2: \"·१२·\" was read; the next save writes \"·12·\""));
        row("8(4) case number: a text keeps its digits", "us84", 0, "क-१", "rsUS84", "CaseNo", "क-१", "");
    }
    void readerTakesNumbersWholeOrNotAtAll()
    {
        QFETCH(QString, part);
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QString, scheme);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QString, fault);
        // Sound values for each group. The area's status is 0, and each fld list holds seven
        // entries, one per scheme pair.
        QMap<QString, QStringList> values{{"area", {"A", "1", "0"}},
                                          {"us84", kUS84Values},
                                          {"plot", kPlotValues},
                                          {"us20a1", kUS20a1Values},
                                          {"fld2", {"10", "20", "30", "", "", "", ""}},
                                          {"fld3", {"5", "6", "", "", "", "", ""}},
                                          {"us22", {"100", "50"}}};
        // The scheme type is set before the changed value, so the row's own value wins if it
        // targets the same place.
        values["us20a1"][0] = scheme;
        values[part][index] = value;
        // The 20(a)(1) text is rebuilt here. Each of the 17 header values is followed by '#', then
        // come the seven FLD2^FLD3 pairs joined by '#'. With sound figures the pairs are
        // "10^5#20^6#30^#^#^#^#^".
        QString us20a1;
        for (const QString& v : values["us20a1"])
            us20a1 += v + '#';
        QStringList pairs;
        for (int k = 0; k < 7; ++k)
            pairs << values["fld2"][k] + '^' + values["fld3"][k];
        us20a1 += pairs.join('#');
        // One plot row is written from the plot values, so a plot change always lands on plot 1.
        const QString b = block(1, "712", values["area"].join('#'), "A#1##", values["us84"].join('#'), {values["plot"].join('#')},
                                us20a1, values["us22"].join('#'));
        // At most one note is expected, and an empty fault column means the value must read
        // quietly.
        QCOMPARE(readSection(section("1", 1, {b})), fault.isEmpty() ? QStringList() : QStringList{fault});
        const QMap<QString, RecordTableRef> tables{{"rsAreaDivision", rsAreaDivision}, {"rsUS84", rsUS84},
                                                   {"rsUS84Table", rsUS84Table},       {"rsSchemeFLD2", rsSchemeFLD2},
                                                   {"rsSchemeFLD3", rsSchemeFLD3},     {"rsULCUS20a1", rsULCUS20a1},
                                                   {"rsULCUS22", rsULCUS22}};
        QCOMPARE(RowsOf(tables[table], 1, {column}), stored);
    }

    // The counts give way to the blocks and plot rows present: each count
    // that is no whole number or not theirs is noted with the value read
    // and what the next save writes, the number of those read.
    void readerNotesCountsItCannotFollow_data()
    {
        // The two counts are given as written. extractsRead and plotsRead are how many extracts,
        // and how many plot rows per extract, must be kept.
        QTest::addColumn<QString>("noOfExtract");
        QTest::addColumn<QString>("noOfPlot");
        QTest::addColumn<int>("extractsRead");
        QTest::addColumn<int>("plotsRead");
        QTest::addColumn<QStringList>("faults");
        const QString at = "NTS/ULCORDER-SCRUTINY/";
        // Builds the same plot-count note once for each of the three blocks, each with its own
        // EXTRACT-n place.
        const auto everyBlock = [&](const QString& what) {
            QStringList lines;
            for (int n = 1; n <= 3; ++n)
                lines << at + QStringLiteral("EXTRACT-%1 (block %1)/NO-OF-PLOT: ").arg(n) + what;
            return lines;
        };
        // Every block present is read whatever NOOFEXTRACT says. A count that disagrees is noted
        // with 3, the number present, as the next save's value.
        QTest::newRow("fewer extracts than blocks: every block is read")
            << "2" << "1" << 3 << 1
            << QStringList{at + "NOOFEXTRACT: \"2\" counts 2 extracts, the section holds 3; those were read; the next save writes \"3\""};
        QTest::newRow("more extracts than blocks")
            << "5" << "1" << 3 << 1
            << QStringList{at + "NOOFEXTRACT: \"5\" counts 5 extracts, the section holds 3; those were read; the next save writes \"3\""};
        QTest::newRow("an extract count that is no number")
            << "two" << "1" << 3 << 1
            << QStringList{at + "NOOFEXTRACT: \"two\" is not a whole number; the 3 extracts present were read; the next save "
                                "writes \"3\""};
        QTest::newRow("an extract count with a fraction")
            << "2.005" << "1" << 3 << 1
            << QStringList{at + "NOOFEXTRACT: \"2.005\" is not a whole number; the 3 extracts present were read; the next save "
                                "writes \"3\""};
        // " 3.0" is taken as 3 but noted, with its leading blank shown as '·'.
        QTest::newRow("an extract count written otherwise")
            << " 3.0" << "1" << 3 << 1 << QStringList{at + QString::fromUtf8("NOOFEXTRACT: \"·3.0\" was read; the next save writes \"3\"")};
        QTest::newRow("counts in digits of another script")
            << "３" << "१" << 3 << 1
            << QStringList{at + "NOOFEXTRACT: \"３\" was read; the next save writes \"3\""}
                   + everyBlock("\"१\" was read; the next save writes \"1\"");
        // A plot count above the rows present gives way to the one row there. "-1" and "2.005" are
        // not whole counts.
        QTest::newRow("more plots than elements")
            << "3" << "4" << 3 << 1
            << everyBlock("\"4\" counts 4 plots, the extract holds 1; that one was read; the next save writes \"1\"");
        QTest::newRow("a plot count that is no number")
            << "3" << "-1" << 3 << 1
            << everyBlock("\"-1\" is not a whole number; the 1 plot present was read; the next save writes \"1\"");
        QTest::newRow("a plot count with a fraction")
            << "3" << "2.005" << 3 << 1
            << everyBlock("\"2.005\" is not a whole number; the 1 plot present was read; the next save writes \"1\"");
    }
    void readerNotesCountsItCannotFollow()
    {
        QFETCH(QString, noOfExtract);
        QFETCH(QString, noOfPlot);
        QFETCH(int, extractsRead);
        QFETCH(int, plotsRead);
        QFETCH(QStringList, faults);
        QString blocks;
        // Three 712 blocks, each with one plot row and section 22 "7#8". A plot count followed
        // past the real rows would show up as a wrong section-22 row.
        for (int n = 1; n <= 3; ++n)
            blocks += QStringLiteral("<EXTRACT-%1 DOCTYPE = '712' >").arg(n) + el("AREADIVISION", "A#1#0")
                      + el("ULCORDER", "A#3##") + el("ULC-US-84", "") + el("NO-OF-PLOT", noOfPlot)
                      + el("US-84-PLOT-1", kPlotText) + el("ULC-US-20a1", "") + el("ULC-US-22", "7#8")
                      + QStringLiteral("</EXTRACT-%1>").arg(n);
        const QString text = "<ULCORDER-SCRUTINY>" + el("DOCCONTROLLINGOWNERSHIP", "1")
                             + el("NOOFEXTRACT", noOfExtract) + blocks + "</ULCORDER-SCRUTINY>";
        QCOMPARE(readSection(text), faults);
        // Clearing the filter lets recordCount cover the area rows of every extract, not only the
        // current one.
        rsAreaDivision->setFilter("");
        QCOMPARE(rsAreaDivision->recordCount(), extractsRead);
        // RowsOf separates rows by '/', so the split size is the number of plot rows read for
        // extract 1.
        QCOMPARE(RowsOf(rsUS84Table, 1, {"No"}).split('/').size(), plotsRead);
        // What follows the plots is still found in its place.
        QCOMPARE(RowsOf(rsULCUS22, 1, {"FLD1", "FLD2"}), QStringLiteral("7|8"));
        // The save writes the counts of what was read.
        const QString saved = mdlULC::ULCScrutinySection(false, 1, 0);
        // The save must write the counts of what was read: NOOFEXTRACT equal to extractsRead, and
        // one NO-OF-PLOT of plotsRead in each extract.
        QVERIFY2(saved.contains(el("NOOFEXTRACT", QString::number(extractsRead))), qPrintable(saved));
        QCOMPARE(saved.count(el("NO-OF-PLOT", QString::number(plotsRead))), extractsRead);
    }

    // Read on its own, the block at place i is extract i: a DOCTYPE missing
    // or neither '712' nor 'PRC' is noted with what the save writes for that
    // extract, a 7/12 extract's up to the proposal's count of them.
    void docTypesReadOnTheirOwnAreNotedWithWhatTheSaveWrites()
    {
        // intNoOf712Extract is a global. It is put back before any check, because a failing
        // QCOMPARE leaves the function and would otherwise leave it changed for later tests.
        const qint32 before = intNoOf712Extract;
        intNoOf712Extract = 1;
        // Block 2 is written as a property card, then its DOCTYPE attribute is cut out, leaving
        // "<EXTRACT-2>".
        const QString untyped = block(2, "PRC", "C#2#0", "C###").replace(" DOCTYPE = 'PRC' ", "");
        // With one 7/12 extract in the proposal, block 1 (typed "XYZ") takes the 7/12 place and is
        // noted as 712. Untyped block 2 becomes property card 1 and is noted as PRC. Block 3 is a
        // sound PRC and gets no note.
        const QStringList faults = readSection(section("1", 3, {block(1, "XYZ", "A#1#0", "A###"), untyped,
                                                                block(3, "PRC", "D#3#0", "D###")}));
        const QString saved = mdlULC::ULCScrutinySection(false, intNoOf712Extract, 0);
        intNoOf712Extract = before;
        QCOMPARE(faults, (QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1): the attribute DOCTYPE: \"XYZ\" was read; it is "
                                      "neither '712' nor 'PRC'; the orders were read for 7/12 extract 1; the next save writes \"712\"",
                                      "NTS/ULCORDER-SCRUTINY/EXTRACT-2 (block 2): the attribute DOCTYPE is missing; the orders were "
                                      "read for property card 1; the next save writes \"PRC\""}));
        for (const char* tag : {"<EXTRACT-1 DOCTYPE = '712' >", "<EXTRACT-2 DOCTYPE = 'PRC' >", "<EXTRACT-3 DOCTYPE = 'PRC' >"})
            QVERIFY2(saved.contains(QLatin1String(tag)), qPrintable(saved));
    }

    // The parts of a block (AREADIVISION, ULCORDER, ULC-US-84, NO-OF-PLOT,
    // ULC-US-20a1, ULC-US-22) are known by their names, one written with a
    // single change by that name too, another mistyped one by its place
    // next to the others; the plot rows between NO-OF-PLOT and
    // ULC-US-20a1 are read by their places, whatever their tags. A plot row
    // is read as plot r at its place r, and a tag other than US-84-PLOT-r
    // is noted; no value of one part is read into another. A block whose
    // tags alone were damaged is saved as the sound block; every save reads
    // back quietly as itself.
    void readerTakesEachPartOfABlockByItsPlace_data()
    {
        // Each data row gives the plot villages, the damage to apply, the rows expected after
        // reading, the notes expected, and whether the save must equal the undamaged block.
        QTest::addColumn<QStringList>("plots");    // the villages of the block's plot rows, each its own row
        QTest::addColumn<Damage>("damage");        // on the sound block's text
        QTest::addColumn<QString>("read");         // No|Village of each plot row read; the scheme type; section 22
        QTest::addColumn<QStringList>("notes");    // after the block's tag and place
        QTest::addColumn<bool>("sound");           // the save writes the sound block
        const QStringList one{"P1"}, two{"P1", "P2"};
        // The result of reading a sound two-plot block: plot rows "1|P1/2|P2", scheme type 2, and
        // section 22 "100|50".
        const QString both = "1|P1/2|P2 ; 2 ; 100|50";
        // Renames both the opening and the closing tag of an element and leaves its content
        // untouched.
        const auto tag = [](const QString& from, const QString& to) {
            return Damage{{"<" + from + ">", "<" + to + ">"}, {"</" + from + ">", "</" + to + ">"}};
        };
        // The note expected for a plot row taken by its place: the tag as found, its row place,
        // and the plot number the save gives it.
        const auto plotAt = [](const QString& tag, int row, int r) {
            return QStringLiteral("/%1 (row %2): read as plot %3 by its place; the next save writes it as US-84-PLOT-%3")
                .arg(tag)
                .arg(row)
                .arg(r);
        };
        QTest::newRow("sound") << two << Damage{} << both << QStringList{} << true;
        QTest::newRow("the plot row's tag mistyped, one row")
            << one << tag("US-84-PLOT-1", "US-84-PLT-1") << "1|P1 ; 2 ; 100|50" << QStringList{plotAt("US-84-PLT-1", 1, 1)}
            << true;
        QTest::newRow("the first plot row's tag mistyped, two rows")
            << two << tag("US-84-PLOT-1", "US-84-PLT-1") << both << QStringList{plotAt("US-84-PLT-1", 1, 1)} << true;
        QTest::newRow("the second plot row's tag mistyped, two rows")
            << two << tag("US-84-PLOT-2", "PLOT") << both << QStringList{plotAt("PLOT", 2, 2)} << true;
        // The values of a row read by its place are noted as any others.
        QTest::newRow("the plot row's tag mistyped, a value with blanks")
            << one << tag("US-84-PLOT-1", "US-84-PLT-1") + Damage{{">P1#", "> P1 #"}} << "1| P1  ; 2 ; 100|50"
            << QStringList{plotAt("US-84-PLT-1", 1, 1), QString::fromUtf8("/US-84-PLT-1 (row 1) value 1: \"·P1·\" was read; the next save writes \"P1\"")}
            << true;
        // A tag that differs only in letter case is read without a note.
        QTest::newRow("a plot row's tag in small letters") << one << tag("US-84-PLOT-1", "us-84-plot-1") << "1|P1 ; 2 ; 100|50"
                                                         << QStringList{} << true;
        QTest::newRow("two plot rows of one number")
            << two << tag("US-84-PLOT-2", "US-84-PLOT-1") << both << QStringList{plotAt("US-84-PLOT-1", 2, 2)} << true;
        // The two plot tags are swapped through the temporary name "x", in three steps applied in
        // order. Each row is still read by its place, and both are noted.
        QTest::newRow("plot rows numbered out of order")
            << two << tag("US-84-PLOT-1", "x") + tag("US-84-PLOT-2", "US-84-PLOT-1") + tag("x", "US-84-PLOT-2") << both
            << QStringList{plotAt("US-84-PLOT-2", 1, 1), plotAt("US-84-PLOT-1", 2, 2)} << true;
        // A tag one change away from a part's name is read by that name. Tags farther off, like
        // US20 and US22, are read by their place instead.
        QTest::newRow("the 20(a)(1) tag mistyped")
            << two << tag("ULC-US-20a1", "ULC-US-20a") << both
            << QStringList{"/ULC-US-20a: read as ULC-US-20a1 by its name, written with one change; the next save writes it as "
                           "ULC-US-20a1"}
            << true;
        QTest::newRow("the 20(a)(1) and section-22 tags mistyped")
            << two << tag("ULC-US-20a1", "US20") + tag("ULC-US-22", "US22") << both
            << QStringList{"/US20: read as ULC-US-20a1 by its place; the next save writes it as ULC-US-20a1",
                           "/US22: read as ULC-US-22 by its place; the next save writes it as ULC-US-22"}
            << true;
        // Without section 22 the save cannot reproduce the undamaged block, so sound is false. The
        // missing part is noted with "#" as its next text.
        QTest::newRow("the 20(a)(1) tag mistyped, no section 22")
            << two << tag("ULC-US-20a1", "ULC-US-20a") + Damage{{el("ULC-US-22", "100#50"), ""}} << "1|P1/2|P2 ; 2 ; |"
            << QStringList{"/ULC-US-20a: read as ULC-US-20a1 by its name, written with one change; the next save writes it as "
                           "ULC-US-20a1",
                           ": ULC-US-22 is missing; its values were read as empty; the next save writes \"#\""}
            << false;
        QTest::newRow("the 20(a)(1) tag unlike its name, no section 22")
            << two << tag("ULC-US-20a1", "US20") + Damage{{el("ULC-US-22", "100#50"), ""}} << "1|P1/2|P2 ; 2 ; |"
            << QStringList{"/US20: read as ULC-US-20a1 by its place; the next save writes it as ULC-US-20a1",
                           ": ULC-US-22 is missing; its values were read as empty; the next save writes \"#\""}
            << false;
        QTest::newRow("no section 22")
            << two << Damage{{el("ULC-US-22", "100#50"), ""}} << "1|P1/2|P2 ; 2 ; |"
            << QStringList{": ULC-US-22 is missing; its values were read as empty; the next save writes \"#\""} << false;
        QTest::newRow("no 20(a)(1) element")
            << two << Damage{{el("ULC-US-20a1", kEveryOrder20a1), ""}} << "1|P1/2|P2 ;  ; 100|50"
            << QStringList{": ULC-US-20a1 is missing; its values were read as empty; the next save writes "
                           "\"#################^#^#^#^#^#^#^\""}
            << false;
        // A plot row moved after section 22 is still read as plot 2, the last. The save puts it
        // back before the 20(a)(1) part.
        QTest::newRow("a plot row after section 22")
            << two << Damage{{el("US-84-PLOT-2", kPlotText).replace("Wakad", "P2"), ""},
                             {"</EXTRACT-1>", el("US-84-PLOT-2", kPlotText).replace("Wakad", "P2") + "</EXTRACT-1>"}}
            << both
            << QStringList{"/US-84-PLOT-2 (row 2): a plot row after the 20(a)(1) or section-22 part; read as plot 2, the last; "
                           "the next save writes it as US-84-PLOT-2, before them"}
            << true;
        QTest::newRow("both plot rows after section 22")
            << two << Damage{{el("US-84-PLOT-1", kPlotText).replace("Wakad", "P1") + el("US-84-PLOT-2", kPlotText).replace("Wakad", "P2"),
                              ""},
                             {"</EXTRACT-1>", el("US-84-PLOT-1", kPlotText).replace("Wakad", "P1")
                                                  + el("US-84-PLOT-2", kPlotText).replace("Wakad", "P2") + "</EXTRACT-1>"}}
            << both
            << QStringList{"/US-84-PLOT-1 (row 1): a plot row after the 20(a)(1) or section-22 part; read as plot 1; the next "
                           "save writes it as US-84-PLOT-1, before them",
                           "/US-84-PLOT-2 (row 2): a plot row after the 20(a)(1) or section-22 part; read as plot 2, the last; "
                           "the next save writes it as US-84-PLOT-2, before them"}
            << true;
        // Out of order, as few as can be are noted: the plot count rather
        // than the two plot rows before it.
        QTest::newRow("the plot count after the plot rows")
            << two << Damage{{el("NO-OF-PLOT", "2"), ""}, {"<ULC-US-20a1>", el("NO-OF-PLOT", "2") + "<ULC-US-20a1>"}} << both
            << QStringList{"/NO-OF-PLOT: stands after US-84-PLOT-2; read as NO-OF-PLOT by its name; the next save writes it after "
                           "ULC-US-84"}
            << true;
        // Among the plot rows, after the head wherever its parts stand, a
        // mistyped tag is a plot row.
        QTest::newRow("the plot count first, a plot row's tag mistyped")
            << two
            << tag("US-84-PLOT-1", "US-84-PLT-1")
                   + Damage{{el("NO-OF-PLOT", "2"), ""}, {el("AREADIVISION", "A#1#0"), el("NO-OF-PLOT", "2") + el("AREADIVISION", "A#1#0")}}
            << both
            << QStringList{"/NO-OF-PLOT: stands first; read as NO-OF-PLOT by its name; the next save writes it after ULC-US-84",
                           plotAt("US-84-PLT-1", 1, 1)}
            << true;
        // The head is known by its names: a part deleted moves no other
        // part's values, a mistyped tag is read at its place.
        QTest::newRow("the area division's tag mistyped")
            << two << tag("AREADIVISION", "AREADIVISON") << both
            << QStringList{"/AREADIVISON: read as AREADIVISION by its name, written with one change; the next save writes it as "
                           "AREADIVISION"}
            << true;
        QTest::newRow("the order's and plot count's tags mistyped")
            << two << tag("ULCORDER", "ULC-ORDER") + tag("NO-OF-PLOT", "NOOFPLOT") << both
            << QStringList{"/ULC-ORDER: read as ULCORDER by its name, written with one change; the next save writes it as ULCORDER",
                           "/NOOFPLOT: read as NO-OF-PLOT by its place; the next save writes it as NO-OF-PLOT"}
            << true;
        // A missing head part is read as empty. For AREADIVISION, the empty Area gets its own note
        // naming "0".
        QTest::newRow("no area division")
            << two << Damage{{el("AREADIVISION", "A#1#0"), ""}} << both
            << QStringList{": AREADIVISION is missing; its values were read as empty",
                           "/AREADIVISION value 2: \"\" was read; the next save writes \"0\""}
            << false;
        QTest::newRow("no order") << two << Damage{{el("ULCORDER", "A#1##"), ""}} << both
                                  << QStringList{": ULCORDER is missing; its values were read as empty; the next save writes \"###\""}
                                  << false;
        QTest::newRow("no 8(4) header")
            << two << Damage{{el("ULC-US-84", kUS84Values.join('#')), ""}} << both
            << QStringList{": ULC-US-84 is missing; its values were read as empty; the next save writes \"########\""} << false;
        QTest::newRow("no plot count") << two << Damage{{el("NO-OF-PLOT", "2"), ""}} << both
                                       << QStringList{": NO-OF-PLOT is missing; its values were read as empty; the next save writes \"2\""}
                                       << false;
        // An unknown element, whether in the head or after section 22, is dropped and noted, and
        // the rest of the block still reads sound.
        QTest::newRow("an element of no part in the head")
            << two << Damage{{el("NO-OF-PLOT", "2"), el("REMARK", "x") + el("NO-OF-PLOT", "2")}} << both
            << QStringList{"/REMARK: REMARK \"x\" is no part of the block where it stands; left out; the next save leaves it out"}
            << true;
        QTest::newRow("an element after section 22")
            << two << Damage{{"</EXTRACT-1>", el("REMARK", "x") + "</EXTRACT-1>"}} << both
            << QStringList{"/REMARK: REMARK \"x\" is no part of the block where it stands; left out; the next save leaves it out"}
            << true;
    }
    void readerTakesEachPartOfABlockByItsPlace()
    {
        QFETCH(QStringList, plots);
        QFETCH(Damage, damage);
        QFETCH(QString, read);
        QFETCH(QStringList, notes);
        QFETCH(bool, sound);
        QStringList rows;
        // Plot rows are made from kPlotText with "Wakad" replaced by each village.
        for (const QString& village : plots)
            rows << QString(kPlotText).replace("Wakad", village);
        const QString soundText = section("1", 1, {block(1, "712", "A#1#0", "A#1##", kUS84Values.join('#'), rows, kEveryOrder20a1,
                                                         "100#50")});
        QString text = soundText;
        // The damage pairs apply in order. Each "from" must be present in the text as it stands at
        // that point, so a pair that no longer matches fails the row instead of leaving the block
        // undamaged.
        for (const auto& [from, to] : damage) {
            QVERIFY2(text.contains(from), qPrintable(from));
            text.replace(from, to);
        }
        // These notes begin with "/" or ": ", so the prefix stops at "(block 1)" with no slash.
        notes.replaceInStrings(QRegularExpression("^"), "NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)");
        QCOMPARE(readSection(text), notes);
        QCOMPARE(QStringList({RowsOf(rsUS84Table, 1, {"No", "Village"}), RowsOf(rsULCUS20a1, 1, {"TypeOfScheme"}),
                              RowsOf(rsULCUS22, 1, {"FLD1", "FLD2"})})
                     .join(" ; "),
                 read);
        // CaseNo is "C-1" only while the 8(4) element still starts with that value, and empty
        // otherwise. NoOfPlots must equal the rows written, whatever became of the count element.
        QCOMPARE(RowsOf(rsUS84, 1, {"CaseNo", "NoOfPlots"}),
                 (text.contains("<ULC-US-84>C-1") ? "C-1|" : "|") + QString::number(plots.size()));
        // When only tags were damaged, the save must equal the undamaged text. In every case the
        // saved text must read back with no notes and save unchanged a second time.
        const QString saved = mdlULC::ULCScrutinySection(false, 1, 0);
        if (sound)
            QCOMPARE(saved, soundText);
        QCOMPARE(readSection(saved), QStringList());
        QCOMPARE(mdlULC::ULCScrutinySection(false, 1, 0), saved);
    }

    // The notes that say a part or a value was left out or not taken are
    // marked as read elsewhere than the file puts it (the box lists them
    // first); a value written otherwise, a tag read by its place and a part
    // standing out of order are not.
    void notesOnWhatWasLeftOutAreMarked_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QStringList>("notes");   // after the block's tag and place; "* " for those marked
        // A third value in the two-value section-22 part is dropped, so its note is marked.
        QTest::newRow("a value beyond the part's")
            << Damage{{el("ULC-US-22", "100#50"), el("ULC-US-22", "100#50#7")}}
            << QStringList{"* /ULC-US-22: \"100#50#7\" has 3 values joined by \"#\", 2 are read; the rest were left out; the next "
                           "save writes \"100#50\""};
        QTest::newRow("a number not taken, one taken as grouped")
            << Damage{{el("ULC-US-22", "100#50"), el("ULC-US-22", "1.2.3#1,050")}}
            << QStringList{"* /ULC-US-22 value 1: \"1.2.3\" is not a number; Area Of existing Structure (txtAreaExistingStruct) was "
                           "left as a new window has it; the next save writes it empty",
                           "/ULC-US-22 value 2: \"1,050\" has thousands grouping; Land Apprurant Area (txtLandAppurantArea) was "
                           "given 1050"};
        QTest::newRow("an area that is no number")
            << Damage{{el("AREADIVISION", "A#1#0"), el("AREADIVISION", "A#one#0")}}
            << QStringList{"* /AREADIVISION value 2: \"one\" is not a number; the Area of the area division was left as a new "
                           "window has it; the next save writes \"0\""};
        QTest::newRow("a copy of a part and an element of no part")
            << Damage{{"</EXTRACT-1>", el("ULC-US-22", "1#2") + el("REMARK", "x") + "</EXTRACT-1>"}}
            << QStringList{"* /ULC-US-22: another ULC-US-22 after the one read, ULC-US-22 \"1#2\"; left out; the next save leaves it "
                           "out",
                           "* /REMARK: REMARK \"x\" is no part of the block where it stands; left out; the next save leaves it out"};
        // PLOT-2 is renamed first, so renaming PLOT-1 to PLOT-2 leaves one row under each tag. The
        // row numbered as another is marked, and the mistyped row is not.
        QTest::newRow("a plot row numbered as another, one mistyped")
            << Damage{{"US-84-PLOT-2>", "US-84-PLT>"}, {"US-84-PLOT-1>", "US-84-PLOT-2>"}}
            << QStringList{"* /US-84-PLOT-2 (row 1): read as plot 1 by its place; the next save writes it as US-84-PLOT-1",
                           "/US-84-PLT (row 2): read as plot 2 by its place; the next save writes it as US-84-PLOT-2"};
        // ULC-US-84 is moved to the end with a leading blank. Neither its out-of-order note nor
        // its value note is marked.
        QTest::newRow("a part out of order, a value with blanks")
            << Damage{{el("ULC-US-84", kUS84Values.join('#')), ""},
                      {"</EXTRACT-1>", el("ULC-US-84", " " + kUS84Values.join('#')) + "</EXTRACT-1>"}}
            << QStringList{"/ULC-US-84: stands after ULC-US-22; read as ULC-US-84 by its name; the next save writes it after "
                           "ULCORDER",
                           QString::fromUtf8("/ULC-US-84 value 1: \"·C-1\" was read; the next save writes \"C-1\"")};
    }
    void notesOnWhatWasLeftOutAreMarked()
    {
        QFETCH(Damage, damage);
        QFETCH(QStringList, notes);
        QStringList rows;
        // Two plot rows, P1 and P2, as in the damage tests.
        for (const char* village : {"P1", "P2"})
            rows << QString(kPlotText).replace("Wakad", village);
        QString text = section("1", 1, {block(1, "712", "A#1#0", "A#1##", kUS84Values.join('#'), rows, kEveryOrder20a1, "100#50")});
        for (const auto& [from, to] : damage) {
            QVERIFY2(text.contains(from), qPrintable(from));
            text.replace(from, to);
        }
        // The place goes after "* " when that prefix is present, so a marked note reads "*
        // NTS/...".
        for (QString& note : notes)
            note.insert(note.startsWith("* ") ? 2 : 0, "NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)");
        QCOMPARE(readSection(text, true), notes);
    }

    void fileWithoutTheSectionLeavesTheTablesEmpty()
    {
        // The tables hold rows before a file without the ULC section is read. The test then
        // expects area division, details and 8(4) to be empty and the filled flag cleared, while
        // the one section-22 row remains.
        Area(1, "old", 1);
        Order(1, "old", "1", "", "");
        Add(rsULCUS22, {{"FLD1", "kept"}, {"ExtNo", 1}});
        QCOMPARE(readSection(QString()), QStringList());
        QCOMPARE(rsAreaDivision->recordCount(), 0);
        QCOMPARE(rsULCDetails->recordCount(), 0);
        QCOMPARE(rsUS84->recordCount(), 0);
        QCOMPARE(rsULCUS22->recordCount(), 1);
        QVERIFY(!blnAreaDivisionFilled);
    }

    // Property card read back: the flag, the option, and the extracts with
    // their statuses in the area division the window works on.
    void propertyCardSectionKeepsTheExtracts()
    {
        // The empty 8(4) and 20(a)(1) texts, as the writer writes them for an extract without
        // those orders.
        const QString emptyUS84 = "########", empty20a1 = "#################^#^#^#^#^#^#^";
        const QString text = section("2", 2, {block(1, "712", "A#1#1", "A#1##", emptyUS84, {}, empty20a1),
                                              block(2, "PRC", "P#2#0", "P#3##", emptyUS84, {}, empty20a1)});
        QCOMPARE(readSection(text), QStringList());
        frmScrutinyULC& f = frmScrutinyULC::get();
        QVERIFY(!blnIs712Extract);
        QVERIFY(f.optDocCtrlOwn[1]->value());
        // The filter is cleared so that RowsOf reaches both extracts. rsAreaDivision must be the
        // property-card table, while the 7/12 table still holds extract 1 with status 1.
        rsAreaDivision->setFilter("");
        QCOMPARE(rsAreaDivision, rsAreaDivisionPRC);
        QCOMPARE(RowsOf(rsAreaDivision, 1, {"Name", "DocStatus"}), QStringLiteral("A|1"));
        QCOMPARE(RowsOf(rsAreaDivision, 2, {"Name", "DocStatus"}), QStringLiteral("P|0"));
        QCOMPARE(RowsOf(rsAreaDivision712, 1, {"Name", "DocStatus"}), QStringLiteral("A|1"));
        // Saved again, the section is the one read.
        intNoOf712Extract = 1;
        // One 7/12 extract and one property card match the two blocks, so makeULCScrutinyXML must
        // rebuild exactly the text that was read.
        intNoOfPRC = 1;
        mdlULC::makeULCScrutinyXML();
        QCOMPARE(strULCScrutinyXML, text);
    }

    // ---- round trips -------------------------------------------------------

    void writerReaderWriterRoundTrip()
    {
        // Two extracts with every kind of order, names that need escaping ("&" and "<5>"), and a
        // fractional area of 0.75.
        Area(1, "A,B", 120.5, "1");
        Order(1, "A,B", "2", "12/3", "ok");
        everyOrder(1);
        Area(2, "Shah & Sons", 0.75, "0");
        Order(2, "Shah & Sons", "1", "<5>", "");
        everyOrder(2);
        const QString first = mdlULC::ULCScrutinySection(false, 1, 0);
        // The reader's notes are not checked here. The test only requires that writing again after
        // reading gives the first text back.
        readSection(first);
        QCOMPARE(mdlULC::ULCScrutinySection(false, 1, 0), first);
    }

    // Empty and partly saved order data through a trip: an order part
    // written empty (an extract without an 8(4) or 20(a)(1) order) is read
    // as no order, so that every text is written again as it was read and
    // nothing is noted.
    void partialOrderDataComesBackAsWritten_data()
    {
        QTest::addColumn<Setup>("setup");
        // Each row adds one shape of partial order data on top of the area row and blank order
        // that the test body creates for extract 1.
        QTest::newRow("no order data") << Setup([] {});
        QTest::newRow("values of every part empty") << Setup([] {
            AddValues(rsUS84, kUS84, {}, 1);
            AddValues(rsULCUS20a1, kUS20a1, {}, 1);
            AddValues(rsSchemeFLD2, kFigures, {}, 1);
            AddValues(rsSchemeFLD3, kFigures, {}, 1);
            Add(rsULCUS22, {{"FLD1", ""}, {"FLD2", ""}, {"ExtNo", 1}});
        });
        QTest::newRow("a 20(a)(1) header without figures")
            << Setup([] {
                   AddValues(rsUS84, kUS84, kUS84Values, 1);
                   AddValues(rsULCUS20a1, kUS20a1, kUS20a1Values, 1);
               });
        QTest::newRow("figures without a header") << Setup([] {
            AddValues(rsUS84, kUS84, kUS84Values, 1);
            AddValues(rsSchemeFLD2, kFigures, {"1"}, 1);
            AddValues(rsSchemeFLD3, kFigures, {"", "2"}, 1);
        });
        QTest::newRow("plots without an 8(4) header")
            << Setup([] { AddValues(rsUS84Table, QStringList{"No"} + kPlot, QStringList{"1"} + kPlotValues, 1); });
        QTest::newRow("an 8(4) order alone") << Setup([] { AddValues(rsUS84, kUS84, kUS84Values, 1); });
    }
    void partialOrderDataComesBackAsWritten()
    {
        QFETCH(Setup, setup);
        Area(1, "A", 1);
        blankOrder(1, "A");
        setup();
        // The written text must read back without a note and be written again unchanged.
        const QString first = mdlULC::ULCScrutinySection(false, 1, 0);
        QCOMPARE(readSection(first), QStringList());
        QCOMPARE(mdlULC::ULCScrutinySection(false, 1, 0), first);
    }

    // Through the program: File > Open reads the section, File > Save As
    // writes it again unchanged (with the extract its block belongs to).
    void openAndSaveAsKeepTheSection()
    {
        using namespace testsupport;
        Area(1, "A,B", 120.5, "1");
        Order(1, "A,B", "2", "12/3", "ok");
        everyOrder(1);
        // The section is captured before Fresh(), so the order number checked after Open has to
        // come from the file.
        const QString ulc = mdlULC::ULCScrutinySection(false, 1, 0);
        Fresh();
        // A 7/12 extract part placed in NTS ahead of the ULC section. Its text is used exactly as
        // given.
        const QString extract = "<a712Extract><NoOfExtract>1</NoOfExtract><Extract1><Static>1#1#01/01/2001#1#2#120.5#0</Static>"
                                "<NoOfOwner>2</NoOfOwner><OWNER1>A#Sign#0</OWNER1><OWNER2>B#Sign#0</OWNER2><NoOfPAH>0</NoOfPAH>"
                                "</Extract1><Remark712></Remark712></a712Extract>";
        // The ULC section goes last in NTS, after the extract and an NA order part. That is the
        // position the final check expects it in again.
        QStringList sections = ReplaceSection(MinimalSections(), "NTS", "<NTS>" + extract + MinimalPart("NAOrder") + ulc + "</NTS>");
        sections = ReplaceSection(sections, "PLOT-REL", "<PLOT-REL>1^#^1^#^1$-$P$-$1@-></PLOT-REL>");
        const QString in = WriteProposal(m_dir.filePath("ulc in.xml"), sections);
        const QString out = m_dir.filePath("ulc out.xml");

        // The scripted dialogs answer the file dialog with the chosen path, and the scripted
        // messages collect prompts, so Open and Save As run without a user.
        ScriptedFileDialogs dialogs;
        ScriptedMessages msgs;
        dialogs.choose(in);
        TRIGGER_MENU(&w(), "mnuOpen");
        // An empty prompt list shows that reading the file raised no notes.
        QCOMPARE(msgs.prompts(), QStringList());   // nothing noted while reading
        QCOMPARE(RowsOf(rsULCDetails, 1, {"OrderNo"}), QStringLiteral("12/3"));
        // The Annexure B owner rebuilds its part at each save; the minimal
        // document's empty part stands in for it.
        if (strAnnexureBXML.isEmpty())
            strAnnexureBXML = "<ANNEXUREB></ANNEXUREB>";
        dialogs.choose(out);
        TRIGGER_MENU(&w(), "mnuSaveAs");
        // If the output file cannot be opened, the failure message lists the prompts raised during
        // Save As.
        QFile f(out);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(msgs.prompts().join(" | ")));
        // The saved file is read as Latin-1 bytes and then searched for the exact section text.
        const QString written = QString::fromLatin1(f.readAll());
        // The section is the last part of NTS, as it was read.
        QVERIFY2(written.contains(ulc + "</NTS>"), qPrintable(written.mid(written.indexOf("<NTS>"), 1500)));
    }

    // New and Open start without the previous proposal's ULC data.
    void newAndOpenStartWithoutULCData()
    {
        using namespace testsupport;
        // One plain proposal serves both passes; only the Open pass uses the path handed to the
        // scripted dialog.
        const QString plain = WriteProposal(m_dir.filePath("plain.xml"), MinimalSections());
        // Each pass first fills every ULC table, sets the section text and the filled flag, and
        // creates the scrutiny window. It then requires the menu command to empty them all and
        // leave the window unloaded.
        for (const char* entry : {"mnuNew", "mnuOpen"}) {
            Area(1, "A", 1);
            Order(1, "A", "1", "", "");
            everyOrder(1);
            strULCScrutinyXML = section("1", 0, {});
            blnAreaDivisionFilled = true;
            frmScrutinyULC::get();
            ScriptedFileDialogs dialogs;
            ScriptedMessages msgs;
            dialogs.choose(plain);
            QVERIFY(testsupport::TriggerMenu(&w(), QString::fromLatin1(entry)));
            QVERIFY2(strULCScrutinyXML.isEmpty(), entry);
            QVERIFY(!blnAreaDivisionFilled);
            QVERIFY(!frmScrutinyULC::instance().isLoaded());
            for (const RecordTableRef& t : {rsAreaDivision, rsULCDetails, rsUS84, rsUS84Table, rsULCUS20a1,
                                            rsSchemeFLD2, rsSchemeFLD3, rsULCUS22})
                QCOMPARE(t->recordCount(), 0);
        }
    }
};

// QTEST_MAIN supplies main(), creating the application object the window needs and running the
// private slots. The .moc include is needed because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(TestULCSection)
#include "tst_ulcsection.moc"
