// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/choices.h"
#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

namespace quenby {

/// The main window, for the whole run: the introduction, the choice of database and of
/// reference intakes, the data load, the six study buttons, and the end of the run with
/// the choice of what to print.
class Form1 : public common::Form {
    Q_OBJECT

public:
    Form1(Shared &shared, common::WindowRegistry &windows);

    void Form_Load() override;

    // The start-up choices and the data load (form1.cpp).
    /// Option1 chooses the 856-food database, Option2 the 470-food one.
    void databaseOption_Click(Database dbchoice);
    void Command4_Click();
    /// Option3 to Option5: the UK, USA and EU reference intakes.
    void referenceOption_Click(ReferenceSet refset);
    void Command5_Click();

    void gobrowse_Click();
    void addbyno_Click();
    void goactivity_Click();
    void goprotreq_Click();
    void goprotq_Click();
    void gosources_Click();

    // The end of the run (form1end.cpp).
    void Command1_Click();
    /// Option6 to Option8: print all, the meal summaries only, or nothing.
    void printOption_Click(PrintChoice choice);
    void Picture3_Click();
    void Command2_Click();

    PrintChoice printchoice = PrintChoice::unchosen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createIntroduction();
    void createDatabaseChoice();
    void createReferenceChoice();
    void createStudyButtons();
    void createEndControls();
    void printIntroductionTexts();
    void printResultsPlace();
    void showLoadFailure(const QString &heading, const QString &failure);
    /// Another run holds the results folder: this one offers nothing but its end.
    void refuseSecondRun(const QString &folder);
    /// Says at the end where the results files are, or why they are not kept.
    void tellWhatIsKept(bool allSaved);
    void printAndReport();
    void tellUser(const QString &objectName, const QString &text);

    Shared &m_shared;
    bool m_startRefused = false;

    common::PictureBox *Picture5;
    common::PictureBox *Picture3;
    common::PictureBox *Picture2;
    common::PictureBox *Picture7;
    QGroupBox *Frame1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QPushButton *Command4;
    QGroupBox *Frame2;
    QPushButton *Command5;
    common::PictureBox *Picture1;
    QPushButton *goactivity;
    QPushButton *goprotreq;
    QPushButton *goprotq;
    QPushButton *gobrowse;
    QPushButton *addbyno;
    QPushButton *gosources;
    QPushButton *Command1;
    QLabel *Label1;
    common::PictureBox *Picture8;
    QGroupBox *Frame3;
    QRadioButton *Option6;
    QRadioButton *Option7;
    QRadioButton *Option8;
    QPushButton *Command2;
    common::PictureBox *Picture6;
};

} // namespace quenby
