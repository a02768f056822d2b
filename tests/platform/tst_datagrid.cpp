#include "platform/Convert.h"
#include "platform/DataGrid.h"
#include "platform/FloatingEditor.h"
#include "platform/Form.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "InputHelpers.h"
#include "ScriptedServices.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using namespace testsupport;

namespace {

// Columns of the owner-like table the grid shows.
enum Col { ExtNo, OwnNo, Name, Status, Area, Signed };

// A list editor's choice back into its cell, as a window's LostFocus
// handler writes it: the text without its surrounding blanks, into the
// current row; false, and nothing written, without one.
bool writeBack(DataGrid& grid, int col, const ComboBox& editor)
{
    if (!grid.hasCurrentRow())
        return false;
    grid.column(col).setText(convert::TrimBlanks(editor.text()));
    return true;
}

RecordTableRef makeOwners()
{
    auto t = std::make_shared<RecordTable>();
    t->appendColumn("ExtNo", RecordTable::Integer, 0, RecordTable::AttrNullable);
    t->appendColumn("OwnNo", RecordTable::Integer, 0, RecordTable::AttrNullable);
    t->appendColumn("Name", RecordTable::Text, 100, RecordTable::AttrNullable);
    t->appendColumn("Status", RecordTable::Text, 100, RecordTable::AttrNullable);
    t->appendColumn("Area", RecordTable::Double, 0, RecordTable::AttrNullable);
    t->appendColumn("Signed", RecordTable::Boolean, 0, RecordTable::AttrNullable);
    t->open();
    // Extract 1 has three owners, extract 2 two.
    const struct { int ext, no; const char* name; } rows[] = {
        {1, 1, "Ram"}, {1, 2, "Shyam"}, {2, 1, "Sita"}, {1, 3, "Gita"}, {2, 2, "Mohan"}};
    for (const auto& r : rows) {
        t->addNew();
        t->setField("ExtNo", r.ext);
        t->setField("OwnNo", r.no);
        t->setField("Name", QString::fromLatin1(r.name));
        t->setField("Status", "---- Select ----");
        t->setField("Area", 0);
        t->setField("Signed", false);
        t->update();
    }
    return t;
}

// A window with a grid, a box after it and two hidden floating editors.
class GridForm : public FormT<GridForm> {
public:
    GridForm() : FormT("GridForm", Kind::TopLevel) {}

    TextBox* txtBefore = nullptr;
    DataGrid* dgdOwner = nullptr;
    TextBox* txtAfter = nullptr;
    ComboBox* cmbStatus = nullptr;
    DatePicker* dtpDate = nullptr;

    QStringList events;
    int tabsOnEnter = 0;   // Tabs the window queues for Enter on its way down
    bool cancelEdit = false;
    bool cancelDelete = false;

protected:
    void createControls(QWidget* s) override
    {
        txtBefore = reg(new TextBox(s), "txtBefore");
        dgdOwner = reg(new DataGrid(s), "dgdOwner");
        txtAfter = reg(new TextBox(s), "txtAfter");
        cmbStatus = reg(new ComboBox(s), "cmbStatus");
        dtpDate = reg(new DatePicker(s), "dtpDate");
        txtBefore->setGeometry(10, 10, 200, 24);
        dgdOwner->setGeometry(10, 50, 560, 190);
        txtAfter->setGeometry(10, 260, 200, 24);
        for (const char* item : {"---- Select ----", "Signed", "PAH Given"})
            cmbStatus->addItem(QString::fromLatin1(item));
        cmbStatus->setGeometry(400, 300, 120, 22);
        cmbStatus->hide();
        dtpDate->setGeometry(400, 330, 120, 22);
        dtpDate->hide();
        setTabOrder({txtBefore, dgdOwner, txtAfter});

        DataGrid* g = dgdOwner;
        g->RowColChange = [this](int lastRow, int lastCol) {
            events << QStringLiteral("RowColChange(%1,%2)").arg(lastRow).arg(lastCol);
        };
        g->AfterColUpdate = [this](int col) { events << QStringLiteral("AfterColUpdate(%1)").arg(col); };
        g->BeforeColEdit = [this](int col, bool& cancel) {
            events << QStringLiteral("BeforeColEdit(%1)").arg(col);
            cancel = cancelEdit;
        };
        g->ButtonClick = [this](int col) { events << QStringLiteral("ButtonClick(%1)").arg(col); };
        g->Click = [this] { events << QStringLiteral("Click"); };
        g->KeyUp = [this](int& code, int) { events << QStringLiteral("KeyUp(%1)").arg(code); };
        g->BeforeDelete = [this](bool& cancel) {
            events << QStringLiteral("BeforeDelete");
            cancel = cancelDelete;
        };
        g->AfterDelete = [this] { events << QStringLiteral("AfterDelete"); };
        // The grid's own key filter: names are typed in capitals.
        g->KeyPress = [](int& k) {
            if (k >= 'a' && k <= 'z')
                k -= 32;
        };
        setKeyPreview(true);
        setDesignSize(9000, 6000);
    }
    void Form_KeyDown(int& k, int) override
    {
        if (k == 13)
            for (int i = 0; i < tabsOnEnter; ++i)
                keys::QueueTab();
    }
    // The window's special-character filter.
    void Form_KeyPress(int& k) override
    {
        if (QStringLiteral("#$%&*@^~").contains(QChar(k)))
            k = 0;
    }
};

// The layout a window applies after binding: ExtNo hidden, OwnNo locked,
// a cell button on Status, Signed shown as Yes/No and locked with a button.
void applyLayout(DataGrid& g)
{
    g.column(ExtNo).setWidth(0);
    g.column(OwnNo).setCaption("Sr No");
    g.column(OwnNo).setWidth(1000);
    g.column(OwnNo).setLocked(true);
    g.column(Name).setCaption("Name Of Owner");
    g.column(Name).setWidth(3000);
    g.column(Status).setCaption("Owner Signing Status ");
    g.column(Status).setWidth(2400);
    g.column(Status).setButton(true);
    g.column(Area).setWidth(1500);
    g.column(Signed).setCaption("PAH Sign");
    g.column(Signed).setWidth(1200);
    g.column(Signed).setYesNo(true);
    g.column(Signed).setLocked(true);
    g.column(Signed).setButton(true);
}

QStringList columnTexts(const DataGrid& g, int col)
{
    QStringList out;
    const QAbstractItemModel* m = g.view()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, col).data().toString();
    return out;
}

// Types into whatever holds the focus, as the user's keyboard does.
void type(const QString& text)
{
    for (const QChar ch : text) {
        QWidget* w = QApplication::focusWidget();
        QVERIFY2(w, "nothing holds the focus");
        QTest::keyClick(w, ch.toLatin1());
    }
    QCoreApplication::processEvents();
}

void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY2(w, "nothing holds the focus");
    QTest::keyClick(w, key, mods);
    QCoreApplication::processEvents();
}

} // namespace

class TestDataGrid : public QObject {
    Q_OBJECT

    RecordTableRef m_owners;

    // The window shown and active, the grid bound to extract 1's owners with
    // the layout applied and the focus in the grid; the events cleared.
    GridForm& shown()
    {
        GridForm& f = GridForm::get();
        f.surface()->show();
        f.surface()->activateWindow();
        QApplication::setActiveWindow(f.surface());
        m_owners = makeOwners();
        m_owners->setFilter("ExtNo = 1");
        f.dgdOwner->bind(m_owners);
        applyLayout(*f.dgdOwner);
        ctl::SetFocus(f.dgdOwner);
        QCoreApplication::processEvents();
        f.events.clear();
        return f;
    }

private slots:
    void cleanup()
    {
        GridForm& f = GridForm::instance();
        f.unload();
        f.events.clear();
        f.cancelEdit = false;
        f.cancelDelete = false;
        f.tabsOnEnter = 0;
        m_owners.reset();
        QCoreApplication::processEvents();
    }

    void cleanupTestCase() { Form::unloadAll(); }

    // --- binding ------------------------------------------------------------

    void bindShowsTheViewAndFollowsCodeChanges()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        QCOMPARE(columnTexts(g, Name), (QStringList{"Ram", "Shyam", "Gita"}));

        m_owners->addNew();   // code adds a row: it shows at once
        m_owners->setField("ExtNo", 1);
        m_owners->setField("Name", "Hari");
        QCOMPARE(columnTexts(g, Name), (QStringList{"Ram", "Shyam", "Gita", "Hari"}));
        m_owners->setAbsolutePosition(2);   // code changes and deletes rows
        m_owners->setField("Name", "Shyamlal");
        m_owners->setAbsolutePosition(1);
        m_owners->deleteCurrent();
        QCOMPARE(columnTexts(g, Name), (QStringList{"Shyamlal", "Gita", "Hari"}));

        m_owners->setFilter("ExtNo = 2");   // a new filter shows its view
        QCOMPARE(columnTexts(g, Name), (QStringList{"Sita", "Mohan"}));
        m_owners->setSort("OwnNo DESC");
        QCOMPARE(columnTexts(g, Name), (QStringList{"Mohan", "Sita"}));
        // The window's column layout survives the new view.
        QVERIFY(g.view()->isColumnHidden(ExtNo));
        QCOMPARE(g.column(OwnNo).caption(), QString("Sr No"));

        // A builder that replaces the shared table leaves the grid its rows.
        RecordTableRef held = m_owners;
        m_owners = makeOwners();
        held.reset();
        QCOMPARE(columnTexts(g, Name), (QStringList{"Mohan", "Sita"}));

        g.unbind();
        QVERIFY(!g.isBound());
        QCOMPARE(g.view()->model()->rowCount(), 0);
        QCOMPARE(g.columnCount(), 0);
        QVERIFY(!g.hasCurrentRow());
        QCOMPARE(g.text(), QString());
    }

    void bindAndRefreshTakeTheTablesCurrentRow()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        m_owners->setAbsolutePosition(3);
        g.bind(m_owners);
        QCOMPARE(g.currentViewRow(), 2);
        QCOMPARE(g.col(), int(ExtNo));   // settings cleared: column 0 shows, and is current
        QCOMPARE(g.column(OwnNo).text(), QString("3"));
        QCOMPARE(f.events, QStringList{"RowColChange(0,1)"});
        QCOMPARE(g.column(ExtNo).width() > 0, true);
        QCOMPARE(g.column(OwnNo).caption(), QString("OwnNo"));

        applyLayout(g);
        QCOMPARE(g.col(), int(OwnNo));   // the current cell leaves the hidden column
        m_owners->moveFirst();
        f.events.clear();
        g.refresh();   // keeps the layout, takes the table's row
        QCOMPARE(g.currentViewRow(), 0);
        QCOMPARE(g.column(OwnNo).caption(), QString("Sr No"));
        QVERIFY(g.view()->isColumnHidden(ExtNo));
        QCOMPARE(f.events, QStringList{"RowColChange(2,1)"});

        // A table left after its last row (as the writers leave it): no current row.
        while (!m_owners->isEOF())
            m_owners->moveNext();
        g.refresh();
        QVERIFY(!g.hasCurrentRow());
        QCOMPARE(g.row(), -1);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, g.setText("x"));
    }

    // --- columns ------------------------------------------------------------

    void columnSettingsByIndex()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        QCOMPARE(g.column(ExtNo).width(), 0);
        QCOMPARE(g.column(Name).width(), 3000);
        QCOMPARE(g.column(Name).caption(), QString("Name Of Owner"));
        QCOMPARE(g.view()->model()->headerData(Name, Qt::Horizontal).toString(), QString("Name Of Owner"));
        QCOMPARE(g.column(Area).caption(), QString("Area"));   // the column name until one is set
        g.column(Area).setCaption("");
        QCOMPARE(g.view()->model()->headerData(Area, Qt::Horizontal).toString(), QString());
        QVERIFY(g.column(OwnNo).locked());
        QVERIFY(g.column(Status).button() && !g.column(Name).button());
        // Left edges run from left to right; hidden columns take no room.
        QVERIFY(g.column(Name).left() - g.column(OwnNo).left() == g.column(OwnNo).width());
        QVERIFY(g.column(Status).left() > g.column(Name).left());
        // Yes/No display of a Boolean column.
        QCOMPARE(columnTexts(g, Signed), (QStringList{"No", "No", "No"}));
        g.column(Signed).setYesNo(false);
        QCOMPARE(columnTexts(g, Signed), (QStringList{"False", "False", "False"}));
        // Showing a hidden column again.
        g.column(ExtNo).setWidth(500);
        QVERIFY(!g.view()->isColumnHidden(ExtNo));
        QCOMPARE(g.column(ExtNo).width(), 495);   // whole pixels
        QVERIFY_THROWS_EXCEPTION(RuntimeError, g.column(6));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, g.column(-1));
        // The caption strip shows only while there is a caption.
        QVERIFY(g.caption().isEmpty());
        g.setCaption("PLOT 7/12 EXTRACT DETAILS");
        QCOMPARE(g.caption(), QString("PLOT 7/12 EXTRACT DETAILS"));
        QVERIFY(g.findChild<QLabel*>()->isVisible());
        g.setCaption(QString());
        QVERIFY(!g.findChild<QLabel*>()->isVisible());
    }

    void gridIsAControlOfItsWindow()
    {
        GridForm& f = shown();
        Control* c = f.control("dgdOwner");
        QVERIFY(c == f.dgdOwner);
        QCOMPARE(c->kind(), ControlKind::Grid);
        // A back colour reaches the cells.
        ctl::SetBackColor(c->widget(), 0xF2F8FF);
        QCOMPARE(ctl::BackColor(c->widget()), quint32(0xF2F8FF));
        QCOMPARE(f.dgdOwner->view()->palette().color(QPalette::Base), QColor(0xFF, 0xF8, 0xF2));
    }

    // --- current cell -------------------------------------------------------

    void currentCellMovesTheTableAndRaisesRowColChange()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setCurrentCell(1, Name);
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.col(), int(Name));
        QCOMPARE(g.text(), QString("Shyam"));
        QCOMPARE(m_owners->absolutePosition(), 2);   // the table follows the grid
        QCOMPARE(m_owners->field("Name").toString(), QString("Shyam"));
        g.setCurrentCell(1, g.col());   // the same cell: no event
        g.setCurrentCell(g.row(), Status);
        QCOMPARE(f.events, (QStringList{"RowColChange(0,1)", "RowColChange(1,2)"}));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, g.setCurrentCell(3, g.col()));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, g.setCurrentCell(g.row(), 6));

        // Writing through the current cell goes into the bound row.
        g.column(Signed).setValue(true);
        QCOMPARE(g.column(Signed).text(), QString("Yes"));
        g.column(Signed).setText("No");
        QCOMPARE(m_owners->field("Signed").toBool(), false);
        g.setText("PAH Given");
        m_owners->setAbsolutePosition(2);
        QCOMPARE(m_owners->field("Status").toString(), QString("PAH Given"));

        // The user's arrow key moves the cell and the table.
        f.events.clear();
        press(Qt::Key_Down);
        QCOMPARE(g.currentViewRow(), 2);
        QCOMPARE(m_owners->field("Name").toString(), QString("Gita"));
        QCOMPARE(f.events, (QStringList{"RowColChange(1,3)", "KeyUp(40)"}));
    }

    void rowsCountFromTheTopVisibleRow()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        for (int i = 0; i < 30; ++i) {
            m_owners->addNew();
            m_owners->setField("ExtNo", 1);
            m_owners->setField("OwnNo", 4 + i);
        }
        g.view()->scrollToBottom();
        QCoreApplication::processEvents();
        const int top = g.topRow();
        QVERIFY(top > 0);
        g.setCurrentCell(0, Name);
        QCOMPARE(g.currentViewRow(), top);
        QCOMPARE(g.row(), 0);
        QCOMPARE(g.rowTop(1) - g.rowTop(0), g.rowHeight());
        g.view()->scrollToTop();
        QCOMPARE(g.currentViewRow(), top);   // scrolling does not move the cell
        QVERIFY(g.row() > 0);
    }

    // --- editing ------------------------------------------------------------

    // Screen readers meet the grid's table, which takes the focus: it is
    // named by the grid's own accessible name, else by the label whose buddy
    // the grid is, else by the grid's caption.
    void gridIsNamedForScreenReaders_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("name");
        QTest::newRow("caption") << "PLOT DETAILS" << "" << "" << "PLOT DETAILS";
        QTest::newRow("label above") << "" << "&Original Ownership" << "" << "Original Ownership";
        QTest::newRow("label before caption") << "PLOT DETAILS" << "Owners" << "" << "Owners";
        QTest::newRow("own name first") << "PLOT DETAILS" << "Owners" << "Owner table" << "Owner table";
        QTest::newRow("nothing") << "" << "" << "" << "";
    }
    void gridIsNamedForScreenReaders()
    {
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QString, own);
        QFETCH(QString, name);
        GridForm& f = GridForm::get();
        DataGrid& g = *f.dgdOwner;
        g.setCaption(caption);
        if (!label.isEmpty())
            (new QLabel(label, g.parentWidget()))->setBuddy(&g);
        g.setAccessibleName(own);
        shown();   // the grid shown, the focus in it

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(g.view());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), name);
    }

    // A key handler of the grid shows a message box, once (the box's own
    // keys do not make the key that opened it look new when it passes on to
    // the grid's parents). The key that closes the box is released once the
    // focus is back in the grid: no key up of the grid's (a window turning
    // Enter into Tab on key up would move on). Keys pressed in the grid
    // still raise it.
    void keyThatClosedABoxIsNoKeyUpOfTheGrid()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        ScriptedMessages msgs;
        msgs.answerWithKey(Qt::Key_Return);
        g.KeyDown = [](int& code, int) {
            if (code == 116)
                msg::MsgBox(QStringLiteral("F5 pressed"));
        };
        press(Qt::Key_F5);
        QTRY_COMPARE(msgs.prompts(), QStringList{"F5 pressed"});
        QTest::qWait(50);   // the window active again, Enter released
        QVERIFY(g.isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(f.events, QStringList{"KeyUp(116)"});
        press(Qt::Key_Return);
        QCOMPARE(f.events, (QStringList{"KeyUp(116)", "KeyUp(13)"}));
    }

    void typingStartsAnEditThatLeavingCommits_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QStringList>("after");   // events after the edit began
        QTest::newRow("Tab") << "Tab" << QStringList{"AfterColUpdate(2)", "RowColChange(0,2)", "KeyUp(9)"};
        QTest::newRow("Enter") << "Enter" << QStringList{"AfterColUpdate(2)", "KeyUp(13)"};
        QTest::newRow("click on another cell")
            << "click" << QStringList{"AfterColUpdate(2)", "RowColChange(0,2)", "Click"};
        QTest::newRow("focus to another box") << "focus" << QStringList{"AfterColUpdate(2)"};
        QTest::newRow("code moves the cell") << "code" << QStringList{"AfterColUpdate(2)", "RowColChange(0,2)"};
    }

    void typingStartsAnEditThatLeavingCommits()
    {
        QFETCH(QString, leave);
        QFETCH(QStringList, after);
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setCurrentCell(0, Name);
        f.events.clear();
        type("ravi");
        QVERIFY(g.isEditing());
        QCOMPARE(g.cellEditor()->text(), QString("RAVI"));   // replaced, through the grid's filter
        QCOMPARE(m_owners->valueAt(0, Name).toString(), QString("Ram"));   // not yet committed
        QCOMPARE(f.events.first(), QString("BeforeColEdit(2)"));
        f.events.clear();

        if (leave == "Tab") {
            press(Qt::Key_Tab);
        } else if (leave == "Enter") {
            press(Qt::Key_Return);
        } else if (leave == "click") {
            const QRect cell = g.view()->visualRect(g.view()->model()->index(1, Name));
            QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, cell.center());
        } else if (leave == "focus") {
            ctl::SetFocus(f.txtAfter);
        } else {
            g.setCurrentCell(1, g.col());
        }
        QCoreApplication::processEvents();
        QVERIFY(!g.isEditing());
        QCOMPARE(m_owners->valueAt(0, Name).toString(), QString("RAVI"));
        QCOMPARE(f.events, after);
    }

    void beforeColUpdateChecksTheTypedTextFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("accepted") << "2.5" << false << "2.5" << QStringList{"BeforeColUpdate(4,2.5)", "AfterColUpdate(4)"};
        QTest::newRow("refused") << "2.5" << true << "0" << QStringList{"BeforeColUpdate(4,2.5)"};
    }

    void beforeColUpdateChecksTheTypedTextFirst()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refuse);
        QFETCH(QString, stored);
        QFETCH(QStringList, events);
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        ScriptedMessages boxes;
        QStringList seen;
        g.BeforeColUpdate = [&](int col, const QString& text, bool& cancel) {
            seen << QStringLiteral("BeforeColUpdate(%1,%2)").arg(col).arg(text);
            // The edit has closed and the row still holds its value: a box may show.
            QVERIFY(!g.isEditing());
            QCOMPARE(m_owners->valueAt(0, Area).toString(), QString("0"));
            if (refuse) {
                msg::MsgBox("Whole numbers only");
                cancel = true;
            }
        };
        g.AfterColUpdate = [&](int col) { seen << QStringLiteral("AfterColUpdate(%1)").arg(col); };
        g.setCurrentCell(0, Area);
        type(typed);
        press(Qt::Key_Tab);
        QCOMPARE(seen, events);
        QCOMPARE(g.view()->model()->index(0, Area).data().toString(), stored);
        QCOMPARE(boxes.shown().size(), refuse ? 1 : 0);
        g.BeforeColUpdate = nullptr;
    }

    // An edit refused when it is committed, by the window's check (with its
    // message) or by the table ("13 : Type mismatch"), keeps its cell: the
    // move that committed it (Tab, Tab out of the grid, a click on another
    // cell or on another control, Enter that the window also makes two
    // Tabs) is undone without a RowColChange, the focus is in the grid once
    // the message has closed (by Enter, Esc or a click), and the next key
    // typed starts a new edit of the refused cell.
    void aRefusedEditKeepsItsCell_data()
    {
        QTest::addColumn<bool>("byWindow");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<Qt::Key>("close");   // no key: a click on the box's button
        const std::pair<Qt::Key, const char*> closes[] = {
            {Qt::Key_Return, "Enter"}, {Qt::Key_Escape, "Esc"}, {Qt::Key_unknown, "a click"}};
        for (auto [byWindow, by] : {std::pair{true, "window"}, std::pair{false, "table"}})
            for (const char* leave : {"Tab", "Enter", "click on a cell", "click on the box after"})
                for (const auto& [close, closeName] : closes)
                    QTest::addRow("refused by the %s, left with %s, closed with %s", by, leave, closeName)
                        << byWindow << QString::fromLatin1(leave) << close;
    }

    void aRefusedEditKeepsItsCell()
    {
        QFETCH(bool, byWindow);
        QFETCH(QString, leave);
        QFETCH(Qt::Key, close);
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.column(Signed).setWidth(0);   // Area is the last cell Tab stops at
        f.tabsOnEnter = 2;
        int col = Area;
        if (byWindow) {
            g.BeforeColUpdate = [](int c, const QString&, bool& cancel) {
                if (c == Area) {
                    msg::MsgBox("Not taken");
                    cancel = true;
                }
            };
        } else {
            g.column(OwnNo).setLocked(false);
            col = OwnNo;
        }
        const QVariant before = m_owners->valueAt(2, col);
        g.setCurrentCell(2, col);
        type("2.5");
        QVERIFY(g.isEditing());
        f.events.clear();

        ScriptedMessages boxes;
        if (close != Qt::Key_unknown)
            boxes.answerWithKey(close);
        testsupport::LeaveEditedCell(leave, g.view()->viewport(),
                                     g.view()->visualRect(g.view()->model()->index(0, Name)).center(), f.txtAfter);
        QTRY_COMPARE(boxes.shown().size(), 1);
        QTest::qWait(50);   // the window active again, the closing key released
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(boxes.prompts(), QStringList{byWindow ? "Not taken" : "13 : Type mismatch"});
        QVERIFY(g.isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(g.currentViewRow(), 2);
        QCOMPARE(g.col(), col);
        QVERIFY(!g.isEditing());
        QCOMPARE(m_owners->valueAt(2, col), before);
        QCOMPARE(f.events.filter("RowColChange"), QStringList());
        QCOMPARE(f.events.filter("AfterColUpdate"), QStringList());

        type("7");
        QVERIFY(g.isEditing());
        QCOMPARE(g.currentViewRow(), 2);
        QCOMPARE(g.col(), col);
        QCOMPARE(g.cellEditor()->text(), QStringLiteral("7"));
        press(Qt::Key_Escape);
        g.BeforeColUpdate = nullptr;
    }

    void tabMovesBetweenWorkableCellsAndLeavesAtTheEnd()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setCurrentCell(0, Name);
        // Name, Status (button), Area, Signed (locked, with a button); OwnNo
        // is locked and ExtNo hidden: the next row starts at Name.
        QList<int> cols;
        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_Tab);
            cols << g.currentViewRow() * 10 + g.col();
        }
        QCOMPARE(cols, (QList<int>{3, 4, 5, 12}));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(g.currentViewRow() * 10 + g.col(), 5);
        g.setCurrentCell(2, Signed);
        press(Qt::Key_Tab);   // after the last cell the focus leaves the grid
        QCOMPARE(QApplication::focusWidget(), f.txtAfter);
        QCOMPARE(g.currentViewRow(), 2);
    }

    void escapeDropsTheEdit()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setCurrentCell(1, Name);
        type("x");
        press(Qt::Key_Escape);
        QVERIFY(!g.isEditing());
        QCOMPARE(m_owners->valueAt(1, Name).toString(), QString("Shyam"));
        QVERIFY(!f.events.contains("AfterColUpdate(2)"));
    }

    // A click on the current cell edits its text: a text goes on after its
    // end, a number is selected whole so that what is typed replaces it (a
    // count clicked and typed over does not run on into a larger one).
    void clickOnTheCurrentCellEditsItsText_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("text: typing goes on after it") << int(Name) << "a" << QVariant("ShyamA");
        QTest::newRow("whole number: typing replaces it") << int(OwnNo) << "5" << QVariant(5);
        QTest::newRow("fraction: typing replaces it") << int(Area) << "7" << QVariant(7.0);
    }

    void clickOnTheCurrentCellEditsItsText()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.column(OwnNo).setLocked(false);
        g.setCurrentCell(1, col);
        f.events.clear();
        const QString before = g.text();
        QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, g.cellRect(col).center());
        QVERIFY(g.isEditing());
        QCOMPARE(g.cellEditor()->text(), before);
        type(typed);
        press(Qt::Key_Return);
        QCOMPARE(m_owners->valueAt(1, col), stored);
        const QString key = QStringLiteral("KeyUp(%1)").arg(typed.toUpper().at(0).unicode());
        QCOMPARE(f.events, (QStringList{"Click", QStringLiteral("BeforeColEdit(%1)").arg(col), key,
                                        QStringLiteral("AfterColUpdate(%1)").arg(col), "KeyUp(13)"}));
    }

    void lockedColumnsAndACancelledEditTakeNoTyping()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setCurrentCell(0, OwnNo);
        type("7");
        QVERIFY(!g.isEditing());
        QCOMPARE(m_owners->valueAt(0, OwnNo).toInt(), 1);

        f.cancelEdit = true;
        g.setCurrentCell(0, Name);
        f.events.clear();
        type("z");
        QVERIFY(!g.isEditing());
        QCOMPARE(f.events, (QStringList{"BeforeColEdit(2)", "KeyUp(90)"}));
        QCOMPARE(m_owners->valueAt(0, Name).toString(), QString("Ram"));
    }

    void keyFiltersReachTheCellEditor()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setCurrentCell(0, Name);
        type("#");   // swallowed by the window: no edit starts
        QVERIFY(!g.isEditing());
        type("a#b&c");
        QCOMPARE(g.cellEditor()->text(), QString("ABC"));
        PasteText(g.cellEditor(), "d$e~f");
        QCOMPARE(g.cellEditor()->text(), QString("ABCDEF"));
        press(Qt::Key_Return);
        QCOMPARE(m_owners->valueAt(0, Name).toString(), QString("ABCDEF"));
    }

    void numberColumnsAcceptNumbersOnly_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("whole: letters and inner signs dropped")
            << int(OwnNo) << "1a2-5" << "" << "125" << QVariant(125);
        QTest::newRow("whole: a point without a fraction") << int(OwnNo) << "3.0x" << "" << "3.0" << QVariant(3);
        QTest::newRow("whole: a sign in front") << int(OwnNo) << "-3" << "" << "-3" << QVariant(-3);
        QTest::newRow("fraction: one point") << int(Area) << "-1.2.3x" << "" << "-1.23" << QVariant(-1.23);
        QTest::newRow("fraction: pasted with grouping")
            << int(Area) << "" << "1,234.50 sq" << "1234.50" << QVariant(1234.5);
        QTest::newRow("text takes anything") << int(Name) << "a1.-" << "" << "A1.-" << QVariant("A1.-");
    }

    void numberColumnsAcceptNumbersOnly()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, display);
        QFETCH(QVariant, stored);
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.column(OwnNo).setLocked(false);
        g.setCurrentCell(1, col);
        if (!typed.isEmpty()) {
            type(typed);
        } else {
            press(Qt::Key_Backspace);   // an empty edit
            PasteText(g.cellEditor(), pasted);
        }
        QCOMPARE(g.cellEditor()->text(), display);
        press(Qt::Key_Return);
        QCOMPARE(m_owners->valueAt(1, col), stored);
    }

    // A number column whose text the window judges keeps every character
    // typed or pasted, so the window's check sees "1e3" and "1,000" as typed.
    void aColumnTakingAnyTextHandsTheWindowTheTextAsTyped()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        QStringList seen;
        g.BeforeColUpdate = [&seen](int, const QString& text, bool& cancel) {
            seen << text;
            cancel = true;
        };
        g.column(OwnNo).setLocked(false);
        g.column(OwnNo).setTakesAnyText(true);
        g.setCurrentCell(1, OwnNo);
        type("1e3");
        press(Qt::Key_Tab);
        g.setCurrentCell(1, OwnNo);
        press(Qt::Key_Backspace);
        PasteText(g.cellEditor(), "1,000");
        press(Qt::Key_Tab);
        QCOMPARE(seen, (QStringList{"1E3", "1,000"}));   // the grid's own filter puts letters in capitals
        QCOMPARE(m_owners->valueAt(1, OwnNo), QVariant(2));

        g.bind(m_owners);   // a new binding starts with every column's settings cleared
        QVERIFY(!g.column(OwnNo).takesAnyText());
    }

    void refusedValuesAreReportedAndTheCellKeepsItsValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("a lone sign") << "-" << "13 : Type mismatch";
        QTest::newRow("beyond 32 bits") << "99999999999" << "6 : Overflow";
        QTest::newRow("a fraction in a whole column") << "2.5" << "13 : Type mismatch";
    }

    void refusedValuesAreReportedAndTheCellKeepsItsValue()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ScriptedMessages messages;
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.column(OwnNo).setLocked(false);
        g.setCurrentCell(1, OwnNo);
        type(typed);
        press(Qt::Key_Return);
        QCOMPARE(messages.prompts(), QStringList{message});
        QCOMPARE(m_owners->valueAt(1, OwnNo), QVariant(2));
        QVERIFY(!f.events.contains("AfterColUpdate(1)"));
    }

    void backspaceClearsTheCellIntoNoValue()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setCurrentCell(0, Area);
        press(Qt::Key_Backspace);
        QVERIFY(g.isEditing());
        press(Qt::Key_Tab);
        QVERIFY(m_owners->valueAt(0, Area).isNull());
    }

    void aFailingHandlerIsReportedAndTheGridGoesOn()
    {
        ScriptedMessages messages;
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.AfterColUpdate = [](int) { throw RuntimeError(5, "Invalid procedure call or argument"); };
        g.setCurrentCell(0, Name);
        type("x");
        press(Qt::Key_Tab);
        QCOMPARE(messages.prompts(), QStringList{"5 : Invalid procedure call or argument"});
        QCOMPARE(m_owners->valueAt(0, Name).toString(), QString("X"));
        QCOMPARE(g.col(), int(Status));
    }

    // --- cell buttons ---------------------------------------------------------

    void cellButtonsRaiseButtonClick()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setCurrentCell(1, Name);
        QVERIFY(g.buttonRect(Name).isEmpty());   // no button in this column
        const QRect button = g.buttonRect(Status);
        QVERIFY(!button.isEmpty());
        QVERIFY(g.cellRect(Status).contains(button));
        f.events.clear();
        // The button of the current row: the column becomes current, then the press.
        QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, button.center());
        QCOMPARE(f.events, (QStringList{"RowColChange(1,2)", "ButtonClick(3)"}));
        QVERIFY(!g.isEditing());

        // The same place on another row only moves there (no button shows on it).
        f.events.clear();
        QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, button.center() + QPoint(0, g.cellRect(Status).height()));
        QCOMPARE(f.events, (QStringList{"RowColChange(1,3)", "Click"}));

        // Keys: F4 in a button column; Space in a locked one with a button.
        f.events.clear();
        press(Qt::Key_F4);
        g.setCurrentCell(g.row(), Signed);
        press(Qt::Key_Space);
        QCOMPARE(f.events, (QStringList{"ButtonClick(3)", "KeyUp(115)", "RowColChange(2,3)", "ButtonClick(5)", "KeyUp(32)"}));
    }

    void signToggleThroughTheCurrentCell()
    {
        // The holder grid's sign button: the value changes in place.
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.ButtonClick = [&g](int col) {
            if (col == Signed)
                g.column(Signed).setValue(!g.column(Signed).value().toBool());
        };
        g.setCurrentCell(2, Signed);
        QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, g.buttonRect(Signed).center());
        QCOMPARE(g.text(), QString("Yes"));
        QCOMPARE(m_owners->valueAt(2, Signed), QVariant(true));
        press(Qt::Key_Space);
        QCOMPARE(g.text(), QString("No"));
        type("y");   // locked: typing changes nothing
        QCOMPARE(g.text(), QString("No"));
    }

    // The user's changes reach the window (the proposal's unsaved changes
    // hang on them); what code writes, and moving about, do not.
    void theUsersChangesAreReportedToTheWindow_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("reported");
        QTest::newRow("code writes, moves and binds") << "code" << false;
        QTest::newRow("keys and clicks that move") << "move" << false;
        QTest::newRow("typing in a cell") << "type" << true;
        QTest::newRow("Backspace empties a cell") << "backspace" << true;
        QTest::newRow("a row deleted") << "delete" << true;
        QTest::newRow("a cell button changing the value") << "toggle" << true;
        QTest::newRow("a cell button leaving the value") << "same" << false;
    }

    void theUsersChangesAreReportedToTheWindow()
    {
        QFETCH(QString, action);
        QFETCH(bool, reported);
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        int reports = 0;
        Form::setUserEditHandler([&](Form& w) { reports += &w == &f; });
        g.ButtonClick = [&g, action](int col) {
            if (col == Signed)
                g.column(Signed).setValue(action == "toggle" ? !g.column(Signed).value().toBool()
                                                             : g.column(Signed).value());
        };
        g.setAllowDelete(true);
        if (action == "code") {
            g.setCurrentCell(0, Name);
            g.column(Name).setText("Hari");
            g.column(Name).setValue("Hari Lal");
            m_owners->addNew();
            m_owners->setField("ExtNo", 1);
            m_owners->update();
            g.refresh();
            g.bind(m_owners);
        } else if (action == "move") {
            g.setCurrentCell(0, Name);
            press(Qt::Key_Right);
            press(Qt::Key_Down);
            press(Qt::Key_Tab);
            QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, g.view()->visualRect(g.view()->model()->index(2, Name)).center());
        } else if (action == "type") {
            g.setCurrentCell(0, Name);
            type("x");
        } else if (action == "backspace") {
            g.setCurrentCell(0, Area);
            press(Qt::Key_Backspace);
        } else if (action == "delete") {
            g.setCurrentCell(1, Name);
            press(Qt::Key_Space, Qt::ShiftModifier);
            press(Qt::Key_Delete);
        } else {
            g.setCurrentCell(0, Signed);
            QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, g.buttonRect(Signed).center());
        }
        QCoreApplication::processEvents();
        Form::setUserEditHandler({});
        QCOMPARE(reports > 0, reported);
    }

    // --- floating editors -----------------------------------------------------

    void floatingEditorLiesOverTheCell()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        ComboBox& combo = *f.cmbStatus;
        const QRect before = combo.geometry();
        g.unbind();
        g.bind(m_owners);
        applyLayout(g);
        while (!m_owners->isEOF())
            m_owners->moveNext();
        g.refresh();
        QVERIFY(!floating::PlaceOverCell(g, Status, combo));   // no current row
        QCOMPARE(combo.geometry(), before);
        QVERIFY(combo.isHidden());

        g.setCurrentCell(2, Status);
        QVERIFY(floating::PlaceOverCell(g, Status, combo));
        QVERIFY(combo.isVisible());
        // Left = grid left + column left, top = grid top + row top (twips),
        // the column's width, the editor's own height.
        QCOMPARE(combo.x() * 15, g.x() * 15 + g.column(Status).left());
        QCOMPARE(combo.y() * 15, g.y() * 15 + g.rowTop(g.row()));
        QCOMPARE(combo.width() * 15, g.column(Status).width());
        QCOMPARE(combo.height(), before.height());
        QCOMPARE(combo.geometry().topLeft(), g.view()->viewport()->mapTo(f.surface(), g.cellRect(Status).topLeft()));
        // In front of the grid.
        QWidget* top = f.surface()->childAt(combo.geometry().center());
        QVERIFY(top == &combo || combo.isAncestorOf(top));

        // A date picker over another column of the same row.
        QVERIFY(floating::PlaceOverCell(g, Area, *f.dtpDate));
        QCOMPARE(f.dtpDate->x() * 15, g.x() * 15 + g.column(Area).left());
        QCOMPARE(f.dtpDate->y(), combo.y());
        QVERIFY_THROWS_EXCEPTION(RuntimeError, floating::PlaceOverCell(g, 9, combo));
    }

    void floatingListLoadsFromTheCellAndWritesBack_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("match");
        QTest::addColumn<int>("chosen");   // -1: the selection stays
        QTest::newRow("exact") << "Signed" << int(floating::Match::Exact) << 1;
        QTest::newRow("exact, cell blanks dropped") << "  PAH Given " << int(floating::Match::Exact) << 2;
        QTest::newRow("exact, case counts") << "SIGNED" << int(floating::Match::Exact) << -1;
        QTest::newRow("ignoring case") << "pah given" << int(floating::Match::TrimmedIgnoreCase) << 2;
        QTest::newRow("trimmed") << "PAH Given" << int(floating::Match::Trimmed) << 2;
        QTest::newRow("blank cell") << "  " << int(floating::Match::Trimmed) << -1;
        QTest::newRow("no match") << "Refused" << int(floating::Match::TrimmedIgnoreCase) << -1;
    }

    void floatingListLoadsFromTheCellAndWritesBack()
    {
        QFETCH(QString, cell);
        QFETCH(int, match);
        QFETCH(int, chosen);
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        ComboBox& combo = *f.cmbStatus;
        combo.setListIndex(0);
        QCOMPARE(floating::SelectMatching(combo, cell, floating::Match(match)), chosen >= 0);
        QCOMPARE(combo.listIndex(), chosen >= 0 ? chosen : 0);

        combo.setListIndex(1);
        QVERIFY(!writeBack(g, Status, combo) || g.hasCurrentRow());
        g.setCurrentCell(1, Name);
        QVERIFY(writeBack(g, Status, combo));
        QCOMPARE(m_owners->valueAt(1, Status).toString(), QString("Signed"));
    }

    // --- deletion ---------------------------------------------------------------

    void userDeletesASelectedRow_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("deleted") << true << false << QStringList{"Ram", "Gita"}
                                 << QStringList{"BeforeDelete", "AfterDelete", "RowColChange(1,2)"};
        QTest::newRow("cancelled") << true << true << QStringList{"Ram", "Shyam", "Gita"}
                                   << QStringList{"BeforeDelete"};
        QTest::newRow("not allowed") << false << false << QStringList{"Ram", "Shyam", "Gita"} << QStringList{};
    }

    void userDeletesASelectedRow()
    {
        QFETCH(bool, allowed);
        QFETCH(bool, cancel);
        QFETCH(QStringList, names);
        QFETCH(QStringList, events);
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setAllowDelete(allowed);
        f.cancelDelete = cancel;
        g.setCurrentCell(0, Name);
        // The record selector of the second row selects it.
        QHeaderView* selectors = g.view()->verticalHeader();
        QTest::mouseClick(selectors->viewport(), Qt::LeftButton, {},
                          QPoint(selectors->width() / 2, selectors->sectionViewportPosition(1) + 3));
        QCOMPARE(g.currentViewRow(), 1);
        f.events.clear();
        press(Qt::Key_Delete);
        f.events.removeAll("KeyUp(46)");
        QCOMPARE(f.events, events);
        QCOMPARE(columnTexts(g, Name), names);
        QVERIFY(!g.isEditing());
        if (allowed && !cancel) {   // the row that followed is current
            QCOMPARE(g.text(), QString("Gita"));
            QCOMPARE(m_owners->field("Name").toString(), QString("Gita"));
        }
    }

    void deleteWithoutASelectedRowClearsTheCell()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setAllowDelete(true);
        g.setCurrentCell(0, Name);
        press(Qt::Key_Delete);
        QVERIFY(g.isEditing());
        press(Qt::Key_Escape);
        QCOMPARE(columnTexts(g, Name).size(), 3);
        QVERIFY(!f.events.contains("BeforeDelete"));
    }

    // --- writers ------------------------------------------------------------------

    void aWriterWalkingTheTableMovesNothingAndRaisesNothing()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setCurrentCell(1, Status);
        f.events.clear();

        // A section writer: every extract in turn, every row walked.
        QStringList written;
        for (int ext : {1, 2}) {
            m_owners->setFilter(QStringLiteral("ExtNo = %1").arg(ext));
            for (m_owners->moveFirst(); !m_owners->isEOF(); m_owners->moveNext())
                written << m_owners->field("Name").toString();
        }
        m_owners->setFilter("ExtNo = 1");
        m_owners->moveLast();
        m_owners->setSort("OwnNo DESC");   // rows move: the cell stays on its row
        QCOMPARE(written, (QStringList{"Ram", "Shyam", "Gita", "Sita", "Mohan"}));
        QCOMPARE(f.events, QStringList{});
        QCOMPARE(g.currentViewRow(), 1);   // Shyam is second both ways
        QCOMPARE(g.col(), int(Status));
        QCOMPARE(g.column(Name).text(), QString("Shyam"));
        m_owners->setSort("");
        QCOMPARE(g.column(Name).text(), QString("Shyam"));

        // Code adds and deletes other rows, changes values: nothing is raised.
        m_owners->addNew();
        m_owners->setField("ExtNo", 1);
        m_owners->setAbsolutePosition(1);
        m_owners->deleteCurrent();
        QCOMPARE(g.column(Name).text(), QString("Shyam"));
        QCOMPARE(g.currentViewRow(), 0);

        // A filter that leaves the grid's row out: no current row, and nothing
        // written anywhere; the row coming back brings the cell back.
        m_owners->setFilter("ExtNo = 2");
        QVERIFY(!g.hasCurrentRow());
        QCOMPARE(g.row(), -1);
        QVERIFY(!writeBack(g, Status, *f.cmbStatus));
        QCOMPARE(columnTexts(g, Status), (QStringList{"---- Select ----", "---- Select ----"}));
        m_owners->setFilter("ExtNo = 1");
        QCOMPARE(g.column(Name).text(), QString("Shyam"));
        QCOMPARE(g.col(), int(Status));
        // A row deleted by code takes the cell with it.
        m_owners->setAbsolutePosition(1);
        m_owners->deleteCurrent();
        QVERIFY(!g.hasCurrentRow());
        QCOMPARE(f.events, QStringList{});
    }

    void aHeldWriterRebuildsTheGridOnceAtTheEnd()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setCurrentCell(1, Status);
        f.events.clear();
        QSignalSpy resets(g.view()->model(), &QAbstractItemModel::modelReset);

        // Walks that change nothing rebuild nothing.
        {
            const RecordTable::Hold hold(*m_owners);
            for (m_owners->moveFirst(); !m_owners->isEOF(); m_owners->moveNext())
                m_owners->setField("Name", m_owners->field("Name"));
        }
        QCOMPARE(resets.count(), 0);

        // A writer's walk, one filter per extract, a value changed and a row
        // added: the grid is rebuilt once, when the hold ends.
        {
            const RecordTable::Hold hold(*m_owners);
            for (int ext : {1, 2}) {
                m_owners->setFilter(QStringLiteral("ExtNo = %1").arg(ext));
                m_owners->moveFirst();
                m_owners->setField("Area", ext * 10);
            }
            m_owners->setFilter("ExtNo = 1");
            m_owners->addNew();
            m_owners->setField("ExtNo", 1);
            m_owners->setField("Name", "Hari");
            QCOMPARE(resets.count(), 0);
        }
        QCOMPARE(resets.count(), 1);
        QCOMPARE(columnTexts(g, Name), (QStringList{"Ram", "Shyam", "Gita", "Hari"}));
        QCOMPARE(columnTexts(g, Area), (QStringList{"10", "0", "0", ""}));
        QCOMPARE(g.column(Name).text(), QString("Shyam"));
        QCOMPARE(g.col(), int(Status));
        QCOMPARE(f.events, QStringList{});

        // Binding the grid while a hold has a change announced: the grid
        // follows the table when the hold ends.
        {
            const RecordTable::Hold hold(*m_owners);
            m_owners->setFilter("ExtNo = 2");
            g.bind(m_owners);
            m_owners->setFilter("");
        }
        QCOMPARE(columnTexts(g, Name), (QStringList{"Ram", "Shyam", "Sita", "Gita", "Mohan", "Hari"}));
    }

    void aWriterDuringAnEditDoesNotTakeTheTypingIntoAnotherRow()
    {
        GridForm& f = shown();
        DataGrid& g = *f.dgdOwner;
        g.setCurrentCell(0, Name);
        type("z");
        m_owners->setFilter("ExtNo = 2");   // the edited row leaves the view
        QVERIFY(!g.isEditing());
        QCOMPARE(columnTexts(g, Name), (QStringList{"Sita", "Mohan"}));
        m_owners->setFilter("");
        QCOMPARE(m_owners->valueAt(0, Name).toString(), QString("Ram"));
        QVERIFY(!f.events.contains("AfterColUpdate(2)"));
    }
};

QTEST_MAIN(TestDataGrid)
#include "tst_datagrid.moc"
