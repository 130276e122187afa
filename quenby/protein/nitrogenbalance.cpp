// SPDX-License-Identifier: GPL-3.0-or-later
#include "nitrogenbalance.h"

#include "common/text/columnsteps.h"
#include "common/text/numberformat.h"

#include <array>
#include <cmath>

namespace quenby::nitrogenbalance {

namespace {

// g of body tissue per g of protein gained or lost.
constexpr double tissuePerProtein = 100.0 / 15;
// The growth factor by age from 1 to 17: for both sexes, and for girls and women where
// they differ (from 10 years).
constexpr std::array<double, 18> maleFactor {0,     0.336, 0.304, 0.272, 0.248, 0.216, 0.208, 0.208, 0.208,
                                             0.192, 0.192, 0.184, 0.2,   0.176, 0.168, 0.136, 0.12,  0.088};
constexpr std::array<double, 18> femaleFactor {0,     0.336, 0.304, 0.272, 0.248, 0.216, 0.208, 0.208, 0.208,
                                               0.192, 0.2,   0.184, 0.168, 0.152, 0.12,  0.096, 0.064, 0.04};

} // namespace

double mmolNitrogen(double gramsProtein)
{
    return 1000 * gramsProtein / proteinPerNitrogen / nitrogenPerMol;
}

double growthFactor(int age, PersonKind persontype)
{
    if (age >= 18)
        return 0;
    // The table starts at 1 year; a baby is given the allowance of the youngest row.
    const std::size_t row = std::size_t(age < 1 ? 1 : age);
    return sexOf(persontype) == Sex::female ? femaleFactor[row] : maleFactor[row];
}

double growthAllowance(double weight, int age, PersonKind persontype)
{
    return mmolNitrogen(weight * growthFactor(age, persontype));
}

int balanceCap(double proteinreq)
{
    return int(common::intFloor(mmolNitrogen(proteinreq) * 1.2));
}

int usualIntake(double proteinreq)
{
    return int(common::intFloor(2 * proteinreq));
}

int scatter(double r)
{
    float single = float(r);
    // A number just below 1 may round up to 1 in single precision.
    if (single >= 1.0f)
        single = std::nextafter(1.0f, 0.0f);
    if (single < 0.0f)
        single = 0.0f;
    const float spread = 20.0f * single - 10.0f;
    return int(std::floor(spread));
}

void startExperiment(const PersonRecord &person, ExperimentTables &experiment, NitrogenBalance &nitrogen)
{
    for (int week = 1; week <= weeks; ++week)
        for (int column = 1; column <= 10; ++column)
            experiment.expttable.at(week, column) = 0;
    experiment.startweight = person.weight;
    experiment.weekintake = 0;
    experiment.weekno = 1;
    nitrogen.ndeficit = 0;
    nitrogen.proteinreq = requirementPerKg * person.weight.kg();
    nitrogen.balancecap = balanceCap(nitrogen.proteinreq);
    nitrogen.growthallowance = growthAllowance(person.weight.kg(), person.age, person.persontype);
}

int simulateDay(BodyWeight &weight, ExperimentTables &experiment, NitrogenBalance &nitrogen, int day, double r)
{
    const double surplus = nitrogen.proteinintake - nitrogen.proteinreq;

    // The body loses tissue in a deficit and regains it, but never beyond where it began.
    const double changed = weight.kg() + surplus * tissuePerProtein / 1000;
    if (changed > experiment.startweight.kg())
        weight = experiment.startweight;
    else
        weight = changed;
    nitrogen.proteinreq = requirementPerKg * weight.kg();

    double balance = mmolNitrogen(surplus);
    if (balance > nitrogen.balancecap)
        balance = common::intFloor(0.8 * nitrogen.balancecap);

    const double previous = nitrogen.ndeficit;
    nitrogen.ndeficit += balance;
    if (nitrogen.ndeficit > 0)
        nitrogen.ndeficit = 0;

    const double allowance = nitrogen.growthallowance;
    const double deficit = nitrogen.ndeficit;
    // An adult with nothing to repay stays in balance; a positive balance after a deficit
    // shrinks as the deficit is repaid; a child with nothing to repay grows at the allowance.
    // (previous is below 0 whenever the deficit is: a positive balance cannot make it so.)
    if (deficit >= 0 && allowance == 0)
        balance = 0;
    if (allowance > 0 && balance > allowance && deficit < 0)
        balance = balance * deficit / previous;
    if (allowance > 0 && balance >= allowance && deficit >= 0)
        balance = allowance;
    if (allowance == 0 && balance > 0 && deficit < 0)
        balance = balance * deficit / previous;

    const int result = int(common::intFloor(balance + scatter(r)));
    experiment.expttable.at(experiment.weekno, day + 1) = result;
    return result;
}

int alignedColumn(int onesColumn, double number)
{
    return common::steppedColumn(std::abs(number), {onesColumn, onesColumn - 1, onesColumn - 2});
}

} // namespace quenby::nitrogenbalance
