// Each block of the ULC section goes with the extract whose owners it
// names: damaged copies of a sound proposal (blocks deleted, moved, swapped,
// retyped, renumbered, extra or nameless, extract records deleted, two
// extracts with the same owners) opened with File > Open put every order,
// 8(4) plot row and section-22 figure on its own extract, say what they
// moved, left out or left empty, and save as a file that opens quietly.

#include "../application/AnnexureTestSupport.h"
#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ScriptedServices.h"
#include "TestSupport.h"
#include "ULCTestSupport.h"

#include "proposalfile/FaultLog.h"
#include "shell/SharedTables.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;
using namespace mdlProject;

namespace {

QString el(const QString& name, const QString& content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}

// An extract of the proposal: "L3" the third 7/12 extract, "C1" the first
// property card.
bool isCard(const QString& id) { return id.startsWith('C'); }
int numberOf(const QString& id) { return id.mid(1).toInt(); }
QString ownersOf(const QString& id)
{
    const QString kind = isCard(id) ? "Card" : "Land";
    return QStringLiteral("%1 Owner %2A,%1 Owner %2B").arg(kind).arg(numberOf(id));
}
QString areaOf(const QString& id)
{
    return isCard(id) ? QStringLiteral("5%1.25").arg(numberOf(id)) : QString::number(numberOf(id)) + QStringLiteral("00.5");
}
// The order kind of each extract: 1 8(4), 2 20(a)(1), 3 section 22, 0 none.
int kindOf(const QString& id)
{
    return isCard(id) ? (numberOf(id) == 1 ? 2 : 1) : QList<int>{1, 0, 3, 0, 2, 3}[numberOf(id) - 1];
}

const QString kSettled84 = "########";
const QString kSettled20a1 = "#################^#^#^#^#^#^#^";

// The ULC block of an extract, as the program writes it after one save:
// every block has its own order number and remarks, whatever its kind.
QString ulcBlock(int n, const QString& id)
{
    const int kind = kindOf(id);
    QString b = QStringLiteral("<EXTRACT-%1 DOCTYPE = '%2' >").arg(n).arg(isCard(id) ? "PRC" : "712");
    b += el("AREADIVISION", ownersOf(id) + "#" + areaOf(id) + "#" + QString::number(isCard(id) ? 1 : numberOf(id) % 2));
    b += el("ULCORDER", QStringLiteral("%1#%2#ORD/%3#R-%3").arg(ownersOf(id), kind == 0 ? QString() : QString::number(kind), id));
    b += el("ULC-US-84", kind == 1 ? "C-" + id + "#01/02/2020#Ram#Pune#300.00#10#20#270#S1" : kSettled84);
    b += el("NO-OF-PLOT", kind == 1 ? "1" : "0");
    if (kind == 1)
        b += el("US-84-PLOT-1", "V-" + id + "#Mulshi#12/1#100#R#5#6#7#8#9#10#11#12#13#14");
    b += el("ULC-US-20a1", kind == 2 ? "2#1##IN1#05/03/2009#V1#12#270#vi#vii#viii#ix#x#xi#xii#1#500#10^5#20^6#30^#^#^#^#^" : kSettled20a1);
    b += el("ULC-US-22", kind == 3 ? QStringLiteral("10%1#5%1").arg(numberOf(id)) : QStringLiteral("#"));
    return b + QStringLiteral("</EXTRACT-%1>").arg(n);
}

const QStringList kExtracts{"L1", "L2", "L3", "L4", "L5", "L6", "C1", "C2"};

// A sound proposal: six 7/12 extracts on three plots, two property cards on
// one plot, two owners and a holder each, and a ULC section of one block per
// extract, several with orders.
QByteArray soundProposal()
{
    QString block712 = el("NoOfExtract", "6");
    for (int p = 1; p <= 6; ++p) {
        const QStringList owners = ownersOf(QStringLiteral("L%1").arg(p)).split(',');
        const QString record = el("Static", QStringLiteral("S%1#H%1#1%1/02/2010#F%1#2#%2#1").arg(p).arg(areaOf(QStringLiteral("L%1").arg(p))))
                               + el("NoOfOwner", "2") + el("OWNER1", owners[0] + "#Sign#1") + el("OWNER2", owners[1] + "#PAH#3")
                               + el("NoOfPAH", "1") + el("PAH1", QStringLiteral("Land Holder %1#1").arg(p));
        block712 += el(QStringLiteral("Extract%1").arg(p), record);
    }
    block712 = el("a712Extract", block712 + el("Remark712", "7/12 remark"));
    QString blockPRC = el("NoOfPRC", "2");
    for (int p = 1; p <= 2; ++p) {
        const QStringList owners = ownersOf(QStringLiteral("C%1").arg(p)).split(',');
        const QString record = el("Static", QStringLiteral("CS%1#T%1#0%1/03/2011#2#%2#1").arg(p).arg(areaOf(QStringLiteral("C%1").arg(p))))
                               + el("NoOfOwner", "2") + el("OWNER1", owners[0] + "#Sign#0#Individual")
                               + el("OWNER2", owners[1] + "#Sign#2#Company") + el("NoOfPAH", "1")
                               + el("PAH1", QStringLiteral("Card Holder %1#0").arg(p));
        blockPRC += el(QStringLiteral("PRC%1").arg(p), record);
    }
    blockPRC = el("PRC", blockPRC + el("RemarkPRC", "card remark"));
    QString blocks;
    for (int n = 1; n <= kExtracts.size(); ++n)
        blocks += ulcBlock(n, kExtracts[n - 1]);
    const QString ulc = el("ULCORDER-SCRUTINY", el("DOCCONTROLLINGOWNERSHIP", "1") + el("NOOFEXTRACT", "8") + blocks);

    QString doc = QString::fromLatin1(FileBytes(fixturePath("proposals/minimal.xml")));
    doc.insert(doc.indexOf("<NTS>") + 5, block712 + blockPRC);
    doc.insert(doc.indexOf("</NTS>"), ulc);
    doc.replace("<PLOT-REL>0^#^0^#^</PLOT-REL>",
                el("PLOT-REL", PlotRelationText({"North Block", "South Block", "East Wing"}, {2, 2, 2})));
    doc.replace("<PLOT-PRCDETAILS>0^#^0^#^</PLOT-PRCDETAILS>", el("PLOT-PRCDETAILS", PlotRelationText({"City Plot"}, {2})));
    return doc.toLatin1();
}

// The text of an element of the file: from its start tag to its end tag.
QByteArray elementText(const QByteArray& file, const QByteArray& start, const QByteArray& end)
{
    const qsizetype from = file.indexOf(start);
    if (from < 0)
        qFatal("no %s in the file", start.constData());
    return file.mid(from, file.indexOf(end, from) - from + end.size());
}
QByteArray ulcBlockText(const QByteArray& file, int n)
{
    return elementText(file, QStringLiteral("<EXTRACT-%1 ").arg(n).toLatin1(), QStringLiteral("</EXTRACT-%1>").arg(n).toLatin1());
}

// The children of a block of the file, each its tag and its text from its
// start tag to its end tag, in their order.
QList<std::pair<QByteArray, QByteArray>> childrenOf(const QByteArray& block)
{
    QList<std::pair<QByteArray, QByteArray>> children;
    for (qsizetype from = block.indexOf('>') + 1; block.at(from + 1) != '/';) {
        const qsizetype close = block.indexOf('>', from);
        const QByteArray tag = block.mid(from + 1, close - from - 1);
        const qsizetype end = block.indexOf("</" + tag + ">", close) + tag.size() + 3;
        children.append({tag, block.mid(from, end - from)});
        from = end;
    }
    return children;
}

// The orders the tables hold for an extract: kind, order number, remarks;
// the 8(4) header's case number and its plot rows' villages; the 20(a)(1)
// scheme and its first figure; the section-22 figures.
QString ordersHeld(int ext)
{
    using ulctest::RowsOf;
    return QStringList{RowsOf(rsULCDetails, ext, {"ULCOrderSelection", "OrderNo", "Remarks"}),
                       RowsOf(rsUS84, ext, {"CaseNo"}),
                       RowsOf(rsUS84Table, ext, {"Village"}),
                       RowsOf(rsULCUS20a1, ext, {"TypeOfScheme"}) + "^" + RowsOf(rsSchemeFLD2, ext, {"FLD1"}),
                       RowsOf(rsULCUS22, ext, {"FLD1", "FLD2"})}
        .join(" ; ");
}

// The order number of the orders `held` names: "ORD/L3" for "L3", the one
// after "@" for a copy of another order number ("L3@ULC/DUP/3").
QString orderNumberOf(const QString& held)
{
    return held.contains('@') ? held.section('@', 1) : "ORD/" + held;
}

// What ordersHeld gives for an extract holding the orders of `held` (an
// extract, "L3", or a copy of its orders with another order number,
// "L3@ULC/DUP/3"), or empty orders when `held` is empty.
QString ordersOf(const QString& held)
{
    if (held.isEmpty())
        return "|| ;  ;  ; ^ ; |";
    const QString id = held.section('@', 0, 0);
    const int kind = kindOf(id);
    const int n = numberOf(id);
    return QStringList{QStringLiteral("%1|%2|R-%3").arg(kind == 0 ? QString() : QString::number(kind), orderNumberOf(held), id),
                       kind == 1 ? "C-" + id : QString(), kind == 1 ? "V-" + id : QString(),
                       kind == 2 ? QStringLiteral("2^10") : QStringLiteral("^"),
                       kind == 3 ? QStringLiteral("10%1|5%1").arg(n) : QStringLiteral("|")}
        .join(" ; ");
}

// The fault lines of the box shown, those of the ULC section only, in the
// order the box lists them: all of them go with the box, behind its details.
QStringList ulcFaults(const ScriptedMessages& messages)
{
    QStringList lines;
    for (const msg::Request& r : messages.shown())
        if (!r.prompt.startsWith(QLatin1String("Proposal has been created [ ")))
            for (const QString& line : r.details.split('\n'))
                if (line.startsWith(QLatin1String("NTS/ULCORDER-SCRUTINY")))
                    lines << line;
    return lines;
}

// The sound file with each damage applied: pairs of a text the file holds
// and what takes its place (every occurrence).
using Damage = QList<std::pair<QByteArray, QByteArray>>;

// The sound file with each damage applied, where the file holds its text
// exactly once; the first text it does not is put in `unmatched`.
QByteArray damagedProposal(const Damage& damage, QByteArray& unmatched)
{
    QByteArray damaged = soundProposal();
    for (const auto& [from, to] : damage) {
        if (damaged.count(from) != 1 && unmatched.isEmpty())
            unmatched = from;
        damaged.replace(from, to);
    }
    return damaged;
}

// Block n of the file with its children in another order: each item the
// tag of a child of the block, that child under another tag ("ULC-US-84 as
// ULC-US84"), or an element written out.
Damage rearranged(const QByteArray& file, int n, const QByteArrayList& items)
{
    const QByteArray block = ulcBlockText(file, n);
    QHash<QByteArray, QByteArray> child;
    for (const auto& [tag, text] : childrenOf(block))
        child.insert(tag, text);
    QByteArray b = block.left(block.indexOf('>') + 1);
    for (const QByteArray& item : items) {
        if (item.startsWith('<')) {
            b += item;
        } else if (const qsizetype as = item.indexOf(" as "); as >= 0) {
            const QByteArray from = item.left(as), to = item.mid(as + 4);
            b += QByteArray(child.value(from)).replace("<" + from + ">", "<" + to + ">").replace("</" + from + ">", "</" + to + ">");
        } else {
            b += child.value(item);
        }
    }
    return Damage{{block, b + QStringLiteral("</EXTRACT-%1>").arg(n).toLatin1()}};
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class TestULCBlocks : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QWidget* main() { return annexuretest::MainWindow(); }

    void open(const QString& path, ScriptedFileDialogs& dialogs)
    {
        dialogs.choose(path);
        TRIGGER_MENU(main(), "mnuOpen");
    }

    QString write(const QString& name, const QByteArray& bytes) { return WriteBytes(m_dir.filePath(name), bytes); }

    // Opens the sound file with the damage applied (each text once), finds
    // the fault lines of the ULC section as given, every order on its own
    // extract, and saves the sound file byte for byte, which opens without a
    // note.
    void savesAsTheSoundFile(const Damage& damage, const QStringList& faults)
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QByteArray sound = soundProposal();
        QByteArray unmatched;
        const QByteArray damaged = damagedProposal(damage, unmatched);
        QVERIFY2(unmatched.isEmpty(), unmatched.constData());
        open(write("damaged.xml", damaged), dialogs);
        QStringList lines;   // as the box shows them
        for (const QString& f : faults)
            lines << proposalfile::ShortLine(f);
        QCOMPARE(ulcFaults(messages), lines);
        for (int e = 1; e <= kExtracts.size(); ++e)
            QCOMPARE(ordersHeld(e), ordersOf(kExtracts[e - 1]));
        const QString saved = m_dir.filePath("saved.xml");
        dialogs.choose(saved);
        TRIGGER_MENU(main(), "mnuSaveAs");
        QCOMPARE(FileBytes(saved), sound);
        messages.clear();
        open(saved, dialogs);
        QCOMPARE(messages.prompts(), QStringList());
    }

    // The row's damage read: the notes as given, and the sound file saved.
    void rowSavesAsTheSoundFile()
    {
        QFETCH(Damage, damage);
        QFETCH(QStringList, faults);
        savesAsTheSoundFile(damage, faults);
    }

    // The row's damage read with no part missing: the notes as given, and
    // the sound file saved.
    void noPartMissingSavesAsTheSoundFile()
    {
        QFETCH(Damage, damage);
        QFETCH(QStringList, faults);
        for (const QString& f : faults)
            QVERIFY2(!f.contains(QLatin1String("missing")), qPrintable(f));
        savesAsTheSoundFile(damage, faults);
    }

private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(main())); }

    void blocksGoWithTheExtractsTheyName_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QStringList>("held");     // the orders each extract holds, in ExtNo order ("" for empty orders)
        QTest::addColumn<QStringList>("faults");   // the fault lines of the ULC section
        const QByteArray sound = soundProposal();
        const auto block = [&sound](int n) { return ulcBlockText(sound, n); };
        const QString at = "NTS/ULCORDER-SCRUTINY/EXTRACT-%1 (block %2): ";
        // The area division's area, which a save takes from the extract.
        const QString areaAt = "NTS/ULCORDER-SCRUTINY/EXTRACT-%1 (block %2)/AREADIVISION value 2: \"%3\" was read; the next save "
                               "writes \"%4\"";
        const QString readFor = at + "the orders were read for %3, whose owners it names";
        // A block whose tag names no EXTRACT-n, with the tag the save writes.
        const QString noExtractTag = "NTS/ULCORDER-SCRUTINY/%1: its tag names no EXTRACT-n; read as a block, as it holds parts; the "
                                     "next save writes it as EXTRACT-%2";
        // A block left out, quoted whole.
        const QString leftOut = at + "the orders for \"%3\" name no extract the file holds, and no extract without a block has "
                                     "their area, number or place; left out: %4; the next save leaves it out";
        const QString bare = "NTS/ULCORDER-SCRUTINY: no block holds the orders of %1; it was given empty orders";
        // The count of blocks the file holds: the next save writes one block
        // for each extract.
        const QString fewerBlocks = "NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"8\" counts 8 extracts, the section holds 7; those were "
                                    "read; the next save writes \"8\"";
        const QString countWritten = "NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"%1\" was read; the next save writes \"%2\"";

        QTest::newRow("sound") << Damage{} << kExtracts << QStringList{};

        // Blocks missing, moved, swapped, added.
        QTest::newRow("the third 7/12 block deleted")
            << Damage{{block(3), ""}} << QStringList{"L1", "L2", "", "L4", "L5", "L6", "C1", "C2"}
            << QStringList{fewerBlocks, BlocksOutOfOrder(5), bare.arg("7/12 extract 3")};
        QTest::newRow("the last block deleted, its count with it")
            << Damage{{block(8), ""}, {"<NOOFEXTRACT>8<", "<NOOFEXTRACT>7<"}}
            << QStringList{"L1", "L2", "L3", "L4", "L5", "L6", "C1", ""}
            << QStringList{countWritten.arg(7).arg(8), bare.arg("property card 2")};
        QTest::newRow("two blocks deleted")
            << Damage{{block(2), ""}, {block(7), ""}, {"<NOOFEXTRACT>8<", "<NOOFEXTRACT>6<"}}
            << QStringList{"L1", "", "L3", "L4", "L5", "L6", "", "C2"}
            << QStringList{countWritten.arg(6).arg(8), BlocksOutOfOrder(5),
                           "NTS/ULCORDER-SCRUTINY: no block holds the orders of 2 extracts (7/12 extract 2, property card 1); "
                           "they were given empty orders"};
        QTest::newRow("a block moved to the end")
            << Damage{{block(2), ""}, {"</ULCORDER-SCRUTINY>", block(2) + "</ULCORDER-SCRUTINY>"}} << kExtracts
            << QStringList{BlocksOutOfOrder(7)};
        QTest::newRow("a 7/12 block and a card's block swapped")
            << Damage{{block(5) + block(6) + block(7), block(7) + block(6) + block(5)}} << kExtracts
            << QStringList{BlocksOutOfOrder(2)};
        const QByteArray nobody = ulcBlock(9, "L1").replace("Land Owner 1", "Nobody").toLatin1();
        QTest::newRow("an extra block naming nobody")
            << Damage{{"</ULCORDER-SCRUTINY>", nobody + "</ULCORDER-SCRUTINY>"}}
            << kExtracts
            << QStringList{leftOut.arg(9).arg(9).arg("NobodyA,NobodyB").arg(QuotedBlock(nobody)),
                           "NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"8\" counts 8 extracts, the section holds 9; those were read; "
                           "the next save writes \"8\""};
        const QByteArray copyOf2 = ulcBlock(9, "L2").replace("ORD/L2", "ORD/copy").toLatin1();
        QTest::newRow("an extra copy of a block")
            << Damage{{"</ULCORDER-SCRUTINY>", copyOf2 + "</ULCORDER-SCRUTINY>"}, {"<NOOFEXTRACT>8<", "<NOOFEXTRACT>9<"}}
            << kExtracts
            << QStringList{at.arg(9).arg(9) + "the orders for \"Land Owner 2A,Land Owner 2B\" belong to 7/12 extract 2, which took "
                                              "those of block 2; left out: "
                               + QuotedBlock(copyOf2) + "; the next save leaves it out",
                           countWritten.arg(9).arg(8)};

        // Blocks renumbered or retyped: the names decide.
        QByteArray renumbered = sound;
        for (int n = 8; n >= 1; --n)
            renumbered.replace(QStringLiteral("EXTRACT-%1 ").arg(n).toLatin1(), QStringLiteral("EXTRACT-%1 ").arg(n + 10).toLatin1())
                .replace(QStringLiteral("EXTRACT-%1>").arg(n).toLatin1(), QStringLiteral("EXTRACT-%1>").arg(n + 10).toLatin1());
        // Each block in its place, under a tag that numbers it otherwise:
        // read for the extract of its place and owners, its tag noted with
        // the one the save writes.
        const QString retagged = "its tag numbers it %1, but it was read for %2, whose place it has%3; the next save writes it as "
                                 "EXTRACT-%4";
        const auto titleOf = [](int b) {
            return b <= 6 ? QStringLiteral("7/12 extract %1").arg(b) : QStringLiteral("property card %1").arg(b - 6);
        };
        QStringList renumberedNotes;
        for (int b = 1; b <= 8; ++b)
            renumberedNotes << at.arg(b + 10).arg(b) + retagged.arg(b + 10).arg(titleOf(b), " and whose owners it names").arg(b);
        QTest::newRow("every block renumbered") << Damage{{elementText(sound, "<ULCORDER-SCRUTINY>", "</ULCORDER-SCRUTINY>"),
                                                           elementText(renumbered, "<ULCORDER-SCRUTINY>", "</ULCORDER-SCRUTINY>")}}
                                                << kExtracts << renumberedNotes;
        QTest::newRow("two blocks' numbers swapped")
            << Damage{{"EXTRACT-3 ", "EXTRACT-x "}, {"EXTRACT-3>", "EXTRACT-x>"}, {"EXTRACT-4 ", "EXTRACT-3 "},
                      {"EXTRACT-4>", "EXTRACT-3>"}, {"EXTRACT-x", "EXTRACT-4"}}
            << kExtracts
            << QStringList{at.arg(4).arg(3) + retagged.arg(4).arg(titleOf(3), " and whose owners it names").arg(3),
                           at.arg(3).arg(4) + retagged.arg(3).arg(titleOf(4), " and whose owners it names").arg(4)};
        QTest::newRow("a 7/12 block typed as a card's")
            << Damage{{"<EXTRACT-3 DOCTYPE = '712' >", "<EXTRACT-3 DOCTYPE = 'PRC' >"}} << kExtracts
            << QStringList{at.arg(3).arg(3) + "the attribute DOCTYPE: \"PRC\" was read; the orders are those of 7/12 extract 3, "
                                              "read for it; the next save writes \"712\""};
        QTest::newRow("a card's block of no known type")
            << Damage{{"<EXTRACT-7 DOCTYPE = 'PRC' >", "<EXTRACT-7 DOCTYPE = 'XYZ' >"}} << kExtracts
            << QStringList{at.arg(7).arg(7) + "the attribute DOCTYPE: \"XYZ\" was read; it is neither '712' nor 'PRC'; the orders "
                                              "were read for property card 1; the next save writes \"PRC\""};
        QTest::newRow("a block without a type, moved")
            << Damage{{block(1), ""},
                      {"</ULCORDER-SCRUTINY>", QByteArray(block(1)).replace(" DOCTYPE = '712' ", "") + "</ULCORDER-SCRUTINY>"}}
            << kExtracts
            << QStringList{at.arg(1).arg(8) + "the attribute DOCTYPE is missing; the orders were read for 7/12 extract 1; the next "
                                              "save writes \"712\"",
                           BlocksOutOfOrder(8)};

        // Extract records missing: the orders follow their owners.
        const QByteArray extract3 = elementText(sound, "<Extract3>", "</Extract3>");
        QTest::newRow("Extract3 deleted, the 7/12 records after it renamed")
            << Damage{{extract3, ""},
                      {"<Extract4>", "<Extract3>"}, {"</Extract4>", "</Extract3>"},
                      {"<Extract5>", "<Extract4>"}, {"</Extract5>", "</Extract4>"},
                      {"<Extract6>", "<Extract5>"}, {"</Extract6>", "</Extract5>"}}
            << QStringList{"L1", "L2", "L4", "L5", "L6", "C1", "C2"}
            << QStringList{leftOut.arg(3).arg(3).arg("Land Owner 3A,Land Owner 3B").arg(QuotedBlock(block(3))),
                           readFor.arg(4).arg(4).arg("7/12 extract 3"),
                           readFor.arg(5).arg(5).arg("7/12 extract 4"), readFor.arg(6).arg(6).arg("7/12 extract 5"),
                           countWritten.arg(8).arg(7), BlocksOutOfOrder(2, "EXTRACT-7 as EXTRACT-6, EXTRACT-8 as EXTRACT-7")};
        // The records after it close up; each block's orders go with the
        // record its number names in the file.
        QTest::newRow("Extract3 deleted, the others keep their names")
            << Damage{{extract3, ""}} << QStringList{"L1", "L2", "L4", "L5", "L6", "C1", "C2"}
            << QStringList{leftOut.arg(3).arg(3).arg("Land Owner 3A,Land Owner 3B").arg(QuotedBlock(block(3))),
                           countWritten.arg(8).arg(7),
                           BlocksOutOfOrder(5, "EXTRACT-4 as EXTRACT-3, EXTRACT-5 as EXTRACT-4, EXTRACT-6 as EXTRACT-5 and 2 more")};
        QTest::newRow("PRC1 deleted, PRC2 renamed PRC1")
            << Damage{{elementText(sound, "<PRC1>", "</PRC1>"), ""}, {"<PRC2>", "<PRC1>"}, {"</PRC2>", "</PRC1>"}}
            << QStringList{"L1", "L2", "L3", "L4", "L5", "L6", "C2"}
            << QStringList{leftOut.arg(7).arg(7).arg("Card Owner 1A,Card Owner 1B").arg(QuotedBlock(block(7))),
                           readFor.arg(8).arg(8).arg("property card 1"),
                           countWritten.arg(8).arg(7)};
        QTest::newRow("the last 7/12 record deleted")
            << Damage{{elementText(sound, "<Extract6>", "</Extract6>"), ""}} << QStringList{"L1", "L2", "L3", "L4", "L5", "C1", "C2"}
            << QStringList{leftOut.arg(6).arg(6).arg("Land Owner 6A,Land Owner 6B").arg(QuotedBlock(block(6))),
                           countWritten.arg(8).arg(7), BlocksOutOfOrder(2, "EXTRACT-7 as EXTRACT-6, EXTRACT-8 as EXTRACT-7")};

        // Blocks that name no owners: their number decides, then their place.
        // The save writes the extract's owners into the block, noted.
        const QByteArray names5 = "Land Owner 5A,Land Owner 5B#";
        // The names of a part (AREADIVISION, ULCORDER) the next save writes
        // otherwise: the extract's.
        const auto partNames = [](const QString& part, const QString& tag, int place, const QString& read, const QString& written) {
            return QStringLiteral("NTS/ULCORDER-SCRUTINY/EXTRACT-%1 (block %2)/%3 value 1: %4 was read; the next save writes \"%5\"")
                .arg(tag)
                .arg(place)
                .arg(part, read, written);
        };
        const auto namesGiven = [&](const QString& tag, int place, const QString& id) {
            return partNames("AREADIVISION", tag, place, "\"\"", ownersOf(id));
        };
        const auto orderNamesGiven = [&](const QString& tag, int place, const QString& id) {
            return partNames("ULCORDER", tag, place, "\"\"", ownersOf(id));
        };
        QTest::newRow("a block without names")
            << Damage{{names5, "#"}} << kExtracts << QStringList{namesGiven("5", 5, "L5"), orderNamesGiven("5", 5, "L5")};
        QTest::newRow("a block without names after a deleted one")
            << Damage{{block(3), ""}, {names5, "#"}, {"<NOOFEXTRACT>8<", "<NOOFEXTRACT>7<"}}
            << QStringList{"L1", "L2", "", "L4", "L5", "L6", "C1", "C2"}
            << QStringList{countWritten.arg(7).arg(8), BlocksOutOfOrder(5), bare.arg("7/12 extract 3"), namesGiven("5", 4, "L5"),
                           orderNamesGiven("5", 4, "L5")};
        QTest::newRow("a block without names or number after a deleted one")
            << Damage{{block(3), ""}, {names5, "#"}, {"EXTRACT-5", "EXTRACT-"}, {"<NOOFEXTRACT>8<", "<NOOFEXTRACT>7<"}}
            << QStringList{"L1", "L2", "", "L4", "L5", "L6", "C1", "C2"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT- (block 4): the orders were read for 7/12 extract 5, by its area: it "
                           "names no owners",
                           countWritten.arg(7).arg(8), noExtractTag.arg("EXTRACT- (block 4)").arg(5), BlocksOutOfOrder(4),
                           bare.arg("7/12 extract 3"), namesGiven("", 4, "L5"),
                           orderNamesGiven("", 4, "L5")};
        QTest::newRow("a block without names, number or an extract's area after a deleted one")
            << Damage{{block(3), ""}, {names5, "#"}, {"<AREADIVISION>#500.5#", "<AREADIVISION>#999#"}, {"EXTRACT-5", "EXTRACT-"},
                      {"<NOOFEXTRACT>8<", "<NOOFEXTRACT>7<"}}
            << QStringList{"L1", "L2", "", "L4", "", "L6", "C1", "C2"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT- (block 4): the orders name no owners, and no extract without a block "
                           "has their area, number or place; left out: "
                               + QuotedBlock(QByteArray(block(5))
                                                 .replace(names5, "#")
                                                 .replace("<AREADIVISION>#500.5#", "<AREADIVISION>#999#")
                                                 .replace("EXTRACT-5", "EXTRACT-"))
                               + "; the next save leaves it out",
                           countWritten.arg(7).arg(8), BlocksOutOfOrder(4),
                           "NTS/ULCORDER-SCRUTINY: no block holds the orders of 2 extracts (7/12 extract 3, 7/12 extract 5); "
                           "they were given empty orders"};

        // Every name blanked and the second block tagged as the third's: the
        // third block has the third extract's number and place, the second
        // block the second extract's place (and area).
        Damage nameless;
        for (const QString& id : kExtracts)
            for (const char* part : {"<AREADIVISION>", "<ULCORDER>"})
                nameless.append({(part + ownersOf(id) + "#").toLatin1(), QByteArray(part) + "#"});
        const Damage secondTaggedThird{{"<EXTRACT-2 ", "<EXTRACT-3 "}, {"</EXTRACT-2>", "</EXTRACT-3>"}};
        const QString secondRead = at.arg(3).arg(2) + retagged.arg(3).arg(titleOf(2), QString()).arg(2);
        QStringList allNamesGiven{secondRead};
        for (int b = 1; b <= kExtracts.size(); ++b)   // the second block is tagged as the third
            allNamesGiven << namesGiven(QString::number(b == 2 ? 3 : b), b, kExtracts[b - 1])
                          << orderNamesGiven(QString::number(b == 2 ? 3 : b), b, kExtracts[b - 1]);
        QTest::newRow("no names; the second block tagged as the third") << nameless + secondTaggedThird << kExtracts << allNamesGiven;
        Damage noAreas;
        for (const QString& id : kExtracts)
            noAreas.append({("<AREADIVISION>#" + areaOf(id) + "#").toLatin1(), "<AREADIVISION>##"});
        // The save writes each extract's area into its block: an area not
        // given is noted with it.
        QStringList areasGiven{secondRead};
        for (int b = 1; b <= kExtracts.size(); ++b)
            areasGiven << allNamesGiven[2 * (b - 1) + 1] << QStringLiteral("NTS/ULCORDER-SCRUTINY/EXTRACT-%1 (block %3)/AREADIVISION value 2: \"\" was read; the next save writes \"%2\"")
                              .arg(b == 2 ? 3 : b)   // the second block is tagged as the third
                              .arg(areaOf(kExtracts[b - 1]))
                              .arg(b)
                       << allNamesGiven[2 * (b - 1) + 2];
        QTest::newRow("no names or areas; the second block tagged as the third")
            << nameless + noAreas + secondTaggedThird << kExtracts << areasGiven;
        // Without names or areas the blocks' numbers and places decide: each
        // names the record the file numbers so, also when the records after
        // a deleted one close up.
        QByteArray namelessBlock3 = block(3);
        for (const auto& [from, to] : nameless + noAreas)
            namelessBlock3.replace(from, to);
        QStringList byNumber{"NTS/ULCORDER-SCRUTINY/EXTRACT-3 (block 3): the orders name no owners, and no extract without a block "
                             "has their area, number or place; left out: "
                             + QuotedBlock(namelessBlock3) + "; the next save leaves it out"};
        byNumber << countWritten.arg(8).arg(7)
                 << BlocksOutOfOrder(5, "EXTRACT-4 as EXTRACT-3, EXTRACT-5 as EXTRACT-4, EXTRACT-6 as EXTRACT-5 and 2 more");
        for (int b = 1; b <= kExtracts.size(); ++b)
            if (b != 3)
                byNumber << namesGiven(QString::number(b), b, kExtracts[b - 1])
                         << QStringLiteral("NTS/ULCORDER-SCRUTINY/EXTRACT-%1 (block %1)/AREADIVISION value 2: \"\" was read; the next "
                                           "save writes \"%2\"")
                                .arg(b)
                                .arg(areaOf(kExtracts[b - 1]))
                         << orderNamesGiven(QString::number(b), b, kExtracts[b - 1]);
        QTest::newRow("no names or areas; Extract3 deleted")
            << nameless + noAreas + Damage{{extract3, ""}} << QStringList{"L1", "L2", "L4", "L5", "L6", "C1", "C2"} << byNumber;

        // A copy of the third block with orders of its own in place of the
        // second: the original, with its names, number and place, keeps its
        // extract; the copy, whose names won it nothing, claims by its place
        // the second extract, which has no block, and takes its owners and
        // area.
        QTest::newRow("a copy of the third block in place of the second")
            << Damage{{block(2), QByteArray(block(3)).replace("ORD/L3", "ULC/DUP/3")}}
            << QStringList{"L1", "L3@ULC/DUP/3", "L3", "L4", "L5", "L6", "C1", "C2"}
            << QStringList{at.arg(3).arg(2) + "the orders were read for 7/12 extract 2 by its place; the next save writes its "
                                              "owners",
                           partNames("AREADIVISION", "3", 2, "\"Land Owner 3A,Land Owner 3B\"", "Land Owner 2A,Land Owner 2B"),
                           areaAt.arg(3).arg(2).arg("300.5", "200.5"),
                           partNames("ULCORDER", "3", 2, "\"Land Owner 3A,Land Owner 3B\"", "Land Owner 2A,Land Owner 2B")};

        // Owners' names that name no extract: the block claims as one naming
        // nobody, by its area, number and place, and takes the extract's
        // names. Blanks inside a name count as one.
        const auto namesOf3 = [](const QByteArray& names) {
            return Damage{{"<AREADIVISION>Land Owner 3A,Land Owner 3B#", "<AREADIVISION>" + names + "#"},
                          {"<ULCORDER>Land Owner 3A,Land Owner 3B#", "<ULCORDER>" + names + "#"}};
        };
        // The block's note, then its names as the next save writes them
        // (its area between them, where it is noted).
        const auto otherOwners = [&](const QString& names, int tag, int place, const QString& by, const QString& area = QString()) {
            QStringList lines{at.arg(tag).arg(place) + "the orders were read for 7/12 extract 3 " + by + "; the next save writes its owners",
                              partNames("AREADIVISION", QString::number(tag), place, "\"" + names + "\"", "Land Owner 3A,Land Owner 3B")};
            if (!area.isEmpty())
                lines << area;
            return lines << partNames("ULCORDER", QString::number(tag), place, "\"" + names + "\"", "Land Owner 3A,Land Owner 3B");
        };
        QTest::newRow("an owner's name one letter off")
            << namesOf3("Land Ownar 3A,Land Owner 3B") << kExtracts
            << otherOwners("Land Ownar 3A,Land Owner 3B", 3, 3, "by its area");
        QTest::newRow("an owner missing") << namesOf3("Land Owner 3A") << kExtracts
                                          << otherOwners("Land Owner 3A", 3, 3, "by its area");
        QTest::newRow("an owner added")
            << namesOf3("Land Owner 3A,Land Owner 3B,Ravi") << kExtracts
            << otherOwners("Land Owner 3A,Land Owner 3B,Ravi", 3, 3, "by its area");
        // A block that stays on its own extract has gone nowhere else: its
        // note is listed in its order, after the count's.
        QTest::newRow("an owner missing, a count written otherwise")
            << namesOf3("Land Owner 3A") + Damage{{"<NOOFEXTRACT>8<", "<NOOFEXTRACT>08<"}} << kExtracts
            << QStringList{countWritten.arg("08").arg(8)} + otherOwners("Land Owner 3A", 3, 3, "by its area");
        QTest::newRow("an owner missing, without an area")
            << namesOf3("Land Owner 3A") + Damage{{"#300.5#1</AREADIVISION>", "##1</AREADIVISION>"}} << kExtracts
            << otherOwners("Land Owner 3A", 3, 3, "by its number and place", areaAt.arg(3).arg(3).arg("", "300.5"));
        QTest::newRow("an owner missing, the block moved and renumbered")
            << Damage{{block(3) + block(4), block(4) + block(3)}, {"EXTRACT-3", "EXTRACT-x"}} + namesOf3("Land Owner 3A")
            << kExtracts
            << [&] {
                   QStringList lines = otherOwners("Land Owner 3A", 0, 4, "by its area").replaceInStrings("EXTRACT-0", "EXTRACT-x");
                   lines.insert(1, BlocksOutOfOrder(1));   // the block-level notes first, then the parts'
                   lines.insert(1, noExtractTag.arg("EXTRACT-x (block 4)").arg(3));
                   return lines;
               }();
        QTest::newRow("two blanks inside a name")
            << namesOf3("Land  Owner 3A,Land Owner 3B") << kExtracts
            << QStringList{partNames("AREADIVISION", "3", 3, QString::fromUtf8("\"Land··Owner 3A,Land Owner 3B\""), "Land Owner 3A,Land Owner 3B"),
                           partNames("ULCORDER", "3", 3, QString::fromUtf8("\"Land··Owner 3A,Land Owner 3B\""), "Land Owner 3A,Land Owner 3B")};
        // Two extracts of the same owners: the second block's area names the
        // first extract, whose own block took it; the second claims the
        // second extract by its number and place, and takes its area.
        const Damage sameOwners{{"Land Owner 4A", "Land Owner 3A"}, {"Land Owner 4B", "Land Owner 3B"}};
        QTest::newRow("an area naming the other extract of the same owners, taken")
            << sameOwners + Damage{{"Land Owner 3B#400.5#", "Land Owner 3B#300.5#"}} << kExtracts
            << QStringList{at.arg(4).arg(4) + "the orders were read for 7/12 extract 4 by its number and place, of the same "
                                              "owners",
                           areaAt.arg(4).arg(4).arg("300.5", "400.5")};

        // A block's part deleted moves no other part: the block still goes
        // by the owners of its area division, its order is empty.
        QTest::newRow("the second block without its order")
            << Damage{{el("ULCORDER", "Land Owner 2A,Land Owner 2B##ORD/L2#R-L2").toLatin1(), ""}}
            << QStringList{"L1", "", "L3", "L4", "L5", "L6", "C1", "C2"}
            << QStringList{at.arg(2).arg(2) + "ULCORDER is missing; its values were read as empty",
                           "NTS/ULCORDER-SCRUTINY/EXTRACT-2 (block 2)/ULCORDER value 1: \"\" was read; the next save writes \"Land "
                           "Owner 2A,Land Owner 2B\""};
        QTest::newRow("the second block without its area division")
            << Damage{{el("AREADIVISION", "Land Owner 2A,Land Owner 2B#" + areaOf("L2") + "#0").toLatin1(), ""}}
            << kExtracts
            << QStringList{at.arg(2).arg(2) + "AREADIVISION is missing; its values were read as empty",
                           "NTS/ULCORDER-SCRUTINY/EXTRACT-2 (block 2)/AREADIVISION value 1: \"\" was read; the next save writes "
                           "\"Land Owner 2A,Land Owner 2B\"",
                           areaAt.arg(2).arg(2).arg("").arg(areaOf("L2"))};

        // Owners written in another order, letter case and blanks: the same
        // people, so the same extract, whose names the block takes.
        QTest::newRow("owners written differently, the block moved")
            << Damage{{block(3) + block(4), block(4) + block(3)},
                      {"Land Owner 3A,Land Owner 3B#", " LAND OWNER 3B , land owner 3a #"}}
            << kExtracts
            << QStringList{BlocksOutOfOrder(2),
                           partNames("AREADIVISION", "3", 4, QString::fromUtf8("\"·LAND OWNER 3B , land owner 3a·\""), "Land Owner 3A,Land Owner 3B"),
                           partNames("ULCORDER", "3", 4, QString::fromUtf8("\"·LAND OWNER 3B , land owner 3a·\""), "Land Owner 3A,Land Owner 3B")};

        // Two extracts with the same owners: the area, then the number, then
        // the place decides.
        Damage sameArea = sameOwners;
        sameArea.append(std::pair<QByteArray, QByteArray>{"400.5", "300.5"});
        const QString shared = "the orders were read for %1, by its number: more than one extract has the owners it names";
        QTest::newRow("two extracts with the same owners") << sameOwners << kExtracts << QStringList{};
        QTest::newRow("two extracts with the same owners, the first block deleted")
            << sameOwners + Damage{{block(3), ""}} << QStringList{"L1", "L2", "", "L4", "L5", "L6", "C1", "C2"}
            << QStringList{fewerBlocks, BlocksOutOfOrder(5), bare.arg("7/12 extract 3")};
        QTest::newRow("two extracts with the same owners and area, the first block deleted")
            << sameArea + Damage{{block(3), ""}} << QStringList{"L1", "L2", "", "L4", "L5", "L6", "C1", "C2"}
            << QStringList{fewerBlocks, BlocksOutOfOrder(5), bare.arg("7/12 extract 3")};
        QByteArray sameAreaFile = sound;
        for (const auto& [from, to] : sameArea)
            sameAreaFile.replace(from, to);
        const QByteArray block3 = ulcBlockText(sameAreaFile, 3), block4 = ulcBlockText(sameAreaFile, 4);
        QTest::newRow("two extracts with the same owners and area, blocks without numbers swapped")
            << sameArea + Damage{{block3 + block4, QByteArray(block4).replace("EXTRACT-4", "EXTRACT-")
                                                       + QByteArray(block3).replace("EXTRACT-3", "EXTRACT-")}}
            << QStringList{"L1", "L2", "L4", "L3", "L5", "L6", "C1", "C2"}
            << QStringList{noExtractTag.arg("EXTRACT- (block 3)").arg(3), noExtractTag.arg("EXTRACT- (block 4)").arg(4)};
    }
    void blocksGoWithTheExtractsTheyName()
    {
        QFETCH(Damage, damage);
        QFETCH(QStringList, held);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QByteArray sound = soundProposal();
        QByteArray damaged = sound;
        for (const auto& [from, to] : damage) {
            QVERIFY2(damaged.contains(from), from.constData());
            damaged.replace(from, to);
        }
        open(write("damaged.xml", damaged), dialogs);
        QStringList lines;   // as the box shows them
        for (const QString& f : faults)
            lines << proposalfile::ShortLine(f);
        QCOMPARE(ulcFaults(messages), lines);
        QCOMPARE(rsAreaDivision->recordCount(), held.size());
        for (int e = 1; e <= held.size(); ++e)
            QCOMPARE(ordersHeld(e), ordersOf(held[e - 1]));

        // Saved, the file opens without a word and saves as the same bytes;
        // the sound file is saved as it was.
        messages.clear();
        const QString saved = m_dir.filePath("saved.xml"), again = m_dir.filePath("again.xml");
        dialogs.choose(saved);
        TRIGGER_MENU(main(), "mnuSaveAs");
        if (damage.isEmpty())
            QCOMPARE(FileBytes(saved), sound);
        for (int e = 1; e <= held.size(); ++e)
            if (!held[e - 1].isEmpty())
                QVERIFY2(FileBytes(saved).contains(("#" + orderNumberOf(held[e - 1]) + "#").toLatin1()),
                         qPrintable(held[e - 1]));
        messages.clear();
        open(saved, dialogs);
        QCOMPARE(messages.prompts(), QStringList());
        for (int e = 1; e <= held.size(); ++e)
            QCOMPARE(ordersHeld(e), ordersOf(held[e - 1]));
        dialogs.choose(again);
        TRIGGER_MENU(main(), "mnuSaveAs");
        QCOMPARE(FileBytes(again), FileBytes(saved));
    }

    // No note says a block or a part is missing where an element of its
    // name stands: a block of text alone is no block, and the note on the
    // extract left without orders says where it stands; an emptied block is
    // a block lacking every part; a part wrapped in an element that names
    // nothing is not read, and the note on the part missing says where it
    // stands.
    void noNoteDeniesABlockOrPartTheFileHolds_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QStringList>("faults");   // the fault lines of the ULC section
        const QByteArray sound = soundProposal();
        const QByteArray order3 = elementText(ulcBlockText(sound, 3), "<ULCORDER>", "</ULCORDER>");
        QTest::newRow("a block of text alone")
            << Damage{{ulcBlockText(sound, 4), "<EXTRACT-4>orders of four</EXTRACT-4>"}}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-4: holds no part of a block; EXTRACT-4 \"orders of four\" was left out; the "
                           "next save leaves it out",
                           "NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"8\" counts 8 extracts, the section holds 7; those were read; the next "
                           "save writes \"8\"",
                           BlocksOutOfOrder(4),
                           "NTS/ULCORDER-SCRUTINY: no block holds the orders of 7/12 extract 4 (EXTRACT-4, which stands in "
                           "NTS/ULCORDER-SCRUTINY, was not read as a block); it was given empty orders"};
        // Emptied, it is a block lacking every part, as an emptied record
        // is a record: each part is noted missing, none quoted as read.
        const QString emptied = "NTS/ULCORDER-SCRUTINY/EXTRACT-4 (block 4)";
        QTest::newRow("a block emptied, its tag and DOCTYPE kept")
            << Damage{{ulcBlockText(sound, 4), "<EXTRACT-4 DOCTYPE = '712' ></EXTRACT-4>"}}
            << QStringList{emptied + ": AREADIVISION is missing; its values were read as empty",
                           emptied + ": ULCORDER is missing; its values were read as empty",
                           emptied + ": ULC-US-84 is missing; its values were read as empty; the next save writes \"########\"",
                           emptied + ": NO-OF-PLOT is missing; its values were read as empty; the next save writes \"0\"",
                           emptied + ": ULC-US-20a1 is missing; its values were read as empty; the next save writes "
                                     "\"#################^#^#^#^#^#^#^\"",
                           emptied + ": ULC-US-22 is missing; its values were read as empty; the next save writes \"#\"",
                           emptied + "/AREADIVISION value 1: \"\" was read; the next save writes \"Land Owner 4A,Land Owner 4B\"",
                           emptied + "/AREADIVISION value 2: \"\" was read; the next save writes \"400.5\"",
                           emptied + "/ULCORDER value 1: \"\" was read; the next save writes \"Land Owner 4A,Land Owner 4B\""};
        QTest::newRow("a block's order wrapped in an element that names nothing")
            << Damage{{order3, "<ZZWRAP>" + order3 + "</ZZWRAP>"}}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-3 (block 3)/ZZWRAP: ZZWRAP {ULCORDER \"Land Owner 3A,Land Owner 3B#3#ORD/L3#"
                           "R-L3\"} is no part of the block where it stands; left out; the next save leaves it out",
                           "NTS/ULCORDER-SCRUTINY/EXTRACT-3 (block 3): ULCORDER is missing from the children of EXTRACT-3; the one "
                           "standing in ZZWRAP was not read as it; its values were read as empty",
                           "NTS/ULCORDER-SCRUTINY/EXTRACT-3 (block 3)/ULCORDER value 1: \"\" was read; the next save writes \"Land "
                           "Owner 3A,Land Owner 3B\""};
    }
    void noNoteDeniesABlockOrPartTheFileHolds()
    {
        QFETCH(Damage, damage);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QByteArray unmatched;
        const QByteArray damaged = damagedProposal(damage, unmatched);
        QVERIFY2(unmatched.isEmpty(), unmatched.constData());
        open(write("damaged.xml", damaged), dialogs);
        QCOMPARE(ulcFaults(messages), faults);
        // Saved, the file opens without a word and saves as the same bytes.
        messages.clear();
        const QString saved = m_dir.filePath("saved.xml"), again = m_dir.filePath("again.xml");
        dialogs.choose(saved);
        TRIGGER_MENU(main(), "mnuSaveAs");
        messages.clear();
        open(saved, dialogs);
        QCOMPARE(messages.prompts(), QStringList());
        dialogs.choose(again);
        TRIGGER_MENU(main(), "mnuSaveAs");
        QCOMPARE(FileBytes(again), FileBytes(saved));
    }

    // Tags and counts damaged and nothing else: every part is read by its
    // place into its own extract, each difference is noted with the value
    // read and what the next save writes, and the save gives back the sound
    // file byte for byte.
    void damagedTagsAndCountsSaveAsTheSoundFile_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QStringList>("faults");   // the fault lines of the ULC section
        const QByteArray sound = soundProposal();
        const QString at = "NTS/ULCORDER-SCRUTINY/EXTRACT-%1 (block %1)/";
        // An element of a block retagged.
        const auto retagged = [&sound](int n, const QByteArray& tag, const QByteArray& to) {
            const QByteArray b = ulcBlockText(sound, n);
            return Damage{{b, QByteArray(b).replace("<" + tag + ">", "<" + to + ">").replace("</" + tag + ">", "</" + to + ">")}};
        };
        const auto counted = [&sound](int n, const QByteArray& count) {
            const QByteArray b = ulcBlockText(sound, n);
            return Damage{{b, QByteArray(b).replace("<NO-OF-PLOT>1<", "<NO-OF-PLOT>" + count + "<")}};
        };
        QTest::newRow("a plot row's tag one letter short")
            << retagged(8, "US-84-PLOT-1", "US-84-PLT-1")
            << QStringList{at.arg(8) + "US-84-PLT-1 (row 1): read as plot 1 by its place; the next save writes it as US-84-PLOT-1"};
        QTest::newRow("a plot row numbered 2")
            << retagged(1, "US-84-PLOT-1", "US-84-PLOT-2")
            << QStringList{at.arg(1) + "US-84-PLOT-2 (row 1): read as plot 1 by its place; the next save writes it as US-84-PLOT-1"};
        QTest::newRow("a 20(a)(1) order's tag mistyped")
            << retagged(5, "ULC-US-20a1", "ULC-US-20-a1")
            << QStringList{at.arg(5) + "ULC-US-20-a1: read as ULC-US-20a1 by its name, written with one change; the next save "
                                       "writes it as ULC-US-20a1"};
        QTest::newRow("a section-22 order's tag mistyped")
            << retagged(3, "ULC-US-22", "ULC-US22")
            << QStringList{at.arg(3) + "ULC-US22: read as ULC-US-22 by its name, written with one change; the next save writes it "
                                       "as ULC-US-22"};
        QTest::newRow("an area division's tag mistyped")
            << retagged(3, "AREADIVISION", "AREADIVISON")
            << QStringList{at.arg(3) + "AREADIVISON: read as AREADIVISION by its name, written with one change; the next save "
                                       "writes it as AREADIVISION"};
        QTest::newRow("an order's and a plot count's tags mistyped")
            << Damage{{ulcBlockText(sound, 8), QByteArray(retagged(8, "ULCORDER", "ULC-ORDER").first().second)
                                                   .replace("NO-OF-PLOT>", "NOOFPLOT>")}}
            << QStringList{at.arg(8) + "ULC-ORDER: read as ULCORDER by its name, written with one change; the next save writes it "
                                       "as ULCORDER",
                           at.arg(8) + "NOOFPLOT: read as NO-OF-PLOT by its place; the next save writes it as NO-OF-PLOT"};
        QTest::newRow("a plot count with a fraction")
            << counted(8, "2.005")
            << QStringList{at.arg(8) + "NO-OF-PLOT: \"2.005\" is not a whole number; the 1 plot present was read; the next save "
                                       "writes \"1\""};
        QTest::newRow("a plot count above the rows")
            << counted(1, "3")
            << QStringList{at.arg(1) + "NO-OF-PLOT: \"3\" counts 3 plots, the extract holds 1; that one was read; the next save "
                                       "writes \"1\""};
        QTest::newRow("an extract count below the blocks")
            << Damage{{"<NOOFEXTRACT>8<", "<NOOFEXTRACT>3<"}}
            << QStringList{"NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"3\" counts 3 extracts, the section holds 8; those were read; the "
                           "next save writes \"8\""};
        QTest::newRow("an extract count with a fraction")
            << Damage{{"<NOOFEXTRACT>8<", "<NOOFEXTRACT>2.005<"}}
            << QStringList{"NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"2.005\" is not a whole number; the 8 extracts present were read; "
                           "the next save writes \"8\""};
        QTest::newRow("the section's count and option mistyped")
            << Damage{{"<DOCCONTROLLINGOWNERSHIP>1</DOCCONTROLLINGOWNERSHIP>", "<DOCCONTROLOWNERSHIP>1</DOCCONTROLOWNERSHIP>"},
                      {"<NOOFEXTRACT>8</NOOFEXTRACT>", "<NOOFEXTRACTS>8</NOOFEXTRACTS>"}}
            << QStringList{"NTS/ULCORDER-SCRUTINY/DOCCONTROLOWNERSHIP: read as DOCCONTROLLINGOWNERSHIP by its place; the next "
                           "save writes it as DOCCONTROLLINGOWNERSHIP",
                           "NTS/ULCORDER-SCRUTINY/NOOFEXTRACTS: read as NOOFEXTRACT by its name, written with one change; the "
                           "next save writes it as NOOFEXTRACT"};
        // Without its count or option, every block of the section is still
        // read.
        QTest::newRow("the extract count deleted")
            << Damage{{"<NOOFEXTRACT>8</NOOFEXTRACT>", ""}}
            << QStringList{"NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: is missing; the 8 extracts present were read; the next save writes "
                           "\"8\""};
        QTest::newRow("the document controlling ownership deleted")
            << Damage{{"<DOCCONTROLLINGOWNERSHIP>1</DOCCONTROLLINGOWNERSHIP>", ""}}
            << QStringList{"NTS/ULCORDER-SCRUTINY/DOCCONTROLLINGOWNERSHIP: is missing; the option was left as it was; the next "
                           "save writes \"1\""};
        QTest::newRow("a document controlling ownership that is neither")
            << Damage{{"<DOCCONTROLLINGOWNERSHIP>1<", "<DOCCONTROLLINGOWNERSHIP>2.004<"}}
            << QStringList{"NTS/ULCORDER-SCRUTINY/DOCCONTROLLINGOWNERSHIP: \"2.004\" is neither 1 nor 2; the option was left as "
                           "it was; the next save writes \"1\""};
    }
    void damagedTagsAndCountsSaveAsTheSoundFile() { rowSavesAsTheSoundFile(); }

    // A block's DOCTYPE is written '712' or 'PRC' as the extract the block
    // goes to is a 7/12 extract or a property card. One the file holds
    // otherwise (another letter case, blanks around, a value not read, none,
    // its name in another letter case, the other kind's) is noted with the
    // value read and what the save writes, which gives back the sound file.
    void docTypesAreNotedWithWhatTheSaveWrites_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QStringList>("faults");   // the fault lines of the ULC section
        const QString at = "NTS/ULCORDER-SCRUTINY/EXTRACT-%1 (block %1): ";
        const auto typed = [](int n, const QByteArray& to) {
            const QByteArray sound = QStringLiteral("<EXTRACT-%1 DOCTYPE = '%2' >").arg(n).arg(n > 6 ? "PRC" : "712").toLatin1();
            return Damage{{sound, QStringLiteral("<EXTRACT-%1 ").arg(n).toLatin1() + to + ">"}};
        };
        const QString written = "the attribute DOCTYPE: %1 was read; the next save writes \"%2\"";
        const QString notRead = "the attribute DOCTYPE: %1 was read; it is neither '712' nor 'PRC'; the orders were read for %2; "
                                "the next save writes \"%3\"";
        QTest::newRow("a card's in small letters") << typed(7, "DOCTYPE = 'prc' ") << QStringList{at.arg(7) + written.arg("\"prc\"", "PRC")};
        QTest::newRow("a card's in mixed letters") << typed(8, "DOCTYPE='Prc'") << QStringList{at.arg(8) + written.arg("\"Prc\"", "PRC")};
        QTest::newRow("a blank before") << typed(2, "DOCTYPE = ' 712' ")
                                        << QStringList{at.arg(2) + written.arg(QString::fromUtf8("\"\u00B7712\""), "712")};
        QTest::newRow("a blank after") << typed(2, "DOCTYPE = '712 ' ")
                                       << QStringList{at.arg(2) + written.arg(QString::fromUtf8("\"712\u00B7\""), "712")};
        QTest::newRow("Bengali digits") << typed(2, "DOCTYPE = '&#x9ED;&#x9E7;&#x9E8;' ")
                                        << QStringList{at.arg(2) + notRead.arg(QString::fromUtf8("\"৭১২\""), "7/12 extract 2", "712")};
        QTest::newRow("a variation selector inside") << typed(2, "DOCTYPE = '7&#xFE0F;12' ")
                                                     << QStringList{at.arg(2) + notRead.arg(QString::fromUtf8("\"7\u27E8U+FE0F\u27E912\""),
                                                                                            "7/12 extract 2", "712")};
        QTest::newRow("a zero-width space inside") << typed(4, "DOCTYPE = '71&#x200B;2' ")
                                                   << QStringList{at.arg(4) + notRead.arg(QString::fromUtf8("\"71\u27E8U+200B\u27E92\""),
                                                                                          "7/12 extract 4", "712")};
        QTest::newRow("a no-break space inside") << typed(7, "DOCTYPE = 'P&#xA0;RC' ")
                                                 << QStringList{at.arg(7) + notRead.arg(QString::fromUtf8("\"P\u237DRC\""),
                                                                                        "property card 1", "PRC")};
        QTest::newRow("missing") << typed(4, "") << QStringList{at.arg(4) + "the attribute DOCTYPE is missing; the orders were read for "
                                                                            "7/12 extract 4; the next save writes \"712\""};
        QTest::newRow("its name in small letters")
            << typed(5, "doctype = '712' ")
            << QStringList{at.arg(5) + "the attribute doctype: \"712\" was read; the next save writes DOCTYPE=\"712\""};
        QTest::newRow("its name and a card's value in small letters")
            << typed(8, "Doctype='prc'")
            << QStringList{at.arg(8) + "the attribute Doctype: \"prc\" was read; the next save writes DOCTYPE=\"PRC\""};
        QTest::newRow("a card's block typed as a 7/12 extract's")
            << typed(8, "DOCTYPE = '712' ")
            << QStringList{at.arg(8) + "the attribute DOCTYPE: \"712\" was read; the orders are those of property card 2, read for "
                                       "it; the next save writes \"PRC\""};
        // The one of its name is read; another in another letter case is
        // left out as any attribute the save does not write.
        QTest::newRow("beside one of its name in small letters")
            << typed(5, "DOCTYPE = '712' doctype='PRC'")
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-5: the attribute doctype=\"PRC\" was left out; the next save leaves it out"};
    }
    void docTypesAreNotedWithWhatTheSaveWrites() { rowSavesAsTheSoundFile(); }

    // A child of a block whose tag names a part is that part wherever it
    // stands: block EXTRACT-8 (an 8(4) order with one plot row) with its
    // parts moved, or one of them written twice, is read part by part into
    // its own extract and saved as the sound block. A part standing out of
    // the order the save writes is noted where it stands, a second child of
    // a part's name is left out and noted with its values; no part is ever
    // missing. So are the section's own DOCCONTROLLINGOWNERSHIP and
    // NOOFEXTRACT: every block is read wherever they stand.
    void partsAreKnownByTheirNamesWhereverTheyStand_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QStringList>("faults");   // the fault lines of the ULC section
        const QByteArray sound = soundProposal();
        const QByteArray block = ulcBlockText(sound, 8);
        QByteArrayList tags;   // the block's children in their order
        for (const auto& [tag, text] : childrenOf(block))
            tags << tag;
        QCOMPARE(tags, QByteArrayList({"AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1",
                                       "ULC-US-22"}));
        // The block with its children in another order: each a tag of the
        // sound block or an element written out.
        const auto children = [&sound](const QByteArrayList& items) { return rearranged(sound, 8, items); };
        const QString at = "NTS/ULCORDER-SCRUTINY/EXTRACT-8 (block 8)/";
        const auto moved = [&at](const QString& part, const QString& stands, const QString& written) {
            return at + QStringLiteral("%1: stands %2; read as %1 by its name; the next save writes it %3").arg(part, stands, written);
        };
        const auto copy = [&at](const QString& part, const QString& values) {
            return at + QStringLiteral("%1: another %1 after the one read, %1 \"%2\"; left out; the next save leaves it out")
                            .arg(part, values);
        };

        QTest::newRow("NO-OF-PLOT before ULC-US-84")
            << children({"AREADIVISION", "ULCORDER", "NO-OF-PLOT", "ULC-US-84", "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{moved("NO-OF-PLOT", "after ULCORDER", "after ULC-US-84")};
        QTest::newRow("NO-OF-PLOT first")
            << children({"NO-OF-PLOT", "AREADIVISION", "ULCORDER", "ULC-US-84", "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{moved("NO-OF-PLOT", "first", "after ULC-US-84")};
        QTest::newRow("ULC-US-84 after the plot row")
            << children({"AREADIVISION", "ULCORDER", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-84", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{moved("ULC-US-84", "after US-84-PLOT-1", "after ULCORDER")};
        QTest::newRow("ULCORDER moved to the end")
            << children({"AREADIVISION", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22", "ULCORDER"})
            << QStringList{moved("ULCORDER", "after ULC-US-22", "after AREADIVISION")};
        QTest::newRow("AREADIVISION moved to the end")
            << children({"ULCORDER", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22", "AREADIVISION"})
            << QStringList{moved("AREADIVISION", "after ULC-US-22", "first")};
        QTest::newRow("the head in reverse order")
            << children({"NO-OF-PLOT", "ULC-US-84", "ULCORDER", "AREADIVISION", "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{moved("ULCORDER", "after ULC-US-84", "after AREADIVISION"),
                           moved("ULC-US-84", "after NO-OF-PLOT", "after ULCORDER"), moved("NO-OF-PLOT", "first", "after ULC-US-84")};
        QTest::newRow("ULC-US-20a1 and ULC-US-22 swapped")
            << children({"AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-22", "ULC-US-20a1"})
            << QStringList{moved("ULC-US-22", "after US-84-PLOT-1", "after ULC-US-20a1")};
        QTest::newRow("ULC-US-22 first")
            << children({"ULC-US-22", "AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1"})
            << QStringList{moved("ULC-US-22", "first", "after ULC-US-20a1")};
        QTest::newRow("ULC-US-20a1 before the head")
            << children({"ULC-US-20a1", "AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-22"})
            << QStringList{moved("ULC-US-20a1", "first", "after US-84-PLOT-1")};
        QTest::newRow("the plot row after ULC-US-22")
            << children({"AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "ULC-US-20a1", "ULC-US-22", "US-84-PLOT-1"})
            << QStringList{at + "US-84-PLOT-1 (row 1): a plot row after the 20(a)(1) or section-22 part; read as plot 1, the "
                                "last; the next save writes it as US-84-PLOT-1, before them"};
        QTest::newRow("the plot row before NO-OF-PLOT")
            << children({"AREADIVISION", "ULCORDER", "ULC-US-84", "US-84-PLOT-1", "NO-OF-PLOT", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{at + "US-84-PLOT-1 (row 1): a plot row before NO-OF-PLOT; read as plot 1; the next save writes it as "
                                "US-84-PLOT-1, after NO-OF-PLOT"};
        QTest::newRow("the plot row first")
            << children({"US-84-PLOT-1", "AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{at + "US-84-PLOT-1 (row 1): a plot row before AREADIVISION; read as plot 1; the next save writes it as "
                                "US-84-PLOT-1, after NO-OF-PLOT"};

        // Written twice: the first is read, the copy is left out. Copies of
        // other values show which one was read.
        QTest::newRow("NO-OF-PLOT twice")
            << children({"AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1",
                         "ULC-US-22"})
            << QStringList{copy("NO-OF-PLOT", "1")};
        QTest::newRow("NO-OF-PLOT first and twice")
            << children({"NO-OF-PLOT", "AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1",
                         "ULC-US-22"})
            << QStringList{copy("NO-OF-PLOT", "1"), moved("NO-OF-PLOT", "first", "after ULC-US-84")};
        QTest::newRow("ULC-US-20a1 twice")
            << children({"AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-20a1",
                         "ULC-US-22"})
            << QStringList{copy("ULC-US-20a1", kSettled20a1)};
        QTest::newRow("a second AREADIVISION")
            << children({"AREADIVISION", "<AREADIVISION>Someone Else#99#0</AREADIVISION>", "ULCORDER", "ULC-US-84", "NO-OF-PLOT",
                         "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{copy("AREADIVISION", "Someone Else#99#0")};
        QTest::newRow("a second ULCORDER at the end")
            << children({"AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22",
                         "<ULCORDER>Card Owner 2A,Card Owner 2B#3#ORD/X#</ULCORDER>"})
            << QStringList{copy("ULCORDER", "Card Owner 2A,Card Owner 2B#3#ORD/X#")};
        QTest::newRow("a second ULC-US-84 among the plot rows, in small letters")
            << children({"AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "<ulc-us-84>C-X########</ulc-us-84>",
                         "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{at + "ulc-us-84: another ULC-US-84 after the one read, ulc-us-84 \"C-X########\"; left out; the next "
                                "save leaves it out"};
        QTest::newRow("a second ULC-US-22 at the end")
            << children({"AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22",
                         "<ULC-US-22>5#6</ULC-US-22>"})
            << QStringList{copy("ULC-US-22", "5#6")};
        // Moved, and mistyped beyond one change: the mistyped part is the
        // child standing where it belongs, by the parts next to it.
        QTest::newRow("AREADIVISION moved to the end, ULCORDER mistyped")
            << Damage{{block, QByteArray(children({"ULCORDER", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1",
                                                   "ULC-US-22", "AREADIVISION"})
                                             .first()
                                             .second)
                                  .replace("ULCORDER>", "ULC-ORDR>")}}
            << QStringList{moved("AREADIVISION", "after ULC-US-22", "first"),
                           at + "ULC-ORDR: read as ULCORDER by its place; the next save writes it as ULCORDER"};
        QTest::newRow("ULC-US-22 first, ULC-US-20a1 mistyped")
            << Damage{{block, QByteArray(children({"ULC-US-22", "AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT",
                                                   "US-84-PLOT-1", "ULC-US-20a1"})
                                             .first()
                                             .second)
                                  .replace("ULC-US-20a1>", "ULC-US-20-a-1>")}}
            << QStringList{at + "ULC-US-20-a-1: read as ULC-US-20a1 by its place; the next save writes it as ULC-US-20a1",
                           moved("ULC-US-22", "first", "after ULC-US-20a1")};

        // The section's own parts.
        const QString section = "NTS/ULCORDER-SCRUTINY/";
        const QByteArray doc = "<DOCCONTROLLINGOWNERSHIP>1</DOCCONTROLLINGOWNERSHIP>", count = "<NOOFEXTRACT>8</NOOFEXTRACT>";
        QTest::newRow("NOOFEXTRACT before DOCCONTROLLINGOWNERSHIP")
            << Damage{{doc + count, count + doc}}
            << QStringList{section + "NOOFEXTRACT: stands first; read as NOOFEXTRACT by its name; the next save writes it after "
                                     "DOCCONTROLLINGOWNERSHIP"};
        QTest::newRow("NOOFEXTRACT after the blocks")
            << Damage{{count, ""}, {"</ULCORDER-SCRUTINY>", count + "</ULCORDER-SCRUTINY>"}}
            << QStringList{section + "NOOFEXTRACT: stands after EXTRACT-8; read as NOOFEXTRACT by its name; the next save writes it "
                                     "after DOCCONTROLLINGOWNERSHIP"};
        QTest::newRow("NOOFEXTRACT after the first block")
            << Damage{{count, ""}, {"<EXTRACT-2 ", count + "<EXTRACT-2 "}}
            << QStringList{section + "NOOFEXTRACT: stands after EXTRACT-1; read as NOOFEXTRACT by its name; the next save writes it "
                                     "after DOCCONTROLLINGOWNERSHIP"};
        QTest::newRow("DOCCONTROLLINGOWNERSHIP after the first block")
            << Damage{{doc, ""}, {"<EXTRACT-2 ", doc + "<EXTRACT-2 "}}
            << QStringList{section + "DOCCONTROLLINGOWNERSHIP: stands after EXTRACT-1; read as DOCCONTROLLINGOWNERSHIP by its "
                                     "name; the next save writes it first"};
        QTest::newRow("a second NOOFEXTRACT")
            << Damage{{"</ULCORDER-SCRUTINY>", "<NOOFEXTRACT>7</NOOFEXTRACT></ULCORDER-SCRUTINY>"}}
            << QStringList{section + "NOOFEXTRACT: another NOOFEXTRACT after the one read, NOOFEXTRACT \"7\"; left out; the next "
                                     "save leaves it out"};
    }
    void partsAreKnownByTheirNamesWhereverTheyStand() { noPartMissingSavesAsTheSoundFile(); }

    // A part no child names is, wherever it stands, the child whose tag is
    // its name with one change: moved and mistyped, it is read into its own
    // extract and saved as the sound block, noted with the tag read and
    // where it stood. Another child of such a tag is a copy, left out and
    // quoted whole; a plot row's prefix with one change before its digits
    // is a plot row wherever it stands. So are the section's own
    // DOCCONTROLLINGOWNERSHIP and NOOFEXTRACT. No part is ever missing.
    void mistypedPartsAreKnownByTheirNamesWhereverTheyStand_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QStringList>("faults");   // the fault lines of the ULC section
        const QByteArray sound = soundProposal();
        const QString at8 = "NTS/ULCORDER-SCRUTINY/EXTRACT-8 (block 8)/", at7 = "NTS/ULCORDER-SCRUTINY/EXTRACT-7 (block 7)/";
        const QString byName = "%1: read as %2 by its name, written with one change; the next save writes it as %2";
        const QString stands = "%1: stands %2; the next save writes it %3";

        // Block 8 holds an 8(4) order with a plot row, block 7 a 20(a)(1)
        // scheme.
        QTest::newRow("ULC-US-84 after ULC-US-22, written ULC-US84")
            << rearranged(sound, 8, {"AREADIVISION", "ULCORDER", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22",
                                     "ULC-US-84 as ULC-US84"})
            << QStringList{at8 + byName.arg("ULC-US84", "ULC-US-84"),
                           at8 + stands.arg("ULC-US84", "after ULC-US-22", "after ULCORDER")};
        QTest::newRow("ULC-US-20a1 before NO-OF-PLOT, written ULC-US-20a")
            << rearranged(sound, 7, {"AREADIVISION", "ULCORDER", "ULC-US-84", "ULC-US-20a1 as ULC-US-20a", "NO-OF-PLOT", "ULC-US-22"})
            << QStringList{at7 + byName.arg("ULC-US-20a", "ULC-US-20a1"),
                           at7 + stands.arg("ULC-US-20a", "after ULC-US-84", "after NO-OF-PLOT")};
        QTest::newRow("ULC-US-22 among the plot rows, written ULC-US-2")
            << rearranged(sound, 8, {"AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "ULC-US-22 as ULC-US-2", "US-84-PLOT-1",
                                     "ULC-US-20a1"})
            << QStringList{at8 + byName.arg("ULC-US-2", "ULC-US-22"),
                           at8 + stands.arg("ULC-US-2", "after NO-OF-PLOT", "after ULC-US-20a1")};

        // Copies: the first child that fits a part is read.
        QTest::newRow("ULC-US-84 written ULC-US84, a copy written ULC-US-8 at the end")
            << rearranged(sound, 8, {"AREADIVISION", "ULCORDER", "ULC-US-84 as ULC-US84", "NO-OF-PLOT", "US-84-PLOT-1", "ULC-US-20a1",
                                     "ULC-US-22", "<ULC-US-8>C-X########</ULC-US-8>"})
            << QStringList{at8 + "ULC-US-8: another ULC-US-84 after the one read, ULC-US-8 \"C-X########\"; left out; the next save "
                                 "leaves it out",
                           at8 + byName.arg("ULC-US84", "ULC-US-84")};
        QTest::newRow("a copy of ULC-US-84 written ULC-US84 among the plot rows")
            << rearranged(sound, 8, {"AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "US-84-PLOT-1",
                                     "<ULC-US84>C-X########</ULC-US84>", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{at8 + "ULC-US84: another ULC-US-84 after the one read, ULC-US84 \"C-X########\"; left out; the next save "
                                 "leaves it out"};
        QTest::newRow("a copy of ULC-US-84 written ULC-US84 before it")
            << rearranged(sound, 8, {"<ULC-US84>C-X########</ULC-US84>", "AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT",
                                     "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{at8 + "ULC-US84: another ULC-US-84 before the one read, ULC-US84 \"C-X########\"; left out; the next save "
                                 "leaves it out"};

        QTest::newRow("the plot row after ULC-US-22, written US-84-PLOT1")
            << rearranged(sound, 8, {"AREADIVISION", "ULCORDER", "ULC-US-84", "NO-OF-PLOT", "ULC-US-20a1", "ULC-US-22",
                                     "US-84-PLOT-1 as US-84-PLOT1"})
            << QStringList{at8 + "US-84-PLOT1 (row 1): a plot row after the 20(a)(1) or section-22 part; read as plot 1, the last; the "
                                 "next save writes it as US-84-PLOT-1, before them"};
        QTest::newRow("an element of no part in the head")
            << rearranged(sound, 8, {"AREADIVISION", "ULCORDER", "<NOTE>Some Text</NOTE>", "ULC-US-84", "NO-OF-PLOT",
                                     "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{at8 + "NOTE: NOTE \"Some Text\" is no part of the block where it stands; left out; the next save "
                                 "leaves it out"};
        // A value of another section, its letter case aside, is that value:
        // a copy of the one the N.A. order holds.
        QTest::newRow("a value of the N.A. order in the head")
            << rearranged(sound, 8, {"AREADIVISION", "ULCORDER", "<REMARK>Some Text</REMARK>", "ULC-US-84", "NO-OF-PLOT",
                                     "US-84-PLOT-1", "ULC-US-20a1", "ULC-US-22"})
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-8/REMARK: stood in NTS/ULCORDER-SCRUTINY/EXTRACT-8, after ULCORDER; NTS/NAOrder "
                           "holds REMARK already, so this one, REMARK \"Some Text\", was left out; the next save leaves it out"};

        // The section's own two.
        const QString section = "NTS/ULCORDER-SCRUTINY/";
        const QByteArray doc = "<DOCCONTROLLINGOWNERSHIP>1</DOCCONTROLLINGOWNERSHIP>", count = "<NOOFEXTRACT>8</NOOFEXTRACT>";
        QTest::newRow("NOOFEXTRACT after the blocks, written NOOFEXTRAC")
            << Damage{{count, ""}, {"</ULCORDER-SCRUTINY>", "<NOOFEXTRAC>8</NOOFEXTRAC></ULCORDER-SCRUTINY>"}}
            << QStringList{section + byName.arg("NOOFEXTRAC", "NOOFEXTRACT"),
                           section + stands.arg("NOOFEXTRAC", "after EXTRACT-8", "after DOCCONTROLLINGOWNERSHIP")};
        QTest::newRow("DOCCONTROLLINGOWNERSHIP after the first block, written DOCCONTROLINGOWNERSHIP")
            << Damage{{doc, ""}, {"<EXTRACT-2 ", "<DOCCONTROLINGOWNERSHIP>1</DOCCONTROLINGOWNERSHIP><EXTRACT-2 "}}
            << QStringList{section + byName.arg("DOCCONTROLINGOWNERSHIP", "DOCCONTROLLINGOWNERSHIP"),
                           section + stands.arg("DOCCONTROLINGOWNERSHIP", "after EXTRACT-1", "first")};
        QTest::newRow("a copy of NOOFEXTRACT written NOOFEXTRACTS after the blocks")
            << Damage{{"</ULCORDER-SCRUTINY>", "<NOOFEXTRACTS>7</NOOFEXTRACTS></ULCORDER-SCRUTINY>"}}
            << QStringList{section + "NOOFEXTRACTS: another NOOFEXTRACT after the one read, NOOFEXTRACTS \"7\"; left out; the next "
                                     "save leaves it out"};

        // A block's tag written with one change gives its number; a child
        // of the section holding no elements is no block; text among a
        // section's or block's elements is none of them.
        QTest::newRow("a block's tag written EXTRCT-8")
            << Damage{{"<EXTRACT-8 DOCTYPE", "<EXTRCT-8 DOCTYPE"}, {"</EXTRACT-8>", "</EXTRCT-8>"}}
            << QStringList{section + "EXTRCT-8 (block 8): its tag is EXTRACT-8 written with one change; the next save writes it as "
                                     "EXTRACT-8"};
        QTest::newRow("a child of text alone between the blocks")
            << Damage{{"<EXTRACT-2 ", "<ZZNOTE>some text</ZZNOTE><EXTRACT-2 "}}
            << QStringList{section + "ZZNOTE: holds no part of a block; ZZNOTE \"some text\" was left out; the next save leaves it out"};
        QTest::newRow("text among the section's and a block's elements")
            << Damage{{"<EXTRACT-2 ", "stray<EXTRACT-2 "}, {"</ULC-US-22></EXTRACT-8>", "</ULC-US-22>more  text</EXTRACT-8>"}}
            << QStringList{"NTS/ULCORDER-SCRUTINY: holds text where only elements belong, \"stray\"; the next save leaves it out",
                           at8.chopped(1) + QString::fromUtf8(": holds text where only elements belong, \"more\u00B7\u00B7text\"; the "
                                                              "next save leaves it out")};
    }
    void mistypedPartsAreKnownByTheirNamesWhereverTheyStand() { noPartMissingSavesAsTheSoundFile(); }

    // A part read with more or fewer values than it holds keeps the values
    // read (the rest empty, or left out); its note ends with the whole part
    // as the next save writes it, the extract's owners in it, which the
    // saved file holds; a part of a block left out goes with the block.
    void partsOfAnotherCountAreNotedWithWhatTheSaveWrites_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QStringList>("faults");   // the fault lines of the ULC section
        QTest::addColumn<QByteArray>("saved");     // the part as the saved file holds it
        const QString at = "NTS/ULCORDER-SCRUTINY/EXTRACT-%1 (block %1)/";
        const QByteArray order1 = "<ULCORDER>Land Owner 1A,Land Owner 1B#1#ORD/L1#R-L1</ULCORDER>";
        QTest::newRow("an order number split by a separator")
            << Damage{{order1, "<ULCORDER>Land Owner 1A,Land Owner 1B#1#ORD/#L1#R-L1</ULCORDER>"}}
            << QStringList{at.arg(1) + "ULCORDER: \"Land Owner 1A,Land Owner 1B#1#ORD/#L1#R-L1\" has 5 values joined by \"#\", 4 "
                                       "are read; the rest were left out; the next save writes \"Land Owner 1A,Land Owner "
                                       "1B#1#ORD/#L1\""}
            << QByteArray("<ULCORDER>Land Owner 1A,Land Owner 1B#1#ORD/#L1</ULCORDER>");
        // The order's owners are taken from the extract.
        QTest::newRow("an order number split by a separator, the owners in small letters")
            << Damage{{order1, "<ULCORDER>land owner 1a,land owner 1b#1#ORD/#L1#R-L1</ULCORDER>"}}
            << QStringList{at.arg(1) + "ULCORDER: \"land owner 1a,land owner 1b#1#ORD/#L1#R-L1\" has 5 values joined by \"#\", 4 "
                                       "are read; the rest were left out; the next save writes \"Land Owner 1A,Land Owner "
                                       "1B#1#ORD/#L1\"",
                           at.arg(1) + "ULCORDER value 1: \"land owner 1a,land owner 1b\" was read; the next save writes \"Land "
                                       "Owner 1A,Land Owner 1B\""}
            << QByteArray("<ULCORDER>Land Owner 1A,Land Owner 1B#1#ORD/#L1</ULCORDER>");
        QTest::newRow("a section-22 figure alone")
            << Damage{{"<ULC-US-22>103#53</ULC-US-22>", "<ULC-US-22>103</ULC-US-22>"}}
            << QStringList{at.arg(3) + "ULC-US-22: \"103\" has 1 value joined by \"#\", 2 are read; the values after value 1 were "
                                       "read as empty; the next save writes \"103#\""}
            << QByteArray("<ULC-US-22>103#</ULC-US-22>");
        QTest::newRow("a plot row of 16 values")
            << Damage{{"<US-84-PLOT-1>V-L1#Mulshi#12/1#100#R#5#6#7#8#9#10#11#12#13#14</US-84-PLOT-1>",
                       "<US-84-PLOT-1>V-L1#Mulshi#12/1#100#R#5#6#7#8#9#10#11#12#13#14#15</US-84-PLOT-1>"}}
            << QStringList{at.arg(1) + "US-84-PLOT-1: \"V-L1#Mulshi#12/1#100#R#5#6#7#8#9#10#11#12#13#14#15\" has 16 values joined by "
                                       "\"#\", 15 are read; the rest were left out; the next save writes "
                                       "\"V-L1#Mulshi#12/1#100#R#5#6#7#8#9#10#11#12#13#14\""}
            << QByteArray("<US-84-PLOT-1>V-L1#Mulshi#12/1#100#R#5#6#7#8#9#10#11#12#13#14</US-84-PLOT-1>");
        // A block no extract takes: its parts are left out with it.
        const QByteArray nobody = ulcBlock(9, "L3").replace("Land Owner 3", "Nobody").replace("103#53", "103#53#7").toLatin1();
        // A part holding an element is read as its text, noted.
        QTest::newRow("a section-22 part holding an element")
            << Damage{{"<ULC-US-22>103#53</ULC-US-22>", "<ULC-US-22>103#5<b>3</b></ULC-US-22>"}}
            << QStringList{at.arg(3) + "ULC-US-22: holds elements where only text belongs, ULC-US-22 {\"103#5\", b \"3\"}; it was "
                                       "read as its text, \"103#53\", and the next save leaves the elements' tags out"}
            << QByteArray("<ULC-US-22>103#53</ULC-US-22>");
        QTest::newRow("a section-22 part of three values in a block left out")
            << Damage{{"</ULCORDER-SCRUTINY>", nobody + "</ULCORDER-SCRUTINY>"}}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-9 (block 9): the orders for \"NobodyA,NobodyB\" name no extract the file "
                           "holds, and no extract without a block has their area, number or place; left out: "
                               + QuotedBlock(nobody) + "; the next save leaves it out",
                           "NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"8\" counts 8 extracts, the section holds 9; those were read; the "
                           "next save writes \"8\""}
            << QByteArray("<ULC-US-22>103#53</ULC-US-22>");
    }
    void partsOfAnotherCountAreNotedWithWhatTheSaveWrites()
    {
        QFETCH(Damage, damage);
        QFETCH(QStringList, faults);
        QFETCH(QByteArray, saved);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QByteArray unmatched;
        const QByteArray damaged = damagedProposal(damage, unmatched);
        QVERIFY2(unmatched.isEmpty(), unmatched.constData());
        open(write("damaged.xml", damaged), dialogs);
        QStringList lines;   // as the box shows them
        for (const QString& f : faults)
            lines << proposalfile::ShortLine(f);
        QCOMPARE(ulcFaults(messages), lines);
        const QString path = m_dir.filePath("saved.xml");
        dialogs.choose(path);
        TRIGGER_MENU(main(), "mnuSaveAs");
        QVERIFY2(FileBytes(path).contains(saved), saved.constData());
        messages.clear();
        open(path, dialogs);
        QCOMPARE(messages.prompts(), QStringList());
    }

    // Many extracts of the same owners (none entered, as in a proposal whose
    // owners are still to come): their blocks go by number, one block
    // missing leaves one extract with empty orders, and the reading takes
    // no longer than the extracts' own.
    void manyExtractsOfTheSameOwnersGoByNumber()
    {
        constexpr int kExtractCount = 10000, kMissing = 5000;
        QString records, blocks;
        for (int k = 1; k <= kExtractCount; ++k) {
            records += el(QStringLiteral("Extract%1").arg(k), el("Static", "S#H#01/01/2010#F#0#10.5#0") + el("NoOfOwner", "0")
                                                                   + el("NoOfPAH", "0"));
            if (k != kMissing)
                blocks += QStringLiteral("<EXTRACT-%1 DOCTYPE = '712' >").arg(k) + el("AREADIVISION", "#10.5#0")
                          + el("ULCORDER", QStringLiteral("#3#ORD/%1#").arg(k)) + el("ULC-US-84", kSettled84)
                          + el("NO-OF-PLOT", "0") + el("ULC-US-20a1", kSettled20a1)
                          + el("ULC-US-22", QStringLiteral("%1#1").arg(k)) + QStringLiteral("</EXTRACT-%1>").arg(k);
        }
        QString doc = QString::fromLatin1(FileBytes(fixturePath("proposals/minimal.xml")));
        doc.insert(doc.indexOf("<NTS>") + 5, el("a712Extract", el("NoOfExtract", QString::number(kExtractCount)) + records
                                                                   + el("Remark712", "")));
        doc.insert(doc.indexOf("</NTS>"), el("ULCORDER-SCRUTINY", el("DOCCONTROLLINGOWNERSHIP", "1")
                                                                     + el("NOOFEXTRACT", QString::number(kExtractCount - 1)) + blocks));
        doc.replace("<PLOT-REL>0^#^0^#^</PLOT-REL>",
                    el("PLOT-REL", QStringLiteral("1^#^%1^#^1$-$P$-$%1@->").arg(kExtractCount)));
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        open(write("many.xml", doc.toLatin1()), dialogs);
        QCOMPARE(messages.shown().size(), 1);
        const QStringList lines = messages.prompts().first().split('\n');
        // The count, which the next save writes as the number of extracts;
        // one note for the blocks after the missing one, each read for the
        // extract its number names, standing a place before it; and the
        // extract without a block.
        const QStringList expected{
            QStringLiteral("NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"%1\" was read; the next save writes \"%2\"")
                .arg(kExtractCount - 1)
                .arg(kExtractCount),
            QStringLiteral("NTS/ULCORDER-SCRUTINY: %1 blocks stand out of the order of the extracts read; each was read for the "
                           "extract its number or place names in the file, and the next save writes it in that extract's place")
                .arg(kExtractCount - kMissing),
            QStringLiteral("NTS/ULCORDER-SCRUTINY: no block holds the orders of 7/12 extract %1; it was given empty orders").arg(kMissing)};
        QCOMPARE(lines.mid(1), expected);
        QCOMPARE(messages.shown().first().details.split('\n'), expected);
        rsAreaDivision->setFilter(QString());
        QCOMPARE(rsAreaDivision->recordCount(), kExtractCount);
        for (int e : {1, kMissing - 1, kMissing, kMissing + 1, kExtractCount})
            QCOMPARE(ulctest::RowsOf(rsULCDetails, e, {"OrderNo"}), e == kMissing ? QString() : QStringLiteral("ORD/%1").arg(e));
        QCOMPARE(ulctest::RowsOf(rsULCUS22, kExtractCount, {"FLD1"}), QString::number(kExtractCount));
    }
};

QTEST_MAIN(TestULCBlocks)
#include "tst_ulcblocks.moc"
