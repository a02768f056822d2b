#pragma once

#include "platform/Form.h"
#include "platform/RecordTable.h"
#include "platform/ReportLayout.h"
#include "platform/ReportRender.h"

#include <optional>

class QScrollArea;
class ReportPageView;

// A report window: one banded layout bound to a record table, with its
// preview. Like every window it is a default instance (DataReportT<T> gives
// instance() and get()), loaded on first touch and kept until unloaded; it
// is a top-level window owned by the main window, and loading does not show
// it. show() opens the preview modeless (rendered afresh from the table's
// current rows), hide() takes it off the screen without unloading it.
//
//     class rptSample : public DataReportT<rptSample> {
//     public:
//         rptSample() : DataReportT("rptSample", rptSample_layout()) {}
//     protected:
//         void DataReport_Terminate() override { ... }
//     };
//     rptSample::get().setDataSource(table);
//     rptSample::get().move(0, 600);  // twips
//     rptSample::get().show();          // or printReport() without a dialog
//
// The preview pages through the report, zooms, prints with the standard
// print dialog and exports to PDF. Printing without a dialog goes through
// the print sink (ReportOutput.h), so tests record what printed. Failures
// (a missing column, a printer that is missing or fails, a PDF that cannot
// be written) raise DataReport_Error; unless the handler turns showEvent
// off, the runtime shows them in a message box, a printer failure once per
// user action however many reports that action prints. None ends the program.
class DataReport : public Form {
    Q_OBJECT
public:
    DataReport(const QString& name, const report::Layout& layout);
    ~DataReport() override;

    const report::Layout& layout() const { return m_layout; }

    // The table whose rows the detail band prints; the binding stays until
    // the next one (unloading keeps it).
    void setDataSource(RecordTableRef table);
    RecordTableRef dataSource() const { return m_table; }

    // Shows the preview, rendered afresh from the table's current rows, and
    // brings it to the front; modeless, it returns at once.
    void show();
    // Visible = true shows the preview, false hides it.
    void setVisible(bool visible);

    // The report as it prints now (rendered afresh from the bound table).
    const report::Rendering& refresh();
    // The last rendering (made when it was last shown, printed or exported).
    const report::Rendering& rendering();

    // Prints every page, with the standard print dialog or straight to the
    // default printer; true when it printed. Does not load the window.
    bool printReport(bool showDialog = false);
    // Writes the report to a PDF file; true when written.
    bool exportPdf(const QString& path);
    // Asks for a file name (the save dialog) and writes the PDF there.
    bool exportReport();

    // The preview (pages counted from 1; the zoom in percent of full size).
    int currentPage() const { return m_page; }
    int pageCount();
    void showPage(int page);
    void nextPage() { showPage(m_page + 1); }
    void previousPage() { showPage(m_page - 1); }
    void firstPage() { showPage(1); }
    void lastPage() { showPage(pageCount()); }
    enum class Fit { None, WholePage, PageWidth };
    void setZoom(int percent);
    void setFit(Fit fit);
    int zoom() const { return m_zoom; }     // the shown size, in percent
    Fit fit() const { return m_fit; }

    // The preview's own controls.
    CommandButton* cmdFirst = nullptr;
    CommandButton* cmdPrevious = nullptr;
    Label* lblPage = nullptr;
    CommandButton* cmdNext = nullptr;
    CommandButton* cmdLast = nullptr;
    ComboBox* cboZoom = nullptr;
    CommandButton* cmdPrint = nullptr;
    CommandButton* cmdExport = nullptr;
    CommandButton* cmdClose = nullptr;

    // Tests: the date "%D" prints (today when not set).
    static void setToday(std::optional<QDate> date);

    // The report window registered under a name (REGISTER_FORM), loaded;
    // code of another subsystem binds and shows a report this way. Raises
    // RuntimeError 91 when no report of that name exists.
    static DataReport& byName(const QString& name);

protected:
    // The report's events.
    virtual void DataReport_Activate() {}
    virtual void DataReport_Error(int /*number*/, const QString& /*description*/, bool& /*showEvent*/) {}
    virtual void DataReport_QueryClose(bool& /*cancel*/, int /*closeMode*/) {}
    virtual void DataReport_Terminate() {}

    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void raiseError(int number, const QString& description, bool printerFailure = false);
    void updatePreview();
    void applyZoom();
    void onZoomChosen();

    report::Layout m_layout;
    RecordTableRef m_table;
    std::optional<report::Rendering> m_rendering;
    int m_page = 1;
    int m_zoom = 100;
    Fit m_fit = Fit::None;
    bool m_syncingZoom = false;
    QScrollArea* m_scroll = nullptr;
    ReportPageView* m_view = nullptr;
};

// The default instance of a report class T.
template <class T>
class DataReportT : public FormT<T, DataReport> {
public:
    DataReportT(const QString& name, const report::Layout& layout) : FormT<T, DataReport>(name, layout) {}
};
