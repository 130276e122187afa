#include "quenby/studies.h"

namespace quenby {

void defineEnergyWindows(common::WindowRegistry &windows, Shared &shared)
{
    Q_UNUSED(windows);
    Q_UNUSED(shared);
}

} // namespace quenby
