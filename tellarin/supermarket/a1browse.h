// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

namespace tellarin {

/// The start-up window and main aisle: loads the food table and opens the results files,
/// takes the choice of reference values, then leads to the ten aisles. The window is on the
/// screen first: the load runs right after its first paint, and then the choice of
/// reference values, or what went wrong, appears.
class A1browse : public common::Form {
    Q_OBJECT

public:
    A1browse(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    /// Option1, Option2..., one for each set of reference values.
    void Option_Click(ReferenceSet set);
    void Command1_Click();
    void end_Click();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    /// The load of the Load handler, run once, after the first paint or before the first
    /// click that needs it, whichever comes first.
    void runStartupLoadOnce();
    void showStartupFailure(const QString &why);

    Shared &m_shared;
    QGroupBox *Frame1;
    QList<QRadioButton *> Option;
    QPushButton *Command1;
    QLabel *Label1;
    QLabel *startupfailure;
    QList<QWidget *> aisleControls;
    enum class Load { NotArmed, Armed, Queued, Done };
    Load m_load = Load::NotArmed;
};

} // namespace tellarin
