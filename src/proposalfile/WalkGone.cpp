#include "proposalfile/Walk.h"

#include "platform/Convert.h"
#include "proposalfile/FaultLog.h"

#include <algorithm>
#include <iterator>
#include <map>

// The records and blocks the file's counts and lists say it holds, whose
// element is gone (its content cut and pasted into another, the emptied
// element deleted; or its own tags deleted, its parts left standing):
// each made, empty, where its list puts it, before the walk, so that the
// parts that belong there go to it as to an emptied one; taken out again
// where none came.

namespace proposalfile::walk {

// The records and blocks that the file's counts and lists say it holds
// but whose element is gone, where parts of their kind stand away from
// a record or block of theirs, or beside another of their name: each
// made, empty, in its list's place, so that a walk of the document
// takes parts there as to an emptied one. A list holds as many as its
// count says, or the rest of the file (the plot relation's total; for
// the blocks, the records of every list), or those it holds, whichever
// is the most; the lowest numbers it lacks are made, no more of them
// than there are runs of two parts of their kind astray. None where
// nothing is amiss or none is gone.
std::vector<Walk::Made> Walk::makeHomes()
{
    visitAll();
    qint64 amiss[2] = {0, 0};
    for (const int i : m_parts)
        if (const int kind = kindIndex(entry(el(i).id.entry).partOf); !ofKind(kindOf(el(i).parent), kind))
            ++amiss[kind];
    for (const int i : m_doubtful)
        ++amiss[kindIndex(entry(el(i).id.entry).partOf)];
    std::vector<Made> made;
    if (amiss[0] == 0 && amiss[1] == 0)
        return made;
    qint64 records = 0;   // the records of every list, those made included
    for (const Holds holds : {Holds::Record, Holds::Block}) {
        const int kind = kindIndex(holds);
        for (int k = 0; k < int(m_n.entries.size()); ++k) {
            const Entry& list = entry(k);
            if (list.part || !list.numbered || list.holds != holds)
                continue;
            std::set<qint64> held;
            for (const int i : m_held)
                if (el(i).id.entry == k)
                    held.insert(el(i).id.number);
            const qint64 has = qint64(held.size());
            qint64 says = has;
            QStringList said;
            if (list.countedBy >= 0)
                for (const int i : m_held)
                    if (el(i).id.entry == list.countedBy) {
                        const qint64 count = plainDigits(convert::TrimValueBlanks(el(i).node.text())).value_or(0);
                        if (count > has)
                            said << QStringLiteral("%1 %2").arg(el(i).node.nodeName(), Quoted(el(i).node.text()));
                        says = std::max(says, count);
                        break;
                    }
            if (list.says)
                if (const qint64 total = list.says(m_root).value_or(0); total > has) {
                    said << QStringLiteral("the plot relation's %1").arg(total);
                    says = std::max(says, total);
                }
            if (holds == Holds::Block && records > has) {
                said << QStringLiteral("the file's %1 records, a block each,").arg(records);
                says = std::max(says, records);
            }
            // A run is two parts or more: a part alone makes none.
            const qint64 missing = std::min(says - has, amiss[kind] / 2);
            int home = -1;
            for (const int i : m_sections)
                if (el(i).id.entry == list.home) {
                    home = i;
                    break;
                }
            if (missing <= 0 || home < 0) {
                records += holds == Holds::Record ? has : 0;
                continue;
            }
            records += holds == Holds::Record ? has + missing : 0;
            // The list's records or blocks by number: of one number, the
            // last in the file and the first; and the first of a name
            // written after the list.
            std::map<qint64, std::pair<int, int>> byNumber;
            int later = -1;
            for (int c = el(home).firstChild; c >= 0; c = el(c).next) {
                const Identity& id = el(c).id;
                if (id.entry == k) {
                    const auto [at, added] = byNumber.try_emplace(id.number, c, c);
                    if (!added)
                        at->second.first = c;
                } else if (later < 0 && id.known() && !entry(id.entry).part && entry(id.entry).home == list.home
                           && entry(id.entry).rank > list.rank) {
                    later = c;
                }
            }
            qint64 number = 0;
            for (qint64 left = missing; left > 0; --left) {
                while (held.count(++number))
                    ;
                // After the last of its list numbered lower, else before
                // the first numbered higher, else before the first of a
                // name written after it, else at the end.
                const auto higher = byNumber.upper_bound(number);
                xml::XmlNode before;
                if (higher != byNumber.begin()) {
                    const int lower = std::prev(higher)->second.first;
                    before = el(lower).next >= 0 ? el(el(lower).next).node : xml::XmlNode();
                } else if (higher != byNumber.end()) {
                    before = el(higher->second.second).node;
                } else if (later >= 0) {
                    before = el(later).node;
                }
                made.push_back({el(home).node.insertElement(list.name + QString::number(number), before),
                                QStringLiteral("%1 holds %2, where %3 count more")
                                    .arg(entry(list.home).shown, Counted(has, kindName(kind), kindName(kind) + QLatin1Char('s')),
                                         said.join(QStringLiteral(" and ")))});
            }
        }
    }
    return made;
}

// The records and blocks made where the file lacks them: one that parts
// came to is noted, one that none came to taken out again.
void Walk::settleMade()
{
    for (const Made& m : m_madeHomes) {
        if (m.node.hasElements()) {
            m_notes.prepend({PathOf(m.node), QStringLiteral("the file holds no %1: %2; %1 was made in its place for the parts taken there, "
                                                            "as the notes on them say; the next save writes it")
                                                 .arg(m.node.nodeName(), m.said)});
            continue;
        }
        m.node.remove();
        std::erase_if(walked().named, [&m](const Walked::Named& f) { return f.node == m.node; });
    }
}

} // namespace proposalfile::walk
