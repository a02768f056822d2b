#pragma once

// Helpers shared by the land-record tests: keys typed as the user types
// them, relation and extract rows made by code, and a window made the
// active one so that it takes the focus.

#include "landrecords/mdlLandRecords.h"
#include "platform/DataGrid.h"
#include "platform/Form.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"

#include <QApplication>
#include <QDate>
#include <QTableView>
#include <QtTest>

namespace landtest {

// Types into whatever holds the focus, as the keyboard does.
inline void type(const QString& text)
{
    for (const QChar ch : text) {
        QWidget* w = QApplication::focusWidget();
        QVERIFY2(w, "nothing holds the focus");
        QTest::keyClick(w, ch.toLatin1());
    }
    QCoreApplication::processEvents();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY2(w, "nothing holds the focus");
    QTest::keyClick(w, key, mods);
    QCoreApplication::processEvents();
}

// Lets queued keys (Tab for Enter) and posted events run, and disposes of
// closed cell editors as the event loop would (a test's key events share one
// address and time, so a dead editor still standing would make the next key
// look like the same event passing on to the grid).
inline void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows the window and makes it the active one.
inline void activate(Form& f)
{
    f.show();
    QWidget* w = f.surface()->window();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
}

// A clean proposal: empty tables, no snapshots, no windows.
inline void cleanProposal()
{
    mdlProject::StartCleanProposal();
    mdlLandRecords::DeletedPlots(mdlLandRecords::ExtractKind::Form712).clear();
    mdlLandRecords::DeletedPlots(mdlLandRecords::ExtractKind::PRC).clear();
}

struct Plot {
    QString name;
    double count;
};

// Fills a relation table with plots 1, 2, ... in this order.
inline void setRelation(RecordTable& relation, const QList<Plot>& plots)
{
    relation.setFilter(QString());
    relation.moveFirst();
    while (!relation.isEOF())
        relation.deleteCurrent();
    int k = 0;
    for (const Plot& p : plots) {
        ++k;
        relation.addNew();
        relation.setField("SrNo", k);
        relation.setField("PlotDesciption", mdlLandRecords::PlotDescription(k));
        relation.setField("Plot Name", p.name);
        relation.setField("No of PRC", p.count);
        relation.update();
    }
}

// The values of one column over the table's view, as texts.
inline QStringList columnValues(RecordTable& table, const QString& column)
{
    QStringList out;
    for (int i = 0; i < table.recordCount(); ++i) {
        const QVariant v = table.valueAt(i, table.columnIndex(column));
        out << (v.typeId() == QMetaType::Bool ? (v.toBool() ? "True" : "False") : v.toString());
    }
    return out;
}

// The texts a grid shows in one column.
inline QStringList gridColumn(const DataGrid& g, int col)
{
    QStringList out;
    const QAbstractItemModel* m = g.view()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, col).data().toString();
    return out;
}

} // namespace landtest
