/*
 * Checks how proposal files are opened. The loader must refuse anything that is not a proposal
 * before any state changes. The readers must put every value of a sound file into the right window
 * control. Every value they cannot take as written must become one line of a single fault box, and
 * that line must say what the next save writes. The data functions build documents from
 * MinimalSections and ProposalDocument, or damage the fixture files with withDamages. The slots
 * either call the readers directly under a FaultLog, or drive File > Open and Save As through
 * scripted message boxes and file dialogs. Many rows then reopen the saved file and require no
 * note and the same bytes, which holds each note to what the save really does. All slots share the
 * main window, proposalfile::xmlDoc and the mdlProject tables, so most of them first call
 * MainWindow() and start a clean proposal.
 */
#include "../application/AnnexureTestSupport.h"
#include "ControlSettings.h"
#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ScriptedServices.h"
#include "TestSupport.h"

#include "application/ProposalFileFormat.h"
#include "application/SaveAll.h"
#include "platform/Convert.h"
#include "app/mdiInterface.h"
#include "platform/FormRegistry.h"
#include "proposalfile/ProposalDocument.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/NumberedRecords.h"
#include "shell/SharedTables.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// "ELEMENT=text" lines as the pairs FieldSectionWith takes (the text is
// escaped here, as the writer escapes it).
QList<QPair<QString, QString>> pairsOf(const QStringList& lines)
{
    QList<QPair<QString, QString>> pairs;
    for (const QString& line : lines) {
        // Splits at the first '=', so a value may itself hold '=' signs. Only the value is
        // escaped; the element name is used as written, and FieldSectionWith receives text already
        // in file form.
        const int eq = line.indexOf('=');
        pairs << qMakePair(line.left(eq), proposalfile::Escape(line.mid(eq + 1)));
    }
    return pairs;
}

// The payment's fee rows by their elements: area, rate, amount.
const QList<QStringList>& feeRowElements()
{
    // Built once, on the first call. Each inner list names one fee row's area, rate and amount
    // elements, in that order. The decimal and rework tests generate one set of rows per entry.
    // The three rows whose names end in -2 matter because their notes are expected after the
    // total's note.
    static const QList<QStringList> rows{
        {"AREADEVRESI", "RATEDEVRESI", "AMTDEVRESI"},
        {"AREADEVCOM", "RATEDEVCOM", "AMTDEVCOM"},
        {"AREADEVIND", "RATEDEVIND", "AMTDEVIND"},
        {"AREASCRUTINYRESI", "RATESCRUTINYRESI", "AMTSCRUTINYRESI"},
        {"AREASCRUTINYCOM", "RATESCRUTINYCOM", "AMTSCRUTINYCOM"},
        {"AREASCRUTINYIND", "RATESCRUTINYIND", "AMTSCRUTINYIND"},
        {"AREA-SCRUT-RESI-2", "RATE-SCRUT-RESI-2", "AMOUNT-SCRUT-RESI-2"},
        {"AREA-SCRUT-COMM-2", "RATE-SCRUT-COMM-2", "AMOUNT-SCRUT-COMM-2"},
        {"AREA-SCRUT-IND-2", "RATE-SCRUT-IND-2", "AMOUNT-SCRUT-IND-2"},
    };
    return rows;
}

// The lines of the fault box among the prompts shown.
QStringList faultLines(const QStringList& prompts)
{
    // The first line of each prompt is the box's head, which names the file, so only the lines
    // after it are kept. The lines of every prompt are joined in the order the prompts were shown.
    // With no prompt the result is an empty list, which the tests compare against an empty fault
    // list.
    QStringList lines;
    for (const QString& p : prompts)
        lines += p.split('\n').mid(1);
    return lines;
}

// Shorthand for SECTION-I. Its values must already be escaped, as pairsOf gives them; an empty
// list gives the section exactly as FieldSectionWith writes it.
QString sectionI(const QList<QPair<QString, QString>>& values) { return FieldSectionWith("SECTION-I", values); }

// A section as a new proposal writes it, with these elements' values.
QString minimalPartWith(const QString& element, const QList<QPair<QString, QString>>& values)
{
    // Starts from the section as MinimalPart gives it. For each pair it overwrites the text
    // between the first opening tag of that name and the next closing tag. Unlike pairsOf, the
    // value goes in unescaped, so callers must pass text that is already safe as markup, such as
    // digits of other scripts.
    QString part = MinimalPart(element);
    for (const auto& [name, value] : values) {
        const QString open = '<' + name + '>', close = "</" + name + '>';
        // from is the index just past the opening tag, and the replaced length runs to the next
        // closing tag after it. An empty element therefore simply gets the value inserted, and a
        // filled one has its old text dropped.
        const qsizetype from = part.indexOf(open) + open.size();
        part.replace(from, part.indexOf(close, from) - from, value);
    }
    return part;
}

// Annexure B as a new proposal writes it, with these elements' values.
QString annexureBWith(const QList<QPair<QString, QString>>& values)
{
    return minimalPartWith("ANNEXUREB", values);
}

QByteArray bytesOf(const QStringList& sections)
{
    // Encodes the assembled document with EncodeXmlWindows1252 and appends CRLF. Most rows build
    // their file bytes here, so the reader sees Windows-1252 unless a row splices other bytes in
    // afterwards.
    return convert::EncodeXmlWindows1252(ProposalDocument(sections)) + "\r\n";
}

QByteArray bytesOf(const QStringList& sections);

// "abc...xyzabc..." of the length.
QString alphabetText(int length)
{
    // Character i is 'a' + i mod 26, so alphabetText(28) is the alphabet followed by "ab". The
    // long-text tests depend on this: the character at every offset is known, so they can quote
    // the exact text on either side of a cut with mid().
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += QChar(u'a' + i % 26);
    return text;
}

QString naOrder(int children)
{
    // Emits the first `children` fields of the NAOrder table as empty elements, in table order.
    // naOrder(7) gives the seven that the check reads; naOrder(5) gives a short order, which the
    // check refuses with "5 child elements, 7 are read". A count above the table's size stops when
    // the fields run out.
    QString kids;
    for (const auto& f : proposalfile::NAOrder().fields) {
        if (children-- <= 0)
            break;
        kids += proposalfile::Element(QLatin1String(f.element), QString());
    }
    return proposalfile::Element("NAOrder", kids);
}

// The sound proposal `sound` with each damage applied: "SECTION:ELEMENT=text"
// (unescaped) replaces the element's text in its section; "move:ELEMENT<OTHER"
// puts the element before another; "add:TEXT<OTHER" puts markup before the
// element OTHER; "raw:FIND=>TEXT" replaces markup. Nothing when a damage
// finds no place (`failed` names it).
std::optional<QString> withDamages(QString sound, const QStringList& damage, QString& failed)
{
    // failed is set before each damage is applied, so an early return leaves it naming the damage
    // that found no place. It is cleared only when every damage has applied, and the caller prints
    // it when the result is empty.
    for (const QString& d : damage) {
        failed = d;
        if (d.startsWith("move:") || d.startsWith("add:")) {
            // what is everything after the first ':' up to the last '<', and before is the tag
            // built from the text after that last '<'. For example,
            // "move:WhyNot<IsConsumeFullFloor" gives what = WhyNot and before =
            // <IsConsumeFullFloor>. Because only the last '<' splits, an add may carry whole
            // markup such as a PRC block.
            const QString what = d.section(':', 1).section('<', 0, -2), before = "<" + d.section('<', -1) + ">";
            QString moved = what;
            if (d.startsWith("move:")) {
                // For a move, the element's whole span is found first: from its opening tag to the
                // end of the first closing tag after it. That span is cut out before the target
                // tag is searched, so the insertion point is taken in the text without the moved
                // element.
                const qsizetype from = sound.indexOf("<" + what + ">");
                const QString end = "</" + what + ">";
                const qsizetype to = sound.indexOf(end, from) + end.size();
                // A missing element or closing tag makes the damage fail, and the caller reports
                // it through failed instead of applying it at a wrong place.
                if (from < 0 || to <= from)
                    return std::nullopt;
                moved = sound.mid(from, to - from);
                sound.remove(from, to - from);
            }
            if (!sound.contains(before))
                return std::nullopt;
            // The text goes in right before the first occurrence of the target's opening tag. For
            // add: it is the markup given; for move: it is the cut span.
            sound.insert(sound.indexOf(before), moved);
            continue;
        }
        if (d.startsWith("raw:")) {
            // The text after "raw:" up to the first "=>" is searched for. Every occurrence is
            // replaced with what follows "=>", unescaped, so raw damages can write markup,
            // attributes, character references or nothing at all.
            const QString find = d.mid(4).section("=>", 0, 0);
            if (!sound.contains(find))
                return std::nullopt;
            sound.replace(find, d.section("=>", 1));
            continue;
        }
        // In a plain damage, the section is the text before the first ':' and the element the text
        // between that ':' and the first '='. If the two are equal, the section element itself is
        // targeted, as in "DOCCHKLIST:DOCCHKLIST=…". Otherwise the first such element after the
        // section's opening tag is targeted, so "Extract1:NoOfOwner=3" changes only the first
        // extract's count.
        const QString section = d.section(':', 0, 0);
        const QString element = d.section(':', 1).section('=', 0, 0);
        const qsizetype at = section == element ? sound.indexOf("<" + section + ">")
                                                : sound.indexOf("<" + element + ">", sound.indexOf("<" + section + ">"));
        if (at < 0)
            return std::nullopt;
        // from skips '<', the name and '>' (name length + 2). The text up to the next closing tag
        // of that element becomes the escaped value, which is everything after the first '=' and
        // so may hold further '=' signs.
        const qsizetype from = at + element.size() + 2;
        sound.replace(from, sound.indexOf("</" + element + ">", from) - from, proposalfile::Escape(d.section(':', 1).section('=', 1)));
    }
    failed.clear();
    return sound;
}

} // namespace

// All files the slots write go into one QTemporaryDir, which is removed with its contents when the
// test object is destroyed. The rows reuse file names from run to run.
class TestReadXml : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the path WriteBytes gives, which the slots pass to LoadProposalFile or hand to the
    // scripted file dialog.
    QString writeFile(const QString& name, const QByteArray& bytes) { return WriteBytes(m_dir.filePath(name), bytes); }

private slots:
    // ---- every section has its owner --------------------------------------

    // Each section of the document and each block of NTS has a writer and a
    // reader, and each step of the save-all sequence a procedure: a name
    // misspelt on either side shows here, not as a section silently left
    // out of a save or an open.
    void everySectionAndSaveStepHasItsOwner()
    {
        // Two registries are compared. UnregisteredSections must list nothing, and every save
        // step, written "Form.Procedure", must name a procedure the form registry knows. The part
        // before the first '.' is the form and the rest is the procedure, and the step's own text
        // is the failure message.
        QCOMPARE(proposalfile::UnregisteredSections(), QStringList());
        for (const QString& step : mdlProject::SaveAllSteps())
            QVERIFY2(forms::HasProcedure(step.section(QLatin1Char('.'), 0, 0), step.section(QLatin1Char('.'), 1)),
                     qPrintable(step));
    }

    // Every section table's read order names each position the writer
    // fills with a value, once: a child left out of it (a date, a list, a
    // Yes/No pair) would be written and never read back; one named twice
    // would be read twice. Only a child always written empty (TIKANO) is
    // not read. One row per table the document registers.
    void readOrderNamesEveryWrittenPosition_data()
    {
        QTest::addColumn<QString>("element");
        QStringList elements;
        // Rows come from both registries, top sections first and then NTS blocks. Only elements
        // for which FieldsOf returns a table give a row; sections read by name or as one text give
        // none.
        for (const proposalfile::TopSection& t : proposalfile::TopSections())
            elements << QLatin1String(t.element);
        for (const proposalfile::NtsBlock& b : proposalfile::NtsBlocks())
            elements << QLatin1String(b.element);
        for (const QString& e : elements)
            if (proposalfile::FieldsOf(qPrintable(e)))
                QTest::newRow(qPrintable(e)) << e;
    }
    void readOrderNamesEveryWrittenPosition()
    {
        QFETCH(QString, element);
        const proposalfile::FieldSection& s = *proposalfile::FieldsOf(qPrintable(element));
        // A child counts as written when any of its slots has a coding other than Empty. The break
        // after the first such slot adds each index once, whatever the number of slots.
        QList<int> written;
        for (int i = 0; i < proposalfile::ChildCount(s); ++i)
            for (const proposalfile::Slot& slot : s.fields[i].parts)
                if (slot.coding != proposalfile::Coding::Empty) {
                    written << i;
                    break;
                }
        // The sorted read order must equal the written list exactly. For example, written [0, 1,
        // 3] against a read order {3, 0, 1, 1} fails: the doubled 1 shows as an extra entry, and a
        // missing index would show as a gap.
        QList<int> read(s.readOrder.begin(), s.readOrder.end());
        std::sort(read.begin(), read.end());
        QCOMPARE(read, written);
    }

    // ---- the check that comes before anything changes -------------------

    void acceptsEveryShapeTheWriterWrites_data()
    {
        QTest::addColumn<QStringList>("sections");
        // Each row is a list of section texts that bytesOf joins into one document, so a row can
        // drop, add or replace whole sections.
        const QStringList minimal = MinimalSections();
        QTest::newRow("minimal") << minimal;
        // Every NTS block in its order, with all seven NAOrder fields, shows that a fully
        // populated NTS passes the check.
        QTest::newRow("NTS blocks")
            << ReplaceSection(minimal, "NTS",
                              "<NTS><a712Extract></a712Extract><PRC></PRC>" + naOrder(7)
                                  + "<ULCORDER-SCRUTINY></ULCORDER-SCRUTINY></NTS>");
        QTest::newRow("only the N.A. order in NTS") << ReplaceSection(minimal, "NTS", "<NTS>" + naOrder(7) + "</NTS>");
        // The required sections alone, then with the optional ones.
        QStringList required = minimal;
        // ReplaceSection with empty text removes a section. Dropping the two discretion sections
        // leaves only what the check requires.
        for (const char* optional : {"DISC-REV", "DISC-NEW"})
            required = ReplaceSection(required, optional, QString());
        QTest::newRow("the required sections") << required;
        QStringList all = required;
        // The five optional sections are appended after the required ones in this order, each with
        // arbitrary text, so the check accepts them present all together.
        for (const char* optional : {"DISC-REV", "DISC-NEW", "ISSUEOFDRC", "TRANSFERDRC", "UTILIZATIONDRC"})
            all << proposalfile::Element(optional, "a#b");
        QTest::newRow("every optional section") << all;
        QStringList some = required;
        // Two optional sections, kept in their relative order, show that optional sections may be
        // skipped one by one.
        some << "<DISC-NEW>##</DISC-NEW>" << "<UTILIZATIONDRC>1#2</UTILIZATIONDRC>";
        QTest::newRow("some optional sections") << some;
    }
    void acceptsEveryShapeTheWriterWrites()
    {
        QFETCH(QStringList, sections);
        xml::XmlDocument doc;
        // An empty refusal means success. The document counts as loaded only then, and the refusal
        // itself becomes the failure message.
        const QString refusal = proposalfile::LoadProposalFile(writeFile("good.xml", bytesOf(sections)), doc);
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        QVERIFY(doc.isLoaded());
    }

    void refusesWhatIsNotAProposal_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QStringList minimal = MinimalSections();
        // good is the whole sound file as bytes; several rows derive damaged bytes from it, such
        // as the truncated half and the copy with a NUL.
        const QByteArray good = bytesOf(minimal);

        // The parser's refusals begin with a line and column position, hence the "Line"
        // expectations. An empty file still yields such a refusal.
        QTest::newRow("not XML") << QByteArray("Plot 12, Station Road\r\n") << "Line 1";
        QTest::newRow("truncated") << good.left(good.size() / 2) << "Line 1";
        QByteArray withNul = good;
        // A NUL byte inserted at offset 120, inside the document, is refused with its code point.
        withNul.insert(120, '\0');
        QTest::newRow("NUL byte") << withNul << "U+0000";
        QTest::newRow("empty file") << QByteArray() << "Line";
        QTest::newRow("another root") << QByteArray("<?xml version = '1.0' ?><PROPOSAL></PROPOSAL>") << "the root element is PROPOSAL";
        // Removing SECTION-III gives a message that names both the missing section and the section
        // it was expected before. The last required section has none after it, so only the missing
        // name is expected.
        QTest::newRow("section missing") << bytesOf(ReplaceSection(minimal, "SECTION-III", QString()))
                                         << "INWARDINFO: the section SECTION-III is missing before SECTION-IV";
        QTest::newRow("last required section missing") << bytesOf(ReplaceSection(minimal, "PLOT-PRCDETAILS", QString()))
                                                       << "the section PLOT-PRCDETAILS is missing";
        QStringList repeated = minimal;
        // minimal[5] is inserted again right after itself, so the sixth section appears twice in a
        // row. The message names it, DOCCHKLIST, as appearing twice.
        repeated.insert(6, minimal[5]);
        QTest::newRow("section repeated") << bytesOf(repeated) << "INWARDINFO/DOCCHKLIST: the section appears twice";
        QStringList swapped = minimal;
        // Swapping the first two sections puts SECTION-II first. The message says where it stands
        // relative to SECTION-I.
        swapped.swapItemsAt(0, 1);
        QTest::newRow("sections out of order") << bytesOf(swapped)
                                               << "INWARDINFO/SECTION-II: comes before SECTION-I, where it does not belong";
        QStringList movedBack = minimal;
        // move(0, 4) shifts SECTION-I to index 4, so SECTION-II leads again. The difference from
        // the swap is that SECTION-I now reappears further on.
        movedBack.move(0, 4);
        QTest::newRow("section moved back") << bytesOf(movedBack) << "INWARDINFO/SECTION-II: comes before SECTION-I";
        QStringList optionalEarly = minimal;
        // DISC-NEW inserted right after SECTION-I. An optional section out of its place is refused
        // just as a required one is.
        optionalEarly.insert(1, "<DISC-NEW>##</DISC-NEW>");
        QTest::newRow("optional section out of order") << bytesOf(optionalEarly) << "INWARDINFO/DISC-NEW: comes before SECTION-II";
        QTest::newRow("unknown section") << bytesOf(QStringList(minimal) << "<EXTRA></EXTRA>")
                                         << "INWARDINFO/EXTRA: not a section of a proposal file";

        QString shortIV = FieldSectionWith("SECTION-IV");
        // Without REMARK4, SECTION-IV is one child short. The message gives both counts and the
        // missing child's name.
        shortIV.replace("<REMARK4></REMARK4>", "");
        QTest::newRow("positional section too short") << bytesOf(ReplaceSection(minimal, "SECTION-IV", shortIV))
                                                      << "INWARDINFO/SECTION-IV: 8 child elements, 9 are read (REMARK4 is missing)";
        QString noPayMode = FieldSectionWith("PAYMENTDETAIL");
        // Without PAYMODE, every later child shifts one place, so child 22 holds PAYDATE. The
        // check compares names by position, so it names both the found child and the expected one.
        noPayMode.replace("<PAYMODE>CASH</PAYMODE>", "");
        QTest::newRow("payment without its pay mode") << bytesOf(ReplaceSection(minimal, "PAYMENTDETAIL", noPayMode))
                                                      << "INWARDINFO/PAYMENTDETAIL: child 22 is PAYDATE, where PAYMODE belongs";
        QString renamed = sectionI({});
        // Renaming TITLE to NAME keeps the child count, but the name at position 1 no longer
        // matches.
        renamed.replace("<TITLE></TITLE>", "<NAME></NAME>");
        QTest::newRow("child out of place") << bytesOf(ReplaceSection(minimal, "SECTION-I", renamed))
                                            << "INWARDINFO/SECTION-I: child 1 is NAME, where TITLE belongs";
        // Five of the seven NAOrder fields: the positional check applies to NTS blocks as well.
        QTest::newRow("N.A. order too short") << bytesOf(ReplaceSection(minimal, "NTS", "<NTS>" + naOrder(5) + "</NTS>"))
                                              << "INWARDINFO/NTS/NAOrder: 5 child elements, 7 are read";
        QTest::newRow("NTS block repeated") << bytesOf(ReplaceSection(minimal, "NTS", "<NTS><PRC></PRC><PRC></PRC></NTS>"))
                                            << "INWARDINFO/NTS/PRC: the block appears twice";
        QTest::newRow("NTS blocks out of order")
            << bytesOf(ReplaceSection(minimal, "NTS", "<NTS><PRC></PRC><a712Extract></a712Extract></NTS>"))
            << "INWARDINFO/NTS/a712Extract: comes after PRC";
        QTest::newRow("unknown NTS block") << bytesOf(ReplaceSection(minimal, "NTS", "<NTS><ELSEWHERE></ELSEWHERE></NTS>"))
                                           << "INWARDINFO/NTS/ELSEWHERE: not a block of NTS";

        // Hostile documents: refused before anything is expanded or fetched.
        const QString body = ProposalDocument(minimal).mid(QString(proposalfile::kDeclaration).size());
        // Entity a is 10 characters, b is 8 × a = 80 and c is 8 × b = 640. The refusal names the
        // document type declaration, so nothing is expanded.
        QTest::newRow("entity expansion")
            << ("<?xml version='1.0'?><!DOCTYPE INWARDINFO [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                + body.toUtf8().replace("<TITLE></TITLE>", "<TITLE>&c;</TITLE>"))
            << "document type declaration";
        // An entity that refers to an outside file is refused for its document type declaration,
        // before any reference is resolved.
        QTest::newRow("external entity to a local file")
            << ("<?xml version='1.0'?><!DOCTYPE INWARDINFO [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                + body.toUtf8().replace("<TITLE></TITLE>", "<TITLE>&x;</TITLE>"))
            << "document type declaration";
        // A DOCTYPE that names an external DTD gets the same refusal.
        QTest::newRow("external DTD") << ("<?xml version='1.0'?><!DOCTYPE INWARDINFO SYSTEM \"http://example.invalid/p.dtd\">"
                                          + body.toUtf8())
                                      << "document type declaration";
        QByteArray deep = "<?xml version='1.0'?><INWARDINFO><ANNEXUREB>";
        // 100000 nested elements inside ANNEXUREB. The refusal names the nesting limit, and the
        // two-second check below bounds the time it may take.
        for (int i = 0; i < 100000; ++i)
            deep += "<a>";
        QTest::newRow("deep nesting") << deep << "nested more than";
    }
    void refusesWhatIsNotAProposal()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString path = writeFile("refused.xml", bytes);
        xml::XmlDocument doc;
        QElapsedTimer timer;
        timer.start();
        const QString refusal = proposalfile::LoadProposalFile(path, doc);
        // Two seconds bound LoadProposalFile on every row, including the entity and nesting rows.
        QVERIFY2(timer.elapsed() < 2000, "a hostile document must be refused quickly");
        QVERIFY2(refusal.contains(expected), qPrintable(refusal));
        // The message must name the file with native separators, as the boxes show paths.
        QVERIFY2(refusal.contains(QDir::toNativeSeparators(path)), "the message names the file");
        // A refusal must leave the document unloaded, whatever the reason.
        QVERIFY(!doc.isLoaded());
    }

    void refusesAFileThatCannotBeRead()
    {
        xml::XmlDocument doc;
        // A path under the temporary directory that was never written.
        const QString missing = m_dir.filePath("no such file.xml");
        const QString refusal = proposalfile::LoadProposalFile(missing, doc);
        QVERIFY2(refusal.contains("Cannot read the file"), qPrintable(refusal));
        // The temporary directory itself exists but is no file, and must also be refused with some
        // message.
        QVERIFY(!proposalfile::LoadProposalFile(m_dir.path(), doc).isEmpty());
    }

    // ---- values read back into the application form ----------------------

    void applicationSectionsByPosition_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("faults");

        // pairsOf escapes these values as the writer would. The reader must decode the markup
        // characters and treat '@' and "||" as ordinary text, each value staying in its own box.
        QTest::newRow("texts decoded, an @ shifts nothing")
            << "SECTION-I" << QStringList{"TITLE=A & <B> @ \"C\"", "PLOTNO=12@3", "REMARK1=r@1||x"}
            << QStringList{"txtTitle=A & <B> @ \"C\"", "txtpltno=12@3", "txtRmk1=r@1||x"} << QStringList{};
        // CASETYPE REV selects list index 1 before the file and revision numbers are read. The
        // boxes those numbers go into are the ones REV shows, so both numbers arrive.
        QTest::newRow("case type shows its boxes before they are written")
            << "SECTION-I" << QStringList{"CASETYPE=REV", "FILENO=F-1", "REVNO=2"}
            << QStringList{"cboCaseType=1", "txtFileNo=F-1", "txtRevNo=2"} << QStringList{};
        // An unknown case type leaves the list at -1, with nothing chosen. The note gives NEW as
        // what the save writes.
        QTest::newRow("unknown case type left out")
            << "SECTION-I" << QStringList{"CASETYPE=RES"} << QStringList{"cboCaseType=-1"}
            << QStringList{"SECTION-I/CASETYPE: \"RES\" is not a case type of the list; the next save writes \"NEW\""};
        // The proposal type is matched by the list's caption, including its trailing blank, and
        // lands on index 1.
        QTest::newRow("proposal type by caption")
            << "SECTION-I" << QStringList{"PROPOSALTYPE=Resi+Comm "} << QStringList{"cboProposalTyp=1"} << QStringList{};
        // Matching ignores letter case, but the note gives the caption as the save writes it.
        QTest::newRow("proposal type in any case")
            << "SECTION-I" << QStringList{"PROPOSALTYPE=residential"} << QStringList{"cboProposalTyp=0"}
            << QStringList{"SECTION-I/PROPOSALTYPE: \"residential\" was read; the next save writes \"Residential\""};
        QTest::newRow("no proposal type") << "SECTION-I" << QStringList{"PROPOSALTYPE="} << QStringList{"cboProposalTyp=-1"}
                                          << QStringList{};
        // The proposed project is matched by its code and selects index 3.
        QTest::newRow("proposed project by code")
            << "SECTION-I" << QStringList{"PROPOSEDPROJECT=SD + AMLG"} << QStringList{"cboProposProj=3"} << QStringList{};
        // A valid leap day is taken as written.
        QTest::newRow("date") << "SECTION-I" << QStringList{"PROPOSALDATE=29/02/2024"} << QStringList{"DTPicker1=29/02/2024"}
                              << QStringList{};
        // A day February does not have is no date. The picker keeps today's date, which the note
        // says the save writes, and PLOTNO after it is still read.
        QTest::newRow("invalid date left out")
            << "SECTION-I" << QStringList{"PROPOSALDATE=31/02/2020", "PLOTNO=7"}
            << QStringList{"DTPicker1=" + convert::FormatDate(QDate::currentDate()), "txtpltno=7"}
            << QStringList{"SECTION-I/PROPOSALDATE: \"31/02/2020\" is not a date; the next save writes \""
                           + convert::FormatDate(QDate::currentDate()) + "\""};
        // Village numbers match numerically, so a leading zero finds index 1. The note gives the
        // number without the zero as what the save writes.
        QTest::newRow("village by number") << "SECTION-I" << QStringList{"SECTOR=0102"} << QStringList{"cboSector=1"}
                                           << QStringList{"SECTION-I/SECTOR: \"0102\" was read; the next save writes \"102\""};
        QTest::newRow("unknown village left out")
            << "SECTION-I" << QStringList{"SECTOR=999"} << QStringList{"cboSector=-1"}
            << QStringList{"SECTION-I/SECTOR: the village number \"999\" is not in the village list; the next save writes it empty"};
        // ARCHINFO splits on '#' into five parts: professional, three name parts and registration.
        // SE sets its option, and the blanks inside the names are kept as read.
        QTest::newRow("professional and names")
            << "SECTION-I" << QStringList{"ARCHINFO=SE#Joshi#  Anil#R #CA/1"}
            << QStringList{"OptSE=1", "OptArch=0", "txtArchNm=Joshi", "txtArchFirstName=  Anil", "txtArchMiddName=R ",
                           "txtRegNm=CA/1"}
            << QStringList{};
        // An unknown professional leaves the default option chosen. The name and registration
        // parts are still read.
        QTest::newRow("unknown professional, names still read")
            << "SECTION-I" << QStringList{"ARCHINFO=arch#N#F#M#R"} << QStringList{"OptArch=1", "txtArchNm=N", "txtRegNm=R"}
            << QStringList{"SECTION-I/ARCHINFO value 1: \"arch\" is not ARCH, LE or SE; the next save writes \"ARCH\""};
        // With 2 of 5 parts the whole value is left out, so no part lands in another part's box.
        // The save writes the default professional and four empty parts.
        QTest::newRow("too few parts: nothing lands elsewhere")
            << "SECTION-I" << QStringList{"ARCHINFO=LE#Joshi"} << QStringList{"OptArch=1", "OptLE=0", "txtArchNm="}
            << QStringList{"SECTION-I/ARCHINFO: \"LE#Joshi\" has 2 values joined by \"#\", 5 are read; left out; the next save "
                           "writes \"ARCH####\""};
        // The applicant name is read only up to '~', and the note says the rest is dropped.
        QTest::newRow("applicant up to ~") << "SECTION-I" << QStringList{"APPLICANTNM=Ravi~Sita"}
                                           << QStringList{"txtApplicantNm=Ravi"}
                                           << QStringList{"SECTION-I/APPLICANTNM: \"Ravi~Sita\" was read; the next save writes \"Ravi\""};
        // THREE-RAD's second digit 0 is a No. The third area, the area allowed, counts only after
        // a Yes, so its box stays empty and the note says the save leaves it out.
        QTest::newRow("ULC clearance No empties the area allowed")
            << "SECTION-I" << QStringList{"THREE-RAD=1#0", "THREE-TEXT=500#480#450"}
            << QStringList{"Opt1Y=1", "Opt2N=1", "txtPltArea=500", "txtActualArea=480", "txtAreaAllowed="}
            << QStringList{"SECTION-I/THREE-TEXT value 3: \"450\" was not read, as it counts only after a Yes to the ULC clearance "
                           "(THREE-RAD value 2), read as \"0\"; the next save leaves it out"};
        // After a Yes the area allowed is worked out as the smaller of the two areas: 480 of 500
        // and 480, equal to the value stored, so there is no note.
        QTest::newRow("ULC clearance Yes works the area allowed out")
            << "SECTION-I" << QStringList{"THREE-RAD=2#1", "THREE-TEXT=500#480#480"}
            << QStringList{"Opt1Y=0", "Opt1N=0", "Opt2Y=1", "txtAreaAllowed=480"} << QStringList{};
        // The stored 450 is replaced by the worked-out 480, and the note names the gate read after
        // it that changed the value.
        QTest::newRow("the area allowed worked out anew, not as stored")
            << "SECTION-I" << QStringList{"THREE-RAD=1#1", "THREE-TEXT=500#480#450"}
            << QStringList{"Opt2Y=1", "txtActualArea=480", "txtAreaAllowed=480"}
            << QStringList{"SECTION-I/THREE-TEXT value 3: \"450\" was read; the next save writes \"480\": SECTION-I/THREE-RAD "
                           "value 2, read after it as \"1\", changes it"};
        // The plot area is no number, so its box stays empty. The click handler of the Yes then
        // refuses the Yes, so the save writes 2 for that answer and leaves the area allowed out.
        // Three notes result, in the order they arise.
        QTest::newRow("the area allowed left out after a Yes its click refuses")
            << "SECTION-I" << QStringList{"THREE-RAD=1#1", "THREE-TEXT=abc#480#450"}
            << QStringList{"Opt2Y=0", "txtPltArea="}
            << QStringList{"SECTION-I/THREE-TEXT value 1: \"abc\" is not a number; What is total area of the... (txtPltArea) was "
                           "left as a new window has it; the next save writes it empty",
                           "SECTION-I/THREE-TEXT value 3: \"450\" was read; the next save leaves it out: SECTION-I/THREE-RAD "
                           "value 2, read after it as \"1\", which the next save writes \"2\", clears it",
                           "SECTION-I/THREE-RAD value 2: \"1\" was read; the next save writes \"2\""};
        // Four area values where 2 or 3 are read: the whole group is left out, and the Yes, now
        // without areas, is refused as in the previous row.
        QTest::newRow("the area allowed with too many values after Yes: left out")
            << "SECTION-I" << QStringList{"THREE-RAD=1#1", "THREE-TEXT=500#450#45#0"}
            << QStringList{"txtPltArea=", "txtActualArea=", "txtAreaAllowed="}
            << QStringList{"SECTION-I/THREE-TEXT: \"500#450#45#0\" has 4 values joined by \"#\", 2 or 3 are read; left out; the "
                           "next save writes \"#\"",
                           "SECTION-I/THREE-RAD value 2: \"1\" was read; the next save writes \"2\""};
        // A digit outside 1, 0 and 2 leaves both of that question's options unset, and the note
        // gives 2 as what the save writes.
        QTest::newRow("Yes/No digit out of range")
            << "SECTION-I" << QStringList{"THREE-RAD=1#3"} << QStringList{"Opt1Y=1", "Opt2Y=0", "Opt2N=0"}
            << QStringList{"SECTION-I/THREE-RAD value 2: \"3\" is not 1, 0 or 2; the next save writes \"2\""};
        QTest::newRow("F.A.R") << "SECTION-I" << QStringList{"TOTALFSI=2.5"} << QStringList{"txtTikaNo=2.5"} << QStringList{};
        // A No to question 7 (Opt5N); the following 2s leave their options unset.
        QTest::newRow("building types after No")
            << "SECTION-II" << QStringList{"SEVEN-RAD=0#2#2#2"} << QStringList{"Opt5N=1", "Opt6Y=0", "Opt6N=0"} << QStringList{};
        // EIGHT-RAD has nine digits and EIGHT-TEXT eight texts. The expected controls sample both,
        // to show that each value lands by its position.
        QTest::newRow("industry block after Yes")
            << "SECTION-II" << QStringList{"EIGHT-RAD=1#1#0#2#2#1#0#2#2", "EIGHT-TEXT=Dyeing#12#3#A#law#Inst#Addr#none"}
            << QStringList{"Opt9Y=1", "Opt10Y=1", "Opt11N=1", "Opt14Y=1", "Opt15N=1", "txtMainProcess=Dyeing", "txtInstNm=Inst",
                           "txtWaste=none"}
            << QStringList{};
        // Zone codes ignore letter case. g3 selects index 7, and the note gives the upper-case
        // code.
        QTest::newRow("zone code in any case") << "SECTION-II" << QStringList{"SIX-A=g3"} << QStringList{"cboZone=7"}
                                               << QStringList{"SECTION-II/SIX-A: \"g3\" was read; the next save writes \"G3\""};
        // R2 matches a list entry whose text has a trailing blank, without a note.
        QTest::newRow("zones with a trailing blank")
            << "SECTION-II" << QStringList{"SIX-A=R2"} << QStringList{"cboZone=1"} << QStringList{};
        QTest::newRow("zone C1") << "SECTION-II" << QStringList{"SIX-A=C1"} << QStringList{"cboZone=2"} << QStringList{};
        // An unknown zone leaves the list at -1, and the save writes it empty.
        QTest::newRow("unknown zone left out") << "SECTION-II" << QStringList{"SIX-A=X9"} << QStringList{"cboZone=-1"}
                                               << QStringList{"SECTION-II/SIX-A: \"X9\" is not a zone of the list; the next save writes "
                                                              "it empty"};
        QTest::newRow("sanction") << "SECTION-II" << QStringList{"FIVE-TEXT=1204#31/12/2023"}
                                  << QStringList{"txtSanctionNo=1204", "DTPicker2=31/12/2023"} << QStringList{};
        // The sanction box takes digits and '.' only, so a text with a letter or '&' is not put
        // into it. Its date is still read.
        QTest::newRow("a sanction number that is no number: its box takes digits and \".\" only")
            << "SECTION-II" << QStringList{"FIVE-TEXT=S&1#31/12/2023"} << QStringList{"txtSanctionNo=", "DTPicker2=31/12/2023"}
            << QStringList{"SECTION-II/FIVE-TEXT value 1: \"S&1\" is not a number; Please State Sanction No. (txtSanctionNo) "
                           "was left as a new window has it; the next save writes it empty"};
        // ELEVEN-TEXT's third and fourth values land in the development-rights and tenement boxes.
        QTest::newRow("development rights") << "SECTION-III" << QStringList{"ELEVEN-RAD=1", "ELEVEN-TEXT=1#2#40#4"}
                                            << QStringList{"Opt18Y=1", "txtDevRights=40", "txtTotTene=4"} << QStringList{};
        // CRLF in the file becomes LF in the box; the Devanagari letter is kept.
        QTest::newRow("remarks with line breaks and Devanagari")
            << "SECTION-III" << QStringList{"REMARK3=a\r\nb \u0915"} << QStringList{"txtRmk3=a\nb \u0915"} << QStringList{};
    }
    void applicationSectionsByPosition()
    {
        QFETCH(QString, section);
        QFETCH(QStringList, values);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, faults);
        // The scripted message handler keeps any box away from the screen. The three annexuretest
        // calls set up the main window, reset state and show the application form before reading.
        ScriptedMessages messages;
        annexuretest::MainWindow();
        annexuretest::Reset();
        annexuretest::ShownForm();

        // The section under test replaces its minimal counterpart, and WriteProposal writes the
        // file to the temporary directory.
        const QString path = WriteProposal(m_dir.filePath("values.xml"),
                                           ReplaceSection(MinimalSections(), section, FieldSectionWith(section, pairsOf(values))));
        // ReadAnnexureXML reads from the shared proposalfile::xmlDoc, so the file is loaded into
        // it rather than into a local document.
        const QString refusal = proposalfile::LoadProposalFile(path, proposalfile::xmlDoc);
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        // The FaultLog in scope collects the notes instead of showing them; lines() returns them
        // in the order they were noted.
        proposalfile::FaultLog log;
        proposalfile::ReadAnnexureXML();
        // Each expected entry splits at its first '=' into a control name on frmAnnexureA and the
        // text ControlValue must give.
        for (const QString& e : expected) {
            const int eq = e.indexOf('=');
            QCOMPARE(ControlValue("frmAnnexureA", e.left(eq)), e.mid(eq + 1));
        }
        QStringList got = log.lines();
        QStringList wanted = faults;
        QCOMPARE(got, wanted);
    }

    // The encodings a proposal file may come in: Windows-1252 (what the
    // program writes), what a byte-order mark says (UTF-8, UTF-16), what the
    // XML declaration names, or UTF-8 when its bytes are UTF-8 and it names
    // no encoding. Read otherwise than as Windows-1252, it is noted once,
    // first; saved again, the title is Windows-1252 with character
    // references.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("faults");
        // Builds the minimal document with the given title, escaped, in SECTION-I. It then swaps
        // the standard declaration for the one given; the default keeps the standard declaration,
        // which names no encoding.
        const auto docWith = [](const QString& title, const QString& declaration = QString(proposalfile::kDeclaration)) {
            return ProposalDocument(ReplaceSection(
                       MinimalSections(), "SECTION-I", FieldSectionWith("SECTION-I", {{"TITLE", proposalfile::Escape(title)}})))
                .replace(QString(proposalfile::kDeclaration), declaration);
        };
        // The suffix of every head note on a file read otherwise than as Windows-1252.
        const QString saves = "; the next save writes it in Windows-1252, each character Windows-1252 cannot hold as a "
                              "character reference";
        // The title's first character of three bytes decides.
        const QString euro = QString::fromUtf8("\"€\" decided it, which as Windows-1252 would read \"â‚¬\"");
        // The head note for UTF-8 decided by its bytes. The title's first three-byte character,
        // the euro sign, is what decided it.
        const QString utf8NoName = "the whole file: read as UTF-8 (its bytes are UTF-8 and it names no encoding; " + euro + ")" + saves;
        // The head note for Windows-1252 decided by a byte that is not UTF-8 where it stands.
        const QString w1252NoName = QString::fromUtf8("the whole file: read as Windows-1252, the encoding the next save writes (its "
                                                      "bytes are not UTF-8 and it names no encoding; \"ü\" decided it, byte FC, which "
                                                      "is not UTF-8 where it stands)");
        // The title mixes characters Windows-1252 holds, a Devanagari syllable it does not hold,
        // and markup characters. Every row therefore exercises character references and escaping
        // on the save.
        const QString title = QString::fromUtf8("é ü € ’ \u0915\u093F & <x>");
        const QString doc = docWith(title);
        // Bytes as the program writes them read quietly: no box at all.
        QTest::newRow("Windows-1252") << convert::EncodeXmlWindows1252(doc) << title << QStringList();
        // Windows-1252 bytes that are also UTF-8, of characters a proposal
        // does not hold, are the program's own.
        for (const QString& own : {QString::fromUtf8("Hauptstraß–Nord"), QString::fromUtf8("Proposed Bungalow CAFÉ’S CORNER")})
            QTest::newRow(qPrintable("Windows-1252 that is also UTF-8: " + own)) << convert::EncodeXmlWindows1252(docWith(own)) << own
                                                                             << QStringList();
        // Read by its bytes, each value they give otherwise read the other
        // way is quoted both ways.
        const QString titleBothWays = QString::fromUtf8("SECTION-I/TITLE: \"é ü € ’ कि & <x>\" was read, its bytes taken as UTF-8; as "
                                                        "Windows-1252 they read \"Ã© Ã¼ â‚¬ â€™ à¤•à¤¿ & <x>\"; the next save "
                                                        "writes \"é ü € ’ कि & <x>\"");
        // The same text as UTF-8, with neither mark nor encoding name. The result is one head
        // note, plus one note for the value that would read differently as Windows-1252.
        QTest::newRow("UTF-8 without a byte-order mark") << doc.toUtf8() << title << QStringList{utf8NoName, titleBothWays};
        // Cutting qstrlen(kDeclaration) characters removes the declaration. The body alone reads
        // the same way.
        QTest::newRow("UTF-8 without a declaration")
            << doc.mid(qstrlen(proposalfile::kDeclaration)).toUtf8() << title << QStringList{utf8NoName, titleBothWays};
        // Writes the document with the title "@" as Windows-1252, then splices raw bytes between
        // the TITLE tags. The title's bytes thereby bypass EncodeXmlWindows1252.
        const auto retyped = [&docWith](const QByteArray& value) {
            return convert::EncodeXmlWindows1252(docWith("@")).replace("<TITLE>@</TITLE>", "<TITLE>" + value + "</TITLE>");
        };
        // A value part of which was retyped in UTF-8 has no UTF-8 reading.
        QTest::newRow("a value half retyped in UTF-8 in the program's file")
            << retyped("M\xFCller Caf\xC3\xA9") << QString::fromUtf8("Müller CafÃ©")
            << QStringList{w1252NoName, QString::fromUtf8("SECTION-I/TITLE: \"Müller CafÃ©\" was read, its bytes taken as Windows-1252; "
                                                          "they are not UTF-8 throughout, so they have no UTF-8 reading; the next save "
                                                          "writes \"Müller CafÃ©\"")};
        QTest::newRow("Devanagari pasted as UTF-8 beside the program's letters")
            << retyped("\xE0\xA4\xB8\xE0\xA4\x81 M\xFCller") << QString::fromUtf16(u"\u00E0\u00A4\u00B8\u00E0\u00A4\u0081 M\u00FCller")
            << QStringList{w1252NoName, QString::fromUtf8("SECTION-I/TITLE: \"à¤¸à¤⟨U+0081⟩ Müller\" was read, its bytes taken as "
                                                          "Windows-1252; they are not UTF-8 throughout, so they have no UTF-8 reading; "
                                                          "the next save writes \"à¤¸à¤⟨U+0081⟩ Müller\"")};
        // The only bytes beyond ASCII are valid UTF-8 of a Latin-1 character, so UTF-8 wins and
        // the head names the character's script.
        QTest::newRow("the only bytes beyond ASCII a value retyped in UTF-8")
            << retyped("\xC2\xA3 500") << QString::fromUtf8("£ 500")
            << QStringList{QString::fromUtf8("the whole file: read as UTF-8 (its bytes are UTF-8 and it names no encoding; \"£\" "
                                             "(Latin-1) decided it, which as Windows-1252 would read \"Â£\")")
                               + saves,
                           QString::fromUtf8("SECTION-I/TITLE: \"£ 500\" was read, its bytes taken as UTF-8; as "
                                                         "Windows-1252 they read \"Â£ 500\"; the next save writes \"£ 500\"")};
        // A declared UTF-8 is used as declared. There is no note quoting the value both ways, only
        // the head with the save suffix.
        QTest::newRow("UTF-8, declared") << docWith(title, "<?xml version='1.0' encoding='UTF-8'?>").toUtf8() << title
                                         << QStringList{"the whole file: read as \"UTF-8\", the encoding its XML declaration names"
                                                        + saves};
        // Windows-1252 bytes under a UTF-8 declaration read quietly as Windows-1252, with no box.
        QTest::newRow("Windows-1252 under a UTF-8 declaration")
            << convert::EncodeXmlWindows1252(docWith(title, "<?xml version='1.0' encoding='UTF-8'?>")) << title << QStringList();
        QTest::newRow("UTF-8 with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + doc.toUtf8() << title
            << QStringList{"the whole file: read as UTF-8, as its byte-order mark says" + saves};
        const QString cafe = QString::fromUtf8("Café Müller");
        // A UTF-8 mark followed by bytes that are not UTF-8: the file is read as Windows-1252. The
        // head has no save suffix, since Windows-1252 is what the save writes.
        QTest::newRow("a UTF-8 mark before Windows-1252")
            << QByteArray("\xEF\xBB\xBF") + convert::EncodeXmlWindows1252(docWith(cafe)) << cafe
            << QStringList{QString::fromUtf8("the whole file: not UTF-8 after its UTF-8 byte-order mark (\"é\" decided it, byte E9, "
                                             "which is not UTF-8 where it stands), so it was read as Windows-1252")};
        // QStringEncoder produces KOI8-R bytes for a Cyrillic title, under a declaration naming
        // the encoding in lower case with blanks around '='. The reader uses the declared name.
        QTest::newRow("KOI8-R, declared")
            << QByteArray(QStringEncoder("KOI8-R").encode(docWith(QString::fromUtf16(u"\u041F\u0443\u043D\u0435"), "<?xml version=\"1.0\" encoding = \"koi8-r\"?>")))
            << QString::fromUtf16(u"\u041F\u0443\u043D\u0435")
            << QStringList{"the whole file: read as \"koi8-r\", the encoding its XML declaration names" + saves};
        // An encoding name the reader does not know falls back to Windows-1252, and the head names
        // both the unknown encoding and the byte that decided.
        QTest::newRow("an unknown encoding named")
            << convert::EncodeXmlWindows1252(docWith(title, "<?xml version='1.0' encoding='x-proposal'?>")) << title
            << QStringList{QString::fromUtf8("the whole file: its XML declaration names the encoding \"x-proposal\", which is not "
                                             "known, so it was read as Windows-1252, the encoding the next save writes (\"é\" decided "
                                             "it, byte E9, which is not UTF-8 where it stands)")};
        // UTF-16 is declared, but the bytes are single-byte, so the file is read as UTF-8, as the
        // bytes allow, with the both-ways note on the title.
        QTest::newRow("UTF-16 named in single bytes")
            << docWith(title, "<?xml version='1.0' encoding='UTF-16'?>").toUtf8() << title
            << QStringList{"the whole file: its XML declaration names the encoding \"UTF-16\", in which its bytes are not "
                           "written, so it was read as UTF-8, as its bytes are (" + euro + ")" + saves, titleBothWays};
        // A code page of single bytes named over UTF-8 of three bytes: an
        // editor saved the file again in UTF-8 and kept the declaration.
        for (const char* name : {"windows-1252", "ISO-8859-1", "ISO-8859-15"})
            QTest::addRow("%s named over UTF-8", name)
                << docWith(title, QStringLiteral("<?xml version='1.0' encoding='%1'?>").arg(QLatin1String(name))).toUtf8() << title
                << QStringList{QStringLiteral("the whole file: its XML declaration names the encoding \"%1\", which its bytes "
                                              "contradict: they are UTF-8 throughout and hold characters of three or four bytes, which "
                                              "text in \"%1\" holds only as garbled UTF-8, so it was read as UTF-8, as its bytes are (")
                                       .arg(QLatin1String(name))
                                   + euro + ")" + saves,
                               titleBothWays};
        // UTF-16 by hand. After the mark, each QChar's code unit goes low byte first for little
        // endian and high byte first for big endian: 'A' (0x41) becomes 41 00 and 00 41.
        // Characters beyond the first plane are already two QChars, so their surrogates are
        // written in order.
        QByteArray le("\xFF\xFE"), be("\xFE\xFF");
        for (const QChar c : docWith(title, "<?xml version='1.0' encoding='UTF-16'?>")) {
            const char16_t u = c.unicode();
            le.append(char(u & 0xFF)).append(char(u >> 8));
            be.append(char(u >> 8)).append(char(u & 0xFF));
        }
        QTest::newRow("UTF-16 little endian")
            << le << title << QStringList{"the whole file: read as UTF-16 little endian, as its byte-order mark says" + saves};
        QTest::newRow("UTF-16 big endian")
            << be << title << QStringList{"the whole file: read as UTF-16 big endian, as its byte-order mark says" + saves};
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        // Both the open and the Save As take their paths from the scripted file dialog, queued
        // with choose() before each menu is triggered.
        ScriptedFileDialogs dialogs;
        QWidget* main = annexuretest::MainWindow();
        dialogs.choose(writeFile("encoded.xml", bytes));
        TRIGGER_MENU(main, "mnuOpen");
        // With no faults expected, no box may appear at all. Otherwise exactly one box appears,
        // whose lines after the head are the expected notes in order.
        if (faults.isEmpty()) {
            QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.prompts().join('|')));
        } else {
            QCOMPARE(messages.shown().size(), 1);
            QCOMPARE(messages.last().prompt.split('\n').mid(1), faults);
        }
        // Whatever the encoding of the file, the title box must show the same text.
        QCOMPARE(frmAnnexureA::get().txtTitle->text(), title);

        const QString saved = m_dir.filePath("encoded again.xml");
        dialogs.choose(saved);
        // Save As writes the proposal again. The checks then require the writer's declaration and
        // the title as Windows-1252 with character references.
        TRIGGER_MENU(main, "mnuSaveAs");
        QFile f(saved);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray written = f.readAll();
        QVERIFY(written.startsWith("<?xml version = '1.0' ?><INWARDINFO"));
        // The title is escaped and encoded exactly as the writer does it, so the expected
        // element's bytes are derived the same way the save derives them.
        const QByteArray element = "<TITLE>" + convert::EncodeXmlWindows1252(proposalfile::Escape(title)) + "</TITLE>";
        QVERIFY2(written.contains(element), qPrintable(QString::fromLatin1(element)));
    }

    // A file with no byte-order mark that names no encoding is read as its
    // bytes say: as UTF-8 where they are UTF-8 throughout and hold a
    // character of three or four bytes, one of Latin-1 (in Windows-1252 "Ã"
    // or "Â" before a sign) or any other that is not, in Windows-1252, an
    // accented capital or "ß" before a sign; as Windows-1252 where they are
    // not UTF-8, or where all they hold beyond ASCII is such capitals before
    // signs, as the program's own files have them, quietly. The head of the
    // box says how it was read and names the character that decided it; each
    // value that reads otherwise the other way is quoted with its own bytes'
    // other reading. Saved, the file opens again quietly to the same values.
    void theBytesDecideHowAFileIsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("values");   // "control=text" of the application form
        QTest::addColumn<QStringList>("faults");   // the box's lines; none: no box
        // The minimal proposal, ASCII, with these bytes as SECTION-I's values.
        const auto with = [](const QList<QPair<QString, QByteArray>>& values) {
            QList<QPair<QString, QString>> marks;
            for (const auto& [element, value] : values)
                marks << qMakePair(element, "@" + element + "@");
            QByteArray bytes = bytesOf(ReplaceSection(MinimalSections(), "SECTION-I", sectionI(marks)));
            for (const auto& [element, value] : values)
                bytes.replace("@" + element.toLatin1() + "@", value);
            return bytes;
        };
        const QString saves = "; the next save writes it in Windows-1252, each character Windows-1252 cannot hold as a "
                              "character reference";
        // A character of two bytes is named with its script.
        const auto utf8 = [&saves](const char* read, const char* other, const char* script = nullptr) {
            return QString::fromUtf8("the whole file: read as UTF-8 (its bytes are UTF-8 and it names no encoding; \"%1\"%3 decided it, "
                                     "which as Windows-1252 would read \"%2\")")
                       .arg(QString::fromUtf8(read), QString::fromUtf8(other),
                            script ? QStringLiteral(" (%1)").arg(QLatin1String(script)) : QString())
                   + saves;
        };
        // Windows-1252 forced by a byte that is not UTF-8 anywhere it stands.
        const QString w1252 = QString::fromUtf8("the whole file: read as Windows-1252, the encoding the next save writes (its bytes are "
                                                "not UTF-8 and it names no encoding; \"ü\" decided it, byte FC, which is not UTF-8 "
                                                "where it stands)");
        // Builds the note quoting a value both ways. The other encoding is Windows-1252 when the
        // value was taken as UTF-8, and UTF-8 otherwise.
        const auto bothWays = [](const char* where, const char* read, const char* as, const char* other) {
            return QString::fromUtf8("SECTION-I/%1: \"%2\" was read, its bytes taken as %3; as %4 they read \"%5\"; the next save writes "
                                     "\"%2\"")
                .arg(QString::fromUtf8(where), QString::fromUtf8(read), QString::fromUtf8(as),
                     QString::fromLatin1(qstrcmp(as, "UTF-8") == 0 ? "Windows-1252" : "UTF-8"), QString::fromUtf8(other));
        };

        // UTF-8 of three or four bytes.
        QTest::newRow("\u2264 15 m retyped in UTF-8 in an ASCII file")
            << with({{"REMARK1", "\xE2\x89\xA4 15 m"}}) << QStringList{QString::fromUtf8("txtRmk1=≤ 15 m")}
            << QStringList{utf8("≤", "â‰¤"), bothWays("REMARK1", "≤ 15 m", "UTF-8", "â‰¤ 15 m")};
        // Values of three-byte and two-byte characters in one file. The head names the title's
        // character, the first decisive one, and every value gets its own note.
        QTest::newRow("a proposal an editor saved again in UTF-8")
            << with({{"TITLE", "\xE2\x82\xB9 500 paid"}, {"APPLICANTNM", "Jos\xC3\xA9 M\xC3\xBCller"},
                     {"APPLICANTADDR", "Rue de l\xE2\x80\x99\xC3\x89glise"}, {"REMARK1", "Soil 25 \xCE\xBCm"}})
            << QStringList{QString::fromUtf8("txtTitle=₹ 500 paid"), QString::fromUtf8("txtApplicantNm=José Müller"),
                           QString::fromUtf8("txtApplicantAddr=Rue de l’Église"), QString::fromUtf8("txtRmk1=Soil 25 μm")}
            << QStringList{utf8("₹", "â‚¹"), bothWays("TITLE", "₹ 500 paid", "UTF-8", "â‚¹ 500 paid"),
                           bothWays("APPLICANTNM", "José Müller", "UTF-8", "JosÃ© MÃ¼ller"),
                           bothWays("APPLICANTADDR", "Rue de l’Église", "UTF-8", "Rue de lâ€™Ã‰glise"),
                           bothWays("REMARK1", "Soil 25 μm", "UTF-8", "Soil 25 Î¼m")};
        // Characters of two bytes that all count for UTF-8 (Latin-1, Latin
        // Extended-A, Greek, Cyrillic, a combining mark after a letter):
        // UTF-8, the first named.
        QTest::newRow("Caf\u00E9 25 \u03BCm in an ASCII file")
            << with({{"REMARK1", "Caf\xC3\xA9 25 \xCE\xBCm"}}) << QStringList{QString::fromUtf8("txtRmk1=Café 25 μm")}
            << QStringList{utf8("é", "Ã©", "Latin-1"), bothWays("REMARK1", "Café 25 μm", "UTF-8", "CafÃ© 25 Î¼m")};
        // A single Greek letter also counts for UTF-8; the head names its script.
        QTest::newRow("25 \u03BCm in an ASCII file") << with({{"REMARK1", "25 \xCE\xBCm"}}) << QStringList{QString::fromUtf8("txtRmk1=25 μm")}
                                                 << QStringList{utf8("μ", "Î¼", "Greek"), bothWays("REMARK1", "25 μm", "UTF-8", "25 Î¼m")};
        QTest::newRow("Soil \u0394 5 sq m in an ASCII file")
            << with({{"REMARK1", "Soil \xCE\x94 5 sq m"}}) << QStringList{QString::fromUtf8("txtRmk1=Soil Δ 5 sq m")}
            << QStringList{utf8("Δ", "Î”", "Greek"), bothWays("REMARK1", "Soil Δ 5 sq m", "UTF-8", "Soil Î” 5 sq m")};
        QTest::newRow("Polish, French and Cyrillic letters in an ASCII file")
            << with({{"TITLE", "Wroc\xC5\x82" "aw, \xC5\x9Aw. C\xC5\x93ur"}, {"APPLICANTADDR", "\xD0\x9F\xD1\x80. 2 \xCF\x80r"}})
            << QStringList{QString::fromUtf8("txtTitle=Wrocław, Św. Cœur"), QString::fromUtf8("txtApplicantAddr=Пр. 2 πr")}
            << QStringList{utf8("ł", "Å‚", "Latin Extended-A"), bothWays("TITLE", "Wrocław, Św. Cœur", "UTF-8", "WrocÅ‚aw, Åšw. CÅ“ur"),
                           bothWays("APPLICANTADDR", "Пр. 2 πr", "UTF-8", "ÐŸÑ€. 2 Ï€r")};
        // A combining mark after a letter counts for UTF-8. Its Windows-1252 reading holds a C1
        // control, which the notes show by its code.
        QTest::newRow("a letter in decomposed form in an ASCII file")
            << with({{"APPLICANTNM", "Jose\xCC\x81"}}) << QStringList{QString::fromUtf8("txtApplicantNm=Jose\u0301")}
            << QStringList{utf8("e\u0301", "e\u00CC\u27E8U+0081\u27E9", "a combining mark after a letter"),
                           bothWays("APPLICANTNM", "Jose\u0301", "UTF-8", "Jose\u00CC\u27E8U+0081\u27E9")};
        // Characters of two bytes that all count for Windows-1252 (Latin
        // Extended-B, IPA, the spacing modifiers, Syriac, NKo, the C1
        // controls): the old program's accented capitals and "ß" before a
        // sign, read quietly as written.
        QTest::newRow("the old program's capitals before signs")
            << with({{"TITLE", "CAF\xC9\x85 ANDR\xC9\x84 NESTL\xC9\xAE"}, {"APPLICANTNM", "FRAN\xC7\x96 ZO\xCB\x92S D\xDC\x92S"},
                     {"APPLICANTADDR", "Hauptstra\xDF\x96Nord"}, {"REMARK1", "JOS\xC9\x92S CH\xC2\x85"}})
            << QStringList{QString::fromUtf8("txtTitle=CAFÉ… ANDRÉ„ NESTLÉ®"), QString::fromUtf8("txtApplicantNm=FRANÇ– ZOË’S DÜ’S"),
                           QString::fromUtf8("txtApplicantAddr=Hauptstraß–Nord"), QString::fromUtf8("txtRmk1=JOSÉ’S CHÂ…")}
            << QStringList();
        // Both kinds: the kind more of them count for, UTF-8 where as many
        // do; every value that reads otherwise is quoted both ways.
        QTest::newRow("a capital before a sign beside UTF-8 of Latin-1, as many of each")
            << with({{"TITLE", "CAF\xC9\x85"}, {"APPLICANTNM", "Jos\xC3\xA9"}})
            << QStringList{QString::fromUtf8("txtTitle=CAFɅ"), QString::fromUtf8("txtApplicantNm=José")}
            << QStringList{QString::fromUtf8("the whole file: read as UTF-8 (its bytes are UTF-8 and it names no encoding; its characters "
                                             "of two bytes weigh as much for UTF-8 as for Windows-1252, 1 each, and then UTF-8 is taken: "
                                             "\"é\" (Latin-1) decided it, which as Windows-1252 would read \"Ã©\"; \"Ʌ\" (Latin "
                                             "Extended-B) would read \"É…\" as Windows-1252)")
                               + saves,
                           bothWays("TITLE", "CAFɅ", "UTF-8", "CAFÉ…"), bothWays("APPLICANTNM", "José", "UTF-8", "JosÃ©")};
        // Five Cyrillic letters weigh 5 for UTF-8 against the single Latin Extended-B pair for
        // Windows-1252, so the file is read as UTF-8.
        QTest::newRow("\u0416\u0438\u043B\u043E\u0439 after a capital before a sign, more for UTF-8")
            << with({{"TITLE", "KAL\xC9\x85"}, {"APPLICANTADDR", "\xD0\x96\xD0\xB8\xD0\xBB\xD0\xBE\xD0\xB9"}})
            << QStringList{QString::fromUtf8("txtTitle=KALɅ"), QString::fromUtf8("txtApplicantAddr=Жилой")}
            << QStringList{QString::fromUtf8("the whole file: read as UTF-8 (its bytes are UTF-8 and it names no encoding; its characters "
                                             "of two bytes weigh 5 for UTF-8 against 1 for Windows-1252: \"Ж\" (Cyrillic) decided it, "
                                             "which as Windows-1252 would read \"Ð–\"; \"Ʌ\" (Latin Extended-B) would read \"É…\" as "
                                             "Windows-1252)")
                               + saves,
                           bothWays("TITLE", "KALɅ", "UTF-8", "KALÉ…"), bothWays("APPLICANTADDR", "Жилой", "UTF-8", "Ð–Ð¸Ð»Ð¾Ð¹")};
        // The two Latin Extended-B pairs weigh 2 for Windows-1252, and the Latin Extended-A one
        // weighs 1 for UTF-8. Windows-1252 wins, and the Latin Extended-A pair is named as what
        // would read otherwise.
        QTest::newRow("the old program's DR\u00C4\u201D, of Latin Extended-A, among its other capitals, more for Windows-1252")
            << with({{"TITLE", "CAF\xC9\x85 DR\xC4\x94"}, {"APPLICANTNM", "FRAN\xC7\x96"}})
            << QStringList{QString::fromUtf8("txtTitle=CAFÉ… DRÄ”"), QString::fromUtf8("txtApplicantNm=FRANÇ–")}
            << QStringList{QString::fromUtf8("the whole file: read as Windows-1252, the encoding the next save writes (its bytes are UTF-8 "
                                             "and it names no encoding; its characters of two bytes weigh 2 for Windows-1252 against 1 "
                                             "for UTF-8: \"É…\" decided it, which as UTF-8 would read \"Ʌ\" (Latin Extended-B); "
                                             "\"Ä”\" would read \"Ĕ\" (Latin Extended-A) as UTF-8)"),
                           bothWays("TITLE", "CAFÉ… DRÄ”", "Windows-1252", "CAFɅ DRĔ"),
                           bothWays("APPLICANTNM", "FRANÇ–", "Windows-1252", "FRANǖ")};
        // Not UTF-8: Windows-1252, each value retyped in UTF-8 quoted with
        // its own UTF-8 reading.
        QTest::newRow("\u2264 15 m retyped in UTF-8 in a Windows-1252 file")
            << with({{"APPLICANTNM", "M\xFCller"}, {"REMARK1", "\xE2\x89\xA4 15 m"}})
            << QStringList{QString::fromUtf8("txtApplicantNm=Müller"), QString::fromUtf8("txtRmk1=â‰¤ 15 m")}
            << QStringList{w1252, bothWays("REMARK1", "â‰¤ 15 m", "Windows-1252", "≤ 15 m")};
        QTest::newRow("Soil \u0394 5 sq m retyped in UTF-8 in a Windows-1252 file")
            << with({{"TITLE", "NESTL\xC9\xAE"}, {"APPLICANTNM", "M\xFCller"}, {"REMARK1", "Soil \xCE\x94 5 sq m"}})
            << QStringList{QString::fromUtf8("txtTitle=NESTLÉ®"), QString::fromUtf8("txtRmk1=Soil Î” 5 sq m")}
            << QStringList{w1252, bothWays("REMARK1", "Soil Î” 5 sq m", "Windows-1252", "Soil Δ 5 sq m")};
        QTest::newRow("Caf\u00E9 25 \u03BCm retyped in UTF-8 in a Windows-1252 file")
            << with({{"TITLE", "CAF\xC9\x85"}, {"APPLICANTNM", "M\xFCller"}, {"REMARK1", "Caf\xC3\xA9 25 \xCE\xBCm"}})
            << QStringList{QString::fromUtf8("txtTitle=CAFÉ…"), QString::fromUtf8("txtRmk1=CafÃ© 25 Î¼m")}
            << QStringList{w1252, bothWays("REMARK1", "CafÃ© 25 Î¼m", "Windows-1252", "Café 25 μm")};
    }
    void theBytesDecideHowAFileIsRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, values);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QWidget* main = annexuretest::MainWindow();
        // Expected entries split at the first '=' into a control of frmAnnexureA and its text. The
        // same check runs after the first open and after the reopen.
        const auto readsAsExpected = [&values] {
            for (const QString& v : values) {
                const qsizetype eq = v.indexOf('=');
                QCOMPARE(ControlValue("frmAnnexureA", v.left(eq)), v.mid(eq + 1));
            }
        };
        dialogs.choose(writeFile("by its bytes.xml", bytes));
        TRIGGER_MENU(main, "mnuOpen");
        // Unlike the other encoding test, this compares only the lines after each head, so a row
        // with no faults expects no lines at all.
        QCOMPARE(faultLines(messages.prompts()), faults);
        readsAsExpected();
        // Saved, it opens again quietly to the same values.
        const QString saved = m_dir.filePath("by its bytes saved.xml");
        dialogs.choose(saved);
        TRIGGER_MENU(main, "mnuSaveAs");
        // Clearing the recorded prompts makes the second open's prompts the only ones checked.
        messages.clear();
        dialogs.choose(saved);
        TRIGGER_MENU(main, "mnuOpen");
        QVERIFY2(messages.prompts().isEmpty(), qPrintable(messages.prompts().join('|')));
        readsAsExpected();
    }

    // The head of the box says what its lines tell: how the file's
    // characters were read, with the values that read otherwise the other
    // way, and the values that could not be read as the file holds them.
    void theBoxHeadSaysWhatHappened_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("head");   // "%1": the file's name
        // The title placeholder is swapped for raw bytes after encoding. caseType replaces the
        // minimal NEW, so RES, no case type of the list, adds a note about a value that could not
        // be read.
        const auto with = [](const QByteArray& title, const QByteArray& caseType) {
            QString sectionI = FieldSectionWith("SECTION-I", {{"TITLE", "@TITLE@"}});
            sectionI.replace("<CASETYPE>NEW</CASETYPE>", "<CASETYPE>" + QString::fromLatin1(caseType) + "</CASETYPE>");
            return bytesOf(ReplaceSection(MinimalSections(), "SECTION-I", sectionI)).replace("@TITLE@", title);
        };
        // These bytes are valid UTF-8 of the Greek letter, used in every row; an extra byte that
        // is not UTF-8 makes a row's file Windows-1252.
        const QByteArray delta = "Soil \xCE\x94 5 sq m";
        // The head differs by how the file was read and by whether any value could not be read as
        // the file holds it. Each of the six rows covers one combination.
        QTest::newRow("UTF-8 read as UTF-8") << with(delta, "NEW")
                                             << "The file \"%1\" was read as UTF-8, and these values of it read otherwise as Windows-1252:";
        QTest::newRow("UTF-8 read as UTF-8, a value not read")
            << with(delta, "RES")
            << "The file \"%1\" was read as UTF-8, and these values of it read otherwise as Windows-1252 or could not be read as the "
               "file holds them:";
        QTest::newRow("a value retyped in UTF-8 in a Windows-1252 file")
            << with(delta + " M\xFCller", "NEW")
            << "The file \"%1\" was read as Windows-1252, and these values of it read otherwise as UTF-8:";
        // With a byte-order mark, the head speaks of how the characters were read, not of an
        // encoding chosen from the bytes.
        QTest::newRow("a byte-order mark") << "\xEF\xBB\xBF" + with(delta, "NEW") << "How the characters of \"%1\" were read:";
        QTest::newRow("a byte-order mark, a value not read")
            << "\xEF\xBB\xBF" + with(delta, "RES")
            << "How the characters of \"%1\" were read, and the values of it that could not be read as the file holds them:";
        QTest::newRow("Windows-1252, a value not read") << with("M\xFCller", "RES")
                                                        << "These values of \"%1\" could not be read as the file holds them:";
    }
    void theBoxHeadSaysWhatHappened()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, head);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QString path = writeFile("head.xml", bytes);
        dialogs.choose(path);
        TRIGGER_MENU(annexuretest::MainWindow(), "mnuOpen");
        QCOMPARE(messages.shown().size(), 1);
        // The read box uses kReadTitle, which separates it from refusals; those use kOpenTitle.
        QCOMPARE(messages.last().title, proposalfile::kReadTitle);
        // %1 is filled with the native path, so the head's quoting of the file name is checked
        // exactly.
        QCOMPARE(messages.last().prompt.section('\n', 0, 0), head.arg(QDir::toNativeSeparators(path)));
    }

    // The old program's file with an owner's name of an accented capital
    // before a sign ("KALÉ…", "NESTLÉ®"), in a 7/12 record and in its ULC
    // block's owner lists, and nothing else beyond ASCII: it opens quietly as
    // written and saves as it came.
    void anOwnerOfACapitalBeforeASignReadsAsWritten_data()
    {
        QTest::addColumn<QByteArray>("owner");
        // Each owner is written as Windows-1252 bytes whose pairs would also form UTF-8
        // characters; the row name is their Windows-1252 reading.
        for (const char* owner : {"KAL\xC9\x85", "CAF\xC9\x85", "ANDR\xC9\x84", "JOS\xC9\x92S", "FRAN\xC7\x96", "NESTL\xC9\xAE",
                                  "Hauptstra\xDF\x96Nord", "ZO\xCB\x92S"})
            QTest::newRow(qPrintable(convert::DecodeWindows1252(owner))) << QByteArray(owner);
    }
    void anOwnerOfACapitalBeforeASignReadsAsWritten()
    {
        QFETCH(QByteArray, owner);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        // Two texts of the fixture that hold bytes beyond ASCII are replaced with ASCII, so the
        // owner names are the only such bytes in the file.
        QByteArray bytes = FileBytes(fixturePath("proposals/full.xml"))
                               .replace("caf\xE9 \x91\x80\x92", "cafe")
                               .replace("State Bank \xE9", "State Bank");
        // The owner text appears exactly three times in full.xml, so the replacement reaches the
        // 7/12 record and both ULC owner lists.
        QCOMPARE(bytes.count("Owner A &amp; Sons"), 3);
        bytes.replace("Owner A &amp; Sons", owner + " &amp; Sons");
        // OpenAndSaveAs opens the bytes and saves them through the scripted dialogs; the slot
        // compares the saved bytes with the bytes opened.
        const QByteArray saved = OpenAndSaveAs(annexuretest::MainWindow(), m_dir.path(), "kale", bytes, dialogs);
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        // The save must reproduce the file byte for byte, so the owner bytes stay Windows-1252 and
        // are not turned into references. FirstDifference locates any mismatch.
        QVERIFY2(saved == bytes, qPrintable(FirstDifference(bytes, saved)));
    }

    // The note on how the whole file was read comes first in the box, then
    // those on each value its bytes give otherwise read the other way, before
    // the notes on values read elsewhere than the file puts them.
    void noteOnTheWholeFileComesFirst()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        // A UTF-8 title and an unknown child EXTRA after SECTION-I's elements. The result is three
        // notes of different kinds in one box.
        QString sectionI = FieldSectionWith("SECTION-I", {{"TITLE", QString::fromUtf8("Café")}});
        sectionI.replace("</SECTION-I>", "<EXTRA>x</EXTRA></SECTION-I>");
        // UTF-8 with neither mark nor encoding name, so the bytes decide the reading.
        dialogs.choose(writeFile("first.xml", ProposalDocument(ReplaceSection(MinimalSections(), "SECTION-I", sectionI)).toUtf8()));
        TRIGGER_MENU(annexuretest::MainWindow(), "mnuOpen");
        QCOMPARE(messages.shown().size(), 1);
        // The order is checked exactly: the whole-file note, then the both-ways note on the title,
        // then the left-out child.
        QCOMPARE(messages.last().prompt.split('\n').mid(1),
                 QStringList({QString::fromUtf8("the whole file: read as UTF-8 (its bytes are UTF-8 and it names no encoding; \"é\" "
                                                "(Latin-1) decided it, which as Windows-1252 would read \"Ã©\"); the next save writes it in "
                                                "Windows-1252, each character Windows-1252 cannot hold as a character reference"),
                              QString::fromUtf8("SECTION-I/TITLE: \"Café\" was read, its bytes taken as UTF-8; as Windows-1252 they read "
                                                "\"CafÃ©\"; the next save writes \"Café\""),
                              "SECTION-I/EXTRA: stands after the 22 elements of SECTION-I; EXTRA \"x\" was left out; the next save "
                              "leaves it out"}));
        QCOMPARE(frmAnnexureA::get().txtTitle->text(), QString::fromUtf8("Café"));
    }

    // A value read both ways that a reader also changes: the reader's own
    // note says what the save writes of it, and the note on its bytes leaves
    // that to it, also where the reader names the value by its number or its
    // block in brackets.
    void aValueReadBothWaysThatAReaderChangesIsToldByIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("bothWays");   // the note on the value's bytes
        // Placeholders in the escaped section are swapped for raw bytes after encoding.
        const QString sectionI = FieldSectionWith("SECTION-I", {{"TITLE", "@title"}, {"PLOTNO", "@plot"}});
        // The title's byte is not UTF-8, which forces Windows-1252. The plot number holds a UTF-8
        // pair with blanks at its ends, which its reader changes on the save, so it gets both a
        // bytes note and the reader's note.
        QTest::newRow("blanks at the ends of a plot number")
            << convert::EncodeXmlWindows1252(ProposalDocument(ReplaceSection(MinimalSections(), "SECTION-I", sectionI)))
                   .replace("@title", "M\xFCller")
                   .replace("@plot", " 12 Caf\xC3\xA9 ")
            << QString::fromUtf8("SECTION-I/PLOTNO: \"·12 CafÃ©·\" was read, its bytes taken as Windows-1252; as UTF-8 they read "
                                 "\"·12 Café·\"; what the next save writes is said below");
        // In full.xml, a UTF-8 pair lands in a ULC block's owner list. The save writes that list
        // as the extract's owners, so its reader has its own note.
        QTest::newRow("an owner of a ULC block, which the save writes as the extract's")
            << FileBytes(fixturePath("proposals/full.xml"))
                   .replace("<AREADIVISION>Owner A", "<AREADIVISION>Jos\xC3\xA9 Owner A")
            << QString::fromUtf8("NTS/ULCORDER-SCRUTINY/EXTRACT-1/AREADIVISION: \"JosÃ© Owner A & Sons,Owner B#1250.5#0\" was read, its "
                                 "bytes taken as Windows-1252; as UTF-8 they read \"José Owner A & Sons,Owner B#1250.5#0\"; what the "
                                 "next save writes is said below");
    }
    void aValueReadBothWaysThatAReaderChangesIsToldByIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, bothWays);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        dialogs.choose(writeFile("both ways.xml", bytes));
        TRIGGER_MENU(annexuretest::MainWindow(), "mnuOpen");
        QCOMPARE(messages.shown().size(), 1);
        const QStringList lines = messages.last().prompt.split('\n').mid(1);
        QVERIFY(lines.size() > 1);
        // The file must be read as Windows-1252, and the both-ways note must come right after the
        // head.
        QVERIFY2(lines.first().startsWith("the whole file: read as Windows-1252"), qPrintable(lines.first()));
        QCOMPARE(lines[1], bothWays);
        // The reader's note on the value says what the save writes.
        const QString place = bothWays.section(": ", 0, 0).section('/', -1);
        QVERIFY2(std::any_of(lines.cbegin() + 2, lines.cend(),
                             [&place](const QString& line) {
                                 return line.section(": ", 0, 0).contains(place) && line.contains("the next save writes");
                             }),
                 qPrintable(lines.join('\n')));
    }

    // A file that is refused leaves the proposal on screen exactly as it was.
    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QStringList minimal = MinimalSections();
        // Every row must be refused. The slot then checks that nothing on screen or in the project
        // state moved.
        QTest::newRow("not XML") << QByteArray("garbage") << "Line 1";
        QTest::newRow("truncated") << bytesOf(minimal).left(500) << "Line 1";
        QTest::newRow("another root") << QByteArray("<PROPOSAL></PROPOSAL>") << "the root element is PROPOSAL";
        QTest::newRow("section missing") << bytesOf(ReplaceSection(minimal, "ANNEXUREB", QString())) << "ANNEXUREB is missing";
        QStringList twice = minimal;
        // Inserting minimal[0] at 1 repeats the first section right after itself.
        twice.insert(1, minimal[0]);
        QTest::newRow("section repeated") << bytesOf(twice) << "appears twice";
        QString shortV = FieldSectionWith("SECTION-V");
        shortV.replace("<REMARK5></REMARK5>", "");
        // Without REMARK5, SECTION-V has 17 children where 18 are read.
        QTest::newRow("section too short") << bytesOf(ReplaceSection(minimal, "SECTION-V", shortV)) << "17 child elements, 18";
        // A DOCTYPE with an external entity and no XML declaration.
        QTest::newRow("entities") << QByteArray("<!DOCTYPE INWARDINFO [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><INWARDINFO>&x;</INWARDINFO>")
                                  << "document type declaration";
    }
    void refusedFileChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        auto* main = static_cast<mdiInterface*>(annexuretest::MainWindow());
        // mnuNew gives a fresh proposal. A title and a kept discretion text are then set, so that
        // any change made by the refused open would show.
        TRIGGER_MENU(main, "mnuNew");
        frmAnnexureA::get().txtTitle->setText("On screen");
        mdlProject::strDiscNewXML = "<DISC-NEW>kept</DISC-NEW>";
        // The caption, the New and Opened flags and the Save As menu state are taken before the
        // open. All must be equal after it.
        const QString caption = main->caption();
        const bool newProposal = mdlProject::NewProposal, opened = mdlProject::ProposalOpened;
        const bool saveAsAvailable = main->mnuSaveAs->isEnabled();

        const QString path = writeFile("refused.xml", bytes);
        dialogs.choose(path);
        TRIGGER_MENU(main, "mnuOpen");
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY2(messages.last().prompt.contains(expected), qPrintable(messages.last().prompt));
        QVERIFY(messages.last().prompt.contains(path));
        // Refusals use kOpenTitle; read notes use kReadTitle.
        QCOMPARE(messages.last().title, proposalfile::kOpenTitle);
        QCOMPARE(frmAnnexureA::get().txtTitle->text(), QStringLiteral("On screen"));
        QCOMPARE(mdlProject::strDiscNewXML, QStringLiteral("<DISC-NEW>kept</DISC-NEW>"));
        QCOMPARE(main->caption(), caption);
        QCOMPARE(mdlProject::NewProposal, newProposal);
        QCOMPARE(mdlProject::ProposalOpened, opened);
        QCOMPARE(main->mnuSaveAs->isEnabled(), saveAsAvailable);
    }

    // A file the XML parser refuses: the box says, after the line, column
    // and reason, where the reading stopped: in which element, after which,
    // and the text on either side, marked as a note marks a value.
    void parserRefusalSaysWhere_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("stop");
        // The fixtures are decoded from Windows-1252, so each row can edit text and re-encode it
        // as Windows-1252 or UTF-8.
        const QString golden = convert::DecodeWindows1252(FileBytes(fixturePath("proposals/full.xml")));
        const QString minimal = convert::DecodeWindows1252(FileBytes(fixturePath("proposals/minimal.xml")));
        const QByteArray bom("\xEF\xBB\xBF");

        // A zero-width space in a tag name is an invalid XML name. The stop line gives the path
        // and the preceding element, with the text on either side cut by an ellipsis and the
        // invisible character shown by its code.
        QTest::newRow("a zero-width space in Extract2 of the golden file, UTF-8 with a mark")
            << bom + QString(golden).replace("Extract2>", QString::fromUtf8("Extract\u200B2>")).toUtf8() << "Invalid XML name."
            << QString::fromUtf8("The reading stopped in INWARDINFO/NTS/a712Extract, after its element Extract1, between "
                                 "\"…1</PAH1></Extract1><Extract⟨U+200B⟩2>\" and \"<Static>46##13/03/2009#F-101#1…\".");
        // A combining grapheme joiner in a tag name: the reading stops in NTS, before any element
        // of it.
        QTest::newRow("a combining grapheme joiner in NAOrder, UTF-8")
            << QString(minimal).replace("NAOrder>", QString::fromUtf8("NA\u034FOrder>")).toUtf8() << "Invalid XML name."
            << QString::fromUtf8("The reading stopped in INWARDINFO/NTS, between \"…36></ANNEXUREB><NTS><NA⟨U+034F⟩Order>\" and "
                                 "\"<OrderNo></OrderNo><OrderDate>…\".");
        // A closing OWNER2 where OWNER1 is open gives a tag mismatch. The stop path runs down to
        // OWNER1, the element still open.
        QTest::newRow("a mismatched tag deep in the file")
            << convert::EncodeXmlWindows1252(QString(golden).replace("#Sign#1</OWNER1><NoOfPAH>0", "#Sign#1</OWNER2><NoOfPAH>0"))
            << "Opening and ending tag mismatch."
            << QString::fromUtf8("The reading stopped in INWARDINFO/NTS/a712Extract/Extract2/OWNER1, between "
                                 "\"…>Owner &#x915;#Sign#1</OWNER2>\" and \"<NoOfPAH>0</NoOfPAH></Extract2…\".");
        QByteArray nul = convert::EncodeXmlWindows1252(minimal);
        // "<TITLE>Row" is 10 characters, so the NUL goes right after "Row". The quoted text before
        // the stop then ends with the NUL marked.
        nul.insert(nul.indexOf("<TITLE>Row") + 10, '\0');
        QTest::newRow("a NUL in a value") << nul << "The character U+0000 is not allowed in an XML document."
                                          << QString::fromUtf8("The reading stopped in INWARDINFO/SECTION-I/TITLE, between "
                                                               "\"…NT='BP'><SECTION-I><TITLE>Row⟨U+0000⟩\" and "
                                                               "\"·houses</TITLE><CASETYPE>NEW</…\".");
        // nbsp is not one of XML's predefined entities, and the file declares none.
        QTest::newRow("an entity not declared")
            << convert::EncodeXmlWindows1252(QString(minimal).replace("<TITLE>Row houses", "<TITLE>Row&nbsp;houses"))
            << "Entity 'nbsp' not declared."
            << QString::fromUtf8("The reading stopped in INWARDINFO/SECTION-I/TITLE, between \"…P'><SECTION-I><TITLE>Row&nbsp;\" "
                                 "and \"houses</TITLE><CASETYPE>NEW</C…\".");
        // The minimal fixture without its declaration, so the next row can put one with a DOCTYPE
        // in front.
        const QString body = minimal.mid(qstrlen(proposalfile::kDeclaration));
        QTest::newRow("a document type declaring entities")
            << ("<?xml version='1.0'?><!DOCTYPE INWARDINFO [<!ENTITY a \"aaaaaaaaaa\">]>" + body.toUtf8())
            << "The document type declaration defines entities or names an external file; such a document is not read."
            << QString::fromUtf8("The reading stopped before the root element, between \"…FO [<!ENTITY a \"aaaaaaaaaa\">]>\" and "
                                 "\"<INWARDINFO DEPARTMENT='BP'><S…\".");
        // 1000 nested elements against a limit of 8. The stop path has eight levels: INWARDINFO,
        // ANNEXUREB and six "a".
        QByteArray deep = "<?xml version='1.0'?><INWARDINFO><ANNEXUREB>";
        for (int i = 0; i < 1000; ++i)
            deep += "<a>";
        QTest::newRow("nested too deep") << deep << "Elements are nested more than 8 levels deep."
                                         << QString::fromUtf8("The reading stopped in INWARDINFO/ANNEXUREB/a/a/a/a/a/a, between "
                                                              "\"…NNEXUREB><a><a><a><a><a><a><a>\" and \"<a><a><a><a><a><a><a><a><a><a>…\".");
        const QByteArray whole = FileBytes(fixturePath("proposals/full.xml"));
        // The bytes are cut just before Remark712, so the parser reaches the end inside
        // a712Extract, after Extract2.
        QTest::newRow("a truncated file") << whole.left(whole.indexOf("<Remark712>")) << "Premature end of document."
                                          << QString::fromUtf8("The reading stopped in INWARDINFO/NTS/a712Extract, after its element "
                                                               "Extract2, at the end of the file, after "
                                                               "\"…NoOfPAH>0</NoOfPAH></Extract2>\".");
        // Text before the root: the parser stops after the first character.
        QTest::newRow("text before the root") << QByteArray("Plot 12") << "Start tag expected."
                                              << "The reading stopped before the root element, between \"P\" and \"lot 12\".";
        // An empty file has no position to quote, so the stop line says that it holds no text.
        QTest::newRow("an empty file") << QByteArray() << "Premature end of document." << "The file holds no text.";
    }
    void parserRefusalSaysWhere()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(QString, stop);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QString path = writeFile("refused by the parser.xml", bytes);
        dialogs.choose(path);
        TRIGGER_MENU(annexuretest::MainWindow(), "mnuOpen");
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.last().title, proposalfile::kOpenTitle);
        // Exactly three lines: the head naming the file, "Line N, column M: reason", and the line
        // saying where the reading stopped.
        const QStringList lines = messages.last().prompt.split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].contains(QDir::toNativeSeparators(path)));
        // The position's numbers vary with the bytes, so only their form is matched; the reason
        // must end the line.
        QVERIFY2(QRegularExpression("^Line \\d+, column \\d+: ").match(lines[1]).hasMatch() && lines[1].endsWith(": " + reason),
                 qPrintable(lines[1]));
        QCOMPARE(lines[2], stop);
    }

    // The lists the reader sets report their chosen item to screen readers
    // as a choice the user made does: the item their list marks as
    // selected, besides the value; the caption stays the name.
    void openedListsReportTheirChosenItem_data()
    {
        // Each row names one list control the reader sets from the file, together with the caption
        // screen readers must report as its name.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("caption");
        QTest::newRow("case type") << "cboCaseType" << "Case Type";
        QTest::newRow("major use") << "cboProposalTyp" << "Major use of plot ";
        QTest::newRow("project") << "cboProposProj" << "Proposed Project";
        QTest::newRow("village") << "cboSector" << "Village Name";
        QTest::newRow("zone") << "cboZone" << "In what zone does the plot fall ?";
    }
    void openedListsReportTheirChosenItem()
    {
        QFETCH(QString, list);
        QFETCH(QString, caption);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        // full.xml gives every listed control a chosen item, which the first check relies on.
        dialogs.choose(fixturePath(QStringLiteral("proposals/full.xml")));
        TRIGGER_MENU(annexuretest::MainWindow(), "mnuOpen");
        auto* combo = static_cast<ComboBox*>(frmAnnexureA::get().control(list));
        QVERIFY(combo->listIndex() >= 0);

        // The accessible interface must report the caption as the name and the shown text as the
        // value.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(iface->text(QAccessible::Name), caption);
        QCOMPARE(iface->text(QAccessible::Value), combo->text());
        // The combo's first accessible child exposes its items as a table. The item chosen by the
        // reader must be its single selected cell.
        QAccessibleTableInterface* items = iface->child(0)->tableInterface();
        QVERIFY(items);
        const QList<QAccessibleInterface*> chosen = items->selectedCells();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first()->text(QAccessible::Name), combo->text());

        // Another item set by code is the one marked; none set, none.
        combo->setListIndex(combo->listIndex() == 0 ? 1 : 0);
        QCOMPARE(items->selectedCells().size(), 1);
        QCOMPARE(items->selectedCells().first()->text(QAccessible::Name), combo->text());
        // -1 clears the choice, and the table then reports no selected cell.
        combo->setListIndex(-1);
        QCOMPARE(items->selectedCells().size(), 0);
    }

    // Faulty values of a file that passes: every sound value is read, the
    // faults are shown together in one box, one line each.
    void faultyValuesAreReportedOnce()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QWidget* main = annexuretest::MainWindow();
        QStringList sections = MinimalSections();
        // Two unreadable values among sound ones in SECTION-I, and a two-digit SEVEN-RAD. The
        // sound values must all still arrive.
        sections = ReplaceSection(sections, "SECTION-I",
                                  FieldSectionWith("SECTION-I", pairsOf({"TITLE=Sound", "PROPOSALDATE=32/13/2020",
                                                                         "SECTOR=abc", "PLOTNO=12"})));
        sections = ReplaceSection(sections, "SECTION-II",
                                  FieldSectionWith("SECTION-II", pairsOf({"SEVEN-RAD=1#1", "REMARK2=Also sound"})));
        dialogs.choose(WriteProposal(m_dir.filePath("faults.xml"), sections));
        TRIGGER_MENU(main, "mnuOpen");
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.last().title, proposalfile::kReadTitle);
        const QStringList lines = messages.last().prompt.split('\n');
        // One head and three fault lines; the sound values give no lines.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].contains("faults.xml"));
        QCOMPARE(lines[1], "SECTION-I/PROPOSALDATE: \"32/13/2020\" is not a date; the next save writes \""
                               + convert::FormatDate(QDate::currentDate()) + "\"");
        QCOMPARE(lines[2], QStringLiteral("SECTION-I/SECTOR: \"abc\" is not a village number; the next save writes it empty"));
        QVERIFY(lines[3].startsWith("SECTION-II/SEVEN-RAD: \"1#1\" has 2 values"));
        frmAnnexureA& f = frmAnnexureA::get();
        QCOMPARE(f.txtTitle->text(), QStringLiteral("Sound"));
        QCOMPARE(f.txtpltno->text(), QStringLiteral("12"));
        QCOMPARE(f.txtRmk2->text(), QStringLiteral("Also sound"));
        // The short SEVEN-RAD group is left out whole, so neither of its Yes options is set.
        QVERIFY(!f.Opt5Y->value() && !f.Opt6Y->value());
    }

    // However many faults a file has, the box shows the first 20 lines and
    // counts the rest.
    void faultBoxShowsTwentyLinesAndCountsTheRest_data()
    {
        QTest::addColumn<int>("faults");
        QTest::addColumn<QString>("last");
        QTest::newRow("20 faults, all shown") << 20 << "row 20: bad";
        QTest::newRow("21 faults") << 21 << QString::fromUtf8("… and 1 more");
        QTest::newRow("5000 faults") << 5000 << QString::fromUtf8("… and 4980 more");
    }
    void faultBoxShowsTwentyLinesAndCountsTheRest()
    {
        QFETCH(int, faults);
        QFETCH(QString, last);
        ScriptedMessages messages;
        {
            // The log is scoped: the box is shown by show(), and the log ends before the counts
            // are checked.
            proposalfile::FaultLog log;
            // Fault(place, text) adds the line "place: text", so the lines are "row 1: bad" to
            // "row N: bad".
            for (int i = 1; i <= faults; ++i)
                proposalfile::Fault(QStringLiteral("row %1").arg(i), "bad");
            log.show("many.xml");
        }
        QCOMPARE(messages.shown().size(), 1);
        const QStringList lines = messages.last().prompt.split('\n');
        // One head, at most 20 fault lines, and one count line beyond 20. For 21 faults that is 1
        // + 20 + 1 = 22 lines; for 5000 it is also 22, ending with "… and 4980 more" (5000 − 20).
        QCOMPARE(lines.size(), 1 + qMin(faults, 20) + (faults > 20 ? 1 : 0));
        QVERIFY(lines.first().contains("many.xml"));
        // Index 20 is the 20th fault, because index 0 is the head.
        QCOMPARE(lines[20], QStringLiteral("row 20: bad"));
        QCOMPARE(lines.last(), last);
        // Every line goes with the box, behind its details.
        const QStringList details = messages.last().details.split('\n');
        // The details carry every fault, however many the prompt leaves out, with the last one at
        // the end.
        QCOMPARE(details.size(), faults);
        QCOMPARE(details.last(), QStringLiteral("row %1: bad").arg(faults));
        // MakeBox builds the real QMessageBox from the request. Its detailed text must be the
        // request's details unchanged.
        const std::unique_ptr<QMessageBox> box = msg::MakeBox(messages.last());
        QCOMPARE(box->detailedText(), messages.last().details);
    }

    // The notes on something read elsewhere than the file puts it come
    // first, however late they were noted; the rest keep their order, and
    // the box's details list all of them in that order.
    void notesOnWhatWentElsewhereComeFirst()
    {
        ScriptedMessages messages;
        {
            proposalfile::FaultLog log;
            // Rows 493 and 999 of 1000 are noted as Elsewhere, late in the run.
            for (int i = 1; i <= 1000; ++i)
                proposalfile::Fault(QStringLiteral("row %1").arg(i), "bad",
                                    i == 493 || i == 999 ? proposalfile::Note::Elsewhere : proposalfile::Note::Plain);
            // The log itself keeps the order of noting: index 492 is row 493. Only the box and its
            // details reorder.
            QCOMPARE(log.lines().at(492), QStringLiteral("row 493: bad"));
            log.show("many.xml");
        }
        QCOMPARE(messages.shown().size(), 1);
        const QStringList lines = messages.last().prompt.split('\n');
        // The two Elsewhere lines lead the box, in their own order, followed by the plain lines
        // from row 1 on.
        QCOMPARE(lines.at(1), QStringLiteral("row 493: bad"));
        QCOMPARE(lines.at(2), QStringLiteral("row 999: bad"));
        QCOMPARE(lines.at(3), QStringLiteral("row 1: bad"));
        const QStringList details = messages.last().details.split('\n');
        // The details hold all 1000 lines in the reordered sequence, ending with row 1000.
        QCOMPARE(details.size(), 1000);
        QCOMPARE(details.mid(0, 3), QStringList({"row 493: bad", "row 999: bad", "row 1: bad"}));
        QCOMPARE(details.last(), QStringLiteral("row 1000: bad"));
    }

    // A tag one change from a name, letter case aside: a character left
    // out, added or changed, or two neighbours swapped; the name itself, or
    // a tag of two changes, is not. A list's prefix so written before
    // digits gives those digits.
    void tagsWrittenWithOneChange_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("oneChange");
        const struct {
            const char* tag;
            const char* name;
            bool one;
        } rows[] = {
            {"ULC-US84", "ULC-US-84", true},     {"ULC-US-20a", "ULC-US-20a1", true}, {"Statc", "Static", true},
            {"Sttaic", "Static", true},          {"STATIC", "Static", false},         {"Static", "Static", false},
            {"Statics", "Static", true},         {"tatic", "Static", true},           {"Statix", "Static", true},
            {"Staitc", "Static", true},          {"Satict", "Static", false},         {"Stat", "Static", false},
            {"ULC-US-24", "ULC-US-84", true},    {"ULC-US-24", "ULC-US-22", true},    {"ULC-US-84", "ULC-US-22", false},
            {"", "A", true},                     {"", "", false},                     {"NoOfOwnr", "NoOfOwner", true},
        };
        for (const auto& r : rows)
            QTest::addRow("%s, %s", r.tag, r.name) << QString::fromLatin1(r.tag) << QString::fromLatin1(r.name) << r.one;
    }
    void tagsWrittenWithOneChange()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QFETCH(bool, oneChange);
        // The relation must be symmetric, so each row is checked both ways round.
        QCOMPARE(proposalfile::OneChangeFrom(tag, name), oneChange);
        QCOMPARE(proposalfile::OneChangeFrom(name, tag), oneChange);
    }
    void mistypedPrefixesGiveTheirDigits_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("digits");
        // Each tag is a prefix written with at most one change followed by digits. Transposed,
        // dropped and changed characters all count, and letter case is ignored.
        QTest::newRow("Extrat3") << "Extrat3" << "Extract" << "3";
        QTest::newRow("PCR12") << "PCR12" << "PRC" << "12";
        QTest::newRow("OWNR1") << "OWNR1" << "OWNER" << "1";
        QTest::newRow("RULE3") << "RULE3" << "RULE-" << "3";
        // '_' for '-' is one substitution, and the digits come back as written, leading zero
        // included.
        QTest::newRow("rule_03") << "rule_03" << "RULE-" << "03";
        QTest::newRow("US-84-PLOT3") << "US-84-PLOT3" << "US-84-PLOT-" << "3";
        // A prefix written exactly gives no digits: only a mistyped prefix counts here.
        QTest::newRow("the prefix itself") << "Extract3" << "Extract" << "";
        QTest::newRow("no digits") << "Extrat" << "Extract" << "";
        // Two changes, no digits, digits with no prefix, and an unrelated tag all give an empty
        // result.
        QTest::newRow("two changes") << "Exrat3" << "Extract" << "";
        QTest::newRow("digits alone") << "3" << "Extract" << "";
        QTest::newRow("another name") << "Remark712" << "Extract" << "";
    }
    void mistypedPrefixesGiveTheirDigits()
    {
        QFETCH(QString, tag);
        QFETCH(QString, prefix);
        QFETCH(QString, digits);
        QCOMPARE(proposalfile::MistypedPrefixDigits(tag, prefix.toLatin1().constData()), digits);
    }

    // A child left out is quoted whole: its tag, its attributes and its
    // text, blanks marked; one holding elements, each child's tag and text
    // in their order, and text standing between them.
    void aChildLeftOutIsQuotedWhole_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("quoted");
        // Blanks in a quoted text are marked with a middle dot, so the doubled and trailing blanks
        // show.
        QTest::newRow("text") << "<REMARK>Some  Text </REMARK>" << QString::fromUtf8("REMARK \"Some\u00b7\u00b7Text\u00b7\"");
        QTest::newRow("empty") << "<REMARK/>" << "REMARK \"\"";
        QTest::newRow("children") << "<Extract3><Static>1#2</Static><NoOfOwner>1</NoOfOwner><OWNER1>A#Sign#0</OWNER1></Extract3>"
                                  << "Extract3 {Static \"1#2\", NoOfOwner \"1\", OWNER1 \"A#Sign#0\"}";
        // Attributes are listed in name order, B before DOCTYPE, although the source has them the
        // other way round. Nested elements are quoted recursively in braces, with loose text
        // quoted among them.
        QTest::newRow("attributes and nested children")
            << "<EXTRACT-9 DOCTYPE='712' B='x'><AREADIVISION>a#1#0</AREADIVISION><X><Y>y</Y>text</X></EXTRACT-9>"
            << "EXTRACT-9 B=\"x\" DOCTYPE=\"712\" {AREADIVISION \"a#1#0\", X {Y \"y\", \"text\"}}";
    }
    void aChildLeftOutIsQuotedWhole()
    {
        QFETCH(QString, xml);
        QFETCH(QString, quoted);
        xml::XmlDocument doc;
        // loadText parses the fragment, and its root element is quoted as a left-out child would
        // be.
        QVERIFY(doc.loadText(xml));
        QCOMPARE(proposalfile::QuotedElement(doc.documentElement()), quoted);
    }

    // A character that cannot be seen, or that turns the rest of the line
    // around (a right-to-left override), is shown by its code wherever a
    // note gives it: in a value quoted whole, at either end of a long value
    // shortened, beside the value it is compared with, and in a name of
    // thousands of characters; no cut splits a surrogate pair or a mark.
    void unseenCharactersAreMarked_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("mark");
        // Builds the expected mark: U+ and at least four upper-case hex digits in angle brackets.
        // 0x200E gives U+200E, and 0x1D173 gives five digits.
        const auto code = [](char32_t c, const char* what) {
            const QString character = QStringView(QChar::fromUcs4(c)).toString();
            QTest::addRow("U+%04X %s", uint(c), what)
                << character << QString::fromUtf8("\u27E8U+%1\u27E9").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        };
        code(0x200E, "left-to-right mark");
        code(0x200F, "right-to-left mark");
        for (char32_t c = 0x202A; c <= 0x202E; ++c)
            code(c, "embedding or override");
        for (char32_t c = 0x2060; c <= 0x2064; ++c)
            code(c, "word joiner or invisible operator");
        for (char32_t c = 0x2066; c <= 0x2069; ++c)
            code(c, "isolate");
        code(0x061C, "Arabic letter mark");
        code(0x00AD, "soft hyphen");
        code(0x200C, "zero-width non-joiner");
        code(0x200D, "zero-width joiner");
        code(0x180E, "Mongolian vowel separator");
        code(0x0600, "Arabic number sign");
        code(0xFFF9, "interlinear annotation anchor");
        code(0x0090, "control character");
        code(0x1D173, "musical begin beam, beyond the first plane");
        code(0xE0001, "language tag");
        code(0xE0041, "tag letter");
        // A lone high surrogate is marked by its own code, so no half pair ever reaches a box.
        QTest::newRow("half of a surrogate pair") << QString(QChar(0xD83D)) << QString::fromUtf8("\u27E8U+D83D\u27E9");
        // Default-ignorable, whatever their class: shown as nothing where a
        // font has no glyph for them, so by their code.
        code(0x200B, "zero-width space");
        code(0xFEFF, "zero-width no-break space");
        code(0x034F, "combining grapheme joiner");
        code(0x115F, "Hangul choseong filler");
        code(0x1160, "Hangul jungseong filler");
        code(0x3164, "Hangul filler");
        code(0xFFA0, "half-width Hangul filler");
        code(0x17B4, "Khmer inherent vowel");
        code(0x180B, "Mongolian variation selector");
        code(0x180F, "fourth Mongolian variation selector");
        code(0xFE0F, "variation selector");
        code(0x2065, "kept for a format character");
        code(0xFFF0, "kept beside the specials");
        code(0x1BCA0, "shorthand format letter overlap");
        code(0xE0000, "kept among the tags");
        code(0xE0020, "tag space");
        code(0xE0100, "variation selector beyond the first plane");
        code(0xE0FFF, "the last kept among the tags");
        // Symbols drawn as blank space show as a blank that cannot be seen.
        QTest::newRow("no-break space") << QString(QChar(0x00A0)) << QString::fromUtf8("\u237D");
        QTest::newRow("ideographic space") << QString(QChar(0x3000)) << QString::fromUtf8("\u237D");
        QTest::newRow("blank Braille pattern") << QString(QChar(0x2800)) << QString::fromUtf8("\u237D");
        QTest::newRow("null notehead") << QString::fromUcs4(U"\U0001D159", 1) << QString::fromUtf8("\u237D");
    }
    void unseenCharactersAreMarked()
    {
        QFETCH(QString, character);
        QFETCH(QString, mark);
        // Nothing unseen is left, and every mark is whole and the
        // character's (no half of it).
        const auto readsTrue = [&mark, &character](const QString& shown) {
            // A shown text passes when every mark in it is exactly this row's mark, when no stray
            // angle bracket from a half-cut mark is left, and when neither the raw character nor
            // any format, control or surrogate character remains.
            QString rest = shown;
            const QRegularExpression marks(QString::fromUtf8("\u27E8U\\+[0-9A-F]{4,6}\u27E9"));
            for (const QRegularExpressionMatch& m : marks.globalMatch(shown))
                if (m.captured() != mark)
                    return false;
            rest.remove(marks);
            if (rest.contains(QChar(0x27E8)) || rest.contains(QChar(0x27E9)))
                return false;
            if (rest.contains(character))
                return false;
            for (const char32_t c : rest.toUcs4()) {
                const QChar::Category category = QChar::category(c);
                if (category == QChar::Other_Format || category == QChar::Other_Control || category == QChar::Other_Surrogate)
                    return false;
            }
            return true;
        };
        // In a short value the character is replaced in place by its mark, between the quotes.
        QCOMPARE(proposalfile::Quoted("a" + character + "b"), "\"a" + mark + "b\"");
        QCOMPARE(proposalfile::Quoted(character + "2"), "\"" + mark + "2\"");
        // Each place a long value or a long name is cut meets the character.
        for (int at = 95; at < 105; ++at) {
            const QString value = QString(at, 'x') + character + QString(1200, 'y') + character + QString(at, 'z');
            const QString quoted = proposalfile::Quoted(value);
            QVERIFY2(readsTrue(quoted), qPrintable(quoted));
            // The count appended to a shortened value is the length of the value read, not of what
            // is shown.
            QVERIFY2(quoted.endsWith(QStringLiteral("\" (%1 characters)").arg(value.size())), qPrintable(quoted));
            QString other = value;
            // A difference deep inside the y's. The both-ways quote is cut around it, and at+1 x's
            // as the other text differs exactly at the first character.
            other[1050] = 'q';
            for (const QString& shown : {proposalfile::QuotedBoth(value, other).first, proposalfile::QuotedBoth(other, value).second,
                                         proposalfile::QuotedBoth(value, QString(at + 1, 'x')).first}) {
                QVERIFY2(readsTrue(shown), qPrintable(shown));
            }
        }
        for (int at = 5; at < 15; ++at) {
            // A name of thousands of copies of the character after a short x run. The shortened
            // line must keep the start and the end, each with a whole mark, and stay under 200
            // characters.
            const QString name = "SECTION-I/" + QString(at, 'x') + character.repeated(1500);
            const QString line = proposalfile::ShortLine(name + ": left out");
            QVERIFY2(readsTrue(line) && line.size() < 200, qPrintable(line));
            QVERIFY2(line.startsWith("SECTION-I/" + QString(at, 'x') + mark) && line.endsWith(mark + ": left out"), qPrintable(line));
        }
        // A long value beside another is cut 40 characters before the first
        // difference and 160 after it.
        const QString around = QString(1100, 'x') + character + QString(300, 'y');
        for (int at : {1100 - 160 - 3, 1100 - 160 - 2, 1100 - 160 - 1, 1100 - 160, 1100 - 160 + 1, 1100 + 39, 1100 + 40,
                       1100 + 41, 1100 + 42, 1100 + 43}) {
            QString other = around;
            other[at] = 'q';
            const auto [first, second] = proposalfile::QuotedBoth(around, other);
            QVERIFY2(readsTrue(first) && readsTrue(second), qPrintable(first + " | " + second));
        }
        // A name as a line gives it, as read.
        QCOMPARE(proposalfile::ShortLine("SECTION-I/A" + character + "B: stands after"), "SECTION-I/A" + mark + "B: stands after");
    }

    // An XML name may hold a character of Unicode's format class (the
    // reader takes an Arabic end of ayah): a note that gives the name, and
    // the box that refuses a file, show it by its code.
    void namesAreShownWithTheirUnseenCharactersMarked_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        // U+06DD is a format character that XML allows in names, so the file parses and the name
        // reaches a note.
        const QString mark = QString::fromUtf8("\u27E8U+06DD\u27E9");
        QString sectionI = MinimalSections().at(0);
        // An unknown child whose name holds the character gives a read note with kReadTitle.
        sectionI.replace("</SECTION-I>", QString::fromUtf8("<EX\u06DDTRA>x</EX\u06DDTRA></SECTION-I>"));
        QTest::newRow("a child left out")
            << "SECTION-I" << sectionI << proposalfile::kReadTitle
            << "SECTION-I/EX" + mark + "TRA: stands after the 22 elements of SECTION-I; EX" + mark
                   + "TRA \"x\" was left out; the next save leaves it out";
        // An unknown section after NTS makes the file refused, with kOpenTitle.
        QTest::newRow("a section the file should not hold")
            << "NTS" << QString::fromUtf8("<NTS></NTS><NOT\u06DDES></NOT\u06DDES>") << proposalfile::kOpenTitle
            << "NOT" + mark + "ES: not a section of a proposal file";
    }
    void namesAreShownWithTheirUnseenCharactersMarked()
    {
        QFETCH(QString, section);
        QFETCH(QString, replacement);
        QFETCH(QString, title);
        QFETCH(QString, line);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QString doc = ProposalDocument(ReplaceSection(MinimalSections(), section, replacement));
        // UTF-8 with a mark, so the name's character is read as written, whatever the bytes would
        // otherwise suggest.
        dialogs.choose(writeFile("unseen names.xml", QByteArray("\xEF\xBB\xBF") + doc.toUtf8()));
        TRIGGER_MENU(annexuretest::MainWindow(), "mnuOpen");
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.last().title, title);
        const QString prompt = messages.last().prompt;
        QVERIFY2(prompt.contains(line), qPrintable(prompt));
        // The raw character must appear neither in the prompt nor in the details.
        QVERIFY2(!prompt.contains(QChar(0x06DD)) && !messages.last().details.contains(QChar(0x06DD)), qPrintable(prompt));
    }

    // Read from a file, a character the box may show as nothing or as
    // blank space is marked wherever the box gives it: in a value (the case
    // type "N\u034FEW" looks as the "NEW" the list holds, and is none), in
    // a name read from the file, and in the file's own name on the box's
    // first line, which an override would turn around. A name XML does not
    // take is refused, and that box does not show it unmarked either.
    void unseenCharactersAreMarkedInTheBox_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("mark");
        const QString blank = QString::fromUtf8("\u237D");
        // Characters that are invisible or turn text around, each shown by its code.
        for (const char32_t c : {0x034F, 0xFE0F, 0x3164, 0x115F, 0x1160, 0xFFA0, 0x00AD, 0x061C, 0x17B4, 0x180B, 0x200B, 0x200F,
                                 0x202E, 0x2066, 0xFEFF, 0x1D173, 0xE0020, 0xE0100})
            QTest::addRow("U+%04X", uint(c)) << QStringView(QChar::fromUcs4(c)).toString()
                                             << QString::fromUtf8("\u27E8U+%1\u27E9").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        // Symbols drawn as blank space, shown with the visible-blank sign.
        for (const char32_t c : {0x2800, 0x1D159, 0x00A0})
            QTest::addRow("U+%04X", uint(c)) << QStringView(QChar::fromUcs4(c)).toString() << blank;
    }
    void unseenCharactersAreMarkedInTheBox()
    {
        QFETCH(QString, character);
        QFETCH(QString, mark);
        // Writes a UTF-8 file with a mark, one SECTION-I edit and a file name that holds the
        // character. It opens the file and returns the native path with the boxes shown. A file
        // that is not opened shows its refusal box, so the count of boxes tells whether it was
        // opened.
        const auto open = [&](const QString& file, const QString& from, const QString& to) {
            ScriptedMessages messages;
            ScriptedFileDialogs dialogs;
            QString sectionI = MinimalSections().at(0);
            sectionI.replace(from, to);
            const QString doc = ProposalDocument(ReplaceSection(MinimalSections(), "SECTION-I", sectionI));
            const QString path = writeFile(file, QByteArray("\xEF\xBB\xBF") + doc.toUtf8());
            dialogs.choose(path);
            // A file not opened shows no box: the count of boxes tells.
            testsupport::TriggerMenu(annexuretest::MainWindow(), QStringLiteral("mnuOpen"));
            return std::pair{QDir::toNativeSeparators(path), messages.shown()};
        };
        // True if any box shows the raw character in its prompt or details.
        const auto unmarked = [&](const QList<msg::Request>& shown) {
            for (const msg::Request& r : shown)
                if (r.prompt.contains(character) || r.details.contains(character))
                    return true;
            return false;
        };
        // A value, the file's name holding the character too.
        const auto [path, shown] = open("case" + character + "type.xml", "<CASETYPE>NEW</CASETYPE>",
                                        "<CASETYPE>N" + character + "EW</CASETYPE>");
        QCOMPARE(shown.size(), 1);
        QVERIFY2(!unmarked(shown), qPrintable(shown[0].prompt));
        const QStringList lines = shown[0].prompt.split('\n');
        QCOMPARE(lines.value(0), "How the characters of \"" + QString(path).replace(character, mark)
                                     + "\" were read, and the values of it that could not be read as the file holds them:");
        QVERIFY2(lines.contains("SECTION-I/CASETYPE: \"N" + mark + "EW\" is not a case type of the list; the next save writes \"NEW\""),
                 qPrintable(shown[0].prompt));
        // A name, in the file and in the file's name: read (the Hangul
        // fillers are letters), or refused as no XML name, the box that
        // refuses the file naming it marked.
        const auto [namePath, nameShown] = open("name" + character + ".xml", "</SECTION-I>",
                                                "<EX" + character + "TRA>x</EX" + character + "TRA></SECTION-I>");
        QCOMPARE(nameShown.size(), 1);
        QVERIFY2(!unmarked(nameShown), qPrintable(nameShown[0].prompt));
        const QStringList nameLines = nameShown[0].prompt.split('\n');
        const QString marked = QString(namePath).replace(character, mark);
        // Which title comes up depends on whether the character may stand in an XML name. Each
        // branch checks its own head.
        if (nameShown[0].title == proposalfile::kReadTitle) {
            QCOMPARE(nameLines.value(0), "How the characters of \"" + marked
                                             + "\" were read, and the values of it that could not be read as the file holds them:");
            QCOMPARE(nameLines.value(1), "the whole file: read as UTF-8, as its byte-order mark says; the next save writes it in "
                                         "Windows-1252, each character Windows-1252 cannot hold as a character reference");
            QCOMPARE(nameLines.value(2), "SECTION-I/EX" + mark + "TRA: stands after the 22 elements of SECTION-I; EX" + mark
                                             + "TRA \"x\" was left out; the next save leaves it out");
        } else {
            QCOMPARE(nameShown[0].title, proposalfile::kOpenTitle);
            QCOMPARE(nameLines.value(0), "The file \"" + marked + "\" is not a proposal file that can be opened:");
        }
    }

    // Names of thousands of characters read from a file: in each line of
    // the box the name keeps its start and its end, and what is wrong is
    // whole; the box shows the lines whole on the screen, with the count of
    // the lines it leaves out. So do the fault box and the box that refuses
    // a file.
    void longLinesLeaveTheBoxItsLinesAndCount_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("reason");   // the end of every line
        QTest::addColumn<bool>("counted");     // the box ends with "… and N more"
        // Each name is "Unknown" + 3000 x's; the appended index keeps the 25 names apart.
        const QString name = "Unknown" + QString(3000, 'x');
        QString elements;
        for (int i = 0; i < 25; ++i)
            elements += QStringLiteral("<%1%2>v</%1%2>").arg(name).arg(i);
        // 25 unknown children in ANNEXUREB give more notes than the box shows, so the box ends
        // with a count line.
        QTest::newRow("25 unknown Annexure B elements")
            << "ANNEXUREB" << QString(MinimalPart("ANNEXUREB")).replace("</ANNEXUREB>", elements + "</ANNEXUREB>")
            << " \"v\" was left out; the next save leaves it out" << true;
        // An unknown section is refused on a single line, with no count.
        QTest::newRow("an unknown section")
            << "NTS" << "<NTS></NTS><" + name + "></" + name + ">" << ": not a section of a proposal file" << false;
    }
    void longLinesLeaveTheBoxItsLinesAndCount()
    {
        QFETCH(QString, section);
        QFETCH(QString, fragment);
        QFETCH(QString, reason);
        QFETCH(bool, counted);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        dialogs.choose(writeFile("long names.xml", bytesOf(ReplaceSection(MinimalSections(), section, fragment))));
        TRIGGER_MENU(annexuretest::MainWindow(), "mnuOpen");
        QCOMPARE(messages.shown().size(), 1);
        const QString prompt = messages.last().prompt;
        QStringList lines = prompt.split('\n');
        // The heading names the file and is not a note, so only the lines after it are checked.
        lines.removeFirst();   // the heading, which names the file
        if (counted) {
            // The count line says how many of the 25 notes the box does not show, 25 minus the
            // notes shown.
            const QString count = lines.takeLast();
            QCOMPARE(count, QString::fromUtf8("… and %1 more").arg(25 - lines.size()));
        }
        QVERIFY2(!lines.isEmpty(), qPrintable(prompt));
        for (const QString& line : lines) {
            // The name at most twice: the note's place, and the child
            // left out, quoted whole.
            QVERIFY2(line.size() <= 450, qPrintable(line));
            QVERIFY2(line.endsWith(reason), qPrintable(line));
            // Every line keeps the name's start, "/Unknownxxx", and an ellipsis between x's where
            // the middle of the name was cut.
            QVERIFY2(line.contains("/Unknownxxx") && line.contains(QString::fromUtf8("xxx\u2026xxx")), qPrintable(line));
        }
        const std::unique_ptr<QMessageBox> box = msg::MakeBox(messages.last());
        // The built QMessageBox shows the prompt unchanged, so none of its lines is cut further.
        QCOMPARE(box->text(), prompt);
    }

    // The plot relation: the editor's boxes and the relation table.
    void plotRelation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("held");            // extract records of the 7/12 block
        QTest::addColumn<QStringList>("boxes");   // plot count, total, count box enabled
        QTest::addColumn<QStringList>("rows");    // SrNo|name|count
        QTest::addColumn<QStringList>("faults");
        // The relation reads "plots^#^total^#^records", each record "number$-$name$-$count@->".
        // The expected rows give SrNo|Plot Name|No of PRC from rsPlotRel712.
        QTest::newRow("smallest") << "0^#^0^#^" << 0 << QStringList{"0", "0", "0"} << QStringList{} << QStringList{};
        // Record numbers 7 and 9 are replaced by their positions 1 and 2; each record gets its own
        // note.
        QTest::newRow("stored numbers not used")
            << "2^#^3^#^7$-$North$-$2@->9$-$South &amp; Co$-$1@->" << 3 << QStringList{"2", "3", "0"}
            << QStringList{"1|North|2", "2|South & Co|1"}
            << QStringList{"PLOT-REL plot 1: \"7$-$North$-$2\" was read; the next save writes \"1$-$North$-$2\"",
                           "PLOT-REL plot 2: \"9$-$South & Co$-$1\" was read; the next save writes \"2$-$South & Co$-$1\""};
        // A record joined by '-' alone is still read, and the save writes the full separator.
        QTest::newRow("record joined by - alone") << "1^#^2^#^1-East-2@->" << 2 << QStringList{"1", "2", "0"}
                                                  << QStringList{"1|East|2"}
                                                  << QStringList{"PLOT-REL plot 1: \"1-East-2\" was read; the next save writes "
                                                                 "\"1$-$East$-$2\""};
        QTest::newRow("name with - stays whole") << "1^#^1^#^1$-$A-B$-$1@->" << 1 << QStringList{"1", "1", "0"}
                                                 << QStringList{"1|A-B|1"} << QStringList{};
        // A count that is no whole number takes the records the other plots leave: 3 held − 1 for
        // plot 2 = 2 for plot 1.
        QTest::newRow("count not a whole number: the records left")
            << "2^#^3^#^1$-$A$-$2.5@->2$-$B$-$1@->" << 3 << QStringList{"2", "3", "0"} << QStringList{"1|A|2", "2|B|1"}
            << QStringList{"PLOT-REL plot 1: \"2.5\" is not a number of extracts; 2 were taken, the extract records of the "
                           "file the other plots leave; the next save writes \"2\""};
        // A record of no known form keeps its place with an empty name, and takes the 2 records
        // left.
        QTest::newRow("a record that is no record: the records left")
            << "2^#^3^#^1$-$A$-$1@->B 2@->" << 3 << QStringList{"2", "3", "0"} << QStringList{"1|A|1", "2||2"}
            << QStringList{"PLOT-REL plot 2: \"B 2\" is not number $-$ name $-$ count; 2 were taken, the extract records of "
                           "the file the other plots leave; the next save writes \"2$-$$-$2\""};
        // A plot count far beyond the records is cut to the single record present.
        QTest::newRow("fewer records than plots")
            << "2000000000^#^2^#^1$-$A$-$2@->" << 2 << QStringList{"1", "2", "0"} << QStringList{"1|A|2"}
            << QStringList{"PLOT-REL: \"2000000000\" plots, but 1 plot record; 1 plot was read; the next save writes \"1\""};
        // Counts of 2 + 1 against 2 records held: plot 2 gets 0, and the total written is the
        // plots' sum, 2.
        QTest::newRow("counts together beyond the records: cut to them")
            << "2^#^3^#^1$-$A$-$2@->2$-$B$-$1@->" << 2 << QStringList{"2", "2", "0"} << QStringList{"1|A|2", "2|B|0"}
            << QStringList{"PLOT-REL plot 2: \"1\" extract, where the extract records of the file leave 0 for it; 0 were taken; "
                           "the next save writes \"0\"",
                           "PLOT-REL: \"3\" is not a total of the 2 extract records of the file; the plots' sum, 2, was taken; "
                           "the next save writes \"2\""};
        // A count far beyond the file takes what the other plot leaves: 3 − 1 = 2. The total is
        // again the plots' sum, 3.
        QTest::newRow("more extracts than the file holds")
            << "2^#^2000000000^#^1$-$A$-$2000000000@->2$-$B$-$1@->" << 3 << QStringList{"2", "3", "0"}
            << QStringList{"1|A|2", "2|B|1"}
            << QStringList{"PLOT-REL plot 1: \"2000000000\" extracts, but the file holds 3 extract records; 2 were taken, the "
                           "extract records of the file the other plots leave; the next save writes \"2\"",
                           "PLOT-REL: \"2000000000\" is not a total of the 3 extract records of the file; the plots' sum, "
                           "3, was taken; the next save writes \"3\""};
        // Text of no relation form is not read. The plot count box stays enabled, and the add-plot
        // button is hidden.
        QTest::newRow("not a relation") << "nonsense" << 0 << QStringList{"0", "0", "1"} << QStringList{}
                                        << QStringList{"PLOT-REL: \"nonsense\" is not plots ^#^ total ^#^ records; not read; the "
                                                       "next save writes \"0^#^0^#^\""};
    }
    void plotRelation()
    {
        QFETCH(QString, text);
        QFETCH(int, held);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        annexuretest::MainWindow();
        mdlProject::StartCleanProposal();
        // Builds a 7/12 block with `held` extract records. Each record's first Static value is its
        // own number, because every %1 takes i.
        QString block = QStringLiteral("<a712Extract><NoOfExtract>%1</NoOfExtract>").arg(held);
        for (int i = 1; i <= held; ++i)
            block += QStringLiteral("<Extract%1><Static>%1#1#01/01/2001#1#0#0#0</Static><NoOfOwner>0</NoOfOwner>"
                                    "<NoOfPAH>0</NoOfPAH></Extract%1>").arg(i);
        block += "<Remark712></Remark712></a712Extract>";
        QStringList sections = ReplaceSection(MinimalSections(), "PLOT-REL", proposalfile::Element("PLOT-REL", text));
        // With nothing held, NTS keeps its minimal text and the 7/12 block is absent.
        if (held > 0)
            sections = ReplaceSection(sections, "NTS", "<NTS>" + block + "</NTS>");
        // The file is loaded straight into xmlDoc, skipping the check, because only
        // ReadPlotRelation is under test.
        QVERIFY(proposalfile::xmlDoc.load(bytesOf(sections)));
        proposalfile::FaultLog log;
        proposalfile::ReadPlotRelation();
        const QString w = "frmPlotExtractRelation";
        QCOMPARE(forms::Text(w, "txtNoOfPlot712"), boxes[0]);
        QCOMPARE(forms::Text(w, "txtNoOfExtract712"), boxes[1]);
        // boxes[2] "1" means the plot count box is enabled and the add-plot button hidden; "0"
        // means the reverse.
        QCOMPARE(forms::ControlOf(w, "txtNoOfPlot712").widget()->isEnabled(), boxes[2] == "1");
        QCOMPARE(forms::ControlOf(w, "cmdAddPlot").widget()->isVisibleTo(forms::Get(w).surface()), boxes[2] == "0");
        QStringList got;
        RecordTable& t = *mdlProject::rsPlotRel712;
        // Every row of rsPlotRel712 in table order. The count is printed from a double, so a whole
        // number shows without decimals.
        for (t.moveFirst(); !t.isEOF(); t.moveNext())
            got << QStringLiteral("%1|%2|%3").arg(t.field("SrNo").toInt()).arg(t.field("Plot Name").toString()).arg(t.field("No of PRC").toDouble());
        QCOMPARE(got, rows);
        QCOMPARE(log.lines(), faults);
        // The relation editor wrote the texts and the counts from what was read.
        QVERIFY(mdlProject::strPlotRelXML.contains("^#^"));
        QCOMPARE(mdlProject::strPlotPRCXML, QStringLiteral("0^#^0^#^"));
    }

    // The N.A. order, the discretion cases, the checklists and the payment:
    // a fragment and the controls it sets.
    void otherSectionsByPosition_data()
    {
        // The tail of every note on a payment text that holds a character the payment window's
        // save refuses.
        const QString refused =
            " holds a character the payment window's save refuses ([!@#$%^&*]); a save stops there and empties the box";
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QStringList>("expected");   // window.control=value
        QTest::addColumn<QStringList>("faults");
        // All seven NAOrder fields land in frmNaOrder. The land area keeps its blanks because its
        // box takes the text as read.
        QTest::newRow("N.A. order")
            << "NTS" << "<NTS>" + FieldSectionWith("NAOrder", pairsOf({"OrderNo=NA/12", "OrderDate=03/04/2005", "LandArea= 120 ",
                                                                        "AreaForNAOrder=Mixed", "TxtArea1=60", "TxtArea2=40",
                                                                        "Remark=r & <s>"})) + "</NTS>"
            << QStringList{"frmNaOrder.txtNaOrderNo=NA/12", "frmNaOrder.DTPicker1=03/04/2005", "frmNaOrder.txtLandArea= 120 ",
                           "frmNaOrder.cmbAreaForNA=Mixed", "frmNaOrder.txtArea1=60", "frmNaOrder.txtArea2=40",
                           "frmNaOrder.txtNARemark=r & <s>"}
            << QStringList{};
        // An order date that is no date gives today's date, which is noted.
        QTest::newRow("N.A. order with a bad date")
            << "NTS" << "<NTS>" + FieldSectionWith("NAOrder", pairsOf({"OrderNo=7", "OrderDate=next week"})) + "</NTS>"
            << QStringList{"frmNaOrder.txtNaOrderNo=7", "frmNaOrder.DTPicker1=" + convert::FormatDate(QDate::currentDate())}
            << QStringList{"NAOrder/OrderDate: \"next week\" is not a date; the next save writes \""
                           + convert::FormatDate(QDate::currentDate()) + "\""};
        // Each rule holds three values joined by '#'. RULE-3 with two values is noted, and rules 4
        // to 19, which no row holds, are noted together.
        QTest::newRow("revised case") << "DISC-REV" << "<DISC-REV><RULE-1>1500.00#1200.50#Within limits</RULE-1><RULE-2>##</RULE-2>"
                                                       "<RULE-3>a#b</RULE-3></DISC-REV>"
                                      << QStringList{"frmDiscretionrevisedCase.txtRule(0)=1500.00",
                                                     "frmDiscretionrevisedCase.txtRuleC(0)=1200.50",
                                                     "frmDiscretionrevisedCase.txtRuleD(0)=Within limits",
                                                     "frmDiscretionrevisedCase.txtRuleD(1)=", "frmDiscretionrevisedCase.txtRule(2)="}
                                      << QStringList{"DISC-REV/RULE-3: \"a#b\" is not three values joined by \"#\"; the next "
                                                     "save writes \"##\"",
                                                     "DISC-REV: no row holds rules 4 to 19; they were left as they were; the next "
                                                     "save writes \"##\" for each"};
        QString twenty = "<DISC-REV>";
        // Twenty rules where 19 fit: RULE-19 fills index 18, and RULE-20 is left out whole.
        for (int r = 1; r <= 20; ++r)
            twenty += QStringLiteral("<RULE-%1>%1##</RULE-%1>").arg(r);
        QTest::newRow("too many rows") << "DISC-REV" << twenty + "</DISC-REV>"
                                       << QStringList{"frmDiscretionrevisedCase.txtRule(18)=19"}
                                       << QStringList{"DISC-REV/RULE-20 (row 20): the row at place 20, whose tag numbers it 20, beyond the 19 rules; no "
                                                      "rule is left free for it, so RULE-20 \"20##\" was left out; the next save "
                                                      "leaves it out"};
        // Fifteen '#' make 16 remarks against 15 boxes. The boxes take the first 15, and the save
        // writes them joined.
        QTest::newRow("new case") << "DISC-NEW" << "<DISC-NEW>a &amp; b###############c</DISC-NEW>"
                                  << QStringList{"frmDiscretionNewCase.txtRule(0)=a & b", "frmDiscretionNewCase.txtRule(14)="}
                                  << QStringList{"DISC-NEW: 16 remarks, the window holds 15; the rest were left out; \"a & "
                                                 "b###############c\" was read; the next save writes \"a & b##############\""};
        // Fourteen items, so each item is its own document's. Each damaged item loses only the
        // parts that cannot be read, and each gets its own note.
        QTest::newRow("checklist: a damaged part loses only itself")
            << "DOCCHKLIST" << "<DOCCHKLIST>1-1-4#0-0-0#1-12#1-0-0#0-5-0#1-abc-4#0-0-0#0-0-0#0-0-0#1-7-9#x-1-2#0-0-0#0-0-0#1-2-3-4</DOCCHKLIST>"
            << QStringList{"frmDocCheckList.Check1(0)=1", "frmDocCheckList.txtDocPageNo(0)=1", "frmDocCheckList.txtDocPageNo(1)=4",
                           "frmDocCheckList.Check1(1)=0", "frmDocCheckList.txtDocPageNo(4)=12", "frmDocCheckList.txtDocPageNo(5)=",
                           "frmDocCheckList.Check1(3)=1", "frmDocCheckList.txtDocPageNo(6)=", "frmDocCheckList.txtDocPageNo(8)=5",
                           "frmDocCheckList.Check1(5)=1", "frmDocCheckList.txtDocPageNo(10)=", "frmDocCheckList.txtDocPageNo(11)=4",
                           "frmDocCheckList1.Check1(9)=1", "frmDocCheckList1.txtDocPageNo(19)=9",
                           "frmDocCheckList1.txtDocPageNo(20)=1", "frmDocCheckList1.txtDocPageNo(21)=2",
                           "frmDocCheckList1.Check1(13)=0", "frmDocCheckList1.txtDocPageNo(26)="}
            << QStringList{"DOCCHKLIST item 3: \"1-12\" has no To page (not flag-from-to); the parts given were read; the "
                           "document is ticked without its To page; a save asks for it",
                           "DOCCHKLIST item 4: \"1-0-0\" is ticked without its From and To pages; a save asks for it",
                           "DOCCHKLIST item 5: \"0-5-0\": the flag 0 leaves the document unticked, but it has pages; the "
                           "document is ticked by its pages; the document is ticked without its To page; a save asks for it",
                           "DOCCHKLIST item 6: \"1-abc-4\": \"abc\" is not a page number; left out; the document is ticked "
                           "without its From page; a save asks for it",
                           "DOCCHKLIST item 11: \"x-1-2\": the flag \"x\" is not 1 or 0; left out, and the document is "
                           "ticked by its pages; the next save writes \"1-1-2\"",
                           "DOCCHKLIST item 14: \"1-2-3-4\" is not flag-from-to; left out; the next save writes \"0-0-0\""};
        // A single item cannot be placed: every document stays unticked, and the file's ticks are
        // listed for the user.
        QTest::newRow("short checklist")
            << "DOCCHKLIST" << "<DOCCHKLIST>1-2-3</DOCCHKLIST>"
            << QStringList{"frmDocCheckList.Check1(0)=0", "frmDocCheckList.txtDocPageNo(1)="}
            << QStringList{"DOCCHKLIST: \"1-2-3\" has 1 item, the windows hold 14, so no item can be matched to its document: "
                           "every document was left unticked; the file ticks 1 item (below); the next save writes \""
                               + QStringList(14, "0-0-0").join('#') + "\"",
                           "DOCCHKLIST: ticked in the file: item 1 ticked, pages 2-3"};
        // The payment fields land by name on frmPayDetail; PAYORDER chooses the cheque option. The
        // bank name holds '&', which the save refuses, so it is noted.
        QTest::newRow("payment")
            << "PAYMENTDETAIL"
            << FieldSectionWith("PAYMENTDETAIL", pairsOf({"AREASCRUTINYRESI=150.00", "RATESCRUTINYRESI=12.50",
                                                          "AMTSCRUTINYRESI=1875.00", "TOTALAMOUNT=1875.00", "PAYMODE=PAYORDER",
                                                          "PAYDATE=09/01/2010", "BANKNAME=State & Co", "AREA-SCRUT-IND-2=7"}))
            << QStringList{"frmPayDetail.txtScrutinyRArea=150.00", "frmPayDetail.txtScrutinyRAmount=1875.00", "frmPayDetail.OptCheque=1",
                           "frmPayDetail.DTPicker1=09/01/2010", "frmPayDetail.txtBankNm=State & Co", "frmPayDetail.txtScrutinyIndArea2=7"}
            << QStringList{"PAYMENTDETAIL/BANKNAME: \"State & Co\": Bank Name" + refused};
        // Every box whose text the save would refuse is named. A rate with '%' is no number and is
        // left as a new window has it.
        QTest::newRow("payment: every box the save refuses, named")
            << "PAYMENTDETAIL"
            << FieldSectionWith("PAYMENTDETAIL", pairsOf({"RATEDEVRESI=2%", "PAYMODE=PAYORDER", "DRAFTCHQNO=PO*1",
                                                          "BANKNAME=Sahakari", "BRANCHNM=Pune!East"}))
            << QStringList{"frmPayDetail.txtRate=", "frmPayDetail.txtChqDraftNo=PO*1", "frmPayDetail.txtBranchNm=Pune!East"}
            << QStringList{"PAYMENTDETAIL/RATEDEVRESI: \"2%\" is not a number; Total Residential FSI Rate (txtRate) was left "
                           "as a new window has it; the next save writes \"0.00\"",
                           "PAYMENTDETAIL/DRAFTCHQNO: \"PO*1\": Pay Order No" + refused,
                           "PAYMENTDETAIL/BRANCHNM: \"Pune!East\": Branch Name" + refused};
        // In cash the bank details are not checked by the save, so '&' in them gives no note.
        QTest::newRow("payment in cash: the bank details are not refused")
            << "PAYMENTDETAIL"
            << FieldSectionWith("PAYMENTDETAIL", pairsOf({"PAYMODE=CASH", "BANKNAME=Jadhav & Sahakari Bank"}))
            << QStringList{"frmPayDetail.OptCash=1", "frmPayDetail.txtBankNm=Jadhav & Sahakari Bank"} << QStringList{};
        // A pay mode in lower case still chooses cash, and is noted with its canonical spelling.
        QTest::newRow("pay mode in lower case")
            << "PAYMENTDETAIL" << FieldSectionWith("PAYMENTDETAIL", pairsOf({"PAYMODE=cash"}))
            << QStringList{"frmPayDetail.OptCash=1"}
            << QStringList{"PAYMENTDETAIL/PAYMODE: \"cash\" is not CASH or PAYORDER; the next save writes \"CASH\""};
    }
    void otherSectionsByPosition()
    {
        QFETCH(QString, element);
        QFETCH(QString, fragment);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        annexuretest::MainWindow();
        mdlProject::StartCleanProposal();
        // The whole file is loaded, and the check must pass before the readers run, so only the
        // readers' notes can appear.
        QVERIFY(proposalfile::xmlDoc.load(bytesOf(ReplaceSection(MinimalSections(), element, fragment))));
        QVERIFY2(proposalfile::CheckProposal(proposalfile::xmlDoc).isEmpty(), qPrintable(proposalfile::CheckProposal(proposalfile::xmlDoc)));
        proposalfile::FaultLog log;
        // Three readers run in order: Annexure A, the N.A. order and the discretion cases. Each
        // row names controls in whichever window its section fills.
        proposalfile::ReadAnnexureXML();
        proposalfile::ReadNAOrder();
        proposalfile::ReadDiscretion();
        for (const QString& e : expected) {
            // Entries read "window.control=value". The split is at the first '.' and the first
            // '=', so values may hold dots.
            const int dot = e.indexOf('.'), eq = e.indexOf('=');
            QCOMPARE(ControlValue(e.left(dot), e.mid(dot + 1, eq - dot - 1)), e.mid(eq + 1));
        }
        QCOMPARE(log.lines(), faults);
    }

    // Checklist ticks land only on their own documents. With the windows'
    // fourteen items, item i is document i's and a damaged item loses only
    // its damaged parts (one with too few parts is noted at once, its parts
    // given still read). With any other count an item was added or lost
    // somewhere, so no item's place can be trusted: no tick is placed, every
    // document of both windows is left unticked with empty page boxes, and
    // the note lists the items the file ticked with their pages, so the user
    // can tick them again. Every document was ticked with pages 99-99
    // before (an earlier reading), so the fixture shows what was cleared.
    void checklistTicksStayOnTheirDocuments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ticked");        // per document 1 to 14
        QTest::addColumn<QStringList>("pages");     // "document=from-to" of every document with a page; the rest empty
        QTest::addColumn<QStringList>("faults");
        // No document ticked: the expected tick string for every row whose items cannot be placed.
        const QString none(14, '0');
        // The first note of every row whose count is not 14; it names the count and how many items
        // the file ticks.
        const auto unplaced = [](const QString& text, const QString& count, const QString& ticks) {
            return "DOCCHKLIST: \"" + text + "\" has " + count + ", the windows hold 14, so no item can be matched to its "
                   "document: every document was left unticked; " + ticks + "; the next save writes \""
                   + QStringList(14, "0-0-0").join('#') + "\"";
        };
        // Ticked in the sound text: documents 1, 8 and 12.
        QStringList sound(14, "0-0-0");
        sound[0] = "1-1-4";
        sound[7] = "1-7-9";
        sound[11] = "1-11-12";
        const auto with = [&](int item, const QString& text) {
            QStringList items = sound;
            items[item] = text;
            return items.join('#');
        };
        QTest::newRow("sound") << sound.join('#') << "10000001000100" << QStringList{"1=1-4", "8=7-9", "12=11-12"}
                               << QStringList{};

        // A sound checklist with item 7 (0-0-0) deleted.
        const QStringList ticked = QString("1-1-1#1-2-6#1-7-10#1-11-13#1-14-17#1-18-22#0-0-0#1-23-26#0-0-0#0-0-0#0-0-0#1-27-27"
                                          "#0-0-0#0-0-0").split('#');
        QStringList lost = ticked;
        lost.removeAt(6);
        QTest::newRow("13 items: item 7 deleted") << lost.join('#') << none << QStringList{}
            << QStringList{unplaced(lost.join('#'), "13 items", "the file ticks 8 items (below)"),
                           "DOCCHKLIST: ticked in the file: item 1 ticked, pages 1-1; item 2 ticked, pages 2-6; item 3 "
                           "ticked, pages 7-10; item 4 ticked, pages 11-13",
                           "DOCCHKLIST: ticked in the file: item 5 ticked, pages 14-17; item 6 ticked, pages 18-22; item 7 "
                           "ticked, pages 23-26; item 11 ticked, pages 27-27"};
        // An empty item inserted third makes 15; the ticks after it move up one number.
        QStringList added = ticked;
        added.insert(2, "0-0-0");
        QTest::newRow("15 items: an item added") << added.join('#') << none << QStringList{}
            << QStringList{unplaced(added.join('#'), "15 items", "the file ticks 8 items (below)"),
                           "DOCCHKLIST: ticked in the file: item 1 ticked, pages 1-1; item 2 ticked, pages 2-6; item 4 "
                           "ticked, pages 7-10; item 5 ticked, pages 11-13",
                           "DOCCHKLIST: ticked in the file: item 6 ticked, pages 14-17; item 7 ticked, pages 18-22; item 9 "
                           "ticked, pages 23-26; item 13 ticked, pages 27-27"};
        // A '#' inside item 8's page splits it into "1-7-" and "9", giving 15 items. Item 8 is
        // then listed with a From page only, and the 12th tick moves to 13.
        QTest::newRow("15 items: a \"#\" inside a page number") << with(7, "1-7-#9") << none << QStringList{}
            << QStringList{unplaced(with(7, "1-7-#9"), "15 items", "the file ticks 3 items (below)"),
                           "DOCCHKLIST: ticked in the file: item 1 ticked, pages 1-4; item 8 ticked, from page 7; item 13 "
                           "ticked, pages 11-12"};
        // A trailing '#' adds an empty 15th item, so the count is wrong although every tick stands
        // in its place.
        QTest::newRow("15 items: a \"#\" after the last item") << sound.join('#') + "#" << none << QStringList{}
            << QStringList{unplaced(sound.join('#') + "#", "15 items", "the file ticks 3 items (below)"),
                           "DOCCHKLIST: ticked in the file: item 1 ticked, pages 1-4; item 8 ticked, pages 7-9; item 12 "
                           "ticked, pages 11-12"};
        QTest::newRow("16 items") << (sound + QStringList{"0-0-0", "1-30-31"}).join('#') << none << QStringList{}
            << QStringList{unplaced((sound + QStringList{"0-0-0", "1-30-31"}).join('#'), "16 items", "the file ticks 4 items (below)"),
                           "DOCCHKLIST: ticked in the file: item 1 ticked, pages 1-4; item 8 ticked, pages 7-9; item 12 "
                           "ticked, pages 11-12; item 16 ticked, pages 30-31"};
        // Index 17 of the joined text is its third '#', since items 1 to 3 are each five
        // characters. Removing it merges items 3 and 4 into one, so ticks 8 and 12 are listed as 7
        // and 11.
        QTest::newRow("13 items: a \"#\" lost between two items")
            << QStringList(sound).join('#').replace(17, 1, "") << none << QStringList{}
            << QStringList{unplaced(QStringList(sound).join('#').replace(17, 1, ""), "13 items", "the file ticks 3 items (below)"),
                           "DOCCHKLIST: ticked in the file: item 1 ticked, pages 1-4; item 7 ticked, pages 7-9; item 11 "
                           "ticked, pages 11-12"};
        // 24 items: the thirteen ticks are listed four per line over four lines.
        QTest::newRow("24 whole items") << (sound + QStringList(10, "1-1-1")).join('#') << none << QStringList{}
            << QStringList{unplaced((sound + QStringList(10, "1-1-1")).join('#'), "24 items", "the file ticks 13 items (below)"),
                           "DOCCHKLIST: ticked in the file: item 1 ticked, pages 1-4; item 8 ticked, pages 7-9; item 12 "
                           "ticked, pages 11-12; item 15 ticked, pages 1-1",
                           "DOCCHKLIST: ticked in the file: item 16 ticked, pages 1-1; item 17 ticked, pages 1-1; item 18 "
                           "ticked, pages 1-1; item 19 ticked, pages 1-1",
                           "DOCCHKLIST: ticked in the file: item 20 ticked, pages 1-1; item 21 ticked, pages 1-1; item 22 "
                           "ticked, pages 1-1; item 23 ticked, pages 1-1",
                           "DOCCHKLIST: ticked in the file: item 24 ticked, pages 1-1"};
        QTest::newRow("the mandatory nine alone") << sound.mid(0, 9).join('#') << none << QStringList{}
            << QStringList{unplaced(sound.mid(0, 9).join('#'), "9 items", "the file ticks 2 items (below)"),
                           "DOCCHKLIST: ticked in the file: item 1 ticked, pages 1-4; item 8 ticked, pages 7-9"};
        QTest::newRow("one item") << "1-2-3" << none << QStringList{}
            << QStringList{unplaced("1-2-3", "1 item", "the file ticks 1 item (below)"),
                           "DOCCHKLIST: ticked in the file: item 1 ticked, pages 2-3"};
        // Empty text counts as no item at all.
        QTest::newRow("empty text: no item") << "" << none << QStringList{}
                                             << QStringList{unplaced("", "0 items", "the file ticks none")};
        QTest::newRow("13 items, none ticked") << QStringList(13, "0-0-0").join('#') << none << QStringList{}
                                               << QStringList{unplaced(QStringList(13, "0-0-0").join('#'), "13 items", "the file ticks none")};
        // Ticks without pages, with one page, or with too many parts are listed as the file gives
        // them, so the user can tick them again.
        QTest::newRow("13 items: ticked without pages, two-part and damaged items")
            << "1-0-0#1-14#1#0-3-4#x-1-2#1-2-3-4#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#1-0-5" << none << QStringList{}
            << QStringList{unplaced("1-0-0#1-14#1#0-3-4#x-1-2#1-2-3-4#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#1-0-5", "13 items", "the file ticks 5 items (below)"),
                           "DOCCHKLIST: ticked in the file: item 1 ticked, no pages; item 2 ticked, from page 14; item 3 "
                           "ticked, no pages; item 6 ticked, pages 2-3-4",
                           "DOCCHKLIST: ticked in the file: item 13 ticked, to page 5"};

        // Fourteen items: each on its document.
        QTest::newRow("14 items, one ticked without its From page") << with(4, "1-0-6") << "10001001000100"
            << QStringList{"1=1-4", "5=-6", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"1-0-6\" is ticked without its From page; a save asks for it"};
        QTest::newRow("14 items, one ticked without its To page") << with(4, "1-6-0") << "10001001000100"
            << QStringList{"1=1-4", "5=6-", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"1-6-0\" is ticked without its To page; a save asks for it"};
        // A flag that is neither 1 nor 0, with no pages, leaves the document unticked.
        QTest::newRow("14 items, one damaged flag") << with(3, "y-0-0") << "10000001000100"
            << QStringList{"1=1-4", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 4: \"y-0-0\": the flag \"y\" is not 1 or 0; left out; the next save writes \"0-0-0\""};
        // A page ticks its document whatever the flag says; the note says so.
        QTest::newRow("14 items, a flag of 2 with pages") << with(4, "2-5-9") << "10001001000100"
            << QStringList{"1=1-4", "5=5-9", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"2-5-9\": the flag \"2\" is not 1 or 0; left out, and the document is ticked by "
                           "its pages; the next save writes \"1-5-9\""};
        QTest::newRow("14 items, a flag that is no number, with pages") << with(9, "x-1-2") << "10000001010100"
            << QStringList{"1=1-4", "8=7-9", "10=1-2", "12=11-12"}
            << QStringList{"DOCCHKLIST item 10: \"x-1-2\": the flag \"x\" is not 1 or 0; left out, and the document is ticked "
                           "by its pages; the next save writes \"1-1-2\""};
        QTest::newRow("14 items, a flag of 0 with pages") << with(4, "0-5-9") << "10001001000100"
            << QStringList{"1=1-4", "5=5-9", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"0-5-9\": the flag 0 leaves the document unticked, but it has pages; the "
                           "document is ticked by its pages; the next save writes \"1-5-9\""};
        QTest::newRow("14 items, a flag of 2 with a To page alone") << with(4, "2-0-9") << "10001001000100"
            << QStringList{"1=1-4", "5=-9", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"2-0-9\": the flag \"2\" is not 1 or 0; left out, and the document is ticked by "
                           "its pages; the document is ticked without its From page; a save asks for it"};
        // Two items are too short. Each is noted at once, and the parts given are still read into
        // their boxes.
        QTest::newRow("14 items, two-part items: noted at once, the parts given read")
            << with(4, "1-14").replace("1-11-12", "1") << "10001001000100" << QStringList{"1=1-4", "5=14-", "8=7-9"}
            << QStringList{"DOCCHKLIST item 5: \"1-14\" has no To page (not flag-from-to); the parts given were read; the "
                           "document is ticked without its To page; a save asks for it",
                           "DOCCHKLIST item 12: \"1\" has no From and no To page (not flag-from-to); the parts given were read; "
                           "the document is ticked without its From and To pages; a save asks for it"};
        QTest::newRow("14 items, too few parts beside a damaged page")
            << with(4, "1-x") << "10001001000100" << QStringList{"1=1-4", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"1-x\" has no To page (not flag-from-to); the parts given were read",
                           "DOCCHKLIST item 5: \"1-x\": \"x\" is not a page number; left out; the document is ticked without "
                           "its From and To pages; a save asks for it"};
        // "1--3-4" does not split into flag-from-to. Pages with a fraction or an exponent are no
        // page numbers.
        QTest::newRow("14 items, pages that are no whole number")
            << with(4, "1--3-4").replace("1-7-9", "1-7.5-1E1") << "10000001000100" << QStringList{"1=1-4", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"1--3-4\" is not flag-from-to; left out; the next save writes \"0-0-0\"",
                           "DOCCHKLIST item 8: \"1-7.5-1E1\": \"7.5\" and \"1E1\" are not page numbers; left out; the document "
                           "is ticked without its From and To pages; a save asks for it"};
        // Pages written with thousands grouping are read as the number, and the save writes them
        // ungrouped.
        QTest::newRow("14 items, a page grouped in thousands")
            << with(4, "1-1,234-1,240") << "10001001000100" << QStringList{"1=1-4", "5=1234-1240", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"1-1,234-1,240\": \"1,234\" has thousands grouping; the page was read as 1234",
                           "DOCCHKLIST item 5: \"1-1,234-1,240\": \"1,240\" has thousands grouping; the page was read as 1240; "
                           "the next save writes \"1-1234-1240\""};
        // A page missing or not read beside the tick stops the next save,
        // which asks for it; a save writes an item otherwise read as it
        // joins it.
        QTest::newRow("14 items, ticked with both pages empty") << with(4, "1--") << "10001001000100"
            << QStringList{"1=1-4", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"1--\": \"\" and \"\" are not page numbers; left out; the document is ticked "
                           "without its From and To pages; a save asks for it"};
        QTest::newRow("14 items, ticked with the To page empty") << with(4, "1-5-") << "10001001000100"
            << QStringList{"1=1-4", "5=5-", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"1-5-\": \"\" is not a page number; left out; the document is ticked without "
                           "its To page; a save asks for it"};
        QTest::newRow("14 items, ticked with the From page empty") << with(4, "1--7") << "10001001000100"
            << QStringList{"1=1-4", "5=-7", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"1--7\": \"\" is not a page number; left out; the document is ticked without "
                           "its From page; a save asks for it"};
        QTest::newRow("14 items, a flag of 0 with a From page and the To page empty") << with(4, "0-5-") << "10001001000100"
            << QStringList{"1=1-4", "5=5-", "8=7-9", "12=11-12"}
            << QStringList{"DOCCHKLIST item 5: \"0-5-\": the flag 0 leaves the document unticked, but it has pages; the "
                           "document is ticked by its pages",
                           "DOCCHKLIST item 5: \"0-5-\": \"\" is not a page number; left out; the document is ticked without "
                           "its To page; a save asks for it"};
        // Blanks around the flag are trimmed. The page keeps its leading blank, because its box
        // takes text as typed.
        QTest::newRow("14 items, blanks around the flag and a page") << with(4, " 1 - 5-9") << "10001001000100"
            << QStringList{"1=1-4", "5= 5-9", "8=7-9", "12=11-12"}
            << QStringList{QString::fromUtf8("DOCCHKLIST item 5: \"·1 - 5-9\" was read; the next save writes \"1- 5-9\"")};
    }
    void checklistTicksStayOnTheirDocuments()
    {
        QFETCH(QString, text);
        QFETCH(QString, ticked);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        annexuretest::MainWindow();
        mdlProject::StartCleanProposal();
        // Every page box of every document is first filled with 99. A document the reading clears
        // shows empty boxes, and one it fills shows its pages, so no 99 may survive.
        for (int i = 0; i < proposalfile::kChecklistItems; ++i) {
            // Document i has page boxes 2i (From) and 2i+1 (To) in whichever checklist window
            // holds it.
            forms::SetText(proposalfile::ChecklistWindow(i), "txtDocPageNo", "99", 2 * i);
            forms::SetText(proposalfile::ChecklistWindow(i), "txtDocPageNo", "99", 2 * i + 1);
        }
        QVERIFY(proposalfile::xmlDoc.load(bytesOf(ReplaceSection(MinimalSections(), "DOCCHKLIST", proposalfile::Element("DOCCHKLIST", text)))));
        proposalfile::FaultLog log;
        proposalfile::ReadAnnexureXML();
        QString got;
        QStringList gotPages;
        for (int i = 0; i < proposalfile::kChecklistItems; ++i) {
            const QString w = proposalfile::ChecklistWindow(i);
            // The tick string is built one character per document, from Check1(i) of the window
            // that holds it.
            got += ControlValue(w, QStringLiteral("Check1(%1)").arg(i));
            const QString from = forms::Text(w, "txtDocPageNo", 2 * i), to = forms::Text(w, "txtDocPageNo", 2 * i + 1);
            // Only documents with a page are listed, as "document=from-to" with 1-based numbers.
            if (!from.isEmpty() || !to.isEmpty())
                gotPages << QStringLiteral("%1=%2-%3").arg(i + 1).arg(from, to);
        }
        QCOMPARE(got, ticked);
        QCOMPARE(gotPages, pages);
        QCOMPARE(log.lines(), faults);
        // These readers run without a box: the FaultLog keeps every note.
        QVERIFY(messages.shown().isEmpty());
    }

    // A text longer than its box holds is cut where the box ends, and noted;
    // a box without a limit takes it whole.
    void longTextsAreCutOnlyWhereTheBoxEnds_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QStringList>("faults");
        // The note shows where the text read and the text kept part: the
        // text read from 40 characters before the box's end, the text kept
        // up to its end.
        const QString text = alphabetText(1 << 20);
        const QString ellipsis = QString::fromUtf8("\u2026");
        // The note quotes the text read from 40 characters before the box's end of 32767, i.e.
        // from 32727, 200 characters long, between ellipses.
        const auto cut = [&](int length) {
            return QStringLiteral("\"%1%2%1\" (%3 characters) is longer than the box holds (32767 characters); the rest was cut off")
                .arg(ellipsis, text.mid(32727, 200))
                .arg(length);
        };
        // What the save writes is the kept text's last 200 characters: 32767 − 200 = 32567.
        const QString written = QStringLiteral("\"%1%2\" (32767 characters)").arg(ellipsis, text.mid(32567, 200));
        QTest::newRow("a 1 MiB title") << "SECTION-I" << "TITLE" << "frmAnnexureA.txtTitle" << (1 << 20) << 32767
                                       << QStringList{"SECTION-I/TITLE: " + cut(1 << 20) + "; the next save writes " + written};
        QTest::newRow("a payment's bank name") << "PAYMENTDETAIL" << "BANKNAME" << "frmPayDetail.txtBankNm" << 40000 << 32767
                                               << QStringList{"PAYMENTDETAIL/BANKNAME: " + cut(40000) + "; the next save writes "
                                                              + written};
        // A remark box without a limit keeps all 100000 characters, with no note.
        QTest::newRow("a long remark in a box without limit")
            << "SECTION-II" << "REMARK2" << "frmAnnexureA.txtRmk2" << 100000 << 100000 << QStringList{};
        // A new-case remark of 40000 characters fills box 1, cut at 32767. The whole text is 186
        // kept characters from 32581 (32581 + 186 = 32767) followed by 14 '#' joining the empty
        // remarks, 32767 + 14 = 32781 characters.
        QTest::newRow("a new-case remark") << "DISC-NEW" << "" << "frmDiscretionNewCase.txtRule(0)" << 40000 << 32767
                                           << QStringList{"DISC-NEW remark 1: " + cut(40000) + "; the next save writes " + written,
                                                          "DISC-NEW: " + cut(40000).section(" is longer", 0, 0)
                                                              + " gives 1 remark, the window holds 15; the others were left as they "
                                                                "were; the next save writes \"" + ellipsis + text.mid(32581, 186)
                                                              + QString(14, '#') + "\" (32781 characters)"};
    }
    void longTextsAreCutOnlyWhereTheBoxEnds()
    {
        QFETCH(QString, section);
        QFETCH(QString, element);
        QFETCH(QString, control);
        QFETCH(int, length);
        QFETCH(int, kept);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        annexuretest::MainWindow();
        mdlProject::StartCleanProposal();
        const QString text = alphabetText(length);
        // A row with no element is a section of one text, written whole as that section.
        const QString fragment = element.isEmpty() ? proposalfile::Element(section, text)
                                                   : FieldSectionWith(section, {{element, text}});
        QVERIFY(proposalfile::xmlDoc.load(bytesOf(ReplaceSection(MinimalSections(), section, fragment))));
        proposalfile::FaultLog log;
        proposalfile::ReadAnnexureXML();
        proposalfile::ReadDiscretion();
        const int dot = control.indexOf('.');
        // The box must hold exactly the first `kept` characters.
        QCOMPARE(ControlValue(control.left(dot), control.mid(dot + 1)), text.left(kept));
        QCOMPARE(log.lines(), faults);
    }

    // The new-case remarks: those the file gives replace the boxes' texts, a
    // blank text gives none; the others keep their texts, and the note says
    // what the next save writes, every remark joined.
    void newCaseRemarksGivenReplaceOnlyTheirBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("given");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blanks") << "   " << QStringList{};
        QTest::newRow("two of fifteen") << "a &amp; b# c " << QStringList{"a & b", " c "};
    }
    void newCaseRemarksGivenReplaceOnlyTheirBoxes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, given);
        ScriptedMessages messages;
        annexuretest::MainWindow();
        mdlProject::StartCleanProposal();
        const QString w = "frmDiscretionNewCase";
        // Every box first holds "typed r". A remark the file gives replaces its box, and the
        // others must keep the typed text.
        for (int r = 0; r < proposalfile::kNewCaseRules; ++r)
            forms::SetText(w, "txtRule", QStringLiteral("typed %1").arg(r), r);
        QVERIFY(proposalfile::xmlDoc.load(bytesOf(ReplaceSection(MinimalSections(), "DISC-NEW", "<DISC-NEW>" + text + "</DISC-NEW>"))));
        // The check must pass first, so any note comes from ReadDiscretion.
        QVERIFY2(proposalfile::CheckProposal(proposalfile::xmlDoc).isEmpty(), qPrintable(proposalfile::CheckProposal(proposalfile::xmlDoc)));
        proposalfile::FaultLog log;
        proposalfile::ReadDiscretion();
        QStringList kept;
        for (int r = 0; r < proposalfile::kNewCaseRules; ++r) {
            // The expected boxes: the given remarks first, then the typed texts that were kept.
            kept << (r < given.size() ? given[r] : QStringLiteral("typed %1").arg(r));
            QCOMPARE(forms::Text(w, "txtRule", r), kept.last());
        }
        // The remarks not given keep what they held; the note says what the save writes.
        QCOMPARE(log.lines(), QStringList{QStringLiteral("DISC-NEW: %1 gives %2, the window holds 15; the others were left as they "
                                                         "were; the next save writes ")
                                              .arg(proposalfile::Quoted(proposalfile::xmlDoc.documentElement().element("DISC-NEW").text()),
                                                   proposalfile::Counted(given.size(), "remark", "remarks"))
                                          + proposalfile::Quoted(kept.join('#'))});
    }

    // The land-record blocks: as many extracts as the plot relation gives.
    void landRecords_data()
    {
        QTest::addColumn<QString>("relation");    // PLOT-REL or PLOT-PRCDETAILS element
        QTest::addColumn<QString>("block");       // inside NTS
        QTest::addColumn<QStringList>("extracts"); // ExtNo|survey|hissa|date|ferfar|owners|area|holders
        QTest::addColumn<QStringList>("owners");   // ExtNo|OwnNo|name|status|encumbrance|type
        QTest::addColumn<QStringList>("holders");  // ExtNo|PAHNo|name|signed
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QStringList>("faults");
        // Two plots; plot 1 counts two extracts and plot 2 counts one.
        const QString rel = "<PLOT-REL>2^#^3^#^1$-$North$-$2@->2$-$South$-$1@-></PLOT-REL>";
        // Builds an Extract record: Static, then NoOfOwner and one OWNERn per owner, then NoOfPAH
        // and one PAHk per holder. The counts always match the lists, so only a row that writes
        // its own counts tests a mismatch.
        const auto record = [](int i, const QString& statics, const QStringList& owners, const QStringList& holders) {
            QString r = "<Static>" + statics + "</Static><NoOfOwner>" + QString::number(owners.size()) + "</NoOfOwner>";
            for (int j = 0; j < owners.size(); ++j)
                r += QStringLiteral("<OWNER%1>%2</OWNER%1>").arg(j + 1).arg(owners[j]);
            r += "<NoOfPAH>" + QString::number(holders.size()) + "</NoOfPAH>";
            for (int k = 0; k < holders.size(); ++k)
                r += QStringLiteral("<PAH%1>%2</PAH%1>").arg(k + 1).arg(holders[k]);
            return QStringLiteral("<Extract%1>%2</Extract%1>").arg(i).arg(r);
        };
        const QString three = record(1, "45#2/B#12/03/2009#F-101#2#1250.5#1", {"Owner A#Sign#1", "Owner B#PAH#0"}, {"Holder C#1"})
                              + record(2, "46##01/01/2010#F#1#3#0", {"D &amp; E#sign#3"}, {})
                              + record(3, "47##02/02/2011##0#0#1", {}, {"H#0"});
        // NoOfExtract 9 against three records: the block's count is written as 3. The owner codes
        // map to encumbrance captions, the lower-case status is normalised, and the holder's flag
        // becomes true or false.
        QTest::newRow("three extracts of two plots")
            << rel << "<a712Extract><NoOfExtract>9</NoOfExtract>" + three + "<Remark712>area &lt; 2 ha</Remark712></a712Extract>"
            << QStringList{"1|45|2/B|12/03/2009|F-101|2|1250.5|1", "2|46||01/01/2010|F|1|3|0", "3|47||02/02/2011||0|0|1"}
            << QStringList{"1|1|Owner A|Signed|BANK LOAN|", "1|2|Owner B|PAH Given|----------- Select----------|",
                           "2|1|D & E|Signed|WAHIWAT|"}
            << QStringList{"1|1|Holder C|true", "3|1|H|false"} << "area < 2 ha"
            << QStringList{"a712Extract/Extract2/OWNER1 value 2: \"sign\" was read; the next save writes \"Sign\"",
                           "a712Extract/NoOfExtract: \"9\" where the block holds 3 Extract records; the next save writes \"3\""};
        // A record missing: the records present are the extracts, closed up
        // in their order; each keeps the plot its number in the file falls
        // in, and the plot whose record is missing holds one fewer. The
        // records read by their tags as other numbers are noted once.
        QTest::newRow("a record missing")
            << rel << "<a712Extract><NoOfExtract>3</NoOfExtract>" + record(1, "1#1#01/01/2001#1#0#0#0", {}, {})
                          + record(3, "3#3#03/03/2003#3#0#0#0", {}, {}) + "<Remark712>r</Remark712></a712Extract>"
            << QStringList{"1|1|1|01/01/2001|1|0|0|0", "2|3|3|03/03/2003|3|0|0|0"} << QStringList{} << QStringList{} << "r"
            << QStringList{"PLOT-REL plot 1: \"2\" extracts, 1 was taken: the file holds no Extract2; the next save writes \"1\"",
                           "PLOT-REL: \"3\" is not a total of the 2 extract records of the file; the plots' sum, 2, was taken; "
                           "the next save writes \"2\"",
                           "a712Extract: 1 Extract record was read as another number than its tag gives, the list being numbered "
                           "1, 2, ... in the order of the numbers; it was read by its tag and keeps its plot; the next save writes Extract3 "
                           "as Extract2",
                           "a712Extract/NoOfExtract: \"3\" where the block holds 2 Extract records; the next save writes \"2\""};
        // Each unreadable part of one record is noted on its own, and the rest of the record is
        // read. The owner count is taken from the four OWNER records.
        QTest::newRow("faulty values, the rest read")
            << "<PLOT-REL>1^#^1^#^1$-$P$-$1@-></PLOT-REL>"
            << "<a712Extract><NoOfExtract>1</NoOfExtract>" + record(1, "9#9#31/02/2001#9#two#x#0", {"A#Sign#x", "B#Sign#2", "C", "E#Sign#0#1"}, {"D#maybe"})
                   + "<Remark712></Remark712></a712Extract>"
            << QStringList{"1|9|9|TODAY|9|4|0|1"}
            << QStringList{"1|1|A|Signed|----------- Select----------|", "1|2|B|Signed|KULACHE NAV|", "1|3|C||----------- Select----------|",
                           "1|4|E|Signed|----------- Select----------|"}
            << QStringList{"1|1|D|"} << ""
            << QStringList{"a712Extract/Extract1/Static: \"31/02/2001\" is not a date; Date of 7/12 was given today's date, TODAY",
                           "a712Extract/Extract1/Static: \"x\" is not a number; Cumulative 7/12 Area in Sq.Mt was given 0, as a "
                           "new extract has it",
                           "a712Extract/Extract1/OWNER1: \"x\" is not an encumbrance code; left out; the next save writes \"0\"",
                           "a712Extract/Extract1/OWNER3: \"C\" has 1 value joined by \"#\", 3 are read; the values after value 1 "
                           "are missing; the next save writes \"C##0\"",
                           "a712Extract/Extract1/OWNER4: \"E#Sign#0#1\" has 4 values joined by \"#\", 3 are read; the rest were "
                           "left out; the next save writes \"E#Sign#0\"",
                           "a712Extract/Extract1/Static: \"two\" is not a count; No of Owners was given 4, the number of OWNER "
                           "records read",
                           "a712Extract/Extract1/PAH1: \"maybe\" is not 1 or 0 (signed or not); left out; the next save writes \"0\"",
                           "a712Extract/Extract1/Static: No Of PAHs \"0\" where the record holds 1 PAH record; the next save writes "
                           "\"1\""};
        // A Static of three values keeps those three; the missing values are noted as such.
        QTest::newRow("a short static keeps the values it holds")
            << "<PLOT-REL>1^#^1^#^1$-$P$-$1@-></PLOT-REL>"
            << "<a712Extract><NoOfExtract>1</NoOfExtract>" + record(1, "45#2/B#12/03/2009", {}, {})
                   + "<Remark712></Remark712></a712Extract>"
            << QStringList{"1|45|2/B|12/03/2009||0||0"} << QStringList{} << QStringList{} << ""
            << QStringList{"a712Extract/Extract1/Static: \"45#2/B#12/03/2009\" has 3 values joined by \"#\", 7 are read; the "
                           "values after value 3 are missing; the next save writes \"45#2/B#12/03/2009##0##0\""};
        // Eight values where seven are read leave the whole Static out, so its date falls back to
        // today.
        QTest::newRow("too many static values: left out")
            << "<PLOT-REL>1^#^1^#^1$-$P$-$1@-></PLOT-REL>"
            << "<a712Extract><NoOfExtract>1</NoOfExtract>" + record(1, "4#5#2/B#12/03/2009#F#0#0#0", {}, {})
                   + "<Remark712></Remark712></a712Extract>"
            << QStringList{"1|||TODAY||0||0"} << QStringList{} << QStringList{} << ""
            << QStringList{"a712Extract/Extract1/Static: \"4#5#2/B#12/03/2009#F#0#0#0\" has 8 values joined by \"#\", 7 are "
                           "read; left out; the next save writes \"##TODAY##0##0\"",
                           "a712Extract/Extract1/Static: \"\" is no date; Date of 7/12 was given today's date, TODAY"};
        // NoOfOwner and the owner count in Static both say 2 against one OWNER record, and each is
        // noted.
        QTest::newRow("owner count differs")
            << "<PLOT-REL>1^#^1^#^1$-$P$-$1@-></PLOT-REL>"
            << "<a712Extract><NoOfExtract>1</NoOfExtract><Extract1><Static>1#1#01/01/2001#1#2#0#0</Static><NoOfOwner>2</NoOfOwner>"
                   "<OWNER1>A#Sign#0</OWNER1><NoOfPAH>0</NoOfPAH></Extract1><Remark712></Remark712></a712Extract>"
            << QStringList{"1|1|1|01/01/2001|1|1|0|0"} << QStringList{"1|1|A|Signed|----------- Select----------|"}
            << QStringList{} << ""
            << QStringList{"a712Extract/Extract1/NoOfOwner: \"2\" where the record holds 1 OWNER record; the next save writes \"1\"",
                           "a712Extract/Extract1/Static: No of Owners \"2\" where the record holds 1 OWNER record; the next save "
                           "writes \"1\""};
        // A record no plot counts goes to the last plot, whose count grows to 2.
        QTest::newRow("records beyond the relation go to the last plot")
            << "<PLOT-REL>1^#^1^#^1$-$P$-$1@-></PLOT-REL>"
            << "<a712Extract><NoOfExtract>2</NoOfExtract>" + record(1, "1#1#01/01/2001#1#0#0#0", {}, {})
                   + record(2, "2#2#02/02/2002#2#0#0#0", {}, {}) + "<Remark712>x</Remark712></a712Extract>"
            << QStringList{"1|1|1|01/01/2001|1|0|0|0", "2|2|2|02/02/2002|2|0|0|0"} << QStringList{} << QStringList{} << "x"
            << QStringList{"PLOT-REL plot 1: \"1\" extract, 2 were taken: Extract2, which no plot counts, goes to this last "
                           "plot; the next save writes \"2\"",
                           "PLOT-REL: \"1\" is not a total of the 2 extract records of the file; the plots' sum, 2, was taken; "
                           "the next save writes \"2\""};
        // A record whose "$-$" lost a character is read by its "-": the
        // note on its count quotes the record as read and as saved.
        QTest::newRow("a plot record's separator damaged")
            << "<PLOT-REL>2^#^2^#^1$-$North$ -$1@->2$-$South$-$1@-></PLOT-REL>"
            << "<a712Extract><NoOfExtract>2</NoOfExtract>" + record(1, "1#1#01/01/2001#1#0#0#0", {}, {})
                   + record(2, "2#2#02/02/2002#2#0#0#0", {}, {}) + "<Remark712></Remark712></a712Extract>"
            << QStringList{"1|1|1|01/01/2001|1|0|0|0", "2|2|2|02/02/2002|2|0|0|0"} << QStringList{} << QStringList{} << ""
            << QStringList{"PLOT-REL plot 1: \"$1\" is not a number of extracts; 1 was taken, the extract records of the file the other "
                           "plots leave; \"1$-$North$ -$1\" was read; the next save writes \"1$-$$North$$-$1\""};
        // An empty relation with two records gains plot 1, which holds them both.
        QTest::newRow("records without a plot get one")
            << "<PLOT-REL>0^#^0^#^</PLOT-REL>"
            << "<a712Extract><NoOfExtract>2</NoOfExtract>" + record(1, "1#1#01/01/2001#1#0#0#0", {}, {})
                   + record(2, "2#2#02/02/2002#2#0#0#0", {}, {}) + "<Remark712></Remark712></a712Extract>"
            << QStringList{"1|1|1|01/01/2001|1|0|0|0", "2|2|2|02/02/2002|2|0|0|0"} << QStringList{} << QStringList{} << ""
            << QStringList{"PLOT-REL: the plot records are empty; no plot counts the 2 extract records of the file; plot 1 was added for them; the next save writes "
                           "it as \"1$-$$-$2@->\"",
                           "PLOT-REL: \"0\" is not a total of the 2 extract records of the file; the plots' sum, 2, was taken; "
                           "the next save writes \"2\"",
                           "PLOT-REL: the plot count \"0\" was read; the next save writes \"1\""};
        // A tag two records carry: both go to the plot of its number, in
        // the file's order, which gains a record.
        QTest::newRow("a record held twice goes to the plot of its number")
            << "<PLOT-REL>2^#^2^#^1$-$P$-$1@->2$-$Q$-$1@-></PLOT-REL>"
            << "<a712Extract><NoOfExtract>3</NoOfExtract>" + record(1, "1#1#01/01/2001#1#0#0#0", {}, {})
                   + record(1, "9#9#09/09/2009#9#0#0#0", {}, {}) + record(2, "2#2#02/02/2002#2#0#0#0", {}, {})
                   + "<Remark712></Remark712></a712Extract>"
            << QStringList{"1|1|1|01/01/2001|1|0|0|0", "2|9|9|09/09/2009|9|0|0|0", "3|2|2|02/02/2002|2|0|0|0"} << QStringList{}
            << QStringList{} << ""
            << QStringList{"PLOT-REL plot 1: \"1\" extract, 2 were taken: 2 records carry Extract1; the next save writes \"2\"",
                           "PLOT-REL: \"2\" is not a total of the 3 extract records of the file; the plots' sum, 3, was taken; "
                           "the next save writes \"3\"",
                           "a712Extract: 1 Extract record was read as another number than its tag gives, the list being numbered "
                           "1, 2, ... in the order of the numbers; it was read by its tag and keeps its plot; the next save writes Extract2 "
                           "as Extract3",
                           "a712Extract/Extract1: the record at place 2 of a712Extract, whose tag another record also carries, "
                           "was read as 7/12 extract 2, of plot 1 \"P\", the plot of its tag's number in the file; the next save writes it as "
                           "Extract2"};
        // A property-card relation feeds the PRC tables. The owner's type is kept as written, and
        // the remark keeps its blanks.
        QTest::newRow("property cards with owner types")
            << "<PLOT-PRCDETAILS>1^#^1^#^1$-$P$-$1@-></PLOT-PRCDETAILS>"
            << "<PRC><NoOfPRC>1</NoOfPRC><PRC1><Static>310#14#02/02/2009#1#88.25#0</Static><NoOfOwner>1</NoOfOwner>"
                   "<OWNER1>Owner D##8#H - Holder</OWNER1><NoOfPAH>0</NoOfPAH></PRC1><RemarkPRC> as typed </RemarkPRC></PRC>"
            << QStringList{"1|310|14|02/02/2009||1|88.25|0"} << QStringList{"1|1|Owner D||WATAN|H - Holder"} << QStringList{}
            << " as typed " << QStringList{};
    }
    void landRecords()
    {
        QFETCH(QString, relation);
        QFETCH(QString, block);
        QFETCH(QStringList, extracts);
        QFETCH(QStringList, owners);
        QFETCH(QStringList, holders);
        QFETCH(QString, remark);
        QFETCH(QStringList, faults);
        // A date the reader gives is today's.
        extracts.replaceInStrings("TODAY", convert::FormatDate(QDate::currentDate()));
        faults.replaceInStrings("TODAY", convert::FormatDate(QDate::currentDate()));
        ScriptedMessages messages;
        annexuretest::MainWindow();
        mdlProject::StartCleanProposal();
        // The relation's tag decides whether the 7/12 or the property-card tables and remark are
        // checked.
        const bool prc = relation.startsWith("<PLOT-PRCDETAILS>");
        QStringList sections = ReplaceSection(MinimalSections(), prc ? "PLOT-PRCDETAILS" : "PLOT-REL", relation);
        sections = ReplaceSection(sections, "NTS", "<NTS>" + block + "</NTS>");
        QVERIFY(proposalfile::xmlDoc.load(bytesOf(sections)));
        QVERIFY2(proposalfile::CheckProposal(proposalfile::xmlDoc).isEmpty(), qPrintable(proposalfile::CheckProposal(proposalfile::xmlDoc)));
        proposalfile::FaultLog log;
        // The relation is read before the extracts, because the extract readers assign plots from
        // it.
        proposalfile::ReadPlotRelation();
        proposalfile::Read712Extract();
        proposalfile::ReadPRCExtract();

        using namespace mdlProject;
        // Reads every row of a table after clearing its filter. Date-time fields are formatted as
        // dates and booleans as true or false, so rows compare as plain text.
        const auto rows = [](RecordTable& t, const QStringList& columns) {
            QStringList out;
            t.setFilter(QString());
            for (t.moveFirst(); !t.isEOF(); t.moveNext()) {
                QStringList values;
                for (const QString& c : columns) {
                    const QVariant v = t.field(c);
                    values << (v.typeId() == QMetaType::QDateTime ? convert::FormatDate(v.toDate())
                               : v.typeId() == QMetaType::Bool   ? (v.toBool() ? "true" : "false")
                                                                 : v.toString());
                }
                out << values.join('|');
            }
            return out;
        };
        QCOMPARE(rows(*(prc ? rsPRCExtract : rs712Extract),
                      {"ExtNo", "SurveyNo", "HissaNo", "DateOf712", "FerFarNo", "NoOfOwners ", "CumulativeArea", "NoOfPAHs"}),
                 extracts);
        QCOMPARE(rows(*(prc ? rsPRCOwner : rs712Owner), {"ExtNo", "OwnNo", "Name", "SingingStatus", "Encumbrances", "OwnerType"}),
                 owners);
        QCOMPARE(rows(*(prc ? rsPRCPAH : rs712PAH), {"ExtNo", "PAHNo", "Name", "PAHSing"}), holders);
        QCOMPARE(prc ? strPRCRemark : str712Remark, remark);
        QCOMPARE(log.lines(), faults);
    }

    // ---- numbers: whole or not at all ---------------------------------------

    // A value read into a box the program computes with or checks is taken
    // whole or not at all: a plain decimal as the file holds it (blanks at
    // its ends too); digits grouped in thousands, Indian or Western, as that number,
    // noted; anything else (letters, E notation, a comma that is not
    // grouping, blanks inside, a fraction where the box takes digits only)
    // is not taken: the box keeps what a new window has, and one line names
    // the box and the value. Boxes that hold text take any text. Opened
    // through File > Open: the fault box is the only box shown.
    void numbersAreTakenWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QStringList>("expected");   // window.control=value
        QTest::addColumn<QStringList>("faults");
        // Builds a PAYMENTDETAIL section from "ELEMENT=text" lines.
        const auto payment = [](const QStringList& values) { return FieldSectionWith("PAYMENTDETAIL", pairsOf(values)); };

        // 53,237.50 with grouping is taken as 53237.50. The area and rate are empty, so the save
        // writes the amount 0.00, and the total written is 12905.00 alone. The window's total of
        // 66142.50 is therefore noted as not that sum.
        QTest::newRow("payment: an amount grouped in thousands is counted whole")
            << "PAYMENTDETAIL"
            << payment({"AREADEVRESI=", "RATEDEVRESI=", "AMTDEVRESI=53,237.50", "AREASCRUTINYRESI=1032.4", "RATESCRUTINYRESI=12.5",
                        "AMTSCRUTINYRESI=12905.00", "TOTALAMOUNT=66142.50"})
            << QStringList{"frmPayDetail.txtTotal=53237.50", "frmPayDetail.txtScrutinyRAmount=12905.00",
                           "frmPayDetail.txtGrandTotal=66142.50"}
            << QStringList{"PAYMENTDETAIL/TOTALAMOUNT: \"66142.50\" is not the sum of the amounts and fees as the next save "
                           "writes them; the total read was not kept: the next save writes \"12905.00\", their sum",
                           "PAYMENTDETAIL/AMTDEVRESI: \"53,237.50\" has thousands grouping; Total Residential FSI Amount "
                           "(txtTotal) was given 53237.50",
                           "PAYMENTDETAIL/AREADEVRESI: the area and the rate are empty: the next save writes both as 0.00 and "
                           "works AMTDEVRESI (\"53,237.50\" read) out again, as 0.00"};
        // A rate with a letter is not taken. Its amount of 530.00 is noted as worked out again to
        // 0.00, so the total written is 0.00.
        QTest::newRow("payment: a rate with a letter is not taken, and no message comes up")
            << "PAYMENTDETAIL" << payment({"AREADEVCOM=106", "RATEDEVCOM=5.0x", "AMTDEVCOM=530.00", "TOTALAMOUNT=530.00"})
            << QStringList{"frmPayDetail.txtDevAreaC=106", "frmPayDetail.txtDevRateC=", "frmPayDetail.txtDevAmtC=530.00"}
            << QStringList{"PAYMENTDETAIL/RATEDEVCOM: \"5.0x\" is not a number; Total Commercial FSI Rate (txtDevRateC) was "
                           "left as a new window has it",
                           "PAYMENTDETAIL/TOTALAMOUNT: \"530.00\" is not the sum of the amounts and fees as the next save "
                           "writes them; the total read was not kept: the next save writes \"0.00\", their sum",
                           "PAYMENTDETAIL/RATEDEVCOM: the rate is empty: the next save writes it as 0.00 and works AMTDEVCOM "
                           "(\"530.00\" read) out again from it, as 0.00"};
        // Indian grouping is read as the number. E notation, a comma that is not grouping, a blank
        // inside and a sign alone are not numbers, and each such box keeps a new window's text.
        QTest::newRow("payment: Indian grouping; E notation, a comma, blanks inside and a sign alone are no number")
            << "PAYMENTDETAIL"
            << payment({"AREASCRUTINYCOM=12,34,567.50", "RATESCRUTINYCOM=1E2", "AREASCRUTINYIND=5,00", "RATESCRUTINYIND=1 000",
                        "COMPUNDFEES=-", "AREA-SCRUT-RESI-2= 250.5 ", "RATE-SCRUT-RESI-2=2"})
            << QStringList{"frmPayDetail.txtScrutinyCArea=1234567.50", "frmPayDetail.txtScrutinyCRate=",
                           "frmPayDetail.txtScrutinyIndArea=", "frmPayDetail.txtScrutinyINDRate=", "frmPayDetail.txtCompoundFees=",
                           "frmPayDetail.txtScrutinyRArea2= 250.5 ", "frmPayDetail.txtScrutinyRRate2=2"}
            << QStringList{"PAYMENTDETAIL/RATESCRUTINYCOM: \"1E2\" is not a number; Total Commercial FSI Rate "
                           "(txtScrutinyCRate) was left as a new window has it; the next save writes \"0.00\"",
                           "PAYMENTDETAIL/AREASCRUTINYIND: \"5,00\" is not a number; Total Industrial FSI (txtScrutinyIndArea) "
                           "was left as a new window has it; the next save writes \"0.00\"",
                           "PAYMENTDETAIL/RATESCRUTINYIND: \"1 000\" is not a number; Total Industrial... (txtScrutinyINDRate) "
                           "was left as a new window has it; the next save writes \"0.00\"",
                           "PAYMENTDETAIL/COMPUNDFEES: \"-\" is not a number; B . Compound Wall Fees (txtCompoundFees) was left "
                           "as a new window has it; the next save writes \"0.00\"",
                           "PAYMENTDETAIL/AREASCRUTINYCOM: \"12,34,567.50\" has thousands grouping; Total Commercial FSI "
                           "(txtScrutinyCArea) was given 1234567.50"};

        // "1.2.3" and "." are what the number keys can type, so the area and rate boxes take them.
        // The amount box is worked out by the window and takes only a number.
        QTest::newRow("payment: digits and points as the number keys type them; not in an amount the window works out")
            << "PAYMENTDETAIL" << payment({"AREASCRUTINYRESI=1.2.3", "RATESCRUTINYRESI=.", "AMTSCRUTINYRESI=1.2.3"})
            << QStringList{"frmPayDetail.txtScrutinyRArea=1.2.3", "frmPayDetail.txtScrutinyRRate=.",
                           "frmPayDetail.txtScrutinyRAmount="}
            << QStringList{"PAYMENTDETAIL/AMTSCRUTINYRESI: \"1.2.3\" is not a number; Total Residential... (txtScrutinyRAmount) "
                           "was left as a new window has it; the next save writes \"0.00\""};

        // Grouped areas are read as numbers; an F.A.R in E notation is not.
        QTest::newRow("Annexure A: areas grouped, an F.A.R in E notation")
            << "SECTION-I" << FieldSectionWith("SECTION-I", pairsOf({"THREE-TEXT=1,250.5#1,200", "TOTALFSI=1E-05"}))
            << QStringList{"frmAnnexureA.txtPltArea=1250.5", "frmAnnexureA.txtActualArea=1200", "frmAnnexureA.txtTikaNo="}
            << QStringList{"SECTION-I/TOTALFSI: \"1E-05\" is not a number; Proposed F.A.R (txtTikaNo) was left as a new window "
                           "has it; the next save writes \"0\"",
                           "SECTION-I/THREE-TEXT value 1: \"1,250.5\" has thousands grouping; What is total area of the plot "
                           "according to the... (txtPltArea) was given 1250.5",
                           "SECTION-I/THREE-TEXT value 2: \"1,200\" has thousands grouping; What is actual area available on "
                           "site measured... (txtActualArea) was given 1200"};
        // NINE-TEXT's first value is read and then replaced by ANNEXUREB's empty Average, which
        // fills the same box, so that box ends empty.
        QTest::newRow("section II: widths and heights")
            << "SECTION-II" << FieldSectionWith("SECTION-II", pairsOf({"NINE-TEXT=12.5#9,0#7#x", "EIGHT-TEXT=Dyeing#1,200#3 HP#A#l#I#A#w"}))
            // Annexure B, read after, writes its empty Average into the same box.
            << QStringList{"frmAnnexureA.txtAverage=", "frmAnnexureA.txtPescribWidth=", "frmAnnexureA.txtBuildingHgt=7",
                           "frmAnnexureA.txtAbvCentStreet=", "frmAnnexureA.txtWorkmen=1200", "frmAnnexureA.txtHPEmp=3 HP"}
            << QStringList{"SECTION-II/NINE-TEXT value 2: \"9,0\" is not a number; 2.Street (txtPescribWidth) was left as a new "
                           "window has it; the next save writes it empty",
                           "SECTION-II/NINE-TEXT value 4: \"x\" is not a number; Above the center of street (txtAbvCentStreet) "
                           "was left as a new window has it; the next save writes it empty",
                           "SECTION-II/NINE-TEXT value 1: \"12.5\" was read; the next save writes it empty, as "
                           "ANNEXUREB/Average, read after it into the same box, holds",
                           "SECTION-II/EIGHT-TEXT value 2: \"1,200\" has thousands grouping; Maximum number of workmen employed "
                           "per shift in... (txtWorkmen) was given 1200"};
        // The overall F.A.R box holds text, so "3,5" stays as written there.
        QTest::newRow("section III: areas; the overall F.A.R box holds text")
            << "SECTION-III" << FieldSectionWith("SECTION-III", pairsOf({"ELEVEN-TEXT=1,00,000#2e3#3,5#4"}))
            << QStringList{"frmAnnexureA.txtPlinthArea=100000", "frmAnnexureA.txtFloorArea=", "frmAnnexureA.txtDevRights=3,5",
                           "frmAnnexureA.txtTotTene=4"}
            << QStringList{"SECTION-III/ELEVEN-TEXT value 2: \"2e3\" is not a number; Existing total Floor Area (txtFloorArea) "
                           "was left as a new window has it; the next save writes it empty",
                           "SECTION-III/ELEVEN-TEXT value 1: \"1,00,000\" has thousands grouping; Existing Plinth Area "
                           "(txtPlinthArea) was given 100000"};
        // The count of lifts takes whole numbers only, so 2.5 is refused, while the chowk
        // dimensions take decimals.
        QTest::newRow("section IV: the count of lifts is a whole number")
            << "SECTION-IV" << FieldSectionWith("SECTION-IV", pairsOf({"ONESIX-TEXT=1,234#4.5", "ONESEVEN-TEXT=Hydraulic#8#2.5#Auto#none"}))
            << QStringList{"AnnexureACont.txtDiaInnerChowk=1234", "AnnexureACont.txtDiaOuterChowk=4.5", "AnnexureACont.txtNoLift=",
                           "AnnexureACont.txtLiftPassCap=8"}
            << QStringList{"SECTION-IV/ONESEVEN-TEXT value 3: \"2.5\" is not a whole number; No. of Lifts (txtNoLift) was left "
                           "as a new window has it; the next save writes it empty",
                           "SECTION-IV/ONESIX-TEXT value 1: \"1,234\" has thousands grouping; Dimension of inner chowk "
                           "(txtDiaInnerChowk) was given 1234"};
        // "0x1" is no number. The compound wall height takes a decimal.
        QTest::newRow("section V: counts and heights")
            << "SECTION-V" << FieldSectionWith("SECTION-V", pairsOf({"THREEONE-TEXT=2#1,000#0x1#3", "TWOFOUR-TEXT=1.5"}))
            << QStringList{"AnnexureACont.txtWaterCloset=2", "AnnexureACont.txtNoBath=1000", "AnnexureACont.txtNoUrinal=",
                           "AnnexureACont.txtNoKitchen=3", "AnnexureACont.txtCompWallHgt=1.5"}
            << QStringList{"SECTION-V/THREEONE-TEXT value 3: \"0x1\" is not a number; Number of Urinals Existing (txtNoUrinal) "
                           "was left as a new window has it; the next save writes it empty",
                           "SECTION-V/THREEONE-TEXT value 2: \"1,000\" has thousands grouping; Number of Baths Existing "
                           "(txtNoBath) was given 1000"};
        // Annexure B is read by element name into boxes of both windows. Section9a3536's parts go
        // to the street widths and the tree count.
        QTest::newRow("Annexure B: by name, in both windows")
            << "ANNEXUREB"
            << annexureBWith({{"NetArea", "4,500.25"}, {"NoOfTenamentsPerAcre", "12.5"}, {"WhyNot", "1,2"},
                              {"WidthOfFrontOpenSpace", "3 m"}, {"Section9a3536", "1#6#4,5#12#3"}})
            << QStringList{"frmAnnexureA.txtNetArea=4500.25", "frmAnnexureA.txtNoOfTenamentsPerAcre=", "frmAnnexureA.txtWhyNot=1,2",
                           "AnnexureACont.txtWidthOfFrontOpenSpace=", "frmAnnexureA.txtFstStreetWidth=6",
                           "frmAnnexureA.txtFstExistingWidth=", "AnnexureACont.txtHowManyTrees=12"}
            << QStringList{"ANNEXUREB/NoOfTenamentsPerAcre: \"12.5\" is not a whole number; txtNoOfTenamentsPerAcre was left as "
                           "a new window has it; the next save writes it empty",
                           "ANNEXUREB/WidthOfFrontOpenSpace: \"3 m\" is not a number; What is the... (txtWidthOfFrontOpenSpace) "
                           "was left as a new window has it; the next save writes it empty",
                           "ANNEXUREB/Section9a3536 value 3: \"4,5\" is not a number; 1. Street (txtFstExistingWidth) was left "
                           "as a new window has it; the next save writes it empty",
                           "ANNEXUREB/NetArea: \"4,500.25\" has thousands grouping; Net Area (txtNetArea) was given 4500.25"};
        // Grouped and unit-suffixed N.A. areas: the first is taken as 1200, and "60 sq" is
        // refused.
        QTest::newRow("N.A. order areas")
            << "NTS" << "<NTS>" + FieldSectionWith("NAOrder", pairsOf({"LandArea=1,200", "TxtArea1=60 sq", "TxtArea2=40"})) + "</NTS>"
            << QStringList{"frmNaOrder.txtLandArea=1200", "frmNaOrder.txtArea1=", "frmNaOrder.txtArea2=40"}
            << QStringList{"NAOrder/TxtArea1: \"60 sq\" is not a number; Area Sq.Mtr. (txtArea1) was left as a new window has "
                           "it; the next save writes it empty",
                           "NAOrder/LandArea: \"1,200\" has thousands grouping; Land Area (txtLandArea) was given 1200"};
        // A letter O among digits makes no number; rules 3 to 19 are absent.
        QTest::newRow("revised case figures")
            << "DISC-REV" << "<DISC-REV><RULE-1>1,500.00#12O0#Within limits</RULE-1><RULE-2>7#.5#</RULE-2></DISC-REV>"
            << QStringList{"frmDiscretionrevisedCase.txtRule(0)=1500.00", "frmDiscretionrevisedCase.txtRuleC(0)=",
                           "frmDiscretionrevisedCase.txtRuleD(0)=Within limits", "frmDiscretionrevisedCase.txtRule(1)=7",
                           "frmDiscretionrevisedCase.txtRuleC(1)=.5"}
            << QStringList{"DISC-REV/RULE-1 value 2: \"12O0\" is not a number; Gross plot area (C) in... (txtRuleC(0)) was left "
                           "as a new window has it; the next save writes it empty",
                           "DISC-REV/RULE-1 value 1: \"1,500.00\" has thousands grouping; Gross plot area (txtRule(0)) was "
                           "given 1500.00",
                           "DISC-REV: no row holds rules 3 to 19; they were left as they were; the next save writes \"##\" for "
                           "each"};
    }
    void numbersAreTakenWholeOrNotAtAll()
    {
        QFETCH(QString, element);
        QFETCH(QString, fragment);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        dialogs.choose(writeFile("numbers.xml", bytesOf(ReplaceSection(MinimalSections(), element, fragment))));
        TRIGGER_MENU(annexuretest::MainWindow(), "mnuOpen");
        // The fault box is the only box an open may show, so with no faults there is none.
        // Otherwise there is exactly one, under kReadTitle.
        if (faults.isEmpty()) {
            QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.prompts().join('|')));
        } else {
            QCOMPARE(messages.shown().size(), 1);
            QCOMPARE(messages.last().title, proposalfile::kReadTitle);
            QCOMPARE(messages.last().prompt.split('\n').mid(1), faults);
        }
        for (const QString& e : expected) {
            const int dot = e.indexOf('.'), eq = e.indexOf('=');
            QCOMPARE(ControlValue(e.left(dot), e.mid(dot + 1, eq - dot - 1)), e.mid(eq + 1));
        }
    }

    // An amount written with thousands grouping is the amount the window
    // counts: the save writes it and the total that includes it whole.
    void aGroupedAmountIsSavedAsItIsCounted()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QWidget* main = annexuretest::MainWindow();
        // 2129.5 × 25 = 53237.50 and 1032.4 × 12.5 = 12905.00. Their sum is the total, 66142.50,
        // so the only note is on the grouping.
        const QString fragment = FieldSectionWith(
            "PAYMENTDETAIL", pairsOf({"AREADEVRESI=2129.5", "RATEDEVRESI=25", "AMTDEVRESI=53,237.50",
                                      "AREASCRUTINYRESI=1032.4", "RATESCRUTINYRESI=12.5",
                                      "AMTSCRUTINYRESI=12905.00", "TOTALAMOUNT=66142.50"}));
        dialogs.choose(writeFile("grouped.xml", bytesOf(ReplaceSection(MinimalSections(), "PAYMENTDETAIL", fragment))));
        TRIGGER_MENU(main, "mnuOpen");
        QCOMPARE(messages.shown().size(), 1);
        const QString saved = m_dir.filePath("grouped saved.xml");
        dialogs.choose(saved);
        TRIGGER_MENU(main, "mnuSaveAs");
        QFile f(saved);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray written = f.readAll();
        // Only the payment section of the saved file is searched, so equal text elsewhere cannot
        // satisfy the checks.
        const qsizetype from = written.indexOf("<PAYMENTDETAIL>");
        const QByteArray payment = written.mid(from, written.indexOf("</PAYMENTDETAIL>") - from);
        // The grouped amount is saved ungrouped, and the total unchanged.
        QVERIFY2(payment.contains("<AMTDEVRESI>53237.50</AMTDEVRESI>"), payment.constData());
        QVERIFY2(payment.contains("<TOTALAMOUNT>66142.50</TOTALAMOUNT>"), payment.constData());
    }

    // Digits of another script (Devanagari, full-width, Arabic-Indic, any
    // decimal digit of Unicode) are read by one rule wherever the file gives
    // a number, an answer, an index or a date: as the digits they are. A file
    // holding them is read as the same file in ASCII digits is, each value
    // of such digits noted with what the next save writes (the notes of the
    // file in ASCII digits that quote a value quote it as read), and it saves
    // to the same bytes.
    void digitsOfOtherScriptsAreReadAsTheDigitsTheyAre_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QStringList>("expected");   // window.control=value
        QTest::addColumn<QStringList>("faults");     // the notes the file in ASCII digits has not
        // Edits SECTION-I in its minimal form, unescaped, keeping the other-script digits as
        // written.
        const auto withSectionI = [](const QList<QPair<QString, QString>>& values) { return minimalPartWith("SECTION-I", values); };
        // The note on a value written in other digits. It gives the value and its ASCII-digit
        // form, which the save writes.
        const auto read = [](const QString& where, const QString& value) {
            return where + ": \"" + value + "\" was read; the next save writes \"" + convert::AsciiDigits(value) + '"';
        };

        // Devanagari "2#1" on THREE-RAD is a Yes to the ULC clearance, so the area allowed is
        // worked out as the smaller area, 2400. It is noted as set by that answer.
        QTest::newRow("Devanagari: the plot area under the ULC clearance's Yes")
            << "SECTION-I" << withSectionI({{"THREE-RAD", "2#१"}, {"THREE-TEXT", "२४१९.००#२४००"}})
            << QStringList{"frmAnnexureA.txtPltArea=2419.00", "frmAnnexureA.txtActualArea=2400", "frmAnnexureA.Opt2Y=1",
                           "frmAnnexureA.txtAreaAllowed=2400"}
            << QStringList{read("SECTION-I/THREE-TEXT value 1", "२४१९.००"), read("SECTION-I/THREE-TEXT value 2", "२४००"),
                           "SECTION-I/THREE-TEXT value 3: the file gives no value 3; the next save writes \"2400\": SECTION-I/THREE-RAD "
                           "value 2, read as \"१\", which the next save writes \"1\", sets it",
                           read("SECTION-I/THREE-RAD value 2", "१")};
        QTest::newRow("full-width: a date, a village number, an answer")
            << "SECTION-I"
            << withSectionI({{"PROPOSALDATE", "０５/０３/２０２０"}, {"SECTOR", "１０１"}, {"THREE-RAD", "１#２"}})
            << QStringList{"frmAnnexureA.DTPicker1=05/03/2020", "frmAnnexureA.Opt1Y=1"}
            << QStringList{read("SECTION-I/PROPOSALDATE", "０５/０３/２０２０"), read("SECTION-I/SECTOR", "１０１"),
                           read("SECTION-I/THREE-RAD value 1", "１"), read("SECTION-I/THREE-RAD value 2", "２")};
        // Arabic-Indic digits: a grouped area read whole, and a lift count with a fraction
        // refused, as in the ASCII case.
        QTest::newRow("Arabic-Indic: a count, one grouped, one no whole number")
            << "SECTION-IV"
            << FieldSectionWith("SECTION-IV", pairsOf({"ONESIX-TEXT=١,٢٣٤#٤.٥", "ONESEVEN-TEXT=Hydraulic#8#٢.٥#Auto#none"}))
            << QStringList{"AnnexureACont.txtDiaInnerChowk=1234", "AnnexureACont.txtDiaOuterChowk=4.5", "AnnexureACont.txtNoLift=",
                           "AnnexureACont.txtLiftPassCap=8"}
            << QStringList{"SECTION-IV/ONESEVEN-TEXT value 3: \"٢.٥\" is not a whole number; No. of Lifts (txtNoLift) was left "
                           "as a new window has it; the next save writes it empty",
                           "SECTION-IV/ONESIX-TEXT value 1: \"١,٢٣٤\" has thousands grouping; Dimension of inner chowk "
                           "(txtDiaInnerChowk) was given 1234",
                           read("SECTION-IV/ONESIX-TEXT value 2", "٤.٥")};
        // Extended Arabic-Indic digits: 2129.5 × 25 = 53237.50, equal to the amount and total
        // read, so each value is noted only for its digits.
        QTest::newRow("extended Arabic-Indic: a payment's area, rate and amount")
            << "PAYMENTDETAIL"
            << FieldSectionWith("PAYMENTDETAIL", pairsOf({"AREADEVRESI=۲۱۲۹.۵", "RATEDEVRESI=۲۵", "AMTDEVRESI=۵۳۲۳۷.۵۰",
                                                          "TOTALAMOUNT=۵۳۲۳۷.۵۰"}))
            << QStringList{"frmPayDetail.txtArea=2129.5", "frmPayDetail.txtRate=25", "frmPayDetail.txtTotal=53237.50",
                           "frmPayDetail.txtGrandTotal=53237.50"}
            << QStringList{read("PAYMENTDETAIL/AREADEVRESI", "۲۱۲۹.۵"), read("PAYMENTDETAIL/RATEDEVRESI", "۲۵"),
                           read("PAYMENTDETAIL/AMTDEVRESI", "۵۳۲۳۷.۵۰"), read("PAYMENTDETAIL/TOTALAMOUNT", "۵۳۲۳۷.۵۰")};
        // A script's own decimal mark is its numbers' decimal point: the
        // area is the number it writes, and the amount and total read,
        // which the area and rate give, are kept.
        QTest::newRow("Arabic-Indic with its decimal separator: a payment's area, amount and total")
            << "PAYMENTDETAIL"
            << FieldSectionWith("PAYMENTDETAIL", pairsOf({"AREADEVRESI=٢٤١٩٫٠٠", "RATEDEVRESI=٢٥", "AMTDEVRESI=٦٠٤٧٥٫٠٠",
                                                          "TOTALAMOUNT=٦٠٤٧٥٫٠٠"}))
            << QStringList{"frmPayDetail.txtArea=2419.00", "frmPayDetail.txtRate=25", "frmPayDetail.txtTotal=60475.00",
                           "frmPayDetail.txtGrandTotal=60475.00"}
            << QStringList{read("PAYMENTDETAIL/AREADEVRESI", "٢٤١٩٫٠٠"), read("PAYMENTDETAIL/RATEDEVRESI", "٢٥"),
                           read("PAYMENTDETAIL/AMTDEVRESI", "٦٠٤٧٥٫٠٠"), read("PAYMENTDETAIL/TOTALAMOUNT", "٦٠٤٧٥٫٠٠")};
        QTest::newRow("full-width with its full stop: the plot area under the ULC clearance's Yes")
            << "SECTION-I" << withSectionI({{"THREE-RAD", "2#１"}, {"THREE-TEXT", "２４１９．００#２４００．５"}})
            << QStringList{"frmAnnexureA.txtPltArea=2419.00", "frmAnnexureA.txtActualArea=2400.5", "frmAnnexureA.Opt2Y=1",
                           "frmAnnexureA.txtAreaAllowed=2400.5"}
            << QStringList{read("SECTION-I/THREE-TEXT value 1", "２４１９．００"), read("SECTION-I/THREE-TEXT value 2", "２４００．５"),
                           "SECTION-I/THREE-TEXT value 3: the file gives no value 3; the next save writes \"2400.5\": "
                           "SECTION-I/THREE-RAD value 2, read as \"１\", which the next save writes \"1\", sets it",
                           read("SECTION-I/THREE-RAD value 2", "１")};
        QTest::newRow("Devanagari: Annexure B's answers and area, by name")
            << "ANNEXUREB" << annexureBWith({{"NetArea", "४५००.२५"}, {"IsPlotNarrow", "०"}, {"IsAbutsTwoMoreStreets", "१"}})
            << QStringList{"frmAnnexureA.txtNetArea=4500.25"}
            << QStringList{read("ANNEXUREB/NetArea", "४५००.२५"), read("ANNEXUREB/IsAbutsTwoMoreStreets", "१"),
                           read("ANNEXUREB/IsPlotNarrow", "०")};
        // Devanagari digits in the first checklist item: one note, and the item is read into its
        // document.
        QTest::newRow("Devanagari: the checklist's ticks and pages")
            << "DOCCHKLIST" << "<DOCCHKLIST>१-१-४#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0</DOCCHKLIST>"
            << QStringList{}
            << QStringList{read("DOCCHKLIST item 1", "१-१-४")};
        QTest::newRow("Devanagari: the revised case's figures")
            << "DISC-REV" << "<DISC-REV><RULE-1>१,५००.००#१२#ठीक</RULE-1></DISC-REV>"
            << QStringList{"frmDiscretionrevisedCase.txtRule(0)=1500.00", "frmDiscretionrevisedCase.txtRuleC(0)=12"}
            << QStringList{"DISC-REV/RULE-1 value 1: \"१,५००.००\" has thousands grouping; Gross plot area (txtRule(0)) was given "
                           "1500.00",
                           read("DISC-REV/RULE-1 value 2", "१२")};
        QTest::newRow("full-width: the N.A. order's date and area")
            << "NTS" << "<NTS>" + FieldSectionWith("NAOrder", pairsOf({"OrderDate=０１/０４/２０２４", "LandArea=１２００"})) + "</NTS>"
            << QStringList{"frmNaOrder.DTPicker1=01/04/2024", "frmNaOrder.txtLandArea=1200"}
            << QStringList{read("NAOrder/OrderDate", "０１/０４/２０２４"), read("NAOrder/LandArea", "１２００")};
        // Zero plot and total counts written in Devanagari: each is noted, and both boxes show 0.
        QTest::newRow("Devanagari: the plot relation's counts")
            << "PLOT-REL" << "<PLOT-REL>०^#^०^#^</PLOT-REL>"
            << QStringList{"frmPlotExtractRelation.txtNoOfPlot712=0", "frmPlotExtractRelation.txtNoOfExtract712=0"}
            << QStringList{"PLOT-REL: the plot count \"०\" was read; the next save writes \"0\"",
                           "PLOT-REL: the total \"०\" was read; the next save writes \"0\""};
    }
    void digitsOfOtherScriptsAreReadAsTheDigitsTheyAre()
    {
        QFETCH(QString, element);
        QFETCH(QString, fragment);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, faults);
        QWidget* main = annexuretest::MainWindow();
        // The notes of the box, and the file the save writes.
        const auto openAndSave = [&](const QString& name, const QString& section) {
            ScriptedMessages messages;
            ScriptedFileDialogs dialogs;
            dialogs.choose(writeFile(name + ".xml", bytesOf(ReplaceSection(MinimalSections(), element, section))));
            // A file not opened or not saved leaves nothing to compare: the
            // saved bytes tell.
            testsupport::TriggerMenu(main, QStringLiteral("mnuOpen"));
            const QStringList lines = faultLines(messages.prompts());
            QStringList values;
            for (const QString& e : expected) {
                const int dot = e.indexOf('.'), eq = e.indexOf('=');
                values << e.left(eq + 1) + ControlValue(e.left(dot), e.mid(dot + 1, eq - dot - 1));
            }
            const QString saved = m_dir.filePath(name + " saved.xml");
            dialogs.choose(saved);
            testsupport::TriggerMenu(main, QStringLiteral("mnuSaveAs"));
            QFile f(saved);
            return std::tuple{lines, values, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()};
        };
        // The same fragment with its digits made ASCII is the reference for the notes, the values
        // and the saved bytes.
        const auto [asciiLines, asciiValues, asciiSaved] = openAndSave("ascii digits", convert::AsciiDigits(fragment));
        const auto [lines, values, saved] = openAndSave("other digits", fragment);
        // The notes the ASCII file also gives are removed one for one. What is left must be
        // exactly the notes on the other digits.
        QStringList beyond = lines;
        for (const QString& line : asciiLines)
            beyond.removeOne(line);
        QCOMPARE(beyond, faults);
        QCOMPARE(values, expected);
        QCOMPARE(asciiValues, expected);
        QVERIFY(!saved.isEmpty() && !asciiSaved.isEmpty());
        // Both files must save to identical bytes, so the digits are written as ASCII.
        QCOMPARE(saved, asciiSaved);
    }

    // Payment values with more decimals than an amount is written with, or
    // an amount written otherwise ("200.5"): an area, a rate and a fee are
    // written as read, an amount as the window shows it (two decimals, the
    // total as the window's sum of the amounts and fees). Each opened with
    // File > Open and saved: a line names the value read and the value
    // written exactly where the save changes it, and the saved file opens
    // again without a note and saves to the same bytes.
    void paymentDecimalsAreNotedWhereTheSaveChangesThem_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("total");       // TOTALAMOUNT in the file
        QTest::addColumn<QString>("saved");       // the element as the save writes it
        QTest::addColumn<QString>("savedTotal");
        QTest::addColumn<QStringList>("faults");
        // The note on a payment value the save writes otherwise.
        const auto note = [](const QString& element, const QString& read, const QString& written) {
            return QStringLiteral("PAYMENTDETAIL/%1: \"%2\" was read; the next save writes \"%3\"").arg(element, read, written);
        };
        for (const QStringList& row : feeRowElements()) {
            // An area and a rate keep their decimals.
            for (const auto& [element, v] : {std::pair{row[0], QStringLiteral("150.125")}, std::pair{row[1], QStringLiteral("2.0625")}})
                QTest::addRow("%s %s", qPrintable(element), qPrintable(v)) << element << v << "0.00" << v << "0.00" << QStringList{};
            // Amounts are written with two decimals: 200.004 as 200.00, 200.009 as 200.01 and
            // 200.5 as 200.50. 200.00 is unchanged. The file's total equals the amount, so the
            // total changes the same way.
            const QList<QPair<QString, QString>> amounts{{"200.004", "200.00"}, {"200.009", "200.01"}, {"200.5", "200.50"},
                                                         {"200.00", "200.00"}};
            for (const auto& [read, written] : amounts)
                QTest::addRow("%s %s", qPrintable(row[2]), qPrintable(read))
                    << row[2] << read << read << written << written
                    << (read == written               ? QStringList{}
                        : row[2].endsWith(QLatin1String("-2")) // the second set follows the total in the file
                            ? QStringList{note("TOTALAMOUNT", read, written), note(row[2], read, written)}
                            : QStringList{note(row[2], read, written), note("TOTALAMOUNT", read, written)});
        }
        for (const char* fee : {"COMPUNDFEES", "OTHER"}) {
            // A fee keeps its three decimals, but the total, written with two, becomes 200.00;
            // only the total is noted.
            QTest::addRow("%s 200.004", fee) << fee << "200.004" << "200.004" << "200.004" << "200.00"
                                             << QStringList{note("TOTALAMOUNT", "200.004", "200.00")};
            // A fee of 12.5 with a total of 12.50: the total written matches, so there is no note.
            QTest::addRow("%s 12.5", fee) << fee << "12.5" << "12.50" << "12.5" << "12.50" << QStringList{};
        }
        // The total beside an amount of 200.00.
        QTest::newRow("TOTALAMOUNT 200.004") << "TOTALAMOUNT" << "200.004" << "" << "200.00" << "200.00"
                                             << QStringList{note("TOTALAMOUNT", "200.004", "200.00")};
        QTest::newRow("TOTALAMOUNT 200.000") << "TOTALAMOUNT" << "200.000" << "" << "200.00" << "200.00"
                                             << QStringList{note("TOTALAMOUNT", "200.000", "200.00")};
        // 200.009 rounds to 200.01, which is not the sum 200.00. The total read is not kept, and
        // the sum is written.
        QTest::newRow("TOTALAMOUNT 200.009: not the sum") << "TOTALAMOUNT" << "200.009" << "" << "200.00" << "200.00"
            << QStringList{"PAYMENTDETAIL/TOTALAMOUNT: \"200.009\" is not the sum of the amounts and fees as the next save "
                           "writes them; the total read was not kept: the next save writes \"200.00\", their sum"};
    }
    void paymentDecimalsAreNotedWhereTheSaveChangesThem()
    {
        QFETCH(QString, element);
        QFETCH(QString, value);
        QFETCH(QString, total);
        QFETCH(QString, saved);
        QFETCH(QString, savedTotal);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        QWidget* main = annexuretest::MainWindow();
        QStringList values{element + "=" + value};
        // A row on the total supplies the amount it must match. Any other row supplies the total
        // the data gives, 0.00 for areas and rates.
        if (element == QLatin1String("TOTALAMOUNT"))
            values << "AMTSCRUTINYRESI=200.00";
        else
            values << "TOTALAMOUNT=" + total;
        const QByteArray bytes =
            bytesOf(ReplaceSection(MinimalSections(), "PAYMENTDETAIL", FieldSectionWith("PAYMENTDETAIL", pairsOf(values))));
        QByteArray written;
        {
            ScriptedFileDialogs dialogs;
            // The first open and save; messages keeps every prompt it shows.
            written = OpenAndSaveAs(main, m_dir.path(), "decimals", bytes, dialogs);
        }
        QCOMPARE(faultLines(UnexpectedPrompts(messages)), faults);
        // Looks in the saved bytes for the exact element with the expected text.
        const auto has = [&written](const QString& e, const QString& v) {
            return written.contains(("<" + e + ">" + v + "</" + e + ">").toLatin1());
        };
        QVERIFY2(has(element, saved), written.constData());
        QVERIFY2(has("TOTALAMOUNT", savedTotal), written.constData());
        messages.clear();
        ScriptedFileDialogs dialogs;
        // The saved file is opened and saved once more. It must give no prompt and the same bytes,
        // so the save's reading is stable.
        const QByteArray again = OpenAndSaveAs(main, m_dir.path(), "decimals again", written, dialogs);
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        QVERIFY2(again == written, qPrintable(FirstDifference(written, again)));
    }

    // An amount read beside an empty area or rate: the save writes the empty
    // box as 0.00 and works the amount out again from it (the total falls
    // with it), and the reading says so beforehand, naming the box and the
    // amount read. Each fee row, its area or rate empty or not taken: the
    // note comes exactly when the save changes the amount.
    void amountsASaveWorksOutAgainAreNoted_data()
    {
        QTest::addColumn<QStringList>("row");       // area, rate, amount elements
        QTest::addColumn<int>("damaged");           // 0 the area, 1 the rate
        QTest::addColumn<QString>("value");         // what the damaged element holds
        const QList<QStringList>& rows = feeRowElements();
        // Nine fee rows × area or rate × empty or not taken give 36 rows.
        for (const QStringList& row : rows)
            for (int damaged : {0, 1})
                for (const QString& value : {QString(), QStringLiteral("5.0x")})
                    QTest::addRow("%s %s", qPrintable(row[damaged]), value.isEmpty() ? "empty" : "not taken")
                        << row << damaged << value;
    }
    void amountsASaveWorksOutAgainAreNoted()
    {
        QFETCH(QStringList, row);
        QFETCH(int, damaged);
        QFETCH(QString, value);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QWidget* main = annexuretest::MainWindow();
        // 106 × 5 = 530.00, the amount, which also equals the total. The one damaged element
        // replaces its value, keeping its name.
        QStringList values{row[0] + "=106", row[1] + "=5", row[2] + "=530.00", "TOTALAMOUNT=530.00"};
        values[damaged] = row[damaged] + "=" + value;
        const QByteArray written = OpenAndSaveAs(
            main, m_dir.path(), "reworked",
            bytesOf(ReplaceSection(MinimalSections(), "PAYMENTDETAIL", FieldSectionWith("PAYMENTDETAIL", pairsOf(values)))), dialogs);
        QStringList notes;
        // Only the rework notes are kept; they alone hold " read) out again".
        for (const QString& p : UnexpectedPrompts(messages))
            for (const QString& line : p.split('\n'))
                if (line.contains(" read) out again"))
                    notes << line;
        const QByteArray amount = ("<" + row[2] + ">530.00</" + row[2] + ">").toLatin1();
        // The rework note must come exactly when the saved file no longer holds the amount as
        // read. A value that is not taken leaves its box empty, so the note says empty as well.
        const bool changed = !written.contains(amount);
        QCOMPARE(notes.size(), changed ? 1 : 0);
        if (changed) {
            const QString box = damaged == 0 ? "area" : "rate";
            QCOMPARE(notes.first(), QStringLiteral("PAYMENTDETAIL/%1: the %2 is empty: the next save writes it as 0.00 and works %3 "
                                                   "(\"530.00\" read) out again from it, as 0.00")
                                        .arg(row[damaged], box, row[2]));
            // Without the amount, the total written is 0.00.
            QVERIFY2(written.contains("<TOTALAMOUNT>0.00</TOTALAMOUNT>"), written.constData());
        }
    }

    // An empty commercial development rate beside its amount, among other
    // rows: the note names the rate and the amount, and the note on the
    // total the sum the save writes without it (the window's own sum,
    // which counts the amount, no save writes).
    void anEmptyRateBesideItsAmountIsNoted()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QWidget* main = annexuretest::MainWindow();
        // 53237.50 + 530.00 + 12905.00 = 66672.50, the total read. Without the 530.00, which the
        // save reworks to 0.00, the sum is 66142.50.
        const QString fragment = FieldSectionWith(
            "PAYMENTDETAIL", pairsOf({"AREADEVRESI=2129.5", "RATEDEVRESI=25", "AMTDEVRESI=53237.50", "AREADEVCOM=106",
                                      "RATEDEVCOM=", "AMTDEVCOM=530.00", "AREASCRUTINYRESI=1032.4", "RATESCRUTINYRESI=12.5",
                                      "AMTSCRUTINYRESI=12905.00", "TOTALAMOUNT=66672.50"}));
        dialogs.choose(writeFile("empty rate.xml", bytesOf(ReplaceSection(MinimalSections(), "PAYMENTDETAIL", fragment))));
        TRIGGER_MENU(main, "mnuOpen");
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.last().prompt.split('\n').mid(1),
                 (QStringList{"PAYMENTDETAIL/TOTALAMOUNT: \"66672.50\" is not the sum of the amounts and fees as the next "
                              "save writes them; the total read was not kept: the next save writes \"66142.50\", their sum",
                              "PAYMENTDETAIL/RATEDEVCOM: the rate is empty: the next save writes it as 0.00 and works AMTDEVCOM "
                              "(\"530.00\" read) out again from it, as 0.00"}));
        // The window's own total is the sum of the amounts as read, which no save writes.
        QCOMPARE(ControlValue("frmPayDetail", "txtGrandTotal"), QStringLiteral("66672.50"));
        const QString saved = m_dir.filePath("empty rate saved.xml");
        dialogs.choose(saved);
        TRIGGER_MENU(main, "mnuSaveAs");
        // The saved file holds the reworked amount and the total without it.
        const QByteArray written = FileBytes(saved);
        QVERIFY2(written.contains("<AMTDEVCOM>0.00</AMTDEVCOM>"), written.constData());
        QVERIFY2(written.contains("<TOTALAMOUNT>66142.50</TOTALAMOUNT>"), written.constData());
    }

    // The window sums the amounts and fees it reads; a total read that is
    // not the sum the save writes is noted with that sum.
    void aTotalThatIsNotTheSumIsNoted_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("faults");
        // The amounts and fee give 530.00 + 12.50 + 500.00 = 1042.50, the sum every row must save.
        const QString notSum = "PAYMENTDETAIL/TOTALAMOUNT: \"%1\" is not the sum of the amounts and fees as the next save writes "
                               "them; the total read was not kept: the next save writes \"1042.50\", their sum";
        QTest::newRow("the sum") << "1042.50" << QStringList{};
        // A total equal to the sum, written with one decimal, is only noted for its form.
        QTest::newRow("the sum in another form")
            << "1042.5" << QStringList{"PAYMENTDETAIL/TOTALAMOUNT: \"1042.5\" was read; the next save writes \"1042.50\""};
        QTest::newRow("the sum grouped")
            << "1,042.50" << QStringList{"PAYMENTDETAIL/TOTALAMOUNT: \"1,042.50\" has thousands grouping; TOTAL AMOUNT : "
                                         "(txtGrandTotal) was given 1042.50"};
        QTest::newRow("more than the sum") << "1572.50" << QStringList{notSum.arg("1572.50")};
        QTest::newRow("less than the sum") << "530.00" << QStringList{notSum.arg("530.00")};
        // An empty total is not the sum either, and is replaced.
        QTest::newRow("empty") << "" << QStringList{notSum.arg("")};
    }
    void aTotalThatIsNotTheSumIsNoted()
    {
        QFETCH(QString, total);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QWidget* main = annexuretest::MainWindow();
        const QString fragment = FieldSectionWith(
            "PAYMENTDETAIL", pairsOf({"AREADEVCOM=106", "RATEDEVCOM=5", "AMTDEVCOM=530.00", "COMPUNDFEES=12.50",
                                      "TOTALAMOUNT=" + total, "AREA-SCRUT-COMM-2=100", "RATE-SCRUT-COMM-2=5",
                                      "AMOUNT-SCRUT-COMM-2=500.00"}));
        const QByteArray written =
            OpenAndSaveAs(main, m_dir.path(), "total", bytesOf(ReplaceSection(MinimalSections(), "PAYMENTDETAIL", fragment)), dialogs);
        const QStringList shown = UnexpectedPrompts(messages);
        QCOMPARE(shown.size(), faults.isEmpty() ? 0 : 1);
        if (!faults.isEmpty())
            QCOMPARE(shown.first().split('\n').mid(1), faults);
        // Whatever the file's total, the window shows and the save writes the sum.
        QCOMPARE(ControlValue("frmPayDetail", "txtGrandTotal"), QStringLiteral("1042.50"));
        QVERIFY2(written.contains("<TOTALAMOUNT>1042.50</TOTALAMOUNT>"), written.constData());
    }

    // The tables name every box whose keys are digits and "." (a decimal
    // number) or digits only (a whole number) as a number slot of that kind,
    // so no reader puts a text into such a box that its user could not type;
    // a number slot without such keys is an amount the window works out,
    // which the user cannot type into.
    void everyNumberOnlyBoxIsANumberSlot_data()
    {
        QTest::addColumn<QString>("element");
        // The tables that hold typed numbers. The N.A. order is included although it sits inside
        // NTS.
        for (const char* e : {"SECTION-I", "SECTION-II", "SECTION-III", "SECTION-IV", "SECTION-V", "PAYMENTDETAIL", "ANNEXUREB",
                              "NAOrder"})
            QTest::newRow(e) << QString::fromLatin1(e);
    }
    void everyNumberOnlyBoxIsANumberSlot()
    {
        QFETCH(QString, element);
        ScriptedMessages messages;
        annexuretest::MainWindow();
        mdlProject::StartCleanProposal();
        using proposalfile::Number;
        const proposalfile::FieldSection& s = *proposalfile::FieldsOf(qPrintable(element));
        int numbers = 0;
        for (const proposalfile::Field& f : s.fields) {
            for (const proposalfile::Slot& slot : f.parts) {
                if (!slot.control)
                    continue;
                // A slot may name its own window, or else uses its section's. Controls that are
                // not text boxes are skipped.
                Control* box = forms::FindControl(QLatin1String(slot.window ? slot.window : s.window), QLatin1String(slot.control));
                if (!box || box->kind() != ControlKind::TextBox)
                    continue;   // an option array, a list, a date picker
                Control& c = *box;
                // Runs the box's key handler on one key. A handler that refuses a key sets it to
                // 0, and a box without a handler takes every key.
                const auto passes = [&c](char key) {
                    int k = key;
                    if (c.KeyPress)
                        c.KeyPress(k);
                    return k != 0;
                };
                // Number keys: '5' passes and 'a' does not. If '.' passes too the slot must be
                // Decimal, otherwise Whole.
                const bool numberKeys = passes('5') && !passes('a');
                const QString what = QStringLiteral("%1/%2 %3").arg(element, QLatin1String(f.element), QLatin1String(slot.control));
                if (numberKeys) {
                    QVERIFY2(slot.number == (passes('.') ? Number::Decimal : Number::Whole), qPrintable(what));
                    ++numbers;
                } else if (slot.number != Number::None) {
                    QVERIFY2(slot.number == Number::Computed, qPrintable(what));
                    QVERIFY2(!c.widget()->isEnabled(), qPrintable(what + " is worked out by the window, yet typed into"));
                    ++numbers;
                }
            }
        }
        // Each table must hold at least one number slot, so the loop cannot pass by finding
        // nothing.
        QVERIFY2(numbers > 0, "every table holds numbers");
    }

    // A message a window's handler would show while a value is read (here
    // the application form's check of the areas, raised by the Yes to the
    // ULC clearance) is not shown during Open: it is one line of the fault
    // box, naming where the reading was and the message, and the handler
    // goes on as if its default button had been chosen.
    void aMessageWhileReadingIsALineOfTheFaultBox_data()
    {
        QTest::addColumn<QString>("areas");
        QTest::addColumn<QString>("line");
        // A Yes to the ULC clearance with no plot area raises the form's area check. Its message
        // becomes the single fault line, with the Yes written as 2.
        QTest::newRow("no plot area") << "#480"
            << "SECTION-I/THREE-RAD value 2: the message \"Enter Plot Area\" (Plot Area) came up and was not shown; taken "
               "as answered OK; \"1\" was read; the next save writes \"2\"";
        QTest::newRow("no actual area") << "500#"
            << "SECTION-I/THREE-RAD value 2: the message \"Enter Actual Area measured.\" (Actual Area) came up and was "
               "not shown; taken as answered OK; \"1\" was read; the next save writes \"2\"";
    }
    void aMessageWhileReadingIsALineOfTheFaultBox()
    {
        QFETCH(QString, areas);
        QFETCH(QString, line);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        // TITLE comes after the answer in SECTION-I, so reading it shows that the reading went on
        // after the message.
        const QString fragment = FieldSectionWith("SECTION-I", pairsOf({"THREE-RAD=1#1", "THREE-TEXT=" + areas, "TITLE=Read on"}));
        dialogs.choose(writeFile("speaks.xml", bytesOf(ReplaceSection(MinimalSections(), "SECTION-I", fragment))));
        TRIGGER_MENU(annexuretest::MainWindow(), "mnuOpen");
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.last().title, proposalfile::kReadTitle);
        QCOMPARE(messages.last().prompt.split('\n').mid(1), QStringList{line});
        // The handler went on: the Yes it refused is taken back; the reading went on.
        frmAnnexureA& f = frmAnnexureA::get();
        // The Yes is taken back, and the first answer's Yes (Opt1Y) stays.
        QVERIFY(!f.Opt2Y->value());
        QVERIFY(f.Opt1Y->value());
        QCOMPARE(f.txtTitle->text(), QStringLiteral("Read on"));
    }

    // While the reading's redirect stands, a box is answered with its
    // default button and a scripted handler sees nothing of it; a box asked
    // for while the redirect answers one goes where it went before.
    void aRedirectAnswersWithTheDefaultButton_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("answer");
        // Each style with its default answer. A default button the style does not have falls back
        // to the first button.
        QTest::newRow("OK") << int(msg::vbOKOnly + msg::vbInformation) << int(msg::vbOK);
        QTest::newRow("OK or Cancel") << int(msg::vbOKCancel) << int(msg::vbOK);
        QTest::newRow("Yes or No") << int(msg::vbYesNo + msg::vbQuestion) << int(msg::vbYes);
        QTest::newRow("Yes or No, No by default") << int(msg::vbYesNo + msg::vbDefaultButton2) << int(msg::vbNo);
        QTest::newRow("Yes, No or Cancel, Cancel by default") << int(msg::vbYesNoCancel + msg::vbDefaultButton3)
                                                              << int(msg::vbCancel);
        QTest::newRow("Retry or Cancel, a third default it lacks") << int(msg::vbRetryCancel + msg::vbDefaultButton3)
                                                                   << int(msg::vbRetry);
    }
    void aRedirectAnswersWithTheDefaultButton()
    {
        QFETCH(int, style);
        QFETCH(int, answer);
        ScriptedMessages messages;
        QStringList redirected;
        {
            // While the redirect stands it receives every box. A box shown from inside its handler
            // goes to the handler that was active before, here the scripted messages.
            const msg::Redirect redirect([&](const msg::Request& r) {
                redirected << r.prompt;
                msg::MsgBox("asked while answering", msg::vbOKOnly);
                return msg::DefaultAnswer(r);
            });
            // The style's default button answers; DefaultAnswer applies the same rule as the
            // redirect.
            QCOMPARE(msg::MsgBox("Question", style, "Title"), answer);
        }
        // The redirect saw only the outer question, and the scripted handler only the box asked
        // while answering.
        QCOMPARE(redirected, QStringList{"Question"});
        QCOMPARE(messages.prompts(), QStringList{"asked while answering"});
        // Once the redirect's scope ends, boxes go to the scripted handler again.
        msg::MsgBox("after", msg::vbOKOnly);
        QCOMPARE(messages.prompts(), (QStringList{"asked while answering", "after"}));
    }

    // Every note of a value the next save writes otherwise gives the value
    // read and what the save writes, as the box shows them: whole (a line
    // wraps in the box, it is not cut), a blank that cannot be seen marked,
    // and only a value of thousands of characters shortened, to the part
    // where the two differ. Each row damages a sound proposal; the save
    // writes what the note says, and the saved file opens again without a
    // note and saves to the same bytes.
    void notesGiveTheValueReadAndWhatTheSaveWrites_data()
    {
        // The damages of withDamages to the sound proposal, minimal.xml
        // unless "file:name" comes first.
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QStringList>("lines");     // the fault box's lines
        QTest::addColumn<QStringList>("written");   // "ELEMENT=text": the first such element of the saved file holds text
        const QString ellipsis = QString::fromUtf8("\u2026");
        // 2129.5 × 25 = 53237.50 and 1032.4 × 12.5 = 12905.00, summing to 66142.50. Rows add
        // damage to these sound values.
        const QStringList sums{"PAYMENTDETAIL:AREADEVRESI=2129.5", "PAYMENTDETAIL:RATEDEVRESI=25", "PAYMENTDETAIL:AMTDEVRESI=53237.50",
                               "PAYMENTDETAIL:AREASCRUTINYRESI=1032.4", "PAYMENTDETAIL:RATESCRUTINYRESI=12.5",
                               "PAYMENTDETAIL:AMTSCRUTINYRESI=12905.00", "PAYMENTDETAIL:TOTALAMOUNT=66142.50"};
        // An emptied area reworks AMTDEVIND to 0.00. The total of 66142.50 excludes it, so the
        // total needs no note.
        QTest::newRow("payment: an area emptied beside its amount, the total read the sum the save writes")
            << sums + QStringList{"PAYMENTDETAIL:AREADEVIND=", "PAYMENTDETAIL:RATEDEVIND=5", "PAYMENTDETAIL:AMTDEVIND=500.00"}
            << QStringList{"PAYMENTDETAIL/AREADEVIND: the area is empty: the next save writes it as 0.00 and works AMTDEVIND "
                           "(\"500.00\" read) out again from it, as 0.00"}
            << QStringList{"AREADEVIND=0.00", "RATEDEVIND=5", "AMTDEVIND=0.00", "TOTALAMOUNT=66142.50"};
        // A total of 66642.50 includes the 500.00, which the save reworks away, so the total is
        // noted too.
        QTest::newRow("payment: an area emptied beside its amount, the total read the window's sum")
            << sums + QStringList{"PAYMENTDETAIL:AREADEVIND=", "PAYMENTDETAIL:RATEDEVIND=5", "PAYMENTDETAIL:AMTDEVIND=500.00",
                                  "PAYMENTDETAIL:TOTALAMOUNT=66642.50"}
            << QStringList{"PAYMENTDETAIL/TOTALAMOUNT: \"66642.50\" is not the sum of the amounts and fees as the next save "
                           "writes them; the total read was not kept: the next save writes \"66142.50\", their sum",
                           "PAYMENTDETAIL/AREADEVIND: the area is empty: the next save writes it as 0.00 and works AMTDEVIND "
                           "(\"500.00\" read) out again from it, as 0.00"}
            << QStringList{"AMTDEVIND=0.00", "TOTALAMOUNT=66142.50"};
        // An amount of three decimals beside an empty area is quoted as read in the rework note,
        // and the total written is full.xml's sum without it.
        QTest::newRow("payment: an amount of three decimals beside an empty area, the total read the sum the save writes")
            << QStringList{"file:full.xml", "PAYMENTDETAIL:AREADEVIND=", "PAYMENTDETAIL:AMTDEVIND=123.456"}
            << QStringList{"PAYMENTDETAIL/AREADEVIND: the area is empty: the next save writes it as 0.00 and works AMTDEVIND "
                           "(\"123.456\" read) out again from it, as 0.00"}
            << QStringList{"AREADEVIND=0.00", "AMTDEVIND=0.00", "TOTALAMOUNT=1955.00"};
        QTest::newRow("payment: the area and the rate emptied")
            << sums + QStringList{"PAYMENTDETAIL:AREADEVIND=", "PAYMENTDETAIL:RATEDEVIND=", "PAYMENTDETAIL:AMTDEVIND=500.00"}
            << QStringList{"PAYMENTDETAIL/AREADEVIND: the area and the rate are empty: the next save writes both as 0.00 and "
                           "works AMTDEVIND (\"500.00\" read) out again, as 0.00"}
            << QStringList{"AREADEVIND=0.00", "RATEDEVIND=0.00", "AMTDEVIND=0.00", "TOTALAMOUNT=66142.50"};
        QTest::newRow("payment: an area of the second scrutiny set emptied")
            << sums + QStringList{"PAYMENTDETAIL:AREA-SCRUT-RESI-2=", "PAYMENTDETAIL:RATE-SCRUT-RESI-2=5",
                                  "PAYMENTDETAIL:AMOUNT-SCRUT-RESI-2=500.00"}
            << QStringList{"PAYMENTDETAIL/AREA-SCRUT-RESI-2: the area is empty: the next save writes it as 0.00 and works "
                           "AMOUNT-SCRUT-RESI-2 (\"500.00\" read) out again from it, as 0.00"}
            << QStringList{"AREA-SCRUT-RESI-2=0.00", "AMOUNT-SCRUT-RESI-2=0.00", "TOTALAMOUNT=66142.50"};
        // The totals equal the amounts as the window rounds them: 123.456 to 123.46 and 99.999 to
        // 100.00. With both area and rate empty, the sum written is 0.00.
        for (const auto& [amount, total] : {std::pair{"123.456", "123.46"}, std::pair{"99.999", "100.00"}})
            QTest::addRow("payment: the amount %s quoted as read", amount)
                << QStringList{"PAYMENTDETAIL:AREADEVCOM=", "PAYMENTDETAIL:RATEDEVCOM=", QStringLiteral("PAYMENTDETAIL:AMTDEVCOM=%1").arg(amount),
                               QStringLiteral("PAYMENTDETAIL:TOTALAMOUNT=%1").arg(total)}
                << QStringList{QStringLiteral("PAYMENTDETAIL/TOTALAMOUNT: \"%1\" is not the sum of the amounts and fees as the "
                                              "next save writes them; the total read was not kept: the next save writes "
                                              "\"0.00\", their sum").arg(total),
                               QStringLiteral("PAYMENTDETAIL/AREADEVCOM: the area and the rate are empty: the next save writes both "
                                              "as 0.00 and works AMTDEVCOM (\"%1\" read) out again, as 0.00").arg(amount)}
                << QStringList{"AMTDEVCOM=0.00", "TOTALAMOUNT=0.00"};
        // An answer read after a value that its gating clears or changes:
        // the value read is noted with what the save writes in its place
        // and the answer that did it (Annexure B's 21 a un-chooses 21 b,
        // which SECTION-V holds). Within Annexure B the answers come first
        // wherever the file puts them (annexureBAnswersRuleTheirValuesWhereverTheyStand).
        const QString full = "file:full.xml";
        // Within a group: a part counts only after its gate's digit, and a
        // gate cleared clears the parts that count after it (8.e expansion
        // after 8.e new industry, 8 f's two after 8 f, all after 8).
        const auto clearedBy = [](const QString& element, int value, const QString& read, const QString& gate,
                                  const QString& answer, const QString& through = {}) {
            return QStringLiteral("%1 value %2: \"%3\" was read; the next save writes \"2\": %1 value %4, read as %5, clears it%6")
                .arg(element).arg(value).arg(read, gate, answer, through.isEmpty() ? QString() : " by clearing value " + through);
        };
        const QString eight = "SECTION-II/EIGHT-RAD";
        // EIGHT-RAD's first digit 0 clears every part gated by it. Parts 5 and 9 are cleared
        // through parts 4 and 7, their own gates.
        QTest::newRow("gating: 8 No clears the industry block, 8.e expansion and 8 f's two through their own gates")
            << QStringList{full, "SECTION-II:EIGHT-RAD=0#0#0#1#1#1#1#2#1"}
            << QStringList{clearedBy(eight, 2, "0", "1", "\"0\""), clearedBy(eight, 3, "0", "1", "\"0\""),
                           clearedBy(eight, 4, "1", "1", "\"0\""), clearedBy(eight, 5, "1", "1", "\"0\"", "4"),
                           clearedBy(eight, 6, "1", "1", "\"0\""), clearedBy(eight, 7, "1", "1", "\"0\""),
                           clearedBy(eight, 9, "1", "1", "\"0\"", "7")}
            << QStringList{"EIGHT-RAD=0#2#2#2#2#2#2#2#2"};
        // A No to 8.e new industry clears only the expansion question.
        QTest::newRow("gating: 8 Yes and 8.e new industry No clears 8.e expansion only")
            << QStringList{full, "SECTION-II:EIGHT-RAD=1#1#0#0#1#2#0#2#2"}
            << QStringList{clearedBy(eight, 5, "1", "4", "\"0\"")}
            << QStringList{"EIGHT-RAD=1#1#0#0#2#2#0#2#2"};
        // An answer outside 1, 0 and 2 is written 2, so the whole block is cleared as after a No.
        QTest::newRow("gating: 8 answered with no answer, the block cleared as the save writes 8")
            << QStringList{full, "SECTION-II:EIGHT-RAD=5#1#2#2#2#2#0#2#2"}
            << QStringList{eight + " value 1: \"5\" is not 1, 0 or 2; the next save writes \"2\"",
                           clearedBy(eight, 2, "1", "1", "\"5\", which the next save writes \"2\""),
                           clearedBy(eight, 7, "0", "1", "\"5\", which the next save writes \"2\"")}
            << QStringList{"EIGHT-RAD=2#2#2#2#2#2#2#2#2"};
        QTest::newRow("gating: 14 b's area question counts only after a No to 14 b i")
            << QStringList{full, "SECTION-IV:ONESIX-RAD=1#2#1"}
            << QStringList{clearedBy("SECTION-IV/ONESIX-RAD", 3, "1", "1", "\"1\"")}
            << QStringList{"ONESIX-RAD=1#2#2"};
        // An answer that sets a value the file does not give: the ULC
        // clearance's Yes works out the area allowed.
        QTest::newRow("gating: the ULC clearance's Yes sets the area allowed the file lacks")
            << QStringList{"SECTION-I:THREE-RAD=2#1", "SECTION-I:THREE-TEXT=6686#6686"}
            << QStringList{"SECTION-I/THREE-TEXT value 3: the file gives no value 3; the next save writes \"6686\": "
                           "SECTION-I/THREE-RAD value 2, read as \"1\", sets it"}
            << QStringList{"THREE-RAD=2#1", "THREE-TEXT=6686#6686#6686"};
        // "01" is read as a Yes and written 1. The area allowed is the smaller of 6686 and 5000.
        QTest::newRow("gating: the ULC clearance's Yes, written otherwise, sets the area allowed the file lacks")
            << QStringList{"SECTION-I:THREE-RAD=2#01", "SECTION-I:THREE-TEXT=6686#5000"}
            << QStringList{"SECTION-I/THREE-TEXT value 3: the file gives no value 3; the next save writes \"5000\": "
                           "SECTION-I/THREE-RAD value 2, read as \"01\", which the next save writes \"1\", sets it",
                           "SECTION-I/THREE-RAD value 2: \"01\" was read; the next save writes \"1\""}
            << QStringList{"THREE-RAD=2#1", "THREE-TEXT=6686#5000#5000"};
        // The payment's area keeps what a new window has, the area allowed,
        // when the file's is not taken.
        QTest::newRow("gating: the payment's area not taken keeps the area allowed the ULC clearance's Yes set")
            << QStringList{"SECTION-I:THREE-RAD=2#1", "SECTION-I:THREE-TEXT=6686#6686#6686", "PAYMENTDETAIL:AREADEVRESI=abc"}
            << QStringList{"PAYMENTDETAIL/AREADEVRESI: \"abc\" is not a number; Total Residential FSI (txtArea) was left as a new "
                           "window has it; the next save writes \"6686\", the area allowed: SECTION-I/THREE-RAD value 2, read as "
                           "\"1\", sets it"}
            << QStringList{"AREADEVRESI=6686"};
        QTest::newRow("gating: the payment's area not taken, without the ULC clearance")
            << QStringList{"PAYMENTDETAIL:AREADEVRESI=abc"}
            << QStringList{"PAYMENTDETAIL/AREADEVRESI: \"abc\" is not a number; Total Residential FSI (txtArea) was left as a new "
                           "window has it; the next save writes \"0\""}
            << QStringList{"AREADEVRESI=0"};
        // 21 a's No in ANNEXUREB is read after SECTION-V's 21 b, and clears it.
        QTest::newRow("gating: 21 a No clears 21 b's Yes, read before it")
            << QStringList{full, "SECTION-V:TWOTHREE-RAD=1", "ANNEXUREB:IsAnyAccessoryBldgProposed=0"}
            << QStringList{"SECTION-V/TWOTHREE-RAD: \"1\" was read; the next save writes \"2\": "
                           "ANNEXUREB/IsAnyAccessoryBldgProposed, read after it as \"0\", clears it"}
            << QStringList{"TWOTHREE-RAD=2", "IsAnyAccessoryBldgProposed=0"};
        QTest::newRow("gating: 21 a No clears 21 b's No")
            << QStringList{"SECTION-V:TWOTHREE-RAD=0", "ANNEXUREB:IsAnyAccessoryBldgProposed=0"}
            << QStringList{"SECTION-V/TWOTHREE-RAD: \"0\" was read; the next save writes \"2\": "
                           "ANNEXUREB/IsAnyAccessoryBldgProposed, read after it as \"0\", clears it"}
            << QStringList{"TWOTHREE-RAD=2"};
        // A Yes to 21 a keeps 21 b's answer, with no note.
        QTest::newRow("gating: 21 a Yes keeps 21 b")
            << QStringList{"SECTION-V:TWOTHREE-RAD=1", "ANNEXUREB:IsAnyAccessoryBldgProposed=1"} << QStringList{}
            << QStringList{"TWOTHREE-RAD=1", "IsAnyAccessoryBldgProposed=1"};
        // Annexure B's elements are the first children of their names; one
        // no child names is the child whose tag is its name with one change,
        // wherever it stands; a copy, and a child of no element's name, are
        // left out, quoted whole.
        QTest::newRow("Annexure B: a mistyped element moved")
            << QStringList{full, "raw:<PurposeAccessoryBldg>stores  parking</PurposeAccessoryBldg>=>",
                           "raw:<Section9a3536>=><PurposAccessoryBldg>stores  parking</PurposAccessoryBldg><Section9a3536>"}
            << QStringList{"ANNEXUREB/PurposAccessoryBldg: read as PurposeAccessoryBldg, which ANNEXUREB lacks, as its tag is that "
                           "name written with one change; the next save writes it as PurposeAccessoryBldg"}
            << QStringList{"PurposeAccessoryBldg=stores  parking"};
        // A second NetArea, and a mistyped Average while Average is present: both copies are left
        // out.
        QTest::newRow("Annexure B: an element twice, and a mistyped copy")
            << QStringList{full, "raw:<NetArea>430</NetArea>=><NetArea>430</NetArea><NetArea>999</NetArea>",
                           "raw:<Section9a3536>=><Averag>77</Averag><Section9a3536>"}
            << QStringList{"ANNEXUREB: another NetArea after the one read, NetArea \"999\", was not read; the next save leaves it "
                           "out",
                           "ANNEXUREB: another Average after the one read, Averag \"77\", was not read; the next save leaves it out"}
            << QStringList{"NetArea=430", "Average=12.5"};
        // A value holding an element is read as its text; text among a
        // section's elements is none of them; each is noted.
        QTest::newRow("a value holding an element, text among a section's elements")
            << QStringList{full, "raw:<TITLE>Row houses =><TITLE>Row <b>houses</b> ", "raw:</TITLE>=></TITLE>loose",
                           "raw:<WhyNot> not needed </WhyNot>=><WhyNot> not <i>needed</i> </WhyNot>", "raw:<RULE-1>##</RULE-1>=><RULE-1>#<x/>#</RULE-1>"}
            << QStringList{QString::fromUtf8("SECTION-I: holds text where only elements belong, \"loose\"; the next save leaves it out"),
                           QString::fromUtf8("SECTION-I/TITLE: holds elements where only text belongs, TITLE {\"Row\u00B7\", b \"houses\", "
                                             "\"\u00B7<phase 2> \"Vasant\" O'Neil\u00B7\u00B7café ‘€’\"}; it was read as its text, "
                                             "\"Row houses <phase 2> \"Vasant\" O'Neil\u00B7\u00B7café ‘€’\", and the next save leaves the "
                                             "elements' tags out"),
                           QString::fromUtf8("ANNEXUREB/WhyNot: holds elements where only text belongs, WhyNot {\"\u00B7not\u00B7\", i "
                                             "\"needed\", \"\u00B7\"}; it was read as its text, \"\u00B7not needed\u00B7\", and the next save "
                                             "leaves the elements' tags out"),
                           "DISC-REV/RULE-1: holds elements where only text belongs, RULE-1 {\"#\", x \"\", \"#\"}; it was read as its "
                           "text, \"##\", and the next save leaves the elements' tags out"}
            << QStringList{"WhyNot= not needed "};
        // So is a value of a section of one text: the checklist, a plot
        // relation, the new case.
        QTest::newRow("a value holding an element in the sections of one text")
            << QStringList{full, "raw:<DOCCHKLIST>1-1-4#=><DOCCHKLIST>1-<b>1</b>-4#", "raw:<DISC-NEW>##=><DISC-NEW><i>#</i>#",
                           "raw:<PLOT-REL>2^#^=><PLOT-REL><b>2</b>^#^", "raw:<PLOT-PRCDETAILS>0^#^0^#^=><PLOT-PRCDETAILS>0^#^<b>0</b>^#^"}
            << QStringList{"DOCCHKLIST: holds elements where only text belongs, DOCCHKLIST {\"1-\", b \"1\", \"-4#0-0-0#1-5-9#0-0-0#0-0-0#"
                           "0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#1-10-11#0-0-0#0-0-0#0-0-0\"}; it was read as its text, \"1-1-4#0-0-0#1-5-9#"
                           "0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#1-10-11#0-0-0#0-0-0#0-0-0\", and the next save leaves the "
                           "elements' tags out",
                           "PLOT-REL: holds elements where only text belongs, PLOT-REL {b \"2\", \"^#^2^#^1$-$North <A>$-$1@->2$-$South"
                           "$-$1@->\"}; it was read as its text, \"2^#^2^#^1$-$North <A>$-$1@->2$-$South$-$1@->\", and the next save "
                           "leaves the elements' tags out",
                           "PLOT-PRCDETAILS: holds elements where only text belongs, PLOT-PRCDETAILS {\"0^#^\", b \"0\", \"^#^\"}; it was "
                           "read as its text, \"0^#^0^#^\", and the next save leaves the elements' tags out",
                           "DISC-NEW: holds elements where only text belongs, DISC-NEW {i \"#\", \"#############\"}; it was read as its "
                           "text, \"##############\", and the next save leaves the elements' tags out"}
            << QStringList{"DOCCHKLIST=1-1-4#0-0-0#1-5-9#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#1-10-11#0-0-0#0-0-0#0-0-0",
                           "PLOT-REL=2^#^2^#^1$-$North <A>$-$1@->2$-$South$-$1@->", "DISC-NEW=##############"};
        // The root's DEPARTMENT is written 'BP'; any other attribute, but a
        // ULC block's DOCTYPE, is left out, noted; a kept section keeps its.
        QTest::newRow("attributes")
            << QStringList{full, "raw:<INWARDINFO DEPARTMENT='BP'>=><INWARDINFO DEPARTMENT='TP' version='2'>",
                           "raw:<Extract1>=><Extract1 checked='yes'>", "raw:<EXTRACT-1 DOCTYPE = '712' >=><EXTRACT-1 DOCTYPE='712' by='me'>"}
            << QStringList{"INWARDINFO: the attribute version=\"2\" was left out; the next save leaves it out",
                           "NTS/a712Extract/Extract1: the attribute checked=\"yes\" was left out; the next save leaves it out",
                           "NTS/ULCORDER-SCRUTINY/EXTRACT-1: the attribute by=\"me\" was left out; the next save leaves it out",
                           "INWARDINFO: the attribute DEPARTMENT: \"TP\" was read; the next save writes \"BP\""}
            << QStringList{};
        // The root's DEPARTMENT, which every save writes DEPARTMENT='BP',
        // as the file holds it otherwise: each noted with what was read and
        // what the save writes.
        const QString root = "raw:<INWARDINFO DEPARTMENT='BP'>=>";
        // %1 is the DEPARTMENT value as read, quoted with its blanks or invisible characters
        // marked.
        const QString department = "INWARDINFO: the attribute DEPARTMENT: %1 was read; the next save writes \"BP\"";
        QTest::newRow("DEPARTMENT missing") << QStringList{root + "<INWARDINFO>"}
                                            << QStringList{"INWARDINFO: the attribute DEPARTMENT is missing; the next save writes \"BP\""}
                                            << QStringList{};
        QTest::newRow("DEPARTMENT in small letters") << QStringList{root + "<INWARDINFO DEPARTMENT='bp'>"}
                                                     << QStringList{department.arg("\"bp\"")} << QStringList{};
        QTest::newRow("DEPARTMENT with blanks around") << QStringList{root + "<INWARDINFO DEPARTMENT=' BP '>"}
                                                       << QStringList{department.arg(QString::fromUtf8("\"\u00B7BP\u00B7\""))}
                                                       << QStringList{};
        QTest::newRow("DEPARTMENT with a character that cannot be seen")
            << QStringList{root + "<INWARDINFO DEPARTMENT='B&#x200B;P'>"}
            << QStringList{department.arg(QString::fromUtf8("\"B\u27E8U+200B\u27E9P\""))} << QStringList{};
        // A DEPARTMENT name in another letter case is read, and written with the standard name.
        QTest::newRow("DEPARTMENT's name in small letters")
            << QStringList{root + "<INWARDINFO department='BP'>"}
            << QStringList{"INWARDINFO: the attribute department: \"BP\" was read; the next save writes DEPARTMENT=\"BP\""}
            << QStringList{};
        QTest::newRow("DEPARTMENT's name and value in small letters")
            << QStringList{root + "<INWARDINFO Department='bp'>"}
            << QStringList{"INWARDINFO: the attribute Department: \"bp\" was read; the next save writes DEPARTMENT=\"BP\""}
            << QStringList{};
        // When both forms stand, the exact one is read and the other is left out.
        QTest::newRow("DEPARTMENT beside one of its name in small letters")
            << QStringList{root + "<INWARDINFO department='TP' DEPARTMENT='BP'>"}
            << QStringList{"INWARDINFO: the attribute department=\"TP\" was left out; the next save leaves it out"}
            << QStringList{};
        // A DOCTYPE is read on a ULC block alone: on the section's count
        // it is left out as any other attribute.
        QTest::newRow("a DOCTYPE on the ULC section's count")
            << QStringList{full, "raw:<NOOFEXTRACT>=><NOOFEXTRACT DOCTYPE='712'>"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: the attribute DOCTYPE=\"712\" was left out; the next save leaves it "
                           "out"}
            << QStringList{};
        QTest::newRow("text among the sections and among the blocks of NTS")
            << QStringList{full, "raw:</SECTION-I>=></SECTION-I>between", "raw:<NTS>=><NTS>first"}
            << QStringList{"INWARDINFO: holds text where only elements belong, \"between\"; the next save leaves it out",
                           "NTS: holds text where only elements belong, \"first\"; the next save leaves it out"}
            << QStringList{};
        // A section read by position: a child after its own elements is
        // none of them, left out, quoted whole.
        QTest::newRow("a child after a section's own elements")
            << QStringList{full, "raw:</SECTION-I>=><EXTRA>x  y</EXTRA></SECTION-I>",
                           "raw:</PAYMENTDETAIL>=><NOTE><BY>me</BY></NOTE></PAYMENTDETAIL>", "raw:</NAOrder>=><EXTRA>n</EXTRA></NAOrder>"}
            << QStringList{QString::fromUtf8("SECTION-I/EXTRA: stands after the 22 elements of SECTION-I; EXTRA \"x\u00B7\u00B7y\" was left "
                                             "out; the next save leaves it out"),
                           "PAYMENTDETAIL/NOTE: stands after the 35 elements of PAYMENTDETAIL; NOTE {BY \"me\"} was left out; the "
                           "next save leaves it out",
                           "NAOrder/EXTRA: stands after the 7 elements of NAOrder; EXTRA \"n\" was left out; the next save leaves "
                           "it out"}
            << QStringList{};
        QTest::newRow("Annexure B: an element of no name")
            << QStringList{full, "raw:<Section9a3536>=><Remarks>see <b>plan</b> 2</Remarks><Section9a3536>"}
            << QStringList{QString::fromUtf8("ANNEXUREB/Remarks: is no element of Annexure B; Remarks {\"see\u00B7\", b \"plan\", "
                                             "\"\u00B72\"} was left out; the next save leaves it out")}
            << QStringList{};
        // Free texts keep a no-break space, a tab and a doubled blank as
        // read: the 7/12 and property-card remarks, the N.A. order's remark.
        const QString nbsp = QString::fromUtf8("\u00A0");
        const QString card = "<PRC><NoOfPRC>1</NoOfPRC><PRC1><Static>310#14#02/02/2009#1#88.25#0</Static><NoOfOwner>1</NoOfOwner>"
                             "<OWNER1>Owner D##8#H - Holder</OWNER1><NoOfPAH>0</NoOfPAH></PRC1><RemarkPRC></RemarkPRC></PRC>";
        // Its ULC block as the program writes it.
        const QString cardBlock = "<ULCORDER-SCRUTINY><DOCCONTROLLINGOWNERSHIP>1</DOCCONTROLLINGOWNERSHIP><NOOFEXTRACT>1</NOOFEXTRACT>"
                                  "<EXTRACT-1 DOCTYPE = 'PRC' ><AREADIVISION>Owner D#88.25#0</AREADIVISION><ULCORDER>Owner D###"
                                  "</ULCORDER><ULC-US-84>########</ULC-US-84><NO-OF-PLOT>0</NO-OF-PLOT><ULC-US-20a1>"
                                  "#################^#^#^#^#^#^#^</ULC-US-20a1><ULC-US-22>#</ULC-US-22></EXTRACT-1>"
                                  "</ULCORDER-SCRUTINY>";
        // Adds a property card with its relation and ULC block to the minimal file: a replaced
        // relation, an inserted PRC block and an appended ULC block.
        const QStringList withCard{"raw:<PLOT-PRCDETAILS>0^#^0^#^</PLOT-PRCDETAILS>=><PLOT-PRCDETAILS>1^#^1^#^1$-$P$-$1@-></PLOT-PRCDETAILS>",
                                   "add:" + card + "<NAOrder", "raw:</NAOrder></NTS>=></NAOrder>" + cardBlock + "</NTS>"};
        for (const QString& remark : {"area" + nbsp + "< 2 ha", QString("area\t< 2 ha"), QString("area  < 2 ha")}) {
            QTest::addRow("a 7/12 remark %s", qPrintable(proposalfile::Quoted(remark)))
                << QStringList{full, "a712Extract:Remark712=" + remark} << QStringList{} << QStringList{"Remark712=" + remark};
            QTest::addRow("a property-card remark %s", qPrintable(proposalfile::Quoted(remark)))
                << withCard + QStringList{"PRC:RemarkPRC= " + remark + " "} << QStringList{}
                << QStringList{"RemarkPRC= " + remark + " "};
            QTest::addRow("an N.A. order remark %s", qPrintable(proposalfile::Quoted(remark)))
                << QStringList{full, "NAOrder:Remark=" + remark} << QStringList{} << QStringList{"Remark=" + remark};
        }
        // A block with no records is not saved, so its count and remark are noted as left out.
        QTest::newRow("a 7/12 remark in a block without records")
            << QStringList{"add:<a712Extract><NoOfExtract>0</NoOfExtract><Remark712>no extracts</Remark712></a712Extract><NAOrder"}
            << QStringList{"a712Extract/NoOfExtract: \"0\" was read; the block holds no Extract record, so the next save leaves it out",
                           "a712Extract/Remark712: \"no extracts\" was read; the block holds no record, so the next save leaves it "
                           "out"}
            << QStringList{};
        QTest::newRow("a property-card remark in a block without records")
            << QStringList{"add:<PRC><NoOfPRC>0</NoOfPRC><RemarkPRC>no cards</RemarkPRC></PRC><NAOrder"}
            << QStringList{"PRC/NoOfPRC: \"0\" was read; the block holds no PRC record, so the next save leaves it out",
                           "PRC/RemarkPRC: \"no cards\" was read; the block holds no record, so the next save leaves it out"}
            << QStringList{};
        // A count of records the block does not hold: the block is not
        // written at all.
        QTest::newRow("a property-card count in a block without records")
            << QStringList{"add:<PRC><NoOfPRC>2</NoOfPRC><RemarkPRC></RemarkPRC></PRC><NAOrder"}
            << QStringList{"PRC/NoOfPRC: \"2\" was read; the block holds no PRC record, so the next save leaves it out"}
            << QStringList{};
        // The trailing blank is dropped, and the leading no-break space is kept, marked.
        QTest::newRow("a 7/12 remark with blanks at its ends beside a no-break space")
            << QStringList{full, "a712Extract:Remark712=" + nbsp + "area < 2 ha "}
            << QStringList{QString::fromUtf8("a712Extract/Remark712: \"\u237Darea < 2 ha\u00B7\" was read; the next save writes "
                                             "\"\u237Darea < 2 ha\"")}
            << QStringList{"Remark712=" + nbsp + "area < 2 ha"};
        QTest::newRow("THREE-RAD: a Yes the areas refuse")
            << QStringList{"SECTION-I:THREE-RAD=1#1", "SECTION-I:THREE-TEXT=#480"}
            << QStringList{"SECTION-I/THREE-RAD value 2: the message \"Enter Plot Area\" (Plot Area) came up and was not shown; "
                           "taken as answered OK; \"1\" was read; the next save writes \"2\""}
            << QStringList{"THREE-RAD=1#2", "THREE-TEXT=#480"};
        // Lines of more than a box's width are whole.
        const QString nines(40, '9');
        // Forty nines are quoted whole however wide the box. Annexure B's Average then replaces
        // them in the same box.
        QTest::newRow("a value Annexure B writes again, of forty nines")
            << QStringList{"SECTION-II:NINE-TEXT=" + nines + "###", "ANNEXUREB:Average=30"}
            << QStringList{"SECTION-II/NINE-TEXT value 1: \"" + nines + "\" was read; the next save writes \"30\", as "
                           "ANNEXUREB/Average, read after it into the same box, holds"}
            << QStringList{"NINE-TEXT=30###", "Average=30"};
        // A NINE-TEXT of one value is left out, but its first value is written from Average.
        QTest::newRow("a field left out whose box Annexure B fills again")
            << QStringList{"SECTION-II:NINE-TEXT=7", "ANNEXUREB:Average=30"}
            << QStringList{"SECTION-II/NINE-TEXT: \"7\" has 1 value joined by \"#\", 4 are read; left out; the next save writes "
                           "\"30###\", value 1 as ANNEXUREB/Average, read after it into the same box, holds"}
            << QStringList{"NINE-TEXT=30###", "Average=30"};
        QTest::newRow("a checklist of another count")
            << QStringList{"DOCCHKLIST:DOCCHKLIST=1-2-3"}
            << QStringList{"DOCCHKLIST: \"1-2-3\" has 1 item, the windows hold 14, so no item can be matched to its document: "
                           "every document was left unticked; the file ticks 1 item (below); the next save writes \""
                               + QStringList(14, "0-0-0").join('#') + "\"",
                           "DOCCHKLIST: ticked in the file: item 1 ticked, pages 2-3"}
            << QStringList{"DOCCHKLIST=" + QStringList(14, "0-0-0").join('#')};
        // The land records' and the ULC section's counts, choices and names
        // (a first entry "file:" names the sound proposal damaged).
        QTest::newRow("an owner count above the records")
            << QStringList{full, "Extract1:NoOfOwner=3"}
            << QStringList{"a712Extract/Extract1/NoOfOwner: \"3\" where the record holds 2 OWNER records; the next save writes \"2\""} << QStringList{"NoOfOwner=2"};
        QTest::newRow("an owner count with a fraction")
            << QStringList{full, "Extract1:NoOfOwner=2.005"}
            << QStringList{"a712Extract/Extract1/NoOfOwner: \"2.005\" where the record holds 2 OWNER records; the next save writes "
                           "\"2\""} << QStringList{"NoOfOwner=2"};
        QTest::newRow("a holder count below the records")
            << QStringList{full, "Extract1:NoOfPAH=0"}
            << QStringList{"a712Extract/Extract1/NoOfPAH: \"0\" where the record holds 1 PAH record; the next save writes \"1\""} << QStringList{"NoOfPAH=1"};
        // 2.005 owners is no count, so the number of OWNER records is taken.
        QTest::newRow("the owner count of a Static")
            << QStringList{full, "Extract1:Static=45#2/B#12/03/2009#F-100#2.005#1250.5#1"}
            << QStringList{"a712Extract/Extract1/Static: \"2.005\" is not a count; No of Owners was given 2, the number of OWNER "
                           "records read"}
            << QStringList{"Static=45#2/B#12/03/2009#F-100#2#1250.5#1"};
        QTest::newRow("the 7/12 block's count with a fraction")
            << QStringList{full, "a712Extract:NoOfExtract=2.005"}
            << QStringList{"a712Extract/NoOfExtract: \"2.005\" where the block holds 2 Extract records; the next save writes \"2\""} << QStringList{"NoOfExtract=2"};
        QTest::newRow("the plot relation's plot count above its plots")
            << QStringList{full, "PLOT-REL:PLOT-REL=5^#^2^#^1$-$North <A>$-$1@->2$-$South$-$1@->"}
            << QStringList{"PLOT-REL: \"5\" plots, but 2 plot records; 2 plots were read; the next save writes \"2\""}
            << QStringList{"PLOT-REL=2^#^2^#^1$-$North <A>$-$1@->2$-$South$-$1@->"};
        QTest::newRow("a plot's count of extracts with a fraction")
            << QStringList{full, "PLOT-REL:PLOT-REL=2^#^2^#^1$-$North <A>$-$1.005@->2$-$South$-$1@->"}
            << QStringList{"PLOT-REL plot 1: \"1.005\" is not a number of extracts; 1 was taken, the extract records of the file "
                           "the other plots leave; the next save writes \"1\""}
            << QStringList{"PLOT-REL=2^#^2^#^1$-$North <A>$-$1@->2$-$South$-$1@->"};
        QTest::newRow("the property-card relation counting a card the file lacks")
            << QStringList{full, "PLOT-PRCDETAILS:PLOT-PRCDETAILS=1^#^1^#^1$-$City$-$1@->"}
            << QStringList{"PLOT-PRCDETAILS plot 1: \"1\" extract, but the file holds 0 extract records; 0 were taken, the extract "
                           "records of the file the other plots leave; the next save writes \"0\"",
                           "PLOT-PRCDETAILS: \"1\" is not a total of the 0 extract records of the file; the plots' sum, 0, was taken; "
                           "the next save writes \"0\""}
            << QStringList{"PLOT-PRCDETAILS=1^#^0^#^1$-$City$-$0@->"};
        QTest::newRow("the ULC section's extract count")
            << QStringList{full, "ULCORDER-SCRUTINY:NOOFEXTRACT=3"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/NOOFEXTRACT: \"3\" counts 3 extracts, the section holds 2; those were read; the "
                           "next save writes \"2\""} << QStringList{"NOOFEXTRACT=2"};
        QTest::newRow("a ULC block's plot count with a fraction")
            << QStringList{full, "ULCORDER-SCRUTINY:NO-OF-PLOT=0.005"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)/NO-OF-PLOT: \"0.005\" is not a whole number; the 0 plots "
                           "present were read; the next save writes \"0\""} << QStringList{"NO-OF-PLOT=0"};
        QTest::newRow("the document controlling ownership neither 1 nor 2")
            << QStringList{full, "ULCORDER-SCRUTINY:DOCCONTROLLINGOWNERSHIP=2.004"}
            << QStringList{"NTS/ULCORDER-SCRUTINY/DOCCONTROLLINGOWNERSHIP: \"2.004\" is neither 1 nor 2; the option was left as it "
                           "was; the next save writes \"1\""}
            << QStringList{"DOCCONTROLLINGOWNERSHIP=1"};
        // The ULC owner list is rebuilt from the extract's owners in their order, so the case and
        // spacing of the file do not survive.
        QTest::newRow("a ULC block's owners written differently")
            << QStringList{full, "AREADIVISION:AREADIVISION=owner b,  OWNER A & SONS#1250.5#0"}
            << QStringList{QString::fromUtf8("NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)/AREADIVISION value 1: \"owner "
                                             "b,\u00B7\u00B7OWNER A & SONS\" was read; the next save writes \"Owner A & Sons,Owner B\"")}
            << QStringList{"AREADIVISION=Owner A & Sons,Owner B#1250.5#0"};
        // A ULC part, or a scheme row, written empty: the 8(4) and 20(a)(1)
        // orders as the program writes them for an extract without them,
        // kept so; any other, its values, empty, with the separators
        // between them.
        const QString block1 = "NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)/";
        const QString block2 = "NTS/ULCORDER-SCRUTINY/EXTRACT-2 (block 2)/";
        // An empty 8(4) order is kept empty, as the program writes it for an extract without one.
        QTest::newRow("a ULC 8(4) order written empty")
            << QStringList{full, "ULCORDER-SCRUTINY:ULC-US-84="} << QStringList{} << QStringList{"ULC-US-84="};
        QTest::newRow("a ULC 8(4) order written empty before a plot row")
            << QStringList{full, "raw:<ULC-US-84>########</ULC-US-84><NO-OF-PLOT>0</NO-OF-PLOT>=><ULC-US-84></ULC-US-84>"
                                 "<NO-OF-PLOT>1</NO-OF-PLOT><US-84-PLOT-1>##############</US-84-PLOT-1>"}
            << QStringList{} << QStringList{"ULC-US-84=", "US-84-PLOT-1=##############"};
        // An empty section-22 order is written with its one separator.
        QTest::newRow("a ULC section-22 order written empty")
            << QStringList{full, "ULCORDER-SCRUTINY:ULC-US-22="}
            << QStringList{block1 + "ULC-US-22: \"\" was read; the next save writes \"#\""}
            << QStringList{"ULC-US-22=#"};
        QTest::newRow("a ULC 20(a)(1) order written empty")
            << QStringList{full, "ULCORDER-SCRUTINY:ULC-US-20a1="} << QStringList{} << QStringList{"ULC-US-20a1="};
        QTest::newRow("a ULC 20(a)(1) order written blank")
            << QStringList{full, "ULCORDER-SCRUTINY:ULC-US-20a1=  "}
            << QStringList{QString::fromUtf8("%1ULC-US-20a1: \"\u00B7\u00B7\" was read; the next save writes it empty").arg(block1)}
            << QStringList{"ULC-US-20a1="};
        QTest::newRow("a ULC scheme row written empty")
            << QStringList{full, "ULCORDER-SCRUTINY:ULC-US-20a1=#################^#^##^#^#^#^"}
            << QStringList{block1 + "ULC-US-20a1 scheme row 3: \"\" was read; the next save writes \"^\""}
            << QStringList{"ULC-US-20a1=#################^#^#^#^#^#^#^"};
        QTest::newRow("a ULC plot row written empty")
            << QStringList{full, "raw:<NO-OF-PLOT>0</NO-OF-PLOT>=><NO-OF-PLOT>1</NO-OF-PLOT><US-84-PLOT-1></US-84-PLOT-1>"}
            << QStringList{block1 + "US-84-PLOT-1: \"\" was read; the next save writes \"##############\"",
                           block2 + "US-84-PLOT-1: \"\" was read; the next save writes \"##############\""}
            << QStringList{"US-84-PLOT-1=##############"};
        // Today's formatted date, the fallback the reader gives for a date it cannot read.
        const QString today = convert::FormatDate(QDate::currentDate());
        // A cell copied from a spreadsheet brings a tab before it or a line
        // break after it: around a number, count, date, answer or tick they
        // are blanks, and the value is read as with blanks around it.
        QTest::newRow("cell: a tab before a date")
            << QStringList{"SECTION-I:PROPOSALDATE=\t21/07/2014"}
            << QStringList{QString::fromUtf8("SECTION-I/PROPOSALDATE: \"\u219221/07/2014\" was read; the next save writes \"21/07/2014\"")}
            << QStringList{"PROPOSALDATE=21/07/2014"};
        // A month by name with a two-digit year, followed by CRLF (shown as a return sign), is
        // read and saved as dd/mm/yyyy.
        QTest::newRow("cell: CR LF after a date by name")
            << QStringList{"PAYMENTDETAIL:PAYDATE=05-JUL-14\r\n"}
            << QStringList{QString::fromUtf8("PAYMENTDETAIL/PAYDATE: \"05-JUL-14\u21B5\" was read; the next save writes \"05/07/2014\"")}
            << QStringList{"PAYDATE=05/07/2014"};
        QTest::newRow("cell: CR LF after an answer")
            << QStringList{"file:full.xml", "ANNEXUREB:IsAnyDeductOfRoadLine=1\r\n"}
            << QStringList{QString::fromUtf8("ANNEXUREB/IsAnyDeductOfRoadLine: \"1\u21B5\" was read; the next save writes \"1\"")}
            << QStringList{"IsAnyDeductOfRoadLine=1"};
        QTest::newRow("cell: CR LF after an answer of a group")
            << QStringList{"file:full.xml", "SECTION-I:THREE-RAD=1\r\n#1"}
            << QStringList{QString::fromUtf8("SECTION-I/THREE-RAD value 1: \"1\u21B5\" was read; the next save writes \"1\"")}
            << QStringList{"THREE-RAD=1#1"};
        // A number the box takes as the file holds it keeps its blanks, so
        // the save writes what was read; a tab or a line break around it is
        // none of it: the box takes the number alone.
        QTest::newRow("cell: blanks around a payment's area")
            << QStringList{"file:full.xml", "PAYMENTDETAIL:AREADEVRESI= 4259 "} << QStringList{}
            << QStringList{"AREADEVRESI= 4259 "};
        // A tab is not kept like a blank: the box takes the number alone, and the change is noted.
        QTest::newRow("cell: a tab before a payment's area")
            << QStringList{"file:full.xml", "PAYMENTDETAIL:AREADEVRESI=\t4259"}
            << QStringList{QString::fromUtf8("PAYMENTDETAIL/AREADEVRESI: \"\u21924259\" was read; the next save writes \"4259\"")}
            << QStringList{"AREADEVRESI=4259"};
        QTest::newRow("cell: a line break after a height, a tab before a count of lifts")
            << QStringList{"file:full.xml", "SECTION-V:TWOTHREE-TEXT=12.5\n", "SECTION-IV:ONESEVEN-TEXT=Passenger##\t3##"}
            << QStringList{QString::fromUtf8("SECTION-IV/ONESEVEN-TEXT value 3: \"\u21923\" was read; the next save writes \"3\""),
                           QString::fromUtf8("SECTION-V/TWOTHREE-TEXT: \"12.5\u21B5\" was read; the next save writes \"12.5\"")}
            << QStringList{"TWOTHREE-TEXT=12.5", "ONESEVEN-TEXT=Passenger##3##"};
        // A rule's copy of such a value copies the value alone: the ULC
        // clearance's area allowed, the smaller area; Annexure B's Average
        // into section II's box.
        QTest::newRow("cell: a tab before the plot area the area allowed copies")
            << QStringList{"file:full.xml", "SECTION-I:THREE-TEXT=\t400#450#450"}
            << QStringList{QString::fromUtf8("SECTION-I/THREE-TEXT value 1: \"\u2192400\" was read; the next save writes \"400\""),
                           "SECTION-I/THREE-TEXT value 3: \"450\" was read; the next save writes \"400\": SECTION-I/THREE-RAD value 2, "
                           "read after it as \"1\", changes it"}
            << QStringList{"THREE-TEXT=400#450#400"};
        // Average without its line break is also what section II's box receives.
        QTest::newRow("cell: a line break after Annexure B's Average, which section II's box holds")
            << QStringList{"file:full.xml", "ANNEXUREB:Average=12.5\n"}
            << QStringList{QString::fromUtf8("ANNEXUREB/Average: \"12.5\u21B5\" was read; the next save writes \"12.5\"")}
            << QStringList{"Average=12.5", "NINE-TEXT=12.5###"};
        // A code of a list, an answer a hidden box carries: the code alone.
        QTest::newRow("cell: a blank after the mode of payment")
            << QStringList{"file:full.xml", "PAYMENTDETAIL:PAYMODE=PAYORDER "}
            << QStringList{QString::fromUtf8("PAYMENTDETAIL/PAYMODE: \"PAYORDER\u00B7\" was read; the next save writes \"PAYORDER\"")}
            << QStringList{"PAYMODE=PAYORDER"};
        QTest::newRow("cell: tabs and line breaks around the codes of section I")
            << QStringList{"file:full.xml", "SECTION-I:CASETYPE=\tREV\r\n", "SECTION-I:PROPOSALTYPE=\tEducational ",
                           "SECTION-I:PROPOSEDPROJECT=AMLG + Development \n", "SECTION-I:ARCHINFO=\tSE#Joshi#Anil##CA/1234"}
            << QStringList{QString::fromUtf8("SECTION-I/CASETYPE: \"\u2192REV\u21B5\" was read; the next save writes \"REV\""),
                           QString::fromUtf8("SECTION-I/PROPOSALTYPE: \"\u2192Educational\u00B7\" was read; the next save writes "
                                             "\"Educational\u00B7\""),
                           QString::fromUtf8("SECTION-I/PROPOSEDPROJECT: \"AMLG + Development \u21B5\" was read; the next save "
                                             "writes \"AMLG + Development\""),
                           QString::fromUtf8("SECTION-I/ARCHINFO value 1: \"\u2192SE\" was read; the next save writes \"SE\"")}
            << QStringList{"CASETYPE=REV", "PROPOSALTYPE=Educational ", "PROPOSEDPROJECT=AMLG + Development", "ARCHINFO=SE#Joshi#Anil##CA/1234"};
        QTest::newRow("cell: a tab before the zone")
            << QStringList{"file:full.xml", "SECTION-II:SIX-A=\tG1"}
            << QStringList{QString::fromUtf8("SECTION-II/SIX-A: \"\u2192G1\" was read; the next save writes \"G1\"")}
            << QStringList{"SIX-A=G1"};
        QTest::newRow("cell: tabs and line breaks around the answers 19 b's boxes carry")
            << QStringList{"file:full.xml", "SECTION-V:TWOONE-TEXT=#\t1#0\r\n#"}
            << QStringList{QString::fromUtf8("SECTION-V/TWOONE-TEXT value 2: \"\u21921\" was read; the next save writes \"1\""),
                           QString::fromUtf8("SECTION-V/TWOONE-TEXT value 3: \"0\u21B5\" was read; the next save writes \"0\"")}
            << QStringList{"TWOONE-TEXT=#1#0#"};
        // Free text keeps them: a plot number is any text.
        QTest::newRow("cell: a tab before a plot number, which is text")
            << QStringList{"file:full.xml", "SECTION-I:FPNO=\t4"} << QStringList{} << QStringList{"FPNO=\t4"};
        QTest::newRow("cell: a tab before an amount the total sums, CR LF after the total")
            << QStringList{"file:full.xml", "PAYMENTDETAIL:AMTSCRUTINYRESI=\t1875.00", "PAYMENTDETAIL:TOTALAMOUNT=1955.00\r\n"}
            << QStringList{QString::fromUtf8("PAYMENTDETAIL/AMTSCRUTINYRESI: \"\u21921875.00\" was read; the next save writes "
                                             "\"1875.00\""),
                           QString::fromUtf8("PAYMENTDETAIL/TOTALAMOUNT: \"1955.00\u21B5\" was read; the next save writes "
                                             "\"1955.00\"")}
            << QStringList{"AMTSCRUTINYRESI=1875.00", "TOTALAMOUNT=1955.00"};
        // A tab or a line break alone is a blank alone: no value.
        QTest::newRow("cell: a tab alone as a payment's area")
            << QStringList{"file:full.xml", "PAYMENTDETAIL:AREASCRUTINYRESI=\t"}
            << QStringList{"PAYMENTDETAIL/TOTALAMOUNT: \"1955.00\" is not the sum of the amounts and fees as the next save writes "
                           "them; the total read was not kept: the next save writes \"80.00\", their sum",
                           "PAYMENTDETAIL/AREASCRUTINYRESI: the area is empty: the next save writes it as 0.00 and works "
                           "AMTSCRUTINYRESI (\"1875.00\" read) out again from it, as 0.00"}
            << QStringList{"AREASCRUTINYRESI=0.00", "AMTSCRUTINYRESI=0.00", "TOTALAMOUNT=80.00"};
        // A tab alone as a date gives today's date; a line break alone as the area gives empty.
        QTest::newRow("cell: a tab alone as a 7/12 record's date, a line break alone as its area")
            << QStringList{"file:full.xml", "Extract1:Static=45#2/B#\t#F-100#2#\r\n#1"}
            << QStringList{QString::fromUtf8("a712Extract/Extract1/Static: \"\u2192\" is no date; Date of 7/12 was given today's date, ")
                               + today,
                           QString::fromUtf8("a712Extract/Extract1/Static value 6: \"\u21B5\" was read; the next save writes it empty"),
                           "NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block 1)/AREADIVISION value 2: \"1250.5\" was read; the next save "
                           "writes \"0\""}
            << QStringList{"Static=45#2/B#" + today + "#F-100#2##1"};
        // A tab alone as the owner count gives the record count, 2.
        QTest::newRow("cell: a tab alone as a 7/12 record's owner count")
            << QStringList{"file:full.xml", "Extract1:NoOfOwner=\t"}
            << QStringList{QString::fromUtf8("a712Extract/Extract1/NoOfOwner: \"\u2192\" where the record holds 2 OWNER records; the "
                                             "next save writes \"2\"")}
            << QStringList{"NoOfOwner=2"};
        QTest::newRow("cell: a tab before a holder's signed flag, CR LF after an owner's status")
            << QStringList{"file:full.xml", "Extract1:PAH1=Holder <C>#\t1", "Extract1:OWNER2=Owner B#PAH\r\n#8"}
            << QStringList{QString::fromUtf8("a712Extract/Extract1/OWNER2 value 2: \"PAH\u21B5\" was read; the next save writes \"PAH\""),
                           QString::fromUtf8("a712Extract/Extract1/PAH1 value 2: \"\u21921\" was read; the next save writes \"1\"")}
            << QStringList{"PAH1=Holder <C>#1", "OWNER2=Owner B#PAH#8"};
        QTest::newRow("cell: a tab before a village number")
            << QStringList{"file:full.xml", "SECTION-I:SECTOR=\t103"}
            << QStringList{QString::fromUtf8("SECTION-I/SECTOR: \"\u2192103\" was read; the next save writes \"103\"")}
            << QStringList{"SECTOR=103"};
        QTest::newRow("cell: CR LF after a 7/12 record's owner count")
            << QStringList{"file:full.xml", "Extract1:NoOfOwner=2\r\n"}
            << QStringList{QString::fromUtf8("a712Extract/Extract1/NoOfOwner: \"2\u21B5\" was read; the next save writes \"2\"")}
            << QStringList{"NoOfOwner=2"};
        QTest::newRow("cell: a tab before a 7/12 list's count")
            << QStringList{"file:full.xml", "a712Extract:NoOfExtract=\t2"}
            << QStringList{QString::fromUtf8("a712Extract/NoOfExtract: \"\u21922\" was read; the next save writes \"2\"")}
            << QStringList{"NoOfExtract=2"};
        QTest::newRow("cell: a tab before a 7/12 record's date and area")
            << QStringList{"file:full.xml", "Extract1:Static=45#2/B#\t12/03/2009#F-100#2#\t1250.5#1"}
            << QStringList{QString::fromUtf8("a712Extract/Extract1/Static value 3: \"\u219212/03/2009\" was read; the next save writes "
                                             "\"12/03/2009\""),
                           QString::fromUtf8("a712Extract/Extract1/Static value 6: \"\u21921250.5\" was read; the next save writes "
                                             "\"1250.5\"")}
            << QStringList{"Static=45#2/B#12/03/2009#F-100#2#1250.5#1"};
        // A tab before the plot count and CRLF after a plot's count are both trimmed.
        QTest::newRow("cell: a tab before the plot count, CR LF after a plot's count")
            << QStringList{"file:full.xml", "PLOT-REL:PLOT-REL=\t2^#^2^#^1$-$North <A>$-$1\r\n@->2$-$South$-$1@->"}
            << QStringList{QString::fromUtf8("PLOT-REL: the plot count \"\u21922\" was read; the next save writes \"2\""),
                           QString::fromUtf8("PLOT-REL plot 1: \"1$-$North <A>$-$1\u21B5\" was read; the next save writes "
                                             "\"1$-$North <A>$-$1\"")}
            << QStringList{"PLOT-REL=2^#^2^#^1$-$North <A>$-$1@->2$-$South$-$1@->"};
        QTest::newRow("cell: a tab after the relation's total, CR LF after the cards' total")
            << QStringList{"file:full.xml", "PLOT-REL:PLOT-REL=2^#^2\t^#^1$-$North <A>$-$1@->2$-$South$-$1@->",
                           "PLOT-PRCDETAILS:PLOT-PRCDETAILS=0^#^0\r\n^#^"}
            << QStringList{QString::fromUtf8("PLOT-REL: the total \"2\u2192\" was read; the next save writes \"2\""),
                           QString::fromUtf8("PLOT-PRCDETAILS: the total \"0\u21B5\" was read; the next save writes \"0\"")}
            << QStringList{"PLOT-REL=2^#^2^#^1$-$North <A>$-$1@->2$-$South$-$1@->", "NoOfExtract=2", "PLOT-PRCDETAILS=0^#^0^#^"};
        // Blanks after the last plot record are no record and are dropped.
        QTest::newRow("cell: a line break after the relation, a tab after the cards' relation of no plot")
            << QStringList{"file:full.xml", "PLOT-REL:PLOT-REL=2^#^2^#^1$-$North <A>$-$1@->2$-$South$-$1@->\r\n",
                           "PLOT-PRCDETAILS:PLOT-PRCDETAILS=0^#^0^#^\t"}
            << QStringList{QString::fromUtf8("PLOT-REL: the blanks after the plot records are no record: \"1$-$North <A>$-$1@->2$-$South"
                                             "$-$1@->\u21B5\" was read; the next save writes \"1$-$North <A>$-$1@->2$-$South$-$1@->\""),
                           QString::fromUtf8("PLOT-PRCDETAILS: the blanks after the plot records are no record: \"\u2192\" was read; "
                                             "the next save writes it empty")}
            << QStringList{"PLOT-REL=2^#^2^#^1$-$North <A>$-$1@->2$-$South$-$1@->", "NoOfExtract=2", "PLOT-PRCDETAILS=0^#^0^#^"};
        QTest::newRow("cell: a tab and a line break around a property card owner's type")
            << QStringList{"file:realistic.xml", "PRC1:OWNER1=Meena Kulkarni x > y#Sign#8#\tE - Easement\r\n"}
            << QStringList{QString::fromUtf8("PRC/PRC1/OWNER1 value 4: \"\u2192E - Easement\u21B5\" was read; the next save writes "
                                             "\"E - Easement\"")}
            << QStringList{};
        QTest::newRow("cell: tabs and line breaks around checklist ticks")
            << QStringList{"file:full.xml", "DOCCHKLIST:DOCCHKLIST=\t1-1-4#0-0-0#1-5-9#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#1-10-11"
                                            "#0-0-0#0-0-0#0-0-0\r\n"}
            << QStringList{QString::fromUtf8("DOCCHKLIST item 1: \"\u21921-1-4\" was read; the next save writes \"1-1-4\""),
                           QString::fromUtf8("DOCCHKLIST item 14: \"0-0-0\u21B5\" was read; the next save writes \"0-0-0\"")}
            << QStringList{"DOCCHKLIST=1-1-4#0-0-0#1-5-9#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#1-10-11#0-0-0#0-0-0#0-0-0"};
        QTest::newRow("cell: a tab before the pages that tick a document")
            << QStringList{"file:full.xml", "DOCCHKLIST:DOCCHKLIST=1-1-4#0-\t2-\t3#1-5-9#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#1-10-11"
                                            "#0-0-0#0-0-0#0-0-0"}
            << QStringList{QString::fromUtf8("DOCCHKLIST item 2: \"0-\u21922-\u21923\": the flag 0 leaves the document unticked, but it "
                                             "has pages; the document is ticked by its pages; the next save writes \"1-2-3\"")}
            << QStringList{"DOCCHKLIST=1-1-4#1-2-3#1-5-9#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#1-10-11#0-0-0#0-0-0#0-0-0"};
        // A line break after a ULC plot count, and blanks around a plot row's area, are trimmed in
        // both ULC blocks.
        QTest::newRow("cell: a line break after a ULC plot count and around a plot row's numbers")
            << QStringList{"file:full.xml", "raw:<NO-OF-PLOT>0</NO-OF-PLOT>=><NO-OF-PLOT>1&#xA;</NO-OF-PLOT>"
                                            "<US-84-PLOT-1>V#T#7#\t120.5&#xD;&#xA;###########</US-84-PLOT-1>"}
            << QStringList{QString::fromUtf8("%1NO-OF-PLOT: \"1\u21B5\" was read; the next save writes \"1\"").arg(block1),
                           QString::fromUtf8("%1US-84-PLOT-1 value 4: \"\u2192120.5\u21B5\" was read; the next save writes \"120.5\"")
                               .arg(block1),
                           QString::fromUtf8("%1NO-OF-PLOT: \"1\u21B5\" was read; the next save writes \"1\"").arg(block2),
                           QString::fromUtf8("%1US-84-PLOT-1 value 4: \"\u2192120.5\u21B5\" was read; the next save writes \"120.5\"")
                               .arg(block2)}
            << QStringList{"NO-OF-PLOT=1", "US-84-PLOT-1=V#T#7#120.5###########"};
        // A code, an answer and a date of the ULC orders, and the figures of
        // a scheme: the value alone; the plot row's other figures are stored
        // as typed, text.
        QTest::newRow("cell: a tab before a ULC order's kind and its document status")
            << QStringList{"file:full.xml", "raw:<ULCORDER>Owner A &amp; Sons,Owner B###</ULCORDER>=><ULCORDER>Owner A &amp; Sons,"
                                            "Owner B#\t3##</ULCORDER>",
                           "raw:Owner B#1250.5#0</AREADIVISION>=>Owner B#1250.5#0&#xA;</AREADIVISION>"}
            << QStringList{QString::fromUtf8("%1AREADIVISION value 3: \"0\u21B5\" was read; the next save writes \"0\"").arg(block1),
                           QString::fromUtf8("%1ULCORDER value 2: \"\u21923\" was read; the next save writes \"3\"").arg(block1)}
            << QStringList{"AREADIVISION=Owner A & Sons,Owner B#1250.5#0", "ULCORDER=Owner A & Sons,Owner B#3##"};
        // Each trimmed value of both blocks is noted, scheme rows included.
        QTest::newRow("cell: tabs and line breaks around a scheme's kind, answers, date and figures")
            << QStringList{"file:full.xml", "raw:<ULC-US-20a1>#################^#^#^#^#^#^#^</ULC-US-20a1>=><ULC-US-20a1>\t2#1&#xA;##"
                                            "IN1#05/03/2009&#xD;&#xA;#V1#12#270#vi#vii#viii#ix#x#xi#xii#\t1#500#\t11^5#20^6#30^#^#^#^#^</ULC-US-20a1>"}
            << QStringList{QString::fromUtf8("%1ULC-US-20a1 value 1: \"\u21922\" was read; the next save writes \"2\"").arg(block1),
                           QString::fromUtf8("%1ULC-US-20a1 value 2: \"1\u21B5\" was read; the next save writes \"1\"").arg(block1),
                           QString::fromUtf8("%1ULC-US-20a1 value 5: \"05/03/2009\u21B5\" was read; the next save writes \"05/03/2009\"")
                               .arg(block1),
                           QString::fromUtf8("%1ULC-US-20a1 value 16: \"\u21921\" was read; the next save writes \"1\"").arg(block1),
                           QString::fromUtf8("%1ULC-US-20a1 scheme row 1: \"\u219211\" was read; the next save writes \"11\"").arg(block1),
                           QString::fromUtf8("%1ULC-US-20a1 value 1: \"\u21922\" was read; the next save writes \"2\"").arg(block2),
                           QString::fromUtf8("%1ULC-US-20a1 value 2: \"1\u21B5\" was read; the next save writes \"1\"").arg(block2),
                           QString::fromUtf8("%1ULC-US-20a1 value 5: \"05/03/2009\u21B5\" was read; the next save writes \"05/03/2009\"")
                               .arg(block2),
                           QString::fromUtf8("%1ULC-US-20a1 value 16: \"\u21921\" was read; the next save writes \"1\"").arg(block2),
                           QString::fromUtf8("%1ULC-US-20a1 scheme row 1: \"\u219211\" was read; the next save writes \"11\"").arg(block2)}
            << QStringList{"ULC-US-20a1=2#1##IN1#05/03/2009#V1#12#270#vi#vii#viii#ix#x#xi#xii#1#500#11^5#20^6#30^#^#^#^#^"};
        // Inside a value a tab or a line break stays what it is.
        QTest::newRow("cell: a tab inside a date")
            << QStringList{"SECTION-I:PROPOSALDATE=21/07\t/2014"}
            << QStringList{QString::fromUtf8("SECTION-I/PROPOSALDATE: \"21/07\u2192/2014\" is not a date; the next save writes \"")
                           + today + "\""}
            << QStringList{"PROPOSALDATE=" + today};
        // Blanks that cannot be seen, marked.
        QTest::newRow("a tab, and a blank at the end")
            << QStringList{"SECTION-I:PLOTNO=\t12 "}
            << QStringList{QString::fromUtf8("SECTION-I/PLOTNO: \"\u219212\u00B7\" was read; the next save writes \"\u219212\"")}
            << QStringList{"PLOTNO=\t12"};
        QTest::newRow("a no-break space before a blank")
            << QStringList{QString::fromUtf8("SECTION-I:FPNO=4\u00A0 ")}
            << QStringList{QString::fromUtf8("SECTION-I/FPNO: \"4\u237D\u00B7\" was read; the next save writes \"4\u237D\"")}
            << QStringList{QString::fromUtf8("FPNO=4\u00A0")};
        QTest::newRow("a doubled blank inside a name")
            << QStringList{"SECTION-I:APPLICANTADDR=Station  Road "}
            << QStringList{QString::fromUtf8("SECTION-I/APPLICANTADDR: \"Station\u00B7\u00B7Road\u00B7\" was read; the next save "
                                             "writes \"Station\u00B7\u00B7Road\"")}
            << QStringList{"APPLICANTADDR=Station  Road"};
        // Characters that cannot be seen, by their code: a right-to-left
        // mark before an answer, an override that would turn the rest of
        // the line around.
        QTest::newRow("a right-to-left mark before an answer")
            << QStringList{QString::fromUtf8("SECTION-V:TWOFIVE-RAD=\u200F2#2#2#2")}
            << QStringList{QString::fromUtf8("SECTION-V/TWOFIVE-RAD value 1: \"\u27E8U+200F\u27E92\" is not 1, 0 or 2; the next "
                                             "save writes \"2\"")}
            << QStringList{"TWOFIVE-RAD=2#2#2#2"};
        // A date with its month by name, at every place the file holds a
        // date: the date it names, noted with what the save writes.
        struct Dated {
            const char* file;
            const char* element;   // "SECTION:ELEMENT"
            const char* before;    // the parts before the date
            const char* place;     // as a note names it
        };
        // Four places that hold a date, each with the parts before the date and its place as a
        // note names it.
        const Dated dated[] = {{"minimal.xml", "SECTION-I:PROPOSALDATE", "", "SECTION-I/PROPOSALDATE"},
                               {"full.xml", "SECTION-II:FIVE-TEXT", "9#", "SECTION-II/FIVE-TEXT value 2"},
                               {"minimal.xml", "PAYMENTDETAIL:PAYDATE", "", "PAYMENTDETAIL/PAYDATE"},
                               {"minimal.xml", "NAOrder:OrderDate", "", "NAOrder/OrderDate"}};
        // Each form paired with the date the save writes for it.
        const std::pair<const char*, const char*> byName[] = {
            {"21-Jul-2014", "21/07/2014"}, {"21 Jul 2014", "21/07/2014"},     {"22 August 2014", "22/08/2014"},
            {"21/JUL/2014", "21/07/2014"}, {"21.july.2014", "21/07/2014"},    {"21  Jul  2014", "21/07/2014"},
            {"21 - Jul - 2014", "21/07/2014"}, {"5-Mar-2020 10:30", "05/03/2020"},
            // The forms offices write.
            {"05-JUL-14", "05/07/2014"}, {"5-July-14", "05/07/2014"}, {"5th July 2014", "05/07/2014"},
            {"5th Jul, 2014", "05/07/2014"}, {"July 5, 2014", "05/07/2014"}, {"Jul 5 2014", "05/07/2014"},
            {"Sept 5, 2014", "05/09/2014"}, {"5 Sept 2014", "05/09/2014"}, {"5 July, 2014", "05/07/2014"},
            {"Saturday, 5 July 2014", "05/07/2014"}, {"5-Jul-2014 (Sat)", "05/07/2014"}, {"2014-Jul-05", "05/07/2014"},
            // A year with its apostrophe, "of" before the month.
            {"21 Jul '14", "21/07/2014"}, {"21st of July 2014", "21/07/2014"}, {"21st of Jul, 2014", "21/07/2014"},
            {"July 21st, '14", "21/07/2014"}, {"Jul 21 '14", "21/07/2014"}};
        for (const Dated& d : dated) {
            const QString element = QString::fromLatin1(d.element).section(':', 1);
            for (const auto& [written, date] : byName) {
                // Every form at the proposal's date, four at each other place.
                if (QLatin1String(d.element) != QLatin1String("SECTION-I:PROPOSALDATE") && written != byName[0].first
                    && written != byName[2].first && written != byName[8].first && written != byName[12].first
                    && written != byName[20].first && written != byName[21].first)
                    continue;
                QTest::addRow("%s by month name: %s", qPrintable(element), written)
                    << QStringList{QStringLiteral("file:") + d.file, QString::fromLatin1(d.element) + "=" + d.before + written}
                    << QStringList{QStringLiteral("%1: %2 was read; the next save writes \"%3\"")
                                       .arg(QLatin1String(d.place), proposalfile::Quoted(QLatin1String(written)), QLatin1String(date))}
                    << QStringList{element + "=" + d.before + date};
            }
        }
        QTest::newRow("a 7/12 record's date as a database writes it")
            << QStringList{"file:full.xml", "Extract1:Static=45#2/B#05-JUL-14#F-100#2#1250.5#1"}
            << QStringList{"a712Extract/Extract1/Static value 3: \"05-JUL-14\" was read; the next save writes \"05/07/2014\""}
            << QStringList{"Static=45#2/B#05/07/2014#F-100#2#1250.5#1"};
        // Where a date the file does not give is today's (a 7/12 record's),
        // the new forms are the dates they name.
        QTest::newRow("a 7/12 record's date with the year's apostrophe")
            << QStringList{"file:full.xml", "Extract1:Static=45#2/B#21 Jul '14#F-100#2#1250.5#1"}
            << QStringList{"a712Extract/Extract1/Static value 3: \"21 Jul '14\" was read; the next save writes \"21/07/2014\""}
            << QStringList{"Static=45#2/B#21/07/2014#F-100#2#1250.5#1"};
        QTest::newRow("a 7/12 record's date with of")
            << QStringList{"file:full.xml", "Extract1:Static=45#2/B#21st of July 2014#F-100#2#1250.5#1"}
            << QStringList{"a712Extract/Extract1/Static value 3: \"21st of July 2014\" was read; the next save writes \"21/07/2014\""}
            << QStringList{"Static=45#2/B#21/07/2014#F-100#2#1250.5#1"};
        // A date that gives no day, or that could be read two ways, is no
        // date: the save writes the day of the Open, as for any other.
        for (const char* noDate : {"Jul 5 14", "July 2014", "Friday, 5 July 2014", "21 Jul '2014", "21st of July"})
            QTest::addRow("no date: %s", noDate)
                << QStringList{QStringLiteral("SECTION-I:PROPOSALDATE=") + noDate}
                << QStringList{"SECTION-I/PROPOSALDATE: " + proposalfile::Quoted(QLatin1String(noDate))
                               + " is not a date; the next save writes \"" + today + "\""}
                << QStringList{"PROPOSALDATE=" + today};
        QTest::newRow("an impossible day by month name is no date")
            << QStringList{"SECTION-I:PROPOSALDATE=31-Feb-2014"}
            << QStringList{"SECTION-I/PROPOSALDATE: \"31-Feb-2014\" is not a date; the next save writes \""
                           + convert::FormatDate(QDate::currentDate()) + "\""}
            << QStringList{"PROPOSALDATE=" + convert::FormatDate(QDate::currentDate())};
        QTest::newRow("a right-to-left override in a plot number")
            << QStringList{QString::fromUtf8("SECTION-I:PLOTNO=12\u202E34 ")}
            << QStringList{QString::fromUtf8("SECTION-I/PLOTNO: \"12\u27E8U+202E\u27E934\u00B7\" was read; the next save writes "
                                             "\"12\u27E8U+202E\u27E934\"")}
            << QStringList{QString::fromUtf8("PLOTNO=12\u202E34")};
        // Values of thousands of characters.
        const QString joined = QString(1500, 'a') + "$" + QString(1500, 'b');
        // A '$' inside a remark is dropped, because "$$" separates the section's fields. The note
        // quotes both texts cut around the difference, 40 before it and up to 160 after.
        QTest::newRow("a long remark holding a separator: cut where the two differ")
            << QStringList{"SECTION-IV:REMARK4=" + joined}
            << QStringList{"SECTION-IV/REMARK4: \"" + ellipsis + QString(40, 'a') + "$" + QString(159, 'b') + ellipsis
                           + "\" (3001 characters) holds \"$\", of the \"$$\" between the fields of its section; read without it; "
                             "the next save writes \"" + ellipsis + QString(40, 'a') + QString(160, 'b') + ellipsis
                           + "\" (3000 characters)"}
            << QStringList{"REMARK4=" + QString(1500, 'a') + QString(1500, 'b')};
        // A long area that is no number is quoted with its first and last 100 characters.
        const QString area = QString(1500, '1') + "x" + QString(1499, '2');
        QTest::newRow("a long area that is no number: its start and its end")
            << QStringList{"SECTION-I:THREE-TEXT=" + area + "#450"}
            << QStringList{"SECTION-I/THREE-TEXT value 1: \"" + QString(100, '1') + ellipsis + QString(100, '2')
                           + "\" (3000 characters) is not a number; txtPltArea was left as a new window has it; the next save "
                             "writes it empty"}
            << QStringList{"THREE-TEXT=#450"};
    }
    void notesGiveTheValueReadAndWhatTheSaveWrites()
    {
        QFETCH(QStringList, damage);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, written);
        // Each element's text in its section of the sound proposal replaced.
        const QString file = damage.value(0).startsWith("file:") ? damage.takeFirst().mid(5) : QStringLiteral("minimal.xml");
        QString failed;
        // The fixture is decoded from Windows-1252 and damaged as text, then re-encoded as the
        // writer does.
        const std::optional<QString> damaged =
            withDamages(convert::DecodeWindows1252File(FileBytes(fixturePath("proposals/" + file))).text, damage, failed);
        QVERIFY2(damaged, qPrintable(failed));
        const QString& sound = *damaged;
        ScriptedMessages messages;
        QWidget* main = annexuretest::MainWindow();
        QByteArray saved;
        {
            ScriptedFileDialogs dialogs;
            // The dialogs are scoped to the first open and save; the second pass gets fresh ones.
            saved = OpenAndSaveAs(main, m_dir.path(), "promises", convert::EncodeXmlWindows1252(sound), dialogs);
        }
        QCOMPARE(faultLines(UnexpectedPrompts(messages)), lines);
        // Each element named (its first in the file) as the saved file holds it.
        xml::XmlDocument doc;
        QVERIFY(doc.load(saved));
        for (const QString& w : written) {
            const QString element = w.section('=', 0, 0);
            // Searches the saved document depth first, in document order, for the first element of
            // the name.
            const std::function<xml::XmlNode(const xml::XmlNode&)> first = [&](const xml::XmlNode& n) -> xml::XmlNode {
                for (const xml::XmlNode& kid : n.elements()) {
                    if (kid.nodeName() == element)
                        return kid;
                    if (const xml::XmlNode found = first(kid); !found.isNull())
                        return found;
                }
                return {};
            };
            const xml::XmlNode found = first(doc.documentElement());
            QVERIFY2(!found.isNull(), qPrintable(element));
            // Only the first 300 characters are compared, so very long values are checked by their
            // start.
            QCOMPARE(found.text().left(300), w.section('=', 1).left(300));
        }
        messages.clear();
        ScriptedFileDialogs dialogs;
        const QByteArray again = OpenAndSaveAs(main, m_dir.path(), "promises again", saved, dialogs);
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        // The saved file must reopen with no note and save to the same bytes: the notes told the
        // truth about the save.
        QVERIFY2(again == saved, qPrintable(FirstDifference(saved, again)));
    }

    // Annexure B is read by element name: wherever the file puts an
    // element, the answers clear, un-choose and keep the values they gate as
    // in the order the writer writes them. Each row answers the sound
    // proposal full.xml (its damages as in
    // notesGiveTheValueReadAndWhatTheSaveWrites), which opens without a note
    // and saves to its own bytes, then moves its elements: the moved file
    // opens without a note too and saves to the sound file's bytes.
    void annexureBAnswersRuleTheirValuesWhereverTheyStand_data()
    {
        // answers are damages that make the sound file; moves are then applied to that file.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("moves");
        QTest::newRow("21 b's purpose before a Yes to 21 a")
            << QStringList{"ANNEXUREB:IsAnyAccessoryBldgProposed=1", "ANNEXUREB:PurposeAccessoryBldg=Watchman Cabin And Meter Room"}
            << QStringList{"move:PurposeAccessoryBldg<IsAnyAccessoryBldgProposed"};
        QTest::newRow("21 b's purpose before a No to 21 a")
            << QStringList{"ANNEXUREB:IsAnyAccessoryBldgProposed=0"} << QStringList{"move:PurposeAccessoryBldg<IsAnyAccessoryBldgProposed"};
        QTest::newRow("21 a at the section's end, after its values")
            << QStringList{"ANNEXUREB:IsAnyAccessoryBldgProposed=1", "ANNEXUREB:IsAwayFrom75Or15=0"}
            << QStringList{"raw:<IsAnyAccessoryBldgProposed>1</IsAnyAccessoryBldgProposed>=>",
                           "raw:</ANNEXUREB>=><IsAnyAccessoryBldgProposed>1</IsAnyAccessoryBldgProposed></ANNEXUREB>"};
        QTest::newRow("21 c before a No to 21 a, which un-chooses it")
            << QStringList{"ANNEXUREB:IsAnyAccessoryBldgProposed=0", "ANNEXUREB:IsAwayFrom75Or15=1"}
            << QStringList{"move:IsAwayFrom75Or15<IsAnyAccessoryBldgProposed"};
        QTest::newRow("17 b's requirement before a Yes to 17 b i")
            << QStringList{"ANNEXUREB:IsLoadingUnloadinUnRegulat86=1", "ANNEXUREB:Requirement=2 bays"}
            << QStringList{"move:Requirement<IsLoadingUnloadinUnRegulat86"};
        QTest::newRow("17 b's requirement before a No to 17 b i")
            << QStringList{"ANNEXUREB:IsLoadingUnloadinUnRegulat86=0", "ANNEXUREB:Requirement=2 bays"}
            << QStringList{"move:Requirement<IsLoadingUnloadinUnRegulat86"};
        QTest::newRow("11 c's reason before a No to 11 c")
            << QStringList{"ANNEXUREB:IsConsumeFullFloor=0"} << QStringList{"move:WhyNot<IsConsumeFullFloor"};
        QTest::newRow("11 c's reason before a Yes to 11 c")
            << QStringList{"ANNEXUREB:IsConsumeFullFloor=1"} << QStringList{"move:WhyNot<IsConsumeFullFloor"};
        QTest::newRow("11 c's reason at the section's start")
            << QStringList{"ANNEXUREB:IsConsumeFullFloor=0"} << QStringList{"move:WhyNot<IsAffectRoadReservation"};
        QTest::newRow("3 d i's deduction and net area before its Yes")
            << QStringList{} << QStringList{"move:TotalAreaRoadDeduction<IsAnyDeductOfRoadLine", "move:NetArea<IsAnyDeductOfRoadLine"};
        QTest::newRow("12 b ii before a Yes to 12 b, which un-chooses it")
            << QStringList{"ANNEXUREB:IsAbutsTwoMoreStreets=1", "ANNEXUREB:IsComplyWithRegul74=0"}
            << QStringList{"move:IsComplyWithRegul74<IsAbutsTwoMoreStreets"};
        QTest::newRow("9 a's widths and trees at the section's start")
            << QStringList{"ANNEXUREB:Section9a3536=1#6#4.5#12#3", "ANNEXUREB:IsAnyAccessoryBldgProposed=1",
                           "ANNEXUREB:PurposeAccessoryBldg=Store"}
            << QStringList{"move:Section9a3536<IsAffectRoadReservation", "move:PurposeAccessoryBldg<IsAffectRoadReservation"};
    }
    void annexureBAnswersRuleTheirValuesWhereverTheyStand()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, moves);
        QString failed;
        // The answers are applied to full.xml to make the sound file; applying the moves to it
        // gives the moved file.
        const std::optional<QString> sound =
            withDamages(convert::DecodeWindows1252File(FileBytes(fixturePath("proposals/full.xml"))).text, answers, failed);
        QVERIFY2(sound, qPrintable(failed));
        const std::optional<QString> moved = withDamages(*sound, moves, failed);
        QVERIFY2(moved, qPrintable(failed));
        // A move must actually change the text; otherwise the row would test nothing.
        QVERIFY(*moved != *sound);
        ScriptedMessages messages;
        QWidget* main = annexuretest::MainWindow();
        const QByteArray soundBytes = convert::EncodeXmlWindows1252(*sound);
        QByteArray saved;
        {
            ScriptedFileDialogs dialogs;
            saved = OpenAndSaveAs(main, m_dir.path(), "sound", soundBytes, dialogs);
        }
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        // The sound file must round-trip byte for byte, so it really is sound.
        QVERIFY2(saved == soundBytes, qPrintable(FirstDifference(soundBytes, saved)));
        messages.clear();
        {
            ScriptedFileDialogs dialogs;
            saved = OpenAndSaveAs(main, m_dir.path(), "moved", convert::EncodeXmlWindows1252(*moved), dialogs);
        }
        // The moved file must read with no note, and save to the sound file's bytes.
        QCOMPARE(faultLines(UnexpectedPrompts(messages)), QStringList{});
        QVERIFY2(saved == soundBytes, qPrintable(FirstDifference(soundBytes, saved)));
    }

    void rereadWithoutADocumentSaysSo()
    {
        ScriptedMessages messages;
        // With xmlDoc cleared there is nothing to read again. The reader must say so in one box
        // and leave the stored N.A. order text unchanged.
        proposalfile::xmlDoc.clear();
        const QString before = mdlProject::strNAOrderXML = "<NAOrder>unchanged</NAOrder>";
        proposalfile::RereadNAOrder();
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.last().prompt.contains("No proposal file has been read"));
        QCOMPARE(mdlProject::strNAOrderXML, before);
    }

    void keptSectionsAreWrittenBackAsRead()
    {
        xml::XmlDocument doc;
        // The text keeps '&', '<' and '>' escaped and quotes raw. It writes the Devanagari letter
        // as itself, and the carriage return as a reference.
        QVERIFY(doc.loadText("<R><ISSUEOFDRC>a &amp; b#&lt;c&gt;#\"q\"#&#x915;#x&#xD;y</ISSUEOFDRC></R>"));
        const xml::XmlNode node = doc.documentElement().childNodes().item(0);
        QCOMPARE(proposalfile::WriteBack(node),
                 QString::fromUtf8("<ISSUEOFDRC>a &amp; b#&lt;c&gt;#\"q\"#\u0915#x&#xD;y</ISSUEOFDRC>"));
        // Child elements are written back in order, empty ones as an open and close pair.
        QVERIFY(doc.loadText("<R><ULCORDER-SCRUTINY><A>1</A><B></B></ULCORDER-SCRUTINY></R>"));
        QCOMPARE(proposalfile::WriteBack(doc.documentElement().childNodes().item(0)),
                 QStringLiteral("<ULCORDER-SCRUTINY><A>1</A><B></B></ULCORDER-SCRUTINY>"));
        // Attributes are kept too, each value escaped.
        QVERIFY(doc.loadText("<R><TRANSFERDRC No='7' by='a &amp; &quot;b&quot;'><X k='&lt;'>v</X></TRANSFERDRC></R>"));
        // Attributes are written with double quotes, with '&', '"' and '<' escaped.
        QCOMPARE(proposalfile::WriteBack(doc.documentElement().childNodes().item(0)),
                 QStringLiteral("<TRANSFERDRC No=\"7\" by=\"a &amp; &quot;b&quot;\"><X k=\"&lt;\">v</X></TRANSFERDRC>"));
        // A tab, a line feed and a carriage return in a value are written as
        // references, so that they read back as written (a parser reads each
        // of them written raw in an attribute as a blank).
        QVERIFY(doc.loadText("<R><UTILIZATIONDRC k='a&#x9;b&#xA;c&#xD;d'>v</UTILIZATIONDRC></R>"));
        const QString back = proposalfile::WriteBack(doc.documentElement().childNodes().item(0));
        QCOMPARE(back, QStringLiteral("<UTILIZATIONDRC k=\"a&#x9;b&#xA;c&#xD;d\">v</UTILIZATIONDRC>"));
        // Reloading the written text must give the raw tab, line feed and carriage return, so the
        // references round-trip.
        QVERIFY(doc.loadText("<R>" + back + "</R>"));
        QCOMPARE(doc.documentElement().childNodes().item(0).attributes().value(0).second, QStringLiteral("a\tb\nc\rd"));
    }
};

// Runs TestReadXml as the program's main function; the moc include supplies the Qt meta-object
// code for its slots.
QTEST_MAIN(TestReadXml)
#include "tst_readxml.moc"
