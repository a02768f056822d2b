/*
 * QtTest cases check the shared record tables that ResetRecordsets and the docNTS builders create.
 * They cover each table's column layout, and that a reset replaces every table with a fresh empty
 * one while leaving the snapshot tables alone. They also cover how kept references, a grid model,
 * null fields and filters behave on these tables. Helpers turn a table's columns into
 * 'name:type:width' strings, build expected layouts, and look up each global RecordTableRef by
 * name so data rows can name tables as text. The tables are process-wide globals, so slot order
 * matters: snapshotsStartWithoutTable must run before anything builds the snapshots.
 */
#include "platform/RecordTableModel.h"
#include "shell/SharedTables.h"
#include "shell/docNTS.h"

#include <QtTest>

using namespace mdlProject;

namespace {

// "name:type:width" per column; type codes 3, 5, 7, 11, 200.
using Layout = QStringList;

// Lists every column in order, so one comparison catches a changed name, type or width, an extra
// column and a reordering.
Layout describe(const RecordTable& t)
{
    Layout columns;
    for (int i = 0; i < t.columnCount(); ++i)
        columns << QStringLiteral("%1:%2:%3").arg(t.columnName(i)).arg(int(t.columnType(i))).arg(t.columnWidth(i));
    return columns;
}

// Every column built here has type 200, which columnNamesKeepTheirBlanks shows to be
// RecordTable::Text.
Layout textColumns(const QStringList& names, int width)
{
    Layout columns;
    for (const QString& n : names)
        columns << QStringLiteral("%1:200:%2").arg(n).arg(width);
    return columns;
}

// The two extract layouts differ only in the width of FerFarNo, the column at index 4 that
// createRsExtractEmptiesBothKinds checks. The blank in 'NoOfOwners ' belongs to the column name.
const Layout kExtract712{"ExtNo:3:0", "SurveyNo:200:100", "HissaNo:200:100", "DateOf712:7:0", "FerFarNo:200:1000",
                         "NoOfOwners :3:0", "CumulativeArea:5:0", "NoOfPAHs:3:0"};
const Layout kExtractPRC{"ExtNo:3:0", "SurveyNo:200:100", "HissaNo:200:100", "DateOf712:7:0", "FerFarNo:200:500",
                         "NoOfOwners :3:0", "CumulativeArea:5:0", "NoOfPAHs:3:0"};
const Layout kOwner{"ExtNo:3:0", "OwnNo:3:0", "Name:200:200", "SingingStatus:200:100", "Encumbrances:200:100",
                    "OwnerType:200:100"};
const Layout kPAH{"ExtNo:3:0", "PAHNo:3:0", "Name:200:100", "PAHSing:11:0"};
// Names are matched exactly, blanks included, so they must be written here as the tables use them.
const Layout kPlotRelation{"SrNo:3:0", "PlotDesciption:200:100", "Plot Name:200:100", "No of PRC:5:0"};
const Layout kAreaDivision{"ExtNo:3:0", "Name:200:2000", "Area:5:100", "DocStatus:200:100"};
const Layout kULCDetails{"ExtNo:3:0", "Name:200:1000", "ULCOrderSelection:200:100", "OrderNo:200:100",
                         "Details:200:10", "Remarks:200:250"};

// Each of these builders appends the integer ExtNo column last, after all the text columns.
Layout us84Table()
{
    return textColumns({"No", "Village", "Taluka", "SrNo", "TotalArea", "ResrvType", "ResArea", "GreenBelt",
                        "RoadWideing", "ResrvArea", "NetDevArea", "UnDevArea", "OpenSpace", "Recreational",
                        "areaRemained", "Surplus"},
                       100)
        << "ExtNo:3:0";
}

Layout us84()
{
    return textColumns({"CaseNo", "ResultDate", "AppName", "AppAddress"}, 100) << textColumns({"NoOfPlots"}, 10)
        << textColumns({"TotalAreaUnderOwnerShip", "AreaDeduction", "GreenBelt", "Surplus"}, 50)
        << textColumns({"Survey"}, 100) << "ExtNo:3:0";
}

Layout us20a1()
{
    return textColumns({"TypeOfScheme", "AMGSubmitted", "Details", "i"}, 100) << textColumns({"ii"}, 10)
        << textColumns({"iii", "iv", "v", "vi"}, 50) << textColumns({"vii"}, 100)
        << textColumns({"viii", "ix", "x", "xi"}, 50) << textColumns({"xii", "Condition", "SpecDisc"}, 100)
        << "ExtNo:3:0";
}

Layout scheme()
{
    return textColumns({"FLD1", "FLD2", "FLD3", "FLD4", "FLD5", "FLD6", "FLD7"}, 100) << "ExtNo:3:0";
}

// The static map holds the addresses of the globals, not the tables, so a lookup made after a
// reset reads the current table. An unknown name yields nullptr, so every table a test names must
// be listed here.
RecordTableRef* reference(const QString& name)
{
    static const QHash<QString, RecordTableRef*> all{
        {"rs712Extract", &rs712Extract}, {"rs712Owner", &rs712Owner}, {"rs712PAH", &rs712PAH},
        {"rsPRCExtract", &rsPRCExtract}, {"rsPRCOwner", &rsPRCOwner}, {"rsPRCPAH", &rsPRCPAH},
        {"rsPlotRel712", &rsPlotRel712}, {"rsPlotRelPRC", &rsPlotRelPRC},
        {"rsPlotRel712Copy", &rsPlotRel712Copy}, {"rsPlotRelPRCCopy", &rsPlotRelPRCCopy},
        {"rsAreaDivision", &rsAreaDivision}, {"rsAreaDivision712", &rsAreaDivision712},
        {"rsAreaDivisionPRC", &rsAreaDivisionPRC}, {"rsULCDetails", &rsULCDetails}, {"rsUS84", &rsUS84},
        {"rsUS84Table", &rsUS84Table}, {"rsULCUS20a1", &rsULCUS20a1}, {"rsSchemeFLD2", &rsSchemeFLD2},
        {"rsSchemeFLD3", &rsSchemeFLD3}, {"rsULCUS22", &rsULCUS22}, {"rsULCOrderUS20a1", &rsULCOrderUS20a1}};
    return all.value(name);
}

// Appends one owner row: addNew starts the record, three fields are set, and update stores it.
void addOwner(RecordTable& t, int extNo, int ownNo, const QString& name)
{
    t.addNew();
    t.setField("ExtNo", extNo);
    t.setField("OwnNo", ownNo);
    t.setField("Name", name);
    t.update();
}

} // namespace

class TestSharedTables : public QObject {
    Q_OBJECT
private slots:
    // A RecordTableRef tests false until a table is assigned, which is the state these three
    // globals start in.
    void snapshotsStartWithoutTable()
    {
        // Runs first: nothing has built the snapshots yet.
        QVERIFY(!rsPlotRel712Copy);
        QVERIFY(!rsPlotRelPRCCopy);
        QVERIFY(!rsAreaDivision712);
    }

    // Each row names a global table and the layout a reset must give it. The two Copy snapshots
    // and rsAreaDivision712 are absent because a reset does not build them.
    void resetBuildsEveryLayout_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("layout");
        QTest::newRow("rs712Extract") << "rs712Extract" << kExtract712;
        QTest::newRow("rsPRCExtract") << "rsPRCExtract" << kExtractPRC;
        QTest::newRow("rs712Owner") << "rs712Owner" << kOwner;
        QTest::newRow("rsPRCOwner") << "rsPRCOwner" << kOwner;
        QTest::newRow("rs712PAH") << "rs712PAH" << kPAH;
        QTest::newRow("rsPRCPAH") << "rsPRCPAH" << kPAH;
        QTest::newRow("rsPlotRel712") << "rsPlotRel712" << kPlotRelation;
        QTest::newRow("rsPlotRelPRC") << "rsPlotRelPRC" << kPlotRelation;
        QTest::newRow("rsAreaDivision") << "rsAreaDivision" << kAreaDivision;
        QTest::newRow("rsAreaDivisionPRC") << "rsAreaDivisionPRC" << kAreaDivision;
        QTest::newRow("rsULCDetails") << "rsULCDetails" << kULCDetails;
        QTest::newRow("rsUS84Table") << "rsUS84Table" << us84Table();
        QTest::newRow("rsUS84") << "rsUS84" << us84();
        QTest::newRow("rsULCUS20a1") << "rsULCUS20a1" << us20a1();
        QTest::newRow("rsSchemeFLD2") << "rsSchemeFLD2" << scheme();
        QTest::newRow("rsSchemeFLD3") << "rsSchemeFLD3" << scheme();
        QTest::newRow("rsULCOrderUS20a1") << "rsULCOrderUS20a1"
                                          << (textColumns({"No", "FLD1", "FLD2", "FLD3"}, 100) << "ExtNo:3:0");
        QTest::newRow("rsULCUS22") << "rsULCUS22" << (textColumns({"FLD1", "FLD2"}, 100) << "ExtNo:3:0");
    }
    // Each row resets first, so the table is freshly built. It must be open and empty with
    // moveFirst landing at EOF, and every column must be nullable except No of PRC, whose
    // attribute is left unspecified.
    void resetBuildsEveryLayout()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, layout);
        ResetRecordsets();
        // Copying the reference out of the global keeps this table in hand even if the global is
        // reassigned.
        const RecordTableRef t = *reference(table);
        QVERIFY(t);
        QVERIFY(t->isOpen());
        QCOMPARE(describe(*t), layout);
        QCOMPARE(t->recordCount(), 0);
        t->moveFirst();
        QVERIFY(t->isEOF());
        for (int i = 0; i < t->columnCount(); ++i) {
            const bool count = t->columnName(i) == QLatin1String("No of PRC");
            QCOMPARE(t->columnAttribute(i), count ? RecordTable::AttrUnspecified : RecordTable::AttrNullable);
        }
    }

    // After a first reset each table gets a pending record and a copy of its reference is kept. A
    // second reset must give every global a different, empty table, while each kept table still
    // counts its record; addNew alone already counts toward recordCount.
    void resetReplacesEveryTable()
    {
        ResetRecordsets();
        const QStringList names{"rs712Extract", "rs712Owner", "rs712PAH", "rsPRCExtract", "rsPRCOwner", "rsPRCPAH",
                                "rsPlotRel712", "rsPlotRelPRC", "rsAreaDivision", "rsAreaDivisionPRC",
                                "rsULCDetails", "rsUS84", "rsUS84Table", "rsULCUS20a1", "rsSchemeFLD2",
                                "rsSchemeFLD3", "rsULCUS22", "rsULCOrderUS20a1"};
        std::vector<RecordTableRef> held; // keep the old tables alive so addresses stay distinct
        for (const QString& n : names) {
            held.push_back(*reference(n));
            held.back()->addNew();
        }
        ResetRecordsets();
        for (size_t i = 0; i < held.size(); ++i) {
            const RecordTableRef now = *reference(names.at(int(i)));
            QVERIFY2(now != held.at(i), qPrintable(names.at(int(i))));
            QCOMPARE(now->recordCount(), 0);
            QCOMPARE(held.at(i)->recordCount(), 1);
        }
    }

    // Builds both snapshots and stores a row in one, then resets twice with rsAreaDivision712
    // pointed at the current rsAreaDivision in between. The snapshots keep their identity and
    // rows; rsAreaDivision712 keeps the table it was given while rsAreaDivision moves on to a new
    // one.
    void resetLeavesSnapshotsAndAreaDivision712()
    {
        docNTS::createRsPlotRel712Copy();
        docNTS::createRsPlotRelPRCCopy();
        QCOMPARE(describe(*rsPlotRel712Copy), kPlotRelation);
        QCOMPARE(describe(*rsPlotRelPRCCopy), kPlotRelation);
        rsPlotRel712Copy->addNew();
        rsPlotRel712Copy->setField("SrNo", 1);
        rsPlotRel712Copy->update();
        const RecordTableRef copy712 = rsPlotRel712Copy;
        const RecordTableRef copyPRC = rsPlotRelPRCCopy;
        ResetRecordsets();
        rsAreaDivision712 = rsAreaDivision;
        ResetRecordsets();
        QCOMPARE(rsPlotRel712Copy, copy712);
        QCOMPARE(rsPlotRelPRCCopy, copyPRC);
        QCOMPARE(rsPlotRel712Copy->recordCount(), 1);
        QVERIFY(rsAreaDivision712);
        QVERIFY(rsAreaDivision712 != rsAreaDivision);

        // Rebuilding a snapshot empties it.
        docNTS::createRsPlotRel712Copy();
        QCOMPARE(rsPlotRel712Copy->recordCount(), 0);
    }

    // Puts a stored row in each extract table; one call to createRsExtract must then empty both
    // and keep their different FerFarNo widths.
    void createRsExtractEmptiesBothKinds()
    {
        ResetRecordsets();
        for (RecordTableRef* t : {&rs712Extract, &rsPRCExtract}) {
            (*t)->addNew();
            (*t)->setField("ExtNo", 1);
            (*t)->update();
        }
        docNTS::createRsExtract();
        QCOMPARE(rs712Extract->recordCount(), 0);
        QCOMPARE(rsPRCExtract->recordCount(), 0);
        QCOMPARE(rs712Extract->columnWidth(4), 1000);
        QCOMPARE(rsPRCExtract->columnWidth(4), 500);
    }

    // Column lookup is exact, so 'NoOfOwners' without its trailing blank is not found. The same
    // name SrNo is text in one table and integer in another.
    void columnNamesKeepTheirBlanks()
    {
        ResetRecordsets();
        QCOMPARE(rs712Extract->columnIndex("NoOfOwners "), 5);
        QCOMPARE(rs712Extract->columnIndex("NoOfOwners"), -1);
        QCOMPARE(rsPlotRel712->columnIndex("No of PRC"), 3);
        QCOMPARE(rsPlotRel712->columnIndex("Plot Name"), 2);
        QCOMPARE(rsUS84Table->columnType(rsUS84Table->columnIndex("SrNo")), RecordTable::Text);
        QCOMPARE(rsPlotRel712->columnType(rsPlotRel712->columnIndex("SrNo")), RecordTable::Integer);
    }

    // The grid model keeps showing the old table's two rows after createRsOwner replaces the
    // global, so the model holds that table itself rather than reading the global. Index (1, 2) is
    // the second row's Name column.
    void oldTableSurvivesItsBuilder()
    {
        ResetRecordsets();
        addOwner(*rs712Owner, 1, 1, "Ram");
        addOwner(*rs712Owner, 1, 2, "Shyam");
        const RecordTableRef second = rs712Owner;
        RecordTableModel grid(rs712Owner);
        docNTS::createRsOwner();
        QVERIFY(rs712Owner != second);
        QCOMPARE(rs712Owner->recordCount(), 0);
        QCOMPARE(second->recordCount(), 2);
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(grid.index(1, 2).data().toString(), QStringLiteral("Shyam"));
    }

    // A plot row stored without No of PRC or Plot Name reads back null in both. No of PRC, a
    // type-5 column, then accepts the text 2 and reads back as 2.0.
    void plotRowWithoutCountIsAccepted()
    {
        ResetRecordsets();
        rsPlotRel712->addNew();
        rsPlotRel712->setField("SrNo", 1);
        rsPlotRel712->setField("PlotDesciption", "For Plot No : 1");
        rsPlotRel712->update();
        rsPlotRel712->moveFirst();
        QCOMPARE(rsPlotRel712->recordCount(), 1);
        QCOMPARE(rsPlotRel712->field("SrNo").toInt(), 1);
        QVERIFY(rsPlotRel712->field("No of PRC").isNull());
        QVERIFY(rsPlotRel712->field("Plot Name").isNull());
        rsPlotRel712->setField("No of PRC", "2");
        QCOMPARE(rsPlotRel712->field("No of PRC").toDouble(), 2.0);
    }

    // A filter expression on ExtNo limits recordCount and traversal to the matching rows in
    // insertion order. An empty filter brings all four rows back in the order they were added.
    void ownerFilterOnOneExtract()
    {
        ResetRecordsets();
        addOwner(*rsPRCOwner, 1, 1, "Ram");
        addOwner(*rsPRCOwner, 2, 1, "Sita");
        addOwner(*rsPRCOwner, 2, 2, "Gita");
        addOwner(*rsPRCOwner, 3, 1, "Hari");
        rsPRCOwner->setFilter("ExtNo = " + QString::number(2));
        QCOMPARE(rsPRCOwner->recordCount(), 2);
        QStringList names;
        for (rsPRCOwner->moveFirst(); !rsPRCOwner->isEOF(); rsPRCOwner->moveNext())
            names << rsPRCOwner->field("Name").toString();
        QCOMPARE(names, (QStringList{"Sita", "Gita"}));
        rsPRCOwner->setFilter("");
        QCOMPARE(rsPRCOwner->recordCount(), 4);
        names.clear();
        for (rsPRCOwner->moveFirst(); !rsPRCOwner->isEOF(); rsPRCOwner->moveNext())
            names << rsPRCOwner->field("Name").toString();
        QCOMPARE(names, (QStringList{"Ram", "Sita", "Gita", "Hari"}));
    }
};

QTEST_MAIN(TestSharedTables)
#include "tst_sharedtables.moc"
