// SPDX-License-Identifier: GPL-3.0-or-later
#include "ymeals.h"

#include "listingbox.h"
#include "mealtables.h"
#include "nutrientlisting.h"
#include "savedsummary.h"

#include "tellarin/supermarket/shortcutspanel.h"
#include "tellarin/windownames.h"

#include "common/text/sectionsave.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

namespace tellarin {

using namespace Qt::StringLiterals;

namespace {

// Top of the listing boxes for the summary.
constexpr int listingTop = 840;

// A meal of a single food is not offered.
constexpr int smallestMealOffered = 2;

} // namespace

// Every meal option is built and then hidden. offerMeals reveals only the meals with enough foods
// each time the choice is offered.
Ymeals::Ymeals(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::ymeals, programTitle), m_shared(shared)
{
    std::tie(Picture1, Picture2, Picture3, Picture4, Picture5) =
        makeListingScreen(this, 600, listingTop, u"cart"_s).boxes();
    Picture1->setAccessibleName(u"meal summary"_s);

    // subspan(1) leaves Option[0] unused, so Option[k] is meal k.
    Frame1 = makeListingChoice(this, QRect(7440, 1680, 3600, 2400), std::span(Option).subspan(1),
                               mealCaptions(u"see meal %1"_s), 2400, [this](int meal) { Option_Click(meal); });
    Frame1->setAccessibleName(u"meal choice"_s);
    // Only meals of two foods or more are offered, when the window loads.
    for (int meal = 1; meal <= numberOfMeals; ++meal)
        Option[std::size_t(meal)]->hide();
    // Hidden until Option_Click records a meal.
    Command1 = common::makeButtonAt(Frame1, u"Command1"_s, u"OK"_s, 2160, 1920, 1215);
    Command1->hide();

    savethese = common::makeButtonAt(this, u"savethese"_s, u"save these results to print"_s, 7440, 4320, 3600);
    savethese->hide();
    seemeals = common::makeButtonAt(this, u"seemeals"_s, u"see summary of meals"_s, 7440, 4920, 3600);
    seemeals->hide();

    savemessage = common::makeMessageLabel(this, u"savemessage"_s);
    common::placeTwips(savemessage, 7440, 5520, 4440, 1440);

    Frame11 = new ShortcutsPanel(this, windows, window::ymeals);
    Frame11->move(common::twipsRect(12120, 1800, 0, 0).topLeft());

    QPushButton *end = common::makeButtonAt(this, u"end"_s, u"end"_s, 13200, 10560, 1215);
    common::markWayOut(end);

    connect(Command1, &QPushButton::clicked, this, &Ymeals::Command1_Click);
    connect(savethese, &QPushButton::clicked, this, &Ymeals::savethese_Click);
    connect(seemeals, &QPushButton::clicked, this, &Ymeals::seemeals_Click);
    connect(end, &QPushButton::clicked, this, &Ymeals::end_Click);
}

// Order matters. The choice is cleared and the frame shown before offerMeals reveals the eligible
// meals. Totals are zeroed so the first summary starts from nothing.
void Ymeals::Form_Load()
{
    clearMealChoice();
    Frame1->show();
    clearTotals();
    offerMeals();
}

// Every column first becomes an empty Value. Only the listing columns are then set to 0, so the
// other columns stay empty and Command1_Click adds into the listing columns alone.
void Ymeals::clearTotals()
{
    mealsums.fill(common::Value());
    for (int column : listing::columns())
        mealsums[std::size_t(column)] = 0;
}

// Only shows options and never hides them. For example, a meal of 2 foods is shown, while a meal
// of 1 stays hidden from the constructor.
void Ymeals::offerMeals()
{
    for (int k = 1; k <= numberOfMeals; ++k)
        if (m_shared.meals.mealcount[std::size_t(k)] >= smallestMealOffered)
            Option[std::size_t(k)]->show();
}

void Ymeals::clearMealChoice()
{
    common::clearSelection(QList<QRadioButton *>(Option.begin() + 1, Option.end()));
}

// summarycount is taken from mealcount at the moment of the click. The summary heading, the sums
// and a save all use this copy.
void Ymeals::Option_Click(int meal)
{
    mealno = meal;
    summarycount = m_shared.meals.mealcount[std::size_t(meal)];
    Command1->show();
}

// Adds the meal's totals onto mealsums. For example, kcal 0 plus a meal total of 850 gives 850,
// and working.nutval takes the same value. A later summary starts again at 0 only after
// seemeals_Click or a reload clears the totals.
void Ymeals::Command1_Click()
{
    Frame1->hide();
    savethese->show();

    Picture1->line(u"Summary of meal ", mealno, u" with ", summarycount, u" foods");
    Picture1->line(u"This may be based on incomplete data for some foods");

    // The count is capped at mealCapacity, so a count above it sums no more than the stored rows.
    const ColumnValues totals =
        mealTotals(m_shared.meals.mealtab[std::size_t(mealno)], std::min(summarycount, mealCapacity));
    for (int column : listing::columns()) {
        const auto c = std::size_t(column);
        mealsums[c] = mealsums[c].toNumber() + totals[c].toNumber();
        // working.nutval now holds the meal's totals rather than the last food.
        // showNutrientListing and a later save both read these.
        m_shared.working.nutval[c] = mealsums[c];
    }

    showNutrientListing(m_shared.foods, m_shared.working, {Picture1, Picture2, Picture3, Picture4, Picture5},
                        {u"%of "_s, u"%"_s});
    seemeals->show();
}

// Returns to the choice of a meal. The totals are zeroed, the listing boxes are emptied, Picture4
// and Picture5 are hidden, and the eligible meals are offered again.
void Ymeals::seemeals_Click()
{
    clearTotals();
    Picture1->clear();
    Picture3->clear();
    offerMeals();
    Picture2->clear();
    Picture5->clear();
    Picture5->hide();
    Picture4->clear();
    Picture4->hide();
    clearMealChoice();
    Command1->hide();
    Frame1->show();
}

// Appends one section built by writeSavedSummary from the meal now shown. The summary file is read
// back by the end window's printout.
void Ymeals::savethese_Click()
{
    common::ResultsFile &file = m_shared.results.summariesFile;
    // The results are closed once the end window loads. Saving is refused then, or whenever the
    // file is not open.
    if (m_shared.meals.resultsClosed || !file.isOpen()) {
        savethese->hide();
        showSaveMessage(u"The saved results have already been closed for printing: this summary "
                        "can no longer be saved."_s);
        return;
    }

    const QString failure = common::appendSection(file, [this](common::TextOutput &out) {
        writeSavedSummary(out,
                          {mealno, summarycount, m_shared.meals.mealtab[std::size_t(mealno)], m_shared.working.nutval,
                           m_shared.working.pcdv, m_shared.working.pcrda});
    });
    // Hidden after any attempt, so one showing of a summary is appended at most once.
    // Command1_Click shows the button again for the next summary.
    savethese->hide();

    // An empty failure means the section was written, and nothing is shown.
    if (!failure.isEmpty())
        showSaveMessage(common::saveFailure(u"This summary"_s, failure) + u'.');
}

void Ymeals::showSaveMessage(const QString &message)
{
    savemessage->setText(message);
    savemessage->show();
}

void Ymeals::end_Click()
{
    // The current window stays loaded behind the modal end window.
    windows().moveTo(window::zendform, window::ymeals, common::Leave::Stay);
}

} // namespace tellarin
