#pragma once

#include "common/ui/windowregistry.h"

#include <QString>

namespace quenby {

/// What becomes of the window that a move leaves.
enum class Leave { Unload, Hide, Stay };

/// Moves to another window with the busy pointer meanwhile: shows the target, then unloads
/// or hides the window left.
void moveTo(common::WindowRegistry &windows, const QString &target, const QString &from, Leave leave);

} // namespace quenby
