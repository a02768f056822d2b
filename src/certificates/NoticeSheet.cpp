/*
 * Lays out a printed notice by hand. Sheet keeps a cursor (m_x across, m_top down), and line()
 * walks its parts left to right, appending labels, growing value fields and ruled blanks to a
 * control list, and wrapping to a new row when a part would pass kSheetWidth. newLine() is the
 * only place the row advances, and it does so only when the current row holds something. Every
 * control written by one line() call gets one keep group, which is shared by all lines inside
 * together(). take() hands the controls over as a band and resets the cursor, and NoticeLayout
 * puts three such bands into a sheet-wide layout.
 */
#include "certificates/NoticeSheet.h"

#include "platform/ReportRender.h"

#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace noticesheet {

namespace {
// A text box's inner margins on both sides (the renderer's) and a little room.
constexpr int kTextPadding = 2 * 15 + 20;
}

Sheet::Sheet(const report::Font& text, const report::Font& value) : m_text(text), m_value(value) {}

// Adds kTextPadding (50) to the rounded-up measured width. The same measure decides whether a text
// fits and how wide its label is, so fitting and boxing agree.
int Sheet::textWidth(const QString& text, const report::Font& font) const
{
    const QFontMetricsF fm(report::SheetFont(font, font.size));
    return int(std::ceil(fm.horizontalAdvance(text))) + kTextPadding;
}

// Moves down one pitch only when the row holds something, so two calls in a row, or a call at the
// very start, add no blank row.
void Sheet::newLine(int left)
{
    if (m_lineUsed)
        m_top += kPitch;
    m_x = left;
    m_lineUsed = false;
}

// Always starts a fresh row at x 0. With the defaults (left 0, width 10440) the label centres on
// the whole sheet.
Sheet& Sheet::heading(const QString& text, const report::Font& font, int left, int width)
{
    newLine(0);
    m_controls << report::label(text, left, m_top, width, kBoxHeight).font(font).align(report::Align::Center);
    m_lineUsed = true;
    return *this;
}

Sheet& Sheet::line(const QList<Part>& parts, int indent, int wrapTo)
{
    // A negative wrapTo makes continuation rows start where the first row did.
    if (wrapTo < 0)
        wrapTo = indent;
    newLine(indent);
    const qsizetype first = m_controls.size();
    const bool opensWithValue = !parts.isEmpty() && parts.first().kind == Part::Kind::Value;
    // Inside together(), every line takes the block's group. Otherwise, a line that opens with a
    // value joins the previous line's group so it is kept with the words asking for it. Any other
    // line, or one right after take(), gets a new group.
    const int group = m_group != 0                       ? m_group
                      : opensWithValue && m_lastGroup != 0 ? m_lastGroup
                                                           : report::NewKeepGroup();
    m_lastGroup = group;
    for (const Part& p : parts) {
        switch (p.kind) {
        case Part::Kind::At:
            // When the cursor is already past the edge, the part moves down a row. For example,
            // At(5220) after text reaching 6000 continues at x 5220 on the next row; otherwise the
            // cursor just jumps right.
            if (m_x > p.width)
                newLine(p.width);
            m_x = p.width;
            break;
        case Part::Kind::Value:
        case Part::Kind::Blank: {
            // Wraps only when the box would pass the right edge and the row has already moved past
            // the wrap margin. A box that still overflows is narrowed instead. For example, a 1800
            // value at x 9000 with wrapTo 9000 gets 1440.
            if (m_x + p.width > kSheetWidth && m_x > wrapTo)
                newLine(wrapTo);
            const int width = std::min(p.width, kSheetWidth - m_x);
            if (p.kind == Part::Kind::Value)
                m_controls << report::field(p.text, m_x, m_top, width, kBoxHeight).font(m_value).grows();
            else
                m_controls << report::line(m_x + 30, m_top + kBoxHeight - 15, width - 60);
            m_x += width;
            m_lineUsed = true;
            break;
        }
        case Part::Kind::Text: {
            const report::Font font = p.font.value_or(m_text);
            QString rest = p.text;
            while (!rest.isEmpty()) {
                const int room = kSheetWidth - m_x;
                if (textWidth(rest, font) <= room) {
                    m_controls << report::label(rest, m_x, m_top, textWidth(rest, font), kBoxHeight).font(font);
                    m_x += textWidth(rest, font);
                    m_lineUsed = true;
                    break;
                }
                // As many words as fit here, the rest on the next line.
                const QStringList words = rest.split(QLatin1Char(' '));
                QString head;
                int taken = 0;
                for (int i = 0; i < words.size(); ++i) {
                    const QString candidate = i == 0 ? words[0] : head + QLatin1Char(' ') + words[i];
                    if (textWidth(candidate, font) > room)
                        break;
                    head = candidate;
                    taken = i + 1;
                }
                // If nothing fits and the row is past the wrap margin, the text is retried on a
                // fresh row. Otherwise it is cut below.
                if (taken == 0 || head.trimmed().isEmpty()) {
                    if (m_x > wrapTo) {
                        newLine(wrapTo);
                        continue;
                    }
                    // A single word wider than a whole line: it is cut.
                    m_controls << report::label(rest, m_x, m_top, room, kBoxHeight).font(font);
                    // Filling the row forces the next part onto a new row.
                    m_x = kSheetWidth;
                    m_lineUsed = true;
                    break;
                }
                m_controls << report::label(head, m_x, m_top, textWidth(head, font), kBoxHeight).font(font);
                m_lineUsed = true;
                // The words not taken are rejoined with single spaces and go on at wrapTo.
                rest = words.mid(taken).join(QLatin1Char(' '));
                newLine(wrapTo);
            }
            break;
        }
        }
    }
    // Stamps the group on every control this call added, including those on wrapped rows.
    for (qsizetype i = first; i < m_controls.size(); ++i)
        m_controls[i].keepGroup = group;
    // Set even for an empty parts list, so the next line or gap always moves down a pitch.
    m_lineUsed = true;
    return *this;
}

Sheet& Sheet::together(const std::function<void()>& lines)
{
    // A nested together() reuses the outer group. The saved value is restored afterwards, so lines
    // after the block get groups of their own again.
    const int outer = m_group;
    if (m_group == 0)
        m_group = report::NewKeepGroup();
    lines();
    m_group = outer;
    return *this;
}

Sheet& Sheet::gap(int twips)
{
    // Closes the current row first, so after a used row the top moves by kPitch plus twips.
    newLine(0);
    m_top += twips;
    return *this;
}

// Adds one pitch when the last row holds controls, so that row's height is counted.
report::Band Sheet::band() const { return report::Band(m_top + (m_lineUsed ? kPitch : 0), m_controls); }

report::Band Sheet::take()
{
    report::Band b = band();
    m_controls.clear();
    // Cleared so a value-first line in the next band does not join a group from the previous band.
    m_lastGroup = 0;
    m_top = 0;
    m_x = 0;
    m_lineUsed = false;
    return b;
}

report::Layout NoticeLayout(const QString& caption, const report::Band& head, const report::Band& body,
                            const report::Band& signature)
{
    report::Layout layout;
    layout.caption = caption;
    layout.font = report::Verdana(9);
    layout.reportHeader = head;
    layout.detail = body;
    layout.reportFooter = signature;
    layout.width = kSheetWidth;
    return layout;
}

} // namespace noticesheet
