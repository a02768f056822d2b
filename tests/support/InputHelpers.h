#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace testsupport {

// Pastes the text into a one-line or multi-line box, or an editable list,
// as the user's paste does.
void PasteText(QWidget* box, const QString& text);

// Types the text, key by key, into whatever holds the focus (the focus may
// move between keys, as a queued Tab moves it), then lets queued work run.
void TypeText(const QString& text);

// Presses one key where the focus is, then lets queued work run.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Leaves the grid cell being edited the way the user names it: "Tab",
// "Enter", "click on a cell" (a click at `cell` on the grid's `viewport`),
// or else a click on the `other` control.
void LeaveEditedCell(const QString& how, QWidget* viewport, QPoint cell, QWidget* other);

} // namespace testsupport

namespace testsupport {

// The input whose caption label reads the text (the label's buddy), as a
// screen reader pairs them; nullptr when no label of the window has it.
QWidget* InputByCaption(QWidget* window, const QString& caption);

// The name a screen reader announces for the widget.
QString AccessibleName(QWidget* w);

} // namespace testsupport
