// SPDX-License-Identifier: GPL-3.0-or-later
#include "energybalance.h"

#include "bmr.h"

#include "common/text/columnsteps.h"
#include "common/text/numberformat.h"

using namespace Qt::StringLiterals;

namespace quenby {

using common::Tab;

namespace {

// kg gained per MJ of surplus.
constexpr double kgPerMj = 0.033;
// Graph units per kg, per week and per day.
constexpr double unitsPerKg = 50;
// The step along x of one day on the graph.
constexpr double dayWidth = 70;

} // namespace

const std::array<IntakeOption, 12> &intakeOptions()
{
    // Each option pairs its menu text with the factor the requirement is multiplied by;
    // starvation's 0 means no intake at all.
    static const std::array<IntakeOption, 12> options {{
        {u"100% of requirement"_s, 1},
        {u"10% under-feeding"_s, 0.9},
        {u"20% under-feeding"_s, 0.8},
        {u"30% under-feeding"_s, 0.7},
        {u"40% under-feeding"_s, 0.6},
        {u"50% under-feeding"_s, 0.5},
        {u"starvation"_s, 0},
        {u"10% over-feeding"_s, 1.1},
        {u"20% over-feeding"_s, 1.2},
        {u"30% over-feeding"_s, 1.3},
        {u"40% over-feeding"_s, 1.4},
        {u"50% over-feeding"_s, 1.5},
    }};
    return options;
}

int intakeColumn(double intake)
{
    // "100,000" still ends in column 18 rather than being left out.
    return common::steppedColumn(intake, {18, 17, 16, 14, 13, 12});
}

int percentColumn(double percent)
{
    // Zero ends in the same column as two-digit percentages starting at 27 and three-digit ones
    // starting at 26.
    if (percent == 0)
        return 28;
    if (percent < 100)
        return 27;
    return 26;
}

int weightColumn(double weight)
{
    return common::steppedColumn(weight, {47, 46, 45});
}

QString intakeText(double intake)
{
    return common::formatMask(intake, u"###,##0");
}

void printWeekRow(common::TextOutput &out, int week, double intake, EnergyUnit energyunit, int percent, double weight)
{
    out.line(Tab {5}, week, Tab {intakeColumn(intake)}, intakeText(intake), unitText(energyunit),
             Tab {percentColumn(percent)}, percent, Tab {weightColumn(weight)}, common::formatMask(weight, u"##0.0"),
             u" kg");
}

// m_energyreq is PAL × BMR in the shown unit, floored. m_energyreqmj is the MJ requirement from
// calcbmr at the starting weight, and it stays fixed for the whole run.
WeightSimulation::WeightSimulation(PersonKind persontype, int age, int height, double weightKg, double bmr, double pal)
    : m_persontype(persontype), m_age(age), m_height(height), m_pal(pal), m_energyreq(common::intFloor(pal * bmr)),
      m_energyreqmj(calcbmr(persontype, age, weightKg, height) * pal), m_simweight(weightKg)
{
}

double WeightSimulation::intake(double intakefactor) const
{
    // Floors requirement × factor. For example, 10,000 × 0.9 gives 9,000.
    return common::intFloor(m_energyreq * intakefactor);
}

int WeightSimulation::percentOf(double intakefactor)
{
    return int(common::intFloor(intakefactor * 100));
}

std::optional<WeightSimulation::Week> WeightSimulation::runWeek(int weekno, double intakefactor)
{
    Week week;
    week.intake = intake(intakefactor);
    week.percent = percentOf(intakefactor);
    // Each day's expenditure uses the weight reached so far, so the change shrinks as the weight
    // moves toward balance.
    double weight = m_simweight;
    QPointF last(graphx, graphy);
    for (int day = 1; day <= 7; ++day) {
        const double expenditure = calcbmr(m_persontype, m_age, weight, m_height) * m_pal;
        const double intakeMj = m_energyreqmj * intakefactor;
        // 0.033 kg per MJ. For example, a 1 MJ deficit in a day takes off 0.033 kg.
        const double change = kgPerMj * (intakeMj - expenditure);
        weight += change;
        // A weight of zero or less ends the run with no week; m_simweight and the graph position
        // stay as they were.
        if (weight <= 0)
            return std::nullopt;
        // x advances by day within the week's slot; y falls by 50 units per kg gained, so a 0.1 kg
        // gain moves the point 5 units toward smaller y.
        const QPointF point(weekWidth * (weekno + 1) + dayWidth * day, last.y() - unitsPerKg * change);
        // Each day stores the segment from the previous point to the new one.
        week.days[std::size_t(day - 1)] = {last, point};
        last = point;
    }
    // Each week starts from the weight to a tenth of a kilogram, as it is shown.
    const double rounded = common::roundedTo(weight, 1);
    if (rounded <= 0)
        return std::nullopt;
    m_simweight = rounded;
    week.weight = rounded;
    // The graph position is saved only for a completed week, so the next week continues from this
    // week's end.
    graphx = last.x();
    graphy = last.y();
    return week;
}

} // namespace quenby
