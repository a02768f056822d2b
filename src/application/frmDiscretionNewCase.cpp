/*
 * Registers the new-case discretion window, its save procedure and its report filler by name. Each
 * procedure starts with load() and then reads the remark boxes in txtRule. The save procedure
 * rebuilds mdlProject::strDiscNewXML from the remarks. The print filler turns the same remarks
 * into report fields.
 */
#include "application/frmDiscretionNewCase.h"

#include "application/DiscretionRules.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/ReportFillers.h"
#include "shell/ProposalState.h"

REGISTER_FORM(frmDiscretionNewCase);
REGISTER_PROCEDURE(frmDiscretionNewCase, setDiscretionNewForSave);
// The filler runs on the window's single instance, so the report always reads the remarks of that
// one window.
REGISTER_FILLER("frmDiscretionNewCase.setRptDiscretion", [] { frmDiscretionNewCase::instance().setRptDiscretion(); });

frmDiscretionNewCase::frmDiscretionNewCase()
    : FormT(QStringLiteral("frmDiscretionNewCase"), QStringLiteral("Discretion : New Case"),
            QStringLiteral("rptDiscretionNewCase"))
{
}

void frmDiscretionNewCase::setDiscretionNewForSave()
{
    load();
    QStringList remarks;
    for (int i : txtRule.indexes())
        remarks << txtRule[i]->text();
    // Remarks go in index order, and the whole section string is replaced rather than appended to.
    mdlProject::strDiscNewXML = discretion::NewCaseSection(remarks);
}

void frmDiscretionNewCase::setRptDiscretion()
{
    load();
    auto table = std::make_shared<RecordTable>();
    const int rules = txtRule.count();
    // Columns run FLD1 to FLDn, where n is the number of remark boxes, so with 15 rules FLD15
    // holds the trimmed text of txtRule[14].
    for (int k = 1; k <= rules; ++k)
        table->appendColumn(QStringLiteral("FLD%1").arg(k), RecordTable::Text, 200, RecordTable::AttrUnspecified);
    table->open();
    // Only one addNew and one update are made, so all remarks land in a single record.
    table->addNew();
    for (int k = 1; k <= rules; ++k)
        table->setField(k - 1, convert::TrimBlanks(txtRule[k - 1]->text()));
    table->update();

    bindReport(table);
}
