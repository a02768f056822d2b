/*
 * Builds the owner's affidavit for handing over reserved land in return for transfer of
 * development rights, and passes it to its report. body() places boxes 0 to 21 of txtTDRTransOwn
 * and has no headings. Its signature part uses columns to set the identifier and the advocate on
 * the left, beside the deponent and "Before Me" on the right. Command5_Click fills the record and
 * then shows the report.
 */
#include "certificates/frmtdrfortransferringownership.h"

#include "certificates/NoticeReports.h"
#include "certificates/NoticeFillers.h"

REGISTER_FORM(frmtdrfortransferringownership);

frmtdrfortransferringownership::frmtdrfortransferringownership()
    : FormT(QStringLiteral("frmtdrfortransferringownership"), QStringLiteral("TDR-Transferring Owership"))
{
}

QList<NoticeForm::Line> frmtdrfortransferringownership::body()
{
    // Widths are set box by box: 50 for the age and the day, 60 for the year, 110 for the month,
    // and 200 to 240 for names, the firm and addresses.
    auto b = [this](int i, int width = 140) { return box(NAMED(txtTDRTransOwn), i, width); };
    // The two addresses, 15 and 19, are several-line areas of fixed width 240 in the same array.
    auto a = [this](int i) { return area(NAMED(txtTDRTransOwn), i, 240); };
    // Screen order differs from index order. Box 20 sits beside 18 and before 19, and an empty {}
    // leaves the right column blank on the advocate row and the second address row.
    return {
        row({text(QStringLiteral("To,"))}),
        row({text(QStringLiteral("Municipal commissioner,"))}),
        row({text(QStringLiteral("Municipal Corporation of the City of Morvath,"))}),
        row({text(QStringLiteral("Morvath."))}),
        row({text(QStringLiteral("I/We,"))}),
        row({b(0, 220), text(QStringLiteral("aged")), b(1, 50), text(QStringLiteral("of Indian inhabitanat residing at")), b(2, 240)}),
        row({text(QStringLiteral("I/WE  am/are  the  proprietor(s)  of  the firm")), b(3, 220),
             text(QStringLiteral("Having it's  registered "))}),
        row({text(QStringLiteral("office at")), b(4, 240), text(QStringLiteral(",is/am the owner(s) of the land bearing S.No/H.No./C.S.No.")),
             b(5)}),
        row({text(QStringLiteral("of village")), b(6), text(QStringLiteral("situated at")), b(7, 200),
             text(QStringLiteral("state on affirmation"))}),
        row({text(QStringLiteral("as under."))}),
        row({text(QStringLiteral("The aforesaid land is partly/fully reserved for the purpose of")), b(8, 220),
             text(QStringLiteral("as per the "))}),
        row({text(QStringLiteral("sactioned/draft development plan of")), b(9),
             text(QStringLiteral("sector earmarked as amenity plot under D.C."))}),
        row({text(QStringLiteral("Regulation 1994. I/We have neither taken any monetary compansation or compensatory FSI from "
                                 "the Municipal Corporation"))}),
        row({text(QStringLiteral("or  not  Claimed  for  T.D.R.  and grant of development right  Certificate as provided under "
                                 "Appendix W of the Development "))}),
        row({text(QStringLiteral("Control Regulations for city of Morvath, 1994."))}),
        row({text(QStringLiteral("Dated this")), b(10, 50), text(QStringLiteral("day of")), b(11, 110),
             text(QStringLiteral("the year")), b(12, 60)}),
        columns({text(QStringLiteral("Identified by me:")), b(13, 220)}, {text(QStringLiteral("Deponent :")), b(14, 220)}),
        columns({text(QStringLiteral("Address :")), a(15)}, {text(QStringLiteral("Name : ")), b(16, 220)}),
        columns({text(QStringLiteral("Advocate :")), b(17, 220)}, {}),
        columns({text(QStringLiteral("Name :")), b(18, 220)}, {text(QStringLiteral("Before Me :")), b(20, 220)}),
        columns({text(QStringLiteral("Address:")), a(19)}, {}),
        row({text(QStringLiteral("Notary/Metropolitan magistrate :")), b(21, 500)}),
    };
}

void frmtdrfortransferringownership::Command5_Click()
{
    // The filler runs before the report is shown.
    rptAnnexture::FillTDRTransferOwnership();
    rptTDRfortransferringownership::get().show();
}
