#pragma once

#include "platform/Form.h"
#include "platform/RecordTable.h"

class QGridLayout;

// What the two discretion windows share: the header with its title and the
// Print (Command5) and Close (Command9) buttons, the colours, Enter as Tab
// with title case, the form-wide key filter. Each window adds its table of
// rows, its section of the proposal file and its report.
class DiscretionWindow : public Form {
public:
    Frame* fraHead = nullptr;
    Label* lblTitle = nullptr;
    CommandButton* Command5 = nullptr;    // "Print Particulars of Development"
    CommandButton* Command9 = nullptr;    // "Close"

    // The window's back colour is FormBackColor, its controls are painted,
    // the header is HeaderBackColor.
    void setBGColor();

    // Print: fills the window's report (fillReport), then shows its preview
    // in front.
    void Command5_Click();
    // Close: hides the window; its entries stay.
    void Command9_Click();

protected:
    DiscretionWindow(const QString& name, const QString& title, const QString& report);

    // The header across the top and, under it, the framed table of rows in
    // a scrolling page: column 0 the number, column 1 the rule, the entry
    // boxes after them. Returns the table, whose grid the caller fills from
    // row 1 (after headings()).
    QWidget* buildWindow(QWidget* surface, int ruleWidth);
    QGridLayout* grid() const { return m_grid; }
    // The column headings in row 0: bold, wrapping, dark blue.
    void headings(const QList<Label*>& labels);
    // The window's third public procedure (setRptDiscretion, setRPTDiscretionPrint).
    virtual void fillReport() = 0;
    // Binds the window's report to the table and places its window at
    // Left 50, Top 600, 15000 x 8750 twips.
    void bindReport(RecordTableRef table);

    void Form_Load() override;
    // Enter moves on as Tab does; the box being left is put in title case.
    void Form_KeyDown(int& keyCode, int shift) override;
    // The form-wide filter: # $ % & * @ ^ ~ never enter a box, typed or pasted.
    void Form_KeyPress(int& keyAscii) override;

private:
    void buildHeader(QWidget* surface);

    QGridLayout* m_grid = nullptr;
    QString m_title;
    QString m_report;
};
