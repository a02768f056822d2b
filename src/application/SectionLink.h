#pragma once

// The procedures behind the section labels.
namespace mdlProject {

// The application form goes to the top-left corner and shows its first page;
// intCurrentFormNo and the page bar stay as they are.
void GoToAnnexureA();

} // namespace mdlProject
