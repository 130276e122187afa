// SPDX-License-Identifier: GPL-3.0-or-later
#include "source.h"

#include "nutrientsources.h"
#include "nutrienttexts.h"
#include "sourcepictures.h"

#include "quenby/windownames.h"

#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/listbox.h"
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
namespace ns = nutrientsources;

namespace {

// Both choice frames share this place; Frame2 starts hidden, and chosennut_Click and
// choosenut_Click each show one frame while hiding the other.
constexpr int frameLeft = 120;
constexpr int frameTop = 120;
constexpr int frameWidth = 3000;
constexpr int frameHeight = 4560;
// Each option is 285 twips high, so a step of 300 leaves 15 twips between neighbours.
constexpr int optionPitch = 300;

// The pictures that come second for a nutrient that has two of its own.
bool isLowerPicture(int n)
{
    // These go below their partner in the right column: top 2280 rather than 120, so with heights
    // of 2040 a 120-twip gap stays between them.
    return n == 8 || n == 12 || n == 18;
}

// An option of a choice at `top`, which then moves on to the next place. A click counts even
// on the option already selected: coming back to the choice keeps the selection, and the
// same nutrient or band may be wanted again.
template<typename Handler>
QRadioButton *choiceOption(QGroupBox *frame, const QString &name, const QString &caption, int &top, QObject *context,
                           Handler clicked)
{
    QRadioButton *option = common::makeOption(frame, name, caption);
    // Inset 120 twips from each side of the frame, hence the width of frameWidth - 240.
    common::placeTwips(option, 120, top, frameWidth - 240, 285);
    top += optionPitch;
    common::onPicked(option, context, clicked);
    return option;
}

// The OK of a choice, below its last option.
QPushButton *choiceOk(QGroupBox *frame, const QString &name, int top)
{
    // A left of frameWidth - 1335 with a width of 1095 leaves 240 twips on the right; it sits 120
    // below where a next option would go.
    QPushButton *ok = common::makeButtonAt(frame, name, u"OK"_s, frameWidth - 1335, top + 120, 1095);
    // Hidden until an option of its frame is clicked: nutrient_Click shows chosennut and
    // band_Click shows chosenrange.
    ok->hide();
    return ok;
}

} // namespace

Source::Source(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::source, u"Quenby: Sources of nutrients"_s), m_shared(shared)
{
    createNutrientChoice();
    createBandChoice();
    createTextsAndPictures();

    gomain = common::makeButtonAt(this, u"gomain"_s, u"Back to main menu"_s, 8520, 4800, 2175);
    common::markWayOut(gomain);
    connect(gomain, &QPushButton::clicked, this, &Source::gomain_Click);
}

void Source::createNutrientChoice()
{
    Frame1 = common::makeFrame(this, u"Frame1"_s, u"Select a nutrient"_s, common::colour::choiceFrame);
    common::placeTwips(Frame1, frameLeft, frameTop, frameWidth, frameHeight);
    int top = 300;
    // Options are keyed by their option name so that Form_Load can find and hide those that need
    // the larger database.
    for (const ns::Nutrient &nutrient : ns::nutrients())
        nutrientOptions[nutrient.option] = choiceOption(Frame1, nutrient.option, ns::wordOf(nutrient), top, this,
                                                        [this, &nutrient] { nutrient_Click(nutrient); });
    // top has already moved past the last option, so the OK lands just under it.
    chosennut = choiceOk(Frame1, u"chosennut"_s, top);
    connect(chosennut, &QPushButton::clicked, this, &Source::chosennut_Click);
}

void Source::createBandChoice()
{
    Frame2 = common::makeFrame(this, u"Frame2"_s, u"Look for"_s, common::colour::choiceFrame);
    common::placeTwips(Frame2, frameLeft, frameTop, frameWidth, frameHeight);
    Label1 = common::makeLabel(Frame2, u"Label1"_s);
    common::setBold(Label1);
    common::setBackColor(Label1, common::colour::yellow);
    Label1->setAlignment(Qt::AlignCenter);
    common::placeTwips(Label1, 120, 300, frameWidth - 240, 300);
    // The bands start at 720, under Label1, which spans 300 to 600.
    int top = 720;
    for (const ns::Band &band : ns::bands())
        bandOptions.append(
            choiceOption(Frame2, band.option, band.caption, top, this, [this, &band] { band_Click(band); }));
    chosenrange = choiceOk(Frame2, u"chosenrange"_s, top);
    choosenut = common::makeButtonAt(Frame2, u"choosenut"_s, u"Another nutrient"_s, 120, top + 720, frameWidth - 240);
    connect(chosenrange, &QPushButton::clicked, this, &Source::chosenrange_Click);
    connect(choosenut, &QPushButton::clicked, this, &Source::choosenut_Click);
    Frame2->hide();
}

void Source::createTextsAndPictures()
{
    Picture1 = new common::PictureBox(this, u"Picture1"_s);
    Picture1->setForeColor(common::colour::blue);
    // From just beside the choice to the pictures: the longest lines of the texts need it all.
    common::placeTwips(Picture1, 3180, 120, 5340, 2880);
    Picture1->setAccessibleName(u"about the nutrient"_s);
    Picture2 = new common::PictureBox(this, u"Picture2"_s);
    Picture2->setForeColor(common::colour::red);
    common::placeTwips(Picture2, 4320, 3120, 4080, 1320);
    Picture2->setAccessibleName(u"too little or too much of the nutrient"_s);

    // Numbers 3 to 19 skip 5, the name taken by Picture5, the heading above the list; pictures 3
    // and 4 are 960-twip squares left of Picture2, and the rest go in the right column at 8520.
    for (int n = 3; n <= 19; ++n) {
        if (n == 5)
            continue;
        auto *picture = new common::PictureBox(this, u"Picture%1"_s.arg(n));
        picture->setArtwork(ns::sourcePicture(n));
        picture->setAccessibleName(ns::sourcePictureWords(n));
        if (n == 3 || n == 4)
            common::placeTwips(picture, 3240, 3120, 960, 960);
        else
            common::placeTwips(picture, 8520, isLowerPicture(n) ? 2280 : 120, 2160, 2040);
        // All start hidden; chosennut_Click shows only the numbers listed for the chosen nutrient.
        picture->hide();
        pictures[n] = picture;
    }

    Picture5 = new common::PictureBox(this, u"Picture5"_s);
    Picture5->setTextFont(common::boldFont());
    common::placeTwips(Picture5, 120, 4800, 8280, 510);
    Picture5->setAccessibleName(u"foods listed"_s);
    List1 = common::makeListBox(this, u"List1"_s, u"sources found"_s);
    common::placeTwips(List1, 120, 5400, 8280, 1920);
    Picture20 = new common::PictureBox(this, u"Picture20"_s);
    Picture20->setForeColor(common::colour::grey);
    common::placeTwips(Picture20, 120, 7440, 10560, 840);
    Picture20->setAccessibleName(u"what the reference intake is"_s);

    // Until a nutrient is confirmed, only the nutrient choice, Picture20 and the way back are
    // shown.
    for (QWidget *hidden : std::initializer_list<QWidget *> {Picture1, Picture2, Picture5, List1})
        hidden->hide();
}

void Source::clearBands()
{
    common::clearSelection(bandOptions);
}

void Source::Form_Load()
{
    clearBands();
    Picture20->line(u"  ", ns::referenceName(m_shared.refset),
                    u" is an a level of intake that is greater than the requirement");
    Picture20->line(u"  of more or less everyone in the population.");
    Picture20->line();
    Picture20->line(
        u"  It is calculated on the basis of 2 x standard deviations above the observed average requirement.");
    // The unit travels inside m_search with the nutrient and band, for the nutrientsources
    // functions that receive the search.
    m_search.refunit = wordsOf(m_shared.refset).unit;
    // When the food count maps to Database::foods470, the options of nutrients flagged
    // needsLargeDatabase are hidden, so they cannot be picked.
    if (databaseOfCount(m_shared.foodcount) == Database::foods470)
        for (const ns::Nutrient &nutrient : ns::nutrients())
            if (nutrient.needsLargeDatabase)
                nutrientOptions[nutrient.option]->hide();
}

void Source::nutrient_Click(const ns::Nutrient &nutrient)
{
    m_nutrient = &nutrient;
    ns::chooseNutrient(m_search, nutrient, m_shared.refint);
    chosennut->show();
    // The first texts go to Picture1 and the second to Picture2; both boxes stay hidden until the
    // OK and are cleared only by choosenut_Click.
    const ns::NutrientTexts texts = ns::nutrientTexts(nutrient.column);
    for (const QString &line : texts.first)
        Picture1->line(line);
    for (const QString &line : texts.second)
        Picture2->line(line);
}

void Source::chosennut_Click()
{
    Label1->setText(u"sources of "_s + m_search.nutrientword);
    Frame2->show();
    Frame1->hide();
    // m_nutrient stays null until a nutrient option is clicked; after that, only its own picture
    // numbers are shown.
    if (m_nutrient)
        for (const int n : m_nutrient->pictures)
            pictures[n]->show();
    chosennut->hide();
    choosenut->show();
    Picture1->show();
    Picture2->show();
    clearBands();
}

void Source::band_Click(const ns::Band &band)
{
    ns::chooseBand(m_search, band);
    chosenrange->show();
}

void Source::chosenrange_Click()
{
    {
        // The busy pointer lasts only for this block and ends before Another nutrient is shown
        // again below.
        const common::BusyPointerGuard busy;
        Picture5->clear();
        ns::printHeading(*Picture5, m_search);
        Picture5->endLine();
        // The test is written as not above zero, so a zero reference gets this note; the search
        // still runs after it.
        if (!(m_search.nutrientref.toNumber() > 0))
            Picture5->line(u"  There is no reference intake for ", m_search.nutrientword,
                           u" in this set, so no food can be compared with it.");
        Picture5->show();
        List1->clear();
        List1->show();
        chosenrange->hide();
        choosenut->hide();
        const ns::Sources found = ns::findSources(m_search, m_shared.foodtab, m_shared.foodcount);
        // When a last food is reported, it becomes the shared food name, which outlives this
        // window because Shared is not reset on unload.
        if (found.lastfood)
            m_shared.foodname = *found.lastfood;
        List1->addItems(found.foods);
    }
    choosenut->show();
    // With the bands deselected, another band must be clicked, and chosenrange shown by
    // band_Click, before a new search.
    clearBands();
}

void Source::choosenut_Click()
{
    // Back to the nutrient step: the texts are cleared so the next nutrient's lines do not follow
    // these, while Picture5 is only hidden because chosenrange_Click clears it.
    List1->clear();
    List1->hide();
    Picture1->clear();
    Picture1->hide();
    Picture2->clear();
    Picture2->hide();
    Picture5->hide();
    for (const auto &[n, picture] : pictures)
        picture->hide();
    // chosennut was hidden by chosennut_Click, so a nutrient must be clicked again before its OK
    // returns.
    choosenut->hide();
    Frame2->hide();
    Frame1->show();
}

void Source::gomain_Click()
{
    windows().moveTo(window::Form1, window::source, common::Leave::Unload, common::Pointer::Busy);
}

} // namespace quenby
