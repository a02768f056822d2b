// The printed notice for commencement of work (record FLD1 to FLD16; FLD12
// is not printed).

#include "certificates/NoticeReports.h"
#include "certificates/NoticeSheet.h"

REGISTER_FORM(rptNoticeforcommencementofwork);

const report::Layout& rptNoticeforcommencementofwork_layout()
{
    using namespace report;
    using namespace noticesheet;
    // Built once on the first call and then returned each time, as in the supervision layout.
    static const Layout layout = [] {
        const Font heading = Verdana(9.75).bold();
        // Unlike the supervision layout, the second font is bold.
        Sheet s(Verdana(9), Verdana(9).bold());
        s.heading("APPENDIX-F", heading).heading("(Regulation No.32)", heading);
        s.heading("FORM FOR NOTICE FOR COMMENCEMENT OF WORK  ", heading);
        s.gap(150);
        s.line({T("To,")});
        s.line({T("The Commissioner,")});
        s.line({T("Municipal Corporation of Morvath,")});
        s.line({T("Morvath.")});
        s.line({T("Sir,")});
        s.gap(150);
        // head ends with the gap after "Sir,"; the body starts from the indented line.
        const Band head = s.take();
        s.line({T("I hereby certify that the development works/erection/re-erection/demolition or material alteration")}, kIndent, 0);
        // FLD1 to FLD11 fill the body lines, FLD13 and FLD14 the signature, and FLD15 and FLD16
        // the closing lines. No line names FLD12.
        s.line({T(" in/of building "), V("FLD1", 1800), T("village"), V("FLD2", 2000), T("Sector No."), V("FLD3", 1200)});
        s.line({T("Ward No."), V("FLD4", 1200), T("situated at"), V("FLD5", 1800), T("Road/Street,S.No./C.S.No./F.P.No.")});
        s.line({V("FLD6", 2000), T("will be commenced on"), V("FLD7", 1200), T(" as per your permission vide office  communication")});
        s.line({T("No."), V("FLD8", 1800), T("dt."), V("FLD9", 1200), T("under the supervision of"), V("FLD10", 2600)});
        s.line({T("licenced architect/engineer/structural engineer/supervisor-license No."), V("FLD11", 1500), T("and in accordance")});
        s.line({T(" with the plants sanctioned.")});
        const Band body = s.take();
        s.gap(300);
        // Only the signature lines are grouped; the possession and page-number lines follow
        // outside the group.
        s.together([&] {
            s.line({T("Yours faithfully,")}, kMiddle);
            s.line({T("Signature of Owner : ")}, kMiddle);
            s.line({T("Name of Owner :"), V("FLD13", 3400)}, kMiddle);
            s.line({T("(In block letters)")}, kMiddle);
            s.line({T("Address of Owner :"), V("FLD14", 3200)}, kMiddle);
        });
        s.gap(150);
        // These two lines come after the signature group and land in the last band with it.
        s.line({T("Declaration and possession receipt of plot is surrendered to MMC :"), V("FLD15", 900)});
        s.line({T("page number : "), V("FLD16", 1200)}, kMiddle);
        // take() here collects everything added after the body band.
        return NoticeLayout("Notice for commencement of work", head, body, s.take());
    }();
    return layout;
}
