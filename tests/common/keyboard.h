// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programfixture.h"
#include "userinput.h"

#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <array>
#include <utility>

namespace fixture {

/// A user at the keyboard of a program run by a test: keys go to the window in front.
template<typename Run> class Keyboard {
public:
    explicit Keyboard(Run &program) : p(program) {}

    // The window in front, once it is exposed and active.
    QWidget *front(const QString &window)
    {
        p.flushUnloaded();
        common::Form *form = p.windows->find(window);
        if (!waitUntilActive(form))
            qWarning("%s is not in front", qPrintable(window));
        return form;
    }

    void press(const QString &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        fixture::press(front(window), key, modifiers);
    }

    // Tabs on until the control has the focus, as a user does who looks for it.
    bool tabTo(const QString &window, const QString &control)
    {
        QWidget *form = front(window);
        for (int tabs = 0; tabs < 60 && focusName(form) != control; ++tabs)
            fixture::press(form, Qt::Key_Tab);
        return focusName(form) == control;
    }

    QString focus(const QString &window)
    {
        QWidget *form = front(window);
        // A handler that hid the focused control leaves the focus to be placed once it is done.
        QCoreApplication::processEvents();
        return focusName(form);
    }

private:
    Run &p;
};

/// The two keys that press a focused button, with their words for a row's name.
inline constexpr std::array<std::pair<Qt::Key, const char *>, 2> returnAndEnter {std::pair {Qt::Key_Return, "Return"},
                                                                                 std::pair {Qt::Key_Enter, "Enter"}};

/// The columns of a test of a key pressed on a focused control: the window and the control,
/// the key, then what the press shows ("shown") and in which window ("then").
inline void addKeyPressColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("shown");
}

} // namespace fixture
