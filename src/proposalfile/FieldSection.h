#pragma once

#include <vector>

// A section of the proposal file whose children are read by position, as a
// table: each child element with the controls its values come from and go
// back to. The section's owner holds the table; its writer and its reader
// walk it, and the file check (ProposalDocument.h) counts its children.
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
    Carrier,          // a hidden box that carries an answer's digit (19 b): written trimmed; read as the digit
                      // alone, blanks, tabs and line breaks at its ends aside
    Empty,            // always written empty, never read (TIKANO)
};

// What a value read into a text box must be: the boxes the program
// computes with or checks (areas, FSI, widths, heights, counts, rates,
// amounts, fees) take only a number from a file (proposalfile::ReadNumberValue).
enum class Number {
    None,       // any text
    Decimal,    // the box's keys are digits and ".": a decimal number, or digits and points as typed
    Whole,      // the box's keys are digits only: a whole number
    Computed,   // the program alone writes the box (an amount, a total): a decimal number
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
    Number number = Number::None;    // a text box that holds a number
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

// The number of children of a field section (the reader needs at least this many).
inline int ChildCount(const FieldSection& s) { return int(s.fields.size()); }

} // namespace proposalfile
