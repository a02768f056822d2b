/*
 * Declares the six printed notice and certificate reports. Each class only passes its own name and
 * the layout returned by its matching _layout function to DataReportT, and names itself as
 * DataReportT's template argument. The layout functions are declared here and defined one per
 * layout file. All printing behaviour comes from DataReportT; the classes add nothing but their
 * constructors.
 */
#pragma once

#include "platform/DataReport.h"

// The printed notices and certificates: each a one-page layout whose detail
// band prints once for the one row its filler binds (NoticeFillers.h).
// Each layout is in its own file (rptX_layout.cpp).

const report::Layout& rptFormofSupervision_layout();
const report::Layout& rptNoticeforcommencementofwork_layout();
const report::Layout& rptformforintimationofcompletionofworkuptoplinthlevel_layout();
const report::Layout& forbldgcompletion_layout();
const report::Layout& rptforpartoccupancycertificate_layout();
const report::Layout& rptTDRfortransferringownership_layout();

// The class spelling appears twice, as the template argument and as the name string, so renaming a
// report means changing both, and the matching _layout function too.
class rptFormofSupervision : public DataReportT<rptFormofSupervision> {
public:
    rptFormofSupervision() : DataReportT(QStringLiteral("rptFormofSupervision"), rptFormofSupervision_layout()) {}
};

class rptNoticeforcommencementofwork : public DataReportT<rptNoticeforcommencementofwork> {
public:
    rptNoticeforcommencementofwork()
        : DataReportT(QStringLiteral("rptNoticeforcommencementofwork"), rptNoticeforcommencementofwork_layout())
    {
    }
};

// Declared over two lines only because the name is long; it follows the same pattern as the
// others.
class rptformforintimationofcompletionofworkuptoplinthlevel
    : public DataReportT<rptformforintimationofcompletionofworkuptoplinthlevel> {
public:
    rptformforintimationofcompletionofworkuptoplinthlevel()
        : DataReportT(QStringLiteral("rptformforintimationofcompletionofworkuptoplinthlevel"),
                      rptformforintimationofcompletionofworkuptoplinthlevel_layout())
    {
    }
};

class forbldgcompletion : public DataReportT<forbldgcompletion> {
public:
    forbldgcompletion() : DataReportT(QStringLiteral("forbldgcompletion"), forbldgcompletion_layout()) {}
};

class rptforpartoccupancycertificate : public DataReportT<rptforpartoccupancycertificate> {
public:
    rptforpartoccupancycertificate()
        : DataReportT(QStringLiteral("rptforpartoccupancycertificate"), rptforpartoccupancycertificate_layout())
    {
    }
};

class rptTDRfortransferringownership : public DataReportT<rptTDRfortransferringownership> {
public:
    rptTDRfortransferringownership()
        : DataReportT(QStringLiteral("rptTDRfortransferringownership"), rptTDRfortransferringownership_layout())
    {
    }
};
