#include "platform/XmlDocument.h"

#include "platform/Convert.h"
#include "platform/FileAccess.h"
#include "platform/RuntimeError.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <vector>

namespace xml {

namespace {

// A name taken from a document, shortened for a message.
QString shown(const QString& name)
{
    constexpr qsizetype kLongest = 60;
    return name.size() <= kLongest ? name : name.left(kLongest) + QStringLiteral("...");
}

bool isXmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r');
}

bool isSpaceOnly(const QString& text)
{
    for (const QChar c : text) {
        if (!isXmlSpace(c))
            return false;
    }
    return true;
}

// The first character an XML 1.0 document may not hold (a control character
// other than tab, line feed and carriage return, U+FFFE, U+FFFF, half of a
// surrogate pair), with its line and column; index -1 when there is none.
struct BadChar {
    qsizetype index = -1;
    char32_t codePoint = 0;
    int line = 1;
    int column = 1;
};

BadChar firstBadChar(const QString& text)
{
    BadChar bad;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        bool allowed = true;
        if (u < 0x20) {
            allowed = u == 0x09 || u == 0x0A || u == 0x0D;
        } else if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            ++i; // a pair: one character, allowed
            ++bad.column;
            continue;
        } else if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF) {
            allowed = false;
        }
        if (!allowed) {
            bad.index = i;
            bad.codePoint = u;
            return bad;
        }
        if (u == 0x0A || (u == 0x0D && !(i + 1 < n && text[i + 1] == QLatin1Char('\n')))) {
            ++bad.line;
            bad.column = 1;
        } else if (u != 0x0D) {
            ++bad.column;
        }
    }
    return bad;
}

// The first start tag holding more than `limit` attributes: the index of its
// "<", its name and its line and column; index -1 when there is none. The
// stream reader compares each attribute of a tag with those before it, so a
// tag of many attributes would cost their square; this look costs the
// text's length. It passes by comments, CDATA sections, processing
// instructions and declarations, and stops at markup it cannot follow,
// which the reader then refuses.
struct CrowdedTag {
    qsizetype index = -1;
    QString name;
    int line = 1;
    int column = 1;
};

CrowdedTag firstCrowdedTag(const QString& text, int limit)
{
    CrowdedTag crowded;
    const QStringView view(text);
    const qsizetype n = text.size();
    // Each attribute has its "=", and no "<" stands inside a tag: a text
    // with no run of more than `limit` "=" without a "<" between them holds
    // no crowded tag. That look costs a few instructions a character; the
    // walk over the tags below runs only where such a run stands.
    {
        int run = 0;
        qsizetype nextTag = -1;   // the first "<" after the run's last "="
        bool crowdedRun = false;
        for (qsizetype at = view.indexOf(u'='); at >= 0 && !crowdedRun; at = view.indexOf(u'=', at + 1)) {
            if (nextTag >= 0 && nextTag < at)
                run = 0;
            if (run == 0) {
                nextTag = view.indexOf(u'<', at + 1);
                if (nextTag < 0)
                    nextTag = n;
            }
            crowdedRun = ++run > limit;
        }
        if (!crowdedRun)
            return crowded;
    }
    const auto skipTo = [&](qsizetype from, QLatin1String end) {
        const qsizetype at = text.indexOf(end, from);
        return at < 0 ? n : at + end.size();
    };
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    qsizetype i = text.indexOf(QLatin1Char('<'));
    while (i >= 0 && i < n) {
        if (view.mid(i, 4) == QLatin1String("<!--")) {
            i = skipTo(i + 4, QLatin1String("-->"));
        } else if (view.mid(i, 9) == QLatin1String("<![CDATA[")) {
            i = skipTo(i + 9, QLatin1String("]]>"));
        } else if (view.mid(i, 2) == QLatin1String("<?")) {
            i = skipTo(i + 2, QLatin1String("?>"));
        } else if (view.mid(i, 2) == QLatin1String("<!")) {
            // A declaration, with its internal subset in brackets.
            qsizetype j = i + 2;
            int depth = 0;
            for (; j < n; ++j) {
                if (text[j] == u'[')
                    ++depth;
                else if (text[j] == u']')
                    --depth;
                else if (text[j] == u'>' && depth <= 0)
                    break;
            }
            i = j + 1;
        } else if (view.mid(i, 2) == QLatin1String("</")) {
            i = skipTo(i + 2, QLatin1String(">"));
        } else {
            const qsizetype start = i;
            qsizetype j = i + 1;
            while (j < n && !isBlank(text[j]) && text[j] != u'>' && text[j] != u'/')
                ++j;
            const qsizetype nameEnd = j;
            int count = 0;
            for (;;) {
                while (j < n && isBlank(text[j]))
                    ++j;
                if (j >= n || text[j] == u'>' || text[j] == u'/')
                    break;
                // An attribute: its name, "=", its quoted value.
                while (j < n && !isBlank(text[j]) && text[j] != u'=' && text[j] != u'>')
                    ++j;
                while (j < n && isBlank(text[j]))
                    ++j;
                if (j >= n || text[j] != u'=')
                    return crowded;   // markup the reader refuses
                ++j;
                while (j < n && isBlank(text[j]))
                    ++j;
                if (j >= n || (text[j] != u'"' && text[j] != u'\''))
                    return crowded;
                const qsizetype close = text.indexOf(text[j], j + 1);
                if (close < 0)
                    return crowded;
                j = close + 1;
                if (++count > limit) {
                    crowded.index = start;
                    crowded.name = text.mid(start + 1, nameEnd - start - 1);
                    for (qsizetype k = 0; k < start; ++k) {
                        const char16_t u = text[k].unicode();
                        if (u == 0x0A || (u == 0x0D && !(k + 1 < start && text[k + 1] == QLatin1Char('\n')))) {
                            ++crowded.line;
                            crowded.column = 1;
                        } else if (u != 0x0D && !text[k].isLowSurrogate()) {
                            ++crowded.column;
                        }
                    }
                    return crowded;
                }
            }
            i = j;
        }
        i = text.indexOf(QLatin1Char('<'), i);
    }
    return crowded;
}

// Drops the blanks and line breaks that only lay out the children of an
// element holding other elements; an element with text only keeps its text,
// and so does one holding text beside its elements (all of it, blanks too).
void dropLayoutSpace(QDomElement& element)
{
    bool hasElementChild = false, hasText = false;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            hasElementChild = true;
        else if (child.isText() && !isSpaceOnly(child.nodeValue()))
            hasText = true;
    }
    if (!hasElementChild || hasText)
        return;
    QDomNode child = element.firstChild();
    while (!child.isNull()) {
        const QDomNode next = child.nextSibling();
        if (child.isText() && isSpaceOnly(child.nodeValue()))
            element.removeChild(child);
        child = next;
    }
}

// An element's own text: its text nodes joined, those between its
// elements too.
QString ownText(const QDomElement& element)
{
    QString text;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isText())
            text += child.nodeValue();
    return text;
}

} // namespace

// Sets each value of an element of one reading and of its children beside
// the same of the other reading, and lists those that differ.
void XmlDocument::compareReadings(const QDomElement& read, const QDomElement& other, QStringList& path, QList<ReadTwoWays>& out)
{
    path.append(read.tagName());
    if (read.hasAttributes()) {
        // Both by name: the same names in the same order, unless a name
        // itself reads otherwise, when they are set side by side by place.
        const QList<std::pair<QString, QString>> mine = XmlNode(read).attributes(), theirs = XmlNode(other).attributes();
        for (qsizetype i = 0, n = qMin(mine.size(), theirs.size()); i < n; ++i)
            if (mine[i].second != theirs[i].second)
                out.append({path, mine[i].first, mine[i].second, theirs[i].second});
    }
    const QString text = ownText(read), otherText = ownText(other);
    if (text != otherText)
        out.append({path, QString(), text, otherText});
    QDomElement theirs = other.firstChildElement();
    for (QDomElement mine = read.firstChildElement(); !mine.isNull() && !theirs.isNull();
         mine = mine.nextSiblingElement(), theirs = theirs.nextSiblingElement())
        compareReadings(mine, theirs, path, out);
    path.removeLast();
}

QString XmlError::toString() const
{
    if (line <= 0)
        return message;
    return QStringLiteral("Line %1, column %2: %3").arg(line).arg(column).arg(message);
}

// ---- XmlNode ----

QString XmlNode::nodeName() const
{
    return m_node.isNull() ? QString() : m_node.nodeName();
}

QString XmlNode::text() const
{
    if (m_node.isElement())
        return m_node.toElement().text();
    if (m_node.isText())
        return m_node.nodeValue();
    return QString();
}

XmlNodeList XmlNode::childNodes() const
{
    const QDomNodeList children = m_node.childNodes();
    const QString owner = m_node.isNull() ? QStringLiteral("an absent node") : shown(m_node.nodeName());
    return XmlNodeList(children, owner + QStringLiteral(" has "), QStringLiteral(" child nodes"));
}

XmlNodeList XmlNode::elementsByTagName(const QString& tagName) const
{
    const QDomNodeList found = m_node.isElement() ? m_node.toElement().elementsByTagName(tagName)
                                                  : QDomNodeList();
    const QString owner = m_node.isNull() ? QStringLiteral("an absent node") : shown(m_node.nodeName());
    return XmlNodeList(found, owner + QStringLiteral(" holds "),
                       QStringLiteral(" elements named ") + shown(tagName));
}

QList<XmlNode> XmlNode::elements() const
{
    QList<XmlNode> out;
    for (QDomNode child = m_node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement())
            out.append(XmlNode(child));
    return out;
}

bool XmlNode::hasElements() const
{
    for (QDomNode child = m_node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement())
            return true;
    return false;
}

bool XmlNode::isNamed(QLatin1String name) const
{
    return !m_node.isNull() && m_node.nodeName().compare(name, Qt::CaseInsensitive) == 0;
}

XmlNode XmlNode::element(const char* name) const
{
    for (QDomNode child = m_node.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement() && XmlNode(child).isNamed(name))
            return XmlNode(child);
    return {};
}

QString XmlNode::attribute(const char* name) const
{
    const QDomNamedNodeMap attributes = m_node.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode a = attributes.item(i);
        if (a.nodeName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return a.nodeValue();
    }
    return QString();
}

QList<std::pair<QString, QString>> XmlNode::attributes() const
{
    QList<std::pair<QString, QString>> out;
    const QDomNamedNodeMap attributes = m_node.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode a = attributes.item(i);
        out.append({a.nodeName(), a.nodeValue()});
    }
    std::sort(out.begin(), out.end());
    return out;
}

XmlNode XmlNode::parent() const
{
    const QDomNode up = m_node.parentNode();
    return up.isElement() ? XmlNode(up) : XmlNode();
}

XmlNode XmlNode::previousSibling() const
{
    return XmlNode(m_node.previousSibling());
}

bool XmlNode::isMark() const
{
    return m_node.isComment();
}

QString XmlNode::markText() const
{
    return m_node.isComment() ? m_node.nodeValue() : QString();
}

void XmlNode::moveTo(const XmlNode& parent, const XmlNode& before, const QString& mark) const
{
    if (m_node.isNull() || parent.m_node.isNull())
        return;
    QDomNode node = m_node;
    QDomNode here = node.parentNode();
    if (!here.isNull())
        here.insertBefore(node.ownerDocument().createComment(mark), node);
    QDomNode target = parent.m_node;
    if (before.m_node.isNull())
        target.appendChild(node);
    else
        target.insertBefore(node, before.m_node);
}

void XmlNode::replaceByMark(const QString& mark) const
{
    QDomNode here = m_node.parentNode();
    if (m_node.isNull() || here.isNull())
        return;
    here.replaceChild(m_node.ownerDocument().createComment(mark), m_node);
}

void XmlNode::remove() const
{
    QDomNode here = m_node.parentNode();
    if (m_node.isNull() || here.isNull())
        return;
    here.removeChild(m_node);
}

XmlNode XmlNode::insertElement(const QString& name, const XmlNode& before) const
{
    if (!m_node.isElement())
        return {};
    QDomNode node = m_node;
    QDomElement element = node.ownerDocument().createElement(name);
    if (before.m_node.isNull())
        node.appendChild(element);
    else
        node.insertBefore(element, before.m_node);
    return XmlNode(element);
}

// ---- XmlNodeList ----

int XmlNodeList::count() const
{
    return m_nodes.length();
}

XmlNode XmlNodeList::item(int index) const
{
    const int size = count();
    if (index < 0 || index >= size) {
        const QString before = m_before.isEmpty() ? QStringLiteral("the list has ") : m_before;
        throw RuntimeError(9, QStringLiteral("Subscript out of range: ") + before + QString::number(size)
                                  + m_after + QStringLiteral(", none at position ") + QString::number(index));
    }
    return XmlNode(m_nodes.item(index));
}

// ---- XmlDocument ----

void XmlDocument::clear()
{
    m_doc = QDomDocument();
    m_error = XmlError();
    m_decodingNote.clear();
    m_readTwoWays.clear();
    m_readAs = m_otherAs = QLatin1String();
}

bool XmlDocument::fail(XmlError error)
{
    m_doc = QDomDocument();
    m_error = std::move(error);
    m_decodingNote.clear();
    m_readTwoWays.clear();
    m_readAs = m_otherAs = QLatin1String();
    return false;
}

bool XmlDocument::load(const QByteArray& bytes)
{
    convert::FileText decoded = convert::DecodeXmlFile(bytes);
    if (!loadText(decoded.text))
        return false;
    m_decodingNote = std::move(decoded.note);
    // The other reading shares the markup, so its tree has the same shape:
    // each value is set beside its own. Only a file whose other reading
    // differs is read twice.
    if (!decoded.other.isEmpty() && decoded.other != decoded.text) {
        XmlDocument other;
        if (other.loadText(decoded.other)) {
            QStringList path;
            compareReadings(m_doc.documentElement(), other.m_doc.documentElement(), path, m_readTwoWays);
            m_readAs = decoded.readAs;
            m_otherAs = decoded.otherAs;
        }
        if (m_decodingNote.isEmpty() && !m_readTwoWays.isEmpty())
            m_decodingNote = std::move(decoded.twoWaysNote);
    }
    return true;
}

bool XmlDocument::loadFile(const QString& path)
{
    const fileaccess::ReadResult file = fileaccess::ReadWholeFile(path);
    if (!file.ok()) {
        XmlError error;
        error.message = file.error;
        return fail(std::move(error));
    }
    return load(file.bytes);
}

// The stream reader is the tokenizer; the tree is built here, so every rule
// of the class comment is applied as the document is read and a hostile
// document is stopped at the token that breaks a rule. The reader is given
// text: an encoding the XML declaration names is not used again (the bytes
// were read in it), only its name checked.
bool XmlDocument::loadText(const QString& text)
{
    clear();
    QDomDocument doc;
    std::vector<QDomElement> open; // the elements not yet closed, root first

    // A character no XML document may hold is named as such, unless the
    // reader stops at an earlier fault; the reading goes no further than
    // the token that holds it.
    const BadChar bad = firstBadChar(text);
    // A start tag of too many attributes is refused before the reader
    // reaches it: the reader is given the text before it.
    const CrowdedTag crowded = firstCrowdedTag(text, kMaxAttributes);

    QXmlStreamReader reader(crowded.index >= 0 ? text.left(crowded.index) : text);
    reader.setNamespaceProcessing(false);
    struct Refusal {
        int line;
        int column;
        qint64 at;   // the place in the text
        QString message;
    };
    const auto here = [&reader](const QString& message) {
        return Refusal{int(reader.lineNumber()), int(qMax<qint64>(1, reader.columnNumber())), reader.characterOffset(), message};
    };
    std::optional<Refusal> refusal;

    while (!reader.atEnd() && !refusal && !(bad.index >= 0 && reader.characterOffset() > bad.index)) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // Without entity declarations and external identifiers a document
            // type declaration changes nothing; with them it is refused before
            // any entity is used or any file named.
            if (!reader.entityDeclarations().isEmpty() || !reader.dtdSystemId().isEmpty()
                || !reader.dtdPublicId().isEmpty() || reader.text().contains(QLatin1String("<!ENTITY")))
                refusal = here(QStringLiteral(
                    "The document type declaration defines entities or names an external file; "
                    "such a document is not read."));
            break;
        case QXmlStreamReader::EntityReference:
            refusal = here(QStringLiteral("The entity \"&%1;\" is not read; only &amp;, &lt;, &gt;, "
                                          "&quot;, &apos; and character references are.")
                               .arg(shown(reader.name().toString())));
            break;
        case QXmlStreamReader::StartElement: {
            if (int(open.size()) >= kMaxDepth) {
                refusal = here(QStringLiteral("Elements are nested more than %1 levels deep.").arg(kMaxDepth));
                break;
            }
            QDomElement element = doc.createElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : reader.attributes())
                element.setAttribute(a.qualifiedName().toString(), a.value().toString());
            if (open.empty())
                doc.appendChild(element);
            else
                open.back().appendChild(element);
            open.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            dropLayoutSpace(open.back());
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                QDomNode last = open.back().lastChild();
                if (last.isText())
                    last.toText().appendData(reader.text().toString());
                else
                    open.back().appendChild(doc.createTextNode(reader.text().toString()));
            }
            break;
        default: // the declaration, comments, processing instructions
            break;
        }
    }

    // The refusal at its place in the text: the text around it and the
    // elements open there.
    const auto refused = [&](int line, int column, qint64 at, const QString& message) {
        XmlError error;
        error.line = line;
        error.column = column;
        error.message = message;
        const qsizetype place = qBound<qsizetype>(0, qsizetype(at), text.size());
        qsizetype from = qMax<qsizetype>(0, place - XmlError::kAround);
        if (from > 0 && text[from].isLowSurrogate() && text[from - 1].isHighSurrogate())
            --from;
        qsizetype to = qMin(text.size(), place + XmlError::kAround);
        if (to < text.size() && text[to].isLowSurrogate() && text[to - 1].isHighSurrogate())
            ++to;
        error.before = text.mid(from, place - from);
        error.after = text.mid(place, to - place);
        error.fromStart = from == 0;
        error.toEnd = to == text.size();
        for (const QDomElement& element : open)
            error.openElements << element.tagName();
        const QDomElement previous = open.empty() ? doc.documentElement() : open.back().lastChildElement();
        error.previousElement = previous.tagName();
        return fail(std::move(error));
    };
    const qint64 stoppedAt = reader.characterOffset();
    if (bad.index >= 0 && (!(refusal || reader.hasError()) || bad.index < stoppedAt))
        return refused(bad.line, bad.column, bad.index + 1,
                       QStringLiteral("The character U+%1 is not allowed in an XML document.")
                           .arg(QString::number(quint32(bad.codePoint), 16).toUpper(), 4, QLatin1Char('0')));
    // The text given to the reader ends where the crowded tag starts: the
    // reader found no fault before it where all it says is that the text
    // ends.
    if (crowded.index >= 0 && !refusal && (!reader.hasError() || reader.error() == QXmlStreamReader::PrematureEndOfDocumentError))
        return refused(crowded.line, crowded.column, crowded.index,
                       QStringLiteral("The element \"%1\" holds more than %2 attributes; such a document is not read.")
                           .arg(shown(crowded.name))
                           .arg(kMaxAttributes));
    if (refusal)
        return refused(refusal->line, refusal->column, refusal->at, refusal->message);
    if (reader.hasError())
        return refused(int(reader.lineNumber()), int(qMax<qint64>(1, reader.columnNumber())), stoppedAt, reader.errorString());

    m_doc = doc;
    return true;
}

XmlNode XmlDocument::documentElement() const
{
    return XmlNode(m_doc.documentElement());
}

XmlNodeList XmlDocument::elementsByTagName(const QString& tagName) const
{
    return XmlNodeList(m_doc.elementsByTagName(tagName), QStringLiteral("the document holds "),
                       QStringLiteral(" elements named ") + shown(tagName));
}

} // namespace xml
