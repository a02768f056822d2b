/*
 * Turns tables of Row values into positioned report controls for the Annexure pages. AnnexureRows
 * walks the rows top to bottom, advancing a running y by each row's pitch and question height. It
 * also tracks the lowest edge drawn and tags each row's controls with a keep group that is shared
 * across rows chained by keepWithNext. AnnexureBand wraps that result in a band tall enough to
 * hold it, and the row tables for the sanitary and declaration sections are built here from Q and
 * Row's chained setters.
 */
#include "reports/AnnexureRows.h"

namespace annexure {

namespace {

// Left edges of the three item-number levels, indexed by level; rows with more than three levels
// print only the first three.
constexpr int kItemLeft[] = {720, 1080, 1440};
constexpr int kItemWidth = 400;
constexpr int kColonWidth = 150;

} // namespace

const report::Font& TextFont()
{
    // Built on the first call and shared by every row afterwards.
    static const report::Font f = report::Verdana(9);
    return f;
}

Row Q(const QStringList& item, const QString& question, const QString& column)
{
    Row r;
    r.item = item;
    r.question = question;
    r.column = column;
    return r;
}

QList<report::Control> AnnexureRows(int top, int pitch, const QList<Row>& rows, int* bottom)
{
    using namespace report;
    QList<Control> out;
    int y = top;
    int lowest = top;
    int group = 0;
    for (const Row& r : rows) {
        // Marks where this row's controls start, so only they get the keep group below.
        const qsizetype first = out.size();
        // A fresh group starts unless the previous row asked to stay with this one.
        if (group == 0)
            group = NewKeepGroup();
        for (int level = 0; level < r.item.size() && level < 3; ++level)
            if (!r.item[level].isEmpty())
                out << label(r.item[level], kItemLeft[level], y, kItemWidth, kLine).font(TextFont());
        // Three lines give 285 + 2 * 216 = 717 twips.
        const int questionHeight = r.questionHeight > 0 ? r.questionHeight : kLine + (r.lines - 1) * kExtraLine;
        // Defaults to 9360 - 72 - 1800 = 7488, ending just short of the colon.
        const int questionWidth = r.questionWidth > 0 ? r.questionWidth : kColonLeft - 72 - kQuestionLeft;
        if (!r.question.isEmpty()) {
            Control q = label(r.question, kQuestionLeft, y, questionWidth, questionHeight).font(TextFont());
            out << (r.grows ? q.grows() : q);
        }
        if (!r.column.isEmpty()) {
            const int valueTop = y + r.valueShift;
            // A value beside its question is as tall as the question; one set
            // above or below it keeps one line, so that it stays clear of the
            // rows around it when it grows.
            const int valueHeight = r.valueHeight > 0 ? r.valueHeight
                                    : r.valueShift == 0 ? std::max(kLine, questionHeight)
                                                        : kLine;
            // With the default valueLeft of 9576, the colon sits at 9360, kColonLeft.
            if (r.hasColon)
                out << label(QStringLiteral(":"), r.valueLeft - 216, valueTop, kColonWidth, kLine).font(TextFont());
            // A long answer wraps and pushes the rows below it down.
            Control v = field(r.column, r.valueLeft, valueTop, r.valueWidth, valueHeight)
                            .font(r.boldValue ? TextFont().bold() : TextFont())
                            .grows();
            out << v;
            lowest = std::max(lowest, valueTop + valueHeight);
        }
        // Each extra control is a copy, so shifting its top by y leaves the row's own list
        // untouched.
        for (Control c : r.extra) {
            c.top += y;
            if (!c.textFont)
                c.textFont = TextFont();
            out << c;
            lowest = std::max(lowest, c.top + c.height);
        }
        for (qsizetype i = first; i < out.size(); ++i)
            out[i].keepGroup = group;
        if (!r.keepWithNext)
            group = 0;
        // The question's bottom counts even when the row has no value.
        lowest = std::max(lowest, y + questionHeight);
        // With pitch 432, a three-line question advances by 432 + (717 - 285) = 864.
        y += r.pitch > 0 ? r.pitch : pitch + std::max(0, questionHeight - kLine);
    }
    if (bottom)
        *bottom = lowest;
    return out;
}

QList<Row> SanitaryRows(const QString& item)
{
    // The item number is passed only to the first row, so it prints once for the group.
    return {
        Q({item, "", "i."}, "Number of Water Closet Existing", "txtWaterCloset"),
        Q({}, "Number of Water Closet Proposed", "txtNoOfWaterClosetProposed"),
        Q({"", "", "i."}, "Number of Baths Existing", "txtNoBath"),
        Q({}, "Number of Baths Proposed", "txtNoOfBathsClosetProposed"),
        Q({"", "", "iii."}, "Number of Urinals Existing", "txtNoUrinal"),
        Q({}, "Number of Urinals Proposed", "txtNoOfUrinalsClosetProposed"),
        Q({"", "", "iii."}, "Number of Kitchen Existing", "txtNoKitchen"),
        Q({}, "Number of Kitchen Proposed", "txtNoOfKitchenClosetProposed"),
    };
}

QList<Row> DeclarationRows(int width, int height)
{
    // The first two rows carry withNext, so all three rows share one keep group.
    return {
        Q({}, "I hereby declare that I am the owner/leasse / mortagagee in possession of the plot on which the work is "
              "proposed and that the statement made in this form are true and correct to the best of my knowledge.")
            .questionBox(width, height)
            .next(864)
            .withNext(),
        Q({}, "Signature of Applicant ", "NameOfApplcant").questionBox(2600).valueAt(4680, 5475).withNext(),
        Q({}, "Address", "AddOfApplcant").questionBox(2600).valueAt(4680, 5475),
    };
}

report::Band AnnexureBand(int height, int top, int pitch, const QList<Row>& rows)
{
    int bottom = 0;
    QList<report::Control> controls = AnnexureRows(top, pitch, rows, &bottom);
    // Adds a 144-twip margin below the lowest control; a larger requested height wins.
    return report::Band(std::max(height, bottom + 144), controls);
}

report::Control FooterNote()
{
    using namespace report;
    return label(QStringLiteral("Dimensions will be considered as per drawing attached."), 4752, 0, 6045, kLine)
        .font(Verdana(8.25))
        .fore(Red)
        .align(Align::Center)
        .named(QStringLiteral("lblNote"));
}

} // namespace annexure
