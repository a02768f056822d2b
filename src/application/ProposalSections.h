#pragma once

#include "application/ProposalFileFormat.h"

#include <QString>
#include <QStringList>

#include <optional>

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

// A number read from the file for a box of the kind `kind` (its element
// `where`), taken whole or not at all (ReadNumberValue): what to put into
// the box, or nothing. A plain number is put in as the file holds it (so a
// file saved again keeps its bytes), one grouped in thousands as the
// number. A box whose keys are digits and "." also takes
// digits and points as they stand ("1.2.3"), which only its user's typing
// gives. The note names the box by its caption (the first words of a long
// one, as far as a line of the fault box has room) and its name: "Total
// Commercial FSI Rate (txtDevRateC)".
std::optional<QString> NumberForBox(const QString& value, const QString& where, const QString& window,
                                    const QString& control, int index = -1, Number kind = Number::Decimal);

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
