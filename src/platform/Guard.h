#pragma once

#include <QtGlobal>

#include <functional>

// Every user action (menu, button, key, timer) runs inside RunAction: a
// failure that escapes it is reported in a message box and the program goes
// on. Events that code raises (setting a text, choosing an option) call their
// handlers directly, so a failure there reaches the code that raised it.
namespace guard {

void RunAction(const std::function<void()>& action);

// The busy cursor while a long piece of work runs (reading or writing a
// proposal): on from construction to destruction, on every way out of the
// scope, a failure included. Scopes nest.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// While something waits for the user (a message box, a file dialog), the
// normal cursor, also when a busy cursor is on; the busy one is back once
// the scope ends. Outside busy work it does nothing.
class UserWait {
public:
    UserWait();
    ~UserWait();
    UserWait(const UserWait&) = delete;
    UserWait& operator=(const UserWait&) = delete;

private:
    bool m_normal = false;
};

// How many handlers code has raised so far: a value set by code whose
// setting raised none changed nothing but its own control.
inline quint64 raisedCount = 0;

// Runs a handler if there is one.
inline void Raise(const std::function<void()>& handler)
{
    if (handler) {
        ++raisedCount;
        handler();
    }
}

} // namespace guard
