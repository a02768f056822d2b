/*
 * Lays out the document checklist. A mandatory section of nine documents is followed by a
 * conditional section, and each row shows the document's name, a colon, and first-page and
 * last-page fields. documentRow builds every row, and checklistDetail stacks the rows kPitch apart
 * from fixed starting tops. The conditional section always has 35 rows, and only those with a
 * caption in kConditional are shown.
 */
#include "reports/ReportLayouts.h"

namespace reports {

namespace {

using namespace report;

const Font kText = Verdana(9);
const Font kBold = Verdana(9.75).bold();

struct DocumentRow {
    const char* caption;
    int height;           // of the document's name
};

// The documents printed with their page ranges, in order.
constexpr DocumentRow kMandatory[] = {
    {"Five copies of plans showing services", 285},
    {"Particulars of development", 285},
    {"Ownership title document (7/12 Extract/P.R.Card/Allotment letter)", 285},
    {"Actual demarcation Certificate", 285},
    {"Copy of receipt of paying Building Permit fee", 285},
    {"Tax Clerance Certificate from Z.A.R.V. Tax Department", 285},
    {"Affidavit and Indemnity Bond/Order under U.L.C. Act", 285},
    {"NOC from drainage department Section", 285},
    {"NOC from water supply development section", 285},
};
constexpr DocumentRow kConditional[] = {
    {"Demarcation Certificate showing Road Widening Line/ Reservation", 300},
    {"Power of Attorney", 285},
    {"Copy of Sanctioned Layout Plan", 285},
    {"NOC from MSEB", 285},
    {"NOC from M.I.D.C Office (leasedeed, Possession receipt  demarcation certificate,M.P.C.B.M.C.)", 432},
};
// Conditional documents 6 to 35 have rows bound to their columns, hidden.
constexpr int kConditionalColumns = 35;

constexpr int kPitch = 432;
constexpr int kNameLeft = 864;
constexpr int kNameWidth = 6330;

// One document: its name, ":", and its first and last page.
QList<Control> documentRow(const QString& caption, int top, int height, int colonLeft, const QString& from,
                           const QString& to, bool shown)
{
    // The page fields sit at fixed offsets from the colon. With the mandatory colon at 7344,
    // page-from starts at 7488 and page-to at 9360. The conditional colon at 7488 gives 7632 and
    // 9504.
    const int fromLeft = colonLeft + 144;
    const int toLeft = colonLeft + 2016;
    // Every control takes the row's shown flag. Only the caption label grows and takes the row's
    // height; the colon and both fields stay 285 high. Label names come from the page-from field,
    // for example "lbltxtpagefrom1" and "lblColontxtpagefrom1".
    return {
        label(caption, kNameLeft, top, kNameWidth, height).font(kText).grows().hidden(!shown).named("lbl" + from),
        label(":", colonLeft, top, 150, 285).font(kText).hidden(!shown).named("lblColon" + from),
        field(from, fromLeft, top, 1155, 285).font(kText).align(Align::Center).hidden(!shown),
        field(to, toLeft, top, 1005, 285).font(kText).hidden(!shown),
    };
}

QList<Control> checklistDetail()
{
    QList<Control> c{
        label("Document Name", kNameLeft, 288, 4740, 285).font(kBold).named("lblDocumentName"),
        label("Page From", 7344, 288, 1290, 285).font(kBold).named("lblPageFrom"),
        label("Page To", 9216, 288, 990, 285).font(kBold).named("lblPageTo"),
    };
    // Nine mandatory rows start at 720. The last sits at 720 + 8 * 432 = 4176 and ends at 4461,
    // above the conditional heading at 4896.
    int top = 720;
    int n = 1;
    for (const DocumentRow& d : kMandatory) {
        c << documentRow(QString::fromUtf8(d.caption), top, d.height, 7344, QStringLiteral("txtpagefrom%1").arg(n),
                         QStringLiteral("txtpageto%1").arg(n), true);
        top += kPitch;
        ++n;
    }
    c << label("Conditional Mandatory check list", kNameLeft, 4896, 8640, 285).font(kBold).named("lblConditional")
      << label("Document Name", kNameLeft, 5328, 4740, 285).font(kBold).named("lblDocumentName2")
      << label("Page From", 7488, 5184, 1305, 285).font(kBold).named("lblPageFrom2")
      << label("Page To", 9360, 5184, 1152, 285).font(kBold).named("lblPageTo2");
    // Row 35 sits at 5904 + 34 * 432 = 20592 and ends at 20877, inside the 22317-high detail band.
    top = 5904;
    for (int k = 1; k <= kConditionalColumns; ++k) {
        // kConditional has five captions, so k from 1 to 5 is shown. For k of 6 and above, the
        // ternaries below never index kConditional, and those rows get an empty caption and height
        // 285.
        const bool shown = k <= int(std::size(kConditional));
        const QString caption = shown ? QString::fromUtf8(kConditional[k - 1].caption) : QString();
        const int height = shown ? kConditional[k - 1].height : 285;
        c << documentRow(caption, top, height, 7488, QStringLiteral("mtxtpagefrom%1").arg(k),
                         QStringLiteral("mtxtpageto%1").arg(k), shown);
        top += kPitch;
    }
    return c;
}

} // namespace

const report::Layout& rptDocChecklist_layout()
{
    static const Layout layout{
        .caption = "Document Checklist",
        .font = Arial(8.25),
        .reportHeader = {585, {label("Documenty CheckList - Mandatory & Conditional Mandatory", 1008, 288, 6765, 285)
                                   .font(kBold).align(Align::Center).named("lblTitle")}},
        .pageHeader = {510},
        .detail = {22317, checklistDetail()},
        .pageFooter = {0},
        .reportFooter = {0},
    };
    return layout;
}

} // namespace reports
