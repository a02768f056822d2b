/*
 * Tests the MDI main window. It checks menu captions, shortcuts and hidden entries, and which
 * entries can be chosen after each step. It runs File New, Open, Save, Save As and Exit against
 * the shared proposal state, checks key preview on every registered form, and checks the focus
 * colour and the background picture. The window starts once in initTestCase, and init calls
 * resetToStart before every test, so availability always begins from program start. File dialogs
 * and message boxes are answered by scripted objects that live for one test, and the end of the
 * program is recorded rather than carried out.
 */
#include "platform/AppInfo.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "platform/Guard.h"
#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ScriptedServices.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "application/frmAnnexureA.h"
#include "application/frmPayDetail.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "app/mdiInterface.h"

#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace testsupport;
using namespace mdlProject;

class TestMainWindow : public QObject {
    Q_OBJECT

    mdiInterface& w() { return mdiInterface::instance(); }

    // Temporary folder holding the proposal files that File > Open reads.
    QTemporaryDir m_dir;
    // A proposal file on disk that File > Open reads.
    QString proposalFile(const QString& name) { return WriteProposal(m_dir.filePath(name), MinimalSections()); }

    void resetToStart()
    {
        // Unloads every form, clears both proposal flags and restores the title caption;
        // MDIForm_Load then sets the menus as at program start.
        Form::unloadAll();
        NewProposal = false;
        ProposalOpened = false;
        w().setCaption(appinfo::Title());
        w().MDIForm_Load();
    }

    // What the user can choose: visible, available, in an available menu.
    QStringList choosable()
    {
        QStringList out;
        // A menu whose own action is disabled adds nothing. Separators and hidden or disabled
        // entries are skipped, and object names come back in menu order.
        for (QMenu* menu : {w().mnuFile, w().mnuAppForm, w().mnuDocCheckList, w().mnuPlotareaExt, w().mnuHelp}) {
            if (!menu->menuAction()->isEnabled())
                continue;
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && a->isVisible() && a->isEnabled())
                    out << a->objectName();
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // Set before start(), so loading reads from the data folder given at build time.
        appinfo::SetProgramFolder(QStringLiteral(UZOVIRI_DATA));
        w().start();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
    }

    void init() { resetToStart(); }

    void menuTreeHasItsCaptionsShortcutsAndHiddenEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("new") << "mnuNew" << "&New" << "Ctrl+N" << false;
        QTest::newRow("open") << "mnuOpen" << "&Open" << "Ctrl+O" << false;
        QTest::newRow("save") << "mnuSave" << "&Save" << "Ctrl+S" << false;
        QTest::newRow("save as") << "mnuSaveAs" << "Save &As" << "" << false;
        QTest::newRow("exit") << "mnuExit" << "E&xit" << "Shift+F1" << false;
        QTest::newRow("annexure") << "mnuAnnexure" << "Particulars of Development" << "" << false;
        // Hidden entries must also be disabled, as the test checks below.
        QTest::newRow("supervision") << "mnuSupervision" << "Form of supervision" << "" << true;
        QTest::newRow("commencement") << "mnuCommencement" << "Notice for commencement of work" << "" << true;
        QTest::newRow("plinth") << "mnuComPlintLevel" << "Completion up to plinth level" << "" << true;
        QTest::newRow("completion") << "mnuBldgCompCertificate" << "Building completion certificate" << "" << true;
        QTest::newRow("occupancy") << "mnuOccCertificate" << "Part occupancy certificate" << "" << true;
        QTest::newRow("issue drc") << "mnuIssDCR" << "Issue of DRC" << "" << true;
        QTest::newRow("ownership") << "mnuTransOwnerShip" << "Transferring ownership" << "" << true;
        QTest::newRow("drc transfer") << "mnuDcrTransForm" << "DRC transfer form" << "" << true;
        QTest::newRow("drc utilization") << "mnuDCRUtilization" << "DRC utilization form" << "" << true;
        QTest::newRow("mandatory") << "mnuMandatoryDocument" << "Mandatory Document" << "" << false;
        QTest::newRow("conditional") << "mnuOptionalMandatoryDoc" << "Conditional Mandatory Documents" << "" << false;
        QTest::newRow("relationship") << "mnuPlotExtRelationShip" << "&Plot extract relationship" << "" << false;
        QTest::newRow("712") << "mnu712Ext" << "7/12 extract" << "" << true;
        QTest::newRow("prc") << "mnuPrc" << "PRC" << "" << true;
        QTest::newRow("na order") << "mnuNaOrder" << "NA Order" << "" << true;
        QTest::newRow("ulc order") << "mnuUlcOrder" << "ULC Order" << "" << true;
        QTest::newRow("contents") << "mnuContent" << "Contents...." << "" << false;
        QTest::newRow("about") << "mnuAbout" << "About Davuzizov Uzoviri" << "" << false;
    }
    void menuTreeHasItsCaptionsShortcutsAndHiddenEntries()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, hidden);
        // Actions are found by object name anywhere below the window.
        auto* a = w().findChild<QAction*>(name);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut().toString(), shortcut);
        QCOMPARE(!a->isVisible(), hidden);
        if (hidden)
            QVERIFY(!a->isEnabled());
    }

    void topMenusInOrder()
    {
        QStringList titles;
        for (QAction* a : w().menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Application Form", "&Document Checklist", "&Plot area details", "&Help"}));
    }

    void availabilityFollowsWhatTheUserDid()
    {
        // Program start.
        QCOMPARE(choosable(), (QStringList{"mnuNew", "mnuOpen", "mnuExit", "mnuAnnexure", "mnuContent", "mnuAbout"}));
        QCOMPARE(w().caption(), appinfo::Title());

        // Particulars of Development.
        TRIGGER_MENU(&w(), "mnuAnnexure");
        QVERIFY(NewProposal);
        QVERIFY(!ProposalOpened);
        QVERIFY(w().mnuSave->isEnabled());
        QVERIFY(!w().mnuSaveAs->isEnabled());
        QVERIFY(choosable().contains("mnuMandatoryDocument"));
        QVERIFY(choosable().contains("mnuPlotExtRelationShip"));

        // File > New.
        resetToStart();
        TRIGGER_MENU(&w(), "mnuNew");
        QVERIFY(NewProposal);
        QVERIFY(!ProposalOpened);
        QVERIFY(w().mnuSave->isEnabled());
        QVERIFY(!w().mnuSaveAs->isEnabled());
        // The caption must match exactly, including its two trailing spaces.
        QCOMPARE(w().caption(), QStringLiteral("Ostrin Davuzizov Uzoviri - New file  "));
        QVERIFY(choosable().contains("mnuOptionalMandatoryDoc"));
    }

    void cancelledOpenChangesNothing_data()
    {
        QTest::addColumn<QString>("answer");   // "" cancels
        QTest::newRow("cancel") << "";
        // Answering with the bare pattern, in any case or with padding, or with blanks, counts as
        // a cancel too.
        QTest::newRow("pattern") << "*.xml";
        QTest::newRow("pattern upper") << " *.XML ";
        QTest::newRow("blank") << "   ";
    }
    void cancelledOpenChangesNothing()
    {
        QFETCH(QString, answer);
        ScriptedFileDialogs dialogs;
        if (!answer.isEmpty())
            dialogs.choose(answer);
        TRIGGER_MENU(&w(), "mnuNew");
        // State of several kinds is filled in (form text, an XML string, a table row) so the
        // checks show that none of it is lost when the open is cancelled.
        frmPayDetail::get().txtArea->setText("500");
        strAnnexureBXML = "<ANNEXUREB></ANNEXUREB>";
        rs712Extract->addNew();
        rs712Extract->update();
        const QString caption = w().caption();

        TRIGGER_MENU(&w(), "mnuOpen");

        // Exactly one dialog is asked, with this title, default extension, filter and file name.
        QCOMPARE(dialogs.asked().size(), 1);
        const auto& r = dialogs.asked().first();
        QCOMPARE(r.title, QStringLiteral("Select Proposals Path"));
        QCOMPARE(r.defaultExt, QStringLiteral("xml"));
        QCOMPARE(r.filter, QStringLiteral("xml File(s) (*.xml)"));
        QCOMPARE(r.fileName, QStringLiteral("*.xml"));
        QVERIFY(NewProposal);
        QVERIFY(!ProposalOpened);
        QCOMPARE(w().caption(), caption);
        QVERIFY(!w().mnuSaveAs->isEnabled());
        QVERIFY(frmPayDetail::instance().isLoaded());
        QCOMPARE(frmPayDetail::get().txtArea->text(), QStringLiteral("500"));
        QCOMPARE(strAnnexureBXML, QStringLiteral("<ANNEXUREB></ANNEXUREB>"));
        QCOMPARE(rs712Extract->recordCount(), 1);
    }

    void openWithAFileStartsClean()
    {
        ScriptedFileDialogs dialogs;
        ScriptedMessages msgs;
        // WriteProposal stores minimal sections and returns the path; the space in the name makes
        // the open handle a path with spaces.
        const QString file = proposalFile("some proposal.xml");
        dialogs.choose(file);
        TRIGGER_MENU(&w(), "mnuNew");
        frmPayDetail::get().txtArea->setText("500");
        strDiscNewXML = "<DISC-NEW>x</DISC-NEW>";

        TRIGGER_MENU(&w(), "mnuOpen");

        QVERIFY(ProposalOpened);
        QVERIFY(!NewProposal);
        QCOMPARE(w().caption(), file);
        QVERIFY(w().mnuSave->isEnabled());
        QVERIFY(w().mnuSaveAs->isEnabled());
        QCOMPARE(frmPayDetail::get().txtArea->text(), QStringLiteral("0.00"));   // as the file holds it, not the 500 typed
        // Strings from the previous proposal are cleared, and the table object stays but is closed
        // after the load.
        QVERIFY(strDiscNewXML.isEmpty());
        QVERIFY(rsAreaDivision712 && !rsAreaDivision712->isOpen());
    }

    void newStartsACleanProposal()
    {
        TRIGGER_MENU(&w(), "mnuNew");
        frmPayDetail::get().txtArea->setText("500");
        strULCScrutinyXML = "<ULCORDER-SCRUTINY>x</ULCORDER-SCRUTINY>";
        strDocChkList1 = "1-2-3";
        rsPlotRel712->addNew();
        rsPlotRel712->update();

        // A second New discards everything: the pay form unloads, the strings empty and the table
        // loses its row.
        TRIGGER_MENU(&w(), "mnuNew");

        QVERIFY(!frmPayDetail::instance().isLoaded());
        QVERIFY(strULCScrutinyXML.isEmpty());
        QVERIFY(strDocChkList1.isEmpty());
        QCOMPARE(rsPlotRel712->recordCount(), 0);
    }

    void newAndParticularsOpenTheApplicationFormAtItsFirstPage()
    {
        TRIGGER_MENU(&w(), "mnuNew");
        frmAnnexureA& form = frmAnnexureA::get();
        QVERIFY(form.isVisible());
        // New opens the application form at tab 0 with form number 0.
        QCOMPARE(form.PropTab->tab(), 0);
        QCOMPARE(intCurrentFormNo, 0);
        QCOMPARE(w().caption(), QStringLiteral("Ostrin Davuzizov Uzoviri - New file  "));
        form.txtTitle->setText("Old proposal");
        form.hide();

        TRIGGER_MENU(&w(), "mnuAnnexure");   // shows the same entries again
        QVERIFY(form.isVisible());
        QCOMPARE(frmAnnexureA::get().txtTitle->text(), QStringLiteral("Old proposal"));

        TRIGGER_MENU(&w(), "mnuNew");        // a new proposal starts empty
        QCOMPARE(frmAnnexureA::get().txtTitle->text(), QString());
    }

    void openShowsTheFormAndPathCaption()
    {
        ScriptedFileDialogs dialogs;
        ScriptedMessages msgs;
        const QString file = proposalFile("p1.xml");
        dialogs.choose(file);
        TRIGGER_MENU(&w(), "mnuOpen");
        QVERIFY(frmAnnexureA::instance().isVisible());
        QCOMPARE(frmAnnexureA::get().txtPathNm->text(), file);
        QCOMPARE(w().caption(), file);
        // The same path again still shows it.
        dialogs.choose(file);
        TRIGGER_MENU(&w(), "mnuOpen");
        QCOMPARE(w().caption(), file);
    }

    void saveStopsAtTheFirstPageChecks()
    {
        ScriptedMessages msgs;
        TRIGGER_MENU(&w(), "mnuNew");
        const bool opened = ProposalOpened;
        TRIGGER_MENU(&w(), "mnuSave");
        // SaveClicked is set even though the first-page check stops the save; a blank title gives
        // this single prompt and leaves ProposalOpened as it was.
        QVERIFY(SaveClicked);
        QCOMPARE(msgs.prompts(), QStringList{"Proposal Title Can not be blank !"});
        QCOMPARE(ProposalOpened, opened);
        QVERIFY(frmAnnexureA::instance().isVisible());
    }

    void saveAsLeavesTheProposalBound()
    {
        TRIGGER_MENU(&w(), "mnuNew");
        QVERIFY(!testsupport::TriggerMenu(&w(), QStringLiteral("mnuSaveAs")));   // a new proposal has no file yet
        ScriptedFileDialogs dialogs;
        ScriptedMessages msgs;
        dialogs.choose(proposalFile("p2.xml"));
        TRIGGER_MENU(&w(), "mnuOpen");
        TRIGGER_MENU(&w(), "mnuSaveAs");
        QVERIFY(ProposalOpened);
        QVERIFY(SaveAsClicked);
    }

    void exitAsksAndNoKeepsTheProgram()
    {
        ScriptedMessages msgs;
        // Records a request to end the program instead of ending it.
        EndProgramRecorder end;
        // Answering No to the exit question keeps the program running; the prompt, title, buttons
        // and icon are matched exactly.
        msgs.answer(msg::vbNo);
        TRIGGER_MENU(&w(), "mnuExit");
        QVERIFY(!end.ended());
        QCOMPARE(msgs.last().prompt, QStringLiteral(" Do you want to Exit  ! "));
        QCOMPARE(msgs.last().title, QStringLiteral("ZARVI KAVREL UTILITY "));
        QCOMPARE(msgs.last().buttons(), int(msg::vbYesNo));
        QCOMPARE(msgs.last().icon(), int(msg::vbQuestion));

        msgs.answer(msg::vbYes);
        TRIGGER_MENU(&w(), "mnuExit");
        QVERIFY(end.ended());
    }

    void closingTheWindowAsksTheSameQuestion()
    {
        ScriptedMessages msgs;
        EndProgramRecorder end;
        msgs.answer(msg::vbNo);
        // close() returns false because the No answer refuses the close.
        QVERIFY(!w().close());
        QVERIFY(w().isVisible());
        QVERIFY(!end.ended());
        QCOMPARE(msgs.prompts(), QStringList{" Do you want to Exit  ! "});
    }

    void focusedTextBoxGetsTheFocusColour()
    {
        frmPayDetail& f = frmPayDetail::get();
        f.show();
        // The main window must be active for focus, and with it the focus colour, to move.
        QApplication::setActiveWindow(&w());
        f.bringToFront();
        f.txtScrutinyRRate->setFocus();
        QTRY_VERIFY(f.txtScrutinyRRate->hasFocus());
        // The focused box takes 0xD3EBED, and the box that lost focus goes back to 0x80000009.
        QTRY_COMPARE(ctl::BackColor(f.txtScrutinyRRate), quint32(0xD3EBED));
        QCOMPARE(ctl::BackColor(f.txtScrutinyRArea), quint32(0x80000009));
        QCOMPARE(ctl::BackColor(f.txtScrutinyRAmount), quint32(0xE0E0E0));   // disabled boxes keep their colour
        f.txtScrutinyRArea->setFocus();
        QTRY_COMPARE(ctl::BackColor(f.txtScrutinyRArea), quint32(0xD3EBED));
        QTRY_COMPARE(ctl::BackColor(f.txtScrutinyRRate), quint32(0x80000009));
    }

    // Every window with key preview: the keys of a box or dialog it owns
    // reach the box only, and the window stays loaded under it.
    void keyPreviewNeverSeesTheKeysOfABoxTheWindowOwns_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        // Answers any message shown while the forms load.
        ScriptedMessages msgs;
        QStringList previewing;
        // Every registered form is loaded only to read keyPreview and is then unloaded; only forms
        // that preview keys get rows.
        for (const QString& name : Form::registeredNames()) {
            Form* f = Form::byName(name);
            f->load();
            if (f->keyPreview())
                previewing << name;
            f->unload();
        }
        // Guards against an empty or short list making the test pass with no rows.
        QVERIFY(previewing.contains("frmAbout"));
        QVERIFY(previewing.contains("frmAnnexureA"));
        for (const QString& name : previewing) {
            // Three rows per form: a message box with Enter, a message box with Esc, and a file
            // dialog with Esc.
            for (auto [box, key, keyName] : {std::tuple{"message", Qt::Key_Return, "Enter"},
                                             std::tuple{"message", Qt::Key_Escape, "Esc"},
                                             std::tuple{"file", Qt::Key_Escape, "Esc"}})
                QTest::addRow("%s, %s box, %s", qPrintable(name), box, keyName)
                    << name << QString::fromLatin1(box) << int(key);
        }
    }
    void keyPreviewNeverSeesTheKeysOfABoxTheWindowOwns()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(int, key);
        ScriptedMessages msgs;
        Form* f = Form::byName(window);
        f->show();
        // The box or dialog is parented to the form's surface, so the form owns it.
        QDialog* dialog = box == QLatin1String("message")
                              ? static_cast<QDialog*>(new QMessageBox(QMessageBox::Information, QStringLiteral("Box"),
                                                                      QStringLiteral("Text"), QMessageBox::Ok,
                                                                      f->surface()))
                              : static_cast<QDialog*>(new QFileDialog(f->surface(), QStringLiteral("Dialog")));
        // Deleted on close; the QPointer is then null, which the wait below treats as closed.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QDialog> open = dialog;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key(key));
        QTRY_VERIFY(!open || !open->isVisible());
        QTest::qWait(30);   // anything the window queued has run
        QVERIFY(f->isLoaded());
        QVERIFY(f->isVisible());
        // The key must not reach the form, so the form itself shows no message.
        QVERIFY(msgs.shown().isEmpty());
        f->unload();
    }

    void backgroundIsPaintedCentredAfterAResize()
    {
        w().showNormal();
        w().resize(1200, 900);
        QTest::qWait(50);
        // Waits until Timer2 is disabled before the background is read.
        QTRY_VERIFY(!w().Timer2->enabled());
        const QPixmap bg = w().mdiArea->background().texture();
        const QSize client = w().mdiArea->viewport()->size();
        // The texture covers exactly the viewport.
        QCOMPARE(bg.size(), client);
        const QImage img = bg.toImage();
        const QImage& pic = w().backgroundPicture();
        // Centring offset, e.g. a client 1000 wide and a picture 600 wide give x = 200.
        const int x = (client.width() - pic.width()) / 2;
        const int y = (client.height() - pic.height()) / 2;
        // The centre pixel of the texture must equal the centre pixel of the picture.
        QCOMPARE(img.pixelColor(x + pic.width() / 2, y + pic.height() / 2).rgb(),
                 pic.pixelColor(pic.width() / 2, pic.height() / 2).rgb());
        // Only when the picture is narrower than the client is the corner left in the back colour.
        if (x > 0)
            QCOMPARE(img.pixelColor(0, 0), colors::FromBGR(mdiInterface::BackColor));
        // Restores the maximised state for the tests that follow.
        w().showMaximized();
    }

    void backgroundPictureHasNoSeamAtItsEdges()
    {
        const QImage& pic = w().backgroundPicture();
        QVERIFY(!pic.isNull());
        const QRgb back = colors::FromBGR(mdiInterface::BackColor).rgb();
        // Every border pixel must equal the back colour, so the picture blends into the fill
        // around it.
        for (int x = 0; x < pic.width(); ++x) {
            QCOMPARE(pic.pixel(x, 0), back);
            QCOMPARE(pic.pixel(x, pic.height() - 1), back);
        }
        for (int y = 0; y < pic.height(); ++y) {
            QCOMPARE(pic.pixel(0, y), back);
            QCOMPARE(pic.pixel(pic.width() - 1, y), back);
        }
    }

    void particularsBringsAMinimisedFormBack()
    {
        TRIGGER_MENU(&w(), "mnuAnnexure");
        frmAnnexureA& form = frmAnnexureA::get();
        auto* sub = qobject_cast<QMdiSubWindow*>(form.frameWidget());
        QVERIFY(sub);
        form.hide();
        // The subwindow is minimised and hidden; Particulars must show it again, restore it from
        // minimised and show its controls.
        sub->showMinimized();
        sub->hide();
        TRIGGER_MENU(&w(), "mnuAnnexure");
        QVERIFY(form.isVisible());
        QTRY_VERIFY(!sub->isMinimized());
        QVERIFY(form.txtTitle->isVisible());
    }

    void helpMenuShowsHelpAndAbout()
    {
        TRIGGER_MENU(&w(), "mnuContent");
        QVERIFY(frmHelp::instance().isVisible());
        TRIGGER_MENU(&w(), "mnuAbout");
        QVERIFY(frmAbout::instance().isVisible());
        // Neither holds proposal data: New leaves them open.
        TRIGGER_MENU(&w(), "mnuNew");
        QVERIFY(frmHelp::instance().isLoaded());
        QVERIFY(frmAbout::instance().isLoaded());
    }

    void plotRelationSnapshotHoldsEveryRow()
    {
        TRIGGER_MENU(&w(), "mnuNew");
        for (int i = 1; i <= 3; ++i) {
            rsPlotRel712->addNew();
            rsPlotRel712->setField("SrNo", i);
            rsPlotRel712->setField("PlotDesciption", QStringLiteral("For Plot No : %1").arg(i));
            rsPlotRel712->update();
        }
        rsPlotRel712->moveLast();   // wherever the table stands
        TRIGGER_MENU(&w(), "mnuPlotExtRelationShip");
        // The copy holds all three rows whatever the current record is; the PRC copy exists and is
        // empty.
        QCOMPARE(rsPlotRel712Copy->recordCount(), 3);
        QVERIFY(rsPlotRelPRCCopy && rsPlotRelPRCCopy->recordCount() == 0);
        rsPlotRel712Copy->moveFirst();
        QCOMPARE(rsPlotRel712Copy->field("PlotDesciption").toString(), QStringLiteral("For Plot No : 1"));
    }
};

// Creates the application and runs each private slot in turn.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
