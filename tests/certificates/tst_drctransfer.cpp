/*
 * Drives the DRC Transfer window through Qt Test and checks the TRANSFERDRC section that Save
 * writes into mdlProject::strDRCTransferXML, along with the TDR::rsDRCTransfer record. The section
 * splits on '#' into 33 values. init starts every test from a clean proposal, OpenTransfer reaches
 * the window through its hidden menu handler, and SavedValues clicks Save before splitting the
 * section. Most tests cover the balance area box: the words shown beside it while typing, its
 * regional grouping once the focus leaves, and the cases where the typed text is kept as it is.
 * Other tests walk the focus with Return and F3 across the two tabs.
 */
#include "DrcTestSupport.h"
#include "certificates/TDR.h"
#include "certificates/frmDRCTransfer.h"

#include <QLabel>

#include <algorithm>

using namespace drctest;

namespace {

frmDRCTransfer& OpenTransfer()
{
    // Calls the hidden menu entry's handler. The reference it returns is kept and reused after
    // reopening.
    return Opened<frmDRCTransfer>(&mdiInterface::mnuDcrTransForm_Click);
}

QStringList SavedValues(frmDRCTransfer& f)
{
    // Clicks Save first, so the values reflect the entries as they stand. Callers index the list
    // from 0, one below the column position.
    ClickSave(f);
    return SectionValues(mdlProject::strDRCTransferXML, QStringLiteral("TRANSFERDRC"));
}

} // namespace

class TestDrcTransfer : public QObject {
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
        QVERIFY(!main.mnuDcrTransForm->isVisible());
        QVERIFY(!main.mnuDcrTransForm->isEnabled());
        frmDRCTransfer& f = OpenTransfer();
        QVERIFY(f.isVisible());
        QCOMPARE(f.Top(), 0);
        QCOMPARE(f.Left(), 0);
        QCOMPARE(f.lblSelectExtract->text(), QStringLiteral("DRC Transfer Form"));
        QCOMPARE(f.SSTab1->tabText(0), QStringLiteral("Tab 0"));
        QCOMPARE(f.SSTab1->tabText(1), QStringLiteral("Tab 1"));
        QCOMPARE(f.SSTab1->tab(), 0);
    }

    // Each of the five numbered lines is captioned by its number and
    // announced to screen readers by what it holds and that number.
    void numberedFieldsAreCaptionedAndNamed_data()
    {
        // The prefix plus a number from 1 to 5 names each box. For example, txtTransferorName3
        // must have the accessible name "Transferor's name in full (3)".
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("name");
        QTest::newRow("transferors") << "txtTransferorName" << "Transferor's name in full";
        QTest::newRow("transferees") << "txtTransfareeName" << "Transferee's name in full";
        QTest::newRow("folios") << "txtFolioNumber" << "Folio No.";
    }
    void numberedFieldsAreCaptionedAndNamed()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, name);
        frmDRCTransfer& f = OpenTransfer();
        for (int i = 1; i <= 5; ++i) {
            const QString control = prefix + QString::number(i);
            Control* c = f.control(control);
            // A missing control gives a null widget, which is reported with the control's name
            // instead of crashing on dereference.
            QWidget* box = c ? c->widget() : nullptr;
            QVERIFY2(box, qPrintable(control));
            QCOMPARE(box->accessibleName(), QStringLiteral("%1 (%2)").arg(name).arg(i));
            // The caption is searched for among all labels under the box's parent. It must have
            // the box as its buddy and read, for the third box, "(3)".
            const QList<QLabel*> captions = box->parentWidget()->findChildren<QLabel*>();
            const bool captioned = std::any_of(captions.begin(), captions.end(), [&](QLabel* l) {
                return l->buddy() == box && l->text() == QStringLiteral("(%1)").arg(i);
            });
            QVERIFY2(captioned, qPrintable(control));
        }
    }

    void untouchedWindowSavesTheGoldenSection()
    {
        frmDRCTransfer& f = OpenTransfer();
        const msg::Request box = ClickSave(f);
        // The untouched window still gives 33 fields, with Today() in its three date places.
        const QString expected =
            QStringLiteral("<TRANSFERDRC>################%1#####%1###########%1</TRANSFERDRC>").arg(Today());
        QCOMPARE(mdlProject::strDRCTransferXML, expected);
        QCOMPARE(box.prompt, expected);
        QCOMPARE(box.style, int(msg::vbOKOnly));
        QCOMPARE(TDR::rsDRCTransfer->recordCount(), 1);
    }

    // The second tab fills columns 24 to 33; the witness, the letter's
    // registration and the name to return the certificates to are not
    // recorded, nor are the words.
    void secondTabFillsTheLastColumnsAndUnrecordedBoxesStayOut()
    {
        frmDRCTransfer& f = OpenTransfer();
        const QList<TextBox*> secondTab{f.txtFolioNumber1, f.txtFolioNumber2, f.txtFolioNumber3, f.txtFolioNumber4,
                                        f.txtFolioNumber5, f.txtLoggedBy, f.txtFullAddress, f.txtDRCNameAddress,
                                        f.txtVideReceiptNo};
        // The nine boxes get " v24 " to " v32 ", so after trimming, values[23 + i] must read "v24"
        // to "v32". For i = 0, "v24" sits at index 23, column 24.
        for (int i = 0; i < secondTab.size(); ++i)
            secondTab[i]->setText(QStringLiteral(" v%1 ").arg(24 + i));
        f.DTPReceiptDate->setValue(QDate(2023, 11, 30));
        for (TextBox* unrecorded : {f.Text1, f.Text3, f.Text4, f.Text5})
            unrecorded->setText(QStringLiteral("UNRECORDED"));
        f.txtTotalBalanceAreaFigure->setText(QStringLiteral("75"));
        const QStringList values = SavedValues(f);
        QCOMPARE(values.size(), 33);
        for (int i = 0; i < secondTab.size(); ++i)
            QCOMPARE(values[23 + i], QStringLiteral("v%1").arg(24 + i));
        // The receipt date closes the list at column 33, written day first.
        QCOMPARE(values[32], QStringLiteral("30/11/2023"));
        // The balance figure is the second value. Its words, which would start "Seventy", are
        // never saved.
        QCOMPARE(values[1], QStringLiteral("75"));
        QVERIFY(!mdlProject::strDRCTransferXML.contains(QStringLiteral("UNRECORDED")));
        QVERIFY(!mdlProject::strDRCTransferXML.contains(QStringLiteral("Seventy")));
    }

    // --- the balance area in figures and words ----------------------------------

    void wordsFollowTheTypingAndTheRegionalFormFollowsLeaving()
    {
        frmDRCTransfer& f = OpenTransfer();
        f.txtTotalBalanceAreaFigure->setFocus();
        QTRY_VERIFY(f.txtTotalBalanceAreaFigure->hasFocus());
        // While typing, the words follow the text as typed, so ".5" reads "Point Five".
        QTest::keyClicks(f.txtTotalBalanceAreaFigure, "1234.5");
        QCOMPARE(f.txtTotalBalanceAreaWords->text(),
                 QStringLiteral("One Thousand Two Hundred Thirty Four Point Five sq. mtrs."));
        QTest::keyClick(f.txtTotalBalanceAreaFigure, Qt::Key_Tab);
        // Leaving with Tab regroups the figure to two decimals, 1,234.50, and the words now read
        // the decimals as "Fifty". The saved value is the regrouped text.
        QTRY_COMPARE(f.txtTotalBalanceAreaFigure->text(), QStringLiteral("1,234.50"));
        QCOMPARE(f.txtTotalBalanceAreaWords->text(),
                 QStringLiteral("One Thousand Two Hundred Thirty Four Point Fifty sq. mtrs."));
        QCOMPARE(SavedValues(f).value(1), QStringLiteral("1,234.50"));

        // Clearing the figure leaves the last words shown.
        f.txtTotalBalanceAreaFigure->setText(QString());
        QCOMPARE(f.txtTotalBalanceAreaWords->text(),
                 QStringLiteral("One Thousand Two Hundred Thirty Four Point Fifty sq. mtrs."));
    }

    void lakhsAreGroupedAndReadAsLakhs()
    {
        frmDRCTransfer& f = OpenTransfer();
        TypeAndLeave(f.txtTotalBalanceAreaFigure, QStringLiteral("1234567"));
        // 1234567 is grouped in lakhs, 12,34,567.00: three digits at the end, then pairs. The
        // expected words keep their double spaces and trailing space exactly.
        QCOMPARE(f.txtTotalBalanceAreaFigure->text(), QStringLiteral("12,34,567.00"));
        QCOMPARE(f.txtTotalBalanceAreaWords->text(),
                 QStringLiteral("Twelve Lakhs  Thirty Four Thousand Five Hundred Sixty Seven Point Zero  sq. mtrs."));
    }

    // The words of a long figure are shown whole, from their start.
    void longWordsAreShownWhole()
    {
        frmDRCTransfer& f = OpenTransfer();
        TypeAndLeave(f.txtTotalBalanceAreaFigure, QStringLiteral("999999999.99"));
        // 999999999.99 reaches crores, and ShowsAllOf checks that the words box shows its whole
        // text.
        QVERIFY(f.txtTotalBalanceAreaWords->text().startsWith(QStringLiteral("Ninety Nine Crore")));
        QVERIFY(ShowsAllOf(f.txtTotalBalanceAreaWords));
    }

    void aFigureThatIsNoNumberStaysAsTyped()
    {
        frmDRCTransfer& f = OpenTransfer();
        TypeAndLeave(f.txtTotalBalanceAreaFigure, QStringLiteral("about 40"));
        // Text that does not parse as a number is left alone, and the words box says so.
        QCOMPARE(f.txtTotalBalanceAreaFigure->text(), QStringLiteral("about 40"));
        QCOMPARE(f.txtTotalBalanceAreaWords->text(), QStringLiteral("Non Numeric text  sq. mtrs."));
    }

    // A number whose regional form would not fit the box's width stays as
    // typed rather than losing digits.
    void aFigureWhoseRegionalFormWouldNotFitStaysAsTyped()
    {
        frmDRCTransfer& f = OpenTransfer();
        const QString digits = QStringLiteral("1234567890123456789012345678901234567890");
        TypeAndLeave(f.txtTotalBalanceAreaFigure, digits);
        // All forty digits stay in the box and are saved as typed.
        QCOMPARE(f.txtTotalBalanceAreaFigure->text(), digits);
        QCOMPARE(SavedValues(f).value(1), digits);
    }

    void theWordsBoxNeverTakesTheFocus()
    {
        frmDRCTransfer& f = OpenTransfer();
        // The words box is disabled, so Return from the figure skips it and lands on
        // txtTransferorFolioNo.
        QVERIFY(!f.txtTotalBalanceAreaWords->isEnabled());
        QCOMPARE(ctl::BackColor(f.txtTotalBalanceAreaWords), drc::WordsBackColor);
        f.txtTotalBalanceAreaFigure->setFocus();
        QTRY_VERIFY(f.txtTotalBalanceAreaFigure->hasFocus());
        QTest::keyClick(f.txtTotalBalanceAreaFigure, Qt::Key_Return);
        QTRY_COMPARE(FocusName(), QStringLiteral("txtTransferorFolioNo"));
    }

    // --- keys ---------------------------------------------------------------------

    // Every field of "Tab 0" in order (the words box passed over), then
    // folio number (1) on "Tab 1".
    void enterThroughTheFirstTabEndsOnFolioNumberOne()
    {
        frmDRCTransfer& f = OpenTransfer();
        // Expects twenty-five Return presses from txtDRCNumber. Text3 comes before Text1, and the
        // last press crosses onto "Tab 1".
        const QStringList expected{
            "txtTotalBalanceAreaFigure", "txtTransferorFolioNo", "txtTransferorName1", "txtTransferorName2",
            "txtTransferorName3", "txtTransferorName4", "txtTransferorName5", "txtAttestationName",
            "txtAttestationAddress", "Text3", "Text1", "txtTransfareeName1", "txtTransfareeName2",
            "txtTransfareeName3", "txtTransfareeName4", "txtTransfareeName5", "txtTransfareeExistingFolioNo",
            "DTPTransfareeDate", "txtTransfareePlace", "txtTransfareeCheckedBy", "txtRegTransferNo",
            "txtSingTalliedBy", "DTPApprovalDate", "txtApprovalPlace", "txtFolioNumber1"};
        f.txtDRCNumber->setFocus();
        QTRY_VERIFY(f.txtDRCNumber->hasFocus());
        QStringList walked;
        for (int i = 0; i < expected.size(); ++i) {
            const QString before = FocusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Waits for the focus name to change before recording it, so focus moves delivered
            // through the event loop are seen.
            QTRY_VERIFY(FocusName() != before);
            walked << FocusName();
        }
        QCOMPARE(walked, expected);
        QCOMPARE(f.SSTab1->tab(), 1);
    }

    void enterInTheApprovalNumberLeadsToTheSecondTab()
    {
        frmDRCTransfer& f = OpenTransfer();
        f.txtApprovalPlace->setFocus();
        QTRY_VERIFY(f.txtApprovalPlace->hasFocus());
        QTest::keyClick(f.txtApprovalPlace, Qt::Key_Return);
        // Return in the approval place switches the tab at once, while the focus follows through
        // the event loop.
        QCOMPARE(f.SSTab1->tab(), 1);
        QTRY_COMPARE(FocusName(), QStringLiteral("txtFolioNumber1"));
    }

    void f3TwiceReturnsToTheFirstTab()
    {
        frmDRCTransfer& f = OpenTransfer();
        f.txtTransfareePlace->setFocus();
        QTRY_VERIFY(f.txtTransfareePlace->hasFocus());
        // F3 from a field in the middle of "Tab 0" goes to txtFolioNumber1 on "Tab 1". F3 again
        // comes back to txtDRCNumber, the first field of "Tab 0".
        QTest::keyClick(f.txtTransfareePlace, Qt::Key_F3);
        QCOMPARE(f.SSTab1->tab(), 1);
        QTRY_COMPARE(FocusName(), QStringLiteral("txtFolioNumber1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QCOMPARE(f.SSTab1->tab(), 0);
        QTRY_COMPARE(FocusName(), QStringLiteral("txtDRCNumber"));
    }

    // F3 leaves a field as Tab does: a date half typed keeps the focus on
    // its tab, said; finished, F3 moves on.
    void f3FromAHalfTypedDateStaysOnItsTab()
    {
        // Captures the message boxes the window raises, so the test can count and read them.
        testsupport::ScriptedMessages msgs;
        frmDRCTransfer& f = OpenTransfer();
        f.DTPTransfareeDate->setValue(QDate(2024, 1, 10));
        f.DTPTransfareeDate->setFocus();
        QTRY_VERIFY(f.DTPTransfareeDate->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5/3/21"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QCOMPARE(msgs.prompts().size(), 1);
        // One message names the partial date, and neither the tab nor the focus moves.
        QVERIFY(msgs.prompts().first().startsWith(QStringLiteral("05/03/21 is not a date.")));
        QCOMPARE(f.SSTab1->tab(), 0);
        QTRY_COMPARE(FocusName(), QStringLiteral("DTPTransfareeDate"));

        // Typing on completes the date, so F3 now moves on. The date reads 5 March 2021, day
        // first, and no second message appears.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2021"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QCOMPARE(f.SSTab1->tab(), 1);
        QTRY_COMPARE(FocusName(), QStringLiteral("txtFolioNumber1"));
        QCOMPARE(f.DTPTransfareeDate->value().date(), QDate(2021, 3, 5));
        QCOMPARE(msgs.prompts().size(), 1);
    }

    void aNewProposalClearsTheSectionAndTheWindow()
    {
        frmDRCTransfer& f = OpenTransfer();
        f.txtDRCNumber->setText(QStringLiteral("DRC/1"));
        ClickSave(f);
        mdlProject::StartCleanProposal();
        // The clean start empties the section, the record pointer and the window's entries.
        QVERIFY(mdlProject::strDRCTransferXML.isEmpty());
        QVERIFY(!TDR::rsDRCTransfer);
        QCOMPARE(OpenTransfer().txtDRCNumber->text(), QString());
    }
};

QTEST_MAIN(TestDrcTransfer)
#include "tst_drctransfer.moc"
