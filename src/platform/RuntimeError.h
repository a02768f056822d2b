#pragma once

#include <QString>
#include <exception>
#include <string>

// A run-time failure with the numbered descriptions the old runtime used.
// Failing conversions and table operations raise it; user actions catch it
// at their entry point (see Guard.h) and report "number : description".
class RuntimeError : public std::exception {
public:
    RuntimeError(int number, QString description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

    static RuntimeError TypeMismatch();          // 13
    static RuntimeError Overflow();              // 6
    static RuntimeError SubscriptOutOfRange();   // 9
    static RuntimeError InvalidPropertyValue();  // 380

private:
    int m_number;
    QString m_description;
    std::string m_what;
};
