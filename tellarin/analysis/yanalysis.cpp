// SPDX-License-Identifier: GPL-3.0-or-later
#include "yanalysis.h"

#include "listingbox.h"
#include "mealtables.h"
#include "portionvalues.h"

#include "tellarin/supermarket/shortcutspanel.h"
#include "tellarin/windownames.h"

#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// Top of the five listing boxes, handed to makeListingScreen. The meal summary window passes 840
// for its own listing.
constexpr int listingTop = 600;

// The option below the meals': "Ignore this food".
constexpr int ignoreOption = numberOfMeals + 1;

// The meal summary is offered once a meal counts more foods than this: the summary offers
// only meals of two foods or more, so at least one is there to pick.
constexpr int foodsBeforeSummary = 2;

// Refusal text for a meal that already holds mealCapacity foods. It is used at load, when a meal
// option is clicked, and when storeFood refuses the food at OK.
QString fullMealMessage(int meal)
{
    return u"Meal %1 is full: it already holds %2 foods."_s.arg(meal).arg(mealCapacity);
}

// Shown once meals.resultsClosed is set. The end window sets it as soon as it loads, so from then
// on no meal takes a food.
QString endedMessage()
{
    return u"The meals have already been saved for the end of the program: no more foods can be "
           "added to a meal."_s;
}

} // namespace

// Most controls start hidden. OK appears once an option is accepted. The counts box and the
// shortcuts panel appear after OK stores a food. The summary button appears only when a meal has
// enough foods.
Yanalysis::Yanalysis(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::yanalysis, programTitle), m_shared(shared)
{
    // The five boxes are unpacked in order. printAnalysis hands them to showNutrientListing in the
    // same order.
    std::tie(Picture1, Picture2, Picture3, Picture4, Picture5) =
        makeListingScreen(this, 360, listingTop, u"scales"_s).boxes();
    Picture1->setAccessibleName(u"food and portion"_s);

    // Options that isMeal accepts go to Option_Click with their number. Any other option, the
    // ignore one, goes to Option5_Click.
    const auto chosen = [this](int option) { isMeal(option) ? Option_Click(option) : Option5_Click(); };
    // subspan(1) leaves Option[0] unfilled, so Option[k] is meal k. The ignore caption comes after
    // the meal captions and so lands in Option[ignoreOption].
    Frame1 = makeListingChoice(this, QRect(7440, 1680, 4320, 2640), std::span(Option).subspan(1),
                               mealCaptions(u"Add this food to meal %1"_s) << u"Ignore this food"_s, 3840, chosen);
    Frame1->setAccessibleName(u"meal choice"_s);
    // The ignore option is drawn in the warning colour, which sets it apart from the meal options.
    common::setTextColor(Option[ignoreOption], common::colour::warning);
    Command1 = common::makeButtonAt(Frame1, u"Command1"_s, u"OK"_s, 2880, 2160, 1215);
    // Hidden until Option_Click accepts a meal or Option5_Click picks ignore.
    Command1->hide();

    Picture12 = new common::PictureBox(this, u"Picture12"_s);
    Picture12->setBorder(true);
    Picture12->setTextFont(common::sansFont(9));
    common::placeTwips(Picture12, 7440, 4440, 4320, 1080);
    Picture12->setAccessibleName(u"foods in the meals"_s);
    // Hidden until showCounts fills it after OK.
    Picture12->hide();

    mealmessage = common::makeMessageLabel(this, u"mealmessage"_s);
    common::placeTwips(mealmessage, 7440, 5640, 4320, 720);

    seemeals = common::makeButtonAt(this, u"seemeals"_s, u"see summary of meals"_s, 7440, 6480, 3000);
    // Shown only by Command1_Click, once some meal counts more than foodsBeforeSummary foods.
    seemeals->hide();

    Frame11 = new ShortcutsPanel(this, windows, window::yanalysis);
    Frame11->move(common::twipsRect(12120, 1800, 0, 0).topLeft());
    // Shown only after OK stores the food or fails to.
    Frame11->hide();

    QPushButton *end = common::makeButtonAt(this, u"end"_s, u"end"_s, 13200, 10560, 1215);
    // Leave::Stay keeps this window loaded under the end window.
    common::markWayOut(end);

    connect(Command1, &QPushButton::clicked, this, &Yanalysis::Command1_Click);
    connect(seemeals, &QPushButton::clicked, this, &Yanalysis::seemeals_Click);
    connect(end, &QPushButton::clicked, this, &Yanalysis::end_Click);
}

// Prints the food and its analysis first. Then it disables every meal that cannot take the food,
// so a refusal is visible before any click.
void Yanalysis::Form_Load()
{
    printHeading();
    printAnalysis();

    // A full meal is not offered, nor any meal once the results are written.
    QStringList refusals;
    // While results are open, only full meals are disabled, each with its own line. For example,
    // with meals 2 and 4 full the message has two lines. Once results are closed, every meal
    // option is disabled.
    for (int k = 1; k <= numberOfMeals; ++k) {
        if (!m_shared.meals.resultsClosed && !mealIsFull(m_shared.meals, k))
            continue;
        Option[std::size_t(k)]->setEnabled(false);
        if (!m_shared.meals.resultsClosed)
            refusals << fullMealMessage(k);
    }
    // Replaces any per-meal lines, so the ended message stands alone.
    if (m_shared.meals.resultsClosed)
        refusals = QStringList {endedMessage()};
    if (!refusals.isEmpty()) {
        mealmessage->setText(refusals.join(u'\n'));
        mealmessage->show();
    }
}

void Yanalysis::printHeading()
{
    Picture1->line(m_shared.current.foodname, u" (no", m_shared.current.foodno, u")  portion = ",
                   m_shared.current.foodamount, m_shared.current.servingunit);
}

// Turns foodno into a row of the food table and scales it to the chosen amount. Only columns
// kcal..vitaminc of working.nutval are overwritten. Command1_Click later stores exactly these
// values with the food.
void Yanalysis::printAnalysis()
{
    const double food = m_shared.current.foodno.toNumber();
    // A foodno outside 0..rows-1 gives row -1, which is passed on unchanged. int() truncates, so
    // 12.7 gives row 12.
    const int row = food >= 0 && food < m_shared.foods.foodtab.rows() ? int(food) : -1;
    const ColumnValues portion = portionValues(m_shared.foods.foodtab, row, m_shared.current.foodamount.toNumber());
    for (int column = col::kcal; column <= col::vitaminc; ++column)
        m_shared.working.nutval[std::size_t(column)] = portion[std::size_t(column)];

    showNutrientListing(m_shared.foods, m_shared.working, {Picture1, Picture2, Picture3, Picture4, Picture5},
                        {u"% of "_s, u"% "_s});
}

// Checks run in order. First, closed results refuse the meal. Next, countFoodForMeal returning
// false refuses it as full. Only after both pass is mealno recorded and OK offered.
void Yanalysis::Option_Click(int meal)
{
    if (m_shared.meals.resultsClosed) {
        refuseOption(meal, endedMessage());
        return;
    }
    if (!countFoodForMeal(m_shared.meals, meal)) {
        refuseOption(meal, fullMealMessage(meal));
        return;
    }
    mealno = meal;
    Command1->show();
}

// Choosing ignore is never refused, even after the results are closed.
void Yanalysis::Option5_Click()
{
    mealno = 0;
    Command1->show();
}

// Used when a meal option is clicked but cannot take the food. The refused option is disabled, so
// it cannot be clicked again in this window.
void Yanalysis::refuseOption(int meal, const QString &message)
{
    // The choice made before stands, and its count stays as it was.
    if (mealno) {
        // mealno 0 means ignore, so it maps to Option[ignoreOption]. For example, a previous
        // choice of meal 2 re-checks Option[2].
        QRadioButton *before = Option[std::size_t(*mealno == 0 ? ignoreOption : *mealno)];
        // Blocks the button's signals, so re-checking it does not report a new choice and rerun
        // the click handlers.
        const QSignalBlocker blocker(before);
        before->setChecked(true);
    } else {
        // With nothing chosen before, the refused option is simply unchecked.
        common::clearSelection({Option[std::size_t(meal)]});
    }
    Option[std::size_t(meal)]->setEnabled(false);
    mealmessage->setText(message);
    mealmessage->show();
}

// An unset mealno counts as ignore. Ignoring still leaves for the browse window after the results
// are closed; only a meal is refused then.
void Yanalysis::Command1_Click()
{
    const int meal = mealno.value_or(0);
    if (meal != 0 && m_shared.meals.resultsClosed) {
        mealmessage->setText(endedMessage());
        mealmessage->show();
        return;
    }
    Frame1->hide();
    Command1->hide();
    if (meal == 0) {
        // Unload drops this window. The next food is analysed in a fresh load.
        windows().moveTo(window::a1browse, window::yanalysis, common::Leave::Unload);
        return;
    }

    // The counts shown are those in meals.mealcount before storeFood runs.
    showCounts();
    // On failure the full-meal message shows, but the summary button and shortcuts are still
    // offered below.
    if (!storeFood(m_shared.meals, meal, m_shared.current, m_shared.working.nutval)) {
        mealmessage->setText(fullMealMessage(meal));
        mealmessage->show();
    }
    // For example, counts 3,1,0,0 show the summary button, while counts 2,2,2,2 do not. Once
    // shown, nothing here hides it again.
    for (int k = 1; k <= numberOfMeals; ++k)
        if (m_shared.meals.mealcount[std::size_t(k)] > foodsBeforeSummary)
            seemeals->show();
    Frame11->show();
}

// Lists only meals that hold at least one food, one line each, such as "meal 1 3 foods".
void Yanalysis::showCounts()
{
    Picture12->clear();
    for (int k = 1; k <= numberOfMeals; ++k) {
        const int count = m_shared.meals.mealcount[std::size_t(k)];
        if (count > 0)
            Picture12->line(u"meal %1 "_s.arg(k), count, u" foods ");
    }
    Picture12->show();
}

void Yanalysis::seemeals_Click()
{
    // Unloads this window on the way to the meal summary.
    windows().moveTo(window::ymeals, window::yanalysis, common::Leave::Unload);
}

void Yanalysis::end_Click()
{
    // The end window is application-modal, so this window stays behind it but takes no input.
    windows().moveTo(window::zendform, window::yanalysis, common::Leave::Stay);
}

} // namespace tellarin
