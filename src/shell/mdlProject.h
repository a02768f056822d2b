#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The small services every window shares: the named character sets and
// their test, the key filters, title case, Yes/No coding, XML escaping, the
// shared colours and the arithmetic of the payment rows' amount.
namespace mdlProject {

// Colours, written &HBBGGRR (see platform/Colors.h). The two variables hold 0
// until the main window's load step sets them.
inline quint32 HeaderBackColor = 0;
inline quint32 FormBackColor = 0;
inline constexpr quint32 FocusBackColor = 0xD3EBED;

// The character set of a named input rule ("alpha", "numeric", "decimal",
// ...); the name is matched in any case; an unknown name has the empty set.
QString InputRuleSet(const QString& ruleName);

// True when at least one character of the text lies in the rule's set
// (case-sensitive); False for an empty text and for an unknown rule.
bool CheckRule(const QString& text, const QString& ruleName);

// Key filters of numeric boxes: Backspace (8) always passes; any other key
// passes only if it is in the "decimal" (digits and ".") or "numeric"
// (digits) set. A swallowed key is set to 0; the (new) code is returned.
int FilterDecimalKey(int& keyAscii);
int FilterNumericKey(int& keyAscii);

// Form-wide key filter: 0 for # $ % & * @ ^ ~, else the code unchanged.
int FilterSpecialKey(int keyAscii);

// A count the user types, in every window: a number of plots, of extracts
// of a plot, of owners or holders of an extract, of tenements. It is taken
// as typed, never put right: a whole number from 0 to kMostCount in digits,
// blanks around it allowed, a pasted cell's tab or line break among them
// ("3.0" is 3). Anything else (an empty text, a
// sign, a fraction, an exponent, digit grouping, letters, a larger number)
// is nothing, and the window refuses it with CountRefusedMessage(), keeping
// the count it had. Where a window gives an empty count a meaning of its
// own it says so before it asks.
inline constexpr qint32 kMostCount = 32767;
std::optional<qint32> TypedCount(const QString& text);
QString CountRefusedMessage();

// Lower-cases the caller's text in place and returns it in title case: the
// first character upper-cased, and every letter a-z that follows a
// character other than a-z ("o'neil 2nd" -> "O'Neil 2Nd").
QString ProperCase(QString& text);

// A Yes/No option pair as stored: 1 Yes, 0 No (also when both are set),
// 2 neither.
int YesNoCode(bool yes, bool no);

// "&" -> "&amp;", then "<" -> "&lt;", then ">" -> "&gt;"; quotes stay. Line
// breaks are written "&#xD;" and "&#xA;", so that a value reads back as
// itself and the proposal file stays one line.
QString XmlEscape(const QString& text);

// The two checks the payment window makes on a typed value before computing
// an amount: a letter (rule "alpha") first, then a special character (rule
// "amp").
enum class AmountInputFault { None, Alpha, Special };
AmountInputFault CheckAmountInput(const QString& value);

// The amount of a payment row: value x rate as plain general number text
// ("12" and "2.5" give "30"). Nothing when either text is empty or is no
// number ("1.2.3", "-", pasted words) or the product does not fit; then no
// amount is written.
std::optional<QString> CalcAmountText(const QString& value, const QString& rate);

// Hooks without effect, kept for the places that call them.
void SetActiveSection(int section);
void EmptyProc();

} // namespace mdlProject
