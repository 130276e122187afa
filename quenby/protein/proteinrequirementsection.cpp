// SPDX-License-Identifier: GPL-3.0-or-later
#include "proteinrequirementsection.h"

#include "nitrogenbalance.h"
#include "savedsection.h"

#include "quenby/analysis/tabwithinline.h"

#include "common/text/numberformat.h"

namespace quenby {

// Builds the saved section from expttable. Each week row holds the intake in column 1 and the
// daily balances in columns 2 to days + 1. The table is read through std::as_const, so building
// the section never changes it.
QStringList proteinRequirementSection(const Shared &shared)
{
    common::LineBuffer out;
    savedsection::beginSection(out, u"Nitrogen balance studies for a ", personWord(shared.person.persontype), u" age",
                               shared.person.age, u"weighing ", common::intFloor(shared.experiment.startweight.kg()),
                               u" kg");
    out.line(u" week", common::Tab {14}, u"intake", common::Tab {33}, u"daily N balance, mmol N");
    for (int week = 1; week <= nitrogenbalance::weeks; ++week) {
        const double intake = std::as_const(shared.experiment.expttable).at(week, 1).toNumber();
        out.put(common::Tab {nitrogenbalance::alignedColumn(4, week)}, week);
        // The tab stop is worked out from the value as well as from its base column, so it depends
        // on what is written there.
        tabWithinLine(out, nitrogenbalance::alignedColumn(15, intake));
        out.put(intake, u"g");
        for (int day = 1; day <= nitrogenbalance::days; ++day) {
            // day + 1 skips the intake column, so day 1 reads column 2. The cells start at 6 * day
            // + 28: column 34 for day 1 and column 70 for day 7.
            const double balance = std::as_const(shared.experiment.expttable).at(week, day + 1).toNumber();
            // Each day has a cell of six columns.
            tabWithinLine(out, nitrogenbalance::alignedColumn(6 * day + 28, balance));
            out.put(balance);
        }
        out.endLine();
    }
    out.line();
    savedsection::endSection(out);
    return out.lines();
}

} // namespace quenby
