#include "application/frmAnnexureA.h"

#include "application/CodeTables.h"
#include "platform/Convert.h"
#include "platform/KeyQueue.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"
#include "shell/ProposalDialog.h"
#include "shell/ProposalState.h"
#include "application/SectionLink.h"
#include "shell/ShellHooks.h"
#include "shell/SharedTables.h"
#include "shell/docNTS.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr quint32 kEnabledBack = 0xFFFFFF;
constexpr quint32 kDisabledBack = 0xE0E0E0;
constexpr quint32 kMarkerColor = 0x0000FF;   // red
constexpr int kAnswerWidth = 300;

const QString kSqMtrs = QStringLiteral("Sq. Mtrs");

// The number an area text stands for; nothing when it is no number or too
// large to be one.
std::optional<double> areaValue(const QString& text)
{
    if (!convert::IsNumber(text))
        return std::nullopt;
    try {
        return convert::ToDouble(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// Several widgets side by side in one answer cell.
QWidget* inlineRow(QWidget* parent, const QList<QWidget*>& widgets)
{
    auto* box = new QWidget(parent);
    auto* lay = new QHBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(6);
    for (QWidget* w : widgets) {
        w->setParent(box);
        lay->addWidget(w);
    }
    lay->addStretch(1);
    return box;
}

} // namespace

// The rows of one page: question number, mandatory marker, question text
// (wrapped), answer and unit, in a grid that keeps every column aligned.
class frmAnnexureA::PageRows {
public:
    // Questions: the question column takes the room and wraps its texts.
    // Fields (shortLabels): the labels keep their width, the answers take the room.
    PageRows(frmAnnexureA& form, QWidget* page, int answerWidth = kAnswerWidth, bool withNumbers = true,
             bool shortLabels = false)
        : f(form), p(page), g(new QGridLayout), fields(shortLabels)
    {
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(7);
        g->setColumnMinimumWidth(0, withNumbers ? 44 : 0);
        g->setColumnMinimumWidth(1, 10);
        g->setColumnStretch(shortLabels ? 3 : 2, 1);
        g->setColumnMinimumWidth(3, answerWidth);
        g->setColumnMinimumWidth(4, 56);
    }

    QGridLayout* layout() const { return g; }
    int currentRow() const { return r; }

    Label* marker(const QString& text)
    {
        if (text.isEmpty())
            return nullptr;
        Label* m = f.addLabel(p, text);
        ctl::SetForeColor(m, kMarkerColor);
        return m;
    }

    // A row with its own labels made here; returns the question label.
    Label* add(const QString& number, const QString& mark, const QString& text, QWidget* answer, Label* unit = nullptr)
    {
        Label* no = number.isEmpty() ? nullptr : f.addLabel(p, number);
        Label* q = text.isEmpty() ? nullptr : f.addLabel(p, text);
        place(no, marker(mark), q, answer, unit);
        return q;
    }

    // A row with labels made by the caller (named labels).
    void place(Label* number, Label* mark, Label* text, QWidget* answer, Label* unit = nullptr)
    {
        if (number) {
            g->addWidget(number, r, 0);
            numberLabels.append(number);
        }
        if (mark)
            g->addWidget(mark, r, 1);
        if (text) {
            if (!fields) {
                text->setWordWrap(true);
                text->setMinimumWidth(160);
            }
            g->addWidget(text, r, 2);
        }
        if (answer) {
            const bool stretches = qobject_cast<QLineEdit*>(answer) || qobject_cast<QComboBox*>(answer)
                                   || qobject_cast<QPlainTextEdit*>(answer);
            if (stretches)
                g->addWidget(answer, r, 3);
            else
                g->addWidget(answer, r, 3, Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (unit)
            g->addWidget(unit, r, 4);
        ++r;
    }

    // A widget over the question, answer and unit columns.
    void wide(QWidget* w, int fromColumn = 2)
    {
        g->addWidget(w, r, fromColumn, 1, 5 - fromColumn);
        ++r;
    }

    // A widget over every column.
    void full(QWidget* w)
    {
        g->addWidget(w, r, 0, 1, 5);
        ++r;
    }

    void spacer(int height = 8)
    {
        g->setRowMinimumHeight(r, height);
        ++r;
    }

    QList<Label*> numberLabels;

private:
    frmAnnexureA& f;
    QWidget* p;
    QGridLayout* g;
    int r = 0;
    bool fields = false;
};

REGISTER_FORM(frmAnnexureA);

frmAnnexureA::frmAnnexureA() : FormT(QStringLiteral("frmAnnexureA"), Kind::MdiChild)
{
    setHoldsProposalData(true);
    setDesignSize(15300, 10800);
}

// ---------------------------------------------------------------------------
// Building the window

Label* frmAnnexureA::addLabel(QWidget* parent, const QString& caption)
{
    while (m_nextLabel >= 69 && m_nextLabel <= 72)
        ++m_nextLabel;   // the street labels of question 9 a
    return reg(Label78, new Label(caption, parent), QStringLiteral("Label78"), m_nextLabel++);
}

Label* frmAnnexureA::addUnit(QWidget* parent, int index)
{
    if (index < 0) {
        while (m_nextUnit == 2 || m_nextUnit == 3)
            ++m_nextUnit;
        index = m_nextUnit++;
    }
    return reg(Label17, new Label(kSqMtrs, parent), QStringLiteral("Label17"), index);
}

TextBox* frmAnnexureA::addText(QWidget* parent, const QString& name, KeyFilter filter)
{
    TextBox* box = reg(new TextBox(parent), name);
    switch (filter) {
    case KeyFilter::Decimal:
        box->KeyPress = [](int& k) { mdlProject::FilterDecimalKey(k); };
        break;
    case KeyFilter::Numeric:
        box->KeyPress = [](int& k) { mdlProject::FilterNumericKey(k); };
        break;
    case KeyFilter::None:
        break;
    }
    return box;
}

Frame* frmAnnexureA::addYesNo(QWidget* parent, const QString& frameName, int number, OptionButton*& yes,
                              OptionButton*& no)
{
    Frame* frame = reg(new Frame(QString(), parent, false), frameName);
    auto* lay = new QHBoxLayout(frame);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(18);
    yes = reg(new OptionButton(QStringLiteral("Yes"), frame), QStringLiteral("Opt%1Y").arg(number));
    no = reg(new OptionButton(QStringLiteral("No"), frame), QStringLiteral("Opt%1N").arg(number));
    lay->addWidget(yes);
    lay->addWidget(no);
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return frame;
}

Frame* frmAnnexureA::addYesNoArray(QWidget* parent, ControlArray<OptionButton>& array, const QString& name,
                                   const QString& frameName)
{
    Frame* frame = reg(new Frame(QString(), parent, false), frameName.isEmpty() ? QStringLiteral("fra") + name : frameName);
    auto* lay = new QHBoxLayout(frame);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(18);
    for (int i : {1, 0}) {
        OptionButton* b = reg(array, new OptionButton(i ? QStringLiteral("Yes") : QStringLiteral("No"), frame), name, i);
        lay->addWidget(b);
    }
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return frame;
}

void frmAnnexureA::createControls(QWidget* s)
{
    m_nextLabel = 0;
    m_nextUnit = 0;
    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);
    buildHeader(s);
    root->addWidget(fraHead);

    PropTab = reg(new TabPanel(s), QStringLiteral("PropTab"));
    PropTab->tabBar()->hide();   // the page bar changes pages
    root->addWidget(PropTab, 1);

    frmCaseInfo = reg(new Frame(QString(), nullptr, false), QStringLiteral("frmCaseInfo"));
    PropTab->addTab(buildPage(frmCaseInfo), QStringLiteral("SECTION I"));
    buildPage0(frmCaseInfo);
    frmSiteOwnerInfo = reg(new Frame(QString(), nullptr, false), QStringLiteral("frmSiteOwnerInfo"));
    PropTab->addTab(buildPage(frmSiteOwnerInfo), QStringLiteral("SECTION II"));
    buildPage1(frmSiteOwnerInfo);
    Frame* page2 = reg(Frame1, new Frame(QString(), nullptr, false), QStringLiteral("Frame1"), 0);
    PropTab->addTab(buildPage(page2), QStringLiteral("&SECTION II (Cont..)"));
    buildPage2(page2);
    Frame* page3 = reg(Frame1, new Frame(QString(), nullptr, false), QStringLiteral("Frame1"), 1);
    PropTab->addTab(buildPage(page3), QStringLiteral("SECTION III"));
    buildPage3(page3);

    wireHandlers();
    setTabOrderOfWindow();
    setKeyPreview(true);

    // A field that receives the focus (Tab, Enter, a failed check) is
    // scrolled into view on its page.
    QObject::connect(qApp, &QApplication::focusChanged, s, [this](QWidget*, QWidget* now) { scrollToFocus(now); });
}

QWidget* frmAnnexureA::buildPage(Frame* page)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(page);
    return area;
}

void frmAnnexureA::scrollToFocus(QWidget* now)
{
    if (!now || !isLoaded() || !PropTab)
        return;
    for (int i = 0; i < PropTab->count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(PropTab->QTabWidget::widget(i));
        if (area && area->widget() && area->widget()->isAncestorOf(now)) {
            area->ensureWidgetVisible(now, 20, 20);
            return;
        }
    }
}

void frmAnnexureA::buildHeader(QWidget* s)
{
    fraHead = reg(new Frame(QString(), s), QStringLiteral("fraHead"));
    auto* grid = new QGridLayout(fraHead);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    cmdPrint = reg(new CommandButton(QStringLiteral("Print"), fraHead), QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(QStringLiteral("Print Particulars of Development"));
    cmdClose = reg(new CommandButton(QStringLiteral("Close"), fraHead), QStringLiteral("cmdClose"));
    cmdClose->setToolTip(QStringLiteral("Close"));
    lblAnnextureA = reg(new Label(QStringLiteral("Particulars of Development"), fraHead), QStringLiteral("lblAnnextureA"));
    lblAnnextureA->setToolTip(QStringLiteral("View Annexure A"));
    ctl::SetForeColor(lblAnnextureA, 0x000040);
    QFont titleFont = lblAnnextureA->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    lblAnnextureA->setFont(titleFont);
    lblAnnextureA->setCursor(Qt::PointingHandCursor);
    lblAnnextureA->setAcceptDrops(true);
    Label16 = reg(new Label(QStringLiteral("\"Dimensions will be considered as per drawing attached.\""), fraHead),
                  QStringLiteral("Label16"));

    auto hiddenButton = [&](const QString& name, const QString& caption, const QString& tip) {
        CommandButton* b = reg(new CommandButton(caption, fraHead), name);
        if (!tip.isEmpty())
            b->setToolTip(tip);
        b->hide();
        return b;
    };
    cmdPlotRelation = hiddenButton(QStringLiteral("cmdPlotRelation"), QString(), QStringLiteral("Plot Extract Relation Ship"));
    cmdUS84 = hiddenButton(QStringLiteral("cmdUS84"), QString(), QStringLiteral("Particular Of Proposal "));
    Command1 = hiddenButton(QStringLiteral("Command1"), QString(), QStringLiteral("Read XML"));
    cmdPrevious = hiddenButton(QStringLiteral("cmdPrevious"), QString(), QStringLiteral("Move to previous form"));
    cmdSave = hiddenButton(QStringLiteral("cmdSave"), QStringLiteral("Save"), QString());
    cmdNext = hiddenButton(QStringLiteral("cmdNext"), QString(), QStringLiteral("Move to next form"));
    cmdSaveALL = hiddenButton(QStringLiteral("cmdSaveALL"), QString(), QStringLiteral("Save Proposal infomation"));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QWidget* w : {static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(cmdClose),
                       static_cast<QWidget*>(cmdPlotRelation), static_cast<QWidget*>(cmdUS84),
                       static_cast<QWidget*>(Command1), static_cast<QWidget*>(cmdPrevious),
                       static_cast<QWidget*>(cmdSave), static_cast<QWidget*>(cmdNext),
                       static_cast<QWidget*>(cmdSaveALL)})
        buttons->addWidget(w);
    grid->addLayout(buttons, 0, 0);
    grid->addWidget(lblAnnextureA, 0, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(2, 12);

    Label* marked = addLabel(fraHead, QStringLiteral("Items marked with"));
    Label* star = addLabel(fraHead, QStringLiteral("*"));
    ctl::SetForeColor(star, kMarkerColor);
    Label* mandatory = addLabel(fraHead, QStringLiteral("are mandatory"));
    auto* legend = new QHBoxLayout;
    legend->setSpacing(3);
    legend->addWidget(marked);
    legend->addWidget(star);
    legend->addWidget(mandatory);
    legend->addStretch(1);
    grid->addWidget(Label16, 1, 0, 1, 2);
    grid->addLayout(legend, 1, 3);

    // The page bar, at the right of the header.
    Frame11 = reg(new Frame(QString(), fraHead, false), QStringLiteral("Frame11"));
    grid->addWidget(Frame11, 0, 3, Qt::AlignRight | Qt::AlignVCenter);
    auto* bar = new QHBoxLayout(Frame11);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(3);
    cmdNavPrev = reg(new CommandButton(QStringLiteral("Previous"), Frame11), QStringLiteral("cmdNavPrev"));
    bar->addWidget(cmdNavPrev);
    for (int i = 0; i <= 8; ++i) {
        CommandButton* b =
            reg(cmdFormNo, new CommandButton(QString::number(i + 1), Frame11), QStringLiteral("cmdFormNo"), i);
        b->setFixedSize(30, 28);
        bar->addWidget(b);
    }
    cmdFormNo[8]->hide();
    cmdNavNext = reg(new CommandButton(QStringLiteral("Next"), Frame11), QStringLiteral("cmdNavNext"));
    bar->addWidget(cmdNavNext);
}

void frmAnnexureA::buildPage0(QWidget* page)
{
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(12, 10, 12, 10);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(28);
    outer->addLayout(columns);
    outer->addStretch(1);

    // The proposal.
    PageRows left(*this, page, 220, false, true);
    txtTitle = addText(page, QStringLiteral("txtTitle"));
    left.add(QString(), QStringLiteral("*"), QStringLiteral("Proposal Title"), txtTitle);
    cboCaseType = reg(new ComboBox(page), QStringLiteral("cboCaseType"));
    left.add(QString(), QStringLiteral("*"), QStringLiteral("Case Type"), cboCaseType);
    lblFileNo = reg(new Label(QStringLiteral("File No."), page), QStringLiteral("lblFileNo"));
    txtFileNo = addText(page, QStringLiteral("txtFileNo"));
    left.place(nullptr, nullptr, lblFileNo, txtFileNo);
    lblRevNo = reg(new Label(QStringLiteral("Revision No."), page), QStringLiteral("lblRevNo"));
    txtRevNo = addText(page, QStringLiteral("txtRevNo"));
    left.place(nullptr, nullptr, lblRevNo, txtRevNo);
    cboProposalTyp = reg(new ComboBox(page), QStringLiteral("cboProposalTyp"));
    for (const char* entry : {"Residential", "Resi+Comm ", "Industrial", "Educational ", "Assembly/Public", "Institutional",
                              "Merchantile/Commercial", "Business", "Utility/services", "Storage"})
        cboProposalTyp->addItem(QLatin1String(entry));
    left.add(QString(), QStringLiteral("*"), QStringLiteral("Major use of plot "), cboProposalTyp);
    cboProposProj = reg(new ComboBox(page), QStringLiteral("cboProposProj"));
    left.add(QString(), QStringLiteral("*"), QStringLiteral("Proposed Project"), cboProposProj);
    DTPicker1 = reg(new DatePicker(page), QStringLiteral("DTPicker1"));
    DTPicker1->setMinimumWidth(130);
    left.add(QString(), QStringLiteral("*"), QStringLiteral("Proposal Date"), DTPicker1);
    cboSector = reg(new ComboBox(page), QStringLiteral("cboSector"));
    left.add(QString(), QStringLiteral("*"), QStringLiteral("Village Name"), cboSector);
    txtpltno = addText(page, QStringLiteral("txtpltno"));
    left.add(QString(), QStringLiteral("*"), QStringLiteral("Survey No."), txtpltno);
    txtFPNo = addText(page, QStringLiteral("txtFPNo"));
    left.add(QString(), QStringLiteral("#"), QStringLiteral("Plot No."), txtFPNo);
    txtHissaNo = addText(page, QStringLiteral("txtHissaNo"));
    left.add(QString(), QString(), QStringLiteral("Society Name"), txtHissaNo);
    txtCTSNo = addText(page, QStringLiteral("txtCTSNo"));
    left.add(QString(), QStringLiteral("#"), QStringLiteral("CTS No."), txtCTSNo);
    txtTikaNo = addText(page, QStringLiteral("txtTikaNo"), KeyFilter::Decimal);
    left.add(QString(), QStringLiteral("*"), QStringLiteral("Proposed F.A.R"), txtTikaNo, addUnit(page));
    txtGutNo = addText(page, QStringLiteral("txtGutNo"));
    left.add(QString(), QString(), QStringLiteral("Land Mark"), txtGutNo);
    Label* note = addLabel(page, QStringLiteral("(Note :     Any of these field is mandatory.)"));
    ctl::SetForeColor(note, kMarkerColor);
    left.wide(note, 1);

    // The applicant and the professional, questions 2 and 3 a to c.
    PageRows right(*this, page, 220, true, true);
    txtApplicantNm = addText(page, QStringLiteral("txtApplicantNm"));
    right.add(QStringLiteral("1 a i"), QStringLiteral("*"), QStringLiteral("Full Name of Applicant"), txtApplicantNm);
    txtApplicantAddr = addText(page, QStringLiteral("txtApplicantAddr"));
    right.add(QStringLiteral("ii"), QStringLiteral("*"), QStringLiteral("Applicant Address"), txtApplicantAddr);
    frmArch = reg(new Frame(QString(), page, false), QStringLiteral("frmArch"));
    auto* archLay = new QHBoxLayout(frmArch);
    archLay->setContentsMargins(0, 0, 0, 0);
    archLay->setSpacing(14);
    OptArch = reg(new OptionButton(QStringLiteral("Architect"), frmArch), QStringLiteral("OptArch"));
    OptLE = reg(new OptionButton(QStringLiteral("Licence Engineer"), frmArch), QStringLiteral("OptLE"));
    OptSE = reg(new OptionButton(QStringLiteral("Structural Engineer"), frmArch), QStringLiteral("OptSE"));
    archLay->addWidget(OptArch);
    archLay->addWidget(OptLE);
    archLay->addWidget(OptSE);
    archLay->addStretch(1);
    Label* bNo = addLabel(page, QStringLiteral("b"));
    right.place(bNo, nullptr, nullptr, nullptr);
    right.layout()->addWidget(frmArch, right.currentRow() - 1, 2, 1, 3);
    txtArchNm = addText(page, QStringLiteral("txtArchNm"));
    right.add(QString(), QStringLiteral("*"), QStringLiteral("Last Name"), txtArchNm);
    lblfName = reg(new Label(QStringLiteral("First Name"), page), QStringLiteral("lblfName"));
    txtArchFirstName = addText(page, QStringLiteral("txtArchFirstName"));
    right.place(nullptr, right.marker(QStringLiteral("*")), lblfName, txtArchFirstName);
    txtArchMiddName = addText(page, QStringLiteral("txtArchMiddName"));
    right.add(QString(), QString(), QStringLiteral("Middle Name"), txtArchMiddName);
    txtRegNm = addText(page, QStringLiteral("txtRegNm"));
    right.add(QString(), QStringLiteral("*"), QStringLiteral("Reg. No."), txtRegNm);
    lblArch = reg(new Label(QStringLiteral("Architect Name"), page), QStringLiteral("lblArch"));
    lblArch->hide();
    right.place(nullptr, nullptr, lblArch, nullptr);
    // Questions 2 and 3 a to c, under both columns.
    PageRows bottom(*this, page);
    bottom.add(QStringLiteral("2"), QString(),
              QStringLiteral("Is the plot affected by any reservation or road lines?If yes, are these correctly and "
                             "clearly marked on the block plan?"),
              addYesNoArray(page, IsAffectRoadReservation, QStringLiteral("IsAffectRoadReservation")));
    txtPltArea = addText(page, QStringLiteral("txtPltArea"), KeyFilter::Decimal);
    bottom.add(QStringLiteral("3 a"), QStringLiteral("*"),
              QStringLiteral("What is total area of the plot according to the document?"), txtPltArea, addUnit(page));
    bottom.add(QStringLiteral("b"), QString(), QStringLiteral("Does it tally with the Revenue/CTS Record?"),
              addYesNo(page, QStringLiteral("fraOpt1"), 1, Opt1Y, Opt1N));
    txtActualArea = addText(page, QStringLiteral("txtActualArea"), KeyFilter::Decimal);
    bottom.add(QStringLiteral("c"), QStringLiteral("*"),
              QStringLiteral("What is actual area available on site measured by licensed "
                             "Architect/Engineer/Structural Engineer?"),
              txtActualArea, addUnit(page));

    auto* leftBox = new QVBoxLayout;
    leftBox->addLayout(left.layout());
    leftBox->addStretch(1);
    auto* rightBox = new QVBoxLayout;
    rightBox->addLayout(right.layout());
    rightBox->addStretch(1);
    columns->addLayout(leftBox, 1);
    columns->addLayout(rightBox, 1);
    outer->insertSpacing(1, 14);
    outer->insertLayout(2, bottom.layout());

    // Every input of the first page lets the focus go without a check.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (Control* c = dynamic_cast<Control*>(w)) {
            const ControlKind k = c->kind();
            if (k == ControlKind::TextBox || k == ControlKind::ComboBox || k == ControlKind::OptionButton
                || k == ControlKind::DatePicker)
                c->CausesValidation = false;
        }
    }
}

void frmAnnexureA::buildPage1(QWidget* page)
{
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(12, 10, 12, 10);
    PageRows rows(*this, page);
    outer->addLayout(rows.layout());
    outer->addStretch(1);

    rows.add(QStringLiteral("d i"), QString(),
             QStringLiteral("Is there any deduction in the original area of the plot on account of road lines or "
                            "reservation?"),
             addYesNoArray(page, IsAnyDeductOfRoadLine, QStringLiteral("IsAnyDeductOfRoadLine")));
    Label* no0 = reg(lblPartA, new Label(QStringLiteral("ii"), page), QStringLiteral("lblPartA"), 0);
    Label* text1 = reg(lblPartA, new Label(QStringLiteral("State the total Area of Deduction (road lines or reservation)"), page),
                       QStringLiteral("lblPartA"), 1);
    txtTotalAreaRoadDeduction = addText(page, QStringLiteral("txtTotalAreaRoadDeduction"), KeyFilter::Decimal);
    rows.place(no0, nullptr, text1, txtTotalAreaRoadDeduction, addUnit(page, 3));
    Label* no2 = reg(lblPartA, new Label(QStringLiteral("e"), page), QStringLiteral("lblPartA"), 2);
    Label* text3 = reg(lblPartA, new Label(QStringLiteral("Net Area"), page), QStringLiteral("lblPartA"), 3);
    txtNetArea = addText(page, QStringLiteral("txtNetArea"), KeyFilter::Decimal);
    rows.place(no2, nullptr, text3, txtNetArea, addUnit(page, 2));

    // Question 3 f and the area allowed for development: hidden with all it holds.
    Frame2 = reg(new Frame(QString(), page, false), QStringLiteral("Frame2"));
    {
        PageRows group(*this, Frame2);
        auto* lay = new QVBoxLayout(Frame2);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addLayout(group.layout());
        group.add(QStringLiteral("f"), QString(),
                  QStringLiteral("Is the clearance under the Urban Land Ceiling and Regulation Act 1976 obtained?"),
                  addYesNo(Frame2, QStringLiteral("fraOpt2"), 2, Opt2Y, Opt2N));
        txtAreaAllowed = addText(Frame2, QStringLiteral("txtAreaAllowed"), KeyFilter::Decimal);
        ctl::SetBackColor(txtAreaAllowed, kDisabledBack);
        group.add(QString(), QString(), QStringLiteral("Area Allowed For Development"), txtAreaAllowed);
        txtReservationType = addText(Frame2, QStringLiteral("txtReservationType"));
        group.add(QString(), QString(), QStringLiteral("Type of reservation"), txtReservationType);
        txtReservationArea = addText(Frame2, QStringLiteral("txtReservationArea"));
        txtReservationArea->hide();
        group.add(QString(), QString(), QStringLiteral("Reservation area"), txtReservationArea)->hide();
    }
    Frame2->hide();
    rows.full(Frame2);

    txtRmk1 = addText(page, QStringLiteral("txtRmk1"));
    rows.add(QString(), QString(), QStringLiteral("Section Remark1"), txtRmk1);
    rows.spacer();
    rows.add(QStringLiteral("4."), QString(), QStringLiteral("Are all plans as required under Rull No. 16.2 enclosed?"),
             addYesNo(page, QStringLiteral("fraOpt3"), 3, Opt3Y, Opt3N));
    rows.add(QStringLiteral("5 a."), QString(),
             QStringLiteral("Is the plot part of a city, Traverse Survey No., evenue Survey No., or Hissa No. or final "
                            "plot number of a town planning scheme or a part of an approved layout ?"),
             addYesNo(page, QStringLiteral("fraOpt4"), 4, Opt4Y, Opt4N));
    txtSanctionNo = addText(page, QStringLiteral("txtSanctionNo"), KeyFilter::Decimal);
    rows.add(QStringLiteral("b."), QString(), QStringLiteral("Please State Sanction No. "), txtSanctionNo);
    DTPicker2 = reg(new DatePicker(page), QStringLiteral("DTPicker2"));
    DTPicker2->setMinimumWidth(130);
    rows.add(QString(), QString(), QStringLiteral("Sub-Division layout Date"), DTPicker2);
    cboZone = reg(new ComboBox(page), QStringLiteral("cboZone"));
    for (const char* entry : {"R1(purely residential)", "R2(Residential with shop line) ", "C1(Commercial zone) ",
                              "C2(District commercial)", "G1(Not Hills)", "G2(Green belt)", "I(Industrial)",
                              "I1(Service Industrial Zone)"})
        cboZone->addItem(QLatin1String(entry));
    rows.add(QStringLiteral("6 a."), QString(), QStringLiteral("In what zone does the plot fall ?"), cboZone);
    txtPermissibleFSIZone = addText(page, QStringLiteral("txtPermissibleFSIZone"), KeyFilter::Decimal);
    rows.add(QStringLiteral("b."), QString(), QStringLiteral("What is the permissible F.A.R of the Zone ?"),
             txtPermissibleFSIZone);
    txtNoOfTenamentsPerAcre = addText(page, QStringLiteral("txtNoOfTenamentsPerAcre"), KeyFilter::Numeric);
    rows.add(QStringLiteral("c."), QString(),
             QStringLiteral("What is the Number of tenaments per hectare permissible in the zone?"),
             txtNoOfTenamentsPerAcre);
    rows.add(QStringLiteral("7 a."), QString(),
             QStringLiteral("Is the use of every room in the proposed work marked on the plans?"),
             addYesNoArray(page, IsUseOfEveryRoomMarked, QStringLiteral("IsUseOfEveryRoomMarked")));
    rows.add(QStringLiteral("b."), QString(), QStringLiteral("Is it in accordance with rules?"),
             addYesNoArray(page, IsInAccordanceRegulation, QStringLiteral("IsInAccordanceRegulation")));
    rows.add(QStringLiteral("c."), QString(),
             QStringLiteral("Does the use of building fall in the category of special types of buildings like cinema "
                            "hall,theatres,assembly halls,stadium buildings for religious purposes, hospital buildings, "
                            "educational buildings, markets and exhibition halls etc.as per rule No.N-1.4,N-2.2?"),
             addYesNo(page, QStringLiteral("fraOpt5"), 5, Opt5Y, Opt5N));

    // The two NOC questions and "Attached with proposal?": nothing of them
    // can be seen; their buttons keep their values for the writer.
    frmSix = addYesNo(page, QStringLiteral("frmSix"), 6, Opt6Y, Opt6N);
    rows.add(QString(), QString(), QStringLiteral("NOC from Commissioner of Police, Morvath obtained?"), frmSix)->hide();
    frmSeven = addYesNo(page, QStringLiteral("frmSeven"), 7, Opt7Y, Opt7N);
    rows.add(QString(), QString(), QStringLiteral("NOC from Collector, Morvath obtained?"), frmSeven)->hide();
    frmEight = addYesNo(page, QStringLiteral("frmEight"), 8, Opt8Y, Opt8N);
    rows.add(QString(), QString(), QStringLiteral("Attached with proposal?"), frmEight)->hide();
    for (Frame* fr : {frmSix, frmSeven, frmEight})
        fr->hide();
    Opt6Y->hide();
    Opt7Y->hide();
    for (OptionButton* b : {Opt6Y, Opt6N, Opt7Y, Opt7N, Opt8Y, Opt8N})
        b->setEnabled(false);

    txtTotalAreaRoadDeduction->CausesValidation = false;
    txtNetArea->CausesValidation = false;
    for (OptionButton* b : IsAnyDeductOfRoadLine.items())
        b->CausesValidation = false;
}

void frmAnnexureA::buildPage2(QWidget* page)
{
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(12, 10, 12, 10);
    PageRows rows(*this, page);
    outer->addLayout(rows.layout());
    outer->addStretch(1);

    rows.add(QStringLiteral("8"), QString(), QStringLiteral("Is the work in connection with in Industry?"),
             addYesNo(page, QStringLiteral("fraOpt9"), 9, Opt9Y, Opt9N));
    txtMainProcess = addText(page, QStringLiteral("txtMainProcess"));
    rows.add(QStringLiteral("a."), QString(), QStringLiteral("Please briefly describe the main and accessory process"),
             txtMainProcess);
    txtWorkmen = addText(page, QStringLiteral("txtWorkmen"), KeyFilter::Decimal);
    rows.add(QStringLiteral("b."), QString(), QStringLiteral("Maximum number of workmen employed per shift in factory"),
             txtWorkmen);
    txtHPEmp = addText(page, QStringLiteral("txtHPEmp"));
    rows.add(QString(), QString(), QStringLiteral("Total Horse Power"), txtHPEmp);
    txtInstClass = addText(page, QStringLiteral("txtInstClass"));
    rows.add(QStringLiteral("c."), QString(), QStringLiteral("In what Industrial Classification it fall?"), txtInstClass);
    txtReferalLaw = addText(page, QStringLiteral("txtReferalLaw"));
    rows.add(QString(), QString(), QStringLiteral("Reference to relevent Rule No."), txtReferalLaw);
    rows.add(QStringLiteral("d."), QString(),
             QStringLiteral("Is the proposal for relocation of an existing industry and if so give the name and "
                            "address of the existing industry?"),
             addYesNo(page, QStringLiteral("fraOpt10"), 10, Opt10Y, Opt10N));
    txtInstNm = addText(page, QStringLiteral("txtInstNm"));
    rows.add(QString(), QString(), QStringLiteral("Industry Name"), txtInstNm);
    txtInstAddr = addText(page, QStringLiteral("txtInstAddr"));
    rows.add(QString(), QString(), QStringLiteral("Industry Address"), txtInstAddr);
    rows.add(QStringLiteral("e."), QString(),
             QStringLiteral("Will the building be at least 9m. away from the boundary of a residential or commercial "
                            "zone?"),
             addYesNo(page, QStringLiteral("fraOpt14"), 14, Opt14Y, Opt14N));
    rows.add(QStringLiteral("f."), QString(),
             QStringLiteral("Is proposal for a service industrial estate on a plot reserved for service industries?"),
             addYesNo(page, QStringLiteral("fraOpt15"), 15, Opt15Y, Opt15N));
    rows.add(QString(), QString(), QStringLiteral("Is plot reserved for services industry?"),
             addYesNo(page, QStringLiteral("fraOpt16"), 16, Opt16Y, Opt16N));
    rows.add(QString(), QString(), QStringLiteral("Is plot reserved for industrial zone?"),
             addYesNo(page, QStringLiteral("fraOpt17"), 17, Opt17Y, Opt17N));
    txtWaste = addText(page, QStringLiteral("txtWaste"));
    rows.add(QStringLiteral("g."), QString(),
             QStringLiteral("Nature and quantum of industrial waste/effluents and methods of disposal be stated."),
             txtWaste);

    // The three questions of 8.e.: nothing of them can be seen.
    frmEleven = addYesNo(page, QStringLiteral("frmEleven"), 11, Opt11Y, Opt11N);
    rows.add(QStringLiteral("8.e."), QString(), QStringLiteral("Is the proposal for establishment of new industry?"),
             frmEleven)->hide();
    rows.numberLabels.last()->hide();
    FrmTwelve = addYesNo(page, QStringLiteral("FrmTwelve"), 12, Opt12Y, Opt12N);
    rows.add(QString(), QString(), QStringLiteral("Is the proposal for expansion of an existing Industry?"), FrmTwelve)
        ->hide();
    frmThirteen = addYesNo(page, QStringLiteral("frmThirteen"), 13, Opt13Y, Opt13N);
    rows.add(QString(), QString(), QStringLiteral("Copy of NOC from Director of Industries enclosed?"), frmThirteen)
        ->hide();
    for (Frame* fr : {frmEleven, FrmTwelve, frmThirteen})
        fr->hide();
    for (OptionButton* b : {Opt11Y, Opt12Y, Opt13Y})
        b->hide();

    for (TextBox* box : {txtMainProcess, txtWorkmen, txtHPEmp, txtInstClass, txtReferalLaw, txtInstNm, txtInstAddr, txtWaste}) {
        box->setEnabled(false);
        ctl::SetBackColor(box, kDisabledBack);
    }
    for (OptionButton* b : {Opt10Y, Opt10N, Opt11Y, Opt11N, Opt12Y, Opt12N, Opt13Y, Opt13N, Opt14Y, Opt14N, Opt15Y,
                            Opt15N, Opt16Y, Opt16N, Opt17Y, Opt17N})
        b->setEnabled(false);

    rows.spacer();
    fraIsPlotAbuuting = addYesNo(page, QStringLiteral("fraIsPlotAbuuting"), 77, Opt77Y, Opt77N);
    rows.add(QStringLiteral("9 a."), QString(), QStringLiteral("Is plot abutting in two or more street ? "),
             fraIsPlotAbuuting);
    txtAverage = addText(page, QStringLiteral("txtAverage"), KeyFilter::Decimal);
    txtAverage->hide();
    rows.place(nullptr, nullptr, nullptr, txtAverage);

    auto street = [&](int index, const QString& caption) {
        Label* l = reg(Label78, new Label(caption, page), QStringLiteral("Label78"), index);
        l->setMinimumWidth(58);
        l->hide();
        return l;
    };
    Label* s69 = street(69, QStringLiteral("1. Street "));
    txtFstStreetWidth = addText(page, QStringLiteral("txtFstStreetWidth"), KeyFilter::Decimal);
    Label* s70 = street(70, QStringLiteral("2.Street"));
    txtPescribWidth = addText(page, QStringLiteral("txtPescribWidth"), KeyFilter::Decimal);
    rows.add(QStringLiteral("i."), QString(), QStringLiteral("What is the Average Pescribed width"),
             inlineRow(page, {s69, txtFstStreetWidth, s70, txtPescribWidth}));
    Label* s71 = street(71, QStringLiteral("1. Street"));
    txtFstExistingWidth = addText(page, QStringLiteral("txtFstExistingWidth"), KeyFilter::Decimal);
    Label* s72 = street(72, QStringLiteral("2.Street"));
    txtExistingWidthStreet = addText(page, QStringLiteral("txtExistingWidthStreet"), KeyFilter::Decimal);
    rows.add(QStringLiteral("ii."), QString(), QStringLiteral("What is the Average Existing width of the street"),
             inlineRow(page, {s71, txtFstExistingWidth, s72, txtExistingWidthStreet}));
    for (TextBox* box : {txtFstStreetWidth, txtPescribWidth, txtFstExistingWidth, txtExistingWidthStreet})
        box->setFixedWidth(100);
    txtFstStreetWidth->hide();
    txtFstExistingWidth->hide();

    txtBuildingHgt = addText(page, QStringLiteral("txtBuildingHgt"), KeyFilter::Decimal);
    rows.add(QStringLiteral("b."), QString(), QStringLiteral("What is the height of building"), txtBuildingHgt);
    txtAbvCentStreet = addText(page, QStringLiteral("txtAbvCentStreet"), KeyFilter::Decimal);
    rows.add(QStringLiteral("i."), QString(), QStringLiteral("Above the center of street"), txtAbvCentStreet);
    txtAboveAverageGrndLevel = addText(page, QStringLiteral("txtAboveAverageGrndLevel"), KeyFilter::Decimal);
    rows.add(QStringLiteral("ii."), QString(), QStringLiteral("Above the average ground level of the plot"),
             txtAboveAverageGrndLevel);
    rows.add(QStringLiteral("c."), QString(), QStringLiteral("Does it comply with Rule No. 13.5?"),
             addYesNoArray(page, IsComplyWith83Regulation, QStringLiteral("IsComplyWith83Regulation")));
}

void frmAnnexureA::buildPage3(QWidget* page)
{
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(12, 10, 12, 10);
    PageRows rows(*this, page);
    outer->addLayout(rows.layout());
    outer->addStretch(1);

    rows.add(QStringLiteral("10. a."), QString(), QStringLiteral("Is there are existing structures on the plot?"),
             addYesNoArray(page, IsAnyStructureOnPlot, QStringLiteral("IsAnyStructureOnPlot")));
    rows.add(QStringLiteral("i."), QString(), QStringLiteral("Are they correctly marked and numbered on the site plan?"),
             addYesNoArray(page, IsCorrectlyMarkedOnSitePlan, QStringLiteral("IsCorrectlyMarkedOnSitePlan")));
    rows.add(QStringLiteral("ii."), QString(),
             QStringLiteral("Are those proposed to be demolished immediately  immediately coloured yellow?"),
             addYesNoArray(page, IsDemolishMarkedYellow, QStringLiteral("IsDemolishMarkedYellow")));
    txtPlinthAreaOfStructureRet = addText(page, QStringLiteral("txtPlinthAreaOfStructureRet"), KeyFilter::Decimal);
    rows.add(QStringLiteral("iii."), QString(), QStringLiteral("What is Plinth Area of existing structure to be retained?"),
             txtPlinthAreaOfStructureRet, addUnit(page));
    txtNoTeneExist = addText(page, QStringLiteral("txtNoTeneExist"), KeyFilter::Decimal);
    rows.add(QStringLiteral("iv"), QString(),
             QStringLiteral("What is number of exiting tenements in structure to be retained?"), txtNoTeneExist);
    txtPlinthTotFloorArea = addText(page, QStringLiteral("txtPlinthTotFloorArea"), KeyFilter::Decimal);
    rows.add(QStringLiteral("b."), QString(), QStringLiteral("What is plinth area and total floor area of the proposed work?"),
             txtPlinthTotFloorArea, addUnit(page));
    txtTenePropose = addText(page, QStringLiteral("txtTenePropose"), KeyFilter::Decimal);
    rows.add(QStringLiteral("c."), QString(), QStringLiteral("What is the No. of tenements proposed?"), txtTenePropose);
    txtRmk2 = reg(new TextArea(page), QStringLiteral("txtRmk2"));
    txtRmk2->setFixedHeight(54);
    rows.add(QString(), QString(), QStringLiteral("Section Remark2"), txtRmk2);
    rows.spacer();

    txtPlinthArea = addText(page, QStringLiteral("txtPlinthArea"), KeyFilter::Decimal);
    rows.add(QStringLiteral("11 a."), QString(), QStringLiteral("Existing Plinth Area"), txtPlinthArea, addUnit(page));
    txtFloorArea = addText(page, QStringLiteral("txtFloorArea"), KeyFilter::Decimal);
    rows.add(QString(), QString(), QStringLiteral("Existing total Floor Area"), txtFloorArea, addUnit(page));
    txtAnnexBPlinthArea = addText(page, QStringLiteral("txtAnnexBPlinthArea"), KeyFilter::Decimal);
    rows.add(QString(), QString(), QStringLiteral("Proposed Plinth area"), txtAnnexBPlinthArea, addUnit(page));
    txtAnnexBFloorArea = addText(page, QStringLiteral("txtAnnexBFloorArea"), KeyFilter::Decimal);
    rows.add(QString(), QString(), QStringLiteral("Proposed total Floor area"), txtAnnexBFloorArea, addUnit(page));
    txtExistingTotalFloorArea = addText(page, QStringLiteral("txtExistingTotalFloorArea"));
    txtExistingTotalFloorArea->hide();
    rows.add(QString(), QString(), QStringLiteral("Existing total Floor area"), txtExistingTotalFloorArea)->hide();
    txtProposedTotalFloorArea = addText(page, QStringLiteral("txtProposedTotalFloorArea"));
    txtProposedTotalFloorArea->hide();
    rows.add(QString(), QString(), QStringLiteral("Proposed total Floor area"), txtProposedTotalFloorArea)->hide();
    frm18 = addYesNo(page, QStringLiteral("frm18"), 18, Opt18Y, Opt18N);
    frm18->hide();
    rows.add(QString(), QString(), QStringLiteral("Development rights proposed? "), frm18)->hide();
    txtDevRights = addText(page, QStringLiteral("txtDevRights"));
    txtDevRights->CausesValidation = false;
    rows.add(QStringLiteral("b."), QString(),
             QStringLiteral("Please state the overall F.A.R.(item 11(a) divided by item 3(c))"), txtDevRights,
             addUnit(page));
    txtOverAllFloorArea = addText(page, QStringLiteral("txtOverAllFloorArea"), KeyFilter::Decimal);
    txtOverAllFloorArea->hide();
    rows.add(QString(), QString(), QStringLiteral("Overall floor space"), txtOverAllFloorArea)->hide();
    rows.add(QStringLiteral("c."), QString(),
             QStringLiteral("Does the work consumes the full F.A.R. of the plot,as given in item 6(b)?"),
             addYesNoArray(page, IsConsumeFullFloor, QStringLiteral("IsConsumeFullFloor")));
    lblWhyNot = reg(new Label(QStringLiteral("Why not?"), page), QStringLiteral("lblWhyNot"));
    lblWhyNot->hide();
    txtWhyNot = addText(page, QStringLiteral("txtWhyNot"));
    rows.place(nullptr, nullptr, lblWhyNot, txtWhyNot);
    Frame13 = addYesNoArray(page, IsBldgSetbacksonUpFloors, QStringLiteral("IsBldgSetbacksonUpFloors"),
                            QStringLiteral("Frame13"));
    Frame13->hide();
    rows.add(QStringLiteral("d."), QString(), QStringLiteral("Is the building proposed with setbacks on upper floors?"),
             Frame13);
    txtTotTene = addText(page, QStringLiteral("txtTotTene"), KeyFilter::Decimal);
    rows.add(QStringLiteral("e."), QString(),
             QStringLiteral("What is the total number of tenements ?(item 10(a) plus item 10(c))"), txtTotTene);
    txtTotalNoOfTenements = addText(page, QStringLiteral("txtTotalNoOfTenements"), KeyFilter::Numeric);
    txtTotalNoOfTenements->hide();
    rows.add(QStringLiteral("f."), QString(), QStringLiteral("What is the total number of tenements ?"),
             txtTotalNoOfTenements)
        ->hide();
    rows.numberLabels.last()->hide();
    txtRmk3 = reg(new TextArea(page), QStringLiteral("txtRmk3"));
    txtRmk3->setFixedHeight(54);
    rows.add(QString(), QString(), QStringLiteral("Section Remark3"), txtRmk3);

    // The carriers.
    txtDocChkList = addText(page, QStringLiteral("txtDocChkList"));
    txtPathNm = addText(page, QStringLiteral("txtPathNm"));
    txtSectFourVal = addText(page, QStringLiteral("txtSectFourVal"));
    txtSecFiveVal = addText(page, QStringLiteral("txtSecFiveVal"));
    txtPayDetail = addText(page, QStringLiteral("txtPayDetail"));
    for (TextBox* box : {txtDocChkList, txtPathNm, txtSectFourVal, txtSecFiveVal, txtPayDetail})
        box->hide();
}

void frmAnnexureA::wireHandlers()
{
    // Header and page bar.
    cmdPrint->Click = [this] { cmdPrint_Click(); };
    cmdClose->Click = [this] { cmdClose_Click(); };
    cmdClose->CausesValidation = false;
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdSaveALL->Click = [this] { cmdSaveALL_Click(); };
    cmdPrevious->Click = [this] { cmdPrevious_Click(); };
    cmdNext->Click = [this] { cmdNext_Click(); };
    cmdUS84->Click = [this] { cmdUS84_Click(); };
    cmdPlotRelation->Click = [this] { cmdPlotRelation_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    lblAnnextureA->Click = [this] { lblAnnextureA_Click(); };
    lblAnnextureA->OLEDragOver = [this] { lblAnnextureA_OLEDragOver(); };
    for (int i : cmdFormNo.indexes())
        cmdFormNo[i]->Click = [this, i] { cmdFormNo_Click(i); };
    cmdNavNext->Click = [this] { cmdNavNext_Click(); };
    cmdNavPrev->Click = [this] { cmdNavPrev_Click(); };
    PropTab->GotFocus = [this] { PropTab_GotFocus(); };
    txtPathNm->Change = [this] { txtPathNm_Change(); };

    // First-page checks.
    txtTitle->Validate = [this](bool& c) { txtTitle_Validate(c); };
    cboCaseType->Validate = [this](bool& c) { cboCaseType_Validate(c); };
    cboProposalTyp->Validate = [this](bool& c) { cboProposalTyp_Validate(c); };
    cboProposProj->Validate = [this](bool& c) { cboProposProj_Validate(c); };
    cboSector->Validate = [this](bool& c) { cboSector_Validate(c); };
    txtpltno->Validate = [this](bool& c) { txtpltno_Validate(c); };
    txtGutNo->Validate = [this](bool& c) { txtGutNo_Validate(c); };
    txtTikaNo->Validate = [this](bool& c) { txtTikaNo_Validate(c); };
    txtApplicantNm->Validate = [this](bool& c) { txtApplicantNm_Validate(c); };
    txtApplicantAddr->Validate = [this](bool& c) { txtApplicantAddr_Validate(c); };
    txtArchNm->Validate = [this](bool& c) { txtArchNm_Validate(c); };
    txtArchFirstName->Validate = [this](bool& c) { txtArchFirstName_Validate(c); };
    txtArchMiddName->Validate = [](bool&) {};
    txtRegNm->Validate = [this](bool& c) { txtRegNm_Validate(c); };
    txtPltArea->Validate = [this](bool& c) { txtPltArea_Validate(c); };
    txtActualArea->Validate = [this](bool& c) { txtActualArea_Validate(c); };

    // Question gating.
    Opt2Y->Click = [this] { Opt2Y_Click(); };
    Opt2N->Click = [this] { Opt2N_Click(); };
    Opt5Y->Click = [this] { Opt5Y_Click(); };
    Opt5N->Click = [this] { Opt5N_Click(); };
    Opt6Y->Click = [] {};
    Opt9Y->Click = [this] { Opt9Y_Click(); };
    Opt9N->Click = [this] { Opt9N_Click(); };
    Opt10Y->Click = [this] { Opt10Y_Click(); };
    Opt10N->Click = [this] { Opt10N_Click(); };
    Opt12Y->Click = [this] { Opt12Y_Click(); };
    Opt12N->Click = [this] { Opt12N_Click(); };
    Opt15Y->Click = [this] { Opt15Y_Click(); };
    Opt15N->Click = [this] { Opt15N_Click(); };
    Opt18Y->Click = [this] { Opt18Y_Click(); };
    Opt18N->Click = [this] { Opt18N_Click(); };
    Opt77Y->Click = [this] { Opt77_Click(); };
    Opt77N->Click = [this] { Opt77_Click(); };
    for (int i : IsAnyDeductOfRoadLine.indexes())
        IsAnyDeductOfRoadLine[i]->Click = [this, i] { IsAnyDeductOfRoadLine_Click(i); };
    for (int i : IsConsumeFullFloor.indexes())
        IsConsumeFullFloor[i]->Click = [this, i] { IsConsumeFullFloor_Click(i); };
    OptArch->Click = [this] { OptArch_Click(); };
    OptLE->Click = [this] { OptLE_Click(); };
    OptSE->Click = [this] { OptSE_Click(); };
    cboCaseType->Click = [this] { cboCaseType_Click(); };
}

void frmAnnexureA::setTabOrderOfWindow()
{
    QList<QWidget*> order;
    auto add = [&](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws)
            order << w;
    };
    auto pair = [&](ControlArray<OptionButton>& a) { add({a[1], a[0]}); };
    // Controls nobody reaches with Tab: the carriers and the hidden buttons.
    add({txtDocChkList, txtPathNm, txtSectFourVal, txtSecFiveVal, txtPayDetail, cmdFormNo[8], cmdPlotRelation, cmdUS84,
         Command1, cmdPrevious, cmdSave, cmdNext, cmdSaveALL});
    // Page 0 without the actual area.
    add({txtTitle, cboCaseType, txtFileNo, txtRevNo, cboProposalTyp, cboProposProj, DTPicker1, cboSector, txtpltno,
         txtFPNo, txtHissaNo, txtCTSNo, txtTikaNo, txtGutNo, txtApplicantNm, txtApplicantAddr, OptArch, OptLE, OptSE,
         txtArchNm, txtArchFirstName, txtArchMiddName, txtRegNm});
    pair(IsAffectRoadReservation);
    add({txtPltArea, Opt1Y, Opt1N});
    // Page button "2" (the tab panel, whose tab strip is hidden, is no stop).
    add({cmdFormNo[1]});
    // Page 1 from the first remark.
    add({txtRmk1, Opt3Y, Opt3N, Opt4Y, Opt4N, txtSanctionNo, DTPicker2, cboZone, txtPermissibleFSIZone,
         txtNoOfTenamentsPerAcre});
    pair(IsUseOfEveryRoomMarked);
    pair(IsInAccordanceRegulation);
    add({Opt5Y, Opt5N, Opt6Y, Opt6N, Opt7Y, Opt7N, Opt8Y, Opt8N});
    add({cmdFormNo[2]});
    // Page 2 without question 9 a and its first-street boxes.
    add({Opt9Y, Opt9N, txtMainProcess, txtWorkmen, txtHPEmp, txtInstClass, txtReferalLaw, Opt10Y, Opt10N, txtInstNm,
         txtInstAddr, Opt14Y, Opt14N, Opt15Y, Opt15N, Opt16Y, Opt16N, Opt17Y, Opt17N, txtWaste, Opt11Y, Opt11N, Opt12Y,
         Opt12N, Opt13Y, Opt13N, txtAverage, txtPescribWidth, txtExistingWidthStreet, txtBuildingHgt, txtAbvCentStreet,
         txtAboveAverageGrndLevel});
    pair(IsComplyWith83Regulation);
    add({cmdFormNo[3]});
    // Page 3.
    pair(IsAnyStructureOnPlot);
    pair(IsCorrectlyMarkedOnSitePlan);
    pair(IsDemolishMarkedYellow);
    add({txtPlinthAreaOfStructureRet, txtNoTeneExist, txtPlinthTotFloorArea, txtTenePropose, txtRmk2, txtPlinthArea,
         txtFloorArea, txtAnnexBPlinthArea, txtAnnexBFloorArea, txtExistingTotalFloorArea, txtProposedTotalFloorArea,
         Opt18Y, Opt18N, txtDevRights, txtOverAllFloorArea});
    pair(IsConsumeFullFloor);
    add({txtWhyNot});
    pair(IsBldgSetbacksonUpFloors);
    add({txtTotTene, txtTotalNoOfTenements, txtRmk3});
    add({cmdFormNo[4]});
    // Header and page bar.
    add({cmdClose, cmdPrint, cmdFormNo[7], cmdFormNo[6], cmdFormNo[5], cmdFormNo[0], cmdNavNext, cmdNavPrev});
    // Question 9 a, the group of 3 f, questions 3 d and e, the actual area.
    add({Opt77Y, Opt77N, txtFstExistingWidth, txtFstStreetWidth});
    add({Opt2Y, Opt2N, txtAreaAllowed, txtReservationType, txtReservationArea});
    add({txtNetArea, txtTotalAreaRoadDeduction, IsAnyDeductOfRoadLine[0], IsAnyDeductOfRoadLine[1]});
    add({txtActualArea});
    setTabOrder(order);
}

// ---------------------------------------------------------------------------
// Load step, colours, keys and placement

void frmAnnexureA::Form_Load()
{
    mdlProject::SetDatesToday(*this);
    OptArch->setValue(true);
    PropTab->setTab(0);
    PropTab_GotFocus();
    setComboValues();
    setTop(0);
    setLeft(0);
    setBGColor();
    blnStructEngineer = false;
    for (QWidget* w : {static_cast<QWidget*>(lblFileNo), static_cast<QWidget*>(lblRevNo),
                       static_cast<QWidget*>(txtFileNo), static_cast<QWidget*>(txtRevNo)})
        w->hide();
}

void frmAnnexureA::setBGColor()
{
    using mdlProject::FormBackColor;
    ctl::SetBackColor(cmdNavPrev, FormBackColor);
    ctl::SetBackColor(cmdNavNext, FormBackColor);
    ctl::SetBackColor(frmCaseInfo, FormBackColor);
    mdlProject::PaintControls(*this);
    ctl::SetBackColor(fraHead, mdlProject::HeaderBackColor);
    setBackColor(FormBackColor);
    // The header's labels lie on the header's own colour.
    for (Label* l : fraHead->findChildren<Label*>())
        l->setAutoFillBackground(false);
}

void frmAnnexureA::Form_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode != 13)
        return;
    keys::QueueTab();
    if (Control* c = activeControl(); c && c->kind() == ControlKind::TextBox) {
        QString text = c->controlText();
        c->setControlText(mdlProject::ProperCase(text));
    }
}

void frmAnnexureA::Form_KeyPress(int& keyAscii)
{
    keyAscii = mdlProject::FilterSpecialKey(keyAscii);
}

void frmAnnexureA::Form_Resize()
{
    // The window stays in its normal state at the top-left corner of the main
    // window's client area.
    auto* sub = qobject_cast<QMdiSubWindow*>(frameWidget());
    if (!sub)
        return;
    QTimer::singleShot(0, sub, [sub] {
        if (sub->isMinimized() || sub->isMaximized())
            sub->showNormal();
        if (sub->pos() != QPoint(0, 0))
            sub->move(0, 0);
    });
}

// ---------------------------------------------------------------------------
// Page navigation

void frmAnnexureA::colourPageBar(int current)
{
    for (int i : cmdFormNo.indexes()) {
        CommandButton* b = cmdFormNo[i];
        ctl::SetBackColor(b, i == current ? mdlProject::HeaderBackColor : mdlProject::FormBackColor);
        QFont font = b->font();
        font.setBold(i == current);
        b->setFont(font);
    }
}

void frmAnnexureA::cmdFormNo_Click(int Index)
{
    if (Index != 0 && !validateAnnexureFirstPage())
        return;
    if (Index >= 4) {
        // The continuation window takes pages 4 to 7: it shows its tab
        // Index - 4, takes the focus and colours its own page bar.
        mdlProject::intCurrentFormNo = Index;
        return;
    }
    PropTab->setTab(Index);
    show();
    colourPageBar(Index);
    if (Index != 0)
        keys::QueueTab();
    mdlProject::intCurrentFormNo = Index;
}

void frmAnnexureA::cmdNavNext_Click()
{
    if (mdlProject::intCurrentFormNo != 7)
        cmdFormNo_Click(mdlProject::intCurrentFormNo + 1);
}

void frmAnnexureA::cmdNavPrev_Click()
{
    if (mdlProject::intCurrentFormNo != 0)
        cmdFormNo_Click(mdlProject::intCurrentFormNo - 1);
}

void frmAnnexureA::cmdPrevious_Click()
{
    if (PropTab->tab() >= 1)
        PropTab->setTab(PropTab->tab() - 1);
    if (PropTab->tab() == 0)
        cmdPrevious->setEnabled(false);
    cmdNext->setEnabled(true);
}

void frmAnnexureA::cmdNext_Click()
{
    if (PropTab->tab() < 3)
        PropTab->setTab(PropTab->tab() + 1);
    // From tab 3 the continuation window shows its first tab.
    cmdPrevious->setEnabled(true);
}

void frmAnnexureA::PropTab_GotFocus()
{
    if (PropTab->tab() == 0)
        cmdPrevious->setEnabled(false);
    if (PropTab->tab() == 3)
        cmdNext->setEnabled(false);
}

void frmAnnexureA::lblAnnextureA_Click()
{
    if (ctl::ForeColor(lblAnnextureA) == 255)
        return;
    move(0, 0);
    show();
    setFocus();
    mdlProject::GoToAnnexureA();
}

void frmAnnexureA::lblAnnextureA_OLEDragOver()
{
    ctl::SetForeColor(lblAnnextureA, 255);
}

void frmAnnexureA::txtPathNm_Change()
{
    if (shellhooks::SetMainCaption)
        shellhooks::SetMainCaption(txtPathNm->text());
}

// ---------------------------------------------------------------------------
// Header buttons

void frmAnnexureA::cmdPrint_Click()
{
    mdlProject::blnPaymentReport = false;
}

void frmAnnexureA::cmdClose_Click()
{
    hide();
}

void frmAnnexureA::cmdSave_Click() {}

void frmAnnexureA::cmdSaveALL_Click() {}

void frmAnnexureA::cmdUS84_Click() {}

void frmAnnexureA::cmdPlotRelation_Click() {}

void frmAnnexureA::Command1_Click()
{
    mdlProject::SetProposalDialog(CommonDialog1);
    CommonDialog1.ShowOpen();
    const QString name = mdlProject::ChosenProposalFile(CommonDialog1);
    if (name.isEmpty())
        return;
    mdlProject::ResetRecordsets();
    docNTS::createRsAreaDivision();
    setFocus();
}

// ---------------------------------------------------------------------------
// First-page checks

void frmAnnexureA::showFirstPageForCheck()
{
    // A check that fails while another page (or the continuation) is in front
    // brings page 0 forward, so that the field it focuses can be seen.
    if (PropTab->tab() == 0 && isVisible() && mdlProject::intCurrentFormNo < 4)
        return;
    PropTab->setTab(0);
    show();
    colourPageBar(0);
    mdlProject::intCurrentFormNo = 0;
}

bool frmAnnexureA::failCheck(QWidget* field, const QString& message, bool& cancel, const QString& title)
{
    showFirstPageForCheck();
    msg::MsgBox(message, msg::vbInformation + msg::vbOKOnly, title);
    ctl::SetFocus(field);
    cancel = true;
    return false;
}

namespace {
bool blank(const QString& text) { return convert::TrimBlanks(text).isEmpty(); }
} // namespace

void frmAnnexureA::txtTitle_Validate(bool& cancel)
{
    if (blank(txtTitle->text()))
        failCheck(txtTitle, QStringLiteral("Proposal Title Can not be blank !"), cancel);
}

void frmAnnexureA::cboCaseType_Validate(bool& cancel)
{
    if (cboCaseType->listIndex() == -1)
        failCheck(cboCaseType, QStringLiteral("Case Type Can not be blank !"), cancel);
}

void frmAnnexureA::cboProposalTyp_Validate(bool& cancel)
{
    if (cboProposalTyp->listIndex() == -1)
        failCheck(cboProposalTyp, QStringLiteral("Major use of plot Can not be blank !"), cancel);
}

void frmAnnexureA::cboProposProj_Validate(bool& cancel)
{
    if (cboProposProj->listIndex() == -1)
        failCheck(cboProposProj, QStringLiteral("Proposed Project Can not be blank !"), cancel);
}

void frmAnnexureA::cboSector_Validate(bool& cancel)
{
    if (cboSector->listIndex() == -1)
        failCheck(cboSector, QStringLiteral("Village Name Can not be blank !"), cancel);
}

void frmAnnexureA::txtpltno_Validate(bool& cancel)
{
    if (blank(txtpltno->text()))
        failCheck(txtpltno, QStringLiteral("Survey No.Can not be blank !"), cancel);
}

void frmAnnexureA::txtGutNo_Validate(bool& cancel)
{
    if (blank(txtFPNo->text()) && blank(txtCTSNo->text()))
        failCheck(txtFPNo, QStringLiteral("Plot No. / CTS No. can't blank !"), cancel);
}

void frmAnnexureA::txtTikaNo_Validate(bool& cancel)
{
    if (blank(txtTikaNo->text()))
        failCheck(txtTikaNo, QStringLiteral("Proposed F.A.R Can not be blank !"), cancel);
}

void frmAnnexureA::txtApplicantNm_Validate(bool& cancel)
{
    if (blank(txtApplicantNm->text()))
        failCheck(txtApplicantNm, QStringLiteral("Applicant Name Can not be blank !"), cancel);
}

void frmAnnexureA::txtApplicantAddr_Validate(bool& cancel)
{
    if (blank(txtApplicantAddr->text()))
        failCheck(txtApplicantAddr, QStringLiteral("Applicant Address Can not be blank !"), cancel);
}

void frmAnnexureA::txtArchNm_Validate(bool& cancel)
{
    if (blank(txtArchNm->text()))
        failCheck(txtArchNm, QStringLiteral("Last Name Can not be blank !"), cancel);
}

void frmAnnexureA::txtArchFirstName_Validate(bool& cancel)
{
    if (blank(txtArchFirstName->text()) && !blnStructEngineer)
        failCheck(txtArchFirstName, lblfName->text() + QStringLiteral(" ") + QStringLiteral(" Can not be blank !"),
                  cancel, QStringLiteral("Particulars of development ! "));
}

void frmAnnexureA::txtRegNm_Validate(bool& cancel)
{
    if (blank(txtRegNm->text()))
        failCheck(txtRegNm, QStringLiteral("Registration No. Can not be blank !"), cancel);
}

void frmAnnexureA::txtPltArea_Validate(bool& cancel)
{
    if (blank(txtPltArea->text()))
        failCheck(txtPltArea, QStringLiteral("Plot Area Can not be blank !"), cancel);
}

void frmAnnexureA::txtActualArea_Validate(bool& cancel)
{
    if (blank(txtActualArea->text()))
        failCheck(txtActualArea, QStringLiteral("Actual Area Can not be blank !"), cancel);
}

bool frmAnnexureA::validateAnnexureFirstPage()
{
    using Check = void (frmAnnexureA::*)(bool&);
    static constexpr Check checks[] = {
        &frmAnnexureA::txtTitle_Validate,        &frmAnnexureA::cboCaseType_Validate,
        &frmAnnexureA::cboProposalTyp_Validate,  &frmAnnexureA::cboProposProj_Validate,
        &frmAnnexureA::cboSector_Validate,       &frmAnnexureA::txtpltno_Validate,
        &frmAnnexureA::txtGutNo_Validate,        &frmAnnexureA::txtTikaNo_Validate,
        &frmAnnexureA::txtApplicantNm_Validate,  &frmAnnexureA::txtApplicantAddr_Validate,
        &frmAnnexureA::txtArchNm_Validate,       &frmAnnexureA::txtArchFirstName_Validate,
        &frmAnnexureA::txtRegNm_Validate,        &frmAnnexureA::txtPltArea_Validate,
        &frmAnnexureA::txtActualArea_Validate,
    };
    bool cancel = false;
    for (Check check : checks) {
        (this->*check)(cancel);
        if (cancel)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Code tables

QString frmAnnexureA::GetSectorNm(const QString& villageName) { return codetables::VillageCode(villageName); }

QString frmAnnexureA::GetZoneNm(const QString& zoneCaption) { return codetables::ZoneCode(zoneCaption); }

QString frmAnnexureA::GetProposedProj(const QString& caption) { return codetables::ShortProposedProjectCode(caption); }

bool frmAnnexureA::validate() { return true; }

bool frmAnnexureA::chkString(const QString& text, const QString& ruleName)
{
    return codetables::ChkString(text, ruleName);
}

int frmAnnexureA::ReadComboValues(const QString& code, int kind)
{
    return codetables::ListPositionOfCode(code, kind);
}

void frmAnnexureA::setComboValues()
{
    cboCaseType->clear();
    for (const QString& entry : codetables::CaseTypeEntries())
        cboCaseType->addItem(entry);
    cboProposProj->clear();
    for (const QString& entry : codetables::ProposedProjectEntries())
        cboProposProj->addItem(entry);

    cboSector->clear();
    const QString path = codetables::VillageListPath();
    const codetables::VillageList list = codetables::ReadVillageList(path);
    for (const codetables::Village& v : list.villages) {
        cboSector->addItem(v.name);
        cboSector->setItemDataAt(cboSector->listCount() - 1, v.number);
    }
    // The form opens whatever the file holds; what could not be read is
    // reported once.
    if (!list.readable) {
        msg::MsgBox(QStringLiteral("The village list could not be read:\n%1\n\nThe list of village names is empty.")
                        .arg(QDir::toNativeSeparators(path)),
                    msg::vbExclamation + msg::vbOKOnly, QStringLiteral("Village List"));
    } else if (!list.badLines.isEmpty()) {
        QStringList numbers;
        for (int n : list.badLines)
            numbers << QString::number(n);
        msg::MsgBox(QStringLiteral("These lines of the village list could not be read and were left out: %1.\n%2\n\n"
                                   "Each line must read: village name#village number#text.")
                        .arg(numbers.join(QStringLiteral(", ")), QDir::toNativeSeparators(path)),
                    msg::vbExclamation + msg::vbOKOnly, QStringLiteral("Village List"));
    }
}

// ---------------------------------------------------------------------------
// Question gating

void frmAnnexureA::enableBox(TextBox* box, bool on)
{
    box->setEnabled(on);
    ctl::SetBackColor(box, on ? kEnabledBack : kDisabledBack);
}

void frmAnnexureA::Opt9Y_Click()
{
    for (TextBox* box : {txtMainProcess, txtWorkmen, txtHPEmp, txtInstClass, txtReferalLaw, txtWaste})
        enableBox(box, true);
    for (OptionButton* b : {Opt10Y, Opt10N, Opt11Y, Opt11N, Opt12Y, Opt12N, Opt14Y, Opt14N, Opt15Y, Opt15N})
        b->setEnabled(true);
}

void frmAnnexureA::Opt9N_Click()
{
    const QList<TextBox*> boxes{txtMainProcess, txtWorkmen, txtHPEmp, txtInstClass,
                                txtReferalLaw,  txtWaste,   txtInstNm, txtInstAddr};
    const QList<OptionButton*> buttons{Opt10Y, Opt10N, Opt11Y, Opt11N, Opt12Y, Opt12N, Opt13Y, Opt13N,
                                       Opt14Y, Opt14N, Opt15Y, Opt15N, Opt16Y, Opt16N, Opt17Y, Opt17N};
    for (TextBox* box : boxes)
        box->setText(QString());
    for (TextBox* box : boxes)
        box->setEnabled(false);
    for (OptionButton* b : buttons)
        b->setEnabled(false);
    for (OptionButton* b : buttons)
        b->setValue(false);
    for (TextBox* box : boxes)
        ctl::SetBackColor(box, kDisabledBack);
}

void frmAnnexureA::Opt10Y_Click()
{
    enableBox(txtInstNm, true);
    enableBox(txtInstAddr, true);
}

void frmAnnexureA::Opt10N_Click()
{
    for (TextBox* box : {txtInstNm, txtInstAddr}) {
        box->setText(QString());
        enableBox(box, false);
    }
}

void frmAnnexureA::Opt12Y_Click()
{
    Opt13Y->setEnabled(true);
    Opt13N->setEnabled(true);
}

void frmAnnexureA::Opt12N_Click()
{
    Opt13Y->setEnabled(false);
    Opt13N->setEnabled(false);
}

void frmAnnexureA::Opt15Y_Click()
{
    for (OptionButton* b : {Opt16Y, Opt16N, Opt17N, Opt17Y})
        b->setEnabled(true);
}

void frmAnnexureA::Opt15N_Click()
{
    for (OptionButton* b : {Opt16Y, Opt16N, Opt17N, Opt17Y})
        b->setEnabled(false);
}

void frmAnnexureA::Opt5Y_Click()
{
    for (OptionButton* b : {Opt6N, Opt6Y, Opt7N, Opt7Y, Opt8N, Opt8Y})
        b->setEnabled(true);
}

void frmAnnexureA::Opt5N_Click()
{
    for (OptionButton* b : {Opt6N, Opt6Y, Opt7N, Opt7Y, Opt8N, Opt8Y})
        b->setEnabled(false);
}

void frmAnnexureA::Opt18Y_Click()
{
    enableBox(txtDevRights, true);
}

void frmAnnexureA::Opt18N_Click()
{
    txtDevRights->setText(QString());
    enableBox(txtDevRights, false);
}

bool frmAnnexureA::refuseAreaText(TextBox* box)
{
    msg::MsgBox(QStringLiteral("Enter Numeric Data"), msg::vbInformation + msg::vbOKOnly, QStringLiteral("Invalid Data"));
    box->setText(QString());
    ctl::SetFocus(box);
    Opt2Y->setValue(false);
    return true;
}

void frmAnnexureA::Opt2Y_Click()
{
    const QString alpha = QStringLiteral("alpha");
    if (chkString(txtPltArea->text(), alpha)) {
        refuseAreaText(txtPltArea);
        return;
    }
    if (chkString(txtActualArea->text(), alpha)) {
        refuseAreaText(txtActualArea);
        return;
    }
    if (!txtPltArea->text().isEmpty() && !txtActualArea->text().isEmpty()) {
        // Texts without letters may still be no number ("1.2.3", a pasted
        // text): they are refused like letters.
        const std::optional<double> plot = areaValue(txtPltArea->text());
        if (!plot) {
            refuseAreaText(txtPltArea);
            return;
        }
        const std::optional<double> actual = areaValue(txtActualArea->text());
        if (!actual) {
            refuseAreaText(txtActualArea);
            return;
        }
        TextBox* chosen = *actual < *plot ? txtActualArea : txtPltArea;
        qint64 allowed = 0;
        try {
            allowed = convert::ToInt64(*actual < *plot ? *actual : *plot);
        } catch (const RuntimeError&) {
            refuseAreaText(chosen);
            return;
        }
        txtAreaAllowed->setText(chosen->text());
        mdlProject::intAreaAllowed = allowed;
        txtAreaAllowed->setEnabled(false);
        return;
    }
    if (txtPltArea->text().isEmpty()) {
        msg::MsgBox(QStringLiteral("Enter Plot Area"), msg::vbInformation + msg::vbOKOnly, QStringLiteral("Plot Area"));
        Opt2Y->setValue(false);
        PropTab->setTab(0);
        ctl::SetFocus(txtPltArea);
        return;
    }
    msg::MsgBox(QStringLiteral("Enter Actual Area measured."), msg::vbInformation + msg::vbOKOnly,
                QStringLiteral("Actual Area"));
    Opt2Y->setValue(false);
    PropTab->setTab(0);
    ctl::SetFocus(txtActualArea);
}

void frmAnnexureA::Opt2N_Click()
{
    txtAreaAllowed->setText(QString());
    mdlProject::intAreaAllowed = 0;
    txtAreaAllowed->setEnabled(false);
}

void frmAnnexureA::Opt77_Click()
{
    const bool show = Opt77Y->value();
    for (QWidget* w : {static_cast<QWidget*>(txtFstStreetWidth), static_cast<QWidget*>(txtFstExistingWidth),
                       static_cast<QWidget*>(Label78[69]), static_cast<QWidget*>(Label78[70]),
                       static_cast<QWidget*>(Label78[71]), static_cast<QWidget*>(Label78[72])})
        w->setVisible(show);
    if (!show) {
        txtFstStreetWidth->setText(QString());
        txtFstExistingWidth->setText(QString());
    }
}

void frmAnnexureA::IsAnyDeductOfRoadLine_Click(int /*Index*/)
{
    const bool show = IsAnyDeductOfRoadLine[1]->value();
    for (int i = 0; i <= 3; ++i)
        lblPartA[i]->setVisible(show);
    for (QWidget* w : {static_cast<QWidget*>(txtTotalAreaRoadDeduction), static_cast<QWidget*>(txtNetArea),
                       static_cast<QWidget*>(Label17[2]), static_cast<QWidget*>(Label17[3])})
        w->setVisible(show);
    txtTotalAreaRoadDeduction->setText(QString());
    txtNetArea->setText(QString());
}

void frmAnnexureA::IsConsumeFullFloor_Click(int /*Index*/)
{
    txtWhyNot->setText(QString());
}

void frmAnnexureA::OptArch_Click()
{
    blnStructEngineer = false;
    lblArch->setText(QStringLiteral("Architect "));
}

void frmAnnexureA::OptLE_Click()
{
    blnStructEngineer = false;
    lblArch->setText(QStringLiteral("Licence Engineer "));
}

void frmAnnexureA::OptSE_Click()
{
    blnStructEngineer = true;
    lblArch->setText(QStringLiteral("Structural Engineer "));
}

void frmAnnexureA::cboCaseType_Click()
{
    const QString text = convert::TrimBlanks(cboCaseType->text());
    auto showNumbers = [this](bool on) {
        for (QWidget* w : {static_cast<QWidget*>(lblFileNo), static_cast<QWidget*>(txtFileNo),
                           static_cast<QWidget*>(lblRevNo), static_cast<QWidget*>(txtRevNo)})
            w->setVisible(on);
    };
    if (text == QLatin1String("New") || text == QLatin1String("Change of use")) {
        showNumbers(false);
    } else if (text == QLatin1String("Revised")) {
        showNumbers(true);
        lblRevNo->setText(QStringLiteral("Revision No."));
    } else if (text == QLatin1String("Resubmitted")) {
        showNumbers(true);
        lblRevNo->setText(QStringLiteral("Resubmittion No."));
    } else if (text == QLatin1String("Revalidation")) {
        showNumbers(true);
        lblRevNo->setText(QStringLiteral("Revalidation No."));
    }
}
