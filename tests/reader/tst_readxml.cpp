/*
 * Tests ReadXML::LoadProposalFile, which either loads a proposal file into an xml::XmlDocument and
 * returns an empty string, or returns a refusal message and leaves the document unloaded. Each
 * data row builds a document from section strings with ProposalDocument, encodes it as
 * Windows-1252 with a trailing CRLF, writes it into a temporary directory and passes the path to
 * the loader. Accepted rows are shapes the writer produces. Refused rows pair raw bytes with a
 * fragment the message must contain, and every refusal must also name the file and return within
 * two seconds. The last test checks that WriteBack reproduces a kept section's markup.
 */
#include "ProposalDocs.h"
#include "ScriptedServices.h"
#include "TestSupport.h"

#include "application/ProposalFileFormat.h"
#include "platform/Convert.h"
#include "reader/ReadXML.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// Builds a SECTION-I element through FieldSectionWith. An empty list leaves every child empty,
// which "child out of place" needs so that it can find "<TITLE></TITLE>" and rename it.
QString sectionI(const QList<QPair<QString, QString>>& values) { return FieldSectionWith("SECTION-I", values); }

QByteArray bytesOf(const QStringList& sections)
{
    // The CRLF follows the encoded document, matching the ending the round-trip test expects after
    // </INWARDINFO>.
    return convert::EncodeXmlWindows1252(ProposalDocument(sections)) + "\r\n";
}

// Builds an NAOrder element holding the first `children` fields of proposalfile::NAOrder(), in
// that order and all empty. The reader wants 7, so naOrder(7) is a full block and naOrder(5) is
// refused with "5 child elements, 7 are read". A count above the field total yields every field,
// and zero or less yields an empty NAOrder.
QString naOrder(int children)
{
    QString kids;
    for (const auto& f : proposalfile::NAOrder().fields) {
        // The post-decrement spends the budget one field at a time. With children = 2, fields 0
        // and 1 are added, and the third pass sees 0 and stops.
        if (children-- <= 0)
            break;
        kids += proposalfile::Element(QLatin1String(f.element), QString());
    }
    return proposalfile::Element("NAOrder", kids);
}

} // namespace

// Each test writes its input under m_dir, which QTemporaryDir removes together with its files when
// the test object is destroyed.
class TestReadXml : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the bytes under the temporary directory and returns the path. WriteOnly truncates, so
    // rows that reuse a name overwrite the previous row's file. qFatal ends the whole run, because
    // no test can go on without its input file.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(bytes);
        return path;
    }

private slots:
    // ---- the check that comes before anything changes -------------------

    void acceptsEveryShapeTheWriterWrites_data()
    {
        QTest::addColumn<QStringList>("sections");
        const QStringList minimal = MinimalSections();
        QTest::newRow("minimal") << minimal;
        // NTS holding all four blocks, in the order the reader accepts: a712Extract, PRC, NAOrder,
        // ULCORDER-SCRUTINY. The refused row "NTS blocks out of order" shows that PRC before
        // a712Extract fails.
        QTest::newRow("NTS blocks")
            << ReplaceSection(minimal, "NTS",
                              "<NTS><a712Extract></a712Extract><PRC></PRC>" + naOrder(7)
                                  + "<ULCORDER-SCRUTINY></ULCORDER-SCRUTINY></NTS>");
        QTest::newRow("only the N.A. order in NTS") << ReplaceSection(minimal, "NTS", "<NTS>" + naOrder(7) + "</NTS>");
        QStringList all = minimal;
        // The five optional sections follow the required ones in this list's order, which the
        // reader accepts. "optional section out of order" shows that DISC-NEW placed before
        // SECTION-II is refused. Each section holds "a#b", two fields split by '#'.
        for (const char* optional : {"DISC-REV", "DISC-NEW", "ISSUEOFDRC", "TRANSFERDRC", "UTILIZATIONDRC"})
            all << proposalfile::Element(optional, "a#b");
        QTest::newRow("every optional section") << all;
        QStringList some = minimal;
        // A subset, showing that optional sections may be skipped and that empty fields ("##")
        // pass.
        some << "<DISC-NEW>##</DISC-NEW>" << "<UTILIZATIONDRC>1#2</UTILIZATIONDRC>";
        QTest::newRow("some optional sections") << some;
    }
    void acceptsEveryShapeTheWriterWrites()
    {
        QFETCH(QStringList, sections);
        xml::XmlDocument doc;
        const QString refusal = ReadXML::LoadProposalFile(writeFile("good.xml", bytesOf(sections)), doc);
        // The refusal is used as the failure text, so an unexpected refusal shows its reason in
        // the test log.
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        QVERIFY(doc.isLoaded());
    }

    void refusesWhatIsNotAProposal_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QStringList minimal = MinimalSections();
        const QByteArray good = bytesOf(minimal);

        // Plain text fails at the XML parse, and the message gives a line position.
        QTest::newRow("not XML") << QByteArray("Plot 12, Station Road\r\n") << "Line 1";
        // Cut in half, the document ends inside an element and fails as a parse error.
        QTest::newRow("truncated") << good.left(good.size() / 2) << "Line 1";
        QByteArray withNul = good;
        // A NUL placed 120 bytes into an otherwise valid file is refused, and the message names
        // the code point.
        withNul.insert(120, '\0');
        QTest::newRow("NUL byte") << withNul << "U+0000";
        // An empty file only has to produce a message with a line position; no line number is
        // checked.
        QTest::newRow("empty file") << QByteArray() << "Line";
        // Well-formed XML whose root is PROPOSAL rather than INWARDINFO is refused by its root
        // name.
        QTest::newRow("another root") << QByteArray("<?xml version = '1.0' ?><PROPOSAL></PROPOSAL>") << "the root element is PROPOSAL";
        // With SECTION-III dropped, the message names the section that now follows the gap,
        // SECTION-IV.
        QTest::newRow("section missing") << bytesOf(ReplaceSection(minimal, "SECTION-III", QString()))
                                         << "INWARDINFO: the section SECTION-III is missing before SECTION-IV";
        // Nothing follows the last required section, so this message has no "before" part.
        QTest::newRow("last required section missing") << bytesOf(ReplaceSection(minimal, "PLOT-PRCDETAILS", QString()))
                                                       << "the section PLOT-PRCDETAILS is missing";
        QStringList repeated = minimal;
        // Inserting minimal[5] at index 6 puts the same section twice in a row. The expected path
        // shows that this section is DOCCHKLIST.
        repeated.insert(6, minimal[5]);
        QTest::newRow("section repeated") << bytesOf(repeated) << "INWARDINFO/DOCCHKLIST: the section appears twice";
        QStringList swapped = minimal;
        // Swapping the first two sections makes SECTION-II the first one, which is reported
        // against SECTION-I.
        swapped.swapItemsAt(0, 1);
        QTest::newRow("sections out of order") << bytesOf(swapped)
                                               << "INWARDINFO/SECTION-II: comes before SECTION-I, where it does not belong";
        QStringList movedBack = minimal;
        // move(0, 4) shifts SECTION-I to index 4, so SECTION-II is again first. Only the start of
        // the message is compared here.
        movedBack.move(0, 4);
        QTest::newRow("section moved back") << bytesOf(movedBack) << "INWARDINFO/SECTION-II: comes before SECTION-I";
        QStringList optionalEarly = minimal;
        // DISC-NEW goes in at index 1, between SECTION-I and SECTION-II, which is too early for an
        // optional section.
        optionalEarly.insert(1, "<DISC-NEW>##</DISC-NEW>");
        QTest::newRow("optional section out of order") << bytesOf(optionalEarly) << "INWARDINFO/DISC-NEW: comes before SECTION-II";
        QTest::newRow("unknown section") << bytesOf(QStringList(minimal) << "<EXTRA></EXTRA>")
                                         << "INWARDINFO/EXTRA: not a section of a proposal file";

        // SECTION-IV is read by position. Without REMARK4 it has 8 children where 9 are read, and
        // the message names the missing child.
        QString shortIV = FieldSectionWith("SECTION-IV");
        shortIV.replace("<REMARK4></REMARK4>", "");
        QTest::newRow("positional section too short") << bytesOf(ReplaceSection(minimal, "SECTION-IV", shortIV))
                                                      << "INWARDINFO/SECTION-IV: 8 child elements, 9 are read (REMARK4 is missing)";
        // Each child's name is checked against its position. With PAYMODE removed, PAYDATE moves
        // up to child 22 and is reported where PAYMODE belongs.
        QString noPayMode = FieldSectionWith("PAYMENTDETAIL");
        noPayMode.replace("<PAYMODE></PAYMODE>", "");
        QTest::newRow("payment without its pay mode") << bytesOf(ReplaceSection(minimal, "PAYMENTDETAIL", noPayMode))
                                                      << "INWARDINFO/PAYMENTDETAIL: child 22 is PAYDATE, where PAYMODE belongs";
        // Renaming the first child shows that a wrong name is refused even when the child count is
        // right.
        QString renamed = sectionI({});
        renamed.replace("<TITLE></TITLE>", "<NAME></NAME>");
        QTest::newRow("child out of place") << bytesOf(ReplaceSection(minimal, "SECTION-I", renamed))
                                            << "INWARDINFO/SECTION-I: child 1 is NAME, where TITLE belongs";
        // DOCCHKLIST may hold only text, so any child element is refused.
        QTest::newRow("elements in the checklist text")
            << bytesOf(ReplaceSection(minimal, "DOCCHKLIST", "<DOCCHKLIST><ITEM>1-1-2</ITEM></DOCCHKLIST>"))
            << "INWARDINFO/DOCCHKLIST: holds the element ITEM where only text belongs";
        // Five NAOrder children where seven are read. The message path goes down into the NTS
        // block.
        QTest::newRow("N.A. order too short") << bytesOf(ReplaceSection(minimal, "NTS", "<NTS>" + naOrder(5) + "</NTS>"))
                                              << "INWARDINFO/NTS/NAOrder: 5 child elements, 7 are read";
        QTest::newRow("NTS block repeated") << bytesOf(ReplaceSection(minimal, "NTS", "<NTS><PRC></PRC><PRC></PRC></NTS>"))
                                            << "INWARDINFO/NTS/PRC: the block appears twice";
        QTest::newRow("NTS blocks out of order")
            << bytesOf(ReplaceSection(minimal, "NTS", "<NTS><PRC></PRC><a712Extract></a712Extract></NTS>"))
            << "INWARDINFO/NTS/a712Extract: comes after PRC";
        QTest::newRow("unknown NTS block") << bytesOf(ReplaceSection(minimal, "NTS", "<NTS><OTHER></OTHER></NTS>"))
                                           << "INWARDINFO/NTS/OTHER: not a block of NTS";

        // Hostile documents: refused before anything is expanded or fetched.
        const QString body = ProposalDocument(minimal).mid(QString(proposalfile::kDeclaration).size());
        // Three levels of entities: ten characters in a, eight of them in b, and eight of b in c,
        // so &c; would expand to 10 × 8 × 8 = 640 characters. This row and the next two expect a
        // refusal at the document type declaration itself, before any entity or DTD is used.
        QTest::newRow("entity expansion")
            << ("<?xml version='1.0'?><!DOCTYPE INWARDINFO [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                + body.toUtf8().replace("<TITLE></TITLE>", "<TITLE>&c;</TITLE>"))
            << "document type declaration";
        // An external entity that names a local file, refused at the DOCTYPE so that the file is
        // never read.
        QTest::newRow("external entity to a local file")
            << ("<?xml version='1.0'?><!DOCTYPE INWARDINFO [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                + body.toUtf8().replace("<TITLE></TITLE>", "<TITLE>&x;</TITLE>"))
            << "document type declaration";
        // An external DTD reference, refused at the DOCTYPE so that nothing is fetched.
        QTest::newRow("external DTD") << ("<?xml version='1.0'?><!DOCTYPE INWARDINFO SYSTEM \"http://example.invalid/p.dtd\">"
                                          + body.toUtf8())
                                      << "document type declaration";
        // 100000 unclosed elements under ANNEXUREB. The expected text shows that the depth limit
        // is reported rather than the unclosed elements.
        QByteArray deep = "<?xml version='1.0'?><INWARDINFO><ANNEXUREB>";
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
        // Only the load call is timed. The two-second bound matters mostly for the entity and
        // nesting rows.
        QElapsedTimer timer;
        timer.start();
        const QString refusal = ReadXML::LoadProposalFile(path, doc);
        QVERIFY2(timer.elapsed() < 2000, "a hostile document must be refused quickly");
        QVERIFY2(refusal.contains(expected), qPrintable(refusal));
        // The path is compared in native form, the form in which the message shows it.
        QVERIFY2(refusal.contains(QDir::toNativeSeparators(path)), "the message names the file");
        // Each row uses a fresh document, so being unloaded here comes from the refusal itself and
        // not from an earlier row.
        QVERIFY(!doc.isLoaded());
    }

    void refusesAFileThatCannotBeRead()
    {
        xml::XmlDocument doc;
        const QString missing = m_dir.filePath("no such file.xml");
        // A path that does not exist gets the read-failure message rather than a parse error.
        const QString refusal = ReadXML::LoadProposalFile(missing, doc);
        QVERIFY2(refusal.contains("Cannot read the file"), qPrintable(refusal));
        // A directory is refused as well. Only a non-empty message is required for it.
        QVERIFY(!ReadXML::LoadProposalFile(m_dir.path(), doc).isEmpty());
    }

    void keptSectionsAreWrittenBackAsRead()
    {
        xml::XmlDocument doc;
        // The input mixes escaped markup characters, a plain quote, a character reference to a
        // non-Latin letter and an encoded carriage return.
        QVERIFY(doc.loadText("<R><ISSUEOFDRC>a &amp; b#&lt;c&gt;#\"q\"#&#x915;#x&#xD;y</ISSUEOFDRC></R>"));
        const xml::XmlNode node = doc.documentElement().childNodes().item(0);
        // &amp;, &lt; and &gt; stay escaped, the quote is written plainly, the letter reference
        // becomes the character itself, and the carriage return is written back as &#xD; so that
        // it survives.
        QCOMPARE(ReadXML::WriteBack(node),
                 QString::fromUtf8("<ISSUEOFDRC>a &amp; b#&lt;c&gt;#\"q\"#\u0915#x&#xD;y</ISSUEOFDRC>"));
        QVERIFY(doc.loadText("<R><ULCORDER-SCRUTINY><A>1</A><B></B></ULCORDER-SCRUTINY></R>"));
        // Nested children, including an empty one, come back as start and end tag pairs rather
        // than self-closing tags.
        QCOMPARE(ReadXML::WriteBack(doc.documentElement().childNodes().item(0)),
                 QStringLiteral("<ULCORDER-SCRUTINY><A>1</A><B></B></ULCORDER-SCRUTINY>"));
    }
};

QTEST_MAIN(TestReadXml)
#include "tst_readxml.moc"
