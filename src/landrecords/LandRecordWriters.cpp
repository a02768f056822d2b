#include "landrecords/LandRecordWriters.h"

#include "landrecords/LandRecordFileLayout.h"

#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/RuntimeError.h"
#include "proposalfile/FaultLog.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>

namespace mdlLandRecords {

namespace {

const QString kEncumbrancePlaceholder = QStringLiteral("----------- Select----------");

// Elements are written onto the end of the section (a section of 1,000
// extracts is built once, not copied at every level).
void openTag(QString& out, QLatin1String name, qint64 number = -1)
{
    out += QLatin1Char('<');
    out += name;
    if (number >= 0)
        out += QString::number(number);
    out += QLatin1Char('>');
}

void closeTag(QString& out, QLatin1String name, qint64 number = -1)
{
    out += QLatin1String("</");
    out += name;
    if (number >= 0)
        out += QString::number(number);
    out += QLatin1Char('>');
}

void appendElement(QString& out, QLatin1String name, const QString& content, qint64 number = -1)
{
    openTag(out, name, number);
    out += content;
    closeTag(out, name, number);
}

QString text(const QVariant& v)
{
    return mdlProject::XmlEscape(convert::TrimBlanks(v.toString()));
}

// The rows of each extract (by ExtNo), in the order of the table's sort, as
// a filter "ExtNo = n" shows them; rows without a number belong to none.
// One walk of the table, which keeps its view and current row.
QHash<qint32, QList<RecordTable::Bookmark>> rowsByExtract(const RecordTable& table)
{
    QHash<qint32, QList<RecordTable::Bookmark>> rows;
    const int extNo = table.columnIndex(QStringLiteral("ExtNo"));
    for (const RecordTable::Bookmark row : table.allRows(true)) {
        const QVariant v = table.valueOf(row, extNo);
        if (!v.isNull())
            rows[v.toInt()].append(row);
    }
    return rows;
}

// The extract rows in ascending ExtNo (rows with the same number in the
// order they were added). With a count, only the first row of each number
// from 1 to count: a section never holds more records than the relation
// has extracts.
QList<RecordTable::Bookmark> extractsInOrder(const RecordTable& extracts, std::optional<qint32> count)
{
    const int extNo = extracts.columnIndex(QStringLiteral("ExtNo"));
    QList<std::pair<qint64, RecordTable::Bookmark>> rows;
    QSet<qint64> numbers;
    for (const RecordTable::Bookmark row : extracts.allRows()) {
        const QVariant v = extracts.valueOf(row, extNo);
        const qint64 n = v.toLongLong();
        if (count && (v.isNull() || n < 1 || n > *count || numbers.contains(n)))
            continue;
        numbers.insert(n);
        rows.append({n, row});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<RecordTable::Bookmark> out;
    for (const auto& r : rows)
        out.append(r.second);
    return out;
}

class SavingExtract {
public:
    SavingExtract() { blnSavingExtract = true; }
    ~SavingExtract() { blnSavingExtract = false; }
};

// What a section was last written from: the tables' stamps (RecordTable::
// stamp changes with every row and value, and differs between tables), the
// texts, and the section string written. A save whose inputs are the same
// and whose section string still holds what it wrote has nothing to do:
// the save-all sequence, the ULC window's load and its rebuild each run
// the extract saves, and 1,000 extracts are not written three times over.
struct SectionSource {
    QList<quint64> stamps;
    QStringList texts;
    QString written;

    bool operator==(const SectionSource&) const = default;
};

std::optional<SectionSource> last712Section;
std::optional<SectionSource> lastPRCSection;

// Writes a section into its string unless it was last written from the
// same tables and texts and the string still holds it.
void writeSection(std::optional<SectionSource>& last, QString& section, SectionSource source,
                  const std::function<QString()>& write)
{
    source.written = section;
    if (last && *last == source)
        return;
    section = write();
    source.written = section;
    last = std::move(source);
}

} // namespace

// ---- Encumbrance codes ------------------------------------------------------------

const QStringList& EncumbranceListItems()
{
    static const QStringList items{
        QStringLiteral("  ----------- Select----------  "),
        QStringLiteral("Bank Loan"),
        QStringLiteral("Kulache Nav"),
        QStringLiteral("Wahiwat"),
        QStringLiteral("Family Member Mortgage"),
        QStringLiteral("For Govt. matter "),
        QStringLiteral("fOR Govt EWS"),
        QStringLiteral("Lease Pendance"),
        QStringLiteral("Watan"),
        QStringLiteral("Easement"),
    };
    return items;
}

namespace {

// The list's items trimmed and in capital letters, as codes are named.
const QStringList& upperEncumbranceNames()
{
    static const QStringList names = [] {
        QStringList upper;
        for (const QString& item : EncumbranceListItems())
            upper << convert::TrimBlanks(item).toUpper();
        return upper;
    }();
    return names;
}

} // namespace

int GetEncumbranceCode(const QString& name)
{
    const QStringList& names = upperEncumbranceNames();
    const QString wanted = convert::TrimBlanks(name).toUpper();
    for (int code = 1; code < names.size(); ++code)
        if (names[code] == wanted)
            return code;
    return 0;
}

QString GetEncumbranceName(int code)
{
    const QStringList& names = upperEncumbranceNames();
    if (code < 1 || code >= names.size())
        return kEncumbrancePlaceholder;
    return names[code];
}

QString SigningStatusCode(const QString& status)
{
    const QString s = convert::TrimBlanks(status);
    if (s.isEmpty() || s == QLatin1String("-- Select --") || s == QLatin1String("---- Select ----"))
        return QString();
    if (s == QLatin1String("Signed"))
        return QStringLiteral("Sign");
    return QStringLiteral("PAH");
}

// ---- One coding per value -----------------------------------------------------------

QString StaticValue(const RecordTable& table, RecordTable::Bookmark row, int column)
{
    const QVariant v = table.valueOf(row, column);
    if (v.isNull())
        return QString();
    switch (table.columnType(column)) {
    case RecordTable::Date: {
        const QDateTime dt = v.toDateTime();
        QString out = convert::FormatDate(dt.date());
        if (dt.time().isValid() && dt.time() != QTime(0, 0))
            out += QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
        return out;
    }
    case RecordTable::Integer:
        return QString::number(v.toLongLong());
    case RecordTable::Double:
        return convert::FormatGeneral(v.toDouble());
    case RecordTable::Boolean:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case RecordTable::Text:
        break;
    }
    return text(v);
}

StaticRead ReadStaticValue(RecordTable::FieldType type, const landrecordfile::StaticColumn& column, const QString& value,
                           const QDate& today)
{
    using proposalfile::Quoted;
    const QString caption = QLatin1String(column.caption);
    const auto grouping = [&](const QString& number) {
        return Quoted(value) + QStringLiteral(" has thousands grouping; ") + caption + QStringLiteral(" was given ") + number;
    };
    switch (type) {
    case RecordTable::Date: {
        // A blank date, or one that is no date, is today's: given here, at
        // the first reading, and noted; the next save writes it.
        const auto given = [&] { return caption + QStringLiteral(" was given today's date, ") + convert::FormatDate(today); };
        if (convert::TrimValueBlanks(value).isEmpty())
            return {QVariant(today), Quoted(value) + QStringLiteral(" is no date; ") + given()};
        if (const std::optional<QDate> date = convert::ParseDate(convert::AsciiDigits(value)))
            return {QVariant(*date), QString()};
        return {QVariant(today), Quoted(value) + QStringLiteral(" is not a date; ") + given(), false};
    }
    case RecordTable::Integer: {
        const convert::CountRead n = convert::ReadCount(value);
        if (!n.value)
            return {std::nullopt, Quoted(value) + QStringLiteral(" is not a count"), false};
        return {QVariant(*n.value), n.grouped ? grouping(QString::number(*n.value)) : QString()};
    }
    case RecordTable::Double: {   // the extract's one fractional value is its area
        if (convert::TrimValueBlanks(value).isEmpty())
            return {};
        const convert::DecimalRead r = convert::ReadDecimal(value);
        std::optional<double> number;
        if (r.plain) {
            try {
                number = convert::ToDouble(*r.plain);
            } catch (const RuntimeError&) {   // more digits than a number holds
            }
        }
        if (!number) {
            const QString newRow = QString::fromLatin1(column.newRow ? column.newRow : "0");
            return {QVariant(convert::ToDouble(newRow)),
                    Quoted(value) + QStringLiteral(" is not a number; ") + caption + QStringLiteral(" was given ") + newRow
                        + QStringLiteral(", as a new extract has it"),
                    false};
        }
        return {QVariant(*number), r.grouped ? grouping(*r.plain) : QString()};
    }
    case RecordTable::Boolean: {
        const QString digit = convert::AsciiDigits(convert::TrimValueBlanks(value));
        if (digit == QLatin1String("1") || digit == QLatin1String("0"))
            return {QVariant(digit == QLatin1String("1")), QString()};
        return {std::nullopt, Quoted(value) + QStringLiteral(" is not 1 or 0"), false};
    }
    case RecordTable::Text:
        break;
    }
    return {QVariant(value), QString()};
}

QString WritePart(landrecordfile::PartCoding coding, const QVariant& value)
{
    using landrecordfile::PartCoding;
    switch (coding) {
    case PartCoding::Text:
        return text(value);
    case PartCoding::Signing:
        return SigningStatusCode(value.toString());
    case PartCoding::Encumbrance:
        return QString::number(GetEncumbranceCode(value.toString()));
    case PartCoding::OwnerType: {
        const QString type = convert::TrimBlanks(value.toString());
        return type == QLatin1String("------ Select------") ? QString() : mdlProject::XmlEscape(type);
    }
    case PartCoding::Signed:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return QString();
}

void ReadPart(RecordTable& table, const landrecordfile::RecordPart& part, const QString* value, const QString& where)
{
    using landrecordfile::PartCoding;
    using proposalfile::Quoted;
    const QLatin1String column(part.column);
    switch (part.coding) {
    case PartCoding::Text:
        if (value)
            table.setField(column, *value);
        return;
    case PartCoding::OwnerType:
        // An item of the owner-type list, which its editor lets the user
        // only pick: blanks, tabs and line breaks around it (a pasted
        // cell's) are none of it.
        if (value)
            table.setField(column, convert::TrimValueBlanks(*value));
        return;
    case PartCoding::Signing:
        if (value) {
            const QString upper = convert::TrimValueBlanks(*value).toUpper();
            table.setField(column, upper == QLatin1String("SIGN") ? QVariant(QStringLiteral("Signed"))
                                   : upper == QLatin1String("PAH") ? QVariant(QStringLiteral("PAH Given"))
                                                                   : QVariant());
            // A status the list does not hold cannot be shown: the owner is
            // left without one, and the user is told.
            if (!upper.isEmpty() && upper != QLatin1String("SIGN") && upper != QLatin1String("PAH"))
                proposalfile::Fault(where, Quoted(*value) + QStringLiteral(" is not Sign or PAH (the signing status); left out"),
                                proposalfile::Note::Elsewhere);
        }
        return;
    case PartCoding::Encumbrance: {
        // The codes are 0 to 9; a blank or missing one is 0. Any other text
        // (a code beyond 9, "3e0", "+3") is no code the program knows: the
        // owner is left without encumbrance, as code 0 has it, and noted.
        std::optional<qint32> n = 0;
        if (value && !convert::TrimValueBlanks(*value).isEmpty()) {
            const convert::CountRead code = convert::ReadCount(*value);
            n = code.value && *code.value <= 9 ? code.value : std::nullopt;
        }
        if (!n)
            proposalfile::Fault(where, Quoted(*value) + QStringLiteral(" is not an encumbrance code; left out"),
                                proposalfile::Note::Elsewhere);
        table.setField(column, GetEncumbranceName(n.value_or(0)));
        return;
    }
    case PartCoding::Signed: {
        // 1 or 0, blanks, tabs or line breaks around it aside (a pasted
        // cell's), as a tick is read.
        const QString digit = value ? convert::AsciiDigits(convert::TrimValueBlanks(*value)) : QString();
        if (value && (digit == QLatin1String("1") || digit == QLatin1String("0")))
            table.setField(column, digit == QLatin1String("1"));
        else if (value)
            proposalfile::Fault(where, Quoted(*value) + QStringLiteral(" is not 1 or 0 (signed or not); left out"),
                                proposalfile::Note::Elsewhere);
        return;
    }
    }
}

// ---- Section writers -------------------------------------------------------------

QString ExtractSectionText(ExtractKind kind, RecordTable& extracts, RecordTable& owners, RecordTable& holders,
                           const QString& countText, const QString& remark)
{
    const bool is712 = kind == ExtractKind::Form712;
    const QList<RecordTable::Bookmark> rows = extractsInOrder(extracts, convert::WholeNumber(countText, convert::WholeNumberForm::DigitsOnly));
    if (rows.isEmpty())
        return QString();

    using namespace landrecordfile;
    const Block& block = is712 ? k712Block : kPRCBlock;
    const QLatin1String recordPrefix(block.record);
    QList<int> staticColumns;
    if (is712)
        for (const StaticColumn& s : kStatic712)
            staticColumns.append(extracts.columnIndex(QLatin1String(s.column)));
    else
        for (const StaticColumn& s : kStaticPRC)
            staticColumns.append(extracts.columnIndex(QLatin1String(s.column)));
    const int extNoColumn = extracts.columnIndex(QStringLiteral("ExtNo"));
    // The parts of an owner and of a holder record with their columns.
    QList<std::pair<PartCoding, int>> ownerParts, holderParts;
    for (int k = 0; k < block.ownerParts; ++k)
        ownerParts.append({kOwnerRecord[k].coding, owners.columnIndex(QLatin1String(kOwnerRecord[k].column))});
    for (const RecordPart& part : kHolderRecord)
        holderParts.append({part.coding, holders.columnIndex(QLatin1String(part.column))});
    const auto writeParts = [](QString& out, const RecordTable& table, RecordTable::Bookmark row,
                               const QList<std::pair<PartCoding, int>>& parts) {
        for (int k = 0; k < parts.size(); ++k) {
            if (k > 0)
                out += QLatin1Char('#');
            out += WritePart(parts[k].first, table.valueOf(row, parts[k].second));
        }
    };
    // The owners and holders of each extract in table order, gathered in
    // one walk of each table (not one filter per extract).
    const QHash<qint32, QList<RecordTable::Bookmark>> ownerRows = rowsByExtract(owners);
    const QHash<qint32, QList<RecordTable::Bookmark>> holderRows = rowsByExtract(holders);

    QString out;
    openTag(out, QLatin1String(block.element));
    if (is712)
        appendElement(out, QLatin1String(block.countElement), mdlProject::XmlEscape(countText));
    else
        appendElement(out, QLatin1String(block.countElement), QString::number(rows.size()));
    int p = 0;
    for (const RecordTable::Bookmark row : rows) {
        ++p;
        openTag(out, recordPrefix, p);
        openTag(out, QLatin1String(kStatic));
        bool first = true;
        for (int c : staticColumns) {
            if (!first)
                out += QLatin1Char('#');
            first = false;
            out += StaticValue(extracts, row, c);
        }
        closeTag(out, QLatin1String(kStatic));
        const qint32 extNo = WholeCount(extracts.valueOf(row, extNoColumn));

        const QList<RecordTable::Bookmark> ownersOfExtract = ownerRows.value(extNo);
        appendElement(out, QLatin1String(kNoOfOwner), QString::number(ownersOfExtract.size()));
        int q = 0;
        for (const RecordTable::Bookmark o : ownersOfExtract) {
            openTag(out, QLatin1String(kOwner), ++q);
            writeParts(out, owners, o, ownerParts);
            closeTag(out, QLatin1String(kOwner), q);
        }

        const QList<RecordTable::Bookmark> holdersOfExtract = holderRows.value(extNo);
        appendElement(out, QLatin1String(kNoOfPAH), QString::number(holdersOfExtract.size()));
        int k = 0;
        for (const RecordTable::Bookmark h : holdersOfExtract) {
            openTag(out, QLatin1String(kPAH), ++k);
            writeParts(out, holders, h, holderParts);
            closeTag(out, QLatin1String(kPAH), k);
        }
        closeTag(out, recordPrefix, p);
    }
    if (is712)
        appendElement(out, QLatin1String(block.remark), mdlProject::XmlEscape(convert::TrimBlanks(remark)));
    else
        appendElement(out, QLatin1String(block.remark), mdlProject::XmlEscape(remark));
    closeTag(out, QLatin1String(block.element));
    return out;
}

void Save712Extract()
{
    using namespace mdlProject;
    const QString remark = forms::Text(QStringLiteral("frmMain712"), QStringLiteral("txtRemark"));
    const QString count = forms::Text(QStringLiteral("frmPlotExtractRelation"), QStringLiteral("txtNoOfExtract712"));
    blnIs712Extract = true;
    SavingExtract saving;
    writeSection(last712Section, str712ExtractXML,
                 {{rs712Extract->stamp(), rs712Owner->stamp(), rs712PAH->stamp()}, {count, remark}, {}}, [&] {
                     return ExtractSectionText(ExtractKind::Form712, *rs712Extract, *rs712Owner, *rs712PAH, count, remark);
                 });
}

void SavePRCExtract()
{
    using namespace mdlProject;
    const QString remark = forms::Text(QStringLiteral("frmPRCEXT"), QStringLiteral("txtRemark"));
    const QString count = forms::Text(QStringLiteral("frmPlotExtractRelation"), QStringLiteral("txtNoOfPrc"));
    blnIs712Extract = false;
    SavingExtract saving;
    writeSection(lastPRCSection, strPRCExtractXML,
                 {{rsPRCExtract->stamp(), rsPRCOwner->stamp(), rsPRCPAH->stamp()}, {count, remark}, {}}, [&] {
                     return ExtractSectionText(ExtractKind::PRC, *rsPRCExtract, *rsPRCOwner, *rsPRCPAH, count, remark);
                 });
}

// ---- Area division ---------------------------------------------------------------

qint32 Numbered712Total()
{
    return NumberedTotal(ExtractKind::Form712);
}

namespace {

// The area-division rows by ExtNo: the first row of each number in the
// order of the table's sort.
using DivisionRows = QHash<qint32, RecordTable::Bookmark>;

DivisionRows divisionRows(const RecordTable& division)
{
    DivisionRows rows;
    const int extNo = division.columnIndex(QStringLiteral("ExtNo"));
    for (const RecordTable::Bookmark row : division.allRows(true)) {
        const QVariant v = division.valueOf(row, extNo);
        if (!v.isNull() && !rows.contains(v.toInt()))
            rows.insert(v.toInt(), row);
    }
    return rows;
}

// Writes one kind's extracts into the division (without a filter): each
// extract's row is found by its number, or added.
void writeAreaRows(RecordTable& division, DivisionRows& divisionRowsByExtNo, const RecordTable& extracts,
                   const RecordTable& owners, qint32 offset)
{
    const int extNoColumn = extracts.columnIndex(QStringLiteral("ExtNo"));
    const int areaColumn = extracts.columnIndex(QStringLiteral("CumulativeArea"));
    const QHash<qint32, QList<RecordTable::Bookmark>> ownerRows = rowsByExtract(owners);
    for (const RecordTable::Bookmark row : extracts.allRows(true)) {
        const qint32 extNo = WholeCount(extracts.valueOf(row, extNoColumn));
        const QVariant area = extracts.valueOf(row, areaColumn);
        const qint32 n = offset + extNo;
        const auto found = divisionRowsByExtNo.constFind(n);
        if (found != divisionRowsByExtNo.cend()) {
            division.setBookmark(*found);
        } else {
            division.addNew();
            division.setField(QStringLiteral("DocStatus"), QStringLiteral("0"));
        }
        division.setField(QStringLiteral("ExtNo"), n);
        if (found == divisionRowsByExtNo.cend())
            divisionRowsByExtNo.insert(n, division.bookmark());
        division.setField(QStringLiteral("Name"), mdlProject::OwnerNames(owners, ownerRows.value(extNo)));
        division.setField(QStringLiteral("Area"), area.isNull() ? 0.0 : area.toDouble());
        division.update();
    }
}

} // namespace

void fillRsAreaDivision()
{
    using namespace mdlProject;
    if (!rsAreaDivision)
        return;
    RecordTable& division = *rsAreaDivision;
    const RecordTable::Hold hold(division);
    // The rows are written again only when the extracts, their owners, the
    // numbering or the division table changed since they were last written
    // (stamps differ between tables, so another division table is written).
    static QList<quint64> lastSource;
    const qint32 prcOffset = Numbered712Total();
    const QList<quint64> source{division.stamp(),       rs712Extract->stamp(), rs712Owner->stamp(),
                                rsPRCExtract->stamp(),  rsPRCOwner->stamp(),   quint64(quint32(prcOffset))};
    if (source != lastSource) {
        division.setFilter(QString());
        DivisionRows rows = divisionRows(division);
        writeAreaRows(division, rows, *rs712Extract, *rs712Owner, 0);
        writeAreaRows(division, rows, *rsPRCExtract, *rsPRCOwner, prcOffset);
    }
    division.setFilter(QString());
    // The ULC section numbers its blocks by the rows' order.
    division.setSort(QStringLiteral(" ExtNo "));
    lastSource = source;
    lastSource[0] = division.stamp();
    blnAreaDivisionFilled = true;
}

} // namespace mdlLandRecords
