#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QPointer>
#include <QVector>
#include <map>
#include <memory>

// An in-memory record table: the land-record, plot, area-division and ULC
// windows keep their rows in these, the section writers walk them, the grids
// show them through RecordTableModel.
//
// Life cycle: a builder appends typed columns in a fixed order, then opens
// the table; from then on rows are added, changed, deleted, filtered, sorted
// and walked. Tables are shared through RecordTableRef: replacing a reference
// with a new table leaves whoever still holds the old one with its rows.
//
// Values are QVariant; a null QVariant (QVariant()) means "no value". Every
// value stored is converted to its column's type (see setField).
//
// The view: the rows that pass the filter, in sort order (insertion order
// when no sort is set). Walking, recordCount, absolute positions and the
// row positions of the change signals all refer to the view. A row added
// while a filter or sort is set is appended to the end of the view and stays
// there until the filter or sort is set again; changing a value never
// re-filters or re-sorts.
//
// The current row: a position in the view, or BOF (before the first row) or
// EOF (after the last). An empty view is both BOF and EOF.
//
// Failures raise RuntimeError with these numbers:
//   3001  bad filter or sort expression, bad absolute position or bookmark
//   3021  no current row (BOF or EOF), also moving past either end
//   3219  appending a column to an open table
//   3265  unknown column name or position
//   3704  row operation on a table that has not been opened
//   3705  opening a table twice
//   13    value that cannot be converted to the column's type
//   6     whole number out of the 32-bit range
class RecordTable : public QObject {
    Q_OBJECT
public:
    // Column types; the numbers are the type codes a column reports.
    enum FieldType { Integer = 3, Double = 5, Date = 7, Boolean = 11, Text = 200 };
    Q_ENUM(FieldType)

    // Column attributes.
    static constexpr int AttrUnspecified = -1;
    static constexpr int AttrNullable = 32;

    // absolutePosition() outside the rows.
    static constexpr int PosUnknown = -1;
    static constexpr int PosBOF = -2;
    static constexpr int PosEOF = -3;

    // A row's stable identity; bookmarks stay valid across filters, sorts and
    // the deletion of other rows.
    using Bookmark = qint64;

    RecordTable();
    ~RecordTable() override;

    // ---- Building ---------------------------------------------------------
    // Appends a column; only before open() (3219 afterwards). The width is
    // the declared width (characters for text); it never cuts a value.
    void appendColumn(const QString& name, FieldType type, int width, int attribute);
    // Opens the table, empty and ready for rows.
    void open();
    bool isOpen() const { return m_open; }

    // ---- Columns ----------------------------------------------------------
    int columnCount() const { return int(m_columns.size()); }
    // The getters raise 3265 for a position out of range.
    QString columnName(int column) const;
    FieldType columnType(int column) const;
    int columnWidth(int column) const;
    int columnAttribute(int column) const;
    // Position of the column with this name (matched exactly, blanks
    // included, unless cs says otherwise); -1 when there is none.
    int columnIndex(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

    // ---- Rows -------------------------------------------------------------
    // Appends a row with every column unset (null) to the table and to the
    // end of the view, and makes it the current row.
    void addNew();
    // Commits the current row. Values are stored as they are set, so this
    // only exists for the callers' "add, set, store" sequence.
    void update();
    // Removes the current row; the current position then points at the row
    // that followed it in the view, or at EOF. Deleting every row of a view:
    //     table->moveFirst(); while (!table->isEOF()) table->deleteCurrent();
    void deleteCurrent();

    // Reads a column of the current row (null when unset).
    QVariant field(int column) const;
    QVariant field(const QString& name) const;
    // Writes a column of the current row, converted to the column's type:
    // Integer -> qint32 (numbers or numeric text, fractions rounded half to
    // even; 13 for other text, 6 out of range), Double -> double (13 for
    // non-numeric text), Date -> QDateTime (QDate, QDateTime, or text read
    // leniently as convert::ParseDate reads it, at midnight; 13 otherwise),
    // Boolean ->
    // bool (bool, numbers: non-zero is true, text "True"/"False"/"Yes"/"No"
    // or a number; 13 otherwise), Text -> QString, kept whole even when
    // longer than the declared width. A null value stays null; so does an
    // empty text, or one of blanks, tabs and line breaks alone, given to a
    // non-text column; around a number they are blanks (TrimValueBlanks).
    void setField(int column, const QVariant& value);
    void setField(const QString& name, const QVariant& value);

    // A value of a row of the view without moving the current row (grids,
    // reports). Raises 3001 for a position outside the view, 3265 for an
    // unknown column.
    QVariant valueAt(int viewPos, int column) const;

    // ---- Walking the view -------------------------------------------------
    void moveFirst();     // to the first row, or EOF on an empty view
    void moveLast();      // to the last row, or EOF on an empty view
    void moveNext();      // 3021 when already at EOF
    void movePrevious();  // 3021 when already at BOF
    bool isBOF() const;
    bool isEOF() const;
    // Rows in the view (those that pass the filter).
    int recordCount() const;
    // 1-based position of the current row in the view; PosBOF or PosEOF
    // when there is no current row (PosEOF on an empty view).
    int absolutePosition() const;
    // Moves to the n-th row of the view (1-based); 3001 when out of range.
    void setAbsolutePosition(int position);
    // The current row's bookmark (3021 without a current row).
    Bookmark bookmark() const;
    // Returns to a row; 3001 when the row is gone or not in the view.
    void setBookmark(Bookmark bookmark);
    // Position in the view of the current row, -1 without one (grids).
    int currentViewPosition() const;
    // The bookmark of a row of the view, and the view position of a row,
    // without moving the current row (grids keep their own current row).
    // bookmarkAt raises 3001 for a position outside the view;
    // viewPositionOf gives -1 for a row that is gone or not in the view.
    Bookmark bookmarkAt(int viewPos) const;
    int viewPositionOf(Bookmark bookmark) const;

    // ---- Reading without the view -----------------------------------------
    // Every row, whatever the filter, without moving the current row or
    // changing the view (so a bound grid sees nothing): in the order the
    // rows were added, or with sorted = true in the order an unfiltered
    // view shows them (the sort set, else the order added). Writers that
    // need the rows of each extract walk this once instead of filtering
    // once per extract.
    QVector<Bookmark> allRows(bool sorted = false) const;
    // A value of any row by its bookmark; 3001 for a row that is gone, 3265
    // for an unknown column.
    QVariant valueOf(Bookmark row, int column) const;
    // Whether the row is still in the table, whatever the filter.
    bool hasRow(Bookmark row) const { return m_open && m_rows.count(row) > 0; }

    // ---- Filter and sort --------------------------------------------------
    // Filter expression: terms joined by "AND", each a column name (an
    // integer or double column), blanks, an operator (=, <>, <, <=, >, >=),
    // an optional blank and a number; blanks allowed at both ends, e.g.
    // " SrNo <>1 AND  SrNo <>2 ". Rows whose column holds no value never
    // match. An empty (or all-blank) expression clears the filter. Setting it
    // rebuilds the view and moves to the first row. A malformed expression or
    // one naming an unknown or non-numeric column raises 3001 and leaves the
    // table as it was.
    void setFilter(const QString& expression);
    QString filter() const { return m_filterText; }

    // Sort expression: a column name optionally followed by ASC or DESC,
    // blanks allowed around, e.g. " ExtNo DESC ". Stable; rows without a
    // value come first in ascending order. Empty clears the sort (insertion
    // order). Rebuilds the view and moves to the first row. 3001 for a bad
    // expression or unknown column, the table left as it was.
    void setSort(const QString& expression);
    QString sort() const { return m_sortText; }

    // ---- Holding the views while code walks the table ---------------------
    // While a Hold lives, grids bound to the table are not told of each
    // filter, sort, added, deleted or changed row: the first change raises
    // viewAboutToBeReset, and the outermost Hold ends with one viewReset
    // (nothing at all when nothing changed). A writer that filters the
    // table once per extract thus costs a bound grid one rebuild, not one
    // per extract. Holds nest; the table may be destroyed before its Hold.
    //     RecordTable::Hold hold(*rsOwner);
    //     for (...) { rsOwner->setFilter(...); ... }
    class Hold {
    public:
        explicit Hold(RecordTable& table);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        QPointer<RecordTable> m_table;
    };
    // True while a Hold has announced a reset (viewAboutToBeReset) that its
    // end will complete (viewReset).
    bool resetHeld() const { return m_resetHeld; }

    // ---- Change stamp -----------------------------------------------------
    // A number that changes whenever a row is added or deleted, a value is
    // changed to another value, or the columns change; filters, sorts and
    // moves leave it. No two tables ever share a stamp, so code that keeps
    // what it built from a table can tell whether it is still current.
    quint64 stamp() const { return m_stamp; }

signals:
    // Change notification for grids; positions are view positions. The
    // "about to" signals come before the view changes, the others after.
    void rowAboutToBeInserted(int viewPos);
    void rowInserted(int viewPos);
    void rowAboutToBeRemoved(int viewPos);
    void rowRemoved(int viewPos);
    void valueChanged(int viewPos, int column);
    // The whole view (or the column list) is about to change / has changed.
    void viewAboutToBeReset();
    void viewReset();
    void currentChanged();

private:
    struct Column {
        QString name;
        FieldType type;
        int width;
        int attribute;
    };
    struct Condition {
        int column;
        enum Op { Eq, Ne, Lt, Le, Gt, Ge } op;
        double number;
    };

    void requireOpen() const;
    void requireCurrent() const;
    int requireColumn(int column) const;
    int requireColumn(const QString& name) const;
    QVector<QVariant>& currentValues();
    const QVector<QVariant>& currentValues() const;
    QVariant convert(int column, const QVariant& value) const;
    QList<Condition> parseFilter(const QString& expression) const;
    bool matches(const QVector<QVariant>& values) const;
    void rebuildView();
    void sortIds(QVector<Bookmark>& ids) const;
    bool sortsBefore(Bookmark a, Bookmark b) const;
    void placeSorted(Bookmark id);
    void index(Bookmark id);
    void unindex(Bookmark id);
    void setCurrent(int viewPos);
    // Change notices: each "about to" notice goes through aboutToChange,
    // which answers false while a Hold keeps the notices back.
    bool aboutToChange();
    bool held() const { return m_holdDepth > 0; }
    void release();
    void touch();
    int positionInView(Bookmark id) const;

    QVector<Column> m_columns;
    bool m_open = false;
    // Rows by id; ids grow with every added row, so the map keeps the rows
    // in insertion order.
    std::map<Bookmark, QVector<QVariant>> m_rows;
    Bookmark m_nextId = 1;
    QVector<Bookmark> m_view;
    int m_current = 0; // -1 = BOF, m_view.size() = EOF
    QString m_filterText;
    QList<Condition> m_filter;
    QString m_sortText;
    int m_sortColumn = -1;
    bool m_sortDescending = false;
    // Every row in sort order (while a sort is set), valid until a row is
    // added or deleted, a sort value changes or the sort is set again.
    QVector<Bookmark> m_order;     // every row, in the order added
    QVector<Bookmark> m_sorted;
    bool m_sortedValid = false;
    // The rows by the value of one column (the last one an equality filter
    // named), in insertion order; valid until a row is added or deleted or a
    // value of that column changes.
    QHash<double, QVector<Bookmark>> m_index;
    int m_indexColumn = -1;
    bool m_indexValid = false;
    // View positions by bookmark, built when first asked after the view
    // changed (bookmark lookups in large views stay constant-time).
    mutable QHash<Bookmark, int> m_positions;
    mutable bool m_positionsValid = false;
    int m_holdDepth = 0;
    bool m_resetHeld = false;
    quint64 m_stamp = 0;
};

using RecordTableRef = std::shared_ptr<RecordTable>;
