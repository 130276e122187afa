// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

namespace quenby {

/// The theory page of protein quality: amino acid scores and complementation.
class Protq1 : public common::Form {
    Q_OBJECT

public:
    // Takes no Shared, because the page shows only fixed text.
    explicit Protq1(common::WindowRegistry &windows);

    // Fills every box with its fixed lines.
    void Form_Load() override;
    void Command2_Click();

private:
    // Creates a child box placed in twips, as high as the given number of bold-font lines.
    common::PictureBox *textBox(const QString &name, int left, int top, int width, int lines);
    // Static because the height depends only on the bold font's metrics and no member.
    static int boxHeight(int lines);

    common::PictureBox *Picture1;
    common::PictureBox *Picture2;
    common::PictureBox *Picture3;
    common::PictureBox *Picture5;
    common::PictureBox *Picture6;
    common::PictureBox *Picture7;
    common::PictureBox *Picture8;
    common::PictureBox *Picture9;
    common::PictureBox *Picture10;
    QPushButton *Command2;
};

} // namespace quenby
