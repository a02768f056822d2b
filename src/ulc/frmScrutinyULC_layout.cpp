// The ULC scrutiny window's controls and Tab order. Its handlers are in
// frmScrutinyULC.cpp.

#include "ulc/frmScrutinyULC.h"
#include "ulc/mdlULC.h"

#include "shell/PageRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace layout;

// Builds every control of the window on surface s, top to bottom, then sets the Tab order and
// wires the handlers. The in-cell editors are made last, parented to s but kept out of every
// layout, so they can float over grid cells.
void frmScrutinyULC::createControls(QWidget* s)
{
    // The captions that have no name of their own, made by labels.make below, come from the Label1
    // control array.
    LabelPool labels(*this, NAMED(Label1));
    mdlULC::SetWindowFont(s);

    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(8, 6, 8, 8);
    root->setSpacing(6);

    // Proposal information, document controlling ownership, Save and Close.
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    add(NAMED(fraExt), QStringLiteral("Proposal Information"), s);
    {
        auto* g = new QGridLayout(fraExt);
        g->setContentsMargins(8, 4, 8, 6);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(4);
        // Adds one read-only proposal box with its caption. col picks a pair of grid columns: col
        // 0 puts the caption in column 0 and the box in column 1, and col 1 uses columns 2 and 3.
        const auto box = [&](TextBox*& member, const QString& name, const QString& caption, int row, int col) {
            add(member, name, fraExt);
            member->setReadOnly(true);
            Label* l = labels.make(fraExt, caption);
            SetCaption(l, member);
            g->addWidget(l, row, col * 2);
            g->addWidget(member, row, col * 2 + 1);
        };
        box(NAMED(txtCaseType), QStringLiteral("Case Type"), 0, 0);
        box(NAMED(txtProposalDate), QStringLiteral("Proposal Date"), 0, 1);
        box(NAMED(txtArea), QStringLiteral("Area "), 1, 0);
        box(NAMED(txtProposalNo), QStringLiteral("Proposal No"), 1, 1);
        // Only the box columns (1 and 3) stretch, so the captions keep their width when the frame
        // widens.
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }
    // The stretch factors 3 and 1 give the proposal frame three parts of the row's spare width for
    // each part the option frame gets.
    top->addWidget(fraExt, 3);

    add(NAMED(fraDocControlling), QStringLiteral("Document Controlling Ownership"), s);
    {
        auto* v = new QVBoxLayout(fraDocControlling);
        v->setContentsMargins(8, 4, 8, 6);
        // Element 0 of optDocCtrlOwn is the 7/12 extract and element 1 the property card. The rest
        // of the window reads these indexes, so their order must not change.
        v->addWidget(addAt(NAMED(optDocCtrlOwn), 0, QStringLiteral("7/12 Utara(Extract)"), fraDocControlling));
        v->addWidget(addAt(NAMED(optDocCtrlOwn), 1, QStringLiteral("Property Card"), fraDocControlling));
        fraDocControlling->setAccessibleName(fraDocControlling->title());
    }
    top->addWidget(fraDocControlling, 1);

    add(NAMED(cmdSave), QStringLiteral("Save"), s);
    cmdSave->setToolTip(QStringLiteral("Save ULC Order Scrutiny Information"));
    add(NAMED(cmdClose), QStringLiteral("Close"), s);
    cmdClose->setToolTip(QStringLiteral("Close"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    // The stretch keeps Save and Close at the top of their column.
    buttons->addStretch(1);
    top->addLayout(buttons);
    root->addLayout(top);

    // Ownership information: the count, the extract list, the area division.
    add(NAMED(fraDetails), QStringLiteral("Ownership Information"), s);
    {
        auto* v = new QVBoxLayout(fraDetails);
        v->setContentsMargins(8, 4, 8, 6);
        v->setSpacing(4);
        auto* line = new QHBoxLayout;
        add(NAMED(lblNoOfExt), QStringLiteral("No of 7/12 Extracts + PRC"), fraDetails);
        add(NAMED(txtNoOfExtranct), fraDetails);
        txtNoOfExtranct->setReadOnly(true);
        txtNoOfExtranct->setMaximumWidth(70);
        SetCaption(lblNoOfExt, txtNoOfExtranct);
        add(NAMED(lblSelectExtract), QStringLiteral("Select Extract No"), fraDetails);
        add(NAMED(cmbExtract), fraDetails);
        cmbExtract->setMinimumWidth(320);
        cmbExtract->setEnabled(false);
        SetCaption(lblSelectExtract, cmbExtract);
        line->addWidget(lblNoOfExt);
        line->addWidget(txtNoOfExtranct);
        line->addSpacing(24);
        line->addWidget(lblSelectExtract);
        line->addWidget(cmbExtract);
        line->addStretch(1);
        v->addLayout(line);
        add(NAMED(dgdOwner), fraDetails);
        dgdOwner->setCaption(QStringLiteral("Area Division : Partly Combined"));
        dgdOwner->setAccessibleName(dgdOwner->caption());
        // dgdOwner takes all the spare height inside fraDetails. Below it, fraDetails and the
        // order grid each get stretch 1, so they share the window's spare height equally.
        v->addWidget(dgdOwner, 1);
    }
    root->addWidget(fraDetails, 1);

    add(NAMED(dgdULCOrderDetails), s);
    dgdULCOrderDetails->setCaption(QStringLiteral("ULC Order :"));
    dgdULCOrderDetails->setAccessibleName(dgdULCOrderDetails->caption());
    root->addWidget(dgdULCOrderDetails, 1);

    // The in-cell editors float over the grids' cells.
    add(NAMED(cmbDocStatus), s);
    // Both editors' items come from DocStatusItems and OrderKindItems in list order, so a stored
    // list position selects the same text in the editor.
    for (const QString& item : DocStatusItems())
        cmbDocStatus->addItem(item);
    cmbDocStatus->setAccessibleName(QStringLiteral("Document Status"));
    add(NAMED(cmbULCORDERDetails), s);
    for (const QString& item : OrderKindItems())
        cmbULCORDERDetails->addItem(item);
    cmbULCORDERDetails->setAccessibleName(QStringLiteral("ULC Order"));
    add(NAMED(cmdDetails), QStringLiteral("Details"), s);
    cmdDetails->setAccessibleName(QStringLiteral("Details"));
    // No cell is placed yet, so the editors stay hidden until a grid positions one over a cell.
    hideCellEditors();

    // Each grid is followed in the Tab order by its own in-cell editor(s). The read-only boxes
    // come last.
    setTabOrder({optDocCtrlOwn[0], optDocCtrlOwn[1], cmbExtract, dgdOwner, cmbDocStatus, dgdULCOrderDetails,
                 cmbULCORDERDetails, cmdDetails, cmdSave, cmdClose, txtCaseType, txtProposalDate, txtArea,
                 txtProposalNo, txtNoOfExtranct});

    wireHandlers();
    setKeyPreview(true);
}
