#pragma once

#include "platform/Controls.h"

#include <QList>
#include <QString>

#include <functional>

// Rules of a window that are plainly tables: the Yes/No gating (what each
// answer of a question enables, disables, empties, un-chooses, shows or
// hides) and the checks that a field is not blank. The rows point at
// controls, and unloading a window rebuilds its controls, so a window makes
// its rows in its load step (createControls) every time.
namespace rules {

inline constexpr quint32 EnabledBack = 0xFFFFFF;    // an enabled gated text box
inline constexpr quint32 DisabledBack = 0xE0E0E0;   // a disabled one

// What one answer does, applied in this order.
struct Effects {
    QList<Control*> empty = {};            // text emptied (raises Change)
    QList<OptionButton*> unchoose = {};    // un-chosen; runs no handler
    QList<Control*> enable = {};           // enabled; a text box turns white
    QList<Control*> disable = {};          // disabled; a text box turns grey
    QList<Control*> grey = {};             // a text box turns grey, enabled or not
    QList<QWidget*> show = {};
    QList<QWidget*> hide = {};
};

// One Yes/No question and what each answer does. The row runs from the
// buttons' Click, so it runs the same way whether the user or code (the
// reader) chooses the answer; un-choosing a button runs nothing.
struct Gate {
    QString handlers;                 // "Opt9Y_Click / Opt9N_Click": the handler names, for a search
    OptionButton* yes = nullptr;
    OptionButton* no = nullptr;
    Effects onYes;
    Effects onNo;
};

void Apply(const Effects& effects);
// Sets each gate's buttons' Click to apply its row (replacing what they had).
void Wire(const QList<Gate>& gates);
// Enables or disables a control; a text box takes the white or grey back colour.
void Enable(Control* c, bool on);

// A field that may not be left blank: its text, trimmed, is empty, or no
// entry of its list is chosen.
bool IsBlank(const Control* field);

// One check of a window's required fields: the handler name (for a search),
// the control whose Validate runs it, and the check itself, which sets
// cancel when it fails.
struct Check {
    QString handler;                          // "txtTitle_Validate"
    Control* owner = nullptr;
    std::function<void(bool& cancel)> run;
};

// A check that fails when its field is blank; fail reports the message (and
// sets cancel) as the window does.
using Fail = std::function<void(Control* field, const QString& message, bool& cancel)>;
Check BlankCheck(const QString& handler, Control* field, const QString& message, const Fail& fail);

// Runs the checks in order with one cancel flag; false at the first that
// sets it.
bool RunChecks(const QList<Check>& checks);
// Sets each check's owner's Validate to run it.
void WireChecks(const QList<Check>& checks);

} // namespace rules
