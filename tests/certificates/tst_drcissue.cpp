/*
 * Drives the Issue of DRC window through Qt Test the way a user would, then checks the
 * '#'-separated ISSUEOFDRC section that Save writes into mdlProject::strIssueOfDRCXML and the
 * one-row TDR::rsIssueOfDRC record built with it. Each test starts from a clean proposal in init
 * and opens the window through the main window's menu handler. Most tests end by clicking Save and
 * reading values back by column name. The column helper maps those names to positions in
 * TDR::IssueOfDRCRecord, so the checks follow the record's own layout rather than fixed offsets.
 * Other tests walk the focus with Return and F3, and check a saved proposal reopened from a file.
 */
#include "DrcTestSupport.h"
#include "InputHelpers.h"
#include "certificates/TDR.h"
#include "certificates/frmIssuOfDRc.h"
#include "platform/AppInfo.h"

#include <QMdiSubWindow>

using namespace drctest;
using namespace testsupport;

namespace {

// Calls the hidden menu entry's handler through Opened; the tests keep the returned reference and
// reuse it after the window is closed or unloaded and opened again.
frmIssuOfDRc& OpenIssue()
{
    return Opened<frmIssuOfDRc>(&mdiInterface::mnuIssDCR_Click);
}

// Position (from 1) of each column in the section.
int column(const char* name)
{
    // Looks the name up in the record's column list, so the result follows the record layout. For
    // example, InwardNo is the first column and gives 1, which callers turn back into list index 0
    // with "- 1".
    const QList<TDR::Column>& columns = TDR::IssueOfDRCRecord();
    for (int i = 0; i < columns.size(); ++i)
        if (qstrcmp(columns[i].name, name) == 0)
            return i + 1;
    // An unknown name ends the whole run through qFatal rather than failing one check, so a
    // misspelt column name cannot pass silently.
    qFatal("no column %s", name);
}

QString valueAfterSave(frmIssuOfDRc& f, const char* name)
{
    // Saving first makes the read reflect the current entries. QStringList::value returns an empty
    // string when the section has fewer fields than the position, so a short section fails the
    // comparison instead of crashing.
    ClickSave(f);
    return SectionValues(mdlProject::strIssueOfDRCXML, QStringLiteral("ISSUEOFDRC")).value(column(name) - 1);
}

} // namespace

class TestDrcIssue : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Clears the section, the record and the window before every test, so no entries or saved
        // text carry over between tests.
        mdlProject::StartCleanProposal();
        // Lets events queued by the clean start be handled before the test touches any widget.
        QCoreApplication::processEvents();
    }

    // --- opening, closing, a new proposal -----------------------------------------

    void menuEntryIsHiddenAndItsHandlerShowsTheWindowAtTheTopLeft()
    {
        mdiInterface& main = MainWindow();
        // The menu entry stays hidden and disabled, so the window is reached here only through its
        // handler.
        QVERIFY(!main.mnuIssDCR->isVisible());
        QVERIFY(!main.mnuIssDCR->isEnabled());
        frmIssuOfDRc& f = OpenIssue();
        QVERIFY(f.isVisible());
        QCOMPARE(f.Top(), 0);
        QCOMPARE(f.Left(), 0);
        QCOMPARE(f.SSTab1->tab(), 0);
        QCOMPARE(f.SSTab1->tabText(0), QStringLiteral("Land Details "));
        QCOMPARE(f.SSTab1->tabText(1), QStringLiteral("Details of the reservation "));
        QCOMPARE(f.lblSelectExtract->text(), QStringLiteral("Issue Of DRC "));
        QCOMPARE(ctl::BackColor(f.fraExt), kHeader);
        QCOMPARE(ctl::BackColor(f.shpLandDetails), kForm);
        QCOMPARE(f.cmdClose->toolTip(), QStringLiteral("Close"));
        // The user can type at once.
        QTRY_COMPARE(FocusName(), QStringLiteral("txtInwardNo"));
    }

    void closeHidesAndKeepsTheEntriesAndTheTab_data()
    {
        // Runs the close test once for each way of closing: the window's Close button and the
        // frame's close box.
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("Close button") << false;
        QTest::newRow("title bar's close box") << true;
    }
    void closeHidesAndKeepsTheEntriesAndTheTab()
    {
        QFETCH(bool, titleBar);
        frmIssuOfDRc& f = OpenIssue();
        f.txtInwardNo->setText(QStringLiteral("IN/7"));
        f.SSTab1->setTab(1);
        if (titleBar)
            f.frameWidget()->close();
        else
            QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        // Closing only hides the window. It stays loaded, and reopening shows the same inward
        // number with the second tab still selected.
        QVERIFY(f.isLoaded());
        QVERIFY(!f.isVisible());
        OpenIssue();
        QCOMPARE(f.txtInwardNo->text(), QStringLiteral("IN/7"));
        QCOMPARE(f.SSTab1->tab(), 1);
    }

    // New and Open start a clean proposal: nothing of the last one reaches
    // the next file, neither the section nor the window's entries.
    void aNewProposalClearsTheSectionTheRecordAndTheWindow()
    {
        frmIssuOfDRc& f = OpenIssue();
        f.txtInwardNo->setText(QStringLiteral("IN/7"));
        ClickSave(f);
        // Saving fills both the section string and the record pointer, and the clean start must
        // then empty both.
        QVERIFY(!mdlProject::strIssueOfDRCXML.isEmpty());
        QVERIFY(TDR::rsIssueOfDRC);
        mdlProject::StartCleanProposal();
        QVERIFY(mdlProject::strIssueOfDRCXML.isEmpty());
        QVERIFY(!TDR::rsIssueOfDRC);
        // The clean start also unloads the window, so reopening it shows empty boxes.
        QVERIFY(!f.isLoaded());
        OpenIssue();
        QCOMPARE(f.txtInwardNo->text(), QString());
    }

    // A section read from an opened file stays as it was until the window
    // saves a new one: opening and closing the window do not touch it.
    void aSectionReadFromAFileIsKeptUntilTheWindowSaves()
    {
        const QString read = QStringLiteral("<ISSUEOFDRC>from the file</ISSUEOFDRC>");
        // Puts text straight into the section, as reading a file would. Typing and then closing
        // must leave it untouched; only Save replaces it, after which the first field holds the
        // new inward number.
        mdlProject::strIssueOfDRCXML = read;
        frmIssuOfDRc& f = OpenIssue();
        f.txtInwardNo->setText(QStringLiteral("IN/8"));
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        QCOMPARE(mdlProject::strIssueOfDRCXML, read);
        OpenIssue();
        ClickSave(f);
        QCOMPARE(SectionValues(mdlProject::strIssueOfDRCXML, "ISSUEOFDRC").value(0), QStringLiteral("IN/8"));
    }

    // --- the record ---------------------------------------------------------------

    void untouchedWindowSavesTheGoldenSection()
    {
        frmIssuOfDRc& f = OpenIssue();
        const msg::Request box = ClickSave(f);
        // Even untouched, the section holds the fixed codes SUR, NON-REC, 2 and N, with Today() in
        // each %1 place. It has 33 fields in all, matching the record's column count checked
        // below.
        const QString expected =
            QStringLiteral("<ISSUEOFDRC>#%1#######SUR####%1#%1##%1###%1#2##NON-REC#####2###%1#2##N</ISSUEOFDRC>")
                .arg(Today());
        QCOMPARE(mdlProject::strIssueOfDRCXML, expected);
        // The section is shown whole in a plain box: OK only, no icon, the
        // program's title.
        QCOMPARE(box.prompt, expected);
        // The confirmation message takes the whole section as its prompt.
        QCOMPARE(box.style, int(msg::vbOKOnly));
        QCOMPARE(box.title, appinfo::Title());
        // The record holds the one row the section was made from.
        QCOMPARE(TDR::rsIssueOfDRC->recordCount(), 1);
        QCOMPARE(TDR::rsIssueOfDRC->columnCount(), 33);
    }

    void optionPairsAndTheCheckBoxAreSavedAsCodes_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("columnName");
        QTest::addColumn<QString>("code");
        // Each row gives an option group, the index of the button to click, the record column it
        // feeds and the code expected there. Index -1 marks the check box, which is not part of an
        // indexed group.
        QTest::newRow("licence architect") << "optLAOrdSurveyor" << 0 << "IsAchitectorSurveyor" << "LA";
        QTest::newRow("surveyor") << "optLAOrdSurveyor" << 1 << "IsAchitectorSurveyor" << "SUR";
        QTest::newRow("receiving zone") << "OPTLadSituatedAt" << 0 << "LadSituatedAt" << "REC";
        QTest::newRow("non-receiving zone") << "OPTLadSituatedAt" << 1 << "LadSituatedAt" << "NON-REC";
        QTest::newRow("in the priority list: yes") << "IsReservationInc" << 1 << "IsReservationInc" << "1";
        QTest::newRow("in the priority list: no") << "IsReservationInc" << 0 << "IsReservationInc" << "0";
        QTest::newRow("larger reservation: yes") << "IsLargerReservation" << 1 << "IsLargerReservation" << "1";
        QTest::newRow("larger reservation: no") << "IsLargerReservation" << 0 << "IsLargerReservation" << "0";
        QTest::newRow("compensation: yes") << "IsFSICompensationRec" << 1 << "IsFSICompensationRec" << "1";
        QTest::newRow("compensation: no") << "IsFSICompensationRec" << 0 << "IsFSICompensationRec" << "0";
        QTest::newRow("checked by D.E.") << "CheckedByDE" << -1 << "CheckedByDE" << "Y";
    }
    void optionPairsAndTheCheckBoxAreSavedAsCodes()
    {
        QFETCH(QString, group);
        QFETCH(int, index);
        QFETCH(QString, columnName);
        QFETCH(QString, code);
        frmIssuOfDRc& f = OpenIssue();
        // f.control resolves the name and index to the control. ShowTabOf brings that control's
        // tab to the front, so the click lands on a shown widget.
        QWidget* button = f.control(group, index)->widget();
        ShowTabOf(f, button);
        // The click at x = 8, half the height down, hits the left end of the button, whatever the
        // button's width.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        // The column name travels through the data table as a QString and is turned back into a C
        // string for column().
        QCOMPARE(valueAfterSave(f, columnName.toLatin1().constData()), code);
    }

    // Each pair is a group of its own: a choice in one leaves the others.
    void choosingInOnePairLeavesTheOthers()
    {
        frmIssuOfDRc& f = OpenIssue();
        f.optLAOrdSurveyor[0]->setValue(true);
        f.OPTLadSituatedAt[0]->setValue(true);
        f.IsReservationInc[1]->setValue(true);
        // If the pairs shared one exclusive group, setting IsReservationInc(1) would have cleared
        // these two.
        QVERIFY(f.optLAOrdSurveyor[0]->value());
        QVERIFY(f.OPTLadSituatedAt[0]->value());
        QCOMPARE(valueAfterSave(f, "IsAchitectorSurveyor"), QStringLiteral("LA"));
        QCOMPARE(SectionValues(mdlProject::strIssueOfDRCXML, "ISSUEOFDRC").value(column("LadSituatedAt") - 1),
                 QStringLiteral("REC"));
    }

    void textsAndListsAreTrimmedAndDatesWrittenDayFirst()
    {
        frmIssuOfDRc& f = OpenIssue();
        f.txtVillage->setText(QStringLiteral("  Mhasrul  Gaon  "));
        f.txtOwnersName->setText(QStringLiteral("  A. Rao, B. Rao "));
        // The list starts at "Sector 1", so index 10 is "Sector 11", its eleventh and last entry.
        f.cboSector->setListIndex(10);
        f.cmbProposedReservation->setListIndex(1);
        f.DTPAcquisitionDate->setValue(QDate(2024, 3, 5));
        ClickSave(f);
        const QStringList values = SectionValues(mdlProject::strIssueOfDRCXML, "ISSUEOFDRC");
        // Only the ends are trimmed; the double space inside the village name stays.
        QCOMPARE(values.value(column("Village") - 1), QStringLiteral("Mhasrul  Gaon"));
        QCOMPARE(values.value(column("OwnerName") - 1), QStringLiteral("A. Rao, B. Rao"));
        QCOMPARE(values.value(column("Sector") - 1), QStringLiteral("Sector 11"));
        QCOMPARE(values.value(column("ProposedReservation") - 1), QStringLiteral("Garden"));
        // 5 March 2024 is written day first, as 05/03/2024.
        QCOMPARE(values.value(column("AcquisitionDate") - 1), QStringLiteral("05/03/2024"));
    }

    void listsOfferTheirEntriesAndStartWithNoneChosen()
    {
        frmIssuOfDRc& f = OpenIssue();
        QCOMPARE(f.cmbDrcZone->listCount(), 2);
        QCOMPARE(f.cboSector->listCount(), 11);
        QCOMPARE(f.cboSector->list(0), QStringLiteral("Sector 1"));
        QCOMPARE(f.cmbProposedReservation->list(0), QStringLiteral("Road"));
        // None of the three lists can be typed into, and none has a choice until the user makes
        // one. All six option buttons also start cleared.
        for (ComboBox* list : {f.cmbDrcZone, f.cboSector, f.cmbProposedReservation}) {
            QCOMPARE(list->listIndex(), -1);
            QVERIFY(!list->isEditable());
        }
        for (OptionButton* b : {f.optLAOrdSurveyor[0], f.optLAOrdSurveyor[1], f.IsReservationInc[0],
                                f.IsReservationInc[1], f.OPTLadSituatedAt[0], f.OPTLadSituatedAt[1]})
            QVERIFY(!b->value());
    }

    // Every box takes at most its column's width, so no value is cut from
    // the record; typing and pasting stop at the width.
    void everyBoxTakesAtMostItsColumnsWidth()
    {
        frmIssuOfDRc& f = OpenIssue();
        const QList<TDR::Column>& columns = TDR::IssueOfDRCRecord();
        // Pairs each box with its record column. The expected maximum length is read from the
        // column's width, so a change to the record layout is followed here too.
        const QList<std::pair<const char*, const char*>> boxes{
            {"txtInwardNo", "InwardNo"}, {"txtVillage", "Village"}, {"txtApplicantAddress", "ApplicantAddress"},
            {"txtEnggLicenceNo", "LicenceNumber"}, {"txtFSICompensationArea", "FSICompensationArea"}};
        for (const auto& [box, name] : boxes) {
            const int width = columns[column(name) - 1].width;
            QCOMPARE(static_cast<TextBox*>(f.control(box))->maxLength(), width);
        }
        // The owner's name box is checked against a fixed 100 instead.
        QCOMPARE(f.txtOwnersName->maxLength(), 100);

        f.txtInwardNo->setFocus();
        // Typing 60 characters into the inward number box leaves 50. Pasting 150 into the owner's
        // name leaves 100, and all 100 reach the section.
        QTest::keyClicks(f.txtInwardNo, QString(60, QLatin1Char('7')));
        QCOMPARE(f.txtInwardNo->text().size(), 50);
        f.txtOwnersName->setFocus();
        PasteText(f.txtOwnersName, QString(150, QLatin1Char('o')));
        QCOMPARE(f.txtOwnersName->text().size(), 100);
        QCOMPARE(valueAfterSave(f, "OwnerName"), QString(100, QLatin1Char('o')));
    }

    // Markup characters are escaped once, so the proposal file stays
    // readable and gives the values back as typed; opening the file keeps
    // the section as saved until the window saves a new one.
    void valuesAreEscapedOnceAndComeBackFromTheProposalFile()
    {
        // Starts from a proposal whose other sections are filled, so the file written below holds
        // a whole proposal.
        QVERIFY(StartFilledProposal());
        frmIssuOfDRc& f = OpenIssue();
        f.txtInwardNo->setText(QStringLiteral("A&B <1> &amp;"));
        f.txtApplicantName->setText(QStringLiteral("Shah & Sons \"Ltd\""));
        f.txtOwnersName->setText(QStringLiteral("D\u00e9vi \u20b9"));
        ClickSave(f);
        const QString saved = mdlProject::strIssueOfDRCXML;
        // Each markup character is escaped once, so the typed "&amp;" becomes "&amp;amp;". Reading
        // the file back therefore gives the typed text, entity included.
        QVERIFY(saved.startsWith("<ISSUEOFDRC>A&amp;B &lt;1&gt; &amp;amp;#"));

        QTemporaryDir dir;
        // Writes the proposal into a temporary directory and returns the ISSUEOFDRC text read back
        // from it. The directory is removed when the test ends.
        const QString text = SavedAndReopened(dir.filePath(QStringLiteral("drc.xml")), QStringLiteral("ISSUEOFDRC"));
        const QStringList back = text.split(QLatin1Char('#'));
        QCOMPARE(back.size(), 33);
        QCOMPARE(back.value(0), QStringLiteral("A&B <1> &amp;"));
        QCOMPARE(back.value(column("ApplicantName") - 1), QStringLiteral("Shah & Sons \"Ltd\""));
        QCOMPARE(back.value(column("OwnerName") - 1), QStringLiteral("D\u00e9vi \u20b9"));
        // After reopening, the section matches the saved text exactly, while the window itself
        // opens empty.
        QCOMPARE(mdlProject::strIssueOfDRCXML, saved);
        QCOMPARE(OpenIssue().txtInwardNo->text(), QString());
    }

    void aSecondSaveReplacesTheSectionAndTheRecord()
    {
        frmIssuOfDRc& f = OpenIssue();
        f.txtInwardNo->setText(QStringLiteral("first"));
        ClickSave(f);
        // Keeps the first record pointer, to show that the second save builds a new record rather
        // than adding a row to the old one.
        const RecordTableRef firstRecord = TDR::rsIssueOfDRC;
        f.txtInwardNo->setText(QStringLiteral("second"));
        ClickSave(f);
        QVERIFY(TDR::rsIssueOfDRC != firstRecord);
        QCOMPARE(TDR::rsIssueOfDRC->recordCount(), 1);
        QVERIFY(mdlProject::strIssueOfDRCXML.startsWith("<ISSUEOFDRC>second#"));
        // A single opening tag shows the section was replaced, not appended.
        QCOMPARE(mdlProject::strIssueOfDRCXML.count("<ISSUEOFDRC>"), 1);
    }

    // --- keys ---------------------------------------------------------------------

    void enterWalksTheFirstTabAndLeadsIntoTheSecond()
    {
        frmIssuOfDRc& f = OpenIssue();
        // Expects twenty-five Return presses from txtCSCTSNo. Each option button is a stop of its
        // own, IsReservationInc(1) comes before IsReservationInc(0), and the last press crosses
        // onto the second tab at txtTotalAreaOfLand.
        const QStringList expected{
            "txtVillage",     "txtApplicantName",   "txtApplicantAddress", "txtOwnersName",
            "optLAOrdSurveyor(0)", "optLAOrdSurveyor(1)", "txtEnggName", "txtEnggAddress",
            "txtEnggLicenceNo", "DTPLiIssueDate",  "DTPValidUpto",        "txtCertificateNo",
            "DTPicker1",      "txtLandAreaNOCObtain", "txtClearanceNo",    "DTPicker2",
            "IsReservationInc(1)", "IsReservationInc(0)", "txtReservationSerialNo", "OPTLadSituatedAt(0)",
            "OPTLadSituatedAt(1)", "cmbDrcZone",  "cboSector",           "txtFSIZone",
            "txtTotalAreaOfLand"};
        f.txtCSCTSNo->setFocus();
        QTRY_VERIFY(f.txtCSCTSNo->hasFocus());
        QStringList walked;
        for (int i = 0; i < expected.size(); ++i) {
            // Each press waits until the focus name changes before recording it, so a focus move
            // that arrives late is not missed or recorded twice.
            const QString before = FocusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(FocusName() != before);
            walked << FocusName();
        }
        QCOMPARE(walked, expected);
        QCOMPARE(f.SSTab1->tab(), 1);
    }

    void enterDoesNotChangeTheFieldItLeaves()
    {
        frmIssuOfDRc& f = OpenIssue();
        f.txtOwnersName->setFocus();
        QTRY_VERIFY(f.txtOwnersName->hasFocus());
        QTest::keyClicks(f.txtOwnersName, "A. Rao");
        QTest::keyClick(f.txtOwnersName, Qt::Key_Return);
        QTRY_COMPARE(FocusName(), QStringLiteral("optLAOrdSurveyor(0)"));
        // Return moves the focus without adding anything to the text it leaves.
        QCOMPARE(f.txtOwnersName->text(), QStringLiteral("A. Rao"));
    }

    void f3ShowsTheOtherTabWithTheFocusOnItsFirstField_data()
    {
        // The rows start F3 from a field on the first tab and from the tab panel itself.
        QTest::addColumn<QString>("from");
        QTest::newRow("from a field") << "txtVillage";
        QTest::newRow("from the tab panel") << "SSTab1";
    }
    void f3ShowsTheOtherTabWithTheFocusOnItsFirstField()
    {
        QFETCH(QString, from);
        frmIssuOfDRc& f = OpenIssue();
        QWidget* start = f.control(from)->widget();
        start->setFocus();
        QTRY_VERIFY(start->hasFocus());
        QTest::keyClick(start, Qt::Key_F3);
        QCOMPARE(f.SSTab1->tab(), 1);
        // F3 toggles between the two tabs and focuses the first field of the tab it shows:
        // txtTotalAreaOfLand on the second, txtCSCTSNo on the first.
        QTRY_COMPARE(FocusName(), QStringLiteral("txtTotalAreaOfLand"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QCOMPARE(f.SSTab1->tab(), 0);
        QTRY_COMPARE(FocusName(), QStringLiteral("txtCSCTSNo"));
    }

    void everyInputIsAnnouncedWithItsCaption()
    {
        frmIssuOfDRc& f = OpenIssue();
        // InputByCaption finds the input that a caption label names on the window's surface. The
        // reservation group frame carries its question as its accessible name instead.
        QCOMPARE(InputByCaption(f.surface(), QStringLiteral("Inward Number :")), f.txtInwardNo);
        QCOMPARE(InputByCaption(f.surface(), QStringLiteral("Name(s) of the owner(s) :")), f.txtOwnersName);
        QCOMPARE(InputByCaption(f.surface(), QStringLiteral("Sector in which land is situated :")), f.cboSector);
        QCOMPARE(AccessibleName(f.fraIsReservationInc),
                 QStringLiteral("Whether the reservation is included in the prior list finalized by the mun. "
                                "Commisioner :"));
    }
};

QTEST_MAIN(TestDrcIssue)
#include "tst_drcissue.moc"
