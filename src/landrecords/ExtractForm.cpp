// The extract window's handlers: load step, extract list, the choice of an
// extract, the extract grid with its date editor, the owner grid with its
// three list editors, the holder grid, Save, Close and keys. The controls
// are built in ExtractForm_layout.cpp.

#include "landrecords/ExtractForm.h"

#include "landrecords/LandRecordWriters.h"
#include "platform/Convert.h"
#include "platform/FloatingEditor.h"
#include "platform/FormRegistry.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include <array>

using mdlLandRecords::ExtractKind;
using namespace mdlProject;

REGISTER_FORM(frmMain712);
REGISTER_FORM(frmPRCEXT);

namespace {

// Columns of the extract grid.
enum ExtractColumn { colExtNo, colSurveyNo, colHissaNo, colDate, colFerFarNo, colOwners, colArea, colHolders };
// Columns of the owner grid.
enum OwnerColumn { colOwnExtNo, colOwnNo, colName, colStatus, colEncumbrance, colOwnerType };

struct ColumnLayout {
    const char* caption;   // nullptr: the caption stays as it is
    int width712;
    int widthPRC;
    const char* captionPRC = nullptr;   // the property card's own caption, when it differs
};

// The extract grid: 7/12 and property-card captions and widths.
const ColumnLayout kExtractColumns[] = {
    {nullptr, 0, 0},
    {"Survey No", 2500, 3000, "City Survey No"},
    {"Hissa No", 2400, 3000, "Tika Sheet No "},
    {"Date of 7/12", 1500, 1500, "PRC Date"},
    {"Ferfar No", 1000, 0},
    {"No of Owners", 1500, 1500},
    {"Cumulative 7/12 Area in Sq.Mt", 3200, 3200, "Cumulative PRC Area"},
    {"No Of PAHs", 1300, 1300},
};

// The owner grid.
const ColumnLayout kOwnerColumns[] = {
    {nullptr, 0, 0},
    {"Sr No", 1000, 1000},
    {"Name Of Owner", 3000, 3000},
    {"Owner Signing Status ", 2400, 2400},
    {"Encumbrances", 3000, 3000},
    {"Owner Type", 0, 2100},
};

void applyColumns(DataGrid& grid, const ColumnLayout* layout, int count, bool is712)
{
    for (int i = 0; i < grid.columnCount() && i < count; ++i) {
        GridColumn c = grid.column(i);
        c.setWidth(is712 ? layout[i].width712 : layout[i].widthPRC);
        const char* caption = (!is712 && layout[i].captionPRC) ? layout[i].captionPRC : layout[i].caption;
        if (caption)
            c.setCaption(QString::fromLatin1(caption));
    }
}

} // namespace

frmMain712::frmMain712() : ExtractFormT(QStringLiteral("frmMain712"), ExtractKind::Form712) {}
frmPRCEXT::frmPRCEXT() : ExtractFormT(QStringLiteral("frmPRCEXT"), ExtractKind::PRC) {}

ExtractForm::ExtractForm(const QString& name, ExtractKind kind) : Form(name, Kind::TopLevel), m_kind(kind)
{
    setHoldsProposalData(true);
    setDesignSize(15195, 9120);
}

RecordTableRef& ExtractForm::extracts() const { return is712() ? rs712Extract : rsPRCExtract; }
RecordTableRef& ExtractForm::owners() const { return is712() ? rs712Owner : rsPRCOwner; }
RecordTableRef& ExtractForm::holders() const { return is712() ? rs712PAH : rsPRCPAH; }

void ExtractForm::clearProposalData()
{
    CurExtNo = 0;
    blnOwnerRebind = false;
    m_status = m_encumbrance = m_ownerType = {};
}

ExtractForm::EditorState& ExtractForm::editorState(ComboBox* editor)
{
    if (editor == cmbOwnSingingStatus)
        return m_status;
    if (editor == cmbEncumber)
        return m_encumbrance;
    return m_ownerType;
}

void ExtractForm::wireHandlers()
{
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdClose->Click = [this] { cmdClose_Click(); };
    cmbExtract->Click = [this] { cmbExtract_Click(); };
    // Leaving the list shows the extract it names, should the grids show
    // another one.
    cmbExtract->LostFocus = [this] {
        if (cmbExtract->listIndex() + 1 != CurExtNo)
            cmbExtract_Click();
    };
    txtNoOfExtranct->LostFocus = [this] { txtNoOfExtranct_LostFocus(); };
    txtNoOfExtranct->KeyPress = [](int& keyAscii) { FilterNumericKey(keyAscii); };

    dgdInfoOfExtract->ButtonClick = [this](int col) { dgdInfoOfExtract_ButtonClick(col); };
    dgdInfoOfExtract->BeforeColEdit = [this](int col, bool& cancel) { dgdInfoOfExtract_BeforeColEdit(col, cancel); };
    dgdInfoOfExtract->BeforeColUpdate = [this](int col, const QString& text, bool& cancel) {
        countCell_BeforeColUpdate(col, text, cancel);
    };
    dgdInfoOfExtract->AfterColUpdate = [this](int col) { dgdInfoOfExtract_AfterColUpdate(col); };
    DTPicker1->Change = [this] { DTPicker1_Change(); };

    dgdOwner->ButtonClick = [this](int col) { dgdOwner_ButtonClick(col); };
    dgdOwner->Click = [this] { dgdOwner_Click(); };
    dgdOwner->RowColChange = [this](int lastRow, int lastCol) { dgdOwner_RowColChange(lastRow, lastCol); };
    const std::array<std::pair<ComboBox*, int>, 3> editors{
        {{cmbOwnSingingStatus, colStatus}, {cmbEncumber, colEncumbrance}, {cmbOwnType, colOwnerType}}};
    for (auto [editor, column] : editors) {
        editor->Click = [this, editor = editor] {
            EditorState& state = editorState(editor);
            if (!state.opening)
                state.chosen = true;
        };
        editor->LostFocus = [this, editor = editor, column = column] { ownerEditor_LostFocus(editor, column); };
    }

    dgdPAH->ButtonClick = [this](int col) { dgdPAH_ButtonClick(col); };

    // Enter in a grid moves on as Tab does.
    for (DataGrid* g : {dgdInfoOfExtract, dgdOwner, dgdPAH})
        g->KeyUp = [](int& keyCode, int) {
            if (keyCode == 13)
                keys::QueueTab();
        };
}

// ---------------------------------------------------------------------------
// Load step, unload, keys

void ExtractForm::Form_Load()
{
    txtNoOfExtranct->setEnabled(false);
    txtCaseType->setText(forms::Text(QStringLiteral("frmAnnexureA"), QStringLiteral("cboCaseType")));
    setCaption(is712() ? QStringLiteral("Scrutiny Of 7/12 Extract") : QStringLiteral("PRC Extract Scruitny "));
    if (is712()) {
        txtNoOfExtranct->setText(QString::number(intNoOf712Extract));
    } else {
        lblInfoExtract->setText(QStringLiteral("Information For PRC No :- 1"));
        fraExt->setTitle(QStringLiteral("PRC Details"));
        lblNoOfExt->setText(QStringLiteral("No of PRC"));
        lblSelectExtract->setText(QStringLiteral("Select PRC for details"));
        lblRemark->setText(QStringLiteral("PRC Remark"));
        txtNoOfExtranct->setText(QString::number(intNoOfPRC));
    }
    txtNoOfExtranct_LostFocus();
    txtRemark->setText(is712() ? str712Remark : strPRCRemark);

    // The floating editors take the height of a grid row, so an editor
    // covers its cell and no part of the next row.
    const int rowPixels = dgdOwner->rowHeight() / 15;
    for (QWidget* editor : {static_cast<QWidget*>(DTPicker1), static_cast<QWidget*>(cmbOwnSingingStatus),
                            static_cast<QWidget*>(cmbEncumber), static_cast<QWidget*>(cmbOwnType)})
        editor->resize(editor->width(), rowPixels);

    PaintControls(*this);
    ctl::SetBackColor(lblHead, HeaderBackColor);
    lblHead->setAutoFillBackground(true);
    setBackColor(FormBackColor);
}

void ExtractForm::Form_Unload(bool& /*cancel*/)
{
    // The remark lives in the box only: keep it for the next load (New and
    // Open start a clean proposal after unloading, which empties it).
    (is712() ? str712Remark : strPRCRemark) = txtRemark->text();
}

void ExtractForm::Form_KeyDown(int& keyCode, int /*shift*/)
{
    // On the 7/12 window Enter moves on on its way down and again on its
    // way up; the property-card window leaves Enter to its grids.
    if (keyCode == 13 && is712()) {
        keys::QueueTab();
        keys::QueueTab();
    }
}

void ExtractForm::Form_KeyPress(int& keyAscii)
{
    keyAscii = FilterSpecialKey(keyAscii);
}

// ---------------------------------------------------------------------------
// Extract list and the choice of an extract

void ExtractForm::txtNoOfExtranct_LostFocus()
{
    const qint32 count = convert::WholeNumber(txtNoOfExtranct->text(), convert::WholeNumberForm::DigitsOnly).value_or(0);
    if (count == 0)
        return;
    // The extracts as the tables are numbered: a change of the relation not
    // saved yet reaches the list when the relation is saved (which builds
    // the window afresh), so a value typed here lands on the extract the
    // entry names.
    RecordTableRef& relation = mdlLandRecords::NumberedRelation(m_kind);
    if (!relation || relation->recordCount() == 0)
        return;
    cmbExtract->clear();
    const QStringList entries = mdlLandRecords::ExtractListEntries(*relation, m_kind);
    cmbExtract->addItems(entries);
    // Every entry the user can choose has its row.
    fillRsExtract(qMax<qint32>(count, qint32(entries.size())));
    if (!entries.isEmpty())
        cmbExtract->setListIndex(0);
    txtNoOfExtranct->setEnabled(false);
    cmbExtract->setEnabled(true);
    for (QWidget* editor : {static_cast<QWidget*>(DTPicker1), static_cast<QWidget*>(cmbOwnSingingStatus),
                            static_cast<QWidget*>(cmbEncumber), static_cast<QWidget*>(cmbOwnType)})
        editor->hide();
    for (DataGrid* g : {dgdInfoOfExtract, dgdOwner, dgdPAH})
        g->show();
}

void ExtractForm::fillRsExtract(qint32 n)
{
    mdlLandRecords::EnsureExtractRows(*extracts(), n);
}

void ExtractForm::cmbExtract_Click()
{
    CurExtNo = cmbExtract->listIndex() + 1;
    lblInfoExtract->setText((is712() ? QStringLiteral(" Information For Extract No :- ")
                                     : QStringLiteral(" Information For PRC No :- "))
                            + QString::number(CurExtNo));
    extracts()->setFilter(mdlLandRecords::ExtNoFilter(CurExtNo));
    dgdInfoOfExtract->bind(extracts());
    dgdInfoOfExtractColSetting();
    showOwners();
    showHolders();
    placeDateEditor();
}

void ExtractForm::showOwners()
{
    blnOwnerRebind = true;
    owners()->setFilter(mdlLandRecords::ExtNoFilter(CurExtNo));
    dgdOwner->bind(owners());
    dgdOwnerColSetting();
    blnOwnerRebind = false;
    // An extract without owners has no cell for an editor to stand over.
    if (!dgdOwner->hasCurrentRow())
        for (ComboBox* editor : {cmbOwnSingingStatus, cmbEncumber, cmbOwnType})
            editor->hide();
}

void ExtractForm::showHolders()
{
    holders()->setFilter(mdlLandRecords::ExtNoFilter(CurExtNo));
    dgdPAH->bind(holders());
    dgdPAHCallSetting();
}

// ---------------------------------------------------------------------------
// Extract grid and its date editor

void ExtractForm::dgdInfoOfExtractColSetting()
{
    applyColumns(*dgdInfoOfExtract, kExtractColumns, std::size(kExtractColumns), is712());
    if (dgdInfoOfExtract->columnCount() > colDate)
        dgdInfoOfExtract->column(colDate).setButton(true);
    // A count reaches its check as typed: "1e3" is refused, not taken as 13.
    for (int col : {colOwners, colHolders})
        if (dgdInfoOfExtract->columnCount() > col)
            dgdInfoOfExtract->column(col).setTakesAnyText(true);
}

void ExtractForm::placeDateEditor()
{
    // Each step that cannot be done (no current row, no date) is passed over.
    if (!floating::PlaceOverCell(*dgdInfoOfExtract, colDate, *DTPicker1))
        return;
    const QVariant date = dgdInfoOfExtract->column(colDate).value();
    if (date.isNull())
        return;
    m_placingDate = true;
    DTPicker1->setValue(date.toDateTime());
    m_placingDate = false;
}

void ExtractForm::dgdInfoOfExtract_ButtonClick(int colIndex)
{
    if (colIndex == colDate)
        placeDateEditor();
}

void ExtractForm::dgdInfoOfExtract_BeforeColEdit(int colIndex, bool& cancel)
{
    // The date is picked, not typed.
    if (colIndex != colDate)
        return;
    cancel = true;
    dgdInfoOfExtract_ButtonClick(colIndex);
}

void ExtractForm::DTPicker1_Change()
{
    if (m_placingDate || !dgdInfoOfExtract->hasCurrentRow())
        return;
    dgdInfoOfExtract->column(colDate).setValue(QDateTime(DTPicker1->value().date(), QTime(0, 0)));
}

// An owner or holder count resizes that extract's rows, so it is taken
// only as the count rule of every typed count takes it, as typed (the cell
// keeps every character: "1e3", "1,000" and "-1" are refused, not read as
// 13, 1000 or nothing); an emptied cell is refused too, rather than taken as
// 0 and the owners or holders typed so far dropped. A refused count leaves
// the cell at the count it had.
void ExtractForm::countCell_BeforeColUpdate(int col, const QString& text, bool& cancel)
{
    if (col != colOwners && col != colHolders)
        return;
    if (TypedCount(text))
        return;
    cancel = true;
    msg::MsgBox(CountRefusedMessage(), msg::vbInformation, caption());
}

void ExtractForm::dgdInfoOfExtract_AfterColUpdate(int colIndex)
{
    if (colIndex == colOwners) {
        addOwner(mdlLandRecords::WholeCount(dgdInfoOfExtract->column(colOwners).value()));
        showOwners();
    } else if (colIndex == colHolders) {
        addPAH(mdlLandRecords::WholeCount(dgdInfoOfExtract->column(colHolders).value()));
        showHolders();
    }
}

// ---------------------------------------------------------------------------
// Owner grid and its editors

void ExtractForm::dgdOwnerColSetting()
{
    applyColumns(*dgdOwner, kOwnerColumns, std::size(kOwnerColumns), is712());
    if (is712() && dgdOwner->columnCount() > colEncumbrance) {
        dgdOwner->column(colStatus).setButton(true);
        dgdOwner->column(colEncumbrance).setButton(true);
    }
}

void ExtractForm::addOwner(qint32 n)
{
    blnOwnerRebind = true;
    dgdOwner->unbind();
    mdlLandRecords::ResizeOwners(*owners(), CurExtNo, n);
    dgdOwner->bind(owners());
    dgdOwnerColSetting();
    blnOwnerRebind = false;
}

void ExtractForm::openOwnerEditor(ComboBox* editor, int column)
{
    if (!floating::PlaceOverCell(*dgdOwner, column, *editor))
        return;
    EditorState& state = editorState(editor);
    state.row = owners()->bookmarkAt(dgdOwner->currentViewRow());
    state.chosen = false;
    state.opening = true;
    const QString cell = dgdOwner->column(column).text();
    floating::Match match = floating::Match::Trimmed;
    if (column == colStatus)
        match = floating::Match::Exact;
    else if (column == colEncumbrance || !is712())
        match = floating::Match::TrimmedIgnoreCase;
    // A cell that matches no item shows the placeholder.
    if (!floating::SelectMatching(*editor, cell, match))
        editor->setListIndex(0);
    state.opening = false;
}

void ExtractForm::dgdOwner_ButtonClick(int colIndex)
{
    if (!dgdOwner->hasCurrentRow())
        return;
    dgdOwner->commitEdit();   // a name being typed is kept in its row
    switch (colIndex) {
    case colStatus:
        openOwnerEditor(cmbOwnSingingStatus, colStatus);
        ctl::SetFocus(cmbOwnSingingStatus);
        break;
    case colEncumbrance:
        openOwnerEditor(cmbEncumber, colEncumbrance);
        ctl::SetFocus(cmbEncumber);
        break;
    case colOwnerType:
        openOwnerEditor(cmbOwnType, colOwnerType);
        break;
    default:
        break;
    }
}

void ExtractForm::dgdOwner_Click()
{
    dgdOwner_ButtonClick(dgdOwner->col());
}

void ExtractForm::dgdOwner_RowColChange(int /*lastRow*/, int /*lastCol*/)
{
    DataGrid* guardGrid = is712() ? dgdOwner : dgdInfoOfExtract;
    if (!guardGrid->hasCurrentRow() || !dgdOwner->hasCurrentRow() || mdlLandRecords::blnSavingExtract)
        return;
    const int col = dgdOwner->col();
    // An editor about to hide hands the focus back to the grid (and writes
    // its choice), rather than letting it wander to another control.
    for (ComboBox* editor : {cmbOwnSingingStatus, cmbEncumber, cmbOwnType})
        if (editor->hasFocus())
            ctl::SetFocus(dgdOwner);
    if (col != colStatus)
        cmbOwnSingingStatus->hide();
    if (col != colEncumbrance)
        cmbEncumber->hide();
    if (col != colOwnerType)
        cmbOwnType->hide();
    if (blnOwnerRebind)
        return;
    // The editors lie over the new row, loaded from its cells. Only the
    // editor of the current column takes the focus: a name typed into the
    // grid must not land in a list (and choose an item there).
    dgdOwner->commitEdit();
    openOwnerEditor(cmbOwnSingingStatus, colStatus);
    openOwnerEditor(cmbEncumber, colEncumbrance);
    if (!is712())
        openOwnerEditor(cmbOwnType, colOwnerType);
    if (col == colStatus)
        ctl::SetFocus(cmbOwnSingingStatus);
    else if (col == colEncumbrance)
        ctl::SetFocus(cmbEncumber);
}

void ExtractForm::ownerEditor_LostFocus(ComboBox* editor, int column)
{
    // Only a choice the user made goes back, into the row the editor was
    // opened for.
    EditorState& state = editorState(editor);
    if (!state.chosen || !state.row)
        return;
    state.chosen = false;
    RecordTable& table = *owners();
    if (table.viewPositionOf(state.row) < 0)
        return;
    table.setBookmark(state.row);
    table.setField(column, convert::TrimBlanks(editor->text()));
}

// ---------------------------------------------------------------------------
// Holder grid

void ExtractForm::dgdPAHCallSetting()
{
    DataGrid& g = *dgdPAH;
    if (g.columnCount() < 4)
        return;
    g.column(0).setWidth(0);
    g.column(1).setCaption(QStringLiteral("SrNo"));
    g.column(2).setCaption(QStringLiteral("Holder Name"));
    g.column(2).setWidth(4000);
    g.column(3).setCaption(QStringLiteral("PAH Sign"));
    g.column(3).setWidth(1200);
    g.column(3).setYesNo(true);
    g.column(3).setButton(true);
    g.column(3).setLocked(true);
}

void ExtractForm::addPAH(qint32 n)
{
    dgdPAH->unbind();
    mdlLandRecords::ResizeHolders(*holders(), CurExtNo, n);
}

void ExtractForm::dgdPAH_ButtonClick(int colIndex)
{
    if (colIndex != 3 || !dgdPAH->hasCurrentRow())
        return;
    GridColumn sign = dgdPAH->column(3);
    sign.setValue(!sign.value().toBool());
}

// ---------------------------------------------------------------------------
// Save and Close

void ExtractForm::saveSection()
{
    if (is712())
        mdlLandRecords::Save712Extract();
    else
        mdlLandRecords::SavePRCExtract();
    mdlLandRecords::fillRsAreaDivision();
    rsAreaDivision712 = rsAreaDivision;
}

void ExtractForm::cmdSave_Click()
{
    // Not the date held in place of one left half typed in the date cell.
    if (!Form::finishEntries(this))
        return;
    load();
    dgdOwner->commitEdit();
    dgdPAH->commitEdit();
    dgdInfoOfExtract->commitEdit();
    if (is712()) {
        // Without 7/12 extracts the window stays as it is; the section is
        // still renewed, so no earlier extracts remain in it.
        if (convert::WholeNumber(txtNoOfExtranct->text(), convert::WholeNumberForm::DigitsOnly).value_or(0) == 0) {
            saveSection();
            return;
        }
    } else {
        blnIs712Extract = false;
    }
    saveSection();
    // The grids show the extract chosen again (the writers filter the tables).
    if (CurExtNo > 0)
        cmbExtract_Click();
    hide();
}

void ExtractForm::cmdClose_Click()
{
    hide();
}
