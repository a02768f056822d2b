#pragma once

#include "landrecords/mdlLandRecords.h"
#include "platform/DataGrid.h"
#include "platform/Form.h"

// The extract window, one design in two configurations: frmMain712 for the
// 7/12 extracts and frmPRCEXT for the property register cards. Each works on
// the tables of its own kind and shows its own kind's captions, list and
// columns, whatever the shared flag blnIs712Extract says (the flag is still
// set where the save sequence and the ULC window expect it).
//
// The window lists the extracts as the plot relation numbers them and shows
// for the chosen one three grids: the extract itself (with a date picker laid
// over its date cell), its owners (with three list editors laid over their
// cells) and its power-of-attorney holders, and the section's remark.
//
// ExtractForm_layout.cpp builds the controls; the handlers are in
// ExtractForm.cpp.
class ExtractForm : public Form {
public:
    using ExtractKind = mdlLandRecords::ExtractKind;

    ExtractForm(const QString& name, ExtractKind kind);
    bool is712() const { return m_kind == ExtractKind::Form712; }

    // The tables of the window's kind.
    RecordTableRef& extracts() const;
    RecordTableRef& owners() const;
    RecordTableRef& holders() const;

    // --- title ------------------------------------------------------------
    Label* lblHead = nullptr;
    CommandButton* cmdReferesh = nullptr;   // hidden; nothing shows it
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdClose = nullptr;
    CommandButton* Command1 = nullptr;      // hidden; nothing shows it

    // --- extract details --------------------------------------------------
    Frame* Shape1 = nullptr;
    Frame* fraExt = nullptr;
    Label* Label2 = nullptr;
    TextBox* txtCaseType = nullptr;
    Label* lblNoOfExt = nullptr;
    TextBox* txtNoOfExtranct = nullptr;
    Label* lblSelectExtract = nullptr;
    ComboBox* cmbExtract = nullptr;
    Label* lblInfoExtract = nullptr;
    DataGrid* dgdInfoOfExtract = nullptr;
    DatePicker* DTPicker1 = nullptr;        // floating editor of the date cell

    // --- owners -----------------------------------------------------------
    Label* Label6 = nullptr;
    DataGrid* dgdOwner = nullptr;
    ComboBox* cmbOwnSingingStatus = nullptr;   // floating editors of columns 3, 4, 5
    ComboBox* cmbEncumber = nullptr;
    ComboBox* cmbOwnType = nullptr;

    // --- holders and remark -------------------------------------------------
    Label* Label7 = nullptr;
    DataGrid* dgdPAH = nullptr;
    Label* lblRemark = nullptr;
    TextArea* txtRemark = nullptr;

    // The extract shown (list position + 1; 0 while none is chosen), and
    // the flag that keeps the owner editors still while the window re-binds
    // the owner grid.
    qint32 CurExtNo = 0;
    bool blnOwnerRebind = false;

    // Public procedures.
    void cmbExtract_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    void txtNoOfExtranct_LostFocus();
    // Makes sure the extract rows 1 to n exist (only missing rows are added).
    void fillRsExtract(qint32 n);
    // The owners (holders) of the extract shown become n rows; rows already
    // entered are kept up to n.
    void addOwner(qint32 n);
    void addPAH(qint32 n);
    void dgdInfoOfExtractColSetting();
    void dgdOwnerColSetting();
    void dgdPAHCallSetting();

    // Handlers.
    void dgdInfoOfExtract_ButtonClick(int colIndex);
    void dgdInfoOfExtract_BeforeColEdit(int colIndex, bool& cancel);
    void dgdInfoOfExtract_AfterColUpdate(int colIndex);
    void DTPicker1_Change();
    void dgdOwner_ButtonClick(int colIndex);
    void dgdOwner_Click();
    void dgdOwner_RowColChange(int lastRow, int lastCol);
    void dgdPAH_ButtonClick(int colIndex);
    void ownerEditor_LostFocus(ComboBox* editor, int column);

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void clearProposalData() override;

private:
    void wireHandlers();
    void showOwners();
    void showHolders();
    void placeDateEditor();
    void openOwnerEditor(ComboBox* editor, int column);
    void countCell_BeforeColUpdate(int col, const QString& text, bool& cancel);
    // The writer of the section and the area division behind Save.
    void saveSection();

    ExtractKind m_kind;
    bool m_placingDate = false;
    // The row each owner editor was opened for, and whether the user has
    // chosen an item in it since: an editor writes back only a choice.
    struct EditorState {
        RecordTable::Bookmark row = 0;
        bool chosen = false;
        bool opening = false;
    };
    EditorState m_status;
    EditorState m_encumbrance;
    EditorState m_ownerType;
    EditorState& editorState(ComboBox* editor);
};

// The default instance of one configuration, as FormT gives other windows.
template <class T>
class ExtractFormT : public ExtractForm {
public:
    using ExtractForm::ExtractForm;
    static T& instance()
    {
        static T* self = new T();
        return *self;
    }
    static T& get()
    {
        T& f = instance();
        f.load();
        return f;
    }
};

// The 7/12 extract window.
class frmMain712 : public ExtractFormT<frmMain712> {
public:
    frmMain712();
};

// The property register card extract window.
class frmPRCEXT : public ExtractFormT<frmPRCEXT> {
public:
    frmPRCEXT();
};
