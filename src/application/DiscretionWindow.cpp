/*
 * Builds the shared shell of the discretion windows. The constructor marks the form as holding
 * proposal data and routes the title bar's close box to the Close handler. buildWindow lays out
 * the header above a framed grid in a scrolling page and hands the grid's frame back to the
 * subclass, which fills it after headings() has filled row 0. Printing calls the subclass's
 * fillReport and then looks up the report by the name given at construction; bindReport looks it
 * up by that same name.
 */
#include "application/DiscretionWindow.h"

#include "platform/DataReport.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include "shell/PageRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

DiscretionWindow::DiscretionWindow(const QString& name, const QString& title, const QString& report)
    : Form(name, Kind::MdiChild), m_title(title), m_report(report)
{
    setHoldsProposalData(true);
    // The title bar's close box runs the same handler as the Close button, which only hides the
    // form.
    setCloseBox([this] { Command9_Click(); });
    setDesignSize(15015, 10140);
}

void DiscretionWindow::buildHeader(QWidget* s)
{
    add(NAMED(fraHead), QString(), s);
    auto* row = new QHBoxLayout(fraHead);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    add(NAMED(Command5), QStringLiteral("Print"), fraHead);
    Command5->setToolTip(QStringLiteral("Print Particulars of Development"));
    add(NAMED(Command9), QStringLiteral("Close"), fraHead);
    Command9->setToolTip(QStringLiteral("Close"));
    // Close skips validation, so the form can be left while a box holds an entry that would fail
    // its check.
    Command9->CausesValidation = false;
    add(NAMED(lblTitle), m_title, fraHead);
    ctl::SetForeColor(lblTitle, 0x000040);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // The title is scaled from the label's own size, so an 8 pt label becomes 10.4 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    lblTitle->setFont(titleFont);
    // The buttons come first, then a 12 px gap and the title. The stretch after the title keeps
    // all three packed at the left edge as the window widens.
    row->addWidget(Command5);
    row->addWidget(Command9);
    row->addSpacing(12);
    row->addWidget(lblTitle);
    row->addStretch(1);

    // Handlers are wired once the buttons exist. Key preview lets Form_KeyDown and Form_KeyPress
    // see each key before the focused box does, which Enter-as-Tab and the key filter depend on.
    Command5->Click = [this] { Command5_Click(); };
    Command9->Click = [this] { Command9_Click(); };
    setKeyPreview(true);
}

QWidget* DiscretionWindow::buildWindow(QWidget* s, int ruleWidth)
{
    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(8);
    // buildHeader must run before fraHead is added to the layout, because fraHead stays null until
    // add creates it.
    buildHeader(s);
    root->addWidget(fraHead);

    // The table keeps its rows' height at the top of the page.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* table = new QFrame(page);
    table->setFrameShape(QFrame::Box);
    column->addWidget(table);
    column->addStretch(1);
    table->setObjectName(QStringLiteral("shpTable"));
    m_grid = new QGridLayout(table);
    m_grid->setContentsMargins(10, 8, 10, 8);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(6);
    // Column 0 is at least 36 px wide and column 1 at least ruleWidth. The entry columns after
    // them get their widths from their contents and from the stretch set in headings().
    m_grid->setColumnMinimumWidth(0, 36);
    m_grid->setColumnMinimumWidth(1, ruleWidth);
    // Only the scroll page gets a stretch factor, so the header keeps its height and the table
    // area takes the rest.
    root->addWidget(layout::ScrollPage(page), 1);
    return table;
}

void DiscretionWindow::headings(const QList<Label*>& labels)
{
    int column = 0;
    // Headings fill row 0 from column 0 onward, one label per column, so the list must include
    // labels for the number and rule columns too.
    for (Label* l : labels) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        l->setWordWrap(true);
        ctl::SetForeColor(l, 0x800000);
        // Bottom alignment lines the headings up on their last line when some wrap to more lines
        // than others.
        m_grid->addWidget(l, 0, column++, Qt::AlignBottom);
    }
    // All spare width goes to the last heading's column.
    m_grid->setColumnStretch(column - 1, 1);
}

void DiscretionWindow::Form_Load()
{
    setCaption(m_title);
    setTop(0);
    setLeft(0);
    setBGColor();
}

void DiscretionWindow::setBGColor()
{
    setBackColor(mdlProject::FormBackColor);
    // The header colour is set after PaintControls, so it overrides whatever PaintControls gave
    // fraHead.
    mdlProject::PaintControls(*this);
    ctl::SetBackColor(fraHead, mdlProject::HeaderBackColor);
    // The header's labels lie on the header's own colour.
    for (Label* l : fraHead->findChildren<Label*>())
        l->setAutoFillBackground(false);
}

void DiscretionWindow::Form_KeyDown(int& keyCode, int /*shift*/)
{
    // keyCode is passed by reference, so EnterAsTab can replace or swallow the key before the
    // focused box gets it.
    mdlProject::EnterAsTab(*this, keyCode, true);
}

void DiscretionWindow::Form_KeyPress(int& keyAscii)
{
    // Whatever the filter returns replaces the typed character.
    keyAscii = mdlProject::FilterSpecialKey(keyAscii);
}

void DiscretionWindow::Command5_Click()
{
    // The subclass fills the report before it is shown, so the preview reflects the window's
    // entries at the moment Print is pressed.
    fillReport();
    DataReport& report = DataReport::byName(m_report);
    report.show();
    report.bringToFront();
}

void DiscretionWindow::bindReport(RecordTableRef table)
{
    DataReport& report = DataReport::byName(m_report);
    // The table is moved into the report, so the caller's handle is left moved-from.
    report.setDataSource(std::move(table));
    report.setHeight(8750);
    report.setWidth(15000);
    report.setTop(600);
    report.setLeft(50);
}

void DiscretionWindow::Command9_Click()
{
    hide();
}
