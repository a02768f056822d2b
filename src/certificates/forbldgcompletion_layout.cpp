// The printed application for a building completion certificate (record
// FLD1 to FLD14). Its headings stand in the middle of the page.

#include "certificates/NoticeReports.h"
#include "certificates/NoticeSheet.h"

REGISTER_FORM(forbldgcompletion);

const report::Layout& forbldgcompletion_layout()
{
    using namespace report;
    using namespace noticesheet;
    // Built once by an immediately invoked lambda on the first call; every later call returns the
    // same layout.
    static const Layout layout = [] {
        constexpr int kHeadWidth = 6600;
        // Centres a 6600-wide heading column: (10440 − 6600) / 2 = 1920 from the left.
        constexpr int kHeadLeft = (kSheetWidth - kHeadWidth) / 2;
        // Texts print in 9-point Verdana and values in its bold form.
        Sheet s(Verdana(9), Verdana(9).bold());
        s.heading("Appendix - J-1", Verdana(9.75).bold(), kHeadLeft, kHeadWidth);
        s.heading("(Regulation No.36)", Verdana(9).bold(), kHeadLeft, kHeadWidth);
        s.heading("Form of applicant for Building Completion Certificate", Verdana(9.75).bold(), kHeadLeft, kHeadWidth);
        s.gap(150);
        s.line({T("To,")});
        s.line({T("Municipal Corporation of the City of Morvath,")});
        s.line({T("Morvath .")});
        s.line({T("Sir ,")});
        s.gap(150);
        // Closes the header band; the body's first line starts at top 0 of a band of its own.
        const Band head = s.take();
        // The first row is indented by kIndent (720), and wrapTo 0 sends continuation rows back to
        // the left edge, as in a paragraph.
        s.line({T("I here by certify that the erection/re-erection of part/full development work/in on building/part building No")},
               kIndent, 0);
        s.line({T("building No."), V("FLD1", 1600), T("on in Plot No."), V("FLD2", 1400), T("S.No./City S.No./F.P.No."),
                V("FLD3", 1600)});
        s.line({T("Village/T.P.S.No."), V("FLD4", 1600), T("Sector No."), V("FLD5", 1200), T("Road/Street/Ward No.")});
        // Opens with a value, so it joins the previous line's keep group and stays on a page with
        // "Road/Street/Ward No.".
        s.line({V("FLD6", 2400), T("has been supervised by me and has been completed on"), V("FLD7", 1200)});
        s.line({T("in accordance with the plans(V.P."), V("FLD8", 1400), T("sactioned wide your office communication No.")});
        // Likewise kept with the previous line, which ends asking for this number.
        s.line({V("FLD9", 1800), T("Dated"), V("FLD10", 1200), T(". The work has been completed to my best satisfaction.")});
        s.line({T("The workmanship and all the materials ( type and Grade ) have been used strictly in accordance with general and "
                  "detailed specifications. ")});
        s.line({T("general and detailed specifications. No provisions of the Act or the building regulations , no ")});
        s.line({T("requisitions made, conditions prescibed or orders issued there under have been  transgresed in ")});
        s.line({T("the course of the work.No objection certificate from various departments of the corporation such as Water "
                  "suply")});
        s.line({T("and Drainage Deptt, Tree Authority etc. in this respect are enclosed . Further, I am enclosing here with ")});
        s.line({T("and six copies of the completion of plans, one of which is cloth mounted. The building is fit for ")});
        s.line({T("for which it has been erected \\ re-errected or altered , constructed and enlarged . I have to request")});
        s.line({T("you to arrange for the inspection & give permission for the occupation of the building .")});
        const Band body = s.take();
        s.gap(300);
        // The signature lines share one keep group and all start at kMiddle (5220).
        s.together([&] {
            s.line({T("Your's faithfully")}, kMiddle);
            s.line({T("Signature of licenced Surveyor / ")}, kMiddle);
            s.line({T("Surveyor/Engineer/Structural Engineer or Architect")}, kMiddle);
            s.line({T(" or Architect")}, kMiddle);
            s.line({T("Name : "), V("FLD11", 4000)}, kMiddle);
            s.line({T("(In block Letters)")}, kMiddle);
            s.line({T("Address: "), V("FLD12", 4000)}, kMiddle);
            s.line({T("Licence No"), V("FLD13", 3000)}, kMiddle);
        });
        s.gap(150);
        // Written after together() returns, so the date line gets a group of its own.
        s.line({T("Date :"), V("FLD14", 1200)});
        // The signature block and date become the report footer.
        return NoticeLayout("Building completion certificate", head, body, s.take());
    }();
    return layout;
}
