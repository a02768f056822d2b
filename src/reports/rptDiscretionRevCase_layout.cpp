/*
 * Lays out the revised-case discretion report. The page header carries the title, the date and a
 * bordered strip of five column captions. The detail band holds one row of the fields SRNO, RULE,
 * FLDB, FLDC and FLDD under those captions, closed by a rule line.
 */
#include "reports/ReportLayouts.h"

namespace reports {

const report::Layout& rptDiscretionRevCase_layout()
{
    using namespace report;
    // Each detail field shares its caption's left edge: 144, 524, 3456, 5760 and 8064. The line at
    // 360, with width 11670, matches the heading rectangle's span from 144 to 11814 and falls
    // inside the 405-high detail band.
    static const Layout layout{
        .caption = "Discreation Revised Case",
        .font = Arial(8.25),
        .reportHeader = {60},
        .pageHeader = {915, {label("Discretion : Revised Case", 92, 0, 3508, 285).font(Verdana(9.75).bold()),
                             currentDate(6768, 0, 4905, 285).align(Align::Right).named("lblDate"),
                             rectangle(144, 432, 11670, 435).named("shpHeading"),
                             label("No", 144, 432, 320, 435).font(Arial(8.25).bold()),
                             label("      Rule", 524, 432, 2788, 435).font(Arial(8.25).bold()),
                             label("(B) Details/areas in Revised drawing", 3456, 432, 2166, 435).font(Arial(8.25).bold()),
                             label("(C) Details/areas in sanctioned drawing", 5760, 432, 2160, 435).font(Arial(8.25).bold()),
                             label("(D)Architect's Remarks for discretion", 8064, 432, 3744, 435).font(Arial(8.25).bold())}},
        .detail = {405, {field("SRNO", 144, 50, 320, 285),
                         field("RULE", 524, 50, 2788, 285).grows(),
                         field("FLDB", 3456, 50, 2022, 285).grows(),
                         field("FLDC", 5760, 50, 2016, 285).grows(),
                         field("FLDD", 8064, 50, 3744, 285).grows(),
                         line(144, 360, 11670).named("lineRow")}},
        .pageFooter = {45},
        .reportFooter = {0},
    };
    return layout;
}

} // namespace reports
