#pragma once

#include "platform/Controls.h"
#include "platform/FileDialogService.h"

#include <QImage>
#include <QMainWindow>

class QMdiArea;
class QLabel;

// The program's main window: holds the data-entry windows as its children,
// carries the only menu bar and owns the proposal life cycle (New, Open, Save,
// Save As, Exit). Its two timers give the focused text box its colour and
// paint the centred background picture after a resize.
class mdiInterface : public QMainWindow {
    Q_OBJECT
public:
    static mdiInterface& instance();

    // Runs the load step and shows the window maximized.
    void start();

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // The menu tree.
    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSeprator1 = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuSeprator2 = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuAppForm = nullptr;
    QAction* mnuAnnexure = nullptr;
    QAction* mnuSupervision = nullptr;
    QAction* mnuCommencement = nullptr;
    QAction* mnuComPlintLevel = nullptr;
    QAction* mnuBldgCompCertificate = nullptr;
    QAction* mnuOccCertificate = nullptr;
    QAction* mnuIssDCR = nullptr;
    QAction* mnuTransOwnerShip = nullptr;
    QAction* mnuDcrTransForm = nullptr;
    QAction* mnuDCRUtilization = nullptr;
    QMenu* mnuDocCheckList = nullptr;
    QAction* mnuMandatoryDocument = nullptr;
    QAction* mnuOptionalMandatoryDoc = nullptr;
    QMenu* mnuPlotareaExt = nullptr;
    QAction* mnuPlotExtRelationShip = nullptr;
    QAction* mnu712Ext = nullptr;
    QAction* mnuPrc = nullptr;
    QAction* mnuNaOrder = nullptr;
    QAction* mnuUlcOrder = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuContent = nullptr;
    QAction* mnusep = nullptr;
    QAction* mnuAbout = nullptr;

    QStatusBar* StatusBar1 = nullptr;
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
    QMdiArea* mdiArea = nullptr;
    CommonDialog CommonDialog1;   // the proposal open dialog

    // Back colour of the window (&HBBGGRR).
    static constexpr quint32 BackColor = 0x669DC6;
    // The background picture's size in pixels.
    static constexpr int PictureWidth = 799;
    static constexpr int PictureHeight = 594;

    void MDIForm_Load();
    void UpdateMenus();
    void MDIForm_QueryUnload(bool& cancel, int unloadMode);

    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuExit_Click();
    void mnuAnnexure_Click();
    // Hidden, unavailable entries: the development rights windows.
    void mnuIssDCR_Click();
    void mnuDcrTransForm_Click();
    void mnuDCRUtilization_Click();
    void mnuMandatoryDocument_Click();
    void mnuOptionalMandatoryDoc_Click();
    void mnu712Ext_Click();
    void mnuPrc_Click();
    void mnuNaOrder_Click();
    void mnuUlcOrder_Click();
    void mnuPlotExtRelationShip_Click();
    void mnuContent_Click();
    void mnuAbout_Click();
    // The hidden entries of the notice and certificate windows.
    void mnuSupervision_Click();
    void mnuCommencement_Click();
    void mnuComPlintLevel_Click();
    void mnuBldgCompCertificate_Click();
    void mnuOccCertificate_Click();
    void mnuTransOwnerShip_Click();

    void Timer1_Timer();
    void Timer2_Timer();

    // The picture painted centred on the background (drawn at the first paint).
    const QImage& backgroundPicture() const { return m_picture; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    mdiInterface();
    void buildMenus();
    void prepareBackground();
    void setSaveAvailable(bool save, bool saveAs);
    // Shows a window at the top-left corner of the client area (with the
    // height given; 0 keeps its own) and gives it the focus.
    void showAtTopLeft(const QString& window, int heightTwips = 0);
    void hideDiscretionWindows();
    // The exit question, answered Yes: " Do you want to Exit  ! " while
    // nothing is unsaved, else whether to lose the changes not saved.
    bool mayExit();

    QImage m_picture;
    bool m_backgroundPrepared = false;
    QLabel* m_statusTitle = nullptr;
    QLabel* m_statusCredit = nullptr;
};
