// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "energybalance.h"

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

#include <array>
#include <optional>

namespace quenby {

/// The energy-balance study: up to nine weeks, each at a chosen fraction of the energy
/// requirement, with the weight at the end of each week in a table and day by day on a graph.
class Varyen : public common::Form {
    Q_OBJECT

public:
    Varyen(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    /// Option1 to Option12: the intake of the next week.
    void intake_Click(int option);
    void Command2_Click();
    void anotherweek_Click();
    void newexpt_Click();
    void printit_Click();
    void godiary_Click();
    void goperson_Click();
    void gomain_Click();

private:
    void createControls();
    void startExperiment();
    void leaveFor(const QString &target);

    Shared &m_shared;

    QLabel *Label1;
    QLabel *Label2;
    QGroupBox *Frame1;
    std::array<QRadioButton *, 12> options {};
    QPushButton *Command2;
    common::PictureBox *Picture1;
    common::PictureBox *Picture3;
    common::PictureBox *Picture2;
    QPushButton *anotherweek;
    QPushButton *printit;
    QPushButton *newexpt;
    QPushButton *godiary;
    QPushButton *goperson;
    QPushButton *gomain;
    QLabel *savefailure;
    QLabel *weightstop;

    std::optional<WeightSimulation> simulation;
    double intakefactor = 1;
};

} // namespace quenby
