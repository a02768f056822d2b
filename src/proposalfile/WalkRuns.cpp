#include "proposalfile/Walk.h"

#include "proposalfile/FaultLog.h"

#include <algorithm>
#include <limits>

// A run of parts pasted together into a record or block (the whole
// content of another, or an 8(4) order with its count and rows): found by
// where the order of the parts breaks, and taken out whole to the record
// or block lacking every part of it that its facts agree with best.

namespace proposalfile::walk {

// Where a part stands among its record's or block's parts in the order
// the file writes them: its name's place, and its number.
std::pair<int, qint64> Walk::orderKey(int i) const
{
    const Entry& n = entry(el(i).id.entry);
    return {n.rank, n.numbered ? el(i).id.number : 0};
}

// How far the facts said together agree: for each two of one key, one
// where they agree, less one where they do not (the shares of a key
// added up into one first, which is weighed against each whole, as
// summed() and alike() do).
int Walk::coherence(const QList<Fact>& facts)
{
    std::vector<qsizetype> order(size_t(facts.size()));
    for (qsizetype f = 0; f < facts.size(); ++f)
        order[size_t(f)] = f;
    std::sort(order.begin(), order.end(), [&facts](qsizetype a, qsizetype b) { return facts[a].key < facts[b].key; });
    int score = 0;
    for (size_t from = 0; from < order.size();) {
        size_t to = from + 1;
        while (to < order.size() && facts[order[to]].key == facts[order[from]].key)
            ++to;
        double sum = 0;
        bool shared = false;
        for (size_t a = from; a < to; ++a)
            if (const Fact& f = facts[order[a]]; f.share) {
                shared = true;
                sum += f.number.value_or(0);
            }
        for (size_t a = from; a < to; ++a) {
            const Fact& f = facts[order[a]];
            if (f.share)
                continue;
            if (shared)
                score += f.number && sameValue(QString(), f.number, QString(), sum) ? 1 : -1;
            for (size_t b = a + 1; b < to; ++b)
                if (const Fact& g = facts[order[b]]; !g.share)
                    score += sameValue(f.value, f.number, g.value, g.number) ? 1 : -1;
        }
        from = to;
    }
    return score;
}

// What the rest of the file says of a record or block beside its own
// parts: its record's or block's parts.
QList<Walk::Fact> Walk::partnerFacts(int container)
{
    QList<Fact> out;
    if (const int partner = partnerOf(container); partner >= 0) {
        const int home = factsHome(partner);
        forEachPartIn(partner, [&](int i) { out += factsOf(i, home); });
    }
    return out;
}

// A record or block holding two parts of one name, each once besides,
// where the parts of one run were pasted in together (the whole content
// of another, or an 8(4) order with its count and rows): the run is
// taken out whole and goes to a record or block lacking every part of
// it. The run is a stretch of the parts, in their order, holding one of
// each name held twice, that leaves the rest in their order too: the
// order of the parts breaks where it begins or ends, or both. Of the
// runs that can be taken out so, and the records or blocks each can go
// to, the one whose parts agree best with what the file says of where
// they go, and whose rest agrees best with what it says of this one,
// goes; where the file tells nothing, the run standing first (a run
// pasted in before the parts of its names stands before them). A part
// alone, and a record or block of many parts (kRunParts), are left to
// the rules of parts one by one.
void Walk::decideRun(int c)
{
    const int kind = kindOf(c);
    if ((kind != 0 && kind != 1) || gone(c) || m_moving[size_t(c)])
        return;
    std::vector<int> parts;
    for (int i = el(c).firstChild; i >= 0; i = el(i).next)
        if (el(i).id.known() && entry(el(i).id.entry).part && kindIndex(entry(el(i).id.entry).partOf) == kind && !m_moving[size_t(i)]
            && !m_gone[size_t(i)])
            parts.push_back(i);
    const size_t n = parts.size();
    if (n < 2 || n > kRunParts)
        return;
    using Key = std::pair<int, qint64>;
    const auto keyOf = [this](int i) { return Key{el(i).id.entry, el(i).id.number}; };
    QHash<Key, int> times;
    for (const int i : parts)
        ++times[keyOf(i)];
    int twice = 0;
    for (const int t : std::as_const(times)) {
        if (t > 2)
            return;
        twice += t == 2 ? 1 : 0;
    }
    if (twice == 0)
        return;
    std::vector<size_t> breaks;
    for (size_t p = 1; p < n; ++p)
        if (!(orderKey(parts[p - 1]) < orderKey(parts[p])))
            breaks.push_back(p);
    if (breaks.empty() || breaks.size() > 2)
        return;
    // The stretches [s, e) that hold one of each name held twice and
    // leave the rest in order.
    std::vector<std::pair<size_t, size_t>> stretches;
    const auto restInOrder = [&](size_t s, size_t e) { return s == 0 || e == n || orderKey(parts[s - 1]) < orderKey(parts[e]); };
    const auto scan = [&](size_t fixed, bool fromStart) {
        QHash<Key, int> inside;
        int whole = 0;
        for (size_t k = 0; k < n; ++k) {
            size_t s = fixed, e = fixed;
            if (fromStart) {
                e = fixed + k + 1;
                if (e > n)
                    break;
            } else {
                if (k >= fixed)
                    break;
                s = fixed - k - 1;
            }
            const int added = parts[fromStart ? e - 1 : s];
            if (times.value(keyOf(added)) == 2) {
                const int now = ++inside[keyOf(added)];
                if (now > 1)
                    break;
                ++whole;
            }
            if (whole == twice && restInOrder(s, e))
                stretches.push_back({s, e});
        }
    };
    if (breaks.size() == 2) {
        const size_t s = breaks[0], e = breaks[1];
        QSet<Key> inside;
        for (size_t p = s; p < e; ++p)
            if (times.value(keyOf(parts[p])) == 2)
                inside.insert(keyOf(parts[p]));
        if (inside.size() == twice && restInOrder(s, e))
            stretches.push_back({s, e});
    } else {
        scan(breaks[0], true);
        scan(breaks[0], false);
    }
    // A part alone is weighed by the rules of parts below.
    std::erase_if(stretches, [](const auto& st) { return st.second - st.first < 2; });
    if (stretches.empty())
        return;
    // What the rest of the file says of this one, and of each place a
    // run may go: its parts and its record's or block's.
    const int home = factsHome(c);
    const QList<Fact> besideHere = partnerFacts(c);
    struct There {
        QList<Fact> facts;
        int alone = 0;   // how far they agree without a run
    };
    QHash<int, There> there;
    const auto thereOf = [&](int d) -> const There& {
        auto it = there.find(d);
        if (it == there.end()) {
            There t;
            const int dHome = factsHome(d);
            forEachPartIn(d, [&](int i) { t.facts += factsOf(i, dHome); });
            t.facts += partnerFacts(d);
            t.alone = coherence(t.facts);
            it = there.insert(d, t);
        }
        return *it;
    };
    struct Option {
        size_t s, e;
        int to;
        int score;
    };
    std::vector<Option> options;
    std::map<int, std::vector<int>> saying;   // each part: the records or blocks saying a fact of it few say
    for (const auto& stretch : stretches) {
        // Its ends by name, not bound: a lambda below takes them, and
        // clang 14 takes no structured binding into a lambda.
        const size_t s = stretch.first, e = stretch.second;
        // Those lacking every part of the run: where few lack one of its
        // names, each of those; else the nearest of them, those saying a
        // fact of it few say and the nearest saying all its facts.
        int probe = -1;
        qint64 fewest = std::numeric_limits<qint64>::max();
        for (size_t p = s; p < e; ++p) {
            const Entry& named = entry(el(parts[p]).id.entry);
            if (named.numbered)
                continue;
            const qint64 how = lackingOf(el(parts[p]).id.entry, 0).how;
            if (how < fewest) {
                fewest = how;
                probe = parts[p];
            }
        }
        if (probe < 0)
            continue;
        const auto lacksRun = [&](int d) {
            if (d == c || gone(d) || !ofKind(kindOf(d), kind) || kindOf(d) == 2)
                return false;
            for (size_t p = s; p < e; ++p)
                if (holds(d, el(parts[p]).id.entry, el(parts[p]).id.number))
                    return false;
            return true;
        };
        std::vector<int> to;
        const auto consider = [&](int d) {
            if (lacksRun(d) && std::find(to.begin(), to.end(), d) == to.end()) {
                to.push_back(d);
                return true;
            }
            return false;
        };
        // The nearest few of a sorted list that lack the run.
        const auto nearest = [&](const auto& list) {
            auto up = firstFrom(list, c);
            auto down = up;
            int taken = 0;
            for (int looked = 0; looked < kNear && taken < kNearRuns && (up != list.end() || down != list.begin()); ++looked)
                taken += consider(down != list.begin() && (up == list.end() || nearer(*std::prev(down), *up, c)) ? *--down : *up++) ? 1 : 0;
        };
        const std::set<int>& lacking = lackingWhich(el(probe).id.entry, 0);
        if (fewest <= kNear) {
            // Few lack it (a paste leaves one): each of them.
            for (const int d : lacking)
                consider(d);
        } else {
            nearest(lacking);
        }
        for (size_t p = s; p < e && fewest > kNear; ++p) {
            const auto few = saying.find(parts[p]);
            for (const int d : few != saying.end() ? few->second : saying.emplace(parts[p], fewSaying(parts[p], kind, home)).first->second)
                consider(d);
            // Those saying all its facts together, the nearest first.
            if (const std::vector<int>* all = combination(parts[p], kind, home))
                nearest(*all);
        }
        if (to.empty())
            continue;
        QList<Fact> rest = besideHere, run;
        for (size_t p = 0; p < n; ++p)
            if (p < s || p >= e)
                rest += factsOf(parts[p], home);
        const int restScore = coherence(rest);
        for (const int d : to) {
            const There& t = thereOf(d);
            QList<Fact> with = t.facts;
            const int dHome = factsHome(d);
            for (size_t p = s; p < e; ++p)
                with += factsOf(parts[p], dHome);
            options.push_back({s, e, d, restScore + coherence(with) - t.alone});
        }
    }
    if (options.empty())
        return;
    int best = std::numeric_limits<int>::min();
    for (const Option& o : options)
        best = std::max(best, o.score);
    // Of the best, the run standing first, to the nearest place.
    const Option* pick = nullptr;
    int placesAlike = 0;
    bool otherRunAlike = false, otherRunWorse = false;
    for (const Option& o : options) {
        if (o.score != best)
            continue;
        if (!pick || o.s < pick->s || (o.s == pick->s && o.e < pick->e)
            || (o.s == pick->s && o.e == pick->e && nearer(o.to, pick->to, c)))
            pick = &o;
    }
    for (const Option& o : options) {
        const bool same = o.s == pick->s && o.e == pick->e;
        if (same && o.score == best)
            ++placesAlike;
        if (!same && o.score == best)
            otherRunAlike = true;
        if (!same && o.score < best)
            otherRunWorse = true;
    }
    const size_t s = pick->s, e = pick->e;
    const int to = pick->to;
    const QString here = el(c).node.nodeName(), dest = el(to).node.nodeName();
    const QString span = e - s == 1 ? el(parts[s]).node.nodeName()
                                    : QStringLiteral("%1 to %2").arg(el(parts[s]).node.nodeName(), el(parts[e - 1]).node.nodeName());
    QString which;
    if (placesAlike > 1)
        which = QStringLiteral("with the run of parts it stood in, %1, to the nearest in the file of the %2 %3s that lack them all and that "
                               "the file tells apart no further")
                    .arg(span)
                    .arg(placesAlike)
                    .arg(kindName(kind));
    else if (options.size() == 1 || std::all_of(options.begin(), options.end(), [&](const Option& o) { return o.to == to; }))
        which = QStringLiteral("with the run of parts it stood in, %1, to the one %2 that lacks them all").arg(span, kindName(kind));
    else
        which = QStringLiteral("with the run of parts it stood in, %1, to the %2 that lacks them all whose facts they agree with best, by "
                               "what the rest of the file says of it")
                    .arg(span, kindName(kind));
    // The other run of the names held twice: the parts that stay.
    QHash<Key, int> stays;
    for (size_t p = 0; p < n; ++p)
        if ((p < s || p >= e) && times.value(keyOf(parts[p])) == 2)
            stays.insert(keyOf(parts[p]), parts[p]);
    bool runsAlike = true;
    for (size_t p = s; p < e; ++p)
        if (const auto other = stays.constFind(keyOf(parts[p])); other != stays.cend()
            && el(*other).node.text() != el(parts[p]).node.text())
            runsAlike = false;
    QString why;
    if (otherRunAlike)
        why = runsAlike ? QStringLiteral("nothing in the file tells the two apart, so the run standing first went")
                        : QStringLiteral("the two runs of these parts in %1 differ, and what the rest of the file says agrees with each "
                                         "alike, so the run standing first went, as a run pasted in before the parts of its names stands")
                              .arg(here);
    else if (otherRunWorse)
        why = QStringLiteral("of the runs of these parts in %1, the parts that stayed and those that went agree best with what the rest of "
                             "the file says of %1 and of %2")
                  .arg(here, dest);
    else
        why = QStringLiteral("of the parts of %1, only this one's run can be taken out whole, to a %2 that lacks it, and leave the rest "
                             "in their order")
                  .arg(here, kindName(kind));
    for (size_t p = s; p < e; ++p) {
        const int part = parts[p];
        const auto other = stays.constFind(keyOf(part));
        moveTo(part, to, which);
        if (other != stays.cend())
            m_moves.back().besides = QStringLiteral("%1 held another %2 beside it, %3, which stayed there as its own: %4")
                                         .arg(here, el(part).node.nodeName(), Quoted(el(*other).node.text()), why);
    }
}

} // namespace proposalfile::walk
