#pragma once

#include "platform/ReportLayout.h"

// The layouts of the system's reports, each a table in its own file
// (rptX_layout.cpp). The report windows (Reports.h) print them.
namespace reports {

// The six pages of the printed Annexure A ("Form Giving Particulars of
// Development"), bound to the one-row record rsAnnexure.
const report::Layout& rptAnnexutreA_layout();
const report::Layout& rptAnnexutreA1_layout();
const report::Layout& rptAnnexutreA2_layout();
const report::Layout& rptAnnexutreA3_layout();
const report::Layout& rptAnnexutreA4_layout();
const report::Layout& rptAnnexutreA5_layout();

// The application letter to the Commissioner (rsReciept).
const report::Layout& rptReciept_layout();

// The payment detail (rsPayment).
const report::Layout& rptPaymentDetails_layout();

// The document checklist (rsDocChkList).
const report::Layout& rptDocChecklist_layout();

// The discretion cases: new case (one row, FLD1 to FLD15) and revised case
// (19 rows: SRNO, RULE, FLDB, FLDC, FLDD).
const report::Layout& rptDiscretionNewCase_layout();
const report::Layout& rptDiscretionRevCase_layout();

} // namespace reports
