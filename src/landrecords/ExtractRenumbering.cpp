#include "landrecords/ExtractRenumbering.h"

#include "shell/SharedTables.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>

namespace mdlLandRecords {

RenumberPlan PlanRenumbering(const QList<PlotCount>& before, const QList<PlotCount>& after,
                             const QSet<qint32>& deletedPlots)
{
    // Which plot of the snapshot each plot of the relation is.
    QList<int> sameAs(after.size(), -1);
    int lastMatched = -1;
    for (int j = 0; j < after.size(); ++j) {
        if (deletedPlots.contains(after[j].srNo))
            continue;
        for (int i = lastMatched + 1; i < before.size(); ++i) {
            if (before[i].srNo == after[j].srNo) {
                sameAs[j] = i;
                lastMatched = i;
                break;
            }
        }
    }
    QList<int> keptOf(before.size(), 0);   // extracts each snapshot plot keeps
    for (int j = 0; j < after.size(); ++j)
        if (sameAs[j] >= 0)
            keptOf[sameAs[j]] = qMin(qMax(0, before[sameAs[j]].count), qMax(0, after[j].count));

    RenumberPlan plan;
    qint32 start = 0;
    for (int i = 0; i < before.size(); ++i) {
        const qint32 count = qMax(0, before[i].count);
        for (qint32 e = keptOf[i] + 1; e <= count; ++e)
            plan.removals.append(start + e);
        start += count;
    }
    start = 0;
    for (int j = 0; j < after.size(); ++j) {
        const qint32 count = qMax(0, after[j].count);
        const qint32 kept = sameAs[j] >= 0 ? keptOf[sameAs[j]] : 0;
        for (qint32 e = kept + 1; e <= count; ++e)
            plan.insertions.append(start + e);
        start += count;
    }
    std::sort(plan.removals.begin(), plan.removals.end(), std::greater<>());
    return plan;
}

namespace {

// The row an opened position n gets in a table of the kind (none for NoRow).
void addOpenedRow(RecordTable& table, qint32 n, int kind)
{
    if (kind == NoRow)
        return;
    table.addNew();
    if (kind == ExtractRow) {
        SetNewExtractValues(table);
    } else if (kind == AreaRow) {
        table.setField(QStringLiteral("DocStatus"), QStringLiteral("0"));
    }
    table.setField(QStringLiteral("ExtNo"), n);
    table.update();
}

} // namespace

void InsertExtract(RecordTable& table, qint32 n, int kind)
{
    const QString extNo = QStringLiteral("ExtNo");
    table.setFilter(QString());
    const bool hadRows = table.recordCount() > 0;
    if (hadRows) {
        table.setFilter(QStringLiteral(" ExtNo >= ") + QString::number(n));
        if (!table.isEOF()) {
            table.setSort(QStringLiteral(" ExtNo DESC "));
            for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
                table.setField(extNo, qint64(WholeCount(table.field(extNo))) + 1);
                table.update();
            }
        }
        table.setFilter(QString());
    }
    addOpenedRow(table, n, kind);
    // In number order, the new row among the others.
    if (hadRows)
        table.setSort(QStringLiteral(" ExtNo "));
    table.moveFirst();
}

void DeleteExtract(RecordTable& table, qint32 n)
{
    const QString extNo = QStringLiteral("ExtNo");
    table.setFilter(QString());
    table.setFilter(ExtNoFilter(n));
    table.moveFirst();
    while (!table.isEOF())
        table.deleteCurrent();
    table.setFilter(QString());
    if (table.recordCount() == 0)
        return;
    table.setFilter(QStringLiteral(" ExtNo > ") + QString::number(n));
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        table.setField(extNo, WholeCount(table.field(extNo)) - 1);
        table.update();
    }
    table.setFilter(QString());
    table.moveFirst();
}

qint32 PrevExtractCount(RecordTable& relation, qint32 n, const QString& mode)
{
    qint64 total = 0;
    for (const PlotCount& p : RelationPlots(relation))
        if (mode == QLatin1String("NA") ? p.srNo <= n : p.srNo < n)
            total += p.count;
    return qint32(total);
}

QList<RecordTableRef*> ExtNoTables(ExtractKind kind)
{
    using namespace mdlProject;
    const bool is712 = kind == ExtractKind::Form712;
    return {is712 ? &rs712Extract : &rsPRCExtract,
            is712 ? &rs712Owner : &rsPRCOwner,
            is712 ? &rs712PAH : &rsPRCPAH,
            &rsAreaDivision,
            &rsULCDetails,
            &rsULCOrderUS20a1,
            &rsULCUS22,
            &rsUS84Table,
            &rsUS84,
            &rsULCUS20a1,
            &rsSchemeFLD2,
            &rsSchemeFLD3};
}

namespace {

constexpr int kSharedFrom = 3;   // tables 4 to 12 number both kinds in one sequence

int insertKindOf(int table)
{
    switch (table) {
    case 0: return ExtractRow;
    case 1:
    case 2: return NoRow;
    case 3: return AreaRow;
    default: return ExtNoRow;
    }
}

} // namespace

void RenumberTable(RecordTable& table, const QList<qint32>& removals, const QList<qint32>& insertions, int kind)
{
    if (removals.isEmpty() && insertions.isEmpty())
        return;
    const QString extNo = QStringLiteral("ExtNo");
    const int column = table.columnIndex(extNo);
    const RecordTable::Hold hold(table);
    // Values change in place and rows go without keeping a sorted order up
    // to date at every step; the sort is set again at the end.
    const QString sort = table.sort();
    table.setFilter(QString());
    if (!sort.isEmpty())
        table.setSort(QString());

    QList<qint32> removed = removals;
    std::sort(removed.begin(), removed.end());
    QList<qint32> opened = insertions;
    std::sort(opened.begin(), opened.end());

    // Closing: a row of a closed position goes; a row above closed positions
    // moves down by their number.
    struct Kept {
        RecordTable::Bookmark row;
        qint32 was;
        qint32 now;
    };
    QList<Kept> kept;
    for (table.moveFirst(); !table.isEOF();) {
        const QVariant v = table.field(column);
        if (v.isNull()) {
            table.moveNext();
            continue;
        }
        const qint32 n = WholeCount(v);
        const auto below = std::lower_bound(removed.cbegin(), removed.cend(), n);
        if (below != removed.cend() && *below == n) {
            table.deleteCurrent();   // the position now names the next row
            continue;
        }
        kept.append({table.bookmark(), n, qint32(n - (below - removed.cbegin()))});
        table.moveNext();
    }
    const qsizetype rowsLeft = table.recordCount();

    // Opening, lowest first: every row at or above an opened position moves
    // up by one; taken in number order, a row moves up by the openings at
    // or below where it then stands.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.now < b.now; });
    qsizetype j = 0;
    for (Kept& k : kept) {
        while (j < opened.size() && opened[j] <= k.now + j)
            ++j;
        k.now += qint32(j);
    }
    QHash<RecordTable::Bookmark, qint32> moved;
    for (const Kept& k : kept)
        if (k.now != k.was)
            moved.insert(k.row, k.now);
    if (!moved.isEmpty())
        for (table.moveFirst(); !table.isEOF(); table.moveNext())
            if (const auto it = moved.constFind(table.bookmark()); it != moved.cend())
                table.setField(extNo, *it);

    // The rows of the opened positions, lowest first.
    for (const qint32 n : opened)
        addOpenedRow(table, n, kind);

    // In number order once a row was opened into a table that had rows.
    const bool sorted = !opened.isEmpty() && (rowsLeft > 0 || (kind != NoRow && opened.size() > 1));
    const QString finalSort = sorted ? QStringLiteral(" ExtNo ") : sort;
    if (table.sort() != finalSort)
        table.setSort(finalSort);
    table.setFilter(QString());
    table.moveFirst();
}

void ApplyRenumbering(ExtractKind kind, const RenumberPlan& plan, qint32 numbered712)
{
    const QList<RecordTableRef*> tables = ExtNoTables(kind);
    for (int t = 0; t < tables.size(); ++t) {
        if (!*tables[t])
            continue;
        const qint32 offset = (kind == ExtractKind::PRC && t >= kSharedFrom) ? numbered712 : 0;
        QList<qint32> removals;
        QList<qint32> insertions;
        for (const qint32 p : plan.removals)
            removals.append(offset + p);
        for (const qint32 p : plan.insertions)
            insertions.append(offset + p);
        RenumberTable(**tables[t], removals, insertions, insertKindOf(t));
    }
}

} // namespace mdlLandRecords
