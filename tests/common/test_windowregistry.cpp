// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/windowregistry.h"

#include "windowstate.h"

#include <QCloseEvent>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace common;

namespace {

// A window that counts its loads, as the windows of the programs run their Form_Load.
class CountingForm : public Form {
public:
    // The count is held by reference, so the test's own int sees every load even after the
    // registry has deleted the form; that int must outlive the form.
    CountingForm(WindowRegistry &windows, const QString &name, int &loads)
        : Form(windows, name, u"Caption"_s), m_loads(loads)
    {
    }
    // Counting in Form_Load rather than in the constructor lets a test tell a fresh load, where
    // the factory runs again, from a show of a window already held.
    void Form_Load() override { ++m_loads; }

private:
    int &m_loads;
};

// A window that notes whether the busy pointer showed while it loaded.
class PointerNotingForm : public Form {
public:
    PointerNotingForm(WindowRegistry &windows, const QString &name, bool &busyAtLoad)
        : Form(windows, name, u"Caption"_s), m_busyAtLoad(busyAtLoad)
    {
    }
    // Samples the override cursor at the moment of loading, so moveShowsTheTargetThenLeaves can
    // check that the busy pointer was up only when Pointer::Busy was asked for.
    void Form_Load() override { m_busyAtLoad = fixture::isBusyPointer(); }

private:
    bool &m_busyAtLoad;
};

// An unloaded form stays alive until its posted DeferredDelete event runs; sending those events
// here performs the deletions without entering an event loop.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestWindowRegistry : public QObject {
    Q_OBJECT

private slots:
    void showLoadsOnceThenOnlyShows();
    void unloadedWindowLoadsAfresh();
    void hideKeepsTheWindowLoaded();
    void unloadFromInsideItsOwnHandlerIsSafe();
    void closeBoxFollowsTheCloseHandler();
    void endProgramRunsTheQuitFunction();
    void unknownNameIsRefusedQuietly();
    void moveShowsTheTargetThenLeaves_data();
    void moveShowsTheTargetThenLeaves();
    void moveToTheOwnWindowKeepsItShown();
};

void TestWindowRegistry::showLoadsOnceThenOnlyShows()
{
    WindowRegistry windows;
    int loads = 0;
    // The factory runs only when no window of that name is held, so the second show below returns
    // the same form and leaves the count at 1.
    windows.define(u"a1browse"_s, [&] { return new CountingForm(windows, u"a1browse"_s, loads); });
    Form *form = windows.show(u"a1browse"_s);
    QVERIFY(form);
    QCOMPARE(loads, 1);
    QCOMPARE(form->objectName(), u"a1browse"_s);
    QCOMPARE(form->windowTitle(), u"Caption"_s);
    QVERIFY(form->isVisible());
    // Showing a window also maximizes it.
    QVERIFY(form->windowState() & Qt::WindowMaximized);
    QCOMPARE(windows.show(u"a1browse"_s), form);
    QCOMPARE(loads, 1);
    QCOMPARE(fixture::visibleNames(windows), QStringList {u"a1browse"_s});
}

void TestWindowRegistry::unloadedWindowLoadsAfresh()
{
    WindowRegistry windows;
    int loads = 0;
    windows.define(u"xselection"_s, [&] { return new CountingForm(windows, u"xselection"_s, loads); });
    // A QPointer, not a plain pointer, because the form is deleted later; its turning null after
    // flushDeletes is what proves the deletion.
    QPointer<Form> first = windows.show(u"xselection"_s);
    windows.unload(u"xselection"_s);
    QVERIFY(!fixture::isLoaded(windows, u"xselection"_s));
    // The unloaded form is hidden at once, although it is still alive until the deferred deletes
    // run.
    QVERIFY(!first->isVisible());
    flushDeletes();
    QVERIFY(first.isNull());
    Form *second = windows.show(u"xselection"_s);
    QCOMPARE(loads, 2);
    QVERIFY(second->isVisible());
}

void TestWindowRegistry::hideKeepsTheWindowLoaded()
{
    WindowRegistry windows;
    int loads = 0;
    windows.define(u"Form1"_s, [&] { return new CountingForm(windows, u"Form1"_s, loads); });
    Form *form = windows.show(u"Form1"_s);
    windows.hide(u"Form1"_s);
    QVERIFY(fixture::isLoaded(windows, u"Form1"_s));
    QVERIFY(!fixture::isVisible(windows, u"Form1"_s));
    QCOMPARE(windows.show(u"Form1"_s), form);
    QCOMPARE(loads, 1);
}

void TestWindowRegistry::unloadFromInsideItsOwnHandlerIsSafe()
{
    WindowRegistry windows;
    int loads = 0;
    windows.define(u"next"_s, [&] { return new CountingForm(windows, u"next"_s, loads); });
    windows.define(u"shelf"_s, [&] { return new CountingForm(windows, u"shelf"_s, loads); });
    Form *shelf = windows.show(u"shelf"_s);
    // As a handler does: show the next window, then unload its own, then touch itself.
    windows.show(u"next"_s);
    windows.unload(u"shelf"_s);
    // Touching the form after its unload is valid only because deletion waits for the posted
    // event; the flush at the end deletes it before the registry goes out of scope.
    shelf->setWindowTitle(u"still alive until the event loop runs"_s);
    QCOMPARE(fixture::visibleNames(windows), QStringList {u"next"_s});
    flushDeletes();
}

void TestWindowRegistry::closeBoxFollowsTheCloseHandler()
{
    WindowRegistry windows;
    int loads = 0;
    QStringList asked;
    windows.define(u"aisle"_s, [&] { return new CountingForm(windows, u"aisle"_s, loads); });
    // A close handler that returns false vetoes the close box: close() reports false and the
    // window stays visible.
    windows.setCloseHandler([&](Form &form) {
        asked.append(form.objectName());
        return false;
    });
    Form *form = windows.show(u"aisle"_s);
    QVERIFY(!form->close());
    QCOMPARE(asked, QStringList {u"aisle"_s});
    QVERIFY(form->isVisible());

    // An empty handler restores the default, under which the close box unloads the window.
    windows.setCloseHandler({});
    form->close();
    QVERIFY(!fixture::isLoaded(windows, u"aisle"_s));
    flushDeletes();
}

void TestWindowRegistry::endProgramRunsTheQuitFunction()
{
    WindowRegistry windows;
    int loads = 0;
    int quits = 0;
    windows.setQuitFunction([&] { ++quits; });
    windows.define(u"zendform"_s, [&] { return new CountingForm(windows, u"zendform"_s, loads); });
    windows.show(u"zendform"_s);
    windows.endProgram();
    // The second call checks that the quit function runs once only, however often endProgram is
    // called.
    windows.endProgram();
    QCOMPARE(quits, 1);
    QVERIFY(fixture::visibleNames(windows).isEmpty());
    // What a closing window's handlers still ask for stays hidden.
    windows.show(u"zendform"_s);
    QVERIFY(fixture::visibleNames(windows).isEmpty());
}

void TestWindowRegistry::unknownNameIsRefusedQuietly()
{
    WindowRegistry windows;
    // The exact warning is expected before the call; QTest fails the test if it is never emitted
    // and would otherwise report it as unexpected.
    QTest::ignoreMessage(QtWarningMsg, "No window is defined under the name nowhere");
    QCOMPARE(windows.show(u"nowhere"_s), nullptr);
}

void TestWindowRegistry::moveShowsTheTargetThenLeaves_data()
{
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<Pointer>("pointer");
    QTest::addColumn<bool>("leftLoaded");
    QTest::addColumn<bool>("leftVisible");
    // Each row gives how the left window is left, whether the busy pointer shows while the target
    // loads, and whether the left window is then still loaded and visible.
    QTest::newRow("unload, busy") << Leave::Unload << Pointer::Busy << false << false;
    QTest::newRow("hide, busy") << Leave::Hide << Pointer::Busy << true << false;
    QTest::newRow("stay, pointer unchanged") << Leave::Stay << Pointer::Unchanged << true << true;
}

void TestWindowRegistry::moveShowsTheTargetThenLeaves()
{
    QFETCH(Leave, leave);
    QFETCH(Pointer, pointer);
    QFETCH(bool, leftLoaded);
    QFETCH(bool, leftVisible);
    WindowRegistry windows;
    int loads = 0;
    bool busyAtLoad = false;
    windows.define(u"Form1"_s, [&] { return new CountingForm(windows, u"Form1"_s, loads); });
    windows.define(u"person"_s, [&] { return new PointerNotingForm(windows, u"person"_s, busyAtLoad); });
    QPointer<Form> left = windows.show(u"Form1"_s);

    windows.moveTo(u"person"_s, u"Form1"_s, leave, pointer);
    QVERIFY(fixture::isVisible(windows, u"person"_s));
    QCOMPARE(busyAtLoad, pointer == Pointer::Busy);
    // In every row the busy pointer is gone again once moveTo returns.
    QVERIFY(!fixture::isBusyPointer());
    QCOMPARE(fixture::isLoaded(windows, u"Form1"_s), leftLoaded);
    // The null check guards the read of visibility for a window that has been unloaded.
    QCOMPARE(!left.isNull() && left->isVisible(), leftVisible);
}

void TestWindowRegistry::moveToTheOwnWindowKeepsItShown()
{
    WindowRegistry windows;
    int loads = 0;
    windows.define(u"varyen"_s, [&] { return new CountingForm(windows, u"varyen"_s, loads); });
    windows.show(u"varyen"_s);
    // Moving to the window already shown, even with Leave::Unload, keeps it shown without
    // unloading or reloading it, so the load count stays at 1.
    windows.moveTo(u"varyen"_s, u"varyen"_s, Leave::Unload, Pointer::Busy);
    QVERIFY(fixture::isVisible(windows, u"varyen"_s));
    QCOMPARE(loads, 1);
}

QTEST_MAIN(TestWindowRegistry)
#include "test_windowregistry.moc"
