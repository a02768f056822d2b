/*
 * Builds a record grid on a QTableView: a caption label above the view, record selectors at the
 * left edge, cell buttons painted in chosen columns, and an in-place line editor whose input
 * passes the key filters. The grid keeps its current cell as a bookmark of the bound table plus a
 * column index (m_current, m_col), so the cell follows its record through filters and sorts.
 * applyCurrentToView mirrors that cell onto the view's selection with m_syncing set, so the echo
 * is not taken for a user move. Handlers of user actions open a UserScope, and the events they
 * raise are queued by post and run by flush once the outermost scope ends and no commit is under
 * way. A typed value is written through commitCell, optionally after BeforeColUpdate, and a
 * refused value is put back by refuseEdit.
 */
#include "platform/DataGrid.h"

#include "platform/Convert.h"
#include "platform/Guard.h"
#include "platform/KeyQueue.h"
#include "platform/RecordTableModel.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>

#include <cmath>
#include <optional>
#include <utility>

namespace {

// Width of a painted cell button; buttonRectIn shrinks it to the cell's width when the cell is
// narrower.
constexpr int kButtonWidth = 16;     // pixels
// Width RecordSelectors::sizeHint reports for the selector strip, whatever width the header itself
// would ask for.
constexpr int kSelectorWidth = 16;   // pixels

// Raised when code writes a cell while the grid has no current row (writeCell).
RuntimeError errNoCurrent()
{
    return {3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.")};
}

// A column's setting kept as a set of column indexes.
void setColumnIn(QSet<int>& columns, int col, bool on)
{
    // Inserting an index already present, or removing one that is absent, leaves the set as it
    // was.
    if (on)
        columns.insert(col);
    else
        columns.remove(col);
}

// The button's place in a cell: its rightmost kButtonWidth pixels at full height. A cell at x 100
// that is 10 pixels wide gives w 10 and left 109 - 10 + 1 = 100, the whole cell. An empty cell (no
// current row) gives an empty rect, which contains no point.
QRect buttonRectIn(const QRect& cell)
{
    if (cell.isEmpty())
        return {};
    const int w = qMin(kButtonWidth, cell.width());
    return {cell.right() - w + 1, cell.top(), w, cell.height()};
}

} // namespace

namespace gridimpl {

// ---------------------------------------------------------------------------
// The in-place editor of a cell: a line box whose typed, pasted and dropped
// characters pass the window's and the grid's key filters.

class CellEditor : public QLineEdit {
public:
    // Made by GridDelegate::createEditor for column col. It keeps a guarded pointer to the grid,
    // so once the grid is gone its filter and key release do nothing.
    CellEditor(QWidget* parent, DataGrid* grid, int col);
    // A text set by the grid itself is taken whole, unfiltered.
    void setTextByCode(const QString& text)
    {
        // m_last is set first, so the text FilterInsertion compares the new input with is already
        // this text.
        m_last = text;
        setText(text);
        // Puts the cursor after the text without selecting it.
        end(false);
    }

protected:
    // A key release in the editor goes to the grid's KeyUp and is accepted, so it does not also
    // reach the view beneath.
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (m_grid)
            m_grid->raiseKeyUp(e);
        e->accept();
    }

private:
    friend class CellFilter;
    QPointer<DataGrid> m_grid;
    int m_col;
    // The editor's text as it stood before the latest change; textChanged keeps it current, and
    // CellFilter hands it to FilterInsertion as the text the input grew from.
    QString m_last;
};

// Validator of the cell editor. Every change passes through ctl::FilterInsertion with a callback
// that runs the inserted characters through the grid's filterInserted and then keepNumber. A
// refusal makes the change Invalid, so the line edit keeps its text.
class CellFilter : public QValidator {
public:
    explicit CellFilter(CellEditor* editor) : QValidator(editor), m_editor(editor) {}

    State validate(QString& input, int& pos) const override
    {
        DataGrid* grid = m_editor->m_grid;
        // With the grid gone no filter applies, and any input stands.
        if (!grid)
            return Acceptable;
        const int col = m_editor->m_col;
        const bool refused =
            ctl::FilterInsertion(m_editor->m_last, input, pos,
                                 [grid, col](const QString& inserted, const QString& head, const QString& tail) {
                                     // The window's filter sees the characters first; the number
                                     // shape of the column then trims what remains.
                                     return grid->keepNumber(col, grid->filterInserted(inserted), head, tail);
                                 });
        return refused ? Invalid : Acceptable;
    }

private:
    CellEditor* m_editor;
};

CellEditor::CellEditor(QWidget* parent, DataGrid* grid, int col) : QLineEdit(parent), m_grid(grid), m_col(col)
{
    setFrame(false);
    setValidator(new CellFilter(this));
    // textChanged fires for text set by code as well as for typing, so m_last follows every
    // accepted change.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { m_last = t; });
    // textEdited fires only for the user's changes. It marks the edit modified, which lets
    // commitCell write it, and reports a user change, but only while this editor is still the one
    // the grid holds.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (m_grid && m_grid->m_editor == this) {
            m_grid->m_editModified = true;
            m_grid->userChanged();
        }
    });
}

// ---------------------------------------------------------------------------
// The record selectors: the strip at the left edge that marks the current row
// and selects a row for deletion.

class RecordSelectors : public QHeaderView {
public:
    // Fixed section heights and no clickable sections: the mouse handlers below replace the
    // header's own click handling.
    explicit RecordSelectors(DataGrid* grid) : QHeaderView(Qt::Vertical), m_grid(grid)
    {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.setWidth(kSelectorWidth);
        return s;
    }

protected:
    // Each selector is a blank header section. The current row's selector gets a right arrow, and
    // it is drawn sunken and on while the whole row is selected (Shift+Space or a selector press).
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override
    {
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = rect;
        opt.section = logicalIndex;
        opt.text.clear();
        const bool current = m_grid && logicalIndex == m_grid->currentViewRow();
        if (current && m_grid->m_rowSelected)
            opt.state |= QStyle::State_Sunken | QStyle::State_On;
        style()->drawControl(QStyle::CE_HeaderSection, &opt, p, this);
        if (current) {
            QStyleOption arrow;
            arrow.initFrom(this);
            arrow.rect = rect.adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_IndicatorArrowRight, &arrow, p, this);
        }
    }

    // Every mouse event is accepted, so QHeaderView's own selection and resizing never run. Only a
    // left press on a row reaches the grid.
    void mousePressEvent(QMouseEvent* e) override
    {
        e->accept();
        if (!m_grid || e->button() != Qt::LeftButton)
            return;
        // logicalIndexAt gives -1 below the last row, and such a press does nothing.
        const int row = logicalIndexAt(e->position().toPoint());
        if (row >= 0)
            m_grid->selectorPressed(row);
    }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }

private:
    QPointer<DataGrid> m_grid;
};

// ---------------------------------------------------------------------------
// Paints the cell buttons, makes the cell editor, writes its text back, and
// turns Tab in the editor into the grid's own Tab.

class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(DataGrid* grid, QObject* parent) : QStyledItemDelegate(parent), m_grid(grid) {}

    // Each editor the view opens is recorded as the grid's m_editor; isEditing, commitEdit and
    // commitCell all go by it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new CellEditor(parent, m_grid, index.column());
        m_grid->m_editor = editor;
        return editor;
    }

    // The editor opens with the model's EditRole text, set unfiltered so a value the filter would
    // refuse as typed is still shown.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* e = dynamic_cast<CellEditor*>(editor))
            e->setTextByCode(index.data(Qt::EditRole).toString());
    }

    // The model is not written here: commitCell decides whether and when the text is written, and
    // it writes through the table.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override
    {
        if (auto* e = dynamic_cast<CellEditor*>(editor))
            m_grid->commitCell(e);
    }

    // Over the usual cell painting, draws a raised button with a down arrow in button columns, on
    // the current row only.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        if (!m_grid || !m_grid->m_buttons.contains(index.column()) || index.row() != m_grid->currentViewRow())
            return;
        const QWidget* w = option.widget;
        QStyle* style = w ? w->style() : nullptr;
        if (!style)
            return;
        QStyleOptionButton button;
        button.initFrom(w);
        button.rect = buttonRectIn(option.rect);
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        style->drawControl(QStyle::CE_PushButtonBevel, &button, p, w);
        QStyleOption arrow;
        arrow.initFrom(w);
        arrow.rect = button.rect.adjusted(3, 3, -3, -3);
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, p, w);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QPointer<DataGrid> m_grid;
};

// ---------------------------------------------------------------------------
// The table view inside the grid: hands the user's moves, keys and clicks to
// the grid.

class GridView : public QTableView {
public:
    explicit GridView(DataGrid* grid) : QTableView(grid), m_grid(grid) {}

    // Commit first, then close: commitCell needs the editor still recorded as m_editor, which
    // closeEditor clears through editorClosed.
    void commitAndClose(QWidget* editor)
    {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // Calls QWidget's version directly, bypassing the item view's own, which would move the
    // current cell instead of the focus.
    bool leaveGrid(bool next) { return QWidget::focusNextPrevChild(next); }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        // The base class commits and closes an editor of the cell left.
        QTableView::currentChanged(current, previous);
        // Every move of the view's current index is offered to the grid, which ignores the moves
        // it made itself.
        if (m_grid)
            m_grid->viewCurrentChanged(current.isValid() ? current.row() : -1,
                                       current.isValid() ? current.column() : -1);
    }

    void commitData(QWidget* editor) override
    {
        // m_inCommit keeps post and an ending UserScope from flushing inside the commit, so events
        // queued by commitCell wait until the editor has closed.
        m_grid->m_inCommit = true;
        QTableView::commitData(editor);
        m_grid->m_inCommit = false;
        // The events wait for the editor to close; should no close follow,
        // they run as soon as the program is idle.
        if (m_grid->m_userDepth == 0 && !m_grid->m_pending.isEmpty())
            QTimer::singleShot(0, m_grid, [g = m_grid] { g->flush(); });
    }

    // The next and previous hints are stripped so the base class opens no editor in the next cell.
    // The grid's own Tab rule (tabMove) moves instead, and when it has no stop left the focus
    // leaves the grid. editorClosed runs only for the editor the grid holds.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        DataGrid::UserScope scope(m_grid);
        const bool next = hint == QAbstractItemDelegate::EditNextItem;
        const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
        QTableView::closeEditor(editor, (next || previous) ? QAbstractItemDelegate::NoHint : hint);
        if (m_grid && editor == m_grid->m_editor)
            m_grid->editorClosed();
        if (m_grid && (next || previous) && !m_grid->tabMove(next))
            leaveGrid(next);
    }

    // Tab and Shift+Tab outside an edit move by tabMove; past the last stop, or before the first,
    // the focus leaves the grid.
    bool focusNextPrevChild(bool next) override
    {
        DataGrid::UserScope scope(m_grid);
        if (m_grid && m_grid->tabMove(next))
            return true;
        return QWidget::focusNextPrevChild(next);
    }

    void focusInEvent(QFocusEvent* e) override
    {
        if (m_grid)
            m_grid->nameForScreenReaders();   // a caption label may have changed since
        // The scope makes the current cell the base class gives on focus count as the user's move,
        // which viewCurrentChanged only takes while m_userDepth is above 0.
        DataGrid::UserScope scope(m_grid);
        QTableView::focusInEvent(e);   // gives a grid without a current cell its first cell
    }

    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (m_grid)
            m_grid->raiseKeyUp(e);
        e->accept();
    }
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QPointer<DataGrid> m_grid;
    // The cell under a left press that missed every cell button; a release on the same cell raises
    // Click.
    QPersistentModelIndex m_pressCell;
    // Whether the press was on the current cell with no edit open; such a click goes on to start
    // an edit.
    bool m_pressWasCurrent = false;
    // m_refusals when the press began, or -1 when the press itself was refused. The release
    // compares it with m_refusals to tell whether the press closed a refused edit.
    int m_refusalsAtPress = 0;
    // Column of the cell button pressed, or -1. The button fires on release, and only inside it.
    int m_pressButton = -1;
};

bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_grid) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            // Enter commits at once and keeps the cell current.
            auto* editor = qobject_cast<QWidget*>(object);
            DataGrid::UserScope scope(m_grid);
            // The edit is written and the editor closed. The hint is neither next nor previous, so
            // GridView::closeEditor makes no Tab move and the cell stays current.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
        const bool tab = ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab;
        if (tab && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Tab leaves the cell (committing it) and moves as Tab does
            // outside an edit; it does not open the next cell for editing.
            auto* editor = qobject_cast<QWidget*>(object);
            // Backtab, or Tab with Shift, goes backward.
            const bool forward = ke->key() == Qt::Key_Tab && !(ke->modifiers() & Qt::ShiftModifier);
            DataGrid::UserScope scope(m_grid);
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            // With no stop left in that direction, the focus leaves the grid.
            if (!m_grid->tabMove(forward))
                m_grid->m_view->leaveGrid(forward);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridView::keyPressEvent(QKeyEvent* e)
{
    DataGrid::UserScope scope(m_grid);
    DataGrid* g = m_grid;
    const Qt::KeyboardModifiers mods = e->modifiers();
    // plain means no Ctrl, Alt or Meta; Shift may be held.
    const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const int col = g->m_col;
    // onButton holds only when a row is current and its column has a button.
    const bool onButton = g->hasCurrentRow() && g->m_buttons.contains(col);
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        e->ignore();   // the window's own key handling decides
        return;
    case Qt::Key_Delete:
        // Delete with the row selected deletes the row. Otherwise it acts as Backspace does.
        if (plain && g->m_rowSelected) {
            g->userDeleteRow();
            e->accept();
            return;
        }
        [[fallthrough]];
    case Qt::Key_Backspace:
        if (plain) {
            const QString empty;
            // A non-null empty initial text: startEdit marks the edit modified, so closing it
            // writes an empty value even if nothing more is typed.
            g->startEdit(&empty);
            e->accept();
            return;
        }
        break;
    case Qt::Key_F4:
        // F4, or Alt+Down below, presses the cell button as a drop-down would open.
        if (plain && onButton) {
            g->pressButton(col);
            e->accept();
            return;
        }
        break;
    case Qt::Key_Down:
        if ((mods & Qt::AltModifier) && onButton) {
            g->pressButton(col);
            e->accept();
            return;
        }
        break;
    case Qt::Key_Space:
        // Shift+Space selects the whole current row for deletion. Plain Space presses the button
        // of a locked button column, whose cell cannot be edited.
        if (plain && (mods & Qt::ShiftModifier)) {
            g->selectCurrentRow();
            e->accept();
            return;
        }
        if (plain && onButton && g->m_model->isColumnLocked(col)) {
            g->pressButton(col);
            e->accept();
            return;
        }
        break;
    default:
        break;
    }
    const QString text = e->text();
    // Any other printable character opens an edit with that character as its text, after the
    // filters; keys the grid does not take go to the table view, which moves among the cells.
    if (plain && !text.isEmpty() && text.at(0).isPrint()) {
        g->typeStart(text);
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void GridView::mousePressEvent(QMouseEvent* e)
{
    DataGrid::UserScope scope(m_grid);
    DataGrid* g = m_grid;
    m_pressButton = -1;
    m_pressCell = QPersistentModelIndex();
    m_pressWasCurrent = false;
    m_refusalsAtPress = g->m_refusals;
    // A press that refuseEdit marked does nothing. std::exchange clears the flag, so only this one
    // press is swallowed.
    if (std::exchange(g->m_pressRefused, false)) {
        m_refusalsAtPress = -1;   // nor does its release
        e->accept();
        return;
    }
    const QPoint pos = e->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (e->button() == Qt::LeftButton && index.isValid()) {
        const bool currentRow = index.row() == g->currentViewRow();
        // A press inside the current row's cell button moves to that column if needed, then waits
        // for the release. The view never sees the press, so no edit opens.
        if (currentRow && g->m_buttons.contains(index.column()) && g->buttonRect(index.column()).contains(pos)) {
            if (index.column() != g->m_col)
                g->userMoveTo(index.row(), index.column());
            m_pressButton = index.column();
            e->accept();
            return;
        }
        m_pressCell = index;
        // Taken before the base class runs, since the press itself makes the cell current.
        m_pressWasCurrent = currentRow && index.column() == g->m_col && !g->isEditing();
    }
    QTableView::mousePressEvent(e);
}

void GridView::mouseReleaseEvent(QMouseEvent* e)
{
    DataGrid::UserScope scope(m_grid);
    DataGrid* g = m_grid;
    const QPoint pos = e->position().toPoint();
    if (g->m_refusals != m_refusalsAtPress) {
        // The press closed an edit that was refused: the click moves
        // nowhere, the refused cell stays current.
        m_pressButton = -1;
        m_pressCell = QPersistentModelIndex();
        m_pressWasCurrent = false;
        e->accept();
        return;
    }
    // A cell button fires only when it is released inside that same button.
    if (m_pressButton >= 0) {
        const int col = m_pressButton;
        m_pressButton = -1;
        if (g->buttonRect(col).contains(pos))
            g->pressButton(col);
        e->accept();
        return;
    }
    QTableView::mouseReleaseEvent(e);
    const QModelIndex index = indexAt(pos);
    // A release on the cell that was pressed raises Click, queued after whatever the press itself
    // reported.
    if (m_pressCell.isValid() && index == m_pressCell && e->button() == Qt::LeftButton) {
        g->post([g] { guard::Raise(g->Click); });
        if (m_pressWasCurrent) {
            // A click on the current cell edits it, unless the click's own
            // handling has taken the focus or moved the cell. A number is
            // selected whole, so what is typed replaces it rather than
            // running on after its last digit; a text keeps the cursor
            // after its end.
            const int row = index.row();
            const int col = index.column();
            QPointer<DataGrid> self(g);
            g->post([self, row, col] {
                // The queued start checks focus, row, column and edit state again at the time it
                // runs.
                if (self && self->m_view->hasFocus() && self->currentViewRow() == row && self->m_col == col
                    && !self->isEditing()) {
                    DataGrid::UserScope inner(self);
                    self->startEdit(nullptr, self->isNumberColumn(col) ? DataGrid::EditStart::SelectAll
                                                                       : DataGrid::EditStart::CursorAtEnd);
                }
            });
        }
    }
    m_pressCell = QPersistentModelIndex();
    m_pressWasCurrent = false;
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e)
{
    DataGrid::UserScope scope(m_grid);
    QTableView::mouseDoubleClickEvent(e);
    DataGrid* g = m_grid;
    const QPoint pos = e->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (e->button() != Qt::LeftButton || !index.isValid() || g->isEditing())
        return;
    // A double click on the current cell opens an edit, unless it fell inside the cell's button.
    if (index.row() == g->currentViewRow() && index.column() == g->m_col && !g->buttonRect(g->m_col).contains(pos))
        g->startEdit(nullptr);
}

} // namespace gridimpl

using gridimpl::GridView;

// ---------------------------------------------------------------------------
// Columns

QString GridColumn::caption() const
{
    // Each accessor checks its index against the grid's column count as it is now, so a GridColumn
    // kept past a rebind to fewer columns raises SubscriptOutOfRange.
    return m_grid->m_model->columnCaption(m_grid->requireColumn(m_index));
}

void GridColumn::setCaption(const QString& caption)
{
    m_grid->m_model->setColumnCaption(m_grid->requireColumn(m_index), caption);
}

int GridColumn::width() const
{
    // A hidden column reads as width 0, whatever width the view still keeps for it.
    const int c = m_grid->requireColumn(m_index);
    if (m_grid->m_view->isColumnHidden(c))
        return 0;
    return twips::FromPixels(m_grid->m_view->columnWidth(c));
}

void GridColumn::setWidth(int twips)
{
    const int c = m_grid->requireColumn(m_index);
    // The model converts twips to pixels and keeps them, so the width survives a refresh. A width
    // of 0 pixels hides the column. m_settingWidths keeps sectionResized from taking this for a
    // user's drag, and fixCurrentColumn moves the current cell off a column just hidden.
    m_grid->m_model->setColumnWidthTwips(c, twips);
    const int pixels = m_grid->m_model->columnWidth(c);
    m_grid->m_settingWidths = true;
    m_grid->m_view->setColumnHidden(c, pixels == 0);
    if (pixels > 0)
        m_grid->m_view->setColumnWidth(c, pixels);
    m_grid->m_settingWidths = false;
    m_grid->fixCurrentColumn();
}

int GridColumn::left() const
{
    const int c = m_grid->requireColumn(m_index);
    QWidget* viewport = m_grid->m_view->viewport();
    // Taken through the viewport, so horizontal scrolling and the selector strip count in the left
    // edge.
    const QPoint p = viewport->mapTo(m_grid, QPoint(m_grid->m_view->columnViewportPosition(c), 0));
    return twips::FromPixels(p.x());
}

bool GridColumn::locked() const
{
    return m_grid->m_model->isColumnLocked(m_grid->requireColumn(m_index));
}

void GridColumn::setLocked(bool locked)
{
    m_grid->m_model->setColumnLocked(m_grid->requireColumn(m_index), locked);
}

bool GridColumn::button() const
{
    return m_grid->m_buttons.contains(m_grid->requireColumn(m_index));
}

void GridColumn::setButton(bool on)
{
    setColumnIn(m_grid->m_buttons, m_grid->requireColumn(m_index), on);
    // Repaints so the button appears or goes at once.
    m_grid->m_view->viewport()->update();
}

void GridColumn::setYesNo(bool on)
{
    m_grid->m_model->setColumnYesNo(m_grid->requireColumn(m_index), on);
}

bool GridColumn::takesAnyText() const
{
    return m_grid->m_anyText.contains(m_grid->requireColumn(m_index));
}

void GridColumn::setTakesAnyText(bool on)
{
    // Columns in m_anyText skip keepNumber's number shape, even when the column is numeric.
    setColumnIn(m_grid->m_anyText, m_grid->requireColumn(m_index), on);
}

QString GridColumn::text() const
{
    const int c = m_grid->requireColumn(m_index);
    const int row = m_grid->currentViewRow();
    // The text of this column in the current row; empty with no current row.
    return row < 0 ? QString() : m_grid->m_model->displayText(row, c);
}

void GridColumn::setText(const QString& text)
{
    m_grid->writeCell(m_grid->requireColumn(m_index), text);
}

QVariant GridColumn::value() const
{
    const int c = m_grid->requireColumn(m_index);
    const int row = m_grid->currentViewRow();
    return row < 0 ? QVariant() : m_grid->table()->valueAt(row, c);
}

void GridColumn::setValue(const QVariant& value)
{
    m_grid->writeCell(m_grid->requireColumn(m_index), value);
}

// ---------------------------------------------------------------------------
// The grid

DataGrid::UserScope::UserScope(DataGrid* g) : m_grid(g)
{
    // Scopes nest: m_userDepth counts them, and events posted inside wait until the outermost
    // ends.
    if (g)
        ++g->m_userDepth;
}

DataGrid::UserScope::~UserScope()
{
    if (!m_grid)
        return;
    // Ending the outermost scope flushes the queue, unless a commit is under way;
    // GridView::commitData handles that case once the commit is done.
    if (--m_grid->m_userDepth == 0 && !m_grid->m_inCommit)
        m_grid->flush();
}

DataGrid::DataGrid(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The caption label stays hidden until a non-empty caption is set.
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setBackgroundRole(QPalette::Button);
    m_caption->setForegroundRole(QPalette::ButtonText);
    m_caption->setAutoFillBackground(true);
    m_caption->setFrameShape(QFrame::Panel);
    m_caption->setFrameShadow(QFrame::Raised);
    m_caption->hide();

    m_view = new GridView(this);
    m_model = new RecordTableModel(this);
    m_view->setVerticalHeader(new gridimpl::RecordSelectors(this));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new gridimpl::GridDelegate(this, m_view));
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The view never opens an editor by itself; every edit goes through startEdit, so
    // BeforeColEdit runs first.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->setSortingEnabled(false);
    m_view->setCornerButtonEnabled(false);
    // Font height plus 4 pixels, as both the minimum and the default row height.
    const int rowHeight = m_view->fontMetrics().height() + 4;
    m_view->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_view->verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* header = m_view->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(4);
    // Mouse presses and releases on the header's viewport are watched; that is how a user's drag
    // of a column edge is told apart from widths set by code.
    m_headerViewport = header->viewport();
    m_headerViewport->installEventFilter(this);

    layout->addWidget(m_caption);
    layout->addWidget(m_view, 1);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_view);

    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { onModelReset(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { onRowsChanged(); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { onRowsChanged(); });
    connect(header, &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        // Only a resize during a user's drag, with a size above 0, is kept and reported as
        // ColResize.
        if (m_settingWidths || !m_draggingHeader || size <= 0)
            return;
        m_model->setColumnWidth(col, size);   // kept through a refresh
        UserScope scope(this);
        post([this, col] {
            if (ColResize)
                ColResize(col);
        });
    });
}

DataGrid::~DataGrid()
{
    // The view goes first, while the grid it reports to is still whole.
    m_pending.clear();
    // Model signals reaching onModelReset or onRowsChanged would find the grid half taken down.
    disconnect(m_model, nullptr, this, nullptr);
    // The view's parts send events while they go; none reaches the grid.
    if (m_headerViewport)
        m_headerViewport->removeEventFilter(this);
    m_headerViewport = nullptr;
    delete m_view;
    m_view = nullptr;
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Only the header's viewport is watched. The event goes on to QFrame, so the header still
    // handles it.
    if (watched && watched == m_headerViewport) {
        if (event->type() == QEvent::MouseButtonPress)
            m_draggingHeader = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_draggingHeader = false;
    }
    return QFrame::eventFilter(watched, event);
}

void DataGrid::changeEvent(QEvent* e)
{
    QFrame::changeEvent(e);
    // A back colour given to the grid colours its cells.
    if (e->type() == QEvent::PaletteChange && testAttribute(Qt::WA_SetPalette)) {
        // Only a palette set on the grid itself (WA_SetPalette) is copied: the grid's Window
        // colour becomes the view's Base.
        QPalette pal = m_view->palette();
        pal.setColor(QPalette::Base, palette().color(QPalette::Window));
        m_view->setPalette(pal);
    }
}

QTableView* DataGrid::view() const { return m_view; }

QLineEdit* DataGrid::cellEditor() const { return m_editor.data(); }

RecordTableRef DataGrid::table() const { return m_model->table(); }

// ---- Binding ------------------------------------------------------------------

void DataGrid::bind(RecordTableRef table)
{
    // An open edit is committed into the old table before the new one arrives. Buttons and
    // any-text columns are cleared, since their indexes belong to the old table's columns.
    commitEdit();
    const int lastRow = currentViewRow();
    const int lastCol = m_col;
    m_current = 0;
    m_rowSelected = false;
    m_buttons.clear();
    m_anyText.clear();
    m_model->setTable(std::move(table));
    m_col = firstVisibleColumn();
    takeTableCurrent();
    applyCurrentToView();
    // RowColChange reports the old row and column, unless there was no current row either before
    // or after.
    if ((lastRow >= 0 || hasCurrentRow()) && RowColChange)
        RowColChange(lastRow, lastCol);
}

void DataGrid::refresh()
{
    commitEdit();
    const int lastRow = currentViewRow();
    const int lastCol = m_col;
    m_current = 0;
    // As in bind, the current row is taken afresh from the table after the refresh, not kept from
    // before it.
    m_model->refresh();
    fixCurrentColumn();
    takeTableCurrent();
    applyCurrentToView();
    if ((lastRow >= 0 || hasCurrentRow()) && RowColChange)
        RowColChange(lastRow, lastCol);
}

// The table's own current record, when it has a place in the view, becomes the grid's current row;
// otherwise the grid has none.
void DataGrid::takeTableCurrent()
{
    const RecordTableRef t = table();
    m_current = 0;
    if (t && t->isOpen()) {
        const int pos = t->currentViewPosition();
        if (pos >= 0)
            m_current = t->bookmarkAt(pos);
    }
}

// A new view (code set a filter or sort, or bound or refreshed the grid).
// The current cell stays with its row: while the row is outside the view the
// grid has no current row, and it has it again when the row comes back. An
// edit in progress is dropped with the old view.
void DataGrid::onModelReset()
{
    applyColumnLayout();
    // The grid forgets its editor, so isEditing and commitCell no longer see it.
    if (m_editor)
        editorClosed();
    m_rowSelected = false;
    fixCurrentColumn();
    applyCurrentToView();
}

void DataGrid::onRowsChanged()
{
    const RecordTableRef t = table();
    if (m_editor && (!t || t->viewPositionOf(m_editRow) < 0))
        editorClosed();   // the view has dropped the editor of a deleted row
    if (!hasCurrentRow())
        m_rowSelected = false;
    applyCurrentToView();
}

void DataGrid::applyColumnLayout()
{
    // Every column is shown again first, then the model's widths are applied, which may hide some.
    // m_settingWidths keeps these from counting as user resizes.
    m_settingWidths = true;
    for (int c = 0; c < columnCount(); ++c)
        m_view->setColumnHidden(c, false);
    m_model->applyColumnWidths(m_view);
    m_settingWidths = false;
}

// ---- Caption ------------------------------------------------------------------

QString DataGrid::caption() const { return m_caption->text(); }

void DataGrid::setCaption(const QString& caption)
{
    m_caption->setText(caption);
    // An empty caption hides the label.
    m_caption->setVisible(!caption.isEmpty());
    nameForScreenReaders();
}

void DataGrid::nameForScreenReaders()
{
    // A caption of the grid's own, from ctl::CaptionOf, comes before the grid's caption as the
    // name screen readers hear. The name is set only when it differs.
    const QString own = ctl::CaptionOf(this);
    const QString name = own.isEmpty() ? caption() : own;
    if (m_view->accessibleName() != name)
        m_view->setAccessibleName(name);
}

void DataGrid::showEvent(QShowEvent* e)
{
    nameForScreenReaders();
    QFrame::showEvent(e);
}

// ---- Columns ------------------------------------------------------------------

int DataGrid::columnCount() const { return m_model->columnCount(); }

int DataGrid::requireColumn(int index) const
{
    // Valid indexes run from 0 to columnCount - 1; with 2 columns, index 2 raises
    // SubscriptOutOfRange.
    if (index < 0 || index >= columnCount())
        throw RuntimeError::SubscriptOutOfRange();
    return index;
}

GridColumn DataGrid::column(int index)
{
    return GridColumn(this, requireColumn(index));
}

const GridColumn DataGrid::column(int index) const
{
    // const_cast only so that a GridColumn can hold the grid pointer.
    return GridColumn(const_cast<DataGrid*>(this), requireColumn(index));
}

int DataGrid::firstVisibleColumn() const
{
    for (int c = 0; c < columnCount(); ++c)
        if (!m_view->isColumnHidden(c))
            return c;
    // 0 when every column is hidden, or when there are none.
    return 0;
}

// Keeps m_col a valid index and, where a visible column exists, a visible one: the first to its
// right, else the first to its left. With columns 0 to 4, m_col 2, and 2 and 3 hidden, it moves to
// 4; with 2, 3 and 4 hidden and 1 visible, it moves to 1.
void DataGrid::fixCurrentColumn()
{
    const int n = columnCount();
    if (n == 0) {
        m_col = 0;
        return;
    }
    if (m_col < 0 || m_col >= n) {
        m_col = firstVisibleColumn();
    } else if (m_view->isColumnHidden(m_col)) {
        // The current cell does not stay in a column the user cannot see.
        int to = -1;
        for (int c = m_col + 1; c < n && to < 0; ++c)
            if (!m_view->isColumnHidden(c))
                to = c;
        for (int c = m_col - 1; c >= 0 && to < 0; --c)
            if (!m_view->isColumnHidden(c))
                to = c;
        if (to >= 0)
            m_col = to;
    }
    applyCurrentToView();
}

bool DataGrid::columnAcceptsTab(int col) const
{
    // A Tab stop is a visible column that can be edited, or a locked one with a button, which
    // Space or F4 can still press.
    return !m_view->isColumnHidden(col) && (!m_model->isColumnLocked(col) || m_buttons.contains(col));
}

bool DataGrid::isNumberColumn(int col) const
{
    const RecordTableRef t = table();
    if (!t || col < 0 || col >= t->columnCount())
        return false;
    const RecordTable::FieldType type = t->columnType(col);
    return type == RecordTable::Integer || type == RecordTable::Double;
}

// For a number column not marked to take any text, each inserted character is kept only if head +
// what is kept so far + it + tail still fits the shape. Typing "1a2" into an empty cell keeps
// "12"; a second "." or a "-" after digits is dropped. Other columns keep the insertion as it is.
QString DataGrid::keepNumber(int col, const QString& inserted, const QString& head, const QString& tail) const
{
    if (!isNumberColumn(col) || m_anyText.contains(col))
        return inserted;
    // A sign in front, digits and one point. A whole-number column keeps the
    // point too: a fraction typed there is refused when the edit is
    // committed (requireWhole), rather than read as another number ("2.5"
    // as 25).
    static const QRegularExpression shape(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
    QString kept;
    for (const QChar ch : inserted) {
        if (shape.match(head + kept + ch + tail).hasMatch())
            kept.append(ch);
    }
    return kept;
}

void DataGrid::requireWhole(const RecordTable& table, int col, const QString& text)
{
    // Only Integer columns are checked. A blank or non-number text passes here and is left to
    // setField. "2.5" raises TypeMismatch, while "3.0" passes.
    if (table.columnType(col) != RecordTable::Integer)
        return;
    const QString t = convert::TrimBlanks(text);
    if (!t.isEmpty() && convert::IsNumber(t)) {
        const double x = convert::ToDouble(t);
        if (x != std::floor(x))
            throw RuntimeError::TypeMismatch();
    }
}

int DataGrid::rowTop(int row) const
{
    // The row is counted from the top visible row. The result is in twips from the grid's top, and
    // a row outside the model raises InvalidPropertyValue.
    const int viewRow = topRow() + row;
    if (viewRow < 0 || viewRow >= m_model->rowCount())
        throw RuntimeError::InvalidPropertyValue();
    const QPoint p = m_view->viewport()->mapTo(this, QPoint(0, m_view->rowViewportPosition(viewRow)));
    return twips::FromPixels(p.y());
}

int DataGrid::rowHeight() const
{
    // Every row uses the default section height set in the constructor.
    return twips::FromPixels(m_view->verticalHeader()->defaultSectionSize());
}

// ---- Current cell ---------------------------------------------------------------

int DataGrid::currentViewRow() const
{
    // The current row is held as a bookmark and its view position is looked up each time. A sort
    // or filter moves it with its record, and a record outside the view gives -1.
    const RecordTableRef t = table();
    if (!t || !m_current)
        return -1;
    return t->viewPositionOf(m_current);
}

bool DataGrid::hasCurrentRow() const { return currentViewRow() >= 0; }

int DataGrid::topRow() const
{
    const int top = m_view->rowAt(0);
    // 0 when the view shows no row.
    return top < 0 ? 0 : top;
}

int DataGrid::row() const
{
    const int viewRow = currentViewRow();
    // Counted from the top visible row: view row 7 with top row 5 gives 2; -1 without a current
    // row.
    return viewRow < 0 ? -1 : viewRow - topRow();
}

RecordTable::Bookmark DataGrid::bookmarkAtView(int viewRow) const
{
    const RecordTableRef t = table();
    // 0 means no row here, for any position outside the model.
    if (!t || viewRow < 0 || viewRow >= m_model->rowCount())
        return 0;
    return t->bookmarkAt(viewRow);
}

void DataGrid::setCurrentCell(int row, int col)
{
    // The row is counted from the top visible row. This is a move by code, so RowColChange runs at
    // once rather than being queued.
    const int viewRow = topRow() + row;
    if (viewRow < 0 || viewRow >= m_model->rowCount() || col < 0 || col >= columnCount())
        throw RuntimeError::InvalidPropertyValue();
    codeMoveTo(viewRow, col);
}

QString DataGrid::text() const
{
    if (columnCount() == 0)
        return {};
    return column(m_col).text();
}

void DataGrid::setText(const QString& text) { writeCell(requireColumn(m_col), text); }

void DataGrid::writeCell(int col, const QVariant& value)
{
    if (isEditing())
        commitEdit();   // what the user typed lands first
    if (!hasCurrentRow())
        throw errNoCurrent();
    const RecordTableRef t = table();
    // The table is set to the grid's current record before the write, whatever record it was on.
    t->setBookmark(m_current);
    // The stamp is taken before the write, so only a write that changed the table counts.
    const quint64 before = t->stamp();
    t->setField(col, value);
    // A value the window's handler of a user's event writes through the
    // grid (a sign toggled by its cell button) is the user's change.
    if (m_flushing && t->stamp() != before)
        userChanged();
}

void DataGrid::moveTableToCurrent()
{
    const RecordTableRef t = table();
    // Only a record still in the view becomes the table's current record.
    if (t && m_current && t->viewPositionOf(m_current) >= 0)
        t->setBookmark(m_current);
}

// Mirrors m_current and m_col onto the selection model under m_syncing, so the resulting
// currentChanged is not read as a user move. A selected row selects all its cells; otherwise only
// the current cell is selected. With no current row, any current index and selection are cleared.
void DataGrid::applyCurrentToView()
{
    QItemSelectionModel* sm = m_view->selectionModel();
    if (!sm)
        return;
    m_syncing = true;
    const int viewRow = currentViewRow();
    if (viewRow >= 0 && m_col >= 0 && m_col < columnCount()) {
        const QModelIndex index = m_model->index(viewRow, m_col);
        if (sm->currentIndex() != index)
            sm->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        if (m_rowSelected)
            sm->select(QItemSelection(m_model->index(viewRow, 0), m_model->index(viewRow, columnCount() - 1)),
                       QItemSelectionModel::ClearAndSelect);
        else
            sm->select(index, QItemSelectionModel::ClearAndSelect);
    } else if (sm->currentIndex().isValid() || sm->hasSelection()) {
        sm->clear();
    }
    m_syncing = false;
    // Both viewports are repainted because the cell buttons and the selector arrow follow the
    // current row.
    m_view->viewport()->update();
    m_view->verticalHeader()->viewport()->update();
}

void DataGrid::codeMoveTo(int viewRow, int col)
{
    const int lastRow = currentViewRow();
    const int lastCol = m_col;
    const RecordTable::Bookmark to = bookmarkAtView(viewRow);
    const bool changed = to != m_current || col != m_col;
    {
        UserScope scope(this);   // an edit committed on the way reports first
        m_current = to;
        m_col = col;
        m_rowSelected = false;
        moveTableToCurrent();
        applyCurrentToView();
    }
    // Called after the scope has closed, so when no outer scope is open, events queued by a commit
    // on the way run before it.
    if (changed && RowColChange)
        RowColChange(lastRow, lastCol);
}

// A user's move. RowColChange is queued, so it runs after events already posted, once the
// outermost scope ends.
void DataGrid::userMoveTo(int viewRow, int col)
{
    UserScope scope(this);
    const int lastRow = currentViewRow();
    const int lastCol = m_col;
    const RecordTable::Bookmark to = bookmarkAtView(viewRow);
    const bool changed = to != m_current || col != m_col;
    m_current = to;
    m_col = col;
    m_rowSelected = false;
    moveTableToCurrent();
    applyCurrentToView();
    if (changed)
        post([this, lastRow, lastCol] {
            if (RowColChange)
                RowColChange(lastRow, lastCol);
        });
}

void DataGrid::viewCurrentChanged(int viewRow, int col)
{
    // Moves made by the grid itself and moves that follow a change of the
    // table's rows are not the user's.
    if (m_syncing || m_userDepth == 0 || m_model->isChanging())
        return;
    // An invalid index from the view: the grid's own current cell is put back.
    if (viewRow < 0 || col < 0) {
        applyCurrentToView();
        return;
    }
    const int lastRow = currentViewRow();
    const int lastCol = m_col;
    const RecordTable::Bookmark to = bookmarkAtView(viewRow);
    if (to == m_current && col == m_col)
        return;
    m_current = to;
    m_col = col;
    m_rowSelected = false;
    moveTableToCurrent();
    // The view already shows the new index; only the repaint for buttons and the selector arrow is
    // needed.
    m_view->viewport()->update();
    m_view->verticalHeader()->viewport()->update();
    post([this, lastRow, lastCol] {
        if (RowColChange)
            RowColChange(lastRow, lastCol);
    });
}

void DataGrid::scrollToCurrent()
{
    const int viewRow = currentViewRow();
    if (viewRow >= 0 && m_col >= 0 && m_col < columnCount())
        m_view->scrollTo(m_model->index(viewRow, m_col));
}

QRect DataGrid::cellRect(int col) const
{
    const int viewRow = currentViewRow();
    // Empty without a current row; the cell buttons are only drawn on the current row.
    if (viewRow < 0 || col < 0 || col >= columnCount())
        return {};
    return m_view->visualRect(m_model->index(viewRow, col));
}

QRect DataGrid::buttonRect(int col) const
{
    if (!m_buttons.contains(col))
        return {};
    return buttonRectIn(cellRect(col));
}

// ---- Keys and moves by the user -------------------------------------------------

bool DataGrid::tabMove(bool forward)
{
    // The stops are the columnAcceptsTab columns. Forward goes to the next stop in the row, then
    // to the first stop of the next row, and returns false past the last stop of the last row.
    // With stops 0, 2 and 3 and m_col 3 on view row 4 of 6, forward goes to row 5, column 0.
    UserScope scope(this);
    const int rows = m_model->rowCount();
    QList<int> stops;
    for (int c = 0; c < columnCount(); ++c)
        if (columnAcceptsTab(c))
            stops << c;
    if (rows == 0 || stops.isEmpty())
        return false;
    const int viewRow = currentViewRow();
    // Without a current row, forward starts at the first row's first stop and backward at the last
    // row's last stop.
    if (viewRow < 0) {
        userMoveTo(forward ? 0 : rows - 1, forward ? stops.first() : stops.last());
        return true;
    }
    if (forward) {
        for (int c : std::as_const(stops))
            if (c > m_col) {
                userMoveTo(viewRow, c);
                return true;
            }
        if (viewRow + 1 < rows) {
            userMoveTo(viewRow + 1, stops.first());
            return true;
        }
        return false;
    }
    for (auto it = stops.crbegin(); it != stops.crend(); ++it)
        if (*it < m_col) {
            userMoveTo(viewRow, *it);
            return true;
        }
    if (viewRow > 0) {
        userMoveTo(viewRow - 1, stops.last());
        return true;
    }
    return false;
}

void DataGrid::selectorPressed(int viewRow)
{
    // Moves to that row in the same column and selects the whole row, which Delete then deletes.
    UserScope scope(this);
    userMoveTo(viewRow, m_col);
    m_rowSelected = true;
    applyCurrentToView();
}

void DataGrid::selectCurrentRow()
{
    if (!hasCurrentRow())
        return;
    m_rowSelected = true;
    applyCurrentToView();
}

void DataGrid::pressButton(int col)
{
    UserScope scope(this);
    // ButtonClick is queued, so it runs after the move to the button's column has been reported.
    post([this, col] {
        if (ButtonClick)
            ButtonClick(col);
    });
}

void DataGrid::raiseKeyUp(QKeyEvent* e)
{
    // The release of a key pressed in another window (the Enter that
    // closed a message box, released once the focus is back here) is no
    // key up of the grid's.
    if (e->isAutoRepeat() || !KeyUp || !keys::PressedInWindowOf(e, this))
        return;
    int code = keys::KeyCode(e);
    // A key with no code raises nothing.
    if (code == 0)
        return;
    const int shift = keys::ShiftState(e);
    guard::RunAction([&] { KeyUp(code, shift); });
}

// ---- Editing --------------------------------------------------------------------

bool DataGrid::isEditing() const { return !m_editor.isNull(); }

void DataGrid::commitEdit()
{
    if (!m_editor)
        return;
    // The scope flushes the events the commit queued once the editor has closed.
    UserScope scope(this);
    m_view->commitAndClose(m_editor);
}

bool DataGrid::startEdit(const QString* initial, EditStart start)
{
    const int viewRow = currentViewRow();
    const int col = m_col;
    // Refused for a cell that is not current, locked or hidden, or while an edit is already open.
    if (viewRow < 0 || isEditing() || col < 0 || col >= columnCount() || m_model->isColumnLocked(col)
        || m_view->isColumnHidden(col))
        return false;
    bool cancel = false;
    guard::RunAction([&] {
        if (BeforeColEdit)
            BeforeColEdit(col, cancel);
    });
    // The handler may have cancelled, moved the cell or taken the focus away.
    if (cancel || currentViewRow() != viewRow || m_col != col || isEditing())
        return false;
    // The edit's row and column are fixed here, so a later move does not change where its text
    // goes.
    m_editRow = m_current;
    m_editCol = col;
    // An initial text (a typed character, or empty after Backspace) counts as a change. Without
    // one, a commit writes only after the user edits.
    m_editModified = initial != nullptr;
    const QModelIndex index = m_model->index(viewRow, col);
    m_view->scrollTo(index);
    // edit() makes the editor through createEditor, which sets m_editor; if no editor was made,
    // m_editor stays empty and the start fails.
    m_view->edit(index);
    if (!m_editor)
        return false;
    if (initial) {
        m_editor->setTextByCode(*initial);
        userChanged();
    } else if (start == EditStart::SelectAll) {
        m_editor->selectAll();   // the cell's text, typing replaces it
    } else {
        m_editor->end(false);    // the cell's text, the cursor after it
    }
    return true;
}

void DataGrid::typeStart(const QString& text)
{
    const int col = m_col;
    if (!hasCurrentRow() || col < 0 || col >= columnCount() || m_model->isColumnLocked(col)
        || m_view->isColumnHidden(col))
        return;
    // The window's key preview and the grid's own key filter see the
    // character first, as they see every character of a text box.
    const QString kept = keepNumber(col, filterInserted(text), QString(), QString());
    // A character that both filters reject opens no edit.
    if (!kept.isEmpty())
        startEdit(&kept);
}

void DataGrid::commitCell(QLineEdit* editor)
{
    // Runs from setModelData. A stale editor or an unmodified edit writes nothing. m_editModified
    // is cleared first, so a second commit of the same edit writes nothing either.
    if (editor != m_editor || !m_editModified)
        return;
    m_editModified = false;
    const RecordTableRef t = table();
    // The edit's own row and column, not the current cell, which may already have moved.
    const RecordTable::Bookmark row = m_editRow;
    const int col = m_editCol;
    // A row that code has deleted or filtered away takes nothing.
    if (!t || m_model->isChanging() || t->viewPositionOf(row) < 0)
        return;
    const QString text = editor->text();
    // A click on another cell commits as the focus comes back from the cell
    // editor, before the press reaches the grid.
    const bool byPress = QGuiApplication::mouseButtons() != Qt::NoButton && QApplication::focusWidget() == m_view;
    if (BeforeColUpdate) {
        // The window checks the text first; the write waits for its answer.
        m_checkPending = true;
        // The check runs from the queue with the table, bookmark and text captured now. After it,
        // the write is skipped if the grid was rebound or the row has left the view.
        post([this, t, row, col, text, byPress] {
            m_checkPending = false;
            bool cancel = false;
            BeforeColUpdate(col, text, cancel);
            if (cancel) {
                refuseEdit(row, col, byPress);
                return;
            }
            if (t != table() || t->viewPositionOf(row) < 0)
                return;
            if (const auto refused = writeTyped(*t, row, col, text)) {
                reportRefused(*refused, row, col, byPress);
                return;
            }
            if (AfterColUpdate)
                AfterColUpdate(col);
        });
        return;
    }
    // Without BeforeColUpdate the write is made at once. A refusal is reported, and the cell given
    // back, from the queue.
    if (const auto refused = writeTyped(*t, row, col, text)) {
        m_checkPending = true;
        post([this, e = *refused, row, col, byPress] {
            m_checkPending = false;
            reportRefused(e, row, col, byPress);
        });
        return;
    }
    // AfterColUpdate runs from the queue, once the editor has closed.
    post([this, col] {
        if (AfterColUpdate)
            AfterColUpdate(col);
    });
}

std::optional<RuntimeError> DataGrid::writeTyped(RecordTable& t, RecordTable::Bookmark row, int col, const QString& text)
{
    try {
        // requireWhole runs before the table moves. Any RuntimeError is returned rather than
        // thrown, so the caller chooses when to report it.
        requireWhole(t, col, text);
        t.setBookmark(row);
        t.setField(col, text);
    } catch (const RuntimeError& e) {
        return e;
    }
    return std::nullopt;
}

void DataGrid::reportRefused(const RuntimeError& e, RecordTable::Bookmark row, int col, bool byPress)
{
    guard::RunAction([e] { throw e; });   // reported by the action guard, before the cell is given back
    refuseEdit(row, col, byPress);
}

// A refused edit keeps its cell: the move that committed it (Tab, Enter, a
// click on another cell or control) is undone, its events are dropped with
// it, the keys queued behind it (Enter made Tab) are not pressed, and the
// grid has the focus again, so what is typed next goes into the cell
// refused and no other.
void DataGrid::refuseEdit(RecordTable::Bookmark row, int col, bool byPress)
{
    // m_editRefused tells finishEntry that the entry failed. A change in m_refusals is how the
    // mouse release tells that its press closed a refused edit.
    m_editRefused = true;
    ++m_refusals;
    if (byPress) {
        // The press on its way to the grid does not happen.
        m_pressRefused = true;
        // Cleared on the next pass of the event loop, so only a press already on its way is
        // swallowed.
        QTimer::singleShot(0, this, [this] { m_pressRefused = false; });
    }
    // Events queued behind the refused commit, such as the move's RowColChange, are dropped.
    m_pending.clear();
    keys::DropQueued();
    const RecordTableRef t = table();
    // The refused cell becomes current again if its row is still in the view.
    if (t && t->viewPositionOf(row) >= 0 && col >= 0 && col < columnCount()) {
        m_current = row;
        m_col = col;
        m_rowSelected = false;
        moveTableToCurrent();
        applyCurrentToView();
        scrollToCurrent();
    }
    takeFocusBack();
}

void DataGrid::takeFocusBack()
{
    // Elsewhere means the grid is visible and enabled, and the window's focus widget is neither
    // the view nor inside it (the cell editor).
    const auto elsewhere = [this] {
        QWidget* focus = window()->focusWidget();
        return isVisible() && isEnabled() && focus != m_view && !m_view->isAncestorOf(focus);
    };
    if (!elsewhere())
        return;
    // The window's own focus: while the message box is closing no window is
    // active, and the window gives the focus to the grid once it is active
    // again. A refusal met while the focus was on its way elsewhere is
    // answered again once that move has ended.
    m_view->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, [this, elsewhere] {
        if (elsewhere())
            m_view->setFocus(Qt::OtherFocusReason);
    });
}

// For the window before it moves the focus away: commits an open edit and runs a waiting
// BeforeColUpdate check at once. It returns false when the edit was refused.
bool DataGrid::finishEntry()
{
    m_editRefused = false;
    commitEdit();
    if (m_checkPending)
        flush();   // the check runs before the focus moves
    return !m_editRefused;
}

void DataGrid::editorClosed()
{
    // A bookmark of 0 and column -1 mean no edit.
    m_editor = nullptr;
    m_editModified = false;
    m_editRow = 0;
    m_editCol = -1;
}

// ---- Row deletion -----------------------------------------------------------------

void DataGrid::userDeleteRow()
{
    UserScope scope(this);
    const RecordTableRef t = table();
    // Deletion needs m_allowDelete, a table and a current row, and BeforeDelete may cancel it.
    if (!m_allowDelete || !t || !hasCurrentRow())
        return;
    bool cancel = false;
    guard::RunAction([&] {
        if (BeforeDelete)
            BeforeDelete(cancel);
    });
    // The row is read again after BeforeDelete, which may have moved or removed it.
    const int viewRow = currentViewRow();
    if (cancel || viewRow < 0)
        return;
    const int lastCol = m_col;
    bool deleted = false;
    guard::RunAction([&] {
        t->setBookmark(m_current);
        t->deleteCurrent();
        deleted = true;
    });
    // A failure of deleteCurrent goes to the action guard and leaves deleted false, so nothing
    // further happens.
    if (!deleted)
        return;
    userChanged();
    // The row that followed (or the new last row) becomes current.
    const int rows = t->recordCount();
    // The next row takes the deleted row's place. Deleting view row 4 of 6 leaves 5 records with
    // row 4 current; deleting the last row, 5, leaves row 4 current.
    const int next = rows == 0 ? -1 : qMin(viewRow, rows - 1);
    m_current = bookmarkAtView(next);
    m_rowSelected = false;
    moveTableToCurrent();
    applyCurrentToView();
    post([this] { guard::Raise(AfterDelete); });
    // RowColChange reports the deleted row's position as the row the cell came from.
    post([this, viewRow, lastCol] {
        if (RowColChange)
            RowColChange(viewRow, lastCol);
    });
}

// ---- Events raised by the user ------------------------------------------------------

void DataGrid::post(std::function<void()> event)
{
    // Outside every scope and commit, the event runs at once; otherwise it waits for flush.
    m_pending.append(std::move(event));
    if (m_userDepth == 0 && !m_inCommit)
        flush();
}

void DataGrid::flush()
{
    // Re-entry is refused, so an event posted during a flush joins the loop already running.
    // writeCell also reads m_flushing to count its writes as the user's.
    if (m_flushing)
        return;
    QPointer<DataGrid> self(this);
    m_flushing = true;
    // Events run in order, each under the action guard. The QPointer ends the loop if an event
    // destroyed the grid, and m_flushing is then left untouched.
    while (self && !m_pending.isEmpty()) {
        const std::function<void()> event = m_pending.takeFirst();
        guard::RunAction(event);
    }
    if (self)
        m_flushing = false;
}
