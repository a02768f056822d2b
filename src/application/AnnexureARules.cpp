/*
 * Decides the area allowed for development from the plot-area and actual-area texts, and what a
 * case type does to the number fields. AreaAllowed tests its texts in a fixed order: letters
 * first, then whether both are filled, then whether each parses as a number. Only then does it
 * pick the smaller value. The window's handlers carry out the Allowed or Refusal it returns.
 */
#include "application/AnnexureARules.h"

#include "application/CodeTables.h"
#include "platform/Convert.h"
#include "platform/RuntimeError.h"

namespace annexurea {

namespace {

// The number an area text stands for; nothing when it is no number or too
// large to be one.
std::optional<double> areaValue(const QString& text)
{
    if (!convert::IsNumber(text))
        return std::nullopt;
    try {
        return convert::ToDouble(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// The flags empty the faulty box where it stands and do not turn to the first page.
Refusal notNumeric(Refusal::Box box)
{
    return Refusal{box, QStringLiteral("Enter Numeric Data"), QStringLiteral("Invalid Data"), true, false};
}

} // namespace

std::variant<Allowed, Refusal> AreaAllowed(const QString& plotArea, const QString& actualArea)
{
    const QString alpha = QStringLiteral("alpha");
    // Letters are checked before emptiness, so letters in the plot area are refused even when the
    // actual area is blank. The plot box is always named first when both are bad.
    if (codetables::ChkString(plotArea, alpha))
        return notNumeric(Refusal::Box::PlotArea);
    if (codetables::ChkString(actualArea, alpha))
        return notNumeric(Refusal::Box::ActualArea);
    if (!plotArea.isEmpty() && !actualArea.isEmpty()) {
        // Texts without letters may still be no number ("1.2.3", a pasted
        // text): they are refused like letters.
        const std::optional<double> plot = areaValue(plotArea);
        if (!plot)
            return notNumeric(Refusal::Box::PlotArea);
        const std::optional<double> actual = areaValue(actualArea);
        if (!actual)
            return notNumeric(Refusal::Box::ActualArea);
        // Equal values leave actualSmaller false, so the plot area is chosen. For example, plot
        // "300" and actual "275.4" keep the text "275.4" with the whole number ToInt64 gives for
        // 275.4.
        const bool actualSmaller = *actual < *plot;
        try {
            return Allowed{actualSmaller ? actualArea : plotArea, convert::ToInt64(actualSmaller ? *actual : *plot)};
        } catch (const RuntimeError&) {
            // A value ToInt64 refuses blames the box whose value was chosen.
            return notNumeric(actualSmaller ? Refusal::Box::ActualArea : Refusal::Box::PlotArea);
        }
    }
    // Reached only when a box is empty. When both are empty, the plot area is reported.
    if (plotArea.isEmpty())
        return Refusal{Refusal::Box::PlotArea, QStringLiteral("Enter Plot Area"), QStringLiteral("Plot Area"), false, true};
    return Refusal{Refusal::Box::ActualArea, QStringLiteral("Enter Actual Area measured."), QStringLiteral("Actual Area"),
                   false, true};
}

std::optional<CaseTypeFields> CaseTypeRow(const QString& text)
{
    struct Row {
        const char* text;
        bool shown;
        const char* caption;   // nullptr: unchanged
    };
    // The first two rows hide the fields and keep the label's caption; the other three show the
    // fields with their own caption.
    static const Row rows[] = {
        {"New", false, nullptr},
        {"Change of use", false, nullptr},
        {"Revised", true, "Revision No."},
        {"Resubmitted", true, "Resubmittion No."},
        {"Revalidation", true, "Revalidation No."},
    };
    for (const Row& r : rows) {
        if (text == QLatin1String(r.text)) {
            CaseTypeFields f;
            f.shown = r.shown;
            if (r.caption)
                f.numberCaption = QString::fromLatin1(r.caption);
            return f;
        }
    }
    // An empty text, or any text outside the table, gives nothing.
    return std::nullopt;
}

} // namespace annexurea
