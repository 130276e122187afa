// SPDX-License-Identifier: GPL-3.0-or-later
#include "topbar.h"

#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/look.h"

using namespace Qt::StringLiterals;

namespace quenby {

// Creates the label named "topbar" in a 9.75-point sans font with the top-bar colours, fixed at
// the window's top-left corner, 9600 twips wide and 300 high.
QLabel *makeTopBar(QWidget *parent, const QString &text)
{
    QLabel *bar = common::makeLabel(parent, u"topbar"_s, text);
    bar->setFont(common::sansFont(9.75));
    common::setBackColor(bar, common::colour::topBar);
    common::setTextColor(bar, common::colour::topBarText);
    common::placeTwips(bar, 0, 0, 9600, 300);
    return bar;
}

} // namespace quenby
