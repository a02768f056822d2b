// The tables the save-changes harness (bench/savechanges_harness.cpp) judges
// a save by, apart from the harness so that a test can hold them to what
// the program is asked to do:
// - how a file that has no byte-order mark and names no encoding is to be
//   read, by its bytes (ReadingByTable), and the two readings of a value's
//   bytes a note quotes (ReadingsOf);
// - the dates written with their month by name, each with the date the save
//   writes, or none where the form gives no day or may be read two ways
//   (DateForms);
// - the blanks, tabs and line breaks a number, count, date, answer, tick,
//   code or the plot relation is given around it, which are blanks
//   (CellForms), and the free texts, which keep them (FreeText);
// - the facts by which the records and blocks of a file tell themselves
//   apart (DifferInFacts): where they all differ, a record's or block's
//   whole content or a block's 8(4) order pasted into another goes home.
#pragma once

#include "platform/Convert.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace savechanges {

// ---- how the bytes are read -------------------------------------------------

// The length of the UTF-8 character at `i` (1 for ASCII), or 0 where the
// bytes there are no character (a byte that begins none, one cut short or
// written long, a surrogate, beyond U+10FFFF); its code point in `cp`.
inline int Utf8At(const QByteArray& b, qsizetype i, char32_t* cp = nullptr)
{
    const auto at = [&b](qsizetype k) { return k < b.size() ? static_cast<unsigned char>(b[k]) : 0u; };
    const unsigned c = at(i);
    if (c < 0x80) {
        if (cp)
            *cp = c;
        return 1;
    }
    int n = 0;
    unsigned lo = 0x80, hi = 0xBF;
    char32_t v = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        v = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        v = c & 0x0F;
        lo = c == 0xE0 ? 0xA0 : 0x80;
        hi = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        v = c & 0x07;
        lo = c == 0xF0 ? 0x90 : 0x80;
        hi = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (int k = 1; k < n; ++k) {
        const unsigned x = at(i + k);
        if (x < (k == 1 ? lo : 0x80) || x > (k == 1 ? hi : 0xBF))
            return 0;
        v = (v << 6) | (x & 0x3F);
    }
    if (cp)
        *cp = v;
    return n;
}

// The bytes read strictly as UTF-8; nothing where they are not UTF-8.
inline std::optional<QString> StrictUtf8(const QByteArray& bytes)
{
    QString out;
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const int n = Utf8At(bytes, i, &cp);
        if (n == 0)
            return std::nullopt;
        out += QString::fromUcs4(&cp, 1);
        i += n;
    }
    return out;
}

// The character one byte gives in Windows-1252.
inline QChar Windows1252Char(unsigned char byte)
{
    const QString s = convert::DecodeWindows1252(QByteArray(1, char(byte)));
    return s.isEmpty() ? QChar() : s[0];
}

// A character of two bytes in UTF-8 whose bytes read in Windows-1252 as an
// accented capital or "ß" before punctuation or a symbol of those
// Windows-1252 adds to Latin-1 ("\u00C9\u2026", C9 85): the text the old
// program wrote ("CAF\u00C9\u2026", "ANDR\u00C9\u201E", "FRAN\u00C7\u2013",
// "Hauptstra\u00DF\u2013Nord"). Not a Latin-1 symbol after it: "\u03A9",
// CE A9, reads "\u00CE\u00A9".
inline bool OldProgramPair(unsigned char lead, unsigned char next)
{
    // À to ß, not ×, Ð or Þ.
    if (lead < 0xC0 || lead > 0xDF || lead == 0xD7 || lead == 0xD0 || lead == 0xDE || next > 0x9F)
        return false;
    switch (Windows1252Char(next).category()) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    default:
        return false;
    }
}

// A character of two bytes in UTF-8 whose bytes read in Windows-1252 as
// "Ã" or "Â" before a symbol ("\u00C3\u00A9" for "\u00E9", "\u00C2\u00A3"
// for "\u00A3"): UTF-8 text, not the old program's.
inline bool MisreadUtf8Pair(unsigned char lead, unsigned char next)
{
    if (lead != 0xC2 && lead != 0xC3)
        return false;
    switch (Windows1252Char(next).category()) {
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    default:
        return false;
    }
}

enum class Reading { Either, Utf8, Windows1252 };

// How a file with no byte-order mark and no encoding named is read:
//   row 1: valid UTF-8 holding a character of three or four bytes: UTF-8;
//   row 2: valid UTF-8 holding a character of two whose bytes read in
//          Windows-1252 as "Ã" or "Â" before a symbol: UTF-8;
//   row 3: valid UTF-8 whose every character beyond ASCII is an accented
//          capital or "ß" before punctuation or a symbol in Windows-1252:
//          Windows-1252, as written, with no box;
//   row 4: any other valid UTF-8 beyond ASCII: either way;
//   row 5: not valid UTF-8: Windows-1252;
//   row 0: ASCII alone, the same either way.
// Wherever a value reads otherwise the other way (but in row 3) a note
// quotes it both ways. `deciding`: the characters that decide rows 1 and 2.
struct TableRow {
    int row = 0;
    Reading reading = Reading::Either;
    bool box = true;
    QList<char32_t> deciding;
};

inline TableRow ReadingByTable(const QByteArray& bytes)
{
    bool beyond = false, long_ = false, misread = false, oldOnly = true;
    QList<char32_t> longs, pairs;
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const int n = Utf8At(bytes, i, &cp);
        if (n == 0)
            return TableRow{5, Reading::Windows1252, true, {}};
        if (n > 1) {
            beyond = true;
            const auto lead = static_cast<unsigned char>(bytes[i]), next = static_cast<unsigned char>(bytes[i + 1]);
            if (n > 2) {
                long_ = true;
                longs << cp;
            } else if (MisreadUtf8Pair(lead, next)) {
                misread = true;
                pairs << cp;
            }
            oldOnly = oldOnly && n == 2 && OldProgramPair(lead, next);
        }
        i += n;
    }
    if (!beyond)
        return TableRow{0, Reading::Either, false, {}};
    if (long_)
        return TableRow{1, Reading::Utf8, true, longs};
    if (misread)
        return TableRow{2, Reading::Utf8, true, pairs};
    if (oldOnly)
        return TableRow{3, Reading::Windows1252, false, {}};
    return TableRow{4, Reading::Either, true, {}};
}

// The two readings of a value's bytes: Windows-1252, every byte; UTF-8,
// strictly (nothing where they are not UTF-8). `sequence`: the bytes hold
// a character of two bytes or more that is UTF-8, so that they read
// otherwise as UTF-8, or are UTF-8 only in part; `oldProgram`: each such
// character is the old program's Windows-1252 (OldProgramPair), which is
// read as written.
struct ValueReadings {
    QString windows1252;
    std::optional<QString> utf8;
    bool sequence = false;
    bool oldProgram = true;
};

inline ValueReadings ReadingsOf(const QByteArray& bytes)
{
    ValueReadings out{convert::DecodeWindows1252(bytes), StrictUtf8(bytes), false, true};
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int n = Utf8At(bytes, i);
        if (n > 1) {
            out.sequence = true;
            out.oldProgram = out.oldProgram && n == 2 && OldProgramPair(bytes[i], bytes[i + 1]);
            i += n - 1;
        }
    }
    if (!out.sequence)
        out.oldProgram = false;
    return out;
}

// ---- dates with their month by name ------------------------------------------

// A date written with its month by name, and the date the save writes of
// it (dd/MM/yyyy); empty for a form that gives no day or may be read two
// ways, which is not read and is noted as any other text that is no date.
struct DateForm {
    QString written;
    QString date;
};

inline const QList<DateForm>& DateForms()
{
    static const QList<DateForm> forms{
        {QStringLiteral("21-Jul-2014"), QStringLiteral("21/07/2014")},
        {QStringLiteral("21 Jul 2014"), QStringLiteral("21/07/2014")},
        {QStringLiteral("22 August 2014"), QStringLiteral("22/08/2014")},
        {QStringLiteral("21/jul/2014"), QStringLiteral("21/07/2014")},
        {QStringLiteral("05-JUL-14"), QStringLiteral("05/07/2014")},
        {QStringLiteral("5-July-14"), QStringLiteral("05/07/2014")},
        {QStringLiteral("5th July 2014"), QStringLiteral("05/07/2014")},
        {QStringLiteral("5th Jul, 2014"), QStringLiteral("05/07/2014")},
        {QStringLiteral("July 5, 2014"), QStringLiteral("05/07/2014")},
        {QStringLiteral("Jul 5 2014"), QStringLiteral("05/07/2014")},
        {QStringLiteral("Sept 5, 2014"), QStringLiteral("05/09/2014")},
        {QStringLiteral("5 Sept 2014"), QStringLiteral("05/09/2014")},
        {QStringLiteral("5 July, 2014"), QStringLiteral("05/07/2014")},
        {QStringLiteral("Saturday, 5 July 2014"), QStringLiteral("05/07/2014")},
        {QStringLiteral("5-Jul-2014 (Sat)"), QStringLiteral("05/07/2014")},
        {QStringLiteral("2014-Jul-05"), QStringLiteral("05/07/2014")},
        // A year after an apostrophe, "of" before the month's name.
        {QStringLiteral("21 Jul '14"), QStringLiteral("21/07/2014")},
        {QStringLiteral("21-Jul-'14"), QStringLiteral("21/07/2014")},
        {QStringLiteral("July 21st, '14"), QStringLiteral("21/07/2014")},
        {QStringLiteral("Jul 21 '14"), QStringLiteral("21/07/2014")},
        {QStringLiteral("21st of July 2014"), QStringLiteral("21/07/2014")},
        {QStringLiteral("21st of Jul, 2014"), QStringLiteral("21/07/2014")},
        {QStringLiteral("21st of July '14"), QStringLiteral("21/07/2014")},
        // No day: not read.
        {QStringLiteral("Jul 2014"), QString()},
        {QStringLiteral("July 2014"), QString()},
        {QStringLiteral("Jul-14"), QString()},
        // Read two ways, or an apostrophe before a year of four digits: not
        // read.
        {QStringLiteral("Jul 5 14"), QString()},
        {QStringLiteral("21 Jul '2014"), QString()},
    };
    return forms;
}

// Is the date part a save wrote one the form does not give: another date
// than its own, or, for a form not read, a date of a month it names (a day
// made up, or a number taken for a day that may be the year), today's date
// aside, which the program gives a date box it could not read.
inline bool WrongDate(const DateForm& form, const QString& saved)
{
    if (!form.date.isEmpty())
        return saved != form.date && saved != form.written;
    static const QRegularExpression date(QStringLiteral("^\\d{2}/(\\d{2})/\\d{4}$"));
    const QRegularExpressionMatch m = date.match(saved);
    if (!m.hasMatch() || saved == QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))
        return false;
    static const QStringList months{QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"),
                                    QStringLiteral("may"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("aug"),
                                    QStringLiteral("sep"), QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    const QString named = months.value(m.captured(1).toInt() - 1);
    return !named.isEmpty() && form.written.contains(named, Qt::CaseInsensitive);
}

// ---- blanks, tabs and line breaks around a value --------------------------------

// A number, count, date, answer, tick, code of a list or the plot relation
// with blanks, tabs and line breaks around it, as a cell copied from a
// sheet brings them ("\t21/07/2014", "1\r\n", "\t4259") or Enter pressed
// before the closing tag leaves ("12.5\n"), or a blank typed after it
// ("PAYORDER "): blanks, the value read as without them. `blanks`: the
// form has blanks alone around the value ("cell-blank").
inline QList<std::pair<QString, QString>> CellForms(const QString& x)
{
    return {{QStringLiteral("cell-tab"), QLatin1Char('\t') + x},
            {QStringLiteral("cell-crlf"), x + QStringLiteral("\r\n")},
            {QStringLiteral("cell-lf-tab"), QLatin1Char('\n') + x + QLatin1Char('\t')},
            {QStringLiteral("cell-lf"), x + QLatin1Char('\n')},
            {QStringLiteral("cell-blank"), x + QLatin1Char(' ')}};
}

// The free texts of a proposal that digits, a date or a word of a list may
// stand in (a plot number "12", a survey number, a remark, an 8(4) plot
// row's figures, which its grid stores as typed, the 20(a)(1) items, the
// N.A. order's area, whose list takes a typed text too): a text keeps the
// tabs and line breaks around it, so a save may write it as written. Every
// other value (a number of a box whose keys are digits, one the program
// computes with, a count, a date, an answer, a tick, a code of a list, the
// plot relation and its counts) takes them for blanks. `path`: the leaf's
// path in the file ("INWARDINFO/SECTION-I/FPNO", "INWARDINFO/NTS/PRC/PRC2/
// Static"); `part`: the part as the harness numbers them ("" the whole
// value, "3" its fourth "#"-part, "2.1.1" the name of a plot relation's
// second record); `value`: the leaf's whole value (a 20(a)(1) order's
// figure is a count for a plotting scheme only).
inline bool FreeText(const QString& path, const QString& part, const QString& value)
{
    const QString name = path.section(QLatin1Char('/'), -1);
    const QString parent = path.section(QLatin1Char('/'), -2, -2);
    static const QRegularExpression numbered(QStringLiteral("^(.*?)-?\\d+$"));
    const QString kind = name.contains(numbered) ? numbered.match(name).captured(1) : name;
    const int at = part.isEmpty() ? -1 : part.section(QLatin1Char('.'), 0, 0).toInt();
    const auto among = [at](std::initializer_list<int> parts) { return std::find(parts.begin(), parts.end(), at) != parts.end(); };
    // Texts whole, whatever their parts.
    static const QSet<QString> texts{
        // SECTION-I to V
        QStringLiteral("TITLE"), QStringLiteral("PLOTNO"), QStringLiteral("FPNO"), QStringLiteral("HISSANO"),
        QStringLiteral("CTSNO"), QStringLiteral("GUTNO"), QStringLiteral("APPLICANTNM"), QStringLiteral("APPLICANTADDR"),
        QStringLiteral("REMARK1"), QStringLiteral("FILENO"), QStringLiteral("REVNO"), QStringLiteral("ReservationType"),
        QStringLiteral("REMARK2"), QStringLiteral("REMARK3"), QStringLiteral("REMARK4"), QStringLiteral("TWOSIX-TEXT"),
        QStringLiteral("TWOEIGHT-TEXT"), QStringLiteral("TWONINE-TEXT"), QStringLiteral("THREEZERO-TEXT"),
        QStringLiteral("THREETWO-TEXT"), QStringLiteral("THREETHREE-TEXT"), QStringLiteral("THREEFOUR-TEXT"), QStringLiteral("REMARK5"),
        // the payment's bank details
        QStringLiteral("DRAFTCHQNO"), QStringLiteral("BANKNAME"), QStringLiteral("BRANCHNM"),
        // Annexure B
        QStringLiteral("WhyNot"), QStringLiteral("RequirmentForParking"), QStringLiteral("ParkingSpaceProposed"),
        QStringLiteral("LockUpGaragesProposed"), QStringLiteral("Requirement"), QStringLiteral("ProposedSpaceForLoadUnLoading"),
        QStringLiteral("PurposeAccessoryBldg"), QStringLiteral("SectionRemark4"),
        // the N.A. order
        QStringLiteral("OrderNo"), QStringLiteral("AreaForNAOrder"), QStringLiteral("Remark"),
        // the land records' remarks, the discretion's new case, the
        // development-rights sections (kept as read)
        QStringLiteral("Remark712"), QStringLiteral("RemarkPRC"), QStringLiteral("DISC-NEW"), QStringLiteral("ISSUEOFDRC"),
        QStringLiteral("TRANSFERDRC"), QStringLiteral("UTILIZATIONDRC")};
    if (texts.contains(name))
        return true;
    if (name == QLatin1String("ARCHINFO"))
        return at >= 1;   // the professional's names and registration; part 0 is the code
    if (name == QLatin1String("EIGHT-TEXT"))
        return at != 1;   // the workmen are a number
    if (name == QLatin1String("ELEVEN-TEXT"))
        return at == 2;   // the development rights
    if (name == QLatin1String("ONESEVEN-TEXT"))
        return at != 2;   // the number of lifts is a count
    if (name == QLatin1String("Section9a3536"))
        return among({3, 4});   // the trees, counted as typed
    if (name == QLatin1String("Static"))
        return parent.startsWith(QLatin1String("PRC")) ? among({0, 1}) : among({0, 1, 3});   // survey, hissa (tika), ferfar numbers
    if (kind == QLatin1String("OWNER") || kind == QLatin1String("PAH"))
        return at == 0;   // the name
    if (kind == QLatin1String("RULE"))
        return at == 2;   // column D of the revised case
    if (name == QLatin1String("AREADIVISION"))
        return at == 0;
    if (name == QLatin1String("ULCORDER"))
        return among({0, 2, 3});   // the names, the order's number, the remarks
    if (name == QLatin1String("ULC-US-84"))
        return among({0, 2, 3, 8});   // the case number, the applicant, the survey number
    if (kind == QLatin1String("US-84-PLOT"))
        return at != 3;   // the total area alone is computed with
    if (name == QLatin1String("ULC-US-20a1")) {
        if (at == 16)   // the scheme's figure: the number of plots of a plotting scheme
            return value.section(QLatin1Char('#'), 0, 0).trimmed() != QLatin1String("1");
        return at == 2 || at == 3 || (at >= 5 && at <= 14);   // the details, items i and iii to xii
    }
    if (name == QLatin1String("PLOT-REL") || name == QLatin1String("PLOT-PRCDETAILS"))
        return part.count(QLatin1Char('.')) == 2 && part.endsWith(QLatin1String(".1"));   // a plot's name
    return false;
}

// ---- records and blocks that differ in their facts ------------------------------

// The facts of a 7/12 or property-card record (its Static and its owners'
// names, in the file's escaped text) or of a ULC block (its area division:
// its owners' names and area): where every record of a list and every
// block differs from the others of its kind in them, each whole content
// and each 8(4) order belongs to one record or block alone.
inline bool DifferInFacts(const QString& text)
{
    static const QRegularExpression record(QStringLiteral("<((Extract|PRC)\\d+)>(.*?)</\\1>"));
    static const QRegularExpression block(QStringLiteral("<(EXTRACT-\\d+)[^>]*>(.*?)</\\1>"));
    static const QRegularExpression owner(QStringLiteral("<OWNER\\d+>((?:[^#<&]|&[^;]*;)*)#"));
    static const QRegularExpression staticPart(QStringLiteral("<Static>([^<]*)</Static>"));
    static const QRegularExpression area(QStringLiteral("<AREADIVISION>([^<]*)</AREADIVISION>"));
    QSet<QString> seen;
    int records = 0, blocks = 0;
    for (auto it = record.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString facts = m.captured(2) + QLatin1Char('|') + staticPart.match(m.captured(3)).captured(1);
        for (auto o = owner.globalMatch(m.captured(3)); o.hasNext();)
            facts += QLatin1Char('|') + o.next().captured(1);
        seen.insert(facts);
        ++records;
    }
    for (auto it = block.globalMatch(text); it.hasNext();) {
        seen.insert(QStringLiteral("block|") + area.match(it.next().captured(2)).captured(1));
        ++blocks;
    }
    return records + blocks > 0 && seen.size() == records + blocks;
}

} // namespace savechanges
