#pragma once

#include "platform/ReportLayout.h"

#include <QStringList>

// The rows of the printed Annexure A pages. Each page is a table of rows;
// a row is a question with its item numbers and the record column printed
// beside it, and AnnexureRows() turns the table into the page's controls:
//
//   item numbers   question text ................................  :  value
//   720 / 1080 / 1440   1800, as many lines as it needs      9360   9576
//
// Every text is Verdana 9 pt. Rows stand a pitch apart (432 twips on most
// pages); a question of n lines is n - 1 lines taller and pushes the rows
// below it down by as much.
namespace annexure {

constexpr int kLine = 285;          // a one-line box
constexpr int kExtraLine = 216;     // each further line of a question
constexpr int kQuestionLeft = 1800;
constexpr int kColonLeft = 9360;
constexpr int kValueLeft = 9576;
constexpr int kValueWidth = 1900;

const report::Font& TextFont();

struct Row {
    QStringList item;            // number labels at the three levels: {"1.", "a.", "i."}; "" leaves one empty
    QString question;            // printed text (exactly as the form has it)
    QString column;              // record column printed as the value; empty: the row prints text only
    int lines = 1;               // lines the question takes
    int valueShift = 0;          // value box above (< 0) or below (> 0) the question's first line
    int valueLeft = kValueLeft;
    int valueWidth = kValueWidth;
    int valueHeight = 0;         // 0: as tall as the question (one line when shifted)
    int questionWidth = 0;       // 0: up to the ":"
    int questionHeight = 0;      // 0: as its lines need
    int pitch = 0;               // distance to the next row; 0: the page's pitch and the extra lines
    bool hasColon = true;
    bool boldValue = false;
    bool grows = false;          // the question grows with its text
    bool keepWithNext = false;   // printed on one sheet with the row after it
    QList<report::Control> extra;   // further controls, placed relative to the row's top

    Row withLines(int n) const { Row r = *this; r.lines = n; return r; }
    Row shifted(int twips) const { Row r = *this; r.valueShift = twips; return r; }
    Row valueAt(int left, int width) const { Row r = *this; r.valueLeft = left; r.valueWidth = width; return r; }
    Row valueTall(int height) const { Row r = *this; r.valueHeight = height; return r; }
    Row questionBox(int width, int height = 0) const
    {
        Row r = *this;
        r.questionWidth = width;
        r.questionHeight = height;
        return r;
    }
    Row next(int twips) const { Row r = *this; r.pitch = twips; return r; }
    Row noColon() const { Row r = *this; r.hasColon = false; return r; }
    Row bold() const { Row r = *this; r.boldValue = true; return r; }
    Row growing() const { Row r = *this; r.grows = true; return r; }
    Row withNext() const { Row r = *this; r.keepWithNext = true; return r; }
    Row with(const QList<report::Control>& controls) const { Row r = *this; r.extra += controls; return r; }
};

// A question row; without a column it prints text only.
Row Q(const QStringList& item, const QString& question, const QString& column = QString());

// The controls of the rows, the first at `top`, `pitch` apart. `bottom`
// receives the bottom of the last row. A row (its numbers, question and
// answer) prints on one sheet, with the rows it is kept with.
QList<report::Control> AnnexureRows(int top, int pitch, const QList<Row>& rows, int* bottom = nullptr);

// The rows pages 5 and 6 share: the existing and proposed sanitary
// fittings under their item number, and the applicant's declaration (in a
// box of the given size) with the signature and address, kept on one sheet.
QList<Row> SanitaryRows(const QString& item);
QList<Row> DeclarationRows(int width, int height);

// A page's detail band: the rows from `top`, `pitch` apart, in a band of at
// least `height` twips that holds every row.
report::Band AnnexureBand(int height, int top, int pitch, const QList<Row>& rows);

// The note printed at the foot of pages 1 to 5, centred in red.
report::Control FooterNote();

} // namespace annexure
