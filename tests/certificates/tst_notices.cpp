// The six notice and certificate windows, their report fillers and their
// printed reports, inside the program's main window.

#include "InputHelpers.h"
#include "MenuSupport.h"
#include "ProposalDocs.h"
#include "ScriptedServices.h"
#include "app/mdiInterface.h"
#include "certificates/NoticeFillers.h"
#include "certificates/NoticeReports.h"
#include "certificates/frmbuildingcompletioncertificate.h"
#include "certificates/frmcompletionuptoplinthlevel.h"
#include "certificates/frmforpartoccupancycertificate.h"
#include "certificates/frmnoticeofcommencementofwork.h"
#include "certificates/frmofsupervision.h"
#include "certificates/frmtdrfortransferringownership.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/ReportFillers.h"
#include "platform/Twips.h"
#include "shell/mdlProject.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// The two background colours written into mdlProject before the main window exists. The window
// test compares the header frame, the form and its shape against them, and because the two values
// differ, a control painted with the wrong one fails.
constexpr quint32 kHeader = 0xFFFFFF;
constexpr quint32 kForm = 0xF2F8FF;

// The six notice windows, in the same order as kNotices. UnloadAll unloads each one before every
// test row, and the New/Open test checks that none of them stays loaded.
const QStringList kWindows{"frmofsupervision",
                           "frmnoticeofcommencementofwork",
                           "frmcompletionuptoplinthlevel",
                           "frmbuildingcompletioncertificate",
                           "frmforpartoccupancycertificate",
                           "frmtdrfortransferringownership"};

// Builds the main window on the first call only; each later call returns the same instance.
mdiInterface& MainWindow()
{
    // The static lambda runs once. It sets the colours before mdiInterface::instance() so that
    // windows created afterwards read them.
    static mdiInterface* main = [] {
        mdlProject::HeaderBackColor = kHeader;
        mdlProject::FormBackColor = kForm;
        mdiInterface& w = mdiInterface::instance();
        // Timer1 is switched off so that no timed event moves focus or changes state while a test
        // sends keys and checks focus.
        w.Timer1->setEnabled(false);
        w.resize(1280, 900);
        w.show();
        return &w;
    }();
    return *main;
}

// Ensures the main window exists before the registry creates the form. The reference dynamic_cast
// throws std::bad_cast if the named form is not a NoticeForm.
NoticeForm& Notice(const QString& name)
{
    MainWindow();
    return dynamic_cast<NoticeForm&>(forms::Get(name));
}

// The window shown and active, so that keys and focus moves happen as for a user.
NoticeForm& ShownNotice(const QString& name)
{
    NoticeForm& f = Notice(name);
    f.show();
    // Activates the main window both natively and through QApplication, so that the notice inside
    // it receives key events as the active subwindow would.
    MainWindow().activateWindow();
    QApplication::setActiveWindow(&MainWindow());
    f.bringToFront();
    // Lets the show, activation and raise take effect before the caller sends keys or reads focus.
    QCoreApplication::processEvents();
    return f;
}

// Gives the focused control in the same form the test data uses: "Name(Index)" for an array member
// (Index >= 0) and plain "Name" otherwise. It gives an empty string when the focus widget has no
// control behind it.
QString FocusName()
{
    Control* c = ctl::ControlOf(QApplication::focusWidget());
    if (!c)
        return QString();
    // For example, member 3 of txtNoticeForCommencment gives "txtNoticeForCommencment(3)", while
    // DTPicker1, which is not in an array, gives "DTPicker1".
    return c->Index >= 0 ? QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index) : c->Name;
}

// Index -1 asks for a control that is not part of an array. A missing control stops the whole run
// through qFatal, because callers go on to use the widget at once.
QWidget* WidgetOf(Form& f, const QString& name, int index = -1)
{
    Control* c = f.control(name, index);
    if (!c)
        qFatal("no control %s(%d)", qPrintable(name), index);
    return c->widget();
}

// Looks up an already created report by name and casts it to DataReport; the reference cast throws
// if the form is not a report.
DataReport& ReportNamed(const QString& name) { return dynamic_cast<DataReport&>(*forms::Find(name)); }

// Reads one column of the first record in the table bound to the report. When no table is bound it
// returns the text "<no table>", so a comparison fails with a readable value.
QVariant RecordValue(const QString& report, const QString& column)
{
    RecordTableRef t = ReportNamed(report).dataSource();
    if (!t)
        return QVariant(QStringLiteral("<no table>"));
    // Moves to the first record before reading, because the fillers write a single record and the
    // cursor may have been left elsewhere.
    t->moveFirst();
    return t->field(column);
}

// Resets state between rows: the notice windows are unloaded, so typed values go, while the
// reports are only hidden.
void UnloadAll()
{
    for (const QString& name : kWindows)
        forms::Find(name)->unload();
    // A report that was never created is not found, so each one is hidden only if it exists.
    for (const char* r : {"rptFormofSupervision", "rptNoticeforcommencementofwork",
                             "rptformforintimationofcompletionofworkuptoplinthlevel", "forbldgcompletion",
                             "rptforpartoccupancycertificate", "rptTDRfortransferringownership"})
        if (Form* f = forms::Find(QString::fromLatin1(r)))
            f->hide();
    QCoreApplication::processEvents();
}

// Ties each window to the filler that reads its controls and to the report that filler binds its
// table to.
struct NoticeCase {
    QString window;
    QString filler;
    QString report;
};
const QList<NoticeCase> kNotices{
    {"frmofsupervision", "FillFormOfSupervision", "rptFormofSupervision"},
    {"frmnoticeofcommencementofwork", "FillNoticeOfCommencement", "rptNoticeforcommencementofwork"},
    {"frmcompletionuptoplinthlevel", "FillCompletionUptoPlinth", "rptformforintimationofcompletionofworkuptoplinthlevel"},
    {"frmbuildingcompletioncertificate", "FillBldgCompletion", "forbldgcompletion"},
    {"frmforpartoccupancycertificate", "FillPartOccupancy", "rptforpartoccupancycertificate"},
    {"frmtdrfortransferringownership", "FillTDRTransferOwnership", "rptTDRfortransferringownership"},
};

// Calls a filler by name. value() gives a null function pointer for an unknown name, so callers
// pass only the six names in the map, as kNotices does.
void RunFiller(const QString& filler)
{
    using namespace rptAnnexture;
    static const QMap<QString, void (*)()> fillers{{"FillFormOfSupervision", FillFormOfSupervision},
                                                   {"FillNoticeOfCommencement", FillNoticeOfCommencement},
                                                   {"FillCompletionUptoPlinth", FillCompletionUptoPlinth},
                                                   {"FillBldgCompletion", FillBldgCompletion},
                                                   {"FillPartOccupancy", FillPartOccupancy},
                                                   {"FillTDRTransferOwnership", FillTDRTransferOwnership}};
    fillers.value(filler)();
}

// Sets a control as the user would leave it: a text, or an option chosen.
void SetControl(Form& f, const QString& name, int index, const QString& value)
{
    // QVERIFY2 returns from this helper only. The calling test then goes on, but its later
    // comparisons fail.
    Control* c = f.control(name, index);
    QVERIFY2(c, qPrintable(name));
    // For an option button, "1" chooses it and any other text clears it. For a date picker, the
    // text goes through convert::ParseDate and is dereferenced, so date values in the data must be
    // dd/MM/yyyy dates that parse. Any other control takes the text as typed.
    if (auto* o = dynamic_cast<OptionButton*>(c))
        o->setValue(value == "1");
    else if (auto* d = dynamic_cast<DatePicker*>(c))
        d->setValue(*convert::ParseDate(value));
    else
        c->setControlText(value);
}

} // namespace

class tst_Notices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Creates the main window before any data function or test runs.
        MainWindow();
        // Fixes the report's "today" for every later report rendering.
        DataReport::setToday(QDate(2024, 3, 15));
    }
    // init runs before each data row, so every row starts from freshly loaded windows with default
    // values.
    void init() { UnloadAll(); }
    void cleanupTestCase() { UnloadAll(); }

    // ---- Windows ------------------------------------------------------------

    void loadsWithTodayEmptyBoxesAndColours_data()
    {
        // Each row gives a window, its expected heading text and how many date pickers it holds.
        // The plinth heading keeps its leading space, and the transfer window has no picker.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("pickers");
        for (const auto& [w, t, n] : {std::tuple{"frmofsupervision", "Form of Supervision", 1},
                                      std::tuple{"frmnoticeofcommencementofwork", "Notice For Commencement of Work", 2},
                                      std::tuple{"frmcompletionuptoplinthlevel", " Completion upto plinth level", 2},
                                      std::tuple{"frmbuildingcompletioncertificate", "For Building Completion Certificate", 3},
                                      std::tuple{"frmforpartoccupancycertificate", "Part occupancy certificate", 2},
                                      std::tuple{"frmtdrfortransferringownership", "TDR-Transferring Owership", 0}})
            QTest::newRow(w) << QString::fromLatin1(w) << QString::fromLatin1(t) << n;
    }
    void loadsWithTodayEmptyBoxesAndColours()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(int, pickers);
        NoticeForm& f = Notice(window);
        // Label27 is the heading and Command9 the Close button, which every notice window shares
        // through NoticeForm.
        QCOMPARE(f.Label27->text(), title);
        QCOMPARE(f.Command9->toolTip(), QStringLiteral("Close"));
        QVERIFY(f.keyPreview());
        QCOMPARE(ctl::BackColor(f.fraHead), kHeader);
        QCOMPARE(f.backColor(), kForm);
        QCOMPARE(ctl::BackColor(f.Shape1), kForm);
        // Walks every control by kind. Pickers are counted and must show the current date in
        // dd/MM/yyyy, text boxes start empty, options start unchosen, and option buttons and
        // labels take the form colour.
        int seen = 0;
        for (Control* c : f.controls()) {
            switch (c->kind()) {
            case ControlKind::DatePicker:
                ++seen;
                QCOMPARE(static_cast<DatePicker*>(c)->value().date(), QDate::currentDate());
                QCOMPARE(static_cast<DatePicker*>(c)->displayFormat(), QStringLiteral("dd/MM/yyyy"));
                break;
            case ControlKind::TextBox:
                QVERIFY(c->controlText().isEmpty());
                break;
            case ControlKind::OptionButton:
                QVERIFY(!static_cast<OptionButton*>(c)->value());
                QCOMPARE(ctl::BackColor(c->widget()), kForm);
                break;
            case ControlKind::Label:
                QCOMPARE(ctl::BackColor(c->widget()), kForm);
                break;
            default:
                break;
            }
        }
        // The counted pickers must match the row, so an extra or missing picker fails even if
        // every one looks right.
        QCOMPARE(seen, pickers);
    }

    void boxArraysHoldTheRecordPositions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("array");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QList<int>>("multiLine");
        // Array index i holds record column FLD(i+1). The missing indexes belong to other
        // controls: here 6 and 8 are DTPicker1 (FLD7) and DTPicker2 (FLD9), 11 is FLD12 which is
        // left null, and 14 is the possession pair (FLD15). Only index 13 is a multi-line box.
        QTest::newRow("commencement") << "frmnoticeofcommencementofwork" << "txtNoticeForCommencment"
                                      << QList<int>{0, 1, 2, 3, 4, 5, 7, 9, 10, 12, 13, 15} << QList<int>{13};
        // Here 8 and 11 are DTPicker1 (FLD9) and DTPicker2 (FLD12), and 12 is the
        // IsRightsTransfered pair (FLD13). Box 13 holds FLD14.
        QTest::newRow("plinth") << "frmcompletionuptoplinthlevel" << "txtCompletionPlint"
                                << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 13} << QList<int>{10};
        // Here 6, 9 and 13 are the three pickers for FLD7, FLD10 and FLD14.
        QTest::newRow("building") << "frmbuildingcompletioncertificate" << "txtCompletionCertificate"
                                  << QList<int>{0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 12} << QList<int>{11};
        // Indexes 1 and 5 are the two pickers for FLD2 and FLD6.
        QTest::newRow("occupancy") << "frmforpartoccupancycertificate" << "txtOccupancyCertificate"
                                   << QList<int>{0, 2, 3, 4} << QList<int>{3};
        QList<int> all;
        for (int i = 0; i <= 21; ++i)
            all << i;
        // The transfer window has no pickers, so its array fills all 22 columns (indexes 0 to 21),
        // with two multi-line boxes.
        QTest::newRow("transfer") << "frmtdrfortransferringownership" << "txtTDRTransOwn" << all << QList<int>{15, 19};
    }
    void boxArraysHoldTheRecordPositions()
    {
        QFETCH(QString, window);
        QFETCH(QString, array);
        QFETCH(QList<int>, indexes);
        QFETCH(QList<int>, multiLine);
        NoticeForm& f = Notice(window);
        QList<int> found;
        for (Control* c : f.controls())
            if (c->Name == array) {
                found << c->Index;
                // A box must be a TextArea exactly when its index is listed as multi-line; a
                // multi-line box in the wrong place fails as well as a missing one.
                QCOMPARE(dynamic_cast<TextArea*>(c) != nullptr, multiLine.contains(c->Index));
            }
        std::sort(found.begin(), found.end());
        // Sorted first, because the order of controls() is not the index order.
        QCOMPARE(found, indexes);
    }

    void inputsTakeTheirCaption_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("input");
        QTest::newRow("supervision name") << "frmofsupervision" << "Name :" << "txtEngineer";
        QTest::newRow("supervision scheme") << "frmofsupervision" << "Scheme No." << "txtSchemeno";
        QTest::newRow("ward no") << "frmnoticeofcommencementofwork" << "Ward No." << "txtNoticeForCommencment(3)";
        QTest::newRow("commenced on") << "frmnoticeofcommencementofwork" << "will be, Commenced on" << "DTPicker1";
        QTest::newRow("witness") << "frmforpartoccupancycertificate" << "Witness :" << "txtOccupancyCertificate(4)";
        QTest::newRow("notary") << "frmtdrfortransferringownership" << "Notary/Metropolitan magistrate :"
                                << "txtTDRTransOwn(21)";
    }
    void inputsTakeTheirCaption()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, input);
        NoticeForm& f = ShownNotice(window);
        // Looks up the input that the given caption labels, then names it in the same
        // "Name(Index)" form FocusName uses.
        QWidget* w = InputByCaption(f.surface(), caption);
        QVERIFY2(w, qPrintable(caption));
        Control* c = ctl::ControlOf(w);
        QVERIFY(c);
        QCOMPARE(c->Index >= 0 ? QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index) : c->Name, input);
    }

    void inputsOpeningALineAreNamedByTheWordsThatAskForThem_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // Each row gives the accessible name expected for an input that opens a line, taken from
        // the words that end the line above. The last row checks that the box after such an input
        // keeps its own caption.
        QTest::newRow("building, after the line above") << "frmofsupervision" << "txtBuilding" << -1
            << "The  development erection/re-erection/demolition or material alteration of the building";
        QTest::newRow("date, after the line above") << "frmbuildingcompletioncertificate" << "DTPicker1" << -1
                                                    << " has been supervised by me and has been completed on";
        QTest::newRow("S.No., after the line above") << "frmbuildingcompletioncertificate" << "txtCompletionCertificate"
                                                     << 2 << "S.No./City S.No./F.P. No.";
        QTest::newRow("supervisor, after the line above") << "frmnoticeofcommencementofwork"
                                                          << "txtNoticeForCommencment" << 9 << " under  the  supervision of";
        QTest::newRow("deponent, after the line above") << "frmtdrfortransferringownership" << "txtTDRTransOwn" << 0
                                                        << "I/We,";
        QTest::newRow("the box after it keeps its own") << "frmbuildingcompletioncertificate"
                                                        << "txtCompletionCertificate" << 3 << "Village/T.P.S. No.";
    }
    void inputsOpeningALineAreNamedByTheWordsThatAskForThem()
    {
        // A screen reader names a box by the words before it, also when they
        // end the line above; no input of the window goes unnamed.
        QFETCH(QString, window);
        QFETCH(QString, input);
        QFETCH(int, index);
        QFETCH(QString, name);
        NoticeForm& f = ShownNotice(window);
        // Beyond the named input, every input in the window must have a name that is not blank.
        QCOMPARE(AccessibleName(WidgetOf(f, input, index)), name);
        for (QWidget* w : f.inputs())
            QVERIFY2(!AccessibleName(w).trimmed().isEmpty(), qPrintable(ctl::ControlOf(w)->Name));
    }

    void enterMovesOnAndOnlyTheOccupancyWindowTitleCases_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("next");
        // Only the occupancy window title-cases its boxes: each letter after a letter is lowered
        // and each other letter raised, so "RAM kumar" becomes "Ram Kumar" and "o'neil 2nd"
        // becomes "O'Neil 2Nd".
        QTest::newRow("occupancy name") << "frmforpartoccupancycertificate" << "txtOccupancyCertificate" << 2
                                        << "RAM kumar" << "Ram Kumar" << "txtOccupancyCertificate(3)";
        QTest::newRow("occupancy number") << "frmforpartoccupancycertificate" << "txtOccupancyCertificate" << 0
                                          << "o'neil 2nd" << "O'Neil 2Nd" << "DTPicker1";
        // The other windows keep the case as typed, and Enter still moves on to the next input.
        QTest::newRow("supervision keeps case") << "frmofsupervision" << "txtOfficername" << -1 << "RAM kumar"
                                                << "RAM kumar" << "txtBuilding";
        QTest::newRow("commencement keeps case") << "frmnoticeofcommencementofwork" << "txtNoticeForCommencment" << 12
                                                 << "RAM kumar" << "RAM kumar" << "txtNoticeForCommencment(13)";
        QTest::newRow("transfer keeps case") << "frmtdrfortransferringownership" << "txtTDRTransOwn" << 0
                                             << "RAM kumar" << "RAM kumar" << "txtTDRTransOwn(1)";
    }
    void enterMovesOnAndOnlyTheOccupancyWindowTitleCases()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QString, next);
        NoticeForm& f = ShownNotice(window);
        QWidget* w = WidgetOf(f, box, index);
        w->setFocus();
        // Focus changes are delivered through events, so the check waits instead of reading at
        // once.
        QTRY_VERIFY(w->hasFocus());
        QTest::keyClicks(w, typed);
        QTest::keyClick(w, Qt::Key_Return);
        // The text is read after Enter, so a case change done on leaving the box is included.
        QCOMPARE(f.control(box, index)->controlText(), result);
        QTRY_COMPARE(FocusName(), next);
    }

    void enterWalksEveryInputInReadingOrder()
    {
        NoticeForm& f = ShownNotice("frmnoticeofcommencementofwork");
        // The expected stops after pressing Enter from box 0. Indexes 6 and 8 are replaced by the
        // two pickers, the hidden page number (15) is skipped, the two possession options come as
        // 1 then 0, then Command5 (print) and Command9 (close), and the walk wraps back to box 0.
        const QStringList expected{"txtNoticeForCommencment(1)", "txtNoticeForCommencment(2)",
                                   "txtNoticeForCommencment(3)", "txtNoticeForCommencment(4)",
                                   "txtNoticeForCommencment(5)", "DTPicker1",
                                   "txtNoticeForCommencment(7)", "DTPicker2",
                                   "txtNoticeForCommencment(9)", "txtNoticeForCommencment(10)",
                                   "txtNoticeForCommencment(12)", "txtNoticeForCommencment(13)",
                                   "possessionreciept(1)", "possessionreciept(0)",
                                   "Command5", "Command9",
                                   "txtNoticeForCommencment(0)"};   // the page number is hidden
        QWidget* first = WidgetOf(f, "txtNoticeForCommencment", 0);
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QStringList walked;
        // Each press must move the focus within the QTRY timeout, otherwise the test stops there.
        // Exactly one name is recorded per press.
        for (int i = 0; i < expected.size(); ++i) {
            const QString before = FocusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(FocusName() != before);
            walked << FocusName();
        }
        QCOMPARE(walked, expected);
    }

    void specialCharactersNeverEnter_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::newRow("supervision") << "frmofsupervision" << "txtWard" << -1;
        QTest::newRow("supervision address") << "frmofsupervision" << "txtAddengineer" << -1;
        QTest::newRow("commencement") << "frmnoticeofcommencementofwork" << "txtNoticeForCommencment" << 1;
        QTest::newRow("plinth remarks") << "frmcompletionuptoplinthlevel" << "txtCompletionPlint" << 13;
        QTest::newRow("building address") << "frmbuildingcompletioncertificate" << "txtCompletionCertificate" << 11;
        QTest::newRow("occupancy") << "frmforpartoccupancycertificate" << "txtOccupancyCertificate" << 4;
        QTest::newRow("transfer") << "frmtdrfortransferringownership" << "txtTDRTransOwn" << 20;
    }
    void specialCharactersNeverEnter()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(int, index);
        NoticeForm& f = ShownNotice(window);
        QWidget* w = WidgetOf(f, box, index);
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        // Typing "a&b#c" must drop '&' and '#'. The paste then adds only "xyz", so both typing and
        // pasting filter the same characters.
        QTest::keyClicks(w, "a&b#c");
        QCOMPARE(f.control(box, index)->controlText(), QStringLiteral("abc"));
        PasteText(w, "$x%y*z@^~");
        QCOMPARE(f.control(box, index)->controlText(), QStringLiteral("abcxyz"));
    }

    // The possession question as a table: the options chosen in turn, what
    // is typed into the page number while it shows, and what shows after.
    void possessionPairShowsThePageNumber_data()
    {
        // Each value is an index into possessionreciept: 1 is Yes and 0 is No.
        QTest::addColumn<QList<int>>("choices");   // 1 Yes, 0 No
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("pageNumber");
        QTest::newRow("unanswered") << QList<int>{} << false << "";
        QTest::newRow("yes") << QList<int>{1} << true << "12";
        QTest::newRow("no") << QList<int>{0} << false << "";
        QTest::newRow("yes then no empties it") << QList<int>{1, 0} << false << "";
        // No empties the page number, so answering Yes again shows it empty. Yes twice keeps the
        // "12" typed after the first answer.
        QTest::newRow("yes, no, yes shows it empty") << QList<int>{1, 0, 1} << true << "";
        QTest::newRow("yes twice keeps it") << QList<int>{1, 1} << true << "12";
    }
    void possessionPairShowsThePageNumber()
    {
        QFETCH(QList<int>, choices);
        QFETCH(bool, shown);
        QFETCH(QString, pageNumber);
        auto& f = dynamic_cast<frmnoticeofcommencementofwork&>(ShownNotice("frmnoticeofcommencementofwork"));
        Control* box = f.txtNoticeForCommencment[15];
        for (int i = 0; i < choices.size(); ++i) {
            // Each option is clicked with the mouse, so the window's own handlers decide whether
            // the label and box show.
            QTest::mouseClick(f.possessionreciept[choices[i]], Qt::LeftButton);
            // The page number is typed once, after the first choice.
            if (i == 0 && box->widget()->isVisible()) {
                box->widget()->setFocus();
                QTest::keyClicks(box->widget(), "12");
            }
        }
        QCOMPARE(f.lblPageNumber->isVisible(), shown);
        QCOMPARE(box->widget()->isVisible(), shown);
        QCOMPARE(box->controlText(), pageNumber);
    }

    void closeHidesAndTheMenuShowsTheValuesAgain_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("Close button") << false;
        QTest::newRow("title bar's close box") << true;
    }
    void closeHidesAndTheMenuShowsTheValuesAgain()
    {
        QFETCH(bool, titleBar);
        mdiInterface& main = MainWindow();
        // Opening through the menu handler shows the window. Closing, by either route, must hide
        // it but keep it loaded, so the values and the shown page-number label come back on the
        // next open.
        main.mnuCommencement_Click();
        auto& f = frmnoticeofcommencementofwork::get();
        f.txtNoticeForCommencment[0]->setControlText("B-12");
        f.possessionreciept[1]->setValue(true);
        if (titleBar)
            f.frameWidget()->close();
        else
            f.Command9->click();
        QVERIFY(!f.isVisible());
        QVERIFY(f.isLoaded());
        main.mnuCommencement_Click();
        QVERIFY(f.isVisible());
        QCOMPARE(f.txtNoticeForCommencment[0]->controlText(), QStringLiteral("B-12"));
        QVERIFY(f.possessionreciept[1]->value());
        QVERIFY(f.lblPageNumber->isVisible());
    }

    void newAndOpenUnloadTheWindows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("New") << "mnuNew";
        QTest::newRow("Open") << "mnuOpen";
    }
    void newAndOpenUnloadTheWindows()
    {
        QFETCH(QString, entry);
        // The scripted message and file dialogs answer whatever the code asks. The file dialog
        // returns a minimal proposal written into the temporary directory, for the Open row.
        ScriptedMessages msgs;
        ScriptedFileDialogs dialogs;
        QTemporaryDir dir;
        dialogs.choose(WriteProposal(dir.filePath("p.xml"), MinimalSections()));
        mdiInterface& main = MainWindow();
        // All six windows are loaded first, so the check after the menu entry covers every one of
        // them.
        for (const QString& w : kWindows)
            Notice(w);
        // A ward typed is a change not saved: the question comes first.
        ShownNotice("frmofsupervision");
        QWidget* ward = Notice("frmofsupervision").control("txtWard")->widget();
        ward->setFocus();
        QTRY_VERIFY(ward->hasFocus());
        // Typing a ward makes a change that is not saved, so New and Open must ask before going
        // on. The scripted answer is Yes.
        QTest::keyClicks(ward, "7");
        msgs.answer(msg::vbYes);
        QVERIFY(testsupport::TriggerMenu(&main, entry));
        QVERIFY(!msgs.shown().isEmpty());
        // The first message shown must be a Yes/No question naming the unsaved changes.
        QCOMPARE(msgs.shown().first().buttons(), int(msg::vbYesNo));
        QVERIFY(msgs.shown().first().prompt.contains("changes that are not saved"));
        for (const QString& w : kWindows)
            QVERIFY2(!forms::IsLoaded(w), qPrintable(w));
        // After New or Open, the ward of the supervision window reads empty, so the typed "7" did
        // not survive the unload.
        QCOMPARE(forms::Text("frmofsupervision", "txtWard"), QString());
    }

    void hiddenMenuEntriesOpenTheirWindow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        // Expected window height in twips; 0 means the window keeps its designed height, checked
        // against 10000.
        QTest::addColumn<int>("height");   // 0: as designed
        QTest::addColumn<QString>("firstInput");
        QTest::newRow("supervision") << "mnuSupervision" << "frmofsupervision" << 10140 << "txtOfficername";
        QTest::newRow("commencement") << "mnuCommencement" << "frmnoticeofcommencementofwork" << 10140
                                      << "txtNoticeForCommencment(0)";
        QTest::newRow("plinth") << "mnuComPlintLevel" << "frmcompletionuptoplinthlevel" << 10140
                                << "txtCompletionPlint(0)";
        QTest::newRow("building") << "mnuBldgCompCertificate" << "frmbuildingcompletioncertificate" << 10140
                                  << "txtCompletionCertificate(0)";
        QTest::newRow("occupancy") << "mnuOccCertificate" << "frmforpartoccupancycertificate" << 10140
                                   << "txtOccupancyCertificate(0)";
        QTest::newRow("transfer") << "mnuTransOwnerShip" << "frmtdrfortransferringownership" << 0
                                  << "txtTDRTransOwn(0)";
    }
    void hiddenMenuEntriesOpenTheirWindow()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(int, height);
        QFETCH(QString, firstInput);
        mdiInterface& main = MainWindow();
        auto* action = main.findChild<QAction*>(entry);
        QVERIFY(action);
        // The six entries are hidden and disabled. QAction::trigger does nothing on a disabled
        // action, so the window must stay unloaded.
        QVERIFY(!action->isVisible());
        QVERIFY(!action->isEnabled());
        // The entry cannot be chosen; its handler opens the window.
        action->trigger();
        QVERIFY(!forms::IsLoaded(window));
        // The handlers are reached directly through member-function pointers, as the only way the
        // windows open here.
        static const QMap<QString, void (mdiInterface::*)()> handlers{
            {"mnuSupervision", &mdiInterface::mnuSupervision_Click},
            {"mnuCommencement", &mdiInterface::mnuCommencement_Click},
            {"mnuComPlintLevel", &mdiInterface::mnuComPlintLevel_Click},
            {"mnuBldgCompCertificate", &mdiInterface::mnuBldgCompCertificate_Click},
            {"mnuOccCertificate", &mdiInterface::mnuOccCertificate_Click},
            {"mnuTransOwnerShip", &mdiInterface::mnuTransOwnerShip_Click}};
        (main.*handlers.value(entry))();
        Form& f = *forms::Find(window);
        QVERIFY(f.isVisible());
        // Each window opens at the top left of the main window's area.
        QCOMPARE(f.Top(), 0);
        QCOMPARE(f.Left(), 0);
        // Twips are whole pixels on the screen: within one pixel.
        QVERIFY2(qAbs(f.Height() - (height > 0 ? height : 10000)) < twips::PerPixel, qPrintable(QString::number(f.Height())));
        // The user types at once into the first input.
        QTRY_COMPARE(FocusName(), firstInput);
        // A key sent to the focus widget at once must land in the first input. This proves the
        // focus is really there, not only reported.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QCOMPARE(ctl::ControlOf(QApplication::focusWidget())->controlText(), QStringLiteral("7"));
        // Also after the Close button took the focus and the window opens again.
        QTest::mouseClick(static_cast<NoticeForm&>(f).Command9, Qt::LeftButton);
        (main.*handlers.value(entry))();
        QTRY_COMPARE(FocusName(), firstInput);
    }

    // ---- Fillers ------------------------------------------------------------

    // A control set, its filler run, the column of the record read back.
    void fillerPutsControlIntoColumn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("filler");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("expected");
        const QString sup = "frmofsupervision", com = "frmnoticeofcommencementofwork", pli = "frmcompletionuptoplinthlevel",
                      bld = "frmbuildingcompletioncertificate", occ = "frmforpartoccupancycertificate",
                      tdr = "frmtdrfortransferringownership";
        // Each row names only the window. The filler and report come from kNotices, and a window
        // missing from that list would add no row.
        auto row = [](const char* name, const QString& w, const QString& c, int i, const QString& v, const char* col,
                      const QVariant& e) {
            for (const NoticeCase& n : kNotices)
                if (n.window == w)
                    QTest::newRow(name) << w << c << i << v << n.filler << n.report << QString::fromLatin1(col) << e;
        };
        // The supervision filler keeps surrounding spaces (" Ward Officer " stays as typed). The
        // notice fillers trim them, as "  B-12  " and " S. Pai " show.
        row("officer as typed", sup, "txtOfficername", -1, " Ward Officer ", "Officername", " Ward Officer ");
        row("scheme", sup, "txtSchemeno", -1, "TPS 3", "Scheme", "TPS 3");
        row("licence", sup, "txtLicencea", -1, "CA/99", "Licenceno", "CA/99");
        row("address lines", sup, "txtAddengineer", -1, "1 Main Rd\nPune", "AddressEngineer", "1 Main Rd\nPune");
        row("supervision date", sup, "DTPicker1", -1, "05/01/2024", "DTPicker", "05/01/2024");
        row("building trimmed", com, "txtNoticeForCommencment", 0, "  B-12  ", "FLD1", "B-12");
        // A value of blanks only trims to an empty string.
        row("blanks print empty", com, "txtNoticeForCommencment", 1, "   ", "FLD2", "");
        row("commenced on", com, "DTPicker1", -1, "01/02/2024", "FLD7", "01/02/2024");
        row("permission date", com, "DTPicker2", -1, "31/12/2023", "FLD9", "31/12/2023");
        row("supervisor", com, "txtNoticeForCommencment", 9, "A. Rao", "FLD10", "A. Rao");
        row("owner address", com, "txtNoticeForCommencment", 13, "Flat 2\nPune", "FLD14", "Flat 2\nPune");
        // Choosing option 1 of a pair writes "YES" and option 0 writes "NO". The same holds for
        // IsRightsTransfered in the plinth window.
        row("possession yes", com, "possessionreciept", 1, "1", "FLD15", "YES");
        row("possession no", com, "possessionreciept", 0, "1", "FLD15", "NO");
        row("page number", com, "txtNoticeForCommencment", 15, "44", "FLD16", "44");
        row("plinth building", pli, "txtCompletionPlint", 0, "B", "FLD1", "B");
        row("plinth ward", pli, "txtCompletionPlint", 6, "W3", "FLD7", "W3");
        row("plinth permission date", pli, "DTPicker1", -1, "02/03/2024", "FLD9", "02/03/2024");
        row("plinth intimation date", pli, "DTPicker2", -1, "03/03/2024", "FLD12", "03/03/2024");
        row("rights transferred", pli, "IsRightsTransfered", 1, "1", "FLD13", "YES");
        row("rights not transferred", pli, "IsRightsTransfered", 0, "1", "FLD13", "NO");
        row("plinth remarks", pli, "txtCompletionPlint", 13, "ok", "FLD14", "ok");
        row("completion date", bld, "DTPicker1", -1, "10/10/2023", "FLD7", "10/10/2023");
        row("plan number", bld, "txtCompletionCertificate", 7, "VP/7", "FLD8", "VP/7");
        row("sanction date", bld, "DTPicker2", -1, "11/10/2023", "FLD10", "11/10/2023");
        row("licence number", bld, "txtCompletionCertificate", 12, "L-1", "FLD13", "L-1");
        row("application date", bld, "DTPicker3", -1, "12/10/2023", "FLD14", "12/10/2023");
        row("approval number", occ, "txtOccupancyCertificate", 0, "C/5", "FLD1", "C/5");
        row("approval date", occ, "DTPicker1", -1, "04/04/2024", "FLD2", "04/04/2024");
        row("witness", occ, "txtOccupancyCertificate", 4, " S. Pai ", "FLD5", "S. Pai");
        row("indemnity date", occ, "DTPicker2", -1, "05/04/2024", "FLD6", "05/04/2024");
        row("declarant", tdr, "txtTDRTransOwn", 0, "R. Shah", "FLD1", "R. Shah");
        row("year", tdr, "txtTDRTransOwn", 12, "2024", "FLD13", "2024");
        row("notary", tdr, "txtTDRTransOwn", 21, "N. Iyer", "FLD22", "N. Iyer");
        // Long values must reach the record whole: 620 characters in a commencement box and 300 in
        // the supervision road.
        row("long value kept whole", com, "txtNoticeForCommencment", 4, QString(620, 'x'), "FLD5", QString(620, 'x'));
        row("long supervision value kept whole", sup, "txtRoad", -1, QString(300, 'r'), "Road", QString(300, 'r'));
    }
    void fillerPutsControlIntoColumn()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QString, filler);
        QFETCH(QString, report);
        QFETCH(QString, column);
        QFETCH(QVariant, expected);
        // Catches any message the filler shows, so no real dialog blocks the run.
        ScriptedMessages msgs;
        NoticeForm& f = Notice(window);
        SetControl(f, control, index, value);
        RunFiller(filler);
        QCOMPARE(RecordValue(report, column).toString(), expected.toString());
        // The filler changes nothing in the window.
        if (f.control(control, index)->kind() == ControlKind::TextBox)
            QCOMPARE(f.control(control, index)->controlText(), value);
    }

    void freshWindowPrintsEmptyTodayAndUnanswered_data()
    {
        QTest::addColumn<QString>("filler");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("unanswered");
        QTest::addColumn<QStringList>("nulls");
        // Builds the names "FLDk" for the listed numbers.
        auto fld = [](std::initializer_list<int> ks) {
            QStringList out;
            for (int k : ks)
                out << QStringLiteral("FLD%1").arg(k);
            return out;
        };
        QStringList tdr;
        for (int k = 1; k <= 22; ++k)
            tdr << QStringLiteral("FLD%1").arg(k);
        QTest::newRow("supervision") << "FillFormOfSupervision" << "rptFormofSupervision"
                                     << QStringList{"Officername", "Building", "FPNo", "Scheme", "Road", "Ward", "Sector",
                                                    "EngineerName", "Licenceno", "AddressEngineer", "DTPicker"}
                                     << QStringList{"DTPicker"} << QStringList{} << QStringList{};
        // For commencement, FLD7 and FLD9 are the two pickers and hold today. FLD15 is the
        // unanswered possession pair and holds "--". FLD12 is left null.
        QTest::newRow("commencement") << "FillNoticeOfCommencement" << "rptNoticeforcommencementofwork"
                                      << fld({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) << fld({7, 9})
                                      << fld({15}) << fld({12});
        QTest::newRow("plinth") << "FillCompletionUptoPlinth" << "rptformforintimationofcompletionofworkuptoplinthlevel"
                                << fld({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) << fld({9, 12}) << fld({13})
                                << QStringList{};
        QTest::newRow("building") << "FillBldgCompletion" << "forbldgcompletion"
                                  << fld({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) << fld({7, 10, 14})
                                  << QStringList{} << QStringList{};
        QTest::newRow("occupancy") << "FillPartOccupancy" << "rptforpartoccupancycertificate" << fld({1, 2, 3, 4, 5, 6})
                                   << fld({2, 6}) << QStringList{} << QStringList{};
        QTest::newRow("transfer") << "FillTDRTransferOwnership" << "rptTDRfortransferringownership" << tdr
                                  << QStringList{} << QStringList{} << QStringList{};
    }
    void freshWindowPrintsEmptyTodayAndUnanswered()
    {
        QFETCH(QString, filler);
        QFETCH(QString, report);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, unanswered);
        QFETCH(QStringList, nulls);
        ScriptedMessages msgs;
        RunFiller(filler);
        RecordTableRef t = ReportNamed(report).dataSource();
        QVERIFY(t);
        QCOMPARE(t->recordCount(), 1);
        QCOMPARE(t->columnCount(), int(columns.size()));
        const QString today = convert::FormatDate(QDate::currentDate());
        // Every column is checked by name, position and width. Its value must be today's date,
        // "--", null or an empty string, according to which list names it.
        for (int i = 0; i < columns.size(); ++i) {
            const QString& c = columns[i];
            QCOMPARE(t->columnName(i), c);
            // The supervision table's text columns are 200 wide; all the others are 500.
            QCOMPARE(t->columnWidth(i), filler == "FillFormOfSupervision" ? 200 : 500);
            const QVariant v = RecordValue(report, c);
            if (dates.contains(c))
                QCOMPARE(v.toString(), today);
            else if (unanswered.contains(c))
                QCOMPARE(v.toString(), QStringLiteral("--"));
            else if (nulls.contains(c))
                QVERIFY2(v.isNull(), qPrintable(c));
            else
                QCOMPARE(v.toString(), QString());
        }
        DataReport& r = ReportNamed(report);
        // The report's size allows up to a pixel of rounding; its position is compared exactly.
        QVERIFY(qAbs(r.Height() - 8750) < twips::PerPixel);
        QVERIFY(qAbs(r.Width() - 15000) < twips::PerPixel);
        QCOMPARE(r.Top(), 600);
        QCOMPARE(r.Left(), 0);
    }

    // Running the filler twice binds a new table each time, with a single record holding only the
    // second value, rather than adding to the first table.
    void printingTwiceKeepsOnlyTheSecondValues()
    {
        NoticeForm& f = Notice("frmcompletionuptoplinthlevel");
        f.control("txtCompletionPlint", 0)->setControlText("first");
        rptAnnexture::FillCompletionUptoPlinth();
        RecordTableRef first = ReportNamed("rptformforintimationofcompletionofworkuptoplinthlevel").dataSource();
        f.control("txtCompletionPlint", 0)->setControlText("second");
        rptAnnexture::FillCompletionUptoPlinth();
        RecordTableRef second = ReportNamed("rptformforintimationofcompletionofworkuptoplinthlevel").dataSource();
        QVERIFY(first != second);
        QCOMPARE(second->recordCount(), 1);
        QCOMPARE(RecordValue("rptformforintimationofcompletionofworkuptoplinthlevel", "FLD1").toString(),
                 QStringLiteral("second"));
    }

    void printButtonShowsTheBoundReport_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("report");
        for (const NoticeCase& n : kNotices)
            QTest::newRow(qPrintable(n.window)) << n.window << n.report;
    }
    void printButtonShowsTheBoundReport()
    {
        QFETCH(QString, window);
        QFETCH(QString, report);
        ScriptedMessages msgs;
        NoticeForm& f = ShownNotice(window);
        // Command5 fills and shows the report bound to this window: one page, no rendering errors
        // and no message.
        f.Command5->click();
        DataReport& r = ReportNamed(report);
        QVERIFY(r.isVisible());
        QVERIFY(r.dataSource());
        QCOMPARE(r.rendering().pageCount(), 1);
        QVERIFY(r.rendering().errors.isEmpty());
        QVERIFY(msgs.shown().isEmpty());
        r.hide();
    }

    // Print with a date left half typed (or no date) in the notice, after
    // the user went to another window or closed the notice and opened it
    // again: the refusal is said, the part at fault is selected and nothing
    // is printed in its place.
    void printWithADateHalfTypedPrintsNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closed");   // else left for another notice
        QTest::addColumn<QString>("atFault");
        QTest::newRow("supervision, another window") << "frmofsupervision" << "DTPicker1" << "31/02/2021" << false << "31";
        QTest::newRow("supervision, closed") << "frmofsupervision" << "DTPicker1" << "5/3/20" << true << "20";
        QTest::newRow("building, another window")
            << "frmbuildingcompletioncertificate" << "DTPicker3" << "5/13/2021" << false << "13";
    }
    void printWithADateHalfTypedPrintsNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, picker);
        QFETCH(QString, typed);
        QFETCH(bool, closed);
        QFETCH(QString, atFault);
        ScriptedMessages msgs;
        NoticeForm& f = ShownNotice(window);
        // The picker is looked up by name and cast; a control of another kind gives null and fails
        // the check below.
        auto* date = dynamic_cast<DatePicker*>(f.control(picker));
        QVERIFY(date);
        ctl::SetFocus(date);
        QTRY_VERIFY(date->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), typed);
        auto* text = date->findChild<QLineEdit*>();
        // The refusal quotes the picker's text as it shows after typing, not the raw keys, so it
        // is read from the picker's line edit.
        const QString refusal = text->text() + " is not a date. Type the day, the month and the year with four digits, "
                                               "for example 05/03/2021.";
        // The picker loses focus in one of two ways: the window is closed from its frame, or focus
        // moves to the first input of another notice. It then shows the picker's window again.
        if (closed) {
            f.frameWidget()->close();
            QVERIFY(!f.isVisible());
        } else {
            NoticeForm& other = ShownNotice(QStringLiteral("frmcompletionuptoplinthlevel"));
            ctl::SetFocus(other.tabOrder().value(0));
        }
        ShownNotice(window);
        // Drops messages from the steps above, so only what the print click shows is counted.
        msgs.clear();

        QTest::mouseClick(f.Command5, Qt::LeftButton);

        // Exactly one message, the refusal, and neither of the two reports these rows use may be
        // shown.
        QCOMPARE(msgs.prompts(), QStringList{refusal});
        for (const QString& report : QStringList{"rptFormofSupervision", "forbldgcompletion"})
            QVERIFY2(!forms::Find(report) || !ReportNamed(report).isVisible(), qPrintable(report));
        QTRY_VERIFY(date->hasFocus());
        // After the refusal, focus is back in the picker with the faulty part selected: the day in
        // the first row, the two-digit year in the second and the month 13 in the third.
        QCOMPARE(text->selectedText(), atFault);
    }

    void fivePrintableFillersAreRegisteredByName()
    {
        // Five of the six fillers are registered by name. FillPartOccupancy is not, and it shows
        // its report itself, as the attachment test checks.
        for (const char* name : {"FillFormOfSupervision", "FillNoticeOfCommencement", "FillCompletionUptoPlinth",
                                 "FillBldgCompletion", "FillTDRTransferOwnership"})
            QVERIFY2(fillers::IsRegistered(QString::fromLatin1(name)), name);
        QVERIFY(!fillers::IsRegistered("FillPartOccupancy"));
    }

    // ---- Printed reports ----------------------------------------------------

    // Every value printed in its box, on one page, with the wording around it.
    void reportPrintsEveryValue_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("wording");
        // The commencement list leaves out FLD12; it is added as a column below, with no value, so
        // the test can check it is never printed.
        QStringList fld16, fld14, fld6, fld22;
        for (int k = 1; k <= 22; ++k) {
            if (k <= 16 && k != 12) fld16 << QStringLiteral("FLD%1").arg(k);
            if (k <= 14) fld14 << QStringLiteral("FLD%1").arg(k);
            if (k <= 6) fld6 << QStringLiteral("FLD%1").arg(k);
            fld22 << QStringLiteral("FLD%1").arg(k);
        }
        QTest::newRow("supervision") << "rptFormofSupervision"
                                     << QStringList{"Officername", "Building", "FPNo", "Scheme", "Road", "Ward", "Sector",
                                                    "EngineerName", "Licenceno", "AddressEngineer", "DTPicker"}
                                     << QStringList{"APPENDIX - B", "(Regulation-18)", "Form of Supervision", "Yours faithfully,",
                                                    "Licence No/C.A.No :"};
        QTest::newRow("commencement") << "rptNoticeforcommencementofwork" << fld16
                                      << QStringList{"APPENDIX-F", "FORM FOR NOTICE FOR COMMENCEMENT OF WORK  ",
                                                     "The Commissioner,", "page number : ", "Name of Owner :"};
        QTest::newRow("plinth") << "rptformforintimationofcompletionofworkuptoplinthlevel" << fld14
                                << QStringList{"APPENDIX-G", "(Regulation No.34)", "Remarks  :", "Sir ,"};
        QTest::newRow("building") << "forbldgcompletion" << fld14
                                  << QStringList{"Appendix - J-1", "(Regulation No.36)", "Licence No", "Your's faithfully"};
        QTest::newRow("occupancy") << "rptforpartoccupancycertificate" << fld6
                                   << QStringList{"APPENDIX - L", "OWNER", "Witness :", "Attach Compliance Report:",
                                                  "Attach Document Facility :"};
        QTest::newRow("transfer") << "rptTDRfortransferringownership" << fld22
                                  << QStringList{"I/WE,", "Identified by me:", "Name &", "Before Me:",
                                                 "Notary/Metropolitan Magistrate:"};
    }
    void reportPrintsEveryValue()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, wording);
        DataReport& r = ReportNamed(report);
        // Binds a table with one record in which each column holds "v-" plus its own name, so each
        // printed value shows which column it came from.
        auto t = std::make_shared<RecordTable>();
        for (const QString& c : columns)
            t->appendColumn(c, RecordTable::Text, 500, RecordTable::AttrNullable);
        if (report == "rptNoticeforcommencementofwork")
            t->appendColumn("FLD12", RecordTable::Text, 500, RecordTable::AttrNullable);
        t->open();
        t->addNew();
        for (const QString& c : columns)
            t->setField(c, QStringLiteral("v-") + c);
        t->update();
        r.setDataSource(t);
        const report::Rendering& out = r.refresh();
        QCOMPARE(out.pageCount(), 1);
        QVERIFY(out.errors.isEmpty());
        // A scale of 1.0 means the form printed without shrinking to fit.
        QCOMPARE(out.scale, 1.0);
        const report::Page& page = out.pages[0];
        for (const QString& c : columns) {
            // Each value must print exactly once, under its column's name.
            QCOMPARE(page.texts(c), QStringList{QStringLiteral("v-") + c});
            const report::Item* item = page.find(c);
            // Each value's right edge stays inside the printable area, with one unit of slack for
            // rounding.
            QVERIFY(item->rect.right() <= out.printable.right() + 1);
        }
        QVERIFY(!columns.contains("FLD12") || !page.find("FLD12") || report != "rptNoticeforcommencementofwork");
        if (report == "rptNoticeforcommencementofwork")
            QVERIFY(!page.find("FLD12"));   // the record's FLD12 is not printed
        // The fixed wording of each form must be present on the same page.
        for (const QString& w : wording)
            QVERIFY2(page.find(w), qPrintable(w));
    }

    void occupancyAttachmentLinesAreBlanksNotTheDate()
    {
        ScriptedMessages msgs;
        NoticeForm& f = Notice("frmforpartoccupancycertificate");
        // Only the second picker gets a distinct date, so any other place printing it is caught.
        dynamic_cast<DatePicker*>(f.control("DTPicker2"))->setValue(QDate(2024, 4, 5));
        rptAnnexture::FillPartOccupancy();
        DataReport& r = ReportNamed("rptforpartoccupancycertificate");
        // The part occupancy filler shows the report itself, with no print button involved.
        QVERIFY(r.isVisible());   // the filler shows it
        const report::Page& page = r.rendering().pages.value(0);
        QCOMPARE(page.texts("FLD6"), QStringList{"05/04/2024"});
        int dates = 0;
        // The date prints in FLD6 and nowhere else.
        for (const report::Item& it : page.items)
            dates += it.text == "05/04/2024";
        QCOMPARE(dates, 1);
        // Beside each attachment caption a line to write on, nothing printed.
        for (const char* caption : {"Attach Compliance Report:", "Attach Document Facility :"}) {
            const report::Item* label = page.find(caption);
            QVERIFY(label);
            bool lineBeside = false;
            for (const report::Item& it : page.items) {
                // An item is beside the caption when its vertical centre is within one caption
                // height of the caption's centre.
                if (qAbs(it.rect.center().y() - label->rect.center().y()) > label->rect.height())
                    continue;
                // Only items starting at or after the caption's right edge (one unit slack) count,
                // and each of them must be a drawn line, not text.
                if (it.rect.left() < label->rect.right() - 1)
                    continue;
                QCOMPARE(it.kind, report::Kind::Line);
                lineBeside = true;
            }
            QVERIFY(lineBeside);
        }
        r.hide();
    }

    // A body value growing word by word spills the form onto a second
    // sheet: each line stays whole on one sheet (a text with the value it
    // asks for, also when the value opens the next line) and the signature
    // block moves over as a whole.
    void linesAndSignatureStayOnOneSheet_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("growing");
        QTest::addColumn<QStringList>("signature");
        QTest::newRow("supervision") << "rptFormofSupervision" << "Building"
                                     << QStringList{"Yours faithfully,", "EngineerName", "Licenceno", "AddressEngineer"};
        QTest::newRow("commencement") << "rptNoticeforcommencementofwork" << "FLD5"
                                      << QStringList{"Yours faithfully,", "FLD13", "FLD14"};
        QTest::newRow("plinth") << "rptformforintimationofcompletionofworkuptoplinthlevel" << "FLD1"
                                << QStringList{"Your's faithfully", "FLD10", "FLD11"};
        QTest::newRow("building") << "forbldgcompletion" << "FLD1"
                                  << QStringList{"Your's faithfully", "FLD11", "FLD12", "FLD13"};
        QTest::newRow("occupancy") << "rptforpartoccupancycertificate" << "FLD1"
                                   << QStringList{"Yours faithfully,", "OWNER", "FLD3", "FLD4"};
        QTest::newRow("transfer") << "rptTDRfortransferringownership" << "FLD1"
                                  << QStringList{"Identified by me:", "FLD14", "FLD18", "FLD20", "FLD21"};
    }
    void linesAndSignatureStayOnOneSheet()
    {
        QFETCH(QString, report);
        QFETCH(QString, growing);
        QFETCH(QStringList, signature);
        DataReport& r = ReportNamed(report);
        auto t = std::make_shared<RecordTable>();
        // One table carries the columns of all six reports, so each report finds its own. Width
        // 5000 lets the growing value pass 150 words.
        QStringList columns{"Officername", "Building", "FPNo", "Scheme", "Road", "Ward", "Sector", "EngineerName",
                            "Licenceno", "AddressEngineer", "DTPicker"};
        for (int k = 1; k <= 22; ++k)
            columns << QStringLiteral("FLD%1").arg(k);
        for (const QString& c : columns)
            t->appendColumn(c, RecordTable::Text, 5000, RecordTable::AttrNullable);
        t->open();
        t->addNew();
        for (const QString& c : columns)
            t->setField(c, QStringLiteral("v-") + c);
        t->update();
        int most = 0;
        // The growing value takes 0 to 150 words in steps of 5, and every step renders the report
        // again.
        for (int words = 0; words <= 150; words += 5) {
            t->moveFirst();
            t->setField(growing, QStringLiteral("word ").repeated(words).trimmed());
            t->update();
            r.setDataSource(t);
            const report::Rendering& out = r.refresh();
            QVERIFY(out.errors.isEmpty());
            QMap<int, int> sheetOfGroup;
            QMap<QString, int> sheetOf;
            for (int i = 0; i < out.pageCount(); ++i)
                for (const report::Item& it : out.pages[i].items) {
                    // Records the sheet of every item by name for the signature check; when a name
                    // repeats, the later sheet wins.
                    sheetOf.insert(it.name, i);
                    if (it.keepGroup == 0)
                        continue;
                    // Items sharing a nonzero keepGroup must sit on one sheet. The first item of a
                    // group sets the sheet, because value() defaults to the current one.
                    QVERIFY2(sheetOfGroup.value(it.keepGroup, i) == i,
                             qPrintable(QStringLiteral("%1 words: %2 apart from its line").arg(words).arg(it.name)));
                    sheetOfGroup.insert(it.keepGroup, i);
                }
            for (const QString& part : signature)
                QVERIFY2(sheetOf.value(part, -1) == sheetOf.value(signature.first(), -2),
                         qPrintable(QStringLiteral("%1 words: %2").arg(words).arg(part)));
            most = std::max(most, out.pageCount());
        }
        // At least one step must spill onto a second sheet, or the keep rules were never tested.
        QVERIFY(most >= 2);
        // Unbinds the test table from the report.
        r.setDataSource(nullptr);
    }

    // A long value prints whole; what follows moves down, onto a second
    // page when the form no longer fits on one, and nothing overlaps it.
    void longValuePrintsWholeAndPushesTheLinesBelow_data()
    {
        QTest::addColumn<int>("repeats");
        QTest::addColumn<int>("pages");
        // The sentence is 49 characters with its trailing space. Three repeats give 146 characters
        // after trimming, which fits one page; twelve give 587, which is over 500 and needs two
        // pages.
        QTest::newRow("a few lines") << 3 << 1;
        QTest::newRow("over the old limit of 500") << 12 << 2;
    }
    void longValuePrintsWholeAndPushesTheLinesBelow()
    {
        QFETCH(int, repeats);
        QFETCH(int, pages);
        ScriptedMessages msgs;
        NoticeForm& f = Notice("frmnoticeofcommencementofwork");
        rptAnnexture::FillNoticeOfCommencement();
        // A copy, not a reference, so the short rendering survives the second refresh and can be
        // compared with it.
        const report::Rendering shortOut = ReportNamed("rptNoticeforcommencementofwork").refresh();
        const QString longText = QString("Near the old water tank opposite the market yard ").repeated(repeats).trimmed();
        // Box 4 feeds FLD5, the field the filler must keep whole.
        f.control("txtNoticeForCommencment", 4)->setControlText(longText);
        rptAnnexture::FillNoticeOfCommencement();
        const report::Rendering& out = ReportNamed("rptNoticeforcommencementofwork").refresh();
        QCOMPARE(out.pageCount(), pages);
        const report::Item* value = out.pages[0].find("FLD5");
        QCOMPARE(value->text, longText);
        QVERIFY(value->wraps);
        QVERIFY(value->rect.height() > 2 * shortOut.pages[0].find("FLD5")->rect.height());
        // The grown value starts where the short one did and is more than twice as tall, so it
        // wraps rather than being cut or moved.
        QCOMPARE(value->rect.top(), shortOut.pages[0].find("FLD5")->rect.top());
        // The next line of the notice starts below the grown value.
        const report::Item* next = out.pages[0].find("FLD6");
        QVERIFY(next->rect.top() >= value->rect.bottom() - 1);
        // The owner's name prints once, lower than before or on the next page.
        const report::Item* owner = out.pages.last().find("FLD13");
        QVERIFY(owner);
        QVERIFY(pages > 1 || owner->rect.top() > shortOut.pages[0].find("FLD13")->rect.top());
    }
};

// Creates the application object and runs every test slot in order.
QTEST_MAIN(tst_Notices)
#include "tst_notices.moc"
