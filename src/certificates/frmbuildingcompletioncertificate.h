#pragma once

#include "certificates/NoticeForm.h"

// "For Building Completion Certificate": the licensed professional
// certifies the work completed and asks for the occupation permission. The
// boxes txtCompletionCertificate(i) are the positions of the report record.
class frmbuildingcompletioncertificate : public FormT<frmbuildingcompletioncertificate, NoticeForm> {
public:
    frmbuildingcompletioncertificate();

    ControlArray<Control> txtCompletionCertificate;   // 0-5, 7, 8, 10, 11 (several lines), 12
    DatePicker* DTPicker1 = nullptr;                  // date of completion
    DatePicker* DTPicker2 = nullptr;                  // date of the sanction
    DatePicker* DTPicker3 = nullptr;                  // date of the application

    void Command5_Click() override;

protected:
    QList<Line> body() override;
};
