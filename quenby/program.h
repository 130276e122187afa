// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared.h"

#include "common/text/reportprinter.h"
#include "common/ui/windowregistry.h"

namespace quenby {

/// Defines every window of quenby in the registry and what a window's close box does.
void defineWindows(common::WindowRegistry &windows, Shared &shared);

/// The default printer through the print module at printModule, or foodout.pdf beside the
/// results files when it cannot print.
std::unique_ptr<common::ReportPrinter> openDefaultPrinter(const Shared &shared, const QString &printModule);

} // namespace quenby
