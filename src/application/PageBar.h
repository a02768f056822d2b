#pragma once

#include "platform/Form.h"

// The page bar that the application form and its continuation share: the
// application is one form of eight pages on two windows (pages 0 to 3 on the
// application form, 4 to 7 on the continuation) with one current page,
// mdlProject::intCurrentFormNo. Each window carries the same bar: "Previous",
// the page buttons "1" to "9" (index 0 to 8; "9" hidden) and "Next".
namespace pagebar {

// The name screen readers announce both windows by; their title bars show
// no caption.
inline constexpr const char* kApplicationName = "Particulars of Development";

// Builds the bar into its frame (without border) and registers its controls.
void Build(Form& form, QWidget* parent, Frame*& frame, const QString& frameName, CommandButton*& previous,
           const QString& previousName, ControlArray<CommandButton>& pages, const QString& pagesName,
           CommandButton*& next, const QString& nextName);

// The current page's button takes the header colour and bold type, the
// others the window colour.
void Colour(const ControlArray<CommandButton>& pages, int current);

} // namespace pagebar
