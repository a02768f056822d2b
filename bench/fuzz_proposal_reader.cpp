// libFuzzer target of the proposal file's load, check and read path: the
// bytes of a file are loaded as File > Open loads them, checked, and, when
// they pass, read into the windows and record tables. Built by
// bench/fuzz.sh with clang, the address and undefined-behaviour sanitizers.
#include "app/mdiInterface.h"
#include "platform/AppInfo.h"
#include "platform/FileDialogService.h"
#include "platform/Form.h"
#include "platform/MessageService.h"
#include "proposalfile/ProposalDocument.h"
#include "proposalfile/FaultLog.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

namespace {

QApplication* app = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(*argc, *argv);
    // No box or dialog ever waits: every message is answered OK, every file
    // dialog cancelled, modal windows return at once.
    msg::SetHandler([](const msg::Request&) { return int(msg::vbOK); });
    filedialog::SetHandler([](const filedialog::Request&) { return std::optional<QString>(); });
    Form::setModalRunner([](Form&) {});
    const char* program = std::getenv("UZOVIRI_PROGRAM_FOLDER");
    appinfo::SetProgramFolder(program ? QString::fromLocal8Bit(program) : QCoreApplication::applicationDirPath());
    mdiInterface::instance().MDIForm_Load();
    mdiInterface::instance().Timer1->setEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    xml::XmlDocument doc;
    if (!doc.load(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    if (!proposalfile::CheckProposal(doc).isEmpty())
        return 0;
    // A file that passes is read as File > Open reads it, into empty record
    // tables; the windows stay loaded between runs (each run reads over the
    // last one's values).
    mdlProject::proposal = {};
    mdlProject::ResetRecordsets();
    proposalfile::xmlDoc = doc;
    proposalfile::ReadProposal(proposalfile::Reading::FileOpen, QString());
    proposalfile::xmlDoc.clear();
    return 0;
}
