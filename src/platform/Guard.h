#pragma once

#include <functional>

// Every user action (menu, button, key, timer) runs inside RunAction: a
// failure that escapes it is reported in a message box and the program goes
// on. Events that code raises (setting a text, choosing an option) call their
// handlers directly, so a failure there reaches the code that raised it.
namespace guard {

void RunAction(const std::function<void()>& action);

// Runs a handler if there is one.
inline void Raise(const std::function<void()>& handler)
{
    if (handler)
        handler();
}

} // namespace guard
