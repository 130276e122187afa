// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace common {

class WindowRegistry;

/// A window of one of the programs: maximised, white, single instance, created and loaded
/// by the program's window registry. Its objectName is its window name.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(WindowRegistry &windows, const QString &name, const QString &caption);

    /// Runs each time the window is loaded: after it is created, before it is first shown.
    virtual void Form_Load();

protected:
    WindowRegistry &windows() const { return m_windows; }
    void closeEvent(QCloseEvent *event) override;

private:
    WindowRegistry &m_windows;
};

} // namespace common
