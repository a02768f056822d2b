// The page navigator's controls; its handlers are in frmReportNav.cpp.

#include "reports/frmReportNav.h"

#include "platform/Twips.h"

namespace {

// Each twip coordinate is converted to pixels on its own, the same way as in frmPrint.cpp.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips::ToPixels(left), twips::ToPixels(top), twips::ToPixels(width), twips::ToPixels(height));
}

QFont verdana(QFont base, double points, bool bold)
{
    // DejaVu Sans is used where Verdana is missing. Size and weight are set on the given base
    // font, so its other attributes are kept.
    base.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    base.setPointSizeF(points);
    base.setBold(bold);
    return base;
}

} // namespace

void frmReportNav::createControls(QWidget* s)
{
    add(NAMED(Frame11), QString(), s, false);
    // The strip sits at the foot of the 15045 x 10095 client area: its top of 9630 plus its height
    // of 405 gives 10035, inside the 10095.
    Frame11->setGeometry(twipsRect(5190, 9630, 4680, 405));

    struct Button {
        int index;            // in cmdFormNo; -1 for First and Last
        const char* caption;
        QRect place;          // twips, inside the strip
    };
    add(NAMED(cmdNavPrev), QStringLiteral("First"), Frame11);
    cmdNavPrev->setGeometry(twipsRect(45, 15, 975, 350));
    cmdNavPrev->setFont(verdana(cmdNavPrev->font(), 9, false));
    // Buttons 1 to 5 are 420 twips wide and run from 1065 to 3180, where Last begins. Button 6
    // sits at 0, 5, over First.
    static const Button kPages[] = {
        {0, "1", QRect(1065, 15, 420, 350)}, {1, "2", QRect(1485, 15, 420, 350)},
        {2, "3", QRect(1905, 15, 420, 350)}, {3, "4", QRect(2325, 15, 420, 350)},
        {4, "5", QRect(2760, 15, 420, 350)}, {5, "6", QRect(0, 5, 420, 360)},
    };
    for (const Button& b : kPages) {
        CommandButton* button = addAt(NAMED(cmdFormNo), b.index, QString::fromLatin1(b.caption), Frame11);
        button->setGeometry(twipsRect(b.place.x(), b.place.y(), b.place.width(), b.place.height()));
        button->setFont(verdana(button->font(), 9.75, true));
        // Accessible names count pages from 1, so index 0 reads Page 1.
        button->setAccessibleName(QStringLiteral("Page %1").arg(b.index + 1));
    }
    add(NAMED(cmdNavNext), QStringLiteral("Last"), Frame11);
    cmdNavNext->setGeometry(twipsRect(3180, 15, 975, 350));
    cmdNavNext->setFont(verdana(cmdNavNext->font(), 9, false));

    // Page 6 has a button that no one can press.
    cmdFormNo[5]->hide();
    cmdFormNo[5]->setEnabled(false);
    // Page 1's button starts in the system menu colour.
    ctl::SetBackColor(cmdFormNo[0], 0x80000004);

    // The hidden, disabled sixth button is placed last in the tab order; while hidden and disabled
    // it takes no focus.
    setTabOrder({cmdNavPrev, cmdFormNo[0], cmdFormNo[1], cmdFormNo[2], cmdFormNo[3], cmdFormNo[4], cmdNavNext,
                 cmdFormNo[5]});

    cmdNavPrev->Click = [this] { cmdNavPrev_Click(); };
    cmdNavNext->Click = [this] { cmdNavNext_Click(); };
    // i is captured by value, so each button passes its own index.
    for (int i : cmdFormNo.indexes())
        cmdFormNo[i]->Click = [this, i] { cmdFormNo_Click(i); };
    // The filter lets eventFilter see releases and double-clicks on the surface, and these drive
    // Form_Click and Form_DblClick.
    s->installEventFilter(this);
}
