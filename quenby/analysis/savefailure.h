#pragma once

#include "common/text/resultsfile.h"

#include <QString>

namespace quenby {

/// Says that `subject` could not be saved, for a message in the window, with the file's
/// own account of why. When the file had failed already before this write, nobody can tell
/// whether this write reached it, and the text says so.
QString saveFailure(const common::ResultsFile &file, bool failedBefore, const QString &subject);

} // namespace quenby
