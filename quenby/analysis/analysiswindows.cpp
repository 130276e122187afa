// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyse.h"
#include "seemeal.h"

#include "quenby/studies.h"
#include "quenby/windownames.h"

namespace quenby {

// Each factory builds its window only when called, and holds shared and windows by reference, so
// both must outlive the registry.
void defineAnalysisWindows(common::WindowRegistry &windows, Shared &shared)
{
    windows.define(window::analyse, [&] { return new Analyse(shared, windows); });
    windows.define(window::seemeal, [&] { return new Seemeal(shared, windows); });
}

} // namespace quenby
