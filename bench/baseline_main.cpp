// The yardstick for start-up: a minimal Qt program that shows an empty MDI
// main window maximized and quits as soon as it is idle.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow w;
    w.setCentralWidget(new QMdiArea(&w));
    w.showMaximized();
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
