#pragma once

#include "application/ProposalFileFormat.h"

#include <QString>
#include <QStringList>

// The application form's sections of the proposal file (SECTION-I to V,
// DOCCHKLIST, PAYMENTDETAIL, ANNEXUREB and the N.A. order block of NTS):
// each coding's write half and read half side by side, walking the tables of
// ProposalFileFormat.h. The write halves take the windows' controls, the
// hidden field strings and the section strings; the read halves put every
// value back through the same setters the user's actions go through, so
// every handler runs. The sections register themselves with the document
// (proposalfile/ProposalDocument.h).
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

} // namespace proposalfile
