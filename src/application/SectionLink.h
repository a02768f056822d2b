#pragma once

#include "platform/Form.h"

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

// The three section links of a window's hidden header bar, made into the
// bar and wired: "    ANNEXURE - A " shows the application form at its
// first page, "    ANNEXURE - B" does nothing, "PAYMENT DETAILS" styles and
// shows the payment window.
void AddSectionLinks(Form& form, Frame* bar, Label*& annexureA, const QString& annexureAName, Label*& annexureB,
                     const QString& annexureBName, Label*& payment, const QString& paymentName);

} // namespace mdlProject
