#pragma once

#include "platform/XmlDocument.h"
#include "proposalfile/HeldOnce.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// The records of a list of numbered elements (Extract1, OWNER2, RULE-3,
// ...), each given the number it is read as, whatever its tag.
namespace proposalfile {

struct NumberedRecord {
    // What its tag says.
    enum class Tag {
        Number,    // a number the file's numbers reach, carried by no other record
        NoNumber,  // other than digits after the prefix, or nothing at all
        Zero,      // numbered 0
        Leading,   // a number written with leading zeros
        Beyond,    // a number beyond those the file's numbers reach
        Shared,    // a number another record of the list also carries
        Stranger,  // a tag that names no list, read where the list's records stand
    };
    // How its number among the numbers of the file (at) was found.
    enum class Found {
        ByTag,       // its tag's number
        After,       // the number after the record's before it, which no tag carries
        SharedTag,   // its tag's number, which another record also carries
        ByPlace,     // none of those: its place in the file, free
        FirstFree,   // none of those: the first number still free
        None,        // no number left (fixed slots only): left out
    };
    qint32 number = 0;   // what it is read as (0: none, left out)
    xml::XmlNode node;
    qint32 place = 0;    // 1 for the first record of the list in the file
    Tag tag = Tag::Number;
    qint64 tagNumber = 0;   // the tag's number, where it has one
    // A tag whose prefix is written with one change ("Extrat3", "OWNR1",
    // "RULE3"), read as the tag it stands for (asTag: "Extract3"), its
    // digits its number.
    bool mistyped = false;
    QString asTag;
    Found found = Found::ByTag;
    // The number it takes among the numbers of the file (0: none): its
    // tag's, the number after the record's before it, or the one the older
    // rule gave it (found). A list that closes up is read in their order;
    // an extract goes to the plot whose run holds it.
    qint64 at = 0;
    // The number the file names the record by: `at` where the file's
    // numbers gave it (byFile), else 0.
    qint64 fileNumber = 0;
    // Placed by the file's numbers: by its tag, after the record before
    // it, or by a tag another record also carries.
    bool byFile() const { return found == Found::ByTag || found == Found::After || found == Found::SharedTag; }
};

// Has the element a value's shape: text, or text with elements of text
// alone inside it (inline marks such as <b>), and no mark where an element
// was taken from it?
bool HasValueShape(const xml::XmlNode& node);

// A list of a block or record: the prefix its records' tags begin with and
// the element that counts them, which they follow.
struct RecordList {
    const char* prefix;
    const char* count;
    bool holdsElements = false;   // a record holds elements (an extract), or text alone (an owner)
    // Of a list that holds elements: a record holds a record's parts
    // (HoldsRecordParts) or nothing; a child of another shape is no record
    // of it, whatever its tag.
    bool recordShaped = false;
};

// The children of a block or record, sorted into its elements and lists.
// `elements` are the parent's own elements in their order; each list's
// records stand after its count element (one of them), before the next
// element.
// - A child whose name is one of `elements` (letter case aside) is that
//   element wherever it stands; a later child of the same name is left out
//   (`doubled`).
// - Every other child whose name starts with a list's prefix is a record of
//   that list, wherever it stands.
// - A child that names neither, where the parent lacks an element (no
//   child carries its name), is that element wherever it stands when its
//   tag is the element's name with one change ("Statc", "NoOfOwnr"), and
//   fits no other element the parent lacks; a later child that fits it
//   too is left out (`doubled`), as is one whose tag fits, so, only an
//   element a child of its name holds.
// - A child whose tag is a list's prefix with one change, followed by
//   digits ("Extrat3", "OWNR2", "PCR1"), is a record of that list,
//   wherever it stands.
// - A record holds what a record of its list holds (RecordList::recordShaped):
//   one of another shape is left out, however it is tagged (`shapeless`).
// - A child that names nothing of these is read by where it stands: where
//   the parent lacks an element and the child stands in that element's
//   place (after the elements and records before it in the order, before
//   those after it), it is that element, when it holds text alone, as an
//   element does (no mark where an element was taken from it either); where a list's records stand (after the list's count
//   element or one of its records, before the next element, the next
//   element not missing with no record of the list after the child), it
//   is a record of that list, when it holds elements where the list's
//   records do and text alone where they do; anywhere else, or of another
//   shape, it is a stranger, left out.
struct SortedChildren {
    // How an element was found.
    enum class Found {
        ByName,      // a child of its name
        ByNearName,  // a child whose tag is its name with one change
        ByPlace,     // a child of another tag standing in its place
    };
    QList<QList<xml::XmlNode>> records;   // list by list, in the file's order
    QList<xml::XmlNode> elements;         // element by element: null where none stands
    QList<Found> found;                   // element by element
    // A later child of an element's name, or of a name one change from
    // it: left out, with the element it is another of.
    QList<std::pair<qsizetype, xml::XmlNode>> doubled;
    QList<xml::XmlNode> strangers;
    // A child where a record stands, or tagged as one, that holds no part
    // of a record: left out.
    QList<xml::XmlNode> shapeless;
};
SortedChildren SortChildren(const xml::XmlNode& parent, std::initializer_list<RecordList> lists,
                            std::initializer_list<const char*> elements);

// How a list is numbered: closed up (the records read as 1, 2, ... in the
// order of their numbers) or in fixed slots (each record read as its
// number; rows left without one are left out).
enum class Numbering {
    ClosesUp,
    FixedSlots,
};

// Numbers the records (in the file's order; `prefix` is what their tags
// begin with). `reach` is how far the file's numbers reach: the end of the
// last plot run for extracts, the count for owners and holders, the number
// of slots; a list that closes up reaches its records at least.
// A tag whose prefix is written with one change before its digits
// ("Extrat3") gives the number those digits write, as the prefix would.
// Each record is given the number the file names it by:
// - its tag's number, when that is from 1 to `reach` and no other record
//   carries it;
// - else, in the file's order, the number after the record's before it (1
//   for the first record), when no record carries it by its tag, no record
//   took it and it is reached;
// - else its tag's number when another record carries it too (in fixed
//   slots, only while no record took it), which a tag of a list in groups
//   takes before the number after the record's before it when no group
//   holds that number;
// - else, the older rule: its place in the file when no record took that
//   number, else the first number still free; in fixed slots a record that
//   finds none gets 0.
// A list that closes up is then read in the order of those numbers (two
// records of one number in the file's order) as 1, 2, ..., whatever order
// the records stand in; fixed slots read each record as its number. The
// result is in the order read, those of number 0 last.
// `inGroup` (a list whose numbers fall into groups, as the extracts into
// the plots' runs): whether a group holds a number. A record whose tag
// another also carries then takes the number after the record's before it
// only where a group holds it: the gap a record retyped with another's tag
// left in its plot's run keeps it on its plot, and a copy appended after
// the last record goes to the plot of its tag's number.
QList<NumberedRecord> NumberRecords(const QList<xml::XmlNode>& records, const char* prefix, qint64 reach, Numbering how,
                                    const std::function<bool(qint64)>& inGroup = {});

// The highest number a tag of the records gives (0: none), to know how far
// the numbers of the file reach before they are counted.
qint64 HighestTagNumber(const QList<xml::XmlNode>& records, const char* prefix);

// Why a record was read elsewhere than by its tag, as a note says it
// ("whose tag is no number", "whose tag numbers it 9, beyond the 6
// records"); empty for a record placed by its tag. `kind` is what a record
// of the list is called ("record", "row"), `held` how far the file's
// numbers reach, in words ("6 records", "19 rules"), `stranger` what is
// said of a tag of another name ("names no element of PRC").
QString WhyNotByTag(const NumberedRecord& r, const QString& kind, const QString& held, const QString& stranger);

// Was the record read as another number than the file names it by (its
// tag's number, or, of a tag of none, none to be found in the file): a note
// on it tells of a record read elsewhere (Note::Elsewhere)?
bool ReadElsewhere(const NumberedRecord& r);

// The records of a list read by their tags that stand out of the order of
// their numbers (read as another number than their place), and those read
// as another number than their tags give (a list closed up, or opened for
// a record inserted): each was read by its tag, and is noted once for its
// list, not one by one. A tag whose prefix is written with one change is
// noted on its own, and not counted here.
struct ReadByTag {
    qint64 outOfOrder = 0;
    qint64 renumbered = 0;
    // Those renumbered, as the next save writes them ("Extract2 as
    // Extract1"), given the list's prefix.
    QStringList written;
};
ReadByTag CountReadByTag(const QList<NumberedRecord>& records, const char* prefix = nullptr);
// The note on them ("3 Extract records stand out of the order of their
// numbers; each was read by its tag"), empty when there are none. `what`
// names a record of the list ("Extract record", "rule row"); `kept` ends
// the note (" and keeps its plot").
QString ReadByTagNote(const ReadByTag& counts, const QString& what, const QString& kept = QString());

} // namespace proposalfile
