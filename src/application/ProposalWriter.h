#pragma once

#include "application/ProposalFileFormat.h"

#include <QString>
#include <QStringList>

// The proposal file writer: assembles the whole document from the windows'
// controls, the hidden field strings and the section strings, walking the
// tables of ProposalFileFormat.h, and writes it safely. The application
// form's SaveData and CreateXMLFIle drive it.
namespace proposalfile {

// The message that refuses a save (titled "Data Require") while a part the
// other windows hand over is missing; empty when the proposal may be saved.
QString MissingPart();

// The values of one field from the controls, as written but not escaped; a
// gated Yes/No part is "2" while its parent does not carry the digit.
QStringList FieldValues(const FieldSection& section, const Field& field);

// A section as a field string: each field's values joined by "#", the fields
// by "$$", nothing escaped (the continuation's SectionFourText and
// SectionFiveText, which the writer escapes as a whole).
QString FieldString(const FieldSection& section);

// One section read by position, written from its window's controls:
// "<SECTION-I>...</SECTION-I>". Every value is escaped once.
QString WriteFromControls(const FieldSection& section);

// One section written from a field string cut at every "$$": part k becomes
// child k, a missing part an empty child, parts after the last child are
// ignored. `from` and `count` pick the children the string fills.
QString WriteChildren(const FieldSection& section, const QString& fieldString, int from, int count);
QString WriteChildren(const FieldSection& section, const QStringList& parts, int from, int count);

// The whole document, one line: the declaration, the root and every section
// in its order.
QString BuildDocument();

// Writes the document as the proposal file: Windows-1252 (a character it
// cannot hold as a character reference), followed by CR LF, replacing the
// file whole or not at all. Returns "" or the failure with the path and the
// reason.
QString WriteProposalFile(const QString& path, const QString& document);

} // namespace proposalfile
