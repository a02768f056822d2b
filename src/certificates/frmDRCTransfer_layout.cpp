// The transfer window's controls and Tab order. Its record and Save are in
// frmDRCTransfer.cpp.

#include "certificates/frmDRCTransfer.h"

#include "certificates/FieldGrid.h"
#include "shell/PageRows.h"

#include <QVBoxLayout>

using drclayout::FieldGrid;

// Builds both tabs as FieldGrid rows and then fixes the Tab order. Member pointers start null, and
// each add() call fills its member, which is why txtApprovalPlace and DTPReceiptDate are used
// right after theirs. setTabOrder needs every listed control to exist already.
void frmDRCTransfer::createControls(QWidget* s)
{
    // One label pool serves both grids, so captions from both tabs come from the same Label1
    // array.
    layout::LabelPool labels(*this, NAMED(Label1));
    const QString sqMtrs = QStringLiteral("In Sq. Mtrs");

    // The header keeps its height, while the tab widget gets stretch 1 and takes all spare height.
    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    // Created with an empty caption; buildHeader supplies the title.
    add(NAMED(fraExt), QString(), s);
    buildHeader(fraExt, QStringLiteral("DRC Transfer Form"));
    root->addWidget(fraExt);
    add(NAMED(SSTab1), s);
    root->addWidget(SSTab1, 1);

    // "Tab 0".
    QWidget* p = addTab(NAMED(shpOne), QStringLiteral("Tab 0"));
    // Each grid places its controls on the page that addTab returned.
    FieldGrid one(labels, p);
    one.line(QStringLiteral("DEVELOPMENT RIGHT CERTIFICATE NO."), add(NAMED(txtDRCNumber), p));
    // The figure row and the words row both carry the square-metre caption.
    one.line(QStringLiteral("TOTAL BALANCE AREA (IN FIGURES) "), add(NAMED(txtTotalBalanceAreaFigure), p), sqMtrs);
    one.line(QStringLiteral("TOTAL BALANCE AREA (IN WORDS) :"), add(NAMED(txtTotalBalanceAreaWords), p), sqMtrs);
    one.heading(QStringLiteral("Transferor(s) Particulars"));
    one.line(QStringLiteral("Transferor's Folio number "), add(NAMED(txtTransferorFolioNo), p));
    one.heading(QStringLiteral("Name in full :"), QStringLiteral("Signature(s)  :"));
    one.numbered({add(NAMED(txtTransferorName1), p), add(NAMED(txtTransferorName2), p),
                  add(NAMED(txtTransferorName3), p), add(NAMED(txtTransferorName4), p),
                  add(NAMED(txtTransferorName5), p)},
                 QStringLiteral("Transferor's name in full"));
    one.heading(QStringLiteral("ATTESTATON :"), QStringLiteral("Signature of Witness :"));
    // The recorded attestation fields sit on the left and the unrecorded witness fields on the
    // right.
    one.pair(QStringLiteral("Name :"), add(NAMED(txtAttestationName), p),
             QStringLiteral("Witness Name :"), add(NAMED(Text3), p));
    one.pair(QStringLiteral("Address :"), add(NAMED(txtAttestationAddress), p),
             QStringLiteral("Witness Address :"), add(NAMED(Text1), p));
    one.heading(QStringLiteral("Transferee(s) Particular :"));
    one.heading(QStringLiteral("Name in full :"), QStringLiteral("Signature(s)  :"));
    one.numbered({add(NAMED(txtTransfareeName1), p), add(NAMED(txtTransfareeName2), p),
                  add(NAMED(txtTransfareeName3), p), add(NAMED(txtTransfareeName4), p),
                  add(NAMED(txtTransfareeName5), p)},
                 QStringLiteral("Transferee's name in full"));
    one.pair(QStringLiteral("Transferee(s) Existing Folio number :"), add(NAMED(txtTransfareeExistingFolioNo), p),
             QStringLiteral("Date :"), add(NAMED(DTPTransfareeDate), p));
    one.half(QStringLiteral("Place :"), add(NAMED(txtTransfareePlace), p));
    one.pair(QStringLiteral("Checked by :"), add(NAMED(txtTransfareeCheckedBy), p),
             QStringLiteral("Entered in the register of transfer No. :"), add(NAMED(txtRegTransferNo), p));
    one.pair(QStringLiteral("Signature tallied by :"), add(NAMED(txtSingTalliedBy), p),
             QStringLiteral("Approval Date :"), add(NAMED(DTPApprovalDate), p));
    // The visible caption is only "No. ", so the accessible name carries the full meaning.
    one.half(QStringLiteral("No. "), add(NAMED(txtApprovalPlace), p));
    txtApprovalPlace->setAccessibleName(QStringLiteral("Approval No."));
    // Closes the first grid before the second page is created.
    one.finish();

    // "Tab 1".
    p = addTab(NAMED(shpTwo), QStringLiteral("Tab 1"));
    FieldGrid two(labels, p);
    two.heading(QStringLiteral("Folio No."));
    two.numbered({add(NAMED(txtFolioNumber1), p), add(NAMED(txtFolioNumber2), p),
                  add(NAMED(txtFolioNumber3), p), add(NAMED(txtFolioNumber4), p),
                  add(NAMED(txtFolioNumber5), p)},
                 QStringLiteral("Folio No."));
    // The run of spaces is part of the heading text and spaces out its two phrases.
    two.heading(QStringLiteral("Power of attorney, Probate, Death Certificate Letters of Administrator"
                               "                     Registered with the M.M.C."),
                QStringLiteral("Signature"));
    // Text4 and DTPicker1 are laid out and tabbed through but not recorded.
    two.pair(QStringLiteral("No."), add(NAMED(Text4), p), QStringLiteral("Date."), add(NAMED(DTPicker1), p));
    two.line(QStringLiteral("Logged by :"), add(NAMED(txtLoggedBy), p));
    two.line(QStringLiteral("Full Address :"), add(NAMED(txtFullAddress), p));
    two.heading(QStringLiteral("Development rights Certificates to be returned"), QStringLiteral("Signature"));
    two.heading(QStringLiteral("To (Fill in the name and address to which the certificates are required to be "
                               "returned.)"));
    two.line(QStringLiteral("Name :"), add(NAMED(Text5), p));
    two.line(QStringLiteral("Address :"), add(NAMED(txtDRCNameAddress), p));
    two.heading(QStringLiteral("TRANSFER FEES PAID"));
    two.half(QStringLiteral("Vide receipt No. :"), add(NAMED(txtVideReceiptNo), p));
    two.half(QStringLiteral("Date :"), add(NAMED(DTPReceiptDate), p));
    DTPReceiptDate->setAccessibleName(QStringLiteral("Transfer fees receipt date"));
    two.finish();

    // Lists every entry control of both tabs in row order, including the unrecorded Text3, Text1,
    // Text4, DTPicker1 and Text5, followed by the two buttons. A control added to the grids must
    // also be added here to get a Tab stop in place.
    setTabOrder({txtDRCNumber, txtTotalBalanceAreaFigure, txtTotalBalanceAreaWords, txtTransferorFolioNo,
                 txtTransferorName1, txtTransferorName2, txtTransferorName3, txtTransferorName4, txtTransferorName5,
                 txtAttestationName, txtAttestationAddress, Text3, Text1,
                 txtTransfareeName1, txtTransfareeName2, txtTransfareeName3, txtTransfareeName4, txtTransfareeName5,
                 txtTransfareeExistingFolioNo, DTPTransfareeDate, txtTransfareePlace, txtTransfareeCheckedBy,
                 txtRegTransferNo, txtSingTalliedBy, DTPApprovalDate, txtApprovalPlace,
                 txtFolioNumber1, txtFolioNumber2, txtFolioNumber3, txtFolioNumber4, txtFolioNumber5,
                 Text4, DTPicker1, txtLoggedBy, txtFullAddress, Text5, txtDRCNameAddress, txtVideReceiptNo,
                 DTPReceiptDate,
                 cmdSave, cmdClose});
    // Key preview makes the window receive key presses before the focused control.
    setKeyPreview(true);
    wirePattern(s);
}
