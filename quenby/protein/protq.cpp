// SPDX-License-Identifier: GPL-3.0-or-later
#include "protq.h"

#include "aminoacidchart.h"
#include "aminoacidscore.h"
#include "proteinqualitysection.h"

#include "quenby/windownames.h"

#include "common/text/sectionsave.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/listbox.h"
#include "common/ui/look.h"
#include "common/ui/mousepointer.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QLabel>
#include <QPushButton>

namespace quenby {

using namespace Qt::StringLiterals;
namespace aa = aminoacids;

namespace {

// Twips. foodColumnLeft holds the first food and, lower down, the mixture. mixColumnLeft holds the
// second food's text and chart and the buttons.
constexpr int foodColumnLeft = 2640;
constexpr int mixColumnLeft = 6000;
constexpr int textWidth = 3240;

// A text box of width textWidth and 600 twips high, in the colour of its food.
common::PictureBox *textBox(QWidget *parent, const QString &name, const QString &accessibleName, const QColor &text,
                            int left, int top)
{
    auto *box = new common::PictureBox(parent, name);
    box->setAccessibleName(accessibleName);
    box->setForeColor(text);
    // Room for a third line: a long name moves the protein, and the score, down a line.
    common::placeTwips(box, left, top, textWidth, 600);
    return box;
}

// The chart is drawn in points. The 6.75-point font with a 9.8-point line height keeps each name
// level with its row of bars.
common::PictureBox *chartBox(QWidget *parent, const QString &name, const QString &accessibleName, int left, int top,
                             int width, int height)
{
    auto *box = new common::PictureBox(parent, name);
    box->setAccessibleName(accessibleName);
    box->setScale(common::PictureBox::Scale::Points);
    // One name to each row of bars.
    box->setTextFont(common::sansFont(6.75));
    box->setLineHeight(9.8);
    common::placeTwips(box, left, top, width, height);
    return box;
}

// Each list sits at left 120 and is 2400 wide and 2280 high. At top 840 the first list ends at
// 3120, so the second, at 3240, starts 120 below it.
common::ListBox *foodList(QWidget *parent, const QString &name, const QString &accessibleName, const QColor &text,
                          int top)
{
    common::ListBox *list = common::makeListBox(parent, name, accessibleName);
    common::setTextColor(list, text);
    common::placeTwips(list, 120, top, 2400, 2280);
    return list;
}

} // namespace

// Only builds the controls. Their text, the requirement and the food lists are filled in by
// Form_Load.
Protq::Protq(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::protq, u"Quenby: Protein quality and nutritional value"_s), m_shared(shared)
{
    createTexts();
    createFoods();
    createButtons();
}

// Label1 and Picture8 make one yellow band. Label1 ends at 120 + 9120 = 9240, leaving a 120-twip
// gap before Picture8 at 9360.
void Protq::createTexts()
{
    Label1 = common::makeLabel(this, u"Label1"_s);
    Label1->setFont(common::boldFont(9.75));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    common::setBackColor(Label1, common::colour::yellow);
    common::placeTwips(Label1, 120, 120, 9120, 615);

    Picture8 = new common::PictureBox(this, u"Picture8"_s);
    Picture8->setBackColor(common::colour::yellow);
    common::placeTwips(Picture8, 9360, 120, 1800, 615);
    Picture8->setAccessibleName(u"a yellow corner"_s);

    Picture7 = new common::PictureBox(this, u"Picture7"_s);
    Picture7->setBackColor(common::colour::red);
    Picture7->setForeColor(common::colour::yellow);
    Picture7->setTextFont(common::boldFont());
    common::placeTwips(Picture7, 9360, 840, 1800, 3360);
    Picture7->setAccessibleName(u"the essential amino acids"_s);
}

void Protq::createFoods()
{
    // The two lists hold the same foods: their names tell them apart.
    List1 = foodList(this, u"List1"_s, u"first food"_s, common::colour::firstFood, 840);
    List2 = foodList(this, u"List2"_s, u"second food"_s, common::colour::secondFood, 3240);
    connect(List1, &common::ListBox::itemChosen, this, &Protq::List1_Click);
    connect(List2, &common::ListBox::itemChosen, this, &Protq::List2_Click);

    Picture1 =
        textBox(this, u"Picture1"_s, u"protein of the first food"_s, common::colour::firstFood, foodColumnLeft, 840);
    Picture4 = chartBox(this, u"Picture4"_s, u"amino acids of the first food"_s, foodColumnLeft, 1500, 2532, 1932);
    Picture2 =
        textBox(this, u"Picture2"_s, u"protein of the second food"_s, common::colour::secondFood, mixColumnLeft, 840);
    Picture5 = chartBox(this, u"Picture5"_s, u"amino acids of the second food"_s, mixColumnLeft, 1500, 2532, 1932);
    // Stays hidden until both foods have protein. showMixture shows it.
    Picture3 = textBox(this, u"Picture3"_s, u"protein of the mixture"_s, common::colour::text, foodColumnLeft, 3600);
    Picture3->hide();
    Picture6 = chartBox(this, u"Picture6"_s, u"amino acids of the mixture"_s, foodColumnLeft, 4260, 2535, 1935);
}

// The three buttons share the second food's column and stand 600 twips apart, at tops 4260, 4860
// and 5460.
void Protq::createButtons()
{
    const auto button = [this](const QString &name, const QString &caption, int top) {
        return common::makeButtonAt(this, name, caption, mixColumnLeft, top, 2535);
    };
    printit = button(u"printit"_s, u"Save results to print"_s, 4260);
    gotheroy = button(u"gotheroy"_s, u"See the theory"_s, 4860);
    gomain = button(u"gomain"_s, u"Back to main menu"_s, 5460);
    common::markWayOut(gomain);
    connect(printit, &QPushButton::clicked, this, &Protq::printit_Click);
    connect(gotheroy, &QPushButton::clicked, this, &Protq::gotheroy_Click);
    connect(gomain, &QPushButton::clicked, this, &Protq::gomain_Click);

    saveerror = common::makeMessageLabel(this, u"saveerror"_s);
    common::placeTwips(saveerror, 120, 6360, 11040, 480);
}

// Picture7 gets the essential amino acid list each time the window loads.
void Protq::Form_Load()
{
    for (const char16_t *line :
         {u"", u" The essential ", u" amino acids are", u"", u"   Isoleucine", u"   Leucine", u"   Lysine",
          u"   Methionine", u"     (+ Cysteine)", u"   Phenylalanine", u"     (+ Tyrosine)", u"   Threonine",
          u"   Tryptophan", u"   Valine", u"   Histidine"})
        Picture7->line(QString::fromUtf16(line));

    // The requirement is copied into shared before any food can be chosen, so choosing and scoring
    // always work against it.
    aa::copyRequirement(m_shared);
    Label1->setText(u"Choose one food from each list to investigate the nutritional value of that protein,\r\n"
                    "and the nutritional value of the mixture of both proteins"_s);

    // The chosen foods keep their names: the lists are built from the table alone.
    for (int n = 1; n <= aa::foods; ++n) {
        // Both lists get the same items for foods 1 to foods. Each item keeps its food number in
        // Qt::UserRole, and choose reads that number rather than the text.
        const QString text = aa::listText(n, m_shared.aafoodname[std::size_t(n)].toText());
        for (common::ListBox *list : {List1, List2}) {
            auto *item = new QListWidgetItem(text, list);
            item->setData(Qt::UserRole, n);
        }
    }
}

// With no selected item, or a stored number outside 1 to foods, nothing is chosen and the boxes
// keep what they show.
void Protq::choose(int which, common::ListBox *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    const int n = selected.front()->data(Qt::UserRole).toInt();
    if (n < 1 || n > aa::foods)
        return;

    // which == 1 uses Picture1, Picture4 and the first food's colour. Any other value uses the
    // second food's boxes.
    common::PictureBox *lines = which == 1 ? Picture1 : Picture2;
    lines->clear();
    aa::chooseFood(m_shared, which, n);
    aa::printFoodLines(*lines, m_shared, which);
    aa::drawChart(which == 1 ? *Picture4 : *Picture5, m_shared, which,
                  which == 1 ? common::colour::firstFood : common::colour::secondFood);

    // The mixture is worked out only when the other food's protein is nonzero. So a first choice
    // in either list shows just that food.
    const common::Value &other = aa::chosenFood(m_shared.proteinquality, which == 1 ? 2 : 1).protein;
    if (other.toNumber() != 0)
        showMixture();
}

// Clears Picture3 before printing, so each new mixture replaces the last one rather than adding
// lines under it. The mixture is worked out again each time either food changes.
void Protq::showMixture()
{
    Picture3->clear();
    Picture3->show();
    aa::workOutMixture(m_shared);
    aa::printMixtureLines(*Picture3, m_shared);
    aa::drawChart(*Picture6, m_shared, aa::mixtureRow, common::colour::foodMixture);
}

void Protq::List1_Click()
{
    choose(1, List1);
}

void Protq::List2_Click()
{
    choose(2, List2);
}

// The busy pointer is held only while the section is appended. Its scope ends before the controls
// change. printit is hidden whether or not the save failed, and a failure is shown in saveerror
// with a beep.
void Protq::printit_Click()
{
    QString error;
    {
        const common::BusyPointerGuard busy;
        error = common::appendSection(m_shared.resultsFile, proteinQualitySection(m_shared));
    }
    printit->hide();
    if (!error.isEmpty()) {
        common::beep();
        saveerror->setText(common::saveFailure(u"These results for the printout"_s, error) + u'.');
        saveerror->show();
    }
}

// Unloads this window on the way to the theory page. The chosen foods' values stay in
// m_shared.proteinquality.
void Protq::gotheroy_Click()
{
    windows().moveTo(window::protq1, window::protq, common::Leave::Unload, common::Pointer::Busy);
}

void Protq::gomain_Click()
{
    // The main window is loaded for the whole run: there is nothing to wait for.
    windows().moveTo(window::Form1, window::protq, common::Leave::Unload);
}

} // namespace quenby
