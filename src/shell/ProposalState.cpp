#include "shell/ProposalState.h"

#include "platform/Form.h"
#include "shell/SharedTables.h"

namespace mdlProject {

namespace {

// A change the user makes in a window that holds proposal data is a change
// of the proposal not saved yet.
[[maybe_unused]] const bool userEditsMarkTheProposal = [] {
    Form::setUserEditHandler([](Form& window) {
        if (window.holdsProposalData())
            blnUnsavedChanges = true;
    });
    return true;
}();

} // namespace

void StartCleanProposal()
{
    // The windows go first: one that keeps a value in the proposal state as
    // it unloads (the extract windows' remark) leaves nothing behind.
    Form::unloadProposalWindows();

    proposal = {};

    ResetRecordsets();
    rsPlotRel712Copy.reset();
    rsPlotRelPRCCopy.reset();
    rsAreaDivision712.reset();
}

} // namespace mdlProject
