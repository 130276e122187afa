#pragma once

#include "tellarin/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"
#include "common/ui/padcolumn.h"

#include <array>
#include <memory>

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
    /// One column of the amount pad, in Frame2: its option at place p sets the value to
    /// p * step, and shows it with captionWidth digits.
    std::unique_ptr<common::PadColumn> makePad(const QString &frameName, int left, const QList<int> &numbers, int zeros,
                                               int &value);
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
    std::array<std::unique_ptr<common::PadColumn>, 4> pads;
    QPushButton *thisamount;
    ShortcutsPanel *Frame11;
};

} // namespace tellarin
