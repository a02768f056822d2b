#include "proposalfile/Walk.h"

#include "platform/Convert.h"
#include "proposalfile/FaultLog.h"

#include <algorithm>

// Where a part the rest of the file names as another's belongs: the
// record or block whose facts it fits best, looked for among those saying
// a fact of it that few say and those saying all its facts together; a
// part left out where none lacks it and another fits it better; each move
// recorded, with what the records and blocks hold and lack after it.

namespace proposalfile::walk {

// The part's facts, one value to each key, in the order of the keys;
// empty when it says none, or one key twice otherwise.
std::vector<std::pair<QString, QString>> Walk::combinationOf(int part, int home) const
{
    std::vector<std::pair<QString, QString>> out;
    for (const Fact& f : factsOf(part, home)) {
        if (f.share)
            continue;
        const QString v = factValue(f);
        auto it = std::find_if(out.begin(), out.end(), [&f](const auto& x) { return x.first == f.key; });
        if (it == out.end())
            out.push_back({f.key, v});
        else if (it->second != v)
            return {};
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The records or blocks that say every fact of the part, as the part
// says it and no other value of those keys; null when none do, or the
// part says none.
const std::vector<int>* Walk::combination(int part, int kind, int home)
{
    const std::vector<std::pair<QString, QString>> mine = combinationOf(part, home);
    if (mine.empty())
        return nullptr;
    const Identity& id = el(part).id;
    QString keys = QString::number(id.entry) + QLatin1Char('\x1E') + QString::number(id.number);
    QString values;
    for (const auto& [key, value] : mine) {
        keys += QLatin1Char('\x1E') + key;
        values += value + QLatin1Char('\x1E');
    }
    auto set = m_combinations[kind].find(keys);
    if (set == m_combinations[kind].end()) {
        if (m_combinationsMade >= kCombinationSets)
            return nullptr;
        ++m_combinationsMade;
        QHash<QString, std::vector<int>> index;
        for (const int c : m_containers[kind]) {
            if (gone(c))
                continue;
            std::vector<QString> said(mine.size());
            bool one = true;
            for (const Fact& g : factsAround(c, {-1, -1}, {id.entry, id.number})) {
                const auto at = std::lower_bound(mine.begin(), mine.end(), g.key, [](const auto& x, const QString& k) { return x.first < k; });
                if (at == mine.end() || at->first != g.key)
                    continue;
                QString& v = said[size_t(at - mine.begin())];
                const QString value = factValue(g);
                if (v.isNull())
                    v = value;
                else if (v != value)
                    one = false;
            }
            if (!one || std::any_of(said.begin(), said.end(), [](const QString& v) { return v.isNull(); }))
                continue;
            QString signature;
            for (const QString& v : said)
                signature += v + QLatin1Char('\x1E');
            index[signature].push_back(c);
        }
        set = m_combinations[kind].insert(keys, index);
    }
    const auto found = set->constFind(values);
    return found == set->cend() ? nullptr : &*found;
}

// The records or blocks of the kind that say a fact of the part that few
// say (kFewSay at most: a fact many say tells none of them apart on its
// own).
std::vector<int> Walk::fewSaying(int part, int kind, int home)
{
    if (!m_indexed[kind]) {
        m_indexed[kind] = true;
        for (const int c : m_containers[kind])
            if (!gone(c))
                for (const Fact& f : factsAround(c, {-1, -1})) {
                    std::vector<int>& saying = m_factIndex[kind][factKey(f)];
                    if (saying.empty() || saying.back() != c)
                        saying.push_back(c);
                }
    }
    std::vector<int> out;
    for (const Fact& f : factsOf(part, home)) {
        if (f.share)
            continue;
        const auto it = m_factIndex[kind].constFind(factKey(f));
        if (it == m_factIndex[kind].cend() || it->size() > kFewSay)
            continue;
        for (const int c : *it)
            if (std::find(out.begin(), out.end(), c) == out.end())
                out.push_back(c);
    }
    return out;
}

// Where a part belongs by what the rest of the file says: the record
// or block of its kind it fits best (`fit`), that lacks it or holds in
// its place one part of its name which it agrees with better than that
// one does (`held`, which goes on in turn); of several that fit alike,
// the nearest to `at` in the file. With `lackingOnly`, only one that
// lacks it. The candidates: those saying a fact of it that few say, and
// those saying all its facts together, looked at from the nearest on
// (kNear at most), as none fits it better.
Walk::Place Walk::placeFor(int part, int at, const QSet<int>& met, int kind, bool lackingOnly)
{
    const int k = el(part).id.entry;
    const qint64 number = el(part).id.number;
    const int home = factsHome(at);
    int named = 0;
    int best = 0;
    std::vector<std::pair<int, int>> top;   // (record or block, the part of the name it holds)
    // How it fits there, and whether it may go there: where it lacks
    // one, or holds one (`held`, which goes on from there) that the part
    // agrees with better than that one does. What is said there, the
    // parts of its name and number aside, is what `held` is weighed by
    // too.
    const auto consider = [&](int c) {
        if (met.contains(c) || gone(c) || !ofKind(kindOf(c), kind)
            || std::any_of(top.begin(), top.end(), [c](const auto& t) { return t.first == c; }))
            return false;
        const QList<Fact> around = factsAround(c, {part, -1}, {k, number});
        const int score = fit(part, c, around);
        int held = -1;
        if (!lacks(c, k, number, false)) {
            named = std::max(named, score);
            if (lackingOnly)
                return false;
            held = firstStaying(c, k, number);
            if (held < 0 || m_holds.value({c, {k, number}}) != 1 || agreement(part, c, around) <= agreement(held, c, around))
                return false;
        }
        if (score <= 0 || score < best)
            return true;
        if (score > best) {
            best = score;
            top.clear();
        }
        top.push_back({c, held});
        return true;
    };
    for (const int c : fewSaying(part, kind, home))
        consider(c);
    bool more = false;
    if (const std::vector<int>* all = combination(part, kind, home)) {
        auto up = std::lower_bound(all->begin(), all->end(), at);
        auto down = up;
        int taken = 0;
        for (int looked = 0; looked < kNear && taken < 2 && (up != all->end() || down != all->begin()); ++looked) {
            int c = -1;
            if (down != all->begin() && (up == all->end() || nearer(*(down - 1), *up, at)))
                c = *--down;
            else
                c = *up++;
            if (consider(c))
                ++taken;
        }
        more = up != all->end() || down != all->begin();
    }
    Place p;
    p.more = more;
    p.named = std::max(named, best);
    if (top.empty())
        return p;
    size_t pick = 0;
    for (size_t t = 1; t < top.size(); ++t)
        if (nearer(top[t].first, top[pick].first, at))
            pick = t;
    p.to = top[pick].first;
    p.held = top[pick].second;
    p.alike = int(top.size());
    std::vector<int> alike;
    for (const auto& [c, held] : top)
        alike.push_back(c);
    std::sort(alike.begin(), alike.end());
    for (const int c : alike)
        if (p.names.size() < 4)
            p.names << el(c).node.nodeName();
    return p;
}

// What placed a part, for its note.
QString Walk::placedBy(const Place& p, int kind) const
{
    if (p.alike <= 1)
        return QStringLiteral("the %1 it agrees with, by what the rest of the file says of it").arg(kindName(kind));
    QString alike = p.names.join(QStringLiteral(", "));
    if (p.more || p.alike > p.names.size())
        alike += QStringLiteral(" and others");
    else
        alike.replace(alike.lastIndexOf(QStringLiteral(", ")), 2, QStringLiteral(" and "));
    return QStringLiteral("the nearest in the file of the %1s it agrees with alike, %2, as nothing else in the file tells them apart")
        .arg(kindName(kind), alike);
}

QString Walk::nearestLackingIt(int kind, qint64 how) const
{
    if (how <= 1)
        return QStringLiteral("the one %1 that lacks it").arg(kindName(kind));
    return QStringLiteral("the nearest in the file of the %1 %2s that lack it, as nothing in the file tells which of them it is of")
        .arg(how)
        .arg(kindName(kind));
}

// Of two parts of one name in a record or block, the one the rest of
// the file names as another's goes to the record or block it agrees
// with: one that lacks it, or one holding a part of the name that is in
// turn another's, which goes on the same way, up to one that lacks it
// (where the facts name no place for one of those, the nearest lacking
// it). Where the facts name no place for the one that goes and `to` is
// none: the nearest record or block lacking it; none lacking it, the
// first, when it is the one that goes and another record or block
// (which holds its own) fits it better than this one, is left out, so
// that the record's own part is read. False when the facts tell nothing
// here, or lead nowhere.
bool Walk::placeByFacts(int first, int second, int to)
{
    const int here = el(first).parent;
    const QList<Fact> own = factsAround(here, {first, second});
    const int a = agreement(first, here, own), b = agreement(second, here, own);
    if (a == b)
        return false;
    const int goes = a < b ? first : second, stays = a < b ? second : first;
    const int kind = kindIndex(entry(el(goes).id.entry).partOf);
    const int k = el(goes).id.entry;
    const qint64 number = el(goes).id.number;
    struct Step {
        int part, to;
        QString which;
    };
    std::vector<Step> route;
    QSet<int> met{here};
    for (int part = goes, at = here;;) {
        const Place p = placeFor(part, at, met, kind, false);
        if (p.to >= 0) {
            route.push_back({part, p.to, placedBy(p, kind)});
            if (p.held < 0)
                break;
            met.insert(p.to);
            part = p.held;
            at = p.to;
            continue;
        }
        if (route.empty() && to >= 0)
            return false;   // the one lacking it decides (choose)
        const int near = nearestLacking(k, number, at, here);
        if (near >= 0 && !met.contains(near)) {
            route.push_back({part, near, nearestLackingIt(kind, lackingOf(k, number).how)});
            break;
        }
        if (!route.empty())
            return false;
        // None lacks it: the first, where another record or block that
        // holds its own fits it better than this one, is left out, so
        // that the reader reads this one's own.
        if (goes != first || p.named <= fit(goes, here, factsAround(here, {first, second}, {k, number})))
            return false;
        leaveOut(goes, stays, here);
        return true;
    }
    for (size_t r = 0; r < route.size(); ++r) {
        const int from = el(route[r].part).parent;
        moveTo(route[r].part, route[r].to, route[r].which);
        Move& mv = m_moves.back();
        if (r == 0)
            mv.besides = QStringLiteral("%1 held another %2 beside it, %3, which stayed there as its own: it agrees with what the rest of "
                                        "the file says of %1")
                             .arg(el(here).node.nodeName(), el(goes).node.nodeName(), Quoted(el(stays).node.text()));
        else
            mv.besides = QStringLiteral("it stood in %1 where %1's own %2 belongs, which the rest of the file names as %3, standing in %4 and "
                                        "taken to %1")
                             .arg(el(from).node.nodeName(), el(route[r].part).node.nodeName(), Quoted(el(route[r - 1].part).node.text()),
                                  el(el(route[r - 1].part).parent).node.nodeName());
    }
    return true;
}

// A part its record or block holds beside its own, which the rest of
// the file names as another's while no record or block lacks it: left
// out, so that the own one is read, and noted, quoted whole.
void Walk::leaveOut(int part, int stays, int here)
{
    const El& e = el(part);
    const QString tag = e.node.nodeName();
    const QString stood = stoodAt(e.node);
    const int kind = kindIndex(entry(e.id.entry).partOf);
    m_gone[size_t(part)] = true;
    takes(here, e.id.entry, e.id.number);
    m_notes.append({stood.section(QStringLiteral(", "), 0, 0) + QLatin1Char('/') + tag,
                    QStringLiteral("stood in %1 beside another %2, %3, which agrees with what the rest of the file says of %4 and "
                                   "was read as its own; no %5 lacks one, so this one, %6, was left out; the next save leaves it out")
                        .arg(stood, tag, Quoted(el(stays).node.text()), el(here).node.nodeName(), kindName(kind), QuotedElement(e.node))});
    m_copies.push_back({e.node, QStringLiteral("%1, left out").arg(tag)});
}

// Two parts of one name in a record or block that both agree alike
// with it, while several others lack it: the one the rest of the file
// names as one of those goes there; else the one standing out of the
// order of the parts, else the second, to the nearest lacking it. Each
// move is noted with both parts quoted and what placed it.
void Walk::placeByOrder(int first, int second)
{
    const int here = el(first).parent;
    const int k = el(first).id.entry;
    const qint64 number = el(first).id.number;
    const int kind = kindIndex(entry(k).partOf);
    const Place pf = placeFor(first, here, {here}, kind, true), ps = placeFor(second, here, {here}, kind, true);
    const bool firstNamed = pf.to >= 0 && pf.alike == 1, secondNamed = ps.to >= 0 && ps.alike == 1;
    int goes = -1, to = -1;
    QString which, why;
    if (firstNamed != secondNamed) {
        goes = firstNamed ? first : second;
        to = firstNamed ? pf.to : ps.to;
        which = placedBy(firstNamed ? pf : ps, kind);
        why = QStringLiteral("this one agrees with what the rest of the file says of %1").arg(el(to).node.nodeName());
    } else {
        const int firstOut = outOfPlace(first, second), secondOut = outOfPlace(second, first);
        goes = firstOut > secondOut ? first : second;
        why = firstOut != secondOut ? QStringLiteral("it stands in its place among the parts of %1, and this one did not")
                                          .arg(el(here).node.nodeName())
                                    : undecided(first, second, here);
        const Place& p = goes == first ? pf : ps;
        if (p.to >= 0) {
            to = p.to;
            which = placedBy(p, kind);
        } else {
            to = nearestLacking(k, number, here, here);
            which = nearestLackingIt(kind, lackingOf(k, number).how);
        }
    }
    if (to < 0)
        return;
    const int stays = goes == first ? second : first;
    moveTo(goes, to, which);
    m_moves.back().besides = QStringLiteral("%1 held another %2 beside it, %3, which stayed there as its own%4: %5")
                                 .arg(el(here).node.nodeName(), el(goes).node.nodeName(), Quoted(el(stays).node.text()),
                                      countedWith(stays, goes), why);
}

// Of a count that stays while another of its name goes: the parts it
// counts beyond the one that went, which stay with it, each quoted
// (", with the US-84-PLOT-2 it counts, \"…\""); else nothing.
QString Walk::countedWith(int stays, int goes) const
{
    const Identity& id = el(stays).id;
    if (!entry(id.entry).counts)
        return QString();
    const std::optional<qint32> kept = convert::WholeNumber(el(stays).node.text(), convert::WholeNumberForm::DigitsOnly);
    const qint32 went = convert::WholeNumber(el(goes).node.text(), convert::WholeNumberForm::DigitsOnly).value_or(0);
    if (!kept || *kept <= went)
        return QString();
    QStringList rows;
    for (int i = el(el(stays).parent).firstChild; i >= 0; i = el(i).next)
        if (el(i).id.known() && entry(el(i).id.entry).count == id.entry && !m_moving[size_t(i)] && !m_gone[size_t(i)]
            && el(i).id.number > went && el(i).id.number <= *kept)
            rows << QuotedElement(el(i).node);
    return rows.isEmpty() ? QString() : QStringLiteral(", with what it counts beyond %1, %2").arg(went).arg(rows.join(QStringLiteral(", ")));
}

// A numbered part beyond its record's or block's count, while several
// others lack it: it goes to the one the rest of the file names, where
// it fits that one better than its own.
void Walk::placeBeyondCount(int part)
{
    const int here = el(part).parent;
    const int k = el(part).id.entry;
    const int kind = kindIndex(entry(k).partOf);
    const Place p = placeFor(part, here, {here}, kind, true);
    if (p.to < 0 || p.alike > 1
        || fit(part, p.to, factsAround(p.to, {part, -1}, {k, el(part).id.number}))
               <= fit(part, here, factsAround(here, {part, -1}, {k, el(part).id.number})))
        return;
    moveTo(part, p.to, placedBy(p, kind));
}

// The first child of the record or block read as that part.
int Walk::firstOf(int container, int k, qint64 number) const
{
    for (int i = el(container).firstChild; i >= 0; i = el(i).next)
        if (el(i).id.entry == k && el(i).id.number == number)
            return i;
    return -1;
}

void Walk::moveTo(int i, int container, const QString& which)
{
    const El& e = el(i);
    if (within(el(container).node, i))
        return;
    const int from = ofKind(kindOf(e.parent), kindIndex(entry(e.id.entry).partOf)) ? e.parent : -1;
    if (from >= 0)
        takes(from, e.id.entry, e.id.number);
    gives(container, e.id.entry, e.id.number);
    m_moving[size_t(i)] = true;
    m_takenTo[i] = container;
    m_incoming[container].push_back(i);
    m_moves.push_back({i, container, QString(), which, true, stoodAt(e.node), QString()});
    // A count taken elsewhere counts the parts there: the counts asked
    // after this are those.
    if (entry(e.id.entry).counts)
        recount(e.id.entry, from, container);
}

// The first part of the name in the record or block that stays there.
int Walk::firstStaying(int container, int k, qint64 number) const
{
    // Parts only leave a record or block while the walk decides, so each
    // search goes on from the one found before.
    const std::pair<int, std::pair<int, qint64>> key{container, {k, number}};
    const auto from = m_staying.constFind(key);
    int i = from == m_staying.cend() ? el(container).firstChild : *from;
    while (i >= 0 && !(el(i).id.entry == k && el(i).id.number == number && !m_moving[size_t(i)] && !m_gone[size_t(i)]))
        i = el(i).next;
    m_staying.insert(key, i);
    return i;
}

// Where the part standing right before this one (in its record or
// block, or in the list they both stand astray in) was taken, when that
// record or block lacks this one too (its count aside, which may come
// with the run): -1 when it was taken nowhere, or is of the other kind
// (a block's part before a record's).
int Walk::runTakenTo(int i) const
{
    const int before = el(i).prev;
    if (before < 0)
        return -1;
    const auto taken = m_takenTo.constFind(before);
    if (taken == m_takenTo.cend() || !entry(el(before).id.entry).part
        || entry(el(*taken).id.entry).holds != entry(el(i).id.entry).partOf)
        return -1;
    return lacks(*taken, el(i).id.entry, el(i).id.number, false) ? *taken : -1;
}

} // namespace proposalfile::walk
