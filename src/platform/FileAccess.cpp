#include "platform/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <csignal>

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
    // Unbuffered, so each write reaches the file system here and its failure
    // is seen at once: a buffered write answers success, and a failure of
    // the flush that commit() makes of it was not reported (a full disk
    // replaced the old file with an empty one).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeFailure(path, file.errorString());
    const auto cancel = [&](const QString& reason) {
        file.cancelWriting();   // the temporary file goes, the target stays
        return writeFailure(path, reason);
    };
    // The file system may take part of the bytes; the next write then says
    // why it takes no more (a full disk, a size limit).
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            if (file.error() != QFileDevice::NoError)
                return cancel(file.errorString());
            return cancel(QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(bytes.size()));
        }
        written += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return cancel(file.errorString());
    if (!file.commit())
        return writeFailure(path, file.errorString());
    return QString();
}

void FailWritesPastSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace fileaccess
