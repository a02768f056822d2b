// The 8(4) order window's controls and Tab order. Its handlers are in
// frmUS84.cpp.

#include "ulc/frmUS84.h"
#include "ulc/mdlULC.h"

#include "shell/PageRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace layout;

// Builds the window inside one frame, top to bottom: the heading of tables A and B with Save and
// Close, a grid of captioned inputs for the order and the applicant, the plot grid that takes the
// spare height, a strip with the total, table C's area boxes, and the note on the surplus formula.
// Each caption is made from the Label1 pool and tied to its input through SetCaption. Handlers are
// wired only after every control exists, and key preview then lets the form see keys before its
// controls do.
void frmUS84::createControls(QWidget* s)
{
    LabelPool labels(*this, NAMED(Label1));
    mdlULC::SetWindowFont(s);
    // Taken after SetWindowFont, so the bold headings keep the window's font family and differ
    // only in weight.
    QFont bold = s->font();
    bold.setBold(true);

    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 4, 6, 6);
    add(NAMED(fraExt), QStringLiteral("ULC Order Under Section 8 (4)"), s);
    root->addWidget(fraExt);
    auto* v = new QVBoxLayout(fraExt);
    v->setContentsMargins(10, 6, 10, 8);
    v->setSpacing(6);

    // Heading of tables A and B, with Save and Close.
    auto* head = new QHBoxLayout;
    Label* headingAB = labels.make(fraExt, QStringLiteral("Table (A)/(B) Land record information :-"));
    headingAB->setFont(bold);
    head->addWidget(headingAB);
    head->addStretch(1);
    add(NAMED(cmdSave), QStringLiteral("Save"), fraExt);
    cmdSave->setToolTip(QStringLiteral("Save ULC US 8(4) Scrutiny Information"));
    add(NAMED(cmdClose), QStringLiteral("Close"), fraExt);
    cmdClose->setToolTip(QStringLiteral("Close"));
    head->addWidget(cmdSave);
    head->addWidget(cmdClose);
    v->addLayout(head);

    // The order and the applicant, two to a line.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(6);
    // Each logical column uses two grid columns, caption then input: col 1 at row 0 puts "Result
    // Date" in grid column 2 and the date picker in column 3.
    const auto place = [&](QWidget* input, const QString& caption, int row, int col) {
        Label* l = labels.make(fraExt, caption);
        SetCaption(l, input);
        g->addWidget(l, row, col * 2);
        g->addWidget(input, row, col * 2 + 1);
    };
    place(add(NAMED(txtCaseNumber), fraExt), QStringLiteral("Case Number :"), 0, 0);
    place(add(NAMED(dtpResultDate), fraExt, QStringLiteral("dd-MM-yyyy")), QStringLiteral("Result Date "), 0, 1);
    place(add(NAMED(txtApplicantName), fraExt), QStringLiteral("Applicant's Name :"), 1, 0);
    place(add(NAMED(txtApplicantAddress), fraExt), QStringLiteral("Applicant's Address :"), 1, 1);
    // The plot count is created outside place so that its alignment, length, width and key filter
    // are set before it is put in the grid.
    add(NAMED(txtNoOfPlotOwnedByApplicant), fraExt);
    txtNoOfPlotOwnedByApplicant->setAlignment(Qt::AlignCenter);
    // As many digits as its column holds, so that a count too large is
    // refused rather than cut short.
    txtNoOfPlotOwnedByApplicant->setMaxLength(10);
    txtNoOfPlotOwnedByApplicant->setMaximumWidth(90);
    SetKeys(txtNoOfPlotOwnedByApplicant, Numeric);
    place(txtNoOfPlotOwnedByApplicant, QStringLiteral("No. of Plots owned by this applicant"), 2, 0);
    // Only the input columns 1 and 3 stretch, so the captions keep their width as the window
    // widens.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    v->addLayout(g);

    v->addWidget(labels.make(fraExt, QStringLiteral("Add only details of plot which are under development.")));
    add(NAMED(dgdTableAB), fraExt);
    dgdTableAB->setAccessibleName(QStringLiteral("Table (A)/(B) Land record information"));
    dgdTableAB->setMinimumHeight(150);
    // Stretch factor 1 gives the grid all the height the window gains.
    v->addWidget(dgdTableAB, 1);

    // The total of the plot areas, under the grid's Total Area column.
    m_totalRow = new QWidget(fraExt);
    // The fixed height keeps the strip from taking any of the height the grid should get.
    m_totalRow->setFixedHeight(22);
    auto* totalLine = new QHBoxLayout(m_totalRow);
    totalLine->setContentsMargins(24, 0, 0, 0);
    totalLine->addWidget(labels.make(m_totalRow, QStringLiteral("Total Area")));
    // The stretch pushes lblTotalArea to the strip's right end.
    totalLine->addStretch(1);
    add(NAMED(lblTotalArea), QStringLiteral("0.00"), m_totalRow);
    lblTotalArea->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotalArea->setFont(bold);
    v->addWidget(m_totalRow);

    // Table C.
    Label* headingC = labels.make(fraExt, QStringLiteral("Table (C) Applicant's Details :-"));
    headingC->setFont(bold);
    v->addWidget(headingC);
    auto* c = new QGridLayout;
    c->setContentsMargins(24, 0, 0, 0);
    c->setHorizontalSpacing(10);
    c->setVerticalSpacing(5);
    int row = 0;
    // member is taken by reference so that add can set the form's pointer. row grows after each
    // call: the total goes to row 0, the deduction to 1, the green belt to 2, the surplus to 3 and
    // the survey number to 4.
    const auto area = [&](TextBox*& member, const QString& name, const QString& caption, Keys keys, bool readOnly) {
        add(member, name, fraExt);
        SetKeys(member, keys);
        member->setReadOnly(readOnly);
        member->setAlignment(Qt::AlignRight);
        member->setFixedWidth(190);
        Label* l = labels.make(fraExt, caption);
        SetCaption(l, member);
        c->addWidget(l, row, 0);
        c->addWidget(member, row, 1);
        ++row;
    };
    // The total and the surplus are created read-only because the window computes them. The
    // deduction and the green belt accept decimal keys only.
    area(NAMED(txtTotAreaOwnerShip), QStringLiteral("Total Area Under Ownership  : "), Decimal, true);
    area(NAMED(txtAreaDeduction), QStringLiteral("Area Deduction  :"), Decimal, false);
    area(NAMED(txtGreenBelt), QStringLiteral("Green belt or agri. land :"), Decimal, false);
    area(NAMED(txtSurplusArea), QStringLiteral("Surplus area :"), Decimal, true);
    area(NAMED(txtSurveyNo), QStringLiteral("Survey No. :"), Any, false);
    // The survey number is text, so it overrides the right alignment that the lambda gave every
    // box.
    txtSurveyNo->setAlignment(Qt::AlignLeft);
    // The empty third column takes the spare width, keeping the 190-pixel boxes next to their
    // captions.
    c->setColumnStretch(2, 1);
    v->addLayout(c);
    v->addWidget(labels.make(
        fraExt, QStringLiteral("Note : Surplus Area = [Total Area Under Ownership - (Area Deduction + Green belt)]")));

    // Tab moves in reading order: the order, the applicant, the plot count, the grid, table C,
    // then the buttons.
    setTabOrder({txtCaseNumber, dtpResultDate, txtApplicantName, txtApplicantAddress, txtNoOfPlotOwnedByApplicant,
                 dgdTableAB, txtTotAreaOwnerShip, txtAreaDeduction, txtGreenBelt, txtSurplusArea, txtSurveyNo,
                 cmdSave, cmdClose});
    // Called last, once every control it may connect to has been created.
    wireHandlers();
    setKeyPreview(true);
}
