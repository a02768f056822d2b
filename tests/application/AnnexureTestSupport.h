#pragma once

// Shared set-up of the application form tests: a main window with its
// child-window area, the shared colours, the village list fixture and a form
// whose fifteen first-page fields are filled.

#include "application/frmAnnexureA.h"
#include "platform/AppInfo.h"
#include "shell/ProposalState.h"
#include "app/mdiInterface.h"
#include "shell/mdlProject.h"
#include "TestSupport.h"

#include <QApplication>
#include <QMainWindow>
#include <QtTest>

namespace annexuretest {

constexpr quint32 kHeader = 0xFFFFFF;
constexpr quint32 kForm = 0xF2F8FF;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kGrey = 0xE0E0E0;

// The main window the form lives in, without its load step; its focus-colour
// timer stays off so that the tests read the colours the form gives.
inline QMainWindow* MainWindow()
{
    static QMainWindow* main = [] {
        mdlProject::HeaderBackColor = kHeader;
        mdlProject::FormBackColor = kForm;
        appinfo::SetProgramFolder(testsupport::fixturePath(QStringLiteral("villages/good")));
        mdiInterface& w = mdiInterface::instance();
        w.Timer1->setEnabled(false);
        w.resize(1200, 860);
        w.show();
        return &w;
    }();
    return main;
}

// The form loaded, shown on page 0 and active, so that focus moves happen as
// for a user.
inline frmAnnexureA& ShownForm()
{
    QMainWindow* main = MainWindow();
    frmAnnexureA& f = frmAnnexureA::get();
    f.cmdFormNo_Click(0);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    f.bringToFront();
    QCoreApplication::processEvents();
    return f;
}

// Fills the fifteen mandatory fields of page 0 so that every check passes.
inline void FillFirstPage(frmAnnexureA& f)
{
    f.txtTitle->setText(QStringLiteral("Row houses"));
    f.cboCaseType->setListIndex(0);
    f.cboProposalTyp->setListIndex(0);
    f.cboProposProj->setListIndex(0);
    f.cboSector->setListIndex(0);
    f.txtpltno->setText(QStringLiteral("12"));
    f.txtFPNo->setText(QStringLiteral("4"));
    f.txtTikaNo->setText(QStringLiteral("1.5"));
    f.txtApplicantNm->setText(QStringLiteral("Ravi Patil"));
    f.txtApplicantAddr->setText(QStringLiteral("Station Road"));
    f.txtArchNm->setText(QStringLiteral("Joshi"));
    f.txtArchFirstName->setText(QStringLiteral("Anil"));
    f.txtRegNm->setText(QStringLiteral("CA/1234"));
    f.txtPltArea->setText(QStringLiteral("500"));
    f.txtActualArea->setText(QStringLiteral("450"));
}

// Unloads the form and forgets the page last chosen.
inline void Reset()
{
    frmAnnexureA::instance().unload();
    mdlProject::intCurrentFormNo = 0;
    mdlProject::intAreaAllowed = 0;
    QCoreApplication::processEvents();
}

inline QString FocusName()
{
    Control* c = ctl::ControlOf(QApplication::focusWidget());
    if (!c)
        return QString();
    return c->Index >= 0 ? QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index) : c->Name;
}

} // namespace annexuretest
