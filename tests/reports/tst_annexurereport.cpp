/*
 * Tests the annexure report. This covers the six DataReport pages listed by
 * rptAnnexture::AnnexurePages, the frmReportNav window that switches between them, and
 * FillAnnexureA, which copies the controls of frmAnnexureA and AnnexureACont into the one-record
 * table rptAnnexture::rsAnnexure. It also covers the letter that FillReciept fills into rsReciept.
 * Page tests bind a record whose every field holds its own column name in angle brackets, render
 * with refresh, and check item positions, scale and sheet count. init unloads the navigator and
 * hides every page before each test, and freshWindows unloads both forms so that their controls
 * start over.
 */
#include "../application/AnnexureTestSupport.h"
#include "AnnexurePageRows.h"
#include "ScriptedServices.h"
#include "platform/DataReport.h"
#include "platform/FormRegistry.h"
#include "platform/MessageService.h"
#include "platform/ReportFillers.h"
#include "platform/ReportOutput.h"
#include "reports/Reports.h"
#include "reports/frmReportNav.h"
#include "reports/rptAnnexture.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFontMetricsF>

using namespace annexuretest;
using namespace annexurepages;
using namespace testsupport;

namespace {

// A fixed day, passed to DataReport::setToday so that renderings do not depend on the clock.
const QDate kToday(2024, 2, 1);
// The expected BackColor of a navigator button that is not pressed; whiteAt uses it for every
// button but the pressed one.
constexpr quint32 kButtonFace = 0x8000000F;
// The expected BackColor of the first navigator button before any press.
constexpr quint32 kMenuColour = 0x80000004;

// A record whose every column holds "<" + its name + ">", so that each
// printed value tells which column it came from.
RecordTableRef namedRecord()
{
    // One Text column per entry of AnnexureColumns, with its width, so the table matches the real
    // record's layout.
    auto t = std::make_shared<RecordTable>();
    for (const rptAnnexture::AnnexureColumn& c : rptAnnexture::AnnexureColumns())
        t->appendColumn(QString::fromLatin1(c.column), RecordTable::Text, c.width, RecordTable::AttrUnspecified);
    t->open();
    t->addNew();
    // Every field holds "<" + its column name + ">". A printed value therefore shows which column
    // it came from.
    for (int i = 0; i < t->columnCount(); ++i)
        t->setField(i, QStringLiteral("<%1>").arg(t->columnName(i)));
    t->update();
    return t;
}

// Pages are found by name, with the index running 0 to 5 in the order of AnnexurePages.
DataReport& page(int index) { return DataReport::byName(rptAnnexture::AnnexurePages().at(index)); }

const report::Rendering& renderPage(int index, RecordTableRef record)
{
    DataReport& p = page(index);
    // The page is bound first, so refresh renders this record.
    p.setDataSource(std::move(record));
    return p.refresh();
}

// The height the text needs in its box, laid out as the renderer lays it.
double neededHeight(const report::Item& it)
{
    // The 30 taken off the width and added to each height is the box padding, in design units.
    const double inner = it.designRect.width() - 30;
    const QFontMetricsF fm(report::SheetFont(it.font, it.font.size));
    if (!it.wraps)
        return fm.horizontalAdvance(it.text) > inner ? 1e9 : fm.lineSpacing() + 30;   // one line, or wider than its box
    // Wrapped text needs its line count times the line spacing, plus padding. For example, 3 lines
    // at a spacing of 200 need 630.
    return report::WrappedLines(it.text, it.font, inner).size() * fm.lineSpacing() + 30;
}

int pdfPageCount(const QByteArray& pdf)
{
    // Counts page objects in the PDF. The lookahead skips "/Pages", the page tree node, and any
    // longer name.
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(pageObject));
}

QList<quint32> buttonColours(frmReportNav& nav)
{
    QList<quint32> colours;
    // All six buttons are read, including the sixth, which is hidden.
    for (int i = 0; i <= 5; ++i)
        colours << ctl::BackColor(nav.cmdFormNo[i]);
    return colours;
}

QList<quint32> whiteAt(int pressed)
{
    QList<quint32> colours;
    for (int i = 0; i <= 5; ++i)
        colours << (i == pressed ? kWhite : kButtonFace);
    return colours;
}

QList<bool> pagesShown()
{
    QList<bool> shown;
    // A page counts as shown only when it is loaded and visible. A page that is not loaded counts
    // as not shown.
    for (int i = 0; i <= 5; ++i)
        shown << (page(i).isLoaded() && page(i).isVisible());
    return shown;
}

QList<bool> onlyPage(int index)
{
    QList<bool> shown;
    for (int i = 0; i <= 5; ++i)
        shown << (i == index);
    return shown;
}

// Both application windows as a new proposal leaves them.
void freshWindows()
{
    // Unloading both forms resets their controls. processEvents then handles any events the
    // unloads queued before the next test uses the forms.
    for (const char* w : {"frmAnnexureA", "AnnexureACont"})
        forms::Find(QString::fromLatin1(w))->unload();
    QCoreApplication::processEvents();
}

// Sets a control as the user's choice would: a text, a list position, or
// an option button chosen ("1").
void setControl(const QString& window, const QString& control, int index, const QString& value)
{
    Control& c = forms::ControlOf(window, control, index);
    // The control is set by its type: option buttons through SetValue with their array index,
    // lists by list position, date pickers from a dd/MM/yyyy text, and anything else as text.
    if (dynamic_cast<OptionButton*>(&c))
        forms::SetValue(window, control, value.toInt(), index);
    else if (auto* list = dynamic_cast<ComboBox*>(&c))
        list->setListIndex(value.toInt());
    else if (auto* d = dynamic_cast<DatePicker*>(&c))
        d->setValue(QDate::fromString(value, "dd/MM/yyyy"));
    else
        forms::SetText(window, control, value, index);
}

QString recordValue(const QString& column)
{
    RecordTableRef t = rptAnnexture::rsAnnexure;
    // rsAnnexure is null after a failed fill, which is reported as "<no record>".
    if (!t)
        return QStringLiteral("<no record>");
    t->moveFirst();
    const QVariant v = t->field(column);
    // A null field is reported as "<null>", so it can be told apart from an empty text.
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

} // namespace

class TestAnnexureReport : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Creating the main window brings up the application before any form is used.
        MainWindow();
        DataReport::setToday(kToday);
        // A village name with blanks around it, for the trimmed village.
        QVERIFY(m_dir.isValid());
        QFile villages(m_dir.filePath("VILLAGENAMES.txt"));
        QVERIFY(villages.open(QIODevice::WriteOnly));
        // Village list lines have '#'-separated fields and end in CRLF. The fifth entry, list
        // position 4, is padded with blanks for the "village trimmed" row.
        villages.write("Ambardi#101#Haveli\r\nBelgavi#102#Haveli\r\nChakur#103#Haveli\r\nDahiwadi#104#Maval\r\n"
                       "  Ghatkopar  #105#Kurla\r\n");
        villages.close();
        // The program folder is pointed at the temporary directory, so the forms read this village
        // list.
        appinfo::SetProgramFolder(m_dir.path());
        // The forms are unloaded, so they load again with the new folder.
        freshWindows();
    }

    void init()
    {
        frmReportNav::instance().unload();
        for (const QString& name : rptAnnexture::AnnexurePages())
            DataReport::byName(name).hide();
        // Direct printing is switched off, so a fill previews unless a test sets the flag itself.
        mdlProject::blnPrintDirect = false;
        QCoreApplication::processEvents();
    }

    // --- the six pages --------------------------------------------------------------

    void pagesPrintEveryRowWithItsValue_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("column");
        int n = 0;
        // Rows are numbered across all pages, so each row name is unique.
        for (const PrintedRow& r : PrintedRows())
            QTest::addRow("page %d row %d", r.page + 1, ++n) << r.page << QString::fromUtf8(r.question)
                                                              << QString::fromLatin1(r.column);
    }
    void pagesPrintEveryRowWithItsValue()
    {
        QFETCH(int, page);
        QFETCH(QString, question);
        QFETCH(QString, column);
        const report::Rendering& r = renderPage(page, namedRecord());
        QCOMPARE(r.pageCount(), 1);
        QVERIFY(r.errors.isEmpty());
        const report::Item* q = r.pages[0].find(question);
        QVERIFY2(q, qPrintable(question));
        // Rows without a column only need their question to print.
        if (column.isEmpty())
            return;
        // The value stands on the question's first lines (at most a line above or below).
        const report::Item* value = nullptr;
        // Takes the last value item whose top lies within 250 design units of the question's top,
        // scaled by r.scale to rendered units.
        for (const report::Item* v : r.pages[0].findAll(column))
            if (qAbs(v->rect.top() - q->rect.top()) <= 250 * r.scale)
                value = v;
        QVERIFY2(value, qPrintable(column));
        QCOMPARE(value->text, QStringLiteral("<%1>").arg(column));
        // The value must also stand to the right of its question.
        QVERIFY(value->rect.left() > q->rect.left());
    }

    void pagesAreScaledToFitAndNothingIsCut_data()
    {
        QTest::addColumn<int>("page");
        for (int i = 0; i <= 5; ++i)
            QTest::addRow("page %d", i + 1) << i;
    }
    void pagesAreScaledToFitAndNothingIsCut()
    {
        QFETCH(int, page);
        const report::Rendering& r = renderPage(page, namedRecord());
        QCOMPARE(r.pageCount(), 1);
        // The rows reach beyond A4's printable width: the page is scaled, not cut.
        QVERIFY(r.scale < 1.0);
        for (const report::Item& it : r.pages[0].items) {
            // Each item must lie inside the printable area, with a half-unit tolerance for
            // rounding.
            QVERIFY2(r.printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(it.rect), qPrintable(it.name));
            // Every label with text must fit its design height, laid out as neededHeight lays it.
            if (it.kind == report::Kind::Label && !it.text.isEmpty())
                QVERIFY2(neededHeight(it) <= it.designRect.height() + 0.5, qPrintable(it.text));
        }
    }

    void longAnswersPushTheRowsBelowThemDown()
    {
        // Answers long enough to wrap, in the rows whose values stand above or
        // below their questions and in the rows around them.
        RecordTableRef record = namedRecord();
        record->moveFirst();
        const QString answer = QStringLiteral("a long answer that needs more than one line");
        // These columns sit where values stand above or below their questions, or next to such
        // rows.
        for (const char* column :
             {"txtParkingSpaceProposed", "txtLockUpGaragesProposed", "IsLoadingUnloadinUnRegulat86", "txtMaxWidthOfBalcony",
              "IsReduceOpenSpace", "Opt29Y", "txtTotalArea", "txtWidthOfFrontOpenSpace", "IsAbutsTwoMoreStreets",
              "IsComplyWithRegul74", "ApplicableProvInAppendixNNEW", "txtWaterSource", "txtDistSwer",
              "txtNoOfKitchenClosetProposed", "AddOfApplcant", "txtNotComply"})
            record->setField(column, answer);
        for (int page = 0; page <= 5; ++page) {
            const report::Rendering& r = renderPage(page, record);
            for (const report::Page& sheet : r.pages) {
                QList<const report::Item*> values;
                for (const report::Item& it : sheet.items)
                    if (it.kind == report::Kind::TextBox)
                        values << &it;
                for (const report::Item* a : values)
                    for (const report::Item* b : values)
                        if (a != b)
                            QVERIFY2(!a->rect.adjusted(1, 1, -1, -1).intersects(b->rect),
                                     qPrintable(QStringLiteral("page %1: %2 over %3").arg(page + 1).arg(a->name, b->name)));
            }
        }
        // Every row prints, with its value beside it on the same sheet.
        for (const PrintedRow& row : PrintedRows()) {
            // Rows without a column are skipped; their question alone is checked elsewhere.
            if (!*row.column)
                continue;
            const report::Rendering& r = renderPage(row.page, record);
            bool beside = false;
            for (const report::Page& sheet : r.pages)
                if (const report::Item* q = sheet.find(QString::fromUtf8(row.question)))
                    for (const report::Item* v : sheet.findAll(QString::fromLatin1(row.column)))
                        beside = beside || qAbs(v->rect.top() - q->rect.top()) <= 250 * r.scale;
            QVERIFY2(beside, row.column);
        }
    }

    void pageTooLongForASheetGoesOnOverTheNext()
    {
        // Long answers on the first page: the heading keeps the first rows
        // under it, the rows that no longer fit go on over a second sheet,
        // each sheet with its note, and no row is left out or cut.
        RecordTableRef record = namedRecord();
        record->moveFirst();
        const QString address = QStringLiteral("Flat 12, Sai Niwas, Building Four, Near the Old Municipal Water Tank, "
                                               "Off Station Road, Opposite Ganesh Temple, Wagholi, Taluka Haveli, "
                                               "District Pune, Maharashtra 412207");
        // Four long values on the first page push its rows past one sheet.
        for (const char* column : {"NameOfApplcant", "AddOfApplcant", "txtArchNm", "txtRegNm"})
            record->setField(column, address);
        const report::Rendering& r = renderPage(0, record);
        // Exactly two sheets are expected, not more.
        QCOMPARE(r.pageCount(), 2);
        const report::Item* heading = r.pages[0].find("lblTitle");
        const report::Item* first = r.pages[0].find("Village Name");
        QVERIFY(heading && first);
        // The first row must still start below the heading on the first sheet.
        QVERIFY(first->rect.top() > heading->rect.bottom());
        QStringList printed;
        for (const report::Page& sheet : r.pages) {
            const report::Item* note = sheet.find("lblNote");
            QVERIFY(note);
            for (const report::Item& it : sheet.items) {
                if (it.kind != report::Kind::TextBox)
                    continue;
                printed << it.name;
                // Each sheet has its own note, and every value box must end above it, with a
                // half-unit tolerance.
                QVERIFY2(it.rect.bottom() <= note->rect.top() + 0.5, qPrintable(it.name));
                QVERIFY2(neededHeight(it) <= it.designRect.height() + 0.5, qPrintable(it.name));
            }
        }
        // Every page-1 column must appear on one of the two sheets.
        for (const PrintedRow& row : PrintedRows())
            if (row.page == 0 && *row.column)
                QVERIFY2(printed.contains(QString::fromLatin1(row.column)), row.column);
        QVERIFY(r.pages[1].find("Opt5Y"));   // the last row, 7 c, on the second sheet
    }

    void signatureBlockAndAnswersStayOnTheirSheet()
    {
        // Item 26 growing word by word spills page 5 onto a second sheet: the
        // declaration, signature and address move over together, and every
        // question keeps its answer on its own sheet.
        RecordTableRef record = namedRecord();
        const QString declaration = QStringLiteral(
            "I hereby declare that I am the owner/leasse / mortagagee in possession of the plot on which the work is "
            "proposed and that the statement made in this form are true and correct to the best of my knowledge.");
        QList<int> pageCounts;
        // Item 26 grows from 30 to 100 words in steps of 2. update is called so that the changed
        // field is stored before rendering.
        for (int words = 30; words <= 100; words += 2) {
            record->moveFirst();
            record->setField("txtNotComply", QStringLiteral("word ").repeated(words).trimmed());
            record->update();
            const report::Rendering& r = renderPage(4, record);
            // Returns the first sheet that holds the item, or -1 when no sheet holds it.
            auto sheetOf = [&r](const QString& name) {
                for (int i = 0; i < r.pageCount(); ++i)
                    if (r.pages[i].find(name))
                        return i;
                return -1;
            };
            const int signature = sheetOf("Signature of Applicant ");
            QVERIFY(signature >= 0);
            // The declaration text, the name and the address must sit on the signature's sheet.
            for (const QString& part : {declaration, QStringLiteral("NameOfApplcant"), QStringLiteral("Address"),
                                        QStringLiteral("AddOfApplcant")})
                QVERIFY2(sheetOf(part) == signature, qPrintable(QStringLiteral("%1 words: %2").arg(words).arg(part)));
            for (const PrintedRow& row : PrintedRows())
                if (row.page == 4 && *row.column)
                    QVERIFY2(sheetOf(QString::fromUtf8(row.question)) == sheetOf(QString::fromLatin1(row.column)),
                             qPrintable(QStringLiteral("%1 words: %2").arg(words).arg(row.column)));
            // Sheet counts are recorded in the order they are first seen.
            if (!pageCounts.contains(r.pageCount()))
                pageCounts << r.pageCount();
        }
        // {1, 2} means short text fits one sheet, longer text needs two, and no length in this
        // range needs three.
        QCOMPARE(pageCounts, (QList<int>{1, 2}));
    }

    void pagesHoldTheirHeadingAndFooter()
    {
        const report::Rendering& first = renderPage(0, namedRecord());
        const report::Page& p = first.pages[0];
        // Heading texts and bold fonts are checked on page 1 only.
        QCOMPARE(p.find("lblCity")->text, QStringLiteral("Dravelli"));
        QCOMPARE(p.find("lblCorporation")->text, QStringLiteral("Municipal Corporation"));
        QCOMPARE(p.find("lblTitle")->text, QStringLiteral("Form Giving Particulars of Development"));
        QCOMPARE(p.find("lblSubTitle")->text, QStringLiteral("(Part of Appendix A - Item 6)"));
        QVERIFY(p.find("lblCity")->font.isBold);
        QCOMPARE(p.find("cboSector")->font.isBold, true);
        // Pages 1 to 5 each carry the note, in red and centred.
        for (int i = 0; i <= 4; ++i) {
            const report::Item* note = renderPage(i, namedRecord()).pages[0].find("lblNote");
            QVERIFY(note);
            QCOMPARE(note->text, QStringLiteral("Dimensions will be considered as per drawing attached."));
            QCOMPARE(note->foreColor, report::Red);
            QCOMPARE(note->alignment, report::Align::Center);
        }
        // Page 6 has no note, and page 5 has no city heading.
        QVERIFY(!renderPage(5, namedRecord()).pages[0].find("lblNote"));
        QVERIFY(!renderPage(4, namedRecord()).pages[0].find("lblCity"));
    }

    void streetRowsPrintBothStreetsOrOnlyTheMainWidth()
    {
        RecordTableRef record = namedRecord();
        // The page is copied, so later renderings do not affect what is checked.
        const report::Page p = renderPage(1, record).pages[0];
        // txtStreet1 prints twice, while each first-street width prints once.
        QCOMPARE(p.texts("txtStreet1"), QStringList({"<txtStreet1>", "<txtStreet1>"}));
        QCOMPARE(p.texts("txtFstStreetWidth"), QStringList({"<txtFstStreetWidth>"}));
        QCOMPARE(p.texts("txtFstExistingWidth"), QStringList({"<txtFstExistingWidth>"}));
        // The first street's widths lie between the question and the main width.
        QVERIFY(p.find("txtFstStreetWidth")->rect.right() < p.find("txtPescribWidth")->rect.left());
        QVERIFY(p.find("Pescribed width")->rect.right() <= p.find("txtStreet1")->rect.left());
    }

    void wholeAnnexurePrintsAsOnePdf()
    {
        RecordTableRef record = namedRecord();
        QList<const report::Rendering*> pages;
        // The renderings are copied into kept first, and pointers are taken only after it is
        // complete, because appending to kept may move its elements.
        QList<report::Rendering> kept;
        for (int i = 0; i <= 5; ++i)
            kept << renderPage(i, record);
        for (const report::Rendering& r : kept)
            pages << &r;
        QTemporaryDir dir;
        const QString path = dir.filePath("annexure.pdf");
        QString failure;
        QVERIFY2(report::WritePdf(pages, path, "Form Giving Particulars of Development", &failure), qPrintable(failure));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // One PDF page per report page.
        QCOMPARE(pdfPageCount(pdf.readAll()), 6);
    }

    // --- the navigator -------------------------------------------------------------------

    void navigatorStripAndButtons()
    {
        // The record is set before the navigator is fetched, because pressing a button binds the
        // current rsAnnexure.
        rptAnnexture::rsAnnexure = namedRecord();
        frmReportNav& nav = frmReportNav::get();
        QCOMPARE(nav.cmdNavPrev->text(), QStringLiteral("First"));
        QCOMPARE(nav.cmdNavNext->text(), QStringLiteral("Last"));
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(nav.cmdFormNo[i]->text(), QString::number(i + 1));
        // The sixth button exists but is hidden and disabled.
        QVERIFY(!ctl::IsVisible(nav.cmdFormNo[5]));
        QVERIFY(!nav.cmdFormNo[5]->isEnabled());
        QCOMPARE(ctl::BackColor(nav.cmdFormNo[0]), kMenuColour);
        QCOMPARE(ctl::BackColor(nav.Frame11), kForm);
        // The frame geometry is checked as the design values divided by 15.
        QCOMPARE(nav.Frame11->geometry(), QRect(5190 / 15, 9630 / 15, 4680 / 15, 405 / 15));
    }

    void navigatorButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shown");
        QTest::newRow("First") << "cmdNavPrev" << 0;
        // "Last" shows page 5, index 4, because the sixth button is hidden.
        QTest::newRow("Last") << "cmdNavNext" << 4;
        QTest::newRow("page 1") << "cmdFormNo(0)" << 0;
        QTest::newRow("page 3") << "cmdFormNo(2)" << 2;
        QTest::newRow("page 5") << "cmdFormNo(4)" << 4;
    }
    void navigatorButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, shown);
        rptAnnexture::rsAnnexure = namedRecord();
        frmReportNav& nav = frmReportNav::get();
        // Page 4 is put on screen first, so each row shows that its button moves off another page.
        nav.cmdFormNo_Click(3);   // another page on screen first
        // A name with "(n)" selects cmdFormNo[n]; only one digit is read. Any other name is looked
        // up as a control.
        const int open = button.indexOf('(');
        CommandButton* b = open < 0 ? dynamic_cast<CommandButton*>(nav.control(button))
                                    : nav.cmdFormNo[button.mid(open + 1, 1).toInt()];
        b->click();
        QCOMPARE(buttonColours(nav), whiteAt(shown));
        QCOMPARE(pagesShown(), onlyPage(shown));
        // The page shown is bound to the current record.
        QCOMPARE(page(shown).dataSource(), rptAnnexture::rsAnnexure);
    }

    void pressingThePageOnScreenShowsItAgain()
    {
        rptAnnexture::rsAnnexure = namedRecord();
        frmReportNav& nav = frmReportNav::get();
        nav.cmdFormNo[1]->click();
        // Pressing the button of the page already on screen keeps it shown and keeps the colours.
        nav.cmdFormNo[1]->click();
        QCOMPARE(pagesShown(), onlyPage(1));
        QCOMPARE(buttonColours(nav), whiteAt(1));
    }

    void backgroundClickShowsPageOneAndKeepsTheColours()
    {
        rptAnnexture::rsAnnexure = namedRecord();
        frmReportNav& nav = frmReportNav::get();
        nav.cmdFormNo[2]->click();
        // A click on the navigator's background shows page 1, but the colours still mark the last
        // button pressed.
        QTest::mouseClick(nav.surface(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(pagesShown(), onlyPage(0));
        QCOMPARE(buttonColours(nav), whiteAt(2));

        // A double-click: the first click, then the double-click itself.
        nav.cmdFormNo[3]->click();
        QTest::mouseClick(nav.surface(), Qt::LeftButton, {}, QPoint(20, 20));
        // A double-click arrives as a click followed by the double-click, and the outcome is the
        // same as a single click.
        QTest::mouseDClick(nav.surface(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(pagesShown(), onlyPage(0));
        QCOMPARE(buttonColours(nav), whiteAt(3));
    }

    void pressesRebindTheCurrentRecord()
    {
        rptAnnexture::rsAnnexure = namedRecord();
        frmReportNav& nav = frmReportNav::get();
        nav.cmdFormNo[0]->click();
        RecordTableRef next = namedRecord();
        next->moveFirst();
        next->setField("txtPltArea", "999");
        // The current record is swapped between presses, so the second press must bind the new
        // one.
        rptAnnexture::rsAnnexure = next;
        nav.cmdFormNo[0]->click();
        QCOMPARE(page(0).rendering().pages[0].find("txtPltArea")->text, QStringLiteral("999"));
        // A press rebinds all six pages, not just the one shown.
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(page(i).dataSource(), next);
    }

    void closingAPageUnloadsTheNavigator()
    {
        rptAnnexture::rsAnnexure = namedRecord();
        frmReportNav& nav = frmReportNav::get();
        nav.cmdFormNo[2]->click();
        QVERIFY(nav.isLoaded());
        // Unloading the page on screen unloads the navigator too.
        page(2).unload();
        QVERIFY(!nav.isLoaded());
        // The other pages stay loaded and hidden.
        QVERIFY(page(0).isLoaded());
        QVERIFY(!page(0).isVisible());
    }

    // --- the record -----------------------------------------------------------------------

    void recordHoldsTheColumnsInOrder()
    {
        QVERIFY(rptAnnexture::FillAnnexureA());
        RecordTableRef t = rptAnnexture::rsAnnexure;
        // 162 columns, all Text. The lower-case name at index 81 is kept as written.
        QCOMPARE(t->columnCount(), 162);
        QCOMPARE(t->recordCount(), 1);
        QCOMPARE(t->columnName(0), QStringLiteral("NameOfApplcant"));
        QCOMPARE(t->columnWidth(0), 200);
        QCOMPARE(t->columnName(81), QStringLiteral("opt26Y"));
        QCOMPARE(t->columnName(161), QStringLiteral("txtNoOfTreesAffected"));
        QCOMPARE(t->columnWidth(161), 250);
        for (int i = 0; i < t->columnCount(); ++i)
            QCOMPARE(t->columnType(i), RecordTable::Text);
    }

    void recordTakesTheControlsAsTheyStand_data()
    {
        // Each setting is four strings: window, control, array index (-1 for a single control) and
        // value.
        QTest::addColumn<QStringList>("settings");   // window, control, index, value; repeated
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");
        const QString A = "frmAnnexureA", C = "AnnexureACont";
        QTest::newRow("text kept with its blanks") << QStringList{A, "txtApplicantNm", "-1", " Ravi  Patil "}
                                                   << "NameOfApplcant" << " Ravi  Patil ";
        QTest::newRow("continuation text") << QStringList{C, "txtRoofs", "-1", "RCC slab"} << "txtRoofs" << "RCC slab";
        QTest::newRow("untouched box") << QStringList{} << "txtWaste" << "";
        // List position 1; the zone's trailing blank is kept in the record.
        QTest::newRow("zone as listed, blank kept") << QStringList{A, "cboZone", "-1", "1"} << "cboZone"
                                                    << "R2(Residential with shop line) ";
        // List position 4 is the padded village, which is stored trimmed.
        QTest::newRow("village trimmed") << QStringList{A, "cboSector", "-1", "4"} << "cboSector" << "Ghatkopar";
        QTest::newRow("layout date") << QStringList{A, "DTPicker2", "-1", "06/05/2023"} << "DTPicker2" << "06/05/2023";
        // The control and the column have different names here.
        QTest::newRow("building height from its box") << QStringList{A, "txtBuildingHgt", "-1", "15.5"}
                                                      << "txtHeightOfBuilding" << "15.5";
        QTest::newRow("licence dates print nothing") << QStringList{} << "ValidUpto" << "<null>";
        // Streets: the first street's boxes count only while they are shown (Opt77Y).
        QTest::newRow("two streets: width") << QStringList{A, "Opt77Y", "-1", "1", A, "txtFstStreetWidth", "-1", "12"}
                                            << "txtFstStreetWidth" << "12";
        QTest::newRow("two streets: existing") << QStringList{A, "Opt77Y", "-1", "1", A, "txtFstExistingWidth", "-1", "9"}
                                               << "txtFstExistingWidth" << "9";
        QTest::newRow("two streets: label 1") << QStringList{A, "Opt77Y", "-1", "1"} << "txtStreet1" << "1. Street :";
        QTest::newRow("two streets: label 2") << QStringList{A, "Opt77Y", "-1", "1"} << "txtStreet2" << "2. Street";
        QTest::newRow("two streets, width blank") << QStringList{A, "Opt77Y", "-1", "1"} << "txtFstStreetWidth" << "";
        // Opt77N hides the first-street boxes; the test also puts a text in the hidden box.
        QTest::newRow("one street: hidden width") << QStringList{A, "Opt77N", "-1", "1", A, "txtFstStreetWidth", "-1", "12"}
                                                  << "txtFstStreetWidth" << "";
        QTest::newRow("one street: label") << QStringList{A, "Opt77N", "-1", "1"} << "txtStreet1" << "";
        QTest::newRow("no answer: label") << QStringList{} << "txtStreet2" << "";
        // Array pass.
        QTest::newRow("array Yes") << QStringList{A, "IsAnyDeductOfRoadLine", "1", "1"} << "IsAnyDeductOfRoadLine" << "YES";
        QTest::newRow("array No") << QStringList{A, "IsAnyDeductOfRoadLine", "0", "1"} << "IsAnyDeductOfRoadLine" << "NO";
        QTest::newRow("array neither") << QStringList{} << "IsAnyDeductOfRoadLine" << "--";
        QTest::newRow("continuation array No") << QStringList{C, "IsPlotNarrow", "0", "1"} << "IsPlotNarrow" << "NO";
        QTest::newRow("appendix N Yes") << QStringList{C, "ApplicableProvInAppendixN", "1", "1"}
                                        << "ApplicableProvInAppendixN" << "YES";
        // Twins ending in NEW carry the same answer.
        QTest::newRow("twin Yes") << QStringList{A, "IsAffectRoadReservation", "1", "1"} << "IsAffectRoadReservationNEW" << "YES";
        QTest::newRow("twin No") << QStringList{A, "IsAffectRoadReservation", "0", "1"} << "IsAffectRoadReservation" << "NO";
        QTest::newRow("twin neither") << QStringList{} << "IsAffectRoadReservationNEW" << "--";
        QTest::newRow("continuation twin") << QStringList{C, "IsNaturalWaterCoursePass", "0", "1"}
                                           << "IsNaturalWaterCoursePassNEW" << "NO";
        QTest::newRow("marked on site plan") << QStringList{A, "IsCorrectlyMarkedOnSitePlan", "1", "1"}
                                             << "IsCorrectlyMarkedOnSitePlanNEW" << "YES";
        // Pair passes, the form's then the continuation's.
        QTest::newRow("pair Yes") << QStringList{A, "Opt1Y", "-1", "1"} << "Opt1Y" << "YES";
        QTest::newRow("pair No") << QStringList{A, "Opt1N", "-1", "1"} << "Opt1Y" << "NO";
        QTest::newRow("pair neither") << QStringList{} << "Opt1Y" << "--";
        QTest::newRow("pair decided in the fill too") << QStringList{A, "Opt10Y", "-1", "1"} << "Opt10Y" << "YES";
        QTest::newRow("continuation pair No") << QStringList{C, "Opt22N", "-1", "1"} << "Opt22Y" << "NO";
        // The lower-case opt26Y pair is found by its name as written.
        QTest::newRow("small-letter pair No") << QStringList{C, "Opt26N", "-1", "1"} << "opt26Y" << "NO";
        QTest::newRow("small-letter pair Yes") << QStringList{C, "opt26Y", "-1", "1"} << "opt26Y" << "YES";
    }
    void recordTakesTheControlsAsTheyStand()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, column);
        QFETCH(QString, expected);
        ScriptedMessages msgs;
        freshWindows();
        // The condition i + 3 < size takes only complete groups of four.
        for (int i = 0; i + 3 < settings.size(); i += 4)
            setControl(settings[i], settings[i + 1], settings[i + 2].toInt(), settings[i + 3]);
        // A box the window hides may still hold a text; it is not printed.
        if (settings.contains("Opt77N"))
            forms::SetText("frmAnnexureA", "txtFstStreetWidth", "12");
        QVERIFY(rptAnnexture::FillAnnexureA());
        QCOMPARE(recordValue(column), expected);
        // A successful fill must show no message.
        QVERIFY2(msgs.shown().isEmpty(), qPrintable(msgs.prompts().join('|')));
    }

    void passesDecideFromTheButtons_data()
    {
        QTest::addColumn<QString>("column");
        // Each button is written as name:index:chosen, with "1" meaning chosen.
        QTest::addColumn<QString>("buttons");   // name:index:chosen, comma-separated
        QTest::addColumn<QString>("array");     // "" for no answer
        QTest::addColumn<QString>("pair");
        // When both buttons of a pair are on, NO wins.
        QTest::newRow("pair both on: No wins") << "Opt5Y" << "Opt5Y:-1:1,Opt5N:-1:1" << "" << "NO";
        QTest::newRow("pair neither") << "Opt5Y" << "Opt5Y:-1:0,Opt5N:-1:0" << "" << "--";
        // A pair without its No button still gives YES.
        QTest::newRow("pair without its No button") << "Opt5Y" << "Opt5Y:-1:1" << "" << "YES";
        // Names match in any case.
        QTest::newRow("names in any case") << "OPT26Y" << "opt26Y:-1:0,Opt26N:-1:1" << "" << "NO";
        // No button of the column's name: both passes return no answer, shown as "".
        QTest::newRow("no button of the name") << "Opt5Y" << "Opt6Y:-1:1" << "" << "";
        // In an array, the later button in the list wins.
        QTest::newRow("array both on: the later wins") << "IsPlotNarrow" << "IsPlotNarrow:1:1,IsPlotNarrow:0:1" << "NO" << "";
        QTest::newRow("array neither") << "IsPlotNarrow" << "IsPlotNarrow:1:0,IsPlotNarrow:0:0" << "--" << "";
        QTest::newRow("appendix N is an array") << "ApplicableProvInAppendixN" << "ApplicableProvInAppendixN:1:1" << "YES" << "";
        // A text column is not a pass, so neither returns an answer.
        QTest::newRow("text column") << "txtPltArea" << "Opt1Y:-1:1" << "" << "";
    }
    void passesDecideFromTheButtons()
    {
        QFETCH(QString, column);
        QFETCH(QString, buttons);
        QFETCH(QString, array);
        QFETCH(QString, pair);
        QList<rptAnnexture::OptionState> states;
        for (const QString& b : buttons.split(',')) {
            const QStringList p = b.split(':');
            states.append({p[0], p[1].toInt(), p[2] == "1"});
        }
        // value_or maps "no answer" to "". The "--" value, by contrast, is a real answer meaning
        // neither button was chosen.
        QCOMPARE(rptAnnexture::ArrayAnswer(column, states).value_or(QString()), array);
        QCOMPARE(rptAnnexture::PairAnswer(column, states).value_or(QString()), pair);
    }

    void longValuesAreKeptWhole()
    {
        ScriptedMessages msgs;
        freshWindows();
        // 600 and 251 characters are longer than the columns' widths of 250 and 200, yet both are
        // stored whole without a message.
        const QString text = QString(600, QLatin1Char('x'));
        forms::SetText("AnnexureACont", "txtNotComply", text);
        forms::SetText("frmAnnexureA", "txtApplicantNm", text.left(251));
        QVERIFY(rptAnnexture::FillAnnexureA());
        QCOMPARE(recordValue("txtNotComply"), text);
        QCOMPARE(recordValue("NameOfApplcant"), text.left(251));
        QVERIFY(msgs.shown().isEmpty());
        // A fill previews page 1, because direct printing is off.
        QVERIFY(page(0).isVisible());
    }

    void fillShowsTheNavigatorAndPageOne()
    {
        ScriptedMessages msgs;
        freshWindows();
        forms::SetText("frmAnnexureA", "txtPltArea", "500");
        QVERIFY(rptAnnexture::FillAnnexureA());
        frmReportNav& nav = frmReportNav::instance();
        QVERIFY(nav.isLoaded() && nav.isVisible());
        // The navigator is placed at the top-left corner.
        QCOMPARE(nav.Top(), 0);
        QCOMPARE(nav.Left(), 0);
        QCOMPARE(pagesShown(), onlyPage(0));
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(page(i).dataSource(), rptAnnexture::rsAnnexure);
        QCOMPARE(page(0).rendering().pages[0].find("txtPltArea")->text, QStringLiteral("500"));

        // Printing again builds a new record with the change.
        RecordTableRef first = rptAnnexture::rsAnnexure;
        forms::SetText("frmAnnexureA", "txtPltArea", "650");
        QVERIFY(rptAnnexture::FillAnnexureA());
        // Each fill builds a new table, so rsAnnexure is replaced rather than changed.
        QVERIFY(rptAnnexture::rsAnnexure != first);
        QCOMPARE(page(0).rendering().pages[0].find("txtPltArea")->text, QStringLiteral("650"));
    }

    void everyPrintBringsTheNavigatorToTheFront()
    {
        // The application form brought forward over the navigator of an
        // earlier print: printing again puts the navigator in front of it.
        ScriptedMessages msgs;
        freshWindows();
        QMdiArea* area = Form::mdiArea();
        // The last window in stacking order is the one in front.
        auto frontChild = [area]() -> QWidget* { return area->subWindowList(QMdiArea::StackingOrder).last(); };
        frmReportNav& nav = frmReportNav::instance();
        for (int print = 1; print <= 2; ++print) {
            // The application form is brought in front first, including in front of the navigator
            // from the first print.
            ShownChild<frmAnnexureA>();
            QCOMPARE(frontChild(), frmAnnexureA::instance().frameWidget());
            QVERIFY(rptAnnexture::FillAnnexureA());
            QCoreApplication::processEvents();
            QCOMPARE(frontChild(), nav.frameWidget());
            // The navigator must also become the active window.
            QCOMPARE(area->activeSubWindow(), nav.frameWidget());
        }
        QVERIFY(msgs.shown().isEmpty());
    }

    void printButtonsOfBothWindowsPreview()
    {
        ScriptedMessages msgs;
        freshWindows();
        // The flag is set before the print, so the test can show that printing clears it.
        mdlProject::blnPaymentReport = true;
        dynamic_cast<CommandButton&>(forms::ControlOf("frmAnnexureA", "cmdPrint")).click();
        QCOMPARE(pagesShown(), onlyPage(0));
        QVERIFY(!mdlProject::blnPaymentReport);
        page(0).hide();
        // The navigator is unloaded, so the continuation's button must load it again.
        frmReportNav::instance().unload();
        dynamic_cast<CommandButton&>(forms::ControlOf("AnnexureACont", "Command5")).click();
        QCOMPARE(pagesShown(), onlyPage(0));
        QVERIFY(frmReportNav::instance().isVisible());
        QVERIFY(msgs.shown().isEmpty());
    }

    void directPrintBindsWithoutPreview()
    {
        RecordingPrinter printer;
        freshWindows();
        // With direct printing on, the fill binds page 1 but shows neither pages nor the
        // navigator.
        mdlProject::blnPrintDirect = true;
        QVERIFY(rptAnnexture::FillAnnexureA());
        mdlProject::blnPrintDirect = false;
        QVERIFY(!frmReportNav::instance().isLoaded());
        QCOMPARE(pagesShown(), QList<bool>(6, false));
        QCOMPARE(page(0).dataSource(), rptAnnexture::rsAnnexure);
        QCOMPARE(page(0).Top(), 0);
        // Page 1 gets a position and width even though it is not shown.
        QCOMPARE(page(0).Width(), 15000);
    }

    void failedFillLeavesNothingToPreviewOrPrint()
    {
        ScriptedMessages msgs;
        RecordingPrinter printer;
        freshWindows();
        // A good print is on screen first, so the test shows that a failure clears it.
        QVERIFY(rptAnnexture::FillAnnexureA());   // an earlier print on screen
        QList<rptAnnexture::AnnexureColumn> broken = rptAnnexture::AnnexureColumns();
        // Column 20 now reads from a list that does not exist on the form, so the fill fails.
        broken[20] = {"IsUseOfEveryRoomMarked", 250, "frmAnnexureA", "cboNoSuchList", rptAnnexture::Source::Text};
        QVERIFY(!rptAnnexture::FillAnnexureA(broken));
        QCOMPARE(msgs.shown().size(), 1);
        // The message names the form and control, followed by the error number.
        QCOMPARE(msgs.last().prompt,
                 QStringLiteral("Object variable or With block variable not set (frmAnnexureA.cboNoSuchList) - 91"));
        QCOMPARE(msgs.last().style, int(msg::vbOKOnly));
        // The record is dropped and every page is unbound, so nothing stale can be previewed or
        // printed.
        QVERIFY(!rptAnnexture::rsAnnexure);
        QCOMPARE(pagesShown(), QList<bool>(6, false));
        for (int i = 0; i <= 5; ++i)
            QVERIFY(!page(i).dataSource());
        QVERIFY(!frmReportNav::instance().isLoaded());
    }

    void fillersAreReachedByName()
    {
        // Fillers are registered by name, including form-qualified names.
        for (const char* name : {"FillAnnexureA", "FillPaymentDetails", "PrintDocCheckList",
                                 "frmDiscretionNewCase.setRptDiscretion", "frmDiscretionrevisedCase.setRPTDiscretionPrint"})
            QVERIFY2(fillers::IsRegistered(name), name);
        for (const char* call : {"FillAnnexureA", "FillReciept", "EmptyReportProc", "BindReciept"})
            QVERIFY2(forms::HasProcedure("rptAnnexture", call), call);
        // The print-selection window's run: bound, nothing shown.
        ScriptedMessages msgs;
        freshWindows();
        mdlProject::blnPrintDirect = true;
        // Running by name with direct printing on binds the record and shows nothing.
        fillers::Run("FillAnnexureA");
        mdlProject::blnPrintDirect = false;
        QVERIFY(rptAnnexture::rsAnnexure);
        QCOMPARE(pagesShown(), QList<bool>(6, false));
        QVERIFY(msgs.shown().isEmpty());
    }

    // --- the application letter -------------------------------------------------------------

    void letterValuesAreTrimmedAndInCapitals_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name") << "NameOfApplcant" << "RAVI PATIL";
        QTest::newRow("address") << "AddOfApplcant" << "12, STATION ROAD";
        QTest::newRow("building filler") << "BldgNo" << ".....";
        // Fillers stand in for values the form does not supply.
        QTest::newRow("village filler") << "vilage" << "----------";
        // The village from list position 1 goes into the Sector column, in capitals.
        QTest::newRow("village after Sector No") << "Sector" << "BELGAVI";
        QTest::newRow("ward filler") << "wardNO" << "-------";
        QTest::newRow("CTS") << "CTSNO" << "45/A";
        QTest::newRow("survey") << "plotno" << "12";
        // An empty plot number stays empty, with no filler.
        QTest::newRow("plot") << "FinalPlotNo" << "";
        QTest::newRow("last name") << "archName" << "JOSHI";
        QTest::newRow("registration") << "LicNo" << "CA/1234";
    }
    void letterValuesAreTrimmedAndInCapitals()
    {
        QFETCH(QString, column);
        QFETCH(QString, expected);
        frmAnnexureA& f = frmAnnexureA::get();
        f.txtApplicantNm->setText(QStringLiteral("  ravi patil "));
        f.txtApplicantAddr->setText(QStringLiteral("12, Station road"));
        f.cboSector->setListIndex(1);
        f.txtCTSNo->setText(QStringLiteral("45/a"));
        f.txtpltno->setText(QStringLiteral(" 12"));
        f.txtFPNo->setText(QString());
        f.txtArchNm->setText(QStringLiteral("Joshi"));
        f.txtRegNm->setText(QStringLiteral("ca/1234"));
        // FillReciept reads the form's current controls into rsReciept.
        rptAnnexture::FillReciept();
        RecordTableRef t = rptAnnexture::rsReciept;
        QCOMPARE(t->columnCount(), 11);
        QCOMPARE(t->recordCount(), 1);
        t->moveFirst();
        QCOMPARE(t->field(column).toString(), expected);

        DataReport& letter = DataReport::byName("rptReciept");
        letter.setDataSource(t);
        const report::Rendering& r = letter.refresh();
        QCOMPARE(r.pageCount(), 1);
        // The letter prints each value exactly as the record holds it.
        QCOMPARE(r.pages[0].find(column)->text, expected);
    }

    void hiddenLetterButtonPreviewsTheLetter()
    {
        ScriptedMessages msgs;
        freshWindows();
        frmAnnexureA& f = frmAnnexureA::get();
        // The button is hidden, yet a click in code still previews the letter.
        QVERIFY(!ctl::IsVisible(f.cmdUS84));
        f.txtApplicantNm->setText(QStringLiteral("asha more"));
        f.cmdUS84->click();
        DataReport& letter = DataReport::byName("rptReciept");
        QVERIFY(letter.isVisible());
        QCOMPARE(letter.dataSource(), rptAnnexture::rsReciept);
        QCOMPARE(letter.Top(), 0);
        QCOMPARE(letter.Left(), 0);
        QCOMPARE(letter.rendering().pages[0].find("NameOfApplcant")->text, QStringLiteral("ASHA MORE"));
        QTemporaryDir dir;
        // The letter exports to a one-page PDF.
        QVERIFY(letter.exportPdf(dir.filePath("letter.pdf")));
        QFile pdf(dir.filePath("letter.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdfPageCount(pdf.readAll()), 1);
        letter.hide();
        QVERIFY(msgs.shown().isEmpty());
    }

    void letterPrintsItsFixedText()
    {
        rptAnnexture::FillReciept();
        DataReport& letter = DataReport::byName("rptReciept");
        letter.setDataSource(rptAnnexture::rsReciept);
        const report::Rendering& r = letter.refresh();
        const report::Page& p = r.pages[0];
        for (const char* text : {"To,", "The Commissioner,", "Municipal Corporation of the City of Morvath,", "Sir,",
                                 "in village", "Sector No", "Ward No", "S.No./Plot No.", "F.P.No.", "Yours faithfully,",
                                 "Signature of Owner", "Name of Owner :", "Address of Owner :",
                                 "No objection cerificate from the various authorities as may be required under "
                                 "RegulationNo. 10."})
            QVERIFY2(p.find(QString::fromUtf8(text)), text);
        QCOMPARE(p.find("lblItem12")->text, QStringLiteral("12."));
        // The village stands after "Sector No", the filler after "in village".
        QVERIFY(p.find("Sector")->rect.left() > p.find("Sector No")->rect.left());
        // The village filler stands after "in village" but before "Sector No".
        QVERIFY(p.find("vilage")->rect.left() > p.find("in village")->rect.left());
        QVERIFY(p.find("vilage")->rect.left() < p.find("Sector No")->rect.left());
        QVERIFY(p.find("NameOfApplcant")->font.isBold);
        for (const report::Item& it : p.items) {
            // Every item lies inside the printable area, and every label's text fits its height.
            QVERIFY2(r.printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(it.rect), qPrintable(it.name));
            if (it.kind == report::Kind::Label && !it.text.isEmpty())
                QVERIFY2(neededHeight(it) <= it.designRect.height() + 0.5, qPrintable(it.text));
        }
    }
};

QTEST_MAIN(TestAnnexureReport)
#include "tst_annexurereport.moc"
