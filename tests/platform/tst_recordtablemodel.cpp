/*
 * Checks that RecordTableModel keeps a Qt item model in step with a RecordTable. Each test builds
 * a table with the helpers below, binds a model, and changes the table from code or through the
 * model. QSignalSpy records the signals the model sends, and QAbstractItemModelTester checks that
 * they follow the item-model rules. The tests then compare row counts, the texts shown and the
 * column settings with what the table holds.
 */
#include "platform/RecordTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

namespace {

// A holder-like table: ExtNo, PAHNo, Name, PAHSing, plus a double and a date.
RecordTableRef makeTable()
{
    // Six nullable columns, opened at once. Model column numbers follow this order: 0 ExtNo, 1
    // PAHNo, 2 Name, 3 PAHSing, 4 Area, 5 When.
    auto t = std::make_shared<RecordTable>();
    t->appendColumn("ExtNo", RecordTable::Integer, 0, RecordTable::AttrNullable);
    t->appendColumn("PAHNo", RecordTable::Integer, 0, RecordTable::AttrNullable);
    t->appendColumn("Name", RecordTable::Text, 100, RecordTable::AttrNullable);
    t->appendColumn("PAHSing", RecordTable::Boolean, 0, RecordTable::AttrNullable);
    t->appendColumn("Area", RecordTable::Double, 0, RecordTable::AttrNullable);
    t->appendColumn("When", RecordTable::Date, 0, RecordTable::AttrNullable);
    t->open();
    return t;
}

// Adds and saves one row with addNew, setField and update. Area and When are never set, so they
// stay null.
void addHolder(RecordTable& t, int extNo, int no, const QString& name, bool signedUp)
{
    t.addNew();
    t.setField("ExtNo", extNo);
    t.setField("PAHNo", no);
    t.setField("Name", name);
    t.setField("PAHSing", signedUp);
    t.update();
}

// Collects the display text of one column, top to bottom, so a whole column can be compared in one
// QCOMPARE.
QStringList column(const QAbstractItemModel& model, int col)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, col).data().toString();
    return values;
}

} // namespace

class TestRecordTableModel : public QObject {
    Q_OBJECT
private slots:
    // The model must report each change the table makes from code as the matching fine-grained
    // signal: an insert, a data change or a removal.
    void rowsFollowCodeChanges()
    {
        RecordTableRef t = makeTable();
        RecordTableModel model(t);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // Six columns are already there before any row exists.
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 6);
        addHolder(*t, 1, 1, "Ram", false);
        addHolder(*t, 1, 2, "Shyam", true);
        addHolder(*t, 2, 1, "Sita", false);
        QCOMPARE(model.rowCount(), 3);
        // Three addHolder calls give exactly three rowsInserted signals, so addNew followed by
        // update reports its row only once.
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(column(model, 2), (QStringList{"Ram", "Shyam", "Sita"}));

        // Absolute positions start at 1, so position 2 is model row 1. The dataChanged index below
        // relies on this.
        t->setAbsolutePosition(2);
        t->setField("Name", "Mohan");
        QVERIFY(changed.count() > 0);
        QCOMPARE(changed.last().at(0).value<QModelIndex>(), model.index(1, 2));
        QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("Mohan"));

        // Deleting the current row (Shyam) sends one rowsRemoved, and the rows after it close up.
        t->deleteCurrent();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(column(model, 2), (QStringList{"Ram", "Sita"}));
    }

    // While a RecordTable::Hold is alive, changes are held back and reach the model as a single
    // modelReset when the outermost hold ends. Nested holds count as one.
    void heldChangesReachTheModelAsOneReset()
    {
        RecordTableRef t = makeTable();
        // i % 3 gives ExtNo 1, 2, 0, 1, 2, 0 for H1 to H6.
        for (int i = 1; i <= 6; ++i)
            addHolder(*t, i % 3, i, QStringLiteral("H%1").arg(i), false);
        RecordTableModel model(t);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        {
            const RecordTable::Hold outer(*t);
            {
                const RecordTable::Hold inner(*t);
                // Under each filter, moveFirst lands on the first row with that ExtNo: H3 for 0,
                // H1 for 1, H2 for 2. Those rows are renamed, giving the first three names below.
                for (int ext = 0; ext < 3; ++ext) {
                    t->setFilter(QStringLiteral("ExtNo = %1").arg(ext));
                    t->moveFirst();
                    t->setField("Name", QStringLiteral("first of %1").arg(ext));
                }
                // The row is added under the ExtNo = 2 filter and is never updated. It still
                // counts as the seventh row, with an empty Name.
                t->addNew();
                t->setField("ExtNo", 7);
            }
            QCOMPARE(resets.count(), 0);   // the inner hold ends inside the outer
            t->setFilter("");
        }
        QCOMPARE(resets.count(), 1);
        // Under a hold there are no inserts and no data changes, only the one reset.
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model.rowCount(), 7);
        QCOMPARE(column(model, 2),
                 (QStringList{"first of 1", "first of 2", "first of 0", "H4", "H5", "H6", ""}));
        QVERIFY(!model.isChanging());

        // Nothing changed under a hold: no reset at all.
        {
            // Writing every field back with its own value under a hold counts as no change, so no
            // second reset is sent.
            const RecordTable::Hold hold(*t);
            for (t->moveFirst(); !t->isEOF(); t->moveNext())
                t->setField("PAHNo", t->field("PAHNo"));
        }
        QCOMPARE(resets.count(), 1);

        // A table gone before its hold ends.
        {
            // The scope ends a hold whose table has already been released. The test passes only if
            // ending that hold is harmless.
            auto gone = makeTable();
            const RecordTable::Hold hold(*gone);
            gone->addNew();
            gone.reset();
        }
    }

    // Filtering and sorting reset the model, and the grid shows only the rows that pass, in the
    // table's order.
    void filterAndSortAreRespected()
    {
        RecordTableRef t = makeTable();
        addHolder(*t, 1, 1, "Ram", false);
        addHolder(*t, 2, 1, "Sita", false);
        addHolder(*t, 1, 2, "Shyam", true);
        RecordTableModel model(t);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        t->setFilter("ExtNo = 1");
        QCOMPARE(reset.count(), 1);
        QCOMPARE(column(model, 2), (QStringList{"Ram", "Shyam"}));
        // Ram and Shyam both have ExtNo 1, so a descending sort on ExtNo leaves them in their
        // existing order.
        t->setSort("ExtNo DESC");
        QCOMPARE(column(model, 2), (QStringList{"Ram", "Shyam"}));
        t->setFilter("");
        // With the filter cleared, the descending sort puts Sita (ExtNo 2) before the two rows
        // with ExtNo 1.
        QCOMPARE(column(model, 2), (QStringList{"Sita", "Ram", "Shyam"}));
        // A row added under a filter appears at the end of the grid.
        t->setFilter("ExtNo = 2");
        // Hari has ExtNo 1, so it does not pass the ExtNo = 2 filter. It is still shown because it
        // was added while the filter was on.
        addHolder(*t, 1, 3, "Hari", false);
        QCOMPARE(column(model, 2), (QStringList{"Sita", "Hari"}));
    }

    // Display text per column type: integers and doubles as plain numbers, dates as dd/MM/yyyy,
    // null as an empty string, and booleans as True/False, or as Yes/No once setColumnYesNo is on.
    void displayTexts()
    {
        RecordTableRef t = makeTable();
        RecordTableModel model(t);
        // The row is only added, not updated, and the model already shows its fields.
        t->addNew();
        t->setField("ExtNo", 3);
        t->setField("Area", 2.5);
        t->setField("When", QDate(2024, 3, 9));
        t->setField("PAHSing", true);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("3"));
        QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("2.5"));
        QCOMPARE(model.index(0, 5).data().toString(), QStringLiteral("09/03/2024"));
        QCOMPARE(model.index(0, 2).data().toString(), QString()); // no value
        QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("True"));
        model.setColumnYesNo(3, true);
        QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("Yes"));
        t->setField("PAHSing", false);
        QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("No"));
    }

    // setData goes through the table. The edited row becomes the table's current row, the text is
    // converted to the column's type, and a refused value sends editFailed while the stored value
    // stays as it was.
    void editingWritesThroughTheTable()
    {
        RecordTableRef t = makeTable();
        addHolder(*t, 1, 1, "Ram", false);
        addHolder(*t, 1, 2, "Shyam", false);
        RecordTableModel model(t);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        t->moveFirst();

        QVERIFY(model.setData(model.index(1, 2), "Mohan"));
        QCOMPARE(t->absolutePosition(), 2); // the edited row became current
        QCOMPARE(t->field("Name").toString(), QStringLiteral("Mohan"));
        QVERIFY(model.setData(model.index(1, 4), "12.25"));
        QCOMPARE(t->field("Area").toDouble(), 12.25);
        // An empty string stores null in a Double column rather than failing.
        QVERIFY(model.setData(model.index(1, 4), ""));
        QVERIFY(t->field("Area").isNull());
        model.setColumnYesNo(3, true);
        // With Yes/No on, the text "Yes" is accepted for the boolean column.
        QVERIFY(model.setData(model.index(0, 3), "Yes"));
        t->moveFirst();
        QCOMPARE(t->field("PAHSing").toBool(), true);

        // A value the table refuses is reported, not stored.
        QSignalSpy failed(&model, &RecordTableModel::editFailed);
        // "two" cannot be stored in the integer PAHNo column. setData returns false, and
        // editFailed carries error number 13.
        QVERIFY(!model.setData(model.index(0, 1), "two"));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), 13);
        QCOMPARE(t->field("PAHNo").toInt(), 1);
    }

    // A locked column stays enabled but loses ItemIsEditable, so setData refuses it. Code can
    // still change its value through the table.
    void lockedColumnIsNotEditable()
    {
        RecordTableRef t = makeTable();
        addHolder(*t, 1, 1, "Ram", false);
        RecordTableModel model(t);
        QVERIFY(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);
        model.setColumnLocked(3, true);
        QVERIFY(model.isColumnLocked(3));
        QVERIFY(!(model.flags(model.index(0, 3)) & Qt::ItemIsEditable));
        QVERIFY(model.flags(model.index(0, 3)) & Qt::ItemIsEnabled);
        QVERIFY(!model.setData(model.index(0, 3), "Yes"));
        t->moveFirst();
        QCOMPARE(t->field("PAHSing").toBool(), false);
        // Code still changes a locked column.
        t->setField("PAHSing", true);
        QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("True"));
    }

    // Captions default to the column name. A width of 0 twips hides a column, and a column whose
    // width was never set reports -1.
    void captionsAndWidths()
    {
        RecordTableRef t = makeTable();
        RecordTableModel model(t);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("PAHNo"));
        model.setColumnCaption(1, "SrNo");
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("SrNo"));

        model.setColumnWidthTwips(0, 0);
        model.setColumnWidthTwips(2, 4000);
        QVERIFY(model.isColumnHidden(0));
        QVERIFY(!model.isColumnHidden(2));
        QVERIFY(!model.isColumnHidden(1)); // never set
        // 4000 twips shows as 267 pixels, which is 4000 / 15 rounded.
        QCOMPARE(model.columnWidth(2), 267);
        QCOMPARE(model.columnWidth(1), -1);

        QTableView view;
        view.setModel(&model);
        // The model's widths and hidden columns take effect in a view only when applyColumnWidths
        // is called.
        model.applyColumnWidths(&view);
        QVERIFY(view.isColumnHidden(0));
        QVERIFY(!view.isColumnHidden(2));
        QCOMPARE(view.columnWidth(2), 267);
    }

    // setTable sends one reset, drops the captions and widths set for the old table, and stops
    // listening to the old table.
    void rebindingClearsColumnSettings()
    {
        RecordTableRef first = makeTable();
        addHolder(*first, 1, 1, "Ram", false);
        RecordTableModel model(first);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setColumnCaption(2, "Holder Name");
        model.setColumnWidthTwips(0, 0);

        auto second = std::make_shared<RecordTable>();
        second->appendColumn("SrNo", RecordTable::Integer, 0, RecordTable::AttrNullable);
        second->open();
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setTable(second);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.table(), second);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.isColumnHidden(0));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("SrNo"));

        // The old table no longer drives the model.
        addHolder(*first, 1, 2, "Shyam", false);
        QCOMPARE(model.rowCount(), 0);
        // Binding no table at all leaves no columns.
        model.setTable(nullptr);
        QCOMPARE(model.columnCount(), 0);
    }

    // The model keeps its own reference to the table. Pointing the caller's RecordTableRef at
    // another table does not rebind the model.
    void keepsItsTableWhenTheReferenceIsReplaced()
    {
        RecordTableRef shared = makeTable();
        addHolder(*shared, 1, 1, "Ram", false);
        RecordTableModel model(shared);
        // A builder points the shared reference at a new, empty table.
        shared = makeTable();
        QCOMPARE(shared->recordCount(), 0);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("Ram"));
        QVERIFY(model.table() != shared);
        model.table()->moveFirst();
        model.table()->deleteCurrent();
        QCOMPARE(model.rowCount(), 0);
    }

    // A model may be bound before its table has columns or is open. Columns show as they are
    // appended, and rows only once the table is open.
    void tableOpenedAfterBinding()
    {
        auto t = std::make_shared<RecordTable>();
        RecordTableModel model(t);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        t->appendColumn("SrNo", RecordTable::Integer, 0, RecordTable::AttrNullable);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.rowCount(), 0); // not open yet: no rows, no failure
        t->open();
        t->addNew();
        QCOMPARE(model.rowCount(), 1);
    }
};

QTEST_MAIN(TestRecordTableModel)
#include "tst_recordtablemodel.moc"
