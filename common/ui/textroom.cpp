// SPDX-License-Identifier: GPL-3.0-or-later
#include "textroom.h"

#include "geometry.h"

#include <QLabel>

#include <algorithm>

namespace common {

void placeGrowingDown(QLabel *label, const QRect &twips)
{
    placeTwips(label, twips);
    label->setWordWrap(true);
    // The height grows to what the wrapped text needs at this width, but never shrinks below the
    // given height.
    label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
}

void placeWidening(QLabel *label, const QRect &twips, int rightLimit)
{
    placeTwips(label, twips);
    label->setWordWrap(false);
    // Without wrapping, the size hint is the one-line width. A text that fits before rightLimit
    // widens the label exactly; a longer one wraps at rightLimit minus left twips.
    const int oneLine = label->sizeHint().width();
    if (oneLine <= label->width())
        return;
    if (oneLine <= twipsToPixels(rightLimit) - label->x()) {
        label->resize(oneLine, label->height());
        return;
    }
    placeGrowingDown(label, QRect(twips.x(), twips.y(), rightLimit - twips.x(), twips.height()));
}

} // namespace common
