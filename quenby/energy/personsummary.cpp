// SPDX-License-Identifier: GPL-3.0-or-later
#include "personsummary.h"

#include "bodymass.h"

using namespace Qt::StringLiterals;

namespace quenby {

using common::Tab;

void printPersonSummary(common::TextOutput &out, const Shared &shared, SummaryForm form)
{
    const QString unit = form == SummaryForm::AtLoad ? u" kg, ht ="_s : u"kg, ht ="_s;
    out.line();
    out.line(Tab {3}, u"You are studying a ", personWord(shared.persontype), u", ", shared.age, u" years old, wt =",
             shared.weight, unit, shared.height, u" cm tall.");
    out.line(Tab {3}, possessiveOf(shared.persontype), u" BMI (body mass index) = ", shared.bmi);
    out.line();

    const std::optional<BmiBounds> expected = bmirange(shared.age);
    if (!expected) {
        // The table of expected BMI starts at 4 years.
        out.line(Tab {3}, u"For a ", personWord(shared.persontype),
                 u" under 4 years old there is no expected range of BMI");
        out.line(Tab {3}, u"so we cannot say what ", possessiveOf(shared.persontype), u" weight should be");
        return;
    }
    out.line(Tab {3}, u"For a ", personWord(shared.persontype),
             u" this age and height, we would expect BMI to be between ", expected->lower, u"-", expected->upper);
    out.line(Tab {3}, u"Therefore, we would expect ", possessiveOf(shared.persontype), u" weight to be between",
             weightAtBmi(shared.height, expected->lower), u" - ", weightAtBmi(shared.height, expected->upper), u"kg");
}

} // namespace quenby
