#pragma once

#include <QPixmap>

#include "platform/Form.h"

#include <QStringList>
#include <functional>

// Finding and starting the operating system's system-information program.
// Only programs of a fixed list are started, looked for in fixed system
// folders: nothing a user can write (a file, a setting, the environment)
// chooses what runs.
namespace sysinfo {

// The programs looked for, the best first.
QStringList KnownPrograms();
// The folders searched, in order.
QStringList StandardFolders();

// The full path of the first program of the list found as an executable file
// in one of the folders (each program tried in every folder before the next
// program); empty when none is found.
QString FindProgram(const QStringList& programs, const QStringList& folders);

// Starts a program detached, without a shell and without arguments; false
// when it could not be started.
using Starter = std::function<bool(const QString& program)>;
bool Start(const QString& program);

// Tests replace the starter and the folders searched; empty values restore
// the real ones.
void SetStarter(Starter starter);
void SetSearchFolders(const QStringList& folders);
QStringList SearchFolders();

} // namespace sysinfo

// The About window: the program's title, version, description and
// disclaimer, read from the version file beside the program.
class frmAbout : public FormT<frmAbout> {
public:
    // The program's icon (also the About window's picture).
    static QPixmap ProgramIcon();

    frmAbout();

    Picture* picIcon = nullptr;
    Label* lblTitle = nullptr;
    Label* lblVersion = nullptr;
    Label* lblDescription = nullptr;
    Label* lblDisclaimer = nullptr;
    ControlArray<Line> Line1;
    CommandButton* cmdOK = nullptr;
    CommandButton* cmdSysInfo = nullptr;

    // Starts the system-information program, or says it is unavailable.
    void StartSysInfo();

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void cmdOK_Click();
    void cmdSysInfo_Click();
};
