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
    // `escape`: each value as the file holds it (else as a reader reads
    // it back).
    explicit ExtractRows(const RecordTableRef& table, bool escape = true) : m_escape(escape)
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
        const QString value = trim ? convert::TrimBlanks(text) : text;
        return m_escape ? mdlProject::XmlEscape(value) : value;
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

    bool m_escape = true;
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

// The order tables, each walked once for the whole section, and the text
// of each part of an extract's block as the section writes it.
struct OrderTables {
    explicit OrderTables(bool escape = true)
        : details{mdlProject::rsULCDetails, escape}, us84{mdlProject::rsUS84, escape},
          us84Plots{mdlProject::rsUS84Table, escape}, us20a1{mdlProject::rsULCUS20a1, escape},
          schemeFLD2{mdlProject::rsSchemeFLD2, escape}, schemeFLD3{mdlProject::rsSchemeFLD3, escape},
          us22{mdlProject::rsULCUS22, escape}
    {
    }
    ExtractRows details, us84, us84Plots, us20a1, schemeFLD2, schemeFLD3, us22;

    QString orderText(qint32 extNo) const
    {
        const std::optional<RecordTable::Bookmark> order = details.first(extNo);
        return order ? details.joined(*order, kOrderColumns) : QStringLiteral("###");
    }
    QString us84Text(qint32 extNo) const
    {
        const std::optional<RecordTable::Bookmark> header = us84.first(extNo);
        return header ? us84.joined(*header, kUS84Columns) : QString();
    }
    QString plotText(RecordTable::Bookmark row) const { return us84Plots.joined(row, kPlotColumns); }
    // The pair FLD2^FLD3 of scheme column c.
    QString schemePair(qint32 extNo, const char* c) const
    {
        const std::optional<RecordTable::Bookmark> fld2 = schemeFLD2.first(extNo);
        const std::optional<RecordTable::Bookmark> fld3 = schemeFLD3.first(extNo);
        return (fld2 ? schemeFLD2.value(*fld2, c) : QString()) + QLatin1Char('^') + (fld3 ? schemeFLD3.value(*fld3, c) : QString());
    }
    // The scheme figures are written after the 17 header values; figures
    // saved without a header get 17 empty ones, so that they read back into
    // their own columns.
    QString schemeText(qint32 extNo) const
    {
        const std::optional<RecordTable::Bookmark> header = us20a1.first(extNo);
        const bool figures = schemeFLD2.first(extNo) || schemeFLD3.first(extNo);
        QString scheme;
        if (header) {
            for (const char* c : kUS20a1Columns)
                scheme += us20a1.value(*header, c) + QLatin1Char('#');
        } else if (figures) {
            scheme = QString(int(kUS20a1Columns.size()), QLatin1Char('#'));
        }
        if (figures) {
            QStringList pairs;
            for (const char* c : kSchemeColumns)
                pairs << schemePair(extNo, c);
            scheme += pairs.join(QLatin1Char('#'));
        }
        return scheme;
    }
    QString us22Text(qint32 extNo) const
    {
        const std::optional<RecordTable::Bookmark> row = us22.first(extNo);
        return row ? us22.value(*row, kUS22Columns[0], false) + QLatin1Char('#') + us22.value(*row, kUS22Columns[1], false)
                   : QStringLiteral("#");
    }
};

void extractBlock(QString& s, int position, const AreaRow& row, qint32 noOf712, const OrderTables& t)
{
    const QString tag = QLatin1String(kExtract) + QString::number(position);
    // The kind follows the extract, not the block's place, so that a block
    // reads back to its own extract even when an extract has no row.
    s += QLatin1Char('<') + tag + QLatin1Char(' ') + QLatin1String(kDocType) + QStringLiteral(" = '")
         + QLatin1String(row.extNo <= noOf712 ? kDocType712 : kDocTypeCard) + QStringLiteral("' >");
    element(s, QLatin1String(kArea), row.values);
    element(s, QLatin1String(kOrder), t.orderText(row.extNo));
    element(s, QLatin1String(kUS84), t.us84Text(row.extNo));
    const QList<RecordTable::Bookmark> plots = t.us84Plots.of(row.extNo);
    element(s, QLatin1String(kNoOfPlot), QString::number(plots.size()));
    for (int r = 0; r < plots.size(); ++r)
        element(s, QLatin1String(kPlot), t.plotText(plots[r]), r + 1);
    element(s, QLatin1String(kUS20a1), t.schemeText(row.extNo));
    element(s, QLatin1String(kUS22), t.us22Text(row.extNo));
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

struct SavedParts::Tables {
    ExtractRows division{mdlProject::rsAreaDivision, false};
    OrderTables orders{false};
};

SavedParts::SavedParts() : m_tables(std::make_unique<Tables>()) { }

SavedParts::~SavedParts() = default;

QString SavedParts::part(qint32 extNo, const char* name, int row) const
{
    const OrderTables& t = m_tables->orders;
    const QLatin1String element(name);
    if (element == QLatin1String(kArea)) {
        const std::optional<RecordTable::Bookmark> area = m_tables->division.first(extNo);
        return area ? m_tables->division.joined(*area, kAreaColumns) : QString();
    }
    if (element == QLatin1String(kOrder))
        return t.orderText(extNo);
    if (element == QLatin1String(kUS84))
        return t.us84Text(extNo);
    if (element == QLatin1String(kPlot)) {
        const QList<RecordTable::Bookmark> plots = t.us84Plots.of(extNo);
        return row >= 1 && row <= plots.size() ? t.plotText(plots[row - 1]) : QString();
    }
    if (element == QLatin1String(kUS20a1))
        return t.schemeText(extNo);
    if (element == QLatin1String(kUS22))
        return t.us22Text(extNo);
    return QString();
}

QString SavedParts::schemeRow(qint32 extNo, int row) const
{
    return row >= 1 && row <= int(kSchemeColumns.size()) ? m_tables->orders.schemePair(extNo, kSchemeColumns[std::size_t(row - 1)])
                                                          : QString();
}

void makeULCScrutinyXML()
{
    using namespace mdlProject;
    const bool propertyCard = frmScrutinyULC::get().optDocCtrlOwn[1]->value();
    strULCScrutinyXML = ULCScrutinySection(propertyCard, intNoOf712Extract, intNoOf712Extract + intNoOfPRC);
}

} // namespace mdlULC
