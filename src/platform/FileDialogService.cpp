#include "platform/FileDialogService.h"

#include "platform/Guard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace filedialog {
namespace {
std::function<std::optional<QString>(const Request&)>& handler()
{
    static std::function<std::optional<QString>(const Request&)> h;
    return h;
}

std::optional<QString> showReal(const Request& r)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return std::nullopt;   // no screen: nothing could be chosen
    const QPointer<QWidget> owner = QApplication::activeWindow();
    std::optional<QString> chosen;
    {
        QFileDialog dlg(owner, r.title);
        dlg.setNameFilter(r.filter);
        dlg.setDefaultSuffix(r.defaultExt);
        if (r.kind == Request::Kind::Save) {
            dlg.setAcceptMode(QFileDialog::AcceptSave);
            dlg.setFileMode(QFileDialog::AnyFile);
        } else {
            dlg.setAcceptMode(QFileDialog::AcceptOpen);
            dlg.setFileMode(QFileDialog::ExistingFile);
        }
        // A pattern such as "*.xml" is no name to propose.
        if (!r.fileName.isEmpty() && !r.fileName.contains(QLatin1Char('*'))) {
            const QFileInfo fi(r.fileName);
            if (fi.isAbsolute())
                dlg.setDirectory(fi.absolutePath());
            dlg.selectFile(fi.fileName());
        }
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            chosen = dlg.selectedFiles().constFirst();
    }
    // The dialog is gone from the screen, and what it covered drawn again,
    // before the work on the file chosen (seconds for a large proposal)
    // keeps the program from painting: its closing is handled, and the
    // window it covered paints at once, whether or not the window system
    // has asked for it yet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (owner && owner->isVisible())
        owner->repaint();
    return chosen;
}
} // namespace

std::optional<QString> Show(const Request& request)
{
    const guard::UserWait normal;   // the dialog waits for the user: no busy cursor over it
    if (handler())
        return handler()(request);
    return showReal(request);
}

void SetHandler(std::function<std::optional<QString>(const Request&)> h) { handler() = std::move(h); }

} // namespace filedialog

void CommonDialog::ShowOpen() { show(filedialog::Request::Kind::Open); }
void CommonDialog::ShowSave() { show(filedialog::Request::Kind::Save); }

void CommonDialog::show(filedialog::Request::Kind kind)
{
    filedialog::Request r{kind, DialogTitle, DefaultExt, Filter, FileName};
    if (auto chosen = filedialog::Show(r)) {
        QString name = *chosen;
        if (!DefaultExt.isEmpty() && !name.trimmed().isEmpty() && QFileInfo(name).suffix().isEmpty())
            name += QLatin1Char('.') + DefaultExt;
        FileName = name;
    }
}
