// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcutspanel.h"

#include "tellarin/windownames.h"

#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"
#include "common/ui/windowregistry.h"

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// One button of the panel: its control name, its caption and the window it leads to. The target is
// held by reference, so the loop copies it before a click handler keeps it.
struct Shortcut {
    const char16_t *control;
    const char16_t *caption;
    const QString &target;
};

} // namespace

ShortcutsPanel::ShortcutsPanel(QWidget *parent, common::WindowRegistry &windows, const QString &ownWindow,
                               const QString &hiddenButton)
    : QGroupBox(parent), m_windows(windows), m_ownWindow(ownWindow)
{
    setObjectName(u"Frame11"_s);
    setTitle(u"shortcuts"_s);
    common::setBackColor(this, common::colour::choiceFrame);

    // The order of this array is the order of the buttons from top to bottom.
    const Shortcut shortcuts[] = {
        {u"Command20", u"main aisle", window::a1browse},
        {u"Command21", u"greengrocery", window::greengroceryform},
        {u"Command22", u"bakery and cereals", window::bakeryform},
        {u"Command23", u"dairy, oils and fats", window::dairyform},
        {u"Command24", u"meat and poultry", window::meatform},
        {u"Command28", u"fish and seafood", window::fishform},
        {u"Command29", u"canned and frozen", window::cannedform},
        {u"Command25", u"condiments and sauces", window::sauceform},
        {u"Command26", u"snacks", window::snackform},
        {u"Command27", u"beverages", window::beverform},
        {u"Command30", u"food court restaurants", window::foodcourtform},
    };
    // Buttons start 300 twips down and step 435 each, so eleven buttons leave top at 300 + 11 ×
    // 435 = 5085, and the frame gets 5085 + 120 = 5205 twips of height.
    int top = 300;
    for (const Shortcut &s : shortcuts) {
        const QString name = QString::fromUtf16(s.control);
        QPushButton *b = common::makeButtonAt(this, name, QString::fromUtf16(s.caption), 120, top, 2775);
        // Each leaves the window for another aisle: after the window's own controls.
        common::markWayOut(b);
        // The step comes before the hidden check, so a hidden button still takes up its row.
        top += 435;
        // The own aisle's button keeps its place as a gap.
        if (name == hiddenButton) {
            b->hide();
            continue;
        }
        // A copy, so the handler owns its window name.
        const QString target = s.target;
        // A click shows the target window and unloads the window the panel stands on.
        connect(b, &QPushButton::clicked, this,
                [this, target] { m_windows.moveTo(target, m_ownWindow, common::Leave::Unload); });
    }
    // The width of 3015 twips is the button's left of 120, plus its width of 2775, plus the same
    // 120 on the right.
    resize(common::twipsToPixels(3015), common::twipsToPixels(top + 120));
}

} // namespace tellarin
