// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowwalksteps.h"

#include "../common/screenreader.h"
#include "analysis/analysisdata.h"

#include "common/ui/picturebox.h"

#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <functional>
#include <map>

using namespace quenby;
using namespace Qt::StringLiterals;

namespace {

// Walks to the step, doing what the map says once its window is active.
void walkDoing(fixture::Program &program, const QString &last, const std::map<QString, std::function<void()>> &atSteps)
{
    // Runs the matching action once for each step of the walk whose name is a key of the map.
    // Steps with no entry are walked through untouched, and the walk stops at the step named last.
    fixture::walkToStep(program, walk::walkThroughEveryWindow(), last, [&atSteps](const walk::Step &step) {
        if (const auto found = atSteps.find(step.what); found != atSteps.end())
            found->second();
    });
}

// A click of the pointer where a user clicks the button or the option.
void press(QAbstractButton *button)
{
    // A failed QVERIFY here returns only from this helper, so the caller goes on and the failure
    // is reported when the test ends.
    QVERIFY(button && button->isVisible());
    // Radio buttons are clicked 8 pixels from their left edge at half their height, and every
    // other button at its centre; a radio button 20 pixels high is clicked at (8, 10).
    const QPoint at = qobject_cast<QRadioButton *>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// Returns null when the widget has no accessible interface or that interface offers no table view.
QAccessibleTableInterface *tableOf(QWidget *list)
{
    QAccessibleInterface *iface = fixture::accessibleOf(list);
    return iface ? iface->tableInterface() : nullptr;
}

void toggleRow(QWidget *list, int row)
{
    // Toggles the row's first cell through its accessibility action, as a screen reader would,
    // rather than with the mouse.
    QAccessibleInterface *cell = tableOf(list)->cellAt(row, 0);
    QVERIFY(cell && cell->actionInterface());
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

} // namespace

// Drives the program through its accessibility interfaces and checks that names, selections and
// chart descriptions reach a screen reader.
class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void everyWindowNamesItsControlsThroughARun();
    void everyConversionPadNamesItsColumns();
    void rowsChosenByAScreenReaderGoOn();
    void analysesAndChartsAreReadAsText();
};

// Collects every fault before failing, so one run reports all unnamed or shared names across all
// windows instead of only the first.
void TestScreenReader::everyWindowNamesItsControlsThroughARun()
{
    fixture::Program program;
    QStringList faults;
    // Runs three fixture checks on the window shown at this moment and prefixes each fault with
    // the window's name.
    const auto check = [&](const QString &windowName) {
        const QWidget *window = program.windows->find(windowName);
        for (const QString &fault :
             fixture::namingFaults(window) + fixture::sharedNames(window) + fixture::unnamedBoxesAndLists(window))
            faults << windowName + u": "_s + fault;
    };
    // Giving the index of the final step walks the whole sequence, with each window checked as its
    // step is reached.
    fixture::walkTo(program, walk::walkThroughEveryWindow(), walk::walkThroughEveryWindow().size() - 1,
                    [&](const walk::Step &step) {
                        // Every step is checked first; the two steps below then change their
                        // window and check it again in its other state.
                        check(step.window);
                        // The examples of a class take the lower part of the diary for a while.
                        if (step.what == u"diary") {
                            // Pressed before the second check, and Command3 afterwards, so both
                            // states of the diary's lower part are checked.
                            press(program.control<QPushButton>(window::Activit, u"parex3"_s));
                            check(step.window);
                            press(program.control<QPushButton>(window::Activit, u"Command3"_s));
                        }
                        if (step.what == u"protein requirement") {
                            // The protein requirement window is checked again once Command2 has
                            // changed it.
                            press(program.control<QPushButton>(window::protreq, u"Command2"_s));
                            check(step.window);
                        }
                    });
    // The sources of a nutrient: its texts, its pictures and the foods found.
    for (const QString &name : {u"Option1"_s, u"chosennut"_s, u"Option20"_s, u"chosenrange"_s})
        press(program.control<QAbstractButton>(window::source, name));
    // The source window is checked only once, after all four controls have been pressed, once the
    // walk has finished.
    check(window::source);

    // The same fault can be found at several steps or twice in one step, so repeats are dropped
    // before reporting.
    faults.removeDuplicates();
    for (const QString &fault : std::as_const(faults))
        qWarning().noquote() << fault;
    // Each fault has already been printed as a warning, so the log shows what the failed check
    // refers to.
    QVERIFY(faults.isEmpty());
}

void TestScreenReader::everyConversionPadNamesItsColumns()
{
    fixture::Program program;
    // The walk stops at the conversion step with its window shown.
    fixture::walkToStep(program, walk::walkThroughEveryWindow(), u"conversion"_s);
    // A failure inside the walk returns only from the walk's own function, so the test stops here
    // instead of pressing controls that may not exist.
    if (QTest::currentTestFailed())
        return;
    QStringList faults;
    // Each pad in turn, confirmed by its own "OK".
    for (const auto &[open, confirm] :
         {std::pair {u"Command1"_s, u"Command2"_s}, std::pair {u"Command4"_s, u"Command3"_s},
          std::pair {u"Command5"_s, u"Command6"_s}}) {
        // Each pair opens a pad and then closes it with its own confirming button before the next
        // pair is opened, so only one pad's columns are checked at a time.
        press(program.control<QPushButton>(window::convert, open));
        const QWidget *window = program.windows->find(window::convert);
        faults << fixture::namingFaults(window) + fixture::sharedNames(window);
        press(program.control<QPushButton>(window::convert, confirm));
    }
    // The column's accessible name is checked word for word, apart from the fault lists.
    QCOMPARE(fixture::accessibleName(program.control<QWidget>(window::convert, u"stonetensColumn"_s)),
             u"tens of stones"_s);
    // Comparing with an empty list prints any faults found when the comparison fails.
    QCOMPARE(faults, QStringList());
}

void TestScreenReader::rowsChosenByAScreenReaderGoOn()
{
    fixture::Program program;
    // Run at the shelf step, with the analysis food list just filled.
    const auto foodList = [&program] {
        auto *list = program.control<QListWidget>(window::analyse, u"List1"_s);
        auto *foodOK = program.control<QPushButton>(window::analyse, u"foodOK"_s);
        auto *food = program.control<QLabel>(window::analyse, u"Label1"_s);
        QVERIFY(list && foodOK && food);
        QCOMPARE(fixture::accessibleName(list), u"foods"_s);
        // Filling the list on the load chose nothing.
        QVERIFY(!foodOK->isVisible());
        QAccessibleTableInterface *table = tableOf(list);
        // At least two rows are needed, because row 1 is chosen later.
        QVERIFY(table && table->rowCount() >= 2);

        toggleRow(list, 0);
        QVERIFY(foodOK->isVisible());
        // Row 0 is shown as food 1 in the label, so rows are counted from one there.
        QVERIFY2(food->text().startsWith(u"food  1 :"), qPrintable(food->text()));
        // "NO another food" leaves the row selected; chosen again, it offers "YES this food"
        // again, where a toggle that took the selection back would leave nothing to do.
        press(program.control<QPushButton>(window::analyse, u"another"_s));
        // The other choice hides the confirming button but keeps row 0 selected, so toggling the
        // same row again must show the button again.
        QVERIFY(!foodOK->isVisible());
        QVERIFY(table->isRowSelected(0));
        toggleRow(list, 0);
        QVERIFY(foodOK->isVisible());
        QVERIFY(table->isRowSelected(0));

        // Choosing row 1 through the table interface must update the label and replace the single
        // selection with row 1 alone.
        QVERIFY(table->selectRow(1));
        QVERIFY2(food->text().startsWith(u"food  2 :"), qPrintable(food->text()));
        QCOMPARE(table->selectedRows(), QList<int> {1});
    };
    // Run at the protein quality step, where two lists of the same foods each have their own
    // pictures.
    const auto proteinLists = [&program] {
        auto *first = program.control<QListWidget>(window::protq, u"List1"_s);
        auto *second = program.control<QListWidget>(window::protq, u"List2"_s);
        auto *firstLines = program.control<common::PictureBox>(window::protq, u"Picture1"_s);
        auto *firstChart = program.control<common::PictureBox>(window::protq, u"Picture4"_s);
        auto *mixture = program.control<common::PictureBox>(window::protq, u"Picture3"_s);
        auto *mixtureChart = program.control<common::PictureBox>(window::protq, u"Picture6"_s);
        QVERIFY(first && second && firstLines && firstChart && mixture && mixtureChart);
        // The two lists hold the same rows; their names tell them apart.
        QCOMPARE(fixture::accessibleName(first), u"first food"_s);
        QCOMPARE(fixture::accessibleName(second), u"second food"_s);
        // The first food's lines start empty and are filled only by choosing a row.
        QCOMPARE(firstLines->text(), QString());

        toggleRow(first, 2);
        QVERIFY(!firstLines->text().isEmpty());
        // The chart's accessible description, not its picture, carries the ratios.
        QVERIFY2(fixture::accessibleOf(firstChart)
                     ->text(QAccessible::Description)
                     .startsWith(u"each amino acid as a ratio of the requirement: "),
                 qPrintable(firstChart->description()));
        // The mixture is hidden until a row of the second list is also chosen.
        QVERIFY(!mixture->isVisible());
        QVERIFY(tableOf(second)->selectRow(4));
        QVERIFY(mixture->isVisible());
        QVERIFY(!fixture::accessibleText(mixture).isEmpty());
        QVERIFY(!mixtureChart->description().isEmpty());
    };
    // The walk ends at the protein quality step, so both actions run before the program is closed.
    walkDoing(program, u"protein quality"_s, {{u"shelf"_s, foodList}, {u"protein quality"_s, proteinLists}});
}

void TestScreenReader::analysesAndChartsAreReadAsText()
{
    // The food the walk analyses has energy, fats and vitamins to chart.
    fixture::Program program(
        fixture::compositionFile({analysisfixture::richFoodRecord(1), fixture::food(2), fixture::food(3)}));
    // The same checks are made on the food analysis window and on the meal analysis window.
    const auto analysis = [&program](const QString &window) {
        for (const QString &name : {u"Picture1"_s, u"Picture2"_s}) {
            auto *picture = program.control<common::PictureBox>(window, name);
            QVERIFY(picture && picture->isVisible());
            QVERIFY(!picture->text().isEmpty());
            // The lines as the window shows them, one line of text to a row.
            QCOMPARE(fixture::accessibleText(picture), picture->text());
        }
        // The energy chart's description must give the share of each source as text, such as
        // protein followed by carbohydrate.
        const QString energy = fixture::accessibleOf(program.control<common::PictureBox>(window, u"Picture1"_s))
                                   ->text(QAccessible::Description);
        QVERIFY2(energy.startsWith(u"energy from protein "), qPrintable(energy));
        QVERIFY2(energy.contains(u" %, carbohydrate "), qPrintable(energy));
        const QString bars = fixture::accessibleOf(program.control<common::PictureBox>(window, u"Picture2"_s))
                                 ->text(QAccessible::Description);
        QVERIFY2(bars.startsWith(u"vitamin A "), qPrintable(bars));
    };
    walkDoing(program, u"time entry"_s,
              {{u"analysis"_s, [&] { analysis(window::analyse); }},
               {u"meal analysed"_s, [&] { analysis(window::seemeal); }}});
    // A failure inside a walk action returns only from that action, so the test stops here.
    if (QTest::currentTestFailed())
        return;

    // More than a day refused: the refusal is told, and read.
    auto *refusal = program.control<common::PictureBox>(window::Activit, u"Picture2"_s);
    QVERIFY(refusal);
    // The spy is connected before the presses, so the emission that follows them is counted.
    QSignalSpy told(refusal, &common::PictureBox::spokenChanged);
    for (const QString &name : {u"Option3"_s, u"Option13"_s, u"settime"_s})
        press(program.control<QAbstractButton>(window::Activit, name));
    QVERIFY(refusal->isVisible());
    // Waits, with QTRY_COMPARE's default timeout, until the refusal has been spoken exactly once.
    QTRY_COMPARE(told.count(), 1);
    // The spoken text is what an accessibility client reads from the picture.
    QCOMPARE(fixture::accessibleText(refusal), u"There are only 24 hours in a day"_s);
}

QTEST_MAIN(TestScreenReader)
#include "test_screenreader.moc"
