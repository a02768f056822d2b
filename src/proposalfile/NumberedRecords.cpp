#include "proposalfile/NumberedRecords.h"

#include <QHash>
#include <QStringList>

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

SortedChildren SortChildren(const xml::XmlNode& parent, std::initializer_list<RecordList> lists,
                            std::initializer_list<const char*> elements)
{
    SortedChildren out;
    out.records.resize(qsizetype(lists.size()));
    QStringList prefixes;
    for (const RecordList& list : lists)
        prefixes.append(QString::fromLatin1(list.prefix).toUpper());
    qsizetype standing = -1;   // the list whose records stand here, after its count
    for (const xml::XmlNode& kid : parent.elements()) {
        if (std::any_of(elements.begin(), elements.end(), [&kid](const char* e) { return kid.isNamed(e); })) {
            standing = -1;
            qsizetype k = 0;
            for (const RecordList& list : lists) {
                if (kid.isNamed(list.count))
                    standing = k;
                ++k;
            }
            continue;
        }
        const QString name = kid.nodeName().toUpper();
        const auto named = std::find_if(prefixes.cbegin(), prefixes.cend(), [&name](const QString& p) { return name.startsWith(p); });
        if (named != prefixes.cend())
            out.records[named - prefixes.cbegin()].append(kid);
        else if (standing >= 0)
            out.records[standing].append(kid);
        else
            out.strangers.append(kid);
    }
    return out;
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
        if (!name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
            r.tag = Tag::Stranger;
        } else if (!allDigits) {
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
    if (numbers < 0) {
        // The numbers of the tags, in the file's order: all different and
        // ascending, one beyond the records, the list closes up.
        qint64 last = 0;
        bool ascending = true, beyond = false;
        for (const NumberedRecord& r : records) {
            if (r.tag != Tag::Number)
                continue;
            ascending = ascending && r.tagNumber > last;
            beyond = beyond || r.tagNumber > n;
            last = r.tagNumber;
        }
        if (ascending && beyond) {
            // A record whose tag gives no number takes the number after the
            // record's before it, when the next tag leaves it free; else
            // the file names it by none.
            QList<qint64> nextTagged(records.size(), 0);
            qint64 next = 0;
            for (qsizetype i = records.size() - 1; i >= 0; --i) {
                nextTagged[i] = next;
                if (records[i].tag == Tag::Number)
                    next = records[i].tagNumber;
            }
            qint64 before = 0;
            for (qsizetype i = 0; i < records.size(); ++i) {
                NumberedRecord& r = records[i];
                r.number = r.place;
                if (r.tag == Tag::Number) {
                    r.fileNumber = before = r.tagNumber;
                    if (r.tagNumber != r.place)
                        r.tag = Tag::Gap;
                } else if (nextTagged[i] == 0 || before + 1 < nextTagged[i]) {
                    r.fileNumber = ++before;
                }
            }
            return records;
        }
    }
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
    for (NumberedRecord& r : records)
        r.fileNumber = r.number;
    // Those beyond the numbers (number 0) last, in the file's order.
    std::stable_sort(records.begin(), records.end(), [](const NumberedRecord& a, const NumberedRecord& b) {
        return (a.number == 0 ? qint64(1) << 40 : a.number) < (b.number == 0 ? qint64(1) << 40 : b.number);
    });
    return records;
}

QString WhyNotByTag(const NumberedRecord& r, const QString& kind, qint64 numbers, const QString& held, const QString& stranger)
{
    using Tag = NumberedRecord::Tag;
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
    case Tag::Gap:   // closed up after a gap in the numbers
        return QStringLiteral("whose tag numbers it %1").arg(r.tagNumber)
               + (r.tagNumber > numbers ? QStringLiteral(", beyond the ") + held : QString());
    case Tag::Shared:
        return QStringLiteral("whose tag another %1 also carries").arg(kind);
    case Tag::Stranger:
        return QStringLiteral("whose tag ") + stranger;
    }
    return QString();
}

} // namespace proposalfile
