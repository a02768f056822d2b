#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reading and safe replacement of a file. Failures come back as a
// message that names the path and the reason; nothing here shows a message.
namespace fileaccess {

struct ReadResult {
    QByteArray bytes;
    QString error; // empty when the file was read
    bool ok() const { return error.isEmpty(); }
};

// The whole content of a file. A missing, unreadable or folder path fails:
// "Cannot read the file \"<path>\": <reason>".
ReadResult ReadWholeFile(const QString& path);

// Writes the bytes to a temporary file in the target's folder and renames it
// over the target, so an existing file is replaced whole or not at all: a
// failure at any point (no such folder, a folder without write permission,
// a read-only file, a path that is a folder, a disk that is full or fills
// while the bytes are written) leaves it as it was: every write is checked
// before the rename. An existing file's permissions are kept. Returns an empty text on
// success, else "Cannot write the file \"<path>\": <reason>".
QString WriteFileAtomic(const QString& path, const QByteArray& bytes);

// A write past the process's file size limit (a shell's "ulimit -f") then
// fails with the system's reason ("File too large") and is reported like a
// full disk, instead of ending the program at once: the signal the system
// raises for it is ignored from then on. The program calls it first thing at
// its start.
void FailWritesPastSizeLimit();

} // namespace fileaccess
