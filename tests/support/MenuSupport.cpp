#include "MenuSupport.h"

#include <QAction>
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
    return true;
}

} // namespace testsupport
