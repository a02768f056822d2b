/*
 * Drives the AnnexureACont continuation window of the application form through Qt Test. It covers
 * the window's state as it opens, how each answer enables, hides, clears or sets dependent
 * controls, and the "$$"- and "#"-separated field strings SaveData writes into frmAnnexureA's
 * section IV and V boxes. It also covers the page bar and navigation shared by both windows,
 * closing, starting a new proposal, key filters and accessible names. Data-driven slots express
 * answers and expectations as short text commands, which the support headers' Answer and
 * StateMismatch carry out and check. ScriptedMessages instances capture message boxes so a test
 * can assert that none appeared or read the prompts shown.
 */
#include "AnnexureTestSupport.h"
#include "InputHelpers.h"
#include "ScriptedServices.h"
#include "application/AnnexureACont.h"
#include "platform/AppInfo.h"

#include <QMdiSubWindow>

using namespace annexuretest;
using namespace testsupport;

namespace {

// Expected txtSectFourVal text after SaveData on an untouched window; fieldStrings shows that any
// section IV string splits on "$$" into 9 fields.
const QString kFreshFour = QStringLiteral("2$$$$2#2$$2#2#2$$#$$2#2$$####$$2#2$$");
// Expected txtSecFiveVal text for an untouched window; any section V string splits on "$$" into 18
// fields.
const QString kFreshFive =
    QStringLiteral("2$$2$$#2#2#$$2$$$$2#2$$$$2#2#2#2$$$$$$2#2$$##$$#####$$###$$$$$$$$");

// The continuation shown through the application form's page button "5"
// (the first page filled, so the checks pass).
AnnexureACont& ShownCont(int page = 4)
{
    frmAnnexureA& a = ShownForm();
    // Without a filled first page the application form's page button would stop on its check and
    // show a prompt instead of the continuation.
    FillFirstPage(a);
    // page is an index into the form's cmdFormNo array, so the default 4 is the button captioned
    // "5".
    a.cmdFormNo_Click(page);
    // Lets the show and any queued work run before the caller inspects widgets.
    QCoreApplication::processEvents();
    // get() returns the single instance that the page button just showed.
    return AnnexureACont::get();
}

// Picks one "$$" field by 1-based position, keeping any "#" subfields inside it. For "a$$b#c$$d"
// and position 2 it returns "b#c"; out-of-range positions (0, or 4 here) give an empty string
// through QList::value.
QString field(const QString& fieldString, int position)
{
    return fieldString.split(QStringLiteral("$$")).value(position - 1);
}

} // namespace

// Each private slot is one test function; *_data slots supply the rows for the slot of the same
// name.
class TestAnnexureACont : public QObject {
    Q_OBJECT
private slots:
    // Later tests click, type and wait for focus, which need the main window actually exposed on
    // screen.
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(MainWindow())); }
    // Qt Test calls cleanup after every test function, once per data row, so each run begins after
    // Reset.
    void cleanup() { Reset(); }

    // --- the window as it opens -------------------------------------------------------

    void designState_data()
    {
        // Each entry has the form "<control> <state>", with an index in brackets for control
        // arrays. States used: enabled/disabled, shown/hidden, grey/white back colour,
        // chosen/unchosen, empty, or "=text" for an exact text.
        QTest::addColumn<QStringList>("states");
        // Dependent Yes/No pairs start disabled until their parent question is answered, while the
        // parents Opt20Y and Opt22Y start enabled.
        QTest::newRow("dependants closed") << QStringList{
            "Opt21Y disabled", "Opt21N disabled", "Opt23Y disabled", "Opt23N disabled", "Opt24Y disabled",
            "Opt24N disabled", "opt26Y disabled", "Opt26N disabled", "Opt28Y disabled", "Opt28N disabled",
            "Opt35Y disabled", "Opt35N disabled", "Opt20Y enabled", "Opt22Y enabled"};
        // txtLiftTyp is both disabled and grey, but the other lift boxes are only checked for grey
        // colour.
        QTest::newRow("lift boxes grey") << QStringList{"txtLiftTyp disabled", "txtLiftTyp grey",
                                                        "txtLiftPassCap grey", "txtNoLift grey", "txtDoorTyp grey",
                                                        "txtFireDetail disabled", "txtFillLevel disabled",
                                                        "txtFillLevel grey"};
        QTest::newRow("hidden questions") << QStringList{
            "txtDistCentStreet hidden", "frm19 hidden", "fraIsComplyWithRegul75 hidden", "IsPlotNarrow(1) hidden",
            "IsPlotNarrow(0) shown", "frm39 hidden", "txtFillLevel hidden", "txtLevelRoad hidden", "txtBeam hidden",
            "txtOtherItem hidden", "Opt35Y hidden", "frm35 shown", "txtProvAnteena hidden", "txtHowManyTrees hidden",
            "txtNoOfTreesAffected hidden"};
        // The carriers are hidden text boxes holding the digit of an option pair; 2 is what they
        // hold while neither option is chosen.
        QTest::newRow("carriers") << QStringList{"txtRightWay hidden", "txtRightWay =2", "txtAttachDoc hidden",
                                                 "txtAttachDoc =2"};
        // Of the page bar, index 7 is shown and index 8 is hidden.
        QTest::newRow("headers") << QStringList{"Command5 shown", "Command9 shown", "Command10 hidden",
                                                "Command7 hidden", "Frame29 hidden", "cmdFormNo(8) hidden",
                                                "cmdFormNo(7) shown"};
        QTest::newRow("open sub-questions") << QStringList{"fraReg74 shown", "txtRequirement shown", "Label79 shown",
                                                           "txtPurposeAccessoryBldg shown", "Frame21 shown",
                                                           "Frame5 shown", "Label51(52) shown"};
    }
    // Reads the window through get() without showing it, so the state checked is the one set up on
    // loading.
    void designState()
    {
        QFETCH(QStringList, states);
        AnnexureACont& c = AnnexureACont::get();
        for (const QString& s : states)
            QVERIFY2(StateMismatch(c, s).isEmpty(), qPrintable(s));
    }

    void loadStepShowsTheFirstTabWithItsLinkColours()
    {
        AnnexureACont& c = AnnexureACont::get();
        // The tab strip opens on tab 0 of its 5 tabs.
        QCOMPARE(c.SectFourDet->tab(), 0);
        QCOMPARE(c.SectFourDet->count(), 5);
        QCOMPARE(c.Top(), 0);
        QCOMPARE(c.Left(), 0);
        // The annexure A link is drawn in one colour and the annexure B and payment links share
        // another.
        QCOMPARE(ctl::ForeColor(c.lblAnnextureA), quint32(0x0000FF));
        QCOMPARE(ctl::ForeColor(c.lblAnnexureB), quint32(0xFF0000));
        QCOMPARE(ctl::ForeColor(c.lblPayment), quint32(0xFF0000));
        QCOMPARE(ctl::BackColor(c.fraHead), kHeader);
        QCOMPARE(ctl::BackColor(c.fraDetails), kForm);
        QCOMPARE(c.Label10->text(), QStringLiteral("\"Dimensions will be considered as per drawing attached.\""));
        // Stays 0 until SaveData runs; freshWindowGivesTheEmptyFieldStrings shows it becoming 1.
        QCOMPARE(c.intSectionSaved, 0);
        // Both options of each of these pairs start unchosen, so their carriers start at the
        // "neither" value.
        for (ControlArray<OptionButton>* a : {&c.IsAbutsTwoMoreStreets, &c.opt21bii, &c.IsAwayFrom75Or15})
            QVERIFY(!(*a)[1]->value() && !(*a)[0]->value());
    }

    // --- answers and what they change ------------------------------------------------------

    void answersAndWhatTheyChange_data()
    {
        QTest::addColumn<QStringList>("answers");    // carried out in order, by code as the reader does
        // Every entry is checked after all answers have run, not after each one.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("13 b Yes") << QStringList{"Opt20Y"} << QStringList{"Opt21Y enabled", "Opt21N enabled"};
        // Answering No disables the dependant pair but leaves the earlier Opt21Y choice in place;
        // fieldStrings shows it is still saved as 2.
        QTest::newRow("13 b No keeps the wings' answer")
            << QStringList{"Opt20Y", "Opt21Y", "Opt20N"}
            << QStringList{"Opt21Y disabled", "Opt21N disabled", "Opt21Y chosen"};
        QTest::newRow("14 b i Yes opens 14 b ii")
            << QStringList{"Opt22Y"}
            << QStringList{"Opt23Y enabled", "Opt23N enabled", "Opt24Y disabled", "Opt24N disabled"};
        // Switching 14 b i to No swaps which dependant is open: 14 b ii closes and the area
        // question opens.
        QTest::newRow("14 b i No opens the area question")
            << QStringList{"Opt22Y", "Opt22N"}
            << QStringList{"Opt24Y enabled", "Opt24N enabled", "Opt23Y disabled", "Opt23N disabled"};
        QTest::newRow("15 a Yes") << QStringList{"Opt25Y"}
                                  << QStringList{"opt26Y enabled", "Opt26N enabled", "txtLiftTyp disabled"};
        QTest::newRow("lift Yes") << QStringList{"Opt25Y", "opt26Y"}
                                  << QStringList{"txtLiftTyp enabled", "txtLiftTyp white", "txtLiftPassCap enabled",
                                                 "txtNoLift enabled", "txtDoorTyp white", "txtFireDetail enabled"};
        // 15 a No unchooses the lift pair and empties and greys the lift boxes, yet the text boxes
        // are left enabled.
        QTest::newRow("15 a No after lift Yes")
            << QStringList{"Opt25Y", "opt26Y", "txtLiftTyp=Otis", "txtNoLift=2", "Opt25N"}
            << QStringList{"opt26Y disabled", "opt26Y unchosen", "Opt26N unchosen", "txtLiftTyp empty",
                           "txtLiftTyp grey", "txtLiftTyp enabled", "txtNoLift empty", "txtNoLift enabled"};
        // Lift No empties, disables and greys the door type box.
        QTest::newRow("lift No") << QStringList{"Opt25Y", "opt26Y", "txtDoorTyp=Sliding", "Opt26N"}
                                 << QStringList{"txtDoorTyp empty", "txtDoorTyp disabled", "txtDoorTyp grey"};
        QTest::newRow("16 a Yes") << QStringList{"Opt27Y"} << QStringList{"Opt28Y enabled", "Opt28N enabled"};
        QTest::newRow("16 a No") << QStringList{"Opt27Y", "Opt28Y", "Opt27N"}
                                 << QStringList{"Opt28Y disabled", "Opt28Y chosen"};
        // Opt35Y becomes enabled while staying hidden, so the enable logic runs regardless of
        // visibility.
        QTest::newRow("24 Yes") << QStringList{"Opt34Y"} << QStringList{"Opt35Y enabled", "Opt35Y hidden"};
        QTest::newRow("24 No") << QStringList{"Opt34Y", "Opt34N"} << QStringList{"Opt35Y disabled"};
        QTest::newRow("27 b Yes") << QStringList{"Opt39Y"} << QStringList{"txtFillLevel enabled", "txtFillLevel white"};
        QTest::newRow("27 b No") << QStringList{"Opt39Y", "txtFillLevel=1.2", "Opt39N"}
                                 << QStringList{"txtFillLevel empty", "txtFillLevel disabled", "txtFillLevel grey"};
        // 12 b No hides the Rule 13.1.2 frame and its labels and unchooses any answer given there.
        QTest::newRow("12 b No hides Rule 13.1.2 and clears it")
            << QStringList{"IsComplyWithRegul74(1)", "IsAbutsTwoMoreStreets(0)"}
            << QStringList{"fraReg74 hidden", "lblreg74(0) hidden", "lblreg74(1) hidden",
                           "IsComplyWithRegul74(1) unchosen"};
        QTest::newRow("12 b Yes shows it again and clears it")
            << QStringList{"IsAbutsTwoMoreStreets(0)", "IsComplyWithRegul74(0)", "IsAbutsTwoMoreStreets(1)"}
            << QStringList{"fraReg74 shown", "lblreg74(0) shown", "IsComplyWithRegul74(0) unchosen"};
        // Only txtRequirement is emptied; txtProposedSpaceForLoadUnLoading is hidden but keeps its
        // "2".
        QTest::newRow("17 b i No")
            << QStringList{"txtRequirement=4", "txtProposedSpaceForLoadUnLoading=2", "IsLoadingUnloadinUnRegulat86(0)"}
            << QStringList{"txtRequirement empty", "txtRequirement hidden", "lblWhtReq(0) hidden",
                           "lblWhtReq(1) hidden", "Label79 hidden", "Label78 hidden",
                           "txtProposedSpaceForLoadUnLoading hidden", "txtProposedSpaceForLoadUnLoading =2"};
        QTest::newRow("17 b i Yes")
            << QStringList{"IsLoadingUnloadinUnRegulat86(0)", "txtRequirement=4", "IsLoadingUnloadinUnRegulat86(1)"}
            << QStringList{"txtRequirement empty", "txtRequirement shown", "Label79 shown",
                           "txtProposedSpaceForLoadUnLoading shown"};
        // Answering No hides parts b to d, empties the purpose box, unchooses the c and d options,
        // and keeps the height "3" in the hidden txtHgtEnroch.
        QTest::newRow("21 a No hides b to d, clears c and d, keeps b")
            << QStringList{"IsAnyAccessoryBldgProposed(1)", "txtPurposeAccessoryBldg=Garage", "txtHgtEnroch=3",
                           "IsAwayFrom75Or15(1)", "Opt31Y", "IsAnyAccessoryBldgProposed(0)"}
            << QStringList{"txtPurposeAccessoryBldg empty", "txtPurposeAccessoryBldg hidden", "lblForWhtPurpose hidden",
                           "txtHgtEnroch hidden", "txtHgtEnroch =3", "Label51(30) hidden", "Label51(31) hidden",
                           "Label51(48) hidden", "Label51(49) hidden", "Label94 hidden", "Label95 hidden",
                           "Frame21 hidden", "Frame4 hidden", "IsAwayFrom75Or15(1) unchosen", "Opt31Y unchosen"};
        QTest::newRow("21 a Yes")
            << QStringList{"IsAnyAccessoryBldgProposed(0)", "txtPurposeAccessoryBldg=x", "IsAnyAccessoryBldgProposed(1)"}
            << QStringList{"txtPurposeAccessoryBldg empty", "txtPurposeAccessoryBldg shown", "Frame21 shown",
                           "Frame4 shown", "Label51(49) shown", "txtHgtEnroch shown"};
        // Question 19 b: the digits live in the carriers.
        QTest::newRow("19 b i Yes") << QStringList{"opt21bi(1)"}
                                    << QStringList{"txtRightWay =1", "Frame5 shown", "Label51(52) shown"};
        // Hiding 19 b ii unchooses both of its options, yet its carrier keeps the 1 written
        // earlier, so the saved digit survives.
        QTest::newRow("19 b i No after 19 b ii Yes")
            << QStringList{"opt21bi(1)", "opt21bii(1)", "opt21bi(0)"}
            << QStringList{"txtRightWay =0", "Frame5 hidden", "Label51(52) hidden", "Label51(27) hidden",
                           "opt21bii(1) unchosen", "opt21bii(0) unchosen", "txtAttachDoc =1"};
        QTest::newRow("19 b ii No") << QStringList{"opt21bii(0)"} << QStringList{"txtAttachDoc =0"};
        // Writing a carrier directly chooses the matching option, the path used when saved answers
        // are read back.
        QTest::newRow("carrier 1 chooses Yes") << QStringList{"txtAttachDoc=1"}
                                               << QStringList{"opt21bii(1) chosen", "txtAttachDoc =1"};
        QTest::newRow("carrier 0 chooses No") << QStringList{"txtAttachDoc=0"}
                                              << QStringList{"opt21bii(0) chosen", "txtAttachDoc =0"};
        // Blanks around the digit are ignored, so " 1 " still chooses Yes.
        QTest::newRow("carrier 1 with blanks") << QStringList{"txtAttachDoc= 1 "}
                                               << QStringList{"opt21bii(1) chosen"};
        // An emptied carrier is rewritten as 2 and both options are unchosen.
        QTest::newRow("carrier emptied becomes 2")
            << QStringList{"opt21bii(1)", "txtAttachDoc="}
            << QStringList{"txtAttachDoc =2", "opt21bii(1) unchosen", "opt21bii(0) unchosen"};
        QTest::newRow("carrier 2 clears both") << QStringList{"opt21bii(0)", "txtAttachDoc=2"}
                                               << QStringList{"opt21bii(1) unchosen", "opt21bii(0) unchosen"};
        // Text that is not a number unchooses both options but is left in the carrier unchanged.
        QTest::newRow("carrier no number clears both")
            << QStringList{"opt21bii(1)", "txtAttachDoc=yes"}
            << QStringList{"opt21bii(1) unchosen", "opt21bii(0) unchosen", "txtAttachDoc =yes"};
        // The reader writes the carrier of 19 b i: its answer shows as it was saved.
        QTest::newRow("carrier of 19 b i 1 chooses Yes")
            << QStringList{"txtRightWay=1"}
            << QStringList{"opt21bi(1) chosen", "txtRightWay =1", "Frame5 shown", "Label51(52) shown"};
        // Carrier 0 for 19 b i hides the 19 b ii frame, and writing its carrier afterwards still
        // chooses opt21bii(1) inside the hidden frame.
        QTest::newRow("carrier of 19 b i 0 chooses No and hides 19 b ii")
            << QStringList{"txtRightWay=0", "txtAttachDoc=1"}
            << QStringList{"opt21bi(0) chosen", "txtRightWay =0", "Frame5 hidden", "Label51(27) hidden",
                           "opt21bii(1) chosen", "txtAttachDoc =1"};
        QTest::newRow("carrier of 19 b i 2 clears both")
            << QStringList{"opt21bi(1)", "txtRightWay=2"}
            << QStringList{"opt21bi(1) unchosen", "opt21bi(0) unchosen", "txtRightWay =2"};
        QTest::newRow("carrier of 19 b i no number clears both and is kept")
            << QStringList{"opt21bi(0)", "txtRightWay=x"}
            << QStringList{"opt21bi(1) unchosen", "opt21bi(0) unchosen", "txtRightWay =x"};
    }
    void answersAndWhatTheyChange()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, expected);
        // Captures any message box raised while answering; the last check requires none.
        ScriptedMessages msgs;
        AnnexureACont& c = AnnexureACont::get();
        for (const QString& a : answers)
            Answer(c, a);
        // Collects every mismatch instead of stopping at the first, so one failing row reports all
        // wrong states together.
        QStringList wrong;
        for (const QString& e : expected)
            if (const QString m = StateMismatch(c, e); !m.isEmpty())
                wrong << m;
        // Comparing against an empty list prints the collected mismatches when the row fails.
        QCOMPARE(wrong, QStringList{});
        QVERIFY(msgs.shown().isEmpty());
    }

    // Repeats the lift rows with real mouse clicks on the shown window rather than setting values
    // in code.
    void userClicksRunTheSameRows()
    {
        AnnexureACont& c = ShownCont();
        // The window is shown through the page button, so visibility is waited for rather than
        // assumed.
        QTRY_VERIFY(c.Opt25Y->isVisible());
        // Clicks 6 pixels in from the left at mid-height, inside the option button's own area.
        QTest::mouseClick(c.Opt25Y, Qt::LeftButton, {}, QPoint(6, c.Opt25Y->height() / 2));
        QVERIFY(c.opt26Y->isEnabled());
        QTest::mouseClick(c.opt26Y, Qt::LeftButton, {}, QPoint(6, c.opt26Y->height() / 2));
        QVERIFY(c.txtLiftTyp->isEnabled());
        QCOMPARE(ctl::BackColor(c.txtLiftTyp), kWhite);
    }

    // --- sections IV and V ------------------------------------------------------------------

    void freshWindowGivesTheEmptyFieldStrings()
    {
        AnnexureACont& c = AnnexureACont::get();
        // Saving an untouched window writes the fresh strings and marks the section saved.
        c.SaveData();
        QCOMPARE(frmAnnexureA::get().txtSectFourVal->text(), kFreshFour);
        QCOMPARE(frmAnnexureA::get().txtSecFiveVal->text(), kFreshFive);
        QCOMPARE(c.intSectionSaved, 1);
        c.SaveData();   // twice without a change: the same strings
        QCOMPARE(frmAnnexureA::get().txtSectFourVal->text(), kFreshFour);
        QCOMPARE(frmAnnexureA::get().txtSecFiveVal->text(), kFreshFive);
    }

    // position is the 1-based "$$" field and value the whole field, "#" subfields included, with 2
    // for an unanswered or closed option pair.
    void fieldStrings_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("value");
        // Field 4 of IV holds three subfields in order: 14 b i, 14 b ii and the area question.
        QTest::newRow("14 b i Yes, 14 b ii No") << QStringList{"Opt22Y", "Opt23N"} << "IV" << 4 << "1#0#2";
        QTest::newRow("14 b i Yes, 14 b ii open") << QStringList{"Opt22Y"} << "IV" << 4 << "1#2#2";
        QTest::newRow("14 b i No, area Yes") << QStringList{"Opt22N", "Opt24Y"} << "IV" << 4 << "0#2#1";
        // After 14 b i changes to Yes, the area question is closed and saved as 2, even though it
        // had been answered Yes: "1#1#2".
        QTest::newRow("14 b i Yes after the area was answered")
            << QStringList{"Opt22N", "Opt24Y", "Opt22Y", "Opt23Y"} << "IV" << 4 << "1#1#2";
        QTest::newRow("13 b Yes with its dependant") << QStringList{"Opt20Y", "Opt21N"} << "IV" << 3 << "1#0";
        // Opt21Y stays chosen after 13 b No, but its closed state is what gets saved: "0#2", not
        // "0#1".
        QTest::newRow("13 b No") << QStringList{"Opt20Y", "Opt21Y", "Opt20N"} << "IV" << 3 << "0#2";
        QTest::newRow("15 a No") << QStringList{"Opt25Y", "opt26Y", "Opt25N"} << "IV" << 6 << "0#2";
        QTest::newRow("16 a Yes, b No") << QStringList{"Opt27Y", "Opt28N"} << "IV" << 8 << "1#0";
        // The lift type is trimmed to "Otis", and the empty subfields between give "Otis##2##Fire
        // lift".
        QTest::newRow("lifts") << QStringList{"Opt25Y", "opt26Y", "txtLiftTyp= Otis ", "txtNoLift=2",
                                              "txtFireDetail=Fire lift"}
                               << "IV" << 7 << "Otis##2##Fire lift";
        QTest::newRow("chowks") << QStringList{"txtDiaInnerChowk=3", "txtDiaOuterChowk=4.5"} << "IV" << 5 << "3#4.5";
        // Leading and trailing blanks are trimmed while the inner line break is kept.
        QTest::newRow("remark 4 keeps its line breaks") << QStringList{"txtRmk4=  one\ntwo  "} << "IV" << 9
                                                        << "one\ntwo";
        QTest::newRow("18 a iii Yes") << QStringList{"Opt29Y"} << "V" << 1 << "1";
        QTest::newRow("19 d No") << QStringList{"Opt30N"} << "V" << 2 << "0";
        QTest::newRow("width trimmed") << QStringList{"txtWidthMeanAccess=  12.5 "} << "V" << 3 << "12.5#2#2#";
        // Width is empty, 19 b i is 0, 19 b ii keeps its carrier's 1 although hidden, and the
        // clear height is 4: "#0#1#4".
        QTest::newRow("19 b i No after 19 b ii Yes")
            << QStringList{"opt21bi(1)", "opt21bii(1)", "opt21bi(0)", "txtClearHgt=4"} << "V" << 3 << "#0#1#4";
        QTest::newRow("22 a No, 22 b Yes: no gate") << QStringList{"Opt32N", "Opt33Y"} << "V" << 6 << "0#1";
        // The hidden dependant of 24 is saved as 2 along with the other unanswered parts.
        QTest::newRow("24 Yes, its dependant hidden") << QStringList{"Opt34Y"} << "V" << 8 << "1#2#2#2";
        QTest::newRow("24 Yes, 23 a i Yes, ii No") << QStringList{"Opt34Y", "Opt36Y", "Opt37N"} << "V" << 8
                                                   << "1#2#1#0";
        QTest::newRow("27 and the hidden 27 b") << QStringList{"Opt38Y", "Opt39N"} << "V" << 11 << "1#0";
        QTest::newRow("materials") << QStringList{"txtRoofs=RCC", "txtWall=Brick"} << "V" << 13 << "RCC##Brick###";
        QTest::newRow("existing fittings") << QStringList{"txtWaterCloset=2", "txtNoKitchen=1"} << "V" << 14
                                           << "2###1";
        QTest::newRow("remark 5") << QStringList{"txtRmk5=Done."} << "V" << 18 << "Done.";
    }
    void fieldStrings()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, section);
        QFETCH(int, position);
        QFETCH(QString, value);
        AnnexureACont& c = AnnexureACont::get();
        for (const QString& a : answers)
            Answer(c, a);
        c.SaveData();
        const QString four = frmAnnexureA::get().txtSectFourVal->text();
        const QString five = frmAnnexureA::get().txtSecFiveVal->text();
        // The field counts stay 9 and 18 whatever is answered, so positions never shift.
        QCOMPARE(four.split(QStringLiteral("$$")).size(), 9);
        QCOMPARE(five.split(QStringLiteral("$$")).size(), 18);
        QCOMPARE(field(section == QLatin1String("IV") ? four : five, position), value);
    }

    void saveLoadsTheApplicationFormAndFocusesItWhenShown()
    {
        // Starts with the application form unloaded to show that saving here loads it again.
        frmAnnexureA::instance().unload();
        AnnexureACont& c = AnnexureACont::get();
        // The save button writes through SaveData into the reloaded form.
        c.cmdSave_Click();
        QVERIFY(frmAnnexureA::instance().isLoaded());
        QCOMPARE(frmAnnexureA::get().txtSectFourVal->text(), kFreshFour);
        QCOMPARE(c.intSectionSaved, 1);
    }

    void saveWithTheApplicationFormHiddenSkipsTheFocus()
    {
        ScriptedMessages msgs;
        AnnexureACont& c = ShownCont();
        // With the form hidden, saving still writes the strings but neither shows the form nor
        // raises a message.
        frmAnnexureA::get().hide();
        c.cmdSave_Click();   // no failure
        QVERIFY(msgs.shown().isEmpty());
        QVERIFY(!frmAnnexureA::get().isVisible());
        QCOMPARE(frmAnnexureA::get().txtSecFiveVal->text(), kFreshFive);
    }

    // --- the page bar ----------------------------------------------------------------------

    void pageButtonsOfTheApplicationFormShowTheContinuation_data()
    {
        // page is an index into the application form's cmdFormNo; focusAfter is the name of the
        // control expected to hold focus on arrival.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("5") << 4 << "txtWidthOfFrontOpenSpace";
        QTest::newRow("6") << 5 << "Opt27Y";
        QTest::newRow("7") << 6 << "txtWidthMeanAccess";
        QTest::newRow("8") << 7 << "txtNotComply";
    }
    void pageButtonsOfTheApplicationFormShowTheContinuation()
    {
        QFETCH(int, page);
        QFETCH(QString, focusAfter);
        ScriptedMessages msgs;
        frmAnnexureA& a = ShownForm();
        FillFirstPage(a);
        // Moving to index 2 first gives the application form's bar a current page other than those
        // tested.
        a.cmdFormNo_Click(2);
        // Gives the Tab that page button queued time to run before the next click.
        QTest::qWait(20);   // the Tab that page button queued
        QTest::mouseClick(a.cmdFormNo[page], Qt::LeftButton);
        AnnexureACont& c = AnnexureACont::get();
        QVERIFY(c.isVisible());
        QVERIFY(a.isVisible());   // the application form stays open behind it
        // Index 4 maps to tab 0, so each page shows tab page - 4.
        QCOMPARE(c.SectFourDet->tab(), page - 4);
        QCOMPARE(mdlProject::intCurrentFormNo, page);
        // Each window's own bar marks its own current page: the continuation's the clicked page,
        // the application form's still 2.
        QCOMPARE(BarColours(c.cmdFormNo), BarWithCurrent(page));
        QCOMPARE(BarColours(a.cmdFormNo), BarWithCurrent(2));
        QTRY_COMPARE(FocusName(), focusAfter);
        QVERIFY(msgs.shown().isEmpty());
    }

    // Next walks indexes 5 to 7 and then stays at 7; Previous from index 4 crosses back to the
    // application form's index 3.
    void nextAndPreviousWalkBothWindows()
    {
        ScriptedMessages msgs;
        AnnexureACont& c = ShownCont(4);
        frmAnnexureA& a = frmAnnexureA::get();
        for (int page : {5, 6, 7}) {
            QTest::mouseClick(c.cmdNavNext, Qt::LeftButton);
            QCOMPARE(mdlProject::intCurrentFormNo, page);
            QCOMPARE(c.SectFourDet->tab(), page - 4);
            QCOMPARE(BarColours(c.cmdFormNo), BarWithCurrent(page));
        }
        QTest::mouseClick(c.cmdNavNext, Qt::LeftButton);   // page 7 is the last
        QCOMPARE(mdlProject::intCurrentFormNo, 7);
        QCOMPARE(c.SectFourDet->tab(), 3);

        c.cmdFormNo_Click(4);
        QTest::mouseClick(c.cmdNavPrev, Qt::LeftButton);   // back onto the application form
        QCOMPARE(mdlProject::intCurrentFormNo, 3);
        QCOMPARE(a.PropTab->tab(), 3);
        QCOMPARE(BarColours(a.cmdFormNo), BarWithCurrent(3));
        // Stepping back to the application form leaves the continuation's bar on its last page.
        QCOMPARE(BarColours(c.cmdFormNo), BarWithCurrent(4));   // its own bar as it was
        QVERIFY(msgs.shown().isEmpty());
        // Index 8 of the continuation's bar stays hidden.
        QVERIFY(!c.cmdFormNo[8]->isVisible());
    }

    void pagesOfTheApplicationFormFromHereAreNotChecked()
    {
        ScriptedMessages msgs;
        AnnexureACont& c = ShownCont(5);
        frmAnnexureA& a = frmAnnexureA::get();
        // Blanks the proposal title, which the application form's own bar checks.
        a.txtTitle->setText(QString());
        // Going to an application form page from this bar skips that check: no prompt and the move
        // happens.
        c.cmdFormNo_Click(1);
        QVERIFY(msgs.shown().isEmpty());
        QCOMPARE(a.PropTab->tab(), 1);
        QCOMPARE(mdlProject::intCurrentFormNo, 1);
        // The application form's own bar checks its first page again.
        a.cmdFormNo_Click(6);
        // From the application form's bar the same blank title raises this prompt and resets the
        // current page to 0.
        QCOMPARE(msgs.prompts(), QStringList{"Proposal Title Can not be blank !"});
        QCOMPARE(mdlProject::intCurrentFormNo, 0);
    }

    void closeHidesBothWindowsAndKeepsTheEntries()
    {
        AnnexureACont& c = ShownCont(5);
        c.txtRequirmentForParking->setText(QStringLiteral("4 cars"));
        // Command9 hides both windows but keeps the continuation loaded, so typed entries survive.
        QTest::mouseClick(c.Command9, Qt::LeftButton);
        QVERIFY(!c.isVisible());
        QVERIFY(!frmAnnexureA::get().isVisible());
        QVERIFY(c.isLoaded());
        QCOMPARE(c.txtRequirmentForParking->text(), QStringLiteral("4 cars"));
        // The application form's close button hides the continuation too.
        frmAnnexureA::get().cmdFormNo_Click(5);
        QVERIFY(c.isVisible());
        // The application form's close button hides the continuation as well.
        frmAnnexureA::get().cmdClose_Click();
        QVERIFY(!c.isVisible());
    }

    void applicationFormsHiddenNextShowsTheContinuation()
    {
        frmAnnexureA& a = ShownForm();
        // On the application form's tab 3, Next shows the continuation at the top-left corner and
        // leaves the page bar number unchanged.
        a.PropTab->setTab(3);
        a.cmdNext_Click();
        AnnexureACont& c = AnnexureACont::get();
        QVERIFY(c.isVisible());
        QCOMPARE(c.Left(), 0);
        QCOMPARE(c.Top(), 0);
        QCOMPARE(mdlProject::intCurrentFormNo, 0);   // the page bar is not touched
    }

    void hiddenWizardButtonsStepTabs()
    {
        AnnexureACont& c = ShownCont(4);
        // The hidden wizard buttons step tabs, but Next stops at tab 2 although the strip has 5
        // tabs.
        c.cmdNext_Click();
        QCOMPARE(c.SectFourDet->tab(), 1);
        c.cmdNext_Click();
        c.cmdNext_Click();   // tab 2 is the wizard's last
        QCOMPARE(c.SectFourDet->tab(), 2);
        c.cmdPrevious_Click();
        c.cmdPrevious_Click();
        QCOMPARE(c.SectFourDet->tab(), 0);
        // Previous from tab 0 returns to the application form, landing on its tab 3.
        c.cmdPrevious_Click();   // before the first: the application form's last page
        QCOMPARE(frmAnnexureA::get().PropTab->tab(), 3);
    }

    void newProposalUnloadsTheContinuation()
    {
        AnnexureACont& c = AnnexureACont::get();
        c.txtWaterSource->setText(QStringLiteral("Well"));
        // Saves an entry first so the check shows that both the entry and the saved mark are
        // dropped.
        c.SaveData();
        // Starting a clean proposal unloads the continuation; the next get() builds a fresh window
        // with empty boxes and intSectionSaved back at 0.
        mdlProject::StartCleanProposal();
        QVERIFY(!c.isLoaded());
        QCOMPARE(AnnexureACont::get().txtWaterSource->text(), QString());
        QCOMPARE(AnnexureACont::get().intSectionSaved, 0);
    }

    // --- keys ------------------------------------------------------------------------------

    void keyFilters_data()
    {
        // box names the control, page is the cmdFormNo index that shows its tab, typed is the key
        // sequence and kept the text expected to remain.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // "#" and "$", the characters the saved field strings use as separators, are dropped from
        // every box.
        QTest::newRow("special characters anywhere") << "txtRequirmentForParking" << 5 << "4#cars$" << "4cars";
        // The decimal filter passes every point, so "1.2.3" survives while the letter is dropped.
        QTest::newRow("decimal accepts several points") << "txtWidthOfFrontOpenSpace" << 4 << "1.2.3a" << "1.2.3";
        QTest::newRow("lifts: digits only") << "txtNoLift" << 4 << "2.5x" << "25";
        QTest::newRow("water closets") << "txtNoOfWaterClosetProposed" << 7 << "3 b" << "3";
        // "&" and "~" are dropped while the spaces around them stay, giving double spaces.
        QTest::newRow("remark 5") << "txtRmk5" << 7 << "ok & done ~ 5" << "ok  done  5";
    }
    void keyFilters()
    {
        QFETCH(QString, box);
        QFETCH(int, page);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        AnnexureACont& c = ShownCont(page);
        // The lift boxes only take typing once both lift answers open them, so every row sets
        // these first.
        c.Opt25Y->setValue(true);
        c.opt26Y->setValue(true);   // the lift boxes open
        QWidget* w = ControlNamed(c, box)->widget();
        w->setFocus();
        // Typing starts only once focus has actually landed, since the window was just shown.
        QTRY_VERIFY(w->hasFocus());
        QTest::keyClicks(w, typed);
        QCOMPARE(ControlNamed(c, box)->controlText(), kept);
    }

    void enterMovesOnWithoutChangingTheText()
    {
        AnnexureACont& c = ShownCont(5);
        c.txtParkingSpaceProposed->setFocus();
        QTRY_VERIFY(c.txtParkingSpaceProposed->hasFocus());
        QTest::keyClicks(c.txtParkingSpaceProposed, "two cars");
        // Return moves focus to the next input and adds nothing to the text.
        QTest::keyClick(c.txtParkingSpaceProposed, Qt::Key_Return);
        QTRY_COMPARE(FocusName(), QStringLiteral("txtLockUpGaragesProposed"));
        QCOMPARE(c.txtParkingSpaceProposed->text(), QStringLiteral("two cars"));
    }

    void everyInputIsAnnouncedWithItsCaption()
    {
        AnnexureACont& c = ShownCont(4);
        for (int page = 4; page <= 7; ++page) {
            c.cmdFormNo_Click(page);
            for (Control* ctl : c.controls()) {
                QWidget* w = ctl->widget();
                // Only the current tab's controls are visible, so the rest are skipped on each
                // page pass.
                if (!w || !w->isVisible())
                    continue;
                const ControlKind k = ctl->kind();
                if (k == ControlKind::TextBox || k == ControlKind::OptionButton)
                    QVERIFY2(!AccessibleName(w).isEmpty(), qPrintable(ctl->Name));
                if (k == ControlKind::OptionButton)
                    QVERIFY2(!AccessibleName(w->parentWidget()).isEmpty(), qPrintable(ctl->Name));
            }
        }
        // Captions must lead to their inputs, so a lookup by caption text finds the box itself.
        QCOMPARE(InputByCaption(c.surface(), QStringLiteral("Type of Lift")), c.txtLiftTyp);
        QCOMPARE(InputByCaption(c.surface(), QStringLiteral("What is requirement?")), c.txtRequirement);
    }
};

// Supplies main for the test; the .moc include is needed because the Q_OBJECT class lives in this
// .cpp file.
QTEST_MAIN(TestAnnexureACont)
#include "tst_annexureacont.moc"
