/*
 * Places and styles the windows reached from the section labels. The application form and its
 * continuation move to the top-left corner at their first page, the payment window gets coloured
 * labels and its area, and each header bar gains three clickable labels.
 */
#include "application/SectionLink.h"

#include "application/AnnexureACont.h"
#include "application/frmAnnexureA.h"
#include "platform/FormRegistry.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"

#include <QLayout>

namespace mdlProject {

namespace {
// Colours follow the &HBBGGRR order, so 0x0000FF fills the red byte and 0xFF0000 the blue one.
constexpr quint32 kRed = 0x0000FF;    // &HBBGGRR
constexpr quint32 kBlue = 0xFF0000;

// A label the window lacks is passed over, since a null control skips the colouring.
void colourLabel(const QString& window, const char* label, quint32 colour)
{
    if (Control* c = forms::FindControl(window, QString::fromLatin1(label)))
        ctl::SetForeColor(c->widget(), colour);
}
} // namespace

void GoToAnnexureA()
{
    frmAnnexureA& f = frmAnnexureA::get();
    f.move(0, 0);
    f.PropTab->setTab(0);
    f.cmdPrevious_Click();
}

void StyleAnnexureACont()
{
    AnnexureACont& f = AnnexureACont::get();
    f.move(0, 0);
    f.SectFourDet->setTab(0);
    ctl::SetForeColor(f.lblAnnextureA, kRed);
    ctl::SetForeColor(f.lblAnnexureB, kBlue);
    ctl::SetForeColor(f.lblPayment, kBlue);
}

void StylePaymentSection()
{
    if (Form* checklist = forms::Find(QStringLiteral("frmDocCheckList")))
        checklist->setHeight(100);
    const QString payment = QStringLiteral("frmPayDetail");
    // Without a payment window nothing more is styled; the checklist height above is still set.
    if (!forms::Find(payment))
        return;
    colourLabel(payment, "lblAnnextureA", kBlue);
    colourLabel(payment, "lblAnnexureB", kBlue);
    colourLabel(payment, "lblPayment", kRed);
    forms::SetText(payment, QStringLiteral("txtArea"), QString::number(intAreaAllowed));
}

void AddSectionLinks(Form& form, Frame* bar, Label*& annexureA, const QString& annexureAName, Label*& annexureB,
                     const QString& annexureBName, Label*& payment, const QString& paymentName)
{
    form.add(annexureA, annexureAName, QStringLiteral("    ANNEXURE - A "), bar);
    form.add(annexureB, annexureBName, QStringLiteral("    ANNEXURE - B"), bar);
    form.add(payment, paymentName, QStringLiteral("PAYMENT DETAILS"), bar);
    // Only a bar with a layout places the labels in it.
    if (QLayout* lay = bar->layout())
        for (QWidget* w : {annexureA, annexureB, payment})
            lay->addWidget(w);
    // The handlers capture nothing and look their window up when clicked.
    annexureA->Click = [] {
        frmAnnexureA::get().show();
        GoToAnnexureA();
    };
    annexureB->Click = [] { EmptyProc(); };
    payment->Click = [] {
        StylePaymentSection();
        Form& pay = forms::Get(QStringLiteral("frmPayDetail"));
        pay.move(0, 0);
        pay.show();
    };
}

} // namespace mdlProject
