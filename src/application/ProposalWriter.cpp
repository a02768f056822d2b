#include "application/ProposalWriter.h"

#include "application/CodeTables.h"
#include "platform/Convert.h"
#include "platform/FileAccess.h"
#include "platform/FormRegistry.h"
#include "platform/RuntimeError.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"

namespace proposalfile {

namespace {

using C = Coding;

// Looks up a control of the window by name and returns it as the type the caller asks for.
template <class T>
T& controlAs(const QString& window, const char* name)
{
    return forms::ControlAs<T>(window, QLatin1String(name));
}

QString boxText(const QString& window, const char* name)
{
    return forms::Text(window, QLatin1String(name));
}

// An option or check control counts as chosen when its value is not zero.
bool chosen(const QString& window, const char* name)
{
    return forms::Value(window, QLatin1String(name)) != 0;
}

// The proposed F.A.R: the number at the start of the box. A box holding a
// number in E notation as a file of an earlier version wrote it ("1E-05")
// is taken whole, not as its leading "1".
double farOf(const QString& text)
{
    // Only text that IsNumber accepts is converted whole, so "1E-05" gives 0.00001 here, where
    // LeadingNumber would give 1.
    if (convert::IsNumber(text)) {
        try {
            return convert::ToDouble(text);
        } catch (const RuntimeError&) {
            // beyond any number: the digits at its start, as for any other text
        }
    }
    return convert::LeadingNumber(text);
}

// "1" when the first option is set and "0" when the second is; if both are set, the first wins.
// "2" when neither is set.
QString digit(const QString& window, const Slot& s)
{
    if (chosen(window, s.control))
        return QStringLiteral("1");
    if (chosen(window, s.control2))
        return QStringLiteral("0");
    return QStringLiteral("2");
}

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
        return convert::TrimBlanks(boxText(window, s.control));
    case C::Date:
        return convert::FormatDate(controlAs<DatePicker>(window, s.control).value().date());
    case C::YesNo:
        // A gated part is "2" unless the part at index gate was already written and equals
        // gateDigit. For example, with gate 0 and gateDigit '1', a first part of "0" gives "2"
        // without reading this part's options.
        if (s.gate >= 0 && (s.gate >= written.size() || written[s.gate] != QString(QLatin1Char(s.gateDigit))))
            return QStringLiteral("2");
        return digit(window, s);
    case C::YesNoArray: {
        // Element 1 of the control array is passed as YesNoCode's first argument and element 0 as
        // its second.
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
        // The sector is written as the item data of the selected entry, not its text. With nothing
        // selected (index -1), the part is empty.
        return list.listIndex() < 0 ? QString() : QString::number(list.itemDataAt(list.listIndex()));
    }
    case C::Zone:
        return codetables::ZoneCode(boxText(window, s.control));
    case C::Professional:
        // The slot's control is ignored here: OptArch and OptLE are checked in that order, and any
        // other state writes "SE".
        if (chosen(window, "OptArch"))
            return QStringLiteral("ARCH");
        if (chosen(window, "OptLE"))
            return QStringLiteral("LE");
        return QStringLiteral("SE");
    case C::TotalFsi:
        // For example, a box holding "2.5 FSI" is read as 2.5 and written in FormatGeneral's form.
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
    // Reached only for a coding value outside the named cases.
    return QString();
}

// THREE-TEXT's third part is written only while the ULC question is Yes.
bool partPresent(const QString& window, const Slot& s)
{
    // Only AreaAllowed parts can be absent. While Opt2Y is not chosen, FieldValues stops there, so
    // this part and any after it are left out.
    if (s.coding == C::AreaAllowed)
        return chosen(window, "Opt2Y");
    return true;
}

QStringList cut(const QString& fieldString)
{
    // Empty parts are kept: "a$$$$b" cuts into "a", "" and "b".
    return fieldString.split(QStringLiteral("$$"));
}

} // namespace

QString MissingPart()
{
    using namespace mdlProject;
    const QString form = QStringLiteral("frmAnnexureA");
    // The checks run in this order, and the first missing part is the one reported.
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

QStringList FieldValues(const FieldSection& section, const Field& field)
{
    QStringList written;
    for (const Slot& s : field.parts) {
        // A slot's own window, when it has one, overrides the section's window.
        const QString window = QLatin1String(s.window ? s.window : section.window);
        if (!partPresent(window, s))
            break;
        // partValue sees only the parts before this one, which are what a gate index refers to.
        written << partValue(window, s, written);
    }
    return written;
}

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
    // An empty field string gives no parts, so all count children are written empty.
    return WriteChildren(section, fieldString.isEmpty() ? QStringList() : cut(fieldString), from, count);
}

QString WriteChildren(const FieldSection& section, const QStringList& parts, int from, int count)
{
    QString children;
    for (int k = 0; k < count; ++k) {
        const QString value = k < parts.size() ? parts[k] : QString();
        // from + count must not pass the section's field count. The payment details fill children
        // 0 to kPayDetailFields - 1 first, then continue at kPayDetailFields.
        children += Element(QLatin1String(section.fields[from + k].element), Escape(value));
    }
    return children;
}

QString BuildDocument()
{
    using namespace mdlProject;
    const QString form = QStringLiteral("frmAnnexureA");

    // The land-record and ULC sections of 1,000 extracts run to megabytes:
    // the document is written in one string, reserved once, and they are
    // appended to it without copies of their own.
    const QList<const QString*> large{&strAnnexureBXML, &str712ExtractXML,  &strPRCExtractXML, &strNAOrderXML,
                                      &strULCScrutinyXML, &strPlotRelXML, &strPlotPRCXML};
    // 64 KiB of headroom for the control-written sections on top of the large strings' sizes, so
    // the reserve covers the whole document without growing.
    qsizetype expected = 64 * 1024;
    for (const QString* part : large)
        expected += part->size();
    QString doc;
    doc.reserve(expected);
    doc += QLatin1String(kDeclaration);
    doc += QLatin1String(kRootStart);
    doc += WriteFromControls(SectionI());
    doc += WriteFromControls(SectionII());
    doc += WriteFromControls(SectionIII());
    for (const FieldSection* s : {&SectionIV(), &SectionV()}) {
        // Section IV takes its field string from txtSectFourVal and section V from txtSecFiveVal;
        // each string fills all of its section's children.
        const QString carrier = s == &SectionIV() ? QStringLiteral("txtSectFourVal") : QStringLiteral("txtSecFiveVal");
        doc += Element(QLatin1String(s->element), WriteChildren(*s, forms::Text(form, carrier), 0, ChildCount(*s)));
    }
    doc += Element(QStringLiteral("DOCCHKLIST"), Escape(forms::Text(form, QStringLiteral("txtDocChkList"))));

    // The second scrutiny-fee set starts with "$$": its part 0 is empty.
    const QStringList second = strPayDetail2.isEmpty() ? QStringList() : cut(strPayDetail2).mid(1);
    // Dropping part 0 makes part 1 the first of the second set: "$$a$$b" cuts into "", "a" and
    // "b", and "a" becomes child kPayDetailFields.
    doc += Element(QLatin1String(PaymentDetail().element),
                   WriteChildren(PaymentDetail(), forms::Text(form, QStringLiteral("txtPayDetail")), 0, kPayDetailFields)
                       + WriteChildren(PaymentDetail(), second, kPayDetailFields, kPayDetail2Fields));

    // Sections their owners finished: each carries its own tags and its
    // values escaped by its owner.
    doc += strAnnexureBXML;
    // The four extract and order blocks share a single NTS element, in this order.
    doc += QLatin1String("<NTS>");
    for (const QString* block : {&str712ExtractXML, &strPRCExtractXML, &strNAOrderXML, &strULCScrutinyXML})
        doc += *block;
    doc += QLatin1String("</NTS>");
    doc += Element(QStringLiteral("PLOT-REL"), strPlotRelXML);
    doc += Element(QStringLiteral("PLOT-PRCDETAILS"), strPlotPRCXML);
    for (const QString* section : {&strDiscRevXML, &strDiscNewXML, &strIssueOfDRCXML, &strDRCTransferXML, &strUtilisationDRCXML})
        doc += *section;
    // Closes the root element opened by kRootStart.
    doc += QStringLiteral("</") + QLatin1String(kRoot) + QLatin1Char('>');
    return doc;
}

QString WriteProposalFile(const QString& path, const QString& document)
{
    QByteArray bytes = convert::EncodeXmlWindows1252(document);
    // The line break is added after encoding, as raw bytes, so it ends the file after the closing
    // root tag.
    bytes += QByteArrayLiteral("\r\n");
    return fileaccess::WriteFileAtomic(path, bytes);
}

} // namespace proposalfile
