/*
 * Table-driven QtTest cases pin the behaviour of the mdlProject input helpers: named character
 * sets and the rule check built on them, per-key filters, proper casing, the yes/no code, XML
 * escaping, amount checking and calculation, and the shared colour globals. Each check is a _data
 * slot that adds columns and rows, paired with a slot of the same name that QFETCHes each column
 * and compares one call against the row. The key filters and ProperCase also change the variable
 * they are given, so their tests compare that variable after the call. sharedColours writes
 * FormBackColor and never restores it, so it sits after every slot that could read it.
 */
#include "shell/mdlProject.h"

#include <QtTest>

using namespace mdlProject;

// Registers the enum with the meta-type system so QTest::addColumn and QFETCH can carry it as a
// column in checkAmountInput_data.
Q_DECLARE_METATYPE(mdlProject::AmountInputFault)

class TestMdlProject : public QObject {
    Q_OBJECT
private slots:
    // Each row maps a rule name to the exact character set InputRuleSet must return. The last rows
    // show that names match regardless of case, and that an unknown or empty name yields an empty
    // set rather than a failure.
    void inputRuleSets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("set");
        // alpha carries the apostrophe, which no other letter set here includes.
        QTest::newRow("alpha") << "alpha" << "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'";
        QTest::newRow("alphanumeric") << "alphanumeric" << "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QTest::newRow("numeric") << "numeric" << "0123456789";
        QTest::newRow("decimal") << "decimal" << "0123456789.";
        QTest::newRow("currency") << "currency" << "0123456789, .";
        QTest::newRow("spalphanumeric") << "spalphanumeric" << "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-& ";
        QTest::newRow("phone") << "phone" << "0123456789 ()-+";
        QTest::newRow("short") << "short" << "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@.";
        QTest::newRow("name") << "name" << "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.!@#$%^&*-()?{}[]+*|~`,><;= ";
        QTest::newRow("password") << "password" << "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
        QTest::newRow("ishtml") << "ishtml" << "<>/";
        // The sets are compared exactly, so repeated characters must stay in the returned string,
        // such as the second slash and the doubled angle brackets in invalid or the two asterisks
        // in name.
        QTest::newRow("invalid") << "invalid" << "<>/_0123456789!@#$%^&*-()?/{}[]+*|~`,><;=";
        QTest::newRow("amp") << "amp" << "[!@#$%^&*]`";
        QTest::newRow("name in capitals") << "DECIMAL" << "0123456789.";
        QTest::newRow("mixed case") << "SpAlphaNumeric" << "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-& ";
        // alphaint is not one of the names, so its set is empty; checkRule_data confirms it is not
        // a rule there either.
        QTest::newRow("unknown") << "alphaint" << "";
        QTest::newRow("empty name") << "" << "";
    }
    void inputRuleSets()
    {
        QFETCH(QString, name);
        QFETCH(QString, set);
        QCOMPARE(InputRuleSet(name), set);
    }

    // Each row says whether CheckRule finds at least one character of text in the rule's set. One
    // match suffices, as '12a' passing numeric shows, so this is a containment test and not a
    // whole-string validation.
    void checkRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("expected");
        const QStringList rules{"alpha", "alphanumeric", "numeric", "decimal", "currency", "spalphanumeric", "phone",
                                "short", "name", "password", "ishtml", "invalid", "amp"};
        // An empty text has no character to match, so every known rule returns false.
        for (const QString& rule : rules)
            QTest::newRow(qPrintable("empty text, " + rule)) << "" << rule << false;
        QTest::newRow("one digit suffices") << "12a" << "numeric" << true;
        QTest::newRow("letter under alpha") << "12a" << "alpha" << true;
        QTest::newRow("digits only under alpha") << "123" << "alpha" << false;
        QTest::newRow("rule name in capitals") << "abc" << "ALPHA" << true;
        // An unknown rule name gives an empty set, so no text can match it.
        QTest::newRow("unknown rule") << "abc" << "letters" << false;
        QTest::newRow("alphaint is not shared") << "123" << "alphaint" << false;
        // currency holds a blank and decimal does not, so a lone blank tells the two apart.
        QTest::newRow("blank in currency") << " " << "currency" << true;
        QTest::newRow("blank not in decimal") << " " << "decimal" << false;
        QTest::newRow("apostrophe is alpha") << "'" << "alpha" << true;
        QTest::newRow("percent under amp") << "50%" << "amp" << true;
        QTest::newRow("bracket under amp") << "[" << "amp" << true;
        QTest::newRow("minus not amp") << "-5" << "amp" << false;
        QTest::newRow("tag under ishtml") << "a<b" << "ishtml" << true;
        // Only ASCII letters are in the sets, so an accented letter fails alpha.
        QTest::newRow("accented letter not alpha") << QString::fromUtf16(u"\u00E9") << "alpha" << false;
        QTest::newRow("capital E not numeric") << "E" << "numeric" << false;
        // Every letter set holds both cases, so an exact comparison shows in
        // the characters that only fold to a letter.
        QTest::newRow("Kelvin sign is no k") << QString(QChar(0x212A)) << "alpha" << false;
        QTest::newRow("long s is no s") << QString(QChar(0x017F)) << "password" << false;
    }
    void checkRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, rule);
        QFETCH(bool, expected);
        QCOMPARE(CheckRule(text, rule), expected);
    }
    // Each row gives a key code and whether the decimal and numeric filters let it through; a
    // passing key comes back unchanged, any other becomes 0. Digits and Backspace pass both, the
    // full stop passes only the decimal filter, and everything else is swallowed, including Enter,
    // Tab, control codes, non-ASCII digits, codes above 0xFFFF and negatives.
    void keyFilters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("decimalPasses");
        QTest::addColumn<bool>("numericPasses");
        for (char d = '0'; d <= '9'; ++d)
            QTest::newRow(qPrintable(QStringLiteral("digit %1").arg(d))) << int(d) << true << true;
        QTest::newRow("full stop") << int('.') << true << false;
        QTest::newRow("Backspace") << 8 << true << true;
        QTest::newRow("letter a") << int('a') << false << false;
        QTest::newRow("letter E") << int('E') << false << false;
        QTest::newRow("minus") << int('-') << false << false;
        QTest::newRow("plus") << int('+') << false << false;
        QTest::newRow("comma") << int(',') << false << false;
        QTest::newRow("blank") << int(' ') << false << false;
        QTest::newRow("Enter") << 13 << false << false;
        QTest::newRow("Ctrl+C") << 3 << false << false;
        QTest::newRow("Ctrl+V") << 22 << false << false;
        QTest::newRow("Tab") << 9 << false << false;
        QTest::newRow("NUL") << 0 << false << false;
        QTest::newRow("non-ASCII digit") << 0x0966 << false << false;
        // 0x10000 + '1' has the code of '1' in its low 16 bits, so this row shows the filter does
        // not cut the code down to 16 bits before testing it.
        QTest::newRow("out of range") << 0x10000 + '1' << false << false;
        // -46 is the negated code of the full stop, so the sign is not dropped either.
        QTest::newRow("negative") << -46 << false << false;
    }
    // Each filter returns its result and also writes it back into the int it is passed, so the
    // return value and the variable are checked separately, each on its own copy of the key.
    void keyFilters()
    {
        QFETCH(int, key);
        QFETCH(bool, decimalPasses);
        QFETCH(bool, numericPasses);
        int decimalKey = key;
        QCOMPARE(FilterDecimalKey(decimalKey), decimalPasses ? key : 0);
        QCOMPARE(decimalKey, decimalPasses ? key : 0);
        int numericKey = key;
        QCOMPARE(FilterNumericKey(numericKey), numericPasses ? key : 0);
        QCOMPARE(numericKey, numericPasses ? key : 0);
    }
    void decimalFilterLetsASecondPointThrough()
    {
        // The filter looks at the key alone, not at the box's text.
        QString box;
        // Iterating a QByteArray covers its five characters and not the terminating NUL, so
        // exactly five keys are fed.
        for (const char c : QByteArray("1.2.3")) {
            int key = c;
            if (FilterDecimalKey(key) != 0)
                box += QChar(key);
        }
        QCOMPARE(box, QStringLiteral("1.2.3"));
    }

    // FilterSpecialKey turns each of #$%&*@^~ into 0 and returns every other tested key unchanged,
    // including punctuation such as ! - _ . ( ) [ ], a letter, a digit, the blank, Enter and
    // Backspace.
    void filterSpecialKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        for (const char c : QByteArray("#$%&*@^~"))
            QTest::newRow(qPrintable(QStringLiteral("swallows %1").arg(c))) << int(c) << 0;
        for (const char c : QByteArray("!-_.()[]a1 "))
            QTest::newRow(qPrintable(QStringLiteral("passes '%1'").arg(c))) << int(c) << int(c);
        QTest::newRow("passes Enter") << 13 << 13;
        QTest::newRow("passes Backspace") << 8 << 8;
    }
    void filterSpecialKey()
    {
        QFETCH(int, key);
        QFETCH(int, expected);
        // The key is passed as a const int, so this filter is checked only through its return
        // value, unlike the decimal and numeric filters.
        const int argument = key;
        QCOMPARE(FilterSpecialKey(argument), expected);
    }

    // Each row has the input, the returned proper-cased text, and the lowered text the passed
    // variable holds afterwards. A letter is raised at the start and after a blank, tab,
    // apostrophe, hyphen, dot or digit, so 'o'neil 2nd' gives O'Neil and 2Nd. The accented row
    // pins that only the accented letter at the very start rises, and that an accented letter acts
    // as a break that raises the next ASCII letter.
    void properCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("lowered");
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("apostrophe and digit") << "o'neil 2nd" << "O'Neil 2Nd" << "o'neil 2nd";
        QTest::newRow("hyphen, capitals") << "ABC-DEF" << "Abc-Def" << "abc-def";
        QTest::newRow("leading blank") << " ram shinde" << " Ram Shinde" << " ram shinde";
        QTest::newRow("mixed case words") << "sHIVAJI nAGAR" << "Shivaji Nagar" << "shivaji nagar";
        QTest::newRow("digits before letters") << "12th road" << "12Th Road" << "12th road";
        QTest::newRow("dotted initials") << "a.b.patil" << "A.B.Patil" << "a.b.patil";
        QTest::newRow("one letter") << "x" << "X" << "x";
        QTest::newRow("only the first accented letter rises") << QString::fromUtf16(u"\u00C9cole \u00E9t\u00E9")
                                                  << QString::fromUtf16(u"\u00C9Cole \u00E9T\u00E9")
                                                  << QString::fromUtf16(u"\u00E9cole \u00E9t\u00E9");
        QTest::newRow("tab separates") << "a\tb" << "A\tB" << "a\tb";
    }
    void properCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(QString, lowered);
        QString variable = text;
        QCOMPARE(ProperCase(variable), expected);
        // The variable ends up fully lowered, not proper-cased, so the call rewrites its argument
        // in place and returns a separate result.
        QCOMPARE(variable, lowered);
    }

    // YesNoCode gives 1 only when yes alone is set, 0 whenever no is set (both included), and 2
    // when neither is.
    void yesNoCode_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("no");
        QTest::addColumn<int>("expected");
        QTest::newRow("neither") << false << false << 2;
        QTest::newRow("yes") << true << false << 1;
        QTest::newRow("no") << false << true << 0;
        QTest::newRow("both") << true << true << 0;
    }
    void yesNoCode()
    {
        QFETCH(bool, yes);
        QFETCH(bool, no);
        QFETCH(int, expected);
        QCOMPARE(YesNoCode(yes, no), expected);
    }

    // XmlEscape replaces &, < and > with references in one pass, so the & of an entity it adds is
    // never escaped again, while an entity already present in the input is. Quotes, apostrophes
    // and other separators stay as they are.
    void xmlEscape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Plot 12" << "Plot 12";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("ampersand") << "A & B" << "A &amp; B";
        QTest::newRow("angle brackets") << "a<b>c" << "a&lt;b&gt;c";
        QTest::newRow("added entities not escaped again") << "<&>" << "&lt;&amp;&gt;";
        QTest::newRow("existing entity escaped again") << "&lt;" << "&amp;lt;";
        QTest::newRow("quotes stay") << "\"it's\"" << "\"it's\"";
        QTest::newRow("separators stay") << "a#b$$c^d" << "a#b$$c^d";
        // A parser reads a raw CR LF as LF; references keep both, and the
        // file one line.
        QTest::newRow("line breaks as references") << "a\r\nb\nc" << "a&#xD;&#xA;b&#xA;c";
    }
    void xmlEscape()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(XmlEscape(text), expected);
    }

    // CheckAmountInput reports one fault per value. Any letter, the apostrophe included, gives
    // Alpha, and letters are checked before special characters, as 'a%' shows. An empty value, a
    // lone minus and several points are all None, so the value need not be a well-formed number.
    void checkAmountInput_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<mdlProject::AmountInputFault>("expected");
        QTest::newRow("number") << "12.5" << AmountInputFault::None;
        QTest::newRow("empty") << "" << AmountInputFault::None;
        QTest::newRow("letter") << "12a" << AmountInputFault::Alpha;
        // E counts as a letter here, even though CalcAmountText reads 1E3 as a rate.
        QTest::newRow("exponent letter") << "1E3" << AmountInputFault::Alpha;
        QTest::newRow("per cent") << "12%" << AmountInputFault::Special;
        QTest::newRow("alpha checked first") << "a%" << AmountInputFault::Alpha;
        QTest::newRow("apostrophe is alpha") << "12'" << AmountInputFault::Alpha;
        QTest::newRow("minus passes") << "-" << AmountInputFault::None;
        QTest::newRow("two points pass") << "1.2.3" << AmountInputFault::None;
    }
    void checkAmountInput()
    {
        QFETCH(QString, value);
        QFETCH(mdlProject::AmountInputFault, expected);
        QCOMPARE(CheckAmountInput(value), expected);
    }

    // Each row multiplies value by rate and expects either no result or the product as text
    // without float noise, so 0.1 x 3 gives 0.3. Surrounding blanks are ignored and an exponent is
    // read, so 2 x 1E3 gives 2000. Empty or blank operands, malformed numbers, words such as 'Rs.
    // 5', brackets, and 1E200 x 1E200 (beyond the range of a double) give no result.
    void calcAmountText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("hasAmount");
        QTest::addColumn<QString>("amount");
        QTest::newRow("12 x 2.5") << "12" << "2.5" << true << "30";
        QTest::newRow("fraction kept") << "10.5" << "3" << true << "31.5";
        QTest::newRow("no float noise") << "0.1" << "3" << true << "0.3";
        QTest::newRow("blanks around") << " 4 " << "2" << true << "8";
        QTest::newRow("zero") << "0" << "7" << true << "0";
        QTest::newRow("rate as exponent") << "2" << "1E3" << true << "2000";
        QTest::newRow("empty rate") << "12" << "" << false << "";
        QTest::newRow("empty value") << "" << "2.5" << false << "";
        QTest::newRow("blank rate") << "12" << "  " << false << "";
        QTest::newRow("two points") << "1.2.3" << "2" << false << "";
        QTest::newRow("minus alone") << "-" << "2" << false << "";
        QTest::newRow("point alone") << "." << "2" << false << "";
        QTest::newRow("pasted words in rate") << "12" << "Rs. 5" << false << "";
        QTest::newRow("brackets") << "(5)" << "2" << false << "";
        QTest::newRow("product too large") << "1E200" << "1E200" << false << "";
    }
    void calcAmountText()
    {
        QFETCH(QString, value);
        QFETCH(QString, rate);
        QFETCH(bool, hasAmount);
        QFETCH(QString, amount);
        const auto result = CalcAmountText(value, rate);
        QCOMPARE(result.has_value(), hasAmount);
        // The text is compared only when a result is expected, since an empty optional has nothing
        // to dereference.
        if (hasAmount)
            QCOMPARE(*result, amount);
    }
    // A German default locale uses the comma as its decimal separator; the point must still be the
    // decimal mark and 1,5 must still be rejected, so the parse does not follow QLocale's default.
    void calcAmountIgnoresTheLocale()
    {
        // A default-constructed QLocale copies the current default, which is what the guard puts
        // back.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German));
        // The guard restores the locale even when a failing QCOMPARE returns from the slot early,
        // so later slots never run under German rules.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
        QCOMPARE(CalcAmountText("1.5", "3"), std::optional<QString>(QStringLiteral("4.5")));
        QCOMPARE(CalcAmountText("1,5", "3"), std::optional<QString>());
    }

    // FocusBackColor is a fixed value, while HeaderBackColor and FormBackColor start at 0 and can
    // be written. The write below is never undone, so any slot added after this one sees 0xF2F8FF.
    void sharedColours()
    {
        QCOMPARE(FocusBackColor, quint32(0xD3EBED));
        QCOMPARE(HeaderBackColor, quint32(0)); // until the main window sets it
        QCOMPARE(FormBackColor, quint32(0));
        FormBackColor = 0xF2F8FF;
        QCOMPARE(FormBackColor, quint32(0xF2F8FF));
    }
};

// QTEST_GUILESS_MAIN runs the private slots in declaration order under a QCoreApplication.
QTEST_GUILESS_MAIN(TestMdlProject)
#include "tst_mdlproject.moc"
