// The land-record readers: the extract blocks of NTS and the plot
// relations, read by the layout the writers walk (LandRecordFileLayout.h),
// into the record tables and the relation editor as the user would enter
// them. Each section registers its writer and reader with the document.

#include "landrecords/LandRecordFileLayout.h"
#include "landrecords/LandRecordWriters.h"
#include "landrecords/mdlLandRecords.h"

#include "platform/Controls.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/RecordTable.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/HeldOnce.h"
#include "proposalfile/NumberedRecords.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/docNTS.h"

#include <QDate>
#include <QHash>

#include <algorithm>

#include <functional>
#include <limits>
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

// The records of a list of numbered elements (Extract1, OWNER2, ...),
// each given the number the file names it by and read in the order of
// those numbers as 1, 2, ... (NumberRecords).
using Numbered = NumberedRecord;

// Whether noteRecordPlace has anything to say of the record: the callers
// build its words only then, as most records of a file are read by their
// tags.
bool placeNoted(const Numbered& r)
{
    // A tag read as its prefix would write it says so, wherever it is read.
    if (r.found == Numbered::Found::ByTag && !r.mistyped)
        return false;
    // A tag another record also carries, read at its place as its number:
    // nothing to say.
    return !(r.found == Numbered::Found::SharedTag && r.number == r.place && r.tagNumber == r.number && !r.mistyped);
}

// Notes a record not placed by its tag: where it stood, why, what it was
// read as (`readAs`: "7/12 extract 3, of plot 2 \"South\"", "owner 2") and
// the tag the next save writes it under (`written`), where that is not its
// own. Records placed by their tags are noted once for their list
// (noteReadByTag). A record read as another number than the file names it
// by, or on another plot (`moved`), is noted as read elsewhere.
void noteRecordPlace(const QString& where, const QString& container, const QString& held, const Numbered& r, const QString& readAs,
                     const QString& written, bool moved = false)
{
    if (!placeNoted(r))
        return;
    const QString at = where + QLatin1Char('/') + r.node.nodeName();
    const QString stood = QStringLiteral("the record at place %1 of %2").arg(r.place).arg(container);
    const QString why = WhyNotByTag(r, QStringLiteral("record"), held, QStringLiteral("names no element of %1").arg(container));
    const QString tag = r.node.nodeName().compare(written, Qt::CaseInsensitive) == 0 ? QString()
                                                                                      : QStringLiteral("; the next save writes it as ") + written;
    Fault(at, stood + QStringLiteral(", ") + why + QStringLiteral(", was read as ") + readAs + tag,
          moved || ReadElsewhere(r) ? Note::Elsewhere : Note::Plain);
}

// The records of a list read by their tags that stand out of their order,
// or were read as other numbers than their tags give (the list closed up):
// one note for the list.
void noteReadByTag(const QString& where, const QList<Numbered>& records, const char* prefix, const QString& what,
                   const QString& kept = QString())
{
    const QString note = ReadByTagNote(CountReadByTag(records, prefix), what, kept);
    if (!note.isEmpty())
        Fault(where, note);
}

// a + b for numbers of records and runs, which a file may give as large
// as a number can be: held at the largest rather than overflowing.
qint64 addCapped(qint64 a, qint64 b)
{
    qint64 sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<qint64>::max() : sum;
}

// How far a list's numbers reach, in words: "6 records", or "8 extracts
// the plot relation counts" where the relation counts more than the
// records.
QString heldInWords(qint64 reach, qint64 records, const QString& counted = QString())
{
    if (reach <= records || counted.isEmpty())
        return Counted(qMax(reach, records), QStringLiteral("record"), QStringLiteral("records"));
    return QString::number(reach) + QLatin1Char(' ') + counted;
}

// Notes every child of a record or block that is neither one of its
// elements nor a record of one of its lists (SortChildren), and every
// second child of an element's name: they are left out. A child of
// another tag read as an element it stands in the place of is noted with
// the tag the save writes.
void noteChildren(const xml::XmlNode& parent, const QString& where, const SortedChildren& children,
                  std::initializer_list<const char*> elements)
{
    const QList<const char*> names(elements.begin(), elements.end());
    for (qsizetype k = 0; k < names.size() && k < children.found.size(); ++k) {
        if (children.found[k] == SortedChildren::Found::ByName)
            continue;
        const QString name = QLatin1String(names[k]);
        Fault(where + QLatin1Char('/') + children.elements[k].nodeName(),
              (children.found[k] == SortedChildren::Found::ByNearName
                   ? QStringLiteral("read as %1, which %2 lacks, as its tag is that name written with one change; ")
                   : QStringLiteral("read as %1, which %2 lacks, as it stands in its place; "))
                      .arg(name, parent.nodeName())
                  + QStringLiteral("the next save writes it as %1").arg(name));
    }
    // Noted at the parent: the notes at the element's own place end with
    // what the next save writes of the element read.
    for (const auto& [k, kid] : children.doubled) {
        const QString name = QLatin1String(names.value(k));
        const bool plain = kid.nodeName().compare(name, Qt::CaseInsensitive) == 0 && kid.elements().isEmpty();
        Fault(where,
              QStringLiteral("a second %1, %2, was not read; the next save leaves it out").arg(name, plain ? Quoted(kid.text()) : QuotedElement(kid)),
              Note::Elsewhere);
    }
    for (const xml::XmlNode& kid : children.strangers)
        Fault(where + QLatin1Char('/') + kid.nodeName(),
              QStringLiteral("is no element of %1; %2 was left out; the next save leaves it out").arg(parent.nodeName(), QuotedElement(kid)),
              Note::Elsewhere);
    for (const xml::XmlNode& kid : children.shapeless)
        Fault(where + QLatin1Char('/') + kid.nodeName(),
              QStringLiteral("holds no part of a record; %1 was left out; the next save leaves it out").arg(QuotedElement(kid)),
              Note::Elsewhere);
}

// The children of an extract block: its count element and remark, the
// extract records (in the file's order) and the children it leaves out.
// What an extract record is made of, in the order the file writes them: an
// element holding none of these is no record, whatever its tag.
REGISTER_PART({Holds::Record, kStatic});
REGISTER_PART({Holds::Record, kNoOfOwner});
REGISTER_PART({Holds::Record, kOwner, true, kNoOfOwner});
REGISTER_PART({Holds::Record, kNoOfPAH});
REGISTER_PART({Holds::Record, kPAH, true, kNoOfPAH});

// What a record's parts say that other parts of the file say again, by
// which a record holding two parts of one name tells its own: its Static
// gives the area (which its ULC block's area division gives) and its counts
// of owners and holders, its counts those, each owner the name its block
// gives that owner.
template <const auto& columns>
QList<proposalfile::PartFact> staticFacts(qint64, const QString& text)
{
    const QStringList values = text.split(QLatin1Char('#'));
    const auto column = [&values](const char* name) {
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (qstrcmp(columns[c].column, name) == 0)
                return values.value(qsizetype(c));
        return QString();
    };
    return {{QStringLiteral("area"), column("CumulativeArea")},
            {QStringLiteral("count ") + QLatin1String(kOwner), column(kOwnerCount)},
            {QStringLiteral("count ") + QLatin1String(kPAH), column(kHolderCount)}};
}
QList<proposalfile::PartFact> ownerCountFacts(qint64, const QString& text)
{
    return {{QStringLiteral("count ") + QLatin1String(kOwner), text}};
}
QList<proposalfile::PartFact> holderCountFacts(qint64, const QString& text)
{
    return {{QStringLiteral("count ") + QLatin1String(kPAH), text}};
}
QList<proposalfile::PartFact> ownerFacts(qint64 number, const QString& text)
{
    return {{QStringLiteral("owner %1").arg(number), text.section(QLatin1Char('#'), 0, 0).simplified()}};
}
REGISTER_PART_FACTS({"NTS/a712Extract", kStatic, staticFacts<kStatic712>});
REGISTER_PART_FACTS({"NTS/PRC", kStatic, staticFacts<kStaticPRC>});
REGISTER_PART_FACTS({"NTS/a712Extract", kNoOfOwner, ownerCountFacts});
REGISTER_PART_FACTS({"NTS/PRC", kNoOfOwner, ownerCountFacts});
REGISTER_PART_FACTS({"NTS/a712Extract", kNoOfPAH, holderCountFacts});
REGISTER_PART_FACTS({"NTS/PRC", kNoOfPAH, holderCountFacts});
REGISTER_PART_FACTS({"NTS/a712Extract", kOwner, ownerFacts});
REGISTER_PART_FACTS({"NTS/PRC", kOwner, ownerFacts});

SortedChildren blockChildren(const Kind& b, const xml::XmlNode& block)
{
    return SortChildren(block, {{b.layout.record, b.layout.countElement, true, true}},
                        {b.layout.countElement, b.layout.remark});
}

// The extract records of a kind the file holds, in the file's order (none
// without the block).
QList<xml::XmlNode> extractRecords(const Kind& b)
{
    return blockChildren(b, NtsBlockOf(b.layout.element)).records.value(0);
}

// The tags of records as the file writes them: "Extract2", "Extract2,
// ExtractX", "Extract2, ExtractX, Extract7 and 4 more" (`total` records,
// of which `tags` are the first).
QString recordNames(const QStringList& tags, qint64 total = -1)
{
    return FirstFew(tags, total);
}

// A count as the file writes it, with the word it counts: "\"2\"
// extracts", "\"1.0\" extract".
QString quotedCount(const QString& text, qint64 n, const QString& one, const QString& many)
{
    return Quoted(text) + QLatin1Char(' ') + (n == 1 ? one : many);
}

// ---- the plot relations ----------------------------------------------------

// A value as the writers escape it, back as the text it stands for.
QString unescaped(QString text)
{
    return text.replace(QStringLiteral("&#xA;"), QStringLiteral("\n"))
        .replace(QStringLiteral("&#xD;"), QStringLiteral("\r"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// A relation as read, to be compared with the text the next save writes
// once the editor has made it (after both relations are read): the parts
// and plot records read, and which of them a note spoke of already.
struct RelationRead {
    bool read = false;
    QString where;
    QString text;
    QStringList parts;          // split on "^#^"
    QStringList records;        // the plot records
    bool plotsNoted = false;    // the plot count, with what the save writes
    qsizetype plotsLine = -1;   // the line on the plot count, to end with what the save writes
    bool totalNoted = false;
    qsizetype totalLine = -1;   // the line on a total not taken, to end with what the save writes
    qsizetype notRelation = -1; // the line saying the text is no relation
    bool blanksAfter = false;   // blanks, tabs or line breaks after the last plot record, read as none
};
RelationRead relationRead712, relationReadPRC;

// The plots of a relation as they number the extracts: plot by plot, the
// run of numbers its count covers, the first plot's first.
struct ExtractPlots {
    struct Plot {
        qint64 last = 0;   // the number of its last extract
        qint32 srNo = 0;
        QString name;
    };
    QList<Plot> plots;
    // How far the file's numbers reach: the end of the last run (the
    // records, where they are more; NumberRecords).
    qint64 reach = 0;
    // The plot whose run holds n; none past the last.
    const Plot* holding(qint64 n) const
    {
        const auto p = std::lower_bound(plots.cbegin(), plots.cend(), n, [](const Plot& plot, qint64 v) { return plot.last < v; });
        return p == plots.cend() ? nullptr : &*p;
    }
    // Whether a plot's run holds n, for NumberRecords: a record whose tag
    // another record also carries takes the number after the record's
    // before it only there.
    std::function<bool(qint64)> heldByAPlot() const
    {
        return [this](qint64 n) { return holding(n) != nullptr; };
    }
    // "plot 2 \"South Block\"", "plot 3" for the plot extract n is on.
    QString of(qint64 n) const
    {
        const Plot* p = holding(n);
        if (!p)
            return QStringLiteral("no plot");
        return QStringLiteral("plot %1").arg(p->srNo) + (p->name.isEmpty() ? QString() : QLatin1Char(' ') + Quoted(p->name));
    }
};

// The plots of each relation as the file gives them, by the numbers the
// file names its records by (readRelation), for the extract readers.
ExtractPlots filePlots712, filePlotsPRC;

// Does a note name the value written ("... was given 0, as ...",
// "... today's date, 13/12/2026")?
bool namesValue(const QString& note, const QString& value)
{
    const QString v = QLatin1Char(' ') + value;
    return note.endsWith(v) || note.contains(v + QLatin1Char(',')) || note.contains(v + QLatin1Char(';'));
}

// Every part of a relation read that the next save writes otherwise (a
// count as the number it is, a plot numbered by its place, a name without
// the blanks at its ends, a record split on "-") is noted with both: a
// note made on it ends saying so, unless it named what the save writes (a
// count taken), else a line of its own; a part after the plot records,
// which the save leaves out, is noted too.
void noteRelationSaveWrites(const RelationRead& r, const QString& writtenText)
{
    if (!r.read || Escape(r.text) == writtenText)
        return;
    FaultLog* log = FaultLog::current();
    const QString written = unescaped(writtenText);
    const QStringList w = written.split(QLatin1String(kRelationParts));
    if (r.notRelation >= 0 && log) {
        log->amend(r.notRelation, QStringLiteral("; ") + NextSaveWrites(written));
        return;
    }
    if (r.parts.size() < 2 || w.size() < 3) {
        Fault(r.where, SaveWritesOtherwise(r.text, written));
        return;
    }
    if (r.parts[0] != w[0]) {
        if (r.plotsLine >= 0 && log)
            log->amend(r.plotsLine, QStringLiteral("; ") + NextSaveWrites(w[0]));
        else if (!r.plotsNoted)
            Fault(r.where, QStringLiteral("the plot count %1 was read; %2").arg(Quoted(r.parts[0]), NextSaveWrites(w[0])));
    }
    if (r.parts[1] != w[1]) {
        if (r.totalLine >= 0 && log)
            log->amend(r.totalLine, QStringLiteral("; ") + NextSaveWrites(w[1]));
        else if (!r.totalNoted)
            Fault(r.where, QStringLiteral("the total %1 was read; %2").arg(Quoted(r.parts[1]), NextSaveWrites(w[1])));
    }
    QStringList records = w[2].split(QLatin1String(kRelationRecordEnd));
    if (!records.isEmpty() && records.last().isEmpty())
        records.removeLast();
    for (int k = 0; k < r.records.size() && k < records.size(); ++k) {
        if (r.records[k] == records[k])
            continue;
        const QString at = r.where + QStringLiteral(" plot %1").arg(k + 1);
        const qsizetype line = log ? log->lastAt(at) : -1;
        if (line < 0) {
            Fault(at, SaveWritesOtherwise(r.records[k], records[k]));
            continue;
        }
        // A note on the plot's count alone ends with the count the save
        // writes; else with the whole record.
        const QStringList read = r.records[k].split(QLatin1String(kRelationValues));
        const QStringList saved = records[k].split(QLatin1String(kRelationValues));
        if (read.size() == 3 && saved.size() == 3 && read[0] == saved[0] && read[1] == saved[1]) {
            // "... was given 1000" named it.
            if (!namesValue(log->lines().at(line), saved[2]))
                log->amend(line, QStringLiteral("; ") + NextSaveWrites(saved[2]));
        } else if (log->lines().at(line).contains(Quoted(r.records[k]))) {
            log->amend(line, QStringLiteral("; ") + NextSaveWrites(records[k]));
        } else {
            // The note quotes a piece of the record: the record as read too.
            log->amend(line, QStringLiteral("; ") + SaveWritesOtherwise(r.records[k], records[k]));
        }
    }
    if (r.blanksAfter && r.parts.size() > 2)
        Fault(r.where, QStringLiteral("the blanks after the plot records are no record: %1").arg(SaveWritesOtherwise(r.parts[2], w[2])));
    if (r.parts.size() > 3)
        Fault(r.where, QStringLiteral("%1 after the plot records was not read; the next save leaves it out")
                           .arg(Quoted(QStringList(r.parts.mid(3)).join(QLatin1String(kRelationParts)))));
}

// One plot relation (PLOT-REL or PLOT-PRCDETAILS) into its table and the
// relation editor's boxes, as the user would enter it: the plot count (the
// editor makes the plot rows), then each plot's name and count, then the
// total. The plots are numbered by their place in the text.
//
// The relation is built from the records present, and every count the
// program holds afterwards is one of the records read:
// - every plot record is read, whatever the plot count says;
// - plot by plot, the counts give the run of numbers each plot holds in
//   the file (plot 1 the first ones); a plot's count of extracts that is
//   no whole number of 0 or more, or more than the extract records of the
//   file, is not taken: its run is the numbers the other plots leave (to
//   the first of several), up to the highest number a tag gives;
// - the records are numbered as far as the runs reach (NumberRecords:
//   each keeps the number the file names it by, its file number), and
//   each goes to the plot whose run holds that number, so a record keeps
//   its plot, whatever else was deleted, retagged or moved; two records of
//   one tag go to the plot of its number; a plot's count becomes the
//   records it got;
// - records that no plot's run reaches go to the last plot (to a plot
//   added for them when the relation has none);
// - the total is the number of extract records.
// So every extract record of the file stays, no count makes rows the file
// does not hold, and the extracts read are numbered 1, 2, ... in plot
// order. Each count that differs from what was taken is one note.
void readRelation(const xml::XmlNode& node, ExtractKind kind, const char* element, const char* plotBox,
                  const char* totalBox, const char* addButton)
{
    const QString window = QStringLiteral("frmPlotExtractRelation");
    const QString where = QLatin1String(element);
    const Kind b = kindOf(kind);
    // The captions of the editor's plot count box, plot count cells and
    // total box, by which a note names them.
    const bool is712 = kind == ExtractKind::Form712;
    const QString plotCaption = QStringLiteral("No. of Plot");
    const QString countCaption = is712 ? QStringLiteral("No. of Extract") : QStringLiteral("No. of PRC");
    const QString totalCaption = is712 ? QStringLiteral("Total No. of Extract") : QStringLiteral("Total No. of PRC");
    const auto grouping = [](const QString& text, const QString& caption, qint64 n) {
        return Quoted(text) + QStringLiteral(" has thousands grouping; ") + caption + QStringLiteral(" was given ")
            + QString::number(n);
    };
    const QList<xml::XmlNode> nodes = extractRecords(b);
    const qint32 recordCount = qint32(nodes.size());
    // The numbers the file names its records by run from 1 to the
    // records, or to the highest number a tag gives.
    const qint64 span = qMax<qint64>(recordCount, HighestTagNumber(nodes, b.layout.record));
    ExtractPlots& inFile = is712 ? filePlots712 : filePlotsPRC;
    inFile = {};

    const QString text = ValueText(node, where);
    QStringList parts = text.split(QLatin1String(kRelationParts));
    RelationRead& facts = is712 ? relationRead712 : relationReadPRC;
    facts = {!node.isNull(), where, text, parts, {}, false, -1, false, -1, -1, false};
    // Blanks, tabs and line breaks alone are no relation, as an empty text.
    const bool blank = convert::TrimValueBlanks(text).isEmpty();
    if (blank || parts.size() < 2) {
        if (!blank) {
            Fault(where, Quoted(text) + QStringLiteral(" is not plots ^#^ total ^#^ records; not read"));
            if (const FaultLog* log = FaultLog::current())
                facts.notRelation = log->lines().size() - 1;
        }
        if (recordCount == 0)
            return;
        parts = QStringList{QStringLiteral("0"), QStringLiteral("0")};
    }
    QStringList records = parts.size() > 2 ? parts[2].split(QLatin1String(kRelationRecordEnd)) : QStringList();
    // What follows the last record's end is no record when it is empty or
    // blanks, tabs and line breaks alone (Enter pressed before the closing
    // tag, a cell pasted with its line break).
    if (!records.isEmpty() && convert::TrimValueBlanks(records.last()).isEmpty()) {
        facts.blanksAfter = !records.last().isEmpty();
        records.removeLast();
    }
    qint32 plotsRead = qint32(records.size());
    facts.records = records;
    const convert::CountRead plots = convert::ReadCount(parts[0]);
    // Notes on the plot count end with what the save writes, once the
    // relation text is made (noteRelationSaveWrites).
    const auto plotsLine = [&facts] {
        if (const FaultLog* log = FaultLog::current())
            facts.plotsLine = log->lines().size() - 1;
    };
    if (!plots.value) {
        Fault(where, Quoted(parts[0]) + QStringLiteral(" is not a number of plots; the %1 present %2 read")
                                            .arg(Counted(plotsRead, QStringLiteral("plot record"), QStringLiteral("plot records")),
                                                 WasWere(plotsRead)));
        plotsLine();
    } else if (*plots.value != plotsRead) {
        Fault(where, quotedCount(parts[0], *plots.value, QStringLiteral("plot"), QStringLiteral("plots")) + QStringLiteral(", but ")
                         + Counted(plotsRead, QStringLiteral("plot record"), QStringLiteral("plot records")) + QStringLiteral("; ")
                         + Counted(plotsRead, QStringLiteral("plot was read"), QStringLiteral("plots were read")));
        plotsLine();
    } else if (plots.grouped) {
        Fault(where, grouping(parts[0], plotCaption, plotsRead));
        facts.plotsNoted = true;
    }

    // Each plot's name and count as the record gives them. A count that
    // cannot be taken (no whole number, or more than the file holds) is
    // settled once the others are known: the numbers they leave.
    struct Plot {
        std::optional<QString> name;
        std::optional<qint32> extracts;
        QString countText;   // the count as the file writes it
        QString unsettled;   // why the count was not taken
        qint64 run = 0;      // how many numbers of the file it holds
        QList<qint32> numbers;   // the extract records it holds, by the numbers they are read as
        QList<qint64> fileNumbers;   // and by the numbers they take among the file's (NumberedRecord::at)
        QString grouped;     // the count as the file writes it, with thousands grouping
    };
    QList<Plot> read(plotsRead);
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
        plot.countText = values[2];
        const convert::CountRead count = convert::ReadCount(values[2]);
        plot.extracts = count.value;
        if (count.grouped)
            plot.grouped = values[2];
        if (!plot.extracts) {
            plot.unsettled = Quoted(values[2]) + QStringLiteral(" is not a number of extracts");
        } else if (*plot.extracts > recordCount) {
            plot.unsettled = quotedCount(values[2], *plot.extracts, QStringLiteral("extract"), QStringLiteral("extracts"))
                + QStringLiteral(", but the file holds ")
                + Counted(recordCount, QStringLiteral("extract record"), QStringLiteral("extract records"));
            plot.extracts.reset();
        }
    }
    {
        qint64 counted = 0;
        for (const Plot& plot : read)
            counted = addCapped(counted, plot.extracts.value_or(0));
        bool first = true;
        for (Plot& plot : read) {
            if (plot.extracts) {
                plot.run = *plot.extracts;
            } else if (first) {
                plot.run = qMax(qint64(0), span - counted);
                first = false;
            }
        }
    }

    // The records numbered as far as the runs reach.
    qint64 runsEnd = 0;
    for (const Plot& plot : read)
        runsEnd = addCapped(runsEnd, plot.run);
    inFile.reach = runsEnd;
    {
        qint64 end = 0;
        for (qint32 k = 1; k <= plotsRead; ++k) {
            const Plot& plot = read[k - 1];
            end = addCapped(end, plot.run);
            inFile.plots.append({end, k, convert::TrimBlanks(plot.name.value_or(QString()))});
        }
    }
    const QList<Numbered> extracts = NumberRecords(nodes, b.layout.record, runsEnd, Numbering::ClosesUp, inFile.heldByAPlot());

    // The records each plot's run holds, in one walk of the records (both
    // ascending); the rest go to the last plot.
    QList<qint32> unclaimed;
    QStringList unclaimedTags;   // their tags as the file writes them
    QList<qint64> unclaimedFileNumbers;
    {
        qint32 p = 0;
        qint64 end = plotsRead > 0 ? read[0].run : 0;   // the last number plot p holds
        for (const Numbered& r : extracts) {
            const qint64 at = r.at;
            while (p + 1 < plotsRead && at > end)
                end = addCapped(end, read[++p].run);
            if (plotsRead == 0 || at > end) {
                unclaimed.append(r.number);
                unclaimedTags.append(r.node.nodeName());
                unclaimedFileNumbers.append(r.at);
            } else {
                read[p].numbers.append(r.number);
                read[p].fileNumbers.append(r.at);
            }
        }
    }
    if (!unclaimed.isEmpty() && plotsRead == 0) {
        Fault(where,
              QStringLiteral("%1no plot counts the %2 of the file; plot 1 was added for %3; the next save writes it as %4")
                  .arg(parts.size() > 2 && parts[2].isEmpty() ? QStringLiteral("the plot records are empty; ") : QString(),
                       Counted(unclaimed.size(), QStringLiteral("extract record"), QStringLiteral("extract records")),
                       unclaimed.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"),
                       Quoted(QStringLiteral("1") + QLatin1String(kRelationValues) + QLatin1String(kRelationValues)
                              + QString::number(unclaimed.size()) + QLatin1String(kRelationRecordEnd))),
              Note::Elsewhere);
        read.append(Plot{QString(), qint32(unclaimed.size()), QString(), QString(), 0, unclaimed, unclaimedFileNumbers, QString()});
        plotsRead = 1;
        unclaimed.clear();
    }
    // Each plot's count that is not the records it got is noted, with why.
    const QString tag = QLatin1String(b.layout.record);
    qint64 start = 1;   // the first number of the plot's run
    for (qint32 k = 1; k <= plotsRead; ++k) {
        Plot& plot = read[k - 1];
        const QString at = where + QStringLiteral(" plot %1").arg(k);
        const qint32 got = qint32(plot.numbers.size() + (k == plotsRead ? unclaimed.size() : 0));
        const QString taken = QStringLiteral("%1 %2 taken").arg(got).arg(WasWere(got));
        const QString count = plot.extracts ? quotedCount(plot.countText, *plot.extracts, QStringLiteral("extract"),
                                                          QStringLiteral("extracts"))
                                            : QString();
        if (k == plotsRead && !unclaimed.isEmpty()) {
            plot.numbers += unclaimed;
            plot.fileNumbers += unclaimedFileNumbers;
            if (got != plot.extracts.value_or(-1))
                Fault(at,
                      count + QStringLiteral(", ") + taken + QStringLiteral(": %1, which no plot counts, %2 to this last plot")
                                                           .arg(recordNames(unclaimedTags),
                                                                unclaimed.size() == 1 ? QStringLiteral("goes") : QStringLiteral("go")),
                      Note::Elsewhere);
        } else if (!plot.unsettled.isEmpty()) {
            Fault(at, plot.unsettled + QStringLiteral("; %1, the extract records of the file the other plots leave").arg(taken));
        } else if (got != *plot.extracts) {
            // The numbers of its run the file holds no record of (past the
            // last, the records of the file leave it no more), and those
            // two records or more carry.
            const qint64 last = qMin(addCapped(start, plot.run) - 1, span);
            qint64 held = 0;   // the numbers of its run a record holds
            QStringList shared;
            for (qsizetype i = 0; i < plot.fileNumbers.size(); ++i) {
                const qint64 n = plot.fileNumbers[i];
                if (i > 0 && plot.fileNumbers[i - 1] == n)
                    continue;
                held += n >= start && n <= last ? 1 : 0;
                qsizetype carriers = 1;
                while (i + carriers < plot.fileNumbers.size() && plot.fileNumbers[i + carriers] == n)
                    ++carriers;
                if (carriers > 1)
                    shared << QStringLiteral("%1 records carry %2%3").arg(carriers).arg(tag).arg(n);
            }
            // The first few; one whose name an element of the file carries
            // that was read as no record says where it stands.
            QStringList missing, unread;
            qsizetype i = 0;
            for (qint64 n = start; n <= last && missing.size() + unread.size() < kFewNamed; ++n) {
                while (i < plot.fileNumbers.size() && plot.fileNumbers[i] < n)
                    ++i;
                if (i < plot.fileNumbers.size() && plot.fileNumbers[i] == n)
                    continue;
                const QString name = tag + QString::number(n);
                if (const QString stands = WhereNamed(name); !stands.isEmpty())
                    unread << QStringLiteral("%1, which stands in %2, was not read as a record").arg(name, stands);
                else
                    missing.append(name);
            }
            QStringList why;
            if (!missing.isEmpty())
                why << QStringLiteral("the file holds no ")
                           + recordNames(missing, qMax(qint64(0), last - start + 1) - held - unread.size());
            why += unread;
            if (!shared.isEmpty())
                why << recordNames(shared);
            if (!why.isEmpty())
                Fault(at, count + QStringLiteral(", ") + taken + QStringLiteral(": ") + why.join(QStringLiteral("; ")));
            else
                Fault(at, count + QStringLiteral(", where the extract records of the file leave %1 for it; %2").arg(got).arg(taken));
        } else if (!plot.grouped.isEmpty()) {
            Fault(at, grouping(plot.grouped, countCaption, got));
        }
        start = addCapped(start, plot.run);
    }

    PutText(window, QLatin1String(plotBox),
            plots.value && *plots.value == plotsRead && !plots.grouped ? convert::TrimCellBlanks(convert::AsciiDigits(parts[0]))
                                                                       : QString::number(plotsRead),
            where);
    forms::ControlOf(window, QLatin1String(plotBox)).widget()->setEnabled(false);
    forms::ControlOf(window, QLatin1String(addButton)).widget()->setVisible(true);

    // Each plot's row (the plot count box made them), found in one walk of
    // the table, or added; a bound grid is told once, at the end.
    RecordTable& t = *b.relation;
    {
        const RecordTable::Hold hold(t);
        t.setFilter(QString());
        const int srNo = t.columnIndex(QStringLiteral("SrNo"));
        QHash<qint32, RecordTable::Bookmark> rowOf;
        for (const RecordTable::Bookmark row : t.allRows()) {
            const QVariant v = t.valueOf(row, srNo);
            if (!v.isNull() && !rowOf.contains(v.toInt()))
                rowOf.insert(v.toInt(), row);
        }
        for (qint32 k = 1; k <= plotsRead; ++k) {
            const Plot& plot = read[k - 1];
            Step(where + QStringLiteral(" plot %1").arg(k), [&] {
                if (const auto found = rowOf.constFind(k); found != rowOf.cend())
                    t.setBookmark(*found);
                else
                    t.addNew();
                t.setField(QStringLiteral("SrNo"), k);
                t.setField(QStringLiteral("PlotDesciption"), mdlLandRecords::PlotDescription(k));
                if (plot.name)
                    t.setField(QStringLiteral("Plot Name"), *plot.name);
                t.setField(QStringLiteral("No of PRC"), qint32(plot.numbers.size()));
                t.update();
            });
        }
        t.setFilter(QString());
    }
    // The total is the number of extract records.
    const convert::CountRead total = convert::ReadCount(parts[1]);
    if (total.value && *total.value == recordCount && !total.grouped) {
        // The box holds the total as written, blanks included; with tabs
        // or line breaks around it (a pasted cell's), which the box and the
        // 7/12 list's count it gives cannot hold, the number alone, noted
        // with what the save writes.
        PutText(window, QLatin1String(totalBox), convert::TrimCellBlanks(convert::AsciiDigits(parts[1])), where);
    } else {
        facts.totalNoted = true;
        if (total.value && *total.value == recordCount)
            Fault(where, grouping(parts[1], totalCaption, recordCount));
        else {
            Fault(where, QStringLiteral("%1 is not a total of the %2 of the file; the plots' sum, %3, was taken")
                             .arg(Quoted(parts[1]),
                                  Counted(recordCount, QStringLiteral("extract record"), QStringLiteral("extract records")),
                                  QString::number(recordCount)));
            if (const FaultLog* log = FaultLog::current())
                facts.totalLine = log->lines().size() - 1;
        }
        forms::SetText(window, QLatin1String(totalBox), QString::number(recordCount));
    }
}


// PLOT-REL: the 7/12 relation table is made anew, then filled from the
// file's relation.
void readRelation712(const xml::XmlNode& node)
{
    docNTS::createRsPlotRel712();
    readRelation(node, ExtractKind::Form712, kRelation712, "txtNoOfPlot712", "txtNoOfExtract712", "cmdAddPlot");
}

// PLOT-PRCDETAILS, read after PLOT-REL; then the relation texts and the
// extract counts are made from both relations as read.
void readRelationPRC(const xml::XmlNode& node)
{
    // Without the element the property-card table stays as the caller left
    // it, unless the file holds property cards, which then need a plot.
    filePlotsPRC = {};
    if (!node.isNull() || !extractRecords(kindOf(ExtractKind::PRC)).isEmpty()) {
        docNTS::createRsPlotRelPRC();
        readRelation(node, ExtractKind::PRC, kRelationPRC, "txtNoOfPlot", "txtNoOfPrc", "cmdAddPlotPRC");
    }
    forms::Call(QStringLiteral("frmPlotExtractRelation"), QStringLiteral("Save712ExtractRaltionShip"));
    // The texts as the next save writes them, against the relations read.
    noteRelationSaveWrites(relationRead712, mdlProject::strPlotRelXML);
    noteRelationSaveWrites(relationReadPRC, mdlProject::strPlotPRCXML);
    relationRead712 = relationReadPRC = {};
}

// ---- the extract blocks --------------------------------------------------------

// A value whose note said already what the next save writes there.
constexpr qsizetype kTold = -2;

// After a record's values were read: each that the next save writes
// otherwise (`written`, escaped as the writer writes it) is noted with
// both, at `where` " value k"; a note made on it already (`noted`: the
// index of its line) ends with what the save writes, unless it named it.
void noteRecordSaveWrites(FaultLog& log, const QString& where, const QStringList& read, const QStringList& written,
                          const QList<qsizetype>& noted)
{
    for (int k = 0; k < written.size() && k < read.size(); ++k) {
        if (Escape(read[k]) == written[k])
            continue;
        const QString value = unescaped(written[k]);
        const qsizetype line = k < noted.size() ? noted[k] : -1;
        if (line == kTold)
            continue;
        if (line >= 0) {
            if (!namesValue(log.lines().at(line), value))
                log.amend(line, QStringLiteral("; ") + NextSaveWrites(value));
            continue;
        }
        Fault(where + QStringLiteral(" value %1").arg(k + 1), SaveWritesOtherwise(read[k], value));
    }
}

void readExtractRecord(const Kind& b, qint32 extNo, const xml::XmlNode& record)
{
    // The notes on the values wait until each value's written form is known.
    FaultLog valueNotes(true);
    const QString where = QLatin1String(b.layout.element) + QLatin1Char('/') + record.nodeName();
    const bool is712 = &b.layout == &k712Block;
    // The record's elements by their names (or a child of another tag in
    // the place of one the record lacks), its owners and its holders.
    const SortedChildren children = SortChildren(record, {{kOwner, kNoOfOwner}, {kPAH, kNoOfPAH}}, {kStatic, kNoOfOwner, kNoOfPAH});
    noteChildren(record, where, children, {kStatic, kNoOfOwner, kNoOfPAH});

    RecordTable& extracts = *b.extracts;
    extracts.addNew();
    extracts.setField(QStringLiteral("ExtNo"), extNo);
    // The static values, each on its own: a damaged one is left out, the
    // others are read; a short text gives those it holds. A date the
    // record lacks is given today's (noted, so the next save writes it and
    // no later reading invents another). The owner and holder counts are
    // those of the records read (below).
    NoteTextAmongElements(record, where);
    const QString here = where + QLatin1Char('/') + QLatin1String(kStatic);
    const bool noStatic = children.elements.value(0).isNull();
    const QString staticText = ValueText(children.elements.value(0), here);
    const QStringList s = staticText.split(QLatin1Char('#'));
    const bool leftOut = s.size() > b.layout.staticParts;
    const qsizetype staticShape = valueNotes.lines().size();   // the line on the Static's shape, if any
    if (leftOut)
        Fault(here,
              QStringLiteral("%1 has %2 joined by \"#\", %3 are read; left out")
                  .arg(Quoted(staticText), Counted(s.size(), QStringLiteral("value"), QStringLiteral("values")),
                       QString::number(b.layout.staticParts)),
              Note::Elsewhere);
    else if (noStatic)
        // No Static: no value of it is quoted as read.
        Fault(here, IsMissing(record, kStatic) + QStringLiteral("; its values are those of a new extract row"));
    else if (s.size() < b.layout.staticParts)
        Fault(here, QStringLiteral("%1 has %2 joined by \"#\", %3 are read; the values after value %4 are missing")
                        .arg(Quoted(staticText), Counted(s.size(), QStringLiteral("value"), QStringLiteral("values")),
                             QString::number(b.layout.staticParts), QString::number(s.size())));
    // Each value into the column the layout gives it, read by the column's
    // type; the owner and holder counts are kept to be compared with the
    // records.
    const auto columns = is712 ? std::vector<StaticColumn>(kStatic712.begin(), kStatic712.end())
                               : std::vector<StaticColumn>(kStaticPRC.begin(), kStaticPRC.end());
    const auto captionOf = [&columns](const char* column) {
        for (const StaticColumn& c : columns)
            if (qstrcmp(c.column, column) == 0)
                return c.caption;
        return column;
    };
    const QDate today = QDate::currentDate();
    std::optional<StaticRead> staticOwners, staticHolders;
    QString staticOwnersText, staticHoldersText;   // as the file writes them
    QList<qsizetype> staticNoted(int(columns.size()), -1);
    for (int k = 0; k < int(columns.size()); ++k) {
        const QLatin1String column(columns[k].column);
        const int c = extracts.columnIndex(column);
        const bool present = !leftOut && k < s.size();
        if (!present && extracts.columnType(c) != RecordTable::Date)
            continue;
        Step(here, [&] {
            StaticRead v = ReadStaticValue(extracts.columnType(c), columns[k], present ? s[k] : QString(), today);
            // Without a Static, no value of it is quoted as read.
            if (noStatic && !v.note.isEmpty())
                v.note = QStringLiteral("the record holds no %1 to give it; ").arg(QLatin1String(kStatic))
                         + v.note.section(QStringLiteral("; "), 1);
            if (column == QLatin1String(kOwnerCount)) {
                staticOwners = v;
                staticOwnersText = s[k];
                return;
            }
            if (column == QLatin1String(kHolderCount)) {
                staticHolders = v;
                staticHoldersText = s[k];
                return;
            }
            if (v.value)
                extracts.setField(c, *v.value);
            if (!v.note.isEmpty()) {
                staticNoted[k] = valueNotes.lines().size();
                Fault(here, v.note, v.taken ? Note::Plain : Note::Elsewhere);
            }
        });
    }

    // Owners and holders: every record present (a child of a mistyped tag
    // among a list's records is one of them), each keeping the number the
    // file names it by as far as the count element reaches (NumberRecords),
    // read in the order of those numbers as 1, 2, ...; the stored counts
    // are compared with them, each that differs noted with what the next
    // save writes. Returns the records read.
    const auto readNumbered = [&](int list, const char* prefix, const char* countElement, const std::optional<StaticRead>& staticCount,
                                  const QString& staticText, const char* what, const char* caption,
                                  const std::function<void(qint32, const QString&, const QString&)>& add) {
        // The count elements follow the Static, the owners' first.
        const QString stored =
            ValueText(children.elements.value(list + 1), where + QLatin1Char('/') + QLatin1String(countElement));
        const convert::CountRead storedCount = convert::ReadCount(stored);
        const QList<xml::XmlNode>& nodes = children.records.value(list);
        const qint64 reach = storedCount.value.value_or(0);
        const QList<Numbered> present = NumberRecords(nodes, prefix, reach, Numbering::ClosesUp);
        const QString records = QLatin1String(prefix) + QStringLiteral(" record");
        noteReadByTag(where, present, prefix, records);
        qint32 read = 0;
        for (const Numbered& r : present) {
            const QString at = where + QLatin1Char('/') + r.node.nodeName();
            if (placeNoted(r))
                noteRecordPlace(where, record.nodeName(),
                                heldInWords(reach, nodes.size(), QStringLiteral("records %1 counts").arg(QLatin1String(countElement))), r,
                                QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(read + 1),
                                QLatin1String(prefix) + QString::number(read + 1));
            Step(at, [&] {
                add(read + 1, ValueText(r.node, at), at);
                ++read;
            });
        }
        const qint32 n = qint32(present.size());
        const QString held = Counted(n, records, records + QLatin1Char('s'));
        const QString at = where + QLatin1Char('/') + QLatin1String(countElement);
        std::optional<QString> told;
        if (storedCount.value != n) {
            Fault(at, Quoted(stored) + QStringLiteral(" where the record holds ") + held);
        } else if (storedCount.grouped) {
            Fault(at, Quoted(stored) + QStringLiteral(" has thousands grouping; it was read as %1").arg(n));
            told = QString::number(n);
        }
        NoteSaveWrites(valueNotes, at, stored, QString::number(read), told);
        if (staticCount && !staticCount->value)
            Fault(here, staticCount->note + QStringLiteral("; %1 was given %2, the number of %3 records read")
                                                .arg(QLatin1String(caption))
                                                .arg(read)
                                                .arg(QLatin1String(prefix)));
        else if (staticCount && staticCount->value->toLongLong() != n)
            Fault(here, QStringLiteral("%1 %2 where the record holds %3; %4")
                            .arg(QLatin1String(caption), Quoted(staticText), held, NextSaveWrites(QString::number(read))));
        else if (staticCount && !staticCount->note.isEmpty())
            Fault(here, staticCount->note);
        return read;
    };
    // An owner or holder record: a damaged value loses only itself; of a
    // record holding more values than read (a property card's owner in a
    // 7/12 extract) the first are read, so no owner or holder is lost.
    const auto valuesOf = [](const QString& text, int wanted, const QString& here) {
        const QStringList v = text.split(QLatin1Char('#'));
        const QString values = Counted(v.size(), QStringLiteral("value"), QStringLiteral("values"));
        if (v.size() > wanted) {
            Fault(here,
                  QStringLiteral("%1 has %2 joined by \"#\", %3 are read; the rest were left out")
                      .arg(Quoted(text), values, QString::number(wanted)),
                  Note::Elsewhere);
            return v.mid(0, wanted);
        }
        if (v.size() < wanted)
            Fault(here, QStringLiteral("%1 has %2 joined by \"#\", %3 are read; the values after value %4 are missing")
                            .arg(Quoted(text), values, QString::number(wanted), QString::number(v.size())));
        return v;
    };
    // One owner or holder row: its numbers, then each part the layout
    // gives the record, read into its column.
    const auto addRecord = [&](RecordTable& table, const char* numberColumn, qint32 n, const RecordPart* parts, int count,
                               const QString& text, const QString& here) {
        const QStringList values = valuesOf(text, count, here);
        table.addNew();
        table.setField(QStringLiteral("ExtNo"), extNo);
        table.setField(QLatin1String(numberColumn), n);
        QList<qsizetype> noted(count, -1);
        for (int k = 0; k < count; ++k) {
            const qsizetype before = valueNotes.lines().size();
            ReadPart(table, parts[k], k < values.size() ? &values[k] : nullptr, here);
            if (valueNotes.lines().size() > before)
                noted[k] = valueNotes.lines().size() - 1;
        }
        table.update();
        QStringList written;
        for (int k = 0; k < count; ++k)
            written << WritePart(parts[k].coding, table.valueOf(table.bookmark(), table.columnIndex(QLatin1String(parts[k].column))));
        if (text.count(QLatin1Char('#')) + 1 == count)
            noteRecordSaveWrites(valueNotes, here, values, written, noted);
        else
            NoteSaveWrites(valueNotes, here, text, unescaped(written.join(QLatin1Char('#'))));
    };
    const qint32 owners = readNumbered(0, kOwner, kNoOfOwner, staticOwners, staticOwnersText, "owner", captionOf(kOwnerCount),
                                       [&](qint32 j, const QString& text, const QString& here) {
                                           addRecord(*b.owners, "OwnNo", j, kOwnerRecord.data(), b.layout.ownerParts, text, here);
                                       });
    const qint32 holders = readNumbered(1, kPAH, kNoOfPAH, staticHolders, staticHoldersText, "holder", captionOf(kHolderCount),
                                        [&](qint32 k, const QString& text, const QString& here) {
                                            addRecord(*b.holders, "PAHNo", k, kHolderRecord.data(), int(kHolderRecord.size()), text, here);
                                        });
    extracts.setField(QLatin1String(kOwnerCount), owners);
    extracts.setField(QLatin1String(kHolderCount), holders);
    extracts.update();

    // The Static values as the next save writes them: a count as the
    // records read (noted above when it differs), the area as a number.
    QStringList written;
    for (const StaticColumn& column : columns)
        written << StaticValue(extracts, extracts.bookmark(), extracts.columnIndex(QLatin1String(column.column)));
    if (s.size() != int(columns.size())) {
        // The note on the Static's shape says what the save writes.
        const QString whole = unescaped(written.join(QLatin1Char('#')));
        if (valueNotes.lines().size() > staticShape && whole != staticText)
            valueNotes.amend(staticShape, QStringLiteral("; ") + NextSaveWrites(whole));
        return;
    }
    for (int k = 0; k < int(columns.size()); ++k) {
        const QLatin1String column(columns[k].column);
        const std::optional<StaticRead>& count = column == QLatin1String(kOwnerCount) ? staticOwners
                                                 : column == QLatin1String(kHolderCount) ? staticHolders
                                                                                         : std::optional<StaticRead>();
        // A count that is no count, another number or grouped was noted with the records read.
        if (count && (!count->value || count->value->toString() != unescaped(written[k]) || !count->note.isEmpty()))
            staticNoted[k] = kTold;
    }
    noteRecordSaveWrites(valueNotes, here, s, written, staticNoted);
}


ExtractPlots extractPlots(RecordTable& relation)
{
    ExtractPlots out;
    relation.setFilter(QString());
    const int srNo = relation.columnIndex(QStringLiteral("SrNo"));
    const int name = relation.columnIndex(QStringLiteral("Plot Name"));
    const int count = relation.columnIndex(QStringLiteral("No of PRC"));
    qint64 last = 0;
    for (const RecordTable::Bookmark row : relation.allRows()) {
        last += qMax(0, mdlLandRecords::WholeCount(relation.valueOf(row, count)));
        out.plots.append({last, mdlLandRecords::WholeCount(relation.valueOf(row, srNo)),
                          convert::TrimBlanks(relation.valueOf(row, name).toString())});
    }
    return out;
}

// The extracts of one kind: as many as the plot relation gives (read
// before, from the same records), the records present in the order of
// their numbers, numbered 1, 2, ...; then the block's remark.
void readExtracts(ExtractKind kind, const xml::XmlNode& block)
{
    const Kind b = kindOf(kind);
    const bool is712 = kind == ExtractKind::Form712;
    QList<qint32>& fileNumbers = (is712 ? extractsRead.fileNumbers712 : extractsRead.fileNumbersPRC).emplace();
    const ExtractPlots& inFile = is712 ? filePlots712 : filePlotsPRC;
    // The file's ULC blocks number the property cards after the 7/12
    // extracts the relation counts (or the file numbers, past them).
    constexpr qint64 kMost = std::numeric_limits<qint32>::max();
    if (is712)
        extractsRead.cardsAfter = inFile.plots.isEmpty() ? 0 : qint32(qMin(inFile.plots.last().last, kMost));
    if (block.isNull())
        return;
    const SortedChildren children = blockChildren(b, block);
    const QString where = QLatin1String(b.layout.element);
    NoteTextAmongElements(block, where);
    noteChildren(block, where, children, {b.layout.countElement, b.layout.remark});
    // Numbered as the relation numbered them, as far as its runs reach.
    const QList<xml::XmlNode>& nodes = children.records.value(0);
    const QList<Numbered> records = NumberRecords(nodes, b.layout.record, inFile.reach, Numbering::ClosesUp, inFile.heldByAPlot());
    const qint32 present = qint32(records.size());
    const qint32 wanted = b.relation ? mdlLandRecords::RelationTotal(*b.relation) : 0;
    const ExtractPlots plots = b.relation ? extractPlots(*b.relation) : ExtractPlots();
    // The records read by their tags are noted once; each keeps its plot,
    // unless no plot's run holds its number (noted with the last plot).
    {
        bool kept = true;
        for (const Numbered& r : records)
            kept = kept && (r.found != Numbered::Found::ByTag || inFile.holding(r.at));
        noteReadByTag(where, records, b.layout.record, QLatin1String(b.layout.record) + QStringLiteral(" record"),
                      kept ? QStringLiteral(" and keeps its plot") : QString());
    }
    const QString held = heldInWords(inFile.reach, present, QStringLiteral("extracts the plot relation counts"));
    for (qint32 i = 1; i <= wanted && i <= present; ++i) {
        const Numbered& r = records[i - 1];
        // A record placed by the older rule: the note names the plot it
        // stood in by its place in the file, and the plot it is now of.
        QString plot = plots.of(i);
        bool moved = false;
        if (r.found == Numbered::Found::ByPlace || r.found == Numbered::Found::FirstFree) {
            const ExtractPlots::Plot* was = inFile.holding(r.place);
            const ExtractPlots::Plot* now = plots.holding(i);
            if (was && now && was->srNo == now->srNo) {
                plot += QStringLiteral(", its plot by its place in the file");
            } else {
                plot += QStringLiteral("; by its place in the file it was of ") + inFile.of(r.place);
                moved = true;
            }
        } else if (r.found == Numbered::Found::SharedTag) {
            plot += QStringLiteral(", the plot of its tag's number in the file");
        }
        if (placeNoted(r))
            noteRecordPlace(where, where, held, r,
                            QStringLiteral("%1 %2, of %3")
                                .arg(is712 ? QStringLiteral("7/12 extract") : QStringLiteral("property card"))
                                .arg(i)
                                .arg(plot),
                            QLatin1String(b.layout.record) + QString::number(i), moved);
        readExtractRecord(b, i, r.node);
        fileNumbers.append(qint32(qMin(r.fileNumber, kMost)));
        if (is712)
            extractsRead.cardsAfter = qMax(extractsRead.cardsAfter, fileNumbers.last());
    }
    if (present > wanted) {
        Fault(where,
              QStringLiteral("%1 beyond the %2 the plot relation gives %3 left out; the next save leaves %4 out")
                  .arg(Counted(present - wanted, QStringLiteral("extract record"), QStringLiteral("extract records")))
                  .arg(wanted)
                  .arg(WasWere(present - wanted), present - wanted == 1 ? QStringLiteral("it") : QStringLiteral("them")),
              Note::Elsewhere);
        // Each quoted whole.
        for (qint32 i = qMax(wanted, 0); i < present; ++i)
            Fault(where + QLatin1Char('/') + records[i].node.nodeName(),
                  QStringLiteral("%1 was left out").arg(QuotedElement(records[i].node)), Note::Elsewhere);
    } else if (present < wanted)
        Fault(where, QStringLiteral("the plot relation gives %1; the file holds %2")
                         .arg(Counted(wanted, QStringLiteral("extract"), QStringLiteral("extracts")),
                              Counted(present, QStringLiteral("extract record"), QStringLiteral("extract records"))));
    // The count as the next save writes it: the 7/12 count from the
    // relation editor's total box, the property cards' as their number.
    const QString at = where + QLatin1Char('/') + QLatin1String(b.layout.countElement);
    const QString stored = ValueText(children.elements.value(0), at);
    const convert::CountRead storedCount = convert::ReadCount(stored);
    const QString named = QLatin1String(b.layout.record) + QStringLiteral(" record");
    const QString written = is712 ? forms::Text(QStringLiteral("frmPlotExtractRelation"), QStringLiteral("txtNoOfExtract712"))
                                  : QString::number(present);
    std::optional<QString> told;
    if (present == 0) {
        // A block without records is not written, nor its count.
        Fault(at, Quoted(stored) + QStringLiteral(" was read; the block holds no %1, so the next save leaves it out").arg(named),
              Note::Elsewhere);
    } else if (storedCount.value != present) {
        Fault(at, Quoted(stored) + QStringLiteral(" where the block holds ") + Counted(present, named, named + QLatin1Char('s')));
    } else if (storedCount.grouped) {
        Fault(at, Quoted(stored) + QStringLiteral(" has thousands grouping; it was read as %1").arg(present));
        told = QString::number(present);
    }
    FaultLog* log = FaultLog::current();
    if (present > 0 && log)
        NoteSaveWrites(*log, at, stored, written, told);
    else if (present > 0 && stored != written)
        Fault(at, SaveWritesOtherwise(stored, written));
    const xml::XmlNode remark = children.elements.value(1);
    // A block of records without its remark: the next save writes the
    // remark box's text, which the file did not give.
    if (remark.isNull() && present > 0)
        Fault(where, QStringLiteral("%1 is missing; the next save writes it %2")
                         .arg(QLatin1String(b.layout.remark),
                              b.remarkText.isEmpty() ? QStringLiteral("empty") : QStringLiteral("as ") + Quoted(b.remarkText)));
    if (!remark.isNull()) {
        b.remarkText = ValueText(remark, where + QLatin1Char('/') + QLatin1String(b.layout.remark));
        // The remark comes back from its box with its line breaks as LF, and
        // the 7/12 remark is written without the blanks at its ends.
        const QString held = ctl::TextAreaText(b.remarkText);
        const QString written = is712 ? convert::TrimBlanks(held) : held;
        const QString place = where + QLatin1Char('/') + QLatin1String(b.layout.remark);
        // A block without records is not written, nor its remark.
        if (present == 0 && !b.remarkText.isEmpty())
            Fault(place, Quoted(b.remarkText) + QStringLiteral(" was read; the block holds no record, so the next save leaves it out"),
                  Note::Elsewhere);
        else if (log)
            NoteSaveWrites(*log, place, b.remarkText, written);
        else if (written != b.remarkText)
            Fault(place, SaveWritesOtherwise(b.remarkText, written));
    }
    for (RecordTableRef* t : {&b.extracts, &b.owners, &b.holders})
        (*t)->setFilter(QString());
}


// How many records the plot relation says its list holds: its total, or
// its plots' counts added up, whichever is more; nothing where it says
// neither (so the walk makes the record of a plot's run whose element is
// gone).
std::optional<qint32> relationSays(const xml::XmlNode& root, const char* element)
{
    const QStringList parts = root.element(element).text().split(QLatin1String(kRelationParts));
    if (parts.size() < 2)
        return std::nullopt;
    std::optional<qint32> says = convert::ReadCount(parts[1]).value;
    qint64 counted = 0;
    for (const QString& record : parts.mid(2).join(QLatin1String(kRelationParts)).split(QLatin1String(kRelationRecordEnd)))
        if (const QStringList values = record.split(QLatin1String(kRelationValues)); values.size() == 3)
            counted = addCapped(counted, convert::ReadCount(values[2]).value.value_or(0));
    if (counted > says.value_or(0))
        says = qint32(std::min<qint64>(counted, std::numeric_limits<qint32>::max()));
    return says;
}
std::optional<qint32> relation712Says(const xml::XmlNode& root)
{
    return relationSays(root, kRelation712);
}
std::optional<qint32> relationPRCSays(const xml::XmlNode& root)
{
    return relationSays(root, kRelationPRC);
}

} // namespace

// The records, count and remark of each list are read where their names
// belong, wherever in the file they stand.
REGISTER_HELD_ONCE({"NTS/a712Extract", k712Block.element, k712Block.countElement});
REGISTER_HELD_ONCE({"NTS/a712Extract", k712Block.element, k712Block.record, true, 0, Holds::Record, false, k712Block.countElement,
                    relation712Says});
REGISTER_HELD_ONCE({"NTS/a712Extract", k712Block.element, k712Block.remark});
REGISTER_HELD_ONCE({"NTS/PRC", kPRCBlock.element, kPRCBlock.countElement});
REGISTER_HELD_ONCE({"NTS/PRC", kPRCBlock.element, kPRCBlock.record, true, 0, Holds::Record, false, kPRCBlock.countElement,
                    relationPRCSays});
REGISTER_HELD_ONCE({"NTS/PRC", kPRCBlock.element, kPRCBlock.remark});

REGISTER_SECTION(kRelation712, {[](QString& doc) { doc += Element(QLatin1String(kRelation712), mdlProject::strPlotRelXML); },
                                readRelation712});
REGISTER_SECTION(kRelationPRC, {[](QString& doc) { doc += Element(QLatin1String(kRelationPRC), mdlProject::strPlotPRCXML); },
                                readRelationPRC});
REGISTER_SECTION(k712Block.element, {[](QString& doc) { doc += mdlProject::str712ExtractXML; },
                                     [](const xml::XmlNode& n) { readExtracts(ExtractKind::Form712, n); }});
REGISTER_SECTION(kPRCBlock.element, {[](QString& doc) { doc += mdlProject::strPRCExtractXML; },
                                     [](const xml::XmlNode& n) { readExtracts(ExtractKind::PRC, n); }});

} // namespace mdlLandRecords
