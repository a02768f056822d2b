#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// Text and number rules shared by every window and writer. Numbers are always
// read and written with "." as the decimal point, whatever the locale.
namespace convert {

// Removes blanks (U+0020) at both ends; tabs and line breaks are kept.
QString TrimBlanks(const QString& text);

// Removes blanks, tabs and line breaks (U+0020, U+0009, U+000A, U+000D) at
// both ends: what stands around a number, count, date, answer or tick, as a
// cell copied from a spreadsheet brings a tab before it or a line break
// after it. Every reading of such a value takes them off (IsNumber,
// WholeNumber, ReadDecimal, ReadCount, ParseDate); a text keeps them
// (TrimBlanks). Tabs and line breaks inside a value stay.
QString TrimValueBlanks(const QString& text);

// The value a box keeps of a number, count, code or date a file gives:
// with a tab or line break among the blanks at its ends (a cell pasted from
// a sheet, Enter pressed before a closing tag), the value alone
// (TrimValueBlanks); with blanks alone there, or none, the text as it is,
// which the box holds and a save writes again (" 4259").
QString TrimCellBlanks(const QString& text);

// The number at the start of a text: leading blanks, tabs and line breaks
// skipped, an optional sign, digits with at most one "."; 0 when there is
// none. Never fails.
double LeadingNumber(const QString& text);

// True when the whole text (blanks, tabs and line breaks at the ends
// allowed) is a number: an optional sign, digits with at most one ".", an
// optional exponent.
bool IsNumber(const QString& text);

// How a count may be written where it is read as a whole number.
enum class WholeNumberForm {
    AnyNumber,    // any text IsNumber takes: "+3", "3.0" and "3E2" are counts
    DigitsOnly,   // digits with at most one "." ("3", "3.0"): no sign, no exponent
};

// The text as a whole number from 0 to 2,147,483,647, blanks, tabs and line
// breaks at the ends allowed; nothing for an empty text, a fraction, a negative number, a
// number beyond that range or any other text. Never fails.
std::optional<qint32> WholeNumber(const QString& text, WholeNumberForm form = WholeNumberForm::AnyNumber);

// A text read from a file with each decimal digit of another script
// (Devanagari "\u0968", full-width "\uFF12", Arabic-Indic "\u0662", any
// character of Unicode's decimal digit class) as the ASCII digit of the same
// value ("\u0968\u0966.\u0966" gives "20.0"), and the decimal mark of a
// script whose digits have one of their own (the Arabic decimal separator
// "\u066B" of the Arabic-Indic and extended Arabic-Indic digits, the
// full-width full stop "\uFF0E" of the full-width digits) as "." where a
// digit of that script stands right before or after it ("\u0662\u066B\u0665"
// gives "2.5"; a "\u066B" beside no such digit stays); every other
// character as it is. Every number, answer, index, count and date read from
// a file is read through it, so such digits are the number they write; what
// the user types is not.
QString AsciiDigits(const QString& text);

// A number as a file may hold it in a box that is computed with: a plain
// decimal (an optional "-", digits with at most one "."; blanks, tabs and
// line breaks at the ends allowed) as it stands; digits grouped by "," in the Indian ("12,34,567.50")
// or the Western ("1,234,567.50") pattern as the same number without the
// commas (`grouped` set). Digits of another script are read as AsciiDigits
// reads them; `plain` has ASCII digits. Anything else (letters, E notation,
// a "," that is not grouping, blanks inside, a fraction where `whole`) is no
// number.
struct DecimalRead {
    std::optional<QString> plain;   // the number as plain decimal text, or nothing
    bool grouped = false;
};
DecimalRead ReadDecimal(const QString& text, bool whole = false);

// A count read from a file (a number of records, a page number) by the
// same rule: a whole number of 0 or more, plain ("3", "3.0", blanks, tabs
// and line breaks at the ends, digits of any script) or with thousands grouping ("1,000":
// `grouped` set); nothing for any
// other text ("1e3", "+3", "-1", "2.5", "3 4", a blank, a number beyond
// 2,147,483,647).
struct CountRead {
    std::optional<qint32> value;
    bool grouped = false;
};
CountRead ReadCount(const QString& text);

// The whole text as a number; raises RuntimeError 13 (Type mismatch) on an
// empty text or one that is no number.
double ToDouble(const QString& text);

// Rounding to a whole number: halves to the even neighbour (whole-number
// conversion: 2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// Whole-number conversions with the half-to-even rule; RuntimeError 6
// (Overflow) when the result does not fit.
qint32 ToInt32(double value);
qint64 ToInt64(double value);

// "########0.00": two decimals, no grouping, "." as decimal point; halves
// away from zero on the shortest decimal text (2.675 -> "2.68"); a value
// that rounds to zero has no sign. RuntimeError 6 for infinities and NaN.
QString FormatFixed2(double value);

// Plain decimal number text with up to 15 significant digits, never in E
// notation: 12 x 2.5 gives "30", 2.50 gives "2.5", 0.00001 gives "0.00001",
// 1e16 gives "10000000000000000". RuntimeError 6 for infinities and NaN.
QString FormatGeneral(double value);

// "The regional number format", the same on every machine: Indian digit
// grouping (the last three digits, then pairs) with "." and two decimals,
// "1234567.5" -> "12,34,567.50". The text is a number as a user writes it:
// blanks at both ends, a sign first or last, digits with "," anywhere between
// them, at most one "."; no exponent. The digits are rounded as written
// (halves away from zero), never through a double, so no digit is lost; a
// value that rounds to zero has no sign. Nothing for any other text.
std::optional<QString> FormatRegional(const QString& numberText);

// Dates: written as "dd/MM/yyyy"; read leniently (dd/MM/yyyy, d/M/yyyy,
// dd-MM-yyyy, two-digit years, yyyy-MM-dd; the month by its English name
// before or after the day or after a year first, as in 05-JUL-14,
// 5th Jul, 2014, 21st of July 2014, July 5, 2014, 21 Jul '14 or
// 2014-Jul-05, with or without the weekday; an optional time after the
// date). The rules and what is not read are told above ParseDate in
// Convert.cpp.
QString FormatDate(const QDate& date);
std::optional<QDate> ParseDate(const QString& text);

// Windows-1252 bytes as text.
QString DecodeWindows1252(const QByteArray& bytes);

// A finished XML document text as Windows-1252 bytes, the form the proposal
// file is written in: a character the code page cannot hold is written as a
// hexadecimal character reference ("\u0915" as "&#x915;"), so nothing is
// lost. A character no XML document may hold (a control character other than
// tab, line feed and carriage return, U+FFFE, U+FFFF, half of a surrogate
// pair) would make the file unreadable; it is written as "&#xFFFD;", the
// replacement character. The bytes read back as the same text by
// DecodeXmlFile, as Windows-1252 and with no value read otherwise as
// UTF-8: where a text or an attribute value would hold bytes that are a
// UTF-8 character that counts for UTF-8, of three or four bytes or of two
// of a script UTF-8 text writes ("\u00C3\u00A9", C3 A9, is UTF-8 "\u00E9";
// "\u00CE\u201D" is "\u0394"; "\u00E2\u20AC\u2122" is "\u2019"), the character
// whose byte is the first of them is written as a reference
// ("&#xC3;\u00A9"), and, where the bytes would still be read as UTF-8 as a
// whole (a tag's name holds such a character), the first UTF-8 character
// in a value too. Every other character keeps its byte: "\u00C9\u2019",
// "\u00C9\u00AE" and "\u00DF\u2013", C9 92, C9 AE and DF 96, are UTF-8 of a
// script Windows-1252 text gives (IPA, NKo), as the program's own files
// have them. Only for document text: markup is passed through, so the text
// must already be escaped.
QByteArray EncodeXmlWindows1252(const QString& documentText);

// The text of a file and what reading it met that the text does not show.
struct FileText {
    QString text;
    QString note;   // empty when there is nothing to tell
    // Where the bytes themselves decided how the file was read (it names no
    // encoding, or one that was not used; bytes under a UTF-8 mark or
    // declaration that are not UTF-8): the same bytes read the other way
    // (`otherAs`), when that gives some value otherwise; empty otherwise.
    // Read as UTF-8, the other way is Windows-1252, every byte. Read as
    // Windows-1252 bytes that are UTF-8 throughout (their characters of two
    // bytes weighed more for Windows-1252), it is UTF-8, every byte; bytes
    // that are not, UTF-8 of each text and attribute value whose bytes hold a
    // UTF-8 character that counts for UTF-8, and nothing for such a value
    // that is not UTF-8 throughout; every other byte as read. Both share
    // every ASCII byte, so the markup is the same.
    QString other{};
    QLatin1String readAs{};    // "Windows-1252" or "UTF-8" where `other` is given
    QLatin1String otherAs{};
    // Where `note` is empty: the note on the whole file for when `other`
    // gives some value otherwise (how it was read and what decided it).
    QString twoWaysNote{};
};

// The text of a file written in Windows-1252, as the program writes the
// proposal file: its bytes are read as Windows-1252 (bytes DF 96,
// "\u00DF\u2013", stay that although they would also be valid UTF-8),
// unless the file starts with a byte-order mark, which then decides: UTF-8,
// UTF-16 little or big endian. The mark is not part of the text. Bytes after
// a UTF-8 mark that are not UTF-8 are read as Windows-1252, bytes after a
// UTF-16 mark that are not UTF-16 as U+FFFD; the note says so. For output of
// the program's own; a proposal file as a user may bring it is read by
// DecodeXmlFile.
FileText DecodeWindows1252File(const QByteArray& bytes);

// The text of a proposal file, an XML document, in whatever encoding it
// came: a byte-order mark decides first, as in DecodeWindows1252File. Else
// the encoding the XML declaration names (read from the bytes as ASCII:
// blanks around "=", either quote, the name in any letter case), any that
// QStringDecoder knows by that name; its names of Windows-1252 ("cp1252")
// and of ISO-8859-1 ("latin1"), which the web reads as Windows-1252, are
// read as DecodeWindows1252 reads. Bytes under a UTF-8 declaration that
// are not UTF-8 are read as Windows-1252. Without an encoding named, or with
// one that is not known or in which the bytes are not written (a UTF-16
// declaration in single bytes, bytes the encoding does not have), or with
// a code page of single bytes (Windows-1252, ISO-8859-1, KOI8-R) over bytes
// that are UTF-8 throughout and hold a character of three or four bytes,
// which text in a code page holds only as garbled UTF-8 (an editor saved the
// file again in UTF-8 and kept its declaration), the bytes decide, each
// UTF-8 character weighed by the script its UTF-8 reading writes:
// - a character of three or four bytes ("\u2019", "\u2264", Devanagari),
//   which Windows-1252 text holds only as garbled UTF-8
//   ("\u00E2\u20AC\u2122"): UTF-8;
// - characters of two bytes that all count for UTF-8, of Latin-1 ("\u00E9",
//   in Windows-1252 "\u00C3\u00A9"), Latin Extended-A, Greek ("\u0394",
//   "\u00CE\u201D"), Cyrillic, Armenian, Hebrew or Arabic, or a combining
//   mark after a letter: UTF-8;
// - characters of two bytes that all count for Windows-1252, of Latin
//   Extended-B, IPA, the spacing modifiers, Syriac, Thaana or NKo, a C1
//   control, a combining mark after no letter, as the old program's
//   accented capitals and "\u00DF" before a sign read ("\u00C9\u2026" of
//   "CAF\u00C9\u2026", C9 85, would be U+0245): Windows-1252, with no note;
// - both kinds: the kind more of them count for, UTF-8 where as many do;
// - bytes that are not UTF-8: Windows-1252.
// So the program's own files (Windows-1252, no encoding named) read as they
// always did. The note tells how a file was read when that was not as
// Windows-1252, the encoding the save writes, and that the next save
// writes Windows-1252 ("read as UTF-8 (its bytes are UTF-8 and it names no
// encoding; \"\u2264\" decided it, which as Windows-1252 would read
// \"\u00E2\u2030\u00A4\"); the next save writes it in Windows-1252, each
// character Windows-1252 cannot hold as a character reference"): after a
// mark always, without one unless the bytes are ASCII alone and read as
// the same text. When the encoding named was not used it says why and how
// the file was read; bytes that are not what their mark says are noted as
// above. Where the bytes decided the reading, the note names the character
// that decided it (one of two bytes with its script, and, where both kinds
// stand, how they weigh and the first of the other kind), and `other`
// gives the other reading.
FileText DecodeXmlFile(const QByteArray& bytes);

// The text of a small text file an editor may have saved (lists and notes
// beside the program): a byte-order mark decides as above; without one the
// bytes are read as UTF-8 when they are valid UTF-8, else as Windows-1252.
QString DecodeFileText(const QByteArray& bytes);

} // namespace convert
