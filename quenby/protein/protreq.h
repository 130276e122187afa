// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"
#include "common/ui/padcolumn.h"
#include "common/ui/randomsource.h"

namespace quenby {

/// The nitrogen balance experiment: week by week the user sets a protein intake on three
/// digit pads and sees the seven daily balances as a table and as bars; the weight falls
/// while protein is lacking.
class Protreq : public common::Form {
    Q_OBJECT

public:
    Protreq(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void goperson_Click();
    void gotheory_Click();
    void gomain_Click();
    void printit_Click();

private:
    void createExplanation();
    void createPads();
    void createResults();
    void createButtons();
    /// One column of the intake pad of count options in a frame of Frame1, option
    /// firstOption + d being the digit d, captioned with d and `zeros` zeros.
    void addPadColumn(const QString &frameName, int left, int width, int firstOption, int count, int zeros);
    void printWeekRow();
    void leaveForPerson();

    Shared &m_shared;
    common::RandomSource m_random;

    QLabel *Label1;
    QLabel *Label2;
    common::PictureBox *Picture9;
    QPushButton *Command2;
    QGroupBox *Frame1;
    // The hundreds, the tens and the units of the week's intake.
    common::DigitPad intakePad;
    QPushButton *Command3;
    common::PictureBox *Picture2;
    common::PictureBox *Picture3;
    common::PictureBox *Picture4;
    QLabel *Label3;
    QLabel *Label4;
    common::PictureBox *Picture1;
    QPushButton *Command4;
    QPushButton *printit;
    QPushButton *Command5;
    QPushButton *goperson;
    QPushButton *gotheory;
    QPushButton *gomain;
    QLabel *saveerror;
};

} // namespace quenby
