// The seed corpus of the proposal reader's fuzz target (bench/fuzz.sh):
//   fuzz_seeds [-v] <folder>
// writes into <folder> proposal files that take the reader down every path
// it has, the damaged ones included (with -v it then opens each with
// File > Open and prints what the program said of it):
//   - proposals filled through every window by the proposal generator and
//     saved with File > Save; generator seeds are taken until the files
//     hold between them 7/12 extracts and property cards with owners and
//     holders, ULC orders of every kind (8(4) with plots, 20(a)(1) with
//     schemes, 22), both discretion cases, the N.A. order and the three
//     development rights sections;
//   - damaged variants, one fault each: separators inside values, numbers in
//     E notation, plot relation counts that cannot be taken, the area
//     allowed as stored, empty and short new-case remarks, the first
//     street's widths after each answer and under another spelling, short
//     and faulty extract records, damaged checklist items, values longer
//     than a box holds, more faults than the fault box lists, damaged ULC
//     sections, records, blocks and rows standing elsewhere than where their
//     names belong; documents the check refuses, one reason each; the forms XML
//     allows that the program does not write (comments, CDATA, ...);
//   - the encodings a file may come in: Windows-1252 with letters that would
//     also be valid UTF-8, UTF-8 with and without a byte-order mark (under
//     the program's declaration, one naming UTF-8, an unknown encoding or
//     none), Windows-1252 under a UTF-8 declaration, UTF-16 both ways, and a
//     UTF-8 mark before bytes that are not UTF-8.
// Prints the number of files written and anything it could not cover.
#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ProposalGenerator.h"
#include "ScriptedServices.h"

#include "app/mdiInterface.h"
#include "application/ProposalFileFormat.h"
#include "proposalfile/ProposalDocument.h"
#include "platform/AppInfo.h"
#include "platform/Convert.h"
#include "platform/Form.h"
#include "shell/ProposalState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <functional>

using namespace testsupport;
using proposalfile::Element;

namespace {

QDir folder;
int written = 0;
QStringList uncovered;

void write(const QString& name, const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        uncovered << name;
        return;
    }
    QFile f(folder.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    ++written;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A document of the sections as the program writes it.
QByteArray bytesOf(const QStringList& sections)
{
    return convert::EncodeXmlWindows1252(ProposalDocument(sections)) + "\r\n";
}

// The smallest proposal with one section replaced.
QByteArray minimalWith(const QString& element, const QString& replacement)
{
    return bytesOf(ReplaceSection(MinimalSections(), element, replacement));
}

// The smallest proposal with some values of a section read by position.
QByteArray minimalWithValues(const QString& section, const QList<QPair<QString, QString>>& values)
{
    return minimalWith(section, FieldSectionWith(section, values));
}

// The text of the first <element> of a file; null when there is none.
QByteArray valueOf(const QByteArray& file, const QByteArray& element)
{
    const QByteArray start = "<" + element + ">";
    const qsizetype from = file.indexOf(start);
    const qsizetype to = from < 0 ? -1 : file.indexOf("</" + element + ">", from);
    return to < 0 ? QByteArray() : file.mid(from + start.size(), to - from - start.size());
}

// The file with the text of its first <element> replaced; empty when the
// file has no such element.
QByteArray withValue(QByteArray file, const QByteArray& element, const QByteArray& value)
{
    const QByteArray start = "<" + element + ">";
    const qsizetype from = file.indexOf(start);
    const qsizetype to = from < 0 ? -1 : file.indexOf("</" + element + ">", from);
    if (to < 0)
        return {};
    return file.replace(from + start.size(), to - from - start.size(), value);
}

// ---- proposals filled through the windows -----------------------------------

// What the filled proposals must hold between them, each found in the bytes
// of one file.
struct Wanted {
    const char* what;
    std::function<bool(const QByteArray&)> in;
};

bool blockHolds(const QByteArray& file, const QByteArray& block, std::initializer_list<const char*> parts)
{
    const QByteArray inside = valueOf(file, block);
    for (const char* p : parts)
        if (!inside.contains(p))
            return false;
    return !inside.isEmpty();
}

bool anyValueMatches(const QByteArray& file, const char* element, const char* pattern)
{
    const QRegularExpression re(QStringLiteral("<%1>(?:%2)</%1>").arg(QLatin1String(element), QLatin1String(pattern)));
    return re.match(QString::fromLatin1(file)).hasMatch();
}

const QList<Wanted>& wanted()
{
    static const QList<Wanted> list = {
        {"7/12 extracts with owners and holders", [](const QByteArray& f) { return blockHolds(f, "a712Extract", {"<OWNER1>", "<PAH1>"}); }},
        {"property cards with owners and holders", [](const QByteArray& f) { return blockHolds(f, "PRC", {"<OWNER1>", "<PAH1>"}); }},
        {"an 8(4) order with plots", [](const QByteArray& f) { return anyValueMatches(f, "NO-OF-PLOT", "[1-9][0-9]*"); }},
        {"a 20(a)(1) order with schemes", [](const QByteArray& f) { return anyValueMatches(f, "ULC-US-20a1", "[^<]*\\^[^<]*"); }},
        {"an order under 22", [](const QByteArray& f) { return anyValueMatches(f, "ULC-US-22", "[^#<][^<]*|#[^<]+"); }},
        {"a revised discretion case", [](const QByteArray& f) { return anyValueMatches(f, "RULE-[0-9]+", "[^#<][^<]*|#[^#<][^<]*|##[^<]+"); }},
        {"a new discretion case", [](const QByteArray& f) { return anyValueMatches(f, "DISC-NEW", "[^<]*[^#<][^<]*"); }},
        {"an N.A. order", [](const QByteArray& f) { return anyValueMatches(f, "OrderNo", "[^<]+"); }},
        {"development rights issued", [](const QByteArray& f) { return f.contains("<ISSUEOFDRC>"); }},
        {"development rights transferred", [](const QByteArray& f) { return f.contains("<TRANSFERDRC>"); }},
        {"development rights utilised", [](const QByteArray& f) { return f.contains("<UTILIZATIONDRC>"); }},
    };
    return list;
}

// A development rights section of `values` values, as its window writes it.
QString drcSection(const char* element, int values, quint32 seed)
{
    QStringList v;
    for (int i = 0; i < values; ++i)
        v << (i % 3 == 0 ? QString::number(seed * 10 + i) : i % 3 == 1 ? QStringLiteral("Plot &amp; %1").arg(i) : QString());
    return Element(QLatin1String(element), v.join(QLatin1Char('#')));
}

// A proposal filled by generator seed `seed`, saved with File > Save.
QByteArray filledProposal(QWidget* main, quint32 seed)
{
    ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    testsupport::TriggerMenu(main, QStringLiteral("mnuNew"));
    ProposalGenerator(seed).fill();
    // The development rights windows leave their sections here.
    if (seed % 2) {
        mdlProject::strIssueOfDRCXML = drcSection("ISSUEOFDRC", 33, seed);
        mdlProject::strDRCTransferXML = drcSection("TRANSFERDRC", 33, seed);
        mdlProject::strUtilisationDRCXML = drcSection("UTILIZATIONDRC", 37, seed);
    }
    const QString path = folder.filePath(QStringLiteral("proposal-%1.xml").arg(seed, 2, 10, QLatin1Char('0')));
    dialogs.choose(path);
    testsupport::TriggerMenu(main, QStringLiteral("mnuSave"));
    const QByteArray bytes = readFile(path);
    if (bytes.isEmpty())
        std::fprintf(stderr, "fuzz_seeds: proposal %u was not saved: %s\n", seed, qPrintable(messages.prompts().join('|')));
    else
        ++written;
    return bytes;
}

// Proposals from seeds 1, 2, ... until at least `least` are written and
// every wanted part is in one of them (at most `most`); the files by seed.
QMap<quint32, QByteArray> filledProposals(QWidget* main, quint32 least, quint32 most)
{
    QMap<quint32, QByteArray> files;
    QList<Wanted> missing = wanted();
    for (quint32 seed = 1; seed <= most && (seed <= least || !missing.isEmpty()); ++seed) {
        const QByteArray bytes = filledProposal(main, seed);
        files.insert(seed, bytes);
        missing.removeIf([&](const Wanted& w) { return w.in(bytes); });
    }
    for (const Wanted& w : missing)
        uncovered << QLatin1String(w.what);
    return files;
}


// The filled proposal with the most plot records, then the largest: the
// base of the damaged variants.
QByteArray richest(const QMap<quint32, QByteArray>& files)
{
    QByteArray best;
    for (const QByteArray& f : files) {
        const auto key = [](const QByteArray& b) { return std::pair(b.count("@->"), b.size()); };
        if (key(f) > key(best))
            best = f;
    }
    return best;
}

// ---- damaged variants -------------------------------------------------------

// Separators inside values, which the reader leaves out and notes.
void separators(const QByteArray& base, const QMap<quint32, QByteArray>& filled)
{
    write("separator-section-v.xml", withValue(base, "TWOEIGHT-TEXT", "Side Margin Short$$By 0.3 M"));
    write("separator-section-iv-group.xml", withValue(base, "ONESEVEN-TEXT", "Passenger####Alarm$"));
    write("separator-section-iv-remark.xml", withValue(base, "REMARK4", "lift $$ 2 $"));
    write("separator-payment.xml", withValue(base, "BRANCHNM", "Camp $$Road"));
    write("separator-20a1-empty-scheme.xml", withValue(base, "ULC-US-20a1", "##Plan^B###############"));
    // A header value of an order with scheme figures.
    const QRegularExpression order(QStringLiteral("<ULC-US-20a1>([^<]*\\^[^<]*)</ULC-US-20a1>"));
    QByteArray damaged;
    for (const QByteArray& f : filled) {
        const QRegularExpressionMatch m = order.match(QString::fromLatin1(f));
        if (!m.hasMatch())
            continue;
        QStringList values = m.captured(1).split(QLatin1Char('#'));
        values[2] += QStringLiteral("^B");
        damaged = QByteArray(f).replace(m.captured(1).toLatin1(), values.join(QLatin1Char('#')).toLatin1());
        break;
    }
    write("separator-20a1-with-schemes.xml", damaged);
}

// Numbers as an older file may hold them, and beyond what a double keeps.
void numbers(const QByteArray& base)
{
    write("number-far-e-notation.xml", withValue(base, "TOTALFSI", "1E-05"));
    write("number-far-small.xml", withValue(base, "TOTALFSI", "0.00001"));
    write("number-far-large.xml", withValue(base, "TOTALFSI", "12345678901234567890"));
    write("number-payment-e-notation.xml", withValue(base, "AREADEVRESI", "1.5E+3"));
    write("number-area-e-notation.xml", withValue(base, "NetArea", "2e2"));
}

// The plot relations with one count damaged at a time, or a record that is
// no record: the relation is built from the records present.
void relationCounts(const QByteArray& base)
{
    struct Damage {
        const char* name;
        int part;   // 0 the plots, 1 the total, 2 + k the extracts of plot k
        const char* value;
    };
    const Damage damages[] = {
        {"plots-word", 0, "three"},         {"plots-negative", 0, "-3"},        {"plots-huge", 0, "100000000000000000000"},
        {"plots-more-than-records", 0, "40000"}, {"plots-fraction", 0, "2.5"},  {"total-word", 1, "three"},
        {"total-negative", 1, "-3"},        {"total-more-than-records", 1, "40000"}, {"total-huge", 1, "1e20"},
        {"plot-negative", 2, "-2"},         {"plot-fraction", 3, "2.5"},        {"plot-more-than-records", 3, "40000"},
        {"plot-huge", 2, "1e20"},           {"plot-not-a-record", 4, nullptr},
    };
    for (const char* relation : {"PLOT-REL", "PLOT-PRCDETAILS"}) {
        const QString text = QString::fromLatin1(valueOf(base, relation));
        QStringList parts = text.split(QStringLiteral("^#^"));
        if (parts.size() != 3)
            continue;
        const QString name = QString::fromLatin1(relation).toLower();
        for (const Damage& d : damages) {
            QStringList p = parts;
            QStringList records = p[2].split(QStringLiteral("@->"));
            const int k = d.part - 2;
            if (d.part < 2) {
                p[d.part] = QLatin1String(d.value);
            } else if (k < records.size() - 1) {
                QStringList values = records[k].split(QStringLiteral("$-$"));
                if (!d.value) {
                    records[k] = values.join(QLatin1Char(' '));
                } else if (values.size() == 3) {
                    values[2] = QLatin1String(d.value);
                    records[k] = values.join(QStringLiteral("$-$"));
                }
                p[2] = records.join(QStringLiteral("@->"));
            } else {
                continue;   // the base has no such plot in this relation
            }
            write(QStringLiteral("relation-%1-%2.xml").arg(name, QLatin1String(d.name)),
                  withValue(base, relation, p.join(QStringLiteral("^#^")).toLatin1()));
        }
        write(QStringLiteral("relation-%1-nonsense.xml").arg(name), withValue(base, relation, "nonsense"));
    }
    write("relation-joined-by-dash.xml", minimalWith("PLOT-REL", Element("PLOT-REL", "1^#^2^#^1-East-2@->")));
}

// The ULC orders' counts and parts damaged.
void ulcOrders(const QByteArray& base)
{
    const QRegularExpression plots(QStringLiteral("<NO-OF-PLOT>[1-9][0-9]*</NO-OF-PLOT>"));
    const QRegularExpressionMatch m = plots.match(QString::fromLatin1(base));
    for (const char* count : {"three", "40000", "-1"}) {
        QByteArray damaged;
        if (m.hasMatch())
            damaged = QByteArray(base).replace(m.captured(0).toLatin1(), "<NO-OF-PLOT>" + QByteArray(count) + "</NO-OF-PLOT>");
        write(QStringLiteral("ulc-plots-%1.xml").arg(QLatin1String(count)), damaged);
    }
    write("ulc-area-division-short.xml", withValue(base, "AREADIVISION", "Owner"));
    write("ulc-order-long.xml", withValue(base, "ULCORDER", "a#b#c#d#e#f"));
    write("ulc-us22-short.xml", withValue(base, "ULC-US-22", "12"));
    write("ulc-us84-short.xml", withValue(base, "ULC-US-84", "1#2"));
    write("ulc-count-word.xml", withValue(base, "NOOFEXTRACT", "many"));
    write("ulc-count-beyond-blocks.xml", withValue(base, "NOOFEXTRACT", "40"));
    write("ulc-count-one.xml", withValue(base, "NOOFEXTRACT", "1"));
    write("ulc-control-property-cards.xml", withValue(base, "DOCCONTROLLINGOWNERSHIP", "2"));
    write("ulc-control-neither.xml", withValue(base, "DOCCONTROLLINGOWNERSHIP", "x"));
    // An extract block of the area division alone: its other elements missing.
    const QRegularExpression block(QStringLiteral("(<EXTRACT-1 [^>]*>)(<AREADIVISION>[^<]*</AREADIVISION>)(.*?)(</EXTRACT-1>)"));
    const QRegularExpressionMatch b = block.match(QString::fromLatin1(base));
    write("ulc-block-short.xml", b.hasMatch() ? QByteArray(base).replace(b.captured(3).toLatin1(), QByteArray()) : QByteArray());
}

// The first page's ULC answer with its three areas: the area allowed is
// worked out anew after a Yes.
void areaAllowed()
{
    const QList<QPair<QString, QString>> cases[] = {
        {{"THREE-RAD", "1#1"}, {"THREE-TEXT", "500#480#450"}},
        {{"THREE-RAD", "1#0"}, {"THREE-TEXT", "500#480#450"}},
        {{"THREE-RAD", "2#1"}, {"THREE-TEXT", "500#480#480"}},
        {{"THREE-RAD", "1#1"}, {"THREE-TEXT", "500#450#45#0"}},
        {{"THREE-RAD", "1#1"}, {"THREE-TEXT", "abc#1E-05#"}},
        {{"THREE-RAD", "1#3"}, {"THREE-TEXT", "500"}},
    };
    int n = 0;
    for (const auto& values : cases)
        write(QStringLiteral("area-allowed-%1.xml").arg(++n), minimalWithValues(QStringLiteral("SECTION-I"), values));
}

// Both discretion cases: empty, blank, short, too many and too long.
void discretion()
{
    for (const auto& [name, text] : {std::pair{"empty", QString()}, std::pair{"blank", QStringLiteral("   ")},
                                     std::pair{"short", QStringLiteral("a &amp; b# c ")},
                                     std::pair{"too-many", QStringLiteral("a &amp; b###############c")},
                                     std::pair{"long", QString(40000, QLatin1Char('n'))}})
        write(QStringLiteral("disc-new-%1.xml").arg(QLatin1String(name)), minimalWith("DISC-NEW", Element("DISC-NEW", text)));
    QString rows;
    for (int r = 1; r <= 20; ++r)
        rows += Element(QStringLiteral("RULE-%1").arg(r), r % 3 ? QStringLiteral("%1.5#%1#Within").arg(r) : QStringLiteral("a#b"));
    write("disc-rev-damaged.xml", minimalWith("DISC-REV", Element("DISC-REV", rows)));
}

// The first street's widths of Annexure B after each answer, damaged, and
// under another spelling.
void firstStreet()
{
    const QByteArray base = bytesOf(MinimalSections());
    const QByteArray sound = "<Section9a3536>2####</Section9a3536>";
    const QByteArray cases[] = {
        "<Section9a3536>1#6#4.5#12#3</Section9a3536>", "<Section9a3536>0#6#4.5#12#3</Section9a3536>",
        "<Section9a3536>2#6#4.5#12#3</Section9a3536>", "<SECTION9A3536>1#6#4.5#12#3</SECTION9A3536>",
        "<section9a3536>0#1#2#3#4</section9a3536>",    "<Section9a3536>1#6#4.5</Section9a3536>",
        "<Section9a3536>7#x#y#z#w#v</Section9a3536>",
    };
    int n = 0;
    for (const QByteArray& c : cases)
        write(QStringLiteral("first-street-%1.xml").arg(++n), QByteArray(base).replace(sound, c));
    write("annexure-b-unknown.xml", QByteArray(base).replace(sound, sound + "<Unknown>1</Unknown><IsPlotNarrow>7</IsPlotNarrow>"));
}

// Extract records: short, long and faulty Statics, owner and holder values
// and counts, records missing or beyond the relation.
void extractRecords()
{
    const auto record = [](const QString& tag, const QString& statics, const QStringList& owners, const QStringList& holders,
                           const QString& ownerCount = QString(), const QString& holderCount = QString()) {
        QString r = Element("Static", statics)
                    + Element("NoOfOwner", ownerCount.isNull() ? QString::number(owners.size()) : ownerCount);
        for (int j = 0; j < owners.size(); ++j)
            r += Element(QStringLiteral("OWNER%1").arg(j + 1), owners[j]);
        r += Element("NoOfPAH", holderCount.isNull() ? QString::number(holders.size()) : holderCount);
        for (int k = 0; k < holders.size(); ++k)
            r += Element(QStringLiteral("PAH%1").arg(k + 1), holders[k]);
        return Element(tag, r);
    };
    const auto file712 = [](const QString& relation, int held, const QString& records) {
        const QString block = Element("a712Extract", Element("NoOfExtract", QString::number(held)) + records + Element("Remark712", "r"));
        return bytesOf(ReplaceSection(ReplaceSection(MinimalSections(), "PLOT-REL", Element("PLOT-REL", relation)), "NTS",
                                      Element("NTS", block)));
    };
    const QString one = "1^#^1^#^1$-$P$-$1@->";
    write("extract-static-short.xml", file712(one, 1, record("Extract1", "45#2/B#12/03/2009", {}, {})));
    write("extract-static-long.xml", file712(one, 1, record("Extract1", "4#5#2/B#12/03/2009#F#0#0#0", {}, {})));
    write("extract-static-empty.xml", file712(one, 1, record("Extract1", "", {}, {})));
    write("extract-faulty-values.xml",
          file712(one, 1, record("Extract1", "9#9#31/02/2001#9#two#x#0", {"A#Sign#x", "B#Sign#2", "C", "E#Sign#0#1"}, {"D#maybe", "E"})));
    write("extract-owner-count-differs.xml", file712(one, 1, record("Extract1", "1#1#01/01/2001#1#2#0#0", {"A#Sign#0"}, {}, "2", "x")));
    write("extract-counts-words.xml", file712(one, 1, record("Extract1", "1#1#01/01/2001#1#2#0#0", {"A#Sign#0"}, {"H#1"}, "two", "-1")));
    const QString two = "2^#^3^#^1$-$North$-$2@->2$-$South$-$1@->";
    write("extract-record-missing.xml",
          file712(two, 3, record("Extract1", "1#1#01/01/2001#1#0#0#0", {}, {}) + record("Extract3", "3#3#03/03/2003#3#0#0#0", {}, {})));
    write("extract-records-beyond.xml",
          file712(one, 2, record("Extract1", "1#1#01/01/2001#1#0#0#0", {}, {}) + record("Extract2", "2#2#02/02/2002#2#0#0#0", {}, {})));
    write("extract-records-out-of-order.xml",
          file712(two, 3, record("Extract3", "3#3#03/03/2003#3#0#0#0", {}, {}) + record("Extract1", "1#1#01/01/2001#1#1#0#0", {"A#PAH#4"}, {})
                              + record("extract2", "2#2#02/02/2002#2#0#0#0", {}, {})));
    write("extract-records-odd-tags.xml",
          file712(two, 3, record("ExtractX", "1#1#01/01/2001#1#0#0#0", {}, {}) + record("Extract02", "2#2#02/02/2002#2#0#0#0", {}, {})
                              + record("Extract9", "3#3#03/03/2003#3#0#0#0", {}, {})));
    write("extract-records-one-tag-twice.xml",
          file712(two, 3, record("Extract2", "1#1#01/01/2001#1#0#0#0", {}, {}) + record("Extract2", "2#2#02/02/2002#2#0#0#0", {}, {})
                              + record("Extract0", "3#3#03/03/2003#3#0#0#0", {}, {}) + Element("Extrct4", "x")));
    const QString prc = Element("PRC", Element("NoOfPRC", "2") + record("PRC1", "310#14#02/02/2009#1#88.25#0", {"Owner D##8#H - Holder", "E#Sign#1#X"}, {})
                                           + record("PRC2", "311#15", {}, {"H#1"}) + Element("RemarkPRC", " as typed "));
    write("extract-property-cards.xml",
          bytesOf(ReplaceSection(ReplaceSection(MinimalSections(), "PLOT-PRCDETAILS", Element("PLOT-PRCDETAILS", "1^#^2^#^1$-$P$-$2@->")),
                                 "NTS", Element("NTS", prc))));
}

// Records, blocks and rows standing elsewhere than where their names
// belong: moved into another section or list, nested in a neighbour,
// wrapped, copied, among the sections, of another shape; and an element
// inside a section of one text.
void elsewhere(const QByteArray& base)
{
    const QString text = QString::fromLatin1(base);
    const auto element = [&text](const QString& name) {
        const QRegularExpression e("<" + QRegularExpression::escape(name) + "(\\s[^>]*)?>.*?</" + QRegularExpression::escape(name) + ">");
        return e.match(text).captured(0);
    };
    const auto moved = [&text](const QString& whole, const QString& before, bool after = false) {
        QString t = text;
        t.remove(whole);
        const qsizetype at = t.indexOf(before);
        if (whole.isEmpty() || at < 0)
            return QByteArray();
        t.insert(at + (after ? before.size() : 0), whole);
        return t.toLatin1();
    };
    const QString extract1 = element("Extract1"), extract2 = element("Extract2"), block1 = element("EXTRACT-1"),
                  block2 = element("EXTRACT-2"), rule3 = element("RULE-3");
    const QList<std::pair<const char*, QByteArray>> files{
        {"elsewhere-record-in-section.xml", moved(extract1, "</SECTION-II>")},
        {"elsewhere-record-nested.xml", moved(extract2, "</Extract1>")},
        {"elsewhere-record-among-sections.xml", moved(extract2, "</INWARDINFO>")},
        {"elsewhere-record-in-nts.xml", moved(extract1, "<NTS>", true)},
        {"elsewhere-block-in-list.xml", moved(block2, "</Extract1>", true)},
        {"elsewhere-block-nested.xml", moved(block2, "</EXTRACT-1>")},
        {"elsewhere-row-in-ulc.xml", moved(rule3, "</ULCORDER-SCRUTINY>")},
        {"elsewhere-count-in-record.xml", moved(element("NoOfExtract"), "</Extract1>")},
        {"elsewhere-block-wrapped.xml", QString(text).replace(block1, "<Wrap>" + block1 + "</Wrap>").toLatin1()},
        {"elsewhere-record-copied.xml", QString(text).replace("</ANNEXUREB>", extract1 + "</ANNEXUREB>").toLatin1()},
        {"elsewhere-record-of-text.xml", QString(text).replace(extract1, "<Extract1>1#2#3</Extract1>").toLatin1()},
        {"elsewhere-element-in-checklist.xml", QString(text).replace("<DOCCHKLIST>", "<DOCCHKLIST><b>0</b>").toLatin1()},
    };
    for (const auto& [name, bytes] : files)
        if (!bytes.isEmpty() && bytes != base)
            write(QLatin1String(name), bytes);
        else
            uncovered << QLatin1String(name);
}

// Checklist items damaged one part at a time, too few and too many.
void checklist()
{
    const auto with = [](const QString& items) { return minimalWith("DOCCHKLIST", Element("DOCCHKLIST", items)); };
    write("checklist-damaged-parts.xml",
          with("1-1-4#0-0-0#1-12#1-0-0#0-5-0#1-abc-4#0-0-0#0-0-0#0-0-0#1-7-9#x-1-2#0-0-0#0-0-0#1-2-3-4#1-1-1"));
    write("checklist-short.xml", with("1-2-3"));
    write("checklist-huge-pages.xml", with("1-99999999999-4#1-4-1E3#1--#--#1- 2 -3"));
}

// Values longer than their boxes hold, and remarks longer together than a
// one-line box.
void longValues(const QByteArray& base)
{
    write("long-title.xml", minimalWithValues("SECTION-I", {{"TITLE", QString(40000, QLatin1Char('t'))}}));
    write("long-remark-2.xml", minimalWithValues("SECTION-II", {{"REMARK2", QString(100000, QLatin1Char('r'))}}));
    QByteArray remarks = withValue(base, "REMARK4", QByteArray(40000, '4'));
    write("long-remarks-iv-v.xml", withValue(remarks, "REMARK5", QByteArray(40000, '5')));
    write("long-owner-name.xml", withValue(base, "OWNER1", QByteArray(40000, 'o') + "#Sign#1"));
}

// More faults than the fault box lists, of many kinds.
void manyFaults()
{
    QStringList sections = MinimalSections();
    sections = ReplaceSection(sections, "SECTION-I",
                              FieldSectionWith("SECTION-I", {{"CASETYPE", "RES"}, {"PROPOSALDATE", "32/13/2020"}, {"SECTOR", "abc"},
                                                             {"ARCHINFO", "arch#N#F#M#R"}, {"THREE-RAD", "1#3"}}));
    sections = ReplaceSection(sections, "SECTION-II", FieldSectionWith("SECTION-II", {{"SIX-A", "X9"}, {"SEVEN-RAD", "1#1"}}));
    sections = ReplaceSection(sections, "PAYMENTDETAIL", FieldSectionWith("PAYMENTDETAIL", {{"PAYMODE", "cash"}, {"PAYDATE", "never"}}));
    QStringList items;
    for (int i = 0; i < proposalfile::kChecklistItems; ++i)
        items << QStringLiteral("x-%1-2").arg(i);
    sections = ReplaceSection(sections, "DOCCHKLIST", Element("DOCCHKLIST", items.join(QLatin1Char('#'))));
    QString rules;
    for (int r = 1; r <= proposalfile::kRevisedRules; ++r)
        rules += Element(QStringLiteral("RULE-%1").arg(r), QStringLiteral("a#b"));
    sections = ReplaceSection(sections, "DISC-REV", Element("DISC-REV", rules));
    sections = ReplaceSection(sections, "NTS", Element("NTS", FieldSectionWith("NAOrder", {{"OrderDate", "next week"}})));
    write("many-faults.xml", bytesOf(sections));
}

// Documents the check refuses before anything is read, one reason each.
void refused()
{
    const QStringList minimal = MinimalSections();
    write("refused-not-xml.xml", "Plot 12, Station Road\r\n");
    const QByteArray good = bytesOf(minimal);
    write("refused-truncated.xml", good.left(good.size() / 2));
    write("refused-nul-byte.xml", QByteArray(good).insert(120, '\0'));
    write("refused-another-root.xml", "<?xml version = '1.0' ?><PROPOSAL></PROPOSAL>");
    write("refused-section-missing.xml", bytesOf(ReplaceSection(minimal, "SECTION-III", QString())));
    write("refused-last-section-missing.xml", bytesOf(ReplaceSection(minimal, "PLOT-PRCDETAILS", QString())));
    QStringList repeated = minimal;
    repeated.insert(6, minimal[5]);
    write("refused-section-repeated.xml", bytesOf(repeated));
    QStringList swapped = minimal;
    swapped.swapItemsAt(0, 1);
    write("refused-sections-swapped.xml", bytesOf(swapped));
    QStringList early = minimal;
    early.insert(1, "<DISC-NEW>##</DISC-NEW>");
    write("refused-optional-section-early.xml", bytesOf(early));
    write("refused-unknown-section.xml", bytesOf(QStringList(minimal) << "<EXTRA></EXTRA>"));
    QString shortIV = FieldSectionWith("SECTION-IV");
    shortIV.replace("<REMARK4></REMARK4>", "");
    write("refused-section-short.xml", bytesOf(ReplaceSection(minimal, "SECTION-IV", shortIV)));
    QString renamed = FieldSectionWith("SECTION-I");
    renamed.replace("<TITLE></TITLE>", "<NAME></NAME>");
    write("refused-child-out-of-place.xml", bytesOf(ReplaceSection(minimal, "SECTION-I", renamed)));
    write("refused-elements-in-checklist.xml", minimalWith("DOCCHKLIST", "<DOCCHKLIST><ITEM>1-1-2</ITEM></DOCCHKLIST>"));
    write("refused-nts-repeated.xml", minimalWith("NTS", "<NTS><PRC></PRC><PRC></PRC></NTS>"));
    write("refused-nts-out-of-order.xml", minimalWith("NTS", "<NTS><PRC></PRC><a712Extract></a712Extract></NTS>"));
    write("refused-nts-unknown.xml", minimalWith("NTS", "<NTS><OTHER></OTHER></NTS>"));
    const QByteArray body = good.mid(qsizetype(qstrlen(proposalfile::kDeclaration)));
    write("refused-entities.xml", "<?xml version='1.0'?><!DOCTYPE INWARDINFO [<!ENTITY a \"aaaa\">]>"
                                      + QByteArray(body).replace("<TITLE></TITLE>", "<TITLE>&a;</TITLE>"));
    write("refused-external-dtd.xml", "<?xml version='1.0'?><!DOCTYPE INWARDINFO SYSTEM \"p.dtd\">" + body);
    write("refused-unknown-entity.xml", QByteArray(good).replace("<TITLE></TITLE>", "<TITLE>&nbsp;</TITLE>"));
    QByteArray deep = "<?xml version='1.0'?><INWARDINFO><ANNEXUREB>";
    for (int i = 0; i < 20; ++i)
        deep += "<a>";
    write("refused-deep-nesting.xml", deep);
}

// The forms XML allows that the program does not write: comments, a plain
// document type, CDATA, empty-element tags, references, layout blanks.
void xmlForms()
{
    QByteArray doc = "<?xml version='1.0' encoding='windows-1252'?>\r\n<!DOCTYPE INWARDINFO>\r\n<!-- kept by hand -->\r\n"
                     + bytesOf(MinimalSections()).mid(qsizetype(qstrlen(proposalfile::kDeclaration)));
    doc.replace("<TITLE></TITLE>", "<TITLE><![CDATA[a < b & c]]> &#x915;&#65;&apos;&quot;</TITLE>");
    doc.replace("<REMARK1></REMARK1>", "<REMARK1/>");
    doc.replace("<REMARK2></REMARK2>", "<REMARK2>line&#xD;&#xA;next\r\nlast</REMARK2>");
    doc.replace("<SECTION-II>", "\r\n  <?note here?><SECTION-II attribute='x'>\r\n    ");
    doc.replace("</SECTION-II>", "\r\n  </SECTION-II>\r\n");
    write("xml-forms.xml", doc);
}

// ---- encodings ----------------------------------------------------------------

void encodings(const QString& name, const QByteArray& windows1252)
{
    QString text = convert::DecodeWindows1252(windows1252);
    // Characters a UTF mark lets the file hold as themselves.
    text.replace(QStringLiteral("&#x915;"), QString(QChar(0x0915)));
    text.replace(QStringLiteral("&#x93F;"), QString(QChar(0x093F)));
    const QByteArray bom8("\xEF\xBB\xBF");
    write(name + "-utf8-bom.xml", bom8 + text.toUtf8());
    write(name + "-utf8-no-bom.xml", text.toUtf8());
    // Without a mark: the encoding the declaration names, or none.
    const QString declaration = QLatin1String(proposalfile::kDeclaration);
    const QString body = text.startsWith(declaration) ? text.mid(declaration.size()) : text;
    write(name + "-utf8-no-declaration.xml", body.toUtf8());
    write(name + "-utf8-declared.xml", "<?xml version='1.0' encoding='UTF-8'?>" + body.toUtf8());
    write(name + "-windows-1252-declared-utf8.xml", "<?xml version=\"1.0\" encoding = \"utf-8\" ?>"
                                                        + windows1252.mid(windows1252.startsWith(proposalfile::kDeclaration)
                                                                              ? qstrlen(proposalfile::kDeclaration) : 0));
    write(name + "-unknown-encoding-declared.xml", "<?xml version='1.0' encoding='x-unknown'?>" + body.toUtf8());
    write(name + "-bom-before-windows-1252.xml", bom8 + windows1252);
    QByteArray cut = text.toUtf8();
    cut.chop(cut.size() - cut.lastIndexOf("\xE0\xA4") - 1);
    write(name + "-utf8-bom-cut-in-a-letter.xml", bom8 + cut);
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        le.append(char(u & 0xFF)).append(char(u >> 8));
        be.append(char(u >> 8)).append(char(u & 0xFF));
    }
    write(name + "-utf16le.xml", le);
    write(name + "-utf16be.xml", be);
    write(name + "-utf16le-odd-length.xml", le + "\x3C");
    // A lone surrogate at the end of the title.
    const qsizetype end = be.indexOf(QByteArray("\0<\0/\0T\0I\0T\0L\0E", 14));
    write(name + "-utf16be-lone-surrogate.xml", end < 0 ? QByteArray() : QByteArray(be).insert(end, "\xD8\x3D", 2));
}

void allEncodings(const QByteArray& base)
{
    const QString title = QString::fromUtf8("Café Müller, Hauptstraß–Nord € ’ \u0915\u093F & <x>");
    const QByteArray small = minimalWithValues("SECTION-I", {{"TITLE", proposalfile::Escape(title)}});
    write("encoding-windows-1252-like-utf8.xml", small);
    encodings("encoding-minimal", small);
    encodings("encoding-filled", withValue(base, "TITLE", convert::EncodeXmlWindows1252(proposalfile::Escape(title))));
}

// Each file opened with File > Open: what the program says of it (the
// refusal or the first fault noted).
void reportEach(QWidget* main)
{
    for (const QString& name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        dialogs.choose(folder.filePath(name));
        testsupport::TriggerMenu(main, QStringLiteral("mnuOpen"));
        QStringList said;
        for (const QString& prompt : messages.prompts()) {
            const QStringList lines = prompt.split(QLatin1Char('\n'));
            said << QStringLiteral("%1 (%2 lines)").arg((lines.size() > 1 ? lines.value(1) : lines.value(0)).left(150)).arg(lines.size() - 1);
        }
        std::printf("%s: %s\n", qPrintable(name), said.isEmpty() ? "read without a word" : qPrintable(said.join(QStringLiteral(" | "))));
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on window handling are of no use here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool verbose = args.size() == 3 && args[1] == QLatin1String("-v");
    if (args.size() != 2 && !verbose) {
        std::fprintf(stderr, "usage: fuzz_seeds [-v] <folder>\n");
        return 2;
    }
    folder.setPath(args.last());
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "fuzz_seeds: cannot make %s\n", qPrintable(args[1]));
        return 1;
    }
    appinfo::SetProgramFolder(QStringLiteral(UZOVIRI_DATA));
    Form::setModalRunner([](Form&) {});
    mdiInterface& w = mdiInterface::instance();
    w.MDIForm_Load();
    w.Timer1->setEnabled(false);
    w.resize(1200, 860);
    w.show();

    const QMap<quint32, QByteArray> filled = filledProposals(&w, 12, 64);
    const QByteArray base = richest(filled);
    separators(base, filled);
    numbers(base);
    relationCounts(base);
    ulcOrders(base);
    areaAllowed();
    discretion();
    firstStreet();
    extractRecords();
    elsewhere(base);
    checklist();
    longValues(base);
    manyFaults();
    refused();
    xmlForms();
    allEncodings(base);

    if (verbose)
        reportEach(&w);
    Form::unloadAll();
    std::printf("%d seed files written\n", written);
    for (const QString& u : uncovered)
        std::printf("not covered: %s\n", qPrintable(u));
    return 0;
}
