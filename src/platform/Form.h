#pragma once

#include "platform/Controls.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

// Passes a control member together with its own name, so that the name is
// written once: add(NAMED(txtTitle), page) registers the new box as "txtTitle".
#define NAMED(member) member, QStringLiteral(#member)

// Registers a window class by its name, so that code of another subsystem
// reaches its default instance and controls without including its header
// (see forms:: in platform/FormRegistry.h). One line in the window's .cpp.
#define REGISTER_FORM(cls)                                                                        \
    [[maybe_unused]] static const bool cls##_registered_ =                                        \
        Form::registerClass(QStringLiteral(#cls), []() -> Form& { return cls::instance(); })

class QMdiArea;
class QMdiSubWindow;

// A window of the program. Every window exists once, as a default instance
// reached through its class's instance() (never loads) and get() (loads on
// first touch). Loading builds the window's controls in their design state
// and runs its load step; unloading destroys the controls, so the next touch
// starts afresh, while the window object's own variables keep their values.
//
// Kinds: a child of the main window (shown as soon as it is loaded), a
// top-level window owned by the main window, or a modal window.
class Form : public QObject {
    Q_OBJECT
public:
    enum class Kind { MdiChild, TopLevel, Modal };
    // Unload modes handed to Form_QueryUnload.
    enum : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbFormMDIForm = 4 };

    Form(const QString& name, Kind kind);
    ~Form() override;

    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }

    bool isLoaded() const { return m_surface != nullptr; }
    void load();
    void unload();
    void show();
    void hide();
    bool isVisible() const;
    void setFocus();               // skipped when the window is not shown
    void bringToFront();

    QWidget* surface();            // the window's client surface; loads
    QWidget* frameWidget() const;  // what frames it on screen (sub-window or the surface itself)

    // Geometry in twips; for a child window relative to the main window's client area.
    int Top();
    int Left();
    int Width();
    int Height();
    void setTop(int t);
    void setLeft(int l);
    void setWidth(int w);
    void setHeight(int h);
    void move(int left, int top);

    QString caption();
    void setCaption(const QString& caption);
    void setBackColor(quint32 bgr);
    quint32 backColor();

    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }
    void previewKeyPress(int& keyAscii) { Form_KeyPress(keyAscii); }
    void previewKeyDown(int& keyCode, int shift) { Form_KeyDown(keyCode, shift); }

    // The window's controls in their order, found by name and index.
    const QList<Control*>& controls() const { return m_controls; }
    Control* control(const QString& name, int index = -1) const;
    Control* activeControl() const;

    // Windows that hold proposal data are reset when a new proposal starts.
    bool holdsProposalData() const { return m_holdsProposalData; }

    // The user has changed a value in one of the window's controls: typed,
    // pasted or dropped text, an option, a check box or a list item chosen,
    // a date picked, a grid cell edited or a grid row deleted. The controls
    // report it (Control::userChanged); a value set by code reports nothing.
    // The handler hears of every such change (the proposal state sets it).
    void userEdited();
    static void setUserEditHandler(std::function<void(Form&)> handler);

    // Every default instance made so far.
    static const QList<Form*>& all();
    // Window classes by name (REGISTER_FORM): the default instance, made on
    // first use but not loaded; nullptr for a name nobody registered. The
    // name is matched without regard to case.
    static bool registerClass(const QString& name, std::function<Form&()> instance);
    static Form* byName(const QString& name);
    static QStringList registeredNames();
    static Form* formOf(const QWidget* w);     // the loaded window that holds the widget
    static Form* active();                     // the window the user works in
    static void unloadAll();
    static void unloadProposalWindows();
    // Before a save or a print takes the controls' values: every entry a
    // control cannot take as it stands (a date half typed) is finished or
    // refused, the focused control's first, then those of every loaded
    // window (of `only`, when given), shown or not and wherever the focus
    // went. The first refused has its window brought forward and the focus,
    // its refusal said (Control::finishEntry): false, and nothing is taken.
    static bool finishEntries(const Form* only = nullptr);

    // Where child and owned windows go (the main window sets these).
    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();
    static void setOwnerWindow(QWidget* owner);

    // Makes a loaded top-level window a fixed dialog (title and close box
    // only, its present size) placed over the middle of the window that owns it.
    void makeFixedDialogCentred();
    // Places a loaded top-level window in the middle of the screen.
    void centreOnScreen();

    // Modal windows: tests replace the blocking run.
    static void setModalRunner(std::function<void(Form&)> runner);

    // Makes a control, points the member at it and registers it under the
    // member's name: add(NAMED(txtTitle), parent) or, for an element of a
    // control array, addAt(NAMED(Label78), 5, caption, parent). Called by the
    // window's layout code and by the builders it hands itself to
    // (shell/PageRows.h).
    template <class T, class... Args>
    T* add(T*& member, const QString& name, Args&&... args)
    {
        member = new T(std::forward<Args>(args)...);
        registerControl(member, name, -1);
        return member;
    }
    template <class T, class... Args>
    T* addAt(ControlArray<T>& array, const QString& name, int index, Args&&... args)
    {
        return reg(array, new T(std::forward<Args>(args)...), name, index);
    }

    // The window's Tab order as its layout set it (setTabOrder).
    QList<QWidget*> tabOrder() const;

protected:
    virtual void createControls(QWidget* surface) = 0;
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(bool& /*cancel*/, int /*unloadMode*/) {}
    virtual void Form_Unload(bool& /*cancel*/) {}
    virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}
    virtual void Form_Resize() {}
    // Runs after a window that holds proposal data has been unloaded for a
    // new proposal: a window that keeps proposal values in its own member
    // variables (not in controls) resets them here.
    virtual void clearProposalData() {}
    // Runs once the window has unloaded (its controls are gone).
    virtual void Form_Unloaded() {}

    void setHoldsProposalData(bool on) { m_holdsProposalData = on; }
    // The title bar's close box does what the window's own Close button
    // does (hides it, its entries stay) instead of unloading it.
    void setCloseBox(std::function<void()> close) { m_closeBox = std::move(close); }
    void setDesignSize(int widthTwips, int heightTwips);

    // Registers a control built by createControls.
    template <class T>
    T* reg(T* c, const QString& name, int index = -1)
    {
        registerControl(c, name, index);
        return c;
    }
    template <class T>
    T* reg(ControlArray<T>& array, T* c, const QString& name, int index)
    {
        if (!m_arrays.contains(static_cast<void*>(&array))) {
            m_arrays.insert(static_cast<void*>(&array), [&array] { array.clear(); });
        }
        array.Name = name;
        array.insert(index, c);
        registerControl(c, name, index);
        return c;
    }

    // Sets the Tab order of the window's controls. Tab, and Enter where the
    // window turns it into Tab, move through it passing over what is hidden
    // or disabled at that moment; after the last stop the order starts again
    // at the first (Shift+Tab the other way round).
    void setTabOrder(const QList<QWidget*>& order);

private:
    friend class FormSurface;
    friend class FormRuntime;
    void registerControl(Control* c, const QString& name, int index);
    void ensureLoaded(bool showChild);
    void userClose(bool& accept);
    void destroyWidgets();
    void runModal();
    bool moveFocusInOrder(bool next);
    QWidget* openOwnedBox() const;
    void unloadWhenClosed(QWidget* box);

    QString m_name;
    Kind m_kind;
    bool m_keyPreview = false;
    bool m_holdsProposalData = false;
    bool m_loading = false;
    bool m_destroying = false;
    QPointer<QWidget> m_surface;
    QPointer<QMdiSubWindow> m_sub;
    QList<Control*> m_controls;
    QHash<std::pair<QString, int>, Control*> m_byName;   // by name (letter case aside) and index
    QHash<void*, std::function<void()>> m_arrays;
    QList<QPointer<QWidget>> m_tabOrder;
    bool m_unloadPending = false;
    std::function<void()> m_closeBox;
    int m_designWidth = 0;
    int m_designHeight = 0;
};

// The default instance of a window class T: instance() never loads, get()
// loads it on first touch. Base is Form or a kind of window built on it.
template <class T, class Base = Form>
class FormT : public Base {
public:
    using Base::Base;
    static T& instance()
    {
        static T* self = new T();
        return *self;
    }
    static T& get()
    {
        T& f = instance();
        f.load();
        return f;
    }
};
