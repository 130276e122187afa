// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenby/protein/nitrogenbalance.h"
#include "quenby/shared.h"

#include "common/ui/randomsource.h"

#include <QTest>

#include <cmath>

using namespace quenby;
using namespace Qt::StringLiterals;
namespace nb = quenby::nitrogenbalance;

// Registers PersonKind with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(quenby::PersonKind)

namespace {

// The random number that adds no scatter.
constexpr double noScatter = 0.5;

// startExperiment reads the person, so type, age and weight are set before the call.
void startFor(Shared &shared, PersonKind type, int age, const BodyWeight &weight)
{
    shared.person.persontype = type;
    shared.person.age = age;
    shared.person.weight = weight;
    nb::startExperiment(shared.person, shared.experiment, shared.nitrogen);
}

// Simulates week weekno at the intake, without scatter; returns the seven balances.
QList<int> week(Shared &shared, int intake)
{
    // The intake is written both to the nitrogen state and to column 1 of the current week's row;
    // the caller must advance weekno between weeks.
    shared.nitrogen.proteinintake = intake;
    shared.experiment.expttable.at(shared.experiment.weekno, 1) = intake;
    QList<int> balances;
    // Days run 1 to nb::days in order, and each call carries its weight and deficit changes into
    // the next day.
    for (int day = 1; day <= nb::days; ++day)
        balances.append(nb::simulateDay(shared.person.weight, shared.experiment, shared.nitrogen, day, noScatter));
    return balances;
}

} // namespace

class TestNitrogenBalance : public QObject {
    Q_OBJECT

private slots:
    void growthFactor_data();
    void growthFactor();
    void startForTheDefaultMan();
    void startFromAWeightHeldAsText();
    void startClearsTheEarlierExperiment();
    void scatter_data();
    void scatter();
    void scatterStaysWithinItsRange();
    void aDayWithoutProtein();
    void anAdultFedAboveTheRequirementStaysInBalance();
    void aDeficitIsRepaidByShrinkingBalances();
    void aGrowingChildIsHeldAtTheGrowthAllowance();
    void aBalanceAboveTheCapIsCutAndRepaysTheDeficit();
    void aWeightOfNothingDoesNotBreakTheExperiment();
};

// Rows show the age and sex lookup: age 0 uses the age 1 value, a woman of 15 gets a girl's
// factor, a man of 16 a boy's, and from 18 the factor is 0.
void TestNitrogenBalance::growthFactor_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<PersonKind>("type");
    QTest::addColumn<double>("factor");
    QTest::newRow("a baby takes the youngest row") << 0 << PersonKind::boy << 0.336;
    QTest::newRow("1 year") << 1 << PersonKind::girl << 0.336;
    QTest::newRow("5 years") << 5 << PersonKind::boy << 0.216;
    QTest::newRow("6 years") << 6 << PersonKind::girl << 0.208;
    QTest::newRow("8 years") << 8 << PersonKind::boy << 0.208;
    QTest::newRow("9 years, the same for both") << 9 << PersonKind::girl << 0.192;
    QTest::newRow("boy of 10") << 10 << PersonKind::boy << 0.192;
    QTest::newRow("girl of 10") << 10 << PersonKind::girl << 0.2;
    QTest::newRow("boy of 12") << 12 << PersonKind::boy << 0.2;
    QTest::newRow("girl of 12") << 12 << PersonKind::girl << 0.168;
    QTest::newRow("woman of 15 counts as female") << 15 << PersonKind::woman << 0.096;
    QTest::newRow("man of 16 counts as male") << 16 << PersonKind::man << 0.12;
    QTest::newRow("boy of 17") << 17 << PersonKind::boy << 0.088;
    QTest::newRow("girl of 17") << 17 << PersonKind::girl << 0.04;
    QTest::newRow("18, grown") << 18 << PersonKind::boy << 0.0;
    QTest::newRow("woman of 25") << 25 << PersonKind::woman << 0.0;
}

void TestNitrogenBalance::growthFactor()
{
    QFETCH(int, age);
    QFETCH(PersonKind, type);
    QFETCH(double, factor);
    QCOMPARE(nb::growthFactor(age, type), factor);
    // In mmol N per day: g protein x 1000 / 6.25 / 14.
    QCOMPARE(nb::growthAllowance(40, age, type), 40 * factor * 1000 / 6.25 / 14);
}

void TestNitrogenBalance::startForTheDefaultMan()
{
    Shared shared;
    startFor(shared, PersonKind::man, 25, 67);
    // The requirement is 0.6 g per kg: 0.6 x 67 = 40.2; the usual intake of 80 is about twice
    // that.
    QVERIFY(qFuzzyCompare(shared.nitrogen.proteinreq, 40.2));
    QCOMPARE(shared.nitrogen.balancecap, 551);
    QCOMPARE(nb::usualIntake(shared.nitrogen.proteinreq), 80);
    QCOMPARE(shared.nitrogen.growthallowance, 0.0);
    QCOMPARE(shared.experiment.startweight.shown(), common::Value(67));
    QCOMPARE(shared.experiment.weekno, 1);
    QCOMPARE(shared.experiment.weekintake, 0.0);
    QCOMPARE(shared.nitrogen.ndeficit, 0.0);
}

void TestNitrogenBalance::startFromAWeightHeldAsText()
{
    // The person window leaves the weight as the text of "###.0".
    Shared shared;
    // The weight keeps its masked text for display, yet the cap and usual intake equal those of
    // the plain 67 kg start, so the number is read, not the text.
    startFor(shared, PersonKind::man, 25, BodyWeight::masked(67, u"###.0"));
    QCOMPARE(shared.experiment.startweight.shown(), common::Value(u"67.0"_s));
    QCOMPARE(shared.nitrogen.balancecap, 551);
    QCOMPARE(nb::usualIntake(shared.nitrogen.proteinreq), 80);
}

void TestNitrogenBalance::startClearsTheEarlierExperiment()
{
    Shared shared;
    shared.person.persontype = PersonKind::man;
    shared.person.age = 30;
    shared.person.weight = 70;
    // Week 4, column 9 and row 0 are filled first, so the test shows which cells the start clears
    // and which it keeps.
    shared.experiment.expttable.at(4, 9) = 123;
    shared.experiment.expttable.at(0, 1) = u"2,500"_s; // the weight simulation's row 0 is left alone
    shared.nitrogen.ndeficit = -400;
    shared.experiment.weekno = 9;
    nb::startExperiment(shared.person, shared.experiment, shared.nitrogen);
    // Rows 1 to 10 and columns 1 to 10 must all be back to 0.
    for (int w = 1; w <= 10; ++w)
        for (int c = 1; c <= 10; ++c)
            QCOMPARE(std::as_const(shared.experiment.expttable).at(w, c), common::Value(0));
    QCOMPARE(std::as_const(shared.experiment.expttable).at(0, 1), common::Value(u"2,500"_s));
    QCOMPARE(shared.nitrogen.ndeficit, 0.0);
    QCOMPARE(shared.experiment.weekno, 1);
}

// The expected values follow 20r rounded down minus 10: 0.05 gives 1 - 10 = -9, 0.49 gives 9 - 10
// = -1, 0.95 gives 19 - 10 = 9.
void TestNitrogenBalance::scatter_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("scatter");
    QTest::newRow("0") << 0.0 << -10;
    QTest::newRow("0.05") << 0.05 << -9;
    QTest::newRow("0.49") << 0.49 << -1;
    QTest::newRow("a half") << 0.5 << 0;
    QTest::newRow("0.55") << 0.55 << 1;
    QTest::newRow("0.95") << 0.95 << 9;
    // Even when r is so close to 1 that single precision holds it as 1.0, the result must stay 9,
    // not 10.
    QTest::newRow("just below 1, which single precision rounds up") << 0.99999999999 << 9;
}

void TestNitrogenBalance::scatter()
{
    QFETCH(double, r);
    QFETCH(int, scatter);
    QCOMPARE(nb::scatter(r), scatter);
}

void TestNitrogenBalance::scatterStaysWithinItsRange()
{
    common::RandomSource random(12345);
    // Both extremes start at 0, so 20000 seeded draws must actually reach -10 and 9 for the
    // comparisons to pass.
    int lowest = 0;
    int highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const int s = nb::scatter(random.next());
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
    }
    QCOMPARE(lowest, -10);
    QCOMPARE(highest, 9);
}

void TestNitrogenBalance::aDayWithoutProtein()
{
    Shared shared;
    startFor(shared, PersonKind::man, 25, 67);
    shared.nitrogen.proteinintake = 0;
    // -40.2 g protein is about -459.4 mmol N.
    QCOMPARE(nb::simulateDay(shared.person.weight, shared.experiment, shared.nitrogen, 1, noScatter), -460);
    // The day's balance is stored in row weekno, column day + 1.
    QCOMPARE(std::as_const(shared.experiment.expttable).at(1, 2), common::Value(-460));
    QVERIFY(qFuzzyCompare(shared.person.weight.kg(), 67 - 0.268));
    QVERIFY(qFuzzyCompare(shared.nitrogen.proteinreq, 0.6 * (67 - 0.268)));
    // The deficit keeps the unrounded balance, not the -460 returned.
    QVERIFY(qFuzzyCompare(shared.nitrogen.ndeficit, -40.2 * 1000 / 6.25 / 14));
    // The second day starts from the lower requirement.
    QCOMPARE(nb::simulateDay(shared.person.weight, shared.experiment, shared.nitrogen, 2, noScatter),
             int(std::floor(-0.6 * (67 - 0.268) * 1000 / 87.5)));
    // Only the current weight falls; the start weight stays as it was.
    QCOMPARE(shared.experiment.startweight.shown(), common::Value(67));
}

void TestNitrogenBalance::anAdultFedAboveTheRequirementStaysInBalance()
{
    Shared shared;
    startFor(shared, PersonKind::man, 25, 67);
    shared.nitrogen.proteinintake = 150;
    common::RandomSource random(7);
    for (int day = 1; day <= nb::days; ++day) {
        const double r = random.next();
        // Far above the requirement the balance is only the day's scatter, and neither weight nor
        // deficit moves.
        QCOMPARE(nb::simulateDay(shared.person.weight, shared.experiment, shared.nitrogen, day, r), nb::scatter(r));
        QCOMPARE(shared.person.weight.shown(), common::Value(67));
        QCOMPARE(shared.nitrogen.ndeficit, 0.0);
    }
}

void TestNitrogenBalance::aDeficitIsRepaidByShrinkingBalances()
{
    Shared shared;
    startFor(shared, PersonKind::man, 25, 67);
    // Seven days at 0 g each lose about 460 mmol and 0.268 kg, so the weight ends more than 1.8 kg
    // lower, as 7 x 0.268 = 1.876.
    const QList<int> starved = week(shared, 0);
    for (int b : starved)
        QVERIFY(b < -440);
    QVERIFY(shared.person.weight.kg() < 67 - 1.8);

    ++shared.experiment.weekno;
    const QList<int> refed = week(shared, 80);
    QVERIFY2(refed[0] > 0, qPrintable(QString::number(refed[0])));
    bool repaid = false;
    // From the second refed day on, each balance must be below the one before until one reaches 0;
    // from then on every day must stay 0.
    for (int day = 1; day < nb::days; ++day) {
        if (repaid || refed[day] == 0) {
            repaid = true;
            QCOMPARE(refed[day], 0);
        } else {
            QVERIFY2(refed[day] < refed[day - 1], qPrintable(QString::number(day)));
        }
    }
    QVERIFY2(repaid, "a week at twice the requirement repays one week without protein");
    QCOMPARE(shared.nitrogen.ndeficit, 0.0);
    // The weight came back, and no further.
    QCOMPARE(shared.person.weight.shown(), common::Value(67));
}

void TestNitrogenBalance::aGrowingChildIsHeldAtTheGrowthAllowance()
{
    Shared shared;
    startFor(shared, PersonKind::boy, 12, 40);
    QCOMPARE(shared.nitrogen.balancecap, 329);
    // The allowance is 91.4 mmol N, so each day's balance at a high intake comes out as 91 rather
    // than growing with the intake.
    const double allowance = 40 * 0.2 * 1000 / 87.5; // 91.4
    QCOMPARE(shared.nitrogen.growthallowance, allowance);
    const QList<int> balances = week(shared, 200);
    for (int b : balances)
        QCOMPARE(b, 91);
    // Balances held at the allowance leave the weight unchanged.
    QCOMPARE(shared.person.weight.shown(), common::Value(40));
}

void TestNitrogenBalance::aBalanceAboveTheCapIsCutAndRepaysTheDeficit()
{
    Shared shared;
    startFor(shared, PersonKind::man, 25, 67);
    shared.nitrogen.ndeficit = -1000;
    shared.nitrogen.proteinintake = 299;
    // 258.8 g over the requirement would be 2958 mmol N; the cap 551 gives 0.8 x 551 = 440.
    const int balance = nb::simulateDay(shared.person.weight, shared.experiment, shared.nitrogen, 1, noScatter);
    // The capped 440 mmol is taken off the deficit: -1000 + 440 = -560.
    QCOMPARE(shared.nitrogen.ndeficit, -560.0);
    // What is left of the deficit scales the balance down: 440 x 560 / 1000.
    QCOMPARE(balance, 246);
}

void TestNitrogenBalance::aWeightOfNothingDoesNotBreakTheExperiment()
{
    Shared shared;
    // A weight of 0 gives a cap and allowance of 0, and a day must then return 0 instead of
    // failing on a zero divisor.
    startFor(shared, PersonKind::girl, 5, 0);
    QCOMPARE(shared.nitrogen.balancecap, 0);
    QCOMPARE(shared.nitrogen.growthallowance, 0.0);
    shared.nitrogen.proteinintake = 20;
    const int balance = nb::simulateDay(shared.person.weight, shared.experiment, shared.nitrogen, 1, noScatter);
    QCOMPARE(balance, 0);
}

QTEST_MAIN(TestNitrogenBalance)
#include "test_nitrogenbalance.moc"
