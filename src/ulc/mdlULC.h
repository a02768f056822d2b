#pragma once

#include "platform/RecordTable.h"
#include "platform/XmlDocument.h"
#include "proposalfile/FaultLog.h"

#include <QString>
#include <QStringList>

class QWidget;

#include <functional>
#include <memory>
#include <optional>

// The urban land ceiling (ULC) module: what the scrutiny window, the three
// order windows, the section writer and its reader share.
//
// "The current extract" is the ExtNo of the row of rsULCDetails the
// scrutiny window stands on (it keeps that table restricted to the extract
// it shows and puts it on that row before it opens an order window). An
// order window takes it when it loads and at each fill, and keeps to that
// extract (ShownExtract): choosing another extract in the scrutiny window
// changes nothing in an open order window until it is filled again, and a
// relation save that renumbers the extracts takes it to the new number.
namespace mdlULC {

// The extract an order window shows: what its saves, rebuilds and prefills
// work on, whichever extract the scrutiny window has moved on to since. It
// holds the extract's row of rsULCDetails, whose ExtNo a relation save
// renumbers in place, so it names the same extract under its new number;
// once that extract is closed (its row gone, or the tables built anew for
// another proposal) it names none.
class ShownExtract {
public:
    // Takes the current extract (none when there is none) and answers it.
    std::optional<qint32> take();
    // The extract taken last, under its number now.
    std::optional<qint32> get() const;
    // The extract a save stores for; without one it says so (nothing is
    // to be saved).
    std::optional<qint32> forSave() const;
    // True when an extract was taken and is no more.
    bool lost() const;

private:
    std::weak_ptr<RecordTable> m_table;            // rsULCDetails when taken
    std::optional<RecordTable::Bookmark> m_row;    // the extract's order row
};

// The font of the ULC windows: Verdana, DejaVu Sans where the machine has
// no Verdana (the printed forms make the same choice).
void SetWindowFont(QWidget* surface);

// The message an order window shows when it is asked to save without an
// extract to save for.
void NoExtractChosen();

// Keeps a table's filter and current row while code walks it, and puts both
// back when it goes out of scope (a grid bound to the table keeps showing
// what it showed, held meanwhile: it follows once at the end).
class KeepTableState {
public:
    explicit KeepTableState(RecordTable* table);
    ~KeepTableState();
    KeepTableState(const KeepTableState&) = delete;
    KeepTableState& operator=(const KeepTableState&) = delete;

private:
    std::optional<RecordTable::Hold> m_hold;   // released last, after the state is back
    RecordTable* m_table;
    QString m_filter;
    std::optional<RecordTable::Bookmark> m_bookmark;
};

// Restricts the table to one extract's rows ("ExtNo = n") and answers
// whether it has any; the first of them is then the current row.
bool SeekExtract(RecordTable& table, qint32 extNo);

// True when the current row holds a value in any column but ExtNo. A row
// that holds only its ExtNo (the plot relation editor adds one to every
// extract-keyed table for a new extract) is no saved order.
bool HoldsValues(const RecordTable& table);

// A column of the current row as text: "" for no value, a number in its
// shortest form with "." ("120.5"); ValueText does the same for a value.
QString FieldText(const RecordTable& table, const QString& column);
QString ValueText(const QVariant& value);

// Carries the area division of one table into another by ExtNo: a row the
// target lacks is copied whole, a row it holds takes the source's document
// status. Used when the document controlling ownership changes, so that no
// status chosen in the scrutiny window is lost.
void CarryAreaDivision(RecordTable& from, RecordTable& to);

// The key filter of every ULC value. "#" separates the values of a record
// and "^" the two figures of a scheme row in the ULC section of the proposal
// file, which has no escape for them: a value holding one would split when
// the file is read. Returns 0 (the key is swallowed) for either.
int FilterSeparatorKey(int keyAscii);

// ---- the ULC scrutiny section of the proposal file -----------------------

// The section ULCORDER-SCRUTINY built from the shared tables, for the
// document-controlling option (7/12 extract or property card) and the
// number of 7/12 extracts. The area-division rows are written in ascending
// ExtNo order, each with the order rows of its ExtNo, up to `extracts`
// blocks (no limit when it is 0); a block is typed '712' when its ExtNo is
// one of the 7/12 extracts, else 'PRC'. Every value is escaped once; the
// tables are left as they were found.
QString ULCScrutinySection(bool propertyCard, qint32 noOf712, qint32 extracts);

// The parts of the section's blocks as ULCScrutinySection writes them from
// the tables as they stand now, each as a reader reads it back (not
// escaped): what the section's reader quotes of a part once the section is
// applied. Each table is walked once, when it is made.
class SavedParts {
public:
    SavedParts();
    ~SavedParts();
    SavedParts(const SavedParts&) = delete;
    SavedParts& operator=(const SavedParts&) = delete;
    // The text of the element `name` (one of ULCSectionLayout.h) in the
    // block of the extract; for the plot rows' prefix, plot row `row` (from
    // 1). Empty for a plot row the extract lacks.
    QString part(qint32 extNo, const char* name, int row = 0) const;
    // The pair FLD2^FLD3 of the extract's scheme row `row` (from 1).
    QString schemeRow(qint32 extNo, int row) const;

private:
    struct Tables;
    std::unique_ptr<Tables> m_tables;
};

// Rebuilds strULCScrutinyXML from the tables and the scrutiny window's
// option (loading the window when it is not loaded).
void makeULCScrutinyXML();

// Where a value of the section could not be read, and why; `note` says
// whether the note tells of something read elsewhere than the file puts it
// (a block read for another extract, a part or a copy left out, a value not
// taken: proposalfile::Note::Elsewhere).
using FaultSink = std::function<void(const QString& where, const QString& what, proposalfile::Note note)>;

// Puts every ULCORDER-SCRUTINY section under NTS of the document back into
// the ULC tables, the shared flags and the scrutiny window. The ULC tables
// are rebuilt empty first, also when the document has no such section. A
// section is read whole before anything of it is applied; a value that
// cannot be read is reported to `fault` and read as empty, missing "#" and
// "^" parts as empty values. An order part written empty (no 8(4) header,
// no 20(a)(1) values, no scheme figures) gives no row, so a proposal saved
// again after reading is written with the same text. Every block present is
// read, whatever NOOFEXTRACT says; read so, on its own, the block at place
// i is extract i (a DOCTYPE missing or other than '712' or 'PRC' is noted,
// with what the save writes for that extract). (In the
// read loop each block goes to the extract record the land-record readers
// took that it has the strongest claim on: the owners it names, then its
// number and place; a block no extract takes is left out, noted and quoted
// whole.)
void ReadULCScrutiny(const xml::XmlDocument& doc, const FaultSink& fault);

} // namespace mdlULC
