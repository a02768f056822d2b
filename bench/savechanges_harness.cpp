// Finds the values a save changes without a word at Open:
//   savechanges_harness <proposal.xml> [shard count] [-v]
// takes a proposal file (the golden files of the tests) and, for every leaf
// value and every part of it (split on "#", and on the separators inside a
// part: a checklist item's "-", a scheme row's "^", a plot relation's
// "^#^", "@->" and "$-$"), writes a changed copy: each other valid answer
// of a choice (a Yes/No digit, a list index, Y/N, a code of a list), a
// no-break space, a tab and a doubled blank in a text and a no-break space
// and a tab at its ends, a number with leading zeros, a plus sign or its
// digits grouped, and the damages (blanks around the part, another letter
// case, three decimals, a trailing ".5" or ".0", "+5", "1e3", "1,000",
// "abc", nothing, a very long text, and each of # $ ^ ~ & < and a line
// break added); a part that holds a date also gets it with its month by
// name ("month 21-Jul-2014", "21 Jul 2014", "22 August 2014",
// "21/jul/2014"); it opens the copy with File > Open and
// saves it with File > Save As. "long" (40,000 characters) reaches every
// part of every value, longer than any box holds (32,767 at most). It
// prints every part whose saved text differs from the damaged text while
// no line of the fault box names its element (UNNOTED) and every one whose
// notes do not quote the value read or do not say what the save writes
// (UNTOLD; SAVECHANGES_UNTOLD=0 leaves this check out), every date by month
// name the save writes neither as that date, dd/MM/yyyy, nor as written
// (DATE), every save that was
// refused, and every saved file that does not open again without a note or
// does not save again to the same bytes, and every sum a note names that
// the saved file does not hold. The golden files give no 8(4) plot row: the
// plot rows' values are damaged on the file with every record and block
// filled in (a holder in each 7/12 record, each ULC block's own orders:
// 8(4) with a plot row, 20(a)(1) with schemes, section 22; see filledIn)
// as the program saves it, headed "filled:", where the dates of the ULC
// orders get their month by name too. Each part also gets a
// character that cannot be seen in its middle ("unseen U+200B") and
// another at both its ends ("unseen-ends"), the characters taking turns
// over the parts: format characters, controls an XML file may hold, every
// range of the default-ignorable code points, every blank, the braille
// blank; every fourth part gets thousands of them instead ("unseen-long",
// characters of two code units, which a note shortens). Each free text
// also gets two texts whose Windows-1252 bytes are also UTF-8, taking turns
// over the parts ("utf8-like": "\u00C9\u2019", "\u00DF\u2013", "\u00C3\u00A9",
// a Devanagari name, mixtures): the file written with them opens as
// written, without a note. A date part also gets each form of the date
// table (savechanges::DateForms: "5th July 2014", "July 5, 2014",
// "05-JUL-14", ...): saved as another date than it gives, or neither as
// that date nor as written, it is DATE, and so is a form that gives no day
// ("Jul 2014") saved as a date of its month, or one read two ways ("Jul 5
// 14"); a number, count, date, answer, tick, code of a list, and the whole
// plot relation, gets blanks, tabs and line breaks around it ("cell-tab",
// "cell-crlf", "cell-lf-tab", "cell-lf", "cell-blank"), blanks: a save
// that writes anything but the value, or the text as written where it is
// no free text (savechanges::FreeText; a number with a blank alone after
// it, which its box keeps, aside), or is refused is CELL.
// The encoding table ("] encoding table"): the file with every character
// beyond ASCII a reference and texts put into its free texts retyped in
// UTF-8 (each kind of character of two bytes among them), the old
// program's Windows-1252 in the first owner's name, both kinds at once, a
// value UTF-8 in part; the whole file in UTF-8; the file as written with
// one value retyped in UTF-8 (see encodingTableCases), each judged by its bytes
// (savechanges::ReadingByTable, runEncodingCase): read otherwise than the
// table says, a value saved otherwise than that reading gives it, a box on
// a file the table reads as written, a value whose bytes read otherwise
// the other way without a note quoting both its true readings, a box that
// does not say the reading taken, each is ENCODING. A file of more than
// three records or blocks of a kind (as real proposals are) gets the date
// and cell forms and the encoding table alone.
// In both modes a line of a box (its text or its details, the box that
// refuses a file included) that shows such a character as it is, where
// the box marks it ("⍽" a blank, "⟨U+200F⟩" the others), is
// a finding (UNSEEN).
// With SAVECHANGES_STRUCTURE=1 it damages the elements instead: each element
// below the root in turn has its tag changed by one character (one left out,
// two neighbours swapped, one changed) and far from every name, is doubled
// (a leaf's copy also with another text), moved to the end and to the start
// of its parent, moved to the end with its tag changed, gets an unknown
// sibling after it, a leaf gets an element inside it, and it is left out.
// A child of Annexure B is also moved in front of the answer before it
// ("move before IsConsumeFullFloor"). Where the children are read by their
// names (Annexure B, a record, a block, the lists of records, the ULC
// section, the rule rows), these moves change only their order: the save
// must write the bytes of the file moved from, noted or not, and no note
// may name an answer as what cleared, changed or set a value (ORDER). They
// also run on the file with every open question of the application's
// sections answered Yes ("answered:") and answered No ("answered No:"),
// as the program saves them, where an answer clears or un-chooses what it
// gates; and the moves within a record or block on the "filled:" file.
// Each record and block (the children of NTS/a712Extract and NTS/PRC, their
// counts and remarks too, the EXTRACT-n blocks of NTS/ULCORDER-SCRUTINY and
// the RULE-n rows of DISC-REV) is also moved to the start and to the end of
// every other element of the file that holds elements (not its parent,
// itself or its own elements), wrapped in an element of a tag far from every
// name (ZZWRAP), and put at the end of the element before it. Every tag
// is also written as each other name one change from it, letter case
// aside, that the file uses or a reader knows (the records, blocks, rule
// rows, owners, holders and a block's plots numbered from 1 to one past
// the highest number the file gives; the sections, NTS blocks and their
// tables' elements; a list's count and remark; a record's and a block's
// parts; the ULC section's own elements), in that name's letter case and
// in the tag's own ("| rename-to-name EXTRACT-1", "| rename-to-name
// Extract-1 (its own case)"); in capitals and in small letters ("|
// rename-case"); with a "-" or "_" between its letters and its number, or
// the one in place of the other ("| rename-sep"); and with a character
// that cannot be seen inside it ("| unseen-tag U+200C", taking turns over
// the elements; and one of the Hangul fillers and U+06DD, which the file's
// parser takes in a name, where it refuses most others as no name), and,
// for the sections, records, blocks and every eighth element, with
// thousands of Hangul fillers after it ("| unseen-tag long"), such a file
// written in UTF-8 with its byte-order mark. Every section (a child of
// the root or of NTS) is moved to the start and to the end of each other
// section, list, record and block (of the root too, for a block of NTS)
// and into the middle of each value's text ("| section into"). Every part
// (a child of a section, record or block) is moved to the end of each
// record and block other than its own ("| part into ... end"; the records,
// blocks and rule rows are moved into every element already) and into
// values' texts ("| part into ... text"), sampled: every part into every
// value is some forty thousand runs of full.xml, so each kind of part (a
// record's, a block's or a list's part by its name, number aside; a
// section's field by its section) meets each kind of value once, the part
// and the value taking turns over those of their kinds, and each part and
// each value that met none so is put once more, with the next value or
// part in the file's order. A record's or block's part is also moved to the
// start and to the middle of each other record or block of its kind (the
// 7/12 and property-card records one kind, the ULC blocks another) and
// before that one's own part of its name ("| part into ... before OWNER1";
// of its name with the number aside where it has none of the name itself);
// and each run of two and of three neighbouring parts is cut and pasted at
// the start, the middle, the end and before the own part of its first name
// of the record or block after its own of its kind and of the one before it,
// in the file's order (every other one of a file of three or fewer of the
// kind, as the golden files are: "| run of 2 (OWNER1, OWNER2) into ...
// start"); and everything a record or block holds is cut and pasted at the
// same places of the same two, the emptied element left standing ("| content
// of EXTRACT-1 into ... middle"). These moves of a record's or block's parts
// are run on the "filled:" file too, where each record has a holder and each
// block's orders differ. On that file with its extracts and blocks given
// twice, block n's 8(4) order of n plot rows, its total their sum ("four:"),
// two parts of one name move at once, the first record's or block's to the
// second and the third's to the fourth, at the start of each and before its
// own part of the name ("| two at once (Static) into ... start"); and each
// block's whole 8(4) order, its count and rows, is pasted before every other
// block's own ("| 8(4) order of EXTRACT-1 into ..."). All a record or block
// holds goes to every other one of its list too (every other block), also
// before its 8(4) order or first owner; each such paste also with the
// emptied element deleted ("| content of EXTRACT-1 into ... middle,
// EXTRACT-1 deleted"); and each record's and block's own start and end tags
// are deleted, its parts left standing where they were ("| unwrap"). In a
// file whose records and blocks differ in their facts
// (savechanges::DifferInFacts) each such whole content, 8(4) order and
// record or block without its element goes home: a save of other bytes
// than the file pasted in is ELSEWHERE. The file with one of two blocks whose orders share a kind
// holding a 20(a)(1) scheme and the other none ("scheme:", schemeVariant)
// has the whole content of the one with the scheme pasted into every other
// block. A file of more than three records or blocks of a kind runs these
// pastes alone.
// The root's DEPARTMENT and each block's DOCTYPE are written in
// another letter case (the value, and the name; a value without letters as
// the attribute's other value in each case, 'PRC', 'prc', 'Prc'), with
// blanks around the value, left out, in Bengali and Devanagari digits, and
// with U+200B, a no-break space or U+FE0F inside ("| attribute DOCTYPE ...",
// such a file written in UTF-8); the whole file is written in UTF-8 with
// a byte-order mark, without one under a declaration naming UTF-8, under its
// own declaration and with none, and as Windows-1252 bytes under a
// declaration naming UTF-8 ("| encoding ...", each byte form once); and
// each text value (its first part holds two letters and is no code) is
// retyped in UTF-8 in the Windows-1252 file, a text beyond ASCII put before
// it, the first owner also with a Devanagari name ("| encoding retyped in
// UTF-8 ..."). Each
// file refused is printed with its message; for each other one it prints
// every value or part of the damaged file that the saved file holds at no
// element of its name (or of the name it stands for) and no line of the
// fault box quotes, every one held only at another element of that name (a
// record read as another) that no note names, every part's value held only
// in another record or block than its own that no note on it (one naming it)
// quotes (unless its record went there whole, renumbered: such a record is
// judged as above), every attribute the save writes otherwise (its value, or
// its name's letter case) that no note naming it gives with the value read
// and, after "writes", the value written, every file in another encoding
// that does not save as the golden file (each value that does not come back)
// or that was read otherwise than as Windows-1252 (it has a mark, or bytes
// beyond ASCII that are UTF-8 under no declaration naming another encoding)
// without a note naming UTF-8, every value whose bytes read otherwise as
// UTF-8 and as Windows-1252 where no mark or declaration decides the
// reading that no note quotes both ways (a value retyped also where no note
// says what the save writes of it, and any other value that does not come
// back where none says what the save writes of it, or one says it writes
// what it does not; its save must open and save again unchanged), every
// value the save writes otherwise and
// every name of the damaged file the saved file does not hold that no note
// names, a copy left out unnamed, every "the next save writes" the saved
// file does not hold or said at a place a note says the next save leaves
// out, every note that denies an element the damaged file holds ("the file
// holds no Extract3", "no block holds the orders of 7/12 extract 2", "the
// block holds no Extract record", "holds no part of a block", "ULCORDER is
// missing" while the element stands in the file, or inside the element the
// note's place names, nested or wrapped there too), every note that claims
// of a record or block what the file does not hold (CLAIMS: one made in
// its place by counts the file does not give or of a list holding more or
// fewer than it says; after a record or block was deleted, that no record
// or block lacks a part of its name, or that no block holds its orders;
// after a whole content or 8(4) order was pasted among records and blocks
// that differ in their facts, that a value only one of them holds agrees
// with what the rest of the file says of another), every note that says
// nothing in the file tells two parts apart while the two it quotes differ,
// or, after a whole content or 8(4) order pasted among records and blocks
// that differ in their facts, at all (APART), and a saved file that
// does not open again without a note or does not save again to the same
// bytes (SAVECHANGES_KEEP=folder keeps each damaged file and its save;
// SAVECHANGES_LIST=1 lists the damages without running them).
// Slow (minutes per file): run by bench/savechanges.sh, not by ctest.
#include "../tests/application/AnnexureTestSupport.h"
#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ScriptedServices.h"
#include "TestSupport.h"

#include "application/ProposalFileFormat.h"
#include "landrecords/LandRecordFileLayout.h"
#include "proposalfile/FieldSection.h"
#include "platform/Convert.h"
#include "platform/Form.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/HeldOnce.h"
#include "proposalfile/ProposalDocument.h"
#include "ulc/ULCSectionLayout.h"

#include "savechanges_tables.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <functional>
#include <optional>

using namespace testsupport;

namespace {

// One leaf element of the document text: where its content stands.
struct Leaf {
    QString path;      // "INWARDINFO/SECTION-I/TITLE", a repeated name with [n]
    QString name;      // "TITLE"
    qsizetype from = 0, to = 0;   // the escaped content in the text
};

QString unescape(QString s)
{
    static const QRegularExpression ref(QStringLiteral("&#x([0-9A-Fa-f]+);"));
    QRegularExpressionMatch m;
    while ((m = ref.match(s)).hasMatch()) {
        const char32_t c = m.captured(1).toUInt(nullptr, 16);
        s.replace(m.capturedStart(), m.capturedLength(), QString::fromUcs4(&c, 1));
    }
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return s;
}

// The leaves of a document written by the program (one line, no comments).
QList<Leaf> leavesOf(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z0-9_.\\-]+)([^>]*)>"));
    QList<Leaf> leaves;
    QStringList stack;
    QList<QHash<QString, int>> seen{{}};
    qsizetype lastOpenEnd = -1;
    bool lastWasOpen = false;
    auto it = tag.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(2);
        if (m.captured(3).startsWith(QLatin1Char('?')) || name.isEmpty())
            continue;
        if (m.captured(1).isEmpty()) {
            const int n = ++seen.last()[name];
            stack << (n == 1 ? name : QStringLiteral("%1[%2]").arg(name).arg(n));
            seen.append(QHash<QString, int>());
            lastOpenEnd = m.capturedEnd();
            lastWasOpen = true;
        } else {
            if (lastWasOpen)
                leaves.append(Leaf{stack.join(QLatin1Char('/')), name, lastOpenEnd, m.capturedStart()});
            stack.removeLast();
            seen.removeLast();
            lastWasOpen = false;
        }
    }
    return leaves;
}

QHash<QString, QString> valuesOf(const QString& text)
{
    QHash<QString, QString> out;
    for (const Leaf& l : leavesOf(text))
        out.insert(l.path, unescape(text.mid(l.from, l.to - l.from)));
    return out;
}

// The separators a value of the element is cut at, outermost first.
QStringList separatorsOf(const QString& name)
{
    if (name == QLatin1String("DOCCHKLIST"))
        return {QStringLiteral("#"), QStringLiteral("-")};
    if (name == QLatin1String("ULC-US-20a1"))
        return {QStringLiteral("#"), QStringLiteral("^")};
    if (name == QLatin1String("PLOT-REL") || name == QLatin1String("PLOT-PRCDETAILS"))
        return {QStringLiteral("^#^"), QStringLiteral("@->"), QStringLiteral("$-$")};
    return {QStringLiteral("#")};
}

// The parts of a value: "" the whole, "2" part 2, "2.1" part 1 of part 2.
QStringList partPaths(const QString& value, const QStringList& seps, const QString& prefix = QString())
{
    QStringList out;
    if (seps.isEmpty())
        return out;
    const QStringList parts = value.split(seps.first());
    for (int i = 0; i < parts.size(); ++i) {
        const QString p = prefix.isEmpty() ? QString::number(i) : prefix + QLatin1Char('.') + QString::number(i);
        if (parts.size() > 1)
            out << p;
        out += partPaths(parts[i], seps.mid(1), parts.size() > 1 ? p : prefix);
    }
    return out;
}

QString partAt(const QString& value, const QStringList& seps, const QStringList& path)
{
    if (path.isEmpty() || seps.isEmpty())
        return value;
    return partAt(value.split(seps.first()).value(path.first().toInt()), seps.mid(1), path.mid(1));
}

QString withPart(const QString& value, const QStringList& seps, const QStringList& path, const QString& part)
{
    if (path.isEmpty() || seps.isEmpty())
        return part;
    QStringList parts = value.split(seps.first());
    const int i = path.first().toInt();
    parts[i] = withPart(parts[i], seps.mid(1), path.mid(1), part);
    return parts.join(seps.first());
}

// Every part of the value, flat, with its path.
QList<QPair<QString, QString>> flatParts(const QString& value, const QStringList& seps, const QString& prefix = QString())
{
    QList<QPair<QString, QString>> out;
    const QStringList parts = seps.isEmpty() ? QStringList{value} : value.split(seps.first());
    if (parts.size() == 1 || seps.isEmpty()) {
        if (seps.size() > 1)
            return flatParts(value, seps.mid(1), prefix);
        out.append({prefix, value});
        return out;
    }
    for (int i = 0; i < parts.size(); ++i)
        out += flatParts(parts[i], seps.mid(1), prefix.isEmpty() ? QString::number(i) : prefix + QLatin1Char('.') + QString::number(i));
    return out;
}

bool numberLike(const QString& v)
{
    static const QRegularExpression n(QStringLiteral("^\\d+(\\.\\d*)?$"));
    return n.match(v).hasMatch();
}

// A single digit: a Yes/No answer (1, 0, 2 for neither), a choice coded
// 1/2 or a list index.
bool choiceDigit(const QString& v)
{
    return v.size() == 1 && v[0].isDigit();
}

// The other valid answers of a choice: the other digits of 1, 0 and 2 (and
// of a list index above them, every other digit), Y for N and N for Y, and
// each other code of a list the file codes by name.
QStringList otherAnswers(const QString& x)
{
    QStringList out;
    if (choiceDigit(x)) {
        const int d = x.toInt();
        for (int i = 0; i <= (d > 2 ? 9 : 2); ++i)
            if (i != d)
                out << QString::number(i);
        return out;
    }
    // The lists the file codes by name: case types, proposed projects,
    // zones, proposal types, the professional, the pay mode, an owner's
    // signing status and the N.A. order's use.
    static const QList<QStringList> lists{
        {"Y", "N"},
        {"ARCH", "LE", "SE"},
        {"CASH", "PAYORDER"},
        {"NEW", "CHG", "REV", "RES", "RVA"},
        {"Development", "AMLG", "SD", "SD + AMLG", "AMLG + SD", "AMLG + Development", "SD + Development", "SD + AMLG + Dev",
         "AMLG + SD + Dev"},
        {"R1", "R2", "C1", "C2", "G1", "G2", "I", "G3"},
        {"Residential", "Resi+Comm ", "Industrial", "Educational ", "Assembly/Public", "Institutional",
         "Merchantile/Commercial", "Business", "Utility/services", "Storage"},
        {"Sign", "PAH"},
        {"--- Select ---", "Residential", "Commercial", "Industrial", "Mixed"},
    };
    for (const QStringList& list : lists)
        if (list.contains(x))
            for (const QString& other : list)
                if (other != x)
                    out << other;
    return out;
}

// A number as written with digits grouped in thousands ("1,250.5"; one of
// fewer than four whole digits padded with zeros, "0,045").
QString grouped(const QString& x)
{
    QString whole = x.section(QLatin1Char('.'), 0, 0);
    const QString fraction = x.contains(QLatin1Char('.')) ? QLatin1Char('.') + x.section(QLatin1Char('.'), 1) : QString();
    if (whole.size() < 4)
        return QStringLiteral("0,") + whole.rightJustified(3, QLatin1Char('0')) + fraction;
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    return whole + fraction;
}

// A blank of the kind put into a text: in place of its first blank, or
// between the text and a letter after it (between two letters when empty).
QString withBlank(const QString& x, const QString& blank)
{
    if (x.isEmpty())
        return QLatin1Char('a') + blank + QLatin1Char('b');
    const qsizetype at = x.indexOf(QLatin1Char(' '));
    if (at > 0 && at < x.size() - 1) {
        QString s = x;
        s.replace(at, 1, blank);
        return s;
    }
    return x + blank + QLatin1Char('z');
}

// ---- characters that cannot be seen -----------------------------------------

QString ucs4(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

QString codeOf(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// Can the character not be seen where a box shows it? Format characters,
// controls, half of a surrogate pair, every default-ignorable code point,
// the blank-looking braille pattern and every blank but the plain space. A
// note shows each marked ("⍽" for a blank, "⟨U+200F⟩" for
// the others); one shown as it is is a finding.
bool unseen(char32_t c)
{
    if (c == U' ')
        return false;
    if (c == 0x2800)
        return true;
    // Default_Ignorable_Code_Point.
    static constexpr std::pair<char32_t, char32_t> ignorable[]{
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},  {0x180B, 0x180F},
        {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F},  {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
    for (const auto& [from, to] : ignorable)
        if (c >= from && c <= to)
            return true;
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Other_Surrogate:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// The code points of a text, each with where it starts; half of a
// surrogate pair stands alone.
template <typename F>
void forEachCodePoint(const QString& s, F f)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            f(QChar::surrogateToUcs4(c, s[i + 1]), i, 2);
            ++i;
        } else {
            f(char32_t(c.unicode()), i, 1);
        }
    }
}

// The text with each character that cannot be seen written "\u{200B}", so a
// finding line shows what it holds.
QString printable(const QString& s)
{
    QString out;
    out.reserve(s.size());
    forEachCodePoint(s, [&](char32_t c, qsizetype at, int units) {
        if (unseen(c) && c != U'\t')
            out += QStringLiteral("\\u{") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')) + QLatin1Char('}');
        else if (c == U'\t')
            out += QStringLiteral("\\t");
        else
            out += QStringView(s).mid(at, units);
    });
    return out;
}

// Every line of every box shown (its text and its details) that shows a
// character that cannot be seen as it is: the code points, and the line
// with them written out.
QStringList unseenLines(const ScriptedMessages& messages)
{
    QStringList out;
    for (const msg::Request& r : messages.shown()) {
        if (r.prompt.startsWith(QLatin1String("Proposal has been created [ ")))
            continue;
        for (const QString& text : {r.prompt, r.details})
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                QStringList codes;
                forEachCodePoint(line, [&](char32_t c, qsizetype, int) {
                    const QString code = codeOf(c);
                    if (unseen(c) && !codes.contains(code))
                        codes << code;
                });
                if (codes.isEmpty())
                    continue;
                const QString found = QStringLiteral("%1 in: %2").arg(codes.join(QStringLiteral(", ")), printable(line).left(600));
                if (!out.contains(found))
                    out << found;
            }
    }
    return out;
}

// The characters put into values: every kind that cannot be seen, the
// default-ignorable ones of each range, format characters that are not,
// controls an XML document may hold, every blank, the braille blank.
const QList<char32_t>& unseenCharacters()
{
    static const QList<char32_t> chars{
        0x00AD, 0x034F, 0x061C, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x180B, 0x180E, 0x180F, 0x200B, 0x200C, 0x200D, 0x200E,
        0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2060, 0x2061, 0x2064, 0x2065, 0x2066, 0x2069, 0x206A, 0x206F,
        0x3164, 0xFE00, 0xFE0F, 0xFEFF, 0xFFA0, 0xFFF0, 0xFFF8, 0x1BCA0, 0x1BCA3, 0x1D173, 0x1D17A, 0xE0000, 0xE0001,
        0xE0041, 0xE007F, 0xE0100, 0xE01EF, 0xE0FFF, 0x0600, 0x06DD, 0x070F, 0x110BD, 0xFFF9, 0xFFFB, 0x007F, 0x0080,
        0x0085, 0x009F, 0x00A0, 0x1680, 0x2000, 0x2003, 0x2007, 0x200A, 0x202F, 0x205F, 0x3000, 0x2028, 0x2029, 0x2800};
    return chars;
}

// Those an XML name may hold after its first character.
const QList<char32_t>& unseenNameCharacters()
{
    static const QList<char32_t> chars{0x034F, 0x061C, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x180B, 0x180E, 0x180F, 0x200C, 0x200D,
                                       0x3164, 0xFE00, 0xFE0F, 0xFEFF, 0xFFA0, 0xFFF0, 0xFFF8, 0x1BCA0, 0x1BCA3, 0x1D173, 0x1D17A,
                                       0xE0000, 0xE0001, 0xE0041, 0xE007F, 0xE0100, 0xE01EF, 0xE0FFF, 0x0600, 0x06DD, 0x070F, 0x110BD};
    return chars;
}

// A part that holds a date, as the program writes one.
bool dateLike(const QString& v)
{
    static const QRegularExpression d(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    return d.match(v).hasMatch();
}

// Texts whose Windows-1252 bytes are also UTF-8: of characters a proposal
// does not hold ("\u00C9\u2019" is C9 92, U+0252; "\u00DF\u2013" is DF 96,
// U+07D6), of those it does (text that reads as UTF-8 mistaken for
// Windows-1252: "\u00C3\u00A9" is C3 A9, "\u00E9"), a Devanagari name, and
// mixtures, one with a control of the bytes Windows-1252 leaves undefined.
const QStringList& utf8LikeTexts()
{
    static const QStringList texts{
        QString::fromUtf16(u" CAF\u00C9\u2019S CORNER"),   QString::fromUtf16(u" Hauptstra\u00DF\u2013Nord"),
        QString::fromUtf16(u" NITIN JOS\u00C9\u2019S"),    QString::fromUtf16(u" Stra\u00DF\u2013e"),
        QString::fromUtf16(u" Caf\u00C3\u00A9"),           QString::fromUtf16(u" \u00C2\u00A3 500"),
        QString::fromUtf16(u" it\u00E2\u20AC\u2122s"),     QString::fromUtf16(u" \u00C3\u00A9\u00C3\u00A9"),
        QString::fromUtf16(u" \u0928\u093F\u0924\u093F\u0928"), QString::fromUtf16(u" \u00C9\u2019 \u00C3\u00A9 caf\u00E9 \u0915 \u00DF\u2013"),
        QString::fromUtf16(u" \u00C9\u2019\u00C3\u00A9 \u00C2\u0081"),
    };
    return texts;
}

// A word of a list the program reads as a code: the lists otherAnswers
// knows, and a property-card owner's type (not a digit, which may as well
// be a number).
bool codeLike(const QString& x)
{
    static const QStringList ownerTypes{QStringLiteral("H - Holder"), QStringLiteral("L - Lease"), QStringLiteral("E - Easement")};
    return (!choiceDigit(x) && !otherAnswers(x).isEmpty()) || ownerTypes.contains(x);
}

// The forms of the tables a part is given: a date part each date with its
// month by name ("month 5th July 2014"), a number, count, date, answer,
// tick or code of a list, and the whole plot relation, the blanks, tabs and
// line breaks around it ("cell-tab", "cell-blank"). `name`: the leaf's
// element; `part`: the part's path, "" for the whole value.
QList<QPair<QString, QString>> tableForms(const QString& x, const QString& name, const QString& part)
{
    QList<QPair<QString, QString>> m;
    if (dateLike(x))
        for (const savechanges::DateForm& f : savechanges::DateForms())
            m.append({QStringLiteral("month ") + f.written, f.written});
    const bool relation = part.isEmpty() && (name == QLatin1String("PLOT-REL") || name == QLatin1String("PLOT-PRCDETAILS"));
    if (dateLike(x) || numberLike(x) || codeLike(x) || relation)
        for (const auto& [kind, text] : savechanges::CellForms(x))
            m.append({kind, text});
    return m;
}

// `serial` counts the parts damaged so far: the characters that cannot be
// seen put into a part take turns over the parts.
QList<QPair<QString, QString>> mutationsOf(const QString& x, int serial, const QString& name, const QString& part)
{
    QList<QPair<QString, QString>> m;
    for (const QString& other : otherAnswers(x))
        m.append({QStringLiteral("answer"), other});
    m.append({QStringLiteral("blanks"), QLatin1Char(' ') + x + QLatin1Char(' ')});
    if (!numberLike(x) && !choiceDigit(x)) {
        // The blanks a free text may hold: a no-break space, a tab and a
        // doubled blank inside it, and a no-break space and a tab at its ends.
        m.append({QStringLiteral("nbsp"), withBlank(x, QString(QChar(0x00A0)))});
        m.append({QStringLiteral("tab"), withBlank(x, QStringLiteral("\t"))});
        m.append({QStringLiteral("2blanks"), withBlank(x, QStringLiteral("  "))});
        m.append({QStringLiteral("nbsp-ends"), QChar(0x00A0) + x + QChar(0x00A0)});
        m.append({QStringLiteral("tab-ends"), QLatin1Char('\t') + x + QLatin1Char('\t')});
    }
    if (x.toUpper() != x)
        m.append({QStringLiteral("upper"), x.toUpper()});
    else if (x.toLower() != x)
        m.append({QStringLiteral("lower"), x.toLower()});
    if (numberLike(x)) {
        const QString whole = x.section(QLatin1Char('.'), 0, 0);
        m.append({QStringLiteral("3decimals"), whole + QStringLiteral(".004")});
        m.append({QStringLiteral("3decimals-up"), whole + QStringLiteral(".009")});
        m.append({QStringLiteral(".5"), whole + QStringLiteral(".5")});
        m.append({QStringLiteral(".0"), whole + QStringLiteral(".0")});
        m.append({QStringLiteral("zeros"), QStringLiteral("00") + x});
        m.append({QStringLiteral("plus"), QLatin1Char('+') + x});
        m.append({QStringLiteral("grouped"), grouped(x)});
    }
    m.append({QStringLiteral("+5"), QStringLiteral("+5")});
    m.append({QStringLiteral("1e3"), QStringLiteral("1e3")});
    m.append({QStringLiteral("1,000"), QStringLiteral("1,000")});
    m.append({QStringLiteral("abc"), QStringLiteral("abc")});
    if (!x.isEmpty())
        m.append({QStringLiteral("empty"), QString()});
    m.append({QStringLiteral("long"), QString(40000, QLatin1Char('L'))});
    // In a free text, two of the texts whose Windows-1252 bytes are also
    // UTF-8 (of characters a proposal holds, or not), taking turns over the
    // parts: the file the save writes must read back as written.
    if (!numberLike(x) && otherAnswers(x).isEmpty()) {
        const QStringList& texts = utf8LikeTexts();
        for (const int k : {serial, serial + 5})
            m.append({QStringLiteral("utf8-like %1").arg(k % texts.size()), x + texts[k % texts.size()]});
    }
    for (const char* c : {"#", "$", "^", "~", "&", "<", "\n"})
        m.append({QStringLiteral("char%1").arg(*c == '\n' ? QStringLiteral("LF") : QLatin1String(c)), x + QLatin1String(c) + QStringLiteral("z")});
    // A date written with its month by name, as offices write it, and a
    // number, count, date, answer or tick with tabs and line breaks around
    // it, as a cell copied from a sheet brings them.
    m += tableForms(x, name, part);
    // A character that cannot be seen inside the part (in its middle, never
    // between the halves of a pair) and another one at both its ends.
    const QList<char32_t>& chars = unseenCharacters();
    const char32_t inside = chars[serial % chars.size()], ends = chars[(serial * 7 + 3) % chars.size()];
    qsizetype mid = x.size() / 2;
    if (mid < x.size() && x[mid].isLowSurrogate())
        ++mid;
    m.append({QStringLiteral("unseen %1").arg(codeOf(inside)), x.left(mid) + ucs4(inside) + x.mid(mid)});
    m.append({QStringLiteral("unseen-ends %1").arg(codeOf(ends)), ucs4(ends) + x + ucs4(ends)});
    // Thousands of them, of two code units each, where a note shortens the
    // value: no cut may split a pair.
    if (serial % 4 == 0) {
        QString run;
        for (int i = 0; i < 1200; ++i)
            run += QLatin1Char('q') + ucs4(0x1D173) + ucs4(0xE0041);
        m.append({QStringLiteral("unseen-long"), run});
    }
    return m;
}

QString shown(const QString& v)
{
    // Never cut between the halves of a pair.
    const qsizetype cut = v.size() > 47 && v[46].isHighSurrogate() ? 46 : 47;
    QString s = v.size() > 50 ? v.left(cut) + QStringLiteral("...") : v;
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.replace(QChar(0x00A0), QStringLiteral("\\u00A0"));
    return QLatin1Char('"') + printable(s) + QLatin1Char('"');
}

// The lines of the fault box: every one, as its details give them (the box
// shows the first few, "... and 3 more" for the rest); a box of one note
// without details, its text. In `others` every other message.
QStringList noteLines(const ScriptedMessages& messages, QStringList* others)
{
    QStringList lines;
    for (const msg::Request& r : messages.shown()) {
        if (r.prompt.startsWith(QLatin1String("Proposal has been created [ ")))
            continue;
        if (r.title != proposalfile::kReadTitle) {
            if (others)
                *others << r.prompt;
        } else if (!r.details.isEmpty()) {
            lines += r.details.split(QLatin1Char('\n'));
        } else if (r.prompt.startsWith(QLatin1String("These values"))) {
            lines += r.prompt.split(QLatin1Char('\n')).mid(1);
        } else {
            lines << r.prompt;
        }
    }
    return lines;
}

// Does a note line name the element (the place before ": ")?
bool names(const QStringList& notes, const QString& element)
{
    // A name holding a character that cannot be seen is named as a note
    // shows it, marked ("A⟨U+06DD⟩bove..."); a name of thousands of
    // characters by its start, as a note shortens it.
    bool marked = false;
    forEachCodePoint(element, [&marked](char32_t c, qsizetype, int) { marked = marked || unseen(c); });
    if (marked || element.size() > 1000) {
        // The start a note keeps of a long name beside a long place.
        const QString shown = proposalfile::Quoted(element.size() > 1000 ? element.left(12) : element).chopped(1).mid(1);
        for (const QString& line : notes)
            if (line.contains(shown))
                return true;
    }
    for (const QString& line : notes) {
        const QString where = line.section(QStringLiteral(": "), 0, 0);
        static const QRegularExpression word(QStringLiteral("[/ ]"));
        // Named where the line stands, or in what it says ("... and works
        // AMTDEVCOM out again").
        static const QRegularExpression words(QStringLiteral("[^A-Za-z0-9_\\-]"));
        if (where.split(word).contains(element) || where.startsWith(element + QLatin1Char(' ')) || where == element
            || line.section(QStringLiteral(": "), 1).split(words).contains(element))
            return true;
    }
    return false;
}

// The lines of the notes that name the element.
QStringList linesNaming(const QStringList& notes, const QString& element)
{
    QStringList out;
    for (const QString& line : notes)
        if (names({line}, element))
            out << line;
    return out;
}

// Does a line quote one of the values as the box shows it? A value of
// thousands of characters is shortened there, with its length.
bool quotes(const QString& line, const QStringList& values)
{
    for (const QString& v : values)
        if (line.contains(proposalfile::Quoted(v)) || (v.isEmpty() && line.contains(QStringLiteral(" empty")))
            || (v.size() > 1000 && line.contains(QStringLiteral("(%1 characters)").arg(v.size()))))
            return true;
    return false;
}

// Does a line say what the next save writes, as one of the values (or
// nothing, when the save leaves the part out)?
bool saysSaved(const QString& line, const QStringList& values, bool gone)
{
    // A part left out shows in the whole value written.
    if (gone && line.contains(QStringLiteral("the next save leaves it out")))
        return true;
    for (const QString& v : values) {
        if (v.isEmpty() ? line.contains(QStringLiteral("writes it empty")) : line.contains(QStringLiteral("writes ") + proposalfile::Quoted(v)))
            return true;
        if (v.size() > 1000 && line.contains(QStringLiteral("writes \"")) && line.contains(QStringLiteral("(%1 characters)").arg(v.size())))
            return true;
        // A number grouped in thousands: "... (txtPltArea) was given 1000",
        // which the save writes.
        if (!v.isEmpty() && line.contains(QStringLiteral(" was given ") + v))
            return true;
        // A date given: "... Date of 7/12 was given today's date, 14/12/2026".
        if (!v.isEmpty() && line.contains(QStringLiteral("was given today's date, ") + v))
            return true;
        // A payment amount worked out again: "... writes it as 0.00 and
        // works AMTDEVCOM (\"530.00\" read) out again from it, as 0.00".
        if (!v.isEmpty() && line.contains(QStringLiteral(" out again")) && line.contains(QStringLiteral(" as ") + v))
            return true;
    }
    return false;
}

// ---- the structural damages (SAVECHANGES_STRUCTURE=1) ----------------------

// One element of a document text: where its tags stand and what it holds.
struct Element {
    QString name;
    QString path;   // "INWARDINFO/SECTION-I/TITLE", a repeated name with [n]
    int parent = -1;
    qsizetype openStart = 0, openEnd = 0, closeStart = 0, closeEnd = 0;
    QList<int> children;
    QString text;   // its own text (between its children too), unescaped
    QStringList runs;   // that text, run by run between its children
};

// The elements of a document text, in document order (the root first).
QList<Element> elementsOf(const QString& text)
{
    // A name may hold any character but a blank and the markup's own.
    static const QRegularExpression tag(QStringLiteral("<(/?)([^\\s/>=?!<][^\\s/>=<]*)([^>]*)>"));
    QList<Element> out;
    QList<int> open;
    QList<QHash<QString, int>> seen{{}};
    qsizetype after = 0;
    auto it = tag.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!open.isEmpty() && m.capturedStart() > after) {
            out[open.last()].runs << unescape(text.mid(after, m.capturedStart() - after));
            out[open.last()].text += out[open.last()].runs.last();
        }
        after = m.capturedEnd();
        const QString name = m.captured(2);
        if (m.captured(1).isEmpty()) {
            Element e;
            e.name = name;
            const int n = ++seen.last()[name];
            const QString step = n == 1 ? name : QStringLiteral("%1[%2]").arg(name).arg(n);
            e.parent = open.isEmpty() ? -1 : open.last();
            e.path = e.parent < 0 ? step : out[e.parent].path + QLatin1Char('/') + step;
            e.openStart = m.capturedStart();
            e.openEnd = m.capturedEnd();
            const int index = int(out.size());
            if (e.parent >= 0)
                out[e.parent].children << index;
            out << e;
            if (m.captured(3).endsWith(QLatin1Char('/'))) {
                out[index].closeStart = out[index].closeEnd = m.capturedEnd();
                continue;
            }
            open << index;
            seen.append(QHash<QString, int>());
        } else if (!open.isEmpty()) {
            Element& e = out[open.takeLast()];
            e.closeStart = m.capturedStart();
            e.closeEnd = m.capturedEnd();
            seen.removeLast();
        }
    }
    return out;
}

// The leaf values of a document: path -> text.
QHash<QString, QString> leafValuesOf(const QList<Element>& elements)
{
    QHash<QString, QString> out;
    for (const Element& e : elements)
        if (e.children.isEmpty())
            out.insert(e.path, e.text);
    return out;
}

// A valid XML name: a letter or "_" first.
bool xmlName(const QString& name)
{
    return !name.isEmpty() && (name[0].isLetter() || name[0] == QLatin1Char('_'));
}

// The tag with one change: a character left out (the first, one in the
// middle, the last), two neighbours swapped (the first two, two in the
// middle) and one character changed (one in the middle, the last). None is
// the name of a sibling, or no valid name.
QList<QPair<QString, QString>> oneChangeTags(const QString& name, const QStringList& siblings)
{
    QList<QPair<QString, QString>> out;
    const qsizetype mid = name.size() / 2;
    const auto add = [&](const QString& kind, const QString& tag) {
        if (tag == name || !xmlName(tag) || siblings.contains(tag))
            return;
        for (const auto& [k, t] : std::as_const(out))
            if (t == tag)
                return;
        out.append({kind, tag});
    };
    const auto dropped = [&](qsizetype at) { return QString(name).remove(at, 1); };
    const auto swapped = [&](qsizetype at) {
        QString s = name;
        if (at + 1 < s.size())
            std::swap(s[at], s[at + 1]);
        return s;
    };
    const auto changed = [&](qsizetype at) {
        QString s = name;
        s[at] = s[at] == QLatin1Char('q') ? QLatin1Char('x') : QLatin1Char('q');
        return s;
    };
    add(QStringLiteral("drop-first"), dropped(0));
    add(QStringLiteral("drop-mid"), dropped(mid));
    add(QStringLiteral("drop-last"), dropped(name.size() - 1));
    add(QStringLiteral("swap-first"), swapped(0));
    add(QStringLiteral("swap-mid"), swapped(qMax<qsizetype>(0, mid - 1)));
    add(QStringLiteral("change-mid"), changed(mid));
    add(QStringLiteral("change-last"), changed(name.size() - 1));
    return out;
}

// The element's text with its tag renamed.
QString renamedSegment(const QString& segment, const QString& from, const QString& to)
{
    const QString close = QStringLiteral("</") + from + QLatin1Char('>');
    QString s = segment;
    if (s.endsWith(close))
        s = s.chopped(close.size()) + QStringLiteral("</") + to + QLatin1Char('>');
    return QLatin1Char('<') + to + s.mid(1 + from.size());
}

// A damaged text put together of pieces of the golden text (from, to) and
// of text put in (from < 0): each golden element whose open tag a piece
// holds keeps its place in the damaged text, so each damaged path knows
// the golden path it stands for; a text put in that starts with the open
// tag of a golden element renamed names that element (`origin`).
struct Piece {
    qsizetype from = -1, to = -1;
    QString text;
    int origin = -1;
};

// A damaged copy of the document and how its paths stand for the golden
// document's.
struct StructuralDamage {
    QString kind;              // "rename drop-mid TTLE"
    QString damaged;           // the damaged text
    QString renamedFrom, renamedTo;   // a path of the damaged text -> the golden path
    QString copyPath, copyOf;  // a copy's path -> the path of the element copied
    QString insertedPath;      // an element of no golden path (under it too)
    QString originalName, newName;
    // For a damage put together of pieces of the golden text: each damaged
    // element's path -> the golden element's path (an element put in has
    // none).
    bool mapped = false;
    QHash<QString, QString> goldenPaths;
    QList<Piece> pieces;       // until the damaged text is made (`build`)
    bool utf8 = false;         // a tag holds a character Windows-1252 has not: the file is written in UTF-8
    // An attribute damaged: its name as the save writes it ("DOCTYPE") and
    // the path of the element that holds it.
    QString attribute, attributePath;
    // The whole file written in another encoding: its bytes, and whether a
    // note must say how it was read (it is read otherwise than as
    // Windows-1252).
    QByteArray encoded;
    bool encodingNoted = false;
    // Only the order of children read by their names differs from the file
    // the damage was made of: the save writes that file's bytes.
    bool orderOnly = false;
    // Where the bytes decide how the file is read (no mark, no encoding
    // named), each value whose bytes read otherwise as UTF-8 and as
    // Windows-1252: a note must quote it both ways. `retyped`: the path of
    // the one value written in UTF-8 in the Windows-1252 file, which the save
    // writes as one of its readings.
    struct TwoWays {
        QString path, name, utf8, w1252;
    };
    QList<TwoWays> twoWays;
    QString retyped;
    // A record's or block's whole content pasted into another of its list,
    // or a block's whole 8(4) order into another block: in a file whose
    // records and blocks differ in their facts each goes home, and the save
    // writes the bytes of the file it was pasted in.
    bool pasteHome = false;
    // The record or block such a damage deleted, its content pasted into
    // another or its parts left standing without it ("EXTRACT-1").
    QString goneName;
};

// The two readings of a value's escaped text written as UTF-8 bytes.
StructuralDamage::TwoWays twoWaysOf(const Element& e, const QString& escaped)
{
    const QByteArray bytes = escaped.toUtf8();
    return {e.path, e.name, unescape(escaped), unescape(convert::DecodeWindows1252(bytes))};
}

// The golden paths a damaged path stands for: none for an element put in,
// the original's and its own for a copy.
QStringList canonicalPaths(const StructuralDamage& d, const QString& path)
{
    if (d.mapped) {
        const auto it = d.goldenPaths.constFind(path);
        return it == d.goldenPaths.cend() ? QStringList() : QStringList{*it};
    }
    const auto under = [&path](const QString& prefix) {
        return !prefix.isEmpty() && (path == prefix || path.startsWith(prefix + QLatin1Char('/')));
    };
    if (under(d.insertedPath))
        return {};
    if (under(d.copyPath))
        return {path, d.copyOf + path.mid(d.copyPath.size())};
    if (under(d.renamedFrom))
        return {d.renamedTo + path.mid(d.renamedFrom.size())};
    return {path};
}

StructuralDamage assembled(const QString& kind, const QString&, const QList<Element>&, const QList<Piece>& pieces)
{
    StructuralDamage d;
    d.kind = kind;
    d.mapped = true;
    d.pieces = pieces;
    return d;
}

// The damaged text of a damage put together of pieces, and the golden path
// each damaged path stands for: made only for a damage that is run.
void build(StructuralDamage& d, const QString& golden, const QList<Element>& elements)
{
    if (d.pieces.isEmpty())
        return;
    QHash<qsizetype, int> goldenAt;   // a damaged open tag's place -> the golden element
    for (const Piece& p : std::as_const(d.pieces)) {
        if (p.from < 0) {
            if (p.origin >= 0)
                goldenAt.insert(d.damaged.size(), p.origin);
            d.damaged += p.text;
            continue;
        }
        for (int i = 0; i < elements.size(); ++i)
            if (elements[i].openStart >= p.from && elements[i].openStart < p.to)
                goldenAt.insert(d.damaged.size() + elements[i].openStart - p.from, i);
        d.damaged += QStringView(golden).mid(p.from, p.to - p.from);
    }
    for (const Element& x : elementsOf(d.damaged))
        if (const auto it = goldenAt.constFind(x.openStart); it != goldenAt.cend())
            d.goldenPaths.insert(x.path, elements[*it].path);
    d.pieces.clear();
}

// The records and blocks of a proposal, which the damages that take a
// record out of its list try: the 7/12 extracts and property cards with
// their lists' counts and remarks, the ULC blocks and the discretion rule
// rows.
bool recordOrBlock(const QList<Element>& elements, int e)
{
    static const QRegularExpression block(QStringLiteral("^EXTRACT-\\d+$")), rule(QStringLiteral("^RULE-\\d+$"));
    const Element& el = elements[e];
    if (el.parent < 0)
        return false;
    const QString parent = elements[el.parent].path;
    const QString lists = QStringLiteral("INWARDINFO/NTS/");
    return parent == lists + QLatin1String(landrecordfile::k712Block.element) || parent == lists + QLatin1String(landrecordfile::kPRCBlock.element)
           || (parent == QLatin1String("INWARDINFO/NTS/ULCORDER-SCRUTINY") && block.match(el.name).hasMatch())
           || (parent == QLatin1String("INWARDINFO/DISC-REV") && rule.match(el.name).hasMatch());
}

// The tag of the element a record or block is wrapped in: far from every
// name of the format.
const QLatin1String kWrap("ZZWRAP");

// The damages that take an element out of its place among the elements:
// every element left out; a record or block moved to the start and to the
// end of each element of the file that holds elements (its own parent, it
// and its own elements aside), wrapped in an element that names nothing,
// and put at the end of the element before it.
QList<StructuralDamage> placeDamagesOf(const QString& golden, const QList<Element>& elements, int e)
{
    QList<StructuralDamage> out;
    const Element& el = elements[e];
    const Element& parent = elements[el.parent];
    const qsizetype end = golden.size();
    const auto piece = [](qsizetype from, qsizetype to) { return Piece{from, to, QString()}; };
    const auto text = [](const QString& t) { return Piece{-1, -1, t}; };
    const auto named = [&](StructuralDamage d, const QString& newName = QString()) {
        d.originalName = el.name;
        d.newName = newName;
        out << d;
    };

    named(assembled(QStringLiteral("delete"), golden, elements, {piece(0, el.openStart), piece(el.closeEnd, end)}));
    if (!recordOrBlock(elements, e))
        return out;

    const auto inside = [&](int x) {
        for (; x >= 0; x = elements[x].parent)
            if (x == e)
                return true;
        return false;
    };
    for (int t = 0; t < elements.size(); ++t) {
        if (elements[t].children.isEmpty() || t == el.parent || inside(t))
            continue;
        for (bool atEnd : {false, true}) {
            const qsizetype at = atEnd ? elements[t].closeStart : elements[t].openEnd;
            const QString kind = QStringLiteral("move into %1 %2").arg(elements[t].path, atEnd ? QStringLiteral("end") : QStringLiteral("start"));
            if (at < el.openStart)
                named(assembled(kind, golden, elements,
                                {piece(0, at), piece(el.openStart, el.closeEnd), piece(at, el.openStart), piece(el.closeEnd, end)}));
            else
                named(assembled(kind, golden, elements,
                                {piece(0, el.openStart), piece(el.closeEnd, at), piece(el.openStart, el.closeEnd), piece(at, end)}));
        }
    }

    named(assembled(QStringLiteral("wrap %1").arg(kWrap), golden, elements,
                    {piece(0, el.openStart), text(QStringLiteral("<%1>").arg(kWrap)), piece(el.openStart, el.closeEnd),
                     text(QStringLiteral("</%1>").arg(kWrap)), piece(el.closeEnd, end)}),
          kWrap);

    const qsizetype index = parent.children.indexOf(e);
    if (index > 0) {
        const Element& before = elements[parent.children[index - 1]];
        // An element written <X/> has no end to put it at.
        if (before.closeStart > before.openEnd || before.closeEnd > before.closeStart)
            named(assembled(QStringLiteral("nest in %1").arg(before.name), golden, elements,
                            {piece(0, before.closeStart), piece(el.openStart, el.closeEnd), piece(before.closeStart, el.openStart),
                             piece(el.closeEnd, end)}));
    }
    return out;
}

// ---- names, sections and parts out of place (SAVECHANGES_STRUCTURE=1) --------

// The sections: the children of the root and of NTS.
bool isSection(const QList<Element>& elements, int e)
{
    const int p = elements[e].parent;
    return p == 0 || (p > 0 && elements[p].parent == 0 && elements[p].name == QLatin1String("NTS"));
}

// A 7/12 or property-card record of its list.
bool isRecord(const QList<Element>& elements, int e)
{
    static const QRegularExpression record(QStringLiteral("^(%1|%2)\\d+$").arg(landrecordfile::k712Block.record, landrecordfile::kPRCBlock.record));
    return recordOrBlock(elements, e) && record.match(elements[e].name).hasMatch();
}

// A ULC block of its section.
bool isBlock(const QList<Element>& elements, int e)
{
    return recordOrBlock(elements, e) && elements[e].name.startsWith(QLatin1String(ulcsection::kExtract));
}

// A part: a child of a section (NTS's are sections), a record or a block.
bool isPart(const QList<Element>& elements, int e)
{
    const int p = elements[e].parent;
    return p > 0 && !isSection(elements, e) && (isSection(elements, p) || isRecord(elements, p) || isBlock(elements, p));
}

// Annexure B, whose children are read by their names wherever they stand.
bool isByNameSection(const QList<Element>& elements, int e)
{
    return e > 0 && elements[e].parent == 0 && elements[e].name == QLatin1String(proposalfile::AnnexureB().element);
}

// An element whose children are read by their names (or numbered tags)
// wherever they stand, so that their order alone changes nothing the save
// writes: Annexure B, a 7/12 or property-card record, a ULC block, the
// lists of records, the ULC section and the revised case's rule rows.
bool readByName(const QList<Element>& elements, int e)
{
    if (e <= 0)
        return false;
    static const QStringList holders{QStringLiteral("INWARDINFO/NTS/") + QLatin1String(landrecordfile::k712Block.element),
                                     QStringLiteral("INWARDINFO/NTS/") + QLatin1String(landrecordfile::kPRCBlock.element),
                                     QStringLiteral("INWARDINFO/NTS/ULCORDER-SCRUTINY"), QStringLiteral("INWARDINFO/DISC-REV")};
    return isByNameSection(elements, e) || isRecord(elements, e) || isBlock(elements, e) || holders.contains(elements[e].path);
}

// An answer of Annexure B: a child whose element the table reads as a
// Yes/No choice first (the one that gates the values after it).
bool isAnswer(const QList<Element>& elements, int e)
{
    if (!isByNameSection(elements, elements[e].parent))
        return false;
    for (const proposalfile::Field& f : proposalfile::AnnexureB().fields)
        if (elements[e].name == QLatin1String(f.element))
            return !f.parts.empty()
                   && (f.parts.front().coding == proposalfile::Coding::YesNo || f.parts.front().coding == proposalfile::Coding::YesNoArray);
    return false;
}

// Is `x` the element `e` or inside it?
bool within(const QList<Element>& elements, int x, int e)
{
    for (; x >= 0; x = elements[x].parent)
        if (x == e)
            return true;
    return false;
}

// A value: an element written with a text and no element in it.
bool isValue(const QString&, const QList<Element>& elements, int e)
{
    const Element& el = elements[e];
    return e > 0 && el.children.isEmpty() && el.closeEnd > el.closeStart;
}

// Where a value's text is cut to put an element into it: its middle, never
// inside a character reference.
qsizetype valueMiddle(const QString& golden, const Element& el)
{
    const QStringView text = QStringView(golden).mid(el.openEnd, el.closeStart - el.openEnd);
    qsizetype at = text.size() / 2;
    const qsizetype amp = text.left(at).lastIndexOf(QLatin1Char('&'));
    if (amp >= 0 && text.left(at).indexOf(QLatin1Char(';'), amp) < 0)
        at = amp;
    return el.openEnd + at;
}

// The kind of a part or value, by which the parts put into values are
// sampled: a record's or block's part and a list's child by its name (its
// number aside), a section's field by its section, a section of one text
// by its name.
QString kindOf(const QList<Element>& elements, int e)
{
    static const QRegularExpression number(QStringLiteral("\\d+$"));
    const Element& el = elements[e];
    const QString name = QString(el.name).replace(number, QStringLiteral("N"));
    if (isSection(elements, e))
        return QStringLiteral("section ") + name;
    const int p = el.parent;
    if (isRecord(elements, p))
        return QStringLiteral("record part ") + name;
    if (isBlock(elements, p))
        return QStringLiteral("block part ") + name;
    if (recordOrBlock(elements, e) || elements[p].name == QLatin1String(ulcsection::kSection))
        return elements[p].name + QLatin1Char(' ') + name;
    return elements[p].name + QStringLiteral(" field");
}

// Are the names one change apart, letter case aside (a character left out,
// added or changed, two neighbours swapped), or the same but for their
// letter case?
bool oneChangeApart(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 || proposalfile::OneChangeFrom(a, b);
}

// The name written in the letter case of the tag: all capitals or all small
// letters as the tag is, else letter by letter as the tag's letters stand
// ("EXTRACT-3" in the case of "Extract3": "Extract-3").
QString inCaseOf(const QString& tag, const QString& name)
{
    if (tag == tag.toUpper())
        return name.toUpper();
    if (tag == tag.toLower())
        return name.toLower();
    QList<bool> upper;
    for (const QChar c : tag)
        if (c.isLetter())
            upper << c.isUpper();
    QString out = name;
    qsizetype letter = 0;
    for (QChar& c : out)
        if (c.isLetter() && letter < upper.size())
            c = upper[letter++] ? c.toUpper() : c.toLower();
    return out;
}

// Every name the file uses or a reader registers: the sections and NTS
// blocks, the elements of the sections' tables, the lists' counts and
// remarks, a record's and a block's parts, the ULC section's own elements,
// and the numbered names (records, blocks, rule rows, owners, holders, a
// block's plots) from 1 to one past the highest number the file gives
// (two at least).
QStringList vocabularyOf(const QList<Element>& elements)
{
    QStringList names;
    const auto add = [&names](const QString& n) {
        if (!n.isEmpty() && !names.contains(n))
            names << n;
    };
    for (const Element& x : elements)
        add(x.name);
    using namespace landrecordfile;
    for (const auto& section : proposalfile::TopSections()) {
        add(QLatin1String(section.element));
        if (const proposalfile::FieldSection* table = proposalfile::FieldsOf(section.element))
            for (const proposalfile::Field& f : table->fields)
                add(QLatin1String(f.element));
    }
    for (const auto& block : proposalfile::NtsBlocks()) {
        add(QLatin1String(block.element));
        if (const proposalfile::FieldSection* table = proposalfile::FieldsOf(block.element))
            for (const proposalfile::Field& f : table->fields)
                add(QLatin1String(f.element));
    }
    for (const Block& b : {k712Block, kPRCBlock})
        for (const char* n : {b.element, b.countElement, b.remark})
            add(QLatin1String(n));
    for (const char* n : {kStatic, kNoOfOwner, kNoOfPAH, ulcsection::kSection, ulcsection::kDocControl, ulcsection::kNoOfExtract, ulcsection::kArea,
                          ulcsection::kOrder, ulcsection::kUS84, ulcsection::kNoOfPlot, ulcsection::kUS20a1, ulcsection::kUS22})
        add(QLatin1String(n));
    // The rule rows' prefix, as the revised case registers it.
    for (const char* prefix : {k712Block.record, kPRCBlock.record, ulcsection::kExtract, "RULE-", kOwner, kPAH, ulcsection::kPlot}) {
        const QRegularExpression numbered(QStringLiteral("^%1(\\d+)$").arg(QRegularExpression::escape(QLatin1String(prefix))),
                                          QRegularExpression::CaseInsensitiveOption);
        int most = 1;
        for (const Element& x : elements)
            if (const QRegularExpressionMatch m = numbered.match(x.name); m.hasMatch())
                most = qMax(most, m.captured(1).toInt());
        for (int n = 1; n <= most + 1; ++n)
            add(QLatin1String(prefix) + QString::number(n));
    }
    return names;
}

// Which values each part is put into. Every part into every value is too
// many (some forty thousand runs of full.xml): each kind of part meets
// each kind of value once, the part and the value taking turns over those
// of their kinds, and each part and each value left out so is taken once
// more, with the next value or part in the file's order that fits.
QHash<int, QList<int>> partsIntoValues(const QString& golden, const QList<Element>& elements)
{
    QList<QString> partKinds, valueKinds;
    QHash<QString, QList<int>> partsOf, valuesOf;
    QList<int> parts, values;
    for (int e = 1; e < elements.size(); ++e) {
        const QString kind = kindOf(elements, e);
        if (isPart(elements, e)) {
            if (!partsOf.contains(kind))
                partKinds << kind;
            partsOf[kind] << e;
            parts << e;
        }
        if (isValue(golden, elements, e)) {
            if (!valuesOf.contains(kind))
                valueKinds << kind;
            valuesOf[kind] << e;
            values << e;
        }
    }
    QHash<int, QList<int>> out;
    QSet<int> partsUsed, valuesUsed;
    const auto put = [&](int part, int value) {
        if (within(elements, value, part) || out.value(part).contains(value))
            return false;
        out[part] << value;
        partsUsed.insert(part);
        valuesUsed.insert(value);
        return true;
    };
    for (qsizetype i = 0; i < partKinds.size(); ++i)
        for (qsizetype j = 0; j < valueKinds.size(); ++j) {
            const QList<int>& ps = partsOf[partKinds[i]];
            const QList<int>& vs = valuesOf[valueKinds[j]];
            // The first pair that fits, from the turn of each.
            for (qsizetype k = 0; k < ps.size() * vs.size(); ++k)
                if (put(ps[(j + k / vs.size()) % ps.size()], vs[(i + k) % vs.size()]))
                    break;
        }
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (!partsUsed.contains(parts[i]))
            for (qsizetype k = 0; k < values.size(); ++k)
                if (put(parts[i], values[(i + k) % values.size()]))
                    break;
    for (qsizetype i = 0; i < values.size(); ++i)
        if (!valuesUsed.contains(values[i]))
            for (qsizetype k = 0; k < parts.size(); ++k)
                if (put(parts[(i + k) % parts.size()], values[i]))
                    break;
    return out;
}

// What the damages of names, sections and parts out of place need of the
// whole file, worked out once.
struct Plan {
    QStringList vocabulary;
    QHash<int, QList<int>> partIntoValues;
};

Plan planOf(const QString& golden, const QList<Element>& elements)
{
    return Plan{vocabularyOf(elements), partsIntoValues(golden, elements)};
}

// The pieces of the file with the element's tag written otherwise (its
// open and close tags): it stands for the golden element all the same.
QList<Piece> renamedPieces(const QString& golden, const QList<Element>& elements, int e, const QString& tag)
{
    const Element& el = elements[e];
    const qsizetype afterName = el.openStart + 1 + el.name.size();
    if (el.closeEnd == el.openEnd)   // written <X/>
        return {Piece{0, el.openStart, QString()}, Piece{-1, -1, QLatin1Char('<') + tag, e},
                Piece{afterName, golden.size(), QString()}};
    return {Piece{0, el.openStart, QString()}, Piece{-1, -1, QLatin1Char('<') + tag, e}, Piece{afterName, el.closeStart, QString()},
            Piece{-1, -1, QStringLiteral("</") + tag + QLatin1Char('>')}, Piece{el.closeEnd, golden.size(), QString()}};
}

// The pieces of the file with the text from `from` to `to` (an element, or
// a run of neighbouring elements) taken out and put at `at`.
QList<Piece> movedPieces(const QString& golden, qsizetype from, qsizetype to, qsizetype at)
{
    if (at < from)
        return {Piece{0, at, QString()}, Piece{from, to, QString()}, Piece{at, from, QString()}, Piece{to, golden.size(), QString()}};
    return {Piece{0, from, QString()}, Piece{to, at, QString()}, Piece{from, to, QString()}, Piece{at, golden.size(), QString()}};
}

QList<Piece> movedPieces(const QString& golden, const Element& el, qsizetype at)
{
    return movedPieces(golden, el.openStart, el.closeEnd, at);
}

// The pieces of the file with the text from `from` to `to` (all an element
// holds) put at `at`, and the element that held it, `holder`, deleted,
// its tags with it: `at` stands outside it.
QList<Piece> movedOutPieces(const QString& golden, const Element& holder, qsizetype from, qsizetype to, qsizetype at)
{
    if (at < holder.openStart)
        return {Piece{0, at, QString()}, Piece{from, to, QString()}, Piece{at, holder.openStart, QString()},
                Piece{holder.closeEnd, golden.size(), QString()}};
    return {Piece{0, holder.openStart, QString()}, Piece{holder.closeEnd, at, QString()}, Piece{from, to, QString()},
            Piece{at, golden.size(), QString()}};
}

// The name with its number aside ("OWNER2": "OWNER"; "US-84-PLOT-1":
// "US-84-PLOT-"); a name without a number as it is.
QString unnumbered(const QString& name)
{
    qsizetype end = name.size();
    while (end > 0 && name[end - 1].isDigit())
        --end;
    return end > 0 ? name.left(end) : name;
}

// The records and blocks of the kind of `t` (7/12 and property-card
// records one kind, the ULC blocks another), in the file's order.
QList<int> ofItsKind(const QList<Element>& elements, int t)
{
    QList<int> out;
    const bool record = isRecord(elements, t);
    for (int x = 0; x < elements.size(); ++x)
        if (record ? isRecord(elements, x) : isBlock(elements, x))
            out << x;
    return out;
}

// The record or block after `t` of its kind and the one before it, in the
// file's order (of a kind of two, the other one).
QList<int> neighboursOfItsKind(const QList<Element>& elements, int t)
{
    const QList<int> kind = ofItsKind(elements, t);
    const qsizetype own = kind.indexOf(t);
    QList<int> out;
    for (qsizetype step : {qsizetype(1), kind.size() - 1}) {
        const int n = kind[(own + step) % kind.size()];
        if (n != t && !out.contains(n))
            out << n;
    }
    return out;
}

// The places in record or block `t` a part of the name is put: its start,
// its middle (before the child halfway through it) and before its own part
// of the name (of the name with its number aside where it has none of the
// name itself), each place once; with `end`, its end too. Each with what
// the damage calls it.
QList<QPair<QString, qsizetype>> placesIn(const QList<Element>& elements, int t, const QString& name, bool end)
{
    QList<QPair<QString, qsizetype>> out;
    const Element& target = elements[t];
    const auto add = [&](const QString& where, qsizetype at) {
        for (const auto& [w, a] : std::as_const(out))
            if (a == at)
                return;
        out.append({where, at});
    };
    add(QStringLiteral("start"), target.openEnd);
    if (!target.children.isEmpty())
        add(QStringLiteral("middle"), elements[target.children[target.children.size() / 2]].openStart);
    int own = -1;
    for (int c : target.children)
        if (elements[c].name == name) {
            own = c;
            break;
        }
    for (int c : target.children)
        if (own < 0 && unnumbered(elements[c].name) == unnumbered(name) && unnumbered(name) != name)
            own = c;
    if (own >= 0)
        add(QStringLiteral("before %1").arg(elements[own].name), elements[own].openStart);
    if (end)
        add(QStringLiteral("end"), target.closeStart);
    return out;
}

// The damages of a name: the tag written as each other name one change
// from it, letter case aside, in that name's letter case and in the tag's
// own ("rename-to-name"); in capitals and in small letters
// ("rename-case"); a "-" or "_" put between its letters and its number, or
// put in place of the other one ("rename-sep"). A character that cannot
// be seen inside the tag ("unseen-tag", the characters taking turns over
// the elements), and for the sections, records, blocks and every eighth
// other element, a run of thousands of them after the tag ("unseen-tag
// long"), the file written in UTF-8.
QList<StructuralDamage> nameDamagesOf(const QString& golden, const QList<Element>& elements, int e, const Plan& plan)
{
    QList<StructuralDamage> out;
    const Element& el = elements[e];
    QSet<QString> tried{el.name};
    const auto renamed = [&](const QString& kind, const QString& tag) {
        if (tried.contains(tag) || !xmlName(tag))
            return;
        tried.insert(tag);
        StructuralDamage d = assembled(kind, golden, elements, renamedPieces(golden, elements, e, tag));
        d.originalName = el.name;
        d.newName = tag;
        for (const QChar c : tag)
            d.utf8 = d.utf8 || c.unicode() > 0xFF;
        out << d;
    };
    for (const QString& name : plan.vocabulary) {
        if (name == el.name || !oneChangeApart(el.name, name))
            continue;
        renamed(QStringLiteral("rename-to-name %1").arg(name), name);
        renamed(QStringLiteral("rename-to-name %1 (its own case)").arg(inCaseOf(el.name, name)), inCaseOf(el.name, name));
    }
    renamed(QStringLiteral("rename-case upper %1").arg(el.name.toUpper()), el.name.toUpper());
    renamed(QStringLiteral("rename-case lower %1").arg(el.name.toLower()), el.name.toLower());
    static const QRegularExpression number(QStringLiteral("^(.*[A-Za-z])([-_]?)(\\d+)$"));
    if (const QRegularExpressionMatch m = number.match(el.name); m.hasMatch()) {
        for (const QString& sep : {QStringLiteral("-"), QStringLiteral("_")})
            if (sep != m.captured(2))
                renamed(QStringLiteral("rename-sep %1").arg(m.captured(1) + sep + m.captured(3)), m.captured(1) + sep + m.captured(3));
    }
    // One of every kind an XML name may hold, and one of the few that the
    // file's parser takes in a name too (most it refuses as no name).
    const QList<char32_t>& chars = unseenNameCharacters();
    static const QList<char32_t> taken{0x115F, 0x1160, 0x06DD};
    for (const char32_t c : {chars[e % chars.size()], taken[e % taken.size()]})
        renamed(QStringLiteral("unseen-tag %1").arg(codeOf(c)), el.name.left(1) + ucs4(c) + el.name.mid(1));
    if (isSection(elements, e) || isRecord(elements, e) || isBlock(elements, e) || e % 8 == 0) {
        QString run;
        for (int i = 0; i < 1500; ++i)
            run += QLatin1Char('q') + ucs4(0x1160);
        renamed(QStringLiteral("unseen-tag long"), el.name + run);
    }
    return out;
}

// A section moved to the start and to the end of each other section, list,
// record and block (and of the root, for a block of NTS), and into the
// middle of each value's text ("section into"). A part moved to the end of
// each record and block other than its own ("part into ... end"; the
// records, blocks and rule rows are moved into every element already) and
// into the values the plan gives it ("part into ... text").
QList<StructuralDamage> outOfPlaceDamagesOf(const QString& golden, const QList<Element>& elements, int e, const Plan& plan)
{
    QList<StructuralDamage> out;
    const Element& el = elements[e];
    const auto moved = [&](const QString& kind, qsizetype at) {
        StructuralDamage d = assembled(kind, golden, elements, movedPieces(golden, el, at));
        d.originalName = el.name;
        out << d;
    };
    if (isSection(elements, e)) {
        for (int t = 0; t < elements.size(); ++t) {
            const bool container = t == 0 || isSection(elements, t) || isRecord(elements, t) || isBlock(elements, t);
            if (!container || elements[t].children.isEmpty() || t == el.parent || within(elements, t, e))
                continue;
            moved(QStringLiteral("section into %1 start").arg(elements[t].path), elements[t].openEnd);
            moved(QStringLiteral("section into %1 end").arg(elements[t].path), elements[t].closeStart);
        }
        for (int v = 1; v < elements.size(); ++v)
            if (isValue(golden, elements, v) && !within(elements, v, e))
                moved(QStringLiteral("section into %1 text").arg(elements[v].path), valueMiddle(golden, elements[v]));
    }
    if (isPart(elements, e)) {
        if (!recordOrBlock(elements, e))
            for (int t = 0; t < elements.size(); ++t)
                if ((isRecord(elements, t) || isBlock(elements, t)) && t != el.parent && !within(elements, t, e))
                    moved(QStringLiteral("part into %1 end").arg(elements[t].path), elements[t].closeStart);
        for (int v : plan.partIntoValues.value(e))
            moved(QStringLiteral("part into %1 text").arg(elements[v].path), valueMiddle(golden, elements[v]));
    }
    // A record's or block's part moved into each other record or block of
    // its kind before what that one holds of the name: to its start, its
    // middle and before its own part of the name ("part into ... before
    // OWNER1"); and a run of two and of three neighbouring parts from this
    // one on cut and pasted at the start, the middle and the end of another
    // record or block of its kind ("run of 2 (OWNER1, OWNER2) into ...
    // start"): the one after its own and the one before it, in the file's
    // order (every other one in a file of three or fewer of the kind); from
    // the first part, all the record or block holds, the emptied one left
    // standing ("content of EXTRACT-1 into ... middle").
    if (el.parent > 0 && (isRecord(elements, el.parent) || isBlock(elements, el.parent))) {
        const QList<int> kind = ofItsKind(elements, el.parent);
        for (int t : kind)
            if (t != el.parent)
                for (const auto& [where, at] : placesIn(elements, t, el.name, false))
                    if (at != elements[t].closeStart)
                        moved(QStringLiteral("part into %1 %2").arg(elements[t].path, where), at);
        const QList<int>& siblings = elements[el.parent].children;
        const qsizetype first = siblings.indexOf(e);
        const QList<int> targets = neighboursOfItsKind(elements, el.parent);
        // All a record or block holds goes to every other one of its list
        // too (every other block).
        QList<int> everyOther = targets;
        for (int t : kind)
            if (t != el.parent && elements[t].parent == elements[el.parent].parent && !everyOther.contains(t))
                everyOther << t;
        QList<qsizetype> lengths{2, 3};
        if (first == 0 && siblings.size() > 3)
            lengths << siblings.size();
        for (const qsizetype length : std::as_const(lengths)) {
            if (first + length > siblings.size())
                continue;
            QStringList names;
            for (qsizetype i = 0; i < length; ++i)
                names << elements[siblings[first + i]].name;
            const Element& last = elements[siblings[first + length - 1]];
            const QString run = length == siblings.size()
                                    ? QStringLiteral("content of %1").arg(elements[el.parent].name)
                                    : QStringLiteral("run of %1 (%2)").arg(length).arg(names.join(QStringLiteral(", ")));
            const bool whole = length == siblings.size();
            for (int t : whole ? everyOther : targets) {
                QList<QPair<QString, qsizetype>> places = placesIn(elements, t, el.name, true);
                // All of it also before the target's own 8(4) order or first
                // owner, where the others of its kind start what they hold
                // beyond their first part.
                for (int c : elements[t].children)
                    if (whole && (elements[c].name == QLatin1String(ulcsection::kUS84) || elements[c].name == QLatin1String(landrecordfile::kOwner) + QLatin1Char('1'))
                        && std::none_of(places.cbegin(), places.cend(), [&](const auto& p) { return p.second == elements[c].openStart; }))
                        places.append({QStringLiteral("before %1").arg(elements[c].name), elements[c].openStart});
                for (const auto& [where, at] : std::as_const(places)) {
                    StructuralDamage d = assembled(QStringLiteral("%1 into %2 %3").arg(run, elements[t].path, where), golden, elements,
                                                   movedPieces(golden, el.openStart, last.closeEnd, at));
                    d.originalName = el.name;
                    d.newName = last.name;
                    d.pasteHome = whole && elements[t].parent == elements[el.parent].parent;
                    out << d;
                    // All of it pasted so, and the emptied element deleted
                    // ("content of EXTRACT-1 into ... middle, EXTRACT-1
                    // deleted"): the file lacks the record or block its
                    // counts and lists say it holds, where the content
                    // belongs.
                    if (whole) {
                        const Element& emptied = elements[el.parent];
                        StructuralDamage g = assembled(QStringLiteral("%1 into %2 %3, %4 deleted").arg(run, elements[t].path, where, emptied.name),
                                                       golden, elements, movedOutPieces(golden, emptied, el.openStart, last.closeEnd, at));
                        g.originalName = el.name;
                        g.newName = last.name;
                        g.goneName = emptied.name;
                        g.pasteHome = d.pasteHome;
                        out << g;
                    }
                }
            }
        }
    }
    return out;
}

// Two parts of one name moved at once, each to another record or block of
// its kind: the part of the n-th record or block to the (n+1)-th and the
// (n+2)-th's part of that name to the (n+3)-th, at the start of each and
// before its own part of the name ("two at once (Static) into ... start"),
// for each part of the first record or block of a kind of four or more
// (sampled: the first of them).
QList<StructuralDamage> twoAtOnceDamagesOf(const QString& golden, const QList<Element>& elements, int e)
{
    QList<StructuralDamage> out;
    const Element& el = elements[e];
    if (el.parent <= 0 || !(isRecord(elements, el.parent) || isBlock(elements, el.parent)))
        return out;
    const QList<int> kind = ofItsKind(elements, el.parent);
    if (kind.size() < 4 || kind.first() != el.parent)
        return out;
    int other = -1;   // the third one's part of the name
    for (int c : elements[kind[2]].children)
        if (elements[c].name == el.name)
            other = c;
    if (other < 0)
        return out;
    const auto ownOf = [&](int t, const QString& name) {
        for (int c : elements[t].children)
            if (elements[c].name == name)
                return elements[c].openStart;
        return elements[t].openEnd;
    };
    for (const bool before : {false, true}) {
        // Both moves as pieces of the golden text, the places in the file's
        // order, each part cut from where it stood.
        const qsizetype at1 = before ? ownOf(kind[1], el.name) : elements[kind[1]].openEnd;
        const qsizetype at2 = before ? ownOf(kind[3], el.name) : elements[kind[3]].openEnd;
        const Element& o = elements[other];
        QList<Piece> pieces;
        qsizetype from = 0;
        // The parts in the file's order: el (in the first), at1 (in the
        // second), other (in the third), at2 (in the fourth).
        const auto copy = [&](qsizetype to) {
            pieces << Piece{from, to, QString()};
        };
        copy(el.openStart);
        from = el.closeEnd;
        copy(at1);
        pieces << Piece{el.openStart, el.closeEnd, QString()};
        from = at1;
        copy(o.openStart);
        from = o.closeEnd;
        copy(at2);
        pieces << Piece{o.openStart, o.closeEnd, QString()};
        from = at2;
        copy(golden.size());
        StructuralDamage d = assembled(QStringLiteral("two at once (%1) into %2 and %3 %4")
                                           .arg(el.name, elements[kind[1]].path, elements[kind[3]].path,
                                                before ? QStringLiteral("before their own") : QStringLiteral("start")),
                                       golden, elements, pieces);
        d.originalName = el.name;
        out << d;
    }
    return out;
}

// A record's or block's own start and end tags deleted, its parts left
// standing where they were, between the records or blocks of its list
// ("unwrap"), as an editor's unwrap does: the file lacks the record or
// block its counts and lists say it holds, where the parts belong.
QList<StructuralDamage> unwrapDamagesOf(const QString& golden, const QList<Element>& elements, int e)
{
    const Element& el = elements[e];
    if (!(isRecord(elements, e) || isBlock(elements, e)) || el.children.isEmpty())
        return {};
    StructuralDamage d = assembled(QStringLiteral("unwrap (its own tags taken away)"), golden, elements,
                                   {Piece{0, el.openStart, QString()}, Piece{el.openEnd, el.closeStart, QString()},
                                    Piece{el.closeEnd, golden.size(), QString()}});
    d.originalName = el.name;
    d.goneName = el.name;
    d.pasteHome = true;
    return {d};
}

// A block's whole 8(4) order of one plot row or more, its ULC-US-84,
// NO-OF-PLOT and plot rows, pasted before every other block's own
// ULC-US-84, whatever its count ("8(4) order of EXTRACT-1 into ... before
// ULC-US-84").
QList<StructuralDamage> orderRunDamagesOf(const QString& golden, const QList<Element>& elements, int e)
{
    QList<StructuralDamage> out;
    const Element& el = elements[e];
    if (el.name != QLatin1String(ulcsection::kUS84) || el.parent <= 0 || !isBlock(elements, el.parent))
        return out;
    // The order's run: the header, its count and the rows after it.
    const auto runOf = [&](int block, int& count, qsizetype& start, qsizetype& end) {
        const QList<int>& kids = elements[block].children;
        qsizetype k = 0;
        while (k < kids.size() && elements[kids[k]].name != QLatin1String(ulcsection::kUS84))
            ++k;
        if (k + 1 >= kids.size() || elements[kids[k + 1]].name != QLatin1String(ulcsection::kNoOfPlot))
            return false;
        start = elements[kids[k]].openStart;
        count = elements[kids[k + 1]].text.toInt();
        qsizetype r = k + 2;
        while (r < kids.size() && elements[kids[r]].name.startsWith(QLatin1String(ulcsection::kPlot)))
            ++r;
        end = elements[kids[r - 1]].closeEnd;
        return r - k - 2 == count && count > 0;
    };
    int count = 0;
    qsizetype start = 0, end = 0;
    if (!runOf(el.parent, count, start, end))
        return out;
    for (int t : ofItsKind(elements, el.parent)) {
        if (t == el.parent)
            continue;
        // Before the other block's own order, whatever its count.
        qsizetype at = -1;
        for (int c : elements[t].children)
            if (at < 0 && elements[c].name == QLatin1String(ulcsection::kUS84))
                at = elements[c].openStart;
        if (at < 0)
            continue;
        StructuralDamage d = assembled(QStringLiteral("8(4) order of %1 into %2 before %3").arg(elements[el.parent].name, elements[t].path, el.name),
                                       golden, elements, movedPieces(golden, start, end, at));
        d.originalName = el.name;
        d.pasteHome = true;
        out << d;
    }
    return out;
}

// The attributes of an element's open tag, in their order: name and value
// (unescaped).
QList<QPair<QString, QString>> attributesOf(const QString& text, const Element& el)
{
    static const QRegularExpression attribute(QStringLiteral("\\s([^\\s=/>]+)\\s*=\\s*(['\"])(.*?)\\2"));
    QList<QPair<QString, QString>> out;
    auto it = attribute.globalMatch(text.mid(el.openStart, el.openEnd - el.openStart));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out.append({m.captured(1), unescape(m.captured(3))});
    }
    return out;
}

// A text's digits written in another script's ("712" in Bengali digits:
// "\u09ED\u09E7\u09E8").
QString inDigitsOf(const QString& text, char32_t zero)
{
    QString out;
    for (const QChar c : text)
        out += c.isDigit() && c.unicode() < 0x80 ? ucs4(zero + (c.unicode() - '0')) : QString(c);
    return out;
}

// The attributes the save writes: the root's DEPARTMENT and each ULC
// block's DOCTYPE, each written in another letter case (its value and its
// name; a value without letters as the attribute's other value, in every
// case: 'PRC', 'prc', 'Prc' for '712'), with blanks around its value, left
// out, in the digits of another script (Bengali, Devanagari) and with a
// character that cannot be seen inside (U+200B, a no-break space, U+FE0F;
// a file that needs it written in UTF-8, as for a tag).
QList<StructuralDamage> attributeDamagesOf(const QString& golden, const QList<Element>& elements, int e)
{
    QList<StructuralDamage> out;
    const Element& el = elements[e];
    const QString name = e == 0 ? QStringLiteral("DEPARTMENT") : QLatin1String(ulcsection::kDocType);
    if (e != 0 && !isBlock(elements, e))
        return out;
    const QString tag = golden.mid(el.openStart, el.openEnd - el.openStart);
    const QRegularExpression attribute(QStringLiteral("(\\s)(%1)(\\s*=\\s*)(['\"])([^'\"]*)\\4").arg(name));
    const QRegularExpressionMatch m = attribute.match(tag);
    if (!m.hasMatch())
        return out;
    const QString value = unescape(m.captured(5));
    QStringList tried{value};
    const auto damaged = [&](const QString& kind, const QString& newTag) {
        StructuralDamage d = assembled(QStringLiteral("attribute %1 %2").arg(name, kind), golden, elements,
                                       {Piece{0, el.openStart, QString()}, Piece{-1, -1, newTag, e}, Piece{el.openEnd, golden.size(), QString()}});
        d.originalName = el.name;
        d.attribute = name;
        d.attributePath = el.path;
        for (const QChar c : newTag)
            d.utf8 = d.utf8 || c.unicode() > 0xFF;
        out << d;
    };
    const auto withValue = [&](const QString& kind, const QString& v) {
        if (tried.contains(v))
            return;
        tried << v;
        damaged(QStringLiteral("%1 %2").arg(kind, shown(v)),
                QString(tag).replace(m.capturedStart(5), m.capturedLength(5), proposalfile::Escape(v)));
    };
    const auto cases = [](const QString& v) {
        return QStringList{v.toUpper(), v.toLower(), v.left(1).toUpper() + v.mid(1).toLower()};
    };
    QStringList others{value};
    if (e != 0)
        for (const char* type : {ulcsection::kDocType712, ulcsection::kDocTypeCard})
            if (QLatin1String(type) != value)
                others << QLatin1String(type);
    for (const QString& v : std::as_const(others))
        for (const QString& c : cases(v))
            withValue(v == value ? QStringLiteral("case") : QStringLiteral("other"), c);
    for (const QString& c : cases(name))
        if (c != name)
            damaged(QStringLiteral("name %1").arg(c), QString(tag).replace(m.capturedStart(2), m.capturedLength(2), c));
    withValue(QStringLiteral("blanks"), QLatin1Char(' ') + value);
    withValue(QStringLiteral("blanks"), value + QLatin1Char(' '));
    withValue(QStringLiteral("blanks"), QLatin1Char(' ') + value + QLatin1Char(' '));
    for (const char32_t zero : {char32_t(0x09E6), char32_t(0x0966)})
        withValue(QStringLiteral("digits"), inDigitsOf(value, zero));
    for (const char32_t c : {char32_t(0x200B), char32_t(0x00A0), char32_t(0xFE0F)})
        withValue(QStringLiteral("unseen"), value.left(value.size() / 2) + ucs4(c) + value.mid(value.size() / 2));
    damaged(QStringLiteral("removed"), QString(tag).remove(m.capturedStart(1), m.capturedLength(0)));
    return out;
}

// The file in other encodings: written in UTF-8 with a byte-order mark,
// without one under a declaration naming UTF-8, under the file's own
// declaration and with no declaration, and as Windows-1252 bytes under a
// declaration naming UTF-8; each once (an ASCII file's UTF-8 is its own
// bytes). A note must say how the file was read where it has a mark, or
// holds bytes beyond ASCII that are UTF-8 under no declaration naming
// another encoding.
QList<StructuralDamage> encodingDamagesOf(const QString& golden, const QList<Element>& elements, const QByteArray& tail)
{
    QList<StructuralDamage> out;
    static const QRegularExpression declaration(QStringLiteral("^<\\?xml[^>]*\\?>"));
    const QRegularExpressionMatch m = declaration.match(golden);
    const QString body = m.hasMatch() ? golden.mid(m.capturedLength()) : golden;
    const QString own = m.captured(0), utf8 = QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>");
    bool beyondAscii = false;
    for (const QChar c : golden)
        beyondAscii = beyondAscii || c.unicode() >= 0x80;
    QList<QByteArray> tried{convert::EncodeXmlWindows1252(golden) + tail};
    const auto encoded = [&](const QString& kind, const QByteArray& bytes, bool noted) {
        if (tried.contains(bytes))
            return;
        tried << bytes;
        StructuralDamage d;
        d.kind = QStringLiteral("encoding ") + kind;
        d.damaged = golden;
        d.encoded = bytes;
        d.encodingNoted = noted;
        out << d;
    };
    encoded(QStringLiteral("UTF-8 with a byte-order mark"), QByteArray("\xEF\xBB\xBF") + golden.toUtf8() + tail, true);
    encoded(QStringLiteral("UTF-8 declared"), (utf8 + body).toUtf8() + tail, beyondAscii);
    // Under no encoding named the bytes decide: each value beyond ASCII
    // reads otherwise as Windows-1252.
    QList<StructuralDamage::TwoWays> twoWays;
    for (const Element& e : elements)
        if (e.children.isEmpty())
            if (const StructuralDamage::TwoWays t = twoWaysOf(e, golden.mid(e.openEnd, e.closeStart - e.openEnd)); t.utf8 != t.w1252)
                twoWays << t;
    const qsizetype before = out.size();
    encoded(QStringLiteral("UTF-8 under its own declaration"), golden.toUtf8() + tail, beyondAscii);
    encoded(QStringLiteral("UTF-8 without a declaration"), body.toUtf8() + tail, beyondAscii);
    for (qsizetype i = before; i < out.size(); ++i)
        out[i].twoWays = twoWays;
    encoded(QStringLiteral("Windows-1252 declared UTF-8"), convert::EncodeXmlWindows1252(utf8 + body) + tail, false);
    return out;
}

// A text value (its first part holds two letters or more and is no code of
// a list) retyped in an editor that writes UTF-8, in the Windows-1252 file:
// a text beyond ASCII put before it (the texts taking turns over the
// elements), and written with the value in UTF-8 bytes; on the first owner
// a Devanagari name too.
QList<StructuralDamage> retypedDamagesOf(const QString& golden, const QList<Element>& elements, int e, const QByteArray& tail)
{
    const Element& el = elements[e];
    int letters = 0;
    for (const QChar c : el.text.section(QLatin1Char('#'), 0, 0))
        letters += c.isLetter() ? 1 : 0;
    if (!el.children.isEmpty() || letters < 2 || !otherAnswers(el.text.section(QLatin1Char('#'), 0, 0)).isEmpty())
        return {};
    static const QStringList typed{QString::fromUtf16(u"Caf\u00E9 "), QString::fromUtf16(u"Jos\u00E9\u2019s "),
                                   QString::fromUtf16(u"Stra\u00DFe \u2013 "), QString::fromUtf16(u"\u00A3 500 "),
                                   QString::fromUtf16(u"\u201CM\u00FCller\u201D \u20AC ")};
    QStringList texts{typed[e % typed.size()]};
    const bool firstOwner = el.name == QLatin1String("OWNER1") && std::none_of(elements.cbegin(), elements.cbegin() + e, [](const Element& x) {
                                return x.name == QLatin1String("OWNER1");
                            });
    if (firstOwner)
        texts << QString::fromUtf16(u"\u0928\u093F\u0924\u093F\u0928 \u091C\u094B\u0936\u0940 ");
    QList<StructuralDamage> out;
    for (const QString& text : texts) {
        const QString escaped = proposalfile::Escape(text) + golden.mid(el.openEnd, el.closeStart - el.openEnd);
        StructuralDamage d;
        d.kind = QStringLiteral("encoding retyped in UTF-8 \"%1\"").arg(text.trimmed());
        d.damaged = golden.left(el.openEnd) + escaped + golden.mid(el.closeStart);
        d.encoded = convert::EncodeXmlWindows1252(golden.left(el.openEnd)) + escaped.toUtf8()
                    + convert::EncodeXmlWindows1252(golden.mid(el.closeStart)) + tail;
        d.encodingNoted = true;
        d.twoWays << twoWaysOf(el, escaped);
        d.retyped = el.path;
        out << d;
    }
    return out;
}

QList<StructuralDamage> structuralDamagesOf(const QString& golden, const QList<Element>& elements, int e, const Plan& plan)
{
    QList<StructuralDamage> out;
    const Element& el = elements[e];
    const Element& parent = elements[el.parent];
    const QString segment = golden.mid(el.openStart, el.closeEnd - el.openStart);
    const bool leaf = el.children.isEmpty();
    QStringList siblings;
    for (int c : parent.children)
        siblings << elements[c].name;
    const QString parentPath = parent.path + QLatin1Char('/');
    const auto renamed = [&](const QString& kind, const QString& tag, const QString& text) {
        StructuralDamage d;
        d.kind = kind;
        d.damaged = text;
        d.renamedFrom = parentPath + tag;
        d.renamedTo = el.path;
        d.originalName = el.name;
        d.newName = tag;
        out << d;
    };
    const auto replaced = [&](const QString& with) {
        return golden.left(el.openStart) + with + golden.mid(el.closeEnd);
    };
    // The element's text taken out and put back at the end of its parent
    // (or at its start).
    const auto movedToEnd = [&](const QString& seg) {
        QString s = golden;
        s.insert(parent.closeStart, seg);
        s.remove(el.openStart, el.closeEnd - el.openStart);
        return s;
    };
    const auto movedToStart = [&](const QString& seg) {
        QString s = golden;
        s.remove(el.openStart, el.closeEnd - el.openStart);
        s.insert(parent.openEnd, seg);
        return s;
    };
    const auto inserted = [&](const QString& kind, const QString& text, const QString& path) {
        StructuralDamage d;
        d.kind = kind;
        d.damaged = text;
        d.insertedPath = path;
        d.originalName = el.name;
        out << d;
    };

    const QList<QPair<QString, QString>> tags = oneChangeTags(el.name, siblings);
    for (const auto& [how, tag] : tags)
        renamed(QStringLiteral("rename %1 %2").arg(how, tag), tag, replaced(renamedSegment(segment, el.name, tag)));
    QString far = el.name;
    std::reverse(far.begin(), far.end());
    far.prepend(QStringLiteral("Zq"));
    renamed(QStringLiteral("rename far %1").arg(far), far, replaced(renamedSegment(segment, el.name, far)));

    for (bool changedText : {false, true}) {
        if (changedText && !leaf)
            continue;
        QString copy = segment;
        if (changedText)
            copy.insert(el.closeStart - el.openStart, QStringLiteral("zq"));
        StructuralDamage d;
        d.kind = changedText ? QStringLiteral("double changed") : QStringLiteral("double");
        d.damaged = replaced(segment + copy);
        d.copyPath = parentPath + el.name + QStringLiteral("[2]");
        d.copyOf = el.path;
        d.originalName = el.name;
        out << d;
    }

    const bool last = parent.children.last() == e, first = parent.children.first() == e;
    const bool byName = readByName(elements, el.parent);
    if (!last) {
        StructuralDamage d;
        d.kind = QStringLiteral("move end");
        d.damaged = movedToEnd(segment);
        d.originalName = el.name;
        d.orderOnly = byName;
        out << d;
    }
    if (!first) {
        StructuralDamage d;
        d.kind = QStringLiteral("move start");
        d.damaged = movedToStart(segment);
        d.originalName = el.name;
        d.orderOnly = byName;
        out << d;
    }
    // A value of a section read by name moved in front of the answer
    // before it, which gates it where the answer clears or un-chooses it.
    if (isByNameSection(elements, el.parent)) {
        const qsizetype index = parent.children.indexOf(e);
        for (qsizetype i = index - 1; i >= 0; --i) {
            const Element& answer = elements[parent.children[i]];
            if (!isAnswer(elements, parent.children[i]))
                continue;
            if (i == 0)
                break;   // the section's start, which "move start" tries
            StructuralDamage d;
            d.kind = QStringLiteral("move before %1").arg(answer.name);
            d.damaged = golden;
            d.damaged.remove(el.openStart, el.closeEnd - el.openStart);
            d.damaged.insert(answer.openStart, segment);
            d.originalName = el.name;
            d.orderOnly = true;
            out << d;
            break;
        }
    }
    if (!tags.isEmpty()) {
        const QString tag = tags.value(1, tags.first()).second;   // the middle one left out
        renamed(QStringLiteral("move end + rename %1").arg(tag), tag, movedToEnd(renamedSegment(segment, el.name, tag)));
    }

    inserted(QStringLiteral("sibling ZZNOTE"), replaced(segment + QStringLiteral("<ZZNOTE>some text</ZZNOTE>")),
             parentPath + QStringLiteral("ZZNOTE"));
    if (leaf) {
        QString s = golden;
        s.replace(el.openEnd, el.closeStart - el.openEnd, QStringLiteral("abc<b>x</b>"));
        inserted(QStringLiteral("mixed"), s, el.path + QStringLiteral("/b"));
    }
    out += placeDamagesOf(golden, elements, e);
    out += nameDamagesOf(golden, elements, e, plan);
    out += outOfPlaceDamagesOf(golden, elements, e, plan);
    out += twoAtOnceDamagesOf(golden, elements, e);
    out += orderRunDamagesOf(golden, elements, e);
    out += unwrapDamagesOf(golden, elements, e);
    return out;
}

// The file with every question of the application's sections left open
// ("2") answered `digit` ('1' Yes, '0' No): an answer that clears or
// un-chooses another value (a gate of a later section, or one of its own
// section read by name) shows only where that value is given.
QString answeredAll(const QString& golden, QChar digit)
{
    QString answered = golden;
    const QList<Leaf> all = leavesOf(golden);
    for (qsizetype i = all.size() - 1; i >= 0; --i) {
        const Leaf& l = all[i];
        if (!l.path.contains(QLatin1String("/SECTION-")) && !l.path.contains(QLatin1String("/ANNEXUREB/")))
            continue;
        QStringList parts = unescape(golden.mid(l.from, l.to - l.from)).split(QLatin1Char('#'));
        for (QString& p : parts)
            if (p == QLatin1String("2"))
                p = QString(digit);
        answered.replace(l.from, l.to - l.from, proposalfile::Escape(parts.join(QLatin1Char('#'))));
    }
    return answered;
}

// The file with every record and block filled in: a holder in each 7/12
// record that has none, and orders in each ULC block that gives none (an
// 8(4) order with its number and remark, 8(4) figures with one plot row,
// 20(a)(1) figures with three schemes, section 22 figures), each record's
// and block's own ("Holder 2", "Wakad 2" the village of block 2's plot). The golden files give no plot row, a record without a holder and
// every block the same empty orders, so that a part moved into another
// record or block shows nothing there: the moves of the records' and
// blocks' parts are also run on this file as the program saves it
// ("filled:"), and in the values mode the damages of the plot rows' values.
// With `rowsByNumber` block n's 8(4) order has n plot rows, its total under
// ownership their areas' sum, as the order's window works it out.
QString filledIn(const QString& golden, bool rowsByNumber)
{
    static const QRegularExpression record(QStringLiteral("<(%1(\\d+))>(.*?)</\\1>").arg(landrecordfile::k712Block.record));
    static const QRegularExpression block(QStringLiteral("<(EXTRACT-(\\d+))([^>]*)>(.*?)</\\1>"));
    static const QRegularExpression noHolder(QStringLiteral("^<Static>(.*)#0</Static>(.*)<NoOfPAH>0</NoOfPAH>$"));
    // From the end, so that each place found stays where it was.
    QList<std::pair<QRegularExpressionMatch, bool>> found;
    for (auto it = record.globalMatch(golden); it.hasNext();)
        found.append({it.next(), true});
    for (auto it = block.globalMatch(golden); it.hasNext();)
        found.append({it.next(), false});
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first.capturedStart() > y.first.capturedStart(); });
    QString out = golden;
    for (const auto& [m, isRecord] : found) {
        const QString n = m.captured(2);
        const int content = isRecord ? 3 : 4;
        QString inside = m.captured(content);
        if (isRecord) {
            if (const QRegularExpressionMatch h = noHolder.match(inside); h.hasMatch())
                inside = QStringLiteral("<Static>%1#1</Static>%2<NoOfPAH>1</NoOfPAH><PAH1>Holder %3#1</PAH1>").arg(h.captured(1), h.captured(2), n);
        } else {
            static const QRegularExpression noOrder(QStringLiteral("<ULCORDER>((?:[^#<&]|&[^;]*;)*)###</ULCORDER>"));
            inside.replace(noOrder, QStringLiteral("<ULCORDER>\\1#1#ULC/%1#Remark %1</ULCORDER>").arg(n));
            inside.replace(QStringLiteral("<ULC-US-22>#</ULC-US-22>"), QStringLiteral("<ULC-US-22>10%1#5%1</ULC-US-22>").arg(n));
            if (rowsByNumber) {
                // Block n's order of n rows, its total their sum, as the
                // order's window works it out.
                QString rows;
                int total = 0;
                for (int r = 1; r <= n.toInt(); ++r) {
                    const int area = 100 * r + n.toInt();
                    total += area;
                    rows += QStringLiteral("<US-84-PLOT-%1>Wakad %2#Mulshi#12/%1#%3#R#5#6#7#8#9#10#11#12#13#14</US-84-PLOT-%1>")
                                .arg(r)
                                .arg(n)
                                .arg(area);
                }
                inside.replace(QStringLiteral("<ULC-US-84>########</ULC-US-84><NO-OF-PLOT>0</NO-OF-PLOT>"),
                               QStringLiteral("<ULC-US-84>C-%1#01/02/2020#Ram %1#Pune#%2.00#10#20#%3#S%1</ULC-US-84><NO-OF-PLOT>%4</NO-OF-PLOT>")
                                       .arg(n)
                                       .arg(total)
                                       .arg(total - 30)
                                       .arg(n)
                                   + rows);
            }
            const QString plot = QStringLiteral("Wakad %1#Mulshi#12/%1#100#R#5#6#7#8#9#10#11#12#13#14").arg(n);
            inside.replace(QStringLiteral("<ULC-US-84>########</ULC-US-84><NO-OF-PLOT>0</NO-OF-PLOT>"),
                           QStringLiteral("<ULC-US-84>C-%1#01/02/2020#Ram %1#Pune#300.00#10#20#270#S%1</ULC-US-84><NO-OF-PLOT>1</NO-OF-PLOT>"
                                          "<US-84-PLOT-1>%2</US-84-PLOT-1>")
                               .arg(n, plot));
            inside.replace(QStringLiteral("<ULC-US-20a1>#################^#^#^#^#^#^#^</ULC-US-20a1>"),
                           QStringLiteral("<ULC-US-20a1>2#1##IN%1#05/03/2009#V%1#12#270#vi#vii#viii#ix#x#xi#xii#1#500#1%1^5#20^6#30^#^#^#^#^"
                                          "</ULC-US-20a1>")
                               .arg(n));
        }
        out.replace(m.capturedStart(content), m.capturedLength(content), inside);
    }
    return out == golden ? QString() : out;
}

// The 7/12 extract records and the ULC blocks of a file, each a match
// whose third (a record) or fourth (a block) capture is what it holds; the
// owners' names a record gives; the area its Static gives.
struct RecordsAndBlocks {
    QList<QRegularExpressionMatch> records, blocks;
};
RecordsAndBlocks recordsAndBlocksOf(const QString& text)
{
    static const QRegularExpression record(QStringLiteral("<(%1(\\d+))>(.*?)</\\1>").arg(landrecordfile::k712Block.record));
    static const QRegularExpression block(QStringLiteral("<(EXTRACT-(\\d+))([^>]*)>(.*?)</\\1>"));
    RecordsAndBlocks out;
    for (auto it = record.globalMatch(text); it.hasNext();)
        out.records << it.next();
    for (auto it = block.globalMatch(text); it.hasNext();)
        out.blocks << it.next();
    return out;
}
QStringList ownerNamesIn(const QString& record)
{
    static const QRegularExpression owner(QStringLiteral("<OWNER\\d+>((?:[^#<&]|&[^;]*;)*)#"));
    QStringList names;
    for (auto it = owner.globalMatch(record); it.hasNext();)
        names << it.next().captured(1);
    return names;
}
QString staticAreaOf(const QString& record)
{
    return record.section(QStringLiteral("<Static>"), 1).section(QLatin1Char('#'), 5, 5);
}

// The file with its two 7/12 extracts and their ULC blocks given twice:
// extracts and blocks 3 and 4 as 1 and 2 with owners and areas of their
// own, the plot relation and the counts counting them, so that two parts of
// one name may move at once among four of a kind. Empty unless the file
// holds two extracts and two blocks.
QString widened(const QString& golden)
{
    const auto [records, blocks] = recordsAndBlocksOf(golden);
    if (records.size() != 2 || blocks.size() != 2)
        return QString();
    QString moreRecords, moreBlocks;
    for (int c = 3; c <= 4; ++c) {
        QString r = records[c - 3].captured(3), b = blocks[c - 3].captured(4);
        // Its own owners' names and area, in the record and in its block.
        QStringList names = ownerNamesIn(r);
        std::sort(names.begin(), names.end(), [](const QString& x, const QString& y) { return x.size() > y.size(); });
        for (const QString& n : std::as_const(names)) {
            r.replace(n + QLatin1Char('#'), n + QStringLiteral(" %1#").arg(c));
            b.replace(n + QLatin1Char('#'), n + QStringLiteral(" %1#").arg(c));
            b.replace(n + QLatin1Char(','), n + QStringLiteral(" %1,").arg(c));
        }
        const QString area = staticAreaOf(r);
        r.replace(QLatin1Char('#') + area + QLatin1Char('#'), QStringLiteral("#%1%2#").arg(c).arg(area));
        b.replace(QLatin1Char('#') + area + QLatin1Char('#'), QStringLiteral("#%1%2#").arg(c).arg(area));
        moreRecords += QStringLiteral("<Extract%1>%2</Extract%1>").arg(c).arg(r);
        moreBlocks += QStringLiteral("<EXTRACT-%1%2>%3</EXTRACT-%1>").arg(c).arg(blocks[c - 3].captured(3), b);
    }
    QString out = golden;
    out.insert(blocks[1].capturedEnd(), moreBlocks);
    out.insert(records[1].capturedEnd(), moreRecords);
    // The counts: four extracts, two on each plot.
    static const QRegularExpression relation(QStringLiteral("<PLOT-REL>2\\^#\\^2\\^#\\^(1\\$-\\$[^$]*\\$-\\$)1@->(2\\$-\\$[^$]*\\$-\\$)1@-></PLOT-REL>"));
    const QRegularExpressionMatch m = relation.match(out);
    if (!m.hasMatch())
        return QString();
    out.replace(m.capturedStart(), m.capturedLength(),
                QStringLiteral("<PLOT-REL>2^#^4^#^") + m.captured(1) + QStringLiteral("2@->") + m.captured(2) + QStringLiteral("2@-></PLOT-REL>"));
    out.replace(QStringLiteral("<NoOfExtract>2</NoOfExtract>"), QStringLiteral("<NoOfExtract>4</NoOfExtract>"));
    out.replace(QStringLiteral("<NOOFEXTRACT>2</NOOFEXTRACT>"), QStringLiteral("<NOOFEXTRACT>4</NOOFEXTRACT>"));
    return out;
}

// The file with its second 7/12 extract and ULC block given the owners'
// names and the area of the first, so that no fact of the two tells them
// apart ("equal:"): a part moved in front of the other's own is placed by
// the order of the file alone, and a note must quote it with where it stood
// and where the save puts it. Empty unless the file holds two extracts and
// two blocks.
QString equalled(const QString& text)
{
    const auto [records, blocks] = recordsAndBlocksOf(text);
    if (records.size() != 2 || blocks.size() != 2)
        return QString();
    const QStringList first = ownerNamesIn(records[0].captured(3)), second = ownerNamesIn(records[1].captured(3));
    const QString firstArea = staticAreaOf(records[0].captured(3)), secondArea = staticAreaOf(records[1].captured(3));
    if (first.isEmpty() || second.isEmpty() || firstArea.isEmpty() || secondArea.isEmpty())
        return QString();
    // Each name through a mark of its own, so that no name given is taken
    // for one still to change.
    const auto equal = [&](QString part) {
        for (int i = 0; i < second.size(); ++i)
            for (const QChar after : {QLatin1Char('#'), QLatin1Char(',')})
                part.replace(second[i] + after, QStringLiteral("\x01%1\x01").arg(i) + after);
        for (int i = 0; i < second.size(); ++i)
            part.replace(QStringLiteral("\x01%1\x01").arg(i), first[qMin(i, first.size() - 1)]);
        part.replace(QLatin1Char('#') + secondArea + QLatin1Char('#'), QLatin1Char('#') + firstArea + QLatin1Char('#'));
        return part;
    };
    // The later of the two in the file first, so that the earlier's place
    // holds.
    QList<std::pair<qsizetype, std::pair<qsizetype, QString>>> edits{
        {records[1].capturedStart(3), {records[1].capturedLength(3), equal(records[1].captured(3))}},
        {blocks[1].capturedStart(4), {blocks[1].capturedLength(4), equal(blocks[1].captured(4))}}};
    std::sort(edits.begin(), edits.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    QString out = text;
    for (const auto& [at, edit] : edits)
        out.replace(at, edit.first, edit.second);
    return out == text ? QString() : out;
}

// The file with one of two ULC blocks whose orders share a kind (the
// order's second part, "#2#") holding a 20(a)(1) scheme and the other
// none, where the file gives two such blocks with a scheme: the later
// one's scheme written as none is; and the block that keeps its scheme.
// Nothing where the file gives no such two.
std::pair<QString, QString> schemeVariant(const QString& text)
{
    static const QRegularExpression block(QStringLiteral("<(EXTRACT-\\d+)[^>]*>(.*?)</\\1>"));
    static const QRegularExpression order(QStringLiteral("<ULCORDER>([^<]*)</ULCORDER>"));
    static const QRegularExpression scheme(QStringLiteral("<ULC-US-20a1>([^<]*)</ULC-US-20a1>"));
    static const QString none = QStringLiteral("#################^#^#^#^#^#^#^");
    struct Found {
        QString name, kind;
        qsizetype schemeAt = -1, schemeLength = 0;
    };
    QList<Found> blocks;
    for (auto it = block.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Found f{m.captured(1), order.match(m.captured(2)).captured(1).section(QLatin1Char('#'), 1, 1)};
        if (const QRegularExpressionMatch s = scheme.match(m.captured(2)); s.hasMatch() && s.captured(1) != none) {
            f.schemeAt = m.capturedStart(2) + s.capturedStart(1);
            f.schemeLength = s.capturedLength(1);
        }
        blocks << f;
    }
    for (qsizetype i = 0; i < blocks.size(); ++i)
        for (qsizetype j = i + 1; j < blocks.size(); ++j)
            if (!blocks[i].kind.isEmpty() && blocks[i].kind == blocks[j].kind && blocks[i].schemeAt >= 0 && blocks[j].schemeAt >= 0)
                return {QString(text).replace(blocks[j].schemeAt, blocks[j].schemeLength, none), blocks[i].name};
    return {};
}

// Does the file hold more than three 7/12 records, property cards or ULC
// blocks, as real proposals do? Then the runs that take every part of
// every record and block in turn would be too many: the harness runs the
// kinds that need such a file (whole contents and 8(4) orders pasted into
// every other of their kind) and the forms of the tables.
bool manyOfAKind(const QString& text)
{
    for (const char* name : {"Extract", "PRC", "EXTRACT-"}) {
        const QRegularExpression tag(QStringLiteral("<%1\\d+[ >]").arg(QLatin1String(name)));
        if (text.count(tag) > 3)
            return true;
    }
    return false;
}

// The file as the program saves it once opened, when it opens again
// without a note and saves to the same bytes; else nothing, and (`say`)
// a line saying so.
QString settledText(QWidget* window, ScriptedMessages& messages, const QString& folder, const QString& text, const QByteArray& tail,
                const QString& label, bool say)
{
    std::optional<ScriptedFileDialogs> dialogs(std::in_place);
    messages.clear();
    const QByteArray saved = OpenAndSaveAs(window, folder, QStringLiteral("settling"), convert::EncodeXmlWindows1252(text) + tail, *dialogs);
    dialogs.emplace();
    messages.clear();
    const QByteArray again = saved.isEmpty() ? QByteArray() : OpenAndSaveAs(window, folder, QStringLiteral("settled"), saved, *dialogs);
    QStringList said;
    QStringList notes;
    for (const msg::Request& r : messages.shown())
        if (!r.prompt.startsWith(QLatin1String("Proposal has been created [ ")))
            notes << r.prompt;
    messages.clear();
    if (saved.isEmpty() || again != saved || !notes.isEmpty()) {
        if (say)
            std::printf("%s does not open and save as it is | %s | %s\n", qPrintable(label),
                        qPrintable(printable(notes.join(QStringLiteral(" || "))).left(1000)),
                        saved.isEmpty() ? "not saved" : qPrintable(FirstDifference(saved, again).left(300)));
        return QString();
    }
    QString body = convert::DecodeWindows1252File(saved).text;
    if (body.endsWith(QLatin1String("\r\n")))
        body.chop(2);
    return body;
}

// Is there a note on the element or one of the elements it stands in
// below the root, as a whole ("a712Extract: 1 Extract record was read as
// another number ...", "NTS/ULCORDER-SCRUTINY (block 2): ...")?
bool ancestorNoted(const QStringList& notes, const QList<Element>& elements, int e)
{
    static const QRegularExpression block(QStringLiteral(" \\(block \\d+\\)$"));
    for (; e >= 0 && elements[e].parent >= 0; e = elements[e].parent)
        for (const QString& line : notes) {
            QString where = line.section(QStringLiteral(": "), 0, 0);
            where.remove(block);
            if (where.section(QLatin1Char('/'), -1) == elements[e].name)
                return true;
        }
    return false;
}

// The elements of a document a note's place names, its steps taken by
// their tags ("NTS/a712Extract plot 2": NTS/a712Extract), the first one
// wherever it stands ("a712Extract/NoOfExtract"); a step "EXTRACT-3 (block
// 2)" is the section's second block when that is tagged EXTRACT-3, else
// every child of the tag.
QList<int> elementsAt(const QList<Element>& elements, const QString& place)
{
    static const QRegularExpression blockOf(QStringLiteral("\\(block (\\d+)\\)"));
    const QStringList steps = place.split(QLatin1Char('/'));
    QList<int> at;
    for (int i = 0; i < elements.size(); ++i)
        if (elements[i].name.compare(steps.first().section(QLatin1Char(' '), 0, 0), Qt::CaseInsensitive) == 0)
            at << i;
    for (const QString& step : steps.mid(1)) {
        const QString tag = step.section(QLatin1Char(' '), 0, 0);
        const QRegularExpressionMatch block = blockOf.match(step);
        QList<int> next;
        for (int p : std::as_const(at)) {
            QList<int> tagged, blocks;
            for (int c : elements[p].children) {
                if (elements[c].name.compare(tag, Qt::CaseInsensitive) == 0)
                    tagged << c;
                if (!elements[c].children.isEmpty() && elements[c].name != QLatin1String("DOCCONTROLLINGOWNERSHIP")
                    && elements[c].name != QLatin1String("NOOFEXTRACT"))
                    blocks << c;
            }
            const int k = block.hasMatch() ? block.captured(1).toInt() - 1 : -1;
            if (k >= 0 && k < blocks.size() && tagged.contains(blocks[k]))
                next << blocks[k];
            else
                next += tagged;
        }
        at = next;
    }
    return at;
}

// The first element below `e` (not it) whose name `named` takes, or -1.
int holding(const QList<Element>& elements, int e, const std::function<bool(const QString&)>& named)
{
    for (int c : elements[e].children) {
        if (named(elements[c].name))
            return c;
        if (const int below = holding(elements, c, named); below >= 0)
            return below;
    }
    return -1;
}

// The notes that deny what the damaged file holds: "the file holds no
// Extract3" (a record of that name stands anywhere in the file); "no block
// holds the orders of 7/12 extract 2" (EXTRACT-2 stands anywhere but among
// the blocks of NTS/ULCORDER-SCRUTINY, each of which is read for some
// extract, the one its number names or another when the extracts are
// numbered otherwise; a property card's block counts after the 7/12
// extracts); "the block holds no Extract record" or "holds no record" said
// of a list's count or remark (a record stands in the list); "holds no part
// of a block" (the element holds one); "ULCORDER is missing" said at a
// block, "DOCCONTROLLINGOWNERSHIP: is missing" (an element of that name
// stands inside the element the place names, nested or wrapped in another
// one too). For each: the note and where the element stands.
QStringList denials(const QStringList& notes, const QList<Element>& elements)
{
    QStringList out;
    const auto anywhere = [&](const QString& name) {
        for (const Element& x : elements)
            if (x.name.compare(name, Qt::CaseInsensitive) == 0)
                return x.path;
        return QString();
    };
    const auto notAmongBlocks = [&](const QString& name) {
        for (const Element& x : elements)
            if (x.name.compare(name, Qt::CaseInsensitive) == 0
                && !x.path.section(QLatin1Char('/'), 0, -2).endsWith(QLatin1String("/NTS/ULCORDER-SCRUTINY")))
                return x.path;
        return QString();
    };
    const auto inside = [&](const QString& place, const std::function<bool(const QString&)>& named) {
        for (int at : elementsAt(elements, place))
            if (const int c = holding(elements, at, named); c >= 0)
                return elements[c].path;
        return QString();
    };
    const auto deny = [&](const QString& line, const QString& standing) {
        if (!standing.isEmpty())
            out << QStringLiteral("%1 | stands at %2").arg(line.left(400), standing);
    };
    static const QRegularExpression fileHoldsNo(QStringLiteral("the file holds no ([A-Za-z_][\\w.\\-]*(?:, [A-Za-z_][\\w.\\-]*)*)"));
    static const QRegularExpression blockHoldsNo(QStringLiteral("the block holds no (?:(\\w+) )?record"));
    static const QRegularExpression ordersOf(QStringLiteral("no block holds the orders of ([^;]*)"));
    static const QRegularExpression extract(QStringLiteral("(7/12 extract|property card) (\\d+)"));
    static const QRegularExpression partMissing(QStringLiteral("(?:^|; )([A-Za-z_][\\w.\\-]*) is missing"));
    int extracts712 = 0;   // the 7/12 extract records the file holds
    {
        static const QRegularExpression record712(QStringLiteral("^Extract\\d+$"), QRegularExpression::CaseInsensitiveOption);
        QSet<QString> seen;
        for (const Element& x : elements)
            if (record712.match(x.name).hasMatch() && !seen.contains(x.name.toLower())) {
                seen.insert(x.name.toLower());
                ++extracts712;
            }
    }
    for (const QString& line : notes) {
        const QString place = line.section(QStringLiteral(": "), 0, 0);
        const QString said = line.section(QStringLiteral(": "), 1);
        if (const QRegularExpressionMatch m = fileHoldsNo.match(said); m.hasMatch())
            for (const QString& name : m.captured(1).split(QStringLiteral(", ")))
                deny(line, anywhere(name));
        if (const QRegularExpressionMatch m = blockHoldsNo.match(said); m.hasMatch()) {
            const QString list = place.section(QLatin1Char('/'), 0, -2);
            QString record = m.captured(1);
            if (record.isEmpty())
                record = list.section(QLatin1Char('/'), -1).compare(QLatin1String("PRC"), Qt::CaseInsensitive) == 0 ? QStringLiteral("PRC")
                                                                                                                   : QStringLiteral("Extract");
            const QRegularExpression recordName(QStringLiteral("^%1\\d+$").arg(QRegularExpression::escape(record)),
                                                QRegularExpression::CaseInsensitiveOption);
            deny(line, inside(list, [&](const QString& n) { return recordName.match(n).hasMatch(); }));
        }
        // A part of a block is an element of a block's part's name (a whole
        // block wrapped is none: it is taken to its place; nor is a section
        // or record moved in).
        if (said.contains(QLatin1String("holds no part of a block"))) {
            static const QRegularExpression blockPart(
                QStringLiteral("^(%1|%2|%3|%4|%5|%6|%7\\d+)$")
                    .arg(QLatin1String(ulcsection::kArea), QLatin1String(ulcsection::kOrder), QLatin1String(ulcsection::kUS84),
                         QLatin1String(ulcsection::kNoOfPlot), QLatin1String(ulcsection::kUS20a1), QLatin1String(ulcsection::kUS22),
                         QLatin1String(ulcsection::kPlot)),
                QRegularExpression::CaseInsensitiveOption);
            for (int at : elementsAt(elements, place))
                for (int c : elements[at].children)
                    if (blockPart.match(elements[c].name).hasMatch()) {
                        deny(line, elements[c].path);
                        break;
                    }
        }
        if (const QRegularExpressionMatch m = ordersOf.match(said); m.hasMatch()) {
            auto titles = extract.globalMatch(m.captured(1));
            while (titles.hasNext()) {
                const QRegularExpressionMatch t = titles.next();
                const int n = t.captured(2).toInt() + (t.captured(1) == QLatin1String("property card") ? extracts712 : 0);
                deny(line, notAmongBlocks(QStringLiteral("EXTRACT-%1").arg(n)));
            }
        }
        // A note that says where the element stands denies nothing ("is
        // missing from the children of ANNEXUREB; the one standing in
        // ZZWRAP was not read as it").
        if (said.contains(QLatin1String("the one standing in")))
            continue;
        if (said.startsWith(QLatin1String("is missing"))) {
            const QString name = place.section(QLatin1Char('/'), -1).section(QLatin1Char(' '), 0, 0);
            deny(line, inside(place.section(QLatin1Char('/'), 0, -2),
                              [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; }));
        }
        auto parts = partMissing.globalMatch(said);
        while (parts.hasNext()) {
            const QString name = parts.next().captured(1);
            deny(line, inside(place, [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; }));
        }
    }
    return out;
}

// A name with its letter case and the separator before its number aside
// ("EXTRACT-4", "Extract_4": "extract4").
QString looseName(const QString& name)
{
    return QString(name).remove(QLatin1Char('-')).remove(QLatin1Char('_')).toLower();
}

// The record or block of the golden file that alone holds an element of
// the name with the text, or -1.
int soleHolder(const QList<Element>& golden, const QString& name, const QString& text)
{
    int holder = -1;
    for (const Element& g : golden)
        if (g.name == name && g.children.isEmpty() && g.text == text && g.parent > 0
            && (isRecord(golden, g.parent) || isBlock(golden, g.parent))) {
            if (holder >= 0 && holder != g.parent)
                return -1;
            holder = g.parent;
        }
    return holder;
}

// The notes that say of a record or block what the damaged file does not:
// - "the file holds no EXTRACT-4: NTS/ULCORDER-SCRUTINY holds 11 blocks,
//   where NOOFEXTRACT \"12\" ... count more; EXTRACT-4 was made in its
//   place ...": true only where no EXTRACT-4 stands (denials says so where
//   one does), its list holds as many as it says, and each count it quotes
//   is one the file gives;
// and, where the damage deleted a record or block (`gone`: its content
// pasted into another, or its own tags), whose parts all stand in the
// file:
// - "no block lacks one", of a part of a name the deleted one held, while
//   the save holds no part of that name in it: the file lacks it, whole;
// - "no block holds the orders of 7/12 extract 4", of the deleted block:
//   its orders stand in the file;
// and, where each record and block differs from the others in its facts
// (`differ`) and the damage pasted a whole content or 8(4) order, a value
// that only one record or block of the file it was made of holds said to
// agree with what the rest of the file says of another ("EXTRACT-3 held
// another AREADIVISION beside it, \"...\", which stayed there as its own:
// it agrees with what the rest of the file says of EXTRACT-3"; "beside
// another ULC-US-84, \"...\", which agrees with what the rest of the file
// says of EXTRACT-3"; "this one, ULC-US-84 \"...\", ...: this one agrees
// with what the rest of the file says of EXTRACT-3"). For each: the note
// and what the file holds.
QStringList unsaidClaims(const QStringList& notes, const QList<Element>& before, const QList<Element>& after, const QList<Element>& golden,
                         const StructuralDamage& d, bool differ)
{
    QStringList out;
    const auto claim = [&out](const QString& line, const QString& held) { out << QStringLiteral("%1 | %2").arg(line.left(900), held); };
    // The record or block the damage deleted, in the file it was made of,
    // and its parts' names.
    int goneAt = -1;
    QSet<QString> goneParts;
    if (!d.goneName.isEmpty()) {
        for (int g = 0; g < golden.size(); ++g)
            if (golden[g].name == d.goneName && (isRecord(golden, g) || isBlock(golden, g)))
                goneAt = g;
        for (const Element& x : before)
            if (x.name.compare(d.goneName, Qt::CaseInsensitive) == 0)
                goneAt = -1;   // it stands in the file
        if (goneAt >= 0)
            for (int c : golden[goneAt].children)
                goneParts.insert(golden[c].name);
    }
    static const QRegularExpression lacksNone(QStringLiteral("\\bno (record|block) lacks one\\b"));
    static const QRegularExpression ordersOf(QStringLiteral("no block holds the orders of ([^;]*)"));
    static const QRegularExpression title(QStringLiteral("(7/12 extract|property card) (\\d+)"));
    int extracts712 = 0;
    {
        static const QRegularExpression record712(QStringLiteral("^Extract\\d+$"), QRegularExpression::CaseInsensitiveOption);
        QSet<QString> seen;
        for (const Element& x : before)
            if (record712.match(x.name).hasMatch() && !seen.contains(x.name.toLower())) {
                seen.insert(x.name.toLower());
                ++extracts712;
            }
        // The 7/12 record deleted counts among them as the file's count does.
        if (goneAt >= 0 && record712.match(d.goneName).hasMatch())
            ++extracts712;
    }
    for (const QString& line : notes) {
        const QString said = line.section(QStringLiteral(": "), 1);
        if (const std::optional<savechanges::MadeClaim> m = savechanges::MadeClaimOf(said)) {
            // The list holds as many of the name as it says, each number
            // once, the letter case and separator aside.
            const QString loose = looseName(unnumbered(m->name));
            QSet<QString> numbers;
            for (int at : elementsAt(before, m->list))
                for (int c : before[at].children) {
                    const QString n = looseName(before[c].name);
                    if (n.startsWith(loose) && n.size() > loose.size()
                        && std::all_of(n.cbegin() + loose.size(), n.cend(), [](QChar x) { return x.isDigit(); }))
                        numbers.insert(n);
                }
            if (numbers.size() != m->held)
                claim(line, QStringLiteral("%1 holds %2 of them").arg(m->list).arg(numbers.size()));
            // Each count it quotes is one the file gives.
            for (const auto& [name, quoted] : std::as_const(m->counts))
                if (std::none_of(before.cbegin(), before.cend(), [&](const Element& x) {
                        return x.name == name && x.children.isEmpty() && proposalfile::Quoted(x.text) == quoted;
                    }))
                    claim(line, QStringLiteral("the file gives no %1 %2").arg(name, quoted));
        }
        if (goneAt >= 0) {
            const QString kind = isBlock(golden, goneAt) ? QStringLiteral("block") : QStringLiteral("record");
            const QString place = line.section(QStringLiteral(": "), 0, 0);
            const QString part = place.section(QLatin1Char('/'), -1).section(QLatin1Char(' '), 0, 0);
            if (const QRegularExpressionMatch m = lacksNone.match(said); m.hasMatch() && m.captured(1) == kind && goneParts.contains(part)) {
                bool kept = false;
                for (const Element& a : after)
                    if (a.name == d.goneName)
                        for (int c : a.children)
                            kept = kept || after[c].name == part;
                if (!kept)
                    claim(line, QStringLiteral("the file holds no %1, and the save none of its %2").arg(d.goneName, part));
            }
            if (const QRegularExpressionMatch m = ordersOf.match(said); m.hasMatch())
                for (auto it = title.globalMatch(m.captured(1)); it.hasNext();) {
                    const QRegularExpressionMatch t = it.next();
                    const int n = t.captured(2).toInt() + (t.captured(1) == QLatin1String("property card") ? extracts712 : 0);
                    if (QStringLiteral("EXTRACT-%1").arg(n) == d.goneName)
                        claim(line, QStringLiteral("the parts of %1 stand in the file").arg(d.goneName));
                }
        }
        if (differ && d.pasteHome)
            for (const savechanges::AgreeClaim& a : savechanges::AgreeClaimsOf(said)) {
                int holder = -1;
                for (const Element& g : golden)
                    if (holder < 0 && g.name == a.part && g.children.isEmpty() && proposalfile::Quoted(g.text) == a.quoted)
                        holder = soleHolder(golden, a.part, g.text);
                if (holder >= 0 && golden[holder].name != a.of)
                    claim(line, QStringLiteral("%1 %2 is %3's").arg(a.part, a.quoted, golden[holder].name));
            }
    }
    return out;
}

// The notes that say the next save writes a value ("...; the next save
// writes \"BP\"") the saved file holds nowhere: at no element, as no part
// of a value (split on every separator) and in no attribute.
QStringList untrueNotes(const QStringList& notes, const QString& savedText, const QList<Element>& after,
                        const QHash<QString, QString>& savedValues)
{
    QSet<QString> written;
    for (const Element& a : after)
        for (const auto& [name, value] : attributesOf(savedText, a))
            written.insert(value);
    for (const QString& v : savedValues) {
        written.insert(v);
        for (const QString& sep : {QStringLiteral("#"), QStringLiteral("^#^"), QStringLiteral("@->"), QStringLiteral("$-$"),
                                   QStringLiteral("-"), QStringLiteral("^")})
            for (const QString& p : v.split(sep))
                written.insert(p);
        // A plot relation's record, without its end.
        for (const QString& p : v.split(QStringLiteral("^#^")))
            for (const QString& record : p.split(QStringLiteral("@->")))
                written.insert(record);
    }
    QStringList out;
    for (const QString& line : notes) {
        if (!line.contains(QLatin1String("the next save writes \"")) || line.contains(QLatin1String(" characters)")))
            continue;
        const bool holds = std::any_of(written.cbegin(), written.cend(), [&line](const QString& v) {
            return line.contains(QStringLiteral("the next save writes ") + proposalfile::Quoted(v));
        });
        if (!holds)
            out << line;
    }
    return out;
}

// A line of the notes shown with a finding: those that name one of the
// names, or else how many there are and the first of them.
QString relevantNotes(const QStringList& notes, const QStringList& names_)
{
    QStringList lines;
    for (const QString& line : notes)
        for (const QString& n : names_)
            if (!n.isEmpty() && names({line}, n) && !lines.contains(line))
                lines << line.left(400);
    if (!lines.isEmpty())
        return QStringLiteral("notes: ") + lines.join(QStringLiteral(" || "));
    if (notes.isEmpty())
        return QStringLiteral("no notes");
    return QStringLiteral("no note names it; %1 notes, first: %2").arg(notes.size()).arg(notes.first().left(300));
}

// ---- the encoding table (the values mode) ------------------------------------

// How the bytes of a text put into a value are written: in UTF-8, in
// Windows-1252 (a character it has not as a character reference), or each
// character Windows-1252 has in its byte and the others in UTF-8 (a value
// retyped in part, "Caf\u00E9 25 \u03BCm" as E9 and CE BC).
enum class ByteForm { Utf8, Windows1252, Mixed };
// The form the rest of the file is written in: every character beyond
// ASCII as a character reference, as the program writes it (Windows-1252),
// or the whole proposal re-saved in UTF-8 by an editor.
enum class FileForm { Ascii, Written, Utf8 };

QByteArray windows1252Byte(char32_t c)
{
    static const QHash<char32_t, char> bytes = [] {
        QHash<char32_t, char> out;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QString s = convert::DecodeWindows1252(QByteArray(1, char(b)));
            if (s.size() == 1 && !(s[0].unicode() >= 0x80 && s[0].unicode() <= 0x9F))
                out.insert(s[0].unicode(), char(b));
        }
        return out;
    }();
    if (c < 0x80)
        return QByteArray(1, char(c));
    const auto it = bytes.constFind(c);
    return it == bytes.cend() ? QByteArray() : QByteArray(1, *it);
}

// A character as a character reference ("&#x3BC;").
QByteArray reference(char32_t c)
{
    return QStringLiteral("&#x%1;").arg(QString::number(uint(c), 16).toUpper()).toLatin1();
}

QByteArray inForm(const QString& text, ByteForm form)
{
    QByteArray out;
    forEachCodePoint(text, [&](char32_t c, qsizetype at, int units) {
        const QByteArray byte = windows1252Byte(c);
        if (form == ByteForm::Utf8 || (form == ByteForm::Mixed && byte.isEmpty()))
            out += QStringView(text).mid(at, units).toUtf8();
        else if (!byte.isEmpty())
            out += byte;
        else
            out += reference(c);
    });
    return out;
}

QByteArray inFileForm(QStringView text, FileForm form)
{
    switch (form) {
    case FileForm::Utf8:
        return text.toUtf8();
    case FileForm::Written:
        return convert::EncodeXmlWindows1252(text.toString());
    case FileForm::Ascii:
        break;
    }
    QByteArray out;
    forEachCodePoint(text.toString(), [&](char32_t c, qsizetype at, int) {
        out += c < 0x80 ? QByteArray(1, char(text[at].unicode())) : reference(c);
    });
    return out;
}

struct EncodingCase {
    QString label;   // "SECTION-I/TITLE[] encoding table, an ASCII file, \"25 μm\" in UTF-8"
    QByteArray bytes;
};

// The cases of the encoding table on the file: texts put into its values
// in the bytes of a form, the rest of the file in the bytes of another.
// In the file with every character beyond ASCII a reference: one value
// retyped in UTF-8 ("≤ 15 m", "25 μm", "→ East", "2 Ω", "Жилой", "Docs ✓",
// a Devanagari name, an emoji; "Café" and "£ 500", whose UTF-8 reads in
// Windows-1252 as "Ã©" and "Â£"; each kind of character of two bytes that
// counts for UTF-8: "Soil Δ 5 sq m", "Area 2πr", Polish, "Cœur de ville",
// Cyrillic, Arabic, "José" in decomposed form), the old program's
// Windows-1252 in the first owner's name wherever the file gives it
// ("CAFÉ…", "ANDRÉ„", "FRANÇ–", "KALÉ…", "JOSÉ’S", "NESTLÉ® Store",
// "ZOË’S", "DÜ’S", "DRÄ”", "Hauptstraß–Nord"), both kinds in two values, a
// value retyped in part ("Café 25 μm"). The whole proposal re-saved in UTF-8
// holding "José Müller", "Rue de l’Église", "₹ 500 paid" and "Soil 25 μm",
// and with "Docs ✓", each kind of character of two bytes or the old
// program's pairs in the owner's name. The file as written in Windows-1252
// with one value retyped in UTF-8 (each kind of character of two bytes
// among them), or the old program's pairs in the owner's name. The values
// take turns over the free texts (a first part of two letters or more that
// is no code; not an owner's name, which the ULC blocks repeat).
QList<EncodingCase> encodingTableCases(const QString& golden, const QByteArray& tail)
{
    const QList<Leaf> leaves = leavesOf(golden);
    static const QRegularExpression owned(QStringLiteral("^(OWNER\\d+|AREADIVISION|ULCORDER)$"));
    QList<int> texts;
    QString owner;
    for (int i = 0; i < leaves.size(); ++i) {
        const QString value = unescape(golden.mid(leaves[i].from, leaves[i].to - leaves[i].from));
        const QString first = value.section(QLatin1Char('#'), 0, 0);
        if (owner.isEmpty() && leaves[i].name == QLatin1String("OWNER1"))
            owner = first;
        int letters = 0;
        for (const QChar c : first)
            letters += c.isLetter() ? 1 : 0;
        if (letters >= 2 && otherAnswers(first).isEmpty() && !owned.match(leaves[i].name).hasMatch())
            texts << i;
    }
    bool beyond = false;
    for (const QChar c : golden)
        beyond = beyond || c.unicode() >= 0x80;
    QList<EncodingCase> out;
    if (texts.isEmpty())
        return out;
    int turn = 0;
    // The file with `put` given: each value's new text, and its form.
    const auto make = [&](FileForm file, const QString& fileSaid, const QList<std::pair<QString, ByteForm>>& put, bool inOwner) {
        static const QStringList formSaid{QStringLiteral("UTF-8"), QStringLiteral("Windows-1252"), QStringLiteral("UTF-8 in part")};
        QHash<int, std::pair<QString, ByteForm>> values;   // leaf -> its new value, escaped, and its form
        QStringList where, said;
        for (const auto& [text, form] : put) {
            said << QStringLiteral("%1 in %2").arg(proposalfile::Quoted(text), formSaid[int(form)]);
            if (inOwner && !owner.isEmpty()) {
                for (int i = 0; i < leaves.size(); ++i) {
                    const QString value = unescape(golden.mid(leaves[i].from, leaves[i].to - leaves[i].from));
                    if (value.contains(owner))
                        values.insert(i, {proposalfile::Escape(QString(value).replace(owner, text + QLatin1Char(' ') + owner)), form});
                }
                where << QStringLiteral("the first owner's name");
                continue;
            }
            // The next free text in turn that this file puts nothing into yet.
            const qsizetype first = (turn++ * 5 + 1) % texts.size();
            int leaf = texts[first];
            for (qsizetype k = 1; values.contains(leaf) && k < texts.size(); ++k)
                leaf = texts[(first + k) % texts.size()];
            const QString value = unescape(golden.mid(leaves[leaf].from, leaves[leaf].to - leaves[leaf].from));
            values.insert(leaf, {proposalfile::Escape(text + QLatin1Char(' ') + value), form});
            where << leaves[leaf].path;
        }
        QByteArray bytes;
        qsizetype at = 0;
        for (int i = 0; i < leaves.size(); ++i) {
            const auto it = values.constFind(i);
            if (it == values.cend())
                continue;
            bytes += inFileForm(QStringView(golden).mid(at, leaves[i].from - at), file);
            bytes += inForm(it->first, it->second);
            at = leaves[i].to;
        }
        bytes += inFileForm(QStringView(golden).mid(at), file) + tail;
        out.append({QStringLiteral("%1[] encoding table, %2, %3").arg(where.join(QStringLiteral(", ")), fileSaid, said.join(QStringLiteral(", "))),
                    bytes});
    };
    const QString ascii = QStringLiteral("an ASCII file");
    for (const char16_t* t : {u"\u2264 15 m", u"25 \u03BCm", u"\u2192 East", u"2 \u03A9", u"\u0416\u0438\u043B\u043E\u0439", u"Docs \u2713",
                              u"\u20B9 500 paid", u"Rue de l\u2019\u00C9glise", u"Jos\u00E9 M\u00FCller", u"\u0928\u093F\u0924\u093F\u0928 \u091C\u094B\u0936\u0940",
                              u"Plot \U0001F3E0", u"Caf\u00E9", u"\u00A3 500", u"it\u2019s \u2026 \u20AC 5"})
        make(FileForm::Ascii, ascii, {{QString::fromUtf16(t), ByteForm::Utf8}}, false);
    // Each kind of character of two bytes: those that count for UTF-8
    // (Greek, Latin Extended-A, Cyrillic, Arabic, a letter in decomposed
    // form) retyped in UTF-8, and the old program's accented capitals and
    // "\u00DF" before a sign, whose bytes are UTF-8 of Latin Extended-B
    // (U+0245, U+0244, U+01D6), IPA (U+0252, U+026E), the spacing modifiers
    // (U+02D2), Syriac (U+0712), NKo (U+07D6), and Latin Extended-A (U+0114,
    // "DR\u00C4\u201D", which counts for UTF-8).
    const QList<const char16_t*> twoByteTexts{u"Soil \u0394 5 sq m", u"Area 2\u03C0r", u"Wroc\u0142aw, \u015Aw. Cz\u0119stochowa",
                                              u"C\u0153ur de ville", u"\u041F\u0440\u043E\u0441\u043F\u0435\u043A\u0442 \u041C\u0438\u0440\u0430",
                                              u"\u0634\u0627\u0631\u0639 5", u"Jose\u0301 Cafe\u0301"};
    const QList<const char16_t*> oldPairs{u"CAF\u00C9\u2026", u"ANDR\u00C9\u201E", u"FRAN\u00C7\u2013", u"KAL\u00C9\u2026",
                                          u"JOS\u00C9\u2019S", u"NESTL\u00C9\u00AE Store", u"ZO\u00CB\u2019S", u"D\u00DC\u2019S",
                                          u"DR\u00C4\u201D", u"Hauptstra\u00DF\u2013Nord"};
    for (const char16_t* t : twoByteTexts)
        make(FileForm::Ascii, ascii, {{QString::fromUtf16(t), ByteForm::Utf8}}, false);
    for (const char16_t* t : oldPairs)
        make(FileForm::Ascii, ascii, {{QString::fromUtf16(t), ByteForm::Windows1252}}, true);
    // Both kinds: more for Windows-1252, and as many of each.
    make(FileForm::Ascii, ascii,
         {{QString::fromUtf16(u"CAF\u00C9\u2026 JOS\u00C9\u2019S"), ByteForm::Windows1252}, {QString::fromUtf16(u"Soil \u0394"), ByteForm::Utf8}},
         false);
    make(FileForm::Ascii, ascii,
         {{QString::fromUtf16(u"NESTL\u00C9\u00AE"), ByteForm::Windows1252}, {QString::fromUtf16(u"C\u0153ur"), ByteForm::Utf8}}, false);
    make(FileForm::Ascii, ascii, {{QString::fromUtf16(u"Caf\u00E9 25 \u03BCm"), ByteForm::Mixed}}, false);
    const QString resaved = QStringLiteral("the whole file in UTF-8");
    make(FileForm::Utf8, resaved,
         {{QString::fromUtf16(u"Jos\u00E9 M\u00FCller"), ByteForm::Utf8}, {QString::fromUtf16(u"Rue de l\u2019\u00C9glise"), ByteForm::Utf8},
          {QString::fromUtf16(u"\u20B9 500 paid"), ByteForm::Utf8}, {QString::fromUtf16(u"Soil 25 \u03BCm"), ByteForm::Utf8}},
         false);
    if (beyond) {
        make(FileForm::Utf8, resaved, {{QString::fromUtf16(u"Docs \u2713"), ByteForm::Utf8}}, false);
        const QString written = QStringLiteral("the file as written, in Windows-1252");
        for (const char16_t* t : {u"\u2264 15 m", u"25 \u03BCm", u"\u0416\u0438\u043B\u043E\u0439", u"Jos\u00E9 M\u00FCller", u"Caf\u00E9"})
            make(FileForm::Written, written, {{QString::fromUtf16(t), ByteForm::Utf8}}, false);
        make(FileForm::Written, written, {{QString::fromUtf16(u"Caf\u00E9 25 \u03BCm"), ByteForm::Mixed}}, false);
        // Each kind of character of two bytes in the whole file in UTF-8 and
        // retyped into the file as written; the old program's pairs in both.
        for (const char16_t* t : twoByteTexts) {
            make(FileForm::Utf8, resaved, {{QString::fromUtf16(t), ByteForm::Utf8}}, false);
            make(FileForm::Written, written, {{QString::fromUtf16(t), ByteForm::Utf8}}, false);
        }
        for (const char16_t* t : oldPairs) {
            make(FileForm::Utf8, resaved, {{QString::fromUtf16(t), ByteForm::Windows1252}}, true);
            make(FileForm::Written, written, {{QString::fromUtf16(t), ByteForm::Windows1252}}, true);
        }
    }
    return out;
}

// A file a save wrote opens again without a note and saves to the same
// bytes (the dialogs begin anew for it): nothing where it does, else what
// the finding (UNSETTLED) says of it.
std::optional<QString> unsettled(QWidget* window, ScriptedMessages& messages, const QString& folder, const QByteArray& saved,
                                 std::optional<ScriptedFileDialogs>& dialogs)
{
    messages.clear();
    dialogs.emplace();
    const QByteArray again = OpenAndSaveAs(window, folder, QStringLiteral("again"), saved, *dialogs);
    QStringList said;
    const QStringList notesAgain = noteLines(messages, &said);
    if (notesAgain.isEmpty() && said.isEmpty() && again == saved)
        return std::nullopt;
    return QStringLiteral("notes: %1 | said: %2 | %3")
        .arg(notesAgain.join(QStringLiteral(" || ")), said.join(QStringLiteral(" || ")),
             again == saved ? QStringLiteral("same bytes") : FirstDifference(saved, again).left(300));
}

// Opens and saves a file of the encoding table and judges it by the table
// (savechanges::ReadingByTable): it is read as the table says (a file the
// table lets read either way, one way for every value), every value saved
// as that reading gives it; a file whose characters of two bytes all count
// for Windows-1252 opens without a box; elsewhere each value whose bytes
// read otherwise the other way is quoted both ways in a note, with its true
// other reading (its bytes read strictly as UTF-8, or words that they are
// not UTF-8), in a file that is not UTF-8 those with no character that
// counts for UTF-8 aside, and a line of the box says which reading was
// taken (where UTF-8 was, or both kinds stand, one of the characters that
// decide it, itself or by its code). Each finding is ENCODING; the save opens again without a
// note and saves to the same bytes. Returns the findings.
int runEncodingCase(QWidget* window, ScriptedMessages& messages, const QString& folder, const QString& head, const QByteArray& bytes)
{
    int findings = 0;
    const auto finding = [&](const char* what, const QString& line) {
        std::printf("%s %s | %s\n", what, qPrintable(head), qPrintable(printable(line).left(2000)));
        ++findings;
    };
    messages.clear();
    std::optional<ScriptedFileDialogs> dialogs(std::in_place);
    QFile::remove(QDir(folder).filePath(QStringLiteral("encoding saved.xml")));
    const QByteArray saved = OpenAndSaveAs(window, folder, QStringLiteral("encoding"), bytes, *dialogs);
    QStringList others;
    const QStringList notes = noteLines(messages, &others);
    QStringList box = notes;
    for (const msg::Request& r : messages.shown())
        if (r.title == proposalfile::kReadTitle)
            box << r.prompt.split(QLatin1Char('\n'));
    for (const QString& line : unseenLines(messages))
        finding("UNSEEN", line);
    if (saved.isEmpty()) {
        finding("ENCODING", QStringLiteral("not saved | notes: %1 | said: %2").arg(notes.join(QStringLiteral(" || ")), others.join(QStringLiteral(" || "))));
        return findings;
    }
    const savechanges::TableRow row = savechanges::ReadingByTable(bytes);
    const QString savedText = convert::DecodeWindows1252File(saved).text;
    const QHash<QString, QString> savedValues = valuesOf(savedText);
    // Read as Windows-1252 each byte is one character: the places of the
    // leaves in that text are those of their bytes.
    const QList<Leaf> leaves = leavesOf(convert::DecodeWindows1252(bytes));
    struct Value {
        Leaf leaf;
        QString w1252;
        std::optional<QString> utf8;
        savechanges::ValueReadings readings;
    };
    QList<Value> values;
    int asUtf8 = 0, asW1252 = 0;
    for (const Leaf& l : leaves) {
        const savechanges::ValueReadings r = savechanges::ReadingsOf(bytes.mid(l.from, l.to - l.from));
        Value v{l, unescape(r.windows1252), r.utf8 ? std::optional<QString>(unescape(*r.utf8)) : std::nullopt, r};
        if (v.utf8 && *v.utf8 != v.w1252) {
            const QString s = savedValues.value(l.path);
            asW1252 += s == v.w1252 ? 1 : 0;
            asUtf8 += s == *v.utf8 ? 1 : 0;
        }
        values << v;
    }
    using savechanges::Reading;
    const auto name = [](Reading r) { return r == Reading::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252"); };
    Reading taken = row.reading;
    if (asUtf8 > 0 && asW1252 == 0)
        taken = Reading::Utf8;
    else if (asW1252 > 0 && asUtf8 == 0)
        taken = Reading::Windows1252;
    else if (asUtf8 > 0 && asW1252 > 0)
        finding("ENCODING", QStringLiteral("%1 values saved as read in UTF-8, %2 as read in Windows-1252").arg(asUtf8).arg(asW1252));
    if (taken == Reading::Either)
        taken = Reading::Windows1252;
    if (row.reading != Reading::Either && taken != row.reading)
        finding("ENCODING", QStringLiteral("read as %1; the table reads the file as %2 (its row %3)").arg(name(taken), name(row.reading)).arg(row.row));
    if (!row.box && !(notes.isEmpty() && others.isEmpty()))
        finding("ENCODING", QStringLiteral("a box on a file the table reads as written, without one (its row %1) | notes: %2 | said: %3")
                                .arg(row.row)
                                .arg(notes.join(QStringLiteral(" || ")), others.join(QStringLiteral(" || "))));
    bool toldSome = false;
    for (const Value& v : std::as_const(values)) {
        const QString& path = v.leaf.path;
        const std::optional<QString> read = taken == Reading::Utf8 ? v.utf8 : std::optional<QString>(v.w1252);
        if (!savedValues.contains(path) || (read && savedValues.value(path) != *read)) {
            finding("ENCODING", QStringLiteral("%1 read as %2 %3, saved %4 | %5")
                                    .arg(path, name(taken), read ? proposalfile::Quoted(*read) : QStringLiteral("<not UTF-8>"),
                                         savedValues.contains(path) ? proposalfile::Quoted(savedValues.value(path)) : QStringLiteral("<none>"),
                                         relevantNotes(notes, {v.leaf.name})));
            continue;
        }
        // A file that is not UTF-8 quotes a value only where some character
        // of it counts for UTF-8.
        const bool otherwise = v.utf8 ? *v.utf8 != v.w1252 : v.readings.sequence;
        if (!otherwise || !row.box || (row.row == 5 && v.readings.oldProgram))
            continue;
        toldSome = true;
        const QString readQuoted = proposalfile::Quoted(*read);
        const bool both = std::any_of(notes.cbegin(), notes.cend(), [&](const QString& line) {
            if (!line.contains(readQuoted))
                return false;
            if (taken == Reading::Utf8)
                return line.contains(proposalfile::Quoted(v.w1252));
            return v.utf8 ? line.contains(proposalfile::Quoted(*v.utf8)) : line.contains(QLatin1String("not UTF-8"), Qt::CaseInsensitive);
        });
        if (!both)
            finding("ENCODING", QStringLiteral("%1 read as %2 %3, the other way %4: no note quotes both true readings | %5")
                                    .arg(path, name(taken), readQuoted,
                                         taken == Reading::Utf8 ? proposalfile::Quoted(v.w1252)
                                         : v.utf8           ? proposalfile::Quoted(*v.utf8)
                                                            : QStringLiteral("not UTF-8"),
                                         relevantNotes(notes, {v.leaf.name})));
    }
    // The box says which reading was taken, and what decided it.
    if (toldSome) {
        // "read as UTF-8": the head names both readings ("read otherwise as
        // Windows-1252").
        const bool saysReading = std::any_of(box.cbegin(), box.cend(),
                                             [&](const QString& line) { return line.contains(QStringLiteral("read as ") + name(taken)); });
        bool namesCharacter = (taken != Reading::Utf8 && row.row != 4) || row.deciding.isEmpty();
        for (const char32_t c : row.deciding)
            namesCharacter = namesCharacter || std::any_of(box.cbegin(), box.cend(), [&](const QString& line) {
                                 return line.contains(ucs4(c)) || line.contains(codeOf(c));
                             });
        if (!saysReading || !namesCharacter)
            finding("ENCODING", QStringLiteral("the box does not say %1 | %2")
                                    .arg(!saysReading ? QStringLiteral("that it was read as %1").arg(name(taken))
                                                      : QStringLiteral("which character decided it"),
                                         box.join(QStringLiteral(" || ")).left(600)));
    }
    // No note says the save writes what it does not.
    const QList<Element> after = elementsOf(savedText);
    for (const QString& line : untrueNotes(notes, savedText, after, leafValuesOf(after)))
        finding("UNTRUE", line.left(500));
    // The save opens again without a note and saves to the same bytes.
    if (const std::optional<QString> line = unsettled(window, messages, folder, saved, dialogs))
        finding("UNSETTLED", *line);
    std::fflush(stdout);
    return findings;
}

// A process's share of the runs: every `shards`-th run from `shard` on,
// those whose label holds `only`, from the `from`-th of them, at most
// `most` of them (`more`: runs remain for another process).
struct Share {
    int shard = 0, shards = 1, from = 0, most = INT_MAX;
    QString only;
    int run = 0, mine = 0, done = 0;
    bool more = false;
    // Counts the run; true when this process takes it.
    bool takes(const QString& label)
    {
        if (run++ % shards != shard)
            return false;
        if (!only.isEmpty() && !label.contains(only))
            return false;
        if (mine++ < from)
            return false;
        if (done >= most) {
            more = true;
            return false;
        }
        ++done;
        return true;
    }
};

// Runs every structural damage of the golden document (its elements below
// the root, in document order): prints each file refused, each value or
// part of the damaged file that the saved file holds at no element of its
// name (or of the name it stands for) and no note quotes, each one held
// only at another element of that name that no note names, each value the
// save writes otherwise that no note names, each element's name the saved
// file does not hold and no note names, each copy left out that no note
// names, each "the next save writes" of a note the saved file does not
// hold or says at a place a note says it leaves out, each note that denies
// an element the damaged file holds, and each saved file that opens with a
// note or saves otherwise.
int runStructural(QWidget* window, ScriptedMessages& messages, const QString& folder, const QString& goldenText, const QByteArray& tail,
                  Share share, bool verbose)
{
    const int shard = share.shard, from = share.from;
    // SAVECHANGES_KEEP=folder: each damaged file and its save are kept there,
    // named by the run's number ("12 damaged.xml", "12 saved.xml").
    const QString keep = qEnvironmentVariable("SAVECHANGES_KEEP");
    int refused = 0, clean = 0, findings = 0;
    const QString savedPath = QDir(folder).filePath(QStringLiteral("damaged saved.xml"));
    // The checks take the golden file as one that opens without a note and
    // saves to the same bytes.
    {
        const QByteArray bytes = convert::EncodeXmlWindows1252(goldenText) + tail;
        messages.clear();
        ScriptedFileDialogs dialogs;
        const QByteArray saved = OpenAndSaveAs(window, folder, QStringLiteral("golden"), bytes, dialogs);
        QStringList said;
        const QStringList notes = noteLines(messages, &said);
        if ((saved != bytes || !notes.isEmpty() || !said.isEmpty()) && shard == 0 && from == 0)
            std::printf("GOLDEN does not open and save as it is | notes: %s | said: %s | %s\n",
                        qPrintable(printable(notes.join(QStringLiteral(" || ")))),
                        qPrintable(printable(said.join(QStringLiteral(" || ")))), qPrintable(FirstDifference(bytes, saved).left(300)));
    }
    // SAVECHANGES_LIST=1: each damage of the share is listed ("DAMAGE place |
    // kind"), none is run.
    const bool list = qEnvironmentVariableIntValue("SAVECHANGES_LIST") != 0;
    // The golden file; the file with every record and block filled in as
    // the program saves it ("filled:"), on which only the damages that move
    // a record's or block's parts into another one or within their own run;
    // that file with its two extracts and their blocks given equal owners'
    // names and areas ("equal:"), on which the same damages run;
    // the file with every open question of the application's sections
    // answered Yes ("answered:") and answered No ("answered No:"), as the
    // program saves them, on which only the damages that change the order
    // of children read by their names run: there an answer that clears or
    // un-chooses a value read before it shows; and the filled file with its
    // extracts and blocks given twice, block n's 8(4) order of n plot rows
    // ("four:"), on which only the damages that move two parts at once and
    // a whole 8(4) order run.
    // A file of more than three records or blocks of a kind (as real
    // proposals are) runs only the whole contents and 8(4) orders pasted
    // into every other one of their kind: every damage of every element
    // would be some tens of thousands of runs. On every file, the file with
    // one of two blocks whose orders share a kind holding a 20(a)(1) scheme
    // and the other none ("scheme:"), as the program saves it, where the
    // whole content of the one with the scheme is pasted into every other
    // block.
    enum class Runs { All, PartMoves, OrderMoves, AtOnce, Pastes, Scheme };
    struct Base {
        QString label, text;
        Runs runs = Runs::All;
        QString block;   // the block whose content a Scheme base pastes
    };
    const bool many = manyOfAKind(goldenText);
    QList<Base> bases{{QString(), goldenText, many ? Runs::Pastes : Runs::All, QString()}};
    const bool say = shard == 0 && from == 0;
    if (const auto [variant, block] = schemeVariant(goldenText); !variant.isEmpty())
        if (const QString body = settledText(window, messages, folder, variant, tail, QStringLiteral("SCHEME"), say); !body.isEmpty())
            bases.append({QStringLiteral("scheme:"), body, Runs::Scheme, block});
    if (const QString filled = many ? QString() : filledIn(goldenText, false); !filled.isEmpty())
        if (const QString body = settledText(window, messages, folder, filled, tail, QStringLiteral("FILLED"), say); !body.isEmpty()) {
            bases.append({QStringLiteral("filled:"), body, Runs::PartMoves, QString()});
            if (const QString equal = equalled(body); !equal.isEmpty())
                if (const QString same = settledText(window, messages, folder, equal, tail, QStringLiteral("EQUAL"), say); !same.isEmpty())
                    bases.append({QStringLiteral("equal:"), same, Runs::PartMoves, QString()});
        }
    for (const auto& [digit, label] :
         {std::pair{QLatin1Char('1'), QStringLiteral("answered:")}, std::pair{QLatin1Char('0'), QStringLiteral("answered No:")}})
        if (const QString body = many ? QString() : settledText(window, messages, folder, answeredAll(goldenText, digit), tail, label.toUpper(), say);
            !body.isEmpty() && body != goldenText)
            bases.append({label, body, Runs::OrderMoves, QString()});
    if (const QString wide = widened(goldenText); !wide.isEmpty())
        if (const QString body = settledText(window, messages, folder, filledIn(wide, true), tail, QStringLiteral("FOUR"), say);
            !body.isEmpty())
            bases.append({QStringLiteral("four:"), body, Runs::AtOnce, QString()});
    for (const Base& base : bases) {
        const QString& golden = base.text;
        const QList<Element> elements = elementsOf(golden);
        const QByteArray goldenBytes = convert::EncodeXmlWindows1252(golden) + tail;
        // Where the records and blocks differ in their facts, a whole
        // content or 8(4) order pasted into another goes home.
        const bool differ = savechanges::DifferInFacts(golden);
        const Plan plan = planOf(golden, elements);
        QHash<QString, int> goldenAt;   // a golden path -> its element
        for (int i = 0; i < elements.size(); ++i)
            goldenAt.insert(elements[i].path, i);
        for (int e = 0; e < elements.size(); ++e) {
            QList<StructuralDamage> damages;
            if (base.runs == Runs::Pastes || base.runs == Runs::Scheme) {
                if (e > 0) {
                    damages = outOfPlaceDamagesOf(golden, elements, e, plan);
                    damages += orderRunDamagesOf(golden, elements, e);
                    damages += unwrapDamagesOf(golden, elements, e);
                }
                const QString scheme = QStringLiteral("content of %1 into ").arg(base.block);
                damages.removeIf([&](const StructuralDamage& d) {
                    return !d.pasteHome || (base.runs == Runs::Scheme && !d.kind.startsWith(scheme));
                });
            } else if (e == 0) {
                // The root's attribute, and the whole file in other encodings.
                damages = attributeDamagesOf(golden, elements, e);
                if (base.runs == Runs::All)
                    damages += encodingDamagesOf(golden, elements, tail);
            } else {
                damages = structuralDamagesOf(golden, elements, e, plan);
                damages += attributeDamagesOf(golden, elements, e);
                if (base.runs == Runs::All)
                    damages += retypedDamagesOf(golden, elements, e, tail);
            }
            if (base.runs == Runs::PartMoves) {
                const int p = elements[e].parent;
                const bool part = e > 0 && p > 0 && (isRecord(elements, p) || isBlock(elements, p));
                damages.removeIf([part](const StructuralDamage& d) {
                    if (d.kind.startsWith(QLatin1String("unwrap")))
                        return false;
                    return !part || !(d.orderOnly || d.kind.startsWith(QLatin1String("run of "))
                                      || d.kind.startsWith(QLatin1String("content of "))
                                      || (d.kind.startsWith(QLatin1String("part into ")) && !d.kind.endsWith(QLatin1String(" text"))));
                });
            } else if (base.runs == Runs::OrderMoves) {
                damages.removeIf([](const StructuralDamage& d) { return !d.orderOnly; });
            }
            if (base.runs == Runs::AtOnce)
                damages.removeIf([](const StructuralDamage& d) {
                    return !d.kind.startsWith(QLatin1String("two at once ")) && !d.kind.startsWith(QLatin1String("8(4) order of "));
                });
            for (StructuralDamage& d : damages) {
                const QString head = QStringLiteral("%1%2 | %3").arg(base.label, elements[e].path, d.kind);
                if (!share.takes(head))
                    continue;
                if (list) {
                    std::printf("DAMAGE %s\n", qPrintable(head));
                    continue;
                }
                build(d, golden, elements);
                // A tag holding a character the code page has not is written so
                // in a file of UTF-8, with its byte-order mark.
                const QByteArray bytes =
                    !d.encoded.isEmpty()
                        ? d.encoded
                        : (d.utf8 ? QByteArray("\xEF\xBB\xBF") + d.damaged.toUtf8() : convert::EncodeXmlWindows1252(d.damaged)) + tail;
                messages.clear();
                QFile::remove(savedPath);
                // A file of its own each run: the caption names the file opened.
                const QString opened = QDir(folder).filePath(QStringLiteral("damaged %1.xml").arg(share.run));
                std::optional<ScriptedFileDialogs> dialogs(std::in_place);
                dialogs->choose(WriteBytes(opened, bytes));
                TriggerMenu(window, QStringLiteral("mnuOpen"));
                if (!keep.isEmpty())
                    QFile::copy(opened, QDir(keep).filePath(QStringLiteral("%1 damaged.xml").arg(share.run)));
                QFile::remove(opened);
                QStringList others;
                const QStringList notes = noteLines(messages, &others);
                if (verbose)
                    std::printf("RUN %s | notes: %s | said: %s\n", qPrintable(head), qPrintable(printable(notes.join(QStringLiteral(" || ")))),
                                qPrintable(printable(others.join(QStringLiteral(" || ")))));
                bool refusedNow = false;
                for (const QString& said : others)
                    refusedNow = refusedNow || said.contains(QLatin1String("is not a proposal file that can be opened"));
                int found = 0;
                const auto finding = [&](const QString& what, const QString& line) {
                    std::printf("%s %s | %s\n", qPrintable(what), qPrintable(head), qPrintable(printable(line).left(2000)));
                    ++found;
                };
                // A file a save wrote opens without a note and saves to the
                // same bytes.
                const auto settles = [&](const QByteArray& saved) {
                    if (const std::optional<QString> line = unsettled(window, messages, folder, saved, dialogs))
                        finding(QStringLiteral("UNSETTLED"), *line);
                };
                // No line of a box, the refusal's included, shows a character
                // that cannot be seen unmarked.
                for (const QString& line : unseenLines(messages))
                    finding(QStringLiteral("UNSEEN"), line);
                if (refusedNow) {
                    const QString said = others.join(QStringLiteral(" || ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
                    std::printf("REFUSED %s | %s\n", qPrintable(head), qPrintable(printable(said).left(2000)));
                    ++refused;
                    findings += found;
                    std::fflush(stdout);
                    continue;
                }
                if (!window->windowTitle().endsWith(QDir::toNativeSeparators(opened))) {
                    finding(QStringLiteral("NOTOPENED"),
                            QStringLiteral("not opened and no refusal said: %1").arg(others.join(QStringLiteral(" || "))));
                    findings += found;
                    continue;
                }
                dialogs->choose(savedPath);
                TriggerMenu(window, QStringLiteral("mnuSaveAs"));
                const QByteArray saved = FileBytes(savedPath);
                if (!keep.isEmpty())
                    QFile::copy(savedPath, QDir(keep).filePath(QStringLiteral("%1 saved.xml").arg(share.run)));
                if (saved.isEmpty()) {
                    // A save the Open box said would stop (a ticked document
                    // without its pages, a payment text the window refuses) is
                    // no finding.
                    const bool announced = std::any_of(notes.cbegin(), notes.cend(), [](const QString& n) {
                        return n.contains(QLatin1String("a save asks for it")) || n.contains(QLatin1String("a save stops there"));
                    });
                    if (announced)
                        std::printf("ANNOUNCED %s | %s\n", qPrintable(head), qPrintable(printable(others.join(QStringLiteral(" || "))).left(500)));
                    else
                        finding(QStringLiteral("NOTSAVED"), others.join(QStringLiteral(" || ")));
                    if (found == 0)
                        ++clean;
                    findings += found;
                    continue;
                }
                if (!others.isEmpty())
                    finding(QStringLiteral("SAID"), others.join(QStringLiteral(" || ")).replace(QLatin1Char('\n'), QLatin1Char(' ')));
                // A whole content or 8(4) order pasted into another record or
                // block, in a file whose records and blocks differ in their
                // facts, goes home: the save writes the file pasted in.
                if (d.pasteHome && differ && saved != goldenBytes)
                    finding(QStringLiteral("ELSEWHERE"), QStringLiteral("the save differs from the file pasted in: %1 | %2")
                                                            .arg(FirstDifference(goldenBytes, saved).left(400),
                                                                 relevantNotes(notes, {d.originalName, d.newName})));
                // A file whose only change is the order of children read by
                // their names saves to the bytes of the file it was made of,
                // noted or not; and no note names an answer as what cleared,
                // changed or set a value, which in that file it does not.
                if (d.orderOnly) {
                    if (saved != goldenBytes)
                        finding(QStringLiteral("ORDER"),
                                QStringLiteral("the save differs from the file before the move: %1 | %2")
                                    .arg(FirstDifference(goldenBytes, saved).left(300), relevantNotes(notes, {d.originalName})));
                    static const QRegularExpression cause(QStringLiteral(", read (after it )?as .*(clears|changes|sets) it"));
                    for (const QString& line : notes)
                        if (cause.match(line).hasMatch())
                            finding(QStringLiteral("ORDER"), QStringLiteral("a note names an answer as the cause: ") + line.left(500));
                }
                const QString savedText = convert::DecodeWindows1252File(saved).text;
                const QList<Element> before = elementsOf(d.damaged), after = elementsOf(savedText);
                const QHash<QString, QString> savedValues = leafValuesOf(after);
                const QStringList namesHere{d.originalName, d.newName, QStringLiteral("ZZNOTE"), QStringLiteral("b"), kWrap};

                // The file in another encoding saves as the golden file: every
                // value comes back. A note says how the file was read where it
                // was read otherwise than as Windows-1252.
                if (!d.encoded.isEmpty()) {
                    if (d.encodingNoted
                        && std::none_of(notes.cbegin(), notes.cend(),
                                        [](const QString& line) { return line.contains(QLatin1String("UTF-8"), Qt::CaseInsensitive); }))
                        finding(QStringLiteral("ENCODING"), QStringLiteral("read otherwise than as Windows-1252, and no note says how | %1")
                                                               .arg(relevantNotes(notes, {})));
                    // Each value the bytes give otherwise read the other way
                    // is quoted both ways in a note. The value retyped is saved
                    // as one of its readings, which a note says the next save
                    // writes, or as a note on it says (a value the save makes
                    // of others', an owner's name in the ULC orders); so is any
                    // other value the save writes otherwise than the golden file
                    // holds (such a value).
                    const auto saysWritten = [&](const QString& name, const QString& value) {
                        QStringList forms{value};
                        forms += value.split(QLatin1Char('#'));
                        const QStringList lines = linesNaming(notes, name);
                        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return saysSaved(line, forms, false); });
                    };
                    for (const StructuralDamage::TwoWays& t : std::as_const(d.twoWays)) {
                        const QString savedValue = savedValues.value(t.path);
                        const bool quoted = std::any_of(notes.cbegin(), notes.cend(), [&](const QString& line) {
                            return line.contains(proposalfile::Quoted(t.utf8)) && line.contains(proposalfile::Quoted(t.w1252));
                        });
                        const bool told = t.path != d.retyped || saysWritten(t.name, savedValue);
                        if (!quoted || !told)
                            finding(QStringLiteral("ENCODING"),
                                    QStringLiteral("%1 read as UTF-8 %2, as Windows-1252 %3, saved %4, %5 | %6")
                                        .arg(t.path, proposalfile::Quoted(t.utf8), proposalfile::Quoted(t.w1252),
                                             savedValues.contains(t.path) ? proposalfile::Quoted(savedValue) : QStringLiteral("<none>"),
                                             quoted ? QStringLiteral("no note says what the save writes") : QStringLiteral("no note quotes both readings"),
                                             relevantNotes(notes, {t.name})));
                    }
                    if (saved != goldenBytes) {
                        const QHash<QString, QString> goldenValues = leafValuesOf(elements);
                        int differ = 0;
                        for (const Element& g : elements) {
                            if (!g.children.isEmpty() || savedValues.value(g.path) == g.text || g.path == d.retyped)
                                continue;
                            ++differ;
                            const QString savedValue = savedValues.value(g.path);
                            if (!d.retyped.isEmpty() && savedValues.contains(g.path) && saysWritten(g.name, savedValue))
                                continue;
                            const auto [read, written] = proposalfile::QuotedBoth(g.text, savedValue);
                            finding(QStringLiteral("ENCODING"),
                                    QStringLiteral("%1 golden %2 saved %3 | %4")
                                        .arg(g.path, read, savedValues.contains(g.path) ? written : QStringLiteral("<none>"),
                                             relevantNotes(notes, {g.name})));
                        }
                        // No note says the save writes what it does not.
                        for (const QString& line : untrueNotes(notes, savedText, after, savedValues))
                            finding(QStringLiteral("UNTRUE"), line.left(500));
                        if (differ == 0 && d.retyped.isEmpty())
                            finding(QStringLiteral("ENCODING"), QStringLiteral("the save differs from the golden file: %1")
                                                                   .arg(FirstDifference(goldenBytes, saved).left(300)));
                        // What the save wrote opens again without a note and
                        // saves to the same bytes.
                        settles(saved);
                    }
                    if (found == 0)
                        ++clean;
                    findings += found;
                    std::fflush(stdout);
                    continue;
                }

                // Every value and part read is held at an element of its name
                // (or of the name it stands for), or quoted in a note; one held
                // so but not at its own element (a record read as another) is
                // named in a note, or its record is.
                // A numbered record's name stands for each number ("OWNER2" read
                // as owner 3 is held at OWNER3).
                const auto numbered = [](const QString& name) {
                    const QString letters = unnumbered(name);
                    return letters != name ? letters + QStringLiteral("<n>") : QString();
                };
                QHash<QString, QSet<QString>> savedParts;   // name -> the values and parts the saved file holds
                for (const Element& a : after)
                    if (a.children.isEmpty())
                        for (const QString& key : {a.name, numbered(a.name)}) {
                            if (key.isEmpty())
                                continue;
                            savedParts[key].insert(a.text);
                            for (const auto& [where, p] : flatParts(a.text, separatorsOf(a.name)))
                                savedParts[key].insert(p);
                        }
                const auto partsAt = [&](const QString& path, const QString& name) {
                    QSet<QString> out;
                    if (!savedValues.contains(path))
                        return out;
                    for (const auto& [where, p] : flatParts(savedValues.value(path), separatorsOf(name)))
                        out.insert(p);
                    return out;
                };
                const auto lastName = [](const QString& path) {
                    QString n = path.section(QLatin1Char('/'), -1);
                    return n.left(n.indexOf(QLatin1Char('[')) < 0 ? n.size() : n.indexOf(QLatin1Char('[')));
                };
                // The saved leaves by name and by name with its number aside.
                QHash<QString, QList<int>> savedLeaves;
                for (int i = 0; i < after.size(); ++i)
                    if (after[i].children.isEmpty())
                        for (const QString& key : {after[i].name, numbered(after[i].name)})
                            if (!key.isEmpty())
                                savedLeaves[key] << i;
                // The record or block a saved element stands in (its parent), or
                // -1.
                const auto savedRecord = [&](int a) {
                    const int p = after[a].parent;
                    return p > 0 && (isRecord(after, p) || isBlock(after, p)) ? p : -1;
                };
                // Does the saved record or block hold every value the damaged
                // one held of its own (a part moved in from another aside), each
                // at a part of its name, or quoted in a note? Then the record went
                // whole to another number.
                const auto holdsWhole = [&](int savedAt, int damagedAt, const QString& own) {
                    for (int c : before[damagedAt].children) {
                        const Element& part = before[c];
                        const QString goldenPath = canonicalPaths(d, part.path).value(0);
                        if (part.text.isEmpty() || !goldenPath.startsWith(own + QLatin1Char('/')))
                            continue;
                        const bool kept = std::any_of(after[savedAt].children.cbegin(), after[savedAt].children.cend(), [&](int s) {
                            return after[s].name.compare(lastName(goldenPath), Qt::CaseInsensitive) == 0 && after[s].text == part.text;
                        });
                        if (!kept && std::none_of(notes.cbegin(), notes.cend(), [&part](const QString& line) { return quotes(line, {part.text}); }))
                            return false;
                    }
                    return true;
                };
                QSet<QString> changedAt;
                QHash<QString, QString> readAt;   // golden path -> the damaged value there
                QHash<QString, QString> nameAt;   // golden path -> the damaged element's name
                QMap<QString, QStringList> movedIn, newIn;   // a parent's path -> its values
                for (const Element& b : before) {
                    if (b.parent < 0 || (!b.children.isEmpty() && b.text.trimmed().isEmpty()))
                        continue;
                    const QStringList paths = canonicalPaths(d, b.path);
                    if (paths.size() == 1) {
                        readAt.insert(paths.first(), b.text);
                        nameAt.insert(paths.first(), b.name);
                    }
                    QStringList namesOf{b.name, numbered(b.name)};
                    for (const QString& path : paths)
                        namesOf << lastName(path) << numbered(lastName(path));
                    namesOf.removeAll(QString());
                    const Element& parent = before[b.parent];
                    const QStringList parentPaths = canonicalPaths(d, parent.path);
                    QStringList told = namesOf;
                    told << parent.name << (parentPaths.isEmpty() ? QString() : lastName(parentPaths.first()));
                    const QString canonical = paths.isEmpty() ? b.name : lastName(paths.first());
                    // The text of an element that holds elements is quoted run
                    // by run where a note quotes the element whole.
                    bool runsQuoted = !b.children.isEmpty();
                    for (const QString& run : b.runs)
                        if (runsQuoted && !run.trimmed().isEmpty())
                            runsQuoted = std::any_of(notes.cbegin(), notes.cend(), [&run](const QString& line) { return quotes(line, {run}); });
                    // The record or block the element is a part of in the golden
                    // file, if any.
                    QString ownRecord;
                    if (paths.size() == 1)
                        if (const int g = goldenAt.value(paths.first(), -1); g > 0)
                            if (const int gp = elements[g].parent; gp > 0 && (isRecord(elements, gp) || isBlock(elements, gp)))
                                ownRecord = elements[gp].path;
                    QStringList lost, moved, elsewhere;
                    for (const auto& [where, p] : flatParts(b.text, separatorsOf(canonical))) {
                        if (p.isEmpty() || runsQuoted)
                            continue;
                        // Quoted in some note; and in a note on the element (one
                        // that names it), which a value gone to another record
                        // needs: a note on another value that happens to quote
                        // the same text (an owner's name in the ULC orders) does
                        // not tell where this one went.
                        bool quoted = false, quotedOnIt = false;
                        for (const QString& line : notes)
                            if (quotes(line, {p, b.text})) {
                                quoted = true;
                                for (const QString& n : namesOf)
                                    quotedOnIt = quotedOnIt || names({line}, n);
                            }
                        bool held = false, here = false;
                        for (const QString& n : namesOf)
                            held = held || savedParts.value(n).contains(p);
                        for (const QString& path : paths)
                            here = here || partsAt(path, canonical).contains(p);
                        const QString part = (where.isEmpty() ? QString() : QStringLiteral("[%1]").arg(where)) + shown(p);
                        if (here || quotedOnIt)
                            continue;
                        if (!held) {
                            if (!quoted)
                                lost << part;
                            continue;
                        }
                        // A part's value held only in another record or block than
                        // its own is quoted in a note, unless its record went there
                        // whole (renumbered, and judged as a record).
                        QList<int> homes;
                        for (const QString& n : namesOf)
                            for (int a : savedLeaves.value(n)) {
                                bool holds = after[a].text == p;
                                for (const auto& [at, q] : flatParts(after[a].text, separatorsOf(after[a].name)))
                                    holds = holds || q == p;
                                if (holds && !homes.contains(a))
                                    homes << a;
                            }
                        const bool inOwn = ownRecord.isEmpty() || std::any_of(homes.cbegin(), homes.cend(), [&](int a) {
                                               return after[a].path.startsWith(ownRecord + QLatin1Char('/'));
                                           });
                        const bool whole = !inOwn && canonicalPaths(d, parent.path).value(0) == ownRecord
                                           && std::any_of(homes.cbegin(), homes.cend(), [&](int a) {
                                                  return savedRecord(a) >= 0 && holdsWhole(savedRecord(a), b.parent, ownRecord);
                                              });
                        if (inOwn || whole) {
                            if (!quoted)
                                moved << part;
                            continue;
                        }
                        QStringList at;
                        for (int a : std::as_const(homes))
                            at << after[a].path;
                        elsewhere << part + QStringLiteral(" at ") + at.join(QStringLiteral(", "));
                    }
                    if (!elsewhere.isEmpty()) {
                        changedAt.insert(b.path);
                        finding(QStringLiteral("MOVED"), QStringLiteral("%1 (of %2) %3, in another record or block, no note quoting it | %4")
                                                            .arg(b.path, ownRecord, elsewhere.join(QLatin1Char(' ')),
                                                                 relevantNotes(notes, namesHere + told)));
                    }
                    if (!lost.isEmpty()) {
                        changedAt.insert(b.path);
                        finding(QStringLiteral("LOST"), QStringLiteral("%1%2 %3 | %4")
                                                           .arg(b.path, b.children.isEmpty() ? QString() : QStringLiteral(" (its own text)"),
                                                                lost.join(QLatin1Char(' ')), relevantNotes(notes, namesHere + told)));
                    }
                    bool named = ancestorNoted(notes, before, b.parent);
                    for (const QString& n : told)
                        named = named || (!n.isEmpty() && names(notes, n));
                    if (!moved.isEmpty() && !named) {
                        changedAt.insert(b.path);
                        movedIn[parent.path] << b.name + QLatin1Char(' ') + moved.join(QLatin1Char(' '));
                    }
                }
                for (auto it = movedIn.cbegin(); it != movedIn.cend(); ++it)
                    finding(QStringLiteral("MOVED"), QStringLiteral("%1: %2 held at another element of the name | %3")
                                                        .arg(it.key(), it.value().join(QStringLiteral(", ")), relevantNotes(notes, namesHere)));
                // Every value the save writes otherwise is named in a note, or its
                // record is.
                for (const Element& a : after) {
                    if (!a.children.isEmpty())
                        continue;
                    const QString parentName = a.parent >= 0 ? after[a.parent].name : QString();
                    if (names(notes, a.name) || names(notes, parentName) || ancestorNoted(notes, after, a.parent))
                        continue;
                    if (!readAt.contains(a.path)) {
                        newIn[a.parent >= 0 ? after[a.parent].path : QString()] << a.name + QLatin1Char(' ') + shown(a.text);
                        continue;
                    }
                    const QString read = readAt.value(a.path);
                    if (read == a.text || changedAt.contains(a.path) || names(notes, nameAt.value(a.path)))
                        continue;
                    finding(QStringLiteral("UNNOTED"),
                            QStringLiteral("%1 read %2 saved %3 | %4")
                                .arg(a.path, shown(read), shown(a.text), relevantNotes(notes, namesHere + QStringList{a.name})));
                }
                for (auto it = newIn.cbegin(); it != newIn.cend(); ++it)
                    finding(QStringLiteral("NEW"), QStringLiteral("%1: %2 | %3")
                                                      .arg(it.key(), it.value().join(QStringLiteral(", ")), relevantNotes(notes, namesHere)));
                // An attribute the save writes otherwise (its value, or its name's
                // letter case) is noted with the value read and what the save
                // writes: a line naming the attribute quotes the value read (none
                // when it was left out) and, after "writes", the value written.
                if (!d.attribute.isEmpty()) {
                    const auto at = [&](const QList<Element>& list, const QString& text) -> std::optional<QList<QPair<QString, QString>>> {
                        for (const Element& x : list)
                            if (x.path == d.attributePath)
                                return attributesOf(text, x);
                        return std::nullopt;
                    };
                    std::optional<QPair<QString, QString>> read, written;
                    for (const auto& [name, value] : at(before, d.damaged).value_or(QList<QPair<QString, QString>>()))
                        if (name.compare(d.attribute, Qt::CaseInsensitive) == 0 && !read)
                            read = QPair<QString, QString>{name, value};
                    for (const auto& [name, value] : at(after, savedText).value_or(QList<QPair<QString, QString>>()))
                        if (name == d.attribute && !written)
                            written = QPair<QString, QString>{name, value};
                    if (read != written) {
                        bool told = false;
                        for (const QString& line : notes) {
                            const qsizetype writes = line.indexOf(QLatin1String("writes"));
                            told = told
                                   || (line.contains(d.attribute, Qt::CaseInsensitive) && (!read || quotes(line, {read->second}))
                                       && (written ? writes >= 0 && line.mid(writes).contains(proposalfile::Quoted(written->second))
                                                   : line.contains(QLatin1String("leaves it out"))));
                        }
                        if (!told)
                            finding(QStringLiteral("ATTRIBUTE"),
                                    QStringLiteral("%1 read %2 saved %3 | %4")
                                        .arg(d.attributePath, read ? read->first + QLatin1Char('=') + shown(read->second) : QStringLiteral("<none>"),
                                             written ? written->first + QLatin1Char('=') + shown(written->second) : QStringLiteral("<none>"),
                                             relevantNotes(notes, {d.attribute, d.originalName})));
                    }
                }
                // Every name the saved file does not hold, letter case aside
                // (which names no other element), is named.
                QSet<QString> savedNames;
                for (const Element& a : after)
                    savedNames.insert(a.name.toLower());
                QSet<QString> told;
                for (const Element& b : before)
                    if (!savedNames.contains(b.name.toLower()) && !told.contains(b.name)) {
                        told.insert(b.name);
                        if (!names(notes, b.name))
                            finding(QStringLiteral("UNNAMED"), QStringLiteral("<%1> | %2").arg(b.name, relevantNotes(notes, namesHere)));
                    }
                // A copy left out is named.
                if (!d.copyPath.isEmpty() && !savedValues.contains(d.copyPath) && !names(notes, d.originalName)) {
                    bool savedCopy = false;
                    for (const Element& a : after)
                        savedCopy = savedCopy || a.path == d.copyPath;
                    if (!savedCopy)
                        finding(QStringLiteral("COPY"), QStringLiteral("%1 left out | %2").arg(d.copyPath, relevantNotes(notes, namesHere)));
                }
                // What a note says the next save writes is in the saved file.
                for (const QString& line : untrueNotes(notes, savedText, after, savedValues))
                    finding(QStringLiteral("UNTRUE"), line.left(500));
                // Nor does a note say what the next save writes at a place
                // another note says the next save leaves out.
                // A note at a section names the element it speaks of first
                // ("ANNEXUREB: another IsPlotNarrow after the one read, ...";
                // "ANNEXUREB: IsPlotNarrow is missing; ...").
                const auto subject = [](const QString& line) {
                    const QString place = line.section(QStringLiteral(": "), 0, 0);
                    if (place.contains(QLatin1Char('/')))
                        return place;
                    QString said = line.section(QStringLiteral(": "), 1);
                    if (said.startsWith(QLatin1String("another ")))
                        said = said.mid(8);
                    return place + QLatin1Char(' ') + said.section(QLatin1Char(' '), 0, 0);
                };
                QSet<QString> leftOut;
                for (const QString& line : notes)
                    if (line.contains(QLatin1String("the next save leaves it out")))
                        leftOut.insert(subject(line));
                // What the next save writes of the answer that clears it ("...;
                // the next save leaves it out: SECTION-I/THREE-RAD value 2, read
                // after it as \"1\", which the next save writes \"2\", clears it")
                // is said of that answer.
                for (const QString& line : notes)
                    if (leftOut.contains(subject(line))
                        && QString(line).remove(QStringLiteral("which the next save writes ")).contains(QLatin1String("the next save writes ")))
                        finding(QStringLiteral("UNTRUE"), QStringLiteral("said of what the next save leaves out: ") + line.left(500));
                // No note denies an element the damaged file holds.
                for (const QString& line : denials(notes, before))
                    finding(QStringLiteral("DENIES"), line);
                // Nor says of a record or block what the file does not.
                for (const QString& line : unsaidClaims(notes, before, after, elements, d, differ))
                    finding(QStringLiteral("CLAIMS"), line);
                // A note says that nothing tells two parts apart only of two
                // alike.
                for (const QString& line : notes) {
                    static const QRegularExpression apart(
                        QStringLiteral("this one, (\\S+) (\".*?\"), was taken to .* held another \\1 beside it, (\".*?\"), which stayed "
                                       "there as its own: nothing in the file tells the two apart"));
                    if (const QRegularExpressionMatch m = apart.match(line); m.hasMatch() && m.captured(2) != m.captured(3))
                        finding(QStringLiteral("APART"), QStringLiteral("the two differ: ") + line.left(800));
                    // Nor of two alike where a whole content or 8(4) order was
                    // pasted among records and blocks that differ in their
                    // facts: the run each stood in tells them apart.
                    else if (m.hasMatch() && d.pasteHome && differ)
                        finding(QStringLiteral("APART"), QStringLiteral("the run each stood in tells them apart: ") + line.left(800));
                }
                // The saved file opens without a note and saves to the same bytes.
                if (saved != bytes)
                    settles(saved);
                if (found == 0)
                    ++clean;
                findings += found;
                std::fflush(stdout);
            }
        }
    }
    std::printf("DONE %d runs of %d, %d refused, %d clean, %d findings\n", share.done, share.run, refused, clean, findings);
    return share.more ? 3 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: savechanges_harness <proposal.xml> [shard/count] [-v]\n");
        return 2;
    }
    Share share;
    if (args.size() > 1 && args[1].contains(QLatin1Char('/'))) {
        share.shard = args[1].section(QLatin1Char('/'), 0, 0).toInt();
        share.shards = args[1].section(QLatin1Char('/'), 1).toInt();
    }
    const bool verbose = args.contains(QStringLiteral("-v"));
    // Every value changed whose notes do not give the value read or do not
    // say what the save writes is a finding (UNTOLD); SAVECHANGES_UNTOLD=0
    // leaves the check out.
    const bool untold = qEnvironmentVariable("SAVECHANGES_UNTOLD", QStringLiteral("1")) != QLatin1String("0");
    // SAVECHANGES_ONLY="SECTION-I/TITLE[] blanks": the runs whose place and kind hold it.
    share.only = qEnvironmentVariable("SAVECHANGES_ONLY");
    // A process takes the runs of its shard from SAVECHANGES_FROM on, at most
    // SAVECHANGES_RUNS of them, and ends with 3 while runs remain.
    share.from = qEnvironmentVariableIntValue("SAVECHANGES_FROM");
    if (qEnvironmentVariableIsSet("SAVECHANGES_RUNS"))
        share.most = qEnvironmentVariableIntValue("SAVECHANGES_RUNS");
    Form::setModalRunner([](Form&) {});
    QWidget* main = annexuretest::MainWindow();
    ScriptedMessages messages;
    QTemporaryDir dir;

    const QByteArray original = FileBytes(args[0]);
    const QString text = convert::DecodeWindows1252File(original).text;
    const QByteArray tail = original.endsWith("\r\n") ? QByteArray("\r\n") : QByteArray();
    QString golden = text;
    if (golden.endsWith(QLatin1String("\r\n")))
        golden.chop(2);
    // SAVECHANGES_STRUCTURE=1: the structural damages of every element in
    // place of the values'.
    if (qEnvironmentVariableIntValue("SAVECHANGES_STRUCTURE") != 0)
        return runStructural(main, messages, dir.path(), golden, tail, share, verbose);
    // The other answers are tried on the file as it is and on the file with
    // every question of the application's sections left open ("2") answered
    // Yes, as the program saves it: an answer that clears another's (a gate
    // of a later section) shows only where that other one is given. The
    // runs on the second are headed "answered:".
    // A file of the shape real proposals have, of more than three records or
    // blocks of a kind, runs the forms of the tables alone: the dates with
    // their month by name, the tabs and line breaks around a value, and the
    // encoding table (every damage of every part would be some tens of
    // thousands of runs).
    struct Base {
        QString label;
        QString body;
        bool answersOnly = false;
        QString leavesOnly;   // only the leaves whose path holds it
        QString datesAlso;    // and the dates of those whose path holds this
        bool tableOnly = false;
    };
    const bool many = manyOfAKind(golden);
    QList<Base> bases{{QString(), golden, false, QString(), QString(), many}};
    if (!many && qEnvironmentVariable("SAVECHANGES_ANSWERED", QStringLiteral("1")) != QLatin1String("0")) {
        const QString answered = answeredAll(golden, QLatin1Char('1'));
        std::optional<ScriptedFileDialogs> dialogs(std::in_place);
        const QByteArray settled =
            OpenAndSaveAs(main, dir.path(), QStringLiteral("answered"), convert::EncodeXmlWindows1252(answered) + tail, *dialogs);
        QString body = convert::DecodeWindows1252File(settled).text;
        if (body.endsWith(QLatin1String("\r\n")))
            body.chop(2);
        if (!settled.isEmpty())
            bases.append({QStringLiteral("answered:"), body, true, QString()});
        messages.clear();
    }
    // The plot rows of 8(4) orders, which the golden files give none of, are
    // damaged on the file with every record and block filled in as the
    // program saves it (headed "filled:").
    if (const QString filled = many ? QString() : filledIn(golden, false); !filled.isEmpty())
        if (const QString body = settledText(main, messages, dir.path(), filled, tail, QStringLiteral("FILLED"),
                                             share.shard == 0 && share.from == 0);
            !body.isEmpty())
            bases.append({QStringLiteral("filled:"), body, false, QLatin1String("/") + QLatin1String(ulcsection::kPlot),
                          QLatin1String(ulcsection::kSection) + QLatin1Char('/')});
    int findings = 0, refusedAsAnnounced = 0, serial = 0;
    // SAVECHANGES_LIST=1: each damage of the share is listed, none is run.
    const bool list = qEnvironmentVariableIntValue("SAVECHANGES_LIST") != 0;
    // SAVECHANGES_PATHS: a pattern the leaves damaged must match ("NTS/|PLOT-").
    const QRegularExpression paths(qEnvironmentVariable("SAVECHANGES_PATHS"));
    for (const Base& base : bases) {
        const QString& body = base.body;
        const QList<Leaf> leaves = leavesOf(body);
        for (const Leaf& leaf : leaves) {
            if (!paths.match(leaf.path).hasMatch())
                continue;
            // A leaf of the base's others gets only the dates by month name
            // (the ULC orders' dates, which only the filled file gives).
            const bool datesOnly = !leaf.path.contains(base.leavesOnly);
            if (datesOnly && (base.datesAlso.isEmpty() || !leaf.path.contains(base.datesAlso)))
                continue;
            const QString value = unescape(body.mid(leaf.from, leaf.to - leaf.from));
            const QStringList seps = separatorsOf(leaf.name);
            QStringList parts{QString()};
            parts += partPaths(value, seps);
            for (const QString& part : parts) {
                const QStringList path = part.isEmpty() ? QStringList() : part.split(QLatin1Char('.'));
                const QString x = partAt(value, seps, path);
                QList<QPair<QString, QString>> mutations;
                if (datesOnly) {
                    if (dateLike(x))
                        for (const savechanges::DateForm& f : savechanges::DateForms())
                            mutations.append({QStringLiteral("month ") + f.written, f.written});
                } else if (base.tableOnly) {
                    mutations = tableForms(x, leaf.name, part);
                } else {
                    mutations = mutationsOf(x, serial++, leaf.name, part);
                }
                for (const auto& [kind, mutated] : mutations) {
                    if (base.answersOnly && kind != QLatin1String("answer"))
                        continue;
                    if (!share.takes(base.label + leaf.path + QLatin1Char('[') + part + QStringLiteral("] ") + kind))
                        continue;
                    if (list) {
                        std::printf("DAMAGE %s%s[%s] %s %s\n", qPrintable(base.label), qPrintable(leaf.path), qPrintable(part),
                                    qPrintable(kind), qPrintable(shown(mutated)));
                        continue;
                    }

                    const QString damagedValue = withPart(value, seps, path, mutated);
                    QString damaged = body;
                    damaged.replace(leaf.from, leaf.to - leaf.from, proposalfile::Escape(damagedValue));
                    const QByteArray bytes = convert::EncodeXmlWindows1252(damaged) + tail;
                    messages.clear();
                    // Fresh dialogs each time: a save refused leaves its answer unused.
                    std::optional<ScriptedFileDialogs> dialogs(std::in_place);
                    // A save refused leaves no file: none of an earlier run either.
                    QFile::remove(QDir(dir.path()).filePath(QStringLiteral("damaged saved.xml")));
                    const QByteArray saved = OpenAndSaveAs(main, dir.path(), QStringLiteral("damaged"), bytes, *dialogs);
                    QStringList others;
                    const QStringList notes = noteLines(messages, &others);
                    const QString head = QStringLiteral("%1%2[%3] %4 %5").arg(base.label, leaf.path, part, kind, shown(mutated));
                    // No line of a box shows a character that cannot be seen
                    // unmarked.
                    for (const QString& line : unseenLines(messages)) {
                        std::printf("UNSEEN %s | %s\n", qPrintable(head), qPrintable(line));
                        ++findings;
                    }
                    if (verbose)
                        std::printf("RUN %s | notes: %s | said: %s\n", qPrintable(head), qPrintable(printable(notes.join(QStringLiteral(" || ")))),
                                    qPrintable(printable(others.join(QStringLiteral(" || ")))));
                    if (saved.isEmpty()) {
                        // A save the Open box said would stop (a ticked document
                        // without its pages, a payment text the window refuses)
                        // is the program's check at work; any other is a finding.
                        // A value with tabs and line breaks around it is the value:
                        // a save it stops is CELL, announced or not.
                        const bool cell = kind.startsWith(QLatin1String("cell-"));
                        const bool announced = !cell && std::any_of(notes.cbegin(), notes.cend(), [](const QString& n) {
                            return n.contains(QLatin1String("a save asks for it")) || n.contains(QLatin1String("a save stops there"));
                        });
                        std::printf("%s %s | notes: %s | said: %s\n", cell ? "CELL" : announced ? "ANNOUNCED" : "REFUSED", qPrintable(head),
                                    qPrintable(printable(notes.join(QStringLiteral(" || ")))),
                                    qPrintable(printable(others.join(QStringLiteral(" || ")))));
                        if (announced)
                            ++refusedAsAnnounced;
                        else
                            ++findings;
                        continue;
                    }
                    const QString savedText = convert::DecodeWindows1252File(saved).text;
                    const QHash<QString, QString> before = valuesOf(damaged), after = valuesOf(savedText);
                    // A date by month name is a date: the save writes it
                    // dd/MM/yyyy, or keeps it as written.
                    // A form that gives no day, or may be read two ways, is not
                    // read: the save writes no date of a month it names.
                    if (kind.startsWith(QLatin1String("month "))) {
                        savechanges::DateForm form;
                        for (const savechanges::DateForm& f : savechanges::DateForms())
                            if (f.written == mutated)
                                form = f;
                        const QString savedPart =
                            after.contains(leaf.path) ? partAt(after.value(leaf.path), seps, path) : QStringLiteral("<none>");
                        if (savechanges::WrongDate(form, savedPart)) {
                            std::printf("DATE %s | saved %s, not %s | notes: %s\n", qPrintable(head), qPrintable(shown(savedPart)),
                                        form.date.isEmpty() ? "a date it does not give" : qPrintable(shown(form.date)),
                                        qPrintable(printable(notes.join(QStringLiteral(" || ")))));
                            ++findings;
                        }
                    }
                    // Blanks, tabs and line breaks around a number, count, date,
                    // answer, tick, code or the plot relation are blanks: the save
                    // writes the value without them. A free text keeps them as
                    // written (its line breaks as LF), and a box keeps a number
                    // with blanks alone around it as written; a code of a list is
                    // the code.
                    if (kind.startsWith(QLatin1String("cell-"))) {
                        const QString savedPart =
                            after.contains(leaf.path) ? partAt(after.value(leaf.path), seps, path) : QStringLiteral("<none>");
                        const bool asWritten =
                            savedPart == mutated || savedPart == QString(mutated).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                        const bool keeps = savechanges::FreeText(leaf.path, part, value)
                                           || (kind == QLatin1String("cell-blank") && !codeLike(x));
                        if (savedPart != x && !(asWritten && keeps)) {
                            std::printf("CELL %s | saved %s, not %s | notes: %s\n", qPrintable(head), qPrintable(shown(savedPart)),
                                        qPrintable(shown(x)), qPrintable(printable(notes.join(QStringLiteral(" || ")))));
                            ++findings;
                        }
                    }
                    for (const Leaf& l : leavesOf(damaged)) {
                        const QString b = before.value(l.path);
                        if (!after.contains(l.path)) {
                            if (!names(notes, l.name)) {
                                std::printf("GONE %s | %s %s\n", qPrintable(head), qPrintable(l.path), qPrintable(shown(b)));
                                ++findings;
                            }
                            continue;
                        }
                        const QString a = after.value(l.path);
                        if (a == b)
                            continue;
                        const auto pb = flatParts(b, separatorsOf(l.name)), pa = flatParts(a, separatorsOf(l.name));
                        for (int i = 0; i < qMax(pb.size(), pa.size()); ++i) {
                            const QString vb = i < pb.size() ? pb[i].second : QStringLiteral("<none>");
                            const QString va = i < pa.size() ? pa[i].second : QStringLiteral("<none>");
                            if (vb == va)
                                continue;
                            if (!names(notes, l.name)) {
                                std::printf("UNNOTED %s | %s[%s] read %s saved %s\n", qPrintable(head), qPrintable(l.path),
                                            qPrintable(i < pb.size() ? pb[i].first : pa[i].first), qPrintable(shown(vb)),
                                            qPrintable(shown(va)));
                                ++findings;
                                continue;
                            }
                            if (verbose) {
                                std::printf("noted %s | %s read %s saved %s | %s\n", qPrintable(head), qPrintable(l.path),
                                            qPrintable(shown(vb)), qPrintable(shown(va)), qPrintable(printable(notes.join(QStringLiteral(" || ")))));
                            }
                        }
                    }
                    // A value changed and noted: some line naming the element
                    // gives the value read and what the save writes, part by part
                    // of its outer separator (a part with fewer inner parts moves
                    // the flat parts after it).
                    for (const Leaf& l : leavesOf(damaged)) {
                        const QString b = before.value(l.path);
                        if (!untold || !after.contains(l.path) || after.value(l.path) == b || !names(notes, l.name))
                            continue;
                        const QString a = after.value(l.path);
                        const QStringList seps = separatorsOf(l.name);
                        const QStringList pb = b.split(seps.first()), pa = a.split(seps.first());
                        const QStringList lines = linesNaming(notes, l.name);
                        for (int i = 0; i < qMax(pb.size(), pa.size()); ++i) {
                            // A part the file leaves out is read as an empty one.
                            if (pb.value(i) == pa.value(i))
                                continue;
                            QStringList readForms = i < pb.size() ? QStringList{b, pb[i]} : QStringList{b};
                            // A plot relation's records part ends with its record end,
                            // which a note on the record leaves off.
                            QStringList savedForms = i < pa.size() ? QStringList{a, pa[i]} : QStringList{a};
                            if (i < pa.size() && pa[i].endsWith(QLatin1String("@->")))
                                savedForms << pa[i].chopped(3);
                            // A note on a part of parts (a plot record, a scheme row)
                            // quotes it, or the part of it that differs (a plot
                            // record's count): each inner part that differs, at
                            // every level, read and as saved.
                            const std::function<void(const QString&, const QString&, int)> inner = [&](const QString& rb, const QString& ra,
                                                                                                      int level) {
                                if (level >= seps.size())
                                    return;
                                const QStringList xb = rb.split(seps[level]), xa = ra.split(seps[level]);
                                for (int r = 0; r < xb.size() && r < xa.size(); ++r) {
                                    if (xb[r] == xa[r])
                                        continue;
                                    readForms << xb[r];
                                    savedForms << xa[r];
                                    inner(xb[r], xa[r], level + 1);
                                }
                            };
                            if (i < pb.size() && i < pa.size())
                                inner(pb[i], pa[i], 1);
                            bool gaveRead = i >= pb.size(), gaveSaved = false;
                            for (const QString& line : lines) {
                                gaveRead = gaveRead || quotes(line, readForms);
                                gaveSaved = gaveSaved || saysSaved(line, savedForms, i >= pa.size());
                            }
                            if (!gaveRead || !gaveSaved) {
                                std::printf("UNTOLD %s | %s[%d] read %s saved %s | lacks%s%s | %s\n", qPrintable(head), qPrintable(l.path), i,
                                            qPrintable(shown(pb.value(i, QStringLiteral("<none>")))),
                                            qPrintable(shown(pa.value(i, QStringLiteral("<none>")))), gaveRead ? "" : " the value read",
                                            gaveSaved ? "" : " what the save writes",
                                            qPrintable(printable(lines.join(QStringLiteral(" || ")).left(800))));
                                ++findings;
                            }
                        }
                    }
                    // A sum a note names ("the plots' sum, 2, was taken") is
                    // one the save writes: some value of the saved file.
                    static const QRegularExpression sum(QStringLiteral("sum, ([^,;\"]+),"));
                    QSet<QString> savedParts;
                    for (auto it = after.cbegin(); it != after.cend(); ++it)
                        for (const QString& sep : {QStringLiteral("#"), QStringLiteral("$-$"), QStringLiteral("^#^")})
                            for (const QString& p : it.value().split(sep))
                                savedParts.insert(p);
                    for (const QString& line : notes) {
                        auto sums = sum.globalMatch(line);
                        while (sums.hasNext()) {
                            const QString figure = sums.next().captured(1);
                            if (!savedParts.contains(figure)) {
                                std::printf("UNSAVEDSUM %s | %s | %s\n", qPrintable(head), qPrintable(figure), qPrintable(line.left(300)));
                                ++findings;
                            }
                        }
                    }
                    for (const Leaf& l : leavesOf(savedText))
                        if (!before.contains(l.path) && !names(notes, l.name)) {
                            std::printf("NEW %s | %s\n", qPrintable(head), qPrintable(l.path));
                            ++findings;
                        }
                    // A saved file the save changed opens without a note and
                    // saves to the same bytes.
                    std::fflush(stdout);
                    if (saved == bytes)
                        continue;
                    if (const std::optional<QString> line = unsettled(main, messages, dir.path(), saved, dialogs)) {
                        std::printf("UNSETTLED %s | %s\n", qPrintable(head), qPrintable(printable(*line)));
                        ++findings;
                    }
                    std::fflush(stdout);
                }
            }
        }
    }
    // The encoding table, on the file as it is.
    for (const EncodingCase& c : encodingTableCases(golden, tail)) {
        if (!share.takes(c.label))
            continue;
        if (list) {
            std::printf("DAMAGE %s\n", qPrintable(c.label));
            continue;
        }
        findings += runEncodingCase(main, messages, dir.path(), c.label, c.bytes);
    }
    std::printf("DONE %d runs of %d, %d findings, %d saves refused as the Open box said\n", share.done, share.run, findings,
                refusedAsAnnounced);
    return share.more ? 3 : 0;
}
