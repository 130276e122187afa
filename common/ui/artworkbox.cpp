// SPDX-License-Identifier: GPL-3.0-or-later
#include "artworkbox.h"

#include "artwork.h"
#include "geometry.h"
#include "picturebox.h"

namespace common {

PictureBox *makeArtworkBox(QWidget *parent, const QString &name, const QString &subject, int left, int top, int width,
                           int height)
{
    // The drawing and the accessible name both come from the same subject, so an unknown subject
    // gets the basket in both.
    auto *box = new PictureBox(parent, name);
    box->setArtwork(artwork(subject));
    box->setAccessibleName(artworkWords(subject));
    placeTwips(box, left, top, width, height);
    return box;
}

} // namespace common
