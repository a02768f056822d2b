/*
 * Turns the gating and check rows into behaviour. Wire and WireChecks install handlers on the
 * rows' controls, and those handlers later call Apply or a check's run. Apply changes the controls
 * in a fixed order, and RunChecks passes one cancel flag through the checks.
 */
#include "shell/RuleRows.h"

#include "platform/Convert.h"

namespace rules {

void Enable(Control* c, bool on)
{
    QWidget* w = c->widget();
    // A control without a widget is skipped, so neither its enabled state nor its colour changes.
    if (!w)
        return;
    w->setEnabled(on);
    if (c->kind() == ControlKind::TextBox)
        ctl::SetBackColor(w, on ? EnabledBack : DisabledBack);
}

void Apply(const Effects& e)
{
    for (Control* c : e.empty)
        c->setControlText(QString());
    for (OptionButton* b : e.unchoose)
        b->setValue(false);
    // Disable runs after enable, so a control listed in both ends up disabled and grey.
    for (Control* c : e.enable)
        Enable(c, true);
    for (Control* c : e.disable)
        Enable(c, false);
    for (Control* c : e.grey)
        ctl::SetBackColor(c->widget(), DisabledBack);
    for (QWidget* w : e.show)
        w->show();
    for (QWidget* w : e.hide)
        w->hide();
}

void Wire(const QList<Gate>& gates)
{
    for (const Gate& g : gates) {
        // Each lambda captures its own copy of the Effects, so the gate list need not outlive the
        // wiring.
        if (g.yes)
            g.yes->Click = [e = g.onYes] { Apply(e); };
        if (g.no)
            g.no->Click = [e = g.onNo] { Apply(e); };
    }
}

bool IsBlank(const Control* field)
{
    // A combo box counts as blank only by its selection; its text is not looked at.
    if (auto* list = dynamic_cast<const ComboBox*>(field))
        return list->listIndex() == -1;
    return convert::TrimBlanks(field->controlText()).isEmpty();
}

Check BlankCheck(const QString& handler, Control* field, const QString& message, const Fail& fail)
{
    return Check{handler, field, [field, message, fail](bool& cancel) {
                     if (IsBlank(field))
                         fail(field, message, cancel);
                 }};
}

bool RunChecks(const QList<Check>& checks)
{
    bool cancel = false;
    for (const Check& c : checks) {
        c.run(cancel);
        if (cancel)
            return false;
    }
    return true;
}

void WireChecks(const QList<Check>& checks)
{
    for (const Check& c : checks)
        c.owner->Validate = c.run;
}

} // namespace rules
