/*
 * Keeps a case-insensitive map from filler names to callables. Register, IsRegistered and Run all
 * use the lowercased name as the key, so "FillX" and "fillx" are one filler, and a later Register
 * replaces it.
 */
#include "platform/ReportFillers.h"

#include "platform/RuntimeError.h"

#include <QMap>

namespace fillers {

namespace {

struct Entry {
    std::function<void()> fill;
};

QMap<QString, Entry>& registry()
{
    // This function-local static is built on first use, so fillers registered from other files'
    // static initializers find the map whatever order those initializers run in.
    static QMap<QString, Entry> r;
    return r;
}

} // namespace

bool Register(const QString& name, std::function<void()> fill)
{
    registry().insert(name.toLower(), Entry{std::move(fill)});
    return true;
}

bool IsRegistered(const QString& name)
{
    auto it = registry().constFind(name.toLower());
    // An entry whose function is empty counts as unregistered.
    return it != registry().constEnd() && it->fill;
}

void Run(const QString& name)
{
    auto it = registry().constFind(name.toLower());
    if (it == registry().constEnd() || !it->fill)
        throw RuntimeError(91, QStringLiteral("Object variable or With block variable not set (%1)").arg(name));
    // A copy: the filler may register others while it runs.
    const std::function<void()> fill = it->fill;
    fill();
}

} // namespace fillers
