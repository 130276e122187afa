// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"
#include "common/ui/padcolumn.h"

namespace quenby {

/// Adding a food by its number: three columns of digit buttons compose the number, "OK"
/// shows the food's name or refuses the number, and "Analyse this food" hands the food to
/// the analysis.
class Addfood : public common::Form {
    Q_OBJECT

public:
    Addfood(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    void OK_Click();
    void Command2_Click();
    void goanalyse_Click();
    void gomain_Click();

private:
    /// One column of the pad: ten options, digit d being option firstOption + d, captioned
    /// with the digit and `zeros` zeros.
    void addColumn(const QString &frameName, int left, int firstOption, int zeros, int width);
    void refuse(const QString &text);

    Shared &m_shared;
    QLabel *Label1;
    common::DigitPad numberPad;
    QPushButton *OK;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QPushButton *Command2;
    QPushButton *goanalyse;
    QPushButton *gomain;
    QLabel *Label5;
    common::PictureBox *Picture1;
};

} // namespace quenby
