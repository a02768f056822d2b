#include "shell/ProposalState.h"

#include "platform/Form.h"
#include "shell/SharedTables.h"

namespace mdlProject {

void StartCleanProposal()
{
    proposal = {};

    Form::unloadProposalWindows();

    ResetRecordsets();
    rsPlotRel712Copy.reset();
    rsPlotRelPRCCopy.reset();
    rsAreaDivision712.reset();
}

} // namespace mdlProject
