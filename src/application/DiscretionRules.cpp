#include "application/DiscretionRules.h"

#include "application/ProposalFileFormat.h"
#include "application/ProposalSections.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/RuntimeError.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/HeldOnce.h"
#include "proposalfile/NumberedRecords.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"

#include <QHash>

#include <algorithm>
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

// The rule of the revised case numbered n (1 to 19), as a note names it:
// "rule 3 (Proposed FSI)".
QString ruleName(qint32 n)
{
    return QStringLiteral("rule %1 (%2)").arg(n).arg(convert::TrimBlanks(RevisedCaseItems().value(n - 1)));
}

// A rule row not placed by its tag: its tag as the file writes it, its
// place, why and the rule it was read as. A row read as another rule than
// the file names it by (its tag's number, or none to be found) is marked
// as read elsewhere.
void noteRulePlace(const QString& where, const NumberedRecord& r)
{
    // Rules are fixed: their rows never close up.
    const QString why = WhyNotByTag(r, QStringLiteral("row"), QStringLiteral("%1 rules").arg(kRevisedRules),
                                    QStringLiteral("is no RULE-n"));
    Fault(where, QStringLiteral("the row at place %1, ").arg(r.place) + why + QStringLiteral(", was read as ") + ruleName(r.number)
                     + QStringLiteral("; the next save writes it as RULE-%1").arg(r.number),
          ReadElsewhere(r) ? Note::Elsewhere : Note::Plain);
}

// What the next save writes for rule row r: its boxes' texts joined by "#".
QString ruleWrites(const QString& window, int r)
{
    return QStringList{forms::Text(window, QStringLiteral("txtRule"), r), forms::Text(window, QStringLiteral("txtRuleC"), r),
                       forms::Text(window, QStringLiteral("txtRuleD"), r)}
        .join(QLatin1Char('#'));
}

// The rules no row holds keep what the window holds, and the next save
// writes it: one note for each run of such rules that write the same.
void noteRulesNoRowHolds(const QString& window, const QList<bool>& filled)
{
    for (int r = 0; r < kRevisedRules; ++r) {
        if (filled[r])
            continue;
        const QString text = ruleWrites(window, r);
        int last = r;
        while (last + 1 < kRevisedRules && !filled[last + 1] && ruleWrites(window, last + 1) == text)
            ++last;
        Fault(QStringLiteral("DISC-REV"),
              last == r ? QStringLiteral("no row holds rule %1; it was left as it was; %2").arg(r + 1).arg(NextSaveWrites(text))
                        : QStringLiteral("no row holds rules %1 to %2; they were left as they were; %3 for each")
                              .arg(r + 1)
                              .arg(last + 1)
                              .arg(NextSaveWrites(text)));
        r = last;
    }
}

// DISC-REV read back. The rule rows keep the rules the file numbers them
// by (NumberRecords, in fixed slots): a row's tag names its rule (RULE-1
// to RULE-19, carried by no other row); a row whose tag names none takes
// the rule after the row's before it, when no tag names that rule; the
// rest go to their own place when no row took that rule, else to the
// first rule still free. Rows left without a rule are left out; a rule no
// row holds keeps what the window holds, which the next save writes. Rows
// read by their tags that stand out of their order are noted once.
void readRevisedCase(const xml::XmlNode& revised)
{
    const QString window = QStringLiteral("frmDiscretionrevisedCase");
    if (revised.isNull()) {
        // The next save writes the case all the same: every rule as the
        // window holds it.
        Fault(QStringLiteral("DISC-REV"), QStringLiteral("the file holds no DISC-REV; the next save writes it, with its %1 rules as the "
                                                         "window holds them")
                                              .arg(kRevisedRules));
        noteRulesNoRowHolds(window, QList<bool>(kRevisedRules, false));
        return;
    }
    NoteTextAmongElements(revised, QStringLiteral("DISC-REV"));
    // A row holds a value: a child tagged as a rule row is one, and so is a
    // child of another tag that holds text (or text with elements of text
    // alone). Any other, such as one from which a row was taken, holds no
    // row: left out, quoted whole.
    QList<xml::XmlNode> rowNodes;
    for (const xml::XmlNode& kid : revised.elements()) {
        const QString tag = kid.nodeName();
        const bool tagged = tag.startsWith(QLatin1String("RULE-"), Qt::CaseInsensitive) || !MistypedPrefixDigits(tag, "RULE-").isEmpty();
        if (tagged || HasValueShape(kid)) {
            rowNodes.append(kid);
            continue;
        }
        Fault(QStringLiteral("DISC-REV/") + tag,
              QStringLiteral("holds no value of a rule row; %1 was left out; the next save leaves it out").arg(QuotedElement(kid)),
              Note::Elsewhere);
    }
    QList<NumberedRecord> rows = NumberRecords(rowNodes, "RULE-", kRevisedRules, Numbering::FixedSlots);
    // Noted in the file's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const NumberedRecord& a, const NumberedRecord& b) { return a.place < b.place; });
    // A row left without a rule is noted whole, with why: its tag names a
    // rule another row took, or none, and no rule is left free for it.
    {
        QHash<qint64, qint32> rowOfRule;   // the place of the row each rule was read from
        for (const NumberedRecord& r : rows)
            if (r.number != 0)
                rowOfRule.insert(r.number, r.place);
        for (const NumberedRecord& r : rows) {
            if (r.number != 0)
                continue;
            QString why = WhyNotByTag(r, QStringLiteral("row"), QStringLiteral("%1 rules").arg(kRevisedRules),
                                      QStringLiteral("is no RULE-n"));
            if (r.tagNumber >= 1 && r.tagNumber <= kRevisedRules && rowOfRule.contains(r.tagNumber))
                why += QStringLiteral(" (%1 was read from the row at place %2)").arg(ruleName(qint32(r.tagNumber))).arg(rowOfRule.value(r.tagNumber));
            Fault(QStringLiteral("DISC-REV/%1 (row %2)").arg(r.node.nodeName()).arg(r.place),
                  QStringLiteral("the row at place %1, %2; no rule is left free for it, so %3 was left out; the next save leaves "
                                 "it out")
                      .arg(r.place)
                      .arg(why)
                      .arg(QuotedElement(r.node)),
                  Note::Elsewhere);
        }
    }
    {
        const QString note = ReadByTagNote(CountReadByTag(rows), QStringLiteral("rule row"));
        if (!note.isEmpty())
            Fault(QStringLiteral("DISC-REV"), note);
    }
    // Each row's note says what the next save writes in place of a value
    // it changes (the boxes' texts joined by "#").
    FaultLog held(true);
    const auto writes = [&window](int r) { return ruleWrites(window, r); };
    QList<bool> filled(kRevisedRules, false);   // the rules a row of the file holds
    for (const NumberedRecord& row : rows) {
        if (row.number == 0)
            continue;
        const int r = row.number - 1;
        filled[r] = true;
        const QString tag = row.node.nodeName();
        // A row read at its place by its own tag is named by its tag alone;
        // any other by its place too (two rows may carry one tag).
        const bool own =
            row.place == row.number && tag.compare(QStringLiteral("RULE-%1").arg(row.number), Qt::CaseInsensitive) == 0;
        const QString where = QStringLiteral("DISC-REV/") + tag + (own ? QString() : QStringLiteral(" (row %1)").arg(row.place));
        // A row of a tag another row carries too, read at its place as that
        // rule, has nothing to say.
        if (row.mistyped
            || (row.found != NumberedRecord::Found::ByTag
                && !(row.found == NumberedRecord::Found::SharedTag && row.number == row.place)))
            noteRulePlace(where, row);
        const QString text = ValueText(row.node, where);
        const auto written = [&](const char* box) { return forms::Text(window, QLatin1String(box), r); };
        const QStringList v = text.split(QLatin1Char('#'));
        if (v.size() != 3) {
            Fault(where, Quoted(text) + QStringLiteral(" is not three values joined by \"#\""));
            NoteSaveWrites(held, where, text, writes(r));
            continue;
        }
        std::optional<QString> given[3];
        Step(where, [&] {
            // Columns B and C are figures (their keys are digits and "."):
            // a value that is no number is not put into its box.
            for (const int k : {0, 1}) {
                const QString box = k == 0 ? QStringLiteral("txtRule") : QStringLiteral("txtRuleC");
                const QString here = where + QStringLiteral(" value %1").arg(k + 1);
                const std::optional<QString> number = NumberForBox(v[k], here, window, box, r);
                if (!number)
                    continue;
                PutText(window, box, *number, here, r);
                // A number grouped in thousands: its note names the number
                // given. Digits of another script alone are noted below
                // with what the save writes.
                if (*number != convert::AsciiDigits(v[k]))
                    given[k] = number;
            }
            PutText(window, QStringLiteral("txtRuleD"), v[2], where, r);
        });
        const char* const boxes[] = {"txtRule", "txtRuleC", "txtRuleD"};
        for (int k = 0; k < 3; ++k) {
            NoteSaveWrites(held, k < 2 ? where + QStringLiteral(" value %1").arg(k + 1) : where, v[k], written(boxes[k]), given[k]);
        }
    }
    noteRulesNoRowHolds(window, filled);
}

// DISC-NEW read back: the remarks given, the others as they were; a blank
// text gives none.
void readNewCase(const xml::XmlNode& newCase)
{
    const QString window = QStringLiteral("frmDiscretionNewCase");
    if (newCase.isNull()) {
        // The next save writes the case all the same: every remark as the
        // window holds it.
        QStringList written;
        for (int r = 0; r < kNewCaseRules; ++r)
            written << forms::Text(window, QStringLiteral("txtRule"), r);
        Fault(QStringLiteral("DISC-NEW"),
              QStringLiteral("the file holds no DISC-NEW; %1").arg(NextSaveWrites(written.join(QLatin1Char('#')))));
        return;
    }
    const QString text = ValueText(newCase, QStringLiteral("DISC-NEW"));
    // A blank text gives no remark.
    const QStringList v = convert::TrimBlanks(text).isEmpty() ? QStringList() : text.split(QLatin1Char('#'));
    // More remarks than the window's: noted with the text read and what the
    // save writes once the remarks are read.
    FaultLog* const outer = FaultLog::current();
    qsizetype tooMany = -1;
    if (v.size() > kNewCaseRules) {
        Fault(QStringLiteral("DISC-NEW"), QStringLiteral("%1 remarks, the window holds %2; the rest were left out")
                                              .arg(v.size())
                                              .arg(kNewCaseRules));
        if (outer)
            tooMany = outer->lines().size() - 1;
    }
    FaultLog held(true);
    for (int r = 0; r < v.size() && r < kNewCaseRules; ++r) {
        const QString where = QStringLiteral("DISC-NEW remark %1").arg(r + 1);
        Step(where, [&] { PutText(window, QStringLiteral("txtRule"), v[r], where, r); });
        NoteSaveWrites(held, where, v[r], forms::Text(window, QStringLiteral("txtRule"), r));
    }
    if (tooMany >= 0) {
        QStringList written;
        for (int r = 0; r < kNewCaseRules; ++r)
            written << forms::Text(window, QStringLiteral("txtRule"), r);
        const QString all = written.join(QLatin1Char('#'));
        outer->amend(tooMany, QStringLiteral("; ") + SaveWritesOtherwise(text, all));
    }
    // Fewer remarks than the window's: the others keep what they hold, and
    // the next save writes every one.
    if (v.size() < kNewCaseRules) {
        QStringList written;
        for (int r = 0; r < kNewCaseRules; ++r)
            written << forms::Text(window, QStringLiteral("txtRule"), r);
        const QString all = written.join(QLatin1Char('#'));
        Fault(QStringLiteral("DISC-NEW"), QStringLiteral("%1 gives %2, the window holds %3; the others were left as they were; %4")
                                              .arg(QuotedBoth(text, all).first,
                                                   Counted(v.size(), QStringLiteral("remark"), QStringLiteral("remarks")))
                                              .arg(kNewCaseRules)
                                              .arg(NextSaveWrites(all, text)));
    }
}

} // namespace

// The discretion windows' saves make the section strings; a case not
// filled leaves its string empty and the section out.
// The rule rows are read where their names belong, wherever in the file
// they stand.
REGISTER_HELD_ONCE({"DISC-REV", "DISC-REV", "RULE-", true, kRevisedRules});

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
