#include "proposalfile/Walk.h"

#include "proposalfile/FaultLog.h"

#include <algorithm>
#include <tuple>

// Carrying the moves out: each element taken to its place, among the
// children that stay there in the order the file writes them, and each
// move noted with where it stood and where it went.

namespace proposalfile::walk {

// The rank and number of a child among the names `among`.
std::pair<int, qint64> Walk::rankOf(int i, const QList<int>& among) const
{
    const Identity& id = el(i).id;
    if (id.known() && among.contains(id.entry))
        return {entry(id.entry).rank, entry(id.entry).numbered ? id.number : 0};
    return {-1, 0};
}

// Each place's moves, placed among the children that stay there at
// once: after the last of its list numbered lower, else before the
// first numbered higher, else before the first of a name written after
// it, else at the end. One walk of the place's children for all.
void Walk::carryOut()
{
    QHash<int, std::vector<size_t>> byPlace;
    for (size_t m = 0; m < m_moves.size(); ++m)
        byPlace[m_moves[m].to].push_back(m);
    for (auto it = byPlace.cbegin(); it != byPlace.cend(); ++it)
        carryOut(it.key(), it.value());
    for (const Move& mv : m_moves) {
        const xml::XmlNode node = el(mv.el).node;
        if (mv.part) {
            const QString place = PathOf(node.parent());
            QString what = QStringLiteral("stood in %1; this one, %2, was taken to %3, %4, and read there")
                               .arg(mv.stood, QuotedElement(node), place, mv.what);
            if (!mv.besides.isEmpty())
                what += QStringLiteral("; ") + mv.besides;
            m_notes.append({place + QLatin1Char('/') + node.nodeName(), what});
        } else {
            m_notes.append({mv.where, mv.what});
        }
    }
}

void Walk::carryOut(int place, const std::vector<size_t>& moves)
{
    const xml::XmlNode to = nodeOf(place);
    const Move& first = m_moves[moves.front()];
    const Entry& sample = entry(el(first.el).id.entry);
    const QList<int> among = first.part ? m_n.partsOf[kindIndex(sample.partOf)] : m_n.ofHome.value(sample.home);
    // The children that stay: a made home has none.
    std::vector<int> kids;
    if (place > kMadeBase)
        for (int i = place == kTop ? m_firstTop : el(place).firstChild; i >= 0; i = el(i).next)
            if (!m_moving[size_t(i)] && !m_gone[size_t(i)])
                kids.push_back(i);
    const qsizetype n = qsizetype(kids.size());
    int maxRank = 0;
    for (const int k : among)
        maxRank = std::max(maxRank, entry(k).rank);
    std::vector<qsizetype> firstOfRank(size_t(maxRank) + 2, n);
    std::vector<std::pair<int, qint64>> ranks(kids.size());
    for (qsizetype j = 0; j < n; ++j) {
        ranks[size_t(j)] = rankOf(kids[size_t(j)], among);
        if (const int r = ranks[size_t(j)].first; r >= 0)
            firstOfRank[size_t(r)] = std::min(firstOfRank[size_t(r)], j);
    }
    std::vector<qsizetype> firstLater(size_t(maxRank) + 2, n);   // the first child of a rank above r
    for (int r = maxRank; r >= 0; --r)
        firstLater[size_t(r)] = std::min(firstLater[size_t(r) + 1], firstOfRank[size_t(r) + 1]);
    struct List {
        std::vector<std::pair<qint64, qsizetype>> byNumber;   // (number, place), by number
        std::vector<qsizetype> lastLower;                      // the last place among the first j
        std::vector<qsizetype> firstHigher;                    // the first place from j on
    };
    QHash<int, List> lists;
    for (qsizetype j = 0; j < n; ++j)
        if (ranks[size_t(j)].second > 0)
            lists[ranks[size_t(j)].first].byNumber.push_back({ranks[size_t(j)].second, j});
    for (List& l : lists) {
        std::sort(l.byNumber.begin(), l.byNumber.end());
        l.lastLower.assign(l.byNumber.size() + 1, -1);
        for (size_t j = 0; j < l.byNumber.size(); ++j)
            l.lastLower[j + 1] = std::max(l.lastLower[j], l.byNumber[j].second);
        l.firstHigher.assign(l.byNumber.size() + 1, n);
        for (size_t j = l.byNumber.size(); j-- > 0;)
            l.firstHigher[j] = std::min(l.firstHigher[j + 1], l.byNumber[j].second);
    }
    struct Placed {
        qsizetype before;
        int rank;
        qint64 number;
        size_t move;
    };
    std::vector<Placed> placed;
    placed.reserve(moves.size());
    for (const size_t m : moves) {
        const Identity& id = el(m_moves[m].el).id;
        const int rank = entry(id.entry).rank;
        const qint64 number = entry(id.entry).numbered ? id.number : 0;
        qsizetype before = firstLater[size_t(std::clamp(rank, 0, maxRank))];
        if (number > 0)
            if (const auto l = lists.constFind(rank); l != lists.cend()) {
                const auto& by = l->byNumber;
                const size_t lower = size_t(std::lower_bound(by.begin(), by.end(), std::pair<qint64, qsizetype>{number, -1}) - by.begin());
                const size_t upper = size_t(std::upper_bound(by.begin(), by.end(), std::pair<qint64, qsizetype>{number, n}) - by.begin());
                if (l->lastLower[lower] >= 0)
                    before = l->lastLower[lower] + 1;
                else if (l->firstHigher[upper] < n)
                    before = l->firstHigher[upper];
            }
        placed.push_back({before, rank, number, m});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.before, a.rank, a.number) < std::tie(b.before, b.rank, b.number);
    });
    for (const Placed& p : placed) {
        const Move& mv = m_moves[p.move];
        const El& e = el(mv.el);
        const Entry& named = entry(e.id.entry);
        const QString tag = e.node.nodeName();
        e.node.moveTo(to, p.before < n ? el(kids[size_t(p.before)]).node : xml::XmlNode(),
                      mv.part ? QStringLiteral("%1, taken to a %2").arg(tag, kindName(kindIndex(named.partOf)))
                              : QStringLiteral("%1, taken to %2").arg(tag, homeNamed(e.id.entry)));
    }
}

} // namespace proposalfile::walk
