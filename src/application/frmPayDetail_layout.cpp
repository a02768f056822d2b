// The payment window's controls, fee rows and Tab order. Its handlers are
// in frmPayDetail.cpp.

#include "application/frmPayDetail.h"

#include "application/SectionLink.h"
#include "shell/PageRows.h"
#include "shell/RuleRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace layout;

namespace {

// Fixed width of every fee box and of the grand total box, set through the box helper in
// buildFees.
constexpr int kBoxWidth = 130;

// Copies the widget's own font and turns only bold on, so the family and size it already had are
// kept.
void boldFont(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

} // namespace

// The order of these steps matters. buildFees must run before buildPayment, because buildPayment
// numbers its labels after the last Label1 index that buildFees took. wireHandlers and
// setTabOrderOfWindow come last because they use the member pointers that the build steps fill.
void frmPayDetail::createControls(QWidget* s)
{
    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(8);
    buildHeader(s);
    root->addWidget(fraHead);
    root->addWidget(Frame29);
    buildFees(s);
    root->addWidget(frmPayDet);
    buildPayment(s, root);
    // The stretch takes the spare height, so the bars, fees and payment rows stay packed at the
    // top of the window.
    root->addStretch(1);

    wireHandlers();
    setTabOrderOfWindow();
    setKeyPreview(true);
}

void frmPayDetail::buildHeader(QWidget* s)
{
    add(NAMED(fraHead), QString(), s);
    // The title takes Label1 index 0. buildFees therefore numbers its labels from 1, and
    // buildPayment relies on this index to find a last index.
    Label* title = addAt(NAMED(Label1), 0, QStringLiteral("Payment"), fraHead);
    add(NAMED(Command5), QStringLiteral("Print"), fraHead);
    Command5->setToolTip(QStringLiteral("Print Particulars of Development"));
    add(NAMED(Command9), QStringLiteral("Close"), fraHead);
    Command9->setToolTip(QStringLiteral("Close"));
    HeaderBar(fraHead, title, {Command5, Command9});

    // The second bar: nothing shows it, so its buttons and section links
    // are reached only by code.
    add(NAMED(Frame29), QString(), s);
    auto* bar = new QHBoxLayout(Frame29);
    // The six buttons go onto the bar in this order. Only Print and Save get a caption; the others
    // are added with an empty caption.
    for (CommandButton* b : {add(NAMED(cmdPrint), QStringLiteral("Print"), Frame29),
                             add(NAMED(cmdPrevious), QString(), Frame29), add(NAMED(cmdSave), QStringLiteral("Save"), Frame29),
                             add(NAMED(cmdNext), QString(), Frame29), add(NAMED(cmdClose), QString(), Frame29),
                             add(NAMED(cmdSaveALL), QString(), Frame29)})
        bar->addWidget(b);
    mdlProject::AddSectionLinks(*this, Frame29, NAMED(lblAnnextureA), NAMED(lblAnnexureB), NAMED(lblPayment));
    Frame29->hide();
}

void frmPayDetail::buildFees(QWidget* s)
{
    add(NAMED(frmPayDet), QString(), s);
    auto* grid = new QGridLayout(frmPayDet);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    // Column 0 holds the captions: it takes all spare width and is at least 300 wide, while the
    // boxes in columns 1 to 3 keep kBoxWidth.
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(0, 300);
    int r = 0;
    // Each label() call takes the next index, so Label1 follows creation order. The four column
    // headings are 1 to 4, "A . Scrutiny Fees" is 5, and its first row caption is 6.
    int nextLabel = 1;
    auto label = [&](const QString& text) { return addAt(NAMED(Label1), nextLabel++, text, frmPayDet); };

    const QStringList headings{QStringLiteral(" Description"), QStringLiteral("Total Area "), QStringLiteral("Rate"),
                               QStringLiteral("Amount")};
    for (int c = 0; c < headings.size(); ++c) {
        Label* h = label(headings[c]);
        boldFont(h);
        // Only the Description heading is left-aligned; the other three sit centred over their box
        // columns.
        grid->addWidget(h, r, c, c == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
    ++r;

    // A heading spans all four columns and moves r on by one. Hidden headings still take their
    // grid row number.
    auto heading = [&](const char* text, bool shown) {
        Label* h = label(QString::fromLatin1(text));
        boldFont(h);
        grid->addWidget(h, r++, 0, 1, 4);
        h->setVisible(shown);
    };
    // The accessible name comes from the row caption, because only the area box has the caption as
    // its buddy. The rate and amount boxes are told apart by the " Rate" and " Amount" suffixes.
    auto box = [&](TextBox*& member, const QString& name, const QString& accessible) {
        add(member, name, frmPayDet);
        member->setFixedWidth(kBoxWidth);
        member->setAccessibleName(accessible);
        return member;
    };
    // One row: its caption is the area box's buddy, the rate and amount
    // boxes are named after it.
    auto row = [&](const char* caption, TextBox*& area, const QString& areaName, TextBox*& rate,
                   const QString& rateName, TextBox*& amount, const QString& amountName, bool shown) {
        const QString text = QString::fromLatin1(caption);
        Label* l = label(text);
        grid->addWidget(l, r, 0);
        grid->addWidget(box(area, areaName, text), r, 1);
        grid->addWidget(box(rate, rateName, text + QStringLiteral(" Rate")), r, 2);
        grid->addWidget(box(amount, amountName, text + QStringLiteral(" Amount")), r, 3);
        SetCaption(l, area);
        // Only area and rate take Decimal keys; the amount box is disabled further down and
        // written by the program.
        SetKeys(area, Decimal);
        SetKeys(rate, Decimal);
        for (QWidget* w : {static_cast<QWidget*>(l), static_cast<QWidget*>(area), static_cast<QWidget*>(rate),
                           static_cast<QWidget*>(amount)})
            w->setVisible(shown);
        ++r;
    };
    // A fee typed as one value, in the amount column.
    auto single = [&](const char* caption, TextBox*& fee, const QString& name) {
        Label* l = label(QString::fromLatin1(caption));
        grid->addWidget(l, r, 0);
        grid->addWidget(box(fee, name, l->text()), r, 3);
        SetCaption(l, fee);
        SetKeys(fee, Decimal);
        l->hide();
        fee->hide();
        ++r;
    };

    heading("A . Scrutiny Fees  ", true);
    row("Total Residential FSI", NAMED(txtScrutinyRArea), NAMED(txtScrutinyRRate), NAMED(txtScrutinyRAmount), true);
    row("Total Commercial FSI", NAMED(txtScrutinyCArea), NAMED(txtScrutinyCRate), NAMED(txtScrutinyCAmount), true);
    row("Total Industrial FSI", NAMED(txtScrutinyIndArea), NAMED(txtScrutinyINDRate), NAMED(txtScrutinyINDAmount),
        true);
    heading("B . Scrutiny Fees  (Subdivision/Amalgamation)", true);
    row("Total area of plot (Residential use)", NAMED(txtScrutinyRArea2), NAMED(txtScrutinyRRate2),
        NAMED(txtScrutinyRAmount2), true);
    row("Total area of plot (Commercial use)", NAMED(txtScrutinyCArea2), NAMED(txtScrutinyCRate2),
        NAMED(txtScrutinyCAmount2), true);
    row("Total area of plot (Industrial use)", NAMED(txtScrutinyIndArea2), NAMED(txtScrutinyINDRate2),
        NAMED(txtScrutinyINDAmount2), true);

    // Laid out but never shown.
    single("E . Other", NAMED(txtOther));
    single("B . Compound Wall Fees", NAMED(txtCompoundFees));
    heading("C . Development Permission Fees", false);
    row("Total Residential FSI", NAMED(txtArea), NAMED(txtRate), NAMED(txtTotal), false);
    row("Total Commercial FSI", NAMED(txtDevAreaC), NAMED(txtDevRateC), NAMED(txtDevAmtC), false);
    row("Total Industrial FSI", NAMED(txtDevAreaI), NAMED(txtDevRateI), NAMED(txtDevAmtI), false);

    // An empty row at least 6 pixels high separates the last fee row from the total.
    grid->setRowMinimumHeight(r++, 6);
    Label* total = label(QStringLiteral("TOTAL AMOUNT :"));
    boldFont(total);
    // The caption spans columns 0 to 2 and is right-aligned, so it ends just beside the total box
    // in column 3.
    grid->addWidget(total, r, 0, 1, 3, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(box(txtGrandTotal, QStringLiteral("txtGrandTotal"), total->text()), r, 3);
    SetCaption(total, txtGrandTotal);
    boldFont(txtGrandTotal);

    // The program alone writes the amounts and the total; they stay as
    // readable as the boxes the user types into.
    QList<TextBox*> written{txtGrandTotal};
    // This includes the amount box of every row that feeRows() returns, hidden ones too.
    for (const FeeRow& fee : feeRows())
        written << fee.amount;
    for (TextBox* b : written) {
        b->setEnabled(false);
        b->setAlignment(Qt::AlignRight);
        QPalette pal = b->palette();
        // The disabled text colour is set to the active text colour, so the disabled boxes do not
        // grey their figures. The DisabledBack colour alone marks them as read-only.
        pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
        b->setPalette(pal);
        ctl::SetBackColor(b, rules::DisabledBack);
    }
}

void frmPayDetail::buildPayment(QWidget* s, QBoxLayout* root)
{
    add(NAMED(frmPayMode), QStringLiteral("Mode of Payment :"), s);
    auto* mode = new QHBoxLayout(frmPayMode);
    mode->setContentsMargins(12, 6, 12, 8);
    mode->setSpacing(18);
    // Draft is laid out like the other two options but hidden at once, so only Cash and Pay Order
    // can be seen.
    for (OptionButton* b : {add(NAMED(OptCash), QStringLiteral("Cash"), frmPayMode),
                            add(NAMED(OptCheque), QStringLiteral("Pay Order"), frmPayMode),
                            add(NAMED(OptDraft), QStringLiteral("Draft"), frmPayMode)})
        mode->addWidget(b);
    mode->addStretch(1);
    OptDraft->hide();
    frmPayMode->setAccessibleName(QStringLiteral("Mode of Payment"));
    // The Maximum horizontal policy keeps the mode frame at its natural width, so the bank frame
    // can sit right beside it.
    frmPayMode->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);

    add(NAMED(frmChequeDetail), QStringLiteral("Bank Detail :"), s);
    auto* bank = new QGridLayout(frmChequeDetail);
    bank->setContentsMargins(12, 6, 12, 8);
    bank->setHorizontalSpacing(8);
    bank->setVerticalSpacing(6);
    bank->setColumnStretch(2, 1);
    // Numbering continues after the highest index so far, so the labels here never reuse one from
    // the fees. last() needs a non-empty array, which the header title (index 0) guarantees.
    int next = Label1.indexes().last() + 1;
    int r = 0;
    // Each field gets a "*" marker in column 0, its caption in column 1, and its box in column 2,
    // the column that stretches.
    auto field = [&](Label* caption, TextBox*& member, const QString& name) {
        Label* star = addAt(NAMED(Label1), next++, QStringLiteral("*"), frmChequeDetail);
        ctl::SetForeColor(star, MarkerColor);
        add(member, name, frmChequeDetail);
        member->setMinimumWidth(260);
        bank->addWidget(star, r, 0);
        bank->addWidget(caption, r, 1);
        bank->addWidget(member, r, 2);
        SetCaption(caption, member);
        ++r;
    };
    field(add(NAMED(lblName), QStringLiteral("Pay Order No"), frmChequeDetail), NAMED(txtChqDraftNo));
    // The caption's addAt runs as an argument, before field's body takes its own index for the
    // star. So if next is 20 here, "Bank Name" gets 20 and its star 21.
    field(addAt(NAMED(Label1), next++, QStringLiteral("Bank Name"), frmChequeDetail), NAMED(txtBankNm));
    field(addAt(NAMED(Label1), next++, QStringLiteral("Branch Name"), frmChequeDetail), NAMED(txtBranchNm));

    // The date caption and picker belong to the window surface itself, not to a frame. They get a
    // row of their own below.
    Label* dateCaption = addAt(NAMED(Label1), next++, QStringLiteral("Payment Date"), s);
    add(NAMED(DTPicker1), s);
    DTPicker1->setMinimumWidth(130);
    SetCaption(dateCaption, DTPicker1);

    // The mode and bank frames sit side by side, aligned top-left. The trailing stretch keeps them
    // from widening.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    bottom->addWidget(frmPayMode, 0, Qt::AlignTop | Qt::AlignLeft);
    bottom->addWidget(frmChequeDetail, 0, Qt::AlignTop | Qt::AlignLeft);
    bottom->addStretch(1);
    root->addLayout(bottom);
    auto* date = new QHBoxLayout;
    date->setContentsMargins(4, 0, 0, 0);
    date->addWidget(dateCaption);
    date->addWidget(DTPicker1);
    date->addStretch(1);
    root->addLayout(date);
}

void frmPayDetail::setTabOrderOfWindow()
{
    QList<QWidget*> order;
    // Hidden and disabled boxes cannot take the focus in Qt, so Tab in practice goes from area to
    // rate to the next row's area. The amount boxes and the unseen rows are passed over.
    for (const FeeRow& fee : feeRows())
        order << fee.area << fee.rate << fee.amount;
    order << txtOther << txtCompoundFees << txtGrandTotal << OptCash << OptCheque << OptDraft << txtChqDraftNo
          << txtBankNm << txtBranchNm << DTPicker1 << Command5 << Command9;
    setTabOrder(order);
}
