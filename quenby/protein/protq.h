// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

namespace quenby {

/// Protein quality: one food from each of two lists, each scored by its essential amino
/// acids with a bar chart, and the mixture of both servings scored the same way.
class Protq : public common::Form {
    Q_OBJECT

public:
    Protq(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    void List1_Click();
    void List2_Click();
    void printit_Click();
    void gotheroy_Click();
    void gomain_Click();

private:
    void createTexts();
    void createFoods();
    void createButtons();
    /// Chooses the food of the list's selected text as food 1 or 2 and shows it, then the
    /// mixture when the other food has protein.
    void choose(int which, common::ListBox *list);
    void showMixture();

    Shared &m_shared;

    QLabel *Label1;
    common::PictureBox *Picture8;
    common::PictureBox *Picture7;
    common::ListBox *List1;
    common::ListBox *List2;
    common::PictureBox *Picture1;
    common::PictureBox *Picture2;
    common::PictureBox *Picture4;
    common::PictureBox *Picture5;
    common::PictureBox *Picture3;
    common::PictureBox *Picture6;
    QPushButton *printit;
    QPushButton *gotheroy;
    QPushButton *gomain;
    QLabel *saveerror;
};

} // namespace quenby
