// The payment window: amounts and the total, the field strings it hands to
// the writer, its refusals, pay mode, print and the clean start.

#include "AnnexureTestSupport.h"
#include "InputHelpers.h"
#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ProposalGenerator.h"
#include "ScriptedServices.h"
#include "application/PaymentRules.h"
#include "application/SectionLink.h"
#include "application/frmDocCheckList.h"
#include "application/frmPayDetail.h"
#include "platform/FormRegistry.h"
#include "platform/ReportFillers.h"

#include <QMdiArea>
#include <QTemporaryDir>
#include <QtTest>

using namespace annexuretest;
using namespace testsupport;
using namespace mdlProject;

namespace {

// Window tests start here; cleanup unloads the payment window after every test, so each call meets
// a freshly loaded window with none of the previous test's entries in its boxes.
frmPayDetail& ShownPayment() { return ShownChild<frmPayDetail>(); }

// Looks a box up by the control name a data row gives; a name that is missing, or names a control
// that is not a TextBox, stops the whole run with qFatal, so a misspelt row never reaches a null
// pointer.
TextBox* box(frmPayDetail& f, const QString& name)
{
    auto* b = dynamic_cast<TextBox*>(f.control(name));
    if (!b)
        qFatal("no box %s", qPrintable(name));
    return b;
}

// Types into a box as the user does and leaves it with Tab.
void typeAndLeave(TextBox* b, const QString& text)
{
    // Focus is set and awaited first because key clicks go to the focused widget and focus moves
    // arrive through events; the Tab then makes the box lose focus, which is when the window turns
    // typed text into an amount, e.g. typed 150 reads 150.00 once left.
    b->setFocus();
    QTRY_VERIFY(b->hasFocus());
    QTest::keyClicks(b, text);
    QTest::keyClick(b, Qt::Key_Tab);
    QTRY_VERIFY(!b->hasFocus());
}

// Empties a box as one user edit, select-all then Backspace, without leaving it: the amount and
// the total must already follow the edit, since callers check them with the focus still in the
// box.
void clearByKeys(TextBox* b)
{
    b->setFocus();
    QTRY_VERIFY(b->hasFocus());
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
}

// The saved payment as the window hands it to the application form, cut at $$ into 26 parts when
// saved: 9 to 11 hold the first visible row's area, rate and amount, 20 the grand total, 21 the
// pay mode, 22 the day, 23 to 25 the pay order number, bank and branch. Before any save the text
// is empty and the list holds one empty part.
QStringList payFields() { return forms::Text("frmAnnexureA", "txtPayDetail").split(QStringLiteral("$$")); }

// Same day format as the date part of the field string; a window whose picker was never set saves
// the current day, so the expectations compare against this.
QString today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

// The main window active, so that focus moves happen as for a user.
QWidget* ActiveMain()
{
    // Both calls are made because the focus checks of the menu-driven tests hold only while the
    // main window is the application's active window.
    QWidget* main = MainWindow();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    return main;
}

// The window stands in front of the other windows of the main window.
bool InFront(Form& f) { return Form::mdiArea()->activeSubWindow() == f.frameWidget() && f.isVisible(); }

} // namespace

// Checks the payment window in two layers: the rules in payment::, pure functions fed by data rows
// with no window, and the window itself, driven by keys, clicks and menu triggers. Window tests
// read back what a save leaves behind, the $$ field string on the application form and the
// second-set string strPayDetail2.
class TestPayDetail : public QObject {
    Q_OBJECT
private slots:
    // Every focus and mouse test needs the main window on screen, so the suite waits for it once
    // before the first test.
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(MainWindow())); }

    // Unloads the payment window, the application form and the document checklist, and resets the
    // proposal and the print flag, so no entry, field string or flag passes from one test to the
    // next; processEvents runs what the unloads queued before the next test begins.
    void cleanup()
    {
        frmPayDetail::instance().unload();
        frmAnnexureA::instance().unload();
        frmDocCheckList::instance().unload();
        proposal = {};
        blnPaymentReport = false;
        QCoreApplication::processEvents();
    }

    // --- the rules --------------------------------------------------------

    void formatAmount_data()
    {
        // Each row gives a typed text and how the window shows it: two decimals, no digit
        // grouping, a leading point gains a zero. 2.675 must show 2.68, where a plain double print
        // would give 2.67 since the nearest double lies just below 2.675. Text that is not one
        // number, such as 1.2.3 or abc, and the empty text come back unchanged.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole number") << "1875" << "1875.00";
        QTest::newRow("one decimal") << "12.5" << "12.50";
        QTest::newRow("leading point") << ".5" << "0.50";
        QTest::newRow("rounds half away") << "2.675" << "2.68";
        QTest::newRow("no grouping") << "1234567" << "1234567.00";
        QTest::newRow("empty stays empty") << "" << "";
        QTest::newRow("two points stay") << "1.2.3" << "1.2.3";
        QTest::newRow("words stay") << "abc" << "abc";
    }
    void formatAmount()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(payment::FormatAmount(text), shown);
    }

    void rowAmount_data()
    {
        // The amount of a row is area times rate without formatting: 150 by 12.5 gives 1875, and
        // already formatted inputs 150.00 and 12.50 give the same. An empty side, or a side that
        // is not one number such as 1.2.3 or a lone point, gives an empty amount rather than zero.
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("amount");
        QTest::newRow("product") << "150" << "12.5" << "1875";
        QTest::newRow("general number text") << "12" << "2.5" << "30";
        QTest::newRow("formatted inputs") << "150.00" << "12.50" << "1875";
        QTest::newRow("area cleared") << "" << "12.5" << "";
        QTest::newRow("rate cleared") << "150" << "" << "";
        QTest::newRow("two points") << "1.2.3" << "5" << "";
        QTest::newRow("a point alone") << "." << "5" << "";
    }
    void rowAmount()
    {
        QFETCH(QString, area);
        QFETCH(QString, rate);
        QFETCH(QString, amount);
        QCOMPARE(payment::RowAmount(area, rate), amount);
    }

    void grandTotal_data()
    {
        // The total always has two decimals and is 0.00 for no amounts; empty amounts add nothing,
        // and each text counts as far as its leading number goes, so 1.2.3 gives 1.2 and 5abc
        // gives 5, together 6.20. Eleven amounts of 1.10 give 12.10.
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("total");
        QTest::newRow("nothing") << QStringList{} << "0.00";
        QTest::newRow("empty counts nothing") << QStringList{"", "10.50", ""} << "10.50";
        QTest::newRow("read as far as a number goes") << QStringList{"1.2.3", "5abc"} << "6.20";
        QTest::newRow("eleven amounts") << QStringList(11, QStringLiteral("1.10")) << "12.10";
    }
    void grandTotal()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QString, total);
        QCOMPARE(payment::GrandTotal(amounts), total);
    }

    void secondFieldString()
    {
        // Each of the nine values is preceded by $$, so the string opens with an empty part; a
        // blank value leaves two $$ side by side, and leading spaces are kept as given.
        QCOMPARE(payment::PayDetail2Text({"a", " b", "", "d", "e", "f", "g", "h", "i"}),
                 QStringLiteral("$$a$$ b$$$$d$$e$$f$$g$$h$$i"));
    }

    // Fills every box of a pay-order save and checks where each lands: the nine unseen fee boxes
    // written as the reader would, then the cheque option, a date carrying a time, and text fields
    // with outer blanks.
    void fieldStringsFromTheBoxes()
    {
        frmPayDetail& f = ShownPayment();
        const QStringList fees{"1", "2", "3", "4", " 5 ", "6", "7", "8", "9"};
        for (int i = 0; i < fees.size(); ++i)   // the unseen development rows, as the reader writes them
            f.control(QStringList{"txtArea", "txtRate", "txtTotal", "txtDevAreaC", "txtDevRateC", "txtDevAmtC",
                                  "txtDevAreaI", "txtDevRateI", "txtDevAmtI"}[i])
                ->setControlText(fees[i]);
        // The cheque option is saved as the mode PAYORDER.
        f.OptCheque->setValue(true);
        f.DTPicker1->setValue(QDateTime(QDate(2024, 3, 7), QTime(9, 30)));
        f.txtChqDraftNo->setText(QStringLiteral("  PO-1 "));
        f.txtBankNm->setText(QStringLiteral(" State Bank"));
        f.txtBranchNm->setText(QStringLiteral("Camp "));
        f.txtScrutinyRArea2->setText(QStringLiteral(" 12"));

        QVERIFY(f.SaveData());

        const QStringList fields = payFields();
        QCOMPARE(fields.size(), 26);
        // Fee texts go as they stand; an amount shows itself with two decimals.
        QCOMPARE(fields.mid(0, 9), (QStringList{"1", "2", "3.00", "4", " 5 ", "6.00", "7", "8", "9.00"}));
        // The date part keeps only the day, 07/03/2024 for 7 March at 9:30, and the pay order
        // number, bank and branch lose their outer blanks.
        QCOMPARE(fields.mid(21), (QStringList{"PAYORDER", "07/03/2024", "PO-1", "State Bank", "Camp"}));
        // The second set takes the visible second-row area as given, leading blank included, and
        // fills its empty rate and amount and the six other values with 0.00.
        QCOMPARE(strPayDetail2, QStringLiteral("$$ 12$$0.00$$0.00") + QStringLiteral("$$0.00").repeated(6));
    }

    void saveRefusal_data()
    {
        // Rows list the five inputs of SaveRefusal and the refusal expected: the box it names, and
        // the message title. The rate is checked even for cash; cash skips number, bank and branch
        // whatever they hold; rate and number refusals carry the title Payment Details, bank and
        // branch ones Proposal Details; blanks are never refused.
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("cash");
        QTest::addColumn<QString>("payOrderNo");
        QTest::addColumn<QString>("bankName");
        QTest::addColumn<QString>("branchName");
        QTest::addColumn<int>("box");        // -1: may be saved
        QTest::addColumn<QString>("title");
        using B = payment::Refusal::Box;
        QTest::newRow("rate first, also for cash") << "5!" << true << "1" << "b" << "c" << int(B::Rate) << "Payment Details";
        QTest::newRow("cash checks no bank") << "5" << true << "!" << "@" << "*" << -1 << "";
        QTest::newRow("pay order number") << "5" << false << "12!" << "b" << "c" << int(B::PayOrderNo)
                                          << "Payment Details";
        QTest::newRow("bank name") << "5" << false << "12" << "State!" << "c" << int(B::BankName) << "Proposal Details";
        QTest::newRow("branch name") << "5" << false << "12" << "b" << "[Camp]" << int(B::BranchName)
                                     << "Proposal Details";
        QTest::newRow("plain pay order") << "5" << false << "12" << "State Bank" << "Camp" << -1 << "";
        QTest::newRow("blank details are no refusal") << "" << false << "" << "" << "" << -1 << "";
    }
    void saveRefusal()
    {
        QFETCH(QString, rate);
        QFETCH(bool, cash);
        QFETCH(QString, payOrderNo);
        QFETCH(QString, bankName);
        QFETCH(QString, branchName);
        QFETCH(int, box);
        QFETCH(QString, title);
        // An empty optional means the save may go on; a value names the first box refused and the
        // title of its message.
        const auto refusal = payment::SaveRefusal(rate, cash, payOrderNo, bankName, branchName);
        QCOMPARE(refusal.has_value(), box >= 0);
        if (refusal) {
            QCOMPARE(int(refusal->box), box);
            QCOMPARE(refusal->title, title);
        }
    }

    // --- the window -------------------------------------------------------

    void firstUseIsASaveOfZeros_data()
    {
        QTest::addColumn<qint64>("areaAllowed");
        QTest::newRow("no area allowed") << qint64(0);
        QTest::newRow("area allowed") << qint64(250);
    }
    // A first use loads the window and saves it at once. The area allowed, set in the global
    // before loading, becomes part 0 of the field string, e.g. 250 gives 250, while every other
    // amount part reads 0.00; the mode is CASH, the day today's, and the three bank texts are 0.00
    // because blanks are filled before the checks.
    void firstUseIsASaveOfZeros()
    {
        QFETCH(qint64, areaAllowed);
        intAreaAllowed = areaAllowed;
        QVERIFY(!frmPayDetail::instance().isLoaded());

        // get() loads the window, not loaded until now, before the save runs.
        QVERIFY(frmPayDetail::get().SaveData());

        QVERIFY(frmPayDetail::instance().isVisible());   // it comes up showing zeros
        const QStringList fields = payFields();
        QCOMPARE(fields.size(), 26);
        QCOMPARE(fields[0], QString::number(areaAllowed));
        for (int i = 1; i < 21; ++i)
            QCOMPARE(fields[i], QStringLiteral("0.00"));
        QCOMPARE(fields.mid(21), (QStringList{"CASH", today(), "0.00", "0.00", "0.00"}));
        // All nine second-set values are 0.00 on a first use.
        QCOMPARE(strPayDetail2, QStringLiteral("$$0.00").repeated(9));
    }

    // Types a row as a user: the area first, where no rate means no amount, then the rate; leaving
    // each box formats it, the amount of 150 by 12.5 shows 1875.00 and the total follows. A second
    // row of 10 by 3 adds 30.00, giving 1905.00, and no message comes up on the way.
    void typedRowShowsItsAmountAndTheTotal()
    {
        ScriptedMessages msgs;
        frmPayDetail& f = ShownPayment();
        typeAndLeave(f.txtScrutinyRArea, "150");
        QCOMPARE(f.txtScrutinyRAmount->text(), QString());   // no rate yet
        typeAndLeave(f.txtScrutinyRRate, "12.5");
        QCOMPARE(f.txtScrutinyRArea->text(), QStringLiteral("150.00"));
        QCOMPARE(f.txtScrutinyRRate->text(), QStringLiteral("12.50"));
        QCOMPARE(f.txtScrutinyRAmount->text(), QStringLiteral("1875.00"));
        QCOMPARE(f.txtGrandTotal->text(), QStringLiteral("1875.00"));

        typeAndLeave(f.txtScrutinyCArea2, "10");
        typeAndLeave(f.txtScrutinyCRate2, "3");
        QCOMPARE(f.txtScrutinyCAmount2->text(), QStringLiteral("30.00"));
        QCOMPARE(f.txtGrandTotal->text(), QStringLiteral("1905.00"));
        QVERIFY(msgs.shown().isEmpty());
    }

    void clearingAnAreaOrRateEmptiesItsAmount_data()
    {
        QTest::addColumn<QString>("cleared");
        QTest::newRow("area") << "txtScrutinyIndArea";
        QTest::newRow("rate") << "txtScrutinyINDRate";
    }
    // Two rows make 100 by 2 plus 10 by 1, total 210.00; emptying either the area or the rate of
    // the first row empties its amount at once and drops the total to 10.00. The save then writes
    // 0.00 for that amount, part 17, and 10.00 for the total, part 20.
    void clearingAnAreaOrRateEmptiesItsAmount()
    {
        frmPayDetail& f = ShownPayment();
        typeAndLeave(f.txtScrutinyIndArea, "100");
        typeAndLeave(f.txtScrutinyINDRate, "2");
        typeAndLeave(f.txtScrutinyRArea2, "10");
        typeAndLeave(f.txtScrutinyRRate2, "1");
        QCOMPARE(f.txtGrandTotal->text(), QStringLiteral("210.00"));

        QFETCH(QString, cleared);
        clearByKeys(box(f, cleared));

        QCOMPARE(f.txtScrutinyINDAmount->text(), QString());
        QCOMPARE(f.txtGrandTotal->text(), QStringLiteral("10.00"));
        // The report and the file see the same.
        QVERIFY(f.SaveData());
        QCOMPARE(payFields()[17], QStringLiteral("0.00"));
        QCOMPARE(payFields()[20], QStringLiteral("10.00"));
    }

    // A value written by the reader is shown as written, 450.2, and stays so when the focus only
    // passes over it with no key typed.
    void valueReadBackStaysAsItIsWhenTheFocusPasses()
    {
        frmPayDetail& f = ShownPayment();
        f.txtScrutinyCArea->setText(QStringLiteral("450.2"));   // as the reader writes it
        f.txtScrutinyCArea->setFocus();
        QTRY_VERIFY(f.txtScrutinyCArea->hasFocus());
        QTest::keyClick(f.txtScrutinyCArea, Qt::Key_Tab);
        QTRY_VERIFY(!f.txtScrutinyCArea->hasFocus());
        QCOMPARE(f.txtScrutinyCArea->text(), QStringLiteral("450.2"));
        // Once the user types into it, leaving shows it as an amount.
        typeAndLeave(f.txtScrutinyCArea, "5");
        // The typed 5 joins the read-back text, giving 450.25.
        QCOMPARE(f.txtScrutinyCArea->text(), QStringLiteral("450.25"));
    }

    // The second point makes 1.2.3 no number: it stays in the box, gives no amount and no total,
    // and no message is shown; a lone pasted point beside a rate set by code behaves alike. The
    // save keeps 1.2.3 as part 9 and writes 0.00 for that row's amount, part 11.
    void valueThatIsNoNumberNeverFails()
    {
        ScriptedMessages msgs;
        frmPayDetail& f = ShownPayment();
        typeAndLeave(f.txtScrutinyRRate, "4");
        typeAndLeave(f.txtScrutinyRArea, "1.2.3");   // the key filter lets a second point in
        QCOMPARE(f.txtScrutinyRArea->text(), QStringLiteral("1.2.3"));
        QCOMPARE(f.txtScrutinyRAmount->text(), QString());
        QCOMPARE(f.txtGrandTotal->text(), QStringLiteral("0.00"));
        PasteText(f.txtScrutinyCArea, QStringLiteral("."));
        f.txtScrutinyCRate->setText(QStringLiteral("3"));
        QCOMPARE(f.txtScrutinyCAmount->text(), QString());
        QVERIFY(msgs.shown().isEmpty());
        QVERIFY(f.SaveData());
        QCOMPARE(payFields()[9], QStringLiteral("1.2.3"));
        QCOMPARE(payFields()[11], QStringLiteral("0.00"));
    }

    void wrongCharactersFromCodeAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("letter") << "12a" << "Enter Numeric Data" << "Payment Detail";
        QTest::newRow("special character") << "12%" << "Do not enter any special character [!@#$%^&*]"
                                           << "Payment Details";
    }
    // Text set by code still brings a check on change: a letter brings Enter Numeric Data titled
    // Payment Detail, without the s, a special character the other message titled Payment Details.
    // Either way the box is emptied and, although the rate is 2, the row has no amount.
    void wrongCharactersFromCodeAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, title);
        ScriptedMessages msgs;
        frmPayDetail& f = ShownPayment();
        f.txtScrutinyRRate->setText(QStringLiteral("2"));
        f.txtScrutinyRArea->setText(text);   // as the reader writes
        QCOMPARE(msgs.prompts(), QStringList{message});
        QCOMPARE(msgs.last().title, title);
        QCOMPARE(f.txtScrutinyRArea->text(), QString());
        QCOMPARE(f.txtScrutinyRAmount->text(), QString());
    }

    void keysOfTheFeeBoxes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters and signs") << "1a2-b3 ,4" << "1234";
        QTest::newRow("special characters") << "5#6$7%8&9*0@1^2~" << "567890 12";
        QTest::newRow("points pass") << "1.5" << "1.5";
    }
    // Key clicks and a paste into the same box keep the same characters: letters, signs, blanks
    // and the listed special characters are dropped, digits and points stay. One box of each row
    // set is tried, so both sets are held to one filter.
    void keysOfTheFeeBoxes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The kept column is written with a blank for reading; no box ever keeps a blank, as the
        // first row shows, so the blank is removed before comparing.
        kept.remove(QLatin1Char(' '));
        frmPayDetail& f = ShownPayment();
        for (TextBox* b : {f.txtScrutinyRArea, f.txtScrutinyRRate2}) {
            b->setFocus();
            QTRY_VERIFY(b->hasFocus());
            QTest::keyClicks(b, typed);
            QCOMPARE(b->text(), kept);
            // Emptied by code between the two ways, so the paste starts from an empty box.
            b->setText(QString());
            PasteText(b, typed);
            QCOMPARE(b->text(), kept);
        }
    }

    // Unseen amounts written as the reader writes a file count in the total like seen ones: three
    // of 100.00 plus compound fees 20 and other 5.5 give 325.50, and a second-set amount of 4.5
    // raises it to 330.00. The unseen boxes take part while staying hidden.
    void totalAddsTheUnseenAmounts()
    {
        frmPayDetail& f = ShownPayment();
        // As the reader writes a saved file: area, rate, amount of each row.
        for (const char* name : {"txtTotal", "txtDevAmtC", "txtDevAmtI"})
            forms::SetText("frmPayDetail", name, "100.00");
        forms::SetText("frmPayDetail", "txtCompoundFees", "20");
        forms::SetText("frmPayDetail", "txtOther", "5.5");
        QCOMPARE(f.txtGrandTotal->text(), QStringLiteral("325.50"));
        forms::SetText("frmPayDetail", "txtScrutinyINDAmount2", "4.5");
        QCOMPARE(f.txtGrandTotal->text(), QStringLiteral("330.00"));
        QCOMPARE(f.txtDevAmtC->text(), QStringLiteral("100.00"));
        QVERIFY(!f.txtDevAmtC->isVisible() && !f.txtCompoundFees->isVisible() && !f.txtArea->isVisible());
    }

    // The save fills every blank box with 0.00 before it checks anything: the typed row keeps
    // 150.00 and gains a 0.00 rate and amount, the unseen area written as 40 keeps its text, and
    // the total is 0.00 because no row had both an area and a rate. The fill goes back into the
    // boxes too.
    void blanksAreFilledBeforeTheChecks()
    {
        frmPayDetail& f = ShownPayment();
        typeAndLeave(f.txtScrutinyRArea, "150");
        f.txtDevAreaC->setText(QStringLiteral("40"));   // an unseen row
        QVERIFY(f.SaveData());
        const QStringList fields = payFields();
        QCOMPARE(fields.mid(9, 3), (QStringList{"150.00", "0.00", "0.00"}));
        QCOMPARE(fields.mid(3, 3), (QStringList{"40", "0.00", "0.00"}));
        QCOMPARE(fields[20], QStringLiteral("0.00"));
        // The window shows what was saved.
        QCOMPARE(f.txtScrutinyRRate->text(), QStringLiteral("0.00"));
        QCOMPARE(f.txtScrutinyRAmount->text(), QStringLiteral("0.00"));
        QCOMPARE(f.txtBankNm->text(), QStringLiteral("0.00"));
    }

    // Cash is the default, with the bank frame hidden and the caption Pay Order No; a click on the
    // cheque option shows the frame and the caption gains a point. The input InputByCaption finds
    // for the caption Bank Name is the bank box. The number, typed with blanks, is saved trimmed,
    // and the empty bank is saved as 0.00.
    void payOrderShowsTheBankDetails()
    {
        frmPayDetail& f = ShownPayment();
        QVERIFY(f.OptCash->value());
        QVERIFY(!f.frmChequeDetail->isVisible());
        QCOMPARE(f.lblName->text(), QStringLiteral("Pay Order No"));
        QTest::mouseClick(f.OptCheque, Qt::LeftButton);
        QVERIFY(f.frmChequeDetail->isVisible());
        QCOMPARE(f.lblName->text(), QStringLiteral("Pay Order No."));
        typeAndLeave(f.txtChqDraftNo, " 4411 ");
        f.txtBranchNm->setText(QStringLiteral("Camp"));
        QCOMPARE(InputByCaption(f.surface(), QStringLiteral("Bank Name")), static_cast<QWidget*>(f.txtBankNm));

        QVERIFY(f.SaveData());
        QCOMPARE(payFields().mid(21, 1), QStringList{"PAYORDER"});
        QCOMPARE(payFields().mid(23), (QStringList{"4411", "0.00", "Camp"}));   // a blank bank is no refusal

        // Back to cash the frame hides, yet the save still writes the number, bank and branch
        // after the mode CASH and today's date; trimming went only into the field string, the box
        // keeps its blanks.
        QTest::mouseClick(f.OptCash, Qt::LeftButton);
        QVERIFY(!f.frmChequeDetail->isVisible());
        QCOMPARE(f.txtChqDraftNo->text(), QStringLiteral(" 4411 "));   // kept
        QVERIFY(f.SaveData());
        QCOMPARE(payFields().mid(21), (QStringList{"CASH", today(), "4411", "0.00", "Camp"}));
    }

    void refusedSaveShowsWhyAndStoresNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("bank name") << "txtBankNm" << "State!" << "Proposal Details";
        QTest::newRow("branch name") << "txtBranchNm" << "Camp`" << "Proposal Details";
        QTest::newRow("pay order number") << "txtChqDraftNo" << "[12]" << "Payment Details";
        QTest::newRow("unseen rate") << "txtRate" << "!" << "Payment Details";
    }
    // A clean save is made first to have something to keep; the second-set area and the mode are
    // changed before the refused box is set, so an unchanged field string and second set prove the
    // refused save stores no part of the change. One information message comes up, the box is
    // emptied, and it takes the focus only when shown, which the unseen rate is not.
    void refusedSaveShowsWhyAndStoresNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, title);
        frmPayDetail& f = ShownPayment();
        QVERIFY(f.SaveData());
        const QString before = forms::Text("frmAnnexureA", "txtPayDetail");
        const QString before2 = strPayDetail2;
        f.txtScrutinyRArea2->setText(QStringLiteral("9"));
        f.OptCheque->setValue(true);
        ScriptedMessages msgs;
        box(f, name)->setText(text);

        QVERIFY(!f.SaveData());

        QCOMPARE(msgs.prompts(), QStringList{"Do not enter any special character [!@#$%^&*]"});
        QCOMPARE(msgs.last().title, title);
        QCOMPARE(msgs.last().icon(), int(msg::vbInformation));
        QCOMPARE(box(f, name)->text(), QString());
        if (box(f, name)->isVisible())
            QTRY_VERIFY(box(f, name)->hasFocus());
        QCOMPARE(forms::Text("frmAnnexureA", "txtPayDetail"), before);
        QCOMPARE(strPayDetail2, before2);
    }

    // A proposal saved once is bound to its file; a later save whose payment is refused must show
    // only the payment window's message and leave the file's bytes as the first save wrote them,
    // although both an amount and the bank changed.
    void refusedPaymentStopsTheSaveOfTheProposal()
    {
        ScriptedMessages msgs;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("proposal.xml"));
        TRIGGER_MENU(MainWindow(), "mnuNew");
        ProposalGenerator(5).fill();
        dialogs.choose(path);
        TRIGGER_MENU(MainWindow(), "mnuSave");
        QCOMPARE(msgs.prompts().last(), "Proposal has been created [ " + path + " ]. ");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();

        frmPayDetail& f = frmPayDetail::get();
        f.OptCheque->setValue(true);
        f.txtScrutinyRArea->setText(QStringLiteral("999"));
        f.txtBankNm->setText(QStringLiteral("Bank!"));
        msgs.clear();
        TRIGGER_MENU(MainWindow(), "mnuSave");

        QCOMPARE(msgs.prompts(), QStringList{"Do not enter any special character [!@#$%^&*]"});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved);   // neither the old payment nor the new one was written
    }

    // A payment refused by a save of an opened proposal (the window hidden
    // after Open) comes to the front with the box to correct focused.
    void refusalOnAnOpenedProposalBringsTheWindowForward()
    {
        // The opened file holds a pay order whose bank name the window would refuse, built by
        // replacing the payment section of a minimal proposal.
        ScriptedMessages msgs;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        const QString payment = FieldSectionWith("PAYMENTDETAIL", {{"PAYMODE", "PAYORDER"}, {"BANKNAME", "State Bank!"}});
        dialogs.choose(WriteProposal(dir.filePath(QStringLiteral("bank.xml")),
                                     ReplaceSection(MinimalSections(), "PAYMENTDETAIL", payment)));
        // The main window is made active for both menu triggers, so the focus asked for after the
        // refusal can be checked.
        TRIGGER_MENU(ActiveMain(), "mnuOpen");
        // Opening says so already, naming the box.
        QCOMPARE(msgs.shown().size(), 1);
        QVERIFY2(msgs.last().prompt.endsWith("\nPAYMENTDETAIL/BANKNAME: \"State Bank!\": Bank Name holds a character the "
                                             "payment window's save refuses ([!@#$%^&*]); a save stops there and empties the box"),
                 qPrintable(msgs.last().prompt));
        msgs.clear();
        frmPayDetail& f = frmPayDetail::instance();
        // After Open the payment window is not shown.
        QVERIFY(!f.isVisible());
        // The application form is filled, and the save is expected to bring only the payment
        // refusal.
        FillFirstPage(frmAnnexureA::get());

        TRIGGER_MENU(ActiveMain(), "mnuSave");

        QCOMPARE(msgs.prompts(), QStringList{"Do not enter any special character [!@#$%^&*]"});
        QVERIFY(InFront(f));
        QTRY_VERIFY(f.txtBankNm->hasFocus());
    }

    // The first save after New brings the window up, showing zeros for the
    // user to complete: once the save is over it stands in front with the
    // focus in its first box. Closed, it stays hidden through later saves.
    void firstSaveLeavesTheWindowInFront()
    {
        ScriptedMessages msgs;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("first.xml"));
        TRIGGER_MENU(ActiveMain(), "mnuNew");
        FillFirstPage(frmAnnexureA::get());
        // The payment window has not been loaded before this save; after it, the window is up.
        QVERIFY(!frmPayDetail::instance().isLoaded());
        dialogs.choose(path);

        TRIGGER_MENU(ActiveMain(), "mnuSave");

        QCOMPARE(msgs.prompts().last(), "Proposal has been created [ " + path + " ]. ");
        frmPayDetail& f = frmPayDetail::instance();
        QVERIFY(InFront(f));
        QTRY_VERIFY(f.txtScrutinyRArea->hasFocus());
        QCOMPARE(f.txtScrutinyRArea->text(), QStringLiteral("0.00"));

        // Command9 is the close button, which hides the window without unloading it.
        QTest::mouseClick(f.Command9, Qt::LeftButton);
        TRIGGER_MENU(ActiveMain(), "mnuSave");
        QCOMPARE(msgs.prompts().last(), "Proposal has been created [ " + path + " ]. ");
        QVERIFY(!f.isVisible());
    }

    // cmdSave_Click is called directly, and each call replaces strPayDetail2 rather than
    // appending. Values set by code stay as set, 10 and 2, while the amount is computed and shown
    // with two decimals, 20.00; changing the area to 11 gives 22.00, which is also the total, part
    // 20.
    void eachSaveReplacesTheSecondSet()
    {
        frmPayDetail& f = ShownPayment();
        f.txtScrutinyRArea2->setText(QStringLiteral("10"));
        f.txtScrutinyRRate2->setText(QStringLiteral("2"));
        f.cmdSave_Click();
        QCOMPARE(strPayDetail2, QStringLiteral("$$10$$2$$20.00") + QStringLiteral("$$0.00").repeated(6));
        f.txtScrutinyRArea2->setText(QStringLiteral("11"));
        f.cmdSave_Click();
        QCOMPARE(strPayDetail2, QStringLiteral("$$11$$2$$22.00") + QStringLiteral("$$0.00").repeated(6));
        QCOMPARE(payFields()[20], QStringLiteral("22.00"));
    }

    // The date part keeps only the day, 31/12/2023, while the picker keeps its 17:45.
    void dateKeepsItsTimeButTheStringHasTheDay()
    {
        frmPayDetail& f = ShownPayment();
        f.DTPicker1->setValue(QDateTime(QDate(2023, 12, 31), QTime(17, 45)));
        QVERIFY(f.SaveData());
        QCOMPARE(payFields()[22], QStringLiteral("31/12/2023"));
        QCOMPARE(f.DTPicker1->value().time(), QTime(17, 45));
    }

    // The print button is enabled exactly when a filler named FillPaymentDetails is registered;
    // its click runs that filler once and sets blnPaymentReport, which cleanup resets.
    void printNeedsTheReportFiller()
    {
        frmPayDetail& f = ShownPayment();
        QCOMPARE(f.Command5->isEnabled(), fillers::IsRegistered("FillPaymentDetails"));

        // Unloaded so that, after registering, the check is made on a freshly loaded window.
        f.unload();
        // A static counter, not a captured local, so the registered lambda, which outlives this
        // test, never refers to a variable gone out of scope.
        static int fills;   // the filler stays registered after the test
        fills = 0;
        fillers::Register("FillPaymentDetails", [] { ++fills; });
        frmPayDetail& g = ShownPayment();
        QVERIFY(g.Command5->isEnabled());
        QTest::mouseClick(g.Command5, Qt::LeftButton);
        QCOMPARE(fills, 1);
        QVERIFY(blnPaymentReport);
    }

    // Command9 hides the window without unloading it, so what was set stays in its boxes.
    void closeHidesAndKeepsTheEntries()
    {
        frmPayDetail& f = ShownPayment();
        f.txtScrutinyRArea->setText(QStringLiteral("12"));
        QTest::mouseClick(f.Command9, Qt::LeftButton);
        QVERIFY(f.isLoaded());
        QVERIFY(!f.isVisible());
        QCOMPARE(f.txtScrutinyRArea->text(), QStringLiteral("12"));
    }

    // With the cheque option set the bank frame shows and its boxes join the walk. Seventeen Enter
    // presses from the first area box pass the area and rate boxes of both visible row sets, the
    // two options, the three bank texts and the date, skipping the hidden unseen boxes; qWait
    // gives each move time to land before the focused name is read.
    void tabWalksTheVisibleRowsThenThePayment()
    {
        frmPayDetail& f = ShownPayment();
        f.OptCheque->setValue(true);
        f.txtScrutinyRArea->setFocus();
        QTRY_VERIFY(f.txtScrutinyRArea->hasFocus());
        QStringList walked;
        for (int i = 0; i < 17; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);   // Enter moves on like Tab
            QTest::qWait(10);
            walked << FocusName();
        }
        QCOMPARE(walked, (QStringList{"txtScrutinyRRate", "txtScrutinyCArea", "txtScrutinyCRate", "txtScrutinyIndArea",
                                      "txtScrutinyINDRate", "txtScrutinyRArea2", "txtScrutinyRRate2",
                                      "txtScrutinyCArea2", "txtScrutinyCRate2", "txtScrutinyIndArea2",
                                      "txtScrutinyINDRate2", "OptCash", "OptCheque", "txtChqDraftNo", "txtBankNm", "txtBranchNm",
                                      "DTPicker1"}));
    }

    // StylePaymentSection writes the global area allowed into the unseen area box, 120, and with
    // the rate 3 already there the row amount becomes 360.00; it also sets the text colour of two
    // captions and shrinks the document checklist window.
    void sectionLinkStyleWritesTheAreaAllowed()
    {
        frmPayDetail& f = ShownPayment();
        f.txtRate->setText(QStringLiteral("3"));
        intAreaAllowed = 120;
        StylePaymentSection();
        QCOMPARE(f.txtArea->text(), QStringLiteral("120"));
        QCOMPARE(f.txtTotal->text(), QStringLiteral("360.00"));
        QCOMPARE(ctl::ForeColor(f.lblPayment), quint32(0x0000FF));
        QCOMPARE(ctl::ForeColor(f.lblAnnextureA), quint32(0xFF0000));
        QVERIFY(frmDocCheckList::instance().Height() <= 100);   // 100 twips, as near as pixels allow
    }

    // StartCleanProposal must unload the payment window and empty strPayDetail2 and the
    // application form's payment field; the next get() then loads a window with an empty first box
    // and cash selected, whatever the last save held.
    void newProposalClearsTheWindow()
    {
        frmPayDetail& f = ShownPayment();
        f.txtScrutinyRArea->setText(QStringLiteral("150"));
        f.OptCheque->setValue(true);
        QVERIFY(f.SaveData());

        StartCleanProposal();

        QVERIFY(!frmPayDetail::instance().isLoaded());
        QVERIFY(strPayDetail2.isEmpty());
        frmPayDetail& g = frmPayDetail::get();
        QCOMPARE(g.txtScrutinyRArea->text(), QString());
        QVERIFY(g.OptCash->value());
        QVERIFY(forms::Text("frmAnnexureA", "txtPayDetail").isEmpty());
    }
};

// Creates the application and runs each private slot in order, with cleanup after each test
// function.
QTEST_MAIN(TestPayDetail)
#include "tst_paydetail.moc"
