#pragma once

#include "ulc/mdlULC.h"

#include "platform/DataGrid.h"
#include "platform/Form.h"

class QWidget;

// "ULC Order Under Section 8 (4)" for the current extract (the row of
// rsULCDetails the scrutiny window stands on): the order's case number and
// result date, the applicant, one row of land-record figures per plot the
// applicant owns (tables A and B, straight in rsUS84Table through the grid)
// and table C, whose total area under ownership is the sum of the plot
// areas and whose surplus is computed from it. Save stores the header in
// rsUS84; the scrutiny window's Details shows the window and runs fillUS84.
// The window works on the extract it was filled for, even after the
// scrutiny window has moved on to another one.
class frmUS84 : public FormT<frmUS84> {
public:
    frmUS84();

    Frame* fraExt = nullptr;
    TextBox* txtCaseNumber = nullptr;
    DatePicker* dtpResultDate = nullptr;
    TextBox* txtApplicantName = nullptr;
    TextBox* txtApplicantAddress = nullptr;
    TextBox* txtNoOfPlotOwnedByApplicant = nullptr;
    DataGrid* dgdTableAB = nullptr;
    Label* lblTotalArea = nullptr;
    TextBox* txtTotAreaOwnerShip = nullptr;
    TextBox* txtAreaDeduction = nullptr;
    TextBox* txtGreenBelt = nullptr;
    TextBox* txtSurplusArea = nullptr;
    TextBox* txtSurveyNo = nullptr;
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdClose = nullptr;
    ControlArray<Label> Label1;

    // Shows the current extract's saved header (empty boxes when it has
    // none) and plot rows, and computes the total and the surplus; the
    // window then belongs to that extract.
    void fillUS84();
    // Replaces the header row of the window's extract with its values.
    void saveUS84();
    // Makes the plot rows of the window's extract match the plot count:
    // rows 1 to n with empty figures. Rows that already match the count are
    // kept; a refused count goes back to the last one taken.
    void FillRecords();
    // After a relation save renumbered the extracts: the window keeps to its
    // extract under the new number, and closes when its extract was closed.
    void followExtract();

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;

private:
    void wireHandlers();
    void colRsUS84TbaleSetting();
    void setLblTotalArea();
    void getTotalArea();
    void getSurplus();
    void showTotal(const QString& total);
    void areaBox_Change(TextBox* box);
    void txtTotAreaOwnerShip_Change();
    void txtNoOfPlotOwnedByApplicant_Validate(bool& cancel);
    void bindPlots(qint32 extNo);
    int plotRows(qint32 extNo);
    void refuseCount();

    QWidget* m_totalRow = nullptr;   // the strip under the grid that holds lblTotalArea
    bool m_clearing = false;         // boxes emptied by a fill take no blank rule
    mdlULC::ShownExtract m_extract;  // the extract whose order the window shows
    QString m_acceptedCount;         // the plot count last taken (fill or rebuild)
};
