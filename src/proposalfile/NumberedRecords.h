#pragma once

#include "platform/XmlDocument.h"

#include <QList>

#include <initializer_list>

// The records of a list of numbered elements (Extract1, OWNER2, RULE-3,
// ...), each given the number it is read as, whatever its tag.
namespace proposalfile {

struct NumberedRecord {
    enum class Tag {
        Number,    // placed by its tag
        NoNumber,  // other than digits after the prefix, or nothing at all
        Zero,      // numbered 0
        Leading,   // a number written with leading zeros
        Beyond,    // a number beyond those the list holds
        Shared,    // a number another record of the list also carries
        Gap,       // a number after a gap in the list's numbers, closed up
        Stranger,  // a tag that names no list, read where the list's records stand
    };
    qint32 number = 0;   // what it is read as
    xml::XmlNode node;
    qint32 place = 0;    // 1 for the first record of the list in the file
    Tag tag = Tag::Number;
    qint64 tagNumber = 0;   // the tag's number, where it has one
    // The number the file names the record by: its tag's where the tag
    // placed it or the list closed up, else the number it is read as. In a
    // closed-up list a record whose tag gives no number takes the number
    // after the record's before it when the next tag leaves it free, else
    // none (0).
    qint64 fileNumber = 0;
};

// The children of `parent` that are records of the list: every child whose
// name starts with `prefix`, letter case aside, and is not one of `others`
// (the parent's other elements), whatever follows the prefix.
QList<xml::XmlNode> ListRecords(const xml::XmlNode& parent, const char* prefix, std::initializer_list<const char*> others);

// A list of a block or record: the prefix its records' tags begin with and
// the element that counts them, which they follow.
struct RecordList {
    const char* prefix;
    const char* count;
};

// The children of a block or record, sorted into its lists:
// - every child whose name starts with a list's prefix (letter case aside)
//   and is not one of `elements` (the parent's other elements, the counts
//   among them) is a record of that list, wherever it stands;
// - a child that names neither an element nor a list (a mistyped tag,
//   "Extrat3", "OWNR2") and stands where a list's records stand, after the
//   list's count element and before the next of `elements` (or the end),
//   is a record of that list at its place;
// - any other such child stands where no list stands: a stranger, left out
//   (a list whose count element is absent takes none).
struct SortedChildren {
    QList<QList<xml::XmlNode>> records;   // list by list, in the file's order
    QList<xml::XmlNode> strangers;
};
SortedChildren SortChildren(const xml::XmlNode& parent, std::initializer_list<RecordList> lists,
                            std::initializer_list<const char*> elements);

// Numbers the records (in the file's order; `prefix` is what their tags
// begin with) from 1 to `numbers` (the number of records when -1):
// - a record whose tag is a number from 1 to `numbers` that no other record
//   of the list also carries is placed by its tag;
// - every other one (a tag that is no number, 0, a number with leading
//   zeros, one beyond `numbers`, one another record also carries, or one
//   that does not begin with the prefix) takes its own place in the file
//   when no record is placed there by its tag, else the first number still
//   free.
// So no number is given twice, and every record is read while numbers
// are left; a record that finds none (more records than `numbers`) gets
// number 0. The result is in the order of the numbers, those of number 0
// last.
// A list numbered by its records (`numbers` -1) whose tags that are
// numbers are all different and ascend in the file, one of them beyond
// the records (a record deleted from its middle), closes up instead: each
// record is read at its place, in the file's order, and keeps its tag's
// number as the number the file names it by. Fixed slots (`numbers` given)
// never close up.
QList<NumberedRecord> NumberRecords(const QList<xml::XmlNode>& records, const char* prefix, qint32 numbers = -1);

// Why a record was read elsewhere than by its tag, as a note says it
// ("whose tag is no number", "whose tag numbers it 9, beyond the 6
// records"); empty for a record placed by its tag. `kind` is what a record
// of the list is called ("record", "row"), `numbers` how many numbers the
// list holds and `held` the same in words ("6 records", "19 rules"),
// `stranger` what is said of a tag of another name ("names no element of
// PRC").
QString WhyNotByTag(const NumberedRecord& r, const QString& kind, qint64 numbers, const QString& held, const QString& stranger);

} // namespace proposalfile
