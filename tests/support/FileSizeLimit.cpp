/*
 * Lowers the process's RLIMIT_FSIZE soft limit for the object's lifetime, after installing the
 * program's own handling of oversized writes, and restores the saved limit on destruction.
 */
#include "FileSizeLimit.h"

#include "platform/FileAccess.h"

#include <QString>

#include <cerrno>
#include <cstring>

namespace testsupport {

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    fileaccess::FailWritesPastSizeLimit();
    getrlimit(RLIMIT_FSIZE, &m_before);
    rlimit limit = m_before;
    limit.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("the file size limit cannot be set");
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
}

QString FileSizeLimit::reason()
{
    // EFBIG is the error number the system reports for a write past the size limit.
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}

} // namespace testsupport
