#pragma once

// The procedures behind the section labels.
namespace mdlProject {

// The application form goes to the top-left corner and shows its first page;
// intCurrentFormNo and the page bar stay as they are.
void GoToAnnexureA();

// The continuation goes to the top-left corner and shows its first tab; its
// label "    ANNEXURE - A " turns red, "    ANNEXURE - B" and
// "PAYMENT DETAILS" blue.
void StyleAnnexureACont();

// The mandatory checklist becomes 100 twips high (loaded for that if need
// be), the payment window's Annexure labels turn blue and its payment label
// red, and its area box takes the area allowed for development. A window
// the program does not have is passed over.
void StylePaymentSection();

} // namespace mdlProject
