/*
 * Lays out the fields of a form page in one four-column QGridLayout, placing each call's caption
 * and widgets on the current row and then moving down one row. Captions come from the label pool
 * and are attached to their box with layout::SetCaption. Call finish only after the last line, so
 * that the free room falls below everything added.
 */
#include "certificates/FieldGrid.h"

#include "shell/PageRows.h"

#include <QGridLayout>
#include <QWidget>

namespace drclayout {

FieldGrid::FieldGrid(layout::LabelPool& labels, QWidget* page)
    : m_labels(labels), m_page(page), m_grid(new QGridLayout(page))
{
    // Columns 1 and 3 (the boxes) stretch and keep at least 200 pixels, while caption columns 0
    // and 2 stay at their natural width, so the boxes of every row line up.
    m_grid->setContentsMargins(14, 12, 14, 12);
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(7);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(3, 1);
    m_grid->setColumnMinimumWidth(1, 200);
    m_grid->setColumnMinimumWidth(3, 200);
}

Label* FieldGrid::caption(const QString& text)
{
    return m_labels.make(m_page, text);
}

Label* FieldGrid::line(const QString& text, QWidget* box)
{
    Label* c = caption(text);
    m_grid->addWidget(c, m_row, 0);
    // The box spans columns 1 to 3, the rest of the line.
    m_grid->addWidget(box, m_row, 1, 1, 3);
    layout::SetCaption(c, box);
    ++m_row;
    return c;
}

Label* FieldGrid::line(const QString& text, QWidget* box, const QString& unit)
{
    Label* c = caption(text);
    m_grid->addWidget(c, m_row, 0);
    // The box spans only columns 1 and 2, leaving column 3 to the unit caption, which gets no
    // buddy.
    m_grid->addWidget(box, m_row, 1, 1, 2);
    m_grid->addWidget(caption(unit), m_row, 3);
    layout::SetCaption(c, box);
    ++m_row;
    return c;
}

Label* FieldGrid::half(const QString& text, QWidget* box)
{
    Label* c = caption(text);
    m_grid->addWidget(c, m_row, 0);
    m_grid->addWidget(box, m_row, 1);
    layout::SetCaption(c, box);
    ++m_row;
    return c;
}

void FieldGrid::numbered(const QList<QWidget*>& boxes, const QString& name)
{
    for (int i = 0; i < boxes.size(); ++i) {
        // Numbering starts at 1, so with name "Owner" boxes[0] is captioned "(1)" and announced as
        // "Owner (1)"; the name is set after half has placed and captioned the box.
        half(QStringLiteral("(%1)").arg(i + 1), boxes[i]);
        boxes[i]->setAccessibleName(QStringLiteral("%1 (%2)").arg(name).arg(i + 1));
    }
}

void FieldGrid::pair(const QString& text, QWidget* box, const QString& secondText, QWidget* secondBox)
{
    Label* c = caption(text);
    Label* second = caption(secondText);
    m_grid->addWidget(c, m_row, 0);
    m_grid->addWidget(box, m_row, 1);
    m_grid->addWidget(second, m_row, 2);
    m_grid->addWidget(secondBox, m_row, 3);
    layout::SetCaption(c, box);
    layout::SetCaption(second, secondBox);
    ++m_row;
}

Label* FieldGrid::question(const QString& text, QWidget* box)
{
    Label* c = caption(text);
    c->setWordWrap(true);
    m_grid->addWidget(c, m_row, 0, 1, 3);
    // The box sits in column 3 alone, centred against the caption, which may wrap over several
    // lines.
    m_grid->addWidget(box, m_row, 3, Qt::AlignVCenter);
    layout::SetCaption(c, box);
    ++m_row;
    return c;
}

Label* FieldGrid::heading(const QString& text, const QString& right)
{
    auto bold = [this](const QString& t) {
        Label* h = caption(t);
        h->setWordWrap(true);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        return h;
    };
    Label* h = bold(text);
    if (right.isEmpty()) {
        m_grid->addWidget(h, m_row, 0, 1, 4);
    } else {
        m_grid->addWidget(h, m_row, 0, 1, 2);
        // The second heading spans columns 2 and 3; only the first one is returned.
        m_grid->addWidget(bold(right), m_row, 2, 1, 2);
    }
    ++m_row;
    return h;
}

void FieldGrid::full(QWidget* w)
{
    m_grid->addWidget(w, m_row, 0, 1, 4);
    ++m_row;
}

void FieldGrid::finish()
{
    // The stretch goes on the empty row after the last one, so lines added after finish would land
    // on that stretching row.
    m_grid->setRowStretch(m_row, 1);
}

} // namespace drclayout
