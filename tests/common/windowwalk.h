// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reach.h"
#include "userinput.h"

#include <QStringList>
#include <QTest>

#include <functional>
#include <type_traits>
#include <vector>

namespace fixture {

/// One state of a walk through a program's windows, and the window that shows it.
template<typename Run> struct WalkStep {
    QString what;
    QString window;
    std::function<void(Run &)> act;
};

/// Takes the steps up to and with the last, waiting each time until the window is active.
template<typename Run>
void walkTo(Run &program, const std::vector<WalkStep<Run>> &steps, std::size_t last,
            const std::type_identity_t<std::function<void(const WalkStep<Run> &)>> &atEachStep = {})
{
    for (std::size_t n = 0; n <= last; ++n) {
        const WalkStep<Run> &step = steps[n];
        step.act(program);
        if (QTest::currentTestFailed())
            return;
        program.flushUnloaded();
        QVERIFY2(waitUntilActive(program.windows->find(step.window)), qPrintable(step.what));
        if (atEachStep)
            atEachStep(step);
        if (QTest::currentTestFailed())
            return;
    }
}

/// Takes the steps up to and with the one of that name.
template<typename Run>
void walkToStep(Run &program, const std::vector<WalkStep<Run>> &steps, const QString &what,
                const std::type_identity_t<std::function<void(const WalkStep<Run> &)>> &atEachStep = {})
{
    std::size_t last = 0;
    while (last < steps.size() && steps[last].what != what)
        ++last;
    QVERIFY2(last < steps.size(), qPrintable(what));
    walkTo(program, steps, last, atEachStep);
}

/// Every visible, enabled control of every state of the walk takes the pointer at its centre.
template<typename Run>
void verifyEveryControlWithinReachThroughTheWalk(Run &program, const std::vector<WalkStep<Run>> &steps)
{
    walkTo(program, steps, steps.size() - 1, [&program](const WalkStep<Run> &step) {
        QVERIFY2(program.windows->find(step.window), qPrintable(step.what));
        verifyEveryControlWithinReach(program.windows->find(step.window));
    });
}

/// The data of a test taken once for each window of the walk, at the window's first step:
/// the step's number ("step") and, in turn, whether the wheel or the bars scroll ("byWheel").
template<typename Run> void addRowForEachWindow(const std::vector<WalkStep<Run>> &steps)
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("byWheel");
    QStringList seen;
    for (std::size_t n = 0; n < steps.size(); ++n)
        if (!seen.contains(steps[n].window)) {
            seen.append(steps[n].window);
            const bool byWheel = seen.size() % 2 == 1;
            QTest::newRow(qPrintable(steps[n].window)) << int(n) << byWheel;
        }
}

/// The window of the step, made smaller than its layout, scrolls to its last control.
template<typename Run>
void verifyWindowScrollsToItsLastControl(Run &program, const std::vector<WalkStep<Run>> &steps, int step, bool byWheel)
{
    walkTo(program, steps, std::size_t(step));
    if (QTest::currentTestFailed())
        return;
    verifyScrollsToItsLastControl(program.windows->find(steps[std::size_t(step)].window), byWheel);
}

} // namespace fixture
