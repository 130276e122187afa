// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisdata.h"

#include "quenby/analysis/nutrientvalues.h"
#include "quenby/nutrients.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;
using common::Value;

namespace {

// A program-wide state holding one food in row 1 and the test references in refint.
struct State {
    // Fills the reference table for every population group and every reference column from 1 up to
    // refcol::count with the fixture's values. Percentages therefore divide by these values unless
    // a test overwrites one entry in refint first, as several tests below do for the labelling
    // group.
    State()
    {
        for (int group = 1; group <= populationGroups; ++group)
            for (int column = 1; column < refcol::count; ++column)
                shared.refint.at(group, column) = analysisfixture::groupReference(group, column);
    }
    // Writes only the named columns of row 1, so columns from an earlier call keep their values.
    // The alcohol test relies on this when it reuses one State: each call replaces just the
    // alcohol column.
    void food(const std::map<int, double> &per100g)
    {
        for (const auto &[column, value] : per100g)
            shared.foodtab.at(1, column) = value;
    }
    // Always analyses food number 1, the row that food() fills, at the given amount in grams.
    // analyseFood then fills nutval, pcref, the energy and fat shares, the salt and the alcohol
    // units that the tests read back from shared.
    void analyse(double amount)
    {
        shared.foodno = 1;
        shared.foodamount = amount;
        analyseFood(shared);
    }
    // value, shown and percent index the analysis results by the same col:: numbers used for the
    // food table. shown formats a value the way the analyses show it.
    const Value &value(int column) const { return shared.nutval[std::size_t(column)]; }
    QString shown(int column) const { return shownValue(column, value(column)); }
    double percent(int column) const { return shared.pcref[std::size_t(column)].toNumber(); }

    Shared shared;
};

} // namespace

// Qt Test runs each private slot as a test, and each slot ending in _data supplies the rows for
// the slot of the same name.
class TestNutrientValues : public QObject {
    Q_OBJECT

private slots:
    void portionRoundings_data();
    void portionRoundings();
    void aRowWithoutARecordGivesZeros();
    void sharesOfEnergy_data();
    void sharesOfEnergy();
    void fatShares_data();
    void fatShares();
    void percentagesOfTheReference_data();
    void percentagesOfTheReference();
    void percentagesUseTheFinerValueAndTheMealGetsTheCoarser();
    void anAmountOfZero();
    void alcoholUnitsOnlyWhenThereIsAlcohol();
    void salt_data();
    void salt();
    void theFoodAnalysisUsesTheLabellingReference();
    void mealTotalsAreMaskedOnce();
    void mealPercentagesComeFromTheUnmaskedTotals();
    void referenceUnits_data();
    void referenceUnits();
    void aMealNumberOutsideTheTableAnalysesNothing();
};

// Each row scales a value per 100 g to the amount and states the rounded portion. For example,
// kcal is 52.9 × 150 / 100 = 79.35, stored as 79. Missing values (-1) scale as well: sugars give
// -1.5, and kcal gives -1.5, which is stored as -2. The row for 0.05 g of fat at 100 g shows that
// a half rounds away from zero.
void TestNutrientValues::portionRoundings_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("per100g");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("portion");
    QTest::addColumn<QString>("shown"); // as the analyses show that portion
    QTest::newRow("kcal rounded down") << col::kcal << 52.9 << 150.0 << 79.0 << u"79"_s;
    QTest::newRow("kJ rounded down") << col::kj << 221.3 << 150.0 << 331.0 << u"331"_s;
    QTest::newRow("missing kcal") << col::kcal << -1.0 << 150.0 << -2.0 << u"-2"_s;
    QTest::newRow("protein to tenths") << col::protein << 3.33 << 150.0 << 5.0 << u"5.0"_s;
    QTest::newRow("protein below 1") << col::protein << 0.3 << 150.0 << 0.5 << u"0.5"_s;
    QTest::newRow("halfway away from zero") << col::fat << 0.05 << 100.0 << 0.1 << u"0.1"_s;
    QTest::newRow("missing sugars") << col::sugars << -1.0 << 150.0 << -1.5 << u"-1.5"_s;
    // A null shown string tells portionRoundings to skip the text check, because this column's
    // portion stays unrounded (1.851).
    QTest::newRow("satfat unrounded") << col::satfat << 1.234 << 150.0 << 1.234 * 1.5 << QString();
    QTest::newRow("cholesterol whole") << col::cholesterol << 31.0 << 150.0 << 47.0 << u"47"_s;
    QTest::newRow("vitamin A whole") << col::vitamina << 120.3 << 150.0 << 180.0 << u"180"_s;
    QTest::newRow("carotene rounded down") << col::carotene << 1.3 << 150.0 << 1.0 << u"1"_s;
    QTest::newRow("vitamin B1 hundredths") << col::vitaminb1 << 0.12 << 150.0 << 0.18 << u"0.18"_s;
    QTest::newRow("vitamin B2 keeps its zero") << col::vitaminb2 << 0.2 << 100.0 << 0.2 << u"0.20"_s;
    // 0.33 × 1.5 = 0.495 is stored as 0.50 at hundredths, which compares equal to 0.5 and is shown
    // to tenths.
    QTest::newRow("vitamin B6 hundredths, shown to tenths") << col::vitaminb6 << 0.33 << 150.0 << 0.5 << u"0.5"_s;
    // 24.2 × 1.5 = 36.3 is kept to tenths and shown whole. Niacin's 0.84 × 1.5 = 1.26 becomes 1.3
    // and is shown as 1.
    QTest::newRow("folate tenths first") << col::folate << 24.2 << 150.0 << 36.3 << u"36"_s;
    QTest::newRow("niacin tenths first") << col::niacin << 0.84 << 150.0 << 1.3 << u"1"_s;
    QTest::newRow("sodium whole") << col::sodium << 267.0 << 150.0 << 401.0 << u"401"_s;
    QTest::newRow("iron tenths") << col::iron << 1.9 << 150.0 << 2.9 << u"2.9"_s;
    QTest::newRow("iodine whole") << col::iodine << 12.0 << 150.0 << 18.0 << u"18"_s;
    QTest::newRow("alcohol tenths, no leading zero") << col::alcohol << 0.4 << 100.0 << 0.4 << u".4"_s;
    QTest::newRow("no alcohol") << col::alcohol << 0.0 << 100.0 << 0.0 << u"0.0"_s;
    QTest::newRow("1999 g") << col::protein << 10.0 << 1999.0 << 199.9 << u"199.9"_s;
}

// The value is put in row 2 of a three-row table, so portionValues has to read the requested row
// and not the first one.
void TestNutrientValues::portionRoundings()
{
    QFETCH(int, column);
    QFETCH(double, per100g);
    QFETCH(double, amount);
    QFETCH(double, portion);
    QFETCH(QString, shown);
    common::ValueTable foodtab(3, col::count);
    foodtab.at(2, column) = per100g;
    const Value value = portionValues(foodtab, 2, amount)[std::size_t(column)];
    QCOMPARE(value, Value(portion));
    // The fatty acids are shown as shares of the fat alone.
    if (!shown.isNull())
        QCOMPARE(shownValue(column, value), shown);
}

// Every column of an empty row gives zero. Vitamin B1 is still formatted to hundredths, and satfat
// is compared with Value(0) rather than Value(0.0).
void TestNutrientValues::aRowWithoutARecordGivesZeros()
{
    common::ValueTable foodtab(3, col::count);
    const ColumnValues portion = portionValues(foodtab, 1, 150);
    QCOMPARE(portion[col::kcal], Value(0.0));
    QCOMPARE(portion[col::protein], Value(0.0));
    QCOMPARE(shownValue(col::vitaminb1, portion[col::vitaminb1]), u"0.00"_s);
    QCOMPARE(portion[col::satfat], Value(0));
    // A number beyond the table reads as an empty row too.
    QCOMPARE(portionValues(foodtab, 2500, 150)[col::iron], Value(0.0));
}

// Energy per 100 g here is protein × 17 + carbohydrate × 16 + fat × 37, plus 29 per gram of
// alcohol (66 − 37). Example: 170 + 320 + 185 = 675, so protein is 170 / 675 = 25.19 %. A missing
// protein of -1 counts as -17, giving 160 − 17 = 143. Alcohol adds to the sum but gets no share of
// its own. A sum of zero or less gives all zeros.
void TestNutrientValues::sharesOfEnergy_data()
{
    QTest::addColumn<double>("protein");
    QTest::addColumn<double>("carbohydrate");
    QTest::addColumn<double>("fat");
    QTest::addColumn<double>("alcohol");
    QTest::addColumn<double>("energy");
    QTest::addColumn<QList<double>>("shares");
    QTest::newRow("three nutrients") << 10.0 << 20.0 << 5.0 << 0.0 << 675.0 << QList<double> {25.19, 47.41, 27.41};
    QTest::newRow("alcohol takes the rest")
        << 0.0 << 0.0 << 1.0 << 1.0 << 66.0 << QList<double> {0, 0, 100 * 37.0 / 66};
    QTest::newRow("fat alone") << 0.0 << 0.0 << 5.0 << 0.0 << 185.0 << QList<double> {0, 0, 100};
    QTest::newRow("no energy") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << QList<double> {0, 0, 0};
    QTest::newRow("missing protein lowers the sum")
        << -1.0 << 10.0 << 0.0 << 0.0 << 143.0 << QList<double> {-1700.0 / 143, 16000.0 / 143, 0};
    QTest::newRow("negative sum gives zeros") << -1.0 << 0.0 << 0.0 << 0.0 << -17.0 << QList<double> {0, 0, 0};
}

// The shares are compared within 0.005 because the expected values are given to two decimals or as
// fractions. pcenprot must also hold a number and not a text.
void TestNutrientValues::sharesOfEnergy()
{
    QFETCH(double, protein);
    QFETCH(double, carbohydrate);
    QFETCH(double, fat);
    QFETCH(double, alcohol);
    QFETCH(double, energy);
    QFETCH(QList<double>, shares);
    State state;
    state.food({{col::protein, protein}, {col::carbohydrate, carbohydrate}, {col::fat, fat}, {col::alcohol, alcohol}});
    state.analyse(100);
    QCOMPARE(energySum(state.shared.nutval), energy);
    const QList<double> derived {state.shared.pcenprot.toNumber(), state.shared.pcencarb.toNumber(),
                                 state.shared.pcenfat.toNumber()};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(qAbs(derived[i] - shares[i]) < 0.005, qPrintable(u"share %1: %2"_s.arg(i).arg(derived[i])));
    QVERIFY(state.shared.pcenprot.isNumber());
}

// The fatty acids are scaled so that they add up to the fat. Example: 2 + 1.5 + 0.5 = 4 against 5
// g of fat gives a factor of 1.25, so 2.5, 1.875 and 0.625. Fat of 1.04 is rounded to 1.0 before
// scaling, which makes the factor 1. A sum of zero, or only missing values, gives -1 for all
// three. A single -1 still counts in the sum: 3 − 1 + 2 = 4 equals the fat, so nothing changes.
void TestNutrientValues::fatShares_data()
{
    QTest::addColumn<double>("fat");
    QTest::addColumn<QList<double>>("acids"); // per 100 g
    QTest::addColumn<QList<double>>("shares");
    QTest::newRow("rescaled to the fat") << 5.0 << QList<double> {2, 1.5, 0.5} << QList<double> {2.5, 1.875, 0.625};
    QTest::newRow("fat rounded first") << 1.04 << QList<double> {0.5, 0.5, 0} << QList<double> {0.5, 0.5, 0};
    QTest::newRow("no fatty acids") << 5.0 << QList<double> {0, 0, 0} << QList<double> {-1, -1, -1};
    QTest::newRow("all missing") << 5.0 << QList<double> {-1, -1, -1} << QList<double> {-1, -1, -1};
    QTest::newRow("one missing, sum above 0") << 4.0 << QList<double> {3, -1, 2} << QList<double> {3, -1, 2};
}

// At 100 g the portion equals the per-100 g value, so sumfa is the plain sum of the three acids,
// including any -1 entries.
void TestNutrientValues::fatShares()
{
    QFETCH(double, fat);
    QFETCH(QList<double>, acids);
    QFETCH(QList<double>, shares);
    State state;
    state.food({{col::fat, fat}, {col::satfat, acids[0]}, {col::monofat, acids[1]}, {col::polyfat, acids[2]}});
    state.analyse(100);
    QCOMPARE(state.shared.sumfa.toNumber(), acids[0] + acids[1] + acids[2]);
    QCOMPARE(state.shared.satshare.toNumber(), shares[0]);
    QCOMPARE(state.shared.monoshare.toNumber(), shares[1]);
    QCOMPARE(state.shared.polyshare.toNumber(), shares[2]);
}

// The percentage is the portion divided by the labelling group's reference, rounded down. For
// example, iron 2 / 14 = 14.28 becomes 14. It is not capped (900 / 60 = 1500). A reference of zero
// or below, or a missing value, gives -1.
void TestNutrientValues::percentagesOfTheReference_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("per100g");
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("percent");
    QTest::newRow("vitamin C 45 of 60") << col::vitaminc << 45.0 << 60.0 << 75.0;
    QTest::newRow("reference 0") << col::vitaminc << 45.0 << 0.0 << -1.0;
    QTest::newRow("negative reference") << col::vitaminc << 45.0 << -5.0 << -1.0;
    QTest::newRow("rounded down") << col::iron << 2.0 << 14.0 << 14.0;
    QTest::newRow("missing value") << col::calcium << -1.0 << 800.0 << -1.0;
    QTest::newRow("far above") << col::vitaminc << 900.0 << 60.0 << 1500.0;
    QTest::newRow("iodine") << col::iodine << 150.0 << 150.0 << 100.0;
}

// Looks up the reference column that belongs to the nutrient column and overwrites only the
// labelling group's reference there. The QVERIFY stops the test if the nutrient has no reference
// column.
void TestNutrientValues::percentagesOfTheReference()
{
    QFETCH(int, column);
    QFETCH(double, per100g);
    QFETCH(double, reference);
    QFETCH(double, percent);
    State state;
    const auto ref = std::find_if(referenceColumns().begin(), referenceColumns().end(),
                                  [column](const ReferenceColumn &r) { return r.column == column; });
    QVERIFY(ref != referenceColumns().end());
    state.shared.refint.at(labelgroup, ref->refColumn) = reference;
    state.food({{column, per100g}});
    state.analyse(100);
    QCOMPARE(state.percent(column), percent);
}

// The percentage uses the value kept at the finer rounding, while the shown text uses the coarser
// one. Folate 20.16 is shown as 20, and vitamin B6 0.26 as 0.3. kJ was never set, so it shows 0.
void TestNutrientValues::percentagesUseTheFinerValueAndTheMealGetsTheCoarser()
{
    State state;
    state.food({{col::niacin, 1.26}, {col::folate, 20.16}, {col::vitaminc, 0.6}, {col::vitaminb6, 0.26}});
    state.shared.refint.at(labelgroup, refcol::niacin) = 13;
    state.shared.refint.at(labelgroup, refcol::vitaminc) = 6;
    state.analyse(100);
    // 1.3 mg of 13, not 1 mg; 0.6 mg of 6, not 1 mg.
    QCOMPARE(state.percent(col::niacin), 10.0);
    QCOMPARE(state.percent(col::vitaminc), 10.0);
    QCOMPARE(state.shown(col::niacin), u"1"_s);
    QCOMPARE(state.shown(col::folate), u"20"_s);
    QCOMPARE(state.shown(col::vitaminc), u"1"_s);
    QCOMPARE(state.shown(col::vitaminb6), u"0.3"_s);
    QCOMPARE(state.shown(col::kj), u"0"_s);
}

// An amount of zero turns every portion into 0, so the energy shares are 0. sumfa is 0, so
// satshare takes the -1 of a zero sum. Every reference percentage is 0 and not -1, because the
// references set by State are left in place.
void TestNutrientValues::anAmountOfZero()
{
    State state;
    state.food({{col::kcal, 300},
                {col::protein, 10},
                {col::fat, 5},
                {col::satfat, 2},
                {col::monofat, 2},
                {col::polyfat, 1},
                {col::vitamina, 100},
                {col::vitaminc, 30}});
    state.analyse(0);
    QCOMPARE(state.shown(col::kcal), u"0"_s);
    QCOMPARE(state.shown(col::protein), u"0.0"_s);
    QCOMPARE(state.shared.pcenprot.toNumber(), 0.0);
    QCOMPARE(state.shared.pcenfat.toNumber(), 0.0);
    QCOMPARE(state.shared.sumfa.toNumber(), 0.0);
    QCOMPARE(state.shared.satshare.toNumber(), -1.0);
    for (const ReferenceColumn &r : referenceColumns())
        QCOMPARE(state.percent(r.column), 0.0);
}

// One State is reused and food() replaces only the alcohol column. 12 g gives 1.5 units, and both
// 0.4 g and 0 g give 0.1.
void TestNutrientValues::alcoholUnitsOnlyWhenThereIsAlcohol()
{
    State state;
    state.food({{col::alcohol, 12}});
    state.analyse(100);
    QCOMPARE(state.shared.alcunits, Value(1.5));
    QCOMPARE(state.shown(col::alcohol), u"12.0"_s);

    state.food({{col::alcohol, 0.4}});
    state.analyse(100);
    QCOMPARE(state.shared.alcunits, Value(0.1));
    // Below 1 g without its leading zero.
    QCOMPARE(state.shown(col::alcohol), u".4"_s);

    state.food({{col::alcohol, 0}});
    state.analyse(100);
    QCOMPARE(state.shared.alcunits, Value(0.1));
    QCOMPARE(state.shown(col::alcohol), u"0.0"_s);
}

// Sodium in mg becomes salt in grams to tenths. For example, 400 mg gives 1.0 g and 2400 mg gives
// 6.1 g. A missing sodium value gives 0 rather than a negative salt.
void TestNutrientValues::salt_data()
{
    QTest::addColumn<double>("sodium");
    QTest::addColumn<Value>("salt");
    QTest::newRow("400 mg") << 400.0 << Value(1.0);
    QTest::newRow("none") << 0.0 << Value(0.0);
    QTest::newRow("missing") << -1.0 << Value(0.0);
    QTest::newRow("2400 mg") << 2400.0 << Value(6.1);
    // Within a thousandth of a gram of a tenths boundary, where the salt's weight in its
    // fourth digit decides: 58.44 g would give 1.5 g, 58.42 g would give 1.7 g.
    QTest::newRow("570 mg, just below 1.45 g") << 570.0 << Value(1.4);
    QTest::newRow("688 mg, just above 1.75 g") << 688.0 << Value(1.8);
}

void TestNutrientValues::salt()
{
    QFETCH(double, sodium);
    QFETCH(Value, salt);
    State state;
    state.food({{col::sodium, sodium}});
    state.analyse(100);
    QCOMPARE(state.shared.saltg, salt);
}

// refgroup and refunit are given other values before the analysis to show that analyseFood
// replaces them with the labelling group and " % RDA". The vitamin C percentage then comes from
// the labelling group's reference that State set.
void TestNutrientValues::theFoodAnalysisUsesTheLabellingReference()
{
    State state;
    state.shared.refgroup = 10;
    state.shared.refunit = u" % PRI"_s;
    state.food({{col::vitaminc, 30}});
    state.analyse(100);
    QCOMPARE(state.shared.refgroup, labelgroup);
    QCOMPARE(state.shared.refunit, u" % RDA"_s);
    QCOMPARE(state.percent(col::vitaminc), 50.0);
}

// analyseMeal reads row mealno of mealtot. Every column from nfoods on is zeroed first, so only
// the listed totals count. The totals are masked to the shown roundings: niacin 2.6 shows 3,
// vitamin C 45.5 shows 46, carotene stays whole, and satfat keeps all its digits. 401 mg of sodium
// gives 1.0 g of salt.
void TestNutrientValues::mealTotalsAreMaskedOnce()
{
    State state;
    state.shared.mealno = 2;
    state.shared.refgroup = labelgroup;
    state.shared.refset = ReferenceSet::uk;
    const std::map<int, double> totals {{col::kcal, 415},       {col::kj, 1736},       {col::protein, 75.7},
                                        {col::vitaminb1, 0.27}, {col::niacin, 2.6},    {col::vitaminb6, 0.25},
                                        {col::satfat, 1.23456}, {col::alcohol, 0.5},   {col::carotene, 123456},
                                        {col::folate, 36.3},    {col::vitaminc, 45.5}, {col::sodium, 401}};
    for (int column = col::nfoods; column < col::count; ++column)
        state.shared.mealtot.at(2, column) = 0;
    for (const auto &[column, value] : totals)
        state.shared.mealtot.at(2, column) = value;
    analyseMeal(state.shared);
    QCOMPARE(state.shown(col::kcal), u"415"_s);
    QCOMPARE(state.shown(col::protein), u"75.7"_s);
    QCOMPARE(state.shown(col::vitaminb1), u"0.27"_s);
    QCOMPARE(state.shown(col::niacin), u"3"_s);
    QCOMPARE(state.shown(col::vitaminb6), u"0.3"_s);
    QCOMPARE(state.shown(col::folate), u"36"_s);
    QCOMPARE(state.shown(col::vitaminc), u"46"_s);
    QCOMPARE(state.shown(col::carotene), u"123456"_s);
    QCOMPARE(state.shown(col::alcohol), u".5"_s);
    QCOMPARE(state.value(col::satfat), Value(1.23456));
    QCOMPARE(state.shared.saltg, Value(1.0));
    QCOMPARE(state.shared.alcunits, Value(0.1));

    // A meal without alcohol keeps the plain number.
    state.shared.mealtot.at(2, col::alcohol) = 0;
    analyseMeal(state.shared);
    QCOMPARE(state.value(col::alcohol), Value(0));
    QCOMPARE(state.shared.alcunits, Value(0.1));
}

// Unlike a food analysis, a meal analysis keeps refgroup 10 and takes its unit from the reference
// set (EU gives " % PRI"). Vitamin C at 29.7 % of the reference is rounded down to 29, which shows
// the percentage is computed before any masking. The acids add up to 4 against 10 g of fat, a
// factor of 2.5, so satfat 2 becomes 5.0 and polyfat 1 becomes 2.5.
void TestNutrientValues::mealPercentagesComeFromTheUnmaskedTotals()
{
    State state;
    state.shared.mealno = 5;
    state.shared.refgroup = 10;
    state.shared.refset = ReferenceSet::eu;
    for (int column = col::nfoods; column < col::count; ++column)
        state.shared.mealtot.at(5, column) = 0;
    // 29.7 mg of vitamin C is 29.7 of the reference, not 30.
    const double reference = analysisfixture::groupReference(10, refcol::vitaminc);
    state.shared.mealtot.at(5, col::vitaminc) = reference * 0.297;
    state.shared.mealtot.at(5, col::fat) = 10;
    state.shared.mealtot.at(5, col::satfat) = 2;
    state.shared.mealtot.at(5, col::monofat) = 1;
    state.shared.mealtot.at(5, col::polyfat) = 1;
    analyseMeal(state.shared);
    QCOMPARE(state.percent(col::vitaminc), 29.0);
    QCOMPARE(state.shared.refunit, u" % PRI"_s);
    QCOMPARE(state.shared.refgroup, 10);
    // The fatty acids of a meal spread over its whole fat.
    QCOMPARE(state.shared.satshare.toNumber(), 5.0);
    QCOMPARE(state.shared.polyshare.toNumber(), 2.5);
}

// Group 19 gives " % RDA" with both the UK and the EU set. For the other groups the set decides:
// UK gives RNI, USA gives RDA and EU gives PRI.
void TestNutrientValues::referenceUnits_data()
{
    QTest::addColumn<int>("refgroup");
    QTest::addColumn<ReferenceSet>("refset");
    QTest::addColumn<QString>("unit");
    QTest::newRow("labelling, UK") << 19 << ReferenceSet::uk << u" % RDA"_s;
    QTest::newRow("labelling, EU") << 19 << ReferenceSet::eu << u" % RDA"_s;
    QTest::newRow("UK") << 10 << ReferenceSet::uk << u" % RNI"_s;
    QTest::newRow("USA") << 10 << ReferenceSet::usa << u" % RDA"_s;
    QTest::newRow("EU") << 1 << ReferenceSet::eu << u" % PRI"_s;
}

void TestNutrientValues::referenceUnits()
{
    QFETCH(int, refgroup);
    QFETCH(ReferenceSet, refset);
    QFETCH(QString, unit);
    QCOMPARE(referenceUnit(refgroup, refset), unit);
}

// Meal numbers 0, 6 and -1 lie outside mealtot, so analyseMeal leaves the results at zero and kcal
// shows 0.
void TestNutrientValues::aMealNumberOutsideTheTableAnalysesNothing()
{
    State state;
    state.shared.refgroup = labelgroup;
    for (int meal : {0, 6, -1}) {
        state.shared.mealno = meal;
        analyseMeal(state.shared);
        QCOMPARE(state.shown(col::kcal), u"0"_s);
    }
    // Nor does a group outside the reference table fail: it has no percentages.
    state.shared.mealno = 5;
    // Group 0 is outside refint, so the percentage is -1, the same as for a missing reference.
    state.shared.refgroup = 0;
    analyseMeal(state.shared);
    QCOMPARE(state.percent(col::vitaminc), -1.0);
}

QTEST_MAIN(TestNutrientValues)
#include "test_nutrientvalues.moc"
