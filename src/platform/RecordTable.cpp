#include "platform/RecordTable.h"

#include "platform/Convert.h"
#include "platform/RuntimeError.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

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

bool isTextVariant(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray
        || v.typeId() == QMetaType::QChar;
}

// Orders two stored values of one column; null first.
int compareValues(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    switch (a.typeId()) {
    case QMetaType::QString:
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    case QMetaType::QDateTime: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    default: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    }
}

} // namespace

RecordTable::RecordTable() = default;
RecordTable::~RecordTable() = default;

// ---- Building ---------------------------------------------------------------

void RecordTable::appendColumn(const QString& name, FieldType type, int width, int attribute)
{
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
    emit viewAboutToBeReset();
    m_columns.append(Column{name, type, width, attribute});
    emit viewReset();
}

void RecordTable::open()
{
    if (m_open)
        throw errOpen();
    emit viewAboutToBeReset();
    m_open = true;
    m_current = 0;
    emit viewReset();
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

int RecordTable::columnIndex(const QString& name, Qt::CaseSensitivity cs) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).name.compare(name, cs) == 0)
            return i;
    }
    return -1;
}

int RecordTable::requireColumn(int column) const
{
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
    if (m_current < 0 || m_current >= m_view.size())
        throw errNoCurrent();
}

QVector<QVariant>& RecordTable::currentValues()
{
    requireCurrent();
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
    const Bookmark id = m_nextId++;
    const int pos = int(m_view.size());
    emit rowAboutToBeInserted(pos);
    m_rows.emplace(id, QVector<QVariant>(m_columns.size()));
    m_view.append(id);
    emit rowInserted(pos);
    setCurrent(pos);
}

void RecordTable::update()
{
    requireOpen();
}

void RecordTable::deleteCurrent()
{
    requireCurrent();
    const int pos = m_current;
    emit rowAboutToBeRemoved(pos);
    m_rows.erase(m_view.at(pos));
    m_view.remove(pos);
    emit rowRemoved(pos);
    // The position now names the row that followed, or EOF.
    emit currentChanged();
}

QVariant RecordTable::field(int column) const
{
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
    values[column] = convert(column, value);
    emit valueChanged(m_current, column);
}

void RecordTable::setField(const QString& name, const QVariant& value)
{
    requireCurrent();
    setField(requireColumn(name), value);
}

QVariant RecordTable::valueAt(int viewPos, int column) const
{
    requireOpen();
    if (viewPos < 0 || viewPos >= m_view.size())
        throw errArguments();
    return m_rows.at(m_view.at(viewPos)).at(requireColumn(column));
}

QVariant RecordTable::convert(int column, const QVariant& value) const
{
    if (value.isNull() || !value.isValid())
        return {};
    const FieldType type = m_columns.at(column).type;
    if (type != Text && isTextVariant(value) && convert::TrimBlanks(value.toString()).isEmpty())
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
        if (!std::isfinite(number))
            throw RuntimeError::Overflow();
        return number;
    }
    case Date: {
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
        if (isNumericVariant(value))
            return value.toDouble() != 0;
        if (isTextVariant(value)) {
            const QString t = convert::TrimBlanks(value.toString());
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
            if (!value.canConvert<QString>())
                throw RuntimeError::TypeMismatch();
            return value.toString();
        }
    }
    }
    throw RuntimeError::TypeMismatch();
}

// ---- Walking ----------------------------------------------------------------

void RecordTable::setCurrent(int viewPos)
{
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
    if (isEOF())
        return PosEOF;
    if (isBOF())
        return PosBOF;
    return m_current + 1;
}

void RecordTable::setAbsolutePosition(int position)
{
    requireOpen();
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
    const qsizetype pos = m_view.indexOf(bookmark);
    if (pos < 0)
        throw errArguments();
    setCurrent(int(pos));
}

int RecordTable::currentViewPosition() const
{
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
    return int(m_view.indexOf(bookmark));
}

// ---- Filter and sort --------------------------------------------------------

QList<RecordTable::Condition> RecordTable::parseFilter(const QString& expression) const
{
    static const QRegularExpression term(QStringLiteral(
        "([A-Za-z_][A-Za-z0-9_]*) {0,2}(<=|>=|<>|=|<|>) ?([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))"));
    static const QRegularExpression conjunction(QStringLiteral(" *AND *"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression trailing(QStringLiteral(" *$"));

    QList<Condition> conditions;
    qsizetype at = 0;
    while (at < expression.size() && expression.at(at) == QLatin1Char(' '))
        ++at;
    for (;;) {
        const QRegularExpressionMatch m = term.match(expression, at, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            throw errArguments();
        const int column = columnIndex(m.captured(1));
        if (column < 0)
            throw errArguments();
        const FieldType type = m_columns.at(column).type;
        if (type != Integer && type != Double)
            throw errArguments();
        Condition c{column, Condition::Eq, QLocale::c().toDouble(m.captured(3))};
        const QString op = m.captured(2);
        if (op == QLatin1String("<>"))
            c.op = Condition::Ne;
        else if (op == QLatin1String("<"))
            c.op = Condition::Lt;
        else if (op == QLatin1String("<="))
            c.op = Condition::Le;
        else if (op == QLatin1String(">"))
            c.op = Condition::Gt;
        else if (op == QLatin1String(">="))
            c.op = Condition::Ge;
        conditions.append(c);
        at = m.capturedEnd(0);

        if (trailing.match(expression, at, QRegularExpression::NormalMatch,
                           QRegularExpression::AnchorAtOffsetMatchOption).hasMatch())
            return conditions;
        const QRegularExpressionMatch andMatch = conjunction.match(
            expression, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!andMatch.hasMatch())
            throw errArguments();
        at = andMatch.capturedEnd(0);
    }
}

bool RecordTable::matches(const QVector<QVariant>& values) const
{
    for (const Condition& c : m_filter) {
        const QVariant& v = values.at(c.column);
        if (v.isNull())
            return false;
        const double x = v.toDouble();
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

void RecordTable::rebuildView()
{
    emit viewAboutToBeReset();
    m_view.clear();
    for (const auto& [id, values] : m_rows) {
        if (matches(values))
            m_view.append(id);
    }
    if (m_sortColumn >= 0) {
        const int column = m_sortColumn;
        const bool descending = m_sortDescending;
        std::stable_sort(m_view.begin(), m_view.end(), [&](Bookmark a, Bookmark b) {
            const int c = compareValues(m_rows.at(a).at(column), m_rows.at(b).at(column));
            return descending ? c > 0 : c < 0;
        });
    }
    m_current = 0;
    emit viewReset();
    emit currentChanged();
}

void RecordTable::setFilter(const QString& expression)
{
    requireOpen();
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
    m_sortText = expression;
    rebuildView();
}
