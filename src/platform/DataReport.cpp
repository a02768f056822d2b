/*
 * Renders a report layout over a record table and previews it one page at a time, with page
 * buttons, a zoom list, printing and PDF export. refresh() calls report::Render and caches the
 * result in m_rendering, and setDataSource drops that cache. rendering() renders again only when
 * no cache exists, so pageCount, printing and export all read one result. updatePreview sends the
 * current page to ReportPageView and sets the page label and buttons, then applyZoom sizes the
 * sheet and sets the zoom list to match. Render errors, printer failures and export failures all
 * go through raiseError, where DataReport_Error decides first whether a message box appears.
 */
#include "platform/DataReport.h"

#include "platform/FileDialogService.h"
#include "platform/Guard.h"
#include "platform/MessageService.h"
#include "platform/ReportOutput.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// One value for all reports, set by setToday; when set, refresh passes it to the renderer as the
// report's date.
std::optional<QDate>& todayOverride()
{
    static std::optional<QDate> d;
    return d;
}

// A printer failure is shown once per user action: the flag clears when
// control returns to the event loop.
bool g_printerFailureShown = false;

// A fit other than None ignores percent; the order of entries is the order of the zoom list.
struct ZoomChoice {
    const char* caption;
    DataReport::Fit fit;
    int percent;
};
constexpr ZoomChoice kZoomChoices[] = {
    {"Whole page", DataReport::Fit::WholePage, 0},
    {"Page width", DataReport::Fit::PageWidth, 0},
    {"50%", DataReport::Fit::None, 50},
    {"75%", DataReport::Fit::None, 75},
    {"100%", DataReport::Fit::None, 100},
    {"125%", DataReport::Fit::None, 125},
    {"150%", DataReport::Fit::None, 150},
    {"200%", DataReport::Fit::None, 200},
};
// setZoom clamps to this range, and a fitted zoom is clamped too, so setZoom(500) gives 400.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;
// Grey space round the sheet in the preview, in pixels.
constexpr int kSheetMargin = 12;

// Characters that file names may not hold become spaces and runs of spaces collapse, so "Sales:
// Q1/Q2" gives "Sales Q1 Q2.pdf"; an empty caption gives "Report.pdf".
QString fileNameFor(const QString& caption)
{
    QString name = caption.trimmed();
    for (QChar& ch : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(ch))
            ch = QLatin1Char(' ');
    name = name.simplified();
    return (name.isEmpty() ? QStringLiteral("Report") : name) + QStringLiteral(".pdf");
}

} // namespace

// The sheet of the current page, drawn on grey at the chosen size.
class ReportPageView : public QWidget {
public:
    explicit ReportPageView(QWidget* parent = nullptr) : QWidget(parent)
    {
        // paintEvent fills every pixel itself, so Qt need not clear the widget first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setObjectName(QStringLiteral("reportPage"));
    }

    // The rendering is only borrowed, and the caller keeps it alive (DataReport holds it in
    // m_rendering); page is 0-based.
    void setContent(const report::Rendering* r, int page)
    {
        m_rendering = r;
        m_page = page;
        update();
    }

    // Pixels per twip.
    void setFactor(double f)
    {
        // The widget takes the sheet's size plus the margin on each side, so the scroll area's
        // bars follow the zoom.
        m_factor = f;
        const QSize sheet = sheetSize();
        resize(sheet.width() + 2 * kSheetMargin, sheet.height() + 2 * kSheetMargin);
        update();
    }

    QSize sheetSize() const
    {
        return QSize(int(std::lround(report::PaperWidth * m_factor)), int(std::lround(report::PaperHeight * m_factor)));
    }

protected:
    // Painted in order: a grey ground, a dark shadow 3 pixels down and to the right, the white
    // sheet, then the page drawn into the sheet's rectangle.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 128));
        const QRect sheet(QPoint(kSheetMargin, kSheetMargin), sheetSize());
        p.fillRect(sheet.translated(3, 3), QColor(64, 64, 64));
        p.fillRect(sheet, Qt::white);
        if (m_rendering)
            report::PaintPage(p, *m_rendering, m_page, QRectF(sheet));
    }

private:
    const report::Rendering* m_rendering = nullptr;
    int m_page = 0;
    // The 100 % factor, the same one applyZoom uses.
    double m_factor = 1.0 / twips::PerPixel;
};

DataReport::DataReport(const QString& name, const report::Layout& layout)
    : Form(name, Kind::TopLevel), m_layout(layout)
{
    setDesignSize(15000, 9500);
}

DataReport::~DataReport() = default;

void DataReport::setToday(std::optional<QDate> date) { todayOverride() = date; }

DataReport& DataReport::byName(const QString& name)
{
    // A name that is not a report raises 91; a report is loaded before it is returned, so its
    // controls exist.
    auto* r = dynamic_cast<DataReport*>(Form::byName(name));
    if (!r)
        throw RuntimeError(91, QStringLiteral("Object variable or With block variable not set (%1)").arg(name));
    r->load();
    return *r;
}

void DataReport::createControls(QWidget* s)
{
    auto* lay = new QVBoxLayout(s);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(4);
    auto* bar = new QHBoxLayout();
    lay->addLayout(bar);

    add(NAMED(cmdFirst), QStringLiteral("First"), s);
    add(NAMED(cmdPrevious), QStringLiteral("Previous"), s);
    add(NAMED(lblPage), QString(), s);
    add(NAMED(cmdNext), QStringLiteral("Next"), s);
    add(NAMED(cmdLast), QStringLiteral("Last"), s);
    auto* zoomCaption = new Label(QStringLiteral("Zoom"), s);
    add(NAMED(cboZoom), s);
    for (const ZoomChoice& z : kZoomChoices)
        cboZoom->addItem(QString::fromLatin1(z.caption));
    zoomCaption->setBuddy(cboZoom);
    add(NAMED(cmdPrint), QStringLiteral("Print..."), s);
    add(NAMED(cmdExport), QStringLiteral("Export PDF..."), s);
    add(NAMED(cmdClose), QStringLiteral("Close"), s);
    lblPage->setMinimumWidth(110);
    lblPage->setAlignment(Qt::AlignCenter);

    bar->addWidget(cmdFirst);
    bar->addWidget(cmdPrevious);
    bar->addWidget(lblPage);
    bar->addWidget(cmdNext);
    bar->addWidget(cmdLast);
    bar->addSpacing(16);
    bar->addWidget(zoomCaption);
    bar->addWidget(cboZoom);
    bar->addStretch(1);
    bar->addWidget(cmdPrint);
    bar->addWidget(cmdExport);
    bar->addWidget(cmdClose);

    m_scroll = new QScrollArea(s);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_view = new ReportPageView();
    m_scroll->setWidget(m_view);
    lay->addWidget(m_scroll, 1);
    // Watching viewport resizes lets a fitted zoom follow the window's size (see eventFilter).
    m_scroll->viewport()->installEventFilter(this);

    cmdFirst->Click = [this] { firstPage(); };
    cmdPrevious->Click = [this] { previousPage(); };
    cmdNext->Click = [this] { nextPage(); };
    cmdLast->Click = [this] { lastPage(); };
    cboZoom->Click = [this] { onZoomChosen(); };
    cmdPrint->Click = [this] { printReport(true); };
    cmdExport->Click = [this] { exportReport(); };
    cmdClose->Click = [this] {
        if (QWidget* f = frameWidget())
            f->close();
    };

    // The page keys work anywhere inside the form, and each runs inside the action guard as a
    // button click does.
    const struct {
        QKeySequence keys;
        void (DataReport::*go)();
    } shortcuts[] = {
        {QKeySequence(Qt::Key_PageDown), &DataReport::nextPage},
        {QKeySequence(Qt::Key_PageUp), &DataReport::previousPage},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), &DataReport::firstPage},
        {QKeySequence(Qt::CTRL | Qt::Key_End), &DataReport::lastPage},
    };
    for (const auto& sc : shortcuts) {
        auto* shortcut = new QShortcut(sc.keys, s);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        auto go = sc.go;
        connect(shortcut, &QShortcut::activated, this, [this, go] { guard::RunAction([this, go] { (this->*go)(); }); });
    }
}

void DataReport::Form_Load()
{
    setCaption(m_layout.caption);
    // Filtering the frame lets a show render afresh and activation raise DataReport_Activate.
    if (QWidget* f = frameWidget())
        f->installEventFilter(this);
    updatePreview();
}

void DataReport::Form_QueryUnload(bool& cancel, int unloadMode) { DataReport_QueryClose(cancel, unloadMode); }

void DataReport::Form_Unloaded()
{
    // The controls are gone after unload, so no stale pointer is left to them.
    cmdFirst = cmdPrevious = cmdNext = cmdLast = cmdPrint = cmdExport = cmdClose = nullptr;
    lblPage = nullptr;
    cboZoom = nullptr;
    m_scroll = nullptr;
    m_view = nullptr;
    DataReport_Terminate();
}

bool DataReport::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only watches; it returns false so every event still reaches its target.
    if (!isLoaded())
        return false;
    if (watched == frameWidget()) {
        if (event->type() == QEvent::Show)
            refresh();
        else if (event->type() == QEvent::WindowActivate)
            guard::RunAction([this] { DataReport_Activate(); });
    } else if (m_scroll && watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_fit != Fit::None) {
        // Deferred so that the fit is worked out after the scroll area has finished handling the
        // resize.
        QTimer::singleShot(0, this, [this] { applyZoom(); });
    }
    return false;
}

void DataReport::show()
{
    // Read before Form::show, which would make the report visible.
    const bool wasVisible = isLoaded() && isVisible();
    Form::show();
    if (wasVisible)
        refresh();   // already on screen: no show event renders it afresh
}

void DataReport::setVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

void DataReport::setDataSource(RecordTableRef table)
{
    // Without a cache, the next rendering() call renders the new table; a report on screen renders
    // at once.
    m_table = std::move(table);
    m_rendering.reset();
    if (isLoaded() && isVisible())
        refresh();
}

const report::Rendering& DataReport::refresh()
{
    report::Options options;
    if (todayOverride())
        options.today = *todayOverride();
    m_rendering = report::Render(m_layout, m_table.get(), options);
    // Keeps the page within 1..pageCount, e.g. page 7 of 5 becomes 5; a rendering with no pages
    // still gives page 1.
    m_page = std::clamp(m_page, 1, std::max(1, m_rendering->pageCount()));
    updatePreview();
    // A copy, so a handler that renders again cannot free the list being walked.
    const QList<report::Error> errors = m_rendering->errors;
    for (const report::Error& e : errors)
        raiseError(e.number, e.description);
    return *m_rendering;
}

const report::Rendering& DataReport::rendering()
{
    if (!m_rendering)
        return refresh();
    return *m_rendering;
}

int DataReport::pageCount() { return rendering().pageCount(); }

void DataReport::showPage(int page)
{
    // pageCount renders first when there is no cached rendering.
    m_page = std::clamp(page, 1, std::max(1, pageCount()));
    updatePreview();
}

void DataReport::setZoom(int percent)
{
    // An explicit percent ends fitting to the window.
    m_fit = Fit::None;
    m_zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    applyZoom();
}

void DataReport::setFit(Fit fit)
{
    m_fit = fit;
    applyZoom();
}

void DataReport::onZoomChosen()
{
    // Set while applyZoom selects the list entry, so that selection does not come back here as a
    // choice.
    if (m_syncingZoom || !cboZoom)
        return;
    const int i = cboZoom->listIndex();
    if (i < 0 || i >= int(std::size(kZoomChoices)))
        return;
    const ZoomChoice& z = kZoomChoices[i];
    if (z.fit != Fit::None)
        setFit(z.fit);
    else
        setZoom(z.percent);
}

void DataReport::applyZoom()
{
    if (!isLoaded() || !m_view || !m_scroll)
        return;
    // The list shows the choice in force (nothing for a size it lacks).
    m_syncingZoom = true;
    // With no fit, only an exact percent matches: a zoom of 110 matches nothing, and the list
    // shows no choice.
    int choice = -1;
    for (int i = 0; i < int(std::size(kZoomChoices)); ++i)
        if (kZoomChoices[i].fit == m_fit && (m_fit != Fit::None || kZoomChoices[i].percent == m_zoom))
            choice = i;
    if (choice != cboZoom->listIndex())
        cboZoom->setListIndex(choice);
    m_syncingZoom = false;
    // With 15 twips to a pixel, a fitted factor of 0.05 pixels per twip becomes 0.05 / (1/15) *
    // 100 = 75 %.
    const double full = 1.0 / twips::PerPixel;   // pixels per twip at 100 %
    double factor = full * m_zoom / 100.0;
    if (m_fit != Fit::None) {
        // The room without scroll bars; a page as wide as the window is taller
        // than it, so page width leaves room for the vertical bar.
        QSize room = m_scroll->maximumViewportSize() - QSize(2 * kSheetMargin, 2 * kSheetMargin);
        if (m_fit == Fit::PageWidth)
            room.rwidth() -= m_scroll->verticalScrollBar()->sizeHint().width();
        // max(1.0, ...) keeps the factor positive when the window is smaller than the margins;
        // whole page then takes the smaller of the width and height factors.
        factor = std::max(1.0, double(room.width())) / report::PaperWidth;
        if (m_fit == Fit::WholePage)
            factor = std::min(factor, std::max(1.0, double(room.height())) / report::PaperHeight);
        m_zoom = std::clamp(int(std::lround(factor / full * 100.0)), kMinZoom, kMaxZoom);
    }
    m_view->setFactor(factor);
}

void DataReport::updatePreview()
{
    if (!isLoaded() || !m_view)
        return;
    // Without a rendering the label reads "Page 0 of 0" and Next and Last are disabled.
    const int count = m_rendering ? m_rendering->pageCount() : 0;
    lblPage->setText(QStringLiteral("Page %1 of %2").arg(count ? m_page : 0).arg(count));
    cmdFirst->setEnabled(m_page > 1);
    cmdPrevious->setEnabled(m_page > 1);
    cmdNext->setEnabled(m_page < count);
    cmdLast->setEnabled(m_page < count);
    // m_page counts from 1, while the view counts from 0.
    m_view->setContent(m_rendering ? &*m_rendering : nullptr, m_page - 1);
    applyZoom();
    if (m_scroll)
        m_scroll->verticalScrollBar()->setValue(0);
}

bool DataReport::printReport(bool showDialog)
{
    // Printing always renders afresh, so it prints the table's data as it is now.
    const report::Rendering& r = refresh();
    report::PrintJob job;
    job.report = name();
    job.title = m_layout.caption.isEmpty() ? name() : m_layout.caption;
    job.showDialog = showDialog;
    job.rendering = &r;
    const report::PrintResult result = report::Print(job);
    // Only a failure raises 482; a cancelled print returns false quietly.
    if (result.status == report::PrintResult::Failed) {
        raiseError(482, QStringLiteral("Printer error. ") + result.failure, true);
        return false;
    }
    return result.status == report::PrintResult::Printed;
}

bool DataReport::exportPdf(const QString& path)
{
    const report::Rendering& r = refresh();
    QString failure;
    // A write failure raises 75 with the path and the reason reported by WritePdf.
    if (!report::WritePdf(r, path, m_layout.caption, &failure)) {
        raiseError(75, QStringLiteral("Path/File access error. The file \"%1\" could not be written: %2")
                           .arg(path, failure));
        return false;
    }
    return true;
}

bool DataReport::exportReport()
{
    filedialog::Request req;
    req.kind = filedialog::Request::Kind::Save;
    req.title = QStringLiteral("Export to PDF");
    req.defaultExt = QStringLiteral("pdf");
    req.filter = QStringLiteral("PDF File(s) (*.pdf)");
    req.fileName = fileNameFor(m_layout.caption);
    const std::optional<QString> path = filedialog::Show(req);
    // A cancelled dialog or a blank name ends the export without an error.
    if (!path || path->trimmed().isEmpty())
        return false;
    QString file = *path;
    // Only a name with no suffix gets ".pdf": "sales" becomes "sales.pdf", while "sales.txt" is
    // kept as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".pdf");
    return exportPdf(file);
}

void DataReport::raiseError(int number, const QString& description, bool printerFailure)
{
    bool showEvent = true;
    // The handler may clear showEvent to hide the message box for this error.
    DataReport_Error(number, description, showEvent);
    if (!showEvent)
        return;
    if (printerFailure) {
        // The zero-delay timer clears the flag once control returns to the event loop, so a
        // printer failure shows once per user action.
        if (g_printerFailureShown)
            return;
        g_printerFailureShown = true;
        QTimer::singleShot(0, [] { g_printerFailureShown = false; });
    }
    // Shown as "482 : Printer error. ..." under the report's caption.
    msg::MsgBox(QString::number(number) + QStringLiteral(" : ") + description, msg::vbCritical, m_layout.caption);
}
