// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace common {

/// The folder named by the `temp` environment variable, looked up without regard to case;
/// TMPDIR when none is set, then /tmp. A value that is set but empty counts as unset.
QString temporaryFolder();

/// The folder that takes the results when the temporary folder will not: the user's home.
QString fallbackFolder();

/// folder + "/" + fileName, with no doubled separator.
QString joinPath(const QString &folder, const QString &fileName);

} // namespace common
