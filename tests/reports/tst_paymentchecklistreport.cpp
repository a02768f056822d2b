// The payment detail and document checklist reports: their records filled
// from the windows by name, and what the printed pages hold.

#include "../application/AnnexureTestSupport.h"
#include "ScriptedServices.h"
#include "platform/DataReport.h"
#include "platform/FormRegistry.h"
#include "platform/ReportFillers.h"
#include "platform/ReportOutput.h"
#include "reports/rptAnnexture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace annexuretest;
using namespace testsupport;

namespace {

// Fixed through DataReport::setToday in initTestCase; the page prints it as "01/02/2024", day
// first.
const QDate kToday(2024, 2, 1);
const QString kPay = QStringLiteral("frmPayDetail");
const QString kMandatory = QStringLiteral("frmDocCheckList");
const QString kConditional = QStringLiteral("frmDocCheckList1");

// The payment record's columns with the box that feeds each (PayMode and
// PayDate come from the mode options and the date picker).
const QList<std::pair<QString, QString>>& paymentColumns()
{
    // There are 35 pairs in the record's column order; the test checks columnCount against 35 and
    // columnName(i) against each entry. An empty box name marks PayMode and PayDate, which the
    // test checks on their own.
    static const QList<std::pair<QString, QString>> columns{
        {"AreaDevResi", "txtArea"},           {"RateDevResi", "txtRate"},
        {"AmtDevResi", "txtTotal"},           {"AreaDevComm", "txtDevAreaC"},
        {"RateDevComm", "txtDevRateC"},       {"AmtDevComm", "txtDevAmtC"},
        {"AreaDevInd", "txtDevAreaI"},        {"RateDevInd", "txtDevRateI"},
        {"AmtDevInd", "txtDevAmtI"},          {"AreaScuResi", "txtScrutinyRArea"},
        {"RateScuResi", "txtScrutinyRRate"},  {"AmtScuResi", "txtScrutinyRAmount"},
        {"AreaScuComm", "txtScrutinyCArea"},  {"RateScuComm", "txtScrutinyCRate"},
        {"AmtScuComm", "txtScrutinyCAmount"}, {"AreaScuInd", "txtScrutinyIndArea"},
        {"RateScuInd", "txtScrutinyINDRate"}, {"AmtScuInd", "txtScrutinyINDAmount"},
        {"CompoundFees", "txtCompoundFees"},  {"Other", "txtOther"},
        {"TotalAmount", "txtGrandTotal"},     {"PayMode", ""},
        {"PayDate", ""},                      {"PayOrderNo", "txtChqDraftNo"},
        {"BankName", "txtBankNm"},            {"BranchName", "txtBranchNm"},
        {"AreaScuResi2", "txtScrutinyRArea2"}, {"RateScuResi2", "txtScrutinyRRate2"},
        {"AmtScuResi2", "txtScrutinyRAmount2"}, {"AreaScuComm2", "txtScrutinyCArea2"},
        {"RateScuComm2", "txtScrutinyCRate2"}, {"AmtScuComm2", "txtScrutinyCAmount2"},
        {"AreaScuInd2", "txtScrutinyIndArea2"}, {"RateScuInd2", "txtScrutinyINDRate2"},
        {"AmtScuInd2", "txtScrutinyINDAmount2"},
    };
    return columns;
}

// Each call moves to the first record, so it always reads record 1. A null field comes back as
// "<null>", which tells it apart from an empty string: mtxtpagefrom6 is null, while an empty fee
// box gives an empty, non-null value.
QString valueOf(const RecordTableRef& t, const QString& column)
{
    t->moveFirst();
    const QVariant v = t->field(column);
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

DataReport& reportNamed(const char* name) { return DataReport::byName(QString::fromLatin1(name)); }

// Unloads the window if it is loaded, then processes events so the unload is handled before the
// test fills the window again.
void fresh(const QString& window)
{
    if (Form* f = forms::Find(window))
        f->unload();
    QCoreApplication::processEvents();
}

// A scrutiny row of the payment window: area and rate, the amount as the
// window computes it.
void fillPayment()
{
    // Worked numbers: residential scrutiny 120 × 2.5 = 300 and second commercial scrutiny 40 × 10
    // = 400, so the page total is 700.00. The date 15 January 2024 becomes PayDate "15/01/2024".
    forms::SetText(kPay, "txtScrutinyRArea", "120");
    forms::SetText(kPay, "txtScrutinyRRate", "2.5");
    forms::SetText(kPay, "txtScrutinyCArea2", "40");
    forms::SetText(kPay, "txtScrutinyCRate2", "10");
    forms::SetText(kPay, "txtChqDraftNo", "PO-7731");
    forms::SetText(kPay, "txtBankNm", "Cosmos Bank");
    forms::SetText(kPay, "txtBranchNm", "Aundh");
    dynamic_cast<DatePicker&>(forms::ControlOf(kPay, "DTPicker1")).setValue(QDate(2024, 1, 15));
}

// Every item on the first page must lie inside the printable area widened by 0.5 on each side to
// allow for rounding. If there are no pages, value(0) gives an empty page and the result is true.
bool fits(const report::Rendering& r)
{
    for (const report::Item& it : r.pages.value(0).items)
        if (!r.printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(it.rect))
            return false;
    return true;
}

// Counts "/Type /Page" entries in the raw bytes; the lookahead keeps "/Pages" and longer names out
// of the count. Latin-1 maps each byte to one character, so the match is not disturbed by
// encoding. If the file cannot be opened, the result is -1.
int pdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page(?![s\\w])")));
}

} // namespace

class TestPaymentChecklistReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MainWindow();
        DataReport::setToday(kToday);
    }

    // Each test starts with the three windows unloaded, both reports hidden and the payment flag
    // false.
    void init()
    {
        for (const QString& w : {kPay, kMandatory, kConditional})
            fresh(w);
        for (const char* r : {"rptPaymentDetails", "rptDocChecklist"})
            reportNamed(r).hide();
        mdlProject::blnPaymentReport = false;
    }

    // --- payment detail ------------------------------------------------------------------

    void paymentRecordTakesEveryBoxAsItStands()
    {
        // The record has one row and 35 columns, each 200 wide. Every column that has a box equals
        // that box's text exactly as it stands. AmtScuResi holds the amount the window computed
        // from area and rate, so it is not empty.
        ScriptedMessages msgs;
        fillPayment();
        rptAnnexture::FillPaymentDetails();
        RecordTableRef t = rptAnnexture::rsPayment;
        QCOMPARE(t->columnCount(), 35);
        QCOMPARE(t->recordCount(), 1);
        for (int i = 0; i < paymentColumns().size(); ++i) {
            const auto& [column, box] = paymentColumns()[i];
            QCOMPARE(t->columnName(i), column);
            QCOMPARE(t->columnWidth(i), 200);
            if (!box.isEmpty())
                QCOMPARE(valueOf(t, column), forms::Text(kPay, box));
        }
        QCOMPARE(valueOf(t, "AmtScuResi"), forms::Text(kPay, "txtScrutinyRAmount"));
        QVERIFY(!valueOf(t, "AmtScuResi").isEmpty());
        QCOMPARE(valueOf(t, "PayDate"), QStringLiteral("15/01/2024"));
        QCOMPARE(valueOf(t, "AmtScuInd"), QString());   // an empty fee box stays empty
        QVERIFY(msgs.shown().isEmpty());
    }

    void paymentModeIsTheChosenOne_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("mode");
        QTest::newRow("cash") << "OptCash" << "Cash";
        QTest::newRow("pay order") << "OptCheque" << "Pay Order";
        QTest::newRow("draft") << "OptDraft" << "Draft";
    }
    void paymentModeIsTheChosenOne()
    {
        QFETCH(QString, option);
        QFETCH(QString, mode);
        // Setting an option to 1 chooses the mode; the record and the rendered PayMode field both
        // show its text.
        forms::SetValue(kPay, option, 1);
        rptAnnexture::FillPaymentDetails();
        QCOMPARE(valueOf(rptAnnexture::rsPayment, "PayMode"), mode);
        QCOMPARE(reportNamed("rptPaymentDetails").refresh().pages[0].find("PayMode")->text, mode);
    }

    void paymentReportIsBoundPlacedAndNotShown()
    {
        rptAnnexture::FillPaymentDetails();
        DataReport& r = reportNamed("rptPaymentDetails");
        // Filling binds the report to rsPayment without showing it, placed at left 0, top 600 and
        // width 15000.
        QCOMPARE(r.dataSource(), rptAnnexture::rsPayment);
        QVERIFY(!r.isVisible());
        QCOMPARE(r.Left(), 0);
        QCOMPARE(r.Top(), 600);
        QCOMPARE(r.Width(), 15000);
        QCOMPARE(r.caption(), QStringLiteral("Payment Detail"));
        // A second fill replaces the record.
        RecordTableRef first = rptAnnexture::rsPayment;
        forms::SetText(kPay, "txtBankNm", "Janata Bank");
        rptAnnexture::FillPaymentDetails();
        // A second fill makes a new table, so the old reference differs, and refresh shows the new
        // bank name.
        QVERIFY(rptAnnexture::rsPayment != first);
        QCOMPARE(r.refresh().pages[0].find("BankName")->text, QStringLiteral("Janata Bank"));
    }

    void paymentPageHolds_data()
    {
        // Bold only where the page says: the title, the total and its label.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("bold");
        QTest::newRow("title") << "lblTitle" << "Payment Detail" << true;
        QTest::newRow("date of printing") << "lblDate" << "01/02/2024" << false;
        QTest::newRow("heading") << "      Description " << "      Description " << false;
        QTest::newRow("heading area") << "Total Area " << "Total Area " << false;
        QTest::newRow("heading rate") << "Rate" << "Rate" << false;
        QTest::newRow("heading amount") << "Amount" << "Amount" << false;
        QTest::newRow("item A") << "lblScrutinyNo" << "A." << false;
        QTest::newRow("section A") << "Scrutiny Fees  " << "Scrutiny Fees  " << false;
        QTest::newRow("item D") << "lblScrutiny2No" << "D." << false;
        QTest::newRow("section D") << "Scrutiny Fees  (Subdivision/Amalgamation)"
                                   << "Scrutiny Fees  (Subdivision/Amalgamation)" << false;
        // Area and rate print as typed ("120", "2.5"), while the total prints with two decimals.
        QTest::newRow("area") << "AreaScuResi" << "120" << false;
        QTest::newRow("rate") << "RateScuResi" << "2.5" << false;
        QTest::newRow("empty fee prints blank") << "AmtScuInd" << "" << false;
        QTest::newRow("second scrutiny area") << "AreaScuComm2" << "40" << false;
        QTest::newRow("total label") << "TOTAL AMOUNT :" << "TOTAL AMOUNT :" << true;
        QTest::newRow("total") << "TotalAmount" << "700.00" << true;
        QTest::newRow("bank detail") << "Bank Detail :" << "Bank Detail :" << false;
        QTest::newRow("pay order") << "PayOrderNo" << "PO-7731" << false;
        QTest::newRow("bank") << "BankName" << "Cosmos Bank" << false;
        QTest::newRow("branch") << "BranchName" << "Aundh" << false;
        QTest::newRow("payment date") << "PayDate" << "15/01/2024" << false;
        QTest::newRow("mode") << "PayMode" << "Cash" << false;
    }
    void paymentPageHolds()
    {
        QFETCH(QString, control);
        QFETCH(QString, expected);
        QFETCH(bool, bold);
        fillPayment();
        rptAnnexture::FillPaymentDetails();
        const report::Rendering& r = reportNamed("rptPaymentDetails").refresh();
        QCOMPARE(r.pageCount(), 1);
        QVERIFY(r.errors.isEmpty());
        QVERIFY(fits(r));
        const report::Item* it = r.pages[0].find(control);
        QVERIFY2(it, qPrintable(control));
        QCOMPARE(it->text, expected);
        QCOMPARE(it->font.isBold, bold);
    }

    void paymentPagePrintsNoDevelopmentFees()
    {
        fillPayment();
        rptAnnexture::FillPaymentDetails();
        const report::Page p = reportNamed("rptPaymentDetails").refresh().pages[0];
        // The development fees, compound fees and Other have no item on the page even though the
        // record has those columns; amounts are right-aligned.
        for (const char* absent : {"AreaDevResi", "AmtDevComm", "CompoundFees", "Other"})
            QVERIFY2(!p.find(absent), absent);
        QVERIFY(p.find("TotalAmount")->font.isBold);
        QCOMPARE(p.find("AmtScuResi")->alignment, report::Align::Right);
    }

    void longPaymentValuesAreKept()
    {
        ScriptedMessages msgs;
        // "Bank " repeated 60 times is 300 characters, kept whole in the record and on the page
        // with no message shown.
        const QString bank = QStringLiteral("Bank ").repeated(60);
        forms::SetText(kPay, "txtBankNm", bank);
        rptAnnexture::FillPaymentDetails();
        QCOMPARE(valueOf(rptAnnexture::rsPayment, "BankName"), bank);
        QCOMPARE(reportNamed("rptPaymentDetails").refresh().pages[0].find("BankName")->text, bank);
        QVERIFY(msgs.shown().isEmpty());
    }

    void paymentButtonsPreviewTheReport()
    {
        ScriptedMessages msgs;
        fillPayment();
        // Command5 on the payment window fills and shows the report and sets blnPaymentReport,
        // which init had cleared.
        dynamic_cast<CommandButton&>(forms::ControlOf(kPay, "Command5")).click();
        QVERIFY(reportNamed("rptPaymentDetails").isVisible());
        QVERIFY(mdlProject::blnPaymentReport);
        QCOMPARE(reportNamed("rptPaymentDetails").rendering().pages[0].find("BankName")->text,
                 QStringLiteral("Cosmos Bank"));
        QVERIFY(msgs.shown().isEmpty());
    }

    // --- document checklist --------------------------------------------------------------

    void untouchedChecklistsPrintDashes()
    {
        // The checklist has 88 columns: 18 for the nine mandatory pairs (txtpagefrom/txtpageto 1
        // to 9, width 100), then 70 for the 35 conditional pairs (from column 18, width 5).
        // Untouched boxes give "--" for the nine mandatory pairs and conditional pairs 1 to 5,
        // while mtxtpagefrom6 stays null. Unlike the payment fill, PrintDocCheckList shows its
        // report.
        ScriptedMessages msgs;
        rptAnnexture::PrintDocCheckList();
        RecordTableRef t = rptAnnexture::rsDocChkList;
        QCOMPARE(t->columnCount(), 88);
        QCOMPARE(t->columnName(0), QStringLiteral("txtpagefrom1"));
        QCOMPARE(t->columnName(1), QStringLiteral("txtpageto1"));
        QCOMPARE(t->columnName(18), QStringLiteral("mtxtpagefrom1"));
        QCOMPARE(t->columnName(87), QStringLiteral("mtxtpageto35"));
        QCOMPARE(t->columnWidth(0), 100);
        QCOMPARE(t->columnWidth(18), 5);
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(valueOf(t, QStringLiteral("txtpagefrom%1").arg(k)), QStringLiteral("--"));
            QCOMPARE(valueOf(t, QStringLiteral("txtpageto%1").arg(k)), QStringLiteral("--"));
        }
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(valueOf(t, QStringLiteral("mtxtpageto%1").arg(k)), QStringLiteral("--"));
        QCOMPARE(valueOf(t, "mtxtpagefrom6"), QStringLiteral("<null>"));
        DataReport& r = reportNamed("rptDocChecklist");
        QVERIFY(r.isVisible());
        QCOMPARE(r.Top(), 600);
        // A shown window's frame may change its width slightly, so up to 90 either way is allowed.
        QVERIFY(qAbs(r.Width() - 15000) <= 90);   // the frame of a shown window may add a little
        QVERIFY(msgs.shown().isEmpty());
    }

    void checklistPagesAreCopiedAsTyped_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("column");
        // Mandatory box b goes to pair b/2+1, "from" when b is even; box 17 goes to txtpageto9.
        // Conditional boxes start at 18: box 27 gives (27-18)/2+1 = 5, odd, so mtxtpageto5.
        QTest::addColumn<QString>("other");        // the pair's other column
        QTest::newRow("first document from") << kMandatory << 0 << "1" << "txtpagefrom1" << "txtpageto1";
        QTest::newRow("first document to") << kMandatory << 1 << "4" << "txtpageto1" << "txtpagefrom1";
        QTest::newRow("ninth document") << kMandatory << 17 << "120" << "txtpageto9" << "txtpagefrom9";
        QTest::newRow("conditional first") << kConditional << 18 << "33" << "mtxtpagefrom1" << "mtxtpageto1";
        QTest::newRow("conditional last") << kConditional << 27 << "40" << "mtxtpageto5" << "mtxtpagefrom5";
        QTest::newRow("a long page number is kept") << kConditional << 20 << "12345678" << "mtxtpagefrom2"
                                                    << "mtxtpageto2";
    }
    void checklistPagesAreCopiedAsTyped()
    {
        QFETCH(QString, window);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, column);
        QFETCH(QString, other);
        forms::SetText(window, "txtDocPageNo", text, box);
        rptAnnexture::PrintDocCheckList();
        QCOMPARE(valueOf(rptAnnexture::rsDocChkList, column), text);
        // Filling one box of a pair leaves the other at "--".
        QCOMPARE(valueOf(rptAnnexture::rsDocChkList, other), QStringLiteral("--"));
        QCOMPARE(reportNamed("rptDocChecklist").rendering().pages[0].find(column)->text, text);
    }

    void ticksAndOtherBoxesAreNotRead()
    {
        // Box 18 of the mandatory window and box 0 of the conditional one
        // belong to documents neither prints.
        forms::SetText(kMandatory, "txtDocPageNo", "77", 18);
        // The value for box 18 of the mandatory window must not show up as conditional pair 1, and
        // ticking Check1 changes no printed value.
        forms::SetText(kConditional, "txtDocPageNo", "88", 0);
        forms::SetValue(kMandatory, "Check1", 1, 2);
        rptAnnexture::PrintDocCheckList();
        const report::Page p = reportNamed("rptDocChecklist").rendering().pages[0];
        QVERIFY(!p.texts("mtxtpagefrom1").contains("77"));
        QCOMPARE(p.find("txtpagefrom1")->text, QStringLiteral("--"));
        QCOMPARE(p.find("txtpagefrom3")->text, QStringLiteral("--"));
    }

    void checklistPageIsOneSheetWithTheShownRowsOnly()
    {
        rptAnnexture::PrintDocCheckList();
        const report::Rendering& r = reportNamed("rptDocChecklist").rendering();
        // Nine mandatory and five conditional labels make 14 rows, and pair 6 has no field on the
        // page.
        QCOMPARE(r.pageCount(), 1);   // the hidden rows make no second page
        QVERIFY(fits(r));
        const report::Page& p = r.pages[0];
        QCOMPARE(p.find("lblTitle")->text, QStringLiteral("Documenty CheckList - Mandatory & Conditional Mandatory"));
        QStringList names;
        for (const report::Item& it : p.items)
            if (it.name.startsWith("lbltxtpagefrom") || it.name.startsWith("lblmtxtpagefrom"))
                names << it.text;
        QCOMPARE(names.size(), 14);
        QCOMPARE(names.first(), QStringLiteral("Five copies of plans showing services"));
        QCOMPARE(names.last(), QStringLiteral("NOC from M.I.D.C Office (leasedeed, Possession receipt  demarcation "
                                              "certificate,M.P.C.B.M.C.)"));
        QVERIFY(!p.find("mtxtpagefrom6"));
        QCOMPARE(p.find("lblConditional")->text, QStringLiteral("Conditional Mandatory check list"));
    }

    void bothChecklistButtonsPrintTheSameReport()
    {
        ScriptedMessages msgs;
        forms::SetText(kMandatory, "txtDocPageNo", "2", 2);
        // Box 2 of the mandatory window goes to txtpagefrom2 and box 19 of the conditional window
        // to mtxtpageto1. Either window's button reads both windows, so both clicks give "2|9".
        forms::SetText(kConditional, "txtDocPageNo", "9", 19);
        QStringList seen;
        for (const QString& window : {kMandatory, kConditional}) {
            reportNamed("rptDocChecklist").hide();
            dynamic_cast<CommandButton&>(forms::ControlOf(window, "Command5")).click();
            DataReport& r = reportNamed("rptDocChecklist");
            QVERIFY(r.isVisible());
            const report::Page& p = r.rendering().pages[0];
            seen << p.find("txtpagefrom2")->text + "|" + p.find("mtxtpageto1")->text;
        }
        QCOMPARE(seen, QStringList({"2|9", "2|9"}));
        QVERIFY(msgs.shown().isEmpty());
    }

    // --- the whole path to paper and PDF ------------------------------------------------------

    void reportsPrintAndExport()
    {
        // Both filled reports go through the recording printer in order, then each exports to a
        // one-page PDF in a temporary folder that is removed when the test ends.
        RecordingPrinter printer;
        fillPayment();
        rptAnnexture::FillPaymentDetails();
        rptAnnexture::PrintDocCheckList();
        QVERIFY(reportNamed("rptPaymentDetails").printReport());
        QVERIFY(reportNamed("rptDocChecklist").printReport());
        QCOMPARE(printer.reports(), QStringList({"rptPaymentDetails", "rptDocChecklist"}));
        QTemporaryDir dir;
        for (const char* name : {"rptPaymentDetails", "rptDocChecklist"}) {
            const QString path = dir.filePath(QString::fromLatin1(name) + ".pdf");
            QVERIFY(reportNamed(name).exportPdf(path));
            QCOMPARE(pdfPages(path), 1);
        }
    }
};

QTEST_MAIN(TestPaymentChecklistReport)
#include "tst_paymentchecklistreport.moc"
