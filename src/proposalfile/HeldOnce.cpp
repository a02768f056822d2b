#include "proposalfile/HeldOnce.h"

#include "proposalfile/FaultLog.h"
#include "proposalfile/Walk.h"

// The registrations of the names held once, the parts and their facts; the
// walk's decisions in their order (each in its own file, Walk.h names
// them); and the questions asked of what the walk did.

namespace proposalfile {

namespace walk {

QList<HeldOnceName>& registered()
{
    static QList<HeldOnceName> names;
    return names;
}

QList<PartName>& registeredParts()
{
    static QList<PartName> parts;
    return parts;
}

// What each part says, by its home and name: "NTS/a712Extract|Static".
QHash<QString, PartFacts>& registeredFacts()
{
    static QHash<QString, PartFacts> facts;
    return facts;
}

// ---- what the walk did -------------------------------------------------------

Walked& walked()
{
    static Walked w;
    return w;
}

QString standing(const xml::XmlNode& node, const std::function<bool(const xml::XmlNode&)>& made)
{
    const xml::XmlNode parent = node.parent();
    QString before;
    for (xml::XmlNode at = node.previousSibling(); !at.isNull(); at = at.previousSibling()) {
        if (at.isElement() && made && made(at))
            continue;
        if (at.isElement()) {
            before = at.nodeName();
            break;
        }
        if (at.isText() && !at.text().trimmed().isEmpty()) {
            before = QStringLiteral("its text");
            break;
        }
    }
    const QString path = parent.parent().isNull() ? parent.nodeName() : PathOf(parent);
    return path + (before.isEmpty() ? QStringLiteral(", first") : QStringLiteral(", after ") + before);
}

// ---- the walk ---------------------------------------------------------------

// What each element is (WalkNames.cpp); the sections, then the other names
// held once, home (WalkHeld.cpp); the parts, to the records and blocks
// lacking them (WalkLacking.cpp, and for a part twice WalkRuns.cpp,
// WalkFacts.cpp, WalkWhose.cpp); then every move carried out
// (WalkCarry.cpp), and the records and blocks made for the walk settled
// (WalkGone.cpp).
void Walk::run()
{
    visitAll();
    for (const int i : m_sections)
        keepFound(i);
    for (const int i : m_held)
        keepFound(i);
    decideSections();
    decideHeld();
    decideParts();
    carryOut();
    settleMade();
    // The copies last: each leaves a mark in its place.
    for (const auto& [node, mark] : m_copies)
        node.replaceByMark(mark);
    for (const Walked::Line& l : m_notes)
        walked().notes.append(l);
}

} // namespace walk

using namespace walk;

// ---- registration and questions ---------------------------------------------

bool RegisterHeldOnce(const HeldOnceName& name)
{
    registered().append(name);
    return true;
}

bool RegisterPart(const PartName& part)
{
    registeredParts().append(part);
    return true;
}

bool RegisterPartFacts(const FactsOf& facts)
{
    registeredFacts().insert(QLatin1String(facts.home) + QLatin1Char('|') + QLatin1String(facts.part), facts.facts);
    return true;
}

bool CarriesNameHeldOnce(const QString& tag)
{
    const Names& n = names();
    if (const auto w = n.whole.constFind(tag.toUpper()); w != n.whole.cend())
        for (const int k : *w)
            if (!n.entries[size_t(k)].part && n.entries[size_t(k)].holds != Holds::Section)
                return true;
    const Split s = splitNumber(tag);
    if (!s.numbered)
        return false;
    for (const int k : n.prefixes.value(s.before.toUpper())) {
        const Entry& e = n.entries[size_t(k)];
        if (!e.part && (e.most <= 0 || s.number <= e.most))
            return true;
    }
    return false;
}

QString PathOf(const xml::XmlNode& node)
{
    QStringList steps;
    for (xml::XmlNode at = node; !at.isNull() && !at.parent().isNull(); at = at.parent())
        steps.prepend(at.nodeName());
    return steps.join(QLatin1Char('/'));
}

QString WhereNested(const xml::XmlNode& within, const char* name)
{
    const auto search = [name](const auto& self, const xml::XmlNode& parent, const QString& path) -> QString {
        for (const xml::XmlNode& kid : parent.elements()) {
            const QString here = path.isEmpty() ? kid.nodeName() : path + QLatin1Char('/') + kid.nodeName();
            for (const xml::XmlNode& inner : kid.elements())
                if (inner.isNamed(name))
                    return here;
            if (const QString deeper = self(self, kid, here); !deeper.isEmpty())
                return deeper;
        }
        return QString();
    };
    return search(search, within, QString());
}

QString IsMissing(const xml::XmlNode& within, const char* name)
{
    // A name read only with its letter case (Section9a3536), written in
    // another.
    QString otherCase;
    within.forEachElement([&](const xml::XmlNode& kid) {
        if (otherCase.isEmpty() && kid.isNamed(name) && kid.nodeName() != QLatin1String(name))
            otherCase = kid.nodeName();
    });
    if (!otherCase.isEmpty())
        return QStringLiteral("is missing as its letter case writes it; the one standing in %1, written %2, was not read as it, as only "
                              "its own letter case names it")
            .arg(within.nodeName(), otherCase);
    const QString nested = WhereNested(within, name);
    if (!nested.isEmpty())
        return QStringLiteral("is missing from the children of %1; the one standing in %2 was not read as it").arg(within.nodeName(), nested);
    if (const auto out = walked().partsLeftOut.constFind(QString::fromLatin1(name).toUpper()); out != walked().partsLeftOut.cend())
        return QStringLiteral("is missing from the children of %1; %2").arg(within.nodeName(), *out);
    return QStringLiteral("is missing");
}

bool HoldsMark(const xml::XmlNode& node)
{
    for (const xml::XmlNode& child : node.childNodes())
        if (child.isMark())
            return true;
    return false;
}

QString WhereNamed(const QString& name)
{
    Walked& w = walked();
    if (!w.built) {
        const Names& n = names();
        for (const Walked::Named& f : w.named) {
            const Entry& e = n.entries[size_t(f.entry)];
            const QString tag = f.node.nodeName().toUpper();
            const QString asRead = e.numbered ? e.upper + QString::number(f.number) : e.upper;
            w.found.push_back({tag, f.node});
            if (asRead != tag)
                w.found.push_back({asRead, f.node});
        }
        // An element in the file before a copy left out.
        for (const bool inFile : {true, false})
            for (const auto& [key, node] : w.found)
                if (node.parent().isNull() != inFile && !w.where.contains(key))
                    w.where.insert(key, node);
        w.built = true;
    }
    const auto found = w.where.constFind(name.toUpper());
    if (found == w.where.cend())
        return QString();
    const xml::XmlNode parent = found->parent();
    if (parent.isNull())
        return QStringLiteral("a copy left out");
    return parent.parent().isNull() ? parent.nodeName() : PathOf(parent);
}

void BringHome(const xml::XmlDocument& doc)
{
    const xml::XmlNode root = doc.documentElement();
    if (!root.isNull() && walked().root == root)
        return;   // walked already
    walked() = Walked();
    walked().root = root;
    if (root.isNull())
        return;
    Walk first(root);
    std::vector<Walk::Made> made = first.makeHomes();
    if (made.empty()) {
        first.run();
        return;
    }
    // The walk again, of the document holding the records and blocks made.
    walked() = Walked();
    walked().root = root;
    Walk(root, std::move(made)).run();
}

void BringHomeNotes()
{
    for (const Walked::Line& l : std::as_const(walked().notes))
        Fault(l.where, l.what, Note::Elsewhere);
}

} // namespace proposalfile
