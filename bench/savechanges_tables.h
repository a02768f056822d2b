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
//   whole content or a block's 8(4) order pasted into another goes home;
// - what a note says of a record or block: that one the file lacks was
//   made, with the counts it quotes (MadeClaimOf), and that a part agrees
//   with what the rest of the file says of one (AgreeClaimsOf).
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

// How a character of two bytes in UTF-8 counts, by the Unicode block its
// UTF-8 reading is of: for UTF-8, the blocks UTF-8 text writes (Latin-1's
// letters and signs, "\u00E9" "\u00A3", which read in Windows-1252 as
// "\u00C3\u00A9" "\u00C2\u00A3"; Latin Extended-A, "\u0142" "\u0153"; Greek,
// "\u0394" as "\u00CE\u201D"; Cyrillic and its supplement; Armenian; Hebrew;
// Arabic and its supplement), or for Windows-1252, the blocks the old
// program's accented capitals and "\u00DF" before a sign fall in (Latin
// Extended-B, "\u00C9\u2026" of "CAF\u00C9\u2026" as U+0245; IPA,
// "\u00C9\u00AE" of "NESTL\u00C9\u00AE" as U+026E; the spacing modifiers;
// Syriac; Thaana; NKo, "\u00DF\u2013" as U+07D6) and the C1 controls
// ("\u00C2\u2026"). A combining mark (U+0300 to U+036F) counts for UTF-8
// after a letter, or after a mark that stands on one (a letter in decomposed
// form), and for Windows-1252 after anything else.
inline bool CountsForUtf8(char32_t cp, bool afterLetter)
{
    struct Block {
        char32_t first, last;
        bool utf8;
    };
    static const Block blocks[] = {
        {0x0080, 0x009F, false}, // C1 controls
        {0x00A0, 0x00FF, true},  // Latin-1 Supplement
        {0x0100, 0x017F, true},  // Latin Extended-A
        {0x0180, 0x024F, false}, // Latin Extended-B
        {0x0250, 0x02AF, false}, // IPA Extensions
        {0x02B0, 0x02FF, false}, // Spacing Modifier Letters
        {0x0370, 0x03FF, true},  // Greek and Coptic
        {0x0400, 0x04FF, true},  // Cyrillic
        {0x0500, 0x052F, true},  // Cyrillic Supplement
        {0x0530, 0x058F, true},  // Armenian
        {0x0590, 0x05FF, true},  // Hebrew
        {0x0600, 0x06FF, true},  // Arabic
        {0x0700, 0x074F, false}, // Syriac
        {0x0750, 0x077F, true},  // Arabic Supplement
        {0x0780, 0x07BF, false}, // Thaana
        {0x07C0, 0x07FF, false}, // NKo
    };
    if (cp >= 0x0300 && cp <= 0x036F)
        return afterLetter;
    for (const Block& b : blocks)
        if (cp >= b.first && cp <= b.last)
            return b.utf8;
    return false;
}

// Walks the UTF-8 characters of two bytes of `bytes` from `from` to `to`,
// each with whether it counts for UTF-8 (CountsForUtf8, a combining mark by
// what stands before it there), until one that is not UTF-8: f(code point).
// Returns whether the bytes there are UTF-8 throughout.
template <typename F>
bool ForEachTwoByte(const QByteArray& bytes, qsizetype from, qsizetype to, F f)
{
    bool letter = false, markOnLetter = false;
    for (qsizetype i = from; i < to;) {
        char32_t cp = 0;
        const int n = Utf8At(bytes, i, &cp);
        if (n == 0 || i + n > to)
            return false;
        const bool afterLetter = letter || markOnLetter;
        if (n == 2)
            f(cp, CountsForUtf8(cp, afterLetter));
        markOnLetter = QChar::isMark(cp) && afterLetter;
        letter = QChar::isLetter(cp);
        i += n;
    }
    return true;
}

enum class Reading { Either, Utf8, Windows1252 };

// How a file with no byte-order mark and no encoding named is read:
//   row 1: valid UTF-8 holding a character of three or four bytes: UTF-8;
//   row 2: valid UTF-8 whose characters of two bytes all count for UTF-8
//          (CountsForUtf8): UTF-8;
//   row 3: valid UTF-8 whose characters of two bytes all count for
//          Windows-1252: Windows-1252, as written, with no box;
//   row 4: valid UTF-8 holding both kinds: either way, each value one way,
//          every value that reads otherwise quoted both ways;
//   row 5: not valid UTF-8: Windows-1252, each value that holds a
//          character counting for UTF-8 quoted both ways;
//   row 0: ASCII alone, the same either way.
// `deciding`: the characters that decide rows 1 and 2, and in row 4 those
// of both kinds (the box names one of each).
struct TableRow {
    int row = 0;
    Reading reading = Reading::Either;
    bool box = true;
    QList<char32_t> deciding;
};

inline TableRow ReadingByTable(const QByteArray& bytes)
{
    QList<char32_t> longs, forUtf8, forWindows1252;
    bool beyond = false;
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const int n = Utf8At(bytes, i, &cp);
        if (n == 0)
            return TableRow{5, Reading::Windows1252, true, {}};
        beyond = beyond || n > 1;
        if (n > 2)
            longs << cp;
        i += n;
    }
    if (!beyond)
        return TableRow{0, Reading::Either, false, {}};
    if (!longs.isEmpty())
        return TableRow{1, Reading::Utf8, true, longs};
    ForEachTwoByte(bytes, 0, bytes.size(), [&](char32_t cp, bool utf8) { (utf8 ? forUtf8 : forWindows1252) << cp; });
    if (forWindows1252.isEmpty())
        return TableRow{2, Reading::Utf8, true, forUtf8};
    if (forUtf8.isEmpty())
        return TableRow{3, Reading::Windows1252, false, {}};
    return TableRow{4, Reading::Either, true, forUtf8 + forWindows1252};
}

// The two readings of a value's bytes: Windows-1252, every byte; UTF-8,
// strictly (nothing where they are not UTF-8). `sequence`: the bytes hold
// a character of two bytes or more that is UTF-8, so that they read
// otherwise as UTF-8, or are UTF-8 only in part; `oldProgram`: no such
// character counts for UTF-8 (each is of two bytes and counts for
// Windows-1252, as the old program's accented capitals before a sign do),
// so that in a file that is not UTF-8 the value is read as written.
struct ValueReadings {
    QString windows1252;
    std::optional<QString> utf8;
    bool sequence = false;
    bool oldProgram = true;
};

inline ValueReadings ReadingsOf(const QByteArray& bytes)
{
    ValueReadings out{convert::DecodeWindows1252(bytes), StrictUtf8(bytes), false, true};
    // Each run of bytes that are UTF-8, weighed as it stands.
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype end = i;
        while (end < bytes.size() && Utf8At(bytes, end) > 0)
            end += Utf8At(bytes, end);
        for (qsizetype k = i; k < end;) {
            const int n = Utf8At(bytes, k);
            out.sequence = out.sequence || n > 1;
            out.oldProgram = out.oldProgram && n < 3;
            k += n;
        }
        ForEachTwoByte(bytes, i, end, [&out](char32_t, bool utf8) { out.oldProgram = out.oldProgram && !utf8; });
        i = end + 1;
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

// ---- what a note says of a record or block ---------------------------------------

// A note on a record or block the file's counts and lists say it holds
// but whose element is gone, made for the parts that belong there ("the
// file holds no EXTRACT-4: NTS/ULCORDER-SCRUTINY holds 11 blocks, where
// NOOFEXTRACT \"12\" and the file's 12 records, a block each, count more;
// EXTRACT-4 was made in its place ..."): the one made, the list, how many
// the list holds, and each count of the file it quotes (its element's
// name and its value as quoted).
struct MadeClaim {
    QString name, list;
    int held = -1;
    QList<std::pair<QString, QString>> counts;
};

inline std::optional<MadeClaim> MadeClaimOf(const QString& said)
{
    static const QRegularExpression made(QStringLiteral("^the file holds no (\\S+): (\\S+) holds (\\d+) (?:record|block)s?, where (.*) count more; "
                                                        "\\1 was made in its place"));
    static const QRegularExpression count(QStringLiteral("([A-Za-z_][\\w.\\-]*) (\"[^\"]*\")(?= and |$)"));
    const QRegularExpressionMatch m = made.match(said);
    if (!m.hasMatch())
        return std::nullopt;
    MadeClaim out{m.captured(1), m.captured(2), m.captured(3).toInt(), {}};
    for (auto it = count.globalMatch(m.captured(4)); it.hasNext();) {
        const QRegularExpressionMatch c = it.next();
        out.counts.append({c.captured(1), c.captured(2)});
    }
    return out;
}

// A part's value a note says agrees with what the rest of the file says of
// a record or block: the part's name, its value as quoted, and the record
// or block. Of the one that stayed beside the one taken ("EXTRACT-3 held
// another AREADIVISION beside it, \"...\", which stayed there as its own:
// it agrees with what the rest of the file says of EXTRACT-3", "... of the
// runs of these parts in EXTRACT-3, the parts that stayed and those that
// went agree best with what the rest of the file says of EXTRACT-3 and of
// EXTRACT-4"), of the one read beside one left out ("beside another
// ULC-US-84, \"...\", which agrees with what the rest of the file says of
// EXTRACT-3 and was read as its own"), and of the one taken ("this one,
// ULC-US-84 \"...\", was taken to ...: this one agrees with what the rest of
// the file says of EXTRACT-4", "...: it agrees with what the rest of the
// file says of EXTRACT-3, and this one with what it says of EXTRACT-4",
// "... agree best with what the rest of the file says of EXTRACT-3 and of
// EXTRACT-4").
struct AgreeClaim {
    QString part, quoted, of;
};

inline QList<AgreeClaim> AgreeClaimsOf(const QString& said)
{
    static const QString stayed = QStringLiteral("held another (\\S+) beside it, (\".*?\"), which stayed there as its own: ");
    static const QString taken = QStringLiteral("this one, (\\S+) (\".*?\"), was taken to .*: ");
    static const QString rest = QStringLiteral("what the rest of the file says of ");
    static const QString runs = QStringLiteral("of the runs of these parts in \\S+, the parts that stayed and those that went agree best with ");
    static const QString record = QStringLiteral("([^\\s,;]+)");
    static const QList<QRegularExpression> claims{
        QRegularExpression(stayed + QStringLiteral("it agrees with ") + rest + record),
        QRegularExpression(stayed + runs + rest + record + QStringLiteral(" and of")),
        QRegularExpression(QStringLiteral("beside another (\\S+), (\".*?\"), which agrees with ") + rest + record + QStringLiteral(" and was read")),
        QRegularExpression(taken + QStringLiteral("this one agrees with ") + rest + record),
        QRegularExpression(taken + QStringLiteral("it agrees with ") + rest + QStringLiteral("[^\\s,;]+, and this one with what it says of ") + record),
        QRegularExpression(taken + runs + rest + QStringLiteral("\\S+ and of ") + record),
    };
    QList<AgreeClaim> out;
    for (const QRegularExpression& rx : claims)
        for (auto it = rx.globalMatch(said); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out.append({m.captured(1), m.captured(2), m.captured(3)});
        }
    return out;
}

} // namespace savechanges
