// The land-record procedures other subsystems run by name: the save-all
// sequence (application/SaveAll.cpp) and the proposal file reader.
#include "landrecords/ExtractForm.h"
#include "landrecords/frmPlotExtractRelation.h"
#include "platform/FormRegistry.h"

REGISTER_PROCEDURE(frmPlotExtractRelation, Save712ExtractRaltionShip);
