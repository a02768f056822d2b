#pragma once

#include "proposalfile/FieldSection.h"

#include <QString>

// The application form's sections of the proposal file, held once: for
// every section read by position its children in order with the controls
// each value comes from and goes back to. The write and read halves of each
// coding (ProposalSections.cpp) walk these tables, and the file check
// counts their children, so an element name, an order or a coding lives in
// one place. The order of the sections is the document's
// (proposalfile/ProposalDocument.h).
namespace proposalfile {

const FieldSection& SectionI();
const FieldSection& SectionII();
const FieldSection& SectionIII();
const FieldSection& SectionIV();
const FieldSection& SectionV();
const FieldSection& PaymentDetail();
const FieldSection& NAOrder();       // a block inside NTS
// ANNEXUREB, read by element name: its 57 elements in the order written. An
// element X comes from the text box "txt" + X or from the option array X,
// of the application form or (window given) of its continuation;
// Section9a3536 joins five parts of both windows.
const FieldSection& AnnexureB();

// PAYMENTDETAIL: the first 26 children come from the payment window's
// PayDetailText, the last 9 from PayDetail2Text.
inline constexpr int kPayDetailFields = 26;
inline constexpr int kPayDetail2Fields = 9;

// DOCCHKLIST: fourteen items "flag-from-to" joined by "#" (coded by
// application/DocCheckListRules.h: ItemText, ParseItem, PlaceItems); items
// 0 to 8 are the mandatory checklist's, 9 to 13 the conditional one's. Item
// i is Check1(i) with the page boxes txtDocPageNo(2i) and txtDocPageNo(2i+1).
inline constexpr int kChecklistItems = 14;
inline constexpr int kMandatoryItems = 9;
QString ChecklistWindow(int item);

// Discretion sections: the revised case has 19 rule rows of three values,
// the new case 15 values.
inline constexpr int kRevisedRules = 19;
inline constexpr int kNewCaseRules = 15;

} // namespace proposalfile
