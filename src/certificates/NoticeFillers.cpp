#include "certificates/NoticeFillers.h"

#include "certificates/NoticeReports.h"
#include "platform/Convert.h"
#include "platform/FormRegistry.h"
#include "platform/RecordTable.h"
#include "platform/ReportFillers.h"
#include "shell/mdlProject.h"

#include <memory>

namespace rptAnnexture {

namespace {

// Where a position of a notice record takes its value.
enum class From {
    Box,      // the trimmed text of the window's box with the position as index
    Date,     // a date picker, "dd/MM/yyyy"
    YesNo,    // an option array: Index 1 Yes, Index 0 No
    Nothing   // stays without a value
};
struct Source {
    From from;
    const char* control = nullptr;   // the date picker or the Yes/No pair
};
constexpr Source box{From::Box};
constexpr Source none{From::Nothing};
constexpr Source date(const char* picker) { return {From::Date, picker}; }
constexpr Source yesNo(const char* pair) { return {From::YesNo, pair}; }

// A notice record: its window, the box array, and one source per position
// (column FLDk takes position k - 1).
struct NoticeRecord {
    const char* window;
    const char* boxes;
    QList<Source> positions;
};

// Text columns are declared 500 characters wide; a longer text is kept
// whole and prints whole.
constexpr int kNoticeWidth = 500;
constexpr int kSupervisionWidth = 200;

const NoticeRecord kCommencement{
    "frmnoticeofcommencementofwork",
    "txtNoticeForCommencment",
    {
        box,                         // FLD1  building number
        box,                         // FLD2  village
        box,                         // FLD3  sector number
        box,                         // FLD4  ward number
        box,                         // FLD5  situated at
        box,                         // FLD6  road, street, survey or final-plot number
        date("DTPicker1"),           // FLD7  date of commencement
        box,                         // FLD8  communication number of the permission
        date("DTPicker2"),           // FLD9  its date
        box,                         // FLD10 supervisor
        box,                         // FLD11 supervisor's licence number
        none,                        // FLD12 not printed
        box,                         // FLD13 owner's name
        box,                         // FLD14 owner's address
        yesNo("possessionreciept"),  // FLD15 possession receipt surrendered
        box,                         // FLD16 page number
    }};

const NoticeRecord kPlinth{
    "frmcompletionuptoplinthlevel",
    "txtCompletionPlint",
    {
        box,                          // FLD1  building number
        box,                          // FLD2  survey, city-survey or final-plot number
        box,                          // FLD3  sector number
        box,                          // FLD4  village number
        box,                          // FLD5  town planning scheme number
        box,                          // FLD6  road or street
        box,                          // FLD7  ward
        box,                          // FLD8  permission number
        date("DTPicker1"),            // FLD9  permission date
        box,                          // FLD10 name of the signatory
        box,                          // FLD11 address
        date("DTPicker2"),            // FLD12 date of the intimation
        yesNo("IsRightsTransfered"),  // FLD13 record of rights transferred
        box,                          // FLD14 remarks
    }};

const NoticeRecord kOccupancy{
    "frmforpartoccupancycertificate",
    "txtOccupancyCertificate",
    {
        box,                 // FLD1 communication number of the plan approval
        date("DTPicker1"),   // FLD2 its date
        box,                 // FLD3 owner's name
        box,                 // FLD4 owner's address
        box,                 // FLD5 witness
        date("DTPicker2"),   // FLD6 date of the indemnity
    }};

const NoticeRecord kBldgCompletion{
    "frmbuildingcompletioncertificate",
    "txtCompletionCertificate",
    {
        box,                 // FLD1  building number
        box,                 // FLD2  plot number
        box,                 // FLD3  survey, city-survey or final-plot number
        box,                 // FLD4  village or town planning scheme number
        box,                 // FLD5  sector number
        box,                 // FLD6  road, street or ward number
        date("DTPicker1"),   // FLD7  date of completion
        box,                 // FLD8  plan number
        box,                 // FLD9  communication number of the sanction
        date("DTPicker2"),   // FLD10 its date
        box,                 // FLD11 name of the signatory
        box,                 // FLD12 address
        box,                 // FLD13 licence number
        date("DTPicker3"),   // FLD14 date of the application
    }};

// Every position a box: the declarant, age, residence, firm, its office, the
// land number, village, situation, purpose of the reservation, development
// plan, day, month, year, then the witnesses' and the notary's boxes.
const NoticeRecord kTDRTransfer{"frmtdrfortransferringownership", "txtTDRTransOwn", QList<Source>(22, box)};

// SupervisionRecord: column and the named control it takes, as typed.
struct SupervisionColumn {
    const char* column;
    const char* control;
};
const QList<SupervisionColumn> kSupervision{
    {"Officername", "txtOfficername"},
    {"Building", "txtBuilding"},
    {"FPNo", "txtFPNo"},
    {"Scheme", "txtSchemeno"},
    {"Road", "txtRoad"},
    {"Ward", "txtWard"},
    {"Sector", "txtSector"},
    {"EngineerName", "txtEngineer"},
    {"Licenceno", "txtLicencea"},
    {"AddressEngineer", "txtAddengineer"},
    {"DTPicker", "DTPicker1"},
};
constexpr const char* kSupervisionWindow = "frmofsupervision";

QString dateText(const QString& window, const QString& picker)
{
    Control& c = forms::ControlOf(window, picker);
    auto* p = dynamic_cast<DatePicker*>(&c);
    return p ? convert::FormatDate(p->value().date()) : c.controlText();
}

QString yesNoText(const QString& window, const QString& pair)
{
    switch (mdlProject::YesNoCode(forms::Value(window, pair, 1) != 0, forms::Value(window, pair, 0) != 0)) {
    case 1: return QStringLiteral("YES");
    case 2: return QStringLiteral("--");
    default: return QStringLiteral("NO");
    }
}

RecordTableRef buildNoticeRecord(const NoticeRecord& record)
{
    const QString window = QString::fromLatin1(record.window);
    const QString boxes = QString::fromLatin1(record.boxes);
    auto table = std::make_shared<RecordTable>();
    for (int k = 1; k <= record.positions.size(); ++k)
        table->appendColumn(QStringLiteral("FLD%1").arg(k), RecordTable::Text, kNoticeWidth, RecordTable::AttrNullable);
    table->open();
    table->addNew();
    for (int position = 0; position < record.positions.size(); ++position) {
        const Source& s = record.positions[position];
        const QString control = QString::fromLatin1(s.control);
        switch (s.from) {
        case From::Box:
            table->setField(position, forms::Text(window, boxes, position).trimmed());
            break;
        case From::Date:
            table->setField(position, dateText(window, control));
            break;
        case From::YesNo:
            table->setField(position, yesNoText(window, control));
            break;
        case From::Nothing:
            break;
        }
    }
    table->update();
    return table;
}

// Binds the record and gives the report window its size and place.
void bindReport(DataReport& report, RecordTableRef table)
{
    report.setDataSource(std::move(table));
    report.setHeight(8750);
    report.setWidth(15000);
    report.setTop(600);
    report.setLeft(0);
}

} // namespace

void FillFormOfSupervision()
{
    const QString window = QString::fromLatin1(kSupervisionWindow);
    auto table = std::make_shared<RecordTable>();
    for (const SupervisionColumn& c : kSupervision)
        table->appendColumn(QString::fromLatin1(c.column), RecordTable::Text, kSupervisionWidth, RecordTable::AttrNullable);
    table->open();
    table->addNew();
    for (int i = 0; i < kSupervision.size(); ++i) {
        const QString control = QString::fromLatin1(kSupervision[i].control);
        const bool isDate = forms::ControlOf(window, control).kind() == ControlKind::DatePicker;
        table->setField(i, isDate ? dateText(window, control) : forms::Text(window, control));
    }
    table->update();
    bindReport(rptFormofSupervision::get(), table);
}

void FillNoticeOfCommencement()
{
    bindReport(rptNoticeforcommencementofwork::get(), buildNoticeRecord(kCommencement));
}

void FillCompletionUptoPlinth()
{
    bindReport(rptformforintimationofcompletionofworkuptoplinthlevel::get(), buildNoticeRecord(kPlinth));
}

void FillPartOccupancy()
{
    bindReport(rptforpartoccupancycertificate::get(), buildNoticeRecord(kOccupancy));
    rptforpartoccupancycertificate::get().show();
}

void FillBldgCompletion()
{
    bindReport(forbldgcompletion::get(), buildNoticeRecord(kBldgCompletion));
}

void FillTDRTransferOwnership()
{
    bindReport(rptTDRfortransferringownership::get(), buildNoticeRecord(kTDRTransfer));
}

// The documents the print-selection window prints run these by name.
REGISTER_FILLER("FillFormOfSupervision", FillFormOfSupervision);
REGISTER_FILLER("FillNoticeOfCommencement", FillNoticeOfCommencement);
REGISTER_FILLER("FillCompletionUptoPlinth", FillCompletionUptoPlinth);
REGISTER_FILLER("FillBldgCompletion", FillBldgCompletion);
REGISTER_FILLER("FillTDRTransferOwnership", FillTDRTransferOwnership);

} // namespace rptAnnexture
