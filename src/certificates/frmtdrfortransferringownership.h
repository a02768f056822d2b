#pragma once

#include "certificates/NoticeForm.h"

// "TDR-Transferring Owership": the owner's affidavit for handing over
// reserved land in return for transfer of development rights. The boxes
// txtTDRTransOwn(0) to (21) are the positions of the report record.
class frmtdrfortransferringownership : public FormT<frmtdrfortransferringownership, NoticeForm> {
public:
    frmtdrfortransferringownership();

    ControlArray<Control> txtTDRTransOwn;   // 0-21; 15 and 19 several lines

    void Command5_Click() override;

protected:
    QList<Line> body() override;
};
