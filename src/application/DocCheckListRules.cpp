/*
 * Holds the two checklist windows' fixed descriptions and the pure text rules of their save and
 * load. ItemText codes one document as "flag-from-to", and BuildItems joins those items with "#"
 * while checking each document's page boxes. ParseItem and PlaceItems take a saved text apart
 * again, and TickedItem phrases a ticked item for a note. Each Variant's captions are built from
 * the lists below in check-box order, hidden boxes included, giving one caption per box.
 */
#include "application/DocCheckListRules.h"

#include "platform/Convert.h"

namespace checklist {

namespace {

// Check boxes 14 to 42, hidden in both windows.
const QStringList kSharedHidden = {
    QStringLiteral("Drainage NOC"),
    QStringLiteral("Strom water dain/rain harvesting"),
    QStringLiteral("Reg.sale/ lease deed/ power of attorney"),
    QStringLiteral("Labour Commissioner NOC"),
    QStringLiteral("Tax clearance certificate.[Redevelopment,Reconstruction)"),
    QStringLiteral("NA order"),
    QStringLiteral("Development agreement"),
    QStringLiteral("Copy of right of way"),
    QStringLiteral("Affidavit (for ULC)"),
    QStringLiteral("Indemnity bond (for ULC)"),
    QStringLiteral("ULC order"),
    QStringLiteral("Society NOC (if plot area under society)"),
    QStringLiteral("Allotment letter of society"),
    QStringLiteral("B-form (if plot under T.P.scheme)"),
    QStringLiteral("Structural stability report(if existing structure retained)"),
    QStringLiteral("MHADA lease deed(if plot from MHADA layout)"),
    QStringLiteral("Land acquisition opinion"),
    QStringLiteral("Tenent NOC/occupier NOC"),
    QStringLiteral("Order under section 32g of BTAL Act"),
    QStringLiteral("NOC from khari land board"),
    QStringLiteral("NOC from forest Department"),
    QStringLiteral("Environment clearance from NOEF"),
    QStringLiteral("NOC from tourism Department"),
    QStringLiteral("NOC from dept of explosives"),
    QStringLiteral("NOC from collector"),
    QStringLiteral("NOC from Civil Aviation Dept."),
    QStringLiteral("NOC from police"),
    QStringLiteral("N A tax receipt"),
    QStringLiteral("Water Tax receipt"),
};

// Documents 0 to 8: shown in the mandatory window, hidden in the conditional one.
const QStringList kMandatoryDocuments = {
    QStringLiteral("Five copies of plans showing services"),
    QStringLiteral("Particulars of development"),
    QStringLiteral("Ownership title document (7/12 Extract/P.R.Card/Allotment letter)"),
    QStringLiteral("Actual demarcation Certificate"),
    QStringLiteral("Copy of receipt of paying Building Permit fee"),
    QStringLiteral("Tax Clerance Certificate from Z.A.R.V. Tax Department"),
    QStringLiteral("Affidavit and Indemnity Bond/Order under U.L.C. Act"),
    QStringLiteral("NOC from drainage department Section"),
    QStringLiteral("NOC from water supply development section"),
};
// Captions for check boxes 0 to 8 of the conditional window, where those boxes are hidden.
const QStringList kConditionalHidden = {
    QStringLiteral("Appointment letter of Architects/Licensed surveyor"),
    QStringLiteral("Appointment letter of structural/consulting engineer"),
    QStringLiteral("Property Register card/B-Form"),
    QStringLiteral("7/12 Extract/B-Form"),
    QStringLiteral("Mutation Entry"),
    QStringLiteral("TILR sketch measurement plan /city survey sheet"),
    QStringLiteral("Gut book sketch"),
    QStringLiteral("D.P. remark"),
    QStringLiteral("Demarcation Certificate showing Road Widening Line/ Reservation"),
};

// Documents 9 to 13: shown in the conditional window, hidden in the mandatory one.
const QStringList kConditionalDocuments = {
    QStringLiteral("Demarcation Certificate showing Road Widening Line/ Reservation"),
    QStringLiteral("Power of Attorney"),
    QStringLiteral("Copy of Sanctioned Layout Plan"),
    QStringLiteral("NOC from MSEB"),
    QStringLiteral("NOC from M.I.D.C Office (leasedeed, Possession receipt  demarcation certificate,M.P.C.B.M.C.)"),
};
// Captions for check boxes 9 to 13 of the mandatory window, where those boxes are hidden.
const QStringList kMandatoryHidden = {
    QStringLiteral("Chief fire controller NOC "),
    QStringLiteral("NOC from Railways"),
    QStringLiteral("NOC from directorate of industries/water poll./dept of safety"),
    QStringLiteral("NOC from M.S.E.B."),
    QStringLiteral("Water NOC (occupation)"),
};

} // namespace

// Built once on first call and then returned by reference. The captions are 9 documents, 5 hidden,
// the 29 shared and one trailing caption: 44 in all, matching the 44 check boxes, with documents 0
// to 8 saved.
const Variant& Mandatory()
{
    static const Variant v{QStringLiteral("frmDocCheckList"),
                           QStringLiteral("Document checklist - Mandatory Documents"),
                           0,
                           8,
                           44,
                           true,
                           kMandatoryDocuments + kMandatoryHidden + kSharedHidden
                               + QStringList{QStringLiteral("NOC from water supply development section ")}};
    return v;
}

// The captions are 9 hidden, the 5 documents and the 29 shared: 43, matching its 43 check boxes.
// Only documents 9 to 13 are saved, and mandatory is false, so each of its items gets a leading
// "#".
const Variant& Conditional()
{
    static const Variant v{QStringLiteral("frmDocCheckList1"),
                           QStringLiteral("Document checklist - Conditional Mandatory Documents"),
                           9,
                           13,
                           43,
                           false,
                           kConditionalHidden + kConditionalDocuments + kSharedHidden};
    return v;
}

QString ItemText(const Document& document)
{
    // Pages are written as typed, neither trimmed nor checked. A ticked document with From "3" and
    // To "7" gives "1-3-7"; an unticked one writes zeros whatever its boxes hold.
    const QLatin1Char dash(kPartSeparator);
    if (!document.ticked)
        return QStringLiteral("0") + dash + QStringLiteral("0") + dash + QStringLiteral("0");
    return QStringLiteral("1") + dash + document.from + dash + document.to;
}

ItemParts ParseItem(const QString& item)
{
    ItemParts read;
    read.text = item;
    read.parts = item.split(QLatin1Char(kPartSeparator));
    // An item with more than three parts returns with only its text and parts, leaving ticked
    // unset and pages and grouped empty.
    if (read.tooManyParts())
        return read;
    const std::optional<qint32> flag = convert::WholeNumber(convert::AsciiDigits(read.parts[0]));
    // Only a flag that reads as a whole number no greater than 1 sets ticked, and only 1 sets it
    // true. A flag of "2" or "x" leaves ticked unset, so a reader can tell an unreadable flag from
    // a 0.
    if (flag && *flag <= 1)
        read.ticked = *flag == 1;
    // Pages are read from part 1 on, so a two-part item yields one page and a one-part item none.
    // pages and grouped each gain one entry per part.
    for (qsizetype p = 1; p < read.parts.size(); ++p) {
        // A page box takes digits only: a page is a whole number, plain or
        // grouped in thousands; a sign, a fraction or an exponent is none.
        // A tab or line break around it is none of its digits.
        const convert::CountRead page = convert::ReadCount(read.parts[p]);
        if (!page.value)
            read.pages.append(std::nullopt);
        else
            read.pages.append(*page.value == 0 ? QString()
                              : page.grouped   ? QString::number(*page.value)
                                               : convert::TrimCellBlanks(convert::AsciiDigits(read.parts[p])));
        // grouped is true only for a page that was readable and written with grouping.
        read.grouped.append(page.value && page.grouped);
    }
    return read;
}

PlacedItems PlaceItems(const QString& text, int documents)
{
    PlacedItems out;
    // An empty text yields no items, so it is placed only when documents is 0.
    if (!text.isEmpty())
        for (const QString& item : text.split(QLatin1Char(kItemSeparator)))
            out.items.append(ParseItem(item));
    // "1-3-7#0-0-0" with documents 2 gives two items, placed; with documents 3 the count is 2, so
    // nothing is placed.
    out.placed = out.count() == documents;
    return out;
}

QString TickedItem(int number, const ItemParts& item)
{
    // The flag is read here even for an item with too many parts, which ParseItem leaves unticked.
    // An item with no parts gives an empty first part, which never reads as 1.
    if (convert::WholeNumber(convert::AsciiDigits(item.parts.value(0))) != 1)
        return QString();
    const QString head = QStringLiteral("item %1 ticked, ").arg(number);
    // A page of 0 is none.
    const auto given = [&](qsizetype p) {
        const QString part = item.parts.value(p);
        // Only a part that reads as 0 is dropped. A part that is no number reads as none, which is
        // unequal to 0, so it is kept as written.
        return convert::WholeNumber(convert::AsciiDigits(part)) == 0 ? QString() : part;
    };
    // An item with too many parts keeps everything after its flag: item 5 as "1-2-3-4" gives "item
    // 5 ticked, pages 2-3-4".
    if (item.tooManyParts())
        return head + QStringLiteral("pages ") + item.parts.mid(1).join(QLatin1Char(kPartSeparator));
    const QString from = given(1);
    const QString to = given(2);
    // "1-23-26" gives "pages 23-26", "1-14-0" gives "from page 14", and "1-0-0" gives "no pages".
    if (!from.isEmpty() && !to.isEmpty())
        return head + QStringLiteral("pages ") + from + QLatin1Char(kPartSeparator) + to;
    if (!from.isEmpty())
        return head + QStringLiteral("from page ") + from;
    if (!to.isEmpty())
        return head + QStringLiteral("to page ") + to;
    return head + QStringLiteral("no pages");
}

SaveResult BuildItems(const QList<Document>& documents, bool mandatory)
{
    QString text;
    for (const Document& d : documents) {
        const QString item = ItemText(d);
        // Only the mandatory window's document 0 starts the text without "#". Every conditional
        // item, from index 9 on, begins with "#".
        if (mandatory && d.index == 0)
            text = item;
        else
            text += QLatin1Char(kItemSeparator) + item;
        // Faults are checked in order: a ticked document's From, then its To, then an unticked
        // document's From. An unticked document with only a To page is not a fault. Ticked with
        // From "  " and To "5" gives FromMissing.
        std::optional<Fault> fault;
        if (d.ticked && convert::TrimBlanks(d.from).isEmpty())
            fault = Fault::FromMissing;
        else if (d.ticked && convert::TrimBlanks(d.to).isEmpty())
            fault = Fault::ToMissing;
        else if (!d.ticked && !convert::TrimBlanks(d.from).isEmpty())
            fault = Fault::PageWithoutTick;
        // The first failing document ends the loop. Later documents are not checked, and the text
        // built so far is dropped.
        if (fault)
            return SaveResult{QString(), Failure{d.index, *fault}};
    }
    return SaveResult{text, std::nullopt};
}

QString FailureMessage(Fault fault, const QString& caption)
{
    switch (fault) {
    case Fault::FromMissing:
        return QStringLiteral("Enter Document From Page No ! for : = ") + caption;
    case Fault::ToMissing:
        return QStringLiteral("Enter Document To Page No ! for : = ") + caption;
    case Fault::PageWithoutTick:
        // PageWithoutTick, and any value outside the enum, falls through to the general message,
        // which names no caption.
        break;
    }
    return QStringLiteral("Select the document enclosed and provide the page No!!");
}

QString FailureTitle(Fault fault)
{
    // Only the two missing-page faults carry their own title.
    return fault == Fault::PageWithoutTick ? QString() : QStringLiteral("Document Checklist !");
}

bool PageTicks(const QString& text)
{
    // "12abc" reads as 12 and ticks its document. "0", "0.0" or "abc" read as 0 and do not; "0.5"
    // does.
    return convert::LeadingNumber(text) > 0;
}

} // namespace checklist
