#include "ScriptedServices.h"

#include "platform/AppInfo.h"

namespace testsupport {

ScriptedMessages::ScriptedMessages()
{
    msg::SetHandler([this](const msg::Request& r) {
        m_shown.append(r);
        return m_answers.isEmpty() ? int(msg::vbOK) : m_answers.dequeue();
    });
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

} // namespace testsupport
