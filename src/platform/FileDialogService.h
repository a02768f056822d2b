#pragma once

#include <QString>
#include <functional>
#include <optional>

// Open and save dialogs. Every file dialog of the program goes through here,
// so tests can script the chosen name and read what was asked.
namespace filedialog {

struct Request {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString defaultExt;   // without the dot, e.g. "xml"
    QString filter;       // e.g. "xml File(s) (*.xml)"
    QString fileName;     // the initial name, e.g. "*.xml"
};

// Shows the dialog; the chosen path, or nothing when cancelled.
std::optional<QString> Show(const Request& request);

// Replaces the real dialog (tests); an empty function restores it.
void SetHandler(std::function<std::optional<QString>(const Request&)> handler);

} // namespace filedialog

// The dialog control a window carries: set its properties, call ShowOpen or
// ShowSave, read FileName. A cancelled dialog leaves FileName as it was.
class CommonDialog {
public:
    QString DialogTitle;
    QString DefaultExt;
    QString Filter;
    QString FileName;

    void ShowOpen();
    void ShowSave();

private:
    void show(filedialog::Request::Kind kind);
};
