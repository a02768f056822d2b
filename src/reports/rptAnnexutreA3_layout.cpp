/*
 * Lays out page 4 of Annexure A (items 16 to 21) in the same scheme as the other pages. It is a
 * static list of Q rows, each bound to the rsAnnexure column of its name, which AnnexureBand
 * places at a 432-twip pitch. Two offsets move single values rather than whole rows. kAbove is the
 * pitch less one line. kSecondLine sets a value level with its question's second line.
 * rptAnnexutreA3_layout returns one shared Layout.
 */
#include "reports/AnnexureRows.h"
#include "reports/ReportLayouts.h"

namespace reports {

namespace {

using namespace annexure;

// Values printed a little above their question (as far as the value box of
// the row above allows, so that a long answer above pushes both down
// together), or on its second line.
constexpr int kAbove = -(432 - kLine);
// Tied to kExtraLine, so it follows any change to the height of an extra question line. It only
// fits a row given withLines(2), which is the IsReduceOpenSpace row here.
constexpr int kSecondLine = kExtraLine;

// Page 4: items 16 to 21.
const QList<Row>& pageRows()
{
    // The 432 inside kAbove must equal the pitch passed to AnnexureBand below, or the raised
    // values of txtLockUpGaragesProposed and Opt29Y would overlap the value above. The NOTE row
    // carries no column, so it prints its text alone. The Opt… and Is… columns get YES, NO or --
    // from SetYesNoValues.
    static const QList<Row> rows{
        Q({"16.", "a."}, "Does the building fall under the purview of Rule No. 6.2,6.1? ", "Opt27Y"),
        Q({"", "b."}, "Do the proposed fire protection requirements conform to Appendix-P?", "Opt28Y"),
        Q({"17.", "a.", "i."}, "What are the requirements for parking space under rules?", "txtRequirmentForParking"),
        Q({"", "", "ii."}, "How many are proposed for parking space?", "txtParkingSpaceProposed"),
        Q({"", "", "iii."}, "How many lock-up garages are proposed?", "txtLockUpGaragesProposed").shifted(kAbove),
        Q({"", "b.", "i."}, "Are loading and unloading spaces necessary under Rule No. 14.5?",
          "IsLoadingUnloadinUnRegulat86"),
        Q({"", "", "ii."}, "What is requirement?", "txtRequirement"),
        Q({"", "", "iii."}, "How many are proposed for loading and unloading spaces?",
          "txtProposedSpaceForLoadUnLoading"),
        Q({}, "NOTE : INDICATE DETAILS ON THE BUILDING PLAN AS IN PROFORMA 1 ").growing(),
        Q({"18.", "a.", "i."}, "What are the maximum widths of balconies?", "txtMaxWidthOfBalcony"),
        Q({"", "", "ii."},
          "Will they reduce the required open space to less than that required under the regulations?",
          "IsReduceOpenSpace")
            .withLines(2)
            .shifted(kSecondLine),
        Q({"", "", "iii."}, "Do they serve as a passage to any part of the building?", "Opt29Y").shifted(kAbove),
        Q({"", "", "iv."}, "What is their total area?", "txtTotalArea"),
        Q({"", "b."},
          "What is the maximum width of Weather Frames,Sun-sheds(Chajja),sun-breakers,Cornice,Eave,Other "
          "projection?",
          "txtMaxWidthOtherProjection")
            .withLines(2),
        Q({"", "c.", "i."}, "Are any porches proposed?", "IsCanopiesProposed"),
        Q({"", "", "ii."}, "Are they in compliance with Rule No. 13.4.2.1?", "IsComplyWithRegula80"),
        Q({"19.", "a."}, "What is the width of the means of access?", "txtWidthMeanAccess"),
        Q({"", "b.", "i."}, "If there is no access, whether there is right of way?", "txtRightWay"),
        Q({"", "", "ii."}, "Attach necessary plans and documents in support of right of way.", "txtAttachDoc"),
        Q({"", "c."}, "What is its clear height?", "txtClearHgt"),
        Q({"", "d."}, "Will it be paved drained and kept free of encroachement?", "Opt30Y"),
        Q({"20."}, "Is recreational or amenity open space provided as required under Rules No. 11.3.1 and 11.3.2?",
          "IsAmenityUnRegula54")
            .withLines(2),
        Q({"21.", "a."}, "Are any accessory buildings proposed?", "IsAnyAccessoryBldgProposed"),
        Q({}, "for What purpose?", "txtPurposeAccessoryBldg"),
        Q({"", "b."}, "What are their heights?", "txtHgtEnroch"),
        Q({"", "c."}, "Are they 7.5 away from street or front boundary and 1.5 m from other boundary?",
          "IsAwayFrom75Or15"),
        Q({"", "d."}, "Is their are calculated in F.A.R.? ", "Opt31Y"),
    };
    return rows;
}

} // namespace

// The static Layout is created on the first call and returned by reference afterwards.
const report::Layout& rptAnnexutreA3_layout()
{
    using namespace report;
    // The detail band is 12690 twips tall, with the first row 288 twips down and the rows 432
    // apart, the same 432 that kAbove is built on. The 723-twip footer shows the footer note.
    static const Layout layout{
        .caption = "Particulars of Development - Page 4",
        .font = Arial(8.25),
        .reportHeader = {0},
        .pageHeader = {0},
        .detail = AnnexureBand(12690, 288, 432, pageRows()),
        .pageFooter = {723, {FooterNote()}},
        .reportFooter = {0},
    };
    return layout;
}

} // namespace reports
