#pragma once

#include "platform/RecordTable.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QMetaObject>

#include <optional>

class QTableView;

// A grid's view of a record table: rows are the table's view (its filter and
// sort respected), columns are the table's columns. The model follows the
// table's change signals, whoever changes it (code or grid).
//
// Code that walks a table under RecordTable::Hold changes it without a
// notice per row: the model then sees one reset when the hold ends.
//
// The model holds its table through the shared reference, so a grid keeps
// showing a table (with its rows) after a builder has pointed the shared
// reference at a new one; setTable binds the grid to the new table.
//
// Per-column settings, as the windows' column-setting routines apply them
// after binding (setTable clears them):
//   caption      header text; the column name when none is set (a caption
//                set to an empty text shows nothing)
//   width        in pixels or twips (15 twips to a pixel); width 0 hides the
//                column; applyColumnWidths() puts widths and hidden columns
//                onto a QTableView
//   locked       the cell cannot be edited in the grid
//   Yes/No       a Boolean column shows "Yes"/"No"; without this format a
//                Boolean shows "True"/"False"
//
// Display (DisplayRole): integers as whole numbers, doubles in plain
// notation with "." ("2.5"), dates as "dd/MM/yyyy" (with the time when it
// is not midnight), no value as nothing. EditRole gives the same text, so
// the default editor is a line edit; an edit writes through the table's
// setField on that row (the table's current row moves to it); an empty
// text stores no value in a non-text column. When the table refuses a value
// (type mismatch, overflow) setData returns false and editFailed reports it.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = 15;

    explicit RecordTableModel(QObject* parent = nullptr);
    explicit RecordTableModel(RecordTableRef table, QObject* parent = nullptr);
    ~RecordTableModel() override;

    // Binds the model to a table (nullptr: an empty model) and clears every
    // column setting.
    void setTable(RecordTableRef table);
    RecordTableRef table() const { return m_table; }
    // Reads the bound table afresh, keeping the column settings.
    void refresh();
    // True while the model passes on a change of the table's rows (between
    // the "about to" notice and the change itself): a grid writes nothing
    // into the table then.
    bool isChanging() const { return m_changing; }

    void setColumnCaption(int column, const QString& caption);
    QString columnCaption(int column) const;
    // Width in pixels; -1 (the default) leaves the view's width alone.
    void setColumnWidth(int column, int pixels);
    void setColumnWidthTwips(int column, int twips);
    int columnWidth(int column) const;
    bool isColumnHidden(int column) const;
    void setColumnLocked(int column, bool locked);
    bool isColumnLocked(int column) const;
    void setColumnYesNo(int column, bool yesNo);
    bool isColumnYesNo(int column) const;
    // Applies the widths to a view bound to this model: width-0 columns are
    // hidden, others shown with their width when one is set.
    void applyColumnWidths(QTableView* view) const;

    // The text a cell shows (DisplayRole).
    QString displayText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // An edit in the grid that the table refused, with the failure's number
    // and description; the window shows it.
    void editFailed(int number, const QString& description);

private:
    struct ColumnSettings {
        std::optional<QString> caption;
        int widthPixels = -1;
        bool locked = false;
        bool yesNo = false;
    };

    void disconnectTable();
    void endReset();

    RecordTableRef m_table;
    QList<QMetaObject::Connection> m_connections;
    QHash<int, ColumnSettings> m_settings;
    bool m_changing = false;
    bool m_resetOpen = false;   // beginResetModel given, endResetModel not yet
};
