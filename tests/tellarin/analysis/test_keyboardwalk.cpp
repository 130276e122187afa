// SPDX-License-Identifier: GPL-3.0-or-later
// Tellarin by the keyboard alone: Tab, Shift+Tab, Space, Return, Enter and the arrows.
#include "analysisfixture.h"

#include "../../common/keyboard.h"
#include "../../common/userinput.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::Run;

using Keyboard = fixture::Keyboard<fixture::Program>;

// Each slot drives the windows with key presses or accessibility actions, starting from a Program
// or a Run and checking focus and visibility after each step.
class TestKeyboardWalk : public QObject {
    Q_OBJECT

private slots:
    void fromTheStartToASavedSummaryAndTheEnd();
    void returnAndEnterPressTheFocusedButton_data();
    void returnAndEnterPressTheFocusedButton();
    void aReferenceOptionAnswersItsAccessibleActionsAsAClick_data();
    void aReferenceOptionAnswersItsAccessibleActionsAsAClick();
};

// Every step checks where the focus sits before the next key, so a change in tab order or default
// focus fails at the first step it touches.
void TestKeyboardWalk::fromTheStartToASavedSummaryAndTheEnd()
{
    fixture::Program program(analysisfixture::standardFoods());
    Keyboard keys(program);
    program.start();

    // The choice of reference values, offered once the food file is read.
    QCOMPARE(keys.focus(window::a1browse), u"Option1"_s);
    keys.press(window::a1browse, Qt::Key_Space); // US / Canadian Daily Values
    QCOMPARE(program.shared.foods.refset, ReferenceSet::DailyValues);
    keys.press(window::a1browse, Qt::Key_Tab);
    QCOMPARE(keys.focus(window::a1browse), u"Command1"_s);
    keys.press(window::a1browse, Qt::Key_Return);
    // QTRY_COMPARE retries until its timeout, since the focus may move only after the key press
    // returns.
    QTRY_COMPARE(keys.focus(window::a1browse), u"greengrocery"_s);

    // Three foods into meal 1, the first from the main aisle, the others by the shortcuts.
    const QStringList foods {u"0007 Test food"_s, u"0012 Lacking food"_s, u"0007 Test food"_s};
    // The first food is reached from the browse window's dairy button, the next two from the
    // analysis window's Command23 shortcut; either way the dairy form opens with command1 focused.
    for (int n = 0; n < foods.size(); ++n) {
        const QString from = n == 0 ? window::a1browse : window::yanalysis;
        QVERIFY(keys.tabTo(from, n == 0 ? u"dairy"_s : u"Command23"_s));
        keys.press(from, Qt::Key_Space);
        QCOMPARE(keys.focus(window::dairyform), u"command1"_s);
        QVERIFY(keys.tabTo(window::dairyform, u"Command11"_s)); // cheese
        keys.press(window::dairyform, Qt::Key_Space);

        QCOMPARE(keys.focus(window::xselection), u"List1"_s);
        // The first arrow picks the first food, the next one the one below.
        keys.press(window::xselection, Qt::Key_Down);
        // Test food is first in the cheese list and the lacking food below it, so one Down reaches
        // the first and a second Down the other.
        if (foods[n] != u"0007 Test food"_s)
            keys.press(window::xselection, Qt::Key_Down);
        // mid(5) drops the "0007 " number prefix, leaving the food's name.
        QCOMPARE(program.shared.current.foodname.toText(), foods[n].mid(5));
        keys.press(window::xselection, Qt::Key_Tab);
        QCOMPARE(keys.focus(window::xselection), u"thisfood"_s);
        keys.press(window::xselection, Qt::Key_Return);
        QTRY_COMPARE(keys.focus(window::xselection), u"avserving"_s);
        // Past the other amount and back.
        keys.press(window::xselection, Qt::Key_Tab);
        QCOMPARE(keys.focus(window::xselection), u"serving"_s);
        keys.press(window::xselection, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(keys.focus(window::xselection), u"avserving"_s);
        keys.press(window::xselection, Qt::Key_Return);

        QCOMPARE(keys.focus(window::yanalysis), u"Option1"_s);
        keys.press(window::yanalysis, Qt::Key_Space); // meal 1
        keys.press(window::yanalysis, Qt::Key_Tab);
        QCOMPARE(keys.focus(window::yanalysis), u"Command1"_s);
        // Key_Enter here and Key_Return elsewhere, so both keys are used to press a button.
        keys.press(window::yanalysis, Qt::Key_Enter);
        // On to the next food by the shortcuts, until the meals' summary is offered.
        QTRY_COMPARE(keys.focus(window::yanalysis), n + 1 < foods.size() ? u"Command20"_s : u"seemeals"_s);
        QCOMPARE(int(program.shared.meals.mealcount[1]), n + 1);
    }

    // Return presses seemeals, which the last pass left focused.
    keys.press(window::yanalysis, Qt::Key_Return);
    QCOMPARE(keys.focus(window::ymeals), u"Option1"_s);
    keys.press(window::ymeals, Qt::Key_Space);
    keys.press(window::ymeals, Qt::Key_Tab);
    QCOMPARE(keys.focus(window::ymeals), u"Command1"_s);
    keys.press(window::ymeals, Qt::Key_Return);
    QTRY_COMPARE(keys.focus(window::ymeals), u"savethese"_s);
    keys.press(window::ymeals, Qt::Key_Return);
    QTRY_VERIFY(!program.control<QPushButton>(window::ymeals, u"savethese"_s)->isVisible());
    QCOMPARE(keys.focus(window::ymeals), u"seemeals"_s);
    const QString saved = QString::fromUtf8(fixture::readFile(program.shared.results.txtpath));
    // Only the start of the saved text is checked; its first 80 characters are shown on failure.
    QVERIFY2(saved.startsWith(u"meal 1  :  3 foods added\n"_s), qPrintable(saved.left(80)));

    QVERIFY(keys.tabTo(window::ymeals, u"end"_s));
    keys.press(window::ymeals, Qt::Key_Space);
    // The end form opens with Command1 focused but nothing is pressed there, so the program has
    // not quit.
    QCOMPARE(keys.focus(window::zendform), u"Command1"_s);
    QCOMPARE(program.quits, 0);
}

// Four rows for each of Return and Enter: the window and control to focus, the key, and the window
// and control that must then appear.
void TestKeyboardWalk::returnAndEnterPressTheFocusedButton_data()
{
    fixture::addKeyPressColumns();
    for (const auto &[key, word] : fixture::returnAndEnter) {
        QTest::addRow("%s on a meal option", word)
            << window::yanalysis << u"Option2"_s << int(key) << window::yanalysis << u"Command1"_s;
        QTest::addRow("%s on the meal OK", word)
            << window::yanalysis << u"Command1"_s << int(key) << window::yanalysis << u"Frame11"_s;
        QTest::addRow("%s on a shortcut", word)
            << window::yanalysis << u"Command23"_s << int(key) << window::dairyform << u"command1"_s;
        QTest::addRow("%s on a shelf button", word)
            << window::dairyform << u"Command11"_s << int(key) << window::xselection << u"List1"_s;
    }
}

// Brings the analysis window to the state each row needs: Option2 clicked first unless it is the
// control under test, Command1 for the shortcut and shelf rows, and Command23 to open the dairy
// form for the shelf row. The target must be hidden before the key and visible after.
void TestKeyboardWalk::returnAndEnterPressTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, then);
    QFETCH(QString, shown);
    Run program;
    program.analyse(7, 150);
    if (control != u"Option2"_s)
        program.click(window::yanalysis, u"Option2"_s);
    if (control == u"Command23"_s || window == window::dairyform)
        program.click(window::yanalysis, u"Command1"_s);
    if (window == window::dairyform)
        program.click(window::yanalysis, u"Command23"_s);
    Keyboard keys(program);
    // qobject_cast yields null when the named child is not a button, which the next check catches.
    auto *button = qobject_cast<QAbstractButton *>(keys.front(window)->findChild<QWidget *>(control));
    QVERIFY(button && button->isVisible());
    button->setFocus();
    QVERIFY(!program.shown(then, shown));
    keys.press(window, Qt::Key(key));
    QTRY_VERIFY(program.shown(then, shown));
}

void TestKeyboardWalk::aReferenceOptionAnswersItsAccessibleActionsAsAClick_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("press") << QAccessibleActionInterface::pressAction();
}

// Either accessible action on Option2 must select the EU RDA and reveal the OK, which is hidden
// until a reference set is chosen; toggle must be offered even in the row that performs press.
void TestKeyboardWalk::aReferenceOptionAnswersItsAccessibleActionsAsAClick()
{
    QFETCH(QString, action);
    fixture::Program program(analysisfixture::standardFoods());
    program.start();
    QVERIFY(fixture::waitUntilActive(program.windows->find(window::a1browse)));
    auto *option = program.control<QRadioButton>(window::a1browse, u"Option2"_s);
    auto *ok = program.control<QPushButton>(window::a1browse, u"Command1"_s);
    QVERIFY(option && ok && !ok->isVisible());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(option);
    QVERIFY(accessible && accessible->actionInterface());
    QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    accessible->actionInterface()->doAction(action);
    QTRY_VERIFY(ok->isVisible());
    QCOMPARE(program.shared.foods.refset, ReferenceSet::EuRda);
    // The OK, pressed as a screen reader does, shows the aisles.
    QAccessible::queryAccessibleInterface(ok)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(program.control<QPushButton>(window::a1browse, u"greengrocery"_s)->isVisible());
}

QTEST_MAIN(TestKeyboardWalk)
#include "test_keyboardwalk.moc"
