/*
 * Checks the Annexure B section of the proposal file in both directions. CreateAnnexureBXML builds
 * mdlProject::strAnnexureBXML from the answers in the application form and its continuation, and
 * ReadAnnexureXML puts a loaded section back into those windows, noting each fault in a FaultLog.
 * Answers are given by control name through answerAll, which picks the window from an "A:" or "C:"
 * prefix. The written text is parsed with QXmlStreamReader and compared, element by element, with
 * kElements, the expected names and order. cleanup resets both windows and the section string
 * after every test, and each test that loads proposalfile::xmlDoc clears it before it ends.
 */
#include "AnnexureTestSupport.h"
#include "ScriptedServices.h"
#include "application/AnnexureACont.h"
#include "application/AnnexureBWriter.h"
#include "application/ProposalSections.h"
#include "platform/FormRegistry.h"
#include "proposalfile/ProposalDocument.h"
#include "proposalfile/FaultLog.h"

#include <QXmlStreamReader>

using namespace annexuretest;
using namespace testsupport;

namespace {

// The 57 elements in the order the file holds them, names as the format
// spells them; "yn" marks a Yes/No element.
const QList<std::pair<QString, bool>> kElements{
    {"IsAffectRoadReservation", true},   {"IsAnyDeductOfRoadLine", true},
    {"TotalAreaRoadDeduction", false},   {"NetArea", false},
    {"PermissibleFSIZone", false},       {"NoOfTenamentsPerAcre", false},
    {"IsUseOfEveryRoomMarked", true},    {"IsInAccordanceRegulation", true},
    {"Average", false},                  {"ExistingWidthStreet", false},
    {"AboveAverageGrndLevel", false},    {"IsComplyWith83Regulation", true},
    {"IsAnyStructureOnPlot", true},      {"IsCorrectlyMarkedOnSitePlan", true},
    {"IsDemolishMarkedYellow", true},    {"PlinthAreaOfStructureRet", false},
    {"PlinthTotFloorArea", false},       {"AnnexBPlinthArea", false},
    {"AnnexBFloorArea", false},          {"OverAllFloorArea", false},
    {"IsConsumeFullFloor", true},        {"WhyNot", false},
    {"IsBldgSetbacksonUpFloors", true},  {"TotalNoOfTenements", false},
    {"WidthOfFrontOpenSpace", false},    {"IsAbutsTwoMoreStreets", true},
    {"IsComplyWithRegul74", true},       {"ApplicableProvInAppendixN", true},
    {"WidthOfSideOpenSpace", false},     {"WidthOfRearOpenSpace", false},
    {"DistanceBetweenBldg", false},      {"IsComplyWithRegul75", true},
    {"IsPlotNarrow", true},              {"RequirmentForParking", false},
    {"ParkingSpaceProposed", false},     {"LockUpGaragesProposed", false},
    {"IsLoadingUnloadinUnRegulat86", true}, {"Requirement", false},
    {"ProposedSpaceForLoadUnLoading", false}, {"MaxWidthOfBalcony", false},
    {"IsReduceOpenSpace", true},         {"TotalArea", false},
    {"MaxWidthOtherProjection", false},  {"IsCanopiesProposed", true},
    {"IsComplyWithRegula80", true},      {"IsAmenityUnRegula54", true},
    {"IsAnyAccessoryBldgProposed", true}, {"PurposeAccessoryBldg", false},
    {"IsAwayFrom75Or15", true},          {"IsNaturalWaterCoursePass", true},
    {"IsSetbackProvideRegula43", true},  {"NoOfWaterClosetProposed", false},
    {"NoOfBathsClosetProposed", false},  {"NoOfUrinalsClosetProposed", false},
    {"NoOfKitchenClosetProposed", false}, {"SectionRemark4", false},
    {"Section9a3536", false},
};

// The children of the section as (name, text), read back with an XML
// parser; fails the test when the text is no well-formed element.
QList<std::pair<QString, QString>> sectionChildren(const QString& xml)
{
    // The root must be ANNEXUREB. Each direct child is taken as one (name, text) pair in document
    // order.
    QList<std::pair<QString, QString>> out;
    QXmlStreamReader r(xml);
    // A missing root or one with another name gives an empty list, so every size check against
    // kElements fails.
    if (!r.readNextStartElement() || r.name() != QLatin1String("ANNEXUREB"))
        return out;
    // readNextStartElement returns false at the closing ANNEXUREB tag, which ends the loop after
    // the last child.
    while (r.readNextStartElement()) {
        const QString name = r.name().toString();
        // readElementText decodes entities and consumes the end tag, so "&amp;" comes back as "&"
        // and the next call starts at the following sibling.
        out.append({name, r.readElementText()});
    }
    // A parse error is added as one more pair named "error". This makes the count differ from
    // kElements and puts the parser's message into the failure output.
    if (r.hasError())
        out.append({QStringLiteral("error"), r.errorString()});
    return out;
}

// Returns the text of the first child whose name matches exactly, case included. "<missing>"
// cannot equal any expected value in the tables below, so an absent element fails the comparison.
QString element(const QString& xml, const QString& name)
{
    for (const auto& [n, v] : sectionChildren(xml))
        if (n == name)
            return v;
    return QStringLiteral("<missing>");
}

// The two windows by their class, for answers given by control name.
Form& windowOf(const QString& answer)
{
    // Both operands are cast to Form& so that the conditional has a single type. Any prefix other
    // than "A:" goes to the continuation.
    return answer.startsWith(QLatin1String("A:")) ? static_cast<Form&>(frmAnnexureA::get())
                                                  : static_cast<Form&>(AnnexureACont::get());
}

void answerAll(const QStringList& answers)
{
    // mid(2) strips the two-character prefix, and the rest, such as "IsPlotNarrow(0)" or
    // "txtWhyNot=later", is handed to Answer unchanged.
    for (const QString& a : answers)
        Answer(windowOf(a), a.mid(2));
}

} // namespace

// The notes on a fragment of Annexure B without those on the elements it
// leaves out ("ANNEXUREB: Average is missing; the next save writes ...").
static QStringList withoutMissing(const QStringList& lines)
{
    // A line is dropped only when it has both the "ANNEXUREB: " prefix and " is missing". Notes on
    // unknown elements or bad values are kept for counting.
    QStringList out;
    for (const QString& line : lines)
        if (!(line.startsWith(QStringLiteral("ANNEXUREB: ")) && line.contains(QStringLiteral(" is missing"))))
            out << line;
    return out;
}

class TestAnnexureB : public QObject {
    Q_OBJECT
private slots:
    // Every test drives widgets, so the run waits until the main window is on screen.
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(MainWindow())); }
    void cleanup()
    {
        // Runs after each test function, so no answer or generated section carries over into the
        // next one.
        Reset();
        mdlProject::strAnnexureBXML.clear();
    }

    // With no answers, every Yes/No element holds "2", every text element is empty, and
    // Section9a3536 holds "2####": an unanswered street question followed by four empty parts.
    void freshWindowsGiveTheEmptySection()
    {
        ScriptedMessages msgs;
        mdlProject::CreateAnnexureBXML();
        const QString xml = mdlProject::strAnnexureBXML;
        QVERIFY(xml.startsWith(QStringLiteral(
            "<ANNEXUREB><IsAffectRoadReservation>2</IsAffectRoadReservation><IsAnyDeductOfRoadLine>2</IsAnyDeductOfRoadLine>"
            "<TotalAreaRoadDeduction></TotalAreaRoadDeduction>")));
        QVERIFY(xml.endsWith(QStringLiteral("<SectionRemark4></SectionRemark4><Section9a3536>2####</Section9a3536></ANNEXUREB>")));
        // The section is written with no whitespace between or inside elements, so the empty
        // defaults hold no blanks either.
        QVERIFY(!xml.contains(QLatin1Char(' ')) && !xml.contains(QLatin1Char('\n')));
        const auto read = sectionChildren(xml);
        // The equal count also shows that the parser added no "error" pair.
        QCOMPARE(read.size(), kElements.size());
        for (qsizetype i = 0; i < kElements.size(); ++i) {
            QCOMPARE(read[i].first, kElements[i].first);
            // Section9a3536 is the one element whose default is neither "2" nor empty.
            if (kElements[i].first == QLatin1String("Section9a3536"))
                QCOMPARE(read[i].second, QStringLiteral("2####"));
            else
                QCOMPARE(read[i].second, kElements[i].second ? QStringLiteral("2") : QString());
        }
        // Both windows were loaded for it; the section is the same again.
        QVERIFY(frmAnnexureA::instance().isLoaded());
        QVERIFY(AnnexureACont::instance().isLoaded());
        // A second build from the same windows must give the identical string, so building changes
        // nothing it reads.
        mdlProject::CreateAnnexureBXML();
        QCOMPARE(mdlProject::strAnnexureBXML, xml);
    }

    void answers_data()
    {
        // Each answer's prefix selects the window through windowOf, and the rest names the control
        // and the value.
        QTest::addColumn<QStringList>("answers");   // "A:" the application form, "C:" the continuation
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("value");
        QTest::newRow("Yes") << QStringList{"A:IsAffectRoadReservation(1)"} << "IsAffectRoadReservation" << "1";
        QTest::newRow("No") << QStringList{"C:IsAbutsTwoMoreStreets(0)"} << "IsAbutsTwoMoreStreets" << "0";
        QTest::newRow("deduction") << QStringList{"A:IsAnyDeductOfRoadLine(1)", "A:txtTotalAreaRoadDeduction=12.50"}
                                   << "TotalAreaRoadDeduction" << "12.50";
        // The text is written as entered, with its leading and trailing blanks kept.
        QTest::newRow("blanks stay") << QStringList{"A:txtWhyNot= not needed "} << "WhyNot" << " not needed ";
        QTest::newRow("hidden box written") << QStringList{"A:txtOverAllFloorArea=2.5"} << "OverAllFloorArea" << "2.5";
        QTest::newRow("only the tree counts") << QStringList{"C:txtHowManyTrees=3", "C:txtNoOfTreesAffected=1"}
                                              << "Section9a3536" << "2###3#1";   // five parts, four "#"
        QTest::newRow("two streets") << QStringList{"A:Opt77Y", "A:txtFstStreetWidth=9", "A:txtFstExistingWidth=7.5"}
                                     << "Section9a3536" << "1#9#7.5##";
        // Opt77N makes the first part "0", and with no widths typed the other four parts stay
        // empty.
        QTest::newRow("one street") << QStringList{"A:Opt77N"} << "Section9a3536" << "0####";
        // A line break inside the remark is written as it stands.
        QTest::newRow("remark") << QStringList{"C:txtSectionRemark4=Line one\nLine two"} << "SectionRemark4"
                                << "Line one\nLine two";
        QTest::newRow("plot narrow, its No") << QStringList{"C:IsPlotNarrow(0)"} << "IsPlotNarrow" << "0";
    }
    void answers()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, element);
        QFETCH(QString, value);
        answerAll(answers);
        mdlProject::CreateAnnexureBXML();
        // The scope operator is needed because the local QString named element hides the helper
        // function of the same name.
        QCOMPARE(::element(mdlProject::strAnnexureBXML, element), value);
    }

    // Every text value is escaped once, also those the older writer left
    // raw, so the section always reads back as XML.
    void textsAreEscapedExactlyOnce_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("written");
        // Only "&", "<" and ">" are escaped, and the expected texts are matched against the raw
        // section string before it is parsed.
        QTest::newRow("ampersand") << "C:txtPurposeAccessoryBldg=stores & parking" << "PurposeAccessoryBldg"
                                   << "stores &amp; parking";
        QTest::newRow("why not") << "A:txtWhyNot=less <than> rule" << "WhyNot" << "less &lt;than&gt; rule";
        QTest::newRow("remark") << "C:txtSectionRemark4=a & b" << "SectionRemark4" << "a &amp; b";
        QTest::newRow("deduction") << "A:txtTotalAreaRoadDeduction=<5>" << "TotalAreaRoadDeduction" << "&lt;5&gt;";
        // An existing entity is not recognised: its "&" is escaped again, so a typed "&amp;"
        // becomes "&amp;amp;".
        QTest::newRow("an entity already there") << "C:txtRequirement=&amp;" << "Requirement" << "&amp;amp;";
        // Escaping also applies to the tree count inside the "#"-joined Section9a3536 value.
        QTest::newRow("tree counts") << "C:txtHowManyTrees=3 <old>" << "Section9a3536" << "2###3 &lt;old&gt;#";
        // Both kinds of quote are left raw, because element text does not need them escaped.
        QTest::newRow("quotes stay") << "C:txtTotalArea=\"5'\"" << "TotalArea" << "\"5'\"";
    }
    void textsAreEscapedExactlyOnce()
    {
        QFETCH(QString, answer);
        QFETCH(QString, element);
        QFETCH(QString, written);
        answerAll({answer});
        mdlProject::CreateAnnexureBXML();
        const QString xml = mdlProject::strAnnexureBXML;
        // Builds the exact opening tag, text and closing tag that must occur in the section.
        const QString tagged = QStringLiteral("<%1>%2</%1>").arg(element, written);
        // On failure the whole section is printed, so the neighbouring elements can be seen.
        QVERIFY2(xml.contains(tagged), qPrintable(xml));
        const auto read = sectionChildren(xml);
        // All 57 elements read back with no error pair, which shows the escaped text still parses.
        QCOMPARE(read.size(), kElements.size());   // well-formed: the parser read every element
    }

    // What the writer writes, the reader puts back through the same table:
    // after both windows start afresh, the same answers give the same texts.
    void readerPutsBackWhatTheWritersWrite()
    {
        ScriptedMessages msgs;
        // The answers cover both windows, including texts with "&" and "<" and the controls whose
        // values go into sections IV and V.
        answerAll({"A:IsAffectRoadReservation(0)", "A:IsAnyDeductOfRoadLine(1)", "A:txtTotalAreaRoadDeduction=35",
                   "A:txtNetArea=465", "A:IsConsumeFullFloor(0)", "A:txtWhyNot=Phase two & three",
                   "A:Opt77Y", "A:txtFstStreetWidth=9", "A:txtFstExistingWidth=7",
                   "C:IsAbutsTwoMoreStreets(1)", "C:IsComplyWithRegul74(0)", "C:IsLoadingUnloadinUnRegulat86(1)",
                   "C:txtRequirement=2 bays", "C:IsAnyAccessoryBldgProposed(1)", "C:txtPurposeAccessoryBldg=Store <1>",
                   "C:IsAwayFrom75Or15(1)", "C:txtHowManyTrees=4", "C:txtNoOfTreesAffected=1",
                   "C:Opt20Y", "C:Opt21N", "C:Opt22Y", "C:Opt23Y", "C:Opt25Y", "C:opt26Y", "C:txtLiftTyp=Otis",
                   "C:txtNoLift=2", "C:txtRmk4=Line one", "C:opt21bi(1)", "C:opt21bii(0)",
                   "C:txtWidthMeanAccess=6", "C:Opt32N", "C:Opt33Y", "C:Opt34Y", "C:Opt36N", "C:txtRoofs=RCC",
                   "C:txtRmk5=Done"});
        // The two steps are called by name in the same order as the save-all sequence.
        // cmdSave_Click fills the section IV and V boxes that are read below.
        QVERIFY(forms::Call("mdlProject", "CreateAnnexureBXML"));    // as the save-all sequence runs them
        QVERIFY(forms::Call("AnnexureACont", "cmdSave_Click"));
        const QString annexureB = mdlProject::strAnnexureBXML;
        const QString four = frmAnnexureA::get().txtSectFourVal->text();
        const QString five = frmAnnexureA::get().txtSecFiveVal->text();

        using namespace proposalfile;
        // Builds a minimal INWARDINFO document: sections IV and V written from the saved box texts
        // over all their children, followed by the Annexure B fragment exactly as built.
        const QString doc = QStringLiteral("<INWARDINFO>")
                            + Element("SECTION-IV", WriteChildren(SectionIV(), four, 0, ChildCount(SectionIV())))
                            + Element("SECTION-V", WriteChildren(SectionV(), five, 0, ChildCount(SectionV())))
                            + annexureB + QStringLiteral("</INWARDINFO>");
        // Clearing the windows and the string ensures that every later value comes from reading
        // the document.
        Reset();
        mdlProject::strAnnexureBXML.clear();
        QVERIFY(proposalfile::xmlDoc.loadText(doc));
        {
            // The FaultLog collects only the notes made while it is in scope. An empty list means
            // every element was present and readable.
            proposalfile::FaultLog log;
            proposalfile::ReadAnnexureXML();
            QCOMPARE(log.lines(), QStringList{});
        }
        // The value was written escaped but is read back as the original text with its "<" and
        // ">".
        QCOMPARE(AnnexureACont::get().txtPurposeAccessoryBldg->text(), QStringLiteral("Store <1>"));
        QVERIFY(frmAnnexureA::get().Opt77Y->value());

        mdlProject::CreateAnnexureBXML();
        // Building again from the values read back must reproduce the first section character for
        // character.
        QCOMPARE(mdlProject::strAnnexureBXML, annexureB);
        // SaveData rebuilds the section IV and V texts from the windows, and they must match the
        // texts captured before the reset.
        AnnexureACont::get().SaveData();
        QCOMPARE(frmAnnexureA::get().txtSectFourVal->text(), four);
        QCOMPARE(frmAnnexureA::get().txtSecFiveVal->text(), five);
        // No message box may appear during the whole round trip.
        QVERIFY(msgs.shown().isEmpty());
        proposalfile::xmlDoc.clear();
    }

    // The first street's widths belong to a Yes: after a No or no answer
    // the boxes keep what the window holds; the tree counts are read always.
    // The element is found by its name as spelled, case included.
    void firstStreetWidthsOnlyAfterYes_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("expected");   // Opt77Y, Opt77N, street, existing, trees, affected
        QTest::addColumn<int>("faults");
        // Yes selects Opt77Y and takes all four numbers from the element.
        QTest::newRow("Yes") << "<Section9a3536>1#6#4.5#12#3</Section9a3536>" << QStringList{"1", "0", "6", "4.5", "12", "3"} << 0;
        // The widths not read are noted, each with what the save writes.
        QTest::newRow("No") << "<Section9a3536>0#6#4.5#12#3</Section9a3536>" << QStringList{"0", "1", "", "", "12", "3"} << 2;
        // An answer of "2" selects neither option, the boxes keep the 9 and 7 typed beforehand,
        // and both unread widths are noted.
        QTest::newRow("no answer") << "<Section9a3536>2#6#4.5#12#3</Section9a3536>"
                                   << QStringList{"0", "0", "9", "7", "12", "3"} << 2;
        // The name in capitals does not match, so nothing of it is read: the window keeps all six
        // starting values, and one note remains after the missing-element notes are dropped.
        QTest::newRow("name in capitals") << "<SECTION9A3536>1#6#4.5#12#3</SECTION9A3536>"
                                          << QStringList{"1", "0", "9", "7", "1", "0"} << 1;
    }
    void firstStreetWidthsOnlyAfterYes()
    {
        QFETCH(QString, element);
        QFETCH(QStringList, expected);
        QFETCH(int, faults);
        // The starting values 9, 7, 1 and 0 differ from the file's 6, 4.5, 12 and 3, so each box
        // shows whether it was read.
        answerAll({"A:Opt77Y", "A:txtFstStreetWidth=9", "A:txtFstExistingWidth=7", "C:txtHowManyTrees=1",
                   "C:txtNoOfTreesAffected=0"});
        // The fragment holds only this one element. The notes on all the others are removed by
        // withoutMissing before counting.
        QVERIFY(proposalfile::xmlDoc.loadText("<INWARDINFO><ANNEXUREB>" + element + "</ANNEXUREB></INWARDINFO>"));
        proposalfile::FaultLog log;
        proposalfile::ReadAnnexureXML();
        QCOMPARE(withoutMissing(log.lines()).size(), faults);
        frmAnnexureA& a = frmAnnexureA::get();
        AnnexureACont& c = AnnexureACont::get();
        // The extra parentheses keep the commas of the braced list from splitting the QCOMPARE
        // macro's arguments.
        QCOMPARE((QStringList{QString::number(a.Opt77Y->value()), QString::number(a.Opt77N->value()), a.txtFstStreetWidth->text(),
                              a.txtFstExistingWidth->text(), c.txtHowManyTrees->text(), c.txtNoOfTreesAffected->text()}),
                 expected);
        proposalfile::xmlDoc.clear();
    }

    // A name read only with its letter case, written in another: the note
    // that it is missing says where it stands, and that it was not read.
    void aNameOfAnotherLetterCaseIsSaidToStandUnread()
    {
        // The element name is in lower case and so does not match the spelling the reader looks
        // for.
        QVERIFY(proposalfile::xmlDoc.loadText(
            QStringLiteral("<INWARDINFO><ANNEXUREB><section9a3536>1#6#4.5#12#3</section9a3536></ANNEXUREB></INWARDINFO>")));
        proposalfile::FaultLog log;
        proposalfile::ReadAnnexureXML();
        QStringList missing;
        // Only the note on Section9a3536 is kept. The other missing elements each have their own
        // note.
        for (const QString& line : log.lines())
            if (line.startsWith(QStringLiteral("ANNEXUREB: Section9a3536 ")))
                missing << line;
        // The note names both spellings, says that the lower-case one was not read, and gives the
        // default "2####" that the next save writes.
        QCOMPARE(missing, (QStringList{"ANNEXUREB: Section9a3536 is missing as its letter case writes it; the one standing in ANNEXUREB, "
                                       "written section9a3536, was not read as it, as only its own letter case names it; the next "
                                       "save writes \"2####\""}));
        proposalfile::xmlDoc.clear();
    }

    void unknownElementIsNotedAndTheRestIsRead()
    {
        // The fragment has an unknown element, one text element, and a Yes/No element whose value
        // is neither "1", "0" nor "2".
        QVERIFY(proposalfile::xmlDoc.loadText(QStringLiteral(
            "<INWARDINFO><ANNEXUREB><Unknown>1</Unknown><WhyNot>later</WhyNot><IsPlotNarrow>7</IsPlotNarrow>"
            "</ANNEXUREB></INWARDINFO>")));
        proposalfile::FaultLog log;
        proposalfile::ReadAnnexureXML();
        const QStringList lines = withoutMissing(log.lines());
        // Two notes remain, in document order: the unknown element first, then the bad
        // IsPlotNarrow value.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].contains(QStringLiteral("Unknown")));
        QVERIFY(lines[1].contains(QStringLiteral("IsPlotNarrow")));
        // Each element the fragment leaves out is noted with what the save writes.
        QCOMPARE(log.lines().size() - lines.size(), proposalfile::ChildCount(proposalfile::AnnexureB()) - 2);
        // Reading continues past both faults, and the valid text is still put in its box.
        QCOMPARE(frmAnnexureA::get().txtWhyNot->text(), QStringLiteral("later"));
        proposalfile::xmlDoc.clear();
    }
};

// QTEST_MAIN creates the application object and runs the private slots in order, calling cleanup
// after each one.
QTEST_MAIN(TestAnnexureB)
#include "tst_annexureb.moc"
