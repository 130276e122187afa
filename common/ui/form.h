// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "focusorder.h"

#include <QWidget>

namespace common {

class WindowScroller;
class WindowRegistry;

/// A window of one of the programs: maximised, white, single instance, created and loaded
/// by the program's window registry. Its objectName is its window name. A window too small
/// for its layout scrolls. It is used by the keyboard alone as well: Tab follows the layout
/// (FocusKeeper), and Return or Enter press the focused button or option, as Space does.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(WindowRegistry &windows, const QString &name, const QString &caption);

    /// Runs each time the window is loaded: after it is created, before it is first shown.
    virtual void Form_Load();

protected:
    WindowRegistry &windows() const { return m_windows; }
    /// For a window whose controls for the task appear after it opened.
    void focusFirstControl() { m_focus.focusFirstControl(); }
    void closeEvent(QCloseEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    WindowRegistry &m_windows;
    FocusKeeper m_focus;
    WindowScroller *m_scroller = nullptr;
};

} // namespace common
