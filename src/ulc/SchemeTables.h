#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The scheme types of an order under section 20(a)(1) and their scheme
// tables: the fixed rows (number and size class), the grid's captions and
// widths, and the meaning of the scheme's one figure. A scheme's stored
// figures are linked to its rows by position only: row k's figures are
// column FLDk of rsSchemeFLD2 and rsSchemeFLD3.
namespace scheme {

inline constexpr int kMostRows = 7;

struct Row {
    const char* no;     // the roman numeral, lower case
    const char* size;   // the size class (FLD1)
};

struct GridColumn {
    const char* caption;
    int width;          // twips; 0 hides the column
    bool locked;
};

struct Type {
    const char* item;                    // its text in the scheme-type list
    QList<Row> rows;
    std::array<GridColumn, 5> columns;   // No, FLD1, FLD2, FLD3, ExtNo
    const char* figureCaption;           // the caption of lblSpecDispScheme
    bool figureIsCount = false;          // the figure is a number of plots, not an area
};

// The table's figure columns: FLD2 and FLD3 (grid columns 2 and 3), numbers
// of plots or of tenements in every scheme.
inline constexpr int kFirstFigureColumn = 2;
inline constexpr int kLastFigureColumn = 3;

// The figure columns the scheme shows (the Plotting table shows one).
QList<int> FigureColumns(const Type& type);

// A figure that is a count (a number of plots or tenements): empty, a
// figure not given, as a new row holds it; else a count as every count
// typed is taken (mdlProject::TypedCount).
bool CountTaken(const QString& text);

// The list in its order; position 0 is the placeholder with no rows.
const QList<Type>& Types();
QStringList Items();

// The scheme at a list position; nullptr for the placeholder and for a
// position the list lacks (no rows, captions unchanged).
const Type* At(int position);

} // namespace scheme
