#include "platform/FileDialogService.h"

#include <QApplication>
#include <QGuiApplication>
#include <QFileDialog>
#include <QFileInfo>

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
    QFileDialog dlg(QApplication::activeWindow(), r.title);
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
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> Show(const Request& request)
{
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
