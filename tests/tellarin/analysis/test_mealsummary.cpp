// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisfixture.h"
#include "expectedlisting.h"

#include "tellarin/analysis/ymeals.h"

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::expectedListing;
using analysisfixture::expectedPercentages;
using analysisfixture::ListingOf;
using analysisfixture::Run;

namespace {

// Meal 2: 150 g of the test food and 40 g of the lacking food, summed by hand; the
// values the lacking food does not have are left out.
const QStringList summaryListing = expectedListing(ListingOf::MealTwo);
// Both percentage listings are built for meal 2: one for the daily values with its title and "
// %DV" suffix, the other for the EU labelling RDA with " %RDA".
const QStringList summaryDailyValues =
    expectedPercentages(ListingOf::MealTwo, ReferenceSet::DailyValues, u"%of Daily Value"_s, u" %DV"_s);
const QStringList summaryRda =
    expectedPercentages(ListingOf::MealTwo, ReferenceSet::EuRda, u"%of EU labelling RDA"_s, u" %RDA"_s);

// A program whose meal 2 holds the two foods above and is summarised.
void summariseMealTwo(Run &program)
{
    // Meal 2 gets its two foods, then meal 1 gets three servings of the test food. Meal 2's totals
    // must leave meal 1's rows out, giving 415 kcal with no share of meal 1's 1125.
    program.addFood(7, 150, 2);
    program.addFood(12, 40, 2);
    program.addFood(7, 150, 1);
    program.addFood(7, 150, 1);
    program.addFood(7, 150, 1);
    program.toSummary();
    program.summarise(2);
}

} // namespace

class TestMealSummary : public QObject {
    Q_OBJECT

private slots:
    void onlyMealsOfTwoOrMoreFoodsAreOffered();
    void summaryOfAMeal_data();
    void summaryOfAMeal();
    void workingValuesHoldTheTotals();
    void totalsOfFoodsLackingValues();
    void rowCountedButNeverFilled();
    void clearingShowsTheSameTotalsAgain();
    void shortcutAndEnd();
};

void TestMealSummary::onlyMealsOfTwoOrMoreFoodsAreOffered()
{
    Run program;
    // Meal 2 ends with two foods, meal 4 with one and meal 3 with three, while meal 1 stays empty.
    program.addFood(7, 150, 2);
    program.addFood(7, 150, 2);
    program.addFood(7, 150, 4);
    for (int n = 0; n < 3; ++n)
        program.addFood(12, 40, 3);
    program.toSummary();
    // Only meals 2 and 3 are offered: meal 1 has no food and meal 4 has only one.
    QVERIFY(!program.shown(window::ymeals, u"Option1"_s));
    QVERIFY(program.shown(window::ymeals, u"Option2"_s));
    QVERIFY(program.shown(window::ymeals, u"Option3"_s));
    QVERIFY(!program.shown(window::ymeals, u"Option4"_s));
    QCOMPARE(program.control<QRadioButton>(window::ymeals, u"Option3"_s)->text(), u"see meal 3"_s);
    // Until a meal is chosen, its button, the save and clear buttons and the percentage boxes stay
    // hidden, and the listing stays empty.
    QVERIFY(!program.shown(window::ymeals, u"Command1"_s));
    QVERIFY(!program.shown(window::ymeals, u"savethese"_s));
    QVERIFY(!program.shown(window::ymeals, u"seemeals"_s));
    QVERIFY(!program.shown(window::ymeals, u"Picture4"_s));
    QVERIFY(!program.shown(window::ymeals, u"Picture5"_s));
    QVERIFY(program.shown(window::ymeals, u"Frame11"_s));
    QCOMPARE(program.lines(window::ymeals, u"Picture2"_s), QStringList());

    program.click(window::ymeals, u"Option3"_s);
    // Choosing a meal sets mealno to its number and summarycount to its food count, 3 for meal 3.
    QCOMPARE(program.windows->find<Ymeals>(window::ymeals)->mealno, 3);
    QCOMPARE(program.windows->find<Ymeals>(window::ymeals)->summarycount, 3);
    QVERIFY(program.shown(window::ymeals, u"Command1"_s));
    // The last click counts.
    program.click(window::ymeals, u"Option2"_s);
    QCOMPARE(program.windows->find<Ymeals>(window::ymeals)->mealno, 2);
    QCOMPARE(program.windows->find<Ymeals>(window::ymeals)->summarycount, 2);
}

void TestMealSummary::summaryOfAMeal_data()
{
    analysisfixture::addReferenceSetRows();
}

void TestMealSummary::summaryOfAMeal()
{
    // Each row from addReferenceSetRows gives the reference set, the column that must show and the
    // one that must not.
    QFETCH(ReferenceSet, refset);
    QFETCH(QString, shownColumn);
    QFETCH(QString, hiddenColumn);
    Run program(refset);
    summariseMealTwo(program);
    // The note on incomplete data appears because the lacking food has values left out.
    QCOMPARE(program.lines(window::ymeals, u"Picture1"_s),
             (QStringList {u"Summary of meal  2  with  2  foods"_s,
                           u"This may be based on incomplete data for some foods"_s}));
    QCOMPARE(program.lines(window::ymeals, u"Picture2"_s), summaryListing);
    QCOMPARE(program.lines(window::ymeals, u"Picture3"_s), QStringList {u"   -  means data not available"_s});
    // Both percentage boxes are filled whatever the reference set; the set only decides which
    // column is shown.
    QCOMPARE(program.lines(window::ymeals, u"Picture4"_s), summaryDailyValues);
    QCOMPARE(program.lines(window::ymeals, u"Picture5"_s), summaryRda);
    QVERIFY(program.shown(window::ymeals, shownColumn));
    QVERIFY(!program.shown(window::ymeals, hiddenColumn));
    QVERIFY(!program.shown(window::ymeals, u"Frame1"_s));
    QVERIFY(program.shown(window::ymeals, u"savethese"_s));
    QVERIFY(program.shown(window::ymeals, u"seemeals"_s));
}

void TestMealSummary::workingValuesHoldTheTotals()
{
    Run program;
    summariseMealTwo(program);
    const Shared &s = program.shared;
    // 415 kcal is the test food's 375 plus the lacking food's 40.
    QCOMPARE(s.working.nutval[col::kcal].toNumber(), 415.0);
    QCOMPARE(s.working.nutval[col::protein].toNumber(), 4.7); // the lacking food's -0.4 is left out
    // These are compared as whole Values, not only as numbers: both foods have 0, so the sum is a
    // stored 0.
    QCOMPARE(s.working.nutval[col::alcohol], common::Value(0.0));
    QCOMPARE(s.working.nutval[col::carotene], common::Value(0.0));
    QCOMPARE(s.working.nutval[col::retinol].toNumber(), 90.0);
    // Percentages are kept in pcdv and pcrda next to the sums; here fat of 15.8 g gives 24.3.
    QCOMPARE(s.working.pcdv[col::fat].toNumber(), 24.3);
    QCOMPARE(s.working.pcrda[col::calcium].toNumber(), 25.0);
    // Values that the listing does not show keep what the last analysis left.
    QCOMPARE(s.working.nutval[col::phosphorus].toNumber(), 149.0);
}

void TestMealSummary::totalsOfFoodsLackingValues()
{
    Run program;
    // Meal 1 holds three servings of the lacking food: 100 g, 40 g and 40 g.
    program.addFood(12, 100, 1);
    program.addFood(12, 40, 1);
    program.addFood(12, 40, 1);
    program.toSummary();
    program.summarise(1);
    const QStringList list = program.lines(window::ymeals, u"Picture2"_s);
    const QStringList dv = program.lines(window::ymeals, u"Picture4"_s);
    // No food has protein: the total is 0, shown as 0 g, with no percentage.
    QCOMPARE(list[3], u"protein             0 g"_s);
    QCOMPARE(dv[3], u" -"_s);
    QCOMPARE(list[10], u"carbohydrate        0 g"_s);
    QCOMPARE(dv[10], u" -"_s);
    // Vitamin C, by contrast, stays - in both boxes.
    QCOMPARE(list[38], u"vitamin C           -"_s);
    QCOMPARE(dv[38], u" -"_s);
    // 2 mg of sodium is above 0 but below 0.1 % of 2400 mg.
    QCOMPARE(list[21], u"sodium              2 mg"_s);
    QCOMPARE(dv[21], u" 0 %DV"_s);
}

void TestMealSummary::rowCountedButNeverFilled()
{
    Run program;
    // Meal 1 gets the test food and then a counted but unfilled row, from an analysis of food 12
    // whose choice moves from meal 1 to meal 3 before confirming. Meal 3 then gets two more foods.
    program.addFood(7, 150, 1);
    program.analyse(12, 40);
    program.changeMealBeforeConfirming(1, 3);
    program.addFood(7, 150, 3);
    program.addFood(7, 150, 3);
    program.toSummary();
    program.summarise(1);
    // The unfilled row counts as a food, making 2, but adds no energy: 375 kcal is the test food
    // alone.
    QCOMPARE(program.lines(window::ymeals, u"Picture1"_s).value(0), u"Summary of meal  1  with  2  foods"_s);
    QCOMPARE(program.lines(window::ymeals, u"Picture2"_s).value(0), u"energy              375 kcal"_s);
}

void TestMealSummary::clearingShowsTheSameTotalsAgain()
{
    Run program;
    summariseMealTwo(program);
    // Clearing empties all five boxes, hides the percentages, and shows the meal choice again
    // unchecked.
    program.click(window::ymeals, u"seemeals"_s);
    for (const QString &box : {u"Picture1"_s, u"Picture2"_s, u"Picture3"_s, u"Picture4"_s, u"Picture5"_s})
        QCOMPARE(program.lines(window::ymeals, box), QStringList());
    QVERIFY(!program.shown(window::ymeals, u"Picture4"_s));
    QVERIFY(program.shown(window::ymeals, u"Frame1"_s));
    QVERIFY(program.shown(window::ymeals, u"Option1"_s));
    QVERIFY(program.shown(window::ymeals, u"Option2"_s));
    QVERIFY(!program.control<QRadioButton>(window::ymeals, u"Option2"_s)->isChecked());
    QVERIFY(!program.shown(window::ymeals, u"Command1"_s));
    // What the last summary left stays until the next one.
    QVERIFY(program.shown(window::ymeals, u"savethese"_s));
    QCOMPARE(program.shared.working.nutval[col::kcal].toNumber(), 415.0);

    // Summarising meal 2 again gives the same listing as the first time.
    program.summarise(2);
    QCOMPARE(program.lines(window::ymeals, u"Picture2"_s), summaryListing);
    QCOMPARE(program.lines(window::ymeals, u"Picture4"_s), summaryDailyValues);
    program.click(window::ymeals, u"seemeals"_s);
    program.summarise(1);
    // Meal 1 holds three servings of 375 kcal each: 1125.
    QCOMPARE(program.lines(window::ymeals, u"Picture1"_s).value(0), u"Summary of meal  1  with  3  foods"_s);
    QCOMPARE(program.lines(window::ymeals, u"Picture2"_s).value(0), u"energy              1125 kcal"_s);
}

void TestMealSummary::shortcutAndEnd()
{
    Run program;
    summariseMealTwo(program);
    // End shows the end window but leaves the meals window loaded.
    program.click(window::ymeals, u"end"_s);
    QVERIFY(fixture::isVisible(*program.windows, window::zendform));
    QVERIFY(fixture::isLoaded(*program.windows, window::ymeals));
    // Command23 moves to the dairy window and unloads the meals window.
    program.click(window::ymeals, u"Command23"_s);
    QVERIFY(fixture::isVisible(*program.windows, window::dairyform));
    QVERIFY(!fixture::isLoaded(*program.windows, window::ymeals));
}

QTEST_MAIN(TestMealSummary)
#include "test_mealsummary.moc"
