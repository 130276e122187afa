// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/textoutput.h"

// The results text file foodout.txt is a run of sections. A section is a code line (the
// code printed as a number, " 1 "), exactly as many lines as the printout copies for that
// code, and then only blank lines up to the next code line.
namespace quenby::section {

inline constexpr int food = 1;
inline constexpr int meal = 2;
inline constexpr int diary = 3;
inline constexpr int energyBalance = 4;
inline constexpr int protein = 5;

/// The lines after the code line that the printout copies: 35 for a meal section, 20 for
/// every other.
inline int length(int code)
{
    return code == meal ? 35 : 20;
}

/// Writes the code line that opens a section.
inline void begin(common::TextOutput &file, int code)
{
    file.line(code);
}

} // namespace quenby::section
