// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

namespace quenby {

/// The entrance of the supermarket: a button for each of the nine sections and "Leave"
/// back to the main window.
class Browse1 : public common::Form {
    Q_OBJECT

public:
    Browse1(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    void section_Click(const QString &target);
    void leave_Click();

private:
    Shared &m_shared;
    QLabel *Label1;
    QLabel *Label2;
};

} // namespace quenby
