#pragma once

class QKeyEvent;
class QWidget;

// Keystrokes queued to run after the current handler returns, as if the user
// had pressed them: they go to whatever holds the focus at that time.
namespace keys {

void QueueTab();

// While a message box is open the keys queued are not pressed (they would
// go to the box, or to the window behind it): they wait until it has
// closed. MsgBox holds them for as long as it shows its box.
class HoldQueued {
public:
    HoldQueued();
    ~HoldQueued();
    HoldQueued(const HoldQueued&) = delete;
    HoldQueued& operator=(const HoldQueued&) = delete;
};

// An entry refused (a grid cell's value, a field's Validate) ends what the
// keys pressed so far were doing: the keys queued and not yet pressed are
// dropped (Enter made Tab does not move on from the entry refused), and the
// keys pressed so far are forgotten, so their releases are no key up.
void DropQueued();

// A key as the windows' key handlers know it: Enter 13, Tab 9, Esc 27,
// Backspace 8, Delete 46, the arrows 37 to 40, F1 to F12 112 to 123,
// letters and digits their upper-case character code; 0 for other keys.
int KeyCode(const QKeyEvent* e);
// The shift state of a key: 1 Shift, 2 Ctrl, 4 Alt, added together.
int ShiftState(const QKeyEvent* e);

// Where each key was last pressed: the window runtime notes every press
// before any handler sees it. A release is a key up of a window's control
// only when the press went to that window too (maybe to another of its
// controls, which the press moved the focus from): the key that closed a
// message box is released wherever the focus is once the box is gone.
void NotePress(const QKeyEvent* press, QWidget* receiver);
bool PressedInWindowOf(const QKeyEvent* release, const QWidget* control);

} // namespace keys
