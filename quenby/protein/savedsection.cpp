#include "savedsection.h"

namespace quenby::savedsection {

void fittedTab(common::TextOutput &out, int column)
{
    if (out.currentColumn() > column)
        out.print(QStringLiteral(" "));
    else
        out.tab(column);
}

} // namespace quenby::savedsection
