#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <optional>

// A banded report layout is data: a default font and five bands, each with
// its height, visibility and controls. Every size and position is in twips
// (1440 to the inch, 20 to the point), measured from the band's top-left
// corner. A report's layout is written as one table in its own file, e.g.
//
//     const report::Layout& rptSample_layout()
//     {
//         using namespace report;
//         static const Layout layout{
//             .caption = "Sample",
//             .font = Arial(8.25),
//             .pageHeader = {330, {label("Sample", 92, 0, 3508, 285).font(Verdana(9.75).bold()),
//                                  currentDate(5472, 0, 4905, 285).align(Align::Right)}},
//             .detail = {405, {field("SRNO", 144, 50, 320, 285),
//                              field("REMARK", 524, 50, 5000, 285).grows(),
//                              line(144, 360, 11670)}},
//         };
//         return layout;
//     }
//
// The renderer (ReportRender.h) prints the report header once at the top of
// the first page, the page header at the top and the page footer at the
// bottom of every page, one detail band per row of the bound record table,
// and the report footer after the last detail band. Text boxes of the page
// header and footer show the first row printed on their page.
namespace report {

// A font: family, size in points and weight.
struct Font {
    QString family = QStringLiteral("Arial");
    double size = 8.25;
    bool isBold = false;

    Font bold(bool on = true) const { Font f = *this; f.isBold = on; return f; }
    bool operator==(const Font&) const = default;
};

inline Font Verdana(double size) { return Font{QStringLiteral("Verdana"), size}; }
inline Font Arial(double size) { return Font{QStringLiteral("Arial"), size}; }

enum class Kind {
    Label,     // fixed text; "%D" in it prints the current date (dd/MM/yyyy)
    TextBox,   // prints the value of a record-table column of the current row
    Line,      // from (left, top) to (left + width, top + height)
    Rectangle  // a frame, filled with its back colour when it has one
};

enum class Align { Left, Center, Right };

// The colour of printed text and lines unless a control says otherwise.
constexpr quint32 Black = 0x000000;   // colours are &HBBGGRR
constexpr quint32 Red = 0x0000FF;

// One control of a band.
//
// Text: a label's text and a text box's value are printed inside the box
// with a small inner margin. A box at least one and a half lines of its font
// high wraps its text at blanks (only a word wider than the box is broken,
// see WrappedLines); a one-line box prints one line, cut at its width. A growing control wraps and grows downwards until its
// whole text shows; controls below it in the band move down by as much and
// the band grows with it. A text box bound to a column that the table lacks
// prints nothing and is reported through the report's Error event.
//
// Hidden controls take no part in the report: they print nothing, and a
// band that ends in hidden controls ends where they begin.
struct Control {
    Kind kind = Kind::Label;
    QString text;       // a label's text; a text box's column name (matched without regard to case)
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::optional<Font> textFont;       // the layout's default font when not set
    Align alignment = Align::Left;
    bool hasBorder = false;             // a thin frame round a label or text box
    bool canGrow = false;
    bool isVisible = true;
    quint32 foreColor = Black;          // text, line and frame colour
    std::optional<quint32> backColor;   // transparent when not set
    QString controlName;                // how a rendered page names it (see name())
    int keepGroup = 0;                  // controls of one group (not 0) print on one sheet (NewKeepGroup)

    // The name a rendered page gives the control: its own name when it has
    // one, else a text box's column name or a label's text.
    QString name() const { return controlName.isEmpty() ? text : controlName; }

    // Modifiers, for writing layout tables.
    Control font(const Font& f) const { Control c = *this; c.textFont = f; return c; }
    Control align(Align a) const { Control c = *this; c.alignment = a; return c; }
    Control border(bool on = true) const { Control c = *this; c.hasBorder = on; return c; }
    Control grows(bool on = true) const { Control c = *this; c.canGrow = on; return c; }
    Control hidden(bool on = true) const { Control c = *this; c.isVisible = !on; return c; }
    Control fore(quint32 bgr) const { Control c = *this; c.foreColor = bgr; return c; }
    Control back(quint32 bgr) const { Control c = *this; c.backColor = bgr; return c; }
    Control named(const QString& n) const { Control c = *this; c.controlName = n; return c; }
};

// A number for a new group of controls kept together, unique in the program.
// Controls of one group stay on one sheet: when a band that grew taller than
// a page is split between its controls, it is never split between these (a
// question and its answer, a signature block); the group moves to the next
// sheet as a whole. Only a group taller than a page is split after all.
inline int NewKeepGroup()
{
    static std::atomic<int> last{0};
    return ++last;
}

inline Control control(Kind kind, const QString& text, int left, int top, int width, int height)
{
    Control c;
    c.kind = kind;
    c.text = text;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}
inline Control label(const QString& text, int left, int top, int width, int height)
{
    return control(Kind::Label, text, left, top, width, height);
}
inline Control field(const QString& column, int left, int top, int width, int height)
{
    return control(Kind::TextBox, column, left, top, width, height);
}
// The current date: a label holding "%D".
inline Control currentDate(int left, int top, int width, int height)
{
    return label(QStringLiteral("%D"), left, top, width, height);
}
inline Control line(int left, int top, int width, int height = 0)
{
    return control(Kind::Line, QString(), left, top, width, height);
}
inline Control rectangle(int left, int top, int width, int height)
{
    return control(Kind::Rectangle, QString(), left, top, width, height);
}

// A band: its height in twips, whether it prints, and its controls.
struct Band {
    Band() = default;
    Band(int h, QList<Control> c = {}) : height(h), controls(std::move(c)) {}

    int height = 0;
    QList<Control> controls;
    bool isVisible = true;

    Band hidden(bool on = true) const { Band b = *this; b.isVisible = !on; return b; }
};

enum class Section { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };

// The sheet is A4 portrait. The margins frame the printable area; a layout
// wider or taller than that area (its widest control or its width, and its
// five bands one above the other) is scaled down as a whole to fit it.
struct Layout {
    QString caption;                  // the preview window's title
    Font font = Arial(8.25);          // the default font of its controls
    Band reportHeader;
    Band pageHeader;
    Band detail;
    Band pageFooter;
    Band reportFooter;
    int width = 0;                    // the report's width; 0: as wide as its controls
    int leftMargin = 720;
    int rightMargin = 720;
    int topMargin = 720;
    int bottomMargin = 720;

    const Band& band(Section s) const
    {
        switch (s) {
        case Section::ReportHeader: return reportHeader;
        case Section::PageHeader: return pageHeader;
        case Section::Detail: return detail;
        case Section::PageFooter: return pageFooter;
        case Section::ReportFooter: break;
        }
        return reportFooter;
    }
};

} // namespace report
