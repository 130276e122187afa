// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisdata.h"

#include "quenby/analysis/foodsection.h"
#include "quenby/mainwindow/dataload.h"
#include "quenby/mainwindow/resultssections.h"

#include "common/text/csvfield.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;
using analysisfixture::placed;

namespace {

using analysisfixture::Meals;
using analysisfixture::richFood;
using Values = analysisfixture::Values;

// Checks the per-food results section and the export row, both built through the fixture's Meals
// helper. Meals is used in a fixed order: add analyses a food at an amount within a meal, section
// returns the section of the last food added, total reads the running totals of a meal, and
// exportRow gives the comma-separated line. Meal 5 is checked to hold the sum of meals 1 to 4 in
// every column. The tests cover field columns that shift with the width of a value, dashes and
// left-out fields for missing values, the rules for summing totals, and CSV quoting. rule75 is the
// 75-underscore line that frames each section.
const QString rule75(75, u'_');

} // namespace

// The _data slots provide table rows for the slot of the same name.
class TestFoodSection : public QObject {
    Q_OBJECT

private slots:
    void aPortionOfTheRichFood();
    void sectionLines_data();
    void sectionLines();
    void everySectionHasTwentyLines_data();
    void everySectionHasTwentyLines();
    void theFoodsPlaceInItsMeal();
    void mealTotals();
    void missingValuesAddNothing();
    void anAmountOfZero();
    void exportRows_data();
    void exportRows();
    void aNameWithACommaStaysOneField();
};

void TestFoodSection::aPortionOfTheRichFood()
{
    Meals meals;
    // A 150 g portion in meal 2; the header line names it as the meal's first food.
    meals.add(richFood(), 150, 2);
    // The columns and wording differ from the screen printout: shares have no space before "%",
    // and sugars and starch share one field at column 45.
    const QStringList expected {
        u" 1 "_s,
        QString(),
        rule75,
        QString(),
        u"meal 2  food 1 :  150 g of Rich food [ # 42 ]"_s,
        QString(),
        placed({{1, u"energy"_s}, {16, u"79 kcal  (331 kJ )"_s}}),
        placed({{1, u"protein "_s}, {16, u"15.0 g"_s}, {26, u"21.5% of energy"_s}}),
        placed({{1, u"carbohydrate"_s},
                {16, u"30.0 g"_s},
                {26, u"40.5% of energy"_s},
                {45, u"sugars  11.9 g starch 18.1 g"_s}}),
        placed({{1, u"fat"_s}, {17, u"7.5 g"_s}, {26, u"23.4% of energy"_s}}),
        placed({{26, u"sat 3.8g mono-unsat 2.8g polyunsat 0.9g"_s}}),
        placed({{1, u"alcohol"_s}, {17, u"6.0 g  = 0.8 units of alcohol"_s}}),
        placed({{1, u"dietary fibre"_s}, {19, u"3.2 g"_s}, {26, u"non-starch ps"_s}, {42, u"2.4 g"_s}}),
        placed({{1, u"cholesterol"_s},
                {19, u"47 mg"_s},
                {26, u"vitamin A"_s},
                {41, u"180 µg"_s},
                {50, u"carotene"_s},
                {64, u"510 µg"_s}}),
        placed({{1, u"vitamin D"_s},
                {18, u"0.6 µg"_s},
                {26, u"vitamin E"_s},
                {41, u"2.0 mg"_s},
                {50, u"vitamin B1"_s},
                {63, u"0.18 mg"_s}}),
        placed({{1, u"vitamin B2"_s},
                {17, u"0.30 mg"_s},
                {26, u"niacin"_s},
                {43, u"1 mg"_s},
                {50, u"vitamin B6"_s},
                {64, u"0.5 mg"_s}}),
        placed({{1, u"folate"_s},
                {19, u"36 µg"_s},
                {26, u"vitamin C"_s},
                {42, u"45 mg"_s},
                {50, u"sodium"_s},
                {64, u"401 mg"_s}}),
        placed({{1, u"calcium"_s},
                {18, u"180 mg"_s},
                {26, u"iron"_s},
                {41, u"2.9 mg"_s},
                {50, u"iodine"_s},
                {65, u"18 µg"_s}}),
        rule75,
        QString(),
        QString(),
    };
    QCOMPARE(meals.section(), expected);
}

void TestFoodSection::sectionLines_data()
{
    QTest::addColumn<Values>("food");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");

    // The carbohydrate line as printed for 150 g of the rich food, reused by the sugar and starch
    // rows below.
    const QString carbohydrate30 = placed({{1, u"carbohydrate"_s}, {16, u"30.0 g"_s}, {26, u"40.5% of energy"_s}});
    QTest::newRow("no alcohol") << richFood({{col::alcohol, 0}}) << 150.0 << 11 << QString();
    // Narrower values move one column to the right: 0.0 g goes at 17 where 30.0 g was at 16, and
    // 0.0 % at 27 where 40.5 % was at 26.
    QTest::newRow("no carbohydrate") << richFood({{col::carbohydrate, 0}}) << 100.0 << 8
                                     << placed({{1, u"carbohydrate"_s}, {17, u"0.0 g"_s}, {27, u"0.0% of energy"_s}});
    // When sugars are missing, nothing is written at column 45, and the starch text follows the
    // carbohydrate text directly.
    QTest::newRow("sugars missing") << richFood({{col::sugars, -1}}) << 150.0 << 8
                                    << carbohydrate30 + u" starch 18.1 g"_s;
    // When starch is missing, the sugars text keeps its trailing blank.
    QTest::newRow("starch missing") << richFood({{col::starch, -1}}) << 150.0 << 8
                                    << placed({{1, carbohydrate30}, {45, u"sugars  11.9 g "_s}});
    // When both are missing, only two blanks are left at column 45.
    QTest::newRow("both missing") << richFood({{col::sugars, -1}, {col::starch, -1}}) << 150.0 << 8
                                  << placed({{1, carbohydrate30}, {45, u"  "_s}});
    // Missing protein prints -1.0 g with no share.
    QTest::newRow("protein missing") << richFood({{col::protein, -1}}) << 100.0 << 7
                                     << placed({{1, u"protein "_s}, {17, u"-1.0 g"_s}});
    // 50 g per 100 g in 300 g gives 150.0 g, which starts at 15, and its 100.0 % starts at 25.
    QTest::newRow("fat of 100 g and more") << Values {{col::fat, 50}} << 300.0 << 9
                                           << placed({{1, u"fat"_s}, {15, u"150.0 g"_s}, {25, u"100.0% of energy"_s}});
    // The fatty-acid line is replaced by one message whether the acids are all zero or all
    // missing.
    QTest::newRow("no types of fat") << richFood({{col::satfat, 0}, {col::monofat, 0}, {col::polyfat, 0}}) << 150.0
                                     << 10 << placed({{26, u"no information on types of fat"_s}});
    QTest::newRow("types of fat missing") << richFood({{col::satfat, -1}, {col::monofat, -1}, {col::polyfat, -1}})
                                          << 150.0 << 10 << placed({{26, u"no information on types of fat"_s}});
    // 40 g per 100 g in 25 g gives 10.0 g of alcohol, which starts one column further left, at 16.
    QTest::newRow("alcohol of 10 g") << Values {{col::alcohol, 40}} << 25.0 << 11
                                     << placed({{1, u"alcohol"_s}, {16, u"10.0 g  = 1.3 units of alcohol"_s}});
    // Half a gram prints as ".5 g", with no zero before the point.
    QTest::newRow("alcohol below 1 g") << Values {{col::alcohol, 0.5}} << 100.0 << 11
                                       << placed({{1, u"alcohol"_s}, {17, u".5 g  = 0.1 units of alcohol"_s}});
    QTest::newRow("fibre and nsp missing")
        << richFood({{col::fibre, -1}, {col::nsp, -1}}) << 150.0 << 12
        << placed({{1, u"dietary fibre"_s}, {23, u"-"_s}, {26, u"non-starch ps"_s}, {46, u"-"_s}});
    // 10 and 20 g per 100 g in 1000 g give 100.0 g and 200.0 g, at columns 17 and 40.
    QTest::newRow("fibre of 100 g")
        << Values {{col::fibre, 10}, {col::nsp, 20}} << 1000.0 << 12
        << placed({{1, u"dietary fibre"_s}, {17, u"100.0 g"_s}, {26, u"non-starch ps"_s}, {40, u"200.0 g"_s}});
    QTest::newRow("dashes in all three fields")
        << Values {{col::cholesterol, -1}, {col::vitamina, -1}, {col::carotene, -1}} << 100.0 << 13
        << placed({{1, u"cholesterol"_s},
                   {23, u"-"_s},
                   {26, u"vitamin A"_s},
                   {46, u"-"_s},
                   {50, u"carotene"_s},
                   {69, u"-"_s}});
    QTest::newRow("vitamin A of 10000") << Values {{col::vitamina, 10000}, {col::carotene, 20000}} << 100.0 << 13
                                        << placed({{1, u"cholesterol"_s},
                                                   {20, u"0 mg"_s},
                                                   {26, u"vitamin A"_s},
                                                   {39, u"10000 µg"_s},
                                                   {50, u"carotene"_s},
                                                   {62, u"20000 µg"_s}});
    // Cholesterol of 12345 mg starts at 17, two columns left of the 47 mg at 19.
    QTest::newRow("cholesterol of 10000 at its fourth column") << Values {{col::cholesterol, 12345}} << 100.0 << 13
                                                               << placed({{1, u"cholesterol"_s},
                                                                          {17, u"12345 mg"_s},
                                                                          {26, u"vitamin A"_s},
                                                                          {43, u"0 µg"_s},
                                                                          {50, u"carotene"_s},
                                                                          {66, u"0 µg"_s}});
    // A field with four columns takes a value of 10000 one column further left.
    QTest::newRow("vitamin E of 10000") << Values {{col::vitamine, 10000}} << 100.0 << 14
                                        << placed({{1, u"vitamin D"_s},
                                                   {18, u"0.0 µg"_s},
                                                   {26, u"vitamin E"_s},
                                                   {37, u"10000.0 mg"_s},
                                                   {50, u"vitamin B1"_s},
                                                   {63, u"0.00 mg"_s}});
    QTest::newRow("iodine of 10000") << Values {{col::iodine, 10000}} << 100.0 << 17
                                     << placed({{1, u"calcium"_s},
                                                {20, u"0 mg"_s},
                                                {26, u"iron"_s},
                                                {41, u"0.0 mg"_s},
                                                {50, u"iodine"_s},
                                                {62, u"10000 µg"_s}});
    // 1000 mg per 100 g in 1000 g is 10000 mg, which starts at 16.
    QTest::newRow("calcium of 10000") << Values {{col::calcium, 1000}} << 1000.0 << 17
                                      << placed({{1, u"calcium"_s},
                                                 {16, u"10000 mg"_s},
                                                 {26, u"iron"_s},
                                                 {41, u"0.0 mg"_s},
                                                 {50, u"iodine"_s},
                                                 {66, u"0 µg"_s}});
}

void TestFoodSection::sectionLines()
{
    QFETCH(Values, food);
    QFETCH(double, amount);
    QFETCH(int, line);
    QFETCH(QString, expected);
    Meals meals;
    meals.add(food, amount, 1);
    const QStringList section = meals.section();
    // Every section is 21 lines long, whatever is missing or zero.
    QCOMPARE(section.size(), 21);
    QCOMPARE(section[line], expected);
}

void TestFoodSection::everySectionHasTwentyLines_data()
{
    QTest::addColumn<Values>("food");
    QTest::addColumn<double>("amount");
    QTest::newRow("no alcohol") << richFood({{col::alcohol, 0}}) << 150.0;
    // An empty food at 0 g must still keep the line count.
    QTest::newRow("nothing known") << Values {} << 0.0;
    // Missing energy-giving nutrients make negative shares of energy, which have no column.
    QTest::newRow("negative shares") << richFood({{col::protein, -1}, {col::fat, -1}}) << 100.0;
    QTest::newRow("everything missing") << Values {{col::protein, -1},  {col::carbohydrate, -1}, {col::sugars, -1},
                                                   {col::starch, -1},   {col::fat, -1},          {col::satfat, -1},
                                                   {col::vitamina, -1}, {col::iodine, -1},       {col::nsp, -1}}
                                        << 100.0;
    // Far more than a portion holds: the line must not run on to a new one.
    Values huge;
    // Each column from kcal to alcohol gets 99999 per 100 g; at 1999 g this is about 1998980 per
    // portion.
    for (int column = col::kcal; column <= col::alcohol; ++column)
        huge[column] = 99999;
    QTest::newRow("huge values") << huge << 1999.0;
}

void TestFoodSection::everySectionHasTwentyLines()
{
    QFETCH(Values, food);
    QFETCH(double, amount);
    Meals meals;
    meals.add(food, amount, 3);
    // The code line and the lines that the printout copies after it.
    const int copied = quenby::section::length(quenby::section::food);
    const QStringList section = meals.section();
    QCOMPARE(copied, 20);
    QCOMPARE(section.size(), 1 + copied);
    // The code line holds the food's number, written between blanks.
    QCOMPARE(section[0], u" 1 "_s);
    QCOMPARE(section[2], rule75);
    QCOMPARE(section[18], rule75);
    QCOMPARE(section[19], QString());
    QCOMPARE(section[20], QString());
    QVERIFY(section[6].startsWith(u"energy"_s));
    QVERIFY(section[12].startsWith(u"dietary fibre"_s));
    QVERIFY(section[17].startsWith(u"calcium"_s));
}

// Foods are numbered within their meal: the 1999 g portion is food 2 of meal 2, because the food
// added to meal 1 does not count.
void TestFoodSection::theFoodsPlaceInItsMeal()
{
    Meals meals;
    meals.add(richFood(), 150, 2);
    meals.add(richFood(), 20, 1);
    meals.add(richFood(), 1999, 2);
    QCOMPARE(meals.section()[4], u"meal 2  food 2 :  1999 g of Rich food [ # 42 ]"_s);
    // A four-digit kcal value starts at column 14, and the kJ value widens to 4423.
    QCOMPARE(meals.section()[6], placed({{1, u"energy"_s}, {14, u"1057 kcal  (4423 kJ )"_s}}));
}

void TestFoodSection::mealTotals()
{
    Meals meals;
    meals.add(richFood(), 150, 2);
    meals.add(richFood(), 100, 2);
    meals.add(richFood(), 100, 4);
    // nfoods counts the foods in each meal, and meal 5 counts all three.
    QCOMPARE(meals.total(2, col::nfoods), 2.0);
    QCOMPARE(meals.total(4, col::nfoods), 1.0);
    QCOMPARE(meals.total(5, col::nfoods), 3.0);
    // The displayed portion values are summed: 79 + 52 kcal, 15.0 + 10.0 g of protein.
    QCOMPARE(meals.total(2, col::kcal), 131.0);
    QCOMPARE(meals.total(2, col::protein), 25.0);
    // Niacin prints in whole milligrams, and here the total is 2.0.
    QCOMPARE(meals.total(2, col::niacin), 2.0);
    // The fat columns receive the shares rescaled to the fat, unrounded.
    QCOMPARE(meals.total(2, col::satfat), 3.75 + 2.5);
    QCOMPARE(meals.total(2, col::polyfat), 0.9375 + 0.625);
    // Every column from nfoods on is checked to make meal 5 the exact sum of meals 1 to 4.
    for (int column = col::nfoods; column < col::count; ++column)
        QCOMPARE(meals.total(5, column),
                 meals.total(1, column) + meals.total(2, column) + meals.total(3, column) + meals.total(4, column));
    // Meal 1 received no food and stays at zero.
    QCOMPARE(meals.total(1, col::kcal), 0.0);
    QCOMPARE(meals.total(2, 9), 0.0);
}

void TestFoodSection::missingValuesAddNothing()
{
    Meals meals;
    meals.add(richFood(), 100, 1);
    meals.add(richFood({{col::kcal, -1},
                        {col::kj, -1},
                        {col::vitaminc, -1},
                        {col::sugars, -1},
                        {col::alcohol, -1},
                        {col::satfat, -1},
                        {col::monofat, -1},
                        {col::polyfat, -1}}),
              100, 1);
    // Energy is added whatever its sign; the others only when known.
    QCOMPARE(meals.total(1, col::kcal), 52.0 - 1);
    QCOMPARE(meals.total(1, col::kj), 221.0 - 1);
    // Vitamin C, sugars, alcohol and saturated fat come only from the first food, because the
    // second food's -1 values are left out.
    QCOMPARE(meals.total(1, col::vitaminc), 30.0);
    QCOMPARE(meals.total(1, col::sugars), 8.0);
    QCOMPARE(meals.total(1, col::alcohol), 4.0);
    QCOMPARE(meals.total(1, col::satfat), 2.5);
    // Fat is known in both foods, 5 g each, so the total is 10.0, and meal 5 shows the same.
    QCOMPARE(meals.total(1, col::fat), 10.0);
    QCOMPARE(meals.total(5, col::fat), 10.0);
}

void TestFoodSection::anAmountOfZero()
{
    Meals meals;
    // An amount of 0 still counts the food in nfoods, while its nutrients add 0.
    meals.add(richFood(), 0, 3);
    QCOMPARE(meals.total(3, col::nfoods), 1.0);
    QCOMPARE(meals.total(3, col::protein), 0.0);
    const QStringList section = meals.section();
    QCOMPARE(section[4], u"meal 3  food 1 :  0 g of Rich food [ # 42 ]"_s);
    // With no fat, the types-of-fat message appears and the alcohol line is empty.
    QCOMPARE(section[10], placed({{26, u"no information on types of fat"_s}}));
    QCOMPARE(section[11], QString());
    // In the export row, the three fatty acids are -1 with a trailing blank, and every other field
    // is zero.
    QCOMPARE(
        meals.exportRow(),
        u" 3 , 0 ,Rich food,0,0,0.0,0.0,0.0,0.0,0.0,-1 ,-1 ,-1 ,0.0,0.0,0.0,0,0,0,0.0,0.0,0.00,0.00,0,0.0,0,0,0,0,0.0,0"_s);
}

void TestFoodSection::exportRows_data()
{
    QTest::addColumn<Values>("food");
    QTest::addColumn<QString>("row");
    // The meal number and amount are written between blanks, and the values use the same formats
    // as in the section.
    QTest::newRow("rich food")
        << richFood()
        << u" 2 , 150 ,Rich food,79,331,15.0,30.0,11.9,18.1,7.5,3.8,2.8,0.9,6.0,3.2,2.4,47,180,510,"
           "0.6,2.0,0.18,0.30,1,0.5,36,45,401,180,2.9,18"_s;
    // Missing fields export as "-1 " with a trailing blank; kcal and alcohol export their own
    // values, -2 and -1.5.
    QTest::newRow("missing values")
        << richFood({{col::kcal, -1},
                     {col::protein, -1},
                     {col::satfat, -1},
                     {col::monofat, -1},
                     {col::polyfat, -1},
                     {col::alcohol, -1},
                     {col::vitaminb1, -1},
                     {col::iodine, -1}})
        << u" 2 , 150 ,Rich food,-2,331,-1 ,30.0,11.9,18.1,7.5,-1 ,-1 ,-1 ,-1.5,3.2,2.4,47,180,510,"
           "0.6,2.0,-1 ,0.30,1,0.5,36,45,401,180,2.9,-1 "_s;
    // Energy and alcohol keep their own values; every other field says -1.
    Values missing;
    for (int column = col::kcal; column < col::count; ++column)
        missing[column] = -1;
    // Sixteen "-1 ," fields plus a final "-1 " follow the fixed opening fields.
    QTest::newRow("every value missing") << richFood(missing)
                                         << u" 2 , 150 ,Rich food,-2,-2,-1 ,-1 ,-1 ,-1 ,-1 ,-1 ,-1 ,-1 ,-1.5,"_s +
            u"-1 ,"_s.repeated(16) + u"-1 "_s;
}

void TestFoodSection::exportRows()
{
    QFETCH(Values, food);
    QFETCH(QString, row);
    Meals meals;
    meals.add(food, 150, 2);
    QCOMPARE(meals.exportRow(), row);
    // The number of commas must match the export heading, so a row can never gain or lose a
    // column.
    QCOMPARE(meals.exportRow().count(u','), exportHeading().count(u','));
}

void TestFoodSection::aNameWithACommaStaysOneField()
{
    Meals meals;
    // The food name contains two commas and a pair of double quotes.
    meals.add(richFood(), 100, 1, u"Apple, raw, \"Cox\""_s);
    const QString row = meals.exportRow();
    // In CSV form the name is wrapped in quotes and each inner quote is doubled, so the name stays
    // one field.
    QVERIFY2(row.startsWith(u" 1 , 100 ,\"Apple, raw, \"\"Cox\"\"\",52,"_s), qPrintable(row));
    // The section names the food as it is.
    QCOMPARE(meals.section()[4], u"meal 1  food 1 :  100 g of Apple, raw, \"Cox\" [ # 42 ]"_s);
    // A name with no comma or quote is passed through csvField unchanged.
    QCOMPARE(common::csvField(u"Plain name"_s), u"Plain name"_s);
}

QTEST_MAIN(TestFoodSection)
#include "test_foodsection.moc"
