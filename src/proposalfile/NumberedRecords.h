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
    };
    qint32 number = 0;   // what it is read as
    xml::XmlNode node;
    qint32 place = 0;    // 1 for the first record of the list in the file
    Tag tag = Tag::Number;
    qint64 tagNumber = 0;   // the tag's number, where it has one
};

// The children of `parent` that are records of the list: every child whose
// name starts with `prefix`, letter case aside, and is not one of `others`
// (the parent's other elements), whatever follows the prefix.
QList<xml::XmlNode> ListRecords(const xml::XmlNode& parent, const char* prefix, std::initializer_list<const char*> others);

// Numbers the records (in the file's order; `prefix` is what their tags
// begin with) from 1 to `numbers` (the number of records when -1):
// - a record whose tag is a number from 1 to `numbers` that no other record
//   of the list also carries is placed by its tag;
// - every other one (a tag that is no number, 0, a number with leading
//   zeros, one beyond `numbers`, or one another record also carries)
//   takes its own place in the file when no record is placed there by its
//   tag, else the first number still free.
// So no number is given twice, and every record is read while numbers
// are left; a record that finds none (more records than `numbers`) gets
// number 0. The result is in the order of the numbers, those of number 0
// last.
QList<NumberedRecord> NumberRecords(const QList<xml::XmlNode>& records, const char* prefix, qint32 numbers = -1);

} // namespace proposalfile
