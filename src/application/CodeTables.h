#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The code tables of the application form: the captions its lists show and
// the short codes the proposal file stores for them, the village list file
// beside the program, and the form's own input-rule test.
namespace codetables {

// Case types: the two entries of the list, and the code of a caption
// (trimmed, compared exactly): "New" NEW, "Change of use" CHG, "Revised" REV,
// "Resubmitted" RES, "Revalidation" RVA; any other text, also empty, NEW.
QStringList CaseTypeEntries();
QString CaseTypeCode(const QString& caption);

// Proposed projects: the nine entries at their fixed positions, and the code
// of a caption (trimmed, compared exactly); a text outside the table gives
// the trimmed text itself.
QStringList ProposedProjectEntries();
QString ProposedProjectCode(const QString& caption);

// The code stored for a zone caption (trimmed, compared in upper case); ""
// for a caption outside the table. The service-industrial zone is "G3".
QString ZoneCode(const QString& caption);

// The list position of a stored code: kind 0 case type, kind 1 proposed
// project. Codes are compared exactly; any other code or kind gives 0.
int ListPositionOfCode(const QString& code, int kind);

// The built-in village code table: the code of a village name (upper-cased),
// "" when the name is not in it.
QString VillageCode(const QString& villageName);

// The short proposed-project code of a caption (upper-cased, not trimmed),
// "" when the caption is not in its table.
QString ShortProposedProjectCode(const QString& caption);

// The form's input-rule test: CheckRule with one rule more, "alphaint" (the
// letters, the apostrophe and the full stop).
bool ChkString(const QString& text, const QString& ruleName);

// The village list "VILLAGENAMES.txt": one village a line, "name#number#text".
struct Village {
    QString name;
    qint64 number = 0;
};
struct VillageList {
    QList<Village> villages;    // the good lines, in file order
    bool readable = true;       // false when the file is missing or cannot be read
    QList<int> badLines;        // line numbers (from 1) that were left out
};

QString VillageListPath();      // the program folder followed by "/VILLAGENAMES.txt"
VillageList ReadVillageList(const QString& path);
// Parses the text of a village list. Blank lines are passed over; a line with
// fewer than two fields or whose number is no whole number is left out.
VillageList ParseVillageList(const QString& text);

} // namespace codetables
