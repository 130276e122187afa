// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QPushButton>

namespace common {
class WindowRegistry;
}

namespace tellarin {

/// The frame "shortcuts": "main aisle" and one button per aisle. Each button shows its
/// window and then unloads the window the panel stands on.
class ShortcutsPanel : public QGroupBox {
    Q_OBJECT

public:
    /// ownWindow: the window the panel stands on. hiddenButton: the control name of a
    /// button that is never shown (an aisle window's own aisle), or empty.
    ShortcutsPanel(QWidget *parent, common::WindowRegistry &windows, const QString &ownWindow,
                   const QString &hiddenButton = {});

private:
    common::WindowRegistry &m_windows;
    QString m_ownWindow;
};

} // namespace tellarin
