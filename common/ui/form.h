// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace common {

class ScrollingSurface;
class WindowRegistry;

/// A window of one of the programs: maximised, white, single instance, created and loaded
/// by the program's window registry. Its objectName is its window name. Its controls are
/// made on the window itself and move onto its scrolling surface before they are shown, so
/// that a window too small for its layout scrolls.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(WindowRegistry &windows, const QString &name, const QString &caption);

    /// Runs each time the window is loaded: after it is created, before it is first shown.
    virtual void Form_Load();

    void setVisible(bool visible) override;

protected:
    WindowRegistry &windows() const { return m_windows; }
    void closeEvent(QCloseEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void adoptControls();

    WindowRegistry &m_windows;
    ScrollingSurface *m_scroller = nullptr;
    bool m_adoptionQueued = false;
};

} // namespace common
