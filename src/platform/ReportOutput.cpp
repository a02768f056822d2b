/*
 * Sends rendered reports to a printer or to PDF files. Print passes a job to the replaceable sink
 * when one is set, else to the system printer. Both the printer and the PDF path set an A4
 * portrait page with zero margins, so the device's page is the whole sheet; they then paint the
 * pages one by one through PaintPage. Failures come back as text for a message box, not as
 * exceptions.
 */
#include "platform/ReportOutput.h"

#include "platform/AppInfo.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

namespace {

// Empty until SetPrintSink fills it; while it is empty, Print uses the printer.
PrintSink& sink()
{
    static PrintSink s;
    return s;
}

bool noScreen()
{
    // Qt's offscreen platform has no screen to show a dialog on.
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Paints the pages first..last (1-based) on a device whose page is the whole sheet.
bool paintPages(QPagedPaintDevice& device, const Rendering& r, int first, int last, QString* failure)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        if (failure)
            *failure = QStringLiteral("The output could not be started.");
        return false;
    }
    // With full-page painting and zero margins, this rectangle is the whole sheet, onto which
    // PaintPage scales the rendering's paper.
    const QRectF sheet(0, 0, device.width(), device.height());
    for (int page = first; page <= last; ++page) {
        // The device is already on its first page, so newPage is called only between pages.
        // PaintPage takes 0-based indexes, hence page - 1.
        if (page > first && !device.newPage()) {
            if (failure)
                *failure = QStringLiteral("A new page could not be started.");
            painter.end();
            return false;
        }
        PaintPage(painter, r, page - 1, sheet);
    }
    if (!painter.end()) {
        if (failure)
            *failure = QStringLiteral("The output could not be finished.");
        return false;
    }
    return true;
}

void setSheet(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

PrintResult printOnPrinter(const PrintJob& job)
{
    const Rendering& r = *job.rendering;
    // A rendering with no pages succeeds without touching any printer.
    if (r.pageCount() == 0)
        return {PrintResult::Printed, {}};
    if (QPrinterInfo::availablePrinters().isEmpty())
        return {PrintResult::Failed, QStringLiteral("No printer is installed.")};
    QPrinter printer(QPrinter::HighResolution);
    // Without a dialog the job goes to the default printer; with one, the dialog chooses the
    // printer.
    if (!job.showDialog) {
        const QPrinterInfo def = QPrinterInfo::defaultPrinter();
        if (def.isNull())
            return {PrintResult::Failed, QStringLiteral("No default printer is chosen.")};
        printer.setPrinterName(def.printerName());
    }
    printer.setDocName(job.title);
    printer.setFullPage(true);
    setSheet(printer);
    int first = 1;
    int last = r.pageCount();
    if (job.showDialog) {
        if (noScreen())
            return {PrintResult::Cancelled, {}};
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setMinMax(1, r.pageCount());
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (dialog.exec() != QDialog::Accepted)
            return {PrintResult::Cancelled, {}};
        // A fromPage of 0 means no range was chosen. For example, with 5 pages and 4–9 chosen,
        // first is 4 and last is min(5, 9) = 5; a range whose end lies before its start prints
        // only the start page.
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            first = std::max(1, printer.fromPage());
            last = std::min(r.pageCount(), std::max(first, printer.toPage()));
        }
    }
    if (!printer.isValid())
        return {PrintResult::Failed, QStringLiteral("The printer \"%1\" cannot be used.").arg(printer.printerName())};
    QString failure;
    if (!paintPages(printer, r, first, last, &failure))
        return {PrintResult::Failed, QStringLiteral("The printer \"%1\" failed. %2").arg(printer.printerName(), failure)};
    return {PrintResult::Printed, {}};
}

} // namespace

PrintResult Print(const PrintJob& job)
{
    // Checked before the sink sees the job, so a sink may rely on rendering being set.
    if (!job.rendering)
        return {PrintResult::Failed, QStringLiteral("Nothing to print.")};
    if (sink())
        return sink()(job);
    return printOnPrinter(job);
}

void SetPrintSink(PrintSink s) { sink() = std::move(s); }

bool WritePdf(const Rendering& rendering, const QString& path, const QString& title, QString* failure)
{
    return WritePdf(QList<const Rendering*>{&rendering}, path, title, failure);
}

bool WritePdf(const QList<const Rendering*>& renderings, const QString& path, const QString& title, QString* failure)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (failure)
            *failure = file.errorString();
        return false;
    }
    bool ok = true;
    {
        QPdfWriter writer(&file);
        // PaintPage scales the sheet onto the writer's width and height, so the resolution only
        // sets how fine the output is.
        writer.setResolution(1200);
        writer.setTitle(title);
        writer.setCreator(appinfo::Title());
        setSheet(writer);
        QPainter painter;
        if (!painter.begin(&writer)) {
            ok = false;
            if (failure)
                *failure = QStringLiteral("The output could not be started.");
        }
        // An empty report still makes a valid file of one blank page.
        const QRectF sheet(0, 0, writer.width(), writer.height());
        bool first = true;
        // The pages of all renderings follow one another. `first` spans every rendering, so
        // newPage comes before every page except the very first; null entries add no pages.
        for (const Rendering* r : renderings) {
            // Keeping `ok` in the condition means nothing is painted after a failed begin.
            for (int page = 0; ok && r && page < r->pageCount(); ++page) {
                if (!first && !writer.newPage()) {
                    ok = false;
                    if (failure)
                        *failure = QStringLiteral("A new page could not be started.");
                    break;
                }
                first = false;
                PaintPage(painter, *r, page, sheet);
            }
        }
        // A failure to finish is reported only when nothing failed earlier, so the first failure's
        // text is the one kept.
        if (painter.isActive() && !painter.end() && ok) {
            ok = false;
            if (failure)
                *failure = QStringLiteral("The output could not be finished.");
        }
    }
    // The writer has already been destroyed at the end of the block; closing the file then shows
    // any write error.
    file.close();
    if (ok && file.error() != QFileDevice::NoError) {
        if (failure)
            *failure = file.errorString();
        ok = false;
    }
    // A failed write leaves no partial file behind.
    if (!ok)
        file.remove();
    return ok;
}

} // namespace report
