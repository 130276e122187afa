// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/outsidecontrols.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace fixture {

using Qt::StringLiterals::operator""_s;

/// Whether the pointer can take the control: a button, an option or a list.
inline bool isPointerControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

/// The visible, enabled buttons, options and lists of the window in the order they were made.
inline QList<QWidget *> pointerControls(const QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (isPointerControl(widget) && widget->isVisible() && widget->isEnabled() &&
            !qobject_cast<QScrollBar *>(widget->parentWidget()))
            controls.append(widget);
    return controls;
}

/// The widget that a pointer at the control's centre meets. Within the control's window, as
/// QApplication::widgetAt finds it, whatever other windows of the program stand in front.
inline QWidget *widgetAtCentre(const QWidget *control)
{
    const QPoint centre = control->mapToGlobal(control->rect().center());
    QWidget *window = control->window();
    if (QWidget *top = QApplication::widgetAt(centre); top && top->window() == window)
        return top;
    const QPoint inWindow = window->mapFromGlobal(centre);
    if (!window->rect().contains(inWindow))
        return nullptr;
    QWidget *hit = window->childAt(inWindow);
    return hit ? hit : window;
}

/// Whether a real pointer at the control's centre reaches the control itself.
inline bool isHitAtCentre(const QWidget *control)
{
    const QWidget *hit = widgetAtCentre(control);
    return hit && (hit == control || control->isAncestorOf(hit));
}

/// The names of the window's visible, enabled buttons, options and lists that a pointer at
/// their centre does not reach, with the widget found there instead.
inline QStringList missedAtCentre(const QWidget *window)
{
    QStringList missed;
    for (const QWidget *control : pointerControls(window))
        if (!isHitAtCentre(control)) {
            const QWidget *hit = widgetAtCentre(control);
            missed.append(control->objectName() + u" under "_s + (hit ? hit->objectName() : u"nothing"_s));
        }
    return missed;
}

/// The names of the window's controls that lie beyond the edges of their frame yet are shown,
/// where Tab and the arrow keys reach them.
inline QStringList reachableOutsideFrames(const QWidget *window)
{
    QStringList found;
    for (const QWidget *control : window->findChildren<QWidget *>())
        if (isPointerControl(control) && common::liesOutsideItsFrame(*control) && control->isVisibleTo(window))
            found.append(control->objectName());
    return found;
}

/// The shown control that reaches furthest right and down: the last a small screen shows.
inline QWidget *bottomRightControl(const QWidget *window)
{
    QWidget *last = nullptr;
    auto reach = [window](const QWidget *w) {
        const QPoint corner = w->mapTo(window, w->rect().bottomRight());
        return corner.x() + corner.y();
    };
    for (QWidget *control : pointerControls(window))
        if (!last || reach(control) > reach(last))
            last = control;
    return last;
}

/// Turns the mouse wheel by some notches (down and right when negative, a tilt of the wheel
/// for x) with the pointer at the place in the window. The wheel reaches the window as it does
/// from the window system when the widget under the pointer does not take it: a button, a
/// label, a picture.
inline void turnWheel(QWidget *window, const QPoint &at, QPoint notches)
{
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), notches * QWheelEvent::DefaultDeltasPerStep, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window, &wheel);
}

/// Drags the scroll bar's handle pixel by pixel towards the end of its groove until `done`
/// holds or the groove ends, then lets go.
template<typename Done> void dragUntil(QScrollBar *bar, Done done)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QPoint start =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
    const bool across = bar->orientation() == Qt::Horizontal;
    const QPoint step = across ? QPoint(1, 0) : QPoint(0, 1);
    const int length = across ? bar->width() : bar->height();
    QPoint at = start;
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    for (int moved = 0; moved < length && !done(); ++moved) {
        at += step;
        QTest::mouseMove(bar, at);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
}

/// Drags the scroll bar's handle to the end of its groove.
inline void dragToEnd(QScrollBar *bar)
{
    dragUntil(bar, [bar] { return bar->value() == bar->maximum(); });
}

} // namespace fixture

namespace fixture {

/// The window's own scroll bars, across and down.
inline std::pair<QScrollBar *, QScrollBar *> windowScrollBars(const QWidget *window)
{
    return {window->findChild<QScrollBar *>(u"across"_s, Qt::FindDirectChildrenOnly),
            window->findChild<QScrollBar *>(u"down"_s, Qt::FindDirectChildrenOnly)};
}

/// The part of the window that its scroll bars leave.
inline QRect windowView(const QWidget *window)
{
    const auto [across, down] = windowScrollBars(window);
    return QRect(0, 0, down && down->isVisible() ? down->x() : window->width(),
                 across && across->isVisible() ? across->y() : window->height());
}

/// Counts the presses and releases of the pointer that reach a control or a part of it.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget *control)
    {
        control->installEventFilter(this);
        for (QWidget *part : control->findChildren<QWidget *>())
            part->installEventFilter(this);
    }
    int presses = 0;
    int releases = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        else if (event->type() == QEvent::MouseButtonRelease)
            ++releases;
        return false;
    }
};

/// A place in the window where the wheel scrolls the window itself: over no list.
inline QPoint placeForTheWheel(const QWidget *window)
{
    for (int y = 20; y < window->height() - 20; y += 40)
        for (int x = 20; x < window->width() - 20; x += 40) {
            const QWidget *at = window->childAt(x, y);
            bool overList = false;
            for (const QWidget *w = at; w && w != window; w = w->parentWidget())
                overList = overList || qobject_cast<const QAbstractItemView *>(w);
            if (!overList)
                return QPoint(x, y);
        }
    return QPoint(10, 10);
}

/// At 1280 x 1024 the window shows no scroll bar, and a pointer at the centre of each of its
/// visible, enabled buttons, options and lists reaches it; nothing beyond the edge of its
/// frame shows or takes the focus.
inline void verifyEveryControlWithinReach(QWidget *window)
{
    QVERIFY(window);
    window->resize(1280, 1024);
    QCoreApplication::processEvents();
    const auto [across, down] = windowScrollBars(window);
    QVERIFY(across && down);
    QVERIFY2(!across->isVisible() && !down->isVisible(), qPrintable(window->objectName()));
    const QString name = window->objectName() + u": "_s;
    QCOMPARE(QStringList(missedAtCentre(window)).replaceInStrings(QRegularExpression(u"^"_s), name), QStringList());
    QCOMPARE(QStringList(reachableOutsideFrames(window)).replaceInStrings(QRegularExpression(u"^"_s), name),
             QStringList());
}

/// On a client area too small for its bottom-right control the window shows both scroll bars;
/// that control, brought into view by the wheel (tilted for across) or by dragging the bars,
/// takes a real click at its centre.
inline void verifyScrollsToItsLastControl(QWidget *window, bool byWheel)
{
    QVERIFY(window);
    QWidget *last = bottomRightControl(window);
    QVERIFY(last);
    const QString name = window->objectName() + u'.' + last->objectName();
    // Small enough that the control's centre lies beyond both edges.
    const QPoint centre = last->mapTo(window, last->rect().center());
    window->resize(std::min(1000, centre.x()), std::min(560, centre.y()));
    QCoreApplication::processEvents();
    const auto [across, down] = windowScrollBars(window);
    QVERIFY(across && down);
    QVERIFY2(across->isVisible() && down->isVisible(), qPrintable(name));
    QVERIFY2(!isHitAtCentre(last), qPrintable(name + u" was in view already"_s));
    // The control's centre within the visible part of the window, down or across.
    auto inView = [last, window](Qt::Orientation along) {
        const QPoint at = last->mapTo(window, last->rect().center());
        const QRect view = windowView(window);
        return along == Qt::Vertical ? at.y() >= 0 && at.y() < view.height() : at.x() >= 0 && at.x() < view.width();
    };
    if (byWheel) {
        const QPoint over = placeForTheWheel(window);
        for (int turn = 0; turn < 40 && !inView(Qt::Vertical); ++turn)
            turnWheel(window, over, QPoint(0, -1));
        for (int tilt = 0; tilt < 40 && !inView(Qt::Horizontal); ++tilt)
            turnWheel(window, over, QPoint(-1, 0));
    } else {
        dragUntil(down, [&inView] { return inView(Qt::Vertical); });
        dragUntil(across, [&inView] { return inView(Qt::Horizontal); });
    }
    QVERIFY2(down->value() > 0 && across->value() > 0, qPrintable(name));
    QVERIFY2(isHitAtCentre(last), qPrintable(name));
    PressCounter counter(last);
    QTest::mouseClick(last, Qt::LeftButton, {}, last->rect().center());
    QCOMPARE(counter.presses, 1);
    QCOMPARE(counter.releases, 1);
}

} // namespace fixture
