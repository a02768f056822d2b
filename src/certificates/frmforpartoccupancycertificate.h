#pragma once

#include "certificates/NoticeForm.h"

// "Part occupancy certificate": the owner's indemnity for occupying part of
// the building before its completion certificate. The boxes
// txtOccupancyCertificate(i) are the positions of the report record; Enter
// puts the box being left in title case.
class frmforpartoccupancycertificate : public FormT<frmforpartoccupancycertificate, NoticeForm> {
public:
    frmforpartoccupancycertificate();

    ControlArray<Control> txtOccupancyCertificate;   // 0, 2, 3 (several lines), 4
    DatePicker* DTPicker1 = nullptr;                 // date of the plan approval
    DatePicker* DTPicker2 = nullptr;                 // date of the indemnity

    // The filler shows the report itself.
    void Command5_Click() override;

protected:
    QList<Line> body() override;
    bool titleCaseOnEnter() const override { return true; }
};
