#include "proteinrequirementsection.h"

#include "nitrogenbalance.h"
#include "savedsection.h"

#include "quenby/mainwindow/resultssections.h"

#include "common/text/numberformat.h"

namespace quenby {

namespace {

using savedsection::fittedTab;

constexpr int ruleLength = 75;
constexpr int blankTail = 8;

// Right-aligns a number printed as a number so that its last digit stands one column
// before the given one.
int intakeColumn(double intake)
{
    return intake < 10 ? 15 : intake < 100 ? 14 : 13;
}

int balanceColumn(int day, double balance)
{
    const int lastDigitCell = 6 * day + 28;
    if (balance > -10 && balance < 10)
        return lastDigitCell;
    if (balance > -100 && balance < 100)
        return lastDigitCell - 1;
    return lastDigitCell - 2;
}

} // namespace

QStringList proteinRequirementSection(const Shared &shared)
{
    common::LineBuffer out;
    section::begin(out, section::protein);
    out.line(common::rule(ruleLength));
    out.line();
    out.line(u"Nitrogen balance studies for a ", shared.persontype, u" age", shared.age, u"weighing ",
             common::intFloor(shared.startweight.toNumber()), u" kg");
    out.line(common::rule(ruleLength));
    out.line();
    out.line(u" week", common::Tab {14}, u"intake", common::Tab {33}, u"daily N balance, mmol N");
    for (int week = 1; week <= nitrogenbalance::weeks; ++week) {
        const double intake = std::as_const(shared.expttable).at(week, 1).toNumber();
        out.put(common::Tab {week < 10 ? 4 : 3}, week);
        fittedTab(out, intakeColumn(intake));
        out.put(intake, u"g");
        for (int day = 1; day <= nitrogenbalance::days; ++day) {
            const double balance = std::as_const(shared.expttable).at(week, day + 1).toNumber();
            fittedTab(out, balanceColumn(day, balance));
            out.put(balance);
        }
        out.endLine();
    }
    out.line();
    out.line(common::rule(ruleLength));
    for (int i = 0; i < blankTail; ++i)
        out.line();
    return out.lines();
}

} // namespace quenby
