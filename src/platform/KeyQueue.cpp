#include "platform/KeyQueue.h"

#include "platform/Guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace keys {

void QueueTab()
{
    QTimer::singleShot(0, qApp, [] {
        guard::RunAction([] {
            QWidget* w = QApplication::focusWidget();
            if (!w)
                return;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            QApplication::sendEvent(w, &press);
            if (QWidget* now = QApplication::focusWidget()) {
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
                QApplication::sendEvent(now, &release);
            }
        });
    });
}

} // namespace keys
