#pragma once

#include "platform/DataReport.h"

// The report windows of the system. Each prints one layout of
// ReportLayouts.h over the record table bound to it, and is registered by
// name, so that the windows of other subsystems bind and show it through
// DataReport::byName("rptX").

// The six pages of the Annexure A. Ending a page (closing its preview)
// unloads the page navigator frmReportNav.
class AnnexurePage : public DataReport {
public:
    using DataReport::DataReport;

protected:
    void DataReport_Terminate() override;
};

class rptAnnexutreA : public FormT<rptAnnexutreA, AnnexurePage> {
public:
    rptAnnexutreA();

protected:
    // Runtime errors of the first page are left to the runtime to show.
    void DataReport_Error(int number, const QString& description, bool& showEvent) override;
};
class rptAnnexutreA1 : public FormT<rptAnnexutreA1, AnnexurePage> {
public:
    rptAnnexutreA1();
};
class rptAnnexutreA2 : public FormT<rptAnnexutreA2, AnnexurePage> {
public:
    rptAnnexutreA2();
};
class rptAnnexutreA3 : public FormT<rptAnnexutreA3, AnnexurePage> {
public:
    rptAnnexutreA3();
};
class rptAnnexutreA4 : public FormT<rptAnnexutreA4, AnnexurePage> {
public:
    rptAnnexutreA4();
};
class rptAnnexutreA5 : public FormT<rptAnnexutreA5, AnnexurePage> {
public:
    rptAnnexutreA5();
};

// The application letter.
class rptReciept : public DataReportT<rptReciept> {
public:
    rptReciept();
};

// The payment detail.
class rptPaymentDetails : public DataReportT<rptPaymentDetails> {
public:
    rptPaymentDetails();
};

// The document checklist.
class rptDocChecklist : public DataReportT<rptDocChecklist> {
public:
    rptDocChecklist();
};

// The discretion cases.
class rptDiscretionNewCase : public DataReportT<rptDiscretionNewCase> {
public:
    rptDiscretionNewCase();
};
class rptDiscretionRevCase : public DataReportT<rptDiscretionRevCase> {
public:
    rptDiscretionRevCase();
};
