#pragma once

#include "platform/XmlDocument.h"
#include "proposalfile/FieldSection.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The proposal file as a whole: its sections in their order, who writes and
// reads each, the check a file must pass before it is read, the write loop
// and the read loop, and the open sequence. It knows no window: every
// section's owner registers the section's writer and reader, one line each,
// next to the code that writes and reads it:
//
//   REGISTER_SECTION("PLOT-REL", {writeRelation712, readRelation712});
//
// The walk of one value, box to file to box: the application form's
// txtTitle is a slot of SECTION-I's table (application/ProposalFileFormat.cpp);
// the write loop asks SECTION-I's writer, which writes each slot of the table
// through the coding's write half (application/ProposalSections.cpp) as
// <SECTION-I><TITLE>...</TITLE>...; Open checks that SECTION-I holds the
// table's children in order, and the read loop asks SECTION-I's reader, which
// reads child k into slot k through the coding's read half, right beside the
// write half, and sets the box as the user would.
namespace proposalfile {

inline constexpr const char* kRoot = "INWARDINFO";
inline constexpr const char* kDeclaration = "<?xml version = '1.0' ?>";
inline constexpr const char* kRootStart = "<INWARDINFO DEPARTMENT='BP'>";
inline constexpr const char* kDepartment = "DEPARTMENT";   // the root's attribute, always written 'BP'
inline constexpr const char* kDepartmentValue = "BP";

// Titles of the reader's message boxes.
inline const QString kOpenTitle = QStringLiteral(" Particulars of Development (Read XML) ");
inline const QString kReadTitle = QStringLiteral("Particular of Development (Read XML) ");

// What a top-level section holds, as the check sees it.
enum class Content {
    Fields,          // children by position (its owner registers their table)
    Text,            // one text (DOCCHKLIST)
    ByName,          // children by element name (ANNEXUREB)
    Container,       // the NTS blocks
    Relation,        // a plot relation text (PLOT-REL, PLOT-PRCDETAILS)
    Rules,           // one child per rule row (DISC-REV)
    Values,          // values joined by "#" (DISC-NEW)
    Kept,            // never read into a window: kept as read and written back (DRC sections)
};

// The readers run in steps, in this order; a step that fails is noted under
// its name and the next one runs. The plot relations are read before the
// extracts they number, although the file holds them after.
enum class ReadStep {
    Annexure,        // "ReadAnnexureXML"
    Relation,        // "ReadPlotRelation"
    Extract712,      // "Read712Extract"
    ExtractPRC,      // "ReadPRCExtract"
    NAOrder,         // "ReadNAOrder"
    ULC,             // "ReadULCScrutiny"
    Discretion,      // "ReadDiscretion" (File > Open only)
    Kept,            // "ReadKeptSections"
};

// The top-level sections in their order.
struct TopSection {
    const char* element;
    bool required;                   // false: written only when its owner has something
    Content content;
    ReadStep step;
};
const std::vector<TopSection>& TopSections();

// The blocks inside NTS, in their order; a writer leaves out an empty one.
struct NtsBlock {
    const char* element;
    ReadStep step;
};
const std::vector<NtsBlock>& NtsBlocks();

// What a section's owner registers.
struct SectionCoding {
    // Appends the section to the document, its tags included; a section
    // that may be left out appends nothing while its owner has nothing.
    std::function<void(QString& document)> write;
    // Reads the section into the windows and record tables. Runs in the
    // section's step, with a null node when the file has no such section.
    std::function<void(const xml::XmlNode& section)> read;
    // For a section read by position: its children, which the check wants
    // present and in order (a section read by name gives its table too; the
    // check leaves it alone).
    const FieldSection& (*fields)() = nullptr;
};
bool RegisterSection(const char* element, SectionCoding coding);

#define PROPOSALFILE_JOIN2(a, b) a##b
#define PROPOSALFILE_JOIN(a, b) PROPOSALFILE_JOIN2(a, b)
#define REGISTER_SECTION(element, ...)                                                                   \
    static const bool PROPOSALFILE_JOIN(kSectionRegistered_, __LINE__) =                               \
        proposalfile::RegisterSection(element, proposalfile::SectionCoding __VA_ARGS__)

// The table of a section or NTS block whose children are read by position
// (or, for ANNEXUREB, by name); null for any other.
const FieldSection* FieldsOf(const char* element);

// The sections and blocks of the tables above that no owner registered
// (none in the program; a test keeps it so).
QStringList UnregisteredSections();

// ---- writing ---------------------------------------------------------------

// Every value written into the file goes through this exactly once
// (mdlProject::XmlEscape).
QString Escape(const QString& value);

// "<name>" + content + "</name>"; never the self-closing form.
QString Element(const QString& name, const QString& content);

// The whole document, one line: the declaration, the root and every section
// in its order, each written by its owner.
QString WriteDocument();

// Writes the document as the proposal file: Windows-1252 (a character it
// cannot hold as a character reference), followed by CR LF, replacing the
// file whole or not at all. Returns "" or the failure with the path and the
// reason.
QString WriteProposalFile(const QString& path, const QString& document);

// The element written back as it was read: its tags and its content, every
// text escaped once.
QString WriteBack(const xml::XmlNode& element);

// ---- reading ---------------------------------------------------------------

// The document of the proposal file read last; the N.A. order window reads
// it again.
inline xml::XmlDocument xmlDoc;

// What is wrong with a loaded document as a proposal file, and where
// ("INWARDINFO/SECTION-IV: 8 child elements, 9 are read"); empty for a file
// that may be read: the root, every required section once and in order
// (the optional ones and the blocks inside NTS may be absent), enough
// children in every section read by position, each where it belongs.
QString CheckProposal(const xml::XmlDocument& doc);

// Loads the file into `doc` and checks it. Returns "" or one message naming
// the file and what is wrong where (not XML, a truncated file, a NUL byte,
// a DTD with entities, another root element, a section missing, repeated
// or out of order, a section too short); a refusal of the XML parser also
// says where it stopped (ParserStop). On failure `doc` is empty.
QString LoadProposalFile(const QString& path, xml::XmlDocument& doc);

// The top-level section of that name in xmlDoc, and a block of NTS; a null
// node when the file has none.
xml::XmlNode Section(const char* element);
xml::XmlNode NtsBlockOf(const char* element);

enum class Reading {
    FileOpen,        // File > Open: every reader, the discretion cases included
    OpenButton,      // the application form's open button: without the discretion cases
};

// The extract records the land-record readers took from the file, kind by
// kind, in the order of the numbers they were read as (ExtNo 1, 2, ...):
// the number the file names each by (NumberedRecord::fileNumber; 0 for
// none). The ULC reader, which runs after them, pairs its blocks with
// these records: a block's number or place names the record the file
// numbers so, a property card's numbered after `cardsAfter`, the 7/12
// extracts the file's relation counts (or its highest 7/12 number, when
// that is higher). Emptied when the read loop starts; a kind whose reader
// has not run is unset.
struct ExtractsRead {
    std::optional<QList<qint32>> fileNumbers712;
    std::optional<QList<qint32>> fileNumbersPRC;
    qint32 cardsAfter = 0;
};
inline ExtractsRead extractsRead;

// Runs the readers of one step over xmlDoc; the faults are noted (FaultLog).
void Read(ReadStep step);
inline void ReadAnnexureXML() { Read(ReadStep::Annexure); }
inline void ReadPlotRelation() { Read(ReadStep::Relation); }
inline void Read712Extract() { Read(ReadStep::Extract712); }
inline void ReadPRCExtract() { Read(ReadStep::ExtractPRC); }
inline void ReadNAOrder() { Read(ReadStep::NAOrder); }
inline void ReadULCScrutiny() { Read(ReadStep::ULC); }
inline void ReadDiscretion() { Read(ReadStep::Discretion); }
inline void ReadKeptSections() { Read(ReadStep::Kept); }

// The read loop: runs the steps of `reading` over xmlDoc in their order; a
// step that fails is noted and the next one runs; the faults are shown
// once, after a note on the file's encoding when its bytes were not what
// their mark said.
void ReadProposal(Reading reading, const QString& file);

// The open sequence, the one way a proposal file comes in: loads and
// checks the file (one that cannot be opened is refused in one box titled
// kOpenTitle, and nothing changes), then runs `startClean` (what the caller
// clears before reading; each step of it that fails is reported and the
// next runs), keeps the document in xmlDoc and runs the read loop. True
// when the file was read.
bool OpenProposal(const QString& path, Reading reading, const std::vector<std::function<void()>>& startClean);
// One step of opening: a failure is reported in a box titled kOpenTitle and
// the next step runs.
void OpenStep(const std::function<void()>& step);

// A step read again from the document kept in xmlDoc: with no document
// loaded it says so and changes nothing.
void Reread(ReadStep step);
inline void RereadNAOrder() { Reread(ReadStep::NAOrder); }

} // namespace proposalfile
