#pragma once

#include <QString>
#include <QtTest>

class QWidget;

namespace testsupport {

// Chooses a menu entry of the window as the user does: the entry must be
// visible and available, and so must every menu that holds it; then its
// action runs (inside the action guard, with the availability rules). False
// when the user could not choose it.
bool TriggerMenu(QWidget* window, const QString& name);

} // namespace testsupport

// Fails the test when the entry cannot be chosen.
#define TRIGGER_MENU(window, name)                                                                                 \
    QVERIFY2(testsupport::TriggerMenu(window, QStringLiteral(name)), "menu entry " name " cannot be chosen")
