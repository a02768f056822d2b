/*
 * Applies the shared services to whole windows: colouring controls, Enter as Tab, dating every
 * picker, the payment-row amount, and the unsaved-changes question with the program's exit. Each
 * function acts on the window or controls it is given. The unsaved flag and FormBackColor come
 * from shared state set elsewhere.
 */
#include "shell/mdlProjectWindows.h"

#include "platform/AppInfo.h"
#include "platform/Form.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"

#include <QDateTime>

namespace mdlProject {

void PaintControls(Form& window)
{
    for (Control* c : window.controls()) {
        // The listed kinds keep their own colour and every other control takes FormBackColor. That
        // colour holds 0 until the main window's load step sets it, so a call made earlier paints
        // with 0.
        switch (c->kind()) {
        case ControlKind::DatePicker:
        case ControlKind::TextBox:
        case ControlKind::CommandButton:
        case ControlKind::ComboBox:
        case ControlKind::Timer:
        case ControlKind::Line:
            break;
        default:
            ctl::SetBackColor(c->widget(), FormBackColor);
            break;
        }
    }
}

void EnterAsTab(Form& window, int keyCode, bool titleCase)
{
    // 13 is the Enter key code; any other key leaves the window unchanged.
    if (keyCode != 13)
        return;
    keys::QueueTab();
    if (!titleCase)
        return;
    if (Control* c = window.activeControl(); c && c->kind() == ControlKind::TextBox) {
        QString text = c->controlText();
        c->setControlText(ProperCase(text));
    }
}

void SetDatesToday(Form& window)
{
    // One timestamp serves all pickers, so they show the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    for (Control* c : window.controls())
        if (c->kind() == ControlKind::DatePicker)
            static_cast<DatePicker*>(c)->setValue(now);
}

void CalcAmount(TextBox* valueBox, TextBox* rateBox, TextBox* amountBox, bool compute)
{
    switch (CheckAmountInput(valueBox->text())) {
    case AmountInputFault::Alpha:
        msg::MsgBox(QStringLiteral("Enter Numeric Data"), msg::vbInformation + msg::vbOKOnly, QStringLiteral("Payment Detail"));
        valueBox->setText(QString());
        ctl::SetFocus(valueBox);
        return;
    case AmountInputFault::Special:
        msg::MsgBox(QStringLiteral("Do not enter any special character [!@#$%^&*]"), msg::vbInformation + msg::vbOKOnly,
                    QStringLiteral("Payment Details"));
        valueBox->setText(QString());
        ctl::SetFocus(valueBox);
        return;
    case AmountInputFault::None:
        break;
    }
    // Only raw emptiness is tested here. A value of blanks passes and is then turned down by
    // CalcAmountText, which leaves the amount box as it was.
    if (valueBox->text().isEmpty() || rateBox->text().isEmpty() || !compute)
        return;
    if (const auto amount = CalcAmountText(valueBox->text(), rateBox->text()))
        amountBox->setText(*amount);
}

bool MayLoseUnsavedChanges(const QString& prompt)
{
    if (!blnUnsavedChanges)
        return true;
    // No is the default button, so pressing Enter answers No and the caller stops.
    return msg::MsgBox(prompt, msg::vbQuestion + msg::vbYesNo + msg::vbDefaultButton2, kExitTitle) == msg::vbYes;
}

void ExitApplication()
{
    if (!MayLoseUnsavedChanges(kExitUnsavedPrompt))
        return;
    // Forms that are not loaded are skipped; the rest are unloaded in this order before the
    // program ends.
    for (const char* name : {"frmPayDetail", "frmDocCheckList", "AnnexureACont", "frmAnnexureA"})
        if (Form* f = Form::byName(QString::fromLatin1(name)))
            f->unload();
    appinfo::EndProgram();
}

} // namespace mdlProject
