#include "shell/ProposalState.h"

#include "platform/Form.h"
#include "shell/SharedTables.h"

namespace mdlProject {

void StartCleanProposal()
{
    for (QString* s : {&strAnnexureBXML, &str712ExtractXML, &strPRCExtractXML, &strNAOrderXML, &strULCScrutinyXML,
                       &strPlotRelXML, &strPlotPRCXML, &strDiscRevXML, &strDiscNewXML, &strIssueOfDRCXML,
                       &strDRCTransferXML, &strUtilisationDRCXML, &strPayDetail2, &strDocChkList, &strDocChkList1})
        s->clear();
    blnIs712Extract = false;
    blnAreaDivisionFilled = false;
    intNoOf712Extract = 0;
    intNoOfPRC = 0;
    intAreaAllowed = 0;

    Form::unloadProposalWindows();

    ResetRecordsets();
    rsPlotRel712Copy.reset();
    rsPlotRelPRCCopy.reset();
    rsAreaDivision712.reset();
}

} // namespace mdlProject
