#include "proposalfile/HeldOnce.h"

#include "proposalfile/FaultLog.h"
#include "proposalfile/ProposalDocument.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <vector>

namespace proposalfile {

namespace {

QList<HeldOnceName>& registered()
{
    static QList<HeldOnceName> names;
    return names;
}

// Every element BringHome found carrying a name, in the file's order;
// and where each name stands, built from them at the first question (most
// Opens ask none): the first element of the name still in the file, else
// a copy left out, by its name in capitals.
struct WhereNamedIndex {
    std::vector<xml::XmlNode> found;
    QHash<QString, xml::XmlNode> where;
    bool built = false;
};

WhereNamedIndex& whereNamed()
{
    static WhereNamedIndex index;
    return index;
}

// The registered names a tag carries and its number; none for a tag that
// carries none. Letter case aside, one name may be registered for two
// homes (the 7/12 list's NoOfExtract and the ULC section's NOOFEXTRACT).
// The name in capitals, the same for both, is the tag's ("EXTRACT5").
struct Carried {
    QVarLengthArray<int, 2> names;
    qint64 number = 0;
    bool carries() const { return !names.isEmpty(); }
};

// The letters A to Z, in capitals, a registered name begins with (bit 0
// for "A"), and bit 26 for any other first character.
quint32 firstLettersOf(const QList<HeldOnceName>& names)
{
    quint32 letters = 0;
    for (const HeldOnceName& n : names) {
        const char c = QChar(QLatin1Char(n.name[0])).toUpper().toLatin1();
        letters |= c >= 'A' && c <= 'Z' ? 1u << (c - 'A') : 1u << 26;
    }
    return letters;
}

Carried carriedBy(const QString& tag)
{
    Carried out;
    const QList<HeldOnceName>& names = registered();
    // Most elements of a file (owners, parts, fields) begin with a letter
    // no registered name begins with: passed over at once, as Open walks
    // every element.
    static qsizetype lettersOf = -1;
    static quint32 letters = 0;
    if (lettersOf != names.size()) {
        letters = firstLettersOf(names);
        lettersOf = names.size();
    }
    if (tag.isEmpty())
        return out;
    const char16_t first = tag.front().toUpper().unicode();
    if (!(letters & (first >= u'A' && first <= u'Z' ? 1u << (first - u'A') : 1u << 26)))
        return out;
    for (int k = 0; k < names.size(); ++k) {
        const HeldOnceName& n = names[k];
        const QLatin1String name(n.name);
        if (!n.numbered) {
            if (tag.size() == name.size() && tag.compare(name, Qt::CaseInsensitive) == 0) {
                out.names.append(k);
            }
            continue;
        }
        if (tag.size() <= name.size() || !tag.startsWith(name, Qt::CaseInsensitive))
            continue;
        const QStringView digits = QStringView(tag).mid(name.size());
        // A number from 1, without leading zeros, of a sensible length.
        if (digits.isEmpty() || digits.size() > 9 || digits.front() == QLatin1Char('0'))
            continue;
        bool all = true;
        for (const QChar c : digits)
            all = all && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!all)
            continue;
        const qint64 number = digits.toLongLong();
        if (n.most > 0 && number > n.most)
            continue;
        out.names.append(k);
        out.number = number;
    }
    return out;
}

bool isKeptSection(const xml::XmlNode& section)
{
    for (const TopSection& t : TopSections())
        if (t.content == Content::Kept && section.isNamed(t.element))
            return true;
    return false;
}

// The home an element of path "NTS/a712Extract" stands for: found, or
// (`make`) made where the file's layout puts it among its siblings.
xml::XmlNode homeOf(const xml::XmlNode& root, const QString& path, bool make)
{
    xml::XmlNode at = root;
    const QStringList steps = path.split(QLatin1Char('/'));
    for (int s = 0; s < steps.size(); ++s) {
        const QByteArray step = steps[s].toLatin1();
        xml::XmlNode next = at.element(step.constData());
        if (next.isNull()) {
            if (!make)
                return {};
            // The order of the siblings: the sections of the root, the
            // blocks of NTS.
            QStringList order;
            if (s == 0)
                for (const TopSection& t : TopSections())
                    order << QLatin1String(t.element);
            else if (steps[s - 1].compare(QLatin1String("NTS"), Qt::CaseInsensitive) == 0)
                for (const NtsBlock& b : NtsBlocks())
                    order << QLatin1String(b.element);
            const qsizetype mine = order.indexOf(steps[s]);
            xml::XmlNode before;
            for (const xml::XmlNode& kid : at.elements()) {
                const qsizetype theirs = order.indexOf(kid.nodeName());
                if (mine >= 0 && theirs > mine) {
                    before = kid;
                    break;
                }
            }
            next = at.insertElement(steps[s], before);
        }
        at = next;
    }
    return at;
}

// Where an element stands, for a note: "NTS/a712Extract/Extract4, after
// PAH1", "SECTION-II, first", "DISC-REV/RULE-4, after its text".
QString standing(const xml::XmlNode& node)
{
    const xml::XmlNode parent = node.parent();
    QString before;
    for (const xml::XmlNode& kid : parent.childNodes()) {
        if (kid == node)
            break;
        if (kid.isElement())
            before = kid.nodeName();
        else if (kid.isText() && !kid.text().trimmed().isEmpty())
            before = QStringLiteral("its text");
    }
    const QString path = parent.parent().isNull() ? parent.nodeName() : PathOf(parent);
    return path + (before.isEmpty() ? QStringLiteral(", first") : QStringLiteral(", after ") + before);
}

} // namespace

bool RegisterHeldOnce(const HeldOnceName& name)
{
    registered().append(name);
    return true;
}

bool CarriesNameHeldOnce(const QString& tag)
{
    return carriedBy(tag).carries();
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
    const QString nested = WhereNested(within, name);
    if (nested.isEmpty())
        return QStringLiteral("is missing");
    return QStringLiteral("is missing from the children of %1; the one standing in %2 was not read as it").arg(within.nodeName(), nested);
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
    WhereNamedIndex& index = whereNamed();
    if (!index.built) {
        // An element in the file before a copy left out.
        for (const bool inFile : {true, false})
            for (const xml::XmlNode& node : index.found) {
                const QString upper = node.nodeName().toUpper();
                if (node.parent().isNull() != inFile && !index.where.contains(upper))
                    index.where.insert(upper, node);
            }
        index.built = true;
    }
    const auto found = index.where.constFind(name.toUpper());
    if (found == index.where.cend())
        return QString();
    const xml::XmlNode parent = found->parent();
    if (parent.isNull())
        return QStringLiteral("a copy left out");
    return parent.parent().isNull() ? parent.nodeName() : PathOf(parent);
}

void BringHome(const xml::XmlDocument& doc, bool note)
{
    whereNamed() = WhereNamedIndex();
    const xml::XmlNode root = doc.documentElement();
    if (root.isNull() || registered().isEmpty())
        return;
    const QList<HeldOnceName>& names = registered();

    // Every element carrying a name, in the file's order.
    struct Found {
        xml::XmlNode node;
        Carried carried;
        bool kept = false;   // in a section kept as read
    };
    std::vector<Found> found;
    const auto walk = [&found](const auto& self, const xml::XmlNode& parent, bool kept) -> void {
        parent.forEachElement([&](const xml::XmlNode& kid) {
            if (Carried c = carriedBy(kid.nodeName()); c.carries())
                found.push_back({kid, std::move(c), kept});
            self(self, kid, kept);
        });
    };
    for (const xml::XmlNode& section : root.elements()) {
        if (Carried c = carriedBy(section.nodeName()); c.carries())
            found.push_back({section, std::move(c), false});
        walk(walk, section, isKeptSection(section));
    }
    whereNamed().found.reserve(found.size());
    for (const Found& f : found)
        whereNamed().found.push_back(f.node);
    if (found.empty())
        return;

    // The homes, and the names each holds right in it.
    QList<xml::XmlNode> homes(names.size());
    QSet<QString> held;   // home, name
    const auto key = [&names](int name, const QString& tag) {
        return QLatin1String(names[name].home) + QLatin1Char(':') + tag.toUpper();
    };
    for (int k = 0; k < names.size(); ++k)
        homes[k] = homeOf(root, QLatin1String(names[k].home), false);
    // How many elements of each name of two homes stand right in each (a
    // name of one home needs no count).
    QHash<QString, int> inHome;
    for (const Found& f : found) {
        if (f.carried.names.size() < 2)
            continue;
        const xml::XmlNode parent = f.node.parent();
        for (const int k : f.carried.names)
            if (!homes[k].isNull() && parent == homes[k])
                ++inHome[key(k, f.node.nodeName())];
    }
    // Written in the letter case of the name registered as k?
    const auto spelled = [&names](const QString& tag, int k) { return tag.startsWith(QLatin1String(names[k].name)); };
    // The registration of the home an element stands right in, if any. Of
    // a name of two homes, a second one in a home, written in the letter
    // case of the other home's name, which holds none, is that home's.
    const auto atHome = [&](const Found& f) {
        const xml::XmlNode parent = f.node.parent();
        for (const int k : f.carried.names) {
            if (homes[k].isNull() || !(parent == homes[k]))
                continue;
            if (f.carried.names.size() > 1) {
                const QString tag = f.node.nodeName();
                if (inHome.value(key(k, tag)) > 1 && !spelled(tag, k))
                    for (const int j : f.carried.names)
                        if (j != k && spelled(tag, j) && inHome.value(key(j, tag)) == 0
                            && qstrcmp(names[j].home, names[k].home) != 0)
                            return -1;
            }
            return k;
        }
        return -1;
    };
    // Where each stands: at home (its registration), else elsewhere (-1).
    // Where every one stands at home, as in a sound file, nothing moves.
    std::vector<int> homeOfFound(found.size());
    bool allHome = true;
    for (size_t i = 0; i < found.size(); ++i) {
        homeOfFound[i] = atHome(found[i]);
        allHome = allHome && (found[i].kept || homeOfFound[i] >= 0);
    }
    if (allHome)
        return;
    for (size_t i = 0; i < found.size(); ++i)
        if (homeOfFound[i] >= 0)
            held.insert(key(homeOfFound[i], found[i].node.nodeName()));

    // In the file's order: the first of a name standing elsewhere goes
    // home, where none is; any other is a copy. A name of two homes goes to
    // the one whose letter case it has, else the first that lacks it.
    struct Move {
        xml::XmlNode node;
        int name;
        qint64 number;
        QString stood;
    };
    QList<Move> moves;
    QList<std::pair<xml::XmlNode, QString>> copies;   // and where each stood
    for (size_t i = 0; i < found.size(); ++i) {
        const Found& f = found[i];
        if (f.kept || homeOfFound[i] >= 0)
            continue;
        const QString tag = f.node.nodeName();
        QList<int> order;
        for (const int k : f.carried.names)
            if (spelled(tag, k))
                order.append(k);
        for (const int k : f.carried.names)
            if (!order.contains(k))
                order.append(k);
        int to = -1;
        for (const int k : order)
            if (!held.contains(key(k, tag))) {
                to = k;
                break;
            }
        if (to < 0) {
            copies.append({f.node, standing(f.node)});
            continue;
        }
        held.insert(key(to, tag));
        if (homes[to].isNull()) {
            const xml::XmlNode home = homeOf(root, QLatin1String(names[to].home), true);
            for (int j = 0; j < names.size(); ++j)
                if (homes[j].isNull() && qstrcmp(names[j].home, names[to].home) == 0)
                    homes[j] = home;
        }
        moves.append({f.node, to, f.carried.number, standing(f.node)});
    }

    for (const Move& m : moves) {
        const HeldOnceName& n = names[m.name];
        const xml::XmlNode& home = homes[m.name];
        // After the last of its list numbered lower, else before the first
        // numbered higher, else before the first child of a name the home
        // holds after it (the names of a home are registered in the order
        // the file writes them), else at the end.
        xml::XmlNode before;
        const QList<xml::XmlNode> kids = home.elements();
        qsizetype lastLower = -1, firstHigher = -1, firstLater = -1;
        for (qsizetype i = 0; i < kids.size(); ++i) {
            const Carried c = carriedBy(kids[i].nodeName());
            if (n.numbered && c.names.contains(m.name)) {
                if (c.number < m.number)
                    lastLower = i;
                else if (c.number > m.number && firstHigher < 0)
                    firstHigher = i;
            }
            if (firstLater < 0 && std::any_of(c.names.cbegin(), c.names.cend(), [&](int k) {
                    return k > m.name && qstrcmp(names[k].home, n.home) == 0;
                }))
                firstLater = i;
        }
        if (lastLower >= 0)
            before = kids.value(lastLower + 1);
        else if (firstHigher >= 0)
            before = kids[firstHigher];
        else if (firstLater >= 0)
            before = kids[firstLater];
        const QString tag = m.node.nodeName();
        m.node.moveTo(home, before, QStringLiteral("%1, taken to %2").arg(tag, QLatin1String(n.shown)));
        if (note)
            Fault(QLatin1String(n.shown) + QLatin1Char('/') + tag,
                  QStringLiteral("stood in %1; taken to %2, where its name belongs, and read there").arg(m.stood, QLatin1String(n.shown)),
                  Note::Elsewhere);
    }
    for (const auto& [node, stood] : copies) {
        const Carried c = carriedBy(node.nodeName());
        QStringList homesOf;
        for (const int k : c.names)
            homesOf << QLatin1String(names[k].shown);
        const QString tag = node.nodeName();
        if (note)
            Fault(stood.section(QStringLiteral(", "), 0, 0) + QLatin1Char('/') + tag,
                  QStringLiteral("stood in %1; %2 %3 %4 already, so this one, %5, was left out; the next save leaves it out")
                      .arg(stood, homesOf.join(QStringLiteral(" and ")), homesOf.size() == 1 ? QStringLiteral("holds") : QStringLiteral("hold"),
                           tag, QuotedElement(node)),
                  Note::Elsewhere);
        node.replaceByMark(QStringLiteral("%1, left out as a copy").arg(tag));
    }

}

} // namespace proposalfile
