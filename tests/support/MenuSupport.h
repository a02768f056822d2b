#pragma once

#include <QString>
#include <QtTest>

class QWidget;

namespace testsupport {

class ScriptedFileDialogs;

// Chooses a menu entry of the window as the user does: the entry must be
// visible and available, and so must every menu that holds it; then its
// action runs (inside the action guard, with the availability rules). False
// when the user could not choose it.
bool TriggerMenu(QWidget* window, const QString& name);

// Writes the bytes as "<name>.xml" in the folder, opens that file with
// File > Open and saves it with File > Save As as "<name> saved.xml" (the
// dialogs answered); the bytes saved, none when an entry could not be chosen.
QByteArray OpenAndSaveAs(QWidget* window, const QString& folder, const QString& name, const QByteArray& bytes,
                         ScriptedFileDialogs& dialogs);

} // namespace testsupport

// Fails the test when the entry cannot be chosen.
#define TRIGGER_MENU(window, name)                                                                                 \
    QVERIFY2(testsupport::TriggerMenu(window, QStringLiteral(name)), "menu entry " name " cannot be chosen")
