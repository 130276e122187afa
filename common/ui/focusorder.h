// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QSet>

class QWidget;

namespace common {

/// Marks a control that leaves its window for another or ends the program: it comes last in
/// the Tab order, and the focus falls on it by itself only when a handler just showed it and
/// nothing else.
void markWayOut(QWidget *control);
bool isWayOut(const QWidget *control);

/// The controls of a window that Tab reaches, shown or not, in the order of the layout:
/// within each frame (or any widget holding controls) top to bottom, then left to right,
/// a frame taking its place by its own top left corner; the ways out last, in the same order.
QList<QWidget *> tabOrder(const QWidget *window);

/// Whether Tab can reach the control now: shown in its window, enabled, taking the focus.
bool reachable(const QWidget *control, const QWidget *window);

/// Where Tab and Shift+Tab stop now, in tabOrder: each control that Tab can reach, except that
/// the options of one frame make one stop, at the selected one or else the first.
QList<QWidget *> tabStops(const QWidget *window);
/// The stop that stands for the control: its choice's stop when it is one of its options.
QWidget *tabStopOf(QWidget *control, const QList<QWidget *> &stops);

/// Keeps the keyboard focus of one window where a keyboard user expects it: Tab and
/// Shift+Tab go from stop to stop of tabStops; a window that opens focuses its first control for the task;
/// when a handler hides or disables the focused control, the focus goes, once the handler
/// is done, to the first control it showed, or else to the first control for the task left,
/// never to a way out that was there before.
class FocusKeeper {
public:
    explicit FocusKeeper(QWidget &window);
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper &) = delete;
    FocusKeeper &operator=(const FocusKeeper &) = delete;

    /// Moves the focus on by Tab (next) or Shift+Tab; returns false when no control takes it.
    bool moveOn(bool next);
    /// Puts the focus on the first control for the task, or on the window itself when there
    /// is none, so that a way out is reached only by Tab.
    void focusFirstControl();
    /// What the user has in front of them when the focus moves: the controls a later
    /// handler shows are the ones not in it.
    void remember();

private:
    void settle();
    QWidget *firstForTask(bool preferNew) const;

    QWidget &m_window;
    QMetaObject::Connection m_focusChanges;
    QSet<const QWidget *> m_reachableBefore;
    bool m_settling = false;
};

} // namespace common
