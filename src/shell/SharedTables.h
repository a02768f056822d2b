#pragma once

#include "platform/RecordTable.h"

// The process-wide record tables of the shared services module. Each
// reference names one table, built empty by its builder in docNTS.h; a
// builder points the reference at a new table, so whoever still holds the
// previous one (a grid, another reference) keeps it with its rows.
namespace mdlProject {

// Land-record extracts, their owners and power-of-attorney holders: 7/12
// extracts and property register card (PRC) extracts.
extern RecordTableRef rs712Extract;
extern RecordTableRef rs712Owner;
extern RecordTableRef rs712PAH;
extern RecordTableRef rsPRCExtract;
extern RecordTableRef rsPRCOwner;
extern RecordTableRef rsPRCPAH;

// Plot relations (one row per plot) and their snapshots, taken when the
// plot relation editing begins. The snapshots hold no table (nullptr) until
// their builders first run.
extern RecordTableRef rsPlotRel712;
extern RecordTableRef rsPlotRelPRC;
extern RecordTableRef rsPlotRel712Copy;
extern RecordTableRef rsPlotRelPRCCopy;

// Area division per extract. rsAreaDivision names the table in use: the one
// kept in rsAreaDivision712 or rsAreaDivisionPRC. rsAreaDivision712 is only a
// reference (nullptr at start); no builder sets it.
extern RecordTableRef rsAreaDivision;
extern RecordTableRef rsAreaDivision712;
extern RecordTableRef rsAreaDivisionPRC;

// ULC order choice per extract and the order details.
extern RecordTableRef rsULCDetails;
extern RecordTableRef rsUS84;
extern RecordTableRef rsUS84Table;
extern RecordTableRef rsULCUS20a1;
extern RecordTableRef rsSchemeFLD2;
extern RecordTableRef rsSchemeFLD3;
extern RecordTableRef rsULCUS22;
extern RecordTableRef rsULCOrderUS20a1;

// Rebuilds every shared table empty (start-up, New, Open). Leaves the two
// snapshots and rsAreaDivision712 as they are. Failures go to the caller.
void ResetRecordsets();

// The owners' names of one extract as the area division holds them (its
// Name, which the ULC section's blocks begin with): each trimmed, joined by
// ","; a first owner without a name leaves no trace, a later one an empty
// item. `rows` are the extract's rows of an owner table, in their order.
QString OwnerNames(const RecordTable& owners, const QList<RecordTable::Bookmark>& rows);

} // namespace mdlProject
