/*
 * Builds and colours the page bar shared by the application form and its continuation. Build
 * registers a borderless frame holding Previous, nine page buttons at indexes 0 to 8 captioned "1"
 * to "9", and Next, all through the form's add calls. Colour then marks one index as current, so
 * it needs the buttons Build registered.
 */
#include "application/PageBar.h"

#include "shell/mdlProject.h"

#include <QHBoxLayout>

namespace pagebar {

void Build(Form& form, QWidget* parent, Frame*& frame, const QString& frameName, CommandButton*& previous,
           const QString& previousName, ControlArray<CommandButton>& pages, const QString& pagesName,
           CommandButton*& next, const QString& nextName)
{
    form.add(frame, frameName, QString(), parent, false);
    auto* bar = new QHBoxLayout(frame);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(3);
    bar->addWidget(form.add(previous, previousName, QStringLiteral("Previous"), frame));
    // Nine buttons are made: index i is captioned i + 1 and announced as "Page i + 1".
    for (int i = 0; i <= 8; ++i) {
        CommandButton* b = form.addAt(pages, pagesName, i, QString::number(i + 1), frame);
        b->setFixedSize(30, 28);
        b->setAccessibleName(QStringLiteral("Page %1").arg(i + 1));
        bar->addWidget(b);
    }
    // Button "9" is created and registered but hidden, so index 8 exists in the array without
    // being offered.
    pages[8]->hide();
    bar->addWidget(form.add(next, nextName, QStringLiteral("Next"), frame));
}

void Colour(const ControlArray<CommandButton>& pages, int current)
{
    for (int i : pages.indexes()) {
        CommandButton* b = pages[i];
        // A current value of 2 highlights the button captioned "3". An index that matches no
        // button leaves every button in the window colour.
        ctl::SetBackColor(b, i == current ? mdlProject::HeaderBackColor : mdlProject::FormBackColor);
        QFont font = b->font();
        font.setBold(i == current);
        b->setFont(font);
    }
}

} // namespace pagebar
