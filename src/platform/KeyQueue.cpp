/*
 * Queues synthetic Tab keystrokes on the event loop, holds them while message boxes are open, and
 * drops them when an entry is refused. It also records which widget received each key press, so
 * that a release can be matched to its window. Each queued key is a zero-delay timer that captures
 * the queue's generation; DropQueued bumps the generation, so the timers still pending do nothing.
 * HoldQueued counts nested holds, and when the last one closes it schedules one new timer for each
 * key that came due in the meantime.
 */
#include "platform/KeyQueue.h"

#include "platform/Guard.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace keys {

namespace {

struct Queue {
    // Compared with the value each timer captured: any difference means the key was dropped.
    quint64 generation = 0;   // a refusal starts a new one: older keys are dropped
    int holds = 0;            // message boxes open
    int waiting = 0;          // keys due while a box was open
};

Queue& queue()
{
    static Queue q;
    return q;
}

void pressTab()
{
    guard::RunAction([] {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return;
        // The press goes to the focus widget and may move the focus, so the release is sent to
        // whatever has the focus afterwards, and is not sent when nothing does.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(w, &press);
        if (QWidget* now = QApplication::focusWidget()) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            QApplication::sendEvent(now, &release);
        }
    });
}

void schedule()
{
    // The generation is copied now, so a DropQueued between scheduling and firing makes this key
    // stale.
    QTimer::singleShot(0, qApp, [generation = queue().generation] {
        Queue& q = queue();
        if (generation != q.generation)
            return;   // dropped by a refusal
        if (q.holds > 0) {
            ++q.waiting;   // pressed once the box has closed
            return;
        }
        pressTab();
    });
}

QHash<int, QPointer<QWidget>>& pressedIn()
{
    static QHash<int, QPointer<QWidget>> keys;
    return keys;
}

} // namespace

void QueueTab()
{
    schedule();
}

HoldQueued::HoldQueued()
{
    ++queue().holds;
}

HoldQueued::~HoldQueued()
{
    Queue& q = queue();
    // Only the outermost hold releases the waiting keys. Each key is scheduled anew rather than
    // pressed here, so it still runs after the current handler and a later refusal can still drop
    // it.
    if (--q.holds > 0)
        return;
    for (; q.waiting > 0; --q.waiting)
        schedule();
}

void DropQueued()
{
    Queue& q = queue();
    ++q.generation;
    q.waiting = 0;
    pressedIn().clear();
}

void NotePress(const QKeyEvent* press, QWidget* receiver)
{
    // Auto-repeated presses leave the recorded receiver alone, so the first press of a held key
    // decides where it was pressed.
    if (press && !press->isAutoRepeat())
        pressedIn().insert(press->key(), receiver);
}

bool PressedInWindowOf(const QKeyEvent* release, const QWidget* control)
{
    // The QPointer turns null once the receiving widget is deleted, so a press into a widget since
    // destroyed counts as pressed nowhere.
    const QPointer<QWidget> receiver = pressedIn().value(release->key());
    return receiver && control && receiver->window() == control->window();
}

int KeyCode(const QKeyEvent* e)
{
    const int k = e->key();
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    return 0;
}

int ShiftState(const QKeyEvent* e)
{
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier) s |= 1;
    if (e->modifiers() & Qt::ControlModifier) s |= 2;
    if (e->modifiers() & Qt::AltModifier) s |= 4;
    return s;
}

} // namespace keys
