#pragma once

#include "certificates/TDR.h"
#include "platform/Form.h"
#include "platform/RecordTable.h"

#include <QList>
#include <QString>

#include <functional>

// What the development rights windows (issue, transfer, utilisation) share:
// a header strip with the title and the Save and Close buttons, a tab panel
// that carries the fields, Enter as Tab and F3 to the next tab, Close that
// only hides, figures shown in words beside their boxes, and a Save that
// turns the window into a one-row record and the record into the window's
// proposal-file section, shown in a plain message box.
namespace drc {

// One column of the record and where its value comes from.
struct Field {
    QString column;
    Control* input = nullptr;          // the box whose length the column's width limits
    std::function<QString()> value;
};

// The trimmed text of a box, or of the chosen list entry ("" for none).
Field Text(const char* column, Control* box);
// The picker's date, "dd/MM/yyyy".
Field Date(const char* column, DatePicker* picker);
// A Yes/No option array (Index 1 "Yes", Index 0 "No"): "1", "0", or "2"
// when neither is chosen.
Field YesNo(const char* column, const ControlArray<OptionButton>& pair);
// One code while the button is chosen, the other otherwise.
Field Choice(const char* column, OptionButton* chosen, const char* whenChosen, const char* otherwise);
// "Y" for a ticked check box, else "N".
Field Check(const char* column, CheckBox* box);

// A figure box, reformatted in the regional number format when it loses the
// focus, and the box that shows it in words (none for a figure without): the
// words wrap, and the box grows to show all of them from their start.
enum class Unit { Area, Money };
struct Figure {
    TextBox* figure = nullptr;
    TextArea* words = nullptr;
    Unit unit = Unit::Area;
};

// A tab of the panel: the field F3 (or Enter into the tab) puts the focus
// in, and the field in which Enter leads on into the next tab (none on the
// last tab).
struct TabStops {
    Control* first = nullptr;
    Control* enterLeadsOn = nullptr;
};

// The record a window saves: its columns, builder and table (TDR), its
// section's tag and the section string it replaces.
struct Record {
    const QList<TDR::Column>& columns;
    void (*create)();
    RecordTableRef& table;
    QString tag;
    QString& section;
};

inline constexpr quint32 WordsBackColor = 0xE0E0E0;   // the grey of a words box

// The window pattern. A window derives from FormT<frmX, DrcWindow>, builds
// its controls (with the header of buildHeader and the pages of addTab) and
// ends createControls with wirePattern().
class DrcWindow : public Form {
public:
    explicit DrcWindow(const QString& name);

    Label* lblSelectExtract = nullptr;   // the title in the header
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdClose = nullptr;   // hides the window
    TabPanel* SSTab1 = nullptr;

    // Save: the record and the section anew (the window's own procedure).
    virtual void cmdSave_Click() = 0;
    // Close: hides the window; its entries and tab stay.
    void cmdClose_Click();
    // F3: the next tab (after the last the first again), the focus in its
    // first field.
    void ShowNextTab();

protected:
    // Header strip: the title at the left, Save and Close at the right.
    void buildHeader(Frame* header, const QString& title);
    // The panel's tab with the caption; its page is the background shape
    // (registered as shape) that carries the fields.
    Frame* addTab(Frame*& shape, const QString& shapeName, const QString& caption);
    // Option buttons of one group in a frame of their own (choosing one
    // clears only the others of the group), side by side, in the order given:
    // (index, caption). The frame takes the caption as accessible name.
    Frame* optionGroup(Frame*& frame, const QString& frameName, ControlArray<OptionButton>& group,
                       const QString& groupName, const QList<std::pair<int, QString>>& buttons,
                       const QString& caption, QWidget* parent);
    // "Yes" (Index 1) to the left of "No" (Index 0).
    Frame* yesNoGroup(Frame*& frame, const QString& frameName, ControlArray<OptionButton>& group,
                      const QString& groupName, const QString& caption, QWidget* parent);
    // Wires Save, Close, the figures and the column widths; the last step of
    // createControls.
    void wirePattern(QWidget* surface);

    // The window's tables, made from its controls at each load.
    virtual Frame* header() const = 0;
    virtual Record record() const = 0;
    virtual QList<Field> recordFields() = 0;
    virtual QList<TabStops> tabStops() = 0;
    virtual QList<Figure> figures() { return {}; }
    // Keys of the window's own beyond Enter and F3 (key codes).
    virtual void windowKey(int& /*keyCode*/) {}

    // Save, step by step (nothing while a date is left half typed in the
    // window: Form::finishEntries): a new record table, one row filled from the
    // fields, its text between the section's tags; the section replaces
    // the old one only when it is complete, and is shown in a plain box.
    void saveRecord();

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void scrollToFocus(QWidget* now);

    QList<TabStops> m_tabs;
};

} // namespace drc
