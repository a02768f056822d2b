#include "application/AnnexureBWriter.h"

#include "application/ProposalSections.h"
#include "platform/FormRegistry.h"
#include "shell/ProposalState.h"

namespace mdlProject {

void CreateAnnexureBXML()
{
    strAnnexureBXML = proposalfile::WriteFromControls(proposalfile::AnnexureB());
}

} // namespace mdlProject

// The save-all sequence runs it by name.
REGISTER_CALL(mdlProject, CreateAnnexureBXML, [] { mdlProject::CreateAnnexureBXML(); });
