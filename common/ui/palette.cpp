#include "palette.h"

#include <array>

namespace common {

QColor paletteColor(int n)
{
    static constexpr std::array<std::array<int, 3>, 16> colours {{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    if (n < 0 || n >= int(colours.size()))
        return QColor(0, 0, 0);
    const auto &c = colours[std::size_t(n)];
    return QColor(c[0], c[1], c[2]);
}

} // namespace common
