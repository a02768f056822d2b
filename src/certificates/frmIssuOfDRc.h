#pragma once

#include "certificates/DrcWindow.h"

// "Issue Of DRC": the particulars of one development rights certificate to
// be issued for land surrendered under a reservation. Save turns the window
// into the record rsIssueOfDRC and the section ISSUEOFDRC, kept in
// mdlProject::strIssueOfDRCXML for the proposal file writer.
//
// frmIssuOfDRc_layout.cpp builds the controls and the Tab order;
// frmIssuOfDRc.cpp holds the record's fields, the tab stops and Save.
class frmIssuOfDRc : public FormT<frmIssuOfDRc, drc::DrcWindow> {
public:
    frmIssuOfDRc();

    Frame* fraExt = nullptr;             // the header strip
    ControlArray<Label> Label1;          // captions and headings

    // Above the tabs.
    TextBox* txtInwardNo = nullptr;
    DatePicker* DTPInwardDate = nullptr;
    TextBox* txtFolioNumber = nullptr;

    // Tab 0 "Land Details ".
    Frame* shpLandDetails = nullptr;
    TextBox* txtCSCTSNo = nullptr;
    TextBox* txtVillage = nullptr;
    TextBox* txtApplicantName = nullptr;
    TextBox* txtApplicantAddress = nullptr;
    TextArea* txtOwnersName = nullptr;
    Frame* fraLAOrdSurveyor = nullptr;
    ControlArray<OptionButton> optLAOrdSurveyor;   // (0) "Licence architect", (1) "Surveyor "
    TextBox* txtEnggName = nullptr;
    TextBox* txtEnggAddress = nullptr;
    TextBox* txtEnggLicenceNo = nullptr;
    DatePicker* DTPLiIssueDate = nullptr;
    DatePicker* DTPValidUpto = nullptr;
    TextBox* txtCertificateNo = nullptr;
    DatePicker* DTPicker1 = nullptr;
    TextBox* txtLandAreaNOCObtain = nullptr;
    TextBox* txtClearanceNo = nullptr;
    DatePicker* DTPicker2 = nullptr;
    Frame* fraIsReservationInc = nullptr;
    ControlArray<OptionButton> IsReservationInc;   // (1) "Yes", (0) "No"
    TextBox* txtReservationSerialNo = nullptr;
    Frame* fraLadSituatedAt = nullptr;
    ControlArray<OptionButton> OPTLadSituatedAt;   // (0) "Receiving zone ", (1) "Non-Receiving zone "
    ComboBox* cmbDrcZone = nullptr;
    ComboBox* cboSector = nullptr;
    TextBox* txtFSIZone = nullptr;

    // Tab 1 "Details of the reservation ".
    Frame* shpresDetails = nullptr;
    TextBox* txtTotalAreaOfLand = nullptr;
    Frame* fraIsLargerReservation = nullptr;
    ControlArray<OptionButton> IsLargerReservation;
    TextBox* txtOtherReservation = nullptr;
    ComboBox* cmbProposedReservation = nullptr;
    DatePicker* DTPAcquisitionDate = nullptr;
    Frame* fraIsFSICompensationRec = nullptr;
    ControlArray<OptionButton> IsFSICompensationRec;
    TextBox* txtFSICompensationArea = nullptr;
    CheckBox* CheckedByDE = nullptr;

    // Save: the record and the section ISSUEOFDRC, shown in a plain box.
    void cmdSave_Click() override;
    void SaveIssueOfDRC();

protected:
    void createControls(QWidget* surface) override;
    void clearProposalData() override;
    Frame* header() const override { return fraExt; }
    drc::Record record() const override;
    QList<drc::Field> recordFields() override;
    QList<drc::TabStops> tabStops() override;
};
