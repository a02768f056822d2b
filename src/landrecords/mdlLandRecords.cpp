/*
 * Helpers shared by the plot relation editor and the extract windows. They read counts from field
 * values, list, total and serialise a relation's plots, grow or shrink its plot rows, copy it into
 * a snapshot, and map each extract kind to its tables. A relation holds one row per plot with
 * SrNo, name and count of extracts. The extract-keyed tables are numbered 1 upward across the
 * plots in row order. Most walks first clear the table's filter so every row is seen, and
 * KeepCurrentRow puts the current row back afterward.
 */
#include "landrecords/mdlLandRecords.h"

#include "landrecords/LandRecordFileLayout.h"

#include "platform/Convert.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <limits>

namespace mdlLandRecords {

namespace {

// These are the column names exactly as the tables hold them.
const QString kSrNo = QStringLiteral("SrNo");
const QString kDescription = QStringLiteral("PlotDesciption");
const QString kPlotName = QStringLiteral("Plot Name");
const QString kCount = QStringLiteral("No of PRC");
const QString kExtNo = QStringLiteral("ExtNo");

// Remembers the table's current row and returns to it when done (when the
// row is still in the view); a table without a current row stays as the
// walk left it.
class KeepCurrentRow {
public:
    explicit KeepCurrentRow(RecordTable& table) : m_table(table)
    {
        // A bookmark is taken only when the table sits on a row; at BOF or EOF there is nothing to
        // return to.
        if (!table.isBOF() && !table.isEOF())
            m_bookmark = table.bookmark();
    }
    ~KeepCurrentRow()
    {
        // A row that is no longer in the view, whether deleted or filtered out, is not restored.
        if (m_bookmark && m_table.viewPositionOf(*m_bookmark) >= 0)
            m_table.setBookmark(*m_bookmark);
    }

private:
    RecordTable& m_table;
    std::optional<RecordTable::Bookmark> m_bookmark;
};

} // namespace

// ---- Counts -------------------------------------------------------------------

qint32 WholeCount(const QVariant& value)
{
    // A null value, or a string that is blank after trimming, counts as 0. Any other value is read
    // as a number, rounded by RoundHalfEven and converted to a 32-bit integer.
    if (value.isNull())
        return 0;
    double number = 0;
    if (value.typeId() == QMetaType::QString) {
        const QString text = convert::TrimValueBlanks(value.toString());
        if (text.isEmpty())
            return 0;
        number = convert::ToDouble(text);
    } else {
        number = value.toDouble();
    }
    return convert::ToInt32(convert::RoundHalfEven(number));
}

// ---- Plot relations -------------------------------------------------------------

QString PlotDescription(qint32 srNo)
{
    // For example, 3 gives "For Plot No : 3".
    return QStringLiteral("For Plot No : ") + QString::number(srNo);
}

QList<PlotCount> RelationPlots(RecordTable& relation)
{
    QList<PlotCount> plots;
    // The filter is cleared so that every plot is listed, not only those the view shows.
    if (!relation.filter().isEmpty())
        relation.setFilter(QString());
    KeepCurrentRow keep(relation);
    for (relation.moveFirst(); !relation.isEOF(); relation.moveNext())
        plots.append({WholeCount(relation.field(kSrNo)), WholeCount(relation.field(kCount))});
    return plots;
}

qint32 RelationTotal(RecordTable& relation)
{
    // The sum is taken in 64 bits and clamped into the qint32 range; two counts of 2,000,000,000
    // give 2147483647 instead of wrapping.
    qint64 total = 0;
    for (const PlotCount& p : RelationPlots(relation))
        total += p.count;
    return qint32(qBound(qint64(std::numeric_limits<qint32>::min()), total, qint64(std::numeric_limits<qint32>::max())));
}

QString PlotRelationText(const QString& totalText, RecordTable& relation)
{
    if (!relation.filter().isEmpty())
        relation.setFilter(QString());
    QString records;
    int written = 0;
    for (relation.moveFirst(); !relation.isEOF(); relation.moveNext()) {
        records += convert::TrimBlanks(QString::number(WholeCount(relation.field(kSrNo))));
        records += QLatin1String(landrecordfile::kRelationValues);
        records += mdlProject::XmlEscape(convert::TrimBlanks(relation.field(kPlotName).toString()));
        records += QLatin1String(landrecordfile::kRelationValues);
        records += QString::number(WholeCount(relation.field(kCount)));
        records += QLatin1String(landrecordfile::kRelationRecordEnd);
        ++written;
    }
    const QString total = convert::TrimBlanks(totalText).isEmpty() ? QStringLiteral("0") : totalText;
    const QLatin1String parts(landrecordfile::kRelationParts);
    return QString::number(written) + parts + total + parts + records;
}

// Makes sure rows for plots 1..n exist and returns the numbers it had to add. An n below 1 changes
// nothing, and rows above n are left alone.
QList<qint32> EnsurePlotRows(RecordTable& relation, qint32 n)
{
    QList<qint32> added;
    if (n < 1)
        return added;
    // One walk finds the row of each plot number (the first one a filter on
    // the number would show); a bound grid is rebuilt once, at the end.
    const RecordTable::Hold hold(relation);
    const int srNo = relation.columnIndex(kSrNo);
    QHash<qint32, RecordTable::Bookmark> rowOf;
    for (const RecordTable::Bookmark row : relation.allRows(true)) {
        const QVariant v = relation.valueOf(row, srNo);
        if (v.isNull())
            continue;
        const double k = v.toDouble();
        // Only whole numbers from 1 to n are matched, and for a duplicated number only the first
        // row found is reused; the others are left untouched.
        if (k >= 1 && k <= n && k == std::floor(k) && !rowOf.contains(qint32(k)))
            rowOf.insert(qint32(k), row);
    }
    relation.setFilter(QString());
    for (qint32 k = 1; k <= n; ++k) {
        if (const auto found = rowOf.constFind(k); found != rowOf.cend()) {
            relation.setBookmark(*found);
        } else {
            relation.addNew();
            added.append(k);
        }
        // Rewriting SrNo and the description on reused rows too stores each number as a whole
        // number and keeps every description in step with it.
        relation.setField(kSrNo, k);
        relation.setField(kDescription, PlotDescription(k));
        relation.update();
    }
    relation.setFilter(QString());
    return added;
}

QList<qint32> DeletePlotRowsAbove(RecordTable& relation, qint32 n)
{
    QList<qint32> deleted;
    const RecordTable::Hold hold(relation);
    // The loop has no moveNext, so it keeps deleting until the filtered view reports EOF. With n =
    // 0, every row whose SrNo is above 0 goes.
    relation.setFilter(QStringLiteral(" SrNo > ") + QString::number(n));
    for (relation.moveFirst(); !relation.isEOF();) {
        deleted.append(WholeCount(relation.field(kSrNo)));
        relation.deleteCurrent();
    }
    relation.setFilter(QString());
    return deleted;
}

// Builds a new table with the same columns and all rows. The snapshot reference is replaced only
// once the copy is complete.
void CopyRelation(RecordTable& relation, RecordTableRef& snapshot)
{
    auto copy = std::make_shared<RecordTable>();
    for (int c = 0; c < relation.columnCount(); ++c)
        copy->appendColumn(relation.columnName(c), relation.columnType(c), relation.columnWidth(c),
                           relation.columnAttribute(c));
    copy->open();
    if (!relation.filter().isEmpty())
        relation.setFilter(QString());
    {
        KeepCurrentRow keep(relation);
        for (relation.moveFirst(); !relation.isEOF(); relation.moveNext()) {
            copy->addNew();
            for (int c = 0; c < relation.columnCount(); ++c)
                copy->setField(c, relation.field(c));
            copy->update();
        }
    }
    snapshot = copy;
}

QSet<qint32>& DeletedPlots(ExtractKind kind)
{
    // These function-local statics keep each kind's set for the life of the program, and callers
    // change it through the returned reference.
    static QSet<qint32> deleted712;
    static QSet<qint32> deletedPRC;
    return kind == ExtractKind::Form712 ? deleted712 : deletedPRC;
}

RecordTableRef& Relation(ExtractKind kind)
{
    // Every kind other than Form712 maps to the PRC tables, here and in Snapshot.
    return kind == ExtractKind::Form712 ? mdlProject::rsPlotRel712 : mdlProject::rsPlotRelPRC;
}

RecordTableRef& Snapshot(ExtractKind kind)
{
    return kind == ExtractKind::Form712 ? mdlProject::rsPlotRel712Copy : mdlProject::rsPlotRelPRCCopy;
}

RecordTableRef& NumberedRelation(ExtractKind kind)
{
    RecordTableRef& snapshot = Snapshot(kind);
    // The snapshot, when there is one, is the relation the extract-keyed tables are currently
    // numbered by; without one, the live relation is used.
    return snapshot ? snapshot : Relation(kind);
}

qint32 NumberedTotal(ExtractKind kind)
{
    const RecordTableRef& relation = NumberedRelation(kind);
    // A kind with no table at all totals 0.
    return relation ? RelationTotal(*relation) : 0;
}

// ---- Extract windows -------------------------------------------------------------

QStringList ExtractListEntries(RecordTable& relation, ExtractKind kind)
{
    // Gives one entry per extract, numbered on across plots in row order. Plot A with 2 and B with
    // 1 give " A ---  EXTRACT 1 ", " A ---  EXTRACT 2 " and " B ---  EXTRACT 3 ". A count of 0 or
    // less adds no entry.
    const QString word = kind == ExtractKind::Form712 ? QStringLiteral(" EXTRACT ") : QStringLiteral(" PRC ");
    QStringList entries;
    if (!relation.filter().isEmpty())
        relation.setFilter(QString());
    KeepCurrentRow keep(relation);
    qint32 k = 0;
    for (relation.moveFirst(); !relation.isEOF(); relation.moveNext()) {
        const QString name = convert::TrimBlanks(relation.field(kPlotName).toString());
        const qint32 n = WholeCount(relation.field(kCount));
        for (qint32 i = 0; i < n; ++i) {
            ++k;
            entries.append(QStringLiteral(" ") + name + QStringLiteral(" --- ") + word + QString::number(k)
                           + QStringLiteral(" "));
        }
    }
    return entries;
}

// Adds a row for each missing ExtNo from 1 to n but never deletes, so rows above n stay. It ends
// on the first row.
void EnsureExtractRows(RecordTable& extracts, qint32 n)
{
    extracts.setFilter(QString());
    QSet<qint32> present;
    for (extracts.moveFirst(); !extracts.isEOF(); extracts.moveNext())
        present.insert(WholeCount(extracts.field(kExtNo)));
    for (qint32 i = 1; i <= n; ++i) {
        if (present.contains(i))
            continue;
        extracts.addNew();
        extracts.setField(kExtNo, i);
        SetNewExtractValues(extracts);
        extracts.update();
    }
    extracts.moveFirst();
}

void SetNewExtractValues(RecordTable& extracts)
{
    // The Static columns, by the layout both kinds' records are written
    // with (the 7/12 one, which also has FerFarNo).
    for (const landrecordfile::StaticColumn& s : landrecordfile::kStatic712) {
        const int c = extracts.columnIndex(QLatin1String(s.column));
        if (extracts.columnType(c) == RecordTable::Date)
            extracts.setField(c, QDateTime(QDate::currentDate(), QTime(0, 0)));
        else if (s.newRow)
            extracts.setField(c, QString::fromLatin1(s.newRow));
    }
}

namespace {

// The values a new owner or holder row holds in the parts of its record.
template <std::size_t N>
void setNewRecordValues(RecordTable& table, const std::array<landrecordfile::RecordPart, N>& parts)
{
    // Parts without a new-row value are left as the new row holds them.
    for (const landrecordfile::RecordPart& part : parts)
        if (part.newRow)
            table.setField(QLatin1String(part.column), QString::fromLatin1(part.newRow));
}

} // namespace

QString ExtNoFilter(qint32 extNo)
{
    // For example, 4 gives "ExtNo = 4".
    return QStringLiteral("ExtNo = ") + QString::number(extNo);
}

namespace {

// Keeps the first n rows of the extract's view, deletes the others and calls
// addRow(number) for each missing one; nothing changes when the count fits.
template <class AddRow>
void resizeRows(RecordTable& table, qint32 extNo, qint32 n, const QString& numberColumn, AddRow addRow)
{
    table.setFilter(QString());
    table.setFilter(ExtNoFilter(extNo));
    const qint32 present = table.recordCount();
    // A negative n is treated as 0, which deletes all of the extract's rows.
    n = qMax<qint32>(0, n);
    if (present == n)
        return;
    // Numbering continues after the highest number among the kept rows. Kept OwnNo values 1, 2 and
    // 5 with n = 5 give new rows 6 and 7.
    qint32 last = 0;
    table.moveFirst();
    for (qint32 i = 0; i < qMin(present, n); ++i) {
        last = qMax(last, WholeCount(table.field(numberColumn)));
        table.moveNext();
    }
    // Everything after the first n rows of the view is deleted.
    while (!table.isEOF())
        table.deleteCurrent();
    for (qint32 i = present; i < n; ++i) {
        table.addNew();
        table.setField(kExtNo, extNo);
        table.setField(numberColumn, ++last);
        addRow();
        table.update();
    }
    // The view is left showing only this extract's rows.
    table.setFilter(ExtNoFilter(extNo));
}

} // namespace

void ResizeOwners(RecordTable& owners, qint32 extNo, qint32 n)
{
    // Owner rows are numbered by OwnNo and filled with the owner record's new-row values.
    resizeRows(owners, extNo, n, QStringLiteral("OwnNo"), [&owners] { setNewRecordValues(owners, landrecordfile::kOwnerRecord); });
}

void ResizeHolders(RecordTable& holders, qint32 extNo, qint32 n)
{
    // Holder rows are numbered by PAHNo and filled with the holder record's new-row values.
    resizeRows(holders, extNo, n, QStringLiteral("PAHNo"), [&holders] { setNewRecordValues(holders, landrecordfile::kHolderRecord); });
}

} // namespace mdlLandRecords
