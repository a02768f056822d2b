#pragma once

#include <QString>

#include <functional>

// What the windows ask of the main window, which sits above them: the main
// window connects these when it is made, so no window includes it.
namespace shellhooks {

// Sets the main window's caption (the application form's path box does).
inline std::function<void(const QString&)> SetMainCaption;

} // namespace shellhooks
