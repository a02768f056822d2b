#pragma once

#include <QtGlobal>

#include <sys/resource.h>

namespace testsupport {

// While it lives, no file this process writes may grow beyond `bytes`: a
// write past it fails after the file was opened, as on a full disk (the
// system says "File too large"). The signal the system raises for it is
// handled as the program handles it from its start
// (fileaccess::FailWritesPastSizeLimit), nothing more: when the program's
// own handling lets the signal through, the test process ends with it. The
// earlier limit comes back at its end. Write nothing else (no log) while it
// lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The reason the system gives for a write past the limit.
    static QString reason();

private:
    rlimit m_before{};
};

} // namespace testsupport
