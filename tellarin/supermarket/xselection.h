// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"
#include "common/ui/padcolumn.h"

namespace tellarin {

class ShortcutsPanel;

/// The shelf window: lists the foods of the chosen shelf, takes the choice of a food and
/// of an amount, and hands the current food to the analysis.
class Xselection : public common::Form {
    Q_OBJECT

public:
    Xselection(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    void List1_Click();
    void thisfood_Click();
    void serving_Click();
    void thisamount_Click();
    void avserving_Click();
    void end_Click();

private:
    /// One column of the amount pad, in Frame2: its option at place p is the digit p,
    /// captioned with the digit and `zeros` zeros.
    void addPadColumn(const QString &frameName, int left, const QList<int> &numbers, int zeros);
    void handOver();

    Shared &m_shared;
    common::PictureBox *Picture1;
    common::ListBox *List1;
    common::PictureBox *Picture2;
    QPushButton *thisfood;
    QPushButton *avserving;
    QPushButton *serving;
    QGroupBox *Frame2;
    // The thousands, the hundreds, the tens and the units.
    common::DigitPad amountPad;
    QPushButton *thisamount;
    ShortcutsPanel *Frame11;
};

} // namespace tellarin
