#pragma once

#include "platform/FileDialogService.h"
#include "platform/MessageService.h"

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

} // namespace testsupport
