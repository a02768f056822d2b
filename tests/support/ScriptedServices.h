#pragma once

#include "platform/FileDialogService.h"
#include "platform/MessageService.h"
#include "platform/ReportOutput.h"

#include <QList>
#include <Qt>
#include <QQueue>
#include <optional>

namespace testsupport {

// Answers every message box from a queue (vbOK when it is empty) and keeps
// what was shown. Installed for its lifetime.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    void answer(int reply) { m_answers.enqueue(reply); }
    // From now on each box is answered with a key, as on a real box: while
    // it is open it is a window of its own holding the focus, so the
    // program's window is inactive; the key's press closes it (Space: its
    // release), no window is active until the desktop gives the program's
    // window back the activation a moment later, and what is left of the
    // key (the release of Enter or Esc) reaches whatever has the focus then.
    void answerWithKey(Qt::Key key) { m_key = key; }
    const QList<msg::Request>& shown() const { return m_shown; }
    QStringList prompts() const;
    msg::Request last() const { return m_shown.isEmpty() ? msg::Request{} : m_shown.last(); }
    void clear() { m_shown.clear(); }

private:
    int standInBox(const msg::Request& r);

    QQueue<int> m_answers;
    QList<msg::Request> m_shown;
    Qt::Key m_key = Qt::Key_unknown;
};

// The prompts shown, less the confirmations of written files ("Proposal
// has been created [ ...").
QStringList UnexpectedPrompts(const ScriptedMessages& messages);

// Answers file dialogs from a queue (cancelled when it is empty) and keeps
// what was asked.
class ScriptedFileDialogs {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs();
    void choose(const QString& path) { m_answers.enqueue(path); }
    void cancel() { m_answers.enqueue(std::nullopt); }
    const QList<filedialog::Request>& asked() const { return m_asked; }

private:
    QQueue<std::optional<QString>> m_answers;
    QList<filedialog::Request> m_asked;
};

// Records that the program was ended instead of ending it.
class EndProgramRecorder {
public:
    EndProgramRecorder();
    ~EndProgramRecorder();
    bool ended() const { return m_ended; }

private:
    bool m_ended = false;
};

// Records every report sent to the printer instead of printing it, in order;
// while a failure is set every job fails with it. Installed for its lifetime.
class RecordingPrinter {
public:
    struct Job {
        QString report;
        QString title;
        bool showDialog = false;
        int pages = 0;
    };
    RecordingPrinter();
    ~RecordingPrinter();
    const QList<Job>& jobs() const { return m_jobs; }
    QStringList reports() const;
    void failWith(const QString& failure) { m_failure = failure; }   // empty: print again

private:
    QList<Job> m_jobs;
    QString m_failure;
};

} // namespace testsupport
