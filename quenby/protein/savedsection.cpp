// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedsection.h"

namespace quenby::savedsection {

void endSection(common::TextOutput &out)
{
    // Eight blank lines after the closing rule part this section from the next one appended.
    constexpr int blankTail = 8;
    out.line(common::rule(ruleLength));
    for (int i = 0; i < blankTail; ++i)
        out.line();
}

} // namespace quenby::savedsection
