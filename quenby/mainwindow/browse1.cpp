// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse1.h"

#include "topbar.h"

#include "quenby/windownames.h"

#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/mousepointer.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

// One section button: its control name, caption, target window name, and place in twips. The
// target is a reference to a window-name string.
struct EntranceButton {
    const char16_t *control;
    const char16_t *caption;
    const QString &target;
    int left;
    int top;
    int width;
};

// One piece of artwork between the buttons: its subject and its place and size in twips.
struct GoodsPicture {
    const char16_t *subject;
    int left;
    int top;
    int width;
    int height;
};

} // namespace

// Builds the whole entrance once. Form_Load only sets the explanatory texts.
Browse1::Browse1(Shared &shared, common::WindowRegistry &windows)
    : Form(windows, window::browse1, u"Quenby : Browse the shelves of the virtual supermarket"_s), m_shared(shared)
{
    makeTopBar(this, u"  Browse the supermarket shelves and click on a button or click 'Leave' to return"_s);

    QPushButton *leave = common::makeButton(this, u"leave"_s, u"Leave"_s);
    common::markWayOut(leave);
    common::setBold(leave);
    common::placeTwips(leave, 3240, 420, 1215, common::buttonHeight);
    connect(leave, &QPushButton::clicked, this, &Browse1::leave_Click);

    // A left column, a right column and a bottom row, with pictures of the goods between.
    const EntranceButton buttons[] = {
        {u"gogreengrocery", u"Greengrocery: fruit and vegetables", window::greengr, 240, 1320, 2760},
        {u"gobakery", u"Bread cakes and cereals, bakery", window::bakery, 240, 2520, 2760},
        {u"godairy", u"Milk, eggs and dairy produce", window::dairy, 240, 3720, 2760},
        {u"goprepared", u"Take-away and prepared dishes", window::prepare, 4680, 1320, 2760},
        {u"gomeat", u"Meat and delicatessen", window::meat, 4680, 2520, 2760},
        {u"gofish", u"Fish and seafood", window::fish, 4680, 3720, 2760},
        {u"gosnacks", u"Sweets, nuts and snacks", window::snacks, 240, 5160, 2280},
        {u"gobeverages", u"Beverages and juices", window::bevers, 2760, 5160, 2280},
        // Wider than the two beside it, which its caption needs.
        {u"gocanned", u"Canned, bottled and dried food", window::canned, 5280, 5160, 2400},
    };
    // Every section button is made the same way, and its click leads to section_Click with that
    // button's target.
    for (const EntranceButton &entrance : buttons) {
        QPushButton *button =
            common::makeButton(this, QString::fromUtf16(entrance.control), QString::fromUtf16(entrance.caption));
        common::placeTwips(button, entrance.left, entrance.top, entrance.width, common::buttonHeight);
        // The target is copied out because the buttons array ends with the constructor, and the
        // lambda must keep its own QString for later clicks.
        const QString target = entrance.target;
        connect(button, &QPushButton::clicked, this, [this, target] { section_Click(target); });
    }

    const GoodsPicture pictures[] = {
        {u"fruit", 3120, 1080, 1440, 1020}, {u"bread", 3120, 2280, 1440, 1020}, {u"cheese", 3120, 3480, 1440, 1020},
        {u"sweets", 840, 4260, 1080, 780},  {u"drink", 3360, 4260, 1080, 780},  {u"can", 5880, 4260, 1080, 780},
    };
    // Artwork controls are named goods1 to goods6 in array order.
    int index = 1;
    for (const GoodsPicture &goods : pictures) {
        common::makeArtworkBox(this, u"goods%1"_s.arg(index++), QString::fromUtf16(goods.subject), goods.left,
                               goods.top, goods.width, goods.height);
    }

    // Label1 sits under the bottom row of buttons. Label2 is a tall column down the right-hand
    // edge, aligned to its top-left corner.
    Label1 = common::makeLabel(this, u"Label1"_s);
    Label1->setWordWrap(true);
    common::placeTwips(Label1, 240, 5760, 7320, 600);
    Label2 = common::makeLabel(this, u"Label2"_s);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    common::placeTwips(Label2, 7800, 420, 1680, 6240);
}

// Resets the pointer left busy by the window change, then sets the two explanatory texts.
void Browse1::Form_Load()
{
    common::setNormalPointer();
    Label1->setText(u"Many foods will be found in more than one part of the virtual supermarket,\n"
                    "so finding a food should be easier than it is in real life."_s);
    Label2->setText(u"You can get back to this screen from any section of the virtual supermarket by "
                    "clicking 'Go back'\n\n\n\n"
                    "You will also see a series of buttons down the right-hand side which will let "
                    "you jump from one section to another without returnong to this 'Browse' screen"_s);
}

// Unloads the entrance and opens the chosen section, showing a busy pointer during the change.
void Browse1::section_Click(const QString &target)
{
    windows().moveTo(target, window::browse1, common::Leave::Unload, common::Pointer::Busy);
}

// "Leave" returns to Form1, unloading the entrance the same way the section buttons do.
void Browse1::leave_Click()
{
    windows().moveTo(window::Form1, window::browse1, common::Leave::Unload, common::Pointer::Busy);
}

} // namespace quenby
