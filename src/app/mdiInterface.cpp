#include "app/mdiInterface.h"

#include "application/SaveAll.h"
#include "application/frmAnnexureA.h"
#include "application/frmDocCheckList.h"
#include "landrecords/ExtractForm.h"
#include "landrecords/frmPlotExtractRelation.h"
#include "platform/AppInfo.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/Guard.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "proposalfile/ProposalDocument.h"
#include "shell/ProposalDialog.h"
#include "shell/ProposalState.h"
#include "shell/ShellHooks.h"
#include "shell/SharedTables.h"
#include "shell/docNTS.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QRadialGradient>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>

using namespace mdlProject;

namespace {

const QString kNewCaption = QStringLiteral("Ostrin Davuzizov Uzoviri - New file  ");
const QString kOpenCaptionPrefix = QStringLiteral("Ostrin Davuzizov Uzoviri  ");
const QString kExitPrompt = QStringLiteral(" Do you want to Exit  ! ");

// New and Open ask first while the proposal holds changes not saved.
const QString kNewPrompt =
    QStringLiteral(" The proposal has changes that are not saved. Do you want to start a New proposal and lose them ? ");
const QString kOpenPrompt =
    QStringLiteral(" The proposal has changes that are not saved. Do you want to Open another proposal and lose them ? ");

} // namespace

mdiInterface& mdiInterface::instance()
{
    static mdiInterface* self = new mdiInterface();
    return *self;
}

mdiInterface::mdiInterface()
{
    setObjectName(QStringLiteral("mdiInterface"));
    setWindowTitle(appinfo::Title());
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    buildMenus();
    shellhooks::SetMainCaption = [this](const QString& caption) { setCaption(caption); };

    StatusBar1 = statusBar();
    m_statusTitle = new QLabel(appinfo::Title(), StatusBar1);
    m_statusCredit = new QLabel(QStringLiteral("Building permission proposals for the building-plan department"), StatusBar1);
    m_statusTitle->setFrameShape(QFrame::Panel);
    m_statusTitle->setFrameShadow(QFrame::Sunken);
    m_statusCredit->setFrameShape(QFrame::Panel);
    m_statusCredit->setFrameShadow(QFrame::Sunken);
    StatusBar1->addWidget(m_statusTitle, 1);
    StatusBar1->addWidget(m_statusCredit, 2);

    Timer1 = new Timer(this, 100, true);
    Timer1->Name = QStringLiteral("Timer1");
    Timer1->Tick = [this] { Timer1_Timer(); };
    Timer2 = new Timer(this, 100, false);
    Timer2->Name = QStringLiteral("Timer2");
    Timer2->Tick = [this] { Timer2_Timer(); };

    Form::setMdiArea(mdiArea);
    Form::setOwnerWindow(this);
}

void mdiInterface::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto entry = [this](QMenu* menu, const char* name, const QString& caption, void (mdiInterface::*handler)(),
                        const QKeySequence& shortcut = QKeySequence()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty())
            a->setShortcut(shortcut);
        if (handler)
            connect(a, &QAction::triggered, this, [this, handler] { guard::RunAction([this, handler] { (this->*handler)(); }); });
        return a;
    };
    auto hidden = [](QAction* a) {
        a->setVisible(false);
        a->setEnabled(false);
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNew = entry(mnuFile, "mnuNew", QStringLiteral("&New"), &mdiInterface::mnuNew_Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuOpen = entry(mnuFile, "mnuOpen", QStringLiteral("&Open"), &mdiInterface::mnuOpen_Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSeprator1 = separator(mnuFile, "mnuSeprator1");
    mnuSave = entry(mnuFile, "mnuSave", QStringLiteral("&Save"), &mdiInterface::mnuSave_Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSaveAs = entry(mnuFile, "mnuSaveAs", QStringLiteral("Save &As"), &mdiInterface::mnuSaveAs_Click);
    mnuSeprator2 = separator(mnuFile, "mnuSeprator2");
    mnuExit = entry(mnuFile, "mnuExit", QStringLiteral("E&xit"), &mdiInterface::mnuExit_Click, QKeySequence(Qt::SHIFT | Qt::Key_F1));

    mnuAppForm = bar->addMenu(QStringLiteral("&Application Form"));
    mnuAppForm->setObjectName(QStringLiteral("mnuAppForm"));
    mnuAnnexure = entry(mnuAppForm, "mnuAnnexure", QStringLiteral("Particulars of Development"), &mdiInterface::mnuAnnexure_Click);
    // Entries of windows that no one opens: hidden and unavailable.
    mnuSupervision = hidden(entry(mnuAppForm, "mnuSupervision", QStringLiteral("Form of supervision"), &mdiInterface::mnuSupervision_Click));
    mnuCommencement = hidden(entry(mnuAppForm, "mnuCommencement", QStringLiteral("Notice for commencement of work"), &mdiInterface::mnuCommencement_Click));
    mnuComPlintLevel = hidden(entry(mnuAppForm, "mnuComPlintLevel", QStringLiteral("Completion up to plinth level"), &mdiInterface::mnuComPlintLevel_Click));
    mnuBldgCompCertificate = hidden(entry(mnuAppForm, "mnuBldgCompCertificate", QStringLiteral("Building completion certificate"), &mdiInterface::mnuBldgCompCertificate_Click));
    mnuOccCertificate = hidden(entry(mnuAppForm, "mnuOccCertificate", QStringLiteral("Part occupancy certificate"), &mdiInterface::mnuOccCertificate_Click));
    mnuIssDCR = hidden(entry(mnuAppForm, "mnuIssDCR", QStringLiteral("Issue of DRC"), &mdiInterface::mnuIssDCR_Click));
    mnuTransOwnerShip = hidden(entry(mnuAppForm, "mnuTransOwnerShip", QStringLiteral("Transferring ownership"), &mdiInterface::mnuTransOwnerShip_Click));
    mnuDcrTransForm = hidden(entry(mnuAppForm, "mnuDcrTransForm", QStringLiteral("DRC transfer form"), &mdiInterface::mnuDcrTransForm_Click));
    mnuDCRUtilization = hidden(entry(mnuAppForm, "mnuDCRUtilization", QStringLiteral("DRC utilization form"), &mdiInterface::mnuDCRUtilization_Click));

    mnuDocCheckList = bar->addMenu(QStringLiteral("&Document Checklist"));
    mnuDocCheckList->setObjectName(QStringLiteral("mnuDocCheckList"));
    mnuMandatoryDocument = entry(mnuDocCheckList, "mnuMandatoryDocument", QStringLiteral("Mandatory Document"), &mdiInterface::mnuMandatoryDocument_Click);
    mnuOptionalMandatoryDoc = entry(mnuDocCheckList, "mnuOptionalMandatoryDoc", QStringLiteral("Conditional Mandatory Documents"), &mdiInterface::mnuOptionalMandatoryDoc_Click);

    mnuPlotareaExt = bar->addMenu(QStringLiteral("&Plot area details"));
    mnuPlotareaExt->setObjectName(QStringLiteral("mnuPlotareaExt"));
    mnuPlotExtRelationShip = entry(mnuPlotareaExt, "mnuPlotExtRelationShip", QStringLiteral("&Plot extract relationship"), &mdiInterface::mnuPlotExtRelationShip_Click);
    mnu712Ext = hidden(entry(mnuPlotareaExt, "mnu712Ext", QStringLiteral("7/12 extract"), &mdiInterface::mnu712Ext_Click));
    mnuPrc = hidden(entry(mnuPlotareaExt, "mnuPrc", QStringLiteral("PRC"), &mdiInterface::mnuPrc_Click));
    mnuNaOrder = hidden(entry(mnuPlotareaExt, "mnuNaOrder", QStringLiteral("NA Order"), &mdiInterface::mnuNaOrder_Click));
    mnuUlcOrder = hidden(entry(mnuPlotareaExt, "mnuUlcOrder", QStringLiteral("ULC Order"), &mdiInterface::mnuUlcOrder_Click));

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuContent = entry(mnuHelp, "mnuContent", QStringLiteral("Contents...."), &mdiInterface::mnuContent_Click);
    mnusep = separator(mnuHelp, "mnusep");
    mnuAbout = entry(mnuHelp, "mnuAbout", QStringLiteral("About Davuzizov Uzoviri"), &mdiInterface::mnuAbout_Click);
}

void mdiInterface::start()
{
    MDIForm_Load();
    // Without a window manager a maximize request is not honoured: take the
    // screen's working area first.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

// ---------------------------------------------------------------------------
// Load step and menus

void mdiInterface::MDIForm_Load()
{
    HeaderBackColor = 0xFFFFFF;
    FormBackColor = 0xF2F8FF;
    mdiArea->setBackground(colors::FromBGR(BackColor));
    ResetRecordsets();
    frmAnnexureA::instance().unload();
    docNTS::createRsPlotRelPRC();
    docNTS::createRsPlotRel712();
    setSaveAvailable(false, false);
    UpdateMenus();
}

void mdiInterface::UpdateMenus()
{
    const bool on = ProposalOpened || NewProposal;
    mnuDocCheckList->menuAction()->setEnabled(on);
    mnuDocCheckList->setEnabled(on);
    mnuPlotareaExt->menuAction()->setEnabled(on);
    mnuPlotareaExt->setEnabled(on);
}

void mdiInterface::setSaveAvailable(bool save, bool saveAs)
{
    mnuSave->setEnabled(save);
    mnuSaveAs->setEnabled(saveAs);
}

bool mdiInterface::mayExit()
{
    // Work not saved is asked about instead, No the default answer: Enter
    // keeps the program and the work.
    if (blnUnsavedChanges)
        return MayLoseUnsavedChanges(kExitUnsavedPrompt);
    return msg::MsgBox(kExitPrompt, msg::vbQuestion + msg::vbYesNo, kExitTitle) == msg::vbYes;
}

// ---------------------------------------------------------------------------
// File menu

void mdiInterface::mnuNew_Click()
{
    if (!MayLoseUnsavedChanges(kNewPrompt))
        return;
    MDIForm_Load();
    NewProposal = true;
    ProposalOpened = false;
    // Unloads every window that holds proposal data, the application form's
    // included, and starts the proposal state afresh.
    StartCleanProposal();
    // The 7/12 extract window is loaded, and hidden at once.
    frmMain712::instance().hide();
    frmAnnexureA::get().cmdFormNo_Click(0);
    setCaption(kNewCaption);
    forms::SetText(QStringLiteral("frmAnnexureA"), QStringLiteral("txtPathNm"), QString());
    setSaveAvailable(true, false);
    UpdateMenus();
    // What the steps above filled in is the program's, not the user's.
    blnUnsavedChanges = false;
}

void mdiInterface::mnuOpen_Click()
{
    if (!MayLoseUnsavedChanges(kOpenPrompt))
        return;
    // The file is asked for, loaded and checked first: a cancelled dialog,
    // or a file that is not a proposal, changes nothing on screen.
    SetProposalDialog(CommonDialog1);
    CommonDialog1.ShowOpen();
    const QString path = ChosenProposalFile(CommonDialog1);
    if (path.isEmpty())
        return;
    // Reading a large proposal takes seconds; a box shown meanwhile (the
    // file refused, the faults read) has the normal cursor.
    const guard::BusyCursor busy;
    if (!proposalfile::OpenProposal(path, proposalfile::Reading::FileOpen,
                                    {[] {
                                         ProposalOpened = true;
                                         NewProposal = false;
                                     },
                                     [] { StartCleanProposal(); },
                                     [] { rsAreaDivision712 = std::make_shared<RecordTable>(); }}))
        return;
    using proposalfile::OpenStep;
    for (const char* name : {"frmDocCheckList", "frmPayDetail"})
        OpenStep([name] {
            if (Form* f = forms::Find(QLatin1String(name)))
                f->hide();
        });
    OpenStep([] { frmAnnexureA::get().cmdFormNo_Click(0); });
    OpenStep([this, path] { setCaption(kOpenCaptionPrefix + path); });
    OpenStep([path] { forms::SetText(QStringLiteral("frmAnnexureA"), QStringLiteral("txtPathNm"), path); });
    OpenStep([] { frmAnnexureA::get().setFocus(); });
    setSaveAvailable(true, true);
    UpdateMenus();
    // What the readers filled in is the file's, not the user's.
    blnUnsavedChanges = false;
}

void mdiInterface::hideDiscretionWindows()
{
    for (const char* name : {"frmDiscretionNewCase", "frmDiscretionrevisedCase"})
        if (Form* f = forms::Find(QLatin1String(name)))
            f->hide();
}

void mdiInterface::mnuSave_Click()
{
    // A date half typed anywhere is finished (or refused) before the
    // application form is brought up for the save.
    if (!Form::finishEntries())
        return;
    hideDiscretionWindows();
    SaveClicked = true;
    frmAnnexureA& form = frmAnnexureA::get();
    form.show();
    form.setFocus();
    if (form.validateAnnexureFirstPage())
        SaveAll();
}

void mdiInterface::mnuSaveAs_Click()
{
    hideDiscretionWindows();
    // The save asks for a path while the proposal is bound to none; a
    // cancelled dialog keeps the path it had, so the flag is set again.
    ProposalOpened = false;
    SaveAsClicked = true;
    SaveAll();
    ProposalOpened = true;
}

void mdiInterface::mnuExit_Click()
{
    if (mayExit())
        appinfo::EndProgram();
}

void mdiInterface::MDIForm_QueryUnload(bool& cancel, int /*unloadMode*/)
{
    if (mayExit())
        appinfo::EndProgram();
    cancel = true;
}

void mdiInterface::closeEvent(QCloseEvent* e)
{
    bool cancel = false;
    bool ended = true;
    guard::RunAction([&] {
        MDIForm_QueryUnload(cancel, Form::vbFormControlMenu);
        ended = false;
    });
    // The question answered Yes ends the program (MDIForm_QueryUnload does
    // not return then); No keeps it running.
    if (ended)
        e->accept();
    else
        e->ignore();
}

// ---------------------------------------------------------------------------
// Other menus

void mdiInterface::mnuAnnexure_Click()
{
    frmAnnexureA& form = frmAnnexureA::get();
    form.show();
    form.cmdFormNo_Click(0);
    form.setFocus();
    setSaveAvailable(true, mnuSaveAs->isEnabled());
    NewProposal = true;
    UpdateMenus();
}

// The development rights, notice and certificate windows: at the top-left
// corner of the client area, shown and given the focus.
void mdiInterface::showAtTopLeft(const QString& window, int heightTwips)
{
    Form& f = forms::Get(window);
    f.setTop(0);
    f.setLeft(0);
    if (heightTwips > 0)
        f.setHeight(heightTwips);
    f.show();
    f.setFocus();
    // The focus goes to a field, so the user can type at once: the one the
    // window had, else the first that takes it. A button (Print, Save,
    // Close) is no field: the keys typed there would be lost.
    const auto field = [](QWidget* w) {
        const Control* c = ctl::ControlOf(w);
        return c && c->kind() != ControlKind::CommandButton;
    };
    if (Form::formOf(QApplication::focusWidget()) == &f && field(QApplication::focusWidget()))
        return;
    for (QWidget* w : f.tabOrder()) {
        if (w->isVisible() && w->isEnabled() && field(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void mdiInterface::mnuIssDCR_Click()
{
    showAtTopLeft(QStringLiteral("frmIssuOfDRc"));
}

void mdiInterface::mnuDcrTransForm_Click()
{
    showAtTopLeft(QStringLiteral("frmDRCTransfer"));
}

void mdiInterface::mnuDCRUtilization_Click()
{
    showAtTopLeft(QStringLiteral("frmDRCUtilisationForm"));
}

void mdiInterface::mnuMandatoryDocument_Click()
{
    SetActiveSection(3);
    frmDocCheckList& list = frmDocCheckList::get();
    list.show();
    list.setFocus();
    list.setHeight(10140);
    SetActiveSection(3);
}

void mdiInterface::mnuOptionalMandatoryDoc_Click()
{
    SetActiveSection(6);
    frmDocCheckList1& list = frmDocCheckList1::get();
    list.show();
    list.setFocus();
    list.setHeight(10140);
    SetActiveSection(6);
}

// The hidden entries of the detail editors open them as the checklist's
// icons do.
void mdiInterface::mnu712Ext_Click() { frmDocCheckList::get().Image1_Click(0); }

void mdiInterface::mnuPrc_Click() { frmDocCheckList::get().Image1_Click(1); }

void mdiInterface::mnuNaOrder_Click() { frmDocCheckList::get().Image1_Click(2); }

void mdiInterface::mnuUlcOrder_Click()
{
    frmDocCheckList::get().Image1_Click(3);
    if (Form* ulc = forms::Find(QStringLiteral("frmScrutinyULC")))
        ulc->setFocus();
}

void mdiInterface::mnuPlotExtRelationShip_Click()
{
    frmPlotExtractRelation& editor = frmPlotExtractRelation::get();
    editor.show();
    editor.SSTab1->setTab(0);
    editor.dgd712ExtractRelation->bind(rsPlotRel712);
    editor.dgd712ExtractRelationColSetting();
    // The snapshots hold every row of the relations as the extract tables
    // are numbered; changes not yet saved keep theirs.
    frmPlotExtractRelation::TakeSnapshots();
}

// The notice and certificate windows: hidden entries, each opening its
// window at the top-left corner, five of them 10140 twips high.
void mdiInterface::mnuSupervision_Click() { showAtTopLeft(QStringLiteral("frmofsupervision"), 10140); }
void mdiInterface::mnuCommencement_Click() { showAtTopLeft(QStringLiteral("frmnoticeofcommencementofwork"), 10140); }
void mdiInterface::mnuComPlintLevel_Click() { showAtTopLeft(QStringLiteral("frmcompletionuptoplinthlevel"), 10140); }
void mdiInterface::mnuBldgCompCertificate_Click() { showAtTopLeft(QStringLiteral("frmbuildingcompletioncertificate"), 10140); }
void mdiInterface::mnuOccCertificate_Click() { showAtTopLeft(QStringLiteral("frmforpartoccupancycertificate"), 10140); }
void mdiInterface::mnuTransOwnerShip_Click() { showAtTopLeft(QStringLiteral("frmtdrfortransferringownership")); }

void mdiInterface::mnuContent_Click()
{
    frmHelp::get().show();
}

void mdiInterface::mnuAbout_Click()
{
    frmAbout::get().show();
}

// ---------------------------------------------------------------------------
// Timers

void mdiInterface::Timer1_Timer()
{
    // Any failure ends the tick quietly; the next tick runs as usual.
    try {
        Form* active = Form::active();
        if (!active)
            return;
        Control* focused = active->activeControl();
        for (Control* c : active->controls()) {
            if (c->kind() != ControlKind::TextBox)
                continue;
            QWidget* w = c->widget();
            if (!w || !w->isEnabled())
                continue;
            ctl::SetBackColor(w, c == focused ? FocusBackColor : 0x80000009u);
        }
    } catch (...) {
    }
}

void mdiInterface::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // MDIForm_Resize: the background is painted once the resizing has stopped.
    Timer2->setEnabled(false);
    Timer2->setEnabled(true);
}

void mdiInterface::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        Timer2->setEnabled(false);
        Timer2->setEnabled(true);
    }
}

void mdiInterface::Timer2_Timer()
{
    Timer2->setEnabled(false);
    if (isMinimized())
        return;
    const QSize client = mdiArea->viewport()->size();
    if (client.isEmpty())
        return;
    // The picture is drawn once per process, the first time it is needed,
    // so that it costs the start-up nothing.
    if (!m_backgroundPrepared) {
        prepareBackground();
        m_backgroundPrepared = true;
    }
    QPixmap work(client);
    work.fill(colors::FromBGR(BackColor));
    // Centred; negative offsets when the window is smaller than the picture.
    const int x = (client.width() - m_picture.width()) / 2;
    const int y = (client.height() - m_picture.height()) / 2;
    {
        QPainter p(&work);
        p.drawImage(QPoint(x, y), m_picture);
    }
    mdiArea->setBackground(QBrush(work));
    mdiArea->viewport()->update();
}

void mdiInterface::prepareBackground()
{
    QImage img(PictureWidth, PictureHeight, QImage::Format_RGB888);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Lighter in the middle, the window's own colour all along the edges, so
    // the picture melts into the background around it without a seam: the
    // glow fades out within the shorter half-side.
    QRadialGradient glow(QPointF(PictureWidth / 2.0, PictureHeight / 2.0), qMin(PictureWidth, PictureHeight) / 2.0 - 1);
    glow.setColorAt(0.0, colors::FromBGR(BackColor).lighter(130));
    glow.setColorAt(1.0, colors::FromBGR(BackColor));
    p.fillRect(img.rect(), glow);

    // A plan sheet: a site with two buildings, drawn in blueprint lines.
    const QRectF sheet(120, 90, 560, 360);
    p.setPen(QPen(QColor(255, 255, 255, 230), 2));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(sheet);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (int gx = int(sheet.left()) + 40; gx < sheet.right(); gx += 40)
        p.drawLine(QPointF(gx, sheet.top()), QPointF(gx, sheet.bottom()));
    for (int gy = int(sheet.top()) + 40; gy < sheet.bottom(); gy += 40)
        p.drawLine(QPointF(sheet.left(), gy), QPointF(sheet.right(), gy));
    p.setPen(QPen(QColor(255, 255, 255, 235), 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath plot;
    plot.moveTo(170, 410);
    plot.lineTo(200, 130);
    plot.lineTo(610, 150);
    plot.lineTo(630, 420);
    plot.closeSubpath();
    p.drawPath(plot);
    p.setPen(QPen(QColor(255, 255, 255, 235), 2));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(250, 200, 150, 160));
    p.drawRect(QRectF(440, 230, 120, 130));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1, Qt::DashLine));
    p.drawLine(QPointF(250, 380), QPointF(400, 380));
    p.drawLine(QPointF(440, 380), QPointF(560, 380));

    QFont title = p.font();
    title.setPointSize(26);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(0, 470, PictureWidth, 50), Qt::AlignCenter, appinfo::Title());
    QFont sub = title;
    sub.setPointSize(12);
    sub.setBold(false);
    p.setFont(sub);
    p.drawText(QRect(0, 520, PictureWidth, 30), Qt::AlignCenter,
               QStringLiteral("Building permission proposals for the building-plan department"));
    p.end();
    m_picture = img;
}
