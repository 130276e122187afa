#pragma once

#include "common/text/resultsfile.h"
#include "common/text/textoutput.h"

#include <QString>
#include <QStringList>

// The protein studies compose a section in memory and then append it to the results text
// file, so that what is written is always the whole section.
namespace quenby::savedsection {

/// Moves to the tab column; when the line has already passed it, one blank on, so that a
/// line of a section never breaks in two and the section keeps its count of lines.
void fittedTab(common::TextOutput &out, int column);

/// Appends the lines to the results file. Returns what went wrong, naming the file, or
/// the empty text when every line reached the file.
QString append(common::ResultsFile &file, const QStringList &lines);

/// The message shown in a window whose results could not be saved.
QString failureMessage(const QString &error);

} // namespace quenby::savedsection
