/*
 * Tests the Annexure A application window through its shared support header: the lists and state
 * its load step leaves, the fifteen first-page checks and their fixed order, moving between pages,
 * the keyboard walk and key filters, accessible names, typing into the date pickers and the
 * refusal of half-typed dates on save and print, and the window's caption, placement and Close.
 * Each test takes the window from ShownForm, which reuses the one main window MainWindow builds,
 * and cleanup resets the village folder and unloads both application windows, so no page, area or
 * unsaved-change state passes from one test to the next. Messages, file dialogs and printing go
 * through the scripted services, so assertions read the recorded prompts and requests and no box
 * is shown.
 */
#include "AnnexureTestSupport.h"
#include "InputHelpers.h"
#include "MenuSupport.h"
#include "ScriptedServices.h"
#include "application/ProposalFileFormat.h"
#include "application/ProposalSections.h"
#include "platform/FormRegistry.h"
#include "platform/Guard.h"
#include "platform/ReportRender.h"
#include "shell/SharedTables.h"
#include "app/mdiInterface.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTextLayout>

using namespace annexuretest;
using namespace testsupport;

namespace {

// Shown when the widget and all its containers up to its page are shown.
bool shownOnItsPage(QWidget* w)
{
    // Walks up from the widget itself through its containers, so a hidden control and a control
    // inside a hidden frame both count as not shown.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        // isHidden reads only the widget's own hidden flag, not whether the window or the current
        // tab shows it, so a control on a page that is not current still counts as shown when
        // nothing on its way up hides it.
        if (p->isHidden())
            return false;
        // The walk stops at the widget whose parent is the viewport of a QScrollArea, which is
        // taken as the page; the scroll area and the tab above it are not checked, because a tab
        // that is not current would count as hidden.
        QWidget* viewport = p->parentWidget();
        if (viewport && qobject_cast<QScrollArea*>(viewport->parentWidget()))
            return true;
    }
    // Reached only when no scroll area was found above the widget and none of its containers was
    // hidden.
    return true;
}

// Looks a control up by name, and by index for a control array (-1 for a plain control); qFatal
// ends the whole run, so a misspelled name in a data table stops at once instead of failing later
// on a null widget.
QWidget* widgetOf(frmAnnexureA& f, const QString& name, int index = -1)
{
    Control* c = f.control(name, index);
    if (!c)
        qFatal("no control %s(%d)", qPrintable(name), index);
    return c->widget();
}

// A list is emptied by clearing its choice (index -1), any other control by emptying its text, so
// the first-page check sees the field as blank either way.
void clearControl(frmAnnexureA& f, const QString& name)
{
    Control* c = f.control(name);
    if (auto* combo = dynamic_cast<ComboBox*>(c))
        combo->setListIndex(-1);
    else
        c->setControlText(QString());
}

// Gives the field the least that passes a blank check: the first list entry, or the text "1"; the
// order test calls it on whichever field failed last.
void fillControl(frmAnnexureA& f, const QString& name)
{
    Control* c = f.control(name);
    if (auto* combo = dynamic_cast<ComboBox*>(c))
        combo->setListIndex(0);
    else
        c->setControlText(QStringLiteral("1"));
}

// Short forms of the support header's bar helpers, bound to this window's page bar.
QList<quint32> pageBarColours(frmAnnexureA& f) { return BarColours(f.cmdFormNo); }
QList<quint32> barWithCurrent(int current) { return BarWithCurrent(current); }

// The fifteen fields whose checks validateAnnexureFirstPage runs, in order.
const QStringList kCheckedFields{"txtTitle",       "cboCaseType",      "cboProposalTyp", "cboProposProj",
                                 "cboSector",      "txtpltno",         "txtFPNo",        "txtTikaNo",
                                 "txtApplicantNm", "txtApplicantAddr", "txtArchNm",      "txtArchFirstName",
                                 "txtRegNm",       "txtPltArea",       "txtActualArea"};

} // namespace

// Every slot starts from the state cleanup leaves: the good village folder, both application
// windows unloaded, page 0 and no unsaved changes.
class TestAnnexureA : public QObject {
    Q_OBJECT
private slots:
    // MainWindow builds and shows the main window on its first call only; waiting here until it is
    // exposed lets later focus moves and mouse clicks reach real widgets.
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(MainWindow())); }

    // Some tests point the program folder at the bad or missing village lists; putting the good
    // folder back before Reset unloads the window means the next ShownForm loads the good list
    // again.
    void cleanup()
    {
        appinfo::SetProgramFolder(fixturePath(QStringLiteral("villages/good")));
        Reset();
    }

    // --- load step ----------------------------------------------------------

    void loadStepPreparesTheLists()
    {
        // ShownForm loads the window on first use, so the lists read here are the ones its load
        // step filled.
        frmAnnexureA& f = ShownForm();
        // Gathers a list's entries by position, giving a plain string list to compare; trailing
        // blanks in the expected entries are part of the entries and must match exactly.
        auto entries = [](ComboBox* c) {
            QStringList l;
            for (int i = 0; i < c->listCount(); ++i)
                l << c->list(i);
            return l;
        };
        QCOMPARE(entries(f.cboCaseType), (QStringList{"New", "Revised"}));
        QCOMPARE(entries(f.cboProposProj).size(), 9);
        QCOMPARE(f.cboProposProj->list(8), QStringLiteral("Amalgamation + Sub Division + Proposed Development"));
        QCOMPARE(entries(f.cboProposalTyp),
                 (QStringList{"Residential", "Resi+Comm ", "Industrial", "Educational ", "Assembly/Public",
                              "Institutional", "Merchantile/Commercial", "Business", "Utility/services", "Storage"}));
        QCOMPARE(entries(f.cboZone),
                 (QStringList{"R1(purely residential)", "R2(Residential with shop line) ", "C1(Commercial zone) ",
                              "C2(District commercial)", "G1(Not Hills)", "G2(Green belt)", "I(Industrial)",
                              "I1(Service Industrial Zone)"}));
        QCOMPARE(entries(f.cboSector), (QStringList{"Ambardi", "Belgavi", "Chakur", "Dahiwadi"}));
        // Village entries carry item data from the list file; these two checks pin the values the
        // good fixture gives its second and fourth entries.
        QCOMPARE(f.cboSector->itemDataAt(1), qint64(102));
        QCOMPARE(f.cboSector->itemDataAt(3), qint64(104));
        // Every list starts with no choice and cannot be typed into, which is why the first-page
        // checks find them blank until an entry is chosen.
        for (ComboBox* c : {f.cboCaseType, f.cboProposProj, f.cboProposalTyp, f.cboZone, f.cboSector}) {
            QCOMPARE(c->listIndex(), -1);
            QVERIFY(!c->isEditable());
        }
    }

    void loadStepSetsTheStartState()
    {
        // Set before the window is loaded, so the check below shows the load step leaves the
        // current page as it found it.
        mdlProject::intCurrentFormNo = 3;   // the load step leaves the current page alone
        frmAnnexureA& f = frmAnnexureA::get();
        QCOMPARE(mdlProject::intCurrentFormNo, 3);
        QVERIFY(f.isVisible());
        QCOMPARE(f.Top(), 0);
        QCOMPARE(f.Left(), 0);
        QVERIFY(f.OptArch->value());
        QVERIFY(!f.blnStructEngineer);
        QCOMPARE(f.lblArch->text(), QStringLiteral("Architect "));
        QCOMPARE(f.PropTab->tab(), 0);
        // isVisibleTo(PropTab) tests the tab bar relative to the tab widget itself, so the result
        // does not depend on whether the window is on screen; pages change only through the
        // buttons.
        QVERIFY(!f.PropTab->tabBar()->isVisibleTo(f.PropTab));
        QCOMPARE(f.PropTab->tabText(2), QStringLiteral("&SECTION II (Cont..)"));
        QVERIFY(!f.cmdPrevious->isEnabled());
        QCOMPARE(f.DTPicker1->value().date(), QDate::currentDate());
        QCOMPARE(f.DTPicker2->value().date(), QDate::currentDate());
        QCOMPARE(ctl::BackColor(f.fraHead), kHeader);
        QCOMPARE(ctl::BackColor(f.frmCaseInfo), kForm);
        QCOMPARE(ctl::BackColor(f.Label16), kForm);
        QCOMPARE(f.Label16->text(), QStringLiteral("\"Dimensions will be considered as per drawing attached.\""));
        QCOMPARE(ctl::ForeColor(f.lblAnnextureA), quint32(0x000040));
        // Nine page buttons, indexes 0 to 8, labelled "1" to "9"; the bar helpers read the same
        // nine.
        QCOMPARE(f.cmdFormNo.count(), 9);
        QCOMPARE(f.cmdFormNo[8]->text(), QStringLiteral("9"));
    }

    // A back colour of 0 leaves the colour unchecked; the shown column is judged by
    // shownOnItsPage, so controls on pages that are not current can still count as shown.
    void designState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<quint32>("back");   // 0: not tested
        QTest::newRow("file number") << "txtFileNo" << -1 << false << true << 0u;
        QTest::newRow("revision label") << "lblRevNo" << -1 << false << true << 0u;
        QTest::newRow("architect label") << "lblArch" << -1 << false << true << 0u;
        QTest::newRow("3 f question") << "Opt2Y" << -1 << false << true << 0u;
        QTest::newRow("area allowed") << "txtAreaAllowed" << -1 << false << true << kGrey;
        QTest::newRow("reservation type") << "txtReservationType" << -1 << false << true << 0u;
        QTest::newRow("deduction") << "txtTotalAreaRoadDeduction" << -1 << true << true << 0u;
        QTest::newRow("net area unit") << "Label17" << 2 << true << true << 0u;
        // Rows such as this one expect a control hidden and disabled together, unlike the rows
        // above it that are hidden but still enabled.
        QTest::newRow("NOC police No") << "Opt6N" << -1 << false << false << 0u;
        QTest::newRow("attached Yes") << "Opt8Y" << -1 << false << false << 0u;
        QTest::newRow("industry") << "Opt9Y" << -1 << true << true << 0u;
        QTest::newRow("main process") << "txtMainProcess" << -1 << true << false << kGrey;
        QTest::newRow("industry name") << "txtInstNm" << -1 << true << false << kGrey;
        QTest::newRow("waste") << "txtWaste" << -1 << true << false << kGrey;
        QTest::newRow("relocation") << "Opt10Y" << -1 << true << false << 0u;
        QTest::newRow("reserved industry zone") << "Opt17N" << -1 << true << false << 0u;
        QTest::newRow("8.e. expansion") << "Opt12N" << -1 << false << false << 0u;
        QTest::newRow("first street") << "txtFstStreetWidth" << -1 << false << true << 0u;
        QTest::newRow("street label") << "Label78" << 69 << false << true << 0u;
        QTest::newRow("second street") << "txtPescribWidth" << -1 << true << true << 0u;
        QTest::newRow("average") << "txtAverage" << -1 << false << true << 0u;
        QTest::newRow("development rights") << "Opt18Y" << -1 << false << true << 0u;
        QTest::newRow("overall F.A.R") << "txtDevRights" << -1 << true << true << 0u;
        QTest::newRow("why not box") << "txtWhyNot" << -1 << true << true << 0u;
        QTest::newRow("why not label") << "lblWhyNot" << -1 << false << true << 0u;
        QTest::newRow("setbacks") << "IsBldgSetbacksonUpFloors" << 1 << false << true << 0u;
        QTest::newRow("total tenements f") << "txtTotalNoOfTenements" << -1 << false << true << 0u;
        QTest::newRow("remark 3") << "txtRmk3" << -1 << true << true << 0u;
        QTest::newRow("path carrier") << "txtPathNm" << -1 << false << true << 0u;
        QTest::newRow("section four carrier") << "txtSectFourVal" << -1 << false << true << 0u;
        QTest::newRow("page button 9") << "cmdFormNo" << 8 << false << true << 0u;
        QTest::newRow("save button") << "cmdSave" << -1 << false << true << 0u;
        QTest::newRow("read button") << "Command1" << -1 << false << true << 0u;
        QTest::newRow("print button") << "cmdPrint" << -1 << true << true << 0u;
    }
    // Each row looks up one control in the freshly shown window and compares its design-time
    // state, before any answer or page change has touched it.
    void designState()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        QFETCH(quint32, back);
        frmAnnexureA& f = ShownForm();
        QWidget* w = widgetOf(f, name, index);
        QCOMPARE(shownOnItsPage(w), shown);
        QCOMPARE(w->isEnabled(), enabled);
        // Skipped for 0; kWhite and kHeader share one value, so a row with either colour checks
        // the same number.
        if (back)
            QCOMPARE(ctl::BackColor(w), back);
    }

    // The reported column holds a part of the one expected message; the bad list keeps three lines
    // and names the four line numbers it left out, and the missing list gives no entries at all.
    void villageListProblemsAreReportedOnceAndTheFormOpens_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("reported");   // a part of the one message, empty: none
        QTest::newRow("good list") << "villages/good" << 4 << "";
        QTest::newRow("bad lines") << "villages/bad" << 3 << "left out: 2, 3, 5, 6.";
        QTest::newRow("missing list") << "villages/none" << 0 << "could not be read";
    }
    void villageListProblemsAreReportedOnceAndTheFormOpens()
    {
        QFETCH(QString, folder);
        QFETCH(int, entries);
        QFETCH(QString, reported);
        // Set up before the window loads, because the village message is raised during the load
        // step and must be recorded, not shown.
        ScriptedMessages msgs;
        appinfo::SetProgramFolder(fixturePath(folder));
        frmAnnexureA& f = ShownForm();
        QVERIFY(f.isVisible());
        QCOMPARE(f.cboSector->listCount(), entries);
        // With the good list no message may appear, and there is nothing more to check.
        if (reported.isEmpty()) {
            QVERIFY(msgs.shown().isEmpty());
            return;
        }
        QCOMPARE(msgs.shown().size(), 1);
        QVERIFY2(msgs.last().prompt.contains(reported), qPrintable(msgs.last().prompt));
        QVERIFY(msgs.last().prompt.contains(QStringLiteral("VILLAGENAMES.txt")));
        QCOMPARE(msgs.last().title, QStringLiteral("Village List"));
        // A bad or missing village list does not stop the load step from filling the case types
        // and projects.
        QCOMPARE(f.cboCaseType->listCount(), 2);   // the other lists are filled all the same
        QCOMPARE(f.cboProposProj->listCount(), 9);
    }

    // Entries kept from the bad list carry the item data their lines gave, not their position:
    // position 1 holds 104 and position 2 holds 108, so lines left out leave gaps in the values.
    void badVillageListKeepsTheGoodLinesWithTheirNumbers()
    {
        ScriptedMessages msgs;
        appinfo::SetProgramFolder(fixturePath(QStringLiteral("villages/bad")));
        frmAnnexureA& f = ShownForm();
        QCOMPARE(f.cboSector->list(1), QStringLiteral("Dahiwadi"));
        QCOMPARE(f.cboSector->itemDataAt(1), qint64(104));
        QCOMPARE(f.cboSector->list(2), QStringLiteral("Jamkhed"));
        QCOMPARE(f.cboSector->itemDataAt(2), qint64(108));
    }

    // --- first-page checks ------------------------------------------------------

    void firstPageCheck_data()
    {
        // The owner differs from the field only for the plot row, where the check runs in
        // txtGutNo's Validate handler; an empty title means the message uses the program's title.
        QTest::addColumn<QString>("field");     // emptied
        QTest::addColumn<QString>("owner");     // whose Validate handler runs the check
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");     // empty: the program's title
        QTest::addColumn<QString>("focus");
        // Row names start with the check's place in the order that kCheckedFields also lists.
        QTest::newRow("1 title") << "txtTitle" << "txtTitle" << "Proposal Title Can not be blank !" << "" << "txtTitle";
        QTest::newRow("2 case type") << "cboCaseType" << "cboCaseType" << "Case Type Can not be blank !" << ""
                                     << "cboCaseType";
        QTest::newRow("3 major use") << "cboProposalTyp" << "cboProposalTyp" << "Major use of plot Can not be blank !"
                                     << "" << "cboProposalTyp";
        QTest::newRow("4 proposed project") << "cboProposProj" << "cboProposProj"
                                            << "Proposed Project Can not be blank !" << "" << "cboProposProj";
        QTest::newRow("5 village") << "cboSector" << "cboSector" << "Village Name Can not be blank !" << ""
                                   << "cboSector";
        QTest::newRow("6 survey") << "txtpltno" << "txtpltno" << "Survey No.Can not be blank !" << "" << "txtpltno";
        QTest::newRow("7 plot and CTS") << "txtFPNo" << "txtGutNo" << "Plot No. / CTS No. can't blank !" << ""
                                        << "txtFPNo";
        QTest::newRow("8 F.A.R") << "txtTikaNo" << "txtTikaNo" << "Proposed F.A.R Can not be blank !" << ""
                                 << "txtTikaNo";
        QTest::newRow("9 applicant") << "txtApplicantNm" << "txtApplicantNm" << "Applicant Name Can not be blank !"
                                     << "" << "txtApplicantNm";
        QTest::newRow("10 address") << "txtApplicantAddr" << "txtApplicantAddr"
                                    << "Applicant Address Can not be blank !" << "" << "txtApplicantAddr";
        QTest::newRow("11 last name") << "txtArchNm" << "txtArchNm" << "Last Name Can not be blank !" << ""
                                      << "txtArchNm";
        QTest::newRow("12 first name") << "txtArchFirstName" << "txtArchFirstName"
                                       << "First Name  Can not be blank !" << "Particulars of development ! "
                                       << "txtArchFirstName";
        QTest::newRow("13 registration") << "txtRegNm" << "txtRegNm" << "Registration No. Can not be blank !" << ""
                                         << "txtRegNm";
        QTest::newRow("14 plot area") << "txtPltArea" << "txtPltArea" << "Plot Area Can not be blank !" << ""
                                      << "txtPltArea";
        QTest::newRow("15 actual area") << "txtActualArea" << "txtActualArea" << "Actual Area Can not be blank !"
                                        << "" << "txtActualArea";
    }
    void firstPageCheck()
    {
        QFETCH(QString, field);
        QFETCH(QString, owner);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        // Fills every field and shows that the check then passes with no message, so any failure
        // after the clear below comes from the one field emptied.
        FillFirstPage(f);
        QVERIFY(f.validateAnnexureFirstPage());
        QVERIFY(msgs.shown().isEmpty());

        clearControl(f, field);
        // The plot check accepts a plot or a CTS number, so for that row the CTS box gets only
        // blanks as well, which must count as empty.
        if (field == QLatin1String("txtFPNo"))
            f.txtCTSNo->setText(QStringLiteral("   "));   // blanks only count as empty
        else if (qobject_cast<QLineEdit*>(widgetOf(f, field)))
            f.control(field)->setControlText(QStringLiteral("  "));
        // The focus is moved somewhere else first, so the focus check below shows the failing
        // check itself put it on the field.
        f.txtGutNo->setFocus();
        QVERIFY(!f.validateAnnexureFirstPage());
        QCOMPARE(msgs.prompts(), QStringList{message});
        QCOMPARE(msgs.last().title, title.isEmpty() ? appinfo::Title() : title);
        QCOMPARE(msgs.last().icon(), int(msg::vbInformation));
        QCOMPARE(msgs.last().buttons(), int(msg::vbOKOnly));
        // QTRY waits for the focus move, which may arrive after the check returns.
        QTRY_COMPARE(FocusName(), focus);

        // The same check as the field's own handler sets the cancel flag.
        bool cancel = false;
        // The owner's Validate handler runs the same check; it sets cancel and raises a second
        // message, so the shown count reaches 2.
        f.control(owner)->Validate(cancel);
        QVERIFY(cancel);
        QCOMPARE(msgs.shown().size(), 2);
    }

    void checksRunInTheirFixedOrderAndStopAtTheFirst()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        QStringList failed;
        // Starting from an empty window, each run stops at the first failing field and puts the
        // focus there; filling that field lets the next run reach the following check. The cap of
        // 20 rounds ends the loop should a fill not satisfy its check.
        for (int round = 0; round < 20 && !f.validateAnnexureFirstPage(); ++round) {
            // Exactly one new message per run shows that a run stops at its first failure instead
            // of reporting every blank field.
            QCOMPARE(msgs.shown().size(), round + 1);   // one message per run
            failed << FocusName();
            fillControl(f, failed.last());
        }
        // The fields collected in the order they failed must match the fifteen checks in their
        // fixed order.
        QCOMPARE(failed, kCheckedFields);
    }

    void firstNameMayStayEmptyForAStructuralEngineer()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        // With the first name emptied, the structural engineer choice lets the check pass, and
        // switching to OptLE makes the same empty name fail again.
        f.txtArchFirstName->setText(QString());
        f.OptSE->setValue(true);
        QVERIFY(f.validateAnnexureFirstPage());
        f.OptLE->setValue(true);
        QVERIFY(!f.validateAnnexureFirstPage());
        QCOMPARE(msgs.prompts(), QStringList{"First Name  Can not be blank !"});
    }

    void eitherPlotOrCtsNumberIsEnough_data()
    {
        QTest::addColumn<QString>("plot");
        QTest::addColumn<QString>("cts");
        QTest::addColumn<bool>("passes");
        QTest::newRow("plot only") << "4" << "" << true;
        QTest::newRow("CTS only") << "" << "1187" << true;
        // Only when both boxes are empty does the check fail; one number in either box is enough.
        QTest::newRow("neither") << "" << "" << false;
    }
    void eitherPlotOrCtsNumberIsEnough()
    {
        QFETCH(QString, plot);
        QFETCH(QString, cts);
        QFETCH(bool, passes);
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        f.txtFPNo->setText(plot);
        f.txtCTSNo->setText(cts);
        // The land mark box is emptied on every row, so the result depends only on the plot and
        // CTS numbers.
        f.txtGutNo->setText(QString());   // the land mark itself may stay empty
        QCOMPARE(f.validateAnnexureFirstPage(), passes);
    }

    void leavingAFieldChecksItOnlyForControlsThatTriggerValidation_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("checked");
        QTest::newRow("case type") << "cboCaseType" << -1 << false;
        QTest::newRow("applicant") << "txtApplicantNm" << -1 << false;
        QTest::newRow("professional type") << "OptLE" << -1 << false;
        // The list, text and option rows move the focus out of the empty title without a message;
        // only print, a page button and Next check it.
        QTest::newRow("question 2") << "IsAffectRoadReservation" << 1 << false;
        QTest::newRow("actual area") << "txtActualArea" << -1 << false;
        QTest::newRow("close") << "cmdClose" << -1 << false;
        QTest::newRow("print") << "cmdPrint" << -1 << true;
        QTest::newRow("page button 3") << "cmdFormNo" << 2 << true;
        QTest::newRow("next") << "cmdNavNext" << -1 << true;
    }
    void leavingAFieldChecksItOnlyForControlsThatTriggerValidation()
    {
        QFETCH(QString, target);
        QFETCH(int, index);
        QFETCH(bool, checked);
        ScriptedMessages msgs;
        // Nothing is filled, so the first check, the title, fails whenever a check runs at all.
        frmAnnexureA& f = ShownForm();
        f.txtTitle->setFocus();
        QTRY_VERIFY(f.txtTitle->hasFocus());
        // Clicking at (6, 6) lands inside even a small option button or page button, moving the
        // focus the way a user's click would.
        QTest::mouseClick(widgetOf(f, target, index), Qt::LeftButton, {}, QPoint(6, 6));
        if (checked) {
            // A check that ran keeps the focus in the title and leaves the window on page 0, so
            // the click that triggered it does not change page.
            QCOMPARE(msgs.prompts(), QStringList{"Proposal Title Can not be blank !"});
            QVERIFY(f.txtTitle->hasFocus());
            QCOMPARE(f.PropTab->tab(), 0);
            QCOMPARE(mdlProject::intCurrentFormNo, 0);
        } else {
            QVERIFY(msgs.shown().isEmpty());
        }
    }

    // --- page navigation ----------------------------------------------------------

    void pageButtonShowsItsPageWhenTheFirstPageIsValid_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focusAfter");   // where the queued Tab leads
        QTest::newRow("2") << 1 << "txtRmk1";
        QTest::newRow("3") << 2 << "Opt9Y";
        QTest::newRow("4") << 3 << "IsAnyStructureOnPlot(1)";
    }
    void pageButtonShowsItsPageWhenTheFirstPageIsValid()
    {
        QFETCH(int, page);
        QFETCH(QString, focusAfter);
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        // The first page is filled, so the click passes the checks and moves to the page.
        FillFirstPage(f);
        QTest::mouseClick(f.cmdFormNo[page], Qt::LeftButton);
        QVERIFY(msgs.shown().isEmpty());
        QCOMPARE(f.PropTab->tab(), page);
        QCOMPARE(mdlProject::intCurrentFormNo, page);
        // After the move the button of the current page takes the header colour and the other
        // eight the form colour.
        QCOMPARE(pageBarColours(f), barWithCurrent(page));
        // The page button queues a Tab, so the focus reaches its place only after events run; QTRY
        // waits for that.
        QTRY_COMPARE(FocusName(), focusAfter);
    }

    void failedCheckKeepsPageBarAndCurrentPage()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        f.txtTitle->setText(QString());
        f.txtTitle->setFocus();
        // Called as a handler rather than clicked, so the focus stays in the empty title when the
        // check fails.
        f.cmdFormNo_Click(2);
        QCOMPARE(msgs.prompts(), QStringList{"Proposal Title Can not be blank !"});
        QCOMPARE(f.PropTab->tab(), 0);
        QCOMPARE(mdlProject::intCurrentFormNo, 0);
        QCOMPARE(pageBarColours(f), barWithCurrent(0));
        QTest::qWait(50);   // no Tab follows
        // The focus is still in the title after the wait, so the failed check queued no Tab.
        QCOMPARE(FocusName(), QStringLiteral("txtTitle"));
    }

    void firstPageButtonNeverChecks()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        // Page 1's button runs no check even though the first page is empty.
        f.cmdFormNo_Click(0);
        QVERIFY(msgs.shown().isEmpty());
        QCOMPARE(f.PropTab->tab(), 0);
        QCOMPARE(pageBarColours(f), barWithCurrent(0));
    }

    void nextAndPreviousCountFromTheCurrentPage()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        f.cmdFormNo_Click(2);
        // From page 2, Previous leads to 1 and two Nexts to 3; the current page follows each step.
        QTest::mouseClick(f.cmdNavPrev, Qt::LeftButton);
        QCOMPARE(f.PropTab->tab(), 1);
        QCOMPARE(mdlProject::intCurrentFormNo, 1);
        QTest::mouseClick(f.cmdNavNext, Qt::LeftButton);
        QTest::mouseClick(f.cmdNavNext, Qt::LeftButton);
        QCOMPARE(f.PropTab->tab(), 3);
        QCOMPARE(mdlProject::intCurrentFormNo, 3);
        QVERIFY(msgs.shown().isEmpty());

        // "Previous" runs the checks too (page 1 is not page 0).
        f.cmdFormNo_Click(2);
        f.txtApplicantNm->setText(QString());
        QTest::mouseClick(f.cmdNavPrev, Qt::LeftButton);
        // Page 1 is not page 0, so Previous from page 2 checks the first page again and stops at
        // the applicant name.
        QCOMPARE(msgs.prompts(), QStringList{"Applicant Name Can not be blank !"});
    }

    void nextOnTheLastPageAndPreviousOnTheFirstDoNothing()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        f.cmdFormNo_Click(0);
        // On page 0, Previous leaves both the tab and the current page at 0.
        QTest::mouseClick(f.cmdNavPrev, Qt::LeftButton);
        QCOMPARE(mdlProject::intCurrentFormNo, 0);
        QCOMPARE(f.PropTab->tab(), 0);
        // The current page is set straight to 7 with the first page still empty; no message
        // follows the Next click, so Next on that page runs no check and does not move.
        mdlProject::intCurrentFormNo = 7;
        QTest::mouseClick(f.cmdNavNext, Qt::LeftButton);
        QCOMPARE(mdlProject::intCurrentFormNo, 7);
        QVERIFY(msgs.shown().isEmpty());
    }

    void continuationPagesNeedTheChecksAndSetTheCurrentPage()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        f.cmdFormNo_Click(5);
        // The empty first page stops the move to a continuation page: one message, and the current
        // page stays 0.
        QCOMPARE(msgs.shown().size(), 1);
        QCOMPARE(mdlProject::intCurrentFormNo, 0);
        FillFirstPage(f);
        f.cmdFormNo_Click(1);
        // From page 1 the move to page 5 succeeds after the fill; the current page becomes 5 while
        // this window's tab and bar stay on 1.
        f.cmdFormNo_Click(5);
        QCOMPARE(mdlProject::intCurrentFormNo, 5);
        QCOMPARE(f.PropTab->tab(), 1);                        // this window keeps its page
        QCOMPARE(pageBarColours(f), barWithCurrent(1));       // and its page bar
        f.cmdNavNext->click();
        // Next counts from the current page, 5, not from this window's tab, 1, so it leads to 6.
        QCOMPARE(mdlProject::intCurrentFormNo, 6);
    }

    void failingCheckOnAnotherPageShowsTheFirstPage_data()
    {
        QTest::addColumn<int>("current");
        QTest::newRow("from page 3") << 3;
        QTest::newRow("from the continuation") << 5;
    }
    void failingCheckOnAnotherPageShowsTheFirstPage()
    {
        QFETCH(int, current);
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        // The window first moves to page 3 and then to the row's page, so the failure below starts
        // away from page 0.
        f.cmdFormNo_Click(3);
        f.cmdFormNo_Click(current);
        f.txtRegNm->setText(QString());   // as a reader could leave it
        QVERIFY(!f.validateAnnexureFirstPage());   // as File > Save runs it
        QCOMPARE(msgs.prompts(), QStringList{"Registration No. Can not be blank !"});
        // A failed check from another page or a continuation page brings back page 0 of this
        // window and sets the current page and bar to 0 with it.
        QCOMPARE(f.PropTab->tab(), 0);
        QVERIFY(f.isVisible());
        QCOMPARE(mdlProject::intCurrentFormNo, 0);
        QCOMPARE(pageBarColours(f), barWithCurrent(0));
        QTRY_COMPARE(FocusName(), QStringLiteral("txtRegNm"));
    }

    void sectionLabelShowsTheFirstPageWithoutTouchingThePageBar()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        f.cmdFormNo_Click(2);
        // The window is moved away from the corner so that the label's return to (0, 0) can be
        // seen.
        f.move(600, 300);
        QTest::mouseClick(f.lblAnnextureA, Qt::LeftButton);
        QCOMPARE(f.PropTab->tab(), 0);
        QCOMPARE(f.Left(), 0);
        QCOMPARE(f.Top(), 0);
        // The label changes only the tab shown and the position: current page and page bar stay on
        // page 2.
        QCOMPARE(mdlProject::intCurrentFormNo, 2);
        QCOMPARE(pageBarColours(f), barWithCurrent(2));
        // The hidden buttons follow the tab shown, so Previous is off and Next on, as on page 0.
        QVERIFY(!f.cmdPrevious->isEnabled());
        QVERIFY(f.cmdNext->isEnabled());

        // After something was dragged over it, the label does nothing.
        guard::RunAction(f.lblAnnextureA->OLEDragOver);
        // The tab is set to 3 first, so a label click that still worked would be seen bringing
        // back 0.
        f.PropTab->setTab(3);
        QTest::mouseClick(f.lblAnnextureA, Qt::LeftButton);
        QCOMPARE(f.PropTab->tab(), 3);
        QVERIFY(msgs.shown().isEmpty());
    }

    void hiddenPreviousAndNextStepTabsOnly()
    {
        frmAnnexureA& f = ShownForm();
        // The handlers are called directly; from an empty first page two steps reach tab 2 without
        // a check.
        f.cmdNext_Click();
        f.cmdNext_Click();
        QCOMPARE(f.PropTab->tab(), 2);
        QVERIFY(f.cmdPrevious->isEnabled());
        f.cmdPrevious_Click();
        f.cmdPrevious_Click();
        QCOMPARE(f.PropTab->tab(), 0);
        QVERIFY(!f.cmdPrevious->isEnabled());
        // Current page and bar stay at 0, so these steps change only the tab shown.
        QCOMPARE(mdlProject::intCurrentFormNo, 0);
        QCOMPARE(pageBarColours(f), barWithCurrent(0));
    }

    // --- keys -------------------------------------------------------------------------

    void enterWalksThroughTheFirstPageWithoutChecks()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        // Enter steps through every stop of page 0, the option buttons included, and the 26th
        // Enter lands on the page button for page 2 without pressing it.
        const QStringList expected{
            "cboCaseType",    "cboProposalTyp", "cboProposProj",  "DTPicker1",   "cboSector",
            "txtpltno",       "txtFPNo",        "txtHissaNo",     "txtCTSNo",    "txtTikaNo",
            "txtGutNo",       "txtApplicantNm", "txtApplicantAddr", "OptArch",   "OptLE",
            "OptSE",          "txtArchNm",      "txtArchFirstName", "txtArchMiddName", "txtRegNm",
            "IsAffectRoadReservation(1)", "IsAffectRoadReservation(0)", "txtPltArea", "Opt1Y", "Opt1N",
            "cmdFormNo(1)"};
        f.txtTitle->setFocus();
        QTRY_VERIFY(f.txtTitle->hasFocus());
        QStringList walked;
        // Each Enter goes to whatever holds the focus; the loop waits until the focus has moved
        // before recording it, so a queued move is never read as the old stop.
        for (int i = 0; i < expected.size(); ++i) {
            const QString before = FocusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(FocusName() != before);
            walked << FocusName();
        }
        QCOMPARE(walked, expected);
        QVERIFY(msgs.shown().isEmpty());
        // The walk raised no message and left the window on page 0.
        QCOMPARE(f.PropTab->tab(), 0);
    }

    void actualAreaIsTheLastStopOfTheWindow()
    {
        frmAnnexureA& f = ShownForm();
        f.txtTitle->setFocus();
        QTRY_VERIFY(f.txtTitle->hasFocus());
        // Backtab from the first stop, the title, wraps to the last stop of the window.
        QTest::keyClick(f.txtTitle, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(FocusName(), QStringLiteral("txtActualArea"));
    }

    void afterTheLastStopTheOrderStartsAgainAtTheTitle_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    // Both Tab and Enter from the last stop lead back to the title, so Enter follows the same wrap
    // as Tab.
    void afterTheLastStopTheOrderStartsAgainAtTheTitle()
    {
        QFETCH(int, key);
        frmAnnexureA& f = ShownForm();
        f.txtActualArea->setFocus();
        QTRY_VERIFY(f.txtActualArea->hasFocus());
        QTest::keyClick(f.txtActualArea, Qt::Key(key));
        QTRY_COMPARE(FocusName(), QStringLiteral("txtTitle"));
    }

    void everyInputIsAnnouncedWithItsCaption()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        f.Opt77Y->setValue(true);   // the first-street boxes shown
        for (int page = 0; page <= 3; ++page) {
            // The first page is filled, so each page change passes the check; the last check of
            // the test shows no message was raised.
            f.cmdFormNo_Click(page);
            for (Control* c : f.controls()) {
                QWidget* w = c->widget();
                // Controls on other pages or hidden ones are skipped; only what the user can reach
                // on the page shown must have a name.
                if (!w || !w->isVisible())
                    continue;
                // The name is formatted as FocusName formats it, so a failure names the control as
                // the other tests do.
                const QString name = c->Index >= 0 ? QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index) : c->Name;
                switch (c->kind()) {
                case ControlKind::TextBox:
                case ControlKind::ComboBox:
                case ControlKind::DatePicker:
                    QVERIFY2(!AccessibleName(w).isEmpty(), qPrintable(name));
                    break;
                case ControlKind::OptionButton:
                    // "Yes" or "No", inside a frame named by its question.
                    QVERIFY2(!AccessibleName(w).isEmpty(), qPrintable(name));
                    // The option button's parent is its frame; both need a name, so the question
                    // is announced along with "Yes" or "No".
                    QVERIFY2(!AccessibleName(w->parentWidget()).isEmpty(), qPrintable(name));
                    break;
                default:
                    break;
                }
            }
        }
        QVERIFY(msgs.shown().isEmpty());
    }

    // Both windows of the application are announced by the name of what
    // they hold; their title bars, which show no caption, stay as they are.
    void applicationWindowsAreAnnouncedByName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("application form") << "frmAnnexureA";
        QTest::newRow("its continuation") << "AnnexureACont";
    }
    void applicationWindowsAreAnnouncedByName()
    {
        QFETCH(QString, window);
        Form* f = Form::byName(window);
        f->show();
        QCoreApplication::processEvents();
        // The frame widget is the child window that holds the form; its accessible interface must
        // give the Window role and the name, while the title bar text and the caption stay empty.
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(f->frameWidget());
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Particulars of Development"));
        QCOMPARE(f->frameWidget()->windowTitle(), QString());
        QCOMPARE(f->caption(), QString());
    }

    void devanagariNamesCanBeRead()
    {
        // A name typed in Marathi shows in the box, and prints, with a glyph
        // for every letter (no empty boxes), from an installed font.
        QVERIFY(!QFontDatabase::families(QFontDatabase::Devanagari).isEmpty());
        frmAnnexureA& f = ShownForm();
        f.txtApplicantNm->setText(QString::fromUtf8("\u0915\u0932\u094D\u092F\u093E\u0923 \u0928\u0917\u0930"));
        // The same text is laid out in the box's font and in the report sheet font, so both the
        // screen and the print are covered.
        for (const QFont& font : {f.txtApplicantNm->font(), report::SheetFont(report::Verdana(9), 9)}) {
            QTextLayout layout(f.txtApplicantNm->text(), font);
            layout.beginLayout();
            // One very wide line keeps the whole name on a single line, so every glyph is in one
            // layout.
            layout.createLine().setLineWidth(100000);
            layout.endLayout();
            int glyphs = 0;
            for (const QGlyphRun& run : layout.glyphRuns())
                for (quint32 glyph : run.glyphIndexes()) {
                    // Glyph index 0 is the missing-glyph box of a font, so any 0 means a letter
                    // the font cannot draw.
                    QVERIFY2(glyph != 0, qPrintable(font.family()));
                    ++glyphs;
                }
            // At least one glyph must come out, so an empty layout cannot pass the loop above.
            QVERIFY(glyphs > 0);
        }
    }

    void inputsAreFoundByTheirCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("input");
        QTest::newRow("title") << "Proposal Title" << "txtTitle";
        QTest::newRow("village") << "Village Name" << "cboSector";
        QTest::newRow("date") << "Proposal Date" << "DTPicker1";
        QTest::newRow("first name") << "First Name" << "txtArchFirstName";
        QTest::newRow("plot area") << "What is total area of the plot according to the document?" << "txtPltArea";
        // A Yes/No question is found as its frame, which carries the caption; the buttons inside
        // are named only "Yes" or "No".
        QTest::newRow("Yes/No frame") << "Does it tally with the Revenue/CTS Record?" << "fraOpt1";
        QTest::newRow("first street") << "1. Street " << "txtFstStreetWidth";
        QTest::newRow("remark") << "Section Remark3" << "txtRmk3";
    }
    void inputsAreFoundByTheirCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, input);
        frmAnnexureA& f = ShownForm();
        // The caption finds the input and is also its accessible name, so both ways of finding the
        // input agree.
        QCOMPARE(InputByCaption(f.surface(), caption), widgetOf(f, input));
        QCOMPARE(AccessibleName(widgetOf(f, input)), caption);
    }

    // The date typed into the Proposal Date, separators and all, is the
    // date the proposal file is given; the keys stay in the picker.
    void typedProposalDateIsTheDateSaved()
    {
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        // The village choice is kept before typing, to show that no typed key leaks into the next
        // input.
        const int village = f.cboSector->listIndex();
        QWidget* date = InputByCaption(f.surface(), QStringLiteral("Proposal Date"));
        date->setFocus();
        QTRY_VERIFY(date->hasFocus());

        // The whole date with its separators is typed as keys; the picker itself must take the
        // slashes.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("05/03/2021"));

        QVERIFY(date->hasFocus());
        QCOMPARE(f.cboSector->listIndex(), village);   // the next input got nothing
        // Enter commits the date and moves on to the village list, the next stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(FocusName(), QStringLiteral("cboSector"));
        // The section is written from the controls, so the saved date is the one the picker holds
        // after typing.
        QVERIFY(proposalfile::WriteFromControls(proposalfile::SectionI())
                    .contains(QStringLiteral("<PROPOSALDATE>05/03/2021</PROPOSALDATE>")));
    }

    // A whole date typed after a click on the day, the month or the year of
    // the Proposal Date is the date the proposal file is given.
    void proposalDateTypedAfterAClickIsTheDateSaved_data()
    {
        QTest::addColumn<int>("part");   // 0 day, 1 month, 2 year
        QTest::addColumn<QString>("typed");
        const char* parts[] = {"day", "month", "year"};
        // Three parts times two forms of the date, one with dashes and single digits and one with
        // no separators, make six rows.
        for (int part = 0; part < 3; ++part)
            for (const char* typed : {"5-3-2021", "05032021"})
                QTest::addRow("%s: %s", parts[part], typed) << part << QString::fromLatin1(typed);
    }
    void proposalDateTypedAfterAClickIsTheDateSaved()
    {
        QFETCH(int, part);
        QFETCH(QString, typed);
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        // A fixed date gives the text "21/07/2014", so the position of each part is known.
        f.DTPicker1->setValue(QDate(2014, 7, 21));
        auto* text = f.DTPicker1->findChild<QLineEdit*>();
        const int inside[] = {1, 4, 8};   // "21/07/2014": a digit inside the part
        // The x position is the width of the text up to a digit inside the part, plus 2 for the
        // margin: left(1) is "2", inside the day; left(4) is "21/0", inside the month; left(8) is
        // "21/07/20", inside the year.
        const int x = 2 + text->fontMetrics().horizontalAdvance(text->text().left(inside[part]));
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(x, text->height() / 2));
        QTRY_VERIFY(f.DTPicker1->hasFocus());

        QTest::keyClicks(QApplication::focusWidget(), typed);
        // Tab commits the typed date and leaves the picker for the village list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        QTRY_COMPARE(FocusName(), QStringLiteral("cboSector"));
        // Whichever part was clicked, the whole date typed fills the picker from the day on, shown
        // in its day/month/year form with four-digit year.
        QCOMPARE(text->text(), QStringLiteral("05/03/2021"));
        QVERIFY(proposalfile::WriteFromControls(proposalfile::SectionI())
                    .contains(QStringLiteral("<PROPOSALDATE>05/03/2021</PROPOSALDATE>")));
    }

    // A save from the menu while the Proposal Date holds what is no date
    // yet saves nothing in its place: the date is refused and the save
    // stops; the date finished, the save writes it.
    void saveWhileTheProposalDateIsNoDateStops()
    {
        ScriptedMessages msgs;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("proposal.xml"));
        // File > New starts from a clean proposal, so the save below writes only what this test
        // filled.
        TRIGGER_MENU(MainWindow(), "mnuNew");
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        f.DTPicker1->setFocus();
        QTRY_VERIFY(f.DTPicker1->hasFocus());
        // A two-digit year leaves the date unfinished; the refusal quotes the picker's text,
        // "05/03/21", padded by the picker itself.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5/3/21"));

        TRIGGER_MENU(MainWindow(), "mnuSave");
        QCOMPARE(msgs.prompts(), QStringList{"05/03/21 is not a date. Type the day, the month and the year with four "
                                             "digits, for example 05/03/2021."});
        // No file dialog was asked for, so the save stopped before choosing where to write.
        QVERIFY(dialogs.asked().isEmpty());
        QVERIFY(f.DTPicker1->hasFocus());

        // The focus stayed in the picker, so these keys finish the year and give 05/03/2021.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2021"));
        // The path is chosen before the second save, which now asks for a file.
        dialogs.choose(path);
        TRIGGER_MENU(MainWindow(), "mnuSave");
        QCOMPARE(msgs.prompts().last(), "Proposal has been created [ " + path + " ]. ");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<PROPOSALDATE>05/03/2021</PROPOSALDATE>"));
    }

    // A date left half typed, in a window the user went away from or closed,
    // stops every save and print that takes it (the menu's Save and Save As,
    // the save buttons of the continuation, the payment window and the
    // checklist; a window's own Save or Print: development rights, ULC
    // orders, N.A. order, payment; the Annexure A preview and the
    // print-selection window): the refusal is said, the picker's window
    // comes forward with the part at fault selected, and nothing is asked,
    // written, shown or printed; the date finished, it is what is taken.
    void saveOrPrintWithADateHalfTypedInAWindowLeftStops_data()
    {
        QTest::addColumn<QString>("window");   // the picker's
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("hidden");      // its window closed, else left for another
        QTest::addColumn<QString>("door");     // a menu entry, or window.button
        QTest::addColumn<QString>("atFault");  // the part selected then
        QTest::addColumn<QString>("finish");   // typed over it
        QTest::addColumn<QDate>("finished");
        QTest::addColumn<QString>("untouched");   // a window not shown, or window.control whose text stays
        QTest::addColumn<QString>("shownBy");     // the Yes/No pair whose Yes shows the picker
        const QDate march5(2021, 3, 5);
        // Here the proposal date holds 31 February, which does not exist: the day is at fault, and
        // typing 03 over it gives 3 February 2021.
        for (const char* door : {"mnuSave", "AnnexureACont.cmdSaveALL", "frmPayDetail.cmdSaveALL",
                                 "frmDocCheckList.cmdSaveALL"})
            QTest::addRow("proposal date left, %s", door) << "frmAnnexureA" << "DTPicker1" << "31/02/2021" << false
                                                          << door << "31" << "03" << QDate(2021, 2, 3) << ""
                                                          << "";
        // "5/3/21" leaves the year at fault as 21; typing 2021 over it gives 5 March 2021.
        QTest::newRow("payment date closed, mnuSave")
            << "frmPayDetail" << "DTPicker1" << "5/3/21" << true << "mnuSave" << "21" << "2021" << march5 << ""
            << "";
        // "5/13/2021" has the month 13 at fault; typing 03 over it gives 5 March 2021.
        QTest::newRow("payment date closed, checklist button") << "frmPayDetail" << "DTPicker1" << "5/13/2021" << true
                                                               << "frmDocCheckList.cmdSaveALL" << "13" << "03"
                                                               << march5 << "" << "";
        // A window's own Save or Print, the focus in another window.
        const struct {
            const char* window;
            const char* picker;
            const char* door;
            const char* untouched;
            // Left empty on most rows: only a picker shown by answering a Yes/No question needs
            // it.
            const char* shownBy = "";
        } own[] = {
            {"frmIssuOfDRc", "DTPInwardDate", "cmdSave", ""},
            {"frmDRCTransfer", "DTPTransfareeDate", "cmdSave", ""},
            {"frmDRCUtilisationForm", "DTPReceiptDate", "cmdSave", ""},   // on the last tab
            {"frmUS84", "dtpResultDate", "cmdSave", ""},
            {"frmULC20aDetails", "DTPAppllication", "cmdSave", "", "IsUlCUS84Submitted"},
            {"frmNaOrder", "DTPicker1", "cmdSave", ""},
            {"frmPayDetail", "DTPicker1", "cmdSave", "frmAnnexureA.txtPayDetail"},
            {"frmPayDetail", "DTPicker1", "Command5", "rptPaymentDetails"},
            {"frmAnnexureA", "DTPicker1", "cmdPrint", "rptAnnexutreA"},
        };
        // Each own row types "5/13/2021", so the month is at fault, and the door is written as the
        // window's name and the button.
        for (const auto& o : own)
            QTest::addRow("%s left, its %s", o.window, o.door)
                << o.window << o.picker << "5/13/2021" << false << QStringLiteral("%1.%2").arg(o.window, o.door)
                << "13" << "03" << march5 << o.untouched << o.shownBy;
        QTest::newRow("proposal date closed, continuation's Print")
            << "frmAnnexureA" << "DTPicker1" << "5/3/21" << true << "AnnexureACont.Command5" << "21" << "2021"
            << march5 << "rptAnnexutreA" << "";
        // The print-selection window's button is the door; the payment window holding the
        // half-typed date is closed.
        QTest::newRow("payment date closed, print selection")
            << "frmPayDetail" << "DTPicker1" << "5/3/21" << true << "frmPrint.cmdNavPrev" << "21" << "2021" << march5
            << "" << "";
    }
    void saveOrPrintWithADateHalfTypedInAWindowLeftStops()
    {
        QFETCH(QString, window);
        QFETCH(QString, picker);
        QFETCH(QString, typed);
        QFETCH(bool, hidden);
        QFETCH(QString, door);
        QFETCH(QString, atFault);
        QFETCH(QString, finish);
        QFETCH(QDate, finished);
        QFETCH(QString, untouched);
        QFETCH(QString, shownBy);
        ScriptedMessages msgs;
        ScriptedFileDialogs dialogs;
        RecordingPrinter printer;
        // A new proposal first, so nothing left by an earlier row is saved or printed.
        TRIGGER_MENU(MainWindow(), "mnuNew");
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        Form* owner = Form::byName(window);
        owner->show();
        owner->bringToFront();
        // The picker must be a DatePicker, since its line edit and display format are read below.
        auto* date = dynamic_cast<DatePicker*>(owner->control(picker));
        QVERIFY(date);
        // The control at index 1 of the named pair is clicked to make the picker appear.
        if (!shownBy.isEmpty())
            QTest::mouseClick(owner->control(shownBy, 1)->widget(), Qt::LeftButton);
        // The picker's tab, with the key that goes from tab to tab.
        for (int tab = 0; tab < 3 && !date->isVisible(); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        ctl::SetFocus(date);
        QTRY_VERIFY(date->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), typed);
        // The text of an untouched window.control is read before the door is used, so it can be
        // compared after the refusal.
        const QString kept = untouched.contains(QLatin1Char('.'))
                                 ? forms::Text(untouched.section(QLatin1Char('.'), 0, 0), untouched.section(QLatin1Char('.'), 1))
                                 : QString();

        // Away from the picker: another window, or its window closed.
        if (hidden) {
            owner->hide();
        } else {
            // The other window is the checklist when the picker is on the payment window and the
            // payment window otherwise, so it never is the picker's own window.
            Form* other = Form::byName(window == "frmPayDetail" ? QStringLiteral("frmDocCheckList")
                                                                : QStringLiteral("frmPayDetail"));
            other->show();
            other->bringToFront();
            other->setFocus();
            // The first control of the other window's tab order takes the focus, moving it away
            // from the picker.
            ctl::SetFocus(other->tabOrder().value(0));
            // The main window active again, from a top-level window.
            QApplication::setActiveWindow(MainWindow());
            // The wait holds until the focus really sits inside the other window, so the door is
            // used with the picker left.
            QTRY_VERIFY(other->surface()->isAncestorOf(QApplication::focusWidget()));
        }
        QCoreApplication::processEvents();
        // Messages raised while setting up are dropped, so only what the door raises is compared.
        msgs.clear();

        // The refusal is built from the picker's own text and from 5 March 2021 in the picker's
        // display format, so the expected text follows the format the picker uses.
        const QString refusal = date->findChild<QLineEdit*>()->text()
                                + " is not a date. Type the day, the month and the year with four digits, for example "
                                + QLocale().toString(QDate(2021, 3, 5), date->displayFormat()) + ".";
        if (door.startsWith(QLatin1String("mnu"))) {
            QVERIFY(testsupport::TriggerMenu(MainWindow(), door));
        } else {
            Form* doorWindow = Form::byName(door.section(QLatin1Char('.'), 0, 0));
            // The door's window is shown and brought forward when it is another window, or when it
            // is the picker's own window but was closed.
            if (doorWindow != owner || hidden) {
                doorWindow->show();
                doorWindow->bringToFront();
                QCoreApplication::processEvents();
            }
            // Every document is selected in the print-selection window before its button is
            // pressed, so the press has a selection to act on.
            if (doorWindow->name() == QLatin1String("frmPrint"))
                static_cast<CheckBox*>(doorWindow->control(QStringLiteral("SelectAllDoc")))->setValue(1);
            auto* button = doorWindow->control(door.section(QLatin1Char('.'), 1))->widget();
            QTest::mouseClick(button, Qt::LeftButton);
        }

        // The refusal is the only message: no question, no report of a save.
        QCOMPARE(msgs.prompts(), QStringList{refusal});
        QVERIFY(dialogs.asked().isEmpty());
        QCOMPARE(printer.reports(), QStringList());
        // A window.control keeps the text read before the door; a plain window name must not be
        // loaded or must not be shown.
        if (untouched.contains(QLatin1Char('.')))
            QCOMPARE(forms::Text(untouched.section(QLatin1Char('.'), 0, 0), untouched.section(QLatin1Char('.'), 1)), kept);
        else if (!untouched.isEmpty())
            QVERIFY(!forms::Find(untouched) || !Form::byName(untouched)->isVisible());
        // Even when its window was closed, the picker's window must be shown again after the
        // refusal.
        QVERIFY(owner->isVisible());
        QTRY_VERIFY(date->hasFocus());
        // The part at fault is selected, so the typing below replaces only that part.
        QCOMPARE(date->findChild<QLineEdit*>()->selectedText(), atFault);

        // Finished, the date is what is taken.
        QTest::keyClicks(QApplication::focusWidget(), finish);
        // Tab commits the finished date, so its value can be read.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(date->value().date(), finished);
        // The print-selection window is unloaded when a row loaded it, so it does not carry into
        // the next row.
        if (Form* print = forms::Find(QStringLiteral("frmPrint")); print && print->isLoaded())
            print->unload();
    }

    void enterPutsTheTextIntoTitleCase_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("next");
        // The first letter of each word goes up and the rest down: "raj O'NEIL 2nd" becomes "Raj
        // O'Neil 2Nd", a letter after a digit also starting a word.
        QTest::newRow("applicant") << "txtApplicantNm" << "raj O'NEIL 2nd" << "Raj O'Neil 2Nd" << "txtApplicantAddr";
        QTest::newRow("numeric box") << "txtTikaNo" << "1.5" << "1.5" << "txtGutNo";
        // Letters after digits and after the slash go up: "12a/b" becomes "12A/B"; a number-only
        // box keeps its text.
        QTest::newRow("survey") << "txtpltno" << "12a/b" << "12A/B" << "txtFPNo";
    }
    void enterPutsTheTextIntoTitleCase()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QString, next);
        frmAnnexureA& f = ShownForm();
        QWidget* w = widgetOf(f, box);
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        QTest::keyClicks(w, typed);
        QTest::keyClick(w, Qt::Key_Return);
        // The text is read after Enter, so the case change happens on Enter and not while typing.
        QCOMPARE(f.control(box)->controlText(), result);
        // Enter also moves the focus on to the next stop, as Tab would.
        QTRY_COMPARE(FocusName(), next);
    }

    void enterInARemarkBoxUsesTitleCase()
    {
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        f.cmdFormNo_Click(3);
        QTest::qWait(20);   // the Tab the page button queued
        f.txtRmk2->setFocus();
        QTRY_VERIFY(f.txtRmk2->hasFocus());
        QTest::keyClicks(f.txtRmk2, "old shed to go");
        QTest::keyClick(f.txtRmk2, Qt::Key_Return);
        // Each word of the remark starts with a capital after Enter: "old shed to go" becomes "Old
        // Shed To Go".
        QCOMPARE(f.txtRmk2->text(), QStringLiteral("Old Shed To Go"));
        // Enter in the remark moves on to the plinth area box.
        QTRY_COMPARE(FocusName(), QStringLiteral("txtPlinthArea"));
    }

    void keyFilters_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        QTest::newRow("special characters anywhere") << "txtTitle" << 0 << "a#b$c%d&e*f@g^h~i" << "abcdefghi";
        QTest::newRow("decimal plot area") << "txtPltArea" << 0 << "12a.5#-" << "12.5";
        QTest::newRow("decimal lets a second point in") << "txtActualArea" << 0 << "1.2.3" << "1.2.3";
        // A decimal box drops the comma, the space and the letter: "1,5 x" keeps "15".
        QTest::newRow("decimal F.A.R") << "txtTikaNo" << 0 << "1,5 x" << "15";
        // A number-only box also drops the point: "1.5x2" keeps "152".
        QTest::newRow("numeric tenements") << "txtNoOfTenamentsPerAcre" << 1 << "1.5x2" << "152";
        QTest::newRow("decimal sanction number") << "txtSanctionNo" << 1 << "A-12" << "12";
        QTest::newRow("survey number is free") << "txtpltno" << 0 << "12/A b" << "12/A b";
        // Removed specials leave their blanks behind, so "ok & done @ 5" keeps two blanks between
        // the words.
        QTest::newRow("remark without specials") << "txtRmk3" << 3 << "ok & done @ 5" << "ok  done  5";
    }
    void keyFilters()
    {
        QFETCH(QString, box);
        QFETCH(int, page);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        frmAnnexureA& f = ShownForm();
        FillFirstPage(f);
        // The first page is filled first, so the page change passes its check; the emptied box
        // below starts from nothing.
        f.cmdFormNo_Click(page);
        QTest::qWait(20);   // the Tab the page button queued
        QWidget* w = widgetOf(f, box);
        f.control(box)->setControlText(QString());
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        // The keys are typed one by one, so the filter acts on each key and not on the finished
        // text.
        QTest::keyClicks(w, input);
        QCOMPARE(f.control(box)->controlText(), kept);

        // Pasted text passes the same filters.
        f.control(box)->setControlText(QString());
        // The box is emptied again and the same text pasted, which must keep exactly what typing
        // kept.
        PasteText(w, input);
        QCOMPARE(f.control(box)->controlText(), kept);
    }

    void backspaceWorksInFilteredBoxes()
    {
        frmAnnexureA& f = ShownForm();
        f.txtPltArea->setFocus();
        QTRY_VERIFY(f.txtPltArea->hasFocus());
        QTest::keyClicks(f.txtPltArea, "125");
        // Backspace removes the last digit, "125" becoming "12", so the filter lets it through.
        QTest::keyClick(f.txtPltArea, Qt::Key_Backspace);
        QCOMPARE(f.txtPltArea->text(), QStringLiteral("12"));
    }

    // --- header, path and placement ----------------------------------------------------

    void pathBoxSetsTheMainWindowCaption()
    {
        frmAnnexureA& f = frmAnnexureA::get();
        f.txtPathNm->setText(QStringLiteral("/home/arch/proposals/row houses.xml"));
        // The path box's text becomes the main window's caption; emptying the box empties the
        // caption.
        QCOMPARE(mdiInterface::instance().caption(), QStringLiteral("/home/arch/proposals/row houses.xml"));
        f.txtPathNm->setText(QString());
        QCOMPARE(mdiInterface::instance().caption(), QString());
    }

    void closeHidesAndKeepsTheEntries()
    {
        ScriptedMessages msgs;
        frmAnnexureA& f = ShownForm();
        f.txtTitle->setText(QStringLiteral("Kept"));
        f.txtTitle->setFocus();
        QTRY_VERIFY(f.txtTitle->hasFocus());
        // The title is emptied while it holds the focus, so the Close click leaves an empty field
        // that the checks would refuse.
        f.txtTitle->setText(QString());
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);   // no check on the way to Close
        QVERIFY(msgs.shown().isEmpty());
        QVERIFY(f.isLoaded());
        // Close hides the window but keeps it loaded, so its entries stay.
        QVERIFY(!f.isVisible());
        f.txtTitle->setText(QStringLiteral("Kept"));
        // The page button for page 1 runs no check and shows the hidden window again with the
        // title that was set.
        f.cmdFormNo_Click(0);
        QVERIFY(f.isVisible());
        QCOMPARE(f.txtTitle->text(), QStringLiteral("Kept"));
    }

    void printClearsThePaymentReportFlag()
    {
        frmAnnexureA& f = ShownForm();
        // Print is called as a handler with the payment report flag set, and must leave it
        // cleared.
        mdlProject::blnPaymentReport = true;
        f.cmdPrint_Click();
        QVERIFY(!mdlProject::blnPaymentReport);
    }

    void readButtonStopsWhenNoFileIsChosen_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("cancelled") << "";
        // The pattern itself, in capitals, is treated as no choice, like a cancelled dialog.
        QTest::newRow("the pattern") << "*.XML";
    }
    void readButtonStopsWhenNoFileIsChosen()
    {
        QFETCH(QString, chosen);
        ScriptedFileDialogs dialogs;
        if (!chosen.isEmpty())
            dialogs.choose(chosen);
        frmAnnexureA& f = ShownForm();
        // The recordsets are reset first, so the extract table has a known reference to compare
        // after the read.
        mdlProject::ResetRecordsets();
        const RecordTableRef before = mdlProject::rs712Extract;
        f.Command1_Click();
        QCOMPARE(dialogs.asked().size(), 1);
        // One dialog was asked for, with this title, filter and starting name, before the read
        // stopped.
        QCOMPARE(dialogs.asked()[0].title, QStringLiteral("Select Proposals Path"));
        QCOMPARE(dialogs.asked()[0].filter, QStringLiteral("xml File(s) (*.xml)"));
        QCOMPARE(dialogs.asked()[0].fileName, QStringLiteral("*.xml"));
        // The same table reference after the read shows the read reset nothing when no file was
        // chosen.
        QVERIFY(mdlProject::rs712Extract == before);   // nothing was reset
    }

    void windowStaysNormalAtTheTopLeftCorner()
    {
        frmAnnexureA& f = ShownForm();
        auto* sub = qobject_cast<QMdiSubWindow*>(f.frameWidget());
        QVERIFY(sub);
        // Maximizing and minimizing are both undone; the window stays normal and its controls stay
        // visible.
        sub->showMaximized();
        QTRY_VERIFY(!sub->isMaximized());
        sub->showMinimized();
        QTRY_VERIFY(!sub->isMinimized());
        QVERIFY(f.txtTitle->isVisible());
        QTRY_COMPARE(sub->pos(), QPoint(0, 0));
        // Moving and narrowing the window both end with it back at the top-left corner of the
        // child-window area.
        sub->move(200, 100);
        sub->resize(sub->width() - 40, sub->height());
        QTRY_COMPARE(sub->pos(), QPoint(0, 0));
    }

    void newProposalUnloadsTheForm()
    {
        frmAnnexureA& f = ShownForm();
        f.txtTitle->setText(QStringLiteral("Old"));
        // A clean start unloads the window, so the next get loads it again with an empty title.
        mdlProject::StartCleanProposal();
        QVERIFY(!f.isLoaded());
        QCOMPARE(frmAnnexureA::get().txtTitle->text(), QString());
    }
};

// QTEST_MAIN creates a full QApplication, which the widget tests and the offscreen windows need.
QTEST_MAIN(TestAnnexureA)
#include "tst_annexurea.moc"
