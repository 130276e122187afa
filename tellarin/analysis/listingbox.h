// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nutrientlisting.h"

#include "tellarin/analysis/workingvalues.h"
#include "tellarin/supermarket/foodtable.h"

#include "common/ui/controlsfwd.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <tuple>

namespace tellarin {

/// The height of a line of the listing and of a box that holds it, in twips.
inline constexpr int listingLineHeight = 210;
inline constexpr int listingBoxHeight = listing::lineCount * listingLineHeight + 120;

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

    /// Picture1..Picture5 in order, for a window to take into its members with std::tie.
    auto boxes() const { return std::tuple(heading, listing, legend, dailyValueColumn, euRdaColumn); }
};

/// Places the boxes of a listing screen on the window, the listing from listingTop (twips).
ListingScreen makeListingScreen(QWidget *parent, int headingHeight, int listingTop, const QString &cornerPicture);

/// Writes nutval on the screen: the listing, its legend and both percentage columns
/// under the screen's leads and each set's words, keeping the percentages in pcdv and
/// pcrda; then shows the column of the reference values chosen (refset).
void showNutrientListing(const FoodTable &foods, WorkingValues &working, const ListingScreen &screen,
                         const listing::PercentLeads &leads);

/// The captions "... meal 1" to "... meal 4" of a pattern such as "see meal %1".
QStringList mealCaptions(const QString &pattern);

/// The frame of choices beside the listing (Frame1), at the twips given, and its options
/// one under the other: options[i] is Option(i+1) with captions[i], and chosen(i+1) runs
/// when it becomes selected.
QGroupBox *makeListingChoice(QWidget *parent, const QRect &twips, std::span<QRadioButton *> options,
                             const QStringList &captions, int optionWidth, const std::function<void(int)> &chosen);

} // namespace tellarin
