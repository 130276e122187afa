// SPDX-License-Identifier: GPL-3.0-or-later
#include "energysection.h"

#include "diary.h"
#include "energybalance.h"

#include "quenby/mainwindow/resultssections.h"

#include "common/text/numberformat.h"

#include <utility>

namespace quenby {

using common::Tab;

namespace {

// Week 0 is the starting row, so the loop prints rows 0 to 9 of expttable and never reads its last
// row.
constexpr int weeks = 10; // the start and nine weeks
constexpr int closingBlankLines = 12;
// The section's weight column stands left of the window's.
constexpr int weightShift = 10;

} // namespace

// The section always has the same number of lines: five header lines, ten week lines whether or
// not lastWeek cut them short, then a rule and twelve blank lines.
void writeEnergyBalanceSection(common::TextOutput &out, const Shared &shared, int lastWeek)
{
    section::begin(out, section::energyBalance);
    out.line(common::rule(75));
    out.line();
    const PersonRecord &person = shared.person;
    out.line(u"Energy balance studies for a ", personWord(person.persontype), u" age", person.age, u"weighing ",
             person.weight.shown(), u" kg");
    out.line(u"BMR = ", bmrText(person.bmr), unitText(person.energyunit), u" : PAL = ", palText(shared.diary.pal),
             u" x BMR ");
    out.line(common::rule(75));
    out.line(u" week", Tab {14}, u"intake", Tab {36}, u"weight");
    const common::ValueTable &table = std::as_const(shared.experiment.expttable);
    for (int w = 0; w < weeks; ++w) {
        // An experiment that stopped early has no rows for the weeks it did not reach.
        if (w > lastWeek) {
            out.line();
            continue;
        }
        // Columns 1, 2 and 3 of a row hold the intake, the percentage and the weight. The
        // percentage is printed as the stored Value, but its number still picks the tab column.
        const double intake = table.at(w, 1).toNumber();
        const common::Value &percent = table.at(w, 2);
        const double weight = table.at(w, 3).toNumber();
        // Whatever column weightColumn gives for the window's table, this row places the weight
        // ten columns further left.
        out.line(Tab {4}, w, Tab {intakeColumn(intake)}, intakeText(intake), unitText(person.energyunit),
                 Tab {percentColumn(percent.toNumber())}, percent, u"%", Tab {weightColumn(weight) - weightShift},
                 common::formatMask(weight, u"###.0"), u" kg");
    }
    out.line(common::rule(75));
    for (int i = 0; i < closingBlankLines; ++i)
        out.line();
}

} // namespace quenby
