// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebutton.h"

#include "artwork.h"
#include "controls.h"
#include "geometry.h"
#include "picturebox.h"

using namespace Qt::StringLiterals;

namespace common {

// The picture is a square pictureHeight twips wide, centred over the button: with left 100,
// buttonWidth 1200 and pictureHeight 600 it starts at 400. The button starts 60 twips below the
// picture, and artworkWords gives the picture a name for screen readers.
PictureButton makePictureButton(QWidget *parent, const QString &control, const QString &caption, const QString &subject,
                                int left, int top, int buttonWidth, int pictureHeight, int buttonHeight)
{
    PictureButton made {};
    made.picture = new PictureBox(parent, u"picture_"_s + control);
    made.picture->setArtwork(artwork(subject));
    made.picture->setAccessibleName(artworkWords(subject));
    placeTwips(made.picture, left + (buttonWidth - pictureHeight) / 2, top, pictureHeight, pictureHeight);
    made.button = makeButton(parent, control, caption);
    placeTwips(made.button, left, top + pictureHeight + 60, buttonWidth, buttonHeight);
    return made;
}

} // namespace common
