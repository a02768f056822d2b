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
    if (kind != NoRow) {
        table.addNew();
        if (kind == ExtractRow) {
            table.setField(QStringLiteral("DateOf712"), QDateTime(QDate::currentDate(), QTime(0, 0)));
            table.setField(QStringLiteral("FerFarNo"), QStringLiteral("0"));
            table.setField(QStringLiteral("NoOfOwners "), 0);
            table.setField(QStringLiteral("CumulativeArea"), 0.0);
            table.setField(QStringLiteral("NoOfPAHs"), 0);
        } else if (kind == AreaRow) {
            table.setField(QStringLiteral("DocStatus"), QStringLiteral("0"));
        }
        table.setField(extNo, n);
        table.update();
    }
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

void ApplyRenumbering(ExtractKind kind, const RenumberPlan& plan, qint32 numbered712)
{
    const QList<RecordTableRef*> tables = ExtNoTables(kind);
    const auto position = [&](int table, qint32 p) {
        return (kind == ExtractKind::PRC && table >= kSharedFrom) ? numbered712 + p : p;
    };
    for (const qint32 p : plan.removals)
        for (int t = 0; t < tables.size(); ++t)
            if (*tables[t])
                DeleteExtract(**tables[t], position(t, p));
    for (const qint32 p : plan.insertions)
        for (int t = 0; t < tables.size(); ++t)
            if (*tables[t])
                InsertExtract(**tables[t], position(t, p), insertKindOf(t));
}

} // namespace mdlLandRecords
