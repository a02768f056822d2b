// Large counts typed into the plot relation editor and the extract windows,
// as the user types them, each step timed in milliseconds:
//   counts_bench [count]   (10,000 when no count is given)
// The proposal starts from the minimal golden file (File > Open), then:
//   - the 7/12 plot count, committed with Enter, and F2 (the relation save);
//   - every plot given one extract, and F2 again (count extracts opened in
//     the extract-keyed tables);
//   - the 7/12 extract window opened from the checklist's icon (its list of
//     count entries);
//   - an owner count and a holder count of count in the extract grid;
//   - the extract window's Save (section and area division), and the two
//     counts back to 1;
//   - the property-card plot count with Enter, and F2;
//   - the save-all sequence writing the proposal file;
//   - every 7/12 plot without extracts, F2 (count extracts closed), the
//     property-card plot count back to 0, and the save-all sequence again.
// Every step should take time in proportion to the count (bench/counts.sh).
#include "ProposalDocs.h"
#include "TestSupport.h"

#include "app/mdiInterface.h"
#include "application/SaveAll.h"
#include "application/frmDocCheckList.h"
#include "landrecords/ExtractForm.h"
#include "landrecords/frmPlotExtractRelation.h"
#include "platform/AppInfo.h"
#include "platform/FileDialogService.h"
#include "platform/Form.h"
#include "platform/MessageService.h"
#include "proposalfile/ProposalDocument.h"
#include "proposalfile/FaultLog.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void typeKeys(const QString& text)
{
    for (const QChar ch : text)
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    settle();
}

void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
    settle();
}

void activate(Form& f)
{
    f.show();
    QWidget* w = f.surface()->window();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    settle();
}

int g_failures = 0;
qint64 g_total = 0;

void step(const char* what, const std::function<void()>& action, const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    action();
    const qint64 ms = timer.elapsed();
    g_total += ms;
    const bool ok = done();
    if (!ok)
        ++g_failures;
    std::printf("%-46s %7lld ms%s\n", what, static_cast<long long>(ms), ok ? "" : "  (not done)");
    std::fflush(stdout);
}

int run(int count)
{
    msg::SetHandler([](const msg::Request&) { return int(msg::vbOK); });
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("saved.xml"));
    std::optional<QString> next;
    filedialog::SetHandler([&next](const filedialog::Request&) { return std::exchange(next, std::nullopt); });
    Form::setModalRunner([](Form&) {});
    mdiInterface& main = mdiInterface::instance();
    main.MDIForm_Load();
    main.Timer1->setEnabled(false);

    // File > Open of the minimal proposal.
    const QString in = testsupport::fixturePath(QStringLiteral("proposals/minimal.xml"));
    xml::XmlDocument doc;
    if (const QString refusal = proposalfile::LoadProposalFile(in, doc); !refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        return 2;
    }
    mdlProject::ProposalOpened = true;
    mdlProject::StartCleanProposal();
    proposalfile::xmlDoc = doc;
    proposalfile::ReadProposal(proposalfile::Reading::FileOpen, in);
    settle();

    // The reader closes the plot count boxes of the relations it filled;
    // the relation editor starts afresh, as after File > New.
    frmPlotExtractRelation::instance().unload();

    const QString n = QString::number(count);
    frmPlotExtractRelation::TakeSnapshots();
    frmPlotExtractRelation& relation = frmPlotExtractRelation::get();
    frmMain712& extracts = frmMain712::instance();

    // The relation editor on a tab; a plot count typed and committed with
    // Enter; F2 from the plot count box.
    const auto onTab = [&](int tab) {
        activate(relation);
        relation.SSTab1->setTab(tab);
        settle();
    };
    const auto typePlotCount = [&](TextBox* box, const QString& text) {
        ctl::SetFocus(box);
        box->selectAll();
        typeKeys(text);
        press(Qt::Key_Return);
    };
    const auto saveFrom = [&](TextBox* box) {
        ctl::SetFocus(box);
        press(Qt::Key_F2);
    };
    // Every 7/12 plot given the number of extracts (as many cells typed),
    // then F2.
    const auto everyPlotHas = [&](int extractsEach) {
        RecordTable& plots = *mdlProject::rsPlotRel712;
        {
            const RecordTable::Hold hold(plots);
            plots.setFilter(QString());
            for (plots.moveFirst(); !plots.isEOF(); plots.moveNext())
                plots.setField(QStringLiteral("No of PRC"), extractsEach);
        }
        relation.txtNoOfExtract712->setText(QString::number(qint64(extractsEach) * count));
        saveFrom(relation.txtNoOfPlot712);
    };
    // A count typed into the extract grid's owner (5) or holder (7) column.
    const auto typeCountCell = [&](int col, const QString& text) {
        ctl::SetFocus(extracts.dgdInfoOfExtract);
        extracts.dgdInfoOfExtract->setCurrentCell(0, col);
        typeKeys(text);
        press(Qt::Key_Tab);
    };
    const auto saveAll = [&](const QString& path) {
        next = path;
        mdlProject::ProposalOpened = false;   // Save As: the path is asked once
        mdlProject::SaveAll();
        QCoreApplication::sendPostedEvents();
        mdlProject::ProposalOpened = true;
    };

    onTab(0);
    step("7/12 plot count, Enter", [&] { typePlotCount(relation.txtNoOfPlot712, n); },
         [&] { return mdlProject::rsPlotRel712->recordCount() == count; });
    step("7/12 relation save (F2)", [&] { saveFrom(relation.txtNoOfPlot712); },
         [&] { return mdlProject::strPlotRelXML.startsWith(n + QStringLiteral("^#^0^#^")); });
    step("one extract a plot, F2", [&] { everyPlotHas(1); },
         [&] { return mdlProject::rs712Extract->recordCount() == count && mdlProject::intNoOf712Extract == count; });

    step("7/12 extract window from the checklist icon", [&] {
        frmDocCheckList::get().Image1_Click(0);
        settle();
    }, [&] { return extracts.isLoaded() && extracts.cmbExtract->listCount() == count; });
    activate(extracts);
    step("owner count", [&] { typeCountCell(5, n); },
         [&] { return extracts.dgdOwner->view()->model()->rowCount() == count; });
    step("holder count", [&] { typeCountCell(7, n); },
         [&] { return extracts.dgdPAH->view()->model()->rowCount() == count; });
    step("7/12 extract window Save", [&] { extracts.cmdSave_Click(); },
         [&] { return mdlProject::str712ExtractXML.contains(QStringLiteral("<NoOfOwner>") + n); });
    activate(extracts);
    step("owner and holder counts back to 1", [&] {
        typeCountCell(5, QStringLiteral("1"));
        typeCountCell(7, QStringLiteral("1"));
    }, [&] { return mdlProject::rs712Owner->recordCount() == 1 && mdlProject::rs712PAH->recordCount() == 1; });

    onTab(1);
    step("PRC plot count, Enter", [&] { typePlotCount(relation.txtNoOfPlot, n); },
         [&] { return mdlProject::rsPlotRelPRC->recordCount() == count; });
    step("PRC relation save (F2)", [&] { saveFrom(relation.txtNoOfPlot); },
         [&] { return mdlProject::strPlotPRCXML.startsWith(n + QStringLiteral("^#^0^#^")); });
    step("save-all sequence, the proposal file", [&] { saveAll(out); }, [&] { return QFile::exists(out); });

    // Every 7/12 plot without extracts again: count extracts closed.
    onTab(0);
    step("no extract a plot, F2", [&] { everyPlotHas(0); },
         [&] { return mdlProject::rs712Extract->recordCount() == 0 && mdlProject::rsULCDetails->recordCount() == 0; });
    onTab(1);
    step("PRC plot count 0, Enter", [&] { typePlotCount(relation.txtNoOfPlot, QStringLiteral("0")); },
         [&] { return mdlProject::rsPlotRelPRC->recordCount() == 0; });
    const QString again = dir.filePath(QStringLiteral("again.xml"));
    step("save-all sequence again", [&] { saveAll(again); }, [&] { return QFile::exists(again); });

    std::printf("%-46s %7lld ms\n", "all steps", static_cast<long long>(g_total));
    return g_failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    appinfo::SetProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    bool ok = true;
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt(&ok) : 10000;
    if (!ok || count < 1) {
        std::fprintf(stderr, "usage: counts_bench [count]\n");
        return 2;
    }
    const int rc = run(count);
    Form::unloadAll();
    return rc;
}
