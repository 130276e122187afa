// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

class QTimer;

namespace quenby {

/// The theory page of nitrogen balance: texts beside a diagram of the body's protein
/// pools, where four arrows take turns round the point between body protein and amino
/// acids to show the turnover of protein.
class Nbal : public common::Form {
    Q_OBJECT

public:
    Nbal(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    void Timer11_Timer();
    void Timer12_Timer();
    void Timer13_Timer();
    void Timer14_Timer();
    void goback_Click();

private:
    void createTextBoxes();
    void createDiagram();
    /// Label7, over the foot of the diagram's line.
    void createSummary();
    void printTextBoxes();
    /// One step of the turnover: the previous arrow hidden, this one shown, the next timer armed.
    void turn(QLabel *previous, QLabel *current, QTimer *own, QTimer *next);

    Shared &m_shared;

    common::PictureBox *Picture1;
    common::PictureBox *Picture3;
    common::PictureBox *Picture4;
    common::PictureBox *Picture2;
    common::PictureBox *Picture5;
    common::PictureBox *Picture6;
    common::PictureBox *Picture7;
    common::PictureBox *Picture8;
    common::PictureBox *Picture9;
    QLabel *Label7;
    QLabel *Label15;
    QLabel *Label16;
    QLabel *Label17;
    QLabel *Label18;
    QTimer *Timer11;
    QTimer *Timer12;
    QTimer *Timer13;
    QTimer *Timer14;
    QPushButton *goback;
};

} // namespace quenby
