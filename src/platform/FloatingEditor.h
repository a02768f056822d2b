#pragma once

#include <QString>

class ComboBox;
class DataGrid;
class QWidget;

// Floating cell editors: where a grid cell needs a choice list or a date, a
// hidden combo box, date picker or button of the window is laid over the cell
// of the grid's current row and brought to the front. The editor stays where
// it was put (it does not follow the grid when the grid scrolls) until it is
// placed again; the window hides it when it is done with it.
//
//     // dgdOwner_ButtonClick(3): the status editor over the status cell
//     if (!floating::PlaceOverCell(*dgdOwner, 3, *cmbOwnSingingStatus))
//         return;                                    // no current row
//     floating::SelectMatching(*cmbOwnSingingStatus, dgdOwner->column(3).text(),
//                              floating::Match::Exact);
//     ctl::SetFocus(cmbOwnSingingStatus);
//     // cmbOwnSingingStatus->LostFocus: the choice back into the cell
//     dgdOwner->column(3).setText(convert::TrimBlanks(cmbOwnSingingStatus->text()));
namespace floating {

// Brings the editor to the front, puts its left edge on the column's left
// edge and its top on the top of the current row (scrolling the row into
// sight first), gives it the column's width (its height stays its own) and
// shows it. The editor may lie anywhere on the grid's window. Returns false,
// and changes nothing, when the grid has no current row; raises 9 for a
// column the grid does not have.
bool PlaceOverCell(DataGrid& grid, int col, QWidget& editor);

// How a cell's text matches an item of a list editor.
enum class Match {
    Exact,               // the item equals the cell's text without its surrounding blanks
    Trimmed,             // item and cell text, each without surrounding blanks, are equal
    TrimmedIgnoreCase,   // the same, ignoring case
};

// Selects the first item that matches the cell's text (which raises the
// list's Click); a blank cell text or one that matches no item leaves the
// selection as it was. Returns whether an item matched.
bool SelectMatching(ComboBox& editor, const QString& cellText, Match match);

} // namespace floating
