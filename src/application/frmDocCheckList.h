#pragma once

#include "application/DocCheckListRules.h"
#include "platform/Form.h"

// The document checklists: which documents were handed in with the
// proposal and on which pages of the paper file each lies. One design in
// two windows, frmDocCheckList (mandatory documents 0 to 8) and
// frmDocCheckList1 (conditional mandatory documents 9 to 13); the variant
// (DocCheckListRules.h) says what differs. Document k is Check1(k) with its
// From page txtDocPageNo(2k) and To page txtDocPageNo(2k+1); the other check
// boxes and page boxes exist, hidden, and take part in nothing.
//
// Each window's save leaves its part of the checklist text in its section
// string (strDocChkList, strDocChkList1) and the whole text in the
// application form's hidden box txtDocChkList.
class DocCheckListForm : public Form {
public:
    // --- header ---------------------------------------------------------
    Frame* fraHead = nullptr;
    Label* Label11 = nullptr;              // the title
    CommandButton* Command5 = nullptr;     // print the checklist
    CommandButton* Command9 = nullptr;     // close (hides)
    // The second header bar, hidden from the start and never shown.
    Frame* Frame29 = nullptr;
    CommandButton* cmdPrevious = nullptr;
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdNext = nullptr;
    CommandButton* cmdClose = nullptr;
    CommandButton* cmdSaveALL = nullptr;
    Label* lblAnnextureA = nullptr;
    Label* lblAnnexureB = nullptr;
    Label* lblPayment = nullptr;

    // Labels without a name of their own: column headings and hints.
    ControlArray<Label> Label1;

    // --- documents ------------------------------------------------------
    Frame* fraDetails = nullptr;
    ControlArray<CheckBox> Check1;
    ControlArray<TextBox> txtDocPageNo;
    // The detail editors' icons (7/12, property card, N.A. order, ULC):
    // hidden; the main window reaches Image1_Click.
    ControlArray<Picture> Image1;

    const checklist::Variant& variant() const { return m_variant; }

    // --- public procedures ----------------------------------------------
    void cmdNext_Click() {}
    // Runs the exit routine (its button lies on the hidden bar).
    void cmdClose_Click();
    void cmdPrevious_Click() {}
    // Builds this window's part of the checklist text. A document ticked
    // without both pages, or with a From page but not ticked, fails the save
    // with its message, and the window's section string is left empty (the
    // save-all sequence stops on it). Otherwise the application form's
    // txtDocChkList takes the text, this window hides and the application
    // form is shown.
    void cmdSave_Click();
    // Opens a detail editor: 0 the 7/12 extracts, 1 the property-card
    // extracts (each refused until the plot relation holds such extracts),
    // 2 the N.A. order (modal), 3 the ULC scrutiny.
    void Image1_Click(int Index);

protected:
    explicit DocCheckListForm(const checklist::Variant& variant);
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void buildHeader(QWidget* s);
    void buildDocuments(QWidget* s);
    void wireHandlers();
    void setTabOrderOfWindow();
    QString& ownSectionString() const;

    void txtDocPageNo_Change(int Index);
    void Command5_Click();
    void Command9_Click();
    void openExtractEditor(const QString& window, const QString& relation, const QString& refusal, bool is712,
                           const QString& caption);

    const checklist::Variant& m_variant;
};

// The mandatory documents.
class frmDocCheckList final : public FormT<frmDocCheckList, DocCheckListForm> {
public:
    frmDocCheckList();
};

// The conditional mandatory documents.
class frmDocCheckList1 final : public FormT<frmDocCheckList1, DocCheckListForm> {
public:
    frmDocCheckList1();
};
