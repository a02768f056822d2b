/*
 * Lays out page 2 of the Annexure A report (items 8 to 10) as one static list of rows, which
 * AnnexureBand places in the detail band. Each Q row pairs its item numbers and question with the
 * rsAnnexure column of the same name, and the page binds the row's value to that column. A row
 * with no column prints only its text. streetRow builds the two street rows of item 9.
 * rptAnnexutreA1_layout builds the Layout once, on its first call, and returns that same object on
 * every later call.
 */
#include "reports/AnnexureRows.h"
#include "reports/ReportLayouts.h"

namespace reports {

namespace {

using namespace annexure;

// A street row: between the question and the ":" it prints "1. Street :",
// the first street's width and "2. Street" (all empty for a single street),
// then the main width as every row does.
Row streetRow(const QStringList& item, const QString& question, const QString& firstStreet, const QString& column)
{
    using namespace report;
    // The question box is cut to end 72 twips before 5184, where the first label starts, so the
    // question never runs under the labels. The three boxes then cover 5184–6189, 6336–7911 and
    // 8064–9069, which leaves gaps of 147 and 153 twips. Move them together.
    return Q(item, question, column)
        .questionBox(5184 - 72 - kQuestionLeft)
        .with({field("txtStreet1", 5184, 0, 1005, kLine).align(Align::Center),
               field(firstStreet, 6336, 0, 1575, kLine),
               field("txtStreet2", 8064, 0, 1005, kLine).align(Align::Center)});
}

// Page 2: items 8 to 10.
const QList<Row>& pageRows()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Opt…Y columns name the Y button of an option pair, and Is… columns name an option
    // array. SetYesNoValues rewrites both kinds as YES, NO or -- before the pages are bound. Rows
    // with empty items continue the item above.
    static const QList<Row> rows{
        Q({"8."}, "Is the work in connection with in Industry?", "Opt9Y"),
        Q({"", "a."}, "Please briefly describe the main and accessory process", "txtMainProcess"),
        Q({"", "b."}, "Maximum number of workmen employed per shift in factory ", "txtWorkmen"),
        Q({}, " Total Horse Power", "txtHPEmp"),
        Q({"", "c."}, "In what Industrial Classification it fall?", "txtInstClass"),
        Q({}, "Reference to relevent Rule No.", "txtReferalLaw"),
        Q({"", "d."},
          "Is the proposal for relocation of an existing industry and if so give the name and address of the existing "
          "industry? ",
          "Opt10Y")
            .withLines(2),
        Q({}, " Industry Name", "txtInstNm"),
        Q({}, "Industry Address", "txtInstAddr"),
        Q({"", "e."},
          "Will the building be at least 9m. away from the boundary of a residential or commercial zone?", "Opt14Y")
            .withLines(2),
        Q({"", "f."}, "Is proposal for a service industrial estate on a plot reserved for service industries?", "Opt15Y"),
        Q({}, "Is plot reserved for services industry?", "Opt16Y"),
        Q({}, "Is plot reserved for industrial zone? ", "Opt17Y"),
        Q({"", "g."}, "Nature and quantum of industrial waste/effluents and methods of disposal be stated.", "txtWaste")
            .withLines(2),
        Q({"9.", "a."}, "Is plot abutting in two or more street ?", "Opt77Y"),
        Q({}, "What is the Average?", "txtAverage").noColon(),
        streetRow({"", "", "i."}, "Pescribed width", "txtFstStreetWidth", "txtPescribWidth"),
        streetRow({"", "", "ii."}, "Existing width of the street", "txtFstExistingWidth", "txtExistingWidthStreet"),
        Q({"", "b."}, "What is the height of building?", "txtHeightOfBuilding"),
        Q({"", "", "i."}, "Above the center of street", "txtAbvCentStreet"),
        Q({"", "", "ii."}, "Above the average ground level of the plot", "txtAboveAverageGrndLevel"),
        Q({"", "c."}, "Does it comply with Rule No. 13.5?", "IsComplyWith83RegulationNEW"),
        Q({"10.", "a."}, "Is there are existing structures on the plot?", "IsAnyStructureOnPlot"),
        Q({"", "", "i."}, "Are they correctly marked and numbered on the site plan?", "IsCorrectlyMarkedOnSitePlanNEW"),
        Q({"", "", "ii."}, "Are those proposed to be demolished immediately  immediately coloured yellow?",
          "IsDemolishMarkedYellow"),
        Q({"", "", "iii."}, "What is Plinth Area of existing structure to be retained?   ",
          "txtPlinthAreaOfStructureRet"),
        Q({"", "", "iv."}, "What is number of exiting tenements in structure to be retained?", "txtNoTeneExist"),
        Q({"", "b."}, "What is plinth area and total floor area of the proposed work?", "txtPlinthTotFloorArea"),
        Q({"", "c."}, "What is the No. of tenements proposed?", "txtTenePropose"),
        Q({}, "NOTE : INDICATE DETAILS ON THE BUILDING PLAN AS IN PROFORM A1 ").growing(),
    };
    return rows;
}

} // namespace

// A function-local static, so it is initialised once, even when the first calls come from several
// threads.
const report::Layout& rptAnnexutreA1_layout()
{
    using namespace report;
    // The detail band is 13050 twips tall, with the first row 144 twips down and the rows 432
    // apart. The zero-height bands take no space, and the 1005-twip footer carries the shared
    // footer note.
    static const Layout layout{
        .caption = "Particulars of Development - Page 2",
        .font = Arial(8.25),
        .reportHeader = {0},
        .pageHeader = {0},
        .detail = AnnexureBand(13050, 144, 432, pageRows()),
        .pageFooter = {1005, {FooterNote()}},
        .reportFooter = {0},
    };
    return layout;
}

} // namespace reports
