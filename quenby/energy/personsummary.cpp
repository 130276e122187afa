// SPDX-License-Identifier: GPL-3.0-or-later
#include "personsummary.h"

#include "bodymass.h"

using namespace Qt::StringLiterals;

namespace quenby {

using common::Tab;

void printPersonSummary(common::TextOutput &out, const PersonRecord &person, SummaryForm form)
{
    // At load the weight is the mask's text, which carries no blanks, so " kg" brings its own.
    // After OK it is a number, which the line prints with its blanks, so "kg" has none.
    const QString unit = form == SummaryForm::AtLoad ? u" kg, ht ="_s : u"kg, ht ="_s;
    out.line();
    out.line(Tab {3}, u"You are studying a ", personWord(person.persontype), u", ", person.age, u" years old, wt =",
             person.weight.shown(), unit, person.height, u" cm tall.");
    out.line(Tab {3}, possessiveOf(person.persontype), u" BMI (body mass index) = ", bmiText(person.bmi));
    out.line();

    // The bounds are looked up by age alone; the height enters only when weightAtBmi turns each
    // bound into a weight. For ages with no bounds, the two lines below end the summary and no
    // weight range is printed.
    const std::optional<BmiBounds> expected = bmirange(person.age);
    if (!expected) {
        // The table of expected BMI starts at 4 years.
        out.line(Tab {3}, u"For a ", personWord(person.persontype),
                 u" under 4 years old there is no expected range of BMI");
        out.line(Tab {3}, u"so we cannot say what ", possessiveOf(person.persontype), u" weight should be");
        return;
    }
    out.line(Tab {3}, u"For a ", personWord(person.persontype),
             u" this age and height, we would expect BMI to be between ", expected->lower, u"-", expected->upper);
    // Each bound is converted to kilograms at the person's height, so the lower BMI gives the
    // lower weight of the range.
    out.line(Tab {3}, u"Therefore, we would expect ", possessiveOf(person.persontype), u" weight to be between",
             weightAtBmi(person.height, expected->lower), u" - ", weightAtBmi(person.height, expected->upper), u"kg");
}

} // namespace quenby
