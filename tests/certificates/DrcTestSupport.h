#pragma once

// Shared set-up of the development rights window tests: the main window
// with its child-window area, a window opened through its menu entry's
// handler, its Save as the user clicks it, and a proposal file written
// with the section and read back.

#include "ScriptedServices.h"
#include "app/mdiInterface.h"
#include "certificates/DrcWindow.h"
#include "platform/Convert.h"
#include "platform/FileAccess.h"
#include "platform/XmlDocument.h"
#include "shell/ProposalState.h"
#include "shell/mdlProject.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace drctest {

constexpr quint32 kHeader = 0xFFFFFF;
constexpr quint32 kForm = 0xF2F8FF;

// The main window the windows live in, without its load step; its
// focus-colour timer stays off.
inline mdiInterface& MainWindow()
{
    static mdiInterface* main = [] {
        mdlProject::HeaderBackColor = kHeader;
        mdlProject::FormBackColor = kForm;
        mdiInterface& w = mdiInterface::instance();
        w.Timer1->setEnabled(false);
        w.resize(1280, 900);
        w.show();
        return &w;
    }();
    return *main;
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

// The name of the control that holds the focus, "name(index)" for an
// array element.
inline QString FocusName()
{
    Control* c = ctl::ControlOf(QApplication::focusWidget());
    if (!c)
        return QString();
    return c->Index >= 0 ? QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index) : c->Name;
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

// Writes a proposal file whose development rights sections are the three
// section strings, in the proposal file's encoding, reads it back and
// returns the text of the element with the tag; "<unreadable: reason>" when
// the file does not load.
inline QString WrittenAndReadBack(const QString& tag)
{
    using namespace mdlProject;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("proposal.xml"));
    const QString document = QStringLiteral("<?xml version = '1.0' ?><INWARDINFO DEPARTMENT='BP'>")
                             + strIssueOfDRCXML + strDRCTransferXML + strUtilisationDRCXML
                             + QStringLiteral("</INWARDINFO>\r\n");
    const QString failed = fileaccess::WriteFileAtomic(path, convert::EncodeXmlWindows1252(document));
    if (!failed.isEmpty())
        return QStringLiteral("<unwritable: %1>").arg(failed);
    xml::XmlDocument doc;
    if (!doc.loadFile(path))
        return QStringLiteral("<unreadable: %1>").arg(doc.error().toString());
    const xml::XmlNodeList found = doc.elementsByTagName(tag);
    if (found.count() != 1)
        return QStringLiteral("<%1 elements named %2>").arg(found.count()).arg(tag);
    return found.item(0).text();
}

} // namespace drctest
