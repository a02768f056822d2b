#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// Message boxes. Every box of the program goes through MsgBox, so tests can
// script the answers and read what was shown.
namespace msg {

// Buttons, icons and default button, as the old runtime numbered them.
enum : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
// Answers.
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct Request {
    QString prompt;
    int style = 0;      // buttons + icon + default button
    QString title;      // as shown: the program's title when the caller gave none
    QString details;    // a text the box keeps behind its Show Details button (none: no button)
    int buttons() const { return style & 7; }
    int icon() const { return style & 0x70; }
};

// Shows the box and returns the answer.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// The same, with a text of any length the box keeps behind its Show Details
// button, where it can be scrolled, selected and copied.
int MsgBox(const QString& prompt, const QString& details, int style, const QString& title = QString());

// The box MsgBox shows, owned by `parent` (none: a window of its own), not
// yet shown. It is never taller than the screen: a prompt with more lines
// than the screen holds is cut after the last whole line that fits, and a
// line with an ellipsis ends it. The request's details go behind the Show
// Details button whole.
std::unique_ptr<QMessageBox> MakeBox(const Request& r, QWidget* parent = nullptr);

// Whether MsgBox shows the prompt whole, on the screen its box opens on
// (nothing given way to "...").
bool FitsOnScreen(const QString& prompt);

// Replaces the real box (tests); an empty function restores it.
void SetHandler(std::function<int(const Request&)> handler);

// The answer of the box's default button (vbDefaultButton2 and 3 pick the
// second and third of its buttons, else the first).
int DefaultAnswer(const Request& r);
// The caption of the button an answer stands for ("OK", "Yes", ...).
QString AnswerCaption(int answer);

// While a redirect stands, every box MsgBox would show goes to it instead,
// neither shown nor handed to the handler above: the redirect answers it.
// Redirects nest; a box asked for while a redirect answers one goes to the
// redirect that stood before it.
class Redirect {
public:
    explicit Redirect(std::function<int(const Request&)> answer);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    friend int MsgBox(const QString&, const QString&, int, const QString&);
    std::function<int(const Request&)> m_answer;
    Redirect* m_outer = nullptr;
};

} // namespace msg
