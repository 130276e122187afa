#pragma once

#include "tellarin/shared.h"

#include "common/ui/form.h"

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace common {
class ListBox;
class PictureBox;
} // namespace common

namespace tellarin {

class ShortcutsPanel;

/// The shelf window: lists the foods of the chosen shelf, takes the choice of a food and
/// of an amount, and hands the current food to the analysis.
class Xselection : public common::Form {
    Q_OBJECT

public:
    Xselection(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    void List1_Click();
    void thisfood_Click();
    void serving_Click();
    void thisamount_Click();
    void avserving_Click();
    void end_Click();

    int amountthousands = 0;
    int amounthundreds = 0;
    int amounttens = 0;
    int amountunits = 0;

private:
    /// One column of the amount pad: a frame of options, each setting the pad's value.
    struct Pad {
        QGroupBox *frame = nullptr;
        std::vector<QRadioButton *> options;
    };
    Pad makePad(QWidget *parent, const QString &frameName, int left, int captionWidth,
                const std::vector<std::pair<QString, int>> &options, int &value);
    void selectZeroOptions();
    void handOver();

    Shared &m_shared;
    common::PictureBox *Picture1;
    common::ListBox *List1;
    common::PictureBox *Picture2;
    QPushButton *thisfood;
    QPushButton *avserving;
    QPushButton *serving;
    QGroupBox *Frame2;
    std::array<Pad, 4> pads;
    QPushButton *thisamount;
    ShortcutsPanel *Frame11;
};

} // namespace tellarin
