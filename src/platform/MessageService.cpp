#include "platform/MessageService.h"

#include "platform/AppInfo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace msg {
namespace {
std::function<int(const Request&)>& handler()
{
    static std::function<int(const Request&)> h;
    return h;
}

int showReal(const Request& r)
{
    // Without a screen (tests, batch runs) nothing could answer the box.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qWarning("message box not shown (no screen): %s", qPrintable(r.prompt));
        return (r.buttons() == vbYesNo || r.buttons() == vbYesNoCancel) ? vbNo : (r.buttons() == vbOKOnly ? vbOK : vbCancel);
    }
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(r.title);
    box.setText(r.prompt);
    switch (r.icon()) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton qt; int answer; };
    QList<B> buttons;
    switch (r.buttons()) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore: buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}}; break;
    case vbYesNoCancel: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const B& b : buttons)
        all |= b.qt;
    box.setStandardButtons(all);
    int def = 0;
    if (r.style & vbDefaultButton3) def = 2;
    else if (r.style & vbDefaultButton2) def = 1;
    if (def < buttons.size())
        box.setDefaultButton(buttons[def].qt);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const B& b : buttons)
        if (b.qt == clicked)
            return b.answer;
    // Closed without a button: the cancel answer when there is one, else the first.
    for (const B& b : buttons)
        if (b.answer == vbCancel || b.answer == vbNo)
            return b.answer;
    return buttons.front().answer;
}
} // namespace

int MsgBox(const QString& prompt, int style, const QString& title)
{
    Request r{prompt, style, title.isEmpty() ? appinfo::Title() : title};
    if (handler())
        return handler()(r);
    return showReal(r);
}

void SetHandler(std::function<int(const Request&)> h) { handler() = std::move(h); }

} // namespace msg
