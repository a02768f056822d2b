/*
 * Checks how a proposal is written out: each section element built from the windows' controls, the
 * $$ field strings turned into child elements, the assembled one-line document, and the order in
 * which missing parts refuse a save. File > Save and Save As are driven through the main window's
 * menus, checking the encoding and line end of the file and what a cancelled dialog, a refused
 * payment, a failing step or a full disk leave behind. The helpers at the top fill the windows
 * through the controls' key filters, with fixed dates, and golden files compare whole saved files
 * byte for byte; cleanup returns to an empty proposal after every test.
 */
#include "AnnexureTestSupport.h"
#include "ControlSettings.h"
#include "FileSizeLimit.h"
#include "MenuSupport.h"
#include "ProposalGenerator.h"
#include "ProposalDocs.h"
#include "ScriptedServices.h"

#include "app/mdiInterface.h"
#include "application/frmDiscretionNewCase.h"
#include "landrecords/ExtractForm.h"
#include "shell/SharedTables.h"
#include "TestSupport.h"
#include "platform/FormRegistry.h"
#include "platform/RuntimeError.h"

#include "application/ProposalFileFormat.h"
#include "application/ProposalSections.h"
#include "proposalfile/ProposalDocument.h"
#include "platform/Convert.h"
#include "shell/ProposalState.h"

#include <QTemporaryDir>

using namespace annexuretest;
using namespace testsupport;

namespace {

// The text between <element> and </element> of a written section.
QString elementText(const QString& xml, const QString& element)
{
    // Returns the text between the first exact opening tag and the next closing tag; an absent
    // element, or one written with attributes, gives a (no ELEMENT) marker so a failed comparison
    // names it. A missing closing tag makes the length negative, and mid then returns everything
    // to the end.
    const QString open = QLatin1Char('<') + element + QLatin1Char('>');
    const int from = xml.indexOf(open);
    if (from < 0)
        return QStringLiteral("(no %1)").arg(element);
    const int start = from + open.size();
    return xml.mid(start, xml.indexOf(QStringLiteral("</") + element + QLatin1Char('>'), start) - start);
}

const proposalfile::FieldSection* sectionHolding(const QString& element)
{
    for (const auto* s : {&proposalfile::SectionI(), &proposalfile::SectionII(), &proposalfile::SectionIII()})
        for (const auto& f : s->fields)
            if (element == QLatin1String(f.element))
                return s;
    return nullptr;
}

// Types a text into a box as the user does: the window's and the box's key
// filters decide what arrives.
void type(const QString& window, const QString& control, const QString& text, int index = -1)
{
    // The whole text goes through filterInserted before it is set, so characters a user could not
    // type never arrive; index picks an element of a control array, -1 a single control.
    Control& c = forms::ControlOf(window, control, index);
    c.setControlText(c.filterInserted(text));
}

void choose(const QString& window, const QString& control, int index = -1)
{
    // Sets the control's value to 1, which selects an option button; index picks one element of a
    // control array.
    forms::SetValue(window, control, 1, index);
}

// What every proposal needs on its first page, and the dates of the day
// fixed, so that the file does not depend on the day the test runs.
void fillMinimal()
{
    // Index 0 picks the first entry of each list; the four date pickers, two on the application
    // form, one each on the payment window and the N.A. order, all get 1 April 2024.
    const QString a = "frmAnnexureA";
    type(a, "txtTitle", "Row houses");
    SetListIndex(a, "cboCaseType", 0);
    SetListIndex(a, "cboProposalTyp", 0);
    SetListIndex(a, "cboProposProj", 0);
    SetListIndex(a, "cboSector", 0);
    type(a, "txtpltno", "12");
    type(a, "txtFPNo", "4");
    type(a, "txtTikaNo", "1.5");
    type(a, "txtApplicantNm", "Ravi Patil");
    type(a, "txtApplicantAddr", "Station Road");
    type(a, "txtArchNm", "Joshi");
    type(a, "txtArchFirstName", "Anil");
    type(a, "txtRegNm", "CA/1234");
    type(a, "txtPltArea", "500");
    type(a, "txtActualArea", "450");
    const QDate day(2024, 4, 1);
    forms::ControlAs<DatePicker>(a, "DTPicker1").setValue(day);
    forms::ControlAs<DatePicker>(a, "DTPicker2").setValue(day);
    forms::ControlAs<DatePicker>("frmPayDetail", "DTPicker1").setValue(day);
    forms::ControlAs<DatePicker>("frmNaOrder", "DTPicker1").setValue(day);
}

// A proposal with something in every window: special characters and
// Windows-1252 letters typed into free-text boxes, a Devanagari name, the
// continuation's answers, the checklists, a pay order, a relation of two
// plots and two extracts with owners and a holder, the N.A. order.
void fillFull()
{
    // Builds on fillMinimal and overwrites part of it: the title gains markup characters, quotes
    // and Windows-1252 letters so escaping and the file encoding are both exercised, and the lists
    // move to other entries.
    fillMinimal();
    const QString a = "frmAnnexureA", c = "AnnexureACont";
    type(a, "txtTitle", "Row houses <phase 2> \"Vasant\" O'Neil & café ‘€’");
    SetListIndex(a, "cboCaseType", 1);
    type(a, "txtFileNo", "F/22");
    type(a, "txtRevNo", "3");
    SetListIndex(a, "cboProposalTyp", 1);
    SetListIndex(a, "cboProposProj", 3);
    SetListIndex(a, "cboSector", 2);
    type(a, "txtApplicantNm", QString::fromUtf8("\u0930\u0935\u093F Patil"));
    choose(a, "OptLE");
    choose(a, "Opt1Y");
    choose(a, "Opt2Y");
    type(a, "txtRmk1", "See <note>");
    choose(a, "Opt3N");
    choose(a, "Opt4Y");
    type(a, "txtSanctionNo", "S-9");
    SetListIndex(a, "cboZone", 1);
    choose(a, "Opt5Y");
    choose(a, "Opt6Y");
    choose(a, "Opt9Y");
    choose(a, "Opt10Y");
    type(a, "txtMainProcess", "Dyeing > 2 t");
    type(a, "txtInstNm", "Mill \"A\"");
    choose(a, "Opt15N");
    type(a, "txtAverage", "12.5");
    // A remark of two lines; the writer keeps the inner line break as a character reference.
    type(a, "txtRmk2", "first line\nsecond line");
    choose(a, "Opt18Y");
    type(a, "txtDevRights", "40");
    choose(a, "IsAffectRoadReservation", 1);
    choose(a, "IsAnyDeductOfRoadLine", 1);
    type(a, "txtTotalAreaRoadDeduction", "20");
    type(a, "txtNetArea", "430");
    type(a, "txtWhyNot", " not needed ");

    choose(c, "Opt20Y");
    choose(c, "Opt21N");
    choose(c, "Opt22N");
    choose(c, "Opt24Y");
    type(c, "txtDiaInnerChowk", "3");
    choose(c, "Opt25Y");
    type(c, "txtLiftTyp", "Passenger");
    type(c, "txtRmk4", "lift < 2");
    choose(c, "Opt29Y");
    type(c, "txtRoofs", "RCC");
    type(c, "txtWaterSource", "Municipal");
    choose(c, "IsPlotNarrow", 0);
    type(c, "txtPurposeAccessoryBldg", "stores & parking");
    type(c, "txtHowManyTrees", "3");
    type(c, "txtNoOfTreesAffected", "1");

    // Each checklist item has a from and a to page box at 2*item and 2*item + 1 of the
    // txtDocPageNo array: items 0 and 2 of the first list get pages 1 to 4 and 5 to 9, item 10 of
    // the second list pages 10 to 11.
    for (const auto& [window, item, from, to] : {std::tuple{"frmDocCheckList", 0, 1, 4}, std::tuple{"frmDocCheckList", 2, 5, 9},
                                                 std::tuple{"frmDocCheckList1", 10, 10, 11}}) {
        type(window, "txtDocPageNo", QString::number(from), 2 * item);
        type(window, "txtDocPageNo", QString::number(to), 2 * item + 1);
    }

    const QString p = "frmPayDetail";
    // A visible row of 150 by 12.5 and a second-set row of 20 by 4, paid by pay order at a bank
    // whose name carries a Windows-1252 letter.
    type(p, "txtScrutinyRArea", "150");
    type(p, "txtScrutinyRRate", "12.5");
    type(p, "txtScrutinyCArea2", "20");
    type(p, "txtScrutinyCRate2", "4");
    choose(p, "OptCheque");
    type(p, "txtChqDraftNo", "PO 7781");
    type(p, "txtBankNm", "State Bank é");
    type(p, "txtBranchNm", "Camp");

    const QString n = "frmNaOrder";
    type(n, "txtNaOrderNo", "NA/45");
    type(n, "txtLandArea", "510");
    SetListIndex(n, "cmbAreaForNA", 4);
    type(n, "txtArea1", "300");
    type(n, "txtArea2", "210");
    type(n, "txtNARemark", "order < 5 years");

    // Two plots with one 7/12 extract each; the relation saved.
    const QString r = "frmPlotExtractRelation";
    // The plot count goes in as reader text, then each row the relation table holds gets a name,
    // the first with markup characters, and one PRC; the relation is saved before the extracts are
    // filled.
    forms::SetText(r, "txtNoOfPlot712", "2");
    RecordTable& rel = *mdlProject::rsPlotRel712;
    int k = 0;
    for (rel.moveFirst(); !rel.isEOF(); rel.moveNext(), ++k) {
        rel.setField("Plot Name", k == 0 ? "North <A>" : "South");
        rel.setField("No of PRC", 1);
        rel.update();
    }
    forms::SetText(r, "txtNoOfExtract712", "2");
    forms::Call(r, "Save712ExtractRaltionShip");

    // Choosing an extract in the list selects its record, which then takes its fields; extract 0
    // gets two owners and one holder, extract 1 one owner and none, as addOwner(2 - e) and
    // addPAH(1 - e) give.
    auto& w = static_cast<ExtractForm&>(forms::Get("frmMain712"));
    for (int e = 0; e < 2; ++e) {
        w.cmbExtract->setListIndex(e);
        RecordTable& x = *w.extracts();
        x.setField("SurveyNo", QString::number(45 + e));
        x.setField("HissaNo", e == 0 ? "2/B" : "");
        x.setField("DateOf712", QDate(2009, 3, 12 + e));
        x.setField("FerFarNo", "F-10" + QString::number(e));
        x.setField("NoOfOwners ", 2 - e);
        x.setField("CumulativeArea", e == 0 ? 1250.5 : 88.25);
        x.setField("NoOfPAHs", 1 - e);
        x.update();
        w.addOwner(2 - e);
        RecordTable& o = *w.owners();
        int j = 0;
        for (o.moveFirst(); !o.isEOF(); o.moveNext(), ++j) {
            // Owner names test escaping, outer blanks and a Devanagari letter; the first owner of
            // each extract is Signed with Bank Loan, later ones PAH Given with Watan.
            o.setField("Name", e == 0 ? (j == 0 ? "Owner A & Sons" : " Owner B ") : "Owner \u0915");
            o.setField("SingingStatus", j == 0 ? "Signed" : "PAH Given");
            o.setField("Encumbrances", j == 0 ? "Bank Loan" : "Watan");
            o.update();
        }
        w.addPAH(1 - e);
        RecordTable& h = *w.holders();
        for (h.moveFirst(); !h.isEOF(); h.moveNext()) {
            h.setField("Name", "Holder <C>");
            h.setField("PAHSing", true);
            h.update();
        }
    }
    type("frmMain712", "txtRemark", "area < 2 ha ");
    // The remark is typed while the extract window is open, and the window is then hidden.
    w.hide();
}

} // namespace

namespace {

} // namespace

// Runs against the live main window; each test starts from File > New or a shown application form
// and leaves its state to cleanup.
class TestProposalWriter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(MainWindow())); }
    // Reset is called and the proposal emptied after every test, so windows, module strings and
    // flags set by one test do not reach the next.
    void cleanup()
    {
        Reset();
        mdlProject::proposal = {};
    }

    // Sections I to III from the application form's controls, element by
    // element: the codes, the Yes/No groups, trimming and escaping.
    void sectionsFromControls_data()
    {
        // Each row holds name=value settings for controls of the application form, the element to
        // read and its expected text. The title is trimmed and escaped once, & < > becoming
        // entities while quotes stay; an entity typed as text is escaped again, &lt; becoming
        // &amp;lt;.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("expected");

        QTest::newRow("title escaped once, quotes kept") << QStringList{"txtTitle=  A & <B> \"C\" 'D'  "} << "TITLE"
                                                        << "A &amp; &lt;B&gt; \"C\" 'D'";
        QTest::newRow("entity typed is escaped again") << QStringList{"txtTitle=&lt;"} << "TITLE" << "&amp;lt;";
        // Case type, proposal type and proposed project come from the chosen list entry, as a code
        // or as the entry text with its trailing blank; nothing chosen gives NEW for the case type
        // and an empty text for the others.
        QTest::newRow("no case type") << QStringList{} << "CASETYPE" << "NEW";
        QTest::newRow("case type revised") << QStringList{"cboCaseType=1"} << "CASETYPE" << "REV";
        QTest::newRow("proposal type as shown") << QStringList{"cboProposalTyp=1"} << "PROPOSALTYPE" << "Resi+Comm ";
        QTest::newRow("no proposal type") << QStringList{} << "PROPOSALTYPE" << "";
        QTest::newRow("proposed project code") << QStringList{"cboProposProj=3"} << "PROPOSEDPROJECT" << "SD + AMLG";
        QTest::newRow("no proposed project") << QStringList{} << "PROPOSEDPROJECT" << "";
        QTest::newRow("proposal date") << QStringList{"DTPicker1=05/03/2024"} << "PROPOSALDATE" << "05/03/2024";
        QTest::newRow("no village") << QStringList{} << "SECTOR" << "";
        QTest::newRow("village number") << QStringList{"cboSector=1"} << "SECTOR" << "102";
        // TIKANO is always written empty, and the same box feeds TOTALFSI as a number: 2.50 gives
        // 2.5, empty gives 0, text after a leading number is ignored, and no value uses E
        // notation.
        QTest::newRow("TIKANO always empty") << QStringList{"txtTikaNo=3"} << "TIKANO" << "";
        QTest::newRow("F.A.R 2.50") << QStringList{"txtTikaNo=2.50"} << "TOTALFSI" << "2.5";
        QTest::newRow("F.A.R empty") << QStringList{} << "TOTALFSI" << "0";
        QTest::newRow("F.A.R leading number") << QStringList{"txtTikaNo=1.75 FAR"} << "TOTALFSI" << "1.75";
        QTest::newRow("F.A.R small, no E notation") << QStringList{"txtTikaNo=0.00001"} << "TOTALFSI" << "0.00001";
        // A 20-digit value is written with 15 significant digits and zeros after them,
        // 12345678901234600000, and 1E-05 as an older file held it is written as 0.00001.
        QTest::newRow("F.A.R large, no E notation") << QStringList{"txtTikaNo=12345678901234567890"} << "TOTALFSI"
                                                    << "12345678901234600000";
        QTest::newRow("F.A.R in E notation as an older file held it") << QStringList{"txtTikaNo=1E-05"} << "TOTALFSI"
                                                                       << "0.00001";
        QTest::newRow("plot number trimmed") << QStringList{"txtpltno=  12/A "} << "PLOTNO" << "12/A";
        // ARCHINFO joins the kind code and four texts with #: the last name and the registration
        // lose their blanks, the first and middle names keep them. With no option chosen the kind
        // is ARCH and the texts are empty.
        QTest::newRow("architect")
            << QStringList{"OptLE=1", "txtArchNm= Joshi ", "txtArchFirstName=  Anil", "txtArchMiddName=R ", "txtRegNm= CA/1 "}
            << "ARCHINFO" << "LE#Joshi#  Anil#R #CA/1";
        QTest::newRow("architect by default") << QStringList{} << "ARCHINFO" << "ARCH####";
        QTest::newRow("structural engineer") << QStringList{"OptSE=1"} << "ARCHINFO" << "SE####";
        // Yes/No groups write 1 for Yes, 0 for No and 2 when unanswered, joined by #.
        QTest::newRow("three-rad unanswered") << QStringList{} << "THREE-RAD" << "2#2";
        QTest::newRow("three-rad") << QStringList{"Opt1Y=1", "Opt2N=1"} << "THREE-RAD" << "1#0";
        // The actual area is written a second time only when the Opt2 group is Yes: 500#450
        // becomes 500#450#450.
        QTest::newRow("areas without ULC clearance") << QStringList{"txtPltArea=500", "txtActualArea=450"} << "THREE-TEXT"
                                                     << "500#450";
        QTest::newRow("areas with ULC clearance") << QStringList{"txtPltArea=500", "txtActualArea=450", "Opt2Y=1"}
                                                  << "THREE-TEXT" << "500#450#450";
        QTest::newRow("zone code") << QStringList{"cboZone=7"} << "SIX-A" << "G3";
        QTest::newRow("zone with trailing blank") << QStringList{"cboZone=1"} << "SIX-A" << "R2";
        QTest::newRow("no zone") << QStringList{} << "SIX-A" << "";
        QTest::newRow("sanction") << QStringList{"txtSanctionNo= S&1 ", "DTPicker2=31/12/2023"} << "FIVE-TEXT"
                                  << "S&amp;1#31/12/2023";
        // Once Opt5 is No, its dependent answers are written as 2 even when chosen before, so Yes
        // then No on Opt5 gives 0#2#2#2.
        QTest::newRow("seven-rad No") << QStringList{"Opt5N=1"} << "SEVEN-RAD" << "0#2#2#2";
        QTest::newRow("seven-rad unanswered") << QStringList{} << "SEVEN-RAD" << "2#2#2#2";
        QTest::newRow("seven-rad Yes") << QStringList{"Opt5Y=1", "Opt6Y=1", "Opt8N=1"} << "SEVEN-RAD" << "1#1#2#0";
        QTest::newRow("seven-rad dependants after No")
            << QStringList{"Opt5Y=1", "Opt6Y=1", "Opt5N=1"} << "SEVEN-RAD" << "0#2#2#2";
        QTest::newRow("eight-rad unanswered") << QStringList{} << "EIGHT-RAD" << "2#2#2#2#2#2#2#2#2";
        QTest::newRow("eight-rad No") << QStringList{"Opt9N=1"} << "EIGHT-RAD" << "0#2#2#2#2#2#2#2#2";
        // Opt12 No makes Opt13 be written as 2 although Yes was chosen, the fifth value of
        // 1#1#0#0#2#1#1#0#1.
        QTest::newRow("eight-rad pair 13 needs 12")
            << QStringList{"Opt9Y=1", "Opt10Y=1", "Opt11N=1", "Opt12N=1", "Opt13Y=1", "Opt14Y=1", "Opt15Y=1", "Opt16N=1",
                           "Opt17Y=1"}
            << "EIGHT-RAD" << "1#1#0#0#2#1#1#0#1";
        // Opt15 answered No after Yes writes 0 and turns Opt16 and Opt17 to 2; Opt12 Yes lets
        // Opt13 No through as 0; the unanswered 10, 11 and 14 give 2.
        QTest::newRow("eight-rad 8 f No")
            << QStringList{"Opt9Y=1", "Opt12Y=1", "Opt13N=1", "Opt15Y=1", "Opt16Y=1", "Opt17Y=1", "Opt15N=1"}
            << "EIGHT-RAD" << "1#2#2#1#0#2#0#2#2";
        // The industry texts are joined by # in their fixed places, the process trimmed and the
        // waste text escaped.
        QTest::newRow("industry texts") << QStringList{"Opt9Y=1", "txtMainProcess= Dyeing ", "txtWorkmen=12", "txtWaste=<none>"}
                                        << "EIGHT-TEXT" << "Dyeing#12######&lt;none&gt;";
        QTest::newRow("ten-text") << QStringList{"txtNoTeneExist=2", "txtTenePropose= 8"} << "TEN-TEXT" << "2#8";
        // Outer blanks are trimmed and the inner line break is kept as the character reference
        // &#xA;.
        QTest::newRow("remark keeps inner lines") << QStringList{"txtRmk2= first\nsecond "} << "REMARK2" << "first&#xA;second";
        // ELEVEN-TEXT puts the plinth area first and the development rights third: 1.5##40#.
        QTest::newRow("eleven") << QStringList{"Opt18Y=1", "txtDevRights=40", "txtPlinthArea=1.5"} << "ELEVEN-TEXT"
                                << "1.5##40#";
        QTest::newRow("eleven-rad") << QStringList{"Opt18Y=1"} << "ELEVEN-RAD" << "1";
        // Windows-1252 letters and Devanagari come through as the same characters here; the file
        // writer turns them into bytes or references later.
        QTest::newRow("Windows-1252 letters") << QStringList{"txtRmk3=é ü € ’"} << "REMARK3" << "é ü € ’";
        QTest::newRow("Devanagari") << QStringList{"txtRmk3=\u0915\u093F"} << "REMARK3" << "\u0915\u093F";
    }
    // The form is shown and the settings applied, then only the section holding the element is
    // written; writing must show no message, and a failure lists the prompts that appeared.
    void sectionsFromControls()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, element);
        QFETCH(QString, expected);
        ScriptedMessages messages;
        ShownForm();
        ApplySettings("frmAnnexureA", settings);
        const proposalfile::FieldSection* s = sectionHolding(element);
        QVERIFY(s);
        QCOMPARE(elementText(proposalfile::WriteFromControls(*s), element), expected);
        QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.prompts().join('|')));
    }

    void sectionsHaveTheirChildrenInOrder()
    {
        ShownForm();
        const QString written = proposalfile::WriteFromControls(proposalfile::SectionI());
        QVERIFY(written.startsWith("<SECTION-I><TITLE></TITLE><CASETYPE>NEW</CASETYPE>"));
        QVERIFY(written.endsWith("<ReservationType></ReservationType><TOTALFSI>0</TOTALFSI></SECTION-I>"));
        QCOMPARE(written.count("</"), 23);
        QCOMPARE(proposalfile::WriteFromControls(proposalfile::SectionII()).count("</"), 11);
        QCOMPARE(proposalfile::WriteFromControls(proposalfile::SectionIII()),
                 QStringLiteral("<SECTION-III><ELEVEN-RAD>2</ELEVEN-RAD><ELEVEN-TEXT>###</ELEVEN-TEXT><REMARK3></REMARK3></SECTION-III>"));
    }

    // Field strings cut at "$$": a short string is padded with empty
    // children, a long one is cut, every value escaped once.
    void fieldStringsBecomeChildren_data()
    {
        // WriteChildren cuts the string at $$ into exactly nine children of section IV, starting
        // at index 0: an empty or short string pads with empty elements, a long one drops the
        // parts past the ninth, so REMARK4 takes 9 and 10 never appears; & in a value becomes
        // &amp;.
        QTest::addColumn<QString>("fieldString");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "<ONETHREE-RAD></ONETHREE-RAD><ONETHREE-TEXT></ONETHREE-TEXT><ONEFOUR-RAD></ONEFOUR-RAD>";
        QTest::newRow("all nine") << "1$$a&b$$0#2$$x$$y$$z$$w$$v$$r" << "<ONETHREE-RAD>1</ONETHREE-RAD><ONETHREE-TEXT>a&amp;b</ONETHREE-TEXT>";
        QTest::newRow("too short") << "1$$2" << "<ONETHREE-RAD>1</ONETHREE-RAD><ONETHREE-TEXT>2</ONETHREE-TEXT><ONEFOUR-RAD></ONEFOUR-RAD>";
        QTest::newRow("too long") << "1$$2$$3$$4$$5$$6$$7$$8$$9$$10$$11" << "<REMARK4>9</REMARK4>";
    }
    void fieldStringsBecomeChildren()
    {
        QFETCH(QString, fieldString);
        QFETCH(QString, expected);
        const QString children = proposalfile::WriteChildren(proposalfile::SectionIV(), fieldString, 0, 9);
        QVERIFY2(children.contains(expected), qPrintable(children));
        QCOMPARE(children.count("</"), 9);
        QVERIFY(children.endsWith("</REMARK4>"));
        QVERIFY(!children.contains("10"));
    }

    // The whole document: one line, every section in its place, the
    // optional ones only when their owner has something.
    void documentAssembly()
    {
        // The hand-over texts of the other windows are set directly: section IV, the checklist and
        // the payment string on the application form, and the module strings for Annexure B, the
        // N.A. order, the plot relation and the new-case discretion.
        ShownForm();
        frmAnnexureA& f = frmAnnexureA::get();
        f.txtSectFourVal->setText("1$$a");
        f.txtDocChkList->setText("1-1-4#0-0-0");
        f.txtPayDetail->setText("10$$20");
        mdlProject::strAnnexureBXML = "<ANNEXUREB><WhyNot></WhyNot></ANNEXUREB>";
        mdlProject::strNAOrderXML = "<NAOrder></NAOrder>";
        mdlProject::strPlotRelXML = "0^#^0^#^";
        mdlProject::strDiscNewXML = "<DISC-NEW>##</DISC-NEW>";

        const QString doc = proposalfile::WriteDocument();
        QVERIFY(doc.startsWith("<?xml version = '1.0' ?><INWARDINFO DEPARTMENT='BP'><SECTION-I><TITLE>"));
        QVERIFY(doc.endsWith("<DISC-NEW>##</DISC-NEW></INWARDINFO>"));
        // The document is one line with no self-closing tags; the CR LF comes from the file
        // writer.
        QVERIFY(!doc.contains('\r'));
        QVERIFY(!doc.contains("/>"));
        QVERIFY(doc.contains("</SECTION-III><SECTION-IV><ONETHREE-RAD>1</ONETHREE-RAD><ONETHREE-TEXT>a</ONETHREE-TEXT><ONEFOUR-RAD></ONEFOUR-RAD>"));
        QVERIFY(doc.contains("<SECTION-V><TWOZERO></TWOZERO>"));
        // Section V is written in full, 18 closing tags, though no field string feeds it here.
        QCOMPARE(elementText(doc, "SECTION-V").count("</"), 18);
        QVERIFY(doc.contains("</SECTION-V><DOCCHKLIST>1-1-4#0-0-0</DOCCHKLIST><PAYMENTDETAIL><AREADEVRESI>10</AREADEVRESI><RATEDEVRESI>20</RATEDEVRESI><AMTDEVRESI></AMTDEVRESI>"));
        QVERIFY(doc.contains("<BRANCHNM></BRANCHNM><AREA-SCRUT-RESI-2></AREA-SCRUT-RESI-2>"));
        // 35 closing tags inside PAYMENTDETAIL: the 26 parts of the payment string, two of them
        // given here, plus the nine second-set elements, empty while strPayDetail2 is.
        QCOMPARE(elementText(doc, "PAYMENTDETAIL").count("</"), 35);
        QVERIFY(doc.contains("</PAYMENTDETAIL><ANNEXUREB><WhyNot></WhyNot></ANNEXUREB><NTS><NAOrder></NAOrder></NTS><PLOT-REL>0^#^0^#^</PLOT-REL><PLOT-PRCDETAILS></PLOT-PRCDETAILS><DISC-NEW>"));
        for (const char* absent : {"DISC-REV", "ISSUEOFDRC", "TRANSFERDRC", "UTILIZATIONDRC"})
            QVERIFY(!doc.contains(absent));

        // The second scrutiny-fee set: its first part is empty, the nine
        // values follow, each escaped.
        mdlProject::strPayDetail2 = "$$1$$2$$3$$4$$5$$6$$7$$8$$9&";
        // After the empty first part the nine values fill the second-set elements in order, and 9&
        // is escaped.
        const QString withSecond = proposalfile::WriteDocument();
        QVERIFY(withSecond.contains("<AREA-SCRUT-RESI-2>1</AREA-SCRUT-RESI-2><RATE-SCRUT-RESI-2>2</RATE-SCRUT-RESI-2>"));
        QVERIFY(withSecond.contains("<AMOUNT-SCRUT-IND-2>9&amp;</AMOUNT-SCRUT-IND-2></PAYMENTDETAIL>"));
    }

    // MissingPart names the first missing hand-over in a fixed order: Annexure B before all, even
    // with the checklist set, then the section IV-V text, then the checklist, then the payment;
    // with all four present it returns an empty text.
    void refusalsInTheirOrder()
    {
        ShownForm();
        frmAnnexureA& f = frmAnnexureA::get();
        QCOMPARE(proposalfile::MissingPart(), QStringLiteral("Fill Information regarding AnnexureB"));
        f.txtDocChkList->setText("x");
        QCOMPARE(proposalfile::MissingPart(), QStringLiteral("Fill Information regarding AnnexureB"));
        mdlProject::strAnnexureBXML = "<ANNEXUREB></ANNEXUREB>";
        QCOMPARE(proposalfile::MissingPart(), QStringLiteral("Fill Information regarding section IVs-V"));
        f.txtSectFourVal->setText("x");
        f.txtDocChkList->setText("");
        QCOMPARE(proposalfile::MissingPart(), QStringLiteral("Check the document checkList"));
        f.txtDocChkList->setText("x");
        QCOMPARE(proposalfile::MissingPart(), QStringLiteral("Fill the Payment Detail Information"));
        f.txtPayDetail->setText("x");
        QCOMPARE(proposalfile::MissingPart(), QString());
    }

    // The file: Windows-1252 with character references, CR LF, replaced whole
    // or not at all.
    // File > Save and File > Save As through the main window: when a path
    // is asked for, what a cancelled dialog and a failed write leave.
    void saveAsksForAPathOnlyWhenNeeded()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        QWidget* main = MainWindow();
        TRIGGER_MENU(main, "mnuNew");
        ProposalGenerator(7).fill();
        messages.clear();
        frmAnnexureA& f = frmAnnexureA::get();

        // A new proposal asks; a cancelled dialog writes and says nothing.
        dialogs.cancel();
        TRIGGER_MENU(main, "mnuSave");
        QCOMPARE(dialogs.asked().size(), 1);
        // The request is a save dialog for .xml files with no file name filled in.
        const filedialog::Request asked = dialogs.asked().last();
        QCOMPARE(asked.kind, filedialog::Request::Kind::Save);
        QCOMPARE(asked.title, QStringLiteral("Select Proposals Path"));
        QCOMPARE(asked.defaultExt, QStringLiteral("xml"));
        QCOMPARE(asked.filter, QStringLiteral("xml File(s) (*.xml)"));
        QCOMPARE(asked.fileName, QString());
        QVERIFY(messages.shown().isEmpty());
        // The cancelled save leaves the proposal unbound: flag false, path box empty.
        QVERIFY(!mdlProject::ProposalOpened);
        QCOMPARE(f.txtPathNm->text(), QString());

        // The next save asks again; the file is written and confirmed.
        const QString path = dir.filePath("proposal.xml");
        dialogs.choose(path);
        TRIGGER_MENU(main, "mnuSave");
        QCOMPARE(dialogs.asked().size(), 2);
        // The confirmation names the path, and the proposal is then bound: flag, path box and
        // window caption all hold the path.
        QCOMPARE(messages.prompts(), QStringList{"Proposal has been created [ " + path + " ]. "});
        QCOMPARE(messages.last().title, QStringLiteral("Proposal Information Path "));
        QCOMPARE(messages.last().icon(), int(msg::vbInformation));
        QVERIFY(mdlProject::ProposalOpened);
        QCOMPARE(f.txtPathNm->text(), path);
        QCOMPARE(static_cast<mdiInterface*>(main)->caption(), path);
        const QByteArray written = FileBytes(path);
        QVERIFY(written.startsWith("<?xml version = '1.0' ?><INWARDINFO DEPARTMENT='BP'><SECTION-I>"));
        QVERIFY(written.endsWith("</INWARDINFO>\r\n"));
        // The written file is the document line followed by one CR LF, at its end.
        QCOMPARE(written.count("\r\n"), 1);

        // Bound to its file: saved there without a dialog, the same bytes.
        TRIGGER_MENU(main, "mnuSave");
        // No new dialog is asked for, and writing again gives identical bytes.
        QCOMPARE(dialogs.asked().size(), 2);
        QCOMPARE(FileBytes(path), written);

        // A write that fails is reported with the path and the reason; the
        // file, the flag, the path and the caption stay as they were.
        messages.clear();
        // The path box is pointed at the temporary folder so the write fails; the caption is set
        // to the file path so the checks show the failure leaves it untouched.
        f.txtPathNm->setText(dir.path());
        static_cast<mdiInterface*>(main)->setCaption(path);
        TRIGGER_MENU(main, "mnuSave");
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY2(messages.last().prompt.startsWith("Cannot write the file \"" + QDir::toNativeSeparators(dir.path()) + "\": "),
                 qPrintable(messages.last().prompt));
        QCOMPARE(messages.last().icon(), int(msg::vbCritical));
        QVERIFY(mdlProject::ProposalOpened);
        QCOMPARE(f.txtPathNm->text(), dir.path());
        QCOMPARE(static_cast<mdiInterface*>(main)->caption(), path);
        QCOMPARE(FileBytes(path), written);
        // The path box is put back to the file that was saved.
        f.txtPathNm->setText(path);
    }

    // The disk fills while the file is written: the failure is reported
    // with the path and the reason and "Proposal has been created" is not
    // shown; the file keeps its bytes, and no flag, path, caption or menu
    // changes.
    void fullDiskKeepsTheFileAndTheProposalState_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("File > Save of an opened proposal") << "save opened";
        QTest::newRow("File > Save of a new proposal over a file") << "save new";
        QTest::newRow("File > Save As over another file") << "save as";
    }
    // Two fixtures are copied, opened.xml and other.xml; a new proposal or the opened one is
    // prepared, the state before the save is recorded, and the save runs while FileSizeLimit(100)
    // is alive. The target is opened.xml for a plain save of the opened proposal, other.xml
    // otherwise.
    void fullDiskKeepsTheFileAndTheProposalState()
    {
        QFETCH(QString, way);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        auto* main = static_cast<mdiInterface*>(MainWindow());
        const QString opened = dir.filePath("opened.xml");
        const QString other = dir.filePath("other.xml");
        QVERIFY(QFile::copy(fixturePath("proposals/minimal.xml"), opened));
        QVERIFY(QFile::copy(fixturePath("proposals/full.xml"), other));
        if (way == "save new") {
            TRIGGER_MENU(main, "mnuNew");
            ProposalGenerator(11).fill();
        } else {
            dialogs.choose(opened);
            TRIGGER_MENU(main, "mnuOpen");
        }
        if (way != "save opened")
            dialogs.choose(other);
        const QString target = way == "save opened" ? opened : other;
        const QByteArray kept = FileBytes(target);
        const bool newProposal = mdlProject::NewProposal, proposalOpened = mdlProject::ProposalOpened;
        const QString path = frmAnnexureA::get().txtPathNm->text();
        const QString caption = main->caption();
        const bool save = main->mnuSave->isEnabled(), saveAs = main->mnuSaveAs->isEnabled();
        const QString menu = way == "save as" ? "mnuSaveAs" : "mnuSave";
        messages.clear();
        {
            // The limit lasts only for this scope, so the retry below has room.
            FileSizeLimit disk(100);
            QVERIFY(TriggerMenu(main, menu));
        }
        QCOMPARE(messages.prompts(), QStringList{QStringLiteral("Cannot write the file \"%1\": %2")
                                                     .arg(QDir::toNativeSeparators(target), FileSizeLimit::reason())});
        QCOMPARE(messages.last().icon(), int(msg::vbCritical));
        QCOMPARE(FileBytes(target), kept);
        // The folder holds just the two copies afterwards, hidden files included, so the failed
        // write leaves no other file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"opened.xml", "other.xml"}));
        QCOMPARE(mdlProject::NewProposal, newProposal);
        QCOMPARE(mdlProject::ProposalOpened, proposalOpened);
        QCOMPARE(frmAnnexureA::get().txtPathNm->text(), path);
        QCOMPARE(main->caption(), caption);
        QCOMPARE(main->mnuSave->isEnabled(), save);
        QCOMPARE(main->mnuSaveAs->isEnabled(), saveAs);

        // With room again the same save writes and confirms.
        if (way != "save opened")
            dialogs.choose(other);
        // The same menu item writes this time, and the file ends with the CR LF of a complete
        // document.
        QVERIFY(TriggerMenu(main, menu));
        QCOMPARE(messages.last().prompt, "Proposal has been created [ " + target + " ]. ");
        QVERIFY(FileBytes(target).endsWith("</INWARDINFO>\r\n"));
    }

    // Saves a new proposal and opens that file; a cancelled Save As then changes nothing and shows
    // nothing, and later saves go to the bound file without a dialog, writing the same bytes the
    // first save wrote. Emptying the path box makes the next save ask even though the flag still
    // says opened.
    void saveAsWithACancelledDialogKeepsThePath()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        QWidget* main = MainWindow();
        TRIGGER_MENU(main, "mnuNew");
        ProposalGenerator(8).fill();
        messages.clear();
        const QString path = dir.filePath("kept.xml");
        dialogs.choose(path);
        TRIGGER_MENU(main, "mnuSave");
        dialogs.choose(path);
        TRIGGER_MENU(main, "mnuOpen");          // Save As is available once a file is open
        const QByteArray written = FileBytes(path);

        dialogs.cancel();
        messages.clear();
        TRIGGER_MENU(main, "mnuSaveAs");
        QVERIFY(messages.shown().isEmpty());
        QVERIFY(mdlProject::ProposalOpened);
        QCOMPARE(frmAnnexureA::get().txtPathNm->text(), path);
        // Every later save still writes, to the file the proposal is bound to.
        const int askedBefore = int(dialogs.asked().size());
        TRIGGER_MENU(main, "mnuSave");
        QCOMPARE(int(dialogs.asked().size()), askedBefore);
        QCOMPARE(messages.prompts(), QStringList{"Proposal has been created [ " + path + " ]. "});
        QCOMPARE(FileBytes(path), written);

        // A path emptied some other way is asked for whatever the flag says.
        frmAnnexureA::get().txtPathNm->setText(QString());
        dialogs.cancel();
        TRIGGER_MENU(main, "mnuSave");
        QCOMPARE(int(dialogs.asked().size()), askedBefore + 1);
    }

    void refusedSaveWritesNothing()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QWidget* main = MainWindow();
        TRIGGER_MENU(main, "mnuNew");
        ProposalGenerator(9).fill();
        messages.clear();
        // Annexure B's string, the part MissingPart checks first, is emptied.
        mdlProject::strAnnexureBXML.clear();
        // A path is queued so a dialog, if one were reached, would get an answer; the last check
        // expects none to be asked.
        dialogs.choose("/nonexistent/never.xml");
        // The Annexure B writer, the continuation and the checklists fill
        // their own parts on the way; a part nobody handed over refuses the
        // save. With every owner in the program, the writer meets a part
        // emptied after them.
        if (forms::HasProcedure("frmDocCheckList", "cmdSave_Click")) {
            frmAnnexureA::get().txtDocChkList->setText(QString());
            frmAnnexureA::get().SaveData();
        } else {
            if (forms::HasProcedure("AnnexureACont", "cmdSave_Click"))
                frmAnnexureA::get().txtDocChkList->setText(QString());
            else if (forms::HasProcedure("mdlProject", "CreateAnnexureBXML"))
                frmAnnexureA::get().txtSectFourVal->setText(QString());
            TRIGGER_MENU(main, "mnuSave");
        }
        // Either branch ends in one information message titled Data Require, and no path is asked
        // for.
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.last().title, QStringLiteral("Data Require"));
        QCOMPARE(messages.last().icon(), int(msg::vbInformation));
        QVERIFY(dialogs.asked().isEmpty());
    }

    // A refused payment save stops the sequence: only the payment window's
    // own message, no dialog, no file. During Save As the window is hidden
    // (File > Open hides it): its request to focus the box it refused is
    // passed over and nothing fails.
    void refusedPaymentStopsTheSave()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        QWidget* main = MainWindow();
        TRIGGER_MENU(main, "mnuNew");
        fillMinimal();
        forms::SetValue("frmPayDetail", "OptCheque", 1);
        forms::SetText("frmPayDetail", "txtBankNm", "Bank!");
        messages.clear();
        TRIGGER_MENU(main, "mnuSave");
        QCOMPARE(messages.prompts(), QStringList{"Do not enter any special character [!@#$%^&*]"});
        // Refused before any path is asked for.
        QVERIFY(dialogs.asked().isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("never.xml")));

        // Save As of an opened proposal whose payment window is hidden.
        const QString kept = fixturePath("proposals/minimal.xml");
        dialogs.choose(kept);
        TRIGGER_MENU(main, "mnuOpen");
        // Open leaves the payment window hidden, so the refusal's request to focus the box meets a
        // window not shown.
        QVERIFY(!forms::Get("frmPayDetail").isVisible());
        forms::SetValue("frmPayDetail", "OptCheque", 1);
        forms::SetText("frmPayDetail", "txtBankNm", "Bank!");
        messages.clear();
        dialogs.choose(dir.filePath("never.xml"));
        TRIGGER_MENU(main, "mnuSaveAs");
        QCOMPARE(messages.prompts(), QStringList{"Do not enter any special character [!@#$%^&*]"});
        QVERIFY(!QFile::exists(dir.filePath("never.xml")));
        // The proposal stays bound to the opened fixture, since nothing was written.
        QVERIFY(mdlProject::ProposalOpened);
        QCOMPARE(frmAnnexureA::get().txtPathNm->text(), kept);
    }

    // A step of the save-all sequence that fails is reported once, and no
    // file is written.
    void failingStepIsReportedOnce()
    {
        // A procedure that throws RuntimeError takes the place of the discretion window's save
        // step; the save reports the window, procedure, number and text in one message, before any
        // path is asked for.
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        QWidget* main = MainWindow();
        TRIGGER_MENU(main, "mnuNew");
        ProposalGenerator(10).fill();
        messages.clear();
        forms::RegisterProcedure("frmDiscretionNewCase", "setDiscretionNewForSave",
                                 []() -> bool { throw RuntimeError(5, QStringLiteral("Invalid procedure call")); });
        dialogs.choose(dir.filePath("never.xml"));
        TRIGGER_MENU(main, "mnuSave");
        // The real step is put back before any check, since a failing QCOMPARE returns from the
        // test and would leave the throwing one in place for later tests.
        forms::RegisterProcedure("frmDiscretionNewCase", "setDiscretionNewForSave", [] {
            frmDiscretionNewCase::instance().setDiscretionNewForSave();
            return true;
        });
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.last().prompt,
                 QStringLiteral("The proposal was not saved: frmDiscretionNewCase.setDiscretionNewForSave failed with 5 : "
                                "Invalid procedure call"));
        QVERIFY(dialogs.asked().isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("never.xml")));
    }

    // File > New, the windows filled through their controls, File > Save:
    // the bytes of the file kept in the tests. UPDATE_GOLDEN=1 writes them.
    void goldenFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("minimal") << "minimal.xml";
        QTest::newRow("full") << "full.xml";
    }
    // File > New, the windows filled, a path chosen and File > Save; the saved bytes go through
    // GoldenOrders before the comparison with the kept file, which UPDATE_GOLDEN rewrites from
    // this run first.
    void goldenFiles()
    {
        QFETCH(QString, name);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        QWidget* main = MainWindow();
        TRIGGER_MENU(main, "mnuNew");
        if (name == "full.xml")
            fillFull();
        else
            fillMinimal();
        const QString path = dir.filePath(name);
        dialogs.choose(path);
        messages.clear();
        TRIGGER_MENU(main, "mnuSave");
        QCOMPARE(messages.prompts(), QStringList{"Proposal has been created [ " + path + " ]. "});
        const QByteArray first = FileBytes(path);
        // The kept file holds each ULC order an extract lacks as a row of
        // empty values, as a proposal whose order windows were saved empty
        // holds them; it opens and saves as the same bytes.
        const QByteArray written = GoldenOrders(first);
        const QString golden = fixturePath("proposals/" + name);
        if (qEnvironmentVariableIsSet("UPDATE_GOLDEN")) {
            QFile f(golden);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(written);
        }
        const QByteArray kept = FileBytes(golden);
        // Finds the first differing byte, so the failure message shows 120 bytes around it,
        // starting up to 60 before, read as Latin-1.
        qsizetype i = 0;
        while (i < kept.size() && i < written.size() && kept[i] == written[i])
            ++i;
        QVERIFY2(written == kept, qPrintable(QStringLiteral("differs at byte %1: ...%2").arg(i).arg(QString::fromLatin1(written.mid(qMax<qsizetype>(0, i - 60), 120)))));

        // Saving again without a change writes the same bytes.
        TRIGGER_MENU(main, "mnuSave");
        // A second save of the unchanged proposal is compared with the first written bytes, not
        // with the golden ones.
        QCOMPARE(FileBytes(path), first);
    }

    // WriteProposalFile returns an empty text on success and the failure text otherwise. Each
    // letter that Windows-1252 holds becomes one byte, the Devanagari letter, which it does not
    // hold, a hexadecimal character reference, and the line ends with CR LF.
    void fileEncodingAndSafeReplacement()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.xml");
        const QString doc = QString::fromUtf8("<R>é ü € ’ \u0915</R>");
        QCOMPARE(proposalfile::WriteProposalFile(path, doc), QString());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("<R>\xE9 \xFC \x80 \x92 &#x915;</R>\r\n"));
        f.close();

        // A path that is a folder, and a folder that refuses writing: the old
        // file stays as it was and the failure names the path and the reason.
        const QString failure = proposalfile::WriteProposalFile(dir.path(), doc);
        QVERIFY2(failure.startsWith("Cannot write the file"), qPrintable(failure));
        QVERIFY(failure.contains(QDir::toNativeSeparators(dir.path())));
        QVERIFY(!proposalfile::WriteProposalFile(dir.filePath("no such folder/p.xml"), doc).isEmpty());
        // The folder is made read-only, then writable again right after the write and before any
        // check, so a failing check still leaves a folder QTemporaryDir can remove.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        const QString refused = proposalfile::WriteProposalFile(path, "<other/>");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // An empty result means the write went through despite the permissions; the else branch
        // then tries a file on a read-only file system.
        if (!refused.isEmpty()) {
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("<R>\xE9 \xFC \x80 \x92 &#x915;</R>\r\n"));
        } else {
            // Permissions do not hold the administrator back; a file in a
            // folder of a read-only file system does.
            const QString readOnly = QStringLiteral("/proc/version");
            QFile kept(readOnly);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            const QByteArray before = kept.readAll();
            kept.close();
            const QString failed = proposalfile::WriteProposalFile(readOnly, "<other/>");
            QVERIFY2(failed.startsWith("Cannot write the file \"/proc/version\": "), qPrintable(failed));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), before);
        }
    }
};

// Creates the application and runs each private slot in order, with cleanup after each test
// function.
QTEST_MAIN(TestProposalWriter)
#include "tst_proposalwriter.moc"
