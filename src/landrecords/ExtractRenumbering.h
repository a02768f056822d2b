#pragma once

#include "landrecords/mdlLandRecords.h"

#include <QList>
#include <QSet>

// The renumbering of the extract-keyed tables when a plot relation is saved.
//
// Every record of an extract carries the extract's number ExtNo: the
// extract, owner and holder tables of each kind, the area division and the
// eight ULC order tables. The extracts of a kind are numbered 1, 2, ... plot
// after plot in the relation's row order, so a plot's extracts are one run of
// numbers. Saving a relation compares it with its snapshot (the relation as
// the tables are numbered) and derives one old-to-new mapping, plot by plot:
// a plot that is in both keeps its first min(old, new) extracts, its extra
// old extracts go and its extra new ones open empty; a deleted plot's
// extracts go; an added plot's open empty. The mapping is applied to all
// twelve tables as removals (highest first) and then openings (lowest
// first), so every extract keeps its rows under its own plot.
namespace mdlLandRecords {

struct RenumberPlan {
    QList<qint32> removals;     // old positions, highest first
    QList<qint32> insertions;   // new positions, lowest first
    bool isEmpty() const { return removals.isEmpty() && insertions.isEmpty(); }
};

// The plan from the snapshot's plots to the relation's, both in row order.
// A plot is the same plot in both when its number matches, it was not
// deleted in between (deletedPlots) and it keeps its place among the plots
// that are in both.
RenumberPlan PlanRenumbering(const QList<PlotCount>& before, const QList<PlotCount>& after,
                             const QSet<qint32>& deletedPlots);

// What InsertExtract adds for the new position.
enum InsertKind {
    NoRow = 0,          // owners and holders: an extract opens without any
    ExtractRow = 1,     // an extract dated today, counts and area 0
    AreaRow = 2,        // an area-division row with the document status "0"
    ExtNoRow = -1,      // a row holding only ExtNo (the ULC tables)
};

// Opens position n: every row numbered n or more moves up by one, then the
// row of the kind is added with ExtNo n. A table that had rows is left
// without a filter and sorted by ExtNo.
void InsertExtract(RecordTable& table, qint32 n, int kind);
// Closes position n: every row numbered n goes, every row above moves down
// by one (also when no row had n). The table is left without a filter.
void DeleteExtract(RecordTable& table, qint32 n);

// The sum of the counts of the relation's plots numbered n or below (mode
// "NA") or below n (any other mode); the current row is kept.
qint32 PrevExtractCount(RecordTable& relation, qint32 n, const QString& mode);

// The twelve ExtNo-keyed tables of a kind, in the order every opening and
// closing treats them: extracts, owners, holders of the kind, then the area
// division and the ULC tables shared by both kinds.
QList<RecordTableRef*> ExtNoTables(ExtractKind kind);

// Closes the removed positions and opens the inserted ones in one table, in
// one walk of its rows: the table ends as DeleteExtract for each removal
// (highest first) and then InsertExtract for each insertion (lowest first)
// leave it, in time proportional to its rows and the positions.
void RenumberTable(RecordTable& table, const QList<qint32>& removals, const QList<qint32>& insertions, int kind);

// Applies a plan to the twelve tables. For the property cards, positions in
// the shared tables 4 to 12 lie after the 7/12 extracts: numbered712 + p.
void ApplyRenumbering(ExtractKind kind, const RenumberPlan& plan, qint32 numbered712);

} // namespace mdlLandRecords
