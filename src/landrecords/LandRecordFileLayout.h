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

// The Static columns of an extract record, in their order: the extract
// table's columns after ExtNo; the property card has no FerFarNo.
inline constexpr std::array<const char*, 7> kStatic712{"SurveyNo", "HissaNo",        "DateOf712", "FerFarNo",
                                                       "NoOfOwners ", "CumulativeArea", "NoOfPAHs"};
inline constexpr std::array<const char*, 6> kStaticPRC{"SurveyNo",    "HissaNo",        "DateOf712",
                                                       "NoOfOwners ", "CumulativeArea", "NoOfPAHs"};

// The parts of an OWNER record: the name, the signing status ("Sign",
// "PAH" or nothing), the encumbrance code (0 to 9), and for the property
// card the owner type.
enum OwnerPart { OwnerName, OwnerSigning, OwnerEncumbrance, OwnerType };
inline constexpr int kOwnerParts712 = 3;
inline constexpr int kOwnerPartsPRC = 4;

// The parts of a PAH record: the holder's name, and "1" signed or "0" not.
enum HolderPart { HolderName, HolderSigned };
inline constexpr int kHolderParts = 2;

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
