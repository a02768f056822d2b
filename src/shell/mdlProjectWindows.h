#pragma once

#include <QString>

class Form;
class TextBox;

// The shared services that act on windows.
namespace mdlProject {

// Gives every control of the window FormBackColor, except date pickers, text
// boxes, command buttons, combo boxes, timers and lines; the window itself is
// not painted.
void PaintControls(Form& window);

// Enter as Tab, for a window's key preview: on Enter (13) queues one Tab,
// so the focus moves on once the handler returns; the key is not consumed.
// With titleCase, a text box being left is put in title case (ProperCase).
void EnterAsTab(Form& window, int keyCode, bool titleCase);

// Every date picker of the window gets the current date and time.
void SetDatesToday(Form& window);

// The amount of a payment row (or the check of a checklist page box, with
// all three boxes the same and compute False): refuses a value holding a
// letter ("Enter Numeric Data", titled "Payment Detail") or a special
// character ("Do not enter any special character [!@#$%^&*]", titled
// "Payment Details") by emptying and focusing the value box; with compute
// set, writes value x rate into the amount box. A value or rate that is no
// number writes nothing.
void CalcAmount(TextBox* valueBox, TextBox* rateBox, TextBox* amountBox, bool compute);

// The title of the questions the proposal's life cycle asks (Exit, New, Open).
inline const QString kExitTitle = QStringLiteral("ZARVI KAVREL UTILITY ");

// What Exit asks, from the menu, the main window's close box or a window's
// Close button, while the proposal holds changes not saved.
inline const QString kExitUnsavedPrompt =
    QStringLiteral(" The proposal has changes that are not saved. Do you want to Exit and lose them ? ");

// Before the proposal's unsaved changes would be lost (Exit, New, Open):
// true when nothing is unsaved, else asks the prompt with Yes and No, No
// the default button (Enter keeps the work), and answers whether Yes was
// chosen.
bool MayLoseUnsavedChanges(const QString& prompt);

// The exit routine: unloads the payment window, the mandatory checklist, the
// application form's continuation and the application form (those the
// program has), then ends the program at once, without saving. With nothing
// unsaved it asks nothing; while the proposal holds changes not saved it
// asks kExitUnsavedPrompt first, and No returns with every window and entry
// as it was.
void ExitApplication();

} // namespace mdlProject
