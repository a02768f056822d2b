// The window of an order under section 22: controls, handlers, save and fill.

#include "ulc/frmUS22.h"

#include "ulc/mdlULC.h"

#include "platform/Convert.h"
#include "platform/KeyQueue.h"
#include "shell/PageRows.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

REGISTER_FORM(frmUS22);

using namespace mdlProject;

frmUS22::frmUS22() : FormT(QStringLiteral("frmUS22"), Kind::TopLevel)
{
    setHoldsProposalData(true);
    setDesignSize(11745, 1305);
}

void frmUS22::createControls(QWidget* s)
{
    layout::LabelPool labels(*this, NAMED(Label1));
    mdlULC::SetWindowFont(s);

    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 6, 6, 6);
    add(NAMED(fraExt), QStringLiteral("ULC Order Under Section (22)"), s);
    root->addWidget(fraExt);

    auto* row = new QHBoxLayout(fraExt);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);
    // Each figure is a caption followed by a box that takes decimal keys; the stretch factor of 1
    // makes the two boxes share the spare width equally.
    const auto figure = [&](TextBox*& member, const QString& name, const QString& caption) {
        Label* l = labels.make(fraExt, caption);
        add(member, name, fraExt);
        layout::SetKeys(member, layout::Decimal);
        layout::SetCaption(l, member);
        row->addWidget(l);
        row->addWidget(member, 1);
    };
    figure(NAMED(txtAreaExistingStruct), QStringLiteral("Area Of existing Structure :"));
    row->addSpacing(16);
    figure(NAMED(txtLandAppurantArea), QStringLiteral("Land Apprurant Area : "));
    row->addSpacing(16);
    add(NAMED(cmdSave), QStringLiteral("Save"), fraExt);
    cmdSave->setToolTip(QStringLiteral("Save ULC US 22 - Scrutiny Information"));
    add(NAMED(cmdClose), QStringLiteral("Close"), fraExt);
    cmdClose->setToolTip(QStringLiteral("Close"));
    row->addWidget(cmdSave);
    row->addWidget(cmdClose);

    setTabOrder({txtAreaExistingStruct, txtLandAppurantArea, cmdSave, cmdClose});
    setCaption(QStringLiteral("ULC Order Under Section  22"));
    cmdSave->Click = [this] { saveUS22(); };
    cmdClose->Click = [this] { unload(); };
    setKeyPreview(true);
}

void frmUS22::Form_Load()
{
    // Loading already ties the window to the extract that is current then, so Save has an extract
    // even before fillUS22 runs.
    m_extract.take();
    PaintControls(*this);
    setBackColor(FormBackColor);
}

void frmUS22::Form_KeyDown(int& keyCode, int /*shift*/)
{
    // Enter (13) queues a Tab, so it moves to the next control in the Tab order.
    if (keyCode == 13)
        keys::QueueTab();
}

void frmUS22::Form_KeyPress(int& keyAscii)
{
    keyAscii = FilterSpecialKey(keyAscii);
}

void frmUS22::saveUS22()
{
    // When there is no extract to save for, nothing is stored and nothing is said.
    const std::optional<qint32> ext = m_extract.forSave();
    if (!ext)
        return;
    // The extract's old row is deleted before the new one is added, so each extract keeps one row.
    if (mdlULC::SeekExtract(*rsULCUS22, *ext))
        rsULCUS22->deleteCurrent();
    rsULCUS22->setFilter(QString());
    rsULCUS22->addNew();
    // The figures are stored as trimmed text; an empty box stores empty text.
    rsULCUS22->setField(QStringLiteral("FLD1"), convert::TrimBlanks(txtAreaExistingStruct->text()));
    rsULCUS22->setField(QStringLiteral("FLD2"), convert::TrimBlanks(txtLandAppurantArea->text()));
    // ExtNo is the window's own extract, not whichever extract the scrutiny window stands on now.
    rsULCUS22->setField(QStringLiteral("ExtNo"), *ext);
    rsULCUS22->update();
}

void frmUS22::fillUS22()
{
    // Fill ties the window to the current extract again; when there is none, both boxes are
    // emptied.
    const std::optional<qint32> ext = m_extract.take();
    rsULCUS22->setFilter(QString());
    if (ext && mdlULC::SeekExtract(*rsULCUS22, *ext)) {
        txtAreaExistingStruct->setText(convert::TrimBlanks(mdlULC::FieldText(*rsULCUS22, QStringLiteral("FLD1"))));
        txtLandAppurantArea->setText(convert::TrimBlanks(mdlULC::FieldText(*rsULCUS22, QStringLiteral("FLD2"))));
    } else {
        // An extract without saved figures shows none, not another extract's.
        txtAreaExistingStruct->setText(QString());
        txtLandAppurantArea->setText(QString());
    }
}

void frmUS22::followExtract()
{
    // Only the case of a closed extract needs handling here: there is no grid to filter again, and
    // m_extract keeps the new number.
    if (m_extract.lost())
        unload();
}
