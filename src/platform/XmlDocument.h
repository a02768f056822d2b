#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <utility>

// The XML document the proposal file is read into: load from bytes, a text or
// a file, then walk elements and text nodes by position or find elements by
// tag name.
//
// Loading is strict and safe: the document must be well-formed; a document
// type declaration that defines entities or names an external file is
// refused (nothing is expanded, nothing is fetched); elements may nest at
// most XmlDocument::kMaxDepth levels; only the five predefined entities and
// character references are decoded. A failed load leaves an empty document
// and tells the line, column and reason, the text around the place and the
// elements open there.
//
// The tree holds elements (with their attributes) and text nodes only.
// Comments and processing instructions are left out; the text of an element
// that holds only text is kept as it stands, blanks included; blanks and
// line breaks between child elements (indentation) are dropped; adjacent
// pieces of text (around an entity or a CDATA section) are one text node.
namespace xml {

// Why a load failed. line and column count from 1; both are 0 when the
// failure has no place in the text (a file that could not be read).
struct XmlError {
    int line = 0;
    int column = 0;
    QString message;

    // Where in the text the reading stopped (all empty when the failure has
    // no place): up to kAround characters before the place and from it on
    // (no surrogate pair cut), whether they reach the start and the end of
    // the text, the names of the elements open there, the root first, and
    // the last element that ended before the place in the innermost of them
    // (with none open, the root, when it ended; empty when there is none).
    static constexpr qsizetype kAround = 30;
    QString before;
    QString after;
    bool fromStart = false;
    bool toEnd = false;
    QStringList openElements;
    QString previousElement;

    bool isNull() const { return message.isEmpty(); }
    bool hasPlace() const { return line > 0; }
    // "Line 3, column 7: Opening and ending tag mismatch.", or the message
    // alone when it has no place.
    QString toString() const;
};

class XmlNodeList;

// A node of a loaded document: an element or a text node. A default-made
// node is null; a null node has no name, no text and no children, so code
// that walks a document that failed to load finds nothing to visit.
class XmlNode {
public:
    XmlNode() = default;

    bool isNull() const { return m_node.isNull(); }
    bool isElement() const { return m_node.isElement(); }
    bool isText() const { return m_node.isText(); }

    // The element's tag as written (case kept); "#text" for a text node;
    // empty for a null node.
    QString nodeName() const;

    // The text with entities and character references decoded: for a text
    // node its own text, for an element the text of all its descendants
    // joined in document order (no separator added).
    QString text() const;

    // The children in document order, text nodes included.
    XmlNodeList childNodes() const;

    // The descendant elements with exactly this tag (case counts), in
    // document order.
    XmlNodeList elementsByTagName(const QString& tagName) const;

    // The child elements in document order (text nodes left out); none for
    // a null node or a text node.
    QList<XmlNode> elements() const;
    // The same, each handed to `visit` in turn without a list being built:
    // for a walk of a whole document.
    template <typename Visit>
    void forEachElement(Visit&& visit) const
    {
        for (QDomNode child = m_node.firstChild(); !child.isNull(); child = child.nextSibling())
            if (child.isElement())
                visit(XmlNode(child));
    }

    // Does the element hold a child element?
    bool hasElements() const;

    // The proposal file's rule for element names: the letter case does not
    // count ("Static" is "STATIC").
    bool isNamed(QLatin1String name) const;
    bool isNamed(const char* name) const { return isNamed(QLatin1String(name)); }

    // The first child element so named (case ignored); a null node when
    // there is none.
    XmlNode element(const char* name) const;

    // The value of the element's attribute so named (case ignored, as for
    // element names); empty when it has none.
    QString attribute(const char* name) const;

    // Every attribute of the element as (name, value), by name; none for
    // a null node or a text node.
    QList<std::pair<QString, QString>> attributes() const;
    bool hasAttributes() const { return m_node.hasAttributes(); }

    // The element this node stands in; a null node for the root and for a
    // null node.
    XmlNode parent() const;
    // The node right before this one in its parent (an element, a text or
    // a mark); a null node for the first.
    XmlNode previousSibling() const;

    // The same node of the same document (two handles of one node).
    bool operator==(const XmlNode& other) const { return m_node == other.m_node; }

    // ---- editing a loaded document -----------------------------------------
    // A reader may take an element to where the file says it belongs before
    // it reads the document. A node is a handle: these change the document
    // it is of. Where an element was taken from, a mark stays:
    // a node that is neither an element nor text, whose words say what
    // stood there, so that the element it stood in is seen to have held
    // something. A mark is no child element and adds nothing to text().

    // Is the node a mark left where an element was taken from?
    bool isMark() const;
    // What the mark says ("Extract5, taken to a712Extract"); empty for any
    // other node.
    QString markText() const;

    // Takes this element to stand in `parent`, before `before` (at the end
    // when `before` is null), leaving a mark saying `mark` in its old place.
    void moveTo(const XmlNode& parent, const XmlNode& before, const QString& mark) const;
    // Takes this element out of the document, leaving a mark saying `mark`.
    void replaceByMark(const QString& mark) const;
    // Takes this element out of the document, leaving nothing: one made by
    // insertElement that nothing came to.
    void remove() const;
    // A new empty element named `name` in this element, before `before` (at
    // the end when `before` is null).
    XmlNode insertElement(const QString& name, const XmlNode& before) const;

private:
    friend class XmlDocument;
    friend class XmlNodeList;
    explicit XmlNode(const QDomNode& node) : m_node(node) { }

    QDomNode m_node;
};

// Nodes by position, counted from 0. Asking for a position the list does not
// have raises RuntimeError 9 (Subscript out of range) naming the list, its
// size and the position, so a reader reports the missing position instead
// of going on with a null node.
class XmlNodeList {
public:
    XmlNodeList() = default;

    int count() const;
    XmlNode item(int index) const;

    class const_iterator {
    public:
        using value_type = XmlNode;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        XmlNode operator*() const { return XmlNode(m_list->item(m_index)); }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

    private:
        friend class XmlNodeList;
        const_iterator(const QDomNodeList* list, int index) : m_list(list), m_index(index) { }
        const QDomNodeList* m_list = nullptr;
        int m_index = 0;
    };
    const_iterator begin() const { return const_iterator(&m_nodes, 0); }
    const_iterator end() const { return const_iterator(&m_nodes, count()); }

private:
    friend class XmlNode;
    friend class XmlDocument;
    // The list's failure names it: before + its size + after, as in
    // "SECTION-I has " 3 " child nodes".
    XmlNodeList(const QDomNodeList& nodes, QString before, QString after)
        : m_nodes(nodes), m_before(std::move(before)), m_after(std::move(after))
    {
    }

    QDomNodeList m_nodes;
    QString m_before;
    QString m_after = QStringLiteral(" nodes");
};

class XmlDocument {
public:
    // Elements may nest this many levels (the document element is level 1).
    // The proposal file nests five levels deep; the rest is room to spare.
    static constexpr int kMaxDepth = 8;
    // An element may hold this many attributes. The proposal file's elements
    // hold one at most; a tag of more is refused before it is read, so that
    // Open costs time in proportion to the file's length.
    static constexpr int kMaxAttributes = 256;

    // Loads a document from the bytes of a file, read in the encoding a
    // byte-order mark or the XML declaration says, as UTF-8 when they name
    // none and are UTF-8 text, else as Windows-1252, the encoding the
    // program writes (convert::DecodeXmlFile).
    // True on success; on failure the document is empty and error() says
    // why.
    bool load(const QByteArray& bytes);

    // Loads a document from text that is already decoded.
    bool loadText(const QString& text);

    // Reads the file and loads its bytes. A missing or unreadable file fails
    // like a malformed one, with the path and the reason in error().
    bool loadFile(const QString& path);

    // Empties the document (no document element) and forgets the error.
    void clear();

    // True when a document element is present (the last load succeeded).
    bool isLoaded() const { return !m_doc.documentElement().isNull(); }

    // Why the last load failed; null after a successful load.
    const XmlError& error() const { return m_error; }

    // How the bytes of the last load were read when that was not as
    // Windows-1252, and what reading them met that the text does not show
    // (bytes after a UTF-8 mark that are not UTF-8, read as Windows-1252):
    // convert::DecodeXmlFile's note; where that is empty and some value
    // reads otherwise the other way (readTwoWays), how the bytes were read
    // and what decided it (convert::FileText::twoWaysNote); empty when there
    // was nothing.
    const QString& decodingNote() const { return m_decodingNote; }

    // Where the bytes of the last load decided how they were read and the
    // other reading gives another text (convert::FileText::other), each
    // value that reads otherwise so: the text of an element (its own text,
    // between its elements too) or the value of an attribute, as read and as
    // the other reading gives it, in the order of the file. Found as the
    // document is loaded, before any element is moved; none when the other
    // reading is no document.
    struct ReadTwoWays {
        QStringList path;    // the names of the elements down to it, the root's first, as read
        QString attribute;   // the attribute's name; empty for an element's text
        QString read;
        QString other;       // empty where its bytes are not in that encoding (not UTF-8 throughout)
    };
    const QList<ReadTwoWays>& readTwoWays() const { return m_readTwoWays; }
    // The encodings of the two readings ("Windows-1252", "UTF-8"); empty
    // when there is no other reading.
    QLatin1String readAs() const { return m_readAs; }
    QLatin1String otherAs() const { return m_otherAs; }

    // The root element; a null node when nothing is loaded.
    XmlNode documentElement() const;

    // Every element with exactly this tag (case counts), the root included,
    // in document order.
    XmlNodeList elementsByTagName(const QString& tagName) const;

private:
    bool fail(XmlError error);
    static void compareReadings(const QDomElement& read, const QDomElement& other, QStringList& path, QList<ReadTwoWays>& out);

    QDomDocument m_doc;
    XmlError m_error;
    QString m_decodingNote;
    QList<ReadTwoWays> m_readTwoWays;
    QLatin1String m_readAs, m_otherAs;
};

} // namespace xml
