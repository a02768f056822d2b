#pragma once

#include "platform/Form.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QGridLayout;
class QHBoxLayout;
class QTabWidget;

// Building the pages of a data-entry window: rows of question number,
// mandatory marker, question text, answer and unit in one grid, so every
// column of a page stays aligned. The builder makes the answer controls
// through the window (each registered under its member's name, NAMED) and
// gives every input its question label as buddy, so screen readers announce
// the question and tests find an input by its caption.
//
//   layout::LabelPool labels(*this, NAMED(Label78), {69, 70, 71, 72});
//   layout::PageRows rows(labels, page);
//   rows.text({"3 a", Mandatory, "What is total area of the plot according to the document?"},
//             NAMED(txtPltArea), Decimal, units.make(page, "Sq. Mtrs"));
//   rows.yesNo({"b", "Does it tally with the Revenue/CTS Record?"}, NAMED(Opt1Y), NAMED(Opt1N));
//   rows.yesNo({"2", "Is the plot affected by ...?"}, NAMED(IsAffectRoadReservation));
//   rows.yesNo({"", "Attached with proposal?"}, NAMED(frmEight), NAMED(Opt8Y), NAMED(Opt8N)).hide();
namespace layout {

// The marker beside a question: "*" for a mandatory field, "#" for one of a
// group of which one must be filled; both red.
enum class Mark { None, Mandatory, OneOf };
inline constexpr Mark Mandatory = Mark::Mandatory;
inline constexpr Mark OneOf = Mark::OneOf;

// The key filter of a text box (the shared filters of mdlProject): any key,
// digits and "." (Decimal), digits only (Numeric).
enum class Keys { Any, Decimal, Numeric };
inline constexpr Keys Any = Keys::Any;
inline constexpr Keys Decimal = Keys::Decimal;
inline constexpr Keys Numeric = Keys::Numeric;

inline constexpr quint32 MarkerColor = 0x0000FF;   // red, &HBBGGRR
inline const QString SqMtrs = QStringLiteral("Sq. Mtrs");

// The labels of one row: its number ("3 a", "ii", "" for none), marker and
// question text.
struct Question {
    Question(const QString& number, const QString& text) : number(number), text(text) {}
    Question(const QString& number, Mark mark, const QString& text) : number(number), mark(mark), text(text) {}
    QString number;
    Mark mark = Mark::None;
    QString text;
};

// The labels of a window that have no name of their own: one control array
// (Label78 of the application form), numbered in the order they are made,
// passing over the indexes that named rows take with at().
class LabelPool {
public:
    LabelPool(Form& form, ControlArray<Label>& array, const QString& name, QSet<int> reserved = {});
    Form& form() const { return m_form; }
    // The next free element, with the caption.
    Label* make(QWidget* parent, const QString& caption);
    // The element at a fixed index (one that code reaches by its index).
    Label* at(int index, QWidget* parent, const QString& caption);

private:
    Form& m_form;
    ControlArray<Label>& m_array;
    QString m_name;
    QSet<int> m_reserved;
    int m_next = 0;
};

// One row as placed, so that the caller can hide a question the window
// keeps hidden.
struct Row {
    Label* number = nullptr;
    Label* mark = nullptr;
    Label* text = nullptr;
    QWidget* answer = nullptr;
    QWidget* unit = nullptr;
    Row& hide();          // the labels, the answer and the unit
    Row& hideLabels();    // the number and text labels only
};

class PageRows {
public:
    struct Style {
        int answerWidth = 300;     // least width of the answer column
        bool numbers = true;       // a column for question numbers
        bool fields = false;       // short field captions keep their width, the answers take the room
    };

    // Rows on the page; number and text labels come from the pool.
    PageRows(LabelPool& labels, QWidget* page, Style style);
    PageRows(LabelPool& labels, QWidget* page) : PageRows(labels, page, Style{}) {}

    QGridLayout* layout() const { return m_grid; }
    QWidget* page() const { return m_page; }
    int currentRow() const { return m_row; }
    Form& form() const { return m_labels.form(); }

    // A row whose labels are made here, with any answer widget.
    Row add(const Question& q, QWidget* answer, QWidget* unit = nullptr);
    // A row of labels made by the caller (named labels).
    Row place(Label* number, Label* mark, Label* text, QWidget* answer, QWidget* unit = nullptr);
    // A widget over the question, answer and unit columns, or over all.
    void wide(QWidget* w, int fromColumn = 2);
    void full(QWidget* w);
    void spacer(int height = 8);
    // A red "*" or "#" label (nullptr for Mark::None).
    Label* marker(Mark mark);

    // Controls made on the page (registered in the window) and rows for them.
    TextBox* newText(TextBox*& member, const QString& name, Keys keys = Keys::Any);
    Row text(const Question& q, TextBox*& member, const QString& name, Keys keys = Keys::Any, QWidget* unit = nullptr);
    Row area(const Question& q, TextArea*& member, const QString& name, int height = 54);
    Row list(const Question& q, ComboBox*& member, const QString& name, const QStringList& entries = {});
    Row date(const Question& q, DatePicker*& member, const QString& name);

    // A Yes/No question: two buttons "Yes" and "No" side by side in a small
    // frame of their own, either a named pair or an option array (Index 1
    // "Yes", Index 0 "No"). A frame without a name of its own is registered
    // as "fra" followed by the pair's or array's name ("fraOpt1").
    Frame* newYesNo(OptionButton*& yes, const QString& yesName, OptionButton*& no, const QString& noName);
    Frame* newYesNo(Frame*& frame, const QString& frameName, OptionButton*& yes, const QString& yesName,
                    OptionButton*& no, const QString& noName);
    Frame* newYesNo(ControlArray<OptionButton>& array, const QString& name);
    Frame* newYesNo(Frame*& frame, const QString& frameName, ControlArray<OptionButton>& array, const QString& name);
    Row yesNo(const Question& q, OptionButton*& yes, const QString& yesName, OptionButton*& no, const QString& noName);
    Row yesNo(const Question& q, Frame*& frame, const QString& frameName, OptionButton*& yes, const QString& yesName,
              OptionButton*& no, const QString& noName);
    Row yesNo(const Question& q, ControlArray<OptionButton>& array, const QString& name);
    Row yesNo(const Question& q, Frame*& frame, const QString& frameName, ControlArray<OptionButton>& array,
              const QString& name);

private:
    Frame* yesNoFrame(Frame* frame, QWidget* yes, QWidget* no);

    LabelPool& m_labels;
    QWidget* m_page;
    QGridLayout* m_grid;
    Style m_style;
    int m_row = 0;
};

// Several widgets side by side in one answer cell.
QWidget* InlineRow(QWidget* parent, const QList<QWidget*>& widgets);

// Lays out a window's header frame: the title on the left in the title's
// type (StyleTitle), the buttons on the right.
void HeaderBar(Frame* header, Label* title, const QList<QWidget*>& buttons);

// Gives the input its caption label: the label becomes its buddy, and the
// input (or a Yes/No frame) takes the caption as its accessible name.
void SetCaption(Label* caption, QWidget* input);

// Puts a page into a scroll area without a frame that takes no focus.
QWidget* ScrollPage(QWidget* page);
// Scrolls a field that receives the focus (Tab, Enter, a failed check) into
// view on its page of the tab panel, for as long as the surface lives.
void KeepFocusInView(QWidget* surface, QTabWidget* pages);

// The pieces of a window's header frame: its grid, the window's title label
// (bold, larger, dark red), the legend "Items marked with * are mandatory",
// and a button that is hidden from the start (with its tool tip).
QGridLayout* HeaderGrid(QWidget* header);
void StyleTitle(Label* title);
QHBoxLayout* MandatoryLegend(LabelPool& labels, QWidget* header);
CommandButton* Hidden(CommandButton* button, const char* toolTip = "");

// Sets the key filter of a text box.
void SetKeys(Control* box, Keys keys);

} // namespace layout
