/*
 * Adapts a RecordTable's view to a Qt table model, so a grid's rows are the table's view
 * positions. setTable connects each change signal of the table to the matching begin/end insert,
 * remove or reset call, and m_changing stays true between such a pair. Per-column settings
 * (caption, pixel width where 0 hides, locked, yes/no text) live in m_settings, keyed by column,
 * and are cleared with each new table. data renders values as text by column type; setData moves
 * the table's current row, writes through setField and reports any RuntimeError through
 * editFailed. m_resetOpen records a begun reset, so the reset opened by setTable or
 * viewAboutToBeReset ends only once, in endReset.
 */
#include "platform/RecordTableModel.h"

#include "platform/Convert.h"
#include "platform/RuntimeError.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTableView>

RecordTableModel::RecordTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

RecordTableModel::RecordTableModel(RecordTableRef table, QObject* parent)
    : QAbstractTableModel(parent)
{
    setTable(std::move(table));
}

RecordTableModel::~RecordTableModel()
{
    // Cuts the lambdas' links to the table while the model is still whole, since other
    // RecordTableRef holders may keep the table alive after the model is gone.
    disconnectTable();
}

void RecordTableModel::disconnectTable()
{
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

void RecordTableModel::setTable(RecordTableRef table)
{
    // The reset begins before the table is swapped, and only if none is open already, so Qt never
    // sees a nested beginResetModel.
    m_changing = true;
    if (!m_resetOpen)
        beginResetModel();
    m_resetOpen = true;
    disconnectTable();
    m_table = std::move(table);
    // Settings describe the old table's columns, so they do not carry over.
    m_settings.clear();
    if (RecordTable* t = m_table.get()) {
        // Each "about to" lambda opens a begin call that the matching "after" lambda closes; the
        // table emits them in pairs.
        m_connections << connect(t, &RecordTable::rowAboutToBeInserted, this, [this](int pos) {
            m_changing = true;
            beginInsertRows(QModelIndex(), pos, pos);
        });
        m_connections << connect(t, &RecordTable::rowInserted, this, [this](int) {
            endInsertRows();
            m_changing = false;
        });
        m_connections << connect(t, &RecordTable::rowAboutToBeRemoved, this, [this](int pos) {
            m_changing = true;
            beginRemoveRows(QModelIndex(), pos, pos);
        });
        m_connections << connect(t, &RecordTable::rowRemoved, this, [this](int) {
            endRemoveRows();
            m_changing = false;
        });
        m_connections << connect(t, &RecordTable::valueChanged, this, [this](int pos, int column) {
            // Row and column arrive as view positions and column positions, the same coordinates
            // rowCount and columnCount use.
            const QModelIndex i = index(pos, column);
            emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
        });
        // A Hold may raise this while setTable's reset is still open; the flag keeps
        // beginResetModel from being called twice.
        m_connections << connect(t, &RecordTable::viewAboutToBeReset, this, [this] {
            m_changing = true;
            if (!m_resetOpen)
                beginResetModel();
            m_resetOpen = true;
        });
        m_connections << connect(t, &RecordTable::viewReset, this, [this] { endReset(); });
    }
    // A table whose views are held with a change announced completes the
    // reset when its hold ends.
    if (!m_table || !m_table->resetHeld())
        endReset();
}

void RecordTableModel::endReset()
{
    // For example, setTable on a table whose Hold has already announced a reset leaves the reset
    // open, and the table's viewReset at the end of the Hold closes it here.
    if (m_resetOpen) {
        m_resetOpen = false;
        endResetModel();
    }
    m_changing = false;
}

void RecordTableModel::refresh()
{
    if (m_resetOpen)
        return;   // the reset under way reads the table afresh anyway
    m_changing = true;
    beginResetModel();
    endResetModel();
    m_changing = false;
}

// ---- Column settings ----------------------------------------------------------

void RecordTableModel::setColumnCaption(int column, const QString& caption)
{
    // A caption is stored even for a column the table lacks; columnCaption then returns it.
    m_settings[column].caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString RecordTableModel::columnCaption(int column) const
{
    // A column without settings yields a default entry; a caption set for it wins over the column
    // name, and an out-of-range column without a caption gives empty text.
    const std::optional<QString> caption = m_settings.value(column).caption;
    if (caption || !m_table || column < 0 || column >= m_table->columnCount())
        return caption.value_or(QString());
    return m_table->columnName(column);
}

void RecordTableModel::setColumnWidth(int column, int pixels)
{
    m_settings[column].widthPixels = pixels;
}

void RecordTableModel::setColumnWidthTwips(int column, int twips)
{
    // Round to the nearest pixel, but keep a visible column at least 1 pixel.
    int pixels = (twips + TwipsPerPixel / 2) / TwipsPerPixel;
    if (twips > 0 && pixels == 0)
        pixels = 1;
    // A negative twips width becomes -1, a width neither hidden nor applied by applyColumnWidths.
    setColumnWidth(column, twips < 0 ? -1 : pixels);
}

int RecordTableModel::columnWidth(int column) const
{
    return m_settings.value(column).widthPixels;
}

bool RecordTableModel::isColumnHidden(int column) const
{
    return m_settings.value(column).widthPixels == 0;
}

void RecordTableModel::setColumnLocked(int column, bool locked)
{
    m_settings[column].locked = locked;
}

bool RecordTableModel::isColumnLocked(int column) const
{
    return m_settings.value(column).locked;
}

void RecordTableModel::setColumnYesNo(int column, bool yesNo)
{
    m_settings[column].yesNo = yesNo;
    // Boolean cells change their text between Yes/No and True/False, so every row of that column
    // is announced as changed.
    if (rowCount() > 0 && column >= 0 && column < columnCount())
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole, Qt::EditRole});
}

bool RecordTableModel::isColumnYesNo(int column) const
{
    return m_settings.value(column).yesNo;
}

void RecordTableModel::applyColumnWidths(QTableView* view) const
{
    if (!view)
        return;
    // Width 0 hides a column, a positive width is applied, and any other width shows the column at
    // its current width.
    for (int column = 0; column < columnCount(); ++column) {
        const int width = columnWidth(column);
        view->setColumnHidden(column, width == 0);
        if (width > 0)
            view->setColumnWidth(column, width);
    }
}

// ---- Model --------------------------------------------------------------------

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    // An unopened table shows no rows even though columnCount still reports its columns.
    if (parent.isValid() || !m_table || !m_table->isOpen())
        return 0;
    return m_table->recordCount();
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_table)
        return 0;
    return m_table->columnCount();
}

QString RecordTableModel::displayText(int row, int column) const
{
    // These checks keep valueAt from raising 3001 or 3265 while a view paints.
    if (!m_table || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    const QVariant value = m_table->valueAt(row, column);
    if (value.isNull())
        return {};
    switch (m_table->columnType(column)) {
    case RecordTable::Integer:
        return QString::number(value.toInt());
    case RecordTable::Double:
        return convert::FormatGeneral(value.toDouble());
    case RecordTable::Date: {
        const QDateTime dt = value.toDateTime();
        // A value at midnight, such as one stored from date text, shows the date alone; any other
        // time adds " HH:mm:ss".
        if (dt.time() == QTime(0, 0))
            return convert::FormatDate(dt.date());
        return convert::FormatDate(dt.date()) + dt.toString(QStringLiteral(" HH:mm:ss"));
    }
    case RecordTable::Boolean:
        if (isColumnYesNo(column))
            return value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case RecordTable::Text:
        return value.toString();
    }
    return value.toString();
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return displayText(index.row(), index.column());
    return {};
}

bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !m_table || index.row() >= rowCount()
        || index.column() >= columnCount() || isColumnLocked(index.column()))
        return false;
    try {
        // Editing moves the table's own current row to the edited row; absolute positions are
        // 1-based, so grid row 0 is position 1.
        m_table->setAbsolutePosition(index.row() + 1);
        // Text from the editor ("Yes", "12.5", "01/02/2024") is converted by
        // the table; an empty text in a non-text column stores no value.
        m_table->setField(index.column(), value);
    } catch (const RuntimeError& e) {
        // The grid's edit is refused, and the caller learns the RuntimeError number and text.
        emit editFailed(e.number(), e.description());
        return false;
    }
    return true;
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display text uses the captions; row headers and other roles come from the
    // base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return columnCaption(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Locked columns are shown but not editable, matching the refusal in setData.
    if (!isColumnLocked(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}
