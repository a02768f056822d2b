#include "landrecords/LandRecordWriters.h"

#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"

#include <QDateTime>
#include <algorithm>

namespace mdlLandRecords {

namespace {

const QString kEncumbrancePlaceholder = QStringLiteral("----------- Select----------");

// Keeps a table's filter and sort and puts them back when done (setting
// them moves the table to its first row).
class KeepView {
public:
    explicit KeepView(RecordTable& table) : m_table(table), m_filter(table.filter()), m_sort(table.sort()) {}
    ~KeepView()
    {
        if (m_table.sort() != m_sort)
            m_table.setSort(m_sort);
        if (m_table.filter() != m_filter)
            m_table.setFilter(m_filter);
    }

private:
    RecordTable& m_table;
    QString m_filter;
    QString m_sort;
};

QString element(const QString& name, const QString& content)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + content + QStringLiteral("</") + name + QLatin1Char('>');
}

QString text(const QVariant& v)
{
    return mdlProject::XmlEscape(convert::TrimBlanks(v.toString()));
}

// A value as the section writes it: text trimmed and escaped, a date as
// dd/MM/yyyy (and its time of day when it has one), numbers with "." in
// their shortest form; no value gives an empty slot.
QString value(RecordTable& table, int column)
{
    const QVariant v = table.field(column);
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

// The bookmarks of the rows of one extract, in table order.
QList<RecordTable::Bookmark> rowsOf(RecordTable& table, qint32 extNo)
{
    table.setFilter(QString());
    table.setFilter(ExtNoFilter(extNo));
    QList<RecordTable::Bookmark> rows;
    for (table.moveFirst(); !table.isEOF(); table.moveNext())
        rows.append(table.bookmark());
    return rows;
}

// The extract rows in ascending ExtNo (rows with the same number in table order).
QList<RecordTable::Bookmark> extractsInOrder(RecordTable& extracts)
{
    extracts.setFilter(QString());
    extracts.setSort(QString());
    QList<std::pair<qint64, RecordTable::Bookmark>> rows;
    for (extracts.moveFirst(); !extracts.isEOF(); extracts.moveNext())
        rows.append({extracts.field(QStringLiteral("ExtNo")).toLongLong(), extracts.bookmark()});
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

int GetEncumbranceCode(const QString& name)
{
    const QString wanted = convert::TrimBlanks(name).toUpper();
    const QStringList& items = EncumbranceListItems();
    for (int code = 1; code < items.size(); ++code)
        if (convert::TrimBlanks(items[code]).toUpper() == wanted)
            return code;
    return 0;
}

QString GetEncumbranceName(int code)
{
    const QStringList& items = EncumbranceListItems();
    if (code < 1 || code >= items.size())
        return kEncumbrancePlaceholder;
    return convert::TrimBlanks(items[code]).toUpper();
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

// ---- Section writers -------------------------------------------------------------

QString ExtractSectionText(ExtractKind kind, RecordTable& extracts, RecordTable& owners, RecordTable& holders,
                           const QString& countText, const QString& remark)
{
    const bool is712 = kind == ExtractKind::Form712;
    KeepView keepExtracts(extracts);
    KeepView keepOwners(owners);
    KeepView keepHolders(holders);
    const QList<RecordTable::Bookmark> rows = extractsInOrder(extracts);
    if (rows.isEmpty())
        return QString();

    const QString recordPrefix = is712 ? QStringLiteral("Extract") : QStringLiteral("PRC");
    // Static: every column after ExtNo, the property card without FerFarNo.
    QList<int> staticColumns;
    for (int c = 1; c < extracts.columnCount(); ++c)
        if (is712 || extracts.columnName(c) != QLatin1String("FerFarNo"))
            staticColumns.append(c);
    const int ownerType = owners.columnIndex(QStringLiteral("OwnerType"));

    QString out = is712 ? element(QStringLiteral("NoOfExtract"), mdlProject::XmlEscape(countText))
                        : element(QStringLiteral("NoOfPRC"), QString::number(rows.size()));
    int p = 0;
    for (const RecordTable::Bookmark row : rows) {
        ++p;
        extracts.setBookmark(row);
        QStringList statics;
        for (int c : staticColumns)
            statics << value(extracts, c);
        const qint32 extNo = WholeCount(extracts.field(QStringLiteral("ExtNo")));
        QString record = element(QStringLiteral("Static"), statics.join(QLatin1Char('#')));

        const QList<RecordTable::Bookmark> ownerRows = rowsOf(owners, extNo);
        record += element(QStringLiteral("NoOfOwner"), QString::number(ownerRows.size()));
        int q = 0;
        for (const RecordTable::Bookmark o : ownerRows) {
            owners.setBookmark(o);
            QStringList values{text(owners.field(QStringLiteral("Name"))),
                               SigningStatusCode(owners.field(QStringLiteral("SingingStatus")).toString()),
                               QString::number(GetEncumbranceCode(owners.field(QStringLiteral("Encumbrances")).toString()))};
            if (!is712) {
                const QString type = convert::TrimBlanks(owners.field(ownerType).toString());
                values << (type == QLatin1String("------ Select------") ? QString() : mdlProject::XmlEscape(type));
            }
            record += element(QStringLiteral("OWNER") + QString::number(++q), values.join(QLatin1Char('#')));
        }

        const QList<RecordTable::Bookmark> holderRows = rowsOf(holders, extNo);
        record += element(QStringLiteral("NoOfPAH"), QString::number(holderRows.size()));
        int k = 0;
        for (const RecordTable::Bookmark h : holderRows) {
            holders.setBookmark(h);
            const QString sign = holders.field(QStringLiteral("PAHSing")).toBool() ? QStringLiteral("1") : QStringLiteral("0");
            record += element(QStringLiteral("PAH") + QString::number(++k),
                              text(holders.field(QStringLiteral("Name"))) + QLatin1Char('#') + sign);
        }
        out += element(recordPrefix + QString::number(p), record);
    }
    out += is712 ? element(QStringLiteral("Remark712"), mdlProject::XmlEscape(convert::TrimBlanks(remark)))
                 : element(QStringLiteral("RemarkPRC"), mdlProject::XmlEscape(remark));
    return element(is712 ? QStringLiteral("a712Extract") : QStringLiteral("PRC"), out);
}

void Save712Extract()
{
    using namespace mdlProject;
    const QString remark = forms::Text(QStringLiteral("frmMain712"), QStringLiteral("txtRemark"));
    const QString count = forms::Text(QStringLiteral("frmPlotExtractRelation"), QStringLiteral("txtNoOfExtract712"));
    blnIs712Extract = true;
    SavingExtract saving;
    str712ExtractXML = ExtractSectionText(ExtractKind::Form712, *rs712Extract, *rs712Owner, *rs712PAH, count, remark);
}

void SavePRCExtract()
{
    using namespace mdlProject;
    const QString remark = forms::Text(QStringLiteral("frmPRCEXT"), QStringLiteral("txtRemark"));
    blnIs712Extract = false;
    SavingExtract saving;
    strPRCExtractXML = ExtractSectionText(ExtractKind::PRC, *rsPRCExtract, *rsPRCOwner, *rsPRCPAH, QString(), remark);
}

// ---- Area division ---------------------------------------------------------------

qint32 Numbered712Total()
{
    if (mdlProject::rsPlotRel712Copy)
        return RelationTotal(*mdlProject::rsPlotRel712Copy);
    return mdlProject::rsPlotRel712 ? RelationTotal(*mdlProject::rsPlotRel712) : 0;
}

namespace {

// The owners' names of one extract, each trimmed, joined by ",": a first
// owner without a name leaves no trace, a later one an empty item.
QString ownerNames(RecordTable& owners, qint32 extNo)
{
    QString names;
    for (const RecordTable::Bookmark o : rowsOf(owners, extNo)) {
        owners.setBookmark(o);
        const QString name = convert::TrimBlanks(owners.field(QStringLiteral("Name")).toString());
        if (names.isEmpty())
            names = name;
        else
            names += QLatin1Char(',') + name;
    }
    return names;
}

void writeAreaRows(RecordTable& division, RecordTable& extracts, RecordTable& owners, qint32 offset)
{
    KeepView keepExtracts(extracts);
    KeepView keepOwners(owners);
    extracts.setFilter(QString());
    QList<std::pair<qint32, QVariant>> rows;   // ExtNo and area of each extract
    for (extracts.moveFirst(); !extracts.isEOF(); extracts.moveNext())
        rows.append({WholeCount(extracts.field(QStringLiteral("ExtNo"))), extracts.field(QStringLiteral("CumulativeArea"))});
    for (const auto& [extNo, area] : rows) {
        const qint32 n = offset + extNo;
        division.setFilter(QString());
        division.setFilter(ExtNoFilter(n));
        if (division.isEOF()) {
            division.addNew();
            division.setField(QStringLiteral("DocStatus"), QStringLiteral("0"));
        }
        division.setField(QStringLiteral("ExtNo"), n);
        division.setField(QStringLiteral("Name"), ownerNames(owners, extNo));
        division.setField(QStringLiteral("Area"), area.isNull() ? 0.0 : area.toDouble());
        division.update();
        division.setFilter(QString());
    }
}

} // namespace

void fillRsAreaDivision()
{
    using namespace mdlProject;
    if (!rsAreaDivision)
        return;
    RecordTable& division = *rsAreaDivision;
    writeAreaRows(division, *rs712Extract, *rs712Owner, 0);
    writeAreaRows(division, *rsPRCExtract, *rsPRCOwner, Numbered712Total());
    division.setFilter(QString());
    // The ULC section numbers its blocks by the rows' order.
    division.setSort(QStringLiteral(" ExtNo "));
    blnAreaDivisionFilled = true;
}

} // namespace mdlLandRecords
