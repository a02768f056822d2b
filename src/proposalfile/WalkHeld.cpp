#include "proposalfile/Walk.h"

#include "proposalfile/FaultLog.h"
#include "proposalfile/ProposalDocument.h"

// Where a section, or another name the file holds once, goes: the one
// standing at home stays; of those standing elsewhere, in the file's order,
// the first of a name goes home when none stands there, and any other is a
// copy, left out. A home the file lacks is made where its layout puts it.

namespace proposalfile::walk {

// The place standing for a section (kTop for the root): the element
// the walk chose, or one made where the file's layout puts it.
int Walk::homeOf(int section)
{
    if (section < 0)
        return kTop;
    if (const auto e = m_homeEl.constFind(section); e != m_homeEl.cend())
        return *e;
    if (!m_made.contains(section)) {
        const int up = homeOf(entry(section).home);
        const xml::XmlNode parent = nodeOf(up);
        // Before the first of the sections the file writes after it.
        xml::XmlNode before;
        const QList<int> siblings = m_n.ofHome.value(entry(section).home);
        parent.forEachElement([&](const xml::XmlNode& kid) {
            if (!before.isNull())
                return;
            for (const int k : siblings)
                if (entry(k).holds == Holds::Section && entry(k).rank > entry(section).rank
                    && kid.nodeName().compare(entry(k).name, Qt::CaseInsensitive) == 0)
                    before = kid;
        });
        m_made.insert(section, parent.insertElement(entry(section).name, before));
    }
    return kMadeBase - section;
}

xml::XmlNode Walk::nodeOf(int place) const
{
    if (place == kTop)
        return m_root;
    if (place <= kMadeBase)
        return m_made.value(kMadeBase - place);
    return el(place).node;
}

bool Walk::standsAt(int i, int section) const
{
    const int p = el(i).parent;
    if (section < 0)
        return p == kTop;
    const auto e = m_homeEl.constFind(section);
    return e != m_homeEl.cend() && *e == p;
}

QString Walk::homeShown(int section) const
{
    return section < 0 ? QLatin1String(kRoot) : entry(section).shown;
}

// The home of a name held once, as the notes of its home's reader name it.
QString Walk::homeNamed(int k) const
{
    const Entry& e = entry(k);
    return e.holds == Holds::Section ? homeShown(e.home) : e.shown;
}

QString Walk::placeOf(int k, const QString& tag) const
{
    const Entry& e = entry(k);
    if (e.holds == Holds::Section)
        return e.home < 0 ? tag : entry(e.home).shown + QLatin1Char('/') + tag;
    return e.shown + QLatin1Char('/') + tag;
}

// The names held once among `els` that `take` picks: those standing at
// home stay; of the others, in the file's order, the first of a name
// goes home when none stands there, any other is a copy, left out.
void Walk::decide(const std::vector<int>& els, const std::function<bool(int)>& take)
{
    QHash<std::pair<int, qint64>, bool> held;
    std::vector<int> away;
    for (const int i : els) {
        if (!take(i))
            continue;
        const Identity& id = el(i).id;
        if (standsAt(i, entry(id.entry).home))
            held.insert({id.entry, id.number}, true);
        else
            away.push_back(i);
    }
    for (const int i : away) {
        if (gone(i))
            continue;
        const El& e = el(i);
        const Entry& n = entry(e.id.entry);
        const QString tag = e.node.nodeName();
        std::pair<int, qint64> key{e.id.entry, e.id.number};
        // A name two homes share goes to the one that lacks it.
        if (const int j = n.twin; held.contains(key) && j >= 0 && !held.contains({j, 0})) {
            m_els[size_t(i)].id.entry = j;
            key = {j, 0};
        }
        const Entry& to = entry(key.first);
        if (held.contains(key)) {
            m_gone[size_t(i)] = true;
            const QString stood = stoodAt(e.node);
            m_notes.append({stood.section(QStringLiteral(", "), 0, 0) + QLatin1Char('/') + tag,
                            QStringLiteral("stood in %1; %2 holds %3 already, so this one, %4, was left out; the next save leaves it out")
                                .arg(stood, homeNamed(key.first), tag, QuotedElement(e.node))});
            m_copies.push_back({e.node, QStringLiteral("%1, left out as a copy").arg(tag)});
            continue;
        }
        const int home = homeOf(to.home);
        if (home >= 0 && within(el(home).node, i))
            continue;   // its home stands in it: it stays for its reader
        held.insert(key, true);
        m_moving[size_t(i)] = true;
        if (to.holds == Holds::Section)
            m_homeEl.insert(e.id.entry, i);
        m_moves.push_back({i, home, placeOf(e.id.entry, tag),
                           QStringLiteral("stood in %1; taken to %2, where its name belongs, and read there")
                               .arg(stoodAt(e.node), homeNamed(key.first)),
                           false, QString(), QString()});
    }
}

void Walk::decideSections()
{
    // The sections of the root, then the blocks of NTS, whose home is
    // the NTS decided first. The first one standing at home stands
    // for its section.
    for (const bool ofRoot : {true, false}) {
        const auto take = [&](int i) { return (entry(el(i).id.entry).home < 0) == ofRoot; };
        for (const int i : m_sections)
            if (take(i) && standsAt(i, entry(el(i).id.entry).home) && !m_homeEl.contains(el(i).id.entry))
                m_homeEl.insert(el(i).id.entry, i);
        decide(m_sections, take);
    }
}

void Walk::decideHeld()
{
    // Of a name two homes share, a second one in a home, written as the
    // other home writes it while that home holds none, is the other
    // home's.
    QHash<int, int> atHome;
    for (const int i : m_held)
        if (entry(el(i).id.entry).twin >= 0 && standsAt(i, entry(el(i).id.entry).home))
            ++atHome[el(i).id.entry];
    QHash<int, bool> given;
    for (const int i : m_held) {
        const int k = el(i).id.entry;
        const int j = entry(k).twin;
        if (j < 0 || atHome.value(k) < 2 || atHome.value(j) > 0 || given.contains(j) || !standsAt(i, entry(k).home))
            continue;
        const QString tag = el(i).node.nodeName();
        if (tag == entry(j).name && tag != entry(k).name) {
            m_els[size_t(i)].id.entry = j;
            given.insert(j, true);
            --atHome[k];
        }
    }
    decide(m_held, [](int) { return true; });
}

} // namespace proposalfile::walk
