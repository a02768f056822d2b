#include "proposalfile/NumberedRecords.h"

#include "platform/Convert.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/HeldOnce.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>

namespace proposalfile {

bool HasValueShape(const xml::XmlNode& node)
{
    if (HoldsMark(node))
        return false;
    const QList<xml::XmlNode> kids = node.elements();
    return std::all_of(kids.cbegin(), kids.cend(), [](const xml::XmlNode& e) { return e.elements().isEmpty() && !HoldsMark(e); });
}

SortedChildren SortChildren(const xml::XmlNode& parent, std::initializer_list<RecordList> lists,
                            std::initializer_list<const char*> elements)
{
    const QList<const char*> names(elements.begin(), elements.end());
    const QList<RecordList> kinds(lists.begin(), lists.end());
    SortedChildren out;
    out.records.resize(kinds.size());
    out.elements.resize(names.size());
    out.found.resize(names.size(), SortedChildren::Found::ByName);
    QStringList prefixes;
    for (const RecordList& list : kinds)
        prefixes.append(QString::fromLatin1(list.prefix).toUpper());

    // The places of the parent in their order: each element, and after a
    // list's count element the list's records.
    struct Slot {
        qsizetype element = -1;
        qsizetype list = -1;
    };
    QList<Slot> places;
    QList<qsizetype> elementSlot(names.size(), -1), listSlot(kinds.size(), -1);
    for (qsizetype k = 0; k < names.size(); ++k) {
        elementSlot[k] = places.size();
        places.append({k, -1});
        for (qsizetype j = 0; j < kinds.size(); ++j) {
            if (qstricmp(kinds[j].count, names[k]) == 0) {
                listSlot[j] = places.size();
                places.append({-1, j});
            }
        }
    }

    // A record of a list that holds elements holds a record's parts.
    const auto ofShape = [&kinds](qsizetype list, const xml::XmlNode& kid) {
        const RecordList& k = kinds[list];
        if (!k.holdsElements || !k.recordShaped)
            return true;
        const Shape shape = ShapeOf(kid);
        return shape == Shape::Empty || shape == Shape::Record || shape == Shape::Both;
    };
    // An element, or a record of a list of text, holds text alone.
    const auto textAlone = [](const xml::XmlNode& kid) { return kid.elements().isEmpty() && !HoldsMark(kid); };

    // First by name: the elements, and the records of each list.
    enum class Is { Element, Doubled, Record, Unnamed, Stranger };
    const QList<xml::XmlNode> kids = parent.elements();
    QList<Is> is(kids.size(), Is::Unnamed);
    QList<qsizetype> which(kids.size(), -1);   // the element or list
    for (qsizetype i = 0; i < kids.size(); ++i) {
        const xml::XmlNode& kid = kids[i];
        const auto named = std::find_if(names.cbegin(), names.cend(), [&kid](const char* e) { return kid.isNamed(e); });
        if (named != names.cend()) {
            const qsizetype k = named - names.cbegin();
            which[i] = k;
            if (out.elements[k].isNull()) {
                out.elements[k] = kid;
                is[i] = Is::Element;
            } else {
                is[i] = Is::Doubled;
            }
            continue;
        }
        const QString name = kid.nodeName().toUpper();
        const auto list = std::find_if(prefixes.cbegin(), prefixes.cend(), [&name](const QString& p) { return name.startsWith(p); });
        if (list != prefixes.cend()) {
            is[i] = ofShape(list - prefixes.cbegin(), kid) ? Is::Record : Is::Stranger;
            which[i] = list - prefixes.cbegin();
        }
    }
    QList<bool> missing(names.size());
    for (qsizetype k = 0; k < names.size(); ++k)
        missing[k] = out.elements[k].isNull();

    // Then by a name written with one change: an element the parent lacks
    // that the tag fits alone, or a list whose prefix it writes so before
    // its digits.
    for (qsizetype i = 0; i < kids.size(); ++i) {
        if (is[i] != Is::Unnamed)
            continue;
        const QString tag = kids[i].nodeName();
        // The one element the tag fits among those lacking; fitting none of
        // them, the one it fits among those a child of its name holds, of
        // which it is a copy.
        const auto fitsOne = [&](bool lacking, qsizetype& fitting) {
            qsizetype fits = -1;
            fitting = 0;
            for (qsizetype k = 0; k < names.size(); ++k) {
                if ((!lacking || missing[k]) && OneChangeFrom(tag, QString::fromLatin1(names[k]))) {
                    fits = k;
                    ++fitting;
                }
            }
            return fitting == 1 ? fits : -1;
        };
        qsizetype fitting = 0;
        qsizetype fits = fitsOne(true, fitting);
        if (fitting == 0)
            fits = fitsOne(false, fitting);
        if (fits >= 0) {
            which[i] = fits;
            if (out.elements[fits].isNull()) {
                out.elements[fits] = kids[i];
                out.found[fits] = SortedChildren::Found::ByNearName;
                is[i] = Is::Element;
            } else {
                is[i] = Is::Doubled;
            }
            continue;
        }
        if (fitting > 1)
            continue;   // read by where it stands
        qsizetype list = -1, lists = 0;
        for (qsizetype j = 0; j < kinds.size(); ++j) {
            if (!MistypedPrefixDigits(tag, kinds[j].prefix).isEmpty()) {
                list = j;
                ++lists;
            }
        }
        if (lists == 1) {
            is[i] = ofShape(list, kids[i]) ? Is::Record : Is::Stranger;
            which[i] = list;
        }
    }
    QList<qsizetype> lastRecord(kinds.size(), -1);
    for (qsizetype i = 0; i < kids.size(); ++i)
        if (is[i] == Is::Record)
            lastRecord[which[i]] = i;

    // Then in the file's order, following the place reached: a child of no
    // such name is read by where it stands.
    qsizetype at = 0;   // the first place not passed yet
    const auto takeElement = [&](qsizetype k, const xml::XmlNode& kid) {
        out.elements[k] = kid;
        out.found[k] = SortedChildren::Found::ByPlace;
        at = elementSlot[k] + 1;
    };
    for (qsizetype i = 0; i < kids.size(); ++i) {
        const xml::XmlNode& kid = kids[i];
        switch (is[i]) {
        case Is::Element:
            at = elementSlot[which[i]] + 1;
            break;
        case Is::Doubled:
            out.doubled.append({which[i], kid});
            break;
        case Is::Record:
            out.records[which[i]].append(kid);
            if (listSlot[which[i]] >= 0)
                at = listSlot[which[i]];
            break;
        case Is::Stranger:
            out.shapeless.append(kid);
            break;
        case Is::Unnamed: {
            if (at >= places.size()) {
                out.strangers.append(kid);
                break;
            }
            const Slot& slot = places[at];
            const bool text = textAlone(kid);   // an element's shape
            if (slot.element >= 0) {
                // Where an element stands: the element, when the parent
                // lacks it.
                if (text && missing[slot.element] && out.elements[slot.element].isNull())
                    takeElement(slot.element, kid);
                else
                    out.strangers.append(kid);
                break;
            }
            // Where a list's records stand: a record, unless the element
            // after them is missing and no record of the list follows.
            const qsizetype next = at + 1 < places.size() ? places[at + 1].element : -1;
            const bool holdsElements = !kid.elements().isEmpty();
            if (text && lastRecord[slot.list] < i && next >= 0 && missing[next] && out.elements[next].isNull())
                takeElement(next, kid);
            else if (kinds[slot.list].holdsElements ? holdsElements && ofShape(slot.list, kid) : text)
                out.records[slot.list].append(kid);
            else if (kinds[slot.list].holdsElements && (holdsElements || HoldsMark(kid)))
                out.shapeless.append(kid);
            else
                out.strangers.append(kid);
            break;
        }
        }
    }
    return out;
}

namespace {

using Tag = NumberedRecord::Tag;
using Found = NumberedRecord::Found;

// What a tag says of its record's number.
struct TagRead {
    Tag tag = Tag::Number;
    qint64 number = 0;
    bool mistyped = false;
    QString asTag;
};

// The number written as digits after a prefix.
TagRead numberOf(const QString& digits)
{
    if (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        return {digits.count(QLatin1Char('0')) == digits.size() ? Tag::Zero : Tag::Leading, 0, false, {}};
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    if (!ok)
        return {Tag::Beyond, 0, false, {}};
    return {n == 0 ? Tag::Zero : Tag::Number, n, false, {}};
}

TagRead readTag(const QString& name, const char* prefix)
{
    const qsizetype prefixLength = qsizetype(qstrlen(prefix));
    const bool ofPrefix = name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
    const QString digits = ofPrefix ? name.mid(prefixLength) : QString();
    const bool allDigits = !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (allDigits)
        return numberOf(digits);
    // The prefix written with one change before the digits.
    if (const QString written = MistypedPrefixDigits(name, prefix); !written.isEmpty()) {
        TagRead t = numberOf(written);
        t.mistyped = true;
        t.asTag = QLatin1String(prefix) + written;
        return t;
    }
    return {ofPrefix ? Tag::NoNumber : Tag::Stranger, 0, false, {}};
}

} // namespace

qint64 HighestTagNumber(const QList<xml::XmlNode>& records, const char* prefix)
{
    qint64 highest = 0;
    for (const xml::XmlNode& kid : records) {
        const TagRead t = readTag(kid.nodeName(), prefix);
        if (t.tag == Tag::Number)
            highest = qMax(highest, t.number);
    }
    return highest;
}

QList<NumberedRecord> NumberRecords(const QList<xml::XmlNode>& nodes, const char* prefix, qint64 reach, Numbering how,
                                    const std::function<bool(qint64)>& inGroup)
{
    QList<NumberedRecord> records;
    records.reserve(nodes.size());
    for (const xml::XmlNode& kid : nodes) {
        NumberedRecord r;
        r.node = kid;
        r.place = qint32(records.size()) + 1;
        const TagRead t = readTag(kid.nodeName(), prefix);
        r.tag = t.tag;
        r.tagNumber = t.number;
        r.mistyped = t.mistyped;
        r.asTag = t.asTag;
        records.append(r);
    }
    const bool closesUp = how == Numbering::ClosesUp;
    const qint64 last = closesUp ? qMax(reach, qint64(records.size())) : reach;   // the last number reached

    // The numbers the tags carry, and how many records carry each.
    QHash<qint64, int> carried;
    for (NumberedRecord& r : records) {
        if (r.tag == Tag::Number && r.tagNumber > last)
            r.tag = Tag::Beyond;
        if (r.tag == Tag::Number)
            ++carried[r.tagNumber];
    }
    QSet<qint64> taken;
    for (NumberedRecord& r : records) {
        if (r.tag != Tag::Number)
            continue;
        if (carried.value(r.tagNumber) > 1) {
            r.tag = Tag::Shared;
            continue;
        }
        r.found = Found::ByTag;
        r.at = r.tagNumber;
        taken.insert(r.at);
    }
    // In the file's order: the number after the record's before it, when
    // no tag carries it and none took it; else a tag shared.
    for (qsizetype i = 0; i < records.size(); ++i) {
        NumberedRecord& r = records[i];
        if (r.at > 0)
            continue;
        const qint64 before = i == 0 ? 0 : records[i - 1].at;
        const qint64 after = i > 0 && (before == 0 || before >= last) ? 0 : before + 1;
        // A tag another record carries too takes the number after the
        // record's before it only where a group holds that number (the gap
        // its retyped tag left in a plot's run); a copy appended past the
        // groups keeps its tag's number, and with it its group.
        const bool inAGroup = r.tag != Tag::Shared || !inGroup || inGroup(after);
        if (after > 0 && after <= last && !carried.contains(after) && !taken.contains(after) && inAGroup) {
            r.found = Found::After;
            r.at = after;
            taken.insert(after);
        } else if (r.tag == Tag::Shared && (closesUp || !taken.contains(r.tagNumber))) {
            r.found = Found::SharedTag;
            r.at = r.tagNumber;
            taken.insert(r.tagNumber);
        }
    }
    // The older rule for the rest: its place, else the first number free.
    qint64 firstFree = 1;
    for (NumberedRecord& r : records) {
        if (r.at > 0)
            continue;
        if (r.place <= last && !taken.contains(r.place)) {
            r.found = Found::ByPlace;
            r.at = r.place;
        } else {
            while (firstFree <= last && taken.contains(firstFree))
                ++firstFree;
            if (firstFree > last) {
                r.found = Found::None;   // no number left: beyond the numbers
                continue;
            }
            r.found = Found::FirstFree;
            r.at = firstFree;
        }
        taken.insert(r.at);
    }
    // In the order of the numbers (those of none last), two of one number
    // in the file's order.
    std::stable_sort(records.begin(), records.end(), [](const NumberedRecord& a, const NumberedRecord& b) {
        const auto key = [](const NumberedRecord& r) { return r.at == 0 ? std::numeric_limits<qint64>::max() : r.at; };
        return key(a) < key(b);
    });
    for (qsizetype i = 0; i < records.size(); ++i) {
        NumberedRecord& r = records[i];
        r.number = closesUp ? qint32(i + 1) : qint32(r.at);
        r.fileNumber = r.byFile() ? r.at : 0;
    }
    return records;
}

QString WhyNotByTag(const NumberedRecord& r, const QString& kind, const QString& held, const QString& stranger)
{
    // A prefix written with one change: what the tag is read as comes first.
    if (r.mistyped) {
        const QString tag = QStringLiteral("whose tag, %1 written with one change, ").arg(r.asTag);
        switch (r.tag) {
        case Tag::Number:
            return QStringLiteral("whose tag is %1 written with one change").arg(r.asTag);
        case Tag::Zero:
            return tag + QStringLiteral("numbers it 0");
        case Tag::Leading:
            return tag + QStringLiteral("writes its number with a leading zero");
        case Tag::Beyond:
            return tag
                   + (r.tagNumber > 0 ? QStringLiteral("numbers it %1, beyond the ").arg(r.tagNumber)
                                      : QStringLiteral("gives a number beyond the "))
                   + held;
        case Tag::Shared:
            return tag + QStringLiteral("another %1 also carries").arg(kind);
        case Tag::NoNumber:
        case Tag::Stranger:
            break;
        }
    }
    switch (r.tag) {
    case Tag::Number:
        break;
    case Tag::NoNumber:
        return QStringLiteral("whose tag is no number");
    case Tag::Zero:
        return QStringLiteral("whose tag numbers it 0");
    case Tag::Leading:
        return QStringLiteral("whose tag writes its number with a leading zero");
    case Tag::Beyond:
        return (r.tagNumber > 0 ? QStringLiteral("whose tag numbers it %1, beyond the ").arg(r.tagNumber)
                                : QStringLiteral("whose tag's number is beyond the "))
               + held;
    case Tag::Shared:
        return QStringLiteral("whose tag another %1 also carries").arg(kind);
    case Tag::Stranger:
        return QStringLiteral("whose tag ") + stranger;
    }
    return QString();
}

bool ReadElsewhere(const NumberedRecord& r)
{
    if (r.found == Found::FirstFree || r.found == Found::None)
        return true;
    return r.tagNumber > 0 && r.at != r.tagNumber;
}

ReadByTag CountReadByTag(const QList<NumberedRecord>& records, const char* prefix)
{
    ReadByTag out;
    // Those read by their tags, in the file's order: the fewest that stand
    // out of the order of their numbers are those off the longest run of
    // them whose numbers ascend.
    QList<std::pair<qint32, qint64>> byTag;   // place, number
    for (const NumberedRecord& r : records) {
        // A tag written with one change is noted on its own.
        if (r.found != NumberedRecord::Found::ByTag || r.mistyped)
            continue;
        byTag.append({r.place, r.at});
        if (r.number != r.tagNumber) {
            ++out.renumbered;
            if (prefix)
                out.written << QStringLiteral("%1 as %2%3").arg(r.node.nodeName(), QLatin1String(prefix)).arg(r.number);
        }
    }
    std::sort(byTag.begin(), byTag.end());
    QList<qint64> ends;   // the least last number of an ascending run of each length
    for (const auto& [place, number] : byTag) {
        const auto at = std::lower_bound(ends.begin(), ends.end(), number);
        if (at == ends.end())
            ends.append(number);
        else
            *at = number;
    }
    out.outOfOrder = byTag.size() - ends.size();
    return out;
}

QString ReadByTagNote(const ReadByTag& counts, const QString& what, const QString& kept)
{
    QStringList parts;
    if (counts.outOfOrder > 0)
        parts << Counted(counts.outOfOrder, what + QStringLiteral(" stands"), what + QStringLiteral("s stand"))
                     + QStringLiteral(" out of the order of the numbers");
    if (counts.renumbered > 0)
        parts << Counted(counts.renumbered, what + QStringLiteral(" was read as another number than its tag gives"),
                         what + QStringLiteral("s were read as other numbers than their tags give"))
                     + QStringLiteral(", the list being numbered 1, 2, ... in the order of the numbers");
    if (parts.isEmpty())
        return QString();
    const bool one = counts.outOfOrder + counts.renumbered == 1;
    const QString written =
        counts.written.isEmpty() ? QString() : QStringLiteral("; the next save writes ") + FirstFew(counts.written);
    return parts.join(QStringLiteral(", and ")) + (one ? QStringLiteral("; it was read by its tag") : QStringLiteral("; each was read by its tag"))
           + kept + written;
}

} // namespace proposalfile
