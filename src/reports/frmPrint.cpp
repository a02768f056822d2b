/*
 * Builds the print-selection window and runs its print pass. The checkboxes come from kBoxes and
 * match by index the Document entries of documents(). cmdNavPrev_Click walks the ticked indexes in
 * order and passes each matching entry to printDocument. printDocument checks that the filler and
 * reports exist, runs the filler by name, prints each report and hides the document's windows.
 * Skip reasons collect in one list shared across the run; a false return, given only when a report
 * fails to print, stops the remaining indexes.
 */
#include "reports/frmPrint.h"

#include "platform/DataReport.h"
#include "platform/FormRegistry.h"
#include "platform/MessageService.h"
#include "platform/ReportFillers.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "shell/ProposalState.h"

#include <QFont>

REGISTER_FORM(frmPrint);

namespace {

// One checkbox of the window: its index in PrintDoc, its caption, its twip position and width, and
// whether it starts visible. The height is fixed at 255 in createControls.
struct Box {
    int index;
    const char* caption;
    int left, top, width;
    bool shown;
};

// The twelve document boxes in two columns (twips).
const Box kBoxes[] = {
    {0, "Application Form", 240, 600, 1935, true},
    {1, "Chalan Payment  ", 3720, 600, 2295, true},
    {2, "Discretion New", 240, 960, 1815, true},
    {3, "Discretion Revised", 3720, 960, 2295, true},
    {4, "Form of supervision", 240, 1320, 2295, true},
    {5, "Notice for commencement of work", 3720, 1320, 3615, true},
    {6, "Completion up to plinth level", 240, 1680, 3015, true},
    {7, "Building completion certificate", 3720, 1680, 3135, true},
    {8, "DRC transfer form", 240, 2040, 2055, false},
    {9, "Transferring ownership", 3720, 2040, 2535, false},
    {10, "DRC utilization form", 240, 2400, 2175, false},
    {11, "Issue of DRC", 3720, 2400, 2175, false},
};

QRect twipsRect(int left, int top, int width, int height)
{
    // Each coordinate is converted on its own, so each edge gets its own pixel rounding from
    // twips::ToPixels.
    return QRect(twips::ToPixels(left), twips::ToPixels(top), twips::ToPixels(width), twips::ToPixels(height));
}

// blnPrintDirect is True only while the application form's pages print,
// also when their filling fails.
class PrintDirectOn {
public:
    // The flag is set only for a document that asks for it. The destructor clears it when
    // printDocument returns, whether the filling succeeded, threw or the printer failed.
    explicit PrintDirectOn(bool on) : m_on(on)
    {
        if (m_on)
            mdlProject::blnPrintDirect = true;
    }
    ~PrintDirectOn()
    {
        if (m_on)
            mdlProject::blnPrintDirect = false;
    }

private:
    bool m_on;
};

// Only windows that are already loaded are hidden; a name with no loaded window is passed over.
void hideWindows(const QStringList& names)
{
    for (const QString& name : names)
        if (Form* f = forms::Find(name); f && f->isLoaded())
            f->hide();
}

} // namespace

frmPrint::frmPrint() : FormT(QStringLiteral("frmPrint"), Kind::TopLevel)
{
    // The client size in twips fits both columns of boxes and the frame around them: the frame
    // starts at 120 and is 7335 wide, so it ends at 7455, inside the 7575 width. The buttons end
    // at 2880 + 350 = 3230, inside the 3315 height.
    setDesignSize(7575, 3315);
}

const QList<frmPrint::Document>& frmPrint::documents()
{
    // Index 0 prints six pages with blnPrintDirect set, and index 1 sets blnPaymentReport; the
    // other entries use the defaults. Indexes 8, 10 and 11 have no entry, so a tick there prints
    // nothing and adds no skip line.
    static const QList<Document> docs{
        {0,
         "FillAnnexureA",
         {"rptAnnexutreA", "rptAnnexutreA1", "rptAnnexutreA2", "rptAnnexutreA3", "rptAnnexutreA4", "rptAnnexutreA5"},
         {"frmAnnexureA", "AnnexureACont"},
         true},
        {1, "FillPaymentDetails", {"rptPaymentDetails"}, {"frmPayDetail"}, false, true},
        {2, "frmDiscretionNewCase.setRptDiscretion", {"rptDiscretionNewCase"}, {"frmDiscretionNewCase"}},
        {3, "frmDiscretionrevisedCase.setRPTDiscretionPrint", {"rptDiscretionRevCase"}, {"frmDiscretionrevisedCase"}},
        {4, "FillFormOfSupervision", {"rptFormofSupervision"}, {"frmofsupervision"}},
        {5, "FillNoticeOfCommencement", {"rptNoticeforcommencementofwork"}, {"frmnoticeofcommencementofwork"}},
        {6,
         "FillCompletionUptoPlinth",
         {"rptformforintimationofcompletionofworkuptoplinthlevel"},
         {"frmcompletionuptoplinthlevel"}},
        {7, "FillBldgCompletion", {"forbldgcompletion"}, {"frmbuildingcompletioncertificate"}},
        {9, "FillTDRTransferOwnership", {"rptTDRfortransferringownership"}, {"frmtdrfortransferringownership"}},
    };
    return docs;
}

void frmPrint::createControls(QWidget* s)
{
    add(NAMED(SelectAllDoc), QStringLiteral("All Documents"), s);
    QFont bold = SelectAllDoc->font();
    bold.setBold(true);
    // The master box is bold and 8% larger than the window font; for example, a 9-point base
    // becomes 9.72 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.08);
    SelectAllDoc->setFont(bold);
    SelectAllDoc->setGeometry(twipsRect(240, 120, 3015, 255));
    SelectAllDoc->Click = [this] { SelectAllDoc_Click(); };

    add(NAMED(Shape1), QString(), s);
    Shape1->setGeometry(twipsRect(120, 480, 7335, 2295));
    // Lowering the frame puts it under the checkboxes that lie inside it, so it does not cover
    // them.
    Shape1->lower();

    // Tab order is the master box, then the twelve boxes in index order with the hidden ones
    // included, then Print and Cancel.
    QList<QWidget*> order{SelectAllDoc};
    for (const Box& b : kBoxes) {
        CheckBox* box = addAt(NAMED(PrintDoc), b.index, QString::fromLatin1(b.caption), s);
        box->setGeometry(twipsRect(b.left, b.top, b.width, 255));
        if (!b.shown)
            box->hide();
        order << box;
    }

    add(NAMED(cmdNavPrev), QStringLiteral("&Print"), s);
    cmdNavPrev->setGeometry(twipsRect(2640, 2880, 975, 350));
    cmdNavPrev->Click = [this] { cmdNavPrev_Click(); };
    add(NAMED(cmdCancel), QStringLiteral("Cancel"), s);
    cmdCancel->setGeometry(twipsRect(3720, 2880, 975, 350));
    cmdCancel->setDefault(true);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
    order << cmdNavPrev << cmdCancel;
    setTabOrder(order);

    // Enter and Esc act as the default and cancel button.
    setKeyPreview(true);
}

void frmPrint::Form_Load()
{
    // Without minimise and maximise buttons, centred on its owner.
    makeFixedDialogCentred();
    setCaption(QStringLiteral(" "));
    SelectAllDoc->setValue(1);   // raises its Click: every box ticked
}

void frmPrint::Form_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode == 27) {
        // Clearing keyCode stops the key from going on to the focused control once it has been
        // handled here.
        keyCode = 0;
        cmdCancel_Click();
    } else if (keyCode == 13) {
        // Enter presses Print only when Print has the focus.
        keyCode = 0;
        // With any other control focused, Enter acts as Cancel and closes the window without
        // printing.
        if (activeControl() == cmdNavPrev)
            cmdNavPrev_Click();
        else
            cmdCancel_Click();
    }
}

void frmPrint::SelectAllDoc_Click()
{
    // The loop covers 0 to 11, so the hidden boxes follow too. The entry for index 9 therefore
    // runs whenever All Documents is ticked, even though its box is not shown.
    for (int i = 0; i <= 11; ++i)
        PrintDoc[i]->setValue(SelectAllDoc->value());
}

void frmPrint::cmdCancel_Click()
{
    unload();
}

void frmPrint::cmdNavPrev_Click()
{
    // A date left half typed in a window a ticked document prints from
    // stops the run before anything prints: the date held would print in
    // its place.
    for (const Document& doc : documents())
        if (isLoaded() && PrintDoc[doc.index]->value())
            for (const QString& window : doc.hide)
                if (Form* f = forms::Find(window); f && !Form::finishEntries(f))
                    return;
    // Skip reasons from every document collect here and are shown together after the loop.
    QStringList skipped;
    // The outer loop goes by box index and the inner one finds that index's entry, so documents
    // print in index order whatever the order of documents().
    for (int i = 0; i <= 11; ++i) {
        // isLoaded is checked again for every index, so once the window is no longer loaded the
        // remaining documents are passed over.
        if (!isLoaded() || !PrintDoc[i]->value())
            continue;
        for (const Document& doc : documents()) {
            if (doc.index != i)
                continue;
            if (!printDocument(doc, skipped)) {
                // Setting i to 12 makes the outer condition fail after the break, so no later
                // index is tried.
                i = 12;   // the printer failed: the run ends here
                break;
            }
        }
    }
    // The message appears only when at least one document was skipped. A printer failure adds no
    // line of its own, but skips recorded before it are still shown.
    if (!skipped.isEmpty())
        msg::MsgBox(QStringLiteral("These documents were not printed:\n\n") + skipped.join(QLatin1Char('\n')),
                    msg::vbExclamation + msg::vbOKOnly, QStringLiteral("Print"));
}

bool frmPrint::printDocument(const Document& doc, QStringList& skipped)
{
    // The trimmed caption names the document in the skip list; trimming drops the trailing blanks
    // of the Chalan Payment caption.
    const QString caption = PrintDoc[doc.index]->text().trimmed();
    auto skip = [&](const QString& why) { skipped << caption + QStringLiteral(": ") + why; };

    // A document whose filler or reports are not in the program is skipped
    // before anything is filled.
    if (!fillers::IsRegistered(doc.filler)) {
        skip(QStringLiteral("this document is not available."));
        // Returning true marks this document as skipped and lets the run go on to the next index.
        return true;
    }
    QList<DataReport*> reports;
    for (const QString& name : doc.reports) {
        // A window found under the name that is not a DataReport counts as missing as well.
        auto* r = dynamic_cast<DataReport*>(forms::Find(name));
        if (!r) {
            skip(QStringLiteral("its report %1 is not available.").arg(name));
            return true;
        }
        reports << r;
    }

    // The guard is declared before the try, so the flag stays set through the filler and every
    // page print and is cleared only on return.
    PrintDirectOn direct(doc.printDirect);
    bool printerFailed = false;
    try {
        fillers::Run(doc.filler);
        // This flag is set only after the filler returned, so a filler that throws leaves it as it
        // was.
        if (doc.paymentReport)
            mdlProject::blnPaymentReport = true;
        for (DataReport* r : reports) {
            // The runtime has reported the printer's failure (once per run).
            if (!r->printReport(false)) {
                // Once one page fails, the later pages of this document are not printed.
                printerFailed = true;
                break;
            }
        }
    } catch (const RuntimeError& e) {
        // A throw from the filler or a page is recorded as its number and description, and the run
        // goes on with the next document. Pages printed before the throw stay printed.
        skip(QStringLiteral("%1 : %2").arg(e.number()).arg(e.description()));
    } catch (const std::exception& e) {
        skip(QString::fromLocal8Bit(e.what()));
    }
    // This runs on every path past the availability checks, a failed fill included, so the
    // document's windows are hidden once printing was attempted.
    hideWindows(doc.hide);
    return !printerFailed;
}
