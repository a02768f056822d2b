// The printed intimation of completion of work up to plinth level (record
// FLD1 to FLD14).

#include "certificates/NoticeReports.h"
#include "certificates/NoticeSheet.h"

// Builds the printed intimation that work up to plinth level is complete and registers it as a
// form. Headings and the addressee make the head band. The statement, with its building, plot and
// permission fields, makes the body. The surveyor's signature block, date, record-of-right answer
// and remarks make the closing band. The layout is built once and kept in a function-local static.
REGISTER_FORM(rptformforintimationofcompletionofworkuptoplinthlevel);

const report::Layout& rptformforintimationofcompletionofworkuptoplinthlevel_layout()
{
    using namespace report;
    using namespace noticesheet;
    static const Layout layout = [] {
        const Font heading = Verdana(9.75).bold();
        Sheet s(Verdana(9), Verdana(9).bold());
        // heading returns the sheet, so these calls chain; the appendix and regulation headings
        // print first, above the form title.
        s.heading("APPENDIX-G", heading).heading("(Regulation No.34)", heading);
        s.heading("FORM FOR INTIMATION OF COMPLETION OF WORK UPTO PLINTH LEVEL", heading);
        s.gap(150);
        s.line({T("To,")});
        s.line({T("Municipal Corporation of the City of Morvath,")});
        s.line({T("Morvath .")});
        s.line({T("Sir ,")});
        s.gap(150);
        const Band head = s.take();
        s.line({T("The construction upto plinth column upto plinth level has been completed")}, kIndent, 0);
        // "Sector No." ends this line and "No." opens the next, so FLD3 is the value of that label
        // split over two lines.
        s.line({T("in Building No."), V("FLD1", 1800), T("S.No./C.T.S.No./F.P.No."), V("FLD2", 1800), T("Sector No.")});
        s.line({T("No."), V("FLD3", 1000), T("Village No."), V("FLD4", 1300), T("Town planning scheme No"), V("FLD5", 1300),
                T("Road/")});
        // "Road/" at the end of the previous line and "Street" here label FLD6 together.
        s.line({T("Street"), V("FLD6", 2200), T("Ward"), V("FLD7", 1200), T("accordance  with  your  permission ")});
        s.line({T("No."), V("FLD8", 1800), T("dated"), V("FLD9", 1200), T("under my  supervision and in accordance ")});
        s.line({T("with the sactioned plan.")});
        s.line({T("Please  check  the  completed  work  and  permit  work  and permit me to ")}, kIndent, 0);
        s.line({T("proceed with the rest of the work.")});
        const Band body = s.take();
        s.gap(300);
        s.together([&] {
            // Passing kMiddle as the indent sets every signature line at the middle of the page.
            s.line({T("Your's faithfully")}, kMiddle);
            s.line({T("Signature of licenced Surveyor / ")}, kMiddle);
            s.line({T("Surveyor/Engineer/Structural Engineer or Architect")}, kMiddle);
            s.line({T("Supervisor or Architect")}, kMiddle);
            s.line({T("Name : "), V("FLD10", 4000)}, kMiddle);
            s.line({T("(In block Letters)")}, kMiddle);
            s.line({T("Address: "), V("FLD11", 4000)}, kMiddle);
        });
        s.gap(150);
        s.line({T("Date :"), V("FLD12", 1200)});
        s.line({T("Whether record of right is transferred on time name(7/12 extract\\P.R.Card) :"), V("FLD13", 900)});
        // At 9000, the remarks field is the widest one on the form.
        s.line({T("Remarks  :"), V("FLD14", 9000)});
        return NoticeLayout("Completion up to plinth level", head, body, s.take());
    }();
    return layout;
}
