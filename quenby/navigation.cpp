/*
 * Moves between registered windows: the target is shown first, and a move onto the same window
 * only shows it, never unloading or hiding it.
 */
#include "navigation.h"

#include "common/ui/mousepointer.h"

namespace quenby {

void moveTo(common::WindowRegistry &windows, const QString &target, const QString &from, Leave leave)
{
    const common::BusyPointerGuard busy;
    windows.show(target);
    if (target == from)
        return;
    switch (leave) {
    case Leave::Unload:
        windows.unload(from);
        break;
    case Leave::Hide:
        windows.hide(from);
        break;
    case Leave::Stay:
        break;
    }
}

} // namespace quenby
