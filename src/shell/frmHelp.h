#pragma once

#include "platform/Form.h"

// The Help window: a short user guide held as rich text inside the window.
class frmHelp : public FormT<frmHelp> {
public:
    frmHelp();

    RichText* rtfHelp = nullptr;

    // The guide as the window shows it (rich text).
    static QString HelpText();

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
};
