// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenby/energy/bmr.h"
#include "quenby/energy/energybalance.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;

// Registers EnergyUnit with Qt's meta-type system so the rows table can hold it in a data column.
Q_DECLARE_METATYPE(quenby::EnergyUnit)

namespace {

// The default person in kJ as the diary leaves them.
WeightSimulation defaultPerson(double weight = 67.0)
{
    // The arguments as the tests use them are a man aged 25, 172 cm, the weight, a BMR of 7102 and
    // a PAL of 1.2. 7102 × 1.2 = 8,522.4, which energyreq() returns as 8522.
    return WeightSimulation(PersonKind::man, 25, 172, weight, 7102, 1.2);
}

// Writes one week row into a LineBuffer and returns its first line, or an empty string if none was
// written.
QString row(int week, double intake, EnergyUnit unit, int percent, double weight)
{
    common::LineBuffer out;
    printWeekRow(out, week, intake, unit, percent, weight);
    return out.lines().value(0);
}

} // namespace

class TestEnergyBalance : public QObject {
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void rows_data();
    void rows();
    void theRequirement();
    void intakeOptions();
    void aFullRequirementKeepsTheWeight();
    void starvationAndTheWeeksAfter();
    void noWeekEndsAtAWeightOfNothing();
    void theGraphRunsAcrossTheGrid();
};

void TestEnergyBalance::columns_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("intake");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("weight");
    // The intake column drops by one per digit, by two at 1,000 for the comma, and again at
    // 100,000. Percent treats 9.9 as two digits (27) while intake treats it as one (18). From 100
    // up, the percent and weight columns stay at 26 and 45.
    QTest::newRow("0") << 0.0 << 18 << 28 << 47;
    QTest::newRow("9.9") << 9.9 << 18 << 27 << 47;
    QTest::newRow("10") << 10.0 << 17 << 27 << 46;
    QTest::newRow("99") << 99.0 << 17 << 27 << 46;
    QTest::newRow("100") << 100.0 << 16 << 26 << 45;
    QTest::newRow("999") << 999.0 << 16 << 26 << 45;
    QTest::newRow("1,000") << 1000.0 << 14 << 26 << 45;
    QTest::newRow("9,999") << 9999.0 << 14 << 26 << 45;
    QTest::newRow("10,000") << 10000.0 << 13 << 26 << 45;
    QTest::newRow("99,999") << 99999.0 << 13 << 26 << 45;
    QTest::newRow("100,000 is not left out") << 100000.0 << 12 << 26 << 45;
}

void TestEnergyBalance::columns()
{
    QFETCH(double, value);
    QFETCH(int, intake);
    QFETCH(int, percent);
    QFETCH(int, weight);
    QCOMPARE(intakeColumn(value), intake);
    QCOMPARE(percentColumn(value), percent);
    QCOMPARE(weightColumn(value), weight);
}

void TestEnergyBalance::rows_data()
{
    QTest::addColumn<int>("week");
    QTest::addColumn<double>("intake");
    QTest::addColumn<EnergyUnit>("unit");
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("weight");
    QTest::addColumn<QString>("line");
    // The percent and weight land in the same columns whether the unit is kJ or the longer kcal,
    // and the weight always carries one decimal.
    QTest::newRow("the start") << 0 << 8522.0 << EnergyUnit::kJ << 100 << 67.0
                               << u"     0       8,522 kJ     100                67.0 kg"_s;
    QTest::newRow("starvation") << 1 << 0.0 << EnergyUnit::kJ << 0 << 65.0
                                << u"     1           0 kJ       0                65.0 kg"_s;
    QTest::newRow("under-feeding") << 2 << 7669.0 << EnergyUnit::kJ << 90 << 64.1
                                   << u"     2       7,669 kJ      90                64.1 kg"_s;
    QTest::newRow("in kcal, a small weight")
        << 3 << 12783.0 << EnergyUnit::kcal << 150 << 9.5 << u"     3      12,783 kcal   150                 9.5 kg"_s;
    QTest::newRow("tens") << 4 << 55.0 << EnergyUnit::kJ << 50 << 0.5
                          << u"     4          55 kJ      50                 0.5 kg"_s;
    QTest::newRow("a hundred thousand and more")
        << 9 << 100000.0 << EnergyUnit::kJ << 150 << 105.3 << u"     9     100,000 kJ     150               105.3 kg"_s;
}

void TestEnergyBalance::rows()
{
    QFETCH(int, week);
    QFETCH(double, intake);
    QFETCH(EnergyUnit, unit);
    QFETCH(int, percent);
    QFETCH(double, weight);
    QFETCH(QString, line);
    QCOMPARE(row(week, intake, unit, percent, weight), line);
}

void TestEnergyBalance::theRequirement()
{
    const WeightSimulation simulation = defaultPerson();
    // Intakes are the 8522 requirement times the factor, cut to whole units: × 0.9 = 7,669.8 →
    // 7669, and × 1.5 = 12,783.
    QCOMPARE(simulation.energyreq(), 8522.0);
    QCOMPARE(simulation.simweight(), 67.0);
    QCOMPARE(simulation.intake(1), 8522.0);
    QCOMPARE(simulation.intake(0.9), 7669.0);
    QCOMPARE(simulation.intake(1.5), 12783.0);
    QCOMPARE(simulation.intake(0), 0.0);
    QCOMPARE(intakeText(simulation.intake(1.5)), u"12,783"_s);
}

void TestEnergyBalance::intakeOptions()
{
    QStringList captions;
    QList<int> percents;
    for (const IntakeOption &option : quenby::intakeOptions()) {
        captions << option.caption;
        // percentOf turns a factor into a whole percent, so 0.9 becomes 90.
        percents << WeightSimulation::percentOf(option.factor);
    }
    QCOMPARE(
        captions,
        (QStringList {u"100% of requirement"_s, u"10% under-feeding"_s, u"20% under-feeding"_s, u"30% under-feeding"_s,
                      u"40% under-feeding"_s, u"50% under-feeding"_s, u"starvation"_s, u"10% over-feeding"_s,
                      u"20% over-feeding"_s, u"30% over-feeding"_s, u"40% over-feeding"_s, u"50% over-feeding"_s}));
    // The order of the options is checked as well as their contents: the full requirement,
    // under-feeding in steps of ten, starvation, then over-feeding.
    QCOMPARE(percents, (QList<int> {100, 90, 80, 70, 60, 50, 0, 110, 120, 130, 140, 150}));
}

void TestEnergyBalance::aFullRequirementKeepsTheWeight()
{
    for (const double start : {67.0, 58.3}) {
        WeightSimulation simulation = defaultPerson(start);
        for (int week = 1; week <= 9; ++week) {
            // runWeek returns an optional, and value() throws if a week is refused, which fails
            // the test.
            const WeightSimulation::Week result = simulation.runWeek(week, 1).value();
            QCOMPARE(result.weight, start);
            QCOMPARE(result.percent, 100);
            for (const WeightSimulation::Day &day : result.days) {
                // At a factor of 1, the graph stays level at y = 1000 on every day. The 58.3 start
                // shows that a weight that is not a whole kilogram also keeps for nine weeks.
                QCOMPARE(day.from.y(), 1000.0);
                QCOMPARE(day.to.y(), 1000.0);
            }
        }
    }
}

void TestEnergyBalance::starvationAndTheWeeksAfter()
{
    WeightSimulation simulation = defaultPerson();
    const WeightSimulation::Week starved = simulation.runWeek(1, 0).value();
    QCOMPARE(starved.intake, 0.0);
    QCOMPARE(starved.percent, 0);
    QCOMPARE(starved.weight, 65.0);
    // The first day loses 0.033 kg per MJ of the requirement: 0.281 kg, 14.06 units down.
    QCOMPARE(starved.days[0].from, QPointF(490, 1000));
    QCOMPARE(starved.days[0].to.x(), 1050.0);
    QCOMPARE(starved.days[0].to.y(), 1000 + 50 * 0.033 * 8.522112);
    QCOMPARE(starved.days[6].to.x(), 1470.0);
    // Over the week y rises by 97.70, about 1.954 kg, so 67 ends near 65.05 and shows as 65.0.
    QVERIFY(qAbs(starved.days[6].to.y() - 1097.6968) < 1e-3);

    // The next week starts from the weight rounded to 65.0 and from where the graph ended.
    const WeightSimulation::Week under = simulation.runWeek(2, 0.9).value();
    QCOMPARE(under.intake, 7669.0);
    QCOMPARE(under.percent, 90);
    QCOMPARE(under.weight, 64.8);
    // The graph is continuous: the second week's first day starts exactly where the first week's
    // last day ended.
    QCOMPARE(under.days[0].from, starved.days[6].to);
    QVERIFY(qAbs(under.days[0].to.y() - 1098.8534) < 1e-3);

    // Back at the requirement, the weight climbs too slowly to show in a tenth.
    QCOMPARE(simulation.runWeek(3, 1).value().weight, 64.8);
    // One week at 150 % lifts the weight a whole kilogram to 65.8, and simweight carries that on.
    QCOMPARE(simulation.runWeek(4, 1.5).value().weight, 65.8);
    QCOMPARE(simulation.simweight(), 65.8);
}

void TestEnergyBalance::noWeekEndsAtAWeightOfNothing()
{
    // A man of 1 kg starving loses about 0.12 kg a day: week 1 leaves 0.2 kg, week 2
    // would take him below 0 kg.
    WeightSimulation simulation(PersonKind::man, 25, 172, 1.0, 2944, 1.2);
    const WeightSimulation::Week first = simulation.runWeek(1, 0).value();
    QCOMPARE(first.weight, 0.2);
    // A week that would end below 0 kg gives an empty optional instead of a week.
    QVERIFY(!simulation.runWeek(2, 0));
    // The week refused changed nothing: the weight and the graph go on from week 1.
    QCOMPARE(simulation.simweight(), 0.2);
    const WeightSimulation::Week fed = simulation.runWeek(2, 1.5).value();
    QCOMPARE(fed.days[0].from, first.days[6].to);
    QVERIFY(fed.weight > 0.2);
}

void TestEnergyBalance::theGraphRunsAcrossTheGrid()
{
    WeightSimulation simulation = defaultPerson();
    WeightSimulation::Week week;
    for (int n = 1; n <= 9; ++n) {
        week = simulation.runWeek(n, 1.2).value();
        // Day d of week n ends at x = 490 × (n + 1) + 70 × d, so each week spans 490 and starts
        // where the last one ended. Week 9 ends at 4900 + 490 = 5390.
        for (int day = 1; day <= 7; ++day)
            QCOMPARE(week.days[std::size_t(day - 1)].to.x(), 490.0 * (n + 1) + 70 * day);
    }
    QCOMPARE(week.days[6].to.x(), 5390.0);
}

QTEST_MAIN(TestEnergyBalance)
#include "test_energybalance.moc"
