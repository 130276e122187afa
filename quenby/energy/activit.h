// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"
#include "common/ui/padcolumn.h"

#include <array>
#include <memory>

namespace quenby {

/// The activity diary: the time and energy of the day's seven activity classes, the total
/// energy expenditure and the PAL, the pie of the day, examples of each class, the saving
/// of the diary section and the way on to the energy-balance simulation.
class Activit : public common::Form {
    Q_OBJECT

public:
    Activit(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    /// tim2 to tim7: open the entry panel for class k.
    void tim_Click(int k);
    void settime_Click();
    void Command2_Click();
    void Command1_Click();
    /// parex1 to parex7: the examples of class k.
    void parex_Click(int k);
    void Command3_Click();
    void printit_Click();
    void govaryfood_Click();
    void gomain_Click();

signals:
    /// The refusal of an entry that would overfill the day sounded the beep.
    void beeped();

private:
    void createRows();
    void createResults();
    void createEntryPanel();
    void createRefusals();
    void createExamples();
    void createButtons();
    void showDiary();
    void setHighlight(int k, const QColor &colour);
    void clearHighlights();
    void closeExamples();
    void showEntryButtons();
    void showResultLabels(bool visible);
    void refuse(common::PictureBox *box);

    Shared &m_shared;

    QLabel *Label23;
    // Indexed by class, 1..7 (0 unused).
    std::array<QLabel *, 8> classLabels {};
    std::array<QLabel *, 8> timeLabels {};
    std::array<QLabel *, 8> energyLabels {};
    std::array<QPushButton *, 8> parex {};
    std::array<QPushButton *, 8> tim {};
    QLabel *Label24;
    QLabel *Label25;
    QLabel *Label26;
    QLabel *Label27;
    QLabel *Label28;
    QLabel *Label29;
    common::PictureBox *Picture1;
    common::PictureBox *Picture11;
    QGroupBox *Frame1;
    common::DigitPad hoursPad;
    std::unique_ptr<common::PadColumn> minutesColumn;
    QPushButton *settime;
    common::PictureBox *Picture2;
    QPushButton *Command2;
    common::PictureBox *Picture3;
    QPushButton *Command1;
    QLabel *Label15;
    QPushButton *Command3;
    std::array<common::PictureBox *, 8> examplePictures {}; // Picture4..Picture10 by class
    QPushButton *govaryfood;
    QPushButton *printit;
    QPushButton *gomain;
    QLabel *savefailure;

    // The entry being made.
    int entryclass = 0;
    int entryminutes = 0;
};

} // namespace quenby
