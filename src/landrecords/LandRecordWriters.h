#pragma once

#include "landrecords/LandRecordFileLayout.h"
#include "landrecords/mdlLandRecords.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The land-record section writers, the encumbrance codes and the area
// division: procedures of the land records module. The sections are laid
// out in LandRecordFileLayout.h, which the writers here and the readers of
// LandRecordReaders.cpp both walk (values joined by "#", text trimmed and
// escaped once; the 7/12 block's count is the relation editor's total box,
// the property-card block's the number of records written, its remark
// written as typed).
namespace mdlLandRecords {

// The items of the encumbrance list, the placeholder first; items 1 to 9
// are the names of codes 1 to 9 ("For Govt. matter " ends in a blank).
const QStringList& EncumbranceListItems();

// The code of an encumbrance name (letter case and surrounding blanks
// ignored): 1 to 9, or 0 for any other text, the empty text and the
// placeholder.
int GetEncumbranceCode(const QString& name);
// The name of a code in capital letters ("BANK LOAN"), or the placeholder
// "----------- Select----------" for a code other than 1 to 9.
QString GetEncumbranceName(int code);

// The signing status as written: "" for no status or a placeholder, "Sign"
// for "Signed", "PAH" for any other text.
QString SigningStatusCode(const QString& status);

// ---- One coding per value: the write half and the read half side by side

// A value of an extract row as its record's Static text holds it, by its
// column's type: text trimmed and escaped, a date as dd/MM/yyyy (and its
// time of day when it has one), numbers with "." in their shortest form, a
// flag as 1 or 0; no value gives an empty slot.
QString StaticValue(const RecordTable& table, RecordTable::Bookmark row, int column);
// A Static value read from its text by its column's type, and the note to
// be made about it (empty: none), which names the column by its caption:
// - a date: the date; a blank one, or one that is no date, is given
//   `today` (a value invented once: the next save writes it);
// - the area: a plain decimal as it stands; one with thousands grouping as
//   that number, noted; anything else ("1e3", "12abc", "1,23.4") is not
//   taken: the value a new extract row holds is given, noted; a blank one
//   is no value;
// - a count: convert::ReadCount's value (grouping noted), nothing for a text that is
//   no count, noted;
// - text as it stands.
struct StaticRead {
    std::optional<QVariant> value;   // nothing: the column is left as it is
    QString note;
    bool taken = true;   // false: the file's value was not taken (the note says what was given)
};
StaticRead ReadStaticValue(RecordTable::FieldType type, const landrecordfile::StaticColumn& column, const QString& text,
                           const QDate& today);

// A part of an owner or holder record, written from its column's value.
QString WritePart(landrecordfile::PartCoding coding, const QVariant& value);
// The part read from the record's text into its column of the table's
// current row; `text` is null for a part the record lacks (an encumbrance
// then reads as code 0, any other part is left empty). A value that cannot
// be read (an encumbrance code that is not a whole number from 0 to 9 by
// convert::ReadCount's rule, a signed flag other than "1" or "0") is left out and
// noted against `where`.
void ReadPart(RecordTable& table, const landrecordfile::RecordPart& part, const QString* text, const QString& where);

// The section of one kind from the tables: extracts in ascending ExtNo,
// each with its owners and holders in table order. countText is the
// relation editor's total box of the kind: when it holds a count, only the
// extracts numbered 1 to it are written, one record each (never more
// records than the count); the 7/12 section writes it as NoOfExtract, the PRC section the
// number of records written. Empty when the extract table has no rows. The
// tables' filters and sorts are as before.
QString ExtractSectionText(ExtractKind kind, RecordTable& extracts, RecordTable& owners, RecordTable& holders,
                           const QString& countText, const QString& remark);

// Rebuild str712ExtractXML from the 7/12 tables, the relation editor's total
// box and frmMain712's remark (trimmed); SavePRCExtract strPRCExtractXML
// from the property-card tables, the relation editor's PRC total box and
// frmPRCEXT's remark. Without extract
// rows the section string becomes empty, so no earlier extracts are saved.
void Save712Extract();
void SavePRCExtract();

// The 7/12 total with which the extract-keyed tables are numbered: the total
// of the 7/12 snapshot while an editing session has one, else of the
// relation. Property card p is number Numbered712Total() + p in the area
// division and the ULC tables.
qint32 Numbered712Total();

// One area-division row per extract of each kind, the 7/12 extracts first,
// then the property cards after Numbered712Total(): the owners' trimmed
// names joined by ",", the extract's area (0 when none), and "0" as the
// document status of a row it adds (an existing row keeps its status). Each
// kind is written on its own; the table is left without a filter, sorted by
// ExtNo, and blnAreaDivisionFilled is set.
void fillRsAreaDivision();

} // namespace mdlLandRecords
