// The program's main window started as the program starts it, for two
// measurements:
//   uzoviri_bench startup   quits as soon as the main window is shown and idle
//   uzoviri_bench idle      opens "Particulars of Development" and stays idle
#include "platform/AppInfo.h"
#include "platform/Form.h"
#include "app/mdiInterface.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("startup");
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    appinfo::SetProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    mdiInterface::instance().start();
    if (mode == QLatin1String("startup"))
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    else
        QTimer::singleShot(0, &app, [] { mdiInterface::instance().mnuAnnexure_Click(); });
    const int rc = app.exec();
    Form::unloadAll();
    return rc;
}
