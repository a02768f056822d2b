#pragma once

#include "platform/Form.h"

#include <QList>
#include <QString>

#include <functional>

// The shared shape of the six notice and certificate windows. Each shows the
// wording of its printed form with the inputs set into the text where the
// printed form has blanks: a header strip with the title, Print and Close,
// and below it the body in a frame, written line by line from a table that
// the window gives (body()). The windows validate, compute and save
// nothing; what is typed is printed through the window's report filler and
// stays while the window is only hidden.
//
// Every window: Enter moves on as Tab does (the part occupancy window also
// puts the box being left in title case), the special characters # $ % & *
// @ ^ ~ never enter a box, the load step puts every date picker on today,
// Close hides the window.
//
//   QList<Line> frmX::body()
//   {
//       auto b = [this](int i, int width = 140) { return box(NAMED(txtX), i, width); };
//       return {heading("APPENDIX - B"),
//               row({text("in Building No."), b(0), text("Sector No."), b(2)}),
//               right({text("Date :"), date(NAMED(DTPicker1))})};
//   }
class NoticeForm : public Form {
public:
    NoticeForm(const QString& name, const QString& title);

    // --- header strip ---------------------------------------------------
    Frame* fraHead = nullptr;
    Label* Label27 = nullptr;            // the window's title
    CommandButton* Command5 = nullptr;   // Print
    CommandButton* Command9 = nullptr;   // Close

    // --- body -----------------------------------------------------------
    Frame* Shape1 = nullptr;             // the frame around the body
    ControlArray<Label> Label1;          // the wording, in reading order

    // Print: the window's report filler, then its report as a preview.
    virtual void Command5_Click() = 0;
    // Close: hides the window; nothing is reset.
    void Command9_Click();

    // The inputs in reading order (the order Tab and Enter follow).
    const QList<QWidget*>& inputs() const { return m_inputs; }

protected:
    // One piece of a body line: a text, or an input made with its line.
    struct Piece {
        QString caption;                                 // a label's text
        std::function<QWidget*(QWidget* parent)> make;   // makes the input (or a named label)
        int clipWidth = 0;                               // a label cut at this width (pixels)
        bool isInput() const { return bool(make); }
    };
    // One line: centred heading, or a row of pieces across the body, or in
    // its right half (signature blocks), or in both halves (two columns).
    struct Line {
        enum class Kind { Heading, Row };
        Kind kind = Kind::Row;
        QList<Piece> left;
        QList<Piece> right;
        bool split = false;   // the right half starts at the middle of the body
        int indent = 0;       // pixels before the left pieces
    };

    // The window's body, line by line; made at each load (unloading destroys
    // the controls the pieces make).
    virtual QList<Line> body() = 0;
    // True on the part occupancy window: Enter puts the box left in title case.
    virtual bool titleCaseOnEnter() const { return false; }

    // Lines.
    static Line heading(const QString& text);
    static Line row(const QList<Piece>& pieces, int indent = 0);
    static Line indented(const QList<Piece>& pieces) { return row(pieces, 36); }
    static Line right(const QList<Piece>& pieces);
    static Line columns(const QList<Piece>& left, const QList<Piece>& right);

    // Pieces.
    static Piece text(const QString& caption);
    // A text shown only as far as the width of `widthOf` reaches.
    Piece clipped(const QString& caption, const QString& widthOf);
    Piece label(Label*& member, const QString& name, const QString& caption);
    Piece input(TextBox*& member, const QString& name, int width = 140);
    Piece input(TextArea*& member, const QString& name, int width = 260);
    Piece input(DatePicker*& member, const QString& name);
    Piece box(ControlArray<Control>& array, const QString& name, int index, int width = 140);
    Piece area(ControlArray<Control>& array, const QString& name, int index, int width = 260);
    // A Yes/No pair as an option array: Index 1 "Yes", Index 0 "No".
    Piece yesNo(ControlArray<OptionButton>& array, const QString& name);

    void createControls(QWidget* surface) override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void buildHeader(QWidget* surface);
    // `before` is the text that ends the body so far (nullptr when a heading
    // or an input ends it); each line leaves its own end there.
    QWidget* buildLine(QWidget* parent, const Line& line, Label*& before);
    QWidget* buildHalf(QWidget* parent, const QList<Piece>& pieces, int indent, Label*& before);

    QString m_title;
    QList<QWidget*> m_inputs;
};
