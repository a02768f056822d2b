// The land-record procedures other subsystems run by name: the save-all
// sequence (application/SaveAll.cpp) and the proposal file reader.
#include "landrecords/ExtractForm.h"
#include "landrecords/LandRecordWriters.h"
#include "landrecords/frmPlotExtractRelation.h"
#include "platform/FormRegistry.h"

REGISTER_PROCEDURE(frmPlotExtractRelation, Save712ExtractRaltionShip);
// The extract windows' saves (save-all, the ULC window's choice of the
// ownership document) and the area division (the ULC window).
REGISTER_PROCEDURE(frmMain712, cmdSave_Click);
REGISTER_PROCEDURE(frmPRCEXT, cmdSave_Click);
REGISTER_CALL(mdlLandRecords, fillRsAreaDivision, [] { mdlLandRecords::fillRsAreaDivision(); });
