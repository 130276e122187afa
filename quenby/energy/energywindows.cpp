// SPDX-License-Identifier: GPL-3.0-or-later
#include "activit.h"
#include "convert.h"
#include "person.h"
#include "varyen.h"

#include "quenby/studies.h"
#include "quenby/windownames.h"

namespace quenby {

// Each lambda builds its window only when the registry calls it, and it captures shared and
// windows by reference, so both must outlive every such call.
void defineEnergyWindows(common::WindowRegistry &windows, Shared &shared)
{
    windows.define(window::person, [&] { return new Person(shared, windows); });
    windows.define(window::convert, [&] { return new Convert(shared, windows); });
    windows.define(window::Activit, [&] { return new Activit(shared, windows); });
    windows.define(window::varyen, [&] { return new Varyen(shared, windows); });
}

} // namespace quenby
