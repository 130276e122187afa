// SPDX-License-Identifier: GPL-3.0-or-later
#include "seemeal.h"

#include "analysispictures.h"
#include "nutrientvalues.h"

#include "quenby/windownames.h"

#include "common/text/sectionsave.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/mousepointer.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quenby {

using namespace Qt::StringLiterals;

namespace {

// Option5 chooses meal 1, the others follow it up to the total to date.
constexpr int firstMealOption = 5;

// The group options: three columns of the sexes, the last three groups apart.
constexpr int groupColumnLefts[] = {120, 1680, 3240, 2880};
// Indexed by PopulationGroup::column: 0..2 are the columns of the sexes, 3 is the wider column of
// the last three groups.
constexpr int groupColumnWidths[] = {1500, 1500, 1500, 1935};
constexpr int groupTop = 360;
// An option's top is groupTop + groupPitch × row, so row 2 sits at 360 + 660 = 1020 twips.
constexpr int groupPitch = 330;

} // namespace

// All three stages are built at once: the meal choice is visible, while the group choice and the
// results wait hidden until their turn.
Seemeal::Seemeal(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::seemeal, u"Quenby: nutrient analysis of meals entered"_s), m_shared(shared)
{
    auto *Shape1 = new common::Shape(this, u"Shape1"_s);
    Shape1->setOutline(common::colour::outline);
    common::placeTwips(Shape1, 0, 0, 7680, 5460);
    auto *Shape2 = new common::Shape(this, u"Shape2"_s);
    Shape2->setOutline(common::colour::outline);
    common::placeTwips(Shape2, 0, -12, 9600, 6840);

    createMealChoice();
    createGroupChoice();
    createResults();
}

void Seemeal::createMealChoice()
{
    Frame2 = common::makeFrame(this, u"Frame2"_s, u"Do you want to see the analysis of"_s, common::colour::yellow);
    common::placeTwips(Frame2, 120, 360, 2652, 2532);
    // Meal 1 gets the name Option5 and each later meal the next number; all but the total start
    // hidden, and Form_Load shows the meals that hold foods.
    for (int meal = 1; meal <= totalToDate; ++meal) {
        const QString caption = meal == totalToDate ? u"total to date"_s : u"meal %1"_s.arg(meal);
        QRadioButton *option = common::makeOption(Frame2, u"Option%1"_s.arg(firstMealOption - 1 + meal), caption);
        common::setBackColor(option, meal == totalToDate ? common::colour::cyan : common::colour::green);
        // Each meal option sits 360 twips below the one before: meal 3 is at 240 + 720 = 960.
        common::placeTwips(option, 1200, 240 + 360 * (meal - 1), 1212, 252);
        option->setVisible(meal == totalToDate);
        common::onPicked(option, this, [this, meal] { mealOption_Click(meal); });
        // Indexed by meal number, so element 0 stays null.
        mealOptions[std::size_t(meal)] = option;
    }
    choosemeal = common::makeButtonAt(Frame2, u"choosemeal"_s, u"OK"_s, 120, 2040, 1092, 372);
    connect(choosemeal, &QPushButton::clicked, this, &Seemeal::choosemeal_Click);
}

void Seemeal::createGroupChoice()
{
    Frame1 =
        common::makeFrame(this, u"Frame1"_s, u"Do you want to compare the nutrients with reference values for a "_s,
                          common::colour::yellow);
    common::placeTwips(Frame1, 120, 360, 4932, 3252);
    // The loop runs by reference over the static table, so the &group each handler captures stays
    // valid for the window's whole life.
    for (const PopulationGroup &group : populationGroupOptions()) {
        QRadioButton *option =
            common::makeOption(Frame1, QString::fromUtf16(group.control), QString::fromUtf16(group.caption));
        const bool labelling = group.refgroup == labelgroup;
        common::setBackColor(option, labelling ? common::colour::cyan : common::colour::green);
        common::placeTwips(option, groupColumnLefts[group.column], groupTop + groupPitch * group.row,
                           groupColumnWidths[group.column], 252);
        common::onPicked(option, this, [this, &group] { groupOption_Click(group); });
        // Kept so that Form_Load can select the labelling group without calling its handler.
        if (labelling)
            labelGroupOption = option;
    }
    Command2 = common::makeButtonAt(Frame1, u"Command2"_s, u"OK"_s, 120, 2760, 1332, 372);
    connect(Command2, &QPushButton::clicked, this, &Seemeal::Command2_Click);
    // The group choice only appears after the meal is confirmed.
    Frame1->hide();
}

void Seemeal::createResults()
{
    Label1 = common::makeBoldLabel(this, u"Label1"_s, common::colour::yellow);
    Label1->hide();
    common::placeTwips(Label1, 120, 0, 2052, 252);
    Label2 = common::makeBoldLabel(this, u"Label2"_s, common::colour::yellow);
    Label2->hide();
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    common::setTextColor(Label2, common::colour::red);
    common::placeTwips(Label2, 2160, 0, 5412, 252);

    Picture1 = makeAnalysisPicture(this, u"Picture1"_s, u"energy and fat"_s);
    common::placeTwips(Picture1, 0, 240, 7572, 2412);
    Picture2 = makeAnalysisPicture(this, u"Picture2"_s, u"vitamins and minerals"_s);
    common::placeTwips(Picture2, 0, 2640, 5172, 2772);

    printthis = common::makeHiddenButton(this, u"printthis"_s, u"Save these results to print"_s);
    common::placeTwips(printthis, 5400, 2640, 2172, 372);
    addafood = common::makeHiddenButton(this, u"addafood"_s, u"Add a food by number"_s);
    common::placeTwips(addafood, 5400, 3360, 2172, 372);
    browse = common::makeHiddenButton(this, u"browse"_s, u"Browse the supermarket"_s);
    common::placeTwips(browse, 5400, 3840, 2172, 372);
    repeatcompar = common::makeHiddenButton(this, u"repeatcompar"_s, u"Another comparison"_s);
    common::placeTwips(repeatcompar, 5400, 4320, 2172, 372);
    // The way back to the main menu is the one button visible from the start.
    gomain = common::makeButtonAt(this, u"gomain"_s, u"Back to main menu"_s, 5400, 5040, 2175);
    common::markWayOut(gomain);

    savemessage = common::makeMessageLabel(this, u"savemessage"_s);
    common::placeTwips(savemessage, 120, 5460, 7455, 1320);

    connect(printthis, &QPushButton::clicked, this, &Seemeal::printthis_Click);
    connect(addafood, &QPushButton::clicked, this, &Seemeal::addafood_Click);
    connect(browse, &QPushButton::clicked, this, &Seemeal::browse_Click);
    connect(repeatcompar, &QPushButton::clicked, this, &Seemeal::repeatcompar_Click);
    connect(gomain, &QPushButton::clicked, this, &Seemeal::gomain_Click);
}

// Each load resets the choice to the total to date and the food-labelling reference, whatever was
// chosen on an earlier visit.
void Seemeal::Form_Load()
{
    common::setNormalPointer();
    m_shared.mealno = totalToDate;
    m_shared.refgroup = labelgroup;
    // A meal's option shows only when its nfoods total is above 0; the total's option stays
    // visible.
    for (int meal = 1; meal <= mealCount; ++meal)
        mealOptions[std::size_t(meal)]->setVisible(std::as_const(m_shared.mealtot).at(meal, col::nfoods).toNumber() >
                                                   0);
    // The choices start selected as the load set them above, without their handlers.
    for (QRadioButton *option : {mealOptions[totalToDate], labelGroupOption}) {
        const QSignalBlocker blocker(option);
        option->setChecked(true);
    }
}

void Seemeal::mealOption_Click(int meal)
{
    // Only records the choice; nothing is analysed until Command2.
    m_shared.mealno = meal;
}

void Seemeal::settleMeal()
{
    // A food analysis in between may have left a meal number of 0 (a food not added): the
    // meal then is the one whose option is selected.
    if (isMealOrTotal(m_shared.mealno))
        return;
    // Starts from the total, so any checked option overrides it and, with none checked, the total
    // is analysed.
    m_shared.mealno = totalToDate;
    for (int meal = 1; meal <= totalToDate; ++meal)
        if (mealOptions[std::size_t(meal)]->isChecked())
            m_shared.mealno = meal;
}

void Seemeal::showMealLabel()
{
    Label1->setText(m_shared.mealno == totalToDate ? u" total to date"_s : u" meal %1"_s.arg(m_shared.mealno));
    Label1->show();
}

void Seemeal::choosemeal_Click()
{
    // Settling first makes the label name a valid meal even when mealno was left at 0.
    settleMeal();
    showMealLabel();
    Frame2->hide();
    Frame1->show();
}

void Seemeal::groupOption_Click(const PopulationGroup &group)
{
    // The label text changes at once, though Label2 stays hidden until Command2 shows it.
    m_shared.refgroup = group.refgroup;
    m_shared.grouplabel = QString::fromUtf16(group.label);
    Label2->setText(m_shared.grouplabel);
}

void Seemeal::Command2_Click()
{
    Frame1->hide();
    // The label names the meal that is analysed, also when a food analysis left another
    // meal number since the meal was chosen.
    settleMeal();
    showMealLabel();
    // comparisonText names the labelling group from its table entry, since grouplabel may still be
    // empty or hold an earlier choice.
    Label2->setText(comparisonText(m_shared.refgroup, m_shared.grouplabel));
    Label2->show();
    {
        // The busy pointer covers the analysis and the drawing and is restored when the block
        // ends.
        const common::BusyPointerGuard busy;
        analyseMeal(m_shared);
        drawAnalysis(*Picture1, *Picture2, m_shared, EmptyEnergyPie::Outlined);
        Picture2->show();
    }
    // The analysis is kept as drawn, so a later save writes what is on screen even if other
    // windows change the shared values in between.
    m_shown = mealAnalysisOf(m_shared);
    printthis->show();
    repeatcompar->show();
    addafood->show();
    browse->show();
}

void Seemeal::printthis_Click()
{
    const common::BusyPointerGuard busy;
    savemessage->hide();
    // The button hides whether or not the save succeeds; only Command2 shows it again.
    printthis->hide();
    // With no analysis shown there is nothing to write.
    if (!m_shown)
        return;
    // appendSection gives an empty text on success and the reason otherwise.
    const QString failure = common::appendSection(m_shared.resultsFile,
                                                  [this](common::TextOutput &out) { writeMealSection(out, *m_shown); });
    if (failure.isEmpty())
        return;
    savemessage->setText(common::saveFailure(u"These results for the printout"_s, failure) + u'.');
    savemessage->show();
}

void Seemeal::repeatcompar_Click()
{
    Picture1->clear();
    Picture2->clear();
    Picture1->hide();
    Picture2->hide();
    Label1->hide();
    Label2->hide();
    // The meal choice reappears with its earlier option still checked; Command2 will then go
    // through the group choice again.
    Frame2->show();
}

void Seemeal::addafood_Click()
{
    // Leave::Hide keeps this window and its state, so returning shows the same analysis; gomain
    // instead unloads it.
    windows().moveTo(window::addfood, window::seemeal, common::Leave::Hide, common::Pointer::Busy);
}

void Seemeal::browse_Click()
{
    windows().moveTo(window::browse1, window::seemeal, common::Leave::Hide, common::Pointer::Busy);
}

void Seemeal::gomain_Click()
{
    windows().moveTo(window::Form1, window::seemeal, common::Leave::Unload, common::Pointer::Busy);
}

} // namespace quenby
