#include "application/DiscretionRules.h"

#include "platform/Convert.h"
#include "platform/RuntimeError.h"
#include "shell/mdlProject.h"

#include <cmath>

namespace discretion {

const QStringList& NewCaseRules()
{
    static const QStringList rules{
        QStringLiteral("Front, rear side1, side2 margin."),
        QStringLiteral("Balcony margin"),
        QStringLiteral("Parking"),
        QStringLiteral("Building Height"),
        QStringLiteral("Coverage"),
        QStringLiteral("Balcony"),
        QStringLiteral("Passage"),
        QStringLiteral("No Of Tenements"),
        QStringLiteral("Recreational ground size"),
        QStringLiteral("internal road"),
        QStringLiteral("Amenity "),
        QStringLiteral("Ventilation shaft size"),
        QStringLiteral("Artificial ventilation shaft "),
        QStringLiteral("Room dimensions"),
        QStringLiteral("Lobby/passage"),
    };
    return rules;
}

const QStringList& RevisedCaseItems()
{
    static const QStringList items{
        QStringLiteral("Gross plot area"),
        QStringLiteral("Permissible FSI"),
        QStringLiteral("Proposed FSI"),
        QStringLiteral("TDR area"),
        QStringLiteral("Margin "),
        QStringLiteral("Parking "),
        QStringLiteral("Demolition area"),
        QStringLiteral("Temporary construction area"),
        QStringLiteral("Number of substructures"),
        QStringLiteral("Change in use "),
        QStringLiteral("Balcony area"),
        QStringLiteral("Staircase area"),
        QStringLiteral("Podium premium "),
        QStringLiteral("Road set-back area"),
        QStringLiteral("Building height"),
        QStringLiteral("Recrea. gnd./amenity space "),
        QStringLiteral("coverage"),
        QStringLiteral("passage"),
        QStringLiteral("Number of tenements"),
    };
    return items;
}

QString NewCaseSection(const QStringList& remarks)
{
    QStringList escaped;
    for (const QString& r : remarks)
        escaped << mdlProject::XmlEscape(r);
    return QStringLiteral("<DISC-NEW>") + escaped.join(QLatin1Char('#')) + QStringLiteral("</DISC-NEW>");
}

QString RevisedCaseSection(const QList<RevisedRow>& rows)
{
    using mdlProject::XmlEscape;
    QString s = QStringLiteral("<DISC-REV>");
    for (int r = 1; r <= rows.size(); ++r) {
        const RevisedRow& row = rows[r - 1];
        const QString n = QString::number(r);
        s += QStringLiteral("<RULE-") + n + QLatin1Char('>') + XmlEscape(row.b) + QLatin1Char('#') + XmlEscape(row.c)
             + QLatin1Char('#') + XmlEscape(row.d) + QStringLiteral("</RULE-") + n + QLatin1Char('>');
    }
    return s + QStringLiteral("</DISC-REV>");
}

QString FormatAmount(const QString& text)
{
    if (!convert::IsNumber(text))
        return text;
    try {
        const double value = convert::ToDouble(text);
        if (!std::isfinite(value))
            return text;
        return convert::FormatFixed2(value);
    } catch (const RuntimeError&) {
        return text;   // a figure too large for a number stays as typed
    }
}

} // namespace discretion
