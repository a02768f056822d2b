/*
 * Builds a varied proposal by driving the program's windows with seeded random input. fill() runs
 * the fillers in a fixed order: the element-table sections, the first page, the plot relations,
 * the extracts, the checklists, the N.A. order, the discretion tables, the section strings of
 * absent windows, then the ULC scrutiny. Each step runs only when its window or procedure is
 * found. All randomness comes from below() and chance() on one generator, so adding, removing or
 * reordering a single draw changes every proposal that later seeds give. Free text is drawn by
 * candidate() and passed through the control's own filterInserted().
 */
#include "ProposalGenerator.h"

#include "application/ProposalFileFormat.h"
#include "platform/Controls.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "landrecords/ExtractForm.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"
#include "ulc/frmScrutinyULC.h"
#include "ulc/frmULC20aDetails.h"
#include "ulc/frmUS22.h"
#include "ulc/frmUS84.h"

namespace testsupport {

using namespace proposalfile;

namespace {

// Characters a user may try to type: letters and digits, blanks, the
// characters XML must escape, quotes, the separators the filters refuse,
// Windows-1252 letters and Devanagari.
const QString kAlphabet = QString::fromUtf8("abcdXYZ 0123456789.,-/() &<>\"'#$%@~*^é ü€’\u0915\u093F\u0928");

} // namespace

// Draws a length from 0 to `longest` inclusive, so an empty text is possible. Each character is
// then a newline (5% of the time, only when `lines` is set) or a uniformly drawn character of
// kAlphabet.
QString ProposalGenerator::candidate(int longest, bool lines)
{
    QString text;
    const int length = below(longest + 1);
    for (int i = 0; i < length; ++i) {
        if (lines && chance(5))
            text += QLatin1Char('\n');
        else
            text += kAlphabet[below(int(kAlphabet.size()))];
    }
    return text;
}

// Only a TextArea gets candidates with line breaks. Half the time the text is a number from 0 to
// 999.99: 12345 gives "123.45", and 500 gives "5" because QString::number drops trailing zeros.
// The control's filterInserted() then keeps what that box would accept from typing.
QString ProposalGenerator::typedText(const QString& window, const QString& control, int index)
{
    Control& c = forms::ControlOf(window, control, index);
    const bool lines = dynamic_cast<TextArea*>(&c) != nullptr;
    // Numeric boxes mostly get numbers; the filters decide what is left.
    QString text = chance(50) ? QString::number(below(100000) / 100.0) : candidate(14, lines);
    return c.filterInserted(text);
}

// There is a 15% chance of an empty result. Otherwise the value is equally likely to be below 100
// or below 32768, and 15% of those are padded as " 42 ".
QString ProposalGenerator::typedCount()
{
    if (chance(15))
        return QString();
    const QString count = QString::number(chance(50) ? below(100) : below(32768));
    return chance(15) ? QStringLiteral(" %1 ").arg(count) : count;
}

// A slot without a window of its own uses the section's window, and a slot with no control name
// uses the empty string.
void ProposalGenerator::fillSection(const FieldSection& section)
{
    for (const Field& field : section.fields) {
        for (const Slot& s : field.parts) {
            const QString window = QLatin1String(s.window ? s.window : section.window);
            const QString control = QLatin1String(s.control ? s.control : "");
            // A box that belongs to an answer (the first street's widths
            // after a Yes) is typed only after that answer: the window
            // shows it then and empties it on another answer. (The text is
            // drawn all the same, so each seed gives the proposal it gave.)
            if (s.coding != Coding::YesNo && s.gate >= 0) {
                // The gate slot's answer is read as a digit: '1' when its first option is set, '0'
                // when its second is set, and '2' when neither is set. When that digit differs
                // from gateDigit, the text is still drawn and thrown away, so the random sequence
                // stays the same whichever answer was drawn earlier.
                const Slot& pair = field.parts[s.gate];
                const QString pairWindow = QLatin1String(pair.window ? pair.window : section.window);
                const char digit = forms::Value(pairWindow, QLatin1String(pair.control)) ? '1'
                                   : forms::Value(pairWindow, QLatin1String(pair.control2)) ? '0'
                                                                                             : '2';
                if (digit != s.gateDigit) {
                    typedText(window, control);
                    continue;
                }
            }
            switch (s.coding) {
            case Coding::Text:
            case Coding::Trimmed:
            case Coding::Applicant:
            case Coding::TotalFsi:
            case Coding::Carrier:
            {
                // An amount the window works out holds a number, as its
                // computation writes it, or nothing; the user types into
                // the others.
                const QString typed = typedText(window, control);
                // A Computed box keeps the typed text only when ReadDecimal reads it as a plain,
                // ungrouped number. Any other text is replaced by an empty string.
                const convert::DecimalRead amount = convert::ReadDecimal(typed);
                forms::SetText(window, control,
                               s.number != Number::Computed || (amount.plain && !amount.grouped) ? typed : QString());
                break;
            }
            // Seventy percent of the time, and only if the list has entries, an existing entry is
            // picked. Otherwise free text of up to 10 characters is filtered and trimmed.
            case Coding::ListText: {
                auto& list = forms::ControlAs<ComboBox>(window, control);
                if (chance(70) && list.listCount() > 0)
                    list.setListIndex(below(list.listCount()));
                else
                    list.setText(list.filterInserted(candidate(10, false)).trimmed());
                break;
            }
            // The day is capped at 28, so every drawn month gives a valid date. The year runs from
            // 2000 to 2029.
            case Coding::Date:
                forms::ControlAs<DatePicker>(window, control)
                    .setValue(QDate(2000 + below(30), 1 + below(12), 1 + below(28)));
                break;
            // State 1 sets `control` (read back as '1' by a gate), 0 sets `control2` (read as
            // '0'), and 2 leaves both unset.
            case Coding::YesNo: {
                const int state = below(3);
                if (state < 2)
                    forms::SetValue(window, QLatin1String(state == 1 ? s.control : s.control2), 1);
                break;
            }
            // The draw is the same as for YesNo, but the two answers are elements 0 and 1 of one
            // control array.
            case Coding::YesNoArray: {
                const int state = below(3);
                if (state < 2)
                    forms::SetValue(window, control, 1, state);
                break;
            }
            case Coding::CaseType:
            case Coding::ProposalType:
            case Coding::ProposedProject:
            case Coding::Sector:
            case Coding::Zone: {
                auto& list = forms::ControlAs<ComboBox>(window, control);
                // The index runs from -1 to the last entry. For an empty list it is always -1.
                list.setListIndex(below(list.listCount() + 1) - 1);
                break;
            }
            case Coding::Professional: {
                static const char* kinds[] = {"OptArch", "OptLE", "OptSE"};
                forms::SetValue(window, QLatin1String(kinds[below(3)]), 1);
                break;
            }
            case Coding::PayMode:
                forms::SetValue(window, QLatin1String(chance(50) ? s.control : s.control2), 1);
                break;
            // Nothing is drawn for these codings, so they consume no random numbers.
            case Coding::AreaAllowed:
            case Coding::Empty:
                break;
            }
        }
    }
}

// Gives each box that the save check looks at a value that passes it, whatever the section fillers
// drew before.
void ProposalGenerator::fillFirstPage()
{
    // The fifteen fields File > Save checks, each with something valid.
    const QString form = QStringLiteral("frmAnnexureA");
    // Keeps drawing until the text has something left after trimming blanks. The number of draws
    // therefore depends on what the box's filter keeps.
    const auto nonBlank = [&](const char* box) {
        QString text;
        while (convert::TrimBlanks(text).isEmpty())
            text = typedText(form, QLatin1String(box));
        forms::SetText(form, QLatin1String(box), text);
    };
    for (const char* box : {"txtTitle", "txtpltno", "txtTikaNo", "txtApplicantNm", "txtApplicantAddr", "txtArchNm",
                            "txtArchFirstName", "txtRegNm", "txtFPNo"})
        nonBlank(box);
    for (const char* list : {"cboCaseType", "cboProposalTyp", "cboProposProj", "cboSector"}) {
        auto& l = forms::ControlAs<ComboBox>(form, QLatin1String(list));
        // Picks only a real entry, never -1, unlike the coded lists in fillSection.
        l.setListIndex(below(l.listCount()));
    }
    // Both areas are whole numbers from 100 to 999.
    forms::SetText(form, QStringLiteral("txtPltArea"), QString::number(100 + below(900)));
    forms::SetText(form, QStringLiteral("txtActualArea"), QString::number(100 + below(900)));
    // The ULC answer's Yes works the area allowed out from the two areas.
    const int ulc = below(3);
    if (ulc < 2)
        forms::SetValue(form, ulc == 1 ? QStringLiteral("Opt2Y") : QStringLiteral("Opt2N"), 1);
}

// For each window that is not part of the program, writes the field or section string that window
// would leave behind. Windows that are present are left alone.
void ProposalGenerator::fillMissingOwners()
{
    using namespace mdlProject;
    const QString form = QStringLiteral("frmAnnexureA");
    // Covers fields from..from+count-1. Each slot becomes one value, parts are joined by '#', and
    // fields are joined by "$$". A YesNo slot gives 0–2, a Date gives something like "03/07/2015",
    // a PayMode gives CASH or PAYORDER, and any other slot gives 0–999. For example, two fields of
    // two slots might give "1#03/07/2015$$417#CASH".
    const auto fieldString = [this](const FieldSection& s, int from, int count) {
        QStringList fields;
        for (int i = from; i < from + count; ++i) {
            QStringList parts;
            for (const Slot& slot : s.fields[i].parts)
                parts << (slot.coding == Coding::YesNo ? QString::number(below(3))
                          : slot.coding == Coding::Date ? QStringLiteral("0%1/0%2/20%3").arg(1 + below(9)).arg(1 + below(9)).arg(10 + below(20))
                          : slot.coding == Coding::PayMode ? (chance(50) ? QStringLiteral("CASH") : QStringLiteral("PAYORDER"))
                                                           : QString::number(below(1000)));
            fields << parts.join(QLatin1Char('#'));
        }
        return fields.join(QStringLiteral("$$"));
    };
    if (!forms::Find(QStringLiteral("AnnexureACont"))) {
        forms::SetText(form, QStringLiteral("txtSectFourVal"), fieldString(SectionIV(), 0, ChildCount(SectionIV())));
        forms::SetText(form, QStringLiteral("txtSecFiveVal"), fieldString(SectionV(), 0, ChildCount(SectionV())));
    }
    // The Annexure B XML is set only when mdlProject has no procedure that creates it.
    if (!forms::HasProcedure(QStringLiteral("mdlProject"), QStringLiteral("CreateAnnexureBXML")))
        strAnnexureBXML = QStringLiteral("<ANNEXUREB><NetArea>%1</NetArea><Section9a3536>2####</Section9a3536></ANNEXUREB>")
                              .arg(below(500));
    if (!forms::Find(QStringLiteral("frmDocCheckList"))) {
        QStringList items;
        // Each item is either "1-a-b", with a from 1 to 9 and b from 10 to 18, or "0-0-0". Items
        // are joined by '#'.
        for (int i = 0; i < kChecklistItems; ++i)
            items << (chance(50) ? QStringLiteral("1-%1-%2").arg(1 + below(9)).arg(10 + below(9)) : QStringLiteral("0-0-0"));
        forms::SetText(form, QStringLiteral("txtDocChkList"), items.join(QLatin1Char('#')));
    }
    if (!forms::Find(QStringLiteral("frmPayDetail"))) {
        forms::SetText(form, QStringLiteral("txtPayDetail"), fieldString(PaymentDetail(), 0, kPayDetailFields));
        // The second payment string begins with "$$" and holds the kPayDetail2Fields fields that
        // come after the first kPayDetailFields.
        strPayDetail2 = QStringLiteral("$$") + fieldString(PaymentDetail(), kPayDetailFields, kPayDetail2Fields);
    }
    if (!forms::Find(QStringLiteral("frmNaOrder")))
        strNAOrderXML = QStringLiteral("<NAOrder><OrderNo>N%1</OrderNo><OrderDate>01/02/2020</OrderDate><LandArea>%2</LandArea>"
                                       "<AreaForNAOrder>Mixed</AreaForNAOrder><TxtArea1>1</TxtArea1><TxtArea2>2</TxtArea2>"
                                       "<Remark>r &amp; s</Remark></NAOrder>")
                            .arg(below(99))
                            .arg(below(999));
    if (!forms::Find(QStringLiteral("frmPlotExtractRelation"))) {
        // Holds one plot, in the format PlotRelationText shows, with an extract count from 1 to 3.
        // A count of 2 gives "1^#^2^#^1$-$North &amp; East$-$2@->".
        strPlotRelXML = QStringLiteral("1^#^%1^#^1$-$North &amp; East$-$%1@->").arg(1 + below(3));
        strPlotPRCXML = QStringLiteral("0^#^0^#^");
    }
    // Each DRC string is set half the time and otherwise left as it was.
    if (chance(50))
        strIssueOfDRCXML = QStringLiteral("<ISSUEOFDRC>%1#a &amp; b#&lt;c&gt;#\u0915</ISSUEOFDRC>").arg(below(99));
    if (chance(50))
        strUtilisationDRCXML = QStringLiteral("<UTILIZATIONDRC>x#%1</UTILIZATIONDRC>").arg(below(99));
}

void ProposalGenerator::fillPlotRelations()
{
    // The plot counts as the user types them, then each plot's name (through
    // the window's key filter) and its number of extracts, in the grid's table.
    const QString window = QStringLiteral("frmPlotExtractRelation");
    struct Kind {
        const char* countBox;
        const char* totalBox;
        RecordTableRef& table;
    };
    // Handles the 7/12 relation and the PRC relation. The table is a reference to the shared
    // record table, so the rows written here are the ones the program's own code reads.
    for (const Kind& k : {Kind{"txtNoOfPlot712", "txtNoOfExtract712", mdlProject::rsPlotRel712},
                          Kind{"txtNoOfPlot", "txtNoOfPrc", mdlProject::rsPlotRelPRC}}) {
        // Types 0 to 3 plots. The loop below then visits whatever rows the table holds after that.
        const int plots = below(4);
        forms::SetText(window, QLatin1String(k.countBox), QString::number(plots));
        RecordTable& t = *k.table;
        int total = 0;
        for (t.moveFirst(); !t.isEOF(); t.moveNext()) {
            QString name;
            // Keeps only the characters FilterSpecialKey does not turn into 0, as the grid's key
            // filter would.
            for (const QChar c : candidate(12, false))
                if (mdlProject::FilterSpecialKey(c.unicode()) != 0)
                    name += c;
            t.setField(QStringLiteral("Plot Name"), name);
            const int extracts = below(3);
            t.setField(QStringLiteral("No of PRC"), extracts);
            t.update();
            total += extracts;
        }
        // The total box receives the sum of the 0–2 extracts drawn for the rows. For example, rows
        // with 2, 0 and 1 give "3".
        forms::SetText(window, QLatin1String(k.totalBox), QString::number(total));
    }
}

void ProposalGenerator::fillExtracts()
{
    using namespace mdlProject;
    // The relation saved first, as the user saves it before opening the
    // extract windows.
    forms::Call(QStringLiteral("frmPlotExtractRelation"), QStringLiteral("Save712ExtractRaltionShip"));
    for (const char* name : {"frmMain712", "frmPRCEXT"}) {
        const QString window = QLatin1String(name);
        auto& w = static_cast<ExtractForm&>(forms::Get(window));
        const bool is712 = w.is712();
        // Selecting entry k makes that extract current. extracts() then gives its record, and an
        // extract with no record is skipped.
        for (int k = 0; k < w.cmbExtract->listCount(); ++k) {
            w.cmbExtract->setListIndex(k);
            RecordTable& e = *w.extracts();
            if (e.isEOF())
                continue;
            // Survey and hissa numbers are capped at 20 characters after trimming, and are typed
            // through the remark box's filter.
            e.setField(QStringLiteral("SurveyNo"), typedText(window, QStringLiteral("txtRemark")).trimmed().left(20));
            e.setField(QStringLiteral("HissaNo"), typedText(window, QStringLiteral("txtRemark")).trimmed().left(20));
            e.setField(QStringLiteral("DateOf712"), QDate(2000 + below(30), 1 + below(12), 1 + below(28)));
            // Only 7/12 extracts get a FerFar number, and only PRC owners get an owner type below.
            if (is712)
                e.setField(QStringLiteral("FerFarNo"), QString::number(below(500)));
            const int owners = below(5);
            const int holders = below(3);
            e.setField(QStringLiteral("NoOfOwners "), owners);
            e.setField(QStringLiteral("CumulativeArea"), below(1000000) / 100.0);
            e.setField(QStringLiteral("NoOfPAHs"), holders);
            e.update();
            // Draws 0–4 owners and 0–2 holders. Their counts are stored on the extract before
            // addOwner and addPAH are called. The owner and holder tables are then walked row by
            // row.
            w.addOwner(owners);
            RecordTable& o = *w.owners();
            for (o.moveFirst(); !o.isEOF(); o.moveNext()) {
                o.setField(QStringLiteral("Name"), typedText(window, QStringLiteral("txtRemark")).trimmed());
                // The signing status and encumbrance come from the window's own combo lists. This
                // relies on those lists having at least one entry, since below(0) gives index 0.
                o.setField(QStringLiteral("SingingStatus"), w.cmbOwnSingingStatus->list(below(w.cmbOwnSingingStatus->listCount())));
                o.setField(QStringLiteral("Encumbrances"), w.cmbEncumber->list(below(w.cmbEncumber->listCount())));
                if (!is712)
                    o.setField(QStringLiteral("OwnerType"), w.cmbOwnType->list(below(w.cmbOwnType->listCount())).trimmed());
                o.update();
            }
            w.addPAH(holders);
            RecordTable& h = *w.holders();
            for (h.moveFirst(); !h.isEOF(); h.moveNext()) {
                h.setField(QStringLiteral("Name"), typedText(window, QStringLiteral("txtRemark")).trimmed());
                h.setField(QStringLiteral("PAHSing"), chance(50));
                h.update();
            }
        }
        w.txtRemark->setText(typedText(window, QStringLiteral("txtRemark")));
        w.hide();
    }
}

// Each item is ticked half the time. The first page number runs from 1 to 40 and the last from the
// first up to first+8. Item i uses elements 2i and 2i+1 of the txtDocPageNo array, so item 3 uses
// 6 and 7.
void ProposalGenerator::fillChecklists()
{
    // Each document ticked by its page numbers (both given) or left unticked.
    for (int i = 0; i < kChecklistItems; ++i) {
        if (!chance(50))
            continue;
        const QString window = ChecklistWindow(i);
        const int from = 1 + below(40);
        forms::SetText(window, QStringLiteral("txtDocPageNo"), QString::number(from), 2 * i);
        forms::SetText(window, QStringLiteral("txtDocPageNo"), QString::number(from + below(9)), 2 * i + 1);
    }
}

void ProposalGenerator::fillDiscretion()
{
    // Every box of both tables, typed through the windows' key filters.
    const QString revised = QStringLiteral("frmDiscretionrevisedCase");
    // Each box of the revised-case rows (three columns) and the new-case rows is filled 60% of the
    // time. The rest keep whatever the window holds.
    for (int r = 0; r < kRevisedRules; ++r)
        for (const char* column : {"txtRule", "txtRuleC", "txtRuleD"})
            if (chance(60))
                forms::SetText(revised, QLatin1String(column), typedText(revised, QLatin1String(column), r), r);
    const QString newCase = QStringLiteral("frmDiscretionNewCase");
    for (int r = 0; r < kNewCaseRules; ++r)
        if (chance(60))
            forms::SetText(newCase, QStringLiteral("txtRule"), typedText(newCase, QStringLiteral("txtRule"), r), r);
}

namespace {

// A typed text as a decimal number: its digits and its first point.
QString decimalOf(const QString& typed)
{
    // Keeps the digits and the first point only. Digits stop once the result holds 12 characters,
    // the point included. "a1.2.3b" gives "1.23", and a lone "." gives the empty string.
    QString number;
    bool point = false;
    for (const QChar c : typed) {
        if (c == QLatin1Char('.') && !point) {
            point = true;
            number += c;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && number.size() < 12) {
            number += c;
        }
    }
    return number == QLatin1String(".") ? QString() : number;
}

} // namespace

void ProposalGenerator::fillULC()
{
    using namespace mdlProject;
    // Builds a name from up to 20 candidate characters that FilterSpecialKey does not turn into 0.
    const auto name = [this] {
        QString text;
        for (const QChar c : candidate(20, false))
            if (FilterSpecialKey(c.unicode()) != 0)
                text += c;
        return text;
    };
    // Clears the relation's filter and sums "No of PRC" over all of its rows.
    const auto extractsOf = [](const RecordTableRef& relation) {
        int extracts = 0;
        relation->setFilter(QString());
        for (relation->moveFirst(); !relation->isEOF(); relation->moveNext())
            extracts += relation->field(QStringLiteral("No of PRC")).toInt();
        return extracts;
    };
    const int extracts712 = extractsOf(rsPlotRel712);
    const int extractsPRC = extractsOf(rsPlotRelPRC);
    // Scrutiny needs the area division. When it is still empty and the relations name extracts, it
    // is filled here first.
    if (!blnAreaDivisionFilled && extracts712 + extractsPRC > 0) {
        const bool extractsEntered = rs712Extract->recordCount() + rsPRCExtract->recordCount() > 0;
        if (extractsEntered && forms::HasProcedure(QStringLiteral("frmPRCEXT"), QStringLiteral("cmdSave_Click"))) {
            // Saving the extract windows fills the area division from them.
            forms::Call(QStringLiteral("frmPRCEXT"), QStringLiteral("cmdSave_Click"));
        } else {
            // No extracts entered: the area division as the extract windows'
            // saves would leave it, one row per extract of the relations.
            for (int e = 1; e <= extracts712 + extractsPRC; ++e) {
                rsAreaDivision->addNew();
                rsAreaDivision->setField(QStringLiteral("ExtNo"), e);
                rsAreaDivision->setField(QStringLiteral("Name"), name());
                rsAreaDivision->setField(QStringLiteral("Area"), below(1000000) / 100.0);
                rsAreaDivision->setField(QStringLiteral("DocStatus"), QStringLiteral("0"));
                rsAreaDivision->update();
            }
            rsAreaDivision712 = rsAreaDivision;
            blnAreaDivisionFilled = true;
        }
    }
    // With no area division, nothing of ULC is filled. This is the case when the relations name no
    // extracts.
    if (!blnAreaDivisionFilled)
        return;

    const QString scrutiny = QStringLiteral("frmScrutinyULC");
    frmScrutinyULC& w = frmScrutinyULC::get();
    // Thirty percent of the time the second document-control option is set. The click handler for
    // index 0 runs in every case.
    if (chance(30))
        w.optDocCtrlOwn[1]->setValue(true);
    w.optDocCtrlOwn_Click(0);
    for (int k = 0; k < w.cmbExtract->listCount(); ++k) {
        w.cmbExtract->setListIndex(k);
        // Extracts with no current order row are skipped. An extract that has an owner row gets
        // one of the first two document statuses half the time.
        if (!w.dgdULCOrderDetails->hasCurrentRow())
            continue;
        if (w.dgdOwner->hasCurrentRow() && chance(50))
            w.cmbDocStatus->setListIndex(below(2));
        // One extract in five keeps its order details untouched.
        if (chance(20))
            continue;
        w.cmbULCORDERDetails->setListIndex(below(4));
        w.dgdULCOrderDetails->column(3).setText(typedText(scrutiny, QStringLiteral("dgdULCOrderDetails")));
        w.dgdULCOrderDetails->column(5).setText(typedText(scrutiny, QStringLiteral("dgdULCOrderDetails")));
        // The order type (entry 0–3) and the two typed columns are set before Details is clicked.
        // The branches below fill whichever order window is loaded after the click.
        w.cmdDetails->Click();

        if (forms::IsLoaded(QStringLiteral("frmUS84"))) {
            const QString order = QStringLiteral("frmUS84");
            frmUS84& o = frmUS84::get();
            // Sets 0–3 plots owned by the applicant before FillRecords. Each record's 15 fields
            // are then typed, and field 4 is reduced to a decimal because it is summed.
            o.txtNoOfPlotOwnedByApplicant->setText(QString::number(below(4)));
            o.FillRecords();
            for (rsUS84Table->moveFirst(); !rsUS84Table->isEOF(); rsUS84Table->moveNext()) {
                for (int c = 1; c <= 15; ++c) {
                    const QString typed = typedText(order, QStringLiteral("dgdTableAB"));
                    // The plot's Total Area is summed: a number.
                    rsUS84Table->setField(c, c == 4 ? decimalOf(typed) : typed);
                }
                rsUS84Table->update();
            }
            o.fillUS84();
            // The deduction and green belt are computed with: numbers (the
            // key filter alone would let "." or "1.2" through).
            for (TextBox* box : {o.txtCaseNumber, o.txtApplicantName, o.txtApplicantAddress, o.txtAreaDeduction,
                                 o.txtGreenBelt, o.txtSurveyNo}) {
                const QString typed = typedText(order, box->Name);
                box->setText(box == o.txtAreaDeduction || box == o.txtGreenBelt ? decimalOf(typed) : typed);
            }
            o.dtpResultDate->setValue(QDate(2000 + below(30), 1 + below(12), 1 + below(28)));
            o.saveUS84();
            o.unload();
        } else if (forms::IsLoaded(QStringLiteral("frmULC20aDetails"))) {
            const QString order = QStringLiteral("frmULC20aDetails");
            frmULC20aDetails& o = frmULC20aDetails::get();
            // Draws -1 to 4. The text for the scheme figure below depends on this index.
            o.cmbSchemaType->setListIndex(below(6) - 1);
            // Each option pair gets its first option, its second, or neither.
            for (ControlArray<OptionButton>* pair : {&o.IsUlCUS84Submitted, &o.IsReservationCondition}) {
                const int state = below(3);
                if (state < 2)
                    (*pair)[state]->setValue(true);
            }
            o.txtDetails->setText(typedText(order, QStringLiteral("txtDetails")));
            // Every scheme box except index 1 is typed.
            for (int i : o.txtCommonScheme.indexes())
                if (i != 1)
                    o.txtCommonScheme[i]->setText(typedText(order, QStringLiteral("txtCommonScheme"), i));
            o.DTPAppllication->setValue(QDate(2000 + below(30), 1 + below(12), 1 + below(28)));
            // The Plotting scheme's figure is its number of plots; the
            // others' an area. The table's figures are numbers of plots or
            // tenements.
            o.txtSpeDisScheme->setText(o.cmbSchemaType->listIndex() == 1
                                           ? typedCount()
                                           : typedText(order, QStringLiteral("txtSpeDisScheme")));
            // FLD2 and FLD3 of every US 20(a)(1) row take counts, which may be blank or padded
            // with spaces.
            for (rsULCOrderUS20a1->moveFirst(); !rsULCOrderUS20a1->isEOF(); rsULCOrderUS20a1->moveNext()) {
                rsULCOrderUS20a1->setField(QStringLiteral("FLD2"), typedCount());
                rsULCOrderUS20a1->setField(QStringLiteral("FLD3"), typedCount());
                rsULCOrderUS20a1->update();
            }
            o.saveUS20a1();
            o.unload();
        } else if (forms::IsLoaded(QStringLiteral("frmUS22"))) {
            const QString order = QStringLiteral("frmUS22");
            frmUS22& o = frmUS22::get();
            // Both areas are reduced to decimals by decimalOf.
            o.txtAreaExistingStruct->setText(decimalOf(typedText(order, QStringLiteral("txtAreaExistingStruct"))));
            o.txtLandAppurantArea->setText(decimalOf(typedText(order, QStringLiteral("txtLandAppurantArea"))));
            o.saveUS22();
            o.unload();
        }
    }
    w.hide();
}

void ProposalGenerator::fill()
{
    // The three main sections are filled in every case. Each later step checks first that its
    // window or procedure exists.
    fillSection(SectionI());
    fillSection(SectionII());
    fillSection(SectionIII());
    for (const FieldSection* s : {&SectionIV(), &SectionV()})
        if (forms::Find(QLatin1String(s->window)))
            fillSection(*s);
    if (forms::Find(QLatin1String(PaymentDetail().window)))
        fillSection(PaymentDetail());
    if (forms::Find(QStringLiteral("AnnexureACont")))
        fillSection(AnnexureB());
    // Runs after the section fillers, so on any box they share, the valid first-page value is the
    // one that stays.
    fillFirstPage();
    if (forms::Find(QStringLiteral("frmPlotExtractRelation")))
        fillPlotRelations();
    if (forms::HasProcedure(QStringLiteral("frmMain712"), QStringLiteral("cmdSave_Click")))
        fillExtracts();
    if (forms::Find(QStringLiteral("frmDocCheckList")))
        fillChecklists();
    if (forms::Find(QStringLiteral("frmNaOrder")))
        fillSection(NAOrder());
    if (forms::HasProcedure(QStringLiteral("frmDiscretionNewCase"), QStringLiteral("setDiscretionNewForSave")))
        fillDiscretion();
    // Runs after the window fillers and before ULC, filling only the strings of windows that are
    // absent.
    fillMissingOwners();
    if (forms::Find(QStringLiteral("frmScrutinyULC")))
        fillULC();
}

} // namespace testsupport
