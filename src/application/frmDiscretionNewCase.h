#pragma once

#include "application/DiscretionWindow.h"

// "Discretion : New Case": fifteen fixed rules, each with the architect's
// remark (txtRule(0) to txtRule(14)). The save-all sequence collects the
// remarks as the DISC-NEW section, the reader puts them back, and Print
// shows them in the report rptDiscretionNewCase.
//
// frmDiscretionNewCase_layout.cpp builds the controls; frmDiscretionNewCase.cpp
// holds the procedures.
class frmDiscretionNewCase : public FormT<frmDiscretionNewCase, DiscretionWindow> {
public:
    frmDiscretionNewCase();

    Label* lblHeadNo = nullptr;
    Label* lblHeadRule = nullptr;
    Label* lblHeadRemarks = nullptr;
    ControlArray<Label> lblNo;          // 0 to 14: "1" to "15"
    ControlArray<Label> lblRule;        // 0 to 14: the rule texts
    ControlArray<TextBox> txtRule;      // 0 to 14: the remarks

    // Public procedures (and setBGColor).
    // Rebuilds mdlProject::strDiscNewXML from the remarks.
    void setDiscretionNewForSave();
    // Fills a new one-row table (FLD1 to FLD15, the trimmed remarks), binds
    // it to rptDiscretionNewCase and places that report; shows nothing.
    void setRptDiscretion();

protected:
    void createControls(QWidget* surface) override;
    void fillReport() override { setRptDiscretion(); }
};
