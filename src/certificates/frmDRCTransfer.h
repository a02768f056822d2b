#pragma once

#include "certificates/DrcWindow.h"

// "DRC Transfer Form": one transfer of a development rights certificate,
// its balance area in figures and words, the transferors and transferees
// and the office's part. Save turns the window into the record
// rsDRCTransfer and the section TRANSFERDRC, kept in
// mdlProject::strDRCTransferXML for the proposal file writer.
//
// frmDRCTransfer_layout.cpp builds the controls and the Tab order;
// frmDRCTransfer.cpp holds the record's fields, the tab stops and Save.
class frmDRCTransfer : public FormT<frmDRCTransfer, drc::DrcWindow> {
public:
    frmDRCTransfer();

    Frame* fraExt = nullptr;             // the header strip
    ControlArray<Label> Label1;          // captions and headings

    // "Tab 0".
    Frame* shpOne = nullptr;
    TextBox* txtDRCNumber = nullptr;
    TextBox* txtTotalBalanceAreaFigure = nullptr;
    TextArea* txtTotalBalanceAreaWords = nullptr;
    TextBox* txtTransferorFolioNo = nullptr;
    TextBox* txtTransferorName1 = nullptr;
    TextBox* txtTransferorName2 = nullptr;
    TextBox* txtTransferorName3 = nullptr;
    TextBox* txtTransferorName4 = nullptr;
    TextBox* txtTransferorName5 = nullptr;
    TextBox* txtAttestationName = nullptr;
    TextBox* txtAttestationAddress = nullptr;
    TextBox* Text3 = nullptr;            // witness name, not recorded
    TextBox* Text1 = nullptr;            // witness address, not recorded
    TextBox* txtTransfareeName1 = nullptr;
    TextBox* txtTransfareeName2 = nullptr;
    TextBox* txtTransfareeName3 = nullptr;
    TextBox* txtTransfareeName4 = nullptr;
    TextBox* txtTransfareeName5 = nullptr;
    TextBox* txtTransfareeExistingFolioNo = nullptr;
    DatePicker* DTPTransfareeDate = nullptr;
    TextBox* txtTransfareePlace = nullptr;
    TextBox* txtTransfareeCheckedBy = nullptr;
    TextBox* txtRegTransferNo = nullptr;
    TextBox* txtSingTalliedBy = nullptr;
    DatePicker* DTPApprovalDate = nullptr;
    TextBox* txtApprovalPlace = nullptr;

    // "Tab 1".
    Frame* shpTwo = nullptr;
    TextBox* txtFolioNumber1 = nullptr;
    TextBox* txtFolioNumber2 = nullptr;
    TextBox* txtFolioNumber3 = nullptr;
    TextBox* txtFolioNumber4 = nullptr;
    TextBox* txtFolioNumber5 = nullptr;
    TextBox* Text4 = nullptr;            // registration number, not recorded
    DatePicker* DTPicker1 = nullptr;     // registration date, not recorded
    TextBox* txtLoggedBy = nullptr;
    TextBox* txtFullAddress = nullptr;
    TextBox* Text5 = nullptr;            // name to return the certificates to, not recorded
    TextBox* txtDRCNameAddress = nullptr;
    TextBox* txtVideReceiptNo = nullptr;
    DatePicker* DTPReceiptDate = nullptr;

    // Save: the record and the section TRANSFERDRC, shown in a plain box.
    void cmdSave_Click() override;
    void SaveDRCTransfer();

protected:
    void createControls(QWidget* surface) override;
    void clearProposalData() override;
    Frame* header() const override { return fraExt; }
    drc::Record record() const override;
    QList<drc::Field> recordFields() override;
    QList<drc::TabStops> tabStops() override;
    QList<drc::Figure> figures() override;
};
