#pragma once

#include <QStringList>

// The save-all sequence of File > Save and File > Save As: asks every
// section owner, in a fixed order, to turn what its window holds into its
// text, then lets the application form assemble and write the proposal file.
namespace mdlProject {

// The owners are reached by name (forms::Call); a step whose procedure is
// not registered fails like any other step. The sequence stops without a message of its own when the
// payment save is refused or a checklist save leaves its text empty (those
// windows have said why); a step that fails is reported once; in both cases
// no file is written.
void SaveAll();

// The steps in their order, as "owner.procedure".
QStringList SaveAllSteps();

} // namespace mdlProject
