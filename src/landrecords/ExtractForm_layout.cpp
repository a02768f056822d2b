// The extract window's controls: the title row with its buttons, the
// extract details row, the extract, owner and holder grids with their
// floating editors, and the remark. The handlers are in ExtractForm.cpp.

#include "landrecords/ExtractForm.h"

#include "landrecords/LandRecordLayout.h"
#include "landrecords/LandRecordWriters.h"
#include "shell/PageRows.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A caption above a grid or box, in bold.
void sectionCaption(Label* label)
{
    // A copy of the label's current font is changed, so only the weight becomes bold and the
    // family and size stay as they were.
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

} // namespace

// Builds the window on s in one pass. Each control is made with add, styled, then placed in a
// nested layout. The floating editors are parented to s but kept out of every layout. Tab order,
// key preview and handler wiring come last, once every control they name exists.
void ExtractForm::createControls(QWidget* s)
{
    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(4);

    // Title row.
    add(NAMED(lblHead), is712() ? QStringLiteral(" Scrutiny Of 7/12 Extract") : QStringLiteral(" Scrutiny Of PRC Extract"), s);
    landlayout::MakeHeader(lblHead);
    add(NAMED(Command1), QStringLiteral("Command1"), s);
    // Command1 stays in the title row but is hidden at once, so the layout gives it no space.
    Command1->hide();
    add(NAMED(cmdReferesh), QString(), s);
    landlayout::MakePictureButton(cmdReferesh, landlayout::Picture::Reset,
                                  is712() ? QStringLiteral("Reset 7/12 Information ") : QStringLiteral("Reset"));
    cmdReferesh->hide();
    add(NAMED(cmdSave), QString(), s);
    landlayout::MakePictureButton(cmdSave, landlayout::Picture::Save,
                                  is712() ? QStringLiteral("Save 7/12 Scrutiny Data")
                                          : QStringLiteral("Save PRC Scrutiny Information"));
    add(NAMED(cmdClose), QString(), s);
    landlayout::MakePictureButton(cmdClose, landlayout::Picture::Close, QStringLiteral("Close"));
    auto* title = new QHBoxLayout;
    title->setSpacing(4);
    // Stretch 1 gives the header all the spare width, so the fixed 33x25 buttons stay packed at
    // the right edge.
    title->addWidget(lblHead, 1);
    title->addWidget(Command1);
    title->addWidget(cmdReferesh);
    title->addWidget(cmdSave);
    title->addWidget(cmdClose);
    root->addLayout(title);

    // The body, inside a rectangle.
    add(NAMED(Shape1), QString(), s);
    // The body takes stretch 1, so it absorbs vertical growth while the title row keeps its
    // height.
    root->addWidget(Shape1, 1);
    auto* body = new QVBoxLayout(Shape1);
    body->setContentsMargins(8, 6, 8, 8);
    body->setSpacing(4);

    // Extract details: case type, count and the extract list in one row.
    add(NAMED(fraExt), QStringLiteral("Extract Details"), Shape1);
    add(NAMED(Label2), QStringLiteral("Case Type"), fraExt);
    add(NAMED(txtCaseType), fraExt);
    // The case type is shown read-only.
    txtCaseType->setEnabled(false);
    txtCaseType->setFixedWidth(120);
    layout::SetCaption(Label2, txtCaseType);
    add(NAMED(lblNoOfExt), QStringLiteral(" No of 7/12 Extracts"), fraExt);
    add(NAMED(txtNoOfExtranct), fraExt);
    txtNoOfExtranct->setFixedWidth(57);   // 855 twips
    // Limits the count box to numeric keys.
    layout::SetKeys(txtNoOfExtranct, layout::Numeric);
    layout::SetCaption(lblNoOfExt, txtNoOfExtranct);
    add(NAMED(lblSelectExtract), QStringLiteral("Select 7/12 Extract For Details"), fraExt);
    add(NAMED(cmbExtract), fraExt);
    cmbExtract->setFixedWidth(209);       // 3135 twips
    // The extract list starts disabled.
    cmbExtract->setEnabled(false);
    layout::SetCaption(lblSelectExtract, cmbExtract);
    auto* details = new QHBoxLayout(fraExt);
    details->setContentsMargins(8, 4, 8, 6);
    details->setSpacing(6);
    details->addWidget(Label2);
    details->addWidget(txtCaseType);
    details->addSpacing(16);
    details->addWidget(lblNoOfExt);
    details->addWidget(txtNoOfExtranct);
    details->addSpacing(16);
    details->addWidget(lblSelectExtract);
    details->addWidget(cmbExtract);
    // The trailing stretch keeps the three caption and box pairs packed to the left, however wide
    // the frame grows.
    details->addStretch(1);
    body->addWidget(fraExt);

    // The extract grid, one row high.
    add(NAMED(lblInfoExtract), QStringLiteral(" Information For Extract No :- 1"), Shape1);
    sectionCaption(lblInfoExtract);
    body->addWidget(lblInfoExtract);
    add(NAMED(dgdInfoOfExtract), Shape1);
    layout::SetCaption(lblInfoExtract, dgdInfoOfExtract);   // its name for screen readers
    dgdInfoOfExtract->setFixedHeight(56);
    // The grids start hidden; only their captions show until a handler shows them.
    dgdInfoOfExtract->hide();
    body->addWidget(dgdInfoOfExtract);

    // Owners and holders.
    add(NAMED(Label6), QStringLiteral("Original Ownership"), Shape1);
    sectionCaption(Label6);
    body->addWidget(Label6);
    add(NAMED(dgdOwner), Shape1);
    layout::SetCaption(Label6, dgdOwner);   // its name for screen readers
    dgdOwner->setMinimumHeight(143);      // 2145 twips
    dgdOwner->hide();
    // The owner and holder grids both take stretch 1, so they split extra height equally and each
    // keeps at least 143 pixels.
    body->addWidget(dgdOwner, 1);
    add(NAMED(Label7), QStringLiteral("Power Of Attorney Information"), Shape1);
    sectionCaption(Label7);
    body->addWidget(Label7);
    add(NAMED(dgdPAH), Shape1);
    layout::SetCaption(Label7, dgdPAH);   // its name for screen readers
    dgdPAH->setMinimumHeight(143);
    dgdPAH->hide();
    body->addWidget(dgdPAH, 1);

    add(NAMED(lblRemark), QStringLiteral("7/12 Remarks"), Shape1);
    sectionCaption(lblRemark);
    body->addWidget(lblRemark);
    add(NAMED(txtRemark), Shape1);
    txtRemark->setFixedHeight(61);        // 915 twips
    // The vertical scroll bar is always shown, so the box's width does not shift when the remark
    // outgrows its 61 pixels.
    txtRemark->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout::SetCaption(lblRemark, txtRemark);
    body->addWidget(txtRemark);

    // The floating editors lie on the window itself, hidden until a cell
    // needs them.
    add(NAMED(DTPicker1), s, QStringLiteral("dd/MM/yyyy"));
    // The picker lies outside every layout, so its size is set directly, and it can be moved over
    // a grid cell.
    DTPicker1->resize(105, 20);
    DTPicker1->hide();
    add(NAMED(cmbOwnSingingStatus), s);
    // The first item is the same placeholder text a new owner row holds in SingingStatus.
    for (const char* item : {"---- Select ----", "Signed", "PAH Given"})
        cmbOwnSingingStatus->addItem(QString::fromLatin1(item));
    add(NAMED(cmbEncumber), s);
    for (const QString& item : mdlLandRecords::EncumbranceListItems())
        cmbEncumber->addItem(item);
    add(NAMED(cmbOwnType), s);
    for (const char* item : {"------ Select------  ", "H - Holder", "L - Lease", "E - Easement"})
        cmbOwnType->addItem(QString::fromLatin1(item));
    // Runs after the items are added, so sizeHint's width fits the widest item. Each editor is
    // then fixed at 22 pixels high and hidden.
    for (ComboBox* editor : {cmbOwnSingingStatus, cmbEncumber, cmbOwnType}) {
        editor->resize(editor->sizeHint().width(), 22);
        editor->hide();
    }
    // The floating editors have no caption label to name them, so their names for screen readers
    // are set here.
    cmbOwnSingingStatus->setAccessibleName(QStringLiteral("Owner Signing Status"));
    cmbEncumber->setAccessibleName(QStringLiteral("Encumbrances"));
    cmbOwnType->setAccessibleName(QStringLiteral("Owner Type"));
    DTPicker1->setAccessibleName(QStringLiteral("Date"));

    // The hidden title buttons and the floating editors are left out of the tab chain.
    setTabOrder({cmbExtract, dgdInfoOfExtract, dgdOwner, dgdPAH, txtRemark, cmdSave, cmdClose});
    setKeyPreview(true);
    // Wiring comes last, so every control the handlers connect to already exists.
    wireHandlers();
}
