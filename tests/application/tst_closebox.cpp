// The title bar's close box of the proposal windows: it hides the window as
// its Close button does, the entries stay for the window's next showing,
// and the next File > Save writes them.

#include "AnnexureTestSupport.h"
#include "MenuSupport.h"
#include "ProposalGenerator.h"
#include "ScriptedServices.h"
#include "application/frmDocCheckList.h"
#include "platform/FormRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace annexuretest;
using namespace testsupport;

namespace {

// Shows the window as its way in does: a menu entry, the application
// form's page button "5", the checklist's N.A. order icon, or (for a
// window nothing visible opens) as the program shows it.
void Open(Form& f, const QString& way)
{
    // Menu names begin with "mnu" and are triggered from the main window's menu bar.
    if (way.startsWith(QLatin1String("mnu"))) {
        QVERIFY(TriggerMenu(MainWindow(), way));
    } else if (way == QLatin1String("page 5")) {
        QVERIFY(TriggerMenu(MainWindow(), QStringLiteral("mnuAnnexure")));
        // The page buttons form a zero-based array, so the button captioned "5" is index 4. The
        // application form is opened first so that the button exists on screen.
        QTest::mouseClick(frmAnnexureA::get().cmdFormNo[4], Qt::LeftButton);
    } else if (way == QLatin1String("N.A. order icon")) {
        frmDocCheckList::get().Image1_Click(2);   // modal windows do not block here
    } else {
        // Windows that no menu or button opens are shown directly.
        f.show();
    }
    // An MDI child is activated through the main window that frames it, and any other window is
    // activated through its own surface.
    QWidget* active = f.kind() == Form::Kind::MdiChild ? static_cast<QWidget*>(MainWindow()) : f.surface();
    active->activateWindow();
    QApplication::setActiveWindow(active);
    f.bringToFront();
    // Pending events are processed so that showing and activation have taken effect before
    // visibility is checked.
    QCoreApplication::processEvents();
    QVERIFY(f.isVisible());
}

QWidget* Box(Form& f, const QString& name, int index)
{
    // An index of -1 addresses a control that is not part of an array.
    Control* c = f.control(name, index);
    // The helper returns a pointer, so a missing control stops the whole run here instead of
    // letting a null pointer through.
    if (!c)
        qFatal("no control %s(%d)", qPrintable(name), index);
    return c->widget();
}

QString TextOf(QWidget* box)
{
    // Reads the text through the control layer, which can differ from the widget as typed: the
    // payment box shows "150.00" after "150" is typed.
    return ctl::ControlOf(box)->controlText();
}

// Replaces the box's text by typing, as the user does.
void Type(QWidget* box, const QString& text)
{
    box->setFocus();
    // Keys are sent only after focus has arrived, because QTRY_VERIFY waits for it.
    QTRY_VERIFY(box->hasFocus());
    // Selecting all in a line edit makes the typed keys replace the old text.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

class TestCloseBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(MainWindow())); }

    void closeBoxHidesAndTheSaveWritesTheEntries_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<int>>("indexes");   // each box of the array gets the text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("way");          // how the user opens it again
        QTest::addColumn<QString>("written");      // in the saved file
        // A single index of -1 makes the loops below run once on a control that is not part of an
        // array.
        const QList<int> none{-1};
        QTest::newRow("application form") << "frmAnnexureA" << "txtTitle" << none << "Row Houses West"
                                          << "Row Houses West" << "mnuAnnexure" << "<TITLE>Row Houses West</TITLE>";
        QTest::newRow("continuation") << "AnnexureACont" << "txtWidthOfFrontOpenSpace" << none << "7.25" << "7.25"
                                      << "page 5" << "<WidthOfFrontOpenSpace>7.25</WidthOfFrontOpenSpace>";
        // An empty way means the window is not reopened, so only its kept text and the saved file
        // are checked.
        QTest::newRow("payment") << "frmPayDetail" << "txtScrutinyRArea" << none << "150" << "150.00" << ""
                                 << "<AREASCRUTINYRESI>150.00</AREASCRUTINYRESI>";
        // Both boxes of the array, at indexes 0 and 1, get "41", and the file must hold the
        // expected checklist fragment.
        QTest::newRow("mandatory checklist") << "frmDocCheckList" << "txtDocPageNo" << QList<int>{0, 1} << "41"
                                             << "41" << "mnuMandatoryDocument" << "<DOCCHKLIST>1-41-41#";
        QTest::newRow("conditional checklist") << "frmDocCheckList1" << "txtDocPageNo" << QList<int>{18, 19} << "43"
                                               << "43" << "mnuOptionalMandatoryDoc" << "#1-43-43#";
        QTest::newRow("N.A. order") << "frmNaOrder" << "txtNaOrderNo" << none << "NA-77" << "NA-77"
                                    << "N.A. order icon" << "<OrderNo>NA-77</OrderNo>";
        QTest::newRow("discretion, new case") << "frmDiscretionNewCase" << "txtRule" << QList<int>{0} << "Setback 3 m"
                                              << "Setback 3 m" << "" << "<DISC-NEW>Setback 3 m#";
        QTest::newRow("discretion, revised case") << "frmDiscretionrevisedCase" << "txtRuleD" << QList<int>{0}
                                                  << "As before" << "As before" << "" << "#As before</RULE-1>";
    }
    void closeBoxHidesAndTheSaveWritesTheEntries()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QList<int>, indexes);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, way);
        QFETCH(QString, written);
        ScriptedMessages msgs;
        ScriptedFileDialogs dialogs;
        EndProgramRecorder end;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("proposal.xml"));
        TRIGGER_MENU(MainWindow(), "mnuNew");
        ProposalGenerator(11).fill();
        Form& f = *forms::Find(window);
        Open(f, way);
        for (int i : indexes)
            Type(Box(f, box, i), typed);

        // Closing the frame widget acts like the title bar's close box.
        f.frameWidget()->close();
        QCoreApplication::processEvents();

        // The window must stay loaded and be hidden, and the program must not end.
        QVERIFY(f.isLoaded());
        QVERIFY(!f.isVisible());
        QVERIFY(!end.ended());
        if (!way.isEmpty())
            Open(f, way);
        // The boxes are read after reopening, or still hidden when the way is empty.
        for (int i : indexes)
            QCOMPARE(TextOf(Box(f, box, i)), kept);
        // Queues the path as the answer to the next file dialog, which is the one the save opens.
        dialogs.choose(path);
        TRIGGER_MENU(MainWindow(), "mnuSave");
        // The last prompt must confirm that the proposal was created at that path.
        QCOMPARE(msgs.prompts().last(), "Proposal has been created [ " + path + " ]. ");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved file is read as Latin-1 and searched for the row's written fragment.
        const QString saved = QString::fromLatin1(file.readAll());
        QVERIFY2(saved.contains(written), qPrintable(saved));
    }

    // Closing the application form's frame hides the continuation and both discretion windows with
    // it, and all four stay loaded.
    void closeBoxOfTheApplicationFormHidesItsOtherWindowsToo()
    {
        TRIGGER_MENU(MainWindow(), "mnuNew");
        frmAnnexureA& f = frmAnnexureA::get();
        f.frameWidget()->close();
        QCoreApplication::processEvents();
        for (const char* name : {"frmAnnexureA", "AnnexureACont", "frmDiscretionNewCase", "frmDiscretionrevisedCase"}) {
            QVERIFY2(forms::IsLoaded(QLatin1String(name)), name);
            QVERIFY2(!forms::Find(QLatin1String(name))->isVisible(), name);
        }
    }
};

QTEST_MAIN(TestCloseBox)
#include "tst_closebox.moc"
