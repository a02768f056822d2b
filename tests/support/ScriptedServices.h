#pragma once

#include "platform/FileDialogService.h"
#include "platform/MessageService.h"
#include "platform/ReportOutput.h"

#include <QList>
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
    const QList<msg::Request>& shown() const { return m_shown; }
    QStringList prompts() const;
    msg::Request last() const { return m_shown.isEmpty() ? msg::Request{} : m_shown.last(); }
    void clear() { m_shown.clear(); }

private:
    QQueue<int> m_answers;
    QList<msg::Request> m_shown;
};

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
