/*
 * Ties the utilisation window to its stored record and handles its keys and Save; the controls
 * themselves are built in createControls. record() gives the base DrcWindow the record factory,
 * the recordset, the section name and the string the section is kept in. recordFields(),
 * tabStops() and figures() describe the window as tables the base reads. windowKey() and the hint
 * labels wired in wireHints() lead Esc and F2 to cmdClose_Click() and cmdSave_Click().
 * cmdSave_Click() goes through SaveUtilisationDRC() to the base's saveRecord(), and
 * clearProposalData() empties TDR::rsUtilisationDRC.
 */
#include "certificates/frmDRCUtilisationForm.h"

#include "certificates/TDR.h"
#include "shell/ProposalState.h"

REGISTER_FORM(frmDRCUtilisationForm);

namespace {
// Key codes compared in windowKey and sent by the hint labels; F3 is only sent here, and windowKey
// leaves it to the default branch.
constexpr int kEsc = 27;
constexpr int kF2 = 113;
constexpr int kF3 = 114;
} // namespace

frmDRCUtilisationForm::frmDRCUtilisationForm() : FormT(QStringLiteral("frmDRCUtilisationForm")) {}

// Bundles the items the base needs to save: the record layout, the function that creates the
// recordset, the shared recordset TDR::rsUtilisationDRC, the section name and the project string
// that keeps the section.
drc::Record frmDRCUtilisationForm::record() const
{
    return {TDR::UtilisationDRCRecord(), TDR::CreateUtilisationDRCRecordset, TDR::rsUtilisationDRC,
            QStringLiteral("UTILIZATIONDRC"), mdlProject::strUtilisationDRCXML};
}

// The record's columns in their order and the field each comes from; the
// words, the balance area, the registration of a letter and the second
// address line are not recorded.
QList<drc::Field> frmDRCUtilisationForm::recordFields()
{
    using namespace drc;
    // Each entry is a column name and the control it is read from. The column names are fixed
    // strings, so renaming a control leaves the column unchanged. ApprovalPlace is read from
    // txtApprovalPlace, which the layout captions "Approval Number :".
    return {
        Text("DRCNumber", txtDRCNumber),
        Text("TransferorFolioNo", txtTransferorFolioNo),
        Text("TransferorName1", txtTransferorName1),
        Text("TransferorName2", txtTransferorName2),
        Text("TransferorName3", txtTransferorName3),
        Text("TransferorName4", txtTransferorName4),
        Text("TransferorName5", txtTransferorName5),
        Text("AttestationName", txtAttestationName),
        Text("AttestationAddress", txtAttestationAddress),
        Text("AttestationSign", txtAttestationSign),
        Text("AreaUtilizeFigure", txtAreaUtilizeFigure),
        Text("ConsiderationRs", txtConsiderationRs),
        Text("BalanceBuiltUpAreaFig", txtBalanceBuiltUpAreaFig),
        Text("BalanceDrcAreaFig", txtBalanceDrcAreaFig),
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

// F3 goes round the three tabs; Enter in the balance area leads on to tab
// 1, in folio number (5) to tab 2.
QList<drc::TabStops> frmDRCUtilisationForm::tabStops()
{
    // One pair per tab, in tab order. The last tab's second entry is null, so this table gives
    // Enter no onward jump from tab 2.
    return {{txtTransferorFolioNo, txtBalanceArea}, {txtTransfareeName1, txtFolioNumber5}, {txtMMCAdminRegNo, nullptr}};
}

// Each entry is a figure box, the text area that shows it in words, and its unit. txtBalanceArea
// has a null words area, so it is a figure without words.
QList<drc::Figure> frmDRCUtilisationForm::figures()
{
    using drc::Unit;
    return {
        {txtAreaUtilizeFigure, txtAreaUtilizedToWords, Unit::Area},
        {txtConsiderationRs, txtConsiderationRsWord, Unit::Money},
        {txtBalanceBuiltUpAreaFig, txtBalanceBuiltUpAreaWord, Unit::Area},
        {txtBalanceDrcAreaFig, txtBalanceDrcAreaWords, Unit::Area},
        {txtBalanceArea, nullptr, Unit::Area},
    };
}

// The key arrives by reference and is set to 0 before acting, so the caller sees it as taken. F3
// and every other key fall through to the default branch unchanged.
void frmDRCUtilisationForm::windowKey(int& keyCode)
{
    switch (keyCode) {
    case kEsc:
        keyCode = 0;
        cmdClose_Click();
        break;
    case kF2:
        keyCode = 0;
        cmdSave_Click();
        break;
    default:
        break;
    }
}

void frmDRCUtilisationForm::wireHints()
{
    // Pairs each hint label array with the key that its labels stand for.
    const QList<std::pair<ControlArray<Label>*, int>> hints{{&lblEsc, kEsc}, {&lblToggle, kF3}, {&lblSave, kF2}};
    for (const auto& [labels, key] : hints) {
        // Each array holds one label per tab, filled by buildHints. This must run after all three
        // buildHints calls, or the later tabs' labels get no handler.
        for (Label* hint : labels->items()) {
            // A structured binding can't be captured directly, so key is copied into the capture.
            // The copy into code gives Form_KeyDown its own variable, so a click runs the same key
            // path as a press, F3 included.
            hint->Click = [this, key = key] {
                int code = key;
                Form_KeyDown(code, 0);
            };
        }
    }
}

// Save runs through SaveUtilisationDRC to the base's saveRecord, which uses record() and
// recordFields().
void frmDRCUtilisationForm::cmdSave_Click()
{
    SaveUtilisationDRC();
}

void frmDRCUtilisationForm::SaveUtilisationDRC()
{
    saveRecord();
}

// Empties the shared utilisation recordset.
void frmDRCUtilisationForm::clearProposalData()
{
    TDR::rsUtilisationDRC.reset();
}
