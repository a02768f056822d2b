// The reader of the ULC scrutiny section (layout in ULCSectionLayout.h).

#include "ulc/ULCSectionLayout.h"
#include "ulc/frmScrutinyULC.h"
#include "ulc/mdlULC.h"

#include "platform/Convert.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/docNTS.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mdlULC {

namespace {

using namespace ulcsection;

// One EXTRACT-n block as read, every value already split into its parts.
// An order part the writer wrote empty (no header saved, no scheme figures)
// is read as no row, so that the next save writes it empty again.
struct Block {
    QString name;        // EXTRACT-n, for the notes
    bool card = false;   // DOCTYPE 'PRC': a property card's block, else a 7/12 extract's
    QStringList area, order;
    std::optional<QStringList> us84;
    QList<QStringList> plots;
    std::optional<QStringList> us20a1;
    std::optional<QStringList> fld2, fld3;
    QStringList us22;
};

struct Section {
    int docControl = 0;                 // 1 the 7/12 extract, 2 the property card, 0 neither
    std::optional<QString> noOfExtract; // the text of NOOFEXTRACT when the section has one
    QList<Block> blocks;
};

class SectionReader {
public:
    SectionReader(const QString& where, const FaultSink& fault) : m_where(where), m_fault(fault) {}

    Section read(const xml::XmlNode& section)
    {
        Section s;
        const QList<xml::XmlNode> kids = section.elements();
        if (!kids.isEmpty() && kids[0].isNamed(kDocControl)) {
            const QString text = kids[0].text();
            const double v = convert::IsNumber(text) ? convert::ToDouble(text) : 0;
            s.docControl = v == 1 ? 1 : v == 2 ? 2 : 0;
            if (s.docControl == 0)
                fault(QLatin1String(kDocControl), quoted(text) + QStringLiteral(" is neither 1 nor 2; the option was left as it was"));
        }
        // Every block present is read, whatever the count says.
        if (kids.size() > 1 && kids[1].isNamed(kNoOfExtract)) {
            s.noOfExtract = kids[1].text();
            const QList<xml::XmlNode> blocks = kids.mid(2);
            const int n = int(blocks.size());
            const std::optional<qint32> wanted = convert::WholeNumber(*s.noOfExtract);
            if (!wanted)
                fault(QLatin1String(kNoOfExtract), quoted(*s.noOfExtract) + QStringLiteral(" is not a whole number; the %1 extracts present were read").arg(n));
            else if (*wanted != n)
                fault(QLatin1String(kNoOfExtract), QStringLiteral("%1 extracts, the section holds %2; those were read").arg(*wanted).arg(n));
            for (const xml::XmlNode& block : blocks)
                s.blocks.append(readBlock(block));
        }
        return s;
    }

private:
    static QString quoted(const QString& v) { return QLatin1Char('"') + v + QLatin1Char('"'); }

    void fault(const QString& where, const QString& what) const
    {
        if (m_fault)
            m_fault(m_where + QLatin1Char('/') + where, what);
    }

    // The text split on the separator into exactly n parts: parts the text
    // does not have are empty; parts beyond n (a value that held the
    // separator) are left out, and noted.
    QStringList parts(const QString& text, int n, const QString& where, QChar separator = QLatin1Char('#')) const
    {
        QStringList p = text.split(separator);
        if (p.size() > n)
            fault(where, QStringLiteral("%1 has %2 values joined by \"%3\", %4 are read; the rest were left out")
                             .arg(quoted(text))
                             .arg(p.size())
                             .arg(separator)
                             .arg(n));
        while (p.size() < n)
            p.append(QString());
        return p.mid(0, n);
    }

    // The values of an order that its window shows in one-line boxes: a
    // value longer than such a box holds is cut there, and noted, as the
    // other boxes a file fills are (the window would cut it when it saves).
    void fitBoxes(QStringList& values, const QString& where, int count) const
    {
        for (int k = 0; k < count && k < values.size(); ++k) {
            if (values[k].size() <= kOrderBoxLength)
                continue;
            fault(where + QStringLiteral(" value %1").arg(k + 1),
                  QStringLiteral("%1 characters, the box holds %2; the rest was cut off").arg(values[k].size()).arg(kOrderBoxLength));
            values[k].truncate(kOrderBoxLength);
        }
    }

    // The child at the position, or a null node (noted) when the block has none.
    xml::XmlNode child(const QList<xml::XmlNode>& kids, int i, const char* name, const QString& block) const
    {
        if (i < kids.size())
            return kids[i];
        fault(block, QStringLiteral("%1 is missing; its values were read as empty").arg(QLatin1String(name)));
        return {};
    }

    Block readBlock(const xml::XmlNode& node)
    {
        const QString where = node.nodeName();
        const QList<xml::XmlNode> kids = node.elements();
        Block b;
        b.name = where;
        b.card = convert::TrimBlanks(node.attribute(kDocType)).compare(QLatin1String(kDocTypeCard), Qt::CaseInsensitive) == 0;
        const auto at = [&where](const char* element) { return where + QLatin1Char('/') + QLatin1String(element); };
        b.area = parts(child(kids, 0, kArea, where).text(), int(kAreaColumns.size()), at(kArea));
        b.order = parts(child(kids, 1, kOrder, where).text(), int(kOrderColumns.size()), at(kOrder));
        const QString us84 = child(kids, 2, kUS84, where).text();
        if (!convert::TrimBlanks(us84).isEmpty()) {
            b.us84 = parts(us84, int(kUS84Columns.size()), at(kUS84));
            fitBoxes(*b.us84, at(kUS84), int(kUS84Columns.size()));
        }

        // The plot elements follow NO-OF-PLOT; every one present is read,
        // whatever the count says.
        int present = 0;
        while (4 + present < kids.size() && kids[4 + present].nodeName().startsWith(QLatin1String(kPlot), Qt::CaseInsensitive))
            ++present;
        const int m = present;
        const xml::XmlNode count = child(kids, 3, kNoOfPlot, where);
        if (!count.isNull()) {
            const std::optional<qint32> wanted = convert::WholeNumber(count.text());
            if (!wanted)
                fault(where + QLatin1Char('/') + QLatin1String(kNoOfPlot),
                      quoted(count.text()) + QStringLiteral(" is not a whole number; the %1 plots present were read").arg(present));
            else if (*wanted != present)
                fault(where + QLatin1Char('/') + QLatin1String(kNoOfPlot),
                      QStringLiteral("%1 plots, the extract holds %2; those were read").arg(*wanted).arg(present));
        }
        for (int r = 0; r < m; ++r)
            b.plots.append(parts(kids[4 + r].text(), int(kPlotColumns.size()), where + QLatin1Char('/') + kids[4 + r].nodeName()));

        // The 17 header values, then the scheme figures as pairs FLD2^FLD3;
        // the writer writes pairs (each with its "^") only for saved figures.
        // A header value cannot hold the "^" of the pairs: it is left out.
        const QString scheme = child(kids, 4 + m, kUS20a1, where).text();
        if (!convert::TrimBlanks(scheme).isEmpty()) {
            const int header = int(kUS20a1Columns.size());
            const QStringList all = parts(scheme, header + int(kSchemeColumns.size()), at(kUS20a1));
            b.us20a1 = all.mid(0, header);
            fitBoxes(*b.us20a1, at(kUS20a1), header);
            for (int k = 0; k < header; ++k) {
                QString& value = (*b.us20a1)[k];
                if (!value.contains(QLatin1Char('^')))
                    continue;
                const QString kept = QString(value).remove(QLatin1Char('^'));
                fault(at(kUS20a1) + QStringLiteral(" value %1").arg(k + 1),
                      QStringLiteral("%1 holds \"^\", which joins the figures of a scheme row; read as %2")
                          .arg(quoted(value), quoted(kept)));
                value = kept;
            }
            const QStringList figures = all.mid(header);
            if (std::any_of(figures.cbegin(), figures.cend(), [](const QString& f) { return f.contains(QLatin1Char('^')); })) {
                b.fld2 = QStringList();
                b.fld3 = QStringList();
                for (int k = 0; k < int(kSchemeColumns.size()); ++k) {
                    const QStringList pair = parts(figures[k], 2, at(kUS20a1) + QStringLiteral(" scheme row %1").arg(k + 1),
                                                   QLatin1Char('^'));
                    *b.fld2 << pair[0];
                    *b.fld3 << pair[1];
                }
            }
        }
        b.us22 = parts(child(kids, 5 + m, kUS22, where).text(), int(kUS22Columns.size()), at(kUS22));
        fitBoxes(b.us22, at(kUS22), int(kUS22Columns.size()));
        return b;
    }

    QString m_where;
    const FaultSink& m_fault;
};

template <std::size_t N>
void addRow(RecordTable& t, qint32 extNo, const std::array<const char*, N>& columns, const QStringList& values)
{
    t.addNew();
    for (std::size_t i = 0; i < N; ++i)
        t.setField(QLatin1String(columns[i]), values[int(i)]);
    t.setField(QStringLiteral("ExtNo"), extNo);
    t.update();
}

void rebuildTables()
{
    docNTS::createRsAreaDivision();
    docNTS::createRsULCDetails();
    docNTS::createRsULCOrders();
}

// The extract each block belongs to. The blocks pair with the extracts of
// their own kind, each in its order: the j-th 7/12 block with the 7/12
// extract the file numbered j, the j-th property-card block with the j-th
// card; so a 7/12 record missing from the file never moves a card's orders.
// `numbers712` and `numbersPRC` are the file's numbers of the extracts read,
// in the order of their extract numbers (the property cards numbered after
// the 7/12 extracts); without them (a section read on its own) every
// block's extract is taken as present. A block whose extract the file does
// not hold is left out, and noted.
QList<std::pair<qint32, const Block*>> pairWithExtracts(const QList<Block>& blocks,
                                                         const std::optional<QList<qint32>>& numbers712,
                                                         const std::optional<QList<qint32>>& numbersPRC,
                                                         const FaultSink& fault, const QString& where)
{
    qint32 blocks712 = 0;
    for (const Block& b : blocks)
        blocks712 += b.card ? 0 : 1;
    const qint32 offset = numbers712 ? qint32(numbers712->size()) : blocks712;
    // The place of each file number among the extracts read (the first of
    // a number held twice).
    const auto placesOf = [](const std::optional<QList<qint32>>& numbers) {
        QHash<qint32, qint32> places;
        if (numbers)
            for (qint32 i = 0; i < numbers->size(); ++i)
                places.insert((*numbers)[i], places.value((*numbers)[i], i));
        return places;
    };
    const QHash<qint32, qint32> places712 = placesOf(numbers712), placesPRC = placesOf(numbersPRC);
    QList<std::pair<qint32, const Block*>> paired;
    qint32 seen712 = 0, seenPRC = 0;
    for (const Block& b : blocks) {
        const qint32 j = b.card ? ++seenPRC : ++seen712;
        const bool known = b.card ? bool(numbersPRC) : bool(numbers712);
        const qint32 at = known ? (b.card ? placesPRC : places712).value(j, -1) : j - 1;
        if (at < 0) {
            if (fault)
                fault(where + QLatin1Char('/') + b.name,
                      b.card ? QStringLiteral("the orders of property card %1, which the file does not hold; left out").arg(j)
                             : QStringLiteral("the orders of 7/12 extract %1, which the file does not hold; left out").arg(j));
            continue;
        }
        paired.append({(b.card ? offset : 0) + at + 1, &b});
    }
    std::stable_sort(paired.begin(), paired.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return paired;
}

void applySection(const Section& s, const QList<std::pair<qint32, const Block*>>& blocks)
{
    using namespace mdlProject;
    if (s.docControl == 1)
        blnIs712Extract = true;
    else if (s.docControl == 2)
        blnIs712Extract = false;
    frmScrutinyULC& window = frmScrutinyULC::get();
    // The count shown is that of the extracts read.
    if (s.noOfExtract)
        window.txtNoOfExtranct->setText(convert::WholeNumber(*s.noOfExtract) == blocks.size() ? *s.noOfExtract
                                                                                               : QString::number(blocks.size()));
    // The window's load step may have filled the tables; the section replaces
    // them, the section-22 figures included.
    rebuildTables();
    docNTS::createRsULCUS22();

    for (const auto& [ext, block] : blocks) {
        const Block& b = *block;

        rsAreaDivision->addNew();
        rsAreaDivision->setField(QStringLiteral("ExtNo"), ext);
        rsAreaDivision->setField(QStringLiteral("Name"), b.area[0]);
        rsAreaDivision->setField(QStringLiteral("Area"), convert::IsNumber(b.area[1]) ? convert::ToDouble(b.area[1]) : 0.0);
        rsAreaDivision->setField(QStringLiteral("DocStatus"), b.area[2]);
        rsAreaDivision->update();

        addRow(*rsULCDetails, ext, kOrderColumns, b.order);

        if (b.us84) {
            addRow(*rsUS84, ext, kUS84Columns, *b.us84);
            rsUS84->setField(QStringLiteral("NoOfPlots"), QString::number(b.plots.size()));
            rsUS84->update();
        }
        for (int r = 0; r < b.plots.size(); ++r) {
            addRow(*rsUS84Table, ext, kPlotColumns, b.plots[r]);
            rsUS84Table->setField(QStringLiteral("No"), QString::number(r + 1));
            rsUS84Table->update();
        }
        if (b.us20a1)
            addRow(*rsULCUS20a1, ext, kUS20a1Columns, *b.us20a1);
        if (b.fld2) {
            addRow(*rsSchemeFLD2, ext, kSchemeColumns, *b.fld2);
            addRow(*rsSchemeFLD3, ext, kSchemeColumns, *b.fld3);
        }
        addRow(*rsULCUS22, ext, kUS22Columns, b.us22);
    }

    rsAreaDivision712 = rsAreaDivision;
    blnAreaDivisionFilled = true;
    // Choosing an option that was off runs the window's rebuild.
    if (s.docControl == 1)
        window.optDocCtrlOwn[0]->setValue(true);
    else if (s.docControl == 2)
        window.optDocCtrlOwn[1]->setValue(true);
}

} // namespace

namespace {

void readSection(const xml::XmlNode& section, const FaultSink& fault, const proposalfile::ExtractsRead& extracts)
{
    const QString where = QStringLiteral("NTS/") + QLatin1String(kSection);
    SectionReader reader(where, fault);
    const Section s = reader.read(section);
    applySection(s, pairWithExtracts(s.blocks, extracts.numbers712, extracts.numbersPRC, fault, where));
}

} // namespace

void ReadULCScrutiny(const xml::XmlDocument& doc, const FaultSink& fault)
{
    rebuildTables();
    for (const xml::XmlNode& nts : doc.documentElement().elements()) {
        if (!nts.isNamed("NTS"))
            continue;
        for (const xml::XmlNode& section : nts.elements())
            if (section.isNamed(kSection))
                readSection(section, fault, {});
    }
}

namespace {

// The section's reader in the document's read loop: the tables are rebuilt
// empty also when the file has no section.
void readBlock(const xml::XmlNode& section)
{
    rebuildTables();
    if (!section.isNull())
        readSection(section, proposalfile::Fault, proposalfile::extractsRead);
}

} // namespace

REGISTER_SECTION(kSection, {[](QString& doc) { doc += mdlProject::strULCScrutinyXML; }, readBlock});

} // namespace mdlULC
