#include "platform/MessageService.h"

#include "platform/AppInfo.h"
#include "platform/Guard.h"
#include "platform/KeyQueue.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace msg {
namespace {
std::function<int(const Request&)>& handler()
{
    static std::function<int(const Request&)> h;
    return h;
}

struct Button {
    QMessageBox::StandardButton qt;
    int answer;
};

QList<Button> buttonsOf(const Request& r)
{
    switch (r.buttons()) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore: return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

// Whether a box shows the text whole on a screen of that size. The box makes
// its text at least this wide before it wraps (up to half the screen, less
// its icon and margins); its title bar, margins and buttons take the rest of
// the height.
bool fitsScreen(const QString& text, const QFont& font, const QSize& screen)
{
    const int width = qMax(160, qMin(screen.width() / 2, 500) - 120);
    const int room = qMax(60, screen.height() - 220);
    const QFontMetrics metrics(font);
    const QRect area(0, 0, width, 1 << 24);
    // Words wrap, and a word longer than the line breaks anywhere: the
    // taller of the two.
    return metrics.boundingRect(area, Qt::TextWordWrap, text).height() <= room
           && metrics.boundingRect(area, Qt::TextWrapAnywhere, text).height() <= room;
}

// The prompt cut to what a box holds on a screen of that size, so that the
// box is never taller than the screen and its buttons stay on it: the lines
// that do not fit give way to "...".
QString fitToScreen(const QString& prompt, const QFont& font, const QSize& screen)
{
    const auto fits = [&](const QString& text) { return fitsScreen(text, font, screen); };
    if (fits(prompt))
        return prompt;
    const QString more = QStringLiteral("\n\u2026");
    // The longest start of the text that fits, cut after a whole line where
    // it has one.
    qsizetype low = 0;
    qsizetype high = prompt.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(prompt.left(middle) + more))
            low = middle;
        else
            high = middle - 1;
    }
    const qsizetype lineEnd = prompt.lastIndexOf(QLatin1Char('\n'), low);
    return prompt.left(lineEnd > 0 ? lineEnd : low) + more;
}

// The screen a box of `parent` opens on.
const QScreen* screenOf(const QWidget* parent)
{
    return parent ? parent->screen() : QGuiApplication::primaryScreen();
}

int showReal(const Request& r)
{
    // Without a screen (tests, batch runs) nothing could answer the box.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qWarning("message box not shown (no screen): %s", qPrintable(r.prompt));
        return (r.buttons() == vbYesNo || r.buttons() == vbYesNoCancel) ? vbNo : (r.buttons() == vbOKOnly ? vbOK : vbCancel);
    }
    const std::unique_ptr<QMessageBox> box = MakeBox(r, QApplication::activeWindow());
    const auto clicked = static_cast<QMessageBox::StandardButton>(box->exec());
    const QList<Button> buttons = buttonsOf(r);
    for (const Button& b : buttons)
        if (b.qt == clicked)
            return b.answer;
    // Closed without a button: the cancel answer when there is one, else the first.
    for (const Button& b : buttons)
        if (b.answer == vbCancel || b.answer == vbNo)
            return b.answer;
    return buttons.front().answer;
}
} // namespace

std::unique_ptr<QMessageBox> MakeBox(const Request& r, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(r.title);
    switch (r.icon()) {
    case vbCritical: box->setIcon(QMessageBox::Critical); break;
    case vbQuestion: box->setIcon(QMessageBox::Question); break;
    case vbExclamation: box->setIcon(QMessageBox::Warning); break;
    case vbInformation: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    const QScreen* screen = screenOf(parent);
    box->setText(screen ? fitToScreen(r.prompt, box->font(), screen->availableGeometry().size()) : r.prompt);
    const QList<Button> buttons = buttonsOf(r);
    QMessageBox::StandardButtons all;
    for (const Button& b : buttons)
        all |= b.qt;
    box->setStandardButtons(all);
    if (!r.details.isEmpty())
        box->setDetailedText(r.details);
    int def = 0;
    if (r.style & vbDefaultButton3) def = 2;
    else if (r.style & vbDefaultButton2) def = 1;
    if (def < buttons.size())
        box->setDefaultButton(buttons[def].qt);
    return box;
}

bool FitsOnScreen(const QString& prompt)
{
    const QScreen* screen = screenOf(QApplication::activeWindow());
    return !screen || fitsScreen(prompt, QApplication::font("QMessageBox"), screen->availableGeometry().size());
}

namespace {
Redirect*& currentRedirect()
{
    static Redirect* redirect = nullptr;
    return redirect;
}
} // namespace

int MsgBox(const QString& prompt, int style, const QString& title)
{
    return MsgBox(prompt, QString(), style, title);
}

int MsgBox(const QString& prompt, const QString& details, int style, const QString& title)
{
    Request r{prompt, style, title.isEmpty() ? appinfo::Title() : title, details};
    if (Redirect* redirect = currentRedirect()) {
        currentRedirect() = redirect->m_outer;
        struct Restore {
            Redirect* redirect;
            ~Restore() { currentRedirect() = redirect; }
        } restore{redirect};
        return redirect->m_answer(r);
    }
    const keys::HoldQueued hold;   // a key queued waits until the box has closed
    const guard::UserWait normal;  // the box waits for the user: no busy cursor over it
    if (handler())
        return handler()(r);
    return showReal(r);
}

void SetHandler(std::function<int(const Request&)> h) { handler() = std::move(h); }

int DefaultAnswer(const Request& r)
{
    const QList<Button> buttons = buttonsOf(r);
    const int position = (r.style & vbDefaultButton3) ? 2 : (r.style & vbDefaultButton2) ? 1 : 0;
    return buttons[position < buttons.size() ? position : 0].answer;
}

QString AnswerCaption(int answer)
{
    switch (answer) {
    case vbOK: return QStringLiteral("OK");
    case vbCancel: return QStringLiteral("Cancel");
    case vbAbort: return QStringLiteral("Abort");
    case vbRetry: return QStringLiteral("Retry");
    case vbIgnore: return QStringLiteral("Ignore");
    case vbYes: return QStringLiteral("Yes");
    case vbNo: return QStringLiteral("No");
    }
    return QString();
}

Redirect::Redirect(std::function<int(const Request&)> answer) : m_answer(std::move(answer)), m_outer(currentRedirect())
{
    currentRedirect() = this;
}

Redirect::~Redirect()
{
    currentRedirect() = m_outer;
}

} // namespace msg
