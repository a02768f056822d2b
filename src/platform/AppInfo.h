#pragma once

#include <QString>
#include <functional>

// Facts about the running program: its folder (where the village list and the
// version file lie), its title and version, and the one way to end it.
namespace appinfo {

QString ProgramFolder();
void SetProgramFolder(const QString& folder);   // tests point it at a fixture folder

QString Title();                                 // "Ostrin Davuzizov Uzoviri"
QString VersionText();                           // major.minor.revision

// Ends the program at once: nothing after the call runs (it throws
// ProgramEnded, which the action guard swallows). Tests replace the ending.
struct ProgramEnded {};
[[noreturn]] void EndProgram();
void SetEndProgramHandler(std::function<void()> handler);   // empty: the default

} // namespace appinfo
