/*
 * Lays out the payment detail report. The page header holds the title and the date. The detail
 * band holds bordered column captions, then two scrutiny-fee sections, A and D, each with
 * residential, commercial and industrial rows of area, rate and amount. After them come the total,
 * the payment mode and date, and the bank details. feeRow builds each fee row, so both sections
 * repeat the same column positions.
 */
#include "reports/ReportLayouts.h"

namespace reports {

namespace {

using namespace report;

const Font kText = Verdana(9);
const Font kBold = Verdana(9).bold();   // the total alone

// A fee row: its use at the left, then area, rate and amount right-aligned
// in the three fee columns.
QList<Control> feeRow(const QString& caption, int top, const QString& area, const QString& rate, const QString& amount)
{
    // The fields are right-aligned so the figures line up on their last digit. The caption label
    // is 3000 wide from 864, and the area, rate and amount fields keep the widths 1860, 1875 and
    // 2160 of the header captions.
    return {
        label(caption, 864, top, 3000, 285).font(kText),
        field(area, 4176, top, 1860, 285).font(kText).align(Align::Right),
        field(rate, 6192, top, 1875, 285).font(kText).align(Align::Right),
        field(amount, 8208, top, 2160, 285).font(kText).align(Align::Right),
    };
}

QList<Control> paymentDetail()
{
    QList<Control> c{
        label("      Description ", 144, 0, 3927, 285).font(kText).border(),
        label("Total Area ", 4608, 0, 1860, 285).font(kText).border().align(Align::Center),
        label("Rate", 6624, 0, 1875, 285).font(kText).border().align(Align::Center),
        label("Amount", 8640, 0, 2160, 285).font(kText).border().align(Align::Center),
        label("A.", 144, 432, 360, 285).font(kText).named("lblScrutinyNo"),
        label("Scrutiny Fees  ", 524, 432, 3600, 285).font(kText),
    };
    // Fee rows step 288. Section A's rows sit at 720, 1008 and 1296. Section D's heading sits at
    // 2016, with its rows at 2304, 2592 and 2880.
    c << feeRow("Residential", 720, "AreaScuResi", "RateScuResi", "AmtScuResi")
      << feeRow("Commercial", 1008, "AreaScuComm", "RateScuComm", "AmtScuComm")
      << feeRow("Industrial", 1296, "AreaScuInd", "RateScuInd", "AmtScuInd");
    c << label("D.", 144, 2016, 360, 285).font(kText).named("lblScrutiny2No")
      << label("Scrutiny Fees  (Subdivision/Amalgamation)", 524, 2016, 4800, 285).font(kText);
    c << feeRow("Residential", 2304, "AreaScuResi2", "RateScuResi2", "AmtScuResi2")
      << feeRow("Commercial", 2592, "AreaScuComm2", "RateScuComm2", "AmtScuComm2")
      << feeRow("Industrial", 2880, "AreaScuInd2", "RateScuInd2", "AmtScuInd2");
    // Below the fees, the payment lines step 432 from 3888. The bank fields grow for long text,
    // and the last one ends at 6192 + 285 = 6477 in the 10860-high band.
    c << label("TOTAL AMOUNT :", 6192, 3456, 1875, 285).font(kBold)
      << field("TotalAmount", 8208, 3456, 2160, 285).font(kBold).align(Align::Right)
      << label("Mode of Payment ", 576, 3888, 1980, 285).font(kText)
      << field("PayMode", 2592, 3888, 2295, 285).font(kText)
      << label("Payment Date", 576, 4320, 1980, 285).font(kText)
      << field("PayDate", 2592, 4320, 2295, 285).font(kText)
      << label("Bank Detail :", 576, 4896, 1980, 285).font(kText)
      << label("Pay Order No", 576, 5328, 1980, 285).font(kText)
      << field("PayOrderNo", 2592, 5328, 5040, 285).font(kText).grows()
      << label("Bank Name", 576, 5760, 1980, 285).font(kText)
      << field("BankName", 2592, 5760, 5040, 285).font(kText).grows()
      << label("Branch Name", 576, 6192, 1980, 285).font(kText)
      << field("BranchName", 2592, 6192, 5040, 285).font(kText).grows();
    return c;
}

} // namespace

const report::Layout& rptPaymentDetails_layout()
{
    static const Layout layout{
        .caption = "Payment Detail",
        .font = Arial(8.25),
        .reportHeader = {60},
        .pageHeader = {330, {label("Payment Detail", 92, 0, 3508, 285).font(Verdana(9.75).bold()).named("lblTitle"),
                             currentDate(5472, 0, 4905, 285).align(Align::Right).named("lblDate")}},
        .detail = {10860, paymentDetail()},
        .pageFooter = {885},
        .reportFooter = {0},
    };
    return layout;
}

} // namespace reports
