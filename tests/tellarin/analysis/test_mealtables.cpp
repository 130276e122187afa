// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisfixture.h"

#include "tellarin/analysis/mealtables.h"
#include "tellarin/analysis/yanalysis.h"

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::Run;

namespace {

// As these tests use them, options 1 to 4 stand for meals 1 to 4 and Option5 for no meal.
QRadioButton *option(const Run &program, int k)
{
    return program.control<QRadioButton>(window::yanalysis, u"Option%1"_s.arg(k));
}

// The meal the analysis window holds as chosen, which is 0 after Option5.
std::optional<int> chosenMeal(const Run &program)
{
    return program.windows->find<Yanalysis>(window::yanalysis)->mealno;
}

// Gives an empty string when the label is missing or hidden, so QString() means no message is
// shown.
QString mealMessage(const Run &program)
{
    auto *label = program.control<QLabel>(window::yanalysis, u"mealmessage"_s);
    return label && label->isVisible() ? label->text() : QString();
}

// Fills meal k up to the given count with rows that can be recognised afterwards.
void fillMeal(Run &program, int meal, int count)
{
    // Rows are numbered from 1. Each gets its number and a name holding that number, so a test can
    // tell an untouched row, such as "earlier food 100", from a new one.
    for (int row = 1; row <= count; ++row) {
        program.shared.meals.mealtab[std::size_t(meal)].at(row, col::number) = row;
        program.shared.meals.mealtab[std::size_t(meal)].at(row, col::name) = u"earlier food %1"_s.arg(row);
    }
    // The count is set directly after the rows, without going through the analysis window.
    program.shared.meals.mealcount[std::size_t(meal)] = count;
}

} // namespace

class TestMealTables : public QObject {
    Q_OBJECT

private slots:
    void okStoresTheFoodInItsMeal();
    void everyOptionClickCountsAFood();
    void optionThenIgnoreStoresNothing();
    void counterBoxListsTheMealsWithFoods();
    void summaryIsOfferedFromTheThirdFoodOfAMeal();
    void sameFoodConfirmedTwiceIsTwoRows();
    void waysOutOfTheWindow();
    void fullMealIsNotOffered();
    void mealFillingUpDuringOneAnalysisRefusesItsOption();
    void nothingIsAddedAfterTheEnd();
};

void TestMealTables::okStoresTheFoodInItsMeal()
{
    Run program;
    program.analyse(7, 150);
    // Clicking an option counts the food at once, before Command1 stores it.
    program.click(window::yanalysis, u"Option2"_s);
    QCOMPARE(program.shared.meals.mealcount[2], 1);
    QCOMPARE(chosenMeal(program), std::optional(2));
    QVERIFY(program.shown(window::yanalysis, u"Command1"_s));
    program.click(window::yanalysis, u"Command1"_s);

    const common::ValueTable &meal = program.shared.meals.mealtab[2];
    QCOMPARE(meal.at(1, col::number), common::Value(1));
    QCOMPARE(meal.at(1, col::name).toText(), u"Test food"_s);
    QCOMPARE(meal.at(1, col::servingtext).toText(), u"1 portion"_s);
    QCOMPARE(meal.at(1, col::avgserving).toNumber(), 150.0);
    QCOMPARE(meal.at(1, col::unit).toText(), u"g"_s);
    // Every nutrient column from kcal to vitaminc is copied from the working values of the
    // analysis.
    for (int column = col::kcal; column <= col::vitaminc; ++column)
        QCOMPARE(meal.at(1, column), program.shared.working.nutval[std::size_t(column)]);
    QCOMPARE(meal.at(1, col::protein).toNumber(), 4.7);
    // The shelf column and columns 7 and 8 are not filled.
    for (int column : {col::shelf, 7, 8})
        QVERIFY(meal.at(1, column).isEmpty());

    // The counter box lists each meal that has foods as "meal", its number, its count and "foods",
    // with double spaces and a trailing blank.
    QCOMPARE(program.lines(window::yanalysis, u"Picture12"_s), QStringList {u"meal 2  1  foods "_s});
    QVERIFY(program.shown(window::yanalysis, u"Picture12"_s));
    QVERIFY(!program.shown(window::yanalysis, u"Frame1"_s));
    QVERIFY(program.shown(window::yanalysis, u"Frame11"_s));
    QVERIFY(!program.shown(window::yanalysis, u"seemeals"_s));
    // The analysis stays on the screen.
    QCOMPARE(program.lines(window::yanalysis, u"Picture2"_s).size(), 39);
}

void TestMealTables::everyOptionClickCountsAFood()
{
    Run program;
    program.analyse(7, 150);
    program.click(window::yanalysis, u"Option1"_s);
    // Each option clicked counts a food in its meal, but only the last one chosen receives the
    // data on Command1.
    program.click(window::yanalysis, u"Option3"_s);
    program.click(window::yanalysis, u"Command1"_s);
    QCOMPARE(program.shared.meals.mealcount[1], 1);
    QCOMPARE(program.shared.meals.mealcount[3], 1);
    QCOMPARE(program.shared.meals.mealtab[3].at(1, col::name).toText(), u"Test food"_s);
    // Meal 1 has gained a row with nothing in it, which still counts as a food.
    for (int column = 1; column < col::count; ++column)
        QVERIFY(program.shared.meals.mealtab[1].at(1, column).isEmpty());
    QCOMPARE(program.lines(window::yanalysis, u"Picture12"_s),
             (QStringList {u"meal 1  1  foods "_s, u"meal 3  1  foods "_s}));
}

void TestMealTables::optionThenIgnoreStoresNothing()
{
    Run program;
    program.analyse(7, 150);
    program.click(window::yanalysis, u"Option2"_s);
    // Option5 sets the chosen meal to 0, but the count already added to meal 2 stays.
    program.click(window::yanalysis, u"Option5"_s);
    QCOMPARE(chosenMeal(program), std::optional(0));
    program.click(window::yanalysis, u"Command1"_s);
    QCOMPARE(program.shared.meals.mealcount[2], 1);
    QVERIFY(program.shared.meals.mealtab[2].at(1, col::name).isEmpty());
    // Confirming with no meal closes the analysis and returns to the browse window.
    QVERIFY(!fixture::isLoaded(*program.windows, window::yanalysis));
    QVERIFY(fixture::isVisible(*program.windows, window::a1browse));
}

void TestMealTables::counterBoxListsTheMealsWithFoods()
{
    Run program;
    program.addFood(7, 150, 4);
    program.addFood(12, 40, 1);
    // Meals are listed in meal order, not in the order foods were added.
    program.addFood(7, 100, 4);
    QCOMPARE(program.lines(window::yanalysis, u"Picture12"_s),
             (QStringList {u"meal 1  1  foods "_s, u"meal 4  2  foods "_s}));
}

void TestMealTables::summaryIsOfferedFromTheThirdFoodOfAMeal()
{
    Run program;
    // Two meals with two foods each do not offer the summary; the third food in meal 2 does.
    for (int meal : {1, 2, 1, 2}) {
        program.addFood(7, 150, meal);
        QVERIFY(!program.shown(window::yanalysis, u"seemeals"_s));
    }
    program.addFood(12, 40, 2);
    QVERIFY(program.shown(window::yanalysis, u"seemeals"_s));
}

void TestMealTables::sameFoodConfirmedTwiceIsTwoRows()
{
    Run program;
    program.addFood(7, 150, 1);
    program.addFood(7, 75, 1);
    QCOMPARE(program.shared.meals.mealcount[1], 2);
    QCOMPARE(program.shared.meals.mealtab[1].at(1, col::avgserving).toNumber(), 150.0);
    QCOMPARE(program.shared.meals.mealtab[1].at(2, col::avgserving).toNumber(), 75.0);
    QCOMPARE(program.shared.meals.mealtab[1].at(2, col::number), common::Value(2));
    // Half of the 375 kcal in 150 g is 187.5, and the value stored for 75 g is 187.
    QCOMPARE(program.shared.meals.mealtab[1].at(2, col::kcal).toNumber(), 187.0);
}

void TestMealTables::waysOutOfTheWindow()
{
    {
        Run program;
        program.addFood(7, 150, 1);
        // Command24 leads to the meat window, sets the aisle name, and unloads the analysis.
        program.click(window::yanalysis, u"Command24"_s);
        QVERIFY(fixture::isVisible(*program.windows, window::meatform));
        QVERIFY(!fixture::isLoaded(*program.windows, window::yanalysis));
        QCOMPARE(program.shared.walk.aislename, u"meat and poultry"_s);
    }
    {
        Run program;
        for (int n = 0; n < 3; ++n)
            program.addFood(7, 150, 1);
        // After three foods in meal 1, seemeals opens the meals window and unloads the analysis.
        program.click(window::yanalysis, u"seemeals"_s);
        QVERIFY(fixture::isVisible(*program.windows, window::ymeals));
        QVERIFY(!fixture::isLoaded(*program.windows, window::yanalysis));
    }
    {
        Run program;
        program.analyse(7, 150);
        // End shows the end window over the analysis, which stays visible.
        program.click(window::yanalysis, u"end"_s);
        QVERIFY(fixture::isVisible(*program.windows, window::zendform));
        QVERIFY(fixture::isVisible(*program.windows, window::yanalysis));
    }
}

void TestMealTables::fullMealIsNotOffered()
{
    Run program;
    // mealCapacity rows fill meal 1; the message puts the limit at 100 foods.
    fillMeal(program, 1, mealCapacity);
    program.analyse(7, 150);
    QVERIFY(!option(program, 1)->isEnabled());
    QVERIFY(option(program, 2)->isEnabled());
    QCOMPARE(mealMessage(program), u"Meal 1 is full: it already holds 100 foods."_s);

    // Even when selected by other means the option refuses.
    option(program, 1)->setChecked(true);
    // A setChecked call from code is undone, and the count does not rise.
    QVERIFY(!option(program, 1)->isChecked());
    QCOMPARE(program.shared.meals.mealcount[1], mealCapacity);
    QVERIFY(!program.shown(window::yanalysis, u"Command1"_s));

    // Another meal still takes the food, and the full meal's last row is left untouched.
    program.addToMeal(2);
    QCOMPARE(program.shared.meals.mealcount[2], 1);
    QCOMPARE(program.shared.meals.mealtab[2].at(1, col::name).toText(), u"Test food"_s);
    QCOMPARE(program.shared.meals.mealtab[1].at(100, col::name).toText(), u"earlier food 100"_s);
}

void TestMealTables::mealFillingUpDuringOneAnalysisRefusesItsOption()
{
    Run program;
    // Meal 1 is one short of full, so its option is enabled when the analysis opens.
    fillMeal(program, 1, mealCapacity - 1);
    program.analyse(7, 150);
    program.click(window::yanalysis, u"Option1"_s); // the 100th food
    program.click(window::yanalysis, u"Option2"_s);
    // Moving the choice to meal 2 does not give back meal 1's count, which stays at 100.
    QCOMPARE(program.shared.meals.mealcount[1], mealCapacity);
    // Meal 1 is now full, so clicking it again is refused.
    program.click(window::yanalysis, u"Option1"_s);

    // The choice of meal 2 stands; meal 1 keeps its count.
    QCOMPARE(program.shared.meals.mealcount[1], mealCapacity);
    QCOMPARE(chosenMeal(program), std::optional(2));
    QVERIFY(option(program, 2)->isChecked());
    QVERIFY(!option(program, 1)->isChecked());
    QVERIFY(!option(program, 1)->isEnabled());
    QCOMPARE(mealMessage(program), u"Meal 1 is full: it already holds 100 foods."_s);

    program.click(window::yanalysis, u"Command1"_s);
    QCOMPARE(program.shared.meals.mealtab[2].at(1, col::name).toText(), u"Test food"_s);
    QCOMPARE(program.shared.meals.mealtab[1].at(99, col::name).toText(), u"earlier food 99"_s);
    // Row 100 of meal 1 is counted but never filled.
    QVERIFY(program.shared.meals.mealtab[1].at(100, col::name).isEmpty());
    QCOMPARE(program.lines(window::yanalysis, u"Picture12"_s),
             (QStringList {u"meal 1  100  foods "_s, u"meal 2  1  foods "_s}));
}

void TestMealTables::nothingIsAddedAfterTheEnd()
{
    Run program;
    program.analyse(7, 150);
    program.click(window::yanalysis, u"Option2"_s);
    program.click(window::yanalysis, u"end"_s);
    // Ending sets resultsClosed once the meals are saved.
    QVERIFY(program.shared.meals.resultsClosed);
    // The export as written at the end, kept so the test can check later that nothing rewrites it.
    const QByteArray exported = fixture::readFile(program.shared.results.csvpath);

    // Reached in spite of the end window: the food is not stored and no count rises.
    program.click(window::yanalysis, u"Command1"_s);
    QVERIFY(program.shared.meals.mealtab[2].at(1, col::name).isEmpty());
    QCOMPARE(mealMessage(program),
             u"The meals have already been saved for the end of the program: no more foods "
             u"can be added to a meal."_s);
    option(program, 3)->setChecked(true);
    QCOMPARE(program.shared.meals.mealcount[3], 0);
    QVERIFY(!option(program, 3)->isChecked());
    QCOMPARE(fixture::readFile(program.shared.results.csvpath), exported);

    // A new analysis offers no meal at all.
    program.analyse(7, 150);
    // Meals 1 to 4 are disabled; only Option5, for no meal, stays enabled.
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!option(program, k)->isEnabled());
    QVERIFY(option(program, 5)->isEnabled());
}

QTEST_MAIN(TestMealTables)
#include "test_mealtables.moc"
