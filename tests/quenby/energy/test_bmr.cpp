#include "quenby/energy/bmr.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;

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
    QTest::addColumn<QString>("persontype");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("mj");

    QTest::newRow("default man") << u"man"_s << 25 << 67.0 << 172 << 7.10176;
    QTest::newRow("girl of 0") << u"girl"_s << 0 << 3.0 << 50 << 0.6145;
    QTest::newRow("boy of 2: weight factor 0.007") << u"boy"_s << 2 << 12.0 << 85 << 2.89665;
    QTest::newRow("girl of 2") << u"girl"_s << 2 << 12.0 << 85 << 2.72485;
    QTest::newRow("boy of 3 starts the next band") << u"boy"_s << 3 << 12.0 << 85 << 3.18325;
    QTest::newRow("girl of 5: constant 1.5453") << u"girl"_s << 5 << 20.0 << 110 << 3.71;
    QTest::newRow("girl of 9") << u"girl"_s << 9 << 20.0 << 110 << 3.71;
    QTest::newRow("boy of 9") << u"boy"_s << 9 << 30.0 << 140 << 4.959;
    QTest::newRow("boy of 10") << u"boy"_s << 10 << 30.0 << 140 << 5.0006;
    QTest::newRow("girl of 10") << u"girl"_s << 10 << 30.0 << 140 << 4.6142;
    QTest::newRow("man of 17") << u"man"_s << 17 << 60.0 << 170 << 7.2128;
    QTest::newRow("man of 18") << u"man"_s << 18 << 60.0 << 170 << 6.6616;
    QTest::newRow("girl of 17") << u"girl"_s << 17 << 55.0 << 160 << 5.8788;
    QTest::newRow("woman of 18") << u"woman"_s << 18 << 55.0 << 160 << 5.4404;
    QTest::newRow("woman of 29") << u"woman"_s << 29 << 60.0 << 165 << 5.7846;
    QTest::newRow("woman of 30") << u"woman"_s << 30 << 60.0 << 165 << 5.5799;
    QTest::newRow("man of 59") << u"man"_s << 59 << 67.0 << 172 << 6.86708;
    QTest::newRow("man of 60") << u"man"_s << 60 << 67.0 << 172 << 5.8255;
    QTest::newRow("woman of 60") << u"woman"_s << 60 << 60.0 << 165 << 5.124;
    QTest::newRow("man of 99") << u"man"_s << 99 << 67.0 << 172 << 5.8255;
    QTest::newRow("height 0 is still evaluated") << u"man"_s << 25 << 67.0 << 0 << 7.174;
    QTest::newRow("a fractional weight") << u"man"_s << 25 << 66.5 << 172 << 7.07026;
}

void TestBmr::bandsAndSexes()
{
    QFETCH(QString, persontype);
    QFETCH(int, age);
    QFETCH(double, weight);
    QFETCH(int, height);
    QFETCH(double, mj);
    QCOMPARE(calcbmr(persontype, age, weight, height), mj);
}

void TestBmr::heightPlaysNoPartFromSixty()
{
    // 0.0565 * 67 + 2.04 and 0.0439 * 60 + 2.49, whatever the height.
    QCOMPARE(calcbmr(u"man"_s, 60, 67, 100), 5.8255);
    QCOMPARE(calcbmr(u"man"_s, 60, 67, 250), 5.8255);
    QCOMPARE(calcbmr(u"woman"_s, 75, 60, 100), 5.124);
    QCOMPARE(calcbmr(u"woman"_s, 75, 60, 250), 5.124);
    // Below 60 it counts: 0.048 * 67 - 0.011 * height + 3.67.
    QCOMPARE(calcbmr(u"man"_s, 59, 67, 100), 6.875);
    QCOMPARE(calcbmr(u"man"_s, 59, 67, 250), 6.8585);
}

void TestBmr::energyUnits()
{
    QCOMPARE(energyunits::kJ, u" kJ "_s);
    QCOMPARE(energyunits::kcal, u" kcal "_s);
    QCOMPARE(fromMegajoules(7.10176, energyunits::kJ), 7101.76);
    QCOMPARE(fromMegajoules(7.10176, energyunits::kcal), 1696.55040611562);
}

QTEST_APPLESS_MAIN(TestBmr)
#include "test_bmr.moc"
