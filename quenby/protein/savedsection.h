#pragma once

#include "common/text/textoutput.h"

// The protein studies compose a section in memory and then append it to the results text
// file, so that what is written is always the whole section.
namespace quenby::savedsection {

/// Moves to the tab column; when the line has already passed it, one blank on, so that a
/// line of a section never breaks in two and the section keeps its count of lines.
void fittedTab(common::TextOutput &out, int column);

} // namespace quenby::savedsection
