#include "platform/Controls.h"

#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Form.h"
#include "platform/Guard.h"
#include "platform/MessageService.h"
#include "platform/RuntimeError.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>

// ---------------------------------------------------------------------------
// Character filtering: typed, pasted and dropped text pass the same handlers.

int Control::filterChar(int keyAscii)
{
    int code = keyAscii;
    guard::RunAction([&] {
        if (Parent && Parent->keyPreview())
            Parent->previewKeyPress(code);
        if (code != 0 && KeyPress)
            KeyPress(code);
    });
    return code;
}

void Control::userChanged()
{
    if (Parent)
        Parent->userEdited();
}

QString Control::filterInserted(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar ch : text) {
        const int code = filterChar(ch.unicode());
        if (code != 0)
            kept.append(QChar(char16_t(code)));
    }
    return kept;
}

// Filters whatever an edit inserts into a line (a text box's, an editable
// list's): the inserted stretch is found by comparing with the line's text
// before the edit, which the control keeps up to date.
class InsertFilter : public QValidator {
public:
    InsertFilter(QObject* parent, Control* control, const QString& before)
        : QValidator(parent), m_control(control), m_before(before)
    {
    }

    State validate(QString& input, int& pos) const override
    {
        const bool refused = ctl::FilterInsertion(m_before, input, pos,
                                                  [this](const QString& inserted, const QString&, const QString&) {
                                                      return m_control->filterInserted(inserted);
                                                  });
        return refused ? Invalid : Acceptable;
    }

private:
    Control* m_control;
    const QString& m_before;
};

// ---------------------------------------------------------------------------
// Colours and focus

namespace ctl {

static const char* kBackProperty = "uzoviriBackColor";
static const char* kForeProperty = "uzoviriForeColor";

bool IsVisible(const QWidget* w)
{
    return w && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void SetBackColor(QWidget* w, quint32 bgr)
{
    if (!w)
        return;
    const QVariant old = w->property(kBackProperty);
    if (old.isValid() && old.toUInt() == bgr)
        return;
    w->setProperty(kBackProperty, bgr);
    const QColor c = colors::FromBGR(bgr);
    QPalette pal = w->palette();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QDateEdit*>(w)) {
        pal.setColor(QPalette::Base, c);
    } else if (qobject_cast<QComboBox*>(w)) {
        pal.setColor(QPalette::Base, c);
        pal.setColor(QPalette::Button, c);
    } else if (qobject_cast<QPushButton*>(w)) {
        pal.setColor(QPalette::Button, c);
    } else {
        // Option buttons and check boxes fill with their own role (Button).
        pal.setColor(QPalette::Window, c);
        pal.setColor(w->backgroundRole(), c);
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

quint32 BackColor(const QWidget* w)
{
    if (!w)
        return 0;
    const QVariant v = w->property(kBackProperty);
    if (v.isValid())
        return v.toUInt();
    return colors::ToBGR((qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
                             ? w->palette().color(QPalette::Base)
                             : w->palette().color(QPalette::Window));
}

void SetForeColor(QWidget* w, quint32 bgr)
{
    if (!w)
        return;
    w->setProperty(kForeProperty, bgr);
    QPalette pal = w->palette();
    const QColor c = colors::FromBGR(bgr);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

quint32 ForeColor(const QWidget* w)
{
    if (!w)
        return 0;
    const QVariant v = w->property(kForeProperty);
    if (v.isValid())
        return v.toUInt();
    return colors::ToBGR(w->palette().color(QPalette::WindowText));
}

void SetFocus(QWidget* w)
{
    if (!w || !w->isEnabled())
        return;
    if (!w->window()->isVisible() || !w->isVisible())
        return;
    w->setFocus(Qt::OtherFocusReason);
}

bool HoldsWindowFocus(const QWidget* w)
{
    if (!w)
        return false;
    const QWidget* focus = w->window()->focusWidget();
    if (!focus)
        return w->hasFocus();
    return focus == w || w->isAncestorOf(focus) || focus->focusProxy() == w;
}

void FilledText::typed()
{
    m_typed = true;
    m_fromStart = false;
}

void FilledText::focusCame(const QFocusEvent* e)
{
    // The window given back the activation (a message box closed, another
    // window left) finds the user where they were typing.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        m_typed = false;
}

void FilledText::showStart(QLineEdit* line, const QWidget* box)
{
    if (typingIn(box))
        return;
    line->setCursorPosition(0);
    m_fromStart = true;
}

void FilledText::textComing(QLineEdit* line)
{
    if (!m_fromStart)
        return;
    m_fromStart = false;
    if (line->cursorPosition() == 0 && !line->hasSelectedText())
        line->end(false);
}

void FilledText::keyComing(QLineEdit* line, const QKeyEvent* e)
{
    if (!m_fromStart)
        return;
    switch (e->key()) {
    // Keys that move on, close or belong to the window leave the box as
    // it shows.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return;
    default:
        if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F35)
            return;
        textComing(line);
    }
}


bool FilterInsertion(const QString& before, QString& input, int& pos,
                     const std::function<QString(const QString&, const QString&, const QString&)>& keep)
{
    if (input == before)
        return false;
    const qsizetype n1 = before.size();
    const qsizetype n2 = input.size();
    qsizetype p = 0;
    while (p < n1 && p < n2 && before.at(p) == input.at(p))
        ++p;
    qsizetype s = 0;
    while (s < n1 - p && s < n2 - p && before.at(n1 - 1 - s) == input.at(n2 - 1 - s))
        ++s;
    const QString inserted = input.mid(p, n2 - p - s);
    if (inserted.isEmpty())
        return false;
    const QString head = input.left(p);
    const QString tail = input.right(s);
    const QString kept = keep(inserted, head, tail);
    // Nothing of it is taken (a refused key, a paste of refused characters):
    // the edit must not happen, so a selection it would replace stays.
    if (kept.isEmpty())
        return true;
    if (kept != inserted) {
        input = head + kept + tail;
        pos = int(p + kept.size());
    }
    return false;
}

QString CaptionOf(const QWidget* w)
{
    if (!w)
        return QString();
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (const QWidget* parent = w->parentWidget())
        for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == w) {
                QString text = label->text();
                text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
                text.remove(QLatin1Char('&'));
                return text.replace(QChar(1), QLatin1Char('&'));
            }
    return QString();
}

Control* ControlOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* c = dynamic_cast<Control*>(p))
            return c;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

} // namespace ctl

void ThrowMissingArrayElement(int index)
{
    throw RuntimeError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

// ---------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new InsertFilter(this, this, m_lastText));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { m_lastText = t; });
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_filled.typed();
        userChanged();
        guard::RunAction(Change);
    });
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    m_filled.focusCame(e);
    QLineEdit::focusInEvent(e);
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    m_filled.keyComing(this, e);
    QLineEdit::keyPressEvent(e);
}

void TextBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (!e->commitString().isEmpty() || !e->preeditString().isEmpty())
        m_filled.textComing(this);
    QLineEdit::inputMethodEvent(e);
}

void TextBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        m_filled.placedByUser();
    QLineEdit::mousePressEvent(e);
}

void TextBox::contextMenuEvent(QContextMenuEvent* e)
{
    m_filled.textComing(this);   // what the menu pastes goes where typing would
    QLineEdit::contextMenuEvent(e);
}

void TextBox::setText(const QString& text)
{
    if (text == QLineEdit::text())
        return;
    m_lastText = text;   // a text set by code is taken whole, unfiltered
    QLineEdit::setText(text);
    // Filled by the program (a reader, a load step, a computation): the
    // start of a long text is in view. In the box the user is typing in, the
    // cursor stays after the text, where typing goes on.
    m_filled.showStart(this, this);
    guard::Raise(Change);
}

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_byCode)
            return;
        m_filled.typed();
        userChanged();
        guard::RunAction(Change);
    });
}

void TextArea::focusInEvent(QFocusEvent* e)
{
    m_filled.focusCame(e);
    QPlainTextEdit::focusInEvent(e);
}

namespace {

// A document's raw text with its lines joined by LF (between the blocks the
// document keeps a paragraph separator).
QString linesOf(const QTextDocument& document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

QString ctl::TextAreaText(const QString& text)
{
    QTextDocument document;
    document.setPlainText(text);
    return linesOf(document);
}

QString TextArea::text() const
{
    return linesOf(*document());
}

void TextArea::setText(const QString& text)
{
    if (text == this->text())
        return;
    m_byCode = true;
    setPlainText(text);
    m_byCode = false;
    if (!m_filled.typingIn(this)) {
        moveCursor(QTextCursor::Start);
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    }
    guard::Raise(Change);
}

void TextArea::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString kept = fitting(filterInserted(t));
        if (kept.isEmpty())
            return;
        if (kept != t) {
            insertPlainText(kept);
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    const QString kept = fitting(filterInserted(source->text()));
    if (!kept.isEmpty())
        insertPlainText(kept);
}

QString TextArea::fitting(const QString& inserted) const
{
    if (m_maxLength <= 0)
        return inserted;
    const qsizetype kept = text().size() - textCursor().selectedText().size();
    return inserted.left(std::max<qsizetype>(0, m_maxLength - kept));
}

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        guard::RunAction(Click);
}

void Label::dragEnterEvent(QDragEnterEvent* e)
{
    guard::RunAction(OLEDragOver);
    QLabel::dragEnterEvent(e);
}

Picture::Picture(QWidget* parent, ControlKind kind) : QLabel(parent), m_kind(kind) {}

void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        guard::RunAction(Click);
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { guard::RunAction(Click); });
}

namespace {

// An option button is one answer of several, whatever the platform makes of
// a radio button that is not exclusive by itself (a check box): screen
// readers announce it as a radio button, chosen or not, and can choose it.
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(OptionButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    OptionButton* button() const { return static_cast<OptionButton*>(widget()); }
};

// A list is announced by its caption (its buddy label or accessible name),
// whatever it holds; what it holds is its value. The platform names a list
// by the text it shows once it holds one, so a screen reader would lose the
// question.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(ComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->isEditable() && list()->lineEdit() ? list()->lineEdit()->text() : list()->currentText();
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? text(QAccessible::Value) : own;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        s.editable = list()->isEditable();
        return s;
    }
    // The drop-down list, and the line that can be typed into.
    int childCount() const override { return list()->isEditable() && list()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && childCount() == 2) {
            list()->nameTypedLine();
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        }
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child && this->child(i) && child->object() == this->child(i)->object())
                return i;
        return -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
    }

private:
    ComboBox* list() const { return static_cast<ComboBox*>(widget()); }
};

QAccessibleInterface* ControlInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QRadioButton"))
        if (auto* b = dynamic_cast<OptionButton*>(object))
            return new OptionButtonAccessible(b);
    if (className == QLatin1String("QComboBox"))
        if (auto* c = dynamic_cast<ComboBox*>(object))
            return new ComboBoxAccessible(c);
    return nullptr;
}

// Puts the controls' own interfaces in place; an interface the platform made
// while the control was being built makes way for its own.
template <class Own>
void UseOwnInterface(QWidget* control)
{
    static const bool installed = [] {
        QAccessible::installFactory(ControlInterface);
        return true;
    }();
    Q_UNUSED(installed);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
        made && !dynamic_cast<Own*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    UseOwnInterface<OptionButtonAccessible>(this);
    setAutoExclusive(false);
    connect(this, &QRadioButton::clicked, this, [this] {
        if (m_justChosen) {
            m_justChosen = false;
            userChanged();
            guard::RunAction(Click);
        }
    });
}

void OptionButton::clearSiblings()
{
    QWidget* container = parentWidget();
    if (!container)
        return;
    for (OptionButton* other : container->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->isChecked()) {
            const QSignalBlocker block(other);
            other->setChecked(false);
        }
    }
}

void OptionButton::setValue(bool chosen)
{
    if (chosen == isChecked())
        return;
    {
        const QSignalBlocker block(this);
        setChecked(chosen);
    }
    if (chosen) {
        clearSiblings();
        guard::Raise(Click);
    }
}

void OptionButton::nextCheckState()
{
    if (isChecked())
        return;   // clicking the chosen button keeps it chosen
    {
        const QSignalBlocker block(this);
        setChecked(true);
    }
    clearSiblings();
    m_justChosen = true;
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        userChanged();
        guard::RunAction(Click);
    });
}

void CheckBox::setValue(int v)
{
    const bool on = v != 0;
    if (on == isChecked())
        return;
    {
        const QSignalBlocker block(this);
        setChecked(on);
    }
    guard::Raise(Click);
}

ComboBox::ComboBox(QWidget* parent, bool editable) : QComboBox(parent)
{
    setEditable(editable);
    UseOwnInterface<ComboBoxAccessible>(this);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (i != m_index)
            userChanged();
        m_index = i;
        guard::RunAction(Click);
    });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { markChosen(); });
    if (editable) {
        setValidator(new InsertFilter(this, this, m_lastEditText));
        lineEdit()->installEventFilter(this);
        // Every change of the line (typed, chosen, set by code) is the text
        // the next edit is compared with.
        connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& t) { m_lastEditText = t; });
        connect(this, &QComboBox::editTextChanged, this, [this] {
            if (lineEdit() && lineEdit()->isModified()) {
                m_filled.typed();
                userChanged();
                guard::RunAction(Change);
            }
        });
    }
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        throw RuntimeError::InvalidPropertyValue();
    m_index = index;
    {
        const QSignalBlocker block(this);
        if (isEditable())
            m_lastEditText = index >= 0 ? itemText(index) : lineEdit()->text();
        setCurrentIndex(index);
    }
    markChosen();
    showStartOfLine();
    guard::Raise(Click);
}

void ComboBox::addItem(const QString& text)
{
    const QSignalBlocker block(this);
    QComboBox::addItem(text);
    if (m_index != currentIndex()) {
        setCurrentIndex(m_index);
        showStartOfLine();
    }
    markChosen();
}

void ComboBox::addItems(const QStringList& texts)
{
    const QSignalBlocker block(this);
    QComboBox::addItems(texts);
    if (m_index != currentIndex()) {
        setCurrentIndex(m_index);
        showStartOfLine();
    }
    markChosen();
}

void ComboBox::clear()
{
    const QSignalBlocker block(this);
    QComboBox::clear();
    m_index = -1;
    if (isEditable())
        setEditText(QString());
}

void ComboBox::markChosen()
{
    QItemSelectionModel* selection = view() ? view()->selectionModel() : nullptr;
    if (!selection)
        return;
    const QModelIndex chosen = model()->index(currentIndex(), modelColumn(), rootModelIndex());
    if (chosen.isValid())
        selection->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

void ComboBox::showStartOfLine()
{
    if (QLineEdit* line = lineEdit())
        m_filled.showStart(line, this);
}

void ComboBox::focusInEvent(QFocusEvent* e)
{
    m_filled.focusCame(e);
    QComboBox::focusInEvent(e);
}

void ComboBox::keyPressEvent(QKeyEvent* e)
{
    if (QLineEdit* line = lineEdit())
        m_filled.keyComing(line, e);
    QComboBox::keyPressEvent(e);
}

void ComboBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (QLineEdit* line = lineEdit(); line && (!e->commitString().isEmpty() || !e->preeditString().isEmpty()))
        m_filled.textComing(line);
    QComboBox::inputMethodEvent(e);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* e)
{
    if (QLineEdit* line = lineEdit(); line && watched == line) {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            m_filled.placedByUser();
        else if (e->type() == QEvent::ContextMenu)
            m_filled.textComing(line);
    }
    return QComboBox::eventFilter(watched, e);
}

void ComboBox::nameTypedLine()
{
    if (QLineEdit* line = lineEdit(); line && line->accessibleName() != ctl::CaptionOf(this))
        line->setAccessibleName(ctl::CaptionOf(this));
}

void ComboBox::showEvent(QShowEvent* e)
{
    nameTypedLine();
    QComboBox::showEvent(e);
}

qint64 ComboBox::itemDataAt(int i) const
{
    if (i < 0 || i >= count())
        throw RuntimeError::InvalidPropertyValue();
    return itemData(i).toLongLong();
}

void ComboBox::setItemDataAt(int i, qint64 value)
{
    if (i < 0 || i >= count())
        throw RuntimeError::InvalidPropertyValue();
    setItemData(i, value);
}

QString ComboBox::text() const
{
    if (isEditable())
        return currentText();
    return m_index >= 0 ? itemText(m_index) : QString();
}

void ComboBox::setText(const QString& text)
{
    if (isEditable()) {
        const QSignalBlocker block(this);
        const int found = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        m_index = found;
        // A text set by code is taken whole, unfiltered.
        m_lastEditText = found >= 0 ? itemText(found) : QString();
        setCurrentIndex(found);
        m_lastEditText = text;
        setEditText(text);
        markChosen();
        showStartOfLine();
        return;
    }
    const int found = findText(text, Qt::MatchFixedString);
    if (found < 0)
        throw RuntimeError(383, QStringLiteral("'Text' property is read-only"));
    setListIndex(found);
}

namespace {

// The display format as it is shown: the date's parts (day, month, year,
// in the format's order) and the texts between them.
struct FormatPiece {
    QChar letter;    // 'd', 'M' or 'y' for a part; none for a text between
    QString text;
};

QList<FormatPiece> FormatPieces(const QString& format)
{
    QList<FormatPiece> pieces;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
            while (i < format.size() && format.at(i) == c)
                ++i;
            pieces.append({c, {}});
            continue;
        }
        if (pieces.isEmpty() || !pieces.last().letter.isNull())
            pieces.append(FormatPiece{});
        pieces.last().text += c;
        ++i;
    }
    return pieces;
}

bool IsDateDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsDateSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.'); }

} // namespace

DatePicker::DatePicker(QWidget* parent, const QString& format) : QDateEdit(parent)
{
    setDisplayFormat(format);
    setCalendarPopup(true);
    setDate(QDate::currentDate());
    m_time = QTime::currentTime();
    lineEdit()->installEventFilter(this);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        // A date chosen another way (the calendar, the arrow keys) ends
        // what was being typed.
        if (!m_committing)
            m_typing.active = false;
        if (m_byCode)
            return;
        userChanged();
        guard::RunAction(Change);
    });
}

QString DatePicker::controlText() const { return convert::FormatDate(date()); }

QDateTime DatePicker::value() const { return QDateTime(date(), m_time); }

void DatePicker::setValue(const QDateTime& v)
{
    const bool typing = m_typing.active;
    m_typing.active = false;
    const bool changed = v.date() != date();
    m_byCode = true;
    setDate(v.date());
    m_byCode = false;
    m_time = v.time();
    if (typing)
        showDate();   // what was being typed gives way
    if (changed)
        guard::Raise(Change);
}

void DatePicker::setValueText(const QString& text)
{
    const auto d = convert::ParseDate(text);
    if (!d)
        throw RuntimeError::TypeMismatch();
    setValue(*d);
}

DatePicker::PartKind DatePicker::kindOf(int part) const
{
    int at = 0;
    for (const FormatPiece& p : FormatPieces(displayFormat())) {
        if (p.letter.isNull())
            continue;
        if (at++ == part)
            return p.letter == QLatin1Char('d') ? Day : p.letter == QLatin1Char('M') ? Month : Year;
    }
    return Year;
}

int DatePicker::partOf(Section section) const
{
    const PartKind kind = section == DaySection ? Day : section == MonthSection ? Month : Year;
    for (int part = 0; part < 3; ++part)
        if (kindOf(part) == kind)
            return part;
    return 0;
}

QDateTimeEdit::Section DatePicker::sectionOf(int part) const
{
    const PartKind kind = kindOf(part);
    return kind == Day ? DaySection : kind == Month ? MonthSection : YearSection;
}

int DatePicker::mostDigits(int part) const { return kindOf(part) == Year ? 4 : 2; }

// Typing starts in a part: every part holds the date's own digits.
void DatePicker::startTyping(int part)
{
    m_typing.active = true;
    partsOf(date(), m_typing.parts);
    beginAt(part);
}

// The digits of each part of a date, in the order shown.
void DatePicker::partsOf(const QDate& d, QString (&parts)[3]) const
{
    for (int i = 0; i < 3; ++i) {
        const PartKind kind = kindOf(i);
        const int n = kind == Day ? d.day() : kind == Month ? d.month() : d.year();
        parts[i] = QString::number(n).rightJustified(mostDigits(i), QLatin1Char('0'));
    }
}

// The part is selected: what is typed next replaces it, and a date typed
// from here that runs past the year is read again from the day.
void DatePicker::beginAt(int part)
{
    Typing& t = m_typing;
    t.part = qBound(0, part, 2);
    t.fresh = true;
    t.open = false;
    t.movedOn = false;
    t.start = t.part;
    for (int i = 0; i < 3; ++i)
        t.startParts[i] = t.parts[i];
    t.keys.clear();
}

void DatePicker::typeKey(QChar key)
{
    const bool digit = IsDateDigit(key);
    m_typing.keys += digit ? key : QLatin1Char('/');
    if (digit)
        typeDigit(key);
    else
        typeSeparator();
}

void DatePicker::typeDigit(QChar digit)
{
    Typing& t = m_typing;
    QString& p = t.parts[t.part];
    const int most = mostDigits(t.part);
    if (t.fresh)
        p = digit;
    else if (t.open && p.size() < most)
        p += digit;
    else {
        runPastTheYear();   // the last part is full
        return;
    }
    t.fresh = false;
    t.open = true;
    t.movedOn = false;
    // A part typed full, or one that can take no second digit, moves on.
    const PartKind kind = kindOf(t.part);
    const bool full = p.size() == most || (p.size() == 1 && ((kind == Day && digit > QLatin1Char('3'))
                                                              || (kind == Month && digit > QLatin1Char('1'))));
    if (!full)
        return;
    t.open = false;
    t.movedOn = true;
    if (t.part + 1 < 3) {
        ++t.part;
        t.fresh = true;
    }
}

void DatePicker::typeSeparator()
{
    Typing& t = m_typing;
    if (t.movedOn) {
        t.movedOn = false;   // it closes the part just filled
        return;
    }
    if (t.part + 1 < 3) {
        t.open = false;
        ++t.part;
        t.fresh = true;
        return;
    }
    runPastTheYear();
}

// More was typed than the parts from the one clicked on hold: it was a
// whole date, read again from the day. From the day, the key is dropped.
void DatePicker::runPastTheYear()
{
    Typing& t = m_typing;
    if (t.start == 0) {
        t.keys.chop(1);
        return;
    }
    const QString keys = t.keys;
    for (int i = 0; i < 3; ++i)
        t.parts[i] = t.startParts[i];
    beginAt(0);
    for (const QChar key : keys)
        typeKey(key);
}

// Backspace takes back the last digit of the part (the whole of a part
// that shows what it held), then goes back into the part before; Delete
// empties the part.
void DatePicker::takeBack(bool wholePart)
{
    Typing& t = m_typing;
    QString& p = t.parts[t.part];
    if (wholePart || t.fresh) {
        p.clear();
    } else if (!p.isEmpty()) {
        p.chop(1);
    } else if (t.part > 0) {
        --t.part;
        t.parts[t.part].chop(1);
    }
    t.fresh = false;
    t.open = true;
    t.movedOn = false;
    // Typing goes on from here.
    t.start = t.part;
    for (int i = 0; i < 3; ++i)
        t.startParts[i] = t.parts[i];
    t.keys.clear();
}

// The date typed, once every part is complete and they make a date the
// picker takes; nothing while a part is still being typed.
std::optional<QDate> DatePicker::typedDate() const
{
    return partAtFault(m_typing) < 0 ? std::optional<QDate>(dateOfParts(m_typing)) : std::nullopt;
}

QDate DatePicker::dateOfParts(const Typing& t) const
{
    int n[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        n[kindOf(i)] = t.parts[i].toInt();
    return QDate(n[Year], n[Month], n[Day]);
}

// The first part that keeps the typed text from being a date (-1: none).
int DatePicker::partAtFault(const Typing& t) const
{
    for (int i = 0; i < 3; ++i) {
        const bool incomplete = t.parts[i].isEmpty() || (kindOf(i) == Year && t.parts[i].size() < 4)
                                || (i == t.part && t.open && t.parts[i].size() < mostDigits(i));
        if (incomplete)
            return i;
    }
    const int month = t.parts[partOf(MonthSection)].toInt();
    if (month < 1 || month > 12)
        return partOf(MonthSection);
    const QDate d = dateOfParts(t);
    if (!d.isValid())
        return partOf(DaySection);   // a day the month lacks (29 February outside a leap year too)
    if (d < minimumDate() || d > maximumDate())
        return partOf(YearSection);
    return -1;
}

void DatePicker::commitIfDate()
{
    const std::optional<QDate> d = typedDate();
    if (!d || *d == date())
        return;
    m_committing = true;
    setDate(*d);
    m_committing = false;
    showTyping();
}

// The text the parts make in the display format, and where each part
// stands in it. A part being typed shows its digits so far, a complete day
// or month two digits.
DatePicker::Shown DatePicker::shown(const QString (&parts)[3], int beingTyped) const
{
    Shown out;
    int part = 0;
    for (const FormatPiece& p : FormatPieces(displayFormat())) {
        if (p.letter.isNull()) {
            out.text += p.text;
            continue;
        }
        if (part > 2)
            break;
        QString digits = parts[part];
        if (part != beingTyped && !digits.isEmpty() && kindOf(part) != Year)
            digits = digits.rightJustified(2, QLatin1Char('0'));
        out.start[part] = int(out.text.size());
        out.length[part] = int(digits.size());
        out.text += digits;
        ++part;
    }
    return out;
}

// What is typed, as typed, with the part typed into selected (a part that
// shows what it held) or the cursor after its digits.
void DatePicker::showTyping()
{
    if (!m_typing.active)
        return;
    const Typing& t = m_typing;
    const Shown s = shown(t.parts, t.open ? t.part : -1);
    // The picker's own reading of its text stays out of it: it would put
    // a day the month lacks right, or fall back on the date it held.
    QLineEdit* edit = lineEdit();
    const QSignalBlocker block(edit);
    const QValidator* reading = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(s.text);
    edit->setValidator(reading);
    if (t.fresh)
        edit->setSelection(s.start[t.part], s.length[t.part]);
    else
        edit->setCursorPosition(s.start[t.part] + s.length[t.part]);
}

// The date the picker holds, as it shows it, with the part the picker
// steps selected.
void DatePicker::showDate()
{
    QString parts[3];
    partsOf(date(), parts);
    const Shown s = shown(parts, -1);
    QLineEdit* edit = lineEdit();
    const QSignalBlocker block(edit);
    edit->setText(textFromDateTime(dateTime()));
    if (hasFocus() && edit->text() == s.text) {
        const int part = partOf(currentSection());
        edit->setSelection(s.start[part], s.length[part]);
    }
}

int DatePicker::partAtPosition(int position) const
{
    const Shown s = shown(m_typing.parts, m_typing.open ? m_typing.part : -1);
    for (int part = 0; part < 2; ++part)
        if (position <= s.start[part] + s.length[part])
            return part;
    return 2;
}

bool DatePicker::finishEntry()
{
    if (!m_typing.active)
        return true;
    // Leaving closes the part being typed: a day or month of one digit is
    // whole (a year is not).
    m_typing.open = false;
    if (typedDate()) {
        commitIfDate();
        m_typing.active = false;
        showDate();
        return true;
    }
    const QString typed = lineEdit()->text();
    beginAt(partAtFault(m_typing));
    showTyping();
    msg::MsgBox(QStringLiteral("%1 is not a date. Type the day, the month and the year with four digits, "
                               "for example %2.")
                    .arg(typed, locale().toString(QDate(2021, 3, 5), displayFormat())),
                msg::vbInformation + msg::vbOKOnly);
    showTyping();
    return false;
}

bool DatePicker::holdsRefusedEntry() const
{
    if (!m_typing.active)
        return false;
    Typing closed = m_typing;   // as leaving would close the part being typed
    closed.open = false;
    return partAtFault(closed) >= 0;
}

bool DatePicker::focusNextPrevChild(bool next)
{
    if (!finishEntry())
        return true;   // the focus stays, on the part at fault
    return QWidget::focusNextPrevChild(next);
}

// Keys typed or pasted, as typed one by one: digits and separators go
// into the parts (typing starts in the part selected), the rest is dropped.
void DatePicker::typeText(const QString& keys)
{
    for (const QChar key : keys) {
        if (!IsDateDigit(key) && !IsDateSeparator(key))
            continue;
        if (!m_typing.active)
            startTyping(partOf(currentSection()));
        typeKey(key);
    }
    showTyping();
    commitIfDate();
}

// Keys of the picker's text that would edit it outside the parts (and have
// it read that way): cut, undo, redo, a word or line deleted. They do
// nothing; Backspace and Delete take back what was typed instead.
static bool EditsOutsideTheParts(QKeyEvent* e)
{
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::DeleteEndOfWord,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
        if (e->matches(key))
            return true;
    return false;
}

void DatePicker::keyPressEvent(QKeyEvent* e)
{
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString typed = e->text();
    const QChar ch = typed.size() == 1 ? typed.at(0) : QChar();
    const auto begin = [this] {
        if (!m_typing.active)
            startTyping(partOf(currentSection()));
    };
    if (EditsOutsideTheParts(e)) {
        e->accept();
        return;
    }
    if (plain && (IsDateDigit(ch) || IsDateSeparator(ch))) {
        e->accept();
        typeText(ch);
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        e->accept();
        typeText(QGuiApplication::clipboard()->text());
        return;
    }
    const int key = e->key();
    if (plain && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        e->accept();
        begin();
        takeBack(key == Qt::Key_Delete);
        showTyping();
        return;
    }
    if (!m_typing.active) {
        QDateEdit::keyPressEvent(e);
        return;
    }
    // While a date is being typed the picker's own editing stays out.
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: {
        e->accept();
        const int to = key == Qt::Key_Home ? 0 : key == Qt::Key_End ? 2 : m_typing.part + (key == Qt::Key_Left ? -1 : 1);
        beginAt(to);
        showTyping();
        return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Stepping works on a date; what is typed is taken first.
        e->accept();
        if (!typedDate())
            return;
        commitIfDate();
        m_typing.active = false;
        showDate();
        setCurrentSection(sectionOf(m_typing.part));   // the part typed in is stepped
        QDateEdit::keyPressEvent(e);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        e->ignore();   // the window's: Enter moves on as Tab, once this is a date
        return;
    default:
        if (plain && ch.isPrint()) {
            e->accept();   // a date takes digits and separators only
            return;
        }
        QDateEdit::keyPressEvent(e);   // the calendar (F4, Alt+Down), copying
        return;
    }
}

void DatePicker::focusInEvent(QFocusEvent* e)
{
    QDateEdit::focusInEvent(e);
    showTyping();   // back from a message box or the calendar: the typing goes on
}

void DatePicker::focusOutEvent(QFocusEvent* e)
{
    QDateEdit::focusOutEvent(e);   // shows the picker's date again
    showTyping();                   // what is typed stays, to be finished
}

void DatePicker::showEvent(QShowEvent* e)
{
    QDateEdit::showEvent(e);   // shows the picker's date again
    showTyping();              // a window shown again: the typing goes on
}

// The edit menu of the picker's text. Paste goes the way Ctrl+V goes,
// through the parts, so a pasted text is never put right by the picker's
// own reading. Undo, Redo, Cut and Delete would edit the text outside the
// parts (and have it read that way): the keys Backspace and Delete take
// back what was typed instead. Copy and Select All stay.
void DatePicker::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    QLineEdit* edit = lineEdit();
    const auto entry = [](QMenu& menu, const QString& text, QKeySequence::StandardKey key) {
        return menu.addAction(text + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText));
    };
    QMenu menu(this);
    QAction* copy = entry(menu, tr("&Copy"), QKeySequence::Copy);
    copy->setEnabled(edit->hasSelectedText());
    QAction* paste = entry(menu, tr("&Paste"), QKeySequence::Paste);
    paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.addSeparator();
    QAction* all = entry(menu, tr("Select All"), QKeySequence::SelectAll);
    const QPointer<DatePicker> alive(this);
    const QAction* chosen = menu.exec(e->globalPos());
    if (!alive || !chosen)
        return;
    guard::RunAction([&] {
        if (chosen == copy)
            edit->copy();
        else if (chosen == paste)
            typeText(QGuiApplication::clipboard()->text());
        else if (chosen == all)
            edit->selectAll();
    });
}

// The picker's text is an edit of its own: a click there places the cursor
// in a part of the date, which is then selected (unless the user dragged a
// selection of his own).
bool DatePicker::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == lineEdit() && e->type() == QEvent::MouseButtonRelease && !lineEdit()->hasSelectedText()) {
        if (m_typing.active) {
            beginAt(partAtPosition(lineEdit()->cursorPosition()));
            showTyping();
        } else if (const int part = currentSectionIndex(); part >= 0) {
            setSelectedSection(sectionAt(part));
        }
    }
    return QDateEdit::eventFilter(watched, e);
}

Frame::Frame(const QString& caption, QWidget* parent, bool border) : QGroupBox(caption, parent), m_border(border)
{
    if (!border) {
        setFlat(true);
        if (caption.isEmpty())
            setContentsMargins(0, 0, 0, 0);
    }
}

void Frame::paintEvent(QPaintEvent* e)
{
    if (m_border || !title().isEmpty())
        QGroupBox::paintEvent(e);
}

QSize Frame::minimumSizeHint() const
{
    if (!m_border && title().isEmpty())
        return QWidget::minimumSizeHint();
    return QGroupBox::minimumSizeHint();
}

void Frame::changeEvent(QEvent* e)
{
    QGroupBox::changeEvent(e);
    // The group box works out its frame margins again on a style or font change.
    if (!m_border && title().isEmpty() && (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange))
        setContentsMargins(0, 0, 0, 0);
}

TabPanel::TabPanel(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        const int previous = m_previous;
        m_previous = currentIndex();
        if (!m_byCode && TabClick)
            guard::RunAction([&] { TabClick(previous); });
    });
}

void TabPanel::setTab(int t)
{
    if (t < 0 || t >= count())
        throw RuntimeError::InvalidPropertyValue();
    const int previous = currentIndex();
    m_byCode = true;
    setCurrentIndex(t);
    m_byCode = false;
    m_previous = t;
    if (TabClick && previous != t)
        TabClick(previous);
}

Line::Line(QWidget* parent, bool vertical) : QFrame(parent)
{
    setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

RichText::RichText(QWidget* parent) : QTextBrowser(parent) {}

Timer::Timer(QObject* parent, int intervalMs, bool enabled) : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { guard::RunAction(Tick); });
    setEnabled(enabled);
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    if (on && m_timer.interval() > 0)
        m_timer.start();
    else
        m_timer.stop();
}
