#pragma once

#include "platform/RecordTable.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The land records module: the rules the plot relation editor and the two
// extract windows share, as plain procedures over the record tables, so the
// windows stay thin and the rules can be tested on their own.
namespace mdlLandRecords {

// The two kinds of extract: 7/12 extracts and property register cards.
enum class ExtractKind { Form712, PRC };

// True while the section writers walk the owner tables: the owner grids'
// editors do not follow those moves.
inline bool blnSavingExtract = false;

// ---- Counts ---------------------------------------------------------------

// A count as the relation and extract tables hold it, as a whole number:
// rounded half to even; no value (or a blank text) counts as 0.
qint32 WholeCount(const QVariant& value);

// A count typed by the user is taken by mdlProject::TypedCount, the rule of
// every count typed, and refused with its message.

// ---- Plot relations ---------------------------------------------------------

// One plot of a relation: its number and its count of extracts.
struct PlotCount {
    qint32 srNo = 0;
    qint32 count = 0;
    bool operator==(const PlotCount&) const = default;
};

// The plots of a relation table in row order (its filter cleared). The
// table's current row is kept.
QList<PlotCount> RelationPlots(RecordTable& relation);

// The sum of the whole counts of every row; the current row is kept.
qint32 RelationTotal(RecordTable& relation);

// PlotRelationText: PLOTS "^#^" TOTAL "^#^" then per row SRNO "$-$" NAME
// "$-$" COUNT "@->". PLOTS is the number of records written (so the reader
// reads exactly these records); TOTAL the text of the total box, "0" when it
// is blank. NAME is trimmed and escaped. The table is left after its last row.
QString PlotRelationText(const QString& totalText, RecordTable& relation);

// Makes sure the relation holds plots 1 to n: a missing plot is added at the
// end with its description; an existing one is rewritten the same way and
// keeps its name and count. Returns the plot numbers added.
QList<qint32> EnsurePlotRows(RecordTable& relation, qint32 n);

// Deletes the plots numbered above n; returns their numbers.
QList<qint32> DeletePlotRowsAbove(RecordTable& relation, qint32 n);

// "For Plot No : " followed by the plot number.
QString PlotDescription(qint32 srNo);

// Points the snapshot reference at a new table holding a copy of every row of
// the relation (all four columns by position).
void CopyRelation(RecordTable& relation, RecordTableRef& snapshot);

// The plots deleted from a relation since its snapshot was taken (a row
// deleted in the grid, or dropped by a lowered count). A plot number that
// comes back after its deletion is a new plot: the extracts of the deleted
// one are not handed to it.
QSet<qint32>& DeletedPlots(ExtractKind kind);

// The relation table and its snapshot of a kind.
RecordTableRef& Relation(ExtractKind kind);
RecordTableRef& Snapshot(ExtractKind kind);
// The relation the extract-keyed tables of a kind are numbered with: the
// snapshot while there is one (a change of the relation not saved yet has
// not reached the tables), else the relation itself.
RecordTableRef& NumberedRelation(ExtractKind kind);
// The number of extracts of a kind the tables are numbered with: the total
// of NumberedRelation (0 without one).
qint32 NumberedTotal(ExtractKind kind);

// ---- Extract windows -------------------------------------------------------

// The entries of an extract list: for each plot in row order, count times,
// " " + trimmed plot name + " --- " + W + running number + " ", where W is
// " EXTRACT " (7/12) or " PRC ".
QStringList ExtractListEntries(RecordTable& relation, ExtractKind kind);

// Makes sure the extract table holds the rows ExtNo 1 to n: only the missing
// ones are added (dated today, Ferfar number "0", counts and area 0, survey
// and hissa numbers empty); no row is dropped. The filter is cleared.
void EnsureExtractRows(RecordTable& extracts, qint32 n);

// The values a new extract row holds (its Static columns'): dated today,
// Ferfar number "0", counts and area 0, survey and hissa numbers empty.
void SetNewExtractValues(RecordTable& extracts);

// Makes the owners (holders) of one extract n rows: when the extract already
// holds n rows nothing changes; otherwise its first min(n, present) rows are
// kept, the rows after them are deleted and new rows numbered on from the
// last kept one are added, holding the new-row values of the record's parts
// (the lists' placeholders, not signed). The table is left filtered on the
// extract.
void ResizeOwners(RecordTable& owners, qint32 extNo, qint32 n);
void ResizeHolders(RecordTable& holders, qint32 extNo, qint32 n);

// "ExtNo = " followed by the number.
QString ExtNoFilter(qint32 extNo);

} // namespace mdlLandRecords
