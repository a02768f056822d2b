/*
 * Gives the land-record windows their shared look: a bold, enlarged title on a sunken panel, a
 * fixed-size button that shows a standard style icon, and a smaller hint line. Each function only
 * restyles the widget it is handed and keeps no state.
 */
#include "landrecords/LandRecordLayout.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QStyle>

namespace landlayout {

void MakeHeader(Label* title)
{
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    title->setFont(f);
    title->setMinimumHeight(26);
    title->setFrameShape(QFrame::Panel);
    title->setFrameShadow(QFrame::Sunken);
    ctl::SetForeColor(title, 0x800000);
}

void MakePictureButton(CommandButton* button, Picture picture, const QString& toolTip)
{
    QStyle* style = QApplication::style();
    QStyle::StandardPixmap pixmap = QStyle::SP_DialogSaveButton;
    switch (picture) {
    case Picture::Save: pixmap = QStyle::SP_DialogSaveButton; break;
    case Picture::Close: pixmap = QStyle::SP_DialogCloseButton; break;
    case Picture::Reset: pixmap = QStyle::SP_BrowserReload; break;
    }
    button->setIcon(style->standardIcon(pixmap));
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(33, 25);   // 495 x 375 twips
    button->setToolTip(toolTip);
    // The tool tip may carry blanks at its ends, as " Reset 7/12 Information " does, so they are
    // trimmed before it becomes the name a screen reader announces.
    button->setAccessibleName(toolTip.trimmed());
}

void MakeHint(Label* hint)
{
    QFont f = hint->font();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    hint->setFont(f);
    ctl::SetForeColor(hint, 0x800000);
}

} // namespace landlayout
