/*
 * Reads a proposal XML document into the program's windows, hidden boxes and record tables, and
 * checks a document's layout before it is accepted. LoadProposalFile loads a file and runs
 * CheckProposal, which matches the top-level sections against the TopSections table for order,
 * repeats, required sections and each section's child layout; a refused document is cleared.
 * ReadProposal then runs the readers in a fixed order under one FaultLog, each through step, so a
 * thrown BadValue or RuntimeError becomes a fault line and the next reader still runs. A section
 * whose window or writer is not present is kept as read (WriteBack text or joined field strings)
 * so the next save writes it back. The plot relation is read before the extracts because
 * readExtracts takes its record count from the relation table.
 */
#include "reader/ReadXML.h"

#include "application/CodeTables.h"
#include "application/ProposalFileFormat.h"
#include "platform/Controls.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "landrecords/LandRecordWriters.h"
#include "landrecords/mdlLandRecords.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/docNTS.h"
#include "ulc/mdlULC.h"

#include <QDir>
#include <QHash>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace ReadXML {

namespace {

using namespace proposalfile;
using C = Coding;

// A value that cannot be read; what it says completes "where: ".
struct BadValue {
    // Thrown only through bad and caught in step, which hands the text to Fault with the step's
    // location.
    QString what;
};

// Keeps fault lines short: a value of up to 40 characters is shown whole, a longer one as its
// first 40 characters followed by "...", always inside double quotes.
QString quoted(const QString& value)
{
    constexpr qsizetype kLongest = 40;
    const QString shown = value.size() <= kLongest ? value : value.left(kLongest) + QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Never returns, so callers may go on to use a value they have just checked, e.g. `if (!date)
// bad(...)` followed by `*date`.
[[noreturn]] void bad(const QString& what)
{
    throw BadValue{what};
}

// Only element children are kept; text and other nodes are skipped, so positions in the result are
// element positions, which checkFields and readFieldSection index by.
QList<xml::XmlNode> elementsOf(const xml::XmlNode& node)
{
    QList<xml::XmlNode> out;
    const xml::XmlNodeList children = node.childNodes();
    const int n = children.count();
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const xml::XmlNode child = children.item(i);
        if (child.isElement())
            out.append(child);
    }
    return out;
}

// Case-insensitive; used for every element lookup here except Annexure B fields marked exactName.
bool sameName(const QString& name, const char* element)
{
    return name.compare(QLatin1String(element), Qt::CaseInsensitive) == 0;
}

// The top-level section of that name; a null node when the file has none.
xml::XmlNode section(const char* element)
{
    // Searches the root of the shared xmlDoc and returns the first match; CheckProposal refuses a
    // document holding a section twice.
    for (const xml::XmlNode& child : elementsOf(xmlDoc.documentElement()))
        if (sameName(child.nodeName(), element))
            return child;
    return {};
}

// The block of that name inside NTS; a null node when there is none.
xml::XmlNode ntsBlock(const char* element)
{
    // Same first-match rule as section, applied to the children of the NTS section.
    for (const xml::XmlNode& block : elementsOf(section("NTS")))
        if (sameName(block.nodeName(), element))
            return block;
    return {};
}

// A whole number that fits 32 bits and is not negative; nothing otherwise.
std::optional<qint32> count(const QString& text)
{
    // Examples: "12" gives 12; "3.5" nothing (not whole); "-1" nothing; "3000000000" nothing
    // (above 2147483647). Callers trim blanks before calling.
    if (!convert::IsNumber(text))
        return std::nullopt;
    const double v = convert::ToDouble(text);
    if (v < 0 || v > std::numeric_limits<qint32>::max() || v != std::floor(v))
        return std::nullopt;
    return qint32(v);
}

// A window (or a step of its owner) that has not come into the program is
// read around: its section is kept as read and written back unchanged.
bool present(const QString& window)
{
    // True when forms::Find returns a window of that name.
    return forms::Find(window) != nullptr;
}

// A function-local static, so the pointer starts null; FaultLog's constructor and destructor push
// and pop it, making it the innermost active log.
FaultLog*& currentLog()
{
    static FaultLog* log = nullptr;
    return log;
}

// ---- checking a document --------------------------------------------------

QString checkFields(const QString& path, const FieldSection& s, const xml::XmlNode& node)
{
    // Only the first ChildCount(s) element children are compared, by name and in order; children
    // after them are not checked. A misnamed child is reported before a short count.
    const QList<xml::XmlNode> kids = elementsOf(node);
    const int wanted = ChildCount(s);
    for (int i = 0; i < wanted && i < kids.size(); ++i) {
        if (!sameName(kids[i].nodeName(), s.fields[i].element))
            return QStringLiteral("%1: child %2 is %3, where %4 belongs")
                .arg(path)
                .arg(i + 1)
                .arg(kids[i].nodeName(), QLatin1String(s.fields[i].element));
    }
    // kids.size() is below wanted here, so s.fields[kids.size()] names the first missing field;
    // e.g. 3 children where 5 are read names fields[3].
    if (kids.size() < wanted)
        return QStringLiteral("%1: %2 child elements, %3 are read (%4 is missing)")
            .arg(path)
            .arg(kids.size())
            .arg(wanted)
            .arg(QLatin1String(s.fields[kids.size()].element));
    return QString();
}

QString checkTextOnly(const QString& path, const xml::XmlNode& node)
{
    const QList<xml::XmlNode> kids = elementsOf(node);
    // Text, Relation and Values sections are read from their text, so any child element in them is
    // refused.
    if (!kids.isEmpty())
        return QStringLiteral("%1: holds the element %2 where only text belongs").arg(path, kids.first().nodeName());
    return QString();
}

QString checkNts(const QString& path, const xml::XmlNode& node)
{
    // A block's position in NtsBlocks fixes its order: blocks may be left out, but not repeated or
    // reversed. Example: with blocks A, B, C, a file holding C then A gives "A: comes after C".
    const std::vector<NtsBlock>& blocks = NtsBlocks();
    int last = -1;
    for (const xml::XmlNode& block : elementsOf(node)) {
        const QString name = block.nodeName();
        int j = -1;
        for (int k = 0; k < int(blocks.size()); ++k)
            if (sameName(name, blocks[k].element))
                j = k;
        const QString here = path + QLatin1Char('/') + name;
        if (j < 0)
            return QStringLiteral("%1: not a block of NTS").arg(here);
        if (j == last)
            return QStringLiteral("%1: the block appears twice").arg(here);
        if (j < last)
            return QStringLiteral("%1: comes after %2, where it does not belong").arg(here, QLatin1String(blocks[last].element));
        // Only blocks that have a field table get their children checked.
        if (blocks[j].fields) {
            const QString wrong = checkFields(here, *blocks[j].fields, block);
            if (!wrong.isEmpty())
                return wrong;
        }
        last = j;
    }
    return QString();
}

QString checkSection(const TopSection& t, const xml::XmlNode& node)
{
    // The path only labels messages, e.g. the root name followed by "/" and the section name.
    const QString path = QLatin1String(kRoot) + QLatin1Char('/') + node.nodeName();
    switch (t.content) {
    case Content::Fields:
        return checkFields(path, *t.fields, node);
    case Content::Text:
    case Content::Relation:
    case Content::Values:
        return checkTextOnly(path, node);
    case Content::Container:
        return checkNts(path, node);
    // These kinds are not checked here; their readers note each damaged value instead.
    case Content::ByName:
    case Content::Rules:
    case Content::Kept:
        return QString();
    }
    return QString();
}

// ---- reading values into controls --------------------------------------

template <class T>
T& controlAs(const QString& window, const char* name)
{
    return forms::ControlAs<T>(window, QLatin1String(name));
}

// Sets a box's text from the file. A one-line box (or an editable list)
// holds at most its maxLength characters: a longer text is cut there, and
// noted against `where`.
void putText(const QString& window, const QString& control, const QString& value, const QString& where, int index = -1)
{
    // index stays -1 for a single control; control arrays (checklist page numbers, rule rows) pass
    // an element index.
    Control& c = forms::ControlOf(window, control, index);
    QLineEdit* line = qobject_cast<QLineEdit*>(c.widget());
    // A combo box has a line edit only when it is editable; for a non-editable list lineEdit()
    // gives null and no length limit is applied.
    if (auto* list = qobject_cast<QComboBox*>(c.widget()))
        line = list->lineEdit();
    // Only line edits are cut. Example: maxLength 10 and a 14-character value notes "14
    // characters, the box holds 10" and sets the first 10 characters.
    if (line && value.size() > line->maxLength()) {
        Fault(where, QStringLiteral("%1 characters, the box holds %2; the rest was cut off").arg(value.size()).arg(line->maxLength()));
        c.setControlText(value.left(line->maxLength()));
        return;
    }
    c.setControlText(value);
}

void setText(const QString& window, const char* control, const QString& value, const QString& where)
{
    putText(window, QLatin1String(control), value, where);
}

void choose(const QString& window, const char* control, bool on)
{
    // A button or check box takes 1 for on and 0 for off.
    forms::SetValue(window, QLatin1String(control), on ? 1 : 0);
}

// The list position whose caption the coding turns into the stored value.
int positionOf(const ComboBox& list, const std::function<bool(const QString& caption)>& matches)
{
    // The first caption the predicate accepts wins; -1 when none does.
    for (int i = 0; i < list.listCount(); ++i)
        if (matches(list.list(i)))
            return i;
    return -1;
}

void setListByCode(const QString& window, const Slot& s, const QString& value, const QString& kind,
                   const std::function<bool(const QString& caption)>& matches)
{
    ComboBox& list = controlAs<ComboBox>(window, s.control);
    // A blank value clears the selection without a fault; any other value must map to a caption,
    // or a BadValue is thrown and the list keeps its selection.
    if (convert::TrimBlanks(value).isEmpty()) {
        list.setListIndex(-1);
        return;
    }
    const int position = positionOf(list, matches);
    if (position < 0)
        bad(quoted(value) + QStringLiteral(" is not a ") + kind + QStringLiteral(" of the list"));
    list.setListIndex(position);
}

void readYesNo(const QString& window, const Slot& s, const QString& value)
{
    // Checked before any button changes, so "3" or "yes" leaves both buttons as they were.
    const std::optional<qint32> digit = count(convert::TrimBlanks(value));
    if (!digit || *digit > 2)
        bad(quoted(value) + QStringLiteral(" is not 1, 0 or 2"));
    // 1 selects the first button, 0 the second, and 2 (no answer) clears both.
    if (*digit == 1) {
        choose(window, s.control, true);
        choose(window, s.control2, false);
    } else if (*digit == 0) {
        choose(window, s.control, false);
        choose(window, s.control2, true);
    } else {
        choose(window, s.control, false);
        choose(window, s.control2, false);
    }
}

void readSlot(const QString& window, const Slot& s, const QString& value, const QString& where)
{
    // Each case either sets its control or throws a BadValue; readField runs every slot in its own
    // step, so one bad value does not stop the others.
    switch (s.coding) {
    case C::Text:
    case C::Trimmed:
    case C::TotalFsi:
    case C::AreaAllowed:
        setText(window, s.control, value, where);
        return;
    case C::Applicant:
        // Only the part before the first '~' is shown; "Name~rest" gives "Name", and a value
        // without '~' is kept whole.
        setText(window, s.control, value.section(QLatin1Char('~'), 0, 0), where);
        return;
    case C::ListText:
        setText(window, s.control, value, where);
        return;
    case C::Date: {
        const std::optional<QDate> date = convert::ParseDate(value);
        if (!date)
            bad(quoted(value) + QStringLiteral(" is not a date"));
        controlAs<DatePicker>(window, s.control).setValue(*date);
        return;
    }
    case C::YesNo:
        readYesNo(window, s, value);
        return;
    case C::YesNoArray: {
        const std::optional<qint32> digit = count(convert::TrimBlanks(value));
        if (!digit || *digit > 2)
            bad(quoted(value) + QStringLiteral(" is not 1, 0 or 2"));
        const QString array = QLatin1String(s.control);
        // Element 1 of the array takes the Yes flag and element 0 the No flag, so 2 clears both.
        forms::SetValue(window, array, *digit == 1 ? 1 : 0, 1);
        forms::SetValue(window, array, *digit == 0 ? 1 : 0, 0);
        return;
    }
    case C::CaseType:
        // CaseType and ProposedProject compare their codes with the value as read, untrimmed; Zone
        // and ProposalType below compare against a trimmed, upper-cased copy.
        setListByCode(window, s, value, QStringLiteral("case type"),
                      [&](const QString& caption) { return codetables::CaseTypeCode(caption) == value; });
        return;
    case C::ProposedProject:
        setListByCode(window, s, value, QStringLiteral("proposed project"),
                      [&](const QString& caption) { return codetables::ProposedProjectCode(caption) == value; });
        return;
    case C::Zone: {
        const QString code = convert::TrimBlanks(value).toUpper();
        setListByCode(window, s, value, QStringLiteral("zone"),
                      [&](const QString& caption) { return codetables::ZoneCode(caption) == code; });
        return;
    }
    case C::ProposalType: {
        const QString wanted = convert::TrimBlanks(value).toUpper();
        setListByCode(window, s, value, QStringLiteral("proposal type"),
                      [&](const QString& caption) { return convert::TrimBlanks(caption).toUpper() == wanted; });
        return;
    }
    case C::Sector: {
        ComboBox& list = controlAs<ComboBox>(window, s.control);
        const QString number = convert::TrimBlanks(value);
        if (number.isEmpty()) {
            list.setListIndex(-1);
            return;
        }
        if (!convert::IsNumber(number))
            bad(quoted(value) + QStringLiteral(" is not a village number"));
        // Item data is compared numerically, so "07" matches an item holding 7; if several items
        // match, the last one is selected.
        const double wanted = convert::ToDouble(number);
        int found = -1;
        for (int i = 0; i < list.listCount(); ++i)
            if (double(list.itemDataAt(i)) == wanted)
                found = i;
        if (found < 0)
            bad(QStringLiteral("the village number ") + number + QStringLiteral(" is not in the village list"));
        list.setListIndex(found);
        return;
    }
    case C::Professional: {
        const QString code = convert::TrimBlanks(value);
        // Only the named button is chosen here; the other professional buttons are not set by this
        // case.
        const char* button = code == QLatin1String("ARCH") ? "OptArch"
                             : code == QLatin1String("LE") ? "OptLE"
                             : code == QLatin1String("SE") ? "OptSE"
                                                           : nullptr;
        if (!button)
            bad(quoted(value) + QStringLiteral(" is not ARCH, LE or SE"));
        choose(window, button, true);
        return;
    }
    case C::PayMode:
        // Compared exactly: "cash" or " CASH" is refused.
        if (value == QLatin1String("CASH")) {
            choose(window, s.control, true);
            choose(window, s.control2, false);
        } else if (value == QLatin1String("PAYORDER")) {
            choose(window, s.control2, true);
            choose(window, s.control, false);
        } else {
            bad(quoted(value) + QStringLiteral(" is not CASH or PAYORDER"));
        }
        return;
    case C::Empty:
        return;
    }
}

// Runs one step of reading; a fault or a failure of a handler it raises is
// noted against `where` and reading goes on.
void step(const QString& where, const std::function<void()>& action)
{
    // Only BadValue and RuntimeError are caught; any other exception leaves the step.
    try {
        action();
    } catch (const BadValue& b) {
        Fault(where, b.what);
    } catch (const RuntimeError& e) {
        Fault(where, QString::number(e.number()) + QStringLiteral(" : ") + e.description());
    }
}

// A value that reaches its box as text.
bool isText(Coding coding)
{
    // These codings go to boxes as text and are passed through withoutSeparator first; coded
    // values are left as read.
    return coding == C::Text || coding == C::Trimmed || coding == C::TotalFsi || coding == C::AreaAllowed
           || coding == C::Applicant || coding == C::ListText;
}

// A value whose box the window joins with others into a field string
// (`separator` between the fields): the separator's characters are left out
// and the change is noted, so the next save writes every field in its place.
QString withoutSeparator(const QString& value, const char* separator, const QString& where)
{
    // A section without a separator passes values through unchanged.
    if (!separator)
        return value;
    QString characters;
    // Each distinct character of the separator is removed on its own, not the sequence: with "$$"
    // every '$' goes, so "A$B" is read as "AB" and the change is noted.
    for (const char* c = separator; *c; ++c)
        if (!characters.contains(QLatin1Char(*c)))
            characters += QLatin1Char(*c);
    QString kept = value;
    for (const QChar c : characters)
        kept.remove(c);
    if (kept.size() != value.size())
        Fault(where, QStringLiteral("%1 holds \"%2\", of the \"%3\" between the fields of its section; read as %4")
                         .arg(quoted(value), characters, QLatin1String(separator), quoted(kept)));
    return kept;
}

// Is THREE-RAD's second question (ULC clearance) answered Yes in the file?
bool ulcClearanceYes(const FieldSection& s, const QStringList& texts)
{
    // texts is indexed by field position. False when the section has no THREE-RAD field or its
    // text has no second '#' part; e.g. "0#1" is Yes, "0# 2" is not.
    for (int i = 0; i < int(s.fields.size()); ++i) {
        if (qstrcmp(s.fields[i].element, "THREE-RAD") == 0) {
            const QStringList parts = texts[i].split(QLatin1Char('#'));
            return parts.size() > 1 && count(convert::TrimBlanks(parts[1])) == 1;
        }
    }
    return false;
}

void readField(const FieldSection& s, int pos, const QStringList& texts)
{
    const QString window = QLatin1String(s.window);
    const Field& f = s.fields[pos];
    const QString where = QLatin1String(s.element) + QLatin1Char('/') + QLatin1String(f.element);
    const int most = int(f.parts.size());
    // A one-part field is not split, so a '#' inside its text stays in the value.
    const QStringList values = most == 1 ? QStringList{texts[pos]} : texts[pos].split(QLatin1Char('#'));
    // Trailing parts may be left out. Example: 4 parts with 1 optional accepts "a#b#c" (3 values)
    // but refuses "a#b" as a whole, noting it and setting no control of the field.
    const int least = most - f.optionalParts;
    if (values.size() < least || values.size() > most) {
        Fault(where, QStringLiteral("%1 has %2 values joined by \"#\", %3 are read; left out")
                         .arg(quoted(texts[pos]))
                         .arg(values.size())
                         .arg(least == most ? QString::number(most) : QStringLiteral("%1 or %2").arg(least).arg(most)));
        return;
    }
    // Only the values given are read; controls of omitted optional parts keep what they held.
    for (int k = 0; k < values.size(); ++k) {
        const Slot& slot = f.parts[k];
        // The area allowed only after a Yes to the ULC clearance (whose
        // click then works it out anew from the areas).
        if (slot.coding == C::AreaAllowed && !ulcClearanceYes(s, texts))
            continue;
        // A text that belongs to an answer of its group only after that answer.
        if (slot.coding != C::YesNo && slot.gate >= 0
            && count(convert::TrimBlanks(values[slot.gate])) != qint32(slot.gateDigit - '0'))
            continue;
        // Multi-part fields get " value k" (1-based) appended so a fault names the part.
        const QString here = most == 1 ? where : where + QStringLiteral(" value %1").arg(k + 1);
        // A slot may name its own window; otherwise the section's window is used.
        const QString slotWindow = slot.window ? QLatin1String(slot.window) : window;
        const QString value = isText(slot.coding) ? withoutSeparator(values[k], s.fieldSeparator, here) : values[k];
        step(here, [&] { readSlot(slotWindow, slot, value, here); });
    }
}

// A section whose window is not part of the program is kept as read, in the
// field strings the writer takes it from, so the next save writes it back.
void keepFieldStrings(const FieldSection& s, const QStringList& texts)
{
    // The sections are told apart by the address of their shared tables. Values are joined with
    // "$$" into hidden boxes of frmAnnexureA that the writer takes them from.
    const QString form = QStringLiteral("frmAnnexureA");
    const auto joined = [&texts](int from, int count) { return texts.mid(from, count).join(QStringLiteral("$$")); };
    if (&s == &SectionIV())
        forms::SetText(form, QStringLiteral("txtSectFourVal"), joined(0, ChildCount(s)));
    else if (&s == &SectionV())
        forms::SetText(form, QStringLiteral("txtSecFiveVal"), joined(0, ChildCount(s)));
    else if (&s == &PaymentDetail()) {
        // Payment detail is split: the first kPayDetailFields texts go to txtPayDetail, the next
        // kPayDetail2Fields to strPayDetail2 with a leading "$$".
        forms::SetText(form, QStringLiteral("txtPayDetail"), joined(0, kPayDetailFields));
        mdlProject::strPayDetail2 = QStringLiteral("$$") + joined(kPayDetailFields, kPayDetail2Fields);
    } else
        Fault(QLatin1String(s.element), QStringLiteral("the window %1 is not part of this program; not read").arg(QLatin1String(s.window)));
}

void readFieldSection(const FieldSection& s, const xml::XmlNode& node)
{
    const QList<xml::XmlNode> kids = elementsOf(node);
    if (kids.size() < ChildCount(s))
        return; // refused by the check; a document read unchecked is read no further
    // Each field's text is its element's text by position; the check has made sure the names
    // match.
    QStringList texts;
    for (int i = 0; i < ChildCount(s); ++i)
        texts << kids[i].text();
    // Without its window the whole section is kept as joined field strings, inside one step.
    if (!present(QLatin1String(s.window))) {
        step(QLatin1String(s.element), [&] { keepFieldStrings(s, texts); });
        return;
    }
    // readOrder sets the order in which fields reach the window, independent of their order in the
    // file.
    for (int pos : s.readOrder)
        readField(s, pos, texts);
}

void readChecklist(const xml::XmlNode& node)
{
    const QString where = QStringLiteral("DOCCHKLIST");
    // Both the first and the last checklist window must be present; otherwise the whole text is
    // kept in txtDocChkList unread.
    if (!present(ChecklistWindow(0)) || !present(ChecklistWindow(kChecklistItems - 1))) {
        step(where, [&] { forms::SetText(QStringLiteral("frmAnnexureA"), QStringLiteral("txtDocChkList"), node.text()); });
        return;
    }
    const QStringList items = node.text().split(QLatin1Char('#'));
    // Missing items are noted, the items present are still read; items beyond kChecklistItems are
    // ignored without a fault.
    if (items.size() < kChecklistItems)
        Fault(where, QStringLiteral("%1 items, %2 are read; the documents after item %1 were left as they were")
                         .arg(items.size())
                         .arg(kChecklistItems));
    // Each part of an item on its own: a damaged flag or page number is left
    // out, the item's other parts are read.
    for (int i = 0; i < kChecklistItems && i < items.size(); ++i) {
        const QString here = where + QStringLiteral(" item %1").arg(i + 1);
        const QStringList parts = items[i].split(QLatin1Char('-'));
        // An item is flag, from page and to page joined by '-'; a fourth part makes the item
        // unreadable and it is skipped untouched.
        if (parts.size() > 3) {
            Fault(here, quoted(items[i]) + QStringLiteral(" is not flag-from-to; left out"));
            continue;
        }
        const QString window = ChecklistWindow(i);
        // The item is cleared first so a short item leaves no earlier flag or page behind. Item i
        // owns page boxes 2*i and 2*i+1.
        step(here, [&] {
            forms::SetValue(window, QStringLiteral("Check1"), 0, i);
            forms::SetText(window, QStringLiteral("txtDocPageNo"), QString(), 2 * i);
            forms::SetText(window, QStringLiteral("txtDocPageNo"), QString(), 2 * i + 1);
        });
        // The flag and each page number run in separate steps, so a bad flag still lets the pages
        // be read.
        step(here, [&] {
            const std::optional<qint32> flag = count(parts[0]);
            if (!flag || *flag > 1)
                bad(quoted(items[i]) + QStringLiteral(": the flag ") + quoted(parts[0]) + QStringLiteral(" is not 1 or 0; left out"));
            if (*flag == 1)
                forms::SetValue(window, QStringLiteral("Check1"), 1, i);
        });
        // Example: item 3 (i = 2) "1-4-7" sets Check1[2], page box 4 to "4" and page box 5 to "7";
        // a page of 0 leaves its box empty.
        for (int p = 1; p < parts.size(); ++p) {
            step(here, [&] {
                const std::optional<qint32> page = count(parts[p]);
                if (!page)
                    bad(quoted(items[i]) + QStringLiteral(": ") + quoted(parts[p]) + QStringLiteral(" is not a page number; left out"));
                if (*page != 0)
                    putText(window, QStringLiteral("txtDocPageNo"), parts[p], here, 2 * i + p - 1);
            });
        }
    }
}

// Annexure B, by element name, in the order the file holds them. Until its
// writer is part of the program the section is kept as read.
void readAnnexureB(const xml::XmlNode& node)
{
    // With no CreateAnnexureBXML procedure in mdlProject, the section is kept as written-back
    // text.
    if (!forms::HasProcedure(QStringLiteral("mdlProject"), QStringLiteral("CreateAnnexureBXML"))) {
        mdlProject::strAnnexureBXML = WriteBack(node);
        return;
    }
    const FieldSection& s = AnnexureB();
    // One empty text per field; each child fills its slot and that field is read at once, in file
    // order, so a repeated element is read again and the later one wins.
    QStringList texts;
    for (int i = 0; i < ChildCount(s); ++i)
        texts << QString();
    for (const xml::XmlNode& child : elementsOf(node)) {
        int pos = -1;
        for (int i = 0; i < ChildCount(s) && pos < 0; ++i)
            if (s.fields[i].exactName ? child.nodeName() == QLatin1String(s.fields[i].element)
                                      : sameName(child.nodeName(), s.fields[i].element))
                pos = i;
        if (pos < 0) {
            Fault(QStringLiteral("ANNEXUREB/") + child.nodeName(), QStringLiteral("is no element of Annexure B; left out"));
            continue;
        }
        texts[pos] = child.text();
        readField(s, pos, texts);
    }
}

} // namespace

// ---- faults ----------------------------------------------------------------

FaultLog::FaultLog() : m_outer(currentLog())
{
    // Logs nest: each new log remembers the active one and becomes the active log itself.
    currentLog() = this;
}

FaultLog::~FaultLog()
{
    // An inner log hands its lines on to the outer log, so faults of a nested read also reach the
    // outer summary; the outer log becomes active again.
    if (m_outer)
        m_outer->m_lines += m_lines;
    currentLog() = m_outer;
}

QStringList FaultLog::lines() const
{
    return m_lines;
}

void FaultLog::show(const QString& file) const
{
    // A read without faults shows nothing.
    if (m_lines.isEmpty())
        return;
    const QString head = file.isEmpty()
        ? QStringLiteral("These values could not be read as the file holds them:")
        : QStringLiteral("These values of \"%1\" could not be read as the file holds them:").arg(QDir::toNativeSeparators(file));
    // The first lines stand for the rest: a box of thousands of lines is of
    // no use to anyone.
    constexpr qsizetype kShown = 20;
    // Example: 25 fault lines show the first 20 and then "… and 5 more".
    QString text = head + QLatin1Char('\n') + m_lines.mid(0, kShown).join(QLatin1Char('\n'));
    if (m_lines.size() > kShown)
        text += QStringLiteral("\n\u2026 and %1 more").arg(m_lines.size() - kShown);
    msg::MsgBox(text, msg::vbExclamation + msg::vbOKOnly, kReadTitle);
}

void Fault(const QString& where, const QString& what)
{
    const QString line = where + QStringLiteral(": ") + what;
    // With a log active the line is collected for its summary; with none, each fault gets its own
    // message box.
    if (FaultLog* log = currentLog()) {
        log->m_lines.append(line);
        return;
    }
    msg::MsgBox(line, msg::vbExclamation + msg::vbOKOnly, kReadTitle);
}

// ---- loading and checking --------------------------------------------------

QString CheckProposal(const xml::XmlDocument& doc)
{
    const xml::XmlNode root = doc.documentElement();
    // The root name is compared exactly, unlike section names, which match in any case.
    if (root.isNull())
        return QStringLiteral("the file holds no XML document");
    if (root.nodeName() != QLatin1String(kRoot))
        return QStringLiteral("the root element is %1, not %2").arg(root.nodeName(), QLatin1String(kRoot));

    const std::vector<TopSection>& table = TopSections();
    const QList<xml::XmlNode> children = elementsOf(root);
    // Tells whether a section of that name occurs among the children from position `from` on.
    const auto comesLater = [&children](int from, const char* element) {
        for (int i = from; i < children.size(); ++i)
            if (sameName(children[i].nodeName(), element))
                return true;
        return false;
    };
    int last = -1;
    // The first problem found is returned; an empty string means the document is accepted.
    for (int c = 0; c < children.size(); ++c) {
        const xml::XmlNode& child = children[c];
        const QString name = child.nodeName();
        const QString here = QLatin1String(kRoot) + QLatin1Char('/') + name;
        int j = -1;
        for (int k = 0; k < int(table.size()); ++k)
            if (sameName(name, table[k].element))
                j = k;
        if (j < 0)
            return QStringLiteral("%1: not a section of a proposal file").arg(here);
        if (j == last)
            return QStringLiteral("%1: the section appears twice").arg(here);
        if (j < last)
            return QStringLiteral("%1: comes after %2, where it does not belong").arg(here, QLatin1String(table[last].element));
        // Table entries skipped between the last section and this one must not turn up later.
        // Example: table A, B, C and file A, C, B: at C, B appears later, so "C: comes before B".
        for (int k = last + 1; k < j; ++k)
            if (comesLater(c + 1, table[k].element))
                return QStringLiteral("%1: comes before %2, where it does not belong").arg(here, QLatin1String(table[k].element));
        // A required section skipped over is missing, as nothing can come back to it once a later
        // section has been seen.
        for (int k = last + 1; k < j; ++k)
            if (table[k].required)
                return QStringLiteral("%1: the section %2 is missing before %3")
                    .arg(QLatin1String(kRoot), QLatin1String(table[k].element), name);
        const QString wrong = checkSection(table[j], child);
        if (!wrong.isEmpty())
            return wrong;
        last = j;
    }
    // Required sections after the last one present are missing too.
    for (int k = last + 1; k < int(table.size()); ++k)
        if (table[k].required)
            return QStringLiteral("%1: the section %2 is missing").arg(QLatin1String(kRoot), QLatin1String(table[k].element));
    return QString();
}

// Loads into the caller's document; on success an empty string is returned.
QString LoadProposalFile(const QString& path, xml::XmlDocument& doc)
{
    const auto refused = [&path](const QString& what) {
        return QStringLiteral("The file \"%1\" is not a proposal file that can be opened:\n%2")
            .arg(QDir::toNativeSeparators(path), what);
    };
    if (!doc.loadFile(path))
        return refused(doc.error().toString());
    const QString wrong = CheckProposal(doc);
    if (!wrong.isEmpty()) {
        // A refused document is cleared so it cannot be read afterwards.
        doc.clear();
        return refused(wrong);
    }
    return QString();
}

void LoadXMLFile(const QString& path)
{
    // Loads into the shared xmlDoc with no check; readFieldSection's early return guards a
    // document read this way.
    xmlDoc.loadFile(path);
}

// ---- the readers -----------------------------------------------------------

void ReadAnnexureXML()
{
    for (const xml::XmlNode& child : elementsOf(xmlDoc.documentElement())) {
        const QString name = child.nodeName();
        // A section matching several table entries is read once for each; Text sections here are
        // the document checklist.
        for (const TopSection& t : TopSections()) {
            if (!sameName(name, t.element))
                continue;
            if (t.content == Content::Fields)
                readFieldSection(*t.fields, child);
            else if (t.content == Content::Text)
                readChecklist(child);
            else if (t.content == Content::ByName)
                readAnnexureB(child);
        }
    }
}

namespace {

using mdlLandRecords::ExtractKind;

// What differs between the 7/12 block and the property-card block.
struct ExtractBlock {
    // Names are upper-cased before comparing when records are looked up, so their case in the file
    // does not matter.
    const char* element;       // the block inside NTS
    const char* record;        // a record's name before its number
    const char* remark;        // the remark's element
    // 7 for the 7/12 block, 6 for the property-card block; readExtractRecord tells the blocks
    // apart by this number.
    int staticValues;          // values of Static
    int ownerValues;           // values of an OWNER record
    // References to the live mdlProject tables, so every copy of a block reads and writes the same
    // tables.
    RecordTableRef& relation;
    RecordTableRef& extracts;
    RecordTableRef& owners;
    RecordTableRef& holders;
    QString& remarkText;
    const char* writer;        // the window whose save writes the block back
};

// Returned by value, but the reference members still bind to the same mdlProject globals.
ExtractBlock blockOf(ExtractKind kind)
{
    using namespace mdlProject;
    if (kind == ExtractKind::Form712)
        return {"a712Extract", "Extract", "Remark712", 7, 3, rsPlotRel712, rs712Extract, rs712Owner, rs712PAH, str712Remark,
                "frmMain712"};
    return {"PRC", "PRC", "RemarkPRC", 6, 4, rsPlotRelPRC, rsPRCExtract, rsPRCOwner, rsPRCPAH, strPRCRemark, "frmPRCEXT"};
}

// The extract records of a kind the file holds, as positions: the highest
// number of a record of its block (Extract1, Extract2, ...), no more than the
// block has elements (a record numbered beyond them is left out when the
// block is read); 0 without the block.
qint32 extractsHeld(const ExtractBlock& b)
{
    // The highest valid number, not a count. Example: a block of 5 elements holding Extract1,
    // Extract2 and Extract7 gives 2, since 7 passes the element count.
    const xml::XmlNode block = ntsBlock(b.element);
    const QList<xml::XmlNode> kids = elementsOf(block);
    const QString prefix = QString::fromLatin1(b.record).toUpper();
    qint32 highest = 0;
    for (const xml::XmlNode& kid : kids) {
        const QString name = kid.nodeName().toUpper();
        if (!name.startsWith(prefix))
            continue;
        bool ok = false;
        const qint32 n = name.mid(prefix.size()).toInt(&ok);
        // The exact-name test refuses forms such as "Extract01"; toInt refuses "Extract2a".
        if (ok && n > highest && n <= kids.size() && name == prefix + QString::number(n))
            highest = n;
    }
    return highest;
}

// One plot relation (PLOT-REL or PLOT-PRCDETAILS) into its table and the
// relation editor's boxes, as the user would enter it: the plot count (the
// editor makes the plot rows), the stored total, then each plot's name and
// count. The plots are numbered by their place in the text.
//
// The relation is built from the records present: a count of plots that is
// no whole number of 0 or more, or more than the plot records, is not
// taken (the records are); a plot's count of extracts that is no such
// number, or more than the extract records of the file, is not taken
// either: the records the other plots leave go to it (to the first of
// several), and counts that together pass the records are cut to them. So
// every extract record of the file stays under its own plot, and no count
// makes rows the file does not hold. Each such change is noted.
void readRelation(const xml::XmlNode& node, ExtractKind kind, const char* plotBox, const char* totalBox,
                  const char* addButton)
{
    // The text is plots, total and records joined by "^#^"; records are joined by "@->" and each
    // is number, name and count.
    const QString window = QStringLiteral("frmPlotExtractRelation");
    const QString where = node.nodeName();
    const QString text = node.text();
    // An empty relation reads nothing and notes nothing.
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QStringLiteral("^#^"));
    if (parts.size() < 2) {
        Fault(where, quoted(text) + QStringLiteral(" is not plots ^#^ total ^#^ records; not read"));
        return;
    }
    QStringList records = parts.size() > 2 ? parts[2].split(QStringLiteral("@->")) : QStringList();
    // A text ending with "@->" leaves an empty last record, which is dropped.
    if (!records.isEmpty() && records.last().isEmpty())
        records.removeLast();
    const qint32 present = qint32(records.size());
    const std::optional<qint32> plots = count(convert::TrimBlanks(parts[0]));
    // plotsRead is the smaller of the stated plots and the records present, or the records present
    // when the count is unreadable. Example: "3^#^5^#^r1@->r2" reads 2 plots with a fault.
    qint32 plotsRead = present;
    if (!plots)
        Fault(where, quoted(parts[0]) + QStringLiteral(" is not a number of plots; the %1 plot records present were read").arg(present));
    else if (present < *plots)
        Fault(where, QStringLiteral("%1 plots, but %2 plot records; %2 plots were read").arg(*plots).arg(present));
    else if (present > *plots)
        Fault(where, QStringLiteral("%1 plot records where %2 plots are read; the rest were left out").arg(present).arg(*plots));
    if (plots && *plots < present)
        plotsRead = *plots;

    // Each plot's name and count as the record gives them. A count that
    // cannot be taken (no whole number, or more than the file holds) is
    // settled once the others are known: the records they leave.
    struct Plot {
        std::optional<QString> name;
        std::optional<qint32> extracts;
        QString unsettled;   // why the count was not taken
    };
    // One entry per plot read; a plot whose record cannot be split keeps no name and waits to be
    // settled.
    QList<Plot> read(plotsRead);
    const qint32 held = extractsHeld(blockOf(kind));
    for (qint32 k = 1; k <= plotsRead; ++k) {
        Plot& plot = read[k - 1];
        const QString& record = records[k - 1];
        QStringList values = record.split(QStringLiteral("$-$"));
        // "$-$" is tried first, then a plain '-', each needing exactly three values.
        if (values.size() != 3)
            values = record.split(QLatin1Char('-'));
        if (values.size() != 3) {
            plot.unsettled = quoted(record) + QStringLiteral(" is not number $-$ name $-$ count");
            continue;
        }
        plot.name = values[1];
        plot.extracts = count(convert::TrimBlanks(values[2]));
        if (!plot.extracts) {
            plot.unsettled = quoted(values[2]) + QStringLiteral(" is not a number of extracts");
        } else if (*plot.extracts > held) {
            plot.unsettled = QStringLiteral("%1 extracts, but the file holds %2 extract records").arg(*plot.extracts).arg(held);
            plot.extracts.reset();
        }
    }
    // Settled counts take records in plot order and are cut to what is left. Example: held 5,
    // plots 2 and 4: the first takes 2, the second is cut to 3.
    qint32 left = held;
    for (qint32 k = 1; k <= plotsRead; ++k) {
        Plot& plot = read[k - 1];
        if (!plot.extracts)
            continue;
        if (*plot.extracts > left) {
            Fault(where + QStringLiteral(" plot %1").arg(k),
                  QStringLiteral("%1 extracts, where the extract records of the file leave %2 for it; %2 were taken")
                      .arg(*plot.extracts)
                      .arg(left));
            plot.extracts = left;
        }
        left -= *plot.extracts;
    }
    // The first unsettled plot takes all records still left and later ones take 0, so every plot
    // ends with a count and the counts never pass the records held.
    for (qint32 k = 1; k <= plotsRead; ++k) {
        Plot& plot = read[k - 1];
        if (plot.unsettled.isEmpty())
            continue;
        plot.extracts = left;
        left = 0;
        Fault(where + QStringLiteral(" plot %1").arg(k),
              plot.unsettled + QStringLiteral("; %1 were taken, the extract records of the file the other plots leave")
                                   .arg(*plot.extracts));
    }

    // The file's plot text is shown when it matched the plots read; otherwise the number read.
    putText(window, QLatin1String(plotBox), plots && *plots == plotsRead ? parts[0] : QString::number(plotsRead), where);
    forms::ControlOf(window, QLatin1String(plotBox)).widget()->setEnabled(false);
    forms::ControlOf(window, QLatin1String(addButton)).widget()->setVisible(true);

    qint32 extractsRead = 0;
    RecordTableRef& table = blockOf(kind).relation;
    for (qint32 k = 1; k <= plotsRead; ++k) {
        const Plot& plot = read[k - 1];
        // Every plot has a count here, set by one of the two passes above.
        extractsRead += *plot.extracts;
        step(where + QStringLiteral(" plot %1").arg(k), [&] {
            RecordTable& t = *table;
            // The row numbered k is updated if it exists, otherwise added.
            t.setFilter(QStringLiteral("SrNo = ") + QString::number(k));
            if (t.isEOF())
                t.addNew();
            t.setField(QStringLiteral("SrNo"), k);
            t.setField(QStringLiteral("PlotDesciption"), mdlLandRecords::PlotDescription(k));
            if (plot.name)
                t.setField(QStringLiteral("Plot Name"), *plot.name);
            t.setField(QStringLiteral("No of PRC"), *plot.extracts);
            t.update();
            t.setFilter(QString());
        });
    }
    // Cleared once more in case a step failed before its own filter reset.
    table->setFilter(QString());
    // The stored total, unless it is no count or more than the file holds.
    const std::optional<qint32> total = count(convert::TrimBlanks(parts[1]));
    // A total that is no count or passes the records held is replaced by the sum of the plots'
    // counts.
    if (total && *total <= held) {
        putText(window, QLatin1String(totalBox), parts[1], where);
    } else {
        Fault(where, QStringLiteral("%1 is not a total of the %2 extract records of the file; the plots' sum, %3, was taken")
                         .arg(quoted(parts[1]))
                         .arg(held)
                         .arg(extractsRead));
        forms::SetText(window, QLatin1String(totalBox), QString::number(extractsRead));
    }
}

} // namespace

void ReadPlotRelation()
{
    const xml::XmlNode rel = section("PLOT-REL");
    const xml::XmlNode prc = section("PLOT-PRCDETAILS");
    // Until the plot relation editor is part of the program, the relations
    // are kept as read.
    if (!present(QStringLiteral("frmPlotExtractRelation"))) {
        // The relation text escapes its plot names; its separators are
        // written as they are.
        const auto kept = [](const xml::XmlNode& n) { return Escape(n.text()).replace(QStringLiteral("@-&gt;"), QStringLiteral("@->")); };
        if (!rel.isNull())
            mdlProject::strPlotRelXML = kept(rel);
        if (!prc.isNull())
            mdlProject::strPlotPRCXML = kept(prc);
        return;
    }
    // The 7/12 relation table is always made; the property-card table only when its section is
    // present.
    docNTS::createRsPlotRel712();
    if (!rel.isNull())
        readRelation(rel, ExtractKind::Form712, "txtNoOfPlot712", "txtNoOfExtract712", "cmdAddPlot");
    if (!prc.isNull()) {
        docNTS::createRsPlotRelPRC();
        readRelation(prc, ExtractKind::PRC, "txtNoOfPlot", "txtNoOfPrc", "cmdAddPlotPRC");
    }
    // The relation texts and the extract counts, from the relation as read.
    forms::Call(QStringLiteral("frmPlotExtractRelation"), QStringLiteral("Save712ExtractRaltionShip"));
}

namespace {

// The signing status as the owner grid holds it: "Signed", "PAH Given", or
// no value.
QVariant signingStatus(const QString& code)
{
    // Compared trimmed and in any case: " sign " gives "Signed"; any other code gives no value.
    const QString upper = convert::TrimBlanks(code).toUpper();
    if (upper == QLatin1String("SIGN"))
        return QStringLiteral("Signed");
    if (upper == QLatin1String("PAH"))
        return QStringLiteral("PAH Given");
    return QVariant();
}

QHash<QString, xml::XmlNode> childrenByName(const xml::XmlNode& node)
{
    // Keys are upper-cased; with repeated names the last element is kept, since insert replaces.
    QHash<QString, xml::XmlNode> byName;
    for (const xml::XmlNode& child : elementsOf(node))
        byName.insert(child.nodeName().toUpper(), child);
    return byName;
}

void readExtractRecord(const ExtractBlock& b, qint32 extNo, const xml::XmlNode& record)
{
    const QString where = QLatin1String(b.element) + QLatin1Char('/') + record.nodeName();
    const QHash<QString, xml::XmlNode> kids = childrenByName(record);
    // 7/12 blocks carry a FerFarNo value and four values before the owner count, property-card
    // blocks three.
    const bool is712 = b.staticValues == 7;

    RecordTable& extracts = *b.extracts;
    // The extract row is added even when its static values are refused.
    extracts.addNew();
    extracts.setField(QStringLiteral("ExtNo"), extNo);
    // The static values, each on its own: a damaged one is left out, the
    // others are read; a short text gives those it holds.
    const QString staticText = kids.value(QStringLiteral("STATIC")).text();
    const QStringList s = staticText.split(QLatin1Char('#'));
    const QString here = where + QStringLiteral("/Static");
    // Too many values cannot be matched to their columns, so none is read.
    if (s.size() > b.staticValues) {
        Fault(here, QStringLiteral("%1 has %2 values joined by \"#\", %3 are read; left out")
                        .arg(quoted(staticText))
                        .arg(s.size())
                        .arg(b.staticValues));
    } else {
        if (s.size() < b.staticValues)
            Fault(here, QStringLiteral("%1 has %2 values joined by \"#\", %3 are read; the values after value %2 are missing")
                            .arg(quoted(staticText))
                            .arg(s.size())
                            .arg(b.staticValues));
        // Static layout: 7/12 is Survey#Hissa#Date#FerFar#Owners#Area#PAHs, the property card
        // Survey#Hissa#Date#Owners#Area#PAHs; owners is the index of the owner count.
        const int owners = is712 ? 4 : 3;
        const auto value = [&](int k, const std::function<void(const QString&)>& read) {
            // Values missing from a short text are skipped; each present value runs in its own
            // step.
            if (k < s.size())
                step(here, [&] { read(s[k]); });
        };
        value(0, [&](const QString& v) { extracts.setField(QStringLiteral("SurveyNo"), v); });
        value(1, [&](const QString& v) { extracts.setField(QStringLiteral("HissaNo"), v); });
        value(2, [&](const QString& v) {
            // A blank date is stored as today's date.
            if (convert::TrimBlanks(v).isEmpty())
                extracts.setField(QStringLiteral("DateOf712"), QDate::currentDate());
            else if (const std::optional<QDate> date = convert::ParseDate(v))
                extracts.setField(QStringLiteral("DateOf712"), *date);
            else
                bad(quoted(v) + QStringLiteral(" is not a date"));
        });
        if (is712)
            value(3, [&](const QString& v) { extracts.setField(QStringLiteral("FerFarNo"), v); });
        for (const auto& [column, k] : {std::pair{"NoOfOwners ", owners}, std::pair{"NoOfPAHs", owners + 2}}) {
            value(k, [&, column = column](const QString& v) {
                const std::optional<qint32> n = count(convert::TrimBlanks(v));
                if (!n)
                    bad(quoted(v) + QStringLiteral(" is not a count"));
                extracts.setField(QLatin1String(column), *n);
            });
        }
        value(owners + 1, [&](const QString& v) {
            // A blank area leaves the column unset; any other non-number is noted.
            if (convert::IsNumber(v))
                extracts.setField(QStringLiteral("CumulativeArea"), convert::ToDouble(v));
            else if (!convert::TrimBlanks(v).isEmpty())
                bad(quoted(v) + QStringLiteral(" is not an area"));
        });
    }
    extracts.update();

    // Owners and holders: the records present, by their numbered names; the
    // stored counts are compared with them.
    const auto readNumbered = [&](const char* prefix, const char* countElement,
                                  const std::function<void(qint32, const QString&, const QString&)>& add) {
        // Records are read as OWNER1, OWNER2, ... until the first missing number, so a gap ends
        // them: OWNER1 and OWNER3 read only OWNER1.
        qint32 n = 0;
        for (;; ++n) {
            const QString name = QLatin1String(prefix) + QString::number(n + 1);
            const auto found = kids.constFind(name);
            if (found == kids.cend())
                break;
            const QString here = where + QLatin1Char('/') + name;
            step(here, [&] { add(n + 1, found->text(), here); });
        }
        const QString stored = kids.value(QString::fromLatin1(countElement).toUpper()).text();
        // A stored count that differs from the records read, or is no count, is noted; the records
        // read still stand.
        if (count(convert::TrimBlanks(stored)) != n)
            Fault(where + QLatin1Char('/') + QLatin1String(countElement),
                  quoted(stored) + QStringLiteral(" where the record holds %1 %2 records").arg(n).arg(QLatin1String(prefix)));
    };
    // An owner or holder record: a damaged value loses only itself; a record
    // holding more values than read cannot say which is which and is left out.
    const auto valuesOf = [](const QString& text, int wanted, const QString& here) {
        const QStringList v = text.split(QLatin1Char('#'));
        // A record with too many values throws before its row is added, so it is left out whole.
        if (v.size() > wanted)
            bad(QStringLiteral("%1 has %2 values joined by \"#\", %3 are read; left out").arg(quoted(text)).arg(v.size()).arg(wanted));
        if (v.size() < wanted)
            Fault(here, QStringLiteral("%1 has %2 values joined by \"#\", %3 are read; the values after value %2 are missing")
                            .arg(quoted(text))
                            .arg(v.size())
                            .arg(wanted));
        return v;
    };
    readNumbered("OWNER", "NoOfOwner", [&](qint32 j, const QString& text, const QString& here) {
        const QStringList o = valuesOf(text, b.ownerValues, here);
        const QString code = o.size() > 2 ? convert::TrimBlanks(o[2]) : QString();
        // A blank encumbrance code reads as 0; an unreadable one is noted and 0 is used.
        std::optional<qint32> encumbrance = code.isEmpty() ? std::optional<qint32>(0) : count(code);
        if (!encumbrance)
            Fault(here, quoted(o[2]) + QStringLiteral(" is not an encumbrance code; left out"));
        RecordTable& owners = *b.owners;
        owners.addNew();
        owners.setField(QStringLiteral("ExtNo"), extNo);
        owners.setField(QStringLiteral("OwnNo"), j);
        owners.setField(QStringLiteral("Name"), o[0]);
        if (o.size() > 1)
            owners.setField(QStringLiteral("SingingStatus"), signingStatus(o[1]));
        owners.setField(QStringLiteral("Encumbrances"), mdlLandRecords::GetEncumbranceName(encumbrance.value_or(0)));
        // Only property-card owners carry an owner type, as their fourth value.
        if (!is712 && o.size() > 3)
            owners.setField(QStringLiteral("OwnerType"), o[3]);
        owners.update();
    });
    readNumbered("PAH", "NoOfPAH", [&](qint32 k, const QString& text, const QString& here) {
        const QStringList h = valuesOf(text, 2, here);
        RecordTable& holders = *b.holders;
        holders.addNew();
        holders.setField(QStringLiteral("ExtNo"), extNo);
        holders.setField(QStringLiteral("PAHNo"), k);
        holders.setField(QStringLiteral("Name"), h[0]);
        // The signed flag must be exactly "1" or "0"; any other value is noted and the column left
        // unset.
        if (h.size() > 1 && (h[1] == QLatin1String("1") || h[1] == QLatin1String("0")))
            holders.setField(QStringLiteral("PAHSing"), h[1] == QLatin1String("1"));
        else if (h.size() > 1)
            Fault(here, quoted(h[1]) + QStringLiteral(" is not 1 or 0 (signed or not); left out"));
        holders.update();
    });
}

// The extracts of one kind: as many as the plot relation gives (read
// before), each record by its numbered name, then the block's remark.
void readExtracts(ExtractKind kind)
{
    const ExtractBlock b = blockOf(kind);
    const xml::XmlNode block = ntsBlock(b.element);
    if (block.isNull())
        return;
    // Until the extract windows write their blocks, a block is kept as read.
    if (!forms::HasProcedure(QLatin1String(b.writer), QStringLiteral("cmdSave_Click"))) {
        (kind == ExtractKind::Form712 ? mdlProject::str712ExtractXML : mdlProject::strPRCExtractXML) = WriteBack(block);
        return;
    }
    const QHash<QString, xml::XmlNode> kids = childrenByName(block);
    // The relation table's total fixes how many records are read, so ReadPlotRelation must have
    // run first; without a relation table none are read.
    const qint32 wanted = b.relation ? mdlLandRecords::RelationTotal(*b.relation) : 0;
    for (qint32 i = 1; i <= wanted; ++i) {
        const QString name = QString::fromLatin1(b.record).toUpper() + QString::number(i);
        // A missing record is noted and the others are still read.
        if (!kids.contains(name)) {
            Fault(QLatin1String(b.element), QStringLiteral("the plot relation gives %1 extracts; %2%3 is missing")
                                                .arg(wanted)
                                                .arg(QLatin1String(b.record))
                                                .arg(i));
            continue;
        }
        readExtractRecord(b, i, kids.value(name));
    }
    qint32 beyond = 0;
    // Only records numbered straight on from the relation's total are counted. Example: total 3
    // and Extract1 to Extract5 present notes 2 left out.
    for (qint32 i = wanted + 1; kids.contains(QString::fromLatin1(b.record).toUpper() + QString::number(i)); ++i)
        ++beyond;
    if (beyond > 0)
        Fault(QLatin1String(b.element), QStringLiteral("%1 extract records beyond the %2 the plot relation gives were left out")
                                            .arg(beyond)
                                            .arg(wanted));
    const xml::XmlNode remark = kids.value(QString::fromLatin1(b.remark).toUpper());
    // The remark is kept only when its element is present.
    if (!remark.isNull())
        b.remarkText = remark.text();
    for (RecordTableRef* t : {&b.extracts, &b.owners, &b.holders})
        (*t)->setFilter(QString());
}

// Empties the tables of one kind (the re-read reads into empty tables).
void clearExtracts(ExtractKind kind)
{
    // Removes every row of the extract, owner and holder tables; the relation table is left as it
    // is.
    const ExtractBlock b = blockOf(kind);
    for (RecordTableRef* t : {&b.extracts, &b.owners, &b.holders}) {
        RecordTable& table = **t;
        table.setFilter(QString());
        table.moveFirst();
        while (!table.isEOF())
            table.deleteCurrent();
    }
}

} // namespace

void Read712Extract()
{
    // Reads as many 7/12 records as the plot relation gives.
    readExtracts(ExtractKind::Form712);
}

void ReadPRCExtract()
{
    readExtracts(ExtractKind::PRC);
}

void ReadNAOrder()
{
    const xml::XmlNode block = ntsBlock("NAOrder");
    if (block.isNull())
        return;
    // Without its window the block is kept as written-back text.
    if (!present(QStringLiteral("frmNaOrder"))) {
        mdlProject::strNAOrderXML = WriteBack(block);
        return;
    }
    readFieldSection(proposalfile::NAOrder(), block);
}

void ReadULCScrutiny()
{
    // The ULC tables, the flags and the scrutiny window (ulc/mdlULC.h).
    mdlULC::ReadULCScrutiny(xmlDoc, [](const QString& where, const QString& what) { Fault(where, what); });
}

void ReadDiscretion()
{
    const xml::XmlNode revised = section("DISC-REV");
    const xml::XmlNode newCase = section("DISC-NEW");
    const QString revWindow = QStringLiteral("frmDiscretionrevisedCase");
    const QString newWindow = QStringLiteral("frmDiscretionNewCase");

    if (!revised.isNull()) {
        if (!present(revWindow)) {
            mdlProject::strDiscRevXML = WriteBack(revised);
        } else {
            const QList<xml::XmlNode> rows = elementsOf(revised);
            if (rows.size() > kRevisedRules)
                Fault(QStringLiteral("DISC-REV"), QStringLiteral("%1 rule rows, the window holds %2; the rows after %2 were left out")
                                                      .arg(rows.size())
                                                      .arg(kRevisedRules));
            // Each row is rule#C#D; row r fills element r of the three rule boxes, and a row
            // without exactly three values is skipped with a fault.
            for (int r = 0; r < rows.size() && r < kRevisedRules; ++r) {
                const QString where = QStringLiteral("DISC-REV/") + rows[r].nodeName();
                step(where, [&] {
                    const QStringList v = rows[r].text().split(QLatin1Char('#'));
                    if (v.size() != 3)
                        bad(quoted(rows[r].text()) + QStringLiteral(" is not three values joined by \"#\""));
                    putText(revWindow, QStringLiteral("txtRule"), v[0], where, r);
                    putText(revWindow, QStringLiteral("txtRuleC"), v[1], where, r);
                    putText(revWindow, QStringLiteral("txtRuleD"), v[2], where, r);
                });
            }
        }
    }
    if (!newCase.isNull()) {
        if (!present(newWindow)) {
            mdlProject::strDiscNewXML = WriteBack(newCase);
        } else if (!convert::TrimBlanks(newCase.text()).isEmpty()) {
            // The remarks given, the others as they were; a blank text gives none.
            const QStringList v = newCase.text().split(QLatin1Char('#'));
            if (v.size() > kNewCaseRules)
                Fault(QStringLiteral("DISC-NEW"), QStringLiteral("%1 remarks, the window holds %2; the rest were left out")
                                                      .arg(v.size())
                                                      .arg(kNewCaseRules));
            // Remark r goes to txtRule[r]; boxes past the remarks given keep what they held.
            for (int r = 0; r < v.size() && r < kNewCaseRules; ++r)
                step(QStringLiteral("DISC-NEW remark %1").arg(r + 1),
                     [&] { putText(newWindow, QStringLiteral("txtRule"), v[r], QStringLiteral("DISC-NEW remark %1").arg(r + 1), r); });
        }
    }
}

void ReadKeptSections()
{
    struct Kept {
        const char* element;
        QString& target;
    };
    const Kept kept[] = {
        {"ISSUEOFDRC", mdlProject::strIssueOfDRCXML},
        {"TRANSFERDRC", mdlProject::strDRCTransferXML},
        {"UTILIZATIONDRC", mdlProject::strUtilisationDRCXML},
    };
    for (const Kept& k : kept) {
        const xml::XmlNode node = section(k.element);
        // A section that is absent leaves its string as it was.
        if (!node.isNull())
            k.target = WriteBack(node);
    }
}

void ReadProposal(Reading reading, const QString& file)
{
    // Collects the faults of every reader for one summary at the end.
    FaultLog log;
    if (!xmlDoc.decodingNote().isEmpty())
        Fault(QStringLiteral("the whole file"), xmlDoc.decodingNote());
    // Each reader runs in its own step, so an exception escaping one ends only that reader,
    // labelled by its name.
    const auto run = [](const QString& reader, const std::function<void()>& action) { step(reader, action); };
    run(QStringLiteral("ReadAnnexureXML"), ReadAnnexureXML);
    // Must come before the extract readers, which read as many records as the relation gives.
    run(QStringLiteral("ReadPlotRelation"), ReadPlotRelation);
    run(QStringLiteral("Read712Extract"), Read712Extract);
    run(QStringLiteral("ReadPRCExtract"), ReadPRCExtract);
    run(QStringLiteral("ReadNAOrder"), ReadNAOrder);
    run(QStringLiteral("ReadULCScrutiny"), ReadULCScrutiny);
    // The discretion sections are read only when a file is opened.
    if (reading == Reading::FileOpen)
        run(QStringLiteral("ReadDiscretion"), ReadDiscretion);
    run(QStringLiteral("ReadKeptSections"), ReadKeptSections);
    log.show(file);
}

namespace {

bool documentLoaded()
{
    // Rereads need a document already read into xmlDoc.
    if (xmlDoc.isLoaded())
        return true;
    msg::MsgBox(QStringLiteral("No proposal file has been read yet; there is nothing to read again."),
                msg::vbInformation + msg::vbOKOnly, kReadTitle);
    return false;
}

} // namespace

void RereadNAOrder()
{
    if (!documentLoaded())
        return;
    FaultLog log;
    step(QStringLiteral("ReadNAOrder"), ReadNAOrder);
    // An empty file name gives the summary its general heading.
    log.show(QString());
}

void RereadExtracts(bool is712)
{
    if (!documentLoaded())
        return;
    FaultLog log;
    step(is712 ? QStringLiteral("Read712Extract") : QStringLiteral("ReadPRCExtract"), [is712] {
        // The tables are emptied first because the extract reader only adds rows; without this a
        // reread would double them.
        clearExtracts(is712 ? ExtractKind::Form712 : ExtractKind::PRC);
        is712 ? Read712Extract() : ReadPRCExtract();
    });
    log.show(QString());
}

QString WriteBack(const xml::XmlNode& element)
{
    QString content;
    const xml::XmlNodeList children = element.childNodes();
    // Element children are rebuilt through Element; every other node is written as its escaped
    // text.
    for (int i = 0, n = children.count(); i < n; ++i) {
        const xml::XmlNode child = children.item(i);
        content += child.isElement() ? WriteBack(child) : Escape(child.text());
    }
    return Element(element.nodeName(), content);
}

} // namespace ReadXML
