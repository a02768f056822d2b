#include "proposalfile/Walk.h"

#include "platform/Convert.h"
#include "proposalfile/ProposalDocument.h"

#include <algorithm>
#include <limits>

// What each element of the file is: the table of the names held once and
// of the parts, a name written with one change, what an element holds (its
// shape), and the name the walk gives each element it meets, by the one
// order of HeldOnce.h.

namespace proposalfile {

using namespace walk;

// ---- the names --------------------------------------------------------------

namespace walk {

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
    QList<std::pair<int, QString>> counted;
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
        e.says = h.says;
        const int k = add(e);
        if (h.count)
            counted.append({k, QLatin1String(h.count)});
    }
    // A list's count, among the names of its home.
    for (const auto& [list, count] : std::as_const(counted))
        for (const int k : n.ofHome.value(n.entries[size_t(list)].home))
            if (n.entries[size_t(k)].name == count)
                n.entries[size_t(list)].countedBy = k;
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

} // namespace walk

namespace {

// Where the digits that end a tag begin (its size where none end it).
qsizetype digitsFrom(const QString& tag)
{
    qsizetype start = tag.size();
    while (start > 0 && tag[start - 1] >= QLatin1Char('0') && tag[start - 1] <= QLatin1Char('9'))
        --start;
    return start;
}

} // namespace

namespace walk {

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

} // namespace walk

namespace {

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

} // namespace

} // namespace proposalfile

namespace proposalfile::walk {

// ---- what an element is, as the walk meets it -------------------------------

Shape Walk::shapeOf(int i)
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
bool Walk::valueWithElements(int i)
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
int Walk::kindOf(int i)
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

Walk::Named Walk::named(const QString& tag) const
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

bool Walk::exactly(const Named& n, const QString& tag, int k) const
{
    const Entry& e = entry(k);
    return e.numbered ? n.before == e.name : tag == e.name;
}

// The names of the element a child stands in: the names of its home,
// or the parts of its kind.
QList<int> Walk::namesWhere(int parent)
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
bool Walk::admits(int i, int k)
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
std::pair<int, qint64> Walk::exactName(const QString& tag) const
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

Identity Walk::identify(int i)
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

// Every element of the document found and identified, once.
void Walk::visitAll()
{
    if (m_visited)
        return;
    m_visited = true;
    m_root.forEachElement([this](const xml::XmlNode& kid) { visit(kid, kTop, false); });
    m_gone.assign(m_els.size(), false);
    m_moving.assign(m_els.size(), false);
}

// Where an element stands in the file, for a note: the records and blocks
// made for the walk aside.
QString Walk::stoodAt(const xml::XmlNode& node) const
{
    if (m_madeHomes.empty())
        return standing(node);
    return standing(node, [this](const xml::XmlNode& at) {
        return std::any_of(m_madeHomes.begin(), m_madeHomes.end(), [&at](const Made& m) { return m.node == at; });
    });
}

void Walk::visit(const xml::XmlNode& node, int parent, bool kept)
{
    const int i = int(m_els.size());
    El e;
    e.node = node;
    e.parent = parent;
    e.hasElements = node.hasElements();
    m_els.push_back(std::move(e));
    int& last = parent == kTop ? m_lastTop : m_els[size_t(parent)].lastChild;
    (last < 0 ? (parent == kTop ? m_firstTop : m_els[size_t(parent)].firstChild) : m_els[size_t(last)].next) = i;
    m_els[size_t(i)].prev = last;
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
void Walk::meetPart(int i)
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

bool Walk::carriesName(const QString& tag) const
{
    for (const int k : named(tag).entries)
        if (!entry(k).part)
            return true;
    return false;
}

void Walk::keepFound(int i)
{
    const El& e = el(i);
    walked().named.push_back({e.node, e.id.entry, e.id.number});
}

// Is the element, or one it stands in, left out?
bool Walk::gone(int i) const
{
    for (; i >= 0; i = el(i).parent)
        if (m_gone[size_t(i)])
            return true;
    return false;
}

// Does the node stand in the element (or is it)?
bool Walk::within(const xml::XmlNode& node, int outer) const
{
    const xml::XmlNode o = el(outer).node;
    for (xml::XmlNode at = node; !at.isNull(); at = at.parent())
        if (at == o)
            return true;
    return false;
}

} // namespace proposalfile::walk
