#pragma once

#include <QMainWindow>

// The program's main window: holds the data-entry windows as its children,
// carries the only menu bar and owns the proposal life cycle.
class mdiInterface : public QMainWindow {
    Q_OBJECT
public:
    static mdiInterface& instance();

    // The window's caption (the proposal file path once there is one).
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

private:
    mdiInterface();
};
