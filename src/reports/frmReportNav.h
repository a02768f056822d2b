#pragma once

#include "platform/Form.h"

// The page navigator of the Annexure A preview: a child window of the main
// window whose only controls are the strip Frame11 near its bottom, with
// "First", the page buttons "1" to "5" and "Last" (button "6" is hidden and
// disabled). The page previews lie over the window; a page button hides the
// page on screen and shows its own, which turns white. A click on the
// window's background shows page 1 again.
//
// frmReportNav_layout.cpp builds the controls; frmReportNav.cpp holds the
// handlers.
class frmReportNav : public FormT<frmReportNav> {
public:
    frmReportNav();

    Frame* Frame11 = nullptr;
    CommandButton* cmdNavPrev = nullptr;       // "First"
    CommandButton* cmdNavNext = nullptr;       // "Last"
    ControlArray<CommandButton> cmdFormNo;     // 0 to 5: "1" to "6"

    // The window's back colour and its painted controls.
    void setBGColor();

    void cmdFormNo_Click(int Index);
    void cmdNavPrev_Click();
    void cmdNavNext_Click();
    void Form_Click();
    void Form_DblClick();

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFirstPage();
    bool m_afterDoubleClick = false;
};
