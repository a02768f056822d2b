/*
 * Builds the shared record tables from fixed column lists. Each public builder hands one or more
 * references and a column list to build, which makes a new table, appends the columns in order and
 * opens it. The extract, owner, power-of-attorney holder, plot relation and area division layouts
 * live in helpers that serve both the 7/12 and the PRC references. Because build replaces the
 * reference, the previous table lives on only where something else still holds it.
 */
#include "shell/docNTS.h"

#include "shell/SharedTables.h"

#include <initializer_list>

namespace {

// One column of a layout. The attribute defaults to nullable, so only entries that name another
// attribute differ.
struct ColumnSpec {
    const char* name;
    RecordTable::FieldType type;
    int width;
    int attribute = RecordTable::AttrNullable;
};

// Short aliases that keep each column entry on one line.
constexpr auto Int = RecordTable::Integer;
constexpr auto Dbl = RecordTable::Double;
constexpr auto Dat = RecordTable::Date;
constexpr auto Bool = RecordTable::Boolean;
constexpr auto Txt = RecordTable::Text;

// Points the reference at a new table, appends the columns in order, opens it.
void build(RecordTableRef& reference, std::initializer_list<ColumnSpec> columns)
{
    // A fresh table replaces the reference. The old table is released only once no other holder
    // keeps it.
    reference = std::make_shared<RecordTable>();
    for (const ColumnSpec& c : columns)
        reference->appendColumn(QString::fromLatin1(c.name), c.type, c.width, c.attribute);
    // The table is opened only after every column is appended, so it opens with its full layout.
    reference->open();
}

// The two extract kinds differ only in the width of FerFarNo: createRsExtract passes 1000 for 7/12
// and 500 for PRC.
void buildExtract(RecordTableRef& reference, int ferFarWidth)
{
    build(reference, {
        {"ExtNo", Int, 0},
        {"SurveyNo", Txt, 100},
        {"HissaNo", Txt, 100},
        {"DateOf712", Dat, 0},
        {"FerFarNo", Txt, ferFarWidth},
        {"NoOfOwners ", Int, 0},
        {"CumulativeArea", Dbl, 0},
        {"NoOfPAHs", Int, 0},
    });
}

void buildOwner(RecordTableRef& reference)
{
    build(reference, {
        {"ExtNo", Int, 0},
        {"OwnNo", Int, 0},
        {"Name", Txt, 200},
        {"SingingStatus", Txt, 100},
        {"Encumbrances", Txt, 100},
        {"OwnerType", Txt, 100},
    });
}

void buildPAH(RecordTableRef& reference)
{
    build(reference, {
        {"ExtNo", Int, 0},
        {"PAHNo", Int, 0},
        {"Name", Txt, 100},
        {"PAHSing", Bool, 0},
    });
}

void buildPlotRelation(RecordTableRef& reference)
{
    build(reference, {
        {"SrNo", Int, 0},
        {"PlotDesciption", Txt, 100},
        {"Plot Name", Txt, 100},
        {"No of PRC", Dbl, 0, RecordTable::AttrUnspecified},
    });
}

void buildAreaDivision(RecordTableRef& reference)
{
    build(reference, {
        {"ExtNo", Int, 0},
        {"Name", Txt, 2000},
        {"Area", Dbl, 100},
        {"DocStatus", Txt, 100},
    });
}

} // namespace

namespace docNTS {

using namespace mdlProject;

void createRsExtract()
{
    // The 7/12 table is built before the PRC one, so if the second build throws, rs712Extract has
    // already been replaced.
    buildExtract(rs712Extract, 1000);
    buildExtract(rsPRCExtract, 500);
}

void createRsOwner()
{
    buildOwner(rs712Owner);
    buildOwner(rsPRCOwner);
}

void createRsPAH()
{
    buildPAH(rs712PAH);
    buildPAH(rsPRCPAH);
}

// Each plot-relation builder touches only its own reference. ResetRecordsets calls neither Copy
// builder, so the snapshots survive a reset.
void createRsPlotRel712() { buildPlotRelation(rsPlotRel712); }
void createRsPlotRelPRC() { buildPlotRelation(rsPlotRelPRC); }
void createRsPlotRel712Copy() { buildPlotRelation(rsPlotRel712Copy); }
void createRsPlotRelPRCCopy() { buildPlotRelation(rsPlotRelPRCCopy); }

// rsAreaDivision gets a new table of its own. It and rsAreaDivisionPRC refer to separate tables
// until something assigns one to the other.
void createRsAreaDivision() { buildAreaDivision(rsAreaDivision); }
void createRsAreaDivisionPRC() { buildAreaDivision(rsAreaDivisionPRC); }

void createRsULCDetails()
{
    build(rsULCDetails, {
        {"ExtNo", Int, 0},
        {"Name", Txt, 1000},
        {"ULCOrderSelection", Txt, 100},
        {"OrderNo", Txt, 100},
        {"Details", Txt, 10},
        {"Remarks", Txt, 250},
    });
}

// Five tables are built in one call. A failure partway leaves the earlier ones rebuilt and the
// later ones as they were.
void createRsULCOrders()
{
    build(rsUS84Table, {
        {"No", Txt, 100},
        {"Village", Txt, 100},
        {"Taluka", Txt, 100},
        {"SrNo", Txt, 100},
        {"TotalArea", Txt, 100},
        {"ResrvType", Txt, 100},
        {"ResArea", Txt, 100},
        {"GreenBelt", Txt, 100},
        {"RoadWideing", Txt, 100},
        {"ResrvArea", Txt, 100},
        {"NetDevArea", Txt, 100},
        {"UnDevArea", Txt, 100},
        {"OpenSpace", Txt, 100},
        {"Recreational", Txt, 100},
        {"areaRemained", Txt, 100},
        {"Surplus", Txt, 100},
        {"ExtNo", Int, 0},
    });
    build(rsUS84, {
        {"CaseNo", Txt, 100},
        {"ResultDate", Txt, 100},
        {"AppName", Txt, 100},
        {"AppAddress", Txt, 100},
        {"NoOfPlots", Txt, 10},
        {"TotalAreaUnderOwnerShip", Txt, 50},
        {"AreaDeduction", Txt, 50},
        {"GreenBelt", Txt, 50},
        {"Surplus", Txt, 50},
        {"Survey", Txt, 100},
        {"ExtNo", Int, 0},
    });
    build(rsULCUS20a1, {
        {"TypeOfScheme", Txt, 100},
        {"AMGSubmitted", Txt, 100},
        {"Details", Txt, 100},
        {"i", Txt, 100},
        {"ii", Txt, 10},
        {"iii", Txt, 50},
        {"iv", Txt, 50},
        {"v", Txt, 50},
        {"vi", Txt, 50},
        {"vii", Txt, 100},
        {"viii", Txt, 50},
        {"ix", Txt, 50},
        {"x", Txt, 50},
        {"xi", Txt, 50},
        {"xii", Txt, 100},
        {"Condition", Txt, 100},
        {"SpecDisc", Txt, 100},
        {"ExtNo", Int, 0},
    });
    // Both scheme tables get the same layout of seven text columns. Looping over pointers to the
    // references lets build replace each one in place.
    for (RecordTableRef* scheme : {&rsSchemeFLD2, &rsSchemeFLD3}) {
        build(*scheme, {
            {"FLD1", Txt, 100},
            {"FLD2", Txt, 100},
            {"FLD3", Txt, 100},
            {"FLD4", Txt, 100},
            {"FLD5", Txt, 100},
            {"FLD6", Txt, 100},
            {"FLD7", Txt, 100},
            {"ExtNo", Int, 0},
        });
    }
}

void createRsULCOrderUS20a1()
{
    // As in the other ULC tables, ExtNo comes last, after the text columns.
    build(rsULCOrderUS20a1, {
        {"No", Txt, 100},
        {"FLD1", Txt, 100},
        {"FLD2", Txt, 100},
        {"FLD3", Txt, 100},
        {"ExtNo", Int, 0},
    });
}

void createRsULCUS22()
{
    build(rsULCUS22, {
        {"FLD1", Txt, 100},
        {"FLD2", Txt, 100},
        {"ExtNo", Int, 0},
    });
}

} // namespace docNTS
