/*
 * Builds paths to test fixture files under the folder the UZOVIRI_FIXTURES macro names.
 */
#include "TestSupport.h"

namespace testsupport {

QString fixturePath(const QString& name)
{
    // Joins with '/' on every platform, so a name such as "proposals/minimal.xml" works as given.
    return QStringLiteral(UZOVIRI_FIXTURES) + QLatin1Char('/') + name;
}

} // namespace testsupport
