/*
 * Builds the new-case discretion report. The page header holds the title and the current date,
 * right-aligned. The detail band lists every rule from discretion::NewCaseRules(), each beside a
 * growing field for the architect's remark.
 */
#include "reports/ReportLayouts.h"

#include "application/DiscretionRules.h"

namespace reports {

namespace {

// The heading line, then one line per rule, 432 twips apart: its number, the
// rule and the architect's remark bound to "Fld" and the rule's number.
QList<report::Control> newCaseDetail()
{
    using namespace report;
    QList<Control> c{
        label("No", 144, 0, 320, 285).font(Verdana(9).bold()),
        label("      Rule", 524, 0, 3508, 285).font(Verdana(9).bold()),
        label("Architect Remarks ", 4176, 0, 6336, 285).font(Verdana(9).bold()),
    };
    const QStringList& rules = discretion::NewCaseRules();
    // r counts from 1, so the printed number and the names lblNo1, lblRule1 and Fld1 start at 1.
    // rules[r - 1] maps r back to the list's zero-based index.
    for (int r = 1; r <= rules.size(); ++r) {
        // Rule 1 sits at 432, just under the heading row at 0. Rule 5 sits at 2160.
        const int top = 432 * r;
        c << label(QString::number(r), 144, top, 320, 285).font(Verdana(9)).named(QStringLiteral("lblNo%1").arg(r))
          << label(rules[r - 1], 524, top, 3508, 285).font(Verdana(9)).named(QStringLiteral("lblRule%1").arg(r))
          << field(QStringLiteral("Fld%1").arg(r), 4176, top, 6336, 285).font(Verdana(9)).grows();
    }
    return c;
}

} // namespace

const report::Layout& rptDiscretionNewCase_layout()
{
    using namespace report;
    static const Layout layout{
        .caption = "Discretion New Case",
        .font = Arial(8.25),
        .reportHeader = {60},
        .pageHeader = {330, {label("Discretion : New Case", 92, 0, 3508, 285).font(Verdana(9.75).bold()),
                             currentDate(5472, 0, 4905, 285).align(Align::Right).named("lblDate")}},
        .detail = {8205, newCaseDetail()},
        .pageFooter = {45},
        .reportFooter = {0},
    };
    return layout;
}

} // namespace reports
