// The three order windows: 8(4) with its plot rows, total and surplus;
// 20(a)(1) with its scheme tables, prefill, save and fill; 22. Each is filled
// for the extract the scrutiny window stands on and keeps to it.

#include "ULCTestSupport.h"

#include "InputHelpers.h"
#include "ScriptedServices.h"
#include "landrecords/frmPlotExtractRelation.h"
#include "platform/Form.h"
#include "ulc/SchemeTables.h"
#include "ulc/US84Rules.h"
#include "ulc/frmULC20aDetails.h"
#include "ulc/frmUS22.h"
#include "ulc/frmUS84.h"
#include "ulc/mdlULC.h"

#include "platform/Convert.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QtTest>

using namespace ulctest;
using namespace mdlProject;
using namespace testsupport;

namespace {

// The scrutiny window stands on the extract: rsULCDetails restricted to it,
// on its row.
void standOn(int ext)
{
    rsULCDetails->setFilter("");
    if (RowsOf(rsULCDetails, ext, {"ExtNo"}).isEmpty())
        Order(ext, QStringLiteral("Owner %1").arg(ext), "", "", "");
    rsULCDetails->setFilter(QStringLiteral("ExtNo = %1").arg(ext));
}

template <class W>
W& shown()
{
    W& w = W::get();
    w.show();
    w.surface()->activateWindow();
    QApplication::setActiveWindow(w.surface());
    QCoreApplication::processEvents();
    return w;
}

QStringList gridColumn(const DataGrid& g, int col)
{
    QStringList out;
    const QAbstractItemModel* m = g.view()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, col).data().toString();
    return out;
}

void focus(QWidget* w)
{
    ctl::SetFocus(w);
    QCoreApplication::processEvents();
}

// The inputs every count typed is tried with: the count it is taken as, or
// -1 where it is refused.
const std::pair<const char*, int> kTypedCounts[] = {
    {"1e3", -1}, {"2.5", -1}, {"abc", -1}, {"1,000", -1}, {"99999", -1}, {"32768", -1},
    {"-1", -1},  {"", -1},    {" 12 ", 12}, {"32767", 32767}, {"0", 0},
};

// Types over what a box holds, as the user does: all of it selected, then
// the text typed (an empty text deletes it).
void typeOver(QWidget* box)
{
    focus(box);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
}
void typeOver(QWidget* box, const QString& text)
{
    typeOver(box);
    if (text.isEmpty())
        PressKey(Qt::Key_Backspace);
    TypeText(text);
}

// Types into a grid cell (an empty text: a digit typed, then taken back);
// the edit is left open.
void typeInCell(DataGrid* g, int row, int col, const QString& text)
{
    focus(g);
    g->setCurrentCell(row, col);
    if (text.isEmpty()) {
        TypeText("5");
        PressKey(Qt::Key_Backspace);
    }
    TypeText(text);
}

int rowsOf(const RecordTableRef& t, int ext)
{
    const QString keep = t->filter();
    t->setFilter(QStringLiteral("ExtNo = %1").arg(ext));
    const int n = t->recordCount();
    t->setFilter(keep);
    return n;
}

// What the section writer writes of extract 1's 20(a)(1) order: its 17
// header values, then its seven figure pairs "FLD2^FLD3".
QStringList written20a1()
{
    const QString section = mdlULC::ULCScrutinySection(false, 1, 0);
    static const QRegularExpression block(QStringLiteral("<ULC-US-20a1>(.*?)</ULC-US-20a1>"));
    return block.match(section).captured(1).split(QLatin1Char('#'));
}

} // namespace

class TestULCOrders : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Fresh();
        standOn(1);
    }

    // ---- 8(4) --------------------------------------------------------------

    void plotCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");   // -1: refused
        QTest::newRow("blank") << "" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("three with blanks") << " 3 " << 3;
        QTest::newRow("the most") << "32767" << 32767;
        QTest::newRow("too many") << "32768" << -1;
        QTest::newRow("a fraction") << "1.5" << -1;
        QTest::newRow("words") << "two" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("exponent") << "1e3" << -1;
        QTest::newRow("grouping") << "1,000" << -1;
        QTest::newRow("five nines") << "99999" << -1;
        QTest::newRow("a point") << "2.5" << -1;
        QTest::newRow("twelve with blanks") << " 12 " << 12;
    }
    void plotCount()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(us84::PlotCount(text).value_or(-1), count);
    }

    void totalsAndSurplus_data()
    {
        QTest::addColumn<QStringList>("plotAreas");
        QTest::addColumn<QString>("greenBelt");
        QTest::addColumn<QString>("deduction");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("surplus");
        QTest::newRow("words count nothing") << QStringList{"12.5", "7", "abc"} << "" << "" << "19.50" << "19.5";
        QTest::newRow("no group separator") << QStringList{"1234.5"} << "0" << "0" << "1234.50" << "1234.5";
        QTest::newRow("no plots") << QStringList{} << "" << "" << "0.00" << "0";
        QTest::newRow("deduction and green belt") << QStringList{"60", "40"} << "0" << "5.5" << "100.00" << "94.5";
        QTest::newRow("below zero") << QStringList{"100"} << "50" << "55" << "100.00" << "-5";
        QTest::newRow("a number at the start counts") << QStringList{"10 sq m", "2.5x"} << "1a" << "" << "12.50" << "11.5";
    }
    void totalsAndSurplus()
    {
        QFETCH(QStringList, plotAreas);
        QFETCH(QString, greenBelt);
        QFETCH(QString, deduction);
        QFETCH(QString, total);
        QFETCH(QString, surplus);
        QCOMPARE(us84::TotalArea(plotAreas), total);
        QCOMPARE(us84::Surplus(total, greenBelt, deduction).value_or("none"), surplus);
        QVERIFY(!us84::Surplus("abc", "1", "1"));
    }

    void plotRowsFollowTheCountAndKeepTheirFigures()
    {
        frmUS84& w = shown<frmUS84>();
        w.fillUS84();
        AddValues(rsUS84Table, {"No", "Village"}, {"1", "other extract"}, 2);
        focus(w.txtNoOfPlotOwnedByApplicant);
        TypeText("3");
        PressKey(Qt::Key_Tab);
        QCOMPARE(RowsOf(rsUS84Table, 1, {"No", "Village"}), QStringLiteral("1|~/2|~/3|~"));
        QCOMPARE(gridColumn(*w.dgdTableAB, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(w.dgdTableAB->column(0).width(), 0);
        QCOMPARE(w.dgdTableAB->column(13).caption(), QStringLiteral("[Recreational gnd]"));

        // Figures typed in the grid go to the rows; the total follows the
        // Total Area column.
        w.dgdTableAB->setCurrentCell(0, 1);
        focus(w.dgdTableAB);
        TypeText("Wakad");
        w.dgdTableAB->setCurrentCell(0, 4);
        TypeText("12.5");
        w.dgdTableAB->setCurrentCell(1, 4);
        TypeText("7");
        w.dgdTableAB->setCurrentCell(2, 1);
        QCOMPARE(w.lblTotalArea->text(), QStringLiteral("19.50"));
        QCOMPARE(w.txtTotAreaOwnerShip->text(), QStringLiteral("19.50"));
        QCOMPARE(w.txtSurplusArea->text(), QStringLiteral("19.5"));

        // Passing through the count box keeps them.
        focus(w.txtNoOfPlotOwnedByApplicant);
        PressKey(Qt::Key_Tab);
        QCOMPARE(RowsOf(rsUS84Table, 1, {"Village", "TotalArea"}), QStringLiteral("Wakad|12.5/~|7/~|~"));

        // Another count makes the rows anew, with their total.
        focus(w.txtNoOfPlotOwnedByApplicant);
        w.txtNoOfPlotOwnedByApplicant->selectAll();
        TypeText("2");
        PressKey(Qt::Key_Tab);
        QCOMPARE(RowsOf(rsUS84Table, 1, {"No", "Village"}), QStringLiteral("1|~/2|~"));
        QCOMPARE(w.lblTotalArea->text(), QStringLiteral("0.00"));
        QCOMPARE(RowsOf(rsUS84Table, 2, {"Village"}), QStringLiteral("other extract"));

        // A blank count is 0: no rows.
        focus(w.txtNoOfPlotOwnedByApplicant);
        w.txtNoOfPlotOwnedByApplicant->clear();
        PressKey(Qt::Key_Tab);
        QCOMPARE(w.txtNoOfPlotOwnedByApplicant->text(), QStringLiteral("0"));
        QCOMPARE(RowsOf(rsUS84Table, 1, {"No"}), QString());
        w.unload();
    }

    // A refused count goes back to the count last taken; the focus stays
    // in the box and the rows stay as they were.
    void aCountBeyondTheMostIsRefused()
    {
        frmUS84& w = shown<frmUS84>();
        w.fillUS84();
        focus(w.txtNoOfPlotOwnedByApplicant);
        TypeText("2");
        PressKey(Qt::Key_Tab);
        ScriptedMessages msgs;
        focus(w.txtNoOfPlotOwnedByApplicant);
        w.txtNoOfPlotOwnedByApplicant->selectAll();
        TypeText("40000");
        PressKey(Qt::Key_Tab);
        QCOMPARE(msgs.prompts(), QStringList{mdlProject::CountRefusedMessage()});
        QCOMPARE(QApplication::focusWidget(), w.txtNoOfPlotOwnedByApplicant);
        QCOMPARE(w.txtNoOfPlotOwnedByApplicant->text(), QStringLiteral("2"));
        QCOMPARE(RowsOf(rsUS84Table, 1, {"No"}), QStringLiteral("1/2"));
        // Letters and special characters do not enter the box.
        w.txtNoOfPlotOwnedByApplicant->clear();
        TypeText("a#2");
        PasteText(w.txtNoOfPlotOwnedByApplicant, "x1");
        QCOMPARE(w.txtNoOfPlotOwnedByApplicant->text(), QStringLiteral("21"));
        w.unload();
    }

    // The plot count is taken as the box holds it (its keys take digits
    // only) or refused with the one message, keeping the count it had and
    // the rows; Save stores the count kept. An emptied box is 0 and leaves
    // the extract without plot rows.
    void countsTypedInThe84Box_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rows");   // -1: refused
        for (const auto& [typed, count] : kTypedCounts) {
            const QString held = QString(typed).remove(QRegularExpression(QStringLiteral("[^0-9]")));
            const std::optional<qint32> taken = mdlProject::TypedCount(held);
            // Nothing of "abc" enters: the box keeps its count of 2.
            const int rows = held.isEmpty() ? (QString(typed).isEmpty() ? 0 : 2) : taken ? int(*taken) : -1;
            QTest::addRow("\"%s\"", typed) << QString(typed) << rows;
        }
    }
    void countsTypedInThe84Box()
    {
        QFETCH(QString, typed);
        QFETCH(int, rows);
        frmUS84& w = shown<frmUS84>();
        w.fillUS84();
        typeOver(w.txtNoOfPlotOwnedByApplicant, "2");
        PressKey(Qt::Key_Tab);
        rsUS84Table->setAbsolutePosition(1);
        rsUS84Table->setField("Village", "Wakad");

        ScriptedMessages msgs;
        typeOver(w.txtNoOfPlotOwnedByApplicant, typed);
        PressKey(Qt::Key_Tab);
        if (rows < 0) {
            QCOMPARE(msgs.prompts(), QStringList{mdlProject::CountRefusedMessage()});
            QCOMPARE(msgs.last().title, QStringLiteral("ULC Order Under Section 8 (4)"));
            QCOMPARE(QApplication::focusWidget(), w.txtNoOfPlotOwnedByApplicant);
            QCOMPARE(w.txtNoOfPlotOwnedByApplicant->text(), QStringLiteral("2"));
            QCOMPARE(RowsOf(rsUS84Table, 1, {"No", "Village"}), QStringLiteral("1|Wakad/2|~"));
        } else {
            QCOMPARE(msgs.prompts(), QStringList());
            QCOMPARE(rowsOf(rsUS84Table, 1), rows);
            QCOMPARE(w.dgdTableAB->view()->model()->rowCount(), rows);
        }
        w.saveUS84();
        QCOMPARE(RowsOf(rsUS84, 1, {"NoOfPlots"}), rows < 0 ? QStringLiteral("2") : QString::number(rows));
        w.unload();
    }

    // The refusal is a box the user closes with a key. Neither that key
    // nor the keys typed next reach a plot row: the focus is back in the
    // count box, whether the count was left with Tab, Enter or a click.
    void keysAfterARefusedCountStayInTheCountBox_data()
    {
        QTest::addColumn<Qt::Key>("leave");   // no key: a click on a plot cell
        QTest::addColumn<Qt::Key>("close");
        const std::pair<Qt::Key, const char*> leaves[] = {
            {Qt::Key_Tab, "Tab"}, {Qt::Key_Return, "Enter"}, {Qt::Key_unknown, "a click"}};
        const std::pair<Qt::Key, const char*> closes[] = {
            {Qt::Key_Return, "Enter"}, {Qt::Key_Space, "Space"}, {Qt::Key_Escape, "Esc"}};
        for (const auto& [leave, leaveName] : leaves)
            for (const auto& [close, closeName] : closes)
                QTest::addRow("left with %s, closed with %s", leaveName, closeName) << leave << close;
    }
    void keysAfterARefusedCountStayInTheCountBox()
    {
        QFETCH(Qt::Key, leave);
        QFETCH(Qt::Key, close);
        AddValues(rsUS84, {"CaseNo", "NoOfPlots"}, {"C-1", "1"}, 1);
        AddValues(rsUS84Table, {"No", "Village", "Taluka"}, {"1", "Wakad", "Taluka East"}, 1);
        frmUS84& w = shown<frmUS84>();
        w.fillUS84();
        QCOMPARE(w.txtNoOfPlotOwnedByApplicant->text(), QStringLiteral("1"));
        w.dgdTableAB->setCurrentCell(0, 2);
        focus(w.txtNoOfPlotOwnedByApplicant);
        w.txtNoOfPlotOwnedByApplicant->selectAll();
        TypeText("40000");

        ScriptedMessages msgs;
        msgs.answerWithKey(close);
        if (leave == Qt::Key_unknown)
            QTest::mouseClick(w.dgdTableAB->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              w.dgdTableAB->cellRect(2).center());
        else
            PressKey(leave);
        QTRY_COMPARE(msgs.prompts(), QStringList{mdlProject::CountRefusedMessage()});
        QTest::qWait(50);   // the window active again, the closing key released
        QCOMPARE(QApplication::focusWidget(), w.txtNoOfPlotOwnedByApplicant);
        TypeText("9");

        QCOMPARE(QApplication::focusWidget(), w.txtNoOfPlotOwnedByApplicant);
        QCOMPARE(w.txtNoOfPlotOwnedByApplicant->text(), QStringLiteral("19"));
        QVERIFY(!w.dgdTableAB->isEditing());
        QCOMPARE(RowsOf(rsUS84Table, 1, {"No", "Village", "Taluka"}), QStringLiteral("1|Wakad|Taluka East"));
        QCOMPARE(msgs.shown().size(), 1);
        w.unload();
    }

    // Screen readers know the ULC grids (their tables, which take the
    // focus) by the caption above each.
    void gridsAreNamedByTheCaptionAboveThem_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("name");
        QTest::newRow("area division") << "frmScrutinyULC" << "dgdOwner" << "Area Division : Partly Combined";
        QTest::newRow("ULC orders") << "frmScrutinyULC" << "dgdULCOrderDetails" << "ULC Order :";
        QTest::newRow("8(4) plots") << "frmUS84" << "dgdTableAB" << "Table (A)/(B) Land record information";
        QTest::newRow("20(a)(1) schemes") << "frmULC20aDetails" << "dgdSchemeDetails" << "Table For Special Dispense Scheme";
    }
    void gridsAreNamedByTheCaptionAboveThem()
    {
        QFETCH(QString, window);
        QFETCH(QString, grid);
        QFETCH(QString, name);
        Form* w = Form::byName(window);
        w->show();
        if (window == "frmULC20aDetails") {
            // The table shows once a scheme is chosen and item xiii answered Yes.
            frmULC20aDetails& order = frmULC20aDetails::get();
            order.cmbSchemaType->setListIndex(1);
            order.IsUlCUS84Submitted[1]->setValue(true);
            order.IsReservationCondition[1]->setValue(true);
        }
        auto* g = static_cast<DataGrid*>(w->control(grid));
        QVERIFY(g->isVisible());
        focus(g);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(g->view());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), name);
        w->unload();
    }

    // The window keeps to the extract it was filled for when the scrutiny
    // window moves on to another one: passing through the count box changes
    // no extract's rows, another count makes the rows of the window's own
    // extract anew, and Save stores the window's own extract.
    void theOrderStaysWithItsExtract()
    {
        AddValues(rsUS84Table, {"No", "Village"}, {"1", "Wakad"}, 2);
        AddValues(rsUS84Table, {"No", "Village"}, {"2", "Baner"}, 2);
        frmUS84& w = shown<frmUS84>();
        w.fillUS84();                      // extract 1: no rows, an empty count
        standOn(2);
        focus(w.txtNoOfPlotOwnedByApplicant);
        PressKey(Qt::Key_Tab);
        QCOMPARE(w.txtNoOfPlotOwnedByApplicant->text(), QStringLiteral("0"));
        QCOMPARE(RowsOf(rsUS84Table, 2, {"No", "Village"}), QStringLiteral("1|Wakad/2|Baner"));
        QCOMPARE(RowsOf(rsUS84Table, 1, {"No"}), QString());

        standOn(1);
        w.fillUS84();
        focus(w.txtNoOfPlotOwnedByApplicant);
        TypeText("3");
        PressKey(Qt::Key_Tab);
        standOn(2);
        focus(w.txtNoOfPlotOwnedByApplicant);
        PressKey(Qt::Key_Tab);               // unchanged: nothing changes
        QCOMPARE(RowsOf(rsUS84Table, 1, {"No"}), QStringLiteral("1/2/3"));
        QCOMPARE(RowsOf(rsUS84Table, 2, {"No", "Village"}), QStringLiteral("1|Wakad/2|Baner"));
        focus(w.txtNoOfPlotOwnedByApplicant);
        w.txtNoOfPlotOwnedByApplicant->selectAll();
        TypeText("1");
        PressKey(Qt::Key_Tab);
        QCOMPARE(RowsOf(rsUS84Table, 1, {"No"}), QStringLiteral("1"));
        QCOMPARE(RowsOf(rsUS84Table, 2, {"No", "Village"}), QStringLiteral("1|Wakad/2|Baner"));
        QCOMPARE(gridColumn(*w.dgdTableAB, 0), QStringList{"1"});

        w.txtCaseNumber->setText("C-1");
        w.saveUS84();
        QCOMPARE(RowsOf(rsUS84, 1, {"CaseNo", "NoOfPlots"}), QStringLiteral("C-1|1"));
        QCOMPARE(RowsOf(rsUS84, 2, {"CaseNo"}), QString());
        w.unload();
    }

    // Enter moves on as Tab: from a row's last figure to the next row's
    // first, and out of the grid after the last row.
    void enterInThePlotGrid()
    {
        frmUS84& w = shown<frmUS84>();
        w.fillUS84();
        w.txtNoOfPlotOwnedByApplicant->setText("3");
        w.FillRecords();
        focus(w.dgdTableAB);
        w.dgdTableAB->setCurrentCell(0, 15);
        PressKey(Qt::Key_Return);
        QCOMPARE(w.dgdTableAB->currentViewRow(), 1);
        QCOMPARE(w.dgdTableAB->col(), 1);
        w.dgdTableAB->setCurrentCell(2, 15);
        PressKey(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtTotAreaOwnerShip);
        w.unload();
    }

    void blankAreaBoxesBecomeZero()
    {
        AddValues(rsUS84Table, {"No", "TotalArea"}, {"1", "100"}, 1);
        frmUS84& w = shown<frmUS84>();
        w.fillUS84();
        w.txtAreaDeduction->setText("5.5");
        w.txtGreenBelt->setText("3");
        w.txtGreenBelt->setText("");
        QCOMPARE(w.txtGreenBelt->text(), QStringLiteral("0"));
        QCOMPARE(w.txtTotAreaOwnerShip->text(), QStringLiteral("100.00"));
        QCOMPARE(w.txtSurplusArea->text(), QStringLiteral("94.5"));
        w.unload();
    }

    void saveAndFill84()
    {
        AddValues(rsUS84Table, {"No", "TotalArea"}, {"1", "60"}, 1);
        AddValues(rsUS84Table, {"No", "TotalArea"}, {"2", "40"}, 1);
        frmUS84& w = shown<frmUS84>();
        w.fillUS84();
        w.txtCaseNumber->setText(" C-1 ");
        w.dtpResultDate->setValue(QDate(2020, 2, 1));
        w.txtApplicantName->setText("Ram");
        w.txtNoOfPlotOwnedByApplicant->setText("2");
        w.txtAreaDeduction->setText("10");
        w.txtGreenBelt->setText("20");
        w.txtSurveyNo->setText("S1");
        w.saveUS84();
        w.saveUS84();
        QCOMPARE(RowsOf(rsUS84, 1, kUS84 + QStringList{"NoOfPlots"}),
                 QStringLiteral("C-1|01/02/2020|Ram||100.00|10|20|70|S1|2"));

        // Another extract without a saved header: empty boxes, not extract 1's.
        standOn(2);
        w.fillUS84();
        QVERIFY(w.txtCaseNumber->text().isEmpty());
        QVERIFY(w.txtApplicantName->text().isEmpty());
        QVERIFY(w.txtAreaDeduction->text().isEmpty());
        QVERIFY(w.txtNoOfPlotOwnedByApplicant->text().isEmpty());
        QCOMPARE(w.txtTotAreaOwnerShip->text(), QStringLiteral("0.00"));
        QCOMPARE(w.dtpResultDate->value().date(), QDate::currentDate());
        QCOMPARE(w.dgdTableAB->view()->model()->rowCount(), 0);
        // Saving it does not touch extract 1.
        w.txtCaseNumber->setText("C-2");
        w.saveUS84();
        QCOMPARE(RowsOf(rsUS84, 1, {"CaseNo"}), QStringLiteral("C-1"));

        // Back on extract 1: its values, the surplus computed afresh.
        standOn(1);
        w.fillUS84();
        QCOMPARE(w.txtCaseNumber->text(), QStringLiteral("C-1"));
        QCOMPARE(w.dtpResultDate->value().date(), QDate(2020, 2, 1));
        QCOMPARE(w.txtSurplusArea->text(), QStringLiteral("70"));
        QCOMPARE(w.dgdTableAB->view()->model()->rowCount(), 2);

        // A header whose date is empty and whose columns hold no value.
        Add(rsUS84, {{"AppName", "Sita"}, {"ExtNo", 3}});
        standOn(3);
        w.fillUS84();
        QCOMPARE(w.txtCaseNumber->text(), QStringLiteral("0"));
        QCOMPARE(w.txtApplicantAddress->text(), QString());
        QCOMPARE(w.dtpResultDate->value().date(), QDate::currentDate());

        // A row holding only its ExtNo (a new extract of the plot relation)
        // is no saved header.
        standOn(1);
        w.fillUS84();
        Add(rsUS84, {{"ExtNo", 4}});
        standOn(4);
        w.fillUS84();
        QVERIFY(w.txtCaseNumber->text().isEmpty());
        QVERIFY(w.txtSurveyNo->text().isEmpty());
        w.unload();
    }

    void specialCharactersDoNotEnterThe84Window()
    {
        frmUS84& w = shown<frmUS84>();
        w.fillUS84();
        focus(w.txtApplicantName);
        TypeText("A#B^C");
        PasteText(w.txtApplicantName, "&D");
        QCOMPARE(w.txtApplicantName->text(), QStringLiteral("ABCD"));
        w.unload();
    }

    // ---- 20(a)(1) ----------------------------------------------------------

    void schemeTables_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<bool>("details");
        const QStringList tenementCaptions{"No", "TenementArea", "No of tenement to be constructed",
                                           "No of tenement to be sold to govt. nominees at fixed rate", ""};
        const QList<int> tenementWidths{500, 4000, 3600, 6000, 0};
        const QString builtUp = "Build-up Area to be sold to govt. nominees at fixed rate . :";
        QTest::newRow("Plotting Scheme")
            << 1 << QStringList{"i|Up to 100 sq. mts.", "ii|Up to 250 sq. mts.", "iii|Up to 500 sq. mts."}
            << QStringList{"No", "Size of plots", "No. of plots", "", ""} << QList<int>{500, 4000, 3600, 0, 0}
            << "Total number of plots to be developed :" << true;
        QTest::newRow("Component A Scheme")
            << 2
            << QStringList{"i|Site & Services", "ii|Core Houses", "iii|One room tenements",
                           "iv|Tenements upto 25.0 sq. mts.", "v|Tenements upto 40.0 sq. mts.",
                           "vi|Tenements upto 50.0 sq. mts.", "vii|Tenements upto 80.0 sq. mts."}
            << tenementCaptions << tenementWidths << builtUp << false;
        QTest::newRow("Component B Scheme")
            << 3
            << QStringList{"i|Tenements upto 25.0 sq. mts. (0-25.0)", "ii|Tenements upto 40.0 sq. mts. (25.1-40.0)",
                           "iii|Tenements upto 50.0 sq. mts. (40.1-50.0)", "iv|Tenements upto 80.0 sq. mts. (50.1-80.0)"}
            << tenementCaptions << tenementWidths << builtUp << false;
        QTest::newRow("Special Dispense Scheme")
            << 4
            << QStringList{"i|Tenement upto 25.0 sq. mts. (0-25.0)", "ii|Tenement upto 40.0 sq. mts. (25.1-40.0)",
                           "iii|Tenement upto 50.0 sq. mts. (40.1-50.0)", "iv|Tenement upto 80.0 sq. mts. (50.1-80.0)"}
            << tenementCaptions << tenementWidths << builtUp << false;
    }
    void schemeTables()
    {
        QFETCH(int, position);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, widths);
        QFETCH(QString, figure);
        QFETCH(bool, details);
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        w.fillUS20a1();
        w.txtDetails->setText("d");
        w.cmbSchemaType->setListIndex(position);
        QStringList shownRows;
        for (int r = 0; r < w.dgdSchemeDetails->view()->model()->rowCount(); ++r)
            shownRows << gridColumn(*w.dgdSchemeDetails, 0)[r] + "|" + gridColumn(*w.dgdSchemeDetails, 1)[r];
        QCOMPARE(shownRows, rows);
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(w.dgdSchemeDetails->column(c).caption(), captions[c]);
            // Widths are kept in whole pixels of 15 twips.
            QVERIFY2(qAbs(w.dgdSchemeDetails->column(c).width() - widths[c]) < 15, qPrintable(captions[c]));
        }
        QVERIFY(w.dgdSchemeDetails->column(1).locked());
        QVERIFY(!w.dgdSchemeDetails->column(2).locked());
        QCOMPARE(w.lblSpecDispScheme->text(), figure);
        QCOMPARE(w.txtDetails->isVisibleTo(w.surface()), details);
        QCOMPARE(w.txtDetails->text().isEmpty(), !details);
        // The extract's figure rows exist from the first choice on.
        QCOMPARE(RowsOf(rsSchemeFLD2, 1, {"FLD1"}), QStringLiteral("~"));
        QCOMPARE(RowsOf(rsSchemeFLD3, 1, {"ExtNo"}), QStringLiteral("1"));

        // The placeholder empties the table and keeps the captions.
        w.cmbSchemaType->setListIndex(0);
        QCOMPARE(w.dgdSchemeDetails->view()->model()->rowCount(), 0);
        QVERIFY(!w.txtDetails->isVisibleTo(w.surface()));
        for (int c = 0; c < 5; ++c)
            QCOMPARE(w.dgdSchemeDetails->column(c).caption(), captions[c]);
        w.unload();
    }

    void opensCentredAndItsPlaceholderShowsNoColumnNames()
    {
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        const QRect screen = w.surface()->screen()->availableGeometry();
        QVERIFY((w.surface()->frameGeometry().center() - screen.center()).manhattanLength() <= 3);
        // The placeholder chosen first: an empty table without the record's
        // column names.
        w.IsReservationCondition[1]->click();
        w.cmbSchemaType->setListIndex(0);
        QVERIFY(w.dgdSchemeDetails->isVisible());
        const QAbstractItemModel* m = w.dgdSchemeDetails->view()->model();
        QCOMPARE(m->rowCount(), 0);
        for (int c = 0; c < m->columnCount(); ++c)
            QVERIFY2(w.dgdSchemeDetails->view()->isColumnHidden(c)
                         || !QStringList({"No", "FLD1", "FLD2", "FLD3", "ExtNo"})
                                 .contains(m->headerData(c, Qt::Horizontal).toString()),
                     qPrintable(m->headerData(c, Qt::Horizontal).toString()));
        w.unload();
    }

    void freshWindowShowsOnlyTheDetailsFrame()
    {
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        w.fillUS20a1();
        QVERIFY(w.fraExt->isVisible());
        QVERIFY(!w.frmCommonSchema->isVisible());
        QVERIFY(!w.fraTableForDispenseScheme->isVisible());
        QCOMPARE(w.cmbSchemaType->listIndex(), -1);
        QVERIFY(w.txtDetails->isVisible());
        w.IsUlCUS84Submitted[1]->click();
        QVERIFY(w.frmCommonSchema->isVisible());
        w.IsReservationCondition[1]->click();
        QVERIFY(w.fraTableForDispenseScheme->isVisible());
        w.IsReservationCondition[0]->click();
        QVERIFY(!w.fraTableForDispenseScheme->isVisible());
        w.IsUlCUS84Submitted[0]->click();
        QVERIFY(!w.frmCommonSchema->isVisible());
        w.DTPAppllication->setValue(QDate(2009, 3, 5));
        QCOMPARE(w.txtCommonScheme[1]->text(), QStringLiteral("05/03/2009"));
        // Each item is announced by its caption, the ampersand shown once.
        QCOMPARE(AccessibleName(w.txtCommonScheme[10]),
                 QStringLiteral("Area under internal road & open space in the scheme"));
        QCOMPARE(AccessibleName(w.DTPAppllication), QStringLiteral("Date Of Application"));
        w.unload();
    }

    void prefillFromThe84Order_data()
    {
        QTest::addColumn<QStringList>("villages");
        QTest::addColumn<QStringList>("surveys");
        QTest::addColumn<QString>("surplus");   // "-" for no 8(4) header
        QTest::addColumn<QString>("iii");
        QTest::addColumn<QString>("iv");
        QTest::addColumn<QString>("v");
        QTest::addColumn<int>("messages");
        QTest::newRow("an empty village inside") << QStringList{"V1", "", "V3"} << QStringList{"12", "13", "14"}
                                                 << "1234.50" << "V1,,V3" << "12,13,14" << "1234.5" << 0;
        QTest::newRow("an empty village first") << QStringList{"", "V2"} << QStringList{" 7 ", "8"} << "" << "V2"
                                                << "7,8" << "0" << 0;
        QTest::newRow("no 8(4) order") << QStringList{} << QStringList{} << "-" << "" << "" << "0" << 0;
        QTest::newRow("a surplus that is no number") << QStringList{"V"} << QStringList{"1"} << "abc" << "V" << "1"
                                                     << "0" << 1;
    }
    void prefillFromThe84Order()
    {
        QFETCH(QStringList, villages);
        QFETCH(QStringList, surveys);
        QFETCH(QString, surplus);
        QFETCH(QString, iii);
        QFETCH(QString, iv);
        QFETCH(QString, v);
        QFETCH(int, messages);
        for (int r = 0; r < villages.size(); ++r)
            AddValues(rsUS84Table, {"No", "Village", "SrNo"}, {QString::number(r + 1), villages[r], surveys[r]}, 1);
        AddValues(rsUS84Table, {"No", "Village", "SrNo"}, {"1", "elsewhere", "99"}, 2);
        if (surplus != "-")
            Add(rsUS84, {{"Surplus", surplus}, {"ExtNo", 1}});
        ScriptedMessages msgs;
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        w.fillUS20a1();
        w.txtCommonScheme[2]->setText("typed");
        w.IsUlCUS84Submitted[0]->click();   // No also prefills
        QCOMPARE(w.txtCommonScheme[2]->text(), iii);
        QCOMPARE(w.txtCommonScheme[3]->text(), iv);
        QCOMPARE(w.txtCommonScheme[4]->text(), v);
        QCOMPARE(msgs.shown().size(), messages);
        if (messages)
            QCOMPARE(msgs.last().prompt, QStringLiteral("Error In function DisplayFields From US 84 "));
        w.unload();
    }

    void saveAndFill20a1()
    {
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        w.fillUS20a1();
        // Nothing chosen: "-1", neither answer "2", rows with no figures.
        w.saveUS20a1();
        QCOMPARE(RowsOf(rsULCUS20a1, 1, {"TypeOfScheme", "AMGSubmitted", "Condition"}), QStringLiteral("-1|2|2"));
        QCOMPARE(RowsOf(rsSchemeFLD2, 1, kFigures), QStringLiteral("~|~|~|~|~|~|~"));

        // Component A with seven figure pairs.
        w.cmbSchemaType->setListIndex(2);
        for (int r = 0; r < 7; ++r) {
            rsULCOrderUS20a1->setAbsolutePosition(r + 1);
            rsULCOrderUS20a1->setField("FLD2", QStringLiteral(" %1 ").arg(r + 1));
            rsULCOrderUS20a1->setField("FLD3", QString::number(10 * (r + 1)));
        }
        w.IsUlCUS84Submitted[1]->click();
        w.txtCommonScheme[0]->setText(" IN1 ");
        w.DTPAppllication->setValue(QDate(2009, 3, 5));
        w.IsReservationCondition[0]->click();
        w.txtSpeDisScheme->setText("500");
        w.saveUS20a1();
        w.saveUS20a1();
        QCOMPARE(RowsOf(rsULCUS20a1, 1, {"TypeOfScheme", "AMGSubmitted", "i", "ii", "v", "Condition", "SpecDisc"}),
                 QStringLiteral("2|1| IN1 |05/03/2009|0|0|500"));
        QCOMPARE(RowsOf(rsSchemeFLD2, 1, kFigures), QStringLiteral("1|2|3|4|5|6|7"));
        QCOMPARE(RowsOf(rsSchemeFLD3, 1, kFigures), QStringLiteral("10|20|30|40|50|60|70"));

        // Plotting shows the first three stored figures; saving keeps three.
        w.cmbSchemaType->setListIndex(1);
        QCOMPARE(gridColumn(*w.dgdSchemeDetails, 2), (QStringList{"1", "2", "3"}));
        w.saveUS20a1();
        QCOMPARE(RowsOf(rsSchemeFLD2, 1, kFigures), QStringLiteral("1|2|3|~|~|~|~"));
        // The hidden third column still carries the stored figures.
        QCOMPARE(RowsOf(rsSchemeFLD3, 1, kFigures), QStringLiteral("10|20|30|~|~|~|~"));

        // Another extract without saved values (a row holding only its
        // ExtNo, as the plot relation editor adds): the window as freshly opened.
        Add(rsULCUS20a1, {{"ExtNo", 2}});
        standOn(2);
        w.fillUS20a1();
        QCOMPARE(w.cmbSchemaType->listIndex(), -1);
        QVERIFY(!w.IsUlCUS84Submitted[1]->value());
        QVERIFY(!w.frmCommonSchema->isVisible());
        QVERIFY(w.txtCommonScheme[0]->text().isEmpty());
        QVERIFY(w.txtSpeDisScheme->text().isEmpty());
        QCOMPARE(w.dgdSchemeDetails->view()->model()->rowCount(), 0);

        // Back on extract 1: every value, the stored items over the prefill.
        standOn(1);
        w.fillUS20a1();
        QCOMPARE(w.cmbSchemaType->listIndex(), 1);
        QVERIFY(w.IsUlCUS84Submitted[1]->value());
        QVERIFY(w.frmCommonSchema->isVisible());
        QCOMPARE(w.txtCommonScheme[0]->text(), QStringLiteral(" IN1 "));
        QCOMPARE(w.DTPAppllication->value().date(), QDate(2009, 3, 5));
        QVERIFY(w.IsReservationCondition[0]->value());
        QVERIFY(!w.fraTableForDispenseScheme->isVisible());
        QCOMPARE(w.txtSpeDisScheme->text(), QStringLiteral("500"));
        QCOMPARE(gridColumn(*w.dgdSchemeDetails, 2), (QStringList{"1", "2", "3"}));
        w.unload();
    }

    // The date an order stores (8(4)'s result date, 20(a)(1)'s date of
    // application) shows in its window's picker as the date it names, in
    // any form a date is read in; one that is no date shows today's, never
    // the date another extract left there.
    void aStoredDateShowsAsTheDateItNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("as the window writes it") << "21/07/2014" << QDate(2014, 7, 21);
        QTest::newRow("month by its first three letters") << "21-Jul-2014" << QDate(2014, 7, 21);
        QTest::newRow("month by its whole name") << "22 August 2014" << QDate(2014, 8, 22);
        QTest::newRow("Devanagari digits") << QString::fromUtf8("२१/०७/२०१४") << QDate(2014, 7, 21);
        QTest::newRow("no date") << "31-Feb-2014" << QDate::currentDate();
    }
    void aStoredDateShowsAsTheDateItNames()
    {
        QFETCH(QString, stored);
        QFETCH(QDate, shown);
        Add(rsUS84, {{"ExtNo", 2}, {"CaseNo", "C-2"}, {"ResultDate", "05/03/2009"}});
        Add(rsUS84, {{"ExtNo", 1}, {"CaseNo", "C-1"}, {"ResultDate", stored}});
        Add(rsULCUS20a1, {{"ExtNo", 2}, {"TypeOfScheme", "1"}, {"ii", "05/03/2009"}});
        Add(rsULCUS20a1, {{"ExtNo", 1}, {"TypeOfScheme", "1"}, {"ii", stored}});

        frmUS84& us84 = ::shown<frmUS84>();
        standOn(2);
        us84.fillUS84();
        standOn(1);
        us84.fillUS84();
        QCOMPARE(us84.dtpResultDate->value().date(), shown);
        us84.unload();

        frmULC20aDetails& us20 = ::shown<frmULC20aDetails>();
        standOn(2);
        us20.fillUS20a1();
        standOn(1);
        us20.fillUS20a1();
        QCOMPARE(us20.DTPAppllication->value().date(), shown);
        us20.unload();
    }

    // Enter in the Component A table's last column goes to the next row's
    // first figure and types nothing there.
    void enterInTheSchemeTable_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("fromCol");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        QTest::newRow("Plotting, No. of plots") << 1 << 2 << 1 << 2;
        QTest::newRow("Component A, last column") << 2 << 3 << 1 << 2;
        QTest::newRow("Component A, first figure") << 2 << 2 << 0 << 3;
        QTest::newRow("Component B, last column") << 3 << 3 << 1 << 2;
    }
    void enterInTheSchemeTable()
    {
        QFETCH(int, position);
        QFETCH(int, fromCol);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        w.fillUS20a1();
        w.IsReservationCondition[1]->click();
        w.cmbSchemaType->setListIndex(position);
        focus(w.dgdSchemeDetails);
        w.dgdSchemeDetails->setCurrentCell(0, fromCol);
        TypeText("9");
        PressKey(Qt::Key_Return);
        QCOMPARE(w.dgdSchemeDetails->currentViewRow(), toRow);
        QCOMPARE(w.dgdSchemeDetails->col(), toCol);
        QVERIFY(!w.dgdSchemeDetails->isEditing());
        QCOMPARE(gridColumn(*w.dgdSchemeDetails, fromCol)[0], QStringLiteral("9"));
        QCOMPARE(gridColumn(*w.dgdSchemeDetails, 2).value(1), QString());
        w.unload();
    }

    // The counts of the 20(a)(1) window (the scheme table's numbers of plots
    // and tenements, the Plotting scheme's total number of plots) are taken
    // as typed or refused with the one message, keeping the count they had;
    // Save writes the count kept into the file. Empty is a figure not given,
    // as a new row holds it.
    void countsTypedInThe20a1Window_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("col");   // -1: the scheme's figure box
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        const struct {
            const char* name;
            int scheme;
            int col;
        } places[] = {{"plots to be developed", 1, -1}, {"No. of plots", 1, 2}, {"tenements to be sold", 2, 3}};
        for (const auto& p : places)
            for (const auto& [typed, count] : kTypedCounts)
                QTest::addRow("%s, \"%s\"", p.name, typed)
                    << p.scheme << p.col << QString(typed) << (count < 0 && !QString(typed).isEmpty());
    }
    void countsTypedInThe20a1Window()
    {
        QFETCH(int, scheme);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        Area(1, "Owner 1", 10);
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        w.fillUS20a1();
        w.IsReservationCondition[1]->click();   // the scheme table shown
        w.cmbSchemaType->setListIndex(scheme);
        DataGrid* g = w.dgdSchemeDetails;
        const auto shownCount = [&] { return col < 0 ? w.txtSpeDisScheme->text() : gridColumn(*g, col)[0]; };
        if (col < 0)
            typeOver(w.txtSpeDisScheme, "17");
        else
            typeInCell(g, 0, col, "17");
        PressKey(Qt::Key_Tab);
        QCOMPARE(shownCount(), QStringLiteral("17"));

        ScriptedMessages msgs;
        if (col < 0)
            typeOver(w.txtSpeDisScheme, typed);
        else
            typeInCell(g, 0, col, typed);
        PressKey(Qt::Key_Tab);
        if (refused) {
            QCOMPARE(msgs.prompts(), QStringList{mdlProject::CountRefusedMessage()});
            QCOMPARE(msgs.last().title, QStringLiteral("ULC Order Under Section  20 (a) (1)"));
            QCOMPARE(shownCount(), QStringLiteral("17"));
            if (col < 0) {
                QCOMPARE(QApplication::focusWidget(), w.txtSpeDisScheme);
            } else {
                QVERIFY(g->isAncestorOf(QApplication::focusWidget()));
                QCOMPARE(g->currentViewRow(), 0);
                QCOMPARE(g->col(), col);
            }
        } else {
            QCOMPARE(msgs.prompts(), QStringList());
            QCOMPARE(shownCount(), typed);
        }

        w.saveUS20a1();
        QCOMPARE(msgs.shown().size(), refused ? 1 : 0);
        const QString kept = refused ? QStringLiteral("17") : typed;
        const QStringList written = written20a1();
        QCOMPARE(written.size(), 17 + 7);
        QCOMPARE(col < 0 ? written[16] : written[17].section('^', col - 2, col - 2), convert::TrimBlanks(kept));
        w.unload();
    }

    // A count the window would refuse as typed that was stored before (read
    // from a proposal file) is not stored again by the window's Save: the
    // refusal is said, the count is shown to be typed again, and nothing of
    // the order is stored until it is put right.
    void saveStoresNoCountItWouldRefuse_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("20(a)(1) plots to be developed") << "SpecDisc";
        QTest::newRow("20(a)(1) No. of plots") << "FLD2";
        QTest::newRow("20(a)(1) tenements to be sold") << "FLD3";
        QTest::newRow("8(4) plot count") << "NoOfPlots";
    }
    void saveStoresNoCountItWouldRefuse()
    {
        QFETCH(QString, place);
        ScriptedMessages msgs;
        if (place == "NoOfPlots") {
            Add(rsUS84, {{"CaseNo", "C-1"}, {"NoOfPlots", "99999"}, {"ExtNo", 1}});
            frmUS84& w = shown<frmUS84>();
            w.fillUS84();
            w.txtCaseNumber->setText("C-2");
            w.saveUS84();
            QCOMPARE(msgs.prompts(), QStringList{mdlProject::CountRefusedMessage()});
            QCOMPARE(RowsOf(rsUS84, 1, {"CaseNo", "NoOfPlots"}), QStringLiteral("C-1|99999"));
            QCOMPARE(QApplication::focusWidget(), w.txtNoOfPlotOwnedByApplicant);
            typeOver(w.txtNoOfPlotOwnedByApplicant, "3");
            PressKey(Qt::Key_Tab);
            w.saveUS84();
            QCOMPARE(RowsOf(rsUS84, 1, {"CaseNo", "NoOfPlots"}), QStringLiteral("C-2|3"));
            QCOMPARE(msgs.shown().size(), 1);
            w.unload();
            return;
        }
        const bool tenements = place == "FLD3";
        Add(rsULCUS20a1, {{"TypeOfScheme", tenements ? "2" : "1"},
                          {"Details", "d"},
                          {"Condition", "1"},
                          {"SpecDisc", place == "SpecDisc" ? "2.5" : "9"},
                          {"ExtNo", 1}});
        Add(rsSchemeFLD2, {{"FLD1", place == "FLD2" ? "abc" : "4"}, {"ExtNo", 1}});
        Add(rsSchemeFLD3, {{"FLD1", tenements ? "1e3" : "5"}, {"ExtNo", 1}});
        const QString before = RowsOf(rsULCUS20a1, 1, {"SpecDisc"}) + "/" + RowsOf(rsSchemeFLD2, 1, {"FLD1"}) + "/"
                               + RowsOf(rsSchemeFLD3, 1, {"FLD1"});
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        w.fillUS20a1();
        DataGrid* g = w.dgdSchemeDetails;
        w.txtCommonScheme[0]->setText("IN2");
        w.saveUS20a1();
        QCOMPARE(msgs.prompts(), QStringList{mdlProject::CountRefusedMessage()});
        QCOMPARE(RowsOf(rsULCUS20a1, 1, {"i"}), QStringLiteral("~"));
        QCOMPARE(RowsOf(rsULCUS20a1, 1, {"SpecDisc"}) + "/" + RowsOf(rsSchemeFLD2, 1, {"FLD1"}) + "/"
                     + RowsOf(rsSchemeFLD3, 1, {"FLD1"}),
                 before);
        if (place == "SpecDisc") {
            QCOMPARE(QApplication::focusWidget(), w.txtSpeDisScheme);
            TypeText("7");
        } else {
            QVERIFY(g->isAncestorOf(QApplication::focusWidget()));
            QCOMPARE(g->currentViewRow(), 0);
            QCOMPARE(g->col(), tenements ? 3 : 2);
            TypeText("7");
            PressKey(Qt::Key_Tab);
        }
        w.saveUS20a1();
        QCOMPARE(msgs.shown().size(), 1);
        QCOMPARE(RowsOf(rsULCUS20a1, 1, {"i", "SpecDisc"}),
                 place == "SpecDisc" ? QStringLiteral("IN2|7") : QStringLiteral("IN2|9"));
        QCOMPARE(RowsOf(rsSchemeFLD2, 1, {"FLD1"}), place == "FLD2" ? QStringLiteral("7") : QStringLiteral("4"));
        QCOMPARE(RowsOf(rsSchemeFLD3, 1, {"FLD1"}), tenements ? QStringLiteral("7") : QStringLiteral("5"));
        w.unload();
    }

    // A count refused in the scheme table keeps its cell, as in every grid:
    // however the cell was left and the message answered, the focus is back
    // on the cell with its last count, and the next key typed starts a new
    // count there.
    void keysAfterARefusedCountStayInTheSchemeCell_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<Qt::Key>("close");   // no key: a click on the box's button
        const std::pair<Qt::Key, const char*> closes[] = {
            {Qt::Key_Return, "Enter"}, {Qt::Key_Space, "Space"}, {Qt::Key_Escape, "Esc"}, {Qt::Key_unknown, "a click"}};
        for (const char* leave : {"Tab", "Enter", "click on a cell", "click on the figure"})
            for (const auto& [close, closeName] : closes)
                QTest::addRow("left with %s, closed with %s", leave, closeName) << QString::fromLatin1(leave) << close;
    }
    void keysAfterARefusedCountStayInTheSchemeCell()
    {
        QFETCH(QString, leave);
        QFETCH(Qt::Key, close);
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        w.fillUS20a1();
        w.IsReservationCondition[1]->click();
        w.cmbSchemaType->setListIndex(2);
        DataGrid* g = w.dgdSchemeDetails;
        typeInCell(g, 0, 2, "17");
        PressKey(Qt::Key_Tab);
        typeInCell(g, 0, 2, "40000");
        QVERIFY(g->isEditing());

        ScriptedMessages msgs;
        if (close != Qt::Key_unknown)
            msgs.answerWithKey(close);
        LeaveEditedCell(leave, g->view()->viewport(), g->view()->visualRect(g->view()->model()->index(1, 3)).center(),
                        w.txtSpeDisScheme);
        QTRY_COMPARE(msgs.prompts(), QStringList{mdlProject::CountRefusedMessage()});
        QTest::qWait(50);   // the window active again, the closing key released
        QCoreApplication::processEvents();
        QVERIFY(g->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(g->currentViewRow(), 0);
        QCOMPARE(g->col(), 2);
        QVERIFY(!g->isEditing());
        QCOMPARE(gridColumn(*g, 2)[0], QStringLiteral("17"));

        TypeText("3");
        QVERIFY(g->isEditing());
        QCOMPARE(g->col(), 2);
        PressKey(Qt::Key_Tab);
        QCOMPARE(msgs.shown().size(), 1);
        QCOMPARE(gridColumn(*g, 2), (QStringList{"3", "", "", "", "", "", ""}));
        QCOMPARE(gridColumn(*g, 3), QStringList(7, QString()));
        QCOMPARE(w.txtSpeDisScheme->text(), QString());
        w.unload();
    }

    void separatorsDoNotEnterThe20a1Window()
    {
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        w.fillUS20a1();
        w.IsUlCUS84Submitted[1]->click();
        focus(w.txtCommonScheme[0]);
        TypeText("A#1^2&3");
        PasteText(w.txtCommonScheme[0], "#4^");
        QCOMPARE(w.txtCommonScheme[0]->text(), QStringLiteral("A12&34"));
        w.IsReservationCondition[1]->click();
        w.cmbSchemaType->setListIndex(1);
        focus(w.dgdSchemeDetails);
        w.dgdSchemeDetails->setCurrentCell(0, 2);
        TypeText("1#0^");
        PressKey(Qt::Key_Tab);
        QCOMPARE(gridColumn(*w.dgdSchemeDetails, 2)[0], QStringLiteral("10"));
        w.unload();
    }

    // ---- 22 ----------------------------------------------------------------

    void saveAndFill22()
    {
        frmUS22& w = shown<frmUS22>();
        QCOMPARE(w.caption(), QStringLiteral("ULC Order Under Section  22"));
        w.fillUS22();
        w.txtAreaExistingStruct->setText(" 12.5 ");
        w.txtLandAppurantArea->setText("1.2.3");
        w.saveUS22();
        w.txtAreaExistingStruct->setText("20");
        w.saveUS22();
        QCOMPARE(RowsOf(rsULCUS22, 1, {"FLD1", "FLD2"}), QStringLiteral("20|1.2.3"));

        standOn(2);
        w.fillUS22();
        QVERIFY(w.txtAreaExistingStruct->text().isEmpty());
        QVERIFY(w.txtLandAppurantArea->text().isEmpty());
        w.saveUS22();
        QCOMPARE(RowsOf(rsULCUS22, 2, {"FLD1", "FLD2"}), QStringLiteral("|"));

        standOn(1);
        w.fillUS22();
        QCOMPARE(w.txtAreaExistingStruct->text(), QStringLiteral("20"));
        focus(w.txtLandAppurantArea);
        w.txtLandAppurantArea->clear();
        TypeText("4a#.5");
        QCOMPARE(w.txtLandAppurantArea->text(), QStringLiteral("4.5"));
        PressKey(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.cmdSave);
        w.cmdClose->click();
        QVERIFY(!w.isLoaded());
    }

    // The 20(a)(1) and 22 windows keep to the extract they were filled for
    // when the scrutiny window moves on: the prefill from the 8(4) order, the
    // scheme's figure rows and Save go to the window's own extract, and the
    // other extract keeps what it had until a fill takes it.
    void theOrdersStayWithTheirExtracts()
    {
        AddValues(rsUS84Table, {"No", "Village", "SrNo"}, {"1", "Wakad", "12"}, 1);
        AddValues(rsUS84Table, {"No", "Village", "SrNo"}, {"1", "Baner", "99"}, 2);
        Add(rsULCUS22, {{"FLD1", "7"}, {"FLD2", "8"}, {"ExtNo", 2}});
        frmUS22& w22 = shown<frmUS22>();
        w22.fillUS22();
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        w.fillUS20a1();
        standOn(2);

        w.IsUlCUS84Submitted[1]->click();
        QCOMPARE(w.txtCommonScheme[2]->text(), QStringLiteral("Wakad"));
        QCOMPARE(w.txtCommonScheme[3]->text(), QStringLiteral("12"));
        w.cmbSchemaType->setListIndex(1);
        rsULCOrderUS20a1->moveFirst();
        rsULCOrderUS20a1->setField("FLD2", "10");
        w.saveUS20a1();
        QCOMPARE(RowsOf(rsULCUS20a1, 1, {"TypeOfScheme", "AMGSubmitted", "iii"}), QStringLiteral("1|1|Wakad"));
        QCOMPARE(RowsOf(rsSchemeFLD2, 1, {"FLD1", "FLD2"}), QStringLiteral("10|"));
        for (const RecordTableRef& t : {rsULCUS20a1, rsSchemeFLD2, rsSchemeFLD3})
            QCOMPARE(RowsOf(t, 2, {"ExtNo"}), QString());

        w22.txtAreaExistingStruct->setText("20");
        w22.txtLandAppurantArea->setText("5");
        w22.saveUS22();
        QCOMPARE(RowsOf(rsULCUS22, 1, {"FLD1", "FLD2"}), QStringLiteral("20|5"));
        QCOMPARE(RowsOf(rsULCUS22, 2, {"FLD1", "FLD2"}), QStringLiteral("7|8"));

        // A fill takes the extract the scrutiny window now stands on.
        w22.fillUS22();
        QCOMPARE(w22.txtAreaExistingStruct->text(), QStringLiteral("7"));
        w.fillUS20a1();
        QCOMPARE(w.cmbSchemaType->listIndex(), -1);
        w.IsUlCUS84Submitted[1]->click();
        QCOMPARE(w.txtCommonScheme[2]->text(), QStringLiteral("Baner"));
        w.saveUS20a1();
        QCOMPARE(RowsOf(rsULCUS20a1, 2, {"AMGSubmitted", "iii"}), QStringLiteral("1|Baner"));
        QCOMPARE(RowsOf(rsULCUS20a1, 1, {"TypeOfScheme", "AMGSubmitted", "iii"}), QStringLiteral("1|1|Wakad"));
        w.unload();
        w22.unload();
    }

    // A relation save that renumbers the extracts takes the open order
    // windows along. Plot A loses its second extract, so plot B's extract 3
    // becomes extract 2: the 8(4) and 22 windows of extract 3 show and save
    // it under its new number; the 20(a)(1) window of the closed extract
    // closes with it.
    void theOrderWindowsFollowARenumbering()
    {
        Plots(rsPlotRel712, {{"A", 2}, {"B", 1}});
        for (int ext : {1, 2, 3})
            standOn(ext);
        AddValues(rsUS84Table, {"No", "Village"}, {"1", "Pashan"}, 1);
        AddValues(rsUS84Table, {"No", "Village"}, {"1", "Baner"}, 2);
        AddValues(rsUS84Table, {"No", "Village"}, {"1", "Wakad"}, 3);
        frmPlotExtractRelation& relation = frmPlotExtractRelation::get();
        relation.txtNoOfPlot712->setText("2");
        frmPlotExtractRelation::TakeSnapshots();   // as the menu entry opens it

        standOn(2);
        frmULC20aDetails& w20 = shown<frmULC20aDetails>();
        w20.fillUS20a1();
        standOn(3);
        frmUS84& w84 = shown<frmUS84>();
        w84.fillUS84();
        frmUS22& w22 = shown<frmUS22>();
        w22.fillUS22();
        w84.txtCaseNumber->setText("C-3");
        w22.txtAreaExistingStruct->setText("30");

        rsPlotRel712->setFilter("");
        rsPlotRel712->moveFirst();
        rsPlotRel712->setField("No of PRC", 1);
        ScriptedMessages msgs;
        relation.cmdSave712Relation_Click();
        QCOMPARE(msgs.prompts(), QStringList{"7/12 Extract Relationship saved Succussfully ! "});
        QCOMPARE(RowsOf(rsUS84Table, 2, {"Village"}), QStringLiteral("Wakad"));

        QVERIFY(!w20.isLoaded());
        QVERIFY(w84.isLoaded() && w22.isLoaded());
        QCOMPARE(gridColumn(*w84.dgdTableAB, 1), QStringList{"Wakad"});
        standOn(1);
        w84.saveUS84();
        w22.saveUS22();
        QCOMPARE(msgs.shown().size(), 1);
        QCOMPARE(RowsOf(rsUS84, 2, {"CaseNo"}), QStringLiteral("C-3"));
        QCOMPARE(RowsOf(rsULCUS22, 2, {"FLD1"}), QStringLiteral("30"));
        for (const RecordTableRef& t : {rsUS84, rsULCUS22})
            for (int ext : {1, 3})
                QCOMPARE(RowsOf(t, ext, {"ExtNo"}), QString());
        w84.unload();
        w22.unload();
    }

    // Plot A gains a third extract, so plot B's extract 3 becomes extract 4
    // and an empty extract 3 opens in every order table. The 20(a)(1)
    // window of plot B keeps its scheme rows only: its save puts each figure
    // in its own place under extract 4.
    void theSchemeTableKeepsToItsExtractThroughARenumbering()
    {
        Plots(rsPlotRel712, {{"A", 2}, {"B", 1}});
        for (int ext : {1, 2, 3})
            standOn(ext);
        frmPlotExtractRelation& relation = frmPlotExtractRelation::get();
        relation.txtNoOfPlot712->setText("2");
        frmPlotExtractRelation::TakeSnapshots();
        frmULC20aDetails& w = shown<frmULC20aDetails>();
        w.fillUS20a1();
        w.cmbSchemaType->setListIndex(1);
        rsULCOrderUS20a1->moveFirst();
        rsULCOrderUS20a1->setField("FLD2", "10");

        rsPlotRel712->setFilter("");
        rsPlotRel712->moveFirst();
        rsPlotRel712->setField("No of PRC", 3);
        ScriptedMessages msgs;
        relation.cmdSave712Relation_Click();
        QCOMPARE(msgs.prompts(), QStringList{"7/12 Extract Relationship saved Succussfully ! "});

        QVERIFY(w.isLoaded());
        QCOMPARE(gridColumn(*w.dgdSchemeDetails, 0), (QStringList{"i", "ii", "iii"}));
        QCOMPARE(gridColumn(*w.dgdSchemeDetails, 2), (QStringList{"10", "", ""}));
        w.saveUS20a1();
        QCOMPARE(RowsOf(rsSchemeFLD2, 4, {"FLD1", "FLD2", "FLD3"}), QStringLiteral("10||"));
        QCOMPARE(RowsOf(rsULCUS20a1, 4, {"TypeOfScheme"}), QStringLiteral("1"));
        // The opened extract 3 holds nothing of plot B's order.
        QCOMPARE(RowsOf(rsSchemeFLD2, 3, {"FLD1", "FLD2"}), QStringLiteral("~|~"));
        QCOMPARE(RowsOf(rsULCUS20a1, 3, {"TypeOfScheme"}), QStringLiteral("~"));
        w.unload();
    }

    // Without an extract to stand on, the order windows save nothing and say so.
    void savingWithoutAnExtract()
    {
        rsULCDetails->setFilter("ExtNo = 99");
        ScriptedMessages msgs;
        frmUS22::get().saveUS22();
        frmUS84::get().saveUS84();
        frmULC20aDetails::get().saveUS20a1();
        QCOMPARE(msgs.shown().size(), 3);
        for (const RecordTableRef& t : {rsULCUS22, rsUS84, rsULCUS20a1}) {
            t->setFilter("");
            QCOMPARE(t->recordCount(), 0);
        }
        frmUS22::instance().unload();
        frmUS84::instance().unload();
        frmULC20aDetails::instance().unload();
    }
};

QTEST_MAIN(TestULCOrders)
#include "tst_ulcorders.moc"
