#pragma once

// The builders of the shared record tables (SharedTables.h). Each builder
// points its reference (or references, in the order listed) at a new, open,
// empty table with its layout's columns in their fixed order: the section
// writers walk some tables by column position, so the order is part of the
// contract. Every column is nullable except "No of PRC" of the plot
// relation tables, whose attribute is left unspecified; it still accepts a
// row without a value. No builder handles failures.
namespace docNTS {

// rs712Extract, then rsPRCExtract: ExtNo, SurveyNo, HissaNo, DateOf712,
// FerFarNo (1000 / 500), "NoOfOwners " (trailing blank), CumulativeArea,
// NoOfPAHs.
void createRsExtract();
// rs712Owner, then rsPRCOwner: ExtNo, OwnNo, Name, SingingStatus,
// Encumbrances, OwnerType.
void createRsOwner();
// rs712PAH, then rsPRCPAH: ExtNo, PAHNo, Name, PAHSing (Boolean).
void createRsPAH();
// Plot relations and their snapshots: SrNo, PlotDesciption, "Plot Name",
// "No of PRC" (double; the plot's extract count of the table's kind).
void createRsPlotRel712();
void createRsPlotRelPRC();
void createRsPlotRel712Copy();
void createRsPlotRelPRCCopy();
// rsAreaDivision / rsAreaDivisionPRC: ExtNo, Name, Area (double, declared
// width 100), DocStatus.
void createRsAreaDivision();
void createRsAreaDivisionPRC();
// rsULCDetails: ExtNo, Name, ULCOrderSelection, OrderNo, Details, Remarks.
void createRsULCDetails();
// rsUS84Table, rsUS84, rsULCUS20a1, rsSchemeFLD2, rsSchemeFLD3, in this
// order; all text columns, ending with ExtNo (integer).
void createRsULCOrders();
// rsULCOrderUS20a1: No, FLD1, FLD2, FLD3, ExtNo.
void createRsULCOrderUS20a1();
// rsULCUS22: FLD1, FLD2, ExtNo.
void createRsULCUS22();

} // namespace docNTS
