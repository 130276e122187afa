#include "quenby/studies.h"

namespace quenby {

void defineProteinWindows(common::WindowRegistry &windows, Shared &shared)
{
    Q_UNUSED(windows);
    Q_UNUSED(shared);
}

} // namespace quenby
