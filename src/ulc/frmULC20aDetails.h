#pragma once

#include "ulc/mdlULC.h"

#include "platform/DataGrid.h"
#include "platform/Form.h"
#include "ulc/SchemeTables.h"

// "ULC Order Under Section  20 (a) (1)" for the current extract (the row of
// rsULCDetails the scrutiny window stands on): the scheme type, whether an
// order under section 8(4) was submitted (Yes shows the thirteen items common
// to all schemes, items iii to v prefilled from the extract's 8(4) order),
// the scheme's figure and its table of fixed rows (shown by Yes to item
// xiii). Save stores the header in rsULCUS20a1 and the table's two figure
// columns in rsSchemeFLD2 and rsSchemeFLD3; the scrutiny window's Details
// shows the window and runs fillUS20a1. The window works on the extract it
// was filled for, even after the scrutiny window has moved on to another one.
class frmULC20aDetails : public FormT<frmULC20aDetails> {
public:
    frmULC20aDetails();

    // "U/S 20(a) (1) Details".
    Frame* fraExt = nullptr;
    ComboBox* cmbSchemaType = nullptr;
    Frame* fraIsUlCUS84Submitted = nullptr;
    ControlArray<OptionButton> IsUlCUS84Submitted;   // (1) "Yes", (0) "No"
    Label* lblDetails = nullptr;
    TextBox* txtDetails = nullptr;
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdClose = nullptr;
    CommandButton* cmdReferesh = nullptr;            // no action; kept hidden

    // "Common For All Schemes": items i and iii to xii are txtCommonScheme(0)
    // and (2) to (11); item ii is the date picker, whose date
    // txtCommonScheme(1) holds as text; item xiii a Yes/No pair.
    Frame* frmCommonSchema = nullptr;
    ControlArray<TextBox> txtCommonScheme;
    DatePicker* DTPAppllication = nullptr;
    Frame* fraIsReservationCondition = nullptr;
    ControlArray<OptionButton> IsReservationCondition;   // (1) "Yes", (0) "No"

    // "Table For Special Dispense Scheme".
    Frame* fraTableForDispenseScheme = nullptr;
    Label* lblSpecDispScheme = nullptr;
    TextBox* txtSpeDisScheme = nullptr;
    DataGrid* dgdSchemeDetails = nullptr;

    ControlArray<Label> Label1;

    // Shows the current extract's saved values (an extract without saved
    // values shows the window as freshly opened); the window then belongs
    // to that extract.
    void fillUS20a1();
    // Replaces the stored header and figures of the window's extract with
    // its values.
    void saveUS20a1();
    // The grid's captions, widths and locks and the figure's caption for a
    // scheme position; the placeholder and unknown positions change nothing.
    void dgdSchemeDetailsColSetting(int scheme);
    // Makes sure the window's extract has its figure rows and appends the
    // scheme's fixed rows with the stored figures to rsULCOrderUS20a1.
    void FillrsULCOrderUS20a1(int scheme);
    // Items iii to v from the 8(4) order of the window's extract: its plots'
    // villages and survey numbers joined by ",", and its surplus.
    void displayFieldsFromUS84();
    // After a relation save renumbered the extracts: the window keeps to its
    // extract under the new number, its scheme table to that extract's rows,
    // and it closes when its extract was closed.
    void followExtract();

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void wireHandlers();
    void setCombo();
    void cmbSchemaType_Click();
    void IsUlCUS84Submitted_Click(int index);
    void IsReservationCondition_Click(int index);
    void DTPAppllication_Change();
    // The counts typed: the scheme table's figures and, for the Plotting
    // scheme, its total number of plots; empty is a figure not given.
    void dgdSchemeDetails_BeforeColUpdate(int col, const QString& text, bool& cancel);
    void txtSpeDisScheme_Validate(bool& cancel);
    bool figureIsCount() const;
    void sayCountRefused();
    // Save stores no count it would refuse as typed (one read from a file):
    // false, said, and the figure made current.
    bool countsTaken();
    void newSchemeTable();
    void showAsOpened();
    // Chooses the stored Yes/No answer ("1", "0", else neither) and runs its
    // handling even when the button was already chosen.
    void chooseStored(ControlArray<OptionButton>& pair, const QString& stored, QWidget* frame);

    mdlULC::ShownExtract m_extract;   // the extract whose order the window shows
    // The scheme whose captions the grid shows (kept through the placeholder).
    const scheme::Type* m_captionsShown = nullptr;
    // The scheme's figure last taken, to go back to when a count is refused.
    QString m_figureTaken;
};
