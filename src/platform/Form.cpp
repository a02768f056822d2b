#include "platform/Form.h"

#include "platform/Guard.h"
#include "platform/KeyQueue.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

namespace {

QList<Form*>& registry()
{
    static QList<Form*> forms;
    return forms;
}

QPointer<QMdiArea>& mdiAreaRef()
{
    static QPointer<QMdiArea> area;
    return area;
}

QPointer<QWidget>& ownerRef()
{
    static QPointer<QWidget> owner;
    return owner;
}

std::function<void(Form&)>& modalRunner()
{
    static std::function<void(Form&)> runner;
    return runner;
}

std::function<void(Form&)>& userEditHandler()
{
    static std::function<void(Form&)> handler;
    return handler;
}

} // namespace

// The client surface of a window: passes resize, a change of the window's
// state (minimised, maximised, normal), close and Tab to the window.
class FormSurface : public QWidget {
public:
    FormSurface(Form* form) : m_form(form) {}
    Form* form() const { return m_form; }

    // Watches the sub-window that frames a child window: minimising hides
    // the surface, so its own resize would never tell the window.
    bool eventFilter(QObject* watched, QEvent* ev) override
    {
        if (ev->type() == QEvent::WindowStateChange && m_form && watched == static_cast<QObject*>(m_form->m_sub.data()))
            resized();
        return false;
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        resized();
    }
    void changeEvent(QEvent* e) override
    {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange && isWindow())
            resized();
    }
    bool focusNextPrevChild(bool next) override
    {
        if (m_form && m_form->moveFocusInOrder(next))
            return true;
        return QWidget::focusNextPrevChild(next);
    }
    void resized()
    {
        if (m_form && m_form->isLoaded() && !m_form->m_loading)
            guard::RunAction([this] { m_form->Form_Resize(); });
    }
    void closeEvent(QCloseEvent* e) override
    {
        bool accept = true;
        if (m_form)
            guard::RunAction([&] { m_form->userClose(accept); });
        e->ignore();   // the window destroys its widgets itself when it accepts
        Q_UNUSED(accept);
    }

private:
    Form* m_form;
};

namespace {

// A window of its own is announced as a window (a dialog when modal) by its
// caption; left to the platform it would be a bare client area, which a
// screen reader calls a filler. The surface of a child window stays the
// client area of the frame that announces it.
class FormSurfaceAccessible : public QAccessibleWidget {
public:
    explicit FormSurfaceAccessible(FormSurface* surface) : QAccessibleWidget(surface, QAccessible::Client) {}

    QAccessible::Role role() const override
    {
        if (!widget()->isWindow())
            return QAccessible::Client;
        const Form* form = static_cast<FormSurface*>(widget())->form();
        return form && form->kind() == Form::Kind::Modal ? QAccessible::Dialog : QAccessible::Window;
    }
};

// The frame of a child window is announced by its title, or, where the
// title bar shows none, by the name the window gave its client area
// (a window that gives itself no title keeps its title bar as it is).
class FormFrameAccessible : public QAccessibleWidget {
public:
    explicit FormFrameAccessible(QMdiSubWindow* frame) : QAccessibleWidget(frame, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* frame = static_cast<const QMdiSubWindow*>(widget());
        QString title = frame->windowTitle();
        title.remove(QLatin1String("[*]"));
        if (title.isEmpty() && frame->widget())
            return frame->widget()->accessibleName();
        return title;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* frame = static_cast<const QMdiSubWindow*>(widget());
        s.active = frame->mdiArea() && frame->mdiArea()->activeSubWindow() == frame;
        s.movable = s.sizeable = !frame->isMaximized();
        return s;
    }
};

QAccessibleInterface* FormSurfaceInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget"))
        if (auto* surface = dynamic_cast<FormSurface*>(object))
            return new FormSurfaceAccessible(surface);
    if (className == QLatin1String("QMdiSubWindow"))
        if (auto* frame = qobject_cast<QMdiSubWindow*>(object); frame && dynamic_cast<FormSurface*>(frame->widget()))
            return new FormFrameAccessible(frame);
    return nullptr;
}

} // namespace

// Window-wide key preview, focus events and validation on leaving a field.
class FormRuntime : public QObject {
public:
    static FormRuntime& instance()
    {
        static FormRuntime* rt = [] {
            auto* r = new FormRuntime();
            QAccessible::installFactory(FormSurfaceInterface);
            qApp->installEventFilter(r);
            connect(qApp, &QApplication::focusChanged, r, &FormRuntime::onFocusChanged);
            return r;
        }();
        return *rt;
    }

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::KeyPress) {
            auto* w = qobject_cast<QWidget*>(obj);
            if (!w || m_lastKey.travelsOn(w, static_cast<QInputEvent*>(ev)))
                return false;
            keys::NotePress(static_cast<QKeyEvent*>(ev), w);
            const LastEvent current = m_lastKey;
            const bool handled = handleKeyDown(w, static_cast<QKeyEvent*>(ev));
            m_lastKey = current;   // the keys of a box its handler showed do not hide it travelling on
            return handled;
        }
        if (ev->type() == QEvent::MouseButtonPress) {
            auto* w = qobject_cast<QWidget*>(obj);
            if (!w || m_lastPress.travelsOn(w, static_cast<QInputEvent*>(ev)))
                return false;
            const LastEvent current = m_lastPress;
            const bool handled = handleMousePress(w);
            m_lastPress = current;
            return handled;
        }
        return false;
    }

    // A move by Tab (or Enter made Tab) is checked before the focus leaves:
    // refused, it never reaches the next control, so nothing there (a grid
    // giving itself a current cell) happens and no key meant for the field
    // left lands there.
    bool allowTabMove(QWidget* fromWidget, QWidget* toWidget)
    {
        Control* from = ctl::ControlOf(fromWidget);
        Control* to = ctl::ControlOf(toWidget);
        if (!validateMove(from, to))
            return false;
        m_validatedFrom = from;
        m_validatedTo = to;
        return true;
    }

private:
    bool handleKeyDown(QWidget* w, QKeyEvent* ke)
    {
        Form* form = Form::formOf(w);
        if (!form)
            return false;
        int code = keys::KeyCode(ke);
        if (code == 0)
            return false;
        const int shift = keys::ShiftState(ke);
        if (form->keyPreview())
            guard::RunAction([&] { form->previewKeyDown(code, shift); });
        if (code != 0) {
            if (Control* c = ctl::ControlOf(w); c && c->Parent == form && c->KeyDown)
                guard::RunAction([&] { c->KeyDown(code, shift); });
        }
        return code == 0;
    }

    bool handleMousePress(QWidget* w)
    {
        Control* to = ctl::ControlOf(w);
        // The application gives the focus before the press arrives here; when
        // that move was refused, the press is refused too.
        if (m_refusedPress) {
            const bool refuse = (to == m_refusedPress);
            m_refusedPress = nullptr;
            if (refuse)
                return true;
        }
        if (!to || !to->widget() || !to->widget()->isEnabled() || !(to->widget()->focusPolicy() & Qt::ClickFocus))
            return false;
        Control* from = ctl::ControlOf(QApplication::focusWidget());
        if (!validateMove(from, to))
            return true;   // the focus stays; the click does not happen
        m_validatedFrom = from;
        m_validatedTo = to;
        return false;
    }

    bool validateMove(Control* from, Control* to)
    {
        if (!from || !to || from == to || m_validating)
            return true;
        if (from->Parent && from->Parent->m_destroying)
            return true;
        // An entry the control cannot take as it stands keeps the focus,
        // whatever the control the focus goes to.
        bool finished = true;
        m_validating = true;
        guard::RunAction([&] { finished = from->finishEntry(); });
        m_validating = false;
        if (!finished) {
            keys::DropQueued();
            return false;
        }
        if (!from->Parent || from->Parent != to->Parent || !to->CausesValidation || !from->Validate)
            return true;
        bool cancel = false;
        m_validating = true;
        guard::RunAction([&] { from->Validate(cancel); });
        m_validating = false;
        if (cancel)
            keys::DropQueued();   // no queued Tab moves on from the field refused
        return !cancel;
    }

    void onFocusChanged(QWidget* oldW, QWidget* nowW)
    {
        Control* from = ctl::ControlOf(oldW);
        Control* to = ctl::ControlOf(nowW);
        if (from == to || m_validating)
            return;
        const bool checked = (from == m_validatedFrom && to == m_validatedTo);
        m_validatedFrom = m_validatedTo = nullptr;
        if (!checked && !validateMove(from, to)) {
            if (QGuiApplication::mouseButtons() != Qt::NoButton)
                m_refusedPress = to;
            // Keep the focus in the field, unless its check placed it elsewhere.
            // What counts is the focus the window holds: while a box the
            // check showed is closing, no window is active and the
            // application has no focus widget, and the window, once active
            // again, gives the focus to the control it last held.
            // A field its page or window hid as the focus left keeps what it
            // holds, but not the focus, which no key could reach there.
            QWidget* left = from->widget();
            if (left && left->isVisible() && ctl::ControlOf(left->window()->focusWidget()) == to) {
                m_validating = true;
                left->setFocus(Qt::OtherFocusReason);
                m_validating = false;
            }
            return;
        }
        // A window being unloaded runs no handler: the focus leaves its
        // controls while they are torn down.
        if (from && from->LostFocus && running(from))
            guard::RunAction(from->LostFocus);
        if (to && to->GotFocus && running(to))
            guard::RunAction(to->GotFocus);
    }

    static bool running(const Control* c)
    {
        return c->Parent && c->Parent->isLoaded() && !c->Parent->m_destroying;
    }

    // An event the receiver left unhandled travels on to its parents: it is
    // one key press or click, handled once. Events made by code may reuse the
    // address and carry no time, so only a move up the parent chain counts as
    // the same event.
    struct LastEvent {
        const QEvent* event = nullptr;
        quint64 time = 0;
        QPointer<QWidget> receiver;
        bool travelsOn(QWidget* w, const QInputEvent* ev)
        {
            const bool same = ev == event && ev->timestamp() == time && receiver && w != receiver
                              && w->isAncestorOf(receiver);
            event = ev;
            time = ev->timestamp();
            receiver = w;
            return same;
        }
    };
    LastEvent m_lastKey;
    LastEvent m_lastPress;
    bool m_validating = false;
    Control* m_refusedPress = nullptr;
    Control* m_validatedFrom = nullptr;
    Control* m_validatedTo = nullptr;
};

// ---------------------------------------------------------------------------

Form::Form(const QString& name, Kind kind) : m_name(name), m_kind(kind)
{
    registry().append(this);
    static bool cleanupRegistered = false;
    if (!cleanupRegistered) {
        cleanupRegistered = true;
        // Widgets must go before the application object does.
        qAddPostRoutine([] {
            for (Form* f : registry())
                f->destroyWidgets();
        });
    }
}

Form::~Form()
{
    registry().removeAll(this);
}

const QList<Form*>& Form::all() { return registry(); }

namespace {
QMap<QString, std::function<Form&()>>& classRegistry()
{
    static QMap<QString, std::function<Form&()>> classes;
    return classes;
}
} // namespace

bool Form::registerClass(const QString& name, std::function<Form&()> instance)
{
    classRegistry().insert(name.toLower(), std::move(instance));
    return true;
}

Form* Form::byName(const QString& name)
{
    auto it = classRegistry().constFind(name.toLower());
    if (it != classRegistry().constEnd())
        return &it.value()();
    for (Form* f : registry())
        if (f->name().compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

QStringList Form::registeredNames()
{
    QStringList names;
    for (auto it = classRegistry().constBegin(); it != classRegistry().constEnd(); ++it)
        names.append(it.value()().name());
    return names;
}

void Form::setMdiArea(QMdiArea* area) { mdiAreaRef() = area; }
QMdiArea* Form::mdiArea() { return mdiAreaRef(); }
void Form::setOwnerWindow(QWidget* owner) { ownerRef() = owner; }
void Form::setModalRunner(std::function<void(Form&)> runner) { modalRunner() = std::move(runner); }
void Form::setUserEditHandler(std::function<void(Form&)> handler) { userEditHandler() = std::move(handler); }

void Form::userEdited()
{
    if (userEditHandler())
        userEditHandler()(*this);
}

Form* Form::formOf(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* s = dynamic_cast<const FormSurface*>(p))
            return s->form();
        // A message box or dialog the window owns is a window of its own:
        // its keys are not the window's. A list's drop-down stays part of it.
        if (p->isWindow() && p->windowType() != Qt::Popup)
            return nullptr;
    }
    return nullptr;
}

Form* Form::active()
{
    QWidget* aw = QApplication::activeWindow();
    if (!aw)
        return nullptr;
    if (QMdiArea* area = mdiAreaRef(); area && aw == area->window()) {
        QMdiSubWindow* sub = area->activeSubWindow();
        return sub ? formOf(sub->widget()) : nullptr;
    }
    return formOf(aw);
}

void Form::unloadAll()
{
    const QList<Form*> forms = registry();
    for (Form* f : forms)
        f->destroyWidgets();
}

void Form::unloadProposalWindows()
{
    const QList<Form*> forms = registry();
    for (Form* f : forms)
        if (f->holdsProposalData()) {
            f->unload();
            f->clearProposalData();
        }
}

bool Form::finishEntries(const Form* only)
{
    if (Control* c = ctl::ControlOf(QApplication::focusWidget()); c && (!only || c->Parent == only) && !c->finishEntry())
        return false;
    const QList<Form*> forms = registry();
    for (Form* f : forms) {
        if (!f->isLoaded() || (only && f != only))
            continue;
        for (Control* c : f->controls()) {
            if (!c->holdsRefusedEntry())
                continue;
            // Its window comes forward (shown again when it was hidden), on
            // the page that holds it, and the focus goes to it.
            if (f->m_kind != Kind::Modal && !f->isVisible())
                f->show();
            else
                f->bringToFront();
            c->widget()->window()->activateWindow();   // also from another top-level window
            for (QWidget* w = c->widget(); w && w->parentWidget(); w = w->parentWidget())
                if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()); tabs && tabs->indexOf(w) >= 0)
                    tabs->setCurrentIndex(tabs->indexOf(w));
            ctl::SetFocusControl(c);
            c->finishEntry();
            return false;
        }
    }
    return true;
}

void Form::setDesignSize(int widthTwips, int heightTwips)
{
    m_designWidth = widthTwips;
    m_designHeight = heightTwips;
}

void Form::registerControl(Control* c, const QString& name, int index)
{
    c->Name = name;
    c->Index = index;
    c->Parent = this;
    m_controls.append(c);
    // The first control of a name and index is the one found.
    const std::pair<QString, int> key{name.toCaseFolded(), index};
    if (!m_byName.contains(key))
        m_byName.insert(key, c);
}

Control* Form::control(const QString& name, int index) const
{
    return m_byName.value({name.toCaseFolded(), index}, nullptr);
}

Control* Form::activeControl() const
{
    Control* c = ctl::ControlOf(QApplication::focusWidget());
    return (c && c->Parent == this) ? c : nullptr;
}

void Form::load() { ensureLoaded(true); }

void Form::makeFixedDialogCentred()
{
    QWidget* s = surface();
    s->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    s->setFixedSize(s->size());
    if (QWidget* owner = s->parentWidget()) {
        const QRect area = owner->window()->frameGeometry();
        s->move(area.center() - QPoint(s->width() / 2, s->height() / 2));
    }
}

void Form::centreOnScreen()
{
    QWidget* w = surface();
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    w->move(area.center() - QPoint(w->frameGeometry().width() / 2, w->frameGeometry().height() / 2));
}

void Form::ensureLoaded(bool showChild)
{
    if (m_surface)
        return;
    FormRuntime::instance();
    auto* surface = new FormSurface(this);
    surface->setObjectName(m_name);
    m_surface = surface;
    m_loading = true;
    try {
        createControls(surface);
        if (m_kind == Kind::MdiChild && mdiAreaRef()) {
            m_sub = mdiAreaRef()->addSubWindow(surface);
            // An interface the platform made for the frame while it was
            // being built, before it held the window, makes way for ours.
            if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(m_sub);
                made && !dynamic_cast<FormFrameAccessible*>(made))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
            m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
            m_sub->installEventFilter(surface);
            const QSize size = m_designWidth > 0
                                   ? QSize(twips::ToPixels(m_designWidth), twips::ToPixels(m_designHeight))
                                   : m_sub->sizeHint();
            m_sub->setGeometry(0, 0, size.width(), size.height());
            m_sub->hide();
        } else {
            Qt::WindowFlags flags = (m_kind == Kind::Modal) ? Qt::Dialog : Qt::Window;
            surface->setParent(ownerRef(), flags);
            if (m_designWidth > 0)
                surface->resize(twips::ToPixels(m_designWidth), twips::ToPixels(m_designHeight));
            else
                surface->resize(surface->sizeHint());
        }
        Form_Load();
    } catch (...) {
        m_loading = false;
        throw;
    }
    m_loading = false;
    if (showChild && m_kind == Kind::MdiChild && m_sub && m_surface)
        m_sub->show();
    else if (showChild && m_kind == Kind::MdiChild && !m_sub && m_surface)
        m_surface->show();
}

void Form::show()
{
    ensureLoaded(true);
    if (!m_surface)
        return;
    if (m_kind == Kind::Modal) {
        runModal();
        return;
    }
    QWidget* frame = frameWidget();
    // A minimised window comes back in its normal state, so it can be seen.
    if (frame->isMinimized())
        frame->showNormal();
    // A separate window shown again has lost its frame's size while hidden,
    // so its position would place the client area where the frame belongs
    // (the title bar off the top of the screen): place the frame itself.
    const bool again = m_kind == Kind::TopLevel && !frame->isVisible() && frame->testAttribute(Qt::WA_WState_Created);
    const QPoint at = frame->pos();
    frame->show();
    if (again)
        if (QWindow* w = frame->windowHandle())
            w->setFramePosition(at);
    bringToFront();
}

void Form::bringToFront()
{
    if (!m_surface)
        return;
    if (m_sub) {
        if (QMdiArea* area = mdiAreaRef())
            area->setActiveSubWindow(m_sub);
        m_sub->raise();
    } else {
        m_surface->raise();
        m_surface->activateWindow();
    }
}

void Form::runModal()
{
    if (modalRunner()) {
        m_surface->show();
        modalRunner()(*this);
        return;
    }
    QPointer<QWidget> surface = m_surface;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        surface->show();   // no screen: nothing could close a modal window
        return;
    }
    surface->setWindowModality(Qt::ApplicationModal);
    surface->show();
    surface->raise();
    surface->activateWindow();
    QEventLoop loop;
    while (surface && surface == m_surface && surface->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void Form::hide()
{
    ensureLoaded(false);
    if (QWidget* frame = frameWidget())
        frame->hide();
}

bool Form::isVisible() const
{
    const QWidget* frame = frameWidget();
    return frame && !frame->isHidden();
}

void Form::setFocus()
{
    if (!isVisible())
        return;
    bringToFront();
    if (QWidget* w = QApplication::focusWidget(); w && formOf(w) == this)
        return;
    if (m_surface)
        m_surface->setFocus(Qt::OtherFocusReason);
}

QWidget* Form::surface()
{
    ensureLoaded(true);
    return m_surface;
}

QWidget* Form::frameWidget() const
{
    if (m_sub)
        return m_sub;
    return m_surface;
}

int Form::Top() { ensureLoaded(true); return twips::FromPixels(frameWidget()->y()); }
int Form::Left() { ensureLoaded(true); return twips::FromPixels(frameWidget()->x()); }
int Form::Width() { ensureLoaded(true); return twips::FromPixels(frameWidget()->frameGeometry().width()); }
int Form::Height() { ensureLoaded(true); return twips::FromPixels(frameWidget()->frameGeometry().height()); }

void Form::setTop(int t) { move(Left(), t); }
void Form::setLeft(int l) { move(l, Top()); }

void Form::move(int left, int top)
{
    ensureLoaded(true);
    frameWidget()->move(twips::ToPixels(left), twips::ToPixels(top));
}

void Form::setWidth(int w)
{
    ensureLoaded(true);
    QWidget* f = frameWidget();
    const int extra = f->frameGeometry().width() - f->width();
    f->resize(qMax(0, twips::ToPixels(w) - extra), f->height());
}

void Form::setHeight(int h)
{
    ensureLoaded(true);
    QWidget* f = frameWidget();
    const int extra = f->frameGeometry().height() - f->height();
    f->resize(f->width(), qMax(0, twips::ToPixels(h) - extra));
}

QString Form::caption()
{
    ensureLoaded(true);
    return frameWidget()->windowTitle();
}

void Form::setCaption(const QString& caption)
{
    ensureLoaded(true);
    m_surface->setWindowTitle(caption);
    if (m_sub)
        m_sub->setWindowTitle(caption);
}

void Form::setBackColor(quint32 bgr)
{
    ensureLoaded(true);
    ctl::SetBackColor(m_surface, bgr);
}

quint32 Form::backColor()
{
    ensureLoaded(true);
    return ctl::BackColor(m_surface);
}

void Form::unload()
{
    if (!m_surface)
        return;
    // A box or dialog the window owns is still open (its answer is awaited
    // by code that goes on with the window): the window goes when it closes.
    if (QWidget* box = openOwnedBox()) {
        unloadWhenClosed(box);
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel, vbFormCode);
    if (cancel)
        return;
    Form_Unload(cancel);
    if (cancel)
        return;
    destroyWidgets();
    Form_Unloaded();
}

QWidget* Form::openOwnedBox() const
{
    for (QWidget* owner : {static_cast<QWidget*>(m_surface), static_cast<QWidget*>(m_sub)}) {
        if (!owner)
            continue;
        for (QWidget* w : owner->findChildren<QWidget*>()) {
            if (w->isWindow() && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                return w;
        }
    }
    return nullptr;
}

void Form::unloadWhenClosed(QWidget* box)
{
    if (m_unloadPending)
        return;
    m_unloadPending = true;
    auto retry = [this] {
        QTimer::singleShot(0, this, [this] {
            if (!m_unloadPending)
                return;
            m_unloadPending = false;
            guard::RunAction([this] { unload(); });
        });
    };
    if (auto* dialog = qobject_cast<QDialog*>(box))
        connect(dialog, &QDialog::finished, this, retry);
    connect(box, &QObject::destroyed, this, retry);
}

void Form::userClose(bool& accept)
{
    if (m_closeBox) {
        accept = false;
        // While a box of the window awaits an answer the close does nothing.
        if (!openOwnedBox())
            m_closeBox();
        return;
    }
    if (QWidget* box = openOwnedBox()) {
        accept = false;
        unloadWhenClosed(box);
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel, vbFormControlMenu);
    if (!cancel)
        Form_Unload(cancel);
    accept = !cancel;
    if (accept) {
        destroyWidgets();
        Form_Unloaded();
    }
}

void Form::setTabOrder(const QList<QWidget*>& order)
{
    m_tabOrder.clear();
    for (QWidget* w : order)
        m_tabOrder.append(w);
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

QList<QWidget*> Form::tabOrder() const
{
    QList<QWidget*> order;
    for (const QPointer<QWidget>& w : m_tabOrder)
        if (w)
            order.append(w);
    return order;
}

bool Form::moveFocusInOrder(bool next)
{
    const qsizetype n = m_tabOrder.size();
    if (n == 0)
        return false;
    QWidget* focus = QApplication::focusWidget();
    qsizetype at = -1;
    for (QWidget* p = focus; p && at < 0 && p != m_surface; p = p->parentWidget())
        at = m_tabOrder.indexOf(p);
    const bool fromWindow = at < 0 && focus && focus == m_surface;
    if (fromWindow)
        at = next ? n - 1 : 0;   // the window itself has the focus: its first (last) stop is next
    if (at < 0)
        return false;   // the focus is outside the order: the platform's own order
    for (qsizetype step = 1; step <= n; ++step) {
        const qsizetype i = ((next ? at + step : at - step) % n + n) % n;
        QWidget* w = m_tabOrder.at(i);
        if (w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            if (i != at || fromWindow) {
                if (!fromWindow && !FormRuntime::instance().allowTabMove(focus, w))
                    return true;   // refused: the focus stays where the check left it
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            }
            return true;
        }
    }
    return true;
}

void Form::destroyWidgets()
{
    m_unloadPending = false;
    m_tabOrder.clear();
    for (auto& clearArray : m_arrays)
        clearArray();
    m_destroying = true;
    m_controls.clear();
    m_byName.clear();
    QPointer<QWidget> frame = m_sub ? static_cast<QWidget*>(m_sub) : static_cast<QWidget*>(m_surface);
    m_surface = nullptr;
    m_sub = nullptr;
    if (!frame) {
        m_destroying = false;
        return;
    }
    frame->hide();
    if (QCoreApplication::closingDown())
        delete frame;
    else
        frame->deleteLater();
    m_destroying = false;
}
