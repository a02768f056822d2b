#pragma once

#include "platform/Form.h"

#include <QString>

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

// The text of a text box, label, list, button or date picker.
QString Text(const QString& window, const QString& control, int index = -1);
void SetText(const QString& window, const QString& control, const QString& text, int index = -1);

// Option buttons and check boxes: 1 chosen / ticked, else 0. Setting raises
// Click as the user's choice would (an option button set to 0 raises nothing).
int Value(const QString& window, const QString& control, int index = -1);
void SetValue(const QString& window, const QString& control, int value, int index = -1);

// List position of a list (-1 for none); setting raises Click.
int ListIndex(const QString& window, const QString& control, int index = -1);
void SetListIndex(const QString& window, const QString& control, int position, int index = -1);

} // namespace forms
