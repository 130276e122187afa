// SPDX-License-Identifier: GPL-3.0-or-later
#include "diarysection.h"

#include "activityclasses.h"
#include "bodymass.h"
#include "diary.h"

#include "quenby/mainwindow/resultssections.h"

#include "common/text/columnsteps.h"

namespace quenby {

using common::Tab;

namespace {

constexpr int closingBlankLines = 9;

// A negative energy gets column 0, so no tab is written and its text follows on directly.
void putEnergy(common::TextOutput &out, double energy, EnergyUnit energyunit)
{
    if (const int column = diaryEnergyColumn(energy))
        out.put(Tab {column});
    out.put(energyText(energy), unitText(energyunit));
}

} // namespace

int diaryEnergyColumn(double energy)
{
    // Negative energies are handled before steppedColumn is called, so it only sees values from 0
    // up.
    if (energy < 0)
        return 0;
    return common::steppedColumn(energy, {68, 67, 66, 64, 63});
}

void writeDiarySection(common::TextOutput &out, const Shared &shared)
{
    // Starts the section with its code before any text is written.
    section::begin(out, section::diary);
    out.line(common::rule(75));
    out.line();
    const PersonRecord &person = shared.person;
    const ActivityDiary &diary = shared.diary;
    out.line(u"Activity diary for a ", personWord(person.persontype), u" age ", person.age, u" : weight = ",
             person.weight.shown(), u" kg: height = ", person.height, u" cm");
    out.line(u"Body Mass Index (BMI) = ", bmiText(person.bmi), u" : Basal Metabolic Rate (BMR) = ", bmrText(person.bmr),
             unitText(person.energyunit));
    out.line();
    for (int k = 1; k <= activityClasses; ++k) {
        const ActivityClass &activity = activityClass(k);
        const int hours = diary.acthours[std::size_t(k)];
        const int minutes = diary.actmins[std::size_t(k)];
        // Hours and minutes each take the column that fits their size, so one- and two-digit
        // values end at the same place.
        out.put(activity.sectionText, Tab {common::steppedColumn(hours, {35, 34})}, hours, u"h :",
                Tab {common::steppedColumn(minutes, {42, 41})}, minutes, activity.parText);
        // actenergy is already rounded by updateDiaryResults, so the section prints the stored
        // values rather than working them out again.
        putEnergy(out, diary.actenergy[std::size_t(k)], person.energyunit);
        out.endLine();
    }
    out.line();
    out.put(Tab {20}, u"Total daily energy expenditure");
    putEnergy(out, diary.totalenergy, person.energyunit);
    out.endLine();
    // The PAL column depends on the unit: 63 for kJ, 64 otherwise.
    out.line(Tab {20}, u"Physical Activity Level (PAL)", Tab {person.energyunit == EnergyUnit::kJ ? 63 : 64},
             palText(diary.pal), u" x BMR");
    out.line();
    out.line(common::rule(75));
    // After the closing rule, the section ends with closingBlankLines empty lines.
    for (int i = 0; i < closingBlankLines; ++i)
        out.line();
}

} // namespace quenby
