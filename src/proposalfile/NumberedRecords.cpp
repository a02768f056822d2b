#include "proposalfile/NumberedRecords.h"

#include <QHash>

#include <algorithm>

namespace proposalfile {

QList<xml::XmlNode> ListRecords(const xml::XmlNode& parent, const char* prefix, std::initializer_list<const char*> others)
{
    QList<xml::XmlNode> records;
    const QString upper = QString::fromLatin1(prefix).toUpper();
    for (const xml::XmlNode& kid : parent.elements()) {
        if (!kid.nodeName().toUpper().startsWith(upper)
            || std::any_of(others.begin(), others.end(), [&kid](const char* o) { return kid.isNamed(o); }))
            continue;
        records.append(kid);
    }
    return records;
}

QList<NumberedRecord> NumberRecords(const QList<xml::XmlNode>& nodes, const char* prefix, qint32 numbers)
{
    using Tag = NumberedRecord::Tag;
    QList<NumberedRecord> records;
    const qsizetype prefixLength = qsizetype(qstrlen(prefix));
    for (const xml::XmlNode& kid : nodes) {
        NumberedRecord r;
        r.node = kid;
        r.place = qint32(records.size()) + 1;
        const QString name = kid.nodeName();
        const QString digits = name.size() >= prefixLength ? name.mid(prefixLength) : QString();
        const bool allDigits = !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        if (!allDigits) {
            r.tag = Tag::NoNumber;
        } else if (digits.size() > 1 && digits.front() == QLatin1Char('0')) {
            r.tag = digits.count(QLatin1Char('0')) == digits.size() ? Tag::Zero : Tag::Leading;
        } else {
            bool ok = false;
            r.tagNumber = digits.toLongLong(&ok);
            r.tag = !ok ? Tag::Beyond : r.tagNumber == 0 ? Tag::Zero : Tag::Number;
            if (!ok)
                r.tagNumber = 0;
        }
        records.append(r);
    }
    const qint32 n = numbers < 0 ? qint32(records.size()) : numbers;
    QHash<qint64, int> carried;   // how many records carry each number
    for (NumberedRecord& r : records) {
        if (r.tag == Tag::Number && r.tagNumber > n)
            r.tag = Tag::Beyond;
        if (r.tag == Tag::Number)
            ++carried[r.tagNumber];
    }
    QList<bool> taken(n + 1, false);
    for (NumberedRecord& r : records) {
        if (r.tag != Tag::Number)
            continue;
        if (carried.value(r.tagNumber) > 1) {
            r.tag = Tag::Shared;
            continue;
        }
        r.number = qint32(r.tagNumber);
        taken[r.number] = true;
    }
    qint32 firstFree = 1;
    for (NumberedRecord& r : records) {
        if (r.tag == Tag::Number)
            continue;
        if (r.place <= n && !taken[r.place]) {
            r.number = r.place;
        } else {
            while (firstFree <= n && taken[firstFree])
                ++firstFree;
            if (firstFree > n)
                continue;   // no number left: beyond the numbers
            r.number = firstFree;
        }
        taken[r.number] = true;
    }
    // Those beyond the numbers (number 0) last, in the file's order.
    std::stable_sort(records.begin(), records.end(), [](const NumberedRecord& a, const NumberedRecord& b) {
        return (a.number == 0 ? qint64(1) << 40 : a.number) < (b.number == 0 ? qint64(1) << 40 : b.number);
    });
    return records;
}

} // namespace proposalfile
