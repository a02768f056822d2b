#pragma once

#include <QString>
#include <QtGlobal>

// The process-wide state of the proposal being filled in: the flags of the
// proposal life cycle, the shared counts and the section strings, which hold
// finished sections of the proposal file (or a window's field string) from the
// moment their owner saves until the writer collects them.
namespace mdlProject {

// Proposal life cycle (the main window sets them).
inline bool NewProposal = false;      // a proposal is being filled in
inline bool ProposalOpened = false;   // the proposal is bound to a file path
inline bool SaveClicked = false;
inline bool SaveAsClicked = false;

// Shared values.
inline bool blnIs712Extract = false;          // extract windows work on 7/12 extracts, else property cards
inline bool blnAreaDivisionFilled = false;
inline bool blnPrintDirect = false;
inline bool blnPaymentReport = false;
inline qint32 intNoOf712Extract = 0;
inline qint32 intNoOfPRC = 0;
inline qint64 intAreaAllowed = 0;             // area allowed for development, carried to the payment window
inline int intCurrentFormNo = 0;              // current page 0 to 7 of the application

// Section strings.
inline QString strAnnexureBXML;
inline QString str712ExtractXML;
inline QString strPRCExtractXML;
inline QString strNAOrderXML;
inline QString strULCScrutinyXML;
inline QString strPlotRelXML;
inline QString strPlotPRCXML;
inline QString strDiscRevXML;
inline QString strDiscNewXML;
inline QString strIssueOfDRCXML;
inline QString strDRCTransferXML;
inline QString strUtilisationDRCXML;
inline QString strPayDetail2;
inline QString strDocChkList;
inline QString strDocChkList1;

// Starts a clean proposal (New and Open): empties every section string and
// the shared counts, unloads every window that holds proposal data (so its
// controls and hidden carriers start from their design state), and rebuilds
// the record tables, snapshots included. Nothing of an earlier proposal is
// written into the next file. Module state that belongs to a proposal joins
// here.
void StartCleanProposal();

} // namespace mdlProject
