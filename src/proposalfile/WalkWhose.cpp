#include "proposalfile/Walk.h"

#include "platform/Convert.h"

#include <algorithm>

// Which of two parts of one name in a record or block is its own: what
// each part says (its facts, as its owner registered them), what the rest
// of the file says of the record or block and of its record or block of
// the other kind, how far each part agrees with it or stands out of the
// order of the parts; and a count taken elsewhere, which counts there.

namespace proposalfile::walk {

// A count taken from one record or block to another: each counts by the
// one it holds now.
void Walk::recount(int k, int from, int to)
{
    const std::optional<qint32> wasFrom = from >= 0 ? m_counts.value({from, k}) : std::nullopt;
    const std::optional<qint32> wasTo = m_counts.value({to, k});
    const auto valueOf = [this](int i) {
        return convert::WholeNumber(el(i).node.text(), convert::WholeNumberForm::DigitsOnly);
    };
    if (from >= 0) {
        const int stays = firstStaying(from, k, 0);
        const std::optional<qint32> count = stays >= 0 ? valueOf(stays) : std::nullopt;
        m_counts.insert({from, k}, count);
        // The parts it counted there beyond the count left are
        // doubtful now (a count of the same number leaves them as they
        // were).
        if (count != wasFrom)
            for (int i = el(from).firstChild; i >= 0; i = el(i).next)
                if (el(i).id.known() && entry(el(i).id.entry).count == k && !m_moving[size_t(i)] && (!count || el(i).id.number > *count))
                    m_doubtful.push_back(i);
    }
    if (!m_counts.contains({to, k}) || !m_counts.value({to, k}))
        for (const int i : m_incoming.value(to))
            if (el(i).id.entry == k) {
                m_counts.insert({to, k}, valueOf(i));
                break;
            }
    // Those whose count reaches a number, and those lacking each part
    // it counts, as asked so far: the two records or blocks as they
    // count now.
    for (const auto& [c, was] : {std::pair{from, wasFrom}, std::pair{to, wasTo}}) {
        if (c < 0)
            continue;
        const std::optional<qint32> now = m_counts.value({c, k});
        if (now == was)
            continue;
        if (const auto made = m_byCount.find(k); made != m_byCount.end() && !gone(c)) {
            if (was)
                made->erase({*was, c});
            if (now)
                made->insert({*now, c});
        }
        const auto reaches = [](const std::optional<qint32>& count, qint64 number) { return count && number <= *count; };
        std::vector<std::pair<int, qint64>> asked;
        for (auto it = m_lacking.cbegin(); it != m_lacking.cend(); ++it)
            if (entry(it.key().first).count == k)
                asked.push_back(it.key());
        for (const auto& [key, which] : m_lackingWhich)
            if (entry(key.first).count == k && !m_lacking.contains(key))
                asked.push_back(key);
        for (const auto& [part, number] : asked)
            if (!holds(c, part, number) && !gone(c))
                relack(c, part, number, reaches(was, number), reaches(now, number));
    }
}

// The home of a record's or block's name, as its facts are registered:
// the entry of its section, -1 for none.
int Walk::factsHome(int container) const
{
    const Identity& id = el(container).id;
    return id.known() ? entry(id.entry).home : -1;
}

Walk::Fact Walk::factOf(const QString& key, const QString& said, bool share)
{
    Fact f{key, convert::TrimBlanks(said), std::nullopt, share, QString()};
    if (const convert::DecimalRead d = convert::ReadDecimal(f.value); d.plain)
        f.number = d.plain->toDouble();
    f.compared = f.number ? numberText(*f.number) : f.value;
    return f;
}

QList<Walk::Fact> Walk::factsOf(int part, int home) const
{
    const qint64 key = qint64(part) * 65536 + (home + 1);
    if (const auto known = m_facts.constFind(key); known != m_facts.cend())
        return *known;
    const Entry& n = entry(el(part).id.entry);
    const QString shown = home >= 0 ? entry(home).shown : QString();
    const auto f = registeredFacts().constFind(shown + QLatin1Char('|') + n.name);
    QList<Fact> said;
    if (f != registeredFacts().cend() && *f)
        for (const PartFact& p : (*f)(el(part).id.number, el(part).node.text()))
            said.append(factOf(p.key, p.value, p.share));
    m_facts.insert(key, said);
    return said;
}

// Block n is of the n-th record, counting the record lists in the order
// they are registered.
int Walk::partnerOf(int container)
{
    if (!m_paired) {
        m_paired = true;
        QList<int> lists;
        for (int k = 0; k < int(m_n.entries.size()); ++k)
            if (!entry(k).part && entry(k).numbered && entry(k).holds == Holds::Record)
                lists.append(k);
        QHash<qint64, int> blocks;
        for (const int c : m_containers[1])
            if (!gone(c) && el(c).id.known() && entry(el(c).id.entry).holds == Holds::Block && !blocks.contains(el(c).id.number))
                blocks.insert(el(c).id.number, c);
        qint64 offset = 0;
        for (const int list : lists) {
            QHash<qint64, int> records;
            for (const int c : m_containers[0])
                if (!gone(c) && el(c).id.entry == list && !records.contains(el(c).id.number))
                    records.insert(el(c).id.number, c);
            for (auto r = records.cbegin(); r != records.cend(); ++r)
                if (const auto b = blocks.constFind(offset + r.key()); b != blocks.cend()) {
                    m_partner.insert(r.value(), *b);
                    m_partner.insert(*b, r.value());
                }
            offset += records.size();
        }
    }
    return m_partner.value(container, -1);
}

// What the file says of a record or block, the parts `besides` aside
// (and those of the name and number `aside`): its parts' facts and those
// of its record's or block's parts, each key's shares added up into one.
// (Not the parts it holds counted: a run of parts pasted in would count
// there.)
QList<Walk::Fact> Walk::factsAround(int container, const std::pair<int, int>& besides, const std::pair<int, qint64>& aside)
{
    QList<Fact> out;
    const auto other = [&](int i) {
        return i == besides.first || i == besides.second || (el(i).id.entry == aside.first && el(i).id.number == aside.second);
    };
    const int home = factsHome(container);
    forEachPartIn(container, [&](int i) {
        if (!other(i))
            out += factsOf(i, home);
    });
    if (const int partner = partnerOf(container); partner >= 0) {
        const int partnerHome = factsHome(partner);
        forEachPartIn(partner, [&](int i) {
            if (!other(i))
                out += factsOf(i, partnerHome);
        });
    }
    return summed(std::move(out));
}

// The shares of each key added up into one fact, after the others.
QList<Walk::Fact> Walk::summed(QList<Fact> facts)
{
    QList<std::pair<QString, double>> sums;
    qsizetype kept = 0;
    for (qsizetype f = 0; f < facts.size(); ++f) {
        if (!facts[f].share) {
            if (kept != f)
                facts[kept] = std::move(facts[f]);
            ++kept;
            continue;
        }
        const double v = facts[f].number.value_or(0);
        auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& x) { return x.first == facts[f].key; });
        if (it == sums.end())
            sums.append({facts[f].key, v});
        else
            it->second += v;
    }
    facts.resize(kept);
    for (const auto& [key, sum] : sums)
        facts.append({key, numberText(sum), sum, true, numberText(sum)});
    return facts;
}

// Two values alike: the same text, or the same number.
bool Walk::sameValue(const QString& a, const std::optional<double>& p, const QString& b, const std::optional<double>& q)
{
    if (a == b)
        return true;
    return p && q && qAbs(*p - *q) <= 1e-9 * std::max({1.0, qAbs(*p), qAbs(*q)});
}

// Does a part's fact agree with one said of its record or block
// (`around`, its shares added up)? A whole is weighed against a whole
// or a sum; a share, added to the sum around it, against a whole; a
// share against a sum not at all.
std::optional<bool> Walk::alike(const Fact& f, const Fact& g, const QList<Fact>& around)
{
    if (!f.share)
        return sameValue(f.value, f.number, g.value, g.number);
    if (g.share)
        return std::nullopt;
    double sum = f.number.value_or(0);
    for (const Fact& h : around)
        if (h.share && h.key == f.key)
            sum += h.number.value_or(0);
    return sameValue(g.value, g.number, numberText(sum), sum);
}

// How far the part agrees with what the file says of the record or
// block: one for each fact said again alike, less one for each said
// otherwise.
int Walk::agreement(int part, int container, const QList<Fact>& around) const
{
    int score = 0;
    for (const Fact& f : factsOf(part, factsHome(container)))
        for (const Fact& g : around)
            if (g.key == f.key)
                if (const std::optional<bool> same = alike(f, g, around))
                    score += *same ? 1 : -1;
    return score;
}

// How the part fits a record or block, its facts weighed together: for
// each fact it says, one where what the file says of the key there is
// its value alone, less one where it is other values alone. A record or
// block that says every fact of the part alike fits it as well as any
// can, however many others say each of those facts.
int Walk::fit(int part, int container, const QList<Fact>& around) const
{
    int score = 0;
    for (const Fact& f : factsOf(part, factsHome(container))) {
        bool same = false, other = false;
        for (const Fact& g : around)
            if (g.key == f.key)
                if (const std::optional<bool> a = alike(f, g, around))
                    (*a ? same : other) = true;
        score += same == other ? 0 : same ? 1 : -1;
    }
    return score;
}

// How many of the parts its record or block holds once stand on the
// wrong side of it, by the order the file writes them in (`besides`
// aside): parts pasted in as a run stand apart from those.
int Walk::outOfPlace(int part, int besides) const
{
    const int container = el(part).parent;
    const auto key = [this](int i) {
        const Entry& n = entry(el(i).id.entry);
        return std::pair<int, qint64>{n.rank, n.numbered ? el(i).id.number : 0};
    };
    const std::pair<int, qint64> mine = key(part);
    const int kind = kindIndex(entry(el(part).id.entry).partOf);
    int wrong = 0;
    bool after = false;
    for (int i = el(el(part).parent).firstChild; i >= 0; i = el(i).next) {
        if (i == part) {
            after = true;
            continue;
        }
        if (i == besides || !el(i).id.known() || !entry(el(i).id.entry).part || m_gone[size_t(i)] || m_moving[size_t(i)]
            || kindIndex(entry(el(i).id.entry).partOf) != kind || m_holds.value({container, {el(i).id.entry, el(i).id.number}}) != 1)
            continue;
        if (after ? key(i) < mine : mine < key(i))
            ++wrong;
    }
    return wrong;
}

// Of two parts of one name in a record or block, which goes to `to`,
// the record or block that lacks it: the one that agrees with `to` and
// leaves the other agreeing with its own; else the one standing out of
// the order of the parts, or in a run of parts of which the one before
// it went there; else the second.
Walk::Choice Walk::choose(int first, int second, int to)
{
    const int here = el(first).parent;
    const std::pair<int, int> both{first, second};
    const QList<Fact> ownFacts = factsAround(here, both), toFacts = factsAround(to, both);
    const int stay = agreement(first, here, ownFacts) + agreement(second, to, toFacts);
    const int swap = agreement(second, here, ownFacts) + agreement(first, to, toFacts);
    const QString other = el(to).node.nodeName();
    if (stay != swap)
        return {swap > stay, QStringLiteral("it agrees with what the rest of the file says of %1, and this one with what it says of %2")
                                 .arg(el(here).node.nodeName(), other)};
    const int firstOut = outOfPlace(first, second), secondOut = outOfPlace(second, first);
    if (firstOut != secondOut)
        return {firstOut > secondOut, QStringLiteral("it stands in its place among the parts of %1, and this one did not")
                                          .arg(el(here).node.nodeName())};
    for (const int i : {first, second}) {
        int before = -1;
        for (int j = el(here).firstChild; j >= 0 && j != i; j = el(j).next)
            before = j;
        if (before >= 0 && m_takenTo.value(before, -1) == to)
            return {i == first, QStringLiteral("this one stood in a run of parts with the one before it, which went to %1 too").arg(other)};
    }
    return {false, undecided(first, second, here)};
}

// Why the first of two parts stayed where nothing in the file decides:
// two alike, nothing tells them apart; two that differ, nothing tells
// which of them is the record's or block's own.
QString Walk::undecided(int first, int second, int here) const
{
    if (el(first).node.text() == el(second).node.text())
        return QStringLiteral("nothing in the file tells the two apart, so the first of them stayed");
    return QStringLiteral("the two differ, but nothing else in the file tells which of them is %1's own, so the first of them stayed")
        .arg(el(here).node.nodeName());
}

} // namespace proposalfile::walk
