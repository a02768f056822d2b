#pragma once

#include "platform/Form.h"

#include <QString>
#include <QStringList>

// The print-selection window: the user ticks documents and prints them all
// at once, straight to the default printer, without a preview or a print
// dialog. Each ticked document runs the filler its own Print button runs
// (reached by name, platform/ReportFillers.h), so what prints is the
// current content of its window. Nothing in the program opens it.
//
// A document whose filler or report is not available, or whose filling
// fails, is skipped; the documents skipped are reported in one message at
// the end of the run. A missing or failing printer is reported once and
// ends the run.
class frmPrint : public FormT<frmPrint> {
public:
    frmPrint();

    CheckBox* SelectAllDoc = nullptr;      // "All Documents"
    Frame* Shape1 = nullptr;               // the frame around the documents
    ControlArray<CheckBox> PrintDoc;       // 0 to 11; 8 to 11 hidden
    CommandButton* cmdNavPrev = nullptr;   // "&Print"
    CommandButton* cmdCancel = nullptr;    // default and cancel button

    // Every box takes the state of "All Documents", hidden ones included.
    void SelectAllDoc_Click();
    // Prints the ticked documents in index order.
    void cmdNavPrev_Click();
    // Unloads the window; the next load ticks everything again.
    void cmdCancel_Click();

    // What a box prints: the filler run by name, the reports printed after
    // it in this order, and the windows it prints from, hidden afterwards
    // (a date left half typed in one of them stops the run before anything
    // prints). An index without
    // a filler prints nothing.
    struct Document {
        int index;
        QString filler;
        QStringList reports;
        QStringList hide;
        bool printDirect = false;     // blnPrintDirect is True while it runs
        bool paymentReport = false;   // sets blnPaymentReport once filled
    };
    static const QList<Document>& documents();

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    // One document: false when the printer failed and the run must stop.
    bool printDocument(const Document& doc, QStringList& skipped);
};
