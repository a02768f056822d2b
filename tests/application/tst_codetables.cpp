/*
 * Tests the lookup functions that turn list captions into the codes stored in the proposal file
 * and back again, together with the village list reader. Each function is driven by a data table
 * whose rows show its trimming, its letter-case rules, its fallback for unknown input, and the
 * position it gives in its list. ListPositionOfCode is also checked against the proposed-project
 * codes, so that a code written by the writer leads the reader back to the same entry. The village
 * list tests parse "#"-separated text directly, then read a fixture file through the program
 * folder set in appinfo.
 */
#include "application/CodeTables.h"
#include "platform/AppInfo.h"
#include "TestSupport.h"

#include <QtTest>

using namespace codetables;

class TestCodeTables : public QObject {
    Q_OBJECT
private slots:
    void caseTypeCode_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        // The caption is trimmed and then matched with its letter case. Any caption that does not
        // match gives "NEW", as the rows for lower case, empty text and unknown text show.
        QTest::newRow("New") << "New" << "NEW";
        QTest::newRow("Change of use") << "Change of use" << "CHG";
        QTest::newRow("Revised") << "Revised" << "REV";
        QTest::newRow("Resubmitted") << "Resubmitted" << "RES";
        QTest::newRow("Revalidation") << "Revalidation" << "RVA";
        QTest::newRow("blanks around") << "  Revised " << "REV";
        QTest::newRow("other case") << "revised" << "NEW";
        QTest::newRow("empty") << "" << "NEW";
        QTest::newRow("other text") << "Demolition" << "NEW";
    }
    void caseTypeCode()
    {
        QFETCH(QString, caption);
        QFETCH(QString, code);
        QCOMPARE(CaseTypeCode(caption), code);
    }

    void caseTypeListHoldsTwoEntries()
    {
        // The list holds only two captions, although CaseTypeCode maps five.
        QCOMPARE(CaseTypeEntries(), (QStringList{"New", "Revised"}));
    }

    void proposedProject_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        // Each table caption is checked both for its code and for its position in
        // ProposedProjectEntries.
        QTest::addColumn<int>("position");   // in the list, -1 when not in it
        QTest::newRow("0") << "Building Development" << "Development" << 0;
        QTest::newRow("1") << "Amalgamation" << "AMLG" << 1;
        QTest::newRow("2") << "Sub Division" << "SD" << 2;
        QTest::newRow("3") << "Sub Division + Amalgamation" << "SD + AMLG" << 3;
        QTest::newRow("4") << "Amalgamation + Sub Division" << "AMLG + SD" << 4;
        QTest::newRow("5") << "Amalgamation + Proposed Development" << "AMLG + Development" << 5;
        QTest::newRow("6") << "Sub Division + Proposed Development" << "SD + Development" << 6;
        QTest::newRow("7") << "Sub Division + Amalgamation + Proposed Development" << "SD + AMLG + Dev" << 7;
        QTest::newRow("8") << "Amalgamation + Sub Division + Proposed Development" << "AMLG + SD + Dev" << 8;
        // A caption that is not in the list is stored as its own trimmed text and has no position.
        QTest::newRow("typed text is kept trimmed") << "  Plotted layout " << "Plotted layout" << -1;
        QTest::newRow("empty") << "" << "" << -1;
    }
    void proposedProject()
    {
        QFETCH(QString, caption);
        QFETCH(QString, code);
        QFETCH(int, position);
        QCOMPARE(ProposedProjectCode(caption), code);
        QCOMPARE(ProposedProjectEntries().indexOf(caption), position);
        // Reverses the mapping: kind 1 looks up the proposed-project codes, so each code gives
        // back the index it came from.
        if (position >= 0)   // the reader finds the entry again from the code
            QCOMPARE(ListPositionOfCode(code, 1), position);
    }

    void zoneCode_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        // The captions as the zone list shows them, trailing blanks included.
        QTest::newRow("R1") << "R1(purely residential)" << "R1";
        QTest::newRow("R2") << "R2(Residential with shop line) " << "R2";
        QTest::newRow("C1") << "C1(Commercial zone) " << "C1";
        QTest::newRow("C2") << "C2(District commercial)" << "C2";
        QTest::newRow("G1") << "G1(Not Hills)" << "G1";
        QTest::newRow("G2") << "G2(Green belt)" << "G2";
        QTest::newRow("I") << "I(Industrial)" << "I";
        // I1 is the one caption whose code differs from its prefix.
        QTest::newRow("I1 is stored as G3") << "I1(Service Industrial Zone)" << "G3";
        // Matching trims blanks and ignores letter case, so this still gives "G3".
        QTest::newRow("lower case with blanks") << "  i1(service industrial zone)  " << "G3";
        // A caption outside the table gives an empty code.
        QTest::newRow("outside the table") << "R3(Mixed)" << "";
        QTest::newRow("empty") << "" << "";
    }
    void zoneCode()
    {
        QFETCH(QString, caption);
        QFETCH(QString, code);
        QCOMPARE(ZoneCode(caption), code);
    }

    void listPositionOfCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("position");
        // Kind 0 is the case-type list. A position of 0 also stands for "not found", so NEW cannot
        // be told apart from a failed lookup.
        QTest::newRow("NEW") << "NEW" << 0 << 0;
        QTest::newRow("CHG") << "CHG" << 0 << 1;
        // CHG and REV both give position 1, and no code in this table gives position 2.
        QTest::newRow("REV") << "REV" << 0 << 1;
        QTest::newRow("RES") << "RES" << 0 << 3;
        QTest::newRow("RVA") << "RVA" << 0 << 4;
        // The lookup needs an exact match, so a change of letter case or a trailing blank falls
        // back to 0.
        QTest::newRow("case counts") << "rev" << 0 << 0;
        QTest::newRow("blanks count") << "REV " << 0 << 0;
        // A code from another list is unknown to kind 0 and gives 0.
        QTest::newRow("project code as case type") << "AMLG" << 0 << 0;
        QTest::newRow("AMLG + SD + Dev") << "AMLG + SD + Dev" << 1 << 8;
        QTest::newRow("lower-case project code") << "amlg + sd + dev" << 1 << 0;
        QTest::newRow("unknown project") << "XYZ" << 1 << 0;
        // An unknown kind gives 0 for any code.
        QTest::newRow("other kind") << "REV" << 2 << 0;
    }
    void listPositionOfCode()
    {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(int, position);
        QCOMPARE(ListPositionOfCode(code, kind), position);
    }

    void villageCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        // The village table is matched without regard to letter case.
        QTest::newRow("capitals") << "WAGHOLI" << "WAG";
        QTest::newRow("any case") << "Malegaon" << "MAL";
        QTest::newRow("not in the table") << "Atlantis" << "";
        // The name is not trimmed, so a leading blank makes it unknown.
        QTest::newRow("blanks are not trimmed") << " LONAR" << "";
    }
    void villageCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(VillageCode(name), code);
    }

    void shortProposedProjectCode_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        // This table uses the "Land Division" spellings, and matching ignores letter case but not
        // blanks.
        QTest::newRow("AMALGAMATION") << "Amalgamation" << "AMLG";
        QTest::newRow("LAND DIVISION") << "land division" << "SD";
        QTest::newRow("LAND DIVISION + AMALGAMATION") << "Land Division + Amalgamation" << "SD + AMLG";
        QTest::newRow("AMALGAMATION + LAND DIVISION") << "AMALGAMATION + LAND DIVISION" << "AMLG + SD";
        QTest::newRow("DEVELOPMENT") << "Development" << "Development";
        QTest::newRow("not trimmed") << "Development " << "";
        // Captions from ProposedProjectEntries are not known to this table.
        QTest::newRow("list caption") << "Sub Division" << "";
    }
    void shortProposedProjectCode()
    {
        QFETCH(QString, caption);
        QFETCH(QString, code);
        QCOMPARE(ShortProposedProjectCode(caption), code);
    }

    void chkString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("found");
        // ChkString returns true when the text holds at least one character of the named rule's
        // set.
        QTest::newRow("alphaint letters and apostrophe") << "D'Souza" << "alphaint" << true;
        QTest::newRow("alphaint full stop") << "12.5" << "alphaint" << true;
        QTest::newRow("alpha has no full stop") << "12.5" << "alpha" << false;
        QTest::newRow("alpha apostrophe") << "12'" << "alpha" << true;
        // The rule name itself is matched without regard to letter case.
        QTest::newRow("rule name in any case") << "12.5" << "ALPHAINT" << true;
        QTest::newRow("digits only") << "450" << "alphaint" << false;
        // Empty text and an unknown rule both give false.
        QTest::newRow("empty text") << "" << "alphaint" << false;
        QTest::newRow("unknown rule") << "abc" << "letters" << false;
        QTest::newRow("shared rule") << "1a" << "numeric" << true;
    }
    void chkString()
    {
        QFETCH(QString, text);
        QFETCH(QString, rule);
        QFETCH(bool, found);
        QCOMPARE(ChkString(text, rule), found);
    }

    void parseVillageList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<qint64>>("numbers");
        QTest::addColumn<QList<int>>("badLines");
        // Each line is split on "#": the first field is the name and the second a whole number.
        // Lines may end in LF or CRLF, and the last line needs no line end.
        QTest::newRow("three fields") << "Ambardi#12#Haveli\nBelgavi#7#Maval\n" << QStringList{"Ambardi", "Belgavi"}
                                      << QList<qint64>{12, 7} << QList<int>{};
        QTest::newRow("CR LF, no end of line")
            << "Ambardi#12#Haveli\r\nBelgavi#7#Maval" << QStringList{"Ambardi", "Belgavi"} << QList<qint64>{12, 7}
            << QList<int>{};
        // A line with two fields is enough, and any fields after the third are ignored.
        QTest::newRow("two fields and more than three")
            << "Ambardi#12\nBelgavi#7#Maval#old name" << QStringList{"Ambardi", "Belgavi"} << QList<qint64>{12, 7}
            << QList<int>{};
        QTest::newRow("blank lines are passed over")
            << "\nAmbardi#12#x\n   \n\nBelgavi#7#x\n\n" << QStringList{"Ambardi", "Belgavi"} << QList<qint64>{12, 7}
            << QList<int>{};
        // Blanks around the number are allowed, and values above the 16-bit range still parse into
        // qint64.
        QTest::newRow("number with blanks and large") << "Ambardi# 12 #x\nBelgavi#40000#x"
                                                      << QStringList{"Ambardi", "Belgavi"} << QList<qint64>{12, 40000}
                                                      << QList<int>{};
        QTest::newRow("bad lines left out")
            << "Ambardi#12#x\nBelgavi\nChakur#1x#x\nDahiwadi##x\nHarsul#12.5#x\nKalamb#9#x"
            << QStringList{"Ambardi", "Kalamb"} << QList<qint64>{12, 9} << QList<int>{2, 3, 4, 5};
        QTest::newRow("empty text") << "" << QStringList{} << QList<qint64>{} << QList<int>{};
    }
    void parseVillageList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QList<qint64>, numbers);
        QFETCH(QList<int>, badLines);
        const VillageList list = ParseVillageList(text);
        QStringList gotNames;
        QList<qint64> gotNumbers;
        for (const Village& v : list.villages) {
            gotNames << v.name;
            gotNumbers << v.number;
        }
        QCOMPARE(gotNames, names);
        QCOMPARE(gotNumbers, numbers);
        QCOMPARE(list.badLines, badLines);
        // Parsed text always counts as readable, even when it is empty or holds bad lines.
        QVERIFY(list.readable);
    }

    void readVillageListFromTheProgramFolder()
    {
        // The list path is the program folder joined with VILLAGENAMES.txt, so pointing the folder
        // at a fixture selects the file.
        appinfo::SetProgramFolder(testsupport::fixturePath(QStringLiteral("villages/good")));
        QCOMPARE(VillageListPath(), testsupport::fixturePath(QStringLiteral("villages/good/VILLAGENAMES.txt")));
        const VillageList list = ReadVillageList(VillageListPath());
        QVERIFY(list.readable);
        QCOMPARE(list.villages.size(), 4);
        QCOMPARE(list.villages[2].name, QStringLiteral("Chakur"));
        // The numbers come from the fixture file, and the fourth village has the number 104.
        QCOMPARE(list.villages[3].number, qint64(104));
        QVERIFY(list.badLines.isEmpty());
    }

    void missingVillageListIsNotReadable()
    {
        // A file that does not exist gives a list that is not readable and has no villages.
        const VillageList list = ReadVillageList(testsupport::fixturePath(QStringLiteral("villages/none/VILLAGENAMES.txt")));
        QVERIFY(!list.readable);
        QVERIFY(list.villages.isEmpty());
    }
};

// These lookups need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCodeTables)
#include "tst_codetables.moc"
