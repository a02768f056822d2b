#pragma once

#include <QString>

class QWidget;

namespace testsupport {

// Pastes the text into a one-line or multi-line box, or an editable list,
// as the user's paste does.
void PasteText(QWidget* box, const QString& text);

} // namespace testsupport

namespace testsupport {

// The input whose caption label reads the text (the label's buddy), as a
// screen reader pairs them; nullptr when no label of the window has it.
QWidget* InputByCaption(QWidget* window, const QString& caption);

// The name a screen reader announces for the widget.
QString AccessibleName(QWidget* w);

} // namespace testsupport
