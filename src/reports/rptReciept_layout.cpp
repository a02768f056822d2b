/*
 * Lays out the application letter to the commissioner as a single detail band. It holds the
 * address, then sentences broken into plain labels with bold bound fields between them (building,
 * village, sector, ward, plot numbers, architect and licence). A numbered list of enclosures
 * follows, then the closing request and the owner's signature block with name and address fields.
 * Only the detail band and a 45-high page footer have any height.
 */
#include "reports/ReportLayouts.h"

namespace reports {

namespace {

using namespace report;

const Font kText = Verdana(9);
const Font kValue = Verdana(9).bold();
constexpr int kLine = 285;
constexpr int kFull = 11952;   // a line across the letter

// The documents enclosed with the letter, one per line from 4320, 288 apart.
constexpr const char* kEnclosures[] = {
    "Key Plan (Location) plan as mentioned in Regulation",
    "Site Plan.",
    "Sub division/layout plan.",
    "Building Plan.",
    "Service Plan.",
    "Particulars of Development in the Form as prescribed in Annexure 1 of Appendix-A of Regulations.",
    "Ownership title as mentioned in clauses (i), (ii) and (iii) of by Regulation 10.",
    "Attested Copy of receipt for payment of development permission fee.",
    "Clearance Certificate of Tax arrears",
    "Appointment letter in favour of Licence Technical Person/Architect by the Owner",
    "Acceptance letter from the Licensed Technical Person or Architect",
    "No objection cerificate from the various authorities as may be required under RegulationNo. 10.",
};

QList<Control> letterBody()
{
    // Within a text line, each piece starts where the one before it ends. On the 2016 line, 400 +
    // 1040 = 1440, then 1440 + 890 = 2330, and so on through 10512 + 1440 = 11952 = kFull. The
    // 2304 line likewise ends at 6480 + 5472 = kFull.
    QList<Control> c{
        label("To,", 0, 144, 3000, kLine).font(kText),
        label("The Commissioner,", 0, 432, 5000, kLine).font(kText),
        label("Municipal Corporation of the City of Morvath,", 0, 720, 8000, kLine).font(kText),
        label("Sir,", 0, 1296, 3000, kLine).font(kText),
        label("I intend to carry out development in the site/to erect, to re-erect/to demolish/to make material "
              "alteration in the building ",
              0, 1728, kFull, kLine)
            .font(kText),

        label("No.", 0, 2016, 400, kLine).font(kText),
        field("BldgNo", 400, 2016, 1040, kLine).font(kValue),
        label("in village", 1440, 2016, 890, kLine).font(kText),
        field("vilage", 2330, 2016, 1558, kLine).font(kValue),
        label("Sector No", 3888, 2016, 1034, kLine).font(kText),
        field("Sector", 4922, 2016, 982, kLine).font(kValue).grows(),
        label("Ward No", 5904, 2016, 1034, kLine).font(kText),
        field("wardNO", 6938, 2016, 982, kLine).font(kValue),
        label("situated at road/street...... ", 7920, 2016, 2592, kLine).font(kText).grows(),
        label("CTS NO.", 10512, 2016, 1440, kLine).font(kText),

        field("CTSNO", 0, 2304, 990, kLine).font(kValue).grows(),
        label("S.No./Plot No.", 1008, 2304, 1380, kLine).font(kText),
        field("plotno", 2388, 2304, 1644, kLine).font(kValue).grows(),
        label("F.P.No.", 4032, 2304, 720, kLine).font(kText),
        field("FinalPlotNo", 4752, 2304, 1635, kLine).font(kValue).grows(),
        label("in accordance with the provision of the Maharashtra", 6480, 2304, 5472, kLine).font(kText),

        label(" Regional and Town planning Act, 1966. I, therefore apply for permission under section 44/69 of the "
              "that Act.",
              0, 2592, kFull, kLine)
            .font(kText),
        label("I forward here with the following plans and statments (items 1 to 6) Wherever applicable, in "
              "quadruplicate signed by me and",
              0, 3168, kFull, kLine)
            .font(kText),
        field("archName", 0, 3456, 2787, kLine).font(kValue).grows(),
        label(" the licenced to registered Architect / Engineer / Structural Engineer / Supervisor Licence No", 2736,
              3456, kFull - 2736, kLine)
            .font(kText),
        field("LicNo", 0, 3744, 1440, kLine).font(kValue).grows(),
        label("who  has prepared the plans, designs and a copy of other statements / documents, as applicable (items "
              "7 to 10).",
              1440, 3744, kFull - 1440, kLine)
            .font(kText),
    };
    // Twelve enclosures run from 4320, 288 apart. The twelfth sits at 4320 + 11 * 288 = 7488 and
    // ends at 7773, before the closing paragraph at 7920.
    int top = 4320;
    int n = 1;
    for (const char* text : kEnclosures) {
        // The number label takes 432 of width, and the text fills the rest of the line, kFull -
        // 432. The number labels are named lblItem1 to lblItem12 by position.
        c << label(QStringLiteral("%1.").arg(n), 0, top, 432, kLine).font(kText).named(QStringLiteral("lblItem%1").arg(n))
          << label(QString::fromUtf8(text), 432, top, kFull - 432, kLine).font(kText);
        top += 288;
        ++n;
    }
    // The closing request is a single 576-high label, room for two lines. The right-aligned
    // signature lines end at 8520 + 3000 = 11520, and the owner captions end at 4488 + 3000 =
    // 7488. The name and address fields run from 7635 to 11520 and bind NameOfApplcant and
    // AddOfApplcant, the same field names that page 1 of the annexure prints.
    c << label("I request that proposed development/construction may be approved and permission accorded to me under "
               "the Maharashtra Regional and Town Planning Act, 1966 to execute the work.",
               0, 7920, kFull, 576)
             .font(kText)
      << label("Yours faithfully,", 8520, 8784, 3000, kLine).font(kText).align(Align::Right)
      << label("Signature of Owner", 8520, 9072, 3000, kLine).font(kText).align(Align::Right)
      << label("Name of Owner :", 4488, 10368, 3000, kLine).font(kText).align(Align::Right)
      << field("NameOfApplcant", 7635, 10368, 3885, kLine).font(kValue).grows()
      << label("Address of Owner :", 4488, 10656, 3000, kLine).font(kText).align(Align::Right)
      << field("AddOfApplcant", 7635, 10656, 3885, kLine).font(kValue).grows();
    return c;
}

} // namespace

const report::Layout& rptReciept_layout()
{
    // The report and page headers have zero height, so the letter begins at the detail band's top.
    // Its last field, at 10656, ends at 10941, within the 11130 band.
    static const Layout layout{
        .caption = "Application Letter",
        .font = Arial(8.25),
        .reportHeader = {0},
        .pageHeader = {0},
        .detail = {11130, letterBody()},
        .pageFooter = {45},
        .reportFooter = {0},
    };
    return layout;
}

} // namespace reports
