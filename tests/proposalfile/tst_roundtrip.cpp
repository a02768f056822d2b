#include "../application/AnnexureTestSupport.h"
#include "MenuSupport.h"
#include "ProposalGenerator.h"
#include "ScriptedServices.h"
#include "TestSupport.h"

#include "app/mdiInterface.h"
#include "application/ProposalFileFormat.h"
#include "proposalfile/ProposalDocument.h"
#include "platform/FormRegistry.h"

#include "platform/Convert.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where two files first differ, with some context, for the failure message.
QString firstDifference(const QByteArray& a, const QByteArray& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const qsizetype from = qMax<qsizetype>(0, i - 60);
    return QStringLiteral("at byte %1:\n  first:  ...%2\n  second: ...%3")
        .arg(i)
        .arg(QString::fromLatin1(a.mid(from, 140)), QString::fromLatin1(b.mid(from, 140)));
}

// The messages shown, less the confirmations of written files.
QStringList unexpected(const ScriptedMessages& messages)
{
    QStringList out;
    for (const QString& p : messages.prompts())
        if (!p.startsWith(QLatin1String("Proposal has been created [ ")))
            out << p;
    return out;
}

} // namespace

// Proposals built through the windows are saved, opened and saved again: the
// bytes never change.
class TestRoundTrip : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_plots;   // the proposal of plots the relation cases damage
    QWidget* main() { return annexuretest::MainWindow(); }

private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(main())); }

    // The files kept in the tests open and save as the same bytes.
    void keptFilesOpenAndSaveUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("minimal") << "minimal.xml";
        QTest::newRow("full") << "full.xml";
    }
    void keptFilesOpenAndSaveUnchanged()
    {
        QFETCH(QString, name);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QString kept = fixturePath("proposals/" + name);
        const QString again = m_dir.filePath("again " + name);
        dialogs.choose(kept);
        TRIGGER_MENU(main(), "mnuOpen");
        QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.prompts().join('|')));
        dialogs.choose(again);
        TRIGGER_MENU(main(), "mnuSaveAs");
        QVERIFY2(unexpected(messages).isEmpty(), qPrintable(unexpected(messages).join('|')));
        const QByteArray before = bytesOf(kept), after = bytesOf(again);
        QVERIFY2(after == before, qPrintable(firstDifference(before, after)));
    }

    // Every free-text box of the tables: what the user can type of
    // & < > " ' and Windows-1252 letters comes back byte for byte in the file
    // as escaped text, Devanagari as character references, and reads back as
    // typed.
    void typedMarkupComesBackInEveryFreeTextBox()
    {
        using namespace proposalfile;
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        TRIGGER_MENU(main(), "mnuNew");
        ProposalGenerator(3).fill();
        const QString typed = QString::fromUtf8("A&<b> \"c\" 'd' é ü € ’ \u0915z");
        struct Box {
            QString window, control, element, text;
        };
        QList<Box> boxes;
        for (const FieldSection* s : {&SectionI(), &SectionII(), &SectionIII(), &SectionIV(), &SectionV(), &PaymentDetail(),
                                      &NAOrder(), &AnnexureB()}) {
            for (const Field& f : s->fields) {
                if (f.parts.size() != 1)
                    continue;
                const Slot& slot = f.parts.front();
                if (slot.coding != Coding::Text && slot.coding != Coding::Trimmed && slot.coding != Coding::Applicant)
                    continue;
                const QString window = QLatin1String(slot.window ? slot.window : s->window);
                Control& c = forms::ControlOf(window, QLatin1String(slot.control));
                const QString text = c.filterInserted(typed);
                if (!text.contains('<'))
                    continue;   // a box for numbers: the keys keep markup out
                if (!c.widget()->isEnabled() && window == QLatin1String("frmPayDetail"))
                    continue;   // an amount the window works out itself
                c.setControlText(text);
                boxes.append({window, QLatin1String(slot.control), QLatin1String(f.element), text});
            }
        }
        QVERIFY(boxes.size() > 20);
        const QString path = m_dir.filePath("typed.xml");
        dialogs.choose(path);
        messages.clear();
        TRIGGER_MENU(main(), "mnuSave");
        QVERIFY2(unexpected(messages).isEmpty(), qPrintable(unexpected(messages).join('|')));
        const QByteArray bytes = bytesOf(path);
        for (const Box& b : boxes) {
            const QByteArray escaped = convert::EncodeXmlWindows1252(Escape(b.text));
            QVERIFY2(bytes.contains("<" + b.element.toLatin1() + ">" + escaped + "</" + b.element.toLatin1() + ">"),
                     qPrintable(b.element + ": " + QString::fromLatin1(escaped)));
            QVERIFY(escaped.contains("&lt;b&gt;") && escaped.contains("&#x915;") && escaped.contains("\xE9") && escaped.contains("\x80"));
        }
        dialogs.choose(path);
        TRIGGER_MENU(main(), "mnuOpen");
        QVERIFY2(messages.shown().size() == 1, qPrintable(messages.prompts().join('|')));
        for (const Box& b : boxes)
            QCOMPARE(forms::Text(b.window, b.control), b.text);
    }

    // A value read from a file that holds the separator its window joins it
    // with at the next save: the separator is left out and noted, and the
    // save writes every value in its place. Other characters stay as read.
    void separatorsInValuesReadAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("element");   // its first occurrence in the kept file
        QTest::addColumn<QByteArray>("read");      // the value in the file opened
        QTest::addColumn<QByteArray>("saved");     // the value the save writes
        QTest::addColumn<QString>("fault");
        QTest::newRow("$$ in a text of section V")
            << QByteArray("TWOEIGHT-TEXT") << QByteArray("Side Margin Short$$By 0.3 M") << QByteArray("Side Margin ShortBy 0.3 M")
            << "SECTION-V/TWOEIGHT-TEXT: \"Side Margin Short$$By 0.3 M\" holds \"$\", of the \"$$\" between the fields of "
               "its section; read as \"Side Margin ShortBy 0.3 M\"";
        QTest::newRow("$ ending a value of a group in section IV")
            << QByteArray("ONESEVEN-TEXT") << QByteArray("Passenger####Alarm$") << QByteArray("Passenger####Alarm")
            << "SECTION-IV/ONESEVEN-TEXT value 5: \"Alarm$\" holds \"$\", of the \"$$\" between the fields of its section; "
               "read as \"Alarm\"";
        QTest::newRow("$$ in a payment value")
            << QByteArray("BRANCHNM") << QByteArray("Camp $$Road") << QByteArray("Camp Road")
            << "PAYMENTDETAIL/BRANCHNM: \"Camp $$Road\" holds \"$\", of the \"$$\" between the fields of its section; "
               "read as \"Camp Road\"";
        QTest::newRow("^ in a value of an order under 20(a)(1)")
            << QByteArray("ULC-US-20a1") << QByteArray("##Plan^B###############") << QByteArray("##PlanB###############")
            << "NTS/ULCORDER-SCRUTINY/EXTRACT-1/ULC-US-20a1 value 3: \"Plan^B\" holds \"^\", which joins the figures of a "
               "scheme row; read as \"PlanB\"";
        QTest::newRow("no separator: markup, quotes, # and Devanagari stay")
            << QByteArray("TWOEIGHT-TEXT") << QByteArray("A &amp; &lt;b&gt; \"q\" 'r' #1 &#x915;")
            << QByteArray("A &amp; &lt;b&gt; \"q\" 'r' #1 &#x915;") << QString();
    }
    void separatorsInValuesReadAreLeftOut()
    {
        QFETCH(QByteArray, element);
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, saved);
        QFETCH(QString, fault);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        // The kept file with that value, and with the last field after it filled.
        const auto with = [&](const QByteArray& value) {
            QByteArray bytes = bytesOf(fixturePath("proposals/full.xml"));
            const qsizetype from = bytes.indexOf("<" + element + ">") + element.size() + 2;
            bytes.replace(from, bytes.indexOf("</" + element + ">", from) - from, value);
            return bytes.replace("<REMARK5></REMARK5>", "<REMARK5>Last remark</REMARK5>");
        };
        const QString opened = m_dir.filePath("separators.xml"), again = m_dir.filePath("separators saved.xml");
        QFile f(opened);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(with(read));
        f.close();
        dialogs.choose(opened);
        TRIGGER_MENU(main(), "mnuOpen");
        dialogs.choose(again);
        TRIGGER_MENU(main(), "mnuSaveAs");
        const QStringList shown = unexpected(messages);
        QCOMPARE(shown.size(), fault.isEmpty() ? 0 : 1);
        if (!fault.isEmpty())
            QVERIFY2(shown.first().contains(fault), qPrintable(shown.first()));
        const QByteArray expected = with(saved), after = bytesOf(again);
        QVERIFY2(after == expected, qPrintable(firstDifference(expected, after)));
    }

    // Remarks longer together than a one-line box holds (the carriers of
    // sections IV and V hold every text of their section) open and save whole.
    void longRemarksOpenAndSaveWhole()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        QByteArray bytes = bytesOf(fixturePath("proposals/full.xml"));
        bytes.replace("<REMARK4>lift &lt; 2</REMARK4>", "<REMARK4>" + QByteArray(40000, '4') + "</REMARK4>");
        bytes.replace("<REMARK5></REMARK5>", "<REMARK5>" + QByteArray(40000, '5') + "</REMARK5>");
        const QString opened = m_dir.filePath("long.xml"), again = m_dir.filePath("long saved.xml");
        QFile f(opened);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        dialogs.choose(opened);
        TRIGGER_MENU(main(), "mnuOpen");
        dialogs.choose(again);
        TRIGGER_MENU(main(), "mnuSaveAs");
        QVERIFY2(unexpected(messages).isEmpty(), qPrintable(unexpected(messages).join('|')));
        const QByteArray after = bytesOf(again);
        QVERIFY2(after == bytes, qPrintable(firstDifference(bytes, after)));
    }

    // A proposal of plots with 7/12 extracts and property cards, with owners,
    // holders and ULC orders, whose plot relations are damaged in turn: a
    // count that cannot be taken is noted, the relation is built from the
    // records present, and the next save writes every extract, owner, holder
    // and order under its own plot again, as the proposal was saved.
    void damagedRelationCountsKeepEveryExtract_data()
    {
        QTest::addColumn<QString>("relation");   // PLOT-REL or PLOT-PRCDETAILS
        QTest::addColumn<int>("part");           // 0 the plots, 1 the total, 1 + k the extracts of plot k
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("fault");
        const QString records = "the %1 plot records present were read";
        const QString left = "were taken, the extract records of the file the other plots leave";
        QTest::newRow("plots: a word") << "PLOT-REL" << 0 << "three"
                                       << "PLOT-REL: \"three\" is not a number of plots; " + records.arg(3);
        QTest::newRow("plots: negative") << "PLOT-REL" << 0 << "-3"
                                         << "PLOT-REL: \"-3\" is not a number of plots; " + records.arg(3);
        QTest::newRow("plots: 10^20") << "PLOT-PRCDETAILS" << 0 << "100000000000000000000"
                                      << "PLOT-PRCDETAILS: \"100000000000000000000\" is not a number of plots; " + records.arg(3);
        QTest::newRow("plots: 40000 with three records present")
            << "PLOT-REL" << 0 << "40000" << "PLOT-REL: 40000 plots, but 3 plot records; 3 plots were read";
        QTest::newRow("total: a word") << "PLOT-REL" << 1 << "three"
                                       << "PLOT-REL: \"three\" is not a total of the 4 extract records of the file; the "
                                          "plots' sum, 4, was taken";
        QTest::newRow("total: negative") << "PLOT-PRCDETAILS" << 1 << "-3"
                                         << "PLOT-PRCDETAILS: \"-3\" is not a total of the 6 extract records of the file; "
                                            "the plots' sum, 6, was taken";
        QTest::newRow("total: 40000") << "PLOT-PRCDETAILS" << 1 << "40000"
                                      << "PLOT-PRCDETAILS: \"40000\" is not a total of the 6 extract records of the file; "
                                         "the plots' sum, 6, was taken";
        QTest::newRow("plot counting -2 extracts") << "PLOT-REL" << 2 << "-2"
                                                    << "PLOT-REL plot 1: \"-2\" is not a number of extracts; 2 " + left;
        QTest::newRow("plot counting 2.5 extracts") << "PLOT-PRCDETAILS" << 4 << "2.5"
                                                     << "PLOT-PRCDETAILS plot 3: \"2.5\" is not a number of extracts; 2 " + left;
        QTest::newRow("plot counting 40000 extracts")
            << "PLOT-REL" << 3 << "40000" << "PLOT-REL plot 2: 40000 extracts, but the file holds 4 extract records; 2 " + left;
        QTest::newRow("plot counting 10^20 extracts")
            << "PLOT-PRCDETAILS" << 2 << "1e20"
            << "PLOT-PRCDETAILS plot 1: \"1e20\" is not a number of extracts; 2 " + left;
    }
    void damagedRelationCountsKeepEveryExtract()
    {
        QFETCH(QString, relation);
        QFETCH(int, part);
        QFETCH(QString, value);
        QFETCH(QString, fault);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        // The relation text of a file, read and written as its bytes.
        const auto textOf = [](const QByteArray& file, const QString& element) {
            const QByteArray start = "<" + element.toLatin1() + ">";
            const qsizetype from = file.indexOf(start) + start.size();
            return std::pair{from, QString::fromLatin1(file.mid(from, file.indexOf("</", from) - from))};
        };
        const auto counts = [](const QString& text) {
            QList<int> out;
            for (const QString& record : text.section("^#^", 2).split("@->", Qt::SkipEmptyParts))
                out << record.section("$-$", 2).toInt();
            return out;
        };

        if (m_plots.isEmpty()) {
            TRIGGER_MENU(main(), "mnuNew");
            ProposalGenerator(16).fill();
            messages.clear();
            const QString path = m_dir.filePath("plots.xml");
            dialogs.choose(path);
            TRIGGER_MENU(main(), "mnuSave");
            m_plots = bytesOf(path);
            QVERIFY2(unexpected(messages).isEmpty(), qPrintable(unexpected(messages).join('|')));
        }
        // What the cases count on: three plots of each kind, four 7/12
        // extracts, six property cards, their owners, holders and orders.
        QCOMPARE(counts(textOf(m_plots, "PLOT-REL").second), (QList<int>{2, 2, 0}));
        QCOMPARE(counts(textOf(m_plots, "PLOT-PRCDETAILS").second), (QList<int>{2, 2, 2}));
        QCOMPARE(m_plots.count("DOCTYPE = '712'"), 4);
        QCOMPARE(m_plots.count("DOCTYPE = 'PRC'"), 6);
        QVERIFY(m_plots.count("<OWNER") > 10 && m_plots.count("<PAH") > 10);
        QVERIFY(m_plots.count("<ULCORDER>#") < 6);

        const auto [from, text] = textOf(m_plots, relation);
        QStringList parts = text.split("^#^");
        QStringList records = parts[2].split("@->");
        if (part < 2) {
            parts[part] = value;
        } else {
            QStringList values = records[part - 2].split("$-$");
            values[2] = value;
            records[part - 2] = values.join("$-$");
            parts[2] = records.join("@->");
        }
        QByteArray damaged = m_plots;
        damaged.replace(from, text.size(), parts.join("^#^").toLatin1());
        const QString opened = m_dir.filePath("damaged.xml"), again = m_dir.filePath("damaged saved.xml");
        QFile f(opened);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(damaged);
        f.close();
        messages.clear();
        dialogs.choose(opened);
        TRIGGER_MENU(main(), "mnuOpen");
        dialogs.choose(again);
        TRIGGER_MENU(main(), "mnuSaveAs");
        const QStringList shown = unexpected(messages);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(fault), qPrintable(shown.first()));
        const QByteArray after = bytesOf(again);
        QVERIFY2(after == m_plots, qPrintable(firstDifference(m_plots, after)));
    }

    void saveOpenSave_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("proposal %1").arg(seed))) << seed;
    }
    void saveOpenSave()
    {
        QFETCH(quint32, seed);
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        const QString first = m_dir.filePath(QStringLiteral("first %1.xml").arg(seed));
        const QString second = m_dir.filePath(QStringLiteral("second %1.xml").arg(seed));

        TRIGGER_MENU(main(), "mnuNew");
        ProposalGenerator(seed).fill();
        messages.clear();
        dialogs.choose(first);
        TRIGGER_MENU(main(), "mnuSave");
        QVERIFY2(unexpected(messages).isEmpty(), qPrintable(unexpected(messages).join('|')));
        const QByteArray written = bytesOf(first);
        QVERIFY(written.endsWith("</INWARDINFO>\r\n"));

        dialogs.choose(first);
        TRIGGER_MENU(main(), "mnuOpen");
        QVERIFY2(unexpected(messages).isEmpty(), qPrintable(unexpected(messages).join('|')));
        dialogs.choose(second);
        TRIGGER_MENU(main(), "mnuSaveAs");
        const QByteArray again = bytesOf(second);
        QVERIFY2(again == written, qPrintable(firstDifference(written, again)));

        // Saving again without a change gives the same bytes.
        TRIGGER_MENU(main(), "mnuSave");
        QVERIFY2(unexpected(messages).isEmpty(), qPrintable(unexpected(messages).join('|')));
        QCOMPARE(bytesOf(second), written);
    }
};

QTEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
