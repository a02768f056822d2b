#pragma once

#include "application/DiscretionWindow.h"

// "Discretion : Revised Case": nineteen fixed items (lblRule), each with the
// figure of the revised drawing (txtRule, column B), that of the sanctioned
// drawing (txtRuleC, column C) and the architect's remark (txtRuleD,
// column D). Columns B and C take digits and "." only and show two decimals
// once left. The save-all sequence collects the rows as the DISC-REV
// section, the reader puts them back, and Print shows them in the report
// rptDiscretionRevCase.
//
// frmDiscretionrevisedCase_layout.cpp builds the controls;
// frmDiscretionrevisedCase.cpp holds the handlers and procedures.
class frmDiscretionrevisedCase : public FormT<frmDiscretionrevisedCase, DiscretionWindow> {
public:
    frmDiscretionrevisedCase();

    Label* lblHeadNo = nullptr;
    Label* lblHeadItem = nullptr;
    Label* lblHeadB = nullptr;
    Label* lblHeadC = nullptr;
    Label* lblHeadD = nullptr;
    ControlArray<Label> lblNo;          // 0 to 18: "1" to "19"
    ControlArray<Label> lblRule;        // 0 to 18: the item texts
    ControlArray<TextBox> txtRule;      // column B
    ControlArray<TextBox> txtRuleC;     // column C
    ControlArray<TextBox> txtRuleD;     // column D

    // Public procedures (and setBGColor).
    // Rebuilds mdlProject::strDiscRevXML from the rows.
    void setDiscretionForSave();
    // Fills a new table of 19 rows (SRNO, RULE, FLDB, FLDC, FLDD, trimmed),
    // binds it to rptDiscretionRevCase and places that report; shows nothing.
    void setRPTDiscretionPrint();

    // Handlers of columns B and C.
    void txtRule_KeyPress(int Index, int& keyAscii);
    void txtRuleC_KeyPress(int Index, int& keyAscii);
    void txtRule_LostFocus(int Index);
    void txtRuleC_LostFocus(int Index);

protected:
    void createControls(QWidget* surface) override;
    void fillReport() override { setRPTDiscretionPrint(); }

private:
    void wireHandlers();
    static void FormatAmount(TextBox* box);
};
