// SPDX-License-Identifier: GPL-3.0-or-later
#include "outsidecontrols.h"

#include <QWidget>

namespace common {

bool liesOutsideItsFrame(const QWidget &control)
{
    const QWidget *frame = control.parentWidget();
    return frame && !control.isWindow() && !frame->rect().intersects(control.geometry());
}

void withdrawControlsOutsideTheirFrames(QWidget *root)
{
    const QList<QWidget *> controls = root->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // The controls right on the root are within reach of its scroll bars.
        if (control->parentWidget() == root || control->focusPolicy() == Qt::NoFocus)
            continue;
        if (liesOutsideItsFrame(*control)) {
            control->hide();
            control->setFocusPolicy(Qt::NoFocus);
        }
    }
}

} // namespace common
