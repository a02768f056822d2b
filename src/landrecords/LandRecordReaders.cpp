// The land-record readers: the extract blocks of NTS and the plot
// relations, read by the layout the writers walk (LandRecordFileLayout.h),
// into the record tables and the relation editor as the user would enter
// them. Each section registers its writer and reader with the document.

#include "landrecords/LandRecordFileLayout.h"
#include "landrecords/LandRecordWriters.h"
#include "landrecords/mdlLandRecords.h"

#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/RecordTable.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/docNTS.h"

#include <QDate>
#include <QHash>

#include <functional>
#include <optional>
#include <vector>

namespace mdlLandRecords {

namespace {

using namespace landrecordfile;
using namespace proposalfile;

// The tables and texts of one kind of extract.
struct Kind {
    const Block& layout;
    RecordTableRef& relation;
    RecordTableRef& extracts;
    RecordTableRef& owners;
    RecordTableRef& holders;
    QString& remarkText;
};

Kind kindOf(ExtractKind kind)
{
    using namespace mdlProject;
    if (kind == ExtractKind::Form712)
        return {k712Block, rsPlotRel712, rs712Extract, rs712Owner, rs712PAH, str712Remark};
    return {kPRCBlock, rsPlotRelPRC, rsPRCExtract, rsPRCOwner, rsPRCPAH, strPRCRemark};
}

// The extract records of a kind the file holds, as positions: the highest
// number of a record of its block (Extract1, Extract2, ...), no more than the
// block has elements (a record numbered beyond them is left out when the
// block is read); 0 without the block.
qint32 extractsHeld(const Kind& b)
{
    const xml::XmlNode block = NtsBlockOf(b.layout.element);
    const QList<xml::XmlNode> kids = block.elements();
    const QString prefix = QString::fromLatin1(b.layout.record).toUpper();
    qint32 highest = 0;
    for (const xml::XmlNode& kid : kids) {
        const QString name = kid.nodeName().toUpper();
        if (!name.startsWith(prefix))
            continue;
        bool ok = false;
        const qint32 n = name.mid(prefix.size()).toInt(&ok);
        if (ok && n > highest && n <= kids.size() && name == prefix + QString::number(n))
            highest = n;
    }
    return highest;
}

// ---- the plot relations ----------------------------------------------------

// One plot relation (PLOT-REL or PLOT-PRCDETAILS) into its table and the
// relation editor's boxes, as the user would enter it: the plot count (the
// editor makes the plot rows), the stored total, then each plot's name and
// count. The plots are numbered by their place in the text.
//
// The relation is built from the records present: a count of plots that is
// no whole number of 0 or more, or more than the plot records, is not
// taken (the records are); a plot's count of extracts that is no such
// number, or more than the extract records of the file, is not taken
// either: the records the other plots leave go to it (to the first of
// several), and counts that together pass the records are cut to them. So
// every extract record of the file stays under its own plot, and no count
// makes rows the file does not hold. Each such change is noted.
void readRelation(const xml::XmlNode& node, ExtractKind kind, const char* plotBox, const char* totalBox,
                  const char* addButton)
{
    const QString window = QStringLiteral("frmPlotExtractRelation");
    const QString where = node.nodeName();
    const QString text = node.text();
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1String(kRelationParts));
    if (parts.size() < 2) {
        Fault(where, Quoted(text) + QStringLiteral(" is not plots ^#^ total ^#^ records; not read"));
        return;
    }
    QStringList records = parts.size() > 2 ? parts[2].split(QLatin1String(kRelationRecordEnd)) : QStringList();
    if (!records.isEmpty() && records.last().isEmpty())
        records.removeLast();
    const qint32 present = qint32(records.size());
    const std::optional<qint32> plots = convert::WholeNumber(convert::TrimBlanks(parts[0]));
    qint32 plotsRead = present;
    if (!plots)
        Fault(where, Quoted(parts[0]) + QStringLiteral(" is not a number of plots; the %1 plot records present were read").arg(present));
    else if (present < *plots)
        Fault(where, QStringLiteral("%1 plots, but %2 plot records; %2 plots were read").arg(*plots).arg(present));
    else if (present > *plots)
        Fault(where, QStringLiteral("%1 plot records where %2 plots are read; the rest were left out").arg(present).arg(*plots));
    if (plots && *plots < present)
        plotsRead = *plots;

    // Each plot's name and count as the record gives them. A count that
    // cannot be taken (no whole number, or more than the file holds) is
    // settled once the others are known: the records they leave.
    struct Plot {
        std::optional<QString> name;
        std::optional<qint32> extracts;
        QString unsettled;   // why the count was not taken
    };
    QList<Plot> read(plotsRead);
    const qint32 held = extractsHeld(kindOf(kind));
    for (qint32 k = 1; k <= plotsRead; ++k) {
        Plot& plot = read[k - 1];
        const QString& record = records[k - 1];
        QStringList values = record.split(QLatin1String(kRelationValues));
        if (values.size() != 3)
            values = record.split(QLatin1Char('-'));
        if (values.size() != 3) {
            plot.unsettled = Quoted(record) + QStringLiteral(" is not number $-$ name $-$ count");
            continue;
        }
        plot.name = values[1];
        plot.extracts = convert::WholeNumber(convert::TrimBlanks(values[2]));
        if (!plot.extracts) {
            plot.unsettled = Quoted(values[2]) + QStringLiteral(" is not a number of extracts");
        } else if (*plot.extracts > held) {
            plot.unsettled = QStringLiteral("%1 extracts, but the file holds %2 extract records").arg(*plot.extracts).arg(held);
            plot.extracts.reset();
        }
    }
    qint32 left = held;
    for (qint32 k = 1; k <= plotsRead; ++k) {
        Plot& plot = read[k - 1];
        if (!plot.extracts)
            continue;
        if (*plot.extracts > left) {
            Fault(where + QStringLiteral(" plot %1").arg(k),
                  QStringLiteral("%1 extracts, where the extract records of the file leave %2 for it; %2 were taken")
                      .arg(*plot.extracts)
                      .arg(left));
            plot.extracts = left;
        }
        left -= *plot.extracts;
    }
    for (qint32 k = 1; k <= plotsRead; ++k) {
        Plot& plot = read[k - 1];
        if (plot.unsettled.isEmpty())
            continue;
        plot.extracts = left;
        left = 0;
        Fault(where + QStringLiteral(" plot %1").arg(k),
              plot.unsettled + QStringLiteral("; %1 were taken, the extract records of the file the other plots leave")
                                   .arg(*plot.extracts));
    }

    PutText(window, QLatin1String(plotBox), plots && *plots == plotsRead ? parts[0] : QString::number(plotsRead), where);
    forms::ControlOf(window, QLatin1String(plotBox)).widget()->setEnabled(false);
    forms::ControlOf(window, QLatin1String(addButton)).widget()->setVisible(true);

    qint32 extractsRead = 0;
    RecordTableRef& table = kindOf(kind).relation;
    for (qint32 k = 1; k <= plotsRead; ++k) {
        const Plot& plot = read[k - 1];
        extractsRead += *plot.extracts;
        Step(where + QStringLiteral(" plot %1").arg(k), [&] {
            RecordTable& t = *table;
            t.setFilter(QStringLiteral("SrNo = ") + QString::number(k));
            if (t.isEOF())
                t.addNew();
            t.setField(QStringLiteral("SrNo"), k);
            t.setField(QStringLiteral("PlotDesciption"), mdlLandRecords::PlotDescription(k));
            if (plot.name)
                t.setField(QStringLiteral("Plot Name"), *plot.name);
            t.setField(QStringLiteral("No of PRC"), *plot.extracts);
            t.update();
            t.setFilter(QString());
        });
    }
    table->setFilter(QString());
    // The stored total, unless it is no count or more than the file holds.
    const std::optional<qint32> total = convert::WholeNumber(convert::TrimBlanks(parts[1]));
    if (total && *total <= held) {
        PutText(window, QLatin1String(totalBox), parts[1], where);
    } else {
        Fault(where, QStringLiteral("%1 is not a total of the %2 extract records of the file; the plots' sum, %3, was taken")
                         .arg(Quoted(parts[1]))
                         .arg(held)
                         .arg(extractsRead));
        forms::SetText(window, QLatin1String(totalBox), QString::number(extractsRead));
    }
}


// PLOT-REL: the 7/12 relation table is made anew, then filled from the
// file's relation.
void readRelation712(const xml::XmlNode& node)
{
    docNTS::createRsPlotRel712();
    if (!node.isNull())
        readRelation(node, ExtractKind::Form712, "txtNoOfPlot712", "txtNoOfExtract712", "cmdAddPlot");
}

// PLOT-PRCDETAILS, read after PLOT-REL; then the relation texts and the
// extract counts are made from both relations as read.
void readRelationPRC(const xml::XmlNode& node)
{
    if (!node.isNull()) {
        docNTS::createRsPlotRelPRC();
        readRelation(node, ExtractKind::PRC, "txtNoOfPlot", "txtNoOfPrc", "cmdAddPlotPRC");
    }
    forms::Call(QStringLiteral("frmPlotExtractRelation"), QStringLiteral("Save712ExtractRaltionShip"));
}

// ---- the extract blocks --------------------------------------------------------

// The signing status as the owner grid holds it: "Signed", "PAH Given", or
// no value.
QVariant signingStatus(const QString& code)
{
    const QString upper = convert::TrimBlanks(code).toUpper();
    if (upper == QLatin1String("SIGN"))
        return QStringLiteral("Signed");
    if (upper == QLatin1String("PAH"))
        return QStringLiteral("PAH Given");
    return QVariant();
}

QHash<QString, xml::XmlNode> childrenByName(const xml::XmlNode& node)
{
    QHash<QString, xml::XmlNode> byName;
    for (const xml::XmlNode& child : node.elements())
        byName.insert(child.nodeName().toUpper(), child);
    return byName;
}


void readExtractRecord(const Kind& b, qint32 extNo, const xml::XmlNode& record)
{
    const QString where = QLatin1String(b.layout.element) + QLatin1Char('/') + record.nodeName();
    const QHash<QString, xml::XmlNode> kids = childrenByName(record);
    const bool is712 = &b.layout == &k712Block;

    RecordTable& extracts = *b.extracts;
    extracts.addNew();
    extracts.setField(QStringLiteral("ExtNo"), extNo);
    // The static values, each on its own: a damaged one is left out, the
    // others are read; a short text gives those it holds.
    const QString staticText = kids.value(QString::fromLatin1(kStatic).toUpper()).text();
    const QStringList s = staticText.split(QLatin1Char('#'));
    const QString here = where + QLatin1Char('/') + QLatin1String(kStatic);
    if (s.size() > b.layout.staticParts) {
        Fault(here, QStringLiteral("%1 has %2 values joined by \"#\", %3 are read; left out")
                        .arg(Quoted(staticText))
                        .arg(s.size())
                        .arg(b.layout.staticParts));
    } else {
        if (s.size() < b.layout.staticParts)
            Fault(here, QStringLiteral("%1 has %2 values joined by \"#\", %3 are read; the values after value %2 are missing")
                            .arg(Quoted(staticText))
                            .arg(s.size())
                            .arg(b.layout.staticParts));
        // Each value into the column the layout gives it.
        const auto columns = is712 ? std::vector<const char*>(kStatic712.begin(), kStatic712.end())
                                   : std::vector<const char*>(kStaticPRC.begin(), kStaticPRC.end());
        for (int k = 0; k < int(columns.size()) && k < s.size(); ++k) {
            const QLatin1String column(columns[k]);
            const QString& v = s[k];
            Step(here, [&] {
                if (column == QLatin1String("DateOf712")) {
                    if (convert::TrimBlanks(v).isEmpty())
                        extracts.setField(column, QDate::currentDate());
                    else if (const std::optional<QDate> date = convert::ParseDate(v))
                        extracts.setField(column, *date);
                    else
                        Bad(Quoted(v) + QStringLiteral(" is not a date"));
                } else if (column == QLatin1String("NoOfOwners ") || column == QLatin1String("NoOfPAHs")) {
                    const std::optional<qint32> n = convert::WholeNumber(convert::TrimBlanks(v));
                    if (!n)
                        Bad(Quoted(v) + QStringLiteral(" is not a count"));
                    extracts.setField(column, *n);
                } else if (column == QLatin1String("CumulativeArea")) {
                    if (convert::IsNumber(v))
                        extracts.setField(column, convert::ToDouble(v));
                    else if (!convert::TrimBlanks(v).isEmpty())
                        Bad(Quoted(v) + QStringLiteral(" is not an area"));
                } else {
                    extracts.setField(column, v);
                }
            });
        }
    }
    extracts.update();

    // Owners and holders: the records present, by their numbered names; the
    // stored counts are compared with them.
    const auto readNumbered = [&](const char* prefix, const char* countElement,
                                  const std::function<void(qint32, const QString&, const QString&)>& add) {
        qint32 n = 0;
        for (;; ++n) {
            const QString name = QLatin1String(prefix) + QString::number(n + 1);
            const auto found = kids.constFind(name);
            if (found == kids.cend())
                break;
            const QString here = where + QLatin1Char('/') + name;
            Step(here, [&] { add(n + 1, found->text(), here); });
        }
        const QString stored = kids.value(QString::fromLatin1(countElement).toUpper()).text();
        if (convert::WholeNumber(convert::TrimBlanks(stored)) != n)
            Fault(where + QLatin1Char('/') + QLatin1String(countElement),
                  Quoted(stored) + QStringLiteral(" where the record holds %1 %2 records").arg(n).arg(QLatin1String(prefix)));
    };
    // An owner or holder record: a damaged value loses only itself; a record
    // holding more values than read cannot say which is which and is left out.
    const auto valuesOf = [](const QString& text, int wanted, const QString& here) {
        const QStringList v = text.split(QLatin1Char('#'));
        if (v.size() > wanted)
            Bad(QStringLiteral("%1 has %2 values joined by \"#\", %3 are read; left out").arg(Quoted(text)).arg(v.size()).arg(wanted));
        if (v.size() < wanted)
            Fault(here, QStringLiteral("%1 has %2 values joined by \"#\", %3 are read; the values after value %2 are missing")
                            .arg(Quoted(text))
                            .arg(v.size())
                            .arg(wanted));
        return v;
    };
    readNumbered(kOwner, kNoOfOwner, [&](qint32 j, const QString& text, const QString& here) {
        const QStringList o = valuesOf(text, b.layout.ownerParts, here);
        const QString code = o.size() > OwnerEncumbrance ? convert::TrimBlanks(o[OwnerEncumbrance]) : QString();
        std::optional<qint32> encumbrance = code.isEmpty() ? std::optional<qint32>(0) : convert::WholeNumber(code);
        if (!encumbrance)
            Fault(here, Quoted(o[OwnerEncumbrance]) + QStringLiteral(" is not an encumbrance code; left out"));
        RecordTable& owners = *b.owners;
        owners.addNew();
        owners.setField(QStringLiteral("ExtNo"), extNo);
        owners.setField(QStringLiteral("OwnNo"), j);
        owners.setField(QStringLiteral("Name"), o[OwnerName]);
        if (o.size() > OwnerSigning)
            owners.setField(QStringLiteral("SingingStatus"), signingStatus(o[OwnerSigning]));
        owners.setField(QStringLiteral("Encumbrances"), mdlLandRecords::GetEncumbranceName(encumbrance.value_or(0)));
        if (!is712 && o.size() > OwnerType)
            owners.setField(QStringLiteral("OwnerType"), o[OwnerType]);
        owners.update();
    });
    readNumbered(kPAH, kNoOfPAH, [&](qint32 k, const QString& text, const QString& here) {
        const QStringList h = valuesOf(text, kHolderParts, here);
        RecordTable& holders = *b.holders;
        holders.addNew();
        holders.setField(QStringLiteral("ExtNo"), extNo);
        holders.setField(QStringLiteral("PAHNo"), k);
        holders.setField(QStringLiteral("Name"), h[HolderName]);
        const QString signedText = h.size() > HolderSigned ? h[HolderSigned] : QString();
        if (signedText == QLatin1String("1") || signedText == QLatin1String("0"))
            holders.setField(QStringLiteral("PAHSing"), signedText == QLatin1String("1"));
        else if (h.size() > HolderSigned)
            Fault(here, Quoted(signedText) + QStringLiteral(" is not 1 or 0 (signed or not); left out"));
        holders.update();
    });
}


// The extracts of one kind: as many as the plot relation gives (read
// before), each record by its numbered name, then the block's remark.
void readExtracts(ExtractKind kind, const xml::XmlNode& block)
{
    const Kind b = kindOf(kind);
    if (block.isNull())
        return;
    const QHash<QString, xml::XmlNode> kids = childrenByName(block);
    const qint32 wanted = b.relation ? mdlLandRecords::RelationTotal(*b.relation) : 0;
    for (qint32 i = 1; i <= wanted; ++i) {
        const QString name = QString::fromLatin1(b.layout.record).toUpper() + QString::number(i);
        if (!kids.contains(name)) {
            Fault(QLatin1String(b.layout.element), QStringLiteral("the plot relation gives %1 extracts; %2%3 is missing")
                                                .arg(wanted)
                                                .arg(QLatin1String(b.layout.record))
                                                .arg(i));
            continue;
        }
        readExtractRecord(b, i, kids.value(name));
    }
    qint32 beyond = 0;
    for (qint32 i = wanted + 1; kids.contains(QString::fromLatin1(b.layout.record).toUpper() + QString::number(i)); ++i)
        ++beyond;
    if (beyond > 0)
        Fault(QLatin1String(b.layout.element), QStringLiteral("%1 extract records beyond the %2 the plot relation gives were left out")
                                            .arg(beyond)
                                            .arg(wanted));
    const xml::XmlNode remark = kids.value(QString::fromLatin1(b.layout.remark).toUpper());
    if (!remark.isNull())
        b.remarkText = remark.text();
    for (RecordTableRef* t : {&b.extracts, &b.owners, &b.holders})
        (*t)->setFilter(QString());
}


// Empties the tables of one kind (the re-read reads into empty tables).
void clearExtracts(ExtractKind kind)
{
    const Kind b = kindOf(kind);
    for (RecordTableRef* t : {&b.extracts, &b.owners, &b.holders}) {
        RecordTable& table = **t;
        table.setFilter(QString());
        table.moveFirst();
        while (!table.isEOF())
            table.deleteCurrent();
    }
}


} // namespace

REGISTER_SECTION(kRelation712, {[](QString& doc) { doc += Element(QLatin1String(kRelation712), mdlProject::strPlotRelXML); },
                                readRelation712});
REGISTER_SECTION(kRelationPRC, {[](QString& doc) { doc += Element(QLatin1String(kRelationPRC), mdlProject::strPlotPRCXML); },
                                readRelationPRC});
REGISTER_SECTION(k712Block.element, {[](QString& doc) { doc += mdlProject::str712ExtractXML; },
                                     [](const xml::XmlNode& n) { readExtracts(ExtractKind::Form712, n); }, nullptr,
                                     [] { clearExtracts(ExtractKind::Form712); }});
REGISTER_SECTION(kPRCBlock.element, {[](QString& doc) { doc += mdlProject::strPRCExtractXML; },
                                     [](const xml::XmlNode& n) { readExtracts(ExtractKind::PRC, n); }, nullptr,
                                     [] { clearExtracts(ExtractKind::PRC); }});

} // namespace mdlLandRecords
