/*
 * Checks the shared window services of mdlProject against two small windows: one that holds
 * proposal data, with controls of each kind the services treat differently and a value kept
 * outside its controls, and one that holds none. Each test gets a window through get(), changes
 * its controls or the shared proposal state, calls one service and compares the outcome. Cleanup
 * unloads every form after each test, so the next one starts from freshly created windows. The
 * amount calculation is table-driven, and its message boxes are captured by ScriptedMessages
 * rather than shown.
 */
#include "platform/Form.h"
#include "ScriptedServices.h"
#include "shell/ProposalState.h"
#include "shell/SharedTables.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include <QVBoxLayout>
#include <QtTest>

using namespace testsupport;

// A top-level window marked in its constructor as holding proposal data; the clean-proposal tests
// expect such a window to be unloaded and its clearProposalData to run, unlike AboutLike.
class PaymentLike : public FormT<PaymentLike> {
public:
    PaymentLike() : FormT("PaymentLike", Kind::TopLevel) { setHoldsProposalData(true); }
    Label* lblCaption = nullptr;
    TextBox* txtArea = nullptr;
    TextBox* txtRate = nullptr;
    TextBox* txtAmount = nullptr;
    OptionButton* optA = nullptr;
    CheckBox* chkB = nullptr;
    CommandButton* cmdC = nullptr;
    ComboBox* cboD = nullptr;
    DatePicker* DTPicker1 = nullptr;
    Frame* fraE = nullptr;
    QString remembered;   // a proposal value kept outside the controls

protected:
    // Runs when a clean proposal starts; emptying remembered here is what the last test checks,
    // since that value lives in no control.
    void clearProposalData() override { remembered.clear(); }
    void createControls(QWidget* s) override
    {
        // reg returns the pointer it is given, so each control is stored in its field and added to
        // the layout in one expression.
        auto* l = new QVBoxLayout(s);
        l->addWidget(lblCaption = reg(new Label("caption", s), "lblCaption"));
        l->addWidget(txtArea = reg(new TextBox(s), "txtArea"));
        l->addWidget(txtRate = reg(new TextBox(s), "txtRate"));
        l->addWidget(txtAmount = reg(new TextBox(s), "txtAmount"));
        l->addWidget(optA = reg(new OptionButton("a", s), "optA"));
        l->addWidget(chkB = reg(new CheckBox("b", s), "chkB"));
        l->addWidget(cmdC = reg(new CommandButton("c", s), "cmdC"));
        l->addWidget(cboD = reg(new ComboBox(s), "cboD"));
        l->addWidget(DTPicker1 = reg(new DatePicker(s), "DTPicker1"));
        l->addWidget(fraE = reg(new Frame("e", s), "fraE"));
    }
};

// A top-level window that holds no proposal data; the clean-proposal test expects it to stay
// loaded with its text untouched.
class AboutLike : public FormT<AboutLike> {
public:
    AboutLike() : FormT("AboutLike", Kind::TopLevel) {}
    TextBox* txt = nullptr;

protected:
    void createControls(QWidget* s) override { txt = reg(new TextBox(s), "txt"); }
};

class TestWindowServices : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so each get() in the next test builds a new window and no
    // control value carries over between cases.
    void cleanup() { Form::unloadAll(); }

    void paintControlsColoursOnlyTheNonInputKinds()
    {
        // The text box is given its own colour first, so the check can show that PaintControls
        // leaves input boxes alone instead of repainting them.
        mdlProject::FormBackColor = 0xF2F8FF;
        PaymentLike& f = PaymentLike::get();
        ctl::SetBackColor(f.txtArea, 0xFFFFFF);
        mdlProject::PaintControls(f);
        // Labels, option buttons, check boxes and frames must take the form colour.
        for (QWidget* w : {static_cast<QWidget*>(f.lblCaption), static_cast<QWidget*>(f.optA),
                           static_cast<QWidget*>(f.chkB), static_cast<QWidget*>(f.fraE)})
            QCOMPARE(ctl::BackColor(w), quint32(0xF2F8FF));
        QCOMPARE(ctl::BackColor(f.txtArea), quint32(0xFFFFFF));
        // Buttons, lists and date pickers must end with a colour other than the form colour.
        for (QWidget* w : {static_cast<QWidget*>(f.cmdC), static_cast<QWidget*>(f.cboD), static_cast<QWidget*>(f.DTPicker1)})
            QVERIFY(ctl::BackColor(w) != 0xF2F8FF);
    }

    void setDatesTodaySetsEveryPicker()
    {
        PaymentLike& f = PaymentLike::get();
        // A date other than today is set first, so the check can only pass if the service changed
        // the picker.
        f.DTPicker1->setValue(QDate(2001, 2, 3));
        mdlProject::SetDatesToday(f);
        QCOMPARE(f.DTPicker1->value().date(), QDate::currentDate());
    }

    // Each row holds the value and rate texts, whether to compute, the expected amount, the value
    // text afterwards, and the expected message and title, empty when no message may appear.
    void calcAmount_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("compute");
        QTest::addColumn<QString>("amount");      // "-" when nothing is written
        QTest::addColumn<QString>("valueAfter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // 12 times 2.5 gives 30, written into the amount box.
        QTest::newRow("product") << "12" << "2.5" << true << "30" << "12" << "" << "";
        QTest::newRow("no compute") << "12" << "2.5" << false << "-" << "12" << "" << "";
        QTest::newRow("empty rate") << "12" << "" << true << "-" << "12" << "" << "";
        // Text with a letter or a special character empties the value box and shows one message;
        // the two rows expect different titles.
        QTest::newRow("letter") << "12a" << "2" << true << "-" << "" << "Enter Numeric Data" << "Payment Detail";
        QTest::newRow("per cent") << "12%" << "2" << true << "-" << ""
                                  << "Do not enter any special character [!@#$%^&*]" << "Payment Details";
        // A second decimal point or a lone minus is left as typed, with no amount and no message.
        QTest::newRow("two points") << "1.2.3" << "2" << true << "-" << "1.2.3" << "" << "";
        QTest::newRow("minus alone") << "-" << "2" << true << "-" << "-" << "" << "";
    }
    void calcAmount()
    {
        QFETCH(QString, value);
        QFETCH(QString, rate);
        QFETCH(bool, compute);
        QFETCH(QString, amount);
        QFETCH(QString, valueAfter);
        QFETCH(QString, message);
        QFETCH(QString, title);
        // Captures every message box raised while it lives, so prompts and titles can be checked
        // without a dialog appearing.
        ScriptedMessages msgs;
        PaymentLike& f = PaymentLike::get();
        f.txtArea->setText(value);
        f.txtRate->setText(rate);
        // The amount is preset to "-" so rows that expect no write can compare against that same
        // text.
        f.txtAmount->setText("-");
        mdlProject::CalcAmount(f.txtArea, f.txtRate, f.txtAmount, compute);
        QCOMPARE(f.txtAmount->text(), amount);
        QCOMPARE(f.txtArea->text(), valueAfter);
        if (message.isEmpty()) {
            QVERIFY(msgs.shown().isEmpty());
        } else {
            // Exactly one prompt, with the row's title and the information icon.
            QCOMPARE(msgs.prompts(), QStringList{message});
            QCOMPARE(msgs.last().title, title);
            QCOMPARE(msgs.last().icon(), int(msg::vbInformation));
        }
    }

    void cleanProposalForgetsEverythingOfTheLastOne()
    {
        using namespace mdlProject;
        // Resets the recordsets first, so rs712Extract exists before a record is added to it.
        ResetRecordsets();
        strAnnexureBXML = "<ANNEXUREB>x</ANNEXUREB>";
        strDiscNewXML = "<DISC-NEW>a#b</DISC-NEW>";
        strIssueOfDRCXML = "<ISSUEOFDRC>1</ISSUEOFDRC>";
        intNoOf712Extract = 3;
        intAreaAllowed = 450;
        blnAreaDivisionFilled = true;
        // One stored record lets the count check after the clean show that the table was emptied.
        rs712Extract->addNew();
        rs712Extract->setField("ExtNo", 1);
        rs712Extract->update();
        // Giving the copy table a value lets the null check afterwards show it was dropped.
        rsPlotRel712Copy = std::make_shared<RecordTable>();
        PaymentLike::get().txtArea->setText("500");
        AboutLike::get().txt->setText("kept");

        StartCleanProposal();

        QVERIFY(strAnnexureBXML.isEmpty());
        QVERIFY(strDiscNewXML.isEmpty());
        QVERIFY(strIssueOfDRCXML.isEmpty());
        QCOMPARE(intNoOf712Extract, 0);
        QCOMPARE(intAreaAllowed, qint64(0));
        QVERIFY(!blnAreaDivisionFilled);
        QCOMPARE(rs712Extract->recordCount(), 0);
        QVERIFY(!rsPlotRel712Copy);
        // The proposal window is unloaded; the get() on the next line loads a new one, whose box
        // is empty.
        QVERIFY(!PaymentLike::instance().isLoaded());
        QCOMPARE(PaymentLike::get().txtArea->text(), QString());
        QVERIFY(AboutLike::instance().isLoaded());   // windows without proposal data stay
        QCOMPARE(AboutLike::get().txt->text(), QStringLiteral("kept"));
    }

    void everyValueOfTheProposalStateStartsClean()
    {
        using namespace mdlProject;
        // Whatever a proposal leaves in its state, the next one starts from
        // a freshly made state, member for member.
        strPlotRelXML = "1^#^x";
        strDocChkList1 = "1-1-2";
        blnIs712Extract = true;
        intNoOfPRC = 7;
        NewProposal = true;
        intCurrentFormNo = 5;

        StartCleanProposal();

        // A default-constructed Proposal is the reference, so each member set above must come back
        // to its freshly made value.
        const Proposal fresh;
        QCOMPARE(proposal.strPlotRelXML, fresh.strPlotRelXML);
        QCOMPARE(proposal.strDocChkList1, fresh.strDocChkList1);
        QCOMPARE(proposal.blnIs712Extract, fresh.blnIs712Extract);
        QCOMPARE(proposal.intNoOfPRC, fresh.intNoOfPRC);
        // Reading the shared name gives the empty value too, so the name and the member are the
        // same storage.
        QVERIFY(strPlotRelXML.isEmpty());   // the shared names are the state's members
        // The program-wide flags and the current page are not the proposal's.
        QVERIFY(NewProposal);
        QCOMPARE(intCurrentFormNo, 5);
        // The program-wide values are restored here, because cleanup only unloads forms.
        NewProposal = false;
        intCurrentFormNo = 0;
    }

    void windowKeepingProposalValuesInItsOwnVariablesIsCleared()
    {
        // get() loads the window, so instance() refers to a live window when the value is set.
        PaymentLike::get();
        PaymentLike::instance().remembered = "old";
        mdlProject::StartCleanProposal();
        QVERIFY(PaymentLike::instance().remembered.isEmpty());
    }
};

QTEST_MAIN(TestWindowServices)
#include "tst_windowservices.moc"
