#pragma once

#include <QString>

namespace testsupport {

// Folder of the test fixtures (proposal files, village lists).
QString fixturePath(const QString& name);

} // namespace testsupport
