// The ULC scrutiny window: opening as the document checklist's ULC icon
// opens it, the extract list, the two grids with their in-cell editors and
// the Details button, the choice of the document controlling ownership with
// its rebuild, Save, Close and the key filter.

#include "ULCTestSupport.h"

#include "InputHelpers.h"
#include "ScriptedServices.h"
#include "app/mdiInterface.h"
#include "application/frmAnnexureA.h"
#include "application/frmDocCheckList.h"
#include "platform/AppInfo.h"
#include "platform/FormRegistry.h"
#include "ulc/frmScrutinyULC.h"
#include "ulc/frmULC20aDetails.h"
#include "ulc/frmUS22.h"
#include "ulc/frmUS84.h"
#include "ulc/mdlULC.h"

#include <QTableView>
#include <QtTest>

using namespace ulctest;
using namespace mdlProject;
using namespace testsupport;

namespace {

// Plots A and B with 2 and 1 7/12 extracts, plot C with one property card,
// each extract with its owners and area; the extract editors have saved, so
// the area division holds the four extracts.
void fourExtracts()
{
    Plots(rsPlotRel712, {{"A", 2}, {"B", 1}});
    Plots(rsPlotRelPRC, {{"C", 1}});
    const struct {
        const RecordTableRef& extracts;
        const RecordTableRef& owners;
        int ext;
        double area;
        QStringList names;
    } extracts[] = {
        {rs712Extract, rs712Owner, 1, 100, {"Ram", "Sita"}},
        {rs712Extract, rs712Owner, 2, 200, {"Shyam"}},
        {rs712Extract, rs712Owner, 3, 300, {"Gita"}},
        {rsPRCExtract, rsPRCOwner, 1, 400, {"Mohan"}},
    };
    for (const auto& e : extracts) {
        Add(e.extracts, {{"ExtNo", e.ext}, {"CumulativeArea", e.area}});
        int own = 0;
        for (const QString& name : e.names)
            Add(e.owners, {{"ExtNo", e.ext}, {"OwnNo", ++own}, {"Name", name}});
    }
    intNoOf712Extract = 3;
    intNoOfPRC = 1;
    QVERIFY(forms::Call("frmPRCEXT", "cmdSave_Click"));
    QVERIFY(blnAreaDivisionFilled);
    QCOMPARE(rsAreaDivision->recordCount(), 4);
}

// Opens the window through the document checklist's ULC icon.
frmScrutinyULC& openAsTheChecklistDoes()
{
    frmDocCheckList::get().Image1_Click(3);
    frmScrutinyULC& f = frmScrutinyULC::get();
    f.surface()->activateWindow();
    QApplication::setActiveWindow(f.surface());
    QCoreApplication::processEvents();
    return f;
}

QStringList items(const ComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->listCount(); ++i)
        out << c->list(i);
    return out;
}

} // namespace

class TestULCScrutiny : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        appinfo::SetProgramFolder(QStringLiteral(UZOVIRI_DATA));
        mdiInterface::instance().start();
    }
    void init() { Fresh(); }

    void beforeAnyExtractSaveTheWindowIsEmpty()
    {
        frmScrutinyULC& f = openAsTheChecklistDoes();
        QCOMPARE(f.caption(), QStringLiteral("Scrutiny of U.L.C. Order"));
        QVERIFY(f.isVisible());
        QCOMPARE(f.Top(), 1200);
        QCOMPARE(f.cmbExtract->listCount(), 0);
        QVERIFY(!f.cmbExtract->isEnabled());
        QVERIFY(f.txtNoOfExtranct->text().isEmpty());
        QCOMPARE(f.lblNoOfExt->text(), QStringLiteral("No of 7/12 Extracts"));
        QVERIFY(f.optDocCtrlOwn[0]->value());
        QVERIFY(!f.dgdOwner->hasCurrentRow());
        QVERIFY(!f.dgdULCOrderDetails->hasCurrentRow());
        QVERIFY(f.cmbDocStatus->isHidden());
        QCOMPARE(ctl::BackColor(f.fraDetails), kForm);
    }

    void theProposalDateAndCaseTypeComeFromTheApplicationForm()
    {
        frmAnnexureA& a = frmAnnexureA::get();
        a.DTPicker1->setValue(QDate(2024, 3, 5));
        a.cboCaseType->setListIndex(0);
        frmScrutinyULC& f = frmScrutinyULC::get();
        QCOMPARE(f.txtProposalDate->text(), QStringLiteral("05/03/2024"));
        QCOMPARE(f.txtCaseType->text(), a.cboCaseType->text());
        QVERIFY(f.txtArea->text().isEmpty());
        a.unload();
    }

    void extractListAndGrids()
    {
        fourExtracts();
        frmScrutinyULC& f = openAsTheChecklistDoes();
        QCOMPARE(items(f.cmbExtract), (QStringList{" A ---  EXTRACT 1 ", " A ---  EXTRACT 2 ", " B ---  EXTRACT 3 ",
                                                   " C ---  PRC 1 "}));
        QCOMPARE(f.txtNoOfExtranct->text(), QStringLiteral("4"));
        QCOMPARE(f.lblNoOfExt->text(), QStringLiteral("No of 7/12 Extracts + PRC "));
        QVERIFY(f.cmbExtract->isEnabled());
        // Every extract has an order row, named after its owners.
        QCOMPARE(RowsOf(rsULCDetails, 1, {"Name", "ULCOrderSelection"}), QStringLiteral("Ram,Sita|~"));
        QCOMPARE(rsULCDetails->filter(), QStringLiteral("ExtNo = 1"));

        // Item 0 is shown: extract 1 in both grids, the editors over its cells.
        QCOMPARE(f.dgdOwner->column(1).text(), QStringLiteral("Ram,Sita"));
        QCOMPARE(f.dgdOwner->column(3).caption(), QStringLiteral("Document Status"));
        QCOMPARE(f.dgdOwner->column(1).width(), 7500);
        QVERIFY(f.dgdOwner->column(0).locked());
        QCOMPARE(f.dgdULCOrderDetails->column(1).caption(), QStringLiteral("Owner(s) Name"));
        QVERIFY(!f.dgdULCOrderDetails->column(3).locked());
        QVERIFY(f.dgdULCOrderDetails->column(4).button());
        QVERIFY(f.cmbDocStatus->isVisible());
        QCOMPARE(f.cmbDocStatus->text(), QStringLiteral("---- Select ----"));
        QCOMPARE(f.cmbDocStatus->width(), f.dgdOwner->column(3).width() / 15);
        QVERIFY(f.cmbULCORDERDetails->isVisible());
        QVERIFY(f.cmdDetails->isVisible());

        f.cmbExtract->setListIndex(3);
        QCOMPARE(f.dgdOwner->column(0).text(), QStringLiteral("4"));
        QCOMPARE(f.dgdULCOrderDetails->column(1).text(), QStringLiteral("Mohan"));
        // Showing an extract changes nothing of it.
        QCOMPARE(RowsOf(rsULCDetails, 4, {"ULCOrderSelection"}), QStringLiteral("~"));
    }

    void inCellChoicesAreStoredAndShownAgain()
    {
        fourExtracts();
        frmScrutinyULC& f = openAsTheChecklistDoes();
        f.cmbExtract->setListIndex(1);
        f.cmbDocStatus->setListIndex(1);
        f.cmbULCORDERDetails->setListIndex(3);
        QCOMPARE(RowsOf(rsAreaDivision, 2, {"DocStatus"}), QStringLiteral("1"));
        QCOMPARE(RowsOf(rsULCDetails, 2, {"ULCOrderSelection"}), QStringLiteral("3"));
        QCOMPARE(RowsOf(rsAreaDivision, 1, {"DocStatus"}), QStringLiteral("0"));

        f.cmbExtract->setListIndex(0);
        QCOMPARE(f.cmbDocStatus->text(), QStringLiteral("---- Select ----"));
        f.cmbExtract->setListIndex(1);
        QCOMPARE(f.cmbDocStatus->text(), QStringLiteral("ULC Order"));
        QCOMPARE(f.cmbULCORDERDetails->text(), QStringLiteral("U/S 22"));
        // The cell button places the list again over the same row.
        f.cmbDocStatus->hide();
        f.dgdOwner->ButtonClick(3);
        QVERIFY(f.cmbDocStatus->isVisible());
        QCOMPARE(f.cmbDocStatus->text(), QStringLiteral("ULC Order"));
    }

    // Order number and remarks are typed in the grid; the separators and the
    // other special characters do not enter, "<" does.
    void typingInTheOrderGrid()
    {
        fourExtracts();
        frmScrutinyULC& f = openAsTheChecklistDoes();
        DataGrid& g = *f.dgdULCOrderDetails;
        ctl::SetFocus(&g);
        g.setCurrentCell(0, 3);
        TypeText("1#2&<^3");
        PressKey(Qt::Key_Tab);
        QCOMPARE(RowsOf(rsULCDetails, 1, {"OrderNo"}), QStringLiteral("12<3"));
        g.setCurrentCell(0, 5);
        TypeText("ok ~ fine");
        PressKey(Qt::Key_Tab);
        QCOMPARE(RowsOf(rsULCDetails, 1, {"Remarks"}), QStringLiteral("ok  fine"));
    }

    void detailsOpensTheWindowOfTheOrderKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("window");
        QTest::newRow("8(4)") << "1" << "frmUS84";
        QTest::newRow("20(a)(1)") << "2" << "frmULC20aDetails";
        QTest::newRow("22") << "3" << "frmUS22";
        QTest::newRow("none chosen") << "0" << "";
        QTest::newRow("never chosen") << "" << "";
    }
    void detailsOpensTheWindowOfTheOrderKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, window);
        fourExtracts();
        Order(2, "Shyam", kind, "", "");
        Add(rsULCUS22, {{"FLD1", "75"}, {"FLD2", "25"}, {"ExtNo", 2}});
        frmScrutinyULC& f = openAsTheChecklistDoes();
        f.cmbExtract->setListIndex(1);
        f.cmdDetails->click();
        for (const char* w : {"frmUS84", "frmULC20aDetails", "frmUS22"})
            QCOMPARE(forms::IsLoaded(w) && forms::Get(w).isVisible(), window == QLatin1String(w));
        if (window == "frmUS22")
            QCOMPARE(frmUS22::get().txtAreaExistingStruct->text(), QStringLiteral("75"));
        if (window == "frmULC20aDetails")
            QCOMPARE(frmULC20aDetails::get().caption(), QStringLiteral("ULC Order Under Section  20 (a) (1)"));
    }

    // Straight after an extract is chosen in the list, the first click on
    // Details opens the order window (leaving the list shows the extract
    // again, which must not swallow the click).
    void oneClickOnDetailsRightAfterChoosingAnExtract()
    {
        fourExtracts();
        Order(2, "Shyam", "3", "", "");
        frmScrutinyULC& f = openAsTheChecklistDoes();
        f.cmbExtract->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.cmbExtract));
        f.cmbExtract->setListIndex(1);
        QVERIFY(f.cmdDetails->isVisible());
        // Pressed and released through the window, as the window system
        // delivers a click.
        QWindow* window = f.surface()->window()->windowHandle();
        const QPoint at = f.cmdDetails->mapTo(f.surface()->window(), f.cmdDetails->rect().center());
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QVERIFY(forms::IsLoaded("frmUS22") && frmUS22::get().isVisible());
        QVERIFY(f.cmdDetails->isVisible());
    }

    // Choosing the property card and then the 7/12 extract again keeps every
    // extract with its document status, order kind, number and remarks.
    void switchingTheControllingDocumentKeepsEverything()
    {
        fourExtracts();
        frmScrutinyULC& f = openAsTheChecklistDoes();
        f.cmbExtract->setListIndex(1);
        f.cmbDocStatus->setListIndex(1);
        f.cmbULCORDERDetails->setListIndex(2);
        rsULCDetails->setField("OrderNo", "12/3");
        rsULCDetails->setField("Remarks", "ok");
        rsULCDetails->update();

        f.optDocCtrlOwn[1]->click();
        QVERIFY(!blnIs712Extract);
        QCOMPARE(rsAreaDivision, rsAreaDivisionPRC);
        QCOMPARE(f.lblNoOfExt->text(), QStringLiteral("No of 7/12 Extracts + PRC "));
        QCOMPARE(f.cmbExtract->listIndex(), -1);
        QVERIFY(!f.dgdOwner->hasCurrentRow());
        QVERIFY(f.cmbDocStatus->isHidden());
        QCOMPARE(rsAreaDivision->recordCount(), 4);
        QCOMPARE(RowsOf(rsAreaDivision, 2, {"Name", "DocStatus"}), QStringLiteral("Shyam|1"));
        f.cmbExtract->setListIndex(1);
        QCOMPARE(f.cmbDocStatus->text(), QStringLiteral("ULC Order"));
        mdlULC::makeULCScrutinyXML();
        QVERIFY(strULCScrutinyXML.startsWith("<ULCORDER-SCRUTINY><DOCCONTROLLINGOWNERSHIP>2</DOCCONTROLLINGOWNERSHIP>"
                                             "<NOOFEXTRACT>4</NOOFEXTRACT>"));
        QVERIFY(strULCScrutinyXML.contains("<AREADIVISION>Shyam#200#1</AREADIVISION><ULCORDER>Shyam#2#12/3#ok</ULCORDER>"));

        f.optDocCtrlOwn[0]->click();
        QVERIFY(blnIs712Extract);
        QCOMPARE(f.lblNoOfExt->text(), QStringLiteral("No of 7/12 Extracts + PRC "));
        QCOMPARE(rsAreaDivision->recordCount(), 4);
        QCOMPARE(RowsOf(rsAreaDivision, 2, {"DocStatus"}), QStringLiteral("1"));
        QCOMPARE(RowsOf(rsULCDetails, 2, {"ULCOrderSelection", "OrderNo", "Remarks"}), QStringLiteral("2|12/3|ok"));
    }

    // The title bar's close box hides the window as Close does: the
    // controlling document chosen stays for the next opening and the section.
    void closeBoxKeepsTheControllingDocument()
    {
        fourExtracts();
        frmScrutinyULC& f = openAsTheChecklistDoes();
        f.optDocCtrlOwn[1]->click();
        f.frameWidget()->close();
        QCoreApplication::processEvents();
        QVERIFY(f.isLoaded());
        QVERIFY(!f.isVisible());
        openAsTheChecklistDoes();
        QVERIFY(f.optDocCtrlOwn[1]->value());
        mdlULC::makeULCScrutinyXML();
        QVERIFY(strULCScrutinyXML.startsWith("<ULCORDER-SCRUTINY><DOCCONTROLLINGOWNERSHIP>2</DOCCONTROLLINGOWNERSHIP>"));
    }

    // The rebuild gives every area-division row an order row and refreshes
    // only the names of those that exist.
    void fillRsULCDetailsKeepsTheOrders()
    {
        fourExtracts();
        Order(3, "old name", "1", "8/4", "seen");
        frmScrutinyULC& f = frmScrutinyULC::get();
        f.fillRsULCDetails();
        rsULCDetails->setFilter("");
        QCOMPARE(rsULCDetails->recordCount(), 4);
        QCOMPARE(RowsOf(rsULCDetails, 3, {"Name", "ULCOrderSelection", "OrderNo", "Remarks"}),
                 QStringLiteral("Gita|1|8/4|seen"));
    }

    void saveWritesTheSectionAndShowsTheSameExtract()
    {
        fourExtracts();
        frmScrutinyULC& f = openAsTheChecklistDoes();
        f.cmbExtract->setListIndex(2);
        ScriptedMessages msgs;
        f.cmdSave->click();
        QVERIFY(strULCScrutinyXML.contains("<NOOFEXTRACT>4</NOOFEXTRACT>"));
        QVERIFY(strULCScrutinyXML.contains("<EXTRACT-4 DOCTYPE = 'PRC' ><AREADIVISION>Mohan#400#0</AREADIVISION>"));
        QCOMPARE(f.cmbExtract->listIndex(), 2);
        QCOMPARE(f.dgdOwner->column(1).text(), QStringLiteral("Gita"));
        QVERIFY(f.cmbDocStatus->isVisible());
        QVERIFY(msgs.shown().isEmpty());

        f.cmdClose->click();
        QVERIFY(!f.isVisible());
        QVERIFY(f.isLoaded());
    }

    // The save-all sequence's steps: the rebuild leaves the whole area
    // division in view, so that the section is written.
    void saveAllStepsWriteTheSection()
    {
        fourExtracts();
        frmScrutinyULC& f = openAsTheChecklistDoes();
        f.cmbExtract->setListIndex(1);
        QVERIFY(forms::Call("frmScrutinyULC", "optDocCtrlOwn_Click"));
        QCOMPARE(rsAreaDivision->recordCount(), 4);
        QVERIFY(forms::Call("mdlProject", "makeULCScrutinyXML"));
        QVERIFY(strULCScrutinyXML.contains("<NOOFEXTRACT>4</NOOFEXTRACT>"));
    }
};

QTEST_MAIN(TestULCScrutiny)
#include "tst_ulcscrutiny.moc"
