/*
 * Builds the one-row record tables the reports print from, reading values straight from the
 * controls of the application windows. For Annexure A, FillAnnexureA creates a table from the
 * column list and fills each column from its source control. SetYesNoValues then overwrites the
 * yes/no columns from the option buttons of frmAnnexureA and AnnexureACont. Finally the table
 * becomes rsAnnexure, and SetupAnnexureReports binds the six pages to it. The letter, payment and
 * checklist fillers follow the same build, fill and update steps for rsReciept, rsPayment and
 * rsDocChkList.
 */
#include "reports/rptAnnexture.h"

#include "platform/Convert.h"
#include "platform/DataReport.h"
#include "platform/FormRegistry.h"
#include "platform/MessageService.h"
#include "platform/ReportFillers.h"
#include "platform/RuntimeError.h"
#include "shell/ProposalState.h"

namespace rptAnnexture {

// The fillers the print-selection window runs by name. A fill of the
// Annexure A that fails has said why; its pages are then not printed.
REGISTER_FILLER("FillAnnexureA", [] {
    // The print path records a skip only when the filler throws, so a false result is turned into
    // a RuntimeError here. By then FillAnnexureA has already shown its own message.
    if (!FillAnnexureA())
        throw RuntimeError(5, QStringLiteral("The Particulars of Development could not be read from the form."));
});
REGISTER_FILLER("FillPaymentDetails", FillPaymentDetails);
REGISTER_FILLER("PrintDocCheckList", PrintDocCheckList);

// What the application windows' buttons run by name.
REGISTER_CALL(rptAnnexture, FillAnnexureA, [] { return FillAnnexureA(); });
REGISTER_CALL(rptAnnexture, FillReciept, [] { FillReciept(); });
REGISTER_CALL(rptAnnexture, EmptyReportProc, [] { EmptyReportProc(); });
// FillReciept only builds rsReciept; binding it to the report is this separate call.
REGISTER_CALL(rptAnnexture, BindReciept, [] { DataReport::byName(QStringLiteral("rptReciept")).setDataSource(rsReciept); });

namespace {

// These are the texts written into yes/no columns: YES, NO, or -- when neither button of the
// question is chosen.
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");
const QString kNeither = QStringLiteral("--");

bool chosen(Control* c)
{
    // A control that is not an option button counts as not chosen, and so does a null pointer,
    // since dynamic_cast of a null pointer gives null.
    auto* o = dynamic_cast<OptionButton*>(c);
    return o && o->value();
}

// The No button of a pair: the Yes button's name with "N" for its last letter.
QString noButtonOf(const QString& yesName) { return yesName.left(yesName.size() - 1) + QLatin1Char('N'); }

QString yesNoOfPair(const QString& window, const QString& yesName)
{
    // The Yes button is fetched with ControlOf, while the No button is looked up with FindControl
    // and may be absent; in that case only YES or -- can result.
    if (chosen(&forms::ControlOf(window, yesName)))
        return kYes;
    if (chosen(forms::FindControl(window, noButtonOf(yesName))))
        return kNo;
    return kNeither;
}

QString yesNoOfArray(const QString& window, const QString& name)
{
    // In an option array, index 1 is Yes and index 0 is No.
    if (chosen(&forms::ControlOf(window, name, 1)))
        return kYes;
    if (chosen(&forms::ControlOf(window, name, 0)))
        return kNo;
    return kNeither;
}

bool firstStreetShown()
{
    // The first-street fields count only while the width box is visible; otherwise FirstStreet and
    // StreetLabel columns get an empty string.
    return ctl::IsVisible(forms::ControlOf(QStringLiteral("frmAnnexureA"), QStringLiteral("txtFstStreetWidth")).widget());
}

// The value a column receives from the live controls; nothing for the
// columns that SetYesNoValues decides and for those no control feeds.
std::optional<QString> valueOf(const AnnexureColumn& c)
{
    // A null window or source name becomes an empty string before any lookup.
    const QString window = QString::fromLatin1(c.window ? c.window : "");
    const QString source = QString::fromLatin1(c.source ? c.source : "");
    switch (c.kind) {
    case Source::Text:
        return forms::Text(window, source);
    case Source::TrimmedText:
        return convert::TrimBlanks(forms::Text(window, source));
    case Source::Date: {
        Control& picker = forms::ControlOf(window, source);
        if (auto* d = dynamic_cast<DatePicker*>(&picker))
            return convert::FormatDate(d->value().date());
        // A control that is not a DatePicker gives its text as it stands, without date formatting.
        return picker.controlText();
    }
    case Source::YesNoArray:
        return yesNoOfArray(window, source);
    case Source::YesNoPair:
        return yesNoOfPair(window, source);
    case Source::FirstStreet:
        return firstStreetShown() ? forms::Text(window, source) : QString();
    case Source::StreetLabel:
        // StreetLabel writes the source string itself as a label, not a control's text.
        return firstStreetShown() ? source : QString();
    case Source::ByPass:
    case Source::Empty:
        break;
    }
    // ByPass and Empty give no value, so their fields keep whatever the new row holds until
    // SetYesNoValues.
    return std::nullopt;
}

bool isArrayQuestion(const QString& name)
{
    // Columns whose names start with Is, case ignored, and the one named column are answered from
    // option arrays; every other yes/no column is a Yes/No pair.
    return name.startsWith(QLatin1String("Is"), Qt::CaseInsensitive)
           || name.compare(QLatin1String("ApplicableProvInAppendixN"), Qt::CaseInsensitive) == 0;
}

QList<OptionState> optionButtons(Form& window)
{
    QList<OptionState> buttons;
    // The name, index and state of each option button are kept so they can be matched against
    // column names.
    for (Control* c : window.controls())
        if (c->kind() == ControlKind::OptionButton)
            buttons.append({c->Name, c->Index, chosen(c)});
    return buttons;
}

// After a failed fill no page may show or print an earlier or partial record.
void dropRecord()
{
    // rsAnnexure is cleared, each loaded page is unbound and hidden, and the navigator is
    // unloaded. Pages that are not loaded are left alone.
    rsAnnexure.reset();
    for (const QString& page : AnnexurePages()) {
        if (Form* f = forms::Find(page); f && f->isLoaded()) {
            auto& report = dynamic_cast<DataReport&>(*f);
            report.setDataSource(nullptr);
            report.hide();
        }
    }
    if (Form* nav = forms::Find(QStringLiteral("frmReportNav")); nav && nav->isLoaded())
        nav->unload();
}

void placeReport(DataReport& report, int left, int top, int width, int height)
{
    report.setHeight(height);
    report.setWidth(width);
    report.setTop(top);
    report.setLeft(left);
}

RecordTableRef oneRowTable(const QList<std::pair<QString, int>>& columns)
{
    auto table = std::make_shared<RecordTable>();
    for (const auto& [name, width] : columns)
        table->appendColumn(name, RecordTable::Text, width, RecordTable::AttrUnspecified);
    // Every column is text. The table is opened and one new row added, so callers can set fields
    // of that row by position or name and then update.
    table->open();
    table->addNew();
    return table;
}

} // namespace

std::optional<QString> ArrayAnswer(const QString& column, const QList<OptionState>& buttons)
{
    // The last chosen button with the column's name decides: index 1 gives YES, any other index
    // NO. If such buttons exist but none is chosen, the result is --. With no such button there is
    // no value, so the field is left alone; for example, only IsX(0) chosen gives NO.
    if (!isArrayQuestion(column))
        return std::nullopt;
    std::optional<QString> value;
    for (const OptionState& b : buttons) {
        if (b.name.compare(column, Qt::CaseInsensitive) != 0)
            continue;
        if (!value)
            value = kNeither;
        if (b.chosen)
            value = b.index == 1 ? kYes : kNo;
    }
    return value;
}

std::optional<QString> PairAnswer(const QString& column, const QList<OptionState>& buttons)
{
    if (isArrayQuestion(column))
        return std::nullopt;
    // The No name swaps the last letter for N, so column QxY is paired with button QxN.
    const QString noName = noButtonOf(column);
    std::optional<QString> value;
    for (const OptionState& b : buttons) {
        if (b.name.compare(column, Qt::CaseInsensitive) != 0)
            continue;
        if (!value)
            value = kNeither;
        if (b.chosen)
            value = kYes;
        // A chosen No button anywhere in the list overrides, so with both buttons chosen the
        // answer is NO.
        for (const OptionState& no : buttons)
            if (no.chosen && no.name.compare(noName, Qt::CaseInsensitive) == 0)
                value = kNo;
    }
    return value;
}

const QStringList& AnnexurePages()
{
    static const QStringList pages{
        QStringLiteral("rptAnnexutreA"),  QStringLiteral("rptAnnexutreA1"), QStringLiteral("rptAnnexutreA2"),
        QStringLiteral("rptAnnexutreA3"), QStringLiteral("rptAnnexutreA4"), QStringLiteral("rptAnnexutreA5"),
    };
    return pages;
}

bool FillAnnexureA()
{
    // Fills from the full column list of AnnexureColumns().
    return FillAnnexureA(AnnexureColumns());
}

bool FillAnnexureA(const QList<AnnexureColumn>& columns)
{
    try {
        QList<std::pair<QString, int>> names;
        // The table's column order is the list's order, so field i below belongs to columns[i].
        for (const AnnexureColumn& c : columns)
            names.append({QString::fromLatin1(c.column), c.width});
        RecordTableRef record = oneRowTable(names);
        for (int i = 0; i < columns.size(); ++i)
            if (const std::optional<QString> v = valueOf(columns[i]))
                record->setField(i, *v);
        // The row is saved before SetYesNoValues, which moves to the first row and overwrites its
        // yes/no fields.
        record->update();
        SetYesNoValues(*record);
        EmptyReportProc();

        // When printing straight to the printer, the navigator and the first page are bound and
        // sized but not shown.
        if (!mdlProject::blnPrintDirect) {
            Form& nav = forms::Get(QStringLiteral("frmReportNav"));
            nav.setTop(0);
            nav.setLeft(0);
            // Each print brings the navigator in front of the windows that
            // were brought forward since the last one, so it can be clicked.
            nav.show();
        }
        // rsAnnexure is replaced only once filling succeeded. SetupAnnexureReports then binds and
        // hides all six pages, so the first page is shown again just below.
        rsAnnexure = record;
        SetupAnnexureReports();
        DataReport& first = DataReport::byName(AnnexurePages().first());
        first.setTop(0);
        first.setLeft(0);
        first.setHeight(9500);
        first.setWidth(15000);
        if (!mdlProject::blnPrintDirect)
            first.show();
        return true;
    } catch (const RuntimeError& e) {
        // The message puts the description first and the number after a dash, for example text -
        // 5; other exceptions get the number 0.
        dropRecord();
        msg::MsgBox(e.description() + QStringLiteral(" - ") + QString::number(e.number()), msg::vbOKOnly);
    } catch (const std::exception& e) {
        dropRecord();
        msg::MsgBox(QString::fromLocal8Bit(e.what()) + QStringLiteral(" - 0"), msg::vbOKOnly);
    }
    return false;
}

void SetYesNoValues(RecordTable& record)
{
    const QList<OptionState> form = optionButtons(forms::Get(QStringLiteral("frmAnnexureA")));
    const QList<OptionState> cont = optionButtons(forms::Get(QStringLiteral("AnnexureACont")));
    record.moveFirst();
    // Array answers draw on the buttons of both windows together. Pairs are read window by window
    // with the continuation second, so its answer wins for a name found in both.
    const int columns = record.columnCount();
    // 1: option arrays of both windows.
    for (int i = 0; i < columns; ++i)
        if (const auto v = ArrayAnswer(record.columnName(i), form + cont))
            record.setField(i, *v);
    // 2 and 3: option pairs of the application form, then of the continuation.
    for (const QList<OptionState>* window : {&form, &cont})
        for (int i = 0; i < columns; ++i)
            if (const auto v = PairAnswer(record.columnName(i), *window))
                record.setField(i, *v);
    // Saves the overwritten yes/no fields.
    record.update();
}

// Does nothing; it is still called after each Annexure fill and can be called by name.
void EmptyReportProc() {}

void SetupAnnexureReports()
{
    QList<DataReport*> pages;
    for (const QString& name : AnnexurePages())
        pages << &DataReport::byName(name);
    // Pages are bound before they are sized and hidden. Since all six end hidden, a caller must
    // show the page it wants.
    for (DataReport* page : pages)
        page->setDataSource(rsAnnexure);
    for (DataReport* page : pages) {
        page->setTop(0);
        page->setLeft(0);
        page->setHeight(9500);
        page->setWidth(15000);
    }
    for (DataReport* page : pages)
        page->setVisible(false);
}

// ---------------------------------------------------------------------------

void FillReciept()
{
    const QString form = QStringLiteral("frmAnnexureA");
    struct LetterColumn {
        const char* column;
        int width;
        const char* control;   // of the application form; nullptr for a fixed text
        const char* fixed;
    };
    // Columns with a control read that box of frmAnnexureA; the others carry fixed dot or dash
    // fillers.
    static const LetterColumn kColumns[] = {
        {"NameOfApplcant", 200, "txtApplicantNm", nullptr},
        {"AddOfApplcant", 250, "txtApplicantAddr", nullptr},
        {"BldgNo", 250, nullptr, "....."},
        {"vilage", 250, nullptr, "----------"},
        {"Sector", 250, "cboSector", nullptr},
        {"wardNO", 250, nullptr, "-------"},
        {"CTSNO", 250, "txtCTSNo", nullptr},
        {"plotno", 250, "txtpltno", nullptr},
        {"FinalPlotNo", 250, "txtFPNo", nullptr},
        {"archName", 250, "txtArchNm", nullptr},
        {"LicNo", 250, "txtRegNm", nullptr},
    };
    QList<std::pair<QString, int>> columns;
    for (const LetterColumn& c : kColumns)
        columns.append({QString::fromLatin1(c.column), c.width});
    RecordTableRef letter = oneRowTable(columns);
    int i = 0;
    for (const LetterColumn& c : kColumns) {
        const QString value = c.control ? forms::Text(form, QString::fromLatin1(c.control)) : QString::fromLatin1(c.fixed);
        // Values are trimmed and upper-cased, fixed texts included, so a box holding plot 12 with
        // trailing blanks prints as PLOT 12.
        letter->setField(i++, convert::TrimBlanks(value).toUpper());
    }
    letter->update();
    rsReciept = letter;
}

// ---------------------------------------------------------------------------

QString PaymentMode()
{
    // The first set button in the order Cash, Cheque, Draft wins, and the cheque button prints as
    // Pay Order. With none set, the mode is empty.
    static const std::pair<const char*, const char*> kModes[] = {
        {"OptCash", "Cash"}, {"OptCheque", "Pay Order"}, {"OptDraft", "Draft"}};
    for (const auto& [button, mode] : kModes)
        if (forms::Value(QStringLiteral("frmPayDetail"), QString::fromLatin1(button)) == 1)
            return QString::fromLatin1(mode);
    return QString();
}

void FillPaymentDetails()
{
    const QString window = QStringLiteral("frmPayDetail");
    // Column and the box that feeds it; PayMode and PayDate are filled apart.
    static const std::pair<const char*, const char*> kColumns[] = {
        {"AreaDevResi", "txtArea"},
        {"RateDevResi", "txtRate"},
        {"AmtDevResi", "txtTotal"},
        {"AreaDevComm", "txtDevAreaC"},
        {"RateDevComm", "txtDevRateC"},
        {"AmtDevComm", "txtDevAmtC"},
        {"AreaDevInd", "txtDevAreaI"},
        {"RateDevInd", "txtDevRateI"},
        {"AmtDevInd", "txtDevAmtI"},
        {"AreaScuResi", "txtScrutinyRArea"},
        {"RateScuResi", "txtScrutinyRRate"},
        {"AmtScuResi", "txtScrutinyRAmount"},
        {"AreaScuComm", "txtScrutinyCArea"},
        {"RateScuComm", "txtScrutinyCRate"},
        {"AmtScuComm", "txtScrutinyCAmount"},
        {"AreaScuInd", "txtScrutinyIndArea"},
        {"RateScuInd", "txtScrutinyINDRate"},
        {"AmtScuInd", "txtScrutinyINDAmount"},
        {"CompoundFees", "txtCompoundFees"},
        {"Other", "txtOther"},
        {"TotalAmount", "txtGrandTotal"},
        {"PayMode", nullptr},
        {"PayDate", nullptr},
        {"PayOrderNo", "txtChqDraftNo"},
        {"BankName", "txtBankNm"},
        {"BranchName", "txtBranchNm"},
        {"AreaScuResi2", "txtScrutinyRArea2"},
        {"RateScuResi2", "txtScrutinyRRate2"},
        {"AmtScuResi2", "txtScrutinyRAmount2"},
        {"AreaScuComm2", "txtScrutinyCArea2"},
        {"RateScuComm2", "txtScrutinyCRate2"},
        {"AmtScuComm2", "txtScrutinyCAmount2"},
        {"AreaScuInd2", "txtScrutinyIndArea2"},
        {"RateScuInd2", "txtScrutinyINDRate2"},
        {"AmtScuInd2", "txtScrutinyINDAmount2"},
    };
    QList<std::pair<QString, int>> columns;
    for (const auto& [column, box] : kColumns)
        columns.append({QString::fromLatin1(column), 200});
    RecordTableRef payment = oneRowTable(columns);
    int i = 0;
    for (const auto& [column, box] : kColumns) {
        QString value;
        // Only PayMode and PayDate have no box; PayDate comes from the DTPicker1 control and is
        // formatted like the Annexure dates.
        if (box)
            value = forms::Text(window, QString::fromLatin1(box));
        else if (qstrcmp(column, "PayMode") == 0)
            value = PaymentMode();
        else {
            Control& picker = forms::ControlOf(window, QStringLiteral("DTPicker1"));
            auto* d = dynamic_cast<DatePicker*>(&picker);
            value = d ? convert::FormatDate(d->value().date()) : picker.controlText();
        }
        payment->setField(i++, value);
    }
    payment->update();
    rsPayment = payment;

    DataReport& report = DataReport::byName(QStringLiteral("rptPaymentDetails"));
    report.setDataSource(rsPayment);
    // The report is placed 600 below the top at 15000 x 8750, the same as the checklist.
    placeReport(report, 0, 600, 15000, 8750);
}

// ---------------------------------------------------------------------------

void PrintDocCheckList()
{
    // Mandatory documents 1 to 9 on frmDocCheckList (page boxes 0 to 17),
    // conditional documents 1 to 5 on frmDocCheckList1 (boxes 18 to 27);
    // conditional columns 6 to 35 exist for the report's hidden rows.
    struct Group {
        const char* window;
        const char* prefix;
        int width;
        int columns;
        int filled;
        int firstBox;
    };
    // The first window has 9 column pairs, all filled from boxes 0 to 17. The second has 35 pairs,
    // but only 5 are filled, from boxes 18 to 27.
    static const Group kGroups[] = {
        {"frmDocCheckList", "txtpage", 100, 9, 9, 0},
        {"frmDocCheckList1", "mtxtpage", 5, 35, 5, 18},
    };
    QList<std::pair<QString, int>> columns;
    for (const Group& g : kGroups)
        for (int k = 1; k <= g.columns; ++k) {
            // Names run from/to per document: txtpagefrom1, txtpageto1, and so on up to
            // mtxtpageto35.
            columns.append({QStringLiteral("%1from%2").arg(QLatin1String(g.prefix)).arg(k), g.width});
            columns.append({QStringLiteral("%1to%2").arg(QLatin1String(g.prefix)).arg(k), g.width});
        }
    RecordTableRef list = oneRowTable(columns);
    // An empty box prints as --.
    auto dashed = [](const QString& text) { return text.isEmpty() ? kNeither : text; };
    for (const Group& g : kGroups) {
        const QString window = QString::fromLatin1(g.window);
        int box = g.firstBox;
        for (int k = 1; k <= g.filled; ++k) {
            const QString from = QStringLiteral("%1from%2").arg(QLatin1String(g.prefix)).arg(k);
            const QString to = QStringLiteral("%1to%2").arg(QLatin1String(g.prefix)).arg(k);
            // box advances twice per document, so document k of the first window reads boxes
            // 2(k-1) and 2(k-1)+1; for example, document 3 reads boxes 4 and 5.
            list->setField(from, dashed(forms::Text(window, QStringLiteral("txtDocPageNo"), box++)));
            list->setField(to, dashed(forms::Text(window, QStringLiteral("txtDocPageNo"), box++)));
        }
    }
    list->update();
    rsDocChkList = list;
    // The two columns it checks were already given -- above when their boxes were empty.
    SetDocChkListDefaults();

    DataReport& report = DataReport::byName(QStringLiteral("rptDocChecklist"));
    report.setDataSource(rsDocChkList);
    placeReport(report, 0, 600, 15000, 8750);
    // Unlike the payment report, the checklist is shown as soon as it is filled.
    report.show();
}

void SetDocChkListDefaults()
{
    // Without a table or a row there is nothing to fill in.
    if (!rsDocChkList || rsDocChkList->recordCount() == 0)
        return;
    rsDocChkList->moveFirst();
    for (const char* column : {"txtpagefrom1", "txtpageto1"}) {
        const QVariant v = rsDocChkList->field(QString::fromLatin1(column));
        // A null field and an empty one both count as blank.
        if (v.isNull() || v.toString().isEmpty())
            rsDocChkList->setField(QString::fromLatin1(column), kNeither);
    }
    rsDocChkList->update();
}

} // namespace rptAnnexture
