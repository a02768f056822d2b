#pragma once

// The Annexure B section of the proposal file, built from the answers of the
// application form and its continuation (the element table is
// proposalfile::AnnexureB(), which the reader walks too).
namespace mdlProject {

// Replaces strAnnexureBXML by "<ANNEXUREB>", the 57 elements in their order,
// "</ANNEXUREB>": a Yes/No element as its digit, a text element as the box's
// text escaped once (blanks kept), Section9a3536 as five parts joined by "#".
// A window not yet loaded is loaded and gives its first values; hidden and
// disabled controls are written with what they hold.
void CreateAnnexureBXML();

} // namespace mdlProject
