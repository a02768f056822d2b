// The plot relation editor's controls: a title, and on each of the two tabs
// the plot count row with its buttons, the relation grid and the total. Its
// handlers are in frmPlotExtractRelation.cpp.

#include "landrecords/frmPlotExtractRelation.h"

#include "landrecords/LandRecordLayout.h"
#include "shell/PageRows.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using mdlLandRecords::ExtractKind;

// Builds the whole form: the title, then a two-tab panel whose page order fixes the tab indexes, 0
// for the 7/12 extracts and 1 for the property register cards. Once every control exists, it sets
// the keyboard order and connects the handlers.
void frmPlotExtractRelation::createControls(QWidget* s)
{
    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(2, 4, 2, 4);
    root->setSpacing(4);

    // add(NAMED(...)) both creates the control and stores it in the member of that name, which is
    // how the handlers later reach it.
    add(NAMED(lblHead), QStringLiteral(" Plot Extract Relationship"), s);
    landlayout::MakeHeader(lblHead);
    root->addWidget(lblHead);

    add(NAMED(SSTab1), s);
    root->addWidget(SSTab1, 1);
    auto* page712 = new QWidget;
    auto* pagePRC = new QWidget;
    // Pages are added in this order so that index 0 is the 7/12 page and index 1 the PRC page,
    // matching the tab numbers the handlers use.
    SSTab1->addTab(page712, QStringLiteral("7/12 Extract"));
    SSTab1->addTab(pagePRC, QStringLiteral("PRC"));
    // buildTab is called once per page and, through is712, fills that kind's own set of members.
    buildTab(page712, ExtractKind::Form712);
    buildTab(pagePRC, ExtractKind::PRC);

    // From the plot count on to the plots' names, then the buttons.
    setTabOrder({txtNoOfPlot712, cmdAddPlot, dgd712ExtractRelation, cmdSave712Relation, close712Extract});
    // Each tab gets its own order, running from the plot count to the grid of plot names and on to
    // the buttons.
    setTabOrder({txtNoOfPlot, cmdAddPlotPRC, dgdPRCPlotRel, cmdSave, cmdClose});
    // Key preview lets the form's key handlers see keys before the focused control, which the
    // hint's F2, F3 and Esc depend on.
    setKeyPreview(true);
    // This must come last, because the handlers refer to controls that exist only after both tabs
    // are built.
    wireHandlers();
}

// Both tabs share one layout: a frame with the count row, the relation grid and a total row. Each
// member is picked by kind, so the two tabs never share a control.
void frmPlotExtractRelation::buildTab(QWidget* page, ExtractKind kind)
{
    const bool is712 = kind == ExtractKind::Form712;
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(8, 8, 8, 6);
    box->setSpacing(6);

    // The plot count row and the buttons.
    Frame* frame = is712 ? add(NAMED(fra712), QStringLiteral("Plot 7/12 Extract Relationship"), page)
                         : add(NAMED(Frame1), QStringLiteral("Plot PRC Relationship"), page);
    Label* countLabel = is712 ? add(NAMED(lblNoOfPlot712), QStringLiteral("No. of Plot"), frame)
                              : add(NAMED(lblNoOfPlot), QStringLiteral("No. of Plot"), frame);
    TextBox* count = is712 ? add(NAMED(txtNoOfPlot712), frame) : add(NAMED(txtNoOfPlot), frame);
    // The count box accepts only the keys of the Decimal set.
    layout::SetKeys(count, layout::Decimal);
    // The caption ties the label to its box.
    layout::SetCaption(countLabel, count);
    count->setFixedWidth(105);
    CommandButton* addButton = is712 ? add(NAMED(cmdAddPlot), QStringLiteral("Add"), frame)
                                     : add(NAMED(cmdAddPlotPRC), QStringLiteral("Add"), frame);
    addButton->setToolTip(QStringLiteral("Add New Plot !"));
    addButton->hide();   // the reader shows it when it fills the relation from a file
    CommandButton* reset = is712 ? add(NAMED(cmdRefereshExtract), QString(), frame)
                                 : add(NAMED(cmdRefereshPRC), QString(), frame);
    landlayout::MakePictureButton(reset, landlayout::Picture::Reset, QStringLiteral("Reset Plot Extract Relationship"));
    reset->hide();
    CommandButton* save = is712 ? add(NAMED(cmdSave712Relation), QString(), frame) : add(NAMED(cmdSave), QString(), frame);
    landlayout::MakePictureButton(save, landlayout::Picture::Save, QStringLiteral("Save  Plot Relationship Information "));
    CommandButton* close = is712 ? add(NAMED(close712Extract), QString(), frame) : add(NAMED(cmdClose), QString(), frame);
    landlayout::MakePictureButton(close, landlayout::Picture::Close, QStringLiteral("Close"));

    // The stretch goes after the Add button, so the reset, save and close buttons sit at the right
    // end of the row.
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 4, 8, 6);
    row->setSpacing(6);
    row->addWidget(countLabel);
    row->addWidget(count);
    row->addWidget(addButton);
    row->addStretch(1);
    row->addWidget(reset);
    row->addWidget(save);
    row->addWidget(close);
    box->addWidget(frame);

    // The relation grid.
    DataGrid* grid = is712 ? add(NAMED(dgd712ExtractRelation), page) : add(NAMED(dgdPRCPlotRel), page);
    grid->setCaption(is712 ? QStringLiteral("PLOT 7/12 EXTRACT DETAILS") : QStringLiteral("PLOT PRC DETAILS"));
    grid->setMinimumHeight(140);
    // Stretch factor 1 gives the grid all extra height, while the frame, total and hint keep their
    // natural size.
    box->addWidget(grid, 1);

    // The total.
    Frame* shape = is712 ? add(NAMED(Shape1), QString(), page) : add(NAMED(Shape2), QString(), page);
    Label* totalLabel = is712 ? add(NAMED(lblTotal712), QStringLiteral("Total No. of Extract : "), shape)
                              : add(NAMED(lblTotalPRC), QStringLiteral("Total No. of PRC :"), shape);
    TextBox* total = is712 ? add(NAMED(txtNoOfExtract712), shape) : add(NAMED(txtNoOfPrc), shape);
    layout::SetCaption(totalLabel, total);
    total->setEnabled(false);   // computed, never typed
    total->setFixedWidth(113);
    auto* totalRow = new QHBoxLayout(shape);
    totalRow->setContentsMargins(8, 4, 8, 4);
    totalRow->setSpacing(6);
    totalRow->addWidget(totalLabel);
    totalRow->addWidget(total);
    totalRow->addStretch(1);
    box->addWidget(shape);

    Label* hint = is712 ? add(NAMED(Label6), QString(), page) : add(NAMED(Label5), QString(), page);
    // The same key hint is shown on both tabs.
    hint->setText(QStringLiteral("Press  {F3}  - Toggle      {F2} - Save     {Esc}  - Close"));
    landlayout::MakeHint(hint);
    box->addWidget(hint);
}
