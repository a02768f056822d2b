#include "../application/AnnexureTestSupport.h"
#include "MenuSupport.h"
#include "ProposalGenerator.h"
#include "ProposalDocs.h"
#include "ScriptedServices.h"
#include "TestSupport.h"

#include "app/mdiInterface.h"
#include "application/ProposalFileFormat.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/ProposalDocument.h"
#include "platform/FormRegistry.h"

#include "platform/Convert.h"
#include "platform/XmlDocument.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <numeric>

using namespace testsupport;

namespace {


// A proposal of three plots of two 7/12 extracts each and one plot of two
// property cards, every extract with two owners and a holder, and a ULC
// section of one block per extract, several with orders: the text the
// program writes for it. `ids712` and `idsPRC` are the extracts it holds
// (numbered as in the whole proposal), `counts712` and `countsPRC` the
// plots' counts, `names712` and `namesPRC` their names.
struct PlotsShape {
    QList<int> ids712{1, 2, 3, 4, 5, 6};
    QList<int> counts712{2, 2, 2};
    QList<int> idsPRC{1, 2};
    QList<int> countsPRC{2};
    QStringList names712{"North Block", "South Block", "East Wing"};
    QStringList namesPRC{"City Plot"};
    // Owner names and areas that repeat across the extracts, as in real
    // files: each owner one of a few first names and surnames, each area one
    // of a few.
    bool repeated = false;
    // Areas given to some 7/12 extracts (by id) in place of their own, in
    // their Static and their block's area division.
    QHash<int, QString> areas712{};
    // Blocks (by number) whose order is an 8(4) order with these plot rows'
    // areas: its count the rows, its total under ownership their sum, as
    // the order's window works it out.
    QHash<int, QList<int>> orders84{};
    // Blocks (by number) of a 20(a)(1) order whose scheme is written empty,
    // as in files where the order's kind was chosen and its scheme not
    // filled in.
    QList<int> emptySchemes{};
};

// A proposal of `plots` plots of `each` 7/12 extracts, named "Plot 1",
// "Plot 2", ..., and its two property cards.
PlotsShape manyPlots(int plots, int each)
{
    PlotsShape shape;
    shape.ids712.clear();
    shape.counts712.clear();
    shape.names712.clear();
    for (int p = 1; p <= plots; ++p) {
        shape.names712 << QStringLiteral("Plot %1").arg(p);
        shape.counts712 << each;
        for (int e = 1; e <= each; ++e)
            shape.ids712 << (p - 1) * each + e;
    }
    return shape;
}

QByteArray plotsProposal(const PlotsShape& shape = {})
{
    const auto el = [](const QString& name, const QString& content) { return "<" + name + ">" + content + "</" + name + ">"; };
    const auto ownersOf = [&shape](const QString& kind, int id) {
        if (shape.repeated) {
            static const QStringList first{"Ramesh", "Sunita", "Anil", "Kavita", "Vijay", "Meena", "Suresh"};
            static const QStringList last{"Patil", "Shinde", "Jadhav", "Pawar", "More", "Kale", "Deshmukh", "Gaikwad", "Bhosale", "Joshi", "Kulkarni"};
            return QStringList{first[id % 7] + ' ' + last[id % 11], first[(id + 3) % 7] + ' ' + last[(id + 5) % 11]};
        }
        return QStringList{QStringLiteral("%1 Owner %2A").arg(kind).arg(id), QStringLiteral("%1 Owner %2B").arg(kind).arg(id)};
    };
    const auto area712 = [&shape](int id) {
        static const QStringList few{"4728", "2893.5", "1250", "866", "3411", "512.75", "2000", "1250.5", "790", "3306", "1500", "645.25", "980"};
        if (shape.areas712.contains(id))
            return shape.areas712.value(id);
        return shape.repeated ? few[id % few.size()] : QString::number(id) + QStringLiteral("00.5");
    };
    const auto areaPRC = [](int id) { return QStringLiteral("5%1.25").arg(id); };

    QString block712 = el("NoOfExtract", QString::number(shape.ids712.size()));
    for (int p = 1; p <= shape.ids712.size(); ++p) {
        const int id = shape.ids712[p - 1];
        const QStringList owners = ownersOf("Land", id);
        // Dated the 11th to the 28th of a month, by its number.
        const QString record = el("Static", QStringLiteral("S%1#H%1#%3/02/2010#F%1#2#%2#1").arg(id).arg(area712(id)).arg(10 + id % 19))
                               + el("NoOfOwner", "2") + el("OWNER1", owners[0] + "#Sign#1") + el("OWNER2", owners[1] + "#PAH#3")
                               + el("NoOfPAH", "1") + el("PAH1", QStringLiteral("Land Holder %1#1").arg(id));
        block712 += el(QStringLiteral("Extract%1").arg(p), record);
    }
    block712 = el("a712Extract", block712 + el("Remark712", "7/12 remark"));
    QString blockPRC = el("NoOfPRC", QString::number(shape.idsPRC.size()));
    for (int p = 1; p <= shape.idsPRC.size(); ++p) {
        const int id = shape.idsPRC[p - 1];
        const QStringList owners = ownersOf("Card", id);
        const QString record = el("Static", QStringLiteral("CS%1#T%1#0%1/03/2011#2#%2#1").arg(id).arg(areaPRC(id)))
                               + el("NoOfOwner", "2") + el("OWNER1", owners[0] + "#Sign#0#Individual")
                               + el("OWNER2", owners[1] + "#Sign#2#Company") + el("NoOfPAH", "1")
                               + el("PAH1", QStringLiteral("Card Holder %1#0").arg(id));
        blockPRC += el(QStringLiteral("PRC%1").arg(p), record);
    }
    blockPRC = el("PRC", blockPRC + el("RemarkPRC", "card remark"));

    // The orders of each extract: an 8(4) order with a plot row, a
    // 20(a)(1) scheme with its figures, a section-22 order, or none.
    const QString us84 = "C-1#01/02/2020#Ram#Pune#300.00#10#20#270#S1";
    const QString plot = "Wakad#Mulshi#12/1#100#R#5#6#7#8#9#10#11#12#13#14";
    const QString us20a1 = "2#1##IN1#05/03/2009#V1#12#270#vi#vii#viii#ix#x#xi#xii#1#500#10^5#20^6#30^#^#^#^#^";
    const auto ulcBlock = [&](int n, bool card, int id, double status) {
        const QStringList owners = ownersOf(card ? "Card" : "Land", id);
        const QString names = owners.join(',');
        const QList<int> rows = shape.orders84.value(n);
        const int kind = !rows.isEmpty() ? 1 : card ? (id == 1 ? 2 : 1) : QList<int>{1, 0, 3, 0, 2, 3}[(id - 1) % 6];
        QString b = QStringLiteral("<EXTRACT-%1 DOCTYPE = '%2' >").arg(n).arg(card ? "PRC" : "712");
        b += el("AREADIVISION", names + "#" + (card ? areaPRC(id) : area712(id)) + "#" + QString::number(status));
        b += el("ULCORDER", kind == 0 ? names + "###"
                                      : QStringLiteral("%1#%2#ORD/%3%4#%5").arg(names).arg(kind).arg(card ? "C" : "L").arg(id).arg(card ? "card" : "land"));
        // Order parts without an order as the program writes them once the
        // file has been opened: rows of empty values.
        if (!rows.isEmpty()) {
            const int total = std::accumulate(rows.begin(), rows.end(), 0);
            b += el("ULC-US-84", QStringLiteral("C-%1#01/02/2020#Ram %1#Pune#%2.00#10#20#%3#S%1").arg(n).arg(total).arg(total - 30))
                 + el("NO-OF-PLOT", QString::number(rows.size()));
            for (int r = 1; r <= rows.size(); ++r)
                b += el(QStringLiteral("US-84-PLOT-%1").arg(r),
                        QStringLiteral("Wakad %1#Mulshi#%1/%2#%3#R#5#6#7#8#9#10#11#12#13#14").arg(n).arg(r).arg(rows[r - 1]));
        } else {
            b += el("ULC-US-84", kind == 1 ? us84 : QStringLiteral("########")) + el("NO-OF-PLOT", kind == 1 ? "1" : "0");
            if (kind == 1)
                b += el("US-84-PLOT-1", plot);
        }
        b += el("ULC-US-20a1", kind == 2 && !shape.emptySchemes.contains(n) ? us20a1 : QStringLiteral("#################^#^#^#^#^#^#^"));
        b += el("ULC-US-22", kind == 3 ? QStringLiteral("10%1#5%1").arg(id) : QStringLiteral("#"));
        return b + QStringLiteral("</EXTRACT-%1>").arg(n);
    };
    QString blocks;
    int n = 0;
    for (int id : shape.ids712)
        blocks += ulcBlock(++n, false, id, id % 2);
    for (int id : shape.idsPRC)
        blocks += ulcBlock(++n, true, id, 1);
    const QString ulc = el("ULCORDER-SCRUTINY", el("DOCCONTROLLINGOWNERSHIP", "1") + el("NOOFEXTRACT", QString::number(n)) + blocks);

    QString doc = QString::fromLatin1(FileBytes(fixturePath("proposals/minimal.xml")));
    const qsizetype nts = doc.indexOf("<NTS>") + 5;
    doc.insert(nts, block712 + blockPRC);
    doc.insert(doc.indexOf("</NTS>"), ulc);
    doc.replace("<PLOT-REL>0^#^0^#^</PLOT-REL>", el("PLOT-REL", PlotRelationText(shape.names712, shape.counts712)));
    doc.replace("<PLOT-PRCDETAILS>0^#^0^#^</PLOT-PRCDETAILS>", el("PLOT-PRCDETAILS", PlotRelationText(shape.namesPRC, shape.countsPRC)));
    return doc.toLatin1();
}

// Where the counts of a proposal file disagree with the records it holds:
// the relations' totals and plot counts with the extract records, each
// extract's owner and holder counts (its own elements and its Static
// values) with its records, the ULC section's counts with its blocks and
// plot rows. Empty when every count is that of its records.
QStringList countsDisagreeing(const QByteArray& bytes)
{
    QStringList wrong;
    xml::XmlDocument doc;
    if (!doc.load(bytes))
        return {"not XML"};
    const xml::XmlNode root = doc.documentElement();
    const xml::XmlNode nts = root.element("NTS");
    const auto number = [](const xml::XmlNode& n) { return n.text().toInt(); };
    const auto count = [](const xml::XmlNode& parent, const QString& prefix) {
        int n = 0;
        for (const xml::XmlNode& kid : parent.elements())
            n += kid.nodeName().startsWith(prefix) && kid.nodeName().mid(prefix.size()).toInt() > 0 ? 1 : 0;
        return n;
    };
    struct Kind {
        const char *relation, *block, *countElement, *record;
        int ownersAt, holdersAt;
    };
    for (const Kind& k : {Kind{"PLOT-REL", "a712Extract", "NoOfExtract", "Extract", 4, 6}, Kind{"PLOT-PRCDETAILS", "PRC", "NoOfPRC", "PRC", 3, 5}}) {
        const QStringList parts = root.element(k.relation).text().split("^#^");
        const xml::XmlNode block = nts.element(k.block);
        const int records = count(block, k.record);
        int sum = 0;
        const QStringList plots = parts.value(2).split("@->", Qt::SkipEmptyParts);
        for (const QString& p : plots)
            sum += p.section("$-$", 2).toInt();
        if (parts[0].toInt() != plots.size() || parts[1].toInt() != records || sum != records)
            wrong << QStringLiteral("%1 %2 against %3 records").arg(k.relation, root.element(k.relation).text()).arg(records);
        if (!block.isNull() && number(block.element(k.countElement)) != records)
            wrong << QStringLiteral("%1/%2").arg(k.block, k.countElement);
        for (const xml::XmlNode& r : block.elements()) {
            if (!r.nodeName().startsWith(k.record) || r.nodeName() == k.record)
                continue;
            const QStringList statics = r.element("Static").text().split('#');
            const int owners = count(r, "OWNER"), holders = count(r, "PAH");
            if (number(r.element("NoOfOwner")) != owners || statics.value(k.ownersAt).toInt() != owners
                || number(r.element("NoOfPAH")) != holders || statics.value(k.holdersAt).toInt() != holders)
                wrong << QStringLiteral("%1/%2").arg(k.block, r.nodeName());
        }
    }
    const xml::XmlNode ulc = nts.element("ULCORDER-SCRUTINY");
    if (!ulc.isNull()) {
        if (number(ulc.element("NOOFEXTRACT")) != count(ulc, "EXTRACT-"))
            wrong << "NOOFEXTRACT";
        for (const xml::XmlNode& b : ulc.elements())
            if (b.nodeName().startsWith("EXTRACT-") && number(b.element("NO-OF-PLOT")) != count(b, "US-84-PLOT-"))
                wrong << b.nodeName() + "/NO-OF-PLOT";
    }
    return wrong;
}

// A record of an extract block as a proposal file holds it.
struct FileRecord {
    QString plot;          // the plot whose run holds its place
    QStringList owners;    // its owner records
    QString orders;        // the parts of the ULC block at its place
};

// The 7/12 extracts (or the property cards) of a proposal file by the first
// value of their Static text: every child of the block that holds a
// Static, whatever its tag, in the file's order, with the plot of the
// relation whose count holds its place and the ULC block at its place (the
// property cards' after the 7/12 extracts).
QHash<QString, FileRecord> recordsOf(const QByteArray& bytes, bool cards)
{
    xml::XmlDocument doc;
    if (!doc.load(bytes))
        return {};
    const xml::XmlNode root = doc.documentElement();
    const xml::XmlNode nts = root.element("NTS");
    const auto recordsIn = [&nts](const char* block) {
        QList<xml::XmlNode> out;
        for (const xml::XmlNode& kid : nts.element(block).elements())
            if (!kid.element("Static").isNull())
                out << kid;
        return out;
    };
    QList<xml::XmlNode> ulc;
    for (const xml::XmlNode& b : nts.element("ULCORDER-SCRUTINY").elements())
        if (b.nodeName().startsWith("EXTRACT-"))
            ulc << b;
    QList<std::pair<QString, int>> plots;   // name, count
    for (const QString& p : root.element(cards ? "PLOT-PRCDETAILS" : "PLOT-REL").text().section("^#^", 2).split("@->", Qt::SkipEmptyParts))
        plots << std::pair{p.section("$-$", 1, 1), p.section("$-$", 2).toInt()};
    const qsizetype before = cards ? recordsIn("a712Extract").size() : 0;
    QHash<QString, FileRecord> out;
    const QList<xml::XmlNode> records = recordsIn(cards ? "PRC" : "a712Extract");
    for (qsizetype k = 0; k < records.size(); ++k) {
        FileRecord r;
        qsizetype end = 0;
        for (const auto& [name, count] : plots) {
            end += count;
            if (k < end) {
                r.plot = name;
                break;
            }
        }
        for (const xml::XmlNode& kid : records[k].elements())
            if (kid.nodeName().startsWith("OWNER"))
                r.owners << kid.text();
        if (before + k < ulc.size())
            for (const xml::XmlNode& part : ulc[before + k].elements())
                r.orders += part.nodeName() + "=" + part.text() + "|";
        out.insert(records[k].element("Static").text().section('#', 0, 0), r);
    }
    return out;
}

// The element of that name in a file, whole ("<Extract4>...</Extract4>").
QByteArray elementOf(const QByteArray& bytes, const QByteArray& name)
{
    const qsizetype from = bytes.indexOf("<" + name + ">");
    const QByteArray end = "</" + name + ">";
    return from < 0 ? QByteArray() : bytes.mid(from, bytes.indexOf(end, from) + end.size() - from);
}

// The element of that name in a file, whole, its attributes included
// ("<EXTRACT-4 DOCTYPE = '712' >...</EXTRACT-4>"); the k-th of the name.
QByteArray wholeElement(const QByteArray& bytes, const QByteArray& name, int k = 1, qsizetype* at = nullptr)
{
    const QRegularExpression e("<" + QRegularExpression::escape(QString::fromLatin1(name)) + "(\\s[^>]*)?>.*?</"
                               + QRegularExpression::escape(QString::fromLatin1(name)) + ">");
    QRegularExpressionMatchIterator it = e.globalMatch(QString::fromLatin1(bytes));
    for (int i = 1; it.hasNext(); ++i) {
        const QRegularExpressionMatch m = it.next();
        if (i == k) {
            if (at)
                *at = m.capturedStart(0);
            return m.captured(0).toLatin1();
        }
    }
    return QByteArray();
}

// Damages a file by hand edits, each written
// - "move:NAME>MARKUP": the element NAME (whole) taken out and put before
//   MARKUP (after it with "+" at the end); "NAME@k" is the k-th element of
//   the name, "MARKUP@k" the k-th place the markup stands;
// - "order84:NAME>TARGET": the 8(4) order of the block NAME, with its plot
//   count and rows, cut and pasted before the 8(4) order of TARGET;
// - "element:NAME=>TEXT": the element replaced by the text;
// - "raw:FIND=>TEXT": markup that stands once in the file replaced;
// - "content:NAME>TARGET/WHERE": all that the element NAME holds cut, the
//   element left standing empty, and pasted into the element TARGET at
//   WHERE: "start", "end", "before CHILD" or "after CHILD" (the first child
//   of that tag in it);
// - "gone:NAME>TARGET/WHERE": the same, the emptied element deleted;
// - "unwrap:NAME": the element's own start and end tags deleted, what it
//   holds left standing where it stood;
// - "orders84:TARGET": every other block's 8(4) order, with its plot count
//   and rows, cut and pasted before the 8(4) order of TARGET, in the
//   blocks' order.
// Empty, or the damage that could not be made.
QString applyDamages(QByteArray& damaged, const QStringList& damages)
{
    const auto nth = [](QByteArray& what) {
        int k = 1;
        if (const qsizetype at = what.lastIndexOf('@'); at > 0 && what.mid(at + 1).toInt() > 0) {
            k = what.mid(at + 1).toInt();
            what.truncate(at);
        }
        return k;
    };
    for (const QString& d : damages) {
        if (d.startsWith("move:")) {
            QByteArray name = d.mid(5).section('>', 0, 0).toLatin1();
            const int k = nth(name);
            QByteArray markup = d.section('>', 1).toLatin1();
            const bool after = markup.endsWith('+');
            if (after)
                markup.chop(1);
            const int m = nth(markup);
            qsizetype from = -1;
            const QByteArray element = wholeElement(damaged, name, k, &from);
            if (element.isEmpty() || !damaged.contains(markup))
                return d;
            damaged.remove(from, element.size());
            qsizetype at = -1;
            for (int i = 0; i < m; ++i)
                if ((at = damaged.indexOf(markup, at + 1)) < 0)
                    return d;
            damaged.insert(at + (after ? markup.size() : 0), element);
        } else if (d.startsWith("content:") || d.startsWith("gone:")) {
            const bool gone = d.startsWith("gone:");
            QByteArray name = d.section(':', 1).section('>', 0, 0).toLatin1();
            QByteArray target = d.section('>', 1).section('/', 0, 0).toLatin1();
            const QString where = d.section('>', 1).section('/', 1);
            const int k = nth(name), m = nth(target);
            qsizetype from = -1;
            const QByteArray element = wholeElement(damaged, name, k, &from);
            if (element.isEmpty())
                return d;
            const qsizetype open = element.indexOf('>') + 1, close = element.lastIndexOf("</");
            const QByteArray content = element.mid(open, close - open);
            if (gone)
                damaged.remove(from, element.size());
            else
                damaged.remove(from + open, content.size());
            qsizetype at = -1;
            const QByteArray into = wholeElement(damaged, target, m, &at);
            if (into.isEmpty())
                return d;
            qsizetype put = -1;
            if (where == "start") {
                put = at + into.indexOf('>') + 1;
            } else if (where == "end") {
                put = at + into.lastIndexOf("</");
            } else {
                const QByteArray child = where.section(' ', 1).toLatin1();
                const qsizetype c = into.indexOf("<" + child + ">");
                if (c < 0)
                    return d;
                put = at + (where.startsWith("before") ? c : into.indexOf("</" + child + ">", c) + child.size() + 3);
            }
            damaged.insert(put, content);
        } else if (d.startsWith("unwrap:")) {
            qsizetype from = -1;
            const QByteArray element = wholeElement(damaged, d.mid(7).toLatin1(), 1, &from);
            if (element.isEmpty())
                return d;
            const qsizetype open = element.indexOf('>') + 1, close = element.lastIndexOf("</");
            damaged.replace(from, element.size(), element.mid(open, close - open));
        } else if (d.startsWith("orders84:")) {
            const QByteArray target = d.mid(9).toLatin1();
            QByteArray orders;
            for (int b = 1;; ++b) {
                const QByteArray name = "EXTRACT-" + QByteArray::number(b);
                if (name == target)
                    continue;
                qsizetype at = -1;
                const QByteArray block = wholeElement(damaged, name, 1, &at);
                if (block.isEmpty())
                    break;
                const qsizetype from = block.indexOf("<ULC-US-84>"), to = block.indexOf("<ULC-US-20a1>");
                if (from < 0 || to < from)
                    return d;
                orders += block.mid(from, to - from);
                damaged.remove(at + from, to - from);
            }
            qsizetype at = -1;
            const QByteArray into = wholeElement(damaged, target, 1, &at);
            if (into.indexOf("<ULC-US-84>") < 0 || orders.isEmpty())
                return d;
            damaged.insert(at + into.indexOf("<ULC-US-84>"), orders);
        } else if (d.startsWith("order84:")) {
            const QByteArray name = d.mid(8).section('>', 0, 0).toLatin1(), target = d.section('>', 1).toLatin1();
            qsizetype at = -1;
            const QByteArray block = wholeElement(damaged, name, 1, &at);
            const qsizetype from = block.indexOf("<ULC-US-84>"), to = block.indexOf("<ULC-US-20a1>");
            if (block.isEmpty() || from < 0 || to < from)
                return d;
            const QByteArray order = block.mid(from, to - from);
            damaged.remove(at + from, order.size());
            const QByteArray into = wholeElement(damaged, target, 1, &at);
            if (into.indexOf("<ULC-US-84>") < 0)
                return d;
            damaged.insert(at + into.indexOf("<ULC-US-84>"), order);
        } else if (d.startsWith("element:")) {
            const QByteArray element = wholeElement(damaged, d.mid(8).section("=>", 0, 0).toLatin1());
            if (element.isEmpty())
                return d;
            damaged.replace(element, d.section("=>", 1).toLatin1());
        } else {
            const QByteArray find = d.mid(4).section("=>", 0, 0).toLatin1();
            if (damaged.count(find) != 1)
                return d;
            damaged.replace(find, d.section("=>", 1).toLatin1());
        }
    }
    return QString();
}

// The proposals the numbering cases damage: six extracts of three named
// plots, 1,000 extracts of 50 plots, four property cards of two plots.
PlotsShape shapeOf(const QString& name)
{
    if (name == QLatin1String("thousand"))
        return manyPlots(50, 20);
    PlotsShape shape;
    if (name == QLatin1String("cards")) {
        shape.idsPRC = {1, 2, 3, 4};
        shape.countsPRC = {2, 2};
        shape.namesPRC = {"City Plot", "Town Plot"};
    }
    return shape;
}

// The lines of a read box's whole list that speak of the land records.
QStringList landRecordLines(const QString& details)
{
    QStringList out;
    for (const QString& line : details.split('\n'))
        if (line.startsWith("PLOT-") || line.startsWith("a712Extract") || line.startsWith("PRC"))
            out << line;
    return out;
}

// The request of the box that says what a read could not take as the file
// holds it; none when no such box was shown.
std::optional<msg::Request> readBox(const ScriptedMessages& messages)
{
    for (const msg::Request& r : messages.shown())
        if (r.title == proposalfile::kReadTitle)
            return r;
    return std::nullopt;
}
} // namespace

// Proposals built through the windows are saved, opened and saved again: the
// bytes never change.
class TestRoundTrip : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_plots;   // the proposal of plots the relation cases damage
    QWidget* main() { return annexuretest::MainWindow(); }

    // The bytes written as a file, opened with File > Open and saved with
    // File > Save As (the dialogs answered) into `saved`.
    void openAndSaveAs(const QByteArray& bytes, const QString& name, ScriptedFileDialogs& dialogs, QByteArray& saved)
    {
        saved = OpenAndSaveAs(main(), m_dir.path(), name, bytes, dialogs);
    }

    // A file a save wrote opens again without a note and saves as the same
    // bytes.
    void reopensQuietly(const QByteArray& saved, const QString& name, ScriptedMessages& messages, ScriptedFileDialogs& dialogs)
    {
        messages.clear();
        QByteArray again;
        openAndSaveAs(saved, name, dialogs, again);
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        QVERIFY2(again == saved, qPrintable(FirstDifference(saved, again)));
    }

    // The plots proposal (or the sound file given) with the damages made,
    // opened and saved: the save gives the sound file back and opens again
    // quietly; `lines` holds the lines of the box Open showed, if it showed
    // one.
    void damagedSavesSound(const QStringList& damage, QStringList& lines, const QByteArray& sound = plotsProposal())
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QByteArray damaged = sound;
        const QString failed = applyDamages(damaged, damage);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        QByteArray after;
        openAndSaveAs(damaged, "damaged", dialogs, after);
        const std::optional<msg::Request> box = readBox(messages);
        lines = box ? box->details.split('\n') : QStringList();
        QVERIFY2(after == sound, qPrintable(FirstDifference(sound, after) + "\n" + lines.join('\n')));
        reopensQuietly(after, "damaged again", messages, dialogs);
    }

    // The file damaged saves sound (damagedSavesSound), and the box's lines
    // quote each fragment of `quoted`; `details` holds them joined.
    void savesSoundQuoting(const QStringList& damage, const QStringList& quoted, QString& details,
                           const QByteArray& sound = plotsProposal())
    {
        QStringList lines;
        damagedSavesSound(damage, lines, sound);
        if (QTest::currentTestFailed())
            return;
        details = lines.join('\n');
        for (const QString& fragment : quoted)
            QVERIFY2(details.contains(fragment), qPrintable(fragment + "\n-- among --\n" + details));
    }

private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(main())); }

    // The files kept in the tests open and save as the same bytes.
    void keptFilesOpenAndSaveUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("minimal") << "minimal.xml";
        QTest::newRow("full") << "full.xml";
        // A proposal of the shape real ones have: nine extracts, three
        // property cards, their blocks' orders of kinds in common, 8(4)
        // orders of none to three plots, schemes on some blocks.
        QTest::newRow("realistic") << "realistic.xml";
        // Every block an 8(4) order of one plot or two, each row's area
        // adding up to its order's.
        QTest::newRow("filled") << "filled.xml";
    }
    void keptFilesOpenAndSaveUnchanged()
    {
        QFETCH(QString, name);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QString kept = fixturePath("proposals/" + name);
        const QString again = m_dir.filePath("again " + name);
        dialogs.choose(kept);
        TRIGGER_MENU(main(), "mnuOpen");
        QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.prompts().join('|')));
        dialogs.choose(again);
        TRIGGER_MENU(main(), "mnuSaveAs");
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        const QByteArray before = FileBytes(kept), after = FileBytes(again);
        QVERIFY2(after == before, qPrintable(FirstDifference(before, after)));
    }

    // The golden file as an editor may save it again, in another encoding:
    // it opens with one note, how it was read (none where it was read as
    // Windows-1252, as ISO-8859-1 is), and, where its bytes decided it, one
    // on each value they give otherwise read the other way; it saves as the
    // golden bytes.
    void keptFileInAnotherEncodingSavesAsKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("values");
        const QByteArray kept = FileBytes(fixturePath("proposals/full.xml"));
        const QString text = convert::DecodeWindows1252(kept);
        const QString saves = "; the next save writes it in Windows-1252, each character Windows-1252 cannot hold as a "
                              "character reference";
        const QString utf8 = QString::fromUtf8("read as UTF-8 (its bytes are UTF-8 and it names no encoding; \"‘\" decided it, which "
                                               "as Windows-1252 would read \"â€˜\")")
                             + saves;
        const QString declaration(proposalfile::kDeclaration);
        QVERIFY(text.startsWith(declaration));
        const QStringList bothWays{
            QString::fromUtf8("SECTION-I/TITLE: \"Row houses <phase 2> \"Vasant\" O'Neil··café ‘€’\" was read, its bytes taken as "
                              "UTF-8; as Windows-1252 they read \"Row houses <phase 2> \"Vasant\" O'Neil··cafÃ© â€˜â‚¬â€™\"; the next "
                              "save writes \"Row houses <phase 2> \"Vasant\" O'Neil··café ‘€’\""),
            QString::fromUtf8("PAYMENTDETAIL/BANKNAME: \"State Bank é\" was read, its bytes taken as UTF-8; as Windows-1252 they read "
                              "\"State Bank Ã©\"; the next save writes \"State Bank é\"")};
        QTest::newRow("UTF-8, its own declaration kept") << text.toUtf8() << utf8 << bothWays;
        QTest::newRow("UTF-8, no declaration") << text.mid(declaration.size()).toUtf8() << utf8 << bothWays;
        // Re-saved in UTF-8 under a declaration of a code page, which its
        // characters of three bytes contradict.
        QTest::newRow("UTF-8 under a declaration of Windows-1252")
            << QString(text).replace(declaration, "<?xml version='1.0' encoding='windows-1252'?>").toUtf8()
            << QString::fromUtf8("its XML declaration names the encoding \"windows-1252\", which its bytes contradict: they are UTF-8 "
                                 "throughout and hold characters of three or four bytes, which text in \"windows-1252\" holds only as "
                                 "garbled UTF-8, so it was read as UTF-8, as its bytes are (\"‘\" decided it, which as Windows-1252 "
                                 "would read \"â€˜\")")
                   + saves
            << bothWays;
        QTest::newRow("UTF-8, declared")
            << QString(text).replace(declaration, "<?xml version='1.0' encoding='UTF-8'?>").toUtf8()
            << "read as \"UTF-8\", the encoding its XML declaration names" + saves << QStringList();
        QTest::newRow("UTF-8 with a mark") << "\xEF\xBB\xBF" + text.toUtf8() << "read as UTF-8, as its byte-order mark says" + saves
                                           << QStringList();
        QByteArray le("\xFF\xFE"), be("\xFE\xFF");
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            le.append(char(u & 0xFF)).append(char(u >> 8));
            be.append(char(u >> 8)).append(char(u & 0xFF));
        }
        QTest::newRow("UTF-16 little endian") << le << "read as UTF-16 little endian, as its byte-order mark says" + saves
                                              << QStringList();
        QTest::newRow("UTF-16 big endian") << be << "read as UTF-16 big endian, as its byte-order mark says" + saves << QStringList();
        // What ISO-8859-1 lacks of it as character references.
        QString latin1 = QString(text).replace(declaration, "<?xml version='1.0' encoding='ISO-8859-1'?>");
        for (const QChar c : QString(latin1))
            if (c.unicode() > 0xFF)
                latin1.replace(c, "&#x" + QString::number(c.unicode(), 16).toUpper() + ";");
        QTest::newRow("ISO-8859-1, declared") << latin1.toLatin1() << QString() << QStringList();
    }
    void keptFileInAnotherEncodingSavesAsKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, note);
        QFETCH(QStringList, values);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QByteArray saved = OpenAndSaveAs(main(), m_dir.path(), "encoded", bytes, dialogs);
        const std::optional<msg::Request> box = readBox(messages);
        if (note.isEmpty()) {
            QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        } else {
            QVERIFY(box);
            QCOMPARE(box->prompt.split('\n').mid(1), QStringList{"the whole file: " + note} + values);
            QVERIFY2(UnexpectedPrompts(messages).size() == 1, qPrintable(UnexpectedPrompts(messages).join('|')));
        }
        const QByteArray kept = FileBytes(fixturePath("proposals/full.xml"));
        QVERIFY2(saved == kept, qPrintable(FirstDifference(kept, saved)));
    }

    // Every free-text box of the tables: what the user can type of
    // & < > " ' and Windows-1252 letters comes back byte for byte in the file
    // as escaped text, Devanagari as character references, and reads back as
    // typed.
    void typedMarkupComesBackInEveryFreeTextBox()
    {
        using namespace proposalfile;
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        TRIGGER_MENU(main(), "mnuNew");
        ProposalGenerator(3).fill();
        const QString typed = QString::fromUtf8("A&<b> \"c\" 'd' é ü € ’ \u0915z");
        struct Box {
            QString window, control, element, text;
        };
        QList<Box> boxes;
        for (const FieldSection* s : {&SectionI(), &SectionII(), &SectionIII(), &SectionIV(), &SectionV(), &PaymentDetail(),
                                      &NAOrder(), &AnnexureB()}) {
            for (const Field& f : s->fields) {
                if (f.parts.size() != 1)
                    continue;
                const Slot& slot = f.parts.front();
                if (slot.coding != Coding::Text && slot.coding != Coding::Trimmed && slot.coding != Coding::Applicant
                    && slot.coding != Coding::Carrier)
                    continue;
                const QString window = QLatin1String(slot.window ? slot.window : s->window);
                Control& c = forms::ControlOf(window, QLatin1String(slot.control));
                const QString text = c.filterInserted(typed);
                if (!text.contains('<'))
                    continue;   // a box for numbers: the keys keep markup out
                if (!c.widget()->isEnabled() && window == QLatin1String("frmPayDetail"))
                    continue;   // an amount the window works out itself
                c.setControlText(text);
                boxes.append({window, QLatin1String(slot.control), QLatin1String(f.element), text});
            }
        }
        QVERIFY(boxes.size() > 20);
        const QString path = m_dir.filePath("typed.xml");
        dialogs.choose(path);
        messages.clear();
        TRIGGER_MENU(main(), "mnuSave");
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        const QByteArray bytes = FileBytes(path);
        for (const Box& b : boxes) {
            const QByteArray escaped = convert::EncodeXmlWindows1252(Escape(b.text));
            QVERIFY2(bytes.contains("<" + b.element.toLatin1() + ">" + escaped + "</" + b.element.toLatin1() + ">"),
                     qPrintable(b.element + ": " + QString::fromLatin1(escaped)));
            QVERIFY(escaped.contains("&lt;b&gt;") && escaped.contains("&#x915;") && escaped.contains("\xE9") && escaped.contains("\x80"));
        }
        dialogs.choose(path);
        TRIGGER_MENU(main(), "mnuOpen");
        QVERIFY2(messages.shown().size() == 1, qPrintable(messages.prompts().join('|')));
        for (const Box& b : boxes)
            QCOMPARE(forms::Text(b.window, b.control), b.text);
    }

    // A title typed in the window, saved and opened: it reads back as typed,
    // quietly, and saves again as the same bytes, whatever characters it
    // holds: those whose Windows-1252 bytes are also UTF-8 (of an accented
    // capital before a sign, as the program's own files have them, or of
    // other characters, as text that reads as UTF-8 mistaken for
    // Windows-1252 shows), Devanagari, mixtures.
    void typedTitleReopensAsTyped_data()
    {
        QTest::addColumn<QString>("title");
        const QStringList titles{
            QString::fromUtf8("Proposed Bungalow CAFÉ’S CORNER"), QString::fromUtf8("Hauptstraß–Nord"), QString::fromUtf8("NITIN JOSÉ’S"),
            QString::fromUtf8("Straß–e"), QString::fromUtf8("Ã©"), QString::fromUtf8("Â£ 500"), QString::fromUtf8("â€™"),
            QString::fromUtf8("Ã©Ã©"), QString::fromUtf8("नितिन जोशी"), QString::fromUtf8("CAFÉ’S Ã© café € नितिन Â£ ß–"),
            QString::fromUtf8("É’Ã©"), QString::fromUtf8("KALÉ… CHÂ…"), QString::fromUtf8("Ã…"), QString::fromUtf8("Ø±5 mm"),
            QString::fromUtf8("25 μm, 25 Î¼m"), QString::fromUtf8("≤ 15 m, â‰¤ 15 m")};
        for (const QString& t : titles)
            QTest::newRow(qPrintable(t)) << t;
    }
    void typedTitleReopensAsTyped()
    {
        QFETCH(QString, title);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        TRIGGER_MENU(main(), "mnuNew");
        ProposalGenerator(5).fill();
        Control& box = forms::ControlOf("frmAnnexureA", "txtTitle");
        QCOMPARE(box.filterInserted(title), title);
        box.setControlText(title);
        const QString path = m_dir.filePath("typed title.xml");
        dialogs.choose(path);
        messages.clear();
        TRIGGER_MENU(main(), "mnuSave");
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        const QByteArray written = FileBytes(path);
        dialogs.choose(path);
        TRIGGER_MENU(main(), "mnuOpen");
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        QCOMPARE(frmAnnexureA::get().txtTitle->text(), title);
        reopensQuietly(written, "typed title again", messages, dialogs);
    }

    // A value read from a file that holds the separator its window joins it
    // with at the next save: the separator is left out and noted, and the
    // save writes every value in its place. Other characters stay as read.
    void separatorsInValuesReadAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("element");   // its first occurrence in the kept file
        QTest::addColumn<QByteArray>("read");      // the value in the file opened
        QTest::addColumn<QByteArray>("saved");     // the value the save writes
        QTest::addColumn<QString>("fault");
        QTest::newRow("$$ in a text of section V")
            << QByteArray("TWOEIGHT-TEXT") << QByteArray("Side Margin Short$$By 0.3 M") << QByteArray("Side Margin ShortBy 0.3 M")
            << "SECTION-V/TWOEIGHT-TEXT: \"Side Margin Short$$By 0.3 M\" holds \"$\", of the \"$$\" between the fields of "
               "its section; read without it; the next save writes \"Side Margin ShortBy 0.3 M\"";
        QTest::newRow("$ ending a value of a group in section IV")
            << QByteArray("ONESEVEN-TEXT") << QByteArray("Passenger####Alarm$") << QByteArray("Passenger####Alarm")
            << "SECTION-IV/ONESEVEN-TEXT value 5: \"Alarm$\" holds \"$\", of the \"$$\" between the fields of its section; "
               "read without it; the next save writes \"Alarm\"";
        QTest::newRow("$$ in a payment value")
            << QByteArray("BRANCHNM") << QByteArray("Camp $$Road") << QByteArray("Camp Road")
            << "PAYMENTDETAIL/BRANCHNM: \"Camp $$Road\" holds \"$\", of the \"$$\" between the fields of its section; "
               "read without it; the next save writes \"Camp Road\"";
        QTest::newRow("^ in a value of an order under 20(a)(1)")
            << QByteArray("ULC-US-20a1") << QByteArray("##Plan^B###############") << QByteArray("##PlanB###############")
            << "NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)/ULC-US-20a1 value 3: \"Plan^B\" holds \"^\", which joins the figures of a "
               "scheme row; read without it; the next save writes \"PlanB\"";
        QTest::newRow("no separator: markup, quotes, # and Devanagari stay")
            << QByteArray("TWOEIGHT-TEXT") << QByteArray("A &amp; &lt;b&gt; \"q\" 'r' #1 &#x915;")
            << QByteArray("A &amp; &lt;b&gt; \"q\" 'r' #1 &#x915;") << QString();
    }
    void separatorsInValuesReadAreLeftOut()
    {
        QFETCH(QByteArray, element);
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, saved);
        QFETCH(QString, fault);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        // The kept file with that value, and with the last field after it filled.
        const auto with = [&](const QByteArray& value) {
            QByteArray bytes = FileBytes(fixturePath("proposals/full.xml"));
            const qsizetype from = bytes.indexOf("<" + element + ">") + element.size() + 2;
            bytes.replace(from, bytes.indexOf("</" + element + ">", from) - from, value);
            return bytes.replace("<REMARK5></REMARK5>", "<REMARK5>Last remark</REMARK5>");
        };
        QByteArray after;
        openAndSaveAs(with(read), "separators", dialogs, after);
        const QStringList shown = UnexpectedPrompts(messages);
        QCOMPARE(shown.size(), fault.isEmpty() ? 0 : 1);
        if (!fault.isEmpty())
            QVERIFY2(shown.first().contains(fault), qPrintable(shown.first()));
        const QByteArray expected = with(saved);
        QVERIFY2(after == expected, qPrintable(FirstDifference(expected, after)));
    }

    // A value of the golden file written otherwise, one family of each
    // section: the reading notes it with the value read and the value the
    // next save writes (or says why it was not read, and what the save
    // writes in its place), the save writes that value, and the saved file
    // opens again without a note and saves to the same bytes.
    void valuesTheSaveWritesOtherwiseAreNoted_data()
    {
        QTest::addColumn<QByteArray>("read");      // the element as the damaged file holds it (its first occurrence)
        QTest::addColumn<QByteArray>("written");   // what the save writes instead
        QTest::addColumn<QStringList>("notes");    // each held by one line of the fault box
        QTest::newRow("a trimmed text with blanks around it") << QByteArray("<PLOTNO> 12 </PLOTNO>") << QByteArray("<PLOTNO>12</PLOTNO>")
            << QStringList{QString::fromUtf8("SECTION-I/PLOTNO: \"·12·\" was read; the next save writes \"12\"")};
        QTest::newRow("the F.A.R as the number it is") << QByteArray("<TOTALFSI>1.50</TOTALFSI>")
            << QByteArray("<TOTALFSI>1.5</TOTALFSI>") << QStringList{"SECTION-I/TOTALFSI: \"1.50\" was read; the next save writes \"1.5\""};
        QTest::newRow("a village number with a leading zero") << QByteArray("<SECTOR>0103</SECTOR>") << QByteArray("<SECTOR>103</SECTOR>")
            << QStringList{"SECTION-I/SECTOR: \"0103\" was read; the next save writes \"103\""};
        QTest::newRow("a zone code in lower case") << QByteArray("<SIX-A>r2</SIX-A>") << QByteArray("<SIX-A>R2</SIX-A>")
            << QStringList{"SECTION-II/SIX-A: \"r2\" was read; the next save writes \"R2\""};
        QTest::newRow("a dependent answer after a No") << QByteArray("<SEVEN-RAD>0#1#2#2</SEVEN-RAD>")
            << QByteArray("<SEVEN-RAD>0#2#2#2</SEVEN-RAD>")
            << QStringList{"SECTION-II/SEVEN-RAD value 2: \"1\" was read; the next save writes \"2\": SECTION-II/SEVEN-RAD value 1, "
                           "read as \"0\", clears it"};
        QTest::newRow("a box Annexure B fills again") << QByteArray("<NINE-TEXT>12.75###</NINE-TEXT>")
            << QByteArray("<NINE-TEXT>12.5###</NINE-TEXT>")
            << QStringList{"SECTION-II/NINE-TEXT value 1: \"12.75\" was read; the next save writes \"12.5\", as ANNEXUREB/Average, read "
                           "after it into the same box, holds"};
        QTest::newRow("a value no box takes") << QByteArray("<TIKANO>7</TIKANO>") << QByteArray("<TIKANO></TIKANO>")
            << QStringList{"SECTION-I/TIKANO: \"7\" was not read, as the program keeps no value there; the next save writes it empty"};
        QTest::newRow("a width after a No") << QByteArray("<Section9a3536>2#5##3#1</Section9a3536>")
            << QByteArray("<Section9a3536>2###3#1</Section9a3536>")
            << QStringList{"ANNEXUREB/Section9a3536 value 2: \"5\" was not read, as it counts only after a Yes to value 1, read as "
                           "\"2\"; the next save writes it empty"};
        QTest::newRow("an amount as the window shows it") << QByteArray("<AMTSCRUTINYRESI>1875</AMTSCRUTINYRESI>")
            << QByteArray("<AMTSCRUTINYRESI>1875.00</AMTSCRUTINYRESI>")
            << QStringList{"PAYMENTDETAIL/AMTSCRUTINYRESI: \"1875\" was read; the next save writes \"1875.00\""};
        QTest::newRow("a blank payment box") << QByteArray("<BRANCHNM> </BRANCHNM>") << QByteArray("<BRANCHNM>0.00</BRANCHNM>")
            << QStringList{QString::fromUtf8("PAYMENTDETAIL/BRANCHNM: \"·\" was read; the next save writes \"0.00\"")};
        QTest::newRow("an N.A. order area with blanks") << QByteArray("<TxtArea1> 300</TxtArea1>") << QByteArray("<TxtArea1>300</TxtArea1>")
            << QStringList{QString::fromUtf8("NAOrder/TxtArea1: \"·300\" was read; the next save writes \"300\"")};
        QTest::newRow("a revised-case figure not taken") << QByteArray("<RULE-1>1e3##</RULE-1>") << QByteArray("<RULE-1>##</RULE-1>")
            << QStringList{"DISC-REV/RULE-1 value 1: \"1e3\" is not a number;", "was left as a new window has it; the next save "
                                                                                   "writes it empty"};
        QTest::newRow("a checklist flag with blanks") << QByteArray("<DOCCHKLIST> 1-1-4#") << QByteArray("<DOCCHKLIST>1-1-4#")
            << QStringList{QString::fromUtf8("DOCCHKLIST item 1: \"·1-1-4\" was read; the next save writes \"1-1-4\"")};
        QTest::newRow("an extract's area as the number it is") << QByteArray("<Static>45#2/B#12/03/2009#F-100#2#1250.50#1</Static>")
            << QByteArray("<Static>45#2/B#12/03/2009#F-100#2#1250.5#1</Static>")
            << QStringList{"a712Extract/Extract1/Static value 6: \"1250.50\" was read; the next save writes \"1250.5\""};
        QTest::newRow("a signing status in lower case") << QByteArray("<OWNER1>Owner A &amp; Sons#sign#1</OWNER1>")
            << QByteArray("<OWNER1>Owner A &amp; Sons#Sign#1</OWNER1>")
            << QStringList{"a712Extract/Extract1/OWNER1 value 2: \"sign\" was read; the next save writes \"Sign\""};
        QTest::newRow("an owner count written otherwise") << QByteArray("<NoOfOwner>2.0</NoOfOwner>")
            << QByteArray("<NoOfOwner>2</NoOfOwner>")
            << QStringList{"a712Extract/Extract1/NoOfOwner: \"2.0\" was read; the next save writes \"2\""};
        QTest::newRow("an extract count with blanks") << QByteArray("<NoOfExtract> 2 </NoOfExtract>")
            << QByteArray("<NoOfExtract>2</NoOfExtract>")
            << QStringList{QString::fromUtf8("a712Extract/NoOfExtract: \"·2·\" was read; the next save writes \"2\"")};
        QTest::newRow("the 7/12 remark with blanks") << QByteArray("<Remark712> area &lt; 2 ha </Remark712>")
            << QByteArray("<Remark712>area &lt; 2 ha</Remark712>")
            << QStringList{QString::fromUtf8("a712Extract/Remark712: \"·area < 2 ha·\" was read; the next save writes \"area < 2 ha\"")};
        QTest::newRow("a ULC area as the number it is")
            << QByteArray("<AREADIVISION>Owner A &amp; Sons,Owner B#1250.50#0</AREADIVISION>")
            << QByteArray("<AREADIVISION>Owner A &amp; Sons,Owner B#1250.5#0</AREADIVISION>")
            << QStringList{"/AREADIVISION value 2: \"1250.50\" was read; the next save writes \"1250.5\""};
        QTest::newRow("a ULC area other than its extract's")
            << QByteArray("<AREADIVISION>Owner A &amp; Sons,Owner B#1300#0</AREADIVISION>")
            << QByteArray("<AREADIVISION>Owner A &amp; Sons,Owner B#1250.5#0</AREADIVISION>")
            << QStringList{"/AREADIVISION value 2: \"1300\" was read; the next save writes \"1250.5\""};
        QTest::newRow("a ULC count written otherwise") << QByteArray("<NOOFEXTRACT>2.0</NOOFEXTRACT>")
            << QByteArray("<NOOFEXTRACT>2</NOOFEXTRACT>")
            << QStringList{"NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"2.0\" was read; the next save writes \"2\""};
        QTest::newRow("a ULC value with blanks") << QByteArray("<ULC-US-84>C-1 ########</ULC-US-84>")
            << QByteArray("<ULC-US-84>C-1########</ULC-US-84>")
            << QStringList{QString::fromUtf8("/ULC-US-84 value 1: \"C-1·\" was read; the next save writes \"C-1\"")};
    }
    void valuesTheSaveWritesOtherwiseAreNoted()
    {
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, written);
        QFETCH(QStringList, notes);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QByteArray kept = FileBytes(fixturePath("proposals/full.xml"));
        // The element's first occurrence, as the golden file holds it.
        const QByteArray head = read.left(read.indexOf('>') + 1);
        const qsizetype at = kept.indexOf(head);
        QVERIFY(at >= 0);
        const qsizetype end = head.startsWith("<DOCCHKLIST") ? at + written.size()
                                                             : kept.indexOf("</" + head.mid(1), at) + head.size() + 1;
        QByteArray damaged = kept;
        damaged.replace(at, end - at, read);
        QByteArray after;
        openAndSaveAs(damaged, "otherwise", dialogs, after);
        QStringList lines;
        for (const QString& p : UnexpectedPrompts(messages))
            lines += p.split('\n').mid(1);
        QCOMPARE(lines.size(), 1);
        for (const QString& n : notes)
            QVERIFY2(lines.first().contains(n), qPrintable(lines.first()));
        QByteArray expected = damaged;
        expected.replace(at, read.size(), written);
        QVERIFY2(after == expected, qPrintable(FirstDifference(expected, after)));
        reopensQuietly(after, "otherwise again", messages, dialogs);
    }

    // Remarks longer together than a one-line box holds (the carriers of
    // sections IV and V hold every text of their section) open and save whole.
    void longRemarksOpenAndSaveWhole()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QByteArray bytes = FileBytes(fixturePath("proposals/full.xml"));
        bytes.replace("<REMARK4>lift &lt; 2</REMARK4>", "<REMARK4>" + QByteArray(40000, '4') + "</REMARK4>");
        bytes.replace("<REMARK5></REMARK5>", "<REMARK5>" + QByteArray(40000, '5') + "</REMARK5>");
        QByteArray after;
        openAndSaveAs(bytes, "long", dialogs, after);
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        QVERIFY2(after == bytes, qPrintable(FirstDifference(bytes, after)));
    }

    // A proposal of plots with 7/12 extracts and property cards, with owners,
    // holders and ULC orders, whose plot relations are damaged in turn: a
    // count that cannot be taken is noted, the relation is built from the
    // records present, and the next save writes every extract, owner, holder
    // and order under its own plot again, as the proposal was saved.
    void damagedRelationCountsKeepEveryExtract_data()
    {
        QTest::addColumn<QString>("relation");   // PLOT-REL or PLOT-PRCDETAILS
        QTest::addColumn<int>("part");           // 0 the plots, 1 the total, 1 + k the extracts of plot k
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("fault");
        const QString records = "the %1 plot records present were read";
        const QString left = "were taken, the extract records of the file the other plots leave";
        QTest::newRow("plots: a word") << "PLOT-REL" << 0 << "three"
                                       << "PLOT-REL: \"three\" is not a number of plots; " + records.arg(3);
        QTest::newRow("plots: negative") << "PLOT-REL" << 0 << "-3"
                                         << "PLOT-REL: \"-3\" is not a number of plots; " + records.arg(3);
        QTest::newRow("plots: 10^20") << "PLOT-PRCDETAILS" << 0 << "100000000000000000000"
                                      << "PLOT-PRCDETAILS: \"100000000000000000000\" is not a number of plots; " + records.arg(3);
        QTest::newRow("plots: 40000 with three records present")
            << "PLOT-REL" << 0 << "40000" << "PLOT-REL: \"40000\" plots, but 3 plot records; 3 plots were read; the next save writes \"3\"";
        QTest::newRow("total: a word") << "PLOT-REL" << 1 << "three"
                                       << "PLOT-REL: \"three\" is not a total of the 4 extract records of the file; the "
                                          "plots' sum, 4, was taken";
        QTest::newRow("total: negative") << "PLOT-PRCDETAILS" << 1 << "-3"
                                         << "PLOT-PRCDETAILS: \"-3\" is not a total of the 6 extract records of the file; "
                                            "the plots' sum, 6, was taken";
        QTest::newRow("total: 40000") << "PLOT-PRCDETAILS" << 1 << "40000"
                                      << "PLOT-PRCDETAILS: \"40000\" is not a total of the 6 extract records of the file; "
                                         "the plots' sum, 6, was taken";
        QTest::newRow("plot counting -2 extracts") << "PLOT-REL" << 2 << "-2"
                                                    << "PLOT-REL plot 1: \"-2\" is not a number of extracts; 2 " + left;
        QTest::newRow("plot counting 2.5 extracts") << "PLOT-PRCDETAILS" << 4 << "2.5"
                                                     << "PLOT-PRCDETAILS plot 3: \"2.5\" is not a number of extracts; 2 " + left;
        QTest::newRow("plot counting 40000 extracts")
            << "PLOT-REL" << 3 << "40000" << "PLOT-REL plot 2: \"40000\" extracts, but the file holds 4 extract records; 2 " + left;
        QTest::newRow("plot counting 10^20 extracts")
            << "PLOT-PRCDETAILS" << 2 << "1e20"
            << "PLOT-PRCDETAILS plot 1: \"1e20\" is not a number of extracts; 2 " + left;
    }
    void damagedRelationCountsKeepEveryExtract()
    {
        QFETCH(QString, relation);
        QFETCH(int, part);
        QFETCH(QString, value);
        QFETCH(QString, fault);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        // The relation text of a file, read and written as its bytes.
        const auto textOf = [](const QByteArray& file, const QString& element) {
            const QByteArray start = "<" + element.toLatin1() + ">";
            const qsizetype from = file.indexOf(start) + start.size();
            return std::pair{from, QString::fromLatin1(file.mid(from, file.indexOf("</", from) - from))};
        };
        const auto counts = [](const QString& text) {
            QList<int> out;
            for (const QString& record : text.section("^#^", 2).split("@->", Qt::SkipEmptyParts))
                out << record.section("$-$", 2).toInt();
            return out;
        };

        if (m_plots.isEmpty()) {
            TRIGGER_MENU(main(), "mnuNew");
            ProposalGenerator(16).fill();
            messages.clear();
            const QString path = m_dir.filePath("plots.xml");
            dialogs.choose(path);
            TRIGGER_MENU(main(), "mnuSave");
            QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
            // Opened and saved once, the file is a fixed point.
            openAndSaveAs(FileBytes(path), "plots", dialogs, m_plots);
            QVERIFY2(m_plots == FileBytes(path), qPrintable(FirstDifference(FileBytes(path), m_plots)));
            QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        }
        // What the cases count on: three plots of each kind, four 7/12
        // extracts, six property cards, their owners, holders and orders.
        QCOMPARE(counts(textOf(m_plots, "PLOT-REL").second), (QList<int>{2, 2, 0}));
        QCOMPARE(counts(textOf(m_plots, "PLOT-PRCDETAILS").second), (QList<int>{2, 2, 2}));
        QCOMPARE(m_plots.count("DOCTYPE = '712'"), 4);
        QCOMPARE(m_plots.count("DOCTYPE = 'PRC'"), 6);
        QVERIFY(m_plots.count("<OWNER") > 10 && m_plots.count("<PAH") > 10);
        QVERIFY(m_plots.count("<ULCORDER>#") < 6);

        const auto [from, text] = textOf(m_plots, relation);
        QStringList parts = text.split("^#^");
        QStringList records = parts[2].split("@->");
        if (part < 2) {
            parts[part] = value;
        } else {
            QStringList values = records[part - 2].split("$-$");
            values[2] = value;
            records[part - 2] = values.join("$-$");
            parts[2] = records.join("@->");
        }
        QByteArray damaged = m_plots;
        damaged.replace(from, text.size(), parts.join("^#^").toLatin1());
        messages.clear();
        QByteArray after;
        openAndSaveAs(damaged, "damaged", dialogs, after);
        const QStringList shown = UnexpectedPrompts(messages);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(fault), qPrintable(shown.first()));
        QVERIFY2(after == m_plots, qPrintable(FirstDifference(m_plots, after)));
    }

    // Counts of a proposal file that disagree with the records it holds,
    // above and below, count by count: opened and saved again, every
    // extract, owner, holder, property card and ULC block the file holds is
    // written again in its place (a record no plot counts goes to the last
    // plot; a ULC block goes with the extract whose owners it names, and
    // one naming no extract present is left out), every count written is
    // that of the records written, and each disagreement is one line of the
    // fault box.
    void damagedCountsKeepEveryRecord_data()
    {
        QTest::addColumn<QByteArrayList>("damage");   // pairs: what the sound file holds, what the damaged one holds
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QByteArray>("saved");        // empty: the sound file
        const auto row = [](const char* name, const QByteArrayList& damage, const QStringList& faults, const QByteArray& saved = {}) {
            QTest::newRow(name) << damage << faults << saved;
        };
        const QByteArray sound = plotsProposal();
        const QByteArray prc = "<PLOT-PRCDETAILS>1^#^2^#^1$-$City Plot$-$2@-></PLOT-PRCDETAILS>";
        const auto total = [](const char* relation, int stored, int records) {
            return QStringLiteral("%1: \"%2\" is not a total of the %3 extract record%4 of the file; the plots' sum, %3, was "
                                  "taken; the next save writes \"%3\"")
                .arg(relation)
                .arg(stored)
                .arg(records)
                .arg(records == 1 ? "" : "s");
        };

        const QString writes = "; the next save writes \"%1\"";

        row("sound", {}, {});
        // The 7/12 relation.
        row("total below the extracts", {"3^#^6^#^", "3^#^4^#^"}, {total("PLOT-REL", 4, 6)});
        row("total above the extracts", {"3^#^6^#^", "3^#^7^#^"}, {total("PLOT-REL", 7, 6)});
        const QString plotCount = "PLOT-REL: \"%1\" plots, but 3 plot records; 3 plots were read; the next save writes \"3\"";
        row("plot count below the plot records", {"3^#^6^#^", "2^#^6^#^"}, {plotCount.arg(2)});
        row("plot count above the plot records", {"3^#^6^#^", "4^#^6^#^"}, {plotCount.arg(4)});
        row("every plot counting one extract",
            {"North Block$-$2", "North Block$-$1", "South Block$-$2", "South Block$-$1", "East Wing$-$2", "East Wing$-$1"},
            {"PLOT-REL plot 3: \"1\" extract, 4 were taken: Extract4, Extract5, Extract6, which no plot counts, go to this last "
             "plot" + writes.arg(4)},
            plotsProposal({.counts712 = {1, 1, 4}}));
        row("first plot counting one extract", {"North Block$-$2", "North Block$-$1"},
            {"PLOT-REL plot 3: \"2\" extracts, 3 were taken: Extract6, which no plot counts, goes to this last plot"
             + writes.arg(3)},
            plotsProposal({.counts712 = {1, 2, 3}}));
        row("first plot counting three extracts", {"North Block$-$2", "North Block$-$3"},
            {"PLOT-REL plot 3: \"2\" extracts, where the extract records of the file leave 1 for it; 1 was taken"
             + writes.arg(1)},
            plotsProposal({.counts712 = {3, 2, 1}}));
        // The property-card relation.
        row("a property card counted below the records", {prc, "<PLOT-PRCDETAILS>1^#^1^#^1$-$City Plot$-$1@-></PLOT-PRCDETAILS>"},
            {"PLOT-PRCDETAILS plot 1: \"1\" extract, 2 were taken: PRC2, which no plot counts, goes to this last plot"
             + writes.arg(2),
             total("PLOT-PRCDETAILS", 1, 2)});
        row("property cards counted above the records", {prc, "<PLOT-PRCDETAILS>1^#^3^#^1$-$City Plot$-$3@-></PLOT-PRCDETAILS>"},
            {"PLOT-PRCDETAILS plot 1: \"3\" extracts, but the file holds 2 extract records; 2 were taken, the extract records of the "
             "file the other plots leave" + writes.arg(2),
             total("PLOT-PRCDETAILS", 3, 2)});
        // Records missing: the records left close up in the file's order,
        // each keeps the plot its number in the file falls in (the plot of
        // the missing one holds one fewer), the ULC block of the missing one
        // is left out, and every other block goes with the extract whose
        // owners it names: every record keeps its plot, owners and orders.
        // The notes on the blocks left out or read for another extract come
        // first in the box.
        const QString ulcAt = "NTS/ULCORDER-SCRUTINY/EXTRACT-%1 (block %1): ";
        // The next save writes a block for each extract read.
        const QString ulcCount = "NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"8\" was read; the next save writes \"7\"";
        // A block left out is quoted whole.
        const auto ulcLeftOut = [&ulcAt, &sound](int n, const QString& names) {
            const QByteArray tag = QStringLiteral("EXTRACT-%1").arg(n).toLatin1();
            const qsizetype from = sound.indexOf("<" + tag + " "), to = sound.indexOf("</" + tag + ">") + tag.size() + 3;
            return ulcAt.arg(n) + "the orders for \"" + names + "\" name no extract the file holds, and no extract "
                   "without a block has their area, number or place; left out: " + QuotedBlock(sound.mid(from, to - from))
                   + "; the next save leaves it out";
        };
        const auto without = [&sound](const QByteArray& element) {
            const qsizetype from = sound.indexOf("<" + element + ">");
            return QByteArrayList{sound.mid(from, sound.indexOf("</" + element + ">") - from + element.size() + 3), ""};
        };
        // The 7/12 records after the missing one, read one number lower:
        // one note for the list.
        const auto closedUp = [](int from) {
            QStringList written;
            for (int n = from; n < from + 3 && n <= 6; ++n)
                written << QStringLiteral("Extract%1 as Extract%2").arg(n).arg(n - 1);
            return QStringList{QStringLiteral("a712Extract: %1 Extract records were read as other numbers than their tags give, the list being "
                                  "numbered 1, 2, ... in the order of the numbers; each was read by its tag and keeps its plot; the next "
                                  "save writes %2")
                                   .arg(7 - from)
                                   .arg(written.join(", ") + (7 - from > 3 ? QStringLiteral(" and %1 more").arg(7 - from - 3) : QString()))};
        };
        // The block of the missing record is left out; every block after it
        // goes with the record its number names, which is read a number
        // lower: one note for them.
        const auto ordersFollow = [&](int missing) {
            return QStringList{ulcLeftOut(missing, QStringLiteral("Land Owner %1A,Land Owner %1B").arg(missing))};
        };
        row("the last 7/12 record missing", without("Extract6"),
            {ulcLeftOut(6, "Land Owner 6A,Land Owner 6B"),
             "PLOT-REL plot 3: \"2\" extracts, where the extract records of the file leave 1 for it; 1 was taken" + writes.arg(1),
             total("PLOT-REL", 6, 5),
             "a712Extract/NoOfExtract: \"6\" where the block holds 5 Extract records" + writes.arg(5), ulcCount,
             BlocksOutOfOrder(2, "EXTRACT-7 as EXTRACT-6, EXTRACT-8 as EXTRACT-7")},
            plotsProposal({.ids712 = {1, 2, 3, 4, 5}, .counts712 = {2, 2, 1}}));
        row("a 7/12 record missing in the middle", without("Extract3"),
            ordersFollow(3)
                + QStringList{"PLOT-REL plot 2: \"2\" extracts, 1 was taken: the file holds no Extract3" + writes.arg(1),
                              total("PLOT-REL", 6, 5)}
                + closedUp(4)
                + QStringList{"a712Extract/NoOfExtract: \"6\" where the block holds 5 Extract records" + writes.arg(5), ulcCount,
                              BlocksOutOfOrder(5, "EXTRACT-4 as EXTRACT-3, EXTRACT-5 as EXTRACT-4, EXTRACT-6 as EXTRACT-5 and 2 more")},
            plotsProposal({.ids712 = {1, 2, 4, 5, 6}, .counts712 = {2, 1, 2}}));
        row("the first 7/12 record missing", without("Extract1"),
            ordersFollow(1)
                + QStringList{"PLOT-REL plot 1: \"2\" extracts, 1 was taken: the file holds no Extract1" + writes.arg(1),
                              total("PLOT-REL", 6, 5)}
                + closedUp(2)
                + QStringList{"a712Extract/NoOfExtract: \"6\" where the block holds 5 Extract records" + writes.arg(5), ulcCount,
                              BlocksOutOfOrder(7, "EXTRACT-2 as EXTRACT-1, EXTRACT-3 as EXTRACT-2, EXTRACT-4 as EXTRACT-3 and 4 more")},
            plotsProposal({.ids712 = {2, 3, 4, 5, 6}, .counts712 = {1, 2, 2}}));
        // A tag beyond the records out of their order is no gap: the record
        // is read at its place, and the file saves as it was.
        row("a 7/12 record tagged beyond the records, out of order", {"<Extract4>", "<Extract9>", "</Extract4>", "</Extract9>"},
            {"a712Extract/Extract9: the record at place 4 of a712Extract, whose tag numbers it 9, beyond the 6 records, was read "
             "as 7/12 extract 4, of plot 2 \"South Block\"; the next save writes it as Extract4"});
        // A record deleted and the last moved into its place: each record
        // keeps its number and its plot; the list is read in their order.
        const QByteArrayList extract3 = without("Extract3"), extract6 = without("Extract6");
        row("a 7/12 record missing, the last in its place", {extract6[0], "", extract3[0], extract6[0]},
            ordersFollow(3)
                + QStringList{"PLOT-REL plot 2: \"2\" extracts, 1 was taken: the file holds no Extract3" + writes.arg(1),
                              total("PLOT-REL", 6, 5),
                              "a712Extract: 1 Extract record stands out of the order of the numbers, and 3 Extract records were read as "
                              "other numbers than their tags give, the list being numbered 1, 2, ... in the order of the numbers; each "
                              "was read by its tag and keeps its plot; the next save writes Extract4 as Extract3, Extract5 as Extract4, "
                              "Extract6 as Extract5",
                              "a712Extract/NoOfExtract: \"6\" where the block holds 5 Extract records" + writes.arg(5), ulcCount,
                              BlocksOutOfOrder(5)},
            plotsProposal({.ids712 = {1, 2, 4, 5, 6}, .counts712 = {2, 1, 2}}));
        row("the first property card missing", without("PRC1"),
            {ulcLeftOut(7, "Card Owner 1A,Card Owner 1B"),
             "PLOT-PRCDETAILS plot 1: \"2\" extracts, but the file holds 1 extract record; 1 was taken, the extract records of the "
             "file the other plots leave" + writes.arg(1),
             total("PLOT-PRCDETAILS", 2, 1),
             "PRC: 1 PRC record was read as another number than its tag gives, the list being numbered 1, 2, ... in the order of "
             "the numbers; it was read by its tag and keeps its plot; the next save writes PRC2 as PRC1",
             "PRC/NoOfPRC: \"2\" where the block holds 1 PRC record" + writes.arg(1), ulcCount,
             BlocksOutOfOrder(1, "EXTRACT-8 as EXTRACT-7")},
            plotsProposal({.idsPRC = {2}, .countsPRC = {1}}));
        // The blocks' counts.
        row("7/12 block count below", {"<NoOfExtract>6<", "<NoOfExtract>5<"},
            {"a712Extract/NoOfExtract: \"5\" where the block holds 6 Extract records" + writes.arg(6)});
        row("7/12 block count above", {"<NoOfExtract>6<", "<NoOfExtract>7<"},
            {"a712Extract/NoOfExtract: \"7\" where the block holds 6 Extract records" + writes.arg(6)});
        row("property-card block count below", {"<NoOfPRC>2<", "<NoOfPRC>1<"},
            {"PRC/NoOfPRC: \"1\" where the block holds 2 PRC records" + writes.arg(2)});
        row("property-card block count above", {"<NoOfPRC>2<", "<NoOfPRC>3<"},
            {"PRC/NoOfPRC: \"3\" where the block holds 2 PRC records" + writes.arg(2)});
        // An extract's owner and holder counts.
        const QByteArray static1 = "<Static>S1#H1#11/02/2010#F1#2#100.5#1</Static>";
        const auto owners = [&](const char* n) { return QByteArrayList{static1, QByteArray(static1).replace("#2#100.5", QByteArray("#") + n + "#100.5")}; };
        const QString staticOwners = "a712Extract/Extract1/Static: No of Owners \"%1\" where the record holds 2 OWNER records" + writes.arg(2);
        row("Static owner count 1", owners("1"), {staticOwners.arg(1)});
        row("Static owner count 5", owners("5"), {staticOwners.arg(5)});
        row("Static owner count 40000", owners("40000"), {staticOwners.arg(40000)});
        row("Static owner count 2.005", owners("2.005"),
            {"a712Extract/Extract1/Static: \"2.005\" is not a count; No of Owners was given 2, the number of OWNER records read"});
        const QString staticHolders = "a712Extract/Extract1/Static: No Of PAHs \"%1\" where the record holds 1 PAH record" + writes.arg(1);
        row("Static holder count 0", {static1, "<Static>S1#H1#11/02/2010#F1#2#100.5#0</Static>"}, {staticHolders.arg(0)});
        row("Static holder count 2", {static1, "<Static>S1#H1#11/02/2010#F1#2#100.5#2</Static>"}, {staticHolders.arg(2)});
        row("property card's Static owner count 1", {"<Static>CS2#T2#02/03/2011#2#", "<Static>CS2#T2#02/03/2011#1#"},
            {"PRC/PRC2/Static: No of Owners \"1\" where the record holds 2 OWNER records" + writes.arg(2)});
        const QByteArray ownerCount = "</Static><NoOfOwner>2</NoOfOwner><OWNER1>Land Owner 1A";
        row("owner element count below", {ownerCount, QByteArray(ownerCount).replace(">2<", ">1<")},
            {"a712Extract/Extract1/NoOfOwner: \"1\" where the record holds 2 OWNER records" + writes.arg(2)});
        row("owner element count above", {ownerCount, QByteArray(ownerCount).replace(">2<", ">3<")},
            {"a712Extract/Extract1/NoOfOwner: \"3\" where the record holds 2 OWNER records" + writes.arg(2)});
        row("owner element count 2.005", {ownerCount, QByteArray(ownerCount).replace(">2<", ">2.005<")},
            {"a712Extract/Extract1/NoOfOwner: \"2.005\" where the record holds 2 OWNER records" + writes.arg(2)});
        row("owner element count 2.0", {ownerCount, QByteArray(ownerCount).replace(">2<", ">2.0<")},
            {"a712Extract/Extract1/NoOfOwner: \"2.0\" was read" + writes.arg(2)});
        const QByteArray holderCount = "<NoOfPAH>1</NoOfPAH><PAH1>Land Holder 2#";
        row("holder element count below", {holderCount, QByteArray(holderCount).replace(">1</", ">0</")},
            {"a712Extract/Extract2/NoOfPAH: \"0\" where the record holds 1 PAH record" + writes.arg(1)});
        row("holder element count above", {holderCount, QByteArray(holderCount).replace(">1</", ">2</")},
            {"a712Extract/Extract2/NoOfPAH: \"2\" where the record holds 1 PAH record" + writes.arg(1)});
        // The ULC section's counts.
        row("ULC extract count below the blocks", {"<NOOFEXTRACT>8<", "<NOOFEXTRACT>5<"},
            {"NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"5\" counts 5 extracts, the section holds 8; those were read; the next save "
             "writes \"8\""});
        row("ULC extract count above the blocks", {"<NOOFEXTRACT>8<", "<NOOFEXTRACT>9<"},
            {"NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"9\" counts 9 extracts, the section holds 8; those were read; the next save "
             "writes \"8\""});
        const QByteArray plots8 = "ORD/L1#land</ULCORDER><ULC-US-84>C-1#01/02/2020#Ram#Pune#300.00#10#20#270#S1</ULC-US-84>"
                                  "<NO-OF-PLOT>1</NO-OF-PLOT>";
        row("8(4) plot count below the plot rows", {plots8, QByteArray(plots8).replace(">1<", ">0<")},
            {"NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)/NO-OF-PLOT: \"0\" counts 0 plots, the extract holds 1; that one was read; "
             "the next save writes \"1\""});
        row("8(4) plot count above the plot rows", {plots8, QByteArray(plots8).replace(">1<", ">2<")},
            {"NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)/NO-OF-PLOT: \"2\" counts 2 plots, the extract holds 1; that one was read; "
             "the next save writes \"1\""});
    }
    void damagedCountsKeepEveryRecord()
    {
        QFETCH(QByteArrayList, damage);
        QFETCH(QStringList, faults);
        QFETCH(QByteArray, saved);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QByteArray sound = plotsProposal();
        QByteArray damaged = sound;
        for (int i = 0; i + 1 < damage.size(); i += 2) {
            QVERIFY2(damaged.count(damage[i]) == 1, damage[i].constData());
            damaged.replace(damage[i], damage[i + 1]);
        }
        if (saved.isEmpty())
            saved = sound;
        QVERIFY2(countsDisagreeing(sound).isEmpty() && countsDisagreeing(saved).isEmpty(),
                 qPrintable((countsDisagreeing(sound) + countsDisagreeing(saved)).join('|')));
        QByteArray after;
        openAndSaveAs(damaged, "counts", dialogs, after);
        const QStringList shown = UnexpectedPrompts(messages);
        QCOMPARE(shown.size(), faults.isEmpty() ? 0 : 1);
        QStringList lines;   // as the box shows them
        for (const QString& f : faults)
            lines << proposalfile::ShortLine(f);
        // A box of more lines than the screen shows ends with how many more.
        const QStringList box = shown.isEmpty() ? QStringList() : shown.first().split('\n').mid(1);
        if (!box.isEmpty() && box.last().startsWith(QStringLiteral("\u2026 and "))) {
            const qsizetype whole = box.size() - 1;
            QCOMPARE(box.mid(0, whole), lines.mid(0, whole));
            QCOMPARE(box.last(), QStringLiteral("\u2026 and %1 more").arg(lines.size() - whole));
        } else if (!faults.isEmpty()) {
            QCOMPARE(box, lines);
        }
        QVERIFY2(after == saved, qPrintable(FirstDifference(saved, after)));

        reopensQuietly(after, "counts again", messages, dialogs);
    }

    // Two edits in one list (a record deleted, another retagged, moved or
    // inserted): every record keeps the number the file gives it, so every
    // sound record keeps its plot, its owners and its ULC orders; a plot is
    // noted as losing or gaining a record only when it did; a record placed
    // otherwise is noted with the plot it stood in and the plot it is now
    // of. The save opens again without a note and saves the same bytes.
    void recordsKeepTheirNumbersAndPlots_data()
    {
        QTest::addColumn<QString>("proposal");        // shapeOf
        QTest::addColumn<QByteArrayList>("damage");   // pairs: what the sound file holds, what the damaged one holds
        QTest::addColumn<QStringList>("placed");      // survey=plot for records the sound file does not hold
        QTest::addColumn<QStringList>("notes");       // the land-record lines of the box, as it lists them
        const QByteArray six = plotsProposal(shapeOf("six"));
        const QByteArray thousand = plotsProposal(shapeOf("thousand"));
        const QByteArray cards = plotsProposal(shapeOf("cards"));
        const auto e = [](const QByteArray& bytes, int n) { return elementOf(bytes, "Extract" + QByteArray::number(n)); };
        // The same record under another tag.
        const auto retagged = [](const QByteArray& record, const QByteArray& tag) {
            const QByteArray old = record.mid(1, record.indexOf('>') - 1);
            return "<" + tag + record.mid(old.size() + 1, record.size() - 2 * old.size() - 4) + "</" + tag + ">";
        };
        const QString writes = "; the next save writes \"%1\"";
        const auto total = [&](const char* relation, int stored, int records) {
            return QStringLiteral("%1: \"%2\" is not a total of the %3 extract records of the file; the plots' sum, %3, was taken")
                       .arg(relation)
                       .arg(stored)
                       .arg(records)
                   + writes.arg(records);
        };
        const auto blockCount = [&](const char* at, int stored, int records) {
            const QString tag = QString::fromLatin1(at).section('/', 1).remove("NoOf");
            return QStringLiteral("%1: \"%2\" where the block holds %3 %4 records").arg(at).arg(stored).arg(records).arg(tag)
                   + writes.arg(records);
        };
        const QString readByTag = "a712Extract: %1, the list being numbered 1, 2, ... in the order of the numbers; each was read by "
                                  "its tag and keeps its plot; the next save writes %2";

        QTest::newRow("Extract4 deleted, Extract6 tagged Extrat6")
            << "six" << QByteArrayList{e(six, 4), "", e(six, 6), retagged(e(six, 6), "Extrat6")} << QStringList{}
            << QStringList{"PLOT-REL plot 2: \"2\" extracts, 1 was taken: the file holds no Extract4" + writes.arg(1),
                           total("PLOT-REL", 6, 5),
                           "a712Extract: 1 Extract record was read as another number than its tag gives, the list being numbered "
                           "1, 2, ... in the order of the numbers; it was read by its tag and keeps its plot; the next save writes "
                           "Extract5 as Extract4",
                           "a712Extract/Extrat6: the record at place 5 of a712Extract, whose tag is Extract6 written with one change, "
                           "was read as 7/12 extract 5, of plot 3 \"East Wing\"; the next save writes it as Extract5",
                           blockCount("a712Extract/NoOfExtract", 6, 5)};
        QTest::newRow("Extract2 deleted, Extract5 tagged Extract9")
            << "six" << QByteArrayList{e(six, 2), "", e(six, 5), retagged(e(six, 5), "Extract9")} << QStringList{}
            << QStringList{"a712Extract/Extract9: the record at place 4 of a712Extract, whose tag numbers it 9, beyond the 6 "
                           "extracts the plot relation counts, was read as 7/12 extract 4, of plot 3 \"East Wing\"; the next save "
                           "writes it as Extract4",
                           "PLOT-REL plot 1: \"2\" extracts, 1 was taken: the file holds no Extract2" + writes.arg(1),
                           total("PLOT-REL", 6, 5), readByTag.arg("3 Extract records were read as other numbers than their tags give",
                                                                   "Extract3 as Extract2, Extract4 as Extract3, Extract6 as Extract5"),
                           blockCount("a712Extract/NoOfExtract", 6, 5)};
        QTest::newRow("Extract2 deleted, Extract5 and Extract6 swapped")
            << "six" << QByteArrayList{e(six, 2), "", e(six, 5) + e(six, 6), e(six, 6) + e(six, 5)} << QStringList{}
            << QStringList{"PLOT-REL plot 1: \"2\" extracts, 1 was taken: the file holds no Extract2" + writes.arg(1),
                           total("PLOT-REL", 6, 5),
                           readByTag.arg("1 Extract record stands out of the order of the numbers, and 4 Extract records were read "
                                         "as other numbers than their tags give",
                                         "Extract3 as Extract2, Extract4 as Extract3, Extract5 as Extract4 and 1 more"),
                           blockCount("a712Extract/NoOfExtract", 6, 5)};
        // A record inserted with the tag of the one after it: both are of
        // the plot its number is of, which gains a record.
        const QByteArray inserted =
            "<Extract4><Static>NEW#N#01/01/2020#FN#2#99#0</Static><NoOfOwner>2</NoOfOwner><OWNER1>New Owner A#Sign#1</OWNER1>"
            "<OWNER2>New Owner B#PAH#3</OWNER2><NoOfPAH>0</NoOfPAH></Extract4>";
        QTest::newRow("a record tagged Extract4 inserted before Extract4")
            << "six" << QByteArrayList{e(six, 4), inserted + e(six, 4)} << QStringList{"NEW=South Block"}
            << QStringList{"PLOT-REL plot 2: \"2\" extracts, 3 were taken: 2 records carry Extract4" + writes.arg(3),
                           total("PLOT-REL", 6, 7), readByTag.arg("2 Extract records were read as other numbers than their tags give",
                                                                   "Extract5 as Extract6, Extract6 as Extract7"),
                           "a712Extract/Extract4: the record at place 5 of a712Extract, whose tag another record also carries, was "
                           "read as 7/12 extract 5, of plot 2 \"South Block\", the plot of its tag's number in the file; the next save "
                           "writes it as Extract5",
                           blockCount("a712Extract/NoOfExtract", 6, 7)};
        // A record whose tag gives no number, where the number after the
        // record before it is taken: the first number free, past the plots'
        // runs, on the last plot; noted with the plot it stood in.
        QTest::newRow("a record tagged ExtractX inserted after Extract3")
            << "six" << QByteArrayList{e(six, 3), e(six, 3) + retagged(inserted, "ExtractX")} << QStringList{"NEW=East Wing"}
            << QStringList{"PLOT-REL plot 3: \"2\" extracts, 3 were taken: ExtractX, which no plot counts, goes to this last plot"
                               + writes.arg(3),
                           "a712Extract/ExtractX: the record at place 4 of a712Extract, whose tag is no number, was read as 7/12 "
                           "extract 7, of plot 3 \"East Wing\"; by its place in the file it was of plot 2 \"South Block\"; the next "
                           "save writes it as Extract7",
                           total("PLOT-REL", 6, 7), blockCount("a712Extract/NoOfExtract", 6, 7)};
        QTest::newRow("of 1,000: Extract500 deleted, Extract1000 tagged Extrat1000")
            << "thousand" << QByteArrayList{e(thousand, 500), "", e(thousand, 1000), retagged(e(thousand, 1000), "Extrat1000")}
            << QStringList{}
            << QStringList{"PLOT-REL plot 25: \"20\" extracts, 19 were taken: the file holds no Extract500" + writes.arg(19),
                           total("PLOT-REL", 1000, 999), readByTag.arg("499 Extract records were read as other numbers than their tags give",
                                                                       "Extract501 as Extract500, Extract502 as Extract501, Extract503 as "
                                                                       "Extract502 and 496 more"),
                           "a712Extract/Extrat1000: the record at place 999 of a712Extract, whose tag is Extract1000 written "
                           "with one change, was read as 7/12 extract 999, of plot 50 \"Plot 50\"; the next save writes it as "
                           "Extract999",
                           blockCount("a712Extract/NoOfExtract", 1000, 999)};
        QTest::newRow("of 1,000: Extract500 deleted, Extract998 and Extract999 swapped")
            << "thousand" << QByteArrayList{e(thousand, 500), "", e(thousand, 998) + e(thousand, 999), e(thousand, 999) + e(thousand, 998)}
            << QStringList{}
            << QStringList{"PLOT-REL plot 25: \"20\" extracts, 19 were taken: the file holds no Extract500" + writes.arg(19),
                           total("PLOT-REL", 1000, 999),
                           readByTag.arg("1 Extract record stands out of the order of the numbers, and 500 Extract records were "
                                         "read as other numbers than their tags give",
                                         "Extract501 as Extract500, Extract502 as Extract501, Extract503 as Extract502 and 497 more"),
                           blockCount("a712Extract/NoOfExtract", 1000, 999)};
        // A record whose prefix is mistyped is a record wherever it stands:
        // with the remark moved in front of it, Extract3 written Extrat3
        // keeps its plot, its owners and its orders.
        const QByteArray remark = "<Remark712>7/12 remark</Remark712>";
        QTest::newRow("Remark712 moved before Extract3, written Extrat3")
            << "six" << QByteArrayList{remark, "", e(six, 3), remark + retagged(e(six, 3), "Extrat3")} << QStringList{}
            << QStringList{"a712Extract/Extrat3: the record at place 3 of a712Extract, whose tag is Extract3 written with one change, "
                           "was read as 7/12 extract 3, of plot 2 \"South Block\"; the next save writes it as Extract3"};
        // A copy of a record appended with its tag goes to the plot of its
        // tag's number, which gains it.
        QByteArray copy = e(six, 2);
        copy.replace("S2#H2#", "S2C#H2#");
        QTest::newRow("a copy of Extract2 appended with its tag")
            << "six" << QByteArrayList{e(six, 6), e(six, 6) + copy} << QStringList{"S2C=North Block"}
            << QStringList{"PLOT-REL plot 1: \"2\" extracts, 3 were taken: 2 records carry Extract2" + writes.arg(3),
                           total("PLOT-REL", 6, 7), readByTag.arg("4 Extract records were read as other numbers than their tags give",
                                                                   "Extract3 as Extract4, Extract4 as Extract5, Extract5 as Extract6 and 1 more"),
                           "a712Extract/Extract2: the record at place 7 of a712Extract, whose tag another record also carries, was "
                           "read as 7/12 extract 3, of plot 1 \"North Block\", the plot of its tag's number in the file; the next save "
                           "writes it as Extract3",
                           blockCount("a712Extract/NoOfExtract", 6, 7)};
        // A record given the tag of the one before it fills the gap its
        // own tag left in its plot's run: it keeps its place and its plot.
        QTest::newRow("Extract3 given the tag Extract2")
            << "six" << QByteArrayList{e(six, 3), retagged(e(six, 3), "Extract2")} << QStringList{}
            << QStringList{"a712Extract/Extract2: the record at place 3 of a712Extract, whose tag another record also carries, was "
                           "read as 7/12 extract 3, of plot 2 \"South Block\"; the next save writes it as Extract3"};
        const auto c = [&cards](int n) { return elementOf(cards, "PRC" + QByteArray::number(n)); };
        QTest::newRow("property cards: PRC3 given the tag PRC2")
            << "cards" << QByteArrayList{c(3), retagged(c(3), "PRC2")} << QStringList{}
            << QStringList{"PRC/PRC2: the record at place 3 of PRC, whose tag another record also carries, was read as property "
                           "card 3, of plot 2 \"Town Plot\"; the next save writes it as PRC3"};
        QTest::newRow("property cards: PRC2 deleted, PRC4 tagged PCR4")
            << "cards" << QByteArrayList{c(2), "", c(4), retagged(c(4), "PCR4")} << QStringList{}
            << QStringList{"PLOT-PRCDETAILS plot 1: \"2\" extracts, 1 was taken: the file holds no PRC2" + writes.arg(1),
                           total("PLOT-PRCDETAILS", 4, 3),
                           "PRC: 1 PRC record was read as another number than its tag gives, the list being numbered 1, 2, ... in "
                           "the order of the numbers; it was read by its tag and keeps its plot; the next save writes PRC3 as PRC2",
                           "PRC/PCR4: the record at place 3 of PRC, whose tag is PRC4 written with one change, was read as property "
                           "card 3, of plot 2 \"Town Plot\"; the next save writes it as PRC3",
                           blockCount("PRC/NoOfPRC", 4, 3)};
        QByteArray cardCopy = c(1);
        cardCopy.replace("CS1#T1#", "CS1C#T1#");
        QTest::newRow("property cards: a copy of PRC1 appended with its tag")
            << "cards" << QByteArrayList{c(4), c(4) + cardCopy} << QStringList{"CS1C=City Plot"}
            << QStringList{"PLOT-PRCDETAILS plot 1: \"2\" extracts, 3 were taken: 2 records carry PRC1" + writes.arg(3),
                           total("PLOT-PRCDETAILS", 4, 5),
                           "PRC: 3 PRC records were read as other numbers than their tags give, the list being numbered 1, 2, ... "
                           "in the order of the numbers; each was read by its tag and keeps its plot; the next save writes PRC2 as PRC3, "
                           "PRC3 as PRC4, PRC4 as PRC5",
                           "PRC/PRC1: the record at place 5 of PRC, whose tag another record also carries, was read as property "
                           "card 2, of plot 1 \"City Plot\", the plot of its tag's number in the file; the next save writes it as PRC2",
                           blockCount("PRC/NoOfPRC", 4, 5)};
    }
    void recordsKeepTheirNumbersAndPlots()
    {
        QFETCH(QString, proposal);
        QFETCH(QByteArrayList, damage);
        QFETCH(QStringList, placed);
        QFETCH(QStringList, notes);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QByteArray sound = plotsProposal(shapeOf(proposal));
        QByteArray damaged = sound;
        for (int i = 0; i + 1 < damage.size(); i += 2) {
            QVERIFY2(!damage[i].isEmpty() && damaged.count(damage[i]) == 1, damage[i].left(40).constData());
            damaged.replace(damage[i], damage[i + 1]);
        }
        QByteArray after;
        openAndSaveAs(damaged, "numbers", dialogs, after);
        const std::optional<msg::Request> box = readBox(messages);
        QVERIFY(box);
        QCOMPARE(landRecordLines(box->details), notes);
        QVERIFY2(countsDisagreeing(after).isEmpty(), qPrintable(countsDisagreeing(after).join('|')));

        // Every record of the damaged file on its plot, with its owners and
        // (a record of the sound file) its orders.
        for (const bool cards : {false, true}) {
            const QHash<QString, FileRecord> was = recordsOf(sound, cards), read = recordsOf(damaged, cards),
                                             saved = recordsOf(after, cards);
            QCOMPARE(saved.size(), read.size());
            for (auto r = read.cbegin(); r != read.cend(); ++r) {
                const QString survey = r.key();
                QVERIFY2(saved.contains(survey), qPrintable(survey));
                const FileRecord& s = saved[survey];
                QString plot;
                for (const QString& p : placed)
                    if (p.section('=', 0, 0) == survey)
                        plot = p.section('=', 1);
                if (plot.isEmpty()) {
                    QVERIFY2(was.contains(survey), qPrintable(survey));
                    plot = was[survey].plot;
                    QVERIFY2(s.orders == was[survey].orders, qPrintable(survey + ": " + s.orders + " / " + was[survey].orders));
                }
                QVERIFY2(s.plot == plot, qPrintable(survey + " on " + s.plot + ", not " + plot));
                QCOMPARE(s.owners, r->owners);
            }
        }

        reopensQuietly(after, "numbers again", messages, dialogs);
    }

    // A record, block or rule row stands elsewhere than in its list or
    // section (moved into another, nested in its neighbour, wrapped in an
    // element that names nothing): it is read where its name belongs, with
    // all its children, and noted once with where it stood; the save gives
    // back the sound file. A copy of one the file holds in its place is
    // left out, quoted whole; an element of a record's name that holds no
    // record's parts is no record, and no note says the file lacks it.
    void recordsAndBlocksAreReadWhereTheirNamesBelong_data()
    {
        // "move:NAME>MARKUP" puts the element before the markup (after it
        // with "+" at the end); "element:NAME=>TEXT" replaces the element;
        // "raw:FIND=>TEXT" replaces markup.
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QStringList>("notes");    // the box's whole list; of a save that changes the file, lines of it
        QTest::addColumn<bool>("sound");           // the save gives back the sound file
        const QString taken = "stood in %1; taken to %2, where its name belongs, and read there";
        QTest::newRow("ULC block 4 moved into the 7/12 list, after Extract4")
            << QStringList{"move:EXTRACT-4></Extract4>+"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-4: " + taken.arg("NTS/a712Extract, after Extract4", "NTS/ULCORDER-SCRUTINY")} << true;
        QTest::newRow("Extract5 moved inside Extract4, at its end")
            << QStringList{"move:Extract5></Extract4>"}
            << QStringList{"a712Extract/Extract5: " + taken.arg("NTS/a712Extract/Extract4, after PAH1", "a712Extract")} << true;
        QTest::newRow("ULC block 3 wrapped in an element that names nothing")
            << QStringList{"raw:<EXTRACT-3 =><Wrap><EXTRACT-3 ", "raw:</EXTRACT-3>=></EXTRACT-3></Wrap>"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-3: " + taken.arg("NTS/ULCORDER-SCRUTINY/Wrap, first", "NTS/ULCORDER-SCRUTINY"),
                           "NTS/ULCORDER-SCRUTINY/Wrap: holds no part of a block; Wrap {(EXTRACT-3, taken to NTS/ULCORDER-SCRUTINY)} "
                           "was left out; the next save leaves it out"}
            << true;
        QTest::newRow("Extract5 wrapped in an element that names nothing")
            << QStringList{"raw:<Extract5>=><ZZWRAP><Extract5>", "raw:</Extract5>=></Extract5></ZZWRAP>"}
            << QStringList{"a712Extract/Extract5: " + taken.arg("NTS/a712Extract/ZZWRAP, first", "a712Extract"),
                           "a712Extract/ZZWRAP: holds no part of a record; ZZWRAP {(Extract5, taken to a712Extract)} was left out; "
                           "the next save leaves it out"}
            << true;
        QTest::newRow("ULC block 2 nested at the end of block 1")
            << QStringList{"move:EXTRACT-2></EXTRACT-1>"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-2: " + taken.arg("NTS/ULCORDER-SCRUTINY/EXTRACT-1, after ULC-US-22",
                                                                            "NTS/ULCORDER-SCRUTINY")}
            << true;
        QTest::newRow("a property card moved into Annexure B")
            << QStringList{"move:PRC2></ANNEXUREB>"}
            << QStringList{"PRC/PRC2: " + taken.arg("ANNEXUREB, after Section9a3536", "PRC")} << true;
        // Among the sections and the blocks of NTS, where the check takes
        // no other element.
        QTest::newRow("Extract2 moved among the sections, at their end")
            << QStringList{"move:Extract2></INWARDINFO>"}
            << QStringList{"a712Extract/Extract2: " + taken.arg("INWARDINFO, after DISC-NEW", "a712Extract")} << true;
        QTest::newRow("Extract2 moved among the blocks of NTS, first")
            << QStringList{"move:Extract2><NTS>+"}
            << QStringList{"a712Extract/Extract2: " + taken.arg("NTS, first", "a712Extract")} << true;
        QTest::newRow("Extract1 moved to the start of the revised case")
            << QStringList{"move:Extract1><RULE-1>"}
            << QStringList{"a712Extract/Extract1: " + taken.arg("DISC-REV, first", "a712Extract")} << true;
        QTest::newRow("a rule row moved into section II")
            << QStringList{"raw:<RULE-5>##</RULE-5>=><RULE-5>1523.50#622.00#As Per Site</RULE-5>", "move:RULE-5></SECTION-II>"}
            << QStringList{"DISC-REV/RULE-5: " + taken.arg("SECTION-II, after REMARK2", "DISC-REV")} << true;
        QTest::newRow("the property cards' count moved into Extract1")
            << QStringList{"move:NoOfPRC></Extract1>"}
            << QStringList{"PRC/NoOfPRC: " + taken.arg("NTS/a712Extract/Extract1, after PAH1", "PRC")} << true;
        QTest::newRow("the 7/12 remark moved to the end of the ULC section")
            << QStringList{"move:Remark712></ULCORDER-SCRUTINY>"}
            << QStringList{"a712Extract/Remark712: " + taken.arg("NTS/ULCORDER-SCRUTINY, after EXTRACT-8", "a712Extract")} << true;
        // NoOfExtract and NOOFEXTRACT are one name, letter case aside, of
        // two homes: one written as the ULC section writes it goes there.
        QTest::newRow("the ULC section's count moved into the 7/12 list")
            << QStringList{"move:NOOFEXTRACT><Remark712>"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: " + taken.arg("NTS/a712Extract, after Extract6", "NTS/ULCORDER-SCRUTINY")}
            << true;
        QByteArray copy = "<Extract2><Static>S2C#H2#12/02/2010#F2#2#200.5#1</Static></Extract2>";
        QTest::newRow("a copy of Extract2 in section I")
            << QStringList{"raw:</SECTION-I>=>" + QString::fromLatin1(copy) + "</SECTION-I>"}
            << QStringList{"SECTION-I/Extract2: stood in SECTION-I, after TOTALFSI; a712Extract holds Extract2 already, so this one, "
                           "Extract2 {Static \"S2C#H2#12/02/2010#F2#2#200.5#1\"}, was left out; the next save leaves it out"}
            << true;
        // Of another shape: no record, and no note denies it stands there.
        QTest::newRow("Extract5 holding text alone")
            << QStringList{"element:Extract5=><Extract5>S5#H5</Extract5>"}
            << QStringList{"a712Extract/Extract5: holds no part of a record; Extract5 \"S5#H5\" was left out; the next save leaves it "
                           "out",
                           "PLOT-REL plot 3: \"2\" extracts, 1 was taken: Extract5, which stands in NTS/a712Extract, was not read as a "
                           "record; the next save writes \"1\""}
            << false;
    }
    void recordsAndBlocksAreReadWhereTheirNamesBelong()
    {
        QFETCH(QStringList, damage);
        QFETCH(QStringList, notes);
        QFETCH(bool, sound);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QByteArray before = plotsProposal(), damaged;
        for (const QString& d : damage) {
            if (d.startsWith("raw:") && d.contains("RULE-5>1523"))
                before.replace(d.mid(4).section("=>", 0, 0).toLatin1(), d.section("=>", 1).toLatin1());
        }
        damaged = before;
        QStringList rest;
        for (const QString& d : damage)
            if (!d.contains("RULE-5>1523"))
                rest << d;
        const QString failed = applyDamages(damaged, rest);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QByteArray expected;
        openAndSaveAs(before, "sound", dialogs, expected);
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        QCOMPARE(expected, before);
        messages.clear();

        QByteArray after;
        openAndSaveAs(damaged, "placed", dialogs, after);
        const std::optional<msg::Request> box = readBox(messages);
        QVERIFY(box);
        const QStringList lines = box->details.split('\n');
        if (sound) {
            QCOMPARE(lines, notes);
            QVERIFY2(after == expected, qPrintable(FirstDifference(expected, after)));
        }
        for (const QString& line : notes)
            QVERIFY2(lines.contains(line), qPrintable(line));
        for (const QString& line : lines)
            QVERIFY2(!line.contains("the file holds no Extract5"), qPrintable(line));
        reopensQuietly(after, "placed again", messages, dialogs);
    }

    // What an element is follows one order, its shape a condition at every
    // step: its exact name, then the name where it stands (letter case
    // aside, then one change), then its name anywhere. A tag retyped into
    // a name of another list is read as the one its shape and place fit; a
    // section, a section's value or a block's part standing in another
    // section, a record or a value is read where it belongs, never as an
    // owner, a holder or a part of that value. The save gives back the
    // sound file, and no note denies an element the file holds.
    void eachElementIsReadAsTheNameItsShapeAndPlaceFit_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QStringList>("notes");    // lines the box's whole list holds
        QTest::addColumn<QStringList>("denials");  // what no line says
        const QString taken = "stood in %1; taken to %2, where its name belongs, and read there";
        const QString part = "stood in %1; this one, %4, was taken to %2, %3, and read there";
        QTest::newRow("Extract3 written Extract-3")
            << QStringList{"raw:<Extract3>=><Extract-3>", "raw:</Extract3>=></Extract-3>"} << QStringList{}
            << QStringList{"holds no Extract3", "Extract-3, left out", "EXTRACT-3 already"};
        QTest::newRow("a 7/12 record tagged as ULC block 3")
            << QStringList{"raw:<Extract3>=><EXTRACT-3>", "raw:</Extract3>=></EXTRACT-3>"} << QStringList{}
            << QStringList{"holds no Extract3", "EXTRACT-3 already", "left out"};
        QTest::newRow("ULC block 3 written EXTRACT3")
            << QStringList{"raw:<EXTRACT-3 =><EXTRACT3 ", "raw:</EXTRACT-3>=></EXTRACT3>"} << QStringList{}
            << QStringList{"no block holds the orders", "Extract3 already", "left out"};
        QTest::newRow("property card 1's block written EXTRACT7")
            << QStringList{"raw:<EXTRACT-7 =><EXTRACT7 ", "raw:</EXTRACT-7>=></EXTRACT7>"} << QStringList{}
            << QStringList{"no block holds the orders", "left out"};
        // Sections, wherever they stand.
        QTest::newRow("the N.A. order moved to the end of the ULC section")
            << QStringList{"move:NAOrder></ULCORDER-SCRUTINY>"}
            << QStringList{"NTS/NAOrder: " + taken.arg("NTS/ULCORDER-SCRUTINY, after EXTRACT-8", "NTS")}
            << QStringList{"holds no NAOrder", "left out"};
        QTest::newRow("the N.A. order moved to the end of the property cards")
            << QStringList{"move:NAOrder></PRC>"} << QStringList{"NTS/NAOrder: " + taken.arg("NTS/PRC, after RemarkPRC", "NTS")}
            << QStringList{"holds no NAOrder", "left out"};
        QTest::newRow("the new case moved to the end of the revised case")
            << QStringList{"move:DISC-NEW></DISC-REV>"} << QStringList{"DISC-NEW: " + taken.arg("DISC-REV, after RULE-19", "INWARDINFO")}
            << QStringList{"holds no DISC-NEW", "left out"};
        QTest::newRow("section II moved to the start of section I")
            << QStringList{"move:SECTION-II><TITLE>"} << QStringList{"SECTION-II: " + taken.arg("SECTION-I, first", "INWARDINFO")}
            << QStringList{"left out"};
        // The values of a section, and the parts of a block.
        QTest::newRow("Annexure B's WhyNot moved into Extract2, after its first owner")
            << QStringList{"move:WhyNot>Land Owner 2A#Sign#1</OWNER1>+"}
            << QStringList{"ANNEXUREB/WhyNot: " + taken.arg("NTS/a712Extract/Extract2, after OWNER1", "ANNEXUREB")}
            << QStringList{"WhyNot is missing", "left out"};
        QTest::newRow("block 3's order moved into Extract3")
            << QStringList{"move:ULCORDER@3>Land Holder 3#1</PAH1>+"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-3/ULCORDER: "
                           + part.arg("NTS/a712Extract/Extract3, after PAH1", "NTS/ULCORDER-SCRUTINY/EXTRACT-3", "the one block that lacks it")
                                 .arg("ULCORDER \"Land Owner 3A,Land Owner 3B#3#ORD/L3#land\"")}
            << QStringList{"ULCORDER is missing", "left out"};
        QTest::newRow("block 8's 8(4) order moved into property card 2")
            << QStringList{"move:ULC-US-84@8>Card Holder 2#0</PAH1>+"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-8/ULC-US-84: "
                           + part.arg("NTS/PRC/PRC2, after PAH1", "NTS/ULCORDER-SCRUTINY/EXTRACT-8", "the one block that lacks it")
                                 .arg("ULC-US-84 \"C-1#01/02/2020#Ram#Pune#300.00#10#20#270#S1\"")}
            << QStringList{"ULC-US-84 is missing", "left out"};
        QTest::newRow("block 5's section-22 order moved into Extract5")
            << QStringList{"move:ULC-US-22@5>Land Holder 5#1</PAH1>+"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-5/ULC-US-22: "
                           + part.arg("NTS/a712Extract/Extract5, after PAH1", "NTS/ULCORDER-SCRUTINY/EXTRACT-5", "the one block that lacks it")
                                 .arg("ULC-US-22 \"#\"")}
            << QStringList{"ULC-US-22 is missing", "left out"};
        QTest::newRow("block 8's plot row moved into its 8(4) order, after the text")
            << QStringList{"move:US-84-PLOT-1@2></ULC-US-84>@8"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-8/US-84-PLOT-1: "
                           + part.arg("NTS/ULCORDER-SCRUTINY/EXTRACT-8/ULC-US-84, after its text", "NTS/ULCORDER-SCRUTINY/EXTRACT-8",
                                      "the block it stood in, which lacks it")
                                 .arg("US-84-PLOT-1 \"Wakad#Mulshi#12/1#100#R#5#6#7#8#9#10#11#12#13#14\"")}
            << QStringList{"left out", "NO-OF-PLOT"};
        QTest::newRow("an order no block lacks, put into Extract1")
            << QStringList{"raw:Land Holder 1#1</PAH1>=>Land Holder 1#1</PAH1><ULCORDER>X#1#Y#Z</ULCORDER>"}
            << QStringList{"NTS/a712Extract/Extract1/ULCORDER: stood in NTS/a712Extract/Extract1, after PAH1; it is a part of a block, and "
                           "no block lacks one, so this one, ULCORDER \"X#1#Y#Z\", was left out; the next save leaves it out"}
            << QStringList{"OWNER3"};
    }
    void eachElementIsReadAsTheNameItsShapeAndPlaceFit()
    {
        QFETCH(QStringList, damage);
        QFETCH(QStringList, notes);
        QFETCH(QStringList, denials);
        QStringList lines;
        damagedSavesSound(damage, lines);
        if (QTest::currentTestFailed())
            return;
        for (const QString& line : notes)
            QVERIFY2(lines.contains(line), qPrintable(line + "\n-- among --\n" + lines.join('\n')));
        for (const QString& line : lines)
            for (const QString& denial : denials)
                QVERIFY2(!line.contains(denial), qPrintable(line));
    }

    // A record or block holding two parts of one name, while another lacks
    // that part, keeps the one the rest of the file says is its own: an
    // extract's Static gives the area its ULC block gives, an owner the name
    // its block gives, a block's order the owners of its extract; where the
    // file says nothing, the one standing out of the parts' order, or in a
    // run of parts of which the one before it went there, goes; else the
    // second. A run of parts pasted into another record or block goes back
    // whole. Each move is noted with both values quoted, and the save gives
    // back the sound file.
    void aPartHeldTwiceStaysWithTheRecordTheFileNames_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QStringList>("quoted");   // a line of the box quotes each, with where it went
        const auto moved = [](const QString& part, const QString& to, const QString& inside, const QString& stayed) {
            return QStringList{"this one, " + part + ", was taken to " + to, inside + " held another", stayed + ", which stayed there as its own"};
        };
        QTest::newRow("Extract3's Static at the start of Extract4")
            << QStringList{"move:Static@3><Static>S4#"}
            << moved("Static \"S3#H3#13/02/2010#F3#2#300.5#1\"", "NTS/a712Extract/Extract3", "Extract4",
                     "\"S4#H4#14/02/2010#F4#2#400.5#1\"");
        QTest::newRow("Extract3's Static in the middle of Extract4")
            << QStringList{"move:Static@3><OWNER1>Land Owner 4A"}
            << moved("Static \"S3#H3#13/02/2010#F3#2#300.5#1\"", "NTS/a712Extract/Extract3", "Extract4",
                     "\"S4#H4#14/02/2010#F4#2#400.5#1\"");
        QTest::newRow("property card 1's Static at the start of card 2")
            << QStringList{"move:Static@7><Static>CS2#"}
            << moved("Static \"CS1#T1#01/03/2011#2#51.25#1\"", "NTS/PRC/PRC1", "PRC2", "\"CS2#T2#02/03/2011#2#52.25#1\"");
        QTest::newRow("Extract1's holder in Extract2 after its first owner")
            << QStringList{"move:PAH1>Land Owner 2A#Sign#1</OWNER1>+"}
            << moved("PAH1 \"Land Holder 1#1\"", "NTS/a712Extract/Extract1", "Extract2", "\"Land Holder 2#1\"");
        QTest::newRow("card 1's second owner before card 2's")
            << QStringList{"move:OWNER2@7><OWNER2>Card Owner 2B"}
            << moved("OWNER2 \"Card Owner 1B#Sign#2#Company\"", "NTS/PRC/PRC1", "PRC2", "\"Card Owner 2B#Sign#2#Company\"");
        QTest::newRow("Extract2's first owner at the start of Extract3")
            << QStringList{"move:OWNER1@2><Static>S3#"}
            << moved("OWNER1 \"Land Owner 2A#Sign#1\"", "NTS/a712Extract/Extract2", "Extract3", "\"Land Owner 3A#Sign#1\"");
        QTest::newRow("block 3's order in block 5 after its area division")
            << QStringList{"move:ULCORDER@3>Land Owner 5A,Land Owner 5B#500.5#1</AREADIVISION>+"}
            << moved("ULCORDER \"Land Owner 3A,Land Owner 3B#3#ORD/L3#land\"", "NTS/ULCORDER-SCRUTINY/EXTRACT-3", "EXTRACT-5",
                     "\"Land Owner 5A,Land Owner 5B#2#ORD/L5#land\"");
        QTest::newRow("block 5's scheme before block 7's")
            << QStringList{"move:ULC-US-20a1@5><ULC-US-20a1>2#1##"}
            << QStringList{"ULC-US-20a1 \"2#1##IN1#05/03/2009#V1#12#270#vi#vii#viii#ix#x#xi#xii#1#500#10^5#20^6#30^#^#^#^#^\", was "
                           "taken to NTS/ULCORDER-SCRUTINY/EXTRACT-5",
                           "EXTRACT-7 held another ULC-US-20a1"};
        QTest::newRow("block 1's plot row before block 8's")
            << QStringList{"move:US-84-PLOT-1><US-84-PLOT-1>"}
            << QStringList{"was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-1", "EXTRACT-8 held another US-84-PLOT-1"};
        QTest::newRow("Extract1's owners pasted at the end of Extract2")
            << QStringList{"move:OWNER1></Extract2>", "move:OWNER2></Extract2>"}
            << moved("OWNER1 \"Land Owner 1A#Sign#1\"", "NTS/a712Extract/Extract1", "Extract2", "\"Land Owner 2A#Sign#1\"")
                   + moved("OWNER2 \"Land Owner 1B#PAH#3\"", "NTS/a712Extract/Extract1", "Extract2", "\"Land Owner 2B#PAH#3\"");
        QTest::newRow("Extract1's owners pasted at the start of Extract2")
            << QStringList{"move:OWNER1><Static>S2#", "move:OWNER2><Static>S2#"}
            << moved("OWNER1 \"Land Owner 1A#Sign#1\"", "NTS/a712Extract/Extract1", "Extract2", "\"Land Owner 2A#Sign#1\"")
                   + moved("OWNER2 \"Land Owner 1B#PAH#3\"", "NTS/a712Extract/Extract1", "Extract2", "\"Land Owner 2B#PAH#3\"");
        QTest::newRow("Extract1's owner and holder count pasted in the middle of Extract2")
            << QStringList{"move:OWNER2><NoOfPAH>1</NoOfPAH><PAH1>Land Holder 2", "move:NoOfPAH><NoOfPAH>1</NoOfPAH><PAH1>Land Holder 2"}
            << moved("OWNER2 \"Land Owner 1B#PAH#3\"", "NTS/a712Extract/Extract1", "Extract2", "\"Land Owner 2B#PAH#3\"")
                   + QStringList{"NoOfPAH \"1\", was taken to NTS/a712Extract/Extract1"};
        QTest::newRow("card block 8's 8(4) order, plot count and plot row pasted at the end of block 7")
            << QStringList{"move:ULC-US-84@8></EXTRACT-7>", "move:NO-OF-PLOT@8></EXTRACT-7>", "move:US-84-PLOT-1@2></EXTRACT-7>"}
            << QStringList{"ULC-US-84 \"C-1#01/02/2020#Ram#Pune#300.00#10#20#270#S1\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-8",
                           "NO-OF-PLOT \"1\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-8",
                           "US-84-PLOT-1 \"Wakad#Mulshi#12/1#100#R#5#6#7#8#9#10#11#12#13#14\", was taken to "
                           "NTS/ULCORDER-SCRUTINY/EXTRACT-8"};
        QTest::newRow("card block 8's 8(4) order, plot count and plot row pasted at the start of block 7")
            << QStringList{"move:US-84-PLOT-1@2><AREADIVISION>Card Owner 1A", "move:NO-OF-PLOT@8><US-84-PLOT-1>Wakad#Mulshi#12/1#100#R#5#6#7#8#9#10#11#12#13#14</US-84-PLOT-1><AREADIVISION>Card Owner 1A",
                           "move:ULC-US-84@8><NO-OF-PLOT>1</NO-OF-PLOT><US-84-PLOT-1>Wakad#Mulshi#12/1#100#R#5#6#7#8#9#10#11#12#13#14</US-84-PLOT-1><AREADIVISION>Card Owner 1A"}
            << QStringList{"ULC-US-84 \"C-1#01/02/2020#Ram#Pune#300.00#10#20#270#S1\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-8",
                           "NO-OF-PLOT \"1\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-8",
                           "was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-8"};
    }
    void aPartHeldTwiceStaysWithTheRecordTheFileNames()
    {
        QFETCH(QStringList, damage);
        QFETCH(QStringList, quoted);
        QString details;
        savesSoundQuoting(damage, quoted, details);
    }

    // Everything a record or block holds cut and pasted into another of its
    // kind, the emptied element left standing: the emptied one is a record
    // or block lacking every part, and each part goes back to it, noted with
    // where it stood; no note says the emptied block holds no part of one.
    void aRecordOrBlockEmptiedByAPasteTakesItsPartsBack_data()
    {
        QTest::addColumn<QString>("proposal");   // "six" or "thousand" (plots of 20 extracts)
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QStringList>("quoted");   // a line of the box quotes each, with where it went
        const QString block3 = "NTS/ULCORDER-SCRUTINY/EXTRACT-3";
        const QStringList parts3{"AREADIVISION \"Land Owner 3A,Land Owner 3B#300.5#1\", was taken to " + block3,
                                 "ULCORDER \"Land Owner 3A,Land Owner 3B#3#ORD/L3#land\", was taken to " + block3,
                                 "ULC-US-22 \"103#53\", was taken to " + block3};
        QTest::newRow("block 3's parts in the middle of block 5, after its 8(4) order")
            << "six" << QStringList{"content:EXTRACT-3>EXTRACT-5/after ULC-US-84"} << parts3;
        QTest::newRow("block 3's parts at the end of block 5") << "six" << QStringList{"content:EXTRACT-3>EXTRACT-5/end"} << parts3;
        QTest::newRow("block 3's parts at the start of block 5") << "six" << QStringList{"content:EXTRACT-3>EXTRACT-5/start"} << parts3;
        QTest::newRow("block 5's parts before block 4's order")
            << "six" << QStringList{"content:EXTRACT-5>EXTRACT-4/before ULCORDER"}
            << QStringList{"ULCORDER \"Land Owner 5A,Land Owner 5B#2#ORD/L5#land\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-5",
                           "ULC-US-20a1 \"2#1##IN1#05/03/2009#V1#12#270#vi#vii#viii#ix#x#xi#xii#1#500#10^5#20^6#30^#^#^#^#^\", was taken "
                           "to NTS/ULCORDER-SCRUTINY/EXTRACT-5"};
        QTest::newRow("card block 7's parts at the start of block 8")
            << "six" << QStringList{"content:EXTRACT-7>EXTRACT-8/start"}
            << QStringList{"AREADIVISION \"Card Owner 1A,Card Owner 1B#51.25#1\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-7",
                           "ULCORDER \"Card Owner 1A,Card Owner 1B#2#ORD/C1#card\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-7"};
        QTest::newRow("block 700's parts after block 701's order")
            << "thousand" << QStringList{"content:EXTRACT-700>EXTRACT-701/after ULCORDER"}
            << QStringList{"ULCORDER \"Land Owner 700A,Land Owner 700B###\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-700",
                           "AREADIVISION \"Land Owner 700A,Land Owner 700B#70000.5#0\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-700"};
        QTest::newRow("Extract3's parts in the middle of Extract5")
            << "six" << QStringList{"content:Extract3>Extract5/before OWNER1"}
            << QStringList{"Static \"S3#H3#13/02/2010#F3#2#300.5#1\", was taken to NTS/a712Extract/Extract3",
                           "OWNER2 \"Land Owner 3B#PAH#3\", was taken to NTS/a712Extract/Extract3"};
        QTest::newRow("property card 1's parts at the end of card 2")
            << "six" << QStringList{"content:PRC1>PRC2/end"}
            << QStringList{"Static \"CS1#T1#01/03/2011#2#51.25#1\", was taken to NTS/PRC/PRC1",
                           "PAH1 \"Card Holder 1#0\", was taken to NTS/PRC/PRC1"};
    }
    void aRecordOrBlockEmptiedByAPasteTakesItsPartsBack()
    {
        QFETCH(QString, proposal);
        QFETCH(QStringList, damage);
        QFETCH(QStringList, quoted);
        QString details;
        savesSoundQuoting(damage, quoted, details, plotsProposal(proposal == "thousand" ? manyPlots(50, 20) : PlotsShape()));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!details.contains("holds no part of a block"), qPrintable(details));
    }

    // Two extracts of one area and one first owner, the first of two
    // owners, the second of one: all the first holds pasted at the start of
    // the second goes back to it, as its owner count and its block's owners
    // say, though it stands where the parts of the second belong.
    void extractsOfOneAreaAreToldByTheirOwnerCount()
    {
        QString sound = QString::fromLatin1(FileBytes(fixturePath("proposals/full.xml")));
        sound.replace("Owner &#x915;", "Owner A &amp; Sons").replace("#88.25#", "#1250.5#");
        QString details;
        savesSoundQuoting({"content:Extract1>Extract2/start"},
                          {"Static \"45#2/B#12/03/2009#F-100#2#1250.5#1\", was taken to NTS/a712Extract/Extract1",
                           "OWNER2 \"Owner B#PAH#8\", was taken to NTS/a712Extract/Extract1"},
                          details, sound.toLatin1());
    }

    // Two parts of one name moved at once, each to the start of the next
    // record or block: each is told by what the rest of the file says of
    // its own (an extract's area in its block, a block's owners in its
    // extract), even where another area repeats it, and goes home; the own
    // part of the record it stood in stays and is read. No note quotes a
    // part as empty that the file holds.
    void twoPartsMovedAtOnceGoHome_data()
    {
        QTest::addColumn<QString>("proposal");   // "six", or "thousand" with Extract119 and Extract349 of one area
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QStringList>("quoted");
        QTest::newRow("Extract1's Static to Extract2, Extract3's to Extract4")
            << "six" << QStringList{"move:Static@1><Static>S2#", "move:Static@3><Static>S4#"}
            << QStringList{"this one, Static \"S1#H1#11/02/2010#F1#2#100.5#1\", was taken to NTS/a712Extract/Extract1",
                           "Extract2 held another Static beside it, \"S2#H2#12/02/2010#F2#2#200.5#1\", which stayed there as its own",
                           "this one, Static \"S3#H3#13/02/2010#F3#2#300.5#1\", was taken to NTS/a712Extract/Extract3",
                           "Extract4 held another Static beside it, \"S4#H4#14/02/2010#F4#2#400.5#1\", which stayed there as its own"};
        QTest::newRow("block 1's order to block 2, block 3's to block 4")
            << "six" << QStringList{"move:ULCORDER@1><AREADIVISION>Land Owner 2A", "move:ULCORDER@3><AREADIVISION>Land Owner 4A"}
            << QStringList{"this one, ULCORDER \"Land Owner 1A,Land Owner 1B#1#ORD/L1#land\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-1",
                           "this one, ULCORDER \"Land Owner 3A,Land Owner 3B#3#ORD/L3#land\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-3"};
        QTest::newRow("Extract1's first owner to Extract2, Extract3's to Extract4")
            << "six" << QStringList{"move:OWNER1@1><Static>S2#", "move:OWNER1@3><Static>S4#"}
            << QStringList{"this one, OWNER1 \"Land Owner 1A#Sign#1\", was taken to NTS/a712Extract/Extract1",
                           "this one, OWNER1 \"Land Owner 3A#Sign#1\", was taken to NTS/a712Extract/Extract3"};
        QTest::newRow("two Statics of one area, each to the next extract")
            << "thousand" << QStringList{"move:Static@119><Static>S120#", "move:Static@349><Static>S350#"}
            << QStringList{"this one, Static \"S119#H119#15/02/2010#F119#2#4728#1\", was taken to NTS/a712Extract/Extract119",
                           "Extract120 held another Static beside it, \"S120#H120#16/02/2010#F120#2#2893.5#1\", which stayed there as its own",
                           "this one, Static \"S349#H349#17/02/2010#F349#2#4728#1\", was taken to NTS/a712Extract/Extract349"};
    }
    void twoPartsMovedAtOnceGoHome()
    {
        QFETCH(QString, proposal);
        QFETCH(QStringList, damage);
        QFETCH(QStringList, quoted);
        PlotsShape shape;
        if (proposal == "thousand") {
            shape = manyPlots(50, 20);
            shape.areas712 = {{119, "4728"}, {349, "4728"}, {120, "2893.5"}, {350, "1500"}};
        }
        QString details;
        savesSoundQuoting(damage, quoted, details, plotsProposal(shape));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!details.contains("\"\" was read") && !details.contains(": \"\" has"), qPrintable(details));
    }

    // An 8(4) order is told by its plot count and its rows: the count is the
    // number of its rows, its total under ownership the sum of their areas.
    // A count or a row pasted before another block's own goes back to the
    // order it agrees with.
    void anOrderIsToldByItsCountAndRows_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QStringList>("quoted");
        const QString block = "NTS/ULCORDER-SCRUTINY/EXTRACT-%1";
        QTest::newRow("block 2's plot count before block 8's own")
            << QStringList{"move:NO-OF-PLOT@2><NO-OF-PLOT>3<"}
            << QStringList{"this one, NO-OF-PLOT \"1\", was taken to " + block.arg(2),
                           "EXTRACT-8 held another NO-OF-PLOT beside it, \"3\", which stayed there as its own"};
        QTest::newRow("block 8's plot count before block 2's own")
            << QStringList{"move:NO-OF-PLOT@8><NO-OF-PLOT>1</NO-OF-PLOT><US-84-PLOT-1>Wakad 2#"}
            << QStringList{"this one, NO-OF-PLOT \"3\", was taken to " + block.arg(8),
                           "EXTRACT-2 held another NO-OF-PLOT beside it, \"1\", which stayed there as its own"};
        QTest::newRow("block 2's plot row before block 8's first")
            << QStringList{"move:US-84-PLOT-1@2><US-84-PLOT-1>Wakad 8#"}
            << QStringList{"this one, US-84-PLOT-1 \"Wakad 2#Mulshi#2/1#866#R#5#6#7#8#9#10#11#12#13#14\", was taken to " + block.arg(2)};
        QTest::newRow("block 8's 8(4) order before block 2's own")
            << QStringList{"move:ULC-US-84@8><ULC-US-84>C-2#"}
            << QStringList{"this one, ULC-US-84 \"C-8#01/02/2020#Ram 8#Pune#3411.00#10#20#3381#S8\", was taken to " + block.arg(8)};
    }
    void anOrderIsToldByItsCountAndRows()
    {
        QFETCH(QStringList, damage);
        QFETCH(QStringList, quoted);
        PlotsShape shape;
        shape.orders84 = {{2, {866}}, {8, {827, 1000, 1584}}};
        QString details;
        savesSoundQuoting(damage, quoted, details, plotsProposal(shape));
    }

    // A whole 8(4) order, its count and rows, pasted before another block's
    // own: the two orders each agree with their own count and rows, so no
    // note says that nothing tells the two apart; each order is read whole
    // on one extract (never a count or a row of the other), every part
    // taken elsewhere quoted, and the save is a fixed point.
    void twoWholeOrdersStayWhole()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        PlotsShape shape;
        shape.orders84 = {{2, {866}}, {8, {827, 1000, 1584}}};
        const QByteArray sound = plotsProposal(shape);
        QByteArray damaged = sound;
        const QString failed = applyDamages(damaged, {"move:US-84-PLOT-1@2><ULC-US-84>C-8#", "move:NO-OF-PLOT@2><US-84-PLOT-1>Wakad 2#",
                                                      "move:ULC-US-84@2><NO-OF-PLOT>1</NO-OF-PLOT><US-84-PLOT-1>Wakad 2#"});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QByteArray after;
        openAndSaveAs(damaged, "orders pasted", dialogs, after);
        const std::optional<msg::Request> box = readBox(messages);
        QVERIFY(box);
        QVERIFY2(!box->details.contains("nothing in the file tells the two apart"), qPrintable(box->details));
        QCOMPARE(countsDisagreeing(after), QStringList());
        // Each extract's order whole: the total is the sum of its rows.
        for (const QByteArray& total : {QByteArray("#866.00#"), QByteArray("#3411.00#")}) {
            const qsizetype at = after.indexOf(total);
            QVERIFY(at > 0);
            const qsizetype end = after.indexOf("</EXTRACT-", at);
            const QByteArray order = after.mid(at, end - at);
            QCOMPARE(order.count("<US-84-PLOT-"), total == "#866.00#" ? 1 : 3);
        }
        reopensQuietly(after, "orders pasted again", messages, dialogs);
    }

    // The parts pasted together into a block go home together: all a block
    // holds, its 8(4) order of three plots and its 20(a)(1) scheme among
    // them, pasted at the start, the middle or the end of another block;
    // an 8(4) order with its count and rows pasted before another block's
    // own, of as many rows or of fewer or more. The file saves as it was,
    // and no note says that nothing tells two runs apart that differ, nor
    // that a block held what it never held.
    void aRunPastedTogetherGoesHomeWhole_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QStringList>("quoted");
        const QString block = "NTS/ULCORDER-SCRUTINY/EXTRACT-%1";
        const QString order5 = "this one, ULC-US-84 \"C-5#01/02/2020#Ram 5#Pune#3411.00#10#20#3381#S5\", was taken to " + block.arg(5);
        const QString scheme5 = "this one, ULC-US-20a1 \"2#1##IN1#05/03/2009#V1#12#270#vi#vii#viii#ix#x#xi#xii#1#500#10^5#20^6#30^#^#^#^#^\", "
                                "was taken to " + block.arg(6);
        for (const char* where : {"start", "before ULC-US-84", "end"}) {
            QTest::addRow("all block 5 holds, its 8(4) order of three plots, into block 2, %s", where)
                << QStringList{QStringLiteral("content:EXTRACT-5>EXTRACT-2/%1").arg(where)}
                << QStringList{order5, "US-84-PLOT-3 \"Wakad 5#Mulshi#5/3#1584#R#5#6#7#8#9#10#11#12#13#14\", was taken to " + block.arg(5)};
            QTest::addRow("all block 6 holds, its scheme, into block 8 after block 7 of its kind without one, %s", where)
                << QStringList{QStringLiteral("content:EXTRACT-6>EXTRACT-8/%1").arg(where)} << QStringList{scheme5};
        }
        QTest::newRow("block 5's 8(4) order of three plots before block 3's, of none")
            << QStringList{"order84:EXTRACT-5>EXTRACT-3"} << QStringList{order5};
        QTest::newRow("block 2's 8(4) order of one plot before block 5's, of three")
            << QStringList{"order84:EXTRACT-2>EXTRACT-5"}
            << QStringList{"this one, NO-OF-PLOT \"1\", was taken to " + block.arg(2), "the run standing first went"};
        QTest::newRow("block 5's 8(4) order of three plots before block 2's, of one")
            << QStringList{"order84:EXTRACT-5>EXTRACT-2"} << QStringList{order5, "the run standing first went"};
        QTest::newRow("block 5's 8(4) order of three plots before block 8's, of three")
            << QStringList{"order84:EXTRACT-5>EXTRACT-8"} << QStringList{order5, "the run standing first went"};
        QTest::newRow("block 8's 8(4) order of three plots before block 5's, of three")
            << QStringList{"order84:EXTRACT-8>EXTRACT-5"}
            << QStringList{"this one, ULC-US-84 \"C-8#01/02/2020#Ram 8#Pune#2700.00#10#20#2670#S8\", was taken to " + block.arg(8)};
    }
    void aRunPastedTogetherGoesHomeWhole()
    {
        QFETCH(QStringList, damage);
        QFETCH(QStringList, quoted);
        PlotsShape shape;
        // Blocks 6 and 7 of one order's kind, a 20(a)(1) scheme, filled in
        // on block 6 alone; 8(4) orders of one and three plots.
        shape.ids712 = {1, 2, 3, 4, 6, 5};
        shape.emptySchemes = {7};
        shape.orders84 = {{2, {866}}, {5, {827, 1000, 1584}}, {8, {900, 800, 1000}}};
        QString details;
        savesSoundQuoting(damage, quoted, details, plotsProposal(shape));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!details.contains("nothing else in the file tells") && !details.contains("held it in place of its own"), qPrintable(details));
    }

    // A record or block whose element is gone takes its content back: all
    // it held cut and pasted into another of its list and the emptied
    // element deleted, or its own tags deleted and its parts left standing
    // between its neighbours. The file's counts, or the plot relation, or
    // the records a block each, say it holds it: it is made in its place
    // for its parts, and noted so; the file saves as it was. No note says
    // that no record or block lacks the parts, nor that an extract has no
    // block.
    void aRecordOrBlockWhoseElementIsGoneTakesItsContentBack_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QStringList>("quoted");   // a line of the box quotes each
        const QString made = "the file holds no %1: %2; %1 was made in its place";
        const QString blocks = "NTS/ULCORDER-SCRUTINY holds 7 blocks, where NOOFEXTRACT \"8\" and the file's 8 records, a block each, count more";
        const QString block3 = "NTS/ULCORDER-SCRUTINY/EXTRACT-3";
        const QStringList parts3{"AREADIVISION \"Land Owner 3A,Land Owner 3B#300.5#1\", was taken to " + block3,
                                 "ULC-US-22 \"103#53\", was taken to " + block3, made.arg("EXTRACT-3", blocks)};
        for (const char* where : {"start", "after ULC-US-84", "end"})
            QTest::addRow("block 3's content into block 5 (%s), block 3 deleted", where)
                << QStringList{QStringLiteral("gone:EXTRACT-3>EXTRACT-5/%1").arg(where)} << parts3;
        QTest::newRow("card block 7's content at the start of block 8, block 7 deleted")
            << QStringList{"gone:EXTRACT-7>EXTRACT-8/start"}
            << QStringList{"AREADIVISION \"Card Owner 1A,Card Owner 1B#51.25#1\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-7",
                           made.arg("EXTRACT-7", blocks)};
        QTest::newRow("block 4's own tags deleted")
            << QStringList{"unwrap:EXTRACT-4"}
            << QStringList{"stood in NTS/ULCORDER-SCRUTINY, after EXTRACT-3; this one, AREADIVISION", made.arg("EXTRACT-4", blocks)};
        const QString records = "NTS/a712Extract holds 5 records, where NoOfExtract \"6\" and the plot relation's 6 count more";
        QTest::newRow("Extract3's content before Extract5's first owner, Extract3 deleted")
            << QStringList{"gone:Extract3>Extract5/before OWNER1"}
            << QStringList{"Static \"S3#H3#13/02/2010#F3#2#300.5#1\", was taken to NTS/a712Extract/Extract3",
                           "OWNER2 \"Land Owner 3B#PAH#3\", was taken to NTS/a712Extract/Extract3", made.arg("Extract3", records)};
        QTest::newRow("Extract6's content at the start of Extract1, Extract6 deleted, the count one less")
            << QStringList{"gone:Extract6>Extract1/start", "raw:<NoOfExtract>6<=><NoOfExtract>5<"}
            << QStringList{made.arg("Extract6", "NTS/a712Extract holds 5 records, where the plot relation's 6 count more")};
        QTest::newRow("Extract2's own tags deleted")
            << QStringList{"unwrap:Extract2"}
            << QStringList{"stood in NTS/a712Extract, after Extract1; this one, Static", made.arg("Extract2", records)};
        QTest::newRow("property card 1's content at the end of card 2, card 1 deleted")
            << QStringList{"gone:PRC1>PRC2/end"}
            << QStringList{"Static \"CS1#T1#01/03/2011#2#51.25#1\", was taken to NTS/PRC/PRC1",
                           made.arg("PRC1", "NTS/PRC holds 1 record, where NoOfPRC \"2\" and the plot relation's 2 count more")};
        QTest::newRow("card 2's own tags deleted")
            << QStringList{"unwrap:PRC2"} << QStringList{"stood in NTS/PRC, after PRC1; this one, Static"};
        // Several gone in one list: each run goes to the one made where it
        // stands, not left out because more than one lacks it.
        QTest::newRow("two records' own tags deleted")
            << QStringList{"unwrap:Extract2", "unwrap:Extract4"}
            << QStringList{"Static \"S2#", "was taken to NTS/a712Extract/Extract2", "Static \"S4#", "was taken to NTS/a712Extract/Extract4"};
        QTest::newRow("Extract4's content after Extract1, Extract4 deleted, and Extract2's own tags deleted")
            << QStringList{"gone:Extract4>a712Extract/after Extract1", "unwrap:Extract2"}
            << QStringList{"was taken to NTS/a712Extract/Extract4, the record it agrees with", "was taken to NTS/a712Extract/Extract2"};
        QTest::newRow("block 3's content after Extract1, block 3 deleted, and Extract2's own tags deleted")
            << QStringList{"gone:EXTRACT-3>a712Extract/after Extract1", "unwrap:Extract2"}
            << QStringList{"was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-3", "was taken to NTS/a712Extract/Extract2"};
        QTest::newRow("both cards' own tags deleted")
            << QStringList{"unwrap:PRC1", "unwrap:PRC2"}
            << QStringList{"was taken to NTS/PRC/PRC1", "was taken to NTS/PRC/PRC2"};
        QTest::newRow("two blocks' own tags deleted")
            << QStringList{"unwrap:EXTRACT-2", "unwrap:EXTRACT-6"}
            << QStringList{"was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-2", "was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-6"};
        QTest::newRow("block 3's content into block 5, block 3 deleted, and block 6's own tags deleted")
            << QStringList{"gone:EXTRACT-3>EXTRACT-5/end", "unwrap:EXTRACT-6"}
            << (QStringList(parts3.mid(0, 2)) << "was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-6");
    }
    void aRecordOrBlockWhoseElementIsGoneTakesItsContentBack()
    {
        QFETCH(QStringList, damage);
        QFETCH(QStringList, quoted);
        QString details;
        savesSoundQuoting(damage, quoted, details);
        if (QTest::currentTestFailed())
            return;
        for (const char* untrue : {"lacks one", "lack one", "given empty orders", "agree with what the rest of the file says"})
            QVERIFY2(!details.contains(untrue), qPrintable(untrue + QString("\n-- among --\n") + details));
    }

    // Where a record or block is gone and nothing goes to it, none is made:
    // the whole of the last extract record deleted, a copy of another's
    // Static pasted beside its own, reads as before, five records.
    void aRecordNothingGoesToIsNotMade()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QByteArray damaged = plotsProposal();
        const QByteArray copy = wholeElement(damaged, "Static", 2);
        QVERIFY(applyDamages(damaged, {"element:Extract6=>", "raw:<Extract2>=><Extract2>" + QString::fromLatin1(copy)}).isEmpty());
        QByteArray after;
        openAndSaveAs(damaged, "record gone", dialogs, after);
        const std::optional<msg::Request> box = readBox(messages);
        QVERIFY(box);
        QVERIFY2(!box->details.contains("the file holds no") && !box->details.contains("was made in its place"), qPrintable(box->details));
        QVERIFY(!after.contains("<Extract6>") && after.contains("<Extract5>"));
        reopensQuietly(after, "record gone again", messages, dialogs);
    }

    // In a file whose every block holds an 8(4) order, of one plot or two,
    // each row's area adding up to its order's, an order cut with its count
    // and rows and pasted before another block's own goes home; the runs
    // agree alike with what the file says (however many rows each has), so
    // the run standing first goes, and the note says so.
    void anOrderGoesHomeWhereEveryBlockHoldsOne_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("into");
        for (const auto& [from, into] : {std::pair{1, 4}, {3, 4}, {4, 1}, {4, 3}, {2, 1}, {1, 2}})
            QTest::addRow("block %d's before block %d's", from, into) << QString("EXTRACT-%1").arg(from) << QString("EXTRACT-%1").arg(into);
    }
    void anOrderGoesHomeWhereEveryBlockHoldsOne()
    {
        QFETCH(QString, from);
        QFETCH(QString, into);
        QString details;
        savesSoundQuoting({"order84:" + from + ">" + into}, {"was taken to NTS/ULCORDER-SCRUTINY/" + from, "the run standing first went"},
                          details, FileBytes(fixturePath("proposals/filled.xml")));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!details.contains("agree best"), qPrintable(details));
    }

    // Every block's 8(4) order, with its count and row, pasted into one
    // block before its own (a block of more than 300 parts): each goes home
    // whole, the first pasted to the nearest block lacking one, and so on.
    void everyOrderPastedIntoOneBlockGoesHome()
    {
        PlotsShape shape = manyPlots(10, 10);
        for (int b = 1; b <= 100; ++b)
            shape.orders84.insert(b, {500 + b % 37});
        QString details;
        savesSoundQuoting({"orders84:EXTRACT-1"}, {"was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-100, with the run of parts it stood in"}, details,
                          plotsProposal(shape));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!details.contains("agrees with what the rest of the file says"), qPrintable(details));
    }

    // Where several records or blocks lack a part, each of two of its name
    // goes to the one the rest of the file names; a part standing in the
    // place of another's own part (each block's order moved into the next
    // block, along a run of blocks) goes on to the one it names, and that
    // one's to the next, up to the block that lacks one.
    void partsGoToTheRecordsTheFileNamesWhereManyLackThem()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QByteArray sound = plotsProposal(manyPlots(50, 20));
        QByteArray damaged = sound;
        const auto orderOf = [&damaged](int block) {
            const QByteArray start = QStringLiteral("<ULCORDER>Land Owner %1A,Land Owner %1B#").arg(block).toLatin1();
            const qsizetype from = damaged.indexOf(start);
            return std::pair{from, damaged.indexOf("</ULCORDER>", from) + 11 - from};
        };
        // Blocks 1, 4, 7, ... (320 of them), and blocks 990 to 995, each
        // moved into the next block, after its area division.
        QList<int> moved;
        for (int k = 1; moved.size() < 320; k += 3)
            moved << k;
        for (int k = 990; k <= 995; ++k)
            moved << k;
        std::sort(moved.begin(), moved.end(), std::greater<int>());
        for (const int k : moved) {
            const auto [from, size] = orderOf(k);
            QVERIFY(from > 0);
            const QByteArray order = damaged.mid(from, size);
            damaged.remove(from, size);
            const QByteArray area = QStringLiteral("<AREADIVISION>Land Owner %1A,Land Owner %1B#").arg(k + 1).toLatin1();
            const qsizetype at = damaged.indexOf("</AREADIVISION>", damaged.indexOf(area)) + 15;
            damaged.insert(at, order);
        }
        QByteArray after;
        openAndSaveAs(damaged, "orders moved", dialogs, after);
        const std::optional<msg::Request> box = readBox(messages);
        QVERIFY(box);
        QVERIFY2(after == sound, qPrintable(FirstDifference(sound, after)));
        // Each order taken back is quoted, and so is the one that stayed.
        const QString details = box->details;
        QVERIFY2(details.contains("NTS/ULCORDER-SCRUTINY/EXTRACT-4/ULCORDER: stood in NTS/ULCORDER-SCRUTINY/EXTRACT-5, after "
                                  "AREADIVISION; this one, ULCORDER \"Land Owner 4A,Land Owner 4B###\", was taken to "
                                  "NTS/ULCORDER-SCRUTINY/EXTRACT-4, the block it agrees with, by what the rest of the file says of it, and "
                                  "read there; EXTRACT-5 held another ULCORDER beside it, \"Land Owner 5A,Land Owner 5B#2#ORD/L5#land\", "
                                  "which stayed there as its own"),
                 qPrintable(details.left(3000)));
        QVERIFY2(details.contains("NTS/ULCORDER-SCRUTINY/EXTRACT-993/ULCORDER: stood in NTS/ULCORDER-SCRUTINY/EXTRACT-994, after "
                                  "AREADIVISION; this one, ULCORDER \"Land Owner 993A,Land Owner 993B#3#ORD/L993#land\", was taken to "
                                  "NTS/ULCORDER-SCRUTINY/EXTRACT-993"),
                 qPrintable(details.left(3000)));
        reopensQuietly(after, "orders moved again", messages, dialogs);
    }

    // Owner names and areas repeat across the blocks, as in real files, so
    // that no one fact tells a block among the others: each block's order
    // moved into the next block, after its area division, is told by its
    // facts together (its owners and the order chosen beside its block's
    // other orders), and every one goes home, each noted with its order
    // number.
    void ordersGoHomeWhereNamesAndAreasRepeat()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        PlotsShape shape = manyPlots(100, 20);
        shape.repeated = true;
        const QByteArray sound = plotsProposal(shape);
        // Each block's order, and the place after each block's area
        // division, in the file's order.
        QList<std::pair<qsizetype, qsizetype>> orders;   // (start, size)
        QList<qsizetype> afterArea;
        for (qsizetype at = sound.indexOf("<AREADIVISION>"); at >= 0; at = sound.indexOf("<AREADIVISION>", at + 1)) {
            afterArea << sound.indexOf("</AREADIVISION>", at) + 15;
            const qsizetype order = sound.indexOf("<ULCORDER>", at);
            orders << std::pair{order, sound.indexOf("</ULCORDER>", order) + 11 - order};
        }
        const qsizetype blocks = orders.size();
        QCOMPARE(blocks, 2002);
        // Block k's order into block k + 1, for each block but the last.
        QByteArray damaged;
        qsizetype from = 0;
        for (qsizetype k = 0; k < blocks; ++k) {
            damaged += sound.mid(from, afterArea[k] - from);
            if (k > 0)
                damaged += sound.mid(orders[k - 1].first, orders[k - 1].second);
            from = afterArea[k];
            if (k + 1 < blocks) {
                damaged += sound.mid(from, orders[k].first - from);
                from = orders[k].first + orders[k].second;
            }
        }
        damaged += sound.mid(from);
        QByteArray after;
        openAndSaveAs(damaged, "orders of repeated names", dialogs, after);
        const std::optional<msg::Request> box = readBox(messages);
        QVERIFY(box);
        QVERIFY2(after == sound, qPrintable(FirstDifference(sound, after)));
        // Each order taken home is quoted, with its order number.
        const QStringList details = box->details.split('\n');
        QHash<QString, QString> noteOn;
        for (const QString& line : details)
            if (line.startsWith("NTS/ULCORDER-SCRUTINY/EXTRACT-") && line.contains("/ULCORDER: stood in"))
                noteOn.insert(line.section(": ", 0, 0), line);
        for (qsizetype k = 0; k + 1 < blocks; ++k) {
            const QString place = QStringLiteral("NTS/ULCORDER-SCRUTINY/EXTRACT-%1/ULCORDER").arg(k + 1);
            const QString order = QString::fromLatin1(sound.mid(orders[k].first + 10, orders[k].second - 21));
            QVERIFY2(noteOn.value(place).contains("this one, ULCORDER " + proposalfile::Quoted(order) + ", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-"
                                                  + QString::number(k + 1)),
                     qPrintable(place + " " + order + "\n" + noteOn.value(place)));
        }
        reopensQuietly(after, "orders of repeated names again", messages, dialogs);
    }

    // A file of more notes than the box shows (a blank after each plot's
    // name, 50 plots of 1,000 extracts), where a record was deleted,
    // another moved to the end and one inserted without a number: the
    // records read by their tags are noted once for the list, not one by
    // one; the record read on another plot is noted first, so the box shows
    // it whatever else it leaves out; the box's whole list holds every
    // line.
    void aLongListOfNotesShowsTheRecordReadElsewhereFirst()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        PlotsShape shape = manyPlots(50, 20);
        for (QString& name : shape.names712)
            name += ' ';
        QByteArray damaged = plotsProposal(shape);
        const QByteArray extract5 = elementOf(damaged, "Extract5"), extract10 = elementOf(damaged, "Extract10"),
                         extract500 = elementOf(damaged, "Extract500");
        QByteArray inserted = elementOf(damaged, "Extract6");
        inserted.replace("Extract6>", "ExtractX>").replace("S6#H6#", "SX#HX#");
        damaged.replace(extract500, "").replace(extract10, "").replace(extract5, extract5 + inserted);
        damaged.replace("</Extract1000>", "</Extract1000>" + extract10);

        QByteArray after;
        openAndSaveAs(damaged, "many notes", dialogs, after);
        const std::optional<msg::Request> box = readBox(messages);
        QVERIFY(box);
        const QString moved = "a712Extract/ExtractX: the record at place 6 of a712Extract, whose tag is no number, was read as 7/12 "
                              "extract 500, of plot 25 \"Plot 25\"; by its place in the file it was of plot 1 \"Plot 1\"; the next save "
                              "writes it as Extract500";
        QStringList expected{moved};
        for (int p = 1; p <= 50; ++p)
            expected << QStringLiteral("PLOT-REL plot %1: ").arg(p)
                            + proposalfile::SaveWritesOtherwise(QStringLiteral("%1$-$Plot %1 $-$20").arg(p),
                                                                QStringLiteral("%1$-$Plot %1$-$20").arg(p));
        expected << "a712Extract: 1 Extract record stands out of the order of the numbers; it was read by its tag and keeps its plot";
        const QStringList details = box->details.split('\n');
        QCOMPARE(landRecordLines(box->details), expected);
        // The box shows some of the lines, the moved record's first; its
        // whole list holds every one.
        const QStringList prompt = box->prompt.split('\n');
        QCOMPARE(prompt.value(1), moved);
        QVERIFY2(prompt.last().startsWith(QStringLiteral("\u2026 and ")), qPrintable(prompt.last()));
        const qsizetype more = prompt.last().section(' ', 2, 2).toLongLong();
        QCOMPARE(details.size(), prompt.size() - 2 + more);
        QCOMPARE(details.first(), moved);

        // Every record on its plot: the one inserted on the plot of the
        // number it was read as.
        const QHash<QString, FileRecord> saved = recordsOf(after, false);
        QCOMPARE(saved.size(), 1000);
        QCOMPARE(saved["S10"].plot, QStringLiteral("Plot 1"));
        QCOMPARE(saved["S999"].plot, QStringLiteral("Plot 50"));
        QCOMPARE(saved["SX"].plot, QStringLiteral("Plot 25"));

        reopensQuietly(after, "many notes again", messages, dialogs);
    }

    void saveOpenSave_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("proposal %1").arg(seed))) << seed;
    }
    void saveOpenSave()
    {
        QFETCH(quint32, seed);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QString first = m_dir.filePath(QStringLiteral("first %1.xml").arg(seed));
        const QString second = m_dir.filePath(QStringLiteral("second %1.xml").arg(seed));

        TRIGGER_MENU(main(), "mnuNew");
        ProposalGenerator(seed).fill();
        messages.clear();
        dialogs.choose(first);
        TRIGGER_MENU(main(), "mnuSave");
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        const QByteArray written = FileBytes(first);
        QVERIFY(written.endsWith("</INWARDINFO>\r\n"));

        dialogs.choose(first);
        TRIGGER_MENU(main(), "mnuOpen");
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        dialogs.choose(second);
        TRIGGER_MENU(main(), "mnuSaveAs");
        const QByteArray again = FileBytes(second);
        // Nothing changes, order parts written empty included.
        QVERIFY2(again == written, qPrintable(FirstDifference(written, again)));

        // Saving again without a change gives the same bytes, and so does
        // opening that file and saving it.
        TRIGGER_MENU(main(), "mnuSave");
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        QCOMPARE(FileBytes(second), again);
        dialogs.choose(second);
        TRIGGER_MENU(main(), "mnuOpen");
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        TRIGGER_MENU(main(), "mnuSave");
        QCOMPARE(FileBytes(second), again);
    }
};

QTEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
