// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the run on the main window: closing the results files, the print choice and
// the printout.

#include "form1.h"

#include "printout.h"

#include "quenby/windownames.h"

#include "common/ui/deviceprinter.h"
#include "common/ui/inputdialog.h"
#include "common/ui/mousepointer.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace quenby {

void Form1::Command1_Click()
{
    // A second run has no results of its own to print.
    if (m_startRefused) {
        windows().endProgram();
        return;
    }
    const bool textSaved = m_shared.resultsFile.close();
    const bool exportSaved = m_shared.exportFile.close();
    Picture7->hide();
    Picture1->hide();
    Frame3->show();
    Command1->hide();
    for (QPushButton *button : {gobrowse, addbyno, goactivity, goprotreq, goprotq, gosources})
        button->hide();
    if (!textSaved || !exportSaved) {
        // What was written before the failure is in the files; say what went wrong.
        for (const common::ResultsFile *file : {&m_shared.resultsFile, &m_shared.exportFile})
            if (file->failed())
                Picture8->line(u"  Not everything could be saved: ", file->errorString());
    }
}

void Form1::printOption_Click(PrintChoice choice)
{
    printchoice = choice;
    Command2->show();
}

void Form1::Picture3_Click()
{
    printOption_Click(PrintChoice::nothing);
    // The frame shows the choice that the picture made.
    const QSignalBlocker blocker(Option8);
    Option8->setChecked(true);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture3 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Picture3_Click();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void Form1::Command2_Click()
{
    const common::BusyPointerGuard busy;
    if (printchoice != PrintChoice::nothing) {
        Frame3->hide();
        printAndReport();
    }
    windows().endProgram();
}

void Form1::printAndReport()
{
    // Ended before the data load: there is nothing saved to print.
    if (m_shared.txtpath.isEmpty() || !QFileInfo::exists(m_shared.txtpath))
        return;
    std::unique_ptr<common::ReportPrinter> printer;
    if (m_shared.openPrinter)
        printer = m_shared.openPrinter();
    if (!printer)
        return;
    const auto tellPrintFailure = [this](const QString &why) {
        tellUser(u"printfailure"_s,
                 u"The saved results could not be printed: %1\n\nThey are kept in %2."_s.arg(
                     why, QDir::toNativeSeparators(m_shared.txtpath)));
    };
    if (!printer->isOpen()) {
        tellPrintFailure(printer->errorString());
        return;
    }
    printer->setFont(u"courier"_s, 10);

    common::setNormalPointer();
    const QString name = common::inputBox(this, u"Please enter your name to identify your printout"_s, programTitle,
                                          QString(), 500, 2800);
    common::setBusyPointer();
    Picture6->show();

    QString failure;
    try {
        common::FieldReader results(m_shared.txtpath);
        printSavedResults(results, printchoice, name, *printer);
    } catch (const common::DataFileError &error) {
        failure = error.message();
    }
    if (!printer->finish() && failure.isEmpty())
        failure = printer->errorString();

    if (!failure.isEmpty()) {
        tellPrintFailure(failure);
        return;
    }
    if (printer->printsToFile()) {
        common::setNormalPointer();
        common::showPrintoutFile(this, programTitle, printer->destination());
    }
}

void Form1::tellUser(const QString &objectName, const QString &text)
{
    common::setNormalPointer();
    QMessageBox box(QMessageBox::Warning, programTitle, text, QMessageBox::Ok, this);
    box.setObjectName(objectName);
    box.exec();
}

} // namespace quenby
