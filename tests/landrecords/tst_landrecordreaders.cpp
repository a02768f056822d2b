// The land-record readers: the numbers of an extract record and of the
// plot relations taken whole or not at all, a value the reader must invent
// given once, and fault lines whose words agree with their counts.

#include "../application/AnnexureTestSupport.h"
#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ScriptedServices.h"
#include "TestSupport.h"

#include "landrecords/ExtractForm.h"
#include "landrecords/LandRecordFileLayout.h"
#include "landrecords/LandRecordWriters.h"
#include "platform/Convert.h"
#include "platform/DataGrid.h"
#include "platform/FormRegistry.h"
#include "proposalfile/FaultLog.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/SharedTables.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

QString el(const QString& name, const QString& text)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, text);
}

QString today()
{
    return convert::FormatDate(QDate::currentDate());
}

// A proposal of two 7/12 extracts on two plots and one property card: the
// first extract with two owners and a holder, the second with one owner,
// the card with one owner.
QByteArray landProposal()
{
    QString doc = QString::fromLatin1(FileBytes(fixturePath("proposals/minimal.xml")));
    const QString e1 = el("Static", "45#2/B#12/03/2009#F-100#2#1250.5#1") + el("NoOfOwner", "2")
                       + el("OWNER1", "Owner A#Sign#1") + el("OWNER2", "Owner B#PAH#8") + el("NoOfPAH", "1")
                       + el("PAH1", "Holder C#1");
    const QString e2 = el("Static", "46##13/03/2009#F-101#1#88.25#0") + el("NoOfOwner", "1")
                       + el("OWNER1", "Owner E#Sign#3") + el("NoOfPAH", "0");
    const QString block712 = el("a712Extract", el("NoOfExtract", "2") + el("Extract1", e1) + el("Extract2", e2)
                                                   + el("Remark712", "seven twelve"));
    const QString c1 = el("Static", "310#14#02/02/2009#1#75.5#0") + el("NoOfOwner", "1")
                       + el("OWNER1", "Owner D##8#Individual") + el("NoOfPAH", "0");
    const QString blockPRC = el("PRC", el("NoOfPRC", "1") + el("PRC1", c1) + el("RemarkPRC", "card"));
    doc.insert(doc.indexOf("<NTS>") + 5, block712 + blockPRC);
    doc.replace("<PLOT-REL>0^#^0^#^</PLOT-REL>", el("PLOT-REL", "2^#^2^#^1$-$North$-$1@->2$-$South$-$1@->"));
    doc.replace("<PLOT-PRCDETAILS>0^#^0^#^</PLOT-PRCDETAILS>", el("PLOT-PRCDETAILS", "1^#^1^#^1$-$City$-$1@->"));
    return doc.toLatin1();
}

// The text with each pair (what it holds, what it is to hold) replaced;
// "TODAY" in a replacement is today's date.
QByteArray replaced(QByteArray text, const QByteArrayList& pairs)
{
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        if (text.count(pairs[i]) != 1)
            qFatal("\"%s\" is not in the proposal once", pairs[i].constData());
        text.replace(pairs[i], QByteArray(pairs[i + 1]).replace("TODAY", today().toLatin1()));
    }
    return text;
}

// The 7/12 and property-card relations and blocks read from a document as
// File > Open reads them: the fault lines.
QStringList readLandRecords(const QString& relation712, const QString& block712, const QString& relationPRC = "0^#^0^#^",
                            const QString& blockPRC = QString())
{
    QStringList sections = ReplaceSection(MinimalSections(), "PLOT-REL", el("PLOT-REL", relation712));
    sections = ReplaceSection(sections, "PLOT-PRCDETAILS", el("PLOT-PRCDETAILS", relationPRC));
    sections = ReplaceSection(sections, "NTS", el("NTS", block712 + blockPRC));
    if (!proposalfile::xmlDoc.load(convert::EncodeXmlWindows1252(ProposalDocument(sections))))
        qFatal("the document is no XML");
    mdlProject::StartCleanProposal();
    proposalfile::FaultLog log;
    proposalfile::ReadPlotRelation();
    proposalfile::Read712Extract();
    proposalfile::ReadPRCExtract();
    return log.lines();
}

// A 7/12 extract record: its Static text, owners and holders, and the
// counts its elements give (the records' own when -1).
QString extract712(int n, const QString& statics, int owners, int holders, int ownerElement = -1, int holderElement = -1)
{
    QString r = el("Static", statics) + el("NoOfOwner", QString::number(ownerElement < 0 ? owners : ownerElement));
    for (int j = 1; j <= owners; ++j)
        r += el(QStringLiteral("OWNER%1").arg(j), QStringLiteral("Owner %1#Sign#0").arg(j));
    r += el("NoOfPAH", QString::number(holderElement < 0 ? holders : holderElement));
    for (int k = 1; k <= holders; ++k)
        r += el(QStringLiteral("PAH%1").arg(k), QStringLiteral("Holder %1#1").arg(k));
    return el(QStringLiteral("Extract%1").arg(n), r);
}

// A column of the 7/12 or the property card's Static text, by its name.
landrecordfile::StaticColumn staticColumn(bool prc, const QString& name)
{
    for (const landrecordfile::StaticColumn& c : landrecordfile::kStatic712)
        if (!prc && name == QLatin1String(c.column))
            return c;
    for (const landrecordfile::StaticColumn& c : landrecordfile::kStaticPRC)
        if (prc && name == QLatin1String(c.column))
            return c;
    qFatal("no Static column %s", qPrintable(name));
}

QString block712(const QString& records, int count)
{
    return el("a712Extract", el("NoOfExtract", QString::number(count)) + records + el("Remark712", QString()));
}

} // namespace

class TestLandRecordReaders : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QWidget* main() { return annexuretest::MainWindow(); }

    // The bytes written as a file, opened with File > Open and saved with
    // File > Save As (the dialogs answered) into `saved`.
    void openAndSave(const QByteArray& bytes, const QString& name, ScriptedFileDialogs& dialogs, QByteArray& saved)
    {
        saved = OpenAndSaveAs(main(), m_dir.path(), name, bytes, dialogs);
    }

private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(main())); }
    void init() { mdlProject::StartCleanProposal(); }
    void cleanupTestCase() { Form::unloadAll(); }

    // ---- one value of a Static text --------------------------------------

    // A Static value by its column's type: a number taken whole (plain as
    // it stands, grouped as that number and noted) or not at all (the new
    // row's value, noted); a date, or today's when there is none; text as
    // it stands.
    void staticValues_data()
    {
        QTest::addColumn<QString>("column");   // 7/12 column, or "PRC " and the property card's
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");    // as the column holds it; "-" no value
        QTest::addColumn<QString>("note");
        const QString area = "Cumulative 7/12 Area in Sq.Mt";
        const auto notNumber = [&](const QString& text) { return '"' + text + "\" is not a number; " + area + " was given 0, as a new extract has it"; };
        QTest::newRow("area plain") << "CumulativeArea" << "1250.5" << "1250.5" << "";
        QTest::newRow("area with blanks at its ends") << "CumulativeArea" << " 12.50 " << "12.5" << "";
        QTest::newRow("area below zero") << "CumulativeArea" << "-3" << "-3" << "";
        QTest::newRow("area without whole part") << "CumulativeArea" << ".5" << "0.5" << "";
        QTest::newRow("area blank: no value") << "CumulativeArea" << "" << "-" << "";
        QTest::newRow("area Western grouping") << "CumulativeArea" << "1,234,567.50" << "1234567.5"
                                               << "\"1,234,567.50\" has thousands grouping; " + area + " was given 1234567.50";
        QTest::newRow("area Indian grouping") << "CumulativeArea" << "12,34,567.50" << "1234567.5"
                                              << "\"12,34,567.50\" has thousands grouping; " + area + " was given 1234567.50";
        QTest::newRow("area grouped thousand") << "CumulativeArea" << "1,250.5" << "1250.5"
                                               << "\"1,250.5\" has thousands grouping; " + area + " was given 1250.5";
        QTest::newRow("area in E notation") << "CumulativeArea" << "1e3" << "0" << notNumber("1e3");
        QTest::newRow("area with letters after it") << "CumulativeArea" << "12abc" << "0" << notNumber("12abc");
        QTest::newRow("area with a comma that is not grouping") << "CumulativeArea" << "1,25.5" << "0" << notNumber("1,25.5");
        QTest::newRow("area with a decimal comma") << "CumulativeArea" << "12,5" << "0" << notNumber("12,5");
        QTest::newRow("area with a blank inside") << "CumulativeArea" << "12 50" << "0" << notNumber("12 50");
        QTest::newRow("area with a plus sign") << "CumulativeArea" << "+5" << "0" << notNumber("+5");
        QTest::newRow("area of more digits than a number holds") << "CumulativeArea" << QString(400, '9') << "0"
                                                                << notNumber(QString(400, '9'));
        QTest::newRow("property card's area") << "PRC CumulativeArea" << "1,000" << "1000"
                                              << "\"1,000\" has thousands grouping; Cumulative PRC Area was given 1000";
        QTest::newRow("count plain") << "NoOfOwners " << "3" << "3" << "";
        QTest::newRow("count with a zero fraction") << "NoOfOwners " << "3.0" << "3" << "";
        QTest::newRow("count grouped") << "NoOfPAHs" << "1,000" << "1000"
                                       << "\"1,000\" has thousands grouping; No Of PAHs was given 1000";
        QTest::newRow("count in E notation") << "NoOfOwners " << "1e3" << "-" << "\"1e3\" is not a count";
        QTest::newRow("count below zero") << "NoOfOwners " << "-1" << "-" << "\"-1\" is not a count";
        QTest::newRow("count with a fraction") << "NoOfOwners " << "2.5" << "-" << "\"2.5\" is not a count";
        QTest::newRow("count with a plus sign") << "NoOfOwners " << "+3" << "-" << "\"+3\" is not a count";
        QTest::newRow("count blank") << "NoOfPAHs" << "" << "-" << "\"\" is not a count";
        QTest::newRow("count beyond a whole number") << "NoOfPAHs" << "2147483648" << "-" << "\"2147483648\" is not a count";
        QTest::newRow("date") << "DateOf712" << "12/03/2009" << "12/03/2009" << "";
        QTest::newRow("date read leniently") << "DateOf712" << "2-3-2009" << "02/03/2009" << "";
        QTest::newRow("date blank: today's") << "DateOf712" << " " << "TODAY"
                                             << "\"\u00B7\" is no date; Date of 7/12 was given today's date, TODAY";
        QTest::newRow("no date: today's") << "DateOf712" << "31/02/2009" << "TODAY"
                                          << "\"31/02/2009\" is not a date; Date of 7/12 was given today's date, TODAY";
        QTest::newRow("property card's date") << "PRC DateOf712" << "" << "TODAY"
                                              << "\"\" is no date; PRC Date was given today's date, TODAY";
        QTest::newRow("text as it stands") << "FerFarNo" << " 1,000 " << " 1,000 " << "";
        // Digits of another script are the digits they are (the reader notes
        // the value with what the save writes).
        QTest::newRow("area in Devanagari digits") << "CumulativeArea" << "२४१९.५" << "2419.5" << "";
        QTest::newRow("area in Arabic-Indic digits, grouped") << "CumulativeArea" << "١,٢٥٠" << "1250"
                                                              << "\"١,٢٥٠\" has thousands grouping; " + area + " was given 1250";
        QTest::newRow("count in full-width digits") << "NoOfOwners " << "３" << "3" << "";
        QTest::newRow("date in Devanagari digits") << "DateOf712" << "१२/०३/२००९" << "12/03/2009" << "";
        QTest::newRow("text keeps its digits") << "FerFarNo" << "१२" << "१२" << "";
    }
    void staticValues()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(QString, note);
        const bool prc = column.startsWith("PRC ");
        if (prc)
            column = column.mid(4);
        const landrecordfile::StaticColumn found = staticColumn(prc, column);
        const RecordTable& table = *mdlProject::rs712Extract;
        const RecordTable::FieldType type = table.columnType(table.columnIndex(column));
        const QDate day(2026, 12, 13);
        const mdlLandRecords::StaticRead read = mdlLandRecords::ReadStaticValue(type, found, text, day);
        value.replace("TODAY", "13/12/2026");
        note.replace("TODAY", "13/12/2026");
        QString got = "-";
        if (read.value)
            got = type == RecordTable::Date ? convert::FormatDate(read.value->toDate())
                : type == RecordTable::Double ? convert::FormatGeneral(read.value->toDouble())
                                              : read.value->toString();
        QCOMPARE(got, value);
        QCOMPARE(read.note, note);
    }

    // A note names a Static value by its column's caption in the extract
    // window of its kind.
    void notesNameColumnsAsTheWindowsCaptionThem()
    {
        ScriptedMessages messages;
        readLandRecords("1^#^1^#^1$-$P$-$1@->", block712(extract712(1, "1#1#01/01/2001#1#0#0#0", 0, 0), 1),
                        "1^#^1^#^1$-$C$-$1@->",
                        el("PRC", el("NoOfPRC", "1") + el("PRC1", el("Static", "1#1#01/01/2001#0#0#0") + el("NoOfOwner", "0")
                                                                      + el("NoOfPAH", "0"))
                                      + el("RemarkPRC", QString())));
        const RecordTable& table = *mdlProject::rs712Extract;
        const auto captions = [&](ExtractForm& f, const auto& columns) {
            f.show();
            for (const landrecordfile::StaticColumn& c : columns) {
                const int col = table.columnIndex(QLatin1String(c.column));
                QCOMPARE(convert::TrimBlanks(f.dgdInfoOfExtract->column(col).caption()), QLatin1String(c.caption));
            }
        };
        captions(frmMain712::get(), landrecordfile::kStatic712);
        captions(frmPRCEXT::get(), landrecordfile::kStaticPRC);
        QVERIFY(UnexpectedPrompts(messages).isEmpty());
    }

    // An owner's encumbrance code: a whole number from 0 to 9 by the rule
    // every number read follows, a blank or missing one 0; any other text
    // is left out and noted, the owner left without encumbrance.
    void encumbranceCodes_data()
    {
        QTest::addColumn<QString>("code");   // "(none)": the record lacks it
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        const QString none = "----------- Select----------";
        QTest::newRow("3") << "3" << "WAHIWAT" << "";
        QTest::newRow("3 with a zero fraction") << "3.0" << "WAHIWAT" << "";
        QTest::newRow("blanks around 9") << " 9 " << "EASEMENT" << "";
        QTest::newRow("0") << "0" << none << "";
        QTest::newRow("blank") << " " << none << "";
        QTest::newRow("missing") << "(none)" << none << "";
        QTest::newRow("beyond 9") << "10" << none << "here: \"10\" is not an encumbrance code; left out";
        QTest::newRow("E notation") << "3e0" << none << "here: \"3e0\" is not an encumbrance code; left out";
        QTest::newRow("plus sign") << "+3" << none << "here: \"+3\" is not an encumbrance code; left out";
        QTest::newRow("below zero") << "-1" << none << "here: \"-1\" is not an encumbrance code; left out";
        QTest::newRow("a word") << "x" << none << "here: \"x\" is not an encumbrance code; left out";
    }
    void encumbranceCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, note);
        mdlProject::StartCleanProposal();
        RecordTable& owners = *mdlProject::rs712Owner;
        owners.addNew();
        proposalfile::FaultLog log;
        mdlLandRecords::ReadPart(owners, landrecordfile::kOwnerRecord[2], code == "(none)" ? nullptr : &code, "here");
        owners.update();
        QCOMPARE(owners.field("Encumbrances").toString(), name);
        QCOMPARE(log.lines(), note.isEmpty() ? QStringList() : QStringList{note});
    }

    // An owner's type, an item of a list the user only picks from: read as
    // the file holds it, blanks, tabs and line breaks around it aside.
    void ownerTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("read");
        QTest::newRow("an item") << "H - Holder" << "H - Holder";
        QTest::newRow("a tab before, a line break after") << "\tL - Lease\r\n" << "L - Lease";
        QTest::newRow("blanks around") << " E - Easement " << "E - Easement";
        QTest::newRow("blank") << "\t" << "";
    }
    void ownerTypes()
    {
        QFETCH(QString, type);
        QFETCH(QString, read);
        mdlProject::StartCleanProposal();
        RecordTable& owners = *mdlProject::rsPRCOwner;
        owners.addNew();
        proposalfile::FaultLog log;
        mdlLandRecords::ReadPart(owners, landrecordfile::kOwnerRecord[3], &type, "here");
        owners.update();
        QCOMPARE(owners.field("OwnerType").toString(), read);
        QVERIFY(log.lines().isEmpty());
    }

    // An owner's signing status: "Sign" or "PAH" in any case, or nothing;
    // any other text is left out and noted, the owner left without one.
    void signingStatuses_data()
    {
        QTest::addColumn<QString>("status");   // "(none)": the record lacks it
        QTest::addColumn<QVariant>("read");
        QTest::addColumn<QString>("note");
        QTest::newRow("Sign") << "Sign" << QVariant("Signed") << "";
        QTest::newRow("pah, blanks around") << " pah " << QVariant("PAH Given") << "";
        QTest::newRow("blank") << "" << QVariant() << "";
        QTest::newRow("missing") << "(none)" << QVariant() << "";
        QTest::newRow("the list's caption") << "Signed" << QVariant()
                                            << "here: \"Signed\" is not Sign or PAH (the signing status); left out";
        QTest::newRow("a word") << "x" << QVariant() << "here: \"x\" is not Sign or PAH (the signing status); left out";
    }
    void signingStatuses()
    {
        QFETCH(QString, status);
        QFETCH(QVariant, read);
        QFETCH(QString, note);
        mdlProject::StartCleanProposal();
        RecordTable& owners = *mdlProject::rs712Owner;
        owners.addNew();
        proposalfile::FaultLog log;
        mdlLandRecords::ReadPart(owners, landrecordfile::kOwnerRecord[1], status == "(none)" ? nullptr : &status, "here");
        owners.update();
        QCOMPARE(owners.field("SingingStatus").isNull(), read.isNull());
        if (!read.isNull())
            QCOMPARE(owners.field("SingingStatus").toString(), read.toString());
        QCOMPARE(log.lines(), note.isEmpty() ? QStringList() : QStringList{note});
    }

    // ---- the counts of the relations and blocks --------------------------

    // A count of the plot relation or of a block is judged by the same
    // rule: grouped digits are that count, noted, and the relation editor
    // shows the number it counts; anything else is no count, and the
    // records present decide.
    void relationCounts_data()
    {
        QTest::addColumn<QString>("relation");
        QTest::addColumn<int>("records");         // 7/12 extract records of the block
        QTest::addColumn<QString>("blockCount");  // NoOfExtract
        QTest::addColumn<QStringList>("boxes");   // plot count, total, each plot's count
        QTest::addColumn<QStringList>("faults");
        QString thousandPlots = "1,000^#^1000^#^";
        for (int k = 1; k <= 1000; ++k)
            thousandPlots += QStringLiteral("%1$-$P%1$-$1@->").arg(k);
        QTest::newRow("plain counts") << "2^#^3^#^1$-$A$-$2@->2$-$B$-$1@->" << 3 << "3" << QStringList{"2", "3", "2", "1"}
                                      << QStringList{};
        // The save writes each plot's count as the number it is (the total
        // as its box holds it).
        QTest::newRow("plain counts with zero fractions")
            << "2^#^3.0^#^1$-$A$-$2.00@->2$-$B$-$1.@->" << 3 << "3.0" << QStringList{"2", "3.0", "2", "1"}
            << QStringList{"PLOT-REL plot 1: \"1$-$A$-$2.00\" was read; the next save writes \"1$-$A$-$2\"",
                           "PLOT-REL plot 2: \"2$-$B$-$1.\" was read; the next save writes \"2$-$B$-$1\""};
        QTest::newRow("grouped total and plot count")
            << "1^#^1,000^#^1$-$P$-$1,000@->" << 1000 << "1,000" << QStringList{"1", "1000", "1000"}
            << QStringList{"PLOT-REL plot 1: \"1,000\" has thousands grouping; No. of Extract was given 1000",
                           "PLOT-REL: \"1,000\" has thousands grouping; Total No. of Extract was given 1000",
                           "a712Extract/NoOfExtract: \"1,000\" has thousands grouping; it was read as 1000"};
        QTest::newRow("grouped plot count")
            << thousandPlots << 1000 << "1000" << QStringList{"1000", "1000", "1"}
            << QStringList{"PLOT-REL: \"1,000\" has thousands grouping; No. of Plot was given 1000"};
        QTest::newRow("counts in E notation")
            << "2e0^#^3e0^#^1$-$A$-$2e0@->2$-$B$-$1@->" << 3 << "3e0" << QStringList{"2", "3", "2", "1"}
            << QStringList{"PLOT-REL: \"2e0\" is not a number of plots; the 2 plot records present were read; the next save "
                           "writes \"2\"",
                           "PLOT-REL plot 1: \"2e0\" is not a number of extracts; 2 were taken, the extract records of the file "
                           "the other plots leave; the next save writes \"2\"",
                           "PLOT-REL: \"3e0\" is not a total of the 3 extract records of the file; the plots' sum, 3, was taken; "
                           "the next save writes \"3\"",
                           "a712Extract/NoOfExtract: \"3e0\" where the block holds 3 Extract records; the next save writes \"3\""};
        QTest::newRow("counts with a plus sign")
            << "+2^#^+3^#^1$-$A$-$+2@->2$-$B$-$1@->" << 3 << "+3" << QStringList{"2", "3", "2", "1"}
            << QStringList{"PLOT-REL: \"+2\" is not a number of plots; the 2 plot records present were read; the next save "
                           "writes \"2\"",
                           "PLOT-REL plot 1: \"+2\" is not a number of extracts; 2 were taken, the extract records of the file "
                           "the other plots leave; the next save writes \"2\"",
                           "PLOT-REL: \"+3\" is not a total of the 3 extract records of the file; the plots' sum, 3, was taken; "
                           "the next save writes \"3\"",
                           "a712Extract/NoOfExtract: \"+3\" where the block holds 3 Extract records; the next save writes \"3\""};
        QTest::newRow("a comma that is not grouping")
            << "2^#^3^#^1$-$A$-$2,0@->2$-$B$-$1@->" << 3 << "3" << QStringList{"2", "3", "2", "1"}
            << QStringList{"PLOT-REL plot 1: \"2,0\" is not a number of extracts; 2 were taken, the extract records of the "
                           "file the other plots leave; the next save writes \"2\""};
        QTest::newRow("counts in Devanagari digits")
            << "२^#^३^#^1$-$A$-$२@->2$-$B$-$१@->" << 3 << "३" << QStringList{"2", "3", "2", "1"}
            << QStringList{"PLOT-REL: the plot count \"२\" was read; the next save writes \"2\"",
                           "PLOT-REL: the total \"३\" was read; the next save writes \"3\"",
                           "PLOT-REL plot 1: \"1$-$A$-$२\" was read; the next save writes \"1$-$A$-$2\"",
                           "PLOT-REL plot 2: \"2$-$B$-$१\" was read; the next save writes \"2$-$B$-$1\"",
                           "a712Extract/NoOfExtract: \"३\" was read; the next save writes \"3\""};
        // Blanks, tabs and line breaks after the last plot record (Enter
        // pressed before the closing tag) are no record; around a count
        // they are blanks.
        for (const auto& [name, after, shown] : {std::tuple{"a line break", "\n", "\u21B5"}, std::tuple{"a blank", " ", "\u00B7"},
                                                 std::tuple{"a tab", "\t", "\u2192"}})
            QTest::addRow("%s after the plot records", name)
                << QStringLiteral("2^#^3^#^1$-$A$-$2@->2$-$B$-$1@->") + QString::fromUtf8(after) << 3 << "3"
                << QStringList{"2", "3", "2", "1"}
                << QStringList{QStringLiteral("PLOT-REL: the blanks after the plot records are no record: \"1$-$A$-$2@->2$-$B$-$1@->%1\" "
                                              "was read; the next save writes \"1$-$A$-$2@->2$-$B$-$1@->\"")
                                   .arg(QString::fromUtf8(shown))};
        QTest::newRow("a tab after the plot count and before a plot's count")
            << "2\t^#^3^#^1$-$A$-$\t2@->2$-$B$-$1@->" << 3 << "3" << QStringList{"2", "3", "2", "1"}
            << QStringList{QString::fromUtf8("PLOT-REL: the plot count \"2\u2192\" was read; the next save writes \"2\""),
                           QString::fromUtf8("PLOT-REL plot 1: \"1$-$A$-$\u21922\" was read; the next save writes \"1$-$A$-$2\"")};
        QTest::newRow("a blank inside")
            << "2^#^1 0^#^1$-$A$-$2@->2$-$B$-$1@->" << 3 << "3" << QStringList{"2", "3", "2", "1"}
            << QStringList{"PLOT-REL: \"1 0\" is not a total of the 3 extract records of the file; the plots' sum, 3, was taken; "
                           "the next save writes \"3\""};
    }
    void relationCounts()
    {
        QFETCH(QString, relation);
        QFETCH(int, records);
        QFETCH(QString, blockCount);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        QString block;
        for (int i = 1; i <= records; ++i)
            block += extract712(i, QStringLiteral("%1#1#01/01/2001#1#0#0#0").arg(i), 0, 0);
        block = el("a712Extract", el("NoOfExtract", blockCount) + block + el("Remark712", QString()));
        QCOMPARE(readLandRecords(relation, block), faults);
        const QString w = "frmPlotExtractRelation";
        QCOMPARE(forms::Text(w, "txtNoOfPlot712"), boxes[0]);
        QCOMPARE(forms::Text(w, "txtNoOfExtract712"), boxes[1]);
        QStringList counts;
        RecordTable& t = *mdlProject::rsPlotRel712;
        for (t.moveFirst(); !t.isEOF() && counts.size() < boxes.size() - 2; t.moveNext())
            counts << convert::FormatGeneral(t.field("No of PRC").toDouble());
        QCOMPARE(counts, boxes.mid(2));
        QCOMPARE(mdlProject::rs712Extract->recordCount(), records);
        QVERIFY(messages.shown().isEmpty());
    }

    // ---- fault lines whose words agree with their counts -----------------

    void countsInWords_data()
    {
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("faults");
        const QString one = "1^#^1^#^1$-$P$-$1@->";
        const QString s0 = "1#1#01/01/2001#1#0#0#0", s1 = "1#1#01/01/2001#1#1#0#1", s2 = "1#1#01/01/2001#1#2#0#2";
        const QString e = "a712Extract/Extract1/";
        for (const int n : {0, 1, 2}) {
            const QString statics = QList<QString>{s0, s1, s2}[n];
            const QString records = n == 1 ? "1 OWNER record" : QStringLiteral("%1 OWNER records").arg(n);
            const QString holders = n == 1 ? "1 PAH record" : QStringLiteral("%1 PAH records").arg(n);
            const QString writes = QStringLiteral("; the next save writes \"%1\"").arg(n);
            QTest::addRow("owner element against %d owners", n)
                << one << block712(extract712(1, statics, n, n, 5), 1)
                << QStringList{e + "NoOfOwner: \"5\" where the record holds " + records + writes};
            QTest::addRow("holder element against %d holders", n)
                << one << block712(extract712(1, statics, n, n, -1, 5), 1)
                << QStringList{e + "NoOfPAH: \"5\" where the record holds " + holders + writes};
            QTest::addRow("Static counts against %d owners and holders", n)
                << one << block712(extract712(1, "1#1#01/01/2001#1#1#0#5", n, n), 1)
                << (n == 1 ? QStringList{e + "Static: No Of PAHs \"5\" where the record holds 1 PAH record" + writes}
                           : QStringList{e + "Static: No of Owners \"1\" where the record holds " + records + writes,
                                         e + "Static: No Of PAHs \"5\" where the record holds " + holders + writes});
        }
        QTest::newRow("0 owners counted")
            << one << block712(extract712(1, s0, 1, 0), 1)
            << QStringList{e + "Static: No of Owners \"0\" where the record holds 1 OWNER record; the next save writes \"1\""};
        QTest::newRow("a Static text of 1 value")
            << one << block712(extract712(1, "7", 0, 0), 1)
            << QStringList{e + "Static: \"7\" has 1 value joined by \"#\", 7 are read; the values after value 1 are missing; "
                               "the next save writes \"7##" + today() + "##0##0\"",
                           e + "Static: \"\" is no date; Date of 7/12 was given today's date, " + today()};
        QTest::newRow("a Static text of 2 values")
            << one << block712(extract712(1, "7#8", 0, 0), 1)
            << QStringList{e + "Static: \"7#8\" has 2 values joined by \"#\", 7 are read; the values after value 2 are missing; "
                               "the next save writes \"7#8#" + today() + "##0##0\"",
                           e + "Static: \"\" is no date; Date of 7/12 was given today's date, " + today()};
        QTest::newRow("an owner record of 1 value")
            << one << block712(el("Extract1", el("Static", "1#1#01/01/2001#1#1#0#0") + el("NoOfOwner", "1") + el("OWNER1", "A") + el("NoOfPAH", "0")), 1)
            << QStringList{e + "OWNER1: \"A\" has 1 value joined by \"#\", 3 are read; the values after value 1 are missing; "
                               "the next save writes \"A##0\""};
        for (const int n : {1, 2}) {
            QString records;
            for (int i = 1; i <= n; ++i)
                records += extract712(i, s0, 0, 0);
            const QString held = n == 1 ? "1 Extract record" : "2 Extract records";
            const QString extracts = n == 1 ? "1 extract record" : "2 extract records";
            const QString writes = QStringLiteral("; the next save writes \"%1\"").arg(n);
            QTest::addRow("block count against %d records", n)
                << QStringLiteral("1^#^%1^#^1$-$P$-$%1@->").arg(n) << block712(records, 5)
                << QStringList{"a712Extract/NoOfExtract: \"5\" where the block holds " + held
                               + QStringLiteral("; the next save writes \"%1\"").arg(n)};
            QTest::addRow("total against %d records", n)
                << QStringLiteral("1^#^9^#^1$-$P$-$%1@->").arg(n) << block712(records, n)
                << QStringList{"PLOT-REL: \"9\" is not a total of the " + extracts + " of the file; the plots' sum, "
                               + QString::number(n) + ", was taken" + writes};
            QTest::addRow("no plot for %d records", n)
                << "0^#^0^#^" << block712(records, n)
                << QStringList{"PLOT-REL: the plot records are empty; no plot counts the " + extracts + " of the file; plot 1 was added for "
                                   + (n == 1 ? "it" : "them")
                                   + QStringLiteral("; the next save writes it as \"1$-$$-$%1@->\"").arg(n),
                               "PLOT-REL: \"0\" is not a total of the " + extracts + " of the file; the plots' sum, "
                                   + QString::number(n) + ", was taken" + writes,
                               "PLOT-REL: the plot count \"0\" was read; the next save writes \"1\""};
            QTest::addRow("plot count 3 against %d records", n)
                << QStringLiteral("1^#^%1^#^1$-$P$-$3@->").arg(n) << block712(records, n)
                << QStringList{"PLOT-REL plot 1: \"3\" extracts, but the file holds " + extracts + "; " + QString::number(n)
                               + (n == 1 ? " was" : " were") + " taken, the extract records of the file the other plots leave"
                               + writes};
        }
        for (const int n : {0, 1, 2}) {
            QString records, plots;
            for (int i = 1; i <= n; ++i)
                plots += QStringLiteral("%1$-$P$-$0@->").arg(i);
            QTest::addRow("plot count 5 against %d plot records", n)
                << QStringLiteral("5^#^0^#^") + plots << QString()
                << QStringList{QStringLiteral("PLOT-REL: \"5\" plots, but %1 plot record%2; %1 plot%2 %3 read; the next save "
                                              "writes \"%1\"")
                                   .arg(n)
                                   .arg(n == 1 ? "" : "s")
                                   .arg(n == 1 ? "was" : "were")};
            QTest::addRow("a word for plots against %d plot records", n)
                << QStringLiteral("x^#^0^#^") + plots << QString()
                << QStringList{QStringLiteral("PLOT-REL: \"x\" is not a number of plots; the %1 plot record%2 present %3 read; "
                                              "the next save writes \"%1\"")
                                   .arg(n)
                                   .arg(n == 1 ? "" : "s")
                                   .arg(n == 1 ? "was" : "were")};
        }
        const QString r3 = extract712(1, s0, 0, 0) + extract712(2, s0, 0, 0) + extract712(3, s0, 0, 0);
        QTest::newRow("1 record no plot counts") << "1^#^3^#^1$-$P$-$2@->" << block712(r3, 3)
                                                 << QStringList{"PLOT-REL plot 1: \"2\" extracts, 3 were taken: Extract3, which no "
                                                                "plot counts, goes to this last plot; the next save writes "
                                                                "\"3\""};
        QTest::newRow("2 records no plot counts") << "1^#^3^#^1$-$P$-$1@->" << block712(r3, 3)
                                                  << QStringList{"PLOT-REL plot 1: \"1\" extract, 3 were taken: Extract2, Extract3, "
                                                                 "which no plot counts, go to this last plot; the next save "
                                                                 "writes \"3\""};
        QTest::newRow("a plot left 0 extracts")
            << "2^#^3^#^1$-$P$-$3@->2$-$Q$-$1@->" << block712(r3, 3)
            << QStringList{"PLOT-REL plot 2: \"1\" extract, where the extract records of the file leave 0 for it; 0 were taken; "
                           "the next save writes \"0\""};
        QTest::newRow("a plot left 1 extract")
            << "2^#^3^#^1$-$P$-$2@->2$-$Q$-$2@->" << block712(r3, 3)
            << QStringList{"PLOT-REL plot 2: \"2\" extracts, where the extract records of the file leave 1 for it; 1 was taken; "
                           "the next save writes \"1\""};
        // A record whose tag gives no number, where the number after the
        // record before it is another's tag, is placed by the older rule:
        // the first number free, on the plot whose run holds it, noted with
        // the plot it stood in; a tag beyond the records takes the number
        // after the record before it. No plot gains or loses a record.
        QTest::newRow("a record without a number where the next number is taken")
            << "2^#^4^#^1$-$P$-$2@->2$-$Q$-$2@->"
            << block712(extract712(1, s0, 0, 0) + el("ExtractX", el("Static", s0) + el("NoOfOwner", "0") + el("NoOfPAH", "0"))
                            + extract712(2, s0, 0, 0) + extract712(5, s0, 0, 0),
                        4)
            << QStringList{"a712Extract/Extract5: the record at place 4 of a712Extract, whose tag numbers it 5, beyond the 4 "
                           "records, was read as 7/12 extract 3, of plot 2 \"Q\"; the next save writes it as Extract3",
                           "a712Extract/ExtractX: the record at place 2 of a712Extract, whose tag is no number, was read as 7/12 "
                           "extract 4, of plot 2 \"Q\"; by its place in the file it was of plot 1 \"P\"; the next save writes it as "
                           "Extract4"};
        // A tag of the highest number a count holds, its plot's count no
        // number: the plot's run reaches it, and the record after it,
        // whose tag gives no number, finds no number after it.
        QTest::newRow("a tag of the highest number")
            << "1^#^2^#^1$-$P$-$x@->"
            << block712(el("Extract9223372036854775807", el("Static", s0) + el("NoOfOwner", "0") + el("NoOfPAH", "0"))
                            + el("ExtractX", el("Static", s0) + el("NoOfOwner", "0") + el("NoOfPAH", "0")),
                        2)
            << QStringList{"PLOT-REL plot 1: \"x\" is not a number of extracts; 2 were taken, the extract records of the file the "
                           "other plots leave; the next save writes \"2\"",
                           "a712Extract: 1 Extract record was read as another number than its tag gives, the list being "
                           "numbered 1, 2, ... in the order of the numbers; it was read by its tag and keeps its plot; the next save writes "
                           "Extract9223372036854775807 as Extract2",
                           "a712Extract/ExtractX: the record at place 2 of a712Extract, whose tag is no number, was read as 7/12 "
                           "extract 1, of plot 1 \"P\", its plot by its place in the file; the next save writes it as Extract1"};
        // The record left is read as the first: no note speaks of a record
        // the file lacks.
        QTest::newRow("a plot counting 1 record more than the file holds")
            << "1^#^2^#^1$-$P$-$2@->" << block712(extract712(2, s0, 0, 0), 2)
            << QStringList{"PLOT-REL plot 1: \"2\" extracts, but the file holds 1 extract record; 1 was taken, the extract records "
                           "of the file the other plots leave; the next save writes \"1\"",
                           "PLOT-REL: \"2\" is not a total of the 1 extract record of the file; the plots' sum, 1, was taken; "
                           "the next save writes \"1\"",
                           "a712Extract: 1 Extract record was read as another number than its tag gives, the list being "
                           "numbered 1, 2, ... in the order of the numbers; it was read by its tag and keeps its plot; the next save writes "
                           "Extract2 as Extract1",
                           "a712Extract/NoOfExtract: \"2\" where the block holds 1 Extract record; the next save writes \"1\""};
    }
    void countsInWords()
    {
        QFETCH(QString, relation);
        QFETCH(QString, block);
        QFETCH(QStringList, faults);
        ScriptedMessages messages;
        QCOMPARE(readLandRecords(relation, block), faults);
        QVERIFY(messages.shown().isEmpty());
    }

    // ---- a damaged file, opened and saved --------------------------------

    // A number or a date of a land record damaged in a sound proposal:
    // opened, the fault box says what was read in its place; the save
    // writes what a sound file holding those values writes; that save
    // opens without a note and saves as the same bytes. A value the reader
    // invents (today's date, a plot for records no plot counts, the new
    // row's area) is invented once.
    void damagedValuesSettleInOneSave_data()
    {
        QTest::addColumn<QByteArrayList>("damage");   // pairs: what the sound file holds, what the damaged one holds
        QTest::addColumn<QByteArrayList>("as");       // pairs: the sound file that saves as the damaged one does
        QTest::addColumn<QStringList>("faults");
        const QString s1 = "a712Extract/Extract1/Static: ", c1 = "PRC/PRC1/Static: ";
        const QByteArray static1 = "45#2/B#12/03/2009#F-100#2#1250.5#1";
        const QString area = "Cumulative 7/12 Area in Sq.Mt";
        const auto areaOf = [&](const QByteArray& value) { return QByteArrayList{static1, QByteArray(static1).replace("1250.5", value)}; };
        // The area division of the ULC section takes the extract's area at
        // a save: read beside another, its area is noted so.
        const auto ulcAreaOf = [](const QByteArray& value, const QByteArray& was = "Owner A,Owner B#1250.5#") {
            return QByteArrayList{was, QByteArray(was).replace(was.mid(was.indexOf('#') + 1).chopped(1), value)};
        };
        const auto ulcArea = [](const QString& value, int block = 1, const QString& was = "1250.5") {
            return QStringLiteral("NTS/ULCORDER-SCRUTINY/EXTRACT-%1 (block %1)/AREADIVISION value 2: \"%2\" was read; the next save writes \"%3\"")
                .arg(block)
                .arg(was, value);
        };
        QTest::newRow("sound") << QByteArrayList{} << QByteArrayList{} << QStringList{};
        QTest::newRow("area grouped") << areaOf("1,250.5") << QByteArrayList{}
                                      << QStringList{s1 + "\"1,250.5\" has thousands grouping; " + area + " was given 1250.5"};
        QTest::newRow("area grouped in lakhs") << areaOf("12,34,567.25") << areaOf("1234567.25") + ulcAreaOf("1234567.25")
                                               << QStringList{s1 + "\"12,34,567.25\" has thousands grouping; " + area
                                                              + " was given 1234567.25",
                                                              ulcArea("1234567.25")};
        QTest::newRow("area in E notation") << areaOf("1.2505e3") << areaOf("0") + ulcAreaOf("0")
                                            << QStringList{s1 + "\"1.2505e3\" is not a number; " + area
                                                           + " was given 0, as a new extract has it", ulcArea("0")};
        QTest::newRow("area with letters") << areaOf("1250.5 sq m") << areaOf("0") + ulcAreaOf("0")
                                           << QStringList{s1 + "\"1250.5 sq m\" is not a number; " + area
                                                          + " was given 0, as a new extract has it", ulcArea("0")};
        QTest::newRow("area with a decimal comma") << areaOf("1250,5") << areaOf("0") + ulcAreaOf("0")
                                                   << QStringList{s1 + "\"1250,5\" is not a number; " + area
                                                                  + " was given 0, as a new extract has it", ulcArea("0")};
        QTest::newRow("property card's area grouped")
            << QByteArrayList{"1#75.5#0", "1#1,075.5#0"}
            << QByteArrayList{"1#75.5#0", "1#1075.5#0"} + ulcAreaOf("1075.5", "Owner D#75.5#")
            << QStringList{c1 + "\"1,075.5\" has thousands grouping; Cumulative PRC Area was given 1075.5",
                           ulcArea("1075.5", 3, "75.5")};
        // Digits of another script (written as the writer writes every
        // character Windows-1252 lacks) are the digits they are.
        QTest::newRow("area in Devanagari digits") << areaOf("&#x967;&#x968;&#x96B;&#x966;.&#x96B;") << QByteArrayList{}
                                                   << QStringList{s1.chopped(2) + " value 6: \"१२५०.५\" was read; the next save writes \"1250.5\""};
        QTest::newRow("date in Arabic-Indic digits") << QByteArrayList{"2/B#12/03/2009#", "2/B#&#x661;&#x662;/03/2009#"}
                                                     << QByteArrayList{}
                                                     << QStringList{s1.chopped(2) + " value 3: \"١٢/03/2009\" was read; the next save "
                                                                                    "writes \"12/03/2009\""};
        QTest::newRow("owner element in full-width digits") << QByteArrayList{"<NoOfOwner>2<", "<NoOfOwner>&#xFF12;<"}
                                                            << QByteArrayList{}
                                                            << QStringList{"a712Extract/Extract1/NoOfOwner: \"２\" was read; the next "
                                                                           "save writes \"2\""};
        QTest::newRow("encumbrance code in Devanagari digits") << QByteArrayList{"Owner B#PAH#8", "Owner B#PAH#&#x96E;"}
                                                               << QByteArrayList{}
                                                               << QStringList{"a712Extract/Extract1/OWNER2 value 3: \"८\" was read; the "
                                                                              "next save writes \"8\""};
        QTest::newRow("a plot's count in Devanagari digits") << QByteArrayList{"North$-$1@->", "North$-$&#x967;@->"}
                                                             << QByteArrayList{}
                                                             << QStringList{"PLOT-REL plot 1: \"1$-$North$-$१\" was read; the next save "
                                                                            "writes \"1$-$North$-$1\""};
        QTest::newRow("owner count in E notation") << QByteArrayList{"F-100#2#", "F-100#2e0#"} << QByteArrayList{}
                                                   << QStringList{s1 + "\"2e0\" is not a count; No of Owners was given 2, the "
                                                                       "number of OWNER records read"};
        QTest::newRow("owner element grouped wrongly") << QByteArrayList{"<NoOfOwner>2<", "<NoOfOwner>2,0<"} << QByteArrayList{}
                                                       << QStringList{"a712Extract/Extract1/NoOfOwner: \"2,0\" where the "
                                                                      "record holds 2 OWNER records; the next save writes \"2\""};
        QTest::newRow("encumbrance code in E notation")
            << QByteArrayList{"Owner B#PAH#8", "Owner B#PAH#8e0"} << QByteArrayList{"Owner B#PAH#8", "Owner B#PAH#0"}
            << QStringList{"a712Extract/Extract1/OWNER2: \"8e0\" is not an encumbrance code; left out; the next save writes \"0\""};
        // A property card's owner in a 7/12 extract: the owner stays, its
        // owner type is left out.
        QTest::newRow("an owner record of a property card")
            << QByteArrayList{"Owner B#PAH#8", "Owner B#PAH#8#Individual"} << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/OWNER2: \"Owner B#PAH#8#Individual\" has 4 values joined by \"#\", 3 are read; "
                           "the rest were left out; the next save writes \"Owner B#PAH#8\""};
        QTest::newRow("plot count grouped wrongly")
            << QByteArrayList{"North$-$1@->", "North$-$1,0@->"} << QByteArrayList{}
            << QStringList{"PLOT-REL plot 1: \"1,0\" is not a number of extracts; 1 was taken, the extract records of the "
                           "file the other plots leave; the next save writes \"1\""};
        // A plot record the save writes otherwise: numbered by its place, its
        // name without blanks at its ends, its values joined by "$-$"; a part
        // after the records is left out.
        const QByteArray relation = "2^#^2^#^1$-$North$-$1@->2$-$South$-$1@->";
        const auto relationAs = [&](const QByteArray& text) { return QByteArrayList{relation, text}; };
        const QString plot1 = "PLOT-REL plot 1: \"%1\" was read; the next save writes \"1$-$North$-$1\"";
        QTest::newRow("a plot numbered otherwise") << relationAs("2^#^2^#^7$-$North$-$1@->2$-$South$-$1@->") << QByteArrayList{}
                                                   << QStringList{plot1.arg("7$-$North$-$1")};
        QTest::newRow("a plot name with blanks at its ends")
            << relationAs("2^#^2^#^1$-$ North $-$1@->2$-$South$-$1@->") << QByteArrayList{}
            << QStringList{plot1.arg("1$-$ North $-$1")};
        QTest::newRow("a plot record joined by -") << relationAs("2^#^2^#^1-North-1@->2$-$South$-$1@->") << QByteArrayList{}
                                                   << QStringList{plot1.arg("1-North-1")};
        QTest::newRow("a part after the plot records")
            << relationAs("2^#^2^#^1$-$North$-$1@->2$-$South$-$1@->^#^x") << QByteArrayList{}
            << QStringList{"PLOT-REL: \"x\" after the plot records was not read; the next save leaves it out"};
        QTest::newRow("a plot count with a zero fraction")
            << relationAs("2.0^#^2^#^1$-$North$-$1@->2$-$South$-$1@->") << QByteArrayList{}
            << QStringList{"PLOT-REL: the plot count \"2.0\" was read; the next save writes \"2\""};
        // A count that is no whole number or not that of the records: the
        // note quotes it as the file holds it and says what the save
        // writes (or the count it was given).
        const QString save = "; the next save writes \"%1\"";
        QTest::newRow("owner element counting 3 of 2")
            << QByteArrayList{"<NoOfOwner>2<", "<NoOfOwner>3<"} << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/NoOfOwner: \"3\" where the record holds 2 OWNER records" + save.arg(2)};
        QTest::newRow("owner element counting 2.005")
            << QByteArrayList{"<NoOfOwner>2<", "<NoOfOwner>2.005<"} << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/NoOfOwner: \"2.005\" where the record holds 2 OWNER records" + save.arg(2)};
        QTest::newRow("holder element with a zero fraction")
            << QByteArrayList{"<NoOfPAH>1<", "<NoOfPAH>1.0<"} << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/NoOfPAH: \"1.0\" was read" + save.arg(1)};
        QTest::newRow("Static owner count 3 of 2")
            << QByteArrayList{"F-100#2#", "F-100#3#"} << QByteArrayList{}
            << QStringList{s1 + "No of Owners \"3\" where the record holds 2 OWNER records" + save.arg(2)};
        QTest::newRow("Static holder count 1.005")
            << QByteArrayList{"1250.5#1<", "1250.5#1.005<"} << QByteArrayList{}
            << QStringList{s1 + "\"1.005\" is not a count; No Of PAHs was given 1, the number of PAH records read"};
        QTest::newRow("7/12 block count 2.005")
            << QByteArrayList{"<NoOfExtract>2<", "<NoOfExtract>2.005<"} << QByteArrayList{}
            << QStringList{"a712Extract/NoOfExtract: \"2.005\" where the block holds 2 Extract records" + save.arg(2)};
        QTest::newRow("property-card block count with a zero fraction")
            << QByteArrayList{"<NoOfPRC>1<", "<NoOfPRC>1.0<"} << QByteArrayList{}
            << QStringList{"PRC/NoOfPRC: \"1.0\" was read" + save.arg(1)};
        QTest::newRow("plot count 2.005")
            << QByteArrayList{"2^#^2^#^1$-$North", "2.005^#^2^#^1$-$North"} << QByteArrayList{}
            << QStringList{"PLOT-REL: \"2.005\" is not a number of plots; the 2 plot records present were read" + save.arg(2)};
        QTest::newRow("plot count 3 of 2")
            << QByteArrayList{"2^#^2^#^1$-$North", "3^#^2^#^1$-$North"} << QByteArrayList{}
            << QStringList{"PLOT-REL: \"3\" plots, but 2 plot records; 2 plots were read" + save.arg(2)};
        QTest::newRow("a plot's count 1.005")
            << QByteArrayList{"North$-$1@->", "North$-$1.005@->"} << QByteArrayList{}
            << QStringList{"PLOT-REL plot 1: \"1.005\" is not a number of extracts; 1 was taken, the extract records of the file "
                           "the other plots leave" + save.arg(1)};
        QTest::newRow("a property-card plot counting 2 of 1")
            << QByteArrayList{"City$-$1@->", "City$-$2@->"} << QByteArrayList{}
            << QStringList{"PLOT-PRCDETAILS plot 1: \"2\" extracts, but the file holds 1 extract record; 1 was taken, the extract "
                           "records of the file the other plots leave" + save.arg(1)};
        QTest::newRow("no date") << QByteArrayList{"2/B#12/03/2009#", "2/B##"} << QByteArrayList{"2/B#12/03/2009#", "2/B#TODAY#"}
                                 << QStringList{s1 + "\"\" is no date; Date of 7/12 was given today's date, " + today()};
        QTest::newRow("no date of a property card")
            << QByteArrayList{"14#02/02/2009#", "14# #"} << QByteArrayList{"14#02/02/2009#", "14#TODAY#"}
            << QStringList{c1 + "\"\u00B7\" is no date; PRC Date was given today's date, " + today()};
        // A date with its month by name is the date it names, in a 7/12
        // record and on a property card alike.
        QTest::newRow("a 7/12 date by month name")
            << QByteArrayList{"2/B#12/03/2009#", "2/B#21-Jul-2014#"} << QByteArrayList{"2/B#12/03/2009#", "2/B#21/07/2014#"}
            << QStringList{"a712Extract/Extract1/Static value 3: \"21-Jul-2014\" was read" + save.arg("21/07/2014")};
        QTest::newRow("a property card's date by its month's whole name")
            << QByteArrayList{"14#02/02/2009#", "14#22 August 2014#"} << QByteArrayList{"14#02/02/2009#", "14#22/08/2014#"}
            << QStringList{"PRC/PRC1/Static value 3: \"22 August 2014\" was read" + save.arg("22/08/2014")};
        QTest::newRow("an impossible day by month name")
            << QByteArrayList{"2/B#12/03/2009#", "2/B#31-Feb-2009#"} << QByteArrayList{"2/B#12/03/2009#", "2/B#TODAY#"}
            << QStringList{s1 + "\"31-Feb-2009\" is not a date; Date of 7/12 was given today's date, " + today()};
        QTest::newRow("a date that is no date")
            << QByteArrayList{"2/B#12/03/2009#", "2/B#31/02/2009#"} << QByteArrayList{"2/B#12/03/2009#", "2/B#TODAY#"}
            << QStringList{s1 + "\"31/02/2009\" is not a date; Date of 7/12 was given today's date, " + today()};
        QTest::newRow("a Static text without its date")
            << QByteArrayList{static1, "45#2/B"} << QByteArrayList{static1, "45#2/B#TODAY##2##1"} + ulcAreaOf("0")
            << QStringList{proposalfile::ShortLine(s1 + "\"45#2/B\" has 2 values joined by \"#\", 7 are read; the values after value "
                                                   "2 are missing; the next save writes \"45#2/B#" + today() + "##2##1\""),
                           s1 + "\"\" is no date; Date of 7/12 was given today's date, " + today(), ulcArea("0")};
        QTest::newRow("a Static text left out")
            << QByteArrayList{static1, "x#" + static1} << QByteArrayList{static1, "##TODAY##2##1"} + ulcAreaOf("0")
            << QStringList{s1 + "\"x#" + static1 + "\" has 8 values joined by \"#\", 7 are read; left out; the next save writes "
                                "\"##" + today() + "##2##1\"",
                           s1 + "\"\" is no date; Date of 7/12 was given today's date, " + today(), ulcArea("0")};
        QTest::newRow("extracts no plot counts")
            << QByteArrayList{"2^#^2^#^1$-$North$-$1@->2$-$South$-$1@->", "0^#^0^#^"}
            << QByteArrayList{"2^#^2^#^1$-$North$-$1@->2$-$South$-$1@->", "1^#^2^#^1$-$$-$2@->"}
            << QStringList{"PLOT-REL: the plot records are empty; no plot counts the 2 extract records of the file; plot 1 was added for them; the next save writes "
                           "it as \"1$-$$-$2@->\"",
                           "PLOT-REL: \"0\" is not a total of the 2 extract records of the file; the plots' sum, 2, was taken"
                               + save.arg(2),
                           "PLOT-REL: the plot count \"0\" was read; the next save writes \"1\""};
    }
    // A record out of its order in the file (a 7/12 extract, a property
    // card, an owner, a holder) is placed by its tag, and one note for its
    // list says how many stand out of their order and, for extracts, that
    // each keeps its plot; the save writes the records in their order,
    // which open without a note.
    void recordsOutOfOrderArePlacedByTheirTags()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const auto owners = [](const QStringList& tags, const QString& what) {
            QString r;
            for (const QString& tag : tags)
                r += el(tag, what + " " + tag + (what == "Holder" ? "#1" : "#Sign#0"));
            return r;
        };
        const auto extract = [&](int n, const QStringList& ownerTags, const QStringList& holderTags) {
            return el(QStringLiteral("Extract%1").arg(n),
                      el("Static", QStringLiteral("S%1#H%1#12/03/2009#F%1#%2#%1.5#%3").arg(n).arg(ownerTags.size()).arg(holderTags.size()))
                          + el("NoOfOwner", QString::number(ownerTags.size())) + owners(ownerTags, "Owner")
                          + el("NoOfPAH", QString::number(holderTags.size())) + owners(holderTags, "Holder"));
        };
        const auto card = [](int n) {
            return el(QStringLiteral("PRC%1").arg(n), el("Static", QStringLiteral("C%1#T%1#02/02/2009#1#7%1.5#0").arg(n))
                                                           + el("NoOfOwner", "1")
                                                           + el("OWNER1", QStringLiteral("Card Owner %1##0#Individual").arg(n))
                                                           + el("NoOfPAH", "0"));
        };
        QString doc = QString::fromLatin1(FileBytes(fixturePath("proposals/minimal.xml")));
        doc.insert(doc.indexOf("<NTS>") + 5,
                   el("a712Extract", el("NoOfExtract", "3") + extract(3, {"OWNER1"}, {"PAH2", "PAH1"})
                                         + extract(2, {"OWNER1"}, {}) + extract(1, {"OWNER2", "OWNER1"}, {})
                                         + el("Remark712", ""))
                       + el("PRC", el("NoOfPRC", "2") + card(2) + card(1) + el("RemarkPRC", "")));
        doc.replace("<PLOT-REL>0^#^0^#^</PLOT-REL>", el("PLOT-REL", "2^#^3^#^1$-$North$-$2@->2$-$South$-$1@->"));
        doc.replace("<PLOT-PRCDETAILS>0^#^0^#^</PLOT-PRCDETAILS>", el("PLOT-PRCDETAILS", "1^#^2^#^1$-$City$-$2@->"));

        QByteArray saved;
        openAndSave(doc.toLatin1(), "out of order", dialogs, saved);
        const QStringList shown = UnexpectedPrompts(messages);
        QCOMPARE(shown.size(), 1);
        // One note for each list.
        QCOMPARE(shown.first().split('\n').mid(1),
                 (QStringList{"a712Extract: 2 Extract records stand out of the order of the numbers; each was read by its tag and "
                              "keeps its plot",
                              "a712Extract/Extract1: 1 OWNER record stands out of the order of the numbers; it was read by its tag",
                              "a712Extract/Extract3: 1 PAH record stands out of the order of the numbers; it was read by its tag",
                              "PRC: 1 PRC record stands out of the order of the numbers; it was read by its tag and keeps its plot",
                              "NTS/ULCORDER-SCRUTINY: the file holds no ULCORDER-SCRUTINY; the next save writes it, with empty orders "
                              "for each of the 5 extracts read"}));
        // Each record where its tag puts it.
        QVERIFY2(saved.contains("<Extract1><Static>S1#H1#"), saved.constData());
        QVERIFY(saved.indexOf("<Extract1>") < saved.indexOf("<Extract2>") && saved.indexOf("<Extract2>") < saved.indexOf("<Extract3>"));
        QVERIFY(saved.contains("<OWNER1>Owner OWNER1#Sign#0</OWNER1><OWNER2>Owner OWNER2#Sign#0</OWNER2>"));
        QVERIFY(saved.contains("<PAH1>Holder PAH1#1</PAH1><PAH2>Holder PAH2#1</PAH2>"));
        QVERIFY2(saved.contains("<PRC1><Static>C1#T1#"), saved.constData());
        QVERIFY(saved.indexOf("<PRC1>") < saved.indexOf("<PRC2>"));

        // Opened again, nothing is noted; once its ULC section has settled
        // (the empty order parts a first save writes), a save is a fixed point.
        messages.clear();
        QByteArray again, settled;
        openAndSave(saved, "in order", dialogs, again);
        openAndSave(again, "settled", dialogs, settled);
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        QVERIFY2(settled == again, qPrintable(FirstDifference(again, settled)));
    }

private:
    // The sound proposal, damaged, opened and saved: the fault box says
    // what was read; the save writes what the sound file with `as` applied
    // saves as (the sound file itself without it); that save opens without
    // a note and saves as the same bytes.
    void settlesInOneSave(const QByteArrayList& damage, const QByteArrayList& as, const QStringList& faults)
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        // The proposal as the program saves it once its ULC section has
        // settled: the empty order parts a first save writes are read as
        // rows of empty values, which the next save writes out.
        static const QByteArray sound = [&] {
            QByteArray first, second;
            openAndSave(landProposal(), "first", dialogs, first);
            openAndSave(first, "second", dialogs, second);
            return second;
        }();
        messages.clear();

        // What a sound file of the values read in the damaged one's place
        // saves as; most rows share one (the sound file itself), which is
        // opened and saved once.
        static QHash<QByteArray, QByteArray> savedAs;
        const QByteArray soundAs = replaced(sound, as);
        QByteArray expected = savedAs.value(soundAs);
        if (expected.isEmpty()) {
            openAndSave(soundAs, "expected", dialogs, expected);
            QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
            QVERIFY(expected.contains("<a712Extract>") && expected.contains("<PRC>"));
            if (as.isEmpty())
                QVERIFY2(expected == sound, qPrintable(FirstDifference(sound, expected)));
            savedAs.insert(soundAs, expected);
        }
        messages.clear();

        QByteArray saved;
        openAndSave(replaced(sound, damage), "damaged", dialogs, saved);
        const QStringList shown = UnexpectedPrompts(messages);
        QCOMPARE(shown.size(), faults.isEmpty() ? 0 : 1);
        if (!faults.isEmpty()) {
            QCOMPARE(messages.shown().first().title, proposalfile::kReadTitle);
            QStringList lines;   // as the box shows them
            for (const QString& f : faults)
                lines << proposalfile::ShortLine(f);
            QCOMPARE(shown.first().split('\n').mid(1), lines);
        }
        QVERIFY2(saved == expected, qPrintable(FirstDifference(expected, saved)));

        // Opened again, nothing is invented a second time.
        messages.clear();
        QByteArray again;
        openAndSave(saved, "again", dialogs, again);
        QVERIFY2(UnexpectedPrompts(messages).isEmpty(), qPrintable(UnexpectedPrompts(messages).join('|')));
        QVERIFY2(again == saved, qPrintable(FirstDifference(saved, again)));
    }

private slots:
    void damagedValuesSettleInOneSave()
    {
        QFETCH(QByteArrayList, damage);
        QFETCH(QByteArrayList, as);
        QFETCH(QStringList, faults);
        settlesInOneSave(damage, as, faults);
    }

    // Every record of a numbered list is read whatever its tag: a tag that
    // is no number, 0, a number with a leading zero, one beyond the records
    // of the list, one another record also carries, or one that names no
    // list where the list's records stand (a mistyped prefix) reads the
    // record at its place, noted with the tag as the file writes it and
    // what it was read as; the save gives back the sound file. A tag in
    // another letter case is the tag. A child that names no list and stands
    // where no list's records stand is noted and left out.
    void recordsAreReadWhateverTheirTags_data()
    {
        QTest::addColumn<QByteArrayList>("damage");
        QTest::addColumn<QByteArrayList>("as");
        QTest::addColumn<QStringList>("faults");
        const auto retagged = [](const QByteArray& start, const QByteArray& tag, const QByteArray& to) {
            return QByteArrayList{"<" + tag + ">" + start, "<" + to + ">" + start, "</" + tag + ">", "</" + to + ">"};
        };
        const QString second = "the record at place 2 of a712Extract, %1, was read as 7/12 extract 2, of plot 2 \"South\"; the "
                              "next save writes it as Extract2";
        // A tag that gives no number the relation reaches: the record
        // takes the number after the record before it.
        for (const auto& [tag, why] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"ExtractX", "whose tag is no number"},
                 {"Extract", "whose tag is no number"},
                 {"Extract2b", "whose tag is no number"},
                 {"Extract0", "whose tag numbers it 0"},
                 {"Extract00", "whose tag numbers it 0"},
                 {"Extract02", "whose tag writes its number with a leading zero"},
                 {"Extract3", "whose tag numbers it 3, beyond the 2 records"},
                 {"Extract99999999999999999999", "whose tag's number is beyond the 2 records"},
                 {"Extrat2", "whose tag is Extract2 written with one change"},
                 {"Extrct2", "whose tag is Extract2 written with one change"},
                 {"Exrtact2", "whose tag is Extract2 written with one change"},
                 {"Extract_2", "whose tag is Extract2 written with one change"},
                 {"Item2", "whose tag names no element of a712Extract"}})
            QTest::addRow("the second 7/12 extract tagged %s", tag)
                << retagged("<Static>46#", "Extract2", tag) << QByteArrayList{}
                << QStringList{"a712Extract/" + QString::fromLatin1(tag) + ": " + second.arg(why)};
        // A tag another record also carries keeps the plot of its number:
        // the second record tagged Extract1 goes to plot 1, which gains it,
        // and plot 2 holds no record.
        // A record retyped with the tag of the one before it fills the gap
        // its own tag left: it keeps its number and its plot.
        QTest::newRow("the second 7/12 extract tagged Extract1")
            << retagged("<Static>46#", "Extract2", "Extract1") << QByteArrayList{}
            << QStringList{"a712Extract/Extract1: the record at place 2 of a712Extract, whose tag another record also carries, was "
                           "read as 7/12 extract 2, of plot 2 \"South\"; the next save writes it as Extract2"};
        QTest::newRow("the property card tagged PRCa")
            << retagged("<Static>310#", "PRC1", "PRCa") << QByteArrayList{}
            << QStringList{"PRC/PRCa: the record at place 1 of PRC, whose tag is no number, was read as property card 1, of plot "
                           "1 \"City\"; the next save writes it as PRC1"};
        QTest::newRow("an owner tagged OWNERx")
            << retagged("Owner B#", "OWNER2", "OWNERx") << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/OWNERx: the record at place 2 of Extract1, whose tag is no number, was read as "
                           "owner 2; the next save writes it as OWNER2"};
        QTest::newRow("an owner carrying the first owner's tag")
            << retagged("Owner B#", "OWNER2", "OWNER1") << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/OWNER1: the record at place 2 of Extract1, whose tag another record also "
                           "carries, was read as owner 2; the next save writes it as OWNER2"};
        QTest::newRow("a holder tagged beyond the holders")
            << retagged("Holder C#", "PAH1", "PAH2") << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/PAH2: the record at place 1 of Extract1, whose tag numbers it 2, beyond the 1 "
                           "record, was read as holder 1; the next save writes it as PAH1"};
        QTest::newRow("the property card tagged PCR1")
            << retagged("<Static>310#", "PRC1", "PCR1") << QByteArrayList{}
            << QStringList{"PRC/PCR1: the record at place 1 of PRC, whose tag is PRC1 written with one change, was read as property "
                           "card 1, of plot 1 \"City\"; the next save writes it as PRC1"};
        QTest::newRow("an owner tagged OWNR2")
            << retagged("Owner B#", "OWNER2", "OWNR2") << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/OWNR2: the record at place 2 of Extract1, whose tag is OWNER2 written with one "
                           "change, was read as owner 2; the next save writes it as OWNER2"};
        QTest::newRow("a holder tagged PHA1")
            << retagged("Holder C#", "PAH1", "PHA1") << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/PHA1: the record at place 1 of Extract1, whose tag is PAH1 written with one change, "
                           "was read as holder 1; the next save writes it as PAH1"};
        // A prefix written with one change is its list's wherever the record
        // stands: an owner before the owners' count, a property card before
        // the cards' count.
        QTest::newRow("an owner of a mistyped tag before the owners' count")
            << QByteArrayList{"<NoOfOwner>2</NoOfOwner><OWNER1>Owner A#Sign#1</OWNER1><OWNER2>Owner B#PAH#8</OWNER2>",
                              "<OWNR2>Owner B#PAH#8</OWNR2><NoOfOwner>2</NoOfOwner><OWNER1>Owner A#Sign#1</OWNER1>"}
            << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/OWNR2: the record at place 1 of Extract1, whose tag is OWNER2 written with one "
                           "change, was read as owner 2; the next save writes it as OWNER2"};
        QTest::newRow("tags in another letter case")
            << retagged("<Static>46#", "Extract2", "EXTRACT2") + retagged("Owner B#", "OWNER2", "owner2")
                   + retagged("Holder C#", "PAH1", "Pah1") + retagged("<Static>310#", "PRC1", "prc1")
            << QByteArrayList{} << QStringList{};
        // An element of no list among a list's records is one of them (read
        // at the first number free, as the number before the record after
        // it is taken): the save writes it with the others, and the counts
        // of all.
        QTest::newRow("an element of no list among the holders")
            << QByteArrayList{"<NoOfPAH>1</NoOfPAH>", "<NoOfPAH>1</NoOfPAH><HOLDER2>Holder D#1</HOLDER2>"}
            << QByteArrayList{"<NoOfPAH>1</NoOfPAH><PAH1>Holder C#1</PAH1>",
                              "<NoOfPAH>2</NoOfPAH><PAH1>Holder C#1</PAH1><PAH2>Holder D#1</PAH2>", "1250.5#1</Static>",
                              "1250.5#2</Static>"}
            << QStringList{"a712Extract/Extract1/HOLDER2: the record at place 1 of Extract1, whose tag names no element of "
                           "Extract1, was read as holder 2; the next save writes it as PAH2",
                           "a712Extract/Extract1/NoOfPAH: \"1\" where the record holds 2 PAH records; the next save writes \"2\"",
                           "a712Extract/Extract1/Static: No Of PAHs \"1\" where the record holds 2 PAH records; the next save "
                           "writes \"2\""};
        // One that stands where no list's records stand is left out, and
        // noted: before a record's or a block's counts.
        QTest::newRow("an element of no list before the owners' count")
            << QByteArrayList{"<NoOfOwner>2</NoOfOwner>", "<ITEM0>x  y</ITEM0><NoOfOwner>2</NoOfOwner>"} << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/ITEM0: is no element of Extract1; ITEM0 \"x\u00b7\u00b7y\" was left out; the next "
                           "save leaves it out"};
        QTest::newRow("an element of no list before the property cards' count")
            << QByteArrayList{"<NoOfPRC>", "<CARD0><Static>C#T</Static><NoOfOwner>0</NoOfOwner></CARD0><NoOfPRC>"}
            << QByteArrayList{}
            << QStringList{"PRC/CARD0: is no element of PRC; CARD0 {Static \"C#T\", NoOfOwner \"0\"} was left out; the next save "
                           "leaves it out"};
        // A record's or block's own elements are the children of their
        // names, wherever they stand; a child of another tag standing in the
        // place of an element its parent lacks is that element, noted with
        // the tag the save writes; a second child of an element's name is
        // left out, noted with its value. Tags alone damaged, the save gives
        // back the sound file.
        const QString lacks = "read as %1, which %2 lacks, as its tag is that name written with one change; the next save writes "
                              "it as %1";
        const QString inItsPlace = "read as %1, which %2 lacks, as it stands in its place; the next save writes it as %1";
        QTest::newRow("a mistyped Static")
            << QByteArrayList{"<Static>46#", "<Statc>46#", "#88.25#0</Static>", "#88.25#0</Statc>"} << QByteArrayList{}
            << QStringList{"a712Extract/Extract2/Statc: " + lacks.arg("Static", "Extract2")};
        QTest::newRow("a mistyped owner count")
            << QByteArrayList{"<NoOfOwner>1</NoOfOwner><OWNER1>Owner E", "<NoOfOwnr>1</NoOfOwnr><OWNER1>Owner E"} << QByteArrayList{}
            << QStringList{"a712Extract/Extract2/NoOfOwnr: " + lacks.arg("NoOfOwner", "Extract2")};
        QTest::newRow("a mistyped holder count after the owners")
            << QByteArrayList{"<NoOfPAH>1</NoOfPAH><PAH1>Holder C", "<NoOfPAX>1</NoOfPAX><PAH1>Holder C"} << QByteArrayList{}
            << QStringList{"a712Extract/Extract1/NoOfPAX: " + lacks.arg("NoOfPAH", "Extract1")};
        QTest::newRow("an element of no list where the owners' count is missing")
            << QByteArrayList{"<NoOfOwner>1</NoOfOwner><OWNER1>Owner E", "<ITEM2>x</ITEM2><OWNER1>Owner E"} << QByteArrayList{}
            << QStringList{"a712Extract/Extract2/ITEM2: " + inItsPlace.arg("NoOfOwner", "Extract2"),
                           "a712Extract/Extract2/NoOfOwner: \"x\" where the record holds 1 OWNER record; the next save writes \"1\""};
        // A tag one change from an element the record lacks is that
        // element wherever it stands; a second such tag is a copy, left out
        // and quoted whole.
        QTest::newRow("a mistyped Static moved after the owners, and a second one")
            << QByteArrayList{"<Static>46##13/03/2009#F-101#1#88.25#0</Static><NoOfOwner>1</NoOfOwner><OWNER1>Owner E#Sign#3</OWNER1>",
                              "<NoOfOwner>1</NoOfOwner><OWNER1>Owner E#Sign#3</OWNER1><STATC>46##13/03/2009#F-101#1#88.25#0</STATC>"
                              "<Sttic>9#9</Sttic>"}
            << QByteArrayList{}
            << QStringList{"a712Extract/Extract2: a second Static, Sttic \"9#9\", was not read; the next save leaves it out",
                           "a712Extract/Extract2/STATC: " + lacks.arg("Static", "Extract2")};
        // A child of text alone where the extract records stand is no
        // record (a record holds elements): left out, quoted whole; text
        // among a record's elements is none of them; a value holding an
        // element is read as its text. Each is noted.
        QTest::newRow("a child of text alone among the extract records")
            << QByteArrayList{"</Extract1><Extract2>", "</Extract1><ZZNOTE>some text</ZZNOTE><Extract2>"} << QByteArrayList{}
            << QStringList{"a712Extract/ZZNOTE: is no element of a712Extract; ZZNOTE \"some text\" was left out; the next save "
                           "leaves it out"};
        QTest::newRow("text among a record's elements")
            << QByteArrayList{"#88.25#0</Static><NoOfOwner>", "#88.25#0</Static>a note<NoOfOwner>"} << QByteArrayList{}
            << QStringList{"a712Extract/Extract2: holds text where only elements belong, \"a note\"; the next save leaves it out"};
        QTest::newRow("a Static and an owner holding elements")
            << QByteArrayList{"<Static>46##13/03/2009#F-101#", "<Static>46##13/03/2009#F-<b>101</b>#", "<OWNER1>Owner E#Sign#3",
                              "<OWNER1>Owner <i>E</i>#Sign#3"}
            << QByteArrayList{}
            << QStringList{"a712Extract/Extract2/Static: holds elements where only text belongs, Static {\"46##13/03/2009#F-\", b "
                           "\"101\", \"#1#88.25#0\"}; it was read as its text, \"46##13/03/2009#F-101#1#88.25#0\", and the next save "
                           "leaves the elements' tags out",
                           "a712Extract/Extract2/OWNER1: holds elements where only text belongs, OWNER1 {\"Owner\u00B7\", i \"E\", "
                           "\"#Sign#3\"}; it was read as its text, \"Owner E#Sign#3\", and the next save leaves the elements' tags "
                           "out"};
        // A tag one change from an element the record holds, among the
        // owners, is a copy of that element, not an owner.
        QTest::newRow("a mistyped copy of Static among the owners")
            << QByteArrayList{"<OWNER1>Owner E#Sign#3</OWNER1>", "<OWNER1>Owner E#Sign#3</OWNER1><Statc>1#2</Statc>"}
            << QByteArrayList{}
            << QStringList{"a712Extract/Extract2: a second Static, Statc \"1#2\", was not read; the next save leaves it out"};
        QTest::newRow("a doubled Static")
            << QByteArrayList{"#88.25#0</Static>", "#88.25#0</Static><Static>99#9#01/01/2001#F#1#9#0</Static>"} << QByteArrayList{}
            << QStringList{"a712Extract/Extract2: a second Static, \"99#9#01/01/2001#F#1#9#0\", was not read; "
                           "the next save leaves it out"};
        QTest::newRow("a doubled Static after the holders")
            << QByteArrayList{"<NoOfPAH>1</NoOfPAH><PAH1>Holder C#1</PAH1>",
                              "<NoOfPAH>1</NoOfPAH><PAH1>Holder C#1</PAH1><Static>9</Static>"}
            << QByteArrayList{} << QStringList{"a712Extract/Extract1: a second Static, \"9\", was not read; the next "
                                               "save leaves it out"};
        QTest::newRow("a mistyped 7/12 count")
            << QByteArrayList{"<NoOfExtract>2</NoOfExtract>", "<NoOfExtrct>2</NoOfExtrct>"} << QByteArrayList{}
            << QStringList{"a712Extract/NoOfExtrct: " + lacks.arg("NoOfExtract", "a712Extract")};
        QTest::newRow("a mistyped property-card count")
            << QByteArrayList{"<NoOfPRC>1</NoOfPRC>", "<NoOfPCR>1</NoOfPCR>"} << QByteArrayList{}
            << QStringList{"PRC/NoOfPCR: " + lacks.arg("NoOfPRC", "PRC")};
        QTest::newRow("a mistyped 7/12 remark after the records")
            << QByteArrayList{"<Remark712>seven twelve</Remark712>", "<Remrk712>seven twelve</Remrk712>"} << QByteArrayList{}
            << QStringList{"a712Extract/Remrk712: " + lacks.arg("Remark712", "a712Extract")};
        QTest::newRow("a doubled owner count, the first written otherwise")
            << QByteArrayList{"<NoOfOwner>1</NoOfOwner><OWNER1>Owner E", "<NoOfOwner>1.0</NoOfOwner><NoOfOwner>5</NoOfOwner><OWNER1>Owner E"}
            << QByteArrayList{}
            << QStringList{"a712Extract/Extract2: a second NoOfOwner, \"5\", was not read; the next save leaves it out",
                           "a712Extract/Extract2/NoOfOwner: \"1.0\" was read; the next save writes \"1\""};
        QTest::newRow("a doubled 7/12 count")
            << QByteArrayList{"<NoOfExtract>2</NoOfExtract>", "<NoOfExtract>2</NoOfExtract><NoOfExtract>7</NoOfExtract>"}
            << QByteArrayList{}
            << QStringList{"a712Extract: a second NoOfExtract, \"7\", was not read; the next save "
                           "leaves it out"};
    }
    void recordsAreReadWhateverTheirTags()
    {
        QFETCH(QByteArrayList, damage);
        QFETCH(QByteArrayList, as);
        QFETCH(QStringList, faults);
        settlesInOneSave(damage, as, faults);
    }
};

QTEST_MAIN(TestLandRecordReaders)
#include "tst_landrecordreaders.moc"
