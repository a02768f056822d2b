/*
 * Prepares the proposal file dialog and reads its answer back, treating a name still left as the
 * "*.xml" placeholder as no choice.
 */
#include "shell/ProposalDialog.h"

#include "platform/Convert.h"

namespace mdlProject {

void SetProposalDialog(CommonDialog& dialog)
{
    dialog.DialogTitle = QStringLiteral("Select Proposals Path");
    dialog.DefaultExt = QStringLiteral("xml");
    dialog.Filter = QStringLiteral("xml File(s) (*.xml)");
    dialog.FileName = QStringLiteral("*.xml");
}

QString ChosenProposalFile(const CommonDialog& dialog)
{
    const QString name = convert::TrimBlanks(dialog.FileName);
    // The name is trimmed before this comparison, so " *.xml " also counts as the placeholder.
    if (name.compare(QLatin1String("*.xml"), Qt::CaseInsensitive) == 0)
        return QString();
    return name;
}

} // namespace mdlProject
