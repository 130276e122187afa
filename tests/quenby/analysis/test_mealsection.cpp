// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisdata.h"

#include "quenby/analysis/mealsection.h"
#include "quenby/mainwindow/printout.h"
#include "quenby/mainwindow/resultssections.h"

#include "common/text/fieldreader.h"
#include "common/text/resultsfile.h"

#include "../../common/recordingprinter.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace quenby;
using namespace Qt::StringLiterals;
using analysisfixture::placed;
using common::Value;

namespace {

// Tests that writeMealSection turns a MealAnalysis into a fixed section of 38 lines: a code line,
// the 35 lines the printout copies, and two blank lines. A hand-built meal two and its expected
// lines are the baseline; data rows apply a Change to a copy of it and compare chosen line
// indices, which shows how each value picks its text and start column. Other tests check that the
// line count survives empty and huge values, that analyseMeal and mealAnalysisOf yield the same
// section, and that printSavedResults prints a saved meal section between food sections, indented
// and wrapped.
const QString rule75(75, u'_');
// Expected under the sugars and starch lines and again under the types of fat.
const QString notAll = u"(This may not include all foods entered)"_s;

// Meal 2 of three foods compared with men of 25 to 50 years, as its analysis left it.
MealAnalysis mealTwo()
{
    MealAnalysis meal;
    meal.mealno = 2;
    meal.nfoods = 3;
    meal.refgroup = 10;
    meal.grouplabel = u"comparison with RNI for a man aged 25 - 50 y"_s;
    // Appended to each percentage of reference, giving text such as " 18  % RNI".
    meal.refunit = u" % RNI"_s;
    const std::pair<int, double> totals[] = {
        {col::kcal, 131},       {col::kj, 552},       {col::protein, 25.0},   {col::carbohydrate, 50.0},
        {col::sugars, 19.9},    {col::starch, 30.1},  {col::fat, 12.5},       {col::alcohol, 10.0},
        {col::fibre, 5.3},      {col::nsp, 4.0},      {col::cholesterol, 78}, {col::vitamina, 300},
        {col::carotene, 850},   {col::vitamind, 1.0}, {col::vitamine, 3.3},   {col::vitaminb1, 0.30},
        {col::vitaminb2, 0.50}, {col::niacin, 2},     {col::vitaminb6, 0.8},  {col::folate, 60},
        {col::vitaminc, 75},    {col::sodium, 668},   {col::calcium, 300},    {col::iron, 4.8},
        {col::iodine, 30},
    };
    for (const auto &[column, total] : totals)
        meal.nutval[std::size_t(column)] = total;
    // Saturated, mono- and polyunsaturated add up to the 12.5 g of fat, but the printed grams come
    // from the shares set below: the "large fat shares" row changes only those and the printed
    // lines change.
    meal.nutval[col::satfat] = 6.25;
    meal.nutval[col::monofat] = 4.6875;
    meal.nutval[col::polyfat] = 1.5625;
    // Printed to one decimal: 21.49 gives "21.5% of energy", and 23.388 gives "23.4%".
    meal.pcenprot = 21.49;
    meal.pcencarb = 40.455;
    meal.pcenfat = 23.388;
    meal.satshare = 6.25;
    meal.monoshare = 4.6875;
    meal.polyshare = 1.5625;
    // Shown after the alcohol grams as "= 1.3 units of alcohol".
    meal.alcunits = 1.3;
    // Shown on the sodium line as "equivalent to 1.7g of salt".
    meal.saltg = 1.7;
    // Only these columns get a percentage; in the expected lines energy, macronutrients,
    // cholesterol and carotene carry none.
    const std::pair<int, double> percents[] = {
        {col::vitamina, 18}, {col::vitamind, 10},  {col::vitamine, 16}, {col::vitaminb1, 10}, {col::vitaminb2, 15},
        {col::niacin, 5},    {col::vitaminb6, 20}, {col::folate, 15},   {col::vitaminc, 62},  {col::sodium, 27},
        {col::calcium, 18},  {col::iron, 17},      {col::iodine, 10},
    };
    for (const auto &[column, percent] : percents)
        meal.pcref[std::size_t(column)] = percent;
    return meal;
}

// Index 0 is the code line, 4 the heading, 7 to 34 the nutrients from energy to iodine, 35 the
// closing rule and 36 and 37 blank. Values end at a shared column: "25.0 g" at 16 and "2 mg" at 20
// both end at 21 and 23 respectively within their groups, so shorter numbers start further right.
const QStringList mealTwoSection {
    u" 2 "_s,
    QString(),
    rule75,
    QString(),
    u"Meal number  2  ( 3  foods added) : comparison with RNI for a man aged 25 - 50 y"_s,
    rule75,
    QString(),
    placed({{1, u"energy"_s}, {15, u"131 kcal  (552 kJ )"_s}}),
    placed({{1, u"protein "_s}, {16, u"25.0 g"_s}, {26, u"21.5% of energy"_s}}),
    placed({{1, u"carbohydrate"_s}, {16, u"50.0 g"_s}, {26, u"40.5% of energy"_s}}),
    placed({{35, u"sugars"_s}, {45, u"19.9 g"_s}}),
    placed({{34, u"starch"_s}, {45, u"30.1 g"_s}}),
    placed({{34, notAll}}),
    placed({{1, u"fat"_s}, {16, u"12.5 g"_s}, {26, u"23.4% of energy"_s}}),
    placed({{35, u"saturated"_s}, {57, u"6.3 g"_s}}),
    placed({{35, u"mono-unsaturated"_s}, {57, u"4.7 g"_s}}),
    placed({{35, u"polyunsaturated"_s}, {57, u"1.6 g"_s}}),
    placed({{34, notAll}}),
    placed({{1, u"alcohol"_s}, {18, u"10.0 g  = 1.3 units of alcohol"_s}}),
    placed({{1, u"dietary fibre"_s}, {19, u"5.3 g"_s}, {26, u"non-starch polysaccharide"_s}, {54, u"4.0 g"_s}}),
    placed({{1, u"cholesterol"_s}, {19, u"78 mg"_s}}),
    placed({{1, u"vitamin A"_s}, {18, u"300 µg"_s}, {26, u" 18  % RNI"_s}}),
    placed({{1, u"carotene"_s}, {18, u"850 µg"_s}}),
    placed({{1, u"vitamin D"_s}, {18, u"1.0 µg"_s}, {26, u" 10  % RNI"_s}}),
    placed({{1, u"vitamin E"_s}, {18, u"3.3 mg"_s}, {26, u" 16  % RNI"_s}}),
    placed({{1, u"vitamin B1"_s}, {17, u"0.30 mg"_s}, {26, u" 10  % RNI"_s}}),
    placed({{1, u"vitamin B2"_s}, {17, u"0.50 mg"_s}, {26, u" 15  % RNI"_s}}),
    placed({{1, u"niacin"_s}, {20, u"2 mg"_s}, {27, u" 5  % RNI"_s}}),
    placed({{1, u"vitamin B6"_s}, {18, u"0.8 mg"_s}, {26, u" 20  % RNI"_s}}),
    placed({{1, u"folate"_s}, {19, u"60 µg"_s}, {26, u" 15  % RNI"_s}}),
    placed({{1, u"vitamin C"_s}, {19, u"75 mg"_s}, {26, u" 62  % RNI"_s}}),
    placed({{1, u"sodium"_s}, {18, u"668 mg"_s}, {30, u"equivalent to 1.7g of salt"_s}}),
    placed({{1, u"calcium"_s}, {18, u"300 mg"_s}, {26, u" 18  % RNI"_s}}),
    placed({{1, u"iron"_s}, {18, u"4.8 mg"_s}, {26, u" 17  % RNI"_s}}),
    placed({{1, u"iodine"_s}, {19, u"30 µg"_s}, {26, u" 10  % RNI"_s}}),
    rule75,
    QString(),
    QString(),
};

// Writes into an in-memory LineBuffer so a section can be compared line by line without any file.
QStringList written(const MealAnalysis &meal)
{
    common::LineBuffer out;
    writeMealSection(out, meal);
    return out.lines();
}

using Change = std::function<void(MealAnalysis &)>;

} // namespace

// Lets Change lambdas be stored in QTest data columns.
Q_DECLARE_METATYPE(Change)

class TestMealSection : public QObject {
    Q_OBJECT

private slots:
    void mealTwoAgainstMen();
    void lines_data();
    void lines();
    void alwaysThirtyFiveLinesAndTwoBlank_data();
    void alwaysThirtyFiveLinesAndTwoBlank();
    void theAnalysisOfAMealBecomesItsSection();
    void printedByThePrintout_data();
    void printedByThePrintout();
};

void TestMealSection::mealTwoAgainstMen()
{
    // Compares every one of the 38 lines, so any change of text or column in the section fails
    // here.
    QCOMPARE(written(mealTwo()), mealTwoSection);
}

void TestMealSection::lines_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QStringList>("expected");

    // With the food-labelling group, the heading names the RDA for food labelling rather than the
    // group label; meal number 5 is expected to read "Complete diet".
    QTest::newRow("total to date against food labelling")
        << Change([](MealAnalysis &m) {
               m.mealno = 5;
               m.nfoods = 7;
               m.refgroup = labelgroup;
               m.grouplabel = u"comparison with RNI for a pregnant woman"_s;
           })
        << QList<int> {4}
        << QStringList {u"Complete diet  ( 7  foods added) : comparison with RDA for food labelling"_s};
    // An empty group label does not matter here, because the food-labelling group supplies its own
    // text.
    QTest::newRow("a meal against food labelling")
        << Change([](MealAnalysis &m) {
               m.mealno = 1;
               m.nfoods = 1;
               m.refgroup = labelgroup;
               m.grouplabel.clear();
           })
        << QList<int> {4}
        << QStringList {u"Meal number  1  ( 1  foods added) : comparison with RDA for food labelling"_s};
    // A share of -1 prints "-" at column 61 in place of grams.
    QTest::newRow("no types of fat") << Change([](MealAnalysis &m) { m.satshare = m.monoshare = m.polyshare = -1; })
                                     << QList<int> {14, 15, 16}
                                     << QStringList {placed({{35, u"saturated"_s}, {61, u"-"_s}}),
                                                     placed({{35, u"mono-unsaturated"_s}, {61, u"-"_s}}),
                                                     placed({{35, u"polyunsaturated"_s}, {61, u"-"_s}})};
    // Zero fat still prints "0.0 g", now at column 17, and its share of energy becomes a single
    // space at column 27.
    QTest::newRow("no fat") << Change([](MealAnalysis &m) {
        m.nutval[col::fat] = 0.0;
        m.pcenfat = 0;
        m.satshare = m.monoshare = m.polyshare = -1;
    }) << QList<int> {13, 14}
                            << QStringList {placed({{1, u"fat"_s}, {17, u"0.0 g"_s}, {27, u" "_s}}),
                                            placed({{35, u"saturated"_s}, {61, u"-"_s}})};
    // 0.04 rounds to 0.0, so the share is left blank although the fat itself is 12.5 g.
    QTest::newRow("fat share rounding to 0") << Change([](MealAnalysis &m) { m.pcenfat = 0.04; }) << QList<int> {13}
                                             << QStringList {placed({{1, u"fat"_s}, {16, u"12.5 g"_s}, {27, u" "_s}})};
    // The start column follows the rounded width: 5 gives "5.0%" at 27, 100 gives "100.0%" at 25,
    // and 9.96 rounds to "10.0%" and so starts at 26, not 27.
    QTest::newRow("shares of energy by band")
        << Change([](MealAnalysis &m) {
               m.pcenprot = 5;
               m.pcencarb = 100;
               m.pcenfat = 9.96;
           })
        << QList<int> {8, 9, 13}
        << QStringList {placed({{1, u"protein "_s}, {16, u"25.0 g"_s}, {27, u"5.0% of energy"_s}}),
                        placed({{1, u"carbohydrate"_s}, {16, u"50.0 g"_s}, {25, u"100.0% of energy"_s}}),
                        placed({{1, u"fat"_s}, {16, u"12.5 g"_s}, {26, u"10.0% of energy"_s}})};
    // No alcohol drops the units text and prints " 0  g" at column 19.
    QTest::newRow("no alcohol") << Change([](MealAnalysis &m) { m.nutval[col::alcohol] = 0; }) << QList<int> {18}
                                << QStringList {placed({{1, u"alcohol"_s}, {19, u" 0  g"_s}})};
    // The salt text is still written when sodium is 0.
    QTest::newRow("no sodium") << Change([](MealAnalysis &m) {
        m.nutval[col::sodium] = 0.0;
        m.saltg = 0.0;
    }) << QList<int> {31}
                               << QStringList {placed(
                                      {{1, u"sodium"_s}, {20, u"0 mg"_s}, {30, u"equivalent to 0.0g of salt"_s}})};
    // A percentage of -1 leaves only the amount on the line.
    QTest::newRow("references of 0") << Change([](MealAnalysis &m) {
        m.pcref[col::vitamina] = -1;
        m.pcref[col::vitamind] = -1;
        m.pcref[col::vitamine] = -1;
    }) << QList<int> {21, 23, 24}
                                     << QStringList {placed({{1, u"vitamin A"_s}, {18, u"300 µg"_s}}),
                                                     placed({{1, u"vitamin D"_s}, {18, u"1.0 µg"_s}}),
                                                     placed({{1, u"vitamin E"_s}, {18, u"3.3 mg"_s}})};
    // 0 starts at column 27, 500 at 25 and 5000 at 24: one column left for each extra digit; the
    // unit text comes from refunit.
    QTest::newRow("percentages by band")
        << Change([](MealAnalysis &m) {
               m.pcref[col::vitaminb1] = 0;
               m.pcref[col::vitaminb2] = 500;
               m.pcref[col::niacin] = 5000;
               m.refunit = u" % PRI"_s;
           })
        << QList<int> {25, 26, 27}
        << QStringList {placed({{1, u"vitamin B1"_s}, {17, u"0.30 mg"_s}, {27, u" 0  % PRI"_s}}),
                        placed({{1, u"vitamin B2"_s}, {17, u"0.50 mg"_s}, {25, u" 500  % PRI"_s}}),
                        placed({{1, u"niacin"_s}, {20, u"2 mg"_s}, {24, u" 5000  % PRI"_s}})};
    // A negative total of -5 starts at column 17 instead of 15.
    QTest::newRow("energy by band") << Change([](MealAnalysis &m) { m.nutval[col::kcal] = -5; }) << QList<int> {7}
                                    << QStringList {placed({{1, u"energy"_s}, {17, u"-5 kcal  (552 kJ )"_s}})};
    // 15 g starts at 56, 150 g at 55 and 1500 g at 54.
    QTest::newRow("large fat shares") << Change([](MealAnalysis &m) {
        m.satshare = 150;
        m.monoshare = 15;
        m.polyshare = 1500;
    }) << QList<int> {14, 15, 16}
                                      << QStringList {placed({{35, u"saturated"_s}, {55, u"150.0 g"_s}}),
                                                      placed({{35, u"mono-unsaturated"_s}, {56, u"15.0 g"_s}}),
                                                      placed({{35, u"polyunsaturated"_s}, {54, u"1500.0 g"_s}})};
    // 1000.0 starts at 43 and 999.9 at 44, against 45 for the smaller 19.9.
    QTest::newRow("sugars and starch of 1000 g") << Change([](MealAnalysis &m) {
        m.nutval[col::sugars] = 1000.0;
        m.nutval[col::starch] = 999.9;
    }) << QList<int> {10, 11}
                                                 << QStringList {placed({{35, u"sugars"_s}, {43, u"1000.0 g"_s}}),
                                                                 placed({{34, u"starch"_s}, {44, u"999.9 g"_s}})};
    // Below 10000 only: larger values go one column further left.
    QTest::newRow("vitamin E and iodine of 10000")
        << Change([](MealAnalysis &m) {
               // 12345.6 mg starts at column 14, four columns left of "3.3 mg" at 18.
               m.nutval[col::vitamine] = 12345.6;
               m.nutval[col::iodine] = 10000;
           })
        << QList<int> {24, 34}
        << QStringList {placed({{1, u"vitamin E"_s}, {14, u"12345.6 mg"_s}, {26, u" 16  % RNI"_s}}),
                        placed({{1, u"iodine"_s}, {16, u"10000 µg"_s}, {26, u" 10  % RNI"_s}})};
    // Six digits move carotene from column 18 to 16.
    QTest::newRow("carotene of 10000") << Change([](MealAnalysis &m) { m.nutval[col::carotene] = 123456; })
                                       << QList<int> {22}
                                       << QStringList {placed({{1, u"carotene"_s}, {16, u"123456 µg"_s}})};
}

// Fetches the row, applies its Change to a fresh meal two and checks only the listed lines.
void TestMealSection::lines()
{
    QFETCH(Change, change);
    QFETCH(QList<int>, lines);
    QFETCH(QStringList, expected);
    MealAnalysis meal = mealTwo();
    change(meal);
    const QStringList section = written(meal);
    // Checked first so the indices below cannot run past the end; lines and expected must hold the
    // same number of entries.
    QCOMPARE(section.size(), 38);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(section[lines[i]], expected[i]);
}

void TestMealSection::alwaysThirtyFiveLinesAndTwoBlank_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("as analysed") << Change([](MealAnalysis &) {});
    // Resets every field to its default, leaving no foods, totals or percentages.
    QTest::newRow("empty meal") << Change([](MealAnalysis &m) { m = MealAnalysis {}; });
    // Totals far beyond their columns must not push a line on to a new one.
    QTest::newRow("huge totals") << Change([](MealAnalysis &m) {
        // Covers every column numbered from kcal up to alcohol.
        for (int column = col::kcal; column <= col::alcohol; ++column)
            m.nutval[std::size_t(column)] = 123456789.0;
        // Sets a percentage for each column that has a reference value.
        for (const ReferenceColumn &r : referenceColumns())
            m.pcref[std::size_t(r.column)] = 123456789;
        m.pcenprot = m.satshare = 12345;
    });
}

void TestMealSection::alwaysThirtyFiveLinesAndTwoBlank()
{
    QFETCH(Change, change);
    MealAnalysis meal = mealTwo();
    change(meal);
    // The code line, the lines that the printout copies after it, and two blank lines.
    const int copied = quenby::section::length(quenby::section::meal);
    const QStringList section = written(meal);
    // Ties this test to the printout's count of copied meal lines.
    QCOMPARE(copied, 35);
    QCOMPARE(section.size(), 1 + copied + 2);
    // Expected in every row, the empty meal included.
    QCOMPARE(section[0], u" 2 "_s);
    QCOMPARE(section[35], rule75);
    QCOMPARE(section[36], QString());
    QCOMPARE(section[37], QString());
    // Nutrient lines stay at fixed indices whatever the values, which the printout needs when it
    // copies them.
    QVERIFY(section[7].startsWith(u"energy"_s));
    QVERIFY(section[20].startsWith(u"cholesterol"_s));
    QVERIFY(section[34].startsWith(u"iodine"_s));
}

void TestMealSection::theAnalysisOfAMealBecomesItsSection()
{
    // Two portions of the rich food in meal 2, analysed against men of 25 to 50.
    analysisfixture::Meals meals;
    // Two portions of the same food in meal 2, so the heading reports 2 foods where the hand-built
    // meal has 3.
    meals.add(analysisfixture::richFood(), 150, 2);
    meals.add(analysisfixture::richFood(), 100, 2);
    Shared &shared = meals.shared();
    shared.refset = ReferenceSet::uk;
    shared.mealno = 2;
    shared.refgroup = 10;
    shared.grouplabel = u"comparison with RNI for a man aged 25 - 50 y"_s;
    // Must run before mealAnalysisOf, which reads the analysis from the shared state.
    analyseMeal(shared);
    QStringList expected = mealTwoSection;
    // Only the food count differs; every total and percentage must match the hand-built meal.
    expected[4] = u"Meal number  2  ( 2  foods added) : comparison with RNI for a man aged 25 - 50 y"_s;
    QCOMPARE(written(mealAnalysisOf(shared)), expected);
}

void TestMealSection::printedByThePrintout_data()
{
    QTest::addColumn<PrintChoice>("choice");
    QTest::newRow("all") << PrintChoice::all;
    QTest::newRow("meal summaries") << PrintChoice::mealSummaries;
}

void TestMealSection::printedByThePrintout()
{
    QFETCH(PrintChoice, choice);
    analysisfixture::Meals meals;
    meals.add(analysisfixture::richFood(), 150, 2);
    // The lines of one food section, used to check the food pages.
    const QStringList food = meals.section();

    // A food section, a meal section and another food section, as the windows save them.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"foodout.txt"_s);
    {
        // Scoped so the file is closed before the reader opens it.
        common::ResultsFile results;
        QVERIFY(results.create(path));
        writeFoodSection(results, meals.shared());
        writeMealSection(results, mealTwo());
        writeFoodSection(results, meals.shared());
        QVERIFY(results.close());
    }
    common::FieldReader reader(path);
    fixture::RecordingPrinter printer;
    // The name given here appears in the closing line checked at the end.
    printSavedResults(reader, choice, u"Ann"_s, printer);

    // Prefixes nine spaces, so printed text starts at column 10.
    const auto atColumn10 = [](const QStringList &lines) {
        QStringList printed;
        for (const QString &line : lines)
            printed << QString(9, u' ') + line;
        return printed;
    };
    // Drops the code line, which is not printed.
    const QStringList foodLines = atColumn10(food.mid(1));
    QStringList mealLines = atColumn10(mealTwoSection.mid(1, 35));
    // The line naming the meal is wider than the printout's 84 columns: it continues below.
    const qsizetype naming = mealLines.indexOf(
        u"         Meal number  2  ( 3  foods added) : comparison with RNI for a man aged 25 - 50 y"_s);
    QVERIFY(naming > 0);
    // Cut after "25 -" because the full line would pass 84 columns; the rest goes on the next line
    // with the same indent.
    mealLines[naming] = u"         Meal number  2  ( 3  foods added) : comparison with RNI for a man aged 25 -"_s;
    mealLines.insert(naming + 1, u"         50 y"_s);
    const QList<QStringList> &pages = printer.pages();
    // Skips the three heading lines at the top of each page.
    const auto body = [&](int page) { return pages[page].mid(3); };
    if (choice == PrintChoice::all) {
        QCOMPARE(pages.size(), 3);
        QCOMPARE(body(0), foodLines);
        QCOMPARE(body(1), mealLines);
        // Only the first 20 lines, because the closing text follows on the last page.
        QCOMPARE(body(2).mid(0, 20), foodLines);
    } else {
        // The food sections are read and left out; the meal section follows the first heading.
        QCOMPARE(pages.size(), 2);
        QCOMPARE(body(0), mealLines);
        // With meal summaries only, the food sections print nothing, so the second page starts
        // with two blank lines.
        QCOMPARE(body(1).mid(0, 2), (QStringList {QString(), QString()}));
    }
    // The third line from the end of the last page names whom the printout is for.
    QCOMPARE(pages.last().mid(pages.last().size() - 3, 1), QStringList {u"         End of printout for Ann"_s});
}

QTEST_MAIN(TestMealSection)
#include "test_mealsection.moc"
