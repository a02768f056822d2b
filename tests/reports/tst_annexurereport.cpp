#include "../application/AnnexureTestSupport.h"
#include "AnnexurePageRows.h"
#include "ScriptedServices.h"
#include "platform/DataReport.h"
#include "platform/FormRegistry.h"
#include "platform/ReportOutput.h"
#include "reports/Reports.h"
#include "reports/frmReportNav.h"
#include "reports/rptAnnexture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>

using namespace annexuretest;
using namespace annexurepages;
using namespace testsupport;

namespace {

const QDate kToday(2024, 2, 1);
constexpr quint32 kButtonFace = 0x8000000F;
constexpr quint32 kMenuColour = 0x80000004;

// A record whose every column holds "<" + its name + ">", so that each
// printed value tells which column it came from.
RecordTableRef namedRecord()
{
    auto t = std::make_shared<RecordTable>();
    for (const rptAnnexture::AnnexureColumn& c : rptAnnexture::AnnexureColumns())
        t->appendColumn(QString::fromLatin1(c.column), RecordTable::Text, c.width, RecordTable::AttrUnspecified);
    t->open();
    t->addNew();
    for (int i = 0; i < t->columnCount(); ++i)
        t->setField(i, QStringLiteral("<%1>").arg(t->columnName(i)));
    t->update();
    return t;
}

DataReport& page(int index) { return DataReport::byName(rptAnnexture::AnnexurePages().at(index)); }

const report::Rendering& renderPage(int index, RecordTableRef record)
{
    DataReport& p = page(index);
    p.setDataSource(std::move(record));
    return p.refresh();
}

// The height the text needs in its box, laid out as the renderer lays it.
double neededHeight(const report::Item& it)
{
    QTextLayout layout(it.text, report::SheetFont(it.font, it.font.size));
    QTextOption option;
    option.setWrapMode(it.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    double height = 0;
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(it.designRect.width() - 30);
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    if (!it.wraps && widest > it.designRect.width() - 30)
        return 1e9;   // a one-line text wider than its box
    return height + 30;
}

int pdfPageCount(const QByteArray& pdf)
{
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(pageObject));
}

QList<quint32> buttonColours(frmReportNav& nav)
{
    QList<quint32> colours;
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

} // namespace

class TestAnnexureReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MainWindow();
        DataReport::setToday(kToday);
    }

    void init()
    {
        frmReportNav::instance().unload();
        for (const QString& name : rptAnnexture::AnnexurePages())
            DataReport::byName(name).hide();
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
        if (column.isEmpty())
            return;
        // The value stands on the question's first lines (at most a line above or below).
        const report::Item* value = nullptr;
        for (const report::Item* v : r.pages[0].findAll(column))
            if (qAbs(v->rect.top() - q->rect.top()) <= 250 * r.scale)
                value = v;
        QVERIFY2(value, qPrintable(column));
        QCOMPARE(value->text, QStringLiteral("<%1>").arg(column));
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
            QVERIFY2(r.printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(it.rect), qPrintable(it.name));
            if (it.kind == report::Kind::Label && !it.text.isEmpty())
                QVERIFY2(neededHeight(it) <= it.designRect.height() + 0.5, qPrintable(it.text));
        }
    }

    void pagesHoldTheirHeadingAndFooter()
    {
        const report::Rendering& first = renderPage(0, namedRecord());
        const report::Page& p = first.pages[0];
        QCOMPARE(p.find("lblCity")->text, QStringLiteral("Dravelli"));
        QCOMPARE(p.find("lblCorporation")->text, QStringLiteral("Municipal Corporation"));
        QCOMPARE(p.find("lblTitle")->text, QStringLiteral("Form Giving Particulars of Development"));
        QCOMPARE(p.find("lblSubTitle")->text, QStringLiteral("(Part of Appendix A - Item 6)"));
        QVERIFY(p.find("lblCity")->font.isBold);
        QCOMPARE(p.find("cboSector")->font.isBold, true);
        for (int i = 0; i <= 4; ++i) {
            const report::Item* note = renderPage(i, namedRecord()).pages[0].find("lblNote");
            QVERIFY(note);
            QCOMPARE(note->text, QStringLiteral("Dimensions will be considered as per drawing attached."));
            QCOMPARE(note->foreColor, report::Red);
            QCOMPARE(note->alignment, report::Align::Center);
        }
        QVERIFY(!renderPage(5, namedRecord()).pages[0].find("lblNote"));
        QVERIFY(!renderPage(4, namedRecord()).pages[0].find("lblCity"));
    }

    void streetRowsPrintBothStreetsOrOnlyTheMainWidth()
    {
        RecordTableRef record = namedRecord();
        const report::Page p = renderPage(1, record).pages[0];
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
        QCOMPARE(pdfPageCount(pdf.readAll()), 6);
    }

    // --- the navigator -------------------------------------------------------------------

    void navigatorStripAndButtons()
    {
        rptAnnexture::rsAnnexure = namedRecord();
        frmReportNav& nav = frmReportNav::get();
        QCOMPARE(nav.cmdNavPrev->text(), QStringLiteral("First"));
        QCOMPARE(nav.cmdNavNext->text(), QStringLiteral("Last"));
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(nav.cmdFormNo[i]->text(), QString::number(i + 1));
        QVERIFY(!ctl::IsVisible(nav.cmdFormNo[5]));
        QVERIFY(!nav.cmdFormNo[5]->isEnabled());
        QCOMPARE(ctl::BackColor(nav.cmdFormNo[0]), kMenuColour);
        QCOMPARE(ctl::BackColor(nav.Frame11), kForm);
        QCOMPARE(nav.Frame11->geometry(), QRect(5190 / 15, 9630 / 15, 4680 / 15, 405 / 15));
    }

    void navigatorButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shown");
        QTest::newRow("First") << "cmdNavPrev" << 0;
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
        nav.cmdFormNo_Click(3);   // another page on screen first
        const int open = button.indexOf('(');
        CommandButton* b = open < 0 ? dynamic_cast<CommandButton*>(nav.control(button))
                                    : nav.cmdFormNo[button.mid(open + 1, 1).toInt()];
        b->click();
        QCOMPARE(buttonColours(nav), whiteAt(shown));
        QCOMPARE(pagesShown(), onlyPage(shown));
        QCOMPARE(page(shown).dataSource(), rptAnnexture::rsAnnexure);
    }

    void pressingThePageOnScreenShowsItAgain()
    {
        rptAnnexture::rsAnnexure = namedRecord();
        frmReportNav& nav = frmReportNav::get();
        nav.cmdFormNo[1]->click();
        nav.cmdFormNo[1]->click();
        QCOMPARE(pagesShown(), onlyPage(1));
        QCOMPARE(buttonColours(nav), whiteAt(1));
    }

    void backgroundClickShowsPageOneAndKeepsTheColours()
    {
        rptAnnexture::rsAnnexure = namedRecord();
        frmReportNav& nav = frmReportNav::get();
        nav.cmdFormNo[2]->click();
        QTest::mouseClick(nav.surface(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(pagesShown(), onlyPage(0));
        QCOMPARE(buttonColours(nav), whiteAt(2));

        // A double-click: the first click, then the double-click itself.
        nav.cmdFormNo[3]->click();
        QTest::mouseClick(nav.surface(), Qt::LeftButton, {}, QPoint(20, 20));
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
        rptAnnexture::rsAnnexure = next;
        nav.cmdFormNo[0]->click();
        QCOMPARE(page(0).rendering().pages[0].find("txtPltArea")->text, QStringLiteral("999"));
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(page(i).dataSource(), next);
    }

    void closingAPageUnloadsTheNavigator()
    {
        rptAnnexture::rsAnnexure = namedRecord();
        frmReportNav& nav = frmReportNav::get();
        nav.cmdFormNo[2]->click();
        QVERIFY(nav.isLoaded());
        page(2).unload();
        QVERIFY(!nav.isLoaded());
        // The other pages stay loaded and hidden.
        QVERIFY(page(0).isLoaded());
        QVERIFY(!page(0).isVisible());
    }

    // --- the application letter -------------------------------------------------------------

    void letterValuesAreTrimmedAndInCapitals_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name") << "NameOfApplcant" << "RAVI PATIL";
        QTest::newRow("address") << "AddOfApplcant" << "12, STATION ROAD";
        QTest::newRow("building filler") << "BldgNo" << ".....";
        QTest::newRow("village filler") << "vilage" << "----------";
        QTest::newRow("village after Sector No") << "Sector" << "BELGAVI";
        QTest::newRow("ward filler") << "wardNO" << "-------";
        QTest::newRow("CTS") << "CTSNO" << "45/A";
        QTest::newRow("survey") << "plotno" << "12";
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
        QCOMPARE(r.pages[0].find(column)->text, expected);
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
        QVERIFY(p.find("vilage")->rect.left() > p.find("in village")->rect.left());
        QVERIFY(p.find("vilage")->rect.left() < p.find("Sector No")->rect.left());
        QVERIFY(p.find("NameOfApplcant")->font.isBold);
        for (const report::Item& it : p.items) {
            QVERIFY2(r.printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(it.rect), qPrintable(it.name));
            if (it.kind == report::Kind::Label && !it.text.isEmpty())
                QVERIFY2(neededHeight(it) <= it.designRect.height() + 0.5, qPrintable(it.text));
        }
    }
};

QTEST_MAIN(TestAnnexureReport)
#include "tst_annexurereport.moc"
