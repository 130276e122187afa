#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace common {
class PictureBox;
}

namespace tellarin {

/// The height of a box that holds the 39-line listing, in twips.
inline constexpr int listingBoxHeight = 39 * 210 + 120;

/// A picture box for the listing or one of its percentage columns. All of them share font
/// and line height, so that lines of the same number stand level.
common::PictureBox *makeListingBox(QWidget *parent, const QString &name, const QColor &textColor);

/// The boxes of a screen that shows the listing: the heading (Picture1), the listing
/// (Picture2), the legend (Picture3), the two percentage columns (Picture4, Picture5, one
/// over the other, hidden) and a picture in the top right corner.
struct ListingScreen {
    common::PictureBox *heading;
    common::PictureBox *listing;
    common::PictureBox *legend;
    common::PictureBox *dailyValueColumn;
    common::PictureBox *euRdaColumn;
};

/// Places the boxes of a listing screen on the window, the listing from listingTop (twips).
ListingScreen makeListingScreen(QWidget *parent, int headingHeight, int listingTop, const QString &cornerPicture);

} // namespace tellarin
