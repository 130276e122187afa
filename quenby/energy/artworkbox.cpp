/*
 * Creates a named picture box under the parent, loads the artwork for the subject into it, places
 * it at the given rectangle in twips, and returns it.
 */
#include "artworkbox.h"

#include "common/ui/artwork.h"
#include "common/ui/geometry.h"
#include "common/ui/picturebox.h"

namespace quenby {

common::PictureBox *makeArtworkBox(QWidget *parent, const QString &name, const QString &subject, int left, int top,
                                   int width, int height)
{
    auto *box = new common::PictureBox(parent, name);
    box->setArtwork(common::artwork(subject));
    common::placeTwips(box, left, top, width, height);
    return box;
}

} // namespace quenby
