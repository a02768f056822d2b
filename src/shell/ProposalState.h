#pragma once

#include <QString>
#include <QtGlobal>

// The process-wide state of the program: the flags of the proposal life
// cycle, which belong to the program, and the state of the one proposal being
// filled in (section strings, shared counts and flags), which New and Open
// reset as a whole.
namespace mdlProject {

// Everything that belongs to one proposal. New and Open reset it with one
// assignment (proposal = {}), so a value added here later can never reach
// the next proposal's file. Each member is also reachable under its own name
// (mdlProject::strPlotRelXML), which is how the windows and writers use it.
struct Proposal {
    // Section strings: a finished section of the proposal file (or a window's
    // field string), from the moment its owner saves until the writer
    // collects it.
    QString strAnnexureBXML;
    QString str712ExtractXML;
    QString strPRCExtractXML;
    QString strNAOrderXML;
    QString strULCScrutinyXML;
    QString strPlotRelXML;
    QString strPlotPRCXML;
    QString strDiscRevXML;
    QString strDiscNewXML;
    QString strIssueOfDRCXML;
    QString strDRCTransferXML;
    QString strUtilisationDRCXML;
    QString strPayDetail2;
    QString strDocChkList;
    QString strDocChkList1;
    // The remarks of the 7/12 and property-card blocks read from the file;
    // the extract windows show them when they load.
    QString str712Remark;
    QString strPRCRemark;

    // Shared values of the proposal.
    bool blnIs712Extract = false;          // extract windows work on 7/12 extracts, else property cards
    bool blnAreaDivisionFilled = false;
    qint32 intNoOf712Extract = 0;
    qint32 intNoOfPRC = 0;
    qint64 intAreaAllowed = 0;             // area allowed for development, carried to the payment window

    // The user has typed, chosen or changed something in a window that
    // holds proposal data since the proposal was started, opened or last
    // saved: New and Open ask before they clear it. The controls report the
    // user's changes (Form::userEdited); values set by code (the readers,
    // the load steps, the saves) leave it as it is; a successful save clears it.
    bool blnUnsavedChanges = false;
};

inline Proposal proposal;

inline QString& strAnnexureBXML = proposal.strAnnexureBXML;
inline QString& str712ExtractXML = proposal.str712ExtractXML;
inline QString& strPRCExtractXML = proposal.strPRCExtractXML;
inline QString& strNAOrderXML = proposal.strNAOrderXML;
inline QString& strULCScrutinyXML = proposal.strULCScrutinyXML;
inline QString& strPlotRelXML = proposal.strPlotRelXML;
inline QString& strPlotPRCXML = proposal.strPlotPRCXML;
inline QString& strDiscRevXML = proposal.strDiscRevXML;
inline QString& strDiscNewXML = proposal.strDiscNewXML;
inline QString& strIssueOfDRCXML = proposal.strIssueOfDRCXML;
inline QString& strDRCTransferXML = proposal.strDRCTransferXML;
inline QString& strUtilisationDRCXML = proposal.strUtilisationDRCXML;
inline QString& strPayDetail2 = proposal.strPayDetail2;
inline QString& strDocChkList = proposal.strDocChkList;
inline QString& strDocChkList1 = proposal.strDocChkList1;
inline QString& str712Remark = proposal.str712Remark;
inline QString& strPRCRemark = proposal.strPRCRemark;
inline bool& blnIs712Extract = proposal.blnIs712Extract;
inline bool& blnAreaDivisionFilled = proposal.blnAreaDivisionFilled;
inline qint32& intNoOf712Extract = proposal.intNoOf712Extract;
inline qint32& intNoOfPRC = proposal.intNoOfPRC;
inline qint64& intAreaAllowed = proposal.intAreaAllowed;
inline bool& blnUnsavedChanges = proposal.blnUnsavedChanges;

// Program-wide: the proposal life cycle (the main window sets them), the
// printing switches and the current page of the application form.
inline bool NewProposal = false;      // a proposal is being filled in
inline bool ProposalOpened = false;   // the proposal is bound to a file path
inline bool SaveClicked = false;
inline bool SaveAsClicked = false;
inline bool blnPrintDirect = false;
inline bool blnPaymentReport = false;
inline int intCurrentFormNo = 0;      // current page 0 to 7 of the application

// Starts a clean proposal (New and Open): unloads every window that holds
// proposal data (so its controls and hidden carriers start from their
// design state), then resets the proposal state and rebuilds the record
// tables, snapshots included. Nothing of an earlier proposal is written into
// the next file.
void StartCleanProposal();

} // namespace mdlProject
