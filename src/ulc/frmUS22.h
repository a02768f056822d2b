#pragma once

#include "ulc/mdlULC.h"

#include "platform/Form.h"

// "ULC Order Under Section  22": the two figures of an order under section
// 22 for the current extract (the row of rsULCDetails the scrutiny window
// stands on): the area of the existing structure and the land appurtenant
// to it. Save stores them in rsULCUS22, one row per extract; the scrutiny
// window's Details shows the window and runs fillUS22. The window works on
// the extract it was filled for, even after the scrutiny window has moved
// on to another one.
class frmUS22 : public FormT<frmUS22> {
public:
    frmUS22();

    Frame* fraExt = nullptr;
    TextBox* txtAreaExistingStruct = nullptr;
    TextBox* txtLandAppurantArea = nullptr;
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdClose = nullptr;
    ControlArray<Label> Label1;

    // Shows the current extract's saved figures (empty boxes when it has
    // none); the window then belongs to that extract.
    void fillUS22();
    // Replaces the row of the window's extract with its figures (trimmed).
    void saveUS22();
    // After a relation save renumbered the extracts: the window keeps to its
    // extract under the new number, and closes when its extract was closed.
    void followExtract();

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    mdlULC::ShownExtract m_extract;   // the extract whose figures the window shows
};
