// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mealsection.h"
#include "populationgroups.h"

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

#include <array>
#include <optional>

namespace quenby {

/// The analysis of a meal, or of the total to date, against the reference intakes of a
/// population group; the analysis shown can be saved for the printout.
class Seemeal : public common::Form {
    Q_OBJECT

public:
    Seemeal(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    /// Option5..Option8 choose meal 1..4, Option9 the total to date (totalToDate).
    void mealOption_Click(int meal);
    void choosemeal_Click();
    void groupOption_Click(const PopulationGroup &group);
    void Command2_Click();
    void printthis_Click();
    void repeatcompar_Click();
    void addafood_Click();
    void browse_Click();
    void gomain_Click();

private:
    void createMealChoice();
    void createGroupChoice();
    void createResults();
    void settleMeal();
    void showMealLabel();

    Shared &m_shared;

    QGroupBox *Frame2;
    std::array<QRadioButton *, totalToDate + 1> mealOptions {}; // the meals and the total, by mealno
    QPushButton *choosemeal;
    QGroupBox *Frame1;
    QRadioButton *labelGroupOption = nullptr;
    QPushButton *Command2;
    QLabel *Label1;
    QLabel *Label2;
    common::PictureBox *Picture1;
    common::PictureBox *Picture2;
    QPushButton *printthis;
    QPushButton *addafood;
    QPushButton *browse;
    QPushButton *repeatcompar;
    QPushButton *gomain;
    QLabel *savemessage;

    // The analysis on screen, which "Save these results to print" writes.
    std::optional<MealAnalysis> m_shown;
};

} // namespace quenby
