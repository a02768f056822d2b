/*
 * Holds the order's scheme types and their fixed tables, built once on the first call to Types()
 * and kept for the program's run. Items() turns that list into the texts of the scheme-type list,
 * and At() maps a position in that list back to its Type. FigureColumns() picks a scheme's figure
 * columns from its grid columns, and CountTaken() judges a figure typed into one of them.
 */
#include "ulc/SchemeTables.h"

#include "platform/Convert.h"
#include "shell/mdlProject.h"

namespace scheme {

namespace {

constexpr const char* kBuiltUp = "Build-up Area to be sold to govt. nominees at fixed rate . :";

// Only FLD2 shows a figure here: FLD3 has width 0, so FigureColumns gives {2}.
constexpr std::array<GridColumn, 5> kPlotting{{
    {"No", 500, true},
    {"Size of plots", 4000, true},
    {"No. of plots", 3600, false},
    {"", 0, false},
    {"", 0, false},
}};

// FLD2 and FLD3 both have a width and are unlocked, so FigureColumns gives {2, 3}.
constexpr std::array<GridColumn, 5> kTenements{{
    {"No", 500, true},
    {"TenementArea", 4000, true},
    {"No of tenement to be constructed", 3600, false},
    {"No of tenement to be sold to govt. nominees at fixed rate", 6000, false},
    {"", 0, false},
}};

} // namespace

const QList<Type>& Types()
{
    // Position 0 is the placeholder: no rows, all columns zero (hidden), a null figureCaption.
    // Plotting is the only type whose figure is a count.
    static const QList<Type> types{
        {"------Select Scheme------", {}, {}, nullptr},
        {"Plotting Scheme",
         {{"i", "Up to 100 sq. mts."}, {"ii", "Up to 250 sq. mts."}, {"iii", "Up to 500 sq. mts."}},
         kPlotting,
         "Total number of plots to be developed :",
         true},
        {"Component A Scheme",
         {{"i", "Site & Services"},
          {"ii", "Core Houses"},
          {"iii", "One room tenements"},
          {"iv", "Tenements upto 25.0 sq. mts."},
          {"v", "Tenements upto 40.0 sq. mts."},
          {"vi", "Tenements upto 50.0 sq. mts."},
          {"vii", "Tenements upto 80.0 sq. mts."}},
         kTenements,
         kBuiltUp},
        {"Component B Scheme",
         {{"i", "Tenements upto 25.0 sq. mts. (0-25.0)"},
          {"ii", "Tenements upto 40.0 sq. mts. (25.1-40.0)"},
          {"iii", "Tenements upto 50.0 sq. mts. (40.1-50.0)"},
          {"iv", "Tenements upto 80.0 sq. mts. (50.1-80.0)"}},
         kTenements,
         kBuiltUp},
        {"Special Dispense Scheme",
         {{"i", "Tenement upto 25.0 sq. mts. (0-25.0)"},
          {"ii", "Tenement upto 40.0 sq. mts. (25.1-40.0)"},
          {"iii", "Tenement upto 50.0 sq. mts. (40.1-50.0)"},
          {"iv", "Tenement upto 80.0 sq. mts. (50.1-80.0)"}},
         kTenements,
         kBuiltUp},
    };
    return types;
}

QStringList Items()
{
    QStringList items;
    for (const Type& t : Types())
        items << QLatin1String(t.item);
    return items;
}

QList<int> FigureColumns(const Type& type)
{
    QList<int> columns;
    // A column counts only when it is shown (width above 0) and not locked.
    for (int c = kFirstFigureColumn; c <= kLastFigureColumn; ++c)
        if (type.columns[c].width > 0 && !type.columns[c].locked)
            columns << c;
    return columns;
}

bool CountTaken(const QString& text)
{
    // Blank text is accepted as a figure not yet given.
    return convert::TrimBlanks(text).isEmpty() || mdlProject::TypedCount(text).has_value();
}

const Type* At(int position)
{
    // Position 0 (the placeholder) and any position past the list give nullptr: At(1) is Plotting,
    // At(5) is nullptr.
    if (position < 1 || position >= Types().size())
        return nullptr;
    return &Types()[position];
}

} // namespace scheme
