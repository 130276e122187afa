#include "savedsection.h"

using namespace Qt::StringLiterals;

namespace quenby::savedsection {

void fittedTab(common::TextOutput &out, int column)
{
    if (out.currentColumn() > column)
        out.print(u" "_s);
    else
        out.tab(column);
}

void endSection(common::TextOutput &out)
{
    constexpr int blankTail = 8;
    out.line(common::rule(ruleLength));
    for (int i = 0; i < blankTail; ++i)
        out.line();
}

} // namespace quenby::savedsection
