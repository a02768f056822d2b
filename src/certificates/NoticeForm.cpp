/*
 * The shared base of the notice windows builds a header strip, then a body that a subclass gives
 * as a table of lines. Each Piece that makes a control holds a factory that runs only when
 * buildHalf lays out its line, so controls are made anew at every createControls. buildHalf ties
 * each input to the text before it, or to the first text after it on its line, and collects the
 * inputs in reading order. createControls turns that order into the Tab order, with Print and
 * Close last. The load step sets the caption, puts the dates on today and applies the colours, and
 * the key handlers pass keys to the shared mdlProject helpers.
 */
#include "certificates/NoticeForm.h"

#include "shell/PageRows.h"
#include "shell/mdlProject.h"
#include "shell/mdlProjectWindows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// About 15000 x 10000 twips, as the printed forms are laid out.
constexpr int kDesignWidth = 15000;
constexpr int kDesignHeight = 10000;

QFont scaled(QFont f, double factor, bool bold)
{
    f.setPointSizeF(f.pointSizeF() * factor);
    f.setBold(bold);
    return f;
}

} // namespace

NoticeForm::NoticeForm(const QString& name, const QString& title) : Form(name, Kind::MdiChild), m_title(title)
{
    // What is typed belongs to the proposal being filled in: New and Open
    // unload the window.
    setHoldsProposalData(true);
    // The window's close box runs Close, so closing only hides the window and keeps what was
    // typed.
    setCloseBox([this] { Command9_Click(); });
    setDesignSize(kDesignWidth, kDesignHeight);
}

// ---------------------------------------------------------------------------
// Lines and pieces

NoticeForm::Line NoticeForm::heading(const QString& text)
{
    Line l;
    l.kind = Line::Kind::Heading;
    // A heading keeps its text as the single piece on the left, and buildLine reads it from there.
    l.left = {Piece{text, {}, 0}};
    return l;
}

NoticeForm::Line NoticeForm::row(const QList<Piece>& pieces, int indent)
{
    Line l;
    l.left = pieces;
    l.indent = indent;
    return l;
}

NoticeForm::Line NoticeForm::right(const QList<Piece>& pieces)
{
    Line l;
    l.right = pieces;
    // With no left pieces, the left half stays empty and the pieces start at the middle of the
    // body.
    l.split = true;
    return l;
}

NoticeForm::Line NoticeForm::columns(const QList<Piece>& left, const QList<Piece>& right)
{
    Line l;
    l.left = left;
    l.right = right;
    l.split = true;
    return l;
}

NoticeForm::Piece NoticeForm::text(const QString& caption) { return Piece{caption, {}, 0}; }

NoticeForm::Piece NoticeForm::clipped(const QString& caption, const QString& widthOf)
{
    // The width is the pixel advance of widthOf in the application font, and buildHalf fixes the
    // label at that width, so a longer caption is cut.
    return Piece{caption, {}, QFontMetrics(QApplication::font()).horizontalAdvance(widthOf)};
}

NoticeForm::Piece NoticeForm::label(Label*& member, const QString& name, const QString& caption)
{
    // The factory returns a Label, so buildHalf treats it as text that captions the next input
    // rather than as an input.
    return Piece{QString(), [this, &member, name, caption](QWidget* parent) -> QWidget* {
                     return add(member, name, caption, parent);
                 }};
}

NoticeForm::Piece NoticeForm::input(TextBox*& member, const QString& name, int width)
{
    return Piece{QString(), [this, &member, name, width](QWidget* parent) -> QWidget* {
                     add(member, name, parent);
                     // add has set member before it is used here.
                     member->setFixedWidth(width);
                     return member;
                 }};
}

NoticeForm::Piece NoticeForm::input(TextArea*& member, const QString& name, int width)
{
    return Piece{QString(), [this, &member, name, width](QWidget* parent) -> QWidget* {
                     add(member, name, parent);
                     member->setFixedSize(width, 54);
                     return member;
                 }};
}

NoticeForm::Piece NoticeForm::input(DatePicker*& member, const QString& name)
{
    return Piece{QString(), [this, &member, name](QWidget* parent) -> QWidget* {
                     // A date shows as dd/MM/yyyy, the same form the report fillers print.
                     add(member, name, parent, QStringLiteral("dd/MM/yyyy"));
                     member->setFixedWidth(110);
                     return member;
                 }};
}

NoticeForm::Piece NoticeForm::box(ControlArray<Control>& array, const QString& name, int index, int width)
{
    return Piece{QString(), [this, &array, name, index, width](QWidget* parent) -> QWidget* {
                     auto* b = new TextBox(parent);
                     // Each box is registered in the array under its index, and a notice filler
                     // reads index k into column FLD(k+1).
                     reg(array, static_cast<Control*>(b), name, index);
                     b->setFixedWidth(width);
                     return b;
                 }};
}

NoticeForm::Piece NoticeForm::area(ControlArray<Control>& array, const QString& name, int index, int width)
{
    return Piece{QString(), [this, &array, name, index, width](QWidget* parent) -> QWidget* {
                     auto* a = new TextArea(parent);
                     reg(array, static_cast<Control*>(a), name, index);
                     a->setFixedSize(width, 54);
                     return a;
                 }};
}

NoticeForm::Piece NoticeForm::yesNo(ControlArray<OptionButton>& array, const QString& name)
{
    return Piece{QString(), [this, &array, name](QWidget* parent) -> QWidget* {
                     auto* pair = new QWidget(parent);
                     auto* lay = new QHBoxLayout(pair);
                     lay->setContentsMargins(0, 0, 0, 0);
                     lay->setSpacing(18);
                     // Yes is Index 1 and No is Index 0, the two indices the filler's Yes/No
                     // reading takes.
                     lay->addWidget(addAt(array, name, 1, QStringLiteral("Yes"), pair));
                     lay->addWidget(addAt(array, name, 0, QStringLiteral("No"), pair));
                     return pair;
                 }};
}

// ---------------------------------------------------------------------------
// Building the window

void NoticeForm::createControls(QWidget* s)
{
    // createControls runs at each load, so the inputs of the previous build are dropped before the
    // new ones are collected.
    m_inputs.clear();
    auto* root = new QVBoxLayout(s);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(6);
    buildHeader(s);
    root->addWidget(fraHead);

    add(NAMED(Shape1), QString(), nullptr);
    auto* lines = new QVBoxLayout(Shape1);
    lines->setContentsMargins(24, 14, 24, 14);
    lines->setSpacing(5);
    // Starting with no text means an input that opens the body takes the first text after it on
    // its line.
    Label* before = nullptr;
    for (const Line& line : body())
        lines->addWidget(buildLine(Shape1, line, before));
    lines->addStretch(1);

    auto* page = new QWidget;
    auto* pageBox = new QVBoxLayout(page);
    pageBox->setContentsMargins(10, 4, 10, 10);
    pageBox->addWidget(Shape1);
    // The scrolling page takes all the height left below the header.
    root->addWidget(layout::ScrollPage(page), 1);

    QList<QWidget*> order = m_inputs;
    order << Command5 << Command9;
    setTabOrder(order);
    // Key preview lets Form_KeyDown and Form_KeyPress see each key before the box does.
    setKeyPreview(true);
}

void NoticeForm::buildHeader(QWidget* s)
{
    add(NAMED(fraHead), QString(), s);
    fraHead->setFixedHeight(36);
    auto* lay = new QHBoxLayout(fraHead);
    lay->setContentsMargins(10, 2, 10, 2);
    add(NAMED(Label27), m_title, fraHead);
    Label27->setFont(scaled(Label27->font(), 1.1, true));
    add(NAMED(Command5), QStringLiteral("Print"), fraHead);
    Command5->setToolTip(QStringLiteral("Print"));
    add(NAMED(Command9), QStringLiteral("Close"), fraHead);
    Command9->setToolTip(QStringLiteral("Close"));
    lay->addWidget(Label27);
    lay->addStretch(1);
    lay->addWidget(Command5);
    lay->addWidget(Command9);
    // A date left half typed in the window (the window closed and shown
    // again, the focus elsewhere) is refused before anything is printed in
    // its place.
    Command5->Click = [this] {
        // When finishEntries refuses a half-typed date, the window's print step does not run.
        if (Form::finishEntries(this))
            Command5_Click();
    };
    Command9->Click = [this] { Command9_Click(); };
}

QWidget* NoticeForm::buildLine(QWidget* parent, const Line& line, Label*& before)
{
    if (line.kind == Line::Kind::Heading) {
        before = nullptr;
        // Heading labels join Label1 at the next index, keeping the array in reading order.
        // Clearing before stops an input after a heading from taking a text above it.
        Label* l = addAt(NAMED(Label1), Label1.count(), line.left.value(0).caption, parent);
        l->setAlignment(Qt::AlignHCenter);
        l->setFont(scaled(l->font(), 1.1, true));
        return l;
    }
    if (!line.split)
        return buildHalf(parent, line.left, line.indent, before);
    auto* holder = new QWidget(parent);
    auto* lay = new QHBoxLayout(holder);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // Both halves stretch equally, so the right half begins at the middle. before carries over, so
    // an input opening the right half takes the last text of the left half.
    lay->addWidget(buildHalf(holder, line.left, line.indent, before), 1);
    lay->addWidget(buildHalf(holder, line.right, 0, before), 1);
    return holder;
}

// The pieces side by side; each input takes the text before it as its
// caption, also when that text ends the line above (the words that ask for a
// value opening a line). An input with no text before it takes the text
// after it on its line.
QWidget* NoticeForm::buildHalf(QWidget* parent, const QList<Piece>& pieces, int indent, Label*& before)
{
    auto* holder = new QWidget(parent);
    auto* lay = new QHBoxLayout(holder);
    lay->setContentsMargins(indent, 0, 0, 0);
    lay->setSpacing(6);
    // caption starts from the text that ended the previous line, so a question ending one line
    // captions an input that opens the next.
    Label* caption = before;
    QList<QWidget*> uncaptioned;
    for (const Piece& p : pieces) {
        if (!p.isInput()) {
            Label* l = addAt(NAMED(Label1), Label1.count(), p.caption, holder);
            if (p.clipWidth > 0)
                l->setFixedWidth(p.clipWidth);
            lay->addWidget(l);
            caption = before = l;
            // The text goes on to ask for the next input: the name stays.
            for (QWidget* w : uncaptioned) {
                layout::SetCaption(l, w);
                w->setAccessibleName(l->text());
            }
            uncaptioned.clear();
            continue;
        }
        QWidget* w = p.make(holder);
        lay->addWidget(w, 0, Qt::AlignTop);
        // A named label from label() is text, not an input: it captions what follows and stays out
        // of m_inputs.
        if (dynamic_cast<Label*>(w)) {
            caption = before = static_cast<Label*>(w);
            continue;
        }
        // caption is kept, so in "Date", box, box both boxes take "Date", but the next line no
        // longer starts from this text.
        before = nullptr;
        if (caption)
            layout::SetCaption(caption, w);
        else
            uncaptioned << w;
        // The inputs of a Yes/No pair are its buttons.
        const QList<OptionButton*> buttons = w->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
        if (buttons.isEmpty())
            m_inputs << w;
        else
            for (OptionButton* b : buttons)
                m_inputs << b;
    }
    // The trailing stretch keeps the pieces packed to the left of their half.
    lay->addStretch(1);
    return holder;
}

// ---------------------------------------------------------------------------
// Events

void NoticeForm::Form_Load()
{
    setCaption(m_title.trimmed());
    // Every load puts the date pickers on today, which replaces dates chosen before the window was
    // unloaded.
    mdlProject::SetDatesToday(*this);
    setBackColor(mdlProject::FormBackColor);
    mdlProject::PaintControls(*this);
    ctl::SetBackColor(fraHead, mdlProject::HeaderBackColor);
}

void NoticeForm::Form_KeyDown(int& keyCode, int /*shift*/)
{
    // The key is not consumed: the box still sees the Enter.
    mdlProject::EnterAsTab(*this, keyCode, titleCaseOnEnter());
}

void NoticeForm::Form_KeyPress(int& keyAscii)
{
    // The filtered code is written back through the reference, and that returned value is the key
    // the box receives.
    keyAscii = mdlProject::FilterSpecialKey(keyAscii);
}

void NoticeForm::Command9_Click()
{
    // Hiding keeps the controls and their contents, so the report fillers can still read them.
    hide();
}
