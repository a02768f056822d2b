#pragma once

#include "platform/Form.h"


// The N.A. order: the order that allowed the land to be used for
// non-agricultural purposes, with its number and date, the land area, the
// use it was issued for, the area granted for that use and a remark. A modal
// top-level window; SaveNaOrder leaves its NAOrder fragment in
// mdlProject::strNAOrderXML for the proposal file writer.
class frmNaOrder : public FormT<frmNaOrder> {
public:
    frmNaOrder();

    Frame* fraExt = nullptr;               // header
    Label* lblSelectExtract = nullptr;     // title
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdClose = nullptr;
    CommandButton* Command1 = nullptr;     // hidden: reads the order from the opened file again

    Frame* fraNADetails = nullptr;
    TextBox* txtNaOrderNo = nullptr;
    DatePicker* DTPicker1 = nullptr;       // shows "dd-MM-yyyy"
    TextBox* txtLandArea = nullptr;
    ComboBox* cmbAreaForNA = nullptr;      // editable: a text may be typed
    TextBox* txtArea1 = nullptr;           // the area of a single use, or the residential area of "Mixed"
    Label* lblUOM1 = nullptr;
    Label* lblAreaDesc1 = nullptr;
    TextBox* txtArea2 = nullptr;           // the commercial area of "Mixed"
    Label* lblUOM2 = nullptr;
    Label* lblAreaDesc2 = nullptr;
    Frame* fraNARemark = nullptr;
    TextArea* txtNARemark = nullptr;

    // Labels without a name of their own.
    ControlArray<Label> Label1;

    // Rebuilds strNAOrderXML from the controls, hidden ones included.
    void SaveNaOrder();
    // Selects the list entry whose caption the list's text is (trimmed,
    // letter case counting) and shows the area boxes that entry asks for;
    // a text that is no caption changes nothing.
    void cmbAreaForNA_Click();
    void cmdSave_Click();
    void cmdClose_Click();

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    bool m_inAreaClick = false;
};

// The N.A. order's area list, pure. The fragment's children, their order
// and codings are the file's NAOrder table (proposalfile::NAOrder).
namespace naorder {

// The entries of the area list with their item data.
struct AreaUse {
    const char* caption;
    int itemData;
};
inline constexpr AreaUse AreaUses[] = {
    {"--- Select ---", 0}, {"Residential", 1}, {"Commercial", 2}, {"Industrial", 3}, {"Mixed", 4},
};

// Which area controls an entry shows (the others are hidden): a single use
// the first box and its unit, "Mixed" both boxes with their units and
// descriptions, "--- Select ---" none.
struct AreaFields {
    bool area1 = false;   // txtArea1 and lblUOM1
    bool area2 = false;   // txtArea2, lblUOM2 and both descriptions
};
AreaFields FieldsShown(int itemData);

} // namespace naorder
