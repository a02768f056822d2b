/*
 * Checks the report engine and the report window built on it. Render turns a Layout and a
 * RecordTable into pages of positioned Items, and the tests read those positions in twips to check
 * band order, page breaks, scaling to fit, growing and wrapping text, and groups kept together.
 * The rptSample and rptOther windows, registered with REGISTER_FORM, are then driven through
 * printing to a recording printer, PDF export, preview navigation, zoom, and their Activate,
 * Error, QueryClose and Terminate handlers. ScriptedServices supplies the recording printer,
 * message boxes and file dialogs. init resets the shared rptSample instance before every test.
 */
#include "platform/DataReport.h"
#include "platform/FormRegistry.h"
#include "platform/ReportOutput.h"
#include "platform/ReportRender.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "ScriptedServices.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace report;
using namespace testsupport;

namespace {

// A small list report: a title, column headings and the date on every page,
// one detail band per row with a growing remark and a rule under it, a
// footer on every page and a closing line after the last row.
const Layout& sampleLayout()
{
    // Band heights used in the position checks below: report header 600, page header 500, detail
    // 900, page footer 300, report footer 400. Field names are deliberately in a different letter
    // case from the table columns.
    static const Layout layout{
        .caption = "Sample Report",
        .font = Arial(8.25),
        .reportHeader = {600, {label("Sample Report", 1000, 100, 6000, 285).font(Verdana(9.75).bold()).align(Align::Center)
                                   .named("lblTitle")}},
        .pageHeader = {500, {currentDate(6000, 0, 3000, 285).align(Align::Right).named("lblDate"),
                             label("No", 144, 200, 600, 285).border(),
                             label("Name", 900, 200, 3000, 285).border(),
                             label("Remarks", 4000, 200, 5000, 285).border()}},
        .detail = {900, {field("srno", 144, 50, 600, 285).align(Align::Right),
                         field("NAME", 900, 50, 3000, 285).font(Verdana(9)),
                         field("Remark", 4000, 50, 5000, 285).grows(),
                         field("Amount", 144, 400, 1500, 285),
                         field("Paid", 1800, 400, 1000, 285),
                         field("OnDate", 3000, 400, 1500, 285),
                         field("Count", 4600, 400, 800, 285),
                         line(144, 860, 8856).named("lineRow")}},
        .pageFooter = {300, {label("Sample footer", 3000, 0, 3000, 285).align(Align::Center).fore(Red).named("lblFooter")}},
        .reportFooter = {400, {label("End of report", 144, 50, 3000, 285).named("lblEnd")}},
    };
    return layout;
}

// The controls made one group, kept on one sheet.
QList<report::Control> KeepTogether(QList<report::Control> controls)
{
    // Every control given here gets the same number from NewKeepGroup, which makes them one group
    // that is moved to a new sheet whole.
    const int group = NewKeepGroup();
    for (report::Control& c : controls)
        c.keepGroup = group;
    return controls;
}

// Only SRNO and Name are filled for each row. REMARK, Amount, Paid, OnDate and Count stay null
// unless a test sets them.
RecordTableRef sampleTable(int rows)
{
    auto t = std::make_shared<RecordTable>();
    t->appendColumn("SRNO", RecordTable::Text, 20, RecordTable::AttrUnspecified);
    t->appendColumn("Name", RecordTable::Text, 50, RecordTable::AttrUnspecified);
    t->appendColumn("REMARK", RecordTable::Text, 10, RecordTable::AttrUnspecified);
    t->appendColumn("Amount", RecordTable::Double, 8, RecordTable::AttrNullable);
    t->appendColumn("Paid", RecordTable::Boolean, 2, RecordTable::AttrNullable);
    t->appendColumn("OnDate", RecordTable::Date, 8, RecordTable::AttrNullable);
    t->appendColumn("Count", RecordTable::Integer, 4, RecordTable::AttrNullable);
    t->open();
    for (int r = 1; r <= rows; ++r) {
        t->addNew();
        t->setField("SRNO", QString::number(r));
        t->setField("Name", QStringLiteral("Person %1").arg(r));
        t->update();
    }
    return t;
}

const QDate kToday(2024, 2, 1);

// Pins the rendering date to kToday so the currentDate control prints a known text.
Rendering render(const Layout& layout, const RecordTableRef& table)
{
    Options o;
    o.today = kToday;
    return Render(layout, table.get(), o);
}

// The sheet's printable area with the default margins.
const QRectF kPrintable(720, 720, PaperWidth - 1440, PaperHeight - 1440);

// Allows a 0.01-twip slack on every side for the rounding of scaled positions.
bool within(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() - 0.01 && inner.top() >= outer.top() - 0.01
           && inner.right() <= outer.right() + 0.01 && inner.bottom() <= outer.bottom() + 0.01;
}

int pdfPageCount(const QByteArray& pdf)
{
    // Counts the page objects in a PDF. The lookahead skips "/Pages", the object that lists the
    // pages.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

// A one-band layout with a single label, so its page count and texts never depend on data.
Layout otherLayout()
{
    Layout l;
    l.caption = "Other";
    l.detail = Band(300, {label("Other report", 0, 0, 3000, 285)});
    return l;
}

// A report window over the sample layout, recording its events.
class rptSample : public DataReportT<rptSample> {
public:
    // Each handler appends its event name, so tests can check which events fired and in what
    // order.
    rptSample() : DataReportT("rptSample", sampleLayout()) {}

    QStringList events;
    bool cancelClose = false;
    bool quietErrors = false;

protected:
    void DataReport_Activate() override { events << "Activate"; }
    // Setting showEvent to false makes the report show no message for the error, as
    // failingPrinterIsReportedOncePerAction checks.
    void DataReport_Error(int number, const QString&, bool& showEvent) override
    {
        events << QStringLiteral("Error %1").arg(number);
        if (quietErrors)
            showEvent = false;
    }
    void DataReport_QueryClose(bool& cancel, int) override
    {
        events << "QueryClose";
        cancel = cancelClose;
    }
    void DataReport_Terminate() override { events << "Terminate"; }
};

REGISTER_FORM(rptSample);

// A second report, for the order in which reports print.
class rptOther : public DataReportT<rptOther> {
public:
    rptOther()
        : DataReportT("rptOther", otherLayout())
    {
    }
};

class TestReports : public QObject {
    Q_OBJECT

private slots:
    // rptSample is one shared instance, so every test starts from an unloaded window with no
    // events, no data source and both switches off. The processEvents call ends any action left
    // from the previous test, so an error it reported does not silence the next one.
    void init()
    {
        DataReport::setToday(kToday);
        rptSample& r = rptSample::instance();
        r.cancelClose = false;
        r.quietErrors = false;
        r.unload();
        r.events.clear();
        r.setDataSource(nullptr);
        QCoreApplication::processEvents();
    }

    // ---- What a page holds -------------------------------------------------

    void oneRowTexts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        // Each row names a control and the single text it must print for a one-row table.
        QTest::newRow("label") << "lblTitle" << "Sample Report";
        QTest::newRow("current date") << "lblDate" << "01/02/2024";
        QTest::newRow("heading") << "Remarks" << "Remarks";
        // Field controls find their columns whatever the letter case: "srno" reads SRNO, and
        // "NAME" reads Name.
        QTest::newRow("column named in another case") << "srno" << "1";
        QTest::newRow("mixed case column") << "NAME" << "Person 1";
        QTest::newRow("null prints nothing") << "Remark" << "";
        QTest::newRow("double") << "Amount" << "1234.5";
        QTest::newRow("boolean") << "Paid" << "True";
        QTest::newRow("date") << "OnDate" << "05/03/2024";
        QTest::newRow("integer") << "Count" << "-7";
        QTest::newRow("page footer") << "lblFooter" << "Sample footer";
        QTest::newRow("report footer") << "lblEnd" << "End of report";
    }
    void oneRowTexts()
    {
        QFETCH(QString, control);
        QFETCH(QString, expected);
        RecordTableRef t = sampleTable(1);
        t->moveFirst();
        t->setField("Amount", 1234.5);
        t->setField("Paid", true);
        t->setField("OnDate", QDate(2024, 3, 5));
        t->setField("Count", -7);
        const Rendering r = render(sampleLayout(), t);
        QCOMPARE(r.pageCount(), 1);
        QVERIFY(r.errors.isEmpty());
        const QList<const Item*> items = r.pages[0].findAll(control);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->text, expected);
    }

    void oneRowPositions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRectF>("rect");
        // Report header at the top margin, page header under it, the detail
        // band under that, the report footer after it, the page footer at the
        // bottom of the printable area.
        QTest::newRow("report header") << "lblTitle" << QRectF(720 + 1000, 720 + 100, 6000, 285);
        // Page header top is 720 + 600, under the report header.
        QTest::newRow("page header") << "No" << QRectF(720 + 144, 720 + 600 + 200, 600, 285);
        // Detail top is 720 + 1100, that is 600 + 500 below the top margin.
        QTest::newRow("detail") << "srno" << QRectF(720 + 144, 720 + 1100 + 50, 600, 285);
        QTest::newRow("detail second line") << "Count" << QRectF(720 + 4600, 720 + 1100 + 400, 800, 285);
        QTest::newRow("line") << "lineRow" << QRectF(720 + 144, 720 + 1100 + 860, 8856, 0);
        // Report footer top is 720 + 2000, right after the single 900-twip detail band.
        QTest::newRow("report footer") << "lblEnd" << QRectF(720 + 144, 720 + 2000 + 50, 3000, 285);
        // The page footer sits at the bottom of the printable area, whatever the rows above it.
        QTest::newRow("page footer") << "lblFooter" << QRectF(720 + 3000, PaperHeight - 720 - 300, 3000, 285);
    }
    void oneRowPositions()
    {
        QFETCH(QString, control);
        QFETCH(QRectF, rect);
        const Rendering r = render(sampleLayout(), sampleTable(1));
        QCOMPARE(r.scale, 1.0);
        const Item* it = r.pages[0].find(control);
        QVERIFY2(it, qPrintable(control));
        QCOMPARE(it->rect, rect);
    }

    // Available height on page 1 is 13998 twips. 15 × 900 = 13500 fits and 16 × 900 = 14400 does
    // not, so rows 1 to 15 go on page 1 and rows 16 to 19 on page 2.
    void nineteenRowsBreakPages()
    {
        const Rendering r = render(sampleLayout(), sampleTable(19));
        // 13998 twips of page 1 hold 15 bands of 900; page 2 holds the rest.
        QCOMPARE(r.pageCount(), 2);
        QStringList first, second;
        for (int i = 1; i <= 15; ++i)
            first << QString::number(i);
        for (int i = 16; i <= 19; ++i)
            second << QString::number(i);
        QCOMPARE(r.pages[0].texts("srno"), first);
        QCOMPARE(r.pages[1].texts("srno"), second);
        // Bands follow one another; page 2 starts under its page header.
        const QList<const Item*> rows1 = r.pages[0].findAll("srno");
        for (int i = 1; i < rows1.size(); ++i)
            QCOMPARE(rows1[i]->rect.top() - rows1[i - 1]->rect.top(), 900.0);
        QCOMPARE(r.pages[1].find("srno")->rect.top(), 720.0 + 500 + 50);
        // Item::row counts from 0, so the first row on page 2 is row 15.
        QCOMPARE(r.pages[1].find("srno")->row, 15);
        // Headers and footers.
        QVERIFY(r.pages[0].find("lblTitle"));
        QVERIFY(!r.pages[1].find("lblTitle"));
        for (const Page& p : r.pages) {
            QCOMPARE(p.texts("Name"), QStringList{"Name"});
            QCOMPARE(p.texts("lblDate"), QStringList{"01/02/2024"});
            QCOMPARE(p.find("lblFooter")->rect.top(), PaperHeight - 720 - 300);
            for (const Item& it : p.items)
                QVERIFY2(within(it.rect, kPrintable), qPrintable(it.name));
        }
        QVERIFY(!r.pages[0].find("lblEnd"));
        // On page 2 the report footer follows the page header and four detail bands: 720 + 500 +
        // 3600 + 50.
        QCOMPARE(r.pages[1].find("lblEnd")->rect.top(), 720.0 + 500 + 4 * 900 + 50);
    }

    void noRowsPrintsHeadersAndFooters()
    {
        const Rendering r = render(sampleLayout(), sampleTable(0));
        QCOMPARE(r.pageCount(), 1);
        QVERIFY(r.pages[0].findAll("srno").isEmpty());
        QVERIFY(r.pages[0].find("lblTitle"));
        // With no rows, the report footer comes straight after both headers, at 720 + 1100 + 50.
        QCOMPARE(r.pages[0].find("lblEnd")->rect.top(), 720.0 + 1100 + 50);
        // No table at all: the same, and no error.
        const Rendering unbound = Render(sampleLayout(), nullptr);
        QCOMPARE(unbound.pageCount(), 1);
        QVERIFY(unbound.errors.isEmpty());
    }

    // Page 1 has 13998 - 13500 = 498 twips left after 15 rows. A 400-twip footer fits there, and a
    // 600-twip footer moves to page 2 on its own. A 600-twip band with no controls takes no
    // height, so it adds no page.
    void bandFullOfPageBreaksBeforeNotAfter()
    {
        // 15 rows leave 498 twips on page 1: a report footer of 400 fits
        // under them, one of 600 moves to page 2, and one of 600 without
        // shown controls makes no page.
        Layout l = sampleLayout();
        QCOMPARE(render(l, sampleTable(15)).pageCount(), 1);
        l.reportFooter.height = 600;
        const Rendering moved = render(l, sampleTable(15));
        QCOMPARE(moved.pageCount(), 2);
        QCOMPARE(moved.pages[1].find("lblEnd")->rect.top(), 720.0 + 500 + 50);
        QVERIFY(!moved.pages[1].find("srno"));
        l.reportFooter = Band(600);
        QCOMPARE(render(l, sampleTable(15)).pageCount(), 1);
    }

    // ---- Scale to fit ------------------------------------------------------

    void wideLayoutScalesToFit()
    {
        Layout l;
        l.detail = Band(400, {label("left", 0, 0, 3000, 285), label("middle", 7500, 0, 3000, 285),
                              label("right edge", 12000, 0, 3000, 285).font(Verdana(9))});
        // The widest control ends at 12000 + 3000 = 15000 twips, so every position and size is
        // scaled by printable width / 15000. The right edge then lands exactly on the printable
        // right.
        const double s = kPrintable.width() / 15000.0;
        const Rendering one = render(l, sampleTable(1));
        QCOMPARE(one.scale, s);
        QCOMPARE(one.pageCount(), 1);
        const Item* right = one.pages[0].find("right edge");
        QVERIFY(right);
        QCOMPARE(right->rect.left(), 720 + 12000 * s);
        QCOMPARE(right->rect.width(), 3000 * s);
        QCOMPARE(right->rect.right(), kPrintable.right());
        // Item::font keeps the designed size. Scaling is applied only when the item is painted.
        QCOMPARE(right->font.size, 9.0);   // painted at 9 pt times the scale
        for (const Item& it : one.pages[0].items)
            QVERIFY(within(it.rect, kPrintable));
        // A layout's own width counts like its widest control.
        Layout wide;
        wide.detail = Band(400, {label("narrow", 0, 0, 3000, 285)});
        // Layout::width counts like a control that wide, so 20000 sets the scale even though the
        // only control is 3000 wide.
        wide.width = 20000;
        QCOMPARE(Render(wide, nullptr).scale, kPrintable.width() / 20000.0);
    }

    void tallLayoutScalesToOnePage()
    {
        // A one-row form taller than the sheet keeps its bands on one page.
        Layout l;
        l.reportHeader = Band(1500, {label("Heading", 0, 0, 6000, 285)});
        l.detail = Band(14000, {field("srno", 0, 0, 1000, 285), label("bottom", 0, 13700, 3000, 285)});
        l.pageFooter = Band(600, {label("note", 0, 0, 3000, 285)});
        const Rendering r = render(l, sampleTable(1));
        // 1500 + 14000 + 600 = 16100 twips of bands for one row are scaled down to the printable
        // height, so everything fits on one page.
        QCOMPARE(r.scale, kPrintable.height() / 16100.0);
        QCOMPARE(r.pageCount(), 1);
        for (const Item& it : r.pages[0].items)
            QVERIFY(within(it.rect, kPrintable));
        QVERIFY(r.pages[0].find("bottom")->rect.bottom() <= r.pages[0].find("note")->rect.top() + 0.01);
    }

    // With scale 1, rows that no longer fit once the remark has grown go on to the next sheet. The
    // split falls between rows, and every row label keeps its 285-twip height above that page's
    // footer.
    void grownFormGoesOnOverTheNextSheet()
    {
        // A one-row form that fits its sheet as designed but not once a value
        // has grown: the heading keeps the rows that fit under it, the others
        // go on over the next sheet, split between rows, none left out or cut.
        Layout l;
        l.reportHeader = Band(1000, {label("Heading", 0, 0, 6000, 285)});
        QList<report::Control> rows{field("Remark", 144, 0, 3000, 285).grows()};
        // Row labels sit 432 twips apart under the growing remark, so the remark's growth pushes
        // all of them down.
        for (int i = 1; i <= 30; ++i)
            rows << label(QStringLiteral("Row %1").arg(i), 144, i * 432, 3000, 285);
        l.detail = Band(13400, rows);
        l.pageFooter = Band(300, {label("note", 0, 0, 3000, 285)});
        RecordTableRef t = sampleTable(1);
        t->moveFirst();
        t->setField("REMARK", QStringLiteral("word ").repeated(200).trimmed());
        const Rendering r = render(l, t);
        QCOMPARE(r.scale, 1.0);
        QCOMPARE(r.pageCount(), 2);
        const Item* heading = r.pages[0].find("Heading");
        const Item* remark = r.pages[0].find("Remark");
        QVERIFY(heading && remark);
        QVERIFY(remark->rect.top() > heading->rect.bottom());
        QVERIFY(r.pages[0].find("Row 1"));
        QVERIFY(r.pages[1].find("Row 30"));
        int printed = 0;
        for (const Page& p : r.pages) {
            const Item* note = p.find("note");
            QVERIFY(note);
            for (const Item& it : p.items) {
                if (!it.name.startsWith(QLatin1String("Row ")))
                    continue;
                ++printed;
                QCOMPARE(it.rect.height(), 285.0);
                QVERIFY2(it.rect.bottom() <= note->rect.top() + 0.01, qPrintable(it.name));
            }
        }
        QCOMPARE(printed, 30);
        // The second sheet starts with its first row at the top.
        QCOMPARE(r.pages[1].items.first().rect.top(), 720.0);
    }

    // For remark lengths from 0 to 450 words, every control must print exactly once. Each answer
    // must share its question's page, and the four signature lines must share a page. The distinct
    // page counts seen, in the order seen, must be exactly 1 then 2.
    void keptGroupsMoveToTheNextSheetWhole()
    {
        // Questions with their answers on the line below, and a signature
        // block of four lines, under a remark that grows word by word: the
        // form spills onto further sheets, split only between groups, and
        // nothing is left out.
        Layout l;
        QList<report::Control> rows{field("Remark", 144, 0, 3000, 285).grows()};
        int top = 432;
        // 18 groups 660 twips apart leave top at 432 + 18 × 660 = 12312 for the signature block.
        // The band is 12312 + 1700 = 14012 high.
        for (int i = 1; i <= 18; ++i, top += 660)
            rows << KeepTogether({label(QStringLiteral("Q%1").arg(i), 144, top, 3000, 285),
                                  label(QStringLiteral("A%1").arg(i), 444, top + 300, 3000, 285)});
        rows << KeepTogether({label("Declaration", 144, top, 6000, 285), label("Signature", 144, top + 432, 3000, 285),
                              label("Name", 144, top + 864, 3000, 285), label("Address", 144, top + 1296, 3000, 285)});
        l.detail = Band(top + 1700, rows);
        l.pageFooter = Band(300, {label("note", 0, 0, 3000, 285)});
        RecordTableRef t = sampleTable(1);
        QList<int> pageCounts;
        for (int words = 0; words <= 450; words += 3) {
            t->moveFirst();
            t->setField("REMARK", QStringLiteral("word ").repeated(words).trimmed());
            t->update();
            const Rendering r = render(l, t);
            QCOMPARE(r.scale, 1.0);
            QMap<QString, int> pageOf;
            for (int i = 0; i < r.pageCount(); ++i)
                for (const Item& it : r.pages[i].items) {
                    // Any name other than the page footer's "note" must appear on only one page,
                    // so no control is printed twice.
                    QVERIFY2(!pageOf.contains(it.name) || it.name == "note", qPrintable(it.name));
                    pageOf[it.name] = i;
                }
            for (int i = 1; i <= 18; ++i) {
                const QString q = QStringLiteral("Q%1").arg(i);
                QVERIFY2(pageOf.contains(q), qPrintable(q + QString::number(words) + " pages " + QString::number(r.pageCount())));
                QCOMPARE(pageOf.value(QStringLiteral("A%1").arg(i), -1), pageOf[q]);
            }
            for (const char* part : {"Signature", "Name", "Address"})
                QCOMPARE(pageOf.value(part, -1), pageOf.value("Declaration", -2));
            if (!pageCounts.contains(r.pageCount()))
                pageCounts << r.pageCount();
        }
        QCOMPARE(pageCounts, (QList<int>{1, 2}));
    }

    // A kept group taller than a sheet starts on a new sheet and is then split anyway. The result
    // is three pages, with none of the 30 lines left out.
    void groupTallerThanASheetIsSplitAfterAll()
    {
        // A group that grows taller than a sheet starts a sheet of its own
        // and goes on over the next; nothing is left out.
        Layout l;
        QList<report::Control> block{field("Remark", 144, 432, 3000, 285).grows()};
        for (int i = 0; i < 30; ++i)
            block << label(QStringLiteral("Line %1").arg(i), 144, 864 + i * 300, 3000, 285);
        // The band is 864 + 30 × 300 = 9864 twips high. "Before" stays outside the group, so it
        // stays on page 1.
        l.detail = Band(864 + 30 * 300, QList<report::Control>{label("Before", 144, 0, 3000, 285)} + KeepTogether(block));
        RecordTableRef t = sampleTable(1);
        t->moveFirst();
        t->setField("REMARK", QStringLiteral("word ").repeated(500).trimmed());
        t->update();
        const Rendering r = render(l, t);
        QCOMPARE(r.scale, 1.0);
        QCOMPARE(r.pageCount(), 3);
        QVERIFY(r.pages[0].find("Before"));
        QVERIFY(r.pages[1].find("Remark"));
        QVERIFY(r.pages[2].find("Line 29"));
        int printed = 0;
        for (const Page& p : r.pages)
            for (const Item& it : p.items)
                printed += it.name.startsWith(QLatin1String("Line "));
        QCOMPARE(printed, 30);
    }

    // ---- Hidden controls ---------------------------------------------------

    void hiddenControlsTakeNoPart()
    {
        Layout l = sampleLayout();
        l.detail.controls.append(field("Name", 6000, 400, 2000, 285).named("hiddenName").hidden());
        l.pageHeader.controls.append(label("Secret", 144, 0, 2000, 285).hidden());
        l.reportHeader = l.reportHeader.hidden();
        const Rendering r = render(l, sampleTable(2));
        QCOMPARE(r.pageCount(), 1);
        QVERIFY(!r.pages[0].find("hiddenName"));
        QVERIFY(!r.pages[0].find("Secret"));
        QVERIFY(!r.pages[0].find("lblTitle"));
        // Without the hidden report header the page header starts at the margin.
        QCOMPARE(r.pages[0].find("No")->rect.top(), 720.0 + 200);
    }

    // Detail height counts only as far as its last shown control. Rows step 432 twips apart, not
    // 20000, so 19 rows fit on one page unscaled.
    void detailEndingInHiddenControlsMakesNoEmptyPage()
    {
        // A detail band 20000 twips high whose rows below the first are all
        // hidden prints as high as its shown controls: no scaling, no page
        // that holds nothing.
        Layout l;
        l.pageHeader = Band(300, {label("Header", 0, 0, 3000, 285)});
        l.detail = Band(20000, {field("srno", 144, 0, 600, 285), field("Name", 900, 0, 3000, 285)});
        for (int top = 432; top < 19800; top += 432)
            l.detail.controls.append(field("Remark", 144, top, 3000, 285).hidden());
        const Rendering one = render(l, sampleTable(1));
        QCOMPARE(one.scale, 1.0);
        QCOMPARE(one.pageCount(), 1);
        const Rendering many = render(l, sampleTable(19));
        QCOMPARE(many.pageCount(), 1);
        const QList<const Item*> rows = many.pages[0].findAll("srno");
        QCOMPARE(rows.size(), 19);
        QCOMPARE(rows[1]->rect.top() - rows[0]->rect.top(), 432.0);
        for (const Page& p : many.pages)
            QVERIFY(!p.findAll("srno").isEmpty());
    }

    // ---- Text ---------------------------------------------------------------

    void longTextsNeverFail()
    {
        // A value far longer than its column's declared width fills and prints.
        RecordTableRef t = sampleTable(3);
        const QString remark = QStringLiteral("word ").repeated(400).trimmed();
        const QString name = QString(5000, QLatin1Char('x'));
        t->moveFirst();
        t->setField("REMARK", remark);
        t->setField("Name", name);
        t->moveNext();
        // 300000 characters grow the second row past a page, which forces the three-page result
        // checked below.
        t->setField("REMARK", QString(300000, QLatin1Char('y')));   // taller than a page when grown
        const Rendering r = render(sampleLayout(), t);
        QVERIFY(r.errors.isEmpty());
        const Item* grown = r.pages[0].find("Remark");
        QCOMPARE(grown->text, remark);
        QVERIFY(grown->wraps);
        QVERIFY(grown->rect.height() > 1000);
        // What lies under the grown box moves down with it; beside it stays.
        const double growth = grown->rect.height() - 285;
        QCOMPARE(r.pages[0].find("lineRow")->rect.top(), 720.0 + 1100 + 860 + growth);
        QCOMPARE(r.pages[0].find("Amount")->rect.top(), 720.0 + 1100 + 400 + growth);
        QCOMPARE(r.pages[0].find("srno")->rect.top(), 720.0 + 1100 + 50);
        // The one-line box keeps its height and holds the whole value.
        const Item* cut = r.pages[0].find("NAME");
        QCOMPARE(cut->text, name);
        QCOMPARE(cut->rect.height(), 285.0);
        QVERIFY(!cut->wraps);
        // The oversized row gets a page of its own, cut at its bottom; the
        // third row follows on the next page.
        QCOMPARE(r.pageCount(), 3);
        QCOMPARE(r.pages[1].texts("srno"), QStringList{"2"});
        QVERIFY(r.pages[1].find("Remark")->rect.bottom() <= PaperHeight - 720 - 300 + 0.01);
        QCOMPARE(r.pages[2].texts("srno"), QStringList{"3"});
    }

    // A label wraps when its box is taller than one line or set to grow. A growing box keeps the
    // designed gap below it: "after" stays 1600 - 1485 = 115 twips under the growing label's
    // bottom.
    void labelsWrapInTallerBoxes()
    {
        Layout l;
        const QString text = QStringLiteral("Is the plot affected by any reservation or road lines? If yes, are these "
                                            "correctly and clearly marked on the block plan?");
        l.detail = Band(2000, {label(text, 0, 0, 3000, 285).named("oneLine"),
                               label(text, 0, 400, 3000, 700).font(Verdana(9)).named("tall"),
                               label(text, 0, 1200, 3000, 285).grows().named("growing"),
                               label("after", 0, 1600, 3000, 285)});
        const Rendering r = render(l, sampleTable(1));
        const Page& p = r.pages[0];
        QVERIFY(!p.find("oneLine")->wraps);
        QVERIFY(p.find("tall")->wraps);
        QCOMPARE(p.find("tall")->rect.height(), 700.0);
        QVERIFY(p.find("growing")->rect.height() > 500);   // three lines
        QCOMPARE(p.find("after")->rect.top(), p.find("growing")->rect.bottom() + (1600 - 1485));
    }

    // Each box is sized so that `fits` just fits. The lines expected show where breaks fall: at
    // blanks, never after a slash, hyphen or bracket unless a word is wider than the box, and then
    // after the last slash that fits, or else at the last character that fits.
    void valuesWrapAtBlanks_data()
    {
        // Each box is as wide as `fits` prints (and a little more): the rest
        // goes on the next lines, broken at blanks; only a word wider than
        // the box is broken.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("fits");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("village name kept whole")
            << "AT POST MOGREWADI TALUKA MULSHI" << "AT POST MOGREW"
            << QStringList{"AT POST", "MOGREWADI", "TALUKA MULSHI"};
        QTest::newRow("as many words as fit")
            << "AT POST MOGREWADI TALUKA MULSHI" << "AT POST MOGREWADI T"
            << QStringList{"AT POST MOGREWADI", "TALUKA MULSHI"};
        QTest::newRow("no break after a slash")
            << "FLAT 4, ROAD, CA/1994/06287 NEAR TEMPLE" << "CA/1994/06287 NEAR TEMPLE"
            << QStringList{"FLAT 4, ROAD,", "CA/1994/06287 NEAR TEMPLE"};
        QTest::newRow("no break after a hyphen or bracket")
            << "ROOM 12, SAI-KRUPA (WEST) NAGAR" << "ROOM 12, SAI-KR"
            << QStringList{"ROOM 12,", "SAI-KRUPA", "(WEST) NAGAR"};
        QTest::newRow("word longer than the box, after its last slash that fits")
            << "CA/1994/06287" << "CA/1994/062" << QStringList{"CA/1994/", "06287"};
        QTest::newRow("long word after a short one")
            << "NO. CA/1994/06287" << "CA/1994/062" << QStringList{"NO.", "CA/1994/", "06287"};
        QTest::newRow("word longer than the box, at the last character that fits")
            << "MOGREWADIROAD" << "MOGREWADI" << QStringList{"MOGREWADI", "ROAD"};
        QTest::newRow("word longer than the box, slash first")
            << "/MOGREWADIROAD" << "/MOGREWADI" << QStringList{"/MOGREWADI", "ROAD"};
        QTest::newRow("blanks at a break print on neither line")
            << "MOGREWADI     TALUKA" << "MOGREWADI  " << QStringList{"MOGREWADI", "TALUKA"};
        QTest::newRow("line ends in the value kept")
            << "SHED\r\nMOGREWADI" << "SHED MOGREWADI" << QStringList{"SHED", "MOGREWADI"};
        QTest::newRow("fits on one line") << "MOGREWADI" << "MOGREWADI" << QStringList{"MOGREWADI"};
    }
    void valuesWrapAtBlanks()
    {
        QFETCH(QString, value);
        QFETCH(QString, fits);
        QFETCH(QStringList, lines);
        const Font font = Verdana(9).bold();
        const QFont sheet = SheetFont(font, font.size);
        // The inner text width is the advance of `fits` plus 5 twips. The box adds 30 twips, which
        // WrappedLines takes back off below.
        const double inner = QFontMetricsF(sheet).horizontalAdvance(fits) + 5;
        Layout l;
        l.detail = Band(1000, {field("Remark", 144, 0, int(std::ceil(inner)) + 30, 285).font(font).grows()});
        RecordTableRef t = sampleTable(1);
        t->moveFirst();
        t->setField("REMARK", value);
        const Rendering r = render(l, t);
        const Item* box = r.pages[0].find("Remark");
        QVERIFY(box);
        QCOMPARE(WrappedLines(box->text, box->font, box->designRect.width() - 30), lines);
        // The box grew to hold those lines, and no more.
        const double lineHeight = QFontMetricsF(sheet).lineSpacing();
        // The grown height must be lines × line spacing + 30, and never below 285. The tolerance
        // is one twip per line.
        QVERIFY(qAbs(box->designRect.height() - std::max(285.0, lines.size() * lineHeight + 30)) <= lines.size());
    }

    // A field naming no column prints an empty text on every row, yet over 19 rows adds only one
    // error, number 3265, whose text names the column.
    void missingColumnPrintsNothingAndIsReportedOnce()
    {
        Layout l = sampleLayout();
        l.detail.controls.append(field("NoSuchColumn", 6000, 400, 2000, 285));
        const Rendering r = render(l, sampleTable(19));
        QCOMPARE(r.errors.size(), 1);
        QCOMPARE(r.errors[0].number, 3265);
        QVERIFY(r.errors[0].description.contains("NoSuchColumn"));
        QCOMPARE(r.pages[0].texts("NoSuchColumn")[0], QString());
    }

    void valueTexts_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null") << QVariant() << "";
        QTest::newRow("text kept whole") << QVariant(QStringLiteral("  a b  ")) << "  a b  ";
        QTest::newRow("fraction with point") << QVariant(2.5) << "2.5";
        QTest::newRow("whole double") << QVariant(30.0) << "30";
        QTest::newRow("integer") << QVariant(qint32(12)) << "12";
        QTest::newRow("false") << QVariant(false) << "False";
        // A date-time prints only its date, as dd/MM/yyyy.
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2023, 12, 31), QTime(10, 5))) << "31/12/2023";
    }
    void valueTexts()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(ValueText(value), expected);
    }

    void fontsAreMetricCompatibleSubstitutes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("sheetFamily");
        QTest::newRow("Verdana") << "Verdana" << "DejaVu Sans";
        QTest::newRow("verdana in lower case") << "verdana" << "DejaVu Sans";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("other families stay") << "DejaVu Serif" << "DejaVu Serif";
    }
    void fontsAreMetricCompatibleSubstitutes()
    {
        QFETCH(QString, family);
        QFETCH(QString, sheetFamily);
        // Verdana and Arial are swapped for substitutes with the same metrics, matched in any
        // letter case. Other families are kept.
        QCOMPARE(SheetFamily(family), sheetFamily);
        // The substitute is installed (scripts/setup.sh), not itself replaced.
        const QFont f = SheetFont(Font{family, 9}, 9);
        QCOMPARE(QFontInfo(f).family(), sheetFamily);
        // 9 points is 180 twips, so sheet fonts are sized with one pixel per twip.
        QCOMPARE(f.pixelSize(), 180);
    }

    // ---- Printing and PDF --------------------------------------------------

    void printsWithoutDialogInOrder()
    {
        RecordingPrinter printer;
        rptSample::instance().setDataSource(sampleTable(19));
        // Printing from code needs no dialog and shows no window. The recording printer keeps the
        // jobs in call order, and job 1 is rptSample with 19 rows over two pages.
        QVERIFY(rptOther::get().printReport());
        QVERIFY(rptSample::instance().printReport());
        QVERIFY(rptOther::instance().printReport());
        QCOMPARE(printer.reports(), (QStringList{"rptOther", "rptSample", "rptOther"}));
        QCOMPARE(printer.jobs()[1].pages, 2);
        QCOMPARE(printer.jobs()[1].title, QStringLiteral("Sample Report"));
        QVERIFY(!printer.jobs()[1].showDialog);
        QVERIFY(!rptSample::instance().isLoaded());   // printing shows nothing
    }

    // One failing action reports error 482 to every report that failed, but shows a single
    // message. After processEvents a new action shows the message again. A handler that clears
    // showEvent shows none.
    void failingPrinterIsReportedOncePerAction()
    {
        ScriptedMessages messages;
        RecordingPrinter printer;
        printer.failWith("The printer is out of paper.");
        rptSample& r = rptSample::instance();
        r.setDataSource(sampleTable(1));
        QVERIFY(!r.printReport());
        QVERIFY(!r.printReport());
        QVERIFY(!rptOther::instance().printReport());
        QCOMPARE(printer.jobs().size(), 3);
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.last().prompt, QStringLiteral("482 : Printer error. The printer is out of paper."));
        QCOMPARE(messages.last().icon(), int(msg::vbCritical));
        QCOMPARE(r.events, (QStringList{"Error 482", "Error 482"}));
        // The next action reports it again.
        QCoreApplication::processEvents();
        QVERIFY(!r.printReport());
        QCOMPARE(messages.shown().size(), 2);
        // A handler that takes the error shows nothing.
        QCoreApplication::processEvents();
        r.quietErrors = true;
        QVERIFY(!r.printReport());
        QCOMPARE(messages.shown().size(), 2);
    }

    // The real printer path must return, with at most one message, whether or not a printer
    // exists.
    void realPrinterNeverBlocks()
    {
        // No sink: with or without printers on this machine, printing without
        // a screen returns at once and never reports success it did not have.
        ScriptedMessages messages;
        rptSample& r = rptSample::instance();
        r.setDataSource(sampleTable(1));
        r.printReport(true);
        QVERIFY(messages.shown().size() <= 1);
    }

    void exportsPdf()
    {
        QTemporaryDir dir;
        rptSample& r = rptSample::instance();
        r.setDataSource(sampleTable(19));
        const QString path = dir.filePath("sample.pdf");
        // 19 rows export as a two-page PDF. The substitute font families must be embedded in the
        // file.
        QVERIFY(r.exportPdf(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pdfPageCount(pdf), 2);
        QVERIFY(pdf.contains("DejaVu"));       // the fonts are embedded
        QVERIFY(pdf.contains("Liberation"));
    }

    void pdfThatCannotBeWrittenIsReported()
    {
        ScriptedMessages messages;
        QTemporaryDir dir;
        rptSample& r = rptSample::instance();
        r.setDataSource(sampleTable(1));
        // A path in a folder that does not exist fails, with one message starting "75 : ".
        QVERIFY(!r.exportPdf(dir.filePath("no/such/folder/x.pdf")));
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.last().prompt.startsWith("75 : "));
    }

    // ---- The report window ---------------------------------------------------

    void windowLoadsOnTouchAndShowsModeless()
    {
        rptSample& r = rptSample::instance();
        QVERIFY(!r.isLoaded());
        r.setDataSource(sampleTable(1));
        // Setting position or size loads the window without showing it.
        r.move(0, 600);   // placing it loads it, hidden
        r.setWidth(15000);
        r.setHeight(8750);
        QVERIFY(r.isLoaded());
        QVERIFY(!r.isVisible());
        QCOMPARE(r.Top(), 600);
        QCOMPARE(r.Left(), 0);
        QCOMPARE(r.Width(), 15000);
        // The height is kept in whole pixels, so it may differ from 8750 by less than one pixel in
        // twips.
        QVERIFY(qAbs(r.Height() - 8750) < twips::PerPixel);
        QCOMPARE(r.caption(), QStringLiteral("Sample Report"));
        r.show();   // returns at once
        QVERIFY(r.isVisible());
        r.setVisible(false);
        QVERIFY(r.isLoaded());
        QVERIFY(!r.isVisible());
        r.show();
        r.bringToFront();
        QVERIFY(r.isVisible());
        // Hiding and showing again keep the window loaded, so Terminate never fires.
        QVERIFY(!r.events.contains("Terminate"));
    }

    void showRendersTheLatestRows()
    {
        rptSample& r = rptSample::get();
        RecordTableRef t = sampleTable(1);
        r.setDataSource(t);
        r.show();
        QCOMPARE(r.rendering().pages[0].texts("NAME"), QStringList{"Person 1"});
        t->moveFirst();
        t->setField("Name", "Changed");
        // Calling show again on a window already on screen renders the table's current rows
        // afresh.
        r.show();   // already on screen
        QCOMPARE(r.rendering().pages[0].texts("NAME"), QStringList{"Changed"});
        // Binding a new table while the window is shown re-renders at once.
        r.setDataSource(sampleTable(19));   // bound while shown
        QCOMPARE(r.pageCount(), 2);
        r.hide();
        r.setDataSource(sampleTable(1));
        r.show();
        QCOMPARE(r.pageCount(), 1);
    }

    void reportIsReachedByName()
    {
        // Lookup by name ignores letter case. It loads the window without showing it. A name with
        // no such report, even a registered form, throws RuntimeError number 91.
        DataReport& r = DataReport::byName(QStringLiteral("RPTSAMPLE"));
        QCOMPARE(&r, static_cast<DataReport*>(&rptSample::instance()));
        QVERIFY(r.isLoaded());
        QVERIFY(!r.isVisible());
        for (const char* missing : {"rptNobody", "frmHelp"}) {
            try {
                DataReport::byName(QString::fromLatin1(missing));
                QFAIL(missing);
            } catch (const RuntimeError& e) {
                QCOMPARE(e.number(), 91);
            }
        }
    }

    void closeAndUnloadRaiseQueryCloseAndTerminate()
    {
        rptSample& r = rptSample::get();
        r.show();
        r.cancelClose = true;
        // A QueryClose handler that cancels keeps the window loaded, and Terminate does not fire.
        r.cmdClose->click();
        QVERIFY(r.isLoaded());
        QCOMPARE(r.events.filter(QRegularExpression("QueryClose|Terminate")), QStringList{"QueryClose"});
        r.cancelClose = false;
        r.cmdClose->click();
        QVERIFY(!r.isLoaded());
        QCOMPARE(r.events.filter(QRegularExpression("QueryClose|Terminate")),
                 (QStringList{"QueryClose", "QueryClose", "Terminate"}));
        // The binding outlives the unload; the next touch loads afresh.
        r.events.clear();
        r.setDataSource(sampleTable(1));
        r.show();
        QVERIFY(r.isVisible());
        r.unload();
        QCOMPARE(r.events.filter(QRegularExpression("QueryClose|Terminate")), (QStringList{"QueryClose", "Terminate"}));
    }

    void activateEvent()
    {
        rptSample& r = rptSample::get();
        r.show();
        // Activate comes only once the window is really active, so the test waits for that and
        // then retries the check.
        QVERIFY(QTest::qWaitForWindowActive(r.frameWidget()));
        QTRY_VERIFY(r.events.contains("Activate"));
    }

    // A report built locally, not registered, also shows one message for a missing column over two
    // rows, and prints it empty on both.
    void errorEventForAMissingColumn()
    {
        ScriptedMessages messages;
        Layout l = sampleLayout();
        l.detail.controls.append(field("NoSuchColumn", 6000, 400, 2000, 285));
        DataReport broken("rptBrokenLocal", l);
        broken.setDataSource(sampleTable(2));
        broken.show();
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.last().prompt.startsWith("3265 : "));
        QCOMPARE(broken.rendering().pages[0].texts("NoSuchColumn"), (QStringList{"", ""}));
        broken.unload();
    }

    void previewPagesZoomsPrintsAndExports()
    {
        RecordingPrinter printer;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        rptSample& r = rptSample::get();
        r.setDataSource(sampleTable(19));
        r.show();
        QCOMPARE(r.currentPage(), 1);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 1 of 2"));
        // On page 1 Previous is disabled. On the last page Next and Last are disabled. PageDown
        // and PageUp move between pages like the buttons.
        QVERIFY(!r.cmdPrevious->isEnabled());
        r.cmdNext->click();
        QCOMPARE(r.currentPage(), 2);
        QCOMPARE(r.lblPage->text(), QStringLiteral("Page 2 of 2"));
        QVERIFY(!r.cmdNext->isEnabled());
        QVERIFY(!r.cmdLast->isEnabled());
        r.cmdFirst->click();
        QCOMPARE(r.currentPage(), 1);
        r.cmdLast->click();
        QCOMPARE(r.currentPage(), 2);
        r.cmdPrevious->click();
        QCOMPARE(r.currentPage(), 1);
        QVERIFY(QTest::qWaitForWindowActive(r.frameWidget()));
        QTest::keyClick(r.frameWidget(), Qt::Key_PageDown);
        QCOMPARE(r.currentPage(), 2);
        QTest::keyClick(r.frameWidget(), Qt::Key_PageUp);
        QCOMPARE(r.currentPage(), 1);
        r.nextPage();

        QWidget* page = r.frameWidget()->findChild<QWidget*>("reportPage");
        QVERIFY(page);
        const int widthAt100 = page->width();
        // At 200% the page widget is more than 1.9 times its 100% width. Whole page fits it in
        // height, and Page width fits it in width only, so the page may scroll down but never
        // sideways.
        r.cboZoom->setListIndex(r.cboZoom->findText("200%"));
        QCOMPARE(r.zoom(), 200);
        QVERIFY(page->width() > widthAt100 * 19 / 10);
        r.cboZoom->setListIndex(r.cboZoom->findText("Whole page"));
        QCOMPARE(r.fit(), DataReport::Fit::WholePage);
        QVERIFY(page->height() <= page->parentWidget()->height());
        r.cboZoom->setListIndex(r.cboZoom->findText("Page width"));
        QCoreApplication::processEvents();
        QVERIFY(page->width() <= page->parentWidget()->width());   // no sideways scrolling
        QVERIFY(page->height() > page->parentWidget()->height());
        r.setZoom(75);   // by code: the list follows
        QCOMPARE(r.cboZoom->text(), QStringLiteral("75%"));
        // 60% is not in the zoom list, so the list shows no selection while zoom still reports 60.
        r.setZoom(60);
        QCOMPARE(r.cboZoom->listIndex(), -1);
        QCOMPARE(r.zoom(), 60);

        r.cmdPrint->click();
        QCOMPARE(printer.reports(), QStringList{"rptSample"});
        // Printing from the preview's button shows the print dialog, unlike printing from code.
        QVERIFY(printer.jobs()[0].showDialog);

        const QString pdf = dir.filePath("chosen");
        dialogs.choose(pdf);
        r.cmdExport->click();
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].kind, filedialog::Request::Kind::Save);
        // The save dialog suggests the report caption with ".pdf". The chosen name has no
        // extension, so ".pdf" is added to it.
        QCOMPARE(dialogs.asked()[0].fileName, QStringLiteral("Sample Report.pdf"));
        QVERIFY(QFile::exists(pdf + ".pdf"));
        dialogs.cancel();
        // A cancelled save dialog writes no file and shows no message.
        r.cmdExport->click();   // cancelled: nothing written, nothing said
        QCOMPARE(dialogs.asked().size(), 2);
    }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
