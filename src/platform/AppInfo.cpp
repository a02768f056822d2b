/*
 * Holds the program's folder, title, version and ending; a folder set by SetProgramFolder and a
 * handler set by SetEndProgramHandler live in function-local statics and replace the defaults
 * while non-empty.
 */
#include "platform/AppInfo.h"

#include <QApplication>
#include <QWidget>

namespace appinfo {
namespace {
QString& folderOverride()
{
    static QString folder;
    return folder;
}
std::function<void()>& endHandler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

QString ProgramFolder()
{
    // An empty override (the initial state, or one cleared with an empty string) falls back to the
    // executable's folder.
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { folderOverride() = folder; }

QString Title() { return QStringLiteral("Ostrin Davuzizov Uzoviri"); }

QString VersionText()
{
    return QStringLiteral("%1.%2.%3").arg(UZOVIRI_VERSION_MAJOR).arg(UZOVIRI_VERSION_MINOR).arg(UZOVIRI_VERSION_PATCH);
}

void EndProgram()
{
    if (endHandler()) {
        endHandler()();
    } else {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        QCoreApplication::exit(0);
    }
    // Thrown even after a handler returns, so nothing after the call runs.
    throw ProgramEnded{};
}

void SetEndProgramHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

} // namespace appinfo
