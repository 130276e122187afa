// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/picturebox.h"

#include <vector>

namespace fixture {

/// What the picture box has drawn, without its printed text.
inline std::vector<common::Primitive> shapes(const common::PictureBox &picture)
{
    std::vector<common::Primitive> result;
    for (const common::Primitive &p : picture.drawing())
        if (p.kind != common::Primitive::Kind::Text)
            result.push_back(p);
    return result;
}

} // namespace fixture
