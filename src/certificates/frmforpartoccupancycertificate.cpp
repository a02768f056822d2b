/*
 * Builds the owner's indemnity form for occupying part of a building before the completion
 * certificate of the whole building is accepted. body() lays out the text with boxes 0, 2, 3 and 4
 * of txtOccupancyCertificate and two date pickers. Command5_Click only runs the filler, which
 * shows the report itself. The header turns on title case for a box left with Enter.
 */
#include "certificates/frmforpartoccupancycertificate.h"

#include "certificates/NoticeFillers.h"

REGISTER_FORM(frmforpartoccupancycertificate);

frmforpartoccupancycertificate::frmforpartoccupancycertificate()
    : FormT(QStringLiteral("frmforpartoccupancycertificate"), QStringLiteral("Part occupancy certificate"))
{
}

QList<NoticeForm::Line> frmforpartoccupancycertificate::body()
{
    // Index 1 is never placed. The address at 3 is an area; every other box has width 140 unless a
    // width is given.
    auto b = [this](int i, int width = 140) { return box(NAMED(txtOccupancyCertificate), i, width); };
    // Used twice: once as a row of its own, and once as the width that the clipped row below is
    // measured against. Editing this text therefore also changes how much of that row shows.
    const QString line8 = QStringLiteral("and  danger  which  may  occur to  occupants and users of the said portion of building and also ");
    return {
        heading(QStringLiteral("Appendix -I")),
        heading(QStringLiteral("(Regulation  No.38)")),
        heading(QStringLiteral("Form For Idemnity for Part Occupancy Certificate ")),
        heading(QStringLiteral("on stamp paper of such value as decided by the Commissioner ")),
        row({text(QStringLiteral("To,"))}),
        row({text(QStringLiteral("Municipal Corporation of the City of Morvath,"))}),
        row({text(QStringLiteral("Morvath."))}),
        row({text(QStringLiteral("Sir,"))}),
        row({text(QStringLiteral("Reference     :    V.P."))}),
        indented({text(QStringLiteral("While  thanking  you  to  allow  me  to occupy a  portion of the above mentioned "))}),
        row({text(QStringLiteral("building   before  acceptance  of  the  completion  certificate of the whole building for the "
                                 "plans"))}),
        row({text(QStringLiteral("approved under communication No.")), b(0), text(QStringLiteral("Dated")),
             input(NAMED(DTPicker1))}),
        row({text(QStringLiteral("I  here  by  indemnity  the  Municipal  Corporation of the City of Morvath against any risk, "
                                 "damage"))}),
        row({text(line8)}),
        // As wide as the lines above: only its beginning shows; the next line
        // carries its end.
        row({clipped(QStringLiteral("also undertake to take necessary security measures for their safety. I say that this "
                                    "undertaking will be binding on me/us our heirs, adminnistrators and to our assignees."),
                     line8)}),
        row({text(QStringLiteral("will be binding on me/us our heirs, adminnistrators and to our assignees."))}),
        right({text(QStringLiteral("Yours Faithfully,"))}),
        right({text(QStringLiteral("OWNER"))}),
        right({text(QStringLiteral("Name :")), b(2, 260)}),
        right({text(QStringLiteral("(In block letters)"))}),
        right({text(QStringLiteral("Address :")), area(NAMED(txtOccupancyCertificate), 3)}),
        row({text(QStringLiteral("Witness :")), b(4, 260)}),
        row({text(QStringLiteral("Date :")), input(NAMED(DTPicker2))}),
    };
}

void frmforpartoccupancycertificate::Command5_Click()
{
    // No show call follows here, unlike the other notices.
    rptAnnexture::FillPartOccupancy();
}
