// The utilisation window's controls and Tab order. Its record, keys and
// Save are in frmDRCUtilisationForm.cpp.

#include "certificates/frmDRCUtilisationForm.h"

#include "certificates/FieldGrid.h"
#include "shell/PageRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using drclayout::FieldGrid;

// Stacks the header, the certificate-number row and the three-tab control vertically. The controls
// are created in the order of the record's columns. Each page gets a FieldGrid that takes its
// captions from the Label1 pool.
void frmDRCUtilisationForm::createControls(QWidget* s)
{
    layout::LabelPool labels(*this, NAMED(Label1));
    // This spaced format is passed only to DTPicker1 and DTPReceiptDate. The other date pickers
    // are added without it.
    const QString spacedDate = QStringLiteral("dd  /  MM  /  yyyy");

    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    // The header frame starts with an empty caption, and buildHeader then fills it. header()
    // returns this same frame.
    add(NAMED(fraHead), QString(), s);
    buildHeader(fraHead, QStringLiteral("DRC Utilzation Form"));
    root->addWidget(fraHead);

    // The certificate's number, outside the tabs.
    auto* numberRow = new QHBoxLayout;
    numberRow->setContentsMargins(14, 4, 14, 4);
    numberRow->addWidget(add(NAMED(lblTitle), QStringLiteral("Deve. Right certificate number :"), s));
    // The stretch factor of 1 on the box, plus the trailing stretch, keeps the number box from
    // filling the whole row.
    numberRow->addWidget(add(NAMED(txtDRCNumber), s), 1);
    numberRow->addStretch(1);
    // Links the caption label to the number box it describes.
    layout::SetCaption(lblTitle, txtDRCNumber);
    root->addLayout(numberRow);

    add(NAMED(SSTab1), s);
    // The stretch factor of 1 gives the tab control all the spare height, below the fixed header
    // and number row.
    root->addWidget(SSTab1, 1);

    // Tab 0.
    QWidget* p = addTab(NAMED(shpTransferors), QStringLiteral("Transferor's Particular "));
    FieldGrid one(labels, p);
    one.line(QStringLiteral("Transferor's Folio number :"), add(NAMED(txtTransferorFolioNo), p));
    one.heading(QStringLiteral("Name in full :"), QStringLiteral("Signature(s) :"));
    // The five name boxes go into one numbered block, with a shared descriptive text for the
    // block.
    one.numbered({add(NAMED(txtTransferorName1), p), add(NAMED(txtTransferorName2), p),
                  add(NAMED(txtTransferorName3), p), add(NAMED(txtTransferorName4), p),
                  add(NAMED(txtTransferorName5), p)},
                 QStringLiteral("Transferor's name in full"));
    one.heading(QStringLiteral("ATTESTATON :"), QStringLiteral("Signature of Witness :"));
    one.half(QStringLiteral("Name :"), add(NAMED(txtAttestationName), p));
    one.half(QStringLiteral("Address :"), add(NAMED(txtAttestationAddress), p));
    one.half(QStringLiteral("Signature :"), add(NAMED(txtAttestationSign), p));
    one.question(QStringLiteral("Area to be utilized in sq. mt. (In figures) :"), add(NAMED(txtAreaUtilizeFigure), p));
    one.line(QStringLiteral("Area to be utilized in sq. mt. (In words) :"), add(NAMED(txtAreaUtilizedToWords), p));
    one.question(QStringLiteral("Consideration (In Rs.) :"), add(NAMED(txtConsiderationRs), p));
    one.line(QStringLiteral("Consideration (In words) :"), add(NAMED(txtConsiderationRsWord), p));
    one.question(QStringLiteral("Balance built-up area as per D.R.C. in sq. mt. (In figure) :"),
                 add(NAMED(txtBalanceBuiltUpAreaFig), p));
    one.line(QStringLiteral("Balance built-up area as per D.R.C. in sq. mt. (In words) :"),
             add(NAMED(txtBalanceBuiltUpAreaWord), p));
    one.question(QStringLiteral("Balance area in the D.R.C. after utilization (In figure) :"),
                 add(NAMED(txtBalanceDrcAreaFig), p));
    one.line(QStringLiteral("Balance area in the D.R.C. after utilization (In words) :"),
             add(NAMED(txtBalanceDrcAreaWords), p));
    // The balance area sits last on the page. It has no words line, matching its null words area
    // in figures().
    one.question(QStringLiteral("Balance Area :"), add(NAMED(txtBalanceArea), p));
    // finish() closes the page's rows. buildHints must come after it, since the hint row is
    // appended at the grid's current row count.
    one.finish();
    buildHints(p, 0);

    // Tab 1.
    p = addTab(NAMED(shpPariculars), QStringLiteral("Particulars of person(s) utilizing DRC "));
    FieldGrid two(labels, p);
    two.heading(QStringLiteral("Name in full :"), QStringLiteral("Signature(s) :"));
    two.numbered({add(NAMED(txtTransfareeName1), p), add(NAMED(txtTransfareeName2), p),
                  add(NAMED(txtTransfareeName3), p), add(NAMED(txtTransfareeName4), p),
                  add(NAMED(txtTransfareeName5), p)},
                 QStringLiteral("Name in full of the person utilizing"));
    two.pair(QStringLiteral("Transferee(s) Existing Folio number :"), add(NAMED(txtTransfareeExistingFolioNo), p),
             QStringLiteral("Date :"), add(NAMED(DTPTransfareeDate), p));
    two.pair(QStringLiteral("Place :"), add(NAMED(txtTransfareePlace), p),
             QStringLiteral("Checked by :"), add(NAMED(txtTransfareeCheckedBy), p));
    two.pair(QStringLiteral("Signature tallied by :"), add(NAMED(txtSingTalliedBy), p),
             QStringLiteral("Entered in the register of transfer No. :"), add(NAMED(txtRegTransferNo), p));
    // This box feeds the ApprovalPlace column.
    two.pair(QStringLiteral("Approval Date :"), add(NAMED(DTPApprovalDate), p),
             QStringLiteral("Approval Number :"), add(NAMED(txtApprovalPlace), p));
    two.heading(QStringLiteral("Folio number :"), QStringLiteral("Space for attestation :"));
    two.numbered({add(NAMED(txtFolioNumber1), p), add(NAMED(txtFolioNumber2), p),
                  add(NAMED(txtFolioNumber3), p), add(NAMED(txtFolioNumber4), p),
                  add(NAMED(txtFolioNumber5), p)},
                 QStringLiteral("Folio number"));
    two.finish();
    buildHints(p, 1);

    // Tab 2.
    p = addTab(NAMED(shpOfficeUse), QStringLiteral("Particulars of person(s) utilizing DRC"));
    FieldGrid three(labels, p);
    three.heading(QStringLiteral("Power of attorney, Probate, Death Certificate Letters of Administrator "
                                 "Registered with the M.M.C."),
                  QStringLiteral("Signature"));
    three.pair(QStringLiteral("No."), add(NAMED(txtMMCAdminRegNo), p),
               QStringLiteral("Date :"), add(NAMED(DTPicker1), p, spacedDate));
    // The grid caption is just "Date :", so an accessible name tells this picker apart from the
    // receipt date.
    DTPicker1->setAccessibleName(QStringLiteral("Date of registration with the M.M.C."));
    three.line(QStringLiteral("Logged by :"), add(NAMED(txtLoggedBy), p));
    three.line(QStringLiteral("Full Address :"), add(NAMED(txtFullAddress), p));
    three.heading(QStringLiteral("Development rights Certificates to be returned"), QStringLiteral("Signature"));
    three.heading(QStringLiteral("To (Fill in the name and address to which the certificates are required to be "
                                 "returned.)"));
    three.line(QStringLiteral("Name  :"), add(NAMED(txtDRCNameAddress), p));
    // Captioned as the address, but it has no column in recordFields.
    three.line(QStringLiteral("Address :"), add(NAMED(txtDRCNameAddress1), p));
    three.heading(QStringLiteral("TRANSFER FEES PAID"));
    three.half(QStringLiteral("Vide receipt No. :"), add(NAMED(txtVideReceiptNo), p));
    three.half(QStringLiteral("Date :"), add(NAMED(DTPReceiptDate), p, spacedDate));
    DTPReceiptDate->setAccessibleName(QStringLiteral("Transfer fees receipt date"));
    three.finish();
    buildHints(p, 2);

    // Every input is listed page by page, then the two buttons, so Tab runs from the number box
    // through tab 0, 1 and 2 to Save and Close.
    setTabOrder({txtDRCNumber,
                 txtTransferorFolioNo, txtTransferorName1, txtTransferorName2, txtTransferorName3, txtTransferorName4,
                 txtTransferorName5, txtAttestationName, txtAttestationAddress, txtAttestationSign,
                 txtAreaUtilizeFigure, txtAreaUtilizedToWords, txtConsiderationRs, txtConsiderationRsWord,
                 txtBalanceBuiltUpAreaFig, txtBalanceBuiltUpAreaWord, txtBalanceDrcAreaFig, txtBalanceDrcAreaWords,
                 txtBalanceArea,
                 txtTransfareeName1, txtTransfareeName2, txtTransfareeName3, txtTransfareeName4, txtTransfareeName5,
                 txtTransfareeExistingFolioNo, DTPTransfareeDate, txtTransfareePlace, txtTransfareeCheckedBy,
                 txtSingTalliedBy, txtRegTransferNo, DTPApprovalDate, txtApprovalPlace,
                 txtFolioNumber1, txtFolioNumber2, txtFolioNumber3, txtFolioNumber4, txtFolioNumber5,
                 txtMMCAdminRegNo, DTPicker1, txtLoggedBy, txtFullAddress, txtDRCNameAddress, txtDRCNameAddress1,
                 txtVideReceiptNo, DTPReceiptDate,
                 cmdSave, cmdClose});
    // Key preview is turned on once all controls exist, so the form's key handling sees Esc, F2
    // and F3 while a field has focus.
    setKeyPreview(true);
    wirePattern(s);
    // wireHints runs last because it walks the hint label arrays that all three buildHints calls
    // have filled.
    wireHints();
}

// The page's layout must be the QGridLayout that the page's FieldGrid installed. The hint row is
// added as a new bottom row spanning four columns.
void frmDRCUtilisationForm::buildHints(QWidget* page, int tab)
{
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    auto* hints = new QHBoxLayout;
    hints->setSpacing(30);
    // addAt puts each label at index tab of its array, so lblEsc[tab], lblToggle[tab] and
    // lblSave[tab] belong to this page.
    for (Label* hint : {addAt(NAMED(lblEsc), tab, QStringLiteral("Press {Esc} for Close"), page),
                        addAt(NAMED(lblToggle), tab, QStringLiteral("Press {F3} for Toggle"), page),
                        addAt(NAMED(lblSave), tab, QStringLiteral("Press {F2} for Save"), page)}) {
        QFont bold = hint->font();
        bold.setBold(true);
        hint->setFont(bold);
        // The hand cursor marks the labels as clickable; the click handlers themselves are set
        // later by wireHints.
        hint->setCursor(Qt::PointingHandCursor);
        hints->addWidget(hint);
    }
    // The trailing stretch keeps the three hints packed to the left, 30 pixels apart.
    hints->addStretch(1);
    grid->addLayout(hints, grid->rowCount(), 0, 1, 4);
}
