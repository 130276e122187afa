// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

namespace common {

/// The area of a window that holds its controls at their fixed places. With room to spare it
/// stands as laid out, without frame or scroll bar; where the controls reach beyond it, a
/// scroll bar appears on each side that does not fit, so that every control can be reached.
/// The controls stand on surface(), which is as large as the shown controls reach.
class ScrollingSurface : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollingSurface(QWidget *window);

    QWidget *surface() const { return widget(); }
    /// Moves the control onto the surface at the same place, above those already there,
    /// shown or hidden as it was.
    void adopt(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToControls();
    void followFocus(QWidget *now);
};

} // namespace common
