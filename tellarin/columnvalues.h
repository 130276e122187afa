// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "columns.h"

#include "common/text/value.h"

#include <array>

namespace tellarin {

/// A table with one value per column of the food table.
using ColumnValues = std::array<common::Value, col::count>;

} // namespace tellarin
