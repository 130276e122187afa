// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"
#include "common/ui/padcolumn.h"

#include <memory>

namespace quenby {

/// Converts a height in feet and inches, or a weight in stones and pounds or in pounds, to
/// metric units on digit pads and stores it in the person record. It opens over the person
/// window, which stays in view beneath it.
class Convert : public common::Form {
    Q_OBJECT

public:
    Convert(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    void Command1_Click();
    void Command4_Click();
    void Command5_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void Command7_Click();

private:
    void createChoice();
    void createFeetPad();
    void createStonesPad();
    void createPoundsPad();
    void clearStonesPad();
    void openPad(QGroupBox *pad);
    void showResult(QGroupBox *pad);

    Shared &m_shared;

    QGroupBox *Frame1;
    QPushButton *Command1;
    QPushButton *Command4;
    QPushButton *Command5;
    QPushButton *Command7;
    common::PictureBox *Picture5;
    common::PictureBox *Picture1;
    QGroupBox *Frame2;
    QPushButton *Command2;
    QGroupBox *Frame4;
    QPushButton *Command3;
    QGroupBox *Frame8;
    QPushButton *Command6;

    std::unique_ptr<common::PadColumn> feetColumn;
    std::unique_ptr<common::PadColumn> inchesColumn;
    common::DigitPad stonesPad;
    // The pounds beside the stones.
    std::unique_ptr<common::PadColumn> poundsColumn;
    common::DigitPad poundsPad;

    // The values of the feet and inches pad and of the pounds beside the stones.
    int feet = 0;
    int inches = 0;
    int stonepounds = 0;
};

} // namespace quenby
