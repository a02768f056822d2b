// The 20(a)(1) order window's controls and Tab order. Its handlers are in
// frmULC20aDetails.cpp, its scheme tables in SchemeTables.h.

#include "ulc/frmULC20aDetails.h"
#include "ulc/mdlULC.h"

#include "shell/PageRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace layout;

namespace {

// The thirteen common items: number and caption (a caption is its input's
// buddy, so "&&" shows one "&"); the inputs are made in item order (i, then
// ii the date, then iii to xii, then xiii the pair).
struct Item {
    const char* no;
    const char* caption;
};

// Row r of the common grid shows kItems[r], and createControls treats rows 1 and 12 specially, so
// adding or moving an entry changes which row gets the date picker or the Yes/No pair and which
// txtCommonScheme index each text box gets.
const Item kItems[] = {
    {"i.", "Inward Number"},
    {"ii.", "Date Of Application"},
    {"iii.", "Village"},
    {"iv.", "S. No."},
    {"v.", "Total Surplus Area in sq. mtr"},
    {"vi.", "Land to be detained as per circular dated 11.0.1989"},
    {"vii.", "Total land under scheme"},
    {"viii.", "Area under reservation, if any"},
    {"ix.", "Land to be handed over to govt. with frontage && access roads commencement of scheme(30% / 50%)"},
    {"x.", "Area of land to be exempted"},
    {"xi.", "Area under internal road && open space in the scheme"},
    {"xii.", "Net Area available for the scheme"},
    {"xiii.", "Condition regarding handling over reservation free of cost to MMC"},
};

// Gives a titled frame a vertical layout with margins inside its border; the scheme table frame
// stacks its figure line above its grid in it.
QVBoxLayout* frameBox(QWidget* frame)
{
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(10, 4, 10, 6);
    v->setSpacing(4);
    return v;
}

// A Yes/No pair in a borderless frame of its own: (1) "Yes", (0) "No".
Frame* yesNo(Form& form, Frame*& frame, const QString& frameName, ControlArray<OptionButton>& pair,
             const QString& name, QWidget* parent)
{
    form.add(frame, frameName, QString(), parent, false);
    auto* h = new QHBoxLayout(frame);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(18);
    // Yes is made first, so it sits on the left and comes before No; the index of each button is
    // the answer it stands for, 1 for Yes and 0 for No.
    h->addWidget(form.addAt(pair, name, 1, QStringLiteral("Yes"), frame));
    h->addWidget(form.addAt(pair, name, 0, QStringLiteral("No"), frame));
    // The stretch keeps the two buttons together on the left when the grid column is wider than
    // they are.
    h->addStretch(1);
    // The frame is returned so the caller can place it in its grid and use it as the input that
    // the item's caption points to.
    return frame;
}

} // namespace

void frmULC20aDetails::createControls(QWidget* s)
{
    LabelPool labels(*this, NAMED(Label1));
    mdlULC::SetWindowFont(s);

    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(8, 6, 8, 6);
    root->setSpacing(4);

    // U/S 20(a) (1) Details: the scheme type, the 8(4) question, the details.
    add(NAMED(fraExt), QStringLiteral("U/S 20(a) (1) Details"), s);
    {
        // Row 0 holds the scheme type and the buttons, with the buttons spanning columns 2 and 3;
        // row 1 holds the 8(4) question and the details box.
        auto* g = new QGridLayout(fraExt);
        g->setContentsMargins(10, 4, 10, 6);
        g->setHorizontalSpacing(10);
        g->setVerticalSpacing(4);
        Label* typeCaption = labels.make(fraExt, QStringLiteral("Type Of Schemes :"));
        add(NAMED(cmbSchemaType), fraExt);
        cmbSchemaType->setMinimumWidth(210);
        SetCaption(typeCaption, cmbSchemaType);
        g->addWidget(typeCaption, 0, 0);
        g->addWidget(cmbSchemaType, 0, 1);

        add(NAMED(cmdReferesh), QStringLiteral("Refresh"), fraExt);
        // The button stays in the button row, but a Qt layout gives a hidden widget no space.
        cmdReferesh->hide();
        add(NAMED(cmdSave), QStringLiteral("Save"), fraExt);
        cmdSave->setToolTip(QStringLiteral("Save ULC US 20 a 1- Scrutiny Inforamtion"));
        add(NAMED(cmdClose), QStringLiteral("Close"), fraExt);
        cmdClose->setToolTip(QStringLiteral("Close"));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(cmdReferesh);
        buttons->addWidget(cmdSave);
        buttons->addWidget(cmdClose);
        g->addLayout(buttons, 0, 2, 1, 2);

        Label* question = labels.make(fraExt, QStringLiteral("Whether ULC order under Section 8 (4) submitted ? :"));
        yesNo(*this, NAMED(fraIsUlCUS84Submitted), NAMED(IsUlCUS84Submitted), fraExt);
        SetCaption(question, fraIsUlCUS84Submitted);
        g->addWidget(question, 1, 0);
        g->addWidget(fraIsUlCUS84Submitted, 1, 1);
        add(NAMED(lblDetails), QStringLiteral("Details :"), fraExt);
        add(NAMED(txtDetails), fraExt);
        SetCaption(lblDetails, txtDetails);
        g->addWidget(lblDetails, 1, 2, Qt::AlignRight);
        g->addWidget(txtDetails, 1, 3);
        // Only column 3 stretches, so the details box takes whatever width is spare.
        g->setColumnStretch(3, 1);
    }
    root->addWidget(fraExt);

    // Common For All Schemes: number, caption, colon and input in each row.
    add(NAMED(frmCommonSchema), QStringLiteral("Common For All Schemes"), s);
    {
        auto* g = new QGridLayout(frmCommonSchema);
        g->setContentsMargins(10, 2, 10, 4);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(2);
        for (int row = 0; row < int(std::size(kItems)); ++row) {
            QWidget* input = nullptr;
            // txtCommonScheme(1) is made but hidden and left out of the grid, so the picker sits
            // in item ii's row while index 1 of the array still exists to hold the date as text.
            if (row == 1) {
                // Item ii: the date picker; the box under it keeps its date as text.
                add(NAMED(DTPAppllication), frmCommonSchema, QStringLiteral("dd-MM-yyyy"));
                addAt(NAMED(txtCommonScheme), 1, frmCommonSchema)->hide();
                input = DTPAppllication;
            } else if (row == 12) {
                input = yesNo(*this, NAMED(fraIsReservationCondition), NAMED(IsReservationCondition), frmCommonSchema);
            } else {
                // The index is the row, so item iii (row 2) is txtCommonScheme(2) and item xii
                // (row 11) is txtCommonScheme(11).
                input = addAt(NAMED(txtCommonScheme), row, frmCommonSchema);
            }
            Label* caption = labels.make(frmCommonSchema, QLatin1String(kItems[row].caption));
            // Long captions such as item ix wrap inside column 1 rather than widening the frame.
            caption->setWordWrap(true);
            SetCaption(caption, input);
            g->addWidget(labels.make(frmCommonSchema, QLatin1String(kItems[row].no)), row, 0);
            g->addWidget(caption, row, 1);
            g->addWidget(labels.make(frmCommonSchema, QStringLiteral(":")), row, 2);
            g->addWidget(input, row, 3);
        }
        // Column 1, the captions, takes the spare width, and inputs are never narrower than 150
        // pixels.
        g->setColumnStretch(1, 1);
        g->setColumnMinimumWidth(3, 150);
    }
    root->addWidget(frmCommonSchema);

    // Table For Special Dispense Scheme: the scheme's figure and its table.
    add(NAMED(fraTableForDispenseScheme), QStringLiteral("Table For Special Dispense Scheme"), s);
    {
        QVBoxLayout* v = frameBox(fraTableForDispenseScheme);
        auto* line = new QHBoxLayout;
        add(NAMED(lblSpecDispScheme), QString(), fraTableForDispenseScheme);
        add(NAMED(txtSpeDisScheme), fraTableForDispenseScheme);
        txtSpeDisScheme->setFixedWidth(230);
        SetCaption(lblSpecDispScheme, txtSpeDisScheme);
        line->addWidget(lblSpecDispScheme, 1);
        line->addWidget(txtSpeDisScheme);
        // The trailing stretch keeps the figure box at its fixed width next to its caption.
        line->addStretch(1);
        v->addLayout(line);
        add(NAMED(dgdSchemeDetails), fraTableForDispenseScheme);
        dgdSchemeDetails->setAccessibleName(fraTableForDispenseScheme->title());
        dgdSchemeDetails->setMinimumHeight(140);
        v->addWidget(dgdSchemeDetails, 1);
    }
    // Stretch factor 1 gives the table frame all extra height, so the grid grows with the window.
    root->addWidget(fraTableForDispenseScheme, 1);
    root->addStretch(0);

    // The order follows the screen: Yes comes before No in each pair, the picker takes item ii's
    // place, and the hidden box and the hidden Refresh button are left out.
    QList<QWidget*> order{cmbSchemaType, IsUlCUS84Submitted[1], IsUlCUS84Submitted[0], txtDetails,
                          txtCommonScheme[0], DTPAppllication};
    // Indexes 2 to 11 are items iii to xii.
    for (int i = 2; i <= 11; ++i)
        order << txtCommonScheme[i];
    order << IsReservationCondition[1] << IsReservationCondition[0] << txtSpeDisScheme << dgdSchemeDetails << cmdSave
          << cmdClose;
    setTabOrder(order);

    // The handlers are attached here, once every control they use has been made.
    wireHandlers();
    // With key preview on, the form's key handlers see each keystroke before the focused control
    // does.
    setKeyPreview(true);
}
