/*
 * Keeps the fixed caption-to-code tables of the application form and looks codes up by caption, or
 * list positions up by code. codeOf scans a table in order and returns nullptr on no match, so
 * each public lookup chooses its own fallback: NEW, the trimmed text itself, or "". ChkString adds
 * the "alphaint" rule before deferring to mdlProject::CheckRule. ReadVillageList opens and decodes
 * the village file and hands the text to ParseVillageList, which keeps the good lines and records
 * the bad ones' numbers.
 */
#include "application/CodeTables.h"

#include "platform/AppInfo.h"
#include "platform/Convert.h"
#include "shell/mdlProject.h"

#include <QFile>
#include <QRegularExpression>

namespace codetables {

namespace {

struct CodeRow {
    const char* caption;
    const char* code;
};

// This holds all five case types although CaseTypeEntries offers only two, so a caption of any of
// them still gets its code.
constexpr CodeRow kCaseTypes[] = {
    {"New", "NEW"},
    {"Change of use", "CHG"},
    {"Revised", "REV"},
    {"Resubmitted", "RES"},
    {"Revalidation", "RVA"},
};

// Row order is load-bearing: ProposedProjectEntries lists the rows in this order, and
// ListPositionOfCode with kind 1 returns a row's index here. Inserting a row shifts every later
// position.
constexpr CodeRow kProposedProjects[] = {
    {"Building Development", "Development"},
    {"Amalgamation", "AMLG"},
    {"Sub Division", "SD"},
    {"Sub Division + Amalgamation", "SD + AMLG"},
    {"Amalgamation + Sub Division", "AMLG + SD"},
    {"Amalgamation + Proposed Development", "AMLG + Development"},
    {"Sub Division + Proposed Development", "SD + Development"},
    {"Sub Division + Amalgamation + Proposed Development", "SD + AMLG + Dev"},
    {"Amalgamation + Sub Division + Proposed Development", "AMLG + SD + Dev"},
};

// Captions are upper case because ZoneCode upper-cases the key before comparing.
constexpr CodeRow kZones[] = {
    {"R1(PURELY RESIDENTIAL)", "R1"},
    {"R2(RESIDENTIAL WITH SHOP LINE)", "R2"},
    {"C1(COMMERCIAL ZONE)", "C1"},
    {"C2(DISTRICT COMMERCIAL)", "C2"},
    {"G1(NOT HILLS)", "G1"},
    {"G2(GREEN BELT)", "G2"},
    {"I(INDUSTRIAL)", "I"},
    {"I1(SERVICE INDUSTRIAL ZONE)", "G3"},
};

// The list positions the reader restores from a stored case-type code.
struct PositionRow {
    const char* code;
    int position;
};
// Kind 0 of ListPositionOfCode reads these positions; they do not depend on kCaseTypes' order.
constexpr PositionRow kCaseTypePositions[] = {
    {"NEW", 0}, {"CHG", 1}, {"REV", 1}, {"RES", 3}, {"RVA", 4},
};

// Names are upper case because VillageCode upper-cases the name; the name is not trimmed.
constexpr CodeRow kVillages[] = {
    {"AMBARDI", "AMB"}, {"BELGAVI", "BEL"}, {"CHAKUR", "CHK"}, {"DAHIWADI", "DAH"},
    {"DHAMANGAON", "DHM"}, {"GANESHPUR", "GAN"}, {"HARSUL", "HAR"}, {"JAMKHED", "JAM"},
    {"KALAMB", "KAL"}, {"KESHAVNAGAR", "KES"}, {"KHANDALA", "KHA"}, {"KORADI", "KOR"},
    {"LONAR", "LON"}, {"MALEGAON", "MAL"}, {"MANJARI", "MAN"}, {"NANDGAON", "NAN"},
    {"NAVAPUR", "NAV"}, {"PALASHI", "PAL"}, {"PIMPALGAON", "PIM"}, {"RAJURI", "RAJ"},
    {"SAKHARWADI", "SAK"}, {"SHIRALA", "SHI"}, {"SONGAON", "SON"}, {"TAKALI", "TAK"},
    {"UMBARDE", "UMB"}, {"VADGAON", "VAD"}, {"WAGHOLI", "WAG"}, {"YEOLA", "YEO"},
};

// Upper case for the same reason: ShortProposedProjectCode upper-cases the caption without
// trimming it.
constexpr CodeRow kShortProposedProjects[] = {
    {"AMALGAMATION", "AMLG"},
    {"LAND DIVISION", "SD"},
    {"LAND DIVISION + AMALGAMATION", "SD + AMLG"},
    {"AMALGAMATION + LAND DIVISION", "AMLG + SD"},
    {"DEVELOPMENT", "Development"},
};

// Compares exactly and case-sensitively against the Latin-1 caption; the first matching row wins.
template <std::size_t N>
const char* codeOf(const CodeRow (&table)[N], const QString& key)
{
    for (const CodeRow& row : table)
        if (key == QLatin1String(row.caption))
            return row.code;
    return nullptr;
}

} // namespace

QStringList CaseTypeEntries()
{
    return {QStringLiteral("New"), QStringLiteral("Revised")};
}

QString CaseTypeCode(const QString& caption)
{
    const char* code = codeOf(kCaseTypes, convert::TrimBlanks(caption));
    // "Revised" gives REV; an empty text or an unknown one, such as "Pending", gives NEW.
    return QLatin1String(code ? code : "NEW");
}

QStringList ProposedProjectEntries()
{
    QStringList entries;
    for (const CodeRow& row : kProposedProjects)
        entries << QLatin1String(row.caption);
    return entries;
}

QString ProposedProjectCode(const QString& caption)
{
    const QString trimmed = convert::TrimBlanks(caption);
    const char* code = codeOf(kProposedProjects, trimmed);
    // An unknown caption passes through as its trimmed text: "Amalgamation" gives "AMLG", "Other"
    // gives "Other".
    return code ? QString(QLatin1String(code)) : trimmed;
}

QString ZoneCode(const QString& caption)
{
    const char* code = codeOf(kZones, convert::TrimBlanks(caption).toUpper());
    return code ? QString(QLatin1String(code)) : QString();
}

int ListPositionOfCode(const QString& code, int kind)
{
    // Kind 1 counts rows of kProposedProjects, so "SD" gives 2. An unknown code or kind gives 0,
    // the same as the first entry, so callers cannot tell a miss from a hit there.
    if (kind == 0) {
        for (const PositionRow& row : kCaseTypePositions)
            if (code == QLatin1String(row.code))
                return row.position;
    } else if (kind == 1) {
        int position = 0;
        for (const CodeRow& row : kProposedProjects) {
            if (code == QLatin1String(row.code))
                return position;
            ++position;
        }
    }
    return 0;
}

QString VillageCode(const QString& villageName)
{
    // " Lonar" gives "" because the leading blank stays; "Lonar" gives "LON".
    const char* code = codeOf(kVillages, villageName.toUpper());
    return code ? QString(QLatin1String(code)) : QString();
}

QString ShortProposedProjectCode(const QString& caption)
{
    const char* code = codeOf(kShortProposedProjects, caption.toUpper());
    return code ? QString(QLatin1String(code)) : QString();
}

bool ChkString(const QString& text, const QString& ruleName)
{
    // The rule name is compared case-insensitively. The result is true as soon as one character of
    // the text is in the set, which is the "alpha" rule's characters plus the full stop, so an
    // empty text gives false.
    if (ruleName.toLower() == QLatin1String("alphaint")) {
        const QString set = mdlProject::InputRuleSet(QStringLiteral("alpha")) + QLatin1Char('.');
        for (const QChar c : text)
            if (set.contains(c, Qt::CaseSensitive))
                return true;
        return false;
    }
    // Any other rule name goes to CheckRule as given.
    return mdlProject::CheckRule(text, ruleName);
}

QString VillageListPath()
{
    return appinfo::ProgramFolder() + QStringLiteral("/VILLAGENAMES.txt");
}

VillageList ReadVillageList(const QString& path)
{
    QFile file(path);
    // Failing to open or to read both give readable false with empty lists, so a caller can tell a
    // missing file from one without good lines.
    if (!file.open(QIODevice::ReadOnly)) {
        VillageList none;
        none.readable = false;
        return none;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        VillageList none;
        none.readable = false;
        return none;
    }
    return ParseVillageList(convert::DecodeFileText(bytes));
}

VillageList ParseVillageList(const QString& text)
{
    // The pattern admits only an optional sign and digits. toLongLong can still fail on overflow,
    // so ok is taken from it again.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    VillageList list;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();   // the line break that ends the last line
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Lines ending in CR LF lose the carriage return, so it never reaches the fields.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        // Fields after the second are ignored, and the name is kept untrimmed. For example,
        // "LONAR#12#x" gives {"LONAR", 12}, while "LONAR" and "LONAR#1 2" are bad lines.
        const QStringList fields = line.split(QLatin1Char('#'));
        bool ok = fields.size() >= 2;
        qint64 number = 0;
        if (ok) {
            const QString numberText = fields[1].trimmed();
            ok = wholeNumber.match(numberText).hasMatch();
            if (ok)
                number = numberText.toLongLong(&ok);
        }
        if (!ok) {
            // i counts every line, blank ones too, so the recorded number matches the line in the
            // file.
            list.badLines << i + 1;
            continue;
        }
        list.villages.append({fields[0], number});
    }
    return list;
}

} // namespace codetables
