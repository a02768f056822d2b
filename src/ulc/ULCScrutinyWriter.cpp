// The writer of the ULC scrutiny section (layout in ULCSectionLayout.h).

#include "ulc/ULCSectionLayout.h"
#include "ulc/frmScrutinyULC.h"
#include "ulc/mdlULC.h"

#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"

#include <algorithm>
#include <optional>

REGISTER_CALL(mdlProject, makeULCScrutinyXML, [] { mdlULC::makeULCScrutinyXML(); });

namespace mdlULC {

namespace {

using namespace ulcsection;

// One table as the writer reads it, without touching its view: the rows of
// each extract in the order a filter "ExtNo = n" shows them, gathered in one
// walk, and their values as the section writes them.
class ExtractRows {
public:
    explicit ExtractRows(const RecordTableRef& table)
    {
        if (!table || !table->isOpen())
            return;
        m_table = table.get();
        const int extNo = m_table->columnIndex(QStringLiteral("ExtNo"));
        for (const RecordTable::Bookmark row : m_table->allRows(true)) {
            const QVariant v = m_table->valueOf(row, extNo);
            if (!v.isNull())
                m_rows[v.toInt()].append(row);
        }
    }

    QList<RecordTable::Bookmark> of(qint32 extNo) const { return m_rows.value(extNo); }
    // The first row of the extract, or nothing.
    std::optional<RecordTable::Bookmark> first(qint32 extNo) const
    {
        const auto it = m_rows.constFind(extNo);
        if (it == m_rows.cend() || it->isEmpty())
            return std::nullopt;
        return it->first();
    }

    QString value(RecordTable::Bookmark row, const char* column, bool trim = true) const
    {
        const QString text = ValueText(m_table->valueOf(row, columnOf(column)));
        return mdlProject::XmlEscape(trim ? convert::TrimBlanks(text) : text);
    }

    template <std::size_t N>
    QString joined(RecordTable::Bookmark row, const std::array<const char*, N>& columns) const
    {
        QString out;
        for (std::size_t i = 0; i < N; ++i) {
            if (i > 0)
                out += QLatin1Char('#');
            out += value(row, columns[i]);
        }
        return out;
    }

private:
    int columnOf(const char* column) const
    {
        auto it = m_columns.constFind(column);
        if (it == m_columns.cend())
            it = m_columns.insert(column, m_table->columnIndex(QLatin1String(column)));
        return *it;
    }

    const RecordTable* m_table = nullptr;
    QHash<qint32, QList<RecordTable::Bookmark>> m_rows;
    mutable QHash<const char*, int> m_columns;
};

struct AreaRow {
    qint32 extNo;
    QString values;
};

// The area-division rows in ascending ExtNo (rows of one number in table
// order); rows without a number cannot be paired and are left out.
QList<AreaRow> areaRows()
{
    QList<AreaRow> rows;
    const RecordTableRef& t = mdlProject::rsAreaDivision;
    if (!t || !t->isOpen())
        return rows;
    const ExtractRows division(t);
    const int extNo = t->columnIndex(QStringLiteral("ExtNo"));
    for (const RecordTable::Bookmark row : t->allRows(true)) {
        const QVariant ext = t->valueOf(row, extNo);
        if (!ext.isNull())
            rows.append({ext.toInt(), division.joined(row, kAreaColumns)});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const AreaRow& a, const AreaRow& b) { return a.extNo < b.extNo; });
    return rows;
}

void element(QString& out, QLatin1String name, const QString& content, int number = -1)
{
    out += QLatin1Char('<');
    out += name;
    if (number >= 0)
        out += QString::number(number);
    out += QLatin1Char('>');
    out += content;
    out += QLatin1String("</");
    out += name;
    if (number >= 0)
        out += QString::number(number);
    out += QLatin1Char('>');
}

// The order tables, each walked once for the whole section.
struct OrderTables {
    ExtractRows details{mdlProject::rsULCDetails};
    ExtractRows us84{mdlProject::rsUS84};
    ExtractRows us84Plots{mdlProject::rsUS84Table};
    ExtractRows us20a1{mdlProject::rsULCUS20a1};
    ExtractRows schemeFLD2{mdlProject::rsSchemeFLD2};
    ExtractRows schemeFLD3{mdlProject::rsSchemeFLD3};
    ExtractRows us22{mdlProject::rsULCUS22};
};

void extractBlock(QString& s, int position, const AreaRow& row, qint32 noOf712, const OrderTables& t)
{
    const QString tag = QLatin1String(kExtract) + QString::number(position);
    // The kind follows the extract, not the block's place, so that a block
    // reads back to its own extract even when an extract has no row.
    s += QLatin1Char('<') + tag + QLatin1Char(' ') + QLatin1String(kDocType) + QStringLiteral(" = '")
         + QLatin1String(row.extNo <= noOf712 ? kDocType712 : kDocTypeCard) + QStringLiteral("' >");
    element(s, QLatin1String(kArea), row.values);

    const std::optional<RecordTable::Bookmark> order = t.details.first(row.extNo);
    element(s, QLatin1String(kOrder), order ? t.details.joined(*order, kOrderColumns) : QStringLiteral("###"));

    const std::optional<RecordTable::Bookmark> us84 = t.us84.first(row.extNo);
    element(s, QLatin1String(kUS84), us84 ? t.us84.joined(*us84, kUS84Columns) : QString());

    const QList<RecordTable::Bookmark> plots = t.us84Plots.of(row.extNo);
    element(s, QLatin1String(kNoOfPlot), QString::number(plots.size()));
    for (int r = 0; r < plots.size(); ++r)
        element(s, QLatin1String(kPlot), t.us84Plots.joined(plots[r], kPlotColumns), r + 1);

    // The scheme figures are written after the 17 header values; figures
    // saved without a header get 17 empty ones, so that they read back into
    // their own columns.
    const std::optional<RecordTable::Bookmark> header = t.us20a1.first(row.extNo);
    const std::optional<RecordTable::Bookmark> fld2 = t.schemeFLD2.first(row.extNo);
    const std::optional<RecordTable::Bookmark> fld3 = t.schemeFLD3.first(row.extNo);
    QString scheme;
    if (header) {
        for (const char* c : kUS20a1Columns)
            scheme += t.us20a1.value(*header, c) + QLatin1Char('#');
    } else if (fld2 || fld3) {
        scheme = QString(int(kUS20a1Columns.size()), QLatin1Char('#'));
    }
    if (fld2 || fld3) {
        QStringList pairs;
        for (const char* c : kSchemeColumns)
            pairs << (fld2 ? t.schemeFLD2.value(*fld2, c) : QString()) + QLatin1Char('^')
                         + (fld3 ? t.schemeFLD3.value(*fld3, c) : QString());
        scheme += pairs.join(QLatin1Char('#'));
    }
    element(s, QLatin1String(kUS20a1), scheme);

    const std::optional<RecordTable::Bookmark> us22 = t.us22.first(row.extNo);
    element(s, QLatin1String(kUS22), us22 ? t.us22.value(*us22, kUS22Columns[0], false) + QLatin1Char('#')
                                               + t.us22.value(*us22, kUS22Columns[1], false)
                                         : QStringLiteral("#"));
    s += QStringLiteral("</") + tag + QLatin1Char('>');
}

} // namespace

QString ULCScrutinySection(bool propertyCard, qint32 noOf712, qint32 extracts)
{
    // The tables are read without touching their views or current rows.
    QList<AreaRow> rows = areaRows();
    if (extracts > 0 && rows.size() > extracts)
        rows = rows.mid(0, extracts);
    const OrderTables tables;

    QString s = QLatin1Char('<') + QLatin1String(kSection) + QLatin1Char('>');
    element(s, QLatin1String(kDocControl), propertyCard ? QStringLiteral("2") : QStringLiteral("1"));
    element(s, QLatin1String(kNoOfExtract), QString::number(rows.size()));
    for (int p = 0; p < rows.size(); ++p)
        extractBlock(s, p + 1, rows[p], noOf712, tables);
    s += QStringLiteral("</") + QLatin1String(kSection) + QLatin1Char('>');
    return s;
}

void makeULCScrutinyXML()
{
    using namespace mdlProject;
    const bool propertyCard = frmScrutinyULC::get().optDocCtrlOwn[1]->value();
    strULCScrutinyXML = ULCScrutinySection(propertyCard, intNoOf712Extract, intNoOf712Extract + intNoOfPRC);
}

} // namespace mdlULC
