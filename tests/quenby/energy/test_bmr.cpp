// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenby/energy/bmr.h"

#include <QTest>

using namespace quenby;

// Registers PersonKind with Qt's meta-type system so that QTest::addColumn<PersonKind> and QFETCH
// can carry it through the data table's QVariant cells.
Q_DECLARE_METATYPE(quenby::PersonKind)

class TestBmr : public QObject {
    Q_OBJECT

private slots:
    void bandsAndSexes_data();
    void bandsAndSexes();
    void heightPlaysNoPartFromSixty();
    void energyUnits();
};

void TestBmr::bandsAndSexes_data()
{
    QTest::addColumn<PersonKind>("persontype");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("mj");

    // Most rows pair an age with its neighbour across a band edge (2 and 3, 9 and 10, 17 and 18,
    // 29 and 30, 59 and 60), so a band that has moved by one year fails a row. The height-0 and
    // 66.5 kg rows bracket this one: 172 cm takes 0.07224 off the 7.174 of height 0, and half a
    // kilogram less takes off 0.0315, so this band counts 0.063 MJ per kg.
    QTest::newRow("default man") << PersonKind::man << 25 << 67.0 << 172 << 7.10176;
    QTest::newRow("girl of 0") << PersonKind::girl << 0 << 3.0 << 50 << 0.6145;
    QTest::newRow("boy of 2: weight factor 0.007") << PersonKind::boy << 2 << 12.0 << 85 << 2.89665;
    QTest::newRow("girl of 2") << PersonKind::girl << 2 << 12.0 << 85 << 2.72485;
    QTest::newRow("boy of 3 starts the next band") << PersonKind::boy << 3 << 12.0 << 85 << 3.18325;
    QTest::newRow("girl of 5: constant 1.5453") << PersonKind::girl << 5 << 20.0 << 110 << 3.71;
    QTest::newRow("girl of 9") << PersonKind::girl << 9 << 20.0 << 110 << 3.71;
    QTest::newRow("boy of 9") << PersonKind::boy << 9 << 30.0 << 140 << 4.959;
    QTest::newRow("boy of 10") << PersonKind::boy << 10 << 30.0 << 140 << 5.0006;
    QTest::newRow("girl of 10") << PersonKind::girl << 10 << 30.0 << 140 << 4.6142;
    QTest::newRow("man of 17") << PersonKind::man << 17 << 60.0 << 170 << 7.2128;
    QTest::newRow("man of 18") << PersonKind::man << 18 << 60.0 << 170 << 6.6616;
    QTest::newRow("girl of 17") << PersonKind::girl << 17 << 55.0 << 160 << 5.8788;
    QTest::newRow("woman of 18") << PersonKind::woman << 18 << 55.0 << 160 << 5.4404;
    QTest::newRow("woman of 29") << PersonKind::woman << 29 << 60.0 << 165 << 5.7846;
    QTest::newRow("woman of 30") << PersonKind::woman << 30 << 60.0 << 165 << 5.5799;
    QTest::newRow("man of 59") << PersonKind::man << 59 << 67.0 << 172 << 6.86708;
    QTest::newRow("man of 60") << PersonKind::man << 60 << 67.0 << 172 << 5.8255;
    QTest::newRow("woman of 60") << PersonKind::woman << 60 << 60.0 << 165 << 5.124;
    QTest::newRow("man of 99") << PersonKind::man << 99 << 67.0 << 172 << 5.8255;
    // Height 0 is not rejected; the result is the band's formula with its height term at nothing.
    QTest::newRow("height 0 is still evaluated") << PersonKind::man << 25 << 67.0 << 0 << 7.174;
    QTest::newRow("a fractional weight") << PersonKind::man << 25 << 66.5 << 172 << 7.07026;
}

void TestBmr::bandsAndSexes()
{
    QFETCH(PersonKind, persontype);
    QFETCH(int, age);
    QFETCH(double, weight);
    QFETCH(int, height);
    QFETCH(double, mj);
    // QCOMPARE on doubles compares fuzzily, so expected values written to five or six figures
    // match the unrounded sums the formulas produce.
    QCOMPARE(calcbmr(persontype, age, weight, height), mj);
}

void TestBmr::heightPlaysNoPartFromSixty()
{
    // 0.0565 * 67 + 2.04 and 0.0439 * 60 + 2.49, whatever the height.
    QCOMPARE(calcbmr(PersonKind::man, 60, 67, 100), 5.8255);
    QCOMPARE(calcbmr(PersonKind::man, 60, 67, 250), 5.8255);
    QCOMPARE(calcbmr(PersonKind::woman, 75, 60, 100), 5.124);
    QCOMPARE(calcbmr(PersonKind::woman, 75, 60, 250), 5.124);
    // Below 60 it counts: 0.048 * 67 - 0.011 * height + 3.67.
    QCOMPARE(calcbmr(PersonKind::man, 59, 67, 100), 6.875);
    // Against 6.875 at 100 cm, the height enters in metres: 0.011 × 2.5 takes 0.0275 off 6.886, so
    // 150 cm more moves the result by only 0.0165 MJ.
    QCOMPARE(calcbmr(PersonKind::man, 59, 67, 250), 6.8585);
}

void TestBmr::energyUnits()
{
    // kJ is the megajoule figure times 1000, and kcal is that kJ figure divided by 4.186: 7101.76
    // / 4.186 = 1696.5504…
    QCOMPARE(fromMegajoules(7.10176, EnergyUnit::kJ), 7101.76);
    QCOMPARE(fromMegajoules(7.10176, EnergyUnit::kcal), 1696.55040611562);
}

// QTEST_APPLESS_MAIN builds no application object, which these plain calculations do not need.
QTEST_APPLESS_MAIN(TestBmr)
#include "test_bmr.moc"
