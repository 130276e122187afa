// SPDX-License-Identifier: GPL-3.0-or-later
#include "nbal.h"
#include "protq.h"
#include "protq1.h"
#include "protreq.h"
#include "source.h"

#include "quenby/studies.h"
#include "quenby/windownames.h"

namespace quenby {

// Registers one factory for each protein window. Every lambda captures shared and windows by
// reference, so both must outlive any call to these factories. Protq1 alone is built without
// Shared, because its page shows only fixed text.
void defineProteinWindows(common::WindowRegistry &windows, Shared &shared)
{
    windows.define(window::protreq, [&] { return new Protreq(shared, windows); });
    windows.define(window::nbal, [&] { return new Nbal(shared, windows); });
    windows.define(window::protq, [&] { return new Protq(shared, windows); });
    windows.define(window::protq1, [&] { return new Protq1(windows); });
    windows.define(window::source, [&] { return new Source(shared, windows); });
}

} // namespace quenby
