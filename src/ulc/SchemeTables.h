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
};

// The list in its order; position 0 is the placeholder with no rows.
const QList<Type>& Types();
QStringList Items();

// The scheme at a list position; nullptr for the placeholder and for a
// position the list lacks (no rows, captions unchanged).
const Type* At(int position);

} // namespace scheme
