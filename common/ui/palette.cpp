// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include "look.h"

#include <array>

namespace common {

QColor paletteColor(int n)
{
    static constexpr std::array<QColor, 16> colours {
        colour::black, colour::navy,    colour::darkGreen, colour::teal,  colour::maroon, colour::purple,
        colour::olive, colour::silver,  colour::grey,      colour::blue,  colour::green,  colour::cyan,
        colour::red,   colour::magenta, colour::yellow,    colour::white,
    };
    // Numbers outside 0 to 15, negative ones included, give black instead of reading past the
    // table; 9 gives colour::blue, the tenth entry.
    if (n < 0 || n >= int(colours.size()))
        return colour::black;
    return colours[std::size_t(n)];
}

} // namespace common
