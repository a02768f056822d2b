/*
 * Builds the owner's notice of when work will commence and sends it to its report. body() lays out
 * boxes of txtNoticeForCommencment, two dates and a Yes/No choice about the possession receipt.
 * createControls wires both options to one handler and hides the page-number label and box.
 * possessionreciept_Click shows them again on Yes, and hides and empties them on No. The
 * page-number index is kept in one constant so that the layout, the hiding and the handler all
 * name the same box.
 */
#include "certificates/frmnoticeofcommencementofwork.h"

#include "certificates/NoticeReports.h"
#include "certificates/NoticeFillers.h"

REGISTER_FORM(frmnoticeofcommencementofwork);

namespace {
// Read by body, createControls and possessionreciept_Click, so changing it moves the page-number
// box in all three at once.
constexpr int kPageNumberBox = 15;
}

frmnoticeofcommencementofwork::frmnoticeofcommencementofwork()
    : FormT(QStringLiteral("frmnoticeofcommencementofwork"), QStringLiteral("Notice For Commencement of Work"))
{
}

QList<NoticeForm::Line> frmnoticeofcommencementofwork::body()
{
    auto b = [this](int i, int width = 140) { return box(NAMED(txtNoticeForCommencment), i, width); };
    return {
        heading(QStringLiteral("Appendix - F")),
        heading(QStringLiteral("(Regulation  No.32)")),
        heading(QStringLiteral("Form For Notice For Commencement Of Work")),
        row({text(QStringLiteral("To,"))}),
        row({text(QStringLiteral("Municipal Corporation of the City of Morvath,"))}),
        row({text(QStringLiteral("Morvath."))}),
        row({text(QStringLiteral("Sir,"))}),
        indented({text(QStringLiteral("I here by certify that the development work erection/re-erection/demolition or material "
                                      "alteration"))}),
        row({text(QStringLiteral("in/of buiding No.")), b(0), text(QStringLiteral("Village ")), b(1),
             text(QStringLiteral("Sector No"))}),
        row({text(QStringLiteral("No.")), b(2), text(QStringLiteral("Ward No.")), b(3), text(QStringLiteral("Situated at")),
             b(4), text(QStringLiteral("Road/ Street, S.No."))}),
        row({text(QStringLiteral("/C.S.No./F.P.No.")), b(5), text(QStringLiteral("will be, Commenced on")),
             input(NAMED(DTPicker1)), text(QStringLiteral(" as per your permission vide "))}),
        row({text(QStringLiteral("office  communication  No.")), b(7), text(QStringLiteral("dt")), input(NAMED(DTPicker2)),
             text(QStringLiteral(" under  the  supervision of"))}),
        row({b(9, 260), text(QStringLiteral("licenced architect / engineer / structural  engineer /supervisor-licence No"))}),
        row({text(QStringLiteral("No.")), b(10), text(QStringLiteral("and in accordance with the plants sanctioned."))}),
        right({text(QStringLiteral("Yours Faithfully,"))}),
        right({text(QStringLiteral("Signature of Owner :"))}),
        right({text(QStringLiteral("Name of Owner :")), b(12, 240)}),
        right({text(QStringLiteral("(In block letters)"))}),
        right({text(QStringLiteral("Address of Owner :")), area(NAMED(txtNoticeForCommencment), 13)}),
        row({text(QStringLiteral("Whether Declararion and Possesion reciept of plot is surrendered to MMC :")),
             yesNo(NAMED(possessionreciept))}),
        right({label(NAMED(lblPageNumber), QStringLiteral("Page Number  :")), b(kPageNumberBox, 80)}),
    };
}

void frmnoticeofcommencementofwork::createControls(QWidget* surface)
{
    // The base call comes first. possessionreciept, lblPageNumber and the page-number box are used
    // only after it, and lblPageNumber starts out null.
    NoticeForm::createControls(surface);
    // i is captured by value, so each option passes its own number, although the handler ignores
    // it.
    for (int i : {0, 1})
        possessionreciept[i]->Click = [this, i] { possessionreciept_Click(i); };
    // Hidden until the possession receipt is answered Yes.
    lblPageNumber->hide();
    // Starting hidden matches the rule that the page number shows only after Yes.
    txtNoticeForCommencment[kPageNumberBox]->widget()->hide();
}

void frmnoticeofcommencementofwork::possessionreciept_Click(int /*Index*/)
{
    // Both options are tested, whichever was clicked.
    Control* pageNumber = txtNoticeForCommencment[kPageNumberBox];
    // Each option is tested separately. Clicking Yes sets option 1, so the label and box show.
    // Clicking No sets option 0, so they hide. With neither option set, nothing changes.
    if (possessionreciept[1]->value()) {
        lblPageNumber->show();
        pageNumber->widget()->show();
    }
    if (possessionreciept[0]->value()) {
        lblPageNumber->hide();
        pageNumber->widget()->hide();
        // Emptying the box means a page number typed before No was chosen does not stay in it.
        pageNumber->setControlText(QString());
    }
}

void frmnoticeofcommencementofwork::Command5_Click()
{
    // The filler runs before the report is shown.
    rptAnnexture::FillNoticeOfCommencement();
    rptNoticeforcommencementofwork::get().show();
}
