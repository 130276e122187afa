// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared.h"

#include "common/ui/windowregistry.h"

namespace quenby {

// Each study defines its own windows in the registry.

/// analyse and seemeal: the food and meal analysis.
void defineAnalysisWindows(common::WindowRegistry &windows, Shared &shared);
/// person, convert, Activit and varyen: energy needs.
void defineEnergyWindows(common::WindowRegistry &windows, Shared &shared);
/// protreq, nbal, protq, protq1 and source: protein and the sources of nutrients.
void defineProteinWindows(common::WindowRegistry &windows, Shared &shared);

} // namespace quenby
