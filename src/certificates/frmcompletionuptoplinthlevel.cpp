/*
 * Builds the form in which a licensed professional reports work completed up to plinth level and
 * asks leave to go on, then passes it to its report. body() places boxes of txtCompletionPlint by
 * record position, along with two date pickers. It also adds a Yes/No choice on whether the record
 * of rights was transferred. Command5_Click fills the record and then shows the report.
 */
#include "certificates/frmcompletionuptoplinthlevel.h"

#include "certificates/NoticeReports.h"
#include "certificates/NoticeFillers.h"

REGISTER_FORM(frmcompletionuptoplinthlevel);

frmcompletionuptoplinthlevel::frmcompletionuptoplinthlevel()
    : FormT(QStringLiteral("frmcompletionuptoplinthlevel"), QStringLiteral(" Completion upto plinth level"))
{
}

QList<NoticeForm::Line> frmcompletionuptoplinthlevel::body()
{
    // Default width is 140, so b(9, 260) is the wide name box and b(13, 700) is the remarks box
    // that fills its row. Positions 8, 11 and 12 are never placed.
    auto b = [this](int i, int width = 140) { return box(NAMED(txtCompletionPlint), i, width); };
    // The address at index 10 is an area on the same array. IsRightsTransfered is built by yesNo
    // as its own option array, outside the box indices.
    return {
        heading(QStringLiteral("Appendix -G")),
        heading(QStringLiteral("(Regulation  No.34)")),
        heading(QStringLiteral("Form For Intimatin of Completion of Work Upto Plinth Level")),
        row({text(QStringLiteral("To,"))}),
        row({text(QStringLiteral("Municipal Corporation of the City of Morvath,"))}),
        row({text(QStringLiteral("Morvath."))}),
        row({text(QStringLiteral("Sir,"))}),
        indented({text(QStringLiteral("The Construction upto plinth.column upto plinth level has been completed"))}),
        row({text(QStringLiteral("in Building No.")), b(0), text(QStringLiteral("S.No/C.T.S.No./F.P.No.")), b(1),
             text(QStringLiteral(" Sector No."))}),
        row({text(QStringLiteral("No.")), b(2), text(QStringLiteral("Village No.")), b(3),
             text(QStringLiteral("Town planning scheme No.")), b(4), text(QStringLiteral("Road/"))}),
        row({text(QStringLiteral("Street")), b(5), text(QStringLiteral("Ward")), b(6),
             text(QStringLiteral("accordance with your permission "))}),
        row({text(QStringLiteral("No.")), b(7), text(QStringLiteral("Dated")), input(NAMED(DTPicker1)),
             text(QStringLiteral(" under my supervision and in accordance"))}),
        row({text(QStringLiteral("with the sanctioned plan."))}),
        row({text(QStringLiteral("Please check the completed work and permit me to proceed with the rest of the work ."))}),
        right({text(QStringLiteral("Yours Faithfully,"))}),
        right({text(QStringLiteral("Signature of Licenced Surveyor /"))}),
        right({text(QStringLiteral("Engineer/Structural Engineer"))}),
        right({text(QStringLiteral("Supervisior or Architect ."))}),
        right({text(QStringLiteral("Name :")), b(9, 260)}),
        right({text(QStringLiteral("(In block letters)"))}),
        right({text(QStringLiteral("Address :")), area(NAMED(txtCompletionPlint), 10)}),
        right({text(QStringLiteral("Date :")), input(NAMED(DTPicker2))}),
        row({text(QStringLiteral("Whether record of right is transferred on time name ( 7/12 extract / P.R.Card)  : ")),
             yesNo(NAMED(IsRightsTransfered))}),
        row({text(QStringLiteral("Remarks :")), b(13, 700)}),
    };
}

void frmcompletionuptoplinthlevel::Command5_Click()
{
    // The filler runs first; the report is shown afterwards.
    rptAnnexture::FillCompletionUptoPlinth();
    rptformforintimationofcompletionofworkuptoplinthlevel::get().show();
}
