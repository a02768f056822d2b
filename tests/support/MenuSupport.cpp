#include "MenuSupport.h"

#include "ProposalDocs.h"
#include "ScriptedServices.h"

#include <QDir>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace testsupport {

bool TriggerMenu(QWidget* window, const QString& name)
{
    auto* action = window ? window->findChild<QAction*>(name) : nullptr;
    if (!action || !action->isVisible() || !action->isEnabled())
        return false;
    for (QObject* o : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            if (!menu->isEnabled() || !menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible())
                return false;
        }
    }
    action->trigger();
    // Back in the event loop, as after a user's choice: the events the
    // action posted are delivered and the windows it unloaded are deleted.
    // Without it a test that opens many files keeps every unloaded window
    // and posted event, and each open takes longer than the one before.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

QByteArray OpenAndSaveAs(QWidget* window, const QString& folder, const QString& name, const QByteArray& bytes,
                         ScriptedFileDialogs& dialogs)
{
    const QString opened = QDir(folder).filePath(name + QStringLiteral(".xml"));
    const QString again = QDir(folder).filePath(name + QStringLiteral(" saved.xml"));
    dialogs.choose(WriteBytes(opened, bytes));
    if (!TriggerMenu(window, QStringLiteral("mnuOpen")))
        return {};
    dialogs.choose(again);
    if (!TriggerMenu(window, QStringLiteral("mnuSaveAs")))
        return {};
    return FileBytes(again);
}

} // namespace testsupport
