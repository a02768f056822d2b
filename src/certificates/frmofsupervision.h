#pragma once

#include "certificates/NoticeForm.h"

// "Form of Supervision": the licensed professional undertakes to supervise
// the work. Its boxes are named; FillFormOfSupervision prints them as typed.
class frmofsupervision : public FormT<frmofsupervision, NoticeForm> {
public:
    frmofsupervision();

    TextBox* txtOfficername = nullptr;
    TextBox* txtBuilding = nullptr;
    TextBox* txtFPNo = nullptr;
    TextBox* txtSchemeno = nullptr;
    TextBox* txtRoad = nullptr;
    TextBox* txtWard = nullptr;
    TextBox* txtSector = nullptr;
    TextBox* txtEngineer = nullptr;
    TextBox* txtLicencea = nullptr;
    TextArea* txtAddengineer = nullptr;
    DatePicker* DTPicker1 = nullptr;

    void Command5_Click() override;

protected:
    QList<Line> body() override;
};
