// The revised-case discretion window's controls and Tab order; its handlers
// and procedures are in frmDiscretionrevisedCase.cpp.

#include "application/frmDiscretionrevisedCase.h"

#include "application/DiscretionRules.h"
#include "platform/Convert.h"
#include "shell/PageRows.h"

#include <QGridLayout>

void frmDiscretionrevisedCase::createControls(QWidget* s)
{
    // Integer division gives 180 for buildWindow.
    QWidget* table = buildWindow(s, 2700 / 15);
    add(NAMED(lblHeadNo), QStringLiteral("No."), table);
    add(NAMED(lblHeadItem), QStringLiteral("(A) Amendments in revised drawing"), table);
    add(NAMED(lblHeadB), QStringLiteral("(B) Details/areas in Revised drawing"), table);
    add(NAMED(lblHeadC), QStringLiteral("(C)Details/areas in sanctioned drawing"), table);
    add(NAMED(lblHeadD), QStringLiteral("(D)Architect\u2019s Remarks for discretion"), table);
    headings({lblHeadNo, lblHeadItem, lblHeadB, lblHeadC, lblHeadD});

    QList<QWidget*> order;
    // One row is made per entry of discretion::RevisedCaseItems, which sets the size of all five
    // arrays.
    const QStringList& items = discretion::RevisedCaseItems();
    for (int i = 0; i < items.size(); ++i) {
        Label* no = addAt(NAMED(lblNo), i, QString::number(i + 1), table);
        Label* item = addAt(NAMED(lblRule), i, items[i], table);
        TextBox* b = addAt(NAMED(txtRule), i, table);
        TextBox* c = addAt(NAMED(txtRuleC), i, table);
        TextBox* d = addAt(NAMED(txtRuleD), i, table);
        // Columns B and C are fixed at 178 pixels (2670 / 15); column D has a minimum of 280.
        b->setFixedWidth(2670 / 15);
        c->setFixedWidth(2670 / 15);
        d->setMinimumWidth(4200 / 15);
        layout::SetCaption(item, b);
        // Only column B gets the item label as its caption. Columns C and D get accessible names
        // built from the trimmed item text, so an item "Height" gives "Height (C) in sanctioned
        // drawing".
        const QString caption = convert::TrimBlanks(items[i]);
        c->setAccessibleName(caption + QStringLiteral(" (C) in sanctioned drawing"));
        d->setAccessibleName(caption + QStringLiteral(" (D) remarks"));
        grid()->addWidget(no, i + 1, 0);
        grid()->addWidget(item, i + 1, 1);
        grid()->addWidget(b, i + 1, 2);
        grid()->addWidget(c, i + 1, 3);
        grid()->addWidget(d, i + 1, 4);
        // Tab runs across each row through B, C and D before moving down.
        order << b << c << d;
    }
    order << Command5 << Command9;
    setTabOrder(order);
    // Handlers are attached only after the boxes they index exist.
    wireHandlers();
}
