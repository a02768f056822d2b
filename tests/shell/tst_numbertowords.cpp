/*
 * Table-driven QtTest cases pin the exact text NumberToWords and DecimalToWords return, with
 * numbers grouped into crores, lakhs, thousands, hundreds, tens and units. NumberToWords rounds
 * half away from zero, spells each part and joins them. Non-numbers and values above 9999999999
 * get fixed texts instead of a failure. DecimalToWords spells only what follows the point: one
 * Zero per leading zero, then the remaining digits as a whole number. Each data slot feeds one
 * comparison slot that calls the function once per row.
 */
#include "shell/mdlConvertNumberToWord.h"

#include <QtTest>

using namespace mdlConvertNumberToWord;

// The expected texts keep every blank the words carry: the parts of a number
// are joined by one blank each, empty parts included.
class TestNumberToWords : public QObject {
    Q_OBJECT
private slots:
    // Which parts are empty depends on the digits, so each row's blank runs must match exactly;
    // 21, for example, reads as two empty parts followed by Twenty and One, hence two leading
    // blanks.
    void numberToWords_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << "0" << "   ";
        QTest::newRow("5") << "5" << "   Five";
        QTest::newRow("12") << "12" << "   Twelve";
        QTest::newRow("15") << "15" << "   fifteen";
        QTest::newRow("21") << "21" << "  Twenty One";
        QTest::newRow("30") << "30" << "  Thirty ";
        QTest::newRow("100") << "100" << " One Hundred  ";
        QTest::newRow("105") << "105" << " One Hundred  Five";
        QTest::newRow("112") << "112" << " One Hundred  Twelve";
        QTest::newRow("1000") << "1000" << "One Thousand   ";
        QTest::newRow("1234") << "1234" << "One Thousand Two Hundred Thirty Four";
        QTest::newRow("99999") << "99999" << "Ninety Nine Thousand Nine Hundred Ninety Nine";
        QTest::newRow("100000") << "100000" << "One Lakhs     ";
        QTest::newRow("150000") << "150000" << "One Lakhs  Fifty  Thousand   ";
        QTest::newRow("1234567") << "1234567" << "Twelve Lakhs  Thirty Four Thousand Five Hundred Sixty Seven";
        QTest::newRow("10000000") << "10000000" << "One Crores      ";
        QTest::newRow("12345678") << "12345678"
                                  << "One Crores  Twenty Three Lakhs  Forty Five Thousand Six Hundred Seventy Eight";
        // Above 99 crores the crore count itself is spelled with a lowercase 'hundred'; these rows
        // pin that casing as returned.
        QTest::newRow("1000000000") << "1000000000" << "One hundred  Crores      ";
        QTest::newRow("1234567890") << "1234567890"
                                    << "One hundred Twenty Three Crores  Forty Five Lakhs  Sixty Seven Thousand Eight Hundred Ninety ";
        QTest::newRow("9999999999") << "9999999999"
                                    << "Nine hundred Ninety Nine Crores  Ninety Nine Lakhs  Ninety Nine Thousand Nine Hundred Ninety Nine";
        // 10000000000 is the first value past the limit and gets a fixed text instead of words.
        QTest::newRow("10000000000") << "10000000000" << "More than 999 Crores";
        // A leading minus adds Minus as an extra leading part, while a leading plus adds nothing.
        QTest::newRow("-5") << "-5" << " Minus    Five";
        QTest::newRow("+5") << "+5" << "   Five";
        // The fraction is rounded away before spelling: 12.5 gives Thirteen and 12.4 gives Twelve.
        QTest::newRow("12.5") << "12.5" << "   Thirteen";
        QTest::newRow("12.4") << "12.4" << "   Twelve";
        // Non-numeric input gets a fixed text, while an empty value returns an empty string;
        // DecimalToWords returns a single blank for both.
        QTest::newRow("abc") << "abc" << "Non Numeric text";
        QTest::newRow("empty") << "" << "";

        // Further spellings and groups.
        QTest::newRow("11") << "11" << "   Elevan";
        QTest::newRow("19") << "19" << "   Ninteen";
        QTest::newRow("20") << "20" << "   Twenty";
        QTest::newRow("10") << "10" << "   Ten";
        QTest::newRow("thousand with teen") << "15000" << "fifteen Thousand   ";
        QTest::newRow("one lakh stays plural") << "100001" << "One Lakhs     One";

        // Signs, blanks, groups and rounding.
        QTest::newRow("trailing minus without Minus") << "5-" << "   Five";
        QTest::newRow("trailing plus") << "5+" << "   Five";
        QTest::newRow("blanks at the ends") << "  1234 " << "One Thousand Two Hundred Thirty Four";
        QTest::newRow("leading minus after blanks") << " -5" << " Minus    Five";
        // Commas are dropped from the whole part wherever they stand, so Western and Indian
        // grouping read as the same number; a comma at the end or after the point makes the value
        // non-numeric.
        QTest::newRow("thousands comma") << "1,234" << "One Thousand Two Hundred Thirty Four";
        QTest::newRow("Indian grouping") << "1,00,000" << "One Lakhs     ";
        QTest::newRow("negative half away from zero") << "-12.5" << " Minus    Thirteen";
        // Rounding happens before the parts are split, so 99999.5 becomes 100000 and is spelled as
        // one lakh.
        QTest::newRow("half rounds up into new group") << "99999.5" << "One Lakhs     ";
        QTest::newRow("leading point") << ".6" << "   One";
        QTest::newRow("leading zeros") << "007" << "   Seven";
        QTest::newRow("rounds above limit") << "9999999999.5" << "More than 999 Crores";
        // A negative value past the limit keeps its Minus part ahead of the fixed text.
        QTest::newRow("negative above limit") << "-10000000000" << " Minus More than 999 Crores";
        QTest::newRow("many digits") << "123456789012345678901234567890" << "More than 999 Crores";

        // No number: never a failure.
        QTest::newRow("two points") << "1.2.3" << "Non Numeric text";
        QTest::newRow("sign alone") << "-" << "Non Numeric text";
        QTest::newRow("point alone") << "." << "Non Numeric text";
        QTest::newRow("both signs") << "-5-" << "Non Numeric text";
        QTest::newRow("blanks only") << "   " << "Non Numeric text";
        QTest::newRow("comma at end") << "1," << "Non Numeric text";
        QTest::newRow("comma after point") << "1.2,3" << "Non Numeric text";
        QTest::newRow("inner blank") << "1 234" << "Non Numeric text";
        QTest::newRow("exponent") << "1E3" << "Non Numeric text";
    }
    void numberToWords()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(NumberToWords(value), expected);
    }

    // The flag column marks rows whose result must be empty. Only a value without a point gives an
    // empty string; non-numeric or empty input gives a single blank. An empty or all-zero fraction
    // gives ' Point Zero ' with a trailing blank, and digits after the leading zeros are read as
    // one number, so .50 is Fifty.
    void decimalToWords_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("nothing"); // no decimal point: an empty result
        QTest::newRow("12.05") << "12.05" << " Point Zero Five" << false;
        QTest::newRow("12.5") << "12.5" << " Point Five" << false;
        QTest::newRow("12.50") << "12.50" << " Point Fifty" << false;
        QTest::newRow("0.007") << "0.007" << " Point Zero Zero Seven" << false;
        QTest::newRow("12.0") << "12.0" << " Point Zero " << false;
        QTest::newRow("12.") << "12." << " Point Zero " << false;
        QTest::newRow("7") << "7" << "" << true;
        QTest::newRow("abc") << "abc" << " " << false;

        QTest::newRow("fraction read whole") << "0.123" << " Point One Hundred Twenty Three" << false;
        QTest::newRow("fraction with thousands") << "1.1234" << " Point One Thousand Two Hundred Thirty Four" << false;
        // The digits after the leading zeros go through the same whole-number spelling, so more
        // than ten of them reach the same limit text.
        QTest::newRow("fraction above 9999999999") << "1.12345678901" << " Point More than 999 Crores" << false;
        QTest::newRow("leading zeros before a large fraction") << "0.012345678901"
                                                                << " Point Zero More than 999 Crores" << false;
        // Signs and grouping in the whole part do not change the fraction words.
        QTest::newRow("trailing minus") << "12.5-" << " Point Five" << false;
        QTest::newRow("leading minus") << "-12.25" << " Point Twenty Five" << false;
        QTest::newRow("grouped whole part") << "1,234.75" << " Point Seventy Five" << false;
        QTest::newRow("all zeros") << "3.000" << " Point Zero " << false;
        QTest::newRow("no point with comma") << "1,234" << "" << true;
        QTest::newRow("two points") << "1.2.3" << " " << false;
        QTest::newRow("empty") << "" << " " << false;
    }
    void decimalToWords()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QFETCH(bool, nothing);
        const QString words = DecimalToWords(value);
        QCOMPARE(words, expected);
        // The isEmpty check keeps the no-point case apart from the single-blank result of invalid
        // input.
        QCOMPARE(words.isEmpty(), nothing);
    }
};

QTEST_GUILESS_MAIN(TestNumberToWords)
#include "tst_numbertowords.moc"
