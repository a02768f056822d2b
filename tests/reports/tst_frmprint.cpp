// The print-selection window: the boxes, the keys, and the print run as the
// print sink records it.

#include "ScriptedServices.h"
#include "TestSupport.h"
#include "platform/AppInfo.h"
#include "app/mdiInterface.h"
#include "certificates/NoticeFillers.h"
#include "platform/DataReport.h"
#include "platform/FormRegistry.h"
#include "platform/ReportFillers.h"
#include "platform/RuntimeError.h"
#include "reports/frmPrint.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"

#include <QApplication>
#include <QtTest>

using namespace testsupport;

namespace {

// MainWindow builds the main MDI window on the first call only, through a static pointer set by a
// lambda, and every later call returns that same window; the test slots call it first so that
// frmPrint has a parent to open over.
QMainWindow& MainWindow()
{
    // The colours and the program folder are set before mdiInterface::instance() is first called,
    // so the instance is created after they hold.
    static QMainWindow* main = [] {
        mdlProject::HeaderBackColor = 0xFFFFFF;
        mdlProject::FormBackColor = 0xF2F8FF;
        // The application form reads its village list when a filler loads it.
        appinfo::SetProgramFolder(testsupport::fixturePath(QStringLiteral("villages/good")));
        mdiInterface& w = mdiInterface::instance();
        w.Timer1->setEnabled(false);
        w.resize(1200, 860);
        w.show();
        return &w;
    }();
    return *main;
}

// Documents of other parts of the program that may not be built yet stand
// in here: a filler that records its run and a report with nothing in it.
// Whatever is registered already is used as it is.
QStringList g_filled;
bool g_printDirectWhileFilling = false;

report::Layout& EmptyLayout()
{
    static report::Layout layout{.caption = "stand-in",
                                 .font = report::Arial(8.25),
                                 .reportHeader = {0},
                                 .pageHeader = {0},
                                 .detail = {285, {report::label("stand-in", 0, 0, 2000, 285)}},
                                 .pageFooter = {0},
                                 .reportFooter = {0}};
    return layout;
}

void StandInsForMissingDocuments()
{
    for (const frmPrint::Document& doc : frmPrint::documents()) {
        // A filler stands in too while a window it reads is not built yet.
        bool windowsBuilt = true;
        // windowsBuilt stays true only if forms::Find returns non-null for every name; after the
        // first miss the && stops further Find calls.
        for (const QString& window : doc.hide)
            windowsBuilt = windowsBuilt && forms::Find(window);
        if (!fillers::IsRegistered(doc.filler) || !windowsBuilt) {
            const QString name = doc.filler;
            // The lambda captures its own copy of the name, so it still holds a valid string after
            // the loop has moved on.
            fillers::Register(name, [name] {
                g_filled << name;
                if (name == "FillAnnexureA")
                    g_printDirectWhileFilling = mdlProject::blnPrintDirect;
            });
        }
        for (const QString& report : doc.reports) {
            if (forms::Find(report))
                continue;
            // The factory passed to registerClass returns this one object on every lookup, so each
            // lookup of the name gives the same report.
            auto* r = new DataReport(report, EmptyLayout());
            Form::registerClass(report, [r]() -> Form& { return *r; });
        }
    }
}

// The print run of the notices alone, in index order.
const QStringList kNoticeReports{"rptFormofSupervision", "rptNoticeforcommencementofwork",
                                 "rptformforintimationofcompletionofworkuptoplinthlevel", "forbldgcompletion",
                                 "rptTDRfortransferringownership"};
// The full run when every box is ticked has 14 reports: the six application form reports, then
// payment, then the two discretion reports, then the five notices.
const QStringList kAllReports = QStringList{"rptAnnexutreA", "rptAnnexutreA1", "rptAnnexutreA2", "rptAnnexutreA3",
                                            "rptAnnexutreA4", "rptAnnexutreA5", "rptPaymentDetails",
                                            "rptDiscretionNewCase", "rptDiscretionRevCase"}
                                + kNoticeReports;

// Activating the window and processing events lets the activation take effect before a test sends
// clicks or keys to it.
frmPrint& ShownPrint()
{
    MainWindow();
    frmPrint& f = frmPrint::get();
    f.show();
    QApplication::setActiveWindow(f.surface());
    f.surface()->activateWindow();
    QCoreApplication::processEvents();
    return f;
}

// Setting "All Documents" to 0 clears all twelve boxes; the "nothing" row relies on this to print
// nothing. Only the listed boxes are then ticked. For example, {7, 4} ticks boxes 4 and 7; the
// order of the list has no effect because the run follows index order.
void TickOnly(frmPrint& f, const QList<int>& indexes)
{
    f.SelectAllDoc->setValue(0);
    for (int i : indexes)
        f.PrintDoc[i]->setValue(1);
}

} // namespace

class tst_frmPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MainWindow();
        StandInsForMissingDocuments();
    }
    // Unloading frmPrint makes the next ShownPrint load it again, so each test starts with every
    // box ticked.
    void init()
    {
        g_filled.clear();
        g_printDirectWhileFilling = false;
        mdlProject::blnPaymentReport = false;
        frmPrint::instance().unload();
    }

    void opensWithEveryBoxTickedAndFourHidden()
    {
        frmPrint& f = ShownPrint();
        QCOMPARE(f.caption(), QStringLiteral(" "));
        QCOMPARE(f.SelectAllDoc->text(), QStringLiteral("All Documents"));
        QVERIFY(f.SelectAllDoc->value());
        const QStringList captions{"Application Form", "Chalan Payment  ", "Discretion New", "Discretion Revised",
                                   "Form of supervision", "Notice for commencement of work",
                                   "Completion up to plinth level", "Building completion certificate",
                                   "DRC transfer form", "Transferring ownership", "DRC utilization form", "Issue of DRC"};
        for (int i = 0; i <= 11; ++i) {
            QCOMPARE(f.PrintDoc[i]->text(), captions[i]);
            QVERIFY(f.PrintDoc[i]->value());
            // Only boxes 0 to 7 are shown; boxes 8 to 11 (the DRC and transfer boxes) are loaded
            // and ticked but hidden.
            QCOMPARE(f.PrintDoc[i]->isVisible(), i < 8);
        }
        QCOMPARE(f.cmdNavPrev->text(), QStringLiteral("&Print"));
        // Cancel, not Print, is the default button, which is why Enter cancels unless Print has
        // the focus.
        QVERIFY(f.cmdCancel->isDefault());
        QVERIFY(!f.surface()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!f.surface()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }

    void allDocumentsTicksAndUnticksEveryBox()
    {
        frmPrint& f = ShownPrint();
        // Each click on "All Documents" flips all twelve boxes together.
        QTest::mouseClick(f.SelectAllDoc, Qt::LeftButton);
        for (int i = 0; i <= 11; ++i)
            QVERIFY(!f.PrintDoc[i]->value());
        QTest::mouseClick(f.SelectAllDoc, Qt::LeftButton);
        for (int i = 0; i <= 11; ++i)
            QVERIFY(f.PrintDoc[i]->value());
    }

    // Which documents print for which ticks, in the order the printer gets them.
    void printRunPrintsTheTickedDocumentsInOrder_data()
    {
        // Each row gives the boxes to tick, whether all stay ticked, and the report names the
        // printer should get. For example, box 0 alone prints the first six of kAllReports
        // (rptAnnexutreA to rptAnnexutreA5). Boxes 8, 10 and 11 print nothing. Hidden box 9 still
        // prints its report when ticked.
        QTest::addColumn<QList<int>>("ticked");   // empty list with all: "All Documents" ticked
        QTest::addColumn<bool>("all");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("everything") << QList<int>{} << true << kAllReports;
        QTest::newRow("nothing") << QList<int>{} << false << QStringList{};
        QTest::newRow("one notice") << QList<int>{5} << false << QStringList{"rptNoticeforcommencementofwork"};
        QTest::newRow("the application form") << QList<int>{0} << false << kAllReports.mid(0, 6);
        QTest::newRow("two, out of order") << QList<int>{7, 4} << false
                                           << QStringList{"rptFormofSupervision", "forbldgcompletion"};
        QTest::newRow("DRC boxes print nothing") << QList<int>{8, 10, 11} << false << QStringList{};
        QTest::newRow("hidden transfer box") << QList<int>{9} << false
                                             << QStringList{"rptTDRfortransferringownership"};
    }
    void printRunPrintsTheTickedDocumentsInOrder()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(bool, all);
        QFETCH(QStringList, printed);
        ScriptedMessages msgs;
        RecordingPrinter printer;
        frmPrint& f = ShownPrint();
        // When all is true the boxes stay as loaded, all ticked.
        if (!all)
            TickOnly(f, ticked);
        QTest::mouseClick(f.cmdNavPrev, Qt::LeftButton);
        QCOMPARE(printer.reports(), printed);
        // Every job goes straight to the printer with no print dialog and has at least one page.
        for (const RecordingPrinter::Job& job : printer.jobs()) {
            QVERIFY(!job.showDialog);
            QVERIFY(job.pages >= 1);
        }
        // On failure, the prompts of any messages that appeared are joined with "|" and shown as
        // the failure text.
        QVERIFY2(msgs.shown().isEmpty(), qPrintable(msgs.prompts().join("|")));
        // The window stays open with its ticks.
        QVERIFY(f.isVisible());
        // TickOnly set "All Documents" to 0, and the run does not change it.
        QCOMPARE(f.SelectAllDoc->value(), all ? 1 : 0);
    }

    // A window that was open before the run is hidden afterwards but stays loaded with its text. A
    // window the run had to load is left off the screen, and the report prints the window's
    // current text, "B-7" in field FLD1.
    void printedWindowsAreHiddenAfterwards()
    {
        ScriptedMessages msgs;
        RecordingPrinter printer;
        Form& notice = forms::Get("frmnoticeofcommencementofwork");
        notice.show();
        forms::SetText("frmnoticeofcommencementofwork", "txtNoticeForCommencment", "B-7", 0);
        frmPrint& f = ShownPrint();
        TickOnly(f, {4, 5});
        f.cmdNavPrev_Click();
        QVERIFY(!notice.isVisible());
        QVERIFY(notice.isLoaded());   // its entries stay
        QCOMPARE(forms::Text("frmnoticeofcommencementofwork", "txtNoticeForCommencment", 0), QStringLiteral("B-7"));
        // A window the run had to load is off the screen again.
        QVERIFY(!forms::Find("frmofsupervision")->isVisible());
        // What printed is the window's current content.
        DataReport& r = dynamic_cast<DataReport&>(*forms::Find("rptNoticeforcommencementofwork"));
        QCOMPARE(r.rendering().pages[0].texts("FLD1"), QStringList{"B-7"});
        QVERIFY(!r.isVisible());
    }

    // After boxes 0 and 1 print, blnPrintDirect is back to false and blnPaymentReport is true
    // (init set it false).
    void printSwitchesAroundTheApplicationFormAndPayment()
    {
        ScriptedMessages msgs;
        RecordingPrinter printer;
        frmPrint& f = ShownPrint();
        TickOnly(f, {0, 1});
        f.cmdNavPrev_Click();
        QVERIFY(!mdlProject::blnPrintDirect);
        QVERIFY(mdlProject::blnPaymentReport);
        if (g_filled.contains("FillAnnexureA"))
            QVERIFY(g_printDirectWhileFilling);
    }

    // A filler that fails or a document not in the program: skipped, the
    // others print, one message names what was skipped.
    void failingFillIsSkippedAndReported()
    {
        // The filler is swapped for one that throws RuntimeError 91 and is put back afterwards.
        // The put-back only runs if cmdNavPrev_Click returns normally. The message joins the
        // caption, the number and the description as "caption: 91 : description", and boxes 4 and
        // 7 still print.
        ScriptedMessages msgs;
        RecordingPrinter printer;
        fillers::Register("FillCompletionUptoPlinth",
                          [] { throw RuntimeError(91, QStringLiteral("Object variable or With block variable not set")); });
        frmPrint& f = ShownPrint();
        TickOnly(f, {4, 6, 7});
        f.cmdNavPrev_Click();
        fillers::Register("FillCompletionUptoPlinth", rptAnnexture::FillCompletionUptoPlinth);
        QCOMPARE(printer.reports(), (QStringList{"rptFormofSupervision", "forbldgcompletion"}));
        QCOMPARE(msgs.shown().size(), 1);
        QVERIFY(msgs.last().prompt.contains(
            "Completion up to plinth level: 91 : Object variable or With block variable not set"));
        QVERIFY(!mdlProject::blnPrintDirect);
    }

    void documentMissingFromTheProgramIsSkippedAndReported()
    {
        ScriptedMessages msgs;
        RecordingPrinter printer;
        // An empty function registered as the filler makes the document count as not in the
        // program; the one message starts with that box's caption.
        fillers::Register("FillFormOfSupervision", {});
        frmPrint& f = ShownPrint();
        TickOnly(f, {4, 5});
        f.cmdNavPrev_Click();
        fillers::Register("FillFormOfSupervision", rptAnnexture::FillFormOfSupervision);
        QCOMPARE(printer.reports(), QStringList{"rptNoticeforcommencementofwork"});
        QCOMPARE(msgs.shown().size(), 1);
        QVERIFY(msgs.last().prompt.contains("Form of supervision: "));
    }

    // The printer fails on its first job. The run stops after rptAnnexutreA, shows one message
    // with the printer's text, and leaves blnPrintDirect false.
    void failingPrinterIsReportedOnceAndStopsTheRun()
    {
        ScriptedMessages msgs;
        RecordingPrinter printer;
        printer.failWith(QStringLiteral("No default printer is chosen."));
        frmPrint& f = ShownPrint();
        QTest::mouseClick(f.cmdNavPrev, Qt::LeftButton);
        QCOMPARE(printer.reports(), QStringList{kAllReports.first()});
        QCOMPARE(msgs.shown().size(), 1);
        QVERIFY(msgs.last().prompt.contains("No default printer is chosen."));
        QVERIFY(!mdlProject::blnPrintDirect);
    }

    void keysCancelUnlessPrintHasTheFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("prints");
        // Only Enter on Print prints. Every other case closes the window without printing, so
        // "prints" also says whether frmPrint stays loaded.
        QTest::newRow("Enter on a box") << int(Qt::Key_Return) << "PrintDoc" << false;
        QTest::newRow("Enter on Cancel") << int(Qt::Key_Return) << "cmdCancel" << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "PrintDoc" << false;
        QTest::newRow("Enter on Print") << int(Qt::Key_Return) << "cmdNavPrev" << true;
    }
    void keysCancelUnlessPrintHasTheFocus()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(bool, prints);
        ScriptedMessages msgs;
        RecordingPrinter printer;
        frmPrint& f = ShownPrint();
        TickOnly(f, {5});
        // Box 5 is reached through the PrintDoc array, and the buttons through
        // control(name)->widget().
        QWidget* w = focus == "PrintDoc" ? static_cast<QWidget*>(f.PrintDoc[5])
                                         : f.control(focus)->widget();
        w->setFocus();
        // Focus can arrive through the event loop, so QTRY_VERIFY waits for it before the key is
        // sent.
        QTRY_VERIFY(w->hasFocus());
        QTest::keyClick(w, Qt::Key(key));
        QCOMPARE(printer.reports().size(), prints ? 1 : 0);
        QCOMPARE(f.isLoaded(), prints);
    }

    // Cancel unloads the window, and the next load ticks all twelve boxes again whatever was
    // ticked before.
    void cancelUnloadsAndTheNextLoadTicksEverything()
    {
        frmPrint& f = ShownPrint();
        TickOnly(f, {2});
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        QVERIFY(!f.isLoaded());
        frmPrint& again = ShownPrint();
        for (int i = 0; i <= 11; ++i)
            QVERIFY(again.PrintDoc[i]->value());
    }
};

QTEST_MAIN(tst_frmPrint)
#include "tst_frmprint.moc"
