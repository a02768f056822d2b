#pragma once

#include <QList>
#include <QStringList>

// The fixed rows of the two discretion windows, which their reports print too.
namespace discretion {

// The fifteen rules of a new case, in row order (captions as shown, trailing
// blanks included).
const QStringList& NewCaseRules();

// The nineteen items of a revised case, in row order (captions of lblRule).
const QStringList& RevisedCaseItems();

// One row of a revised case: the figure of the revised drawing (column B),
// that of the sanctioned drawing (C) and the architect's remark (D).
struct RevisedRow {
    QString b, c, d;
};

// The sections of the proposal file. Values go in as the boxes hold them
// (not trimmed), each escaped once for XML:
//   "<DISC-NEW>" remark 1 "#" ... "#" remark 15 "</DISC-NEW>"
//   "<DISC-REV><RULE-1>" B "#" C "#" D "</RULE-1>" ... "<RULE-19>...</RULE-19></DISC-REV>"
QString NewCaseSection(const QStringList& remarks);
QString RevisedCaseSection(const QList<RevisedRow>& rows);

// A figure of column B or C as the box keeps it when left: "########0.00"
// (".5" gives "0.50"); an empty text, or one that is no number, stays as it is.
QString FormatAmount(const QString& text);

} // namespace discretion
