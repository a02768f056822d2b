/*
 * Test doubles for the program's message boxes, file dialogs, end-program call and printing. Each
 * constructor installs a handler on its hook that records the request and answers from a queue or
 * a set value. Each destructor installs an empty handler, so the doubles are meant to be used one
 * per hook and scoped to a test.
 */
#include "ScriptedServices.h"

#include "platform/AppInfo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace testsupport {

ScriptedMessages::ScriptedMessages()
{
    // Every request is recorded. When no key is set, the next queued answer is returned, or OK
    // once the queue is empty.
    msg::SetHandler([this](const msg::Request& r) {
        m_shown.append(r);
        if (m_key != Qt::Key_unknown)
            return standInBox(r);
        return m_answers.isEmpty() ? int(msg::vbOK) : m_answers.dequeue();
    });
}

// Shows a real window with a focused OK button, sends the set key to that button, then hides and
// deletes the window. Space also gets its release sent to the button. For any other key, the
// release goes later, to whatever widget has focus once the owner is active again.
int ScriptedMessages::standInBox(const msg::Request& r)
{
    QPointer<QWidget> owner = QApplication::activeWindow();
    auto box = std::make_unique<QWidget>();
    box->setWindowTitle(r.title);
    auto* ok = new QPushButton(QStringLiteral("OK"), box.get());
    box->show();
    QApplication::setActiveWindow(box.get());
    ok->setFocus();
    QCoreApplication::processEvents();

    const Qt::Key key = m_key;
    const auto send = [](QWidget* to, QEvent::Type type, Qt::Key k) {
        QKeyEvent e(type, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QApplication::sendEvent(to, &e);
    };
    send(ok, QEvent::KeyPress, key);
    if (key == Qt::Key_Space)
        send(ok, QEvent::KeyRelease, key);
    box->hide();
    QApplication::setActiveWindow(nullptr);
    box.reset();
    // The owner is held by a QPointer, so a window deleted before the timer fires is skipped.
    QTimer::singleShot(0, qApp, [owner, key, send] {
        if (owner) {
            owner->activateWindow();
            QApplication::setActiveWindow(owner);
        }
        if (key != Qt::Key_Space)
            if (QWidget* focus = QApplication::focusWidget())
                send(focus, QEvent::KeyRelease, key);
    });
    // Keys other than Esc take the queued answer. Esc gives OK for vbOKOnly, No for vbYesNo, and
    // Cancel for anything else.
    if (key != Qt::Key_Escape)
        return m_answers.isEmpty() ? int(msg::vbOK) : m_answers.dequeue();
    // Esc closes a box without a button: its cancel answer, or OK.
    switch (r.buttons()) {
    case msg::vbOKOnly: return msg::vbOK;
    case msg::vbYesNo: return msg::vbNo;
    default: return msg::vbCancel;
    }
}

ScriptedMessages::~ScriptedMessages() { msg::SetHandler({}); }

QStringList ScriptedMessages::prompts() const
{
    QStringList out;
    for (const auto& r : m_shown)
        out << r.prompt;
    return out;
}

ScriptedFileDialogs::ScriptedFileDialogs()
{
    filedialog::SetHandler([this](const filedialog::Request& r) -> std::optional<QString> {
        m_asked.append(r);
        // An empty queue answers with no path.
        return m_answers.isEmpty() ? std::nullopt : m_answers.dequeue();
    });
}

ScriptedFileDialogs::~ScriptedFileDialogs() { filedialog::SetHandler({}); }

EndProgramRecorder::EndProgramRecorder()
{
    appinfo::SetEndProgramHandler([this] { m_ended = true; });
}

EndProgramRecorder::~EndProgramRecorder() { appinfo::SetEndProgramHandler({}); }

RecordingPrinter::RecordingPrinter()
{
    report::SetPrintSink([this](const report::PrintJob& job) -> report::PrintResult {
        // The page count is 0 when the job has no rendering. A non-empty m_failure makes every job
        // report Failed with that text.
        m_jobs.append({job.report, job.title, job.showDialog, job.rendering ? job.rendering->pageCount() : 0});
        if (!m_failure.isEmpty())
            return {report::PrintResult::Failed, m_failure};
        return {report::PrintResult::Printed, {}};
    });
}

RecordingPrinter::~RecordingPrinter() { report::SetPrintSink({}); }

QStringList RecordingPrinter::reports() const
{
    QStringList out;
    for (const Job& j : m_jobs)
        out << j.report;
    return out;
}

// Drops the "Proposal has been created [ " confirmation. Any prompt left over is unexpected.
QStringList UnexpectedPrompts(const ScriptedMessages& messages)
{
    QStringList out;
    for (const QString& p : messages.prompts())
        if (!p.startsWith(QLatin1String("Proposal has been created [ ")))
            out << p;
    return out;
}

} // namespace testsupport
