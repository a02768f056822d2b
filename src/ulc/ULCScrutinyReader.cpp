// The reader of the ULC scrutiny section (layout in ULCSectionLayout.h).

#include "ulc/SchemeTables.h"
#include "ulc/ULCSectionLayout.h"
#include "ulc/frmScrutinyULC.h"
#include "ulc/mdlULC.h"

#include "platform/Convert.h"
#include "platform/RuntimeError.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/HeldOnce.h"
#include "proposalfile/NumberedRecords.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/docNTS.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

namespace mdlULC {

namespace {

using namespace ulcsection;
using proposalfile::Counted;
using proposalfile::Note;
using proposalfile::Quoted;
using proposalfile::QuotedBoth;
using proposalfile::WasWere;

// One EXTRACT-n block as read, every value already split into its parts and
// every number judged. An order part written empty (what a save writes for
// an extract without that order) is read as one row of empty values, so the
// next save writes its empty values ("########" for 8(4), the 17 empty
// header values and 7 empty pairs for 20(a)(1)).
struct Block {
    QString name;                   // the tag and the place, "EXTRACT-3 (block 2)", for the notes
    qint32 place = 0;               // 1 for the section's first block
    std::optional<qint32> number;   // the n of its tag
    std::optional<proposalfile::Attribute> docType;   // DOCTYPE as the file holds it, if it has one
    // Its tag: EXTRACT-n, EXTRACT- with one change before its digits (read
    // as the n they give), or another, read as a block as it holds parts.
    enum class Tag { Sound, OneChange, Other } tag = Tag::Sound;
    xml::XmlNode node;              // the block as the file holds it, quoted whole when it is left out
    QStringList area, order, us84;
    bool us84Row = true;            // false: no 8(4) header row, as a new proposal has none
    QList<QStringList> plots;
    QStringList us20a1;
    bool us20a1Row = true;          // false: no 20(a)(1) header row and no scheme figures
    std::optional<QStringList> fld2, fld3;
    QStringList us22;
    std::optional<double> areaNumber;   // the area when it is a number
    QString areaRead;                   // the area as the file holds it
    QString areaNote;                   // what is wrong with it, noted once the area the save writes is known
    bool areaTaken = true;              // false when the area read is no number, which the save does not write
    // The owners the block names: those its area division begins with, or
    // its order when the area division names none.
    QString names() const;
};

QStringList emptyValues(std::size_t n)
{
    return QStringList(qsizetype(n), QString());
}

// The orders of an extract that no block holds: the rows a block without
// orders gives, the area division with the extract's owners and status "0".
Block emptyOrders(const QString& names)
{
    Block b;
    b.area = QStringList{names, QString(), QStringLiteral("0")};
    b.order = emptyValues(kOrderColumns.size());
    b.order[0] = names;
    b.us84 = emptyValues(kUS84Columns.size());
    b.us20a1 = emptyValues(kUS20a1Columns.size());
    b.fld2 = emptyValues(kSchemeColumns.size());
    b.fld3 = emptyValues(kSchemeColumns.size());
    b.us22 = emptyValues(kUS22Columns.size());
    return b;
}

struct Section {
    int docControl = 0;                 // 1 the 7/12 extract, 2 the property card, 0 neither
    std::optional<QString> noOfExtract; // the text of NOOFEXTRACT when the section has one
    QList<Block> blocks;
};

// "the 3 extracts present were read", "the 1 plot present was read".
QString presentRead(qint64 n, const QString& one, const QString& many)
{
    return QStringLiteral("the %1 present %2 read").arg(Counted(n, one, many), WasWere(n));
}

// "8 extracts, the section holds 7; those were read".
QString countNotHeld(qint64 wanted, qint64 held, const QString& one, const QString& many, const QString& holder)
{
    return QStringLiteral("%1, %2 holds %3; %4 read")
        .arg(Counted(wanted, one, many), holder)
        .arg(held)
        .arg(held == 1 ? QStringLiteral("that one was") : QStringLiteral("those were"));
}

// Which children stand out of the order the writer writes them in. `rank`
// is each child's place in that order (-1: a child left out, which counts
// for nothing), `weight` what a child of a place weighs. The children in
// order are the heaviest run of them whose places never fall (between runs
// of one weight, the one of the later children); every other child read
// stands out of order. There are only a few places, so one walk does.
QList<bool> outOfOrder(const QList<int>& rank, const std::function<int(int)>& weight)
{
    struct Run {
        int weight = 0;
        int last = -1;
    };
    const auto heavier = [](const Run& a, const Run& b) { return a.weight > b.weight || (a.weight == b.weight && a.last > b.last); };
    const int n = int(rank.size());
    QList<Run> best(rank.isEmpty() ? 0 : *std::max_element(rank.begin(), rank.end()) + 1);   // by the place of the run's last child
    QList<int> before(n, -1);
    for (int i = 0; i < n; ++i) {
        const int r = rank[i];
        if (r < 0)
            continue;
        Run from;
        for (int q = 0; q <= r; ++q)
            if (best[q].last >= 0 && heavier(best[q], from))
                from = best[q];
        const Run run{from.weight + weight(r), i};
        before[i] = from.last;
        if (!heavier(best[r], run))
            best[r] = run;
    }
    Run heaviest;
    for (const Run& run : best)
        if (run.last >= 0 && heavier(run, heaviest))
            heaviest = run;
    QList<bool> out(n, false);
    for (int i = 0; i < n; ++i)
        out[i] = rank[i] >= 0;
    for (int i = heaviest.last; i >= 0; i = before[i])
        out[i] = false;
    return out;
}

// Where a child stands, for a note on it: "first", "after ULCORDER".
QString standing(const QList<xml::XmlNode>& kids, int i)
{
    return i == 0 ? QStringLiteral("first") : QStringLiteral("after ") + kids[i - 1].nodeName();
}

// The one of `names` the tag is written with one change from, among those
// `among`: -1 when it fits none, or more than one.
template <std::size_t N>
int fitsOne(const QString& tag, const std::array<const char*, N>& names, const std::array<bool, N>& among)
{
    int fits = -1;
    for (std::size_t k = 0; k < N; ++k) {
        if (!among[k] || !proposalfile::OneChangeFrom(tag, QString::fromLatin1(names[k])))
            continue;
        if (fits >= 0)
            return -1;
        fits = int(k);
    }
    return fits;
}

// Which of `names` a child whose tag names none of them is, by its tag
// written with one change: the one it fits among those `lacking` (no child
// carries them); fitting none of those, the one it fits among the others,
// read already, of which it is a copy (`copy`). -1 when it fits none, or
// more than one: it is read by its place.
template <std::size_t N>
int byItsName(const QString& tag, const std::array<const char*, N>& names, const std::array<bool, N>& lacking, bool& copy)
{
    copy = false;
    if (const int k = fitsOne(tag, names, lacking); k >= 0)
        return k;
    std::array<bool, N> all;
    all.fill(true);
    const int k = fitsOne(tag, names, all);
    copy = k >= 0;
    return k;
}

// The note on a child read as `name` by its tag written with one change.
QString byOneChange(QLatin1String name)
{
    return QStringLiteral("read as %1 by its name, written with one change; the next save writes it as %1").arg(name);
}

// A plot row's tag: US-84-PLOT- followed by anything, or that prefix with
// one change followed by digits ("US-84-PLOT3", "US-84-PLT-2").
bool isPlotTag(const QString& tag)
{
    return tag.startsWith(QLatin1String(kPlot), Qt::CaseInsensitive) || !proposalfile::MistypedPrefixDigits(tag, kPlot).isEmpty();
}

// The number a plot row's tag gives, if any.
std::optional<int> plotTagNumber(const QString& tag)
{
    const QString digits = tag.startsWith(QLatin1String(kPlot), Qt::CaseInsensitive) ? tag.mid(QLatin1String(kPlot).size())
                                                                                        : proposalfile::MistypedPrefixDigits(tag, kPlot);
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The note on a second child of a part or element `name`, quoted whole;
// `before`: it stands before the one read (a copy under a mistyped tag).
QString anotherOne(const char* name, const xml::XmlNode& node, bool before = false)
{
    return QStringLiteral("another %1 %2 the one read, %3; left out; the next save leaves it out")
        .arg(QLatin1String(name), before ? QStringLiteral("before") : QStringLiteral("after"), proposalfile::QuotedElement(node));
}

// The notes on a section, held until the section is applied: a note on a
// part read with more or fewer values than it holds ends with the part as
// the next save writes it, which the tables tell only then. Passed on in
// the order noted.
class HeldNotes {
public:
    explicit HeldNotes(const FaultSink& out) : m_out(out) { }
    // Where the notes go meanwhile (nothing without a sink to pass them on).
    FaultSink sink()
    {
        if (!m_out)
            return {};
        return [this](const QString& where, const QString& what, Note note) { m_lines.append({where, what, note, m_block}); };
    }
    qsizetype count() const { return m_lines.size(); }
    void amend(qsizetype line, const QString& more) { m_lines[line].what += more; }
    // The block whose reading the notes made from now on are of (0: none).
    void reading(qint32 block) { m_block = block; }
    // Passes the notes on; those made while reading a block that was left
    // out whole (`leftOut`, by place), whose note quotes it, are not.
    void passOn(const QSet<qint32>& leftOut = {})
    {
        for (const Line& l : std::as_const(m_lines))
            if (l.block == 0 || !leftOut.contains(l.block))
                m_out(l.where, l.what, l.note);
        m_lines.clear();
    }

private:
    struct Line {
        QString where, what;
        Note note;
        qint32 block = 0;
    };
    FaultSink m_out;
    QList<Line> m_lines;
    qint32 m_block = 0;
};

// A part of a block: the element, and for a plot row or a scheme row of
// ULC-US-20a1 its number (from 1).
struct PartOf {
    const char* element;
    int row = 0;
    bool scheme = false;
};

// A note on a part read with more or fewer values than it holds, to be
// ended with the part as the next save writes it.
struct PartEnding {
    qsizetype line;   // among the held notes
    qint32 place;     // the block's
    PartOf part;
    QString read;
    int value = -1;   // a note on one value of the part: which (from 0)
};

class SectionReader {
public:
    // `extracts`: the number of extracts the section's blocks go to, for
    // each of which the next save writes a block (read on its own, the
    // section's blocks are its extracts).
    SectionReader(const QString& where, HeldNotes& notes, std::optional<qsizetype> extracts = std::nullopt)
        : m_where(where), m_notes(notes), m_fault(notes.sink()), m_extracts(extracts)
    {
    }

    // The notes on parts that end with the part as the next save writes it.
    const QList<PartEnding>& endings() const { return m_endings; }

    // The section's children: DOCCONTROLLINGOWNERSHIP and NOOFEXTRACT are
    // known by their names wherever they stand (the first child of each
    // name; another is left out, noted with it quoted whole). One no child
    // names is, wherever it stands, the child whose tag is its name with
    // one change (the first; another is left out the same way, as is one
    // whose tag fits only one of the two, which a child of its name holds)
    // when that child holds no elements, as a block does, and its tag fits
    // no other of the two missing; else the child at its place (the first
    // child, the one right after DOCCONTROLLINGOWNERSHIP) when that child's
    // tag names nothing and it holds no elements; else it is missing,
    // noted. Every other child is a block, whatever its tag, in its order.
    // The save writes the two first: one standing elsewhere is noted.
    Section read(const xml::XmlNode& section)
    {
        Section s;
        if (const QString note = proposalfile::TextAmongElements(section); !note.isEmpty() && m_fault)
            m_fault(m_where, note, Note::Elsewhere);
        const QList<xml::XmlNode> kids = section.elements();
        const int n = int(kids.size());
        static constexpr std::array<const char*, 2> kHead{kDocControl, kNoOfExtract};
        std::array<int, 2> at{-1, -1};
        std::array<bool, 2> byName{false, false};   // found by its name written with one change
        QList<int> rank(n, 2);   // the writer's place of each child: the two, then the blocks
        QMap<int, int> copies;
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < 2; ++k)
                if (kids[i].isNamed(kHead[std::size_t(k)])) {
                    if (at[std::size_t(k)] < 0)
                        at[std::size_t(k)] = i;
                    else
                        copies.insert(i, k);
                    rank[i] = -1;
                }
        const auto mistyped = [&](int i) {
            return i >= 0 && i < n && rank[i] == 2 && !kids[i].nodeName().startsWith(QLatin1String(kExtract), Qt::CaseInsensitive)
                   && kids[i].elements().isEmpty() && !proposalfile::HoldsMark(kids[i]);
        };
        {
            const std::array<bool, 2> lacking{at[0] < 0, at[1] < 0};
            for (int i = 0; i < n; ++i) {
                if (!mistyped(i))
                    continue;
                bool copy = false;
                const int k = byItsName(kids[i].nodeName(), kHead, lacking, copy);
                if (k < 0)
                    continue;
                if (!copy && at[std::size_t(k)] < 0) {
                    at[std::size_t(k)] = i;
                    byName[std::size_t(k)] = true;
                } else {
                    copies.insert(i, k);
                }
                rank[i] = -1;
            }
        }
        if (at[0] < 0 && mistyped(0))
            at[0] = 0;
        if (at[1] < 0 && at[0] >= 0 && mistyped(at[0] + 1))
            at[1] = at[0] + 1;
        for (int k = 0; k < 2; ++k)
            if (at[std::size_t(k)] >= 0)
                rank[at[std::size_t(k)]] = k;
        // As few out of order as can be; between one of the two and one
        // block, the one of the two.
        const QList<bool> moved = outOfOrder(rank, [](int r) { return r < 2 ? 2 : 3; });
        // Without an extract read the next save writes no section: one note
        // says so, naming what the section holds but its blocks, each of
        // which is noted as it is left out.
        const bool dropped = m_extracts && *m_extracts == 0 && n > 0;
        if (dropped) {
            QStringList heads;
            for (int k = 0; k < 2; ++k)
                if (at[std::size_t(k)] >= 0)
                    heads << proposalfile::QuotedElement(kids[at[std::size_t(k)]]);
            tell(QString(), QStringLiteral("no extract was read, so the next save leaves the section out")
                                + (heads.isEmpty() ? QString() : QStringLiteral(", %1 with it").arg(heads.join(QStringLiteral(" and ")))),
                 Note::Elsewhere);
        }
        const auto head = [&](int k) {
            const int i = at[std::size_t(k)];
            const QLatin1String name(kHead[std::size_t(k)]);
            if (dropped)
                return valueOf(kids[i], name);
            if (byName[std::size_t(k)])
                tell(kids[i].nodeName(), byOneChange(name));
            else if (!kids[i].isNamed(name))
                tell(kids[i].nodeName(), QStringLiteral("read as %1 by its place; the next save writes it as %1").arg(name));
            if (moved[i])
                tell(kids[i].nodeName(),
                     QStringLiteral("stands %1%2; the next save writes it %3")
                         .arg(standing(kids, i),
                              kids[i].isNamed(name) ? QStringLiteral("; read as %1 by its name").arg(name) : QString(),
                              k == 0 ? QStringLiteral("first") : QStringLiteral("after ") + QLatin1String(kDocControl)));
            return valueOf(kids[i], name);
        };
        // The save writes the option the window stands on: a window not
        // loaded yet starts on the 7/12 extract.
        const auto option = [] {
            const frmScrutinyULC& window = frmScrutinyULC::instance();
            return window.isLoaded() && window.optDocCtrlOwn[1]->value() ? QStringLiteral("2") : QStringLiteral("1");
        };
        if (at[0] >= 0) {
            const QString text = head(0);
            const double v = convert::IsNumber(convert::AsciiDigits(text)) ? convert::ToDouble(convert::AsciiDigits(text)) : 0;
            s.docControl = v == 1 ? 1 : v == 2 ? 2 : 0;
            if (dropped) {
                // Said in the note on the section left out.
            } else if (s.docControl == 0) {
                fault(QLatin1String(kDocControl),
                      Quoted(text) + QStringLiteral(" is neither 1 nor 2; the option was left as it was; ")
                          + proposalfile::NextSaveWrites(option()),
                      Note::Elsewhere);
            } else {
                noteWritten(QLatin1String(kDocControl), text, QString::number(s.docControl));
            }
        } else if (n > 0 && !dropped) {
            fault(QLatin1String(kDocControl), proposalfile::IsMissing(section, kDocControl) + QStringLiteral("; the option was left as it was; ")
                                                  + proposalfile::NextSaveWrites(option()));
        }
        // Every block present is read, whatever the count says. A child that
        // holds no part of a block (text alone, other elements, or where an
        // element was taken from it) is no block: left out, quoted whole.
        // One of a block's name that holds nothing is a block lacking every
        // part, as an emptied record is.
        QList<int> blocks;
        for (int i = 0; i < n; ++i) {
            if (rank[i] != 2)
                continue;
            if (!proposalfile::HoldsBlockParts(kids[i]) && !proposalfile::EmptyBlock(kids[i])) {
                tell(kids[i].nodeName(),
                     QStringLiteral("holds no part of a block; %1 was left out; the next save leaves it out")
                         .arg(proposalfile::QuotedElement(kids[i])),
                     Note::Elsewhere);
                continue;
            }
            blocks.append(i);
        }
        const int m = int(blocks.size());
        if (at[1] >= 0) {
            s.noOfExtract = head(1);
            if (!dropped)
                noteCount(QLatin1String(kNoOfExtract), *s.noOfExtract, m, m_extracts.value_or(m), QStringLiteral("extract"),
                          QStringLiteral("extracts"), QStringLiteral("the section"));
        } else if (n > 0 && !dropped) {
            fault(QLatin1String(kNoOfExtract), proposalfile::IsMissing(section, kNoOfExtract) + QStringLiteral("; ")
                                                   + presentRead(m, QStringLiteral("extract"), QStringLiteral("extracts"))
                                                   + QStringLiteral("; ")
                                                   + proposalfile::NextSaveWrites(QString::number(m_extracts.value_or(m))));
        }
        for (auto it = copies.cbegin(); it != copies.cend(); ++it)
            tell(kids[it.key()].nodeName(),
                 anotherOne(kHead[std::size_t(it.value())], kids[it.key()], it.key() < at[std::size_t(it.value())]), Note::Elsewhere);
        for (int b = 0; b < m; ++b) {
            const int i = blocks[b];
            m_notes.reading(b + 1);
            if (moved[i] && !dropped)
                tell(kids[i].nodeName() + QStringLiteral(" (block %1)").arg(b + 1),
                     QStringLiteral("stands %1; the next save writes the blocks after %2").arg(standing(kids, i), QLatin1String(kNoOfExtract)));
            s.blocks.append(readBlock(kids[i], b + 1));
            m_notes.reading(0);
        }
        return s;
    }

private:

    // The text of an element that holds a value; one that holds elements is
    // read as their text joined, noted.
    QString valueOf(const xml::XmlNode& node, const QString& where) const
    {
        if (const QString note = proposalfile::ElementsInValue(node); !note.isEmpty())
            fault(where, note, Note::Elsewhere);
        return node.text();
    }

    // Text standing among a section's or block's elements, noted as left out.
    void strayText(const xml::XmlNode& node, const QString& where) const
    {
        if (const QString note = proposalfile::TextAmongElements(node); !note.isEmpty())
            tell(where, note, Note::Elsewhere);
    }

    // `note`: Note::Elsewhere for a note that says a part or a value was
    // left out or not taken.
    void fault(const QString& where, const QString& what, Note note = Note::Plain) const
    {
        m_noted.insert(where);
        tell(where, what, note);
    }

    // A note that says nothing of the values at `where` (a tag read by its
    // place): the values are still noted on their own.
    void tell(const QString& where, const QString& what, Note note = Note::Plain) const
    {
        if (m_fault)
            m_fault(where.isEmpty() ? m_where : m_where + QLatin1Char('/') + where, what, note);
    }

    // A count or choice the next save writes as the number it is ("2.0",
    // " 2" as "2"): noted with both.
    void noteWritten(const QString& where, const QString& read, const QString& written) const
    {
        if (read != written)
            fault(where, proposalfile::SaveWritesOtherwise(read, written));
    }

    // A count of the section's blocks or of a block's plot rows (`read`, as
    // the file holds it) against the `held` elements present, every one of
    // which is read; the next save writes `written`. A count that is no
    // whole number, or not that of the elements, is noted with what the
    // save writes; one written otherwise than its number as well.
    void noteCount(const QString& where, const QString& read, qint64 held, qint64 written, const QString& one,
                   const QString& many, const QString& holder) const
    {
        const QString writes = QStringLiteral("; ") + proposalfile::NextSaveWrites(QString::number(written));
        const std::optional<qint32> wanted = convert::WholeNumber(convert::AsciiDigits(read));
        if (!wanted)
            fault(where, Quoted(read) + QStringLiteral(" is not a whole number; ") + presentRead(held, one, many) + writes);
        else if (*wanted != held)
            fault(where, Quoted(read) + QStringLiteral(" counts ") + countNotHeld(*wanted, held, one, many, holder) + writes);
        else
            noteWritten(where, read, QString::number(written));
    }

    // The values of a part as the next save writes them, without the
    // blanks at their ends: one written otherwise, and not noted already,
    // is noted with both. `first`: the first value the check takes (the
    // owners' names go by the extract's).
    void noteTrimmed(const QStringList& values, const QString& where, int first = 0,
                     const std::function<QString(int)>& place = {}) const
    {
        for (int k = first; k < values.size(); ++k) {
            const QString here = place ? place(k) : where + QStringLiteral(" value %1").arg(k + 1);
            const QString written = convert::TrimBlanks(values[k]);
            if (written != values[k] && !m_noted.contains(here) && !m_noted.contains(where))
                fault(here, proposalfile::SaveWritesOtherwise(values[k], written));
        }
    }

    // The text of the part `part` split on the separator into exactly n
    // parts: parts the text does not have are empty; parts beyond n (a
    // value that held the separator) are left out. Either is noted, with
    // the whole part as the next save writes it.
    QStringList parts(const QString& text, int n, const QString& where, const PartOf& part, QChar separator = QLatin1Char('#'),
                      int least = -1)
    {
        QStringList p = text.split(separator);
        // Fewer values than the writer writes (but for an empty part: no
        // order): the rest are empty, as the next save writes them.
        if (p.size() < (least < 0 ? n : least) && !text.isEmpty()) {
            fault(where, QStringLiteral("%1 has %2, %3 are read; the values after value %4 were read as empty")
                             .arg(Quoted(text), Counted(p.size(), QStringLiteral("value joined by \"%1\"").arg(separator),
                                                        QStringLiteral("values joined by \"%1\"").arg(separator)))
                             .arg(n)
                             .arg(p.size()));
            endWithSaved(part, text);
        }
        if (p.size() > n) {
            fault(where,
                  QStringLiteral("%1 has %2 values joined by \"%3\", %4 are read; the rest were left out")
                      .arg(Quoted(text))
                      .arg(p.size())
                      .arg(separator)
                      .arg(n),
                  Note::Elsewhere);
            endWithSaved(part, text);
        }
        while (p.size() < n)
            p.append(QString());
        return p.mid(0, n);
    }

    // The values of an order that its window shows in one-line boxes: a
    // value longer than such a box holds is cut there, and noted as the
    // other boxes a file fills are, with the part kept as the next save
    // writes it (`trimmed`: without the blanks at its ends, as the writer
    // writes every value but the section-22 figures). The window would cut
    // it when it saves. Run once every other note on the values is made.
    void fitBoxes(QStringList& values, const QString& where, int count, bool trimmed = true) const
    {
        for (int k = 0; k < count && k < values.size(); ++k) {
            if (values[k].size() <= kOrderBoxLength)
                continue;
            const QString kept = values[k].left(kOrderBoxLength);
            fault(where + QStringLiteral(" value %1").arg(k + 1),
                  proposalfile::CutOff(values[k], kOrderBoxLength) + QStringLiteral("; ")
                      + proposalfile::NextSaveWrites(trimmed ? convert::TrimBlanks(kept) : kept, values[k]),
                  Note::Elsewhere);
            values[k] = kept;
        }
    }

    // A value the program computes with or checks: a plain number (or an
    // empty value) is taken as written; digits grouped in thousands are
    // taken as that number, noted; anything else is not taken, noted, and
    // the value is empty, as a new row has it. `box` names the box or cell
    // that shows it.
    void number(QString& value, const QString& where, const QString& box, bool whole = false) const
    {
        const proposalfile::NumberNote n = proposalfile::ReadNumberValue(value, box, whole);
        if (n.note.isEmpty()) {
            // A tab or line break around the number (a pasted cell's) is
            // none of it.
            if (const QString ascii = convert::TrimCellBlanks(convert::AsciiDigits(value)); ascii != value) {
                fault(where, proposalfile::SaveWritesOtherwise(value, ascii));
                value = ascii;
            }
            return;
        }
        // Not taken, the value is empty, as the next save writes it.
        if (n.value)
            fault(where, n.note);
        else
            fault(where, n.note + QStringLiteral("; ") + proposalfile::NextSaveWrites(QString()), Note::Elsewhere);
        value = n.value.value_or(QString());
    }

    // A code of a list (the document status, the order chosen, the kind of
    // scheme), an answer or a date of an order, which the program reads as
    // no free text: a tab or line break around it (a pasted cell's, Enter
    // pressed before the closing tag) is none of it; it is read as the
    // value alone, noted with what the save writes. Blanks alone around it
    // the save leaves off, noted with the other values (noteTrimmed).
    void valueAlone(QString& value, const QString& where) const
    {
        const QString alone = convert::TrimCellBlanks(value);
        if (alone == value)
            return;
        fault(where, proposalfile::SaveWritesOtherwise(value, alone));
        value = alone;
    }

    // The parts of a block in the order the writer writes them; the plot
    // rows stand between NO-OF-PLOT and ULC-US-20a1.
    enum Part { AreaPart, OrderPart, US84Part, CountPart, US20a1Part, US22Part, PartCount };
    static constexpr std::array<const char*, PartCount> kParts{kArea, kOrder, kUS84, kNoOfPlot, kUS20a1, kUS22};
    // The place of each part, and of the plot rows, in the writer's order.
    static constexpr int kPlotRank = 4;
    static constexpr int rankOf(int part) { return part < kPlotRank ? part : part + 1; }

    // The children of a block as the parts they are read as. A child whose
    // tag is the name of a part is that part wherever it stands; another
    // child of that name after it is a copy, left out. A part no child
    // names is, wherever it stands, the child whose tag is its name with one
    // change ("ULC-US84") when that child's tag names nothing and fits no
    // other part the block lacks; a later child that fits it too is a copy,
    // left out, as is a child whose tag fits only one part, which a child
    // of its name holds. Else it is the child standing where the part
    // belongs when that child's tag names nothing: a part of the head
    // right after the part before it (AREADIVISION: the first child), else
    // right before the part after it; ULC-US-22 right after ULC-US-20a1,
    // ULC-US-20a1 right before ULC-US-22, else the last child; when neither
    // is named the last two children (the last alone when the child before
    // it is a plot row or a part). Else the part is missing: so a part
    // deleted moves no other part.
    // Every child tagged as a plot row (US-84-PLOT-, or that prefix with one
    // change, followed by digits) is one, wherever it stands; so is a child
    // whose tag names nothing that stands among the plot rows, after the
    // head and before the 20(a)(1) and section-22 parts. The plot rows are
    // read by their places among them. Any other child is no part.
    // The parts and plot rows in the writer's order are the heaviest run of
    // them in that order (a part weighs 3, a plot row 2: as few out of order
    // as can be, between one part and one plot row the plot row); any other
    // stands elsewhere than the next save writes it, and is noted.
    struct Layout {
        std::array<int, PartCount> at{-1, -1, -1, -1, -1, -1};   // each part's child, -1: missing
        std::array<bool, PartCount> byName{};                     // found by its name written with one change
        QList<int> plots;                                          // the plot rows' children in their order
        QList<int> rank;     // the writer's place of each child read as a part or a plot row, -1 for one left out
        QList<bool> moved;   // the part or plot row stands out of the writer's order
        // The children left out, in their order: each with the part it is
        // another child of, -1 for a child of no part.
        QMap<int, int> leftOut;
        bool kept(int i) const { return rank[i] >= 0 && !moved[i]; }
    };
    static Layout layoutOf(const QList<xml::XmlNode>& kids)
    {
        const int n = int(kids.size());
        constexpr int kNoName = -1, kPlotTag = -2;
        QList<int> named(n, kNoName);   // the part a child's tag names
        Layout l;
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < PartCount; ++k)
                if (kids[i].isNamed(kParts[std::size_t(k)]))
                    named[i] = k;
            if (named[i] == kNoName && isPlotTag(kids[i].nodeName())) {
                named[i] = kPlotTag;
                continue;
            }
            if (named[i] >= 0) {
                int& at = l.at[std::size_t(named[i])];
                if (at < 0)
                    at = i;
                else
                    l.leftOut.insert(i, named[i]);
            }
        }
        {
            std::array<bool, PartCount> lacking{};
            for (int k = 0; k < PartCount; ++k)
                lacking[std::size_t(k)] = l.at[std::size_t(k)] < 0;
            for (int i = 0; i < n; ++i) {
                if (named[i] != kNoName)
                    continue;
                bool copy = false;
                const int k = byItsName(kids[i].nodeName(), kParts, lacking, copy);
                if (k < 0)
                    continue;
                named[i] = k;
                int& at = l.at[std::size_t(k)];
                if (!copy && at < 0) {
                    at = i;
                    l.byName[std::size_t(k)] = true;
                } else {
                    l.leftOut.insert(i, k);
                }
            }
        }
        // A child of no part's name, not taken yet; read by its place only
        // where it holds a value.
        const auto unnamed = [&](int i) {
            return i >= 0 && i < n && named[i] == kNoName && std::find(l.at.begin(), l.at.end(), i) == l.at.end();
        };
        const auto free = [&](int i) { return unnamed(i) && valueShaped(kids[i]); };
        for (int k = AreaPart; k <= CountPart; ++k) {
            if (l.at[std::size_t(k)] >= 0)
                continue;
            const int previous = k == AreaPart ? -1 : l.at[std::size_t(k - 1)];
            const int next = k == CountPart ? -1 : l.at[std::size_t(k + 1)];
            if (const int after = k == AreaPart ? 0 : previous >= 0 ? previous + 1 : -1; free(after))
                l.at[std::size_t(k)] = after;
            else if (next > 0 && free(next - 1))
                l.at[std::size_t(k)] = next - 1;
        }
        int& i20 = l.at[US20a1Part];
        int& i22 = l.at[US22Part];
        if (i20 >= 0 && i22 < 0 && free(i20 + 1))
            i22 = i20 + 1;
        else if (i22 >= 0 && i20 < 0 && free(i22 - 1))
            i20 = i22 - 1;
        if (i20 < 0 && i22 < 0) {
            if (free(n - 1) && free(n - 2)) {
                i20 = n - 2;
                i22 = n - 1;
            } else if (free(n - 1)) {
                i20 = n - 1;
            }
        } else if (i20 < 0 || i22 < 0) {
            // Its partner stands elsewhere: the last child, which the plot
            // rows and the partner come before.
            if (free(n - 1))
                (i20 < 0 ? i20 : i22) = n - 1;
        }

        l.rank = QList<int>(n, -1);
        for (int k = 0; k < PartCount; ++k)
            if (l.at[std::size_t(k)] >= 0)
                l.rank[l.at[std::size_t(k)]] = rankOf(k);
        for (int i = 0; i < n; ++i)
            if (named[i] == kPlotTag)
                l.rank[i] = kPlotRank;
        l.moved = outOfOrder(l.rank, [](int r) { return r == kPlotRank ? 2 : 3; });

        // Between the head and the 20(a)(1) and section-22 parts, as they
        // stand in order, a child whose tag names nothing is a plot row.
        int head = -1, tail = n;
        for (int i = 0; i < n; ++i)
            if (l.kept(i) && l.rank[i] < kPlotRank)
                head = i;
        for (int i = n - 1; i > head; --i)
            if (l.kept(i) && l.rank[i] > kPlotRank)
                tail = i;
        for (int i = 0; i < n; ++i) {
            if (!unnamed(i))
                continue;
            if (i > head && i < tail && free(i))
                l.rank[i] = kPlotRank;
            else
                l.leftOut.insert(i, -1);
        }
        for (int i = 0; i < n; ++i)
            if (l.rank[i] == kPlotRank)
                l.plots.append(i);
        return l;
    }

    // What the next save writes right before the part k, for a note on a
    // part standing elsewhere: "first", "after ULCORDER".
    static QString writtenAfter(int k, qsizetype plots)
    {
        if (k == AreaPart)
            return QStringLiteral("first");
        if (k == US20a1Part && plots > 0)
            return QStringLiteral("after %1%2").arg(QLatin1String(kPlot)).arg(plots);
        return QStringLiteral("after ") + QLatin1String(kParts[std::size_t(k - 1)]);
    }

    // The part k of a block, or a null node (noted as missing) when the
    // block has none; a part taken by its place under another tag, and one
    // standing out of the writer's order, are noted.
    xml::XmlNode child(const QList<xml::XmlNode>& kids, const Layout& layout, int k, const QString& block,
                       const std::optional<QString>& written = std::nullopt) const
    {
        const char* name = kParts[std::size_t(k)];
        const int i = layout.at[std::size_t(k)];
        if (i < 0) {
            missing(name, block, written);
            return {};
        }
        if (layout.byName[std::size_t(k)])
            tell(block + QLatin1Char('/') + kids[i].nodeName(), byOneChange(QLatin1String(name)));
        else
            notePartTag(kids[i], name, block);
        if (layout.moved[i])
            tell(block + QLatin1Char('/') + kids[i].nodeName(),
                 QStringLiteral("stands %1%2; the next save writes it %3")
                     .arg(standing(kids, i),
                          kids[i].isNamed(name) ? QStringLiteral("; read as %1 by its name").arg(QLatin1String(name)) : QString(),
                          writtenAfter(k, layout.plots.size())));
        return kids[i];
    }

    // What the next save writes for a part of n values all empty.
    static QString emptyPart(std::size_t n, QChar separator = QLatin1Char('#'))
    {
        return QString(qsizetype(n) - 1, separator);
    }

    // A part or value written empty that stands for n values: the next save
    // writes them, empty, with the separators between them. Noted with both.
    void noteEmptied(const QString& text, std::size_t n, const QString& where, QChar separator = QLatin1Char('#')) const
    {
        if (text.isEmpty())
            noteWritten(where, text, emptyPart(n, separator));
    }

    // A part the block lacks, read as empty; `written`: what the next save
    // writes in its place, when the block alone decides it.
    void missing(const char* name, const QString& block, const std::optional<QString>& written = std::nullopt) const
    {
        fault(block, QLatin1String(name) + QLatin1Char(' ') + proposalfile::IsMissing(m_block, name) + QStringLiteral("; its values were read as empty")
                         + (written ? QStringLiteral("; ") + proposalfile::NextSaveWrites(*written) : QString()));
    }

    // Can the child be read as a value, by its place: text, or text with
    // elements of text alone that name no part of a block (inline marks)?
    static bool valueShaped(const xml::XmlNode& node)
    {
        if (!proposalfile::HasValueShape(node))
            return false;
        for (const xml::XmlNode& kid : node.elements()) {
            if (isPlotTag(kid.nodeName()) || kid.nodeName().startsWith(QLatin1String(kExtract), Qt::CaseInsensitive))
                return false;
            for (const char* part : kParts)
                if (kid.isNamed(part))
                    return false;
        }
        return true;
    }

    // A part taken by its place whose tag is not its name: noted.
    void notePartTag(const xml::XmlNode& node, const char* name, const QString& block) const
    {
        if (!node.isNamed(name))
            tell(block + QLatin1Char('/') + node.nodeName(),
                  QStringLiteral("read as %1 by its place; the next save writes it as %1").arg(QLatin1String(name)));
    }

    Block readBlock(const xml::XmlNode& node, qint32 place)
    {
        // Every note on a block names its place beside its tag: two blocks
        // may carry one tag.
        const QString tag = node.nodeName();
        const QString where = tag + QStringLiteral(" (block %1)").arg(place);
        const QList<xml::XmlNode> kids = node.elements();
        Block b;
        b.name = where;
        b.place = place;
        b.node = node;
        m_place = place;
        m_block = node;
        m_notes.reading(place);
        {
            const QString digits = tag.mid(QLatin1String(kExtract).size());
            bool ok = false;
            const qint32 n = digits.toInt(&ok);
            if (ok && n >= 1 && tag.compare(QLatin1String(kExtract) + QString::number(n), Qt::CaseInsensitive) == 0) {
                b.number = n;
            } else if (const QString written = proposalfile::MistypedPrefixDigits(tag, kExtract); !written.isEmpty()) {
                // EXTRACT- written with one change: the number its digits give.
                b.tag = Block::Tag::OneChange;
                const qint32 m = written.toInt(&ok);
                if (ok && m >= 1 && !(written.size() > 1 && written.front() == QLatin1Char('0')))
                    b.number = m;
            } else {
                b.tag = Block::Tag::Other;
            }
        }
        strayText(node, where);
        b.docType = proposalfile::AttributeRead(node, kDocType);
        const auto at = [&where](const char* element) { return where + QLatin1Char('/') + QLatin1String(element); };
        const auto value = [](const QString& element, int k) { return element + QStringLiteral(" value %1").arg(k + 1); };

        const Layout layout = layoutOf(kids);
        b.area = parts(valueOf(child(kids, layout, AreaPart, where), at(kArea)), int(kAreaColumns.size()), at(kArea), {kArea});
        {
            // Noted with the area the next save writes, the extract's, once
            // the block's extract is known (readSection).
            QString& area = b.area[1];
            b.areaRead = area;
            m_noted.insert(value(at(kArea), 1));
            const proposalfile::NumberNote n = proposalfile::ReadNumberValue(area, QStringLiteral("the Area of the area division"));
            if (!n.note.isEmpty()) {
                b.areaNote = n.note;
                b.areaTaken = n.value.has_value();
                area = n.value.value_or(QString());
            } else {
                area = convert::AsciiDigits(area);
            }
            if (!convert::TrimValueBlanks(area).isEmpty()) {
                try {
                    b.areaNumber = convert::ToDouble(area);
                } catch (const RuntimeError&) {
                    b.areaNote = Quoted(area) + QStringLiteral(" is too large a number; the Area of the area division was left as "
                                                               "a new window has it");
                    b.areaTaken = false;
                    area.clear();
                }
            }
        }
        // A missing order is written with the extract's owners once the
        // block went to its extract (noted with the values then); read on
        // its own, empty.
        b.order = parts(valueOf(child(kids, layout, OrderPart, where,
                                      m_extracts ? std::nullopt : std::optional<QString>(emptyPart(kOrderColumns.size()))),
                                at(kOrder)),
                        int(kOrderColumns.size()), at(kOrder), {kOrder});
        // The document status and the order chosen: positions in their lists.
        valueAlone(b.area[2], value(at(kArea), 2));
        valueAlone(b.order[1], value(at(kOrder), 1));

        // Written empty when the extract has no 8(4) header (its plot rows
        // need none): read as no header, as a new proposal has it, so that
        // the next save writes it empty again. Missing, one row of empty
        // values.
        const xml::XmlNode us84 = child(kids, layout, US84Part, where, emptyPart(kUS84Columns.size()));
        const QString us84Text = valueOf(us84, at(kUS84));
        b.us84Row = us84.isNull() || !us84Text.isEmpty();
        b.us84 = parts(us84Text, int(kUS84Columns.size()), at(kUS84), {kUS84});
        valueAlone(b.us84[1], value(at(kUS84), 1));   // the result date
        {
            const struct {
                int k;
                const char* box;
            } figures[] = {{4, "Total Area Under Ownership (txtTotAreaOwnerShip)"},
                           {5, "Area Deduction (txtAreaDeduction)"},
                           {6, "Green belt or agri. land (txtGreenBelt)"},
                           {7, "Surplus area (txtSurplusArea)"}};
            for (const auto& f : figures)
                number(b.us84[f.k], value(at(kUS84), f.k), QLatin1String(f.box));
        }
        fitBoxes(b.us84, at(kUS84), int(kUS84Columns.size()));

        // Every plot row present is read, whatever the count says.
        const int m = int(layout.plots.size());
        const xml::XmlNode count = child(kids, layout, CountPart, where, QString::number(m));
        if (!count.isNull())
            noteCount(at(kNoOfPlot), valueOf(count, at(kNoOfPlot)), m, m, QStringLiteral("plot"), QStringLiteral("plots"),
                      QStringLiteral("the extract"));
        // A plot row out of the writer's order stands after a 20(a)(1) or
        // section-22 part in order, or before a part of the head in order:
        // the first such part after each child, and the first tail part.
        const int n = int(kids.size());
        QList<int> headAfter(n + 1, -1);
        int firstTail = n;
        for (int j = n - 1; j >= 0; --j) {
            headAfter[j] = layout.kept(j) && layout.rank[j] < kPlotRank ? layout.rank[j] : headAfter[j + 1];
            if (layout.kept(j) && layout.rank[j] > kPlotRank)
                firstTail = j;
        }
        // Where the notes on each plot row point: its tag, and its place
        // beside a tag other than US-84-PLOT-r for its place r.
        QStringList plotPlaces;
        for (int r = 0; r < m; ++r) {
            const int i = layout.plots[r];
            const QString tag = kids[i].nodeName();
            const QString written = QLatin1String(kPlot) + QString::number(r + 1);
            const bool sound = !layout.moved[i] && tag.compare(written, Qt::CaseInsensitive) == 0;
            const QString plot = where + QLatin1Char('/') + tag + (sound ? QString() : QStringLiteral(" (row %1)").arg(r + 1));
            plotPlaces << plot;
            // A row whose tag numbers another plot is read elsewhere than
            // the file puts it.
            const std::optional<int> tagNumber = plotTagNumber(tag);
            const Note note = tagNumber && *tagNumber != r + 1 ? Note::Elsewhere : Note::Plain;
            if (layout.moved[i]) {
                if (firstTail < i)
                    tell(plot,
                         QStringLiteral("a plot row after the 20(a)(1) or section-22 part; read as plot %1%2; the next save writes "
                                        "it as %3, before them")
                             .arg(r + 1)
                             .arg(r + 1 == m ? QStringLiteral(", the last") : QString())
                             .arg(written),
                         note);
                else
                    tell(plot,
                         QStringLiteral("a plot row before %1; read as plot %2; the next save writes it as %3, after %4")
                             .arg(QLatin1String(kParts[std::size_t(std::max(headAfter[i + 1], 0))]))
                             .arg(r + 1)
                             .arg(written, QLatin1String(kNoOfPlot)),
                         note);
            } else if (!sound) {
                tell(plot, QStringLiteral("read as plot %1 by its place; the next save writes it as %2").arg(r + 1).arg(written), note);
            }
            const QString plotText = valueOf(kids[i], plot);
            noteEmptied(plotText, kPlotColumns.size(), plot);
            QStringList values = parts(plotText, int(kPlotColumns.size()), plot, {kPlot, r + 1});
            // The plot areas are summed into the total under the grid.
            number(values[3], value(plot, 3), QStringLiteral("the Total Area of plot %1 (dgdTableAB)").arg(r + 1));
            b.plots.append(values);
        }

        // The 17 header values, then the scheme figures as pairs FLD2^FLD3;
        // the writer writes pairs (each with its "^") only for saved figures.
        // A header value cannot hold the "^" of the pairs: it is left out.
        // Written empty (or blank), no header and no figures, as a new
        // proposal has them: the next save writes it empty. Missing, the 17
        // empty header values, each with its "#", and 7 empty pairs.
        const QString emptyScheme = QString(qsizetype(kUS20a1Columns.size()), QLatin1Char('#'))
                                    + QStringList(qsizetype(kSchemeColumns.size()), QStringLiteral("^")).join(QLatin1Char('#'));
        const xml::XmlNode us20a1 = child(kids, layout, US20a1Part, where, emptyScheme);
        const QString scheme = valueOf(us20a1, at(kUS20a1));
        const int header = int(kUS20a1Columns.size());
        if (convert::TrimValueBlanks(scheme).isEmpty()) {
            b.us20a1 = emptyValues(kUS20a1Columns.size());
            if (us20a1.isNull()) {
                b.fld2 = emptyValues(kSchemeColumns.size());
                b.fld3 = emptyValues(kSchemeColumns.size());
            } else {
                b.us20a1Row = false;
                noteWritten(at(kUS20a1), scheme, QString());
            }
        } else {
            // The 17 header values, each with its "#"; the figures only when saved.
            const QStringList all = parts(scheme, header + int(kSchemeColumns.size()), at(kUS20a1), {kUS20a1}, QLatin1Char('#'), header + 1);
            b.us20a1 = all.mid(0, header);
            for (int k = 0; k < header; ++k) {
                QString& v = b.us20a1[k];
                if (!v.contains(QLatin1Char('^')))
                    continue;
                const QString kept = QString(v).remove(QLatin1Char('^'));
                fault(value(at(kUS20a1), k),
                      QStringLiteral("%1 holds \"^\", which joins the figures of a scheme row; read without it").arg(Quoted(v)));
                endWithSaved({kUS20a1}, v, k);
                v = kept;
            }
            // The kind of scheme, the two answers and the date of
            // application.
            for (const int k : {0, 1, 4, 15})
                valueAlone(b.us20a1[k], value(at(kUS20a1), k));
            const QStringList figures = all.mid(header);
            if (std::any_of(figures.cbegin(), figures.cend(), [](const QString& f) { return f.contains(QLatin1Char('^')); })) {
                // The writer writes the scheme rows all or none.
                const qsizetype given = scheme.count(QLatin1Char('#')) + 1 - header;
                if (given < qsizetype(kSchemeColumns.size())) {
                    fault(at(kUS20a1), QStringLiteral("%1 holds %2 of the 7 scheme rows; the others were read as empty")
                                           .arg(Quoted(scheme))
                                           .arg(given));
                    endWithSaved({kUS20a1}, scheme);
                }
                b.fld2 = QStringList();
                b.fld3 = QStringList();
                for (int k = 0; k < int(kSchemeColumns.size()); ++k) {
                    const QString row = at(kUS20a1) + QStringLiteral(" scheme row %1").arg(k + 1);
                    // A row the file holds, written empty (rows the file
                    // lacks are noted above).
                    if (k < given)
                        noteEmptied(figures[k], 2, row, QLatin1Char('^'));
                    const QStringList pair = parts(figures[k], 2, row, {kUS20a1, k + 1, true}, QLatin1Char('^'));
                    *b.fld2 << pair[0];
                    *b.fld3 << pair[1];
                }
            }
        }
        readSchemeCounts(b, at(kUS20a1));
        fitBoxes(b.us20a1, at(kUS20a1), header);

        const xml::XmlNode us22 = child(kids, layout, US22Part, where, emptyPart(kUS22Columns.size()));
        const QString us22Text = valueOf(us22, at(kUS22));
        if (!us22.isNull())
            noteEmptied(us22Text, kUS22Columns.size(), at(kUS22));
        b.us22 = parts(us22Text, int(kUS22Columns.size()), at(kUS22), {kUS22});
        number(b.us22[0], value(at(kUS22), 0), QStringLiteral("Area Of existing Structure (txtAreaExistingStruct)"));
        number(b.us22[1], value(at(kUS22), 1), QStringLiteral("Land Apprurant Area (txtLandAppurantArea)"));
        fitBoxes(b.us22, at(kUS22), int(kUS22Columns.size()), false);
        // The children left out, each quoted whole (the values of the part
        // read are noted at the part).
        for (auto it = layout.leftOut.cbegin(); it != layout.leftOut.cend(); ++it) {
            const xml::XmlNode& left = kids[it.key()];
            const QString place = where + QLatin1Char('/') + left.nodeName();
            if (it.value() >= 0)
                tell(place, anotherOne(kParts[std::size_t(it.value())], left, it.key() < layout.at[std::size_t(it.value())]),
                     Note::Elsewhere);
            else
                fault(place,
                      proposalfile::QuotedElement(left)
                          + QStringLiteral(" is no part of the block where it stands; left out; the next save leaves it out"),
                      Note::Elsewhere);
        }

        // What the next save writes otherwise than read: every value but
        // the section-22 figures without the blanks at its ends (the area
        // is noted with its extract's).
        noteTrimmed(b.area, at(kArea), 2);
        noteTrimmed(b.order, at(kOrder), 1);
        noteTrimmed(b.us84, at(kUS84));
        for (int r = 0; r < b.plots.size(); ++r)
            noteTrimmed(b.plots[r], plotPlaces[r]);
        noteTrimmed(b.us20a1, at(kUS20a1));
        for (const std::optional<QStringList>* figures : {&b.fld2, &b.fld3})
            if (*figures)
                noteTrimmed(**figures, at(kUS20a1), 0, [&](int k) { return at(kUS20a1) + QStringLiteral(" scheme row %1").arg(k + 1); });
        return b;
    }

    // The counts of a 20(a)(1) order: the scheme table's figures (plots,
    // tenements) and, for a plotting scheme, the total number of plots.
    void readSchemeCounts(Block& b, const QString& where) const
    {
        const QString type = convert::TrimBlanks(b.us20a1[0]);
        const scheme::Type* kind = scheme::At(convert::WholeNumber(convert::AsciiDigits(type)).value_or(0));
        const auto caption = [kind](int column) {
            const char* c = kind ? kind->columns[std::size_t(column)].caption : "";
            return *c ? QLatin1String(c) : QStringLiteral("FLD%1").arg(column);
        };
        for (int figure : {2, 3}) {
            std::optional<QStringList>& values = figure == 2 ? b.fld2 : b.fld3;
            if (!values)
                continue;
            for (int k = 0; k < values->size(); ++k)
                number((*values)[k], where + QStringLiteral(" scheme row %1").arg(k + 1),
                       QStringLiteral("%1 of scheme row %2 (dgdSchemeDetails)").arg(caption(figure)).arg(k + 1), true);
        }
        if (kind == scheme::At(1))
            number(b.us20a1[16], where + QStringLiteral(" value 17"),
                   QStringLiteral("Total number of plots to be developed (txtSpeDisScheme)"), true);
    }

    // The last note, made on the part `part` of the block being read, ends
    // with that part as the next save writes it, once that is known.
    void endWithSaved(const PartOf& part, const QString& read, int value = -1)
    {
        if (m_fault)
            m_endings.append({m_notes.count() - 1, m_place, part, read, value});
    }

    QString m_where;
    HeldNotes& m_notes;
    const FaultSink m_fault;
    std::optional<qsizetype> m_extracts;
    qint32 m_place = 0;   // the block being read
    xml::XmlNode m_block;
    QList<PartEnding> m_endings;
    mutable QSet<QString> m_noted;   // the places noted so far
};

template <std::size_t N>
void addRow(RecordTable& t, qint32 extNo, const std::array<const char*, N>& columns, const QStringList& values)
{
    t.addNew();
    for (std::size_t i = 0; i < N; ++i)
        t.setField(QLatin1String(columns[i]), values[int(i)]);
    t.setField(QStringLiteral("ExtNo"), extNo);
    t.update();
}

void rebuildTables()
{
    docNTS::createRsAreaDivision();
    docNTS::createRsULCDetails();
    docNTS::createRsULCOrders();
}

// ---- which extract each block belongs to ----------------------------------

// The people a text of owners' names names: each name trimmed, every run of
// blanks inside it one blank, letter case and the names' order not counting
// (" POOJA  RANE , meena chavan " names the people of "Meena Chavan,Pooja
// Rane"); empty for a text naming nobody.
QString peopleOf(const QString& names)
{
    QStringList people;
    for (const QString& name : names.split(QLatin1Char(',')))
        if (const QString person = name.simplified().toCaseFolded(); !person.isEmpty())
            people << person;
    people.sort();
    return people.join(QLatin1Char(','));
}

QString Block::names() const
{
    return peopleOf(area[0]).isEmpty() ? order[0] : area[0];
}

// An extract the land-record readers read: its number in the area division
// (the property cards after the 7/12 extracts), the number the file's
// blocks name it by (0: none), its owners as the area division names them
// and its area.
struct Extract {
    qint32 extNo = 0;
    qint64 fileNo = 0;
    bool card = false;
    qint32 ofKind = 0;   // 3 for the third 7/12 extract or card
    QString names;
    double area = 0;
    QString people;      // peopleOf(names)
    QString title() const
    {
        return card ? QStringLiteral("property card %1").arg(ofKind) : QStringLiteral("7/12 extract %1").arg(ofKind);
    }
};

// The extracts of a kind as their tables hold them (ExtNo 1 to as many as
// `fileNumbers` gives), numbered from offset + 1; the file names the k-th
// by fileOffset + its file number.
void extractsOf(QList<Extract>& out, const RecordTableRef& extracts, const RecordTableRef& owners,
                const QList<qint32>& fileNumbers, qint32 offset, qint32 fileOffset, bool card)
{
    const qint32 count = qint32(fileNumbers.size());
    if (count <= 0 || !extracts || !owners)
        return;
    QHash<qint32, double> areas;
    {
        const int extNo = extracts->columnIndex(QStringLiteral("ExtNo"));
        const int area = extracts->columnIndex(QStringLiteral("CumulativeArea"));
        for (const RecordTable::Bookmark row : extracts->allRows(true)) {
            const QVariant n = extracts->valueOf(row, extNo);
            const QVariant a = extracts->valueOf(row, area);
            if (!n.isNull())
                areas.insert(n.toInt(), a.isNull() ? 0.0 : a.toDouble());
        }
    }
    QHash<qint32, QList<RecordTable::Bookmark>> ownerRows;
    {
        const int extNo = owners->columnIndex(QStringLiteral("ExtNo"));
        for (const RecordTable::Bookmark row : owners->allRows(true)) {
            const QVariant n = owners->valueOf(row, extNo);
            if (!n.isNull())
                ownerRows[n.toInt()].append(row);
        }
    }
    for (qint32 k = 1; k <= count; ++k) {
        const QString names = mdlProject::OwnerNames(*owners, ownerRows.value(k));
        const qint32 fileNumber = fileNumbers[k - 1];
        out.append({offset + k, fileNumber > 0 ? qint64(fileOffset) + fileNumber : 0, card, k, names, areas.value(k, 0.0),
                    peopleOf(names)});
    }
}

// A row of the tables to be: the extract, and the block whose orders it
// takes (none: empty orders).
struct Placed {
    qint32 extNo = 0;
    const Block* block = nullptr;
    // For empty orders, and for a block naming the extract's owners written
    // otherwise or naming other owners, the extract's names.
    QString names;
    double area = 0;      // when the block's area is no number, or for empty orders
    bool otherOwners = false;   // the block's names won it no extract: the extract's names and area are taken
    QString extractNames;       // the owners' names of the extract, which the next save writes into the block
};

QString namesText(const QString& names)
{
    return names.isEmpty() ? QStringLiteral("no owners") : Quoted(names);
}

// The kind of extract a block's DOCTYPE names, letter case and blanks at
// its ends aside: true a property card ('PRC'), false a 7/12 extract
// ('712'); nothing for another value or none.
std::optional<bool> typedCard(const Block& b)
{
    if (!b.docType)
        return std::nullopt;
    const QString type = convert::TrimBlanks(b.docType->value);
    if (type.compare(QLatin1String(kDocTypeCard), Qt::CaseInsensitive) == 0)
        return true;
    if (type.compare(QLatin1String(kDocType712), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// The note on a block's DOCTYPE, which the next save writes as the kind of
// the extract the block was read for (`card`, `title`), when the file holds
// it otherwise: missing, neither '712' nor 'PRC', of the other kind, or
// written otherwise (letter case, blanks, its name's letter case). Empty
// when the file holds it as the save writes it.
QString docTypeNote(const Block& b, bool card, const QString& title)
{
    const std::optional<bool> typed = typedCard(b);
    QString why;
    if (!typed)
        why = (b.docType ? QStringLiteral("it is neither '712' nor 'PRC'; ") : QString()) + QStringLiteral("the orders were read for ") + title;
    else if (*typed != card)
        why = QStringLiteral("the orders are those of %1, read for it").arg(title);
    return proposalfile::AttributeSaveWrites(b.docType, kDocType, QLatin1String(card ? kDocTypeCard : kDocType712), why);
}

// A block whose tag is not EXTRACT-n, read for the extract the next save
// writes it as EXTRACT-`written` of: noted so.
void noteBlockTag(const Block& b, qint32 written, const FaultSink& fault, const QString& where)
{
    if (b.tag == Block::Tag::Sound || !fault)
        return;
    const QString as = QLatin1String(kExtract) + QString::number(written);
    fault(where + QLatin1Char('/') + b.name,
          b.tag == Block::Tag::OneChange && b.number
              ? QStringLiteral("its tag is %1 written with one change; the next save writes it as %2")
                    .arg(QLatin1String(kExtract) + QString::number(*b.number), as)
              : QStringLiteral("its tag names no EXTRACT-n; read as a block, as it holds parts; the next save writes it as %1").arg(as),
          Note::Plain);
}

// Every block goes to the extract it has the strongest claim on, however
// it is placed, numbered or typed. A claim is stronger by what it matches:
// - the owners' names, compared as the people they name (peopleOf), and
//   where more than one extract has those owners, the area among them;
// - then the block's number and its place together, then its number, then
//   its place; last, the first extract of the owners named still without a
//   block;
// - a block naming no owners claims by its area (where one extract alone
//   has it), then by its number and place together, its number, its place,
//   an extract of its area before one of another; so does a block whose
//   names name no extract (one letter off, an owner missing or added) or
//   whose named extracts all took a stronger block, below every claim by
//   names; the extract's names are then taken, and the note gives both.
// Reading order decides only between equal claims. A block left without a
// claim is left out. Each block placed elsewhere than by its place, named
// by names written otherwise than the extract's (the extract's are taken),
// each DOCTYPE other than '712' or 'PRC' or not that of the extract the
// block went to, each block left out and the extracts left without a block
// (given empty orders) are noted. The extracts are those numbered 1, 2, ...
// in their order; a block's number and place name the extract the file
// numbers so (its file number), whatever it is read as. No step walks all
// of them for a block.
QList<Placed> placeBlocks(const QList<Block>& blocks, const QList<Extract>& extracts, const FaultSink& fault, const QString& where)
{
    enum class By { Names, NamesAndArea, FirstOfNames, Area, Number, Place };
    struct Claim {
        int block, extract;
        int rank;   // the weaker the claim, the higher
        By by;
    };
    const auto general = [](double v) { return convert::FormatGeneral(v); };
    // The extracts of each owners' people, of each people and area, and of
    // each area, in their order.
    QHash<QString, QList<int>> byPeople;
    QHash<std::pair<QString, QString>, QList<int>> byPeopleAndArea;
    QHash<QString, QList<int>> byArea;
    for (int x = 0; x < extracts.size(); ++x) {
        const QString area = general(extracts[x].area);
        byArea[area].append(x);
        if (!extracts[x].people.isEmpty()) {
            byPeople[extracts[x].people].append(x);
            byPeopleAndArea[{extracts[x].people, area}].append(x);
        }
    }
    // The extract the file numbers n, if there is one: of two records
    // tagged alike, the first in the file.
    QHash<qint64, int> byFileNumber;
    for (int x = 0; x < extracts.size(); ++x)
        if (extracts[x].fileNo > 0 && !byFileNumber.contains(extracts[x].fileNo))
            byFileNumber.insert(extracts[x].fileNo, x);
    const auto numbered = [&byFileNumber](std::optional<qint32> n) { return n ? byFileNumber.value(*n, -1) : -1; };
    // Whether the block's number, or its place, is the extract's in the file.
    const auto isNumber = [&](const Block& b, const Extract& e) { return e.fileNo > 0 && b.number && *b.number == e.fileNo; };
    const auto isPlace = [&](const Block& b, const Extract& e) { return e.fileNo > 0 && b.place == e.fileNo; };
    // Whether the block went to the extract its number names, or without a
    // number its place.
    const auto stays = [&](const Block& b, const Extract& e) { return b.number ? isNumber(b, e) : isPlace(b, e); };
    // Number and place together, the number, the place, neither.
    const auto byPosition = [&](const Block& b, int x) {
        const bool number = isNumber(b, extracts[x]), place = isPlace(b, extracts[x]);
        return number && place ? 0 : number ? 1 : place ? 2 : 3;
    };
    // The claims of a block as if it named no owners: its area (where one
    // extract alone has it), then its number, then its place.
    const auto claimsWithoutNames = [&](int i, QList<Claim>& claims) {
        const Block& b = blocks[i];
        const std::optional<QString> area = b.areaNumber ? std::optional(general(*b.areaNumber)) : std::nullopt;
        const auto ofArea = [&](int x) { return area && general(extracts[x].area) == *area ? 0 : 10; };
        if (area) {
            const QList<int> same = byArea.value(*area);
            if (same.size() == 1)
                claims.append({i, same[0], byPosition(b, same[0]), By::Area});
        }
        if (const int x = numbered(b.number); x >= 0)
            claims.append({i, x, ofArea(x) + byPosition(b, x), By::Number});
        if (const int x = numbered(b.place); x >= 0)
            claims.append({i, x, ofArea(x) + byPosition(b, x), By::Place});
    };

    QList<Claim> byNames, nameless;
    QList<QList<int>> named(blocks.size());   // the extracts each block names by its owners (and area)
    QList<QString> people(blocks.size());
    for (int i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        people[i] = peopleOf(b.names());
        if (people[i].isEmpty()) {
            claimsWithoutNames(i, nameless);
            continue;
        }
        QList<int> candidates = byPeople.value(people[i]);
        if (candidates.isEmpty())
            continue;
        By decided = By::Names;
        if (candidates.size() > 1 && b.areaNumber) {
            const QList<int> same = byPeopleAndArea.value({people[i], general(*b.areaNumber)});
            if (!same.isEmpty() && same.size() < candidates.size()) {
                candidates = same;
                decided = By::NamesAndArea;
            }
        }
        named[i] = candidates;
        if (candidates.size() == 1) {
            byNames.append({i, candidates[0], byPosition(b, candidates[0]), decided});
            continue;
        }
        // One of these candidates when it is numbered so.
        const auto among = [&](int x) {
            return x >= 0 && extracts[x].people == people[i]
                   && (decided != By::NamesAndArea || general(extracts[x].area) == general(*b.areaNumber));
        };
        if (const int x = numbered(b.number); among(x))
            byNames.append({i, x, byPosition(b, x), By::Number});
        if (const int x = numbered(b.place); among(x) && x != numbered(b.number))
            byNames.append({i, x, byPosition(b, x), By::Place});
    }
    const auto inOrder = [](QList<Claim>& claims) {
        std::stable_sort(claims.begin(), claims.end(),
                         [](const Claim& a, const Claim& b) { return std::tie(a.rank, a.block) < std::tie(b.rank, b.block); });
    };
    QList<std::optional<Claim>> taken(blocks.size());
    QList<int> holder(extracts.size(), -1);   // the block each extract took
    const auto grant = [&](const QList<Claim>& claims) {
        for (const Claim& c : claims) {
            if (taken[c.block] || holder[c.extract] >= 0)
                continue;
            taken[c.block] = c;
            holder[c.extract] = c.block;
        }
    };
    inOrder(byNames);
    grant(byNames);
    {
        // The first extract of the owners named still without a block; an
        // extract once taken stays taken, so each list is walked once.
        QHash<const void*, int> next;
        for (int i = 0; i < blocks.size(); ++i) {
            if (taken[i] || named[i].size() < 2)
                continue;
            const QList<int>& candidates = named[i];
            int& k = next[candidates.constData()];
            while (k < candidates.size() && holder[candidates[k]] >= 0)
                ++k;
            if (k < candidates.size())
                grant({Claim{i, candidates[k], 3, By::FirstOfNames}});
        }
    }
    // A block whose names won it no extract claims as one naming nobody.
    QList<bool> withoutNames(blocks.size(), false);
    for (int i = 0; i < blocks.size(); ++i) {
        if (taken[i] || people[i].isEmpty())
            continue;
        withoutNames[i] = true;
        claimsWithoutNames(i, nameless);
    }
    inOrder(nameless);
    grant(nameless);

    const auto note = [&](const Block& b, const QString& what, Note kind = Note::Plain) {
        if (fault)
            fault(where + QLatin1Char('/') + b.name, what, kind);
    };
    qint64 followed = 0;   // blocks read for the extract the file numbers so, read as another number
    QStringList followedWritten;   // those of them the next save writes under another tag
    QList<QString> namesTaken(blocks.size());   // the extract's names, for a block naming them otherwise or naming others
    for (int i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        const QString names = b.names();
        // A block left out is quoted whole, its DOCTYPE with it.
        if (taken[i]) {
            const Extract& e = extracts[taken[i]->extract];
            if (const QString type = docTypeNote(b, e.card, e.title()); !type.isEmpty())
                note(b, type);
        }
        if (!taken[i]) {
            // The block left out is quoted whole.
            const QString leftOut = QStringLiteral("; left out: %1; the next save leaves it out").arg(proposalfile::QuotedElement(b.node));
            if (!named[i].isEmpty()) {
                const Extract& e = extracts[named[i].first()];
                const Block& other = blocks[holder[named[i].first()]];
                note(b,
                     (named[i].size() == 1
                          ? QStringLiteral("the orders for %1 belong to %2, which took those of block %3")
                                .arg(namesText(names), e.title())
                                .arg(other.place)
                          : QStringLiteral("the orders for %1 belong to %2, each of which took another block's")
                                .arg(namesText(names), Counted(named[i].size(), QStringLiteral("extract"), QStringLiteral("extracts"))))
                         + leftOut,
                     Note::Elsewhere);
            } else if (people[i].isEmpty()) {
                note(b,
                     QStringLiteral("the orders name no owners, and no extract without a block has their area, number or place")
                         + leftOut,
                     Note::Elsewhere);
            } else {
                note(b,
                     QStringLiteral("the orders for %1 name no extract the file holds, and no extract without a block has their "
                                    "area, number or place")
                             .arg(namesText(names))
                         + leftOut,
                     Note::Elsewhere);
            }
            continue;
        }
        const Claim& c = *taken[i];
        const Extract& e = extracts[c.extract];
        noteBlockTag(b, e.extNo, fault, where);
        // How a claim without names found its extract.
        const auto position = [&] {
            if (c.by == By::Area)
                return QStringLiteral("by its area");
            const bool number = isNumber(b, e), place = isPlace(b, e);
            return number && place ? QStringLiteral("by its number and place")
                   : number        ? QStringLiteral("by its number")
                                   : QStringLiteral("by its place");
        };
        // A block read for the extract its own number names (without a
        // number, its place) has not moved: a note on it is no note on
        // something read elsewhere.
        const Note moved = stays(b, e) ? Note::Plain : Note::Elsewhere;
        if (withoutNames[i]) {
            // The extract's owners are taken (its area too, as every save
            // takes it, noted with the area division's values): the next
            // Open finds the block by them.
            namesTaken[i] = e.names;
            // The names read and written are noted part by part
            // (noteExtractValues).
            if (people[i] != e.people) {
                note(b, QStringLiteral("the orders were read for %1 %2; the next save writes its owners").arg(e.title(), position()),
                     moved);
                continue;
            }
            // Its owners, but an area that names their other extract, whose
            // own block took it. Names written otherwise are noted part by
            // part (noteExtractValues).
            note(b, QStringLiteral("the orders were read for %1 %2, of the same owners").arg(e.title(), position()), moved);
            continue;
        }
        // The extract's own names are taken when the block writes them
        // otherwise, noted part by part (noteExtractValues).
        if (!people[i].isEmpty() && names != e.names)
            namesTaken[i] = e.names;
        if (e.extNo == b.place) {
            // In its place, under a tag that numbers it otherwise.
            if (b.tag == Block::Tag::Sound && b.number && *b.number != e.extNo) {
                const bool byNames = c.by == By::Names || c.by == By::NamesAndArea || c.by == By::FirstOfNames;
                note(b, QStringLiteral("its tag numbers it %1, but it was read for %2, whose place it has%3; the next save writes it as %4")
                            .arg(*b.number)
                            .arg(e.title(), byNames ? QStringLiteral(" and whose owners it names") : QString(),
                                 QLatin1String(kExtract) + QString::number(e.extNo)));
            }
            continue;
        }
        // Read for the extract its number or place names in the file, which
        // is read as another number (its list closed up after a record
        // deleted, or stood out of order): the block went where the file
        // puts it, and is counted in one note for the section.
        if (isNumber(b, e) || isPlace(b, e)) {
            ++followed;
            const QString written = QLatin1String(kExtract) + QString::number(e.extNo);
            if (b.node.nodeName() != written)
                followedWritten << QStringLiteral("%1 as %2").arg(b.node.nodeName(), written);
            continue;
        }
        QString why;
        switch (c.by) {
        case By::Names:
            why = QStringLiteral("whose owners it names");
            break;
        case By::NamesAndArea:
            why = QStringLiteral("whose owners and area it names");
            break;
        case By::FirstOfNames:
            why = QStringLiteral("the first without a block of the extracts whose owners it names");
            break;
        case By::Area:
            why = QStringLiteral("by its area: it names no owners");
            break;
        case By::Number:
            why = people[i].isEmpty() ? QStringLiteral("by its number: it names no owners")
                                      : QStringLiteral("by its number: more than one extract has the owners it names");
            break;
        case By::Place:
            why = QStringLiteral("by its place");
            break;
        }
        note(b, QStringLiteral("the orders were read for %1, %2").arg(e.title(), why), moved);
    }

    if (followed > 0 && fault)
        fault(where,
              QStringLiteral("%1 out of the order of the extracts read; %2 read for the extract its number or place names in the "
                             "file, and the next save writes it in that extract's place")
                  .arg(followed == 1 ? QStringLiteral("1 block stands") : QStringLiteral("%1 blocks stand").arg(followed),
                       followed == 1 ? QStringLiteral("it was") : QStringLiteral("each was"))
                  + (followedWritten.isEmpty() ? QString()
                                               : QStringLiteral(" (") + proposalfile::FirstFew(followedWritten) + QLatin1Char(')')),
              Note::Plain);

    // Where the file names a block for an extract left without one, what
    // became of that block: " (EXTRACT-4 (block 4) was read for 7/12
    // extract 5)", " (EXTRACT-4 (block 4) was left out)", or where an
    // element of its name stands that was read as no block.
    const auto whyNoBlock = [&](int x) {
        const Extract& e = extracts[x];
        if (e.fileNo <= 0)
            return QString();
        for (int i = 0; i < blocks.size(); ++i) {
            if (!blocks[i].number || *blocks[i].number != e.fileNo)
                continue;
            return taken[i] ? QStringLiteral(" (%1 was read for %2)").arg(blocks[i].name, extracts[taken[i]->extract].title())
                            : QStringLiteral(" (%1 was left out)").arg(blocks[i].name);
        }
        const QString tag = QLatin1String(kExtract) + QString::number(e.fileNo);
        const QString where = proposalfile::WhereNamed(tag);
        return where.isEmpty() ? QString() : QStringLiteral(" (%1, which stands in %2, was not read as a block)").arg(tag, where);
    };
    QList<Placed> placed;
    QStringList bare;
    for (int x = 0; x < extracts.size(); ++x) {
        const Extract& e = extracts[x];
        if (holder[x] >= 0) {
            const int i = holder[x];
            placed.append({e.extNo, &blocks[i], namesTaken[i], e.area, withoutNames[i], e.names});
        } else {
            placed.append({e.extNo, nullptr, e.names, e.area, false, e.names});
            bare << e.title() + whyNoBlock(x);
        }
    }
    if (!bare.isEmpty() && fault) {
        const QString list = proposalfile::FirstFew(bare);
        fault(where,
              bare.size() == 1 ? QStringLiteral("no block holds the orders of %1; it was given empty orders").arg(list)
                               : QStringLiteral("no block holds the orders of %1 (%2); they were given empty orders")
                                     .arg(Counted(bare.size(), QStringLiteral("extract"), QStringLiteral("extracts")), list),
              Note::Plain);
    }
    return placed;
}

// Without the extracts read (a section read on its own), every block is
// taken as present, the block at place i as extract i; only a DOCTYPE
// missing or other than '712' or 'PRC' is noted, with what the save writes
// for that extract (a 7/12 extract's up to the proposal's count of them).
QList<Placed> byPlace(const QList<Block>& blocks, const FaultSink& fault, const QString& where)
{
    QList<Placed> placed;
    for (const Block& b : blocks) {
        if (!typedCard(b) && fault) {
            const qint32 of712 = mdlProject::intNoOf712Extract;
            const bool card = b.place > of712;
            fault(where + QLatin1Char('/') + b.name,
                  docTypeNote(b, card,
                              card ? QStringLiteral("property card %1").arg(b.place - of712) : QStringLiteral("7/12 extract %1").arg(b.place)),
                  Note::Plain);
        }
        noteBlockTag(b, b.place, fault, where);
        placed.append({b.place, &b, QString(), 0.0, false, QString()});
    }
    return placed;
}

void applySection(const Section& s, const QList<Placed>& rows)
{
    using namespace mdlProject;
    if (s.docControl == 1)
        blnIs712Extract = true;
    else if (s.docControl == 2)
        blnIs712Extract = false;
    frmScrutinyULC& window = frmScrutinyULC::get();
    // The count shown is that of the extracts read.
    if (s.noOfExtract || !s.blocks.isEmpty())
        window.txtNoOfExtranct->setText(s.noOfExtract && convert::WholeNumber(convert::AsciiDigits(*s.noOfExtract)) == rows.size()
                                            ? convert::TrimCellBlanks(convert::AsciiDigits(*s.noOfExtract))
                                            : QString::number(rows.size()));
    // The window's load step may have filled the tables; the section replaces
    // them, the section-22 figures included.
    rebuildTables();
    docNTS::createRsULCUS22();

    for (const Placed& row : rows) {
        const qint32 ext = row.extNo;
        Block b = row.block ? *row.block : emptyOrders(row.names);
        if (row.block && row.otherOwners) {
            // Orders read for an extract of other owners: its owners.
            for (QString* names : {&b.area[0], &b.order[0]})
                if (!peopleOf(*names).isEmpty())
                    *names = row.names;
        } else if (row.block && !row.names.isEmpty()) {
            // The owners named otherwise than the extract has them: as it has.
            const QString people = peopleOf(row.names);
            for (QString* names : {&b.area[0], &b.order[0]})
                if (peopleOf(*names) == people)
                    *names = row.names;
        }
        const double area = row.block && row.block->areaNumber && !row.otherOwners ? *row.block->areaNumber : row.area;

        rsAreaDivision->addNew();
        rsAreaDivision->setField(QStringLiteral("ExtNo"), ext);
        rsAreaDivision->setField(QStringLiteral("Name"), b.area[0]);
        rsAreaDivision->setField(QStringLiteral("Area"), area);
        rsAreaDivision->setField(QStringLiteral("DocStatus"), b.area[2]);
        rsAreaDivision->update();

        addRow(*rsULCDetails, ext, kOrderColumns, b.order);

        if (b.us84Row) {
            addRow(*rsUS84, ext, kUS84Columns, b.us84);
            rsUS84->setField(QStringLiteral("NoOfPlots"), QString::number(b.plots.size()));
            rsUS84->update();
        }
        for (int r = 0; r < b.plots.size(); ++r) {
            addRow(*rsUS84Table, ext, kPlotColumns, b.plots[r]);
            rsUS84Table->setField(QStringLiteral("No"), QString::number(r + 1));
            rsUS84Table->update();
        }
        if (b.us20a1Row)
            addRow(*rsULCUS20a1, ext, kUS20a1Columns, b.us20a1);
        if (b.fld2) {
            addRow(*rsSchemeFLD2, ext, kSchemeColumns, *b.fld2);
            addRow(*rsSchemeFLD3, ext, kSchemeColumns, *b.fld3);
        }
        addRow(*rsULCUS22, ext, kUS22Columns, b.us22);
    }

    rsAreaDivision712 = rsAreaDivision;
    blnAreaDivisionFilled = true;
    // Choosing an option that was off runs the window's rebuild.
    if (s.docControl == 1)
        window.optDocCtrlOwn[0]->setValue(true);
    else if (s.docControl == 2)
        window.optDocCtrlOwn[1]->setValue(true);
}

// The area the next save writes into a block's area division: its
// extract's (read on its own: the block's, 0 without one).
QString savedArea(const Placed& p, bool byExtracts)
{
    return convert::FormatGeneral(byExtracts || !p.block->areaNumber ? p.area : *p.block->areaNumber);
}

// The values of each block that the next save takes from its extract: the
// owners' names of its area division and its order, and the area (read on
// its own: the block's, 0 without one). One that is not the value read is
// noted with both, as is an area not taken; the names a note on the block
// spoke of already are not noted again.
void noteExtractValues(const QList<Placed>& placed, bool byExtracts, const FaultSink& fault, const QString& where)
{
    if (!fault)
        return;
    for (const Placed& p : placed) {
        const Block* b = p.block;
        if (!b)
            continue;
        // The names of the area division and of the order, each as the next
        // save writes it: the extract's owners.
        const auto names = [&](const char* element, const QString& read) {
            if (!byExtracts || read == p.extractNames)
                return;
            fault(where + QLatin1Char('/') + b->name + QLatin1Char('/') + QLatin1String(element) + QStringLiteral(" value 1"),
                  proposalfile::SaveWritesOtherwise(read, p.extractNames), Note::Plain);
        };
        names(kArea, b->area[0]);
        const QString written = savedArea(p, byExtracts);
        const QString place = where + QLatin1Char('/') + b->name + QLatin1Char('/') + QLatin1String(kArea) + QStringLiteral(" value 2");
        if (!b->areaNote.isEmpty())
            fault(place, b->areaNote + (written == b->area[1] ? QString() : QStringLiteral("; ") + proposalfile::NextSaveWrites(written)),
                  b->areaTaken ? Note::Plain : Note::Elsewhere);
        else if (written != b->areaRead)
            fault(place, proposalfile::SaveWritesOtherwise(b->areaRead, written), Note::Plain);
        names(kOrder, b->order[0]);
    }
}

// Ends each note on a part read with more or fewer values than it holds
// with the whole part as the next save writes it, now that the section is
// applied: written by the writer's own formatting from the tables; the
// owners' names of the area division and of the order, and the area, as
// noteExtractValues gives them (the save takes them from the extract). A
// block left out leaves its parts out.
void endPartNotes(HeldNotes& notes, const QList<PartEnding>& endings, const QList<Block>& blocks, const QList<Placed>& placed,
                  bool byExtracts)
{
    if (endings.isEmpty())
        return;
    QHash<const Block*, const Placed*> placeOf;
    for (const Placed& p : placed)
        if (p.block)
            placeOf.insert(p.block, &p);
    const SavedParts saved;
    for (const PartEnding& e : endings) {
        const Placed* p = placeOf.value(&blocks[e.place - 1]);
        if (!p) {
            notes.amend(e.line, QStringLiteral("; the next save leaves it out with its block"));
            continue;
        }
        QString written = e.part.scheme ? saved.schemeRow(p->extNo, e.part.row) : saved.part(p->extNo, e.part.element, e.part.row);
        const QLatin1String element(e.part.element);
        if (element == QLatin1String(kArea) || element == QLatin1String(kOrder)) {
            QStringList values = written.split(QLatin1Char('#'));
            if (byExtracts)
                values[0] = p->extractNames;
            if (element == QLatin1String(kArea) && values.size() > 1)
                values[1] = savedArea(*p, byExtracts);
            written = values.join(QLatin1Char('#'));
        }
        if (e.value >= 0)
            written = written.split(QLatin1Char('#')).value(e.value);
        if (written != e.read)
            notes.amend(e.line, QStringLiteral("; ") + proposalfile::NextSaveWrites(written, e.read));
    }
}

void readSection(const xml::XmlNode& section, const FaultSink& fault, const proposalfile::ExtractsRead& read)
{
    const QString where = QStringLiteral("NTS/") + QLatin1String(kSection);
    // After the land-record readers the blocks go to the extracts read, and
    // the next save writes one block for each extract.
    const bool byExtracts = read.fileNumbers712 || read.fileNumbersPRC;
    QList<Extract> extracts;
    if (byExtracts) {
        using namespace mdlProject;
        const QList<qint32> numbers712 = read.fileNumbers712.value_or(QList<qint32>());
        extractsOf(extracts, rs712Extract, rs712Owner, numbers712, 0, 0, false);
        extractsOf(extracts, rsPRCExtract, rsPRCOwner, read.fileNumbersPRC.value_or(QList<qint32>()), qint32(numbers712.size()),
                   read.cardsAfter, true);
    }
    // The notes are passed on once the section is applied, those on a part
    // read with more or fewer values than it holds ending with the part as
    // the next save writes it; a failure on the way passes on the notes
    // made so far.
    HeldNotes notes(fault);
    const FaultSink held = notes.sink();
    try {
        SectionReader reader(where, notes, byExtracts ? std::optional<qsizetype>(extracts.size()) : std::nullopt);
        const Section s = reader.read(section);
        const QList<Placed> placed = byExtracts ? placeBlocks(s.blocks, extracts, held, where) : byPlace(s.blocks, held, where);
        noteExtractValues(placed, byExtracts, held, where);
        applySection(s, placed);
        endPartNotes(notes, reader.endings(), s.blocks, placed, byExtracts);
        // A block left out is quoted whole in its note: what was noted of
        // its parts while it was read says nothing the save writes.
        QSet<qint32> leftOut;
        for (const Block& b : s.blocks)
            leftOut.insert(b.place);
        for (const Placed& p : placed)
            if (p.block)
                leftOut.remove(p.block->place);
        notes.passOn(leftOut);
        return;
    } catch (...) {
        notes.passOn();
        throw;
    }
}

} // namespace

void ReadULCScrutiny(const xml::XmlDocument& doc, const FaultSink& fault)
{
    rebuildTables();
    for (const xml::XmlNode& nts : doc.documentElement().elements()) {
        if (!nts.isNamed("NTS"))
            continue;
        for (const xml::XmlNode& section : nts.elements())
            if (section.isNamed(kSection))
                readSection(section, fault, {});
    }
}

namespace {

// The section's reader in the document's read loop: the tables are rebuilt
// empty also when the file has no section.
void readBlock(const xml::XmlNode& section)
{
    rebuildTables();
    if (!section.isNull()) {
        readSection(section, proposalfile::Fault, proposalfile::extractsRead);
        return;
    }
    // Without the section, the next save writes one all the same, with
    // empty orders for every extract read.
    const proposalfile::ExtractsRead& read = proposalfile::extractsRead;
    const qsizetype extracts = read.fileNumbers712.value_or(QList<qint32>()).size() + read.fileNumbersPRC.value_or(QList<qint32>()).size();
    if (extracts > 0)
        proposalfile::Fault(QStringLiteral("NTS/") + QLatin1String(kSection),
                            QStringLiteral("the file holds no %1; the next save writes it, with empty orders for each of the %2")
                                .arg(QLatin1String(kSection),
                                     proposalfile::Counted(extracts, QStringLiteral("extract read"), QStringLiteral("extracts read"))));
}

} // namespace

// The blocks, and the section's two elements, are read where their names
// belong, wherever in the file they stand.
REGISTER_HELD_ONCE({"NTS/ULCORDER-SCRUTINY", "NTS/ULCORDER-SCRUTINY", kDocControl});
REGISTER_HELD_ONCE({"NTS/ULCORDER-SCRUTINY", "NTS/ULCORDER-SCRUTINY", kNoOfExtract});
REGISTER_HELD_ONCE({"NTS/ULCORDER-SCRUTINY", "NTS/ULCORDER-SCRUTINY", kExtract, true, 0, proposalfile::Holds::Block, false, kNoOfExtract});

// What a block is made of, in the order the file writes them: the plot
// rows of the 8(4) order after their count.
REGISTER_PART({proposalfile::Holds::Block, kArea});
REGISTER_PART({proposalfile::Holds::Block, kOrder});
REGISTER_PART({proposalfile::Holds::Block, kUS84});
REGISTER_PART({proposalfile::Holds::Block, kNoOfPlot});
REGISTER_PART({proposalfile::Holds::Block, kPlot, true, kNoOfPlot});
REGISTER_PART({proposalfile::Holds::Block, kUS20a1});
REGISTER_PART({proposalfile::Holds::Block, kUS22});

// What a block's parts say that other parts of the file say again, by which
// a block holding two parts of one name tells its own: the area division
// and the order name the extract's owners (and so say how many they are),
// and the area division its area;
// the order chosen (1 the 8(4) order, 2 the 20(a)(1) scheme, 3 the
// section-22 order) is the one whose part holds values: plot rows, or a
// plot count above 0, are the 8(4) order's. An 8(4) order is told by its
// plot rows too: its count is the number of its rows, and its total area
// under ownership the sum of the rows' areas (the window works it out so),
// each row's area the number its text starts with, 0 where none.
namespace {
QList<proposalfile::PartFact> ownersSaid(const QString& names)
{
    QList<proposalfile::PartFact> out;
    const QStringList people = names.split(QLatin1Char(','));
    for (qsizetype k = 0; k < people.size(); ++k)
        out.append({QStringLiteral("owner %1").arg(k + 1), people[k].simplified()});
    // How many they are, which the extract's Static and its owner count say
    // too.
    if (!names.simplified().isEmpty())
        out.append({QStringLiteral("count OWNER"), QString::number(people.size())});
    return out;
}
QString given(const QString& values)
{
    for (const QChar c : values)
        if (c != QLatin1Char('#') && c != QLatin1Char('^') && !c.isSpace())
            return QStringLiteral("1");
    return QStringLiteral("0");
}
QList<proposalfile::PartFact> areaFacts(qint64, const QString& text)
{
    return ownersSaid(text.section(QLatin1Char('#'), 0, 0)) + QList<proposalfile::PartFact>{{QStringLiteral("area"), text.section(QLatin1Char('#'), 1, 1)}};
}
QList<proposalfile::PartFact> orderFacts(qint64, const QString& text)
{
    QList<proposalfile::PartFact> out = ownersSaid(text.section(QLatin1Char('#'), 0, 0));
    const QString chosen = convert::TrimValueBlanks(text.section(QLatin1Char('#'), 1, 1));
    for (const char* k : {"1", "2", "3"})
        out.append({QStringLiteral("order ") + QLatin1String(k), chosen == QLatin1String(k) ? QStringLiteral("1") : QStringLiteral("0")});
    return out;
}
const QString kPlotRows = QStringLiteral("8(4) plot rows");
const QString kPlotArea = QStringLiteral("8(4) area");
// The number a value starts with ("120.5 sq m": 120.5), 0 where none.
QString startingNumber(const QString& value)
{
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(convert::AsciiDigits(value));
    return m.hasMatch() ? m.captured(1) : QStringLiteral("0");
}
QList<proposalfile::PartFact> us84Facts(qint64, const QString& text)
{
    QList<proposalfile::PartFact> out{{QStringLiteral("order 1"), given(text)}};
    const QString area = convert::TrimValueBlanks(text.section(QLatin1Char('#'), 4, 4));
    if (!area.isEmpty())
        out.append({kPlotArea, convert::AsciiDigits(area)});
    return out;
}
QList<proposalfile::PartFact> plotCountFacts(qint64, const QString& text)
{
    const convert::CountRead n = convert::ReadCount(text);
    if (!n.value)
        return {};
    return {{QStringLiteral("order 1"), *n.value > 0 ? QStringLiteral("1") : QStringLiteral("0")}, {kPlotRows, QString::number(*n.value)}};
}
QList<proposalfile::PartFact> plotFacts(qint64, const QString& text)
{
    return {{QStringLiteral("order 1"), QStringLiteral("1")},
            {kPlotRows, QStringLiteral("1"), true},
            {kPlotArea, startingNumber(text.section(QLatin1Char('#'), 3, 3)), true}};
}
QList<proposalfile::PartFact> us20a1Facts(qint64, const QString& text)
{
    return {{QStringLiteral("order 2"), given(text)}};
}
QList<proposalfile::PartFact> us22Facts(qint64, const QString& text)
{
    return {{QStringLiteral("order 3"), given(text)}};
}
} // namespace
REGISTER_PART_FACTS({"NTS/ULCORDER-SCRUTINY", kArea, areaFacts});
REGISTER_PART_FACTS({"NTS/ULCORDER-SCRUTINY", kOrder, orderFacts});
REGISTER_PART_FACTS({"NTS/ULCORDER-SCRUTINY", kUS84, us84Facts});
REGISTER_PART_FACTS({"NTS/ULCORDER-SCRUTINY", kNoOfPlot, plotCountFacts});
REGISTER_PART_FACTS({"NTS/ULCORDER-SCRUTINY", kPlot, plotFacts});
REGISTER_PART_FACTS({"NTS/ULCORDER-SCRUTINY", kUS20a1, us20a1Facts});
REGISTER_PART_FACTS({"NTS/ULCORDER-SCRUTINY", kUS22, us22Facts});

REGISTER_SECTION(kSection, {[](QString& doc) { doc += mdlProject::strULCScrutinyXML; }, readBlock});

} // namespace mdlULC
