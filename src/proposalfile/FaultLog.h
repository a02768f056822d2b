#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What every section reader shares: the faults met while reading a file
// that passed the check, and the small steps a reader takes with a value.
namespace proposalfile {

// Faults met while reading: collected, one line each
// ("SECTION-I/PROPOSALDATE: \"31/02/2020\" is not a date"), and shown
// together in one box.
class FaultLog {
public:
    FaultLog();      // starts collecting (nested logs collect into the outer one)
    ~FaultLog();
    QStringList lines() const;
    // Shows the collected lines in one box titled kReadTitle, if any: the
    // first 20, then "... and N more".
    void show(const QString& file) const;

private:
    FaultLog* m_outer = nullptr;
    QStringList m_lines;
    friend void Fault(const QString& where, const QString& what);
};
// Notes a fault in the open log; without one it is shown at once.
void Fault(const QString& where, const QString& what);

// A value as a fault line quotes it: in quotes, cut after 40 characters.
QString Quoted(const QString& value);

// A value that cannot be read; what it says completes "where: ".
struct BadValue {
    QString what;
};
[[noreturn]] void Bad(const QString& what);

// Runs one step of reading; a BadValue, or the failure of a handler the
// step raises, is noted against `where` and reading goes on.
void Step(const QString& where, const std::function<void()>& action);

// Sets a box's text from the file, as the user would. A one-line box (or an
// editable list) holds at most its maxLength characters: a longer text is
// cut there, and noted against `where`.
void PutText(const QString& window, const QString& control, const QString& value, const QString& where, int index = -1);

} // namespace proposalfile
