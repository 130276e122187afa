// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace common {

/// A text as one field of a comma-separated row: a text that holds a comma, a double quote
/// or a line break stands between double quotes, its own quotes doubled, so that a
/// spreadsheet reads it as one field; any other text is written as it is.
QString csvField(const QString &text);

} // namespace common
