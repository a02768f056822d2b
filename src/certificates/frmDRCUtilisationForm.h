#pragma once

#include "certificates/DrcWindow.h"

// "DRC Utilzation Form": one utilisation of a development rights
// certificate: the transferors with their attestation, the area to be
// utilised, the consideration and the balances (figures and words), the
// persons utilising it and the office's part. Save (also F2) turns the
// window into the record rsUtilisationDRC and the section UTILIZATIONDRC,
// kept in mdlProject::strUtilisationDRCXML for the proposal file writer;
// Esc closes it; the hint labels at the bottom of each tab act as the keys.
//
// frmDRCUtilisationForm_layout.cpp builds the controls and the Tab order;
// frmDRCUtilisationForm.cpp holds the record's fields, the keys and Save.
class frmDRCUtilisationForm : public FormT<frmDRCUtilisationForm, drc::DrcWindow> {
public:
    frmDRCUtilisationForm();

    Frame* fraHead = nullptr;            // the header band
    ControlArray<Label> Label1;          // captions and headings
    Label* lblTitle = nullptr;
    TextBox* txtDRCNumber = nullptr;
    // One of each per tab (Index = tab).
    ControlArray<Label> lblEsc;          // "Press {Esc} for Close"
    ControlArray<Label> lblToggle;       // "Press {F3} for Toggle"
    ControlArray<Label> lblSave;         // "Press {F2} for Save"

    // Tab 0 "Transferor's Particular ".
    Frame* shpTransferors = nullptr;
    TextBox* txtTransferorFolioNo = nullptr;
    TextBox* txtTransferorName1 = nullptr;
    TextBox* txtTransferorName2 = nullptr;
    TextBox* txtTransferorName3 = nullptr;
    TextBox* txtTransferorName4 = nullptr;
    TextBox* txtTransferorName5 = nullptr;
    TextBox* txtAttestationName = nullptr;
    TextBox* txtAttestationAddress = nullptr;
    TextBox* txtAttestationSign = nullptr;
    TextBox* txtAreaUtilizeFigure = nullptr;
    TextArea* txtAreaUtilizedToWords = nullptr;
    TextBox* txtConsiderationRs = nullptr;
    TextArea* txtConsiderationRsWord = nullptr;
    TextBox* txtBalanceBuiltUpAreaFig = nullptr;
    TextArea* txtBalanceBuiltUpAreaWord = nullptr;
    TextBox* txtBalanceDrcAreaFig = nullptr;
    TextArea* txtBalanceDrcAreaWords = nullptr;
    TextBox* txtBalanceArea = nullptr;   // a figure without words, not recorded

    // Tab 1 "Particulars of person(s) utilizing DRC ".
    Frame* shpPariculars = nullptr;
    TextBox* txtTransfareeName1 = nullptr;
    TextBox* txtTransfareeName2 = nullptr;
    TextBox* txtTransfareeName3 = nullptr;
    TextBox* txtTransfareeName4 = nullptr;
    TextBox* txtTransfareeName5 = nullptr;
    TextBox* txtTransfareeExistingFolioNo = nullptr;
    DatePicker* DTPTransfareeDate = nullptr;
    TextBox* txtTransfareePlace = nullptr;
    TextBox* txtTransfareeCheckedBy = nullptr;
    TextBox* txtSingTalliedBy = nullptr;
    TextBox* txtRegTransferNo = nullptr;
    DatePicker* DTPApprovalDate = nullptr;
    TextBox* txtApprovalPlace = nullptr;
    TextBox* txtFolioNumber1 = nullptr;
    TextBox* txtFolioNumber2 = nullptr;
    TextBox* txtFolioNumber3 = nullptr;
    TextBox* txtFolioNumber4 = nullptr;
    TextBox* txtFolioNumber5 = nullptr;

    // Tab 2 "Particulars of person(s) utilizing DRC".
    Frame* shpOfficeUse = nullptr;
    TextBox* txtMMCAdminRegNo = nullptr;     // not recorded
    DatePicker* DTPicker1 = nullptr;         // not recorded
    TextBox* txtLoggedBy = nullptr;
    TextBox* txtFullAddress = nullptr;
    TextBox* txtDRCNameAddress = nullptr;
    TextBox* txtDRCNameAddress1 = nullptr;   // not recorded
    TextBox* txtVideReceiptNo = nullptr;
    DatePicker* DTPReceiptDate = nullptr;

    // Save: the record and the section UTILIZATIONDRC, shown in a plain box.
    void cmdSave_Click() override;
    void SaveUtilisationDRC();

protected:
    void createControls(QWidget* surface) override;
    void clearProposalData() override;
    Frame* header() const override { return fraHead; }
    drc::Record record() const override;
    QList<drc::Field> recordFields() override;
    QList<drc::TabStops> tabStops() override;
    QList<drc::Figure> figures() override;
    // Esc closes, F2 saves.
    void windowKey(int& keyCode) override;

private:
    // The three hint labels of a tab, along its bottom edge; a click on one
    // acts as its key.
    void buildHints(QWidget* page, int tab);
    void wireHints();
};
