#pragma once

// The report fillers of the six notice and certificate windows (part of the
// report-filler module rptAnnexture). Each reads its window's controls by
// name (loading the window when it is not loaded), builds a fresh one-row
// record table, binds it to the window's report and sizes and places the
// report window (15000 x 8750 twips at top 600, left 0), changing nothing in
// the window. Only FillPartOccupancy shows its report; the others leave it
// bound and ready for a preview or for printing.
//
// The five that the print-selection window prints are registered by name
// (platform/ReportFillers.h).
namespace rptAnnexture {

// SupervisionRecord: eleven text columns, the texts as typed.
void FillFormOfSupervision();
// NoticeRecord: columns FLD1..FLDn, FLDk from position k - 1 of the window:
// a box's trimmed text, a date as "dd/MM/yyyy", a Yes/No pair as "YES",
// "NO" or "--", or nothing.
void FillNoticeOfCommencement();   // 16 columns
void FillCompletionUptoPlinth();   // 14 columns
void FillPartOccupancy();          // 6 columns; shows the report
void FillBldgCompletion();         // 14 columns
void FillTDRTransferOwnership();   // 22 columns

} // namespace rptAnnexture
