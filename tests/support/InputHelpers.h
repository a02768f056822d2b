#pragma once

#include <QString>

class QWidget;

namespace testsupport {

// Pastes the text into a one-line or multi-line box as the user's paste does.
void PasteText(QWidget* box, const QString& text);

} // namespace testsupport
