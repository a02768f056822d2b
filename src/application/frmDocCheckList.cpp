// The checklist windows' handlers: load step, keys, the page boxes, the
// save with its messages, the detail editors, print and close. The controls
// are in frmDocCheckList_layout.cpp.

#include "application/frmDocCheckList.h"

#include "application/SaveAll.h"
#include "application/frmNaOrder.h"
#include "landrecords/mdlLandRecords.h"
#include "platform/Convert.h"
#include "platform/DataReport.h"
#include "platform/FormRegistry.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "platform/ReportFillers.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

namespace {
const QString kChecklistFiller = QStringLiteral("PrintDocCheckList");
} // namespace

REGISTER_FORM(frmDocCheckList);
REGISTER_FORM(frmDocCheckList1);
// The save-all sequence saves the conditional checklist, then the mandatory one.
REGISTER_PROCEDURE(frmDocCheckList1, cmdSave_Click);
REGISTER_PROCEDURE(frmDocCheckList, cmdSave_Click);

frmDocCheckList::frmDocCheckList() : FormT(checklist::Mandatory()) {}

frmDocCheckList1::frmDocCheckList1() : FormT(checklist::Conditional()) {}

DocCheckListForm::DocCheckListForm(const checklist::Variant& variant)
    : Form(variant.name, Kind::MdiChild), m_variant(variant)
{
    setHoldsProposalData(true);
    // The close box hides as the visible Close does (the hidden one ends the program).
    setCloseBox([this] { Command9_Click(); });
    setDesignSize(15015, 10140);
}

QString& DocCheckListForm::ownSectionString() const
{
    return m_variant.mandatory ? mdlProject::strDocChkList : mdlProject::strDocChkList1;
}

// ---------------------------------------------------------------------------
// Handlers, made anew at each load

void DocCheckListForm::wireHandlers()
{
    Command5->Click = [this] { Command5_Click(); };
    Command9->Click = [this] { Command9_Click(); };
    cmdPrevious->Click = [this] { cmdPrevious_Click(); };
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdSaveALL->Click = [] { mdlProject::SaveAll(); };
    cmdNext->Click = [this] { cmdNext_Click(); };
    cmdClose->Click = [this] { cmdClose_Click(); };
    for (int i : Image1.indexes())
        Image1[i]->Click = [this, i] { Image1_Click(i); };
    for (int i : txtDocPageNo.indexes()) {
        // Page numbers are digits only, typed or pasted: a "-" or "#" would
        // break the checklist item that carries them.
        txtDocPageNo[i]->KeyPress = [](int& keyAscii) { mdlProject::FilterNumericKey(keyAscii); };
        txtDocPageNo[i]->Change = [this, i] { txtDocPageNo_Change(i); };
    }
}

// ---------------------------------------------------------------------------
// Load step and keys

void DocCheckListForm::Form_Load()
{
    setCaption(m_variant.title);
    move(0, 0);
    ctl::SetBackColor(fraHead, mdlProject::HeaderBackColor);
    ctl::SetBackColor(fraDetails, mdlProject::FormBackColor);
    for (CheckBox* c : Check1.items())
        ctl::SetBackColor(c, mdlProject::FormBackColor);
    setBackColor(mdlProject::FormBackColor);
    // Without the checklist report's filler there is nothing to print.
    Command5->setEnabled(fillers::IsRegistered(kChecklistFiller));
}

void DocCheckListForm::Form_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode == 13)
        keys::QueueTab();
}

void DocCheckListForm::Form_KeyPress(int& keyAscii)
{
    keyAscii = mdlProject::FilterSpecialKey(keyAscii);
}

// ---------------------------------------------------------------------------
// Page boxes

void DocCheckListForm::txtDocPageNo_Change(int Index)
{
    TextBox* box = txtDocPageNo[Index];
    mdlProject::CalcAmount(box, box, box, false);
    CheckBox* document = Check1[Index / 2];
    if (checklist::PageTicks(box->text())) {
        document->setValue(1);
    } else {
        box->setText(QString());
        document->setValue(0);
    }
}

// ---------------------------------------------------------------------------
// Save

void DocCheckListForm::cmdSave_Click()
{
    load();
    QList<checklist::Document> documents;
    for (int k = m_variant.firstDocument; k <= m_variant.lastDocument; ++k)
        documents.append({k, Check1[k]->value() == 1, txtDocPageNo[2 * k]->text(), txtDocPageNo[2 * k + 1]->text()});
    const checklist::SaveResult result = checklist::BuildItems(documents, m_variant.mandatory);
    QString& own = ownSectionString();

    if (const auto& failure = result.failure) {
        own.clear();
        const int k = failure->index;
        msg::MsgBox(checklist::FailureMessage(failure->fault, Check1[k]->text()), msg::vbInformation + msg::vbOKOnly,
                    checklist::FailureTitle(failure->fault));
        switch (failure->fault) {
        case checklist::Fault::FromMissing:
            show();
            ctl::SetFocus(txtDocPageNo[2 * k]);
            break;
        case checklist::Fault::ToMissing:
            show();
            ctl::SetFocus(txtDocPageNo[2 * k + 1]);
            break;
        case checklist::Fault::PageWithoutTick:
            if (!(m_variant.mandatory && k == 0)) {
                show();
                ctl::SetFocus(Check1[k]);
            }
            break;
        }
        return;
    }

    own = result.text;
    const QString carried = m_variant.mandatory ? mdlProject::strDocChkList + mdlProject::strDocChkList1
                                                : mdlProject::strDocChkList1;
    forms::SetText(QStringLiteral("frmAnnexureA"), QStringLiteral("txtDocChkList"), carried);
    hide();
    forms::Get(QStringLiteral("frmAnnexureA")).show();
}

// ---------------------------------------------------------------------------
// Detail editors

void DocCheckListForm::Image1_Click(int Index)
{
    load();
    switch (Index) {
    case 0:
        openExtractEditor(QStringLiteral("frmMain712"), mdlProject::strPlotRelXML,
                          QStringLiteral("Please Enter Relationship Details  for 7/12 Extract !"), true,
                          QStringLiteral("Scrutiny Of 7/12  Extract"));
        break;
    case 1:
        openExtractEditor(QStringLiteral("frmPRCEXT"), mdlProject::strPlotPRCXML,
                          QStringLiteral("Please Enter Relationship Details for Property Register Card !"), false,
                          QStringLiteral("Scrutiny Of PRC Extract"));
        break;
    case 2: {
        mdlProject::blnIs712Extract = false;
        frmNaOrder& order = frmNaOrder::get();
        order.cmbAreaForNA_Click();
        order.show();   // modal: returns when the window is hidden
        break;
    }
    case 3: {
        mdlProject::blnIs712Extract = false;
        // The ULC window and its two public procedures are reached by name.
        const QString name = QStringLiteral("frmScrutinyULC");
        Form* ulc = forms::Find(name);
        if (!ulc)
            break;
        ulc->show();
        for (const char* procedure : {"optDocCtrlOwn_Click", "cmbExtract_Click"})
            if (forms::HasProcedure(name, QLatin1String(procedure)))
                forms::Call(name, QLatin1String(procedure));
        ulc->setTop(1200);
        ulc->setLeft(0);
        if (auto* list = dynamic_cast<ComboBox*>(forms::FindControl(name, QStringLiteral("cmbExtract")));
            list && list->listCount() > 0)
            list->setListIndex(0);
        break;
    }
    default:
        break;
    }
}

// The 7/12 or property-card window, refused until the plot relation has
// been saved with an extract of that kind. What counts is the relation the
// tables are numbered with, whose extracts the window lists: a change of the
// relation not saved yet gives the window no extract to show.
void DocCheckListForm::openExtractEditor(const QString& window, const QString& relation, const QString& refusal,
                                         bool is712, const QString& caption)
{
    const mdlLandRecords::ExtractKind kind = is712 ? mdlLandRecords::ExtractKind::Form712
                                                   : mdlLandRecords::ExtractKind::PRC;
    if (mdlLandRecords::NumberedTotal(kind) <= 0 || convert::TrimBlanks(relation).isEmpty()) {
        msg::MsgBox(refusal, msg::vbInformation + msg::vbOKOnly);
        return;
    }
    mdlProject::blnIs712Extract = is712;
    Form* editor = forms::Find(window);
    if (!editor)
        return;
    // Placed before it shows: a window moved once it is on the screen, before
    // the desktop has framed it, would put its title bar over the main menu.
    editor->setTop(600);
    editor->setLeft(50);
    editor->show();
    editor->setCaption(caption);
    if (auto* list = dynamic_cast<ComboBox*>(forms::FindControl(window, QStringLiteral("cmbExtract")));
        list && list->listCount() > 0)
        list->setListIndex(0);
}

// ---------------------------------------------------------------------------
// Print, close and the hidden bar

// The checklist report, filled from the page boxes of both windows.
void DocCheckListForm::Command5_Click()
{
    if (!fillers::IsRegistered(kChecklistFiller))
        return;
    fillers::Run(kChecklistFiller);
    if (auto* report = dynamic_cast<DataReport*>(forms::Find(QStringLiteral("rptDocChecklist")))) {
        report->show();
        report->bringToFront();
    }
}

void DocCheckListForm::Command9_Click()
{
    hide();
}

void DocCheckListForm::cmdClose_Click()
{
    mdlProject::ExitApplication();
}
