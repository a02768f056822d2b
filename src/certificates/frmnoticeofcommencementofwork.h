#pragma once

#include "certificates/NoticeForm.h"

// "Notice For Commencement of Work": the owner tells the corporation when
// the work starts. The boxes txtNoticeForCommencment(i) are the positions of
// the notice's report record; the page number shows only while the
// possession receipt is answered Yes.
class frmnoticeofcommencementofwork : public FormT<frmnoticeofcommencementofwork, NoticeForm> {
public:
    frmnoticeofcommencementofwork();

    ControlArray<Control> txtNoticeForCommencment;   // 0-5, 7, 9, 10, 12, 13 (several lines), 15
    DatePicker* DTPicker1 = nullptr;                 // commenced on
    DatePicker* DTPicker2 = nullptr;                 // date of the permission
    ControlArray<OptionButton> possessionreciept;    // 1 "Yes", 0 "No"
    Label* lblPageNumber = nullptr;

    void Command5_Click() override;
    // Either option: Yes shows the page number, No hides and empties it.
    void possessionreciept_Click(int Index);

protected:
    QList<Line> body() override;
    void createControls(QWidget* surface) override;
};
