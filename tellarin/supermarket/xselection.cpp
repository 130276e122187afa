// SPDX-License-Identifier: GPL-3.0-or-later
#include "xselection.h"

#include "shelftitles.h"
#include "shortcutspanel.h"

#include "tellarin/windownames.h"

#include "common/text/numberformat.h"
#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/listbox.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

namespace tellarin {

using namespace Qt::StringLiterals;

// The window is built with the food choice hidden. A pick in the list shows "choose this food",
// and that button then offers the serving buttons.
Xselection::Xselection(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::xselection, programTitle), m_shared(shared)
{
    Picture1 = new common::PictureBox(this, u"Picture1"_s);
    Picture1->setForeColor(common::colour::heading);
    Picture1->setTextFont(common::boldFont(12));
    common::placeTwips(Picture1, 240, 120, 11000, 480);
    Picture1->setAccessibleName(u"aisle and shelf"_s);

    List1 = common::makeListBox(this, u"List1"_s, u"foods on the shelf"_s);
    // Sorting stays off so the list keeps the order Form_Load adds rows in, which is ascending
    // food number.
    List1->setSortingEnabled(false);
    common::placeTwips(List1, 240, 720, 7600, 5880);
    // Choosing an item fills the current food from its row.
    connect(List1, &common::ListBox::itemChosen, this, &Xselection::List1_Click);

    Picture2 = new common::PictureBox(this, u"Picture2"_s);
    Picture2->setBorder(true);
    common::placeTwips(Picture2, 240, 6720, 11000, 600);
    Picture2->setAccessibleName(u"food chosen"_s);

    thisfood = common::makeButtonAt(this, u"thisfood"_s, u"choose this food"_s, 8160, 720, 3000);
    avserving = common::makeButtonAt(this, u"avserving"_s, u"use standard / average serving"_s, 240, 7440, 3600);
    serving = common::makeButtonAt(this, u"serving"_s, u"select serving size"_s, 4080, 7440, 3000);

    Frame2 = common::makeFrame(this, u"Frame2"_s, u"Select the amount of food"_s, common::colour::peach);
    common::placeTwips(Frame2, 240, 7920, 10920, 3120);
    // Four pad columns sit 2040 twips apart inside Frame2, each 1920 wide. Their zeros count falls
    // 3, 2, 1, 0 from left to right.
    addPadColumn(u"Frame3"_s, 120, {1, 2, 3, 34, 35, 36}, 3);
    addPadColumn(u"Frame4"_s, 2160, common::optionNumbers(4, 10), 2);
    addPadColumn(u"Frame5"_s, 4200, common::optionNumbers(14, 10), 1);
    addPadColumn(u"Frame6"_s, 6240, common::optionNumbers(24, 10), 0);
    thisamount = common::makeButtonAt(Frame2, u"thisamount"_s, u"use this amount"_s, 8400, 1320, 2280);

    // No hidden button is passed, so all eleven shortcuts show on this window.
    Frame11 = new ShortcutsPanel(this, windows, window::xselection);
    Frame11->move(common::twipsRect(11400, 1800, 0, 0).topLeft());

    QPushButton *end = common::makeButtonAt(this, u"end"_s, u"end"_s, 12600, 10560, 1215);
    // Marked as a way out like the shortcuts, so it comes after the window's own controls.
    common::markWayOut(end);

    common::makeArtworkBox(this, u"Picture3"_s, u"cart"_s, 11760, 120, 2415, 1455);

    connect(thisfood, &QPushButton::clicked, this, &Xselection::thisfood_Click);
    connect(serving, &QPushButton::clicked, this, &Xselection::serving_Click);
    connect(thisamount, &QPushButton::clicked, this, &Xselection::thisamount_Click);
    connect(avserving, &QPushButton::clicked, this, &Xselection::avserving_Click);
    connect(end, &QPushButton::clicked, this, &Xselection::end_Click);

    // These stay hidden until a food is picked and then chosen.
    thisfood->hide();
    avserving->hide();
    serving->hide();
    Frame2->hide();
}

void Xselection::addPadColumn(const QString &frameName, int left, const QList<int> &numbers, int zeros)
{
    // Every column shares the same frame and option geometry except its left edge. Option rows are
    // 246 twips apart.
    amountPad.addColumn(Frame2,
                        common::DigitColumnSpec {.name = frameName,
                                                 .numbers = numbers,
                                                 .zeros = zeros,
                                                 .layout = {.left = left,
                                                            .top = 240,
                                                            .width = 1920,
                                                            .height = 2760,
                                                            .optionLeft = 120,
                                                            .optionTop = 240,
                                                            .optionWidth = 1680,
                                                            .optionHeight = 240,
                                                            .pitch = 246},
                                                 .frame = common::colour::peach},
                        this);
}

void Xselection::Form_Load()
{
    // The heading is the aisle name, " : ", and the shelf title, which is empty for a code without
    // a title.
    Picture1->line(m_shared.walk.aislename, u" : ", shelfTitle(m_shared.walk.shelfcode));

    // foodcount is the number of the last record read before the end record. Rows above it are not
    // listed, even ones filled by an earlier record, and the loop also stops at the table's last
    // row.
    const int last = int(m_shared.foods.foodcount.toNumber());
    const common::ValueTable &foods = m_shared.foods.foodtab;
    for (int row = 1; row <= last && row < foods.rows(); ++row) {
        const common::Value &shelf = foods.at(row, col::shelf);
        // A food with an empty shelf cell, or one on another shelf, is skipped.
        if (shelf.isEmpty() || shelf.toNumber() != m_shared.walk.shelfcode)
            continue;
        // A food's row is its number.
        auto *item = new QListWidgetItem(common::zeroPadded(row, 4) + u' ' + foods.at(row, col::name).toText(), List1);
        // The row is kept in the item so the click handler does not read it back from the text.
        item->setData(Qt::UserRole, row);
    }
    // The pad starts cleared each time the window loads.
    amountPad.reset();
}

void Xselection::List1_Click()
{
    const QListWidgetItem *item = List1->currentItem();
    // With no current item, nothing changes.
    if (!item)
        return;
    // Each pick clears and refills the chosen-food box.
    Picture2->clear();
    const int row = item->data(Qt::UserRole).toInt();
    m_shared.current.foodno = row;
    m_shared.current.foodname = m_shared.foods.foodtab.at(row, col::name);
    Picture2->line(m_shared.current.foodno.toText(), u"  ", m_shared.current.foodname.toText());
    m_shared.current.servingdesc = m_shared.foods.foodtab.at(row, col::servingtext);
    // foodamount starts as the table's average serving. thisamount_Click may overwrite it later.
    m_shared.current.foodamount = m_shared.foods.foodtab.at(row, col::avgserving);
    m_shared.current.servingunit = m_shared.foods.foodtab.at(row, col::unit);
    // The serving line appears only when the average serving is above 0, which is the same test
    // thisfood_Click uses to offer avserving.
    if (m_shared.current.foodamount.toNumber() > 0)
        Picture2->line(m_shared.current.servingdesc.toText(), u" = ", m_shared.current.foodamount.toText(), u" ",
                       m_shared.current.servingunit.toText());
    // Every pad column's frame takes the serving unit as its title.
    for (int column = 0; column < amountPad.size(); ++column)
        amountPad.column(column).frame()->setTitle(m_shared.current.servingunit.toText());
    amountPad.setUnitWords(common::unitInWords(m_shared.current.servingunit.toText()));
    thisfood->show();
}

void Xselection::thisfood_Click()
{
    // Hiding the list fixes the choice: it can no longer change while the amount is picked.
    Picture1->hide();
    List1->hide();
    if (m_shared.current.foodamount.toNumber() > 0)
        avserving->show();
    serving->show();
    thisfood->hide();
}

void Xselection::serving_Click()
{
    // The pad is cleared each time the amount frame opens.
    amountPad.reset();
    Frame2->show();
}

void Xselection::thisamount_Click()
{
    // The pad's amount replaces the average serving. avserving_Click hands over with foodamount as
    // the table set it.
    m_shared.current.foodamount = amountPad.value();
    handOver();
}

void Xselection::avserving_Click()
{
    handOver();
}

void Xselection::handOver()
{
    // The analysis window takes the current food, and this window is unloaded.
    windows().moveTo(window::yanalysis, window::xselection, common::Leave::Unload);
}

void Xselection::end_Click()
{
    // Stay keeps this window loaded behind the end window, unlike handOver.
    windows().moveTo(window::zendform, window::xselection, common::Leave::Stay);
}

} // namespace tellarin
