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
#include "reader/ReadXML.h"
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
    std::optional<QString> next = out;
    filedialog::SetHandler([&next](const filedialog::Request&) { return std::exchange(next, std::nullopt); });
    Form::setModalRunner([](Form&) {});
    mdiInterface& main = mdiInterface::instance();
    main.MDIForm_Load();
    main.Timer1->setEnabled(false);

    // File > Open of the minimal proposal.
    const QString in = testsupport::fixturePath(QStringLiteral("proposals/minimal.xml"));
    xml::XmlDocument doc;
    if (const QString refusal = ReadXML::LoadProposalFile(in, doc); !refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        return 2;
    }
    mdlProject::ProposalOpened = true;
    mdlProject::StartCleanProposal();
    ReadXML::xmlDoc = doc;
    ReadXML::ReadProposal(ReadXML::Reading::FileOpen, in);
    settle();

    // The reader closes the plot count boxes of the relations it filled;
    // the relation editor starts afresh, as after File > New.
    frmPlotExtractRelation::instance().unload();

    const QString n = QString::number(count);
    frmPlotExtractRelation::TakeSnapshots();
    frmPlotExtractRelation& relation = frmPlotExtractRelation::get();
    activate(relation);
    relation.SSTab1->setTab(0);
    settle();

    step("7/12 plot count, Enter", [&] {
        ctl::SetFocus(relation.txtNoOfPlot712);
        relation.txtNoOfPlot712->selectAll();
        typeKeys(n);
        press(Qt::Key_Return);
    }, [&] { return mdlProject::rsPlotRel712->recordCount() == count; });

    step("7/12 relation save (F2)", [&] {
        ctl::SetFocus(relation.txtNoOfPlot712);
        press(Qt::Key_F2);
    }, [&] { return mdlProject::strPlotRelXML.startsWith(n + QStringLiteral("^#^0^#^")); });

    step("one extract a plot, F2", [&] {
        RecordTable& plots = *mdlProject::rsPlotRel712;
        {
            const RecordTable::Hold hold(plots);
            plots.setFilter(QString());
            for (plots.moveFirst(); !plots.isEOF(); plots.moveNext())
                plots.setField(QStringLiteral("No of PRC"), 1);
        }
        relation.txtNoOfExtract712->setText(n);
        ctl::SetFocus(relation.txtNoOfPlot712);
        press(Qt::Key_F2);
    }, [&] { return mdlProject::rs712Extract->recordCount() == count && mdlProject::intNoOf712Extract == count; });

    frmMain712& extracts = frmMain712::instance();
    step("7/12 extract window from the checklist icon", [&] {
        frmDocCheckList::get().Image1_Click(0);
        settle();
    }, [&] { return extracts.isLoaded() && extracts.cmbExtract->listCount() == count; });
    activate(extracts);

    auto typeCount = [&](int col) {
        ctl::SetFocus(extracts.dgdInfoOfExtract);
        extracts.dgdInfoOfExtract->setCurrentCell(0, col);
        typeKeys(n);
        press(Qt::Key_Tab);
    };
    step("owner count", [&] { typeCount(5); },
         [&] { return extracts.dgdOwner->view()->model()->rowCount() == count; });
    step("holder count", [&] { typeCount(7); },
         [&] { return extracts.dgdPAH->view()->model()->rowCount() == count; });

    step("7/12 extract window Save", [&] { extracts.cmdSave_Click(); },
         [&] { return mdlProject::str712ExtractXML.contains(QStringLiteral("<NoOfOwner>") + n); });

    activate(extracts);
    auto typeOne = [&](int col) {
        ctl::SetFocus(extracts.dgdInfoOfExtract);
        extracts.dgdInfoOfExtract->setCurrentCell(0, col);
        typeKeys(QStringLiteral("1"));
        press(Qt::Key_Tab);
    };
    step("owner and holder counts back to 1", [&] {
        typeOne(5);
        typeOne(7);
    }, [&] { return mdlProject::rs712Owner->recordCount() == 1 && mdlProject::rs712PAH->recordCount() == 1; });

    activate(relation);
    relation.SSTab1->setTab(1);
    settle();
    step("PRC plot count, Enter", [&] {
        ctl::SetFocus(relation.txtNoOfPlot);
        relation.txtNoOfPlot->selectAll();
        typeKeys(n);
        press(Qt::Key_Return);
    }, [&] { return mdlProject::rsPlotRelPRC->recordCount() == count; });
    step("PRC relation save (F2)", [&] {
        ctl::SetFocus(relation.txtNoOfPlot);
        press(Qt::Key_F2);
    }, [&] { return mdlProject::strPlotPRCXML.startsWith(n + QStringLiteral("^#^0^#^")); });

    mdlProject::ProposalOpened = false;   // Save As: the path is asked once
    step("save-all sequence, the proposal file", [&] {
        mdlProject::SaveAll();
        QCoreApplication::sendPostedEvents();
    }, [&] { return QFile::exists(out); });

    // Every 7/12 plot without extracts again: count extracts closed.
    activate(relation);
    relation.SSTab1->setTab(0);
    settle();
    step("no extract a plot, F2", [&] {
        RecordTable& plots = *mdlProject::rsPlotRel712;
        {
            const RecordTable::Hold hold(plots);
            plots.setFilter(QString());
            for (plots.moveFirst(); !plots.isEOF(); plots.moveNext())
                plots.setField(QStringLiteral("No of PRC"), 0);
        }
        relation.txtNoOfExtract712->setText(QStringLiteral("0"));
        ctl::SetFocus(relation.txtNoOfPlot712);
        press(Qt::Key_F2);
    }, [&] { return mdlProject::rs712Extract->recordCount() == 0 && mdlProject::rsULCDetails->recordCount() == 0; });
    relation.SSTab1->setTab(1);
    settle();
    step("PRC plot count 0, Enter", [&] {
        ctl::SetFocus(relation.txtNoOfPlot);
        relation.txtNoOfPlot->selectAll();
        typeKeys(QStringLiteral("0"));
        press(Qt::Key_Return);
    }, [&] { return mdlProject::rsPlotRelPRC->recordCount() == 0; });

    next = dir.filePath(QStringLiteral("again.xml"));
    mdlProject::ProposalOpened = false;
    step("save-all sequence again", [&] {
        mdlProject::SaveAll();
        QCoreApplication::sendPostedEvents();
    }, [&] { return QFile::exists(dir.filePath(QStringLiteral("again.xml"))); });
    mdlProject::ProposalOpened = true;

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
