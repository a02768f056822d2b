#pragma once

#include "platform/RecordTable.h"

#include <QList>
#include <QString>

#include <optional>

// The development rights module: the one-row records that the issue,
// transfer and utilisation windows build at every Save, their builders, the
// text of a record as its proposal-file section holds it, and the words the
// figure boxes show beside their figures.
namespace TDR {

// One column of a development rights record: its name and the most
// characters its value may hold (the window's box takes no more).
struct Column {
    const char* name;
    int width;
};

// The records' columns in their order, which is also the order of the
// values in the section.
const QList<Column>& IssueOfDRCRecord();        // 33 columns, section ISSUEOFDRC
const QList<Column>& DRCTransferRecord();       // 33 columns, section TRANSFERDRC
const QList<Column>& UtilisationDRCRecord();    // 37 columns, section UTILIZATIONDRC

// The record of each window's last Save (one row); nullptr until the first
// Save of the proposal.
inline RecordTableRef rsIssueOfDRC;
inline RecordTableRef rsDRCTransfer;
inline RecordTableRef rsUtilisationDRC;

// Point the reference at a new, open, empty table of the record's columns,
// each a text column of its width.
void CreateIssueDRCRecordset();
void CreateTransferDRCRecordset();
void CreateUtilisationDRCRecordset();

// The record's text in its section: the current row's values in column
// order, each with the blanks at both ends removed and escaped for XML
// once, joined by "#" (none after the last); a column without a value
// leaves its place empty.
QString DRCRecordText(const RecordTable& record);

// The words beside a figure box; nothing when the figure, trimmed, is empty
// (the words box then keeps what it shows). The whole part (the text before
// the first ".") is read as a whole number, the digits after the point as
// the fraction, so a fraction of one half or more never raises the whole
// number: "1,234.50" gives "One Thousand Two Hundred Thirty Four Point Fifty
// sq. mtrs." and, as money, "One Thousand Two Hundred Thirty Four Rupees
// Fifty Paise" with two blanks before "Fifty". A figure that is no number
// reads "Non Numeric text".
std::optional<QString> AreaInWords(const QString& figure);
std::optional<QString> MoneyInWords(const QString& figure);

} // namespace TDR
