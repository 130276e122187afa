#pragma once

#include "quenby/shared.h"

#include "common/ui/form.h"
#include "common/ui/randomsource.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace common {
class PictureBox;
}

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
    /// One pad: its options, option first + d storing d, in a frame of Frame1.
    template<std::size_t N>
    std::array<QRadioButton *, N> makePad(const QString &frameName, int left, int width, int firstOption,
                                          int places, int &digit);
    void printWeekRow();
    void leaveForPerson();

    Shared &m_shared;
    common::RandomSource m_random;

    QLabel *Label1;
    QLabel *Label2;
    common::PictureBox *Picture9;
    QPushButton *Command2;
    QGroupBox *Frame1;
    std::array<QRadioButton *, 3> hundreds;
    std::array<QRadioButton *, 10> tens;
    std::array<QRadioButton *, 10> units;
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
