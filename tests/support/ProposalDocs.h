#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Proposal documents built in tests from the element tables, to be varied
// one section at a time.
namespace testsupport {

// The top-level sections of the smallest document that passes the check,
// each a finished element text, in file order; Annexure B, the N.A. order
// and the discretion cases, which every save writes, as the program writes
// them for a new proposal.
QStringList MinimalSections();

// An element of the minimal proposal the program wrote (the golden file
// minimal.xml), whole: "<NAOrder>...</NAOrder>".
QString MinimalPart(const QString& element);

// The declaration, the root and the sections.
QString ProposalDocument(const QStringList& sections);

// Writes the document as the program writes a proposal file; the path.
QString WriteProposal(const QString& path, const QStringList& sections);

// The section whose element is `element` replaced by `replacement` (removed
// when the replacement is empty).
QStringList ReplaceSection(QStringList sections, const QString& element, const QString& replacement);

// A section read by position with every child as a fresh window writes it
// (texts empty, the payment window's boxes 0.00, dates 01/04/2024, Yes/No
// "2", the first of each code) but the ones given (child element name ->
// text, escaped by the caller).
QString FieldSectionWith(const QString& element, const QList<QPair<QString, QString>>& values = {});

// A plot relation text (PLOT-REL, PLOT-PRCDETAILS) of plots named and
// counted so: "2^#^3^#^1$-$North$-$1@->2$-$South$-$2@->".
QString PlotRelationText(const QStringList& names, const QList<int>& counts);

// The bytes of a file (none when it cannot be read).
QByteArray FileBytes(const QString& path);
// Writes the bytes as the file at the path (the test ends when it cannot);
// returns the path.
QString WriteBytes(const QString& path, const QByteArray& bytes);

// Where two files first differ, with some context, for a failure message.
QString FirstDifference(const QByteArray& first, const QByteArray& second);

// A file as the golden proposals hold it: each ULC 8(4) and 20(a)(1)
// order an extract lacks (written empty) as a row of empty values.
QByteArray GoldenOrders(QByteArray bytes);

// The one note on the ULC blocks read for the extracts their numbers or
// places name in the file, which stand at other places; `written`: those
// the next save writes under another tag ("EXTRACT-7 as EXTRACT-6").
QString BlocksOutOfOrder(int blocks, const QString& written = QString());

// A ULC block of a file ("<EXTRACT-3 DOCTYPE = '712' >...</EXTRACT-3>") as
// a note quotes it whole: its tag and type, then each part's tag and text
// in braces; for texts that need no marks in a note.
QString QuotedBlock(const QByteArray& block);

} // namespace testsupport
