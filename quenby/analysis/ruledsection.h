// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/mainwindow/resultssections.h"

#include "common/text/textoutput.h"

// The food and meal sections of the results text file stand between two rules of 75
// characters, each with blank lines around it.
namespace quenby {

/// The code line, a blank line, the rule and another blank line.
inline void openRuledSection(common::TextOutput &out, int code)
{
    section::begin(out, code);
    out.endLine();
    out.line(common::rule(75));
    out.endLine();
}

/// The rule and two blank lines.
inline void closeRuledSection(common::TextOutput &out)
{
    out.line(common::rule(75));
    out.endLine();
    out.endLine();
}

} // namespace quenby
