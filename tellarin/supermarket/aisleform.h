// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "aisles.h"

#include "tellarin/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

namespace tellarin {

class ShortcutsPanel;

/// One aisle of the supermarket: a heading, a grid of shelf buttons with pictures, the
/// shortcuts panel and "end". The ten aisle windows differ only in their Aisle.
class AisleForm : public common::Form {
    Q_OBJECT

public:
    AisleForm(Shared &shared, common::WindowRegistry &windows, const Aisle &aisle);

    void Form_Load() override;
    void shelfButton_Click(int shelfCode);
    void end_Click();

private:
    Shared &m_shared;
    const Aisle &m_aisle;
    QLabel *Label1;
    ShortcutsPanel *shortcuts;
};

} // namespace tellarin
