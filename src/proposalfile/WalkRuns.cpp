#include "proposalfile/Walk.h"

#include "proposalfile/FaultLog.h"

#include <algorithm>
#include <limits>

// Runs of parts pasted together into a record or block (the whole content
// of another, an 8(4) order with its count and rows, or many of them):
// found by where the order of the parts breaks, and each taken out whole
// to the record or block lacking every part of it that its facts agree
// with best.

namespace proposalfile::walk {

// Where a part stands among its record's or block's parts in the order
// the file writes them: its name's place, and its number.
std::pair<int, qint64> Walk::orderKey(int i) const
{
    const Entry& n = entry(el(i).id.entry);
    return {n.rank, n.numbered ? el(i).id.number : 0};
}

template <typename T>
T* Walk::Tally::Few<T>::find(const QString& name)
{
    if (!m_at.isEmpty()) {
        const auto at = m_at.constFind(name);
        return at == m_at.cend() ? nullptr : &m_items[*at].second;
    }
    for (auto& [text, value] : m_items)
        if (text == name)
            return &value;
    return nullptr;
}

template <typename T>
T& Walk::Tally::Few<T>::operator[](const QString& name)
{
    if (T* found = find(name))
        return *found;
    m_items.push_back({name, T()});
    if (!m_at.isEmpty())
        m_at.insert(name, m_items.size() - 1);
    else if (m_items.size() > kMany)
        for (size_t i = 0; i < m_items.size(); ++i)
            m_at.insert(m_items[i].first, i);
    return m_items.back().second;
}

template <typename T>
void Walk::Tally::Few<T>::erase(const QString& name)
{
    size_t i = 0;
    if (!m_at.isEmpty())
        i = m_at.value(name, m_items.size());
    else
        while (i < m_items.size() && m_items[i].first != name)
            ++i;
    if (i >= m_items.size())
        return;
    if (!m_at.isEmpty()) {
        m_at.remove(name);
        if (i + 1 < m_items.size())
            m_at.insert(m_items.back().first, i);
    }
    if (i + 1 < m_items.size())
        m_items[i] = std::move(m_items.back());
    m_items.pop_back();
}

// A key is weighed again when the score is asked, once however many of
// its facts came and went since.
void Walk::Tally::add(const Fact& f, int sign)
{
    Key& k = m_keys[f.key];
    if (!k.changed) {
        k.changed = true;
        m_changed.append(f.key);
    }
    if (f.share) {
        k.shares += sign;
        k.sum = k.shares == 0 ? 0 : k.sum + sign * f.number.value_or(0);
    } else {
        k.said += sign;
        int& times = k.wholes[f.compared];
        times += sign;
        if (times == 0)
            k.wholes.erase(f.compared);
    }
}

int Walk::Tally::score()
{
    for (const QString& key : std::as_const(m_changed)) {
        Key* k = m_keys.find(key);
        if (!k)
            continue;
        const int now = scoreOf(*k);
        m_score += now - k->score;
        k->score = now;
        k->changed = false;
        if (k->said == 0 && k->shares == 0)
            m_keys.erase(key);
    }
    m_changed.clear();
    return m_score;
}

int Walk::Tally::scoreOf(Key& k)
{
    int score = 0;
    if (k.shares > 0 && k.said > 0) {
        const int* same = k.wholes.find(numberText(k.sum));
        score += 2 * (same ? *same : 0) - k.said;
    }
    if (k.said >= 2)
        score += k.wholes.size() == 1 ? 1 : -int(k.wholes.size() - 1);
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

// A record or block holding two parts of one name, or more, where the
// parts of runs were pasted in together (the whole content of another,
// an 8(4) order with its count and rows, or many of them): each run is
// taken out whole and goes to a record or block lacking every part of
// it. A run is a stretch of the parts, in their order, holding one of
// each name held twice about it, that leaves the rest there in their
// order: the order of the parts breaks where it begins or ends, or
// both. Of the runs that can be taken out so, and the records or blocks
// each can go to, the one whose parts agree best with what the file
// says of where they go, and whose rest agrees best with what it says
// of this one, goes; where the file tells nothing, the run standing
// first (a run pasted in before the parts of its names stands before
// them), to the nearest place. With one break in the order or two, and
// no name held more than twice, one run is looked for among all the
// parts; with more, runs are taken one after another, each among the
// parts in order on either side of a break, from the first break on,
// until none is left that can go. What this one says, beside its
// record's or block's parts, is what its parts of a name it holds once
// say, and those about the break: the runs standing elsewhere in it tell
// nothing of those. A part alone is left to the rules of parts one by
// one. On each side of a break, the least stretches holding a run's names
// are looked at, kStretches of them: a longer one takes more of the parts
// it holds once along.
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
    const qsizetype n = qsizetype(parts.size());
    if (n < 2)
        return;
    using Key = std::pair<int, qint64>;
    const auto keyOf = [this, &parts](qsizetype p) { return Key{el(parts[size_t(p)]).id.entry, el(parts[size_t(p)]).id.number}; };
    const auto inOrder = [this, &parts](qsizetype a, qsizetype b) { return orderKey(parts[size_t(a)]) < orderKey(parts[size_t(b)]); };
    int most = 0;
    {
        QHash<Key, int> times;
        for (qsizetype p = 0; p < n; ++p)
            most = std::max(most, ++times[keyOf(p)]);
    }
    if (most < 2)
        return;
    std::vector<qsizetype> breaks;
    for (qsizetype p = 1; p < n; ++p)
        if (!inOrder(p - 1, p))
            breaks.push_back(p);
    if (breaks.empty())
        return;
    const bool one = breaks.size() <= 2 && most <= 2;   // one run, looked for among all the parts
    // The parts still there, as a list: a run taken out leaves its
    // neighbours side by side.
    std::vector<qsizetype> next(static_cast<size_t>(n)), prev(static_cast<size_t>(n));
    for (qsizetype p = 0; p < n; ++p) {
        next[size_t(p)] = p + 1 < n ? p + 1 : -1;
        prev[size_t(p)] = p - 1;
    }
    qsizetype head = 0;
    // What the rest of the file says of this one, and of each place a
    // run may go: its parts and its record's or block's. Of this one's
    // parts, those of a name it holds once, and those about the break
    // looked at: other runs standing elsewhere in it tell nothing of the
    // runs there.
    const int home = factsHome(c);
    std::vector<qsizetype> look;             // the parts looked at, in their order
    QHash<Key, std::set<qsizetype>> named;   // the parts still there of each name
    for (qsizetype p = 0; p < n; ++p)
        named[keyOf(p)].insert(p);
    Tally here;
    here.add(partnerFacts(c));
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        if (it->size() == 1)
            here.add(factsOf(parts[size_t(*it->begin())], home));
    // The parts looked at beside those held once, while they are.
    const auto lookAt = [&](int sign) {
        for (const qsizetype p : look)
            if (const auto same = named.constFind(keyOf(p)); same != named.cend() && same->size() > 1)
                here.add(factsOf(parts[size_t(p)], home), sign);
    };
    struct There {
        Tally tally;
        int alone = 0;   // how far they agree without a run
    };
    std::map<int, There> there;
    const auto thereOf = [&](int d) -> There& {
        auto it = there.find(d);
        if (it == there.end()) {
            There t;
            const int dHome = factsHome(d);
            forEachPartIn(d, [&](int i) { t.tally.add(factsOf(i, dHome)); });
            t.tally.add(partnerFacts(d));
            t.alone = t.tally.score();
            it = there.emplace(d, std::move(t)).first;
        }
        return it->second;
    };
    std::map<int, std::vector<int>> saying;   // each part: the records or blocks saying a fact of it few say
    // Where a run may go: those lacking every part of it. Where few lack
    // one of its names, each of those; else the nearest of them, those
    // saying a fact of it few say and the nearest saying all its facts
    // (`few` false: not all of those lacking it were looked at).
    const auto placesFor = [&](const std::vector<int>& run, bool& few) {
        std::vector<int> to;
        int probe = -1;
        qint64 fewest = std::numeric_limits<qint64>::max();
        for (const int part : run) {
            if (entry(el(part).id.entry).numbered)
                continue;
            const qint64 how = lackingOf(el(part).id.entry, 0).how;
            if (how < fewest) {
                fewest = how;
                probe = part;
            }
        }
        few = fewest <= kNear;
        if (probe < 0)
            return to;
        const auto lacksRun = [&](int d) {
            if (d == c || gone(d) || !ofKind(kindOf(d), kind) || kindOf(d) == 2)
                return false;
            for (const int part : run)
                if (holds(d, el(part).id.entry, el(part).id.number))
                    return false;
            return true;
        };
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
        if (few) {
            // Few lack it (a paste leaves one): each of them.
            for (const int d : lacking)
                consider(d);
            return to;
        }
        nearest(lacking);
        for (const int part : run) {
            const auto said = saying.find(part);
            for (const int d : said != saying.end() ? said->second : saying.emplace(part, fewSaying(part, kind, home)).first->second)
                consider(d);
            // Those saying all its facts together, the nearest first.
            if (const std::vector<int>* all = combination(part, kind, home))
                nearest(*all);
        }
        return to;
    };
    struct Option {
        qsizetype s, e;   // the run: the parts s to e - 1 of those looked at
        int to;
        int score;
        bool few;
    };
    // The parts looked at, in their order (`look`), and the runs among
    // them that can be taken out, each with every place it may go and
    // how far the file agrees then. A run holds one of each name held
    // twice among them, and leaves the rest of them in their order.
    const auto optionsOf = [&](const std::vector<std::pair<qsizetype, qsizetype>>& stretches) {
        std::vector<Option> options;
        for (const auto& [s, e] : stretches) {
            std::vector<int> run;
            QList<Fact> said;
            for (qsizetype p = s; p < e; ++p) {
                run.push_back(parts[size_t(look[size_t(p)])]);
                said += factsOf(run.back(), home);
            }
            bool few = true;
            const std::vector<int> to = placesFor(run, few);
            if (to.empty())
                continue;
            here.add(said, -1);
            const int rest = here.score();
            here.add(said);
            for (const int d : to) {
                There& t = thereOf(d);
                QList<Fact> goes;
                const int dHome = factsHome(d);
                for (const int part : run)
                    goes += factsOf(part, dHome);
                t.tally.add(goes);
                options.push_back({s, e, d, rest + t.tally.score() - t.alone, few});
                t.tally.add(goes, -1);
            }
        }
        return options;
    };
    // The stretches from the break at `fixed` on, or back from it, that
    // hold one of each name held twice among those looked at.
    const auto stretchesAt = [&](qsizetype fixed) {
        const qsizetype m = qsizetype(look.size());
        QHash<Key, int> times;
        for (const qsizetype p : look)
            ++times[keyOf(p)];
        int twice = 0;
        for (const int t : std::as_const(times))
            twice += t >= 2 ? 1 : 0;
        std::vector<std::pair<qsizetype, qsizetype>> stretches;
        const auto restInOrder = [&](qsizetype s, qsizetype e) { return s == 0 || e == m || inOrder(look[size_t(s - 1)], look[size_t(e)]); };
        for (const bool fromStart : {true, false}) {
            QHash<Key, int> inside;
            int whole = 0, found = 0;
            for (qsizetype k = 0; k < m; ++k) {
                qsizetype s = fixed, e = fixed;
                if (fromStart) {
                    e = fixed + k + 1;
                    if (e > m)
                        break;
                } else {
                    if (k >= fixed)
                        break;
                    s = fixed - k - 1;
                }
                const Key added = keyOf(look[size_t(fromStart ? e - 1 : s)]);
                if (times.value(added) >= 2) {
                    if (++inside[added] > 1)
                        break;
                    ++whole;
                }
                // A part alone is weighed by the rules of parts below.
                if (whole == twice && e - s >= 2 && restInOrder(s, e)) {
                    stretches.push_back({s, e});
                    if (++found >= kStretches)
                        break;
                }
            }
        }
        return stretches;
    };
    // Runs taken so far: the parts of each, where it went and why, for
    // the notes once every run has gone.
    struct Taken {
        std::vector<int> run;
        QString which, why;
        std::vector<int> others;   // of each part, the one of its name that stood beside it among those looked at (-1: none)
        std::vector<qsizetype> moves;   // of each part, its move (-1: none was made)
    };
    std::vector<Taken> taken;
    // Of the options, the best goes: the run standing first, to the
    // nearest place, of those alike.
    const auto take = [&](const std::vector<Option>& options) {
        int best = std::numeric_limits<int>::min();
        for (const Option& o : options)
            best = std::max(best, o.score);
        const Option* pick = nullptr;
        for (const Option& o : options) {
            if (o.score != best)
                continue;
            if (!pick || o.s < pick->s || (o.s == pick->s && o.e < pick->e) || (o.s == pick->s && o.e == pick->e && nearer(o.to, pick->to, c)))
                pick = &o;
        }
        int placesAlike = 0;
        bool otherRunAlike = false, otherRunWorse = false;
        for (const Option& o : options) {
            const bool same = o.s == pick->s && o.e == pick->e;
            if (same && o.score == best)
                ++placesAlike;
            if (!same && o.score == best)
                otherRunAlike = true;
            if (!same && o.score < best)
                otherRunWorse = true;
        }
        const qsizetype s = pick->s, e = pick->e;
        const int to = pick->to;
        Taken t{{}, {}, {}, {}, {}};
        for (qsizetype p = s; p < e; ++p)
            t.run.push_back(parts[size_t(look[size_t(p)])]);
        const QString name = el(c).node.nodeName(), dest = el(to).node.nodeName();
        const QString span = QStringLiteral("%1 to %2").arg(el(t.run.front()).node.nodeName(), el(t.run.back()).node.nodeName());
        const bool onePlace = options.size() == 1 || std::all_of(options.begin(), options.end(), [&](const Option& o) { return o.to == to; });
        if (!pick->few && (placesAlike > 1 || onePlace))
            t.which = QStringLiteral("with the run of parts it stood in, %1, to the nearest in the file of the many %2s that lack them all, "
                                     "which the file tells apart no further")
                          .arg(span, kindName(kind));
        else if (placesAlike > 1)
            t.which = QStringLiteral("with the run of parts it stood in, %1, to the nearest in the file of the %2 %3s that lack them all and "
                                     "that the file tells apart no further")
                          .arg(span)
                          .arg(placesAlike)
                          .arg(kindName(kind));
        else if (onePlace)
            t.which = QStringLiteral("with the run of parts it stood in, %1, to the one %2 that lacks them all").arg(span, kindName(kind));
        else
            t.which = QStringLiteral("with the run of parts it stood in, %1, to the %2 that lacks them all whose facts they agree with best, by "
                                     "what the rest of the file says of it")
                          .arg(span, kindName(kind));
        // The other run of the names held twice: the parts that stay.
        QHash<Key, qsizetype> stays;
        for (qsizetype p = 0; p < qsizetype(look.size()); ++p)
            if (p < s || p >= e)
                stays.insert(keyOf(look[size_t(p)]), look[size_t(p)]);
        bool runsAlike = true;
        for (qsizetype p = s; p < e; ++p) {
            const auto other = stays.constFind(keyOf(look[size_t(p)]));
            t.others.push_back(other == stays.cend() ? -1 : parts[size_t(*other)]);
            if (other != stays.cend() && el(t.others.back()).node.text() != el(t.run[size_t(p - s)]).node.text())
                runsAlike = false;
        }
        if (otherRunAlike)
            t.why = runsAlike ? QStringLiteral("nothing in the file tells the two apart, so the run standing first went")
                              : QStringLiteral("the two runs of these parts in %1 differ, and what the rest of the file says agrees with each "
                                               "alike, so the run standing first went, as a run pasted in before the parts of its names stands")
                                    .arg(name);
        else if (otherRunWorse)
            t.why = QStringLiteral("of the runs of these parts in %1, the parts that stayed and those that went agree best with what the rest "
                                   "of the file says of %1 and of %2")
                        .arg(name, dest);
        else
            t.why = QStringLiteral("of the parts of %1, only this one's run can be taken out whole, to a %2 that lacks it, and leave the "
                                   "rest in their order")
                        .arg(name, kindName(kind));
        // Taken out: its facts leave this one and come to the other; a
        // name held once now is weighed as this one's own.
        lookAt(-1);
        QList<Fact> goes;
        const int dHome = factsHome(to);
        for (qsizetype p = s; p < e; ++p) {
            const int part = parts[size_t(look[size_t(p)])];
            goes += factsOf(part, dHome);
            const size_t made = m_moves.size();
            moveTo(part, to, t.which);
            t.moves.push_back(m_moves.size() > made ? qsizetype(made) : -1);
            std::set<qsizetype>& left = named[keyOf(look[size_t(p)])];
            if (left.size() == 1)
                here.add(factsOf(part, home), -1);
            left.erase(look[size_t(p)]);
            if (left.size() == 1)
                here.add(factsOf(parts[size_t(*left.begin())], home));
        }
        if (const auto d = there.find(to); d != there.end()) {
            d->second.tally.add(goes);
            d->second.alone = d->second.tally.score();
        }
        const qsizetype resume = s > 0 ? look.front() : prev[size_t(look.front())];
        for (qsizetype p = s; p < e; ++p) {
            const qsizetype q = look[size_t(p)];
            (prev[size_t(q)] >= 0 ? next[size_t(prev[size_t(q)])] : head) = next[size_t(q)];
            if (next[size_t(q)] >= 0)
                prev[size_t(next[size_t(q)])] = prev[size_t(q)];
        }
        taken.push_back(std::move(t));
        return resume;
    };
    if (one) {
        look.resize(size_t(n));
        for (qsizetype p = 0; p < n; ++p)
            look[size_t(p)] = p;
        std::vector<std::pair<qsizetype, qsizetype>> stretches;
        if (breaks.size() == 2) {
            // The stretch between the two breaks.
            stretches = stretchesAt(breaks[0]);
            std::erase_if(stretches, [&](const auto& st) { return st.first != breaks[0] || st.second != breaks[1]; });
        } else {
            stretches = stretchesAt(breaks[0]);
        }
        lookAt(1);
        if (const std::vector<Option> options = optionsOf(stretches); !options.empty())
            take(options);
    } else {
        // Each break in turn: the parts in order before it and after it.
        qsizetype from = head;
        while (from >= 0) {
            qsizetype at = next[size_t(from)];
            while (at >= 0 && inOrder(prev[size_t(at)], at))
                at = next[size_t(at)];
            if (at < 0)
                break;
            look.clear();
            qsizetype first = prev[size_t(at)];
            while (prev[size_t(first)] >= 0 && inOrder(prev[size_t(first)], first))
                first = prev[size_t(first)];
            qsizetype fixed = 0;
            for (qsizetype p = first; p >= 0; p = next[size_t(p)]) {
                if (p == at)
                    fixed = qsizetype(look.size());
                else if (p != first && !inOrder(prev[size_t(p)], p) && fixed > 0)
                    break;
                look.push_back(p);
            }
            lookAt(1);
            const std::vector<Option> options = optionsOf(stretchesAt(fixed));
            if (options.empty())
                lookAt(-1);
            if (options.empty()) {
                from = at;
                continue;
            }
            from = take(options);
            if (from < 0)
                from = head;
        }
    }
    // The notes: beside each part that went, the one of its name that
    // stood beside it, where it stayed; where it went too, in its turn.
    for (const Taken& t : taken)
        for (size_t p = 0; p < t.run.size(); ++p)
            if (const int other = t.others[p]; other >= 0 && t.moves[p] >= 0)
                m_moves[size_t(t.moves[p])].besides = QStringLiteral("%1 held another %2 beside it, %3, which %4: %5")
                                                   .arg(el(c).node.nodeName(), el(t.run[p]).node.nodeName(), Quoted(el(other).node.text()),
                                                        m_moving[size_t(other)] ? QStringLiteral("went in its turn")
                                                                                : QStringLiteral("stayed there as its own"),
                                                        t.why);
}

} // namespace proposalfile::walk
