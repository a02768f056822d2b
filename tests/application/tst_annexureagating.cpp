/*
 * Tests the Annexure A form's gating rules with Qt Test: choosing a Yes or No option button
 * enables, disables, greys, hides or empties the controls that depend on it, and the area-allowed
 * rule picks the smaller of the plot and actual areas. Each test takes the form from ShownForm,
 * sets answers by code or by real input, and checks widget state, the ScriptedMessages record,
 * mdlProject::intAreaAllowed and the payment window's area. Data-driven tests pair a _data slot
 * that declares columns and rows with a test slot that fetches them by the same names and types.
 * The rule annexurea::AreaAllowed is also tested without the window. A test that opens and saves a
 * proposal file checks that the saved file holds the reworked area allowed.
 */
#include "AnnexureTestSupport.h"
#include "application/AnnexureARules.h"
#include "application/frmPayDetail.h"
#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ScriptedServices.h"

#include <QTemporaryDir>

using namespace annexuretest;
using namespace testsupport;

namespace {

// Finds a control by name and casts it to OptionButton with no kind check, so the caller must pass
// the name of an option button.
OptionButton* option(frmAnnexureA& f, const QString& reference)
{
    return static_cast<OptionButton*>(ControlNamed(f, reference));
}

// Lets the gating loops apply colour checks and typing only to text boxes, because the same name
// lists also hold option buttons.
bool isTextBox(Control* c) { return c->kind() == ControlKind::TextBox; }

} // namespace

// Qt Test runs each private slot as a test function, and each data-driven slot once per row its
// _data slot adds.
class TestAnnexureAGating : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test and fails the run if the main window never becomes exposed. The
    // later focus waits and mouse clicks depend on a visible window.
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(MainWindow())); }
    // Qt Test calls this after every test function, so each test and each data row starts from
    // Reset's state.
    void cleanup() { Reset(); }

    // --- Yes/No gating ---------------------------------------------------------

    void yesNoGating_data()
    {
        // The column names and types must match the QFETCH calls below. yes and no name the option
        // pair, enabledByYes lists what Yes must enable, disabledByNo what No must disable, and
        // emptiedByNo the boxes No must clear.
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QStringList>("enabledByYes");
        QTest::addColumn<QStringList>("disabledByNo");
        QTest::addColumn<QStringList>("emptiedByNo");
        const QStringList industryBoxes{"txtMainProcess", "txtWorkmen", "txtHPEmp", "txtInstClass", "txtReferalLaw",
                                        "txtWaste"};
        QStringList industryButtons;
        // Builds Opt10Y, Opt10N through Opt17Y, Opt17N. Eight numbers times two sides gives the
        // sixteen buttons that No on Opt9 disables.
        for (int n = 10; n <= 17; ++n)
            industryButtons << QStringLiteral("Opt%1Y").arg(n) << QStringLiteral("Opt%1N").arg(n);
        // The relocation boxes join only the No lists. Opt9 Yes opens the first level, and these
        // two stay shut until Opt10 Yes.
        const QStringList allIndustryBoxes = industryBoxes + QStringList{"txtInstNm", "txtInstAddr"};
        // Yes on Opt9 enables the first-level buttons only. Opt13, Opt16 and Opt17 are left out
        // because their own parent answers, Opt12 and Opt15, gate them.
        QTest::newRow("8 industry") << "Opt9Y" << "Opt9N"
                                    << industryBoxes + QStringList{"Opt10Y", "Opt10N", "Opt11Y", "Opt11N", "Opt12Y",
                                                                   "Opt12N", "Opt14Y", "Opt14N", "Opt15Y", "Opt15N"}
                                    << allIndustryBoxes + industryButtons << allIndustryBoxes;
        QTest::newRow("8 d relocation") << "Opt10Y" << "Opt10N" << QStringList{"txtInstNm", "txtInstAddr"}
                                        << QStringList{"txtInstNm", "txtInstAddr"}
                                        << QStringList{"txtInstNm", "txtInstAddr"};
        // An empty emptiedByNo list marks rows whose dependants are option buttons alone, with no
        // text to clear.
        QTest::newRow("8.e expansion") << "Opt12Y" << "Opt12N" << QStringList{"Opt13Y", "Opt13N"}
                                       << QStringList{"Opt13Y", "Opt13N"} << QStringList{};
        QTest::newRow("8 f service estate") << "Opt15Y" << "Opt15N" << QStringList{"Opt16Y", "Opt16N", "Opt17N", "Opt17Y"}
                                            << QStringList{"Opt16Y", "Opt16N", "Opt17N", "Opt17Y"} << QStringList{};
        QTest::newRow("7 c special buildings")
            << "Opt5Y" << "Opt5N" << QStringList{"Opt6N", "Opt6Y", "Opt7N", "Opt7Y", "Opt8N", "Opt8Y"}
            << QStringList{"Opt6N", "Opt6Y", "Opt7N", "Opt7Y", "Opt8N", "Opt8Y"} << QStringList{};
        QTest::newRow("development rights") << "Opt18Y" << "Opt18N" << QStringList{"txtDevRights"}
                                            << QStringList{"txtDevRights"} << QStringList{"txtDevRights"};
    }
    void yesNoGating()
    {
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(QStringList, enabledByYes);
        QFETCH(QStringList, disabledByNo);
        QFETCH(QStringList, emptiedByNo);
        frmAnnexureA& f = ShownForm();

        // Chosen by code, as the reader does: the handler runs as for a click.
        option(f, yes)->setValue(true);
        // Each text box that Yes enables must be white and gets text typed into it, so the No step
        // below has something to empty.
        for (const QString& name : enabledByYes) {
            Control* c = ControlNamed(f, name);
            QVERIFY2(c->widget()->isEnabled(), qPrintable(name));
            if (isTextBox(c)) {
                QCOMPARE(ctl::BackColor(c->widget()), kWhite);
                c->setControlText(QStringLiteral("typed"));
            }
        }

        // No after Yes must disable every listed control and turn the text boxes among them grey.
        option(f, no)->setValue(true);
        for (const QString& name : disabledByNo) {
            Control* c = ControlNamed(f, name);
            QVERIFY2(!c->widget()->isEnabled(), qPrintable(name));
            if (isTextBox(c))
                QCOMPARE(ctl::BackColor(c->widget()), kGrey);
        }
        // Only the boxes named in emptiedByNo are checked for empty text. Other disabled controls
        // may keep their contents.
        for (const QString& name : emptiedByNo)
            QCOMPARE(ControlNamed(f, name)->controlText(), QString());

        // Choosing Yes again must re-enable everything Yes enabled the first time, so No's
        // disabling can be undone.
        option(f, yes)->setValue(true);
        for (const QString& name : enabledByYes)
            QVERIFY2(ControlNamed(f, name)->widget()->isEnabled(), qPrintable(name));
    }

    // Answers every level under question 8, then checks that Opt9 No empties, disables and greys
    // all eight boxes, and disables and un-chooses all sixteen buttons, whatever they held.
    void industryNoClearsTheWholeBlock()
    {
        frmAnnexureA& f = ShownForm();
        f.Opt9Y->setValue(true);
        for (TextBox* box : {f.txtMainProcess, f.txtWorkmen, f.txtHPEmp, f.txtInstClass, f.txtReferalLaw, f.txtWaste})
            box->setText(QStringLiteral("x"));
        f.Opt10Y->setValue(true);
        f.txtInstNm->setText(QStringLiteral("Old Mill"));
        f.txtInstAddr->setText(QStringLiteral("MIDC"));
        f.Opt12Y->setValue(true);
        f.Opt13Y->setValue(true);
        f.Opt14N->setValue(true);
        f.Opt15Y->setValue(true);
        f.Opt16Y->setValue(true);
        f.Opt17N->setValue(true);

        f.Opt9N->setValue(true);
        for (TextBox* box : {f.txtMainProcess, f.txtWorkmen, f.txtHPEmp, f.txtInstClass, f.txtReferalLaw, f.txtInstNm,
                             f.txtInstAddr, f.txtWaste}) {
            QCOMPARE(box->text(), QString());
            QVERIFY(!box->isEnabled());
            QCOMPARE(ctl::BackColor(box), kGrey);
        }
        for (int n = 10; n <= 17; ++n) {
            for (const char* side : {"Y", "N"}) {
                // The name is Opt, then the number, then the side. For example n 13 and side Y
                // give Opt13Y.
                OptionButton* b = option(f, QStringLiteral("Opt%1%2").arg(n).arg(QLatin1String(side)));
                QVERIFY(!b->isEnabled());
                // Both buttons of each pair must be un-chosen, not only disabled. The button's
                // Name in the message shows which one failed.
                QVERIFY2(!b->value(), qPrintable(b->Name));
            }
        }

        // Yes again opens the first level only.
        f.Opt9Y->setValue(true);
        for (TextBox* box : {f.txtMainProcess, f.txtWorkmen, f.txtHPEmp, f.txtInstClass, f.txtReferalLaw, f.txtWaste})
            QVERIFY(box->isEnabled());
        // The relocation boxes stay shut even though they held text, because No left Opt10
        // un-chosen.
        for (TextBox* box : {f.txtInstNm, f.txtInstAddr})
            QVERIFY(!box->isEnabled());
        // The first-level buttons come back enabled. Opt13, Opt16 and Opt17 stay disabled because
        // their parents were un-chosen by No.
        for (OptionButton* b : {f.Opt10Y, f.Opt11N, f.Opt12Y, f.Opt14N, f.Opt15Y})
            QVERIFY(b->isEnabled());
        for (OptionButton* b : {f.Opt13Y, f.Opt13N, f.Opt16Y, f.Opt16N, f.Opt17Y, f.Opt17N})
            QVERIFY(!b->isEnabled());
    }

    // Unlike Opt9 No, Opt15 No only disables Opt16 and Opt17. Their earlier choices Opt16Y and
    // Opt17N stay chosen.
    void serviceEstateNoKeepsItsSubAnswersChosen()
    {
        frmAnnexureA& f = ShownForm();
        f.Opt9Y->setValue(true);
        f.Opt15Y->setValue(true);
        f.Opt16Y->setValue(true);
        f.Opt17N->setValue(true);
        f.Opt15N->setValue(true);
        QVERIFY(!f.Opt16Y->isEnabled() && !f.Opt17N->isEnabled());
        QVERIFY(f.Opt16Y->value());
        QVERIFY(f.Opt17N->value());
    }

    // Checks that real mouse clicks run the same handlers as setValue and raise no message box.
    void userClickRunsTheSameGatingAsCode()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        // The first page is filled and cmdFormNo_Click(2) is called before clicking. The 20 ms
        // wait lets pending events run so the click reaches a shown button.
        FillFirstPage(f);
        f.cmdFormNo_Click(2);
        QTest::qWait(20);
        // Clicks 6 pixels from the button's left edge at half its height, a point inside the
        // button.
        QTest::mouseClick(f.Opt9Y, Qt::LeftButton, {}, QPoint(6, f.Opt9Y->height() / 2));
        QVERIFY(f.Opt9Y->value());
        QVERIFY(f.txtMainProcess->isEnabled());
        QTest::mouseClick(f.Opt10Y, Qt::LeftButton, {}, QPoint(6, f.Opt10Y->height() / 2));
        QVERIFY(f.txtInstNm->isEnabled());
        QVERIFY(msgs.shown().isEmpty());
    }

    // Setting Yes and then false must not count as choosing No. The first-level box stays enabled
    // and Opt9N stays un-chosen.
    void unchoosingRunsNothing()
    {
        frmAnnexureA& f = ShownForm();
        f.Opt9Y->setValue(true);
        f.Opt9Y->setValue(false);   // a stored "2" never chooses; un-choosing runs no handler
        QVERIFY(f.txtMainProcess->isEnabled());
        QVERIFY(!f.Opt9N->value());
    }

    // Opt77 Yes shows the first-street width boxes and the labels at Label78 indices 69 to 72. No
    // hides them.
    void twoStreetsShowTheFirstStreetBoxes()
    {
        frmAnnexureA& f = ShownForm();
        const QList<QWidget*> firstStreet{f.txtFstStreetWidth, f.txtFstExistingWidth, f.Label78[69], f.Label78[70],
                                          f.Label78[71], f.Label78[72]};
        f.Opt77Y->setValue(true);
        for (QWidget* w : firstStreet)
            QVERIFY(!w->isHidden());
        f.txtFstStreetWidth->setText(QStringLiteral("9"));
        f.txtFstExistingWidth->setText(QStringLiteral("7.5"));
        f.txtPescribWidth->setText(QStringLiteral("12"));
        // No empties the two first-street boxes only. txtPescribWidth is outside this group and
        // keeps its 12.
        f.Opt77N->setValue(true);
        for (QWidget* w : firstStreet)
            QVERIFY(w->isHidden());
        QCOMPARE(f.txtFstStreetWidth->text(), QString());
        QCOMPARE(f.txtFstExistingWidth->text(), QString());
        QCOMPARE(f.txtPescribWidth->text(), QStringLiteral("12"));
    }

    // Index 1 of IsAnyDeductOfRoadLine is the Yes answer and index 0 the No answer, as the row
    // names give them.
    void deductionAnswerShowsOrHidesAndAlwaysEmpties_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Yes") << 1 << true;
        QTest::newRow("No") << 0 << false;
    }
    // Either answer empties the deduction and net-area boxes. Yes shows the Part A labels and
    // boxes, and No hides them.
    void deductionAnswerShowsOrHidesAndAlwaysEmpties()
    {
        QFETCH(int, index);
        QFETCH(bool, shown);
        frmAnnexureA& f = ShownForm();
        f.txtTotalAreaRoadDeduction->setText(QStringLiteral("35"));
        f.txtNetArea->setText(QStringLiteral("465"));
        f.IsAnyDeductOfRoadLine[index]->setValue(true);
        // The casts give the initializer list a single element type, QWidget*, so labels and boxes
        // fit one loop.
        for (QWidget* w : {static_cast<QWidget*>(f.lblPartA[0]), static_cast<QWidget*>(f.lblPartA[1]),
                           static_cast<QWidget*>(f.lblPartA[2]), static_cast<QWidget*>(f.lblPartA[3]),
                           static_cast<QWidget*>(f.txtTotalAreaRoadDeduction), static_cast<QWidget*>(f.txtNetArea),
                           static_cast<QWidget*>(f.Label17[2]), static_cast<QWidget*>(f.Label17[3])})
            QCOMPARE(!w->isHidden(), shown);
        QCOMPARE(f.txtTotalAreaRoadDeduction->text(), QString());
        QCOMPARE(f.txtNetArea->text(), QString());
    }

    // Both answers, index 1 then 0, must clear txtWhyNot. Text typed after the answer stays, so
    // clearing happens only when an answer is chosen.
    void fullFarAnswerEmptiesTheReason()
    {
        frmAnnexureA& f = ShownForm();
        for (int index : {1, 0}) {
            f.txtWhyNot->setText(QStringLiteral("Phase two later"));
            f.IsConsumeFullFloor[index]->setValue(true);
            QCOMPARE(f.txtWhyNot->text(), QString());
        }
        f.txtWhyNot->setText(QStringLiteral("Typed after the answer"));
        QCOMPARE(f.txtWhyNot->text(), QStringLiteral("Typed after the answer"));
    }

    // --- area allowed for development --------------------------------------------------

    void areaAllowed_data()
    {
        // allowedText is the text shown, which keeps the text of the smaller area as typed.
        // allowed is the whole number stored in mdlProject::intAreaAllowed.
        QTest::addColumn<QString>("plot");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("allowedText");
        QTest::addColumn<qint64>("allowed");
        QTest::newRow("actual smaller") << "500" << "450" << "450" << qint64(450);
        QTest::newRow("plot smaller") << "450" << "500" << "450" << qint64(450);
        // When the two areas are equal the plot's text wins, so 500.0 is shown and not 500.
        QTest::newRow("equal: the plot area") << "500.0" << "500" << "500.0" << qint64(500);
        // Halves round to the even neighbour: 450.5 gives 450 and 451.5 gives 452.
        QTest::newRow("half to the even below") << "500" << "450.5" << "450.5" << qint64(450);
        QTest::newRow("half to the even above") << "500" << "451.5" << "451.5" << qint64(452);
        // Values past 16 and 32 bits check that the stored number is not cut short. 2999999999.5
        // rounds to the even 3000000000.
        QTest::newRow("beyond 16 bits") << "120000" << "98765.5" << "98765.5" << qint64(98766);
        QTest::newRow("beyond 32 bits") << "3000000000" << "2999999999.5" << "2999999999.5" << qint64(3000000000);
        // Blanks around the plot number are accepted, and the smaller actual area, 650, is chosen.
        QTest::newRow("blanks around a number") << " 700 " << "650" << "650" << qint64(650);
    }
    void areaAllowed()
    {
        QFETCH(QString, plot);
        QFETCH(QString, actual);
        QFETCH(QString, allowedText);
        QFETCH(qint64, allowed);
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        f.txtPltArea->setText(plot);
        f.txtActualArea->setText(actual);
        // Choosing Opt2Y runs the rule. With valid areas no message appears, Yes stays chosen, and
        // the result box is disabled and grey.
        f.Opt2Y->setValue(true);
        QVERIFY(msgs.shown().isEmpty());
        QVERIFY(f.Opt2Y->value());
        QCOMPARE(f.txtAreaAllowed->text(), allowedText);
        QCOMPARE(mdlProject::intAreaAllowed, allowed);
        QVERIFY(!f.txtAreaAllowed->isEnabled());
        QCOMPARE(ctl::BackColor(f.txtAreaAllowed), kGrey);
    }

    // The rule itself, without the window.
    void areaAllowedRule_data()
    {
        QTest::addColumn<QString>("plot");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("result");     // the text allowed, or "refused <box>: <message>"
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<bool>("firstPage");
        // emptied and firstPage are compared with the Refusal's emptyTheBox and toFirstPage flags.
        QTest::newRow("actual smaller") << "500" << "450" << "450" << qint64(450) << false << false;
        // 500.00 equals 500, so the plot text 500 is returned.
        QTest::newRow("equal gives the plot text") << "500" << "500.00" << "500" << qint64(500) << false << false;
        QTest::newRow("half to even") << "500" << "450.5" << "450.5" << qint64(450) << false << false;
        QTest::newRow("beyond 16 bits") << "70000" << "65536.5" << "65536.5" << qint64(65536) << false << false;
        QTest::newRow("letter in plot") << "5a" << "" << "refused plot: Enter Numeric Data" << qint64(0) << true
                                        << false;
        // An empty plot with a letter in the actual area refuses the actual box. Numeric checks on
        // both boxes therefore come before the empty checks.
        QTest::newRow("letter before an empty plot") << "" << "x" << "refused actual: Enter Numeric Data" << qint64(0)
                                                     << true << false;
        QTest::newRow("two points") << "1.2.3" << "4" << "refused plot: Enter Numeric Data" << qint64(0) << true
                                    << false;
        // 1e30 is refused as non-numeric and not read as a number with an exponent.
        QTest::newRow("too large") << "1e30" << "1e31" << "refused plot: Enter Numeric Data" << qint64(0) << true
                                   << false;
        // Empty boxes are refused with toFirstPage set and nothing emptied. When both are empty
        // the plot is refused first.
        QTest::newRow("plot empty") << "" << "450" << "refused plot: Enter Plot Area" << qint64(0) << false << true;
        QTest::newRow("both empty") << "" << "" << "refused plot: Enter Plot Area" << qint64(0) << false << true;
        QTest::newRow("actual empty") << "500" << "" << "refused actual: Enter Actual Area measured." << qint64(0)
                                      << false << true;
    }
    void areaAllowedRule()
    {
        QFETCH(QString, plot);
        QFETCH(QString, actual);
        QFETCH(QString, result);
        QFETCH(qint64, value);
        QFETCH(bool, emptied);
        QFETCH(bool, firstPage);
        // AreaAllowed returns a variant: Allowed carries the text and value, and Refusal names the
        // box, the message and two flags.
        const auto r = annexurea::AreaAllowed(plot, actual);
        // Success rows end here. A refusal row that gets an Allowed fails on the text compare,
        // because its result starts with "refused".
        if (const auto* a = std::get_if<annexurea::Allowed>(&r)) {
            QCOMPARE(a->text, result);
            QCOMPARE(a->value, value);
            return;
        }
        const auto& refusal = std::get<annexurea::Refusal>(r);
        // Maps the box to plot or actual so it can be compared against the row's result text.
        const QString box = refusal.box == annexurea::Refusal::Box::PlotArea ? "plot" : "actual";
        QCOMPARE(QStringLiteral("refused %1: %2").arg(box, refusal.message), result);
        QCOMPARE(refusal.emptyTheBox, emptied);
        QCOMPARE(refusal.toFirstPage, firstPage);
    }

    void areaAllowedRefusals_data()
    {
        QTest::addColumn<QString>("plot");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("emptied");   // the box emptied, "" none
        QTest::addColumn<QString>("focus");     // checked when page 0 is shown
        QTest::addColumn<int>("tabAfter");      // the form starts on tab 1
        QTest::newRow("letter in the plot area") << "5OO" << "450" << "Enter Numeric Data" << "Invalid Data"
                                                 << "txtPltArea" << "" << 1;
        QTest::newRow("apostrophe in the actual area") << "500" << "45'0" << "Enter Numeric Data" << "Invalid Data"
                                                       << "txtActualArea" << "" << 1;
        QTest::newRow("plot area no number") << "1.2.3" << "450" << "Enter Numeric Data" << "Invalid Data"
                                             << "txtPltArea" << "" << 1;
        QTest::newRow("actual area no number") << "500" << "." << "Enter Numeric Data" << "Invalid Data"
                                               << "txtActualArea" << "" << 1;
        // A lone blank is non-numeric, not empty. Like the letter rows, it empties its box and
        // leaves the tab at 1.
        QTest::newRow("blank plot area") << " " << "450" << "Enter Numeric Data" << "Invalid Data" << "txtPltArea"
                                         << "" << 1;
        QTest::newRow("too large for any whole number")
            << "99999999999999999999" << "99999999999999999999" << "Enter Numeric Data" << "Invalid Data"
            << "txtPltArea" << "" << 1;
        // Empty boxes switch to tab 0 and put focus in the box, without emptying anything.
        QTest::newRow("plot area empty") << "" << "450" << "Enter Plot Area" << "Plot Area" << "" << "txtPltArea" << 0;
        QTest::newRow("actual area empty") << "500" << "" << "Enter Actual Area measured." << "Actual Area" << ""
                                           << "txtActualArea" << 0;
    }
    void areaAllowedRefusals()
    {
        QFETCH(QString, plot);
        QFETCH(QString, actual);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, emptied);
        QFETCH(QString, focus);
        QFETCH(int, tabAfter);
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        // Starting on tab 1 lets tabAfter show whether the refusal moved to tab 0.
        f.PropTab->setTab(1);
        f.txtPltArea->setText(plot);
        f.txtActualArea->setText(actual);
        // Seeds 77 so the check below proves that a refusal leaves the stored value untouched.
        mdlProject::intAreaAllowed = 77;
        f.Opt2Y->setValue(true);
        // Exactly one message may appear: the row's prompt, with its title and the information
        // icon.
        QCOMPARE(msgs.prompts(), QStringList{message});
        QCOMPARE(msgs.last().title, title);
        QCOMPARE(msgs.last().icon(), int(msg::vbInformation));
        // A refusal un-chooses Opt2Y and leaves the allowed box empty.
        QVERIFY(!f.Opt2Y->value());
        QCOMPARE(mdlProject::intAreaAllowed, qint64(77));
        QCOMPARE(f.txtAreaAllowed->text(), QString());
        QCOMPARE(f.PropTab->tab(), tabAfter);
        // The other box must keep its text as typed. For example, emptying txtPltArea leaves
        // txtActualArea holding the row's actual value.
        if (!emptied.isEmpty()) {
            QCOMPARE(f.control(emptied)->controlText(), QString());
            const QString other = emptied == QLatin1String("txtPltArea") ? QStringLiteral("txtActualArea")
                                                                          : QStringLiteral("txtPltArea");
            QCOMPARE(f.control(other)->controlText(), other == QLatin1String("txtPltArea") ? plot : actual);
        }
        // Focus can move only after events run, so QTRY_COMPARE retries until FocusName reports
        // the expected box.
        if (!focus.isEmpty())
            QTRY_COMPARE(FocusName(), focus);
    }

    // Starts on the form's own tab rather than tab 1, and checks that a non-numeric refusal puts
    // focus in txtPltArea there.
    void letterRefusalFocusesTheBoxOnTheFirstPage()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        f.txtPltArea->setText(QStringLiteral("abc"));
        f.txtActualArea->setText(QStringLiteral("450"));
        f.Opt2Y->setValue(true);
        QTRY_COMPARE(FocusName(), QStringLiteral("txtPltArea"));
    }

    // While 3 f stands at Yes, a change of either area works the area
    // allowed out anew with the Yes click's rule, and the payment's
    // development area follows. Areas that allow none leave none, without a
    // word and with the Yes kept (the question is hidden: it could not be
    // answered again). After No nothing is worked out.
    void areaAllowedFollowsTheAreas_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("allowedText");
        QTest::addColumn<qint64>("allowed");
        // Plot area 1250.50, actual area 1240.25 before the change.
        QTest::newRow("actual lowered") << true << "txtActualArea" << "1100" << "1100" << qint64(1100);
        // Actual 1300 is above plot 1250.50, so the plot text 1250.50 is shown and rounds to 1250.
        QTest::newRow("actual raised above the plot") << true << "txtActualArea" << "1300" << "1250.50" << qint64(1250);
        QTest::newRow("plot lowered below the actual") << true << "txtPltArea" << "1000" << "1000" << qint64(1000);
        // Plot 2000 is above actual 1240.25, so 1240.25 is shown and 1240 stored.
        QTest::newRow("plot raised") << true << "txtPltArea" << "2000" << "1240.25" << qint64(1240);
        // An emptied or non-numeric area leaves empty text and 0 stored, with no message and Yes
        // still chosen.
        QTest::newRow("actual emptied") << true << "txtActualArea" << "" << "" << qint64(0);
        QTest::newRow("plot no number") << true << "txtPltArea" << "1.2.3" << "" << qint64(0);
        // After No, a changed area works nothing out, so the text stays empty and 0 stays stored.
        QTest::newRow("answered No") << false << "txtActualArea" << "1100" << "" << qint64(0);
    }
    void areaAllowedFollowsTheAreas()
    {
        QFETCH(bool, yes);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, allowedText);
        QFETCH(qint64, allowed);
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        f.txtPltArea->setText("1250.50");
        f.txtActualArea->setText("1240.25");
        (yes ? f.Opt2Y : f.Opt2N)->setValue(true);
        // The payment window loaded afterwards, as the reader loads it.
        frmPayDetail& payment = frmPayDetail::get();
        // The payment area shows the stored whole number: 1240 from 1240.25 after Yes, and 0 after
        // No.
        QCOMPARE(payment.txtArea->text(), yes ? QString("1240") : QString("0"));
        ShownForm();

        auto* area = static_cast<TextBox*>(f.control(box));
        // Keys go through the focused box as a user types them, so the change handlers run. Ctrl+A
        // selects the old text so the new keys replace it.
        area->setFocus();
        QTRY_VERIFY(area->hasFocus());
        QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
        // The emptied row has no text to type, so Backspace clears the selection instead.
        if (typed.isEmpty())
            QTest::keyClick(area, Qt::Key_Backspace);
        else
            QTest::keyClicks(area, typed);

        // The typed text must stand: the rule neither rejects nor empties the box it reads.
        QCOMPARE(area->text(), typed);
        QVERIFY2(msgs.shown().isEmpty(), qPrintable(msgs.prompts().join('|')));
        QCOMPARE(f.Opt2Y->value(), yes);
        QCOMPARE(f.txtAreaAllowed->text(), allowedText);
        QCOMPARE(mdlProject::intAreaAllowed, allowed);
        // The payment area follows the stored value, for example 1100 or 0.
        QCOMPARE(payment.txtArea->text(), QString::number(allowed));
        payment.unload();
    }

    // The proposal that showed the fault: opened with the Yes standing, the
    // actual area changed, saved: the file holds the area allowed worked out
    // anew and the payment's development area with it.
    void aSavedProposalHoldsTheAreaAllowedOfItsAreas()
    {
        ScriptedMessages msgs;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        QStringList sections = MinimalSections();
        sections = ReplaceSection(sections, "SECTION-I",
                                  FieldSectionWith("SECTION-I", {{"TITLE", "Row houses"},
                                                                 {"THREE-RAD", "0#1"},
                                                                 {"THREE-TEXT", "1250.50#1240.25#1240.25"}}));
        dialogs.choose(WriteProposal(dir.filePath("opened.xml"), sections));
        QWidget* main = MainWindow();
        TRIGGER_MENU(main, "mnuOpen");
        frmAnnexureA& f = ShownForm();
        // On open, the allowed text is 1240.25, the smaller of 1250.50 and 1240.25.
        QCOMPARE(f.txtAreaAllowed->text(), QString("1240.25"));

        f.txtActualArea->setFocus();
        QTRY_VERIFY(f.txtActualArea->hasFocus());
        QTest::keyClick(f.txtActualArea, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.txtActualArea, "1100");
        const QString saved = dir.filePath("saved.xml");
        dialogs.choose(saved);
        TRIGGER_MENU(main, "mnuSaveAs");
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // The second and third THREE-TEXT fields must both change from 1240.25 to 1100, and
        // AREADEVRESI must carry 1100.
        QVERIFY2(written.contains("<THREE-RAD>0#1</THREE-RAD><THREE-TEXT>1250.50#1100#1100</THREE-TEXT>"),
                 written.constData());
        QVERIFY2(written.contains("<AREADEVRESI>1100</AREADEVRESI>"), written.constData());
        frmPayDetail::instance().unload();
    }

    // No after Yes empties the allowed text, resets the stored value from 450 to 0, and leaves the
    // box disabled.
    void ulcNoEmptiesTheAreaAllowed()
    {
        frmAnnexureA& f = ShownForm();
        f.txtPltArea->setText(QStringLiteral("500"));
        f.txtActualArea->setText(QStringLiteral("450"));
        f.Opt2Y->setValue(true);
        QCOMPARE(mdlProject::intAreaAllowed, qint64(450));
        f.Opt2N->setValue(true);
        QCOMPARE(f.txtAreaAllowed->text(), QString());
        QCOMPARE(mdlProject::intAreaAllowed, qint64(0));
        QVERIFY(!f.txtAreaAllowed->isEnabled());
    }

    // --- professional type and case type ------------------------------------------------

    void professionalType_data()
    {
        // button names the option to choose, structEngineer the expected blnStructEngineer, and
        // caption the lblArch text, which ends in a blank.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("structEngineer");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Structural Engineer") << "OptSE" << true << "Structural Engineer ";
        QTest::newRow("Licence Engineer") << "OptLE" << false << "Licence Engineer ";
        QTest::newRow("Architect") << "OptArch" << false << "Architect ";
    }
    void professionalType()
    {
        QFETCH(QString, button);
        QFETCH(bool, structEngineer);
        QFETCH(QString, caption);
        frmAnnexureA& f = ShownForm();
        if (button == QLatin1String("OptArch"))
            f.OptSE->setValue(true);   // away from the start choice first
        option(f, button)->setValue(true);
        // Only OptSE sets blnStructEngineer. lblArch takes the caption but stays hidden for every
        // choice.
        QCOMPARE(f.blnStructEngineer, structEngineer);
        QCOMPARE(f.lblArch->text(), caption);
        QVERIFY(f.lblArch->isHidden());
    }

    void caseType_data()
    {
        // numbersShown tells whether the file and revision number labels and boxes show.
        // numberCaption is lblRevNo's text, which differs only for Resubmitted and Revalidation.
        QTest::addColumn<QString>("caseType");
        QTest::addColumn<bool>("numbersShown");
        QTest::addColumn<QString>("numberCaption");
        QTest::newRow("New") << "New" << false << "Revision No.";
        QTest::newRow("Revised") << "Revised" << true << "Revision No.";
        QTest::newRow("Change of use") << "Change of use" << false << "Revision No.";
        QTest::newRow("Resubmitted") << "Resubmitted" << true << "Resubmittion No.";
        QTest::newRow("Revalidation") << "Revalidation" << true << "Revalidation No.";
    }
    void caseType()
    {
        QFETCH(QString, caseType);
        QFETCH(bool, numbersShown);
        QFETCH(QString, numberCaption);
        frmAnnexureA& f = ShownForm();
        if (f.cboCaseType->findText(caseType) < 0)
            f.cboCaseType->addItem(caseType);   // texts only code can bring
        f.txtFileNo->setText(QStringLiteral("BP/12"));
        f.txtRevNo->setText(QStringLiteral("2"));
        // Selects the item by index, as code would, so the change handler runs without user input.
        f.cboCaseType->setListIndex(f.cboCaseType->findText(caseType));
        for (QWidget* w : {static_cast<QWidget*>(f.lblFileNo), static_cast<QWidget*>(f.txtFileNo),
                           static_cast<QWidget*>(f.lblRevNo), static_cast<QWidget*>(f.txtRevNo)})
            QCOMPARE(!w->isHidden(), numbersShown);
        QCOMPARE(f.lblRevNo->text(), numberCaption);
        QCOMPARE(f.txtFileNo->text(), QStringLiteral("BP/12"));   // hiding keeps the numbers
        QCOMPARE(f.txtRevNo->text(), QStringLiteral("2"));
    }

    // After index 1, an added item with another text is chosen at index 2. The revision number
    // stays shown and its caption unchanged.
    void otherCaseTypeTextChangesNothing()
    {
        frmAnnexureA& f = ShownForm();
        f.cboCaseType->setListIndex(1);
        f.cboCaseType->addItem(QStringLiteral("Demolition"));
        f.cboCaseType->setListIndex(2);
        QVERIFY(!f.txtRevNo->isHidden());
        QCOMPARE(f.lblRevNo->text(), QStringLiteral("Revision No."));
    }
};

// QTEST_MAIN creates the application object and runs the test class. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAnnexureAGating)
#include "tst_annexureagating.moc"
