#pragma once

#include "platform/FileDialogService.h"

// The open and save dialogs of proposal files.
namespace mdlProject {

// Title "Select Proposals Path", default extension "xml", filter
// "xml File(s) (*.xml)", proposed name "*.xml".
void SetProposalDialog(CommonDialog& dialog);

// The chosen file, without blanks at its ends; empty when the dialog was
// cancelled (the name came back empty or still "*.xml", in any letter case).
QString ChosenProposalFile(const CommonDialog& dialog);

} // namespace mdlProject
