// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resultsfile.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace common {

/// Appends a section to a results file. Returns why it could not be saved, naming the
/// file, or the empty text when every line reached the file. Once a write to the file has
/// failed nothing more is appended, so that no section follows one that was cut short.
QString appendSection(ResultsFile &file, const std::function<void(TextOutput &)> &write);
/// The same for a section composed in memory.
QString appendSection(ResultsFile &file, const QStringList &lines);

/// "<subject> could not be saved (<reason>)": the one way a window tells that something
/// it meant to save was not saved.
QString saveFailure(const QString &subject, const QString &reason);

} // namespace common
