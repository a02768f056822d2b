#include "application/ProposalSections.h"

#include "application/CodeTables.h"
#include "application/DocCheckListRules.h"
#include "application/PaymentRules.h"
#include "platform/Controls.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/Guard.h"
#include "platform/RuntimeError.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/HeldOnce.h"
#include "proposalfile/NumberedRecords.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace proposalfile {

namespace {

using C = Coding;

template <class T>
T& controlAs(const QString& window, const char* name)
{
    return forms::ControlAs<T>(window, QLatin1String(name));
}

QString boxText(const QString& window, const char* name)
{
    return forms::Text(window, QLatin1String(name));
}

bool chosen(const QString& window, const char* name)
{
    return forms::Value(window, QLatin1String(name)) != 0;
}

// The proposed F.A.R: the number at the start of the box. A box holding a
// number in E notation as a file of an earlier version wrote it ("1E-05")
// is taken whole, not as its leading "1".
double farOf(const QString& text)
{
    if (convert::IsNumber(text)) {
        try {
            return convert::ToDouble(text);
        } catch (const RuntimeError&) {
            // beyond any number: the digits at its start, as for any other text
        }
    }
    return convert::LeadingNumber(text);
}

QString digit(const QString& window, const Slot& s)
{
    if (chosen(window, s.control))
        return QStringLiteral("1");
    if (chosen(window, s.control2))
        return QStringLiteral("0");
    return QStringLiteral("2");
}

void setText(const QString& window, const char* control, const QString& value, const QString& where)
{
    PutText(window, QLatin1String(control), value, where);
}

void choose(const QString& window, const char* control, bool on)
{
    forms::SetValue(window, QLatin1String(control), on ? 1 : 0);
}

// The list position whose caption the coding turns into the stored value.
int positionOf(const ComboBox& list, const std::function<bool(const QString& caption)>& matches)
{
    for (int i = 0; i < list.listCount(); ++i)
        if (matches(list.list(i)))
            return i;
    return -1;
}

// A list's code as the file holds it, read as the code alone: blanks,
// tabs and line breaks around it (a cell pasted from a sheet, Enter before
// the closing tag) are no part of it.
void setListByCode(const QString& window, const Slot& s, const QString& value, const QString& kind,
                   const std::function<bool(const QString& caption)>& matches)
{
    ComboBox& list = controlAs<ComboBox>(window, s.control);
    if (convert::TrimValueBlanks(value).isEmpty()) {
        list.setListIndex(-1);
        return;
    }
    const int position = positionOf(list, matches);
    if (position < 0)
        Bad(Quoted(value) + QStringLiteral(" is not a ") + kind + QStringLiteral(" of the list"));
    list.setListIndex(position);
}

// ---- one value: its write half and its read half -------------------------

// The value of one part as it is written, before escaping; `written` holds
// the parts of the same element written so far (for the gates).
QString partValue(const QString& window, const Slot& s, const QStringList& written)
{
    switch (s.coding) {
    case C::Text:
        return boxText(window, s.control);
    case C::Trimmed:
    case C::Applicant:
    case C::ListText:
    case C::AreaAllowed:
    case C::Carrier:
        return convert::TrimBlanks(boxText(window, s.control));
    case C::Date:
        return convert::FormatDate(controlAs<DatePicker>(window, s.control).value().date());
    case C::YesNo:
        if (s.gate >= 0 && (s.gate >= written.size() || written[s.gate] != QString(QLatin1Char(s.gateDigit))))
            return QStringLiteral("2");
        return digit(window, s);
    case C::YesNoArray: {
        const QString array = QLatin1String(s.control);
        return QString::number(mdlProject::YesNoCode(forms::Value(window, array, 1) != 0,
                                                     forms::Value(window, array, 0) != 0));
    }
    case C::CaseType:
        return codetables::CaseTypeCode(boxText(window, s.control));
    case C::ProposalType:
        return boxText(window, s.control);
    case C::ProposedProject:
        return codetables::ProposedProjectCode(boxText(window, s.control));
    case C::Sector: {
        const ComboBox& list = controlAs<ComboBox>(window, s.control);
        return list.listIndex() < 0 ? QString() : QString::number(list.itemDataAt(list.listIndex()));
    }
    case C::Zone:
        return codetables::ZoneCode(boxText(window, s.control));
    case C::Professional:
        if (chosen(window, "OptArch"))
            return QStringLiteral("ARCH");
        if (chosen(window, "OptLE"))
            return QStringLiteral("LE");
        return QStringLiteral("SE");
    case C::TotalFsi:
        return convert::FormatGeneral(farOf(boxText(window, s.control)));
    case C::PayMode:
        if (chosen(window, s.control))
            return QStringLiteral("CASH");
        if (chosen(window, s.control2))
            return QStringLiteral("PAYORDER");
        return QString();
    case C::Empty:
        return QString();
    }
    return QString();
}

void readYesNo(const QString& window, const Slot& s, const QString& value)
{
    const std::optional<qint32> digit = convert::WholeNumber(convert::AsciiDigits(value));
    if (!digit || *digit > 2)
        Bad(Quoted(value) + QStringLiteral(" is not 1, 0 or 2"));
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
    switch (s.coding) {
    case C::Text:
    case C::Trimmed:
    case C::TotalFsi:
    case C::AreaAllowed:
        setText(window, s.control, value, where);
        return;
    case C::Applicant:
        setText(window, s.control, value.section(QLatin1Char('~'), 0, 0), where);
        return;
    case C::ListText:
        setText(window, s.control, value, where);
        return;
    case C::Carrier:
        setText(window, s.control, convert::TrimValueBlanks(value), where);
        return;
    case C::Date: {
        const std::optional<QDate> date = convert::ParseDate(convert::AsciiDigits(value));
        if (!date)
            Bad(Quoted(value) + QStringLiteral(" is not a date"));
        controlAs<DatePicker>(window, s.control).setValue(*date);
        return;
    }
    case C::YesNo:
        readYesNo(window, s, value);
        return;
    case C::YesNoArray: {
        const std::optional<qint32> digit = convert::WholeNumber(convert::AsciiDigits(value));
        if (!digit || *digit > 2)
            Bad(Quoted(value) + QStringLiteral(" is not 1, 0 or 2"));
        const QString array = QLatin1String(s.control);
        forms::SetValue(window, array, *digit == 1 ? 1 : 0, 1);
        forms::SetValue(window, array, *digit == 0 ? 1 : 0, 0);
        return;
    }
    case C::CaseType: {
        const QString code = convert::TrimValueBlanks(value);
        setListByCode(window, s, value, QStringLiteral("case type"),
                      [&](const QString& caption) { return codetables::CaseTypeCode(caption) == code; });
        return;
    }
    case C::ProposedProject: {
        const QString code = convert::TrimValueBlanks(value);
        setListByCode(window, s, value, QStringLiteral("proposed project"),
                      [&](const QString& caption) { return codetables::ProposedProjectCode(caption) == code; });
        return;
    }
    case C::Zone: {
        const QString code = convert::TrimValueBlanks(value).toUpper();
        setListByCode(window, s, value, QStringLiteral("zone"),
                      [&](const QString& caption) { return codetables::ZoneCode(caption) == code; });
        return;
    }
    case C::ProposalType: {
        const QString wanted = convert::TrimValueBlanks(value).toUpper();
        setListByCode(window, s, value, QStringLiteral("proposal type"),
                      [&](const QString& caption) { return convert::TrimBlanks(caption).toUpper() == wanted; });
        return;
    }
    case C::Sector: {
        ComboBox& list = controlAs<ComboBox>(window, s.control);
        const QString number = convert::TrimValueBlanks(convert::AsciiDigits(value));
        if (number.isEmpty()) {
            list.setListIndex(-1);
            return;
        }
        if (!convert::IsNumber(number))
            Bad(Quoted(value) + QStringLiteral(" is not a village number"));
        const double wanted = convert::ToDouble(number);
        int found = -1;
        for (int i = 0; i < list.listCount(); ++i)
            if (double(list.itemDataAt(i)) == wanted)
                found = i;
        if (found < 0)
            Bad(QStringLiteral("the village number ") + Quoted(value) + QStringLiteral(" is not in the village list"));
        list.setListIndex(found);
        return;
    }
    case C::Professional: {
        const QString code = convert::TrimValueBlanks(value);
        const char* button = code == QLatin1String("ARCH") ? "OptArch"
                             : code == QLatin1String("LE") ? "OptLE"
                             : code == QLatin1String("SE") ? "OptSE"
                                                           : nullptr;
        if (!button)
            Bad(Quoted(value) + QStringLiteral(" is not ARCH, LE or SE"));
        choose(window, button, true);
        return;
    }
    case C::PayMode: {
        const QString code = convert::TrimValueBlanks(value);
        if (code == QLatin1String("CASH")) {
            choose(window, s.control, true);
            choose(window, s.control2, false);
        } else if (code == QLatin1String("PAYORDER")) {
            choose(window, s.control2, true);
            choose(window, s.control, false);
        } else {
            Bad(Quoted(value) + QStringLiteral(" is not CASH or PAYORDER"));
        }
        return;
    }
    case C::Empty:
        return;
    }
}

// THREE-TEXT's third part is written only while the ULC question is Yes.
bool partPresent(const QString& window, const Slot& s)
{
    if (s.coding == C::AreaAllowed)
        return chosen(window, "Opt2Y");
    return true;
}

// A value that reaches its box as text.
bool isText(Coding coding)
{
    return coding == C::Text || coding == C::Trimmed || coding == C::TotalFsi || coding == C::AreaAllowed
           || coding == C::Applicant || coding == C::ListText || coding == C::Carrier;
}

// A value whose box the window joins with others into a field string
// (`separator` between the fields): the separator's characters are left out
// and the change is noted, so the next save writes every field in its place.
QString withoutSeparator(const QString& value, const char* separator, const QString& where)
{
    if (!separator)
        return value;
    QString characters;
    for (const char* c = separator; *c; ++c)
        if (!characters.contains(QLatin1Char(*c)))
            characters += QLatin1Char(*c);
    QString kept = value;
    for (const QChar c : characters)
        kept.remove(c);
    if (kept.size() != value.size())
        Fault(where, QStringLiteral("%1 holds \"%2\", of the \"%3\" between the fields of its section; read without it")
                         .arg(QuotedBoth(value, kept).first, characters, QLatin1String(separator)));
    return kept;
}

QStringList cut(const QString& fieldString)
{
    return fieldString.split(QStringLiteral("$$"));
}

} // namespace

namespace {

// A box as a note names it: its caption, the first words of a long one
// (at most `longest` characters; none when so few say nothing), with its
// name.
QString boxName(const QString& window, const QString& control, int index, qsizetype longest)
{
    const QString name = index < 0 ? control : QStringLiteral("%1(%2)").arg(control).arg(index);
    QString caption = convert::TrimBlanks(ctl::CaptionOf(forms::ControlOf(window, control, index).widget()));
    caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (caption.size() > longest) {
        QString start = caption.left(qMax<qsizetype>(0, longest - 3));
        const qsizetype space = start.lastIndexOf(QLatin1Char(' '));
        if (caption[start.size()] != QLatin1Char(' ') && space > 0)
            start.truncate(space);
        caption = longest < 16 ? QString() : start.trimmed() + QStringLiteral("...");
    }
    if (caption.isEmpty())
        return name;
    return caption + QStringLiteral(" (") + name + QLatin1Char(')');
}

// Digits and points alone: what a box whose keys are digits and "." may
// hold as typed ("1.2.3", "."), and so what a file of this program holds.
bool typedWithNumberKeys(const QString& value)
{
    if (value.isEmpty())
        return false;
    for (const QChar c : value)
        if (!c.isDigit() && c != QLatin1Char('.'))
            return false;
    return true;
}

} // namespace

std::optional<QString> NumberForBox(const QString& value, const QString& where, const QString& window,
                                    const QString& control, int index, Number kind)
{
    // Digits of another script are the digits they are: the box gets them
    // as ASCII digits, whatever else the rule makes of the value. A tab or
    // a line break around a number is no part of it: the box gets the
    // number alone, which is what the next save writes.
    const QString ascii = convert::TrimCellBlanks(convert::AsciiDigits(value));
    if (kind == Number::Decimal && typedWithNumberKeys(ascii))
        return ascii;
    // A line of the fault box is kept to about this length where the box's
    // caption can give way (the value is quoted whole).
    constexpr qsizetype kLine = 160;
    constexpr qsizetype kCaption = 50;
    const bool whole = kind == Number::Whole;
    NumberNote n;
    // A value not taken is noted with what the next save writes in its
    // place, at the end of the line: room is kept for it.
    constexpr qsizetype kSaveWrites = 30;
    for (qsizetype longest = kCaption;; longest -= 4) {
        n = ReadNumberValue(value, boxName(window, control, index, longest), whole);
        if (n.note.isEmpty() || where.size() + 2 + n.note.size() + (n.value ? 0 : kSaveWrites) <= kLine || longest < 16)
            break;
    }
    if (!n.note.isEmpty())
        Fault(where, n.note, n.value ? Note::Plain : Note::Elsewhere);
    // A plain number goes into the box as the file holds it (its digits
    // ASCII, without a tab or line break around it), so a file saved again
    // keeps its bytes; one grouped in thousands as the number.
    return n.value && n.note.isEmpty() ? std::optional<QString>(ascii) : n.value;
}

QString MissingPart()
{
    using namespace mdlProject;
    const QString form = QStringLiteral("frmAnnexureA");
    if (strAnnexureBXML.isEmpty())
        return QStringLiteral("Fill Information regarding AnnexureB");
    if (forms::Text(form, QStringLiteral("txtSectFourVal")).isEmpty())
        return QStringLiteral("Fill Information regarding section IVs-V");
    if (forms::Text(form, QStringLiteral("txtDocChkList")).isEmpty())
        return QStringLiteral("Check the document checkList");
    if (forms::Text(form, QStringLiteral("txtPayDetail")).isEmpty())
        return QStringLiteral("Fill the Payment Detail Information");
    return QString();
}

// ---- one field ---------------------------------------------------------------

QStringList FieldValues(const FieldSection& section, const Field& field)
{
    QStringList written;
    for (const Slot& s : field.parts) {
        const QString window = QLatin1String(s.window ? s.window : section.window);
        if (!partPresent(window, s))
            break;
        written << partValue(window, s, written);
    }
    return written;
}

namespace {

// Is THREE-RAD's second question (ULC clearance) answered Yes in the file?
bool ulcClearanceYes(const FieldSection& s, const QStringList& texts)
{
    for (int i = 0; i < int(s.fields.size()); ++i) {
        if (qstrcmp(s.fields[i].element, "THREE-RAD") == 0) {
            const QStringList parts = texts[i].split(QLatin1Char('#'));
            return parts.size() > 1 && convert::WholeNumber(convert::AsciiDigits(parts[1])) == 1;
        }
    }
    return false;
}

// What the reader did with one field: the file's text and parts, and for
// each part where its notes go, whether its control was set from the file
// and the number a value grouped in thousands was given (its note names
// it). A note on a part (a text cut where its box ends, a separator left
// out) says what was done; what the next save writes is added to it once
// the section is read, unless the note named it.
struct PartRead {
    QString here;
    bool read = false;
    std::optional<QString> given;
};
struct FieldRead {
    int pos = 0;
    QString where;
    QString text;
    QStringList values;
    bool leftOut = false;    // too few or too many parts: none was read
    QList<PartRead> parts;
};

// What runs after each part the reader set (the field as read so far, the
// part's index, and whether setting it raised a handler, which alone can
// change other controls): the notes on what that answer cleared or changed.
using AfterPart = std::function<void(const FieldRead&, int, bool)>;

FieldRead readField(const FieldSection& s, int pos, const QStringList& texts, const AfterPart& afterPart = {})
{
    const QString window = QLatin1String(s.window);
    const Field& f = s.fields[pos];
    FieldRead out;
    out.pos = pos;
    out.where = QLatin1String(s.element) + QLatin1Char('/') + QLatin1String(f.element);
    out.text = texts[pos];
    const QString& where = out.where;
    const int most = int(f.parts.size());
    out.values = most == 1 ? QStringList{texts[pos]} : texts[pos].split(QLatin1Char('#'));
    const QStringList& values = out.values;
    for (int k = 0; k < qMax(most, int(values.size())); ++k)
        out.parts.append({most == 1 ? where : where + QStringLiteral(" value %1").arg(k + 1), false, std::nullopt});
    const int least = most - f.optionalParts;
    if (values.size() < least || values.size() > most) {
        Fault(where, QStringLiteral("%1 has %2 joined by \"#\", %3 are read; left out")
                         .arg(Quoted(texts[pos]), Counted(values.size(), QStringLiteral("value"), QStringLiteral("values")),
                              least == most ? QString::number(most) : QStringLiteral("%1 or %2").arg(least).arg(most)),
              Note::Elsewhere);
        out.leftOut = true;
        return out;
    }
    for (int k = 0; k < values.size(); ++k) {
        const Slot& slot = f.parts[k];
        // The area allowed only after a Yes to the ULC clearance (whose
        // click then works it out anew from the areas).
        if (slot.coding == C::AreaAllowed && !ulcClearanceYes(s, texts))
            continue;
        // A text that belongs to an answer of its group only after that answer.
        if (slot.coding != C::YesNo && slot.gate >= 0
            && convert::WholeNumber(convert::AsciiDigits(values[slot.gate])) != qint32(slot.gateDigit - '0'))
            continue;
        PartRead& part = out.parts[k];
        part.read = true;
        const quint64 raised = guard::raisedCount;
        const QString& here = part.here;
        const QString slotWindow = slot.window ? QLatin1String(slot.window) : window;
        Step(here, [&] {
            QString value = values[k];
            if (slot.number != Number::None) {
                // A number whole or not at all: the box never shows one
                // number while the window counts another.
                const std::optional<QString> number = NumberForBox(value, here, slotWindow, QLatin1String(slot.control), -1, slot.number);
                if (!number)
                    return;
                // A number grouped in thousands: its note names the
                // number given. Digits of another script, and tabs or
                // line breaks around the number, alone are noted with what
                // the save writes once the section is read.
                if (*number != convert::TrimCellBlanks(convert::AsciiDigits(value)))
                    part.given = *number;
                value = *number;
            } else if (isText(slot.coding)) {
                value = withoutSeparator(value, s.fieldSeparator, here);
            }
            try {
                readSlot(slotWindow, slot, value, here);
            } catch (const BadValue& b) {
                // A date, answer or code that is none: the control keeps
                // what it had.
                Fault(here, b.what, Note::Elsewhere);
            }
        });
        if (afterPart)
            afterPart(out, k, guard::raisedCount != raised);
    }
    return out;
}

// What the next save writes for each part of a field, from the controls as
// the reading left them.
using SaveValues = std::function<QStringList(const Field&)>;

// ---- the answer that cleared or changed a value -----------------------------

// How a note gives an answer read: the value the file holds there and, when
// the reader did not take it as read ("5" is no answer; a Yes whose click
// refused it), what the next save writes for it: "as \"0\"", "as \"5\",
// which the next save writes \"2\"".
QString readAs(const QString& read, const std::optional<QString>& written)
{
    QString text = QStringLiteral("as ") + Quoted(read);
    if (written && *written != convert::TrimBlanks(read))
        text += QStringLiteral(", which the next save writes ") + Quoted(*written);
    return text;
}

// A part the reader has just set, which may clear or change values read
// before it: its section, its field as read so far, its index, and what the
// next save writes for it now.
struct JustRead {
    const FieldSection* section = nullptr;
    const FieldRead* field = nullptr;
    int part = 0;
    const SaveValues* saveValues = nullptr;
    const PartRead& read() const { return field->parts[part]; }
    const Slot& slot() const { return section->fields[field->pos].parts[part]; }
    std::optional<QString> written() const
    {
        const QStringList values = (*saveValues)(section->fields[field->pos]);
        return part < values.size() ? std::optional(values[part]) : std::nullopt;
    }
};

// The same box: the same control of the same window.
bool sameBox(const FieldSection& a, const Slot& x, const FieldSection& b, const Slot& y)
{
    return x.control && y.control && qstrcmp(x.control, y.control) == 0
           && qstrcmp(x.window ? x.window : a.window, y.window ? y.window : b.window) == 0;
}

// A value the save writes no more: empty, left out, or an answer written
// "2" (none chosen).
bool clearedTo(const Slot& slot, const std::optional<QString>& written)
{
    return !written || written->isEmpty()
           || ((slot.coding == C::YesNo || slot.coding == C::YesNoArray) && *written == QLatin1String("2"));
}

// What an answer did to a value: the save writes it no more, writes
// another in place of the one read, or writes one where the file gives none.
enum class Did { Clears, Changes, Sets };

// What a note on a value read before `cause` adds: the answer that cleared
// or changed it (": ANNEXUREB/IsAnyAccessoryBldgProposed, read after it as
// \"0\", clears it"), or the value the cause put into the same box (", as
// ANNEXUREB/Average, read after it into the same box, holds"); on a value
// the file does not give, the answer that set it (": SECTION-I/THREE-RAD
// value 2, read as \"1\", sets it": the ULC clearance's Yes works out the
// area allowed). Nothing when something read between two sections did it.
QString whatDidIt(const FieldSection& s, const Slot& slot, const JustRead* cause, Did did)
{
    if (!cause)
        return QString();
    const QString readAsIt = readAs(cause->field->values.value(cause->part), cause->written());
    if (did == Did::Sets)
        return QStringLiteral(": %1, read %2, sets it").arg(cause->read().here, readAsIt);
    if (cause->read().read && sameBox(s, slot, *cause->section, cause->slot()))
        return QStringLiteral(", as %1, read after it into the same box, holds").arg(cause->read().here);
    return QStringLiteral(": %1, read after it %2, %3 it")
        .arg(cause->read().here, readAsIt, did == Did::Clears ? QStringLiteral("clears") : QStringLiteral("changes"));
}

// A Yes/No part written "2" because the part of its group it counts after
// does not carry its digit: the answer that did it, at the root of a chain
// (EIGHT-RAD value 5 counts after value 4, which counts after value 1: a No
// to value 1 clears value 5 by clearing value 4). Nothing for another part.
QString gateCause(const Field& f, const FieldRead& r, const QStringList& written, int k)
{
    const auto gatedOff = [&](const Slot& slot) {
        return slot.coding == C::YesNo && slot.gate >= 0 && written.value(slot.gate) != QString(QLatin1Char(slot.gateDigit));
    };
    const Slot& slot = f.parts[k];
    if (!gatedOff(slot) || written.value(k) != QLatin1String("2"))
        return QString();
    int root = slot.gate;
    while (root < int(f.parts.size()) && gatedOff(f.parts[root]) && f.parts[root].gate < root)
        root = f.parts[root].gate;
    if (root >= r.values.size() || root >= r.parts.size())
        return QString();
    const std::optional<QString> rootWritten = root < written.size() ? std::optional(written[root]) : std::nullopt;
    QString text = QStringLiteral(": %1, read %2, clears it").arg(r.parts[root].here, readAs(r.values[root], rootWritten));
    if (root != slot.gate)
        text += QStringLiteral(" by clearing value %1").arg(slot.gate + 1);
    return text;
}

// The ULC clearance (THREE-RAD value 2) among the fields of a section read,
// which the area allowed counts after: its place in `fields`, or -1.
int clearanceRead(const FieldSection& s, const QList<FieldRead>& fields)
{
    for (int i = 0; i < fields.size(); ++i)
        if (!fields[i].leftOut && qstrcmp(s.fields[fields[i].pos].element, "THREE-RAD") == 0 && fields[i].values.size() > 1)
            return i;
    return -1;
}

// The ULC clearance as a note on the area allowed gives it: "read as
// "0"", with what the next save writes for it.
QString clearanceReadAs(const FieldSection& s, const FieldRead& clearance, const SaveValues& saveValues)
{
    const QStringList written = saveValues(s.fields[clearance.pos]);
    return readAs(clearance.values[1], written.size() > 1 ? std::optional(written[1]) : std::nullopt);
}

// Why a part of the file was not read: the answer it belongs to, with the
// answer the file gives there. `written` is what the next save writes for
// the part's field; `fields` the section's fields read.
QString notReadBecause(const FieldSection& s, const Field& f, int k, const FieldRead& r, const QStringList& written,
                       const QList<FieldRead>& fields, const SaveValues& saveValues)
{
    const Slot& slot = f.parts[k];
    if (slot.coding == C::Empty)
        return QStringLiteral("the program keeps no value there");
    if (slot.coding == C::AreaAllowed) {
        const int clearance = clearanceRead(s, fields);
        return QStringLiteral("it counts only after a Yes to the ULC clearance (THREE-RAD value 2)")
               + (clearance < 0 ? QString() : QStringLiteral(", read ") + clearanceReadAs(s, fields[clearance], saveValues));
    }
    QString why = QStringLiteral("it counts only after a %1 to value %2")
                      .arg(slot.gateDigit == '0' ? QStringLiteral("No") : QStringLiteral("Yes"))
                      .arg(slot.gate + 1);
    if (slot.gate >= 0 && slot.gate < r.values.size())
        why += QStringLiteral(", read ")
               + readAs(r.values[slot.gate], slot.gate < written.size() ? std::optional(written[slot.gate]) : std::nullopt);
    return why;
}

// The area allowed read (the `index`th field read) that the next save
// leaves out as the ULC clearance is not Yes there (a Yes its click refused
// as the areas allow none): the clearance that did it.
QString clearanceCause(const FieldSection& s, const QList<FieldRead>& fields, int index, const SaveValues& saveValues)
{
    const int clearance = clearanceRead(s, fields);
    if (clearance < 0)
        return QString();
    return QStringLiteral(": %1, read %2%3, clears it")
        .arg(fields[clearance].parts[1].here, clearance > index ? QStringLiteral("after it ") : QString(),
             clearanceReadAs(s, fields[clearance], saveValues));
}

// The fields of the section being read, each with what the next save wrote
// for it once it was read whole and, for each part that an answer of the
// same section read after it has cleared or changed since, the last answer
// that did and what the save wrote then. The end of the section's reading
// names that answer in the note on the part (noteWhatTheSaveWrites).
class AnswersReadAfter {
public:
    AnswersReadAfter(const FieldSection& s, SaveValues saveValues) : m_section(s), m_saveValues(std::move(saveValues)) {}

    // After a part of a later field was set whose setting raised a handler
    // (one that raised none changed no field read before it: the section
    // holds each box once).
    void partRead(const JustRead& cause)
    {
        for (Earlier& e : m_fields) {
            const Field& f = m_section.fields[e.pos];
            const QStringList now = m_saveValues(f);
            if (now == e.written)
                continue;
            for (int k = 0; k < qMax(now.size(), e.written.size()) && k < int(f.parts.size()); ++k) {
                const std::optional<QString> was = k < e.written.size() ? std::optional(e.written[k]) : std::nullopt;
                const std::optional<QString> is = k < now.size() ? std::optional(now[k]) : std::nullopt;
                if (was == is || worksOut(f.parts[k]))
                    continue;
                const Did did = clearedTo(f.parts[k], is) ? Did::Clears : k < e.given ? Did::Changes : Did::Sets;
                e.changes.insert(k, {whatDidIt(m_section, f.parts[k], &cause, did), is});
            }
            e.written = now;
        }
    }
    // Once a field is read whole (the `index`th read of the section).
    void fieldRead(int index, const FieldRead& r)
    {
        const Field& f = m_section.fields[r.pos];
        if (!r.leftOut && !std::all_of(f.parts.begin(), f.parts.end(), worksOut))
            m_fields.append({index, r.pos, int(r.values.size()), m_saveValues(f), {}});
    }
    // What the note on part k of the `index`th field read adds when the
    // next save writes `written` there: the answer that did it, if one did.
    QString causeOf(int index, int k, const std::optional<QString>& written) const
    {
        for (const Earlier& e : m_fields)
            if (e.index == index && e.changes.contains(k) && e.changes.value(k).written == written)
                return e.changes.value(k).why;
        return QString();
    }

private:
    // A box the program works out (an amount, the payment's total) follows
    // every value read after it; its own notes say so.
    static bool worksOut(const Slot& slot) { return slot.number == Number::Computed; }

    struct Change {
        QString why;
        std::optional<QString> written;
    };
    struct Earlier {
        int index = 0;
        int pos = 0;
        int given = 0;    // the values the file gives
        QStringList written;
        QHash<int, Change> changes;
    };
    const FieldSection& m_section;
    SaveValues m_saveValues;
    QList<Earlier> m_fields;
};

// Places whose note made already names the value the next save writes there.
using Told = QHash<QString, QString>;

// Whether a box of the field `f` of an earlier section is one that the
// file's Annexure B, read after it, fills again (txtAverage: SECTION-II
// NINE-TEXT value 1 and ANNEXUREB Average): what the next save writes for
// the field is known only then.
bool filledAgainByAnnexureB(const FieldSection& s, const Field& f)
{
    const FieldSection& b = AnnexureB();
    if (&s == &b)
        return false;
    for (const xml::XmlNode& child : Section(b.element).elements()) {
        for (const Field& field : b.fields) {
            if (!(field.exactName ? child.nodeName() == QLatin1String(field.element) : child.isNamed(field.element)))
                continue;
            for (const Slot& box : field.parts)
                for (const Slot& other : f.parts)
                    if (box.control && other.control && qstrcmp(other.control, box.control) == 0
                        && qstrcmp(other.window ? other.window : s.window, box.window ? box.window : b.window) == 0)
                        return true;
        }
    }
    return false;
}

// ---- values an answer read later clears or changes -------------------------

// A field of a section compared already, with what the next save wrote for
// it then.
struct Compared {
    const FieldSection* section = nullptr;
    FieldRead read;
    SaveValues saveValues;
    QStringList written;
};

// The fields compared so far while the application's sections are read
// (SECTION-I to ANNEXUREB, one step of the read loop): a gate of a later
// section may still clear or change them.
QList<Compared>& comparedFields()
{
    static QList<Compared> fields;
    return fields;
}

// Whether the section is read in the step that reads SECTION-I to
// ANNEXUREB (the N.A. order, read on its own and again by its window, is
// not).
bool readWithTheApplication(const FieldSection& s)
{
    for (const TopSection& t : TopSections())
        if (qstrcmp(t.element, s.element) == 0)
            return t.step == ReadStep::Annexure;
    return false;
}

// After a part was read (`cause`; none when something read between two
// sections did it), each value of a field compared before that the next
// save now writes otherwise than it did then: the gating run by an answer
// read later cleared it (Annexure B's No to 21 a un-chooses 21 b, which
// SECTION-V holds), or another handler changed it, or a value read later
// into the same box replaced it. Each is noted with the value read, what
// the save writes and what did it; the value read does not reach the file.
// A field left out whole that Annexure B's box fills again is told by
// noteBoxesFilledAgain.
void noteLaterChanges(const JustRead* cause)
{
    for (Compared& c : comparedFields()) {
        const Field& f = c.section->fields[c.read.pos];
        const QStringList now = c.saveValues(f);
        if (now == c.written)
            continue;
        const QStringList before = std::exchange(c.written, now);
        if (c.read.leftOut) {
            bool same = false;
            for (const Slot& slot : f.parts)
                same = same || (cause && cause->read().read && sameBox(*c.section, slot, *cause->section, cause->slot()));
            const QString all = now.join(QLatin1Char('#'));
            if (!same && all != c.read.text)
                Fault(c.read.where, SaveWritesOtherwise(c.read.text, all) + whatDidIt(*c.section, Slot{}, cause, Did::Changes),
                      Note::Elsewhere);
            continue;
        }
        for (int k = 0; k < now.size() && k < c.read.values.size() && k < int(f.parts.size()); ++k) {
            const QString& inFile = c.read.values[k];
            if (now[k] == before.value(k) || now[k] == inFile)
                continue;
            const Slot& slot = f.parts[k];
            Fault(c.read.parts.value(k).here,
                  SaveWritesOtherwise(inFile, now[k])
                      + whatDidIt(*c.section, slot, cause, clearedTo(slot, now[k]) ? Did::Clears : Did::Changes),
                  Note::Elsewhere);
        }
    }
}

// A box a new window fills with the area allowed (the payment's area),
// which keeps that when the file's value was not taken, as the next save
// writes `written`: the ULC clearance whose Yes worked the area out
// (", the area allowed: SECTION-I/THREE-RAD value 2, read as \"1\", sets
// it"). Nothing for another box or value.
QString areaAllowedCause(const FieldSection& s, const Slot& slot, const QString& written)
{
    if (&s != &PaymentDetail() || qstrcmp(slot.control, "txtArea") != 0 || mdlProject::intAreaAllowed == 0
        || written != QString::number(mdlProject::intAreaAllowed))
        return QString();
    for (const Compared& c : comparedFields()) {
        const Field& f = c.section->fields[c.read.pos];
        if (c.section != &SectionI() || qstrcmp(f.element, "THREE-RAD") != 0 || c.read.leftOut || c.read.parts.size() < 2
            || !c.read.parts[1].read)
            continue;
        const QStringList now = c.saveValues(f);
        return QStringLiteral(", the area allowed: %1, read %2, sets it")
            .arg(c.read.parts[1].here, readAs(c.read.values.value(1), now.size() > 1 ? std::optional(now[1]) : std::nullopt));
    }
    return QString();
}

// Every value of the fields read that the next save writes otherwise than
// the file holds it is noted with what the save writes: a note on the value
// already made (one not taken, or a part left out) says it at its end,
// unless the value it names is the one written; any other change is a note
// of its own, after the section's. A value that an answer cleared or changed
// is noted with that answer: one of the section read after it (`later`), or
// the part of its own group it counts after.
void noteWhatTheSaveWrites(const FieldSection& s, const QList<FieldRead>& fields, FaultLog& held, const SaveValues& saveValues,
                           const AnswersReadAfter* later = nullptr, const Told& told = {})
{
    const bool laterGatesCount = readWithTheApplication(s);
    for (int index = 0; index < fields.size(); ++index) {
        const FieldRead& r = fields[index];
        const Field& f = s.fields[r.pos];
        const QStringList written = saveValues(f);
        if (laterGatesCount)
            comparedFields().append({&s, r, saveValues, written});
        if (r.leftOut) {
            // A field Annexure B fills a box of again is told once that is read.
            const QString all = written.join(QLatin1Char('#'));
            if (all != r.text && !filledAgainByAnnexureB(s, f))
                held.amend(held.lastAt(r.where), QStringLiteral("; ") + NextSaveWrites(all, r.text));
            continue;
        }
        for (int k = 0; k < qMax(r.values.size(), written.size()); ++k) {
            const std::optional<QString> inFile = k < r.values.size() ? std::optional(r.values[k]) : std::nullopt;
            const std::optional<QString> saved = k < written.size() ? std::optional(written[k]) : std::nullopt;
            if (inFile == saved)
                continue;
            const PartRead part = k < r.parts.size() ? r.parts[k] : PartRead{r.where + QStringLiteral(" value %1").arg(k + 1), false, std::nullopt};
            if (saved && told.contains(part.here) && told.value(part.here) == *saved)
                continue;
            const qsizetype line = held.lastAt(part.here);
            const QString readAfter = later ? later->causeOf(index, k, saved) : QString();
            if (!saved) {
                const QString leaves = QStringLiteral("the next save leaves it out");
                // An area allowed read that the save leaves out: the ULC
                // clearance, unless an answer read after it did it.
                QString cause = readAfter;
                if (cause.isEmpty() && part.read && f.parts[k].coding == C::AreaAllowed)
                    cause = clearanceCause(s, fields, index, saveValues);
                if (line >= 0)
                    held.amend(line, QStringLiteral("; ") + leaves + cause);
                else if (part.read || k >= int(f.parts.size()))
                    Fault(part.here, QStringLiteral("%1 was read; %2").arg(Quoted(*inFile), leaves) + cause, Note::Elsewhere);
                else
                    Fault(part.here,
                          QStringLiteral("%1 was not read, as %2; %3")
                              .arg(Quoted(*inFile), notReadBecause(s, f, k, r, written, fields, saveValues), leaves),
                          Note::Elsewhere);
            } else if (!inFile) {
                // A value the file lacks that an answer read after its
                // field set (the area allowed, which the ULC clearance's
                // Yes works out): that answer.
                Fault(part.here, QStringLiteral("the file gives no value %1; %2").arg(k + 1).arg(NextSaveWrites(*saved)) + readAfter);
            } else if (!part.read && line < 0 && k < int(f.parts.size())) {
                Fault(part.here,
                      QStringLiteral("%1 was not read, as %2; %3")
                          .arg(QuotedBoth(*inFile, *saved).first, notReadBecause(s, f, k, r, written, fields, saveValues),
                               NextSaveWrites(*saved, inFile)),
                      Note::Elsewhere);
            } else {
                // The answer that did it: one read after it, else (for a
                // value taken as read) the part of its group it counts
                // after, else (for the payment's area not taken) the ULC
                // clearance that worked out the area allowed it keeps.
                QString cause = readAfter;
                if (cause.isEmpty() && line < 0 && k < int(f.parts.size()))
                    cause = gateCause(f, r, written, k);
                if (cause.isEmpty() && !part.given && k < int(f.parts.size()))
                    cause = areaAllowedCause(s, f.parts[k], *saved);
                const QString was = line >= 0 ? held.lines().at(line) : QString();
                NoteSaveWrites(held, part.here, *inFile, *saved, part.given);
                const qsizetype noted = held.lastAt(part.here);
                if (!cause.isEmpty() && noted >= 0 && (noted != line || held.lines().at(noted) != was))
                    held.amend(noted, cause);
            }
        }
    }
}

// ---- a section read by position ---------------------------------------------

// Reads the section's fields in its read order; then `beforeCheck` (notes
// of the section's own) runs and every value the next save writes
// otherwise is noted, the notes held until then.
void readFieldSection(const FieldSection& s, const xml::XmlNode& node, const SaveValues& saveValues = {},
                      const std::function<Told()>& beforeCheck = {})
{
    const QList<xml::XmlNode> kids = node.elements();
    if (kids.size() < ChildCount(s))
        return; // refused by the check; a document read unchecked is read no further
    FaultLog held(true);
    NoteTextAmongElements(node, QLatin1String(s.element));
    QStringList texts;
    for (int i = 0; i < ChildCount(s); ++i)
        texts << ValueText(kids[i], QLatin1String(s.element) + QLatin1Char('/') + QLatin1String(s.fields[i].element));
    // A child after the section's own is none of them: left out, quoted whole.
    for (qsizetype i = ChildCount(s); i < kids.size(); ++i)
        Fault(QLatin1String(s.element) + QLatin1Char('/') + kids[i].nodeName(),
              QStringLiteral("stands after the %1 elements of %2; %3 was left out; the next save leaves it out")
                  .arg(ChildCount(s))
                  .arg(QLatin1String(s.element), QuotedElement(kids[i])),
              Note::Elsewhere);
    const bool laterGatesCount = readWithTheApplication(s);
    if (&s == &SectionI())
        comparedFields().clear();   // the first section of a reading
    if (laterGatesCount)
        noteLaterChanges(nullptr);
    const SaveValues values = saveValues ? saveValues : [&s](const Field& f) { return FieldValues(s, f); };
    AnswersReadAfter later(s, values);
    QList<FieldRead> read;
    for (int pos : s.readOrder) {
        read.append(readField(s, pos, texts, [&](const FieldRead& r, int k, bool handled) {
            const JustRead cause{&s, &r, k, &values};
            if (laterGatesCount)
                noteLaterChanges(&cause);
            if (handled)
                later.partRead(cause);
        }));
        later.fieldRead(int(read.size()) - 1, read.last());
    }
    // A child no control takes (TIKANO) is written empty.
    for (int pos = 0; pos < ChildCount(s); ++pos) {
        if (std::find(s.readOrder.begin(), s.readOrder.end(), pos) != s.readOrder.end())
            continue;
        const QString where = QLatin1String(s.element) + QLatin1Char('/') + QLatin1String(s.fields[pos].element);
        read.append({pos, where, texts[pos], {texts[pos]}, false, {{where, false, std::nullopt}}});
    }
    const Told told = beforeCheck ? beforeCheck() : Told();
    noteWhatTheSaveWrites(s, read, held, values, &later, told);
}

} // namespace

QString FieldString(const FieldSection& section)
{
    QStringList fields;
    for (const Field& field : section.fields)
        fields << FieldValues(section, field).join(QLatin1Char('#'));
    return fields.join(QStringLiteral("$$"));
}

QString WriteFromControls(const FieldSection& section)
{
    QString children;
    for (const Field& field : section.fields) {
        QStringList escaped;
        for (const QString& part : FieldValues(section, field))
            escaped << Escape(part);
        children += Element(QLatin1String(field.element), escaped.join(QLatin1Char('#')));
    }
    return Element(QLatin1String(section.element), children);
}

QString WriteChildren(const FieldSection& section, const QString& fieldString, int from, int count)
{
    return WriteChildren(section, fieldString.isEmpty() ? QStringList() : cut(fieldString), from, count);
}

QString WriteChildren(const FieldSection& section, const QStringList& parts, int from, int count)
{
    QString children;
    for (int k = 0; k < count; ++k) {
        const QString value = k < parts.size() ? parts[k] : QString();
        children += Element(QLatin1String(section.fields[from + k].element), Escape(value));
    }
    return children;
}


// ---- the sections --------------------------------------------------------

namespace {

const char* const kForm = "frmAnnexureA";

QString formText(const char* box)
{
    return forms::Text(QLatin1String(kForm), QLatin1String(box));
}

// SECTION-IV and SECTION-V: from the continuation's field strings, which the
// application form keeps in its hidden boxes; read back into the
// continuation's controls.
void writeFieldString(QString& doc, const FieldSection& s, const char* carrier)
{
    doc += Element(QLatin1String(s.element), WriteChildren(s, formText(carrier), 0, ChildCount(s)));
}

// DOCCHKLIST: the checklists' text as the application form keeps it (the
// checklists' saves join it with checklist::ItemText); read item by item
// into the two checklists, taken apart and placed on their documents by
// checklist::PlaceItems.
void writeChecklist(QString& doc)
{
    doc += Element(QStringLiteral("DOCCHKLIST"), Escape(formText("txtDocChkList")));
}

// One item on its document: each part on its own, so a damaged flag or page
// number is left out and the item's other parts are read.
void clearChecklistDocument(int i)
{
    const QString window = ChecklistWindow(i);
    forms::SetValue(window, QStringLiteral("Check1"), 0, i);
    forms::SetText(window, QStringLiteral("txtDocPageNo"), QString(), 2 * i);
    forms::SetText(window, QStringLiteral("txtDocPageNo"), QString(), 2 * i + 1);
}

void readChecklistItem(int i, const checklist::ItemParts& item, FaultLog& log)
{
    const QString here = QStringLiteral("DOCCHKLIST item %1").arg(i + 1);
    // The document holds what its item says, nothing of an earlier reading.
    Step(here, [&] { clearChecklistDocument(i); });
    if (item.tooManyParts()) {
        Fault(here,
              Quoted(item.text) + QStringLiteral(" is not flag-from-to; left out; ")
                  + NextSaveWrites(checklist::ItemText({i, false, QString(), QString()})),
              Note::Elsewhere);
        return;
    }
    const QString window = ChecklistWindow(i);
    // A save writes every item whole; one without its pages is noted now,
    // not first when a save refuses it. The parts given are read.
    if (item.tooFewParts() && !item.text.isEmpty())
        Fault(here, Quoted(item.text) + (item.parts.size() == 1 ? QStringLiteral(" has no From and no To page")
                                                                : QStringLiteral(" has no To page"))
                        + QStringLiteral(" (not flag-from-to); the parts given were read"));
    // A page number given ticks its document as it arrives, whatever the
    // flag says.
    bool pagesTick = false;
    for (const std::optional<QString>& page : item.pages)
        pagesTick = pagesTick || (page && checklist::PageTicks(*page));
    Step(here, [&] {
        if (!item.ticked) {
            Fault(here,
                  Quoted(item.text) + QStringLiteral(": the flag ") + Quoted(item.parts[0])
                      + (pagesTick ? QStringLiteral(" is not 1 or 0; left out, and the document is ticked by its pages")
                                   : QStringLiteral(" is not 1 or 0; left out")),
                  Note::Elsewhere);
            return;
        }
        if (*item.ticked)
            forms::SetValue(window, QStringLiteral("Check1"), 1, i);
        else if (pagesTick)
            Fault(here, Quoted(item.text) + QStringLiteral(": the flag 0 leaves the document unticked, but it has pages; the "
                                                           "document is ticked by its pages"));
    });
    // The pages that are no page number, in one note.
    QStringList notPages;
    for (int p = 0; p < item.pages.size(); ++p)
        if (!item.pages[p])
            notPages << Quoted(item.parts[p + 1]);
    if (!notPages.isEmpty())
        Fault(here,
              Quoted(item.text) + QStringLiteral(": ") + notPages.join(QStringLiteral(" and "))
                  + (notPages.size() == 1 ? QStringLiteral(" is not a page number; left out")
                                          : QStringLiteral(" are not page numbers; left out")),
              Note::Elsewhere);
    for (int p = 0; p < item.pages.size(); ++p) {
        if (!item.pages[p])
            continue;
        Step(here, [&] {
            if (item.grouped[p])
                Fault(here, Quoted(item.text) + QStringLiteral(": ") + Quoted(item.parts[p + 1])
                                + QStringLiteral(" has thousands grouping; the page was read as ") + *item.pages[p]);
            if (!item.pages[p]->isEmpty())
                PutText(window, QStringLiteral("txtDocPageNo"), *item.pages[p], here, 2 * i + p);
        });
    }
    // The document as the reading left it: ticked without a page (1-0-0,
    // 1--, 1-5-, a two-part 1-5, 0-5- ticked by its page), it stops the next
    // save, which asks for the page, and the item's note says so (the note
    // on the page not read ends with it); otherwise the save writes its item
    // as the checklists join it, and an item written otherwise than read is
    // noted with both.
    const bool ticked = forms::Value(window, QStringLiteral("Check1"), i) != 0;
    const QString from = forms::Text(window, QStringLiteral("txtDocPageNo"), 2 * i);
    const QString to = forms::Text(window, QStringLiteral("txtDocPageNo"), 2 * i + 1);
    const bool noFrom = ticked && convert::TrimBlanks(from).isEmpty();
    const bool noTo = ticked && convert::TrimBlanks(to).isEmpty();
    const qsizetype line = log.lastAt(here);
    if (noFrom || noTo) {
        const QString missing = noFrom && noTo ? QStringLiteral("From and To pages")
                                : noFrom       ? QStringLiteral("From page")
                                               : QStringLiteral("To page");
        if (line >= 0)
            log.amend(line, QStringLiteral("; the document is ticked without its %1; a save asks for it").arg(missing));
        else
            Fault(here, Quoted(item.text) + QStringLiteral(" is ticked without its %1; a save asks for it").arg(missing));
        return;
    }
    NoteSaveWrites(log, here, item.text, checklist::ItemText({i, ticked, from, to}));
}

// A checklist of another count than the windows' documents: an item was
// added or lost somewhere, so no item can be matched to its document and
// none is placed. The note says so with the text read and what the next
// save writes (every document unticked), and lists the items the file
// ticked with their pages, so the user can tick them again; the list takes
// as many lines as it needs, each short enough to be read at a glance.
void noteUnplacedChecklist(const QString& text, const checklist::PlacedItems& items)
{
    const QString where = QStringLiteral("DOCCHKLIST");
    QStringList ticked;
    for (int i = 0; i < items.count(); ++i) {
        const QString t = checklist::TickedItem(i + 1, items.items[i]);
        if (!t.isEmpty())
            ticked << t;
    }
    QStringList unticked;
    for (int i = 0; i < kChecklistItems; ++i)
        unticked << checklist::ItemText({i, false, QString(), QString()});
    const QString written = unticked.join(QLatin1Char(checklist::kItemSeparator));
    Fault(where, QStringLiteral("%1 has %2, the windows hold %3, so no item can be matched to its document: every document "
                                "was left unticked; %4; %5")
                     .arg(QuotedBoth(text, written).first, Counted(items.count(), QStringLiteral("item"), QStringLiteral("items")),
                          QString::number(kChecklistItems),
                          ticked.isEmpty() ? QStringLiteral("the file ticks none")
                                           : QStringLiteral("the file ticks %1 (below)")
                                                 .arg(Counted(ticked.size(), QStringLiteral("item"), QStringLiteral("items"))),
                          NextSaveWrites(written, text)),
          Note::Elsewhere);
    // The items ticked in the file follow the note, also first in the box.
    const QString lead = where + QStringLiteral(": ") + QStringLiteral("ticked in the file: ");
    constexpr qsizetype kLongest = 160;
    QString line;
    for (const QString& t : ticked) {
        if (!line.isEmpty() && lead.size() + line.size() + 2 + t.size() > kLongest) {
            Fault(where, QStringLiteral("ticked in the file: ") + line, Note::Elsewhere);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral("; ")) + t;
    }
    if (!line.isEmpty())
        Fault(where, QStringLiteral("ticked in the file: ") + line, Note::Elsewhere);
}

void readChecklist(const xml::XmlNode& node)
{
    if (node.isNull())
        return;
    const QString text = ValueText(node, QStringLiteral("DOCCHKLIST"));
    const checklist::PlacedItems items = checklist::PlaceItems(text, kChecklistItems);
    if (!items.placed) {
        noteUnplacedChecklist(text, items);
        // No tick of an earlier reading stays either.
        for (int i = 0; i < kChecklistItems; ++i)
            Step(QStringLiteral("DOCCHKLIST item %1").arg(i + 1), [&] { clearChecklistDocument(i); });
        return;
    }
    FaultLog held(true);
    for (int i = 0; i < kChecklistItems; ++i)
        readChecklistItem(i, items.items[i], held);
}

// PAYMENTDETAIL: the first children from the payment window's field
// string, the second scrutiny-fee set from its own; read back into the
// payment window's controls.
void writePayment(QString& doc)
{
    // The second scrutiny-fee set starts with "$$": its part 0 is empty.
    const QString& second = mdlProject::strPayDetail2;
    const QStringList parts = second.isEmpty() ? QStringList() : cut(second).mid(1);
    doc += Element(QLatin1String(PaymentDetail().element),
                   WriteChildren(PaymentDetail(), formText("txtPayDetail"), 0, kPayDetailFields)
                       + WriteChildren(PaymentDetail(), parts, kPayDetailFields, kPayDetail2Fields));
}

// A payment value that the payment window's save refuses (a special
// character in a bank detail; the unseen rate takes a number only): noted
// at reading, naming the box, so the user learns of it before a save stops
// there and empties the box.
// The position of the payment child a box's value goes to (-1: none).
int paymentChildOf(const char* control)
{
    const std::vector<Field>& fields = PaymentDetail().fields;
    for (int i = 0; i < int(fields.size()); ++i)
        if (fields[i].parts.size() == 1 && qstrcmp(fields[i].parts.front().control, control) == 0)
            return i;
    return -1;
}

// "RATEDEVCOM" for the box txtDevRateC.
QString paymentElementOf(const char* control)
{
    const int i = paymentChildOf(control);
    return i < 0 ? QLatin1String(control) : QLatin1String(PaymentDetail().fields[i].element);
}

// "PAYMENTDETAIL/RATEDEVCOM" for the box txtDevRateC.
QString paymentPlaceOf(const char* control)
{
    return QLatin1String(PaymentDetail().element) + QLatin1Char('/') + paymentElementOf(control);
}

void notePaymentRefusals()
{
    const QString window = QLatin1String(PaymentDetail().window);
    const auto text = [&](const char* control) { return boxText(window, control); };
    const QList<payment::Refusal> refused = payment::SaveRefusals(text("txtRate"), chosen(window, "OptCash"), text("txtChqDraftNo"),
                                                                   text("txtBankNm"), text("txtBranchNm"));
    for (const payment::Refusal& r : refused) {
        const char* control = payment::BoxControl(r.box);
        Fault(paymentPlaceOf(control),
              Quoted(text(control)) + QStringLiteral(": ") + payment::BoxCaption(r.box)
                  + QStringLiteral(" holds a character the payment window's save refuses ([!@#$%^&*]); a save stops "
                                   "there and empties the box"));
    }
}

// What the payment window's save writes for a field: every blank box as
// 0.00, the amount of a row whose area or rate is blank worked out again
// (0.00), and the total as the sum of the amounts and fees so written.
QStringList paymentSaveValues(const Field& f)
{
    const FieldSection& s = PaymentDetail();
    const QString window = QLatin1String(s.window);
    QStringList values = FieldValues(s, f);
    const Slot& slot = f.parts.front();
    if (slot.coding != C::Text && slot.coding != C::Trimmed)
        return values;
    const auto saved = [&](const char* box) {
        for (const payment::FeeRowBoxes& row : payment::kFeeRows)
            if (qstrcmp(row.amount, box) == 0
                && payment::SaveReworks(row, boxText(window, row.area), boxText(window, row.rate), boxText(window, row.amount)))
                return QStringLiteral("0.00");
        const QString text = boxText(window, box);
        return convert::TrimBlanks(text).isEmpty() ? QStringLiteral("0.00") : text;
    };
    if (qstrcmp(slot.control, "txtGrandTotal") == 0) {
        QStringList amounts{saved("txtCompoundFees"), saved("txtOther")};
        for (const payment::FeeRowBoxes& row : payment::kFeeRows)
            amounts << saved(row.amount);
        const QString total = payment::GrandTotal(amounts);
        return {total.isEmpty() ? saved(slot.control) : total};
    }
    // A box the save fills or works out again, or the value as its coding writes it.
    const QString box = saved(slot.control);
    return {box == boxText(window, slot.control) ? values.value(0) : box};
}

// An amount read while its row's area or rate is empty (none in the file,
// or one not taken): the payment window's save writes the empty box as
// 0.00 and works the amount out again from it, so the amount read does not
// reach the next file. Noted at reading, naming the box and the amount as
// the file holds it, in the file's order.
void notePaymentAmountsReworked(const QStringList& texts, Told& told)
{
    const QString window = QLatin1String(PaymentDetail().window);
    std::vector<payment::FeeRowBoxes> rows(payment::kFeeRows.begin(), payment::kFeeRows.end());
    std::stable_sort(rows.begin(), rows.end(), [](const payment::FeeRowBoxes& a, const payment::FeeRowBoxes& b) {
        return paymentChildOf(a.amount) < paymentChildOf(b.amount);
    });
    for (const payment::FeeRowBoxes& row : rows) {
        const QString amount = boxText(window, row.amount);
        const payment::Reworked empty = payment::SaveReworks(row, boxText(window, row.area), boxText(window, row.rate), amount);
        if (!empty)
            continue;
        const QString what = empty.area && empty.rate
                                 ? QStringLiteral("the area and the rate are empty: the next save writes both as 0.00")
                             : empty.area ? QStringLiteral("the area is empty: the next save writes it as 0.00")
                                          : QStringLiteral("the rate is empty: the next save writes it as 0.00");
        Fault(paymentPlaceOf(empty.area ? row.area : row.rate),
              QStringLiteral("%1 and works %2 (%3 read) out again%4, as 0.00")
                  .arg(what, paymentElementOf(row.amount), Quoted(texts.value(paymentChildOf(row.amount), amount)),
                       empty.area && empty.rate ? QString() : QStringLiteral(" from it")));
        for (const char* box : {row.area, row.rate, row.amount})
            told.insert(paymentPlaceOf(box), QStringLiteral("0.00"));
    }
}

// The total read is not kept: the window sums the amounts and fees read
// into it as they arrive, and the payment window's save sums them again as
// it writes them (an amount it works out again as 0.00). A total read that
// is not the sum the save writes is noted with that sum, which the save
// writes in its place; one that is that sum as another text ("66142.5")
// is noted as any other value, and one that is no number was noted
// already. The window's own sum of the amounts read is named nowhere: no
// save writes it while an amount is worked out again.
void notePaymentTotal(const QStringList& texts, Told& told)
{
    const FieldSection& s = PaymentDetail();
    const char* const totalBox = "txtGrandTotal";
    const int at = paymentChildOf(totalBox);
    if (at < 0 || texts.size() < ChildCount(s))
        return;
    const QString read = texts[at];
    const QString written = paymentSaveValues(s.fields[at]).value(0);
    const convert::DecimalRead number = convert::ReadDecimal(read);
    if ((!number.plain && !convert::TrimBlanks(read).isEmpty()) || !convert::IsNumber(written))
        return;
    try {
        const double total = number.plain ? convert::ToDouble(*number.plain) : 0.0;
        if (qAbs(total - convert::ToDouble(written)) < 0.005)
            return;
    } catch (const RuntimeError&) {
        return;   // a figure too large to be a number is no total to compare
    }
    Fault(paymentPlaceOf(totalBox),
          QStringLiteral("%1 is not the sum of the amounts and fees as the next save writes them; the total read was not "
                         "kept: %2, their sum")
              .arg(QuotedBoth(read, written).first, NextSaveWrites(written, read)),
          Note::Elsewhere);
    told.insert(paymentPlaceOf(totalBox), written);
}

void readPayment(const xml::XmlNode& node)
{
    readFieldSection(PaymentDetail(), node, paymentSaveValues, [&node] {
        QStringList texts;
        for (const xml::XmlNode& kid : node.elements())
            texts << kid.text();
        Told told;
        notePaymentRefusals();
        notePaymentAmountsReworked(texts, told);
        notePaymentTotal(texts, told);
        return told;
    });
}

// A box that a section read before and Annexure B both fill (txtAverage:
// SECTION-II NINE-TEXT value 1 and ANNEXUREB Average): Annexure B, read
// after, decides what the next save writes for both. The value of the
// earlier section it replaces is noted as it is read (noteLaterChanges); a
// field of the earlier section left out whole (too few or too many values)
// is told here what the next save writes for it, at the end of its note,
// which `earlier` (the log that holds the earlier sections' notes) keeps.
void noteBoxesFilledAgain(const QList<FieldRead>& read, FaultLog* earlier)
{
    const FieldSection& b = AnnexureB();
    for (const FieldRead& r : read) {
        const Field& field = b.fields[r.pos];
        for (int k = 0; k < int(field.parts.size()) && k < r.parts.size(); ++k) {
            const Slot& box = field.parts[k];
            if (!box.control)
                continue;
            const char* window = box.window ? box.window : b.window;
            for (const FieldSection* s : {&SectionI(), &SectionII(), &SectionIII(), &SectionIV(), &SectionV()}) {
                const QList<xml::XmlNode> kids = Section(s->element).elements();
                for (int pos = 0; pos < ChildCount(*s) && pos < kids.size(); ++pos) {
                    const Field& f = s->fields[pos];
                    for (int j = 0; j < int(f.parts.size()); ++j) {
                        const Slot& other = f.parts[j];
                        if (!other.control || qstrcmp(other.control, box.control) != 0
                            || qstrcmp(other.window ? other.window : s->window, window) != 0)
                            continue;
                        const QString text = kids[pos].text();
                        const QStringList inFile = f.parts.size() == 1 ? QStringList{text} : text.split(QLatin1Char('#'));
                        if (inFile.size() >= int(f.parts.size()) - f.optionalParts && inFile.size() <= int(f.parts.size()))
                            continue;
                        const QString all = FieldValues(*s, f).join(QLatin1Char('#'));
                        if (all == text)
                            continue;
                        const QString place = QLatin1String(s->element) + QLatin1Char('/') + QLatin1String(f.element);
                        const QString saves = QStringLiteral("%1, value %2 as %3, read after it into the same box, holds")
                                                  .arg(NextSaveWrites(all, text), QString::number(j + 1), r.parts[k].here);
                        const qsizetype line = earlier ? earlier->lastAt(place) : -1;
                        if (line >= 0)
                            earlier->amend(line, QStringLiteral("; ") + saves);
                        else
                            Fault(place, QStringLiteral("%1 was left out; %2").arg(Quoted(text), saves), Note::Elsewhere);
                    }
                }
            }
        }
    }
}

// ANNEXUREB: written whole by its owner (AnnexureBWriter.cpp) from the
// table; read here by element name into the same controls. Each element
// is found wherever it stands, and the elements are set in the table's
// order, the order the writer writes them: an answer clears or un-chooses
// the values it gates before they arrive, as in a file the program wrote,
// whatever order the file holds them in. The notes on the children
// themselves (a copy, a child of no element's name, a tag with one change,
// elements inside a value) follow the file's order.
void readAnnexureB(const xml::XmlNode& node)
{
    const FieldSection& s = AnnexureB();
    QStringList texts;
    for (int i = 0; i < ChildCount(s); ++i)
        texts << QString();
    FaultLog* const earlier = FaultLog::current();
    FaultLog held(true);
    noteLaterChanges(nullptr);
    const SaveValues values = [&s](const Field& f) { return FieldValues(s, f); };
    AnswersReadAfter later(s, values);
    // Each element is the first child of its name; one no child names is
    // the child whose tag is its name with one change, when that tag fits
    // no other element no child names. Any other child of an element's
    // name, or whose tag fits only an element a child of its name holds,
    // is a copy; a child of no element's name is none of Annexure B. Both
    // are left out, quoted whole.
    NoteTextAmongElements(node, QStringLiteral("ANNEXUREB"));
    const QList<xml::XmlNode> kids = node.elements();
    QList<int> field(kids.size(), -1);
    QList<int> childOf(ChildCount(s), -1);   // the child each element is read from
    QList<bool> copy(kids.size(), false);
    for (int c = 0; c < kids.size(); ++c) {
        for (int i = 0; i < ChildCount(s) && field[c] < 0; ++i)
            if (s.fields[i].exactName ? kids[c].nodeName() == QLatin1String(s.fields[i].element)
                                      : kids[c].isNamed(s.fields[i].element))
                field[c] = i;
        if (field[c] < 0)
            continue;
        if (childOf[field[c]] < 0)
            childOf[field[c]] = c;
        else
            copy[c] = true;
    }
    QList<bool> nearName(kids.size(), false);
    {
        const QList<int> named = childOf;
        // The one element the tag fits, among those no child names, else
        // among the others.
        const auto fitsOne = [&](const QString& tag, bool lacking) {
            int fits = -1, fitting = 0;
            for (int i = 0; i < ChildCount(s); ++i)
                if ((named[i] < 0) == lacking && OneChangeFrom(tag, QString::fromLatin1(s.fields[i].element))) {
                    fits = i;
                    ++fitting;
                }
            return std::pair{fits, fitting};
        };
        for (int c = 0; c < kids.size(); ++c) {
            if (field[c] >= 0)
                continue;
            const auto [lacking, among] = fitsOne(kids[c].nodeName(), true);
            if (among > 1)
                continue;
            if (lacking >= 0) {
                field[c] = lacking;
                if (childOf[lacking] < 0) {
                    childOf[lacking] = c;
                    nearName[c] = true;
                } else {
                    copy[c] = true;
                }
                continue;
            }
            const auto [held, heldAmong] = fitsOne(kids[c].nodeName(), false);
            if (heldAmong == 1) {
                field[c] = held;
                copy[c] = true;
            }
        }
    }
    // The children's own notes, and the text of each element's child, in
    // the file's order: those of every child up to `last` not noted yet.
    int noted = 0;
    const auto noteChildrenTo = [&](int last) {
        for (; noted <= last; ++noted) {
            const int c = noted;
            const xml::XmlNode& child = kids[c];
            const int pos = field[c];
            const QString here = QStringLiteral("ANNEXUREB/") + child.nodeName();
            if (pos < 0) {
                Fault(here,
                      QStringLiteral("is no element of Annexure B; %1 was left out; the next save leaves it out").arg(QuotedElement(child)),
                      Note::Elsewhere);
                continue;
            }
            const QString name = QLatin1String(s.fields[pos].element);
            if (copy[c]) {
                Fault(QStringLiteral("ANNEXUREB"),
                      QStringLiteral("another %1 %2 the one read, %3, was not read; the next save leaves it out")
                          .arg(name, c < childOf[pos] ? QStringLiteral("before") : QStringLiteral("after"), QuotedElement(child)),
                      Note::Elsewhere);
                continue;
            }
            if (nearName[c])
                Fault(here, QStringLiteral("read as %1, which ANNEXUREB lacks, as its tag is that name written with one change; the "
                                           "next save writes it as %1")
                                .arg(name));
            texts[pos] = ValueText(child, QStringLiteral("ANNEXUREB/") + name);
        }
    };
    // The elements in the table's order, each once the children up to its
    // own are noted: a file in the writer's order is noted child by child
    // as it is read.
    QList<FieldRead> read;
    for (int pos : s.readOrder) {
        if (childOf[pos] < 0)
            continue;
        noteChildrenTo(childOf[pos]);
        read.append(readField(s, pos, texts, [&](const FieldRead& r, int k, bool handled) {
            const JustRead cause{&s, &r, k, &values};
            noteLaterChanges(&cause);
            if (handled)
                later.partRead(cause);
        }));
        later.fieldRead(int(read.size()) - 1, read.last());
    }
    noteChildrenTo(int(kids.size()) - 1);
    noteWhatTheSaveWrites(s, read, held, values, &later);
    noteBoxesFilledAgain(read, earlier);
    // An element the file lacks keeps what the window holds, which the next
    // save writes.
    for (int i = 0; i < ChildCount(s); ++i) {
        if (childOf[i] >= 0)
            continue;
        Fault(QStringLiteral("ANNEXUREB"), QStringLiteral("%1 %2; %3")
                                               .arg(QLatin1String(s.fields[i].element), IsMissing(node, s.fields[i].element),
                                                    NextSaveWrites(values(s.fields[i]).join(QLatin1Char('#')))));
    }
    // The last section of the step: a value compared now is what the save writes.
    comparedFields().clear();
}

// The N.A. order's block of NTS: written by the N.A. order window's save;
// read by position into its controls.
void readNAOrder(const xml::XmlNode& node)
{
    if (!node.isNull()) {
        readFieldSection(NAOrder(), node);
        return;
    }
    // Without the block the next save writes it all the same, from the
    // window as a new proposal has it.
    const FieldSection& s = NAOrder();
    QStringList written;
    for (const Field& f : s.fields)
        written << QLatin1String(f.element) + QLatin1Char(' ') + Quoted(FieldValues(s, f).join(QLatin1Char('#')));
    Fault(QStringLiteral("NTS/") + QLatin1String(s.element),
          QStringLiteral("the file holds no %1; the next save writes it, %2").arg(QLatin1String(s.element), written.join(QStringLiteral(", "))));
}

} // namespace

REGISTER_SECTION("SECTION-I", {[](QString& doc) { doc += WriteFromControls(SectionI()); },
                               [](const xml::XmlNode& n) { readFieldSection(SectionI(), n); }, &SectionI});
REGISTER_SECTION("SECTION-II", {[](QString& doc) { doc += WriteFromControls(SectionII()); },
                                [](const xml::XmlNode& n) { readFieldSection(SectionII(), n); }, &SectionII});
REGISTER_SECTION("SECTION-III", {[](QString& doc) { doc += WriteFromControls(SectionIII()); },
                                 [](const xml::XmlNode& n) { readFieldSection(SectionIII(), n); }, &SectionIII});
REGISTER_SECTION("SECTION-IV", {[](QString& doc) { writeFieldString(doc, SectionIV(), "txtSectFourVal"); },
                                [](const xml::XmlNode& n) { readFieldSection(SectionIV(), n); }, &SectionIV});
REGISTER_SECTION("SECTION-V", {[](QString& doc) { writeFieldString(doc, SectionV(), "txtSecFiveVal"); },
                               [](const xml::XmlNode& n) { readFieldSection(SectionV(), n); }, &SectionV});
REGISTER_SECTION("DOCCHKLIST", {writeChecklist, readChecklist});
REGISTER_SECTION("PAYMENTDETAIL", {writePayment, readPayment, &PaymentDetail});
REGISTER_SECTION("ANNEXUREB", {[](QString& doc) { doc += mdlProject::strAnnexureBXML; }, readAnnexureB, &AnnexureB});
REGISTER_SECTION("NAOrder", {[](QString& doc) { doc += mdlProject::strNAOrderXML; }, readNAOrder, &NAOrder});

} // namespace proposalfile
