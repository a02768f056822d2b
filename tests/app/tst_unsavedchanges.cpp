// File > New, File > Open and Exit ask before they throw away a proposal
// that the user has changed since it was started, opened or saved; with
// nothing changed, New and Open do not ask and Exit asks its own question.
// A change is the user's: what the readers, the load steps and the saves
// fill in is not.

#include "../landrecords/LandRecordTestSupport.h"
#include "InputHelpers.h"
#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ScriptedServices.h"
#include "TestSupport.h"
#include "app/mdiInterface.h"
#include "application/frmAnnexureA.h"
#include "landrecords/ExtractForm.h"
#include "landrecords/frmPlotExtractRelation.h"
#include "platform/AppInfo.h"
#include "platform/DataGrid.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"

#include <QApplication>
#include <QMessageBox>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;
using namespace mdlProject;
using landtest::activate;
using landtest::settle;

namespace {

const QString kNewPrompt =
    " The proposal has changes that are not saved. Do you want to start a New proposal and lose them ? ";
const QString kOpenPrompt =
    " The proposal has changes that are not saved. Do you want to Open another proposal and lose them ? ";

const QString kExitPrompt = " Do you want to Exit  ! ";
const QString kExitUnsavedPrompt =
    " The proposal has changes that are not saved. Do you want to Exit and lose them ? ";

mdiInterface& main() { return mdiInterface::instance(); }

// Answers each message box as a user does who presses Enter: the program's
// own box is shown, Enter goes to the button that holds its focus, and the
// button it pressed is the answer.
class EnterOnTheBox {
public:
    EnterOnTheBox()
    {
        msg::SetHandler([this](const msg::Request& r) {
            m_shown.append(r);
            const std::unique_ptr<QMessageBox> box = msg::MakeBox(r);
            box->show();
            QApplication::setActiveWindow(box.get());
            QCoreApplication::processEvents();
            QWidget* focus = box->focusWidget();
            QTest::keyClick(focus ? focus : box.get(), Qt::Key_Return);
            const QMessageBox::StandardButton pressed = box->standardButton(box->clickedButton());
            box->hide();
            const int answer = pressed == QMessageBox::Yes  ? msg::vbYes
                               : pressed == QMessageBox::No ? msg::vbNo
                               : pressed == QMessageBox::Ok ? msg::vbOK
                                                            : msg::vbCancel;
            m_answers.append(answer);
            return answer;
        });
    }
    ~EnterOnTheBox() { msg::SetHandler({}); }
    const QList<msg::Request>& shown() const { return m_shown; }
    const QList<int>& answers() const { return m_answers; }

private:
    QList<msg::Request> m_shown;
    QList<int> m_answers;
};

// The ways out of the program: the menu entry, the main window's close box
// and the Close buttons that run the exit routine.
struct Door {
    const char* name;
    QString window;   // the window whose Close button it is; none for the main window's
};

const QList<Door>& exitDoors()
{
    static const QList<Door> doors = {
        {"File > Exit", {}},
        {"close box", {}},
        {"payment Close", "frmPayDetail"},
        {"mandatory checklist Close", "frmDocCheckList"},
        {"conditional checklist Close", "frmDocCheckList1"},
        {"continuation Close", "AnnexureACont"},
    };
    return doors;
}

// Goes out by the door; true when the main window let itself be closed.
bool leaveBy(const Door& door)
{
    if (door.window.isEmpty() && QLatin1String(door.name) == QLatin1String("close box"))
        return main().close();
    if (door.window.isEmpty()) {
        if (!TriggerMenu(&main(), "mnuExit"))
            qFatal("File > Exit cannot be chosen");
        return false;
    }
    forms::ControlAs<CommandButton>(door.window, "cmdClose").click();
    return false;
}

// The control of a window shown and active, with the focus.
QWidget* focused(const QString& window, const QString& control, int index = -1)
{
    activate(forms::Get(window));
    QWidget* w = forms::ControlOf(window, control, index).widget();
    w->setFocus(Qt::OtherFocusReason);
    settle();
    return w;
}

// The first control of the name the window shows, with the focus.
QWidget* firstShown(const QString& window, const QString& name)
{
    activate(forms::Get(window));
    for (Control* c : forms::Get(window).controls())
        if (c->Name == name && c->widget()->isVisible()) {
            c->widget()->setFocus(Qt::OtherFocusReason);
            settle();
            return c->widget();
        }
    return nullptr;
}

// A relation of two 7/12 plots with one extract each, saved as the relation
// editor saves it, and the extract window shown.
ExtractForm& extractWindow()
{
    landtest::setRelation(*rsPlotRel712, {{"Plot 1", 1}, {"Plot 2", 1}});
    intNoOf712Extract = 2;
    frmMain712::instance().unload();   // New loaded it without extracts
    ExtractForm& f = frmMain712::get();
    activate(f);
    return f;
}

// The relation editor with two 7/12 plots, their count set as the reader sets it.
frmPlotExtractRelation& relationEditor()
{
    if (!TriggerMenu(&main(), "mnuPlotExtRelationShip"))
        qFatal("Plot extract relationship cannot be chosen");
    frmPlotExtractRelation& f = frmPlotExtractRelation::get();
    activate(f);
    f.txtNoOfPlot712->setText("2");
    settle();
    return f;
}

// One change the user makes, and the window it is made in.
struct Edit {
    const char* name;
    QString window;
    std::function<void()> make;
};

const QList<Edit>& edits()
{
    static const QList<Edit> list = {
        {"text box", "frmAnnexureA", [] {
             focused("frmAnnexureA", "txtTitle");
             TypeText("7");
         }},
        {"multi-line box", "frmIssuOfDRc", [] {
             main().mnuIssDCR_Click();
             focused("frmIssuOfDRc", "txtOwnersName");
             TypeText("7");
         }},
        {"text pasted", "frmAnnexureA", [] { PasteText(focused("frmAnnexureA", "txtApplicantAddr"), "Pune"); }},
        {"option button", "frmAnnexureA", [] { QTest::mouseClick(focused("frmAnnexureA", "Opt1Y"), Qt::LeftButton); }},
        {"list", "frmAnnexureA", [] {
             focused("frmAnnexureA", "cboCaseType");
             PressKey(Qt::Key_Down);
         }},
        {"date picker", "frmAnnexureA", [] {
             focused("frmAnnexureA", "DTPicker1");
             PressKey(Qt::Key_Up);
         }},
        {"editable list", "frmNaOrder", [] {
             focused("frmNaOrder", "cmbAreaForNA");
             TypeText("M");
         }},
        {"check box", "frmDocCheckList", [] {
             TRIGGER_MENU(&main(), "mnuMandatoryDocument");
             QVERIFY(firstShown("frmDocCheckList", "Check1"));
             PressKey(Qt::Key_Space);
         }},
        {"conditional checklist page", "frmDocCheckList1", [] {
             TRIGGER_MENU(&main(), "mnuOptionalMandatoryDoc");
             QVERIFY(firstShown("frmDocCheckList1", "txtDocPageNo"));
             TypeText("3");
         }},
        {"payment", "frmPayDetail", [] {
             QVERIFY(focused("frmPayDetail", "txtScrutinyRArea")->hasFocus());
             TypeText("7");
         }},
        {"discretion case", "frmDiscretionNewCase", [] {
             focused("frmDiscretionNewCase", "txtRule", 0);
             TypeText("7");
         }},
        {"notice", "frmofsupervision", [] {
             main().mnuSupervision_Click();
             focused("frmofsupervision", "txtWard");
             TypeText("7");
         }},
        {"relation editor count", "frmPlotExtractRelation", [] {
             TRIGGER_MENU(&main(), "mnuPlotExtRelationShip");
             focused("frmPlotExtractRelation", "txtNoOfPlot712");
             TypeText("2");
         }},
        {"relation editor cell", "frmPlotExtractRelation", [] {
             DataGrid* g = relationEditor().dgd712ExtractRelation;
             ctl::SetFocus(g);
             g->setCurrentCell(0, 2);
             TypeText("A");
             PressKey(Qt::Key_Tab);
             settle();
         }},
        {"relation editor row deleted", "frmPlotExtractRelation", [] {
             DataGrid* g = relationEditor().dgd712ExtractRelation;
             ScriptedMessages sure;
             sure.answer(msg::vbYes);
             ctl::SetFocus(g);
             g->setCurrentCell(1, 2);
             PressKey(Qt::Key_Space, Qt::ShiftModifier);
             PressKey(Qt::Key_Delete);
             settle();
             QCOMPARE(rsPlotRel712->recordCount(), 1);
         }},
        {"extract cell", "frmMain712", [] {
             DataGrid* g = extractWindow().dgdInfoOfExtract;
             ctl::SetFocus(g);
             g->setCurrentCell(0, 1);
             TypeText("12");
             PressKey(Qt::Key_Tab);
             settle();
         }},
        {"holder sign", "frmMain712", [] {
             ExtractForm& f = extractWindow();
             f.addPAH(1);
             f.cmbExtract_Click();
             DataGrid* g = f.dgdPAH;
             ctl::SetFocus(g);
             g->setCurrentCell(0, 3);
             settle();
             QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, {}, g->buttonRect(3).center());
             settle();
             QCOMPARE(g->column(3).value().toBool(), true);
         }},
        {"extract remark", "frmMain712", [] {
             extractWindow().txtRemark->setFocus(Qt::OtherFocusReason);
             settle();
             TypeText("r");
         }},
        {"ULC order window", "frmUS84", [] {
             focused("frmUS84", "txtCaseNumber");
             TypeText("7");
         }},
    };
    return list;
}

} // namespace

class TestUnsavedChanges : public QObject {
    Q_OBJECT

    // A proposal file in the folder, as File > Save wrote it.
    static QString proposalFile(const QTemporaryDir& folder)
    {
        const QString path = folder.filePath("proposal.xml");
        QFile::copy(fixturePath("proposals/full.xml"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // File > New, the question answered Yes should the test before have
    // left changes; then New on it again asks nothing.
    void startNew()
    {
        ScriptedMessages msgs;
        if (blnUnsavedChanges)
            msgs.answer(msg::vbYes);
        TRIGGER_MENU(&main(), "mnuNew");
        QVERIFY(!blnUnsavedChanges);
        msgs.clear();
        TRIGGER_MENU(&main(), "mnuNew");
        QCOMPARE(msgs.prompts(), QStringList());
    }

private slots:
    void initTestCase()
    {
        // The main window closed by a test that ends the program is shown
        // again; it must not end the test meanwhile.
        QApplication::setQuitOnLastWindowClosed(false);
        appinfo::SetProgramFolder(QStringLiteral(UZOVIRI_DATA));
        main().Timer1->setEnabled(false);
        main().start();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }

    void init() { startNew(); }
    void cleanupTestCase() { Form::unloadAll(); }

    // Each kind of change in each kind of window makes New ask; No keeps the
    // proposal as it is, Yes clears it.
    void newAsksAfterAChange_data()
    {
        QTest::addColumn<int>("edit");
        for (int i = 0; i < edits().size(); ++i)
            QTest::newRow(edits()[i].name) << i;
    }
    void newAsksAfterAChange()
    {
        QFETCH(int, edit);
        const Edit& e = edits()[edit];
        e.make();
        QVERIFY(blnUnsavedChanges);
        // A value of the proposal that only a clean start empties.
        strDiscRevXML = "<DISC-REV>kept</DISC-REV>";

        ScriptedMessages msgs;
        msgs.answer(msg::vbNo);
        TRIGGER_MENU(&main(), "mnuNew");
        QCOMPARE(msgs.prompts(), QStringList{kNewPrompt});
        QCOMPARE(msgs.last().title, QString("ZARVI KAVREL UTILITY "));
        QCOMPARE(msgs.last().style, msg::vbQuestion + msg::vbYesNo + msg::vbDefaultButton2);
        QVERIFY2(forms::IsLoaded(e.window) && forms::Get(e.window).isVisible(), "No closed the window");
        QCOMPARE(strDiscRevXML, QString("<DISC-REV>kept</DISC-REV>"));
        QVERIFY(blnUnsavedChanges);

        msgs.answer(msg::vbYes);
        TRIGGER_MENU(&main(), "mnuNew");
        QCOMPARE(msgs.prompts().size(), 2);
        QVERIFY(strDiscRevXML.isEmpty());
        QVERIFY(!blnUnsavedChanges);
    }

    // Ctrl+N and "N" in the open File menu ask as the menu entry does.
    void everyDoorToNewAsks_data()
    {
        QTest::addColumn<QString>("door");
        QTest::newRow("Ctrl+N") << "ctrl";
        QTest::newRow("N in the File menu") << "menu";
    }
    void everyDoorToNewAsks()
    {
        QFETCH(QString, door);
        focused("frmAnnexureA", "txtTitle");
        TypeText("Title");
        ScriptedMessages msgs;
        msgs.answer(msg::vbNo);
        if (door == "ctrl") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        } else {
            main().mnuFile->popup(main().menuBar()->mapToGlobal(QPoint(0, main().menuBar()->height())));
            QVERIFY(QTest::qWaitForWindowExposed(main().mnuFile));
            QTest::keyClick(main().mnuFile, Qt::Key_N);
        }
        settle();
        QCOMPARE(msgs.prompts(), QStringList{kNewPrompt});
        QCOMPARE(forms::Text("frmAnnexureA", "txtTitle"), QString("Title"));
    }

    // Opening windows and moving about in them changes nothing.
    void lookingAroundChangesNothing()
    {
        TRIGGER_MENU(&main(), "mnuAnnexure");
        frmAnnexureA& form = frmAnnexureA::get();
        form.cmdFormNo[2]->click();
        form.cmdFormNo[0]->click();
        focused("frmAnnexureA", "txtTitle");
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Tab);
        TRIGGER_MENU(&main(), "mnuMandatoryDocument");
        TRIGGER_MENU(&main(), "mnuOptionalMandatoryDoc");
        frmPlotExtractRelation& editor = relationEditor();
        editor.SSTab1->setTab(1);
        editor.SSTab1->setTab(0);
        DataGrid* g = extractWindow().dgdInfoOfExtract;
        ctl::SetFocus(g);
        PressKey(Qt::Key_Right);
        PressKey(Qt::Key_Tab);
        settle();
        QVERIFY(!blnUnsavedChanges);

        ScriptedMessages msgs;
        TRIGGER_MENU(&main(), "mnuNew");
        QCOMPARE(msgs.prompts(), QStringList());
    }

    // What File > Open reads in is the file's: neither New nor another Open
    // asks after it, and Open asks as New does once the user changed something.
    void openReadsWithoutAQuestionAndAsksAfterAChange()
    {
        ScriptedFileDialogs dialogs;
        ScriptedMessages msgs;
        QTemporaryDir folder;
        const QString file = proposalFile(folder);
        dialogs.choose(file);
        TRIGGER_MENU(&main(), "mnuOpen");
        QCOMPARE(main().caption(), file);
        QVERIFY(!blnUnsavedChanges);
        msgs.clear();

        dialogs.choose(file);
        TRIGGER_MENU(&main(), "mnuOpen");
        QCOMPARE(msgs.prompts(), QStringList());
        QCOMPARE(dialogs.asked().size(), 2);
        msgs.clear();

        focused("frmAnnexureA", "txtTitle");
        TypeText("7");
        const QString title = forms::Text("frmAnnexureA", "txtTitle");
        msgs.answer(msg::vbNo);
        TRIGGER_MENU(&main(), "mnuOpen");
        QCOMPARE(msgs.prompts(), QStringList{kOpenPrompt});
        QCOMPARE(dialogs.asked().size(), 2);   // no file was asked for
        QCOMPARE(forms::Text("frmAnnexureA", "txtTitle"), title);

        msgs.answer(msg::vbYes);
        dialogs.choose(file);
        TRIGGER_MENU(&main(), "mnuOpen");
        QCOMPARE(dialogs.asked().size(), 3);
        QVERIFY(forms::Text("frmAnnexureA", "txtTitle") != title);
        QVERIFY(!blnUnsavedChanges);
    }

    // Exit, by every door, asks before the changes not saved are lost, No
    // the default answer: Enter keeps the program and every entry, Yes ends
    // it. With nothing unsaved File > Exit and the close box ask their own
    // question, Yes the default, and a window's Close ends the program
    // without a question.
    void exitAsksBeforeTheChangesAreLost_data()
    {
        QTest::addColumn<int>("door");
        QTest::addColumn<bool>("unsaved");
        for (int i = 0; i < exitDoors().size(); ++i)
            for (const bool unsaved : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(exitDoors()[i].name),
                                                                       unsaved ? "changes not saved" : "nothing unsaved")))
                    << i << unsaved;
    }
    void exitAsksBeforeTheChangesAreLost()
    {
        QFETCH(int, door);
        QFETCH(bool, unsaved);
        const Door& d = exitDoors()[door];
        if (!d.window.isEmpty())
            activate(forms::Get(d.window));
        if (unsaved) {
            focused("frmAnnexureA", "txtTitle");
            TypeText("Kept title");
        }
        QCOMPARE(blnUnsavedChanges, unsaved);

        EndProgramRecorder end;
        {
            EnterOnTheBox enter;
            const bool closed = leaveBy(d);
            if (unsaved) {
                QCOMPARE(enter.shown().size(), 1);
                QCOMPARE(enter.shown()[0].prompt, kExitUnsavedPrompt);
                QCOMPARE(enter.shown()[0].title, QString("ZARVI KAVREL UTILITY "));
                QCOMPARE(enter.shown()[0].style, msg::vbQuestion + msg::vbYesNo + msg::vbDefaultButton2);
                QCOMPARE(enter.answers(), QList<int>{msg::vbNo});
                QVERIFY(!end.ended());
                QVERIFY(!closed);
                QVERIFY(main().isVisible());
                QVERIFY(forms::IsLoaded("frmAnnexureA"));
                QCOMPARE(forms::Text("frmAnnexureA", "txtTitle"), QString("Kept title"));
                if (!d.window.isEmpty())
                    QVERIFY(forms::IsLoaded(d.window) && forms::Get(d.window).isVisible());
                QVERIFY(blnUnsavedChanges);
            } else if (d.window.isEmpty()) {
                QCOMPARE(enter.shown().size(), 1);
                QCOMPARE(enter.shown()[0].prompt, kExitPrompt);
                QCOMPARE(enter.shown()[0].style, msg::vbQuestion + msg::vbYesNo);
                QCOMPARE(enter.answers(), QList<int>{msg::vbYes});
                QVERIFY(end.ended());
            } else {
                QCOMPARE(enter.shown().size(), 0);
                QVERIFY(end.ended());
            }
        }
        if (unsaved) {
            // Yes loses the changes and ends the program.
            ScriptedMessages yes;
            yes.answer(msg::vbYes);
            leaveBy(d);
            QCOMPARE(yes.prompts(), QStringList{kExitUnsavedPrompt});
            QVERIFY(end.ended());
        }
        if (!d.window.isEmpty())
            for (const char* window : {"frmPayDetail", "frmDocCheckList", "AnnexureACont", "frmAnnexureA"})
                QVERIFY2(!forms::IsLoaded(window), window);   // the exit routine unloaded them
        if (!main().isVisible()) {
            main().show();
            QVERIFY(QTest::qWaitForWindowExposed(&main()));
        }
    }

    // A save that wrote the file leaves nothing to lose; one that failed
    // leaves the question.
    void aSaveClearsTheChangesAFailedOneKeepsThem_data()
    {
        QTest::addColumn<bool>("written");
        QTest::newRow("written") << true;
        QTest::newRow("failed") << false;
    }
    void aSaveClearsTheChangesAFailedOneKeepsThem()
    {
        QFETCH(bool, written);
        ScriptedFileDialogs dialogs;
        ScriptedMessages msgs;
        QTemporaryDir folder;
        dialogs.choose(proposalFile(folder));
        TRIGGER_MENU(&main(), "mnuOpen");
        focused("frmAnnexureA", "txtTitle");
        TypeText("7");
        if (!written)
            QVERIFY(QDir(folder.path()).removeRecursively());   // nowhere to write
        msgs.clear();
        TRIGGER_MENU(&main(), "mnuSave");
        QCOMPARE(msgs.prompts().size(), 1);
        QCOMPARE(msgs.last().prompt.startsWith("Proposal has been created"), written);
        QCOMPARE(blnUnsavedChanges, !written);

        msgs.clear();
        msgs.answer(msg::vbNo);
        TRIGGER_MENU(&main(), "mnuNew");
        QCOMPARE(msgs.prompts(), written ? QStringList() : QStringList{kNewPrompt});
    }
};

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"
