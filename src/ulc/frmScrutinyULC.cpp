// The ULC scrutiny window's handlers and public procedures. Its controls are
// in frmScrutinyULC_layout.cpp.

#include "ulc/frmScrutinyULC.h"

#include "ulc/frmULC20aDetails.h"
#include "ulc/frmUS22.h"
#include "ulc/frmUS84.h"
#include "ulc/mdlULC.h"

#include "platform/Convert.h"
#include "platform/FloatingEditor.h"
#include "platform/FormRegistry.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/docNTS.h"
#include "shell/mdlProject.h"

#include <cmath>

REGISTER_FORM(frmScrutinyULC);
REGISTER_CALL(frmScrutinyULC, optDocCtrlOwn_Click, [] { frmScrutinyULC::get().optDocCtrlOwn_Click(0); });
REGISTER_CALL(frmScrutinyULC, cmbExtract_Click, [] { frmScrutinyULC::get().cmbExtract_Click(); });
REGISTER_CALL(frmScrutinyULC, cmdSave_Click, [] { frmScrutinyULC::get().cmdSave_Click(); });
REGISTER_CALL(frmScrutinyULC, OrderWindowsFollowExtracts, [] { frmScrutinyULC::OrderWindowsFollowExtracts(); });

using namespace mdlProject;

namespace {

// Column layouts of the two grids, applied after every bind.
struct GridColumnSetting {
    const char* caption;
    int width;
    enum { Locked, Editable, Button } setting;
};

const GridColumnSetting kOwnerColumns[] = {
    {"Group No", 1000, GridColumnSetting::Locked},      // ExtNo
    {"Owner Name", 7500, GridColumnSetting::Locked},    // Name
    {"Area", 2000, GridColumnSetting::Locked},          // Area
    {"Document Status", 3000, GridColumnSetting::Button}, // DocStatus
};

const GridColumnSetting kOrderColumns[] = {
    {"Group No", 1000, GridColumnSetting::Locked},        // ExtNo
    {"Owner(s) Name", 5500, GridColumnSetting::Locked},   // Name
    {"ULC Order", 2500, GridColumnSetting::Button},       // ULCOrderSelection
    {"Order No", 1500, GridColumnSetting::Editable},      // OrderNo
    {"Details", 900, GridColumnSetting::Button},          // Details
    {"Remarks", 3000, GridColumnSetting::Editable},       // Remarks
};

template <std::size_t N>
void applyColumns(DataGrid& grid, const GridColumnSetting (&settings)[N])
{
    for (int i = 0; i < int(N) && i < grid.columnCount(); ++i) {
        GridColumn c = grid.column(i);
        c.setCaption(QLatin1String(settings[i].caption));
        c.setWidth(settings[i].width);
        // A column edited through its floating editor takes no typing in the
        // cell: what is typed there would never reach the file.
        c.setLocked(settings[i].setting != GridColumnSetting::Editable);
        c.setButton(settings[i].setting == GridColumnSetting::Button);
    }
}

// The list position a stored text names: an empty text counts as 0; a text
// the list has no position for selects nothing.
int listPosition(const QString& stored, int count)
{
    const QString t = convert::TrimBlanks(stored);
    if (t.isEmpty())
        return 0;
    if (!convert::IsNumber(t))
        return -1;
    const double v = convert::ToDouble(t);
    if (v != std::floor(v) || v < 0 || v >= count)
        return -1;
    return int(v);
}

// Runs an extract editor's save when that editor is part of the program.
void runExtractSave(const char* window)
{
    const QString w = QLatin1String(window);
    const QString save = QStringLiteral("cmdSave_Click");
    if (forms::HasProcedure(w, save))
        forms::Call(w, save);
}

bool usable(const RecordTableRef& t)
{
    return t && t->isOpen();
}

} // namespace

frmScrutinyULC::frmScrutinyULC() : FormT(QStringLiteral("frmScrutinyULC"), Kind::TopLevel)
{
    setHoldsProposalData(true);
    setCloseBox([this] { cmdClose_Click(); });
    setDesignSize(15045, 6270);
}

const QStringList& frmScrutinyULC::DocStatusItems()
{
    static const QStringList items{QStringLiteral("---- Select ----"), QStringLiteral("ULC Order")};
    return items;
}

const QStringList& frmScrutinyULC::OrderKindItems()
{
    static const QStringList items{QStringLiteral("---- Select ULC U/S ----"), QStringLiteral("8 (4) Order"),
                                   QStringLiteral("U/S 20 (a) (1)"), QStringLiteral("U/S 22")};
    return items;
}

void frmScrutinyULC::wireHandlers()
{
    setCaption(QStringLiteral("Scrutiny of U.L.C. Order"));
    // The design default; the load step runs the rebuild with it.
    optDocCtrlOwn[0]->setValue(true);
    for (int i : optDocCtrlOwn.indexes())
        optDocCtrlOwn[i]->Click = [this, i] { optDocCtrlOwn_Click(i); };
    cmbExtract->Click = [this] { cmbExtract_Click(); };
    cmbExtract->LostFocus = [this] { cmbExtract_Click(); };
    dgdOwner->ButtonClick = [this](int col) { dgdOwner_ButtonClick(col); };
    dgdULCOrderDetails->ButtonClick = [this](int col) { dgdULCOrderDetails_ButtonClick(col); };
    cmbDocStatus->Click = [this] { cmbDocStatus_Click(); };
    cmbULCORDERDetails->Click = [this] { cmbULCORDERDetails_Click(); };
    cmdDetails->Click = [this] { cmdDetails_Click(); };
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdClose->Click = [this] { cmdClose_Click(); };
}

void frmScrutinyULC::Form_Load()
{
    // The proposal's date and case type, as the application form holds them.
    if (forms::IsLoaded(QStringLiteral("frmAnnexureA"))) {
        const QString date = forms::Text(QStringLiteral("frmAnnexureA"), QStringLiteral("DTPicker1"));
        const std::optional<QDate> d = convert::ParseDate(date);
        txtProposalDate->setText(d ? convert::FormatDate(*d) : date);
        txtCaseType->setText(forms::Text(QStringLiteral("frmAnnexureA"), QStringLiteral("cboCaseType")));
    }
    // The in-cell editors take the height of a grid row, so an editor covers
    // its cell and nothing of the row below.
    const int rowPixels = dgdOwner->rowHeight() / 15;
    for (QWidget* editor : std::initializer_list<QWidget*>{cmbDocStatus, cmbULCORDERDetails, cmdDetails})
        editor->setFixedHeight(rowPixels);
    optDocCtrlOwn_Click(0);
    setBGColor();
}

void frmScrutinyULC::setBGColor()
{
    setBackColor(FormBackColor);
    for (QWidget* w : std::initializer_list<QWidget*>{fraDetails, fraExt, fraDocControlling, optDocCtrlOwn[0],
                                                      optDocCtrlOwn[1]})
        ctl::SetBackColor(w, FormBackColor);
}

void frmScrutinyULC::Form_KeyPress(int& keyAscii)
{
    keyAscii = FilterSpecialKey(keyAscii);
}

// ---------------------------------------------------------------------------
// The rebuild

void frmScrutinyULC::optDocCtrlOwn_Click(int /*Index*/)
{
    const bool propertyCard = optDocCtrlOwn[1]->value();
    lblNoOfExt->setText(propertyCard ? QStringLiteral("No of PRC Extracts") : QStringLiteral("No of 7/12 Extracts"));
    if (!blnAreaDivisionFilled)
        return;

    if (propertyCard)
        useAreaDivisionOfPRC();
    else
        useAreaDivisionOf712();
    if (usable(rsAreaDivision))
        rsAreaDivision->setFilter(QString());
    fillRsULCDetails();
    fillExtractList();

    // No extract is chosen now: the grids show none until one is (they would
    // otherwise show every row, or rows of a table no longer in use, with the
    // in-cell editors over them).
    hideCellEditors();
    dgdOwner->unbind();
    dgdULCOrderDetails->unbind();
}

// 7/12 extract: the 7/12 editor saves its extracts into the table in use and
// keeps it as the 7/12 area division, which the window then works on.
void frmScrutinyULC::useAreaDivisionOf712()
{
    blnIs712Extract = true;
    runExtractSave("frmMain712");
    if (usable(rsAreaDivision712) && rsAreaDivision712 != rsAreaDivision) {
        if (usable(rsAreaDivision))
            mdlULC::CarryAreaDivision(*rsAreaDivision, *rsAreaDivision712);
        rsAreaDivision = rsAreaDivision712;
    }
}

// Property card: a fresh table takes every extract of the one in use with its
// document status, and the property-card editor's save refreshes the owners
// and areas in it. The statuses chosen so far are kept in both directions.
void frmScrutinyULC::useAreaDivisionOfPRC()
{
    blnIs712Extract = false;
    const RecordTableRef previous = rsAreaDivision;
    docNTS::createRsAreaDivisionPRC();
    if (usable(previous))
        mdlULC::CarryAreaDivision(*previous, *rsAreaDivisionPRC);
    rsAreaDivision = rsAreaDivisionPRC;
    runExtractSave("frmPRCEXT");
    rsAreaDivision = rsAreaDivisionPRC;
}

void frmScrutinyULC::fillRsULCDetails()
{
    if (!usable(rsAreaDivision) || !usable(rsULCDetails))
        return;
    struct Row {
        qint32 ext;
        QVariant name;
    };
    QList<Row> rows;
    {
        const mdlULC::KeepTableState keep(rsAreaDivision.get());
        rsAreaDivision->setFilter(QString());
        for (rsAreaDivision->moveFirst(); !rsAreaDivision->isEOF(); rsAreaDivision->moveNext()) {
            const QVariant ext = rsAreaDivision->field(QStringLiteral("ExtNo"));
            if (!ext.isNull())
                rows.append({ext.toInt(), rsAreaDivision->field(QStringLiteral("Name"))});
        }
    }
    const mdlULC::KeepTableState keep(rsULCDetails.get());
    for (const Row& r : rows) {
        if (!mdlULC::SeekExtract(*rsULCDetails, r.ext)) {
            rsULCDetails->addNew();
            rsULCDetails->setField(QStringLiteral("ExtNo"), r.ext);
        }
        rsULCDetails->setField(QStringLiteral("Name"), r.name);
        rsULCDetails->update();
    }
}

// The extract list: every 7/12 extract of every plot, then every property
// card, numbered on across the plots.
void frmScrutinyULC::fillExtractList()
{
    cmbExtract->clear();
    const auto walk = [this](const RecordTableRef& relation, const QString& kind) {
        if (!usable(relation))
            return;
        const mdlULC::KeepTableState keep(relation.get());
        relation->setFilter(QString());
        int k = 0;
        QStringList items;
        for (relation->moveFirst(); !relation->isEOF(); relation->moveNext()) {
            const QVariant count = relation->field(QStringLiteral("No of PRC"));
            const double n = count.isNull() ? 0 : std::floor(count.toDouble());
            const QString plot = convert::TrimBlanks(relation->field(QStringLiteral("Plot Name")).toString());
            for (int j = 1; j <= n; ++j)
                items << QStringLiteral(" ") + plot + QStringLiteral(" --- ") + QStringLiteral(" ") + kind
                             + QStringLiteral(" ") + QString::number(++k) + QStringLiteral(" ");
        }
        cmbExtract->addItems(items);
    };
    walk(rsPlotRel712, QStringLiteral("EXTRACT"));
    if (usable(rsPlotRelPRC) && rsPlotRelPRC->recordCount() > 0) {
        lblNoOfExt->setText(QStringLiteral("No of 7/12 Extracts + PRC "));
        walk(rsPlotRelPRC, QStringLiteral("PRC"));
    }
    txtNoOfExtranct->setText(QString::number(cmbExtract->listCount()));
    cmbExtract->setEnabled(true);
}

// ---------------------------------------------------------------------------
// The extract shown

void frmScrutinyULC::cmbExtract_Click()
{
    applyExtract(cmbExtract->listIndex() + 1);
}

void frmScrutinyULC::hideCellEditors()
{
    cmbDocStatus->hide();
    cmbULCORDERDetails->hide();
    cmdDetails->hide();
}

void frmScrutinyULC::applyExtract(int extNo)
{
    // An editor is moved over its cell of the extract's row, or hidden when
    // there is no such row; it is never hidden on the way. Leaving the list
    // for the Details button shows the extract again, and hiding the button
    // under the pressed mouse would swallow that click.
    bool statusPlaced = false;
    bool orderPlaced = false;
    const QString filter = QStringLiteral("ExtNo = %1").arg(extNo);
    if (usable(rsAreaDivision)) {
        rsAreaDivision->setFilter(filter);
        dgdOwner->bind(rsAreaDivision);
        dgdOwnerColSetting();
        statusPlaced = dgdOwner->hasCurrentRow();
        if (statusPlaced)
            dgdOwner_ButtonClick(3);
    }
    if (usable(rsULCDetails)) {
        rsULCDetails->setFilter(filter);
        dgdULCOrderDetails->bind(rsULCDetails);
        dgdULCOrderDetailsColSetting();
        orderPlaced = dgdULCOrderDetails->hasCurrentRow();
        if (orderPlaced) {
            dgdULCOrderDetails_ButtonClick(2);
            dgdULCOrderDetails_ButtonClick(4);
        }
    }
    if (!statusPlaced)
        cmbDocStatus->hide();
    if (!orderPlaced) {
        cmbULCORDERDetails->hide();
        cmdDetails->hide();
    }
}

void frmScrutinyULC::dgdOwnerColSetting()
{
    applyColumns(*dgdOwner, kOwnerColumns);
}

void frmScrutinyULC::dgdULCOrderDetailsColSetting()
{
    applyColumns(*dgdULCOrderDetails, kOrderColumns);
}

// ---------------------------------------------------------------------------
// In-cell editors

void frmScrutinyULC::dgdOwner_ButtonClick(int col)
{
    if (col != 3 || !dgdOwner->hasCurrentRow())
        return;
    try {
        if (!floating::PlaceOverCell(*dgdOwner, 3, *cmbDocStatus))
            return;
        m_placing = true;
        cmbDocStatus->setListIndex(listPosition(dgdOwner->column(3).text(), cmbDocStatus->listCount()));
        m_placing = false;
    } catch (const RuntimeError&) {
        m_placing = false;
        msg::MsgBox(QStringLiteral("Error Occured !!  "), msg::vbOKOnly);
    }
}

void frmScrutinyULC::dgdULCOrderDetails_ButtonClick(int col)
{
    if (!dgdULCOrderDetails->hasCurrentRow())
        return;
    if (col == 2) {
        if (!floating::PlaceOverCell(*dgdULCOrderDetails, 2, *cmbULCORDERDetails))
            return;
        m_placing = true;
        cmbULCORDERDetails->setListIndex(
            listPosition(dgdULCOrderDetails->column(2).text(), cmbULCORDERDetails->listCount()));
        m_placing = false;
    } else if (col == 4) {
        floating::PlaceOverCell(*dgdULCOrderDetails, 4, *cmdDetails);
    }
}

void frmScrutinyULC::cmbDocStatus_Click()
{
    if (m_placing || cmbDocStatus->listIndex() < 0 || !dgdOwner->hasCurrentRow())
        return;
    // Into the row shown under the list.
    dgdOwner->column(3).setValue(QString::number(cmbDocStatus->listIndex()));
}

void frmScrutinyULC::cmbULCORDERDetails_Click()
{
    if (m_placing || cmbULCORDERDetails->listIndex() < 0 || !dgdULCOrderDetails->hasCurrentRow())
        return;
    dgdULCOrderDetails->column(2).setValue(QString::number(cmbULCORDERDetails->listIndex()));
}

// Details: the window of the shown extract's order kind, filled for it.
void frmScrutinyULC::cmdDetails_Click()
{
    if (!usable(rsULCDetails) || rsULCDetails->recordCount() == 0)
        return;
    rsULCDetails->moveFirst();
    const QString kind = convert::TrimBlanks(mdlULC::FieldText(*rsULCDetails, QStringLiteral("ULCOrderSelection")));
    if (!convert::IsNumber(kind))
        return;
    const double k = convert::ToDouble(kind);
    if (k == 1) {
        frmUS84& w = frmUS84::get();
        w.show();
        w.bringToFront();
        w.fillUS84();
    } else if (k == 2) {
        frmULC20aDetails& w = frmULC20aDetails::get();
        w.show();
        w.bringToFront();
        w.fillUS20a1();
    } else if (k == 3) {
        frmUS22& w = frmUS22::get();
        w.show();
        w.bringToFront();
        w.fillUS22();
    }
}

void frmScrutinyULC::OrderWindowsFollowExtracts()
{
    if (frmUS84::instance().isLoaded())
        frmUS84::instance().followExtract();
    if (frmULC20aDetails::instance().isLoaded())
        frmULC20aDetails::instance().followExtract();
    if (frmUS22::instance().isLoaded())
        frmUS22::instance().followExtract();
}

// ---------------------------------------------------------------------------

void frmScrutinyULC::cmdSave_Click()
{
    mdlULC::makeULCScrutinyXML();
    cmbExtract_Click();
}

void frmScrutinyULC::cmdClose_Click()
{
    hide();
}
