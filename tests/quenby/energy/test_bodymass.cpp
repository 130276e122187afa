// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenby/energy/bodymass.h"
#include "quenby/energy/imperial.h"
#include "quenby/energy/personstate.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;

class TestBodyMass : public QObject {
    Q_OBJECT

private slots:
    void expectedBmiByAge_data();
    void expectedBmiByAge();
    void noExpectedBmiBelowFour();
    void weightAtBmi_data();
    void weightAtBmi();
    void bmiText_data();
    void bmiText();
    void aWeightKeepsTheFormItWasStoredIn_data();
    void aWeightKeepsTheFormItWasStoredIn();
    void heightConversions_data();
    void heightConversions();
    void weightConversions_data();
    void weightConversions();
};

void TestBodyMass::expectedBmiByAge_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    // Ages 0 to 3 have no bounds at all (see noExpectedBmiBelowFour). From 4 up, the rows sit at
    // the first or last age of a band, such as 34 and 35 or 64 and 65, so a band edge off by one
    // year fails.
    QTest::newRow("4") << 4 << 15 << 16;
    QTest::newRow("6") << 6 << 15 << 16;
    QTest::newRow("7") << 7 << 15 << 17;
    QTest::newRow("11") << 11 << 15 << 21;
    QTest::newRow("12") << 12 << 16 << 22;
    QTest::newRow("14") << 14 << 17 << 23;
    QTest::newRow("17") << 17 << 19 << 25;
    QTest::newRow("18") << 18 << 20 << 25;
    QTest::newRow("34") << 34 << 20 << 25;
    QTest::newRow("35") << 35 << 21 << 26;
    QTest::newRow("44") << 44 << 21 << 26;
    QTest::newRow("45") << 45 << 22 << 27;
    QTest::newRow("55") << 55 << 23 << 28;
    QTest::newRow("64") << 64 << 23 << 28;
    QTest::newRow("65") << 65 << 24 << 29;
    QTest::newRow("99") << 99 << 24 << 29;
}

void TestBodyMass::expectedBmiByAge()
{
    QFETCH(int, age);
    QFETCH(int, lower);
    QFETCH(int, upper);
    // bmirange returns an empty optional where no band applies, so the QVERIFY comes before the
    // dereferences below.
    const std::optional<BmiBounds> bounds = bmirange(age);
    QVERIFY(bounds);
    QCOMPARE(bounds->lower, lower);
    QCOMPARE(bounds->upper, upper);
}

void TestBodyMass::noExpectedBmiBelowFour()
{
    // The age goes into the failure message, so a failing pass names the age that unexpectedly had
    // bounds.
    for (int age = 0; age <= 3; ++age)
        QVERIFY2(!bmirange(age), qPrintable(QString::number(age)));
}

void TestBodyMass::weightAtBmi_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bmi");
    QTest::addColumn<int>("kg");
    // The weight is the height in metres squared times the BMI, cut down to whole kilograms: 1.72²
    // × 20 = 59.168 gives 59, and 1.72² × 25 = 73.96 gives 73, not 74.
    QTest::newRow("172 cm at 20") << 172 << 20 << 59;
    QTest::newRow("172 cm at 25") << 172 << 25 << 73;
    // 1.96 × 25 is 49 exactly; the weight is not a kilogram short.
    QTest::newRow("140 cm at 25") << 140 << 25 << 49;
    QTest::newRow("280 cm at 25") << 280 << 25 << 196;
    QTest::newRow("height 0") << 0 << 25 << 0;
    // 2.99² × 29 = 259.26 is again cut to 259, and height 0 gives 0 kg.
    QTest::newRow("299 cm at 29") << 299 << 29 << 259;
}

void TestBodyMass::weightAtBmi()
{
    QFETCH(int, height);
    QFETCH(int, bmi);
    QFETCH(int, kg);
    QCOMPARE(quenby::weightAtBmi(height, bmi), kg);
}

void TestBodyMass::bmiText_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    // 67 / 1.72² = 22.647 is written with one decimal as 22.6. Weight 0 still gives "0.0", while
    // height 0 gives the text "-" in place of a figure.
    QTest::newRow("default person") << 67.0 << 172 << u"22.6"_s;
    QTest::newRow("one decimal, rounded") << 70.0 << 170 << u"24.2"_s;
    QTest::newRow("weight 0") << 0.0 << 172 << u"0.0"_s;
    QTest::newRow("height 0 has no BMI") << 67.0 << 0 << u"-"_s;
    // 199 / 0.5² = 796, so the text is not limited to three digits before the point.
    QTest::newRow("large") << 199.0 << 50 << u"796.0"_s;
}

void TestBodyMass::bmiText()
{
    QFETCH(double, weight);
    QFETCH(int, height);
    QFETCH(QString, text);
    QCOMPARE(quenby::bmiText(quenby::bodyMassIndex(weight, height)), text);
}

void TestBodyMass::aWeightKeepsTheFormItWasStoredIn_data()
{
    QTest::addColumn<double>("kg");
    QTest::addColumn<QString>("mask"); // empty: stored as a number
    QTest::addColumn<double>("held"); // the number later steps use
    QTest::addColumn<QString>("printed"); // in a line
    QTest::addColumn<QString>("joined"); // in a caption
    // A weight stored as a number is printed with a space on either side and joined bare. A weight
    // stored through a mask keeps the mask's text in both places and holds the value the mask
    // shows. The last two rows differ only in the mask: ###.0 leaves no zero before the point and
    // ##0.0 does.
    QTest::newRow("a number") << 67.0 << QString() << 67.0 << u" 67 "_s << u"67"_s;
    QTest::newRow("a number with tenths") << 66.12 << QString() << 66.12 << u" 66.12 "_s << u"66.12"_s;
    QTest::newRow("the person window's text") << 67.0 << u"###.0"_s << 67.0 << u"67.0"_s << u"67.0"_s;
    // With one decimal in the mask, 66.25 is held as 66.3, so later steps use 66.3 and not 66.25.
    QTest::newRow("rounded as the mask shows it") << 66.25 << u"###.0"_s << 66.3 << u"66.3"_s << u"66.3"_s;
    QTest::newRow("below a kilogram, person window") << 0.45 << u"###.0"_s << 0.5 << u".5"_s << u".5"_s;
    QTest::newRow("below a kilogram, simulation") << 0.45 << u"##0.0"_s << 0.5 << u"0.5"_s << u"0.5"_s;
}

void TestBodyMass::aWeightKeepsTheFormItWasStoredIn()
{
    QFETCH(double, kg);
    QFETCH(QString, mask);
    QFETCH(double, held);
    QFETCH(QString, printed);
    QFETCH(QString, joined);
    // An empty mask column selects the plain-number constructor; any other mask goes through
    // BodyWeight::masked.
    const BodyWeight weight = mask.isEmpty() ? BodyWeight(kg) : BodyWeight::masked(kg, mask);
    QCOMPARE(weight.kg(), held);
    QCOMPARE(weight.shown().printed(), printed);
    QCOMPARE(weight.text(), joined);
    // Stored again as a number, it is shown as one.
    QCOMPARE(BodyWeight(weight.kg()).shown(), common::Value(held));
}

void TestBodyMass::heightConversions_data()
{
    QTest::addColumn<int>("feet");
    QTest::addColumn<int>("inches");
    QTest::addColumn<int>("cm");
    // Feet and inches become total inches times 2.54, cut to whole centimetres: 67 in = 170.18 →
    // 170, 83 in = 210.82 → 210, and 69 in = 175.26 → 175.
    QTest::newRow("5 ft 7 in") << 5 << 7 << 170;
    QTest::newRow("6 ft 11 in") << 6 << 11 << 210;
    QTest::newRow("69 inches round down") << 5 << 9 << 175;
    QTest::newRow("nothing") << 0 << 0 << 0;
    // 50 × 2.54 is 127 exactly. If floating point left it a hair under, the cut would give 126,
    // and this row would fail.
    QTest::newRow("50 inches is 127 exactly") << 4 << 2 << 127;
}

void TestBodyMass::heightConversions()
{
    QFETCH(int, feet);
    QFETCH(int, inches);
    QFETCH(int, cm);
    QCOMPARE(centimetresFromFeet(feet, inches), cm);
}

void TestBodyMass::weightConversions_data()
{
    QTest::addColumn<int>("stones");
    QTest::addColumn<int>("pounds");
    QTest::addColumn<int>("kg");
    // Each stone counts as 14 pounds, and the pounds are divided by 2.2 and cut to whole
    // kilograms: 10 st 7 lb = 147 lb = 66.8 kg → 66, and 39 st 13 lb = 559 lb = 254.09 kg → 254.
    QTest::newRow("10 st 7 lb") << 10 << 7 << 66;
    QTest::newRow("39 st 13 lb") << 39 << 13 << 254;
    QTest::newRow("150 lb") << 0 << 150 << 68;
    QTest::newRow("499 lb, the largest entry") << 0 << 499 << 226;
    // 33 / 2.2 falls just short of 15 in floating point.
    QTest::newRow("33 lb is 15 kg") << 0 << 33 << 15;
    // 2 st 5 lb is also 33 lb, so the stones path must get past the same floating-point edge to
    // reach 15 kg.
    QTest::newRow("2 st 5 lb is 15 kg") << 2 << 5 << 15;
    QTest::newRow("220 lb is 100 kg") << 0 << 220 << 100;
    QTest::newRow("nothing") << 0 << 0 << 0;
}

void TestBodyMass::weightConversions()
{
    QFETCH(int, stones);
    QFETCH(int, pounds);
    QFETCH(int, kg);
    QCOMPARE(kilogramsFromStones(stones, pounds), kg);
    // kilogramsFromPounds takes no stones, so it is only checked on rows that are all pounds.
    if (stones == 0)
        QCOMPARE(kilogramsFromPounds(pounds), kg);
}

QTEST_APPLESS_MAIN(TestBodyMass)
#include "test_bodymass.moc"
