#include "proposalfile/ProposalDocument.h"

#include "platform/Convert.h"
#include "platform/FileAccess.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/HeldOnce.h"
#include "shell/mdlProject.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace proposalfile {

namespace {

struct StepName {
    ReadStep step;
    const char* name;
};
// The steps in the order they run, with the names a fault of theirs is
// noted under.
constexpr StepName kSteps[] = {
    {ReadStep::Annexure, "ReadAnnexureXML"},  {ReadStep::Relation, "ReadPlotRelation"},
    {ReadStep::Extract712, "Read712Extract"}, {ReadStep::ExtractPRC, "ReadPRCExtract"},
    {ReadStep::NAOrder, "ReadNAOrder"},       {ReadStep::ULC, "ReadULCScrutiny"},
    {ReadStep::Discretion, "ReadDiscretion"}, {ReadStep::Kept, "ReadKeptSections"},
};

QString stepName(ReadStep step)
{
    for (const StepName& s : kSteps)
        if (s.step == step)
            return QLatin1String(s.name);
    return QString();
}

QHash<QString, SectionCoding>& registry()
{
    static QHash<QString, SectionCoding> codings;
    return codings;
}

// The coding of a section of the tables; every one is registered (a test
// keeps it so), so a missing one is a fault of the program.
const SectionCoding& codingOf(const char* element)
{
    const auto found = registry().constFind(QLatin1String(element));
    if (found == registry().cend())
        throw RuntimeError(5, QStringLiteral("No writer and reader for the section %1").arg(QLatin1String(element)));
    return *found;
}

// ---- checking a document --------------------------------------------------

QString checkFields(const QString& path, const FieldSection& s, const xml::XmlNode& node)
{
    const QList<xml::XmlNode> kids = node.elements();
    const int wanted = ChildCount(s);
    for (int i = 0; i < wanted && i < kids.size(); ++i) {
        if (!kids[i].isNamed(s.fields[i].element))
            return QStringLiteral("%1: child %2 is %3, where %4 belongs")
                .arg(path)
                .arg(i + 1)
                .arg(kids[i].nodeName(), QLatin1String(s.fields[i].element));
    }
    if (kids.size() < wanted)
        return QStringLiteral("%1: %2 child elements, %3 are read (%4 is missing)")
            .arg(path)
            .arg(kids.size())
            .arg(wanted)
            .arg(QLatin1String(s.fields[kids.size()].element));
    return QString();
}

QString checkNts(const QString& path, const xml::XmlNode& node)
{
    const std::vector<NtsBlock>& blocks = NtsBlocks();
    int last = -1;
    for (const xml::XmlNode& block : node.elements()) {
        int j = -1;
        for (int k = 0; k < int(blocks.size()); ++k)
            if (block.isNamed(blocks[k].element))
                j = k;
        const QString here = path + QLatin1Char('/') + block.nodeName();
        // A record, block or row standing here is read where its name
        // belongs.
        if (j < 0 && CarriesNameHeldOnce(block.nodeName()))
            continue;
        if (j < 0)
            return QStringLiteral("%1: not a block of NTS").arg(here);
        if (j == last)
            return QStringLiteral("%1: the block appears twice").arg(here);
        if (j < last)
            return QStringLiteral("%1: comes after %2, where it does not belong").arg(here, QLatin1String(blocks[last].element));
        if (const auto fields = codingOf(blocks[j].element).fields) {
            const QString wrong = checkFields(here, fields(), block);
            if (!wrong.isEmpty())
                return wrong;
        }
        last = j;
    }
    return QString();
}

QString checkSection(const TopSection& t, const xml::XmlNode& node)
{
    const QString path = QLatin1String(kRoot) + QLatin1Char('/') + node.nodeName();
    switch (t.content) {
    case Content::Fields:
        return checkFields(path, codingOf(t.element).fields(), node);
    case Content::Text:
    case Content::Relation:
    case Content::Values:
        // A value holding elements is read as its text, and noted.
        return QString();
    case Content::Container:
        return checkNts(path, node);
    case Content::ByName:
    case Content::Rules:
    case Content::Kept:
        return QString();
    }
    return QString();
}

} // namespace

// ---- the tables ------------------------------------------------------------

const std::vector<TopSection>& TopSections()
{
    using R = ReadStep;
    static const std::vector<TopSection> sections = {
        {"SECTION-I", true, Content::Fields, R::Annexure},
        {"SECTION-II", true, Content::Fields, R::Annexure},
        {"SECTION-III", true, Content::Fields, R::Annexure},
        {"SECTION-IV", true, Content::Fields, R::Annexure},
        {"SECTION-V", true, Content::Fields, R::Annexure},
        {"DOCCHKLIST", true, Content::Text, R::Annexure},
        {"PAYMENTDETAIL", true, Content::Fields, R::Annexure},
        {"ANNEXUREB", true, Content::ByName, R::Annexure},
        {"NTS", true, Content::Container, R::Annexure},
        {"PLOT-REL", true, Content::Relation, R::Relation},
        {"PLOT-PRCDETAILS", true, Content::Relation, R::Relation},
        {"DISC-REV", false, Content::Rules, R::Discretion},
        {"DISC-NEW", false, Content::Values, R::Discretion},
        {"ISSUEOFDRC", false, Content::Kept, R::Kept},
        {"TRANSFERDRC", false, Content::Kept, R::Kept},
        {"UTILIZATIONDRC", false, Content::Kept, R::Kept},
    };
    return sections;
}

const std::vector<NtsBlock>& NtsBlocks()
{
    static const std::vector<NtsBlock> blocks = {
        {"a712Extract", ReadStep::Extract712},
        {"PRC", ReadStep::ExtractPRC},
        {"NAOrder", ReadStep::NAOrder},
        {"ULCORDER-SCRUTINY", ReadStep::ULC},
    };
    return blocks;
}

bool RegisterSection(const char* element, SectionCoding coding)
{
    registry().insert(QLatin1String(element), std::move(coding));
    return true;
}

const FieldSection* FieldsOf(const char* element)
{
    const auto found = registry().constFind(QLatin1String(element));
    return found != registry().cend() && found->fields ? &found->fields() : nullptr;
}

QStringList UnregisteredSections()
{
    QStringList missing;
    const auto check = [&missing](const char* element) {
        const auto found = registry().constFind(QLatin1String(element));
        if (found == registry().cend() || !found->write || !found->read)
            missing << QLatin1String(element);
    };
    for (const TopSection& t : TopSections())
        if (t.content != Content::Container)
            check(t.element);
    for (const NtsBlock& b : NtsBlocks())
        check(b.element);
    return missing;
}

// ---- writing ---------------------------------------------------------------

QString Escape(const QString& value)
{
    return mdlProject::XmlEscape(value);
}

QString Element(const QString& name, const QString& content)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + content + QStringLiteral("</") + name + QLatin1Char('>');
}

QString WriteDocument()
{
    // The land-record and ULC sections of 1,000 extracts run to megabytes:
    // the document is one string that every section is appended to.
    QString doc;
    doc.reserve(64 * 1024);
    doc += QLatin1String(kDeclaration);
    doc += QLatin1String(kRootStart);
    for (const TopSection& t : TopSections()) {
        if (t.content != Content::Container) {
            codingOf(t.element).write(doc);
            continue;
        }
        doc += QLatin1Char('<') + QLatin1String(t.element) + QLatin1Char('>');
        for (const NtsBlock& b : NtsBlocks())
            codingOf(b.element).write(doc);
        doc += QStringLiteral("</") + QLatin1String(t.element) + QLatin1Char('>');
    }
    doc += QStringLiteral("</") + QLatin1String(kRoot) + QLatin1Char('>');
    return doc;
}

QString WriteProposalFile(const QString& path, const QString& document)
{
    QByteArray bytes = convert::EncodeXmlWindows1252(document);
    bytes += QByteArrayLiteral("\r\n");
    return fileaccess::WriteFileAtomic(path, bytes);
}

QString WriteBack(const xml::XmlNode& element)
{
    QString content;
    const xml::XmlNodeList children = element.childNodes();
    for (int i = 0, n = children.count(); i < n; ++i) {
        const xml::XmlNode child = children.item(i);
        content += child.isElement() ? WriteBack(child) : Escape(child.text());
    }
    // Its attributes as read, each value escaped once; a tab as a
    // reference too, as a parser reads a raw one in an attribute as a blank.
    QString start = element.nodeName();
    for (const auto& [name, value] : element.attributes())
        start += QLatin1Char(' ') + name + QStringLiteral("=\"")
                 + Escape(value).replace(QLatin1Char('"'), QStringLiteral("&quot;")).replace(QLatin1Char('\t'), QStringLiteral("&#x9;"))
                 + QLatin1Char('"');
    return QLatin1Char('<') + start + QLatin1Char('>') + content + QStringLiteral("</") + element.nodeName() + QLatin1Char('>');
}

// ---- loading and checking --------------------------------------------------

QString CheckProposal(const xml::XmlDocument& doc)
{
    const xml::XmlNode root = doc.documentElement();
    if (root.isNull())
        return QStringLiteral("the file holds no XML document");
    if (root.nodeName() != QLatin1String(kRoot))
        return QStringLiteral("the root element is %1, not %2").arg(root.nodeName(), QLatin1String(kRoot));
    // Every section, value, record, block and part stands where its name
    // belongs before the sections are judged.
    BringHome(doc);

    const std::vector<TopSection>& table = TopSections();
    const QList<xml::XmlNode> children = root.elements();
    const auto comesLater = [&children](int from, const char* element) {
        for (int i = from; i < children.size(); ++i)
            if (children[i].isNamed(element))
                return true;
        return false;
    };
    int last = -1;
    for (int c = 0; c < children.size(); ++c) {
        const xml::XmlNode& child = children[c];
        const QString name = child.nodeName();
        const QString here = QLatin1String(kRoot) + QLatin1Char('/') + name;
        int j = -1;
        for (int k = 0; k < int(table.size()); ++k)
            if (child.isNamed(table[k].element))
                j = k;
        if (j < 0 && CarriesNameHeldOnce(name))
            continue;
        if (j < 0)
            return QStringLiteral("%1: not a section of a proposal file").arg(here);
        if (j == last)
            return QStringLiteral("%1: the section appears twice").arg(here);
        if (j < last)
            return QStringLiteral("%1: comes after %2, where it does not belong").arg(here, QLatin1String(table[last].element));
        for (int k = last + 1; k < j; ++k)
            if (comesLater(c + 1, table[k].element))
                return QStringLiteral("%1: comes before %2, where it does not belong").arg(here, QLatin1String(table[k].element));
        for (int k = last + 1; k < j; ++k)
            if (table[k].required)
                return QStringLiteral("%1: the section %2 is missing before %3")
                    .arg(QLatin1String(kRoot), QLatin1String(table[k].element), name);
        const QString wrong = checkSection(table[j], child);
        if (!wrong.isEmpty())
            return wrong;
        last = j;
    }
    for (int k = last + 1; k < int(table.size()); ++k)
        if (table[k].required)
            return QStringLiteral("%1: the section %2 is missing").arg(QLatin1String(kRoot), QLatin1String(table[k].element));
    return QString();
}

QString LoadProposalFile(const QString& path, xml::XmlDocument& doc)
{
    const auto refused = [&path](const QString& what) {
        return QStringLiteral("The file \"%1\" is not a proposal file that can be opened:\n%2")
            .arg(QDir::toNativeSeparators(path), what);
    };
    if (!doc.loadFile(path)) {
        // A refusal of the XML parser says where it stopped.
        const QString stop = ParserStop(doc.error());
        return refused(doc.error().toString() + (stop.isEmpty() ? QString() : QLatin1Char('\n') + stop));
    }
    const QString wrong = CheckProposal(doc);
    if (!wrong.isEmpty()) {
        doc.clear();
        return refused(wrong);
    }
    return QString();
}

// ---- the read loop ---------------------------------------------------------

xml::XmlNode Section(const char* element)
{
    return xmlDoc.documentElement().element(element);
}

xml::XmlNode NtsBlockOf(const char* element)
{
    return Section("NTS").element(element);
}

void Read(ReadStep step)
{
    for (const TopSection& t : TopSections())
        if (t.step == step && t.content != Content::Container)
            codingOf(t.element).read(Section(t.element));
    for (const NtsBlock& b : NtsBlocks())
        if (b.step == step)
            codingOf(b.element).read(NtsBlockOf(b.element));
}

namespace {

// While the read loop runs, a message a window's handler would show as a
// value is set (a check the value fails) is not shown: the fault box is
// the one box of the reading. The message becomes a line of it, naming
// where the reading was, and the handler goes on as if the message had
// been answered with its default button.
int messageAsFault(const msg::Request& r)
{
    const int answer = msg::DefaultAnswer(r);
    const QString place = ReadingPlace();
    QString prompt = r.prompt;
    prompt.replace(QLatin1Char('\n'), QLatin1Char(' '));
    Fault(place.isEmpty() ? QStringLiteral("reading") : place,
          QStringLiteral("the message \"%1\" (%2) came up and was not shown; taken as answered %3")
              .arg(prompt, convert::TrimBlanks(r.title), msg::AnswerCaption(answer)));
    return answer;
}

// The format gives attributes to no element but the root (its DEPARTMENT,
// which every save writes 'BP') and a ULC block (its DOCTYPE, which the ULC
// reader reads and notes): every other attribute is noted, as the next save
// leaves it out, and a DEPARTMENT the save writes otherwise than the file
// holds it (missing, of another value or written with blanks, its name in
// another letter case) with what the save writes. The sections kept as read
// keep theirs. `parent`: the element's parent (none for the root).
// `path` holds the names of the elements down to `node` (the root's first);
// the place a note names is made of them only when there is a note.
void noteAttributes(const xml::XmlNode& node, const xml::XmlNode& parent, QStringList& path)
{
    const bool root = parent.isNull();
    const auto where = [&path, root] { return root ? QLatin1String(kRoot) : path.mid(1).join(QLatin1Char('/')); };
    // The attribute a reader reads: the root's DEPARTMENT, a block's DOCTYPE
    // (a child of the ULC section holding a block's parts, or nothing under
    // a block's name, not one of the section's two values). An element without attributes has none to
    // leave out; the block reader notes a DOCTYPE missing.
    const char* read = nullptr;
    if (root)
        read = kDepartment;
    else if (node.hasAttributes() && parent.isNamed("ULCORDER-SCRUTINY") && !node.isNamed("DOCCONTROLLINGOWNERSHIP")
             && !node.isNamed("NOOFEXTRACT") && (HoldsBlockParts(node) || EmptyBlock(node)))
        read = "DOCTYPE";
    const std::optional<Attribute> taken = read && node.hasAttributes() ? AttributeRead(node, read) : std::nullopt;
    if (root) {
        if (const QString note = AttributeSaveWrites(taken, kDepartment, QLatin1String(kDepartmentValue)); !note.isEmpty())
            Fault(where(), note);
    }
    if (node.hasAttributes()) {
        for (const auto& [name, value] : node.attributes()) {
            if (taken && name == taken->name)
                continue;
            Fault(where(), QStringLiteral("the attribute %1=%2 was left out; the next save leaves it out").arg(name, Quoted(value)),
                  Note::Elsewhere);
        }
    }
    node.forEachElement([&](const xml::XmlNode& child) {
        const bool kept = root && std::any_of(TopSections().cbegin(), TopSections().cend(), [&child](const TopSection& t) {
                              return t.content == Content::Kept && child.isNamed(t.element);
                          });
        if (kept || (!child.hasAttributes() && !child.hasElements()))
            return;
        path.append(child.nodeName());
        noteAttributes(child, node, path);
        path.removeLast();
    });
}

// Each value the file's bytes give otherwise read the other way, quoted
// both ways at its place in the file ("SECTION-I/TITLE: \"CafÃ©\" was read,
// its bytes taken as Windows-1252; as UTF-8 they read \"Café\"; the next
// save writes \"CafÃ©\""; a value whose bytes are not UTF-8 throughout,
// read as Windows-1252, is said to have no UTF-8 reading, never given one
// mixed of both), noted once every reader has run, so that no
// reader's note on the value joins it, and listed with the note on the
// whole file. Where a reader's note at the place says what the next save
// does, that note tells it: a place as a reader names it, its words in
// brackets and after a blank aside ("NTS/ULCORDER-SCRUTINY/EXTRACT-1 (block
// 1)/AREADIVISION value 1"), a list of NTS by its own name
// ("a712Extract/NoOfExtract").
void noteReadTwoWays(const FaultLog& log)
{
    if (xmlDoc.readTwoWays().isEmpty())
        return;
    static const QRegularExpression bracketed(QStringLiteral(" \\([^()/]*\\)"));
    QSet<QString> told;
    for (const QString& line : log.lines()) {
        if (!line.contains(QLatin1String("the next save")))
            continue;
        const QString place = line.section(QStringLiteral(": "), 0, 0);
        told.insert(place);
        told.insert(QString(place).remove(bracketed).section(QLatin1Char(' '), 0, 0));
    }
    const QString nts = QStringLiteral("NTS/");
    for (const xml::XmlDocument::ReadTwoWays& v : xmlDoc.readTwoWays()) {
        const QString where = v.path.size() > 1 ? v.path.mid(1).join(QLatin1Char('/')) : v.path.join(QString());
        const auto [read, other] = v.other.isEmpty() ? std::pair(Quoted(v.read), QString()) : QuotedBoth(v.read, v.other);
        const bool saidBelow = told.contains(where) || (where.startsWith(nts) && told.contains(where.mid(nts.size())));
        // A value whose bytes are not UTF-8 throughout has no UTF-8 reading.
        const QString otherWay = v.other.isEmpty()
                                     ? QStringLiteral("they are not %1 throughout, so they have no %1 reading").arg(xmlDoc.otherAs())
                                     : QStringLiteral("as %1 they read %2").arg(xmlDoc.otherAs(), other);
        Fault(where,
              (v.attribute.isEmpty() ? QString() : QStringLiteral("the attribute %1: ").arg(v.attribute))
                  + QStringLiteral("%1 was read, its bytes taken as %2; %3; ").arg(read, xmlDoc.readAs(), otherWay)
                  + (saidBelow ? QStringLiteral("what the next save writes is said below") : QStringLiteral("the next save writes ") + read),
              Note::WholeFile);
    }
}

} // namespace

void ReadProposal(Reading reading, const QString& file)
{
    FaultLog log;
    std::optional<msg::Redirect> quiet(std::in_place, messageAsFault);
    extractsRead = {};
    if (!xmlDoc.decodingNote().isEmpty())
        Fault(QStringLiteral("the whole file"), xmlDoc.decodingNote(), Note::WholeFile);
    // Every section, value, record, block and part went where its name
    // belongs before any section is read (the check did it): noted first.
    BringHome(xmlDoc);
    BringHomeNotes();
    QStringList path{QLatin1String(kRoot)};
    noteAttributes(xmlDoc.documentElement(), xml::XmlNode(), path);
    // Text among the sections, or among the blocks of NTS, is none of them.
    NoteTextAmongElements(xmlDoc.documentElement(), QLatin1String(kRoot));
    NoteTextAmongElements(xmlDoc.documentElement().element("NTS"), QStringLiteral("NTS"));
    for (const StepName& s : kSteps) {
        if (s.step == ReadStep::Discretion && reading != Reading::FileOpen)
            continue;
        Step(QLatin1String(s.name), [&s] { Read(s.step); });
    }
    noteReadTwoWays(log);
    quiet.reset();
    log.show(file, xmlDoc.readTwoWays().isEmpty() ? FaultLog::Readings{} : FaultLog::Readings{xmlDoc.readAs(), xmlDoc.otherAs()});
}

void OpenStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (const RuntimeError& e) {
        msg::MsgBox(QString::number(e.number()) + QLatin1Char(':') + e.description(), msg::vbCritical + msg::vbOKOnly, kOpenTitle);
    } catch (const std::exception& e) {
        msg::MsgBox(QStringLiteral("0:") + QString::fromLocal8Bit(e.what()), msg::vbCritical + msg::vbOKOnly, kOpenTitle);
    }
}

bool OpenProposal(const QString& path, Reading reading, const std::vector<std::function<void()>>& startClean)
{
    xml::XmlDocument doc;
    const QString refusal = LoadProposalFile(path, doc);
    if (!refusal.isEmpty()) {
        msg::MsgBox(ShortLines(refusal), msg::vbCritical + msg::vbOKOnly, kOpenTitle);
        return false;
    }
    for (const std::function<void()>& clean : startClean)
        OpenStep(clean);
    xmlDoc = doc;
    OpenStep([&] { ReadProposal(reading, path); });
    return true;
}

void Reread(ReadStep step)
{
    if (!xmlDoc.isLoaded()) {
        msg::MsgBox(QStringLiteral("No proposal file has been read yet; there is nothing to read again."),
                    msg::vbInformation + msg::vbOKOnly, kReadTitle);
        return;
    }
    FaultLog log;
    std::optional<msg::Redirect> quiet(std::in_place, messageAsFault);
    BringHome(xmlDoc);
    Step(stepName(step), [step] { Read(step); });
    quiet.reset();
    log.show(QString());
}

} // namespace proposalfile
