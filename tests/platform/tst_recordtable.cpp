/*
 * Exercises RecordTable through Qt Test: declaring columns, converting values per column type,
 * moving the cursor with BOF/EOF, 1-based absolute positions and bookmarks, the filter and sort
 * grammars, change stamps and view signals. Most slots build a table with makeTable or
 * filterTable, which declare every column before open() and then add rows through addNew, setField
 * and update. Failures are checked as RuntimeError numbers caught by errorOf. Several slots also
 * verify that a refused call leaves the value, filter, sort or current row as it was. recordCount,
 * positions and walk see only the view (filter plus sort), while allRows, valueOf and hasRow see
 * every stored row.
 */
#include "platform/RecordTable.h"
#include "platform/RuntimeError.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>

namespace {

// ExtNo (integer), Name (text 10), Area (double), Signed (Boolean),
// When (date), "No Of " (integer, blanks in the name).
RecordTableRef makeTable()
{
    auto t = std::make_shared<RecordTable>();
    t->appendColumn("ExtNo", RecordTable::Integer, 0, RecordTable::AttrNullable);
    t->appendColumn("Name", RecordTable::Text, 10, RecordTable::AttrNullable);
    t->appendColumn("Area", RecordTable::Double, 0, RecordTable::AttrNullable);
    t->appendColumn("Signed", RecordTable::Boolean, 0, RecordTable::AttrNullable);
    t->appendColumn("When", RecordTable::Date, 0, RecordTable::AttrNullable);
    // The only column declared with AttrUnspecified; columnsReportTypeCodesAndDeclarations expects
    // it to report -1, where AttrNullable reports 32.
    t->appendColumn("No Of ", RecordTable::Integer, 0, RecordTable::AttrUnspecified);
    // Columns can only be appended before open(), and rows only added after it, as
    // columnsOnlyBeforeOpen checks.
    t->open();
    return t;
}

void addRow(RecordTable& t, const QVariant& extNo, const QString& name)
{
    // addNew makes the new row current, so the two setField calls below write into it.
    t.addNew();
    t.setField("ExtNo", extNo);
    t.setField("Name", name);
    // Commits the row; filterGrammar shows rows started by addNew are counted even without this
    // call.
    t.update();
}

// Names of the rows in the view, walked from the first.
QStringList walk(RecordTable& t)
{
    QStringList names;
    // Leaves the cursor at EOF, so a caller that needs a current row must move again; field() at
    // EOF raises 3021.
    for (t.moveFirst(); !t.isEOF(); t.moveNext())
        names << t.field("Name").toString();
    return names;
}

// Runs f and returns the number of the RuntimeError it raised (0 for none).
int errorOf(const std::function<void()>& f)
{
    // Only RuntimeError is caught; any other exception propagates out of the test slot.
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// Rows with ExtNo 1..5 named a..e, plus a row "n" whose ExtNo is unset.
RecordTableRef filterTable()
{
    RecordTableRef t = makeTable();
    const QStringList names{"a", "b", "c", "d", "e"};
    // ExtNo is i + 1, so a..e get 1..5, and while unfiltered and unsorted a row's 1-based position
    // equals its ExtNo.
    for (int i = 0; i < names.size(); ++i)
        addRow(*t, i + 1, names.at(i));
    // Row n never gets an ExtNo, so every numeric filter excludes it and an unsorted walk lists it
    // last.
    t->addNew();
    t->setField("Name", "n");
    t->update();
    return t;
}

} // namespace

// Each private slot is one Qt Test case; a slot with a _data companion runs once per row that
// companion adds, reading its columns with QFETCH.
class TestRecordTable : public QObject {
    Q_OBJECT
private slots:
    void columnsReportTypeCodesAndDeclarations()
    {
        RecordTableRef t = makeTable();
        QCOMPARE(t->columnCount(), 6);
        // Expected numeric type codes in column order ExtNo, Name, Area, Signed, When, No Of; both
        // Integer columns give the same code.
        const QList<int> codes{3, 200, 5, 11, 7, 3};
        for (int i = 0; i < codes.size(); ++i)
            QCOMPARE(int(t->columnType(i)), codes.at(i));
        QCOMPARE(t->columnWidth(1), 10);
        // AttrNullable reads back as 32 and AttrUnspecified as -1.
        QCOMPARE(t->columnAttribute(0), 32);
        QCOMPARE(t->columnAttribute(5), -1);
        // The trailing blank is kept in the stored name.
        QCOMPARE(t->columnName(5), QStringLiteral("No Of "));
    }

    void namesMatchExactlyWithBlanks()
    {
        RecordTableRef t = makeTable();
        // Lookup is exact and case-sensitive by default: dropping the trailing blank or changing
        // case gives -1, while Qt::CaseInsensitive finds ExtNo at index 0.
        QCOMPARE(t->columnIndex("No Of "), 5);
        QCOMPARE(t->columnIndex("No Of"), -1);
        QCOMPARE(t->columnIndex("extno"), -1);
        QCOMPARE(t->columnIndex("extno", Qt::CaseInsensitive), 0);
        t->addNew();
        // setField works on the row just started by addNew, before any update().
        t->setField("No Of ", 4);
        QCOMPARE(t->field("No Of ").toInt(), 4);
        // Unknown names and indexes outside 0..5 both raise 3265, for reading, writing and
        // columnName alike.
        QCOMPARE(errorOf([&] { t->field("No Of"); }), 3265);
        QCOMPARE(errorOf([&] { t->setField("No Of", 1); }), 3265);
        QCOMPARE(errorOf([&] { t->field(6); }), 3265);
        QCOMPARE(errorOf([&] { t->field(-1); }), 3265);
        QCOMPARE(errorOf([&] { t->columnName(6); }), 3265);
    }

    void columnsOnlyBeforeOpen()
    {
        RecordTable t;
        t.appendColumn("A", RecordTable::Integer, 0, RecordTable::AttrNullable);
        QVERIFY(!t.isOpen());
        // Before open(), row operations raise 3704, even a plain recordCount.
        QCOMPARE(errorOf([&] { t.addNew(); }), 3704);
        QCOMPARE(errorOf([&] { t.recordCount(); }), 3704);
        t.open();
        // After open() the column set is fixed: appendColumn raises 3219 and a second open 3705,
        // and the refused column is not added, so the count stays 1.
        QCOMPARE(errorOf([&] { t.appendColumn("B", RecordTable::Text, 10, RecordTable::AttrNullable); }), 3219);
        QCOMPARE(errorOf([&] { t.open(); }), 3705);
        QCOMPARE(t.columnCount(), 1);
    }

    void newRowHoldsNoValues()
    {
        RecordTableRef t = makeTable();
        // A row added and committed without any setField holds null in all six columns, including
        // No Of with AttrUnspecified.
        t->addNew();
        t->update();
        QCOMPARE(t->recordCount(), 1);
        for (int i = 0; i < t->columnCount(); ++i)
            QVERIFY2(t->field(i).isNull(), qPrintable(t->columnName(i)));
        t->setField("Area", 2.5);
        // An invalid QVariant clears a value back to null rather than raising.
        t->setField("Area", QVariant());
        QVERIFY(t->field("Area").isNull());
    }

    void valuesAreConverted_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("stored");
        // Integer columns store qint32; valuesAreConverted also compares typeId, so a qint64 or
        // double result would fail even with an equal value.
        QTest::newRow("int from int") << "ExtNo" << QVariant(7) << QVariant(qint32(7));
        // Blanks around numeric text are trimmed before parsing.
        QTest::newRow("int from text") << "ExtNo" << QVariant(" 12 ") << QVariant(qint32(12));
        QTest::newRow("int from negative text") << "ExtNo" << QVariant("-3") << QVariant(qint32(-3));
        // Doubles round half to even: 2.5 goes to 2 and 3.5 to 4, and the decimal text "4.5" is
        // rounded the same way to 4.
        QTest::newRow("int half to even down") << "ExtNo" << QVariant(2.5) << QVariant(qint32(2));
        QTest::newRow("int half to even up") << "ExtNo" << QVariant(3.5) << QVariant(qint32(4));
        QTest::newRow("int from decimal text") << "ExtNo" << QVariant("4.5") << QVariant(qint32(4));
        QTest::newRow("int max") << "ExtNo" << QVariant("2147483647") << QVariant(qint32(2147483647));
        QTest::newRow("int from 64-bit") << "ExtNo" << QVariant(qint64(40000)) << QVariant(qint32(40000));
        // Text of only blanks becomes null instead of raising.
        QTest::newRow("int from empty text") << "ExtNo" << QVariant("  ") << QVariant();
        QTest::newRow("double from text") << "Area" << QVariant("12.75") << QVariant(12.75);
        QTest::newRow("double from int") << "Area" << QVariant(3) << QVariant(3.0);
        QTest::newRow("bool from bool") << "Signed" << QVariant(true) << QVariant(true);
        // Booleans accept words such as Yes and False as well as numbers, with 0 giving false.
        QTest::newRow("bool from Yes") << "Signed" << QVariant("Yes") << QVariant(true);
        QTest::newRow("bool from False") << "Signed" << QVariant("False") << QVariant(false);
        QTest::newRow("bool from zero") << "Signed" << QVariant(0) << QVariant(false);
        // Date columns store QDateTime, and a QDate gets midnight.
        QTest::newRow("date from QDate") << "When" << QVariant(QDate(2024, 2, 29))
                                         << QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
        // Slash text is read day first, so 05/11/2023 is 5 November; 5-1-23 is 5 January 2023,
        // with the two-digit year read as 2023.
        QTest::newRow("date from text") << "When" << QVariant("05/11/2023")
                                        << QVariant(QDateTime(QDate(2023, 11, 5), QTime(0, 0)));
        QTest::newRow("date from short text") << "When" << QVariant("5-1-23")
                                              << QVariant(QDateTime(QDate(2023, 1, 5), QTime(0, 0)));
        // A time inside date text is dropped to midnight, while a QDateTime input keeps its 09:15.
        QTest::newRow("date text with time") << "When" << QVariant("05/11/2023 14:30:10")
                                             << QVariant(QDateTime(QDate(2023, 11, 5), QTime(0, 0)));
        QTest::newRow("date keeps its time") << "When" << QVariant(QDateTime(QDate(2023, 11, 5), QTime(9, 15)))
                                             << QVariant(QDateTime(QDate(2023, 11, 5), QTime(9, 15)));
        // A date written to a text column comes out day first as dd/MM/yyyy.
        QTest::newRow("text from date") << "Name" << QVariant(QDate(2023, 1, 5)) << QVariant(QStringLiteral("05/01/2023"));
        QTest::newRow("date iso") << "When" << QVariant("2023-11-05")
                                  << QVariant(QDateTime(QDate(2023, 11, 5), QTime(0, 0)));
        QTest::newRow("text from number") << "Name" << QVariant(2.5) << QVariant(QStringLiteral("2.5"));
        // Text keeps its surrounding blanks, unlike numeric input.
        QTest::newRow("text keeps blanks") << "Name" << QVariant(" a ") << QVariant(QStringLiteral(" a "));
        // The declared width of 10 is not enforced: all sixteen characters are stored.
        QTest::newRow("text longer than width") << "Name" << QVariant(QStringLiteral("abcdefghijklmnop"))
                                                << QVariant(QStringLiteral("abcdefghijklmnop"));
        QTest::newRow("null stays null") << "Name" << QVariant() << QVariant();
    }
    void valuesAreConverted()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, input);
        QFETCH(QVariant, stored);
        RecordTableRef t = makeTable();
        t->addNew();
        t->setField(column, input);
        const QVariant value = t->field(column);
        // Null-ness is checked on its own, so a null result passes whatever type it carries; type
        // and value are compared only when a value is expected.
        QCOMPARE(value.isNull(), stored.isNull());
        if (!stored.isNull()) {
            QCOMPARE(value.typeId(), stored.typeId());
            QCOMPARE(value, stored);
        }
    }

    void badValuesRaise_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<int>("error");
        // 13 is expected for text that does not parse as the column's type, including trailing
        // letters and a comma decimal separator; 6 for an integer beyond qint32.
        QTest::newRow("int from word") << "ExtNo" << QVariant("abc") << 13;
        QTest::newRow("int from number and word") << "ExtNo" << QVariant("12a") << 13;
        QTest::newRow("int from comma decimal") << "ExtNo" << QVariant("1,5") << 13;
        QTest::newRow("int too large") << "ExtNo" << QVariant("2147483648") << 6;
        QTest::newRow("int too small") << "ExtNo" << QVariant(-3e9) << 6;
        // 70000 exceeds 16 bits but fits in qint32, so no error (0) is expected.
        QTest::newRow("int above 16 bits is fine") << "ExtNo" << QVariant(70000) << 0;
        QTest::newRow("double from word") << "Area" << QVariant("n/a") << 13;
        QTest::newRow("date from word") << "When" << QVariant("tomorrow") << 13;
        // 31/02/2023 has a valid shape but names no real day, and still raises 13.
        QTest::newRow("date out of calendar") << "When" << QVariant("31/02/2023") << 13;
        QTest::newRow("bool from word") << "Signed" << QVariant("maybe") << 13;
    }
    void badValuesRaise()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, input);
        QFETCH(int, error);
        RecordTableRef t = makeTable();
        t->addNew();
        // Each tested column first gets a non-null value, so a refused write can be seen to leave
        // it unchanged; Name is absent because no data row targets it.
        const QHash<QString, QVariant> previous{{"ExtNo", 1}, {"Area", 1.5}, {"When", QDate(2000, 1, 1)}, {"Signed", true}};
        t->setField(column, previous.value(column));
        const QVariant before = t->field(column);
        QVERIFY(!before.isNull());
        QCOMPARE(errorOf([&] { t->setField(column, input); }), error);
        // Only failing rows check the old value, since the 70000 row replaces it.
        if (error != 0)
            QCOMPARE(t->field(column), before); // a refused value changes nothing
    }

    void emptyTableIsBothBOFAndEOF()
    {
        RecordTableRef t = makeTable();
        // A freshly opened table with no rows reports both BOF and EOF.
        QVERIFY(t->isBOF());
        QVERIFY(t->isEOF());
        QCOMPARE(t->recordCount(), 0);
        // moveFirst and moveLast do not raise on an empty table, unlike moveNext below.
        t->moveFirst();
        t->moveLast();
        QVERIFY(t->isEOF() && t->isBOF());
        // On an empty table the position is the PosEOF constant, not PosBOF.
        QCOMPARE(t->absolutePosition(), int(RecordTable::PosEOF));
        // Every call that needs a current row raises 3021, while an out-of-range absolute position
        // raises 3001.
        QCOMPARE(errorOf([&] { t->field(0); }), 3021);
        QCOMPARE(errorOf([&] { t->setField(0, 1); }), 3021);
        QCOMPARE(errorOf([&] { t->deleteCurrent(); }), 3021);
        QCOMPARE(errorOf([&] { t->bookmark(); }), 3021);
        QCOMPARE(errorOf([&] { t->moveNext(); }), 3021);
        QCOMPARE(errorOf([&] { t->setAbsolutePosition(1); }), 3001);
    }

    void walkingForwardAndBack()
    {
        RecordTableRef t = filterTable();
        // Walking forward lists the rows in insertion order, with n last.
        QCOMPARE(walk(*t), (QStringList{"a", "b", "c", "d", "e", "n"}));
        // Running off the end sets EOF without BOF; reading a field or moving further then raises
        // 3021.
        QVERIFY(t->isEOF());
        QVERIFY(!t->isBOF());
        QCOMPARE(errorOf([&] { t->field("Name"); }), 3021);
        QCOMPARE(errorOf([&] { t->moveNext(); }), 3021);
        // moveLast recovers from EOF to row n.
        t->moveLast();
        QCOMPARE(t->field("Name").toString(), QStringLiteral("n"));
        QStringList back;
        // Stepping back from n passes every row and stops at BOF, giving the six names in reverse.
        for (; !t->isBOF(); t->movePrevious())
            back << t->field("Name").toString();
        QCOMPARE(back, (QStringList{"n", "e", "d", "c", "b", "a"}));
        // At BOF absolutePosition gives PosBOF, another movePrevious raises 3021, and moveNext
        // returns to the first row a.
        QCOMPARE(t->absolutePosition(), int(RecordTable::PosBOF));
        QCOMPARE(errorOf([&] { t->movePrevious(); }), 3021);
        t->moveNext();
        QCOMPARE(t->field("Name").toString(), QStringLiteral("a"));
    }

    void addSetDelete()
    {
        RecordTableRef t = filterTable();
        // Absolute positions are 1-based: 3 is c in the order a, b, c, d, e, n.
        t->setAbsolutePosition(3); // c
        QCOMPARE(t->field("Name").toString(), QStringLiteral("c"));
        // Deleting makes the following row current at the same position: d takes position 3 and
        // the count drops from 6 to 5.
        t->deleteCurrent();
        QCOMPARE(t->recordCount(), 5);
        QCOMPARE(t->field("Name").toString(), QStringLiteral("d")); // the next row
        QCOMPARE(t->absolutePosition(), 3);
        t->moveLast();
        // Deleting the last row, n, leaves the cursor at EOF because nothing follows it.
        t->deleteCurrent();
        QVERIFY(t->isEOF());
        QCOMPARE(walk(*t), (QStringList{"a", "b", "d", "e"}));

        // Deleting every row of a filtered view leaves the others.
        t->setFilter("ExtNo >= 2");
        // No moveNext here: each deleteCurrent already advances, so the loop ends once the last
        // filtered row is deleted and EOF is reached.
        for (t->moveFirst(); !t->isEOF();)
            t->deleteCurrent();
        QCOMPARE(t->recordCount(), 0);
        t->setFilter("");
        // Clearing the filter shows a, the only row that ExtNo >= 2 did not match.
        QCOMPARE(walk(*t), (QStringList{"a"}));
    }

    void absolutePositionAndBookmarks()
    {
        RecordTableRef t = filterTable();
        // b is taken at position 2 (row b) and d at position 4 (row d).
        t->setAbsolutePosition(2);
        QCOMPARE(t->absolutePosition(), 2);
        const RecordTable::Bookmark b = t->bookmark();
        t->setAbsolutePosition(4);
        const RecordTable::Bookmark d = t->bookmark();
        QVERIFY(b != d);
        // With six rows, 0 and 7 are both out of range and raise 3001 without moving off d.
        QCOMPARE(errorOf([&] { t->setAbsolutePosition(0); }), 3001);
        QCOMPARE(errorOf([&] { t->setAbsolutePosition(7); }), 3001);
        QCOMPARE(t->field("Name").toString(), QStringLiteral("d")); // unchanged by the refusals

        // A bookmark survives the deletion of another row, a sort and a filter.
        t->setAbsolutePosition(1);
        // Row a is deleted, so b shifts from position 2 to 1, but its bookmark still finds it.
        t->deleteCurrent();
        t->setBookmark(b);
        QCOMPARE(t->field("Name").toString(), QStringLiteral("b"));
        QCOMPARE(t->absolutePosition(), 1);
        // Under ExtNo DESC the view is e, d, c, b, n, so bookmark d lands at position 2.
        t->setSort("ExtNo DESC");
        t->setBookmark(d);
        QCOMPARE(t->field("Name").toString(), QStringLiteral("d"));
        QCOMPARE(t->absolutePosition(), 2); // e, d, c, b, then n without a value
        t->setSort("");
        t->setFilter("ExtNo >= 3");
        // A bookmark to a row the filter hides raises 3001, as does one to a deleted row.
        QCOMPARE(errorOf([&] { t->setBookmark(b); }), 3001); // filtered out
        t->setFilter("");
        t->setBookmark(d);
        t->deleteCurrent();
        QCOMPARE(errorOf([&] { t->setBookmark(d); }), 3001); // deleted
    }

    void bookmarksLookedUpWithoutMoving()
    {
        RecordTableRef t = filterTable();
        // Position 3 is c, so its bookmark is captured there.
        t->setAbsolutePosition(3);
        const RecordTable::Bookmark c = t->bookmark();
        t->moveFirst();
        // bookmarkAt and viewPositionOf are 0-based: c is index 2, where absolutePosition called
        // it 3.
        QCOMPARE(t->bookmarkAt(2), c);
        QCOMPARE(t->viewPositionOf(c), 2);
        QCOMPARE(t->absolutePosition(), 1); // neither lookup moves the current row
        // Indexes below 0 or equal to recordCount raise 3001.
        QCOMPARE(errorOf([&] { t->bookmarkAt(-1); }), 3001);
        QCOMPARE(errorOf([&] { t->bookmarkAt(t->recordCount()); }), 3001);
        t->setFilter("ExtNo >= 4");
        // viewPositionOf returns -1 instead of raising, both for a row the filter hides and for a
        // deleted one.
        QCOMPARE(t->viewPositionOf(c), -1); // filtered out
        t->setFilter("");
        t->setBookmark(c);
        t->deleteCurrent();
        QCOMPARE(t->viewPositionOf(c), -1); // deleted
    }

    void filterGrammar_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QStringList>("rows");
        const QStringList b{"b"};
        // The grammar allows a leading blank, up to two blanks before the operator, none or one
        // after it, and trailing blanks; numbers may carry a sign or end in a point.
        QTest::newRow("ExtNo = 2") << "ExtNo = 2" << b;
        QTest::newRow(" ExtNo = 2") << " ExtNo = 2" << b;
        QTest::newRow(" ExtNo  = 2") << " ExtNo  = 2" << b;
        QTest::newRow("ExtNo =2") << "ExtNo =2" << b;
        QTest::newRow("ExtNo=2") << "ExtNo=2" << b;
        QTest::newRow("ExtNo = 2 trailing") << "ExtNo = 2  " << b;
        QTest::newRow(" ExtNo > 2") << " ExtNo > 2" << QStringList{"c", "d", "e"};
        QTest::newRow(" ExtNo >= 2") << " ExtNo >= 2" << QStringList{"b", "c", "d", "e"};
        QTest::newRow("ExtNo = 2.0") << "ExtNo = 2.0" << b;
        QTest::newRow("ExtNo > -1") << "ExtNo > -1" << QStringList{"a", "b", "c", "d", "e"};
        QTest::newRow("ExtNo = +3") << "ExtNo = +3" << QStringList{"c"};
        // SrNo holds the same values as ExtNo, so these rows check every operator, <> included,
        // against a second column.
        QTest::newRow("SrNo = 1") << "SrNo = 1" << QStringList{"a"};
        QTest::newRow(" SrNo = 1") << " SrNo = 1" << QStringList{"a"};
        QTest::newRow(" SrNo > 1") << " SrNo > 1" << QStringList{"b", "c", "d", "e"};
        QTest::newRow("SrNo <3") << "SrNo <3" << QStringList{"a", "b"};
        QTest::newRow("SrNo <=3") << "SrNo <=3" << QStringList{"a", "b", "c"};
        QTest::newRow(" SrNo <>1") << " SrNo <>1" << QStringList{"b", "c", "d", "e"};
        QTest::newRow(" SrNo <> 1") << " SrNo <> 1" << QStringList{"b", "c", "d", "e"};
        // AND joins terms, here with two blanks after it; row n never matches because its keys are
        // unset.
        QTest::newRow("SrNo <>1 AND  SrNo <>2 ") << "SrNo <>1 AND  SrNo <>2 " << QStringList{"c", "d", "e"};
        QTest::newRow("three terms") << " SrNo <> 1 AND SrNo <> 3 AND SrNo <> 5" << QStringList{"b", "d"};
        // Area holds 1.0..5.0, so Area > 2.5 keeps c, d and e, and Area > .5 keeps all five rows
        // that have values.
        QTest::newRow("double column") << "Area > 2.5" << QStringList{"c", "d", "e"};
        QTest::newRow("point without decimals") << "ExtNo = 2." << b;
        QTest::newRow("decimals without digits before") << "Area > .5" << QStringList{"a", "b", "c", "d", "e"};
        // AND matches in any letter case and needs no blank before it when a number ends right at
        // it.
        QTest::newRow("and in small letters") << "ExtNo = 2 and SrNo = 2" << b;
        QTest::newRow("AND without blanks") << "ExtNo=2AND SrNo=2" << b;
        QTest::newRow("no match") << "ExtNo = 9" << QStringList{};
        // An empty or all-blank expression clears the filter and brings back all six rows, n
        // included.
        QTest::newRow("empty clears") << "" << QStringList{"a", "b", "c", "d", "e", "n"};
        QTest::newRow("blanks clear") << "   " << QStringList{"a", "b", "c", "d", "e", "n"};
    }
    void filterGrammar()
    {
        QFETCH(QString, expression);
        QFETCH(QStringList, rows);
        // Two integer keys that agree (ExtNo and SrNo), a double Area = ExtNo,
        // and a row "n" whose keys are unset, which never matches.
        auto t = std::make_shared<RecordTable>();
        t->appendColumn("ExtNo", RecordTable::Integer, 0, RecordTable::AttrNullable);
        t->appendColumn("SrNo", RecordTable::Integer, 0, RecordTable::AttrNullable);
        t->appendColumn("Area", RecordTable::Double, 0, RecordTable::AttrNullable);
        t->appendColumn("Name", RecordTable::Text, 10, RecordTable::AttrNullable);
        t->open();
        const QStringList names{"a", "b", "c", "d", "e"};
        // Rows are started with addNew and filled with setField without update(); the expectations
        // count them all the same.
        for (int i = 0; i < names.size(); ++i) {
            t->addNew();
            t->setField("ExtNo", i + 1);
            t->setField("SrNo", i + 1);
            t->setField("Area", double(i + 1));
            t->setField("Name", names.at(i));
        }
        t->addNew();
        t->setField("Name", "n");
        // The cursor is left on the last row so the position check below shows that setFilter
        // moves it.
        t->moveLast();

        t->setFilter(expression);
        QCOMPARE(t->recordCount(), rows.size());
        // setFilter moves to the first row of the new view, or to PosEOF when nothing matches.
        QCOMPARE(t->absolutePosition(), rows.isEmpty() ? int(RecordTable::PosEOF) : 1); // moved first
        QCOMPARE(walk(*t), rows);
        // filter() returns the expression as given, blanks included.
        QCOMPARE(t->filter(), expression);
    }

    void badFilterRaisesAndChangesNothing_data()
    {
        QTest::addColumn<QString>("expression");
        // Each expression raises 3001: unknown or blank-containing names, a text column, three
        // blanks before or two after the operator, missing, quoted, doubled or junk-trailed
        // numbers, OR, a dangling or leading AND, and parentheses.
        QTest::newRow("unknown column") << "PlotNo = 2";
        QTest::newRow("name with blanks") << "No Of  = 2";
        QTest::newRow("text column") << "Name = 2";
        QTest::newRow("three blanks") << "ExtNo   = 2";
        QTest::newRow("two blanks after op") << "ExtNo =  2";
        QTest::newRow("no number") << "ExtNo = ";
        QTest::newRow("text value") << "ExtNo = 'a'";
        QTest::newRow("no operator") << "ExtNo 2";
        QTest::newRow("bad operator") << "ExtNo == 2";
        QTest::newRow("dangling AND") << "ExtNo = 2 AND ";
        QTest::newRow("leading AND") << "AND ExtNo = 2";
        QTest::newRow("OR") << "ExtNo = 2 OR ExtNo = 3";
        QTest::newRow("junk after number") << "ExtNo = 2x";
        QTest::newRow("two numbers") << "ExtNo = 2 3";
        QTest::newRow("only operator") << "=";
        // A point or sign alone is not a number, though filterGrammar accepts "2." and ".5".
        QTest::newRow("point alone") << "ExtNo = .";
        QTest::newRow("sign alone") << "ExtNo = -";
        QTest::newRow("parentheses") << "(ExtNo = 2)";
    }
    void badFilterRaisesAndChangesNothing()
    {
        QFETCH(QString, expression);
        RecordTableRef t = filterTable();
        // ExtNo > 1 gives b, c, d, e, and position 2 is c: the state every refused expression must
        // leave alone.
        t->setFilter("ExtNo > 1");
        t->setAbsolutePosition(2);
        // The spy shows that a refused filter does not reset the view either.
        QSignalSpy resets(t.get(), &RecordTable::viewReset);
        QCOMPARE(errorOf([&] { t->setFilter(expression); }), 3001);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(t->filter(), QStringLiteral("ExtNo > 1"));
        QCOMPARE(t->recordCount(), 4);
        QCOMPARE(t->field("Name").toString(), QStringLiteral("c"));
    }

    void addedRowJoinsTheViewUntilRefiltered()
    {
        RecordTableRef t = filterTable();
        t->setFilter("ExtNo = 2");
        // The added row joins the filtered view even though ExtNo 9 fails ExtNo = 2, and it
        // becomes current at position 2.
        addRow(*t, 9, "z");
        QCOMPARE(t->recordCount(), 2);
        QCOMPARE(t->absolutePosition(), 2);
        QCOMPARE(walk(*t), (QStringList{"b", "z"}));
        // Changing a value does not re-filter either.
        t->moveFirst();
        // b now has ExtNo 4 but stays in the view until the filter is set again, which then
        // matches nothing.
        t->setField("ExtNo", 4);
        QCOMPARE(t->recordCount(), 2);
        t->setFilter("ExtNo = 2");
        QCOMPARE(t->recordCount(), 0);
        t->setFilter("");
        // Seven rows: the six from filterTable plus z.
        QCOMPARE(t->recordCount(), 7);
    }

    void sortBothWays()
    {
        RecordTableRef t = makeTable();
        addRow(*t, 2, "b1");
        addRow(*t, 1, "a");
        addRow(*t, 3, "c");
        addRow(*t, 2, "b2");
        // Blanks around the sort text are ignored; b1 stays before b2 for equal keys in both
        // directions, so the sort is stable.
        t->setSort(" ExtNo DESC ");
        QCOMPARE(walk(*t), (QStringList{"c", "b1", "b2", "a"})); // stable
        t->setSort(" ExtNo ");
        QCOMPARE(walk(*t), (QStringList{"a", "b1", "b2", "c"}));
        t->setSort("ExtNo ASC");
        QCOMPARE(walk(*t), (QStringList{"a", "b1", "b2", "c"}));
        // sort() returns the text as it was given, ASC included.
        QCOMPARE(t->sort(), QStringLiteral("ExtNo ASC"));

        // A filter keeps the sort; an added row goes to the end until re-sorted.
        t->setFilter("ExtNo >= 2");
        QCOMPARE(walk(*t), (QStringList{"b1", "b2", "c"}));
        // b3 lands after c, outside sort order, until setSort sorts again.
        addRow(*t, 2, "b3");
        QCOMPARE(walk(*t), (QStringList{"b1", "b2", "c", "b3"}));
        t->setSort("ExtNo");
        QCOMPARE(walk(*t), (QStringList{"b1", "b2", "b3", "c"}));

        t->setFilter("");
        t->setSort("");
        // With no sort the walk is in insertion order, with b3 last.
        QCOMPARE(walk(*t), (QStringList{"b1", "a", "c", "b2", "b3"}));

        // An unknown column or a direction other than ASC or DESC raises 3001, and sort() stays
        // empty.
        QCOMPARE(errorOf([&] { t->setSort("Plot"); }), 3001);
        QCOMPARE(errorOf([&] { t->setSort("ExtNo DOWN"); }), 3001);
        QCOMPARE(t->sort(), QString());
    }

    // Filtering and sorting again and again (as the writers do once per
    // extract) gives what a fresh walk would, whatever changed in between:
    // rows added and deleted, filtered and sorted values changed, 0 and -0.
    void repeatedFiltersFollowEveryChange()
    {
        RecordTableRef t = makeTable();
        // The sort is set while the table is empty; the setFilter calls below apply it again, as
        // the DESC order of the walks shows.
        t->setSort("ExtNo DESC");
        // ExtNo is i % 3: r0 and r3 get 0, r1 and r4 get 1, r2 and r5 get 2.
        for (int i = 0; i < 6; ++i)
            addRow(*t, i % 3, QStringLiteral("r%1").arg(i));
        t->setFilter("ExtNo = 1");
        QCOMPARE(walk(*t), (QStringList{"r1", "r4"}));
        t->setFilter("");
        // Stable DESC gives the 2s (r2, r5), then the 1s (r1, r4), then the 0s (r0, r3).
        QCOMPARE(walk(*t), (QStringList{"r2", "r5", "r1", "r4", "r0", "r3"}));

        addRow(*t, 1, "r6");
        t->setFilter("ExtNo = 1");
        QCOMPARE(walk(*t), (QStringList{"r1", "r4", "r6"}));
        t->moveFirst();
        // r1 now sorts among the 2s ahead of r2 and r5 because it was added earlier.
        t->setField("ExtNo", 2);          // r1 moves from 1 to 2
        t->setFilter("ExtNo = 2");
        QCOMPARE(walk(*t), (QStringList{"r1", "r2", "r5"}));
        t->setFilter("ExtNo = 1");
        QCOMPARE(walk(*t), (QStringList{"r4", "r6"}));
        t->moveFirst();
        t->deleteCurrent();               // r4
        t->setFilter("");
        // With r4 deleted the order is the 2s r1, r2, r5, then r6 alone with 1, then r0 and r3.
        QCOMPARE(walk(*t), (QStringList{"r1", "r2", "r5", "r6", "r0", "r3"}));

        addRow(*t, QVariant(), "none");   // no value: in no filter, last in DESC
        t->setFilter("ExtNo = 0");
        QCOMPARE(walk(*t), (QStringList{"r0", "r3"}));
        t->setFilter("");
        QCOMPARE(walk(*t).last(), QStringLiteral("none"));
        // A null ExtNo sorts below every value: last in DESC, first when ascending.
        t->setSort("ExtNo");
        QCOMPARE(walk(*t).first(), QStringLiteral("none"));

        RecordTableRef d = makeTable();
        d->addNew();
        // -0.0 compares equal to 0, so the filter matches it.
        d->setField("Area", -0.0);
        d->setField("Name", "minus zero");
        d->update();
        d->setFilter("Area = 0");
        QCOMPARE(walk(*d), (QStringList{"minus zero"}));
    }

    void sortMovesToTheFirstRow()
    {
        RecordTableRef t = makeTable();
        addRow(*t, 1, "a");
        addRow(*t, 2, "b");
        // Each addRow leaves its new row current, so after two rows the position is 2; setSort
        // then moves to the first row, b under DESC.
        QCOMPARE(t->absolutePosition(), 2);
        t->setSort("ExtNo DESC");
        QCOMPARE(t->absolutePosition(), 1);
        QCOMPARE(t->field("Name").toString(), QStringLiteral("b"));
    }

    void stampChangesWithRowsAndValuesOnly()
    {
        RecordTableRef t = filterTable();
        RecordTableRef other = filterTable();
        // Two tables built the same way still have different stamps.
        QVERIFY(t->stamp() != other->stamp());
        quint64 last = t->stamp();
        // Returns whether the stamp moved since the last check and records the new value.
        const auto changed = [&] {
            const bool c = t->stamp() != last;
            last = t->stamp();
            return c;
        };
        // Filtering, sorting and moving leave the stamp as it was.
        t->setFilter("ExtNo > 1");
        t->setSort("ExtNo DESC");
        t->moveLast();
        QVERIFY(!changed());
        // Writing the value a field already holds does not count as a change.
        t->setField("Name", t->field("Name"));   // the same value
        QVERIFY(!changed());
        t->setField("Name", "other");
        QVERIFY(changed());
        // Adding and deleting a row each change the stamp, and afterwards it still differs from
        // other's.
        t->addNew();
        QVERIFY(changed());
        t->deleteCurrent();
        QVERIFY(changed());
        QVERIFY(t->stamp() != other->stamp());
    }

    void allRowsAndValuesWithoutTheView()
    {
        RecordTableRef t = filterTable();
        // allRows() lists every stored row in insertion order, ignoring filter and sort.
        const QVector<RecordTable::Bookmark> added = t->allRows();
        t->setSort("ExtNo DESC");
        t->setFilter("ExtNo > 3");
        t->moveLast();
        const int current = t->absolutePosition();
        const int name = t->columnIndex("Name");
        QStringList order, sorted;
        for (const RecordTable::Bookmark row : t->allRows())
            order << t->valueOf(row, name).toString();
        // allRows(true) applies the sort but not the filter, so a and n appear, with n, which has
        // no ExtNo, last under DESC.
        for (const RecordTable::Bookmark row : t->allRows(true))
            sorted << t->valueOf(row, name).toString();
        QCOMPARE(t->allRows(), added);
        QCOMPARE(order, (QStringList{"a", "b", "c", "d", "e", "n"}));
        QCOMPARE(sorted, (QStringList{"e", "d", "c", "b", "a", "n"}));
        // valueOf reads by bookmark without moving the current row, and the view still holds only
        // e and d.
        QCOMPARE(t->absolutePosition(), current);   // nothing moved
        QCOMPARE(t->recordCount(), 2);
        t->moveFirst();
        const RecordTable::Bookmark gone = t->bookmark();
        // The first row here is e; once it is deleted, hasRow is false for it but true for a,
        // which the filter hides.
        t->deleteCurrent();
        QVERIFY(!t->hasRow(gone));
        QVERIFY(t->hasRow(added.first()));   // also outside the view
        // valueOf raises 3001 for a deleted row and 3265 for a column index past the last.
        QCOMPARE(errorOf([&] { t->valueOf(gone, name); }), 3001);
        QCOMPARE(errorOf([&] { t->valueOf(added.first(), 9); }), 3265);
    }

    void heldNoticesComeAsOneReset()
    {
        RecordTableRef t = filterTable();
        QSignalSpy aboutToReset(t.get(), &RecordTable::viewAboutToBeReset);
        QSignalSpy reset(t.get(), &RecordTable::viewReset);
        QSignalSpy inserted(t.get(), &RecordTable::rowInserted);
        QSignalSpy changed(t.get(), &RecordTable::valueChanged);
        {
            // While a Hold lives, the first view change emits viewAboutToBeReset at once and sets
            // resetHeld; later changes emit no row or value signals.
            const RecordTable::Hold hold(*t);
            t->setFilter("ExtNo = 2");
            QCOMPARE(aboutToReset.count(), 1);
            QVERIFY(t->resetHeld());
            t->addNew();
            t->setField("Name", "new");
            t->setFilter("");
            QCOMPARE(reset.count(), 0);
        }
        // Destroying the hold emits a single viewReset and clears resetHeld; no rowInserted or
        // valueChanged is replayed.
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!t->resetHeld());
        // Seven rows: filterTable's six plus the one added under the hold.
        QCOMPARE(walk(*t).size(), 7);
    }

    void signalsReportViewPositions()
    {
        RecordTableRef t = filterTable();
        // The view is d and e, at 0-based indexes 0 and 1.
        t->setFilter("ExtNo >= 4");
        QSignalSpy inserted(t.get(), &RecordTable::rowInserted);
        QSignalSpy removed(t.get(), &RecordTable::rowRemoved);
        QSignalSpy changed(t.get(), &RecordTable::valueChanged);
        QSignalSpy reset(t.get(), &RecordTable::viewReset);
        t->addNew();
        QCOMPARE(inserted.count(), 1);
        // Signal arguments are 0-based view indexes: the new row is index 2, where
        // absolutePosition would report 3.
        QCOMPARE(inserted.at(0).at(0).toInt(), 2);
        t->setField("Area", 1.0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        // valueChanged carries the row index and then the column index; Area is column 2 and the
        // row is again index 2.
        QCOMPARE(changed.at(0).at(1).toInt(), 2);
        t->moveFirst();
        t->deleteCurrent();
        QCOMPARE(removed.count(), 1);
        // Deleting the first row of the view reports index 0.
        QCOMPARE(removed.at(0).at(0).toInt(), 0);
        t->setSort("ExtNo");
        // A sort change arrives as one viewReset rather than as row signals.
        QCOMPARE(reset.count(), 1);
    }
};

// Runs the tests without a GUI application; the moc include supplies the Q_OBJECT code for the
// test class defined in this .cpp.
QTEST_GUILESS_MAIN(TestRecordTable)
#include "tst_recordtable.moc"
