#include "platform/Convert.h"
#include "platform/FileAccess.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace xml;

namespace {

// A proposal file as the writer lays it out: one line, no encoding named,
// sections read by position, an NTS block three levels below the root.
const char* const kProposal =
    "<?xml version = '1.0' ?><INWARDINFO DEPARTMENT='BP'>"
    "<SECTION-I><TITLE>Shops &amp; flats &lt;A&gt;</TITLE><CASETYPE>NEW</CASETYPE><TIKANO></TIKANO></SECTION-I>"
    "<DOCCHKLIST>1-2-3#0-0-0</DOCCHKLIST>"
    "<NTS><a712Extract><NoOfExtract>1</NoOfExtract><Extract1><Static>12#3#01/02/2020</Static>"
    "<NoOfOwner>1</NoOfOwner><OWNER1>Rao#Sign#0</OWNER1></Extract1><Remark712>none</Remark712></a712Extract></NTS>"
    "<PLOT-REL>1^#^1^#^1$-$North$-$1@-></PLOT-REL><PLOT-PRCDETAILS></PLOT-PRCDETAILS>"
    "</INWARDINFO>\r\n";

QByteArray utf16(const QString& text, bool littleEndian)
{
    QByteArray out = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char low = char(u & 0xFF);
        const char high = char(u >> 8);
        if (littleEndian)
            out.append(low).append(high);
        else
            out.append(high).append(low);
    }
    return out;
}

// The RuntimeError a call raises; number 0 when it raises none.
template <typename F>
RuntimeError errorOf(F&& call)
{
    try {
        call();
    } catch (const RuntimeError& e) {
        return e;
    }
    return RuntimeError(0, QString());
}

// Names and texts of a node's children, "name=text" joined by "|".
QString describeChildren(const XmlNode& node)
{
    QStringList parts;
    for (const XmlNode& child : node.childNodes())
        parts << child.nodeName() + QLatin1Char('=') + child.text();
    return parts.join(QLatin1Char('|'));
}

QString nested(int depth)
{
    return QString(QStringLiteral("<a>")).repeated(depth) + QString(QStringLiteral("</a>")).repeated(depth);
}

QString billionLaughs()
{
    QString dtd = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol0 \"lol\">");
    for (int level = 1; level <= 9; ++level) {
        dtd += QStringLiteral("<!ENTITY lol%1 \"").arg(level);
        for (int k = 0; k < 10; ++k)
            dtd += QStringLiteral("&lol%1;").arg(level - 1);
        dtd += QStringLiteral("\">");
    }
    return dtd + QStringLiteral("]><lolz>&lol9;</lolz>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

} // namespace

class TestXmlDocument : public QObject {
    Q_OBJECT

private slots:
    // ---- bytes to text ----

    // The bytes read as a mark, the declaration or their own form says, the
    // declaration passed to the reader without its encoding being used
    // again; `noted`: a file the save does not write as it came.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("noted");
        const QString accented = QString::fromUtf16(u"Caf\u00E9 \u20AC5 \u201Cok\u201D");
        QTest::newRow("windows-1252 letters")
            << QByteArray("<T>Caf\xE9 \x80" "5 \x93ok\x94</T>") << accented << false;
        QTest::newRow("bytes DF 96, UTF-8 of no proposal character, read as Windows-1252")
            << QByteArray("<T>Hauptstra\xDF\x96Nord</T>") << QString::fromUtf16(u"Hauptstra\u00DF\u2013Nord") << false;
        QTest::newRow("utf-8 without BOM") << ("<T>" + accented.toUtf8() + "</T>") << accented << true;
        QTest::newRow("utf-8 with BOM") << ("\xEF\xBB\xBF<T>" + accented.toUtf8() + "</T>") << accented << true;
        QTest::newRow("utf-16 LE with BOM") << utf16("<T>" + accented + "</T>", true) << accented << true;
        QTest::newRow("utf-16 BE with BOM") << utf16("<T>" + accented + "</T>", false) << accented << true;
        QTest::newRow("utf-16 LE with BOM and its declaration")
            << utf16("<?xml version='1.0' encoding='UTF-16'?><T>" + accented + "</T>", true) << accented << true;
        QTest::newRow("utf-8 with BOM outside windows-1252")
            << QByteArray("\xEF\xBB\xBF<T>\xE0\xA4\x95</T>") << QString::fromUtf16(u"\u0915") << true;
        QTest::newRow("windows-1252 with a character reference")
            << QByteArray("<T>\xE9&#x915;</T>") << QString::fromUtf16(u"\u00E9\u0915") << false;
        QTest::newRow("utf-8 declared") << "<?xml version='1.0' encoding='UTF-8'?><T>" + accented.toUtf8() + "</T>" << accented
                                        << true;
        QTest::newRow("windows-1252 under a utf-8 declaration")
            << QByteArray("<?xml version='1.0' encoding='UTF-8'?><T>Caf\xE9 \x80" "5 \x93ok\x94</T>") << accented << false;
        QTest::newRow("ISO-8859-1 declared") << QByteArray("<?xml version = '1.0' encoding = \"ISO-8859-1\" ?><T>Caf\xE9</T>")
                                             << QString::fromUtf16(u"Caf\u00E9") << false;
        QTest::newRow("Shift_JIS declared") << QByteArray("<?xml version='1.0' encoding='Shift_JIS'?><T>\x82\xA0</T>")
                                            << QString::fromUtf16(u"\u3042") << true;
        QTest::newRow("an unknown encoding declared")
            << QByteArray("<?xml version='1.0' encoding='x-none'?><T>\xE9</T>") << QString::fromUtf16(u"\u00E9") << true;
        QTest::newRow("UTF-16 declared in single bytes")
            << QByteArray("<?xml version='1.0' encoding='UTF-16'?><T>\xE9</T>") << QString::fromUtf16(u"\u00E9") << true;
        QTest::newRow("the writer's declaration")
            << QByteArray("<?xml version = '1.0' ?><T>x</T>\r\n") << QStringLiteral("x") << false;
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        QFETCH(bool, noted);
        XmlDocument doc;
        QVERIFY2(doc.load(bytes), qPrintable(doc.error().toString()));
        QVERIFY(doc.error().isNull());
        QCOMPARE(doc.documentElement().text(), title);
        QCOMPARE(!doc.decodingNote().isEmpty(), noted);
        QCOMPARE(doc.decodingNote(), convert::DecodeXmlFile(bytes).note);
    }
    // Bytes after a UTF-8 mark that are not UTF-8 are read as Windows-1252
    // and noted; the next load forgets the note.
    void encodingNote()
    {
        XmlDocument doc;
        QVERIFY(doc.load("\xEF\xBB\xBF<T>Caf\xE9 M\xFCller</T>"));
        QCOMPARE(doc.documentElement().text(), QString::fromUtf16(u"Caf\u00E9 M\u00FCller"));
        QVERIFY(doc.decodingNote().contains("Windows-1252"));
        QVERIFY(doc.load("<T/>"));
        QCOMPARE(doc.decodingNote(), QString());
        // Bytes that are not UTF-8 read as Windows-1252 are noted only
        // where some value reads otherwise as UTF-8.
        QVERIFY(doc.load("<R><T>M\xFC" "ller</T><U>\xE2\x89\xA4</U></R>"));
        QCOMPARE(doc.decodingNote(), QString::fromUtf16(u"read as Windows-1252, the encoding the next save writes (its bytes are not "
                                                        u"UTF-8 and it names no encoding; \"\u00FC\" decided it, byte FC, which is not "
                                                        u"UTF-8 where it stands)"));
        QVERIFY(doc.load("<R><T>M\xFC" "ller</T><U>CAF\xC9\x85</U></R>"));
        QCOMPARE(doc.decodingNote(), QString());
    }

    // Where the bytes decided the reading, each value the other reading
    // gives otherwise: an element's own text or an attribute's value, at its
    // path as the file has it, in the order of the file.
    void readTwoWays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readAs");
        QTest::addColumn<QStringList>("values");   // "path|attribute|read|other"
        QTest::newRow("a value retyped in UTF-8 in a Windows-1252 file")
            << QByteArray("<R><S><T>Caf\xC3\xA9</T><U>M\xFCller</U></S><S><T a='\xC3\xA9' b='x'>x</T></S></R>") << "Windows-1252"
            << QStringList{QString::fromUtf16(u"R/S/T||Caf\u00C3\u00A9|Caf\u00E9"), QString::fromUtf16(u"R/S/T|a|\u00C3\u00A9|\u00E9")};
        QTest::newRow("text between elements")
            << QByteArray("<R>\xC2\xA3<S/>1</R>") << "UTF-8" << QStringList{QString::fromUtf16(u"R||\u00A31|\u00C2\u00A31")};
        QTest::newRow("a UTF-8 file: every value beyond ASCII")
            << QByteArray("<R><T>\xC2\xA3 500</T><T>ok</T><T>\xE0\xA4\x95</T></R>") << "UTF-8"
            << QStringList{QString::fromUtf16(u"R/T||\u00A3 500|\u00C2\u00A3 500"), QString::fromUtf16(u"R/T||\u0915|\u00E0\u00A4\u2022")};
        QTest::newRow("the program's own bytes") << QByteArray("<R><T>CAF\xC9\x92S \xE9</T></R>") << "" << QStringList();
        QTest::newRow("a reference is no byte") << QByteArray("<R><T>&#xC3;\xA9</T></R>") << "" << QStringList();
        QTest::newRow("a value not UTF-8 throughout has no other reading")
            << QByteArray("<R><T>M\xFC" "ller Caf\xC3\xA9</T><T>Caf\xC3\xA9</T></R>") << "Windows-1252"
            << QStringList{QString::fromUtf16(u"R/T||M\u00FCller Caf\u00C3\u00A9|"), QString::fromUtf16(u"R/T||Caf\u00C3\u00A9|Caf\u00E9")};
        QTest::newRow("UTF-8 declared") << QByteArray("<?xml version='1.0' encoding='UTF-8'?><R>\xC2\xA3</R>") << ""
                                        << QStringList();
    }
    void readTwoWays()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readAs);
        QFETCH(QStringList, values);
        XmlDocument doc;
        QVERIFY2(doc.load(bytes), qPrintable(doc.error().toString()));
        QCOMPARE(QString(doc.readAs()), readAs);
        QStringList got;
        for (const XmlDocument::ReadTwoWays& v : doc.readTwoWays())
            got << v.path.join('/') + '|' + v.attribute + '|' + v.read + '|' + v.other;
        QCOMPARE(got, values);
        // The next load forgets them.
        QVERIFY(doc.load("<T/>"));
        QVERIFY(doc.readTwoWays().isEmpty());
        QCOMPARE(QString(doc.readAs()), QString());
    }

    // ---- failures with their place ----

    void parseErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << 1 << 1 << "Premature end of document.";
        QTest::newRow("blanks only") << QByteArray("  \r\n ") << 2 << 1 << "Premature end of document.";
        QTest::newRow("tag mismatch on line 2")
            << QByteArray("<A>\n<B>x</C></A>") << 2 << 8 << "Opening and ending tag mismatch.";
        QTest::newRow("truncated") << QByteArray("<A><B>text</B") << 1 << 13 << "Premature end of document.";
        QTest::newRow("two roots") << QByteArray("<A/><B/>") << 1 << 8 << "Extra content at end of document.";
        QTest::newRow("text outside the root") << QByteArray("hello") << 1 << 1 << "Start tag expected.";
        QTest::newRow("attribute without quotes")
            << QByteArray("<A>\n\n  <B v=1/></A>") << 3 << 8 << "Expected ''' or '\"', but got '[0-9]'.";
        QTest::newRow("undeclared entity")
            << QByteArray("<A>x &nbsp; y</A>") << 1 << 11 << "Entity 'nbsp' not declared.";
        QTest::newRow("bare ampersand") << QByteArray("<A>x & y</A>") << 1 << 7 << "";
        QTest::newRow("NUL byte") << QByteArray("<A>\nab\0c</A>", 12) << 2 << 3
                                  << "The character U+0000 is not allowed in an XML document.";
        QTest::newRow("control character") << QByteArray("<A>a\x0B</A>") << 1 << 5
                                           << "The character U+000B is not allowed in an XML document.";
        QTest::newRow("NUL after an earlier fault names the earlier fault")
            << QByteArray("<A></B>\0", 8) << 1 << 7 << "Opening and ending tag mismatch.";
        QTest::newRow("reference to a character XML forbids")
            << QByteArray("<A>&#x1;</A>") << 1 << 8 << "Invalid character reference.";
        QTest::newRow("utf-16 without BOM is not guessed") << QByteArray("<\0A\0/\0>\0", 8) << 1 << 2
                                                          << "The character U+0000 is not allowed in an XML document.";
    }
    void parseErrors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, message);
        XmlDocument doc;
        QVERIFY(!doc.load(bytes));
        QVERIFY(!doc.isLoaded());
        QCOMPARE(doc.error().line, line);
        QCOMPARE(doc.error().column, column);
        if (!message.isEmpty())
            QCOMPARE(doc.error().message, message);
        QVERIFY(!doc.error().message.isEmpty());
        QVERIFY(doc.error().toString().startsWith(QStringLiteral("Line %1, column %2: ").arg(line).arg(column)));
    }

    // A refusal tells where the reader stopped: the text on either side of
    // the place (some 30 characters, no surrogate pair cut), the elements
    // open there and the element that ended before it.
    void refusalPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("open");       // the path, "/" between
        QTest::addColumn<QString>("previous");
        const QString owners = "<Static>12#3#01/02/2020</Static><NoOfOwner>1</NoOfOwner><OWNER1>Rao#Sign#0</OWNER1>";
        const QString extracts = "<INWARDINFO><NTS><a712Extract><NoOfExtract>3</NoOfExtract><Extract1>" + owners
                                 + "</Extract1><Extract2>" + owners + "</Extract2>";
        QTest::newRow("a zero-width space in a tag") << extracts + QString::fromUtf16(u"<Extract\u200B3>") + owners
                                                            + "</Extract3></a712Extract></NTS></INWARDINFO>"
                                                     << QString::fromUtf16(u"/OWNER1></Extract2><Extract\u200B3>")
                                                     << "<Static>12#3#01/02/2020</Stati" << "INWARDINFO/NTS/a712Extract"
                                                     << "Extract2";
        QTest::newRow("a combining grapheme joiner in a tag")
            << QString::fromUtf16(u"<INWARDINFO><SECTION-I/><NTS><NA\u034FOrder><a>1</a></NA\u034FOrder></NTS></INWARDINFO>")
            << QString::fromUtf16(u"FO><SECTION-I/><NTS><NA\u034FOrder>") << QString::fromUtf16(u"<a>1</a></NA\u034FOrder></NTS></INW")
            << "INWARDINFO/NTS" << "";
        QTest::newRow("a mismatched tag deep in the file")
            << extracts + "<Extract3>" + owners + "</Extract2></a712Extract></NTS></INWARDINFO>"
            << "Rao#Sign#0</OWNER1></Extract2>" << "</a712Extract></NTS></INWARDIN"
            << "INWARDINFO/NTS/a712Extract/Extract3" << "OWNER1";
        QTest::newRow("a NUL") << "<A><B>x</B><C>ab" + QString(QChar(0)) + "c</C></A>" << "<A><B>x</B><C>ab" + QString(QChar(0))
                               << "c</C></A>" << "A/C" << "";
        QTest::newRow("a reference to a character XML forbids") << "<A><B>x</B>&#x1;</A>" << "<A><B>x</B>&#x1;" << "</A>" << "A"
                                                                << "B";
        QTest::newRow("an entity") << "<A><B>x &nbsp; y</B></A>" << "<A><B>x &nbsp;" << " y</B></A>" << "A/B" << "";
        QTest::newRow("a document type declaring entities")
            << "<?xml version='1.0'?><!DOCTYPE A [<!ENTITY a \"x\">]><A>&a;</A>" << "<!DOCTYPE A [<!ENTITY a \"x\">]>"
            << "<A>&a;</A>" << "" << "";
        QTest::newRow("nested too deep") << nested(XmlDocument::kMaxDepth + 1) << QString("<a>").repeated(XmlDocument::kMaxDepth + 1)
                                         << QString("</a>").repeated(7) + "</"
                                         << QStringList(XmlDocument::kMaxDepth, "a").join('/') << "";
        QTest::newRow("truncated") << "<A><B>text</B><C>" << "<A><B>text</B><C>" << "" << "A/C" << "";
        QTest::newRow("two roots") << "<A><B/></A><A/>" << "<A><B/></A><A/>" << "" << "" << "A";
        QTest::newRow("empty") << "" << "" << "" << "" << "";
        const QString pair = QString::fromUtf16(u"\U0001F600");
        QTest::newRow("a pair of surrogates is not cut") << "<A>" + pair + QString(25, 'x') + "</B>" + QString(29, 'y') + pair + "</A>"
                                                         << pair + QString(25, 'x') + "</B>" << QString(29, 'y') + pair << "A"
                                                         << "";
    }
    void refusalPlace()
    {
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, open);
        QFETCH(QString, previous);
        XmlDocument doc;
        QVERIFY(!doc.loadText(text));
        const XmlError& e = doc.error();
        QVERIFY(e.hasPlace());
        QCOMPARE(e.before, before);
        QCOMPARE(e.after, after);
        QCOMPARE(e.fromStart, text.startsWith(before));
        QCOMPARE(e.toEnd, text.endsWith(after));
        QCOMPARE(e.openElements.join('/'), open);
        QCOMPARE(e.previousElement, previous);
    }

    void failedLoadLeavesNoDocumentElement()
    {
        XmlDocument doc;
        QVERIFY(doc.load(kProposal));
        QVERIFY(doc.isLoaded());
        QVERIFY(!doc.load("<INWARDINFO><SECTION-I>"));
        const XmlNode root = doc.documentElement();
        QVERIFY(root.isNull());
        QCOMPARE(root.nodeName(), QString());
        QCOMPARE(root.text(), QString());
        QCOMPARE(root.childNodes().count(), 0);
        QCOMPARE(root.elementsByTagName("TITLE").count(), 0);
        QCOMPARE(doc.elementsByTagName("TITLE").count(), 0);
        int visited = 0;
        for (const XmlNode& node : root.childNodes()) {
            Q_UNUSED(node);
            ++visited;
        }
        QCOMPARE(visited, 0);

        QVERIFY(doc.load(kProposal)); // a later good load clears the error
        QVERIFY(doc.error().isNull());
        QCOMPARE(doc.documentElement().nodeName(), QStringLiteral("INWARDINFO"));
    }

    // ---- walking ----

    void proposalByPosition()
    {
        XmlDocument doc;
        QVERIFY2(doc.load(kProposal), qPrintable(doc.error().toString()));
        const XmlNode root = doc.documentElement();
        QStringList names;
        for (const XmlNode& section : root.childNodes())
            names << section.nodeName();
        QCOMPARE(names, QStringList({"SECTION-I", "DOCCHKLIST", "NTS", "PLOT-REL", "PLOT-PRCDETAILS"}));

        const XmlNode sectionOne = root.childNodes().item(0);
        QCOMPARE(sectionOne.childNodes().count(), 3);
        QCOMPARE(sectionOne.childNodes().item(0).text(), QStringLiteral("Shops & flats <A>"));
        QCOMPARE(sectionOne.childNodes().item(2).childNodes().count(), 0); // empty TIKANO
        QCOMPARE(sectionOne.childNodes().item(2).text(), QString());

        // The checklist is one text child; its text is the element's text.
        const XmlNode checklist = root.childNodes().item(1);
        QCOMPARE(checklist.childNodes().count(), 1);
        QVERIFY(checklist.childNodes().item(0).isText());
        QCOMPARE(checklist.childNodes().item(0).nodeName(), QStringLiteral("#text"));
        QCOMPARE(checklist.childNodes().item(0).text(), QStringLiteral("1-2-3#0-0-0"));

        const XmlNode extract = root.childNodes().item(2).childNodes().item(0).childNodes().item(1);
        QCOMPARE(extract.nodeName(), QStringLiteral("Extract1"));
        QCOMPARE(describeChildren(extract),
                 QStringLiteral("Static=12#3#01/02/2020|NoOfOwner=1|OWNER1=Rao#Sign#0"));
        QCOMPARE(root.childNodes().item(3).text(), QStringLiteral("1^#^1^#^1$-$North$-$1@->"));
    }

    // The element walk every reader of the proposal file takes: child
    // elements only, names matched whatever their letter case.
    void elementWalk()
    {
        XmlDocument doc;
        QVERIFY(doc.loadText(QStringLiteral("<NTS>text<PRC><Static>1</Static></PRC><naorder/><NAOrder>2</NAOrder></NTS>")));
        const XmlNode nts = doc.documentElement();
        QStringList names;
        for (const XmlNode& e : nts.elements())
            names << e.nodeName();
        QCOMPARE(names, (QStringList{"PRC", "naorder", "NAOrder"}));
        QVERIFY(nts.isNamed("nts"));
        QVERIFY(!nts.isNamed("NTS2"));
        QCOMPARE(nts.element("NAOrder").nodeName(), QStringLiteral("naorder"));   // the first so named
        QCOMPARE(nts.element("prc").element("STATIC").text(), QStringLiteral("1"));
        QVERIFY(nts.element("ULCORDER-SCRUTINY").isNull());
        // Attributes by name, letter case ignored; a missing one is empty.
        QVERIFY(doc.loadText(QStringLiteral("<S><EXTRACT-7 DOCTYPE = 'PRC' >x</EXTRACT-7><EXTRACT-8>y</EXTRACT-8></S>")));
        const QList<XmlNode> blocks = doc.documentElement().elements();
        QCOMPARE(blocks[0].attribute("doctype"), QStringLiteral("PRC"));
        QCOMPARE(blocks[0].text(), QStringLiteral("x"));
        QVERIFY(blocks[1].attribute("DOCTYPE").isEmpty());
        QVERIFY(XmlNode().attribute("DOCTYPE").isEmpty());
        // A null node walks to nothing.
        QVERIFY(XmlNode().elements().isEmpty());
        QVERIFY(XmlNode().element("NTS").isNull());
        QVERIFY(!XmlNode().isNamed(""));
    }

    // An element taken elsewhere leaves a mark: no element, no text, but
    // what stood there; a new element goes where it is put.
    void editing()
    {
        XmlDocument doc;
        QVERIFY(doc.loadText(QStringLiteral("<R><A>a<C>c</C></A><B><D>d</D></B></R>")));
        const XmlNode root = doc.documentElement();
        const XmlNode a = root.element("A"), b = root.element("B"), c = a.element("C"), d = b.element("D");
        QCOMPARE(c.parent(), a);
        QVERIFY(root.parent().isNull() && XmlNode().parent().isNull());
        QVERIFY(!(a == b));
        c.moveTo(b, d, QStringLiteral("C, taken to B"));
        QCOMPARE(describeChildren(b), QStringLiteral("C=c|D=d"));
        QCOMPARE(c.parent(), b);
        // The mark is no element and adds nothing to the text.
        QVERIFY(a.elements().isEmpty());
        QCOMPARE(a.text(), QStringLiteral("a"));
        const XmlNode mark = a.childNodes().item(1);
        QVERIFY(mark.isMark() && !mark.isElement() && !mark.isText());
        QCOMPARE(mark.markText(), QStringLiteral("C, taken to B"));
        QVERIFY(!c.isMark() && c.markText().isEmpty());
        d.replaceByMark(QStringLiteral("D, left out"));
        QCOMPARE(describeChildren(b), QStringLiteral("C=c|#comment="));
        QCOMPARE(b.elements().size(), 1);
        // At the end without a node to stand before.
        const XmlNode e = root.insertElement(QStringLiteral("E"), XmlNode());
        const XmlNode first = root.insertElement(QStringLiteral("F"), a);
        QCOMPARE(describeChildren(root), QStringLiteral("F=|A=a|B=c|E="));
        QCOMPARE(e.parent(), root);
        QCOMPARE(first.nodeName(), QStringLiteral("F"));
        c.moveTo(e, XmlNode(), QStringLiteral("C, taken to E"));
        QCOMPARE(describeChildren(root), QStringLiteral("F=|A=a|B=|E=c"));
    }

    void childNodes_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("children");
        QTest::newRow("text nodes between elements")
            << "<R>lead<A>1</A>mid<B/>tail</R>" << "#text=lead|A=1|#text=mid|B=|#text=tail";
        QTest::newRow("indentation between elements is dropped")
            << "<R>\r\n  <A>1</A>\n\t<B> </B>\n</R>" << "A=1|B= ";
        QTest::newRow("blanks of a text-only element are kept") << "<R>  two  </R>" << "#text=  two  ";
        QTest::newRow("blanks beside text and elements are kept")
            << "<R> not <i>needed</i> </R>" << "#text= not |i=needed|#text= ";
        QTest::newRow("entity, CDATA and text make one node")
            << "<R>a &amp; <![CDATA[<b>]]> c</R>" << "#text=a & <b> c";
        QTest::newRow("comments and processing instructions are left out")
            << "<R><!-- note --><A>1</A><?pi x?><B>2</B></R>" << "A=1|B=2";
        QTest::newRow("empty element") << "<R></R>" << "";
        QTest::newRow("self-closing element") << "<R/>" << "";
        QTest::newRow("names keep their case") << "<R><ReservationType/><a712Extract/></R>"
                                               << "ReservationType=|a712Extract=";
    }
    void childNodes()
    {
        QFETCH(QString, xml);
        QFETCH(QString, children);
        XmlDocument doc;
        QVERIFY2(doc.loadText(xml), qPrintable(doc.error().toString()));
        QCOMPARE(describeChildren(doc.documentElement()), children);
    }

    void missingPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("one past the end") << 3;
        QTest::newRow("far past the end") << 40;
        QTest::newRow("negative") << -1;
    }
    void missingPositions()
    {
        QFETCH(int, position);
        XmlDocument doc;
        QVERIFY(doc.load(kProposal));
        const XmlNodeList children = doc.documentElement().childNodes().item(0).childNodes();
        const RuntimeError error = errorOf([&] { children.item(position); });
        QCOMPARE(error.number(), 9);
        QCOMPARE(error.description(),
                 QStringLiteral("Subscript out of range: SECTION-I has 3 child nodes, none at position %1")
                     .arg(position));
    }

    void missingPositionsOfEmptyLists()
    {
        XmlDocument empty;
        const RuntimeError noDocument = errorOf([&] { empty.documentElement().childNodes().item(0); });
        QCOMPARE(noDocument.number(), 9);
        QCOMPARE(noDocument.description(),
                 QStringLiteral("Subscript out of range: an absent node has 0 child nodes, none at position 0"));

        XmlDocument doc;
        QVERIFY(doc.load(kProposal));
        const RuntimeError noMatch = errorOf([&] { doc.elementsByTagName("OWNER2").item(0); });
        QCOMPARE(noMatch.number(), 9);
        QCOMPARE(noMatch.description(),
                 QStringLiteral("Subscript out of range: the document holds 0 elements named OWNER2, none at position 0"));
        const RuntimeError textHasNoChildren = errorOf([&] {
            doc.documentElement().childNodes().item(1).childNodes().item(0).childNodes().item(0);
        });
        QCOMPARE(textHasNoChildren.description(),
                 QStringLiteral("Subscript out of range: #text has 0 child nodes, none at position 0"));
    }

    void text_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("text");
        QTest::newRow("the three escapes the writer uses") << "<A>a &amp; b &lt;c&gt;</A>" << "a & b <c>";
        QTest::newRow("quotes") << "<A>&quot;x&apos;</A>" << "\"x'";
        QTest::newRow("decimal and hexadecimal references")
            << "<A>&#65;&#x915;&#x1F600;</A>" << QString::fromUtf16(u"A\u0915\U0001F600");
        QTest::newRow("descendants joined in order") << "<A>a<B>b<C>c</C></B>d<E/>e</A>" << "abcde";
        QTest::newRow("CDATA is not decoded") << "<A><![CDATA[&amp;<]]></A>" << "&amp;<";
        QTest::newRow("backslash stays one") << "<A>C:\\plans\\r1</A>" << "C:\\plans\\r1";
        QTest::newRow("separators stay") << "<A>1#2$$3^#^4@->5~6</A>" << "1#2$$3^#^4@->5~6";
        QTest::newRow("line ends read as line feeds") << "<A>a\r\nb\rc</A>" << "a\nb\nc";
        QTest::newRow("a referenced carriage return stays") << "<A>a&#xD;&#xA;b</A>" << "a\r\nb";
    }
    void text()
    {
        QFETCH(QString, xml);
        QFETCH(QString, text);
        XmlDocument doc;
        QVERIFY2(doc.loadText(xml), qPrintable(doc.error().toString()));
        QCOMPARE(doc.documentElement().text(), text);
    }

    void elementsByTagName()
    {
        XmlDocument doc;
        QVERIFY(doc.loadText("<R><OWNER>1</OWNER><X><OWNER>2</OWNER><owner>no</owner></X><OWNER>3</OWNER></R>"));
        QStringList texts;
        for (const XmlNode& node : doc.elementsByTagName("OWNER"))
            texts << node.text();
        QCOMPARE(texts, QStringList({"1", "2", "3"}));
        QCOMPARE(doc.elementsByTagName("R").count(), 1); // the root itself counts
        const XmlNode inner = doc.documentElement().childNodes().item(1);
        QCOMPARE(inner.elementsByTagName("OWNER").count(), 1);
        QCOMPARE(inner.elementsByTagName("OWNER").item(0).text(), QStringLiteral("2"));
        QCOMPARE(inner.elementsByTagName("X").count(), 0); // descendants only
    }

    // ---- hostile documents ----

    void hostile_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("message");
        const QString dtdRefused = QStringLiteral(
            "The document type declaration defines entities or names an external file; "
            "such a document is not read.");
        QTest::newRow("billion laughs") << billionLaughs() << dtdRefused;
        QTest::newRow("internal entity") << "<!DOCTYPE A [<!ENTITY e \"x\">]><A>&e;</A>" << dtdRefused;
        QTest::newRow("external entity") << "<!DOCTYPE A [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><A>&e;</A>"
                                         << dtdRefused;
        QTest::newRow("external entity over the network")
            << "<!DOCTYPE A [<!ENTITY e SYSTEM \"http://127.0.0.1:9/x\">]><A>&e;</A>" << dtdRefused;
        QTest::newRow("parameter entity")
            << "<!DOCTYPE A [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]><A>&e;</A>" << dtdRefused;
        QTest::newRow("external definition") << "<!DOCTYPE A SYSTEM \"http://127.0.0.1:9/a.dtd\"><A/>" << dtdRefused;
        QTest::newRow("public definition")
            << "<!DOCTYPE A PUBLIC \"-//X//DTD X//EN\" \"a.dtd\"><A/>" << dtdRefused;
        QTest::newRow("entity the declaration does not define")
            << "<!DOCTYPE A><A>&e;</A>" << "";
        const QString tooDeep =
            QStringLiteral("Elements are nested more than %1 levels deep.").arg(XmlDocument::kMaxDepth);
        QTest::newRow("deep nesting") << QString(QStringLiteral("<a>")).repeated(200000) << tooDeep;
        QTest::newRow("one level too deep") << nested(XmlDocument::kMaxDepth + 1) << tooDeep;
        // The reader compares each attribute of a tag with those before it:
        // a tag of many attributes is refused before it is read.
        const auto attributes = [](int n) {
            QString tag = QStringLiteral("<A");
            for (int i = 0; i < n; ++i)
                tag += QStringLiteral(" a%1='%1'").arg(i);
            return tag + QStringLiteral("/>");
        };
        const QString crowded = QStringLiteral("The element \"A\" holds more than %1 attributes; such a document is not read.")
                                    .arg(XmlDocument::kMaxAttributes);
        QTest::newRow("200,000 attributes on one element") << "<R>" + attributes(200000) + "</R>" << crowded;
        QTest::newRow("one attribute too many") << attributes(XmlDocument::kMaxAttributes + 1) << crowded;
        QTest::newRow("a long run of broken markup")
            << QStringLiteral("<a>") + QString(QLatin1Char('<')).repeated(100000) << "";
    }
    void hostile()
    {
        QFETCH(QString, xml);
        QFETCH(QString, message);
        XmlDocument doc;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!doc.loadText(xml));
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!doc.isLoaded());
        QVERIFY(doc.error().line >= 1);
        if (!message.isEmpty())
            QCOMPARE(doc.error().message, message);
    }

    void harmlessDeclarationsAreRead()
    {
        XmlDocument doc;
        QVERIFY2(doc.loadText("<!DOCTYPE INWARDINFO [<!ELEMENT INWARDINFO ANY>]><INWARDINFO>x</INWARDINFO>"),
                 qPrintable(doc.error().toString()));
        QCOMPARE(doc.documentElement().text(), QStringLiteral("x"));
        QVERIFY2(doc.loadText(nested(XmlDocument::kMaxDepth)), qPrintable(doc.error().toString()));
    }

    // Only the attributes of a start tag count toward its limit: text that
    // looks like them in a comment, a CDATA section, a processing
    // instruction, a declaration or a value does not. The refusal of a tag
    // of too many says where it stands, and an earlier fault is named first.
    void attributesAreCountedInTheirTagOnly()
    {
        QString full = QStringLiteral("<A");
        for (int i = 0; i < XmlDocument::kMaxAttributes; ++i)
            full += QStringLiteral(" a%1 = \"x>y'/\"").arg(i);
        full += QLatin1Char('>');
        const QString lookalikes = QStringLiteral(" b='1'").repeated(XmlDocument::kMaxAttributes + 1);
        const QString inside = "<!--<B" + lookalikes + "/>--><![CDATA[<B" + lookalikes + "/>]]><?pi <B" + lookalikes
                               + "/>?>text</A>";
        XmlDocument doc;
        QVERIFY2(doc.loadText("<!DOCTYPE A [<!ELEMENT A ANY>]>\n" + full + inside), qPrintable(doc.error().toString()));
        QCOMPARE(doc.documentElement().attributes().size(), XmlDocument::kMaxAttributes);
        QCOMPARE(doc.documentElement().attribute("a7"), QStringLiteral("x>y'/"));
        QVERIFY2(doc.loadText("<A>" + QStringLiteral("x = 'y' ").repeated(XmlDocument::kMaxAttributes + 1) + "</A>"),
                 qPrintable(doc.error().toString()));

        const QString tooMany = QStringLiteral("<B") + lookalikes + QStringLiteral("/>");
        QVERIFY(!doc.loadText("<A>\n  <C/>" + tooMany + "</A>"));
        QCOMPARE(doc.error().line, 2);
        QCOMPARE(doc.error().column, 7);
        QCOMPARE(doc.error().openElements, QStringList{"A"});
        QVERIFY(doc.error().after.startsWith("<B b='1'"));
        // A fault before the crowded tag is the one named.
        QVERIFY(!doc.loadText("<A><C></D>" + tooMany + "</A>"));
        QVERIFY(!doc.error().message.contains("attributes"));
    }

    void namedFileIsNeverRead()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString secret = dir.filePath("secret.txt");
        writeFile(secret, "SECRET-MARKER");
        const QString url = QUrl::fromLocalFile(secret).toString();
        for (const QString& xml : {
                 QStringLiteral("<!DOCTYPE A [<!ENTITY e SYSTEM \"%1\">]><A>&e;</A>").arg(url),
                 QStringLiteral("<!DOCTYPE A [<!ENTITY e SYSTEM \"%1\">]><A>&e;</A>").arg(secret),
                 QStringLiteral("<!DOCTYPE A SYSTEM \"%1\"><A>x</A>").arg(secret),
             }) {
            XmlDocument doc;
            QVERIFY(!doc.loadText(xml));
            QVERIFY(!doc.documentElement().text().contains("SECRET"));
        }
    }

    void everyTruncationFails()
    {
        const QByteArray whole(kProposal);
        const qsizetype rootEnd = whole.indexOf("</INWARDINFO>") + int(qstrlen("</INWARDINFO>"));
        for (qsizetype length = 0; length < rootEnd; ++length) {
            XmlDocument doc;
            QVERIFY2(!doc.load(whole.left(length)), qPrintable(QString::number(length)));
            QVERIFY(!doc.isLoaded());
        }
        XmlDocument doc;
        QVERIFY(doc.load(whole.left(rootEnd)));
    }

    // ---- files ----

    void loadFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("proposal.xml");
        writeFile(path, kProposal);
        XmlDocument doc;
        QVERIFY2(doc.loadFile(path), qPrintable(doc.error().toString()));
        QCOMPARE(doc.documentElement().nodeName(), QStringLiteral("INWARDINFO"));

        const QString missing = dir.filePath("missing.xml");
        QVERIFY(!doc.loadFile(missing));
        QVERIFY(!doc.isLoaded());
        QCOMPARE(doc.error().line, 0);
        QCOMPARE(doc.error().toString(),
                 QStringLiteral("Cannot read the file \"%1\": No such file or directory").arg(missing));

        QVERIFY(!doc.loadFile(dir.path()));
        QVERIFY(doc.error().message.startsWith(QStringLiteral("Cannot read the file \"%1\": ").arg(dir.path())));

        QVERIFY(!doc.loadFile(QString()));
        QVERIFY(!doc.error().isNull());
    }

    void loadUnreadableFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("locked.xml");
        writeFile(path, kProposal);
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("running with rights that ignore file permissions");
        XmlDocument doc;
        QVERIFY(!doc.loadFile(path));
        QCOMPARE(doc.error().toString(),
                 QStringLiteral("Cannot read the file \"%1\": Permission denied").arg(path));
    }

    // ---- writing ----

    void characterReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii markup unchanged") << "<A DEPARTMENT='BP'>a &amp; b</A>"
                                                << QByteArray("<A DEPARTMENT='BP'>a &amp; b</A>");
        QTest::newRow("windows-1252 letters as bytes")
            << QString::fromUtf16(u"\u20AC\u201C\u0178\u00E9") << QByteArray("\x80\x93\x9F\xE9");
        QTest::newRow("devanagari as references") << QString::fromUtf16(u"a\u0915\u093Eb")
                                                  << QByteArray("a&#x915;&#x93E;b");
        QTest::newRow("one reference for a pair") << QString::fromUtf16(u"x\U0001F600y")
                                                  << QByteArray("x&#x1F600;y");
        QTest::newRow("C1 control without a byte") << QString(QChar(0x0080)) << QByteArray("&#x80;");
        QTest::newRow("tab and line ends as bytes") << "a\tb\r\nc" << QByteArray("a\tb\r\nc");
        QTest::newRow("control character XML forbids") << "a\x0B" "b" << QByteArray("a&#xFFFD;b");
        QTest::newRow("NUL") << QString(QChar(0)) << QByteArray("&#xFFFD;");
        QTest::newRow("half a surrogate pair") << QString(QChar(0xD800)) + "z" << QByteArray("&#xFFFD;z");
        QTest::newRow("non-character U+FFFF") << QString(QChar(0xFFFF)) << QByteArray("&#xFFFD;");
        QTest::newRow("never a question mark") << QString::fromUtf16(u"\u4E2D?") << QByteArray("&#x4E2D;?");
    }
    void characterReferences()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(convert::EncodeXmlWindows1252(text), bytes);
    }

    void writtenTextReadsBack()
    {
        const QString value = QString::fromUtf16(u"Caf\u00E9 \u20AC \u0915\u093F\u0924\u093E\u092C \U0001F600 \u4E2D") ;
        const QByteArray bytes = convert::EncodeXmlWindows1252(
            QStringLiteral("<?xml version = '1.0' ?><A><B>%1</B></A>\r\n").arg(value));
        QCOMPARE(bytes.count('?'), 2); // the declaration's own
        XmlDocument doc;
        QVERIFY2(doc.load(bytes), qPrintable(doc.error().toString()));
        QCOMPARE(doc.documentElement().text(), value);
    }

    void atomicWrite_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("reason");
        QTest::newRow("new file") << "new" << true << "";
        QTest::newRow("replaces an existing file") << "existing" << true << "";
        QTest::newRow("folder does not exist") << "missing folder" << false << "No such file or directory";
        QTest::newRow("path is a folder") << "folder" << false << "";
        QTest::newRow("read-only folder") << "read-only folder" << false << "";
        QTest::newRow("read-only file") << "read-only file" << false << "";
        QTest::newRow("no path") << "no path" << false << "no file name given";
    }
    void atomicWrite()
    {
        QFETCH(QString, setup);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString folder = temp.filePath("work");
        QVERIFY(QDir().mkpath(folder));
        QString path = folder + "/proposal.xml";
        const QByteArray before("<OLD/>\r\n");
        const QByteArray after("<NEW>longer than the old one</NEW>\r\n");
        bool keepsOld = false;

        if (setup == "existing" || setup == "read-only folder" || setup == "read-only file") {
            writeFile(path, before);
            keepsOld = true;
        }
        if (setup == "missing folder")
            path = temp.filePath("nowhere/proposal.xml");
        if (setup == "folder") {
            path = folder;
            writeFile(folder + "/inside.txt", before);
        }
        if (setup == "no path")
            path.clear();
        const auto readOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner | QFile::ExeUser;
        if (setup == "read-only folder")
            QVERIFY(QFile::setPermissions(folder, readOnly));
        if (setup == "read-only file")
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder, readOnly | QFile::WriteOwner | QFile::WriteUser);
        });
        if (setup.startsWith("read-only")) {
            // Permissions do not bind the superuser.
            QFile probe(folder + (setup == "read-only file" ? "/proposal.xml" : "/probe"));
            if (probe.open(QIODevice::Append)) {
                probe.close();
                if (setup == "read-only folder")
                    probe.remove();
                QSKIP("running with rights that ignore file permissions");
            }
        }

        const QString error = fileaccess::WriteFileAtomic(path, after);
        if (written) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(readFile(path), after);
        } else {
            QVERIFY(error.startsWith(QStringLiteral("Cannot write the file \"%1\": ").arg(path)));
            QVERIFY(error.size() > QStringLiteral("Cannot write the file \"%1\": ").arg(path).size());
            if (!reason.isEmpty())
                QVERIFY2(error.endsWith(reason), qPrintable(error));
            if (keepsOld)
                QCOMPARE(readFile(path), before);
            if (setup == "folder") {
                QVERIFY(QFileInfo(folder).isDir());
                QCOMPARE(readFile(folder + "/inside.txt"), before);
            }
        }
        // No temporary file is left beside the target.
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : left)
            QVERIFY2(name == "proposal.xml" || name == "inside.txt", qPrintable(name));
    }

    // The disk fills after the file was opened, whatever part of the bytes
    // it took: the old file stays byte for byte, the failure names the path
    // and the system's reason, and no temporary file is left.
    void atomicWriteFailingAfterTheOpen_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("size");
        QTest::newRow("nothing fits") << qint64(0) << 200;
        QTest::newRow("a small file, a part fits") << qint64(10) << 200;
        QTest::newRow("a large file, a part fits") << qint64(4096) << (1 << 20);
    }
    void atomicWriteFailingAfterTheOpen()
    {
        QFETCH(qint64, room);
        QFETCH(int, size);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString path = temp.filePath("proposal.xml");
        const QByteArray before("<OLD>kept</OLD>\r\n");
        writeFile(path, before);
        const QByteArray after(size, 'n');
        QString error;
        {
            testsupport::FileSizeLimit limit(room);
            error = fileaccess::WriteFileAtomic(path, after);
        }
        QCOMPARE(error, QStringLiteral("Cannot write the file \"%1\": %2")
                            .arg(QDir::toNativeSeparators(path), testsupport::FileSizeLimit::reason()));
        QCOMPARE(readFile(path), before);
        QCOMPARE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"proposal.xml"});
    }
};

QTEST_GUILESS_MAIN(TestXmlDocument)
#include "tst_xmldocument.moc"
