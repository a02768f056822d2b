/*
 * Counts the open busy-cursor scopes so that UserWait pushes an arrow cursor only while a wait
 * cursor is showing. RunAction runs a user action so that any exception, except a program end,
 * which is swallowed, ends in a critical message box instead of leaving the handler.
 */
#include "platform/Guard.h"

#include "platform/AppInfo.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"

#include <QGuiApplication>

#include <exception>

namespace guard {

namespace {
// How many busy scopes are open.
int busyDepth = 0;
} // namespace

BusyCursor::BusyCursor()
{
    ++busyDepth;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
    --busyDepth;
}

// The choice is made once, from the busy depth at construction, and the destructor pops only the
// cursor it pushed, so the override-cursor stack stays balanced.
UserWait::UserWait() : m_normal(busyDepth > 0)
{
    if (m_normal)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

UserWait::~UserWait()
{
    if (m_normal)
        QGuiApplication::restoreOverrideCursor();
}

void RunAction(const std::function<void()>& action)
{
    if (!action)
        return;
    try {
        action();
    } catch (const appinfo::ProgramEnded&) {
        // The program is ending; nothing more runs.
    } catch (const RuntimeError& e) {
        msg::MsgBox(QString::number(e.number()) + QStringLiteral(" : ") + e.description(), msg::vbCritical);
    } catch (const std::exception& e) {
        msg::MsgBox(QString::fromLocal8Bit(e.what()), msg::vbCritical);
    } catch (...) {
        msg::MsgBox(QStringLiteral("Unexpected failure"), msg::vbCritical);
    }
}

} // namespace guard
