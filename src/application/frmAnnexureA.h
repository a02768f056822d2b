#pragma once

#include "platform/FileDialogService.h"
#include "platform/Form.h"
#include "shell/RuleRows.h"

namespace layout {
class LabelPool;
}


// The application form "Particulars of Development", pages 0 to 3 (page
// buttons "1" to "4"); the continuation window takes pages 4 to 7. Both carry
// the same page bar and share the current page mdlProject::intCurrentFormNo.
// The answers live in the controls: the proposal writer, the Annexure B
// writer, the report fillers and the reader reach them by name, hidden and
// disabled ones included.
//
// frmAnnexureA_layout.cpp builds the controls, the page rows and the Tab
// order; frmAnnexureA.cpp holds the handlers, the gating rows and the
// first-page checks.
class frmAnnexureA : public FormT<frmAnnexureA> {
public:
    frmAnnexureA();

    // --- header ---------------------------------------------------------
    Frame* fraHead = nullptr;
    CommandButton* cmdPrint = nullptr;
    CommandButton* cmdClose = nullptr;
    Label* lblAnnextureA = nullptr;
    Label* Label16 = nullptr;
    // Hidden from the start; only code reaches their handlers.
    CommandButton* cmdPlotRelation = nullptr;
    CommandButton* cmdUS84 = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* cmdPrevious = nullptr;
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdNext = nullptr;
    CommandButton* cmdSaveALL = nullptr;

    // --- page bar -------------------------------------------------------
    Frame* Frame11 = nullptr;
    CommandButton* cmdNavPrev = nullptr;
    CommandButton* cmdNavNext = nullptr;
    ControlArray<CommandButton> cmdFormNo;   // Index 0 to 8, captions "1" to "9"; 8 hidden

    // --- pages ----------------------------------------------------------
    TabPanel* PropTab = nullptr;
    Frame* frmCaseInfo = nullptr;        // tab 0 "SECTION I"
    Frame* frmSiteOwnerInfo = nullptr;   // tab 1 "SECTION II"
    ControlArray<Frame> Frame1;          // (0) tab 2, (1) tab 3

    // Labels without a name of their own: question texts and numbers, the
    // header legend; Label78(69) to Label78(72) are the street labels of 9 a.
    ControlArray<Label> Label78;
    ControlArray<Label> Label17;         // "Sq. Mtrs"; (2) net area, (3) deduction
    ControlArray<Label> lblPartA;        // 3 d ii and e: (0)/(2) numbers, (1)/(3) texts

    // Page 0, "SECTION I".
    TextBox* txtTitle = nullptr;
    ComboBox* cboCaseType = nullptr;
    Label* lblFileNo = nullptr;
    TextBox* txtFileNo = nullptr;
    Label* lblRevNo = nullptr;
    TextBox* txtRevNo = nullptr;
    ComboBox* cboProposalTyp = nullptr;
    ComboBox* cboProposProj = nullptr;
    DatePicker* DTPicker1 = nullptr;
    ComboBox* cboSector = nullptr;
    TextBox* txtpltno = nullptr;
    TextBox* txtFPNo = nullptr;
    TextBox* txtHissaNo = nullptr;
    TextBox* txtCTSNo = nullptr;
    TextBox* txtTikaNo = nullptr;
    TextBox* txtGutNo = nullptr;
    TextBox* txtApplicantNm = nullptr;
    TextBox* txtApplicantAddr = nullptr;
    Frame* frmArch = nullptr;
    OptionButton* OptArch = nullptr;
    OptionButton* OptLE = nullptr;
    OptionButton* OptSE = nullptr;
    TextBox* txtArchNm = nullptr;
    Label* lblfName = nullptr;
    TextBox* txtArchFirstName = nullptr;
    TextBox* txtArchMiddName = nullptr;
    TextBox* txtRegNm = nullptr;
    Label* lblArch = nullptr;
    ControlArray<OptionButton> IsAffectRoadReservation;
    TextBox* txtPltArea = nullptr;
    OptionButton* Opt1Y = nullptr;
    OptionButton* Opt1N = nullptr;
    TextBox* txtActualArea = nullptr;

    // Page 1, "SECTION II".
    ControlArray<OptionButton> IsAnyDeductOfRoadLine;
    TextBox* txtTotalAreaRoadDeduction = nullptr;
    TextBox* txtNetArea = nullptr;
    Frame* Frame2 = nullptr;             // question 3 f with the area allowed, hidden
    OptionButton* Opt2Y = nullptr;
    OptionButton* Opt2N = nullptr;
    TextBox* txtAreaAllowed = nullptr;
    TextBox* txtReservationType = nullptr;
    TextBox* txtReservationArea = nullptr;
    TextBox* txtRmk1 = nullptr;
    OptionButton* Opt3Y = nullptr;
    OptionButton* Opt3N = nullptr;
    OptionButton* Opt4Y = nullptr;
    OptionButton* Opt4N = nullptr;
    TextBox* txtSanctionNo = nullptr;
    DatePicker* DTPicker2 = nullptr;
    ComboBox* cboZone = nullptr;
    TextBox* txtPermissibleFSIZone = nullptr;
    TextBox* txtNoOfTenamentsPerAcre = nullptr;
    ControlArray<OptionButton> IsUseOfEveryRoomMarked;
    ControlArray<OptionButton> IsInAccordanceRegulation;
    OptionButton* Opt5Y = nullptr;
    OptionButton* Opt5N = nullptr;
    Frame* frmSix = nullptr;
    OptionButton* Opt6Y = nullptr;
    OptionButton* Opt6N = nullptr;
    Frame* frmSeven = nullptr;
    OptionButton* Opt7Y = nullptr;
    OptionButton* Opt7N = nullptr;
    Frame* frmEight = nullptr;
    OptionButton* Opt8Y = nullptr;
    OptionButton* Opt8N = nullptr;

    // Page 2, "SECTION II (Cont..)".
    OptionButton* Opt9Y = nullptr;
    OptionButton* Opt9N = nullptr;
    TextBox* txtMainProcess = nullptr;
    TextBox* txtWorkmen = nullptr;
    TextBox* txtHPEmp = nullptr;
    TextBox* txtInstClass = nullptr;
    TextBox* txtReferalLaw = nullptr;
    OptionButton* Opt10Y = nullptr;
    OptionButton* Opt10N = nullptr;
    TextBox* txtInstNm = nullptr;
    TextBox* txtInstAddr = nullptr;
    OptionButton* Opt14Y = nullptr;
    OptionButton* Opt14N = nullptr;
    OptionButton* Opt15Y = nullptr;
    OptionButton* Opt15N = nullptr;
    OptionButton* Opt16Y = nullptr;
    OptionButton* Opt16N = nullptr;
    OptionButton* Opt17Y = nullptr;
    OptionButton* Opt17N = nullptr;
    TextBox* txtWaste = nullptr;
    Frame* frmEleven = nullptr;
    OptionButton* Opt11Y = nullptr;
    OptionButton* Opt11N = nullptr;
    Frame* FrmTwelve = nullptr;
    OptionButton* Opt12Y = nullptr;
    OptionButton* Opt12N = nullptr;
    Frame* frmThirteen = nullptr;
    OptionButton* Opt13Y = nullptr;
    OptionButton* Opt13N = nullptr;
    Frame* fraIsPlotAbuuting = nullptr;
    OptionButton* Opt77Y = nullptr;
    OptionButton* Opt77N = nullptr;
    TextBox* txtAverage = nullptr;
    TextBox* txtFstStreetWidth = nullptr;
    TextBox* txtPescribWidth = nullptr;
    TextBox* txtFstExistingWidth = nullptr;
    TextBox* txtExistingWidthStreet = nullptr;
    TextBox* txtBuildingHgt = nullptr;
    TextBox* txtAbvCentStreet = nullptr;
    TextBox* txtAboveAverageGrndLevel = nullptr;
    ControlArray<OptionButton> IsComplyWith83Regulation;

    // Page 3, "SECTION III".
    ControlArray<OptionButton> IsAnyStructureOnPlot;
    ControlArray<OptionButton> IsCorrectlyMarkedOnSitePlan;
    ControlArray<OptionButton> IsDemolishMarkedYellow;
    TextBox* txtPlinthAreaOfStructureRet = nullptr;
    TextBox* txtNoTeneExist = nullptr;
    TextBox* txtPlinthTotFloorArea = nullptr;
    TextBox* txtTenePropose = nullptr;
    TextArea* txtRmk2 = nullptr;
    TextBox* txtPlinthArea = nullptr;
    TextBox* txtFloorArea = nullptr;
    TextBox* txtAnnexBPlinthArea = nullptr;
    TextBox* txtAnnexBFloorArea = nullptr;
    TextBox* txtExistingTotalFloorArea = nullptr;
    TextBox* txtProposedTotalFloorArea = nullptr;
    Frame* frm18 = nullptr;
    OptionButton* Opt18Y = nullptr;
    OptionButton* Opt18N = nullptr;
    TextBox* txtDevRights = nullptr;
    TextBox* txtOverAllFloorArea = nullptr;
    ControlArray<OptionButton> IsConsumeFullFloor;
    Label* lblWhyNot = nullptr;
    TextBox* txtWhyNot = nullptr;
    Frame* Frame13 = nullptr;
    ControlArray<OptionButton> IsBldgSetbacksonUpFloors;
    TextBox* txtTotTene = nullptr;
    TextBox* txtTotalNoOfTenements = nullptr;
    TextArea* txtRmk3 = nullptr;

    // Hidden carriers on page 3: field strings other windows leave for the
    // writer, and the proposal file path (its change sets the main window's
    // caption).
    TextBox* txtDocChkList = nullptr;
    TextBox* txtPathNm = nullptr;
    TextBox* txtSectFourVal = nullptr;
    TextBox* txtSecFiveVal = nullptr;
    TextBox* txtPayDetail = nullptr;

    // The open and save dialog of File > Open and of the writer.
    CommonDialog CommonDialog1;

    // True while "Structural Engineer" is chosen: the first name may stay empty.
    bool blnStructEngineer = false;

    // --- public procedures ----------------------------------------------
    // Goes to page Index (0 to 7): every page but the first needs the
    // first-page checks to pass; pages 4 to 7 are the continuation's.
    void cmdFormNo_Click(int Index);
    // Hides this window (and the continuation and discretion windows).
    void cmdClose_Click();
    // The hidden Next and Previous buttons: one tab on or back (Next on the
    // last tab shows the continuation), without touching the page bar or
    // intCurrentFormNo.
    void cmdNext_Click();
    void cmdPrevious_Click();
    // The hidden Save button: writes the proposal (SaveData).
    void cmdSave_Click();
    // The proposal file writer: refuses while a part the other windows hand
    // over is missing ("Data Require"), assembles the whole document into
    // strProposalXML, asks for a path when the proposal is bound to none (or
    // its path is empty) and writes it (CreateXMLFIle). A cancelled dialog
    // writes nothing and changes nothing.
    void SaveData();
    // Writes strProposalXML to txtPathNm's path (or to `path`, which becomes
    // txtPathNm's text once written) and confirms it; a failure is reported
    // with the path and the reason and changes no flag, path or caption.
    // True when the file was written.
    bool CreateXMLFIle();
    bool CreateXMLFIle(const QString& path);
    // The document last assembled.
    QString strProposalXML;
    // The fifteen first-page checks in their fixed order; False at the first
    // that fails (it has shown its message and holds the focus on page 0).
    bool validateAnnexureFirstPage();

    // Code tables (see CodeTables.h).
    QString GetSectorNm(const QString& villageName);
    QString GetZoneNm(const QString& zoneCaption);
    QString GetProposedProj(const QString& caption);
    bool validate();
    bool chkString(const QString& text, const QString& ruleName);
    // Fills cboCaseType, cboProposProj and cboSector (from the village list).
    void setComboValues();
    // The list position of a stored code: kind 0 case type, kind 1 proposed project.
    int ReadComboValues(const QString& code, int kind);

    // Handlers other windows' procedures reach.
    void cmdPrint_Click();
    void cmdSaveALL_Click();
    void cmdUS84_Click();
    void cmdPlotRelation_Click();
    void Command1_Click();
    void lblAnnextureA_Click();

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;

private:
    // Layout (frmAnnexureA_layout.cpp).
    void buildHeader(QWidget* surface, layout::LabelPool& labels);
    void buildPage0(QWidget* page, layout::LabelPool& labels, layout::LabelPool& units);
    void buildPage1(QWidget* page, layout::LabelPool& labels, layout::LabelPool& units);
    void buildPage2(QWidget* page, layout::LabelPool& labels);
    void buildPage3(QWidget* page, layout::LabelPool& labels, layout::LabelPool& units);
    void setTabOrderOfWindow();

    // Behaviour (frmAnnexureA.cpp): handlers, the gating rows and the
    // first-page checks, made anew at each load.
    void wireHandlers();
    QList<rules::Gate> gatingRows();
    QList<rules::Check> firstPageChecks();
    void setBGColor();
    void showFirstPageForCheck();
    void failCheck(Control* field, const QString& message, bool& cancel, const QString& title = QString());
    void txtGutNo_Validate(bool& cancel);
    void txtArchFirstName_Validate(bool& cancel);

    // Navigation.
    void cmdNavNext_Click();
    void cmdNavPrev_Click();
    void PropTab_GotFocus();
    void txtPathNm_Change();
    void lblAnnextureA_OLEDragOver();

    // Answers handled in code beside the gating rows.
    void Opt2Y_Click();
    void Opt2N_Click();
    // Either area changed: while 3 f stands at Yes, the area allowed anew,
    // and the payment's development area with it.
    void area_Change();
    // The area allowed for development: its box and intAreaAllowed.
    void setAreaAllowed(const QString& text, qint64 value);
    void OptArch_Click();
    void OptLE_Click();
    void OptSE_Click();
    void cboCaseType_Click();

    QList<rules::Check> m_checks;
};
