/*
 * Tests the TDR certificate helpers with Qt Test's data-driven slots, where each test slot reads
 * by column name the rows that its _data slot adds. The three Create…Recordset builders are
 * checked by pointing at the global table references they fill and comparing each result with the
 * matching column list. DRCRecordText is fed one-row tables that RecordOf builds, and AreaInWords
 * and MoneyInWords are checked on the same figures, including blank and non-numeric input.
 */
#include "certificates/TDR.h"
#include "platform/RuntimeError.h"

#include <QtTest>

using namespace TDR;

namespace {

// A one-row record of the given values, as the windows' Save makes it.
RecordTableRef RecordOf(const QList<QVariant>& values)
{
    auto table = std::make_shared<RecordTable>();
    // Each value gets its own Text column, named C0, C1 and so on, so column i receives values[i]
    // below.
    for (int i = 0; i < values.size(); ++i)
        table->appendColumn(QStringLiteral("C%1").arg(i), RecordTable::Text, 50, RecordTable::AttrUnspecified);
    // The steps run in this order: open the table, add a row, set its fields, then update to store
    // that row so DRCRecordText can read it.
    table->open();
    table->addNew();
    for (int i = 0; i < values.size(); ++i)
        table->setField(i, values[i]);
    table->update();
    return table;
}

} // namespace

class TestTdr : public QObject {
    Q_OBJECT
private slots:
    void buildersMakeAnEmptyTableOfTheRecordsTextColumns_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("lastWidth");
        // Here record is an index into the builders and layouts arrays below, columns is the
        // expected column count, and lastWidth is the width of the final column.
        QTest::newRow("issue") << 0 << 33 << "InwardNo" << "CheckedByDE" << 5;
        QTest::newRow("transfer") << 1 << 33 << "DRCNumber" << "ReceiptDate" << 20;
        QTest::newRow("utilisation") << 2 << 37 << "DRCNumber" << "ReceiptDate" << 50;
    }
    void buildersMakeAnEmptyTableOfTheRecordsTextColumns()
    {
        QFETCH(int, record);
        QFETCH(int, columns);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, lastWidth);
        // Each builder is paired with the global reference it assigns, in the order issue,
        // transfer and utilisation, so record 0, 1 or 2 selects one pair.
        const std::array<std::pair<void (*)(), RecordTableRef*>, 3> builders{{
            {CreateIssueDRCRecordset, &rsIssueOfDRC},
            {CreateTransferDRCRecordset, &rsDRCTransfer},
            {CreateUtilisationDRCRecordset, &rsUtilisationDRC},
        }};
        const std::array<const QList<Column>*, 3> layouts{&IssueOfDRCRecord(), &DRCTransferRecord(),
                                                          &UtilisationDRCRecord()};
        auto [build, reference] = builders[std::size_t(record)];
        build();
        // The shared pointer is copied so that this table stays alive and can be compared after
        // the second build replaces the global.
        const RecordTableRef built = *reference;
        QVERIFY(built && built->isOpen());
        QCOMPARE(built->recordCount(), 0);
        QCOMPARE(built->columnCount(), columns);
        QCOMPARE(built->columnName(0), first);
        QCOMPARE(built->columnName(columns - 1), last);
        QCOMPARE(built->columnWidth(columns - 1), lastWidth);
        const QList<Column>& layout = *layouts[std::size_t(record)];
        // Every column must be Text and must match the layout entry at the same index, with the
        // char name read as Latin-1.
        for (int c = 0; c < columns; ++c) {
            QCOMPARE(built->columnType(c), RecordTable::Text);
            QCOMPARE(built->columnName(c), QString::fromLatin1(layout[c].name));
            QCOMPARE(built->columnWidth(c), layout[c].width);
        }
        // Building again gives a new table; whoever holds the old one keeps it.
        build();
        // The comparison is between pointers, so it passes only if the reference now holds a
        // different table object.
        QVERIFY(*reference != built);
    }

    void recordTextJoinsTrimmedEscapedValues_data()
    {
        QTest::addColumn<QList<QVariant>>("values");
        QTest::addColumn<QString>("text");
        QTest::newRow("joined by #, none after the last") << QList<QVariant>{"a", "b", "c"} << "a#b#c";
        QTest::newRow("empty and missing values keep their place")
            << QList<QVariant>{"", QVariant(), "c"} << "##c";
        QTest::newRow("blanks at the ends dropped, inside kept") << QList<QVariant>{"  x  y  "} << "x  y";
        // Only &, < and > become entities, and text that is already escaped is escaped again:
        // "&amp;" becomes "&amp;amp;".
        QTest::newRow("markup escaped once")
            << QList<QVariant>{"A&B", "<1>", "&amp;"} << "A&amp;B#&lt;1&gt;#&amp;amp;";
        QTest::newRow("quotes and # as typed") << QList<QVariant>{"\"q\" 'r'", "1#2"} << "\"q\" 'r'#1#2";
    }
    void recordTextJoinsTrimmedEscapedValues()
    {
        QFETCH(QList<QVariant>, values);
        QFETCH(QString, text);
        QCOMPARE(DRCRecordText(*RecordOf(values)), text);
    }

    // The words beside a figure. The whole part is read before the point,
    // so a fraction of one half or more never raises it.
    void figuresInWords_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("money");
        // The fraction is spelled as the whole number its typed digits form, so .5 is Five and .50
        // is Fifty. The expected strings keep the exact spacing the functions produce, including
        // double spaces.
        QTest::newRow("whole") << "1234" << "One Thousand Two Hundred Thirty Four sq. mtrs."
                               << "One Thousand Two Hundred Thirty Four Rupees Paise";
        QTest::newRow("decimal as typed") << "1234.5" << "One Thousand Two Hundred Thirty Four Point Five sq. mtrs."
                                          << "One Thousand Two Hundred Thirty Four Rupees  Five Paise";
        QTest::newRow("decimal, regional")
            << "1,234.50" << "One Thousand Two Hundred Thirty Four Point Fifty sq. mtrs."
            << "One Thousand Two Hundred Thirty Four Rupees  Fifty Paise";
        QTest::newRow("half or more keeps the whole number")
            << "250.75" << "Two Hundred Fifty Point Seventy Five sq. mtrs."
            << "Two Hundred Fifty Rupees  Seventy Five Paise";
        QTest::newRow("zero fraction") << "1,234.00" << "One Thousand Two Hundred Thirty Four Point Zero  sq. mtrs."
                                       << "One Thousand Two Hundred Thirty Four Rupees  Zero  Paise";
        // Leading zeros of the fraction are spelled one by one, so 12.05 is Twelve Point Zero
        // Five.
        QTest::newRow("leading zeros of the fraction") << "12.05" << "Twelve Point Zero Five sq. mtrs."
                                                        << "Twelve Rupees  Zero Five Paise";
        // A zero whole part adds no words, so the result begins with the space before Point or
        // Rupees.
        QTest::newRow("no whole part") << "0.50" << " Point Fifty sq. mtrs." << " Rupees  Fifty Paise";
        // Commas are ignored and the number is grouped in the Indian way, so 12,34,567 reads as
        // Twelve Lakhs, Thirty Four Thousand, Five Hundred Sixty Seven.
        QTest::newRow("lakhs") << "12,34,567.50"
                               << "Twelve Lakhs  Thirty Four Thousand Five Hundred Sixty Seven Point Fifty sq. mtrs."
                               << "Twelve Lakhs  Thirty Four Thousand Five Hundred Sixty Seven Rupees  Fifty Paise";
        QTest::newRow("crores")
            << "1,23,45,678.25"
            << "One Crores  Twenty Three Lakhs  Forty Five Thousand Six Hundred Seventy Eight Point Twenty Five sq. mtrs."
            << "One Crores  Twenty Three Lakhs  Forty Five Thousand Six Hundred Seventy Eight Rupees  Twenty Five Paise";
        QTest::newRow("blanks around") << "  75  " << "Seventy Five sq. mtrs." << "Seventy Five Rupees Paise";
        // A figure that does not parse still returns a value, the text Non Numeric text; only a
        // blank figure returns no value, as the next test checks.
        QTest::newRow("no number") << "12a" << "Non Numeric text  sq. mtrs." << "Non Numeric text Rupees  Paise";
        QTest::newRow("two points are no number") << "1.2.3" << "Non Numeric text  sq. mtrs."
                                                  << "Non Numeric text Rupees  Paise";
    }
    void figuresInWords()
    {
        QFETCH(QString, figure);
        QFETCH(QString, area);
        QFETCH(QString, money);
        // Wrapping the expected text in std::optional means that a missing result fails the
        // comparison rather than matching an empty string.
        QCOMPARE(AreaInWords(figure), std::optional<QString>(area));
        QCOMPARE(MoneyInWords(figure), std::optional<QString>(money));
    }

    void aBlankFigureHasNoWords_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void aBlankFigureHasNoWords()
    {
        QFETCH(QString, figure);
        QVERIFY(!AreaInWords(figure));
        QVERIFY(!MoneyInWords(figure));
    }
};

// The macro builds a main that runs the slots without a GUI, and the moc include is needed because
// this Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTdr)
#include "tst_tdr.moc"
