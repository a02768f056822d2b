// The checklist windows' controls and Tab order. Their handlers are in
// frmDocCheckList.cpp.

#include "application/frmDocCheckList.h"

#include "application/SectionLink.h"
#include "shell/PageRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace layout;

// The three frame pointers stay null until their builder runs, so each builder is called just
// before its frame is added to the column. The stretch at the end keeps the frames packed at the
// top when the window grows.
void DocCheckListForm::createControls(QWidget* s)
{
    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(8);
    buildHeader(s);
    root->addWidget(fraHead);
    root->addWidget(Frame29);
    buildDocuments(s);
    root->addWidget(fraDetails);
    root->addStretch(1);

    // These run only after both builders, because the Tab order reads the Check1 and txtDocPageNo
    // entries that buildDocuments creates.
    wireHandlers();
    setTabOrderOfWindow();
    setKeyPreview(true);
}

void DocCheckListForm::buildHeader(QWidget* s)
{
    add(NAMED(fraHead), QString(), s);
    add(NAMED(Label11), m_variant.title, fraHead);
    add(NAMED(Command5), QStringLiteral("Print"), fraHead);
    Command5->setToolTip(QStringLiteral("Print Particulars of Development"));
    add(NAMED(Command9), QStringLiteral("Close"), fraHead);
    Command9->setToolTip(QStringLiteral("Close"));
    HeaderBar(fraHead, Label11, {Command5, Command9});

    // The second bar: nothing shows it, so its buttons and section links
    // are reached only by code.
    add(NAMED(Frame29), QString(), s);
    auto* bar = new QHBoxLayout(Frame29);
    for (CommandButton* b : {add(NAMED(cmdPrevious), QString(), Frame29), add(NAMED(cmdSave), QStringLiteral("Save"), Frame29),
                             add(NAMED(cmdNext), QString(), Frame29), add(NAMED(cmdClose), QString(), Frame29),
                             add(NAMED(cmdSaveALL), QString(), Frame29)})
        bar->addWidget(b);
    // The hints take the next free Label1 indices. buildHeader runs before buildDocuments, so the
    // hints become Label1(0) to Label1(2) and the column headings Label1(3) to Label1(5).
    for (const char* hint : {"Move to previous form", "Save Proposal infomation", "Move to next form"})
        bar->addWidget(addAt(NAMED(Label1), Label1.count(), QString::fromLatin1(hint), Frame29));
    mdlProject::AddSectionLinks(*this, Frame29, NAMED(lblAnnextureA), NAMED(lblAnnexureB), NAMED(lblPayment));
    Frame29->hide();
}

void DocCheckListForm::buildDocuments(QWidget* s)
{
    add(NAMED(fraDetails), QString(), s);
    auto* grid = new QGridLayout(fraDetails);
    grid->setContentsMargins(14, 12, 14, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(9);
    grid->setColumnStretch(0, 1);

    // Row 0 holds the headings; documents start at row 1.
    int r = 0;
    const QStringList headings{QStringLiteral("Document Name"), QStringLiteral("Page From"), QStringLiteral("Page To")};
    for (int c = 0; c < headings.size(); ++c) {
        Label* h = addAt(NAMED(Label1), Label1.count(), headings[c], fraDetails);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        grid->addWidget(h, r, c, c == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
    ++r;

    // Every check box and its two page boxes; only the window's own
    // documents are laid out and shown.
    for (int k = 0; k < m_variant.checkBoxes; ++k) {
        // QStringList::value gives an empty string past the list's end, so a check box beyond the
        // captions gets no text rather than failing.
        const QString caption = m_variant.captions.value(k);
        CheckBox* check = addAt(NAMED(Check1), k, caption, fraDetails);
        // Document k's From box is entry 2k and its To box 2k+1; for example, document 9 uses
        // boxes 18 and 19.
        TextBox* from = addAt(NAMED(txtDocPageNo), 2 * k, fraDetails);
        TextBox* to = addAt(NAMED(txtDocPageNo), 2 * k + 1, fraDetails);
        from->setAccessibleName(caption + QStringLiteral(" Page From"));
        to->setAccessibleName(caption + QStringLiteral(" Page To"));
        for (TextBox* box : {from, to}) {
            box->setFixedWidth(90);
            box->setAlignment(Qt::AlignRight);
        }
        // r only advances for shown documents, so they are packed without gaps. With firstDocument
        // 9 and lastDocument 13, those documents fill rows 1 to 5.
        if (k >= m_variant.firstDocument && k <= m_variant.lastDocument) {
            grid->addWidget(check, r, 0);
            grid->addWidget(from, r, 1);
            grid->addWidget(to, r, 2);
            ++r;
        } else {
            // Unshown documents are still created, so every array index stays equal to k (or 2k,
            // 2k+1) in both windows.
            for (QWidget* w : {static_cast<QWidget*>(check), static_cast<QWidget*>(from), static_cast<QWidget*>(to)})
                w->hide();
        }
    }

    // The four icons of the detail editors: hidden, nothing shows them.
    for (int i = 0; i < 4; ++i) {
        // Indices 0 to 3 are the Index values Image1_Click tells apart.
        Picture* icon = addAt(NAMED(Image1), i, fraDetails, ControlKind::Image);
        icon->setToolTip(QStringLiteral("Click Here to add the Details"));
        icon->hide();
    }
}

void DocCheckListForm::setTabOrderOfWindow()
{
    QList<QWidget*> order;
    // Each shown document contributes its check box, then its From and To boxes. Hidden documents
    // and the hidden bar's buttons are left out of the cycle.
    for (int k = m_variant.firstDocument; k <= m_variant.lastDocument; ++k)
        order << Check1[k] << txtDocPageNo[2 * k] << txtDocPageNo[2 * k + 1];
    order << Command5 << Command9;
    setTabOrder(order);
}
