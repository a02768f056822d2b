#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The layout of the proposal file, held once: the top-level sections in
// their order, and for every section read by position its children in order
// with the controls each value comes from and goes back to. The writer walks
// these tables to write (ProposalWriter.h), the reader walks the same tables
// to check and read a file (reader/ReadXML.h), so an element name, an order
// or a coding lives in one place.
namespace proposalfile {

// How a value is coded in the file.
enum class Coding {
    Text,             // a box's text as it stands
    Trimmed,          // a box's text, written without blanks at its ends
    Date,             // a date picker's date as "dd/MM/yyyy"
    YesNo,            // an option pair (control = Yes, control2 = No): "1", "0" or "2" for neither
    YesNoArray,       // an option array (control): Index 1 "Yes", Index 0 "No"; "1", "0" or "2"
    CaseType,         // the case-type list, as its code ("NEW", "REV", ...)
    ProposalType,     // the proposal-type list, as its caption (not trimmed)
    ProposedProject,  // the proposed-project list, as its code
    Sector,           // the village list, as the village number (item data)
    Zone,             // the zone list, as its code ("R1", ..., "G3" for I1)
    Professional,     // OptArch / OptLE / OptSE: "ARCH", "LE", "SE"
    TotalFsi,         // the number at the start of the box, as a plain number (0 when none)
    Applicant,        // written trimmed; read up to the first "~"
    AreaAllowed,      // written (trimmed) only while Opt2Y is chosen; read only when the file says Yes
    PayMode,          // OptCash / OptCheque: "CASH", "PAYORDER"
    ListText,         // an editable list's text (typed or picked)
    Empty,            // always written empty, never read (TIKANO)
};

// One value of an element. An element holding several values joins them
// with "#" (a group); each has its own slot.
struct Slot {
    const char* control = nullptr;   // box, list, date picker, or the Yes button of a pair
    Coding coding = Coding::Text;
    const char* control2 = nullptr;  // the No button of a pair
    // A dependent Yes/No question of a group is written "2" unless the
    // digit written for the group's part `gate` is `gateDigit`; any other
    // dependent value is read only when that part is `gateDigit`.
    int gate = -1;
    char gateDigit = '1';
    const char* window = nullptr;    // the window of this value when it is not the section's
};

// A child element of a section read by position.
struct Field {
    const char* element;
    std::vector<Slot> parts;
    int optionalParts = 0;           // trailing parts a writer may leave out (THREE-TEXT)
    bool exactName = false;          // read by name only when the case matches too (Section9a3536)
};

// A section whose children are read by position.
struct FieldSection {
    const char* element;
    const char* window;              // the window whose controls hold the values
    std::vector<Field> fields;
    std::vector<int> readOrder;      // positions in the order the reader sets them
    // The separator between the fields of the field string the window hands
    // to the writer ("$$"), or none when the writer takes the values from
    // the controls. A value of the section cannot hold its characters.
    const char* fieldSeparator = nullptr;
};

const FieldSection& SectionI();
const FieldSection& SectionII();
const FieldSection& SectionIII();
const FieldSection& SectionIV();
const FieldSection& SectionV();
const FieldSection& PaymentDetail();
const FieldSection& NAOrder();       // a block inside NTS
// ANNEXUREB, read by element name: its 57 elements in the order written. An
// element X comes from the text box "txt" + X or from the option array X,
// of the application form or (window given) of its continuation;
// Section9a3536 joins five parts of both windows.
const FieldSection& AnnexureB();

// PAYMENTDETAIL: the first 26 children come from the payment window's
// PayDetailText, the last 9 from PayDetail2Text.
inline constexpr int kPayDetailFields = 26;
inline constexpr int kPayDetail2Fields = 9;

// DOCCHKLIST: fourteen items "flag-from-to" joined by "#"; items 0 to 8 are
// the mandatory checklist's, 9 to 13 the conditional one's. Item i is
// Check1(i) with the page boxes txtDocPageNo(2i) and txtDocPageNo(2i+1).
inline constexpr int kChecklistItems = 14;
inline constexpr int kMandatoryItems = 9;
QString ChecklistWindow(int item);

// Top-level sections in their order.
enum class Content {
    Fields,          // children by position (FieldSection)
    Text,            // one text (DOCCHKLIST)
    ByName,          // children by element name (ANNEXUREB)
    Container,       // the NTS blocks
    Relation,        // a plot relation text (PLOT-REL, PLOT-PRCDETAILS)
    Rules,           // one child per rule row (DISC-REV)
    Values,          // values joined by "#" (DISC-NEW)
    Kept,            // never read into a window: kept as read and written back (DRC sections)
};
struct TopSection {
    const char* element;
    bool required;                   // false: written only when its owner has something
    Content content;
    const FieldSection* fields = nullptr;
};
const std::vector<TopSection>& TopSections();

// The blocks inside NTS, in their order; a writer leaves out an empty one.
struct NtsBlock {
    const char* element;
    const FieldSection* fields = nullptr;   // NAOrder: read by position
};
const std::vector<NtsBlock>& NtsBlocks();

inline constexpr const char* kRoot = "INWARDINFO";
inline constexpr const char* kDeclaration = "<?xml version = '1.0' ?>";
inline constexpr const char* kRootStart = "<INWARDINFO DEPARTMENT='BP'>";

// Discretion sections: the revised case has 19 rule rows of three values,
// the new case 15 values.
inline constexpr int kRevisedRules = 19;
inline constexpr int kNewCaseRules = 15;

// The number of children of a field section (the reader needs at least this many).
inline int ChildCount(const FieldSection& s) { return int(s.fields.size()); }

// Every value written into the file goes through this exactly once
// (mdlProject::XmlEscape).
QString Escape(const QString& value);

// "<name>" + content + "</name>"; never the self-closing form.
QString Element(const QString& name, const QString& content);

} // namespace proposalfile
