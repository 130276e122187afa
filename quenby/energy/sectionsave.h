#pragma once

#include "common/text/resultsfile.h"

#include <QString>

#include <functional>

namespace quenby {

/// Appends a section to the results file. Returns what went wrong, or an empty text when
/// every line reached the file. Once a write to the file has failed nothing more is
/// appended, so that no section follows one that was cut short.
QString appendSection(common::ResultsFile &file, const std::function<void(common::TextOutput &)> &write);

} // namespace quenby
