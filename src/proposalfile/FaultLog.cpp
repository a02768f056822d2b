#include "proposalfile/FaultLog.h"

#include "platform/Controls.h"
#include "platform/Convert.h"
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

FaultLog::FaultLog(bool hold) : m_outer(currentLog()), m_hold(hold)
{
    currentLog() = this;
}

FaultLog::~FaultLog()
{
    currentLog() = m_outer;
    if (m_outer) {
        const qsizetype offset = m_outer->m_lines.size();
        m_outer->m_lines += m_lines;
        for (auto it = m_lastAt.cbegin(); it != m_lastAt.cend(); ++it)
            m_outer->m_lastAt.insert(it.key(), offset + it.value());
    } else if (m_hold) {
        for (const QString& line : std::as_const(m_lines))
            msg::MsgBox(ShortLine(line), msg::vbExclamation + msg::vbOKOnly, kReadTitle);
    }
}

FaultLog* FaultLog::current()
{
    return currentLog();
}

QStringList FaultLog::lines() const
{
    return m_lines;
}

qsizetype FaultLog::lastAt(const QString& where) const
{
    return m_lastAt.value(where, -1);
}

void FaultLog::append(const QString& where, const QString& line)
{
    m_lines.append(line);
    m_lastAt.insert(where, m_lines.size() - 1);
}

void FaultLog::amend(qsizetype line, const QString& more)
{
    if (line >= 0 && line < m_lines.size())
        m_lines[line] += more;
}

void FaultLog::show(const QString& file) const
{
    if (m_lines.isEmpty())
        return;
    const QString head = file.isEmpty()
        ? QStringLiteral("These values could not be read as the file holds them:")
        : QStringLiteral("These values of \"%1\" could not be read as the file holds them:").arg(QDir::toNativeSeparators(file));
    // The first lines stand for the rest: a box of thousands of lines is of
    // no use to anyone. Each is shortened on its own, and the box takes as
    // many as it shows whole, so the count of the rest always shows.
    constexpr qsizetype kShown = 20;
    QStringList shown;
    for (const QString& line : m_lines.mid(0, kShown))
        shown << ShortLine(line);
    const auto text = [&](qsizetype lines) {
        QString t = head + QLatin1Char('\n') + shown.mid(0, lines).join(QLatin1Char('\n'));
        if (m_lines.size() > lines)
            t += QStringLiteral("\n\u2026 and %1 more").arg(m_lines.size() - lines);
        return t;
    };
    qsizetype lines = shown.size();
    while (lines > 1 && !msg::FitsOnScreen(text(lines)))
        --lines;
    msg::MsgBox(text(lines), msg::vbExclamation + msg::vbOKOnly, kReadTitle);
}

void Fault(const QString& where, const QString& what)
{
    const QString line = where + QStringLiteral(": ") + what;
    if (FaultLog* log = currentLog()) {
        log->append(where, line);
        return;
    }
    msg::MsgBox(ShortLine(line), msg::vbExclamation + msg::vbOKOnly, kReadTitle);
}

QString Quoted(const QString& value)
{
    constexpr qsizetype kLongest = 40;
    QString shown = value.size() <= kLongest ? value : value.left(kLongest) + QStringLiteral("...");
    // A line break would break the note's line in the box: it shows as one mark.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\u21B5")).replace(QLatin1Char('\n'), QChar(0x21B5)).replace(QLatin1Char('\r'), QChar(0x21B5));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString NextSaveWrites(const QString& written)
{
    return written.isEmpty() ? QStringLiteral("the next save writes it empty") : QStringLiteral("the next save writes ") + Quoted(written);
}

QString SaveWritesOtherwise(const QString& read, const QString& written)
{
    return Quoted(read) + QStringLiteral(" was read; ") + NextSaveWrites(written);
}

void NoteSaveWrites(FaultLog& log, const QString& where, const QString& read, const QString& written,
                    const std::optional<QString>& told)
{
    // A line break is one whether written CR LF or LF, as a multi-line box
    // keeps it.
    if (read == written || QString(read).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) == written)
        return;
    const qsizetype line = log.lastAt(where);
    if (line < 0) {
        Fault(where, SaveWritesOtherwise(read, written));
        return;
    }
    if (told != written)
        log.amend(line, QStringLiteral("; ") + NextSaveWrites(written));
}

QString ShortLine(const QString& line)
{
    constexpr qsizetype kLongest = 160;
    constexpr qsizetype kEnd = 60;
    if (line.size() <= kLongest)
        return line;
    return line.left(kLongest - kEnd - 3) + QStringLiteral("...") + line.right(kEnd);
}

QString ShortLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = ShortLine(line);
    return lines.join(QLatin1Char('\n'));
}

void Bad(const QString& what)
{
    throw BadValue{what};
}

namespace {
QStringList& places()
{
    static QStringList steps;
    return steps;
}
} // namespace

void Step(const QString& where, const std::function<void()>& action)
{
    places().append(where);
    struct Leave {
        ~Leave() { places().removeLast(); }
    } leave;
    try {
        action();
    } catch (const BadValue& b) {
        Fault(where, b.what);
    } catch (const RuntimeError& e) {
        Fault(where, QString::number(e.number()) + QStringLiteral(" : ") + e.description());
    }
}

QString ReadingPlace()
{
    return places().isEmpty() ? QString() : places().last();
}

QString Counted(qint64 n, const QString& one, const QString& many)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

QString WasWere(qint64 n)
{
    return n == 1 ? QStringLiteral("was") : QStringLiteral("were");
}

NumberNote ReadNumberValue(const QString& value, const QString& box, bool whole)
{
    if (convert::TrimBlanks(value).isEmpty())
        return {QString(), QString()};
    const convert::DecimalRead r = convert::ReadDecimal(value, whole);
    if (!r.plain)
        return {std::nullopt, Quoted(value) + (whole ? QStringLiteral(" is not a whole number; ") : QStringLiteral(" is not a number; "))
                                  + box + QStringLiteral(" was left as a new window has it")};
    if (r.grouped)
        return {r.plain, Quoted(value) + QStringLiteral(" has thousands grouping; ") + box + QStringLiteral(" was given ") + *r.plain};
    return {r.plain, QString()};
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
