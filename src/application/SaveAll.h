#pragma once

// The save-all sequence of File > Save and File > Save As: asks every
// section owner, in a fixed order, to turn what its window holds into its
// text, then lets the application form assemble and write the proposal file.
namespace mdlProject {

// The owners are reached by name (forms::Call); an owner that is not part
// of the program is passed over, and the section it would rebuild keeps
// what it holds. The sequence stops without a message of its own when the
// payment save is refused or a checklist save leaves its text empty (those
// windows have said why); a step that fails is reported once; in both cases
// no file is written.
void SaveAll();

} // namespace mdlProject
