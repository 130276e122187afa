// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisdata.h"

#include "quenby/analysis/analysisscreen.h"
#include "quenby/analysis/nutrientvalues.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;
using analysisfixture::placed;

namespace {

// One food in row 1 of the food table, the test references in refint.
class Screen {
public:
    // Checks the text that printEnergyRows and printVitaminRows produce for one analysed food, or
    // for a meal total. Screen fills the reference intakes for every population group from the
    // fixture and puts the given per-100 g values into row 1 of the food table. On each print call
    // it sets the food number and amount, runs analyseFood and then prints, so Shared is
    // recomputed before every printout. Expected lines are written as pairs of column and text
    // passed to placed. Energy printouts are twelve lines long and vitamin printouts fifteen, the
    // last of which is empty.
    explicit Screen(const std::map<int, double> &per100g)
    {
        // Reference columns run from 1 up to, but not including, refcol::count; column 0 is left
        // as it is.
        for (int group = 1; group <= populationGroups; ++group)
            for (int column = 1; column < refcol::count; ++column)
                shared.refint.at(group, column) = analysisfixture::groupReference(group, column);
        // Any column not named keeps the value Shared starts with. For example, when only kcal is
        // given, the tests expect "( 0 kJ)".
        for (const auto &[column, value] : per100g)
            shared.foodtab.at(1, column) = value;
    }

    // Because each call analyses the food again at the given amount, one Screen can be printed at
    // several amounts in turn.
    QStringList energyRows(double amount)
    {
        analyse(amount);
        common::LineBuffer out;
        printEnergyRows(out, shared);
        return out.lines();
    }
    QStringList vitaminRows(double amount)
    {
        analyse(amount);
        common::LineBuffer out;
        printVitaminRows(out, shared);
        return out.lines();
    }

    // This is public so that tests can change refint or mealtot between construction and printing.
    Shared shared;

private:
    // foodno and foodamount have to be set before analyseFood, which works from them.
    void analyse(double amount)
    {
        shared.foodno = 1;
        shared.foodamount = amount;
        analyseFood(shared);
    }
};

using analysisfixture::richFood;

// The upper picture of 150 g of the rich food.
const QStringList richEnergyRows {
    placed({{6, u"energy"_s}, {27, u"79  kcal    ( 331 kJ)"_s}}),
    placed({{6, u"protein"_s}, {27, u"15.0 g"_s}, {39, u"21.5 % of energy"_s}}),
    placed({{6, u"carbohydrate"_s}, {27, u"30.0 g"_s}, {39, u"40.5 % of energy"_s}}),
    placed({{45, u"sugars"_s}, {66, u"11.9 g"_s}}),
    placed({{45, u"starch"_s}, {66, u"18.1 g"_s}}),
    placed({{6, u"fat"_s}, {28, u"7.5 g"_s}, {39, u"23.4 % of energy"_s}}),
    placed({{45, u"saturated"_s}, {67, u"3.8 g"_s}}),
    placed({{45, u"mono-unsaturated"_s}, {67, u"2.8 g"_s}}),
    placed({{45, u"polyunsaturated"_s}, {67, u"0.9 g"_s}}),
    placed({{6, u"alcohol"_s}, {28, u"6.0 g"_s}, {40, u"= 0.8 units of alcohol"_s}}),
    placed({{6, u"dietary fibre"_s}, {28, u"3.2 g"_s}, {39, u"non-starch polysaccharide"_s}, {67, u"2.4 g"_s}}),
    placed({{6, u"cholesterol"_s}, {27, u"47 mg"_s}}),
};

// The lower picture of the same portion against the food-labelling reference.
const QStringList richVitaminRows {
    placed({{3, u"vitamin A"_s}, {19, u"180 µg"_s}, {31, u"22 % RDA"_s}}),
    placed({{3, u"carotene"_s}, {19, u"510 µg"_s}}),
    placed({{3, u"vitamin D"_s}, {19, u"0.6  µg"_s}, {31, u"12 % RDA"_s}}),
    placed({{3, u"vitamin E"_s}, {19, u"2.0 mg"_s}, {31, u"20 % RDA"_s}}),
    placed({{3, u"vitamin B1"_s}, {18, u"0.18 mg"_s}, {31, u"12 % RDA"_s}}),
    placed({{3, u"vitamin B2"_s}, {18, u"0.30 mg"_s}, {31, u"18 % RDA"_s}}),
    placed({{3, u"niacin"_s}, {20, u"1 mg"_s}, {32, u"7 % RDA"_s}}),
    placed({{3, u"vitamin B6"_s}, {18, u"0.5 mg"_s}, {31, u"25 % RDA"_s}}),
    placed({{3, u"folate"_s}, {19, u"36 µg"_s}, {31, u"18 % RDA"_s}}),
    placed({{3, u"vitamin C"_s}, {19, u"45 mg"_s}, {31, u"75 % RDA"_s}}),
    placed({{3, u"sodium"_s}, {18, u"401 mg"_s}, {29, u"= 1.0 g of salt"_s}}),
    placed({{3, u"calcium"_s}, {18, u"180 mg"_s}, {31, u"22 % RDA"_s}}),
    placed({{3, u"iron"_s}, {18, u"2.9 mg"_s}, {31, u"20 % RDA"_s}}),
    placed({{3, u"iodine"_s}, {17, u"18 µg"_s}, {31, u"12 % RDA"_s}}),
    QString(),
};

} // namespace

class TestAnalysisScreen : public QObject {
    Q_OBJECT

private slots:
    void aPortionOfTheRichFood();
    void withoutAlcoholTheAlcoholRowIsEmpty();
    void energyColumns_data();
    void energyColumns();
    void aShareOutsideTheRangeJoinsTheNextLabel();
    void aNegativeProteinIsPrintedNotDashed();
    void fattyAcidRows_data();
    void fattyAcidRows();
    void missingFibreAndCholesterol();
    void vitaminRows_data();
    void vitaminRows();
    void aReferenceOfZeroLeavesThePercentageOut();
    void theTotalOfAnEmptyDiet();
};

void TestAnalysisScreen::aPortionOfTheRichFood()
{
    Screen screen(richFood());
    // 150 g of the rich food gives both printouts in full, the lower one measured against the RDA
    // reference.
    QCOMPARE(screen.energyRows(150), richEnergyRows);
    QCOMPARE(screen.vitaminRows(150), richVitaminRows);
}

void TestAnalysisScreen::withoutAlcoholTheAlcoholRowIsEmpty()
{
    // With alcohol at 0 the printout still has twelve lines: row 9 becomes empty and the rows
    // below it do not move.
    Screen screen(richFood({{col::alcohol, 0}}));
    const QStringList rows = screen.energyRows(150);
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows[9], QString());
    QCOMPARE(rows[10], richEnergyRows[10]);
    QCOMPARE(rows[11], richEnergyRows[11]);
}

void TestAnalysisScreen::energyColumns_data()
{
    QTest::addColumn<double>("kcal");
    QTest::addColumn<QString>("row");
    const QString rest = u"  kcal    ( 0 kJ)"_s;
    // The kcal value starts at column 29 minus its digit count: 5 starts at 28 and 50000 at 24.
    // There is no kJ column in the data, so kJ prints as 0.
    QTest::newRow("below 10") << 5.0 << placed({{6, u"energy"_s}, {28, u"5"_s + rest}});
    QTest::newRow("below 100") << 50.0 << placed({{6, u"energy"_s}, {27, u"50"_s + rest}});
    QTest::newRow("below 1000") << 500.0 << placed({{6, u"energy"_s}, {26, u"500"_s + rest}});
    QTest::newRow("below 10000") << 5000.0 << placed({{6, u"energy"_s}, {25, u"5000"_s + rest}});
    QTest::newRow("from 10000") << 50000.0 << placed({{6, u"energy"_s}, {24, u"50000"_s + rest}});
    // A negative value is placed as a one-digit value, at 28, even though "-3" is two characters
    // long, so the column is chosen by size and not by text length.
    QTest::newRow("missing") << -3.0 << placed({{6, u"energy"_s}, {28, u"-3"_s + rest}});
}

void TestAnalysisScreen::energyColumns()
{
    QFETCH(double, kcal);
    QFETCH(QString, row);
    Screen screen({{col::kcal, kcal}});
    QCOMPARE(screen.energyRows(100).first(), row);
}

void TestAnalysisScreen::aShareOutsideTheRangeJoinsTheNextLabel()
{
    // Carbohydrate and fat missing: the share of protein is above 100 %, those of carbohydrate
    // and fat below 0; none is printed, and the labels of sugars and of the saturated fatty
    // acids follow on the lines of carbohydrate and fat.
    Screen screen({{col::protein, 10},
                   {col::carbohydrate, -1},
                   {col::fat, -1},
                   {col::sugars, 2},
                   {col::starch, 3},
                   {col::satfat, 1},
                   {col::monofat, 1},
                   {col::polyfat, 1}});
    // Energy is 0 because the kcal column is not set. Protein prints its grams but no share.
    const QStringList expected {
        placed({{6, u"energy"_s}, {28, u"0  kcal    ( 0 kJ)"_s}}),
        placed({{6, u"protein"_s}, {27, u"10.0 g"_s}}),
        placed({{6, u"carbohydrate"_s}, {28, u"-1.0 g"_s}, {45, u"sugars"_s}, {67, u"2.0 g"_s}}),
        placed({{45, u"starch"_s}, {67, u"3.0 g"_s}}),
        // The fatty acids rescaled to a missing fat are negative: their labels stand alone.
        placed({{6, u"fat"_s}, {28, u"-1.0 g"_s}, {45, u"saturated"_s}}),
        placed({{45, u"mono-unsaturated"_s}}),
        placed({{45, u"polyunsaturated"_s}}),
        QString(),
        placed({{6, u"dietary fibre"_s}, {28, u"0.0 g"_s}, {39, u"non-starch polysaccharide"_s}, {67, u"0.0 g"_s}}),
        placed({{6, u"cholesterol"_s}, {28, u"0 mg"_s}}),
    };
    QCOMPARE(screen.energyRows(100), expected);
}

void TestAnalysisScreen::aNegativeProteinIsPrintedNotDashed()
{
    // At 50 g, the -1 per 100 g of protein prints as -0.5 g.
    Screen screen({{col::protein, -1}, {col::carbohydrate, 10}, {col::fat, 10}});
    const QStringList rows = screen.energyRows(50);
    // Its share is negative: nothing follows, and the next label starts a new row anyway.
    QCOMPARE(rows[1], placed({{6, u"protein"_s}, {28, u"-0.5 g"_s}}));
    // Carbohydrate and fat still print their shares at column 39, even though protein's share is
    // left out.
    QCOMPARE(rows[2], placed({{6, u"carbohydrate"_s}, {28, u"5.0 g"_s}, {39, u"31.2 % of energy"_s}}));
    QCOMPARE(rows[5], placed({{6, u"fat"_s}, {28, u"5.0 g"_s}, {39, u"72.1 % of energy"_s}}));

    // A share of 100 % stands one column further left, one below 10 one further right.
    Screen fat(std::map<int, double> {{col::fat, 10}});
    const QStringList fatRows = fat.energyRows(100);
    // A share below 10 starts at 40, and the share of 100 % at 38, one column on each side of the
    // usual 39.
    QCOMPARE(fatRows[1], placed({{6, u"protein"_s}, {28, u"0.0 g"_s}, {40, u"0.0 % of energy"_s}}));
    QCOMPARE(fatRows[5], placed({{6, u"fat"_s}, {27, u"10.0 g"_s}, {38, u"100.0 % of energy"_s}}));
}

void TestAnalysisScreen::fattyAcidRows_data()
{
    QTest::addColumn<QList<double>>("acids");
    QTest::addColumn<QStringList>("rows");
    // 20 g of fat per 100 g in a 1000 g portion is 200 g. The acids add up to 23, so saturated is
    // 20 / 23 × 200 = 173.9 g and mono-unsaturated is 3 / 23 × 200 = 26.1 g.
    QTest::newRow("all present") << QList<double> {20, 3, 0}
                                 << QStringList {placed({{45, u"saturated"_s}, {65, u"173.9 g"_s}}),
                                                 placed({{45, u"mono-unsaturated"_s}, {66, u"26.1 g"_s}}),
                                                 placed({{45, u"polyunsaturated"_s}, {67, u"0.0 g"_s}})};
    // The -1 of the missing acid is included in the sum: 10 - 1 + 1 = 10. Saturated is then 10 /
    // 10 × 200 = 200.0 g and polyunsaturated 1 / 10 × 200 = 20.0 g.
    QTest::newRow("one missing") << QList<double> {10, -1, 1}
                                 << QStringList {placed({{45, u"saturated"_s}, {65, u"200.0 g"_s}}),
                                                 placed({{45, u"mono-unsaturated"_s}, {68, u"-"_s}}),
                                                 placed({{45, u"polyunsaturated"_s}, {66, u"20.0 g"_s}})};
    // A sum of zero leaves nothing to divide by, so every acid prints a dash at column 68.
    QTest::newRow("all zero") << QList<double> {0, 0, 0}
                              << QStringList {placed({{45, u"saturated"_s}, {68, u"-"_s}}),
                                              placed({{45, u"mono-unsaturated"_s}, {68, u"-"_s}}),
                                              placed({{45, u"polyunsaturated"_s}, {68, u"-"_s}})};
    // A sum below 0: a present value has no share to show, and its label stands alone.
    QTest::newRow("sum below 0") << QList<double> {0.5, -1, 0.2}
                                 << QStringList {placed({{45, u"saturated"_s}}),
                                                 placed({{45, u"mono-unsaturated"_s}, {68, u"-"_s}}),
                                                 placed({{45, u"polyunsaturated"_s}})};
}

void TestAnalysisScreen::fattyAcidRows()
{
    QFETCH(QList<double>, acids);
    QFETCH(QStringList, rows);
    // The fat is fixed at 20 g per 100 g, and only the three acid columns change from row to row.
    Screen screen({{col::fat, 20}, {col::satfat, acids[0]}, {col::monofat, acids[1]}, {col::polyfat, acids[2]}});
    const QStringList printed = screen.energyRows(1000);
    // Rows 6 to 8 are the fatty-acid lines, directly below the fat row.
    QCOMPARE(printed.mid(6, 3), rows);
    // The empty alcohol row keeps its place below them.
    QCOMPARE(printed[9], QString());
    QCOMPARE(printed.size(), 12);
}

void TestAnalysisScreen::missingFibreAndCholesterol()
{
    // Missing fibre, non-starch polysaccharide and cholesterol print dashes at columns 28, 68 and
    // 27.
    Screen screen({{col::fibre, -1}, {col::nsp, -1}, {col::cholesterol, -1}});
    const QStringList rows = screen.energyRows(100);
    QCOMPARE(rows[10],
             placed({{6, u"dietary fibre"_s}, {28, u"-"_s}, {39, u"non-starch polysaccharide"_s}, {68, u"-"_s}}));
    QCOMPARE(rows[11], placed({{6, u"cholesterol"_s}, {27, u"-"_s}}));
}

void TestAnalysisScreen::vitaminRows_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("per100g");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("printed");
    QTest::newRow("missing vitamin A") << col::vitamina << -1.0 << 0 << placed({{3, u"vitamin A"_s}, {23, u"-"_s}});
    // Both rows of vitamin C at 100 % and 1500 % use the same label reference: 60 mg gives 100 %
    // and 900 mg gives 1500 %.
    QTest::newRow("vitamin C at 100 %") << col::vitaminc << 60.0 << 9
                                        << placed({{3, u"vitamin C"_s}, {19, u"60 mg"_s}, {30, u"100 % RDA"_s}});
    QTest::newRow("vitamin C at 1500 %") << col::vitaminc << 900.0 << 9
                                         << placed({{3, u"vitamin C"_s}, {18, u"900 mg"_s}, {29, u"1500 % RDA"_s}});
    // Sodium has no percentage. At 0 it prints "0 mg", and when missing it prints a dash.
    QTest::newRow("no sodium") << col::sodium << 0.0 << 10 << placed({{3, u"sodium"_s}, {20, u"0 mg"_s}});
    QTest::newRow("missing sodium") << col::sodium << -1.0 << 10 << placed({{3, u"sodium"_s}, {23, u"-"_s}});
    // A carotene value of 100000 leaves its field out altogether, while 99999 still fits at column
    // 17.
    QTest::newRow("carotene of 100000") << col::carotene << 100000.0 << 1 << placed({{3, u"carotene"_s}});
    QTest::newRow("carotene of 99999") << col::carotene << 99999.0 << 1
                                       << placed({{3, u"carotene"_s}, {17, u"99999 µg"_s}});
    // The amount is dropped but the percentage stays. The rich food's 180 µg at 22 % points to the
    // same scale: 100000 µg gives 12500 %.
    QTest::newRow("vitamin A of 100000 keeps its percentage")
        << col::vitamina << 100000.0 << 0 << placed({{3, u"vitamin A"_s}, {29, u"12500 % RDA"_s}});
    QTest::newRow("vitamin D has two blanks")
        << col::vitamind << 12.5 << 2 << placed({{3, u"vitamin D"_s}, {18, u"12.5  µg"_s}, {30, u"250 % RDA"_s}});
    // Iodine below 10 prints at 18, and its 4 % at column 32.
    QTest::newRow("iodine below 10") << col::iodine << 7.0 << 13
                                     << placed({{3, u"iodine"_s}, {18, u"7 µg"_s}, {32, u"4 % RDA"_s}});
    QTest::newRow("missing iron") << col::iron << -1.0 << 12 << placed({{3, u"iron"_s}, {23, u"-"_s}});
}

void TestAnalysisScreen::vitaminRows()
{
    QFETCH(int, column);
    QFETCH(double, per100g);
    QFETCH(int, row);
    QFETCH(QString, printed);
    Screen screen({{column, per100g}});
    const QStringList rows = screen.vitaminRows(100);
    // The vitamin printout is always fifteen lines long, the last one empty, so row indices match
    // those of richVitaminRows.
    QCOMPARE(rows.size(), 15);
    QCOMPARE(rows[row], printed);
}

void TestAnalysisScreen::aReferenceOfZeroLeavesThePercentageOut()
{
    Screen screen({{col::vitamina, 500}, {col::iron, 7}});
    // Only the labelgroup reference for vitamin A is set to zero. The vitamin printout uses that
    // group's reference, and analyses again after this change, so the new value takes effect.
    screen.shared.refint.at(labelgroup, refcol::vitamina) = 0;
    const QStringList rows = screen.vitaminRows(100);
    QCOMPARE(rows[0], placed({{3, u"vitamin A"_s}, {19, u"500 µg"_s}}));
    // Iron keeps its percentage: 7.0 mg prints as 50 % RDA.
    QCOMPARE(rows[12], placed({{3, u"iron"_s}, {18, u"7.0 mg"_s}, {31, u"50 % RDA"_s}}));
}

void TestAnalysisScreen::theTotalOfAnEmptyDiet()
{
    // The meal total is printed from meal row 5 of mealtot, which holds every column set to zero,
    // with the EU reference set and group 10.
    Screen screen({});
    for (int column = col::nfoods; column < col::count; ++column)
        screen.shared.mealtot.at(5, column) = 0;
    screen.shared.mealno = 5;
    screen.shared.refgroup = 10;
    screen.shared.refset = ReferenceSet::eu;
    analyseMeal(screen.shared);

    common::LineBuffer upper;
    printEnergyRows(upper, screen.shared);
    // With zero energy the shares still print 0.0 % at column 40 instead of being left out, while
    // the fatty acids print dashes because their sum is zero.
    const QStringList expectedUpper {
        placed({{6, u"energy"_s}, {28, u"0  kcal    ( 0 kJ)"_s}}),
        placed({{6, u"protein"_s}, {28, u"0.0 g"_s}, {40, u"0.0 % of energy"_s}}),
        placed({{6, u"carbohydrate"_s}, {28, u"0.0 g"_s}, {40, u"0.0 % of energy"_s}}),
        placed({{45, u"sugars"_s}, {67, u"0.0 g"_s}}),
        placed({{45, u"starch"_s}, {67, u"0.0 g"_s}}),
        placed({{6, u"fat"_s}, {28, u"0.0 g"_s}, {40, u"0.0 % of energy"_s}}),
        placed({{45, u"saturated"_s}, {68, u"-"_s}}),
        placed({{45, u"mono-unsaturated"_s}, {68, u"-"_s}}),
        placed({{45, u"polyunsaturated"_s}, {68, u"-"_s}}),
        QString(),
        placed({{6, u"dietary fibre"_s}, {28, u"0.0 g"_s}, {39, u"non-starch polysaccharide"_s}, {67, u"0.0 g"_s}}),
        placed({{6, u"cholesterol"_s}, {28, u"0 mg"_s}}),
    };
    QCOMPARE(upper.lines(), expectedUpper);

    common::LineBuffer lower;
    printVitaminRows(lower, screen.shared);
    // The EU reference set labels each percentage "% PRI" in place of "% RDA", and zero values
    // print 0 % at column 32.
    const QStringList expectedLower {
        placed({{3, u"vitamin A"_s}, {21, u"0 µg"_s}, {32, u"0 % PRI"_s}}),
        placed({{3, u"carotene"_s}, {21, u"0 µg"_s}}),
        placed({{3, u"vitamin D"_s}, {19, u"0.0  µg"_s}, {32, u"0 % PRI"_s}}),
        placed({{3, u"vitamin E"_s}, {19, u"0.0 mg"_s}, {32, u"0 % PRI"_s}}),
        placed({{3, u"vitamin B1"_s}, {18, u"0.00 mg"_s}, {32, u"0 % PRI"_s}}),
        placed({{3, u"vitamin B2"_s}, {18, u"0.00 mg"_s}, {32, u"0 % PRI"_s}}),
        placed({{3, u"niacin"_s}, {20, u"0 mg"_s}, {32, u"0 % PRI"_s}}),
        placed({{3, u"vitamin B6"_s}, {18, u"0.0 mg"_s}, {32, u"0 % PRI"_s}}),
        placed({{3, u"folate"_s}, {20, u"0 µg"_s}, {32, u"0 % PRI"_s}}),
        placed({{3, u"vitamin C"_s}, {20, u"0 mg"_s}, {32, u"0 % PRI"_s}}),
        placed({{3, u"sodium"_s}, {20, u"0 mg"_s}}),
        placed({{3, u"calcium"_s}, {20, u"0 mg"_s}, {32, u"0 % PRI"_s}}),
        placed({{3, u"iron"_s}, {18, u"0.0 mg"_s}, {32, u"0 % PRI"_s}}),
        placed({{3, u"iodine"_s}, {18, u"0 µg"_s}, {32, u"0 % PRI"_s}}),
        QString(),
    };
    QCOMPARE(lower.lines(), expectedLower);
}

QTEST_MAIN(TestAnalysisScreen)
#include "test_analysisscreen.moc"
