/*
 * Defines the columns of the three development-rights records and builds one-row text tables from
 * them. It turns a table's current row into the "#"-joined text of its proposal-file section and
 * reads figures out in words. Each Create…Recordset points its global reference at a fresh open
 * table, dropping whatever the reference held. Each section is registered with a writer that
 * appends the stored mdlProject string verbatim, and a reader that replaces that string with the
 * node's written-back text.
 */
#include "certificates/TDR.h"

#include "platform/Convert.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/ProposalState.h"
#include "shell/mdlConvertNumberToWord.h"
#include "shell/mdlProject.h"

#include <QStringList>

namespace TDR {

namespace {

// Columns are appended in list order, each a text column sized by its width. The table is opened
// only after all columns exist, and the reference is assigned only once the table is open.
void build(RecordTableRef& reference, const QList<Column>& columns)
{
    auto table = std::make_shared<RecordTable>();
    for (const Column& c : columns)
        table->appendColumn(QString::fromLatin1(c.name), RecordTable::Text, c.width, RecordTable::AttrUnspecified);
    table->open();
    reference = table;
}

// The words of the whole part and the fraction words of a figure.
struct FigureWords {
    QString whole;
    QString fraction;
};

// The figure is split at the first "." only when it parses as a regional number. For example,
// "1,234.50" passes "1,234" to NumberToWords, while "abc" passes whole. DecimalToWords always gets
// the full figure.
FigureWords wordsOf(const QString& figure)
{
    using namespace mdlConvertNumberToWord;
    // A figure that is no number counts as its own whole part.
    const bool numeric = convert::FormatRegional(figure).has_value();
    const qsizetype point = figure.indexOf(QLatin1Char('.'));
    const QString whole = (!numeric || point < 0) ? figure : figure.left(point);
    // Only the whole-part words are trimmed; the fraction words are used as DecimalToWords returns
    // them.
    return {convert::TrimBlanks(NumberToWords(whole)), DecimalToWords(figure)};
}

} // namespace

const QList<Column>& IssueOfDRCRecord()
{
    // Built once, on the first call, and returned by reference for the rest of the run. The order
    // is the section's value order, so inserting a column shifts every later value.
    static const QList<Column> columns{
        {"InwardNo", 50},           {"InwardDate", 20},          {"FolioNo", 50},
        {"CSCTSNo", 50},            {"Village", 100},            {"ApplicantName", 100},
        {"ApplicantAddress", 300},  {"OwnerName", 100},          {"IsAchitectorSurveyor", 5},
        {"Name", 100},              {"Address", 300},            {"LicenceNumber", 50},
        {"IssueDate", 20},          {"ValidityDate", 20},        {"CertificateNo", 50},
        {"CertificateDate", 20},    {"LandAreaNOCObtain", 50},   {"ClearanceNo", 50},
        {"ClearanceDate", 20},      {"IsReservationInc", 5},     {"ReservationSerialNo", 50},
        {"LadSituatedAt", 100},     {"DrcZone", 50},             {"Sector", 50},
        {"FSIZone", 50},            {"TotalAreaOfLand", 50},     {"IsLargerReservation", 5},
        {"OtherReservation", 100},  {"ProposedReservation", 50}, {"AcquisitionDate", 20},
        {"IsFSICompensationRec", 5}, {"FSICompensationArea", 20}, {"CheckedByDE", 5},
    };
    return columns;
}

const QList<Column>& DRCTransferRecord()
{
    static const QList<Column> columns{
        {"DRCNumber", 50},           {"TotalBalanceAreaFigure", 50}, {"TransferorFolioNo", 50},
        {"TransferorName1", 100},    {"TransferorName2", 100},       {"TransferorName3", 100},
        {"TransferorName4", 100},    {"TransferorName5", 100},       {"AttestationName", 100},
        {"AttestationAddress", 300}, {"TransfareeName1", 100},       {"TransfareeName2", 100},
        {"TransfareeName3", 100},    {"TransfareeName4", 100},       {"TransfareeName5", 100},
        {"TransfareeExistingFolioNo", 50}, {"TransfareeDate", 20},   {"TransfareePlace", 100},
        {"TransfareeCheckedBy", 100}, {"SingTalliedBy", 100},        {"RegTransferNo", 50},
        {"ApprovalDate", 20},        {"ApprovalPlace", 100},         {"FolioNumber1", 100},
        {"FolioNumber2", 100},       {"FolioNumber3", 100},          {"FolioNumber4", 100},
        {"FolioNumber5", 100},       {"LoggedBy", 100},              {"FullAddress", 300},
        {"DRCNameAddress", 300},     {"VideReceiptNo", 50},          {"ReceiptDate", 20},
    };
    return columns;
}

const QList<Column>& UtilisationDRCRecord()
{
    static const QList<Column> columns{
        {"DRCNumber", 50},           {"TransferorFolioNo", 50},      {"TransferorName1", 100},
        {"TransferorName2", 100},    {"TransferorName3", 100},       {"TransferorName4", 100},
        {"TransferorName5", 100},    {"AttestationName", 100},       {"AttestationAddress", 300},
        {"AttestationSign", 100},    {"AreaUtilizeFigure", 20},      {"ConsiderationRs", 20},
        {"BalanceBuiltUpAreaFig", 20}, {"BalanceDrcAreaFig", 20},    {"TransfareeName1", 100},
        {"TransfareeName2", 100},    {"TransfareeName3", 100},       {"TransfareeName4", 100},
        {"TransfareeName5", 100},    {"TransfareeExistingFolioNo", 50}, {"TransfareeDate", 20},
        {"TransfareePlace", 50},     {"TransfareeCheckedBy", 100},   {"SingTalliedBy", 100},
        {"RegTransferNo", 50},       {"ApprovalDate", 20},           {"ApprovalPlace", 100},
        {"FolioNumber1", 100},       {"FolioNumber2", 100},          {"FolioNumber3", 100},
        {"FolioNumber4", 100},       {"FolioNumber5", 100},          {"LoggedBy", 100},
        {"FullAddress", 300},        {"DRCNameAddress", 500},        {"VideReceiptNo", 50},
        {"ReceiptDate", 50},
    };
    return columns;
}

// Each builder replaces its global reference. A table obtained earlier through that reference is
// no longer the one it points to.
void CreateIssueDRCRecordset() { build(rsIssueOfDRC, IssueOfDRCRecord()); }
void CreateTransferDRCRecordset() { build(rsDRCTransfer, DRCTransferRecord()); }
void CreateUtilisationDRCRecordset() { build(rsUtilisationDRC, UtilisationDRCRecord()); }

// Reads whichever row the table is currently on. Trimming happens before escaping. For example,
// values " 12 " and "" give "12#".
QString DRCRecordText(const RecordTable& record)
{
    QStringList values;
    values.reserve(record.columnCount());
    for (int c = 0; c < record.columnCount(); ++c)
        values << mdlProject::XmlEscape(convert::TrimBlanks(record.field(c).toString()));
    return values.join(QLatin1Char('#'));
}

std::optional<QString> AreaInWords(const QString& figure)
{
    // A blank-only figure yields nothing, so the caller leaves the words box as it is.
    if (convert::TrimBlanks(figure).isEmpty())
        return std::nullopt;
    const FigureWords words = wordsOf(figure);
    return words.whole + words.fraction + QStringLiteral(" sq. mtrs.");
}

std::optional<QString> MoneyInWords(const QString& figure)
{
    if (convert::TrimBlanks(figure).isEmpty())
        return std::nullopt;
    const FigureWords words = wordsOf(figure);
    // The point is not read out in money: "Rupees  Fifty Paise".
    QString text = words.whole + QStringLiteral(" Rupees") + words.fraction + QStringLiteral(" Paise");
    // Removes every "Point" but keeps the blanks that surrounded it, which is where the doubled
    // blank before the paise words comes from.
    return text.remove(QStringLiteral("Point"));
}

// The development-rights sections: no window reads them back; each is kept
// as read, so the next save writes it again unless its window saves anew.
namespace {

// A null node leaves the string as it was before the read.
void keep(QString& section, const xml::XmlNode& node)
{
    if (!node.isNull())
        section = proposalfile::WriteBack(node);
}

} // namespace

// The writer appends the stored string verbatim; an empty string contributes nothing to the
// document.
REGISTER_SECTION("ISSUEOFDRC", {[](QString& doc) { doc += mdlProject::strIssueOfDRCXML; },
                                [](const xml::XmlNode& n) { keep(mdlProject::strIssueOfDRCXML, n); }});
REGISTER_SECTION("TRANSFERDRC", {[](QString& doc) { doc += mdlProject::strDRCTransferXML; },
                                 [](const xml::XmlNode& n) { keep(mdlProject::strDRCTransferXML, n); }});
REGISTER_SECTION("UTILIZATIONDRC", {[](QString& doc) { doc += mdlProject::strUtilisationDRCXML; },
                                    [](const xml::XmlNode& n) { keep(mdlProject::strUtilisationDRCXML, n); }});

} // namespace TDR
