#pragma once

// Shared set-up of the application form tests: a main window with its
// child-window area, the shared colours, the village list fixture and a form
// whose fifteen first-page fields are filled.

#include "application/AnnexureACont.h"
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

// Any child window of the main window loaded, shown and in front.
template <class W>
W& ShownChild()
{
    QMainWindow* main = MainWindow();
    W& f = W::get();
    f.show();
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

// Unloads both application windows and forgets the page last chosen (and
// the changes typed there, gone with the windows).
inline void Reset()
{
    AnnexureACont::instance().unload();
    frmAnnexureA::instance().unload();
    mdlProject::intCurrentFormNo = 0;
    mdlProject::intAreaAllowed = 0;
    mdlProject::blnUnsavedChanges = false;
    QCoreApplication::processEvents();
}

inline QString FocusName()
{
    Control* c = ctl::ControlOf(QApplication::focusWidget());
    if (!c)
        return QString();
    return c->Index >= 0 ? QStringLiteral("%1(%2)").arg(c->Name).arg(c->Index) : c->Name;
}

// The back colours of a page bar's buttons "1" to "9", and what they are
// with one page current.
inline QList<quint32> BarColours(const ControlArray<CommandButton>& bar)
{
    QList<quint32> colours;
    for (int i = 0; i <= 8; ++i)
        colours << ctl::BackColor(bar[i]);
    return colours;
}
inline QList<quint32> BarWithCurrent(int current)
{
    QList<quint32> colours;
    for (int i = 0; i <= 8; ++i)
        colours << (i == current ? kHeader : kForm);
    return colours;
}

// "Opt10Y" or "IsConsumeFullFloor(1)": a control of the window by name.
inline Control* ControlNamed(Form& f, const QString& reference)
{
    QString name = reference;
    int index = -1;
    if (reference.endsWith(QLatin1Char(')'))) {
        const qsizetype open = reference.indexOf(QLatin1Char('('));
        name = reference.left(open);
        index = reference.mid(open + 1, reference.size() - open - 2).toInt();
    }
    Control* c = f.control(name, index);
    if (!c)
        qFatal("no control %s", qPrintable(reference));
    return c;
}

// Carries out one answer as the reader or the user would: "Opt20Y" or
// "IsAbutsTwoMoreStreets(1)" chooses the button, "txtLiftTyp=Otis" writes
// the text (raising Change).
inline void Answer(Form& f, const QString& action)
{
    const qsizetype eq = action.indexOf(QLatin1Char('='));
    if (eq >= 0) {
        ControlNamed(f, action.left(eq))->setControlText(action.mid(eq + 1));
        return;
    }
    auto* b = dynamic_cast<OptionButton*>(ControlNamed(f, action));
    if (!b)
        qFatal("not an option button: %s", qPrintable(action));
    b->setValue(true);
}

// Checks one state of a control: "Opt21Y enabled", "txtLiftTyp grey",
// "fraReg74 hidden", "opt26Y unchosen", "txtAttachDoc =1" (its text).
inline QString StateMismatch(Form& f, const QString& expectation)
{
    const qsizetype blank = expectation.lastIndexOf(QLatin1Char(' '));
    const QString name = expectation.left(blank);
    const QString state = expectation.mid(blank + 1);
    Control* c = ControlNamed(f, name);
    QWidget* w = c->widget();
    bool ok = false;
    if (state == QLatin1String("enabled"))
        ok = w->isEnabled();
    else if (state == QLatin1String("disabled"))
        ok = !w->isEnabled();
    else if (state == QLatin1String("shown"))
        ok = !w->isHidden();
    else if (state == QLatin1String("hidden"))
        ok = w->isHidden();
    else if (state == QLatin1String("empty"))
        ok = c->controlText().isEmpty();
    else if (state == QLatin1String("white"))
        ok = ctl::BackColor(w) == kWhite;
    else if (state == QLatin1String("grey"))
        ok = ctl::BackColor(w) == kGrey;
    else if (state == QLatin1String("chosen"))
        ok = static_cast<QAbstractButton*>(w)->isChecked();
    else if (state == QLatin1String("unchosen"))
        ok = !static_cast<QAbstractButton*>(w)->isChecked();
    else if (state.startsWith(QLatin1Char('=')))
        ok = c->controlText() == state.mid(1);
    else
        qFatal("unknown state %s", qPrintable(state));
    return ok ? QString() : expectation;
}

} // namespace annexuretest
