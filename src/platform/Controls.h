#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <optional>

class Form;

// The kinds of control a window walks (painter, focus colour, readers).
enum class ControlKind {
    Label, TextBox, CommandButton, OptionButton, CheckBox, ComboBox, Frame, DatePicker,
    TabPanel, Picture, Image, Line, Shape, Timer, Grid, RichText, Other
};

// What every control of a window carries besides its Qt widget: its name and
// array index, its kind, and its event handlers. Events raised by code (a text
// set, an option chosen, a list position set) call the handler directly;
// events raised by the user run inside the action guard.
class Control {
public:
    virtual ~Control() = default;

    QString Name;
    int Index = -1;                 // position in a control array, -1 when none
    Form* Parent = nullptr;
    bool CausesValidation = true;   // moving the focus here validates the field left

    std::function<void()> Click;
    std::function<void()> Change;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(bool& cancel)> Validate;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int shift)> KeyDown;

    virtual ControlKind kind() const = 0;
    virtual QWidget* widget() = 0;      // nullptr for a timer

    // The focus is about to leave the control for another control: an entry
    // the control cannot take as it stands (a date half typed) is refused
    // here, said, and keeps the focus (false). Runs whatever the target's
    // CausesValidation, before the window's Validate.
    virtual bool finishEntry() { return true; }
    // The control holds an entry begun that finishEntry would refuse as it
    // stands, wherever the focus is (a window left while a date was half
    // typed, a window hidden): what saves or prints asks every control, so
    // that the value held before is not taken in its place.
    virtual bool holdsRefusedEntry() const { return false; }

    // The control's text where it has one (text box, label, list, button).
    virtual QString controlText() const { return QString(); }
    virtual void setControlText(const QString&) {}

    // Runs a typed or inserted character through the window's key preview
    // and this control's key handler; 0 when the character is swallowed.
    int filterChar(int keyAscii);
    QString filterInserted(const QString& text);

    // The user has changed the control's value (not code): tells its window
    // (Form::userEdited).
    void userChanged();
};

// Colours are &HBBGGRR values; &H80000000 plus an index names a system colour.
namespace ctl {
void SetBackColor(QWidget* w, quint32 bgr);
quint32 BackColor(const QWidget* w);
void SetForeColor(QWidget* w, quint32 bgr);
quint32 ForeColor(const QWidget* w);
// Gives the control the focus; a hidden or disabled control, or one on a hidden
// window, is skipped without failing.
void SetFocus(QWidget* w);
inline void SetFocusControl(Control* c) { if (c) SetFocus(c->widget()); }
Control* ControlOf(QWidget* w);   // the registered control that holds the widget
// The name screen readers know an input by: its accessible name, else the
// caption of the label whose buddy it is (ampersands of a mnemonic left out).
QString CaptionOf(const QWidget* w);
// The control's own Visible setting: false only when it has been hidden,
// whether or not its window or page is on screen.
bool IsVisible(const QWidget* w);
// Whether the widget holds its window's focus (its own, or a part's of it):
// what the user types in that window goes there, now or as soon as the
// window is active again.
bool HoldsWindowFocus(const QWidget* w);
// The text a multi-line box (TextArea) gives back for `text` set into it:
// every character as set, but a line break of any kind (CR LF, CR, LF, a
// paragraph separator) as LF, as the box keeps its lines.
QString TextAreaText(const QString& text);

// How a box shows a text the program puts in it. Set by code while the
// user is not typing in the box, the text shows from its start: the cursor
// stands before it. The first key the user then types there goes on from
// after the text, where the cursor of a box filled by code has always stood
// for typing, unless the user has placed the cursor (a click) or a
// selection is replaced. While the user is typing in the box (typed into
// since the focus came to it, a window made active again being no new
// arrival, and holding its window's focus), a text the program sets there
// (a handler's rewrite) leaves the cursor after it, where typing goes on.
class FilledText {
public:
    void typed();                              // the user changed the text
    void focusCame(const QFocusEvent* e);
    bool typingIn(const QWidget* box) const { return m_typed && HoldsWindowFocus(box); }
    // After a text set by code in the line of `box`.
    void showStart(QLineEdit* line, const QWidget* box);
    // Before a key or an input method's text reaches the line.
    void keyComing(QLineEdit* line, const QKeyEvent* e);
    void textComing(QLineEdit* line);
    // The user has put the cursor somewhere (a click).
    void placedByUser() { m_fromStart = false; }

private:
    bool m_typed = false;
    bool m_fromStart = false;   // the cursor stands at the start for the text to show
};
// Finds the stretch an edit inserted into a one-line text (`before` became
// `input`) and replaces it with what `keep` makes of it; `keep` is given the
// inserted text and the texts before and after it. The cursor position
// follows the kept text. Typed, pasted and dropped text all arrive this way.
// True when nothing of an inserted stretch is kept: the caller refuses the
// whole edit (QValidator::Invalid), so the text and its selection stay.
bool FilterInsertion(const QString& before, QString& input, int& pos,
                     const std::function<QString(const QString& inserted, const QString& head,
                                                 const QString& tail)>& keep);
} // namespace ctl

class TextBox : public QLineEdit, public Control {
public:
    explicit TextBox(QWidget* parent = nullptr);
    ControlKind kind() const override { return ControlKind::TextBox; }
    QWidget* widget() override { return this; }
    QString controlText() const override { return text(); }
    void setControlText(const QString& t) override { setText(t); }
    // Setting the text raises Change when it differs. The box then shows the
    // text from its start, unless the user is typing in it (ctl::FilledText).
    void setText(const QString& text);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QString m_lastText;
    ctl::FilledText m_filled;
};

// A multi-line text box; Enter does not insert a line break (the window's
// Enter handling moves on), Tab moves the focus.
class TextArea : public QPlainTextEdit, public Control {
public:
    explicit TextArea(QWidget* parent = nullptr);
    ControlKind kind() const override { return ControlKind::TextBox; }
    QWidget* widget() override { return this; }
    QString controlText() const override { return text(); }
    void setControlText(const QString& t) override { setText(t); }
    // The text with its lines joined by LF; every other character as it was
    // set or typed (a no-break space stays one, where toPlainText gives a
    // blank), so a text read from a file is saved as read.
    QString text() const;
    // Setting the text raises Change when it differs; the box shows it from
    // its top, the cursor before its first character, unless the user is
    // typing in it (ctl::FilledText).
    void setText(const QString& text);
    // The most characters typing, pasting and dropping leave in the box, as
    // a one-line box's maxLength (0: no limit); text set by code is taken whole.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    // What of an insertion fits under maxLength, the selection replaced.
    QString fitting(const QString& inserted) const;

    bool m_byCode = false;
    int m_maxLength = 0;
    ctl::FilledText m_filled;
};

class Label : public QLabel, public Control {
public:
    explicit Label(const QString& caption = QString(), QWidget* parent = nullptr);
    ControlKind kind() const override { return ControlKind::Label; }
    QWidget* widget() override { return this; }
    QString controlText() const override { return text(); }
    void setControlText(const QString& t) override { setText(t); }
    std::function<void()> OLEDragOver;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
};

class Picture : public QLabel, public Control {
public:
    explicit Picture(QWidget* parent = nullptr, ControlKind kind = ControlKind::Picture);
    ControlKind kind() const override { return m_kind; }
    QWidget* widget() override { return this; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    ControlKind m_kind;
};

class CommandButton : public QPushButton, public Control {
public:
    explicit CommandButton(const QString& caption = QString(), QWidget* parent = nullptr);
    ControlKind kind() const override { return ControlKind::CommandButton; }
    QWidget* widget() override { return this; }
    QString controlText() const override { return text(); }
    void setControlText(const QString& t) override { setText(t); }
};

// An option button. Buttons with the same parent widget exclude one another;
// a pair may have neither chosen. Choosing (by click or by code) raises Click;
// un-choosing raises nothing.
class OptionButton : public QRadioButton, public Control {
public:
    explicit OptionButton(const QString& caption = QString(), QWidget* parent = nullptr);
    ControlKind kind() const override { return ControlKind::OptionButton; }
    QWidget* widget() override { return this; }
    QString controlText() const override { return text(); }
    bool value() const { return isChecked(); }
    void setValue(bool chosen);

protected:
    void nextCheckState() override;

private:
    void clearSiblings();
    bool m_justChosen = false;
};

// A check box: 0 or 1; a change by code or by the user raises Click.
class CheckBox : public QCheckBox, public Control {
public:
    explicit CheckBox(const QString& caption = QString(), QWidget* parent = nullptr);
    ControlKind kind() const override { return ControlKind::CheckBox; }
    QWidget* widget() override { return this; }
    QString controlText() const override { return text(); }
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v);
};

// A list: position -1 when nothing is chosen. Setting the position raises
// Click; a position the list does not have raises run-time error 380. Text
// typed, pasted or dropped into an editable list passes the window's key
// preview and the list's KeyPress character by character, as in a text box.
class ComboBox : public QComboBox, public Control {
public:
    explicit ComboBox(QWidget* parent = nullptr, bool editable = false);
    ControlKind kind() const override { return ControlKind::ComboBox; }
    QWidget* widget() override { return this; }
    QString controlText() const override { return text(); }
    void setControlText(const QString& t) override { setText(t); }

    int listIndex() const { return m_index; }
    void setListIndex(int index);
    int listCount() const { return count(); }
    QString list(int i) const { return itemText(i); }
    void addItem(const QString& text);
    // Adds several items at once (a list of 1,000 extracts in one step).
    void addItems(const QStringList& texts);
    void clear();
    qint64 itemDataAt(int i) const;
    void setItemDataAt(int i, qint64 value);
    QString text() const;
    // A list that cannot be typed into takes only a text it holds (error 383
    // otherwise); an editable one takes any text. The line of an editable
    // list shows a text set by code (or an item chosen by code) from its
    // start, unless the user is typing in it (ctl::FilledText).
    void setText(const QString& text);
    // The line of an editable list is named as the list is, for screen
    // readers that announce the part typed into.
    void nameTypedLine();

protected:
    void showEvent(QShowEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    // A click in the line of an editable list places the cursor there.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The item chosen, however it was chosen (by the user in the list or
    // with the keys, or set by code), is the one the list marks as
    // selected: screen readers report that one as the list's choice.
    void markChosen();
    // The line of an editable list shows its start, unless the user is
    // typing in it.
    void showStartOfLine();

    int m_index = -1;
    QString m_lastEditText;
    ctl::FilledText m_filled;
};

// A date picker with a custom display format; holds a date and a time.
// Typing walks through the parts of the date (day, month, year): a part
// typed full moves on by itself, and "/", "-" or "." moves on as well, so
// "05/03/2021", "5-3-2021" and "05032021" all give 05/03/2021. Those keys
// never take the focus out of the picker; Tab does. A click on a part
// selects it, so that what is typed next replaces that part only; a whole
// date typed after a click on the month or the year (more than the parts
// from there on hold) is read from the day, as if typed there. The picker
// keeps what is typed as typed and takes it once it is a date; a text that
// is no date (31/02/2021, a year of two digits, an emptied part) is never
// put right by the picker: leaving it is refused with a message, and the
// part at fault is selected to be typed again.
class DatePicker : public QDateEdit, public Control {
public:
    explicit DatePicker(QWidget* parent = nullptr, const QString& format = QStringLiteral("dd/MM/yyyy"));
    ControlKind kind() const override { return ControlKind::DatePicker; }
    QWidget* widget() override { return this; }
    QString controlText() const override;
    void setControlText(const QString& t) override { setValueText(t); }
    QDateTime value() const;
    void setValue(const QDateTime& v);
    void setValue(const QDate& d) { setValue(QDateTime(d, QTime(0, 0))); }
    // Converts a text as the picker does; error 13 when it is no date.
    void setValueText(const QString& text);
    bool finishEntry() override;
    bool holdsRefusedEntry() const override;

protected:
    // Tab leaves the picker (the arrow keys move between day, month and
    // year), once what was typed is a date.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // A click selects the part clicked.
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The edit menu's Paste types the clipboard's text as Ctrl+V (and
    // Shift+Insert) does; entries that would edit the text outside the parts
    // are not offered, and their keys do nothing.
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // What is being typed, part by part, in the order of the display
    // format; the picker's date changes once it makes a date.
    struct Typing {
        bool active = false;
        QString parts[3];
        int part = 0;           // the part typed into
        bool fresh = true;      // it shows what it held: a digit replaces it
        bool open = false;      // it was typed into and not closed yet
        bool movedOn = false;   // the last key filled a part and moved on
        int start = 0;          // the part the typing started in
        QString startParts[3];  // the parts then, to read the keys again from the day
        QString keys;           // digits and separators typed since
    };
    enum PartKind { Day, Month, Year };
    PartKind kindOf(int part) const;
    int partOf(Section section) const;
    Section sectionOf(int part) const;
    int mostDigits(int part) const;
    void startTyping(int part);
    void partsOf(const QDate& d, QString (&parts)[3]) const;
    void beginAt(int part);
    void typeKey(QChar key);
    void typeDigit(QChar digit);
    void typeSeparator();
    void runPastTheYear();
    void takeBack(bool wholePart);
    void typeText(const QString& keys);
    std::optional<QDate> typedDate() const;
    QDate dateOfParts(const Typing& t) const;
    int partAtFault(const Typing& t) const;
    void commitIfDate();
    struct Shown {
        QString text;
        int start[3] = {0, 0, 0};
        int length[3] = {0, 0, 0};
    };
    Shown shown(const QString (&parts)[3], int beingTyped) const;
    void showTyping();
    void showDate();
    int partAtPosition(int position) const;

    QTime m_time;
    bool m_byCode = false;
    bool m_committing = false;
    Typing m_typing;
};

class Frame : public QGroupBox, public Control {
public:
    explicit Frame(const QString& caption = QString(), QWidget* parent = nullptr, bool border = true);
    ControlKind kind() const override { return ControlKind::Frame; }
    QWidget* widget() override { return this; }
    QString controlText() const override { return title(); }
    void setControlText(const QString& t) override { setTitle(t); }
    QSize minimumSizeHint() const override;

protected:
    // A frame without border and caption draws nothing but its back colour
    // and keeps no margin around what it holds.
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool m_border = true;
};

// A tab panel. Setting the tab raises Click with the previous tab.
class TabPanel : public QTabWidget, public Control {
public:
    explicit TabPanel(QWidget* parent = nullptr);
    ControlKind kind() const override { return ControlKind::TabPanel; }
    QWidget* widget() override { return this; }
    int tab() const { return currentIndex(); }
    void setTab(int t);
    std::function<void(int previousTab)> TabClick;

private:
    bool m_byCode = false;
    int m_previous = 0;
};

class Line : public QFrame, public Control {
public:
    explicit Line(QWidget* parent = nullptr, bool vertical = false);
    ControlKind kind() const override { return ControlKind::Line; }
    QWidget* widget() override { return this; }
};

class RichText : public QTextBrowser, public Control {
public:
    explicit RichText(QWidget* parent = nullptr);
    ControlKind kind() const override { return ControlKind::RichText; }
    QWidget* widget() override { return this; }
};

// A window timer; its tick runs as a user action.
class Timer : public QObject, public Control {
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 0, bool enabled = false);
    ControlKind kind() const override { return ControlKind::Timer; }
    QWidget* widget() override { return nullptr; }
    std::function<void()> Tick;
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

private:
    QTimer m_timer;
    bool m_enabled = false;
};

// A control array: elements reached by their Index, which may have gaps.
template <class T>
class ControlArray {
public:
    T* operator[](int index) const
    {
        auto it = m_items.find(index);
        if (it == m_items.end())
            throwMissing(index);
        return it.value();
    }
    T* operator()(int index) const { return (*this)[index]; }
    bool contains(int index) const { return m_items.contains(index); }
    void insert(int index, T* item) { m_items.insert(index, item); }
    QList<int> indexes() const { return m_items.keys(); }
    QList<T*> items() const { return m_items.values(); }
    int count() const { return int(m_items.size()); }
    void clear() { m_items.clear(); }
    QString Name;

private:
    [[noreturn]] static void throwMissing(int index);
    QMap<int, T*> m_items;
};

[[noreturn]] void ThrowMissingArrayElement(int index);

template <class T>
void ControlArray<T>::throwMissing(int index)
{
    ThrowMissingArrayElement(index);
}
