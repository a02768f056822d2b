/*
 * Lays out page 5 of Annexure A: items 22 to 32, then the declaration and signature rows. The row
 * list is joined from four parts. These are the items up to 28, the sanitary rows numbered 29 from
 * SanitaryRows, items 30 to 32, and the rows from DeclarationRows. Rows stand 384 twips apart
 * here, not 432. rptAnnexutreA4_layout returns the same Layout on every call.
 */
#include "reports/AnnexureRows.h"
#include "reports/ReportLayouts.h"

namespace reports {

namespace {

using namespace annexure;

// Pages 5 and 6 set their rows closer than the others.
constexpr int kPitch = 384;

// Built once on first use, so Q receives this long question as a ready QString.
const QString& smokeQuestion()
{
    static const QString q = QStringLiteral("Is a \"No objection Certificate\" for height andf character of smoke from "
                                            "chimneys obtained from Chief Inspector of Boilers and smoke Nuisance? ");
    return q;
}

// Page 5: items 22 to 32, the declaration and the signature.
const QList<Row>& pageRows()
{
    // Page 6 binds txtRoofs, txtFloor, txtWall, txtColumns, txtWaterSource, txtDistSwer and
    // txtMuncipalLand too, under other item numbers, so both pages print the same values.
    // SanitaryRows takes the item number because it differs between the two pages: 29 here, 31
    // there. The 150 in shifted and in next belong together, so change them as a pair.
    static const QList<Row> rows = QList<Row>{
        Q({"22.", "a."}, "What is the proposed height of the compound wall?", "txtCompWallHgt"),
        Q({}, "Is it at the junction?", "Opt32Y"),
        Q({"", "b."}, "Is it in compliance with Rule 15.16? ", "Opt33Y"),
        Q({"23.", "a.", "i."}, "Is the proposal in the Air Port Zone?", "Opt36Y"),
        Q({"", "", "ii."}, smokeQuestion(), "Opt37Y").withLines(2),
        Q({"24."}, "Does the proposal fall in any of the restricted zone ? ", "Opt34Y"),
        Q({"25.", "a."}, "Does any natural water course pass through land under development?",
          "IsNaturalWaterCoursePassNEW"),
        Q({"", "b."}, "Is the necessary set-back provided as per Rule No.9.1?", "IsSetbackProvideRegula43"),
        Q({"26."},
          "Please explain in detail in what respect the proposal does not comply with D.C Rules and the reasons, "
          "thereof, attaching a separate sheet if necessary.",
          "txtNotComply")
            .withLines(2),
        Q({}, "No Details tobe filled"),
        Q({"27."}, "Is the plinth level proposed to be above the level of the surrounding ground level?", "Opt38Y"),
        Q({"28."}, "Materials to be used in construction with specifications"),
        Q({}, "Roofs", "txtRoofs"),
        Q({}, "Floors", "txtFloor"),
        Q({}, "Walls", "txtWall"),
        Q({}, "Columns", "txtColumns"),
    } + SanitaryRows("29.") + QList<Row>{
        Q({"30."}, "The source of water to be used in the construction", "txtWaterSource").shifted(150).next(150 + kLine),
        Q({"31."}, "Distance from the sewer", "txtDistSwer"),
        Q({"32."}, "How much Municipal land will be used for stacking building material?", "txtMuncipalLand"),
    } + DeclarationRows(8325, 690);
    return rows;
}

} // namespace

const report::Layout& rptAnnexutreA4_layout()
{
    using namespace report;
    // The report header has no height and is hidden. The detail band is 14100 twips tall, with the
    // first row 288 twips down and the rows kPitch apart. The 867-twip footer holds the footer
    // note.
    static const Layout layout{
        .caption = "Particulars of Development - Page 5",
        .font = Arial(8.25),
        .reportHeader = Band(0).hidden(),
        .pageHeader = {0},
        .detail = AnnexureBand(14100, 288, kPitch, pageRows()),
        .pageFooter = {867, {FooterNote()}},
        .reportFooter = {0},
    };
    return layout;
}

} // namespace reports
