#pragma once

#include <array>

// The land-record sections of the proposal file, as tables the writers
// (LandRecordWriters.cpp, PlotRelationText in mdlLandRecords.cpp) and the
// readers (LandRecordReaders.cpp) both walk. Inside NTS:
//
//   <a712Extract><NoOfExtract>total box</NoOfExtract>
//     <Extract1><Static>the Static columns joined by "#"</Static>
//       <NoOfOwner>m</NoOfOwner><OWNER1>the owner parts joined by "#"</OWNER1>...
//       <NoOfPAH>h</NoOfPAH><PAH1>the holder parts joined by "#"</PAH1>...</Extract1>...
//     <Remark712>trimmed remark</Remark712></a712Extract>
//   <PRC><NoOfPRC>records</NoOfPRC><PRC1>...</PRC1>...<RemarkPRC>remark as typed</RemarkPRC></PRC>
//
// and at the top level the plot relations, one text each:
//
//   <PLOT-REL>plots^#^total^#^1$-$name$-$count@->2$-$name$-$count@-></PLOT-REL>
//   <PLOT-PRCDETAILS>the same for the property cards</PLOT-PRCDETAILS>
//
// Element names are matched without regard to letter case when read.
namespace landrecordfile {

inline constexpr const char* kStatic = "Static";
inline constexpr const char* kNoOfOwner = "NoOfOwner";
inline constexpr const char* kOwner = "OWNER";      // OWNER1, OWNER2, ...
inline constexpr const char* kNoOfPAH = "NoOfPAH";
inline constexpr const char* kPAH = "PAH";          // PAH1, PAH2, ...

// A value of an extract record's Static text: its column of the extract
// table, written and read by the column's type (StaticValue and
// ReadStaticValue, side by side in LandRecordWriters.cpp), what a new
// extract row holds in it (nullptr: nothing; the date of a new row is
// today's), and the caption of its column in the extract window, by which
// a note on a value read names it.
struct StaticColumn {
    const char* column;
    const char* newRow;
    const char* caption;
};
// The Static columns, in their order: the extract table's columns after
// ExtNo; the property card has no FerFarNo.
inline constexpr std::array<StaticColumn, 7> kStatic712{{{"SurveyNo", nullptr, "Survey No"},
                                                         {"HissaNo", nullptr, "Hissa No"},
                                                         {"DateOf712", nullptr, "Date of 7/12"},
                                                         {"FerFarNo", "0", "Ferfar No"},
                                                         {"NoOfOwners ", "0", "No of Owners"},
                                                         {"CumulativeArea", "0", "Cumulative 7/12 Area in Sq.Mt"},
                                                         {"NoOfPAHs", "0", "No Of PAHs"}}};
inline constexpr std::array<StaticColumn, 6> kStaticPRC{{{"SurveyNo", nullptr, "City Survey No"},
                                                         {"HissaNo", nullptr, "Tika Sheet No"},
                                                         {"DateOf712", nullptr, "PRC Date"},
                                                         {"NoOfOwners ", "0", "No of Owners"},
                                                         {"CumulativeArea", "0", "Cumulative PRC Area"},
                                                         {"NoOfPAHs", "0", "No Of PAHs"}}};
// The Static columns that count the record's owners and holders: they hold
// the number of OWNER and PAH records read.
inline constexpr const char* kOwnerCount = "NoOfOwners ";   // with its trailing blank
inline constexpr const char* kHolderCount = "NoOfPAHs";

// How a part of an OWNER or PAH record is written and read (WritePart and
// ReadPart, side by side in LandRecordWriters.cpp).
enum class PartCoding {
    Text,          // trimmed and escaped; read as it stands
    Signing,       // "Sign", "PAH" or nothing; read as "Signed", "PAH Given" or no value
    Encumbrance,   // the code 0 to 9; read as the code's name, a blank or missing code as 0
    OwnerType,     // trimmed and escaped, the list's placeholder as nothing; read as the item alone (no tab or line break around it)
    Signed,        // "1" or "0"; only those are read
};

// One part of a record: the owner or holder table's column it comes from
// and goes back to, its coding, and what a new row of the table holds in it
// (nullptr: nothing).
struct RecordPart {
    const char* column;
    PartCoding coding;
    const char* newRow;
};

// The parts of an OWNER record: the name, the signing status, the
// encumbrance code, and for the property card the owner type.
inline constexpr std::array<RecordPart, 4> kOwnerRecord{{{"Name", PartCoding::Text, nullptr},
                                                         {"SingingStatus", PartCoding::Signing, "---- Select ----"},
                                                         {"Encumbrances", PartCoding::Encumbrance, "  ----------- Select----------  "},
                                                         {"OwnerType", PartCoding::OwnerType, "  ------ Select------  "}}};
inline constexpr int kOwnerParts712 = 3;
inline constexpr int kOwnerPartsPRC = 4;

// The parts of a PAH record: the holder's name, and "1" signed or "0" not.
inline constexpr std::array<RecordPart, 2> kHolderRecord{{{"Name", PartCoding::Text, nullptr},
                                                          {"PAHSing", PartCoding::Signed, "0"}}};

// What differs between the two extract blocks.
struct Block {
    const char* element;        // the block inside NTS
    const char* countElement;   // its first child: the 7/12 total box, or the records written
    const char* record;         // a record's name before its number
    const char* remark;         // the remark's element
    int staticParts;
    int ownerParts;
};
inline constexpr Block k712Block{"a712Extract", "NoOfExtract", "Extract", "Remark712", int(kStatic712.size()), kOwnerParts712};
inline constexpr Block kPRCBlock{"PRC", "NoOfPRC", "PRC", "RemarkPRC", int(kStaticPRC.size()), kOwnerPartsPRC};

// The plot relations.
inline constexpr const char* kRelation712 = "PLOT-REL";
inline constexpr const char* kRelationPRC = "PLOT-PRCDETAILS";
inline constexpr const char* kRelationParts = "^#^";   // plots ^#^ total ^#^ records
inline constexpr const char* kRelationRecordEnd = "@->"; // after every plot record
inline constexpr const char* kRelationValues = "$-$";  // number $-$ name $-$ count

} // namespace landrecordfile
