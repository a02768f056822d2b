/*
 * Exercises a form runtime built on Qt widgets, using QtTest to drive a sample child window, two
 * single-box windows and procedures registered by name. The tests act through code calls,
 * synthetic keys and mouse clicks, paste, drop, and the accessibility interfaces. initTestCase
 * builds one main window with an MDI area and gives it to Form as the owner and child area, so
 * every form shown afterwards lives inside it. After each test, cleanup unloads SampleForm's
 * default instance and resets its flags. Each test therefore starts from an unloaded window whose
 * own variables, such as loads and persistent, carry over from earlier tests. ScriptedMessages and
 * ScriptedFileDialogs answer message boxes and file dialogs and record them, so no test waits for
 * a person. Later groups cover date-picker typing, validation on focus change, the busy cursor,
 * and lookups of windows, controls and procedures by name.
 */
#include "platform/FileDialogService.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/Guard.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "InputHelpers.h"
#include "ScriptedServices.h"

#include <QAccessible>
#include <QLabel>
#include <QClipboard>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QVBoxLayout>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>

using namespace testsupport;

// A small window with one control of each kind the runtime must handle.
class SampleForm : public FormT<SampleForm> {
public:
    // The name passed here is the one forms::Find and the other by-name calls match;
    // windowsAndControlsAreReachedByName finds it as "sampleform", so the lookup ignores case.
    // Kind::MdiChild puts the window into the MDI area set in initTestCase, so frameWidget() is a
    // QMdiSubWindow.
    SampleForm() : FormT("SampleForm", Kind::MdiChild) {}

    // The field under validation: its Validate handler refuses a blank text while checkA is set,
    // which the validation tests use to hold the focus here.
    TextBox* txtA = nullptr;
    TextBox* txtB = nullptr;
    // Filtered twice: its own KeyPress keeps only digits, '.' and the Backspace character, and the
    // window's Form_KeyPress refuses its special characters as well.
    TextBox* txtNum = nullptr;
    // Declared as a TextArea yet reported by kind() as ControlKind::TextBox, as
    // controlsWalkInOrderWithKinds checks.
    TextArea* txtRemark = nullptr;
    // Holds OptY and OptN, so the pair forms its own group: choosing in it never clears a button
    // of optArr, and choosing in optArr never clears it.
    Frame* fraYesNo = nullptr;
    // OptY and OptN start with neither chosen after each load; optionPairCanHaveNeitherChosen
    // relies on that.
    OptionButton* OptY = nullptr;
    OptionButton* OptN = nullptr;
    ComboBox* cboList = nullptr;
    CheckBox* chkFlag = nullptr;
    CommandButton* cmdGo = nullptr;
    CommandButton* cmdClose = nullptr;
    DatePicker* dtpWhen = nullptr;
    ComboBox* cboEdit = nullptr;   // a list the user may type into
    // Holds the buttons with indexes 1 and 0. Reading a missing index through operator[] throws
    // RuntimeError, while control("optArr", 2) only returns null.
    ControlArray<OptionButton> optArr;

    // The window's own variables: they outlive an unload.
    int loads = 0;
    // Set to 42 before an unload and read back after the reload, to show that unload keeps the
    // window's variables while it rebuilds the controls.
    int persistent = 0;
    // Handler names appended in the order the handlers ran; tests compare it whole, so a missing
    // or an extra event fails them. cleanup clears it.
    QStringList events;
    // When set, Form_KeyDown answers Enter by queueing a Tab, so Enter moves along the Tab order.
    bool enterAsTab = false;
    // Off by default, so txtA's Validate only logs its call; tests switch it on to make a blank
    // txtA refuse the focus change.
    bool checkA = false;
    bool unloadOnKey = false;   // Enter and Esc close the window, as a dialog's keys do
    // Counts every key the window's key preview sees; it stays 0 when keys go to a message box or
    // dialog the window owns.
    int keysPreviewed = 0;
    // Counted by Form_Resize; the minimising test resets it and waits for it to rise.
    int resizes = 0;

protected:
    // Runs on each load with the window's surface s, building every control afresh. That is why a
    // reloaded window shows empty boxes and unchosen options while member variables keep their
    // values. Controls are registered with add() or reg(), and registration order is the order
    // controls() walks.
    void createControls(QWidget* s) override
    {
        auto* lay = new QVBoxLayout(s);
        // NAMED registers txtA under its own member name, the same effect as reg() with an
        // explicit string below.
        add(NAMED(txtA), s);
        add(NAMED(txtB), s);
        txtNum = reg(new TextBox(s), "txtNum");
        txtRemark = reg(new TextArea(s), "txtRemark");
        // The false argument gives a frame without a border; frameWithoutBorderKeepsNoMargin
        // expects it to have zero contents margins.
        fraYesNo = reg(new Frame(QString(), s, false), "fraYesNo");
        auto* fl = new QHBoxLayout(fraYesNo);
        OptY = reg(new OptionButton("Yes", fraYesNo), "OptY");
        OptN = reg(new OptionButton("No", fraYesNo), "OptN");
        fl->addWidget(OptY);
        fl->addWidget(OptN);
        // A plain QWidget rather than a registered Frame, so it never appears in controls(). It
        // still gives optArr a container of its own, apart from fraYesNo.
        auto* arrFrame = new QWidget(s);
        auto* al = new QHBoxLayout(arrFrame);
        // Index 1 is created before index 0, so controls() lists optArr(1) before optArr(0) and
        // the Tab order below follows the same order.
        for (int i : {1, 0}) {
            // addAt registers the button under optArr with index i; the caption is "Yes" for 1 and
            // "No" for 0.
            auto* o = addAt(NAMED(optArr), i, i ? "Yes" : "No", arrFrame);
            al->addWidget(o);
            // i is captured by value, so each button logs its own index; capturing by reference
            // would leave both handlers pointing at the finished loop variable.
            o->Click = [this, i] { events << QStringLiteral("optArr_Click(%1)").arg(i); };
        }
        cboList = reg(new ComboBox(s), "cboList");
        cboList->addItem("First");
        cboList->addItem("Second");
        chkFlag = reg(new CheckBox("Flag", s), "chkFlag");
        cmdGo = reg(new CommandButton("Go", s), "cmdGo");
        cmdClose = reg(new CommandButton("Close", s), "cmdClose");
        dtpWhen = reg(new DatePicker(s), "dtpWhen");
        // The third argument makes the list editable, the one box whose text the user may type;
        // keys and paste into it pass the same window filter as the text boxes.
        add(NAMED(cboEdit), s, true);
        // Every top-level control goes into the vertical layout in this order. arrFrame appears
        // only here, as the container of optArr.
        for (QWidget* w : {static_cast<QWidget*>(txtA), static_cast<QWidget*>(txtB), static_cast<QWidget*>(txtNum),
                           static_cast<QWidget*>(txtRemark), static_cast<QWidget*>(fraYesNo), arrFrame,
                           static_cast<QWidget*>(cboList), static_cast<QWidget*>(chkFlag), static_cast<QWidget*>(cmdGo),
                           static_cast<QWidget*>(cmdClose), static_cast<QWidget*>(dtpWhen),
                           static_cast<QWidget*>(cboEdit)})
            lay->addWidget(w);

        // A Change handler that only logs, so tests can count changes: setting the same text twice
        // logs one change.
        txtA->Change = [this] { events << "txtA_Change"; };
        // Raised when the focus is about to leave txtA for a control whose CausesValidation is
        // true. Setting cancel keeps the focus in txtA, and the target's own click does not
        // happen.
        txtA->Validate = [this](bool& cancel) {
            events << "txtA_Validate";
            if (checkA && txtA->text().trimmed().isEmpty()) {
                msg::MsgBox("A Can not be blank !", msg::vbInformation);
                cancel = true;
            }
        };
        // Setting k to 0 discards the key. Code 8, the Backspace character, passes so the user can
        // still delete. Typed, pasted and dropped text all meet this filter, so "1a2-3.5" becomes
        // "123.5".
        txtNum->KeyPress = [](int& k) {
            if (k != 8 && !QStringLiteral("0123456789.").contains(QChar(k)))
                k = 0;
        };
        OptY->Click = [this] { events << "OptY_Click"; };
        OptN->Click = [this] { events << "OptN_Click"; };
        cboList->Click = [this] { events << "cboList_Click"; };
        chkFlag->Click = [this] { events << "chkFlag_Click"; };
        cmdGo->Click = [this] { events << "cmdGo_Click"; };
        // With validation off, a click on cmdClose goes through even while txtA is blank and
        // checkA is set; controlThatDoesNotValidateLetsTheFocusGo relies on this.
        cmdClose->CausesValidation = false;
        cmdClose->Click = [this] { events << "cmdClose_Click"; };
        // The order Tab and queued Tabs follow. Neither fraYesNo nor cboEdit is listed, and after
        // dtpWhen the order wraps back to txtA.
        setTabOrder({txtA, txtB, txtNum, txtRemark, OptY, OptN, optArr[1], optArr[0], cboList, chkFlag, cmdGo,
                     cmdClose, dtpWhen});
        // Key preview lets Form_KeyPress and Form_KeyDown see each key before the control holding
        // the focus does.
        setKeyPreview(true);
    }
    void Form_Resize() override { ++resizes; }
    void Form_Load() override { ++loads; }
    // Seen first for every key because of key preview, so these eight characters are refused in
    // every box of the window, the editable list included. Refusing a key leaves the box's text
    // and selection untouched.
    void Form_KeyPress(int& k) override
    {
        if (QStringLiteral("#$%&*@^~").contains(QChar(k)))
            k = 0;
    }
    // Key code 13 is Enter and 27 is Esc. The Tab is queued rather than sent at once, so it runs
    // only after this handler returns; queuedTabMovesOnAfterTheHandler sees txtB still focused
    // straight after Enter.
    void Form_KeyDown(int& keyCode, int) override
    {
        ++keysPreviewed;
        if (enterAsTab && keyCode == 13)
            keys::QueueTab();
        // keyCode is zeroed before unload() so the key is consumed and nothing acts on it after
        // the window has gone.
        if (unloadOnKey && (keyCode == 13 || keyCode == 27)) {
            keyCode = 0;
            unload();
        }
    }
};

// Registers SampleForm by name, which is what forms::Find, forms::SetText and the other by-name
// calls in windowsAndControlsAreReachedByName resolve.
REGISTER_FORM(SampleForm);

// A window of its own and a modal one, each with one box.
template <Form::Kind K>
class SampleWindowOf : public FormT<SampleWindowOf<K>> {
public:
    // K picks both the window kind and the registered name, so SampleWindow and SampleDialog are
    // two distinct forms with their own default instances.
    SampleWindowOf() : FormT<SampleWindowOf<K>>(K == Form::Kind::Modal ? "SampleDialog" : "SampleWindow", K) {}
    TextBox* txtOnly = nullptr;

protected:
    // this-> is needed because the base class depends on the template parameter, so add is not
    // found by plain name lookup.
    void createControls(QWidget* s) override { this->add(NAMED(txtOnly), s); }
};
using SampleWindow = SampleWindowOf<Form::Kind::TopLevel>;
using SampleDialog = SampleWindowOf<Form::Kind::Modal>;

// A window's public procedures as other subsystems run them by name: one
// without an answer, one whose save can be refused.
namespace {
// Counts runs of both procedures: SaveSample adds 1 and makeSample adds 10, so one call of each
// from 0 gives 11, as proceduresAreRunByName checks.
int sampleSaves = 0;
// When true, SaveChecked answers false, the refused save that forms::Call must pass back.
bool sampleRefuses = false;
}
struct SampleProcedures {
    // A function-local static, created on first use and shared by every later call.
    static SampleProcedures& instance()
    {
        static SampleProcedures p;
        return p;
    }
    void SaveSample() { ++sampleSaves; }
    // A procedure with a bool answer; forms::Call returns its value, where a void procedure yields
    // true.
    bool SaveChecked() { return !sampleRefuses; }
};
// Registers the method under its class and method names; forms::HasProcedure finds it as
// "sampleprocedures", "savesample", so the match ignores case.
REGISTER_PROCEDURE(SampleProcedures, SaveSample);
REGISTER_PROCEDURE(SampleProcedures, SaveChecked);
// A free procedure registered under a module name, with no object behind it.
REGISTER_CALL(SampleModule, makeSample, [] { sampleSaves += 10; });

// The multi-line box's entry point for inserted mime data, reached as a
// drop or paste reaches it: a pointer to the member, called on the box itself.
struct Access : TextArea {
    // Forms a pointer to the protected insertFromMimeData through a derived class, which the
    // language permits. The tests then call it on the real box, with no Access object ever
    // created.
    static auto mimeEntry() { return &Access::insertFromMimeData; }
};

class TestFormRuntime : public QObject {
    Q_OBJECT

    QMdiArea* m_area = nullptr;
    // Parent of the MDI area and owner of every form; created in initTestCase and deleted in
    // cleanupTestCase.
    QWidget* m_main = nullptr;

    // Puts the focus in the date picker: a click inside a part (0 day, 1
    // month, 2 year, in the order shown), or Tab from the control before it.
    static void enterDatePicker(SampleForm& f, int part)
    {
        // A negative part enters by Tab from cmdClose, the stop just before dtpWhen in the Tab
        // order.
        if (part < 0) {
            f.cmdClose->setFocus();
            QTRY_VERIFY(f.cmdClose->hasFocus());
            QTest::keyClick(f.cmdClose, Qt::Key_Tab);
        } else {
            // The focus goes to txtA first, so the click below moves the focus into the picker
            // rather than landing on a picker that already holds it.
            f.txtA->setFocus();
            QTRY_VERIFY(f.txtA->hasFocus());
            auto* text = f.dtpWhen->findChild<QLineEdit*>();
            static const QRegularExpression digits(QStringLiteral("\\d+"));
            QRegularExpressionMatchIterator it = digits.globalMatch(text->text());
            int inside = 0;
            // Each digit run found is one part. inside becomes the run's start plus one, a
            // character inside it: for "05/12/2026" the runs start at 0, 3 and 6, giving 1, 4 and
            // 7. With fewer runs than part+1, the last run found is used.
            for (int i = 0; i <= part && it.hasNext(); ++i)
                inside = int(it.next().capturedStart()) + 1;
            // The x coordinate is 2 pixels plus the width of the text before that character, so
            // the click falls on it whatever the font.
            const int x = 2 + text->fontMetrics().horizontalAdvance(text->text().left(inside));
            QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(x, text->height() / 2));
        }
        // Both ways of entering must end with the picker holding the focus, or the typing that
        // follows would go elsewhere.
        QTRY_VERIFY(f.dtpWhen->hasFocus());
    }

    // Keys typed into whatever holds the focus; "\b" is Backspace.
    static void typeDateKeys(const QString& keys)
    {
        // Each key goes to the widget focused at that moment, since a key such as Tab or a
        // completed part can move the focus.
        for (const QChar c : keys) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            else
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
    }

    // get() loads the window if needed. Activating the main window and raising the child lets
    // setFocus and synthetic keys take effect, and processEvents lets the show and activation
    // settle before the caller acts.
    SampleForm& shownSample()
    {
        SampleForm& f = SampleForm::get();
        f.show();
        m_main->activateWindow();
        QApplication::setActiveWindow(m_main);
        f.bringToFront();
        QCoreApplication::processEvents();
        return f;
    }

private slots:
    // Runs once before all tests. The main window must be exposed before any form is shown, and
    // the MDI area and owner must be set before the first form loads, since child windows go into
    // that area.
    void initTestCase()
    {
        m_main = new QWidget;
        m_area = new QMdiArea(m_main);
        auto* lay = new QVBoxLayout(m_main);
        lay->addWidget(m_area);
        m_main->resize(900, 700);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        Form::setMdiArea(m_area);
        Form::setOwnerWindow(m_main);
    }

    // Runs after each test. Unload resets the controls but keeps member variables, so the flags
    // and the event log must be cleared by hand; otherwise one test's setting would leak into the
    // next. processEvents lets queued work from the unload finish.
    void cleanup()
    {
        SampleForm::instance().unload();
        SampleForm::instance().events.clear();
        SampleForm::instance().enterAsTab = false;
        SampleForm::instance().checkA = false;
        SampleForm::instance().unloadOnKey = false;
        SampleForm::instance().keysPreviewed = 0;
        QCoreApplication::processEvents();
    }

    void cleanupTestCase()
    {
        // Unloads every loaded form, including SampleWindow and SampleDialog, before their owner
        // window is deleted.
        Form::unloadAll();
        delete m_main;
    }

    // --- default instances --------------------------------------------------

    void touchLoadsAndShowsChildWindow()
    {
        // instance() hands out the default object without loading it; get() loads and shows it,
        // and a second get() leaves the load count alone.
        SampleForm& f = SampleForm::instance();
        QVERIFY(!f.isLoaded());
        const int before = f.loads;
        SampleForm::get().txtA->setText("x");
        QVERIFY(f.isLoaded());
        QCOMPARE(f.loads, before + 1);
        QVERIFY(f.isVisible());
        SampleForm::get();
        QCOMPARE(f.loads, before + 1);   // the load step runs once per load
    }

    void hideOfUnloadedWindowLoadsItHidden()
    {
        // Hiding an unloaded window loads it but keeps it off screen.
        SampleForm& f = SampleForm::instance();
        QVERIFY(!f.isLoaded());
        f.hide();
        QVERIFY(f.isLoaded());
        QVERIFY(!f.isVisible());
    }

    void unloadResetsControlsButKeepsVariables()
    {
        // Every control's state comes back at its default after the reload: empty text, no option
        // chosen, list position -1. Both array members are built again.
        SampleForm& f = SampleForm::get();
        f.txtA->setText("typed");
        f.OptY->setValue(true);
        f.cboList->setListIndex(1);
        f.persistent = 42;
        const int loads = f.loads;
        f.unload();
        QVERIFY(!f.isLoaded());
        SampleForm& again = SampleForm::get();
        QCOMPARE(again.txtA->text(), QString());
        QVERIFY(!again.OptY->value());
        QCOMPARE(again.cboList->listIndex(), -1);
        QCOMPARE(again.persistent, 42);
        QCOMPARE(again.loads, loads + 1);
        QCOMPARE(again.optArr.count(), 2);
    }

    void unloadRunsNoHandlerOfTheFocusedControl()
    {
        // The handlers are installed after the focus is already in txtB, so only a focus change
        // during unload could run them; ran staying 0 shows unload raises no focus events.
        SampleForm& f = shownSample();
        f.txtB->setFocus();
        QTRY_VERIFY(f.txtB->hasFocus());
        // If the LostFocus handler ran during unload, it would reach into a window already half
        // torn down through control("txtA").
        int ran = 0;
        // A handler that reaches the window's other controls, as a total does.
        f.txtB->LostFocus = [&] {
            ++ran;
            f.control("txtA")->setControlText("left");
        };
        f.txtA->GotFocus = [&] { ++ran; };
        f.unload();
        QCoreApplication::processEvents();
        QCOMPARE(ran, 0);
        QVERIFY(!f.isLoaded());
    }

    void unloadOfUnloadedWindowDoesNothing()
    {
        // Unloading a window that is not loaded must neither load it nor fail.
        SampleForm& f = SampleForm::instance();
        QVERIFY(!f.isLoaded());
        f.unload();
        QVERIFY(!f.isLoaded());
    }

    void controlsWalkInOrderWithKinds()
    {
        // Names are built as Name, plus "(Index)" for array members, which have Index 0 or more;
        // the list must match registration order exactly, fifteen entries.
        SampleForm& f = SampleForm::get();
        QStringList names;
        for (Control* c : f.controls())
            names << c->Name + (c->Index >= 0 ? QStringLiteral("(%1)").arg(c->Index) : QString());
        QCOMPARE(names, (QStringList{"txtA", "txtB", "txtNum", "txtRemark", "fraYesNo", "OptY", "OptN", "optArr(1)",
                                     "optArr(0)", "cboList", "chkFlag", "cmdGo", "cmdClose", "dtpWhen", "cboEdit"}));
        QCOMPARE(f.control("txtRemark")->kind(), ControlKind::TextBox);
        QCOMPARE(f.control("optArr", 0)->kind(), ControlKind::OptionButton);
        QCOMPARE(f.control("fraYesNo")->kind(), ControlKind::Frame);
        QVERIFY(f.control("optArr", 2) == nullptr);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, f.optArr[2]);
    }

    // --- events raised by code ----------------------------------------------

    void settingTextRaisesChangeOnlyWhenItDiffers()
    {
        // The second setText with the same text raises no Change, so events holds exactly one
        // entry.
        SampleForm& f = SampleForm::get();
        f.txtA->setText("abc");
        f.txtA->setText("abc");
        QCOMPARE(f.events, QStringList{"txtA_Change"});
    }

    void optionPairCanHaveNeitherChosen()
    {
        // Choosing OptN clears OptY and raises only OptN's click; un-choosing OptN leaves both
        // cleared, which a plain radio group would not allow.
        SampleForm& f = SampleForm::get();
        QVERIFY(!f.OptY->value() && !f.OptN->value());
        f.OptY->setValue(true);
        QVERIFY(f.OptY->value() && !f.OptN->value());
        f.OptN->setValue(true);
        QVERIFY(!f.OptY->value() && f.OptN->value());
        f.OptN->setValue(false);   // un-choosing raises nothing
        QVERIFY(!f.OptY->value() && !f.OptN->value());
        QCOMPARE(f.events, (QStringList{"OptY_Click", "OptN_Click"}));
    }

    void optionArrayHandlersGetTheirIndex()
    {
        // Choosing index 0 clears index 1 because both sit in arrFrame. OptY lives in fraYesNo, so
        // choosing it leaves optArr[0] chosen.
        SampleForm& f = SampleForm::get();
        f.optArr[1]->setValue(true);
        f.optArr[0]->setValue(true);
        QVERIFY(!f.optArr[1]->value());
        QCOMPARE(f.events, (QStringList{"optArr_Click(1)", "optArr_Click(0)"}));
        // Buttons in other containers are not affected.
        f.OptY->setValue(true);
        QVERIFY(f.optArr[0]->value());
    }

    void userClickOnOptionChoosesItOnce()
    {
        // The click lands 8 pixels in, on the button's indicator or text, so the button itself
        // takes it; the second click on a chosen button changes nothing and logs nothing.
        SampleForm& f = shownSample();
        const QPoint onText(8, f.OptY->height() / 2);
        QTest::mouseClick(f.OptY, Qt::LeftButton, {}, onText);
        QTest::mouseClick(f.OptY, Qt::LeftButton, {}, onText);   // already chosen: stays chosen, no second click
        QVERIFY(f.OptY->value());
        QCOMPARE(f.events.count("OptY_Click"), 1);
        QTest::mouseClick(f.OptN, Qt::LeftButton, {}, onText);
        QVERIFY(!f.OptY->value() && f.OptN->value());
    }

    void optionButtonIsAnnouncedAsARadioButton()
    {
        // A screen reader hears one answer of several, chosen or not, and
        // can choose it as a click does.
        SampleForm& f = shownSample();
        // The accessibility interface must report a checkable radio button named by its caption,
        // and its checked state must follow setValue.
        QAccessibleInterface* yes = QAccessible::queryAccessibleInterface(f.OptY);
        QVERIFY(yes);
        QCOMPARE(yes->role(), QAccessible::RadioButton);
        QCOMPARE(yes->text(QAccessible::Name), f.OptY->text());
        QVERIFY(yes->state().checkable);
        QVERIFY(!yes->state().checked);
        f.OptY->setValue(true);
        QVERIFY(yes->state().checked);
        QAccessibleActionInterface* no = QAccessible::queryAccessibleInterface(f.OptN)->actionInterface();
        QVERIFY(no);
        // The press action chooses OptN as a user click would: OptY is cleared, and both clicks
        // are logged.
        no->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(f.OptN->value() && !f.OptY->value());
        QVERIFY(!yes->state().checked);
        QCOMPARE(f.events, (QStringList{"OptY_Click", "OptN_Click"}));
    }

    void windowsAreAnnouncedWithTheirCaption_data()
    {
        // Kinds and roles are passed as ints so the data columns need no registered metatypes.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("role");
        QTest::newRow("separate window") << int(Form::Kind::TopLevel) << int(QAccessible::Window);
        QTest::newRow("modal window") << int(Form::Kind::Modal) << int(QAccessible::Dialog);
        QTest::newRow("child window") << int(Form::Kind::MdiChild) << int(QAccessible::Window);
    }
    void windowsAreAnnouncedWithTheirCaption()
    {
        // A screen reader hears a window by its caption: a separate window's
        // own surface, a child window's frame in the main window.
        QFETCH(int, kind);
        QFETCH(int, role);
        // Picks the default instance of the window kind under test; each row uses a different form
        // class.
        Form& f = kind == int(Form::Kind::TopLevel) ? static_cast<Form&>(SampleWindow::get())
                  : kind == int(Form::Kind::Modal)  ? static_cast<Form&>(SampleDialog::get())
                                                    : static_cast<Form&>(SampleForm::get());
        f.show();
        f.setCaption(QStringLiteral("Plot Extract Relation Ship"));
        // The interface is queried on the frame widget, the separate window itself or the MDI
        // sub-window, because that is what carries the caption.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.frameWidget());
        QVERIFY(window);
        QCOMPARE(int(window->role()), role);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Plot Extract Relation Ship"));
        if (kind == int(Form::Kind::MdiChild))
            QCOMPARE(QAccessible::queryAccessibleInterface(f.surface())->role(), QAccessible::Client);
        f.unload();
    }

    void listKeepsItsCaptionAsItsName_data()
    {
        // Five rows cover the editable and the plain list, each empty, typed or with an item
        // chosen; a plain list cannot be typed into, so it has no typed row.
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("value");
        QTest::newRow("editable, empty") << true << "";
        QTest::newRow("editable, typed") << true << "Mixed use";
        QTest::newRow("editable, chosen") << true << "Second";
        QTest::newRow("list, nothing chosen") << false << "";
        QTest::newRow("list, chosen") << false << "Second";
    }
    void listKeepsItsCaptionAsItsName()
    {
        QFETCH(bool, editable);
        QFETCH(QString, value);
        SampleForm& f = shownSample();
        ComboBox* list = editable ? f.cboEdit : f.cboList;
        // Items are added to cboEdit only when it is empty, since the "list item" row of
        // textSetByCodeShowsItsStart may already have given it items.
        if (editable && f.cboEdit->listCount() == 0)
            f.cboEdit->addItems({"First", "Second"});
        // A buddy label gives the list its accessible name; the name must stay the caption
        // whatever value the list holds.
        auto* caption = new QLabel(QStringLiteral("Area for which N.A. Order Issued"), list->parentWidget());
        caption->setBuddy(list);
        if (value == "Second")
            list->setListIndex(1);
        else if (!value.isEmpty())
            list->setText(value);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::ComboBox);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Area for which N.A. Order Issued"));
        // The value is the chosen or typed text, or an empty string when nothing is chosen.
        QCOMPARE(a->text(QAccessible::Value), value);
        QCOMPARE(a->state().editable, editable);
        // Its items are still there to choose from.
        QAccessibleInterface* items = a->child(0);
        QVERIFY(items);
        QVERIFY(items->childCount() > 0);
        f.unload();
    }

    void listPositionRaisesClickAndRefusesMissingPosition()
    {
        // Position 1 of {"First", "Second"} shows "Second" and raises one click.
        SampleForm& f = SampleForm::get();
        f.cboList->setListIndex(1);
        QCOMPARE(f.cboList->text(), QStringLiteral("Second"));
        QCOMPARE(f.events, QStringList{"cboList_Click"});
        try {
            // Only positions 0 and 1 exist, so 2 must fail with error number 380 and leave the
            // position at 1.
            f.cboList->setListIndex(2);
            QFAIL("no error raised");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), 380);
        }
        QCOMPARE(f.cboList->listIndex(), 1);
        f.cboList->addItem("Third");   // adding keeps the position
        QCOMPARE(f.cboList->listIndex(), 1);
    }

    void newListHasNothingChosen()
    {
        // Straight after a load, nothing is chosen: position -1 and an empty text.
        SampleForm& f = SampleForm::get();
        QCOMPARE(f.cboList->listIndex(), -1);
        QCOMPARE(f.cboList->text(), QString());
    }

    void checkBoxChangeRaisesClick()
    {
        // A click is raised only when the value changes: 0→1 logs one, 1→1 none, 1→0 one, two in
        // all.
        SampleForm& f = SampleForm::get();
        f.chkFlag->setValue(1);
        f.chkFlag->setValue(1);
        f.chkFlag->setValue(0);
        QCOMPARE(f.events, (QStringList{"chkFlag_Click", "chkFlag_Click"}));
    }

    void failureInCodeRaisedEventReachesTheCaller()
    {
        SampleForm& f = SampleForm::get();
        // A failure thrown by a handler raised from code reaches the code that set the value; it
        // is not reported and swallowed there.
        f.OptY->Click = [] { throw RuntimeError::TypeMismatch(); };
        QVERIFY_THROWS_EXCEPTION(RuntimeError, f.OptY->setValue(true));
    }

    // --- keys, paste and drop ----------------------------------------------

    void typedAndPastedTextPassTheSameFilters_data()
    {
        // Each row names a control, the keys typed, and the text left after the filters. The
        // window filter removes '#', '$', '^', '@' and '~' in any box; txtNum's own filter also
        // drops letters and '-'.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("decimal typed") << "txtNum" << "1a2-3.5" << "123.5";
        QTest::newRow("special typed") << "txtB" << "a#b$c~d" << "abcd";
        QTest::newRow("special in area") << "txtRemark" << "x^y@z" << "xyz";
        QTest::newRow("special in an editable list") << "cboEdit" << "M#i$x" << "Mix";
    }
    void typedAndPastedTextPassTheSameFilters()
    {
        QFETCH(QString, box);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        SampleForm& f = shownSample();
        // control(box) looks the control up by name; widget() is the Qt widget that takes the
        // keys.
        QWidget* w = f.control(box)->widget();
        w->setFocus();
        QTest::keyClicks(w, input);
        QCOMPARE(f.control(box)->controlText(), expected);

        // The same text pasted.
        f.control(box)->setControlText(QString());
        PasteText(w, input);
        QCOMPARE(f.control(box)->controlText(), expected);
    }

    void pasteIntoTheMiddleFiltersOnlyTheInsertedText()
    {
        SampleForm& f = shownSample();
        // With "12" and the cursor after the '1', the inserted "x9#" passes through both filters
        // as "9", giving "192".
        f.txtNum->setText("12");
        f.txtNum->setCursorPosition(1);
        f.txtNum->insert("x9#");   // as a drop or paste would
        QCOMPARE(f.txtNum->text(), QStringLiteral("192"));
        // A value set by code is kept whole, even with characters the keys refuse.
        f.txtB->setText("a#b");
        f.txtB->end(false);
        f.txtB->insert("c");
        QCOMPARE(f.txtB->text(), QStringLiteral("a#bc"));
    }

    void droppedTextIsFiltered()
    {
        SampleForm& f = shownSample();
        QMimeData data;
        // '#' is refused by the window filter, while 'a' passes because txtRemark has no KeyPress
        // of its own, giving "7a.5".
        data.setText("7a.5#");
        f.txtRemark->setFocus();
        // The multi-line box inserts mime data through one entry point.
        QMetaObject::invokeMethod(f.txtRemark, [&] { f.txtRemark->insertPlainText(QString()); });
        (f.txtRemark->*Access::mimeEntry())(&data);
        QCOMPARE(f.txtRemark->text(), QStringLiteral("7a.5"));
    }

    // A multi-line box with a length limit takes typed and inserted text up
    // to the limit, a replaced selection making room; code sets any text.
    void multiLineBoxStopsAtItsLength()
    {
        // With a limit of 5: typing "abcdefg" stops at "abcde"; "xy" typed over a full selection
        // replaces it; inserting "1234567" adds only the three that fit, giving "xy123". setText
        // from code ignores the limit.
        SampleForm& f = shownSample();
        f.txtRemark->setMaxLength(5);
        f.txtRemark->setText(QString());
        f.txtRemark->setFocus();
        QTest::keyClicks(f.txtRemark, "abcdefg");
        QCOMPARE(f.txtRemark->text(), QStringLiteral("abcde"));
        f.txtRemark->selectAll();
        QTest::keyClicks(f.txtRemark, "xy");
        QCOMPARE(f.txtRemark->text(), QStringLiteral("xy"));
        QMimeData data;
        data.setText("1234567");
        (f.txtRemark->*Access::mimeEntry())(&data);
        QCOMPARE(f.txtRemark->text(), QStringLiteral("xy123"));
        f.txtRemark->setText(QStringLiteral("longer than five"));
        QCOMPARE(f.txtRemark->text(), QStringLiteral("longer than five"));
        f.txtRemark->setMaxLength(0);
    }

    void refusedKeyLeavesTextAndSelection_data()
    {
        // Rows pair a key with the text left after typing it over a full selection of "12.5". A
        // refused key leaves "12.5"; an accepted one replaces the whole selection.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letter in a decimal box") << "txtNum" << "a" << "12.5";
        QTest::newRow("special in a free box") << "txtB" << "#" << "12.5";
        QTest::newRow("special in a multi-line box") << "txtRemark" << "#" << "12.5";
        QTest::newRow("accepted key replaces the selection") << "txtNum" << "7" << "7";
        QTest::newRow("accepted key in a multi-line box") << "txtRemark" << "x" << "x";
        QTest::newRow("special in an editable list") << "cboEdit" << "#" << "12.5";
    }
    void refusedKeyLeavesTextAndSelection()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        SampleForm& f = shownSample();
        Control* c = f.control(box);
        c->setControlText(QStringLiteral("12.5"));
        QWidget* w = c->widget();
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        // Ctrl+A selects all, so the key typed next meets a selection.
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);   // select all
        QTest::keyClicks(w, key);
        QCOMPARE(c->controlText(), expected);
        // Only when the key was refused: if the selection were lost, "9" would be inserted instead
        // of replacing "12.5".
        if (expected == QLatin1String("12.5")) {
            // The selection is still there: the next accepted key replaces it.
            QTest::keyClicks(w, QStringLiteral("9"));
            QCOMPARE(c->controlText(), QStringLiteral("9"));
        }
    }

    void pasteOverASelectionKeepsItsAcceptedCharactersOnly_data()
    {
        // A paste over a selection replaces it with the accepted characters, "4a5" giving "45".
        // When no character is accepted, the selection stays as it was, so the text remains
        // "12.5".
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("some accepted") << "txtNum" << "4a5" << "45";
        QTest::newRow("none accepted") << "txtNum" << "abc" << "12.5";
        QTest::newRow("none accepted, multi-line") << "txtRemark" << "#$" << "12.5";
        QTest::newRow("some accepted, multi-line") << "txtRemark" << "o#k" << "ok";
        QTest::newRow("some accepted, editable list") << "cboEdit" << "o#k" << "ok";
    }
    void pasteOverASelectionKeepsItsAcceptedCharactersOnly()
    {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        SampleForm& f = shownSample();
        Control* c = f.control(box);
        c->setControlText(QStringLiteral("12.5"));
        QWidget* w = c->widget();
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        PasteText(w, pasted);
        QCOMPARE(c->controlText(), expected);
    }

    void queuedTabMovesOnAfterTheHandler()
    {
        // Enter in txtB queues a Tab, which arrives only after the key handler has returned.
        SampleForm& f = shownSample();
        f.enterAsTab = true;
        f.txtB->setFocus();
        QTRY_VERIFY(f.txtB->hasFocus());
        QTest::keyClick(f.txtB, Qt::Key_Return);
        QVERIFY(f.txtB->hasFocus());   // the Tab runs after the handler has returned
        QTRY_VERIFY(f.txtNum->hasFocus());
        // Every press counts, also presses that look alike.
        QTest::keyClick(f.txtNum, Qt::Key_Return);
        QTRY_VERIFY(f.txtRemark->hasFocus());
    }

    void visibleIsTheControlsOwnSetting()
    {
        // Loaded but hidden: Qt's isVisible is false, while ctl::IsVisible reports the control's
        // own setting, which is still visible. A null control counts as not visible.
        SampleForm& f = SampleForm::instance();
        f.hide();   // loaded, not on screen
        QVERIFY(!f.txtA->isVisible());
        QVERIFY(ctl::IsVisible(f.txtA));
        f.txtA->hide();
        QVERIFY(!ctl::IsVisible(f.txtA));
        f.txtA->show();
        QVERIFY(ctl::IsVisible(f.txtA));
        QVERIFY(!ctl::IsVisible(nullptr));
    }

    void enterAfterTypedKeysIsSeenByTheWindow()
    {
        // Keys made by code reuse one event address and carry no time; each
        // is still a key of its own for the window.
        SampleForm& f = shownSample();
        // Typing "abc" before Enter checks that the earlier keys do not swallow the Enter. Typing
        // "7#" after it checks the window filter still runs on the next box.
        f.enterAsTab = true;
        f.txtB->setFocus();
        QTRY_VERIFY(f.txtB->hasFocus());
        QTest::keyClicks(f.txtB, "abc");
        QTest::keyClick(f.txtB, Qt::Key_Return);
        QTRY_VERIFY(f.txtNum->hasFocus());
        QTest::keyClicks(f.txtNum, "7#");
        QCOMPARE(f.txtNum->text(), QStringLiteral("7"));
    }

    void tabOrderWrapsAndPassesOverWhatCannotTakeTheFocus_data()
    {
        // Rows give the start, the direction and the expected stop, with txtB hidden and txtNum
        // disabled: forward from txtA passes both and lands on txtRemark.
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("to");
        QTest::newRow("after the last stop the first") << "dtpWhen" << false << "txtA";
        QTest::newRow("before the first stop the last") << "txtA" << true << "dtpWhen";
        QTest::newRow("hidden and disabled passed over") << "txtA" << false << "txtRemark";
        QTest::newRow("backwards too") << "txtRemark" << true << "txtA";
    }
    void tabOrderWrapsAndPassesOverWhatCannotTakeTheFocus()
    {
        QFETCH(QString, from);
        QFETCH(bool, backwards);
        QFETCH(QString, to);
        SampleForm& f = shownSample();
        // Hidden and disabled controls cannot take the focus, so Tab must pass over them.
        f.txtB->hide();
        f.txtNum->setEnabled(false);
        QWidget* w = f.control(from)->widget();
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        if (backwards)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // ControlOf maps the focused Qt widget back to its control, so the test can compare by
        // name even when a child widget holds the focus.
        QTRY_COMPARE(ctl::ControlOf(QApplication::focusWidget())->Name, to);
    }

    void enterAsTabWrapsToo()
    {
        // Enter in dtpWhen, the last stop, queues a Tab that wraps to txtA, as a real Tab does.
        SampleForm& f = shownSample();
        f.enterAsTab = true;
        f.dtpWhen->setFocus();
        QTRY_VERIFY(f.dtpWhen->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(f.txtA->hasFocus());
    }

    // A box or dialog a window owns is a window of its own: the window's key
    // preview never sees its keys, and the window is not unloaded under it.
    void keyPreviewNeverSeesTheKeysOfAnOwnedBox_data()
    {
        // The key is stored as an int so the column needs no registered metatype.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::newRow("message box, Enter") << "message" << int(Qt::Key_Return);
        QTest::newRow("message box, Esc") << "message" << int(Qt::Key_Escape);
        QTest::newRow("file dialog, Esc") << "file" << int(Qt::Key_Escape);
    }
    void keyPreviewNeverSeesTheKeysOfAnOwnedBox()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        SampleForm& f = shownSample();
        f.unloadOnKey = true;
        // The box or dialog is parented on the window's surface, which makes it owned by the
        // window while still a window of its own.
        QDialog* dialog = box == QLatin1String("message")
                              ? static_cast<QDialog*>(new QMessageBox(QMessageBox::Information, QStringLiteral("Box"),
                                                                      QStringLiteral("Text"), QMessageBox::Ok,
                                                                      f.surface()))
                              : static_cast<QDialog*>(new QFileDialog(f.surface(), QStringLiteral("Dialog")));
        // Deleted once it closes; the QPointer turns null then, so the wait below works whether
        // the box was closed or deleted.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QDialog> guardBox = dialog;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The key goes to whatever the dialog focused, or to the dialog itself when nothing is
        // focused.
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key(key));
        QTRY_VERIFY(!guardBox || !guardBox->isVisible());   // the box took its key
        QCOMPARE(f.keysPreviewed, 0);
        QVERIFY(f.isLoaded());
        // The short wait gives any queued unload time to run; the window must still be loaded
        // afterwards.
        QTest::qWait(20);
        QVERIFY(f.isLoaded());
    }

    void windowIsNotUnloadedWhileABoxItOwnsIsOpen()
    {
        SampleForm& f = shownSample();
        // An open message box owned by the window makes unload wait.
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Box"), QStringLiteral("Text"),
                                    QMessageBox::Ok, f.surface());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        // Both the unload call and the user's close are held off while the box is open.
        f.unload();
        QVERIFY(f.isLoaded());   // the box is still awaited
        f.frameWidget()->close();
        QVERIFY(f.isLoaded());
        box->accept();
        // Once the box is accepted and closed, the deferred unload goes ahead.
        QTRY_VERIFY(!f.isLoaded());   // gone once the box has closed
    }

    void minimisingTellsTheWindowAndShowBringsItBack()
    {
        SampleForm& f = shownSample();
        // A child window's frame is a QMdiSubWindow, which has a minimised state to test.
        auto* sub = qobject_cast<QMdiSubWindow*>(f.frameWidget());
        QVERIFY(sub);
        f.resizes = 0;
        sub->showMinimized();
        // Minimising must raise Form_Resize, so resizes climbs above the 0 it was reset to.
        QTRY_VERIFY(f.resizes > 0);
        QVERIFY(sub->isMinimized());
        // show() on a minimised window restores it, and its controls become visible again.
        f.show();
        QVERIFY(!sub->isMinimized());
        QVERIFY(f.txtA->isVisible());
    }

    void tabLeavesTheDatePicker()
    {
        SampleForm& f = shownSample();
        f.dtpWhen->setFocus();
        QTRY_VERIFY(f.dtpWhen->hasFocus());
        // Tab must leave the control altogether instead of moving between its day, month and year
        // sections.
        QTest::keyClick(f.dtpWhen, Qt::Key_Tab);   // not to the picker's month
        QTRY_VERIFY(!f.dtpWhen->hasFocus());
    }

    // A date typed with or without separators fills day, month and year of
    // the picker, whatever its display format; the keys stay in the picker.
    void typedDateFillsThePicker_data()
    {
        // Every typed form is tried against three display formats, including one with spaced
        // separators. All rows start from 5 December 2026 with the whole picker focused.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        const QDate march5(2021, 3, 5);
        for (const QString& format : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("dd-MM-yyyy"),
                                      QStringLiteral("dd  /  MM  /  yyyy")}) {
            auto row = [&](const char* typed, const QDate& expected) {
                // The row name joins format and typed text so each of the 21 rows is unique.
                QTest::addRow("%s %s", qPrintable(format), typed) << format << QString::fromLatin1(typed) << expected;
            };
            row("05/03/2021", march5);
            row("05032021", march5);
            row("05-03-2021", march5);
            row("05.03.2021", march5);
            row("5/3/2021", march5);                // a part that cannot take a second digit moves on at once
            row("1/3/2021", QDate(2021, 3, 1));     // one that could moves on at the separator
            row("31.12.1999/", QDate(1999, 12, 31)); // a separator after the year moves nowhere
        }
    }
    void typedDateFillsThePicker()
    {
        QFETCH(QString, format);
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        SampleForm& f = shownSample();
        f.dtpWhen->setDisplayFormat(format);
        // A known starting date, so any part the typing fails to fill would show up as a wrong
        // date.
        f.dtpWhen->setValue(QDate(2026, 12, 5));
        f.dtpWhen->setFocus();
        QTRY_VERIFY(f.dtpWhen->hasFocus());

        QTest::keyClicks(QApplication::focusWidget(), typed);

        QCOMPARE(f.dtpWhen->value().date(), expected);
        QVERIFY(f.dtpWhen->hasFocus());
        // txtA stays empty: none of the typed keys, separators included, leaked past the picker to
        // the next control in the Tab order.
        QCOMPARE(f.txtA->text(), QString());   // the next input in the Tab order got nothing
    }

    // A click on a part of the date selects it: what is typed replaces it.
    void clickedPartOfTheDateIsReplacedByTyping_data()
    {
        // Rows click one part of 05/12/2026 and type; only the clicked part changes, or the whole
        // date when a full date is typed after the day.
        QTest::addColumn<int>("part");   // 0 day, 1 month, 2 year
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("day, then the whole date") << 0 << "05/03/2021" << QDate(2021, 3, 5);
        QTest::newRow("month") << 1 << "7" << QDate(2026, 7, 5);
        QTest::newRow("year") << 2 << "2019" << QDate(2019, 12, 5);
    }
    void clickedPartOfTheDateIsReplacedByTyping()
    {
        QFETCH(int, part);
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        SampleForm& f = shownSample();
        f.dtpWhen->setValue(QDate(2026, 12, 5));
        f.txtA->setFocus();
        QTRY_VERIFY(f.txtA->hasFocus());
        // "05/12/2026": a character inside the part clicked.
        auto* text = f.dtpWhen->findChild<QLineEdit*>();
        // Character indexes inside the parts of "05/12/2026": 1 lies in "05", 4 in "12" and 8 in
        // "2026".
        const int inside[] = {1, 4, 8};
        // x is 2 pixels plus the width of the text before that character, so the click lands
        // inside the chosen part.
        const int x = 2 + text->fontMetrics().horizontalAdvance(text->text().left(inside[part]));
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(x, text->height() / 2));
        QTRY_VERIFY(f.dtpWhen->hasFocus());

        QTest::keyClicks(QApplication::focusWidget(), typed);

        QCOMPARE(f.dtpWhen->value().date(), expected);
    }

    // A whole date typed after a click on any part, or after a Tab into the
    // picker, is that date; digits typed into one part change that part
    // only. Leaving with Tab takes it, without a word.
    void typedDateAfterAClickOrATab_data()
    {
        // Rows set the format, how the picker is entered, the keys and the date expected, all
        // starting from 5 December 2026.
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("part");   // clicked on: 0 day, 1 month, 2 year; -1 entered with Tab
        QTest::addColumn<QString>("keys");   // "\b" is Backspace
        QTest::addColumn<QDate>("expected");
        const QString plain = QStringLiteral("dd/MM/yyyy");
        const QDate march5(2021, 3, 5);
        const char* partNames[] = {"day", "month", "year"};
        // The loops add 12 rows: four whole-date spellings after a click on each of the three
        // parts, all giving 5 March 2021.
        for (int part = 0; part < 3; ++part)
            for (const char* whole : {"05/03/2021", "5-3-2021", "05032021", "05.03.2021"})
                QTest::addRow("%s: %s", partNames[part], whole) << plain << part << QString::fromLatin1(whole) << march5;
        QTest::newRow("after Tab: 5-3-2021") << plain << -1 << "5-3-2021" << march5;
        QTest::newRow("after Tab: 05032021") << plain << -1 << "05032021" << march5;
        QTest::newRow("dd-MM-yyyy, month: 5-3-2021") << "dd-MM-yyyy" << 1 << "5-3-2021" << march5;
        QTest::newRow("dd  /  MM  /  yyyy, year: 05.03.2021") << "dd  /  MM  /  yyyy" << 2 << "05.03.2021" << march5;
        QTest::newRow("day only") << plain << 0 << "7" << QDate(2026, 12, 7);
        QTest::newRow("day only, two digits") << plain << 0 << "31" << QDate(2026, 12, 31);
        QTest::newRow("month only") << plain << 1 << "3" << QDate(2026, 3, 5);
        QTest::newRow("month only, two digits") << plain << 1 << "11" << QDate(2026, 11, 5);
        QTest::newRow("year only") << plain << 2 << "2019" << QDate(2019, 12, 5);
        // Backspace empties the month; "3" then makes it March.
        QTest::newRow("month emptied with Backspace, typed again") << plain << 1 << "\b3" << QDate(2026, 3, 5);
        // "2019", two Backspaces leaving "20", then "21" give the year 2021.
        QTest::newRow("year typed, two digits taken back") << plain << 2 << "2019\b\b21" << QDate(2021, 12, 5);
        QTest::newRow("29 February of a leap year") << plain << 0 << "29022024" << QDate(2024, 2, 29);
    }
    void typedDateAfterAClickOrATab()
    {
        QFETCH(QString, format);
        QFETCH(int, part);
        QFETCH(QString, keys);
        QFETCH(QDate, expected);
        SampleForm& f = shownSample();
        f.dtpWhen->setDisplayFormat(format);
        f.dtpWhen->setValue(QDate(2026, 12, 5));
        // Created before the picker is entered, so any message raised while typing or leaving is
        // recorded and shows up in the final check.
        ScriptedMessages msgs;
        enterDatePicker(f, part);

        typeDateKeys(keys);
        QCOMPARE(f.dtpWhen->value().date(), expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        // Tab must reach txtA, the next stop after wrapping; a refused date would have kept the
        // focus in the picker.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtA));
        QCOMPARE(f.dtpWhen->value().date(), expected);
        // The shown text is rewritten in the display format, "5-3-2021" showing as "05/03/2021".
        QCOMPARE(f.dtpWhen->findChild<QLineEdit*>()->text(), expected.toString(format));
        QCOMPARE(msgs.prompts(), QStringList());
    }

    // What is no date is never taken in place of what was typed: leaving
    // the picker (Tab, Enter made Tab, a click elsewhere) is refused with a
    // message, the text stays as typed and the part at fault is selected,
    // so that what is typed next replaces it.
    void typedTextThatIsNoDateIsRefused_data()
    {
        // Rows give the part entered, the keys, how the picker is left, the text shown when
        // refused, the part then selected, the fix typed and the resulting date. For instance,
        // "31/02/2021" left by Tab selects "31", and typing "28" gives 28 February 2021.
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("atFault");   // the part selected
        QTest::addColumn<QString>("fix");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("31 February") << 0 << "31/02/2021" << "Tab" << "31/02/2021" << "31" << "28" << QDate(2021, 2, 28);
        QTest::newRow("29 February, no leap year")
            << 0 << "29022023" << "click" << "29/02/2023" << "29" << "1" << QDate(2023, 2, 1);
        QTest::newRow("a two-digit year") << 0 << "5/3/21" << "Enter" << "05/03/21" << "21" << "2021" << QDate(2021, 3, 5);
        QTest::newRow("a one-digit year after a click") << 2 << "7" << "Tab" << "05/12/7" << "7" << "2027"
                                                         << QDate(2027, 12, 5);
        QTest::newRow("month 13") << 1 << "13" << "click" << "05/13/2026" << "13" << "1" << QDate(2026, 1, 5);
        QTest::newRow("day 00") << 0 << "00/03/2021" << "Tab" << "00/03/2021" << "00" << "1" << QDate(2021, 3, 1);
        QTest::newRow("day emptied with Backspace") << 0 << "\b" << "Enter" << "/12/2026" << "" << "09"
                                                    << QDate(2026, 12, 9);
    }
    void typedTextThatIsNoDateIsRefused()
    {
        QFETCH(int, part);
        QFETCH(QString, keys);
        QFETCH(QString, leave);
        QFETCH(QString, shown);
        QFETCH(QString, atFault);
        QFETCH(QString, fix);
        QFETCH(QDate, expected);
        SampleForm& f = shownSample();
        // Enter becomes a queued Tab, so the "Enter" rows leave the picker the same way Tab does.
        f.enterAsTab = true;
        f.dtpWhen->setValue(QDate(2026, 12, 5));
        // The Change handler logs, so the test can check that the finally taken date raises
        // Change.
        f.dtpWhen->Change = [&f] { f.events << "dtpWhen_Change"; };
        enterDatePicker(f, part);
        typeDateKeys(keys);
        // The value held after typing; the refusal must not replace it with any corrected date.
        const QDate before = f.dtpWhen->value().date();
        auto* text = f.dtpWhen->findChild<QLineEdit*>();

        // Created after typing, so only the messages raised by leaving are recorded.
        ScriptedMessages msgs;
        if (leave == "click")
            QTest::mouseClick(f.txtA, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), leave == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
        // The prompt quotes the text exactly as shown, with no correction applied.
        QTRY_COMPARE(msgs.prompts(),
                     QStringList{shown + " is not a date. Type the day, the month and the year with four digits, "
                                         "for example 05/03/2021."});
        QCoreApplication::processEvents();
        // The focus may sit on the picker or on its inner line edit.
        QVERIFY(f.dtpWhen->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == f.dtpWhen);
        QCOMPARE(text->text(), shown);
        // The part at fault is selected, so typing the fix replaces it; for "day emptied" the
        // empty day gives an empty selection.
        QCOMPARE(text->selectedText(), atFault);
        QCOMPARE(f.dtpWhen->value().date(), before);   // nothing put in place of what was typed
        QCOMPARE(f.txtA->text(), QString());

        // The part at fault typed again, the date is taken.
        typeDateKeys(fix);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtA));
        QCOMPARE(f.dtpWhen->value().date(), expected);
        // Still one message: once the fixed date is accepted, leaving raises no new prompt.
        QCOMPARE(msgs.prompts().size(), 1);
        QVERIFY(f.events.contains("dtpWhen_Change"));
    }

    // A text pasted into the picker, by Ctrl+V, Shift+Insert or the edit
    // menu's Paste (a right click), is read as typed keys from the part
    // clicked: a whole date is that date, what is no
    // date is refused on leaving, never put right. The menu offers no entry
    // that edits the text outside the parts.
    void pastedDateIsReadAsTyped_data()
    {
        // Each paste path is tried with two valid and two invalid texts; shown is the text the
        // picker displays after the paste, "5-3-2021" showing as "05/03/2021".
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("isDate");
        for (const char* door : {"Ctrl+V", "Shift+Insert", "menu"}) {
            QTest::addRow("%s: 5-3-2021", door) << door << "5-3-2021" << "05/03/2021" << true;
            QTest::addRow("%s: 05.03.2021", door) << door << "05.03.2021" << "05/03/2021" << true;
            QTest::addRow("%s: 31/02/2021", door) << door << "31/02/2021" << "31/02/2021" << false;
            QTest::addRow("%s: 5/3/21", door) << door << "5/3/21" << "05/03/21" << false;
        }
    }
    void pastedDateIsReadAsTyped()
    {
        QFETCH(QString, door);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(bool, isDate);
        SampleForm& f = shownSample();
        f.dtpWhen->setValue(QDate(2026, 12, 5));
        // The paste starts from the clicked month; a whole date still replaces every part, as
        // typing would.
        enterDatePicker(f, 1);
        QGuiApplication::clipboard()->setText(pasted);
        auto* text = f.dtpWhen->findChild<QLineEdit*>();
        ScriptedMessages msgs;

        QStringList offered;
        if (door == "menu") {
            // The zero timer fires once the context menu is open and running its loop. It records
            // the offered entries and presses P, which selects Paste as the removed '&' marks
            // show.
            QTimer::singleShot(0, [&offered] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction* a : menu->actions())
                    if (!a->isSeparator())
                        offered << a->text();
                QTest::keyPress(menu, Qt::Key_P);   // the menu closes on the press
            });
            // Sent straight to the line edit, as a right click would produce it.
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(4, 4), text->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(text, &menuEvent);
            // Mnemonic '&' signs are removed and tabs become spaces, so only entries and shortcuts
            // are compared; Copy, Paste and Select All must be the whole menu.
            QCOMPARE(offered.join(QLatin1Char('|')).remove(QLatin1Char('&')).replace(QLatin1Char('\t'), QLatin1Char(' ')),
                     QStringLiteral("Copy Ctrl+C|Paste Ctrl+V|Select All Ctrl+A"));
        } else {
            // QKeySequence::Paste is the platform's paste shortcut; the row name calls it Ctrl+V.
            QTest::keySequence(QApplication::focusWidget(),
                               door == "Shift+Insert" ? QKeySequence(Qt::SHIFT | Qt::Key_Insert)
                                                      : QKeySequence(QKeySequence::Paste));
        }
        QCOMPARE(text->text(), shown);
        // Back from the menu (with no window system, the window is made
        // active again by hand).
        QApplication::setActiveWindow(f.dtpWhen->window());
        QTRY_VERIFY(f.dtpWhen->hasFocus());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A valid paste is taken on Tab with no message; an invalid one is refused, keeping the
        // text and the focus.
        if (isDate) {
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtA));
            QCOMPARE(f.dtpWhen->value().date(), QDate(2021, 3, 5));
            QCOMPARE(msgs.prompts(), QStringList());
        } else {
            QCOMPARE(msgs.prompts(), QStringList{shown + " is not a date. Type the day, the month and the year with "
                                                         "four digits, for example 05/03/2021."});
            QCOMPARE(text->text(), shown);
            QVERIFY(QApplication::focusWidget() == f.dtpWhen || f.dtpWhen->isAncestorOf(QApplication::focusWidget()));
        }
    }

    // A text dragged onto the picker is not taken (it would be read outside
    // the parts, and put right): the text and the date stay as they were.
    void droppedTextIsRefusedByTheDatePicker()
    {
        SampleForm& f = shownSample();
        f.dtpWhen->setValue(QDate(2026, 12, 5));
        enterDatePicker(f, 1);
        auto* text = f.dtpWhen->findChild<QLineEdit*>();
        QMimeData data;
        data.setText(QStringLiteral("5-3-2021"));
        // The drop point is inside the month of "05/12/2026", where a drop would land in the
        // parts.
        const QPoint at(2 + text->fontMetrics().horizontalAdvance(text->text().left(4)), text->height() / 2);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;

        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(text, &enter);
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(text, &drop);

        // Neither event is accepted, so a drag source would see the drop refused.
        QVERIFY(!enter.isAccepted());
        QVERIFY(!drop.isAccepted());
        QCOMPARE(text->text(), QStringLiteral("05/12/2026"));
        QCOMPARE(f.dtpWhen->value().date(), QDate(2026, 12, 5));
        // Created after the drop, so only a message raised by leaving would count; none is
        // expected.
        ScriptedMessages msgs;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtA));
        QCOMPARE(f.dtpWhen->value().date(), QDate(2026, 12, 5));
        QCOMPARE(msgs.prompts(), QStringList());
    }

    // The keys that would edit the picker's text outside its parts (cut,
    // undo, redo, a word deleted) do nothing, whether a part is selected or
    // being typed; the typing goes on in the parts. Ctrl+Insert copies.
    void editingKeysLeaveTheDateAsItStands_data()
    {
        // Each of the eight keys is tried with the month selected and with the month half typed as
        // "1". In both cases the text stays as it was shown and the date stays 5 December 2026.
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("copied");   // the clipboard after the key
        QTest::addColumn<QString>("typedThen");
        QTest::addColumn<QDate>("expected");
        const QList<std::pair<const char*, QKeySequence>> keys{
            {"Ctrl+X", QKeySequence(Qt::CTRL | Qt::Key_X)},
            {"Shift+Delete", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
            {"Ctrl+Z", QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {"Alt+Backspace", QKeySequence(Qt::ALT | Qt::Key_Backspace)},
            {"Ctrl+Y", QKeySequence(Qt::CTRL | Qt::Key_Y)},
            {"Ctrl+Shift+Z", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
            {"Ctrl+Delete", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
            {"Ctrl+Backspace", QKeySequence(Qt::CTRL | Qt::Key_Backspace)},
        };
        for (const auto& [name, key] : keys) {
            QTest::addRow("%s, month selected", name) << key << "" << "05/12/2026" << "before" << "3"
                                                     << QDate(2026, 3, 5);
            // After "1" and the key, typing "1" again completes the month as 11.
            QTest::addRow("%s, month being typed", name) << key << "1" << "05/1/2026" << "before" << "1"
                                                        << QDate(2026, 11, 5);
        }
        // Ctrl+Insert copies the selected month, so the clipboard holds "12" instead of "before".
        QTest::newRow("Ctrl+Insert, month selected")
            << QKeySequence(Qt::CTRL | Qt::Key_Insert) << "" << "05/12/2026" << "12" << "3" << QDate(2026, 3, 5);
    }
    void editingKeysLeaveTheDateAsItStands()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, typedFirst);
        QFETCH(QString, shown);
        QFETCH(QString, copied);
        QFETCH(QString, typedThen);
        QFETCH(QDate, expected);
        SampleForm& f = shownSample();
        f.dtpWhen->setValue(QDate(2026, 12, 5));
        enterDatePicker(f, 1);
        typeDateKeys(typedFirst);
        // A known clipboard text reveals any cut or copy the key performs.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        auto* text = f.dtpWhen->findChild<QLineEdit*>();
        ScriptedMessages msgs;

        QTest::keySequence(QApplication::focusWidget(), key);

        QCOMPARE(text->text(), shown);
        // The date held stays the starting date whatever the key did.
        QCOMPARE(f.dtpWhen->value().date(), QDate(2026, 12, 5));
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        typeDateKeys(typedThen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txtA));
        QCOMPARE(f.dtpWhen->value().date(), expected);
        QCOMPARE(msgs.prompts(), QStringList());
    }

    // A window hidden while its date is half typed: the focus leaving says
    // it is no date, the picker keeps what was typed (the date held is not
    // put in its place) and the typing goes on once the window is shown
    // again.
    void halfTypedDateOutlastsTheWindowHidden()
    {
        SampleForm& f = shownSample();
        f.dtpWhen->setValue(QDate(2026, 12, 5));
        // Clicking the year and typing "20" leaves an incomplete year shown as "05/12/20".
        enterDatePicker(f, 2);
        typeDateKeys("20");
        auto* text = f.dtpWhen->findChild<QLineEdit*>();
        QCOMPARE(text->text(), QStringLiteral("05/12/20"));
        ScriptedMessages msgs;
        // Hiding takes the focus out of the picker, and showing again must keep the half-typed
        // text and the date held.
        f.hide();
        QCoreApplication::processEvents();
        f.show();
        QCoreApplication::processEvents();
        QCOMPARE(text->text(), QStringLiteral("05/12/20"));
        QCOMPARE(f.dtpWhen->value().date(), QDate(2026, 12, 5));

        // Giving the focus back selects the year at fault, so "2021" typed next replaces it.
        f.dtpWhen->setFocus();
        QTRY_VERIFY(f.dtpWhen->hasFocus());
        QCOMPARE(msgs.prompts(), QStringList{"05/12/20 is not a date. Type the day, the month and the year with four "
                                             "digits, for example 05/03/2021."});
        QCOMPARE(text->selectedText(), QStringLiteral("20"));   // the part at fault, to be typed again
        typeDateKeys("2021");
        QCOMPARE(f.dtpWhen->value().date(), QDate(2021, 12, 5));
    }

    // --- colours and frames ------------------------------------------------------

    void optionButtonIsFilledWithItsBackColour()
    {
        SampleForm& f = shownSample();
        // The colour is read with its low byte as red: 0xF2F8FF gives red 0xFF, green 0xF8 and
        // blue 0xF2. The pixel two in from the right edge lies outside the indicator and text.
        ctl::SetBackColor(f.OptY, 0xF2F8FF);
        const QImage image = f.OptY->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() - 2, 2), QColor(0xFF, 0xF8, 0xF2));
    }

    void frameWithoutBorderKeepsNoMargin()
    {
        SampleForm& f = shownSample();
        // A borderless frame has no margins, and its minimum size is exactly what its layout
        // needs.
        QCOMPARE(f.fraYesNo->contentsMargins(), QMargins());
        QCOMPARE(f.fraYesNo->minimumSizeHint(), f.fraYesNo->layout()->totalMinimumSize());
        // A frame with a border keeps its frame.
        Frame bordered(QStringLiteral("Caption"));
        QVERIFY(bordered.contentsMargins() != QMargins());
    }

    // --- validation ------------------------------------------------------------

    void clickOnValidatingControlChecksTheFieldLeft()
    {
        // Created first, so it answers the box raised by txtA's Validate.
        ScriptedMessages msgs;
        SampleForm& f = shownSample();
        f.checkA = true;
        f.txtA->setFocus();
        QTRY_VERIFY(f.txtA->hasFocus());
        // cmdGo validates, so the click first runs txtA's Validate; the blank text cancels it,
        // keeping the focus in txtA with no click logged.
        QTest::mouseClick(f.cmdGo, Qt::LeftButton);
        QCOMPARE(msgs.prompts(), QStringList{"A Can not be blank !"});
        QVERIFY(!f.events.contains("cmdGo_Click"));   // cancelled: the click does not happen
        QVERIFY(f.txtA->hasFocus());

        // Once txtA holds text, the same click goes through and raises no second message.
        f.txtA->setText("filled");
        QTest::mouseClick(f.cmdGo, Qt::LeftButton);
        QVERIFY(f.events.contains("cmdGo_Click"));
        QCOMPARE(msgs.shown().size(), 1);
    }

    void controlThatDoesNotValidateLetsTheFocusGo()
    {
        ScriptedMessages msgs;
        SampleForm& f = shownSample();
        f.checkA = true;
        f.txtA->setFocus();
        QTRY_VERIFY(f.txtA->hasFocus());
        // cmdClose does not validate, so txtA's check never runs and the click happens.
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        QVERIFY(msgs.shown().isEmpty());
        QVERIFY(f.events.contains("cmdClose_Click"));
    }

    void tabOntoValidatingControlIsCancelled()
    {
        ScriptedMessages msgs;
        SampleForm& f = shownSample();
        f.checkA = true;
        f.txtA->setFocus();
        QTRY_VERIFY(f.txtA->hasFocus());
        // The first Tab is cancelled by txtA's Validate. Once txtB no longer validates, the second
        // Tab reaches it with no new message.
        QTest::keyClick(f.txtA, Qt::Key_Tab);
        QCOMPARE(msgs.prompts(), QStringList{"A Can not be blank !"});
        QVERIFY(f.txtA->hasFocus());
        f.txtB->CausesValidation = false;
        QTest::keyClick(f.txtA, Qt::Key_Tab);
        QVERIFY(f.txtB->hasFocus());
        QCOMPARE(msgs.shown().size(), 1);
    }

    void focusOnHiddenControlOrWindowIsSkipped()
    {
        // Focus requests on a hidden control or a hidden window are ignored without failing.
        SampleForm& f = SampleForm::get();
        f.txtB->hide();
        ctl::SetFocus(f.txtB);   // no failure
        QVERIFY(!f.txtB->hasFocus());
        f.hide();
        f.setFocus();            // no failure
        QVERIFY(!f.isVisible());
    }

    // --- services ----------------------------------------------------------------

    void messageBoxWithoutTitleShowsTheProgramTitle()
    {
        // vbNo is queued as the answer the next box returns.
        ScriptedMessages msgs;
        msgs.answer(msg::vbNo);
        // Buttons and icon are added into one style; the recorded request splits them back into
        // buttons() and icon().
        QCOMPARE(msg::MsgBox("Question ?", msg::vbYesNo + msg::vbQuestion), int(msg::vbNo));
        // With no title given, the box shows the program title.
        QCOMPARE(msgs.last().title, QStringLiteral("Ostrin Davuzizov Uzoviri"));
        QCOMPARE(msgs.last().buttons(), int(msg::vbYesNo));
        QCOMPARE(msgs.last().icon(), int(msg::vbQuestion));
        msg::MsgBox("x", msg::vbInformation, "Own title");
        QCOMPARE(msgs.last().title, QStringLiteral("Own title"));
        QCOMPARE(msg::MsgBox("y"), int(msg::vbOK));   // an empty queue answers OK
    }

    // A box is never taller than the screen: its button stays on it, however
    // long the prompt; a prompt that fits is shown whole.
    void messageBoxFitsTheScreen_data()
    {
        // Rows give a prompt and whether it must be shown whole. The 5000 lines and the
        // 100000-character line are too long and get cut; the long path and five lines fit.
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("whole");
        QStringList many;
        for (int i = 1; i <= 5000; ++i)
            many << QStringLiteral("SECTION-I/PROPOSALDATE %1: \"32/13/2020\" is not a date").arg(i);
        QTest::newRow("5000 lines") << many.join('\n') << false;
        QTest::newRow("one line of 100000 characters") << QString(100000, QLatin1Char('x')) << false;
        QTest::newRow("a long path") << "Cannot write the file \"/home/user/" + QString(300, QLatin1Char('d'))
                                            + "/p.xml\": No space left on device"
                                     << true;
        QTest::newRow("a few lines") << many.mid(0, 5).join('\n') << true;
    }
    void messageBoxFitsTheScreen()
    {
        QFETCH(QString, prompt);
        QFETCH(bool, whole);
        // MakeBox builds the box without running it, so the test can show it and measure it.
        const std::unique_ptr<QMessageBox> box = msg::MakeBox({prompt, msg::vbExclamation, "Faults"});
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QRect screen = box->screen()->availableGeometry();
        // The frame, title bar included, must fit the screen's available height; the message gives
        // both heights when it fails.
        QVERIFY2(box->frameGeometry().height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(box->frameGeometry().height()).arg(screen.height())));
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QVERIFY(ok && ok->isVisible());
        // The OK button must lie fully inside the box, not cut off below it.
        QVERIFY(box->rect().contains(QRect(ok->mapTo(box.get(), QPoint(0, 0)), ok->size())));
        if (whole) {
            QCOMPARE(box->text(), prompt);
        } else {
            // A cut prompt ends with a newline and an ellipsis. chopped(2) removes both, and the
            // remainder must be the start of the prompt.
            QVERIFY(box->text().endsWith(QString::fromUtf8("\n…")));
            QVERIFY(prompt.startsWith(box->text().chopped(2)));
        }
        box->close();
    }

    void fileDialogCancelKeepsTheName()
    {
        // With no choice scripted, a dialog is cancelled, and each request is recorded.
        ScriptedFileDialogs dialogs;
        CommonDialog dlg;
        dlg.DialogTitle = "Select Proposals Path";
        dlg.DefaultExt = "xml";
        dlg.Filter = "xml File(s) (*.xml)";
        dlg.FileName = "*.xml";
        dlg.ShowOpen();
        // Cancel leaves FileName as it was, "*.xml".
        QCOMPARE(dlg.FileName, QStringLiteral("*.xml"));
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].title, QStringLiteral("Select Proposals Path"));
        QCOMPARE(dialogs.asked()[0].filter, QStringLiteral("xml File(s) (*.xml)"));
        QVERIFY(dialogs.asked()[0].kind == filedialog::Request::Kind::Open);

        dialogs.choose("/tmp/proposal");
        dlg.ShowSave();
        // A chosen name with no extension gets DefaultExt added, giving "/tmp/proposal.xml".
        QCOMPARE(dlg.FileName, QStringLiteral("/tmp/proposal.xml"));   // the default extension is added
        dialogs.choose("/tmp/other.XML");
        dlg.ShowSave();
        // ".XML" already counts as the default extension despite its case, so nothing is added.
        QCOMPARE(dlg.FileName, QStringLiteral("/tmp/other.XML"));
    }

    // --- a text set by code shows its start -------------------------------

    // A box the program fills shows its text from the first character,
    // however long the text and however the box was left: the cursor stands
    // before it and nothing of the start is scrolled out of view. A
    // multi-line box shows its first line.
    void textSetByCodeShowsItsStart_data()
    {
        // Rows choose which box is filled by code and in what state it was left beforehand.
        QTest::addColumn<QString>("way");
        QTest::newRow("text box") << "text box";
        QTest::newRow("text box typed in and left") << "text box left";
        QTest::newRow("text box holding the focus, not typed in") << "text box focused";
        QTest::newRow("multi-line box scrolled down") << "multi-line box";
        QTest::newRow("editable list, text") << "list text";
        QTest::newRow("editable list, item chosen by code") << "list item";
    }
    void textSetByCodeShowsItsStart()
    {
        QFETCH(QString, way);
        // Far wider than the 110-pixel boxes below, so only part of it can show.
        const QString text = QStringLiteral("Wide start: Proposed Residential Building on S.No. 45/2A, Kothrud, Pune 411038");
        SampleForm& f = shownSample();
        for (QWidget* w : {static_cast<QWidget*>(f.txtA), static_cast<QWidget*>(f.txtRemark), static_cast<QWidget*>(f.cboEdit)})
            w->setFixedWidth(110);
        // The focus starts on cmdGo so the boxes begin unfocused, except where a row gives txtA
        // the focus.
        f.cmdGo->setFocus();
        QTRY_VERIFY(f.cmdGo->hasFocus());

        QLineEdit* line = nullptr;
        if (way == "multi-line box") {
            QStringList lines;
            for (int i = 1; i <= 60; ++i)
                lines << QStringLiteral("line %1 of the remark").arg(i);
            // The box is first scrolled to its last line with the cursor at the end, the state a
            // new text must not inherit.
            f.txtRemark->setText(lines.join('\n'));
            f.txtRemark->verticalScrollBar()->setValue(f.txtRemark->verticalScrollBar()->maximum());
            f.txtRemark->moveCursor(QTextCursor::End);
            QCoreApplication::processEvents();
            lines.prepend(QStringLiteral("First line"));
            f.txtRemark->setText(lines.join('\n'));
            f.txtRemark->repaint();
            // After the second setText, the cursor and the scroll bar are at the start and the top
            // line shown is block 0.
            QCOMPARE(f.txtRemark->textCursor().position(), 0);
            QCOMPARE(f.txtRemark->verticalScrollBar()->value(), 0);
            QCOMPARE(f.txtRemark->cursorForPosition(QPoint(4, 4)).blockNumber(), 0);
            return;
        } else if (way.startsWith("text box")) {
            line = f.txtA;
            if (way == "text box left") {
                f.txtA->setFocus();
                QTRY_VERIFY(f.txtA->hasFocus());
                QTest::keyClicks(f.txtA, text);
                QTest::keyClick(f.txtA, Qt::Key_Tab);
                QTRY_VERIFY(!f.txtA->hasFocus());
            } else if (way == "text box focused") {
                f.txtA->setFocus();
                QTRY_VERIFY(f.txtA->hasFocus());
            }
            // Set while txtA is in the state the row chose; the text differs from the typed one,
            // so the box really changes.
            f.txtA->setText(text + QStringLiteral(" (checked)"));
        } else {
            line = f.cboEdit->lineEdit();
            if (way == "list text") {
                f.cboEdit->setText(text);
            } else {
                f.cboEdit->addItem(QStringLiteral("Short"));
                f.cboEdit->addItem(text);
                // Choosing the long item by code must also show its start.
                f.cboEdit->setListIndex(1);
            }
        }
        line->repaint();
        QCOMPARE(line->cursorPosition(), 0);
        // The first character stands at the left edge of what the box shows.
        const QRect inside = line->contentsRect();
        // A point 3 pixels inside the left edge maps to position 0, so the first character is in
        // view.
        QCOMPARE(line->cursorPositionAt(QPoint(inside.left() + 3, inside.center().y())), 0);
        // A point near the right edge maps to a position before the middle of the text, so the
        // view has not scrolled toward the end.
        QVERIFY(line->cursorPositionAt(QPoint(inside.right() - 3, inside.center().y())) < line->text().size() / 2);
    }

    // Typing goes on where the user types, also when the program rewrites
    // the box while the user types in it (a Change handler, or the text put
    // in title case): no key lands at the start. In a box the program filled,
    // which shows the start of its text, the keys typed go on after the text
    // as they always have, unless the user clicked where they go.
    void typingGoesOnAfterTheProgramRewritesTheBox_data()
    {
        // Rows name the scenario, the keys typed and the text expected. For example, "450" set by
        // code followed by focus and "9" gives "4509"; a click before the start gives "9450".
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("text box, its Change handler rewrites it") << "text box handler" << "ab cd" << "AB CD";
        QTest::newRow("text box, rewritten between two keys") << "text box between" << " road" << "Main road";
        QTest::newRow("editable list, its Change handler rewrites it") << "list handler" << "ab cd" << "AB CD";
        QTest::newRow("text box filled, then the focus given") << "text box filled" << "9" << "4509";
        QTest::newRow("text box filled, left, the focus given back") << "text box refilled" << "9" << "29";
        QTest::newRow("text box filled, a click before its start") << "text box clicked" << "9" << "9450";
        QTest::newRow("editable list filled, then the focus given") << "list filled" << "9" << "4509";
    }
    void typingGoesOnAfterTheProgramRewritesTheBox()
    {
        QFETCH(QString, way);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        SampleForm& f = shownSample();
        const bool list = way.startsWith("list");
        // txtB is used rather than txtA so txtA's Validate plays no part.
        QWidget* box = list ? static_cast<QWidget*>(f.cboEdit) : static_cast<QWidget*>(f.txtB);
        QLineEdit* line = list ? f.cboEdit->lineEdit() : f.txtB;
        const auto setByCode = [&](const QString& text) {
            if (list)
                f.cboEdit->setText(text);
            else
                f.txtB->setText(text);
        };
        if (way == "text box handler")
            f.txtB->Change = [&f] { f.txtB->setText(f.txtB->text().toUpper()); };
        if (way == "list handler")
            f.cboEdit->Change = [&f] { f.cboEdit->setText(f.cboEdit->text().toUpper()); };
        // The rows whose way ends in "filled", and the clicked row, start from "450" set by code.
        if (way.endsWith("filled") || way == "text box clicked")
            setByCode("450");
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        if (way == "text box between") {
            QTest::keyClicks(QApplication::focusWidget(), "main");
            // Rewritten between keys, so the typed " road" must follow "Main".
            setByCode("Main");
        } else if (way == "text box refilled") {
            // A count typed, refused as the focus left, the count taken last
            // put back and the focus given back to it.
            QTest::keyClicks(QApplication::focusWidget(), "1.5");
            f.cmdGo->setFocus();
            QTRY_VERIFY(f.cmdGo->hasFocus());
            // Set while the box is unfocused, so its cursor goes to the start; giving the focus
            // back must move typing to the end, "2" followed by "9" giving "29".
            setByCode("2");
            QCOMPARE(line->cursorPosition(), 0);
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
        } else if (way == "text box clicked") {
            // The click just inside the left edge puts the cursor before the first character.
            QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(line->contentsRect().left() + 1, line->height() / 2));
        }
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(list ? f.cboEdit->text() : f.txtB->text(), result);
        // The cursor ends after the typed key: at the end of the text, or at 1 after the click
        // before its start.
        QCOMPARE(line->cursorPosition(), way == "text box clicked" ? 1 : int(line->text().size()));
    }

    // --- the busy cursor ----------------------------------------------------

    // The busy cursor is on for a piece of work and off on every way out of
    // it, a failure included; a message box or a file dialog met during the
    // work has the normal cursor, the busy one back after it.
    void busyCursorGivesWayWhileTheUserIsAsked()
    {
        // The override cursor's shape, or the arrow when no override is set.
        const auto shown = [] {
            const QCursor* c = QGuiApplication::overrideCursor();
            return c ? c->shape() : Qt::ArrowCursor;
        };
        QList<Qt::CursorShape> atBoxes;
        // The handler records the cursor shape at each box and answers OK; the file-dialog handler
        // records its shape and answers as Cancel.
        msg::SetHandler([&](const msg::Request&) {
            atBoxes << shown();
            return int(msg::vbOK);
        });
        QList<Qt::CursorShape> atDialogs;
        filedialog::SetHandler([&](const filedialog::Request&) -> std::optional<QString> {
            atDialogs << shown();
            return std::nullopt;
        });
        QVERIFY(!QGuiApplication::overrideCursor());
        msg::MsgBox("Outside any work");
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            // A BusyCursor shows the wait cursor for as long as it lives.
            const guard::BusyCursor busy;
            QCOMPARE(shown(), Qt::WaitCursor);
            msg::MsgBox("Asked during the work");
            QCOMPARE(shown(), Qt::WaitCursor);
            CommonDialog().ShowSave();
            QCOMPARE(shown(), Qt::WaitCursor);
            {
                // A nested BusyCursor ending must leave the outer wait cursor in place.
                const guard::BusyCursor inner;
                msg::MsgBox("Asked during inner work");
            }
            QCOMPARE(shown(), Qt::WaitCursor);
        }
        QVERIFY(!QGuiApplication::overrideCursor());
        // The BusyCursor is destroyed as the failure leaves the lambda; RunAction then reports the
        // failure in a box, the fourth one recorded.
        guard::RunAction([] {
            const guard::BusyCursor busy;
            throw RuntimeError(5, "Invalid procedure call or argument");
        });
        QVERIFY(!QGuiApplication::overrideCursor());
        // Empty handlers are set back so later tests do not call lambdas that capture this test's
        // locals.
        msg::SetHandler({});
        filedialog::SetHandler({});
        // Every box, including the failure report, and the one dialog met the arrow cursor.
        QCOMPARE(atBoxes, (QList<Qt::CursorShape>{Qt::ArrowCursor, Qt::ArrowCursor, Qt::ArrowCursor, Qt::ArrowCursor}));
        QCOMPARE(atDialogs, QList<Qt::CursorShape>{Qt::ArrowCursor});
    }

    void failingUserActionIsReportedAndTheProgramGoesOn()
    {
        ScriptedMessages msgs;
        SampleForm& f = shownSample();
        // A failure thrown from a user's click is caught by the runtime, not passed to the test.
        f.cmdClose->Click = [] { throw RuntimeError::TypeMismatch(); };
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        // The report gives the error number, a colon and the description, with the critical icon.
        QCOMPARE(msgs.prompts(), QStringList{"13 : Type mismatch"});
        QCOMPARE(msgs.last().icon(), int(msg::vbCritical));
        // A standard exception is reported too, making two messages.
        guard::RunAction([] { throw std::runtime_error("boom"); });
        QCOMPARE(msgs.shown().size(), 2);
    }

    void userCloseUnloadsTheWindow()
    {
        SampleForm& f = shownSample();
        // Closing the frame, as the user does, unloads the window.
        f.frameWidget()->close();
        QVERIFY(!f.isLoaded());
    }

    void windowsAndControlsAreReachedByName()
    {
        // Unloaded first, so the by-name calls below must load it.
        SampleForm::instance().unload();
        QCOMPARE(forms::Find("sampleform"), &SampleForm::instance());
        QVERIFY(!forms::Find("NoSuchWindow"));
        QVERIFY(!forms::IsLoaded("SampleForm"));

        // Touching a control by name loads the window, as a direct touch does.
        forms::SetText("SampleForm", "txtA", "by name");
        QVERIFY(SampleForm::instance().isLoaded());
        QCOMPARE(SampleForm::get().txtA->text(), QStringLiteral("by name"));
        QCOMPARE(forms::ControlOf("SampleForm", "txtA").Name, QStringLiteral("txtA"));

        // Setting a choice by name raises its handler like a choice by code.
        SampleForm::get().events.clear();
        // The arguments are window, control, index and value; choosing optArr(1) by name logs its
        // click like a choice by code.
        forms::SetValue("SampleForm", "optArr", 1, 1);
        QCOMPARE(forms::Value("SampleForm", "optArr", 1), 1);
        QCOMPARE(forms::Value("SampleForm", "optArr", 0), 0);
        QCOMPARE(SampleForm::get().events, QStringList{"optArr_Click(1)"});
        forms::ControlAs<ComboBox>("SampleForm", "cboList").setListIndex(1);
        QCOMPARE(SampleForm::get().cboList->listIndex(), 1);
        forms::SetValue("SampleForm", "chkFlag", 1);
        QCOMPARE(SampleForm::get().chkFlag->value(), 1);

        // What does not exist, or cannot hold the value, is a reportable failure.
        auto failsWith = [](int number, const std::function<void()>& f) {
            try {
                f();
            } catch (const RuntimeError& e) {
                return e.number() == number;
            }
            return false;
        };
        // A missing window, control or array index fails with 91.
        QVERIFY(failsWith(91, [] { forms::Text("NoSuchWindow", "txtA"); }));
        QVERIFY(failsWith(91, [] { forms::Text("SampleForm", "txtMissing"); }));
        QVERIFY(failsWith(91, [] { forms::Value("SampleForm", "optArr", 5); }));
        // A text box has no Value, which fails with 438; asking for txtA as a ComboBox fails with
        // 13.
        QVERIFY(failsWith(438, [] { forms::Value("SampleForm", "txtA"); }));
        QVERIFY(failsWith(13, [] { forms::ControlAs<ComboBox>("SampleForm", "txtA"); }));
    }

    void proceduresAreRunByName()
    {
        sampleSaves = 0;
        // Class and procedure names are matched regardless of case.
        QVERIFY(forms::HasProcedure("sampleprocedures", "savesample"));
        QVERIFY(!forms::HasProcedure("SampleProcedures", "NoSuchStep"));
        // A void procedure run by name makes Call return true; the two calls bring sampleSaves to
        // 11.
        QVERIFY(forms::Call("SampleProcedures", "SaveSample"));
        QVERIFY(forms::Call("SampleModule", "makeSample"));
        QCOMPARE(sampleSaves, 11);

        // A procedure that answers bool gives its answer.
        sampleRefuses = true;
        QVERIFY(!forms::Call("SampleProcedures", "SaveChecked"));
        sampleRefuses = false;
        QVERIFY(forms::Call("SampleProcedures", "SaveChecked"));

        // A missing procedure fails with 91, and the description names it as class.procedure.
        try {
            forms::Call("SampleProcedures", "NoSuchStep");
            QFAIL("a missing procedure must fail");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), 91);
            QVERIFY(e.description().contains(QStringLiteral("SampleProcedures.NoSuchStep")));
        }
    }

    void geometryIsInTwips()
    {
        // Position and height are set in twips and must read back unchanged.
        SampleForm& f = SampleForm::get();
        f.move(1500, 300);
        QCOMPARE(f.Left(), 1500);
        QCOMPARE(f.Top(), 300);
        f.setHeight(6000);
        QCOMPARE(f.Height(), 6000);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot of
// TestFormRuntime as a test.
QTEST_MAIN(TestFormRuntime)
#include "tst_formruntime.moc"
