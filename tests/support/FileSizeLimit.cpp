#include "FileSizeLimit.h"

#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace testsupport {

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_before);
    rlimit limit = m_before;
    limit.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("the file size limit cannot be set");
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_signal);
}

QString FileSizeLimit::reason()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}

} // namespace testsupport
