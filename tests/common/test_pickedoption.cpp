// SPDX-License-Identifier: GPL-3.0-or-later
// An option's response comes the same by the mouse, the keyboard and the accessible actions
// that screen readers use.
#include "common/ui/controls.h"

#include "userinput.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace Qt::StringLiterals;

namespace {

// The ways of picking under test: a mouse click, the Space key, the Down arrow, the accessible
// toggle and press actions, and common::setSelected in code.
enum class Pick { Click, Space, Down, Toggle, Press, InCode };

// Two options in one window, each with an onPicked handler that counts its runs in its own slot of
// picks.
struct Options {
    Options()
    {
        a = common::makeOption(&window, u"a"_s, u"first"_s);
        b = common::makeOption(&window, u"b"_s, u"second"_s);
        // The options are placed apart, so that a click at half of a's height lands on a alone.
        a->setGeometry(10, 10, 200, 20);
        b->setGeometry(10, 40, 200, 20);
        common::onPicked(a, &window, [this] { ++picks[0]; });
        common::onPicked(b, &window, [this] { ++picks[1]; });
    }

    QWidget window;
    QRadioButton *a;
    QRadioButton *b;
    int picks[2] = {0, 0};
};

void doAction(QRadioButton *option, const QString &action)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(option);
    // On failure, QVERIFY returns from this helper only and records the failure; the action is
    // then not performed.
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(action);
}

} // namespace

Q_DECLARE_METATYPE(Pick)

class TestPickedOption : public QObject {
    Q_OBJECT

private slots:
    void eachWayOfPickingRunsTheHandlerOnce_data();
    void eachWayOfPickingRunsTheHandlerOnce();
};

void TestPickedOption::eachWayOfPickingRunsTheHandlerOnce_data()
{
    QTest::addColumn<Pick>("pick");
    QTest::addColumn<bool>("selectedBefore");
    QTest::addColumn<QString>("picked");
    QTest::newRow("a click") << Pick::Click << false << u"a"_s;
    QTest::newRow("a click on the option selected") << Pick::Click << true << u"a"_s;
    QTest::newRow("Space on the option selected") << Pick::Space << true << u"a"_s;
    // An arrow moves to the next option and selects it, as a click on it does.
    QTest::newRow("Down from the option selected") << Pick::Down << true << u"b"_s;
    QTest::newRow("the accessible toggle") << Pick::Toggle << false << u"a"_s;
    QTest::newRow("the accessible press") << Pick::Press << false << u"a"_s;
    QTest::newRow("the accessible press on the option selected") << Pick::Press << true << u"a"_s;
    QTest::newRow("selected in code") << Pick::InCode << false << u"a"_s;
}

void TestPickedOption::eachWayOfPickingRunsTheHandlerOnce()
{
    QFETCH(Pick, pick);
    QFETCH(bool, selectedBefore);
    QFETCH(QString, picked);
    Options options;
    options.window.show();
    QVERIFY(fixture::waitUntilActive(&options.window));
    if (selectedBefore) {
        // The check done as setup does not reach the handler, so the counts start at zero for the
        // pick under test.
        const QSignalBlocker quiet(options.a);
        options.a->setChecked(true);
    }
    // Focus goes to a, so Space and Down are handled by a.
    options.a->setFocus();

    switch (pick) {
    case Pick::Click:
        QTest::mouseClick(options.a, Qt::LeftButton, {}, QPoint(8, options.a->height() / 2));
        break;
    case Pick::Space:
        fixture::press(&options.window, Qt::Key_Space);
        break;
    case Pick::Down:
        fixture::press(&options.window, Qt::Key_Down);
        break;
    case Pick::Toggle:
        doAction(options.a, QAccessibleActionInterface::toggleAction());
        break;
    case Pick::Press:
        doAction(options.a, QAccessibleActionInterface::pressAction());
        break;
    case Pick::InCode:
        common::setSelected(options.a);
        break;
    }

    const int expected[2] = {picked == u"a"_s ? 1 : 0, picked == u"b"_s ? 1 : 0};
    // The accessible press clicks a moment later, as a button seen pressed.
    QTRY_COMPARE(options.picks[0] + options.picks[1], 1);
    QTest::qWait(150);
    QCOMPARE(options.picks[0], expected[0]);
    QCOMPARE(options.picks[1], expected[1]);
    // Looks the option up by its object name, "a" or "b", and checks that it ended up selected.
    QCOMPARE(options.window.findChild<QRadioButton *>(picked)->isChecked(), true);
}

QTEST_MAIN(TestPickedOption)
#include "test_pickedoption.moc"
