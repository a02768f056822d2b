#include "platform/ReportRender.h"

#include "platform/Colors.h"
#include "platform/Convert.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace report {

namespace {

// Inner margin between a box's edge and its text.
constexpr double PadX = 15.0;
constexpr double PadY = 15.0;
// A box at least this many lines of its font high wraps its text (a box
// of 285 twips holds one line of 9 points, one of 432 two).
constexpr double WrapLines = 1.7;
// The width of lines, frames and borders.
constexpr double LineWidth = 15.0;

// Families the layouts name, and the metric-compatible families the program
// installs in their place.
struct FamilySubstitute {
    const char* family;
    const char* substitute;
};
constexpr FamilySubstitute kFamilies[] = {
    {"Verdana", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
};

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Whether p[from, to) is no wider than `width`. A long text is measured in
// growing pieces, so that a word of any length costs about a line's
// measuring; when it is too wide, `tooWide` receives the length of a start
// of it that is already too wide.
bool fitsWidth(const QString& p, int from, int to, const QFontMetricsF& fm, double width, int* tooWide = nullptr)
{
    for (int piece = 64;; piece *= 2) {
        const int n = std::min(piece, to - from);
        if (fm.horizontalAdvance(p.mid(from, n)) > width) {
            if (tooWide)
                *tooWide = n;
            return false;
        }
        if (n == to - from)
            return true;
    }
}

// The longest start of `text` (at least one character) no wider than
// `width`, ending between two characters as the reader sees them.
int fittingLength(const QString& text, const QFontMetricsF& fm, double width)
{
    QList<int> ends;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (int at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary())
        ends << at;
    if (ends.isEmpty())
        return int(text.size());
    int fits = 0;   // ends[fits] fits; the first character always goes on the line
    int over = int(ends.size());
    while (over - fits > 1) {
        const int mid = (fits + over) / 2;
        if (fm.horizontalAdvance(text.left(ends[mid])) <= width)
            fits = mid;
        else
            over = mid;
    }
    return ends[fits];
}

// One paragraph in lines no wider than `width`, no more than `maxLines` in
// all: lines end at blanks (the blanks at a break print on neither line); a
// word wider than a whole line is broken, and only such a word.
void breakParagraph(const QString& p, const QFontMetricsF& fm, double width, int maxLines, QStringList& lines)
{
    const int n = int(p.size());
    if (n == 0) {
        lines << QString();
        return;
    }
    int start = 0;
    while (start < n && lines.size() < maxLines) {
        int end = start;   // the end of the words that fit on this line
        int tooWide = 0;
        for (int i = start; i < n;) {
            int wordStart = i;
            while (wordStart < n && isBlank(p[wordStart]))
                ++wordStart;
            if (wordStart == n) {   // blanks at the end of the paragraph
                end = n;
                break;
            }
            int wordEnd = wordStart;
            while (wordEnd < n && !isBlank(p[wordEnd]))
                ++wordEnd;
            if (!fitsWidth(p, start, wordEnd, fm, width, &tooWide))
                break;
            end = i = wordEnd;
        }
        if (end == start) {   // the line's first word alone is too wide
            const QString piece = p.mid(start, tooWide);
            const int fits = fittingLength(piece, fm, width);
            // After its last "/" or "-" that fits, so that "CA/1994/06287"
            // keeps its groups; else at the last character that fits.
            int after = fits;
            while (after > 1 && piece[after - 1] != QLatin1Char('/') && piece[after - 1] != QLatin1Char('-'))
                --after;
            end = start + (after > 1 ? after : fits);
        }
        lines << p.mid(start, end - start);
        start = end;
        while (start < n && isBlank(p[start]))
            ++start;
    }
}

// Lays a text out in lines inside a box `width` wide: wrapped (WrappedLines),
// or on one line. The renderer measures and the painter draws with the same
// layout, so what was measured is what prints. Lines below `maxHeight` are
// not laid out. Returns the height of the lines.
double layOut(QTextLayout& layout, const QString& text, const QFont& font, double width, Align a, bool wraps,
              double maxHeight)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!wraps) {
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    } else {
        QStringList lines;
        const QFontMetricsF fm(font);
        // Lines below the box are not needed.
        const double room = maxHeight / std::max(1.0, fm.lineSpacing()) + 2;
        const int maxLines = room < double(std::numeric_limits<int>::max()) ? int(room) : std::numeric_limits<int>::max();
        for (const QString& paragraph : t.split(QLatin1Char('\n')))
            if (lines.size() < maxLines)
                breakParagraph(paragraph, fm, std::max(1.0, width), maxLines, lines);
        t = lines.join(QChar::LineSeparator);
    }
    layout.setText(t);
    layout.setFont(font);
    QTextOption option;
    switch (a) {
    case Align::Left: option.setAlignment(Qt::AlignLeft); break;
    case Align::Center: option.setAlignment(Qt::AlignHCenter); break;
    case Align::Right: option.setAlignment(Qt::AlignRight); break;
    }
    // The lines are broken above; each ends at a line separator.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    double y = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(std::max(1.0, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (y > maxHeight)
            break;
    }
    layout.endLayout();
    return y;
}

bool isText(Kind k) { return k == Kind::Label || k == Kind::TextBox; }

double bottomOf(const Control& c) { return double(c.top) + std::max(0, c.height); }

// A band's height as it prints: space that only holds hidden controls below
// every shown one is dropped, so a band that ends in hidden controls ends
// where they begin.
double effectiveHeight(const Band& band)
{
    double shownBottom = 0;
    for (const Control& c : band.controls)
        if (c.isVisible)
            shownBottom = std::max(shownBottom, bottomOf(c));
    double height = std::max(0, band.height);
    for (const Control& c : band.controls)
        if (!c.isVisible && c.top >= shownBottom)
            height = std::min(height, double(c.top));
    return std::max(height, 0.0);
}

bool hasShownControls(const Band& band)
{
    return std::any_of(band.controls.begin(), band.controls.end(), [](const Control& c) { return c.isVisible; });
}

// One printing of a band: its controls placed after growth.
struct BandPrint {
    Section section = Section::Detail;
    int row = -1;
    double height = 0;          // design twips
    bool hasShown = false;
    QList<Item> items;          // designRect set, rect not yet
};

class Renderer {
public:
    Renderer(const Layout& layout, const RecordTable* table, const Options& options)
        : m_layout(layout), m_table(table), m_options(options)
    {
    }

    Rendering run()
    {
        Rendering r;
        r.printable = QRectF(m_layout.leftMargin, m_layout.topMargin,
                             PaperWidth - m_layout.leftMargin - m_layout.rightMargin,
                             PaperHeight - m_layout.topMargin - m_layout.bottomMargin);
        if (r.printable.width() < 1 || r.printable.height() < 1)
            r.printable = QRectF(0, 0, PaperWidth, PaperHeight);
        r.scale = scaleToFit(r.printable);
        m_rendering = &r;
        paginate();
        r.errors = m_errors;
        return r;
    }

private:
    const Band* shown(Section s) const
    {
        const Band& b = m_layout.band(s);
        return b.isVisible ? &b : nullptr;
    }

    double scaleToFit(const QRectF& printable) const
    {
        double width = m_layout.width;
        double height = 0;
        for (Section s : {Section::ReportHeader, Section::PageHeader, Section::Detail, Section::PageFooter,
                          Section::ReportFooter}) {
            const Band* b = shown(s);
            if (!b)
                continue;
            height += effectiveHeight(*b);
            for (const Control& c : b->controls)
                if (c.isVisible)
                    width = std::max(width, double(c.left) + std::max(0, c.width));
        }
        double scale = 1.0;
        if (width > printable.width())
            scale = std::min(scale, printable.width() / width);
        if (height > printable.height())
            scale = std::min(scale, printable.height() / height);
        return scale;
    }

    int columnOf(const QString& name)
    {
        if (!m_table)
            return -1;
        auto it = m_columns.constFind(name.toLower());
        if (it != m_columns.constEnd())
            return it.value();
        const int column = m_table->columnIndex(name, Qt::CaseInsensitive);
        m_columns.insert(name.toLower(), column);
        if (column < 0 && m_table)
            m_errors.append({3265, QStringLiteral("Item cannot be found in the collection corresponding to the "
                                                  "requested name or ordinal.")
                                       + QStringLiteral(" (") + name + QStringLiteral(")")});
        return column;
    }

    QString textOf(const Control& c, int row)
    {
        if (c.kind == Kind::Label) {
            QString t = c.text;
            if (t.contains(QLatin1String("%D")))
                t.replace(QLatin1String("%D"), convert::FormatDate(m_options.today));
            return t;
        }
        if (c.kind != Kind::TextBox || c.text.trimmed().isEmpty())
            return QString();
        const int column = columnOf(c.text.trimmed());
        if (column < 0 || row < 0 || row >= rowCount())
            return QString();
        return ValueText(m_table->valueAt(row, column));
    }

    int rowCount() const { return m_table && m_table->isOpen() ? m_table->recordCount() : 0; }

    double lineSpacing(const Font& f)
    {
        return QFontMetricsF(SheetFont(f, f.size)).lineSpacing();
    }

    // The height a growing text needs; no more than a sheet's, since a band
    // never prints taller than a page.
    double textHeight(const Font& f, const QString& text, double width, Align a)
    {
        if (text.isEmpty())
            return 0;
        QTextLayout layout;
        return layOut(layout, text, SheetFont(f, f.size), width, a, true, PaperHeight / m_rendering->scale);
    }

    // Places the band's shown controls for one row, growing those that grow.
    BandPrint print(Section section, const Band& band, int row)
    {
        BandPrint p;
        p.section = section;
        p.row = section == Section::Detail ? row : -1;
        p.hasShown = hasShownControls(band);
        const double baseHeight = effectiveHeight(band);

        QList<const Control*> order;
        for (const Control& c : band.controls)
            if (c.isVisible)
                order.append(&c);
        // Growth moves what lies below, so controls are placed from the top down.
        QList<const Control*> byTop = order;
        std::stable_sort(byTop.begin(), byTop.end(), [](const Control* a, const Control* b) { return a->top < b->top; });

        struct Growth {
            double bottom;   // the grown control's bottom in the layout
            double push;     // how far it pushes what lies below it
        };
        QList<Growth> growths;
        QHash<const Control*, Item> placed;
        double push = 0;
        for (const Control* c : byTop) {
            double shift = 0;
            for (const Growth& g : growths)
                if (g.bottom <= c->top)
                    shift = std::max(shift, g.push);
            Item it;
            it.kind = c->kind;
            it.name = c->name();
            it.section = section;
            it.row = p.row;
            it.font = c->textFont.value_or(m_layout.font);
            it.alignment = c->alignment;
            it.hasBorder = c->hasBorder;
            it.foreColor = c->foreColor;
            it.backColor = c->backColor;
            it.keepGroup = c->keepGroup;
            double height = c->height;
            if (isText(c->kind)) {
                it.text = textOf(*c, row);
                it.wraps = c->canGrow || c->height >= WrapLines * lineSpacing(it.font);
                if (c->canGrow) {
                    const double need = textHeight(it.font, it.text, c->width - 2 * PadX, it.alignment) + 2 * PadY;
                    if (need > height) {
                        growths.append({bottomOf(*c), shift + (need - height)});
                        height = need;
                    }
                }
            }
            it.designRect = QRectF(c->left, c->top + shift, c->width, height);
            push = std::max(push, (c->top + shift + std::max(0.0, height)) - bottomOf(*c));
            placed.insert(c, it);
        }
        p.height = baseHeight + std::max(0.0, push);
        for (const Control* c : order)   // painted in the layout's order
            p.items.append(placed.value(c));
        return p;
    }

    // Puts a band printing on the current page at m_y; cuts what lies below
    // `maxHeight` (design twips) when the band is taller than a page.
    void place(BandPrint& p, double maxHeight = -1)
    {
        const double s = m_rendering->scale;
        const QRectF& area = m_rendering->printable;
        double height = p.height;
        if (maxHeight >= 0 && height > maxHeight)
            height = maxHeight;
        for (Item it : p.items) {
            QRectF d = it.designRect;
            if (height < p.height) {
                if (d.top() >= height)
                    continue;
                if (d.bottom() > height)
                    d.setBottom(height);
                it.designRect = d;
            }
            it.rect = QRectF(area.left() + d.left() * s, m_y + d.top() * s, d.width() * s, d.height() * s);
            page().items.append(it);
        }
        m_y += height * s;
    }

    Page& page() { return m_rendering->pages.last(); }

    void startPage(int row)
    {
        m_rendering->pages.append(Page{});
        m_y = m_rendering->printable.top();
        m_pageHasBody = false;
        m_pageHasRows = false;
        m_pageRow = row;
        if (m_rendering->pages.size() == 1) {
            if (const Band* rh = shown(Section::ReportHeader)) {
                BandPrint p = print(Section::ReportHeader, *rh, firstRow());
                place(p, bodyRoom(false));
                m_pageHasBody = p.hasShown;
            }
        }
        if (const Band* ph = shown(Section::PageHeader)) {
            BandPrint p = print(Section::PageHeader, *ph, row);
            place(p);
        }
    }

    void finishPage()
    {
        if (const Band* pf = shown(Section::PageFooter)) {
            BandPrint p = print(Section::PageFooter, *pf, m_pageRow);
            m_y = m_rendering->printable.bottom() - p.height * m_rendering->scale;
            place(p);
        }
    }

    int firstRow() const { return rowCount() > 0 ? 0 : -1; }

    double footerHeight()
    {
        if (m_footerHeight < 0) {
            const Band* pf = shown(Section::PageFooter);
            m_footerHeight = pf ? effectiveHeight(*pf) * m_rendering->scale : 0;
        }
        return m_footerHeight;
    }

    // The design height a band may take on a page that holds nothing else.
    double bodyRoom(bool withHeader)
    {
        double room = m_rendering->printable.height() - footerHeight();
        if (withHeader)
            if (const Band* ph = shown(Section::PageHeader))
                room -= effectiveHeight(*ph) * m_rendering->scale;
        return std::max(0.0, room) / m_rendering->scale;
    }

    // Where a band that does not fit may be split: the greatest height, no
    // more than `room`, that cuts through none of its controls (nor, with
    // `keepGroups`, through a group kept together) and has at least one of
    // them above it; 0 when there is none.
    static double splitPoint(const BandPrint& p, double room, bool keepGroups)
    {
        QList<QRectF> whole;   // what a cut may not cross
        QHash<int, QRectF> groups;
        for (const Item& it : p.items) {
            whole << it.designRect;
            if (keepGroups && it.keepGroup != 0)
                groups[it.keepGroup] = groups.value(it.keepGroup, it.designRect).united(it.designRect);
        }
        for (const QRectF& g : std::as_const(groups))
            whole << g;
        QList<double> candidates{room};
        for (const Item& it : p.items)
            candidates << it.designRect.top() << it.designRect.bottom();
        double best = 0;
        for (double y : candidates) {
            if (y <= best || y > room)
                continue;
            bool crosses = false;
            for (const QRectF& d : whole)
                if (d.top() < y && d.bottom() > y)
                    crosses = true;
            bool above = false;
            for (const Item& it : p.items)
                if (it.designRect.bottom() <= y && it.designRect.top() < y)
                    above = true;
            if (!crosses && above)
                best = y;
        }
        return best;
    }

    // Places the part of a band above `cut` on this page and returns the
    // rest, moved up to start with its first control.
    BandPrint placeAbove(const BandPrint& p, double cut)
    {
        BandPrint head = p;
        BandPrint rest = p;
        head.items.clear();
        rest.items.clear();
        for (const Item& it : p.items)
            (it.designRect.top() < cut ? head : rest).items.append(it);
        head.height = cut;
        place(head);
        double top = p.height;
        for (const Item& it : rest.items)
            top = std::min(top, it.designRect.top());
        top = std::max(top, cut);
        for (Item& it : rest.items)
            it.designRect.translate(0, -top);
        rest.height = p.height - top;
        rest.hasShown = !rest.items.isEmpty();
        return rest;
    }

    void newPage(const BandPrint& p)
    {
        finishPage();
        startPage(p.row >= 0 ? p.row : m_pageRow);
    }

    void flow(BandPrint p)
    {
        const double s = m_rendering->scale;
        for (;;) {
            const double limit = m_rendering->printable.bottom() - footerHeight();
            if (m_y + p.height * s <= limit + 0.5) {
                place(p);
                break;
            }
            if (!p.hasShown)
                return;   // blank space that does not fit makes no page
            // A band that fits on a page of its own starts one below the rows
            // before it, so that a row stays whole. One taller than a page, or
            // one that does not fit below the report header, is split between
            // its controls and goes on over the next pages: nothing of it is
            // lost, and the heading keeps the form's first rows under it.
            const bool fitsAPage = p.height <= bodyRoom(shown(Section::PageHeader) != nullptr) + 0.5 / s;
            if (fitsAPage && m_pageHasRows) {
                newPage(p);
                continue;
            }
            double cut = splitPoint(p, (limit - m_y) / s, true);
            if (cut <= 0) {
                const double loose = splitPoint(p, (limit - m_y) / s, false);
                // Only a cut through a group kept together is left: the group
                // goes on on the next page, unless it starts an empty page
                // and is taller than a page.
                if (loose > 0 && (m_pageHasRows || m_pageHasBody)) {
                    newPage(p);
                    continue;
                }
                cut = loose;
            }
            if (cut > 0) {
                p = placeAbove(p, cut);
                m_pageHasBody = m_pageHasRows = true;
                if (!p.hasShown)
                    return;
                newPage(p);
                continue;
            }
            if (m_pageHasRows || (fitsAPage && m_pageHasBody)) {
                newPage(p);
                continue;
            }
            // A control taller than the room left: the page takes what fits.
            place(p, (limit - m_y) / s);
            break;
        }
        m_pageHasBody = m_pageHasBody || p.hasShown;
        m_pageHasRows = m_pageHasRows || p.hasShown;
    }

    void paginate()
    {
        const int rows = rowCount();
        startPage(firstRow());
        if (const Band* d = shown(Section::Detail))
            for (int row = 0; row < rows; ++row)
                flow(print(Section::Detail, *d, row));
        if (const Band* rf = shown(Section::ReportFooter))
            flow(print(Section::ReportFooter, *rf, rows > 0 ? rows - 1 : -1));
        finishPage();
    }

    const Layout& m_layout;
    const RecordTable* m_table;
    Options m_options;
    Rendering* m_rendering = nullptr;
    QList<Error> m_errors;
    QHash<QString, int> m_columns;
    double m_y = 0;
    bool m_pageHasBody = false;   // a shown band, the report header included
    bool m_pageHasRows = false;   // a shown band that flowed: a detail or the report footer
    int m_pageRow = -1;
    double m_footerHeight = -1;
};

void paintText(QPainter& painter, const Item& it)
{
    const QRectF box(QPointF(0, 0), it.designRect.size());
    if (it.backColor)
        painter.fillRect(box, colors::FromBGR(*it.backColor));
    if (!it.text.isEmpty()) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
        painter.setPen(colors::FromBGR(it.foreColor));
        QTextLayout layout;
        layOut(layout, it.text, SheetFont(it.font, it.font.size), box.width() - 2 * PadX, it.alignment, it.wraps,
               box.height());
        layout.draw(&painter, QPointF(PadX, PadY));
        painter.restore();
    }
    if (it.hasBorder) {
        QPen pen(colors::FromBGR(it.foreColor), LineWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
    }
}

} // namespace

const Item* Page::find(const QString& name) const
{
    for (const Item& it : items)
        if (it.name == name)
            return &it;
    return nullptr;
}

QList<const Item*> Page::findAll(const QString& name) const
{
    QList<const Item*> found;
    for (const Item& it : items)
        if (it.name == name)
            found.append(&it);
    std::stable_sort(found.begin(), found.end(), [](const Item* a, const Item* b) { return a->rect.top() < b->rect.top(); });
    return found;
}

QStringList Page::texts(const QString& name) const
{
    QStringList t;
    for (const Item* it : findAll(name))
        t.append(it->text);
    return t;
}

QString ValueText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return convert::FormatGeneral(value.toDouble());
    case QMetaType::QDate:
        return convert::FormatDate(value.toDate());
    case QMetaType::QDateTime:
        return convert::FormatDate(value.toDateTime().date());
    default:
        return value.toString();
    }
}

QStringList WrappedLines(const QString& text, const Font& font, double width)
{
    QTextLayout layout;
    layOut(layout, text, SheetFont(font, font.size), width, Align::Left, true, std::numeric_limits<double>::max());
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << layout.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    return lines;
}

QString SheetFamily(const QString& family)
{
    for (const FamilySubstitute& f : kFamilies)
        if (family.compare(QLatin1String(f.family), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(f.substitute);
    return family;
}

QFont SheetFont(const Font& font, double points)
{
    QFont f(SheetFamily(font.family));
    f.setPixelSize(std::max(1, int(std::lround(points * 20.0))));
    f.setBold(font.isBold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    f.setKerning(true);
    return f;
}

Rendering Render(const Layout& layout, const RecordTable* table, const Options& options)
{
    return Renderer(layout, table, options).run();
}

void PaintPage(QPainter& painter, const Rendering& rendering, int page, const QRectF& target)
{
    if (page < 0 || page >= rendering.pageCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / rendering.paper.width(), target.height() / rendering.paper.height());
    const double s = rendering.scale;
    for (const Item& it : rendering.pages[page].items) {
        painter.save();
        painter.translate(it.rect.topLeft());
        painter.scale(s, s);
        const QColor fore = colors::FromBGR(it.foreColor);
        switch (it.kind) {
        case Kind::Label:
        case Kind::TextBox:
            paintText(painter, it);
            break;
        case Kind::Line: {
            QPen pen(fore, LineWidth);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(0, 0), QPointF(it.designRect.width(), it.designRect.height()));
            break;
        }
        case Kind::Rectangle: {
            const QRectF box(QPointF(0, 0), it.designRect.size());
            if (it.backColor)
                painter.fillRect(box, colors::FromBGR(*it.backColor));
            QPen pen(fore, LineWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            break;
        }
        }
        painter.restore();
    }
    painter.restore();
}

} // namespace report
