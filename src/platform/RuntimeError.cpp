/*
 * Builds run-time errors, and the four that are raised by name, each carrying a what() text such
 * as "13 : Type mismatch".
 */
#include "platform/RuntimeError.h"

// m_what reads m_description, so m_description must stay declared before m_what in the header;
// otherwise m_what would read it uninitialized.
RuntimeError::RuntimeError(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what((QString::number(number) + QStringLiteral(" : ") + m_description).toStdString())
{
}

RuntimeError RuntimeError::TypeMismatch() { return {13, QStringLiteral("Type mismatch")}; }
RuntimeError RuntimeError::Overflow() { return {6, QStringLiteral("Overflow")}; }
RuntimeError RuntimeError::SubscriptOutOfRange() { return {9, QStringLiteral("Subscript out of range")}; }
RuntimeError RuntimeError::InvalidPropertyValue() { return {380, QStringLiteral("Invalid property value")}; }
