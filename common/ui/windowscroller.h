// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <array>

class QScrollBar;
class QWheelEvent;
class QWidget;

namespace common {

/// Scrolls a window whose controls stand at fixed places on it. With room to spare the
/// controls stand as laid out and no scroll bar shows; where the shown controls reach beyond
/// the window, a scroll bar appears on each side that does not fit, and scrolling moves the
/// controls together. The controls stay the window's own children, and a control the
/// program places while the window is scrolled goes where its layout puts it.
class WindowScroller : public QObject {
    Q_OBJECT

public:
    explicit WindowScroller(QWidget *window);

    /// Follows a control of the window: its place, its size, whether it is shown.
    void watch(QWidget *control);
    /// Lays the scroll bars out again for the window's size.
    void fit();
    /// Scrolls as the wheel asks, when no control under the pointer took it.
    void wheel(QWheelEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The scroller's own widgets on the window: the two bars and the corner between them.
    std::array<QWidget *, 3> parts() const;
    bool isControl(const QObject *object) const;
    QSize layoutReach() const;
    void scrollTo(QPoint offset);
    void followFocus(QWidget *now);

    QWidget *m_window;
    QScrollBar *m_across;
    QScrollBar *m_down;
    QWidget *m_corner;
    QPoint m_offset;
    // Where the scroller last put each control, to tell its own moves from the program's.
    QHash<QWidget *, QPoint> m_placed;
    bool m_fitting = false;
};

} // namespace common
