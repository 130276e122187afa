// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/mainwindow/resultssections.h"

#include "common/text/textoutput.h"

// The protein studies compose a section in memory and then append it to the results text
// file, so that what is written is always the whole section.
namespace quenby::savedsection {

/// The length of the rules of a protein section.
inline constexpr int ruleLength = 75;

/// Opens a protein section: its code line, then its title line between two rules, each
/// rule followed by a blank line.
template<typename... Items> void beginSection(common::TextOutput &out, const Items &...title)
{
    section::begin(out, section::protein);
    out.line(common::rule(ruleLength));
    out.line();
    out.line(title...);
    out.line(common::rule(ruleLength));
    out.line();
}

/// Closes a protein section: a rule, then the blank lines that part it from the next one.
void endSection(common::TextOutput &out);

} // namespace quenby::savedsection
