// SPDX-License-Identifier: GPL-3.0-or-later
#include "listingbox.h"

#include "meals.h"
#include "portionvalues.h"

#include "common/ui/artwork.h"
#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// The listing as a screen reader reads it with a percentage column beside it: the column's
// heading first, then each line of the listing with the percentage that stands level with it.
QStringList readWithPercentages(const QStringList &listing, const QStringList &column)
{
    // With neither percentage column visible the caller passes an empty column, and the listing is
    // read alone, line for line.
    if (column.isEmpty())
        return listing;
    QStringList read {column.first()};
    for (qsizetype n = 0; n < listing.size(); ++n) {
        // Line n of the column stands level with line n of the listing, because every box shares
        // one line height. value() gives an empty string past the column's end, so a shorter
        // column leaves the later lines bare. Example: listing {a, b, c} with column {"% DV", "",
        // "12.5 %DV"} reads "% DV", "a", "b", "c  12.5 %DV".
        const QString percentage = n > 0 ? column.value(n).trimmed() : QString();
        // Blank column lines, written where a nutrient has no percentage, add nothing to the
        // listing line beside them.
        read << (percentage.isEmpty() ? listing[n] : listing[n] + u"  "_s + percentage);
    }
    return read;
}

} // namespace

// Every listing box and column is made here, so they share the 9-point sans font and
// listingLineHeight; lines with the same index then stand at the same height.
common::PictureBox *makeListingBox(QWidget *parent, const QString &name, const QColor &textColor)
{
    auto *box = new common::PictureBox(parent, name);
    box->setTextFont(common::sansFont(9));
    box->setLineHeight(listingLineHeight);
    box->setForeColor(textColor);
    return box;
}

ListingScreen makeListingScreen(QWidget *parent, int headingHeight, int listingTop, const QString &cornerPicture)
{
    ListingScreen screen {};
    screen.heading = new common::PictureBox(parent, u"Picture1"_s);
    screen.heading->setForeColor(common::colour::heading);
    screen.heading->setTextFont(common::boldFont(10));
    // The heading spans the window's width above everything else, with a height that each screen
    // chooses.
    common::placeTwips(screen.heading, 240, 120, 11400, headingHeight);

    screen.listing = makeListingBox(parent, u"Picture2"_s, common::colour::text);
    // listingBoxHeight fits lineCount lines of 210 twips plus 120 twips.
    common::placeTwips(screen.listing, 240, listingTop, 4200, listingBoxHeight);
    screen.legend = new common::PictureBox(parent, u"Picture3"_s);
    screen.legend->setForeColor(common::colour::lightGrey);
    screen.legend->setTextFont(common::sansFont(9));
    // The legend sits 60 twips under the listing box. For listingTop 600 it starts at 600 + (39 ×
    // 210 + 120) + 60 = 8970.
    common::placeTwips(screen.legend, 240, listingTop + listingBoxHeight + 60, 4200, 300);
    screen.dailyValueColumn = makeListingBox(parent, u"Picture4"_s, common::colour::blue);
    // Both columns fill the same rectangle to the right of the listing, so only one of them may be
    // seen at a time.
    common::placeTwips(screen.dailyValueColumn, 4560, listingTop, 2640, listingBoxHeight);
    screen.euRdaColumn = makeListingBox(parent, u"Picture5"_s, common::colour::blue);
    common::placeTwips(screen.euRdaColumn, 4560, listingTop, 2640, listingBoxHeight);
    // Both columns start hidden; showNutrientListing shows the one that matches the food table's
    // reference set.
    screen.dailyValueColumn->hide();
    screen.euRdaColumn->hide();

    screen.listing->setAccessibleName(u"nutrients"_s);
    screen.legend->setAccessibleName(u"legend"_s);
    screen.dailyValueColumn->setAccessibleName(u"% of Daily Value"_s);
    screen.euRdaColumn->setAccessibleName(u"% of EU labelling RDA"_s);
    // A listener hears each value with its percentage, as the eye reads across.
    const QPointer<common::PictureBox> dailyValues = screen.dailyValueColumn;
    const QPointer<common::PictureBox> euRda = screen.euRdaColumn;
    const QPointer<common::PictureBox> listing = screen.listing;
    // The listing stores this callback, so it holds QPointers rather than plain pointers. If a box
    // is destroyed first, its pointer reads null and that box is skipped.
    screen.listing->setSpokenLines([listing, dailyValues, euRda] {
        QStringList column;
        // Only a visible column is read. If both were visible, the EU column wins because it comes
        // later in the list.
        for (const common::PictureBox *box : {dailyValues.data(), euRda.data()})
            if (box && !box->isHidden())
                column = box->lines();
        return readWithPercentages(listing ? listing->lines() : QStringList(), column);
    });

    // The corner picture's box is not kept in the returned screen.
    common::makeArtworkBox(parent, u"cornerpicture"_s, cornerPicture, 12720, 120, 2415, 1455);
    return screen;
}

void showNutrientListing(const FoodTable &foods, WorkingValues &working, const ListingScreen &screen,
                         const listing::PercentLeads &leads)
{
    listing::write(*screen.listing, working.nutval);
    screen.legend->line(u"   -  means data not available");

    // The percentages are kept in working as well as printed, so that later code can reuse them.
    working.pcdv = percentagesOf(working.nutval, foods.dailyvalues);
    listing::writePercentColumn(*screen.dailyValueColumn, working.nutval, working.pcdv, ReferenceSet::DailyValues,
                                listing::percentTexts(ReferenceSet::DailyValues, leads));
    working.pcrda = percentagesOf(working.nutval, foods.eulabelrda);
    listing::writePercentColumn(*screen.euRdaColumn, working.nutval, working.pcrda, ReferenceSet::EuRda,
                                listing::percentTexts(ReferenceSet::EuRda, leads));

    // Only the column of the chosen set is shown. Any other refset value shows neither column.
    if (foods.refset == ReferenceSet::EuRda)
        screen.euRdaColumn->show();
    else if (foods.refset == ReferenceSet::DailyValues)
        screen.dailyValueColumn->show();
    // The spoken text depends on the lines and on which column is visible, so it is refreshed only
    // once both are final.
    screen.listing->spokenTextMayHaveChanged();
}

QStringList mealCaptions(const QString &pattern)
{
    QStringList captions;
    // For example, "see meal %1" gives "see meal 1" through "see meal 4".
    for (int meal = 1; meal <= numberOfMeals; ++meal)
        captions << pattern.arg(meal);
    return captions;
}

QGroupBox *makeListingChoice(QWidget *parent, const QRect &twips, std::span<QRadioButton *> options,
                             const QStringList &captions, int optionWidth, const std::function<void(int)> &chosen)
{
    QGroupBox *frame = common::makeFrame(parent, u"Frame1"_s, QString(), common::colour::choiceFrame);
    common::placeTwips(frame, twips.x(), twips.y(), twips.width(), twips.height());
    // captions must hold an entry for each option, because at() reads it by the same index.
    for (std::size_t i = 0; i < options.size(); ++i) {
        const int number = int(i) + 1;
        options[i] = common::makeOption(frame, u"Option%1"_s.arg(number), captions.at(qsizetype(i)));
        // Options are stacked 420 twips apart from y = 240, so the third option (i = 2) sits at y
        // = 1080.
        common::placeTwips(options[i], 240, 240 + int(i) * 420, optionWidth, 300);
        // The callback receives the option's 1-based number, not its index.
        common::onSelected(options[i], parent, [chosen, number] { chosen(number); });
    }
    return frame;
}

} // namespace tellarin
