#pragma once

// Shared set-up of the development rights window tests: the main window
// with its child-window area, a window opened through its menu entry's
// handler, its Save as the user clicks it, and a proposal file written
// with the section and read back.

#include "../application/AnnexureTestSupport.h"
#include "MenuSupport.h"
#include "ProposalGenerator.h"
#include "ScriptedServices.h"
#include "app/mdiInterface.h"
#include "certificates/DrcWindow.h"
#include "platform/Convert.h"
#include "platform/XmlDocument.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QtTest>

namespace drctest {

using annexuretest::kForm;
using annexuretest::kHeader;

// The main window the windows live in (set up as for the application form
// tests: shared colours, the village list, no focus-colour timer).
inline mdiInterface& MainWindow()
{
    annexuretest::MainWindow();
    return mdiInterface::instance();
}

// Opens the window as its menu entry does and makes it the active one, so
// focus moves happen as for a user.
template <class W>
W& Opened(void (mdiInterface::*menuHandler)())
{
    mdiInterface& main = MainWindow();
    (main.*menuHandler)();
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    W& w = W::instance();
    w.bringToFront();
    QCoreApplication::processEvents();
    return w;
}

// Brings the tab that holds the widget to the front, as a click on the tab
// would.
inline void ShowTabOf(drc::DrcWindow& w, QWidget* widget)
{
    for (int i = 0; i < w.SSTab1->count(); ++i)
        if (w.SSTab1->QTabWidget::widget(i)->isAncestorOf(widget))
            w.SSTab1->setTab(i);
    QCoreApplication::processEvents();
}

// Types into the box as the user does (its tab brought to the front),
// leaving the focus in it.
inline void Type(QWidget* box, const QString& typed)
{
    ShowTabOf(*static_cast<drc::DrcWindow*>(ctl::ControlOf(box)->Parent), box);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, typed);
}

// The same, then leaves the box with Tab.
inline void TypeAndLeave(QWidget* box, const QString& typed)
{
    Type(box, typed);
    QTest::keyClick(box, Qt::Key_Tab);
    QTRY_VERIFY(!box->hasFocus());
}

// The name of the control that holds the focus, "name(index)" for an
// array element.
inline QString FocusName()
{
    Control* c = ctl::ControlOf(QApplication::focusWidget());
    if (!c)
        return QString();
    return c->Index >= 0 ? QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index) : c->Name;
}

// A words box shows its whole text from the start: the first character at
// its top left, the end of the text inside it, nothing to scroll.
inline bool ShowsAllOf(TextArea* words)
{
    QCoreApplication::processEvents();
    const QRect view = words->viewport()->rect();
    QTextCursor end(words->document());
    end.movePosition(QTextCursor::End);
    return words->verticalScrollBar()->maximum() == 0 && words->cursorForPosition(view.topLeft()).position() == 0
           && view.contains(words->cursorRect(end));
}

// Clicks Save as the user does and returns the box it showed.
inline msg::Request ClickSave(drc::DrcWindow& w)
{
    testsupport::ScriptedMessages msgs;
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (msgs.shown().size() != 1)
        qWarning("Save showed %d boxes", int(msgs.shown().size()));
    return msgs.last();
}

// The values of a section: the text between its tags, cut at every "#".
inline QStringList SectionValues(const QString& section, const QString& tag)
{
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tag + QLatin1Char('>');
    if (!section.startsWith(open) || !section.endsWith(close))
        return {QStringLiteral("<not a %1 section>").arg(tag)};
    return section.mid(open.size(), section.size() - open.size() - close.size()).split(QLatin1Char('#'));
}

// Today as the records write a date.
inline QString Today()
{
    return convert::FormatDate(QDate::currentDate());
}

// A new proposal through File > New, filled so that File > Save passes its
// checks. The development rights windows are empty then.
inline bool StartFilledProposal()
{
    if (!testsupport::TriggerMenu(&MainWindow(), QStringLiteral("mnuNew")))
        return false;
    testsupport::ProposalGenerator(7).fill();
    return true;
}

// The proposal saved through File > Save into the path and opened again
// through File > Open; the text of the element with the tag as the file
// holds it, or "<...>" saying what went wrong.
inline QString SavedAndReopened(const QString& path, const QString& tag)
{
    testsupport::ScriptedMessages messages;
    testsupport::ScriptedFileDialogs dialogs;
    dialogs.choose(path);
    if (!testsupport::TriggerMenu(&MainWindow(), QStringLiteral("mnuSave")))
        return QStringLiteral("<File > Save cannot be chosen>");
    for (const QString& shown : messages.prompts())
        if (!shown.startsWith(QLatin1String("Proposal has been created [ ")))
            return QStringLiteral("<Save said: %1>").arg(shown);
    xml::XmlDocument doc;
    if (!doc.loadFile(path))
        return QStringLiteral("<unreadable: %1>").arg(doc.error().toString());
    const xml::XmlNodeList found = doc.elementsByTagName(tag);
    if (found.count() != 1)
        return QStringLiteral("<%1 elements named %2>").arg(found.count()).arg(tag);
    dialogs.choose(path);
    if (!testsupport::TriggerMenu(&MainWindow(), QStringLiteral("mnuOpen")))
        return QStringLiteral("<File > Open cannot be chosen>");
    for (const QString& shown : messages.prompts())
        if (!shown.startsWith(QLatin1String("Proposal has been created [ ")))
            return QStringLiteral("<Open said: %1>").arg(shown);
    return found.item(0).text();
}

} // namespace drctest
