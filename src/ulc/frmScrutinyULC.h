#pragma once

#include "platform/DataGrid.h"
#include "platform/Form.h"

#include <QStringList>

// "Scrutiny of U.L.C. Order": extract by extract (7/12 extracts first, then
// property cards, numbered together by ExtNo), how the land is divided among
// the owners with its document status, and which ULC order covers it with
// the order's number and remarks; Details opens the window of the order
// kind. The window holds no data of its own: the grids show the shared
// tables rsAreaDivision and rsULCDetails, the option pair says which
// document controls ownership, and Save writes the ULC section string.
//
// Other subsystems reach it by name: the document checklists' ULC icon
// shows it and runs optDocCtrlOwn_Click and cmbExtract_Click, the save-all
// sequence runs optDocCtrlOwn_Click, the reader sets txtNoOfExtranct and
// switches an option on, the relation save runs OrderWindowsFollowExtracts.
class frmScrutinyULC : public FormT<frmScrutinyULC> {
public:
    frmScrutinyULC();

    // Proposal information (copied from the application form at load).
    Frame* fraExt = nullptr;
    TextBox* txtCaseType = nullptr;
    TextBox* txtProposalDate = nullptr;
    TextBox* txtArea = nullptr;
    TextBox* txtProposalNo = nullptr;

    // Document controlling ownership: (0) "7/12 Utara(Extract)", (1) "Property Card".
    Frame* fraDocControlling = nullptr;
    ControlArray<OptionButton> optDocCtrlOwn;

    // Ownership information.
    Frame* fraDetails = nullptr;
    Label* lblNoOfExt = nullptr;
    TextBox* txtNoOfExtranct = nullptr;
    Label* lblSelectExtract = nullptr;
    ComboBox* cmbExtract = nullptr;
    DataGrid* dgdOwner = nullptr;
    DataGrid* dgdULCOrderDetails = nullptr;

    // Floating cell editors of the grids, hidden until placed over a cell.
    ComboBox* cmbDocStatus = nullptr;
    ComboBox* cmbULCORDERDetails = nullptr;
    CommandButton* cmdDetails = nullptr;

    CommandButton* cmdSave = nullptr;
    CommandButton* cmdClose = nullptr;

    // Captions without a name of their own.
    ControlArray<Label> Label1;

    // ---- public procedures ---------------------------------------------------
    // Applies the extract chosen in cmbExtract (item k is ExtNo k + 1; none
    // chosen shows no rows) to both grids and places the in-cell editors.
    void cmbExtract_Click();
    // Save: writes the ULC section string, then shows the same extract again.
    void cmdSave_Click();
    // The rebuild; the option that is on decides, not the index. Labels the
    // count; once an extract editor has filled an area division, saves the
    // chosen kind's extracts again, designates the area-division table of
    // that mode, gives every area-division row an order row and rebuilds the
    // extract list (nothing is chosen in it afterwards).
    void optDocCtrlOwn_Click(int Index);
    // Gives every area-division row an order row (ExtNo and Name); existing
    // order rows keep their kind, number, details and remarks.
    void fillRsULCDetails();
    // After a relation save renumbered the extracts: each open order window
    // keeps to its extract under the new number, or closes with it.
    static void OrderWindowsFollowExtracts();

    // The texts of the stored document status and order kind (list positions).
    static const QStringList& DocStatusItems();
    static const QStringList& OrderKindItems();

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    // Behaviour (frmScrutinyULC.cpp).
    void wireHandlers();
    void setBGColor();
    void dgdOwnerColSetting();
    void dgdULCOrderDetailsColSetting();
    void dgdOwner_ButtonClick(int col);
    void dgdULCOrderDetails_ButtonClick(int col);
    void cmbDocStatus_Click();
    void cmbULCORDERDetails_Click();
    void cmdDetails_Click();
    void cmdClose_Click();
    void applyExtract(int extNo);
    void fillExtractList();
    void useAreaDivisionOf712();
    void useAreaDivisionOfPRC();

    // Hides the in-cell editors (an extract without rows has no cell to edit).
    void hideCellEditors();

    // While code selects a position in an in-cell list, the choice is the
    // stored one and is not written back.
    bool m_placing = false;
};
