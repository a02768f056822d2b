// The two document checklists: their strings, the save's messages, the page
// boxes, the detail editors, the menu entries and the clean start.

#include "AnnexureTestSupport.h"
#include "InputHelpers.h"
#include "MenuSupport.h"
#include "ProposalGenerator.h"
#include "ScriptedServices.h"
#include "application/DocCheckListRules.h"
#include "application/frmDocCheckList.h"
#include "application/frmNaOrder.h"
#include "platform/FormRegistry.h"
#include "platform/ReportFillers.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace annexuretest;
using namespace testsupport;
using namespace mdlProject;

namespace {

// Ticks document k with its pages, as code (the reader) writes them.
void fill(DocCheckListForm& f, int k, const QString& from, const QString& to)
{
    // Document k owns the page boxes 2k (From) and 2k+1 (To), so for k = 2 these are boxes 4 and
    // 5. The tick is set first and the two texts after it.
    f.Check1[k]->setValue(1);
    f.txtDocPageNo[2 * k]->setText(from);
    f.txtDocPageNo[2 * k + 1]->setText(to);
}

// Nine "0-0-0" items joined by '#': the mandatory list's documents 0 to 8, none ticked. The five
// conditional items start with a '#', so the mandatory string followed by the conditional one
// reads as a single '#'-joined list of fourteen items.
const QString kNineEmpty = QStringLiteral("0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0");
const QString kFiveEmpty = QStringLiteral("#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0");

// An item read whole, as the save writes one: a flag of 1 or 0 and both
// pages, each a whole number.
bool readWhole(const checklist::ItemParts& item)
{
    // Three parts means flag, From and To. The tick and both pages must each hold a value, and the
    // test dereferences them only after this check passes.
    return item.parts.size() == 3 && item.ticked && item.pages.size() == 2 && item.pages[0] && item.pages[1];
}

} // namespace

// Each slot works on the two checklist windows, the N.A. order and Annexure A through shared
// globals. cleanup therefore restores a fresh state after every slot.
class TestDocCheckList : public QObject {
    Q_OBJECT
private slots:
    // Focus and visibility checks in later slots need the main window on screen first.
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(MainWindow())); }

    void cleanup()
    {
        // Unloading all four forms makes the next slot load fresh ones with empty boxes and
        // unticked documents.
        for (Form* f : {static_cast<Form*>(&frmDocCheckList::instance()), static_cast<Form*>(&frmDocCheckList1::instance()),
                        static_cast<Form*>(&frmNaOrder::instance()), static_cast<Form*>(&frmAnnexureA::instance())})
            f->unload();
        // Resets the shared proposal so no saved string carries over into the next slot.
        proposal = {};
        // Removes the modal runner that naOrderIconOpensTheOrderModal installs, so later modal
        // forms run in the default way.
        Form::setModalRunner({});
        QCoreApplication::processEvents();
    }

    // --- the rules --------------------------------------------------------

    void items_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QStringList>("documents");   // "ticked/from/to" per document
        QTest::addColumn<QString>("text");
        // Each document is written as "ticked/from/to" and split on '/' below.
        QTest::newRow("mandatory, nothing ticked") << true << QStringList(9, "0//") << kNineEmpty;
        QTest::newRow("conditional, nothing ticked") << false << QStringList(5, "0//") << kFiveEmpty;
        QStringList two(9, QStringLiteral("0//"));
        two[0] = QStringLiteral("1/1/4");
        two[2] = QStringLiteral("1/5/9");
        QTest::newRow("documents 0 and 2") << true << two
                                           << "1-1-4#0-0-0#1-5-9#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0";
        // In "pages as typed", From 20 above To 5 is kept as written, and so are the blanks in "
        // 3" and "4 ". "0//7" has a To page but no tick, and it is still written as 0-0-0.
        QTest::newRow("pages as typed") << false << QStringList{"1/20/5", "1/ 3/4 ", "0//7", "0//", "0//"}
                                        << "#1-20-5#1- 3-4 #0-0-0#0-0-0#0-0-0";
    }
    void items()
    {
        QFETCH(bool, mandatory);
        QFETCH(QStringList, documents);
        QFETCH(QString, text);
        QList<checklist::Document> docs;
        // Mandatory documents are numbered 0 to 8 and conditional ones 9 to 13. For example, the
        // conditional row's third document is passed as index 11.
        const int first = mandatory ? 0 : 9;
        for (int i = 0; i < documents.size(); ++i) {
            // Splitting "0//" still gives three parts ("0", "", ""), so p[1] and p[2] always
            // exist.
            const QStringList p = documents[i].split(QLatin1Char('/'));
            docs.append({first + i, p[0] == QLatin1String("1"), p[1], p[2]});
        }
        // None of these rows has a document that can fail. BuildItems must therefore leave failure
        // unset and return the '#'-joined items, with a leading '#' for the conditional list.
        const checklist::SaveResult r = checklist::BuildItems(docs, mandatory);
        QVERIFY(!r.failure);
        QCOMPARE(r.text, text);
    }

    // The reader takes apart what the save joins: an item written reads back
    // whole, with its tick and its pages as typed (a page of 0 fills no box);
    // a page pasted with a tab or line break around it, as the page alone.
    void itemReadsBackAsWritten_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("pages");   // the page boxes' texts read back
        QTest::newRow("ticked") << true << "3" << "12" << QStringList{"3", "12"};
        QTest::newRow("pages with blanks") << true << " 3" << "4 " << QStringList{" 3", "4 "};
        // A tab or a line break around a page (a pasted cell's) is none of
        // its digits: the page alone.
        QTest::newRow("pages with a tab and a line break") << true << "\t3" << "4\r\n" << QStringList{"3", "4"};
        // An unticked item is written as 0-0-0 whatever pages it had, so both boxes read back
        // empty.
        QTest::newRow("not ticked") << false << "5" << "6" << QStringList{"", ""};
    }
    void itemReadsBackAsWritten()
    {
        QFETCH(bool, ticked);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, pages);
        // ItemText writes one document and ParseItem splits it back, so this is a full round trip
        // through the saved form.
        const checklist::ItemParts read = checklist::ParseItem(checklist::ItemText({0, ticked, from, to}));
        QVERIFY(readWhole(read));
        QCOMPARE(*read.ticked, ticked);
        QCOMPARE((QStringList{*read.pages[0], *read.pages[1]}), pages);
    }

    void pageTicks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ticks");
        // A page ticks its document when its text begins with a number above zero. So "12x" ticks,
        // while "000", "" and "x" do not.
        QTest::newRow("page") << "7" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("zeros") << "000" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("number then more") << "12x" << true;
        QTest::newRow("no number") << "x" << false;
    }
    void pageTicks()
    {
        QFETCH(QString, text);
        QFETCH(bool, ticks);
        QCOMPARE(checklist::PageTicks(text), ticks);
    }

    void variants()
    {
        // Each variant has one caption per check box, which is 44 for Mandatory and 43 for
        // Conditional (see windowsShowTheirOwnDocuments).
        const checklist::Variant& m = checklist::Mandatory();
        const checklist::Variant& c = checklist::Conditional();
        QCOMPARE(m.captions.size(), m.checkBoxes);
        QCOMPARE(c.captions.size(), c.checkBoxes);
        QCOMPARE(m.captions[3], QStringLiteral("Actual demarcation Certificate"));
        // The trailing blank is part of the caption and must stay, since failure messages quote
        // captions whole.
        QCOMPARE(m.captions[9], QStringLiteral("Chief fire controller NOC "));
        QCOMPARE(m.captions[43], QStringLiteral("NOC from water supply development section "));
        QCOMPARE(c.captions[0], QStringLiteral("Appointment letter of Architects/Licensed surveyor"));
        QCOMPARE(c.captions[10], QStringLiteral("Power of Attorney"));
        QCOMPARE(c.captions[42], QStringLiteral("Water Tax receipt"));
        // From caption 14 on, the mandatory list is the conditional one with mandatory caption 43
        // added at the end. That gives 29 + 1 = 30 items against mandatory's 30.
        QCOMPARE(m.captions.mid(14), c.captions.mid(14) << m.captions[43]);
    }

    // --- the windows ------------------------------------------------------

    void windowsShowTheirOwnDocuments_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("checks");
        // Each window has every check box but shows only its own documents. The mandatory window
        // shows 0 to 8 of 44, and the conditional window shows 9 to 13 of 43.
        QTest::newRow("mandatory") << "frmDocCheckList" << 0 << 8 << 44;
        QTest::newRow("conditional") << "frmDocCheckList1" << 9 << 13 << 43;
    }
    void windowsShowTheirOwnDocuments()
    {
        QFETCH(QString, window);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, checks);
        // The dynamic_cast to a reference throws std::bad_cast if the named form is not a
        // DocCheckListForm.
        auto& f = dynamic_cast<DocCheckListForm&>(forms::Get(window));
        f.show();
        QCOMPARE(f.Check1.count(), checks);
        // Two page boxes per check box gives 88 in the mandatory window and 86 in the conditional
        // one.
        QCOMPARE(f.txtDocPageNo.count(), 2 * checks);
        for (int k = 0; k < checks; ++k) {
            const bool shown = k >= first && k <= last;
            QCOMPARE(f.Check1[k]->isVisible(), shown);
            QCOMPARE(f.txtDocPageNo[2 * k]->isVisible(), shown);
            QCOMPARE(f.txtDocPageNo[2 * k + 1]->isVisible(), shown);
        }
        // The four Image1 icons and Frame29 stay hidden in both windows when they are shown.
        for (int i = 0; i < 4; ++i)
            QVERIFY(!f.Image1[i]->isVisible());
        QVERIFY(!f.Frame29->isVisible());
        QCOMPARE(f.caption(), f.variant().title);
        QCOMPARE(f.Label11->text(), f.variant().title);
        // For the mandatory window this is box 1, document 0's To box, named with its caption plus
        // " Page To".
        QCOMPARE(AccessibleName(f.txtDocPageNo[2 * first + 1]), f.variant().captions[first] + " Page To");
    }

    void savesWithNothingTicked()
    {
        // The conditional list is saved first. txtDocChkList still ends with the mandatory items
        // before the conditional ones, as the next comparisons show.
        frmDocCheckList1::get().cmdSave_Click();
        QCOMPARE(strDocChkList1, kFiveEmpty);
        QCOMPARE(forms::Text("frmAnnexureA", "txtDocChkList"), kFiveEmpty);
        frmDocCheckList::get().cmdSave_Click();
        QCOMPARE(strDocChkList, kNineEmpty);
        QCOMPARE(forms::Text("frmAnnexureA", "txtDocChkList"), kNineEmpty + kFiveEmpty);
        // A good save hides both checklists and leaves Annexure A shown.
        QVERIFY(!frmDocCheckList::instance().isVisible());
        QVERIFY(!frmDocCheckList1::instance().isVisible());
        QVERIFY(frmAnnexureA::instance().isVisible());
    }

    void savedTwiceGivesFourteenItemsEachTime()
    {
        fill(frmDocCheckList::get(), 0, "1", "4");
        fill(frmDocCheckList::get(), 2, "5", "9");
        fill(frmDocCheckList1::get(), 13, "30", "31");
        // These are fourteen items: mandatory documents 0 and 2 are ticked, and conditional
        // document 13 is the last item. Saving twice must replace the text, not append to it.
        const QString expected = "1-1-4#0-0-0#1-5-9#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#0-0-0#1-30-31";
        for (int run = 0; run < 2; ++run) {
            frmDocCheckList1::get().cmdSave_Click();
            frmDocCheckList::get().cmdSave_Click();
            QCOMPARE(forms::Text("frmAnnexureA", "txtDocChkList"), expected);
            QCOMPARE(forms::Text("frmAnnexureA", "txtDocChkList").split('#').size(), 14);
        }
    }

    void failedSaveNamesTheDocument_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");     // "" when the focus does not move
        // Document 3 has From 12 and no To, so the message names caption 3 and focus goes to its
        // To box, 2·3+1 = 7. Document 10's From box is 2·10 = 20.
        QTest::newRow("no To page") << "frmDocCheckList" << 3 << 1 << "12" << ""
                                    << "Enter Document To Page No ! for : = Actual demarcation Certificate"
                                    << "Document Checklist !" << "txtDocPageNo(7)";
        QTest::newRow("no From page") << "frmDocCheckList1" << 10 << 1 << "" << "8"
                                      << "Enter Document From Page No ! for : = Power of Attorney"
                                      << "Document Checklist !" << "txtDocPageNo(20)";
        // A page without its tick gives the general message under the application title and
        // focuses the check box. For document 0 the same message leaves the window hidden instead.
        QTest::newRow("page without tick") << "frmDocCheckList" << 5 << 0 << "3" << ""
                                           << "Select the document enclosed and provide the page No!!" << ""
                                           << "Check1(5)";
        QTest::newRow("page without tick, first document") << "frmDocCheckList" << 0 << 0 << "3" << "4"
                                                           << "Select the document enclosed and provide the page No!!"
                                                           << "" << "";
    }
    void failedSaveNamesTheDocument()
    {
        QFETCH(QString, window);
        QFETCH(int, document);
        QFETCH(int, ticked);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        auto& f = dynamic_cast<DocCheckListForm&>(forms::Get(window));
        f.cmdSave_Click();   // a good save first: a failure empties the string
        f.show();
        QApplication::setActiveWindow(MainWindow());
        f.txtDocPageNo[2 * document]->setText(from);
        f.txtDocPageNo[2 * document + 1]->setText(to);
        // The tick is set after the texts because setting a page box's text also updates the tick
        // (see pageBoxTicksItsDocument). This line therefore decides the final tick.
        f.Check1[document]->setValue(ticked);   // unticked by hand, pages kept
        // The window is hidden before the save, so being visible afterwards shows that the failure
        // brought it back to move the focus.
        f.hide();
        ScriptedMessages msgs;

        f.cmdSave_Click();

        QCOMPARE(msgs.prompts(), QStringList{message});
        // Every failure message uses the information icon.
        QCOMPARE(msgs.last().icon(), int(msg::vbInformation));
        if (!title.isEmpty())
            QCOMPARE(msgs.last().title, title);
        else
            QCOMPARE(msgs.last().title, appinfo::Title());
        // The variant's mandatory flag picks which global string the window writes, and the
        // failure must leave that string empty.
        QVERIFY((f.variant().mandatory ? strDocChkList : strDocChkList1).isEmpty());
        if (!focus.isEmpty()) {
            QVERIFY(f.isVisible());
            // QTRY_COMPARE is used because the focus may move only after events are processed.
            QTRY_COMPARE(FocusName(), focus);
        } else {
            QVERIFY(!f.isVisible());
        }
    }

    void failedChecklistWritesNoFile_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("document");
        // Conditional document 12 and mandatory document 2 are each ticked with both pages blank.
        QTest::newRow("conditional") << "frmDocCheckList1" << 12;
        QTest::newRow("mandatory") << "frmDocCheckList" << 2;
    }
    void failedChecklistWritesNoFile()
    {
        QFETCH(QString, window);
        QFETCH(int, document);
        ScriptedMessages msgs;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("proposal.xml"));
        TRIGGER_MENU(MainWindow(), "mnuNew");
        // With the generated proposal, the checklist's message must be the only prompt the save
        // gives, as the comparison below requires.
        ProposalGenerator(9).fill();
        auto& f = dynamic_cast<DocCheckListForm&>(forms::Get(window));
        f.txtDocPageNo[2 * document]->setText(QString());
        f.txtDocPageNo[2 * document + 1]->setText(QString());
        f.Check1[document]->setValue(1);   // ticked without its pages
        // The path is queued for a file dialog. Because the dialog is never asked, the save
        // stopped before choosing a file.
        dialogs.choose(path);
        msgs.clear();
        TRIGGER_MENU(MainWindow(), "mnuSave");
        // Both pages are blank, yet only the From message is given, so From is checked before To.
        QCOMPARE(msgs.prompts(),
                 QStringList{"Enter Document From Page No ! for : = " + f.variant().captions[document]});
        QVERIFY(dialogs.asked().isEmpty());
        QVERIFY(!QFile::exists(path));
        QVERIFY(f.isVisible());
    }

    void toPageAloneIsNoDocument()
    {
        frmDocCheckList& f = frmDocCheckList::get();
        fill(f, 4, "2", "6");
        // Unticking by code leaves both page texts in place.
        f.Check1[4]->setValue(0);
        f.txtDocPageNo[8]->setText(QString());   // unticks (already) and stays empty
        QCOMPARE(f.txtDocPageNo[9]->text(), QStringLiteral("6"));
        f.cmdSave_Click();
        // A To page alone neither ticks document 4 nor fails the save, so every item is written as
        // 0-0-0.
        QCOMPARE(strDocChkList, kNineEmpty);
    }

    void pageBoxTicksItsDocument_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("ticked");
        // Boxes 6 and 7 are document 3's pair. Typing keeps only digits ("1-2#3.4 5" becomes
        // "12345"), "0" empties the box and leaves it unticked, and letters are dropped without
        // any message.
        QTest::newRow("From page ticks") << 6 << "7" << "7" << 1;
        QTest::newRow("To page ticks") << 7 << "7" << "7" << 1;
        QTest::newRow("zero empties and unticks") << 6 << "0" << "" << 0;
        QTest::newRow("digits only") << 7 << "1-2#3.4 5" << "12345" << 1;
        QTest::newRow("letters are swallowed") << 6 << "a" << "" << 0;
    }
    void pageBoxTicksItsDocument()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, ticked);
        ScriptedMessages msgs;
        frmDocCheckList& f = ShownChild<frmDocCheckList>();
        TextBox* b = f.txtDocPageNo[box];
        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
        QTest::keyClicks(b, typed);
        QCOMPARE(b->text(), kept);
        // Document 3 owns boxes 6 and 7, so typing into either one sets its tick.
        QCOMPARE(f.Check1[3]->value(), ticked);

        b->setText(QString());
        QCOMPARE(f.Check1[3]->value(), 0);   // an emptied box unticks
        // Pasting must end the same way as typing the same text.
        PasteText(b, typed);
        QCOMPARE(b->text(), kept);
        QCOMPARE(f.Check1[3]->value(), ticked);
        QVERIFY(msgs.shown().isEmpty());
    }

    void pageBoxRefusesALetterFromCode()
    {
        ScriptedMessages msgs;
        frmDocCheckList1& f = ShownChild<frmDocCheckList1>();
        // Text set by code that holds a letter is refused with a message and the box is emptied,
        // whereas typing drops letters without a word. Box 22 is document 11's From box, so
        // Check1(11) stays unticked.
        f.txtDocPageNo[22]->setText(QStringLiteral("4b"));
        QCOMPARE(msgs.prompts(), QStringList{"Enter Numeric Data"});
        QCOMPARE(f.txtDocPageNo[22]->text(), QString());
        QCOMPARE(f.Check1[11]->value(), 0);
    }

    void extractEditorsNeedThePlotRelation_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("message");
        QTest::newRow("7/12, nothing related") << 0 << "" << "Please Enter Relationship Details  for 7/12 Extract !";
        QTest::newRow("7/12, no total") << 0 << "1^#^x" << "Please Enter Relationship Details  for 7/12 Extract !";
        // Index 0 is the 7/12 extract and index 1 the property card. "1^#^x" still counts as
        // missing relation details.
        QTest::newRow("property card") << 1 << "" << "Please Enter Relationship Details for Property Register Card !";
    }
    void extractEditorsNeedThePlotRelation()
    {
        QFETCH(int, index);
        QFETCH(QString, relation);
        QFETCH(QString, message);
        // Both relation strings get the same value, so only the index decides which message
        // appears.
        strPlotRelXML = relation;
        strPlotPRCXML = relation;
        // The flag is preset to false for index 0 and to true for index 1, so any change made by
        // the refused click would show below.
        blnIs712Extract = index == 1;
        ScriptedMessages msgs;
        frmDocCheckList::get().Image1_Click(index);
        QCOMPARE(msgs.prompts(), QStringList{message});
        QCOMPARE(msgs.last().title, appinfo::Title());
        QCOMPARE(blnIs712Extract, index == 1);   // a refusal changes nothing
    }

    void naOrderIconOpensTheOrderModal()
    {
        QStringList opened;
        // The runner takes the place of the modal loop. It records which form was opened, checks
        // that area box 1 is already visible for "Industrial", and closes the order.
        Form::setModalRunner([&](Form& w) {
            opened << w.name();
            auto& order = dynamic_cast<frmNaOrder&>(w);
            QVERIFY(order.txtArea1->isVisibleTo(order.surface()));   // the restored use was applied first
            order.cmdClose_Click();
        });
        // The flag is preset to true so that opening the order through icon 2 can be seen clearing
        // it.
        blnIs712Extract = true;
        frmNaOrder::get().cmbAreaForNA->setText(QStringLiteral("Industrial"));   // as the reader writes it
        frmDocCheckList1::get().Image1_Click(2);
        QCOMPARE(opened, QStringList{"frmNaOrder"});
        QVERIFY(!blnIs712Extract);
        QVERIFY(!frmNaOrder::instance().isVisible());
        frmDocCheckList1::get().Image1_Click(7);   // any other index does nothing
        QCOMPARE(opened.size(), 1);
    }

    void menuEntriesOpenTheChecklists_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::newRow("mandatory") << "mnuMandatoryDocument" << "frmDocCheckList";
        QTest::newRow("conditional") << "mnuOptionalMandatoryDoc" << "frmDocCheckList1";
    }
    void menuEntriesOpenTheChecklists()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        mdiInterface& main = mdiInterface::instance();
        TRIGGER_MENU(&main, "mnuNew");
        // The menu entry must give the opened window a height within 15 of 10140, whichever
        // checklist it opens.
        frmDocCheckList::get().setHeight(100);   // as the payment section link leaves it
        QVERIFY(TriggerMenu(&main, entry));
        Form& f = forms::Get(window);
        QVERIFY(f.isVisible());
        QVERIFY(qAbs(f.Height() - 10140) <= 15);
        // The opened checklist must also become the active MDI subwindow.
        QCOMPARE(main.mdiArea->activeSubWindow(), f.frameWidget());
    }

    void newAndOpenClearBothChecklists()
    {
        mdiInterface& main = mdiInterface::instance();
        TRIGGER_MENU(&main, "mnuNew");
        fill(frmDocCheckList::get(), 1, "2", "3");
        fill(frmDocCheckList1::get(), 12, "40", "41");
        // Both lists are saved so that New has the globals and Annexure A's field to clear.
        frmDocCheckList1::get().cmdSave_Click();
        frmDocCheckList::get().cmdSave_Click();

        TRIGGER_MENU(&main, "mnuNew");

        QVERIFY(strDocChkList.isEmpty());
        QVERIFY(strDocChkList1.isEmpty());
        QCOMPARE(frmDocCheckList1::get().Check1[12]->value(), 0);
        // Box 24 is document 12's From box, and New empties it together with the tick.
        QCOMPARE(frmDocCheckList1::get().txtDocPageNo[24]->text(), QString());
        QCOMPARE(frmDocCheckList::get().Check1[1]->value(), 0);
        QVERIFY(forms::Text("frmAnnexureA", "txtDocChkList").isEmpty());
    }

    void printNeedsTheChecklistReport()
    {
        frmDocCheckList& f = ShownChild<frmDocCheckList>();
        // The print button is enabled only when a "PrintDocCheckList" filler is registered.
        QCOMPARE(f.Command5->isEnabled(), fillers::IsRegistered("PrintDocCheckList"));
        f.unload();
        static int prints;   // the filler stays registered after the test
        prints = 0;
        // The lambda captures nothing, so it counts through the static. The conditional window is
        // loaded after the registration and must come up with print enabled.
        fillers::Register("PrintDocCheckList", [] { ++prints; });
        frmDocCheckList1& g = ShownChild<frmDocCheckList1>();
        QVERIFY(g.Command5->isEnabled());
        QTest::mouseClick(g.Command5, Qt::LeftButton);
        QCOMPARE(prints, 1);
    }

    void closeHidesAndKeepsTheEntries()
    {
        frmDocCheckList& f = ShownChild<frmDocCheckList>();
        fill(f, 6, "9", "10");
        // Command9 only hides the window. It stays loaded and keeps its ticks and pages, so box
        // 13, document 6's To box, still reads "10".
        QTest::mouseClick(f.Command9, Qt::LeftButton);
        QVERIFY(f.isLoaded());
        QVERIFY(!f.isVisible());
        QCOMPARE(f.Check1[6]->value(), 1);
        QCOMPARE(f.txtDocPageNo[13]->text(), QStringLiteral("10"));
    }

    void enterWalksThroughTheRows()
    {
        frmDocCheckList1& f = ShownChild<frmDocCheckList1>();
        f.Check1[9]->setFocus();
        QTRY_VERIFY(f.Check1[9]->hasFocus());
        QStringList walked;
        // Each Enter moves the focus one step along the row order: check box, From box, To box,
        // then the next document's check box. The short wait lets each move take effect.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::qWait(10);
            walked << FocusName();
        }
        QCOMPARE(walked, (QStringList{"txtDocPageNo(18)", "txtDocPageNo(19)", "Check1(10)", "txtDocPageNo(20)"}));
    }
};

QTEST_MAIN(TestDocCheckList)
#include "tst_doccheckList.moc"
