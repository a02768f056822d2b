/*
 * Supplies the transfer window's answers to the shared drc::DrcWindow code. These answers are the
 * columns, builder, global table and section string the record goes into, the control that fills
 * each column, the tab-stop pairs, and the figure box that gets area words. Save only calls
 * saveRecord(), which works from those answers. Clearing proposal data drops the table reference
 * but leaves the section string untouched.
 */
#include "certificates/frmDRCTransfer.h"

#include "certificates/TDR.h"
#include "shell/ProposalState.h"

REGISTER_FORM(frmDRCTransfer);

frmDRCTransfer::frmDRCTransfer() : FormT(QStringLiteral("frmDRCTransfer")) {}

drc::Record frmDRCTransfer::record() const
{
    // The columns, the builder that remakes rsDRCTransfer, that reference, the section name and
    // the string holding its text.
    return {TDR::DRCTransferRecord(), TDR::CreateTransferDRCRecordset, TDR::rsDRCTransfer,
            QStringLiteral("TRANSFERDRC"), mdlProject::strDRCTransferXML};
}

// The record's columns in their order and the field each comes from; the
// witness, the registration of a letter and the name to return the
// certificates to are not recorded.
QList<drc::Field> frmDRCTransfer::recordFields()
{
    using namespace drc;
    // Listed in the same order and number (33) as DRCTransferRecord. The three dates come from
    // date pickers.
    return {
        Text("DRCNumber", txtDRCNumber),
        Text("TotalBalanceAreaFigure", txtTotalBalanceAreaFigure),
        Text("TransferorFolioNo", txtTransferorFolioNo),
        Text("TransferorName1", txtTransferorName1),
        Text("TransferorName2", txtTransferorName2),
        Text("TransferorName3", txtTransferorName3),
        Text("TransferorName4", txtTransferorName4),
        Text("TransferorName5", txtTransferorName5),
        Text("AttestationName", txtAttestationName),
        Text("AttestationAddress", txtAttestationAddress),
        Text("TransfareeName1", txtTransfareeName1),
        Text("TransfareeName2", txtTransfareeName2),
        Text("TransfareeName3", txtTransfareeName3),
        Text("TransfareeName4", txtTransfareeName4),
        Text("TransfareeName5", txtTransfareeName5),
        Text("TransfareeExistingFolioNo", txtTransfareeExistingFolioNo),
        Date("TransfareeDate", DTPTransfareeDate),
        Text("TransfareePlace", txtTransfareePlace),
        Text("TransfareeCheckedBy", txtTransfareeCheckedBy),
        Text("SingTalliedBy", txtSingTalliedBy),
        Text("RegTransferNo", txtRegTransferNo),
        Date("ApprovalDate", DTPApprovalDate),
        Text("ApprovalPlace", txtApprovalPlace),
        Text("FolioNumber1", txtFolioNumber1),
        Text("FolioNumber2", txtFolioNumber2),
        Text("FolioNumber3", txtFolioNumber3),
        Text("FolioNumber4", txtFolioNumber4),
        Text("FolioNumber5", txtFolioNumber5),
        Text("LoggedBy", txtLoggedBy),
        Text("FullAddress", txtFullAddress),
        Text("DRCNameAddress", txtDRCNameAddress),
        Text("VideReceiptNo", txtVideReceiptNo),
        Date("ReceiptDate", DTPReceiptDate),
    };
}

// F3 goes round the two tabs; Enter in the approval number, the last field
// of "Tab 0", leads on to folio number (1).
QList<drc::TabStops> frmDRCTransfer::tabStops()
{
    return {{txtDRCNumber, txtApprovalPlace}, {txtFolioNumber1, nullptr}};
}

QList<drc::Figure> frmDRCTransfer::figures()
{
    // The area figure's words go into txtTotalBalanceAreaWords in area units.
    return {{txtTotalBalanceAreaFigure, txtTotalBalanceAreaWords, drc::Unit::Area}};
}

void frmDRCTransfer::cmdSave_Click()
{
    // The button goes through SaveDRCTransfer, so both entry points save the same way.
    SaveDRCTransfer();
}

void frmDRCTransfer::SaveDRCTransfer()
{
    saveRecord();
}

void frmDRCTransfer::clearProposalData()
{
    // Leaves rsDRCTransfer null until the next Save; mdlProject::strDRCTransferXML is not touched.
    TDR::rsDRCTransfer.reset();
}
