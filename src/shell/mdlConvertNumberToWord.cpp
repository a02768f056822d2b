/*
 * Spells a typed figure in English words with Indian grouping. parseNumber splits the text into a
 * leading sign, whole digits and the text after the point, and roundedWholeDigits rounds the whole
 * digits by the first fraction digit. NumberToWords pads the result to ten digits and cuts it into
 * hundred crores, crores, lakhs, thousands, hundreds, tens and units, naming each group with the
 * word helpers. DecimalToWords reads the digits after the point as a whole number of their own
 * through NumberToWords.
 */
#include "shell/mdlConvertNumberToWord.h"

#include "platform/Convert.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace mdlConvertNumberToWord {

namespace {

// The units word of the last digit of x.
QString OnesWord(int x)
{
    // Index 0 is empty, so a zero digit adds no word.
    static const char* const words[] = {"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    return QString::fromLatin1(words[x % 10]);
}

// The words of 10 to 20, spelt as the certificates have always shown them.
QString TeenWord(int x)
{
    // Indexed by x − 10, so 20 maps to the last entry; anything outside 10 to 20 gives empty.
    static const char* const words[] = {"Ten", "Elevan", "Twelve", "Thirteen", "Fourteen", "fifteen",
                                        "Sixteen", "Seventeen", "Eighteen", "Ninteen", "Twenty"};
    return (x >= 10 && x <= 20) ? QString::fromLatin1(words[x - 10]) : QString();
}

// The tens word of the digit d; empty for 0 and 1.
QString TensWord(int d)
{
    static const char* const words[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
    return (d >= 0 && d <= 9) ? QString::fromLatin1(words[d]) : QString();
}

// The words of a whole number 0 to 99 ("Thirty" keeps a blank after it).
QString TwoDigitWords(int x)
{
    // 45 gives "Forty Five" from the tens and units words; 0 gives empty.
    if (x >= 10 && x <= 20)
        return TeenWord(x);
    if (x <= 0 || x > 99)
        return QString();
    if (x < 10)
        return OnesWord(x);
    return TensWord(x / 10) + QLatin1Char(' ') + OnesWord(x % 10);
}

// A value split into its parts: the sign written first (if any), the whole
// digits without group commas, and the text after the first ".".
struct NumberText {
    QChar leadingSign;
    QString wholeDigits;
    bool hasPoint = false;
    QString fraction; // as written after the ".", a trailing sign included
};

std::optional<NumberText> parseNumber(const QString& value)
{
    // Digit runs joined by single commas, with no check of group sizes ("1,23,456" and "12,3" both
    // pass), then an optional point with any digits. Both parts may be absent, so the empty match
    // is ruled out below.
    static const QRegularExpression body(QStringLiteral("^(\\d+(?:,\\d+)*)?(?:\\.(\\d*))?$"));
    const QString text = convert::TrimBlanks(value);
    if (text.isEmpty())
        return std::nullopt;
    NumberText number;
    QString digits = text;
    const QChar first = text.front();
    const QChar last = text.back();
    // Only one sign is removed. A leading one wins and is recorded; a trailing one is dropped from
    // the digits but stays in fraction, so "1,234.5-" gives digits "1234" and fraction "5-". A
    // sign at both ends leaves one in the digits and fails the match.
    if (first == QLatin1Char('-') || first == QLatin1Char('+')) {
        number.leadingSign = first;
        digits = text.mid(1);
    } else if (last == QLatin1Char('-') || last == QLatin1Char('+')) {
        digits = text.chopped(1);
    }
    const auto match = body.match(digits);
    if (!match.hasMatch())
        return std::nullopt;
    number.wholeDigits = match.captured(1).remove(QLatin1Char(','));
    number.hasPoint = digits.contains(QLatin1Char('.'));
    if (number.wholeDigits.isEmpty() && match.capturedLength(2) == 0)
        return std::nullopt; // no digit at all: "", ".", "-"
    // The fraction is cut from the full text, not from the unsigned digits, which is how a
    // trailing sign stays in it; DecimalToWords chops it off.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        number.fraction = text.mid(point + 1);
    return number;
}

// The whole digits rounded by the first digit after the point (halves away
// from zero), without leading zeros ("0" for zero).
QString roundedWholeDigits(const NumberText& number)
{
    QString digits = number.wholeDigits;
    // Leading zeros go so that the length tests in NumberToWords see the true size.
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    const QChar firstFractionDigit = number.fraction.isEmpty() ? QLatin1Char('0') : number.fraction.front();
    // Carry: trailing 9s become 0 and the next digit to their left goes up, with a new 1 in front
    // when all were 9, so "999.5" gives "1000". A sign first in the fraction does not round.
    if (firstFractionDigit >= QLatin1Char('5') && firstFractionDigit <= QLatin1Char('9')) {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
            --i;
        }
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
        else
            digits[i] = QChar(digits[i].unicode() + 1);
    }
    return digits;
}

} // namespace

QString NumberToWords(const QString& value)
{
    if (value.isEmpty())
        return QString();
    const auto number = parseNumber(value);
    if (!number)
        return QStringLiteral("Non Numeric text");

    const QString n = roundedWholeDigits(*number);
    QString result;
    // n has no leading zeros, so eleven or more digits means 10000000000 or above after rounding.
    if (n.size() > 10) {
        result = QStringLiteral("More than 999 Crores");
    } else {
        // Example: "12345678" pads to "0012345678", giving hc 0, cr 1, l 23, k 45, h 6, t 7 and u
        // 8. The words are "One Crores  Twenty Three Lakhs  Forty Five Thousand Six Hundred
        // Seventy Eight".
        const QString padded = n.rightJustified(10, QLatin1Char('0'));
        auto digitsAt = [&](int from, int count) { return padded.mid(from, count).toInt(); };
        const int hc = digitsAt(0, 1);
        const int cr = digitsAt(1, 2);
        const int l = digitsAt(3, 2);
        const int k = digitsAt(5, 2);
        const int h = digitsAt(7, 1);
        const int t = digitsAt(8, 1);
        const int u = digitsAt(9, 1);

        QString o;
        QString tens;
        const int lastTwo = 10 * t + u;
        // 10 to 20 are a single word with no separate tens word, so 20 gives "Twenty" from
        // TeenWord. Other values take the tens and units words apart, so 45 gives "Forty" and
        // "Five".
        if (lastTwo >= 10 && lastTwo <= 20) {
            o = TeenWord(lastTwo);
        } else {
            o = OnesWord(u);
            tens = TensWord(t);
        }
        const QString hundreds = h == 0 ? QString() : OnesWord(h) + QStringLiteral(" Hundred");
        const QString thousands = k == 0 ? QString() : TwoDigitWords(k) + QStringLiteral(" Thousand");
        const QString lakhs = l == 0 ? QString() : TwoDigitWords(l) + QStringLiteral(" Lakhs ");
        // Unlike the other groups, these two are built even when zero. They are listed only when n
        // reaches them: ten digits for hundred crores, eight for crores.
        const QString crores = TwoDigitWords(cr) + QStringLiteral(" Crores ");
        const QString hundredCrores = OnesWord(hc) + QStringLiteral(" hundred");

        QStringList parts;
        if (n.size() == 10)
            parts << hundredCrores;
        if (n.size() >= 8)
            parts << crores;
        if (n.size() >= 6)
            parts << lakhs;
        // Empty parts are still joined, so blanks pile up between words, and 0 gives only blanks.
        parts << thousands << hundreds << tens << o;
        result = parts.join(QLatin1Char(' '));
    }
    // Only a leading minus is spoken; a trailing one is parsed but ignored here.
    if (number->leadingSign == QLatin1Char('-'))
        result.prepend(QStringLiteral(" Minus "));
    return result;
}

QString DecimalToWords(const QString& value)
{
    const auto number = parseNumber(value);
    if (!number)
        return QStringLiteral(" ");
    if (!number->hasPoint)
        return QString();
    // For "3.045" the fraction is "045", with one leading zero and the words of 45, giving " Point
    // Zero Forty Five". The digits are read as one number, not one by one.
    QString fractionDigits = number->fraction;
    if (!fractionDigits.isEmpty() && (fractionDigits.back() == QLatin1Char('-') || fractionDigits.back() == QLatin1Char('+')))
        fractionDigits.chop(1);
    qsizetype leadingZeros = 0;
    while (leadingZeros < fractionDigits.size() && fractionDigits[leadingZeros] == QLatin1Char('0'))
        ++leadingZeros;
    if (leadingZeros == fractionDigits.size())
        return QStringLiteral(" Point Zero ");
    // NumberToWords gets the fraction with its sign still on and parses it again, so leading zeros
    // drop and a trailing sign adds no Minus. A fraction of more than ten digits gives "More than
    // 999 Crores".
    return QStringLiteral(" Point ") + QStringLiteral("Zero ").repeated(leadingZeros)
        + convert::TrimBlanks(NumberToWords(number->fraction));
}

} // namespace mdlConvertNumberToWord
