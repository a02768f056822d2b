#pragma once

#include "platform/RecordTable.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>

class QPainter;

// Lays a report out on A4 pages and paints those pages. One rendering serves
// the preview, the printer and PDF, and tests read it: every printed control
// with its text and its rectangle, page by page.
namespace report {

// A4 portrait in twips.
constexpr double PaperWidth = 11906.0;
constexpr double PaperHeight = 16838.0;

// One printed control.
struct Item {
    Kind kind = Kind::Label;
    QString name;          // Control::name(): its own name, column or label text
    QString text;          // as printed ("%D" already replaced); empty for lines and frames
    Section section = Section::Detail;
    int row = -1;          // the table row of a detail band (0-based view position), else -1
    QRectF rect;           // on the sheet, twips from its top-left corner, scaled
    QRectF designRect;     // as the layout places it, after growth, relative to its band
    Font font;             // family as the layout names it; size scaled
    Align alignment = Align::Left;
    bool wraps = false;    // word wrap inside the box
    bool hasBorder = false;
    quint32 foreColor = Black;
    std::optional<quint32> backColor;
    int keepGroup = 0;     // Control::keepGroup
};

struct Page {
    QList<Item> items;

    // The first item of that name (nullptr when there is none) and all of them.
    const Item* find(const QString& name) const;
    QList<const Item*> findAll(const QString& name) const;
    // The printed texts of the items of a name, top to bottom.
    QStringList texts(const QString& name) const;
};

// A failure met while rendering (a text box bound to a missing column).
struct Error {
    int number = 0;
    QString description;
};

struct Rendering {
    QSizeF paper{PaperWidth, PaperHeight};
    QRectF printable;      // the sheet less the layout's margins
    double scale = 1.0;    // 1, or less when the layout had to shrink to fit
    QList<Page> pages;
    QList<Error> errors;

    int pageCount() const { return int(pages.size()); }
};

struct Options {
    QDate today = QDate::currentDate();   // what "%D" prints
};

// Renders the layout over the rows of the table's view (none when there is
// no table). Never fails: text of any length is laid out, a missing column
// prints nothing and is listed in errors.
Rendering Render(const Layout& layout, const RecordTable* table, const Options& options = {});

// The text a text box prints for a value: nothing for null, numbers with
// ".", dates as "dd/MM/yyyy", True or False.
QString ValueText(const QVariant& value);

// The lines a wrapping text prints in a box whose text is `width` twips wide
// (the box less its inner margins): lines end at blanks, and only a word
// wider than a whole line is broken: after its last "/" or "-" that fits,
// else at the last character that fits.
QStringList WrappedLines(const QString& text, const Font& font, double width);

// Paints page `page` so that the sheet fills `target` (device coordinates).
void PaintPage(QPainter& painter, const Rendering& rendering, int page, const QRectF& target);

// The font the sheet uses for a layout font at a given size in points:
// Arial and Verdana, which Debian lacks, are replaced by the families the
// set-up installs in their place: Liberation Sans (metric-compatible with
// Arial) and DejaVu Sans (of nearly Verdana's widths). The pixel size is in
// twips, for painting in twips.
QFont SheetFont(const Font& font, double points);
QString SheetFamily(const QString& family);

} // namespace report
