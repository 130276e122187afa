// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/shared.h"

#include "common/text/reportprinter.h"
#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

#include <memory>

namespace tellarin {

/// The end window: closes the saved summaries, exports the meals, then prints the saved
/// summaries or not, and ends the program. Once loaded it takes all input.
class Zendform : public common::Form {
    Q_OBJECT

public:
    Zendform(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;
    void Command1_Click();
    void end_Click();

protected:
    /// The close box ends the program without printing.
    void closeEvent(QCloseEvent *event) override;

private:
    void tellWhereTheExportLies();
    QString closeSummariesFile();
    QString writeExport();
    bool print(const QString &name);
    void showPrintFailure(const QString &message);
    void endTheProgram();

    Shared &m_shared;
    std::unique_ptr<common::ReportPrinter> printer;
    common::PictureBox *Picture1;
    QPushButton *Command1;
    QLabel *endmessage;
};

} // namespace tellarin
