// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

#include <array>

namespace tellarin {

class ShortcutsPanel;

/// The meal summary window: the totals of one meal against the reference values, which
/// the user may save for the printout.
class Ymeals : public common::Form {
    Q_OBJECT

public:
    Ymeals(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    /// "see meal k", k = 1..4.
    void Option_Click(int meal);
    void Command1_Click();
    void seemeals_Click();
    void savethese_Click();
    void end_Click();

    /// The meal summarised, 1..4 (0 until one is picked), and the number of its foods that
    /// the summary sums and a save lists.
    int mealno = 0;
    int summarycount = 0;

private:
    void offerMeals();
    void clearMealChoice();
    void clearTotals();
    void showSaveMessage(const QString &message);

    Shared &m_shared;
    common::PictureBox *Picture1;
    common::PictureBox *Picture2;
    common::PictureBox *Picture3;
    common::PictureBox *Picture4;
    common::PictureBox *Picture5;
    QGroupBox *Frame1;
    PerMeal<QRadioButton *> Option {}; // Option[1]..Option[4]
    QPushButton *Command1;
    QPushButton *savethese;
    QPushButton *seemeals;
    QLabel *savemessage;
    ShortcutsPanel *Frame11;
    /// The running totals of the summary shown, by column.
    ColumnValues mealsums;
};

} // namespace tellarin
