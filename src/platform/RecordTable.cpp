/*
 * An in-memory table of typed columns and rows, with a current-row cursor, a filtered and sorted
 * view, and Qt signals for the views that show it. Rows are stored by a bookmark id handed out in
 * increasing order; m_order keeps the ids in the order they were added, and m_view lists the ids
 * the filter and sort let through, with the current position indexing into it. Two caches serve
 * repeated filtering: a list of every id in sort order, and an index from one column's numbers to
 * ids, each updated in place or rebuilt when marked invalid. While a Hold stands, per-row signals
 * give way to a single deferred reset. Columns can only be added before open.
 */
#include "platform/RecordTable.h"

#include "platform/Convert.h"
#include "platform/RuntimeError.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// Each helper builds a fresh RuntimeError with the number and text this table raises for that
// failure; callers throw it.
RuntimeError errArguments()
{
    return {3001, QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another.")};
}
RuntimeError errNoCurrent()
{
    return {3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.")};
}
RuntimeError errNotAllowed()
{
    return {3219, QStringLiteral("Operation is not allowed in this context.")};
}
RuntimeError errNotFound()
{
    return {3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal.")};
}
RuntimeError errClosed()
{
    return {3704, QStringLiteral("Operation is not allowed when the object is closed.")};
}
RuntimeError errOpen()
{
    return {3705, QStringLiteral("Operation is not allowed when the object is open.")};
}

// Bool is deliberately not numeric here: the conversions test it first and give it its own meaning
// (True is -1 as a number).
bool isNumericVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// QByteArray and QChar count as text too and are read through toString.
bool isTextVariant(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray
        || v.typeId() == QMetaType::QChar;
}

// The last stamp given to a table (see RecordTable::stamp).
std::atomic<quint64> lastStamp{0};

// Two stored values of one column are the same value: same type and equal
// (a double by its bits, so -0 and 0 differ; a date also by its time zone).
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.typeId() != b.typeId())
        return false;
    switch (a.typeId()) {
    // Both invalid: the cell held no value and still holds none. Every empty cell has this type,
    // because convert returns an invalid QVariant for null input.
    case QMetaType::UnknownType:
        return true;
    case QMetaType::Double: {
        const double x = *static_cast<const double*>(a.constData());
        const double y = *static_cast<const double*>(b.constData());
        // Compared by bits: 0.0 and -0.0 differ, and a NaN equals a NaN with the same bits, where
        // == would report a change every time.
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case QMetaType::QDateTime: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x == y && x.timeSpec() == y.timeSpec() && x.offsetFromUtc() == y.offsetFromUtc();
    }
    default:
        return a == b;
    }
}
} // namespace

// Each table takes a fresh stamp from the shared counter. touch renews it on changes to columns,
// rows or values (not on a filter, sort or cursor move), so two equal stamps of one table mean
// none of those changed in between.
RecordTable::RecordTable() : m_stamp(++lastStamp) {}
RecordTable::~RecordTable() = default;

void RecordTable::touch()
{
    m_stamp = ++lastStamp;
}

// ---- Holding the views --------------------------------------------------------

RecordTable::Hold::Hold(RecordTable& table) : m_table(&table)
{
    // Holds nest by counting depth on the table; release, called by the destructor, undoes one
    // level.
    ++table.m_holdDepth;
}

RecordTable::Hold::~Hold()
{
    if (m_table)
        m_table->release();
}

void RecordTable::release()
{
    // Only the last hold to end emits viewReset, and only if some change was made while held; it
    // answers the single viewAboutToBeReset that aboutToChange sent.
    if (--m_holdDepth == 0 && m_resetHeld) {
        m_resetHeld = false;
        emit viewReset();
    }
}

bool RecordTable::aboutToChange()
{
    // Returns whether the caller should emit its own fine-grained signals. When held, the first
    // change announces a full reset and later ones announce nothing; the matching viewReset comes
    // from release.
    if (!held())
        return true;
    if (!m_resetHeld) {
        m_resetHeld = true;
        emit viewAboutToBeReset();
    }
    return false;
}

// ---- Building ---------------------------------------------------------------

void RecordTable::appendColumn(const QString& name, FieldType type, int width, int attribute)
{
    // Columns are fixed once the table is open, and the type must be one of the five that convert
    // knows.
    if (m_open)
        throw errNotAllowed();
    switch (type) {
    case Integer:
    case Double:
    case Date:
    case Boolean:
    case Text:
        break;
    default:
        throw errArguments();
    }
    // Not held: this method announces and completes a full reset itself. Held: aboutToChange has
    // already announced it, and release completes it.
    const bool notify = aboutToChange();
    if (notify)
        emit viewAboutToBeReset();
    m_columns.append(Column{name, type, width, attribute});
    touch();
    if (notify)
        emit viewReset();
}

void RecordTable::open()
{
    if (m_open)
        throw errOpen();
    const bool notify = aboutToChange();
    if (notify)
        emit viewAboutToBeReset();
    m_open = true;
    // The cursor starts at position 0; on an empty view that is BOF and EOF at once.
    m_current = 0;
    touch();
    if (notify)
        emit viewReset();
    // currentChanged is sent even while held: cursor signals are never deferred.
    emit currentChanged();
}

// ---- Columns ----------------------------------------------------------------

QString RecordTable::columnName(int column) const
{
    return m_columns.at(requireColumn(column)).name;
}

RecordTable::FieldType RecordTable::columnType(int column) const
{
    return m_columns.at(requireColumn(column)).type;
}

int RecordTable::columnWidth(int column) const
{
    return m_columns.at(requireColumn(column)).width;
}

int RecordTable::columnAttribute(int column) const
{
    return m_columns.at(requireColumn(column)).attribute;
}

// The first column with that name wins, and -1 means none. The case-sensitive path compares with
// ==; the other compares with the given sensitivity.
int RecordTable::columnIndex(const QString& name, Qt::CaseSensitivity cs) const
{
    if (cs == Qt::CaseSensitive) {
        for (int i = 0; i < m_columns.size(); ++i)
            if (m_columns.at(i).name == name)
                return i;
        return -1;
    }
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).name.compare(name, cs) == 0)
            return i;
    }
    return -1;
}

int RecordTable::requireColumn(int column) const
{
    // Both forms of requireColumn throw 3265 for a bad ordinal or an unknown name, and return the
    // ordinal otherwise.
    if (column < 0 || column >= m_columns.size())
        throw errNotFound();
    return column;
}

int RecordTable::requireColumn(const QString& name) const
{
    const int column = columnIndex(name);
    if (column < 0)
        throw errNotFound();
    return column;
}

// ---- Rows -------------------------------------------------------------------

void RecordTable::requireOpen() const
{
    if (!m_open)
        throw errClosed();
}

void RecordTable::requireCurrent() const
{
    requireOpen();
    // The position is valid only inside the view: -1 (BOF) and the view size (EOF) both throw
    // 3021.
    if (m_current < 0 || m_current >= m_view.size())
        throw errNoCurrent();
}

QVector<QVariant>& RecordTable::currentValues()
{
    requireCurrent();
    // Values are reached through the view: the position gives a bookmark, and the bookmark gives
    // the row.
    return m_rows.at(m_view.at(m_current));
}

const QVector<QVariant>& RecordTable::currentValues() const
{
    requireCurrent();
    return m_rows.at(m_view.at(m_current));
}

void RecordTable::addNew()
{
    requireOpen();
    // Bookmarks are never reused because m_nextId only grows, so the index lists, kept in bookmark
    // order, are also in the order the rows were added.
    const Bookmark id = m_nextId++;
    const int pos = int(m_view.size());
    const bool notify = aboutToChange();
    if (notify)
        emit rowAboutToBeInserted(pos);
    m_rows.emplace(id, QVector<QVariant>(m_columns.size()));
    m_order.append(id);
    // A new row holds no value: the index of values stays as it is.
    if (m_sortedValid)
        placeSorted(id);
    // The view takes the row at its end whatever the filter or sort would say. An empty row
    // matches no filter condition, and only rebuildView reorders the view.
    m_view.append(id);
    // Appending moves no other row, so the position cache is extended instead of being dropped.
    if (m_positionsValid)
        m_positions.insert(id, pos);
    touch();
    if (notify)
        emit rowInserted(pos);
    setCurrent(pos);
}

// setField stores each value at once, so update only checks that the table is open.
void RecordTable::update()
{
    requireOpen();
}

void RecordTable::deleteCurrent()
{
    requireCurrent();
    const int pos = m_current;
    const bool notify = aboutToChange();
    if (notify)
        emit rowAboutToBeRemoved(pos);
    const Bookmark id = m_view.at(pos);
    // unindex reads the row's stored value to find its list, so it must run before the row is
    // erased.
    if (m_indexValid)
        unindex(id);
    if (m_sortedValid)
        m_sorted.removeOne(id);
    m_order.removeOne(id);
    m_rows.erase(id);
    m_view.remove(pos);
    // Every later row moves up one place, so the position cache is dropped and rebuilt on the next
    // lookup.
    m_positionsValid = false;
    touch();
    if (notify)
        emit rowRemoved(pos);
    // The position now names the row that followed, or EOF.
    emit currentChanged();
}

QVariant RecordTable::field(int column) const
{
    // The current row is checked before the column, so with neither valid the error is 3021, not
    // 3265.
    const QVector<QVariant>& values = currentValues();
    return values.at(requireColumn(column));
}

QVariant RecordTable::field(const QString& name) const
{
    const QVector<QVariant>& values = currentValues();
    return values.at(requireColumn(name));
}

void RecordTable::setField(int column, const QVariant& value)
{
    QVector<QVariant>& values = currentValues();
    requireColumn(column);
    // Conversion may throw TypeMismatch or Overflow; it happens before anything is written, so a
    // refused value leaves the row as it was.
    QVariant converted = convert(column, value);
    if (sameValue(values.at(column), converted)) {
        // Nothing changes: no index or order to update, nothing to hold.
        if (!held())
            emit valueChanged(m_current, column);
        return;
    }
    // From here on the value really changes: a held table gets a deferred reset, and a table not
    // held gets valueChanged for the cell.
    const bool notify = aboutToChange();
    const Bookmark id = m_view.at(m_current);
    // The row moves from the old value's index list to the new one. unindex must run while the old
    // value is still stored.
    const bool indexed = column == m_indexColumn && m_indexValid;
    if (indexed)
        unindex(id);
    values[column] = std::move(converted);
    if (indexed)
        index(id);
    // In the full sorted list the row is taken out and placed again by its new value. The visible
    // view keeps its order until the next rebuildView.
    if (column == m_sortColumn && m_sortedValid) {
        m_sorted.removeOne(id);
        placeSorted(id);
    }
    touch();
    if (notify)
        emit valueChanged(m_current, column);
}

void RecordTable::setField(const QString& name, const QVariant& value)
{
    // The current row is checked before the name, keeping field's order of errors.
    requireCurrent();
    setField(requireColumn(name), value);
}

QVariant RecordTable::valueAt(int viewPos, int column) const
{
    // Reads any row of the view by position without moving the cursor; a position outside the view
    // throws 3001 rather than 3021.
    requireOpen();
    if (viewPos < 0 || viewPos >= m_view.size())
        throw errArguments();
    return m_rows.at(m_view.at(viewPos)).at(requireColumn(column));
}

QVariant RecordTable::convert(int column, const QVariant& value) const
{
    // A null or invalid value stores as no value, in any column type.
    if (value.isNull() || !value.isValid())
        return {};
    const FieldType type = m_columns.at(column).type;
    // The common cases, already of the column's type.
    if (type == Text && value.typeId() == QMetaType::QString)
        return value;
    if (type == Integer && value.typeId() == QMetaType::Int)
        return value;
    // Blank text, after TrimValueBlanks, in a column that is not text stores as no value instead
    // of failing conversion.
    if (type != Text && isTextVariant(value) && convert::TrimValueBlanks(value.toString()).isEmpty())
        return {};

    switch (type) {
    case Integer:
    case Double: {
        double number = 0;
        if (value.typeId() == QMetaType::Bool) {
            number = value.toBool() ? -1 : 0; // True is -1 as a number
        } else if (isNumericVariant(value)) {
            number = value.toDouble();
        } else if (isTextVariant(value)) {
            number = convert::ToDouble(value.toString()); // 13 when not a number
        } else {
            throw RuntimeError::TypeMismatch();
        }
        if (type == Integer)
            return QVariant::fromValue<qint32>(convert::ToInt32(number)); // half to even, 6 out of range
        // A double column stores only finite numbers: an infinite number or a NaN throws Overflow.
        if (!std::isfinite(number))
            throw RuntimeError::Overflow();
        return number;
    }
    case Date: {
        // Dates are stored as QDateTime; a plain date becomes midnight, and an invalid date or
        // datetime throws TypeMismatch.
        if (value.typeId() == QMetaType::QDateTime) {
            if (!value.toDateTime().isValid())
                throw RuntimeError::TypeMismatch();
            return value.toDateTime();
        }
        if (value.typeId() == QMetaType::QDate) {
            if (!value.toDate().isValid())
                throw RuntimeError::TypeMismatch();
            return QDateTime(value.toDate(), QTime(0, 0));
        }
        if (isTextVariant(value)) {
            // Read leniently like every date the system reads; a time after
            // the date is accepted and dropped.
            const std::optional<QDate> parsed = convert::ParseDate(value.toString());
            if (!parsed)
                throw RuntimeError::TypeMismatch();
            return QDateTime(*parsed, QTime(0, 0));
        }
        throw RuntimeError::TypeMismatch();
    }
    case Boolean: {
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
        // Any nonzero number is True, so -1, 0.5 and 7 all store as true.
        if (isNumericVariant(value))
            return value.toDouble() != 0;
        if (isTextVariant(value)) {
            const QString t = convert::TrimValueBlanks(value.toString());
            // Text is read as True or Yes and as False or No in any case, or as a number (nonzero
            // is true); any other text throws TypeMismatch.
            if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
                || t.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0)
                return true;
            if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
                || t.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0)
                return false;
            if (convert::IsNumber(t))
                return convert::ToDouble(t) != 0;
        }
        throw RuntimeError::TypeMismatch();
    }
    case Text: {
        switch (value.typeId()) {
        case QMetaType::Bool:
            // Booleans become True or False and doubles go through FormatGeneral. A datetime at
            // midnight shows only its date, otherwise the date plus HH:mm:ss.
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Double:
        case QMetaType::Float:
            return convert::FormatGeneral(value.toDouble());
        case QMetaType::QDate:
            return convert::FormatDate(value.toDate());
        case QMetaType::QDateTime: {
            const QDateTime dt = value.toDateTime();
            if (dt.time() == QTime(0, 0))
                return convert::FormatDate(dt.date());
            return convert::FormatDate(dt.date()) + dt.toString(QStringLiteral(" HH:mm:ss"));
        }
        default:
            // Other types, Int among them, go through QVariant's own string conversion and fail
            // only when it has none.
            if (!value.canConvert<QString>())
                throw RuntimeError::TypeMismatch();
            return value.toString();
        }
    }
    }
    // Reached only for a column type outside the five, which appendColumn refuses.
    throw RuntimeError::TypeMismatch();
}

// ---- Walking ----------------------------------------------------------------

void RecordTable::setCurrent(int viewPos)
{
    // No range check: callers rely on this to put the cursor at -1 (BOF) or at the view size
    // (EOF).
    m_current = viewPos;
    emit currentChanged();
}

void RecordTable::moveFirst()
{
    requireOpen();
    setCurrent(0);
}

void RecordTable::moveLast()
{
    requireOpen();
    setCurrent(m_view.isEmpty() ? 0 : int(m_view.size()) - 1);
}

void RecordTable::moveNext()
{
    requireOpen();
    // From the last row moveNext reaches EOF (position equal to the size); one more throws 3021.
    // movePrevious likewise reaches -1 from the first row.
    if (isEOF())
        throw errNoCurrent();
    setCurrent(m_current + 1);
}

void RecordTable::movePrevious()
{
    requireOpen();
    if (isBOF())
        throw errNoCurrent();
    setCurrent(m_current - 1);
}

bool RecordTable::isBOF() const
{
    requireOpen();
    // An empty view is at BOF and at EOF at once.
    return m_view.isEmpty() || m_current < 0;
}

bool RecordTable::isEOF() const
{
    requireOpen();
    return m_view.isEmpty() || m_current >= m_view.size();
}

int RecordTable::recordCount() const
{
    requireOpen();
    return int(m_view.size());
}

int RecordTable::absolutePosition() const
{
    requireOpen();
    // EOF is tested first, so an empty view reports PosEOF. Otherwise positions are 1-based: the
    // first row is 1.
    if (isEOF())
        return PosEOF;
    if (isBOF())
        return PosBOF;
    return m_current + 1;
}

void RecordTable::setAbsolutePosition(int position)
{
    requireOpen();
    // Example: with 3 rows in view, 1 to 3 are accepted and 3 puts the cursor at index 2; 0 and 4
    // throw 3001.
    if (position < 1 || position > m_view.size())
        throw errArguments();
    setCurrent(position - 1);
}

RecordTable::Bookmark RecordTable::bookmark() const
{
    requireCurrent();
    return m_view.at(m_current);
}

void RecordTable::setBookmark(Bookmark bookmark)
{
    requireOpen();
    // A bookmark of a deleted row, or of a row the filter left out of the view, throws 3001.
    const int pos = positionInView(bookmark);
    if (pos < 0)
        throw errArguments();
    setCurrent(pos);
}

int RecordTable::currentViewPosition() const
{
    // Unlike the checked accessors this never throws: a closed table, BOF and EOF all give -1.
    if (!m_open || m_current < 0 || m_current >= m_view.size())
        return -1;
    return m_current;
}

RecordTable::Bookmark RecordTable::bookmarkAt(int viewPos) const
{
    requireOpen();
    if (viewPos < 0 || viewPos >= m_view.size())
        throw errArguments();
    return m_view.at(viewPos);
}

int RecordTable::viewPositionOf(Bookmark bookmark) const
{
    if (!m_open)
        return -1;
    return positionInView(bookmark);
}

QVector<RecordTable::Bookmark> RecordTable::allRows(bool sorted) const
{
    requireOpen();
    // Every row, whatever the filter: in the order added, or in sort order when asked for and a
    // sort is set. If the cached sorted list is invalid, a copy is sorted without filling the
    // cache.
    if (!sorted || m_sortColumn < 0)
        return m_order;
    if (m_sortedValid)
        return m_sorted;
    QVector<Bookmark> rows = m_order;
    sortIds(rows);
    return rows;
}

QVariant RecordTable::valueOf(Bookmark row, int column) const
{
    // Reads by bookmark, whether the filter shows the row or not; an unknown bookmark throws 3001.
    requireOpen();
    const auto it = m_rows.find(row);
    if (it == m_rows.end())
        throw errArguments();
    return it->second.at(requireColumn(column));
}

int RecordTable::positionInView(Bookmark id) const
{
    // Up to 32 rows a linear search is used. Above that, a map from bookmark to position is built
    // on first use and kept until a deletion or a rebuild drops it; it is filled from this const
    // method.
    if (m_view.size() <= 32)
        return int(m_view.indexOf(id));
    if (!m_positionsValid) {
        m_positions.clear();
        m_positions.reserve(m_view.size());
        for (int i = 0; i < m_view.size(); ++i)
            m_positions.insert(m_view.at(i), i);
        m_positionsValid = true;
    }
    return m_positions.value(id, -1);
}

// ---- Filter and sort --------------------------------------------------------

// Reads the grammar described with setFilter, character by character (the
// writers set a filter per extract, so this runs thousands of times a save):
//   blanks, term, { blanks "AND" (any case) blanks, term }, blanks, end
//   term: name, up to two blanks, operator, an optional blank, number
//   number: [+|-] digits [. digits] | [+|-] . digits
// A line feed as the very last character counts as the end.
QList<RecordTable::Condition> RecordTable::parseFilter(const QString& expression) const
{
    const auto letter = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || c == QLatin1Char('_');
    };
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const qsizetype n = expression.size();
    const auto at = [&](qsizetype i) { return i < n ? expression.at(i) : QChar(); };
    const auto blanks = [&](qsizetype i) {
        while (i < n && expression.at(i) == QLatin1Char(' '))
            ++i;
        return i;
    };

    QList<Condition> conditions;
    qsizetype i = blanks(0);
    for (;;) {
        // The column's name.
        if (!letter(at(i)))
            throw errArguments();
        const qsizetype nameStart = i;
        while (letter(at(i)) || digit(at(i)))
            ++i;
        const QStringView name = QStringView(expression).mid(nameStart, i - nameStart);
        // The name is matched case-sensitively. An unknown name is reported only after the number
        // has been read, as 3001 like every syntax error.
        int column = -1;
        for (int k = 0; k < m_columns.size() && column < 0; ++k)
            if (m_columns.at(k).name == name)
                column = k;
        // At most two blanks before the operator; with a third the operator test fails.
        for (int k = 0; k < 2 && at(i) == QLatin1Char(' '); ++k)
            ++i;

        // The operator.
        Condition c{column, Condition::Eq, 0};
        const QChar op = at(i), next = at(i + 1);
        // Two-character operators are tried before their one-character prefixes, so "<=" is not
        // read as "<" followed by "=".
        if (op == QLatin1Char('<') && next == QLatin1Char('=')) {
            c.op = Condition::Le;
            i += 2;
        } else if (op == QLatin1Char('<') && next == QLatin1Char('>')) {
            c.op = Condition::Ne;
            i += 2;
        } else if (op == QLatin1Char('<')) {
            c.op = Condition::Lt;
            i += 1;
        } else if (op == QLatin1Char('>') && next == QLatin1Char('=')) {
            c.op = Condition::Ge;
            i += 2;
        } else if (op == QLatin1Char('>')) {
            c.op = Condition::Gt;
            i += 1;
        } else if (op == QLatin1Char('=')) {
            i += 1;
        } else {
            throw errArguments();
        }
        // At most one blank between the operator and the number.
        if (at(i) == QLatin1Char(' '))
            ++i;

        // The number.
        const qsizetype numberStart = i;
        if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-'))
            ++i;
        if (digit(at(i))) {
            while (digit(at(i)))
                ++i;
            if (at(i) == QLatin1Char('.')) {
                ++i;
                while (digit(at(i)))
                    ++i;
            }
        } else if (at(i) == QLatin1Char('.') && digit(at(i + 1))) {
            ++i;
            while (digit(at(i)))
                ++i;
        } else {
            throw errArguments();
        }
        // Only integer and double columns can be filtered; text, date and boolean columns throw
        // 3001.
        if (column < 0)
            throw errArguments();
        const FieldType type = m_columns.at(column).type;
        if (type != Integer && type != Double)
            throw errArguments();
        // A whole number of up to 15 digits is exact as a double and read
        // here; others as the C locale reads them.
        const QStringView number = QStringView(expression).mid(numberStart, i - numberStart);
        const bool negative = number.startsWith(QLatin1Char('-'));
        const QStringView digits = number.mid(negative || number.startsWith(QLatin1Char('+')) ? 1 : 0);
        // Example: "-42" gives the digits "42", read as 4 * 10 + 2 and then negated to -42.
        // "12.5", or a whole number of 16 digits or more, goes to the C locale instead.
        if (digits.size() <= 15 && !digits.contains(QLatin1Char('.'))) {
            double whole = 0;
            for (const QChar d : digits)
                whole = whole * 10 + (d.unicode() - '0');
            c.number = negative ? -whole : whole;
        } else {
            c.number = QLocale::c().toDouble(number);
        }
        conditions.append(c);

        // The end, or "AND" and the next term.
        const qsizetype rest = blanks(i);
        // A line feed is accepted only as the very last character, after optional blanks.
        if (rest == n || (rest == n - 1 && expression.at(rest) == QLatin1Char('\n')))
            return conditions;
        // "AND" is compared case-insensitively over exactly three characters, and the blanks
        // around it are optional, so "a=1ANDb=2" reads as two terms.
        if (rest + 3 > n || QStringView(expression).mid(rest, 3).compare(QLatin1String("AND"), Qt::CaseInsensitive) != 0)
            throw errArguments();
        i = blanks(rest + 3);
    }
}

namespace {

// The number a stored value of an integer or double column holds.
double numberOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        return *static_cast<const int*>(v.constData());
    case QMetaType::Double:
        return *static_cast<const double*>(v.constData());
    default:
        return v.toDouble();
    }
}

} // namespace

bool RecordTable::matches(const QVector<QVariant>& values) const
{
    // Every condition must hold. A row with no value in a filtered column never matches, whatever
    // the operator, "<>" included.
    for (const Condition& c : m_filter) {
        const QVariant& v = values.at(c.column);
        if (v.isNull())
            return false;
        const double x = numberOf(v);
        bool ok = false;
        switch (c.op) {
        case Condition::Eq: ok = x == c.number; break;
        case Condition::Ne: ok = x != c.number; break;
        case Condition::Lt: ok = x < c.number; break;
        case Condition::Le: ok = x <= c.number; break;
        case Condition::Gt: ok = x > c.number; break;
        case Condition::Ge: ok = x >= c.number; break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// Sorts rows by the sort column, stably (rows with equal values keep their
// order), as compareValues orders values: no value first, text without
// regard to case.
void RecordTable::sortIds(QVector<Bookmark>& ids) const
{
    const int column = m_sortColumn;
    const bool descending = m_sortDescending;
    const FieldType type = m_columns.at(column).type;
    struct Keyed {
        Bookmark id;
        const QVariant* value;
        bool null;
        double number;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(ids.size()));
    for (const Bookmark id : ids) {
        const QVariant& v = m_rows.at(id).at(column);
        double number = 0;
        // Keys are computed once per row before sorting: dates as milliseconds since the epoch,
        // numbers through numberOf. Text keeps a pointer to the stored value and compares it at
        // sort time.
        if (!v.isNull() && type != Text)
            number = type == Date ? double(v.toDateTime().toMSecsSinceEpoch()) : numberOf(v);
        keyed.push_back({id, &v, v.isNull(), number});
    }
    const auto compare = [type](const Keyed& a, const Keyed& b) {
        // Null against value: -1 when only a is null, so rows without a value come first ascending
        // and, because the whole result is flipped, last descending.
        if (a.null || b.null)
            return int(!a.null) - int(!b.null);
        if (type == Text)
            return a.value->toString().compare(b.value->toString(), Qt::CaseInsensitive);
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    };
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const int c = compare(a, b);
        // Descending flips the comparison but not stable_sort's handling of ties, so rows with
        // equal values keep their input order in both directions.
        return descending ? c > 0 : c < 0;
    });
    for (qsizetype i = 0; i < ids.size(); ++i)
        ids[i] = keyed[size_t(i)].id;
}

// The order of two rows under the sort: compareValues of their values,
// then the order in which they were added (the sort is stable).
bool RecordTable::sortsBefore(Bookmark a, Bookmark b) const
{
    // The same key comparison as sortIds, with ties broken by bookmark. That makes a strict total
    // order, which m_sorted must follow for placeSorted's binary search to find the right place.
    const QVariant& x = m_rows.at(a).at(m_sortColumn);
    const QVariant& y = m_rows.at(b).at(m_sortColumn);
    int c = 0;
    if (x.isNull() || y.isNull()) {
        c = int(!x.isNull()) - int(!y.isNull());
    } else if (m_columns.at(m_sortColumn).type == Text) {
        c = x.toString().compare(y.toString(), Qt::CaseInsensitive);
    } else {
        const auto key = [this](const QVariant& v) {
            return m_columns.at(m_sortColumn).type == Date ? double(v.toDateTime().toMSecsSinceEpoch()) : numberOf(v);
        };
        const double p = key(x), q = key(y);
        c = p < q ? -1 : (q < p ? 1 : 0);
    }
    if (c != 0)
        return m_sortDescending ? c > 0 : c < 0;
    return a < b;
}

void RecordTable::placeSorted(Bookmark id)
{
    // Binary search for the first row that does not sort before the new one, then insertion there.
    const auto at = std::lower_bound(m_sorted.begin(), m_sorted.end(), id,
                                     [this](Bookmark a, Bookmark b) { return sortsBefore(a, b); });
    m_sorted.insert(at, id);
}

// The index of one column's values: a row without a value (or with a NaN)
// is in no list; each list is in the order the rows were added.
void RecordTable::index(Bookmark id)
{
    const QVariant& v = m_rows.at(id).at(m_indexColumn);
    if (v.isNull())
        return;
    const double x = numberOf(v);
    // x != x holds only for NaN, which is kept out of the index.
    if (x != x)
        return;
    // -0 and 0 are folded into one key, so a filter on 0 finds rows holding either.
    QVector<Bookmark>& ids = m_index[x == 0 ? 0.0 : x];
    // Each list stays ordered by bookmark through binary insertion.
    ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
}

void RecordTable::unindex(Bookmark id)
{
    const QVariant& v = m_rows.at(id).at(m_indexColumn);
    if (v.isNull())
        return;
    const double x = numberOf(v);
    if (x != x)
        return;
    // The same folded key as index; a value with no list is ignored.
    const auto it = m_index.find(x == 0 ? 0.0 : x);
    if (it != m_index.end())
        it->removeOne(id);
}

void RecordTable::rebuildView()
{
    const bool notify = aboutToChange();
    if (notify)
        emit viewAboutToBeReset();
    m_view.clear();
    m_positionsValid = false;
    if (m_filter.size() == 1 && m_filter.first().op == Condition::Eq) {
        // "column = number", the filter the writers set once per extract:
        // the rows come from an index of the column instead of a walk.
        const Condition& c = m_filter.first();
        // The index is rebuilt from every row only when the filter's column differs from the
        // indexed one or the index is not valid.
        if (m_indexColumn != c.column || !m_indexValid) {
            m_index.clear();
            m_indexColumn = c.column;
            for (const Bookmark id : m_order)
                index(id);
            m_indexValid = true;
        }
        // Example: "Id = 0" looks up key 0.0, which holds the rows whose value is 0 or -0; a
        // number without a list gives an empty view. The list is in bookmark order and is then
        // sorted when a sort is set.
        m_view = m_index.value(c.number == 0 ? 0.0 : c.number);
        if (m_sortColumn >= 0)
            sortIds(m_view);
    } else if (m_sortColumn < 0) {
        if (m_filter.isEmpty()) {
            m_view = m_order;
        } else {
            // Without a sort, the matching rows are collected in the row storage's own iteration
            // order.
            for (const auto& [id, values] : m_rows) {
                if (matches(values))
                    m_view.append(id);
            }
        }
    } else {
        // Every row in sort order, kept until a row or a sort value changes:
        // filtering it gives the order a stable sort of the filtered rows
        // would, so setting a filter again and again does not sort again.
        if (!m_sortedValid) {
            // The cache holds every row, not only the filtered ones, so later filters just walk
            // it.
            m_sorted.clear();
            m_sorted.reserve(qsizetype(m_rows.size()));
            for (const auto& [id, values] : m_rows)
                m_sorted.append(id);
            sortIds(m_sorted);
            m_sortedValid = true;
        }
        if (m_filter.isEmpty()) {
            m_view = m_sorted;
        } else {
            for (const Bookmark id : m_sorted) {
                if (matches(m_rows.at(id)))
                    m_view.append(id);
            }
        }
    }
    // The cursor returns to the first row of the new view (EOF when it is empty), and
    // currentChanged is sent even while held.
    m_current = 0;
    if (notify)
        emit viewReset();
    emit currentChanged();
}

void RecordTable::setFilter(const QString& expression)
{
    requireOpen();
    // A blank expression clears the filter and shows every row.
    QList<Condition> conditions;
    if (!convert::TrimBlanks(expression).isEmpty())
        conditions = parseFilter(expression); // raises before anything changes
    m_filter = conditions;
    m_filterText = expression;
    rebuildView();
}

void RecordTable::setSort(const QString& expression)
{
    requireOpen();
    // Accepts one column name with an optional ASC or DESC in any case, with spaces around them;
    // any other form, or an unknown name, throws 3001 before any state changes.
    static const QRegularExpression pattern(
        QStringLiteral("^ *([A-Za-z_][A-Za-z0-9_]*)(?: +(ASC|DESC))? *$"),
        QRegularExpression::CaseInsensitiveOption);
    int column = -1;
    bool descending = false;
    if (!convert::TrimBlanks(expression).isEmpty()) {
        const QRegularExpressionMatch m = pattern.match(expression);
        if (!m.hasMatch())
            throw errArguments();
        column = columnIndex(m.captured(1));
        if (column < 0)
            throw errArguments();
        descending = m.captured(2).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
    }
    m_sortColumn = column;
    m_sortDescending = descending;
    // Setting a sort always invalidates the cached sorted list, even when the sort is the same as
    // before.
    m_sortedValid = false;
    m_sortText = expression;
    rebuildView();
}
