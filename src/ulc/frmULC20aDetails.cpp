// The 20(a)(1) order window's handlers, its scheme table, save and fill. Its
// controls are in frmULC20aDetails_layout.cpp, the scheme types and their
// fixed rows in SchemeTables.h.

#include "ulc/frmULC20aDetails.h"

#include "ulc/SchemeTables.h"
#include "ulc/mdlULC.h"

#include "platform/Convert.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "shell/SharedTables.h"
#include "shell/docNTS.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include <cmath>

REGISTER_FORM(frmULC20aDetails);

using namespace mdlProject;

namespace {

// The stored header: columns i to xii are txtCommonScheme(0) to (11).
const char* const kCommonColumns[] = {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x", "xi", "xii"};

// A Yes/No pair as stored: "1" Yes, "0" No, "2" neither.
QString yesNoDigit(const ControlArray<OptionButton>& pair)
{
    return QString::number(YesNoCode(pair[1]->value(), pair[0]->value()));
}

// The scheme position stored: "-1" (none) or "0" to "4"; an empty text is
// the placeholder, any other text chooses nothing.
int storedScheme(const QString& text)
{
    const QString t = convert::TrimBlanks(text);
    if (t.isEmpty())
        return 0;
    if (!convert::IsNumber(t))
        return -1;
    const double v = convert::ToDouble(t);
    if (v != std::floor(v) || v < -1 || v >= scheme::Types().size())
        return -1;
    return int(v);
}

} // namespace

frmULC20aDetails::frmULC20aDetails() : FormT(QStringLiteral("frmULC20aDetails"), Kind::TopLevel)
{
    setHoldsProposalData(true);
    setDesignSize(15015, 9810);
}

void frmULC20aDetails::wireHandlers()
{
    setCaption(QStringLiteral("ULC Order Under Section  20 (a) (1)"));
    cmbSchemaType->Click = [this] { cmbSchemaType_Click(); };
    for (int i : {0, 1}) {
        IsUlCUS84Submitted[i]->Click = [this, i] { IsUlCUS84Submitted_Click(i); };
        IsReservationCondition[i]->Click = [this, i] { IsReservationCondition_Click(i); };
    }
    DTPAppllication->Change = [this] { DTPAppllication_Change(); };
    dgdSchemeDetails->BeforeColUpdate = [this](int col, const QString& text, bool& cancel) {
        dgdSchemeDetails_BeforeColUpdate(col, text, cancel);
    };
    // A figure set by code (a fill, the window opened) is the one a refused
    // count goes back to.
    txtSpeDisScheme->Change = [this] {
        if (!txtSpeDisScheme->isModified())
            m_figureTaken = txtSpeDisScheme->text();
    };
    txtSpeDisScheme->Validate = [this](bool& cancel) { txtSpeDisScheme_Validate(cancel); };
    cmdSave->Click = [this] { saveUS20a1(); };
    cmdClose->Click = [this] { unload(); };
}

void frmULC20aDetails::Form_Load()
{
    m_extract.take();
    m_figureTaken.clear();
    setCombo();
    frmCommonSchema->hide();
    fraTableForDispenseScheme->hide();
    dgdSchemeDetails->hide();
    DTPAppllication->setValue(QDate::currentDate());
    txtCommonScheme[1]->setText(QString());
    newSchemeTable();
    m_captionsShown = nullptr;
    dgdSchemeDetailsColSetting(cmbSchemaType->listIndex());
    PaintControls(*this);
    setBackColor(FormBackColor);
    centreOnScreen();
}

void frmULC20aDetails::setCombo()
{
    cmbSchemaType->clear();
    for (const QString& item : scheme::Items())
        cmbSchemaType->addItem(item);
}

void frmULC20aDetails::Form_KeyDown(int& keyCode, int /*shift*/)
{
    // Enter moves on as Tab does. In the scheme table Tab goes from a row's
    // last figure to the next row's first (the Plotting table has one figure
    // a row, the others two) and leaves the table after its last row.
    if (keyCode == 13)
        keys::QueueTab();
}

void frmULC20aDetails::Form_KeyPress(int& keyAscii)
{
    keyAscii = mdlULC::FilterSeparatorKey(keyAscii);
}

// ---------------------------------------------------------------------------
// The scheme type and its table

void frmULC20aDetails::newSchemeTable()
{
    docNTS::createRsULCOrderUS20a1();
    dgdSchemeDetails->bind(rsULCOrderUS20a1);
}

void frmULC20aDetails::cmbSchemaType_Click()
{
    const int p = cmbSchemaType->listIndex();
    if (p < 0) {
        // Nothing chosen: the window as freshly opened.
        lblDetails->show();
        txtDetails->show();
        dgdSchemeDetails->hide();
        newSchemeTable();
        dgdSchemeDetailsColSetting(p);
        return;
    }
    const bool plotting = (p == 1);
    lblDetails->setVisible(plotting);
    txtDetails->setVisible(plotting);
    if (!plotting)
        txtDetails->setText(QString());
    dgdSchemeDetails->show();
    newSchemeTable();
    dgdSchemeDetailsColSetting(p);
    FillrsULCOrderUS20a1(p);
    rsULCOrderUS20a1->moveFirst();
    dgdSchemeDetails->refresh();
}

void frmULC20aDetails::dgdSchemeDetailsColSetting(int position)
{
    // The placeholder keeps the captions shown before; the table bound anew
    // would show its own column names (FLD1, ExtNo), so they are set again,
    // and before any scheme the placeholder's empty columns are shown.
    const scheme::Type* type = scheme::At(position);
    if (type) {
        m_captionsShown = type;
        lblSpecDispScheme->setText(QLatin1String(type->figureCaption));
    }
    const scheme::Type& shown = m_captionsShown ? *m_captionsShown : scheme::Types().first();
    for (int c = 0; c < int(shown.columns.size()) && c < dgdSchemeDetails->columnCount(); ++c) {
        GridColumn col = dgdSchemeDetails->column(c);
        col.setCaption(QLatin1String(shown.columns[c].caption));
        col.setWidth(shown.columns[c].width);
        col.setLocked(shown.columns[c].locked);
    }
}

void frmULC20aDetails::FillrsULCOrderUS20a1(int position)
{
    const std::optional<qint32> ext = m_extract.get();
    if (ext) {
        for (const RecordTableRef& figures : {rsSchemeFLD2, rsSchemeFLD3}) {
            figures->setFilter(QString());
            if (!mdlULC::SeekExtract(*figures, *ext)) {
                figures->addNew();
                figures->setField(QStringLiteral("ExtNo"), *ext);
                figures->update();
            }
        }
    }
    const scheme::Type* type = scheme::At(position);
    if (!type)
        return;
    for (int k = 0; k < type->rows.size(); ++k) {
        const QString column = QStringLiteral("FLD%1").arg(k + 1);
        rsULCOrderUS20a1->addNew();
        rsULCOrderUS20a1->setField(QStringLiteral("No"), QLatin1String(type->rows[k].no));
        rsULCOrderUS20a1->setField(QStringLiteral("FLD1"), QLatin1String(type->rows[k].size));
        if (ext) {
            rsULCOrderUS20a1->setField(QStringLiteral("FLD2"), rsSchemeFLD2->field(column));
            rsULCOrderUS20a1->setField(QStringLiteral("FLD3"), rsSchemeFLD3->field(column));
            rsULCOrderUS20a1->setField(QStringLiteral("ExtNo"), *ext);
        }
        rsULCOrderUS20a1->update();
    }
}

// ---------------------------------------------------------------------------
// The two questions and the date

void frmULC20aDetails::IsUlCUS84Submitted_Click(int /*index*/)
{
    frmCommonSchema->setVisible(IsUlCUS84Submitted[1]->value());
    displayFieldsFromUS84();
}

void frmULC20aDetails::IsReservationCondition_Click(int /*index*/)
{
    fraTableForDispenseScheme->setVisible(IsReservationCondition[1]->value());
}

void frmULC20aDetails::DTPAppllication_Change()
{
    txtCommonScheme[1]->setText(convert::FormatDate(DTPAppllication->value().date()));
}

void frmULC20aDetails::displayFieldsFromUS84()
{
    const std::optional<qint32> ext = m_extract.get();
    QString villages;
    QString surveys;
    const auto join = [](QString& text, const QString& value) {
        if (text.isEmpty())
            text = value;
        else
            text += QLatin1Char(',') + value;
    };
    if (ext) {
        const mdlULC::KeepTableState keep(rsUS84Table.get());
        mdlULC::SeekExtract(*rsUS84Table, *ext);
        for (rsUS84Table->moveFirst(); !rsUS84Table->isEOF(); rsUS84Table->moveNext()) {
            join(villages, convert::TrimBlanks(mdlULC::FieldText(*rsUS84Table, QStringLiteral("Village"))));
            join(surveys, convert::TrimBlanks(mdlULC::FieldText(*rsUS84Table, QStringLiteral("SrNo"))));
        }
    }
    txtCommonScheme[2]->setText(villages);
    txtCommonScheme[3]->setText(surveys);

    double surplus = 0;
    if (ext) {
        const mdlULC::KeepTableState keep(rsUS84.get());
        if (mdlULC::SeekExtract(*rsUS84, *ext)) {
            const QString stored = convert::TrimBlanks(mdlULC::FieldText(*rsUS84, QStringLiteral("Surplus")));
            if (convert::IsNumber(stored))
                surplus = convert::ToDouble(stored);
            else if (!stored.isEmpty())
                msg::MsgBox(QStringLiteral("Error In function DisplayFields From US 84 "), msg::vbOKOnly);
        }
    }
    txtCommonScheme[4]->setText(convert::FormatGeneral(surplus));
}

// ---------------------------------------------------------------------------
// Counts

void frmULC20aDetails::sayCountRefused()
{
    msg::MsgBox(CountRefusedMessage(), msg::vbInformation, caption());
}

// The numbers of plots and of tenements in the scheme table, as typed.
void frmULC20aDetails::dgdSchemeDetails_BeforeColUpdate(int col, const QString& text, bool& cancel)
{
    if (col < scheme::kFirstFigureColumn || col > scheme::kLastFigureColumn || scheme::CountTaken(text))
        return;
    cancel = true;
    sayCountRefused();
}

// The scheme's figure is the total number of plots of the Plotting scheme;
// for the other schemes it is an area, taken as typed.
bool frmULC20aDetails::figureIsCount() const
{
    const scheme::Type* type = scheme::At(cmbSchemaType->listIndex());
    return type && type->figureIsCount;
}

void frmULC20aDetails::txtSpeDisScheme_Validate(bool& cancel)
{
    const QString text = txtSpeDisScheme->text();
    if (!txtSpeDisScheme->isModified() || !figureIsCount() || scheme::CountTaken(text)) {
        m_figureTaken = text;
        return;
    }
    txtSpeDisScheme->setText(m_figureTaken);
    sayCountRefused();
    cancel = true;   // the focus stays in the box
}

bool frmULC20aDetails::countsTaken()
{
    if (figureIsCount() && !scheme::CountTaken(txtSpeDisScheme->text())) {
        sayCountRefused();
        ctl::SetFocus(txtSpeDisScheme);
        txtSpeDisScheme->selectAll();
        return false;
    }
    const scheme::Type* type = scheme::At(cmbSchemaType->listIndex());
    if (!type)
        return true;
    // The rows read without moving the grid, which shows the table.
    const RecordTable& table = *rsULCOrderUS20a1;
    for (const RecordTable::Bookmark row : table.allRows(true)) {
        for (int col : scheme::FigureColumns(*type)) {
            if (scheme::CountTaken(mdlULC::ValueText(table.valueOf(row, col))))
                continue;
            sayCountRefused();
            const int shown = table.viewPositionOf(row);
            if (shown >= 0)
                dgdSchemeDetails->setCurrentCell(shown - dgdSchemeDetails->topRow(), col);
            ctl::SetFocus(dgdSchemeDetails);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Save and fill

void frmULC20aDetails::saveUS20a1()
{
    // Not the date held in place of one left half typed.
    if (!Form::finishEntries(this))
        return;
    const std::optional<qint32> ext = m_extract.forSave();
    if (!ext)
        return;
    // A count being typed is checked before anything is stored; so is every
    // count the window would store.
    if (!dgdSchemeDetails->finishEntry() || !countsTaken())
        return;
    DTPAppllication_Change();

    rsULCUS20a1->setFilter(QString());
    if (mdlULC::SeekExtract(*rsULCUS20a1, *ext))
        rsULCUS20a1->deleteCurrent();
    rsULCUS20a1->setFilter(QString());
    rsULCUS20a1->addNew();
    rsULCUS20a1->setField(QStringLiteral("TypeOfScheme"), QString::number(cmbSchemaType->listIndex()));
    rsULCUS20a1->setField(QStringLiteral("AMGSubmitted"), yesNoDigit(IsUlCUS84Submitted));
    rsULCUS20a1->setField(QStringLiteral("Details"), convert::TrimBlanks(txtDetails->text()));
    for (int i = 0; i < int(std::size(kCommonColumns)); ++i)
        rsULCUS20a1->setField(QLatin1String(kCommonColumns[i]), txtCommonScheme[i]->text());
    rsULCUS20a1->setField(QStringLiteral("Condition"), yesNoDigit(IsReservationCondition));
    rsULCUS20a1->setField(QStringLiteral("SpecDisc"), txtSpeDisScheme->text());
    rsULCUS20a1->setField(QStringLiteral("ExtNo"), *ext);
    rsULCUS20a1->update();

    // The scheme table's two figure columns, turned on their side.
    const struct {
        const RecordTableRef& table;
        const char* figure;
    } columns[] = {{rsSchemeFLD2, "FLD2"}, {rsSchemeFLD3, "FLD3"}};
    for (const auto& c : columns) {
        c.table->setFilter(QString());
        mdlULC::SeekExtract(*c.table, *ext);
        c.table->moveFirst();
        while (!c.table->isEOF())
            c.table->deleteCurrent();
        c.table->addNew();
        int k = 0;
        const mdlULC::KeepTableState keep(rsULCOrderUS20a1.get());
        for (rsULCOrderUS20a1->moveFirst(); !rsULCOrderUS20a1->isEOF() && k < scheme::kMostRows;
             rsULCOrderUS20a1->moveNext()) {
            ++k;
            c.table->setField(QStringLiteral("FLD%1").arg(k),
                              convert::TrimBlanks(mdlULC::FieldText(*rsULCOrderUS20a1, QLatin1String(c.figure))));
        }
        c.table->setField(QStringLiteral("ExtNo"), *ext);
        c.table->update();
    }
}

void frmULC20aDetails::chooseStored(ControlArray<OptionButton>& pair, const QString& stored, QWidget* frame)
{
    pair[0]->setValue(false);
    pair[1]->setValue(false);
    const QString t = convert::TrimBlanks(stored);
    if (t == QLatin1String("1"))
        pair[1]->setValue(true);
    else if (t == QLatin1String("0"))
        pair[0]->setValue(true);
    else
        frame->hide();
}

void frmULC20aDetails::showAsOpened()
{
    cmbSchemaType->setListIndex(-1);
    chooseStored(IsUlCUS84Submitted, QString(), frmCommonSchema);
    chooseStored(IsReservationCondition, QString(), fraTableForDispenseScheme);
    txtDetails->setText(QString());
    for (int i : txtCommonScheme.indexes())
        txtCommonScheme[i]->setText(QString());
    txtSpeDisScheme->setText(QString());
    DTPAppllication->setValue(QDate::currentDate());
    txtCommonScheme[1]->setText(QString());
}

void frmULC20aDetails::fillUS20a1()
{
    const std::optional<qint32> ext = m_extract.take();
    rsULCUS20a1->setFilter(QString());
    if (!ext || !mdlULC::SeekExtract(*rsULCUS20a1, *ext) || !mdlULC::HoldsValues(*rsULCUS20a1)) {
        // An extract without saved values shows none, not another extract's.
        showAsOpened();
        return;
    }
    const auto stored = [](const char* column) { return mdlULC::FieldText(*rsULCUS20a1, QLatin1String(column)); };

    cmbSchemaType->setListIndex(storedScheme(stored("TypeOfScheme")));
    chooseStored(IsUlCUS84Submitted, stored("AMGSubmitted"), frmCommonSchema);
    txtDetails->setText(convert::TrimBlanks(stored("Details")));
    for (int i = 0; i < int(std::size(kCommonColumns)); ++i)
        txtCommonScheme[i]->setText(stored(kCommonColumns[i]));
    // A stored text that is no date shows today's, as a new window has it,
    // never the date another extract left in the picker.
    const std::optional<QDate> d = convert::ParseDate(convert::AsciiDigits(stored("ii")));
    DTPAppllication->setValue(d ? *d : QDate::currentDate());
    chooseStored(IsReservationCondition, stored("Condition"), fraTableForDispenseScheme);
    txtSpeDisScheme->setText(convert::TrimBlanks(stored("SpecDisc")));
}

void frmULC20aDetails::followExtract()
{
    if (m_extract.lost()) {
        unload();
        return;
    }
    // The scheme table's rows carry the extract's number and were renumbered
    // with it; a row the renumbering opened for another extract is not one
    // of the scheme's and goes, or the save would move every figure down.
    const std::optional<qint32> ext = m_extract.get();
    const int column = rsULCOrderUS20a1->columnIndex(QStringLiteral("ExtNo"));
    rsULCOrderUS20a1->setFilter(QString());
    for (rsULCOrderUS20a1->moveFirst(); !rsULCOrderUS20a1->isEOF();) {
        const QVariant v = rsULCOrderUS20a1->field(column);
        const std::optional<qint32> rowExt = v.isNull() ? std::nullopt : std::optional<qint32>(v.toInt());
        if (rowExt != ext)
            rsULCOrderUS20a1->deleteCurrent();
        else
            rsULCOrderUS20a1->moveNext();
    }
    rsULCOrderUS20a1->moveFirst();
    dgdSchemeDetails->refresh();
}
