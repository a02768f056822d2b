// The new-case discretion window's controls and Tab order; its procedures
// are in frmDiscretionNewCase.cpp.

#include "application/frmDiscretionNewCase.h"

#include "application/DiscretionRules.h"
#include "shell/PageRows.h"

#include <QGridLayout>

void frmDiscretionNewCase::createControls(QWidget* s)
{
    QWidget* table = buildWindow(s, 250);
    add(NAMED(lblHeadNo), QStringLiteral("No."), table);
    add(NAMED(lblHeadRule), QStringLiteral("Rule"), table);
    add(NAMED(lblHeadRemarks), QStringLiteral("Architect Remarks"), table);
    headings({lblHeadNo, lblHeadRule, lblHeadRemarks});

    QList<QWidget*> order;
    // One row is made per entry of discretion::NewCaseRules, so that list sets how many remark
    // boxes exist.
    const QStringList& rules = discretion::NewCaseRules();
    for (int i = 0; i < rules.size(); ++i) {
        Label* no = addAt(NAMED(lblNo), i, QString::number(i + 1), table);
        Label* rule = addAt(NAMED(lblRule), i, rules[i], table);
        TextBox* remark = addAt(NAMED(txtRule), i, table);
        // Integer division makes the minimum width 594 pixels.
        remark->setMinimumWidth(8910 / 15);
        layout::SetCaption(rule, remark);
        // Grid rows start at i + 1, leaving row 0 above the first rule.
        grid()->addWidget(no, i + 1, 0);
        grid()->addWidget(rule, i + 1, 1);
        grid()->addWidget(remark, i + 1, 2);
        order << remark;
    }
    // Tab visits the remarks in rule order and then Command5 and Command9.
    order << Command5 << Command9;
    setTabOrder(order);
}
