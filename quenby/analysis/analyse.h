// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"
#include "common/ui/padcolumn.h"

namespace quenby {

/// The analysis of a portion of one food: the food is picked from a shelf's list (or was
/// chosen by number), an amount is taken from the average serving or a pad of digits, the
/// nutrients of that portion are shown against the food-labelling reference, and the food
/// may be added to one of four meals.
class Analyse : public common::Form {
    Q_OBJECT

public:
    Analyse(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    void List1_Click();
    void foodOK_Click();
    void another_Click();
    void useaverage_Click();
    void enterserv_Click();
    void Command3_Click();
    void noamount_Click();
    void yesamount_Click();
    /// "meal 1" to "meal 4", or 0 for Option5, "Do not add this food".
    void mealOption_Click(int meal);
    void addtomeal_Click();
    void gomain_Click();
    void browse_Click();
    void addafood_Click();
    void seetotal_Click();

private:
    void createChoiceOfFood();
    void createChoiceOfAmount();
    void createAmountPad();
    /// One column of the pad: ten options, digit d being option firstOption + d, captioned
    /// with the digit and `zeros` zeros.
    void addPadColumn(const QString &frameName, int left, int width, int firstOption, int zeros);
    void createAnalysis();
    void createWaysOut();
    void listShelf();
    void offerAmount();
    void placeAmountChoice();
    void confirmAmount();
    void resetPad();
    void saveFoodResults();

    Shared &m_shared;

    QLabel *Label1;
    common::ListBox *List1;
    QPushButton *foodOK;
    QPushButton *another;
    QGroupBox *Frame1;
    QPushButton *useaverage;
    QPushButton *enterserv;
    QGroupBox *Frame3;
    // Option16 "1000" alone, then the hundreds, the tens and the units.
    common::DigitPad amountPad;
    QPushButton *Command3;
    QLabel *Label2;
    QPushButton *yesamount;
    QPushButton *noamount;
    common::PictureBox *Picture1;
    common::PictureBox *Picture2;
    QGroupBox *Frame2;
    QPushButton *addtomeal;
    QLabel *savemessage;
    QPushButton *seetotal;
    QPushButton *addafood;
    QPushButton *browse;
    QPushButton *gomain;

    // The chosen food's serving words and its average serving (-1 when it has none).
    common::Value servingdesc;
    common::Value servingweight;
};

} // namespace quenby
