#include "proposalfile/HeldOnce.h"

#include "platform/Convert.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/ProposalDocument.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace proposalfile {

namespace {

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

// ---- the names --------------------------------------------------------------

// One name of the table every question of this file asks: a section, a
// value of a section, a name an owner registered, or a part of records or
// blocks.
struct Entry {
    QString name;          // as the file writes it
    QString upper;         // in capitals
    bool numbered = false;
    qint32 most = 0;
    Holds holds = Holds::Value;
    bool exactCase = false;
    bool part = false;     // a part of each record (partOf Record) or each block (partOf Block)
    Holds partOf = Holds::Value;
    int home = -1;         // a name held once: the entry of its home (a section); -1 the root
    int rank = 0;          // its place among the names of its home, or among the parts of its kind
    int count = -1;        // a numbered part: the entry of the part that counts it
    bool counts = false;   // a part that counts a numbered one
    int slot = -1;         // a numbered part, and the part counting it: its list among those of its kind (0, 1)
    int twin = -1;         // the entry of another home spelled the same, letter case aside
    QString shown;         // a section: its path ("NTS/a712Extract"); else how its home's notes name it
    bool kept = false;     // a section kept as read: nothing in it is looked at
};

struct Names {
    std::vector<Entry> entries;
    QHash<QString, QList<int>> exact;      // a whole name as the file writes it
    QList<int> numbered;                   // every numbered name
    QHash<QString, QList<int>> whole;      // a whole name in capitals
    QHash<QString, QList<int>> prefixes;   // a numbered name's part before the number, in capitals
    QHash<int, QList<int>> ofHome;         // the entries of each home (-1: the root)
    QList<int> partsOf[2];                 // the parts of a record, of a block
    qsizetype madeFrom = -1;               // the registrations it was made from
};

int kindIndex(Holds kind)
{
    return kind == Holds::Record ? 0 : 1;
}

QString kindName(int kind)
{
    return kind == 0 ? QStringLiteral("record") : QStringLiteral("block");
}

const Names& names()
{
    static Names n;
    const qsizetype from = registered().size() * 4096 + registeredParts().size();
    if (n.madeFrom == from)
        return n;
    n = Names();
    n.madeFrom = from;
    const auto add = [](Entry e) {
        e.upper = e.name.toUpper();
        const int k = int(n.entries.size());
        (e.numbered ? n.prefixes : n.whole)[e.upper].append(k);
        if (e.numbered)
            n.numbered.append(k);
        else
            n.exact[e.name].append(k);
        if (e.part)
            n.partsOf[kindIndex(e.partOf)].append(k);
        else
            n.ofHome[e.home].append(k);
        n.entries.push_back(std::move(e));
        return k;
    };
    // The sections, then the blocks of NTS, in the file's order.
    QList<std::pair<int, const char*>> sections;
    int nts = -1;
    int rank = 0;
    for (const TopSection& t : TopSections()) {
        Entry e;
        e.name = QLatin1String(t.element);
        e.holds = Holds::Section;
        e.rank = rank++;
        e.shown = e.name;
        e.kept = t.content == Content::Kept;
        const int k = add(e);
        sections.append({k, t.element});
        if (t.content == Content::Container)
            nts = k;
    }
    rank = 0;
    for (const NtsBlock& b : NtsBlocks()) {
        Entry e;
        e.name = QLatin1String(b.element);
        e.holds = Holds::Section;
        e.home = nts;
        e.rank = rank++;
        e.shown = QStringLiteral("NTS/") + e.name;
        sections.append({add(e), b.element});
    }
    const auto sectionAt = [&sections](const QString& path) {
        for (const auto& s : sections)
            if (n.entries[size_t(s.first)].shown.compare(path, Qt::CaseInsensitive) == 0)
                return s.first;
        return -2;
    };
    // The values of the sections read by position or by name.
    for (const auto& [section, element] : sections) {
        const FieldSection* fields = FieldsOf(element);
        if (!fields)
            continue;
        rank = 0;
        for (const Field& f : fields->fields) {
            Entry e;
            e.name = QLatin1String(f.element);
            e.home = section;
            e.rank = rank++;
            e.exactCase = f.exactName;
            e.shown = n.entries[size_t(section)].shown;
            add(e);
        }
    }
    // What the owners registered, in their order within each home.
    QHash<int, int> ranks;
    for (const HeldOnceName& h : registered()) {
        Entry e;
        e.name = QLatin1String(h.name);
        e.numbered = h.numbered;
        e.most = h.most;
        e.holds = h.holds;
        e.exactCase = h.exactCase;
        e.home = qstrlen(h.home) == 0 ? -1 : sectionAt(QLatin1String(h.home));
        if (e.home == -2)
            continue;   // a home the file's tables do not know
        e.rank = ranks[e.home]++;
        e.shown = QLatin1String(h.shown);
        add(e);
    }
    int partRank[2] = {0, 0};
    for (const PartName& p : registeredParts()) {
        Entry e;
        e.name = QLatin1String(p.name);
        e.numbered = p.numbered;
        e.part = true;
        e.partOf = p.of;
        e.rank = partRank[kindIndex(p.of)]++;
        add(e);
    }
    // A numbered part's count, among the parts of its kind.
    for (const PartName& p : registeredParts()) {
        if (!p.numbered || !p.count)
            continue;
        int self = -1, count = -1;
        for (const int k : n.partsOf[kindIndex(p.of)]) {
            if (n.entries[size_t(k)].name == QLatin1String(p.name))
                self = k;
            if (n.entries[size_t(k)].name == QLatin1String(p.count))
                count = k;
        }
        if (self < 0)
            continue;
        int slot = 0;
        for (const int k : n.partsOf[kindIndex(p.of)])
            slot += k < self && n.entries[size_t(k)].numbered ? 1 : 0;
        n.entries[size_t(self)].count = count;
        n.entries[size_t(self)].slot = slot;
        if (count >= 0) {
            n.entries[size_t(count)].counts = true;
            n.entries[size_t(count)].slot = slot;
        }
    }
    // Names of two homes, spelled alike but for the letter case.
    for (const QList<int>& same : std::as_const(n.whole))
        for (const int a : same)
            for (const int b : same)
                if (a != b && !n.entries[size_t(a)].part && !n.entries[size_t(b)].part
                    && n.entries[size_t(a)].home != n.entries[size_t(b)].home)
                    n.entries[size_t(a)].twin = b;
    return n;
}

// Where the digits that end a tag begin (its size where none end it).
qsizetype digitsFrom(const QString& tag)
{
    qsizetype start = tag.size();
    while (start > 0 && tag[start - 1] >= QLatin1Char('0') && tag[start - 1] <= QLatin1Char('9'))
        --start;
    return start;
}

// The number one to nine plain digits write; none for any other text.
std::optional<qint32> plainDigits(QStringView text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    qint32 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// A tag split into the part before its number and the number: "EXTRACT-",
// 3 for "EXTRACT-3". The number is from 1, without leading zeros, of a
// sensible length; a tag without one has none.
struct Split {
    QString before;
    qint64 number = 0;
    bool numbered = false;
};

Split splitNumber(const QString& tag)
{
    const qsizetype start = digitsFrom(tag);
    Split s;
    const QStringView digits = QStringView(tag).mid(start);
    const std::optional<qint32> number = plainDigits(digits);
    if (start == 0 || !number || digits.front() == QLatin1Char('0'))
        return s;
    s.before = tag.left(start);
    s.number = *number;
    s.numbered = true;
    return s;
}

// Which kind of part a child's tag names: a record's (0), a block's (1),
// or none (-1): by its name, its name with one change, or (numbered) its
// prefix, or the prefix with one change before digits.
int partKindOf(const Names& n, const QString& tag)
{
    const qsizetype from = digitsFrom(tag);
    // As a sound file writes it: a part's name, or a numbered one's prefix
    // before digits.
    for (int kind = 0; kind < 2; ++kind)
        for (const int k : n.partsOf[kind]) {
            const Entry& e = n.entries[size_t(k)];
            if (e.numbered ? e.name.size() == from && from < tag.size() && QStringView(tag).left(from) == e.name
                           : e.name.size() == tag.size() && QStringView(tag) == e.name)
                return kind;
        }
    for (int kind = 0; kind < 2; ++kind) {
        for (const int k : n.partsOf[kind]) {
            const Entry& e = n.entries[size_t(k)];
            if (e.numbered) {
                // The prefix, letter case aside, followed by anything; or
                // the prefix with one change before digits.
                if (tag.startsWith(e.name, Qt::CaseInsensitive)
                    || (from < tag.size() && qAbs(from - e.name.size()) <= 1
                        && OneChangeFrom(QStringView(tag).left(from), e.name)))
                    return kind;
            } else if (qAbs(tag.size() - e.name.size()) <= 1
                       && (tag.compare(e.name, Qt::CaseInsensitive) == 0 || OneChangeFrom(tag, e.name))) {
                return kind;
            }
        }
    }
    return -1;
}

} // namespace

// ---- a name written with one change, and what an element holds --------------

namespace {

// The rule on two strings folded alike (Fold: a character as compared).
template <typename Fold>
bool oneChange(QStringView a, QStringView b, Fold fold)
{
    if (qAbs(a.size() - b.size()) > 1)
        return false;
    const QStringView longer = a.size() >= b.size() ? a : b;
    const QStringView shorter = a.size() >= b.size() ? b : a;
    const auto same = [&fold](QStringView x, QStringView y) {
        if (x.size() != y.size())
            return false;
        for (qsizetype k = 0; k < x.size(); ++k)
            if (fold(x[k]) != fold(y[k]))
                return false;
        return true;
    };
    qsizetype i = 0;
    while (i < shorter.size() && fold(longer[i]) == fold(shorter[i]))
        ++i;
    if (longer.size() != shorter.size())   // one left out or added
        return same(longer.mid(i + 1), shorter.mid(i));
    if (i == longer.size())
        return false;   // the name itself
    if (same(longer.mid(i + 1), shorter.mid(i + 1)))   // one changed
        return true;
    return i + 1 < longer.size() && fold(longer[i]) == fold(shorter[i + 1]) && fold(longer[i + 1]) == fold(shorter[i])   // two swapped
           && same(longer.mid(i + 2), shorter.mid(i + 2));
}

} // namespace

bool OneChangeFrom(QStringView tag, QStringView name)
{
    // Names are plain letters, digits and separators, compared as they
    // stand; a tag of other letters is folded first, as its length may
    // change.
    const auto ascii = [](QStringView s) { return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; }); };
    if (ascii(tag) && ascii(name))
        return oneChange(tag, name, [](QChar c) {
            const char16_t u = c.unicode();
            return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
        });
    const QString a = tag.toString().toCaseFolded();
    const QString b = name.toString().toCaseFolded();
    return oneChange(a, b, [](QChar c) { return c.unicode(); });
}

QString MistypedPrefixDigits(const QString& tag, const char* prefix)
{
    const qsizetype start = digitsFrom(tag);
    if (start == tag.size() || !OneChangeFrom(QStringView(tag).left(start), QString::fromLatin1(prefix)))
        return QString();
    return tag.mid(start);
}

Shape ShapeOf(const xml::XmlNode& node)
{
    const Names& n = names();
    int held[2] = {0, 0};
    bool any = false;
    bool textOnly = true;   // every element inside holds text alone
    node.forEachElement([&](const xml::XmlNode& kid) {
        any = true;
        const int kind = partKindOf(n, kid.nodeName());
        if (kind >= 0)
            ++held[kind];
        else if (kid.hasElements() || HoldsMark(kid))
            textOnly = false;
    });
    if (held[0] > 0 || held[1] > 0)
        return held[0] > held[1] ? Shape::Record : held[1] > held[0] ? Shape::Block : Shape::Both;
    if (HoldsMark(node))
        return Shape::Elements;
    if (!any)
        return convert::TrimBlanks(node.text()).isEmpty() ? Shape::Empty : Shape::Value;
    return textOnly ? Shape::Value : Shape::Elements;
}

bool HoldsRecordParts(const xml::XmlNode& node)
{
    const Shape s = ShapeOf(node);
    return s == Shape::Record || s == Shape::Both;
}

bool HoldsBlockParts(const xml::XmlNode& node)
{
    const Shape s = ShapeOf(node);
    return s == Shape::Block || s == Shape::Both;
}

bool EmptyBlock(const xml::XmlNode& node)
{
    if (node.isNull() || node.hasElements() || ShapeOf(node) != Shape::Empty)
        return false;
    const Names& n = names();
    const QString tag = node.nodeName();
    const Split s = splitNumber(tag);
    for (const int k : n.numbered) {
        const Entry& e = n.entries[size_t(k)];
        if (e.part || e.holds != Holds::Block)
            continue;
        if (s.numbered && s.before.compare(e.name, Qt::CaseInsensitive) == 0 && (e.most <= 0 || s.number <= e.most))
            return true;
        const QString digits = MistypedPrefixDigits(tag, e.name.toLatin1().constData());
        if (const Split m = splitNumber(QStringLiteral("x") + digits); !digits.isEmpty() && m.numbered && (e.most <= 0 || m.number <= e.most))
            return true;
    }
    return false;
}

namespace {

// Does an element of that shape fit a name that holds `holds`?
bool fits(Holds holds, Shape shape)
{
    switch (holds) {
    case Holds::Record:
        return shape == Shape::Empty || shape == Shape::Record || shape == Shape::Both;
    case Holds::Block:   // an empty one lacks every part, as an emptied record does
        return shape == Shape::Empty || shape == Shape::Block || shape == Shape::Both;
    case Holds::Value:
    case Holds::Section:
        return shape != Shape::Record && shape != Shape::Block && shape != Shape::Both;
    }
    return false;
}

// ---- what the walk did -------------------------------------------------------

// What the walk did to a document, kept for its notes and the questions
// asked while the document is read.
struct Walked {
    xml::XmlNode root;   // the document walked (held, so that no other takes its place)
    struct Line {
        QString where, what;
    };
    QList<Line> notes;
    // Every element found carrying a name, by the name in capitals (its tag,
    // and the name it was read as), in the file's order; built into `where`
    // at the first question, which most Opens never ask.
    std::vector<std::pair<QString, xml::XmlNode>> found;
    struct Named {
        xml::XmlNode node;
        int entry;
        qint64 number;
    };
    std::vector<Named> named;   // the elements read as a name held once: by their tag and that name
    QHash<QString, xml::XmlNode> where;
    bool built = false;
    // The parts left out, by their name in capitals: where each stood and why.
    QHash<QString, QString> partsLeftOut;
};

Walked& walked()
{
    static Walked w;
    return w;
}

// Where an element stands, for a note: "NTS/a712Extract/Extract4, after
// PAH1", "SECTION-II, first", "DISC-REV/RULE-4, after its text".
QString standing(const xml::XmlNode& node)
{
    const xml::XmlNode parent = node.parent();
    QString before;
    for (xml::XmlNode at = node.previousSibling(); !at.isNull(); at = at.previousSibling()) {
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

// How an element was found to be its name.
enum class By {
    None,
    Exact,       // its exact name
    CaseAside,   // its name with the letter case aside
    NearName,    // a name one change from its tag, where it stands
};

struct Identity {
    int entry = -1;
    qint64 number = 0;
    By by = By::None;
    bool known() const { return entry >= 0; }
};

// One walk of a document: every element found, identified by the one
// order, and each that stands away from where it belongs taken there.
class Walk {
public:
    explicit Walk(const xml::XmlNode& root) : m_root(root), m_n(names()) { }

    void run()
    {
        m_root.forEachElement([this](const xml::XmlNode& kid) { visit(kid, kTop, false); });
        m_gone.assign(m_els.size(), false);
        m_moving.assign(m_els.size(), false);
        for (const int i : m_sections)
            keepFound(i);
        for (const int i : m_held)
            keepFound(i);
        decideSections();
        decideHeld();
        decideParts();
        carryOut();
        // The copies last: each leaves a mark in its place.
        for (const auto& [node, mark] : m_copies)
            node.replaceByMark(mark);
        for (const Walked::Line& l : m_notes)
            walked().notes.append(l);
    }

private:
    static constexpr int kTop = -1;   // the root, as a place

    // An element of the document, as the walk found it.
    struct El {
        xml::XmlNode node;
        int parent = kTop;
        Identity id;
        Shape shape = Shape::Empty;
        bool shapeKnown = false;
        bool ownText = false;   // text of its own beside its elements
        bool ownTextKnown = false;
        bool hasElements = false;
        int firstChild = -1;    // its first child element, and each child's next
        int lastChild = -1;
        int next = -1;
        // Of a record or block: the parts met so far, the highest number of
        // each list met and its count (kUnseen: no count yet; kUnread: one
        // that is no whole number).
        quint32 seen = 0;
        qint32 last[2] = {0, 0};
        qint32 count[2] = {kUnseen, kUnseen};
    };
    static constexpr qint32 kUnseen = -1;
    static constexpr qint32 kUnread = -2;
    static constexpr qint32 kUnparsed = -3;   // and below: kUnparsed - the count's element, not read yet

    const xml::XmlNode m_root;
    const Names& m_n;
    std::vector<El> m_els;
    int m_firstTop = -1, m_lastTop = -1;            // the root's child elements
    std::vector<int> m_sections, m_held, m_parts;   // the elements found of each sort
    std::vector<int> m_doubtful;                    // parts whose record or block holds another of them, or a count below them
    std::vector<int> m_containers[2];               // every record, every block
    std::vector<bool> m_gone;                       // left out (its children with it)
    std::vector<bool> m_moving;
    QHash<int, int> m_homeEl;                       // each section entry: the element standing for it
    QHash<int, xml::XmlNode> m_made;                // each section entry made for a home
    QList<Walked::Line> m_notes;
    std::vector<std::pair<xml::XmlNode, QString>> m_copies;

    // A move: the element, where it goes (an element of the walk, the root,
    // or a home made for it), and its note.
    struct Move {
        int el;
        int to;          // an element, kTop, or kMadeBase - the section entry
        QString where;   // a part's note names the place it went to, known once it stands there
        QString what;    // a part's: which record or block it went to ("the one block that lacks it")
        bool part = false;
        QString stood;   // a part's: where it stood
        QString besides; // a part's: what became of another part of its name it stood beside
    };
    static constexpr int kMadeBase = -2;
    std::vector<Move> m_moves;

    const Entry& entry(int k) const { return m_n.entries[size_t(k)]; }
    const El& el(int i) const { return m_els[size_t(i)]; }

    Shape shapeOf(int i)
    {
        El& e = m_els[size_t(i)];
        if (!e.shapeKnown) {
            e.shape = ShapeOf(e.node);
            e.shapeKnown = true;
        }
        return e.shape;
    }
    // A value with elements inside it (text of its own beside them): the
    // elements are no parts of it.
    bool valueWithElements(int i)
    {
        El& e = m_els[size_t(i)];
        if (!e.ownTextKnown) {
            e.ownTextKnown = true;
            if (e.hasElements)
                for (const xml::XmlNode& kid : e.node.childNodes())
                    if (kid.isText() && !convert::TrimBlanks(kid.text()).isEmpty()) {
                        e.ownText = true;
                        break;
                    }
        }
        return e.ownText;
    }

    // The kind of record or block the element is, by its name, else by its
    // shape: 0 a record, 1 a block, 2 both, -1 neither.
    int kindOf(int i)
    {
        if (i < 0)
            return -1;
        const El& e = el(i);
        if (e.id.known()) {
            const Entry& n = entry(e.id.entry);
            if (n.part)
                return -1;   // a part holds a value
            return n.holds == Holds::Record ? 0 : n.holds == Holds::Block ? 1 : -1;
        }
        if (!e.hasElements)
            return -1;
        const Shape shape = shapeOf(i);
        if (shape != Shape::Record && shape != Shape::Block && shape != Shape::Both)
            return -1;
        if (valueWithElements(i))
            return -1;   // a value, elements inside it
        switch (shape) {
        case Shape::Record:
            return 0;
        case Shape::Block:
            return 1;
        case Shape::Both:
            return 2;
        default:
            return -1;
        }
    }
    static bool ofKind(int kind, int of) { return kind == of || kind == 2; }

    // The entries a tag names, exactly or with the letter case aside, and
    // the number it gives a numbered one.
    struct Named {
        QList<int> entries;
        qint64 number = 0;
        QString before;   // a numbered one: the tag before its number
    };
    Named named(const QString& tag) const
    {
        Named out;
        const QString upper = tag.toUpper();
        if (const auto w = m_n.whole.constFind(upper); w != m_n.whole.cend())
            out.entries = *w;
        if (m_n.prefixes.isEmpty() || tag.isEmpty() || !tag.back().isDigit())
            return out;
        const Split s = splitNumber(tag);
        if (!s.numbered)
            return out;
        if (const auto p = m_n.prefixes.constFind(s.before.toUpper()); p != m_n.prefixes.cend()) {
            for (const int k : *p)
                if (entry(k).most <= 0 || s.number <= entry(k).most)
                    out.entries.append(k);
            out.number = s.number;
            out.before = s.before;
        }
        return out;
    }
    bool exactly(const Named& n, const QString& tag, int k) const
    {
        const Entry& e = entry(k);
        return e.numbered ? n.before == e.name : tag == e.name;
    }

    // The names of the element a child stands in: the names of its home,
    // or the parts of its kind.
    QList<int> namesWhere(int parent)
    {
        if (parent == kTop)
            return m_n.ofHome.value(-1);
        const El& p = el(parent);
        if (p.id.known() && !entry(p.id.entry).part && entry(p.id.entry).holds == Holds::Section)
            return m_n.ofHome.value(p.id.entry);
        const int kind = kindOf(parent);
        if (kind == 2)
            return m_n.partsOf[0] + m_n.partsOf[1];
        if (kind >= 0)
            return m_n.partsOf[kind];
        return {};
    }

    // What the element is, by the one order: its shape a condition at every
    // step, then its exact name, the name where it stands (letter case
    // aside, then one change), its name anywhere with the letter case aside.
    // Does the element's shape fit the name?
    bool admits(int i, int k)
    {
        const Holds holds = entry(k).part ? Holds::Value : entry(k).holds;
        if (!el(i).hasElements && (holds == Holds::Value || holds == Holds::Section))
            return true;   // text, or nothing
        // A section standing in its home (among the sections, or the blocks
        // of NTS) holds no record's or block's parts: only one that stands
        // elsewhere is looked into.
        if (holds == Holds::Section) {
            const int p = el(i).parent;
            if (entry(k).home < 0 ? p == kTop : p >= 0 && el(p).id.entry == entry(k).home)
                return true;
        }
        // A value may hold elements beside its text: they are taken out.
        return fits(holds, shapeOf(i)) || (holds == Holds::Value && valueWithElements(i));
    }

    // The name the tag writes exactly, as a sound file has every tag: one
    // whole name, or a numbered one's name before a number from 1 without
    // leading zeros (-1: none).
    std::pair<int, qint64> exactName(const QString& tag) const
    {
        if (const auto x = m_n.exact.constFind(tag); x != m_n.exact.cend())
            return {x->size() == 1 ? x->front() : -1, 0};
        for (const int k : m_n.numbered) {
            const Entry& e = entry(k);
            const qsizetype from = e.name.size();
            if (tag.size() <= from || !tag.startsWith(e.name) || tag[from] == QLatin1Char('0'))
                continue;
            if (const std::optional<qint32> number = plainDigits(QStringView(tag).mid(from)); number && (e.most <= 0 || *number <= e.most))
                return {k, *number};
        }
        return {-1, 0};
    }

    Identity identify(int i)
    {
        const El& self = el(i);
        const QString tag = self.node.nodeName();
        // Most tags of a file are their name exactly.
        if (const auto [k, number] = exactName(tag); k >= 0 && entry(k).twin < 0 && admits(i, k))
            return {k, number, By::Exact};
        const Named n = named(tag);
        const QList<int> here = namesWhere(self.parent);
        if (n.entries.isEmpty() && here.isEmpty())
            return {};
        const auto admits = [&](int k) { return this->admits(i, k); };
        const auto number = [&](int k, qint64 given) { return entry(k).numbered ? given : 0; };
        // A name two homes share is, standing in either, that home's.
        for (const int k : n.entries)
            if (entry(k).twin >= 0 && here.contains(k) && admits(k))
                return {k, 0, exactly(n, tag, k) ? By::Exact : By::CaseAside};
        for (const int k : n.entries)
            if (exactly(n, tag, k) && admits(k))
                return {k, number(k, n.number), By::Exact};
        for (const int k : n.entries)
            if (here.contains(k) && !entry(k).exactCase && admits(k))
                return {k, number(k, n.number), By::CaseAside};
        // A name one change from its tag, where it stands: the one it fits.
        int fitting = -1, count = 0;
        qint64 fitNumber = 0;
        for (const int k : here) {
            const Entry& e = entry(k);
            if (e.exactCase)
                continue;
            if (e.numbered) {
                const QString digits = MistypedPrefixDigits(tag, e.name.toLatin1().constData());
                if (digits.isEmpty())
                    continue;
                const Split s = splitNumber(QStringLiteral("x") + digits);
                if (!s.numbered || (e.most > 0 && s.number > e.most) || !admits(k))
                    continue;
                fitting = k;
                fitNumber = s.number;
                ++count;
            } else if (OneChangeFrom(tag, e.name) && admits(k)) {
                fitting = k;
                fitNumber = 0;
                ++count;
            }
        }
        if (count == 1)
            return {fitting, fitNumber, By::NearName};
        for (const int k : n.entries)
            if (!entry(k).exactCase && admits(k))
                return {k, number(k, n.number), By::CaseAside};
        return {};
    }

    void visit(const xml::XmlNode& node, int parent, bool kept)
    {
        const int i = int(m_els.size());
        El e;
        e.node = node;
        e.parent = parent;
        e.hasElements = node.hasElements();
        m_els.push_back(std::move(e));
        int& last = parent == kTop ? m_lastTop : m_els[size_t(parent)].lastChild;
        (last < 0 ? (parent == kTop ? m_firstTop : m_els[size_t(parent)].firstChild) : m_els[size_t(last)].next) = i;
        last = i;
        if (!kept) {
            const Identity id = identify(i);
            m_els[size_t(i)].id = id;
            if (id.known()) {
                const Entry& n = entry(id.entry);
                if (n.part) {
                    m_parts.push_back(i);
                    meetPart(i);
                } else if (n.holds == Holds::Section) {
                    m_sections.push_back(i);
                } else {
                    m_held.push_back(i);
                }
                kept = n.kept;
            } else if (carriesName(node.nodeName())) {
                walked().found.push_back({node.nodeName().toUpper(), node});   // so that no note says the file lacks it
            }
            const int kind = kindOf(i);
            if (ofKind(kind, 0))
                m_containers[0].push_back(i);
            if (ofKind(kind, 1))
                m_containers[1].push_back(i);
        } else if (carriesName(node.nodeName())) {
            walked().found.push_back({node.nodeName().toUpper(), node});   // kept as read, where no reader reads it
        }
        if (el(i).hasElements)
            node.forEachElement([&](const xml::XmlNode& kid) { visit(kid, i, kept); });
    }

    // A part met in its record or block, in the file's order: a second one
    // of a name, a numbered one not after the last of its list or beyond
    // its count (or before it), is doubtful, judged once every record and
    // block is known. A sound file has none.
    void meetPart(int i)
    {
        const int p = el(i).parent;
        const Entry& n = entry(el(i).id.entry);
        if (p < 0 || !ofKind(kindOf(p), kindIndex(n.partOf)))
            return;   // astray: judged with the others standing elsewhere
        El& c = m_els[size_t(p)];
        if (!n.numbered) {
            const quint32 bit = 1u << std::min(n.rank, 31);
            if (c.seen & bit)
                m_doubtful.push_back(i);
            c.seen |= bit;
            if (n.counts && n.slot >= 0 && c.count[n.slot] == kUnseen)
                c.count[n.slot] = kUnparsed - i;   // read when a part of its list asks
            return;
        }
        const int slot = std::clamp(n.slot, 0, 1);
        const qint64 number = el(i).id.number;
        if (c.count[slot] <= kUnparsed) {
            // Digits, blanks, tabs or line breaks around them: any other
            // count is judged later.
            c.count[slot] = plainDigits(convert::TrimValueBlanks(el(kUnparsed - c.count[slot]).node.text())).value_or(kUnread);
        }
        if (number <= c.last[slot] || c.count[slot] == kUnseen || c.count[slot] == kUnread || number > c.count[slot])
            m_doubtful.push_back(i);
        // The highest number met: one met again after a lower one is doubtful too.
        c.last[slot] = std::max(c.last[slot], qint32(std::min<qint64>(number, std::numeric_limits<qint32>::max())));
    }

    bool carriesName(const QString& tag) const
    {
        for (const int k : named(tag).entries)
            if (!entry(k).part)
                return true;
        return false;
    }

    void keepFound(int i)
    {
        const El& e = el(i);
        walked().named.push_back({e.node, e.id.entry, e.id.number});
    }

    // Is the element, or one it stands in, left out?
    bool gone(int i) const
    {
        for (; i >= 0; i = el(i).parent)
            if (m_gone[size_t(i)])
                return true;
        return false;
    }
    // Does the node stand in the element (or is it)?
    bool within(const xml::XmlNode& node, int outer) const
    {
        const xml::XmlNode o = el(outer).node;
        for (xml::XmlNode at = node; !at.isNull(); at = at.parent())
            if (at == o)
                return true;
        return false;
    }

    // ---- names held once ----

    // The place standing for a section (kTop for the root): the element
    // the walk chose, or one made where the file's layout puts it.
    int homeOf(int section)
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
    xml::XmlNode nodeOf(int place) const
    {
        if (place == kTop)
            return m_root;
        if (place <= kMadeBase)
            return m_made.value(kMadeBase - place);
        return el(place).node;
    }
    bool standsAt(int i, int section) const
    {
        const int p = el(i).parent;
        if (section < 0)
            return p == kTop;
        const auto e = m_homeEl.constFind(section);
        return e != m_homeEl.cend() && *e == p;
    }
    QString homeShown(int section) const { return section < 0 ? QLatin1String(kRoot) : entry(section).shown; }
    // The home of a name held once, as the notes of its home's reader name it.
    QString homeNamed(int k) const
    {
        const Entry& e = entry(k);
        return e.holds == Holds::Section ? homeShown(e.home) : e.shown;
    }
    QString placeOf(int k, const QString& tag) const
    {
        const Entry& e = entry(k);
        if (e.holds == Holds::Section)
            return e.home < 0 ? tag : entry(e.home).shown + QLatin1Char('/') + tag;
        return e.shown + QLatin1Char('/') + tag;
    }

    // The names held once among `els` that `take` picks: those standing at
    // home stay; of the others, in the file's order, the first of a name
    // goes home when none stands there, any other is a copy, left out.
    void decide(const std::vector<int>& els, const std::function<bool(int)>& take)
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
                const QString stood = standing(e.node);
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
                                   .arg(standing(e.node), homeNamed(key.first)),
                               false, QString(), QString()});
        }
    }

    void decideSections()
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

    void decideHeld()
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

    // ---- parts ----

    // What the records and blocks hold: how many of each part, and each
    // count read; the records or blocks lacking each part asked about,
    // kept as parts move, so that each question costs no walk of them.
    QHash<std::pair<int, std::pair<int, qint64>>, int> m_holds;   // (record or block, (entry, number))
    QHash<std::pair<int, int>, std::optional<qint32>> m_counts;   // (record or block, count entry)
    struct Lacking {
        qint64 how = 0;
        qint64 sum = 0;   // the sum of their indexes: the one, of one
    };
    QHash<std::pair<int, qint64>, Lacking> m_lacking;
    // The records or blocks of a kind by their count of one count entry:
    // (count, index), by count.
    QHash<int, std::set<std::pair<qint64, int>>> m_byCount;

    std::optional<qint32> countOf(int container, int k) const
    {
        const Entry& e = entry(k);
        if (!e.numbered || e.count < 0)
            return std::nullopt;
        return m_counts.value({container, e.count});
    }
    bool holds(int container, int k, qint64 number) const { return m_holds.value({container, {k, number}}) > 0; }
    // Does the record or block lack the part, and (`counted`) does its
    // count reach a numbered one?
    bool lacks(int container, int k, qint64 number, bool counted) const
    {
        if (holds(container, k, number))
            return false;
        if (!counted || !entry(k).numbered || entry(k).count < 0)
            return true;
        const std::optional<qint32> count = countOf(container, k);
        return count && number <= *count;
    }
    // Each record or block of the kind that lacks the part, in the file's
    // order (a numbered one counted: its count reaches the number).
    template <typename F>
    void forEachLacking(int k, qint64 number, F f)
    {
        const Entry& e = entry(k);
        const std::vector<int>& all = m_containers[kindIndex(e.partOf)];
        if (e.numbered && e.count >= 0) {
            // Those whose count reaches the number, less those holding it.
            auto made = m_byCount.find(e.count);
            if (made == m_byCount.end()) {
                made = m_byCount.insert(e.count, {});
                for (const int c : all)
                    if (!gone(c))
                        if (const std::optional<qint32> n = m_counts.value({c, e.count}))
                            made->insert({*n, c});
            }
            const std::set<std::pair<qint64, int>>& byCount = *made;
            for (auto it = byCount.lower_bound(std::pair<qint64, int>{number, -1}); it != byCount.end(); ++it)
                if (!holds(it->second, k, number))
                    f(it->second);
        } else {
            for (const int c : all)
                if (!gone(c) && !holds(c, k, number))
                    f(c);
        }
    }
    Lacking lackingOf(int k, qint64 number)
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
    // Those lacking the part, in the file's order, where the nearest is
    // asked for; kept as parts move.
    std::map<std::pair<int, qint64>, std::set<int>> m_lackingWhich;
    const std::set<int>& lackingWhich(int k, qint64 number)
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
    static bool nearer(int a, int b, int at)
    {
        const qint64 da = qAbs(qint64(a) - at), db = qAbs(qint64(b) - at);
        return da < db || (da == db && a < b);
    }
    // The record or block lacking the part nearest to `at` in the file, but
    // `besides`; -1 when none lacks it.
    int nearestLacking(int k, qint64 number, int at, int besides)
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
    void relack(int container, int k, qint64 number, bool was, bool now)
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
    void gives(int container, int k, qint64 number)
    {
        const bool was = lacks(container, k, number, true);
        ++m_holds[{container, {k, number}}];
        relack(container, k, number, was, false);
    }
    void takes(int container, int k, qint64 number)
    {
        const auto h = m_holds.find({container, {k, number}});
        if (h == m_holds.end() || --*h > 0)
            return;
        relack(container, k, number, false, lacks(container, k, number, true));
    }

    void decideParts()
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
        // else the one of the file that lacks it, else left out.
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
            const Lacking l = lackingOf(k, number);
            if (l.how == 1) {
                moveTo(i, int(l.sum), QStringLiteral("the one %1 that lacks it").arg(kindName(kind)));
                continue;
            }
            const QString tag = e.node.nodeName();
            const QString stood = standing(e.node);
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

    // ---- two parts of one name: which is the record's or block's own ----

    QHash<int, int> m_takenTo;                    // a part moved: the record or block it goes to
    QHash<int, std::vector<int>> m_incoming;      // a record or block: the parts moved into it
    bool m_paired = false;
    QHash<int, int> m_partner;                    // a record: its ULC block; a block: its record

    // A count taken from one record or block to another: each counts by the
    // one it holds now.
    void recount(int k, int from, int to)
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
            // doubtful now.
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

    // The parts a record or block holds now: those staying there and those
    // taken to it.
    template <typename F>
    void forEachPartIn(int container, F f) const
    {
        for (int i = el(container).firstChild; i >= 0; i = el(i).next)
            if (el(i).id.known() && entry(el(i).id.entry).part && !m_moving[size_t(i)] && !m_gone[size_t(i)])
                f(i);
        for (const int i : m_incoming.value(container))
            f(i);
    }

    // The home of a record's or block's name, as its facts are registered:
    // the entry of its section, -1 for none.
    int factsHome(int container) const
    {
        const Identity& id = el(container).id;
        return id.known() ? entry(id.entry).home : -1;
    }

    // A fact as the walk weighs it: what a part says (PartFact), its value
    // without the blanks at its ends and read as a number once.
    struct Fact {
        QString key;
        QString value;
        std::optional<double> number;
        bool share = false;
        QString compared;   // the value as the indexes hold it: a number by its value
    };
    static Fact factOf(const QString& key, const QString& said, bool share)
    {
        Fact f{key, convert::TrimBlanks(said), std::nullopt, share, QString()};
        if (const convert::DecimalRead d = convert::ReadDecimal(f.value); d.plain)
            f.number = d.plain->toDouble();
        f.compared = f.number ? numberText(*f.number) : f.value;
        return f;
    }

    // What a part says, read by its home's rule once: the indexes and the
    // questions of each place ask it again.
    mutable QHash<qint64, QList<Fact>> m_facts;
    QList<Fact> factsOf(int part, int home) const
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
    int partnerOf(int container)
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
    QList<Fact> factsAround(int container, const std::pair<int, int>& besides, const std::pair<int, qint64>& aside = {-1, 0})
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

    static QString numberText(double v) { return QString::number(v, 'g', 12); }

    // The shares of each key added up into one fact, after the others.
    static QList<Fact> summed(QList<Fact> facts)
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
    static bool sameValue(const QString& a, const std::optional<double>& p, const QString& b, const std::optional<double>& q)
    {
        if (a == b)
            return true;
        return p && q && qAbs(*p - *q) <= 1e-9 * std::max({1.0, qAbs(*p), qAbs(*q)});
    }

    // Does a part's fact agree with one said of its record or block
    // (`around`, its shares added up)? A whole is weighed against a whole
    // or a sum; a share, added to the sum around it, against a whole; a
    // share against a sum not at all.
    static std::optional<bool> alike(const Fact& f, const Fact& g, const QList<Fact>& around)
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
    int agreement(int part, int container, const QList<Fact>& around) const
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
    int fit(int part, int container, const QList<Fact>& around) const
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
    int outOfPlace(int part, int besides) const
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

    struct Choice {
        bool firstGoes = false;
        QString why;
    };

    // Of two parts of one name in a record or block, which goes to `to`,
    // the record or block that lacks it: the one that agrees with `to` and
    // leaves the other agreeing with its own; else the one standing out of
    // the order of the parts, or in a run of parts of which the one before
    // it went there; else the second.
    Choice choose(int first, int second, int to)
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
    QString undecided(int first, int second, int here) const
    {
        if (el(first).node.text() == el(second).node.text())
            return QStringLiteral("nothing in the file tells the two apart, so the first of them stayed");
        return QStringLiteral("the two differ, but nothing else in the file tells which of them is %1's own, so the first of them stayed")
            .arg(el(here).node.nodeName());
    }

    // ---- a run of parts pasted together ----

    // Where a part stands among its record's or block's parts in the order
    // the file writes them: its name's place, and its number.
    std::pair<int, qint64> orderKey(int i) const
    {
        const Entry& n = entry(el(i).id.entry);
        return {n.rank, n.numbered ? el(i).id.number : 0};
    }

    // How far the facts said together agree: for each two of one key, one
    // where they agree, less one where they do not (the shares of a key
    // added up into one first, which is weighed against each whole, as
    // summed() and alike() do).
    static int coherence(const QList<Fact>& facts)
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
    QList<Fact> partnerFacts(int container)
    {
        QList<Fact> out;
        if (const int partner = partnerOf(container); partner >= 0) {
            const int home = factsHome(partner);
            forEachPartIn(partner, [&](int i) { out += factsOf(i, home); });
        }
        return out;
    }

    // The first of a sorted list from `at` on.
    static std::set<int>::const_iterator firstFrom(const std::set<int>& list, int at) { return list.lower_bound(at); }
    static std::vector<int>::const_iterator firstFrom(const std::vector<int>& list, int at) { return std::lower_bound(list.begin(), list.end(), at); }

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
    static constexpr size_t kRunParts = 256;
    static constexpr int kNearRuns = 2;   // of those lacking a run, or saying its facts together, the nearest looked at
    void decideRun(int c)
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
        for (const auto& [s, e] : stretches) {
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

    // ---- where a part the file names as another's belongs ----

    QHash<QString, std::vector<int>> m_factIndex[2];   // a fact, as factKey gives it: the records (blocks) saying it
    bool m_indexed[2] = {false, false};

    // A fact's value as the index holds it: a number by its value.
    static const QString& factValue(const Fact& f) { return f.compared; }
    static QString factKey(const Fact& f) { return f.key + QLatin1Char('\x1F') + factValue(f); }

    // The records or blocks of the kind by the facts they say together of
    // the keys one part's facts say, that part's name and number aside:
    // (its entry, number and keys) -> (the values, in the keys' order) ->
    // the records or blocks, in the file's order. Made at the first question
    // of each set of keys, a few sets at most (a part's keys are its name's,
    // and its owners').
    QHash<QString, QHash<QString, std::vector<int>>> m_combinations[2];
    int m_combinationsMade = 0;
    static constexpr int kCombinationSets = 16;

    // The part's facts, one value to each key, in the order of the keys;
    // empty when it says none, or one key twice otherwise.
    std::vector<std::pair<QString, QString>> combinationOf(int part, int home) const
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
    const std::vector<int>* combination(int part, int kind, int home)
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
    static constexpr size_t kFewSay = 16;
    std::vector<int> fewSaying(int part, int kind, int home)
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
    struct Place {
        int to = -1;
        int held = -1;
        int alike = 0;        // how many were found to fit as well: more than one, the nearest was taken
        QStringList names;    // the first few of them, for the note
        bool more = false;    // others that may fit as well were not looked at
        int named = 0;        // how well the part fits the record or block that fits it best, whether it may take it or not
    };
    static constexpr int kNear = 32;
    Place placeFor(int part, int at, const QSet<int>& met, int kind, bool lackingOnly)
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
    QString placedBy(const Place& p, int kind) const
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
    QString nearestLackingIt(int kind, qint64 how) const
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
    bool placeByFacts(int first, int second, int to)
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
    void leaveOut(int part, int stays, int here)
    {
        const El& e = el(part);
        const QString tag = e.node.nodeName();
        const QString stood = standing(e.node);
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
    void placeByOrder(int first, int second)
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
    QString countedWith(int stays, int goes) const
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
    void placeBeyondCount(int part)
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
    int firstOf(int container, int k, qint64 number) const
    {
        for (int i = el(container).firstChild; i >= 0; i = el(i).next)
            if (el(i).id.entry == k && el(i).id.number == number)
                return i;
        return -1;
    }

    void moveTo(int i, int container, const QString& which)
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
        m_moves.push_back({i, container, QString(), which, true, standing(e.node), QString()});
        // A count taken elsewhere counts the parts there: the counts asked
        // after this are those.
        if (entry(e.id.entry).counts)
            recount(e.id.entry, from, container);
    }

    // The first part of the name in the record or block that stays there.
    int firstStaying(int container, int k, qint64 number) const
    {
        for (int i = el(container).firstChild; i >= 0; i = el(i).next)
            if (el(i).id.entry == k && el(i).id.number == number && !m_moving[size_t(i)] && !m_gone[size_t(i)])
                return i;
        return -1;
    }

    // Where the part standing right before this one in its record or block
    // was taken, when that record or block lacks this one too (its count
    // aside, which may come with the run): -1 when it was taken nowhere.
    int runTakenTo(int i) const
    {
        int before = -1;
        for (int j = el(el(i).parent).firstChild; j >= 0 && j != i; j = el(j).next)
            before = j;
        if (before < 0)
            return -1;
        const auto taken = m_takenTo.constFind(before);
        if (taken == m_takenTo.cend() || !entry(el(before).id.entry).part)
            return -1;
        return lacks(*taken, el(i).id.entry, el(i).id.number, false) ? *taken : -1;
    }

    // ---- carrying the moves out ----

    // The rank and number of a child among the names `among`.
    std::pair<int, qint64> rankOf(int i, const QList<int>& among) const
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
    void carryOut()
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

    void carryOut(int place, const std::vector<size_t>& moves)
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
};

} // namespace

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
    Walk(root).run();
}

void BringHomeNotes()
{
    for (const Walked::Line& l : std::as_const(walked().notes))
        Fault(l.where, l.what, Note::Elsewhere);
}

} // namespace proposalfile
