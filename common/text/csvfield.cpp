// SPDX-License-Identifier: GPL-3.0-or-later
#include "csvfield.h"

namespace common {

using namespace Qt::StringLiterals;

QString csvField(const QString &text)
{
    // A lone carriage return also forces quotes, like a newline.
    const bool needsQuotes = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!needsQuotes)
        return text;
    // Each inner quote is doubled before the outer quotes are added, so say "hi" becomes "say
    // ""hi""".
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

} // namespace common
