#pragma once

#include <QList>
#include <QString>

class Label;
class QGridLayout;
class QWidget;

namespace layout {
class LabelPool;
}

// The fields of a form laid out in lines: a caption and its box, or two
// captions and boxes side by side, in one grid of four columns (caption,
// box, caption, box), so that the boxes of a page line up. Each box takes
// its caption label as buddy (layout::SetCaption), so screen readers
// announce the caption and tests find the box by it. Labels without a name
// of their own come from the window's label pool.
namespace drclayout {

class FieldGrid {
public:
    FieldGrid(layout::LabelPool& labels, QWidget* page);

    QGridLayout* layout() const { return m_grid; }

    // A field on a line of its own: the box takes the rest of the line, or
    // leaves the last column to its unit.
    Label* line(const QString& caption, QWidget* box);
    Label* line(const QString& caption, QWidget* box, const QString& unit);
    // A field over the left half of the line only.
    Label* half(const QString& caption, QWidget* box);
    // Numbered fields over the left half of their lines, captioned "(1)",
    // "(2)" ...; screen readers announce each as `name` and its number.
    void numbered(const QList<QWidget*>& boxes, const QString& name);
    // Two fields on one line.
    void pair(const QString& caption, QWidget* box, const QString& secondCaption, QWidget* secondBox);
    // A long question: its caption wraps over the first three columns, the
    // box stands in the last.
    Label* question(const QString& caption, QWidget* box);
    // A bold heading on a line of its own (wrapped when long), or two side
    // by side (the second over the right half of the line; the first is
    // returned).
    Label* heading(const QString& text, const QString& right = QString());
    // A widget over the whole line.
    void full(QWidget* w);
    // The free room below the last line.
    void finish();

private:
    Label* caption(const QString& text);

    layout::LabelPool& m_labels;
    QWidget* m_page;
    QGridLayout* m_grid;
    int m_row = 0;
};

} // namespace drclayout
