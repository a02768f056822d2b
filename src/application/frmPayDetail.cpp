// The payment window's handlers: load step, pay mode, the amounts and the
// total, the save with its checks, print and close. The controls and fee
// rows are in frmPayDetail_layout.cpp.

#include "application/frmPayDetail.h"

#include "application/PaymentRules.h"
#include "application/ProposalSections.h"
#include "application/SaveAll.h"
#include "platform/Convert.h"
#include "platform/DataReport.h"
#include "platform/FormRegistry.h"
#include "platform/ReportFillers.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include <QDateTime>

namespace {
// The payment report's filler: fills the report from the boxes as they
// stand and binds it to the report window "rptPaymentDetails".
const QString kPaymentFiller = QStringLiteral("FillPaymentDetails");
} // namespace

REGISTER_FORM(frmPayDetail);
// The save-all sequence's first step; a refused payment stops it.
REGISTER_PROCEDURE(frmPayDetail, cmdSave_Click);
REGISTER_CALL(frmPayDetail, ShowAfterSave, [] { frmPayDetail::instance().ShowAfterSave(); });

frmPayDetail::frmPayDetail() : FormT(QStringLiteral("frmPayDetail"), Kind::MdiChild)
{
    setHoldsProposalData(true);
    // The close box hides as the visible Close does (the hidden one ends the program).
    setCloseBox([this] { Command9_Click(); });
}

QList<frmPayDetail::FeeRow> frmPayDetail::feeRows() const
{
    const auto box = [this](const char* name) { return static_cast<TextBox*>(control(QLatin1String(name))); };
    QList<FeeRow> rows;
    for (const payment::FeeRowBoxes& r : payment::kFeeRows)
        rows.append({box(r.area), box(r.rate), box(r.amount), r.rateWorksOutAsItChanges});
    return rows;
}

// ---------------------------------------------------------------------------
// Handlers, made anew at each load

void frmPayDetail::wireHandlers()
{
    Command5->Click = [this] { Command5_Click(); };
    Command9->Click = [this] { Command9_Click(); };
    cmdPrint->Click = [this] { cmdPrint_Click(); };
    cmdClose->Click = [this] { cmdClose_Click(); };
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdSaveALL->Click = [] { mdlProject::SaveAll(); };
    cmdNext->Click = [this] { cmdNext_Click(); };
    cmdPrevious->Click = [this] { cmdPrevious_Click(); };
    OptCash->Click = [this] { OptCash_Click(); };
    OptCheque->Click = [this] { OptCheque_Click(); };

    // The fee rows: one handler family for every row. The unseen rate of the
    // development row C1 has no Change handler; it computes when left.
    for (const FeeRow& fee : feeRows()) {
        fee.area->Change = [this, fee] { feeBox_Change(fee.area, fee.rate, fee.amount); };
        if (fee.rateWorksOutAsItChanges)
            fee.rate->Change = [this, fee] { feeBox_Change(fee.rate, fee.area, fee.amount); };
        fee.area->LostFocus = [this, fee] { typedAmount_LostFocus(fee.area); };
        if (fee.rateWorksOutAsItChanges)
            fee.rate->LostFocus = [this, fee] { typedAmount_LostFocus(fee.rate); };
        fee.amount->Change = [this, fee] { amount_Change(fee.amount); };
    }
    txtRate->LostFocus = [this] { txtRate_LostFocus(); };
    for (TextBox* fee : {txtCompoundFees, txtOther}) {
        fee->Change = [this, fee] { fee_Change(fee); };
        fee->LostFocus = [this, fee] { typedAmount_LostFocus(fee); };
    }
}

// ---------------------------------------------------------------------------
// Load step, colours and keys

void frmPayDetail::Form_Load()
{
    setCaption(QStringLiteral("Payment Detail"));
    OptCash->setValue(true);
    DTPicker1->setValue(QDateTime::currentDateTime());
    cmdNext->setEnabled(false);
    cmdPrevious->setEnabled(false);
    txtArea->setText(QString::number(mdlProject::intAreaAllowed));
    move(0, 0);
    setBGColor();
    // Without the payment report's filler there is nothing to preview.
    Command5->setEnabled(fillers::IsRegistered(kPaymentFiller));
}

void frmPayDetail::setBGColor()
{
    using mdlProject::FormBackColor;
    setBackColor(FormBackColor);
    for (QWidget* w : {static_cast<QWidget*>(frmPayDet), static_cast<QWidget*>(frmChequeDetail),
                       static_cast<QWidget*>(frmPayMode), static_cast<QWidget*>(OptCash),
                       static_cast<QWidget*>(OptCheque)})
        ctl::SetBackColor(w, FormBackColor);
    ctl::SetBackColor(fraHead, mdlProject::HeaderBackColor);
}

void frmPayDetail::Form_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode == 13)
        keys::QueueTab();
}

void frmPayDetail::Form_KeyPress(int& keyAscii)
{
    keyAscii = mdlProject::FilterSpecialKey(keyAscii);
}

// ---------------------------------------------------------------------------
// Pay mode

void frmPayDetail::OptCash_Click()
{
    // The bank boxes keep what they hold.
    frmChequeDetail->hide();
}

void frmPayDetail::OptCheque_Click()
{
    frmChequeDetail->show();
    lblName->setText(QStringLiteral("Pay Order No."));
}

// ---------------------------------------------------------------------------
// Amounts and the total

void frmPayDetail::feeBox_Change(TextBox* box, TextBox* other, TextBox* amount)
{
    mdlProject::CalcAmount(box, other, amount, true);
    // An area or rate that is cleared, or that is no number, leaves no
    // amount behind (nor in the total).
    if (payment::RowAmount(box->text(), other->text()).isEmpty())
        amount->setText(QString());
}

void frmPayDetail::txtRate_LostFocus()
{
    feeBox_Change(txtRate, txtArea, txtTotal);
}

void frmPayDetail::amount_Change(TextBox* amount)
{
    CalcGrandTotal();
    FormatAmount(amount);
}

void frmPayDetail::fee_Change(TextBox* fee)
{
    mdlProject::CalcAmount(fee, fee, fee, false);
    CalcGrandTotal();
}

// Leaving a box the user typed into shows its value as an amount. A value
// the program put there (read from a file) stays as it is, so opening and
// saving a proposal changes nothing the user did not touch.
void frmPayDetail::typedAmount_LostFocus(TextBox* box)
{
    if (box->isModified())
        FormatAmount(box);
}

void frmPayDetail::FormatAmount(TextBox* box)
{
    box->setText(payment::FormatAmount(box->text()));
}

// The eleven amounts: the compound wall and other fees, the nine row
// amounts (the unseen development rows included).
void frmPayDetail::CalcGrandTotal()
{
    QStringList amounts;
    for (TextBox* b : {txtCompoundFees, txtOther, txtScrutinyCAmount, txtScrutinyRAmount, txtScrutinyINDAmount,
                       txtDevAmtI, txtDevAmtC, txtTotal, txtScrutinyCAmount2, txtScrutinyINDAmount2, txtScrutinyRAmount2})
        amounts << b->text();
    txtGrandTotal->setText(payment::GrandTotal(amounts));
}

// ---------------------------------------------------------------------------
// Save

bool frmPayDetail::cmdSave_Click()
{
    // Not the date held in place of one left half typed.
    return Form::finishEntries(this) && SaveData();
}

bool frmPayDetail::SaveData()
{
    if (!isLoaded())
        m_broughtUpBySave = true;
    load();
    // Every blank box (blanks, tabs and line breaks alone), unseen ones
    // included, is saved as "0.00"; the boxes' handlers recompute the
    // amounts and the total along the way.
    for (Control* c : controls()) {
        auto* box = dynamic_cast<TextBox*>(c);
        if (box && convert::TrimValueBlanks(box->text()).isEmpty())
            box->setText(QStringLiteral("0.00"));
    }
    if (!validate())
        return false;

    // The values as the file codes them: the fee texts as they stand, the
    // pay mode, the date as "dd/MM/yyyy", the bank details trimmed.
    using namespace proposalfile;
    QStringList values;
    for (const Field& field : PaymentDetail().fields)
        values << FieldValues(PaymentDetail(), field).join(QLatin1Char('#'));
    mdlProject::strPayDetail2 = payment::PayDetail2Text(values.mid(kPayDetailFields, kPayDetail2Fields));
    forms::SetText(QStringLiteral("frmAnnexureA"), QStringLiteral("txtPayDetail"),
                   values.mid(0, kPayDetailFields).join(QStringLiteral("$$")));
    return true;
}

bool frmPayDetail::validate()
{
    load();
    const auto refusal = payment::SaveRefusal(txtRate->text(), OptCash->value(), txtChqDraftNo->text(),
                                              txtBankNm->text(), txtBranchNm->text());
    if (!refusal)
        return true;
    auto* box = static_cast<TextBox*>(control(QLatin1String(payment::BoxControl(refusal->box))));
    msg::MsgBox(payment::SpecialCharacterMessage, msg::vbInformation + msg::vbOKOnly, refusal->title);
    box->setText(QString());
    // The window comes to the front, also when it was hidden (an opened
    // proposal), with the box to correct focused (a box never shown, the
    // unseen rate, cannot take it).
    show();
    setFocus();
    ctl::SetFocus(box);
    return false;
}

void frmPayDetail::ShowAfterSave()
{
    if (!m_broughtUpBySave || !isLoaded())
        return;
    m_broughtUpBySave = false;
    show();
    ctl::SetFocus(txtScrutinyRArea);
}

// ---------------------------------------------------------------------------
// Print, close and the hidden bar

bool frmPayDetail::cmdPrint_Click()
{
    load();
    // Not the date held in place of one left half typed.
    if (!Form::finishEntries(this))
        return false;
    if (fillers::IsRegistered(kPaymentFiller))
        fillers::Run(kPaymentFiller);
    mdlProject::blnPaymentReport = true;
    return true;
}

void frmPayDetail::Command5_Click()
{
    if (!cmdPrint_Click())
        return;
    if (auto* report = dynamic_cast<DataReport*>(forms::Find(QStringLiteral("rptPaymentDetails")))) {
        report->show();
        report->bringToFront();
    }
}

void frmPayDetail::Command9_Click()
{
    m_broughtUpBySave = false;
    hide();
}

void frmPayDetail::cmdClose_Click()
{
    mdlProject::ExitApplication();
}
