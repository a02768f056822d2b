/*
 * Tests the convert functions the program uses for text and numbers: trimming, reading numbers
 * with error numbers 13 and 6, half-to-even rounding, fixed, general and Indian-grouped
 * formatting, whole counts, decimals with digits of any script, dates in many written forms, and
 * the decoding and Windows-1252 encoding of files and XML. Each slot with a _data partner runs
 * once per newRow, reading its columns through QFETCH. Failures arrive as RuntimeError exceptions,
 * which errorNumberOf turns into a number a row can compare. Two slots switch the Qt default
 * locale and the C numeric locale to German, and restore them with scope guards, to show that
 * output keeps "." either way.
 */
#include "platform/Convert.h"
#include "platform/RuntimeError.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <limits>

using namespace convert;

namespace {

// The number of the RuntimeError a call raises, 0 when it raises none.
template <typename F>
int errorNumberOf(F&& call)
{
    // The call runs only for its throw, and its return value is dropped. An exception other than
    // RuntimeError passes through and fails the slot. Because 0 means nothing was raised, a row
    // that expects 6 or 13 fails both when nothing is raised and when another number is.
    try {
        call();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// Numbers read and written with ".", whatever locale is in force.
void checkDotNumbers()
{
    // Called only while a comma-decimal locale is in force. A reader or writer that followed that
    // locale would accept "2,5" and write "2,5" or "1.234,50", and each of these checks would then
    // fail.
    QCOMPARE(ToDouble("2.5"), 2.5);
    QVERIFY(!IsNumber("2,5"));
    QCOMPARE(LeadingNumber("1.5"), 1.5);
    QCOMPARE(FormatFixed2(1234.5), QStringLiteral("1234.50"));
    QCOMPARE(FormatGeneral(2.5), QStringLiteral("2.5"));
    // FormatGeneral never switches to exponent form, so 1e16 must come out as all seventeen
    // digits.
    QCOMPARE(FormatGeneral(1e16), QStringLiteral("10000000000000000"));
    // Dates keep day/month/year with "/" under any locale.
    QCOMPARE(FormatDate(QDate(2020, 3, 5)), QStringLiteral("05/03/2020"));
}

} // namespace

// Each private slot is a Qt Test function. A slot named X_data builds the table that QFETCH reads
// in X, and X runs once per row.
class TestConvert : public QObject {
    Q_OBJECT
private slots:
    void trimBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cell");   // what a box keeps
        // Three kinds of blank are compared. TrimBlanks strips only spaces. TrimValueBlanks also
        // strips tabs, CR and LF. TrimCellBlanks returns the text untouched unless a tab or line
        // break stands at an end, in which case it trims like a value.
        QTest::newRow("both ends") << "  ab c  " << "ab c" << "ab c" << "  ab c  ";
        QTest::newRow("tab kept") << "\tx\t" << "\tx\t" << "x" << "x";
        QTest::newRow("line breaks kept") << " \r\nx\n " << "\r\nx\n" << "x" << "x";
        QTest::newRow("inside, both keep them") << "\t1\t2\r\n" << "\t1\t2\r\n" << "1\t2" << "1\t2";
        // " 4259\t": TrimBlanks drops only the leading space and keeps the tab. The value and cell
        // trims drop both, the cell trim because a tab stands at its end.
        QTest::newRow("a blank and a tab") << " 4259\t" << "4259\t" << "4259" << "4259";
        // Blank-only text: the cell keeps the three spaces, since no tab or line break is present,
        // while the other two trims give the empty string.
        QTest::newRow("only blanks") << "   " << "" << "" << "   ";
        QTest::newRow("only a tab and a line break") << "\t\n" << "\t\n" << "" << "";
        // None of the three treats U+00A0 as a blank. The cell trim also keeps the trailing space,
        // because neither end holds a tab or line break.
        QTest::newRow("a no-break space is no blank here") << "\u00A05 " << "\u00A05" << "\u00A05" << "\u00A05 ";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    // A text keeps its tabs and line breaks; the blanks around a value
    // (number, count, date, answer, tick) include them; a box keeps a
    // value as written unless a tab or line break stands around it.
    void trimBlanks()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(QString, value);
        QFETCH(QString, cell);
        // All three trims run on the same text, so each row pins how they differ on one input.
        QCOMPARE(TrimBlanks(text), expected);
        QCOMPARE(TrimValueBlanks(text), value);
        QCOMPARE(TrimCellBlanks(text), cell);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        // LeadingNumber reads as far as a number goes and returns 0 when none starts the text, so
        // it never raises an error.
        QTest::newRow("digits then letters") << "12abc" << 12.0;
        QTest::newRow("blanks sign fraction") << "  -3.5x" << -3.5;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("no number") << "abc" << 0.0;
        // A second point ends the number, so "1.2.3" gives 1.2.
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("point first") << ".5" << 0.5;
        // A sign with no digit after it gives 0 rather than an error.
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no exponent") << "1E3" << 1.0;
        // A comma ends the number instead of acting as a decimal mark or grouping, whatever the
        // locale.
        QTest::newRow("comma stops") << "1,5" << 1.0;
        // Tabs, CR and LF before the number are skipped like spaces, but a tab after digits stops
        // the number, as the next row shows.
        QTest::newRow("a tab and a line break first") << "\t\r\n12.5 sq m" << 12.5;
        QTest::newRow("a tab stops") << "12\t5" << 12.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(LeadingNumber(text), expected);
    }

    void toDouble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("expected");
        QTest::newRow("integer") << "12" << true << 12.0;
        QTest::newRow("fraction") << "2.5" << true << 2.5;
        QTest::newRow("blanks at ends") << "  2.5 " << true << 2.5;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        // A point may stand with digits on one side only, first or last, but not alone.
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("minus") << "-3" << true << -3.0;
        QTest::newRow("plus") << "+3" << true << 3.0;
        QTest::newRow("exponent") << "1E3" << true << 1000.0;
        QTest::newRow("negative exponent") << "25e-1" << true << 2.5;
        QTest::newRow("tiny reads as zero") << "1e-400" << true << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("point alone") << "." << false << 0.0;
        QTest::newRow("trailing letter") << "12a" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks only") << "   " << false << 0.0;
        // Commas are refused both as a decimal mark and as grouping, so the result does not depend
        // on locale.
        QTest::newRow("comma decimal") << "2,5" << false << 0.0;
        QTest::newRow("grouping") << "1,234" << false << 0.0;
        QTest::newRow("inner blank") << "1 2" << false << 0.0;
        QTest::newRow("sign then blank") << "- 2" << false << 0.0;
        QTest::newRow("tab at end") << "2\t" << true << 2.0;
        QTest::newRow("a tab before, CR LF after") << "\t2.5\r\n" << true << 2.5;
        QTest::newRow("inner tab") << "1\t2" << false << 0.0;
        QTest::newRow("a line break alone") << "\n" << false << 0.0;
        // An exponent marker needs digits after it; "1E" is refused whole and is not read as 1.
        QTest::newRow("exponent without digits") << "1E" << false << 0.0;
        QTest::newRow("brackets") << "(5)" << false << 0.0;
        // A word such as inf is refused even though the C library's strtod would accept it.
        QTest::newRow("infinity word") << "inf" << false << 0.0;
    }
    void toDouble()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, expected);
        QCOMPARE(IsNumber(text), isNumber);
        if (isNumber) {
            QCOMPARE(ToDouble(text), expected);
        } else {
            // The lambda runs at once inside errorNumberOf, so capturing text by reference
            // outlives no scope. The row passes only if exactly error 13 is raised.
            QCOMPARE(errorNumberOf([&] { ToDouble(text); }), 13);
        }
    }
    void toDoubleTooLargeIsOverflow()
    {
        // "1E400" has a valid form, so IsNumber accepts it; only converting it exceeds the double
        // range. Overflow raises 6 rather than the 13 of a bad form, for either sign.
        QVERIFY(IsNumber("1E400"));
        QCOMPARE(errorNumberOf([] { ToDouble("1E400"); }), 6);
        QCOMPARE(errorNumberOf([] { ToDouble("-1E400"); }), 6);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("halfEven");
        // Exact halves go to the even neighbour: 2.5 to 2, 3.5 to 4, and 0.5 to 0 since 0 is even.
        // Negative rows mirror the positive ones, and other values round to nearest as usual.
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("-3.5") << -3.5 << -4.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.4") << 1.4 << 1.0;
        QTest::newRow("1.6") << 1.6 << 2.0;
        QTest::newRow("-1.6") << -1.6 << -2.0;
        QTest::newRow("whole") << 7.0 << 7.0;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(double, halfEven);
        QCOMPARE(RoundHalfEven(value), halfEven);
    }

    void toInt_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected32"); // ignored when overflow32
        QTest::addColumn<bool>("overflow32");
        QTest::addColumn<bool>("overflow64");
        // Both ToInt32 and ToInt64 round half to even before checking the range.
        QTest::newRow("half to even") << 2.5 << qint64(2) << false << false;
        QTest::newRow("negative half") << -3.5 << qint64(-4) << false << false;
        QTest::newRow("int32 max") << 2147483647.0 << qint64(2147483647) << false << false;
        // 2147483647.4 rounds down to the int32 maximum and fits.
        QTest::newRow("int32 max + 0.4") << 2147483647.4 << qint64(2147483647) << false << false;
        QTest::newRow("int32 min") << -2147483648.0 << qint64(-2147483648LL) << false << false;
        QTest::newRow("above int32") << 2147483648.0 << qint64(0) << true << false;
        // 2147483647.5 is an exact half, and 2147483647 is odd, so it rounds to 2147483648 and
        // overflows, although the input is below the limit + 1.
        QTest::newRow("rounds above int32") << 2147483647.5 << qint64(0) << true << false;
        QTest::newRow("below int32") << -2147483649.0 << qint64(0) << true << false;
        // 2^63 is an exact double but one past qint64's maximum, so the 64-bit conversion
        // overflows too. Infinity and NaN overflow both widths.
        QTest::newRow("2^63") << 9223372036854775808.0 << qint64(0) << true << true;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << qint64(0) << true << true;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << qint64(0) << true << true;
    }
    void toInt()
    {
        QFETCH(double, value);
        QFETCH(qint64, expected32);
        QFETCH(bool, overflow32);
        QFETCH(bool, overflow64);
        // For rows that overflow, expected32 is not read and only error 6 is checked.
        if (overflow32)
            QCOMPARE(errorNumberOf([&] { ToInt32(value); }), 6);
        else
            QCOMPARE(qint64(ToInt32(value)), expected32);
        // The 64-bit result is checked against RoundHalfEven rather than a column, since every
        // value that fits must equal the rounded double.
        if (overflow64)
            QCOMPARE(errorNumberOf([&] { ToInt64(value); }), 6);
        else
            QCOMPARE(ToInt64(value), qint64(RoundHalfEven(value)));
    }
    void toInt64Range()
    {
        // -2^63 is qint64's minimum and converts exactly, so the lower bound is inclusive.
        QCOMPARE(ToInt64(-9223372036854775808.0), std::numeric_limits<qint64>::min());
        // 1e15 + 0.5 is an exact half, representable at this size. Because 10^15 is even,
        // half-to-even keeps 10^15 instead of rounding up.
        QCOMPARE(ToInt64(1e15 + 0.5), qint64(1000000000000000LL));
    }

    void formatFixed2_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // FormatFixed2 always writes two decimals with "." and no grouping. Negative zero, and
        // negatives that round to zero, are written without a sign.
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("negative zero") << -0.0 << "0.00";
        QTest::newRow("rounds to zero, negative") << -0.004 << "0.00";
        QTest::newRow("whole") << 30.0 << "30.00";
        QTest::newRow("one decimal") << 2.5 << "2.50";
        QTest::newRow("below one") << 0.5 << "0.50";
        // The double nearest 2.675 lies slightly below it, so rounding the stored binary value
        // would give 2.67. These rows expect the half as typed to round away from zero, and 0.125,
        // an exact half, gives 0.13 where half-to-even would give 0.12.
        QTest::newRow("typed half 2.675") << 2.675 << "2.68";
        QTest::newRow("typed half 0.125") << 0.125 << "0.13";
        QTest::newRow("typed half 1.005") << 1.005 << "1.01";
        QTest::newRow("negative typed half") << -1.005 << "-1.01";
        // 1.004999 is clearly below the half and stays 1.00, so only values that are a half as
        // typed round up.
        QTest::newRow("below half") << 1.004999 << "1.00";
        // The rounding carries across the point: 9.995 becomes 10.00, and 999.999 gains a digit.
        QTest::newRow("carry") << 9.995 << "10.00";
        QTest::newRow("carry to new digit") << 999.999 << "1000.00";
        QTest::newRow("small rounds up") << 0.005 << "0.01";
        // 1e-10 is written as 0.00, not in exponent form.
        QTest::newRow("tiny") << 1e-10 << "0.00";
        QTest::newRow("no grouping") << 1234567.891 << "1234567.89";
        // 1e16 is written out in full, with no exponent.
        QTest::newRow("large") << 1e16 << "10000000000000000.00";
        // The double sum 0.1 + 0.2 lies slightly above 0.3 and prints as 0.30.
        QTest::newRow("sum 0.1 + 0.2") << 0.1 + 0.2 << "0.30";
        QTest::newRow("negative") << -12.3 << "-12.30";
    }
    void formatFixed2()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(FormatFixed2(value), expected);
    }

    // The regional number format: Indian grouping, "." and two decimals,
    // on every machine.
    void formatRegional_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // FormatRegional takes text, not a double, and returns an optional that is empty for text
        // that is no number. It groups the last three whole digits and then pairs, rounds halves
        // away from zero at two decimals, and always writes two decimals.
        QTest::newRow("hundreds") << "123" << "123.00";
        QTest::newRow("thousands") << "1234.5" << "1,234.50";
        QTest::newRow("lakhs") << "1234567.5" << "12,34,567.50";
        QTest::newRow("crores") << "123456789" << "12,34,56,789.00";
        // Commas already present are dropped before regrouping, whether the input was grouped the
        // Indian or the western way.
        QTest::newRow("already grouped") << "12,34,567.50" << "12,34,567.50";
        QTest::newRow("grouped the western way") << "1,234,567" << "12,34,567.00";
        QTest::newRow("half rounds away from zero") << "2.675" << "2.68";
        QTest::newRow("below half rounds down") << "2.674" << "2.67";
        // 99999.995 rounds to 100000.00, and the grouping follows the carry, giving 1,00,000.00.
        QTest::newRow("rounding carries into the groups") << "99999.995" << "1,00,000.00";
        QTest::newRow("no whole part") << ".5" << "0.50";
        QTest::newRow("point without fraction") << "7." << "7.00";
        QTest::newRow("leading zeros dropped") << "007" << "7.00";
        QTest::newRow("leading minus") << "-1234" << "-1,234.00";
        // A minus is taken at either end and is always written in front.
        QTest::newRow("trailing minus") << "1234-" << "-1,234.00";
        QTest::newRow("plus sign") << "+5" << "5.00";
        // -0.001 rounds to zero and is written without a sign.
        QTest::newRow("zero has no sign") << "-0.001" << "0.00";
        QTest::newRow("blanks around") << "  42  " << "42.00";
        // Twenty digits are more than a double holds exactly, yet every digit must come back, so
        // the digits are carried as text rather than converted to a double.
        QTest::newRow("more digits than a double holds")
            << "12345678901234567891" << "1,23,45,67,89,01,23,45,67,891.00";
    }
    void formatRegional()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(FormatRegional(text), std::optional<QString>(expected));
    }

    void formatRegionalRefusesWhatIsNoNumber_data()
    {
        QTest::addColumn<QString>("text");
        // Each row must give nullopt rather than a formatted string: empty or blank text, letters,
        // an exponent, signs at both ends, a comma before any digit or after the point, or a blank
        // between digits.
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("letters") << "12a";
        QTest::newRow("two points") << "1.2.3";
        QTest::newRow("point only") << ".";
        QTest::newRow("sign only") << "-";
        QTest::newRow("signs at both ends") << "-5-";
        QTest::newRow("comma first") << ",5";
        QTest::newRow("comma in the fraction") << "1.2,5";
        QTest::newRow("exponent") << "1e5";
        QTest::newRow("blank inside") << "1 234";
    }
    void formatRegionalRefusesWhatIsNoNumber()
    {
        QFETCH(QString, text);
        QCOMPARE(FormatRegional(text), std::nullopt);
    }

    void formatGeneral_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // FormatGeneral writes at most 15 significant digits, drops trailing zeros, writes
        // negative zero as 0, and never groups digits.
        QTest::newRow("product") << 12 * 2.5 << "30";
        QTest::newRow("trailing zeros dropped") << 2.50 << "2.5";
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
        QTest::newRow("negative half") << -0.5 << "-0.5";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("no grouping") << 1234567.0 << "1234567";
        QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
        // 1/3 is cut to 15 significant digits. The same cut removes the noise in the 0.1 + 0.2 row
        // above.
        QTest::newRow("rounded to 15 digits") << 1.0 / 3.0 << "0.333333333333333";
        // Never E notation, however small or large.
        QTest::newRow("1e15") << 1e15 << "1000000000000000";
        QTest::newRow("1e16") << 1e16 << "10000000000000000";
        // 1.5e20 is written out as 21 digits, with zeros after the significant ones.
        QTest::newRow("large with digits") << 1.5e20 << "150000000000000000000";
        QTest::newRow("small") << 0.0001 << "0.0001";
        QTest::newRow("smaller") << 0.00001 << "0.00001";
        // Small values are written with their leading zeros after the point, never in exponent
        // form.
        QTest::newRow("smaller, negative") << -1.5e-10 << "-0.00000000015";
        // The largest double, about 1.797e308, rounds to the 15 digits 179769313486232 followed by
        // 294 zeros, 309 digits in all.
        QTest::newRow("largest double") << std::numeric_limits<double>::max()
                                        << "179769313486232" + QString(294, QLatin1Char('0'));
        // The smallest subnormal, about 4.94e-324, is written with 323 zeros after the point,
        // followed by its 15 significant digits rounded.
        QTest::newRow("smallest double") << std::numeric_limits<double>::denorm_min()
                                         << "0." + QString(323, QLatin1Char('0')) + "494065645841247";
    }
    void formatGeneral()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(FormatGeneral(value), expected);
    }
    void formattingNonFiniteIsOverflow()
    {
        // Infinity and NaN cannot be written as plain digits, so both formatters raise error 6, as
        // ToInt32 and ToInt64 do for them.
        const double inf = std::numeric_limits<double>::infinity();
        QCOMPARE(errorNumberOf([&] { FormatFixed2(inf); }), 6);
        QCOMPARE(errorNumberOf([&] { FormatGeneral(-inf); }), 6);
        QCOMPARE(errorNumberOf([] { FormatGeneral(std::nan("")); }), 6);
    }

    void numbersIgnoreTheQtLocale()
    {
        // The default-constructed QLocale records the current default before it is replaced. The
        // scope guard restores it when the slot ends, whether checkDotNumbers passed or failed, so
        // later slots see the original locale.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
        checkDotNumbers();
    }
    void numbersIgnoreTheCLocale()
    {
        // A null second argument only queries the locale. The result is copied into a QByteArray
        // at once, because a later setlocale call may overwrite the buffer it points to.
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        const QByteArray saved = old ? QByteArray(old) : QByteArray("C");
        // Two spellings of the German locale are tried, since installed locale names differ
        // between systems. If neither exists the slot is skipped, not failed, and because the
        // guard is created only after a successful switch, a skip leaves nothing to restore.
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
            QSKIP("no C locale with a decimal comma installed");
        const auto restore = qScopeGuard([&] { std::setlocale(LC_NUMERIC, saved.constData()); });
        checkDotNumbers();
    }

    // Counts read from a file take any number that is whole; counts the
    // user types take digits only.
    void wholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("any");      // -1: no whole number
        QTest::addColumn<int>("digits");
        // WholeNumber returns nullopt for text that is not a whole number from 0 to 2147483647.
        // AnyNumber accepts any number form that comes out whole, such as "+3" or "3E2".
        // DigitsOnly allows only digits, a point-zero and blanks at the ends.
        QTest::newRow("plain") << "42" << 42 << 42;
        QTest::newRow("blanks around") << "  7 " << 7 << 7;
        QTest::newRow("a tab before, CR LF after") << "\t7\r\n" << 7 << 7;
        QTest::newRow("a tab inside") << "1\t7" << -1 << -1;
        QTest::newRow("zero") << "0" << 0 << 0;
        // "3.0" is whole in both forms, so a zero fraction is allowed even for typed counts.
        QTest::newRow("point zero") << "3.0" << 3 << 3;
        QTest::newRow("plus sign") << "+3" << 3 << -1;
        QTest::newRow("exponent") << "3E2" << 300 << -1;
        QTest::newRow("fraction") << "2.5" << -1 << -1;
        // Negative counts are refused in both forms.
        QTest::newRow("negative") << "-3" << -1 << -1;
        QTest::newRow("largest") << "2147483647" << 2147483647 << 2147483647;
        // 2147483648 is one past qint32's maximum and is refused rather than wrapped.
        QTest::newRow("beyond 32 bits") << "2147483648" << -1 << -1;
        QTest::newRow("10^20") << "100000000000000000000" << -1 << -1;
        QTest::newRow("beyond any number") << QString(400, QLatin1Char('9')) << -1 << -1;
        QTest::newRow("word") << "three" << -1 << -1;
        QTest::newRow("empty") << "" << -1 << -1;
    }
    void wholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, any);
        QFETCH(int, digits);
        // -1 in a row means no number, so check first compares whether a value is present, and
        // compares the value only when there is one.
        const auto check = [&](convert::WholeNumberForm form, int expected) {
            const std::optional<qint32> n = convert::WholeNumber(text, form);
            QCOMPARE(n.has_value(), expected >= 0);
            if (n)
                QCOMPARE(*n, expected);
        };
        check(convert::WholeNumberForm::AnyNumber, any);
        check(convert::WholeNumberForm::DigitsOnly, digits);
    }

    // A number read from a file: plain decimals as they stand, grouped
    // digits as the same number, anything else nothing.
    void readDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("plain");   // "none": no number
        QTest::addColumn<bool>("grouped");
        // ReadDecimal returns the number as plain text, not a double, so the digits stay as
        // written: the trailing zero of "66142.50", ".5" and "5." all stay. Only blanks, tabs and
        // line breaks at the ends are stripped, and grouping commas are removed with grouped set.
        QTest::newRow("plain") << "66142.50" << false << "66142.50" << false;
        QTest::newRow("blanks at the ends") << " 12.5 " << false << "12.5" << false;
        QTest::newRow("a tab before, a line break after") << "\t4259\n" << false << "4259" << false;
        // With whole set, "1,000" is already whole; the commas are removed and grouped is set, and
        // the CR LF after it is stripped.
        QTest::newRow("grouped, CR LF after") << "1,000\r\n" << true << "1000" << true;
        // A line break between digits is not trimmed, so the text is refused.
        QTest::newRow("a line break inside") << "42\n59" << false << "none" << false;
        QTest::newRow("negative") << "-3.25" << false << "-3.25" << false;
        QTest::newRow("point first") << ".5" << false << ".5" << false;
        QTest::newRow("point last") << "5." << false << "5." << false;
        // Indian and western grouping are both accepted.
        QTest::newRow("indian") << "12,34,567.50" << false << "1234567.50" << true;
        QTest::newRow("western") << "1,234,567.50" << false << "1234567.50" << true;
        QTest::newRow("thousands") << "53,237.50" << false << "53237.50" << true;
        QTest::newRow("grouped whole") << "1,000" << true << "1000" << true;
        QTest::newRow("letters") << "5.0x" << false << "none" << false;
        QTest::newRow("E notation") << "1e3" << false << "none" << false;
        // "1,23", "1,2345" and "0,002" are refused rather than read as decimals or as groups of
        // another size.
        QTest::newRow("comma decimal") << "1,23" << false << "none" << false;
        QTest::newRow("group of four") << "1,2345" << false << "none" << false;
        QTest::newRow("leading zero group") << "0,002" << false << "none" << false;
        QTest::newRow("negative grouped") << "-1,250.5" << false << "-1250.5" << true;
        QTest::newRow("blank inside") << "1 000" << false << "none" << false;
        QTest::newRow("two points") << "1.2.3" << false << "none" << false;
        QTest::newRow("plus sign") << "+5" << false << "none" << false;
        QTest::newRow("point alone") << "." << false << "none" << false;
        // With whole set, a true fraction such as "2.5" gives none.
        QTest::newRow("whole fraction") << "2.5" << true << "none" << false;
        // With whole set, a fraction of only zeros is dropped from the plain text: "17.00" gives
        // "17".
        QTest::newRow("whole zero fraction") << "17.00" << true << "17" << false;
        // Digits of another script are the digits they are.
        QTest::newRow("Devanagari") << QString::fromUtf8("२४१९.००") << false << "2419.00" << false;
        // Full-width digits and the blanks around them are read like ASCII: "１２.０", with whole
        // set, gives "12".
        QTest::newRow("full-width, whole") << QString::fromUtf8(" １２.０ ") << true << "12" << false;
        QTest::newRow("Arabic-Indic grouped") << QString::fromUtf8("١,٢٣٤") << false << "1234" << true;
        // Digits of different scripts may be mixed in one number; each becomes the ASCII digit of
        // its value.
        QTest::newRow("scripts mixed") << QString::fromUtf8("1۲٣") << false << "123" << false;
        QTest::newRow("other script, two points") << QString::fromUtf8("१.२.३") << false << "none" << false;
        // Superscript two has a numeric value but is not in Unicode's decimal digit class, so it
        // stays a plain character and the text is refused.
        QTest::newRow("superscript is no digit") << QString::fromUtf8("2²") << false << "none" << false;
        // A script's own decimal mark beside its digits is the decimal point.
        QTest::newRow("Arabic-Indic with the Arabic decimal separator") << QString::fromUtf8("٢٤١٩٫٠٠") << false << "2419.00" << false;
        QTest::newRow("full-width with the full-width full stop") << QString::fromUtf8("２４１９．００") << false << "2419.00" << false;
        QTest::newRow("extended Arabic-Indic, grouped, its mark") << QString::fromUtf8("۱,۲۳۴٫۵") << false << "1234.5" << true;
        // A script's own decimal mark follows the same whole rules as ".": a zero fraction is
        // dropped, a non-zero one gives none.
        QTest::newRow("its mark, whole") << QString::fromUtf8("٢٫٠") << true << "2" << false;
        QTest::newRow("its mark, a fraction where whole") << QString::fromUtf8("٢٫٥") << true << "none" << false;
        QTest::newRow("its mark twice") << QString::fromUtf8("١٫٢٫٣") << false << "none" << false;
        QTest::newRow("the mark alone") << QString::fromUtf8("٫") << false << "none" << false;
        // The Arabic decimal separator counts as a point only beside digits of its own script.
        // Beside ASCII digits, or with the full-width stop beside Arabic-Indic digits, the mark
        // stays as it is and the text is refused.
        QTest::newRow("the mark beside ASCII digits") << QString::fromUtf8("2419٫00") << false << "none" << false;
        QTest::newRow("another script's mark") << QString::fromUtf8("٢．٥") << false << "none" << false;
    }

    // The one conversion every number read from a file goes through: each
    // character of Unicode's decimal digit class as the ASCII digit of its
    // value, beyond the first plane too; every other character as it is.
    void asciiDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ascii");
        // Text that is already ASCII, blanks included, comes back unchanged.
        QTest::newRow("ASCII") << " 12.5 " << " 12.5 ";
        QTest::newRow("Devanagari") << QString::fromUtf8("०१२३४५६७८९")
                                    << "0123456789";
        QTest::newRow("full-width") << QString::fromUtf8("０９") << "09";
        QTest::newRow("Arabic-Indic") << QString::fromUtf8("٠٩") << "09";
        QTest::newRow("extended Arabic-Indic") << QString::fromUtf8("۰۹") << "09";
        QTest::newRow("Bengali, Tamil, Thai") << QString::fromUtf8("১௨๓") << "123";
        // Mathematical bold digits lie beyond the first plane, so each is a surrogate pair in a
        // QString. Each pair must be read as one code point to map to its digit.
        QTest::newRow("mathematical bold, beyond the first plane") << QString::fromUcs4(U"\U0001D7CF\U0001D7D7", 2) << "19";
        // Only digits change: letters, blanks and signs around them, including Devanagari letters,
        // stay.
        QTest::newRow("around letters and marks") << QString::fromUtf8("R२ क-३#") << QString::fromUtf8("R2 क-3#");
        // Superscripts, vulgar fractions and circled digits have numeric values but are not
        // decimal digits, so they stay.
        QTest::newRow("superscript and fraction stay") << QString::fromUtf8("²½①") << QString::fromUtf8("²½①");
        // A lone high surrogate is no digit and must be kept, not dropped or joined to the digit
        // after it.
        QTest::newRow("half of a surrogate pair stays") << QString(QChar(0xD835)) + QString::fromUtf8("१")
                                                        << QString(QChar(0xD835)) + "1";
        // A script whose digits have a decimal mark of their own: the mark
        // beside a digit of that script is ".", anywhere else it stays.
        QTest::newRow("Arabic decimal separator") << QString::fromUtf8("٢٤١٩٫٠٠") << "2419.00";
        QTest::newRow("Arabic decimal separator, extended Arabic-Indic") << QString::fromUtf8("۲۱۲۹٫۵") << "2129.5";
        QTest::newRow("full-width full stop") << QString::fromUtf8("２４１９．００") << "2419.00";
        // The mark counts when a digit of its script stands next to it on either side, so it may
        // lead or trail.
        QTest::newRow("the mark first or last") << QString::fromUtf8("٫٥ ٥٫") << ".5 5.";
        // Each mark is judged by its own neighbours. In this joined text the mark between letters
        // stays, while the marks inside the Arabic-Indic and full-width values become points.
        QTest::newRow("each value of a joined text") << QString::fromUtf8("٢٫٥#x٫y#３．５") << QString::fromUtf8("2.5#x٫y#3.5");
        QTest::newRow("a lone mark stays") << QString::fromUtf8("٫") << QString::fromUtf8("٫");
        QTest::newRow("the mark in a text stays") << QString::fromUtf8("plot ٫ ٢") << QString::fromUtf8("plot ٫ 2");
        QTest::newRow("beside ASCII digits it stays") << QString::fromUtf8("2419٫00．5") << QString::fromUtf8("2419٫00．5");
        // Each mark belongs to its own set of digits. The full-width stop beside Arabic-Indic
        // digits, and the Arabic separator beside full-width or Devanagari digits, all stay, while
        // the digits around them still become ASCII.
        QTest::newRow("beside another script's digits it stays")
            << QString::fromUtf8("٢．٥ ２٫５ २٫५") << QString::fromUtf8("2．5 2٫5 2٫5");
        // An ASCII full stop between digits of another script stays a full stop, so mixed text
        // still reads as 2.5.
        QTest::newRow("a full stop of ASCII is one already") << QString::fromUtf8("٢.٥") << "2.5";
    }
    void asciiDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, ascii);
        // AsciiDigits returns a QString, so a digit beyond the first plane shrinks from two UTF-16
        // code units to one character.
        QCOMPARE(convert::AsciiDigits(text), ascii);
    }
    void readDecimal()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(QString, plain);
        QFETCH(bool, grouped);
        // DecimalRead holds an optional plain text and a grouped flag. value_or with the "none"
        // marker lets a missing value compare against the table's string.
        const convert::DecimalRead r = convert::ReadDecimal(text, whole);
        QCOMPARE(r.plain.value_or(QStringLiteral("none")), plain);
        QCOMPARE(r.grouped, grouped);
    }

    void formatDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        // FormatDate writes dd/MM/yyyy, zero-padded, and the empty string for an invalid QDate.
        QTest::newRow("padded") << QDate(2020, 3, 5) << "05/03/2020";
        QTest::newRow("two digits") << QDate(1999, 12, 31) << "31/12/1999";
        QTest::newRow("invalid") << QDate() << "";
    }
    void formatDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(FormatDate(date), expected);
    }

    void parseDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected"); // invalid: no date
        // ParseDate returns an optional QDate. Any text it cannot read whole as one date gives
        // nullopt, never an invalid date inside the optional, which parseDate relies on.
        QTest::newRow("dd/MM/yyyy") << "05/03/2020" << QDate(2020, 3, 5);
        QTest::newRow("d/M/yyyy") << "5/3/2020" << QDate(2020, 3, 5);
        QTest::newRow("dd-MM-yyyy") << "05-03-2020" << QDate(2020, 3, 5);
        // Dates of digits put the day first with "/", "-" or "." and one kind of separator
        // throughout. Year first is read only as yyyy-MM-dd.
        QTest::newRow("d-M-yy") << "5-3-20" << QDate(2020, 3, 5);
        QTest::newRow("dd.MM.yyyy") << "05.03.2020" << QDate(2020, 3, 5);
        QTest::newRow("yyyy-MM-dd") << "2020-03-05" << QDate(2020, 3, 5);
        // A two-digit year uses a window: 00 to 29 fall in the 2000s and 30 to 99 in the 1900s, as
        // the 29 and 30 rows fix.
        QTest::newRow("year 29 is 2029") << "01/01/29" << QDate(2029, 1, 1);
        QTest::newRow("year 30 is 1930") << "01/01/30" << QDate(1930, 1, 1);
        QTest::newRow("year 00 is 2000") << "29/02/00" << QDate(2000, 2, 29);
        QTest::newRow("blanks at ends") << "  05/03/2020 " << QDate(2020, 3, 5);
        // A time may follow after a blank and is ignored, with or without AM/PM. A "T" before a
        // time is accepted only after the year-first ISO form.
        QTest::newRow("time after date") << "05/03/2020 10:30:15" << QDate(2020, 3, 5);
        QTest::newRow("time with AM/PM") << "5/3/2020 1:05 PM" << QDate(2020, 3, 5);
        QTest::newRow("ISO date and time") << "2020-03-05T10:30:00" << QDate(2020, 3, 5);
        QTest::newRow("leap day") << "29/02/2020" << QDate(2020, 2, 29);
        // Day and month are checked against the calendar, so impossible dates give nullopt rather
        // than rolling over into the next month.
        QTest::newRow("31 February") << "31/02/2020" << QDate();
        QTest::newRow("not a leap year") << "29/02/2019" << QDate();
        // "01/13/2020" is refused rather than read month first, so the order is never guessed from
        // the values.
        QTest::newRow("month 13") << "01/13/2020" << QDate();
        QTest::newRow("day 0") << "00/01/2020" << QDate();
        QTest::newRow("mixed separators") << "05/03-2020" << QDate();
        QTest::newRow("three-digit year") << "05/03/202" << QDate();
        QTest::newRow("garbage") << "abc" << QDate();
        QTest::newRow("empty") << "" << QDate();
        // Any other word after the date refuses the whole text.
        QTest::newRow("words after date") << "05/03/2020 xyz" << QDate();
        QTest::newRow("T after day-first date") << "05/03/2020T10:30" << QDate();
        // The month by its English name or its first three letters.
        QTest::newRow("dd-MMM-yyyy") << "21-Jul-2014" << QDate(2014, 7, 21);
        QTest::newRow("dd MMM yyyy") << "21 Jul 2014" << QDate(2014, 7, 21);
        QTest::newRow("dd MMMM yyyy") << "22 August 2014" << QDate(2014, 8, 22);
        QTest::newRow("name in capitals, /") << "21/JUL/2014" << QDate(2014, 7, 21);
        QTest::newRow("name in small letters, .") << "21.july.2014" << QDate(2014, 7, 21);
        QTest::newRow("name in mixed case") << "3-sEpTeMbEr-2014" << QDate(2014, 9, 3);
        // "OCT" ends in T, yet the date still reads: the T that marks a time counts only after an
        // ISO date, never inside a month name.
        QTest::newRow("a T in the name is no time's T") << "21-OCT-2014 10:30" << QDate(2014, 10, 21);
        // Runs of blanks count as one separator, and a blank may stand beside "-" or ".", but "--"
        // is refused below.
        QTest::newRow("several blanks are one") << "21  Jul   2014" << QDate(2014, 7, 21);
        QTest::newRow("blanks around -") << "21 - Jul - 2014" << QDate(2014, 7, 21);
        QTest::newRow("blanks after .") << "21. Jul. 2014" << QDate(2014, 7, 21);
        QTest::newRow("mixed separators around a name") << "21-Jul 2014" << QDate(2014, 7, 21);
        QTest::newRow("day of one digit") << "5-Mar-2020" << QDate(2020, 3, 5);
        QTest::newRow("day with a zero") << "05 Mar 2020" << QDate(2020, 3, 5);
        QTest::newRow("May is its own short name") << "1 may 2020" << QDate(2020, 5, 1);
        QTest::newRow("leap day by name") << "29-Feb-2020" << QDate(2020, 2, 29);
        QTest::newRow("name, time after") << "21-Jul-2014 10:30 AM" << QDate(2014, 7, 21);
        QTest::newRow("name, blanks at ends") << "  21 Jul 2014  " << QDate(2014, 7, 21);
        QTest::newRow("impossible day by name") << "31-Feb-2014" << QDate();
        QTest::newRow("29 February of no leap year") << "29 Feb 2019" << QDate();
        // Only a full English name or its first three letters match, with "Sept" as the one other
        // spelling; "Augu" and "Ju" are refused.
        QTest::newRow("four letters of a longer name") << "21 Augu 2014" << QDate();
        QTest::newRow("two letters") << "21 Ju 2014" << QDate();
        QTest::newRow("no month name") << "21 Xyz 2014" << QDate();
        // With a month name the day has one or two digits and the year four, or two under the
        // rules below.
        QTest::newRow("name with a three-digit day") << "121-Jul-2014" << QDate();
        QTest::newRow("name with a three-digit year") << "21-Jul-201" << QDate();
        // The day, the name and the year must be separated.
        QTest::newRow("no separator") << "21Jul2014" << QDate();
        QTest::newRow("two separators in a row") << "21--Jul-2014" << QDate();
        QTest::newRow("name, T before the time") << "21-Jul-2014T10:30" << QDate();
        QTest::newRow("name, words after") << "21 Jul 2014 xyz" << QDate();
        // The forms offices write: spreadsheets' and databases' defaults,
        // the day with "st", "nd", "rd" or "th", the month first, "Sept",
        // commas, a year first, the weekday before or after.
        QTest::newRow("dd-MON-yy") << "05-JUL-14" << QDate(2014, 7, 5);
        QTest::newRow("d-MMMM-yy") << "5-July-14" << QDate(2014, 7, 5);
        // The suffixes st, nd, rd and th, in any case, are taken on the day only. They are refused
        // on the year and in dates of digits.
        QTest::newRow("5th July 2014") << "5th July 2014" << QDate(2014, 7, 5);
        QTest::newRow("5th Jul, 2014") << "5th Jul, 2014" << QDate(2014, 7, 5);
        QTest::newRow("July 5, 2014") << "July 5, 2014" << QDate(2014, 7, 5);
        QTest::newRow("Jul 5 2014") << "Jul 5 2014" << QDate(2014, 7, 5);
        QTest::newRow("Sept 5, 2014") << "Sept 5, 2014" << QDate(2014, 9, 5);
        QTest::newRow("5 Sept 2014") << "5 Sept 2014" << QDate(2014, 9, 5);
        QTest::newRow("5 July, 2014") << "5 July, 2014" << QDate(2014, 7, 5);
        // A weekday may stand before or after the date, by full name or three letters, after a
        // comma or in brackets with or without a blank.
        QTest::newRow("Saturday, 5 July 2014") << "Saturday, 5 July 2014" << QDate(2014, 7, 5);
        QTest::newRow("5-Jul-2014 (Sat)") << "5-Jul-2014 (Sat)" << QDate(2014, 7, 5);
        QTest::newRow("2014-Jul-05") << "2014-Jul-05" << QDate(2014, 7, 5);
        QTest::newRow("21/07/14, as before") << "21/07/14" << QDate(2014, 7, 21);
        QTest::newRow("05 JULY 2014, as before") << "05 JULY 2014" << QDate(2014, 7, 5);
        QTest::newRow("1st") << "1st Jan 2014" << QDate(2014, 1, 1);
        QTest::newRow("2nd") << "2ND FEB 2014" << QDate(2014, 2, 2);
        QTest::newRow("3rd, the name first") << "March 3rd, 2014" << QDate(2014, 3, 3);
        QTest::newRow("22nd, a year first") << "2014 Aug 22nd" << QDate(2014, 8, 22);
        QTest::newRow("a suffix that is no ordinal's") << "5xy July 2014" << QDate();
        QTest::newRow("a suffix on the year") << "5 July 2014th" << QDate();
        QTest::newRow("a suffix in a date of digits") << "5th/07/2014" << QDate();
        QTest::newRow("Sept, small letters") << "sept 30 2014" << QDate(2014, 9, 30);
        QTest::newRow("Sept. with a point") << "5 Sept. 2014" << QDate(2014, 9, 5);
        QTest::newRow("a comma and a name first") << "Jul 21, 2014" << QDate(2014, 7, 21);
        QTest::newRow("the name first, a time after") << "July 5, 2014 10:30 AM" << QDate(2014, 7, 5);
        QTest::newRow("weekday by three letters, before") << "Sat 05-Jul-2014" << QDate(2014, 7, 5);
        QTest::newRow("weekday after, a comma") << "5 July 2014, Saturday" << QDate(2014, 7, 5);
        QTest::newRow("weekday in brackets, no blank") << "05-JUL-14(SAT)" << QDate(2014, 7, 5);
        QTest::newRow("weekday before the name first") << "Saturday, July 5, 2014" << QDate(2014, 7, 5);
        QTest::newRow("weekday before, a time after") << "Sat, 5 Jul 2014 10:30" << QDate(2014, 7, 5);
        // A two-digit year is read after a day that stands before the
        // name (the spreadsheets' dd-mmm-yy); a year is put first only in
        // four digits. After the name and the day, a two-digit year and
        // the day could swap ("Jul 5 14": 5 July 2014 or 14 July 2005):
        // not read, unless "5th" marks the day.
        QTest::newRow("two digits before the name are the day") << "14 Jul 05" << QDate(2005, 7, 14);
        // "Jul 5 14" could be 5 July 2014 or 14 July 2005, so it is refused. A four-digit year, a
        // suffix on the day or an apostrophe on the year settles it.
        QTest::newRow("the name first, a two-digit year: could swap") << "Jul 5 14" << QDate();
        QTest::newRow("the name first, two two-digit numbers: could swap") << "Jul 14 05" << QDate();
        QTest::newRow("the name first, a two-digit year after a comma: could swap") << "July 5, 14" << QDate();
        QTest::newRow("the name first, the day marked") << "Jul 5th 14" << QDate(2014, 7, 5);
        QTest::newRow("two digits first, four last: the day first") << "14-Jul-2005" << QDate(2005, 7, 14);
        // A year of two digits after an apostrophe is the year wherever
        // it stands, so the day and the year cannot swap; "of" may stand
        // between the day and the name.
        QTest::newRow("21 Jul '14") << "21 Jul '14" << QDate(2014, 7, 21);
        QTest::newRow("21-Jul-'14") << "21-Jul-'14" << QDate(2014, 7, 21);
        QTest::newRow("the apostrophe right after the name") << "21 Jul'14" << QDate(2014, 7, 21);
        // The typographic apostrophe U+2019 and the opening quote U+2018 mark a year like the
        // ASCII apostrophe.
        QTest::newRow("a word processor's apostrophe") << QString::fromUtf16(u"21 Jul \u201914") << QDate(2014, 7, 21);
        QTest::newRow("its opening quote") << QString::fromUtf16(u"21 Jul \u201814") << QDate(2014, 7, 21);
        QTest::newRow("July 21st, '14") << "July 21st, '14" << QDate(2014, 7, 21);
        QTest::newRow("the name first, the year marked") << "Jul 5 '14" << QDate(2014, 7, 5);
        QTest::newRow("the year marked first") << "'14-Jul-05" << QDate(2014, 7, 5);
        // A marked year uses the same window as other two-digit years, so '99 is 1999.
        QTest::newRow("'99: the 1900s") << "5 Jul '99" << QDate(1999, 7, 5);
        QTest::newRow("21st of July 2014") << "21st of July 2014" << QDate(2014, 7, 21);
        QTest::newRow("21st of Jul, 2014") << "21st of Jul, 2014" << QDate(2014, 7, 21);
        QTest::newRow("21 OF JULY 2014") << "21 OF JULY 2014" << QDate(2014, 7, 21);
        QTest::newRow("of and the year marked") << "21st of July '14" << QDate(2014, 7, 21);
        QTest::newRow("weekday, of") << "Monday, 21st of July 2014" << QDate(2014, 7, 21);
        QTest::newRow("of, blanks and a tab around") << "\t21st of July 2014 \r\n" << QDate(2014, 7, 21);
        // The apostrophe marks only a two-digit year. It is refused before four digits, before the
        // day, on two numbers, or when a blank parts it from its digits.
        QTest::newRow("an apostrophe before four digits") << "21 Jul '2014" << QDate();
        QTest::newRow("an apostrophe before the day") << "Jul '21 2014" << QDate();
        QTest::newRow("two years marked") << "'14 Jul '05" << QDate();
        QTest::newRow("an apostrophe alone") << "21 Jul ' 14" << QDate();
        // "of" is allowed only between the day and the month name, and a date with it still needs
        // a year.
        QTest::newRow("of after the name") << "July of 21st 2014" << QDate();
        QTest::newRow("of and no day") << "of July 2014" << QDate();
        QTest::newRow("of and no year") << "21st of July" << QDate();
        // A weekday that is not the date's: either may be wrong.
        QTest::newRow("the wrong weekday before") << "Friday, 5 July 2014" << QDate();
        QTest::newRow("the wrong weekday in brackets") << "5-Jul-2014 (Sun)" << QDate();
        QTest::newRow("a weekday of four letters") << "Satu 5 Jul 2014" << QDate();
        QTest::newRow("a weekday alone in brackets") << "(Sat)" << QDate();
        // Only one weekday is allowed, and only beside a date that has a month name.
        QTest::newRow("two weekdays") << "Sat 5 Jul 2014 Sat" << QDate();
        QTest::newRow("a weekday beside a date of digits") << "Sat 05/07/2014" << QDate();
        // No day: not read.
        QTest::newRow("month and year") << "July 2014" << QDate();
        QTest::newRow("mmm-yy") << "Jul-14" << QDate();
        QTest::newRow("a year and its month") << "2014 July" << QDate();
        QTest::newRow("weekday, month and year") << "Saturday, July 2014" << QDate();
        QTest::newRow("day and month, no year") << "5th July" << QDate();
        QTest::newRow("the name last") << "2014 5 July" << QDate();
        // A date holds one month name; a second refuses the text.
        QTest::newRow("two month names") << "5 May June 2014" << QDate();
        // Tabs and line breaks around the date are blanks; inside, they stay
        // what they are.
        QTest::newRow("a tab first") << "\t21/07/2014" << QDate(2014, 7, 21);
        QTest::newRow("CR LF after") << "21/07/2014\r\n" << QDate(2014, 7, 21);
        QTest::newRow("both, by name") << " \t05-JUL-14\n" << QDate(2014, 7, 5);
        // Inside the date a tab or a line break is not a separator, so parts split by one are
        // refused.
        QTest::newRow("a tab inside") << "21\t/07/2014" << QDate();
        QTest::newRow("a line break between the parts") << "5 July\n2014" << QDate();
    }
    void parseDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        const auto parsed = ParseDate(text);
        // An invalid expected QDate marks a row that must give nullopt, so the optional is
        // dereferenced only after has_value is checked.
        if (expected.isValid()) {
            QVERIFY(parsed.has_value());
            QCOMPARE(*parsed, expected);
        } else {
            QVERIFY(!parsed.has_value());
        }
    }

    void windows1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // EncodeXmlWindows1252 and DecodeWindows1252 must undo each other on every row. ASCII
        // passes through unchanged, "<" and "&" included, so the encoder adds no escaping of its
        // own here.
        QTest::newRow("ascii") << "Plot <1> & co" << QByteArray("Plot <1> & co");
        // The euro sign, curly quotes, dashes and Y with diaeresis are characters Windows-1252
        // places at 0x80 to 0x9F, where Latin-1 has controls.
        QTest::newRow("euro") << QString(QChar(0x20AC)) << QByteArray("\x80");
        QTest::newRow("curly quotes") << QString::fromUtf16(u"\u201Cx\u201D") << QByteArray("\x93x\x94");
        QTest::newRow("dashes") << QString::fromUtf16(u"\u2013\u2014") << QByteArray("\x96\x97");
        QTest::newRow("Y diaeresis") << QString(QChar(0x0178)) << QByteArray("\x9F");
        // From 0xA0 up, Windows-1252 and Latin-1 agree, so each character equals its byte.
        QTest::newRow("latin-1") << QString::fromUtf16(u"\u00A0\u00E9\u00FF") << QByteArray("\xA0\xE9\xFF");
        // 0x81 and 0x9D have no character in Windows-1252. They are read as the C1 control with
        // the same number and written back as that byte, so these bytes too survive both ways.
        QTest::newRow("undefined byte 0x81") << QString(QChar(0x0081)) << QByteArray("\x81");
        QTest::newRow("undefined byte 0x9D") << QString(QChar(0x009D)) << QByteArray("\x9D");
    }
    void windows1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeXmlWindows1252(text), bytes);
        QCOMPARE(DecodeWindows1252(bytes), text);
    }
    // Every byte a document may hold (all but the control characters other
    // than tab, line feed and carriage return) is read and written back as
    // itself.
    void windows1252EveryByteRoundTrips()
    {
        // Collects every byte value from 0 to 255 except the C0 controls other than tab, LF and
        // CR. Equal sizes show that each byte decodes to exactly one QChar.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            if (b >= 0x20 || b == 0x09 || b == 0x0A || b == 0x0D)
                all += char(b);
        const QString text = DecodeWindows1252(all);
        QCOMPARE(text.size(), all.size());
        // Encoding the decoded text must give the same bytes, so no byte is lost or changed by a
        // read followed by a save.
        QCOMPARE(EncodeXmlWindows1252(text), all);
    }

    void decodeFileText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // DecodeFileText follows a byte-order mark when one is present. Otherwise it reads the
        // bytes as UTF-8 when they are valid UTF-8 throughout, and as Windows-1252 when they are
        // not.
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << QString::fromUtf16(u"caf\u00E9 \u20AC");
        QTest::newRow("utf-8 with BOM") << QByteArray("\xEF\xBB\xBFok") << "ok";
        // A UTF-8 mark followed by bytes that are not UTF-8: the mark is dropped and the rest is
        // read as Windows-1252, so C3 A9 becomes two characters.
        QTest::newRow("a UTF-8 mark before bytes that are not UTF-8")
            << QByteArray("\xEF\xBB\xBF\xE9t\xC3\xA9") << QString::fromUtf16(u"\u00E9t\u00C3\u00A9");
        QTest::newRow("utf-16 LE with BOM") << QByteArray("\xFF\xFEo\0\x15\x09", 6) << QString::fromUtf16(u"o\u0915");
        QTest::newRow("utf-16 BE with BOM") << QByteArray("\xFE\xFF\0o\x09\x15", 6) << QString::fromUtf16(u"o\u0915");
        // UTF-16 cut inside a code unit ends in U+FFFD rather than falling back to Windows-1252.
        QTest::newRow("utf-16 cut in a character") << QByteArray("\xFF\xFEo\0\x15", 5) << QString::fromUtf16(u"o\uFFFD");
        QTest::newRow("windows-1252") << QByteArray("caf\xE9 \x80") << QString::fromUtf16(u"caf\u00E9 \u20AC");
        QTest::newRow("quotes in 1252") << QByteArray("\x93x\x94") << QString::fromUtf16(u"\u201Cx\u201D");
        // Overlong forms, encoded surrogates and cut sequences make the whole text not UTF-8, so
        // every byte is read as Windows-1252, and 0x80 after ED becomes the euro sign.
        QTest::newRow("overlong is not utf-8") << QByteArray("\xC0\xAF") << QString::fromUtf16(u"\u00C0\u00AF");
        QTest::newRow("surrogate is not utf-8") << QByteArray("\xED\xA0\x80") << QString::fromUtf16(u"\u00ED\u00A0\u20AC");
        QTest::newRow("truncated sequence") << QByteArray("a\xE2\x82") << QString::fromUtf16(u"a\u00E2\u201A");
        QTest::newRow("ascii") << QByteArray("<INWARDINFO/>") << "<INWARDINFO/>";
        // Empty bytes give the empty string.
        QTest::newRow("empty") << QByteArray() << "";
    }
    void decodeFileText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(DecodeFileText(bytes), expected);
    }

    // A file written in Windows-1252: its bytes are read as Windows-1252
    // even where they would also be valid UTF-8, unless a byte-order mark
    // says otherwise; bytes that are not what their mark says are noted.
    void decodeWindows1252File_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("noted");
        QTest::newRow("windows-1252") << QByteArray("caf\xE9 \x80") << QString::fromUtf16(u"caf\u00E9 \u20AC") << false;
        // Without a mark these bytes are read as Windows-1252, even though DF 96 is also a valid
        // UTF-8 sequence.
        QTest::newRow("windows-1252 that would also be valid utf-8")
            << QByteArray("Hauptstra\xDF\x96Nord") << QString::fromUtf16(u"Hauptstra\u00DF\u2013Nord") << false;
        // Valid UTF-8 with no mark is still read byte by byte, so C3 A9 gives two characters.
        QTest::newRow("utf-8 without a mark is read as windows-1252")
            << QByteArray("caf\xC3\xA9") << QString::fromUtf16(u"caf\u00C3\u00A9") << false;
        QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9 M\xC3\xBCller")
                                    << QString::fromUtf16(u"Caf\u00E9 M\u00FCller") << false;
        // After a UTF-8 mark, bytes that are not UTF-8 are read as Windows-1252 as above, but with
        // a note that rows without a mark do not get.
        QTest::newRow("utf-8 mark, then windows-1252") << QByteArray("\xEF\xBB\xBF" "Caf\xE9 M\xFCller")
                                                       << QString::fromUtf16(u"Caf\u00E9 M\u00FCller") << true;
        QTest::newRow("utf-8 mark alone") << QByteArray("\xEF\xBB\xBF") << "" << false;
        QTest::newRow("utf-16 LE mark") << QByteArray("\xFF\xFEo\0\x15\x09", 6) << QString::fromUtf16(u"o\u0915") << false;
        QTest::newRow("utf-16 BE mark") << QByteArray("\xFE\xFF\0o\x09\x15", 6) << QString::fromUtf16(u"o\u0915") << false;
        // UTF-16 cut in a character reads as U+FFFD, as in DecodeFileText, and is noted here.
        QTest::newRow("utf-16 cut in a character") << QByteArray("\xFF\xFEo\0\x15", 5) << QString::fromUtf16(u"o\uFFFD")
                                                   << true;
        QTest::newRow("empty") << QByteArray() << "" << false;
    }
    void decodeWindows1252File()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(bool, noted);
        // FileText carries the decoded text and a note. Only whether the note is empty is compared
        // here; its wording is checked through DecodeXmlFile.
        const FileText read = DecodeWindows1252File(bytes);
        QCOMPARE(read.text, expected);
        QCOMPARE(!read.note.isEmpty(), noted);
    }

    // A proposal file in each form it may come in: a byte-order mark decides,
    // else the encoding the XML declaration names (but a code page of single
    // bytes over UTF-8 of three or four bytes), else UTF-8 when the bytes are
    // UTF-8 throughout and their characters weigh for UTF-8, else
    // Windows-1252. The note says how a file was read that the save does not
    // write as it came, and what decided a reading by the bytes.
    void decodeXmlFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("note");
        // saves is the ending shared by every note about a file that the next save writes
        // differently. Files read as Windows-1252 without a contradiction get an empty note, since
        // Windows-1252 is what the save writes.
        const QString saves = "; the next save writes it in Windows-1252, each character Windows-1252 cannot hold as a "
                              "character reference";
        const QString body = QString::fromUtf16(u"<T>Caf\u00E9 \u20AC 500 \u0915</T>");
        const QByteArray utf8 = body.toUtf8();
        // own holds é and € as their single Windows-1252 bytes, and the Devanagari letter, which
        // Windows-1252 lacks, as a character reference.
        const QByteArray own = "<T>Caf\xE9 \x80 500 &#x915;</T>";   // as the program writes it
        const QString ownText = QString::fromUtf16(u"<T>Caf\u00E9 \u20AC 500 &#x915;</T>");
        const QByteArray declared = "<?xml version='1.0' encoding='UTF-8'?>";
        const QByteArray programs = "<?xml version = '1.0' ?>";
        // Builds UTF-16 bytes in the chosen byte order after the matching byte-order mark. Each
        // QChar is written as one code unit, which covers the body here, since all its characters
        // lie in the first plane.
        const auto utf16 = [](const QString& text, bool little) {
            QByteArray out = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
            for (const QChar c : text) {
                const char16_t u = c.unicode();
                out.append(char(little ? u & 0xFF : u >> 8)).append(char(little ? u >> 8 : u & 0xFF));
            }
            return out;
        };
        // A character of three or four bytes decides before any of two.
        const QString euro = QString::fromUtf16(u"\"\u20AC\" decided it, which as Windows-1252 would read \"\u00E2\u201A\u00AC\"");
        // The note for valid UTF-8 under no named encoding. The euro sign, a character of three
        // bytes, decides the reading, and the note gives its Windows-1252 misreading.
        const QString utf8NoName = "read as UTF-8 (its bytes are UTF-8 and it names no encoding; " + euro + ")" + saves;
        // Names the first byte that is not UTF-8 where it stands, together with the character it
        // is in Windows-1252.
        const QString notUtf8 = QString::fromUtf16(u"\"\u00E9\" decided it, byte E9, which is not UTF-8 where it stands");

        QTest::newRow("UTF-8, declared") << declared + utf8 << QString::fromLatin1(declared) + body
                                         << "read as \"UTF-8\", the encoding its XML declaration names" + saves;
        QTest::newRow("UTF-8, declared in double quotes, blanks around =, small letters")
            << "<?xml version=\"1.0\" encoding = \"utf-8\" ?>" + utf8 << "<?xml version=\"1.0\" encoding = \"utf-8\" ?>" + body
            << "read as \"utf-8\", the encoding its XML declaration names" + saves;
        // The program's own declaration names no encoding, so the bytes decide, exactly as with no
        // declaration at all.
        QTest::newRow("UTF-8 under the program's declaration") << programs + utf8 << QString::fromLatin1(programs) + body
                                                               << utf8NoName;
        QTest::newRow("UTF-8, no declaration") << utf8 << body << utf8NoName;
        // A byte-order mark decides before the declaration, and the note names the mark.
        QTest::newRow("UTF-8 with a mark") << "\xEF\xBB\xBF" + declared + utf8 << QString::fromLatin1(declared) + body
                                           << "read as UTF-8, as its byte-order mark says" + saves;
        // After a UTF-8 mark, bytes that are not UTF-8 are read as Windows-1252, and the note
        // gives the first byte that broke UTF-8.
        QTest::newRow("UTF-8 mark before Windows-1252") << "\xEF\xBB\xBF" + own << ownText
                                                        << "not UTF-8 after its UTF-8 byte-order mark (" + notUtf8
                                                               + "), so it was read as Windows-1252";
        QTest::newRow("UTF-16 LE with a mark") << utf16(body, true) << body
                                               << "read as UTF-16 little endian, as its byte-order mark says" + saves;
        QTest::newRow("UTF-16 BE with a mark") << utf16(body, false) << body
                                               << "read as UTF-16 big endian, as its byte-order mark says" + saves;
        // UTF-16 cut in a character: the last code unit becomes U+FFFD, and the note says so.
        QTest::newRow("UTF-16 with a mark, cut in a character")
            << utf16(body, true).chopped(1) << body.chopped(1) + QChar(0xFFFD)
            << "not UTF-16 throughout after its UTF-16 byte-order mark; what is not was read as U+FFFD" + saves;
        // A UTF-8 declaration that the bytes contradict gives way to Windows-1252 with an empty
        // note, since that is the encoding the save writes.
        QTest::newRow("Windows-1252 under a UTF-8 declaration") << declared + own << QString::fromLatin1(declared) + ownText
                                                                << QString();
        QTest::newRow("Windows-1252 by another name")
            << "<?xml version='1.0' encoding='CP1252'?>" + own << "<?xml version='1.0' encoding='CP1252'?>" + ownText << QString();
        // ISO-8859-1 is read as the web reads it: as Windows-1252.
        QTest::newRow("ISO-8859-1, declared") << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><T>Caf\xE9 \x80</T>")
                                              << QString::fromUtf16(u"<?xml version='1.0' encoding='ISO-8859-1'?><T>Caf\u00E9 \u20AC</T>")
                                              << QString();
        QTest::newRow("ISO-8859-1 by another name")
            << QByteArray("<?xml version='1.0' encoding='latin1'?><T>\x93" "Caf\xE9\x94</T>")
            << QString::fromUtf16(u"<?xml version='1.0' encoding='latin1'?><T>\u201CCaf\u00E9\u201D</T>") << QString();
        // KOI8-R is a known encoding and is read as declared. It gets a note because the save
        // writes Windows-1252, not KOI8-R.
        QTest::newRow("KOI8-R, declared") << QByteArray("<?xml version='1.0' encoding='KOI8-R'?><T>\xF0\xD5\xCE\xC5</T>")
                                          << QString::fromUtf16(u"<?xml version='1.0' encoding='KOI8-R'?><T>\u041F\u0443\u043D\u0435</T>")
                                          << "read as \"KOI8-R\", the encoding its XML declaration names" + saves;
        // ASCII reads the same in every encoding here, so nothing calls for a note.
        QTest::newRow("an encoding declared, ASCII alone") << QByteArray("<?xml version='1.0' encoding='latin1'?><T>&#xE9;</T>")
                                                           << "<?xml version='1.0' encoding='latin1'?><T>&#xE9;</T>" << QString();
        // An unknown name leaves the decision to the bytes. These are not UTF-8, so they are read
        // as Windows-1252, and the note also gives the first byte that is not UTF-8.
        QTest::newRow("an unknown encoding, Windows-1252 bytes")
            << "<?xml version='1.0' encoding='x-none'?>" + own << "<?xml version='1.0' encoding='x-none'?>" + ownText
            << "its XML declaration names the encoding \"x-none\", which is not known, so it was read as Windows-1252, the "
               "encoding the next save writes (" + notUtf8 + ")";
        QTest::newRow("an unknown encoding, UTF-8 bytes")
            << "<?xml version='1.0' encoding='x-none'?>" + utf8 << "<?xml version='1.0' encoding='x-none'?>" + body
            << "its XML declaration names the encoding \"x-none\", which is not known, so it was read as UTF-8, as its bytes are ("
                   + euro + ")" + saves;
        // "Locale" is not taken as the machine's code page; like any unknown name it leaves the
        // decision to the bytes.
        QTest::newRow("the machine's encoding is not a file's")
            << QByteArray("<?xml version='1.0' encoding='Locale'?><T/>") << "<?xml version='1.0' encoding='Locale'?><T/>"
            << "its XML declaration names the encoding \"Locale\", which is not known, so it was read as Windows-1252, the "
               "encoding the next save writes";
        // UTF-16 named over a file of single bytes is treated like an unknown name, and the note
        // says the bytes are not written in it.
        QTest::newRow("UTF-16 declared in single bytes")
            << "<?xml version='1.0' encoding='UTF-16'?>" + own << "<?xml version='1.0' encoding='UTF-16'?>" + ownText
            << "its XML declaration names the encoding \"UTF-16\", in which its bytes are not written, so it was read as "
               "Windows-1252, the encoding the next save writes (" + notUtf8 + ")";
        // US-ASCII named over UTF-8 with non-ASCII characters is also set aside, and the UTF-8
        // bytes decide.
        QTest::newRow("US-ASCII declared over UTF-8")
            << "<?xml version='1.0' encoding='US-ASCII'?>" + utf8 << "<?xml version='1.0' encoding='US-ASCII'?>" + body
            << "its XML declaration names the encoding \"US-ASCII\", in which its bytes are not written, so it was read as "
               "UTF-8, as its bytes are (" + euro + ")" + saves;
        // ASCII alone under no named encoding: nothing to decide and no note.
        QTest::newRow("ASCII alone, no encoding named") << programs + "<T>Caf&#xE9;</T>" << "<?xml version = '1.0' ?><T>Caf&#xE9;</T>"
                                                        << QString();
        QTest::newRow("the program's own bytes") << programs + own << QString::fromLatin1(programs) + ownText << QString();
        // Bytes UTF-8 throughout whose characters of two bytes all count for
        // Windows-1252 (Latin Extended-B, IPA, the spacing modifiers, Syriac,
        // Thaana, NKo, the C1 controls): the old program's accented capitals
        // and "\u00DF" before a sign, read quietly as written.
        QTest::newRow("bytes DF 96 under no encoding are Windows-1252")
            << QByteArray("<T>Hauptstra\xDF\x96Nord</T>") << QString::fromUtf16(u"<T>Hauptstra\u00DF\u2013Nord</T>") << QString();
        QTest::newRow("bytes C9 92 under no encoding are Windows-1252")
            << QByteArray("<?xml version = '1.0' ?><T>CAF\xC9\x92S CORNER</T>")
            << QString::fromUtf16(u"<?xml version = '1.0' ?><T>CAF\u00C9\u2019S CORNER</T>") << QString();
        QTest::newRow("\u00C2 before a sign is Windows-1252") << QByteArray("<T>CH\xC2\x85</T>") << QString::fromUtf16(u"<T>CH\u00C2\u2026</T>")
                                                         << QString();
        QTest::newRow("NESTL\u00C9\u00AE, C9 AE, is Windows-1252")
            << QByteArray("<T>NESTL\xC9\xAE Store</T>") << QString::fromUtf16(u"<T>NESTL\u00C9\u00AE Store</T>") << QString();
        QTest::newRow("a control of UTF-8 beside a capital before a sign is Windows-1252")
            << QByteArray("<T>\xDF\x96 \xC2\x81</T>") << QString::fromUtf16(u"<T>\u00DF\u2013 \u00C2\u0081</T>") << QString();
        QTest::newRow("a combining mark after no letter is Windows-1252")
            << QByteArray("<T>5 \xCC\x81</T>") << QString::fromUtf16(u"<T>5 \u00CC\u0081</T>") << QString();
        // Both kinds: the kind more of them count for, UTF-8 where as many do.
        QTest::newRow("as many of each kind: UTF-8")
            << QByteArray("<T>Stra\xDF\x96" "e Caf\xC3\xA9</T>") << QString::fromUtf16(u"<T>Stra\u07D6e Caf\u00E9</T>")
            << QString::fromUtf16(u"read as UTF-8 (its bytes are UTF-8 and it names no encoding; its characters of two bytes weigh as "
                                  u"much for UTF-8 as for Windows-1252, 1 each, and then UTF-8 is taken: \"\u00E9\" (Latin-1) decided "
                                  u"it, which as Windows-1252 would read \"\u00C3\u00A9\"; \"\u07D6\" (NKo) would read \"\u00DF\u2013\" "
                                  u"as Windows-1252)")
                   + saves;
        // The Greek letters count for UTF-8 and the Latin Extended-B letter for Windows-1252, 2
        // against 1, so UTF-8 is taken.
        QTest::newRow("more for UTF-8: UTF-8")
            << QByteArray("<T>CAF\xC9\x85 \xCE\x94 \xCF\x80</T>") << QString::fromUtf16(u"<T>CAF\u0245 \u0394 \u03C0</T>")
            << QString::fromUtf16(u"read as UTF-8 (its bytes are UTF-8 and it names no encoding; its characters of two bytes weigh 2 "
                                  u"for UTF-8 against 1 for Windows-1252: \"\u0394\" (Greek) decided it, which as Windows-1252 would "
                                  u"read \"\u00CE\u201D\"; \"\u0245\" (Latin Extended-B) would read \"\u00C9\u2026\" as Windows-1252)")
                   + saves;
        // Read as Windows-1252, the note on the whole file goes with the
        // values read otherwise (FileText::twoWaysNote, otherReading).
        QTest::newRow("more for Windows-1252: Windows-1252")
            << QByteArray("<T>CAF\xC9\x85 JOS\xC9\x92S \xCE\x94</T>")
            << QString::fromUtf16(u"<T>CAF\u00C9\u2026 JOS\u00C9\u2019S \u00CE\u201D</T>") << QString();
        // A character of four bytes decides before any weighing of two-byte characters, even
        // beside é.
        QTest::newRow("an emoji decides before a character of two bytes")
            << QByteArray("<T>\xC3\xA9 \xF0\x9F\x98\x80</T>") << QString::fromUtf16(u"<T>\u00E9 \U0001F600</T>")
            << QString::fromUtf16(u"read as UTF-8 (its bytes are UTF-8 and it names no encoding; \"\U0001F600\" "
                                  u"decided it, which as Windows-1252 would read \"\u00F0\u0178\u02DC\u20AC\")")
                   + saves;
        QTest::newRow("an emoji is UTF-8") << QByteArray("<T>\xF0\x9F\x98\x80</T>") << QString::fromUtf16(u"<T>\U0001F600</T>")
                                           << QString::fromUtf16(u"read as UTF-8 (its bytes are UTF-8 and it names no encoding; \"\U0001F600\" "
                                                                 u"decided it, which as Windows-1252 would read \"\u00F0\u0178\u02DC\u20AC\")")
                                                  + saves;
        // Characters of two bytes that all count for UTF-8: UTF-8; the first
        // decided it.
        QTest::newRow("a lone \u03BC") << QByteArray("<T>25 \xCE\xBCm</T>") << QString::fromUtf16(u"<T>25 \u03BCm</T>")
                                  << QString::fromUtf16(u"read as UTF-8 (its bytes are UTF-8 and it names no encoding; \"\u03BC\" (Greek) "
                                                        u"decided it, which as Windows-1252 would read \"\u00CE\u00BC\")")
                                         + saves;
        QTest::newRow("Soil \u0394 5 sq m") << QString::fromUtf16(u"<T>Soil \u0394 5 sq m</T>").toUtf8()
                                        << QString::fromUtf16(u"<T>Soil \u0394 5 sq m</T>")
                                        << QString::fromUtf16(u"read as UTF-8 (its bytes are UTF-8 and it names no encoding; \"\u0394\" "
                                                              u"(Greek) decided it, which as Windows-1252 would read \"\u00CE\u201D\")")
                                               + saves;
        // A combining mark after a letter counts for UTF-8, and the note quotes the letter
        // together with its mark.
        QTest::newRow("a letter in decomposed form")
            << QByteArray("<T>Cafe\xCC\x81</T>") << QString::fromUtf16(u"<T>Cafe\u0301</T>")
            << QString::fromUtf16(u"read as UTF-8 (its bytes are UTF-8 and it names no encoding; \"e\u0301\" (a combining mark after a "
                                  u"letter) decided it, which as Windows-1252 would read \"e\u00CC\u0081\")")
                   + saves;
        // Devanagari characters of three bytes decide at once, before the dash and pound sign are
        // weighed.
        QTest::newRow("UTF-8 of Devanagari and punctuation, no encoding named")
            << QString::fromUtf16(u"<T>\u0928\u093F\u0924\u093F\u0928 \u2013 \u00A3 500</T>").toUtf8()
            << QString::fromUtf16(u"<T>\u0928\u093F\u0924\u093F\u0928 \u2013 \u00A3 500</T>")
            << QString::fromUtf16(u"read as UTF-8 (its bytes are UTF-8 and it names no encoding; \"\u0928\" decided it, which as "
                                  u"Windows-1252 would read \"\u00E0\u00A4\u00A8\")")
                   + saves;
        // An unknown name over bytes whose only UTF-8 character counts for Windows-1252 gives
        // Windows-1252, and the note gives the UTF-8 reading it set aside.
        QTest::newRow("an unknown encoding, UTF-8 bytes of a capital before a sign")
            << QByteArray("<?xml version='1.0' encoding='x-none'?><T>\xDF\x96</T>")
            << QString::fromUtf16(u"<?xml version='1.0' encoding='x-none'?><T>\u00DF\u2013</T>")
            << QString::fromUtf16(u"its XML declaration names the encoding \"x-none\", which is not known, so it was read as Windows-1252, "
                                  u"the encoding the next save writes (\"\u00DF\u2013\" decided it, which as UTF-8 would read "
                                  u"\"\u07D6\" (NKo))");
        // A code page of single bytes named over UTF-8 of three or four
        // bytes: set aside, as the bytes contradict it.
        const auto contradicted = [&](const char* name) {
            return QStringLiteral("its XML declaration names the encoding \"%1\", which its bytes contradict: they are UTF-8 "
                                  "throughout and hold characters of three or four bytes, which text in \"%1\" holds only as "
                                  "garbled UTF-8, so it was read as UTF-8, as its bytes are (")
                       .arg(QLatin1String(name))
                   + euro + ")" + saves;
        };
        for (const char* name : {"windows-1252", "cp1252", "ISO-8859-1", "latin1", "ISO-8859-15", "KOI8-R"})
            QTest::addRow("%s declared over UTF-8 of three bytes", name)
                << "<?xml version='1.0' encoding='" + QByteArray(name) + "'?>" + utf8
                << "<?xml version='1.0' encoding='" + QString::fromLatin1(name) + "'?>" + body << contradicted(name);
        // Over UTF-8 of two-byte characters alone, the named single-byte code page stands, so é's
        // two bytes stay two characters, with no note.
        QTest::newRow("windows-1252 declared over UTF-8 of two bytes alone")
            << QByteArray("<?xml version='1.0' encoding='windows-1252'?><T>Caf\xC3\xA9</T>")
            << QString::fromUtf16(u"<?xml version='1.0' encoding='windows-1252'?><T>Caf\u00C3\u00A9</T>") << QString();
        // A code page of two bytes reads such bytes as its own.
        QTest::newRow("Shift_JIS declared over UTF-8 of three bytes")
            << QByteArray("<?xml version='1.0' encoding='Shift_JIS'?><T>\xE2\x82\xAC</T>")
            << QString::fromUtf16(u"<?xml version='1.0' encoding='Shift_JIS'?><T>\u7AC4\uFF6C</T>")
            << "read as \"Shift_JIS\", the encoding its XML declaration names" + saves;
        // Only the XML declaration can name an encoding; an attribute called encoding on an
        // element is ignored.
        QTest::newRow("an encoding named after the declaration is none")
            << QByteArray("<?xml version='1.0'?><T encoding='UTF-8'>Caf\xE9</T>")
            << QString::fromUtf16(u"<?xml version='1.0'?><T encoding='UTF-8'>Caf\u00E9</T>") << QString();
        // Empty bytes give empty text and no note.
        QTest::newRow("empty") << QByteArray() << "" << QString();
    }
    void decodeXmlFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(QString, note);
        const FileText read = DecodeXmlFile(bytes);
        QCOMPARE(read.text, expected);
        // The note is compared word for word, so the whole wording of every note is part of this
        // test.
        QCOMPARE(read.note, note);
    }

    // Where the bytes decided how a file was read, the other reading of the
    // same bytes: Windows-1252 of every byte for a UTF-8 reading; for a
    // Windows-1252 one, UTF-8 of each text and attribute value that holds a
    // UTF-8 character other than an accented capital or "\u00DF" before a
    // sign, nothing for such a value that is not UTF-8 throughout (never a
    // reading mixed of both), and the rest as read. None where a mark or a
    // declaration decided, or the other reading is the same.
    void otherReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readAs");
        QTest::addColumn<QString>("other");
        // read.other is the whole document read the other way. The UTF-8 value is read as UTF-8,
        // while the value that is not UTF-8 stays as first read.
        QTest::newRow("one value retyped in UTF-8 in a Windows-1252 file")
            << QByteArray("<T>Caf\xC3\xA9</T><U>M\xFCller \x80</U>") << "Windows-1252"
            << QString::fromUtf16(u"<T>Caf\u00E9</T><U>M\u00FCller \u20AC</U>");
        // A value that mixes UTF-8 with a stray Windows-1252 byte is emptied in the other reading
        // rather than partly converted.
        QTest::newRow("a value of characters of three bytes and a Windows-1252 letter is not UTF-8 throughout")
            << QByteArray("<T>\xE0\xA4\xB8\xE0\xA5\x85 \xE9</T>") << "Windows-1252" << "<T></T>";
        QTest::newRow("Caf\u00E9 25 \u03BCm retyped in UTF-8 reads so whole")
            << QByteArray("<T>Caf\xC3\xA9 25 \xCE\xBCm</T><U>M\xFCller</U>") << "Windows-1252"
            << QString::fromUtf16(u"<T>Caf\u00E9 25 \u03BCm</T><U>M\u00FCller</U>");
        // Values are found in attributes, with either kind of quote, and in element text. The
        // apostrophe inside the comment does not open a value.
        QTest::newRow("an attribute's value, and text after a comment")
            << QByteArray("<!-- it's --><T a='\xE2\x89\xA4 15' b=\"M\xFCller\">\xCE\xA9</T>") << "Windows-1252"
            << QString::fromUtf16(u"<!-- it's --><T a='\u2264 15' b=\"M\u00FCller\">\u03A9</T>");
        // KALÉ… holds only a capital before a sign and stays as read. The second value is emptied,
        // because its FC byte is not UTF-8.
        QTest::newRow("a capital before a sign is as read")
            << QByteArray("<T>KAL\xC9\x85</T><U>\xE2\x89\xA4 M\xFCller</U>") << "Windows-1252"
            << QString::fromUtf16(u"<T>KAL\u00C9\u2026</T><U></U>");
        QTest::newRow("\u0394 retyped in UTF-8 beside the old program's NESTL\u00C9\u00AE")
            << QByteArray("<T>Caf\xE9</T><U>NESTL\xC9\xAE</U><V>Soil \xCE\x94</V>") << "Windows-1252"
            << QString::fromUtf16(u"<T>Caf\u00E9</T><U>NESTL\u00C9\u00AE</U><V>Soil \u0394</V>");
        QTest::newRow("a letter in decomposed form retyped in UTF-8")
            << QByteArray("<T>Caf\xE9</T><U>Cafe\xCC\x81</U>") << "Windows-1252" << QString::fromUtf16(u"<T>Caf\u00E9</T><U>Cafe\u0301</U>");
        // UTF-8 throughout, its characters weighed more for Windows-1252:
        // every value read otherwise, the old program's too.
        QTest::newRow("both kinds, more for Windows-1252")
            << QByteArray("<T>CAF\xC9\x85</T><U a='JOS\xC9\x92S'>\xCE\x94</U>") << "Windows-1252"
            << QString::fromUtf16(u"<T>CAF\u0245</T><U a='JOS\u0252S'>\u0394</U>");
        // When no value would read differently, readAs and other are both empty.
        QTest::newRow("only capitals before signs and Windows-1252 letters: none")
            << QByteArray("<T>CAF\xC9\x92S \xE9</T>") << "" << "";
        // After a UTF-8 reading, the other reading is plain Windows-1252 of every byte.
        QTest::newRow("UTF-8 read, Windows-1252 the other") << QByteArray("<T>\xC2\xA3 500</T>") << "UTF-8"
                                                          << QString::fromUtf16(u"<T>\u00C2\u00A3 500</T>");
        QTest::newRow("characters of two bytes that all count for Windows-1252: none")
            << QByteArray("<T>NESTL\xC9\xAE</T><U>\xDF\x96</U>") << "" << "";
        QTest::newRow("UTF-8 read, a capital before a sign beside Latin-1")
            << QByteArray("<T>CAF\xC9\x92S \xC3\xA9</T>") << "UTF-8" << QString::fromUtf16(u"<T>CAF\u00C9\u2019S \u00C3\u00A9</T>");
        // A UTF-8 declaration that the bytes contradicted did not decide the reading, so the other
        // reading still applies value by value.
        QTest::newRow("Windows-1252 under a UTF-8 declaration")
            << QByteArray("<?xml version='1.0' encoding='UTF-8'?><T>Caf\xC3\xA9 \xE9</T><U>\xC2\xA3</U>") << "Windows-1252"
            << QString::fromUtf16(u"<?xml version='1.0' encoding='UTF-8'?><T></T><U>\u00A3</U>");
        // After a UTF-8 mark that the bytes contradict, the other reading drops the mark and
        // converts each value that is UTF-8.
        QTest::newRow("Windows-1252 after a UTF-8 mark") << QByteArray("\xEF\xBB\xBF<T>\xC3\xA9</T><U>\xE9</U>") << "Windows-1252"
                                                         << QString::fromUtf16(u"<T>\u00E9</T><U>\u00E9</U>");
        // A reading decided by a mark or a declaration that holds has no other reading.
        QTest::newRow("UTF-8 declared") << QByteArray("<?xml version='1.0' encoding='UTF-8'?><T>\xC2\xA3</T>") << "" << "";
        QTest::newRow("UTF-8 after a mark") << QByteArray("\xEF\xBB\xBF<T>\xC2\xA3</T>") << "" << "";
        QTest::newRow("Windows-1252 named") << QByteArray("<?xml version='1.0' encoding='cp1252'?><T>\xC3\xA9</T>") << "" << "";
        QTest::newRow("the program's own bytes") << QByteArray("<T>Caf\xE9 \x93ok\x94</T>") << "" << "";
        QTest::newRow("ASCII") << QByteArray("<T>Caf&#xE9;</T>") << "" << "";
    }
    void otherReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readAs);
        QFETCH(QString, other);
        const FileText read = DecodeXmlFile(bytes);
        QCOMPARE(read.other, other);
        QCOMPARE(QString(read.readAs), readAs);
        // otherAs is always the encoding that readAs is not, so only readAs comes from the table.
        if (!readAs.isEmpty())
            QCOMPARE(QString(read.otherAs), readAs == "UTF-8" ? QString("Windows-1252") : QString("UTF-8"));
    }

    // Whatever a value holds, the bytes the save writes read back as the
    // same text, quietly, and write again as the same bytes; bytes that read
    // back rightly stay as they are, and what would read as UTF-8 gets as
    // few character references as keep it from it.
    void encodedReadsBackAsWritten_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("bytes");   // as written; empty: not checked
        // CAFÉ’S keeps É and ’ as the single bytes C9 92, a pair the reader counts for
        // Windows-1252, so no reference is needed.
        QTest::newRow("CAF\u00C9\u2019S") << QString::fromUtf16(u"Proposed Bungalow CAF\u00C9\u2019S CORNER")
                                           << QByteArray("Proposed Bungalow CAF\xC9\x92S CORNER");
        QTest::newRow("Hauptstra\u00DF\u2013Nord") << QString::fromUtf16(u"Hauptstra\u00DF\u2013Nord") << QByteArray("Hauptstra\xDF\x96Nord");
        QTest::newRow("NITIN JOS\u00C9\u2019S") << QString::fromUtf16(u"NITIN JOS\u00C9\u2019S") << QByteArray("NITIN JOS\xC9\x92S");
        QTest::newRow("Stra\u00DF\u2013e") << QString::fromUtf16(u"Stra\u00DF\u2013e") << QByteArray("Stra\xDF\x96" "e");
        // Ã and © as Windows-1252 bytes C3 A9 would read as UTF-8 é, so the first is written as a
        // reference and the second keeps its byte.
        QTest::newRow("\u00C3\u00A9") << QString::fromUtf16(u"Caf\u00C3\u00A9") << QByteArray("Caf&#xC3;\xA9");
        QTest::newRow("\u00C2\u00A3 500") << QString::fromUtf16(u"\u00C2\u00A3 500") << QByteArray("&#xC2;\xA3 500");
        // Only the lead character gets a reference, which is enough to keep the following bytes
        // from reading as UTF-8.
        QTest::newRow("\u00E2\u20AC\u2122") << QString::fromUtf16(u"it\u00E2\u20AC\u2122s") << QByteArray("it&#xE2;\x80\x99s");
        QTest::newRow("\u00C3\u00A9\u00C3\u00A9") << QString::fromUtf16(u"\u00C3\u00A9\u00C3\u00A9")
                                                   << QByteArray("&#xC3;\xA9&#xC3;\xA9");
        // Characters outside Windows-1252 are always written as references.
        QTest::newRow("Devanagari") << QString::fromUtf16(u"\u0928\u093F\u0924\u093F\u0928 \u091C\u094B\u0936\u0940")
                                    << QByteArray("&#x928;&#x93F;&#x924;&#x93F;&#x928; &#x91C;&#x94B;&#x936;&#x940;");
        QTest::newRow("the program's letters and those that read as UTF-8")
            << QString::fromUtf16(u"Caf\u00E9 \u00C9\u2019 \u00C3\u00A9 \u0915 \u20AC") << QByteArray("Caf\xE9 \xC9\x92 &#xC3;\xA9 &#x915; \x80");
        QTest::newRow("CAF\u00C9\u2026 and CH\u00C2\u2026") << QString::fromUtf16(u"CAF\u00C9\u2026 CH\u00C2\u2026") << QByteArray("CAF\xC9\x85 CH\xC2\x85");
        QTest::newRow("a capital before a sign beside UTF-8 of Latin-1")
            << QString::fromUtf16(u"\u00C9\u2019\u00C3\u00A9") << QByteArray("\xC9\x92&#xC3;\xA9");
        QTest::newRow("\u00C3 before a sign") << QString::fromUtf16(u"\u00C3\u2026") << QByteArray("&#xC3;\x85");
        // Bytes UTF-8 of two bytes of any other character ("\u00CE\u00BC" is
        // "\u03BC") would be quoted both ways.
        QTest::newRow("\u00CE\u00BC") << QString::fromUtf16(u"25 \u00CE\u00BCm") << QByteArray("25 &#xCE;\xBCm");
        QTest::newRow("\u00D8\u00B1") << QString::fromUtf16(u"\u00D8\u00B15 mm") << QByteArray("&#xD8;\xB1" "5 mm");
        QTest::newRow("\u03BC") << QString::fromUtf16(u"25 \u03BCm") << QByteArray("25 &#x3BC;m");
        // What counts for Windows-1252 keeps its bytes: a control of UTF-8
        // ("\u00C2\u0081"), the old program's "\u00C9\u00AE" of "NESTL\u00C9\u00AE"
        // (IPA), "\u00CB\u2019" of "ZO\u00CB\u2019S" (a spacing modifier), "\u00DC\u2019"
        // (Syriac), a combining mark after no letter.
        QTest::newRow("a control beside a capital before a sign")
            << QString::fromUtf16(u"\u00C9\u2019 \u00C2\u0081") << QByteArray("\xC9\x92 \xC2\x81");
        QTest::newRow("a control in UTF-8 of a control") << QString::fromUtf16(u"\u00C2\u0081") << QByteArray("\xC2\x81");
        QTest::newRow("NESTL\u00C9\u00AE Store") << QString::fromUtf16(u"NESTL\u00C9\u00AE Store") << QByteArray("NESTL\xC9\xAE Store");
        QTest::newRow("ZO\u00CB\u2019S, D\u00DC\u2019S") << QString::fromUtf16(u"ZO\u00CB\u2019S D\u00DC\u2019S")
                                                   << QByteArray("ZO\xCB\x92S D\xDC\x92S");
        QTest::newRow("a combining mark after no letter") << QString::fromUtf16(u"5 \u00CC\u0081") << QByteArray("5 \xCC\x81");
        // What counts for UTF-8 gets a reference: Greek, Latin Extended-A,
        // Cyrillic, a combining mark after a letter, and a letter before one.
        QTest::newRow("\u00CE\u201D, \u0394 as Windows-1252") << QString::fromUtf16(u"Soil \u00CE\u201D 5 sq m")
                                                          << QByteArray("Soil &#xCE;\x94 5 sq m");
        QTest::newRow("\u00C5\u201A \u00C5\u201C \u00D1\u20AC") << QString::fromUtf16(u"\u00C5\u201A \u00C5\u201C \u00D1\u20AC")
                                                           << QByteArray("&#xC5;\x82 &#xC5;\x93 &#xD1;\x80");
        QTest::newRow("a combining mark after a letter") << QString::fromUtf16(u"e\u00CC\u0081") << QByteArray("e&#xCC;\x81");
        QTest::newRow("a combining mark after a letter of UTF-8")
            << QString::fromUtf16(u"\u00C3\u00A9\u00CC\u0081") << QByteArray("&#xC3;\xA9&#xCC;\x81");
        QTest::newRow("a combining mark after a letter that counts for Windows-1252")
            << QString::fromUtf16(u"\u00C9\u2026\u00CC\u0081") << QByteArray("\xC9\x85&#xCC;\x81");
        QTest::newRow("CAF\u00C9\u2026 beside \u00CE\u201D") << QString::fromUtf16(u"CAF\u00C9\u2026 \u00CE\u201D")
                                                        << QByteArray("CAF\xC9\x85 &#xCE;\x94");
        QTest::newRow("a control that is no UTF-8 keeps the other bytes")
            << QString::fromUtf16(u"\u00C9\u2019 \u0081") << QByteArray("\xC9\x92 \x81");
        // 20000 repetitions check that a long run still gets exactly one reference per pair.
        QTest::newRow("a long run") << QString::fromUtf16(u"\u00C3\u00A9").repeated(20000) << QByteArray("&#xC3;\xA9").repeated(20000);
    }
    void encodedReadsBackAsWritten()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, bytes);
        // Each value is tried both as element text and as an attribute value, since the reader
        // weighs both.
        for (const bool attribute : {false, true}) {
            const QString document = attribute ? "<?xml version = '1.0' ?><T a='" + value + "'/>"
                                               : "<?xml version = '1.0' ?><T>" + value + "</T>";
            const QByteArray written = EncodeXmlWindows1252(document);
            // contains, not equality: only the value's own bytes inside the written document are
            // checked, and the written bytes are printed if the check fails.
            QVERIFY2(written.contains(bytes), written.constData());
            const FileText read = DecodeXmlFile(written);
            // No note and no other reading: the reader took the bytes exactly as the writer meant
            // them.
            QCOMPARE(read.note, QString());
            QCOMPARE(read.other, QString());
            // The references read as their characters; written again, the
            // same bytes.
            QString text = read.text;
            // Replaces references one at a time from the first. Each replacement removes the match
            // it found, so the loop ends; only upper-case hex is matched, the form the rows above
            // write.
            static const QRegularExpression reference("&#x([0-9A-F]+);");
            QRegularExpressionMatch m;
            while ((m = reference.match(text)).hasMatch()) {
                const char32_t c = m.captured(1).toUInt(nullptr, 16);
                text.replace(m.capturedStart(), m.capturedLength(), QString::fromUcs4(&c, 1));
            }
            // With the references resolved, the text read equals the document written.
            QCOMPARE(text, document);
            // Encoding the resolved text again gives the same bytes, so a second save does not
            // change the file.
            QCOMPARE(EncodeXmlWindows1252(text), written);
        }
    }
    // Every character Windows-1252 gives of two bytes that are UTF-8 of two
    // (C2 to DF before 80 to BF), alone, after a letter, after itself, after
    // UTF-8 of a letter and before a combining mark: the save reads back as
    // the same text, quietly, and writes again as the same bytes.
    void everyTwoByteCharacterSavesToAFixedPoint()
    {
        static const QRegularExpression reference("&#x([0-9A-F]+);");
        const QString mark = QString::fromUtf16(u"\u00CC\u0081");   // CC 81, U+0301
        // lead C2 to DF and next 80 to BF cover every two-byte UTF-8 sequence, 30 times 64 = 1920
        // pairs, each tried in six surroundings.
        for (int lead = 0xC2; lead <= 0xDF; ++lead)
            for (int next = 0x80; next <= 0xBF; ++next) {
                // x is the two characters these two bytes are in Windows-1252.
                const QString x = DecodeWindows1252(QByteArray(1, char(lead)) + char(next));
                for (const QString& value : {x, " " + x, "A" + x, x + x, QString::fromUtf16(u"\u00C3\u00A9") + x, x + mark}) {
                    // The value appears both as an attribute and as element text in one document.
                    const QString document = "<?xml version = '1.0' ?><T a='" + value + "'>" + value + "</T>";
                    const QByteArray written = EncodeXmlWindows1252(document);
                    const FileText read = DecodeXmlFile(written);
                    QString text = read.text;
                    QRegularExpressionMatch m;
                    while ((m = reference.match(text)).hasMatch()) {
                        const char32_t c = m.captured(1).toUInt(nullptr, 16);
                        text.replace(m.capturedStart(), m.capturedLength(), QString::fromUcs4(&c, 1));
                    }
                    // label gives the pair in hex and the bytes written, so a failure points to
                    // its pair among the 1920.
                    const QByteArray label = QByteArray::number(lead, 16) + ' ' + QByteArray::number(next, 16) + ": " + written;
                    QVERIFY2(read.note.isEmpty() && read.other.isEmpty(), label.constData());
                    QVERIFY2(text == document, label.constData());
                    // The text as read, references still in it, is encoded again. References are
                    // plain ASCII, so the bytes must match the first save.
                    QVERIFY2(EncodeXmlWindows1252(read.text) == written, label.constData());
                }
            }
    }

    // A tag's name holds no reference: where its bytes alone would have the
    // file read as UTF-8, the first UTF-8 character of a value gets one.
    void aTagOfUtf8TextLeavesTheBytesNoUtf8()
    {
        // The tag name holds Ã and ©, whose bytes C3 A9 are UTF-8 of é and cannot be given a
        // reference inside a name. The writer puts a reference on the É of the first É’ instead
        // and leaves the second as bytes.
        const QString document = QString::fromUtf16(u"<T\u00C3\u00A9>\u00C9\u2019 \u00C9\u2019</T\u00C3\u00A9>");
        const QByteArray written = EncodeXmlWindows1252(document);
        QCOMPARE(written, QByteArray("<T\xC3\xA9>&#xC9;\x92 \xC9\x92</T\xC3\xA9>"));
        const FileText read = DecodeXmlFile(written);
        QCOMPARE(read.note, QString());
        QCOMPARE(read.other, QString());
        // The read text keeps "&#xC9;" literally, since decoding does not resolve references; only
        // the bytes decide the encoding.
        QCOMPARE(read.text, QString::fromUtf16(u"<T\u00C3\u00A9>&#xC9;\u2019 \u00C9\u2019</T\u00C3\u00A9>"));
    }
};

QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
