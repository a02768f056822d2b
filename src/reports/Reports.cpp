/*
 * Registers each report window by name and builds each one over its layout from ReportLayouts.h.
 * The six Annexure A pages share AnnexurePage, so closing any of them unloads the page navigator.
 * The other five reports derive from DataReportT directly and add no behaviour of their own. Only
 * the first Annexure page overrides DataReport_Error, and its body is empty, so showEvent stays as
 * the caller passed it.
 */
#include "reports/Reports.h"

#include "platform/FormRegistry.h"
#include "reports/ReportLayouts.h"

// A report is registered under the same string its constructor below passes to its base, which is
// the name other windows use to look it up.
REGISTER_FORM(rptAnnexutreA);
REGISTER_FORM(rptAnnexutreA1);
REGISTER_FORM(rptAnnexutreA2);
REGISTER_FORM(rptAnnexutreA3);
REGISTER_FORM(rptAnnexutreA4);
REGISTER_FORM(rptAnnexutreA5);
REGISTER_FORM(rptReciept);
REGISTER_FORM(rptPaymentDetails);
REGISTER_FORM(rptDocChecklist);
REGISTER_FORM(rptDiscretionNewCase);
REGISTER_FORM(rptDiscretionRevCase);

void AnnexurePage::DataReport_Terminate()
{
    // The navigator is unloaded only when it exists and is loaded, so closing a page while no
    // navigator is open does nothing.
    if (Form* nav = forms::Find(QStringLiteral("frmReportNav")); nav && nav->isLoaded())
        nav->unload();
}

rptAnnexutreA::rptAnnexutreA() : FormT(QStringLiteral("rptAnnexutreA"), reports::rptAnnexutreA_layout()) {}

void rptAnnexutreA::DataReport_Error(int /*number*/, const QString& /*description*/, bool& /*showEvent*/) {}

rptAnnexutreA1::rptAnnexutreA1() : FormT(QStringLiteral("rptAnnexutreA1"), reports::rptAnnexutreA1_layout()) {}
rptAnnexutreA2::rptAnnexutreA2() : FormT(QStringLiteral("rptAnnexutreA2"), reports::rptAnnexutreA2_layout()) {}
rptAnnexutreA3::rptAnnexutreA3() : FormT(QStringLiteral("rptAnnexutreA3"), reports::rptAnnexutreA3_layout()) {}
rptAnnexutreA4::rptAnnexutreA4() : FormT(QStringLiteral("rptAnnexutreA4"), reports::rptAnnexutreA4_layout()) {}
rptAnnexutreA5::rptAnnexutreA5() : FormT(QStringLiteral("rptAnnexutreA5"), reports::rptAnnexutreA5_layout()) {}

rptReciept::rptReciept() : DataReportT(QStringLiteral("rptReciept"), reports::rptReciept_layout()) {}
rptPaymentDetails::rptPaymentDetails()
    : DataReportT(QStringLiteral("rptPaymentDetails"), reports::rptPaymentDetails_layout())
{
}
rptDocChecklist::rptDocChecklist() : DataReportT(QStringLiteral("rptDocChecklist"), reports::rptDocChecklist_layout()) {}
rptDiscretionNewCase::rptDiscretionNewCase()
    : DataReportT(QStringLiteral("rptDiscretionNewCase"), reports::rptDiscretionNewCase_layout())
{
}
rptDiscretionRevCase::rptDiscretionRevCase()
    : DataReportT(QStringLiteral("rptDiscretionRevCase"), reports::rptDiscretionRevCase_layout())
{
}
