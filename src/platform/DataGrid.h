#pragma once

#include "platform/Controls.h"
#include "platform/RecordTable.h"
#include "platform/RuntimeError.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSet>

#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QTableView;
class RecordTableModel;
class DataGrid;

namespace gridimpl {
class CellFilter;
class GridView;
class GridDelegate;
class CellEditor;
class RecordSelectors;
} // namespace gridimpl

// One column of a grid, reached by its 0-based index:
//     dgdPAH->column(3).setCaption("PAH Sign");
// Sizes are in twips (15 to a pixel). The getters and setters raise run-time
// error 9 for an index the bound table does not have.
class GridColumn {
public:
    int index() const { return m_index; }

    // Header text; the table column's name until one is set. An empty
    // caption shows nothing.
    QString caption() const;
    void setCaption(const QString& caption);
    // Screen readers know the grid (its table, which takes the focus) by its
    // accessible name, else the label it is the buddy of, else its caption.
    void nameForScreenReaders();
    // Width as shown (0 for a hidden column); setting 0 hides the column,
    // any other width shows it.
    int width() const;
    void setWidth(int twips);
    // Left edge, from the grid's own left edge (as the cell lies on screen).
    int left() const;
    // A locked column cannot be edited in the grid (code may still write it).
    bool locked() const;
    void setLocked(bool locked);
    // A cell button: shown at the right end of the column's cell in the
    // current row; pressing it raises ButtonClick with the column's index.
    bool button() const;
    void setButton(bool on);
    // "Yes/No" display of a Boolean column (True shows "Yes", False "No").
    void setYesNo(bool on);
    // A number column whose typed text the window judges whole when the edit
    // is committed (BeforeColUpdate) instead of the grid key by key: its cell
    // keeps every character the key filters let through, so "1e3" or
    // "1,000" reaches the window as typed rather than as "13" or "1000".
    bool takesAnyText() const;
    void setTakesAnyText(bool on);

    // The column's cell in the grid's current row. Reading without a current
    // row gives an empty text (a null value); writing raises 3021. Writing
    // goes straight into the bound row (converted as RecordTable::setField
    // converts) and raises no grid event.
    QString text() const;
    void setText(const QString& text);
    QVariant value() const;
    void setValue(const QVariant& value);

private:
    friend class DataGrid;
    GridColumn(DataGrid* grid, int index) : m_grid(grid), m_index(index) {}
    DataGrid* m_grid;
    int m_index;
};

// The data grid every grid window uses: a table view bound to a record
// table's current view (its filter and sort), with a caption strip, column
// settings by index, a current cell, in-place editing and cell buttons.
//
// Binding. bind(table) shows the table's view and follows it live: rows that
// code adds, deletes or changes, and a new filter or sort, show at once.
// bind() clears the column settings (apply the window's column layout after
// each bind), unbind() leaves the grid empty, refresh() reads the table
// afresh and keeps the settings. A grid keeps the table it was bound to,
// even after a builder has pointed the shared reference at a new one.
//
// The current cell. The grid keeps its own current row and column. The
// user's moves (click, arrows, Tab) and code's moves through the grid
// (setCurrentCell) make the table's current row follow, so
// code that reads table->field() after a user's choice reads the user's row.
// The other way round, only bind() and refresh() take the table's current
// row as the grid's. Code that walks, filters or sorts the bound table (the
// section writers) moves neither the grid's current cell nor raises any grid
// event: the cell stays on its row, or the grid has no current row when the
// row has left the view.
//
// Rows are counted like the old grid counted them, from the top visible row
// (row(), setCurrentCell, rowTop); currentViewRow() counts from the first row of the
// view. Test for a current row with hasCurrentRow(): when the user has
// scrolled the current row out of sight, row() may be negative.
//
// Editing. Typing in a cell that is not locked starts an edit with the typed
// character (the cell's text is replaced); a double click, a click on the
// current cell, Backspace or Delete start it with the cell's text or an empty
// one (a click on the current cell of a number column selects its text, so
// what is typed next replaces the number). Every character typed, pasted or
// dropped into the cell passes the window's key preview (Form_KeyPress) and
// the grid's own KeyPress, as in a text box; a column that holds a number
// (Integer or Double) accepts a number only (unless it takes any text, see
// GridColumn), and a whole-number column refuses a fraction when the edit is
// committed ("13 : Type mismatch"; BeforeColUpdate sees the text first).
// Leaving the cell (another cell, Tab, Enter, the focus going
// elsewhere, code binding or moving the grid) commits the edit: the text is
// written into the bound row and AfterColUpdate(col) follows. A text the
// table refuses is reported ("13 : Type mismatch") and the cell keeps its
// value. Esc drops the edit.
//
// Keys. Tab and Shift+Tab move between the columns a user can work in (shown,
// and not locked or with a cell button), row after row, and leave the grid
// after the last cell; Enter commits an edit and otherwise does nothing of
// its own (windows turn it into Tab on KeyUp). F4 or Alt+Down press the cell
// button of the current cell; Space does too in a locked column.
//
// Row deletion, when setAllowDelete(true): the user selects a row with its
// record selector (the strip at the left edge) or Shift+Space and presses
// Delete; BeforeDelete may cancel; the row is deleted from the table,
// AfterDelete follows and the row that followed becomes current.
//
// Events raised by the user run inside the action guard; events raised by
// code calls (setCurrentCell, bind, refresh raise
// RowColChange) run at once and a failure reaches the calling code.
//
// The user's changes reach the window (Form::userEdited): typing in a cell,
// a row deleted, and a value that the handler of a user's event writes
// through the grid (a sign toggled by its cell button). Code that writes the
// bound table, or moves or binds the grid, reports nothing.
class DataGrid : public QFrame, public Control {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    ControlKind kind() const override { return ControlKind::Grid; }
    QWidget* widget() override { return this; }
    QString controlText() const override { return text(); }
    void setControlText(const QString& t) override { setText(t); }

    // ---- Binding ------------------------------------------------------------
    void bind(RecordTableRef table);
    void unbind() { bind(nullptr); }
    void refresh();
    RecordTableRef table() const;
    bool isBound() const { return table() != nullptr; }

    // ---- Caption strip --------------------------------------------------------
    // The strip above the column headers; hidden while the caption is empty.
    QString caption() const;
    void setCaption(const QString& caption);
    // Screen readers know the grid (its table, which takes the focus) by its
    // accessible name, else the label it is the buddy of, else its caption.
    void nameForScreenReaders();

    // ---- Columns ------------------------------------------------------------
    int columnCount() const;
    GridColumn column(int index);
    const GridColumn column(int index) const;
    // The top of a row (counted from the top visible row), in twips from the
    // grid's own top edge; 380 for a row the view does not have.
    int rowTop(int row) const;
    // The height of a row, in twips.
    int rowHeight() const;

    // ---- Current cell ---------------------------------------------------------
    bool hasCurrentRow() const;
    int row() const;               // from the top visible row; -1 for none
    int col() const { return m_col; }
    int currentViewRow() const;    // from the first row of the view; -1 for none
    int topRow() const;            // view position of the top visible row
    // Move the current cell (380 for a row or column the grid does not
    // have); RowColChange follows when the cell changed.
    void setCurrentCell(int row, int col);
    // The current cell's text as shown (see GridColumn).
    QString text() const;
    void setText(const QString& text);

    // ---- Editing --------------------------------------------------------------
    bool isEditing() const;
    // Commits an edit in progress (as leaving the cell does).
    void commitEdit();
    // The focus is about to leave the grid: the edit in progress is
    // committed and checked now; refused (false), the focus stays.
    bool finishEntry() override;

    // ---- Row deletion by the user ---------------------------------------------
    void setAllowDelete(bool on) { m_allowDelete = on; }

    // ---- Events (besides Click, KeyPress, KeyDown, GotFocus, LostFocus) ------
    std::function<void(int colIndex)> ButtonClick;
    std::function<void(int colIndex)> AfterColUpdate;
    // Before an edit is written into the row: the column and the text typed.
    // Setting cancel drops the edit (the cell keeps its value and no
    // AfterColUpdate follows). With this handler set, the check and the
    // write run as the edit's first event, after the edit has closed, so the
    // handler may show a message.
    std::function<void(int colIndex, const QString& text, bool& cancel)> BeforeColUpdate;
    std::function<void(int colIndex, bool& cancel)> BeforeColEdit;
    // lastRow is the view position of the row that was current (-1: none).
    std::function<void(int lastRow, int lastCol)> RowColChange;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void(bool& cancel)> BeforeDelete;
    std::function<void()> AfterDelete;
    // The user has dragged a column's width.
    std::function<void(int colIndex)> ColResize;

    // ---- Seams for tests and the floating editors -----------------------------
    QTableView* view() const;
    QLineEdit* cellEditor() const;     // the open in-place editor, or nullptr
    // The current row's cell of a column and its button, in the coordinates
    // of view()->viewport(); empty without a current row.
    QRect cellRect(int col) const;
    QRect buttonRect(int col) const;
    // Brings the current row into sight.
    void scrollToCurrent();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridColumn;
    friend class gridimpl::GridView;
    friend class gridimpl::GridDelegate;
    friend class gridimpl::CellEditor;
    friend class gridimpl::RecordSelectors;
    friend class gridimpl::CellFilter;

    // User actions nest: events they raise wait until the outermost one ends.
    class UserScope {
    public:
        explicit UserScope(DataGrid* g);
        ~UserScope();
    private:
        QPointer<DataGrid> m_grid;
    };

    int requireColumn(int index) const;
    int firstVisibleColumn() const;
    void fixCurrentColumn();
    bool columnAcceptsTab(int col) const;
    bool isNumberColumn(int col) const;
    QString keepNumber(int col, const QString& inserted, const QString& head, const QString& tail) const;
    // Raises 13 for a text with a fraction bound for a whole-number column.
    static void requireWhole(const RecordTable& table, int col, const QString& text);
    RecordTable::Bookmark bookmarkAtView(int viewRow) const;
    void applyColumnLayout();
    void applyCurrentToView();
    void takeTableCurrent();
    void moveTableToCurrent();
    void codeMoveTo(int viewRow, int col);
    void userMoveTo(int viewRow, int col);
    void viewCurrentChanged(int viewRow, int col);
    bool tabMove(bool forward);
    // How an edit with the cell's own text (initial nullptr) begins.
    enum class EditStart { CursorAtEnd, SelectAll };
    bool startEdit(const QString* initial, EditStart start = EditStart::CursorAtEnd);
    void typeStart(const QString& text);
    void commitCell(QLineEdit* editor);
    // Writes a committed text into its row; the table's refusal is returned.
    std::optional<RuntimeError> writeTyped(RecordTable& t, RecordTable::Bookmark row, int col, const QString& text);
    void reportRefused(const RuntimeError& e, RecordTable::Bookmark row, int col, bool byPress);
    void refuseEdit(RecordTable::Bookmark row, int col, bool byPress);
    void takeFocusBack();
    void editorClosed();
    void userDeleteRow();
    void selectorPressed(int viewRow);
    void selectCurrentRow();
    void pressButton(int col);
    void raiseKeyUp(QKeyEvent* e);
    void post(std::function<void()> event);
    void flush();
    void writeCell(int col, const QVariant& value);
    void onModelReset();
    void onRowsChanged();

    QLabel* m_caption = nullptr;
    gridimpl::GridView* m_view = nullptr;
    RecordTableModel* m_model = nullptr;
    QSet<int> m_buttons;
    QSet<int> m_anyText;   // number columns whose text the window judges
    RecordTable::Bookmark m_current = 0;   // 0: no current row
    int m_col = 0;
    bool m_allowDelete = false;
    bool m_rowSelected = false;

    // The edit in progress.
    QPointer<gridimpl::CellEditor> m_editor;
    RecordTable::Bookmark m_editRow = 0;
    int m_editCol = -1;
    bool m_editModified = false;
    bool m_checkPending = false;   // an edit's check waits to run
    bool m_editRefused = false;    // the last check refused its edit
    int m_refusals = 0;            // edits refused so far
    bool m_pressRefused = false;   // the click that committed a refused edit

    int m_userDepth = 0;
    bool m_syncing = false;
    bool m_inCommit = false;
    bool m_flushing = false;
    bool m_settingWidths = false;
    bool m_draggingHeader = false;
    // The header's viewport, whose presses the grid watches: known without
    // asking the view, which may be part way through its destruction.
    QPointer<QWidget> m_headerViewport;
    QList<std::function<void()>> m_pending;
};
