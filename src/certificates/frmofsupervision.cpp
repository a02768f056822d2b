/*
 * Builds the form in which a licensed professional undertakes to supervise the work, and sends it
 * to its report. Here each box is a named member placed by input(), rather than an entry in a
 * control array. Widths are given only for the officer, the engineer's name and the licence box.
 * Command5_Click fills the report record and then shows the printed form, which prints the values
 * in normal weight.
 */
#include "certificates/frmofsupervision.h"

#include "certificates/NoticeReports.h"
#include "certificates/NoticeFillers.h"

REGISTER_FORM(frmofsupervision);

frmofsupervision::frmofsupervision() : FormT(QStringLiteral("frmofsupervision"), QStringLiteral("Form of Supervision")) {}

QList<NoticeForm::Line> frmofsupervision::body()
{
    // input() places the TextArea txtAddengineer and the DatePicker DTPicker1 in the same way as
    // the text boxes. Where no width is passed, none is set here.
    return {
        heading(QStringLiteral("APPENDIX - B")),
        heading(QStringLiteral("(Regulation 18)")),
        heading(QStringLiteral("Form of Supervision")),
        row({text(QStringLiteral("To,"))}),
        row({text(QStringLiteral("The")), input(NAMED(txtOfficername), 300)}),
        row({text(QStringLiteral("Municipal Corporation of the City of Morvath,"))}),
        row({text(QStringLiteral("Morvath."))}),
        row({text(QStringLiteral("Sir,"))}),
        indented({text(QStringLiteral("The  development erection/re-erection/demolition or material alteration of the building"))}),
        row({input(NAMED(txtBuilding)), text(QStringLiteral("on S.No./C.T.S. No./F.P.No.")), input(NAMED(txtFPNo)),
             text(QStringLiteral("of  Village / Town planning scheme No"))}),
        row({text(QStringLiteral("Scheme No.")), input(NAMED(txtSchemeno)), text(QStringLiteral("situated at Road/Street")),
             input(NAMED(txtRoad)), text(QStringLiteral("ward")), input(NAMED(txtWard))}),
        row({text(QStringLiteral("Sector No.")), input(NAMED(txtSector)),
             text(QStringLiteral("will be carried out under my supervision. All the Materials ( type  and grade ) and  the "))}),
        row({text(QStringLiteral("workmanship of work will generally tally with the general specifications submitted alongwith the "
                                 "plans and the work will be carried "))}),
        row({text(QStringLiteral("out according to  the sanctioned plans . I shall be responsible for the execution of the work in "
                                 "all respects."))}),
        right({text(QStringLiteral("Yours Faithfully,"))}),
        right({text(QStringLiteral("Signature of licensed"))}),
        right({text(QStringLiteral("Surveyor /Engineer /Structural Engineer/ Supervisor/ Architect"))}),
        right({text(QStringLiteral("Name :")), input(NAMED(txtEngineer), 260)}),
        right({text(QStringLiteral("(In block letters)"))}),
        right({text(QStringLiteral("Licence No/C.A.No.")), input(NAMED(txtLicencea), 180)}),
        right({text(QStringLiteral("Address :")), input(NAMED(txtAddengineer))}),
        right({text(QStringLiteral("Date :")), input(NAMED(DTPicker1))}),
    };
}

void frmofsupervision::Command5_Click()
{
    // The filler runs first; the printed form is shown afterwards.
    rptAnnexture::FillFormOfSupervision();
    rptFormofSupervision::get().show();
}
