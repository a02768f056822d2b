/*
 * Drives widgets as a user would: a paste goes through the clipboard, and typing and key presses
 * go to whichever widget holds the focus at each step. Queued events are processed after each key,
 * so focus moves and handlers take effect before the next one. Inputs can also be found through a
 * label's buddy, and accessible names can be read.
 */
#include "InputHelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace testsupport {

void PasteText(QWidget* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    // Only an editable combo box has a line edit; a non-editable list, or any other widget,
    // receives nothing.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->paste();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(box))
        area->paste();
    else if (auto* list = qobject_cast<QComboBox*>(box); list && list->lineEdit())
        list->lineEdit()->paste();
}

void TypeText(const QString& text)
{
    for (const QChar ch : text) {
        // The focus is looked up again for each character, because a handler run by the previous
        // key may have moved it.
        QWidget* w = QApplication::focusWidget();
        QVERIFY2(w, "nothing holds the focus");
        QTest::keyClick(w, ch.toLatin1());
        QCoreApplication::processEvents();
    }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY2(w, "nothing holds the focus");
    QTest::keyClick(w, key, modifiers);
    QCoreApplication::processEvents();
}

void LeaveEditedCell(const QString& how, QWidget* viewport, QPoint cell, QWidget* other)
{
    if (how == QLatin1String("Tab"))
        PressKey(Qt::Key_Tab);
    else if (how == QLatin1String("Enter"))
        PressKey(Qt::Key_Return);
    else if (how == QLatin1String("click on a cell"))
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cell);
    else
        QTest::mouseClick(other, Qt::LeftButton);
}

} // namespace testsupport

namespace testsupport {

QWidget* InputByCaption(QWidget* window, const QString& caption)
{
    // Returns the buddy of the first label whose text matches exactly; matching labels without a
    // buddy are skipped.
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->text() == caption && l->buddy())
            return l->buddy();
    return nullptr;
}

QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace testsupport
