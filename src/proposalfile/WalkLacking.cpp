#include "proposalfile/Walk.h"

#include "platform/Convert.h"
#include "proposalfile/FaultLog.h"

// The parts of the records and blocks: what each holds and lacks, kept as
// parts move, so that no question walks them all; and where a part goes
// that stands where no record or block of its kind holds it, a second of
// its name in its record or block, or a numbered one beyond its count: to
// the record or block that lacks it, after the runs pasted together
// (WalkRuns.cpp), by its facts (WalkFacts.cpp) or by which of two is
// whose (WalkWhose.cpp); else left out.

namespace proposalfile::walk {

std::optional<qint32> Walk::countOf(int container, int k) const
{
    const Entry& e = entry(k);
    if (!e.numbered || e.count < 0)
        return std::nullopt;
    return m_counts.value({container, e.count});
}

// Does the record or block lack the part, and (`counted`) does its
// count reach a numbered one?
bool Walk::lacks(int container, int k, qint64 number, bool counted) const
{
    if (holds(container, k, number))
        return false;
    if (!counted || !entry(k).numbered || entry(k).count < 0)
        return true;
    const std::optional<qint32> count = countOf(container, k);
    return count && number <= *count;
}

Walk::Lacking Walk::lackingOf(int k, qint64 number)
{
    const std::pair<int, qint64> key{k, number};
    if (const auto l = m_lacking.constFind(key); l != m_lacking.cend())
        return *l;
    Lacking l;
    forEachLacking(k, number, [&l](int c) {
        ++l.how;
        l.sum += c;
    });
    m_lacking.insert(key, l);
    return l;
}

const std::set<int>& Walk::lackingWhich(int k, qint64 number)
{
    const std::pair<int, qint64> key{k, number};
    if (const auto l = m_lackingWhich.find(key); l != m_lackingWhich.end())
        return l->second;
    std::set<int>& which = m_lackingWhich[key];
    forEachLacking(k, number, [&which](int c) { which.insert(c); });
    return which;
}

// Is `a` nearer to `at` in the file than `b` (of two as near, the one
// before)?
bool Walk::nearer(int a, int b, int at)
{
    const qint64 da = qAbs(qint64(a) - at), db = qAbs(qint64(b) - at);
    return da < db || (da == db && a < b);
}

// The record or block lacking the part nearest to `at` in the file, but
// `besides`; -1 when none lacks it.
int Walk::nearestLacking(int k, qint64 number, int at, int besides)
{
    const std::set<int>& which = lackingWhich(k, number);
    int best = -1;
    const auto consider = [&](std::set<int>::const_iterator it) {
        if (it != which.end() && *it != besides && (best < 0 || nearer(*it, best, at)))
            best = *it;
    };
    auto it = which.lower_bound(at);
    for (int step = 0; step < 2 && it != which.end(); ++step, ++it)
        consider(it);
    it = which.lower_bound(at);
    for (int step = 0; step < 2 && it != which.begin(); ++step)
        consider(--it);
    return best;
}

// A record or block that came to lack a part (`now`), or no longer
// does: the lists of those lacking it asked so far follow.
void Walk::relack(int container, int k, qint64 number, bool was, bool now)
{
    if (was == now)
        return;
    if (const auto l = m_lacking.find({k, number}); l != m_lacking.end()) {
        l->how += now ? 1 : -1;
        l->sum += now ? container : -container;
    }
    if (const auto l = m_lackingWhich.find({k, number}); l != m_lackingWhich.end()) {
        if (now)
            l->second.insert(container);
        else
            l->second.erase(container);
    }
}

void Walk::gives(int container, int k, qint64 number)
{
    const bool was = lacks(container, k, number, true);
    ++m_holds[{container, {k, number}}];
    relack(container, k, number, was, false);
}

void Walk::takes(int container, int k, qint64 number)
{
    const auto h = m_holds.find({container, {k, number}});
    if (h == m_holds.end() || --*h > 0)
        return;
    relack(container, k, number, false, lacks(container, k, number, true));
}

void Walk::decideParts()
{
    if (m_parts.empty())
        return;
    // The parts standing where no record or block of their kind holds
    // them; with the doubtful ones, all a sound file's parts are spared.
    std::vector<int> astray;
    for (const int i : m_parts)
        if (!gone(i) && !ofKind(kindOf(el(i).parent), kindIndex(entry(el(i).id.entry).partOf)))
            astray.push_back(i);
    if (astray.empty() && m_doubtful.empty())
        return;
    // What every record and block holds, and each count read.
    for (const int i : m_parts) {
        const El& e = el(i);
        const Entry& n = entry(e.id.entry);
        if (gone(i) || !ofKind(kindOf(e.parent), kindIndex(n.partOf)))
            continue;
        ++m_holds[{e.parent, {e.id.entry, e.id.number}}];
        if (n.counts && !m_counts.contains({e.parent, e.id.entry}))
            m_counts.insert({e.parent, e.id.entry}, convert::WholeNumber(e.node.text(), convert::WholeNumberForm::DigitsOnly));
    }
    // A run of parts pasted together into a record or block goes home
    // whole, before its parts are weighed one by one.
    {
        std::vector<int> holding;
        QSet<int> asked;
        for (const int i : m_doubtful)
            if (const int p = el(i).parent; p >= 0 && !asked.contains(p)) {
                asked.insert(p);
                holding.push_back(p);
            }
        for (const int c : holding)
            decideRun(c);
    }
    // In its record or block: a second one of a name, or a numbered one
    // beyond the count, goes to the one record or block lacking it.
    for (size_t d = 0; d < m_doubtful.size(); ++d) {
        const int i = m_doubtful[d];
        if (gone(i) || m_moving[size_t(i)])
            continue;
        const El& e = el(i);
        const int k = e.id.entry;
        const qint64 number = e.id.number;
        const int first = firstStaying(e.parent, k, number);
        const bool again = first != i && first >= 0;
        const std::optional<qint32> count = countOf(e.parent, k);
        const bool beyond = count && number > *count;
        if (!again && !beyond)
            continue;
        const QString which = QStringLiteral("the one %1 that lacks it").arg(kindName(kindIndex(entry(k).partOf)));
        const Lacking l = lackingOf(k, number);
        int to = l.how == 1 && int(l.sum) != e.parent ? int(l.sum) : -1;
        // A part of a run pasted into the record or block goes where
        // the part before it in the run went, when that one lacks it.
        int run = -1;
        if (to < 0)
            run = runTakenTo(i);
        if (!again) {
            if (to >= 0)
                moveTo(i, to, which);
            else if (run >= 0)
                moveTo(i, run, QStringLiteral("where the part before it went, which lacks it"));
            else if (l.how > 1)
                placeBeyondCount(i);
            continue;
        }
        if (to < 0 && run >= 0)
            to = run;
        // Two of a name: the file tells which is the record's own, and
        // the record it belongs to, which may hold another's in its
        // place.
        if (placeByFacts(first, i, to))
            continue;
        if (to < 0) {
            // Several lack it, and nothing here tells the two apart.
            placeByOrder(first, i);
            continue;
        }
        const Choice c = choose(first, i, to);
        const int goes = c.firstGoes ? first : i;
        const int stays = c.firstGoes ? i : first;
        moveTo(goes, to, to == run && l.how != 1 ? QStringLiteral("where the part before it went, which lacks it") : which);
        Move& mv = m_moves.back();
        mv.besides = QStringLiteral("%1 held another %2 beside it, %3, which stayed there as its own%4: %5")
                         .arg(el(e.parent).node.nodeName(), e.node.nodeName(), Quoted(el(stays).node.text()), countedWith(stays, goes), c.why);
    }
    // Standing elsewhere: the record or block around it that lacks it,
    // else where the part standing right before it went, when that one
    // lacks it too (a run of parts left standing together, their own
    // tags gone), else the one of the file that lacks it, else of those
    // lacking it the one the rest of the file names, else the nearest
    // of them, else left out.
    for (const int i : astray) {
        if (gone(i))
            continue;
        const El& e = el(i);
        const int k = e.id.entry;
        const qint64 number = e.id.number;
        const int kind = kindIndex(entry(k).partOf);
        int around = e.parent;
        while (around >= 0 && !ofKind(kindOf(around), kind))
            around = el(around).parent;
        if (around >= 0 && !gone(around) && lacks(around, k, number, false)) {
            moveTo(i, around, QStringLiteral("the %1 it stood in, which lacks it").arg(kindName(kind)));
            continue;
        }
        if (const int run = runTakenTo(i); run >= 0) {
            moveTo(i, run, QStringLiteral("where the part before it went, which lacks it"));
            continue;
        }
        const Lacking l = lackingOf(k, number);
        if (l.how == 1) {
            moveTo(i, int(l.sum), QStringLiteral("the one %1 that lacks it").arg(kindName(kind)));
            continue;
        }
        if (const int near = l.how > 1 ? nearestLacking(k, number, i, -1) : -1; near >= 0) {
            // What it says is read as the nearest of them reads it.
            if (const Place p = placeFor(i, near, {}, kind, true); p.to >= 0 && p.alike == 1)
                moveTo(i, p.to, placedBy(p, kind));
            else
                moveTo(i, near, nearestLackingIt(kind, l.how));
            continue;
        }
        const QString tag = e.node.nodeName();
        const QString stood = stoodAt(e.node);
        const QString why = l.how == 0 ? QStringLiteral("no %1 lacks one").arg(kindName(kind))
                                       : QStringLiteral("%1 %2s lack one").arg(l.how).arg(kindName(kind));
        m_gone[size_t(i)] = true;
        m_notes.append({stood.section(QStringLiteral(", "), 0, 0) + QLatin1Char('/') + tag,
                        QStringLiteral("stood in %1; it is a part of a %2, and %3, so this one, %4, was left out; the next save leaves it out")
                            .arg(stood, kindName(kind), why, QuotedElement(e.node))});
        const Entry& n = entry(k);
        walked().partsLeftOut.insert(n.numbered ? n.upper + QString::number(number) : n.upper,
                                     QStringLiteral("the one standing in %1 was left out, as %2").arg(stood, why));
        m_copies.push_back({e.node, QStringLiteral("%1, left out").arg(tag)});
    }
}

} // namespace proposalfile::walk
