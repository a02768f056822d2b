#pragma once

#include "platform/Form.h"
#include "shell/RuleRows.h"

namespace layout {
class LabelPool;
}

// The continuation of the application form, pages 4 to 7 (page buttons "5"
// to "8"; a fifth tab with two hidden questions is reached by nothing). It
// carries the application form's page bar and shares its current page
// mdlProject::intCurrentFormNo. Its answers live in the controls: SaveData
// turns sections IV and V into the field strings of the application form's
// carriers (proposalfile::SectionIV / SectionV), the Annexure B writer and
// the report filler read the controls by name, the reader writes them back.
//
// AnnexureACont_layout.cpp builds the controls, page rows and Tab order;
// AnnexureACont.cpp holds the handlers and the gating rows.
class AnnexureACont : public FormT<AnnexureACont> {
public:
    AnnexureACont();

    // --- header -----------------------------------------------------------
    Frame* fraHead = nullptr;
    CommandButton* Command5 = nullptr;    // print
    CommandButton* Command9 = nullptr;    // close
    Label* Label10 = nullptr;             // the note on dimensions
    // Hidden from the start, without action.
    CommandButton* Command10 = nullptr;
    CommandButton* Command8 = nullptr;
    CommandButton* Command7 = nullptr;
    CommandButton* Command6 = nullptr;
    CommandButton* Command4 = nullptr;
    CommandButton* Command3 = nullptr;
    CommandButton* Command2 = nullptr;

    // The second header, hidden: nothing of it can be clicked.
    Frame* Frame29 = nullptr;
    CommandButton* cmdPrint = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* cmdUS84 = nullptr;
    CommandButton* cmdPlotRelation = nullptr;
    CommandButton* cmdSaveALL = nullptr;
    CommandButton* cmdClose = nullptr;
    CommandButton* cmdNext = nullptr;
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdPrevious = nullptr;
    Label* lblAnnextureA = nullptr;
    Label* lblAnnexureB = nullptr;
    Label* lblPayment = nullptr;

    // --- page bar -----------------------------------------------------------
    Frame* Frame11 = nullptr;
    CommandButton* cmdNavPrev = nullptr;
    CommandButton* cmdNavNext = nullptr;
    ControlArray<CommandButton> cmdFormNo;   // Index 0 to 8, captions "1" to "9"; 8 hidden

    // --- pages ----------------------------------------------------------------
    TabPanel* SectFourDet = nullptr;
    Frame* fraDetails = nullptr;   // tab 0 "SECTION IV"
    Frame* frm31 = nullptr;        // tab 1 "SECTION V"
    Frame* Frame2 = nullptr;       // tab 2 "SECTION V (Cont..)"
    Frame* Frame1 = nullptr;       // tab 3 "Tab 3"
    Frame* Frame3 = nullptr;       // tab 4 "Tab 4", all hidden

    // Labels without a name of their own; Label51(27), (30), (31), (48),
    // (49) and (52) are those that the gating shows and hides.
    ControlArray<Label> Label51;
    ControlArray<Label> lblreg74;    // (0) the text of the Rule 13.1.2 question, (1) its number
    ControlArray<Label> lblWhtReq;   // (0) "What is requirement?", (1) its number
    Label* Label79 = nullptr;        // 17 b iii, text
    Label* Label78 = nullptr;        // 17 b iii, number
    Label* lblForWhtPurpose = nullptr;
    Label* Label94 = nullptr;        // 21 c, text
    Label* Label95 = nullptr;        // 21 c, number

    // Tab 0, "SECTION IV".
    TextBox* txtWidthOfFrontOpenSpace = nullptr;
    ControlArray<OptionButton> IsAbutsTwoMoreStreets;
    Frame* fraReg74 = nullptr;
    ControlArray<OptionButton> IsComplyWithRegul74;
    ControlArray<OptionButton> ApplicableProvInAppendixN;
    TextBox* txtDistCentStreet = nullptr;
    Frame* frm19 = nullptr;
    OptionButton* Opt19Y = nullptr;
    OptionButton* Opt19N = nullptr;
    TextBox* txtWidthOfSideOpenSpace = nullptr;
    TextBox* txtWidthOfRearOpenSpace = nullptr;
    TextBox* txtDistanceBetweenBldg = nullptr;
    OptionButton* Opt20Y = nullptr;
    OptionButton* Opt20N = nullptr;
    OptionButton* Opt21Y = nullptr;
    OptionButton* Opt21N = nullptr;
    ControlArray<OptionButton> IsComplyWithRegul75;
    ControlArray<OptionButton> IsPlotNarrow;
    TextBox* txtDiaInnerChowk = nullptr;
    TextBox* txtDiaOuterChowk = nullptr;
    OptionButton* Opt22Y = nullptr;
    OptionButton* Opt22N = nullptr;
    OptionButton* Opt23Y = nullptr;
    OptionButton* Opt23N = nullptr;
    OptionButton* Opt24Y = nullptr;
    OptionButton* Opt24N = nullptr;
    OptionButton* Opt25Y = nullptr;
    OptionButton* Opt25N = nullptr;
    OptionButton* opt26Y = nullptr;
    OptionButton* Opt26N = nullptr;
    TextBox* txtLiftTyp = nullptr;
    TextBox* txtLiftPassCap = nullptr;
    TextBox* txtNoLift = nullptr;
    TextBox* txtDoorTyp = nullptr;
    TextBox* txtFireDetail = nullptr;

    // Tab 1, "SECTION V".
    OptionButton* Opt27Y = nullptr;
    OptionButton* Opt27N = nullptr;
    OptionButton* Opt28Y = nullptr;
    OptionButton* Opt28N = nullptr;
    TextArea* txtRmk4 = nullptr;
    TextBox* txtRequirmentForParking = nullptr;
    TextBox* txtParkingSpaceProposed = nullptr;
    TextBox* txtLockUpGaragesProposed = nullptr;
    ControlArray<OptionButton> IsLoadingUnloadinUnRegulat86;
    TextBox* txtRequirement = nullptr;
    TextBox* txtProposedSpaceForLoadUnLoading = nullptr;
    TextBox* txtMaxWidthOfBalcony = nullptr;
    ControlArray<OptionButton> IsReduceOpenSpace;
    OptionButton* Opt29Y = nullptr;
    OptionButton* Opt29N = nullptr;
    TextBox* txtTotalArea = nullptr;
    TextBox* txtMaxWidthOtherProjection = nullptr;
    ControlArray<OptionButton> IsCanopiesProposed;
    ControlArray<OptionButton> IsComplyWithRegula80;

    // Tab 2, "SECTION V (Cont..)".
    TextBox* txtWidthMeanAccess = nullptr;
    ControlArray<OptionButton> opt21bi;
    Frame* Frame5 = nullptr;
    ControlArray<OptionButton> opt21bii;
    TextBox* txtClearHgt = nullptr;
    OptionButton* Opt30Y = nullptr;
    OptionButton* Opt30N = nullptr;
    ControlArray<OptionButton> IsAmenityUnRegula54;
    ControlArray<OptionButton> IsAnyAccessoryBldgProposed;
    TextBox* txtPurposeAccessoryBldg = nullptr;
    TextBox* txtHgtEnroch = nullptr;
    Frame* Frame21 = nullptr;
    ControlArray<OptionButton> IsAwayFrom75Or15;
    Frame* Frame4 = nullptr;
    OptionButton* Opt31Y = nullptr;
    OptionButton* Opt31N = nullptr;
    TextBox* txtCompWallHgt = nullptr;
    OptionButton* Opt32Y = nullptr;
    OptionButton* Opt32N = nullptr;
    OptionButton* Opt33Y = nullptr;
    OptionButton* Opt33N = nullptr;
    Frame* frm35 = nullptr;
    OptionButton* Opt35Y = nullptr;
    OptionButton* Opt35N = nullptr;
    OptionButton* Opt36Y = nullptr;
    OptionButton* Opt36N = nullptr;
    OptionButton* Opt37Y = nullptr;
    OptionButton* Opt37N = nullptr;
    OptionButton* Opt34Y = nullptr;
    OptionButton* Opt34N = nullptr;
    TextBox* txtProvAnteena = nullptr;
    ControlArray<OptionButton> IsNaturalWaterCoursePass;
    ControlArray<OptionButton> IsSetbackProvideRegula43;
    // The digits of 19 b i and 19 b ii ("2" at the start): SaveData reads
    // them from here, the reader writes them here.
    TextBox* txtRightWay = nullptr;
    TextBox* txtAttachDoc = nullptr;

    // Tab 3.
    TextArea* txtNotComply = nullptr;
    OptionButton* Opt38Y = nullptr;
    OptionButton* Opt38N = nullptr;
    Frame* frm39 = nullptr;
    OptionButton* Opt39Y = nullptr;
    OptionButton* Opt39N = nullptr;
    TextBox* txtFillLevel = nullptr;
    TextBox* txtLevelRoad = nullptr;
    TextBox* txtPlinthHgtRoad = nullptr;
    TextBox* txtRoofs = nullptr;
    TextBox* txtFloor = nullptr;
    TextBox* txtWall = nullptr;
    TextBox* txtColumns = nullptr;
    TextBox* txtBeam = nullptr;
    TextBox* txtOtherItem = nullptr;
    TextBox* txtWaterCloset = nullptr;
    TextBox* txtNoBath = nullptr;
    TextBox* txtNoUrinal = nullptr;
    TextBox* txtNoKitchen = nullptr;
    TextBox* txtNoOfWaterClosetProposed = nullptr;
    TextBox* txtNoOfBathsClosetProposed = nullptr;
    TextBox* txtNoOfUrinalsClosetProposed = nullptr;
    TextBox* txtNoOfKitchenClosetProposed = nullptr;
    TextArea* txtSectionRemark4 = nullptr;
    TextBox* txtWaterSource = nullptr;
    TextBox* txtDistSwer = nullptr;
    TextBox* txtMuncipalLand = nullptr;
    TextArea* txtRmk5 = nullptr;

    // Tab 4, hidden.
    TextBox* txtHowManyTrees = nullptr;
    TextBox* txtNoOfTreesAffected = nullptr;

    // 1 once SaveData has built the two field strings; 0 when loaded.
    int intSectionSaved = 0;

    // --- public procedures ----------------------------------------------------
    // Runs the exit routine (the hidden close button).
    void cmdClose_Click();
    // The hidden wizard buttons: one tab on (the checklist takes the focus
    // at the last) or back (the application form's last page before the first).
    void cmdNext_Click();
    void cmdPrevious_Click();
    // SaveData, then the application form takes the focus (skipped when it
    // is hidden). SaveAll calls it.
    void cmdSave_Click();
    // Hides this window, the application form and the two discretion windows.
    void Command9_Click();
    // Builds SectionFourText and SectionFiveText into the application form's
    // carriers txtSectFourVal and txtSecFiveVal.
    void SaveData();
    bool validate();
    bool chkString(const QString& text, const QString& ruleName);
    // Goes to page Index: 4 to 7 on this window, 0 to 3 on the application
    // form (no first-page checks here), then one Tab and intCurrentFormNo.
    void cmdFormNo_Click(int Index);

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void clearProposalData() override;

private:
    // Layout (AnnexureACont_layout.cpp).
    void buildHeader(QWidget* surface, layout::LabelPool& labels);
    void buildTab0(QWidget* page, layout::LabelPool& labels);
    void buildTab1(QWidget* page, layout::LabelPool& labels);
    void buildTab2(QWidget* page, layout::LabelPool& labels);
    void buildTab3(QWidget* page, layout::LabelPool& labels);
    void buildTab4(QWidget* page, layout::LabelPool& labels);
    void setTabOrderOfWindow();

    // Behaviour (AnnexureACont.cpp).
    void wireHandlers();
    QList<rules::Gate> gatingRows();
    void setBGColor();
    void cmdNavNext_Click();
    void cmdNavPrev_Click();
    void Command5_Click();
    void cmdSaveALL_Click();
    void lblAnnextureA_Click();
    void lblAnnexureB_Click();
    void lblPayment_Click();
    void opt21bi_Click(int Index);
    void opt21bii_Click(int Index);
    void txtRightWay_Change();
    void txtAttachDoc_Change();
};
