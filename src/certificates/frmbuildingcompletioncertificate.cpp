/*
 * Builds the on-screen form in which a licensed professional certifies a building complete and
 * asks for permission to occupy it, then hands its values to the report. body() lays out the page
 * from top to bottom as a list of lines. It places boxes from the txtCompletionCertificate array,
 * each at its record position, together with three date pickers. Command5_Click runs this notice's
 * filler and then shows the report form. Each box index is a position in the report record, so
 * changing an index in body() moves that value to a different position.
 */
#include "certificates/frmbuildingcompletioncertificate.h"

#include "certificates/NoticeReports.h"
#include "certificates/NoticeFillers.h"

REGISTER_FORM(frmbuildingcompletioncertificate);

frmbuildingcompletioncertificate::frmbuildingcompletioncertificate()
    : FormT(QStringLiteral("frmbuildingcompletioncertificate"), QStringLiteral("For Building Completion Certificate"))
{
}

QList<NoticeForm::Line> frmbuildingcompletioncertificate::body()
{
    // b fixes the array and a default width of 140. So b(3) is box 3 at width 140, and b(10, 260)
    // widens the name box. Indices 6 and 9 are never placed, which matches the list in the header.
    auto b = [this](int i, int width = 140) { return box(NAMED(txtCompletionCertificate), i, width); };
    // Lines appear in the order of this list. A box's place within its row only decides where it
    // sits on screen; its index alone decides which record position it fills. The address at index
    // 11 is an area on the same array, so single-line and several-line controls share one index
    // space.
    return {
        heading(QStringLiteral("APPENDIX-J-1")),
        heading(QStringLiteral("(Regulation  No.36)")),
        heading(QStringLiteral("Form of applicant for Building Completion Certificate")),
        row({text(QStringLiteral("To,"))}),
        row({text(QStringLiteral("Municipal Corporation of the City of Morvath,"))}),
        row({text(QStringLiteral("Morvath."))}),
        row({text(QStringLiteral("Sir,"))}),
        indented({text(QStringLiteral("I here by certify that the erection/re-erection of part/full development work/in on "
                                      "building/part building No."))}),
        row({b(0), text(QStringLiteral("on in Plot No.")), b(1), text(QStringLiteral("S.No./City S.No./F.P. No."))}),
        row({b(2), text(QStringLiteral("Village/T.P.S. No.")), b(3), text(QStringLiteral("Sector No.")), b(4)}),
        row({text(QStringLiteral("Road / Street / Ward No.")), b(5),
             text(QStringLiteral(" has been supervised by me and has been completed on"))}),
        row({input(NAMED(DTPicker1)), text(QStringLiteral("in accordance with the plans(V.P.")), b(7),
             text(QStringLiteral(" )  sactioned  vide your office "))}),
        row({text(QStringLiteral("communication No.")), b(8), text(QStringLiteral("dated")), input(NAMED(DTPicker2)),
             text(QStringLiteral(". The work has been completed to my best satisfaction."))}),
        row({text(QStringLiteral("The  workmanship and  all the materials ( type and grade ) have been used strictly in "
                                 "accordance with general and detailed"))}),
        row({text(QStringLiteral("specifications.  No  provisions  of  the  Act or the building regulations , no requisitions "
                                 "made, conditions  prescibed or orders "))}),
        row({text(QStringLiteral("issued  therunder have  been  transgressed  in the course of the work. No objection "
                                 "ceritficate from various departments of "))}),
        row({text(QStringLiteral("the  corporation  such as  water Supply  and Drainage  Deptt., Fire deptt, Tree Authority "
                                 "etc. in this respect are enclosed ."))}),
        row({text(QStringLiteral("Further, I am  enclosing  here with six copies of the  completion of plans, one of which is "
                                 "cloth mounted . The building is fit "))}),
        row({text(QStringLiteral("for occupancy for which it has been erected/re-erected or altered , constructed and "
                                 "enlarged. "))}),
        // The doubled ampersand of the design shows as one "&".
        indented({text(QStringLiteral("I have request you to arrange for the inspection & give permission for the occupation "
                                      "of the building."))}),
        right({text(QStringLiteral("Yours Faithfully,"))}),
        right({text(QStringLiteral("Signature of Licenced Surveyor /Engineer/"))}),
        right({text(QStringLiteral("Structural Engineer or Architect ."))}),
        right({text(QStringLiteral("Name :")), b(10, 260)}),
        right({text(QStringLiteral("(In block letters)"))}),
        right({text(QStringLiteral("Address :")), area(NAMED(txtCompletionCertificate), 11)}),
        columns({text(QStringLiteral("Date :")), input(NAMED(DTPicker3))}, {text(QStringLiteral("Licence No.")), b(12, 180)}),
    };
}

void frmbuildingcompletioncertificate::Command5_Click()
{
    // The filler runs before the report is shown, so the report opens only after this notice's
    // record has been filled.
    rptAnnexture::FillBldgCompletion();
    forbldgcompletion::get().show();
}
