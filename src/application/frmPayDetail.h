#pragma once

#include "platform/Form.h"

#include <QList>

class QBoxLayout;

// The payment window "Payment Detail": two sets of scrutiny fees, each three
// rows of area x rate = amount, the grand total, the mode of payment with
// the pay order's bank details, and the payment date. Besides the rows the
// user sees it keeps, never shown, three rows of development permission
// fees, a compound wall fee and other fees: the reader writes them, the
// total adds them and the field string carries them.
//
// Its values go to the proposal file writer as two field strings: the 26
// fields of the application form's hidden box txtPayDetail and the nine of
// mdlProject::strPayDetail2 (see PaymentRules.h for both).
class frmPayDetail : public FormT<frmPayDetail> {
public:
    frmPayDetail();

    // --- header ---------------------------------------------------------
    Frame* fraHead = nullptr;
    CommandButton* Command5 = nullptr;     // print preview
    CommandButton* Command9 = nullptr;     // close (hides)
    // The second header bar, hidden from the start and never shown.
    Frame* Frame29 = nullptr;
    CommandButton* cmdPrint = nullptr;
    CommandButton* cmdPrevious = nullptr;
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdNext = nullptr;
    CommandButton* cmdClose = nullptr;
    CommandButton* cmdSaveALL = nullptr;
    Label* lblAnnextureA = nullptr;
    Label* lblAnnexureB = nullptr;
    Label* lblPayment = nullptr;

    // Labels without a name of their own: captions, headings, the title.
    ControlArray<Label> Label1;

    // --- fees -----------------------------------------------------------
    Frame* frmPayDet = nullptr;
    // A. Scrutiny fees.
    TextBox* txtScrutinyRArea = nullptr;
    TextBox* txtScrutinyRRate = nullptr;
    TextBox* txtScrutinyRAmount = nullptr;
    TextBox* txtScrutinyCArea = nullptr;
    TextBox* txtScrutinyCRate = nullptr;
    TextBox* txtScrutinyCAmount = nullptr;
    TextBox* txtScrutinyIndArea = nullptr;
    TextBox* txtScrutinyINDRate = nullptr;
    TextBox* txtScrutinyINDAmount = nullptr;
    // B. Scrutiny fees (subdivision / amalgamation).
    TextBox* txtScrutinyRArea2 = nullptr;
    TextBox* txtScrutinyRRate2 = nullptr;
    TextBox* txtScrutinyRAmount2 = nullptr;
    TextBox* txtScrutinyCArea2 = nullptr;
    TextBox* txtScrutinyCRate2 = nullptr;
    TextBox* txtScrutinyCAmount2 = nullptr;
    TextBox* txtScrutinyIndArea2 = nullptr;
    TextBox* txtScrutinyINDRate2 = nullptr;
    TextBox* txtScrutinyINDAmount2 = nullptr;
    // Never shown: other fees, compound wall fees, development permission fees.
    TextBox* txtOther = nullptr;
    TextBox* txtCompoundFees = nullptr;
    TextBox* txtArea = nullptr;            // the area allowed for development
    TextBox* txtRate = nullptr;
    TextBox* txtTotal = nullptr;
    TextBox* txtDevAreaC = nullptr;
    TextBox* txtDevRateC = nullptr;
    TextBox* txtDevAmtC = nullptr;
    TextBox* txtDevAreaI = nullptr;
    TextBox* txtDevRateI = nullptr;
    TextBox* txtDevAmtI = nullptr;
    TextBox* txtGrandTotal = nullptr;

    // --- payment --------------------------------------------------------
    Frame* frmPayMode = nullptr;
    OptionButton* OptCash = nullptr;
    OptionButton* OptCheque = nullptr;     // "Pay Order"
    OptionButton* OptDraft = nullptr;      // never shown, never chosen
    Frame* frmChequeDetail = nullptr;      // shown while Pay Order is chosen
    Label* lblName = nullptr;
    TextBox* txtChqDraftNo = nullptr;
    TextBox* txtBankNm = nullptr;
    TextBox* txtBranchNm = nullptr;
    DatePicker* DTPicker1 = nullptr;

    // --- public procedures ----------------------------------------------
    // Runs the exit routine (its button lies on the hidden bar).
    void cmdClose_Click();
    void cmdNext_Click() {}
    void cmdPrevious_Click() {}
    // Runs SaveData and answers it: the save-all sequence runs this first
    // and stops when the payment was refused.
    bool cmdSave_Click();
    // Fills every blank box with "0.00", checks the entries and, when they
    // may be saved, leaves the 26 fields in frmAnnexureA.txtPayDetail and
    // the nine of the second set in strPayDetail2. False when a check refused
    // (it has shown its message); then neither string changes.
    bool SaveData();
    // True when the entries may be saved, else False after a message that
    // empties and focuses the box at fault.
    bool validate();
    // Fills the payment report from the boxes as they stand; false (nothing
    // filled) while the date is left half typed.
    bool cmdPrint_Click();
    // Run by the save-all sequence once a save is over: when a save brought
    // the window up (its first use, showing zeros for the user to
    // complete), it comes to the front with the focus in its first box.
    void ShowAfterSave();

    // One fee row: its area, rate and amount boxes, and whether the rate
    // works the amount out as it changes (else when it is left).
    struct FeeRow {
        TextBox* area;
        TextBox* rate;
        TextBox* amount;
        bool rateWorksOutAsItChanges;
    };
    // The nine rows (payment::kFeeRows), the unseen development-fee rows last.
    QList<FeeRow> feeRows() const;

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void clearProposalData() override { m_broughtUpBySave = false; }

private:
    void buildHeader(QWidget* s);
    void buildFees(QWidget* s);
    void buildPayment(QWidget* s, QBoxLayout* root);
    void setTabOrderOfWindow();
    void wireHandlers();
    void setBGColor();

    void OptCash_Click();
    void OptCheque_Click();
    void Command5_Click();
    void Command9_Click();

    // Area or rate of a row changed: the row's amount anew.
    void feeBox_Change(TextBox* box, TextBox* other, TextBox* amount);
    void txtRate_LostFocus();
    void amount_Change(TextBox* amount);
    void typedAmount_LostFocus(TextBox* box);
    void fee_Change(TextBox* fee);
    void FormatAmount(TextBox* box);
    void CalcGrandTotal();

    // A save loaded the window, and the user has not seen it come forward
    // yet (ShowAfterSave).
    bool m_broughtUpBySave = false;
};
