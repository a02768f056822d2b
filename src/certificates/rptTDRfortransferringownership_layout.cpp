// The printed affidavit for transferring ownership in return for transfer of
// development rights (record FLD1 to FLD22).

#include "certificates/NoticeReports.h"
#include "certificates/NoticeSheet.h"

// Builds the printed affidavit for transferring ownership against transfer of development rights
// and registers it as a form. A Sheet collects text pieces and record fields line by line. Each
// take() cuts the lines added since the previous take into a band. The addressee block, the
// statement and the closing lines become the head, body and last band that NoticeLayout receives.
REGISTER_FORM(rptTDRfortransferringownership);

const report::Layout& rptTDRfortransferringownership_layout()
{
    using namespace report;
    using namespace noticesheet;
    // The lambda runs only on the first call; every later call returns the same Layout.
    static const Layout layout = [] {
        const Font large = Verdana(9.75);
        Sheet s(Verdana(9), Verdana(9).bold());
        s.line({T("To,")});
        s.line({T("The Commissioner,")});
        s.line({T("Municipal Corporation of Morvath,")});
        s.line({T("Morvath.")});
        s.gap(150);
        // head holds the four addressee lines and the gap after them.
        const Band head = s.take();
        s.line({T("I/WE,")}, kIndent);
        s.line({V("FLD1", 2800), T("aged"), V("FLD2", 600), T("of Indian inhabitant residing at "), V("FLD3", 3200)});
        s.line({T("I/We am/are the properietor(s) of the firm"), V("FLD4", 2400), T("Having it's registered office at "),
                V("FLD5", 3000)});
        s.line({T("is/am the owner(s) of the land bearing S.No./H.No./C.S.No."), V("FLD6", 1600), T("of village"),
                V("FLD7", 1600)});
        s.line({T(" situated at"), V("FLD8", 2800), T("state on affirmation as under.")});
        s.line({T("The aforesaid land is partly/fully reseved for the pupose of"), V("FLD9", 3000)}, kIndent, 0);
        s.line({T("as per the sactioned/draft development plan of"), V("FLD10", 1800),
                T("sector earmarked as amenity plot under D.C. Regulation 1994.")});
        s.line({T("D.C. Regulation 1994. I/We have neither taken any monetary compansation or compensatory FSI from ")});
        s.line({T("the Municipal Corporation or not claimed Transfer of Development rights in lieu of said land earlier.")});
        s.line({T("I/We, am/are, entitled for T.D.R. and grant of development right Certificate as provided under Appendix W ")});
        s.line({T("of the Development Control Regulations for the city of Morvath, 1994. ")});
        const Band body = s.take();
        s.gap(150);
        s.line({T("Dated this", large), V("FLD11", 700), T("day of", large), V("FLD12", 1500), T("the year", large),
                V("FLD13", 900)});
        s.gap(300);
        s.together([&] {
            // At(kMiddle) starts the second label and field at the middle, so these lines carry
            // two label-and-field pairs side by side.
            s.line({T("Identified by me:", large), V("FLD14", 3000), At(kMiddle), T("Deponent", large), V("FLD15", 3400)});
            s.line({T("address", large), V("FLD16", 3600), At(kMiddle), T("Name &", large), V("FLD17", 3600)});
            s.line({T("Advocate", large), V("FLD18", 3600)});
            // FLD21 shares the line with the advocate's name, so FLD20 prints below FLD21 although
            // its number is lower.
            s.line({T("Name :", large), V("FLD19", 3600), At(kMiddle), T("Before Me:", large), V("FLD21", 3400)});
            s.line({T("Address :", large), V("FLD20", 3600)});
        });
        s.gap(150);
        s.line({T("Notary/Metropolitan Magistrate:", large), V("FLD22", 5000)});
        // The third band runs from the date line to the notary line.
        return NoticeLayout("Transferring ownership", head, body, s.take());
    }();
    return layout;
}
