/*
 * Reaches windows, their controls and named procedures by a window or owner name, for callers that
 * do not include the window's header. Window lookups go through Form::byName; control lookups load
 * the window first, then ask it by name and index. Procedures live in one table keyed by
 * lower-cased owner and procedure name, filled by registration macros while statics are
 * initialised. Lookups that find nothing raise RuntimeError 91 with the missing name.
 */
#include "platform/FormRegistry.h"

#include "platform/RuntimeError.h"

#include <QHash>

namespace forms {

namespace {

[[noreturn]] void missing(const QString& what)
{
    throw RuntimeError(91, QStringLiteral("Object variable or With block variable not set (%1)").arg(what));
}

// An index below zero means a single control, not an array element: ("frmA", "txtB", -1) gives
// "frmA.txtB", and index 4 gives "frmA.txtB(4)".
QString controlLabel(const QString& window, const QString& control, int index)
{
    return index < 0 ? QStringLiteral("%1.%2").arg(window, control)
                     : QStringLiteral("%1.%2(%3)").arg(window, control).arg(index);
}

} // namespace

Form* Find(const QString& window) { return Form::byName(window); }

Form& Get(const QString& window)
{
    Form* f = Form::byName(window);
    if (!f)
        missing(window);
    f->load();
    return *f;
}

bool IsLoaded(const QString& window)
{
    Form* f = Form::byName(window);
    return f && f->isLoaded();
}

// Loads the window before asking for the control, because its controls exist only while it is
// loaded; an unknown window gives nullptr here rather than raising.
Control* FindControl(const QString& window, const QString& control, int index)
{
    Form* f = Form::byName(window);
    if (!f)
        return nullptr;
    f->load();
    return f->control(control, index);
}

Control& ControlOf(const QString& window, const QString& control, int index)
{
    Control* c = FindControl(window, control, index);
    if (!c)
        missing(controlLabel(window, control, index));
    return *c;
}

void WrongKind(const QString& window, const QString& control, int index)
{
    throw RuntimeError(13, QStringLiteral("Type mismatch (%1)").arg(controlLabel(window, control, index)));
}

QString Text(const QString& window, const QString& control, int index)
{
    return ControlOf(window, control, index).controlText();
}

void SetText(const QString& window, const QString& control, const QString& text, int index)
{
    ControlOf(window, control, index).setControlText(text);
}

// An option button's bool becomes 1 or 0, while a check box's value is passed on unchanged; any
// other kind raises 438.
int Value(const QString& window, const QString& control, int index)
{
    Control& c = ControlOf(window, control, index);
    if (auto* o = dynamic_cast<OptionButton*>(&c))
        return o->value() ? 1 : 0;
    if (auto* k = dynamic_cast<CheckBox*>(&c))
        return k->value();
    throw RuntimeError(438, QStringLiteral("Object doesn't support this property or method (%1)")
                                .arg(controlLabel(window, control, index)));
}

void SetValue(const QString& window, const QString& control, int value, int index)
{
    Control& c = ControlOf(window, control, index);
    // Any nonzero value chooses the option button, so 2 acts like 1.
    if (auto* o = dynamic_cast<OptionButton*>(&c))
        return o->setValue(value != 0);
    if (auto* k = dynamic_cast<CheckBox*>(&c))
        return k->setValue(value);
    throw RuntimeError(438, QStringLiteral("Object doesn't support this property or method (%1)")
                                .arg(controlLabel(window, control, index)));
}

namespace {

// Built on first call, so registrations run from static initialisers in other .cpp files find the
// table already constructed.
QHash<QString, std::function<bool()>>& procedures()
{
    static QHash<QString, std::function<bool()>> table;
    return table;
}

QString procedureKey(const QString& owner, const QString& procedure)
{
    return owner.toLower() + QLatin1Char('.') + procedure.toLower();
}

} // namespace

// A second registration under the same key replaces the first; the true result lets the macros
// initialise a static bool.
bool RegisterProcedure(const QString& owner, const QString& procedure, std::function<bool()> body)
{
    procedures().insert(procedureKey(owner, procedure), std::move(body));
    return true;
}

bool HasProcedure(const QString& owner, const QString& procedure)
{
    return procedures().contains(procedureKey(owner, procedure));
}

bool Call(const QString& owner, const QString& procedure)
{
    const auto it = procedures().constFind(procedureKey(owner, procedure));
    if (it == procedures().constEnd())
        missing(owner + QLatin1Char('.') + procedure);
    return it.value()();
}

} // namespace forms
