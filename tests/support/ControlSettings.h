#pragma once

#include <QString>
#include <QStringList>

// Sets controls of a window by name from "name=value" lines, through the
// same setters the user's actions go through (so every handler runs):
// a text box takes the text, an option button or check box "1" or "0", a
// list the position (a number) or its text, a date picker a date
// ("dd/MM/yyyy"). An array element is "name(index)=value".
namespace testsupport {

void ApplySettings(const QString& window, const QStringList& settings);

// The value of a control as "name=value" would set it (text, 1/0, list
// position, date).
QString ControlValue(const QString& window, const QString& nameWithIndex);

// Chooses a list's position by the window's and the list's names, as the
// user's choice would (its Click runs).
void SetListIndex(const QString& window, const QString& control, int position, int index = -1);

} // namespace testsupport
