// Open and Save of a large proposal, as the program does them:
//   proposal_bench generate <file>   writes a proposal with 50 plots, 1,000
//                                    7/12 extracts and 5,000 owners
//   proposal_bench plots <file> <n> [blank|ulc-in-list|tenth-in-ulc|...]
//                                    writes a proposal of n plots, each with
//                                    one 7/12 extract of one owner and its
//                                    ULC block; with "blank", every plot name
//                                    of PLOT-REL ends in a blank (one note a
//                                    plot); with "ulc-in-list", the whole ULC
//                                    section stands at the end of the 7/12
//                                    list (one edit); with "tenth-in-ulc",
//                                    every tenth extract record stands in the
//                                    ULC section after its block (a tenth of
//                                    the records away from home); with
//                                    "orders-next", the owners' names repeat
//                                    (one of 97) and every block's ULCORDER
//                                    stands in the next block, after its
//                                    AREADIVISION (every order away from
//                                    home, the block it belongs to told by
//                                    its facts together); with
//                                    "orders84-next", every block holds an
//                                    8(4) order of one plot row, and every
//                                    other block's order, with its count
//                                    and row, stands before the next
//                                    block's own
//   proposal_bench run <file> <out>  File > Open of <file>, then the save-all
//                                    sequence into <out>; prints the two times
//                                    in milliseconds ("open 123", "save 45")
//                                    and the process's CPU time (user and
//                                    system) of the Open ("open-cpu 118")
// bench/proposal.sh compares them with xmllint --noout on the same file;
// bench/plots.sh compares File > Open of 10,000 and 40,000 plots.
#include "ProposalDocs.h"

#include "app/mdiInterface.h"
#include "application/ProposalFileFormat.h"
#include "application/SaveAll.h"
#include "application/frmAnnexureA.h"
#include "platform/AppInfo.h"
#include "platform/FileDialogService.h"
#include "platform/Form.h"
#include "platform/MessageService.h"
#include "proposalfile/ProposalDocument.h"
#include "proposalfile/FaultLog.h"
#include "shell/ProposalState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <sys/resource.h>

#include <cstdio>
#include <utility>

namespace {

constexpr int kPlots = 50;
constexpr int kExtracts = 1000;
constexpr int kOwnersPerExtract = 5;

QString landRecords()
{
    using proposalfile::Element;
    QString block = Element("NoOfExtract", QString::number(kExtracts));
    for (int e = 1; e <= kExtracts; ++e) {
        QString record = Element("Static", QStringLiteral("%1#%2/B#12/03/2009#F-%1#%3#%4.5#1")
                                               .arg(e)
                                               .arg(e % 7)
                                               .arg(kOwnersPerExtract)
                                               .arg(100 + e));
        record += Element("NoOfOwner", QString::number(kOwnersPerExtract));
        for (int o = 1; o <= kOwnersPerExtract; ++o)
            record += Element(QStringLiteral("OWNER%1").arg(o),
                              QStringLiteral("Owner %1 &amp; %2 \u0915#%3#%4").arg(e).arg(o).arg(o % 2 ? "Sign" : "PAH").arg(o % 10));
        record += Element("NoOfPAH", "1");
        record += Element("PAH1", QStringLiteral("Holder %1#1").arg(e));
        block += Element(QStringLiteral("Extract%1").arg(e), record);
    }
    block += Element("Remark712", "area &lt; 2 ha");
    return Element("a712Extract", block);
}

QString relation()
{
    QString text = QStringLiteral("%1^#^%2^#^").arg(kPlots).arg(kExtracts);
    for (int p = 1; p <= kPlots; ++p)
        text += QStringLiteral("%1$-$Plot %1$-$%2@->").arg(p).arg(kExtracts / kPlots);
    return proposalfile::Element("PLOT-REL", text);
}

int generate(const QString& path)
{
    QStringList sections = testsupport::MinimalSections();
    sections = testsupport::ReplaceSection(sections, "NTS", proposalfile::Element("NTS", landRecords()));
    sections = testsupport::ReplaceSection(sections, "PLOT-REL", relation());
    testsupport::WriteProposal(path, sections);
    return 0;
}

// n plots, each with one 7/12 extract of one owner and no holder, and the
// extract's ULC block. The damage: a name with a blank at its end
// ("blank") is noted at Open, plot by plot; the ULC section at the end of
// the 7/12 list ("ulc-in-list") or every tenth extract record after its
// block in the ULC section ("tenth-in-ulc") stand away from home, and Open
// takes each home and notes it; so does every block's order standing in the
// next block ("orders-next", the owners' names repeating as in real files).
int generatePlots(const QString& path, int n, const QString& damage)
{
    using proposalfile::Element;
    const bool blank = damage == QLatin1String("blank");
    const bool ordersNext = damage == QLatin1String("orders-next");
    const bool orders84 = damage == QLatin1String("orders84-next");
    // Every block's 8(4) order, with its count and row, pasted into the
    // first block before its own ("orders84-one"); or every other block's
    // order filled, the others empty, and only the filled ones pasted so
    // ("orders84-one-filled").
    const bool intoOne = damage == QLatin1String("orders84-one") || damage == QLatin1String("orders84-one-filled");
    const bool filledOnly = damage == QLatin1String("orders84-one-filled");
    QString pastedIntoOne;   // the orders pasted into the first block
    int firstBlockAt = -1;   // where in the ULC section the first block's own 8(4) order begins
    QString order;   // the order of the block before, moved into this one
    QString order84;   // the 8(4) order of the block before, pasted before this one's
    QString text = QStringLiteral("%1^#^%1^#^").arg(n);
    QString block = Element("NoOfExtract", QString::number(n));
    QString ulc = Element("DOCCONTROLLINGOWNERSHIP", "1") + Element("NOOFEXTRACT", QString::number(n));
    for (int p = 1; p <= n; ++p) {
        text += QStringLiteral("%1$-$Plot %1%2$-$1@->").arg(p).arg(blank ? QStringLiteral(" ") : QString());
        const int owner = ordersNext || orders84 || intoOne ? p % 97 : p;
        const QString record = Element("Static", QStringLiteral("%1#%2#12/03/2009#F-%1#1#%1.5#0").arg(p).arg(p % 7))
                               + Element("NoOfOwner", "1") + Element("OWNER1", QStringLiteral("Owner %1#Sign#0").arg(owner))
                               + Element("NoOfPAH", "0");
        const QString extract = Element(QStringLiteral("Extract%1").arg(p), record);
        const bool filled84 = orders84 || (intoOne && (!filledOnly || p % 2 == 1));
        const QString own = Element("ULCORDER", QStringLiteral("Owner %1#%2##").arg(owner).arg(filled84 ? "1" : ""));
        // An 8(4) order of one plot row, its total the row's area.
        const int area = 100 + p % 89;
        const QString own84 = filled84 ? Element("ULC-US-84", QStringLiteral("C-%1#01/02/2020#Holder %2#Road#%3.00#0#0#%3#S%1").arg(p).arg(owner).arg(area))
                                             + Element("NO-OF-PLOT", "1")
                                             + Element("US-84-PLOT-1", QStringLiteral("Village#Taluka#%1/1#%2#R#1#2#3#4#5#6#7#8#9#10").arg(p).arg(area))
                                       : Element("ULC-US-84", "########") + Element("NO-OF-PLOT", "0");
        ulc += QStringLiteral("<EXTRACT-%1 DOCTYPE = '712' >").arg(p) + Element("AREADIVISION", QStringLiteral("Owner %1#%2.5#0").arg(owner).arg(p))
               + (ordersNext ? std::exchange(order, own) + (p == n ? own : QString()) : own);
        if (intoOne && p == 1)
            firstBlockAt = int(ulc.size());
        if (intoOne && p > 1 && filled84)
            pastedIntoOne += own84;
        ulc += (orders84 ? std::exchange(order84, p % 2 == 1 && p < n ? own84 : QString()) + (p % 2 == 1 && p < n ? QString() : own84)
                         : intoOne && p > 1 && filled84 ? QString() : own84)
               + Element("ULC-US-20a1", "#################^#^#^#^#^#^#^") + Element("ULC-US-22", "#")
               + QStringLiteral("</EXTRACT-%1>").arg(p);
        if (damage == QLatin1String("tenth-in-ulc") && p % 10 == 0)
            ulc += extract;
        else
            block += extract;
    }
    block += Element("Remark712", QString());
    if (firstBlockAt >= 0)
        ulc.insert(firstBlockAt, pastedIntoOne);
    ulc = Element("ULCORDER-SCRUTINY", ulc);
    QStringList sections = testsupport::MinimalSections();
    // The N.A. order of the minimal proposal, between the list and the ULC
    // section as the file writes them.
    QString naOrder;
    for (const QString& section : std::as_const(sections))
        if (section.startsWith(QLatin1String("<NTS>")))
            naOrder = section.mid(section.indexOf(QLatin1String("<NAOrder>")),
                                  section.indexOf(QLatin1String("</NAOrder>")) + 10 - section.indexOf(QLatin1String("<NAOrder>")));
    const QString nts = damage == QLatin1String("ulc-in-list") ? Element("a712Extract", block + ulc) + naOrder
                                                               : Element("a712Extract", block) + naOrder + ulc;
    sections = testsupport::ReplaceSection(sections, "NTS", Element("NTS", nts));
    sections = testsupport::ReplaceSection(sections, "PLOT-REL", Element("PLOT-REL", text));
    testsupport::WriteProposal(path, sections);
    return 0;
}

// The CPU time (user and system) the process has used so far, in
// milliseconds: a busy machine delays a run, but does not add to it.
qint64 cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

int run(const QString& in, const QString& out)
{
    // UZOVIRI_BENCH_DETAIL: the first line of each box shown, and how many
    // lines the fault box holds; "all": every line of its details too.
    const bool detail = qEnvironmentVariableIsSet("UZOVIRI_BENCH_DETAIL");
    msg::SetHandler([detail](const msg::Request& r) {
        if (detail)
            std::fprintf(stderr, "box: %s (%lld lines in its details)\n", qPrintable(r.prompt.section(QLatin1Char('\n'), 0, 1).left(300)),
                         static_cast<long long>(r.details.isEmpty() ? 0 : r.details.count(QLatin1Char('\n')) + 1));
        if (qEnvironmentVariable("UZOVIRI_BENCH_DETAIL") == QLatin1String("all"))
            std::fprintf(stderr, "%s\n", qPrintable(r.details));
        return int(msg::vbOK);
    });
    std::optional<QString> next = out;
    filedialog::SetHandler([&next](const filedialog::Request&) { return std::exchange(next, std::nullopt); });
    Form::setModalRunner([](Form&) {});
    mdiInterface& w = mdiInterface::instance();
    w.MDIForm_Load();
    w.Timer1->setEnabled(false);

    QElapsedTimer timer;
    const qint64 cpuBefore = cpuMilliseconds();
    timer.start();
    xml::XmlDocument doc;
    const QString refusal = proposalfile::LoadProposalFile(in, doc);
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        return 1;
    }
    const qint64 loaded = timer.elapsed();
    mdlProject::ProposalOpened = true;
    mdlProject::StartCleanProposal();
    const qint64 cleaned = timer.elapsed();
    proposalfile::xmlDoc = doc;
    proposalfile::ReadProposal(proposalfile::Reading::FileOpen, in);
    const qint64 readDone = timer.elapsed();
    QCoreApplication::sendPostedEvents();
    const qint64 open = timer.elapsed();
    const qint64 openCpu = cpuMilliseconds() - cpuBefore;

    // Save As: the sequence asks for the path once.
    mdlProject::ProposalOpened = false;
    timer.restart();
    mdlProject::SaveAll();
    const qint64 saveDone = timer.elapsed();
    QCoreApplication::sendPostedEvents();
    const qint64 save = timer.elapsed();
    mdlProject::ProposalOpened = true;
    std::printf("open %lld\nsave %lld\nopen-cpu %lld\n", static_cast<long long>(open), static_cast<long long>(save),
                static_cast<long long>(openCpu));
    if (qEnvironmentVariableIsSet("UZOVIRI_BENCH_DETAIL"))
        std::printf("load and check %lld, clean start %lld, readers %lld, posted %lld; save posted %lld\n", static_cast<long long>(loaded),
                    static_cast<long long>(cleaned - loaded), static_cast<long long>(readDone - cleaned), static_cast<long long>(open - readDone), static_cast<long long>(save - saveDone));
    return QFile::exists(out) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    appinfo::SetProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("generate"))
        return generate(args[2]);
    static const QStringList damages{QStringLiteral("blank"), QStringLiteral("ulc-in-list"), QStringLiteral("tenth-in-ulc"),
                                     QStringLiteral("orders-next"), QStringLiteral("orders84-next"), QStringLiteral("orders84-one"),
                                     QStringLiteral("orders84-one-filled")};
    if ((args.size() == 4 || (args.size() == 5 && damages.contains(args[4]))) && args[1] == QLatin1String("plots"))
        return generatePlots(args[2], args[3].toInt(), args.value(4));
    if (args.size() == 4 && args[1] == QLatin1String("run")) {
        const int rc = run(args[2], args[3]);
        Form::unloadAll();
        return rc;
    }
    std::fprintf(stderr, "usage: proposal_bench generate <file> | plots <file> <n> [blank|ulc-in-list|tenth-in-ulc|orders-next|orders84-next|orders84-one|orders84-one-filled] | run <file> <out>\n");
    return 2;
}
