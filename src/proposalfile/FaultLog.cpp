#include "proposalfile/FaultLog.h"

#include "platform/Controls.h"
#include "platform/FormRegistry.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "proposalfile/ProposalDocument.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace proposalfile {

namespace {

FaultLog*& currentLog()
{
    static FaultLog* log = nullptr;
    return log;
}

} // namespace

FaultLog::FaultLog() : m_outer(currentLog())
{
    currentLog() = this;
}

FaultLog::~FaultLog()
{
    if (m_outer)
        m_outer->m_lines += m_lines;
    currentLog() = m_outer;
}

QStringList FaultLog::lines() const
{
    return m_lines;
}

void FaultLog::show(const QString& file) const
{
    if (m_lines.isEmpty())
        return;
    const QString head = file.isEmpty()
        ? QStringLiteral("These values could not be read as the file holds them:")
        : QStringLiteral("These values of \"%1\" could not be read as the file holds them:").arg(QDir::toNativeSeparators(file));
    // The first lines stand for the rest: a box of thousands of lines is of
    // no use to anyone.
    constexpr qsizetype kShown = 20;
    QString text = head + QLatin1Char('\n') + m_lines.mid(0, kShown).join(QLatin1Char('\n'));
    if (m_lines.size() > kShown)
        text += QStringLiteral("\n\u2026 and %1 more").arg(m_lines.size() - kShown);
    msg::MsgBox(text, msg::vbExclamation + msg::vbOKOnly, kReadTitle);
}

void Fault(const QString& where, const QString& what)
{
    const QString line = where + QStringLiteral(": ") + what;
    if (FaultLog* log = currentLog()) {
        log->m_lines.append(line);
        return;
    }
    msg::MsgBox(line, msg::vbExclamation + msg::vbOKOnly, kReadTitle);
}

QString Quoted(const QString& value)
{
    constexpr qsizetype kLongest = 40;
    const QString shown = value.size() <= kLongest ? value : value.left(kLongest) + QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

void Bad(const QString& what)
{
    throw BadValue{what};
}

void Step(const QString& where, const std::function<void()>& action)
{
    try {
        action();
    } catch (const BadValue& b) {
        Fault(where, b.what);
    } catch (const RuntimeError& e) {
        Fault(where, QString::number(e.number()) + QStringLiteral(" : ") + e.description());
    }
}

void PutText(const QString& window, const QString& control, const QString& value, const QString& where, int index)
{
    Control& c = forms::ControlOf(window, control, index);
    QLineEdit* line = qobject_cast<QLineEdit*>(c.widget());
    if (auto* list = qobject_cast<QComboBox*>(c.widget()))
        line = list->lineEdit();
    if (line && value.size() > line->maxLength()) {
        Fault(where, QStringLiteral("%1 characters, the box holds %2; the rest was cut off").arg(value.size()).arg(line->maxLength()));
        c.setControlText(value.left(line->maxLength()));
        return;
    }
    c.setControlText(value);
}

} // namespace proposalfile
