#pragma once

#include "platform/ReportRender.h"

#include <QString>
#include <functional>

// Where rendered reports go besides the preview: the printer, through a
// replaceable print sink, and PDF files.
namespace report {

struct PrintJob {
    QString report;            // the report's name, e.g. "rptPaymentDetails"
    QString title;             // its caption, the document name the printer shows
    bool showDialog = false;   // let the user choose printer and pages first
    const Rendering* rendering = nullptr;
};

struct PrintResult {
    enum Status { Printed, Cancelled, Failed };
    Status status = Printed;
    QString failure;           // what went wrong, for the message box
};

using PrintSink = std::function<PrintResult(const PrintJob&)>;

// Prints through the sink: by default the system's printer (its default
// printer without a dialog, else the one the standard print dialog chooses).
// Without a screen no dialog is shown and the job counts as cancelled.
PrintResult Print(const PrintJob& job);

// Replaces the printer (tests record what printed); an empty sink restores it.
void SetPrintSink(PrintSink sink);

// Writes every page to a PDF file (A4, fonts embedded). On failure returns
// false and says why in `failure`.
bool WritePdf(const Rendering& rendering, const QString& path, const QString& title, QString* failure = nullptr);
// Several reports one after the other in one PDF file (the pages of a form
// that prints as several reports).
bool WritePdf(const QList<const Rendering*>& renderings, const QString& path, const QString& title,
              QString* failure = nullptr);

} // namespace report
