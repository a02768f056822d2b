#pragma once

// Shared set-up of the ULC tests: a clean proposal with the shared colours,
// and rows added to the shared tables as the extract editors, the scrutiny
// window and the order windows leave them.

#include "platform/RecordTable.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"

#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace ulctest {

constexpr quint32 kForm = 0xF2F8FF;

// A clean proposal: every window unloaded, every table empty, no flag set.
inline void Fresh()
{
    mdlProject::HeaderBackColor = 0xFFFFFF;
    mdlProject::FormBackColor = kForm;
    mdlProject::StartCleanProposal();
}

// Adds a row of (column, value) pairs.
inline void Add(const RecordTableRef& t, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    t->addNew();
    for (const auto& v : values)
        t->setField(QLatin1String(v.first), v.second);
    t->update();
}

// Adds a row whose columns, in the given order, take the values; ExtNo last.
inline void AddValues(const RecordTableRef& t, const QStringList& columns, const QStringList& values, int extNo)
{
    t->addNew();
    for (int i = 0; i < columns.size(); ++i)
        t->setField(columns[i], i < values.size() ? values[i] : QString());
    t->setField(QStringLiteral("ExtNo"), extNo);
    t->update();
}

inline void Area(int ext, const QString& name, double area, const QString& status = QStringLiteral("0"))
{
    Add(mdlProject::rsAreaDivision, {{"ExtNo", ext}, {"Name", name}, {"Area", area}, {"DocStatus", status}});
}

inline void Order(int ext, const QString& name, const QString& kind, const QString& no, const QString& remarks)
{
    Add(mdlProject::rsULCDetails,
        {{"ExtNo", ext}, {"Name", name}, {"ULCOrderSelection", kind}, {"OrderNo", no}, {"Remarks", remarks}});
}

// A plot relation table's plots: (plot name, number of extracts).
inline void Plots(const RecordTableRef& relation, std::initializer_list<std::pair<const char*, double>> plots)
{
    int sr = 0;
    for (const auto& p : plots)
        Add(relation, {{"SrNo", ++sr},
                       {"PlotDesciption", QStringLiteral("For Plot No : %1").arg(sr)},
                       {"Plot Name", QLatin1String(p.first)},
                       {"No of PRC", p.second}});
}

inline const QStringList kUS84{"CaseNo", "ResultDate", "AppName", "AppAddress", "TotalAreaUnderOwnerShip",
                               "AreaDeduction", "GreenBelt", "Surplus", "Survey"};
inline const QStringList kPlot{"Village",    "Taluka",    "SrNo",      "TotalArea",    "ResrvType",
                               "ResArea",    "GreenBelt", "RoadWideing", "ResrvArea",  "NetDevArea",
                               "UnDevArea",  "OpenSpace", "Recreational", "areaRemained", "Surplus"};
inline const QStringList kUS20a1{"TypeOfScheme", "AMGSubmitted", "Details", "i",  "ii", "iii",
                                 "iv",           "v",            "vi",      "vii", "viii", "ix",
                                 "x",            "xi",           "xii",     "Condition", "SpecDisc"};
inline const QStringList kFigures{"FLD1", "FLD2", "FLD3", "FLD4", "FLD5", "FLD6", "FLD7"};

// The values of a table's rows of one extract, column by column, joined by
// "|" per row (rows joined by "/"); "~" stands for no value.
inline QString RowsOf(const RecordTableRef& t, int ext, const QStringList& columns)
{
    QStringList rows;
    const QString keep = t->filter();
    t->setFilter(QStringLiteral("ExtNo = %1").arg(ext));
    for (t->moveFirst(); !t->isEOF(); t->moveNext()) {
        QStringList v;
        for (const QString& c : columns) {
            const QVariant x = t->field(c);
            v << (x.isNull() ? QStringLiteral("~") : x.toString());
        }
        rows << v.join(QLatin1Char('|'));
    }
    t->setFilter(keep);
    return rows.join(QLatin1Char('/'));
}

} // namespace ulctest
