#pragma once

#include <QString>

// Numbers in words with the Indian grouping (hundred, thousand, lakh, crore,
// hundred crore), for the figure boxes of the development rights windows.
// The value is text: blanks at the ends, digits with "," between groups and
// at most one ".", and a sign either first or last. Neither function fails.
namespace mdlConvertNumberToWord {

// The words of the value rounded to a whole number, halves away from zero;
// "" for an empty value, "Non Numeric text" for one that is no number,
// "More than 999 Crores" above 9999999999; a leading "-" adds " Minus ".
QString NumberToWords(const QString& value);

// The words of the digits after the first ".": " Point " and the words;
// " Point Zero " when they are none or all zeros; an empty text when the
// value has no "."; a single blank when the value is no number.
QString DecimalToWords(const QString& value);

} // namespace mdlConvertNumberToWord
