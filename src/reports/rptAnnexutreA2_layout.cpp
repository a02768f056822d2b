/*
 * Lays out page 3 of Annexure A (items 11 to 15) as one static list of rows, which AnnexureBand
 * places at a 432-twip pitch. Some rows adjust their own position on top of that grid. Item 12
 * rides half a line higher, the lift details of item 15 stand closer together, and the appendix N
 * question gets three lines and a taller value box. rptAnnexutreA2_layout returns the same Layout
 * object on every call.
 */
#include "reports/AnnexureRows.h"
#include "reports/ReportLayouts.h"

namespace reports {

namespace {

using namespace annexure;

// The values of item 12 stand half a line above their questions.
constexpr int kHalfLineUp = -145;
// The lift rows stand closer together.
constexpr int kLiftPitch = 288;

// Page 3: items 11 to 15.
const QList<Row>& pageRows()
{
    // ApplicableProvInAppendixNNEW is answered like the Is… arrays: element 1 gives YES, element 0
    // gives NO, and anything else gives --. opt26Y still finds its button pair despite the small
    // o, because button names match in any case. A row with no column, such as "What is ?" for
    // item 13, prints as a heading only. The five lift rows take kLiftPitch in place of the band's
    // 432 through next.
    static const QList<Row> rows{
        Q({"11.", "a."}, "Existing Plinth Area", "txtPlinthArea"),
        Q({}, "Existing total Floor Area", "txtFloorArea"),
        Q({}, "Proposed Plinth area", "txtAnnexBPlinthArea"),
        Q({}, "Proposed total Floor area", "txtAnnexBFloorArea"),
        Q({"", "b."}, "Please state the overall F.A.R.(item 11(a) divided by item 3(c))", "txtDevRights"),
        Q({"", "c."}, "Does the work consumes the full F.A.R. of the plot,as given in item 6(b)?", "IsConsumeFullFloor"),
        Q({"", "d."}, "Is the building proposed with setbacks on upper floors?", "IsBldgSetbacksonUpFloors"),
        Q({"", "e."}, "What is the total number of tenements?(item 10(a) plus item 10(c))", "txtTotTene"),
        Q({"", "f."}, "What is the total number of tenements ?", "txtTotalNoOfTenements"),
        Q({}, "NOTE : INDICATE DETAILS ON THE BUILDING PLAN AS IN PROFORM A1 ").growing(),
        Q({"12.", "a.", "i."}, "What is the width of the front open space?", "txtWidthOfFrontOpenSpace")
            .shifted(kHalfLineUp),
        Q({}, "If the building abuts two or more streets ?", "IsAbutsTwoMoreStreets").shifted(kHalfLineUp),
        Q({}, "does the front open space comply with Rule No. 13.1,2? ", "IsComplyWithRegul74").shifted(kHalfLineUp),
        Q({"", "b."},
          "Please state which of the following rules is applicable for the front open space N-2.2.1.to N.2.2.8 in "
          "appendix N is applicable for the front open space. Does the front open space comply with that rule?",
          "ApplicableProvInAppendixNNEW")
            .withLines(3)
            .shifted(kHalfLineUp)
            .valueTall(525),
        Q({"13.", "a."}, "What is ?"),
        Q({"", "", "i."}, "the Width of side open space(s)?", "txtWidthOfSideOpenSpace"),
        Q({"", "", "ii."}, "the Width of rear open space(s)?", "txtWidthOfRearOpenSpace"),
        Q({"", "", "iii."}, "the Distance between buildings?", "txtDistanceBetweenBldg"),
        Q({"", "b."}, "Are there two or more wings to the building?", "IsComplyWithRegul75"),
        Q({"14.", "a."}, "Dimension of inner chowk", "txtDiaInnerChowk"),
        Q({}, "Dimension of Outer chowk", "txtDiaOuterChowk"),
        Q({"", "b.", "i."}, "Is any room dependent for its light and ventilation on the chowk?", "Opt22Y"),
        Q({"", "", "ii."}, "Are the dimensions such as required for each wing of the building?", "Opt23Y"),
        Q({}, "Is the area equal to square to minimum width for the height as per Rule No. 13.2 ?", "Opt24Y"),
        Q({"15.", "a."}, "Is the height of the building is greater than 16 m above the average ground level?", "Opt25Y"),
        Q({}, "Is provision of lift(s) made? ", "opt26Y").next(kLiftPitch),
        Q({}, "Type of Lift", "txtLiftTyp").next(kLiftPitch),
        Q({}, "Passenger Capacity", "txtLiftPassCap").next(kLiftPitch),
        Q({}, "No. of Lifts", "txtNoLift").next(kLiftPitch),
        Q({}, "Types of Doors", "txtDoorTyp").next(kLiftPitch),
        Q({"", "b."}, "Details of the fire lift", "txtFireDetail"),
    };
    return rows;
}

} // namespace

// Built once on first use and then shared by every caller.
const report::Layout& rptAnnexutreA2_layout()
{
    using namespace report;
    // The detail band is 13350 twips tall, with the first row 288 twips down and the rows 432
    // apart. The 819-twip footer holds the shared footer note.
    static const Layout layout{
        .caption = "Particulars of Development - Page 3",
        .font = Arial(8.25),
        .reportHeader = {0},
        .pageHeader = {0},
        .detail = AnnexureBand(13350, 288, 432, pageRows()),
        .pageFooter = {819, {FooterNote()}},
        .reportFooter = {0},
    };
    return layout;
}

} // namespace reports
