#pragma once

#include "landrecords/mdlLandRecords.h"
#include "platform/DataGrid.h"
#include "platform/Form.h"

// The plot relation editor "Plot Extract Relation Ship": for each kind of
// extract (tab 0 the 7/12 extracts, tab 1 the property register cards) the
// user states how many plots there are, names them and gives each its number
// of extracts. The relations live in rsPlotRel712 and rsPlotRelPRC; their
// text forms (strPlotRelXML, strPlotPRCXML) and totals (intNoOf712Extract,
// intNoOfPRC) are written by Save712ExtractRaltionShip. The two save
// buttons also renumber the extract-keyed tables.
//
// frmPlotExtractRelation_layout.cpp builds the controls; this class's
// handlers are in frmPlotExtractRelation.cpp.
class frmPlotExtractRelation : public FormT<frmPlotExtractRelation> {
public:
    frmPlotExtractRelation();

    Label* lblHead = nullptr;
    TabPanel* SSTab1 = nullptr;

    // Tab 0 "7/12 Extract".
    Frame* fra712 = nullptr;
    Label* lblNoOfPlot712 = nullptr;
    TextBox* txtNoOfPlot712 = nullptr;
    CommandButton* cmdAddPlot = nullptr;
    CommandButton* cmdRefereshExtract = nullptr;   // hidden; nothing shows it
    CommandButton* cmdSave712Relation = nullptr;
    CommandButton* close712Extract = nullptr;
    DataGrid* dgd712ExtractRelation = nullptr;
    Frame* Shape1 = nullptr;
    Label* lblTotal712 = nullptr;
    TextBox* txtNoOfExtract712 = nullptr;
    Label* Label6 = nullptr;

    // Tab 1 "PRC".
    Frame* Frame1 = nullptr;
    Label* lblNoOfPlot = nullptr;
    TextBox* txtNoOfPlot = nullptr;
    CommandButton* cmdAddPlotPRC = nullptr;
    CommandButton* cmdRefereshPRC = nullptr;       // hidden; nothing shows it
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdClose = nullptr;
    DataGrid* dgdPRCPlotRel = nullptr;
    Frame* Shape2 = nullptr;
    Label* lblTotalPRC = nullptr;
    TextBox* txtNoOfPrc = nullptr;
    Label* Label5 = nullptr;

    // True only between the user's Yes to a 7/12 plot deletion and the end
    // of that deletion.
    bool blnDeleteConfirmed = false;

    // Public procedures.
    void dgdPRCPlotRelColSetting();
    void dgd712ExtractRelationColSetting();
    // Writes both relation texts and totals; first applies to the
    // extract-keyed tables any relation change not yet saved (see
    // ApplyPendingRenumbering), so the texts always describe the tables.
    void Save712ExtractRaltionShip();

    // The two saves: the relation texts, then the renumbering of the
    // extract-keyed tables for the kind, then the message.
    void cmdSave712Relation_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    void close712Extract_Click() { cmdClose_Click(); }
    void cmdAddPlot_Click();
    void cmdAddPlotPRC_Click();
    void SSTab1_Click(int previousTab);

    // The editing snapshots: taken when the editor opens for a kind that has
    // none (a kind whose changes were never saved keeps its snapshot, so the
    // next save still applies them).
    static void TakeSnapshots();

    // The procedures the saves rest on (see ExtractRenumbering.h): the sum of
    // the counts of the plots numbered below n (mode "NA": n or below), and
    // the opening and closing of position n in an ExtNo-keyed table.
    qint32 getPrevExtractCount712(qint32 n, const QString& mode);
    qint32 getPrevExtractCountPRC(qint32 n, const QString& mode);
    void InsertExtract(RecordTableRef& table, qint32 n, int kind);
    void DeleteExtract(RecordTableRef& table, qint32 n);

protected:
    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void clearProposalData() override;

private:
    struct Side;   // one tab: its boxes, grid and tables
    Side side(mdlLandRecords::ExtractKind kind);

    void buildTab(QWidget* page, mdlLandRecords::ExtractKind kind);
    void wireHandlers();

    // The plot count: committed by Enter, by leaving the box, by Add and
    // when code sets it; refused (with a message, nothing changed) unless
    // it is blank or a count as mdlProject::TypedCount takes it (set by
    // code: any whole number).
    // Takes the count typed (false: refused, said, and the box holds the
    // count last taken again).
    bool commitPlotCount(mdlLandRecords::ExtractKind kind);
    bool countRefused(mdlLandRecords::ExtractKind kind);
    void refuseCount(mdlLandRecords::ExtractKind kind);
    void rebuildPlots(mdlLandRecords::ExtractKind kind);
    void recomputeTotal(mdlLandRecords::ExtractKind kind);
    void writeRelationTexts();
    void relationSave(mdlLandRecords::ExtractKind kind);
    // Applies the difference between a kind's relation and its snapshot to
    // the extract-keyed tables and takes the saved relation as the new
    // snapshot; false when there was nothing to apply.
    bool renumberExtracts(mdlLandRecords::ExtractKind kind);
    static void unloadExtractWindow(mdlLandRecords::ExtractKind kind);
    static void unloadStaleExtractWindow(mdlLandRecords::ExtractKind kind);
    void addPlot(mdlLandRecords::ExtractKind kind);
    void gridEnter(mdlLandRecords::ExtractKind kind);
    bool gridHasFocus(DataGrid* grid) const;
    void countCell_BeforeColUpdate(int col, const QString& text, bool& cancel);
    void dgd712ExtractRelation_BeforeDelete(bool& cancel);
    void dgd712ExtractRelation_AfterDelete();

    // The last plot count each box took, to go back to when a text is refused.
    QString m_committed712;
    QString m_committedPRC;
    bool m_committing = false;
    bool m_countRefused = false;   // a count cell refused what was typed
};
