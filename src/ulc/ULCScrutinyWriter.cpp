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

REGISTER_CALL(mdlProject, makeULCScrutinyXML, [] { mdlULC::makeULCScrutinyXML(); });

namespace mdlULC {

namespace {

using namespace ulcsection;

QString element(const QString& name, const QString& content)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + content + QStringLiteral("</") + name + QLatin1Char('>');
}

QString value(const RecordTable& t, const char* column, bool trim = true)
{
    const QString text = FieldText(t, QLatin1String(column));
    return mdlProject::XmlEscape(trim ? convert::TrimBlanks(text) : text);
}

template <std::size_t N>
QStringList values(const RecordTable& t, const std::array<const char*, N>& columns)
{
    QStringList out;
    for (const char* c : columns)
        out << value(t, c);
    return out;
}

// The first row of the extract in the table, or nothing.
bool seek(const RecordTableRef& t, qint32 extNo)
{
    return t && t->isOpen() && SeekExtract(*t, extNo);
}

struct AreaRow {
    qint32 extNo;
    QStringList values;
};

// The area-division rows in ascending ExtNo (rows of one number in table
// order); rows without a number cannot be paired and are left out.
QList<AreaRow> areaRows()
{
    QList<AreaRow> rows;
    RecordTable* t = mdlProject::rsAreaDivision.get();
    if (!t || !t->isOpen())
        return rows;
    t->setFilter(QString());
    for (t->moveFirst(); !t->isEOF(); t->moveNext()) {
        const QVariant ext = t->field(QStringLiteral("ExtNo"));
        if (!ext.isNull())
            rows.append({ext.toInt(), values(*t, kAreaColumns)});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const AreaRow& a, const AreaRow& b) { return a.extNo < b.extNo; });
    return rows;
}

QString extractBlock(int position, const AreaRow& row, qint32 noOf712)
{
    using namespace mdlProject;
    const QString tag = QLatin1String(kExtract) + QString::number(position);
    QString s = QLatin1Char('<') + tag + QStringLiteral(" DOCTYPE = '")
                + (position <= noOf712 ? QStringLiteral("712") : QStringLiteral("PRC")) + QStringLiteral("' >");
    s += element(QLatin1String(kArea), row.values.join(QLatin1Char('#')));

    const QString order = seek(rsULCDetails, row.extNo) ? values(*rsULCDetails, kOrderColumns).join(QLatin1Char('#'))
                                                        : QStringLiteral("###");
    s += element(QLatin1String(kOrder), order);

    s += element(QLatin1String(kUS84), seek(rsUS84, row.extNo) ? values(*rsUS84, kUS84Columns).join(QLatin1Char('#'))
                                                               : QString());

    QStringList plots;
    if (seek(rsUS84Table, row.extNo)) {
        for (rsUS84Table->moveFirst(); !rsUS84Table->isEOF(); rsUS84Table->moveNext())
            plots << values(*rsUS84Table, kPlotColumns).join(QLatin1Char('#'));
    }
    s += element(QLatin1String(kNoOfPlot), QString::number(plots.size()));
    for (int r = 0; r < plots.size(); ++r)
        s += element(QLatin1String(kPlot) + QString::number(r + 1), plots[r]);

    // The scheme figures are written after the 17 header values; figures
    // saved without a header get 17 empty ones, so that they read back into
    // their own columns.
    const bool header = seek(rsULCUS20a1, row.extNo);
    const bool fld2 = seek(rsSchemeFLD2, row.extNo);
    const bool fld3 = seek(rsSchemeFLD3, row.extNo);
    QString scheme;
    if (header) {
        for (const QString& v : values(*rsULCUS20a1, kUS20a1Columns))
            scheme += v + QLatin1Char('#');
    } else if (fld2 || fld3) {
        scheme = QString(int(kUS20a1Columns.size()), QLatin1Char('#'));
    }
    if (fld2 || fld3) {
        QStringList pairs;
        for (const char* c : kSchemeColumns)
            pairs << (fld2 ? value(*rsSchemeFLD2, c) : QString()) + QLatin1Char('^')
                         + (fld3 ? value(*rsSchemeFLD3, c) : QString());
        scheme += pairs.join(QLatin1Char('#'));
    }
    s += element(QLatin1String(kUS20a1), scheme);

    s += element(QLatin1String(kUS22), seek(rsULCUS22, row.extNo)
                                           ? value(*rsULCUS22, kUS22Columns[0], false) + QLatin1Char('#')
                                                 + value(*rsULCUS22, kUS22Columns[1], false)
                                           : QStringLiteral("#"));
    s += QStringLiteral("</") + tag + QLatin1Char('>');
    return s;
}

} // namespace

QString ULCScrutinySection(bool propertyCard, qint32 noOf712, qint32 extracts)
{
    using namespace mdlProject;
    const KeepTableState keep[] = {
        KeepTableState(rsAreaDivision.get()), KeepTableState(rsULCDetails.get()), KeepTableState(rsUS84.get()),
        KeepTableState(rsUS84Table.get()),    KeepTableState(rsULCUS20a1.get()),  KeepTableState(rsSchemeFLD2.get()),
        KeepTableState(rsSchemeFLD3.get()),   KeepTableState(rsULCUS22.get()),
    };

    QList<AreaRow> rows = areaRows();
    if (extracts > 0 && rows.size() > extracts)
        rows = rows.mid(0, extracts);

    QString s = QLatin1Char('<') + QLatin1String(kSection) + QLatin1Char('>');
    s += element(QLatin1String(kDocControl), propertyCard ? QStringLiteral("2") : QStringLiteral("1"));
    s += element(QLatin1String(kNoOfExtract), QString::number(rows.size()));
    for (int p = 0; p < rows.size(); ++p)
        s += extractBlock(p + 1, rows[p], noOf712);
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
