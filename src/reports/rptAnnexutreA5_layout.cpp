#include "reports/AnnexureRows.h"
#include "reports/ReportLayouts.h"

namespace reports {

namespace {

using namespace annexure;

constexpr int kPitch = 384;
// The items begin this far down the detail band.
constexpr int kFirstTop = 1830;

// Page 6: the end of the form in its earlier numbering, items 30 to 36,
// with beams, any other item and the trees.
const QList<Row>& pageRows()
{
    static const QList<Row> rows = QList<Row>{
        Q({"30."}, "Materials to be used in construction with specification"),
        Q({}, "Roofs", "txtRoofs"),
        Q({}, "Floors", "txtFloor"),
        Q({}, "Walls", "txtWall"),
        Q({}, "Columns", "txtColumns"),
        Q({}, "Beams", "txtBeam"),
        Q({}, "Any other item", "txtOtherItem"),
    } + SanitaryRows("31.") + QList<Row>{
        Q({"32."}, "The source of water to be used in the construction", "txtWaterSource"),
        Q({"33."}, "Distance from the sewer", "txtDistSwer"),
        Q({"34."}, "How much Municipal land will be used for stacking building material?", "txtMuncipalLand"),
        Q({"35."}, "How many trees on the site ?", "txtHowManyTrees"),
        Q({"36."}, "No of trees affected by proposed structure", "txtNoOfTreesAffected"),
    } + DeclarationRows(9910, 495);
    return rows;
}

} // namespace

const report::Layout& rptAnnexutreA5_layout()
{
    using namespace report;
    static const Layout layout{
        .caption = "Particulars of Development - Page 6",
        .font = Arial(8.25),
        .reportHeader = {0},
        .pageHeader = {0},
        .detail = AnnexureBand(10665, kFirstTop, kPitch, pageRows()),
        .pageFooter = Band(0).hidden(),
        .reportFooter = {0},
    };
    return layout;
}

} // namespace reports
