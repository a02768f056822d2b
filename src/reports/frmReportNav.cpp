/*
 * Handles the Annexure A navigator: it sizes the window's frame to the design client area, colours
 * the window, and shows a page preview when a page button or the background is clicked. A page
 * button first resets every button colour and runs SetupAnnexureReports, which rebinds and hides
 * all six pages. It then shows and raises the chosen page and paints its button white. Background
 * clicks reach Form_Click and Form_DblClick through the event filter that createControls installs
 * on the surface.
 */
#include "reports/frmReportNav.h"

#include "platform/DataReport.h"
#include "platform/FormRegistry.h"
#include "platform/Guard.h"
#include "reports/rptAnnexture.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include "platform/Twips.h"

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>

REGISTER_FORM(frmReportNav);

namespace {

constexpr quint32 kButtonFace = 0x8000000F;
constexpr quint32 kWhite = 0xFFFFFF;

// Pages are looked up by report name in AnnexurePages() order, so index 0 is rptAnnexutreA and
// index 4 is rptAnnexutreA4.
DataReport& page(int index) { return DataReport::byName(rptAnnexture::AnnexurePages().at(index)); }

} // namespace

frmReportNav::frmReportNav() : FormT(QStringLiteral("frmReportNav"), Kind::MdiChild)
{
    setDesignSize(15045, 10095);
}

void frmReportNav::Form_Load()
{
    // The client area is 15045 x 10095 twips, so the strip at its foot shows
    // whole below the page previews.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frameWidget())) {
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
        const int border = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        // The frame is added to the client size: a border on both sides in width, and the title
        // bar plus one bottom border in height.
        sub->resize(twips::ToPixels(15045) + 2 * border, twips::ToPixels(10095) + title + border);
    }
    setBGColor();
}

void frmReportNav::setBGColor()
{
    setBackColor(mdlProject::FormBackColor);
    mdlProject::PaintControls(*this);
}

void frmReportNav::cmdFormNo_Click(int Index)
{
    // Every button is reset before the chosen one turns white, the hidden sixth included, so after
    // a click only the chosen button is white.
    for (int i : cmdFormNo.indexes())
        ctl::SetBackColor(cmdFormNo[i], kButtonFace);
    // All pages are hidden before one is shown, so the page that was on screen no longer covers
    // the chosen one.
    rptAnnexture::SetupAnnexureReports();
    ctl::SetBackColor(cmdFormNo[Index], kWhite);
    DataReport& shown = page(Index);
    shown.show();
    shown.bringToFront();
}

void frmReportNav::cmdNavPrev_Click()
{
    // First goes through the page-button path, so page 1's button is highlighted as well.
    cmdFormNo_Click(0);
}

void frmReportNav::cmdNavNext_Click()
{
    // Page 5: the last page whose button is visible.
    cmdFormNo_Click(4);
}

void frmReportNav::showFirstPage()
{
    DataReport& first = page(0);
    first.show();
    first.bringToFront();
}

void frmReportNav::Form_Click()
{
    // Unlike a page button, a background click leaves the button colours as they were.
    rptAnnexture::SetupAnnexureReports();
    showFirstPage();
}

void frmReportNav::Form_DblClick()
{
    // A double-click only shows page 1 again. The first click of the pair has already run
    // Form_Click through its release.
    showFirstPage();
}

bool frmReportNav::eventFilter(QObject* watched, QEvent* event)
{
    if (isLoaded() && watched == surface() && event->type() == QEvent::MouseButtonRelease) {
        // The release that ends a double-click is no click of its own.
        if (m_afterDoubleClick) {
            m_afterDoubleClick = false;
            return false;
        }
        // Only a left-button release counts as a click.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            guard::RunAction([this] { Form_Click(); });
    } else if (isLoaded() && watched == surface() && event->type() == QEvent::MouseButtonDblClick) {
        // This flag makes the release that ends the double-click be ignored rather than taken as a
        // second click.
        m_afterDoubleClick = true;
        guard::RunAction([this] { Form_DblClick(); });
    }
    // The filter never consumes an event, so the surface's own handling is unchanged.
    return false;
}
