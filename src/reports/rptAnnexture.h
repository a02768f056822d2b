#pragma once

#include "platform/RecordTable.h"

#include <QList>
#include <QString>

#include <optional>

// The report fillers: each copies the current values of a window's controls
// (never the proposal file) into a one-row record table, reached by name
// through the form registry, and binds it to its report (Reports.h).
// Record tables keep texts of any length.
namespace rptAnnexture {

// ---- Annexure A ------------------------------------------------------------

// How a column of the Annexure A record gets its value.
enum class Source {
    Text,          // the control's text as the window shows it
    TrimmedText,   // the text without blanks at either end
    Date,          // a date picker's date, "dd/MM/yyyy"
    YesNoArray,    // "YES" (element 1 chosen), "NO" (element 0), "--"
    YesNoPair,     // "YES" (the Y button chosen), "NO" (its N button), "--"
    ByPass,        // decided by SetYesNoValues from the option buttons of the column's name
    FirstStreet,   // the control's text while txtFstStreetWidth is shown, else empty
    StreetLabel,   // the column's fixed text while txtFstStreetWidth is shown, else empty
    Empty,         // no field of either window feeds it: prints nothing
};

struct AnnexureColumn {
    const char* column;   // also the name the pages bind to
    int width;            // declared width (values are never cut)
    const char* window;   // "frmAnnexureA" or "AnnexureACont"; nullptr for none
    const char* source;   // the control (the Y button of a pair); for StreetLabel the text
    Source kind;
};

// The 162 columns of rsAnnexure, in order.
const QList<AnnexureColumn>& AnnexureColumns();

// The record of the last Annexure A print: one row, replaced by each print.
inline RecordTableRef rsAnnexure;

// The six report pages in page order.
const QStringList& AnnexurePages();

// The answer a pass gives one column from the option buttons of a window
// (name, array index, chosen), or nothing when no button matches:
// ArrayAnswer for the option arrays (names beginning with "Is", and
// ApplicableProvInAppendixN): "YES" for element 1 chosen, "NO" for element 0,
// else "--"; PairAnswer for the other buttons: "YES" for the Y button of the
// column's name, then "NO" when the button whose name ends in "N" instead is
// chosen (so "NO" wins when both are), else "--". Names in any case.
struct OptionState {
    QString name;
    int index = -1;
    bool chosen = false;
};
std::optional<QString> ArrayAnswer(const QString& column, const QList<OptionState>& buttons);
std::optional<QString> PairAnswer(const QString& column, const QList<OptionState>& buttons);

// Fills a new rsAnnexure from both application windows (loading either when
// needed), sets the Yes/No answers, binds the six pages to it and, unless
// mdlProject::blnPrintDirect is set, shows the page navigator and previews
// page 1. A failure is reported ("description - number") and leaves no
// record: rsAnnexure is dropped and the pages are unbound and hidden, so
// nothing of an earlier or partial record can be previewed or printed.
// True when the pages are bound to a complete record.
bool FillAnnexureA();
// The same with another table of columns (tests).
bool FillAnnexureA(const QList<AnnexureColumn>& columns);

// Rewrites the Yes/No columns of the record's row from the option buttons
// of both windows, in three passes: option arrays of both windows, option
// pairs of the application form, option pairs of the continuation.
void SetYesNoValues(RecordTable& record);

// Does nothing (run after the fill, kept for its callers).
void EmptyReportProc();

// Binds the six pages to rsAnnexure, places each at Left 0, Top 0,
// 15000 x 9500 twips and hides it.
void SetupAnnexureReports();

// ---- The application letter --------------------------------------------------

inline RecordTableRef rsReciept;

// Fills a new rsReciept from the application form: its values trimmed and
// in capitals, with the fixed fillers "....." (building number),
// "----------" (village) and "-------" (ward number). Binds nothing.
void FillReciept();

// ---- Payment detail -----------------------------------------------------------

inline RecordTableRef rsPayment;

// The text of the chosen mode of payment of the payment window: "Cash",
// "Pay Order" or "Draft" (empty when none is chosen).
QString PaymentMode();

// Fills a new rsPayment from the payment window (35 columns), binds
// rptPaymentDetails to it and places that report at Left 0, Top 600,
// 15000 x 8750 twips; shows nothing.
void FillPaymentDetails();

// ---- Document checklist -------------------------------------------------------

inline RecordTableRef rsDocChkList;

// Fills a new rsDocChkList from the page boxes of both checklist windows
// (an empty box gives "--"), binds rptDocChecklist, places it at Top 600,
// 15000 x 8750 twips and shows its preview.
void PrintDocCheckList();

// In the current rsDocChkList row, txtpagefrom1 and txtpageto1 become "--"
// when empty.
void SetDocChkListDefaults();

} // namespace rptAnnexture
