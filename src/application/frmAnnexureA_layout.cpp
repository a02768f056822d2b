// The application form's controls, page rows and Tab order. Its handlers
// are in frmAnnexureA.cpp.

#include "application/frmAnnexureA.h"

#include "application/PageBar.h"
#include "shell/PageRows.h"
#include "shell/RuleRows.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>
#include <limits>

using namespace layout;

namespace {

// A page's outer box: margins around the rows, the rest of the height free.
QVBoxLayout* pageBox(QWidget* page)
{
    // The builders add their rows to this box and then a stretch, so the rows keep to the top of
    // the page and any extra height goes below them.
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(12, 10, 12, 10);
    return outer;
}

} // namespace

// Builds the header first, because it sets fraHead, which the root layout takes next. Then it
// builds the tab panel and the four pages. Tab indexes 0 to 3 follow the order of the addTab
// calls, so they match the page numbers the page bar uses. Handlers are wired and the Tab order is
// set only once every page exists, since both use the control pointers the builders fill in.
void frmAnnexureA::createControls(QWidget* s)
{
    // Label78(69) to Label78(72) are the street labels of question 9 a;
    // Label17(2) and Label17(3) the units of questions 3 e and 3 d ii.
    LabelPool labels(*this, NAMED(Label78), {69, 70, 71, 72});
    LabelPool units(*this, NAMED(Label17), {2, 3});

    s->setAccessibleName(QLatin1String(pagebar::kApplicationName));
    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    buildHeader(s, labels);
    // fraHead is only set inside buildHeader, so this call must come after it.
    root->addWidget(fraHead);

    add(NAMED(PropTab), s);
    PropTab->tabBar()->hide();   // the page bar changes pages
    // Stretch factor 1 gives the tab panel all the height left under the header.
    root->addWidget(PropTab, 1);

    // Each page frame is wrapped in ScrollPage before its tab is added, so a page taller than the
    // window scrolls instead of being cut off.
    add(NAMED(frmCaseInfo), QString(), nullptr, false);
    PropTab->addTab(ScrollPage(frmCaseInfo), QStringLiteral("SECTION I"));
    buildPage0(frmCaseInfo, labels, units);
    add(NAMED(frmSiteOwnerInfo), QString(), nullptr, false);
    PropTab->addTab(ScrollPage(frmSiteOwnerInfo), QStringLiteral("SECTION II"));
    buildPage1(frmSiteOwnerInfo, labels, units);
    // Pages 2 and 3 are the two members of the Frame1 array, index 0 and index 1, not frames with
    // names of their own.
    Frame* page2 = addAt(NAMED(Frame1), 0, QString(), nullptr, false);
    PropTab->addTab(ScrollPage(page2), QStringLiteral("&SECTION II (Cont..)"));
    buildPage2(page2, labels);
    Frame* page3 = addAt(NAMED(Frame1), 1, QString(), nullptr, false);
    PropTab->addTab(ScrollPage(page3), QStringLiteral("SECTION III"));
    buildPage3(page3, labels, units);

    // Handlers are connected only after all four pages are built, so every control they name
    // already exists.
    wireHandlers();
    setTabOrderOfWindow();
    // Key preview lets the form's own key handlers see keystrokes while a child control has the
    // focus.
    setKeyPreview(true);
    KeepFocusInView(s, PropTab);
}

void frmAnnexureA::buildHeader(QWidget* s, LabelPool& labels)
{
    add(NAMED(fraHead), QString(), s);
    QGridLayout* grid = HeaderGrid(fraHead);

    add(NAMED(cmdPrint), QStringLiteral("Print"), fraHead);
    cmdPrint->setToolTip(QStringLiteral("Print Particulars of Development"));
    add(NAMED(cmdClose), QStringLiteral("Close"), fraHead);
    cmdClose->setToolTip(QStringLiteral("Close"));
    add(NAMED(lblAnnextureA), QStringLiteral("Particulars of Development"), fraHead);
    lblAnnextureA->setToolTip(QStringLiteral("View Annexure A"));
    StyleTitle(lblAnnextureA);
    lblAnnextureA->setCursor(Qt::PointingHandCursor);
    // Accepting drops lets the title label receive drag-over events for its drag-over handler.
    lblAnnextureA->setAcceptDrops(true);
    add(NAMED(Label16), QStringLiteral("\"Dimensions will be considered as per drawing attached.\""), fraHead);

    // Buttons hidden from the start: only code reaches their handlers.
    Hidden(add(NAMED(cmdPlotRelation), QString(), fraHead), "Plot Extract Relation Ship");
    Hidden(add(NAMED(cmdUS84), QString(), fraHead), "Particular Of Proposal ");
    Hidden(add(NAMED(Command1), QString(), fraHead), "Read XML");
    Hidden(add(NAMED(cmdPrevious), QString(), fraHead), "Move to previous form");
    Hidden(add(NAMED(cmdSave), QStringLiteral("Save"), fraHead));
    Hidden(add(NAMED(cmdNext), QString(), fraHead), "Move to next form");
    Hidden(add(NAMED(cmdSaveALL), QString(), fraHead), "Save Proposal infomation");

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    // The hidden buttons are still added to the button row; a hidden widget takes no space in a Qt
    // layout, so only Print and Close show.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPrint, cmdClose, cmdPlotRelation, cmdUS84, Command1,
                                                      cmdPrevious, cmdSave, cmdNext, cmdSaveALL})
        buttons->addWidget(w);
    // Grid layout: row 0 holds the buttons, the title, a stretching gap of at least 12 pixels in
    // column 2, and the page bar in column 3. Row 1 holds the dimensions note across columns 0 and
    // 1, and the mandatory legend under the page bar.
    grid->addLayout(buttons, 0, 0);
    grid->addWidget(lblAnnextureA, 0, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(2, 12);
    grid->addWidget(Label16, 1, 0, 1, 2);
    grid->addLayout(MandatoryLegend(labels, fraHead), 1, 3);

    // The page bar, at the right of the header.
    pagebar::Build(*this, fraHead, NAMED(Frame11), NAMED(cmdNavPrev), NAMED(cmdFormNo), NAMED(cmdNavNext));
    grid->addWidget(Frame11, 0, 3, Qt::AlignRight | Qt::AlignVCenter);
}

void frmAnnexureA::buildPage0(QWidget* page, LabelPool& labels, LabelPool& units)
{
    // Page 0 is made of two side-by-side columns with the bottom rows inserted under them later.
    QVBoxLayout* outer = pageBox(page);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(28);
    outer->addLayout(columns);
    // The stretch is added now and the bottom rows are inserted before it further down. The outer
    // items go from [columns, stretch] to [columns, spacing, stretch] and then to [columns,
    // spacing, bottom, stretch].
    outer->addStretch(1);

    // The proposal.
    PageRows left(labels, page, {220, false, true});
    left.text({"", Mandatory, "Proposal Title"}, NAMED(txtTitle));
    left.list({"", Mandatory, "Case Type"}, NAMED(cboCaseType));
    // A row built with place() uses its own named label, not a pooled one, so code can reach the
    // File No. and Revision No. captions by name.
    left.place(nullptr, nullptr, add(NAMED(lblFileNo), QStringLiteral("File No."), page), left.newText(NAMED(txtFileNo)));
    left.place(nullptr, nullptr, add(NAMED(lblRevNo), QStringLiteral("Revision No."), page), left.newText(NAMED(txtRevNo)));
    // The list holds exactly these texts, trailing spaces included. Any code that matches an entry
    // by its text must use the same spelling.
    left.list({"", Mandatory, "Major use of plot "}, NAMED(cboProposalTyp),
              {"Residential", "Resi+Comm ", "Industrial", "Educational ", "Assembly/Public", "Institutional",
               "Merchantile/Commercial", "Business", "Utility/services", "Storage"});
    // cboProposProj and cboSector get no items here; setComboValues fills them.
    left.list({"", Mandatory, "Proposed Project"}, NAMED(cboProposProj));
    left.date({"", Mandatory, "Proposal Date"}, NAMED(DTPicker1));
    left.list({"", Mandatory, "Village Name"}, NAMED(cboSector));
    left.text({"", Mandatory, "Survey No."}, NAMED(txtpltno));
    // The OneOf marker on Plot No. and CTS No. goes with the note added below, which says that
    // either field is enough.
    left.text({"", OneOf, "Plot No."}, NAMED(txtFPNo));
    left.text({"", "Society Name"}, NAMED(txtHissaNo));
    left.text({"", OneOf, "CTS No."}, NAMED(txtCTSNo));
    // Like the area questions, the Proposed F.A.R box takes decimal input and has a pooled "Sq.
    // Mtrs" unit label.
    left.text({"", Mandatory, "Proposed F.A.R"}, NAMED(txtTikaNo), Decimal, units.make(page, SqMtrs));
    left.text({"", "Land Mark"}, NAMED(txtGutNo));
    Label* note = labels.make(page, QStringLiteral("(Note :     Any of these field is mandatory.)"));
    // The note is drawn in the marker colour so it reads as part of the OneOf marking.
    ctl::SetForeColor(note, MarkerColor);
    left.wide(note, 1);

    // The applicant and the professional, question 1.
    PageRows right(labels, page, {220, true, true});
    right.text({"1 a i", Mandatory, "Full Name of Applicant"}, NAMED(txtApplicantNm));
    right.text({"ii", Mandatory, "Applicant Address"}, NAMED(txtApplicantAddr));
    // The three professional choices share frmArch as their parent and sit on one line, with the
    // free width left at the end.
    add(NAMED(frmArch), QString(), page, false);
    add(NAMED(OptArch), QStringLiteral("Architect"), frmArch);
    add(NAMED(OptLE), QStringLiteral("Licence Engineer"), frmArch);
    add(NAMED(OptSE), QStringLiteral("Structural Engineer"), frmArch);
    auto* archLay = new QHBoxLayout(frmArch);
    archLay->setContentsMargins(0, 0, 0, 0);
    archLay->setSpacing(14);
    for (QWidget* w : std::initializer_list<QWidget*>{OptArch, OptLE, OptSE})
        archLay->addWidget(w);
    archLay->addStretch(1);
    frmArch->setAccessibleName(QStringLiteral("Professional"));
    // An empty row is created that carries only the number "b". The next line puts frmArch into
    // that same row (currentRow() minus 1), spanning columns 2 to 4.
    right.place(labels.make(page, QStringLiteral("b")), nullptr, nullptr, nullptr);
    right.layout()->addWidget(frmArch, right.currentRow() - 1, 2, 1, 3);
    right.text({"", Mandatory, "Last Name"}, NAMED(txtArchNm));
    // The First Name row is assembled by hand so that its caption is the named lblfName and it
    // still carries a Mandatory marker.
    right.place(nullptr, right.marker(Mandatory), add(NAMED(lblfName), QStringLiteral("First Name"), page),
                right.newText(NAMED(txtArchFirstName)));
    right.text({"", "Middle Name"}, NAMED(txtArchMiddName));
    right.text({"", Mandatory, "Reg. No."}, NAMED(txtRegNm));
    // The Architect Name row has a caption but no input box, and it is hidden as soon as it is
    // made.
    right.place(nullptr, nullptr, add(NAMED(lblArch), QStringLiteral("Architect Name"), page), nullptr);
    lblArch->hide();

    // Questions 2 and 3 a to c, under both columns.
    PageRows bottom(labels, page);
    bottom.yesNo({"2", "Is the plot affected by any reservation or road lines?If yes, are these correctly and clearly "
                       "marked on the block plan?"},
                 NAMED(IsAffectRoadReservation));
    // Questions 3 a and 3 c both take decimal input and show a "Sq. Mtrs" unit label.
    bottom.text({"3 a", Mandatory, "What is total area of the plot according to the document?"}, NAMED(txtPltArea),
                Decimal, units.make(page, SqMtrs));
    bottom.yesNo({"b", "Does it tally with the Revenue/CTS Record?"}, NAMED(Opt1Y), NAMED(Opt1N));
    bottom.text({"c", Mandatory,
                 "What is actual area available on site measured by licensed Architect/Engineer/Structural Engineer?"},
                NAMED(txtActualArea), Decimal, units.make(page, SqMtrs));

    auto* leftBox = new QVBoxLayout;
    leftBox->addLayout(left.layout());
    leftBox->addStretch(1);
    auto* rightBox = new QVBoxLayout;
    rightBox->addLayout(right.layout());
    rightBox->addStretch(1);
    columns->addLayout(leftBox, 1);
    columns->addLayout(rightBox, 1);
    outer->insertSpacing(1, 14);
    // Index 2 places the bottom rows after the 14-pixel spacing at index 1 and before the final
    // stretch.
    outer->insertLayout(2, bottom.layout());

    // Every input of the first page lets the focus go without a check.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        // Widgets that are not a Control, such as the scroll or layout helpers, fail the cast and
        // are skipped.
        if (Control* c = dynamic_cast<Control*>(w)) {
            const ControlKind k = c->kind();
            if (k == ControlKind::TextBox || k == ControlKind::ComboBox || k == ControlKind::OptionButton
                || k == ControlKind::DatePicker)
                c->CausesValidation = false;
        }
    }
}

void frmAnnexureA::buildPage1(QWidget* page, LabelPool& labels, LabelPool& units)
{
    QVBoxLayout* outer = pageBox(page);
    PageRows rows(labels, page);
    outer->addLayout(rows.layout());
    outer->addStretch(1);

    rows.yesNo({"d i", "Is there any deduction in the original area of the plot on account of road lines or "
                       "reservation?"},
               NAMED(IsAnyDeductOfRoadLine));
    // In question 3 d ii, the number and text labels are lblPartA(0) and lblPartA(1), and the unit
    // is Label17(3), one of the two indexes reserved for units.
    rows.place(addAt(NAMED(lblPartA), 0, QStringLiteral("ii"), page), nullptr,
               addAt(NAMED(lblPartA), 1, QStringLiteral("State the total Area of Deduction (road lines or reservation)"),
                     page),
               rows.newText(NAMED(txtTotalAreaRoadDeduction), Decimal), units.at(3, page, SqMtrs));
    // In question 3 e, the labels are lblPartA(2) and lblPartA(3), and the unit is Label17(2).
    rows.place(addAt(NAMED(lblPartA), 2, QStringLiteral("e"), page), nullptr,
               addAt(NAMED(lblPartA), 3, QStringLiteral("Net Area"), page), rows.newText(NAMED(txtNetArea), Decimal),
               units.at(2, page, SqMtrs));

    // Question 3 f and the area allowed for development: hidden with all it holds.
    add(NAMED(Frame2), QString(), page, false);
    {
        PageRows group(labels, Frame2);
        auto* lay = new QVBoxLayout(Frame2);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addLayout(group.layout());
        // Clicks on Opt2Y and Opt2N are handled in code. While 3 f is at Yes, a change to either
        // area makes area_Change recompute the area allowed.
        group.yesNo({"f", "Is the clearance under the Urban Land Ceiling and Regulation Act 1976 obtained?"},
                    NAMED(Opt2Y), NAMED(Opt2N));
        group.text({"", "Area Allowed For Development"}, NAMED(txtAreaAllowed), Decimal);
        // txtAreaAllowed is given the disabled background colour because its text comes from
        // setAreaAllowed, not from the user. The box itself stays enabled.
        ctl::SetBackColor(txtAreaAllowed, rules::DisabledBack);
        group.text({"", "Type of reservation"}, NAMED(txtReservationType));
        // The reservation area row is hidden inside a frame that is itself hidden on the next
        // line, so it stays out of sight even if Frame2 is shown.
        group.text({"", "Reservation area"}, NAMED(txtReservationArea)).hide();
    }
    Frame2->hide();
    // The whole 3 f group is placed as one full-width row of the page, even though it is hidden.
    rows.full(Frame2);

    rows.text({"", "Section Remark1"}, NAMED(txtRmk1));
    rows.spacer();
    rows.yesNo({"4.", "Are all plans as required under Rull No. 16.2 enclosed?"}, NAMED(Opt3Y), NAMED(Opt3N));
    rows.yesNo({"5 a.", "Is the plot part of a city, Traverse Survey No., evenue Survey No., or Hissa No. or final plot "
                        "number of a town planning scheme or a part of an approved layout ?"},
               NAMED(Opt4Y), NAMED(Opt4N));
    rows.text({"b.", "Please State Sanction No. "}, NAMED(txtSanctionNo), Decimal);
    rows.date({"", "Sub-Division layout Date"}, NAMED(DTPicker2));
    // As with the plot use list, the zone texts keep their trailing spaces exactly as written.
    rows.list({"6 a.", "In what zone does the plot fall ?"}, NAMED(cboZone),
              {"R1(purely residential)", "R2(Residential with shop line) ", "C1(Commercial zone) ",
               "C2(District commercial)", "G1(Not Hills)", "G2(Green belt)", "I(Industrial)",
               "I1(Service Industrial Zone)"});
    rows.text({"b.", "What is the permissible F.A.R of the Zone ?"}, NAMED(txtPermissibleFSIZone), Decimal);
    rows.text({"c.", "What is the Number of tenaments per hectare permissible in the zone?"},
              NAMED(txtNoOfTenamentsPerAcre), Numeric);
    rows.yesNo({"7 a.", "Is the use of every room in the proposed work marked on the plans?"},
               NAMED(IsUseOfEveryRoomMarked));
    rows.yesNo({"b.", "Is it in accordance with rules?"}, NAMED(IsInAccordanceRegulation));
    rows.yesNo({"c.", "Does the use of building fall in the category of special types of buildings like cinema "
                      "hall,theatres,assembly halls,stadium buildings for religious purposes, hospital buildings, "
                      "educational buildings, markets and exhibition halls etc.as per rule No.N-1.4,N-2.2?"},
               NAMED(Opt5Y), NAMED(Opt5N));

    // The two NOC questions and "Attached with proposal?": nothing of them
    // can be seen; their buttons keep their values for the writer.
    rows.yesNo({"", "NOC from Commissioner of Police, Morvath obtained?"}, NAMED(frmSix), NAMED(Opt6Y), NAMED(Opt6N))
        .hide();
    rows.yesNo({"", "NOC from Collector, Morvath obtained?"}, NAMED(frmSeven), NAMED(Opt7Y), NAMED(Opt7N)).hide();
    rows.yesNo({"", "Attached with proposal?"}, NAMED(frmEight), NAMED(Opt8Y), NAMED(Opt8N)).hide();
    Opt6Y->hide();
    Opt7Y->hide();
    // All six NOC and attachment buttons are disabled, so their stored values cannot be changed
    // from the screen.
    for (OptionButton* b : {Opt6Y, Opt6N, Opt7Y, Opt7N, Opt8Y, Opt8N})
        b->setEnabled(false);

    // The 3 d and 3 e boxes and the 3 d i buttons get the same no-check focus setting as the page
    // 0 inputs. The Tab order also places them just before the actual area of page 0.
    txtTotalAreaRoadDeduction->CausesValidation = false;
    txtNetArea->CausesValidation = false;
    for (OptionButton* b : IsAnyDeductOfRoadLine.items())
        b->CausesValidation = false;
}

void frmAnnexureA::buildPage2(QWidget* page, LabelPool& labels)
{
    QVBoxLayout* outer = pageBox(page);
    PageRows rows(labels, page);
    outer->addLayout(rows.layout());
    outer->addStretch(1);

    // Question 8 opens the industry block; the industry details below it start out disabled.
    rows.yesNo({"8", "Is the work in connection with in Industry?"}, NAMED(Opt9Y), NAMED(Opt9N));
    rows.text({"a.", "Please briefly describe the main and accessory process"}, NAMED(txtMainProcess));
    rows.text({"b.", "Maximum number of workmen employed per shift in factory"}, NAMED(txtWorkmen), Decimal);
    rows.text({"", "Total Horse Power"}, NAMED(txtHPEmp));
    rows.text({"c.", "In what Industrial Classification it fall?"}, NAMED(txtInstClass));
    rows.text({"", "Reference to relevent Rule No."}, NAMED(txtReferalLaw));
    rows.yesNo({"d.", "Is the proposal for relocation of an existing industry and if so give the name and address of the "
                      "existing industry?"},
               NAMED(Opt10Y), NAMED(Opt10N));
    rows.text({"", "Industry Name"}, NAMED(txtInstNm));
    rows.text({"", "Industry Address"}, NAMED(txtInstAddr));
    rows.yesNo({"e.", "Will the building be at least 9m. away from the boundary of a residential or commercial zone?"},
               NAMED(Opt14Y), NAMED(Opt14N));
    rows.yesNo({"f.", "Is proposal for a service industrial estate on a plot reserved for service industries?"},
               NAMED(Opt15Y), NAMED(Opt15N));
    rows.yesNo({"", "Is plot reserved for services industry?"}, NAMED(Opt16Y), NAMED(Opt16N));
    rows.yesNo({"", "Is plot reserved for industrial zone?"}, NAMED(Opt17Y), NAMED(Opt17N));
    rows.text({"g.", "Nature and quantum of industrial waste/effluents and methods of disposal be stated."},
              NAMED(txtWaste));

    // The three questions of 8.e.: nothing of them can be seen.
    rows.yesNo({"8.e.", "Is the proposal for establishment of new industry?"}, NAMED(frmEleven), NAMED(Opt11Y),
               NAMED(Opt11N))
        .hide();
    rows.yesNo({"", "Is the proposal for expansion of an existing Industry?"}, NAMED(FrmTwelve), NAMED(Opt12Y),
               NAMED(Opt12N))
        .hide();
    rows.yesNo({"", "Copy of NOC from Director of Industries enclosed?"}, NAMED(frmThirteen), NAMED(Opt13Y),
               NAMED(Opt13N))
        .hide();
    for (OptionButton* b : {Opt11Y, Opt12Y, Opt13Y})
        b->hide();

    // The industry text boxes are turned off through rules::Enable, while the option buttons use a
    // plain setEnabled. Both groups start the form disabled.
    for (TextBox* box : {txtMainProcess, txtWorkmen, txtHPEmp, txtInstClass, txtReferalLaw, txtInstNm, txtInstAddr,
                         txtWaste})
        rules::Enable(box, false);
    for (OptionButton* b : {Opt10Y, Opt10N, Opt11Y, Opt11N, Opt12Y, Opt12N, Opt13Y, Opt13N, Opt14Y, Opt14N, Opt15Y,
                            Opt15N, Opt16Y, Opt16N, Opt17Y, Opt17N})
        b->setEnabled(false);

    rows.spacer();
    rows.yesNo({"9 a.", "Is plot abutting in two or more street ? "}, NAMED(fraIsPlotAbuuting), NAMED(Opt77Y),
               NAMED(Opt77N));
    // This row holds only the hidden txtAverage box, with no caption or number.
    rows.place(nullptr, nullptr, nullptr, rows.newText(NAMED(txtAverage), Decimal));
    txtAverage->hide();

    // The first street's boxes and the four street labels show for Yes only.
    auto street = [&](int index, const char* caption, TextBox* box) {
        Label* l = labels.at(index, page, QString::fromLatin1(caption));
        l->setMinimumWidth(58);
        SetCaption(l, box);
        box->setFixedWidth(100);
        return l;
    };
    // The boxes must exist before the street lambda runs, because it sizes them and links the
    // labels to them.
    rows.newText(NAMED(txtFstStreetWidth), Decimal);
    rows.newText(NAMED(txtPescribWidth), Decimal);
    Label* s69 = street(69, "1. Street ", txtFstStreetWidth);
    Label* s70 = street(70, "2.Street", txtPescribWidth);
    // Each average-width question shows label, box, label, box on one line. For example, row i
    // holds Label78(69), txtFstStreetWidth, Label78(70) and txtPescribWidth.
    rows.add({"i.", "What is the Average Pescribed width"}, InlineRow(page, {s69, txtFstStreetWidth, s70, txtPescribWidth}));
    rows.newText(NAMED(txtFstExistingWidth), Decimal);
    rows.newText(NAMED(txtExistingWidthStreet), Decimal);
    Label* s71 = street(71, "1. Street", txtFstExistingWidth);
    Label* s72 = street(72, "2.Street", txtExistingWidthStreet);
    rows.add({"ii.", "What is the Average Existing width of the street"},
             InlineRow(page, {s71, txtFstExistingWidth, s72, txtExistingWidthStreet}));
    // Only the second-street boxes txtPescribWidth and txtExistingWidthStreet stay visible; the
    // first-street boxes and all four street labels are hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{s69, s70, s71, s72, txtFstStreetWidth, txtFstExistingWidth})
        w->hide();

    rows.text({"b.", "What is the height of building"}, NAMED(txtBuildingHgt), Decimal);
    rows.text({"i.", "Above the center of street"}, NAMED(txtAbvCentStreet), Decimal);
    rows.text({"ii.", "Above the average ground level of the plot"}, NAMED(txtAboveAverageGrndLevel), Decimal);
    rows.yesNo({"c.", "Does it comply with Rule No. 13.5?"}, NAMED(IsComplyWith83Regulation));
}

void frmAnnexureA::buildPage3(QWidget* page, LabelPool& labels, LabelPool& units)
{
    QVBoxLayout* outer = pageBox(page);
    PageRows rows(labels, page);
    outer->addLayout(rows.layout());
    outer->addStretch(1);

    // Questions 10 a to 10 a ii use button arrays, not separately named Yes and No buttons.
    rows.yesNo({"10. a.", "Is there are existing structures on the plot?"}, NAMED(IsAnyStructureOnPlot));
    rows.yesNo({"i.", "Are they correctly marked and numbered on the site plan?"}, NAMED(IsCorrectlyMarkedOnSitePlan));
    rows.yesNo({"ii.", "Are those proposed to be demolished immediately  immediately coloured yellow?"},
               NAMED(IsDemolishMarkedYellow));
    rows.text({"iii.", "What is Plinth Area of existing structure to be retained?"}, NAMED(txtPlinthAreaOfStructureRet),
              Decimal, units.make(page, SqMtrs));
    rows.text({"iv", "What is number of exiting tenements in structure to be retained?"}, NAMED(txtNoTeneExist),
              Decimal);
    rows.text({"b.", "What is plinth area and total floor area of the proposed work?"}, NAMED(txtPlinthTotFloorArea),
              Decimal, units.make(page, SqMtrs));
    rows.text({"c.", "What is the No. of tenements proposed?"}, NAMED(txtTenePropose), Decimal);
    rows.area({"", "Section Remark2"}, NAMED(txtRmk2));
    rows.spacer();

    rows.text({"11 a.", "Existing Plinth Area"}, NAMED(txtPlinthArea), Decimal, units.make(page, SqMtrs));
    rows.text({"", "Existing total Floor Area"}, NAMED(txtFloorArea), Decimal, units.make(page, SqMtrs));
    rows.text({"", "Proposed Plinth area"}, NAMED(txtAnnexBPlinthArea), Decimal, units.make(page, SqMtrs));
    rows.text({"", "Proposed total Floor area"}, NAMED(txtAnnexBFloorArea), Decimal, units.make(page, SqMtrs));
    // These two floor-area boxes repeat captions shown above, and they are hidden as soon as they
    // are made.
    rows.text({"", "Existing total Floor area"}, NAMED(txtExistingTotalFloorArea)).hide();
    rows.text({"", "Proposed total Floor area"}, NAMED(txtProposedTotalFloorArea)).hide();
    rows.yesNo({"", "Development rights proposed? "}, NAMED(frm18), NAMED(Opt18Y), NAMED(Opt18N)).hide();
    // The overall F.A.R box takes any input (Any), unlike the decimal boxes around it, and does
    // not trigger a check when the focus moves.
    rows.text({"b.", "Please state the overall F.A.R.(item 11(a) divided by item 3(c))"}, NAMED(txtDevRights), Any,
              units.make(page, SqMtrs));
    txtDevRights->CausesValidation = false;
    rows.text({"", "Overall floor space"}, NAMED(txtOverAllFloorArea), Decimal).hide();
    rows.yesNo({"c.", "Does the work consumes the full F.A.R. of the plot,as given in item 6(b)?"},
               NAMED(IsConsumeFullFloor));
    // The "Why not?" caption is hidden while its txtWhyNot box is left visible.
    rows.place(nullptr, nullptr, add(NAMED(lblWhyNot), QStringLiteral("Why not?"), page), rows.newText(NAMED(txtWhyNot)));
    lblWhyNot->hide();
    rows.yesNo({"d.", "Is the building proposed with setbacks on upper floors?"}, NAMED(Frame13),
               NAMED(IsBldgSetbacksonUpFloors));
    Frame13->hide();
    rows.text({"e.", "What is the total number of tenements ?(item 10(a) plus item 10(c))"}, NAMED(txtTotTene), Decimal);
    rows.text({"f.", "What is the total number of tenements ?"}, NAMED(txtTotalNoOfTenements), Numeric).hide();
    rows.area({"", "Section Remark3"}, NAMED(txtRmk3));

    // The carriers: field strings other windows leave for the writer, and
    // the proposal file's path. A field string holds every text of its
    // section, so a carrier has no length limit.
    for (TextBox* box : {rows.newText(NAMED(txtDocChkList)), rows.newText(NAMED(txtPathNm)),
                         rows.newText(NAMED(txtSectFourVal)), rows.newText(NAMED(txtSecFiveVal)),
                         rows.newText(NAMED(txtPayDetail))}) {
        box->setMaxLength(std::numeric_limits<int>::max());
        box->hide();
    }
}

void frmAnnexureA::setTabOrderOfWindow()
{
    // Every listed widget is collected into one list, and setTabOrder applies it in list order. Qt
    // skips hidden and disabled widgets when moving the focus, so the leading group and any
    // control that is currently disabled are passed over.
    QList<QWidget*> order;
    // Inside this method, this local add shadows the form's own add() member.
    auto add = [&](std::initializer_list<QWidget*> ws) { order << QList<QWidget*>(ws); };
    // pair() puts member 1 of an array before member 0.
    auto pair = [&](ControlArray<OptionButton>& a) { add({a[1], a[0]}); };
    // Controls nobody reaches with Tab: the carriers and the hidden buttons.
    add({txtDocChkList, txtPathNm, txtSectFourVal, txtSecFiveVal, txtPayDetail, cmdFormNo[8], cmdPlotRelation, cmdUS84,
         Command1, cmdPrevious, cmdSave, cmdNext, cmdSaveALL});
    // Page 0 without the actual area.
    add({txtTitle, cboCaseType, txtFileNo, txtRevNo, cboProposalTyp, cboProposProj, DTPicker1, cboSector, txtpltno,
         txtFPNo, txtHissaNo, txtCTSNo, txtTikaNo, txtGutNo, txtApplicantNm, txtApplicantAddr, OptArch, OptLE, OptSE,
         txtArchNm, txtArchFirstName, txtArchMiddName, txtRegNm});
    // The road reservation pair follows the professional's details and comes before the plot area
    // of question 3 a.
    pair(IsAffectRoadReservation);
    add({txtPltArea, Opt1Y, Opt1N});
    // Page button "2" (the tab panel, whose tab strip is hidden, is no stop).
    add({cmdFormNo[1]});
    // Page 1 from the first remark.
    add({txtRmk1, Opt3Y, Opt3N, Opt4Y, Opt4N, txtSanctionNo, DTPicker2, cboZone, txtPermissibleFSIZone,
         txtNoOfTenamentsPerAcre});
    pair(IsUseOfEveryRoomMarked);
    pair(IsInAccordanceRegulation);
    add({Opt5Y, Opt5N, Opt6Y, Opt6N, Opt7Y, Opt7N, Opt8Y, Opt8N});
    // Each page ends its Tab run on the page button of the next page: cmdFormNo[1] after page 0,
    // cmdFormNo[2] after page 1, and so on.
    add({cmdFormNo[2]});
    // Page 2 without question 9 a and its first-street boxes.
    add({Opt9Y, Opt9N, txtMainProcess, txtWorkmen, txtHPEmp, txtInstClass, txtReferalLaw, Opt10Y, Opt10N, txtInstNm,
         txtInstAddr, Opt14Y, Opt14N, Opt15Y, Opt15N, Opt16Y, Opt16N, Opt17Y, Opt17N, txtWaste, Opt11Y, Opt11N, Opt12Y,
         Opt12N, Opt13Y, Opt13N, txtAverage, txtPescribWidth, txtExistingWidthStreet, txtBuildingHgt, txtAbvCentStreet,
         txtAboveAverageGrndLevel});
    pair(IsComplyWith83Regulation);
    add({cmdFormNo[3]});
    // Page 3.
    pair(IsAnyStructureOnPlot);
    pair(IsCorrectlyMarkedOnSitePlan);
    pair(IsDemolishMarkedYellow);
    add({txtPlinthAreaOfStructureRet, txtNoTeneExist, txtPlinthTotFloorArea, txtTenePropose, txtRmk2, txtPlinthArea,
         txtFloorArea, txtAnnexBPlinthArea, txtAnnexBFloorArea, txtExistingTotalFloorArea, txtProposedTotalFloorArea,
         Opt18Y, Opt18N, txtDevRights, txtOverAllFloorArea});
    pair(IsConsumeFullFloor);
    add({txtWhyNot});
    pair(IsBldgSetbacksonUpFloors);
    add({txtTotTene, txtTotalNoOfTenements, txtRmk3});
    add({cmdFormNo[4]});
    // Header and page bar.
    add({cmdClose, cmdPrint, cmdFormNo[7], cmdFormNo[6], cmdFormNo[5], cmdFormNo[0], cmdNavNext, cmdNavPrev});
    // Question 9 a, the group of 3 f, questions 3 d and e, the actual area;
    // from there the order starts again at the title.
    add({Opt77Y, Opt77N, txtFstExistingWidth, txtFstStreetWidth});
    add({Opt2Y, Opt2N, txtAreaAllowed, txtReservationType, txtReservationArea});
    // Unlike pair(), this line takes member 0 of IsAnyDeductOfRoadLine before member 1, after the
    // net area and deduction boxes.
    add({txtNetArea, txtTotalAreaRoadDeduction, IsAnyDeductOfRoadLine[0], IsAnyDeductOfRoadLine[1]});
    add({txtActualArea});
    // From txtActualArea, the last entry, the focus wraps around. It skips the hidden leading
    // group and lands on txtTitle.
    setTabOrder(order);
}
