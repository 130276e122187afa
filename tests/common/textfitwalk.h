// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "textfit.h"
#include "windowwalk.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <vector>

// A walk through a program's windows that looks at each window as large as a usual screen.
namespace fixture {

/// The window active and as large as a usual screen, where it shows every control unscrolled.
template<typename Run> QWidget *shownWhole(Run &program, const QString &window)
{
    program.flushUnloaded();
    QWidget *form = program.windows->find(window);
    if (!waitUntilActive(form))
        return nullptr;
    form->resize(1280, 1024);
    QCoreApplication::processEvents();
    return form;
}

/// Clicks the button of the window shown whole; false when the test failed.
template<typename Run> bool clickOn(Run &program, const QString &window, const QString &name)
{
    QWidget *form = shownWhole(program, window);
    [&] {
        QVERIFY2(form, qPrintable(window));
        clickButton(form, name);
    }();
    return !QTest::currentTestFailed();
}

/// Through the whole walk, each text cut in the window of a step and each control a text
/// grown for it covers, as "step: fault".
template<typename Run>
QStringList textFaultsThroughTheWalk(Run &program, const std::vector<WalkStep<Run>> &steps,
                                     const WrapsCaption &wraps = {})
{
    QStringList faults;
    walkTo(program, steps, steps.size() - 1, [&](const WalkStep<Run> &step) {
        QWidget *window = shownWhole(program, step.window);
        for (const QString &problem : textsCutIn(window, wraps))
            faults << step.what + u": "_s + problem;
        for (const QString &covered : missedAtCentre(window))
            faults << step.what + u": "_s + covered;
    });
    return faults;
}

} // namespace fixture
