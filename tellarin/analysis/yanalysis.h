// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

#include <array>
#include <optional>

namespace tellarin {

class ShortcutsPanel;

/// The analysis window: the chosen amount of the current food against the reference
/// values, and the choice of a meal to put it in.
class Yanalysis : public common::Form {
    Q_OBJECT

public:
    Yanalysis(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    /// "Add this food to meal k", k = 1..4.
    void Option_Click(int meal);
    /// "Ignore this food".
    void Option5_Click();
    void Command1_Click();
    void seemeals_Click();
    void end_Click();

    /// The meal the food goes to, 1..4, or 0 for "Ignore this food"; none until chosen.
    std::optional<int> mealno;

private:
    void printHeading();
    void printAnalysis();
    void refuseOption(int meal, const QString &message);
    void showCounts();

    Shared &m_shared;
    common::PictureBox *Picture1;
    common::PictureBox *Picture2;
    common::PictureBox *Picture3;
    common::PictureBox *Picture4;
    common::PictureBox *Picture5;
    QGroupBox *Frame1;
    // Option[1]..Option[4] for the meals, then "Ignore this food".
    std::array<QRadioButton *, numberOfMeals + 2> Option {};
    QPushButton *Command1;
    common::PictureBox *Picture12;
    QLabel *mealmessage;
    QPushButton *seemeals;
    ShortcutsPanel *Frame11;
};

} // namespace tellarin
