// The plot relation editor's handlers: load step, plot counts and their
// rebuild, totals, the grids' keys and row deletion, the relation texts and
// the two saves. The controls are built in frmPlotExtractRelation_layout.cpp.

#include "landrecords/frmPlotExtractRelation.h"

#include "landrecords/ExtractRenumbering.h"
#include "landrecords/LandRecordWriters.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

using mdlLandRecords::ExtractKind;
using namespace mdlProject;

REGISTER_FORM(frmPlotExtractRelation);

namespace {

const QString kDeletePrompt = QStringLiteral(
    "Are you sure to delete Plot Details ? This will delete all realted 7/12 Extract Information and ULC Order "
    "Information ! ");
const QString kDeleteTitle = QStringLiteral("Plot Details Delete Confirmation ");
const QString kCaption = QStringLiteral("Plot Extract Relation Ship");

constexpr int kCountColumn = 3;
constexpr int kNameColumn = 2;

} // namespace

// One tab of the editor: its boxes, its grid and its relation.
struct frmPlotExtractRelation::Side {
    ExtractKind kind;
    TextBox* plotCount;
    TextBox* total;
    DataGrid* grid;
    CommandButton* add;
    QString& committed;
    RecordTableRef& relation() const { return mdlLandRecords::Relation(kind); }
};

frmPlotExtractRelation::Side frmPlotExtractRelation::side(ExtractKind kind)
{
    if (kind == ExtractKind::Form712)
        return {kind, txtNoOfPlot712, txtNoOfExtract712, dgd712ExtractRelation, cmdAddPlot, m_committed712};
    return {kind, txtNoOfPlot, txtNoOfPrc, dgdPRCPlotRel, cmdAddPlotPRC, m_committedPRC};
}

frmPlotExtractRelation::frmPlotExtractRelation() : FormT(QStringLiteral("frmPlotExtractRelation"), Kind::TopLevel)
{
    setHoldsProposalData(true);
    setDesignSize(7290, 5115);
}

void frmPlotExtractRelation::clearProposalData()
{
    m_committed712.clear();
    m_committedPRC.clear();
    blnDeleteConfirmed = false;
}

void frmPlotExtractRelation::wireHandlers()
{
    for (ExtractKind kind : {ExtractKind::Form712, ExtractKind::PRC}) {
        const Side s = side(kind);
        // A count typed by the user waits for its commit; one set by code
        // (Add, the reader, the save) is committed at once.
        s.plotCount->Change = [this, kind] {
            if (!side(kind).plotCount->isModified())
                commitPlotCount(kind);
        };
        s.plotCount->LostFocus = [this, kind] { commitPlotCount(kind); };
        // A count that cannot be taken keeps the focus in its box, so the
        // keys typed next are not taken for a plot's name.
        s.plotCount->Validate = [this, kind](bool& cancel) {
            if (countRefused(kind)) {
                refuseCount(kind);
                cancel = true;
            }
        };
        s.grid->BeforeColUpdate = [this](int col, const QString& text, bool& cancel) {
            countCell_BeforeColUpdate(col, text, cancel);
        };
        s.grid->AfterColUpdate = [this, kind](int) { recomputeTotal(kind); };
    }
    cmdAddPlot->Click = [this] { cmdAddPlot_Click(); };
    cmdAddPlotPRC->Click = [this] { cmdAddPlotPRC_Click(); };
    cmdSave712Relation->Click = [this] { cmdSave712Relation_Click(); };
    cmdSave->Click = [this] { cmdSave_Click(); };
    close712Extract->Click = [this] { close712Extract_Click(); };
    cmdClose->Click = [this] { cmdClose_Click(); };
    SSTab1->TabClick = [this](int previousTab) { SSTab1_Click(previousTab); };

    dgd712ExtractRelation->setAllowDelete(true);   // the PRC grid offers no row deletion
    dgd712ExtractRelation->BeforeDelete = [this](bool& cancel) { dgd712ExtractRelation_BeforeDelete(cancel); };
    dgd712ExtractRelation->AfterDelete = [this] { dgd712ExtractRelation_AfterDelete(); };
}

// ---------------------------------------------------------------------------
// Load step, closing, keys

void frmPlotExtractRelation::Form_Load()
{
    // A fixed-size tool window without minimise and maximise buttons,
    // centred on the screen.
    QWidget* w = surface();
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(kCaption);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }

    dgd712ExtractRelation->bind(rsPlotRel712);
    dgd712ExtractRelationColSetting();

    PaintControls(*this);
    setBackColor(FormBackColor);
    ctl::SetBackColor(fra712, FormBackColor);
    ctl::SetBackColor(dgd712ExtractRelation, FormBackColor);
    ctl::SetBackColor(lblHead, HeaderBackColor);
    lblHead->setAutoFillBackground(true);
    ctl::SetBackColor(Shape1, FormBackColor);
    ctl::SetBackColor(Shape2, FormBackColor);
}

void frmPlotExtractRelation::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // The title bar's close box hides the window like Close and Esc: its
    // boxes hold the plot counts that the next save writes.
    if (unloadMode == vbFormControlMenu) {
        cancel = true;
        hide();
    }
}

bool frmPlotExtractRelation::gridHasFocus(DataGrid* grid) const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == grid || grid->isAncestorOf(focus));
}

void frmPlotExtractRelation::Form_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode != 13 && keyCode != 27 && keyCode != 113 && keyCode != 114)
        return;
    const ExtractKind tabKind = SSTab1->tab() == 0 ? ExtractKind::Form712 : ExtractKind::PRC;

    // Enter, F2 and F3 in a grid are the grid's own, and only while its
    // tab's plot count is not blank.
    for (ExtractKind kind : {ExtractKind::Form712, ExtractKind::PRC}) {
        const Side s = side(kind);
        if (keyCode == 27 || !gridHasFocus(s.grid))
            continue;
        if (convert::TrimBlanks(s.plotCount->text()).isEmpty()) {
            if (keyCode != 13)
                keyCode = 0;
            return;
        }
        const int code = keyCode;
        keyCode = 0;
        if (code == 13)
            gridEnter(kind);
        else if (code == 113)
            tabKind == ExtractKind::Form712 ? cmdSave712Relation_Click() : cmdSave_Click();
        else
            SSTab1->setTab(SSTab1->tab() == 0 ? 1 : 0);
        return;
    }

    const int code = keyCode;
    switch (code) {
    case 13:
        keyCode = 0;
        // The plot count box turns Enter into a Tab of its own as well; a
        // count refused keeps the focus in the box.
        if (Control* c = activeControl(); c == txtNoOfPlot712 || c == txtNoOfPlot) {
            if (!commitPlotCount(c == txtNoOfPlot712 ? ExtractKind::Form712 : ExtractKind::PRC))
                break;
            keys::QueueTab();
        }
        keys::QueueTab();
        break;
    case 114:
        keyCode = 0;
        SSTab1->setTab(SSTab1->tab() == 0 ? 1 : 0);
        break;
    case 113:
        keyCode = 0;
        if (SSTab1->tab() == 0)
            cmdSave712Relation_Click();
        else
            cmdSave_Click();
        break;
    case 27:
        keyCode = 0;
        cmdClose_Click();
        break;
    default:
        break;
    }
}

void frmPlotExtractRelation::Form_KeyPress(int& keyAscii)
{
    keyAscii = FilterSpecialKey(keyAscii);
}

void frmPlotExtractRelation::gridEnter(ExtractKind kind)
{
    const Side s = side(kind);
    DataGrid* g = s.grid;
    m_countRefused = false;
    g->commitEdit();
    if (m_countRefused)
        return;   // the refused count's cell stays current, to be typed again
    const auto plots = convert::WholeNumber(s.plotCount->text(), convert::WholeNumberForm::DigitsOnly);
    const int lastRow = qMin(plots.value_or(0), g->isBound() ? g->table()->recordCount() : 0) - 1;
    if (g->col() == kCountColumn && g->hasCurrentRow() && g->currentViewRow() < lastRow) {
        // On to the next plot's name.
        g->setCurrentCell(g->row() + 1, kNameColumn);
        return;
    }
    keys::QueueTab();
}

void frmPlotExtractRelation::cmdClose_Click()
{
    hide();
}

// ---------------------------------------------------------------------------
// Tabs and column layouts

void frmPlotExtractRelation::SSTab1_Click(int /*previousTab*/)
{
    if (SSTab1->tab() != 1)
        return;
    dgdPRCPlotRel->bind(rsPlotRelPRC);
    dgdPRCPlotRelColSetting();
}

namespace {

void relationColumns(DataGrid& grid, const QString& countCaption)
{
    const struct {
        const char* caption;
        int width;
        bool locked;
    } columns[] = {{"Sr No", 0, false}, {" ", 2000, true}, {"Plot Name", 2400, false}, {nullptr, 1500, false}};
    for (int i = 0; i < grid.columnCount() && i < 4; ++i) {
        GridColumn c = grid.column(i);
        c.setCaption(columns[i].caption ? QString::fromLatin1(columns[i].caption) : countCaption);
        c.setWidth(columns[i].width);
        c.setLocked(columns[i].locked);
    }
    // The count reaches its check as typed: "1e3" is refused, not taken as 13.
    if (grid.columnCount() > kCountColumn)
        grid.column(kCountColumn).setTakesAnyText(true);
}

} // namespace

void frmPlotExtractRelation::dgdPRCPlotRelColSetting()
{
    relationColumns(*dgdPRCPlotRel, QStringLiteral("No. of PRC"));
}

void frmPlotExtractRelation::dgd712ExtractRelationColSetting()
{
    relationColumns(*dgd712ExtractRelation, QStringLiteral("No. of Extract"));
}

// ---------------------------------------------------------------------------
// Plot counts, rows and totals

bool frmPlotExtractRelation::commitPlotCount(ExtractKind kind)
{
    if (m_committing || !isLoaded())
        return true;
    const Side s = side(kind);
    const QString text = s.plotCount->text();
    if (!s.plotCount->isModified() && text == s.committed && !text.isEmpty())
        return true;   // already taken (Enter, then leaving the box)
    if (countRefused(kind)) {
        refuseCount(kind);
        return false;
    }
    s.plotCount->setModified(false);
    if (kind == ExtractKind::Form712 && blnDeleteConfirmed) {
        recomputeTotal(kind);
        return true;
    }
    s.committed = text;
    if (!convert::TrimBlanks(text).isEmpty())   // a blank count builds nothing
        rebuildPlots(kind);
    return true;
}

// A blank count is taken and builds nothing. A count the user typed takes
// the rule of every count typed, as typed; one set by code (the reader's
// number of plots, Add) any whole number. While a deletion of plots has
// been confirmed the 7/12 box only gives the total again.
bool frmPlotExtractRelation::countRefused(ExtractKind kind)
{
    if (kind == ExtractKind::Form712 && blnDeleteConfirmed)
        return false;
    const TextBox* box = side(kind).plotCount;
    const QString text = box->text();
    if (convert::TrimBlanks(text).isEmpty())
        return false;
    if (box->isModified())
        return !TypedCount(text);
    return !convert::WholeNumber(text, convert::WholeNumberForm::DigitsOnly);
}

void frmPlotExtractRelation::refuseCount(ExtractKind kind)
{
    const Side s = side(kind);
    m_committing = true;
    s.plotCount->setText(s.committed);
    m_committing = false;
    s.plotCount->setModified(false);
    msg::MsgBox(CountRefusedMessage(), msg::vbInformation, kCaption);
}

void frmPlotExtractRelation::rebuildPlots(ExtractKind kind)
{
    const Side s = side(kind);
    const qint32 n = convert::WholeNumber(s.plotCount->text(), convert::WholeNumberForm::DigitsOnly).value_or(0);
    RecordTable& relation = *s.relation();
    mdlLandRecords::EnsurePlotRows(relation, n);
    // A lowered count removes the PRC plots above it at once; the 7/12
    // relation keeps them until they are deleted in the grid.
    if (kind == ExtractKind::PRC)
        for (qint32 srNo : mdlLandRecords::DeletePlotRowsAbove(relation, n))
            mdlLandRecords::DeletedPlots(kind).insert(srNo);
    s.grid->bind(s.relation());
    if (kind == ExtractKind::Form712)
        dgd712ExtractRelationColSetting();
    else
        dgdPRCPlotRelColSetting();
    recomputeTotal(kind);
}

void frmPlotExtractRelation::recomputeTotal(ExtractKind kind)
{
    const Side s = side(kind);
    s.total->setText(QString::number(mdlLandRecords::RelationTotal(*s.relation())));
}

void frmPlotExtractRelation::addPlot(ExtractKind kind)
{
    const Side s = side(kind);
    commitPlotCount(kind);
    const qint32 n = convert::WholeNumber(s.plotCount->text(), convert::WholeNumberForm::DigitsOnly).value_or(0);
    s.plotCount->setText(QString::number(qint64(n) + 1));   // committed as code sets it
}

void frmPlotExtractRelation::cmdAddPlot_Click() { addPlot(ExtractKind::Form712); }
void frmPlotExtractRelation::cmdAddPlotPRC_Click() { addPlot(ExtractKind::PRC); }

// A plot's count of extracts takes the rule of every count typed, as typed;
// an emptied cell is refused too (a count never entered counts 0, but one
// emptied would drop the plot's extracts at the next save).
void frmPlotExtractRelation::countCell_BeforeColUpdate(int col, const QString& text, bool& cancel)
{
    if (col != kCountColumn || TypedCount(text))
        return;
    cancel = true;
    m_countRefused = true;
    msg::MsgBox(CountRefusedMessage(), msg::vbInformation, kCaption);
}

void frmPlotExtractRelation::dgd712ExtractRelation_BeforeDelete(bool& cancel)
{
    if (msg::MsgBox(kDeletePrompt, msg::vbYesNo + msg::vbCritical, kDeleteTitle) != msg::vbYes) {
        cancel = true;
        return;
    }
    blnDeleteConfirmed = true;
    mdlLandRecords::DeletedPlots(ExtractKind::Form712)
        .insert(mdlLandRecords::WholeCount(dgd712ExtractRelation->column(0).value()));
}

void frmPlotExtractRelation::dgd712ExtractRelation_AfterDelete()
{
    recomputeTotal(ExtractKind::Form712);
    blnDeleteConfirmed = false;
}

// ---------------------------------------------------------------------------
// Relation texts and saves

void frmPlotExtractRelation::TakeSnapshots()
{
    for (ExtractKind kind : {ExtractKind::Form712, ExtractKind::PRC}) {
        RecordTableRef& snapshot = mdlLandRecords::Snapshot(kind);
        if (snapshot || !mdlLandRecords::Relation(kind))
            continue;
        mdlLandRecords::CopyRelation(*mdlLandRecords::Relation(kind), snapshot);
        mdlLandRecords::DeletedPlots(kind).clear();
    }
}

void frmPlotExtractRelation::writeRelationTexts()
{
    if (convert::TrimBlanks(txtNoOfExtract712->text()).isEmpty())
        txtNoOfExtract712->setText(QStringLiteral("0"));
    if (convert::TrimBlanks(txtNoOfPlot712->text()).isEmpty())
        txtNoOfPlot712->setText(QStringLiteral("0"));
    strPlotRelXML = mdlLandRecords::PlotRelationText(txtNoOfExtract712->text(), *rsPlotRel712);
    intNoOf712Extract = mdlLandRecords::WholeCount(txtNoOfExtract712->text());

    if (convert::TrimBlanks(txtNoOfPlot->text()).isEmpty())
        txtNoOfPlot->setText(QStringLiteral("0"));
    if (convert::TrimBlanks(txtNoOfPrc->text()).isEmpty())
        txtNoOfPrc->setText(QStringLiteral("0"));
    strPlotPRCXML = mdlLandRecords::PlotRelationText(txtNoOfPrc->text(), *rsPlotRelPRC);
    intNoOfPRC = mdlLandRecords::WholeCount(txtNoOfPrc->text());
}

void frmPlotExtractRelation::Save712ExtractRaltionShip()
{
    load();
    // Changes of the relation that no save has carried into the tables yet
    // (the editor closed without saving) are carried now, so the texts
    // written never promise extracts the tables do not hold.
    for (ExtractKind kind : {ExtractKind::Form712, ExtractKind::PRC})
        if (renumberExtracts(kind))
            unloadExtractWindow(kind);
    writeRelationTexts();
    // An extract window built from another relation builds its list afresh
    // at its next use.
    for (ExtractKind kind : {ExtractKind::Form712, ExtractKind::PRC})
        unloadStaleExtractWindow(kind);
}

void frmPlotExtractRelation::unloadStaleExtractWindow(ExtractKind kind)
{
    Form* f = forms::Find(kind == ExtractKind::Form712 ? QStringLiteral("frmMain712") : QStringLiteral("frmPRCEXT"));
    if (!f || !f->isLoaded() || !mdlLandRecords::Relation(kind))
        return;
    const QString count = forms::Text(f->name(), QStringLiteral("txtNoOfExtranct"));
    const qint32 total = kind == ExtractKind::Form712 ? intNoOf712Extract : intNoOfPRC;
    const auto& list = forms::ControlAs<ComboBox>(f->name(), QStringLiteral("cmbExtract"));
    QStringList shown;
    for (int i = 0; i < list.listCount(); ++i)
        shown << list.list(i);
    const QStringList entries = mdlLandRecords::ExtractListEntries(*mdlLandRecords::Relation(kind), kind);
    if (count != QString::number(total) || (total > 0 && shown != entries))
        f->unload();
}

void frmPlotExtractRelation::relationSave(ExtractKind kind)
{
    const Side s = side(kind);
    // A count refused (F2 pressed in its cell or box) saves nothing.
    if (!s.grid->finishEntry() || !commitPlotCount(kind))
        return;
    writeRelationTexts();
    renumberExtracts(kind);
    s.relation()->setFilter(QString());
    s.grid->bind(s.relation());
    if (kind == ExtractKind::Form712)
        dgd712ExtractRelationColSetting();
    else
        dgdPRCPlotRelColSetting();
    unloadExtractWindow(kind);
    msg::MsgBox(kind == ExtractKind::Form712 ? QStringLiteral("7/12 Extract Relationship saved Succussfully ! ")
                                             : QStringLiteral("PRC Extract Relationship saved Succussfully ! "),
                msg::vbInformation);
}

void frmPlotExtractRelation::cmdSave712Relation_Click() { relationSave(ExtractKind::Form712); }
void frmPlotExtractRelation::cmdSave_Click() { relationSave(ExtractKind::PRC); }

void frmPlotExtractRelation::unloadExtractWindow(ExtractKind kind)
{
    // The extract window of the kind builds its list afresh at its next use.
    if (Form* f = forms::Find(kind == ExtractKind::Form712 ? QStringLiteral("frmMain712") : QStringLiteral("frmPRCEXT")))
        f->unload();
}

bool frmPlotExtractRelation::renumberExtracts(ExtractKind kind)
{
    RecordTableRef& relation = mdlLandRecords::Relation(kind);
    RecordTableRef& snapshot = mdlLandRecords::Snapshot(kind);
    if (!relation)
        return false;
    bool changed = false;
    // Without a snapshot no editing has begun: the tables are numbered as
    // the relation stands.
    if (snapshot) {
        const mdlLandRecords::RenumberPlan plan = mdlLandRecords::PlanRenumbering(
            mdlLandRecords::RelationPlots(*snapshot), mdlLandRecords::RelationPlots(*relation),
            mdlLandRecords::DeletedPlots(kind));
        // The property cards follow the 7/12 extracts as the tables number
        // them now (the 7/12 snapshot), whatever the 7/12 box says.
        const qint32 numbered712 = kind == ExtractKind::PRC ? mdlLandRecords::Numbered712Total() : 0;
        mdlLandRecords::ApplyRenumbering(kind, plan, numbered712);
        changed = !plan.isEmpty();
        // An open ULC order window keeps to its extract under the new number.
        const QString ulc = QStringLiteral("frmScrutinyULC");
        const QString follow = QStringLiteral("OrderWindowsFollowExtracts");
        if (changed && forms::HasProcedure(ulc, follow))
            forms::Call(ulc, follow);
    }
    // The saved relation is what the tables are numbered with from now on.
    mdlLandRecords::CopyRelation(*relation, snapshot);
    mdlLandRecords::DeletedPlots(kind).clear();
    return changed;
}

qint32 frmPlotExtractRelation::getPrevExtractCount712(qint32 n, const QString& mode)
{
    return mdlLandRecords::PrevExtractCount(*rsPlotRel712, n, mode);
}

qint32 frmPlotExtractRelation::getPrevExtractCountPRC(qint32 n, const QString& mode)
{
    return mdlLandRecords::PrevExtractCount(*rsPlotRelPRC, n, mode);
}

void frmPlotExtractRelation::InsertExtract(RecordTableRef& table, qint32 n, int kind)
{
    if (table)
        mdlLandRecords::InsertExtract(*table, n, kind);
}

void frmPlotExtractRelation::DeleteExtract(RecordTableRef& table, qint32 n)
{
    if (table)
        mdlLandRecords::DeleteExtract(*table, n);
}
