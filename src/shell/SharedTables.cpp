/*
 * Defines the shared table references and the reset that rebuilds them through the docNTS
 * builders. It also provides a helper that joins an extract's owner names the way the area
 * division stores them.
 */
#include "shell/SharedTables.h"

#include "shell/docNTS.h"

#include "platform/Convert.h"

namespace mdlProject {

RecordTableRef rs712Extract;
RecordTableRef rs712Owner;
RecordTableRef rs712PAH;
RecordTableRef rsPRCExtract;
RecordTableRef rsPRCOwner;
RecordTableRef rsPRCPAH;

RecordTableRef rsPlotRel712;
RecordTableRef rsPlotRelPRC;
RecordTableRef rsPlotRel712Copy;
RecordTableRef rsPlotRelPRCCopy;

RecordTableRef rsAreaDivision;
RecordTableRef rsAreaDivision712;
RecordTableRef rsAreaDivisionPRC;

RecordTableRef rsULCDetails;
RecordTableRef rsUS84;
RecordTableRef rsUS84Table;
RecordTableRef rsULCUS20a1;
RecordTableRef rsSchemeFLD2;
RecordTableRef rsSchemeFLD3;
RecordTableRef rsULCUS22;
RecordTableRef rsULCOrderUS20a1;

void ResetRecordsets()
{
    // The repeated builders replace the tables they built a moment before.
    docNTS::createRsPlotRelPRC();
    docNTS::createRsPlotRel712();
    docNTS::createRsExtract();
    docNTS::createRsOwner();
    docNTS::createRsPAH();
    docNTS::createRsULCOrders();
    docNTS::createRsPlotRel712();
    docNTS::createRsULCUS22();
    docNTS::createRsAreaDivisionPRC();
    docNTS::createRsULCDetails();
    docNTS::createRsULCOrderUS20a1();
    docNTS::createRsULCOrders();
    docNTS::createRsAreaDivision();
}

QString OwnerNames(const RecordTable& owners, const QList<RecordTable::Bookmark>& rows)
{
    // The column is looked up once by name, and its position is reused for every row.
    const int nameColumn = owners.columnIndex(QStringLiteral("Name"));
    // With no rows the result stays empty.
    QString names;
    for (const RecordTable::Bookmark o : rows) {
        const QString name = convert::TrimBlanks(owners.valueOf(o, nameColumn).toString());
        // The test is on the text so far, not on the row count: for names " A " and "B" this gives
        // "A,B", and for "", "B" it gives "B".
        if (names.isEmpty())
            names = name;
        else
            names += QLatin1Char(',') + name;
    }
    return names;
}

} // namespace mdlProject
