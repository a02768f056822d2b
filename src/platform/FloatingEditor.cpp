/*
 * Lays a window's editor over the current row's grid cell, and selects the list item that matches
 * a cell's text, the first match in list order winning.
 */
#include "platform/FloatingEditor.h"

#include "platform/Controls.h"
#include "platform/Convert.h"
#include "platform/DataGrid.h"

#include <QTableView>

namespace floating {

bool PlaceOverCell(DataGrid& grid, int col, QWidget& editor)
{
    // Comes before the row check, so a bad column fails even when there is no current row.
    grid.column(col);   // 9 for a column the grid does not have
    if (!grid.hasCurrentRow())
        return false;
    // Scrolling comes first, so the rectangle read next is where the row now lies.
    grid.scrollToCurrent();
    const QRect cell = grid.cellRect(col);
    QWidget* viewport = grid.view()->viewport();
    QWidget* host = editor.parentWidget();
    QPoint topLeft;
    // A host that contains the viewport maps directly; otherwise the position passes through
    // screen coordinates.
    if (host && host->isAncestorOf(viewport))
        topLeft = viewport->mapTo(host, cell.topLeft());
    else if (host)
        topLeft = host->mapFromGlobal(viewport->mapToGlobal(cell.topLeft()));
    else
        topLeft = viewport->mapToGlobal(cell.topLeft());
    // A hidden column gives the editor zero width.
    const int width = grid.view()->isColumnHidden(col) ? 0 : grid.view()->columnWidth(col);
    editor.raise();
    editor.setGeometry(topLeft.x(), topLeft.y(), width, editor.height());
    editor.show();
    return true;
}

bool SelectMatching(ComboBox& editor, const QString& cellText, Match match)
{
    const QString cell = convert::TrimBlanks(cellText);
    if (cell.isEmpty())
        return false;
    for (int i = 0; i < editor.listCount(); ++i) {
        const QString item = editor.list(i);
        bool same = false;
        switch (match) {
        case Match::Exact:
            // Only the cell side is trimmed: cell " Open " matches item "Open" but not item "Open
            // ".
            same = item == cell;
            break;
        case Match::Trimmed:
            same = convert::TrimBlanks(item) == cell;
            break;
        case Match::TrimmedIgnoreCase:
            same = convert::TrimBlanks(item).compare(cell, Qt::CaseInsensitive) == 0;
            break;
        }
        if (same) {
            editor.setListIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace floating
