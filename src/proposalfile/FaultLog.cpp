#include "proposalfile/FaultLog.h"

#include "platform/Controls.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "proposalfile/HeldOnce.h"
#include "proposalfile/ProposalDocument.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <algorithm>
#include <iterator>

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
        m_outer->m_notes += m_notes;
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

QStringList FaultLog::listed() const
{
    QStringList whole;
    QStringList first;
    QStringList rest;
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        (m_notes[i] == Note::WholeFile ? whole : m_notes[i] == Note::Elsewhere ? first : rest).append(m_lines[i]);
    return whole + first + rest;
}

Note FaultLog::note(qsizetype line) const
{
    return m_notes.value(line, Note::Plain);
}

void FaultLog::markElsewhere(qsizetype line)
{
    if (line >= 0 && line < m_notes.size())
        m_notes[line] = Note::Elsewhere;
}

qsizetype FaultLog::lastAt(const QString& where) const
{
    return m_lastAt.value(where, -1);
}

void FaultLog::append(const QString& where, const QString& line, Note note)
{
    m_lines.append(line);
    m_notes.append(note);
    m_lastAt.insert(where, m_lines.size() - 1);
}

void FaultLog::amend(qsizetype line, const QString& more)
{
    if (line >= 0 && line < m_lines.size())
        m_lines[line] += more;
}

QString FaultLog::headOf(const QString& file, const Readings& readings) const
{
    // The file's name as the box that refuses a file shows it: a character
    // of it the box would not show (an override that turns the line around)
    // is marked.
    const QString name = QDir::toNativeSeparators(file);
    const bool onBytes = m_notes.contains(Note::WholeFile);
    const bool onValues = std::any_of(m_notes.cbegin(), m_notes.cend(), [](Note n) { return n != Note::WholeFile; });
    if (!onBytes)
        return file.isEmpty() ? QStringLiteral("These values could not be read as the file holds them:")
                              : QStringLiteral("These values of \"%1\" could not be read as the file holds them:").arg(name);
    const QString theFile = file.isEmpty() ? QStringLiteral("The file") : QStringLiteral("The file \"%1\"").arg(name);
    if (!readings.readAs.isEmpty())
        return QStringLiteral("%1 was read as %2, and these values of it read otherwise as %3%4:")
            .arg(theFile, readings.readAs, readings.otherAs,
                 onValues ? QStringLiteral(" or could not be read as the file holds them") : QString());
    const QString how = file.isEmpty() ? QStringLiteral("How the characters of the file were read")
                                       : QStringLiteral("How the characters of \"%1\" were read").arg(name);
    return how + (onValues ? QStringLiteral(", and the values of it that could not be read as the file holds them:") : QStringLiteral(":"));
}

void FaultLog::show(const QString& file, const Readings& readings) const
{
    if (m_lines.isEmpty())
        return;
    const QString head = ShortLine(headOf(file, readings));
    // The first lines stand for the rest: a box of thousands of lines is of
    // no use to anyone. Each is whole (the box wraps it) but for a run of
    // thousands of characters without a blank, and the box takes as many as
    // it shows whole, so the count of the rest always shows.
    constexpr qsizetype kShown = 20;
    const QStringList all = listed();
    QStringList shown;
    for (const QString& line : all.mid(0, kShown))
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
    // The whole list goes with the box: every line can be read, scrolled
    // to, selected and copied, however many the box leaves out.
    QStringList details;
    details.reserve(all.size());
    for (const QString& line : all)
        details << ShortLine(line);
    msg::MsgBox(text(lines), details.join(QLatin1Char('\n')), msg::vbExclamation + msg::vbOKOnly, kReadTitle);
}

void Fault(const QString& where, const QString& what, Note note)
{
    const QString line = where + QStringLiteral(": ") + what;
    if (FaultLog* log = currentLog()) {
        log->append(where, line, note);
        return;
    }
    msg::MsgBox(ShortLine(line), msg::vbExclamation + msg::vbOKOnly, kReadTitle);
}

namespace {

// Code points Unicode lets a renderer show as nothing (its default-ignorable
// code points), whatever their class: the soft hyphen, the combining
// grapheme joiner, the Hangul fillers, the Khmer inherent vowels, the
// Mongolian and other variation selectors, the zero-width space, joiners and
// no-break space, the marks, embeddings, overrides and isolates of the
// writing direction, the invisible operators, the shorthand format controls,
// the musical beams and phrases, the tags, and the code points kept for more
// of them.
constexpr std::pair<char32_t, char32_t> kIgnorable[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},   {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool ignorable(char32_t c)
{
    return std::any_of(std::begin(kIgnorable), std::end(kIgnorable),
                       [c](const std::pair<char32_t, char32_t>& range) { return c >= range.first && c <= range.second; });
}

// A character the box shows as blank space that is not the plain blank: a
// no-break space and the other blanks of Unicode, and the symbols drawn as
// nothing but their width (the blank Braille pattern, the null notehead).
bool unseenBlank(char32_t c)
{
    return (QChar::isSpace(c) && c != U' ' && c != U'\t' && c != U'\n' && c != U'\r') || c == 0x2800 || c == 0x1D159;
}

// How a note shows a character the box would not: by its code, "⟨U+200F⟩",
// one the box may show as nothing (a default-ignorable one, a character of
// Unicode's format class, a control character but a tab and a line break,
// which a value marks otherwise, half of a surrogate pair); an unseen blank
// "⍽". Empty for any other.
QString unseenMark(char32_t c)
{
    if (c == U'\t' || c == U'\n' || c == U'\r')
        return QString();
    const QChar::Category category = QChar::category(c);
    if (ignorable(c) || category == QChar::Other_Format || category == QChar::Other_Control || category == QChar::Other_Surrogate)
        return QChar(0x27E8) + QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper() + QChar(0x27E9);
    if (unseenBlank(c))
        return QString(QChar(0x237D));
    return QString();
}

// The character at `i` (a surrogate pair whole) and its length.
std::pair<char32_t, qsizetype> characterAt(QStringView text, qsizetype i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    return {text[i].unicode(), 1};
}

// Whether the text may be cut before `at`: not within a surrogate pair, a
// line break written CR LF or a mark "⟨U+200F⟩".
bool cutsWhole(QStringView text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return true;
    if ((text[at - 1].isHighSurrogate() && text[at].isLowSurrogate())
        || (text[at - 1] == QLatin1Char('\r') && text[at] == QLatin1Char('\n')))
        return false;
    // A mark is "⟨U+" and four to six hex digits, then "⟩".
    constexpr qsizetype kLongestMark = 10;
    const qsizetype near = qMax<qsizetype>(0, at - kLongestMark + 1);
    const qsizetype found = text.sliced(near, at - near).lastIndexOf(QChar(0x27E8));
    if (found < 0)
        return true;
    const qsizetype open = near + found;
    if (!text.sliced(open + 1).startsWith(QLatin1String("U+")))
        return true;
    const auto hexDigit = [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    };
    qsizetype close = open + 3;
    while (close < text.size() && close - open < kLongestMark && hexDigit(text[close]))
        ++close;
    return close - open < 7 || close >= text.size() || text[close] != QChar(0x27E9) || close < at;
}

// The nearest place at or before `at` (after it: `later`) where the text
// may be cut whole.
qsizetype wholeCut(QStringView text, qsizetype at, bool later = false)
{
    at = qBound<qsizetype>(0, at, text.size());
    while (!cutsWhole(text, at))
        at += later ? 1 : -1;
    return at;
}

// The characters [from, to) of a value as a note shows them, each marked
// by its place in the whole value (a blank at its ends or beside another).
QString marked(const QString& value, qsizetype from, qsizetype to)
{
    const QChar blank(QLatin1Char(' '));
    QString out;
    out.reserve(to - from);
    for (qsizetype i = from; i < to;) {
        const auto [c, length] = characterAt(QStringView(value).first(to), i);
        if (c == U'\r') {
            // CR LF is one line break, one mark.
            if (!(i + 1 < to && value[i + 1] == QLatin1Char('\n')))
                out += QChar(0x21B5);
        } else if (c == U'\n') {
            out += QChar(0x21B5);
        } else if (c == U'\t') {
            out += QChar(0x2192);
        } else if (const QString mark = unseenMark(c); !mark.isEmpty()) {
            out += mark;
        } else if (c == U' ' && (i == 0 || i == value.size() - 1 || value[i - 1] == blank || value[i + 1] == blank)) {
            out += QChar(0x00B7);
        } else {
            out += QStringView(value).sliced(i, length);
        }
        i += length;
    }
    return out;
}

// The part [from, to) of a value in quotes: the whole value, or the part
// with "…" for what is left out at either end and then the value's length.
QString quotedPart(const QString& value, qsizetype from, qsizetype to)
{
    const QString ellipsis(QChar(0x2026));
    const QString shown = QLatin1Char('"') + (from > 0 ? ellipsis : QString()) + marked(value, from, to)
                          + (to < value.size() ? ellipsis : QString()) + QLatin1Char('"');
    return from == 0 && to == value.size() ? shown : shown + QStringLiteral(" (%1 characters)").arg(value.size());
}

// A long value shortened around the place `at` where it differs from the
// value it is shown beside: some characters before it, more from it on.
QString quotedAround(const QString& value, qsizetype at)
{
    if (value.size() <= kLongValue)
        return Quoted(value);
    constexpr qsizetype kBefore = 40;
    constexpr qsizetype kFrom = 160;
    const qsizetype to = wholeCut(value, qMin(value.size(), at + kFrom), true);
    const qsizetype from = wholeCut(value, qMax<qsizetype>(0, to - kBefore - kFrom));
    return quotedPart(value, from, to);
}

} // namespace

QString Quoted(const QString& value)
{
    if (value.size() <= kLongValue)
        return quotedPart(value, 0, value.size());
    // Its start and its end, with the length.
    constexpr qsizetype kEnds = 100;
    return QStringLiteral("\"%1\u2026%2\" (%3 characters)")
        .arg(marked(value, 0, wholeCut(value, kEnds)), marked(value, wholeCut(value, value.size() - kEnds, true), value.size()),
             QString::number(value.size()));
}

QString QuotedElement(const xml::XmlNode& node)
{
    if (node.isNull())
        return QString();
    if (node.isText())
        return Quoted(node.text());
    // Where an element was taken from: what stood there.
    if (node.isMark())
        return QLatin1Char('(') + node.markText() + QLatin1Char(')');
    QString out = node.nodeName();
    for (const auto& [name, value] : node.attributes())
        out += QLatin1Char(' ') + name + QLatin1Char('=') + Quoted(value);
    if (node.elements().isEmpty() && !HoldsMark(node))
        return out + QLatin1Char(' ') + Quoted(node.text());
    QStringList inside;
    for (const xml::XmlNode& child : node.childNodes())
        inside << QuotedElement(child);
    return out + QStringLiteral(" {") + inside.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString ElementsInValue(const xml::XmlNode& node)
{
    if (node.elements().isEmpty())
        return QString();
    return QStringLiteral("holds elements where only text belongs, %1; it was read as its text, %2, and the next save leaves the "
                          "elements' tags out")
        .arg(QuotedElement(node), Quoted(node.text()));
}

QString ValueText(const xml::XmlNode& node, const QString& where)
{
    if (const QString note = ElementsInValue(node); !note.isEmpty())
        Fault(where, note, Note::Elsewhere);
    return node.text();
}

QString TextAmongElements(const xml::XmlNode& node)
{
    QStringList texts;
    for (const xml::XmlNode& child : node.childNodes())
        if (child.isText() && !convert::TrimBlanks(child.text()).isEmpty())
            texts << Quoted(child.text());
    if (texts.isEmpty())
        return QString();
    return QStringLiteral("holds text where only elements belong, %1; the next save leaves %2 out")
        .arg(texts.join(QStringLiteral(" and ")), texts.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}

void NoteTextAmongElements(const xml::XmlNode& node, const QString& where)
{
    if (const QString note = TextAmongElements(node); !note.isEmpty())
        Fault(where, note, Note::Elsewhere);
}

std::pair<QString, QString> QuotedBoth(const QString& first, const QString& second)
{
    qsizetype at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    return {quotedAround(first, at), quotedAround(second, at)};
}

QString NextSaveWrites(const QString& written, const std::optional<QString>& read)
{
    if (written.isEmpty())
        return QStringLiteral("the next save writes it empty");
    return QStringLiteral("the next save writes ") + (read ? QuotedBoth(*read, written).second : Quoted(written));
}

QString SaveWritesOtherwise(const QString& read, const QString& written)
{
    return QuotedBoth(read, written).first + QStringLiteral(" was read; ") + NextSaveWrites(written, read);
}

std::optional<Attribute> AttributeRead(const xml::XmlNode& node, const char* name)
{
    std::optional<Attribute> other;
    for (const auto& [written, value] : node.attributes()) {
        if (written == QLatin1String(name))
            return Attribute{written, value};
        if (!other && written.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            other = Attribute{written, value};
    }
    return other;
}

QString AttributeSaveWrites(const std::optional<Attribute>& read, const char* name, const QString& written, const QString& why)
{
    const QLatin1String named(name);
    const QString said = why.isEmpty() ? QString() : QStringLiteral("; ") + why;
    if (!read)
        return QStringLiteral("the attribute %1 is missing%2; %3").arg(named, said, NextSaveWrites(written));
    if (read->name == named) {
        if (read->value == written && why.isEmpty())
            return QString();
        return QStringLiteral("the attribute %1: %2%3; %4")
            .arg(named, QuotedBoth(read->value, written).first + QStringLiteral(" was read"), said, NextSaveWrites(written, read->value));
    }
    const auto [value, writes] = QuotedBoth(read->value, written);
    return QStringLiteral("the attribute %1: %2 was read%3; the next save writes %4=%5").arg(read->name, value, said, named, writes);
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
    if (told == written)
        return;
    // A line that does not quote the value read (a message a handler gave)
    // gives it here.
    const QString noted = log.lines().at(line);
    if (!noted.contains(Quoted(read)) && !noted.contains(QuotedBoth(read, written).first))
        log.amend(line, QStringLiteral("; ") + SaveWritesOtherwise(read, written));
    else
        log.amend(line, QStringLiteral("; ") + NextSaveWrites(written, read));
}

QString ParserStop(const xml::XmlError& error)
{
    if (!error.hasPlace())
        return QString();
    if (error.before.isEmpty() && error.after.isEmpty())
        return QStringLiteral("The file holds no text.");
    const QChar ellipsis(0x2026);
    QString before = Quoted(error.before);
    if (!error.fromStart)
        before.insert(1, ellipsis);
    QString after = Quoted(error.after);
    if (!error.toEnd)
        after.insert(after.size() - 1, ellipsis);
    QString where;
    if (!error.openElements.isEmpty())
        where = QStringLiteral("in ") + error.openElements.join(QLatin1Char('/'))
                + (error.previousElement.isEmpty() ? QString() : QStringLiteral(", after its element ") + error.previousElement);
    else if (!error.previousElement.isEmpty())
        where = QStringLiteral("after the root element ") + error.previousElement;
    else
        where = QStringLiteral("before the root element");
    if (error.after.isEmpty())
        return QStringLiteral("The reading stopped %1, at the end of the file, after %2.").arg(where, before);
    if (error.before.isEmpty())
        return QStringLiteral("The reading stopped %1, at the start of the file, before %2.").arg(where, after);
    return QStringLiteral("The reading stopped %1, between %2 and %3.").arg(where, before, after);
}

QString ShortLine(const QString& text)
{
    // What the box would not show is marked, also where a line gives a name
    // read from the file, or a message, as it stands.
    QString line;
    bool marks = false;
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, length] = characterAt(text, i);
        const QString mark = c == U'\t' ? QString() : unseenMark(c);
        if (!mark.isEmpty() && !marks) {
            marks = true;
            line = text.first(i);
        }
        if (marks)
            line += mark.isEmpty() ? QStringView(text).sliced(i, length) : QStringView(mark);
        i += length;
    }
    if (!marks)
        line = text;
    if (line.size() <= kLongWord)
        return line;
    constexpr qsizetype kStart = 100;
    constexpr qsizetype kEnd = 60;
    QString out;
    qsizetype i = 0;
    while (i < line.size()) {
        qsizetype end = line.indexOf(QLatin1Char(' '), i);
        if (end < 0)
            end = line.size();
        const qsizetype length = end - i;
        if (length > kLongWord) {
            // Cut where no character or mark is split.
            out += QStringView(line).sliced(i, wholeCut(line, i + kStart) - i);
            out += QChar(0x2026);
            const qsizetype from = wholeCut(line, end - kEnd, true);
            out += QStringView(line).sliced(from, end - from);
        } else {
            out += QStringView(line).mid(i, length);
        }
        if (end < line.size())
            out += QLatin1Char(' ');
        i = end + 1;
    }
    return out;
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
        // The value was not taken.
        Fault(where, b.what, Note::Elsewhere);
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

QString FirstFew(const QStringList& named, qint64 total)
{
    total = qMax<qint64>(total, named.size());
    QString out = named.mid(0, kFewNamed).join(QStringLiteral(", "));
    if (total > kFewNamed)
        out += QStringLiteral(" and %1 more").arg(total - kFewNamed);
    return out;
}

NumberNote ReadNumberValue(const QString& value, const QString& box, bool whole)
{
    if (convert::TrimValueBlanks(value).isEmpty())
        return {QString(), QString()};
    const convert::DecimalRead r = convert::ReadDecimal(value, whole);
    if (!r.plain)
        return {std::nullopt, Quoted(value) + (whole ? QStringLiteral(" is not a whole number; ") : QStringLiteral(" is not a number; "))
                                  + box + QStringLiteral(" was left as a new window has it")};
    if (r.grouped)
        return {r.plain, Quoted(value) + QStringLiteral(" has thousands grouping; ") + box + QStringLiteral(" was given ") + *r.plain};
    return {r.plain, QString()};
}

QString CutOff(const QString& value, qsizetype kept)
{
    return QStringLiteral("%1 is longer than the box holds (%2 characters); the rest was cut off")
        .arg(QuotedBoth(value, value.left(kept)).first, QString::number(kept));
}

void PutText(const QString& window, const QString& control, const QString& value, const QString& where, int index)
{
    Control& c = forms::ControlOf(window, control, index);
    QLineEdit* line = qobject_cast<QLineEdit*>(c.widget());
    if (auto* list = qobject_cast<QComboBox*>(c.widget()))
        line = list->lineEdit();
    if (line && value.size() > line->maxLength()) {
        Fault(where, CutOff(value, line->maxLength()), Note::Elsewhere);
        c.setControlText(value.left(line->maxLength()));
        return;
    }
    c.setControlText(value);
}

} // namespace proposalfile
