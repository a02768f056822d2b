#pragma once

#include <array>

// The ULC scrutiny section ULCORDER-SCRUTINY of the proposal file, as
// tables the writer and the reader both walk. Inside NTS it reads:
//
//   <ULCORDER-SCRUTINY>
//     <DOCCONTROLLINGOWNERSHIP>1</...>      1 the 7/12 extract, 2 the property card
//     <NOOFEXTRACT>N</NOOFEXTRACT>
//     <EXTRACT-n DOCTYPE = '712' >          n = 1..N; 'PRC' for the property cards, after the 7/12 extracts
//       <AREADIVISION>Name#Area#DocStatus</AREADIVISION>
//       <ULCORDER>Name#ULCOrderSelection#OrderNo#Remarks</ULCORDER>
//       <ULC-US-84>nine header values, or nothing</ULC-US-84>
//       <NO-OF-PLOT>m</NO-OF-PLOT>
//       <US-84-PLOT-r>fifteen plot values</US-84-PLOT-r>   r = 1..m
//       <ULC-US-20a1>17 header values each followed by "#", then 7 pairs
//                    FLD2^FLD3 joined by "#"; or nothing</ULC-US-20a1>
//       <ULC-US-22>FLD1#FLD2</ULC-US-22>
//     </EXTRACT-n>
//   </ULCORDER-SCRUTINY>
//
// Values are joined by "#" in the order of the columns below; no value may
// hold "#" or "^" (the ULC windows refuse both).
namespace ulcsection {

inline constexpr const char* kSection = "ULCORDER-SCRUTINY";
inline constexpr const char* kDocControl = "DOCCONTROLLINGOWNERSHIP";
inline constexpr const char* kNoOfExtract = "NOOFEXTRACT";
inline constexpr const char* kExtract = "EXTRACT-";
inline constexpr const char* kDocType = "DOCTYPE";    // the block's attribute: "712" or "PRC"
inline constexpr const char* kDocType712 = "712";
inline constexpr const char* kDocTypeCard = "PRC";
inline constexpr const char* kArea = "AREADIVISION";
inline constexpr const char* kOrder = "ULCORDER";
inline constexpr const char* kUS84 = "ULC-US-84";
inline constexpr const char* kNoOfPlot = "NO-OF-PLOT";
inline constexpr const char* kPlot = "US-84-PLOT-";
inline constexpr const char* kUS20a1 = "ULC-US-20a1";
inline constexpr const char* kUS22 = "ULC-US-22";

// The order windows show the values of ULC-US-84, of the 20(a)(1) header
// and of ULC-US-22 in one-line boxes, which hold this many characters.
inline constexpr int kOrderBoxLength = 32767;

// rsAreaDivision (Area is a number).
inline constexpr std::array<const char*, 3> kAreaColumns{"Name", "Area", "DocStatus"};
// rsULCDetails (Details is never written).
inline constexpr std::array<const char*, 4> kOrderColumns{"Name", "ULCOrderSelection", "OrderNo", "Remarks"};
// rsUS84 (NoOfPlots travels as NO-OF-PLOT).
inline constexpr std::array<const char*, 9> kUS84Columns{
    "CaseNo", "ResultDate", "AppName", "AppAddress", "TotalAreaUnderOwnerShip", "AreaDeduction", "GreenBelt",
    "Surplus", "Survey"};
// rsUS84Table (the row number No is the plot's place).
inline constexpr std::array<const char*, 15> kPlotColumns{
    "Village",   "Taluka",     "SrNo",      "TotalArea", "ResrvType",    "ResArea",      "GreenBelt", "RoadWideing",
    "ResrvArea", "NetDevArea", "UnDevArea", "OpenSpace", "Recreational", "areaRemained", "Surplus"};
// rsULCUS20a1.
inline constexpr std::array<const char*, 17> kUS20a1Columns{
    "TypeOfScheme", "AMGSubmitted", "Details", "i",  "ii", "iii",       "iv",      "v",       "vi",
    "vii",          "viii",         "ix",      "x",  "xi", "xii",       "Condition", "SpecDisc"};
// rsSchemeFLD2 and rsSchemeFLD3: one figure column per scheme row.
inline constexpr std::array<const char*, 7> kSchemeColumns{"FLD1", "FLD2", "FLD3", "FLD4", "FLD5", "FLD6", "FLD7"};
// rsULCUS22.
inline constexpr std::array<const char*, 2> kUS22Columns{"FLD1", "FLD2"};

} // namespace ulcsection
