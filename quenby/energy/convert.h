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
    std::unique_ptr<common::PadColumn> stoneTensColumn;
    std::unique_ptr<common::PadColumn> stoneUnitsColumn;
    std::unique_ptr<common::PadColumn> poundsColumn;
    std::unique_ptr<common::PadColumn> poundHundredsColumn;
    std::unique_ptr<common::PadColumn> poundTensColumn;
    std::unique_ptr<common::PadColumn> poundUnitsColumn;

    // The values of the pads.
    int feet = 0;
    int inches = 0;
    int stonetens = 0;
    int stoneunits = 0;
    int stones = 0;
    int pounds = 0;
    int poundhundreds = 0;
    int poundtens = 0;
    int poundunits = 0;
};

} // namespace quenby
