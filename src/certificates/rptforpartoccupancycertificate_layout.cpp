// The printed indemnity for a part occupancy certificate (record FLD1 to
// FLD6). The compliance report and document facility lines are blanks to
// fill in by hand: the record carries no value for them.

#include "certificates/NoticeReports.h"
#include "certificates/NoticeSheet.h"

// Builds the printed indemnity for a part occupancy certificate and registers it as a form. The
// head band holds the appendix headings and the addressee. The body band holds the reference line
// and the undertaking, with the approval number and date fields. The closing band holds the
// owner's signature block, then the witness, the date and the two attachment lines. The layout is
// built on first use and kept in a function-local static.
REGISTER_FORM(rptforpartoccupancycertificate);

const report::Layout& rptforpartoccupancycertificate_layout()
{
    using namespace report;
    using namespace noticesheet;
    static const Layout layout = [] {
        const Font heading = Verdana(9.75).bold();
        Sheet s(Verdana(9), Verdana(9).bold());
        // The appendix heading uses 9-point bold; the other headings use the larger 9.75-point
        // bold.
        s.heading("APPENDIX - L", Verdana(9).bold()).heading("(Regulation No.38)", heading);
        s.heading("Form for Idemnity for Part Occupancy Certificate ", heading);
        s.heading("on stamp paper of such value decided by the Commissioner.", heading);
        s.gap(150);
        s.line({T("To,")});
        s.line({T("The Commissioner,")});
        s.line({T("Municipal Corporation of Morvath,")});
        s.line({T("Morvath.")});
        s.line({T("Sir,")});
        s.gap(150);
        const Band head = s.take();
        // The reference line prints text only; no record field follows it.
        s.line({T("Reference          : V.P.")});
        s.line({T("While thanking you  to allow me to occupy a portion of the above mentioned ")}, kIndent, 0);
        s.line({T("building  before  acceptance  of  the  completion certificate of the whole building for the plans")});
        // FLD1 and FLD2 are the number and date of the communication that approved the plans.
        s.line({T("appreoved under communicarion No."), V("FLD1", 1800), T("dated"), V("FLD2", 1200), T(" I  hereby")});
        s.line({T("indemnity the Municipal Corporation of the City of Morvath against any risk,damage and danger ")});
        s.line({T("which may occur to occupants and users of the said portion of building and also undertake to")});
        s.line({T(" take necessary security measures for their safety. I say that this undertaking will be binding ")});
        s.line({T(" on me/us our heirs, administrators and to our assignees.")});
        const Band body = s.take();
        s.gap(300);
        s.together([&] {
            s.line({T("Yours faithfully,")}, kMiddle);
            // Only OWNER is set in bold; the other signature lines use the sheet's fonts.
            s.line({T("OWNER", Verdana(9).bold())}, kMiddle);
            s.line({T("Name :"), V("FLD3", 4200)}, kMiddle);
            s.line({T("(in block letters)")}, kMiddle);
            s.line({T("Address :"), V("FLD4", 4000)}, kMiddle);
        });
        s.gap(150);
        s.line({T("Witness :"), V("FLD5", 3600)});
        s.line({T("Date :"), V("FLD6", 1200)});
        // Blank reserves the same 3600 width as the witness field for writing by hand.
        s.line({T("Attach Compliance Report:"), Blank(3600)});
        s.line({T("Attach Document Facility :"), Blank(3600)});
        // The closing band includes the two attachment lines.
        return NoticeLayout("Part occupancy certificate", head, body, s.take());
    }();
    return layout;
}
