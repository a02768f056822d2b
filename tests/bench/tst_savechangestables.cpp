// The tables the save-changes harness judges saves by (bench/savechanges_tables.h):
// each example of the encoding table read as its row says, a value's two
// readings, the dates with their month by name, the tabs and line breaks
// around a value, which files' records and blocks differ in their facts, and
// what the notes on a record or block the file lacks, or on a part said to
// agree with one, claim.
#include "../../bench/savechanges_tables.h"

#include "ProposalDocs.h"
#include "TestSupport.h"

#include <QtTest>

using namespace savechanges;

namespace {

// Turns a UTF-16 literal into the bytes a UTF-8 file would hold, so rows can give characters by
// code point and still feed raw bytes to the tables; fromUtf16 with no size reads up to the
// terminating zero.
QByteArray utf8(const char16_t* text)
{
    return QString::fromUtf16(text).toUtf8();
}

} // namespace

// Qt Test runs each slot named X once for every row that X_data adds, and QFETCH pulls that row's
// columns by name and type. A slot with no _data partner, such as dateForms or cellForms, runs
// once and loops over its table itself.
class TestSaveChangesTables : public QObject {
    Q_OBJECT
private slots:
    // A file with no mark and no encoding named, in an ASCII proposal.
    void encodingTable_data()
    {
        // Each row gives the value's bytes, the row of the encoding table they must land on, and
        // whether that row sets the box.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("box");
        // Used only by the Windows-1252 row below. Its pairs are written as hex escapes, and an
        // escape takes every hex digit that follows it, so each pair is followed by a blank or a
        // letter that is not a hex digit.
        const QByteArray w1252Accents("CAF\xC9\x85 ANDR\xC9\x84 FRAN\xC7\x96 JOS\xC9\x92S NESTL\xC9\xAE ZO\xCB\x92S D\xDC\x92S CH\xC2\x85 "
                                      "Hauptstra\xDF\x96Nord");
        // Row 0 is the only row without a character beyond ASCII, and it sets no box.
        QTest::newRow("ASCII alone") << QByteArray("Row Houses 2") << 0 << false;
        // Row 1 covers characters of three or four UTF-8 bytes: symbols, Devanagari, an emoji, a
        // curly apostrophe. All of them expect the box set.
        QTest::newRow("\u2264 15 m retyped in UTF-8") << utf8(u"\u2264 15 m") << 1 << true;
        QTest::newRow("Docs \u2713") << utf8(u"Docs \u2713") << 1 << true;
        QTest::newRow("\u20B9 500 paid") << utf8(u"\u20B9 500 paid") << 1 << true;
        QTest::newRow("a Devanagari name") << utf8(u"\u0928\u093F\u0924\u093F\u0928") << 1 << true;
        QTest::newRow("an emoji") << utf8(u"Plot \U0001F3E0") << 1 << true;
        QTest::newRow("Rue de l\u2019\u00C9glise") << utf8(u"Rue de l\u2019\u00C9glise") << 1 << true;
        // The old program's pair next to a three-byte UTF-8 character still expects row 1. The
        // two-byte mixes further down expect row 4, so the longer character decides the row here.
        QTest::newRow("the old program's text beside \u2264 in UTF-8") << QByteArray("KAL\xC9\x85 ") + utf8(u"\u2264") << 1 << true;
        // Characters of two bytes that all count for UTF-8.
        QTest::newRow("Caf\u00E9 in UTF-8, \u00C3\u00A9") << utf8(u"Caf\u00E9") << 2 << true;
        QTest::newRow("\u00A3 500 in UTF-8, \u00C2\u00A3") << utf8(u"\u00A3 500") << 2 << true;
        QTest::newRow("Jos\u00E9 M\u00FCller in UTF-8") << utf8(u"Jos\u00E9 M\u00FCller") << 2 << true;
        QTest::newRow("a lone \u03BC") << utf8(u"25 \u03BCm") << 2 << true;
        QTest::newRow("Soil \u0394 5 sq m, \u00CE\u201D") << utf8(u"Soil \u0394 5 sq m") << 2 << true;
        QTest::newRow("2 \u03A9") << utf8(u"2 \u03A9") << 2 << true;
        QTest::newRow("Wroc\u0142aw, \u015Aw., Latin Extended-A") << utf8(u"Wroc\u0142aw, \u015Aw.") << 2 << true;
        QTest::newRow("C\u0153ur, \u00C5\u201C") << utf8(u"C\u0153ur") << 2 << true;
        QTest::newRow("\u0416\u0438\u043B\u043E\u0439, \u0440") << utf8(u"\u0416\u0438\u043B\u043E\u0439 \u0440") << 2 << true;
        QTest::newRow("Armenian, Hebrew and Arabic") << utf8(u"\u0531 \u05D0 \u0634 \u0750") << 2 << true;
        // A combining mark after a letter counts for UTF-8. Compare the row below that puts a mark
        // after a blank, which expects row 3.
        QTest::newRow("a letter in decomposed form") << utf8(u"Cafe\u0301") << 2 << true;
        QTest::newRow("marks on a letter in decomposed form") << utf8(u"e\u0323\u0302") << 2 << true;
        // The old program's DR\u00C4\u201D is C4 94, U+0114, of Latin Extended-A.
        QTest::newRow("DR\u00C4\u201D") << QByteArray("DR\xC4\x94") << 2 << true;
        // Characters of two bytes that all count for Windows-1252.
        QTest::newRow("the old program's accented capitals") << w1252Accents << 3 << false;
        QTest::newRow("NESTL\u00C9\u00AE, IPA") << QByteArray("NESTL\xC9\xAE Store") << 3 << false;
        // The same two bytes that count for UTF-8 after a letter count for Windows-1252 after a
        // blank.
        QTest::newRow("a combining mark after no letter") << QByteArray("5 \xCC\x81") << 3 << false;
        // This is well-formed UTF-8 from utf8(), yet the table puts Thaana on row 3, so validity
        // alone does not pick the row.
        QTest::newRow("Thaana") << utf8(u"\u0780") << 3 << false;
        // Both kinds.
        QTest::newRow("the old program's text beside Caf\u00E9 in UTF-8") << QByteArray("CAF\xC9\x85 ") + utf8(u"Caf\u00E9") << 4 << true;
        QTest::newRow("the old program's text beside \u0394 in UTF-8")
            << QByteArray("CAF\xC9\x85 JOS\xC9\x92S ") + utf8(u"\u0394") << 4 << true;
        // The mark after a blank counts for Windows-1252 and the mark after e counts for UTF-8, so
        // the value holds both kinds.
        QTest::newRow("a combining mark after no letter beside one after a letter") << utf8(u"5 \u0301 e\u0301") << 4 << true;
        // Not UTF-8.
        QTest::newRow("Caf\u00E9 25 \u03BCm retyped in part") << QByteArray("Caf\xE9 25 \xCE\xBCm") << 5 << true;
        QTest::newRow("a Windows-1252 file with one value in UTF-8")
            << QByteArray("Caf\xE9 ") + utf8(u"\u2264 15 m") << 5 << true;
        QTest::newRow("a character cut short") << QByteArray("a \xE2\x89") << 5 << true;
        QTest::newRow("a character written long") << QByteArray("a \xC0\xAF") << 5 << true;
        QTest::newRow("a surrogate") << QByteArray("a \xED\xA0\x80") << 5 << true;
    }
    void encodingTable()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, row);
        QFETCH(bool, box);
        // Wraps the value as the title of a minimal proposal, with no byte-order mark and no
        // encoding named, as the comment on the data slot says. The version is single-quoted and
        // the file ends in CR LF.
        const QByteArray file = "<?xml version = '1.0' ?><INWARDINFO><SECTION-I><TITLE>" + value + "</TITLE></SECTION-I></INWARDINFO>\r\n";
        const TableRow got = ReadingByTable(file);
        QCOMPARE(got.row, row);
        QCOMPARE(got.box, box);
        // The expected reading follows from the row alone. Rows 1 and 2 give Utf8, rows 3 and 5
        // give Windows1252, and rows 0 and 4 give Either. For example, row 4 falls through both
        // tests to Reading::Either.
        const Reading reading = row == 1 || row == 2 ? Reading::Utf8 : row == 3 || row == 5 ? Reading::Windows1252 : Reading::Either;
        QCOMPARE(got.reading, reading);
        // Rows 1, 2 and 4 name the characters that decide them.
        QCOMPARE(got.deciding.isEmpty(), row != 1 && row != 2 && row != 4);
    }

    // A value's two readings, as a note quotes them: Windows-1252, and its
    // bytes read strictly as UTF-8, or none; whether a character of it is
    // UTF-8, and whether none of them counts for UTF-8.
    void valueReadings_data()
    {
        // Each row gives the raw bytes, both strings a note would quote, and the two flags
        // described above.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("windows1252");
        QTest::addColumn<QString>("utf8");   // "-": not UTF-8
        QTest::addColumn<bool>("sequence");
        QTest::addColumn<bool>("oldProgram");
        // The two UTF-8 bytes of μ read as two separate Windows-1252 characters in the first
        // reading, and as μ itself in the strict reading.
        QTest::newRow("25 \u03BCm in UTF-8") << utf8(u"25 \u03BCm") << QString::fromUtf16(u"25 \u00CE\u00BCm") << QString::fromUtf16(u"25 \u03BCm")
                                            << true << false;
        QTest::newRow("\u2264 15 m in UTF-8") << utf8(u"\u2264 15 m") << QString::fromUtf16(u"\u00E2\u2030\u00A4 15 m")
                                             << QString::fromUtf16(u"\u2264 15 m") << true << false;
        // The strict reading fails on the lone Latin-1 byte, so the row expects "-". The sequence
        // flag still holds because the μ pair inside is well-formed.
        QTest::newRow("Caf\u00E9 25 \u03BCm, in part") << QByteArray("Caf\xE9 25 \xCE\xBCm") << QString::fromUtf16(u"Caf\u00E9 25 \u00CE\u00BCm")
                                                     << QStringLiteral("-") << true << false;
        // A single Latin-1 byte forms no sequence, so both flags are false and there is no UTF-8
        // reading.
        QTest::newRow("Caf\u00E9 in Windows-1252") << QByteArray("Caf\xE9") << QString::fromUtf16(u"Caf\u00E9") << QStringLiteral("-") << false
                                                 << false;
        // These bytes are valid UTF-8, giving the letter the row expects, and they are also marked
        // as the old program's.
        QTest::newRow("the old program's KAL\u00C9\u2026") << QByteArray("KAL\xC9\x85") << QString::fromUtf16(u"KAL\u00C9\u2026")
                                                        << QString::fromUtf16(u"KAL\u0245") << true << true;
        // The old program's flag holds even when the strict reading fails because of the Latin-1 ü
        // beside it.
        QTest::newRow("the old program's NESTL\u00C9\u00AE beside M\u00FCller") << QByteArray("NESTL\xC9\xAE M\xFCller")
                                                                          << QString::fromUtf16(u"NESTL\u00C9\u00AE M\u00FCller")
                                                                          << QStringLiteral("-") << true << true;
        // This is also a capital followed by a well-formed pair, but it is not marked as the old
        // program's. Compare the row above.
        QTest::newRow("the old program's DR\u00C4\u201D, of Latin Extended-A") << QByteArray("DR\xC4\x94") << QString::fromUtf16(u"DR\u00C4\u201D")
                                                                         << QString::fromUtf16(u"DR\u0114") << true << false;
        QTest::newRow("Jos\u00E9 in decomposed form") << utf8(u"Jose\u0301") << QString::fromUtf16(u"Jose\u00CC\u0081")
                                                   << QString::fromUtf16(u"Jose\u0301") << true << false;
        // A combining mark after a blank is marked as the old program's. The same mark after a
        // letter, in the row above, is not.
        QTest::newRow("a combining mark after no letter") << QByteArray("5 \xCC\x81") << QString::fromUtf16(u"5 \u00CC\u0081")
                                                          << QString::fromUtf16(u"5 \u0301") << true << true;
        // Pure ASCII reads the same both ways and sets neither flag.
        QTest::newRow("ASCII") << QByteArray("Plot 12") << QStringLiteral("Plot 12") << QStringLiteral("Plot 12") << false << false;
    }
    void valueReadings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, windows1252);
        QFETCH(QString, utf8);
        QFETCH(bool, sequence);
        QFETCH(bool, oldProgram);
        const ValueReadings r = ReadingsOf(bytes);
        QCOMPARE(r.windows1252, windows1252);
        // value_or turns an empty optional into "-", so the column can state "not UTF-8" as a
        // plain string. No row's strict reading is "-" itself.
        QCOMPARE(r.utf8.value_or(QStringLiteral("-")), utf8);
        QCOMPARE(r.sequence, sequence);
        QCOMPARE(r.oldProgram, oldProgram);
    }

    // Each form read names a real date, and a weekday it names is that
    // date's.
    void dateForms()
    {
        // Forms with an empty date are forms the program does not read, so only read forms are
        // checked.
        for (const DateForm& f : DateForms()) {
            if (f.date.isEmpty())
                continue;
            // QDate::fromString returns an invalid date when the text does not fit dd/MM/yyyy or
            // names no real day, and QVERIFY2 then reports the written form.
            const QDate date = QDate::fromString(f.date, QStringLiteral("dd/MM/yyyy"));
            QVERIFY2(date.isValid(), qPrintable(f.written));
            // Loops over weekdays 1 (Monday) to 7 (Sunday). The C locale's short names make the
            // test independent of the machine's language. contains() matches substrings, so a full
            // name such as Saturday is caught by its short prefix.
            for (int d = 1; d <= 7; ++d)
                if (f.written.contains(QLocale::c().dayName(d, QLocale::ShortFormat)))
                    QVERIFY2(date.dayOfWeek() == d, qPrintable(f.written));
        }
    }

    // What a save may write of a date form: the date it gives, or the form
    // as written; for a form not read, anything but a date of its month.
    void wrongDate_data()
    {
        // Each row gives a written form looked up in DateForms(), what a save put there, and
        // whether WrongDate must call that wrong.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("wrong");
        // The saved value is the very date the read form gives, so it is accepted.
        QTest::newRow("read") << "05-JUL-14" << "05/07/2014" << false;
        QTest::newRow("kept as written") << "Saturday, 5 July 2014" << "Saturday, 5 July 2014" << false;
        // Same day and month as the read form, but in another century, so it is wrong.
        QTest::newRow("the century guessed otherwise") << "05-JUL-14" << "05/07/1914" << true;
        // A read form left empty is wrong. Compare the unread "July 2014" below, where empty is
        // accepted.
        QTest::newRow("left empty") << "Sept 5, 2014" << "" << true;
        QTest::newRow("day and month the other way") << "Jul 5 2014" << "07/05/2014" << true;
        // The form names no day, so any date inside its month is invented and therefore wrong.
        QTest::newRow("no day: a day made up") << "Jul 2014" << "01/07/2014" << true;
        QTest::newRow("no day: not read") << "July 2014" << "" << false;
        // The current date is used because it lies outside the form's month, and any date outside
        // the month passes for an unread form.
        QTest::newRow("no day: today's date given") << "Jul-14" << QDate::currentDate().toString("dd/MM/yyyy") << false;
        // The form's two year digits end up as the day of a date in the form's month, so this one
        // is wrong.
        QTest::newRow("no day: the year taken for a day") << "Jul-14" << "14/07/2026" << true;
    }
    void wrongDate()
    {
        QFETCH(QString, written);
        QFETCH(QString, saved);
        QFETCH(bool, wrong);
        DateForm form;
        // Linear search over the table. A later form with the same text would replace an earlier
        // one.
        for (const DateForm& f : DateForms())
            if (f.written == written)
                form = f;
        // A default DateForm has an empty written text, so this fails the row when the table does
        // not hold the form.
        QVERIFY2(!form.written.isEmpty(), qPrintable(written));
        QCOMPARE(WrongDate(form, saved), wrong);
    }

    // Each cell form is the value with blanks, tabs and line breaks around
    // it; one has a blank alone after it, as "PAYORDER " has.
    void cellForms()
    {
        // For each sample value, every cell form must differ from the value and trim back to it
        // exactly. At least one form must be the value with a single blank after it.
        for (const QString& x : {QStringLiteral("4259"), QStringLiteral("21/07/2014"), QStringLiteral("1"), QStringLiteral("PAYORDER")}) {
            bool blankAfter = false;
            for (const auto& [kind, text] : CellForms(x)) {
                QVERIFY2(text != x, qPrintable(kind));
                QCOMPARE(convert::TrimValueBlanks(text), x);
                // Once set, blankAfter stays set; the check after the inner loop needs just one
                // such form.
                blankAfter = blankAfter || text == x + QLatin1Char(' ');
            }
            QVERIFY(blankAfter);
        }
    }

    // The free texts keep the tabs and line breaks around them; every value
    // the program reads otherwise takes them for blanks.
    void freeText_data()
    {
        // Each row gives an element path, a part within its value (empty for the whole value), the
        // value, and whether FreeText counts it as free text.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("free");
        // Only the section number and element are appended, so "I/FPNO" becomes
        // INWARDINFO/SECTION-I/FPNO.
        const QString section = "INWARDINFO/SECTION-";
        QTest::newRow("a plot number") << section + "I/FPNO" << "" << "4" << true;
        QTest::newRow("the village number") << section + "I/SECTOR" << "" << "103" << false;
        // These two rows share path and value and differ only in part, yet expect opposite
        // answers, so the part decides.
        QTest::newRow("the professional's code") << section + "I/ARCHINFO" << "0" << "LE#Joshi#Anil##CA/1234" << false;
        QTest::newRow("the professional's registration") << section + "I/ARCHINFO" << "4" << "LE#Joshi#Anil##CA/1234" << true;
        QTest::newRow("the plot area") << section + "I/THREE-TEXT" << "0" << "500#450#450" << false;
        QTest::newRow("19 b's carried answer") << section + "V/TWOONE-TEXT" << "1" << "14#2#2#5" << false;
        QTest::newRow("the development rights") << section + "III/ELEVEN-TEXT" << "2" << "396#1548#40#38" << true;
        QTest::newRow("a payment's area") << "INWARDINFO/PAYMENTDETAIL/AREADEVRESI" << "" << "0" << false;
        QTest::newRow("a cheque's number") << "INWARDINFO/PAYMENTDETAIL/DRAFTCHQNO" << "" << "843190" << true;
        // Empty fields between the "#" marks still count as parts of the value.
        QTest::newRow("the trees of 9 a") << "INWARDINFO/ANNEXUREB/Section9a3536" << "3" << "2###3#1" << true;
        QTest::newRow("a 7/12 survey number") << "INWARDINFO/NTS/a712Extract/Extract1/Static" << "0" << "45#2/B#12/03/2009" << true;
        QTest::newRow("a 7/12 ferfar number") << "INWARDINFO/NTS/a712Extract/Extract1/Static" << "3" << "45#2/B#12/03/2009#F-100" << true;
        QTest::newRow("a property card's count of owners") << "INWARDINFO/NTS/PRC/PRC1/Static" << "3" << "2274#60#27/02/2008#2" << false;
        QTest::newRow("an owner's status") << "INWARDINFO/NTS/PRC/PRC1/OWNER2" << "1" << "Yogesh#PAH#3#H - Holder" << false;
        QTest::newRow("a ULC order's kind") << "INWARDINFO/NTS/ULCORDER-SCRUTINY/EXTRACT-1/ULCORDER" << "1" << "A#1#ULC/1#R" << false;
        QTest::newRow("a ULC order's number") << "INWARDINFO/NTS/ULCORDER-SCRUTINY/EXTRACT-1/ULCORDER" << "2" << "A#1#ULC/1#R" << true;
        QTest::newRow("an 8(4) plot's area") << "INWARDINFO/NTS/ULCORDER-SCRUTINY/EXTRACT-1/US-84-PLOT-2" << "3" << "V#T#7#120" << false;
        QTest::newRow("an 8(4) plot's green belt") << "INWARDINFO/NTS/ULCORDER-SCRUTINY/EXTRACT-1/US-84-PLOT-2" << "6" << "V#T#7#120" << true;
        // Same path and part 16 as the next row, but the value's first field is 1 here and 2
        // there, and the answers differ. FreeText reads the value as well as the path and part.
        QTest::newRow("the plots of a plotting scheme")
            << "INWARDINFO/NTS/ULCORDER-SCRUTINY/EXTRACT-1/ULC-US-20a1" << "16" << "1#1##IN1#05/03/2009" << false;
        QTest::newRow("the figure of another scheme")
            << "INWARDINFO/NTS/ULCORDER-SCRUTINY/EXTRACT-1/ULC-US-20a1" << "16" << "2#1##IN1#05/03/2009" << true;
        // The plot relation uses its own separators "^#^", "$-$" and "@->", and gives dotted
        // parts. Only the name part counts as free text; the count part and the whole value do
        // not.
        QTest::newRow("a relation's plot name") << "INWARDINFO/PLOT-REL" << "2.0.1" << "2^#^2^#^1$-$North$-$1@->" << true;
        QTest::newRow("a relation's plot count") << "INWARDINFO/PLOT-REL" << "2.0.2" << "2^#^2^#^1$-$North$-$1@->" << false;
        QTest::newRow("the whole relation") << "INWARDINFO/PLOT-REL" << "" << "2^#^2^#^1$-$North$-$1@->" << false;
        QTest::newRow("a revised rule's figure") << "INWARDINFO/DISC-REV/RULE-3" << "1" << "1212.00#1117.00#x" << false;
        QTest::newRow("a revised rule's text") << "INWARDINFO/DISC-REV/RULE-3" << "2" << "1212.00#1117.00#x" << true;
    }
    void freeText()
    {
        QFETCH(QString, path);
        QFETCH(QString, part);
        QFETCH(QString, value);
        QFETCH(bool, free);
        QCOMPARE(FreeText(path, part, value), free);
    }

    void differInFacts_data()
    {
        // Each row gives the text of an NTS part, or a whole golden file, and whether its records
        // and blocks differ in their facts.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("differ");
        // Records a and b differ in survey number, area and owner. sameAsA repeats a's contents
        // under Extract2, so a change of record name alone does not make records differ.
        const QString a = "<Extract1><Static>45#2/B#12/03/2009#F-100#1#1250.5#0</Static><OWNER1>Owner A#Sign#1</OWNER1></Extract1>";
        const QString b = "<Extract2><Static>46#2/B#12/03/2009#F-100#1#88.25#0</Static><OWNER1>Owner B#Sign#1</OWNER1></Extract2>";
        const QString sameAsA = "<Extract2><Static>45#2/B#12/03/2009#F-100#1#1250.5#0</Static><OWNER1>Owner A#Sign#1</OWNER1></Extract2>";
        // Blocks work like the records: blockSame holds blockA's area division under EXTRACT-2.
        const QString blockA = "<EXTRACT-1 DOCTYPE = '712' ><AREADIVISION>Owner A#1250.5#0</AREADIVISION></EXTRACT-1>";
        const QString blockB = "<EXTRACT-2 DOCTYPE = '712' ><AREADIVISION>Owner B#88.25#0</AREADIVISION></EXTRACT-2>";
        const QString blockSame = "<EXTRACT-2 DOCTYPE = '712' ><AREADIVISION>Owner A#1250.5#0</AREADIVISION></EXTRACT-2>";
        QTest::newRow("records and blocks of their own") << a + b + blockA + blockB << true;
        // A single pair that is alike, of records or of blocks, makes the answer false even though
        // the other pair differs.
        QTest::newRow("two records alike") << a + sameAsA + blockA + blockB << false;
        QTest::newRow("two blocks alike") << a + b + blockA + blockSame << false;
        // QString(a) makes a copy because replace() changes the string it is called on. The same
        // facts under PRC1 are expected to differ from the Extract1 record.
        QTest::newRow("a card like an extract") << a + QString(a).replace("Extract1", "PRC1") << true;
        QTest::newRow("none") << QStringLiteral("<NTS></NTS>") << false;
        // The golden proposals are read from their fixture files as Windows-1252 text, as a file
        // with no encoding named is read.
        QTest::newRow("the golden file of two of each")
            << convert::DecodeWindows1252(testsupport::FileBytes(testsupport::fixturePath("proposals/full.xml"))) << true;
        QTest::newRow("the golden file of the shape real ones have")
            << convert::DecodeWindows1252(testsupport::FileBytes(testsupport::fixturePath("proposals/realistic.xml"))) << true;
        QTest::newRow("the golden file whose every block holds an 8(4) order")
            << convert::DecodeWindows1252(testsupport::FileBytes(testsupport::fixturePath("proposals/filled.xml"))) << true;
    }
    void differInFacts()
    {
        QFETCH(QString, text);
        QFETCH(bool, differ);
        QCOMPARE(DifferInFacts(text), differ);
    }

    // A note on a record or block the file lacks, made for its parts: the
    // one made, its list, how many the list holds, the counts quoted.
    void madeClaim_data()
    {
        // Each row gives a note, and the claim MadeClaimOf must find in it: the name made, its
        // list, the count the list holds, and the quoted counts as element="text". An empty name
        // means no claim.
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("held");
        QTest::addColumn<QStringList>("counts");
        // The common ending of every "made" note. %1 is the name made in the missing one's place.
        const QString made = QStringLiteral("; %1 was made in its place for the parts taken there, as the notes on them say; the next save writes it");
        // Only NOOFEXTRACT is a quoted count here. The records' count in the note is not quoted,
        // so it does not appear in counts.
        QTest::newRow("a block, by the section's count and the records")
            << QStringLiteral("the file holds no EXTRACT-4: NTS/ULCORDER-SCRUTINY holds 11 blocks, where NOOFEXTRACT \"12\" and the file's 12 "
                              "records, a block each, count more")
                   + made.arg("EXTRACT-4")
            << "EXTRACT-4" << "NTS/ULCORDER-SCRUTINY" << 11 << QStringList{"NOOFEXTRACT=\"12\""};
        QTest::newRow("a record, by its list's count and the plot relation")
            << QStringLiteral("the file holds no Extract2: NTS/a712Extract holds 8 records, where NoOfExtract \"9\" and the plot relation's 9 "
                              "count more")
                   + made.arg("Extract2")
            << "Extract2" << "NTS/a712Extract" << 8 << QStringList{"NoOfExtract=\"9\""};
        // A note that rests only on the records quotes no count element, so the expected list is
        // empty.
        QTest::newRow("one block, by the records alone")
            << QStringLiteral("the file holds no EXTRACT-2: NTS/ULCORDER-SCRUTINY holds 1 block, where the file's 2 records, a block each, count more")
                   + made.arg("EXTRACT-2")
            << "EXTRACT-2" << "NTS/ULCORDER-SCRUTINY" << 1 << QStringList();
        // The blank inside the quotes is kept, so the quoted count reads " 3" and not "3".
        QTest::newRow("a count written with blanks")
            << QStringLiteral("the file holds no PRC3: NTS/PRC holds 2 records, where NoOfPRC \" 3\" count more") + made.arg("PRC3") << "PRC3"
            << "NTS/PRC" << 2 << QStringList{"NoOfPRC=\" 3\""};
        // The ending names Extract3 while the note says Extract2 is missing, and no claim is
        // expected.
        QTest::newRow("another record's name after the first")
            << QStringLiteral("the file holds no Extract2: NTS/a712Extract holds 8 records, where NoOfExtract \"9\" count more") + made.arg("Extract3")
            << QString() << QString() << -1 << QStringList();
        // A note that leaves the missing record out, with no "made" ending, gives no claim.
        QTest::newRow("a denial, no record made") << QStringLiteral("the file holds no Extract3; the next save leaves it out") << QString() << QString()
                                                  << -1 << QStringList();
    }
    void madeClaim()
    {
        QFETCH(QString, said);
        QFETCH(QString, name);
        QFETCH(QString, list);
        QFETCH(int, held);
        QFETCH(QStringList, counts);
        const std::optional<MadeClaim> claim = MadeClaimOf(said);
        // An empty expected name stands for std::nullopt, so such rows stop after this check.
        QCOMPARE(claim.has_value(), !name.isEmpty());
        if (!claim)
            return;
        QCOMPARE(claim->name, name);
        QCOMPARE(claim->list, list);
        QCOMPARE(claim->held, held);
        QStringList got;
        // Flattens each count into element="quoted" so the whole list compares in one QCOMPARE.
        for (const auto& [element, quoted] : claim->counts)
            got << element + QLatin1Char('=') + quoted;
        QCOMPARE(got, counts);
    }

    // A note saying a part agrees with what the rest of the file says of a
    // record or block: each part, as quoted, and the one it is said to
    // agree with.
    void agreeClaims_data()
    {
        // Each row gives a note and the claims AgreeClaimsOf must find, each as part|quoted|block
        // it agrees with.
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("claims");
        // %1 says where the taken part was placed and %2 gives the agreement clause. Both are
        // filled by one arg(a, b) call, which substitutes in one pass, so a "%" inside the first
        // text would not be filled in again.
        const QString taken = QStringLiteral("stood in NTS/ULCORDER-SCRUTINY/EXTRACT-3, after ULCORDER; this one, ULC-US-84 \"ULC/84/4#01/02/2003#Holder "
                                             "4\", was taken to NTS/ULCORDER-SCRUTINY/EXTRACT-4, %1, and read there; EXTRACT-3 held another ULC-US-84 "
                                             "beside it, \"ULC/84/3#01/02/2003#Holder 3\", which stayed there as its own: %2");
        // Prefixes for the part that moved to EXTRACT-4 and the one that stayed in EXTRACT-3. A
        // row appends the block's name to complete a claim.
        const QString went = QStringLiteral("ULC-US-84|\"ULC/84/4#01/02/2003#Holder 4\"|");
        const QString stayed = QStringLiteral("ULC-US-84|\"ULC/84/3#01/02/2003#Holder 3\"|");
        QTest::newRow("the one that stayed")
            << taken.arg("the one block that lacks it", "it agrees with what the rest of the file says of EXTRACT-3")
            << QStringList{stayed + "EXTRACT-3"};
        QTest::newRow("the one taken, by the block it went to")
            << taken.arg("the block it agrees with, by what the rest of the file says of it",
                         "this one agrees with what the rest of the file says of EXTRACT-4")
            << QStringList{went + "EXTRACT-4"};
        // One clause that names both blocks must still give two separate claims, one per part.
        QTest::newRow("both, each of its own")
            << taken.arg("the one block that lacks it",
                         "it agrees with what the rest of the file says of EXTRACT-3, and this one with what it says of EXTRACT-4")
            << QStringList{stayed + "EXTRACT-3", went + "EXTRACT-4"};
        // Agreement stated of whole runs of parts yields the same two claims as the row above.
        QTest::newRow("runs that stayed and went")
            << taken.arg("with the run of parts it stood in, ULC-US-84 to US-84-PLOT-2, to the block that lacks them all whose facts they agree "
                         "with best, by what the rest of the file says of it",
                         "of the runs of these parts in EXTRACT-3, the parts that stayed and those that went agree best with what the rest of "
                         "the file says of EXTRACT-3 and of EXTRACT-4")
            << QStringList{stayed + "EXTRACT-3", went + "EXTRACT-4"};
        // The part left out claims no agreement, so only the one that stayed is found.
        QTest::newRow("read beside one left out")
            << QStringLiteral("stood in NTS/ULCORDER-SCRUTINY/EXTRACT-3, after ULCORDER, beside another ULC-US-84, \"ULC/84/3#01/02/2003#Holder "
                              "3\", which agrees with what the rest of the file says of EXTRACT-3 and was read as its own; no block lacks one, "
                              "so this one, ULC-US-84 \"ULC/84/4#01/02/2003#Holder 4\", was left out; the next save leaves it out")
            << QStringList{stayed + "EXTRACT-3"};
        // This ending explains the placing by order, not by agreement with the rest of the file,
        // so no claim is expected.
        QTest::newRow("placed otherwise")
            << taken.arg("the one block that lacks it", "of the parts of EXTRACT-3, only this one's run can be taken out whole, to a block that "
                                                        "lacks it, and leave the rest in their order")
            << QStringList();
    }
    void agreeClaims()
    {
        QFETCH(QString, said);
        QFETCH(QStringList, claims);
        QStringList got;
        for (const AgreeClaim& c : AgreeClaimsOf(said))
            got << c.part + QLatin1Char('|') + c.quoted + QLatin1Char('|') + c.of;
        // Both lists are sorted, so the test does not depend on the order in which claims are
        // returned.
        std::sort(got.begin(), got.end());
        std::sort(claims.begin(), claims.end());
        QCOMPARE(got, claims);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication with no GUI. The .moc include is
// needed because a class with Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSaveChangesTables)
#include "tst_savechangestables.moc"
