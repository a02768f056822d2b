// The printed form of supervision; its values print as typed, in normal weight.

#include "certificates/NoticeReports.h"
#include "certificates/NoticeSheet.h"

REGISTER_FORM(rptFormofSupervision);

const report::Layout& rptFormofSupervision_layout()
{
    using namespace report;
    using namespace noticesheet;
    // The lambda runs once, on the first call, and its result is kept in a function-local static.
    // Every later call returns that same layout.
    static const Layout layout = [] {
        const Font heading = Verdana(9.75).bold();
        // Both fonts are plain Verdana 9. The commencement notice's second font is bold, but here
        // the values print in normal weight.
        Sheet s(Verdana(9), Verdana(9));
        s.heading("APPENDIX - B", heading).heading("(Regulation-18)", heading).heading("Form of Supervision", heading);
        s.gap(150);
        s.line({T("To,")});
        s.line({T("The "), V("Officername", 4000)});
        s.line({T("Municipal Corporation of the City of Morvath,")});
        s.line({T("Morvath.")});
        s.line({T("Sir,")});
        s.gap(150);
        // take() returns the lines added since the last take. So head holds everything from the
        // headings to the gap after "Sir,".
        const Band head = s.take();
        // Only this opening line gets kIndent.
        s.line({T("The development erection / re-erection/demolition or material ")}, kIndent, 0);
        s.line({T("alteration of building"), V("Building", 1800), T("on S.No./C.T.S. No./FPNo."), V("FPNo", 1500), T("  of")});
        s.line({T("village/ Town planning scheme No."), V("Scheme", 1500), T(" situated at road/street"), V("Road", 1800),
                T("  Ward")});
        s.line({V("Ward", 1200), T("Sector No."), V("Sector", 1200),
                T("will be carried out under my supervision. All the Materials (type ")});
        s.line({T("and grade ) and the  work will generally tally with  the general specifications submitted along with the ")});
        s.line({T("plans and the work will be carried out according to the sanctioned plans. I shall be responsible for the ")});
        s.line({T("execution of the work in all respects.")});
        const Band body = s.take();
        s.gap(300);
        // The signature lines are grouped by together(). The date line after them is added outside
        // the group.
        s.together([&] {
            s.line({T("Yours faithfully,")}, kMiddle);
            s.line({T("Signature of licensed ")}, kMiddle);
            s.line({T("Surveyor/Engineer/Structural Engineer/Supervisior/Architect")}, kMiddle);
            s.line({T("Name :"), V("EngineerName", 4200)}, kMiddle);
            s.line({T("(in block letters)")}, kMiddle);
            s.line({T("Licence No/C.A.No :"), V("Licenceno", 3000)}, kMiddle);
            s.line({T("Address :"), V("AddressEngineer", 4000)}, kMiddle);
        });
        s.line({T("Date :"), V("DTPicker", 1500)}, kMiddle);
        // The third band is whatever follows the second take: the gap, the signature group and the
        // date.
        return NoticeLayout("Form of Supervision", head, body, s.take());
    }();
    return layout;
}
