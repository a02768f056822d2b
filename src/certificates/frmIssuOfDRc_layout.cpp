// The issue window's controls and Tab order. Its record and Save are in
// frmIssuOfDRc.cpp.

#include "certificates/frmIssuOfDRc.h"

#include "certificates/FieldGrid.h"
#include "shell/PageRows.h"

#include <QGridLayout>
#include <QVBoxLayout>

using drclayout::FieldGrid;

// Stacks the header, a strip of inward and folio fields outside the tabs, and two tab pages. Each
// page is laid out by a FieldGrid whose captions come from the Label1 pool.
void frmIssuOfDRc::createControls(QWidget* s)
{
    layout::LabelPool labels(*this, NAMED(Label1));
    // This spaced format is passed only to the inward date and the acquisition date; the other
    // pickers use add's default.
    const QString spacedDate = QStringLiteral("dd  /  MM  /  yyyy");

    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    // The header frame starts with an empty caption, and buildHeader titles it. header() returns
    // this frame.
    add(NAMED(fraExt), QString(), s);
    buildHeader(fraExt, QStringLiteral("Issue Of DRC "));
    root->addWidget(fraExt);

    // Above the tabs.
    auto* top = new QWidget(s);
    FieldGrid head(labels, top);
    head.pair(QStringLiteral("Inward Number :"), add(NAMED(txtInwardNo), top),
              QStringLiteral("Inward Date :"), add(NAMED(DTPInwardDate), top, spacedDate));
    head.line(QStringLiteral("Folio Number :"), add(NAMED(txtFolioNumber), top));
    root->addWidget(top);

    add(NAMED(SSTab1), s);
    root->addWidget(SSTab1, 1);

    // Tab 0.
    QWidget* p = addTab(NAMED(shpLandDetails), QStringLiteral("Land Details "));
    FieldGrid land(labels, p);
    land.pair(QStringLiteral("C.S/CTS no. :"), add(NAMED(txtCSCTSNo), p),
              QStringLiteral("Village :"), add(NAMED(txtVillage), p));
    land.pair(QStringLiteral("Name of the applicant :"), add(NAMED(txtApplicantName), p),
              QStringLiteral("Address of applicant :"), add(NAMED(txtApplicantAddress), p));
    land.line(QStringLiteral("Name(s) of the owner(s) :"), add(NAMED(txtOwnersName), p));
    // The owners' names box is a TextArea fixed at 54 pixels, so it shows more than one line.
    txtOwnersName->setFixedHeight(54);
    // The option group gets indices 0 and 1, which recordFields reads through option (0). It spans
    // the full row with its own caption.
    land.full(optionGroup(NAMED(fraLAOrdSurveyor), NAMED(optLAOrdSurveyor),
                          {{0, QStringLiteral("Licence architect")}, {1, QStringLiteral("Surveyor ")}},
                          QStringLiteral("Licence architect or surveyor"), p));
    land.pair(QStringLiteral("Name :"), add(NAMED(txtEnggName), p),
              QStringLiteral("Address :"), add(NAMED(txtEnggAddress), p));
    land.pair(QStringLiteral("Licence number :"), add(NAMED(txtEnggLicenceNo), p),
              QStringLiteral("Date of issue :"), add(NAMED(DTPLiIssueDate), p));
    land.half(QStringLiteral("Valid upto :"), add(NAMED(DTPValidUpto), p));
    land.question(QStringLiteral("No. of issue of certificate by the additional collector and competent authority, "
                                 "U.L.C. morvath showing the land retainable :"),
                  add(NAMED(txtCertificateNo), p));
    land.question(QStringLiteral("Date of issue of certificate by the additional collector and competent authority, "
                                 "U.L.C. morvath showing the land retainable :"),
                  add(NAMED(DTPicker1), p));
    land.question(QStringLiteral("Area of land for which N.O.C has been obtained :"), add(NAMED(txtLandAreaNOCObtain), p));
    land.question(QStringLiteral("In case of non-retainable land, No. of the clearance given by the state government :"),
                  add(NAMED(txtClearanceNo), p));
    land.question(QStringLiteral("In case of non-retainable land, Date of the clearance given by the state government :"),
                  add(NAMED(DTPicker2), p));
    // The same text serves as the row caption and as the yes/no group's name.
    const QString included = QStringLiteral(
        "Whether the reservation is included in the prior list finalized by the mun. Commisioner :");
    land.question(included, yesNoGroup(NAMED(fraIsReservationInc), NAMED(IsReservationInc), included, p));
    land.question(QStringLiteral("Serial number of the reservation in the priority list :"),
                  add(NAMED(txtReservationSerialNo), p));
    const QString situated = QStringLiteral("Where is land situated :");
    land.question(situated, optionGroup(NAMED(fraLadSituatedAt), NAMED(OPTLadSituatedAt),
                                        {{0, QStringLiteral("Receiving zone ")}, {1, QStringLiteral("Non-Receiving zone ")}},
                                        situated, p));
    // Both combo boxes are created and filled before the pair() call that places them. Their shown
    // text is what recordFields records.
    add(NAMED(cmbDrcZone), p);
    for (const char* zone : {"residential", "commercial"})
        cmbDrcZone->addItem(QString::fromLatin1(zone));
    add(NAMED(cboSector), p);
    // This loop adds eleven entries, "Sector 1" to "Sector 11".
    for (int n = 1; n <= 11; ++n)
        cboSector->addItem(QStringLiteral("Sector %1").arg(n));
    land.pair(QStringLiteral("Zone in which land is situated :"), cmbDrcZone,
              QStringLiteral("Sector in which land is situated :"), cboSector);
    land.half(QStringLiteral("Permissible FSI of zone :"), add(NAMED(txtFSIZone), p));
    land.finish();

    // Tab 1.
    p = addTab(NAMED(shpresDetails), QStringLiteral("Details of the reservation "));
    FieldGrid res(labels, p);
    res.question(QStringLiteral("Total area of the land :"), add(NAMED(txtTotalAreaOfLand), p));
    const QString larger = QStringLiteral("Whether land under reservation from a part of larger reservation :");
    res.question(larger, yesNoGroup(NAMED(fraIsLargerReservation), NAMED(IsLargerReservation), larger, p));
    res.question(QStringLiteral("Details of other various reservation affecting the land under reference :"),
                 add(NAMED(txtOtherReservation), p));
    // Created and filled before the question() call that places it.
    add(NAMED(cmbProposedReservation), p);
    for (const char* kind : {"Road", "Garden"})
        cmbProposedReservation->addItem(QString::fromLatin1(kind));
    res.question(QStringLiteral("Details of the reservation proposed to be surrendered to corporation : "),
                 cmbProposedReservation);
    res.question(QStringLiteral("Acquisition date :"), add(NAMED(DTPAcquisitionDate), p, spacedDate));
    const QString compensation = QStringLiteral("Whether Compensation or FSI has been reccieved by the applicant :");
    res.question(compensation, yesNoGroup(NAMED(fraIsFSICompensationRec), NAMED(IsFSICompensationRec), compensation, p));
    res.question(QStringLiteral("For how much area :"), add(NAMED(txtFSICompensationArea), p));
    // The check box carries its own caption, so it takes a full row without a grid label.
    res.full(add(NAMED(CheckedByDE), QStringLiteral("Checked by D.E. :"), p));
    res.finish();

    // The inputs are listed in page order, then Save and Close. Each yes/no group appears as [1]
    // then [0], the Yes-then-No order given in the header.
    setTabOrder({txtInwardNo, DTPInwardDate, txtFolioNumber,
                 txtCSCTSNo, txtVillage, txtApplicantName, txtApplicantAddress, txtOwnersName,
                 optLAOrdSurveyor[0], optLAOrdSurveyor[1], txtEnggName, txtEnggAddress, txtEnggLicenceNo,
                 DTPLiIssueDate, DTPValidUpto, txtCertificateNo, DTPicker1, txtLandAreaNOCObtain, txtClearanceNo,
                 DTPicker2, IsReservationInc[1], IsReservationInc[0], txtReservationSerialNo, OPTLadSituatedAt[0],
                 OPTLadSituatedAt[1], cmbDrcZone, cboSector, txtFSIZone,
                 txtTotalAreaOfLand, IsLargerReservation[1], IsLargerReservation[0], txtOtherReservation,
                 cmbProposedReservation, DTPAcquisitionDate, IsFSICompensationRec[1], IsFSICompensationRec[0],
                 txtFSICompensationArea, CheckedByDE,
                 cmdSave, cmdClose});
    // Key preview and pattern wiring come last, once every control exists. No hint labels or key
    // handler are set up for this window.
    setKeyPreview(true);
    wirePattern(s);
}
