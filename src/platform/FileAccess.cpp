#include "platform/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace fileaccess {

namespace {

QString readFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot read the file \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

QString writeFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write the file \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

ReadResult ReadWholeFile(const QString& path)
{
    ReadResult result;
    if (path.isEmpty()) {
        result.error = readFailure(path, QStringLiteral("no file name given"));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = readFailure(path, file.errorString());
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.error = readFailure(path, file.errorString());
    }
    return result;
}

QString WriteFileAtomic(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return writeFailure(path, QStringLiteral("no file name given"));
    // QSaveFile writes beside the target and renames on commit; writing
    // straight into the target when the folder refuses a temporary file
    // would truncate it, so that fallback stays off.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return writeFailure(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return writeFailure(path, reason);
    }
    if (!file.commit())
        return writeFailure(path, file.errorString());
    return QString();
}

} // namespace fileaccess
