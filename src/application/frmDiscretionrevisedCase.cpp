/*
 * Registers the revised-case window, its save procedure and its print filler by name. wireHandlers
 * gives each box in columns B and C a key filter, mdlProject::FilterDecimalKey, and a lost-focus
 * step that rewrites the text through discretion::FormatAmount. Column D gets no handlers. The
 * save packs each row's B, C and D texts into a RevisedRow and rebuilds mdlProject::strDiscRevXML.
 * The filler builds one record per item for the report.
 */
#include "application/frmDiscretionrevisedCase.h"

#include "application/DiscretionRules.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/ReportFillers.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"

REGISTER_FORM(frmDiscretionrevisedCase);
REGISTER_PROCEDURE(frmDiscretionrevisedCase, setDiscretionForSave);
REGISTER_FILLER("frmDiscretionrevisedCase.setRPTDiscretionPrint",
                [] { frmDiscretionrevisedCase::instance().setRPTDiscretionPrint(); });

frmDiscretionrevisedCase::frmDiscretionrevisedCase()
    : FormT(QStringLiteral("frmDiscretionrevisedCase"), QStringLiteral("Discretion : Revised Case"),
            QStringLiteral("rptDiscretionRevCase"))
{
}

void frmDiscretionrevisedCase::wireHandlers()
{
    for (int i : txtRule.indexes()) {
        // Each lambda captures i by value, so every box reports its own row. Looping over the
        // txtRule indexes to reach txtRuleC assumes both arrays share indexes.
        txtRule[i]->KeyPress = [this, i](int& k) { txtRule_KeyPress(i, k); };
        txtRule[i]->LostFocus = [this, i] { txtRule_LostFocus(i); };
        txtRuleC[i]->KeyPress = [this, i](int& k) { txtRuleC_KeyPress(i, k); };
        txtRuleC[i]->LostFocus = [this, i] { txtRuleC_LostFocus(i); };
    }
}

void frmDiscretionrevisedCase::txtRule_KeyPress(int /*Index*/, int& keyAscii)
{
    // Index is unused; the filter works on keyAscii by reference.
    mdlProject::FilterDecimalKey(keyAscii);
}

void frmDiscretionrevisedCase::txtRuleC_KeyPress(int /*Index*/, int& keyAscii)
{
    mdlProject::FilterDecimalKey(keyAscii);
}

void frmDiscretionrevisedCase::txtRule_LostFocus(int Index)
{
    FormatAmount(txtRule[Index]);
}

void frmDiscretionrevisedCase::txtRuleC_LostFocus(int Index)
{
    FormatAmount(txtRuleC[Index]);
}

void frmDiscretionrevisedCase::FormatAmount(TextBox* box)
{
    // The box text is replaced by whatever FormatAmount returns, even when the input is blank.
    box->setText(discretion::FormatAmount(box->text()));
}

void frmDiscretionrevisedCase::setDiscretionForSave()
{
    load();
    QList<discretion::RevisedRow> rows;
    for (int i : txtRule.indexes())
        rows.append({txtRule[i]->text(), txtRuleC[i]->text(), txtRuleD[i]->text()});
    mdlProject::strDiscRevXML = discretion::RevisedCaseSection(rows);
}

void frmDiscretionrevisedCase::setRPTDiscretionPrint()
{
    load();
    auto table = std::make_shared<RecordTable>();
    table->appendColumn(QStringLiteral("SRNO"), RecordTable::Text, 20, RecordTable::AttrUnspecified);
    table->appendColumn(QStringLiteral("RULE"), RecordTable::Text, 200, RecordTable::AttrUnspecified);
    for (const char* column : {"FLDB", "FLDC", "FLDD"})
        table->appendColumn(QString::fromLatin1(column), RecordTable::Text, 500, RecordTable::AttrUnspecified);
    table->open();
    using convert::TrimBlanks;
    for (int i : txtRule.indexes()) {
        // Unlike the new-case table, each item gets its own addNew/update, so 19 items give 19
        // records. SRNO is i + 1, so index 0 prints as "1".
        table->addNew();
        table->setField(QStringLiteral("SRNO"), QString::number(i + 1));
        table->setField(QStringLiteral("RULE"), TrimBlanks(lblRule[i]->text()));
        table->setField(QStringLiteral("FLDB"), TrimBlanks(txtRule[i]->text()));
        table->setField(QStringLiteral("FLDC"), TrimBlanks(txtRuleC[i]->text()));
        table->setField(QStringLiteral("FLDD"), TrimBlanks(txtRuleD[i]->text()));
        table->update();
    }

    bindReport(table);
}
