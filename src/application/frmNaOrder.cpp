/*
 * Builds and runs the modal window that records an N.A. order. createControls lays out a header, a
 * grid of fields with the area boxes hidden, and a remark frame, and wires their handlers.
 * Form_Load fills the area list from naorder::AreaUses, pairing each caption with its item data by
 * position. Picking an entry runs cmbAreaForNA_Click, which turns the entry's item data into
 * visible area boxes through FieldsShown. Save first finishes pending entries, then SaveNaOrder
 * writes every control into mdlProject::strNAOrderXML and hides the window; Close only hides it,
 * so the controls keep their values for the next opening.
 */
#include "application/frmNaOrder.h"

#include "application/ProposalSections.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/PageRows.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

REGISTER_FORM(frmNaOrder);
REGISTER_PROCEDURE(frmNaOrder, SaveNaOrder);

namespace naorder {

// Item data 1 to 3 (single uses) show only the first box, and 4 (Mixed) shows both. Item data 0,
// or any unlisted value, falls to the default, where both members are false, so nothing is shown.
AreaFields FieldsShown(int itemData)
{
    switch (itemData) {
    case 1:
    case 2:
    case 3:
        return {true, false};
    case 4:
        return {true, true};
    default:
        return {};
    }
}

} // namespace naorder

frmNaOrder::frmNaOrder() : FormT(QStringLiteral("frmNaOrder"), Kind::Modal)
{
    setHoldsProposalData(true);
    // The window's close box does what Close does: it hides the window and leaves the values in
    // place.
    setCloseBox([this] { cmdClose_Click(); });
    setDesignSize(15300, 4800);
}

// ---------------------------------------------------------------------------
// Controls

void frmNaOrder::createControls(QWidget* s)
{
    using namespace layout;
    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(8);
    // next numbers the unnamed labels in creation order. The first caption becomes Label1(0) and
    // its star Label1(1).
    int next = 0;
    auto label = [&](const QString& caption, QWidget* parent) { return addAt(NAMED(Label1), next++, caption, parent); };

    // Header: the title, Save and Close.
    add(NAMED(fraExt), QString(), s);
    add(NAMED(lblSelectExtract), QStringLiteral("N.A. Order Details "), fraExt);
    add(NAMED(cmdSave), QStringLiteral("Save"), fraExt);
    cmdSave->setToolTip(QStringLiteral("Save N.A.Order Information"));
    add(NAMED(cmdClose), QStringLiteral("Close"), fraExt);
    cmdClose->setToolTip(QStringLiteral("Close"));
    add(NAMED(Command1), QString(), fraExt);
    Command1->hide();
    HeaderBar(fraExt, lblSelectExtract, {cmdSave, cmdClose});
    root->addWidget(fraExt);

    // The order's fields.
    add(NAMED(fraNADetails), QString(), s);
    auto* grid = new QGridLayout(fraNADetails);
    grid->setContentsMargins(14, 12, 14, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(8, 1);
    // Each caption is a label followed by a star in MarkerColor, held in one small box placed in
    // the grid cell. The input's accessible name is the caption trimmed, so " N.A. Order No."
    // becomes "N.A. Order No.".
    auto caption = [&](const char* text, QWidget* input, int row, int column) {
        auto* box = new QWidget(fraNADetails);
        auto* lay = new QHBoxLayout(box);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(2);
        Label* l = label(QString::fromLatin1(text), box);
        Label* star = label(QStringLiteral(" *"), box);
        ctl::SetForeColor(star, MarkerColor);
        lay->addWidget(l);
        lay->addWidget(star);
        lay->addStretch(1);
        grid->addWidget(box, row, column);
        SetCaption(l, input);
        input->setAccessibleName(l->text().trimmed());
    };
    auto sized = [](QWidget* w) {
        w->setFixedWidth(153);   // 2295 twips
        return w;
    };

    add(NAMED(txtNaOrderNo), fraNADetails);
    caption(" N.A. Order No.", txtNaOrderNo, 0, 0);
    grid->addWidget(sized(txtNaOrderNo), 0, 1);

    add(NAMED(DTPicker1), fraNADetails, QStringLiteral("dd-MM-yyyy"));
    caption("Date : ", DTPicker1, 1, 0);
    grid->addWidget(sized(DTPicker1), 1, 1);
    add(NAMED(txtLandArea), fraNADetails);
    // The land area sits in columns 5 and 6 of the date's row, so it lines up above the second
    // area box in column 6.
    caption(" Land Area", txtLandArea, 1, 5);
    grid->addWidget(sized(txtLandArea), 1, 6);
    grid->addWidget(label(QStringLiteral(" Sq.Mtr."), fraNADetails), 1, 7);

    // The list is editable, so its text can be something other than a caption; cmbAreaForNA_Click
    // allows for that.
    add(NAMED(cmbAreaForNA), fraNADetails, true);
    caption(" Area for which N.A. Order Issued", cmbAreaForNA, 2, 0);
    grid->addWidget(sized(cmbAreaForNA), 2, 1);
    add(NAMED(txtArea1), fraNADetails);
    grid->addWidget(sized(txtArea1), 2, 2);
    add(NAMED(lblUOM1), QStringLiteral(" Sq.Mtr."), fraNADetails);
    grid->addWidget(lblUOM1, 2, 3);
    add(NAMED(lblAreaDesc1), QStringLiteral("[Residential.Area]"), fraNADetails);
    // Each description sits in row 3, under its own area box.
    grid->addWidget(lblAreaDesc1, 3, 2);
    add(NAMED(txtArea2), fraNADetails);
    grid->addWidget(sized(txtArea2), 2, 6);
    add(NAMED(lblUOM2), QStringLiteral(" Sq.Mtr."), fraNADetails);
    grid->addWidget(lblUOM2, 2, 7);
    add(NAMED(lblAreaDesc2), QStringLiteral(" [Commercial.Area]"), fraNADetails);
    grid->addWidget(lblAreaDesc2, 3, 6);
    grid->setColumnMinimumWidth(4, 24);
    // Row 3 keeps the height of a description even when both descriptions are hidden.
    grid->setRowMinimumHeight(3, lblAreaDesc1->sizeHint().height());
    txtArea1->setAccessibleName(QStringLiteral("Area Sq.Mtr."));
    txtArea2->setAccessibleName(QStringLiteral("Commercial Area Sq.Mtr."));
    // The area boxes keep their room while hidden, so the land area and the
    // rows below stay where they are whichever use is chosen.
    for (QWidget* w : {static_cast<QWidget*>(txtArea1), static_cast<QWidget*>(lblUOM1),
                       static_cast<QWidget*>(lblAreaDesc1), static_cast<QWidget*>(txtArea2),
                       static_cast<QWidget*>(lblUOM2), static_cast<QWidget*>(lblAreaDesc2)}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
        w->hide();
    }
    root->addWidget(fraNADetails);

    // The remark.
    add(NAMED(fraNARemark), QStringLiteral("N.A. Order Remark"), s);
    auto* remark = new QVBoxLayout(fraNARemark);
    remark->setContentsMargins(12, 6, 12, 10);
    add(NAMED(txtNARemark), fraNARemark);
    txtNARemark->setFixedHeight(54);   // 810 twips
    txtNARemark->setAccessibleName(QStringLiteral("N.A. Order Remark"));
    remark->addWidget(txtNARemark);
    root->addWidget(fraNARemark);
    root->addStretch(1);

    // Handlers and keys.
    SetKeys(txtLandArea, Decimal);
    SetKeys(txtArea1, Decimal);
    SetKeys(txtArea2, Decimal);
    cmbAreaForNA->Click = [this] { cmbAreaForNA_Click(); };
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdClose->Click = [this] { cmdClose_Click(); };
    // The hidden button reads the order again from the proposal file read last.
    Command1->Click = [] { proposalfile::RereadNAOrder(); };

    setTabOrder({txtNaOrderNo, DTPicker1, txtLandArea, cmbAreaForNA, txtArea1, txtArea2, txtNARemark, cmdSave,
                 cmdClose});
    setKeyPreview(true);
}

// ---------------------------------------------------------------------------
// Load step and keys

void frmNaOrder::Form_Load()
{
    setCaption(QStringLiteral("N.A. Order Details"));
    DTPicker1->setValue(QDate::currentDate());
    // Clearing first keeps a second load from doubling the entries. It also keeps list index i
    // equal to AreaUses index i in the next loop.
    cmbAreaForNA->clear();
    for (const naorder::AreaUse& use : naorder::AreaUses)
        cmbAreaForNA->addItem(QString::fromLatin1(use.caption));
    for (int i = 0; i < cmbAreaForNA->listCount(); ++i)
        cmbAreaForNA->setItemDataAt(i, naorder::AreaUses[i].itemData);
    setBackColor(mdlProject::FormBackColor);
    ctl::SetBackColor(fraNADetails, mdlProject::FormBackColor);
    ctl::SetBackColor(fraNARemark, mdlProject::FormBackColor);
    ctl::SetBackColor(fraExt, mdlProject::HeaderBackColor);
}

void frmNaOrder::Form_KeyPress(int& keyAscii)
{
    keyAscii = mdlProject::FilterSpecialKey(keyAscii);
}

// ---------------------------------------------------------------------------
// Area list

void frmNaOrder::cmbAreaForNA_Click()
{
    // load() makes sure the controls exist when this handler is reached from outside the window.
    load();
    if (m_inAreaClick)
        return;   // selecting the entry below raises this handler again
    // The match is exact after trimming, with letter case counting: " Mixed " selects Mixed, but
    // "mixed" selects nothing.
    const QString text = convert::TrimBlanks(cmbAreaForNA->text());
    int found = -1;
    for (int i = 0; !text.isEmpty() && i < cmbAreaForNA->listCount(); ++i) {
        if (cmbAreaForNA->list(i) == text) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return;   // a typed text that is no caption leaves the boxes as they are
    if (cmbAreaForNA->listIndex() != found) {
        // setListIndex raises this handler again. The flag makes that inner call return at once,
        // and the rollback clears the flag when the block ends.
        const QScopedValueRollback<bool> selecting(m_inAreaClick, true);
        cmbAreaForNA->setListIndex(found);
    }
    const naorder::AreaFields shown = naorder::FieldsShown(int(cmbAreaForNA->itemDataAt(found)));
    for (QWidget* w : {static_cast<QWidget*>(txtArea1), static_cast<QWidget*>(lblUOM1)})
        w->setVisible(shown.area1);
    // lblAreaDesc1 is tied to the second box's flag, so a single use shows no description, while
    // Mixed labels both boxes.
    for (QWidget* w : {static_cast<QWidget*>(txtArea2), static_cast<QWidget*>(lblAreaDesc2),
                       static_cast<QWidget*>(lblAreaDesc1), static_cast<QWidget*>(lblUOM2)})
        w->setVisible(shown.area2);
}

// ---------------------------------------------------------------------------
// Save and close

void frmNaOrder::SaveNaOrder()
{
    // Every element, also of a hidden box, each value escaped once; the
    // date as "dd/MM/yyyy".
    load();
    // load() runs first so the controls exist even when the window was never opened.
    mdlProject::strNAOrderXML = proposalfile::WriteFromControls(proposalfile::NAOrder());
}

void frmNaOrder::cmdSave_Click()
{
    // Not the date held in place of one left half typed (the window stays).
    if (!Form::finishEntries(this))
        return;
    SaveNaOrder();
    hide();
}

void frmNaOrder::cmdClose_Click()
{
    // Hiding leaves every value in place, and strNAOrderXML keeps what the last save wrote.
    hide();
}
