#pragma once

#include "certificates/NoticeForm.h"

// "Completion upto plinth level": the licensed professional reports the
// work completed up to plinth level and asks leave to go on. The boxes
// txtCompletionPlint(i) are the positions of the report record.
class frmcompletionuptoplinthlevel : public FormT<frmcompletionuptoplinthlevel, NoticeForm> {
public:
    frmcompletionuptoplinthlevel();

    ControlArray<Control> txtCompletionPlint;        // 0-7, 9, 10 (several lines), 13
    DatePicker* DTPicker1 = nullptr;                 // date of the permission
    DatePicker* DTPicker2 = nullptr;                 // date of the intimation
    ControlArray<OptionButton> IsRightsTransfered;   // 1 "Yes", 0 "No"

    void Command5_Click() override;

protected:
    QList<Line> body() override;
};
