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

} // namespace tellarin
