/*
 * Describes each section of the proposal file as a table. Every FieldSection names its element and
 * the form its boxes live on, lists its Fields in file order, each an element with one or more
 * Slots naming a control and how its value is coded, and gives a read order. The builders in the
 * anonymous namespace keep the tables short, and withOrder fills an empty read order with 0 to n -
 * 1, so every section has one. Each accessor builds its table once in a function-local static and
 * returns that same reference.
 */
#include "application/ProposalFileFormat.h"

#include "shell/mdlProject.h"

#include <numeric>

namespace proposalfile {

namespace {

using C = Coding;
using N = Number;

// Shorthands for the tables below.
Slot text(const char* box) { return Slot{box, C::Text}; }
// A trimmed slot uses Coding::Trimmed, while text keeps the box's value untrimmed.
Slot trimmed(const char* box) { return Slot{box, C::Trimmed}; }
// A box that holds a number (its keys are digits and "." or digits only,
// or the program computes with it): a value of the file that is no number
// is not put into it.
Slot number(Slot s, Number n = N::Decimal)
{
    // number marks the slot as numeric but keeps the coding it was given, trimmed or untrimmed.
    s.number = n;
    return s;
}
// decimal and whole are the trimmed numeric boxes of the annexure forms.
Slot decimal(const char* box) { return number(trimmed(box)); }
Slot whole(const char* box) { return number(trimmed(box), N::Whole); }
// A box of the payment window, written as it stands: an area, a rate or a
// fee the user types, or an amount the window works out.
Slot amount(const char* box) { return number(text(box)); }
// Computed marks the amounts and total the payment window works out itself, as opposed to the
// areas, rates and fees typed into it.
Slot computed(const char* box) { return number(text(box), N::Computed); }
Slot yesNo(const char* yes, const char* no, int gate = -1, char gateDigit = '1')
{
    // gate is the index, within the same field, of the pair this one depends on, and gateDigit is
    // the answer that pair must hold: '1' after a Yes, '0' after a No. A gate of -1 means the pair
    // always counts.
    return Slot{yes, C::YesNo, no, gate, gateDigit};
}
// Wraps a single slot as a whole field, the common case.
Field one(const char* element, Slot slot) { return Field{element, {slot}}; }

std::vector<int> inOrder(int count)
{
    std::vector<int> order(count);
    // A count of 4 gives {0, 1, 2, 3}.
    std::iota(order.begin(), order.end(), 0);
    return order;
}

FieldSection withOrder(FieldSection s)
{
    // An explicit read order is kept as given, with no check against the number of fields.
    if (s.readOrder.empty())
        s.readOrder = inOrder(int(s.fields.size()));
    return s;
}

} // namespace

const FieldSection& SectionI()
{
    static const FieldSection s = withOrder({
        "SECTION-I",
        "frmAnnexureA",
        {
            one("TITLE", trimmed("txtTitle")),
            one("CASETYPE", {"cboCaseType", C::CaseType}),
            one("PROPOSALTYPE", {"cboProposalTyp", C::ProposalType}),
            one("PROPOSEDPROJECT", {"cboProposProj", C::ProposedProject}),
            one("PROPOSALDATE", {"DTPicker1", C::Date}),
            one("SECTOR", {"cboSector", C::Sector}),
            one("PLOTNO", trimmed("txtpltno")),
            one("FPNO", trimmed("txtFPNo")),
            one("HISSANO", trimmed("txtHissaNo")),
            one("CTSNO", trimmed("txtCTSNo")),
            one("TIKANO", {nullptr, C::Empty}),
            one("GUTNO", trimmed("txtGutNo")),
            one("APPLICANTNM", {"txtApplicantNm", C::Applicant}),
            one("APPLICANTADDR", trimmed("txtApplicantAddr")),
            {"ARCHINFO",
             {{"OptArch", C::Professional}, trimmed("txtArchNm"), text("txtArchFirstName"), text("txtArchMiddName"),
              trimmed("txtRegNm")}},
            {"THREE-RAD", {yesNo("Opt1Y", "Opt1N"), yesNo("Opt2Y", "Opt2N")}},
            {"THREE-TEXT", {decimal("txtPltArea"), decimal("txtActualArea"), number({"txtAreaAllowed", C::AreaAllowed})}, 1},
            one("REMARK1", trimmed("txtRmk1")),
            one("FILENO", trimmed("txtFileNo")),
            one("REVNO", trimmed("txtRevNo")),
            one("ReservationType", trimmed("txtReservationType")),
            one("TOTALFSI", number({"txtTikaNo", C::TotalFsi})),
        },
        // The case type before the file and revision numbers its choice shows
        // or hides; the areas and the area allowed before the Yes/No pairs of
        // THREE-RAD, whose Yes works the area allowed out anew from the areas.
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 11, 12, 13, 14, 16, 15, 17, 18, 19, 20},
    });
    return s;
}

const FieldSection& SectionII()
{
    // In EIGHT-RAD, pair index 4 (Opt13) is gated on index 3 (Opt12), and indexes 7 and 8 (Opt16,
    // Opt17) on index 6 (Opt15). Indexes 1 to 3 and 5 and 6 hang on pair 0's Yes.
    static const FieldSection s = withOrder({
        "SECTION-II",
        "frmAnnexureA",
        {
            one("FOUR-RAD", yesNo("Opt3Y", "Opt3N")),
            one("FIVE-RAD", yesNo("Opt4Y", "Opt4N")),
            {"FIVE-TEXT", {decimal("txtSanctionNo"), {"DTPicker2", C::Date}}},
            one("SIX-A", {"cboZone", C::Zone}),
            // 7 c: the three building types count only after a Yes.
            {"SEVEN-RAD", {yesNo("Opt5Y", "Opt5N"), yesNo("Opt6Y", "Opt6N", 0), yesNo("Opt7Y", "Opt7N", 0),
                           yesNo("Opt8Y", "Opt8N", 0)}},
            // 8: the industry block counts only after a Yes; 8.e expansion
            // (pair 13) only after 8.e new industry (12), 8 f's two
            // sub-questions (16, 17) only after 8 f (15).
            {"EIGHT-RAD",
             {yesNo("Opt9Y", "Opt9N"), yesNo("Opt10Y", "Opt10N", 0), yesNo("Opt11Y", "Opt11N", 0),
              yesNo("Opt12Y", "Opt12N", 0), yesNo("Opt13Y", "Opt13N", 3), yesNo("Opt14Y", "Opt14N", 0),
              yesNo("Opt15Y", "Opt15N", 0), yesNo("Opt16Y", "Opt16N", 6), yesNo("Opt17Y", "Opt17N", 6)}},
            {"EIGHT-TEXT",
             {trimmed("txtMainProcess"), decimal("txtWorkmen"), trimmed("txtHPEmp"), trimmed("txtInstClass"),
              trimmed("txtReferalLaw"), trimmed("txtInstNm"), trimmed("txtInstAddr"), trimmed("txtWaste")}},
            {"NINE-TEXT",
             {decimal("txtAverage"), decimal("txtPescribWidth"), decimal("txtBuildingHgt"), decimal("txtAbvCentStreet")}},
            {"TEN-TEXT", {decimal("txtNoTeneExist"), decimal("txtTenePropose")}},
            one("REMARK2", trimmed("txtRmk2")),
        },
        {},
    });
    return s;
}

const FieldSection& SectionIII()
{
    static const FieldSection s = withOrder({
        "SECTION-III",
        "frmAnnexureA",
        {
            one("ELEVEN-RAD", yesNo("Opt18Y", "Opt18N")),
            {"ELEVEN-TEXT", {decimal("txtPlinthArea"), decimal("txtFloorArea"), trimmed("txtDevRights"), decimal("txtTotTene")}},
            one("REMARK3", trimmed("txtRmk3")),
        },
        {},
    });
    return s;
}

// Sections IV and V come to the writer as the continuation's field strings;
// the gates say how the continuation codes its dependent questions.
const FieldSection& SectionIV()
{
    // Sections IV and V, and PaymentDetail, pass "$$" as the section's trailing member; the other
    // sections leave it out.
    static const FieldSection s = withOrder({
        "SECTION-IV",
        "AnnexureACont",
        {
            one("ONETHREE-RAD", yesNo("Opt19Y", "Opt19N")),
            one("ONETHREE-TEXT", decimal("txtDistCentStreet")),
            {"ONEFOUR-RAD", {yesNo("Opt20Y", "Opt20N"), yesNo("Opt21Y", "Opt21N", 0)}},
            // 14 b i, then 14 b ii after a Yes, the area question after a No.
            {"ONESIX-RAD", {yesNo("Opt22Y", "Opt22N"), yesNo("Opt23Y", "Opt23N", 0), yesNo("Opt24Y", "Opt24N", 0, '0')}},
            {"ONESIX-TEXT", {decimal("txtDiaInnerChowk"), decimal("txtDiaOuterChowk")}},
            {"ONESEVEN-RAD", {yesNo("Opt25Y", "Opt25N"), yesNo("opt26Y", "Opt26N", 0)}},
            {"ONESEVEN-TEXT",
             {trimmed("txtLiftTyp"), trimmed("txtLiftPassCap"), whole("txtNoLift"), trimmed("txtDoorTyp"),
              trimmed("txtFireDetail")}},
            {"ONEEIGHT-RAD", {yesNo("Opt27Y", "Opt27N"), yesNo("Opt28Y", "Opt28N", 0)}},
            one("REMARK4", trimmed("txtRmk4")),
        },
        {},
        "$$",
    });
    return s;
}

const FieldSection& SectionV()
{
    // Every field of section V is read in file order.
    static const FieldSection s = withOrder({
        "SECTION-V",
        "AnnexureACont",
        {
            one("TWOZERO", yesNo("Opt29Y", "Opt29N")),
            one("TWOONE-RAD", yesNo("Opt30Y", "Opt30N")),
            // 19 b's answers ride in the two carriers between the width and the height.
            {"TWOONE-TEXT",
             {decimal("txtWidthMeanAccess"), {"txtRightWay", C::Carrier}, {"txtAttachDoc", C::Carrier}, decimal("txtClearHgt")}},
            one("TWOTHREE-RAD", yesNo("Opt31Y", "Opt31N")),
            one("TWOTHREE-TEXT", decimal("txtHgtEnroch")),
            {"TWOFOUR-RAD", {yesNo("Opt32Y", "Opt32N"), yesNo("Opt33Y", "Opt33N")}},
            one("TWOFOUR-TEXT", decimal("txtCompWallHgt")),
            {"TWOFIVE-RAD",
             {yesNo("Opt34Y", "Opt34N"), yesNo("Opt35Y", "Opt35N", 0), yesNo("Opt36Y", "Opt36N"), yesNo("Opt37Y", "Opt37N")}},
            one("TWOSIX-TEXT", trimmed("txtProvAnteena")),
            one("TWOEIGHT-TEXT", trimmed("txtNotComply")),
            {"TWONINE-RAD", {yesNo("Opt38Y", "Opt38N"), yesNo("Opt39Y", "Opt39N")}},
            {"TWONINE-TEXT", {trimmed("txtFillLevel"), trimmed("txtLevelRoad"), trimmed("txtPlinthHgtRoad")}},
            {"THREEZERO-TEXT",
             {trimmed("txtRoofs"), trimmed("txtFloor"), trimmed("txtWall"), trimmed("txtColumns"), trimmed("txtBeam"),
              trimmed("txtOtherItem")}},
            {"THREEONE-TEXT", {decimal("txtWaterCloset"), decimal("txtNoBath"), decimal("txtNoUrinal"), decimal("txtNoKitchen")}},
            one("THREETWO-TEXT", trimmed("txtWaterSource")),
            one("THREETHREE-TEXT", trimmed("txtDistSwer")),
            one("THREEFOUR-TEXT", trimmed("txtMuncipalLand")),
            one("REMARK5", trimmed("txtRmk5")),
        },
        {},
        "$$",
    });
    return s;
}

// Annexure B names each element after its control, written once here.
#define B_TEXT(name) one(#name, text("txt" #name))
// "txt" #name joins two adjacent literals, so B_NUMBER(NetArea, N::Decimal) reads box "txtNetArea"
// untrimmed as a decimal.
#define B_NUMBER(name, kind) one(#name, number(text("txt" #name), kind))
// A Yes/No array slot uses the element name itself as its box name, with no "txt" prefix.
#define B_YESNO(name) one(#name, {#name, C::YesNoArray})
// The C_ macros fill every slot member up to the form, placing the box on AnnexureACont instead of
// the section's frmAnnexureA. The remaining members keep their ungated defaults, -1 and '1'.
#define C_TEXT(name) one(#name, {"txt" #name, C::Text, nullptr, -1, '1', "AnnexureACont"})
#define C_NUMBER(name) one(#name, {"txt" #name, C::Text, nullptr, -1, '1', "AnnexureACont", N::Decimal})
#define C_YESNO(name) one(#name, {#name, C::YesNoArray, nullptr, -1, '1', "AnnexureACont"})

// Annexure B draws from two forms: the B_ fields from frmAnnexureA and the C_ fields, plus the two
// tree counts, from AnnexureACont. Every text and number box here is read untrimmed.
const FieldSection& AnnexureB()
{
    // The names are the format, misspellings included.
    static const FieldSection s = withOrder({
        "ANNEXUREB",
        "frmAnnexureA",
        {
            B_YESNO(IsAffectRoadReservation),
            B_YESNO(IsAnyDeductOfRoadLine),
            B_NUMBER(TotalAreaRoadDeduction, N::Decimal),
            B_NUMBER(NetArea, N::Decimal),
            B_NUMBER(PermissibleFSIZone, N::Decimal),
            B_NUMBER(NoOfTenamentsPerAcre, N::Whole),
            B_YESNO(IsUseOfEveryRoomMarked),
            B_YESNO(IsInAccordanceRegulation),
            B_NUMBER(Average, N::Decimal),
            B_NUMBER(ExistingWidthStreet, N::Decimal),
            B_NUMBER(AboveAverageGrndLevel, N::Decimal),
            B_YESNO(IsComplyWith83Regulation),
            B_YESNO(IsAnyStructureOnPlot),
            B_YESNO(IsCorrectlyMarkedOnSitePlan),
            B_YESNO(IsDemolishMarkedYellow),
            B_NUMBER(PlinthAreaOfStructureRet, N::Decimal),
            B_NUMBER(PlinthTotFloorArea, N::Decimal),
            B_NUMBER(AnnexBPlinthArea, N::Decimal),
            B_NUMBER(AnnexBFloorArea, N::Decimal),
            B_NUMBER(OverAllFloorArea, N::Decimal),
            B_YESNO(IsConsumeFullFloor),
            B_TEXT(WhyNot),
            B_YESNO(IsBldgSetbacksonUpFloors),
            B_NUMBER(TotalNoOfTenements, N::Whole),
            C_NUMBER(WidthOfFrontOpenSpace),
            C_YESNO(IsAbutsTwoMoreStreets),
            C_YESNO(IsComplyWithRegul74),
            C_YESNO(ApplicableProvInAppendixN),
            C_NUMBER(WidthOfSideOpenSpace),
            C_NUMBER(WidthOfRearOpenSpace),
            C_NUMBER(DistanceBetweenBldg),
            C_YESNO(IsComplyWithRegul75),
            C_YESNO(IsPlotNarrow),
            C_TEXT(RequirmentForParking),
            C_TEXT(ParkingSpaceProposed),
            C_TEXT(LockUpGaragesProposed),
            C_YESNO(IsLoadingUnloadinUnRegulat86),
            C_TEXT(Requirement),
            C_TEXT(ProposedSpaceForLoadUnLoading),
            C_NUMBER(MaxWidthOfBalcony),
            C_YESNO(IsReduceOpenSpace),
            C_NUMBER(TotalArea),
            C_NUMBER(MaxWidthOtherProjection),
            C_YESNO(IsCanopiesProposed),
            C_YESNO(IsComplyWithRegula80),
            C_YESNO(IsAmenityUnRegula54),
            C_YESNO(IsAnyAccessoryBldgProposed),
            C_TEXT(PurposeAccessoryBldg),
            C_YESNO(IsAwayFrom75Or15),
            C_YESNO(IsNaturalWaterCoursePass),
            C_YESNO(IsSetbackProvideRegula43),
            C_NUMBER(NoOfWaterClosetProposed),
            C_NUMBER(NoOfBathsClosetProposed),
            C_NUMBER(NoOfUrinalsClosetProposed),
            C_NUMBER(NoOfKitchenClosetProposed),
            C_TEXT(SectionRemark4),
            // Question 9 a with its first street, then the two tree counts.
            // The widths belong to a Yes; the name is matched with its case.
            {"Section9a3536",
             {yesNo("Opt77Y", "Opt77N"), number({"txtFstStreetWidth", C::Text, nullptr, 0}),
              number({"txtFstExistingWidth", C::Text, nullptr, 0}),
              {"txtHowManyTrees", C::Text, nullptr, -1, '1', "AnnexureACont"},
              {"txtNoOfTreesAffected", C::Text, nullptr, -1, '1', "AnnexureACont"}},
             0,
             true},
        },
        {},
    });
    // The two street widths are gated on pair 0, Opt77's Yes, while the tree counts come from the
    // continuation with no gate.
    return s;
}

#undef B_TEXT
#undef B_NUMBER
#undef B_YESNO
#undef C_TEXT
#undef C_NUMBER
#undef C_YESNO

// 35 fields in all. The first 26, AREADEVRESI to BRANCHNM, make up the first field string, and the
// last nine, the second scrutiny rows, match the nine texts PayDetail2Text joins with "$$".
const FieldSection& PaymentDetail()
{
    static const FieldSection s = withOrder({
        "PAYMENTDETAIL",
        "frmPayDetail",
        {
            one("AREADEVRESI", amount("txtArea")),
            one("RATEDEVRESI", amount("txtRate")),
            one("AMTDEVRESI", computed("txtTotal")),
            one("AREADEVCOM", amount("txtDevAreaC")),
            one("RATEDEVCOM", amount("txtDevRateC")),
            one("AMTDEVCOM", computed("txtDevAmtC")),
            one("AREADEVIND", amount("txtDevAreaI")),
            one("RATEDEVIND", amount("txtDevRateI")),
            one("AMTDEVIND", computed("txtDevAmtI")),
            one("AREASCRUTINYRESI", amount("txtScrutinyRArea")),
            one("RATESCRUTINYRESI", amount("txtScrutinyRRate")),
            one("AMTSCRUTINYRESI", computed("txtScrutinyRAmount")),
            one("AREASCRUTINYCOM", amount("txtScrutinyCArea")),
            one("RATESCRUTINYCOM", amount("txtScrutinyCRate")),
            one("AMTSCRUTINYCOM", computed("txtScrutinyCAmount")),
            one("AREASCRUTINYIND", amount("txtScrutinyIndArea")),
            one("RATESCRUTINYIND", amount("txtScrutinyINDRate")),
            one("AMTSCRUTINYIND", computed("txtScrutinyINDAmount")),
            one("COMPUNDFEES", amount("txtCompoundFees")),
            one("OTHER", amount("txtOther")),
            one("TOTALAMOUNT", computed("txtGrandTotal")),
            one("PAYMODE", {"OptCash", C::PayMode, "OptCheque"}),
            one("PAYDATE", {"DTPicker1", C::Date}),
            one("DRAFTCHQNO", trimmed("txtChqDraftNo")),
            one("BANKNAME", trimmed("txtBankNm")),
            one("BRANCHNM", trimmed("txtBranchNm")),
            one("AREA-SCRUT-RESI-2", amount("txtScrutinyRArea2")),
            one("RATE-SCRUT-RESI-2", amount("txtScrutinyRRate2")),
            one("AMOUNT-SCRUT-RESI-2", computed("txtScrutinyRAmount2")),
            one("AREA-SCRUT-COMM-2", amount("txtScrutinyCArea2")),
            one("RATE-SCRUT-COMM-2", amount("txtScrutinyCRate2")),
            one("AMOUNT-SCRUT-COMM-2", computed("txtScrutinyCAmount2")),
            one("AREA-SCRUT-IND-2", amount("txtScrutinyIndArea2")),
            one("RATE-SCRUT-IND-2", amount("txtScrutinyINDRate2")),
            one("AMOUNT-SCRUT-IND-2", computed("txtScrutinyINDAmount2")),
        },
        {},
        "$$",
    });
    return s;
}

const FieldSection& NAOrder()
{
    static const FieldSection s = withOrder({
        "NAOrder",
        "frmNaOrder",
        {
            one("OrderNo", trimmed("txtNaOrderNo")),
            one("OrderDate", {"DTPicker1", C::Date}),
            one("LandArea", number(text("txtLandArea"))),
            one("AreaForNAOrder", {"cmbAreaForNA", C::ListText}),
            one("TxtArea1", decimal("txtArea1")),
            one("TxtArea2", decimal("txtArea2")),
            one("Remark", text("txtNARemark")),
        },
        {},
    });
    return s;
}

QString ChecklistWindow(int item)
{
    // Any index below kMandatoryItems, negatives included, maps to the mandatory window; every
    // other index maps to the conditional one.
    return item < kMandatoryItems ? QStringLiteral("frmDocCheckList") : QStringLiteral("frmDocCheckList1");
}

} // namespace proposalfile
