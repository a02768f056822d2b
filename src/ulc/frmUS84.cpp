// The 8(4) order window's handlers, save and fill. Its controls are in
// frmUS84_layout.cpp; the computations in US84Rules.h.

#include "ulc/frmUS84.h"

#include "ulc/US84Rules.h"
#include "ulc/mdlULC.h"

#include "platform/Convert.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "platform/Twips.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include <QDateTime>

REGISTER_FORM(frmUS84);

using namespace mdlProject;

namespace {

// The grid's columns: table column, caption, width in twips (0 hides).
struct PlotColumn {
    const char* column;
    const char* caption;
    int width;
};

const PlotColumn kPlotColumns[] = {
    {"No", "No", 0},
    {"Village", "[Village]", 800},
    {"Taluka", "[Taluka]", 800},
    {"SrNo", "[S.No/H. No.]", 1200},
    {"TotalArea", "[Total Area]", 1150},
    {"ResrvType", "[Resrv.Type]", 1200},
    {"ResArea", "[Res.Area]", 1000},
    {"GreenBelt", "[Green Belt]", 1150},
    {"RoadWideing", "[Road Wideng.]", 1400},
    {"ResrvArea", "[Resrv.Area]", 1200},
    {"NetDevArea", "[Net Dvp. Area]", 1400},
    {"UnDevArea", "[Un Dvp. Area]", 1350},
    {"OpenSpace", "[Open Spc.]", 1100},
    {"Recreational", "[Recreational gnd]", 1400},
    {"areaRemained", "[Area remained]", 1350},
    {"Surplus", "[Surplus Area]", 1100},
    {"ExtNo", "", 0},
};
constexpr int kTotalAreaColumn = 4;

// The header: table column, its box, and what a column holding no value
// shows.
struct HeaderField {
    const char* column;
    TextBox* frmUS84::*box;
    const char* whenNull;
};

const HeaderField kHeader[] = {
    {"CaseNo", &frmUS84::txtCaseNumber, "0"},
    {"AppName", &frmUS84::txtApplicantName, ""},
    {"AppAddress", &frmUS84::txtApplicantAddress, ""},
    {"NoOfPlots", &frmUS84::txtNoOfPlotOwnedByApplicant, "0"},
    {"TotalAreaUnderOwnerShip", &frmUS84::txtTotAreaOwnerShip, "0"},
    {"AreaDeduction", &frmUS84::txtAreaDeduction, "0"},
    {"GreenBelt", &frmUS84::txtGreenBelt, "0"},
    {"Surplus", &frmUS84::txtSurplusArea, "0"},
    {"Survey", &frmUS84::txtSurveyNo, "0"},
};

} // namespace

frmUS84::frmUS84() : FormT(QStringLiteral("frmUS84"), Kind::TopLevel)
{
    setHoldsProposalData(true);
    setDesignSize(15015, 8850);
}

void frmUS84::wireHandlers()
{
    setCaption(QStringLiteral("ULC Order Under Section 8 (4)"));
    txtNoOfPlotOwnedByApplicant->Validate = [this](bool& cancel) { txtNoOfPlotOwnedByApplicant_Validate(cancel); };
    txtNoOfPlotOwnedByApplicant->LostFocus = [this] { FillRecords(); };
    for (TextBox* box : {txtAreaDeduction, txtGreenBelt, txtSurplusArea})
        box->Change = [this, box] { areaBox_Change(box); };
    txtTotAreaOwnerShip->Change = [this] { txtTotAreaOwnerShip_Change(); };
    dgdTableAB->AfterColUpdate = [this](int col) {
        if (col == kTotalAreaColumn)
            getTotalArea();
    };
    dgdTableAB->ColResize = [this](int) { setLblTotalArea(); };
    cmdSave->Click = [this] { saveUS84(); };
    cmdClose->Click = [this] { unload(); };
}

void frmUS84::Form_Load()
{
    dtpResultDate->setValue(QDate::currentDate());
    m_acceptedCount.clear();
    bindPlots(m_extract.take().value_or(0));
    PaintControls(*this);
    setBackColor(FormBackColor);
}

void frmUS84::Form_KeyDown(int& keyCode, int /*shift*/)
{
    // Enter moves on as Tab does; in the plot grid Tab goes from a row's
    // last figure to the next row's first and leaves the grid after the
    // last row.
    if (keyCode == 13)
        keys::QueueTab();
}

void frmUS84::Form_KeyPress(int& keyAscii)
{
    keyAscii = FilterSpecialKey(keyAscii);
}

void frmUS84::Form_Resize()
{
    setLblTotalArea();
}

// ---------------------------------------------------------------------------
// Plot rows

void frmUS84::colRsUS84TbaleSetting()
{
    for (int i = 0; i < int(std::size(kPlotColumns)) && i < dgdTableAB->columnCount(); ++i) {
        GridColumn c = dgdTableAB->column(i);
        c.setCaption(QLatin1String(kPlotColumns[i].caption));
        c.setWidth(kPlotColumns[i].width);
    }
}

// The total label under the grid's Total Area column.
void frmUS84::setLblTotalArea()
{
    if (!isLoaded() || !m_totalRow || dgdTableAB->columnCount() <= kTotalAreaColumn)
        return;
    const GridColumn c = dgdTableAB->column(kTotalAreaColumn);
    const int gridLeft = dgdTableAB->mapTo(fraExt, QPoint(0, 0)).x() - m_totalRow->mapTo(fraExt, QPoint(0, 0)).x();
    lblTotalArea->setGeometry(gridLeft + twips::ToPixels(c.left()), 0, twips::ToPixels(c.width()),
                              m_totalRow->height());
    lblTotalArea->show();
}

void frmUS84::bindPlots(qint32 extNo)
{
    rsUS84Table->setFilter(QStringLiteral(" ExtNo = %1").arg(extNo));
    dgdTableAB->bind(rsUS84Table);
    colRsUS84TbaleSetting();
    setLblTotalArea();
}

// The extract's plot rows, counted without touching the table's view (the
// grid stays as it is).
int frmUS84::plotRows(qint32 extNo)
{
    const int column = rsUS84Table->columnIndex(QStringLiteral("ExtNo"));
    int rows = 0;
    for (const RecordTable::Bookmark row : rsUS84Table->allRows()) {
        const QVariant ext = rsUS84Table->valueOf(row, column);
        if (!ext.isNull() && ext.toInt() == extNo)
            ++rows;
    }
    return rows;
}

// A refused count: said, and the box goes back to the count last taken.
void frmUS84::refuseCount()
{
    txtNoOfPlotOwnedByApplicant->setText(m_acceptedCount);
    msg::MsgBox(CountRefusedMessage(), msg::vbInformation, caption());
}

void frmUS84::txtNoOfPlotOwnedByApplicant_Validate(bool& cancel)
{
    if (us84::PlotCount(txtNoOfPlotOwnedByApplicant->text()))
        return;
    refuseCount();
    cancel = true;   // the focus stays in the box
}

void frmUS84::FillRecords()
{
    if (convert::TrimBlanks(txtNoOfPlotOwnedByApplicant->text()).isEmpty())
        txtNoOfPlotOwnedByApplicant->setText(QStringLiteral("0"));
    const std::optional<int> n = us84::PlotCount(txtNoOfPlotOwnedByApplicant->text());
    if (!n) {
        // The focus went to another window, past the box's own check.
        refuseCount();
        return;
    }
    m_acceptedCount = txtNoOfPlotOwnedByApplicant->text();
    // The rows are those of the extract the window shows, whichever extract
    // the scrutiny window has moved on to.
    const std::optional<qint32> ext = m_extract.get();
    if (!ext)
        return;
    // Passing through the box keeps the figures; only another count makes
    // the rows anew.
    if (plotRows(*ext) == *n)
        return;

    dgdTableAB->unbind();
    mdlULC::SeekExtract(*rsUS84Table, *ext);
    rsUS84Table->moveFirst();
    while (!rsUS84Table->isEOF())
        rsUS84Table->deleteCurrent();
    for (int i = 1; i <= *n; ++i) {
        rsUS84Table->addNew();
        rsUS84Table->setField(QStringLiteral("No"), QString::number(i));
        rsUS84Table->setField(QStringLiteral("ExtNo"), *ext);
        rsUS84Table->update();
    }
    bindPlots(*ext);
    // The rows' figures are gone; so is their total.
    getTotalArea();
}

// ---------------------------------------------------------------------------
// Totals

void frmUS84::getTotalArea()
{
    QStringList areas;
    if (rsUS84Table && rsUS84Table->isOpen()) {
        const mdlULC::KeepTableState keep(rsUS84Table.get());
        for (rsUS84Table->moveFirst(); !rsUS84Table->isEOF(); rsUS84Table->moveNext())
            areas << mdlULC::FieldText(*rsUS84Table, QStringLiteral("TotalArea"));
    }
    showTotal(us84::TotalArea(areas));
}

// The total label in the area format, copied into Total Area Under Ownership.
void frmUS84::showTotal(const QString& total)
{
    lblTotalArea->setText(us84::AreaText(total));
    txtTotAreaOwnerShip->setText(lblTotalArea->text());
}

void frmUS84::txtTotAreaOwnerShip_Change()
{
    if (!m_clearing && convert::TrimBlanks(txtTotAreaOwnerShip->text()).isEmpty()) {
        txtTotAreaOwnerShip->setText(QStringLiteral("0"));
        return;
    }
    txtTotAreaOwnerShip->setText(us84::AreaText(txtTotAreaOwnerShip->text()));
    getSurplus();
}

void frmUS84::areaBox_Change(TextBox* box)
{
    if (!m_clearing && convert::TrimBlanks(box->text()).isEmpty()) {
        box->setText(QStringLiteral("0"));
        return;
    }
    getSurplus();
}

void frmUS84::getSurplus()
{
    if (m_clearing)
        return;
    if (const std::optional<QString> s
        = us84::Surplus(txtTotAreaOwnerShip->text(), txtGreenBelt->text(), txtAreaDeduction->text()))
        txtSurplusArea->setText(*s);
}

// ---------------------------------------------------------------------------
// Save and fill

void frmUS84::saveUS84()
{
    // Not the date held in place of one left half typed.
    if (!Form::finishEntries(this))
        return;
    // Nor a plot count the box would refuse as typed (one read from a file).
    if (!us84::PlotCount(txtNoOfPlotOwnedByApplicant->text())) {
        ctl::SetFocus(txtNoOfPlotOwnedByApplicant);
        refuseCount();
        return;
    }
    const std::optional<qint32> ext = m_extract.forSave();
    if (!ext)
        return;
    rsUS84->setFilter(QString());
    if (mdlULC::SeekExtract(*rsUS84, *ext))
        rsUS84->deleteCurrent();
    rsUS84->setFilter(QString());
    rsUS84->addNew();
    for (const HeaderField& f : kHeader)
        rsUS84->setField(QLatin1String(f.column), convert::TrimBlanks((this->*f.box)->text()));
    rsUS84->setField(QStringLiteral("ResultDate"), convert::FormatDate(dtpResultDate->value().date()));
    rsUS84->setField(QStringLiteral("ExtNo"), *ext);
    rsUS84->update();
}

void frmUS84::fillUS84()
{
    const std::optional<qint32> ext = m_extract.take();
    const qint32 extNo = ext.value_or(0);
    rsUS84->setFilter(QString());
    if (ext && mdlULC::SeekExtract(*rsUS84, extNo) && mdlULC::HoldsValues(*rsUS84)) {
        // Each box's own change handling runs: the surplus shown is computed.
        for (const HeaderField& f : kHeader) {
            const QVariant v = rsUS84->field(QLatin1String(f.column));
            (this->*f.box)->setText(v.isNull() ? QLatin1String(f.whenNull) : convert::TrimBlanks(v.toString()));
        }
        const QString date = convert::TrimBlanks(mdlULC::FieldText(*rsUS84, QStringLiteral("ResultDate")));
        const std::optional<QDate> d = convert::ParseDate(convert::AsciiDigits(date));
        dtpResultDate->setValue(date.isEmpty() || !d ? QDate::currentDate() : *d);
    } else {
        // An extract without a saved header shows empty boxes, not the
        // previous extract's values; the plot count is that of its rows.
        m_clearing = true;
        for (const HeaderField& f : kHeader)
            (this->*f.box)->setText(QString());
        m_clearing = false;
        const int rows = ext ? plotRows(extNo) : 0;
        txtNoOfPlotOwnedByApplicant->setText(rows > 0 ? QString::number(rows) : QString());
        dtpResultDate->setValue(QDate::currentDate());
    }
    bindPlots(extNo);
    getTotalArea();
    m_acceptedCount = txtNoOfPlotOwnedByApplicant->text();
}

void frmUS84::followExtract()
{
    if (m_extract.lost()) {
        unload();
        return;
    }
    // The renumbering left the plot rows unfiltered: the grid shows the
    // extract's rows again, under its number now.
    bindPlots(m_extract.get().value_or(0));
}
