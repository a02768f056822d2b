// The application form's handlers: load step, keys, page navigation, the
// gating rows, the first-page checks and the header buttons. The controls,
// page rows and Tab order are in frmAnnexureA_layout.cpp.

#include "application/frmAnnexureA.h"

#include "application/AnnexureACont.h"
#include "application/AnnexureARules.h"
#include "application/CodeTables.h"
#include "application/PageBar.h"
#include "application/ProposalSections.h"
#include "application/SaveAll.h"
#include "application/SectionLink.h"
#include "platform/Convert.h"
#include "platform/DataReport.h"
#include "platform/FormRegistry.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/ProposalDialog.h"
#include "shell/ProposalState.h"
#include "shell/ShellHooks.h"
#include "shell/SharedTables.h"
#include "shell/docNTS.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QTimer>

REGISTER_FORM(frmAnnexureA);

frmAnnexureA::frmAnnexureA() : FormT(QStringLiteral("frmAnnexureA"), Kind::MdiChild)
{
    setHoldsProposalData(true);
    setCloseBox([this] { cmdClose_Click(); });
    setDesignSize(15300, 10800);
}

// ---------------------------------------------------------------------------
// Handlers, gating rows and checks, made anew at each load

void frmAnnexureA::wireHandlers()
{
    // Header and page bar.
    cmdPrint->Click = [this] { cmdPrint_Click(); };
    cmdClose->Click = [this] { cmdClose_Click(); };
    cmdClose->CausesValidation = false;
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdSaveALL->Click = [this] { cmdSaveALL_Click(); };
    cmdPrevious->Click = [this] { cmdPrevious_Click(); };
    cmdNext->Click = [this] { cmdNext_Click(); };
    cmdUS84->Click = [this] { cmdUS84_Click(); };
    cmdPlotRelation->Click = [this] { cmdPlotRelation_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    lblAnnextureA->Click = [this] { lblAnnextureA_Click(); };
    lblAnnextureA->OLEDragOver = [this] { lblAnnextureA_OLEDragOver(); };
    for (int i : cmdFormNo.indexes())
        cmdFormNo[i]->Click = [this, i] { cmdFormNo_Click(i); };
    cmdNavNext->Click = [this] { cmdNavNext_Click(); };
    cmdNavPrev->Click = [this] { cmdNavPrev_Click(); };
    PropTab->GotFocus = [this] { PropTab_GotFocus(); };
    txtPathNm->Change = [this] { txtPathNm_Change(); };

    // First-page checks, each also its field's Validate.
    m_checks = firstPageChecks();
    rules::WireChecks(m_checks);
    txtArchMiddName->Validate = [](bool&) {};

    // Question gating.
    rules::Wire(gatingRows());
    Opt2Y->Click = [this] { Opt2Y_Click(); };
    Opt2N->Click = [this] { Opt2N_Click(); };
    txtPltArea->Change = [this] { area_Change(); };
    txtActualArea->Change = [this] { area_Change(); };
    Opt6Y->Click = [] {};
    OptArch->Click = [this] { OptArch_Click(); };
    OptLE->Click = [this] { OptLE_Click(); };
    OptSE->Click = [this] { OptSE_Click(); };
    cboCaseType->Click = [this] { cboCaseType_Click(); };
}

// What each answer of a Yes/No question does to the questions that depend
// on it. Un-choosing a button runs nothing, so the rows of 8 d, 8.e and 8 f
// do not run when question 8's No un-chooses their buttons.
QList<rules::Gate> frmAnnexureA::gatingRows()
{
    const QList<Control*> industryDetails{txtMainProcess, txtWorkmen, txtHPEmp, txtInstClass, txtReferalLaw, txtWaste};
    const QList<Control*> industryBoxes = industryDetails + QList<Control*>{txtInstNm, txtInstAddr};
    const QList<OptionButton*> industryButtons{Opt10Y, Opt10N, Opt11Y, Opt11N, Opt12Y, Opt12N, Opt13Y, Opt13N,
                                               Opt14Y, Opt14N, Opt15Y, Opt15N, Opt16Y, Opt16N, Opt17Y, Opt17N};
    auto controls = [](const QList<OptionButton*>& buttons) { return QList<Control*>(buttons.begin(), buttons.end()); };
    const QList<QWidget*> deduction{lblPartA[0], lblPartA[1], lblPartA[2], lblPartA[3], txtTotalAreaRoadDeduction,
                                    txtNetArea, Label17[2], Label17[3]};
    const QList<QWidget*> firstStreet{txtFstStreetWidth, txtFstExistingWidth, Label78[69], Label78[70], Label78[71],
                                      Label78[72]};
    const QList<Control*> deductionBoxes{txtTotalAreaRoadDeduction, txtNetArea};

    using rules::Effects;
    return {
        {"Opt9Y_Click / Opt9N_Click: 8 industry", Opt9Y, Opt9N,
         Effects{.enable = industryDetails + QList<Control*>{Opt10Y, Opt10N, Opt11Y, Opt11N, Opt12Y, Opt12N, Opt14Y,
                                                             Opt14N, Opt15Y, Opt15N}},
         Effects{.empty = industryBoxes, .unchoose = industryButtons,
                 .disable = industryBoxes + controls(industryButtons)}},
        {"Opt10Y_Click / Opt10N_Click: 8 d relocation", Opt10Y, Opt10N,
         Effects{.enable = {txtInstNm, txtInstAddr}},
         Effects{.empty = {txtInstNm, txtInstAddr}, .disable = {txtInstNm, txtInstAddr}}},
        {"Opt12Y_Click / Opt12N_Click: 8.e expansion", Opt12Y, Opt12N,
         Effects{.enable = {Opt13Y, Opt13N}}, Effects{.disable = {Opt13Y, Opt13N}}},
        {"Opt15Y_Click / Opt15N_Click: 8 f service industrial estate", Opt15Y, Opt15N,
         Effects{.enable = {Opt16Y, Opt16N, Opt17N, Opt17Y}}, Effects{.disable = {Opt16Y, Opt16N, Opt17N, Opt17Y}}},
        {"Opt5Y_Click / Opt5N_Click: 7 c special building types", Opt5Y, Opt5N,
         Effects{.enable = {Opt6N, Opt6Y, Opt7N, Opt7Y, Opt8N, Opt8Y}},
         Effects{.disable = {Opt6N, Opt6Y, Opt7N, Opt7Y, Opt8N, Opt8Y}}},
        {"Opt18Y_Click / Opt18N_Click: development rights", Opt18Y, Opt18N,
         Effects{.enable = {txtDevRights}}, Effects{.empty = {txtDevRights}, .disable = {txtDevRights}}},
        {"Opt77_Click: 9 a two or more streets", Opt77Y, Opt77N,
         Effects{.show = firstStreet},
         Effects{.empty = {txtFstStreetWidth, txtFstExistingWidth}, .hide = firstStreet}},
        {"IsAnyDeductOfRoadLine_Click: 3 d i deduction", IsAnyDeductOfRoadLine[1], IsAnyDeductOfRoadLine[0],
         Effects{.empty = deductionBoxes, .show = deduction}, Effects{.empty = deductionBoxes, .hide = deduction}},
        {"IsConsumeFullFloor_Click: 11 c full F.A.R.", IsConsumeFullFloor[1], IsConsumeFullFloor[0],
         Effects{.empty = {txtWhyNot}}, Effects{.empty = {txtWhyNot}}},
    };
}

// The fifteen first-page checks in their fixed order: thirteen fields that
// may not be blank, and two checks of their own (the plot or CTS number, and
// the first name, which a structural engineer may leave empty).
QList<rules::Check> frmAnnexureA::firstPageChecks()
{
    const rules::Fail fail = [this](Control* field, const QString& message, bool& cancel) {
        failCheck(field, message, cancel);
    };
    auto blank = [&](const char* handler, Control* field, const char* message) {
        return rules::BlankCheck(QString::fromLatin1(handler), field, QString::fromLatin1(message), fail);
    };
    return {
        blank("txtTitle_Validate", txtTitle, "Proposal Title Can not be blank !"),
        blank("cboCaseType_Validate", cboCaseType, "Case Type Can not be blank !"),
        blank("cboProposalTyp_Validate", cboProposalTyp, "Major use of plot Can not be blank !"),
        blank("cboProposProj_Validate", cboProposProj, "Proposed Project Can not be blank !"),
        blank("cboSector_Validate", cboSector, "Village Name Can not be blank !"),
        blank("txtpltno_Validate", txtpltno, "Survey No.Can not be blank !"),
        {"txtGutNo_Validate", txtGutNo, [this](bool& cancel) { txtGutNo_Validate(cancel); }},
        blank("txtTikaNo_Validate", txtTikaNo, "Proposed F.A.R Can not be blank !"),
        blank("txtApplicantNm_Validate", txtApplicantNm, "Applicant Name Can not be blank !"),
        blank("txtApplicantAddr_Validate", txtApplicantAddr, "Applicant Address Can not be blank !"),
        blank("txtArchNm_Validate", txtArchNm, "Last Name Can not be blank !"),
        {"txtArchFirstName_Validate", txtArchFirstName, [this](bool& cancel) { txtArchFirstName_Validate(cancel); }},
        blank("txtRegNm_Validate", txtRegNm, "Registration No. Can not be blank !"),
        blank("txtPltArea_Validate", txtPltArea, "Plot Area Can not be blank !"),
        blank("txtActualArea_Validate", txtActualArea, "Actual Area Can not be blank !"),
    };
}

// ---------------------------------------------------------------------------
// Load step, colours, keys and placement

void frmAnnexureA::Form_Load()
{
    mdlProject::SetDatesToday(*this);
    OptArch->setValue(true);
    PropTab->setTab(0);
    PropTab_GotFocus();
    setComboValues();
    setTop(0);
    setLeft(0);
    setBGColor();
    blnStructEngineer = false;
    for (QWidget* w : {static_cast<QWidget*>(lblFileNo), static_cast<QWidget*>(lblRevNo),
                       static_cast<QWidget*>(txtFileNo), static_cast<QWidget*>(txtRevNo)})
        w->hide();
}

void frmAnnexureA::setBGColor()
{
    using mdlProject::FormBackColor;
    ctl::SetBackColor(cmdNavPrev, FormBackColor);
    ctl::SetBackColor(cmdNavNext, FormBackColor);
    ctl::SetBackColor(frmCaseInfo, FormBackColor);
    mdlProject::PaintControls(*this);
    ctl::SetBackColor(fraHead, mdlProject::HeaderBackColor);
    setBackColor(FormBackColor);
    // The header's labels lie on the header's own colour.
    for (Label* l : fraHead->findChildren<Label*>())
        l->setAutoFillBackground(false);
}

void frmAnnexureA::Form_KeyDown(int& keyCode, int /*shift*/)
{
    mdlProject::EnterAsTab(*this, keyCode, true);
}

void frmAnnexureA::Form_KeyPress(int& keyAscii)
{
    keyAscii = mdlProject::FilterSpecialKey(keyAscii);
}

void frmAnnexureA::Form_Resize()
{
    // The window stays in its normal state at the top-left corner of the main
    // window's client area.
    auto* sub = qobject_cast<QMdiSubWindow*>(frameWidget());
    if (!sub)
        return;
    QTimer::singleShot(0, sub, [sub] {
        if (sub->isMinimized() || sub->isMaximized())
            sub->showNormal();
        if (sub->pos() != QPoint(0, 0))
            sub->move(0, 0);
    });
}

// ---------------------------------------------------------------------------
// Page navigation

void frmAnnexureA::cmdFormNo_Click(int Index)
{
    if (Index != 0 && !validateAnnexureFirstPage())
        return;
    if (Index >= 4) {
        // The continuation takes pages 4 to 7; this window stays open
        // behind it with its own page bar as it was.
        AnnexureACont& cont = AnnexureACont::get();
        cont.SectFourDet->setTab(Index - 4);
        cont.show();
        cont.setFocus();
        ctl::SetFocus(cont.cmdFormNo[Index]);   // the queued Tab leads to the page's first question
        pagebar::Colour(cont.cmdFormNo, Index);
    } else {
        PropTab->setTab(Index);
        show();
        pagebar::Colour(cmdFormNo, Index);
    }
    if (Index != 0)
        keys::QueueTab();
    mdlProject::intCurrentFormNo = Index;
}

void frmAnnexureA::cmdNavNext_Click()
{
    if (mdlProject::intCurrentFormNo != 7)
        cmdFormNo_Click(mdlProject::intCurrentFormNo + 1);
}

void frmAnnexureA::cmdNavPrev_Click()
{
    if (mdlProject::intCurrentFormNo != 0)
        cmdFormNo_Click(mdlProject::intCurrentFormNo - 1);
}

void frmAnnexureA::cmdPrevious_Click()
{
    if (PropTab->tab() >= 1)
        PropTab->setTab(PropTab->tab() - 1);
    if (PropTab->tab() == 0)
        cmdPrevious->setEnabled(false);
    cmdNext->setEnabled(true);
}

void frmAnnexureA::cmdNext_Click()
{
    if (PropTab->tab() == 3) {
        AnnexureACont& cont = AnnexureACont::get();
        cont.show();
        cont.move(0, 0);
        cont.setFocus();
    } else {
        PropTab->setTab(PropTab->tab() + 1);
    }
    cmdPrevious->setEnabled(true);
}

void frmAnnexureA::PropTab_GotFocus()
{
    if (PropTab->tab() == 0)
        cmdPrevious->setEnabled(false);
    if (PropTab->tab() == 3)
        cmdNext->setEnabled(false);
}

void frmAnnexureA::lblAnnextureA_Click()
{
    if (ctl::ForeColor(lblAnnextureA) == 255)
        return;
    move(0, 0);
    show();
    setFocus();
    mdlProject::GoToAnnexureA();
}

void frmAnnexureA::lblAnnextureA_OLEDragOver()
{
    ctl::SetForeColor(lblAnnextureA, 255);
}

void frmAnnexureA::txtPathNm_Change()
{
    if (shellhooks::SetMainCaption)
        shellhooks::SetMainCaption(txtPathNm->text());
}

// ---------------------------------------------------------------------------
// Header buttons

void frmAnnexureA::cmdPrint_Click()
{
    // The Annexure A pages with their navigator, in preview; not the date
    // held in place of one left half typed.
    if (!Form::finishEntries(this))
        return;
    forms::Call(QStringLiteral("rptAnnexture"), QStringLiteral("FillAnnexureA"));
    mdlProject::blnPaymentReport = false;
}

void frmAnnexureA::cmdClose_Click()
{
    // Both application windows and the two discretion windows; a window not
    // loaded yet is loaded hidden. The entries stay.
    hide();
    for (const char* name : {"AnnexureACont", "frmDiscretionNewCase", "frmDiscretionrevisedCase"})
        if (Form* f = forms::Find(QString::fromLatin1(name)))
            f->hide();
}

void frmAnnexureA::cmdSave_Click()
{
    SaveData();
}

void frmAnnexureA::cmdSaveALL_Click()
{
    mdlProject::SaveAll();
}

// ---------------------------------------------------------------------------
// Saving the proposal file (proposalfile/ProposalDocument.h writes it)

void frmAnnexureA::SaveData()
{
    const QString missing = proposalfile::MissingPart();
    if (!missing.isEmpty()) {
        msg::MsgBox(missing, msg::vbInformation + msg::vbOKOnly, QStringLiteral("Data Require"));
        return;
    }
    if (!validate())
        return;
    strProposalXML = proposalfile::WriteDocument();

    // A proposal bound to a file is saved there; one bound to none, or whose
    // path is empty (a Save As whose dialog was cancelled), asks for a path.
    QString path = txtPathNm->text();
    if (!mdlProject::ProposalOpened || convert::TrimBlanks(path).isEmpty()) {
        mdlProject::SetProposalDialog(CommonDialog1);
        CommonDialog1.FileName = QString();
        CommonDialog1.ShowSave();
        path = convert::TrimBlanks(CommonDialog1.FileName);
        if (path.isEmpty())
            return;
    }
    CreateXMLFIle(path);
}

bool frmAnnexureA::CreateXMLFIle()
{
    return CreateXMLFIle(txtPathNm->text());
}

bool frmAnnexureA::CreateXMLFIle(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString failure = proposalfile::WriteProposalFile(path, strProposalXML);
    if (!failure.isEmpty()) {
        msg::MsgBox(failure, msg::vbCritical + msg::vbOKOnly, QStringLiteral("Proposal Information Path "));
        return false;
    }
    // The file holds the proposal as it stands: nothing is left to lose.
    mdlProject::blnUnsavedChanges = false;
    txtPathNm->setText(path);
    msg::MsgBox(QStringLiteral("Proposal has been created [ ") + path + QStringLiteral(" ]. "),
                msg::vbInformation + msg::vbOKOnly, QStringLiteral("Proposal Information Path "));
    mdlProject::ProposalOpened = true;
    mdlProject::SetActiveSection(2);
    return true;
}

void frmAnnexureA::cmdUS84_Click()
{
    // The application letter, in preview.
    const QString module = QStringLiteral("rptAnnexture");
    forms::Call(module, QStringLiteral("FillReciept"));
    forms::Call(module, QStringLiteral("EmptyReportProc"));
    forms::Call(module, QStringLiteral("BindReciept"));
    DataReport& letter = DataReport::byName(QStringLiteral("rptReciept"));
    letter.setHeight(8750);
    letter.setWidth(15000);
    letter.setTop(0);
    letter.setLeft(0);
    letter.show();
}

void frmAnnexureA::cmdPlotRelation_Click() {}

void frmAnnexureA::Command1_Click()
{
    // Reads a proposal file into the windows as they are (no window is
    // unloaded, no flag, path or caption changes); a file that is not a
    // proposal is refused before anything changes.
    mdlProject::SetProposalDialog(CommonDialog1);
    CommonDialog1.ShowOpen();
    const QString name = mdlProject::ChosenProposalFile(CommonDialog1);
    if (name.isEmpty())
        return;
    if (!proposalfile::OpenProposal(name, proposalfile::Reading::OpenButton,
                                    {mdlProject::ResetRecordsets, docNTS::createRsAreaDivision}))
        return;
    setFocus();
}

// ---------------------------------------------------------------------------
// First-page checks

void frmAnnexureA::showFirstPageForCheck()
{
    // A check that fails while another page (or the continuation) is in
    // front, or while the window is minimised or hidden, brings page 0 into
    // view, so that the field it focuses can be seen.
    show();
    if (PropTab->tab() == 0 && mdlProject::intCurrentFormNo < 4)
        return;
    PropTab->setTab(0);
    pagebar::Colour(cmdFormNo, 0);
    mdlProject::intCurrentFormNo = 0;
}

void frmAnnexureA::failCheck(Control* field, const QString& message, bool& cancel, const QString& title)
{
    showFirstPageForCheck();
    msg::MsgBox(message, msg::vbInformation + msg::vbOKOnly, title);
    ctl::SetFocusControl(field);
    cancel = true;
}

void frmAnnexureA::txtGutNo_Validate(bool& cancel)
{
    if (rules::IsBlank(txtFPNo) && rules::IsBlank(txtCTSNo))
        failCheck(txtFPNo, QStringLiteral("Plot No. / CTS No. can't blank !"), cancel);
}

void frmAnnexureA::txtArchFirstName_Validate(bool& cancel)
{
    if (rules::IsBlank(txtArchFirstName) && !blnStructEngineer)
        failCheck(txtArchFirstName, lblfName->text() + QStringLiteral(" ") + QStringLiteral(" Can not be blank !"),
                  cancel, QStringLiteral("Particulars of development ! "));
}

bool frmAnnexureA::validateAnnexureFirstPage()
{
    return rules::RunChecks(m_checks);
}

// ---------------------------------------------------------------------------
// Code tables

QString frmAnnexureA::GetSectorNm(const QString& villageName) { return codetables::VillageCode(villageName); }

QString frmAnnexureA::GetZoneNm(const QString& zoneCaption) { return codetables::ZoneCode(zoneCaption); }

QString frmAnnexureA::GetProposedProj(const QString& caption) { return codetables::ShortProposedProjectCode(caption); }

bool frmAnnexureA::validate() { return true; }

bool frmAnnexureA::chkString(const QString& text, const QString& ruleName)
{
    return codetables::ChkString(text, ruleName);
}

int frmAnnexureA::ReadComboValues(const QString& code, int kind)
{
    return codetables::ListPositionOfCode(code, kind);
}

void frmAnnexureA::setComboValues()
{
    cboCaseType->clear();
    for (const QString& entry : codetables::CaseTypeEntries())
        cboCaseType->addItem(entry);
    cboProposProj->clear();
    for (const QString& entry : codetables::ProposedProjectEntries())
        cboProposProj->addItem(entry);

    cboSector->clear();
    const QString path = codetables::VillageListPath();
    const codetables::VillageList list = codetables::ReadVillageList(path);
    for (const codetables::Village& v : list.villages) {
        cboSector->addItem(v.name);
        cboSector->setItemDataAt(cboSector->listCount() - 1, v.number);
    }
    // The form opens whatever the file holds; what could not be read is
    // reported once.
    if (!list.readable) {
        msg::MsgBox(QStringLiteral("The village list could not be read:\n%1\n\nThe list of village names is empty.")
                        .arg(QDir::toNativeSeparators(path)),
                    msg::vbExclamation + msg::vbOKOnly, QStringLiteral("Village List"));
    } else if (!list.badLines.isEmpty()) {
        QStringList numbers;
        for (int n : list.badLines)
            numbers << QString::number(n);
        msg::MsgBox(QStringLiteral("These lines of the village list could not be read and were left out: %1.\n%2\n\n"
                                   "Each line must read: village name#village number#text.")
                        .arg(numbers.join(QStringLiteral(", ")), QDir::toNativeSeparators(path)),
                    msg::vbExclamation + msg::vbOKOnly, QStringLiteral("Village List"));
    }
}

// ---------------------------------------------------------------------------
// Answers handled in code

// Question 3 f, Yes: the area allowed for development (a pure rule).
void frmAnnexureA::Opt2Y_Click()
{
    const auto result = annexurea::AreaAllowed(txtPltArea->text(), txtActualArea->text());
    if (const auto* allowed = std::get_if<annexurea::Allowed>(&result)) {
        setAreaAllowed(allowed->text, allowed->value);
        return;
    }
    const auto& refusal = std::get<annexurea::Refusal>(result);
    TextBox* box = refusal.box == annexurea::Refusal::Box::PlotArea ? txtPltArea : txtActualArea;
    msg::MsgBox(refusal.message, msg::vbInformation + msg::vbOKOnly, refusal.title);
    // The Yes goes before the box is emptied, so that the emptied area works
    // out no area allowed of its own (area_Change).
    Opt2Y->setValue(false);
    if (refusal.emptyTheBox)
        box->setText(QString());
    if (refusal.toFirstPage)
        PropTab->setTab(0);
    ctl::SetFocus(box);
}

void frmAnnexureA::Opt2N_Click()
{
    setAreaAllowed(QString(), 0);
}

// While the Yes answer stands, a change of either area works the area
// allowed out anew with the Yes click's rule. Areas that allow none (a box
// emptied, a text that is no number) leave none, without a word and with
// the Yes kept: the box's own check speaks when it is left, and the hidden
// question could not be answered again.
void frmAnnexureA::area_Change()
{
    if (!Opt2Y->value())
        return;
    const auto result = annexurea::AreaAllowed(txtPltArea->text(), txtActualArea->text());
    if (const auto* allowed = std::get_if<annexurea::Allowed>(&result))
        setAreaAllowed(allowed->text, allowed->value);
    else
        setAreaAllowed(QString(), 0);
    // The payment window takes the area allowed when it loads; one loaded
    // already (by the reader, with the area of the file) follows the change.
    const QString payment = QStringLiteral("frmPayDetail");
    if (forms::IsLoaded(payment))
        forms::SetText(payment, QStringLiteral("txtArea"), QString::number(mdlProject::intAreaAllowed));
}

void frmAnnexureA::setAreaAllowed(const QString& text, qint64 value)
{
    txtAreaAllowed->setText(text);
    mdlProject::intAreaAllowed = value;
    txtAreaAllowed->setEnabled(false);
}

void frmAnnexureA::OptArch_Click()
{
    blnStructEngineer = false;
    lblArch->setText(QStringLiteral("Architect "));
}

void frmAnnexureA::OptLE_Click()
{
    blnStructEngineer = false;
    lblArch->setText(QStringLiteral("Licence Engineer "));
}

void frmAnnexureA::OptSE_Click()
{
    blnStructEngineer = true;
    lblArch->setText(QStringLiteral("Structural Engineer "));
}

void frmAnnexureA::cboCaseType_Click()
{
    const auto row = annexurea::CaseTypeRow(convert::TrimBlanks(cboCaseType->text()));
    if (!row)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{lblFileNo, txtFileNo, lblRevNo, txtRevNo})
        w->setVisible(row->shown);
    if (row->numberCaption)
        lblRevNo->setText(*row->numberCaption);
}
