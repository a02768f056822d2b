#pragma once

#include "platform/XmlDocument.h"

#include <QString>

#include <optional>

// What each element of a proposal file is, decided in one place, and every
// element taken to where it belongs before the file is checked and read.
//
// The names a sound file holds once, each in its home: the sections (each
// child of the root and of NTS), the values of the sections read by
// position or by name, the records of the 7/12 and property-card lists,
// their counts and remarks, the blocks of the ULC section and its two
// values, the rule rows of the revised case. And the parts every record and
// every block holds once: a record's Static, counts, owners and holders, a
// block's area division, orders, counts and plot rows.
//
// What an element is follows one order of preference, decided by the walk
// below (BringHome), its shape a condition at every step (ShapeOf, which
// the readers ask too). An element holding a record's
// parts is never a block, one holding a block's parts never a record, a
// value neither. Among the names its shape allows:
//   1. its exact name, letter case included, wherever it stands;
//   2. where it stands (in the home of some names, or in a record or
//      block): the name its tag gives with the letter case aside, then a
//      name one change from its tag (OneChangeFrom, MistypedPrefixDigits);
//   3. anywhere in the file: its name with the letter case aside;
//   4. none: the reader of the element it stands in reads it by its place.
// One exception keeps a name two homes share apart (NoOfExtract of the 7/12
// list, NOOFEXTRACT of the ULC section): standing in one of the two homes,
// it is that home's while that home holds none of it, whatever its letter
// case.
namespace proposalfile {

// What an element of a name holds.
enum class Holds {
    Value,     // a text (a count, a remark, a rule row, a section's value)
    Record,    // a record's parts: an extract or property-card record
    Block,     // a block's parts: a ULC block
    Section,   // a section: elements or text, but never a record's or a block's parts
};

// One name, or a list of numbered names, and its home. Each owner
// registers the names of its home beside its reader, in the order the file
// writes them there. The sections and their values are registered from
// the file's own tables (ProposalDocument.h).
struct HeldOnceName {
    const char* home;    // the home's path below the root: "NTS/a712Extract", "DISC-REV"; "" for the root
    const char* shown;   // how the notes of the home's reader name it: "a712Extract", "NTS/ULCORDER-SCRUTINY"
    const char* name;    // the whole name, or the part before the number ("Extract", "EXTRACT-", "RULE-")
    bool numbered = false;   // the name followed by a number from 1, without leading zeros
    qint32 most = 0;     // the highest number a sound file holds (0: as many as it likes)
    Holds holds = Holds::Value;
    bool exactCase = false;  // named only with its letter case (Section9a3536)
    // A list of records or blocks: the value of its home that counts them
    // ("NoOfExtract"), and how many records the rest of the file says the
    // list holds (the plot relation's total), where it says it.
    const char* count = nullptr;
    std::optional<qint32> (*says)(const xml::XmlNode& root) = nullptr;
};
bool RegisterHeldOnce(const HeldOnceName& name);

#define REGISTER_HELD_ONCE(...)                                                                                    \
    static const bool PROPOSALFILE_HELD_JOIN(kHeldOnceRegistered_, __LINE__) =                                     \
        proposalfile::RegisterHeldOnce(proposalfile::HeldOnceName __VA_ARGS__)
#define PROPOSALFILE_HELD_JOIN2(a, b) a##b
#define PROPOSALFILE_HELD_JOIN(a, b) PROPOSALFILE_HELD_JOIN2(a, b)

// The parts each record or each block holds once, registered by their
// owner in the order the file writes them; a numbered part ("OWNER",
// "US-84-PLOT-") is counted by the part named `count`.
struct PartName {
    Holds of;            // Holds::Record or Holds::Block
    const char* name;
    bool numbered = false;
    const char* count = nullptr;
};
bool RegisterPart(const PartName& part);

#define REGISTER_PART(...)                                                                                         \
    static const bool PROPOSALFILE_HELD_JOIN(kPartRegistered_, __LINE__) =                                         \
        proposalfile::RegisterPart(proposalfile::PartName __VA_ARGS__)

// What a part of a record or block says that another part of the file says
// again: by these a record or block holding two parts of one name tells its
// own from the one another record or block lacks. A fact is a key and a
// value ("area" "1250.5", "owner 2" "Owner B", "count OWNER" "2", "order 1"
// "1"); two facts of one key agree when their values are the same (numbers
// by their value). A record is told by its own parts and its ULC block's, a
// block by its own and its record's (block n is of the n-th record,
// counting the record lists in the order they are registered).
// A share is a number that the parts of a record or block saying it add up
// to one fact (a plot row's area and the row itself, one of the rows a
// count counts): the sum is what the record or block says of the key, and
// a part saying the whole (an order's area, the count of its rows) agrees
// with it where the two are the same number.
struct PartFact {
    QString key;
    QString value;
    bool share = false;
};
using PartFacts = QList<PartFact> (*)(qint64 number, const QString& text);
struct FactsOf {
    const char* home;    // the home of the records or blocks ("NTS/a712Extract")
    const char* part;    // the part's name, or a numbered part's prefix
    PartFacts facts;     // what a part of that name says, given its number and text
};
bool RegisterPartFacts(const FactsOf& facts);

#define REGISTER_PART_FACTS(...)                                                                                   \
    static const bool PROPOSALFILE_HELD_JOIN(kFactsRegistered_, __LINE__) =                                        \
        proposalfile::RegisterPartFacts(proposalfile::FactsOf __VA_ARGS__)

// Is the tag the name with one change, letter case aside: a character (a
// letter, a digit or a separator) left out, added or changed, or two
// neighbours swapped ("ULC-US84", "Statc", "NoOfOwnr", "PCR")? A tag that
// is the name itself is not.
bool OneChangeFrom(QStringView tag, QStringView name);

// The number a tag gives a record of the list whose tags begin with
// `prefix`, when the tag is that prefix with one change (OneChangeFrom),
// followed by digits: "Extrat3", "PCR2", "OWNR1", "RULE3"; the digits as
// written, empty when it is no such tag.
QString MistypedPrefixDigits(const QString& tag, const char* prefix);

// What an element holds, as the order above asks.
enum class Shape {
    Empty,      // nothing: no element, no text, no mark
    Value,      // text, or text with elements of text alone that name no part (<b>)
    Record,     // more of a record's parts than of a block's
    Block,      // more of a block's parts than of a record's
    Both,       // as many of each
    Elements,   // elements that are no part, or a mark where an element was taken from it
};
// Each part counts by its name, its name with one change, or (numbered)
// its prefix, or the prefix with one change, before digits.
Shape ShapeOf(const xml::XmlNode& node);
// Does the element hold a record's parts, or a block's (Shape::Both too)?
bool HoldsRecordParts(const xml::XmlNode& node);
bool HoldsBlockParts(const xml::XmlNode& node);
// Does the element hold nothing (Shape::Empty) under a block's name, its
// letter case aside or its prefix written with one change ("EXTRACT-3",
// "Extract-3", "EXTRAC-3")? It is a block that lacks every part.
bool EmptyBlock(const xml::XmlNode& node);

// Does the tag carry a registered name (letter case aside)? Such an
// element may stand anywhere in the file.
bool CarriesNameHeldOnce(const QString& tag);

// Every element of the document (the sections kept as read aside) that is,
// by the order above, a name held once or a part, and stands elsewhere
// than where it belongs, is taken there, with all its children:
// - a name held once goes to its home, when the home holds none of it and
//   no element before it in the file went there; any other is a copy, left
//   out;
// - a part standing in an element of another kind (a section, a value, a
//   record for a block's part, an unknown element), or a second one of its
//   name in its record or block, or a numbered one beyond its count, goes
//   to the record or block around it that lacks it, else to the one record
//   or block of the file that lacks it; where none or several lack it, it
//   is left out (the one in its own record or block stays for its reader).
//   Of two parts of one name in a record or block, the one the facts the
//   file says again (RegisterPartFacts) name as another's goes to the
//   record or block they name: one lacking it, or one holding in its place
//   a part that is in turn another's, which goes on so up to one lacking
//   it; the facts are weighed together, so that a fact many records say
//   tells them apart beside the others; of several they name alike, the
//   nearest in the file; where they name none, the nearest lacking it, or,
//   where none lacks it and another record or block (which holds its own)
//   fits the part better, the part is left out so that the record's own is
//   read. Where they tell nothing of its own, the one that agrees with the
//   record or block lacking it goes there; where they tell nothing, the
//   one out of the order of the parts held once, or the one of a run whose
//   part before it went there; else the second, to the nearest lacking
//   it. The note quotes both, and says what placed it. A part of a run
//   goes where the part before it went, when that record or block lacks
//   it, its count aside.
// An element of a block's name holding nothing is a block that lacks every
// part, as an emptied record is a record.
// Among the home's children it stands after the last of its list numbered
// lower, else before the first numbered higher, else before the first of a
// name the file writes after it, else at the end. A home the file lacks is
// made where the file's layout puts it. A mark stays where each stood
// (XmlNode::isMark), so the element it stood in is not taken for an empty
// one. The walk is done once for a document, in time linear in it (the
// check runs it, before it judges the sections); BringHomeNotes notes what
// it did, in the open log: each element taken with where it stood, each
// left out quoted whole.
void BringHome(const xml::XmlDocument& doc);
void BringHomeNotes();

// After BringHome: where the first element of that name (letter case
// aside, or the name it was read as) stands in the document, as its path
// below the root ("NTS/a712Extract", "ISSUEOFDRC/DRC1"), "a copy left out"
// for one left out, the sections kept as read included; empty when no
// element carries it. A note that would say the file holds no such element
// asks this first.
QString WhereNamed(const QString& name);

// Where an element of that name (letter case aside) stands deeper than
// right in `within`: the path below `within` of the element it stands in
// ("ZZWRAP", "ULCORDER"), the first in the file's order; empty when none.
// A note that would say an element is missing asks this first.
QString WhereNested(const xml::XmlNode& within, const char* name);
// What a note says of the child `name` that `within` lacks: "is missing";
// where an element of the name stands deeper in `within`, "is missing from
// the children of ANNEXUREB; the one standing in ZZWRAP was not read as
// it"; where one of the name was left out elsewhere, where it stood and why.
QString IsMissing(const xml::XmlNode& within, const char* name);

// The path of an element below the root, its parents' names joined by "/"
// ("NTS/a712Extract/Extract4").
QString PathOf(const xml::XmlNode& node);

// Does the element hold a mark, where an element was taken from it?
bool HoldsMark(const xml::XmlNode& node);

} // namespace proposalfile
