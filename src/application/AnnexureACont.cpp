// The continuation's handlers: load step, keys, page bar, the gating rows,
// the right-of-way digits, SaveData and the header buttons. The controls,
// page rows and Tab order are in AnnexureACont_layout.cpp.

#include "application/AnnexureACont.h"

#include "application/ProposalSections.h"
#include "application/SaveAll.h"
#include "application/PageBar.h"
#include "application/SectionLink.h"
#include "application/frmAnnexureA.h"
#include "application/CodeTables.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/KeyQueue.h"
#include "platform/RuntimeError.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

REGISTER_FORM(AnnexureACont);
REGISTER_PROCEDURE(AnnexureACont, cmdSave_Click);   // the save-all sequence: sections IV and V

AnnexureACont::AnnexureACont() : FormT(QStringLiteral("AnnexureACont"), Kind::MdiChild)
{
    setHoldsProposalData(true);
    // The close box hides as the visible Close does (the hidden one ends the program).
    setCloseBox([this] { Command9_Click(); });
    setDesignSize(15300, 10800);
}

// ---------------------------------------------------------------------------
// Handlers and gating rows, made anew at each load

void AnnexureACont::wireHandlers()
{
    Command5->Click = [this] { Command5_Click(); };
    Command9->Click = [this] { Command9_Click(); };
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdSaveALL->Click = [this] { cmdSaveALL_Click(); };
    cmdClose->Click = [this] { cmdClose_Click(); };
    cmdNext->Click = [this] { cmdNext_Click(); };
    cmdPrevious->Click = [this] { cmdPrevious_Click(); };
    lblAnnextureA->Click = [this] { lblAnnextureA_Click(); };
    lblAnnexureB->Click = [this] { lblAnnexureB_Click(); };
    lblPayment->Click = [this] { lblPayment_Click(); };
    for (int i : cmdFormNo.indexes())
        cmdFormNo[i]->Click = [this, i] { cmdFormNo_Click(i); };
    cmdNavNext->Click = [this] { cmdNavNext_Click(); };
    cmdNavPrev->Click = [this] { cmdNavPrev_Click(); };

    rules::Wire(gatingRows());
    for (int i : opt21bi.indexes())
        opt21bi[i]->Click = [this, i] { opt21bi_Click(i); };
    for (int i : opt21bii.indexes())
        opt21bii[i]->Click = [this, i] { opt21bii_Click(i); };
    txtRightWay->Change = [this] { txtRightWay_Change(); };
    txtAttachDoc->Change = [this] { txtAttachDoc_Change(); };
}

// What each answer of a Yes/No question does to the questions that depend
// on it. Hiding or disabling never takes a question out of the saved field
// strings: SaveData reads hidden and disabled controls too.
QList<rules::Gate> AnnexureACont::gatingRows()
{
    const QList<Control*> liftBoxes{txtLiftTyp, txtLiftPassCap, txtNoLift, txtDoorTyp, txtFireDetail};
    const QList<QWidget*> regulation74{lblreg74[0], lblreg74[1], fraReg74};
    const QList<QWidget*> loading{txtRequirement, lblWhtReq[0], lblWhtReq[1], Label79, Label78,
                                  txtProposedSpaceForLoadUnLoading};
    const QList<QWidget*> accessory{lblForWhtPurpose, txtPurposeAccessoryBldg, Label51[30], Label95, Label51[31],
                                    Label51[48],      Label94,                 Label51[49], txtHgtEnroch, Frame21,
                                    Frame4};
    const QList<OptionButton*> regulation74Answer{IsComplyWithRegul74[1], IsComplyWithRegul74[0]};

    using rules::Effects;
    return {
        {"Opt20Y_Click / Opt20N_Click: 13 b two or more wings", Opt20Y, Opt20N,
         Effects{.enable = {Opt21Y, Opt21N}}, Effects{.disable = {Opt21Y, Opt21N}}},
        // 14 b ii is open for a Yes and the area question for a No, as the
        // saved group keeps them.
        {"Opt22Y_Click / Opt22N_Click: 14 b i light from the chowk", Opt22Y, Opt22N,
         Effects{.enable = {Opt23Y, Opt23N}, .disable = {Opt24Y, Opt24N}},
         Effects{.enable = {Opt24Y, Opt24N}, .disable = {Opt23Y, Opt23N}}},
        {"Opt25Y_Click / Opt25N_Click: 15 a higher than 16 m", Opt25Y, Opt25N,
         Effects{.enable = {opt26Y, Opt26N}},
         Effects{.empty = liftBoxes, .unchoose = {opt26Y, Opt26N}, .disable = {opt26Y, Opt26N}, .grey = liftBoxes}},
        {"opt26Y_Click / Opt26N_Click: lift provision", opt26Y, Opt26N,
         Effects{.enable = liftBoxes}, Effects{.empty = liftBoxes, .disable = liftBoxes}},
        {"Opt27Y_Click / Opt27N_Click: 16 a fire protection", Opt27Y, Opt27N,
         Effects{.enable = {Opt28Y, Opt28N}}, Effects{.disable = {Opt28Y, Opt28N}}},
        {"Opt34Y_Click / Opt34N_Click: 24 restricted zone", Opt34Y, Opt34N,
         Effects{.enable = {Opt35Y, Opt35N}}, Effects{.disable = {Opt35Y, Opt35N}}},
        {"Opt39Y_Click / Opt39N_Click: 27 b filling", Opt39Y, Opt39N,
         Effects{.enable = {txtFillLevel}}, Effects{.empty = {txtFillLevel}, .disable = {txtFillLevel}}},
        {"IsAbutsTwoMoreStreets_Click (setRegul74Visible): 12 b two or more streets", IsAbutsTwoMoreStreets[1],
         IsAbutsTwoMoreStreets[0], Effects{.unchoose = regulation74Answer, .show = regulation74},
         Effects{.unchoose = regulation74Answer, .hide = regulation74}},
        {"IsLoadingUnloadinUnRegulat86_Click (setLoadingUnloadingVisible): 17 b i loading spaces",
         IsLoadingUnloadinUnRegulat86[1], IsLoadingUnloadinUnRegulat86[0],
         Effects{.empty = {txtRequirement}, .show = loading}, Effects{.empty = {txtRequirement}, .hide = loading}},
        {"IsAnyAccessoryBldgProposed_Click (setAccessoryBldgVisible): 21 a accessory buildings",
         IsAnyAccessoryBldgProposed[1], IsAnyAccessoryBldgProposed[0],
         Effects{.empty = {txtPurposeAccessoryBldg}, .show = accessory},
         Effects{.empty = {txtPurposeAccessoryBldg},
                 .unchoose = {IsAwayFrom75Or15[1], IsAwayFrom75Or15[0], Opt31Y, Opt31N},
                 .hide = accessory}},
    };
}

// ---------------------------------------------------------------------------
// Load step, colours and keys

void AnnexureACont::Form_Load()
{
    intSectionSaved = 0;
    SectFourDet->setTab(0);
    mdlProject::StyleAnnexureACont();
    setTop(0);
    setLeft(0);
    setBGColor();
}

void AnnexureACont::clearProposalData()
{
    intSectionSaved = 0;
}

void AnnexureACont::setBGColor()
{
    using mdlProject::FormBackColor;
    mdlProject::PaintControls(*this);
    setBackColor(FormBackColor);
    ctl::SetBackColor(fraDetails, FormBackColor);
    ctl::SetBackColor(cmdNavPrev, FormBackColor);
    ctl::SetBackColor(cmdNavNext, FormBackColor);
    ctl::SetBackColor(fraHead, mdlProject::HeaderBackColor);
    // The header's labels lie on the header's own colour.
    for (Label* l : fraHead->findChildren<Label*>())
        l->setAutoFillBackground(false);
}

void AnnexureACont::Form_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode == 13)
        keys::QueueTab();
}

void AnnexureACont::Form_KeyPress(int& keyAscii)
{
    keyAscii = mdlProject::FilterSpecialKey(keyAscii);
}

// ---------------------------------------------------------------------------
// Page bar

void AnnexureACont::cmdFormNo_Click(int Index)
{
    // The window shown takes the focus on the page's own button, which
    // stands before the page's first question: the Tab below leads there.
    if (Index >= 4) {
        SectFourDet->setTab(Index - 4);
        setFocus();
        ctl::SetFocus(cmdFormNo[Index]);
        pagebar::Colour(cmdFormNo, Index);
    } else {
        // Pages 0 to 3 are the application form's; this window stays open
        // behind it with its own bar as it was.
        frmAnnexureA& a = frmAnnexureA::get();
        a.PropTab->setTab(Index);
        a.show();
        a.setFocus();
        if (Index != 0)
            ctl::SetFocus(a.cmdFormNo[Index]);
        pagebar::Colour(a.cmdFormNo, Index);
    }
    keys::QueueTab();
    mdlProject::intCurrentFormNo = Index;
}

void AnnexureACont::cmdNavNext_Click()
{
    if (mdlProject::intCurrentFormNo != 7)
        cmdFormNo_Click(mdlProject::intCurrentFormNo + 1);
}

void AnnexureACont::cmdNavPrev_Click()
{
    if (mdlProject::intCurrentFormNo != 0)
        cmdFormNo_Click(mdlProject::intCurrentFormNo - 1);
}

void AnnexureACont::cmdNext_Click()
{
    if (SectFourDet->tab() < 2)
        SectFourDet->setTab(SectFourDet->tab() + 1);
    if (SectFourDet->tab() == 2) {
        // The wizard's last step leads to the mandatory document checklist.
        if (Form* checklist = forms::Find(QStringLiteral("frmDocCheckList"))) {
            checklist->setFocus();
            checklist->setHeight(11190);
        }
    }
    cmdPrevious->setEnabled(true);
}

void AnnexureACont::cmdPrevious_Click()
{
    if (SectFourDet->tab() <= 0) {
        frmAnnexureA& a = frmAnnexureA::get();
        a.setFocus();
        a.PropTab->setTab(3);
    }
    if (SectFourDet->tab() >= 1)
        SectFourDet->setTab(SectFourDet->tab() - 1);
    cmdNext->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Question 19 b: the digits live in the carriers txtRightWay and txtAttachDoc

void AnnexureACont::opt21bi_Click(int /*Index*/)
{
    const QList<QWidget*> subQuestion{Frame5, Label51[52], Label51[27]};
    if (opt21bi[0]->value()) {
        txtRightWay->setText(QStringLiteral("0"));
        for (QWidget* w : subQuestion)
            w->hide();
        // The answer to 19 b ii is cleared on the screen; its digit stays.
        opt21bii[1]->setValue(false);
        opt21bii[0]->setValue(false);
    }
    if (opt21bi[1]->value()) {
        txtRightWay->setText(QStringLiteral("1"));
        for (QWidget* w : subQuestion)
            w->show();
    }
    if (!opt21bi[0]->value() && !opt21bi[1]->value())
        txtRightWay->setText(QStringLiteral("2"));
}

void AnnexureACont::opt21bii_Click(int /*Index*/)
{
    if (opt21bii[0]->value())
        txtAttachDoc->setText(QStringLiteral("0"));
    else if (opt21bii[1]->value())
        txtAttachDoc->setText(QStringLiteral("1"));
    else
        txtAttachDoc->setText(QStringLiteral("2"));
}

namespace {

// The answer a carrier's text stands for: 1 Yes, 0 No; none for "2", a blank
// or a text that is no number.
std::optional<int> CarrierAnswer(const QString& carrier)
{
    const QString text = convert::TrimBlanks(carrier);
    if (!convert::IsNumber(text))
        return std::nullopt;
    try {
        const double value = convert::ToDouble(text);
        if (value == 1)
            return 1;
        if (value == 0)
            return 0;
    } catch (const RuntimeError&) {
    }
    return std::nullopt;
}

} // namespace

// Whoever writes a carrier (the reader included) chooses the button it
// stands for, so a question restored from a file reads as it was answered.
// Choosing 19 b i runs its Click, which writes the same digit back and shows
// or hides 19 b ii as a click does.
void AnnexureACont::txtRightWay_Change()
{
    const std::optional<int> answer = CarrierAnswer(txtRightWay->text());
    if (answer) {
        opt21bi[*answer]->setValue(true);
    } else {
        opt21bi[1]->setValue(false);
        opt21bi[0]->setValue(false);
    }
}

// An emptied carrier of 19 b ii becomes "2"; anything but "1" or "0" chooses
// neither button.
void AnnexureACont::txtAttachDoc_Change()
{
    if (convert::TrimBlanks(txtAttachDoc->text()).isEmpty()) {
        txtAttachDoc->setText(QStringLiteral("2"));   // runs this handler again
        return;
    }
    const std::optional<int> answer = CarrierAnswer(txtAttachDoc->text());
    if (answer) {
        opt21bii[*answer]->setValue(true);
    } else {
        opt21bii[1]->setValue(false);
        opt21bii[0]->setValue(false);
    }
}

// ---------------------------------------------------------------------------
// Sections IV and V

void AnnexureACont::SaveData()
{
    if (!validate()) {
        intSectionSaved = 0;
        return;
    }
    // Each carrier gets its finished string in one assignment.
    const QString four = proposalfile::FieldString(proposalfile::SectionIV());
    const QString five = proposalfile::FieldString(proposalfile::SectionV());
    forms::SetText(QStringLiteral("frmAnnexureA"), QStringLiteral("txtSectFourVal"), four);
    forms::SetText(QStringLiteral("frmAnnexureA"), QStringLiteral("txtSecFiveVal"), five);
    intSectionSaved = 1;
}

bool AnnexureACont::validate() { return true; }

bool AnnexureACont::chkString(const QString& text, const QString& ruleName)
{
    return codetables::ChkString(text, ruleName);
}

// ---------------------------------------------------------------------------
// Buttons and links

void AnnexureACont::cmdSave_Click()
{
    SaveData();
    // A hidden application form (File > Save As from another window) keeps
    // its place: the focus request is skipped.
    if (intSectionSaved != 0)
        forms::Get(QStringLiteral("frmAnnexureA")).setFocus();
}

void AnnexureACont::Command5_Click()
{
    // The Annexure A pages with their navigator, in preview; not the date
    // held in place of one left half typed in the application form.
    if (!Form::finishEntries(&frmAnnexureA::instance()) || !Form::finishEntries(this))
        return;
    forms::Call(QStringLiteral("rptAnnexture"), QStringLiteral("FillAnnexureA"));
}

void AnnexureACont::Command9_Click()
{
    hide();
    for (const char* name : {"frmAnnexureA", "frmDiscretionNewCase", "frmDiscretionrevisedCase"})
        if (Form* f = forms::Find(QString::fromLatin1(name)))
            f->hide();
}

void AnnexureACont::cmdClose_Click()
{
    mdlProject::ExitApplication();
}

void AnnexureACont::cmdSaveALL_Click()
{
    mdlProject::SaveAll();
}

void AnnexureACont::lblAnnextureA_Click()
{
    mdlProject::StyleAnnexureACont();
}

void AnnexureACont::lblAnnexureB_Click()
{
    // Annexure B's questions are on this window's pages: its first page.
    cmdFormNo_Click(4);
}

void AnnexureACont::lblPayment_Click()
{
    mdlProject::StylePaymentSection();
    if (Form* payment = forms::Find(QStringLiteral("frmPayDetail"))) {
        payment->move(0, 0);
        payment->show();
        payment->setFocus();
    }
}
