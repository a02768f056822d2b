/*
 * Describes page 1 of the particulars-of-development report as a fixed layout: a report header of
 * four centred heading labels, a detail band filled by AnnexureBand from the question list, a page
 * footer holding FooterNote, and zero-height page header and report footer. Each entry of the
 * question list gives its item numbering split into levels such as "1.", "a.", "i.", its caption
 * and, for every entry but the NOTE, the name of the field it prints. Entries whose leading levels
 * are empty continue the item above them. The list and the layout are both built on first use and
 * then shared.
 */
#include "reports/AnnexureRows.h"
#include "reports/ReportLayouts.h"

namespace reports {

namespace {

using namespace annexure;

// Page 1: the heading, the village, items 1 to 7.
const QList<Row>& pageRows()
{
    // Built once, on the first call. A function-local static outlives the return, and that is what
    // keeps the reference handed to the layout valid.
    static const QList<Row> rows{
        Q({}, "Village Name", "cboSector").bold(),
        Q({}, "Proposed F.A.R(In Sq.Mtrs)", "txtTikaNo"),
        Q({"1.", "a.", "i."}, "Full Name Of Applicant", "NameOfApplcant"),
        Q({"", "", "ii."}, "Address Of Applicant ", "AddOfApplcant"),
        Q({"", "b."}, "Name of licensed Architect / Engineer / Structural Engineer / Supervisor ", "txtArchNm"),
        Q({"", "c."}, "Address", "txtRegNm"),
        Q({"", "d."}, "Number & Date of issue of the license", "ValidUpto"),
        Q({"", "e."}, "Valid upto", "ValidUpto"),
        Q({"2."},
          "Is the plot affected by any reservation or road lines?If yes, are these correctly and clearly marked on the "
          "block plan?",
          "IsAffectRoadReservationNEW")
            .withLines(2),
        Q({"3.", "a."}, "What is total area of the plot according to the document?", "txtPltArea"),
        Q({"", "b."}, "Does it tally with the Revenue/CTS Record?", "Opt1Y"),
        Q({"", "c."},
          "What is actual area available on site measured by licensed Architect/Engineer/Structural Engineer?",
          "txtActualArea")
            .withLines(2),
        Q({"", "d.", "i."},
          "Is there any deduction in the original area of the plot on account of road lines or reservation?",
          "IsAnyDeductOfRoadLine")
            .withLines(2),
        Q({"", "", "ii."}, "State the total Area of Deduction (road lines or reservation)", "txtTotalAreaRoadDeduction"),
        Q({"", "e."}, "Net area", "txtNetArea"),
        Q({}, "NOTE : INDICATE DETAILS ON THE SITE/BUILDING PLAN AS IN PROFORMA 1 ENCLOSED HEREWITH ")
            .withLines(2)
            .growing(),
        Q({"4."}, "Area all plans as required under Rull No. 16.2 enclosed?", "Opt3Y"),
        Q({"5", "a."},
          "Is the plot part of a city, Traverse Survey No., evenue Survey No., or Hissa No. or final plot number of a "
          "town planning scheme or a part of an approved layout ?",
          "Opt4Y")
            .withLines(2),
        Q({"", "b."}, "Please State Sanction No. ", "txtSanctionNo"),
        Q({}, "Please State Sub-Division layout Date", "DTPicker2"),
        Q({"6.", "a."}, "In what zone does the plot fall ?", "cboZone"),
        Q({"", "b."}, "What is the permissible F.A.R of the Zone ?", "txtPermissibleFSIZone"),
        Q({"", "c."}, "What is the Number of tenaments per hectare permissible in the zone?", "txtNoOfTenamentsPerAcre"),
        Q({"7.", "a."}, "Is the use of every room in the proposed work marked on the plans?", "IsUseOfEveryRoomMarked"),
        Q({"", "b."}, "Is it in accordance with rules?", "IsInAccordanceRegulationNEW"),
        Q({"", "c."},
          "Does the use of building fall in the category of special types of buildings like cinema hall,theatres,"
          "assembly halls,stadium buildings for religious purposes, hospital buildings, educational buildings, "
          "markets and exhibition halls etc.as per rule No.N-1.4,N-2.2?",
          "Opt5Y")
            .withLines(4),
    };
    return rows;
}

// The four centred heading lines of the first page.
QList<report::Control> heading()
{
    using namespace report;
    // The four labels share left 1872 and width 6045. Each is 285 high, and they stack 288 apart
    // at tops 0, 288, 576 and 864, so the last ends at 864 + 285 = 1149, inside the 1260-high
    // report header. The first two lines use Verdana 9 bold and the title lines Verdana 8.25 bold.
    return {
        label("Dravelli", 1872, 0, 6045, 285).font(Verdana(9).bold()).align(Align::Center).named("lblCity"),
        label("Municipal Corporation", 1872, 288, 6045, 285).font(Verdana(9).bold()).align(Align::Center)
            .named("lblCorporation"),
        label("Form Giving Particulars of Development", 1872, 576, 6045, 285).font(Verdana(8.25).bold())
            .align(Align::Center).named("lblTitle"),
        label("(Part of Appendix A - Item 6)", 1872, 864, 6045, 285).font(Verdana(8.25).bold())
            .align(Align::Center).named("lblSubTitle"),
    };
}

} // namespace

// Every call returns the same Layout object.
const report::Layout& rptAnnexutreA_layout()
{
    using namespace report;
    // Designated initializers fill the bands in declaration order. heading() and pageRows() run
    // only while this static is first initialized. Arial 8.25 is the report default, and the
    // heading labels override it with Verdana.
    static const Layout layout{
        .caption = "Particulars of Development - Page 1",
        .font = Arial(8.25),
        .reportHeader = {1260, heading()},
        .pageHeader = {0},
        .detail = AnnexureBand(13533, 144, 432, pageRows()),
        .pageFooter = {576, {FooterNote()}},
        .reportFooter = {0},
    };
    return layout;
}

} // namespace reports
