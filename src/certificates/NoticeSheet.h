#pragma once

#include "platform/ReportLayout.h"

#include <QList>
#include <QString>

#include <functional>

// Writing the printed notices line by line: a line is a run of texts and
// value boxes placed left to right, each text as wide as it prints. A line
// wider than the sheet goes on under itself (a text is split between words),
// so no wording is cut off. Value boxes grow downwards to show a value of
// any length and push the lines below them down.
//
//   noticesheet::Sheet s(report::Verdana(9), report::Verdana(9).bold());
//   s.heading("APPENDIX-F").line({T("To,")}).line({T("Ward No."), V("FLD4"), T("situated at"), V("FLD5")});
//   layout.detail = s.band();
namespace noticesheet {

// The printable width of an A4 sheet with the default margins, in twips.
inline constexpr int kSheetWidth = 10440;
inline constexpr int kMiddle = kSheetWidth / 2;
inline constexpr int kIndent = 720;

struct Part {
    enum class Kind { Text, Value, Blank, At };
    Kind kind = Kind::Text;
    QString text;                      // a text's words, a value's column
    int width = 0;                     // a value's or blank's width; the left edge for At
    std::optional<report::Font> font;  // a text's own font
};

inline Part T(const QString& text) { return {Part::Kind::Text, text, 0, std::nullopt}; }
inline Part T(const QString& text, const report::Font& font) { return {Part::Kind::Text, text, 0, font}; }
inline Part V(const QString& column, int width = 1800) { return {Part::Kind::Value, column, width, std::nullopt}; }
// A blank to fill in by hand: a line to write on.
inline Part Blank(int width) { return {Part::Kind::Blank, QString(), width, std::nullopt}; }
// Goes on at this distance from the left edge (the next line when the line
// is already past it).
inline Part At(int left) { return {Part::Kind::At, QString(), left, std::nullopt}; }

class Sheet {
public:
    Sheet(const report::Font& text, const report::Font& value);

    // A line centred over `width` twips from `left` (the whole sheet by default).
    Sheet& heading(const QString& text, const report::Font& font, int left = 0, int width = kSheetWidth);
    // A line of parts from `indent`; an overflowing line goes on at `wrapTo`
    // (the indent when negative). A line prints on one sheet, so a text
    // stays with the value it asks for; a line that opens with a value stays
    // with the line before it, whose last words ask for it.
    Sheet& line(const QList<Part>& parts, int indent = 0, int wrapTo = -1);
    // The lines `lines` writes print on one sheet (a signature block).
    Sheet& together(const std::function<void()>& lines);
    // Empty space.
    Sheet& gap(int twips);

    // The controls placed so far, as a detail band.
    report::Band band() const;
    // The controls placed since the last take, as a band of their own; the
    // next line starts at the top of the next band. A form in three bands
    // (heading, body, signature) goes on on a second page when a long value
    // makes it taller than one.
    report::Band take();
    int height() const { return m_top; }

    // Line pitch and box height.
    static constexpr int kPitch = 300;
    static constexpr int kBoxHeight = 255;

private:
    int textWidth(const QString& text, const report::Font& font) const;
    void newLine(int left);

    report::Font m_text;
    report::Font m_value;
    QList<report::Control> m_controls;
    int m_group = 0;       // the group of the lines written by together()
    int m_lastGroup = 0;   // the group of the line written last
    int m_top = 0;
    int m_x = 0;
    bool m_lineUsed = false;
};

// A notice's layout as wide as the sheet, in 9-point Verdana: the heading
// lines and the addressee in the report header, the body in the detail band
// (printed once for the one row), the signature block in the report footer.
report::Layout NoticeLayout(const QString& caption, const report::Band& head, const report::Band& body,
                            const report::Band& signature);

} // namespace noticesheet
