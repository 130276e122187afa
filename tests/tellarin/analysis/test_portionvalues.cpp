// SPDX-License-Identifier: GPL-3.0-or-later
#include "tellarin/analysis/portionvalues.h"

#include <QTest>

using namespace tellarin;
using namespace Qt::StringLiterals;

// This declaration lets common::Value serve as a column type in QTest::addColumn and be read back
// with QFETCH.
Q_DECLARE_METATYPE(common::Value)

class TestPortionValues : public QObject {
    Q_OBJECT

private slots:
    void portionOfOneColumn_data();
    void portionOfOneColumn();
    void eachColumnIsRoundedAsItsUnit_data();
    void eachColumnIsRoundedAsItsUnit();
    void onlyColumnsKcalToVitamincAreSet();
    void rowOutsideTheTableGivesNothing();
    void percentage_data();
    void percentage();
    void percentagesOnlyWhereAReferenceExists();
};

// Each row puts one value per 100 g into one column and gives the portion expected for the amount
// in grams. The value is scaled by amount / 100 and rounded down to that column's unit.
void TestPortionValues::portionOfOneColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<common::Value>("per100g");
    QTest::addColumn<double>("amount");
    QTest::addColumn<common::Value>("portion");

    // 3.17 × 1.5 = 4.755, which is rounded down in tenths to 4.7.
    QTest::newRow("tenths rounded down") << col::protein << common::Value(3.17) << 150.0 << common::Value(4.7);
    // 120.7 × 1.5 = 181.05, which is rounded down to the whole number 181.
    QTest::newRow("whole rounded down") << col::calcium << common::Value(120.7) << 150.0 << common::Value(181.0);
    QTest::newRow("trace rounds to 0") << col::calcium << common::Value(1.0) << 50.0 << common::Value(0.0);
    // -1 × 1.5 = -1.5, and rounding down to whole units gives -2. A missing value therefore stays
    // below 0 after scaling.
    QTest::newRow("missing whole") << col::cholesterol << common::Value(-1.0) << 150.0 << common::Value(-2.0);
    QTest::newRow("missing tenths") << col::fat << common::Value(-1.0) << 150.0 << common::Value(-1.5);
    // With no amount, -1 × 0 = 0, so the missing mark is lost. Share columns (below) are the
    // exception and keep -1.
    QTest::newRow("missing in no amount") << col::vitaminc << common::Value(-1.0) << 0.0 << common::Value(0.0);
    QTest::newRow("energy in kJ") << col::kj << common::Value(1046.0) << 150.0 << common::Value(1569.0);
    // 99.9 × 1.5 = 149.85 is cut to 149, not rounded to 150.
    QTest::newRow("phosphorus in whole mg") << col::phosphorus << common::Value(99.9) << 150.0 << common::Value(149.0);
    // 0.29 × 1 = 0.29 becomes 0.2, because tenths are always rounded down.
    QTest::newRow("copper in tenths") << col::copper << common::Value(0.29) << 100.0 << common::Value(0.2);
    QTest::newRow("vitamin K in whole units") << col::vitamink << common::Value(20.5) << 150.0 << common::Value(30.0);
    QTest::newRow("vitamin B12 in tenths") << col::vitaminb12 << common::Value(0.5) << 150.0 << common::Value(0.7);
    // Columns whose names start with "pc" are copied from the table as they are. The amount does
    // not scale them, not even an amount of 0.
    QTest::newRow("share copied unscaled") << col::pcenprot << common::Value(24.2) << 150.0 << common::Value(24.2);
    QTest::newRow("missing share copied") << col::pcmono << common::Value(-1.0) << 0.0 << common::Value(-1.0);
    // An empty cell gives 0, not the missing mark.
    QTest::newRow("empty cell counts as 0") << col::iron << common::Value() << 150.0 << common::Value(0.0);
    // Text that does not read as a number is taken as -1. For iron, which is kept in tenths, that
    // gives -1.5.
    QTest::newRow("text that is no number is not available")
        << col::iron << common::Value(u"tr"_s) << 150.0 << common::Value(-1.5);
}

void TestPortionValues::portionOfOneColumn()
{
    QFETCH(int, column);
    QFETCH(common::Value, per100g);
    QFETCH(double, amount);
    QFETCH(common::Value, portion);
    // The table has 4001 rows, indexed 0 to 4000. Row 30 is simply one row inside it, and every
    // other cell stays empty.
    common::ValueTable foods(4001, col::count);
    foods.at(30, column) = per100g;
    const ColumnValues values = portionValues(foods, 30, amount);
    // The printed forms are compared as well as the values. A result that matches in value but
    // prints differently, for example with extra decimals, fails here.
    QCOMPARE(values[std::size_t(column)].printed(), portion.printed());
    QCOMPARE(values[std::size_t(column)], portion);
}

// Every rounding class shares the same input and amount. This way, each column's expected result
// alone shows whether the column is kept in whole units, in tenths or unscaled.
void TestPortionValues::eachColumnIsRoundedAsItsUnit_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("portion");
    // 150 g of 3.17 per 100 g: 4 in whole units, 4.7 in tenths, 3.17 for a share copied as it is.
    QTest::newRow("kcal") << col::kcal << 4.0;
    QTest::newRow("kj") << col::kj << 4.0;
    QTest::newRow("protein") << col::protein << 4.7;
    QTest::newRow("pcenprot") << col::pcenprot << 3.17;
    QTest::newRow("fat") << col::fat << 4.7;
    QTest::newRow("pcenfat") << col::pcenfat << 3.17;
    QTest::newRow("satfat") << col::satfat << 4.7;
    QTest::newRow("monofat") << col::monofat << 4.7;
    QTest::newRow("polyfat") << col::polyfat << 4.7;
    QTest::newRow("pcsat") << col::pcsat << 3.17;
    QTest::newRow("pcmono") << col::pcmono << 3.17;
    QTest::newRow("pcpoly") << col::pcpoly << 3.17;
    QTest::newRow("cholesterol") << col::cholesterol << 4.0;
    QTest::newRow("carbohydrate") << col::carbohydrate << 4.7;
    QTest::newRow("pcencarb") << col::pcencarb << 3.17;
    QTest::newRow("fibre") << col::fibre << 4.7;
    QTest::newRow("sugars") << col::sugars << 4.7;
    QTest::newRow("alcohol") << col::alcohol << 4.7;
    QTest::newRow("pcenalc") << col::pcenalc << 3.17;
    QTest::newRow("calcium") << col::calcium << 4.0;
    QTest::newRow("iron") << col::iron << 4.7;
    QTest::newRow("magnesium") << col::magnesium << 4.0;
    QTest::newRow("phosphorus") << col::phosphorus << 4.0;
    QTest::newRow("potassium") << col::potassium << 4.0;
    QTest::newRow("sodium") << col::sodium << 4.0;
    QTest::newRow("zinc") << col::zinc << 4.7;
    QTest::newRow("copper") << col::copper << 4.7;
    QTest::newRow("manganese") << col::manganese << 4.7;
    QTest::newRow("selenium") << col::selenium << 4.0;
    QTest::newRow("vitamina") << col::vitamina << 4.0;
    QTest::newRow("retinol") << col::retinol << 4.0;
    QTest::newRow("carotene") << col::carotene << 4.0;
    QTest::newRow("vitamine") << col::vitamine << 4.0;
    QTest::newRow("vitamink") << col::vitamink << 4.0;
    QTest::newRow("vitaminb1") << col::vitaminb1 << 4.7;
    QTest::newRow("vitaminb2") << col::vitaminb2 << 4.7;
    QTest::newRow("niacin") << col::niacin << 4.0;
    QTest::newRow("pantothenate") << col::pantothenate << 4.0;
    QTest::newRow("vitaminb6") << col::vitaminb6 << 4.7;
    QTest::newRow("folate") << col::folate << 4.0;
    QTest::newRow("vitaminb12") << col::vitaminb12 << 4.7;
    QTest::newRow("vitaminc") << col::vitaminc << 4.0;
}

void TestPortionValues::eachColumnIsRoundedAsItsUnit()
{
    QFETCH(int, column);
    QFETCH(double, portion);
    common::ValueTable foods(4001, col::count);
    foods.at(30, column) = 3.17;
    // 3.17 per 100 g at 150 g gives 4.755 before rounding.
    QCOMPARE(portionValues(foods, 30, 150)[std::size_t(column)], common::Value(portion));
}

// Every column except 0 gets 10 per 100 g, and the portion is 100 g. Each column from kcal to
// vitaminc must then come out as exactly 10, whatever its rounding. The columns before kcal must
// stay empty even though the table holds values for them.
void TestPortionValues::onlyColumnsKcalToVitamincAreSet()
{
    common::ValueTable foods(4001, col::count);
    for (int column = 1; column < col::count; ++column)
        foods.at(5, column) = 10.0;
    const ColumnValues values = portionValues(foods, 5, 100);
    // Columns 0 up to kcal − 1 are left untouched by portionValues. The failing column's number is
    // shown in the message.
    for (int column = 0; column < col::kcal; ++column)
        QVERIFY2(values[std::size_t(column)].isEmpty(), qPrintable(QString::number(column)));
    for (int column = col::kcal; column <= col::vitaminc; ++column)
        QCOMPARE(values[std::size_t(column)].toNumber(), 10.0);
}

// Both -1 and 4001 lie just outside rows 0 to 4000. For either one, every entry of the result must
// be empty rather than 0.
void TestPortionValues::rowOutsideTheTableGivesNothing()
{
    common::ValueTable foods(4001, col::count);
    for (int row : {-1, 4001})
        for (const common::Value &value : portionValues(foods, row, 100))
            QVERIFY(value.isEmpty());
}

void TestPortionValues::percentage_data()
{
    QTest::addColumn<double>("portion");
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("percentage");
    QTest::newRow("4.7 g protein of 50 g") << 4.7 << 50.0 << 9.4;
    QTest::newRow("below 0.1 % is 0") << 1.0 << 2400.0 << 0.0;
    QTest::newRow("rounded down to tenths") << 2.2 << 18.0 << 12.2;
    QTest::newRow("a fraction as reference") << 0.3 << 1.7 << 17.6;
    QTest::newRow("above 100 %") << 150.0 << 60.0 << 250.0;
    QTest::newRow("negative rounds towards minus infinity") << -1.5 << 50.0 << -3.0;
}

void TestPortionValues::percentage()
{
    QFETCH(double, portion);
    QFETCH(double, reference);
    QFETCH(double, percentage);
    QCOMPARE(percentageOf(portion, reference), percentage);
}

// A percentage is set only where the reference has a value. 180 of 800 gives 22.5. Alcohol has an
// amount but no reference, so it stays empty, and fat has neither. The result is used as it
// stands.
void TestPortionValues::percentagesOnlyWhereAReferenceExists()
{
    ColumnValues values;
    ColumnValues reference;
    values[col::protein] = 4.7;
    values[col::alcohol] = 10.0;
    values[col::calcium] = 180.0;
    reference[col::protein] = 50.0;
    reference[col::calcium] = 800.0;
    reference[col::vitaminc] = 60.0;
    // The amounts and references are set by column index in two separate arrays, and only the
    // columns in the reference decide which results are filled.
    const ColumnValues result = percentagesOf(values, reference);
    QCOMPARE(result[col::protein], common::Value(9.4));
    QCOMPARE(result[col::calcium], common::Value(22.5));
    // A nutrient with a reference value but no amount still gets its percentage.
    QCOMPARE(result[col::vitaminc], common::Value(0.0));
    QVERIFY(result[col::alcohol].isEmpty());
    QVERIFY(result[col::fat].isEmpty());
}

// QTEST_MAIN creates a full application object for this test.
QTEST_MAIN(TestPortionValues)
#include "test_portionvalues.moc"
