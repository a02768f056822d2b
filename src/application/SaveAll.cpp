#include "application/SaveAll.h"

#include "application/frmAnnexureA.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/Guard.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"

namespace mdlProject {

namespace {

// What the sequence does after a step.
enum class Then {
    Next,
    StopWhenRefused,          // the step answered false: its window has said why
    StopWithoutChecklist1,    // the conditional checklist left its text empty
    StopWithoutChecklist,     // the mandatory checklist left its text empty
};

struct Step {
    const char* owner;        // the window or module that registered the procedure
    const char* procedure;
    Then then = Then::Next;
    bool sevenTwelve = false; // runs with blnIs712Extract set, cleared after it
    bool whenAreaDivided = false; // runs only when the area-division table has rows
};

// The order of the sections' owners. Each registers its procedure by name
// in its own .cpp (REGISTER_PROCEDURE, REGISTER_CALL).
const Step kSteps[] = {
    {"frmPayDetail", "cmdSave_Click", Then::StopWhenRefused},
    {"frmDocCheckList1", "cmdSave_Click", Then::StopWithoutChecklist1},
    {"frmDocCheckList", "cmdSave_Click", Then::StopWithoutChecklist},
    {"AnnexureACont", "cmdSave_Click"},                       // sections IV and V
    {"mdlProject", "CreateAnnexureBXML"},
    {"frmNaOrder", "SaveNaOrder"},
    {"frmPlotExtractRelation", "Save712ExtractRaltionShip"},
    {"frmMain712", "cmdSave_Click", Then::Next, true},
    {"frmPRCEXT", "cmdSave_Click"},
    {"frmScrutinyULC", "optDocCtrlOwn_Click"},                 // with the index 0
    {"mdlProject", "makeULCScrutinyXML", Then::Next, false, true},
    {"frmDiscretionrevisedCase", "setDiscretionForSave"},
    {"frmDiscretionNewCase", "setDiscretionNewForSave"},
};

bool areaDivided()
{
    return rsAreaDivision && rsAreaDivision->isOpen() && rsAreaDivision->recordCount() > 0;
}

} // namespace

QStringList SaveAllSteps()
{
    QStringList steps;
    for (const Step& step : kSteps)
        steps << QLatin1String(step.owner) + QLatin1Char('.') + QLatin1String(step.procedure);
    return steps;
}

void SaveAll()
{
    // What is being typed is taken first, where the focus is and in every
    // window: an entry a control refuses as it stands (a date half typed,
    // in a window the user left or hid) stops the save, so that what the
    // control held before is not saved in its place.
    if (!Form::finishEntries())
        return;
    // Writing a large proposal takes seconds; the path dialog and the boxes
    // shown meanwhile have the normal cursor.
    const guard::BusyCursor busy;
    const Step* current = nullptr;
    try {
        for (const Step& step : kSteps) {
            current = &step;
            const QString owner = QLatin1String(step.owner);
            const QString procedure = QLatin1String(step.procedure);
            if (step.whenAreaDivided && !areaDivided())
                continue;
            if (step.sevenTwelve)
                blnIs712Extract = true;
            const bool answered = forms::Call(owner, procedure);
            if (step.sevenTwelve)
                blnIs712Extract = false;
            switch (step.then) {
            case Then::Next:
                break;
            case Then::StopWhenRefused:
                if (!answered)
                    return;
                break;
            case Then::StopWithoutChecklist1:
                if (strDocChkList1.isEmpty()) {
                    SetActiveSection(6);
                    return;
                }
                break;
            case Then::StopWithoutChecklist:
                if (strDocChkList.isEmpty()) {
                    SetActiveSection(3);
                    return;
                }
                break;
            }
        }
        current = nullptr;
        frmAnnexureA::get().cmdSave_Click();
        // The payment window a save brought up for the user to complete
        // comes to the front now that nothing else of the save will.
        forms::Call(QStringLiteral("frmPayDetail"), QStringLiteral("ShowAfterSave"));
    } catch (const RuntimeError& e) {
        const QString where = current ? QStringLiteral("%1.%2").arg(QLatin1String(current->owner), QLatin1String(current->procedure))
                                      : QStringLiteral("frmAnnexureA.SaveData");
        msg::MsgBox(QStringLiteral("The proposal was not saved: %1 failed with %2 : %3")
                        .arg(where)
                        .arg(e.number())
                        .arg(e.description()),
                    msg::vbCritical + msg::vbOKOnly);
    }
}

} // namespace mdlProject
