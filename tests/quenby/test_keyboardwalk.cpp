// SPDX-License-Identifier: GPL-3.0-or-later
// Quenby by the keyboard alone: Tab, Shift+Tab, Space, Return, Enter and the arrows.
#include "quenbyfixture.h"

#include "quenby/energy/personkind.h"
#include "quenby/windownames.h"

#include "../common/keyboard.h"
#include "../common/userinput.h"

using namespace quenby;
using namespace Qt::StringLiterals;

using Keyboard = fixture::Keyboard<fixture::Program>;

// Each test builds its own fixture::Program, so no window, focus or shared value carries over from
// one test, or one data row, to the next.
class TestKeyboardWalk : public QObject {
    Q_OBJECT

private slots:
    // One walk from start-up to a meal and a changed person, driven by key presses alone. The
    // focus is checked before each next key, so a change in the tab order fails at the step where
    // it happens, not at the end.
    void fromTheDatabaseToAMealAndAPerson();
    // One row per key in fixture::returnAndEnter and per button: a study button, a pad's digit,
    // the number's OK and a supermarket section.
    void returnAndEnterPressTheFocusedButton_data();
    void returnAndEnterPressTheFocusedButton();
};

void TestKeyboardWalk::fromTheDatabaseToAMealAndAPerson()
{
    fixture::Program program;
    Keyboard keys(program);
    program.start();

    // The two start-up choices; the way out stays last.
    QCOMPARE(keys.focus(window::Form1), u"Option1"_s);
    // Space selects the focused Option1, and selecting it is enough to set the database choice,
    // with no OK yet.
    keys.press(window::Form1, Qt::Key_Space);
    QCOMPARE(program.shared.dbchoice, Database::foods856);
    // Tab from the chosen option reaches Command4, the OK that a database choice shows.
    keys.press(window::Form1, Qt::Key_Tab);
    QCOMPARE(keys.focus(window::Form1), u"Command4"_s);
    // A further Tab reaches Command1, "End the program", so the way out follows the OK in the
    // chain.
    keys.press(window::Form1, Qt::Key_Tab);
    QCOMPARE(keys.focus(window::Form1), u"Command1"_s);
    // Shift+Tab goes back to Command4, and Return presses it. That swaps the database frame for
    // the reference frame, whose first option, Option3, takes the focus once the press has been
    // handled; hence QTRY_COMPARE.
    keys.press(window::Form1, Qt::Key_Tab, Qt::ShiftModifier);
    keys.press(window::Form1, Qt::Key_Return);
    QTRY_COMPARE(keys.focus(window::Form1), u"Option3"_s);
    // Space picks Option3, the UK set, which shows Command5, the second OK; Tab then reaches it.
    keys.press(window::Form1, Qt::Key_Space);
    keys.press(window::Form1, Qt::Key_Tab);
    QCOMPARE(keys.focus(window::Form1), u"Command5"_s);
    // Return on the second OK reads the data files, and the focus moves to goactivity only after
    // the load.
    keys.press(window::Form1, Qt::Key_Return);
    QTRY_COMPARE(keys.focus(window::Form1), u"goactivity"_s);
    // The fixture's default composition file holds 3 foods, as the main window's label also tells.
    QCOMPARE(int(program.shared.foodcount), 3);

    // Food 2 by its number: the pad's columns start at 0, and an arrow moves the digit.
    QVERIFY(keys.tabTo(window::Form1, u"addbyno"_s));
    // Space on addbyno opens the addfood window with its first digit focused.
    keys.press(window::Form1, Qt::Key_Space);
    // Tab moves from pad to pad, not from digit to digit. The pads' buttons start at Option1 for
    // hundreds, Option11 for tens and Option21 for units, and Tab lands on each pad's digit 0.
    QCOMPARE(keys.focus(window::addfood), u"Option1"_s); // hundreds: 0
    keys.press(window::addfood, Qt::Key_Tab);
    QCOMPARE(keys.focus(window::addfood), u"Option11"_s); // tens: 0
    keys.press(window::addfood, Qt::Key_Tab);
    QCOMPARE(keys.focus(window::addfood), u"Option21"_s); // units: 0
    // Two Down arrows move within the units pad from Option21 (0) to Option23 (2), so the number
    // reads 002.
    keys.press(window::addfood, Qt::Key_Down);
    keys.press(window::addfood, Qt::Key_Down);
    QCOMPARE(keys.focus(window::addfood), u"Option23"_s);
    keys.press(window::addfood, Qt::Key_Tab);
    QCOMPARE(keys.focus(window::addfood), u"OK"_s);
    // Return on OK takes the number 002 as food 2.
    keys.press(window::addfood, Qt::Key_Return);
    QCOMPARE(int(program.shared.chosenfood), 2);
    // Tab from OK reaches goanalyse, and Return on it opens the analyse window with useaverage
    // focused.
    keys.press(window::addfood, Qt::Key_Tab);
    QCOMPARE(keys.focus(window::addfood), u"goanalyse"_s);
    keys.press(window::addfood, Qt::Key_Return);

    // Its average serving, confirmed, into meal 1.
    QCOMPARE(keys.focus(window::analyse), u"useaverage"_s);
    // Return takes the average serving, then yesamount confirms it. Each press moves the focus
    // only after it is handled, so both checks wait with QTRY_COMPARE.
    keys.press(window::analyse, Qt::Key_Return);
    QTRY_COMPARE(keys.focus(window::analyse), u"yesamount"_s);
    keys.press(window::analyse, Qt::Key_Return);
    QTRY_COMPARE(keys.focus(window::analyse), u"Option1"_s);
    // Space picks meal 1. The keypad Enter on addtomeal then shows that Enter presses a button as
    // Return does.
    keys.press(window::analyse, Qt::Key_Space);
    keys.press(window::analyse, Qt::Key_Tab);
    QCOMPARE(keys.focus(window::analyse), u"addtomeal"_s);
    keys.press(window::analyse, Qt::Key_Enter);
    QTRY_COMPARE(keys.focus(window::analyse), u"seetotal"_s);
    // One food counted in row 1 of the meal totals means the serving went into meal 1.
    QCOMPARE(std::as_const(program.shared.mealtot).at(1, col::nfoods).toNumber(), 1.0);

    // Back on the main window, the studies come first again.
    QVERIFY(keys.tabTo(window::analyse, u"gomain"_s));
    // Space on gomain returns to the main window, where the focus is on goactivity, not on the
    // first study button.
    keys.press(window::analyse, Qt::Key_Space);
    QCOMPARE(keys.focus(window::Form1), u"goactivity"_s);
    keys.press(window::Form1, Qt::Key_Return);

    // Another person: a woman of 35, 173 cm and 66 kg.
    QCOMPARE(keys.focus(window::person), u"changepers"_s);
    // Return on changepers shows the person's pads and puts the focus on convertit.
    keys.press(window::person, Qt::Key_Return);
    QTRY_COMPARE(keys.focus(window::person), u"convertit"_s);
    // Each step is the button that Tab must reach and the key then pressed there; Tab means the
    // digit is left as it is. Tab lands on the button showing the current value, so from the
    // defaults 25, 172 and 67: age tens 2 becomes 3 (35), height units 2 becomes 3 (173) and
    // weight units 7 becomes 6 (66).
    const struct {
        QString focus;
        Qt::Key key;
    } steps[] = {
        {u"Option4"_s, Qt::Key_Up}, // man -> woman
        {u"Option7"_s, Qt::Key_Down}, // age tens: 2 -> 3
        {u"Option20"_s, Qt::Key_Tab}, // age units: 5
        {u"Option26"_s, Qt::Key_Tab}, // height hundreds: 1
        {u"Option35"_s, Qt::Key_Tab}, // height tens: 7
        {u"Option40"_s, Qt::Key_Down}, // height units: 2 -> 3
        {u"Option48"_s, Qt::Key_Tab}, // weight hundreds: 0
        {u"Option56"_s, Qt::Key_Tab}, // weight tens: 6
        {u"Option67"_s, Qt::Key_Up}, // weight units: 7 -> 6
    };
    // Tab comes before the check, so each step is reached from the previous pad, starting at
    // convertit.
    for (const auto &step : steps) {
        keys.press(window::person, Qt::Key_Tab);
        QCOMPARE(keys.focus(window::person), step.focus);
        if (step.key != Qt::Key_Tab)
            keys.press(window::person, step.key);
    }
    // OK comes after the pads.
    keys.press(window::person, Qt::Key_Tab);
    QCOMPARE(keys.focus(window::person), u"Command2"_s);
    keys.press(window::person, Qt::Key_Return);
    QTRY_COMPARE(keys.focus(window::person), u"changepers"_s);
    // The record must hold what the arrows set, not the defaults.
    const PersonRecord &person = program.shared.person;
    QCOMPARE(person.persontype, PersonKind::woman);
    QCOMPARE(int(person.age), 35);
    QCOMPARE(int(person.height), 173);
    QCOMPARE(person.weight.kg(), 66.0);
}

// Columns: the window the row starts in, the button focused there, the key, the window expected
// after the press and the control that must then be shown. An empty control marks a digit, which
// is only checked.
void TestKeyboardWalk::returnAndEnterPressTheFocusedButton_data()
{
    fixture::addKeyPressColumns();
    for (const auto &[key, word] : fixture::returnAndEnter) {
        // Pressing a study button opens its window, shown here by addfood's OK.
        QTest::addRow("%s on a study button", word)
            << window::Form1 << u"addbyno"_s << int(key) << window::addfood << u"OK"_s;
        // A digit shows nothing; it is taken.
        QTest::addRow("%s on a pad's digit", word)
            << window::addfood << u"Option22"_s << int(key) << window::addfood << QString();
        // On OK the number is accepted, and addfood then shows goanalyse.
        QTest::addRow("%s on the number's OK", word)
            << window::addfood << u"OK"_s << int(key) << window::addfood << u"goanalyse"_s;
        // A section button opens its section's window, here the fish window with its goback.
        QTest::addRow("%s on a section of the supermarket", word)
            << window::browse1 << u"gofish"_s << int(key) << window::fish << u"goback"_s;
    }
}

void TestKeyboardWalk::returnAndEnterPressTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, then);
    QFETCH(QString, shown);
    fixture::Program program;
    // load() goes past the start-up choices, so the study buttons are shown.
    program.load();
    // The start window is reached by clicks, so only the last key press goes through the keyboard.
    if (window == window::addfood)
        program.click(window::Form1, u"addbyno"_s);
    if (window == window::browse1)
        program.click(window::Form1, u"gobrowse"_s);
    // For the OK rows, units digit 1 is picked by a click first, so there is a number to accept.
    if (control == u"OK"_s)
        program.click(window::addfood, u"Option22"_s);
    Keyboard keys(program);
    // The control must be a visible button in the window's front form. The focus is set directly,
    // so only the one key press is under test.
    auto *button = qobject_cast<QAbstractButton *>(keys.front(window)->findChild<QWidget *>(control));
    QVERIFY(button && button->isVisible());
    button->setFocus();
    keys.press(window, Qt::Key(key));
    // For a digit, the key must check the button and open nothing. Clicking OK then gives food 1,
    // proving it was units digit 1 that the key selected.
    if (shown.isEmpty()) {
        QVERIFY(button->isChecked());
        program.click(window::addfood, u"OK"_s);
        QCOMPARE(int(program.shared.chosenfood), 1);
        return;
    }
    // find(then) is tested first, so control() is not asked of a window that is not made yet;
    // QTRY_VERIFY retries until the control shows.
    QTRY_VERIFY(program.windows->find(then) && program.control<QWidget>(then, shown)->isVisible());
}

QTEST_MAIN(TestKeyboardWalk)
#include "test_keyboardwalk.moc"
