/*
 * Implements the window pattern that the development rights windows share. Field factories tie a
 * record column to a control and read its value only at save time. wirePattern limits each input
 * box to its column's width, links every figure box to its words box and to regional formatting,
 * and caches the derived window's tab stops in m_tabs. Form_KeyDown and ShowNextTab use that cache
 * to move between tabs on Enter and F3. saveRecord builds a fresh one-row table from
 * recordFields() and stores its text, between the record's tags, in the window's section string.
 */
#include "certificates/DrcWindow.h"

#include "certificates/TDR.h"
#include "platform/Convert.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include "shell/PageRows.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStyle>
#include <QTextBlock>

#include <algorithm>
#include <cmath>

namespace drc {

Field Text(const char* column, Control* box)
{
    // The lambda reads the box when the value is asked for, so each save takes the current text.
    // The box is also the field's input, so wirePattern limits its length.
    return {QString::fromLatin1(column), box, [box] { return convert::TrimBlanks(box->controlText()); }};
}

Field Date(const char* column, DatePicker* picker)
{
    // There is no input control, so no length limit applies to this column.
    return {QString::fromLatin1(column), nullptr, [picker] { return convert::FormatDate(picker->date()); }};
}

Field YesNo(const char* column, const ControlArray<OptionButton>& pair)
{
    // The two buttons are looked up once, when the field is built, so the array must already hold
    // indexes 0 and 1.
    OptionButton* yes = pair[1];
    OptionButton* no = pair[0];
    return {QString::fromLatin1(column), nullptr,
            [yes, no] { return QString::number(mdlProject::YesNoCode(yes->value(), no->value())); }};
}

Field Choice(const char* column, OptionButton* chosen, const char* whenChosen, const char* otherwise)
{
    // Both codes are converted once here and captured by value in the lambda.
    const QString on = QString::fromLatin1(whenChosen);
    const QString off = QString::fromLatin1(otherwise);
    return {QString::fromLatin1(column), nullptr, [chosen, on, off] { return chosen->value() ? on : off; }};
}

Field Check(const char* column, CheckBox* box)
{
    // Only a value of exactly 1 gives "Y"; any other value gives "N".
    return {QString::fromLatin1(column), nullptr,
            [box] { return box->value() == 1 ? QStringLiteral("Y") : QStringLiteral("N"); }};
}

namespace {

// A words box shows all its words from their start: they wrap at the box's
// width, and the box is as high as their lines (a long figure reads "Ninety
// Nine Lakhs ..." to its end, not the end alone).
void fitToWords(TextArea* words)
{
    words->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    words->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    words->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    words->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextDocument* text = words->document();
    const auto fit = [words, text] {
        // The lambda sums the laid-out height of every text block and takes at least one line
        // spacing, so an empty box keeps one line's height. It then adds the document margin and
        // the frame width on both sides. For example, two 16-pixel lines, a margin of 4 and a
        // frame of 1 give 32 + 8 + 2 = 42.
        qreal lines = 0;
        for (QTextBlock b = text->firstBlock(); b.isValid(); b = b.next())
            lines += text->documentLayout()->blockBoundingRect(b).height();
        const int one = words->fontMetrics().lineSpacing();
        const int height = int(std::ceil(std::max<qreal>(lines, one))) + 2 * int(std::ceil(text->documentMargin()))
                           + 2 * words->frameWidth();
        // The height is set only when it differs, which avoids a needless relayout on every size
        // signal.
        if (words->height() != height)
            words->setFixedHeight(height);
    };
    // The height is recomputed whenever the text or its wrapping changes the document's size. The
    // call below fits the text that is already there.
    QObject::connect(text->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, words, fit);
    fit();
}

} // namespace

// ---------------------------------------------------------------------------

DrcWindow::DrcWindow(const QString& name) : Form(name, Kind::MdiChild)
{
    // New and Open start with empty windows and sections.
    setHoldsProposalData(true);
    // The window's close box runs the same procedure as the Close button, which only hides the
    // window.
    setCloseBox([this] { cmdClose_Click(); });
    setDesignSize(15120, 10440);
}

void DrcWindow::buildHeader(Frame* header, const QString& title)
{
    // The window caption is trimmed, while the header label shows the title exactly as given.
    setCaption(title.trimmed());
    add(NAMED(lblSelectExtract), title, header);
    QFont bold = lblSelectExtract->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblSelectExtract->setFont(bold);
    add(NAMED(cmdSave), QStringLiteral("Save"), header);
    cmdSave->setIcon(cmdSave->style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdSave->setToolTip(QStringLiteral("Save"));
    add(NAMED(cmdClose), QStringLiteral("Close"), header);
    cmdClose->setIcon(cmdClose->style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClose->setToolTip(QStringLiteral("Close"));

    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(10, 6, 10, 6);
    row->addWidget(lblSelectExtract);
    row->addStretch(1);
    row->addWidget(cmdSave);
    row->addWidget(cmdClose);
}

Frame* DrcWindow::optionGroup(Frame*& frame, const QString& frameName, ControlArray<OptionButton>& group,
                              const QString& groupName, const QList<std::pair<int, QString>>& buttons,
                              const QString& caption, QWidget* parent)
{
    add(frame, frameName, QString(), parent, false);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    for (const auto& [index, text] : buttons)
        row->addWidget(addAt(group, groupName, index, text, frame));
    row->addStretch(1);
    frame->setAccessibleName(caption);
    return frame;
}

Frame* DrcWindow::yesNoGroup(Frame*& frame, const QString& frameName, ControlArray<OptionButton>& group,
                             const QString& groupName, const QString& caption, QWidget* parent)
{
    return optionGroup(frame, frameName, group, groupName, {{1, QStringLiteral("Yes")}, {0, QStringLiteral("No")}},
                       caption, parent);
}

Frame* DrcWindow::addTab(Frame*& shape, const QString& shapeName, const QString& caption)
{
    // The shape has no parent here: ScrollPage wraps it, and scrollToFocus expects every tab page
    // to be a QScrollArea.
    add(shape, shapeName, QString(), nullptr, false);
    SSTab1->addTab(layout::ScrollPage(shape), caption);
    return shape;
}

void DrcWindow::scrollToFocus(QWidget* now)
{
    // Focus that is empty, arrives before loading, comes before the panel exists, or lands outside
    // every page (for example in the header) scrolls nothing.
    if (!now || !isLoaded() || !SSTab1)
        return;
    for (int i = 0; i < SSTab1->count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(SSTab1->QTabWidget::widget(i));
        if (area && area->widget() && area->widget()->isAncestorOf(now)) {
            // A margin of 20 pixels leaves some room around the focused field inside the page.
            area->ensureWidgetVisible(now, 20, 20);
            return;
        }
    }
}

void DrcWindow::wirePattern(QWidget* s)
{
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdClose->Click = [this] { cmdClose_Click(); };

    // Each box takes at most its column's width, so no value is ever cut
    // from the record.
    const QList<TDR::Column>& columns = record().columns;
    for (const Field& f : recordFields()) {
        if (!f.input)
            continue;
        int width = 0;
        // The loop keeps the last column of a matching name. Only TextBox and TextArea inputs get
        // a limit; other control kinds are left as they are.
        for (const TDR::Column& c : columns)
            if (f.column == QLatin1String(c.name))
                width = c.width;
        if (auto* box = dynamic_cast<TextBox*>(f.input))
            box->setMaxLength(width);
        else if (auto* area = dynamic_cast<TextArea*>(f.input))
            area->setMaxLength(width);
    }

    for (const Figure& fig : figures()) {
        TextBox* box = fig.figure;
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (TextArea* words = fig.words) {
            const Unit unit = fig.unit;
            // Shown only: never focused, but as legible as any text.
            words->setEnabled(false);
            ctl::SetBackColor(words, WordsBackColor);
            QPalette palette = words->palette();
            palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
            words->setPalette(palette);
            fitToWords(words);
            box->Change = [box, words, unit] {
                const auto text = unit == Unit::Area ? TDR::AreaInWords(box->text()) : TDR::MoneyInWords(box->text());
                // When the figure cannot be put in words, the words box keeps its previous text.
                if (text)
                    words->setText(*text);
            };
        }
        // A number is shown in the regional format once the box is left;
        // one whose regional form would not fit the box stays as typed.
        box->LostFocus = [box] {
            const auto regional = convert::FormatRegional(box->text());
            // The regional form is kept only when it converts and fits within maxLength, which is
            // the column's width.
            if (regional && regional->size() <= box->maxLength())
                box->setText(*regional);
        };
    }
    // The tab stops are taken once, here. That is why wirePattern must come after every control of
    // the window exists.
    m_tabs = tabStops();

    // A field that receives the focus (Tab, Enter, F3) is scrolled into view
    // on its page.
    QObject::connect(qApp, &QApplication::focusChanged, s, [this](QWidget*, QWidget* now) { scrollToFocus(now); });
}

void DrcWindow::cmdClose_Click()
{
    hide();
}

void DrcWindow::ShowNextTab()
{
    // F3 leaves the field as Tab does: a date half typed there keeps the
    // focus, on its tab.
    if (Control* at = activeControl(); at && !at->finishEntry())
        return;
    // The tab index wraps around: with 3 tabs, F3 on tab 2 gives (2 + 1) % 3 = 0. The focus moves
    // only when m_tabs has an entry for that tab.
    const int next = (SSTab1->tab() + 1) % SSTab1->count();
    SSTab1->setTab(next);
    if (next < m_tabs.size())
        ctl::SetFocusControl(m_tabs[next].first);
}

void DrcWindow::Form_Load()
{
    using mdlProject::FormBackColor;
    setBackColor(FormBackColor);
    mdlProject::PaintControls(*this);
    ctl::SetBackColor(header(), mdlProject::HeaderBackColor);
    for (Label* l : header()->findChildren<Label*>())
        l->setAutoFillBackground(false);
    SSTab1->setTab(0);
}

void DrcWindow::Form_KeyDown(int& keyCode, int /*shift*/)
{
    switch (keyCode) {
    // Enter (13) is swallowed. When the active control is the enterLeadsOn field of a tab that has
    // a next tab, the focus goes to that tab's first field. Otherwise Enter is passed on as a
    // queued Tab.
    case 13: {
        keyCode = 0;
        Control* at = activeControl();
        for (int t = 0; t + 1 < m_tabs.size() && t + 1 < SSTab1->count(); ++t) {
            if (at && at == m_tabs[t].enterLeadsOn) {
                SSTab1->setTab(t + 1);
                ctl::SetFocusControl(m_tabs[t + 1].first);
                return;
            }
        }
        keys::QueueTab();
        return;
    }
    // F3 (114) is swallowed and moves on to the next tab.
    case 114:
        keyCode = 0;
        ShowNextTab();
        return;
    default:
        // Any other key goes to the derived window's own handler.
        windowKey(keyCode);
        return;
    }
}

void DrcWindow::saveRecord()
{
    // A date left half typed in the window is refused before the record
    // takes the date the picker held.
    if (!Form::finishEntries(this))
        return;
    const Record record = this->record();
    const QList<Field> fields = recordFields();
    // create() makes a new record table behind the reference, so each save starts from an empty
    // table.
    record.create();
    RecordTable& table = *record.table;
    // The field count is checked before any row exists. For example, 12 fields against 13 columns
    // throw "The window fills 12 of the record's 13 columns", and the section is left unchanged.
    if (fields.size() != table.columnCount())
        throw RuntimeError(5, QStringLiteral("The window fills %1 of the record's %2 columns")
                                  .arg(fields.size())
                                  .arg(table.columnCount()));
    table.addNew();
    for (const Field& f : fields)
        table.setField(f.column, f.value());
    table.update();

    // Built aside; the section string changes only once it is complete.
    const QString section = QLatin1Char('<') + record.tag + QLatin1Char('>') + TDR::DRCRecordText(table)
                            + QStringLiteral("</") + record.tag + QLatin1Char('>');
    // section refers to the window's own string, so this assignment replaces the old section text.
    record.section = section;
    msg::MsgBox(section, msg::vbOKOnly);
}

} // namespace drc
