// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowwalksteps.h"

#include "../../common/windowwalk.h"

class TestWindowReach : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsHitAtItsCentreThroughARun();
    void smallWindowScrollsToItsLastControl_data();
    void smallWindowScrollsToItsLastControl();
};

void TestWindowReach::everyControlIsHitAtItsCentreThroughARun()
{
    fixture::Program program(analysisfixture::standardFoods());
    fixture::verifyEveryControlWithinReachThroughTheWalk(program, walk::walkThroughEveryWindow());
}

// Adds the step and byWheel columns read below, one set of rows for each window of the walk.
void TestWindowReach::smallWindowScrollsToItsLastControl_data()
{
    fixture::addRowForEachWindow(walk::walkThroughEveryWindow());
}

void TestWindowReach::smallWindowScrollsToItsLastControl()
{
    QFETCH(int, step);
    QFETCH(bool, byWheel);
    fixture::Program program(analysisfixture::standardFoods());
    // Runs the walk to the given step and checks that the window, made small, scrolls to its last
    // control by the wheel or by other means, as byWheel says.
    fixture::verifyWindowScrollsToItsLastControl(program, walk::walkThroughEveryWindow(), step, byWheel);
}

QTEST_MAIN(TestWindowReach)
#include "test_windowreach.moc"
