/*
 * Drives the DRC Utilisation window through Qt Test and checks the UTILIZATIONDRC section that
 * Save writes into mdlProject::strUtilisationDRCXML, along with the TDR::rsUtilisationDRC record.
 * The section holds 37 '#'-separated values. init starts each test from a clean proposal, and
 * OpenUtilisation reaches the window through its hidden menu handler. Values only splits the
 * section as last saved, so a test clicks Save first. Four figure boxes show their amount in words
 * while typing and are regrouped when the focus leaves; the saved value is whatever the figure box
 * holds at the moment of saving.
 */
#include "DrcTestSupport.h"
#include "certificates/TDR.h"
#include "certificates/frmDRCUtilisationForm.h"

#include <QLabel>

#include <algorithm>

using namespace drctest;

namespace {

frmDRCUtilisationForm& OpenUtilisation()
{
    // Calls the hidden menu entry's handler. The returned reference stays in use after the window
    // is hidden and opened again.
    return Opened<frmDRCUtilisationForm>(&mdiInterface::mnuDCRUtilization_Click);
}

QStringList Values()
{
    // Reads without saving, so the result is the section from the last Save. Index i holds column
    // i + 1.
    return SectionValues(mdlProject::strUtilisationDRCXML, QStringLiteral("UTILIZATIONDRC"));
}

} // namespace

class TestDrcUtilisation : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Clears the section, the record and the window before each test, then lets the queued
        // events run.
        mdlProject::StartCleanProposal();
        QCoreApplication::processEvents();
    }

    void menuEntryIsHiddenAndItsHandlerShowsTheWindowAtTheTopLeft()
    {
        mdiInterface& main = MainWindow();
        // The menu entry is hidden and disabled; only its handler shows the window.
        QVERIFY(!main.mnuDCRUtilization->isVisible());
        QVERIFY(!main.mnuDCRUtilization->isEnabled());
        frmDRCUtilisationForm& f = OpenUtilisation();
        QVERIFY(f.isVisible());
        QCOMPARE(f.Top(), 0);
        QCOMPARE(f.Left(), 0);
        QCOMPARE(f.lblSelectExtract->text(), QStringLiteral("DRC Utilzation Form"));
        QCOMPARE(f.SSTab1->count(), 3);
        QCOMPARE(f.SSTab1->tabText(0), QStringLiteral("Transferor's Particular "));
        QCOMPARE(f.SSTab1->tabText(2), QStringLiteral("Particulars of person(s) utilizing DRC"));
        QCOMPARE(ctl::BackColor(f.fraHead), kHeader);
        // Each of the three tabs carries its own Esc, F3 and F2 hint labels, indexed by tab.
        for (int tab = 0; tab < 3; ++tab) {
            QCOMPARE(f.lblEsc[tab]->text(), QStringLiteral("Press {Esc} for Close"));
            QCOMPARE(f.lblToggle[tab]->text(), QStringLiteral("Press {F3} for Toggle"));
            QCOMPARE(f.lblSave[tab]->text(), QStringLiteral("Press {F2} for Save"));
        }
    }

    // Each of the five numbered lines is captioned by its number and
    // announced to screen readers by what it holds and that number.
    void numberedFieldsAreCaptionedAndNamed_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("name");
        QTest::newRow("transferors") << "txtTransferorName" << "Transferor's name in full";
        QTest::newRow("persons utilizing") << "txtTransfareeName" << "Name in full of the person utilizing";
        QTest::newRow("folios") << "txtFolioNumber" << "Folio number";
    }
    void numberedFieldsAreCaptionedAndNamed()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, name);
        frmDRCUtilisationForm& f = OpenUtilisation();
        for (int i = 1; i <= 5; ++i) {
            // The prefix plus a number from 1 to 5 names each box. For example, txtTransfareeName2
            // must be announced as "Name in full of the person utilizing (2)".
            const QString control = prefix + QString::number(i);
            Control* c = f.control(control);
            QWidget* box = c ? c->widget() : nullptr;
            QVERIFY2(box, qPrintable(control));
            QCOMPARE(box->accessibleName(), QStringLiteral("%1 (%2)").arg(name).arg(i));
            // The caption is searched for among all labels under the box's parent. It must have
            // the box as its buddy and read "(i)".
            const QList<QLabel*> captions = box->parentWidget()->findChildren<QLabel*>();
            const bool captioned = std::any_of(captions.begin(), captions.end(), [&](QLabel* l) {
                return l->buddy() == box && l->text() == QStringLiteral("(%1)").arg(i);
            });
            QVERIFY2(captioned, qPrintable(control));
        }
    }

    void untouchedWindowSavesTheGoldenSection()
    {
        frmDRCUtilisationForm& f = OpenUtilisation();
        const msg::Request box = ClickSave(f);
        // The untouched window still gives 37 fields with Today() in its three date places, and
        // the record has 37 columns to match.
        const QString expected =
            QStringLiteral("<UTILIZATIONDRC>####################%1#####%1###########%1</UTILIZATIONDRC>").arg(Today());
        QCOMPARE(mdlProject::strUtilisationDRCXML, expected);
        QCOMPARE(box.prompt, expected);
        QCOMPARE(box.style, int(msg::vbOKOnly));
        QCOMPARE(TDR::rsUtilisationDRC->columnCount(), 37);
    }

    // Dates are written day first, whatever the picker shows; the boxes
    // without a column stay out of the record.
    void datesAreWrittenDayFirstAndUnrecordedBoxesStayOut()
    {
        frmDRCUtilisationForm& f = OpenUtilisation();
        // The three recorded dates land at indices 20, 25 and 36, each written day first; 9
        // January 2022 becomes 09/01/2022.
        f.DTPTransfareeDate->setValue(QDate(2022, 1, 9));
        f.DTPApprovalDate->setValue(QDate(2022, 2, 10));
        f.DTPReceiptDate->setValue(QDate(2022, 3, 11));
        // DTPicker1 has no column, so its 1999 date must not appear, and neither may the text of
        // the three unrecorded boxes.
        f.DTPicker1->setValue(QDate(1999, 9, 9));
        for (TextBox* unrecorded : {f.txtBalanceArea, f.txtMMCAdminRegNo, f.txtDRCNameAddress1})
            unrecorded->setText(QStringLiteral("UNRECORDED"));
        f.txtDRCNumber->setText(QStringLiteral("  DRC/9  "));
        ClickSave(f);
        const QStringList values = Values();
        QCOMPARE(values.size(), 37);
        // The DRC number loses its outer spaces.
        QCOMPARE(values[0], QStringLiteral("DRC/9"));
        QCOMPARE(values[20], QStringLiteral("09/01/2022"));
        QCOMPARE(values[25], QStringLiteral("10/02/2022"));
        QCOMPARE(values[36], QStringLiteral("11/03/2022"));
        QVERIFY(!mdlProject::strUtilisationDRCXML.contains(QStringLiteral("UNRECORDED")));
        QVERIFY(!mdlProject::strUtilisationDRCXML.contains(QStringLiteral("09/09/1999")));
    }

    // --- figures and words ----------------------------------------------------------

    void figuresAreShownInWordsAndRegionalFormOnLeaving_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("wordsWhileTyping");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("wordsAfter");
        // column is the 1-based record position the figure is saved at: 11 to 14 for the four
        // boxes.
        QTest::addColumn<int>("column");
        QTest::newRow("area to be utilised")
            << "txtAreaUtilizeFigure" << "txtAreaUtilizedToWords" << "1234.5"
            << "One Thousand Two Hundred Thirty Four Point Five sq. mtrs." << "1,234.50"
            << "One Thousand Two Hundred Thirty Four Point Fifty sq. mtrs." << 11;
        // Consideration reads in rupees and paise. With no decimals typed, nothing stands between
        // "Rupees" and "Paise" until leaving adds " Zero ".
        QTest::newRow("consideration")
            << "txtConsiderationRs" << "txtConsiderationRsWord" << "1234"
            << "One Thousand Two Hundred Thirty Four Rupees Paise" << "1,234.00"
            << "One Thousand Two Hundred Thirty Four Rupees  Zero  Paise" << 12;
        QTest::newRow("consideration in lakhs")
            << "txtConsiderationRs" << "txtConsiderationRsWord" << "1234567.5"
            << "Twelve Lakhs  Thirty Four Thousand Five Hundred Sixty Seven Rupees  Five Paise" << "12,34,567.50"
            << "Twelve Lakhs  Thirty Four Thousand Five Hundred Sixty Seven Rupees  Fifty Paise" << 12;
        // 12.05 is already in regional form, so leaving changes neither the figure nor the words.
        QTest::newRow("balance built-up area")
            << "txtBalanceBuiltUpAreaFig" << "txtBalanceBuiltUpAreaWord" << "12.05"
            << "Twelve Point Zero Five sq. mtrs." << "12.05" << "Twelve Point Zero Five sq. mtrs." << 13;
        // 0.5 has no whole part in words, so the words start with a space: " Point Five", then "
        // Point Fifty" once the figure becomes 0.50.
        QTest::newRow("balance area after utilisation")
            << "txtBalanceDrcAreaFig" << "txtBalanceDrcAreaWords" << "0.5"
            << " Point Five sq. mtrs." << "0.50" << " Point Fifty sq. mtrs." << 14;
    }
    void figuresAreShownInWordsAndRegionalFormOnLeaving()
    {
        QFETCH(QString, figure);
        QFETCH(QString, words);
        QFETCH(QString, typed);
        QFETCH(QString, wordsWhileTyping);
        QFETCH(QString, shown);
        QFETCH(QString, wordsAfter);
        QFETCH(int, column);
        frmDRCUtilisationForm& f = OpenUtilisation();
        Control* box = f.control(figure);
        Control* wordsBox = f.control(words);
        Type(box->widget(), typed);
        QCOMPARE(wordsBox->controlText(), wordsWhileTyping);
        QTest::keyClick(box->widget(), Qt::Key_Tab);
        QTRY_COMPARE(box->controlText(), shown);
        QCOMPARE(wordsBox->controlText(), wordsAfter);
        // The words box is disabled, so it cannot be focused or typed into.
        QVERIFY(!wordsBox->widget()->isEnabled());
        ClickSave(f);
        // The saved value is the regrouped figure. The words, trimmed of the leading space the 0.5
        // row has, must not appear in the section.
        QCOMPARE(Values().value(column - 1), shown);
        QVERIFY(!mdlProject::strUtilisationDRCXML.contains(wordsAfter.trimmed()));
    }

    // The words of a long figure are shown whole, from their start.
    void longWordsAreShownWhole_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("words");
        QTest::newRow("area to be utilised") << "txtAreaUtilizeFigure" << "txtAreaUtilizedToWords";
        QTest::newRow("consideration") << "txtConsiderationRs" << "txtConsiderationRsWord";
        QTest::newRow("balance built-up area") << "txtBalanceBuiltUpAreaFig" << "txtBalanceBuiltUpAreaWord";
        QTest::newRow("balance area after utilisation") << "txtBalanceDrcAreaFig" << "txtBalanceDrcAreaWords";
    }
    void longWordsAreShownWhole()
    {
        QFETCH(QString, figure);
        QFETCH(QString, words);
        frmDRCUtilisationForm& f = OpenUtilisation();
        TypeAndLeave(f.control(figure)->widget(), QStringLiteral("999999999.99"));
        // The words boxes are TextArea controls; if one is not, the cast gives null and the test
        // stops.
        auto* wordsBox = dynamic_cast<TextArea*>(f.control(words));
        QVERIFY(wordsBox);
        QVERIFY(wordsBox->text().startsWith(QStringLiteral("Ninety Nine Crore")));
        QVERIFY(ShowsAllOf(wordsBox));
    }

    void theBalanceAreaIsReformattedWithoutWords()
    {
        frmDRCUtilisationForm& f = OpenUtilisation();
        TypeAndLeave(f.txtBalanceArea, QStringLiteral("250.755"));
        // The balance area has no words box, but it is still rounded to two decimals on leaving:
        // 250.755 becomes 250.76.
        QCOMPARE(f.txtBalanceArea->text(), QStringLiteral("250.76"));
    }

    // A figure column holds 20 characters: the box takes no more, and a
    // number whose regional form would be longer stays as typed.
    void figuresKeepWithinTheirColumn()
    {
        frmDRCUtilisationForm& f = OpenUtilisation();
        QCOMPARE(f.txtConsiderationRs->maxLength(), 20);
        // Of the 25 digits typed, the box keeps the first 20. Grouping those 20 digits and adding
        // decimals would pass 20 characters, so the digits stay as typed and are saved at column
        // 12.
        TypeAndLeave(f.txtConsiderationRs, QStringLiteral("1234567890123456789012345"));
        QCOMPARE(f.txtConsiderationRs->text(), QStringLiteral("12345678901234567890"));
        ClickSave(f);
        QCOMPARE(Values().value(11), QStringLiteral("12345678901234567890"));
    }

    // --- keys ---------------------------------------------------------------------

    // F2 saves with the focus still in the figure box, so the figure is
    // saved as typed; a click on Save moves the focus first.
    void f2SavesTheFigureAsTypedAndTheButtonAfterReformatting()
    {
        frmDRCUtilisationForm& f = OpenUtilisation();
        testsupport::ScriptedMessages msgs;
        Type(f.txtAreaUtilizeFigure, QStringLiteral("1234.5"));
        // F2 saves without moving the focus out, so "1234.5" is saved unformatted and one message
        // is shown. Clicking Save then takes the focus, the figure is regrouped, and the second
        // save holds "1,234.50".
        QTest::keyClick(f.txtAreaUtilizeFigure, Qt::Key_F2);
        QCOMPARE(msgs.shown().size(), 1);
        QCOMPARE(Values().value(10), QStringLiteral("1234.5"));
        ClickSave(f);
        QCOMPARE(Values().value(10), QStringLiteral("1,234.50"));
    }

    void escHidesTheWindowAndKeepsItsEntries()
    {
        frmDRCUtilisationForm& f = OpenUtilisation();
        Type(f.txtLoggedBy, QStringLiteral("clerk"));
        // Esc hides the window without unloading it. Reopening finds the text, with tab index 2
        // still selected.
        QTest::keyClick(f.txtLoggedBy, Qt::Key_Escape);
        QVERIFY(f.isLoaded());
        QVERIFY(!f.isVisible());
        OpenUtilisation();
        QCOMPARE(f.txtLoggedBy->text(), QStringLiteral("clerk"));
        QCOMPARE(f.SSTab1->tab(), 2);
    }

    void hintLabelsActAsTheirKeys_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("tab 0") << 0;
        QTest::newRow("tab 1") << 1;
        QTest::newRow("tab 2") << 2;
    }
    void hintLabelsActAsTheirKeys()
    {
        QFETCH(int, tab);
        frmDRCUtilisationForm& f = OpenUtilisation();
        testsupport::ScriptedMessages msgs;
        // Each row selects its tab first, and processEvents lets the switch settle before that
        // tab's label is clicked.
        f.SSTab1->setTab(tab);
        QCoreApplication::processEvents();
        QTest::mouseClick(f.lblToggle[tab], Qt::LeftButton);
        // The Toggle label steps to the next tab, wrapping, so from tab 2 it goes to 0.
        QCOMPARE(f.SSTab1->tab(), (tab + 1) % 3);
        f.SSTab1->setTab(tab);
        QCoreApplication::processEvents();
        QTest::mouseClick(f.lblSave[tab], Qt::LeftButton);
        // The Save label saves and shows one message, and the Esc label then hides the window.
        QCOMPARE(msgs.shown().size(), 1);
        QVERIFY(mdlProject::strUtilisationDRCXML.startsWith(QStringLiteral("<UTILIZATIONDRC>")));
        QTest::mouseClick(f.lblEsc[tab], Qt::LeftButton);
        QVERIFY(!f.isVisible());
    }

    void f3GoesRoundTheThreeTabs()
    {
        frmDRCUtilisationForm& f = OpenUtilisation();
        f.txtDRCNumber->setFocus();
        QTRY_VERIFY(f.txtDRCNumber->hasFocus());
        // From tab 0, each F3 steps one tab on and focuses that tab's first field. The third press
        // wraps back to tab 0, whose first field is txtTransferorFolioNo, not txtDRCNumber where
        // the walk began.
        const QStringList firstFields{"txtTransfareeName1", "txtMMCAdminRegNo", "txtTransferorFolioNo"};
        for (int i = 0; i < firstFields.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
            QCOMPARE(f.SSTab1->tab(), (i + 1) % 3);
            QTRY_COMPARE(FocusName(), firstFields[i]);
        }
    }

    void enterInTheLastFieldOfATabLeadsIntoTheNext_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("nextTab");
        QTest::addColumn<QString>("first");
        QTest::newRow("balance area") << "txtBalanceArea" << 1 << "txtTransfareeName1";
        QTest::newRow("folio number (5)") << "txtFolioNumber5" << 2 << "txtMMCAdminRegNo";
    }
    void enterInTheLastFieldOfATabLeadsIntoTheNext()
    {
        QFETCH(QString, last);
        QFETCH(int, nextTab);
        QFETCH(QString, first);
        frmDRCUtilisationForm& f = OpenUtilisation();
        QWidget* box = f.control(last)->widget();
        // Typing "5" first gives the field some content before Return is pressed.
        Type(box, QStringLiteral("5"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(f.SSTab1->tab(), nextTab);
        QTRY_COMPARE(FocusName(), first);
    }

    void enterWalksTheFiguresPassingOverTheWords()
    {
        frmDRCUtilisationForm& f = OpenUtilisation();
        const QStringList expected{"txtConsiderationRs", "txtBalanceBuiltUpAreaFig", "txtBalanceDrcAreaFig",
                                   "txtBalanceArea"};
        // Focuses the area figure with nothing typed. Each Return then goes to the next figure,
        // never to a words box, and the walk ends on txtBalanceArea.
        Type(f.txtAreaUtilizeFigure, QString());
        QStringList walked;
        for (int i = 0; i < expected.size(); ++i) {
            const QString before = FocusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(FocusName() != before);
            walked << FocusName();
        }
        QCOMPARE(walked, expected);
    }

    // --- the proposal ---------------------------------------------------------------

    void valuesComeBackFromTheProposalFileAsTyped()
    {
        QVERIFY(StartFilledProposal());
        frmDRCUtilisationForm& f = OpenUtilisation();
        f.txtFullAddress->setText(QStringLiteral("Plot <7> & \"Sai\" Nagar"));
        f.txtTransferorName1->setText(QStringLiteral("R&D"));
        ClickSave(f);
        QTemporaryDir dir;
        const QString text = SavedAndReopened(dir.filePath(QStringLiteral("drc.xml")), QStringLiteral("UTILIZATIONDRC"));
        // All 37 values come back. Index 2 is transferor name 1 and index 33 is the full address,
        // both with their markup characters as typed.
        const QStringList back = text.split(QLatin1Char('#'));
        QCOMPARE(back.size(), 37);
        QCOMPARE(back.value(2), QStringLiteral("R&D"));
        QCOMPARE(back.value(33), QStringLiteral("Plot <7> & \"Sai\" Nagar"));
    }

    void aNewProposalClearsTheSectionAndTheWindow()
    {
        frmDRCUtilisationForm& f = OpenUtilisation();
        f.txtDRCNumber->setText(QStringLiteral("DRC/1"));
        ClickSave(f);
        mdlProject::StartCleanProposal();
        // The clean start empties the section, the record pointer and the window's entries.
        QVERIFY(mdlProject::strUtilisationDRCXML.isEmpty());
        QVERIFY(!TDR::rsUtilisationDRC);
        QCOMPARE(OpenUtilisation().txtDRCNumber->text(), QString());
    }
};

QTEST_MAIN(TestDrcUtilisation)
#include "tst_drcutilisation.moc"
