// SPDX-License-Identifier: GPL-3.0-or-later
#include "aisleform.h"

#include "shortcutspanel.h"

#include "tellarin/windownames.h"

#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"
#include "common/ui/picturebutton.h"
#include "common/ui/windowregistry.h"

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// The grid of shelf buttons, in twips.
constexpr int gridLeft = 240;
// Shelf rows and columns count from 1. Column 3, row 2 lands at left 240 + 2 × 3600 = 7440 and top
// 720 + 1 × 1680 = 2400.
constexpr int gridTop = 720;
constexpr int columnWidth = 3600;
constexpr int rowHeight = 1680;
constexpr int pictureHeight = 1080;
constexpr int buttonWidth = 3240;

} // namespace

// m_aisle is kept by reference. That is valid because each Aisle lives in the static vector of
// aisles().
AisleForm::AisleForm(Shared &shared, common::WindowRegistry &windows, const Aisle &aisle)
    : Form(windows, aisle.window, programTitle), m_shared(shared), m_aisle(aisle)
{
    Label1 = common::makeLabel(this, u"Label1"_s, aisle.heading);
    common::setTextColor(Label1, common::colour::heading);
    common::setBold(Label1);
    common::placeTwips(Label1, gridLeft, 240, 11000, 375);

    for (const ShelfButton &shelf : aisle.buttons) {
        // Positions come from each button's column and row, not its place in the list, so an aisle
        // can leave gaps in its grid.
        const int left = gridLeft + (shelf.column - 1) * columnWidth;
        const int top = gridTop + (shelf.row - 1) * rowHeight;
        QPushButton *button = common::makePictureButton(this, shelf.control, shelf.caption, shelf.picture, left, top,
                                                        buttonWidth, pictureHeight, common::buttonHeight)
                                  .button;
        // The shelf code is copied into the lambda so that each button carries its own shelf.
        const int code = shelf.shelfCode;
        connect(button, &QPushButton::clicked, this, [this, code] { shelfButton_Click(code); });
    }

    common::makeArtworkBox(this, u"cornerpicture"_s, u"cart"_s, 11760, 120, 2415, 1455);

    // The panel gets the registry, this aisle's window name and the Aisle's ownShortcut.
    shortcuts = new ShortcutsPanel(this, windows, aisle.window, aisle.ownShortcut);
    shortcuts->move(common::twipsRect(11400, 1800, 0, 0).topLeft());

    QPushButton *end = common::makeButtonAt(this, u"end"_s, u"end"_s, 12600, 10560, 1215);
    common::markWayOut(end);
    connect(end, &QPushButton::clicked, this, &AisleForm::end_Click);
}

void AisleForm::Form_Load()
{
    // Each load records this aisle's name in the shared walk.
    m_shared.walk.aislename = m_aisle.aislename;
}

void AisleForm::shelfButton_Click(int shelfCode)
{
    // The code is narrowed to qint16; every code in aisles() is below 100. It is stored before the
    // move, and the aisle is unloaded on the way to the selection window.
    m_shared.walk.shelfcode = qint16(shelfCode);
    windows().moveTo(window::xselection, m_aisle.window, common::Leave::Unload);
}

void AisleForm::end_Click()
{
    // Unlike a shelf click, "end" leaves the aisle loaded.
    windows().moveTo(window::zendform, m_aisle.window, common::Leave::Stay);
}

} // namespace tellarin
