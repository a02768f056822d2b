/*
 * Holds the input rules and small text services the windows share. InputRuleSet names character
 * sets that CheckRule tests a text against, and the key filters and CheckAmountInput are built on
 * CheckRule. CalcAmountText does the value × rate arithmetic behind its own number checks. The
 * rest are standalone helpers for counts, title case, Yes/No coding and XML escaping; the
 * functions keep no state of their own.
 */
#include "shell/mdlProject.h"

#include "platform/Convert.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace mdlProject {

namespace {

// Passed by both numeric filters so that a typed figure can still be corrected.
constexpr int kBackspace = 8;

int filterKey(int& keyAscii, const QString& ruleName)
{
    if (keyAscii == kBackspace)
        return keyAscii;
    // Codes outside the 16-bit character range are no character of any set.
    if (keyAscii < 0 || keyAscii > 0xFFFF || !CheckRule(QString(QChar(char16_t(keyAscii))), ruleName))
        keyAscii = 0;
    return keyAscii;
}

bool isSmallLetter(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }

} // namespace

QString InputRuleSet(const QString& ruleName)
{
    // The name is lower-cased once, so "Numeric" and "NUMERIC" find the same set; the set contents
    // themselves stay case-sensitive.
    const QString name = ruleName.toLower();
    if (name == QLatin1String("alpha"))
        return QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'");
    if (name == QLatin1String("alphanumeric"))
        return QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    if (name == QLatin1String("numeric"))
        return QStringLiteral("0123456789");
    if (name == QLatin1String("decimal"))
        return QStringLiteral("0123456789.");
    if (name == QLatin1String("currency"))
        return QStringLiteral("0123456789, .");
    if (name == QLatin1String("spalphanumeric"))
        return QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-& ");
    if (name == QLatin1String("phone"))
        return QStringLiteral("0123456789 ()-+");
    if (name == QLatin1String("short"))
        return QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@.");
    if (name == QLatin1String("name"))
        return QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.!@#$%^&*-()?{}[]+*|~`,><;= ");
    if (name == QLatin1String("password"))
        return QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
    if (name == QLatin1String("ishtml"))
        return QStringLiteral("<>/");
    if (name == QLatin1String("invalid"))
        return QStringLiteral("<>/_0123456789!@#$%^&*-()?/{}[]+*|~`,><;=");
    if (name == QLatin1String("amp"))
        return QStringLiteral("[!@#$%^&*]`");
    return QString();
}

bool CheckRule(const QString& text, const QString& ruleName)
{
    const QString set = InputRuleSet(ruleName);
    // Returns at the first character found in the set, so the test is whether any character
    // belongs, not all. CheckRule("12a", "alpha") is true, and the key filters rely on it with a
    // one-character text.
    for (const QChar c : text) {
        if (set.contains(c, Qt::CaseSensitive))
            return true;
    }
    return false;
}

int FilterDecimalKey(int& keyAscii)
{
    return filterKey(keyAscii, QStringLiteral("decimal"));
}

int FilterNumericKey(int& keyAscii)
{
    return filterKey(keyAscii, QStringLiteral("numeric"));
}

int FilterSpecialKey(int keyAscii)
{
    switch (keyAscii) {
    case '#': case '$': case '%': case '&': case '*': case '@': case '^': case '~':
        return 0;
    default:
        return keyAscii;
    }
}

std::optional<qint32> TypedCount(const QString& text)
{
    const std::optional<qint32> count = convert::WholeNumber(text, convert::WholeNumberForm::DigitsOnly);
    // Only the upper bound is checked here; the form of the digits is left to WholeNumber with
    // DigitsOnly.
    if (!count || *count > kMostCount)
        return std::nullopt;
    return count;
}

QString CountRefusedMessage()
{
    // The 32767 in this text must stay equal to kMostCount.
    return QStringLiteral("Please enter the count as a whole number from 0 to 32767 ! ");
}

QString ProperCase(QString& text)
{
    // The caller's string is overwritten with its lower-case form first, even when it turns out
    // empty.
    text = text.toLower();
    if (text.isEmpty())
        return QString();
    QString result;
    result.reserve(text.size());
    result += text.front().toUpper();
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        // Compares against the lower-cased previous character, so an apostrophe, digit, blank or
        // any character outside a-z starts a new capital.
        if (isSmallLetter(c) && !isSmallLetter(text[i - 1]))
            result += c.toUpper();
        else
            result += c;
    }
    return result;
}

int YesNoCode(bool yes, bool no)
{
    if (!yes && !no)
        return 2;
    if (yes && !no)
        return 1;
    return 0;
}

QString XmlEscape(const QString& text)
{
    // Line breaks as references: a parser reads a raw carriage return as a
    // line feed, and the proposal file is one line.
    const auto reference = [](QChar c) -> QLatin1String {
        switch (c.unicode()) {
        case '&': return QLatin1String("&amp;");
        case '<': return QLatin1String("&lt;");
        case '>': return QLatin1String("&gt;");
        case '\r': return QLatin1String("&#xD;");
        case '\n': return QLatin1String("&#xA;");
        default: return QLatin1String();
        }
    };
    // Most values hold none of these: they are returned as they are.
    qsizetype first = 0;
    // Finds the first character needing a reference; when there is none, the input comes back
    // without a new string being built.
    while (first < text.size() && reference(text.at(first)).isNull())
        ++first;
    if (first == text.size())
        return text;
    QString out;
    // The 16 is spare room for a few references; append grows the string past it as needed.
    out.reserve(text.size() + 16);
    // Copies the unchanged prefix in one step, then escapes from the first special character on.
    out.append(QStringView(text).first(first));
    for (qsizetype i = first; i < text.size(); ++i) {
        const QLatin1String r = reference(text.at(i));
        if (r.isNull())
            out.append(text.at(i));
        else
            out.append(r);
    }
    return out;
}

AmountInputFault CheckAmountInput(const QString& value)
{
    // Alpha is tested first, so a value with both a letter and a special character, such as "1a@",
    // reports Alpha.
    if (CheckRule(value, QStringLiteral("alpha")))
        return AmountInputFault::Alpha;
    if (CheckRule(value, QStringLiteral("amp")))
        return AmountInputFault::Special;
    return AmountInputFault::None;
}

std::optional<QString> CalcAmountText(const QString& value, const QString& rate)
{
    if (convert::TrimBlanks(value).isEmpty() || convert::TrimBlanks(rate).isEmpty())
        return std::nullopt;
    // A text that slipped past the key filters (pasted, two points, a sign
    // alone) is no number: then no amount is written and nothing fails.
    if (!convert::IsNumber(value) || !convert::IsNumber(rate))
        return std::nullopt;
    double product = 0.0;
    try {
        product = convert::ToDouble(value) * convert::ToDouble(rate);
    } catch (const RuntimeError&) {
        return std::nullopt; // a figure too large for a number
    }
    if (!std::isfinite(product))
        return std::nullopt;
    return convert::FormatGeneral(product);
}

void SetActiveSection(int /*section*/) {}

void EmptyProc() {}

} // namespace mdlProject
