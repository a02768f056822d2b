#include "platform/AppInfo.h"
#include "platform/FileAccess.h"
#include "platform/Form.h"
#include "shell/frmAbout.h"
#include "app/mdiInterface.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    // Before anything is written: a save under a file size limit fails and
    // says so, and the entries stay.
    fileaccess::FailWritesPastSizeLimit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(appinfo::Title());
    QApplication::setApplicationVersion(appinfo::VersionText());
    // One style everywhere, so that the windows' colours show as set.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(frmAbout::ProgramIcon()));
    mdiInterface::instance().start();
    const int rc = app.exec();
    Form::unloadAll();
    return rc;
}
