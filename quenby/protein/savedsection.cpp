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

} // namespace quenby::savedsection
