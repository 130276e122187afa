#include "common/ui/windowregistry.h"

#include <QCloseEvent>
#include <QTest>

using namespace common;

namespace {

// A window that counts its loads, as the windows of the programs run their Form_Load.
class CountingForm : public Form {
public:
    CountingForm(WindowRegistry &windows, const QString &name, int &loads)
        : Form(windows, name, QStringLiteral("Caption")), m_loads(loads)
    {
    }
    void Form_Load() override { ++m_loads; }

private:
    int &m_loads;
};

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
};

void TestWindowRegistry::showLoadsOnceThenOnlyShows()
{
    WindowRegistry windows;
    int loads = 0;
    windows.define(QStringLiteral("a1browse"),
                   [&] { return new CountingForm(windows, QStringLiteral("a1browse"), loads); });
    Form *form = windows.show(QStringLiteral("a1browse"));
    QVERIFY(form);
    QCOMPARE(loads, 1);
    QCOMPARE(form->objectName(), QStringLiteral("a1browse"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Caption"));
    QVERIFY(form->isVisible());
    QVERIFY(form->windowState() & Qt::WindowMaximized);
    QCOMPARE(windows.show(QStringLiteral("a1browse")), form);
    QCOMPARE(loads, 1);
    QCOMPARE(windows.visibleNames(), QStringList{QStringLiteral("a1browse")});
}

void TestWindowRegistry::unloadedWindowLoadsAfresh()
{
    WindowRegistry windows;
    int loads = 0;
    windows.define(QStringLiteral("xselection"),
                   [&] { return new CountingForm(windows, QStringLiteral("xselection"), loads); });
    QPointer<Form> first = windows.show(QStringLiteral("xselection"));
    windows.unload(QStringLiteral("xselection"));
    QVERIFY(!windows.isLoaded(QStringLiteral("xselection")));
    QVERIFY(!first->isVisible());
    flushDeletes();
    QVERIFY(first.isNull());
    Form *second = windows.show(QStringLiteral("xselection"));
    QCOMPARE(loads, 2);
    QVERIFY(second->isVisible());
}

void TestWindowRegistry::hideKeepsTheWindowLoaded()
{
    WindowRegistry windows;
    int loads = 0;
    windows.define(QStringLiteral("Form1"), [&] { return new CountingForm(windows, QStringLiteral("Form1"), loads); });
    Form *form = windows.show(QStringLiteral("Form1"));
    windows.hide(QStringLiteral("Form1"));
    QVERIFY(windows.isLoaded(QStringLiteral("Form1")));
    QVERIFY(!windows.isVisible(QStringLiteral("Form1")));
    QCOMPARE(windows.show(QStringLiteral("Form1")), form);
    QCOMPARE(loads, 1);
}

void TestWindowRegistry::unloadFromInsideItsOwnHandlerIsSafe()
{
    WindowRegistry windows;
    int loads = 0;
    windows.define(QStringLiteral("next"), [&] { return new CountingForm(windows, QStringLiteral("next"), loads); });
    windows.define(QStringLiteral("shelf"), [&] { return new CountingForm(windows, QStringLiteral("shelf"), loads); });
    Form *shelf = windows.show(QStringLiteral("shelf"));
    // As a handler does: show the next window, then unload its own, then touch itself.
    windows.show(QStringLiteral("next"));
    windows.unload(QStringLiteral("shelf"));
    shelf->setWindowTitle(QStringLiteral("still alive until the event loop runs"));
    QCOMPARE(windows.visibleNames(), QStringList{QStringLiteral("next")});
    flushDeletes();
}

void TestWindowRegistry::closeBoxFollowsTheCloseHandler()
{
    WindowRegistry windows;
    int loads = 0;
    QStringList asked;
    windows.define(QStringLiteral("aisle"), [&] { return new CountingForm(windows, QStringLiteral("aisle"), loads); });
    windows.setCloseHandler([&](Form &form) {
        asked.append(form.objectName());
        return false;
    });
    Form *form = windows.show(QStringLiteral("aisle"));
    QVERIFY(!form->close());
    QCOMPARE(asked, QStringList{QStringLiteral("aisle")});
    QVERIFY(form->isVisible());

    windows.setCloseHandler({});
    form->close();
    QVERIFY(!windows.isLoaded(QStringLiteral("aisle")));
    flushDeletes();
}

void TestWindowRegistry::endProgramRunsTheQuitFunction()
{
    WindowRegistry windows;
    int loads = 0;
    int quits = 0;
    windows.setQuitFunction([&] { ++quits; });
    windows.define(QStringLiteral("zendform"), [&] { return new CountingForm(windows, QStringLiteral("zendform"), loads); });
    windows.show(QStringLiteral("zendform"));
    windows.endProgram();
    windows.endProgram();
    QCOMPARE(quits, 1);
    QVERIFY(windows.isEnding());
    QVERIFY(windows.visibleNames().isEmpty());
}

void TestWindowRegistry::unknownNameIsRefusedQuietly()
{
    WindowRegistry windows;
    QTest::ignoreMessage(QtWarningMsg, "No window is defined under the name nowhere");
    QCOMPARE(windows.show(QStringLiteral("nowhere")), nullptr);
}

QTEST_MAIN(TestWindowRegistry)
#include "test_windowregistry.moc"
