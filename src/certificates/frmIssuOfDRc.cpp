/*
 * Ties the issue window to the record rsIssueOfDRC and the section ISSUEOFDRC, kept in
 * mdlProject::strIssueOfDRCXML. It lists each column with its control, and the tab stops for F3
 * and Enter. Save goes through SaveIssueOfDRC() to the base's saveRecord(), and
 * clearProposalData() empties the shared recordset. This window sets no windowKey and no figures.
 */
#include "certificates/frmIssuOfDRc.h"

#include "certificates/TDR.h"
#include "shell/ProposalState.h"

REGISTER_FORM(frmIssuOfDRc);

frmIssuOfDRc::frmIssuOfDRc() : FormT(QStringLiteral("frmIssuOfDRc")) {}

drc::Record frmIssuOfDRc::record() const
{
    return {TDR::IssueOfDRCRecord(), TDR::CreateIssueDRCRecordset, TDR::rsIssueOfDRC, QStringLiteral("ISSUEOFDRC"),
            mdlProject::strIssueOfDRCXML};
}

// The record's columns in their order and the field each comes from.
QList<drc::Field> frmIssuOfDRc::recordFields()
{
    using namespace drc;
    // Beyond plain text and dates, there are three kinds of entry. Choice stores one of two codes,
    // keyed on the group's option (0). YesNo reads a yes/no option group. Check reads a check box.
    // The two zone and sector combo boxes are recorded through Text. The column OwnerName is read
    // from txtOwnersName.
    return {
        Text("InwardNo", txtInwardNo),
        Date("InwardDate", DTPInwardDate),
        Text("FolioNo", txtFolioNumber),
        Text("CSCTSNo", txtCSCTSNo),
        Text("Village", txtVillage),
        Text("ApplicantName", txtApplicantName),
        Text("ApplicantAddress", txtApplicantAddress),
        Text("OwnerName", txtOwnersName),
        Choice("IsAchitectorSurveyor", optLAOrdSurveyor[0], "LA", "SUR"),
        Text("Name", txtEnggName),
        Text("Address", txtEnggAddress),
        Text("LicenceNumber", txtEnggLicenceNo),
        Date("IssueDate", DTPLiIssueDate),
        Date("ValidityDate", DTPValidUpto),
        Text("CertificateNo", txtCertificateNo),
        Date("CertificateDate", DTPicker1),
        Text("LandAreaNOCObtain", txtLandAreaNOCObtain),
        Text("ClearanceNo", txtClearanceNo),
        Date("ClearanceDate", DTPicker2),
        YesNo("IsReservationInc", IsReservationInc),
        Text("ReservationSerialNo", txtReservationSerialNo),
        Choice("LadSituatedAt", OPTLadSituatedAt[0], "REC", "NON-REC"),
        Text("DrcZone", cmbDrcZone),
        Text("Sector", cboSector),
        Text("FSIZone", txtFSIZone),
        Text("TotalAreaOfLand", txtTotalAreaOfLand),
        YesNo("IsLargerReservation", IsLargerReservation),
        Text("OtherReservation", txtOtherReservation),
        Text("ProposedReservation", cmbProposedReservation),
        Date("AcquisitionDate", DTPAcquisitionDate),
        YesNo("IsFSICompensationRec", IsFSICompensationRec),
        Text("FSICompensationArea", txtFSICompensationArea),
        Check("CheckedByDE", CheckedByDE),
    };
}

// F3 goes round the two tabs; Enter in the last field of "Land Details "
// leads on to "Total area of the land :".
QList<drc::TabStops> frmIssuOfDRc::tabStops()
{
    // One pair per tab. The second tab's entry is null, so this table gives Enter no onward jump
    // from it.
    return {{txtCSCTSNo, txtFSIZone}, {txtTotalAreaOfLand, nullptr}};
}

// Save runs through SaveIssueOfDRC to the base's saveRecord, which uses record() and
// recordFields().
void frmIssuOfDRc::cmdSave_Click()
{
    SaveIssueOfDRC();
}

void frmIssuOfDRc::SaveIssueOfDRC()
{
    saveRecord();
}

// Empties the shared issue recordset.
void frmIssuOfDRc::clearProposalData()
{
    TDR::rsIssueOfDRC.reset();
}
