// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "personsummary.h"

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"
#include "common/ui/padcolumn.h"

#include <array>

namespace quenby {

/// The person under study: the summary with the body mass index and the range expected,
/// the pads that change the person, and the ways on to the energy and protein studies.
class Person : public common::Form {
    Q_OBJECT

public:
    Person(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    void studythis_Click();
    void changepers_Click();
    void Command2_Click();
    void goactiv_Click();
    void usekJ_Click();
    void usekcal_Click();
    void convertit_Click();
    void goprot_Click();
    void gomain_Click();
    /// Option1 to Option4: girl, boy, woman, man.
    void persontype_Click(int option);

private:
    void createSummary();
    void createButtons();
    void createPads();
    void createPictures();
    void showSummary(SummaryForm form);
    void chooseUnit(EnergyUnit energyunit);
    static QString noWeight();
    void refuse(const QString &text);
    double bmrOfRecord() const;
    QString energyStudyRefusal(double bmr) const;

    Shared &m_shared;

    common::PictureBox *Picture10;
    common::PictureBox *Picture1;
    QPushButton *changepers;
    QPushButton *studythis;
    QPushButton *gomain;
    QPushButton *goactiv;
    QPushButton *goprot;
    QPushButton *usekcal;
    QPushButton *usekJ;
    common::PictureBox *Picture2;
    QPushButton *convertit;
    QGroupBox *Frame1;
    QGroupBox *Frame2;
    QGroupBox *Frame3;
    QGroupBox *Frame4;
    QPushButton *Command2;
    common::PictureBox *Picture7;
    common::PictureBox *Picture3;
    common::PictureBox *Picture4;
    common::PictureBox *Picture8;
    common::PictureBox *Picture9;
    QLabel *refusal;

    std::array<QRadioButton *, 4> persontypes {};
    common::DigitPad agePad;
    common::DigitPad heightPad;
    common::DigitPad weightPad;
    // The record's weight as the edit mode found it.
    double weightAtEdit = 0;
};

} // namespace quenby
