#include "application/DiscretionRules.h"

#include "application/ProposalFileFormat.h"
#include "application/ProposalSections.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/RuntimeError.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/ProposalState.h"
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

namespace {

using namespace proposalfile;

// DISC-REV read back: rule row r into the revised case's row r.
void readRevisedCase(const xml::XmlNode& revised)
{
    if (revised.isNull())
        return;
    const QString window = QStringLiteral("frmDiscretionrevisedCase");
    const QList<xml::XmlNode> rows = revised.elements();
    if (rows.size() > kRevisedRules)
        Fault(QStringLiteral("DISC-REV"), QStringLiteral("%1 rule rows, the window holds %2; the rows after %2 were left out")
                                              .arg(rows.size())
                                              .arg(kRevisedRules));
    // Each row's note says what the next save writes in place of a value
    // it changes (the boxes' texts joined by "#").
    FaultLog held(true);
    for (int r = 0; r < rows.size() && r < kRevisedRules; ++r) {
        const QString where = QStringLiteral("DISC-REV/") + rows[r].nodeName();
        const auto written = [&](const char* box) { return forms::Text(window, QLatin1String(box), r); };
        const QStringList v = rows[r].text().split(QLatin1Char('#'));
        if (v.size() != 3) {
            Fault(where, Quoted(rows[r].text()) + QStringLiteral(" is not three values joined by \"#\""));
            NoteSaveWrites(held, where, rows[r].text(),
                           QStringList{written("txtRule"), written("txtRuleC"), written("txtRuleD")}.join(QLatin1Char('#')));
            continue;
        }
        std::optional<QString> given[3];
        Step(where, [&] {
            // Columns B and C are figures (their keys are digits and "."):
            // a value that is no number is not put into its box.
            for (const int k : {0, 1}) {
                const QString box = k == 0 ? QStringLiteral("txtRule") : QStringLiteral("txtRuleC");
                const QString here = where + QStringLiteral(" value %1").arg(k + 1);
                if ((given[k] = NumberForBox(v[k], here, window, box, r)))
                    PutText(window, box, *given[k], here, r);
            }
            PutText(window, QStringLiteral("txtRuleD"), v[2], where, r);
        });
        const char* const boxes[] = {"txtRule", "txtRuleC", "txtRuleD"};
        for (int k = 0; k < 3; ++k) {
            const QString kept = written(boxes[k]);
            const std::optional<QString> cut = CutToItsBox(v[k], kept);
            NoteSaveWrites(held, k < 2 ? where + QStringLiteral(" value %1").arg(k + 1) : where, v[k], kept, cut ? cut : given[k]);
        }
    }
}

// DISC-NEW read back: the remarks given, the others as they were; a blank
// text gives none.
void readNewCase(const xml::XmlNode& newCase)
{
    if (newCase.isNull())
        return;
    const QString window = QStringLiteral("frmDiscretionNewCase");
    // A blank text gives no remark.
    const QStringList v = convert::TrimBlanks(newCase.text()).isEmpty() ? QStringList() : newCase.text().split(QLatin1Char('#'));
    if (v.size() > kNewCaseRules)
        Fault(QStringLiteral("DISC-NEW"), QStringLiteral("%1 remarks, the window holds %2; the rest were left out")
                                              .arg(v.size())
                                              .arg(kNewCaseRules));
    FaultLog held(true);
    for (int r = 0; r < v.size() && r < kNewCaseRules; ++r) {
        const QString where = QStringLiteral("DISC-NEW remark %1").arg(r + 1);
        Step(where, [&] { PutText(window, QStringLiteral("txtRule"), v[r], where, r); });
        const QString kept = forms::Text(window, QStringLiteral("txtRule"), r);
        NoteSaveWrites(held, where, v[r], kept, CutToItsBox(v[r], kept));
    }
    // Fewer remarks than the window's: the others keep what they hold, and
    // the next save writes every one.
    if (v.size() < kNewCaseRules) {
        QStringList written;
        for (int r = 0; r < kNewCaseRules; ++r)
            written << forms::Text(window, QStringLiteral("txtRule"), r);
        Fault(QStringLiteral("DISC-NEW"), QStringLiteral("%1, the window holds %2; the others were left as they were; %3")
                                              .arg(Counted(v.size(), QStringLiteral("remark"), QStringLiteral("remarks")))
                                              .arg(kNewCaseRules)
                                              .arg(NextSaveWrites(written.join(QLatin1Char('#')))));
    }
}

} // namespace

// The discretion windows' saves make the section strings; a case not
// filled leaves its string empty and the section out.
REGISTER_SECTION("DISC-REV", {[](QString& doc) { doc += mdlProject::strDiscRevXML; }, readRevisedCase});
REGISTER_SECTION("DISC-NEW", {[](QString& doc) { doc += mdlProject::strDiscNewXML; }, readNewCase});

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
