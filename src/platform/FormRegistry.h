#pragma once

#include "platform/Form.h"

#include <QString>

#include <functional>
#include <type_traits>

// Windows and their controls reached by name, for code that is not the
// window itself (writers, readers, report fillers): the window class is
// registered with REGISTER_FORM, the control with its name and array index
// when the window builds it. Touching a control through these loads its
// window first, as touching it directly would.
//
//   forms::Text("frmAnnexureA", "txtPayDetail")                 // a box's text
//   forms::SetText("frmDocCheckList", "txtPage", "3", 4)        // element 4 of an array
//   forms::Value("AnnexureACont", "Opt20Y")                     // option button: 1 or 0
//
// A window or control that does not exist raises RuntimeError 91 naming it.
namespace forms {

Form& Get(const QString& window);             // loads the window
Form* Find(const QString& window);            // the default instance, not loaded; nullptr when unknown
bool IsLoaded(const QString& window);

Control& ControlOf(const QString& window, const QString& control, int index = -1);
Control* FindControl(const QString& window, const QString& control, int index = -1);   // nullptr when missing

// A control of a given kind (a list, a date picker): RuntimeError 13 when the
// control is of another kind.
[[noreturn]] void WrongKind(const QString& window, const QString& control, int index);
template <class T>
T& ControlAs(const QString& window, const QString& control, int index = -1)
{
    Control& c = ControlOf(window, control, index);
    if (auto* typed = dynamic_cast<T*>(&c))
        return *typed;
    WrongKind(window, control, index);
}

// The text of a text box, label, list, button or date picker.
QString Text(const QString& window, const QString& control, int index = -1);
void SetText(const QString& window, const QString& control, const QString& text, int index = -1);

// Option buttons and check boxes: 1 chosen / ticked, else 0. Setting raises
// Click as the user's choice would (an option button set to 0 raises nothing).
int Value(const QString& window, const QString& control, int index = -1);
void SetValue(const QString& window, const QString& control, int value, int index = -1);

// Public procedures other subsystems run by name, registered with one line
// in the window's (or module's) .cpp:
//
//   REGISTER_PROCEDURE(frmNaOrder, SaveNaOrder);         // frmNaOrder::instance().SaveNaOrder()
//   forms::Call("frmNaOrder", "SaveNaOrder");
//
// A procedure that answers bool (a save that can be refused) gives its
// answer; any other answers true. Calling a procedure nobody registered
// raises RuntimeError 91 naming it. Names are matched without regard to case.
bool RegisterProcedure(const QString& owner, const QString& procedure, std::function<bool()> body);
bool HasProcedure(const QString& owner, const QString& procedure);
bool Call(const QString& owner, const QString& procedure);

namespace detail {
template <class F>
std::function<bool()> Answering(F f)
{
    return [f]() -> bool {
        if constexpr (std::is_same_v<std::invoke_result_t<F>, bool>) {
            return f();
        } else {
            f();
            return true;
        }
    };
}
} // namespace detail

} // namespace forms

// Registers a window's public procedure (no arguments) under the window's
// class name and the procedure's name.
#define REGISTER_PROCEDURE(cls, proc)                                                              \
    [[maybe_unused]] static const bool cls##_##proc##_procedure_ = forms::RegisterProcedure(      \
        QStringLiteral(#cls), QStringLiteral(#proc), forms::detail::Answering([] { return cls::instance().proc(); }))

// Registers any call under an owner and a name of its own, e.g. a free
// procedure of a module or a handler with its argument:
//   REGISTER_CALL(mdlProject, makeULCScrutinyXML, [] { makeULCScrutinyXML(); });
#define REGISTER_CALL(owner, name, body)                                                           \
    [[maybe_unused]] static const bool owner##_##name##_call_ = forms::RegisterProcedure(         \
        QStringLiteral(#owner), QStringLiteral(#name), forms::detail::Answering(body))
