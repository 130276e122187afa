// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyse.h"

#include "analysispictures.h"
#include "foodsection.h"
#include "nutrientvalues.h"

#include "quenby/windownames.h"

#include "common/text/numberformat.h"
#include "common/text/sectionsave.h"
#include "common/ui/artwork.h"
#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/listbox.h"
#include "common/ui/look.h"
#include "common/ui/mousepointer.h"
#include "common/ui/picturebox.h"
#include "common/ui/textroom.h"
#include "common/ui/windowregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>

namespace quenby {

using namespace Qt::StringLiterals;

namespace {

// Every column of the hundreds, tens and units is handed these three values by addPadColumn, as
// its options' left, top and pitch, so the three columns line up row by row.
constexpr int padOptionLeft = 120;
constexpr int padOptionTop = 240;
constexpr int padOptionPitch = 360;

// As laid out in twips, before a long name needs more room.
constexpr QRect label1Twips(120, 0, 7455, 255);
constexpr QRect label2Twips(480, 3000, 4575, 495);
constexpr QRect frame1Twips(120, 1680, 7455, 1335);
// useaverage and enterserv are children of Frame1, so these rectangles are measured inside the
// frame; placeAmountChoice puts both buttons back on them before it widens anything.
constexpr QRect useaverageTwips(240, 240, 6975, common::buttonHeight);
constexpr QRect enterservTwips(240, 720, 6975, common::buttonHeight);

// A text that its place cannot hold widens its control at most to here: the window's outline
// less the margin on its left.
constexpr int rightLimit = 9480;

/// The bold labels of this window have their text centred.
QLabel *centredBoldLabel(QWidget *parent, const QString &name, const QString &text, const QColor &textColor,
                         const QColor &back)
{
    QLabel *label = common::makeBoldLabel(parent, name, back, textColor, text);
    // The centring holds for every text set later, including those placed by placeGrowingDown and
    // placeWidening.
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// Builds every stage of the window at once; all stages but the food choice start hidden, and
// Form_Load decides whether the shelf list or the amount choice comes first.
Analyse::Analyse(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::analyse, u"Quenby : Nutrient analysis of a food"_s), m_shared(shared)
{
    // The two outlines are made before any other control, so as earlier siblings they lie beneath
    // all the controls that follow.
    auto *Shape1 = new common::Shape(this, u"Shape1"_s);
    Shape1->setOutline(common::colour::outline);
    common::placeTwips(Shape1, 0, 0, 7680, 5460);
    auto *Shape2 = new common::Shape(this, u"Shape2"_s);
    Shape2->setOutline(common::colour::outline);
    common::placeTwips(Shape2, 0, 0, 9600, 6840);

    // The order matters where controls overlap: each group is stacked above the groups made before
    // it.
    createChoiceOfFood();
    createChoiceOfAmount();
    createAnalysis();
    createWaysOut();
}

void Analyse::createChoiceOfFood()
{
    // The label starts empty; listShelf, List1_Click and confirmAmount fill it as the user moves
    // through the stages.
    Label1 = centredBoldLabel(this, u"Label1"_s, QString(), common::colour::darkPurple, common::colour::lightYellow);
    common::placeTwips(Label1, label1Twips);

    List1 = common::makeListBox(this, u"List1"_s, u"foods"_s);
    common::placeTwips(List1, 120, 480, 5892, 4125);
    // foodOK and another stay hidden until List1_Click has picked a food; another_Click and
    // offerAmount hide them again.
    foodOK = common::makeHiddenButton(this, u"foodOK"_s, u"YES this food"_s);
    common::placeTwips(foodOK, 6120, 480, 1455, 495);
    another = common::makeHiddenButton(this, u"another"_s, u"NO another food"_s);
    common::placeTwips(another, 6120, 1080, 1455, 495);

    // A click picks the food, also when it is the food picked before; the keys move the pick.
    connect(List1, &common::ListBox::itemChosen, this, &Analyse::List1_Click);
    connect(foodOK, &QPushButton::clicked, this, &Analyse::foodOK_Click);
    connect(another, &QPushButton::clicked, this, &Analyse::another_Click);
}

void Analyse::createChoiceOfAmount()
{
    // Frame1 holds the two ways to give an amount and stays hidden until offerAmount has set its
    // title and captions.
    Frame1 = common::makeFrame(this, u"Frame1"_s, QString(), common::colour::lightYellow);
    common::placeTwips(Frame1, frame1Twips);
    // These captions are placeholders, since offerAmount replaces both before the frame is first
    // shown.
    useaverage = common::makeButton(Frame1, u"useaverage"_s, u"useaverage"_s);
    common::placeTwips(useaverage, useaverageTwips);
    enterserv = common::makeButton(Frame1, u"enterserv"_s, u"enterserv"_s);
    common::placeTwips(enterserv, enterservTwips);
    Frame1->hide();

    // The pad is built before Label2 and the yes/no buttons, so those are stacked above Frame3
    // where their rectangles overlap it.
    createAmountPad();

    // Label2 repeats the amount and food in a boxed panel; confirmAmount breaks its text over two
    // lines.
    Label2 = centredBoldLabel(this, u"Label2"_s, u"Label2"_s, common::colour::white, common::colour::blue);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    common::placeTwips(Label2, label2Twips);
    Label2->hide();
    yesamount = common::makeHiddenButton(this, u"yesamount"_s, u"YES this amount"_s);
    common::placeTwips(yesamount, 5280, 3000, 2295, 495);
    noamount = common::makeHiddenButton(this, u"noamount"_s, u"NO change amount"_s);
    common::placeTwips(noamount, 5280, 3600, 2295, 495);

    connect(useaverage, &QPushButton::clicked, this, &Analyse::useaverage_Click);
    connect(enterserv, &QPushButton::clicked, this, &Analyse::enterserv_Click);
    connect(yesamount, &QPushButton::clicked, this, &Analyse::yesamount_Click);
    connect(noamount, &QPushButton::clicked, this, &Analyse::noamount_Click);
}

void Analyse::createAmountPad()
{
    // Frame3 holds the four digit columns, the scales picture and the OK button, and is shown only
    // by enterserv_Click.
    Frame3 = common::makeFrame(this, u"Frame3"_s, u" Enter the amount of food (in grams, or mL for liquids)"_s,
                               common::colour::cyan);
    common::placeTwips(Frame3, 120, 360, 6855, 4455);

    // A click stores the digit even when its button was selected already.
    amountPad.addColumn(Frame3,
                        common::DigitColumnSpec {.name = u"Frame4"_s,
                                                 .numbers = {16},
                                                 .zeros = 3,
                                                 .firstDigit = 1,
                                                 .layout = {.left = 120,
                                                            .top = 360,
                                                            .width = 975,
                                                            .height = 615,
                                                            .optionTop = 240,
                                                            .optionWidth = 855,
                                                            .optionHeight = 255},
                                                 .frame = common::colour::cyan,
                                                 .reaction = common::PadReaction::OnEveryClick},
                        this);

    // Three columns of ten options each: the hundreds use options 6 to 15, the tens 17 to 26 and
    // the units 27 to 36. Picking 3 in the hundreds, for example, selects option 9, captioned
    // "300".
    addPadColumn(u"Frame7"_s, 1080, 1092, 6, 2);
    addPadColumn(u"Frame5"_s, 2160, 972, 17, 1);
    addPadColumn(u"Frame6"_s, 3120, 1092, 27, 0);

    // The scales picture is decoration only: nothing is connected to it.
    common::makeArtworkBox(Frame3, u"Picture3"_s, u"scales"_s, 4680, 1800, 1770, 1650);
    // OK reads the pad's value in Command3_Click.
    Command3 = common::makeButtonAt(Frame3, u"Command3"_s, u"OK"_s, 4800, 3720, 1575, 495);
    connect(Command3, &QPushButton::clicked, this, &Analyse::Command3_Click);

    amountPad.setUnitWords(u"grams"_s);
    // The pad is cleared before its first showing, and again after each reading.
    resetPad();
    Frame3->hide();
}

// The three columns share their top, height and option spacing; only the left edge, width, first
// option number and count of zeros differ.
void Analyse::addPadColumn(const QString &frameName, int left, int width, int firstOption, int zeros)
{
    // Each column is its own frame, so that one digit of each can be selected; the captions
    // show the digit in its place: "300", "30", "3".
    amountPad.addColumn(Frame3,
                        common::DigitColumnSpec {.name = frameName,
                                                 .numbers = common::optionNumbers(firstOption, 10),
                                                 .zeros = zeros,
                                                 .layout = {.left = left,
                                                            .top = 360,
                                                            .width = width,
                                                            .height = 3852,
                                                            .optionLeft = padOptionLeft,
                                                            .optionTop = padOptionTop,
                                                            .optionWidth = 732,
                                                            .pitch = padOptionPitch},
                                                 .frame = common::colour::cyan,
                                                 .reaction = common::PadReaction::OnEveryClick},
                        this);
}

void Analyse::createAnalysis()
{
    // Both pictures stay empty until yesamount_Click runs the analysis and draws into them.
    Picture1 = makeAnalysisPicture(this, u"Picture1"_s, u"energy and fat"_s);
    common::placeTwips(Picture1, 0, 240, 7572, 2412);
    Picture2 = makeAnalysisPicture(this, u"Picture2"_s, u"vitamins and minerals"_s);
    common::placeTwips(Picture2, 120, 2640, 5172, 2772);

    // Its OK stands clear above "Back to main menu".
    Frame2 = common::makeFrame(this, u"Frame2"_s, u"add this food to"_s, common::colour::yellow);
    common::placeTwips(Frame2, 5160, 2700, 2412, 2412);
    // Option k sits 360 twips below option k − 1, so meal 1 is at 240 and meal 3 at 960. Each
    // lambda captures its own k, so each option reports its own meal.
    for (int k = 1; k <= mealCount; ++k) {
        QRadioButton *option = common::makeOption(Frame2, u"Option%1"_s.arg(k), u"meal %1"_s.arg(k));
        common::setBackColor(option, common::colour::green);
        common::placeTwips(option, 840, 240 + 360 * (k - 1), 1455, 255);
        common::onPicked(option, this, [this, k] { mealOption_Click(k); });
    }
    // Option5 reports meal 0, which addtomeal_Click uses to skip adding and saving.
    QRadioButton *Option5 = common::makeOption(Frame2, u"Option5"_s, u"Do not add this food"_s);
    common::setBackColor(Option5, common::colour::red);
    common::setTextColor(Option5, common::colour::white);
    Option5->setFont(common::boldFont());
    common::placeTwips(Option5, 120, 1680, 2172, 252);
    common::onPicked(Option5, this, [this] { mealOption_Click(0); });
    // OK stays hidden until one of the options has been picked.
    addtomeal = common::makeHiddenButton(Frame2, u"addtomeal"_s, u"OK"_s);
    common::placeTwips(addtomeal, 120, 2040, 2172, 252);
    connect(addtomeal, &QPushButton::clicked, this, &Analyse::addtomeal_Click);
    Frame2->hide();
}

void Analyse::createWaysOut()
{
    // The three ways on are hidden until addtomeal_Click; only gomain is available from the start.
    seetotal = common::makeHiddenButton(this, u"seetotal"_s, u"See total to date"_s);
    common::placeTwips(seetotal, 5400, 2880, 2175, common::buttonHeight);
    addafood = common::makeHiddenButton(this, u"addafood"_s, u"Add a food by number"_s);
    common::placeTwips(addafood, 5400, 3720, 2175, common::buttonHeight);
    browse = common::makeHiddenButton(this, u"browse"_s, u"Browse the supermarket"_s);
    common::placeTwips(browse, 5400, 4200, 2175, common::buttonHeight);
    gomain = common::makeButtonAt(this, u"gomain"_s, u"Back to main menu"_s, 5400, 5040, 2175);
    common::markWayOut(gomain);

    // The message sits below the first outline and is shown only when saveFoodResults reports a
    // failure.
    savemessage = common::makeMessageLabel(this, u"savemessage"_s);
    common::placeTwips(savemessage, 120, 5460, 7455, 1320);

    connect(seetotal, &QPushButton::clicked, this, &Analyse::seetotal_Click);
    connect(addafood, &QPushButton::clicked, this, &Analyse::addafood_Click);
    connect(browse, &QPushButton::clicked, this, &Analyse::browse_Click);
    connect(gomain, &QPushButton::clicked, this, &Analyse::gomain_Click);
}

void Analyse::Form_Load()
{
    common::setNormalPointer();
    // Any value other than 1 lists the current shelf instead.
    if (m_shared.numberchosen != 1) {
        listShelf();
        return;
    }
    // The food chosen by its number; addfood has set its name.
    m_shared.foodno = int(m_shared.chosenfood);
    List1->hide();
    const common::ValueTable &foodtab = m_shared.foodtab;
    // A chosenfood outside the table's rows reads its serving data from row 0, so at() is only
    // ever given an existing row.
    const int row = m_shared.chosenfood >= 0 && m_shared.chosenfood < foodtab.rows() ? m_shared.chosenfood : 0;
    servingweight = foodtab.at(row, col::avgserving);
    servingdesc = foodtab.at(row, col::servingtext);
    m_shared.servingunit = foodtab.at(row, col::unit);
    offerAmount();
    // Resetting here makes the next load list the shelf, unless the number path sets the flag
    // again before it.
    m_shared.numberchosen = 0;
}

void Analyse::listShelf()
{
    List1->show();
    foodOK->hide();
    another->hide();
    Label1->setText(u"Click on a food in the list of "_s + m_shared.shelfname + u" below "_s);

    const common::ValueTable &foodtab = m_shared.foodtab;
    const double shelf = m_shared.shelfcode;
    // Row 0 is never listed. The loop stops at whichever comes first, foodcount or the table's
    // last row: with foodcount 500 and 400 rows, for example, it stops at 399.
    const int last = std::min(m_shared.foodcount, foodtab.rows() - 1);
    for (int n = 1; n <= last; ++n) {
        // A food is listed when any one of its three shelf columns equals the shelf's code.
        if (foodtab.at(n, col::shelf1).toNumber() != shelf && foodtab.at(n, col::shelf2).toNumber() != shelf &&
            foodtab.at(n, col::shelf3).toNumber() != shelf)
            continue;
        // The caption leads with the number, padded to three digits (food 7 reads "007"), then two
        // spaces and the name.
        auto *item = new QListWidgetItem(common::zeroPadded(n, 3) + u"  "_s + foodtab.at(n, col::name).toText(), List1);
        // The number itself, so that numbers of four digits are read back whole.
        item->setData(Qt::UserRole, n);
    }
}

void Analyse::List1_Click()
{
    const QListWidgetItem *item = List1->currentItem();
    // Without a current item the click changes nothing.
    if (!item)
        return;
    // The food number is read from the stored data, not parsed from the caption.
    const int n = item->data(Qt::UserRole).toInt();
    const common::ValueTable &foodtab = m_shared.foodtab;
    m_shared.foodno = n;
    m_shared.foodname = foodtab.at(n, col::name);
    servingdesc = foodtab.at(n, col::servingtext);
    m_shared.servingunit = foodtab.at(n, col::unit);
    servingweight = foodtab.at(n, col::avgserving);

    const double weight = servingweight.toNumber();
    const QString name = m_shared.foodname.toText();
    const QString desc = servingdesc.toText();
    const QString serving = u" : average serving = "_s + servingweight.toText() + u' ' + m_shared.servingunit.toText();
    const QString number = QString::number(n);
    // Three cases: no average serving (−1) shows the number and name alone; serving words of a
    // single space show the serving without words; a positive serving shows it with the words in
    // brackets. Any other case leaves Label1's text as it was.
    if (weight == -1)
        Label1->setText(u"food  "_s + number + u" : "_s + name);
    else if (desc == u" ")
        Label1->setText(u"food  "_s + number + u" :  "_s + name + serving);
    else if (weight > 0)
        Label1->setText(u"food  "_s + number + u" :  "_s + name + serving + u"  ("_s + desc + u')');
    // Two lines fit above the list.
    common::placeGrowingDown(Label1, label1Twips);
    // The two buttons ask the user to confirm the pick or choose again; the list stays visible
    // either way.
    foodOK->show();
    another->show();
}

void Analyse::foodOK_Click()
{
    offerAmount();
}

// Only the confirmation buttons go, so the user can click another food in the still-visible list.
void Analyse::another_Click()
{
    foodOK->hide();
    another->hide();
}

// Both the list path and the number path end here, with servingweight, servingdesc and the food's
// name already set.
void Analyse::offerAmount()
{
    List1->hide();
    foodOK->hide();
    another->hide();

    const double weight = servingweight.toNumber();
    const QString desc = servingdesc.toText();
    const QString serving =
        u"use the average serving = "_s + servingweight.toText() + u' ' + m_shared.servingunit.toText();
    // With no average serving, the user can only enter an amount on the pad.
    useaverage->setVisible(weight != -1);
    if (weight != -1) {
        // Empty serving words give the bare serving; a positive serving gets the words in
        // brackets. Otherwise the caption keeps whatever text it had.
        if (desc.isEmpty())
            useaverage->setText(serving);
        else if (weight > 0)
            useaverage->setText(serving + u"  ("_s + desc + u')');
    }
    const QString name = m_shared.foodname.toText();
    enterserv->setText(u"enter the amount of "_s + name);
    // For example, "food 12 : " followed by the name.
    Frame1->setTitle(u"food "_s + m_shared.foodno.toText() + u" : "_s + name);
    // Placing comes after the captions are set, because the widening is measured from their size
    // hints.
    placeAmountChoice();
    Frame1->show();
}

void Analyse::placeAmountChoice()
{
    // A caption too long for the buttons widens them and their frame to the right.
    common::placeTwips(Frame1, frame1Twips);
    common::placeTwips(useaverage, useaverageTwips);
    common::placeTwips(enterserv, enterservTwips);
    // A hidden useaverage does not count, so its unused caption cannot widen the frame.
    int needed = enterserv->sizeHint().width();
    if (!useaverage->isHidden())
        needed = std::max(needed, useaverage->sizeHint().width());
    // Room is the distance in pixels from the frame's right edge to rightLimit.
    const int room = common::twipsToPixels(rightLimit) - Frame1->x() - Frame1->width();
    // With needed 500, enterserv 465 wide and room 20, the widening is 20. The lower bound of 0
    // keeps the buttons from ever shrinking, and max(room, 0) keeps the clamp's upper bound from
    // falling below its lower one.
    const int wider = std::clamp(needed - enterserv->width(), 0, std::max(room, 0));
    // All three grow by the same amount, so the buttons keep their margins inside the frame.
    for (QWidget *control : std::initializer_list<QWidget *> {Frame1, useaverage, enterserv})
        control->resize(control->width() + wider, control->height());
}

void Analyse::useaverage_Click()
{
    // The average serving becomes the amount without any use of the pad.
    m_shared.foodamount = servingweight.toNumber();
    Frame1->hide();
    confirmAmount();
}

void Analyse::enterserv_Click()
{
    Frame1->hide();
    Frame3->show();
}

void Analyse::Command3_Click()
{
    // The value must be read before resetPad clears the pad.
    m_shared.foodamount = amountPad.value();
    confirmAmount();
    Frame1->hide();
    resetPad();
    Frame3->hide();
}

void Analyse::resetPad()
{
    // The pad shows what it holds: all digits 0 again, no thousand.
    amountPad.reset();
}

void Analyse::confirmAmount()
{
    // The amount and its unit are joined with one space and reused by both labels.
    const QString amount = m_shared.foodamount.toText() + u' ' + m_shared.servingunit.toText();
    const QString name = m_shared.foodname.toText();
    Label1->setText(amount + u" of "_s + name);
    common::placeGrowingDown(Label1, label1Twips);
    Label1->show();
    // Label2 breaks the same text before "of", so it spans two lines.
    Label2->setText(amount + u"\n of "_s + name);
    common::placeGrowingDown(Label2, label2Twips);
    Label2->show();
    yesamount->show();
    noamount->show();
}

// The choice of amount comes back; Label1 keeps the proposed amount until a new one is confirmed.
void Analyse::noamount_Click()
{
    Label2->hide();
    yesamount->hide();
    noamount->hide();
    Frame1->show();
}

void Analyse::yesamount_Click()
{
    // The busy pointer is held for the rest of the method, which covers the analysis and the
    // drawing.
    const common::BusyPointerGuard busy;
    yesamount->hide();
    noamount->hide();
    Label2->hide();
    // The analysis stands right below: a long name widens the label rather than wrapping.
    common::placeWidening(Label1, label1Twips, rightLimit);
    // analyseFood fills the shared values that drawAnalysis reads, so it must run first.
    analyseFood(m_shared);
    // With Omitted, a food that has no energy gets no energy pie, only its legend.
    drawAnalysis(*Picture1, *Picture2, m_shared, EmptyEnergyPie::Omitted);
    Picture2->show();
    Frame2->show();
}

// Picking another option before OK just overwrites mealno.
void Analyse::mealOption_Click(int meal)
{
    m_shared.mealno = meal;
    addtomeal->show();
}

void Analyse::addtomeal_Click()
{
    const common::BusyPointerGuard busy;
    Frame2->hide();
    // Adding and saving happen only when isMeal accepts mealno, so Option5's 0 skips both. The
    // ways on are shown either way.
    if (isMeal(m_shared.mealno)) {
        addToMeal(m_shared, m_shared);
        // Saving comes after addToMeal, so the sections written describe the food as counted.
        saveFoodResults();
    }
    seetotal->show();
    browse->show();
    addafood->show();
}

void Analyse::saveFoodResults()
{
    common::ResultsFile &results = m_shared.resultsFile;
    common::ResultsFile &exported = m_shared.exportFile;
    // The two files are written independently, so a failure in one does not stop the other. An
    // empty result means success.
    const QString resultsFailure =
        common::appendSection(results, [this](common::TextOutput &out) { writeFoodSection(out, m_shared); });
    const QString exportFailure =
        common::appendSection(exported, [this](common::TextOutput &out) { writeExportRow(out, m_shared); });

    QStringList problems;
    if (!resultsFailure.isEmpty())
        problems << common::saveFailure(u"its analysis for the printout"_s, resultsFailure);
    if (!exportFailure.isEmpty())
        problems << common::saveFailure(u"its row of the export file"_s, exportFailure);
    if (problems.isEmpty())
        return;
    // For example, "This food is counted in meal 2, but …, and …" when both saves failed.
    savemessage->setText(
        u"This food is counted in meal %1, but %2."_s.arg(m_shared.mealno).arg(problems.join(u", and "_s)));
    savemessage->show();
}

void Analyse::gomain_Click()
{
    // Each way out goes through the registry, unloading this window and showing the busy pointer
    // while the next one loads.
    windows().moveTo(window::Form1, window::analyse, common::Leave::Unload, common::Pointer::Busy);
}

void Analyse::browse_Click()
{
    windows().moveTo(window::browse1, window::analyse, common::Leave::Unload, common::Pointer::Busy);
}

void Analyse::addafood_Click()
{
    windows().moveTo(window::addfood, window::analyse, common::Leave::Unload, common::Pointer::Busy);
}

void Analyse::seetotal_Click()
{
    windows().moveTo(window::seemeal, window::analyse, common::Leave::Unload, common::Pointer::Busy);
}

} // namespace quenby
