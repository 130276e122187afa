// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "energyunit.h"
#include "personkind.h"

#include "common/text/textoutput.h"
#include "common/text/value.h"

#include <QPointF>
#include <QString>

#include <array>
#include <optional>

namespace quenby {

/// The width of a week on the weight graph, in twips.
inline constexpr double weekWidth = 490;

/// The intake of a week as a fraction of the requirement, as the options offer it.
struct IntakeOption {
    QString caption;
    double factor;
};

/// Option1 to Option12.
const std::array<IntakeOption, 12> &intakeOptions();

/// Tab columns that right-align the numbers of a week's row. The intake ends in column 18
/// whatever its size; the percentage and the weight are right-aligned too.
int intakeColumn(double intake);
int percentColumn(double percent);
/// The weight column of the window's table; the section's stands ten columns further left.
int weightColumn(double weight);

/// A week's intake as it is shown and saved: "###,##0".
QString intakeText(double intake);

/// The row of a week in the window's table.
void printWeekRow(common::TextOutput &out, int week, double intake, EnergyUnit energyunit, int percent, double weight);

/// The weight of the person simulated day by day under a chosen intake, with the points of
/// the weight graph. The requirement is the BMR of the weight at the start times the PAL.
class WeightSimulation {
public:
    /// A day of the graph: the box from the last point to the new one.
    struct Day {
        QPointF from;
        QPointF to;
    };
    struct Week {
        double intake = 0; // per day in the energy unit, whole
        int percent = 0; // of the requirement
        std::array<Day, 7> days;
        double weight = 0; // at the end of the week, to a tenth as it is shown
    };

    /// bmr is per day in the energy unit, pal the physical activity level (0 when none).
    WeightSimulation(PersonKind persontype, int age, int height, double weightKg, double bmr, double pal);

    /// The daily requirement in the energy unit, rounded down.
    double energyreq() const { return m_energyreq; }
    double simweight() const { return m_simweight; }

    /// The intake of the requirement at a factor, per day in the energy unit, rounded down.
    double intake(double intakefactor) const;
    /// The percentage of the requirement of a factor.
    static int percentOf(double intakefactor);

    /// Simulates the seven days of the week numbered weekno (1..9) at the intake factor.
    /// Nothing, and nothing changes, when the weight would fall to 0 kg or below in it.
    std::optional<Week> runWeek(int weekno, double intakefactor);

private:
    PersonKind m_persontype;
    int m_age;
    int m_height;
    double m_pal;
    double m_energyreq;
    double m_energyreqmj;
    double m_simweight;
    // The last point drawn on the weight graph.
    double graphx = 490;
    double graphy = 1000;
};

} // namespace quenby
