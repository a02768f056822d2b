#pragma once

// The walk of BringHome (HeldOnce.h), inside the proposal file's folder:
// the table of names it asks, what it did, and the walk itself, whose
// decisions each stand in a file of their own:
//   WalkNames.cpp    what each element is: the table of names, a tag one
//                    change from a name, the shape of an element, and the
//                    name the walk gives each element it meets;
//   WalkGone.cpp     the records and blocks the file's counts and lists
//                    say it holds, whose element is gone: made for the
//                    parts that belong there, taken out again where none
//                    came;
//   WalkHeld.cpp     where a section or other name held once goes: home,
//                    or left out as a copy;
//   WalkLacking.cpp  the parts each record or block holds and lacks, and
//                    where a part standing astray, twice or beyond its
//                    count goes;
//   WalkWhose.cpp    which of two parts of one name is the record's or
//                    block's own, by what the rest of the file says;
//   WalkRuns.cpp     runs of parts pasted together, each taken home
//                    whole;
//   WalkFacts.cpp    where a part belongs by its facts, and each move
//                    recorded;
//   WalkCarry.cpp    carrying the moves out, each among the children that
//                    stay where it goes, and their notes;
//   HeldOnce.cpp     the registrations, the walk's decisions in their
//                    order, and the questions asked after it.
// The other folders include HeldOnce.h alone.

#include "proposalfile/HeldOnce.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace proposalfile::walk {

QList<HeldOnceName>& registered();
QList<PartName>& registeredParts();
QHash<QString, PartFacts>& registeredFacts();

// ---- the names (WalkNames.cpp) --------------------------------------------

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
    int countedBy = -1;    // a list of records or blocks: the entry of the value counting it
    std::optional<qint32> (*says)(const xml::XmlNode& root) = nullptr;   // and how many the rest of the file says it holds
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

inline int kindIndex(Holds kind)
{
    return kind == Holds::Record ? 0 : 1;
}
QString kindName(int kind);

const Names& names();

// A tag split into the part before its number and the number: "EXTRACT-",
// 3 for "EXTRACT-3". The number is from 1, without leading zeros, of a
// sensible length; a tag without one has none.
struct Split {
    QString before;
    qint64 number = 0;
    bool numbered = false;
};
Split splitNumber(const QString& tag);
// The number one to nine plain digits write; none for any other text.
std::optional<qint32> plainDigits(QStringView text);

// ---- what the walk did (HeldOnce.cpp) -------------------------------------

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

Walked& walked();
// Where an element stands, for a note: "NTS/a712Extract/Extract4, after
// PAH1", "SECTION-II, first", "DISC-REV/RULE-4, after its text". An
// element the walk made (`made`) is none the file holds.
QString standing(const xml::XmlNode& node, const std::function<bool(const xml::XmlNode&)>& made = {});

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
    // A record or block made where the file lacks it, and what in the file
    // says it holds it.
    struct Made {
        xml::XmlNode node;
        QString said;
    };

    explicit Walk(const xml::XmlNode& root, std::vector<Made> made = {}) : m_root(root), m_n(names()), m_madeHomes(std::move(made)) { }

    // The records and blocks to make before the walk (WalkGone.cpp); then
    // the walk of the document holding them.
    std::vector<Made> makeHomes();
    void run();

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
        int prev = -1;          // the child element before it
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
    const std::vector<Made> m_madeHomes;   // made for this walk, where the file lacks them
    bool m_visited = false;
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

    // ---- what an element is (WalkNames.cpp) ----

    void visitAll();
    QString stoodAt(const xml::XmlNode& node) const;

    Shape shapeOf(int i);
    bool valueWithElements(int i);
    int kindOf(int i);
    static bool ofKind(int kind, int of) { return kind == of || kind == 2; }

    // The entries a tag names, exactly or with the letter case aside, and
    // the number it gives a numbered one.
    struct Named {
        QList<int> entries;
        qint64 number = 0;
        QString before;   // a numbered one: the tag before its number
    };
    Named named(const QString& tag) const;
    bool exactly(const Named& n, const QString& tag, int k) const;
    QList<int> namesWhere(int parent);
    bool admits(int i, int k);
    std::pair<int, qint64> exactName(const QString& tag) const;
    Identity identify(int i);
    void visit(const xml::XmlNode& node, int parent, bool kept);
    void meetPart(int i);
    bool carriesName(const QString& tag) const;
    void keepFound(int i);
    bool gone(int i) const;
    bool within(const xml::XmlNode& node, int outer) const;

    // ---- records and blocks whose element is gone (WalkGone.cpp) ----

    void settleMade();

    // ---- names held once (WalkHeld.cpp) ----

    int homeOf(int section);
    xml::XmlNode nodeOf(int place) const;
    bool standsAt(int i, int section) const;
    QString homeShown(int section) const;
    QString homeNamed(int k) const;
    QString placeOf(int k, const QString& tag) const;
    void decide(const std::vector<int>& els, const std::function<bool(int)>& take);
    void decideSections();
    void decideHeld();

    // ---- parts (WalkLacking.cpp) ----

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

    std::optional<qint32> countOf(int container, int k) const;
    bool holds(int container, int k, qint64 number) const { return m_holds.value({container, {k, number}}) > 0; }
    bool lacks(int container, int k, qint64 number, bool counted) const;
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
    Lacking lackingOf(int k, qint64 number);
    // Those lacking the part, in the file's order, where the nearest is
    // asked for; kept as parts move.
    std::map<std::pair<int, qint64>, std::set<int>> m_lackingWhich;
    const std::set<int>& lackingWhich(int k, qint64 number);
    static bool nearer(int a, int b, int at);
    int nearestLacking(int k, qint64 number, int at, int besides);
    void relack(int container, int k, qint64 number, bool was, bool now);
    void gives(int container, int k, qint64 number);
    void takes(int container, int k, qint64 number);
    void decideParts();

    // ---- two parts of one name: which is the record's or block's own (WalkWhose.cpp) ----

    QHash<int, int> m_takenTo;                    // a part moved: the record or block it goes to
    QHash<int, std::vector<int>> m_incoming;      // a record or block: the parts moved into it
    bool m_paired = false;
    QHash<int, int> m_partner;                    // a record: its ULC block; a block: its record

    void recount(int k, int from, int to);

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

    int factsHome(int container) const;

    // A fact as the walk weighs it: what a part says (PartFact), its value
    // without the blanks at its ends and read as a number once.
    struct Fact {
        QString key;
        QString value;
        std::optional<double> number;
        bool share = false;
        QString compared;   // the value as the indexes hold it: a number by its value
    };
    static Fact factOf(const QString& key, const QString& said, bool share);

    // What a part says, read by its home's rule once: the indexes and the
    // questions of each place ask it again.
    mutable QHash<qint64, QList<Fact>> m_facts;
    QList<Fact> factsOf(int part, int home) const;
    int partnerOf(int container);
    QList<Fact> factsAround(int container, const std::pair<int, int>& besides, const std::pair<int, qint64>& aside = {-1, 0});

    static QString numberText(double v) { return QString::number(v, 'g', 12); }

    static QList<Fact> summed(QList<Fact> facts);
    static bool sameValue(const QString& a, const std::optional<double>& p, const QString& b, const std::optional<double>& q);
    static std::optional<bool> alike(const Fact& f, const Fact& g, const QList<Fact>& around);
    int agreement(int part, int container, const QList<Fact>& around) const;
    int fit(int part, int container, const QList<Fact>& around) const;
    int outOfPlace(int part, int besides) const;

    struct Choice {
        bool firstGoes = false;
        QString why;
    };

    Choice choose(int first, int second, int to);
    QString undecided(int first, int second, int here) const;

    // ---- a run of parts pasted together (WalkRuns.cpp) ----

    std::pair<int, qint64> orderKey(int i) const;

    // How far facts said together agree, kept as facts come and go. For
    // each key: where two or more say it whole, one where they all say one
    // value, less one for each value beyond the first; where parts say
    // shares of it, added up, one for each whole the sum is, less one for
    // each other. However many parts say a key alike, it counts once, so
    // that a run of many parts weighs no more than one of few.
    class Tally {
    public:
        void add(const Fact& f, int sign = 1);
        void add(const QList<Fact>& facts, int sign = 1)
        {
            for (const Fact& f : facts)
                add(f, sign);
        }
        int score();

    private:
        // Texts and something of each, in a list while they are few (most
        // records and blocks say a few keys, each of a few values), found
        // through a hash once they are many.
        template <typename T>
        class Few {
        public:
            T* find(const QString& name);
            T& operator[](const QString& name);
            void erase(const QString& name);
            qsizetype size() const { return qsizetype(m_items.size()); }

        private:
            static constexpr size_t kMany = 24;
            std::vector<std::pair<QString, T>> m_items;
            QHash<QString, size_t> m_at;   // made once they are many
        };
        struct Key {
            Few<int> wholes;        // each value said whole, as compared: how many say it
            int said = 0;           // how many say it whole
            int shares = 0;
            double sum = 0;
            int score = 0;          // as last weighed
            bool changed = false;   // since
        };
        static int scoreOf(Key& k);
        Few<Key> m_keys;
        QStringList m_changed;      // the keys said or unsaid since the score was last asked
        int m_score = 0;
    };
    QList<Fact> partnerFacts(int container);

    // The first of a sorted list from `at` on.
    static std::set<int>::const_iterator firstFrom(const std::set<int>& list, int at) { return list.lower_bound(at); }
    static std::vector<int>::const_iterator firstFrom(const std::vector<int>& list, int at) { return std::lower_bound(list.begin(), list.end(), at); }

    static constexpr int kStretches = 16;   // of the stretches holding a run's names, the least looked at on each side of a break
    static constexpr int kNearRuns = 2;     // of those lacking a run, or saying its facts together, the nearest looked at
    void decideRun(int c);

    // ---- where a part the file names as another's belongs (WalkFacts.cpp) ----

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

    std::vector<std::pair<QString, QString>> combinationOf(int part, int home) const;
    const std::vector<int>* combination(int part, int kind, int home);

    static constexpr size_t kFewSay = 16;   // a fact said by more tells none of them apart on its own
    std::vector<int> fewSaying(int part, int kind, int home);

    // Where placeFor puts a part.
    struct Place {
        int to = -1;
        int held = -1;
        int alike = 0;        // how many were found to fit as well: more than one, the nearest was taken
        QStringList names;    // the first few of them, for the note
        bool more = false;    // others that may fit as well were not looked at
        int named = 0;        // how well the part fits the record or block that fits it best, whether it may take it or not
    };
    static constexpr int kNear = 32;
    Place placeFor(int part, int at, const QSet<int>& met, int kind, bool lackingOnly);
    QString placedBy(const Place& p, int kind) const;
    QString nearestLackingIt(int kind, qint64 how) const;
    bool placeByFacts(int first, int second, int to);
    void leaveOut(int part, int stays, int here);
    void placeByOrder(int first, int second);
    QString countedWith(int stays, int goes) const;
    void placeBeyondCount(int part);
    int firstOf(int container, int k, qint64 number) const;
    void moveTo(int i, int container, const QString& which);
    mutable QHash<std::pair<int, std::pair<int, qint64>>, int> m_staying;   // where each search of firstStaying goes on from
    int firstStaying(int container, int k, qint64 number) const;
    int runTakenTo(int i) const;

    // ---- carrying the moves out (WalkCarry.cpp) ----

    std::pair<int, qint64> rankOf(int i, const QList<int>& among) const;
    void carryOut();
    void carryOut(int place, const std::vector<size_t>& moves);
};

} // namespace proposalfile::walk
