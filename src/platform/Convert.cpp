#include "platform/Convert.h"

#include "platform/RuntimeError.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace convert {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads an ASCII number text (optional "-", digits, ".", exponent) with the
// standard library's locale-free reader. Returns false when the value does
// not fit a double; a value too small to represent reads as zero.
bool readAscii(const std::string& text, double& value)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc() && end == last)
        return true;
    if (ec != std::errc::result_out_of_range)
        return false;

    // Out of range: find out whether the magnitude is too large or too small.
    bool negative = false;
    const char* p = first;
    if (p != last && *p == '-') {
        negative = true;
        ++p;
    }
    long long position = 0; // decimal exponent of the first significant digit
    bool seenPoint = false;
    bool seenSignificant = false;
    long long digitsBeforePoint = 0;
    long long zerosAfterPoint = 0;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            seenPoint = true;
            continue;
        }
        if (!seenSignificant && *p == '0') {
            if (seenPoint)
                ++zerosAfterPoint;
            continue;
        }
        if (!seenSignificant) {
            seenSignificant = true;
            if (seenPoint)
                position = -zerosAfterPoint - 1;
        }
        if (!seenPoint)
            ++digitsBeforePoint;
    }
    if (!seenSignificant) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (digitsBeforePoint > 0)
        position = digitsBeforePoint - 1;
    long long exponent = 0;
    if (p != last) {
        ++p; // the 'e'
        bool negativeExponent = false;
        if (p != last && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        for (; p != last; ++p) {
            if (exponent < 1000000000LL)
                exponent = exponent * 10 + (*p - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (position + exponent < 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    return false;
}

// The blanks-trimmed text when it is a whole number text (optional sign,
// digits with at most one ".", at least one digit, optional exponent),
// in ASCII without a "+" sign; std::nullopt otherwise.
std::optional<std::string> numberText(const QString& text)
{
    const QString t = TrimValueBlanks(text);
    std::string out;
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        if (t[i] == QLatin1Char('-'))
            out += '-';
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (isDigit(c)) {
            ++digits;
            out += char(c.unicode());
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            out += '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        out += 'e';
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
            out += char(t[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && isDigit(t[i]); ++i) {
            ++exponentDigits;
            out += char(t[i].unicode());
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return out;
}

// A finite double as its shortest round-trip decimal digits and the decimal
// exponent of the last digit: value = digits x 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros unless the value is zero ("0")
    int exponent = 0;
};

Decimal shortestDecimal(double value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    const std::string text(buffer.data(), result.ptr);
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    const std::size_t e = text.find('e');
    for (; i < e; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    const int scientificExponent = std::stoi(text.substr(e + 1));
    d.exponent = scientificExponent - int(d.digits.size()) + 1;
    return d;
}

// Adds one to a string of decimal digits.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

void requireFinite(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError::Overflow();
}

} // namespace

namespace {

// A blank around a value: a blank, a tab or a line break.
bool isValueBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The text without the characters `blank` takes at its ends.
template <typename Blank>
QString trimmed(const QString& text, Blank blank)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

} // namespace

QString TrimBlanks(const QString& text)
{
    return trimmed(text, [](QChar c) { return c == QLatin1Char(' '); });
}

QString TrimValueBlanks(const QString& text)
{
    return trimmed(text, isValueBlank);
}

QString TrimCellBlanks(const QString& text)
{
    const QString alone = TrimValueBlanks(text);
    return alone == TrimBlanks(text) ? text : alone;
}

double LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isValueBlank(text[i]))
        ++i;
    std::string ascii;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    bool point = false;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            ascii += char(c.unicode());
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            ascii += '.';
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0.0;
    double value = 0.0;
    if (!readAscii(ascii, value))
        return ascii.front() == '-' ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity();
    return value;
}

bool IsNumber(const QString& text)
{
    return numberText(text).has_value();
}

std::optional<qint32> WholeNumber(const QString& text, WholeNumberForm form)
{
    const auto ascii = numberText(text);
    if (!ascii)
        return std::nullopt;
    if (form == WholeNumberForm::DigitsOnly)
        for (const QChar c : TrimValueBlanks(text))
            if (!c.isDigit() && c != QLatin1Char('.'))
                return std::nullopt;
    double value = 0.0;
    if (!readAscii(*ascii, value))
        return std::nullopt;
    if (!(value >= 0) || value > std::numeric_limits<qint32>::max() || value != std::floor(value))
        return std::nullopt;
    return qint32(value);
}

namespace {

// The scripts whose digits have a decimal mark of their own: the Arabic
// decimal separator of the Arabic-Indic and the extended Arabic-Indic
// (Persian, Urdu) digits, the full-width full stop of the full-width digits.
struct ScriptMark {
    char16_t zero;   // the script's digit zero; its digits run to zero + 9
    char16_t mark;
};
constexpr ScriptMark kDecimalMarks[] = {{0x0660, 0x066B}, {0x06F0, 0x066B}, {0xFF10, 0xFF0E}};

// Whether the character at `i` is a decimal mark beside a digit of its
// script (right before or right after it).
bool markBesideItsDigit(const QString& text, qsizetype i)
{
    const auto digitOf = [&text](qsizetype at, const ScriptMark& m) {
        return at >= 0 && at < text.size() && text[at].unicode() >= m.zero && text[at].unicode() <= m.zero + 9;
    };
    for (const ScriptMark& m : kDecimalMarks)
        if (text[i].unicode() == m.mark && (digitOf(i - 1, m) || digitOf(i + 1, m)))
            return true;
    return false;
}

} // namespace

QString AsciiDigits(const QString& text)
{
    // Most texts hold none: they are given back as they are.
    qsizetype first = 0;
    while (first < text.size() && text[first].unicode() < 0x80)
        ++first;
    if (first == text.size())
        return text;
    QString out = text.first(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        if (c >= 0x80 && QChar::category(c) == QChar::Number_DecimalDigit)
            out += QLatin1Char(char('0' + QChar::digitValue(c)));
        else if (markBesideItsDigit(text, i))
            out += QLatin1Char('.');
        else
            out += QStringView(text).sliced(i, length);
        i += length - 1;
    }
    return out;
}

DecimalRead ReadDecimal(const QString& raw, bool whole)
{
    static const QRegularExpression plain(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    // A grouped number starts with a digit other than 0: "0,002" is no grouping.
    static const QRegularExpression indian(QStringLiteral("^-?[1-9]\\d?(,\\d{2})*,\\d{3}(\\.\\d*)?$"));
    static const QRegularExpression western(QStringLiteral("^-?[1-9]\\d{0,2}(,\\d{3})+(\\.\\d*)?$"));
    const QString t = TrimValueBlanks(AsciiDigits(raw));
    DecimalRead r;
    if (plain.match(t).hasMatch()) {
        r.plain = t;
    } else if (indian.match(t).hasMatch() || western.match(t).hasMatch()) {
        r.plain = QString(t).remove(QLatin1Char(','));
        r.grouped = true;
    }
    if (r.plain && whole && r.plain->contains(QLatin1Char('.'))) {
        // "12." and "12.00" are the whole number 12; "12.5" is no whole number.
        const QString fraction = r.plain->section(QLatin1Char('.'), 1);
        if (fraction.count(QLatin1Char('0')) != fraction.size())
            return {};
        *r.plain = r.plain->section(QLatin1Char('.'), 0, 0);
        if (r.plain->isEmpty() || *r.plain == QLatin1String("-"))
            *r.plain += QLatin1Char('0');
    }
    return r;
}

CountRead ReadCount(const QString& text)
{
    const DecimalRead r = ReadDecimal(text, true);
    if (!r.plain)
        return {};
    const std::optional<qint32> n = WholeNumber(*r.plain, WholeNumberForm::DigitsOnly);
    if (!n)
        return {};
    return {n, r.grouped};
}

double ToDouble(const QString& text)
{
    const auto ascii = numberText(text);
    if (!ascii)
        throw RuntimeError::TypeMismatch();
    double value = 0.0;
    if (!readAscii(*ascii, value))
        throw RuntimeError::Overflow();
    return value;
}

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction < 0.5)
        return lower;
    if (fraction > 0.5)
        return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

qint32 ToInt32(double value)
{
    const double rounded = RoundHalfEven(value);
    if (!(rounded >= double(std::numeric_limits<qint32>::min())
          && rounded <= double(std::numeric_limits<qint32>::max())))
        throw RuntimeError::Overflow();
    return qint32(rounded);
}

qint64 ToInt64(double value)
{
    const double rounded = RoundHalfEven(value);
    // 2^63 is exactly representable; the largest qint64 is not.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        throw RuntimeError::Overflow();
    return qint64(rounded);
}

// Halves are rounded away from zero on the number's shortest decimal text,
// the text the user typed or a calculation shows, not on the binary value:
// 2.675 gives "2.68", 0.125 gives "0.13", -1.005 gives "-1.01". A value that
// rounds to zero prints without sign ("0.00"). Infinities and NaN raise
// RuntimeError 6 (Overflow).
QString FormatFixed2(double value)
{
    requireFinite(value);
    const Decimal d = shortestDecimal(value);
    std::string cents; // the result's digits, in hundredths
    if (d.exponent >= -2) {
        cents = d.digits + std::string(std::size_t(d.exponent + 2), '0');
    } else {
        const std::size_t dropped = std::size_t(-2 - d.exponent);
        std::string digits = d.digits;
        if (digits.size() <= dropped)
            digits.insert(digits.begin(), dropped + 1 - digits.size(), '0');
        cents = digits.substr(0, digits.size() - dropped);
        if (digits[digits.size() - dropped] >= '5')
            incrementDigits(cents);
    }
    const std::size_t firstNonZero = cents.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    cents.erase(0, std::min(zero ? cents.size() : firstNonZero, cents.size()));
    if (cents.size() < 3)
        cents.insert(cents.begin(), 3 - cents.size(), '0');
    cents.insert(cents.end() - 2, '.');
    if (d.negative && !zero)
        cents.insert(cents.begin(), '-');
    return QString::fromLatin1(cents.data(), qsizetype(cents.size()));
}

// Up to 15 significant digits, trailing zeros dropped, always as plain
// digits with "." however small or large the value (0.00001 gives
// "0.00001", 1e16 gives "10000000000000000"): a number in E notation would
// be read back as its leading digits only. Infinities and NaN raise
// RuntimeError 6 (Overflow).
QString FormatGeneral(double value)
{
    requireFinite(value);
    if (value == 0.0)
        return QStringLiteral("0");
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 14);
    const std::string text(buffer.data(), result.ptr);
    bool negative = false;
    std::size_t i = 0;
    if (text[i] == '-') {
        negative = true;
        ++i;
    }
    const std::size_t e = text.find('e');
    std::string digits;
    for (; i < e; ++i) {
        if (text[i] != '.')
            digits += text[i];
    }
    const int exponent = std::stoi(text.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent < 0) {
        out += "0.";
        out += std::string(std::size_t(-exponent - 1), '0');
        out += digits;
    } else {
        const std::size_t integerDigits = std::size_t(exponent) + 1;
        if (digits.size() <= integerDigits) {
            out += digits;
            out += std::string(integerDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, integerDigits);
            out += '.';
            out += digits.substr(integerDigits);
        }
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

std::optional<QString> FormatRegional(const QString& numberText)
{
    static const QRegularExpression body(QStringLiteral("^(\\d+(?:,\\d+)*)?(?:\\.(\\d*))?$"));
    const QString text = TrimBlanks(numberText);
    if (text.isEmpty())
        return std::nullopt;
    QString rest = text;
    bool negative = false;
    if (rest.front() == QLatin1Char('-') || rest.front() == QLatin1Char('+')) {
        negative = rest.front() == QLatin1Char('-');
        rest.remove(0, 1);
    } else if (rest.back() == QLatin1Char('-') || rest.back() == QLatin1Char('+')) {
        negative = rest.back() == QLatin1Char('-');
        rest.chop(1);
    }
    const QRegularExpressionMatch match = body.match(rest);
    if (!match.hasMatch() || (match.capturedLength(1) == 0 && match.capturedLength(2) == 0))
        return std::nullopt;   // no digit at all: ".", "-", "+."

    // The value in hundredths: whole digits, two fraction digits, rounded
    // on the third.
    const QString fraction = match.captured(2);
    std::string cents = match.captured(1).remove(QLatin1Char(',')).toStdString()
                        + fraction.leftJustified(2, QLatin1Char('0'), true).toStdString();
    if (fraction.size() > 2 && fraction.at(2) >= QLatin1Char('5'))
        incrementDigits(cents);
    const std::size_t firstNonZero = cents.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    cents.erase(0, zero ? cents.size() : firstNonZero);
    if (cents.size() < 3)
        cents.insert(cents.begin(), 3 - cents.size(), '0');

    const std::string whole = cents.substr(0, cents.size() - 2);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const std::size_t left = whole.size() - i;   // digits from here to the end
        if (i > 0 && (left == 3 || (left > 3 && (left - 3) % 2 == 0)))
            grouped += ',';
        grouped += whole[i];
    }
    QString result = QString::fromLatin1(grouped.data(), qsizetype(grouped.size())) + QLatin1Char('.')
                     + QString::fromLatin1(cents.data() + cents.size() - 2, 2);
    if (negative && !zero)
        result.prepend(QLatin1Char('-'));
    return result;
}

QString FormatDate(const QDate& date)
{
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

namespace {

// The place, from 1, of the English name a word gives in `names` (small
// letters): the whole name or its first three letters, in any letter case;
// 0 for any other word.
template <std::size_t N>
int placeOfName(QStringView word, const std::array<const char*, N>& names)
{
    for (std::size_t i = 0; i < N; ++i) {
        const QLatin1String name(names[i]);
        if ((word.size() == 3 || word.size() == name.size())
            && word.compare(name.left(word.size()), Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

// The month a name gives: as placeOfName, or "Sept" ("Jul", "JULY",
// "sept"; not "Ju", "Augu").
int monthByName(QStringView word)
{
    static constexpr std::array<const char*, 12> kMonths = {"january", "february", "march",     "april",   "may",      "june",
                                                            "july",    "august",   "september", "october", "november", "december"};
    if (const int month = placeOfName(word, kMonths))
        return month;
    return word.compare(QLatin1String("sept"), Qt::CaseInsensitive) == 0 ? 9 : 0;
}

// The day of the week a name gives, 1 (Monday) to 7 (Sunday) as
// QDate::dayOfWeek counts them ("Sat", "saturday").
int weekdayByName(QStringView word)
{
    static constexpr std::array<const char*, 7> kDays = {"monday", "tuesday", "wednesday", "thursday",
                                                         "friday", "saturday", "sunday"};
    return placeOfName(word, kDays);
}

// A year of two digits as every date form reads it: 00-29 in the 2000s,
// 30-99 in the 1900s.
int fullYear(QStringView digits)
{
    const int year = digits.toInt();
    return digits.size() == 2 ? year + (year < 30 ? 2000 : 1900) : year;
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// One part of a date that gives its month by name: digits (a day's may
// carry "st", "nd", "rd" or "th", `ordinal`; a year of two digits may
// follow an apostrophe, `marked`, as in "'14") or a word.
struct DatePart {
    QStringView text;   // the digits, or the word
    bool number = false;
    bool ordinal = false;
    bool marked = false;
};

// The apostrophe before a year of two digits: typed ("'14") or as a word
// processor turns it ("\u201914", "\u201814").
bool isYearMark(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019) || c == QChar(0x2018);
}

// The parts of a text, each two apart by blanks, by one "/", "-", "." or
// "," with or without blanks around it, or by a year's apostrophe alone;
// nothing where anything else stands
// between them or a part mixes digits and letters otherwise than a day's
// "5th" does, or an apostrophe stands before anything but two digits.
std::optional<QList<DatePart>> datePartsOf(QStringView text)
{
    QList<DatePart> parts;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (!parts.isEmpty()) {
            const qsizetype from = i;
            while (i < n && text[i] == QLatin1Char(' '))
                ++i;
            if (i < n && QStringView(u"/-.,").contains(text[i])) {
                ++i;
                while (i < n && text[i] == QLatin1Char(' '))
                    ++i;
            }
            // The apostrophe of a year parts it from what stands before
            // ("21 Jul'14").
            if ((i == from && !isYearMark(text[i])) || i == n)
                return std::nullopt;
        }
        const bool marked = isYearMark(text[i]);
        if (marked)
            ++i;
        const qsizetype start = i;
        while (i < n && isDigit(text[i]))
            ++i;
        const qsizetype digits = i - start;
        while (i < n && isAsciiLetter(text[i]))
            ++i;
        if (i == start || (marked && (digits != 2 || i > start + digits)))
            return std::nullopt;
        DatePart part{text.sliced(start, digits > 0 ? digits : i - start), digits > 0, false, marked};
        if (digits > 0 && i > start + digits) {
            const QStringView suffix = text.sliced(start + digits, i - start - digits);
            for (const char* ordinal : {"st", "nd", "rd", "th"})
                part.ordinal = part.ordinal || suffix.compare(QLatin1String(ordinal), Qt::CaseInsensitive) == 0;
            if (!part.ordinal)
                return std::nullopt;
        }
        parts.append(part);
    }
    // "of" between the day and the month's name: "21st of July 2014".
    for (qsizetype k = 1; k + 1 < parts.size(); ++k)
        if (!parts[k].number && parts[k].text.compare(QLatin1String("of"), Qt::CaseInsensitive) == 0 && parts[k - 1].number
            && !parts[k + 1].number && monthByName(parts[k + 1].text) != 0) {
            parts.removeAt(k);
            break;
        }
    return parts;
}

// The date a trimmed text gives with its month by name, the time after it
// left out (see ParseDate).
std::optional<QDate> dateByName(QStringView text)
{
    // The weekday after the date, in brackets: "5-Jul-2014 (Sat)".
    int weekday = 0;
    if (text.endsWith(QLatin1Char(')'))) {
        const qsizetype open = text.lastIndexOf(QLatin1Char('('));
        if (open < 0)
            return std::nullopt;
        weekday = weekdayByName(text.sliced(open + 1, text.size() - open - 2));
        if (weekday == 0)
            return std::nullopt;
        text = text.first(open);
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
    }
    std::optional<QList<DatePart>> parts = datePartsOf(text);
    if (!parts)
        return std::nullopt;
    // The weekday before or after the date: "Saturday, 5 July 2014".
    if (parts->size() == 4 && weekday == 0) {
        const qsizetype at = !parts->front().number && weekdayByName(parts->front().text) != 0 ? 0 : 3;
        if (parts->at(at).number || (weekday = weekdayByName(parts->at(at).text)) == 0)
            return std::nullopt;
        parts->removeAt(at);
    }
    if (parts->size() != 3)
        return std::nullopt;
    const DatePart& a = parts->at(0);
    const DatePart& b = parts->at(1);
    const DatePart& c = parts->at(2);
    int month = 0;
    const DatePart* day = &a;
    const DatePart* year = &c;
    if (!b.number && a.number && c.number) {
        // The name between: the day first ("05-JUL-14"), unless four
        // digits or an apostrophe put the year first ("2014-Jul-05",
        // "'14-Jul-05").
        month = monthByName(b.text);
        if ((a.text.size() == 4 && !a.ordinal) || a.marked)
            std::swap(day, year);
    } else if (!a.number && b.number && c.number) {
        // The name first: the day, then the year ("July 5, 2014"). With
        // a year of two digits ("Jul 5 14") the day and the year could
        // swap, unless "st", "nd", "rd" or "th" marks the day or an
        // apostrophe the year ("July 5th, '14", "Jul 5 '14").
        month = monthByName(a.text);
        day = &b;
        if (c.text.size() == 2 && !b.ordinal && !c.marked)
            return std::nullopt;
    }
    if (month == 0 || day->text.size() > 2 || day->marked || year->ordinal || (year->text.size() != 2 && year->text.size() != 4))
        return std::nullopt;
    const QDate date(fullYear(year->text), month, day->text.toInt());
    // A weekday that is not the date's: either could be wrong.
    if (!date.isValid() || (weekday != 0 && date.dayOfWeek() != weekday))
        return std::nullopt;
    return date;
}

} // namespace

// Read, blanks, tabs and line breaks at the ends aside (TrimValueBlanks):
//
// - Digits alone: day, month and year separated by one of "/", "-", "."
//   (the same one twice), day and month of one or two digits, a year of
//   two or four digits (00-29 -> 20xx, 30-99 -> 19xx): the day first
//   always, 05/07/2014 is 5 July; or a four-digit year first (yyyy-MM-dd,
//   also with "/" or ".").
// - The month by its English name: the whole name, its first three letters
//   or "Sept", in any letter case; the day of one or two digits, with or
//   without "st", "nd", "rd" or "th"; the year of two digits (read as
//   above), also after an apostrophe ("'14", or the word processors'
//   "\u201914"), or four. Each two parts separated by blanks or by one "/",
//   "-", "." or "," with or without blanks around it ("21-Jul-2014", "5th
//   Jul, 2014", "21 - JUL - 2014", "21 Jul '14"; the name tells the month,
//   so the separators need not be the same); "of" may stand between the
//   day and the name ("21st of July 2014"). The parts stand in one of
//   three orders:
//     day, month, year      "05-JUL-14", "5 July, 2014" (two digits
//                           before the name are the day: a year is put
//                           first only in four digits, so "14 Jul 05" is
//                           14 July 2005, as a spreadsheet's dd-mmm-yy);
//     month, day, year      "July 5, 2014", "Sept 5 2014"; a year of two
//                           digits only after a day marked "5th" or with
//                           its apostrophe ("July 21st, '14", "Jul 5
//                           '14"): in "Jul 5 14" the day and the year
//                           could swap, so it is not read;
//     year, month, day      "2014-Jul-05", the year in four digits or
//                           with its apostrophe ("'14-Jul-05").
//   The weekday may stand before or after, by its whole name or its first
//   three letters ("Saturday, 5 July 2014", "5-Jul-2014 (Sat)"); one that is
//   not the date's makes it no date, as either may be the wrong one.
// - After the date may follow a time ("10:30", "10:30:15", "10:30:15.250",
//   "10:30 PM"), separated by blanks or, after a year-first date in
//   digits, by "T"; it is ignored.
//
// Not read: a date without a day ("July 2014", "Jul-14"), a month name
// last, two month names, a part of three digits, words other than these,
// parts written together ("21Jul2014"), an apostrophe before a day or
// before other than two digits ("'2014"), "of" anywhere but between the
// day and the name.
std::optional<QDate> ParseDate(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral(
        "^(?:(\\d{1,2})([/.\\-])(\\d{1,2})\\2(\\d{4}|\\d{2})"
        "|(\\d{4})([/.\\-])(\\d{1,2})\\6(\\d{1,2}))"
        "(?:( +|(?<=\\d)T)\\d{1,2}:\\d{2}(?::\\d{2}(?:\\.\\d{1,3})?)? *(?:[AaPp][Mm])?)?$"));
    static const QRegularExpression time(QStringLiteral(" +\\d{1,2}:\\d{2}(?::\\d{2}(?:\\.\\d{1,3})?)? *(?:[AaPp][Mm])?$"));
    const QString value = TrimValueBlanks(text);
    const auto match = digits.match(value);
    if (!match.hasMatch()) {
        const auto at = time.match(value);
        return dateByName(QStringView(value).first(at.hasMatch() ? at.capturedStart() : value.size()));
    }
    int day = 0;
    int month = 0;
    int year = 0;
    if (match.capturedLength(5) > 0) {
        year = match.captured(5).toInt();
        month = match.captured(7).toInt();
        day = match.captured(8).toInt();
    } else {
        // "T" before the time belongs to year-first dates only.
        if (match.captured(9) == QLatin1String("T"))
            return std::nullopt;
        day = match.captured(1).toInt();
        month = match.captured(3).toInt();
        year = fullYear(match.capturedView(4));
    }
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

namespace {

// Bytes 0x80-0x9F of Windows-1252. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the code points of the
// same value, so every byte reads as some character and writes back unchanged.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Windows-1252 bytes as text.
QString decode1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *dst++ = (b >= 0x80 && b <= 0x9F) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return out;
}

// The Windows-1252 byte of a code point, or nothing when the code page has
// no byte for it.
std::optional<char> encodeCodePoint(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return char(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp)
            return char(0x80 + i);
    }
    return std::nullopt;
}

// Walks the text one character at a time (a surrogate pair is one
// character; half of a pair is passed as itself) and appends the byte of
// each character the code page holds and `keep` accepts, or what `outside`
// makes of the others.
template <typename Keep, typename Outside>
QByteArray encode1252(const QString& text, Keep keep, Outside outside)
{
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    const QChar* chars = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        // A run of printable ASCII characters is copied as it is (every
        // caller keeps them).
        qsizetype run = i;
        while (run < n && chars[run].unicode() >= 0x20 && chars[run].unicode() < 0x7F)
            ++run;
        if (run > i) {
            const qsizetype at = out.size();
            out.resize(at + (run - i));
            char* dst = out.data() + at;
            for (qsizetype k = i; k < run; ++k)
                *dst++ = char(chars[k].unicode());
            i = run;
            if (i == n)
                break;
        }
        const QChar c = text[i];
        char32_t cp = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, text[i + 1]);
            ++i;
        }
        const auto byte = encodeCodePoint(cp);
        if (byte && keep(cp))
            out += *byte;
        else
            outside(out, cp);
    }
    return out;
}

// Characters an XML 1.0 document may hold.
bool isXmlChar(char32_t cp)
{
    if (cp < 0x20)
        return cp == 0x09 || cp == 0x0A || cp == 0x0D;
    if (QChar::isSurrogate(cp))
        return false;
    return cp != 0xFFFE && cp != 0xFFFF;
}

// One character of two to four bytes of strict UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF) at p: its code point and its length,
// 0 when the bytes there are none.
struct Utf8Char {
    char32_t cp = 0;
    int length = 0;
};

Utf8Char utf8At(const unsigned char* p, const unsigned char* end)
{
    const unsigned char b = *p;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t cp = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        cp = b & 0x0F;
        if (b == 0xE0)
            low = 0xA0;
        else if (b == 0xED)
            high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        cp = b & 0x07;
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F;
    } else {
        return {};
    }
    if (end - p < length || p[1] < low || p[1] > high)
        return {};
    for (int k = 1; k < length; ++k) {
        if (p[k] < 0x80 || p[k] > 0xBF)
            return {};
        cp = (cp << 6) | (p[k] & 0x3F);
    }
    return {cp, length};
}

bool isValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = utf8At(p, end).length;
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

// What a character of two to four bytes of UTF-8 says of the text it stands
// in, weighed by the script its UTF-8 reading writes.
enum class Utf8Kind {
    // Three or four bytes ("’", "≤", Devanagari, an emoji): Windows-1252
    // text makes such bytes only as garbled UTF-8 ("â€™").
    Wide,
    // Two bytes of a script UTF-8 text writes, which in Windows-1252 read as
    // two characters no text puts side by side: a letter or sign of Latin-1
    // ("é", "£": "Ã©", "Â£"), of Latin Extended-A ("ł", "œ": "Å‚", "Å“"),
    // Greek ("Δ": "Î”"), Cyrillic, Armenian, Hebrew or Arabic, and a
    // combining mark after a letter (text in decomposed form).
    Text,
    // Two bytes whose UTF-8 reading is of a script that Windows-1252 text
    // gives and UTF-8 text seldom holds: Latin Extended-B, IPA, the spacing
    // modifiers, Syriac, Thaana, NKo, the C1 controls, and a combining mark
    // after no letter. The old program's accented capitals and "ß" before a
    // sign read so: "É…" of "CAFÉ…" as "Ʌ", "É®" of "NESTLÉ®" as "ɮ", "ß–"
    // of "Hauptstraß–Nord" as "ߖ".
    Windows1252,
};

// The scripts of the characters of two bytes (U+0080 to U+07FF), each up
// to its last code point, and the kind its characters are of.
struct TwoByteScript {
    char32_t last;
    Utf8Kind kind;   // Text or Windows1252; a combining mark's depends on what stands before it
    const char* name;
};
constexpr TwoByteScript kTwoByteScripts[] = {
    {0x009F, Utf8Kind::Windows1252, "the C1 controls"},
    {0x00FF, Utf8Kind::Text, "Latin-1"},
    {0x017F, Utf8Kind::Text, "Latin Extended-A"},
    {0x024F, Utf8Kind::Windows1252, "Latin Extended-B"},
    {0x02AF, Utf8Kind::Windows1252, "IPA"},
    {0x02FF, Utf8Kind::Windows1252, "the spacing modifiers"},
    {0x036F, Utf8Kind::Windows1252, "the combining marks"},
    {0x03FF, Utf8Kind::Text, "Greek"},
    {0x052F, Utf8Kind::Text, "Cyrillic"},
    {0x058F, Utf8Kind::Text, "Armenian"},
    {0x05FF, Utf8Kind::Text, "Hebrew"},
    {0x06FF, Utf8Kind::Text, "Arabic"},
    {0x074F, Utf8Kind::Windows1252, "Syriac"},
    {0x077F, Utf8Kind::Text, "Arabic"},
    {0x07BF, Utf8Kind::Windows1252, "Thaana"},
    {0x07FF, Utf8Kind::Windows1252, "NKo"},
};

const TwoByteScript& scriptOf(char32_t cp)
{
    return *std::lower_bound(std::begin(kTwoByteScripts), std::end(kTwoByteScripts) - 1, cp,
                             [](const TwoByteScript& s, char32_t c) { return s.last < c; });
}

bool isCombiningMark(char32_t cp)
{
    return cp >= 0x0300 && cp <= 0x036F;
}

Utf8Kind utf8Kind(Utf8Char c, bool afterLetter)
{
    if (c.length > 2)
        return Utf8Kind::Wide;
    if (isCombiningMark(c.cp))
        return afterLetter ? Utf8Kind::Text : Utf8Kind::Windows1252;
    return scriptOf(c.cp).kind;
}

bool isAsciiLetter(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// The first byte beyond ASCII from p on (end when there is none), eight
// bytes at a time: a file is mostly ASCII.
const unsigned char* skipAscii(const unsigned char* p, const unsigned char* end)
{
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

// Walks what stands beyond ASCII in [p, end), in order:
// `f(at, character, kind)` for each UTF-8 character of two bytes or more,
// and with a character of length 0 for each byte that is no UTF-8 where it
// stands, until f returns false. A combining mark is weighed by what stands
// before it in [p, end): a letter, or a mark on one.
template <typename F>
void forEachBeyondAscii(const unsigned char* p, const unsigned char* end, F f)
{
    bool letter = false;   // what stands before the next character is a letter, or a mark on one
    while (p < end) {
        const unsigned char* at = skipAscii(p, end);
        if (at > p)
            letter = isAsciiLetter(at[-1]);
        if (at == end)
            return;
        const Utf8Char c = utf8At(at, end);
        if (c.length == 0) {
            letter = false;
            if (!f(at, c, Utf8Kind::Windows1252))
                return;
            p = at + 1;
            continue;
        }
        const Utf8Kind kind = utf8Kind(c, letter);
        letter = QChar::isLetter(c.cp) || (letter && QChar::isMark(c.cp));
        if (!f(at, c, kind))
            return;
        p = at + c.length;
    }
}

// What the bytes of a file that names no encoding say of how to read them,
// found in one pass: where the first of each kind of character stands
// (nullptr: none), and how many characters of two bytes there are of each
// kind.
struct ByteFacts {
    const unsigned char* beyondAscii = nullptr;   // the first byte beyond ASCII
    const unsigned char* notUtf8 = nullptr;       // the first byte that is not UTF-8 where it stands
    const unsigned char* wide = nullptr;          // the first UTF-8 character of kind Wide
    const unsigned char* text = nullptr;          // the first of kind Text
    const unsigned char* windows1252 = nullptr;   // the first of kind Windows1252
    qsizetype texts = 0;
    qsizetype windows1252s = 0;
    bool ascii() const { return beyondAscii == nullptr; }
    bool utf8() const { return notUtf8 == nullptr; }
    // Some UTF-8 character that counts for UTF-8.
    bool utf8Text() const { return wide != nullptr || text != nullptr; }
    // UTF-8 throughout, of characters of two bytes of both kinds alone.
    bool weighed() const { return utf8() && wide == nullptr && text != nullptr && windows1252 != nullptr; }
};

ByteFacts factsOf(QByteArrayView bytes)
{
    ByteFacts facts;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    forEachBeyondAscii(p, p + bytes.size(), [&facts](const unsigned char* at, Utf8Char c, Utf8Kind kind) {
        if (!facts.beyondAscii)
            facts.beyondAscii = at;
        if (c.length == 0) {
            if (!facts.notUtf8)
                facts.notUtf8 = at;
        } else if (kind == Utf8Kind::Wide) {
            if (!facts.wide)
                facts.wide = at;
        } else if (kind == Utf8Kind::Text) {
            if (!facts.text)
                facts.text = at;
            ++facts.texts;
        } else {
            if (!facts.windows1252)
                facts.windows1252 = at;
            ++facts.windows1252s;
        }
        return true;
    });
    return facts;
}

// Are bytes that name no encoding read as UTF-8? Where they are UTF-8
// throughout and hold a character of three or four bytes, or characters of
// two of which those that count for UTF-8 are no fewer than those that count
// for Windows-1252 (and some).
bool readAsUtf8(const ByteFacts& facts)
{
    return facts.utf8() && (facts.wide != nullptr || (facts.text != nullptr && facts.texts >= facts.windows1252s));
}

// A character reference, "&#x" and the code point in capital hexadecimal
// digits, no leading zeros.
void appendReference(QByteArray& out, char32_t cp)
{
    char reference[16] = {'&', '#', 'x'};
    int length = 3;
    int shift = 28;
    while (shift > 0 && ((cp >> shift) & 0xF) == 0)
        shift -= 4;
    for (; shift >= 0; shift -= 4)
        reference[length++] = "0123456789ABCDEF"[(cp >> shift) & 0xF];
    reference[length++] = ';';
    out.append(reference, length);
}

// The first of `text` from p on; end when it is not there.
const unsigned char* find(const unsigned char* p, const unsigned char* end, QByteArrayView text)
{
    const qsizetype at = QByteArrayView(p, end - p).indexOf(text);
    return at < 0 ? end : p + at;
}

// Walks a document's bytes in order, part by part, each part markup or a
// value: a text between tags, or an attribute's value in its quotes.
// Comments, CDATA sections, processing instructions (the XML declaration)
// and declarations are markup whole. `part(begin, end, value)` is called for
// each part; together they are the bytes.
template <typename Part>
void forEachPart(const unsigned char* p, const unsigned char* end, Part part)
{
    const auto startsWith = [end](const unsigned char* at, QByteArrayView text) {
        return QByteArrayView(at, end - at).startsWith(text);
    };
    while (p < end) {
        const unsigned char* tag = find(p, end, "<");
        if (tag > p)
            part(p, tag, true);
        if (tag == end)
            return;
        const unsigned char* after = nullptr;
        if (startsWith(tag, "<!--"))
            after = find(tag + 4, end, "-->") + 3;
        else if (startsWith(tag, "<![CDATA["))
            after = find(tag + 9, end, "]]>") + 3;
        else if (startsWith(tag, "<?"))
            after = find(tag + 2, end, "?>") + 2;
        else if (startsWith(tag, "<!"))
            after = find(tag + 2, end, ">") + 1;
        if (after) {
            p = std::min(after, end);
            part(tag, p, false);
            continue;
        }
        // A tag: markup but for its attributes' values.
        const unsigned char* from = tag;
        for (p = tag + 1; p < end && *p != '>'; ++p) {
            if (*p != '"' && *p != '\'')
                continue;
            part(from, p + 1, false);
            const unsigned char* close = find(p + 1, end, QByteArrayView(p, 1));
            part(p + 1, close, true);
            from = p = close;
            if (p == end)
                return;
        }
        p = std::min(p + 1, end);
        part(from, p, false);
    }
}

// Windows-1252 bytes of a document with each UTF-8 character in a text or
// an attribute value (a tag's name holds no reference) that counts for
// UTF-8 (of three or four bytes, or of two of a script UTF-8 text writes)
// written with its first byte as a reference: the value's bytes then hold
// no such UTF-8, and what stays UTF-8 counts for Windows-1252 (a reference
// before a combining mark leaves no letter before it). With `first`, only
// the first UTF-8 character in a value, whatever it is, after which the
// bytes are not UTF-8.
QByteArray withoutUtf8Text(const QByteArray& bytes, bool first)
{
    QByteArray out;
    out.reserve(bytes.size() + 16);
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.constData());
    bool referred = false;   // some character was written with a reference
    forEachPart(begin, begin + bytes.size(), [&](const unsigned char* p, const unsigned char* end, bool value) {
        const unsigned char* copied = p;   // the bytes before it are written
        if (value && !(first && referred))
            forEachBeyondAscii(p, end, [&](const unsigned char* at, Utf8Char c, Utf8Kind kind) {
                if (c.length == 0 || (!first && kind == Utf8Kind::Windows1252))
                    return true;
                // Its first byte is C2 or above: its own code point.
                out.append(reinterpret_cast<const char*>(copied), at - copied);
                appendReference(out, char32_t(*at));
                copied = at + 1;
                referred = true;
                return !first;
            });
        out.append(reinterpret_cast<const char*>(copied), end - copied);
    });
    return out;
}

} // namespace

QByteArray EncodeXmlWindows1252(const QString& documentText)
{
    QByteArray bytes = encode1252(documentText, isXmlChar, [](QByteArray& out, char32_t cp) {
        if (!isXmlChar(cp))
            cp = 0xFFFD;
        appendReference(out, cp);
    });
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (skipAscii(begin, begin + bytes.size()) == begin + bytes.size())
        return bytes;
    // What a reading by the bytes would take as UTF-8 text, or quote both
    // ways, is written so that it is not.
    if (factsOf(bytes).utf8Text())
        bytes = withoutUtf8Text(bytes, false);
    if (readAsUtf8(factsOf(bytes)))
        bytes = withoutUtf8Text(bytes, true);
    return bytes;
}

QString DecodeWindows1252(const QByteArray& bytes)
{
    return decode1252(bytes);
}

namespace {

const QString& nextSave()
{
    static const QString text = QStringLiteral("; the next save writes it in Windows-1252, each character Windows-1252 "
                                               "cannot hold as a character reference");
    return text;
}

// Text in quotes, as a note quotes it (the box marks what it would not
// show).
QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The bytes of the character of two bytes or more at c, as a note quotes
// it: a combining mark after a letter with the letter (or the mark) before
// it, which the bytes before c hold.
QByteArrayView quotedBytes(const unsigned char* c, Utf8Kind kind)
{
    const Utf8Char ch = utf8At(c, c + 4);
    const unsigned char* from = c;
    if (kind == Utf8Kind::Text && isCombiningMark(ch.cp)) {
        from = c - 1;
        while (*from >= 0x80 && *from < 0xC0)
            --from;
    }
    return QByteArrayView(from, c + ch.length - from);
}

// The character at c read as UTF-8, quoted, with the script of one of two
// bytes ("\"\u0394\" (Greek)", "\"\u0245\" (Latin Extended-B)", "\"e\u0301\" (a
// combining mark after a letter)").
QString asUtf8(const unsigned char* c, Utf8Kind kind)
{
    const QByteArrayView bytes = quotedBytes(c, kind);
    const Utf8Char ch = utf8At(c, c + 4);
    if (ch.length > 2)
        return quoted(QString::fromUtf8(bytes));
    const QString script = !isCombiningMark(ch.cp)            ? QLatin1String(scriptOf(ch.cp).name)
                           : kind == Utf8Kind::Text ? QStringLiteral("a combining mark after a letter")
                                                    : QStringLiteral("a combining mark after no letter");
    return QStringLiteral("%1 (%2)").arg(quoted(QString::fromUtf8(bytes)), script);
}

// The same bytes read as Windows-1252, quoted.
QString asWindows1252(const unsigned char* c, Utf8Kind kind)
{
    return quoted(decode1252(quotedBytes(c, kind)));
}

// How the characters of two bytes weigh, where both kinds stand (`utf8`:
// the file was read as UTF-8).
QString weighing(const ByteFacts& facts, bool utf8)
{
    if (facts.texts == facts.windows1252s)
        return QStringLiteral("its characters of two bytes weigh as much for UTF-8 as for Windows-1252, %1 each, and then "
                              "UTF-8 is taken")
            .arg(facts.texts);
    return utf8 ? QStringLiteral("its characters of two bytes weigh %1 for UTF-8 against %2 for Windows-1252")
                      .arg(facts.texts)
                      .arg(facts.windows1252s)
                : QStringLiteral("its characters of two bytes weigh %1 for Windows-1252 against %2 for UTF-8")
                      .arg(facts.windows1252s)
                      .arg(facts.texts);
}

// What decided a reading by the bytes, as the note on the whole file names
// it. Read as UTF-8 (`utf8`): the first character of three or four bytes,
// else the first of two that counts for UTF-8, with the weighing and the
// first that counts for Windows-1252 where both kinds stand. Read as
// Windows-1252: the first byte that is not UTF-8; else the first character
// of two that counts for Windows-1252, with the weighing and the first that
// counts for UTF-8 where both stand.
QString decidedBy(const ByteFacts& facts, bool utf8)
{
    if (utf8) {
        const unsigned char* c = facts.wide ? facts.wide : facts.text;
        const QString decided = QStringLiteral("%1 decided it, which as Windows-1252 would read %2")
                                    .arg(asUtf8(c, facts.wide ? Utf8Kind::Wide : Utf8Kind::Text), asWindows1252(c, Utf8Kind::Text));
        if (!facts.weighed())
            return decided;
        const unsigned char* against = facts.windows1252;
        return QStringLiteral("%1: %2; %3 would read %4 as Windows-1252")
            .arg(weighing(facts, true), decided, asUtf8(against, Utf8Kind::Windows1252),
                 asWindows1252(against, Utf8Kind::Windows1252));
    }
    if (facts.notUtf8)
        return QStringLiteral("%1 decided it, byte %2, which is not UTF-8 where it stands")
            .arg(quoted(decode1252(QByteArrayView(facts.notUtf8, 1))), QString::number(*facts.notUtf8, 16).toUpper());
    if (!facts.windows1252)
        return QString();
    const QString decided = QStringLiteral("%1 decided it, which as UTF-8 would read %2")
                                .arg(asWindows1252(facts.windows1252, Utf8Kind::Windows1252),
                                     asUtf8(facts.windows1252, Utf8Kind::Windows1252));
    if (!facts.weighed())
        return decided;
    return QStringLiteral("%1: %2; %3 would read %4 as UTF-8")
        .arg(weighing(facts, false), decided, asWindows1252(facts.text, Utf8Kind::Text), asUtf8(facts.text, Utf8Kind::Text));
}

// The other reading of a value's bytes, where the file was read as
// Windows-1252 and is not UTF-8 throughout: UTF-8 of the whole value where
// it holds a character that counts for UTF-8, nothing where such a value is
// not UTF-8 throughout; else the value as read.
void appendOtherOfValue(QString& out, const unsigned char* p, const unsigned char* end)
{
    bool utf8 = true;
    bool text = false;
    forEachBeyondAscii(p, end, [&](const unsigned char*, Utf8Char c, Utf8Kind kind) {
        utf8 = utf8 && c.length > 0;
        text = text || (c.length > 0 && kind != Utf8Kind::Windows1252);
        return true;
    });
    const QByteArrayView value(p, end - p);
    if (!text)
        out += decode1252(value);
    else if (utf8)
        out += QString::fromUtf8(value);
}

// Bytes read as Windows-1252 where they decided it themselves (`facts`),
// with their other reading where some character counts for UTF-8: bytes
// UTF-8 throughout (their characters weighed more for Windows-1252) read
// as UTF-8 whole, so that every value that reads otherwise is quoted both
// ways; else each value that holds such a character as UTF-8
// (appendOtherOfValue), the rest as read. `twoWaysNote` is the note on the
// whole file for when some value reads otherwise so.
FileText windows1252ByTheBytes(QByteArrayView bytes, const ByteFacts& facts, QString note, const QString& twoWaysNote)
{
    FileText out{decode1252(bytes), std::move(note)};
    if (!facts.utf8Text())
        return out;
    QString other;
    if (facts.utf8()) {
        other = QString::fromUtf8(bytes);
    } else {
        other.reserve(bytes.size());
        const auto* begin = reinterpret_cast<const unsigned char*>(bytes.constData());
        forEachPart(begin, begin + bytes.size(), [&other](const unsigned char* p, const unsigned char* end, bool value) {
            if (value)
                appendOtherOfValue(other, p, end);
            else
                other += decode1252(QByteArrayView(p, end - p));
        });
    }
    if (other == out.text)
        return out;
    out.other = std::move(other);
    out.readAs = QLatin1String("Windows-1252");
    out.otherAs = QLatin1String("UTF-8");
    out.twoWaysNote = out.note.isEmpty() ? twoWaysNote : QString();
    return out;
}

// Bytes read as UTF-8 where they decided it themselves, with their other
// reading, every byte as Windows-1252.
FileText utf8ByTheBytes(QByteArrayView bytes, QString note)
{
    FileText out{QString::fromUtf8(bytes), std::move(note)};
    out.other = decode1252(bytes);
    out.readAs = QLatin1String("UTF-8");
    out.otherAs = QLatin1String("Windows-1252");
    return out;
}

// The text after a byte-order mark, and what the mark says.
struct Marked {
    FileText read;          // its note says what is not as the mark says
    const char* encoding;   // "UTF-8", "UTF-16 little endian", "UTF-16 big endian"
    bool asMarked;          // read in that encoding (U+FFFD for what is not UTF-16)
};

// Nothing when the bytes start with no byte-order mark. Bytes after a
// UTF-8 mark that are not UTF-8 are read as Windows-1252, by the bytes.
std::optional<Marked> decodeMarked(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArrayView rest = bytes.sliced(3);
        const ByteFacts facts = factsOf(rest);
        if (facts.utf8())
            return Marked{{QString::fromUtf8(rest), QString()}, "UTF-8", true};
        return Marked{windows1252ByTheBytes(rest, facts,
                                            QStringLiteral("not UTF-8 after its UTF-8 byte-order mark (%1), so it was read as Windows-1252")
                                                .arg(decidedBy(facts, false)),
                                            QString()),
                      "UTF-8", false};
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        const QByteArrayView rest = bytes.sliced(2);
        Marked out{{decoder.decode(rest), QString()}, little ? "UTF-16 little endian" : "UTF-16 big endian", true};
        if (decoder.hasError() || rest.size() % 2 != 0)
            out.read.note = QStringLiteral("not UTF-16 throughout after its UTF-16 byte-order mark; what is not was read as U+FFFD");
        return out;
    }
    return std::nullopt;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

bool isXmlBlank(char b)
{
    return b == ' ' || b == '\t' || b == '\r' || b == '\n';
}

// The XML declaration the bytes start with, read as ASCII
// ("<?xml version='1.0' encoding = \"utf-8\" ?>"): its text and the
// encoding it names, as written; both empty when there is none, the
// encoding when it names none.
struct Declaration {
    QByteArrayView text;
    QByteArray encoding;
};

Declaration xmlDeclaration(QByteArrayView bytes)
{
    Declaration out;
    if (!bytes.startsWith("<?xml") || bytes.size() < 6 || !isXmlBlank(bytes[5]))
        return out;
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return out;
    out.text = bytes.first(end + 2);
    // encoding, "=" with blanks around it or none, the name in either quote.
    for (qsizetype at = bytes.first(end).indexOf("encoding"); at > 0; at = bytes.first(end).indexOf("encoding", at + 1)) {
        if (!isXmlBlank(bytes[at - 1]))
            continue;
        qsizetype i = at + 8;
        while (i < end && isXmlBlank(bytes[i]))
            ++i;
        if (i == end || bytes[i] != '=')
            continue;
        ++i;
        while (i < end && isXmlBlank(bytes[i]))
            ++i;
        if (i == end || (bytes[i] != '\'' && bytes[i] != '"'))
            continue;
        const qsizetype close = bytes.first(end).indexOf(bytes[i], i + 1);
        if (close > i)
            out.encoding = bytes.sliced(i + 1, close - i - 1).toByteArray();
        break;
    }
    return out;
}

// Does the encoding of that name read every byte as one character of its
// own, whatever stands beside it: a code page of single bytes
// (Windows-1252, ISO-8859-1, KOI8-R), not one of two bytes or more
// (Shift_JIS, GBK, UTF-16)?
bool singleByteCodePage(const char* encoding)
{
    QByteArray beforeLetter;
    QByteArray doubled;
    for (int b = 0x80; b <= 0xFF; ++b) {
        beforeLetter.append(char(b)).append('a');
        doubled.append(char(b)).append(char(b));
    }
    QStringDecoder first(encoding, QStringDecoder::Flag::Stateless);
    QStringDecoder second(encoding, QStringDecoder::Flag::Stateless);
    return QString(first.decode(beforeLetter)).size() == beforeLetter.size()
           && QString(second.decode(doubled)).size() == doubled.size();
}

} // namespace

FileText DecodeWindows1252File(const QByteArray& bytes)
{
    if (std::optional<Marked> marked = decodeMarked(bytes))
        return FileText{std::move(marked->read.text), std::move(marked->read.note)};
    return FileText{DecodeWindows1252(bytes), QString()};
}

FileText DecodeXmlFile(const QByteArray& bytes)
{
    if (std::optional<Marked> marked = decodeMarked(bytes)) {
        FileText out = std::move(marked->read);
        if (!marked->asMarked)
            return out;   // read as Windows-1252, as the save writes it
        out.note = (out.note.isEmpty() ? QStringLiteral("read as %1, as its byte-order mark says").arg(QLatin1String(marked->encoding))
                                       : out.note)
                   + nextSave();
        return out;
    }

    const Declaration declaration = xmlDeclaration(bytes);
    QString unused;   // why the encoding the declaration names was not used
    std::optional<ByteFacts> facts;
    if (!declaration.encoding.isEmpty()) {
        // An encoding name is ASCII letters, digits, ".", "_" and "-": the
        // note shows it as it stands.
        const QString named = QLatin1Char('"') + QString::fromLatin1(declaration.encoding) + QLatin1Char('"');
        const QString readAsNamed = QStringLiteral("read as %1, the encoding its XML declaration names").arg(named);
        QStringDecoder decoder(declaration.encoding.constData(), QStringDecoder::Flag::Stateless);
        const QLatin1String name(decoder.isValid() ? decoder.name() : "");
        // A code page of single bytes named over bytes that are UTF-8
        // throughout and hold a character of three or four bytes: an editor
        // re-saved the file in UTF-8 and kept its declaration, as text in a
        // code page holds such bytes only as garbled UTF-8 ("â‚¬"). The
        // bytes decide, as where they are not in the encoding named.
        const auto contradicted = [&] {
            if (!singleByteCodePage(declaration.encoding.constData()))
                return false;
            facts = factsOf(bytes);
            if (!facts->utf8() || !facts->wide)
                return false;
            unused = QStringLiteral("its XML declaration names the encoding %1, which its bytes contradict: they are UTF-8 "
                                    "throughout and hold characters of three or four bytes, which text in %1 holds only as "
                                    "garbled UTF-8")
                         .arg(named);
            return true;
        };
        if (name == QLatin1String("windows-1252") || name == QLatin1String("ISO-8859-1")) {
            // ISO-8859-1 is read as Windows-1252, which holds all of it but
            // the controls 80 to 9F, as the web reads it: an editor that
            // names it for this program's files keeps their bytes, "€" and
            // "’" among them.
            if (!contradicted())
                return FileText{DecodeWindows1252(bytes), QString()};
        } else if (name == QLatin1String("UTF-8")) {
            // Windows-1252 bytes under a UTF-8 declaration are read as
            // Windows-1252, the encoding the save writes.
            facts = factsOf(bytes);
            if (!facts->utf8())
                return windows1252ByTheBytes(
                    bytes, *facts, QString(),
                    facts->utf8Text() ? QStringLiteral("read as Windows-1252, the encoding the next save writes, although its XML "
                                                       "declaration names %1, as its bytes are not UTF-8 (%2)")
                                            .arg(named, decidedBy(*facts, false))
                                      : QString());
            return FileText{QString::fromUtf8(bytes), facts->ascii() ? QString() : readAsNamed + nextSave()};
        } else if (name.isEmpty() || name == QLatin1String("Locale")) {
            // "Locale" is the encoding of the machine the program runs on,
            // not of a file.
            unused = QStringLiteral("its XML declaration names the encoding %1, which is not known").arg(named);
        } else {
            QString text = decoder.decode(bytes);
            // The declaration read in the encoding it names is itself, or the
            // bytes are not in that encoding (UTF-16 without a mark, EBCDIC,
            // ASCII).
            if (!decoder.hasError() && text.startsWith(QLatin1String(declaration.text))) {
                if (!contradicted()) {
                    const bool same = isAscii(bytes) && text == QLatin1String(bytes);
                    return FileText{std::move(text), same ? QString() : readAsNamed + nextSave()};
                }
            } else {
                unused = QStringLiteral("its XML declaration names the encoding %1, in which its bytes are not written").arg(named);
            }
        }
    }

    // By the bytes: UTF-8 where they are UTF-8 throughout and their
    // characters weigh for UTF-8, else Windows-1252.
    if (!facts)
        facts = factsOf(bytes);
    if (readAsUtf8(*facts)) {
        const QString decided = decidedBy(*facts, true);
        return utf8ByTheBytes(bytes, (unused.isEmpty() ? QStringLiteral("read as UTF-8 (its bytes are UTF-8 and it names no encoding; %1)").arg(decided)
                                                       : unused + QStringLiteral(", so it was read as UTF-8, as its bytes are (%1)").arg(decided))
                                         + nextSave());
    }
    QString note;
    if (!unused.isEmpty()) {
        const QString decided = decidedBy(*facts, false);
        note = unused + QStringLiteral(", so it was read as Windows-1252, the encoding the next save writes")
               + (decided.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(decided));
    }
    return windows1252ByTheBytes(bytes, *facts, std::move(note),
                                 facts->utf8Text() ? QStringLiteral("read as Windows-1252, the encoding the next save writes (its "
                                                                    "bytes are %1UTF-8 and it names no encoding; %2)")
                                                         .arg(facts->utf8() ? QString() : QStringLiteral("not "), decidedBy(*facts, false))
                                                   : QString());
}

QString DecodeFileText(const QByteArray& bytes)
{
    if (std::optional<Marked> marked = decodeMarked(bytes))
        return marked->read.text;
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return DecodeWindows1252(bytes);
}

} // namespace convert
