#pragma once

#include "platform/XmlDocument.h"

#include <QString>

// The names a sound proposal file holds once, each in its home: the records
// of the 7/12 and property-card lists, their counts and remarks, the blocks
// of the ULC section, the rule rows of the revised case. An element that
// carries such a name is that record, block or row wherever in the file it
// stands: before the readers run, it is taken to its home and read there.
namespace proposalfile {

// One name, or a list of numbered names, and its home. Each owner
// registers the names of its home beside its reader, in the order the file
// writes them there.
struct HeldOnceName {
    const char* home;    // the home's path below the root: "NTS/a712Extract", "DISC-REV"
    const char* shown;   // how the notes of the home's reader name it: "a712Extract", "NTS/ULCORDER-SCRUTINY"
    const char* name;    // the whole name, or the part before the number ("Extract", "EXTRACT-", "RULE-")
    bool numbered = false;   // the name followed by a number from 1, without leading zeros
    qint32 most = 0;     // the highest number a sound file holds (0: as many as it likes)
};
bool RegisterHeldOnce(const HeldOnceName& name);

#define REGISTER_HELD_ONCE(...)                                                                                    \
    static const bool PROPOSALFILE_HELD_JOIN(kHeldOnceRegistered_, __LINE__) =                                     \
        proposalfile::RegisterHeldOnce(proposalfile::HeldOnceName __VA_ARGS__)
#define PROPOSALFILE_HELD_JOIN2(a, b) a##b
#define PROPOSALFILE_HELD_JOIN(a, b) PROPOSALFILE_HELD_JOIN2(a, b)

// Does the tag carry a registered name (letter case aside)? Such an
// element may stand anywhere in the file: the check lets it stand among the
// sections and among the blocks of NTS.
bool CarriesNameHeldOnce(const QString& tag);

// Before the readers run, every element of the document (the sections kept
// as read aside) that carries a registered name, letter case aside, and
// stands elsewhere than right in its home (in another section or list,
// nested in another record or block or in a value, wrapped in an element
// that names nothing) is taken to its home, with all its children, when
// the home holds no child of its name and no element before it in the file
// was taken there under that name. Among the home's children it stands
// after the last of its list whose number is lower, else before the first
// whose number is higher, else before the first of a name the file writes
// after it, else at the end, so that the home's reader reads
// it as the record, block or row it is, before any rule that reads a child
// by a name written with one change or by its place. A home the file lacks
// is made where the file's layout puts it. Any other such element is a copy
// of one the home holds: it is left out. Each is noted (when `note`): the
// one taken with where it stood, the copy quoted whole. A mark stays where
// each stood (XmlNode::isMark), so the element it stood in is not taken for
// an empty one.
void BringHome(const xml::XmlDocument& doc, bool note);

// After BringHome: where the first element of that name (letter case
// aside) stands in the document, as its path below the root
// ("NTS/a712Extract", "ISSUEOFDRC/DRC1"), the copies left out and the
// sections kept as read included; empty when no element carries it. A note
// that would say the file holds no such element asks this first.
QString WhereNamed(const QString& name);

// Where an element of that name (letter case aside) stands deeper than
// right in `within`: the path below `within` of the element it stands in
// ("ZZWRAP", "ULCORDER"), the first in the file's order; empty when none.
// A note that would say an element is missing asks this first.
QString WhereNested(const xml::XmlNode& within, const char* name);
// What a note says of the child `name` that `within` lacks: "is missing";
// where an element of the name stands deeper in `within`, "is missing from
// the children of ANNEXUREB; the one standing in ZZWRAP was not read as it".
QString IsMissing(const xml::XmlNode& within, const char* name);

// The path of an element below the root, its parents' names joined by "/"
// ("NTS/a712Extract/Extract4").
QString PathOf(const xml::XmlNode& node);

// Does the element hold a mark, where an element was taken from it?
bool HoldsMark(const xml::XmlNode& node);

} // namespace proposalfile
