/*
 * Builds data-entry pages on a five-column grid: column 0 holds the question number, 1 the marker,
 * 2 the question text, 3 the answer and 4 the unit. LabelPool hands out unnamed labels from one
 * control array, numbered in the order they are made, so the order of PageRows calls fixes every
 * label's index. PageRows makes each answer control through the form. add() then takes the number,
 * marker and text labels from the pool, and place() puts all five pieces on the current row and
 * advances it. Free functions build header frames, scrolling pages and focus tracking around these
 * pages.
 */
#include "shell/PageRows.h"

#include "shell/mdlProject.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTabWidget>

namespace layout {

// ---------------------------------------------------------------------------

LabelPool::LabelPool(Form& form, ControlArray<Label>& array, const QString& name, QSet<int> reserved)
    : m_form(form), m_array(array), m_name(name), m_reserved(std::move(reserved))
{
}

Label* LabelPool::make(QWidget* parent, const QString& caption)
{
    // Skips indexes reserved for at() and any index already in the array. With reserved {69, 70,
    // 71, 72} and m_next at 69, the label goes to 73 and m_next becomes 74.
    while (m_reserved.contains(m_next) || m_array.contains(m_next))
        ++m_next;
    return m_form.addAt(m_array, m_name, m_next++, caption, parent);
}

Label* LabelPool::at(int index, QWidget* parent, const QString& caption)
{
    // Leaves m_next alone. Keeping the index in the reserved set is what stops make() from handing
    // it out first.
    return m_form.addAt(m_array, m_name, index, caption, parent);
}

// ---------------------------------------------------------------------------

Row& Row::hide()
{
    hideLabels();
    // The cast gives the braced list a single element type, since mark is a Label* and the others
    // are QWidget*. Null pieces are skipped because a row may lack any of them.
    for (QWidget* w : {static_cast<QWidget*>(mark), answer, unit})
        if (w)
            w->hide();
    return *this;
}

Row& Row::hideLabels()
{
    for (QWidget* w : {number, text})
        if (w)
            w->hide();
    return *this;
}

// ---------------------------------------------------------------------------

PageRows::PageRows(LabelPool& labels, QWidget* page, Style style)
    : m_labels(labels), m_page(page), m_grid(new QGridLayout), m_style(style)
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(7);
    // Column 0 is 44 wide only when the style numbers its questions. The stretch goes to the
    // answer column 3 in field style and to the question column 2 otherwise, so that column takes
    // the spare width.
    m_grid->setColumnMinimumWidth(0, style.numbers ? 44 : 0);
    m_grid->setColumnMinimumWidth(1, 10);
    m_grid->setColumnStretch(style.fields ? 3 : 2, 1);
    m_grid->setColumnMinimumWidth(3, style.answerWidth);
    m_grid->setColumnMinimumWidth(4, 56);
}

Label* PageRows::marker(Mark mark)
{
    if (mark == Mark::None)
        return nullptr;
    // Mark::Mandatory gives "*" and OneOf gives "#". Either marker takes the next pool index; None
    // takes no index.
    Label* m = m_labels.make(m_page, mark == Mark::Mandatory ? QStringLiteral("*") : QStringLiteral("#"));
    ctl::SetForeColor(m, MarkerColor);
    return m;
}

Row PageRows::add(const Question& q, QWidget* answer, QWidget* unit)
{
    // Labels are made in the order number, marker, text, so a row with all three takes three
    // consecutive free pool indexes. An empty number or text makes no label and uses no index.
    Label* no = q.number.isEmpty() ? nullptr : m_labels.make(m_page, q.number);
    Label* mk = marker(q.mark);
    Label* text = q.text.isEmpty() ? nullptr : m_labels.make(m_page, q.text);
    return place(no, mk, text, answer, unit);
}

Row PageRows::place(Label* number, Label* mark, Label* text, QWidget* answer, QWidget* unit)
{
    // Number and marker are pinned top-left so they stay beside the first line when the question
    // text wraps.
    if (number)
        m_grid->addWidget(number, m_row, 0, Qt::AlignLeft | Qt::AlignTop);
    if (mark)
        m_grid->addWidget(mark, m_row, 1, Qt::AlignLeft | Qt::AlignTop);
    if (text) {
        // Outside field style the text wraps and keeps at least 160 of width, so a long question
        // grows downward instead of widening the grid.
        if (!m_style.fields) {
            text->setWordWrap(true);
            text->setMinimumWidth(160);
        }
        m_grid->addWidget(text, m_row, 2);
    }
    if (answer) {
        // Line edits, combo boxes and plain text edits fill the answer cell. Anything else keeps
        // its own size, left-aligned and vertically centred.
        const bool stretches = qobject_cast<QLineEdit*>(answer) || qobject_cast<QComboBox*>(answer)
                               || qobject_cast<QPlainTextEdit*>(answer);
        if (stretches)
            m_grid->addWidget(answer, m_row, 3);
        else
            m_grid->addWidget(answer, m_row, 3, Qt::AlignLeft | Qt::AlignVCenter);
        if (text)
            SetCaption(text, answer);
    }
    if (unit)
        m_grid->addWidget(unit, m_row, 4);
    // The row advances even when every piece is null, which leaves an empty grid row.
    ++m_row;
    return Row{number, mark, text, answer, unit};
}

void PageRows::wide(QWidget* w, int fromColumn)
{
    // The span always runs to the last column: from the default column 2 it covers 3 columns, and
    // from column 3 it covers 2.
    m_grid->addWidget(w, m_row, fromColumn, 1, 5 - fromColumn);
    ++m_row;
}

void PageRows::full(QWidget* w)
{
    m_grid->addWidget(w, m_row, 0, 1, 5);
    ++m_row;
}

void PageRows::spacer(int height)
{
    m_grid->setRowMinimumHeight(m_row, height);
    ++m_row;
}

TextBox* PageRows::newText(TextBox*& member, const QString& name, Keys keys)
{
    // member is read right after form().add, which fills it through the reference, so the key
    // filter lands on the new box.
    form().add(member, name, m_page);
    SetKeys(member, keys);
    return member;
}

Row PageRows::text(const Question& q, TextBox*& member, const QString& name, Keys keys, QWidget* unit)
{
    return add(q, newText(member, name, keys), unit);
}

Row PageRows::area(const Question& q, TextArea*& member, const QString& name, int height)
{
    form().add(member, name, m_page);
    member->setFixedHeight(height);
    return add(q, member);
}

Row PageRows::list(const Question& q, ComboBox*& member, const QString& name, const QStringList& entries)
{
    form().add(member, name, m_page);
    for (const QString& entry : entries)
        member->addItem(entry);
    return add(q, member);
}

Row PageRows::date(const Question& q, DatePicker*& member, const QString& name)
{
    form().add(member, name, m_page);
    member->setMinimumWidth(130);
    return add(q, member);
}

Frame* PageRows::yesNoFrame(Frame* frame, QWidget* yes, QWidget* no)
{
    // No margins and a spacing of 18 keep the two buttons close together. The fixed size policy
    // holds the frame at its content's size.
    auto* lay = new QHBoxLayout(frame);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(18);
    lay->addWidget(yes);
    lay->addWidget(no);
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return frame;
}

Frame* PageRows::newYesNo(Frame*& frame, const QString& frameName, OptionButton*& yes, const QString& yesName,
                          OptionButton*& no, const QString& noName)
{
    form().add(frame, frameName, QString(), m_page, false);
    form().add(yes, yesName, QStringLiteral("Yes"), frame);
    form().add(no, noName, QStringLiteral("No"), frame);
    return yesNoFrame(frame, yes, no);
}

Frame* PageRows::newYesNo(OptionButton*& yes, const QString& yesName, OptionButton*& no, const QString& noName)
{
    Frame* frame = nullptr;
    QString base = yesName;
    // The frame name drops one trailing "Y" or "y" from the yes button's name, so "Opt1Y" gives
    // "fraOpt1". A name without that letter is used whole.
    if (base.endsWith(QLatin1Char('Y')) || base.endsWith(QLatin1Char('y')))
        base.chop(1);
    return newYesNo(frame, QStringLiteral("fra") + base, yes, yesName, no, noName);
}

Frame* PageRows::newYesNo(Frame*& frame, const QString& frameName, ControlArray<OptionButton>& array,
                          const QString& name)
{
    form().add(frame, frameName, QString(), m_page, false);
    // Yes is made first, so it sits on the left even though it takes index 1 and No takes index 0.
    OptionButton* yes = form().addAt(array, name, 1, QStringLiteral("Yes"), frame);
    OptionButton* no = form().addAt(array, name, 0, QStringLiteral("No"), frame);
    return yesNoFrame(frame, yes, no);
}

Frame* PageRows::newYesNo(ControlArray<OptionButton>& array, const QString& name)
{
    Frame* frame = nullptr;
    return newYesNo(frame, QStringLiteral("fra") + name, array, name);
}

Row PageRows::yesNo(const Question& q, OptionButton*& yes, const QString& yesName, OptionButton*& no,
                    const QString& noName)
{
    return add(q, newYesNo(yes, yesName, no, noName));
}

Row PageRows::yesNo(const Question& q, Frame*& frame, const QString& frameName, OptionButton*& yes,
                    const QString& yesName, OptionButton*& no, const QString& noName)
{
    return add(q, newYesNo(frame, frameName, yes, yesName, no, noName));
}

Row PageRows::yesNo(const Question& q, ControlArray<OptionButton>& array, const QString& name)
{
    return add(q, newYesNo(array, name));
}

Row PageRows::yesNo(const Question& q, Frame*& frame, const QString& frameName, ControlArray<OptionButton>& array,
                    const QString& name)
{
    return add(q, newYesNo(frame, frameName, array, name));
}

// ---------------------------------------------------------------------------

QWidget* InlineRow(QWidget* parent, const QList<QWidget*>& widgets)
{
    auto* box = new QWidget(parent);
    auto* lay = new QHBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(6);
    for (QWidget* w : widgets) {
        // Each widget is moved into the box before it is added. The trailing stretch keeps them
        // packed to the left.
        w->setParent(box);
        lay->addWidget(w);
    }
    lay->addStretch(1);
    return box;
}

void HeaderBar(Frame* header, Label* title, const QList<QWidget*>& buttons)
{
    auto* lay = new QHBoxLayout(header);
    lay->setContentsMargins(10, 6, 10, 6);
    StyleTitle(title);
    lay->addWidget(title);
    // The stretch between the title and the buttons pushes the buttons to the right edge, in the
    // order given.
    lay->addStretch(1);
    for (QWidget* b : buttons)
        lay->addWidget(b);
}

void SetCaption(Label* caption, QWidget* input)
{
    if (!caption || !input)
        return;
    caption->setBuddy(input);
    // Screen readers find a buddy among the input's siblings; a Yes/No frame
    // or an input placed elsewhere takes the caption as its own name.
    const bool sibling = caption->parentWidget() == input->parentWidget();
    // A group box, an input whose parent differs from its label's, or a widget that is not a
    // Control gets the caption text as its accessible name. Other inputs rely on the buddy alone.
    if (qobject_cast<QGroupBox*>(input) || !sibling || !dynamic_cast<Control*>(input))
        input->setAccessibleName(caption->text());
}

QWidget* ScrollPage(QWidget* page)
{
    auto* area = new QScrollArea;
    // widgetResizable lets the page follow the area's size. The area itself is created without a
    // parent, and setWidget hands it ownership of the page.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(page);
    return area;
}

void KeepFocusInView(QWidget* surface, QTabWidget* pages)
{
    // QPointer turns null when the tab widget is destroyed. With surface as the context object,
    // the connection ends when surface goes, so the handler never reaches a deleted panel.
    QPointer<QTabWidget> panel = pages;
    QObject::connect(qApp, &QApplication::focusChanged, surface, [panel](QWidget*, QWidget* now) {
        if (!now || !panel)
            return;
        for (int i = 0; i < panel->count(); ++i) {
            auto* area = qobject_cast<QScrollArea*>(panel->widget(i));
            // Only tabs whose page is a scroll area are searched. The first page that contains the
            // newly focused widget scrolls it into view with 20-pixel margins.
            if (area && area->widget() && area->widget()->isAncestorOf(now)) {
                area->ensureWidgetVisible(now, 20, 20);
                return;
            }
        }
    });
}

QGridLayout* HeaderGrid(QWidget* header)
{
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    return grid;
}

void StyleTitle(Label* title)
{
    ctl::SetForeColor(title, 0x000040);
    QFont font = title->font();
    font.setBold(true);
    // The title keeps its font family and grows to 1.3 times its point size, so 9 point becomes
    // 11.7.
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
}

QHBoxLayout* MandatoryLegend(LabelPool& labels, QWidget* header)
{
    auto* legend = new QHBoxLayout;
    legend->setSpacing(3);
    // The three legend labels come from the pool and take three of its indexes. The layout is
    // returned without a parent.
    legend->addWidget(labels.make(header, QStringLiteral("Items marked with")));
    Label* star = labels.make(header, QStringLiteral("*"));
    ctl::SetForeColor(star, MarkerColor);
    legend->addWidget(star);
    legend->addWidget(labels.make(header, QStringLiteral("are mandatory")));
    legend->addStretch(1);
    return legend;
}

CommandButton* Hidden(CommandButton* button, const char* toolTip)
{
    // Reads the first character, so toolTip must not be null. The default empty string sets no
    // tool tip.
    if (*toolTip)
        button->setToolTip(QString::fromLatin1(toolTip));
    button->hide();
    return button;
}

void SetKeys(Control* box, Keys keys)
{
    // Any leaves whatever KeyPress handler the box already has. Decimal and Numeric replace that
    // handler with the matching mdlProject filter.
    switch (keys) {
    case Keys::Decimal:
        box->KeyPress = [](int& k) { mdlProject::FilterDecimalKey(k); };
        break;
    case Keys::Numeric:
        box->KeyPress = [](int& k) { mdlProject::FilterNumericKey(k); };
        break;
    case Keys::Any:
        break;
    }
}

} // namespace layout
