// SPDX-License-Identifier: GPL-3.0-or-later
#include "sectionform.h"

#include "topbar.h"

#include "quenby/windownames.h"

#include "common/ui/artworkbox.h"
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/mousepointer.h"
#include "common/ui/picturebox.h"
#include "common/ui/picturebutton.h"
#include "common/ui/windowregistry.h"

#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

// The grid of shelf buttons, in twips.
constexpr int gridLeft = 240;
constexpr int gridTop = 900;
// Rows share 5880 twips but none is taller than 1920. Three rows give min(1920, 5880 / 3 = 1960) =
// 1920, and five give 1176.
constexpr int gridHeight = 5880;
// Columns are 2460 apart while buttons are 2280 wide, leaving 180 between them. Column 2 starts at
// 240 + 2460 = 2700.
constexpr int columnWidth = 2460;
constexpr int buttonWidth = 2280;
constexpr int tallestRow = 1920;

// The navigation frame down the right edge.
constexpr int frameLeft = 7680;
constexpr int frameTop = 420;
constexpr int frameWidth = 1800;
// Each navigation button sits 420 below the one before, starting 300 inside the frame.
constexpr int navigationPitch = 420;

} // namespace

// m_section is kept by reference, and the shelf lambdas point into it, so the Section must outlive
// the form.
SectionForm::SectionForm(Shared &shared, common::WindowRegistry &windows, const Section &section)
    : Form(windows, section.window, section.title), m_shared(shared), m_section(section)
{
    makeTopBar(this, section.topBar);

    QPushButton *goback = common::makeButton(this, u"goback"_s, u"Go back"_s);
    common::markWayOut(goback);
    common::setBold(goback);
    common::placeTwips(goback, 3000, 420, 1455, common::buttonHeight);
    connect(goback, &QPushButton::clicked, this, &SectionForm::goback_Click);

    createShelves();
    createNavigation();

    // The corner picture sits below the navigation frame, with the frame's left edge and width.
    common::makeArtworkBox(this, u"cornerpicture"_s, section.picture, frameLeft, 5040, frameWidth, 1740);
}

void SectionForm::createShelves()
{
    // rows starts at 1, so a section without shelves never divides by zero.
    int rows = 1;
    for (const ShelfButton &shelf : m_section.shelves)
        rows = std::max(rows, shelf.row);
    const int rowHeight = std::min(tallestRow, gridHeight / rows);
    // The picture gets what is left of the row after the button height and 120 twips of space.
    const int pictureHeight = rowHeight - common::buttonHeight - 120;

    for (const ShelfButton &shelf : m_section.shelves) {
        const int left = gridLeft + (shelf.column - 1) * columnWidth;
        const int top = gridTop + (shelf.row - 1) * rowHeight;
        const common::PictureButton made =
            common::makePictureButton(this, shelf.control, shelf.caption, shelf.picture, left, top, buttonWidth,
                                      pictureHeight, common::buttonHeight);
        // The lambda holds a reference to the shelf inside m_section, so it is valid only as long
        // as the Section is.
        connect(made.button, &QPushButton::clicked, this, [this, &shelf] { shelf_Click(shelf); });
        // The button and its picture are stored by control name, so Form_Load can hide both
        // together.
        m_shelves[shelf.control] = {made.button, made.picture};
    }
}

void SectionForm::createNavigation()
{
    QGroupBox *frame = common::makeFrame(this, u"navigation"_s, u"     Click to go to"_s, common::colour::yellow);
    const int count = int(m_section.navigation.size());
    // The height is sized for every listed name. The nine names that each section lists give 300 +
    // 9 × 420 + 60 = 4140.
    common::placeTwips(frame, frameLeft, frameTop, frameWidth, 300 + count * navigationPitch + 60);
    int index = 0;
    for (const QString &control : m_section.navigation) {
        // A name with no entry in navigationButtons gets no button and takes no slot, because
        // index counts only the buttons placed.
        const NavigationButton *navigation = findNavigationButton(control);
        if (!navigation)
            continue;
        QPushButton *button = common::makeButton(frame, navigation->control, navigation->caption);
        common::markWayOut(button);
        if (navigation->target == window::browse1)
            common::setBold(button);
        common::placeTwips(button, 120, 300 + index * navigationPitch, frameWidth - 240, common::buttonHeight);
        // navigation points into a function-local static vector that is never changed, so the
        // pointer stays valid.
        connect(button, &QPushButton::clicked, this, [this, navigation] { navigation_Click(*navigation); });
        ++index;
    }
}

void SectionForm::Form_Load()
{
    common::setNormalPointer();
    // Only the take-away window under the 470-food database hides shelves. The remaining buttons
    // keep their grid places.
    if (m_section.window == window::prepare && databaseOfCount(m_shared.foodcount) == Database::foods470) {
        // The 470-food database has none of the take-away chains.
        for (const char16_t *chain : {u"BK", u"McD", u"KFC"}) {
            const auto found = m_shelves.find(QString::fromUtf16(chain));
            if (found == m_shelves.end())
                continue;
            // first is the shelf button and second is its picture.
            found->second.first->hide();
            found->second.second->hide();
        }
    }
}

void SectionForm::shelf_Click(const ShelfButton &shelf)
{
    const common::BusyPointerGuard busy;
    // The analysis window reads both when it loads.
    m_shared.shelfcode = qint16(shelf.shelfCode);
    // shelfName gives an empty string for a code outside 1 to shelfCount.
    m_shared.shelfname = shelfName(shelf.shelfCode);
    // This window is unloaded as the analysis window takes over, with the busy pointer showing.
    windows().moveTo(window::analyse, m_section.window, common::Leave::Unload, common::Pointer::Busy);
}

void SectionForm::goback_Click()
{
    windows().moveTo(window::browse1, m_section.window, common::Leave::Unload, common::Pointer::Busy);
}

void SectionForm::navigation_Click(const NavigationButton &button)
{
    // The beverages window's own button keeps it shown.
    if (button.target == m_section.window)
        return;
    // Every other target unloads this window in the same way as "Go back" and shelf clicks do.
    windows().moveTo(button.target, m_section.window, common::Leave::Unload, common::Pointer::Busy);
}

} // namespace quenby
