/*
 * Pure rules for the 8(4) order's figures, computed from box texts with no shared state: plot
 * count, total plot area, area formatting and surplus.
 */
#include "ulc/US84Rules.h"

#include "platform/Convert.h"
#include "shell/mdlProject.h"

namespace us84 {

std::optional<int> PlotCount(const QString& text)
{
    if (convert::TrimBlanks(text).isEmpty())
        return 0;
    return mdlProject::TypedCount(text);
}

QString TotalArea(const QStringList& plotAreas)
{
    // Texts without a leading number add 0, so {"12.5", "abc", "3"} sums to 15.5 and is written
    // "15.50".
    double sum = 0;
    for (const QString& a : plotAreas)
        sum += convert::LeadingNumber(a);
    return convert::FormatFixed2(sum);
}

QString AreaText(const QString& text)
{
    if (!convert::IsNumber(text))
        return text;
    return convert::FormatFixed2(convert::ToDouble(text));
}

std::optional<QString> Surplus(const QString& total, const QString& greenBelt, const QString& deduction)
{
    if (!convert::IsNumber(total))
        return std::nullopt;
    // Only the total must be wholly numeric; green belt and deduction add just their leading
    // numbers.
    const double surplus
        = convert::ToDouble(total) - (convert::LeadingNumber(greenBelt) + convert::LeadingNumber(deduction));
    return convert::FormatGeneral(surplus);
}

} // namespace us84
