#include "InputHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace testsupport {

void PasteText(QWidget* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->paste();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(box))
        area->paste();
}

} // namespace testsupport
