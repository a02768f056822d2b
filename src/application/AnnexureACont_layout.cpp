// The continuation's controls, page rows and Tab order. Its handlers are in
// AnnexureACont.cpp.

#include "application/AnnexureACont.h"

#include "application/PageBar.h"
#include "shell/PageRows.h"
#include "shell/RuleRows.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

using namespace layout;

namespace {

// A page's rows with margins around them, the rest of the height free.
QVBoxLayout* pageBox(QWidget* page, QGridLayout* rows)
{
    // Installs a vertical box as the page's own layout, so the page must not already have one. The
    // rows grid goes inside it with 12 px on the left and right and 10 px at the top and bottom.
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(12, 10, 12, 10);
    outer->addLayout(rows);
    // The stretch takes all spare height below the grid, so on a tall window the rows stay packed
    // at the top instead of spreading apart.
    outer->addStretch(1);
    return outer;
}

} // namespace

// Builds the window in one pass: the header first, then the tab panel and its five pages in tab
// order, then the handlers and the Tab chain. The handlers and the Tab chain both need every
// control to exist already. The order of the addTab calls fixes the tab indexes 0 to 4 that the
// page buttons "5" to "8" map onto.
void AnnexureACont::createControls(QWidget* s)
{
    // The labels the gating shows and hides keep their own indexes.
    LabelPool labels(*this, NAMED(Label51), {27, 30, 31, 48, 49, 52});

    s->setAccessibleName(QLatin1String(pagebar::kApplicationName));
    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    // fraHead and Frame29 stay null until buildHeader has made them, so this call has to come
    // before the two addWidget lines that follow.
    buildHeader(s, labels);
    root->addWidget(fraHead);
    root->addWidget(Frame29);

    add(NAMED(SectFourDet), s);
    // With the bar hidden the user cannot click between tabs; only code that sets the current tab,
    // such as the page bar handlers, changes the page.
    SectFourDet->tabBar()->hide();   // the page bar changes pages
    // Stretch factor 1 gives the tab panel all the height the two header frames do not need.
    root->addWidget(SectFourDet, 1);

    // Each frame is created, wrapped by ScrollPage and added as a tab before its buildTab method
    // fills it, so its rows are built on a frame already inside its tab.
    add(NAMED(fraDetails), QString(), nullptr, false);
    SectFourDet->addTab(ScrollPage(fraDetails), QStringLiteral("SECTION IV"));
    buildTab0(fraDetails, labels);
    add(NAMED(frm31), QString(), nullptr, false);
    SectFourDet->addTab(ScrollPage(frm31), QStringLiteral("SECTION V"));
    buildTab1(frm31, labels);
    add(NAMED(Frame2), QString(), nullptr, false);
    SectFourDet->addTab(ScrollPage(Frame2), QStringLiteral("SECTION V (Cont..)"));
    buildTab2(Frame2, labels);
    add(NAMED(Frame1), QString(), nullptr, false);
    SectFourDet->addTab(ScrollPage(Frame1), QStringLiteral("Tab 3"));
    buildTab3(Frame1, labels);
    add(NAMED(Frame3), QString(), nullptr, false);
    SectFourDet->addTab(ScrollPage(Frame3), QStringLiteral("Tab 4"));
    buildTab4(Frame3, labels);

    // Handlers are wired only after all five pages exist. The Tab chain comes last, since it names
    // controls from every page and from the header.
    wireHandlers();
    setTabOrderOfWindow();
    setKeyPreview(true);
    KeepFocusInView(s, SectFourDet);
}

// Lays out fraHead as a grid. Row 0 holds the button strip in column 0, the title in column 1 and
// the page bar in column 3. Row 1 holds the dimension note over columns 0 and 1 and the mandatory
// legend in column 3. Column 2 is an empty gap of at least 12 px.
void AnnexureACont::buildHeader(QWidget* s, LabelPool& labels)
{
    add(NAMED(fraHead), QString(), s);
    QGridLayout* grid = HeaderGrid(fraHead);

    add(NAMED(Command5), QStringLiteral("Print"), fraHead);
    Command5->setToolTip(QStringLiteral("Print Particulars of Development"));
    add(NAMED(Command9), QStringLiteral("Close"), fraHead);
    Command9->setToolTip(QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    // Elements of a braced list are evaluated left to right, so the buttons are created and laid
    // out in the order listed. Only Command5 and Command9 stay visible; the rest pass through
    // Hidden with their tooltip text.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Command5, Command9, Hidden(add(NAMED(Command10), QString(), fraHead), "Save Proposal infomation"),
             Hidden(add(NAMED(Command8), QString(), fraHead), "Move to next form"),
             Hidden(add(NAMED(Command7), QStringLiteral("Save"), fraHead)),
             Hidden(add(NAMED(Command6), QString(), fraHead), "Move to previous form"),
             Hidden(add(NAMED(Command4), QString(), fraHead), "Read XML"),
             Hidden(add(NAMED(Command3), QString(), fraHead), "Particular Of Proposal "),
             Hidden(add(NAMED(Command2), QString(), fraHead), "Plot Extract Relation Ship")})
        buttons->addWidget(w);
    grid->addLayout(buttons, 0, 0);

    Label* title = labels.make(fraHead, QStringLiteral("Particulars of Development"));
    StyleTitle(title);
    grid->addWidget(title, 0, 1);
    // Only column 2 stretches. Widening the window grows that gap and pushes the page bar and
    // legend to the right edge, while the buttons and title keep their natural widths.
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(2, 12);
    add(NAMED(Label10), QStringLiteral("\"Dimensions will be considered as per drawing attached.\""), fraHead);
    grid->addWidget(Label10, 1, 0, 1, 2);
    grid->addLayout(MandatoryLegend(labels, fraHead), 1, 3);

    // Creates Frame11 with the previous and next buttons and the cmdFormNo array. Frame11 is null
    // before this call, so the call must precede the addWidget on the next line.
    pagebar::Build(*this, fraHead, NAMED(Frame11), NAMED(cmdNavPrev), NAMED(cmdFormNo), NAMED(cmdNavNext));
    grid->addWidget(Frame11, 0, 3, Qt::AlignRight | Qt::AlignVCenter);

    // The second header bar: hidden, so nothing of it can be clicked.
    add(NAMED(Frame29), QString(), s);
    // Frame29 gets a plain horizontal strip: nine hidden buttons, then a mandatory legend, then
    // the three annexure labels.
    auto* bar = new QHBoxLayout(Frame29);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Hidden(add(NAMED(cmdPrint), QString(), Frame29), "Print Proposal"),
             Hidden(add(NAMED(Command1), QString(), Frame29), "Read XML"),
             Hidden(add(NAMED(cmdUS84), QString(), Frame29), "Particular Of Proposal "),
             Hidden(add(NAMED(cmdPlotRelation), QString(), Frame29), "Plot Extract Relation Ship"),
             Hidden(add(NAMED(cmdSaveALL), QString(), Frame29), "Save proposal information"),
             Hidden(add(NAMED(cmdClose), QString(), Frame29), "Close"),
             Hidden(add(NAMED(cmdNext), QString(), Frame29), "Move to next form"),
             Hidden(add(NAMED(cmdSave), QStringLiteral("Save"), Frame29)),
             Hidden(add(NAMED(cmdPrevious), QString(), Frame29), "Move to previous form")})
        bar->addWidget(w);
    bar->addLayout(MandatoryLegend(labels, Frame29));
    for (QWidget* w : std::initializer_list<QWidget*>{
             add(NAMED(lblAnnextureA), QStringLiteral("    ANNEXURE - A "), Frame29),
             add(NAMED(lblAnnexureB), QStringLiteral("    ANNEXURE - B"), Frame29),
             add(NAMED(lblPayment), QStringLiteral("PAYMENT DETAILS"), Frame29)})
        bar->addWidget(w);
    lblAnnextureA->setToolTip(QStringLiteral("View Annexure A"));
    lblAnnexureB->setToolTip(QStringLiteral("View Annexure B"));
    lblPayment->setToolTip(QStringLiteral("View Payment Details"));
    // Hiding the frame hides every child with it, including the three annexure labels that are not
    // hidden on their own. Their click handlers therefore cannot be reached with the mouse.
    Frame29->hide();
}

// Section IV, questions 12 to 15. Rows are appended top to bottom in the order of these calls. A
// row with an empty number string sits under the last numbered one, as the second "Dimension of
// Outer chowk" row does under "14 a".
void AnnexureACont::buildTab0(QWidget* page, LabelPool& labels)
{
    PageRows rows(labels, page);
    pageBox(page, rows.layout());

    rows.text({"12 a", "What is the width of the front open space?"}, NAMED(txtWidthOfFrontOpenSpace), Decimal);
    rows.yesNo({"b", "Is the building abuts two or more streets ?"}, NAMED(IsAbutsTwoMoreStreets));
    // This row is placed by hand so that its number and text labels are lblreg74(1) and
    // lblreg74(0) rather than anonymous pool labels. The yes/no buttons sit in their own frame,
    // fraReg74.
    rows.place(addAt(NAMED(lblreg74), 1, QString(), page), nullptr,
               addAt(NAMED(lblreg74), 0, QStringLiteral("does the front open space comply with Rule No. 13.1,2? "), page),
               rows.newYesNo(NAMED(fraReg74), NAMED(IsComplyWithRegul74)));
    rows.yesNo({"", "Please state which of the following rules is applicable for the front open space N-2.2.1.to "
                    "N.2.2.8 in appendix N is applicable for the front open space. Does the front open space comply "
                    "with that rule?"},
               NAMED(ApplicableProvInAppendixN));
    // The row is built and then hidden, so txtDistCentStreet exists and can hold a value but is
    // never shown to the user; the frm19 row below is handled the same way.
    rows.text({"", "What is the distance from the center line of street?"}, NAMED(txtDistCentStreet), Decimal).hide();
    rows.yesNo({"", "Does it comply with the provision of Appendix N?"}, NAMED(frm19), NAMED(Opt19Y), NAMED(Opt19N))
        .hide();
    rows.spacer();

    rows.add({"13 a", "What is"}, nullptr);
    rows.text({"i", "Width of side open space(s)?"}, NAMED(txtWidthOfSideOpenSpace), Decimal);
    rows.text({"ii", "Width of rear open space(s)?"}, NAMED(txtWidthOfRearOpenSpace), Decimal);
    rows.text({"iii", "Distance between buildings?"}, NAMED(txtDistanceBetweenBldg), Decimal);
    rows.yesNo({"b", "Are there wo or more wings to the building?"}, NAMED(Opt20Y), NAMED(Opt20N));
    rows.yesNo({"", "Open space separate and distinct under Rule No. 13.1.4?   "}, NAMED(Opt21Y), NAMED(Opt21N));
    // Like the two rows above, the Regulation 75 row is built complete and then hidden straight
    // away.
    rows.yesNo({"c", "Do they comply with Regulation 75?"}, NAMED(IsComplyWithRegul75)).hide();
    // Question 15 of the design: its label and its "Yes" are hidden, its
    // "No" shows.
    rows.yesNo({"15", "Is the plot narrow?"}, NAMED(IsPlotNarrow)).hideLabels();
    IsPlotNarrow[1]->hide();
    rows.spacer();

    rows.text({"14 a", "Dimension of inner chowk"}, NAMED(txtDiaInnerChowk), Decimal);
    rows.text({"", "Dimension of Outer chowk"}, NAMED(txtDiaOuterChowk), Decimal);
    rows.yesNo({"b i", "Is any room dependent for its light and ventilation on the chowk?"}, NAMED(Opt22Y),
               NAMED(Opt22N));
    rows.yesNo({"ii", "Are the dimensions such as required for each wing of the building?"}, NAMED(Opt23Y),
               NAMED(Opt23N));
    rows.yesNo({"", "Is the area equal to square to minimum width for the height as per Rule No. 13.2 ?"},
               NAMED(Opt24Y), NAMED(Opt24N));
    rows.spacer();

    rows.yesNo({"15 a", "Is the height of the building is greater than 16 m above the average ground level?"},
               NAMED(Opt25Y), NAMED(Opt25N));
    rows.yesNo({"", "Is provision of lift(s) made?"}, NAMED(opt26Y), NAMED(Opt26N));
    rows.text({"", "Type of Lift"}, NAMED(txtLiftTyp));
    rows.text({"", "Passenger Capacity"}, NAMED(txtLiftPassCap));
    rows.text({"", "No. of Lifts"}, NAMED(txtNoLift), Numeric);
    rows.text({"", "Types of Doors"}, NAMED(txtDoorTyp));
    rows.text({"b", "Details of the fire lift"}, NAMED(txtFireDetail));

    // These eight options and the five lift boxes start disabled, and nothing in this file enables
    // them again. The boxes go through rules::Enable, the options through setEnabled.
    for (OptionButton* b : {Opt21Y, Opt21N, Opt23Y, Opt23N, Opt24Y, Opt24N, opt26Y, Opt26N})
        b->setEnabled(false);
    for (TextBox* box : {txtLiftTyp, txtLiftPassCap, txtNoLift, txtDoorTyp, txtFireDetail})
        rules::Enable(box, false);
}

// Section V, questions 16 to 18; at the end Opt28Y and Opt28N start disabled.
void AnnexureACont::buildTab1(QWidget* page, LabelPool& labels)
{
    PageRows rows(labels, page);
    pageBox(page, rows.layout());

    rows.yesNo({"16 a", "Does the building fall under the purview of Rule No. 6.2,6.1? "}, NAMED(Opt27Y),
               NAMED(Opt27N));
    rows.yesNo({"b", "Do the proposed fire protection requirements conform to Appendix-P?"}, NAMED(Opt28Y),
               NAMED(Opt28N));
    rows.area({"", "if not, give reasons for non-confirmity."}, NAMED(txtRmk4));
    rows.spacer();

    rows.text({"17 a i", "What are the requirements for parking space under rules?"}, NAMED(txtRequirmentForParking));
    rows.text({"ii", "How many are proposed for parking space?"}, NAMED(txtParkingSpaceProposed));
    rows.text({"iii", "How many lock-up garages are proposed?"}, NAMED(txtLockUpGaragesProposed));
    rows.yesNo({"b i", "Are loading and unloading spaces necessary under Rule No. 14.5?"},
               NAMED(IsLoadingUnloadinUnRegulat86));
    // Both 17 b ii and 17 b iii are placed by hand so that their labels carry the names
    // lblWhtReq(1) and (0), and Label78 and Label79.
    rows.place(addAt(NAMED(lblWhtReq), 1, QStringLiteral("ii"), page), nullptr,
               addAt(NAMED(lblWhtReq), 0, QStringLiteral("What is requirement?"), page),
               rows.newText(NAMED(txtRequirement)));
    rows.place(add(NAMED(Label78), QStringLiteral("iii"), page), nullptr,
               add(NAMED(Label79), QStringLiteral("How many are proposed for loading and unloading spaces?"), page),
               rows.newText(NAMED(txtProposedSpaceForLoadUnLoading)));
    rows.spacer();

    rows.text({"18 a i", "What are the maximum widths of balconies?"}, NAMED(txtMaxWidthOfBalcony), Decimal);
    rows.yesNo({"ii", "Will they reduce the required open space to less than that required under the regulations?"},
               NAMED(IsReduceOpenSpace));
    rows.yesNo({"iii", "Do they serve as a passage to any part of the building?"}, NAMED(Opt29Y), NAMED(Opt29N));
    rows.text({"iv", "What is their total area?"}, NAMED(txtTotalArea), Decimal);
    rows.text({"b", "What is the maximum width of Weather Frames,Sun-sheds(Chajja),sun-breakers,Cornice,Eave,Other "
                    "projection?"},
              NAMED(txtMaxWidthOtherProjection), Decimal);
    rows.yesNo({"c i", "Are any porches proposed?"}, NAMED(IsCanopiesProposed));
    rows.yesNo({"ii", "Are they in compliance with Rule No. 13.4.2.1?"}, NAMED(IsComplyWithRegula80));

    for (OptionButton* b : {Opt28Y, Opt28N})
        b->setEnabled(false);
}

// Tab 2, questions 19 to 25. The rows for 19 b ii, 21 b and 21 d take their labels from the pool
// at the reserved indexes: 27 with 52, 30 with 31, and 48 with 49. Those six labels therefore keep
// the fixed names Label51(n).
void AnnexureACont::buildTab2(QWidget* page, LabelPool& labels)
{
    PageRows rows(labels, page);
    pageBox(page, rows.layout());

    rows.text({"19 a", "What is the width of the means of access?"}, NAMED(txtWidthMeanAccess), Decimal);
    rows.yesNo({"b i", "If there is no access, whether there is right of way?"}, NAMED(opt21bi));
    rows.place(labels.at(27, page, QStringLiteral("ii")), nullptr,
               labels.at(52, page,
                         QStringLiteral("whether necessary plans and documents in support of right of way are attached.")),
               rows.newYesNo(NAMED(Frame5), NAMED(opt21bii)));
    rows.text({"c", "What is its clear height?"}, NAMED(txtClearHgt), Decimal);
    rows.yesNo({"d", "Will it be paved drained and kept free of encroachement?"}, NAMED(Opt30Y), NAMED(Opt30N));
    rows.spacer();

    rows.yesNo({"20", "Is recreational or amenity open space provided as required under Rules No. 11.3.1 and 11.3.2?"},
               NAMED(IsAmenityUnRegula54));
    rows.yesNo({"21 a", "Are any accessory buildings proposed?"}, NAMED(IsAnyAccessoryBldgProposed));
    // A row with no number label, only the text "for What purpose?" and its box, sitting under 21
    // a.
    rows.place(nullptr, nullptr, add(NAMED(lblForWhtPurpose), QStringLiteral("for What purpose?"), page),
               rows.newText(NAMED(txtPurposeAccessoryBldg)));
    rows.place(labels.at(30, page, QStringLiteral("b")), nullptr,
               labels.at(31, page, QStringLiteral("What are their heights?")), rows.newText(NAMED(txtHgtEnroch), Decimal));
    rows.place(add(NAMED(Label95), QStringLiteral("c"), page), nullptr,
               add(NAMED(Label94),
                   QStringLiteral("Are they 7.5 away from street or front boundary and 1.5 m from other boundary?"), page),
               rows.newYesNo(NAMED(Frame21), NAMED(IsAwayFrom75Or15)));
    rows.place(labels.at(48, page, QStringLiteral("d")), nullptr,
               labels.at(49, page, QStringLiteral("Is their are calculated in F.A.R.? ")),
               rows.newYesNo(NAMED(Frame4), NAMED(Opt31Y), NAMED(Opt31N)));
    rows.spacer();

    rows.text({"22 a", "What is the proposed height of the compound wall?"}, NAMED(txtCompWallHgt), Decimal);
    rows.yesNo({"", "Is it at the junction?"}, NAMED(Opt32Y), NAMED(Opt32N));
    rows.yesNo({"b", "Is it in compliance with Rule 15.16? "}, NAMED(Opt33Y), NAMED(Opt33N));
    // Question 25 a of the design (tower like structures): its labels and
    // buttons are hidden, the frame stays.
    rows.yesNo({"25 a", "Does the proposal fall under the category of tower like structure vide Regulation 75?"},
               NAMED(frm35), NAMED(Opt35Y), NAMED(Opt35N))
        .hideLabels();
    rows.add({"", "Does it comply with the requirements thereof?"}, nullptr).hideLabels();
    // The tower buttons are both hidden and disabled, so neither a click nor the Tab key can reach
    // them even if frm35 is shown.
    for (OptionButton* b : {Opt35Y, Opt35N}) {
        b->hide();
        b->setEnabled(false);
    }
    rows.yesNo({"23 a i", "Is the proposal in the Air Port Zone?"}, NAMED(Opt36Y), NAMED(Opt36N));
    rows.yesNo({"ii", "Is a \"No objection Certificate\" for height andf character of smoke from chimneys obtained from "
                      "Chief Inspector of Boilers and smoke Nuisance? "},
               NAMED(Opt37Y), NAMED(Opt37N));
    rows.yesNo({"24", "Does the proposal fall in any of the restricted zone ? "}, NAMED(Opt34Y), NAMED(Opt34N));
    // A row with no labels at all, holding only txtProvAnteena, which is hidden straight after.
    rows.place(nullptr, nullptr, nullptr, rows.newText(NAMED(txtProvAnteena)));
    txtProvAnteena->hide();
    rows.yesNo({"25 a", "Does any natural water course pass through land under development?"},
               NAMED(IsNaturalWaterCoursePass));
    rows.yesNo({"b", "Is the necessary set-back provided as per Rule No. 9.1?"}, NAMED(IsSetbackProvideRegula43));

    // The carriers of the 19 b digits.
    for (TextBox* box : {rows.newText(NAMED(txtRightWay)), rows.newText(NAMED(txtAttachDoc))}) {
        box->setText(QStringLiteral("2"));
        box->hide();
    }
}

// Tab 3, questions 26 to 32. The filling and level rows of 27 and two of the material rows are
// built hidden.
void AnnexureACont::buildTab3(QWidget* page, LabelPool& labels)
{
    PageRows rows(labels, page);
    pageBox(page, rows.layout());

    rows.area({"26", "Please explain in detail in what respect the proposal does not comply with D.C Rules and the "
                     "reasons,thereof,attaching a separate sheet if necessary."},
              NAMED(txtNotComply));
    rows.yesNo({"27", "Is the plinth level proposed to be above the level of the surrounding ground level?"},
               NAMED(Opt38Y), NAMED(Opt38N));
    rows.yesNo({"b", "Whether any filling is required in the plot?"}, NAMED(frm39), NAMED(Opt39Y), NAMED(Opt39N)).hide();
    rows.text({"c", "To what level?"}, NAMED(txtFillLevel)).hide();
    // txtFillLevel is disabled as well as hidden with its row, so it stays out of reach if the row
    // is shown.
    rules::Enable(txtFillLevel, false);
    rows.text({"", "What is the level above the surrounding/abutting road?"}, NAMED(txtLevelRoad)).hide();
    rows.text({"", "What is the Plinth height above the surrounding/abutting road ?"}, NAMED(txtPlinthHgtRoad)).hide();
    rows.spacer();

    rows.add({"28", "Materials to be used in construction with specifications"}, nullptr);
    rows.text({"", "Roofs"}, NAMED(txtRoofs));
    rows.text({"", "Floors"}, NAMED(txtFloor));
    rows.text({"", "Walls"}, NAMED(txtWall));
    rows.text({"", "Columns"}, NAMED(txtColumns));
    rows.text({"", "Beams"}, NAMED(txtBeam)).hide();
    rows.text({"", "Any other item"}, NAMED(txtOtherItem)).hide();
    rows.spacer();

    rows.text({"29 i", "Number of Water Closet Existing"}, NAMED(txtWaterCloset), Decimal);
    rows.text({"ii", "Number of Baths Existing"}, NAMED(txtNoBath), Decimal);
    rows.text({"iii", "Number of Urinals Existing"}, NAMED(txtNoUrinal), Decimal);
    rows.text({"iv", "Number of Kitchen Existing"}, NAMED(txtNoKitchen), Decimal);
    // The proposed counts reuse the numbers "29 i" to "iv" of the existing counts above. Only
    // their texts and boxes tell the two groups apart.
    rows.text({"29 i", "Number of Water Closet Proposed"}, NAMED(txtNoOfWaterClosetProposed), Decimal);
    rows.text({"ii", "Number of Baths Proposed"}, NAMED(txtNoOfBathsClosetProposed), Decimal);
    rows.text({"iii", "Number of Urinals Proposed"}, NAMED(txtNoOfUrinalsClosetProposed), Decimal);
    rows.text({"iv", "Number of Kitchen Proposed"}, NAMED(txtNoOfKitchenClosetProposed), Decimal);
    rows.area({"", "Annexure B Remarks"}, NAMED(txtSectionRemark4));
    rows.spacer();

    rows.text({"30", "The source of water to be used in the construction"}, NAMED(txtWaterSource));
    rows.text({"31", "Distance from the sewer"}, NAMED(txtDistSwer));
    rows.text({"32", "How much Municipal land will be used for stacking building material?"}, NAMED(txtMuncipalLand));
    rows.area({"", "Section Remarks-5"}, NAMED(txtRmk5));
}

// Both rows are hidden as soon as they are built, so tab 4 has no visible row even if it is
// selected.
void AnnexureACont::buildTab4(QWidget* page, LabelPool& labels)
{
    PageRows rows(labels, page);
    pageBox(page, rows.layout());
    rows.text({"35", "How many trees on the site ?"}, NAMED(txtHowManyTrees)).hide();
    rows.text({"36", "No of trees affected by proposed structure"}, NAMED(txtNoOfTreesAffected)).hide();
}

// Collects every control in one flat list and hands it to setTabOrder in the order Tab should
// visit them. Hidden and disabled controls are listed too. Qt skips widgets that cannot take
// focus, so listing them is harmless, and they keep their place if they are later shown or
// enabled.
void AnnexureACont::setTabOrderOfWindow()
{
    QList<QWidget*> order;
    // This lambda shadows the member add used by the layout methods; inside this method, add only
    // appends to order.
    auto add = [&](std::initializer_list<QWidget*> ws) { order << QList<QWidget*>(ws); };
    // Each yes/no array enters with index 1 first, then index 0, for example IsPlotNarrow(1)
    // before IsPlotNarrow(0).
    auto pair = [&](ControlArray<OptionButton>& a) { add({a[1], a[0]}); };
    // Page 4: section IV, after its page button (each page button stands
    // before the first question of its page).
    add({cmdFormNo[4], txtWidthOfFrontOpenSpace});
    pair(IsAbutsTwoMoreStreets);
    pair(IsComplyWithRegul74);
    pair(ApplicableProvInAppendixN);
    add({txtDistCentStreet, Opt19Y, Opt19N, txtWidthOfSideOpenSpace, txtWidthOfRearOpenSpace, txtDistanceBetweenBldg,
         Opt20Y, Opt20N, Opt21Y, Opt21N});
    pair(IsComplyWithRegul75);
    pair(IsPlotNarrow);
    add({txtDiaInnerChowk, txtDiaOuterChowk, Opt22Y, Opt22N, Opt23Y, Opt23N, Opt24Y, Opt24N, Opt25Y, Opt25N, opt26Y,
         Opt26N, txtLiftTyp, txtLiftPassCap, txtNoLift, txtDoorTyp, txtFireDetail});
    // Each page button after the first sits after the last control of the page before it. Tab from
    // txtFireDetail therefore lands on button "6", then on Opt27Y of section V.
    add({cmdFormNo[5]});
    // Page 5: section V.
    add({Opt27Y, Opt27N, Opt28Y, Opt28N, txtRmk4, txtRequirmentForParking, txtParkingSpaceProposed,
         txtLockUpGaragesProposed});
    pair(IsLoadingUnloadinUnRegulat86);
    add({txtRequirement, txtProposedSpaceForLoadUnLoading, txtMaxWidthOfBalcony});
    pair(IsReduceOpenSpace);
    add({Opt29Y, Opt29N, txtTotalArea, txtMaxWidthOtherProjection});
    pair(IsCanopiesProposed);
    pair(IsComplyWithRegula80);
    add({cmdFormNo[6]});
    // Page 6.
    add({txtWidthMeanAccess});
    pair(opt21bi);
    pair(opt21bii);
    add({txtClearHgt, Opt30Y, Opt30N});
    pair(IsAmenityUnRegula54);
    pair(IsAnyAccessoryBldgProposed);
    add({txtPurposeAccessoryBldg, txtHgtEnroch});
    pair(IsAwayFrom75Or15);
    add({Opt31Y, Opt31N, txtCompWallHgt, Opt32Y, Opt32N, Opt33Y, Opt33N, Opt35Y, Opt35N, Opt36Y, Opt36N, Opt37Y, Opt37N,
         Opt34Y, Opt34N, txtProvAnteena});
    pair(IsNaturalWaterCoursePass);
    pair(IsSetbackProvideRegula43);
    add({cmdFormNo[7]});
    // Page 7.
    add({txtNotComply, Opt38Y, Opt38N, Opt39Y, Opt39N, txtFillLevel, txtLevelRoad, txtPlinthHgtRoad, txtRoofs, txtFloor,
         txtWall, txtColumns, txtBeam, txtOtherItem, txtWaterCloset, txtNoBath, txtNoUrinal, txtNoKitchen,
         txtNoOfWaterClosetProposed, txtNoOfBathsClosetProposed, txtNoOfUrinalsClosetProposed,
         txtNoOfKitchenClosetProposed, txtSectionRemark4, txtWaterSource, txtDistSwer, txtMuncipalLand, txtRmk5});
    // The hidden tab, the header and the page bar; then page 4 again.
    add({txtHowManyTrees, txtNoOfTreesAffected});
    // The page buttons for pages 1 to 4 and the hidden ninth button follow the header's Print and
    // Close, and the list ends with cmdNavNext.
    add({Command5, Command9, cmdNavPrev, cmdFormNo[0], cmdFormNo[1], cmdFormNo[2], cmdFormNo[3], cmdFormNo[8],
         cmdNavNext});
    setTabOrder(order);
}
