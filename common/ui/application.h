// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandline.h"
#include "printservice.h"
#include "windowregistry.h"

#include "common/text/datafolder.h"
#include "common/text/reportprinter.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class QApplication;

namespace common {

/// What both programs set on their application before the first window: the frame style,
/// the light palette (over whatever the desktop's theme gave), the program's name beside
/// window captions and the sans-serif font. The run ends when
/// the program ends it through its window registry, not when no window is visible: the
/// windows hide one another as the user goes from one to the next.
void setUpApplication(QApplication &app, const QString &programTitle);

/// Answers the command line (commandline.h), and unless that ends the program, makes and
/// sets up the application and returns what run returns.
int runApplication(int &argc, char **argv, const ProgramAbout &about, const QString &programTitle,
                   const std::function<int()> &run);

/// Runs the application's event loop until the program ends.
int runEventLoop();

/// How a program starts: the windows it defines, the printer its printouts go to (through the
/// print module at the path given) and the window it shows first.
template<typename Shared> struct ProgramStart {
    void (*defineWindows)(WindowRegistry &, Shared &);
    std::unique_ptr<ReportPrinter> (*openPrinter)(const Shared &, const QString &);
    QString firstWindow;
};

/// A program's main: its command line, its application, then its state shared by the
/// windows (with the data folder and the print module installed beside the executable), its
/// windows, the first of them shown, and the event loop.
template<typename Shared>
int runProgram(int &argc, char **argv, const ProgramAbout &about, const QString &programTitle,
               const ProgramStart<Shared> &start)
{
    return runApplication(argc, argv, about, programTitle, [&start, &about] {
        Shared shared;
        shared.installedDataFolder = installedDataFolder(QCoreApplication::applicationDirPath(), about.name);
        shared.openPrinter = [&shared, &start, printModule = printModulePath(QCoreApplication::applicationDirPath())] {
            return start.openPrinter(shared, printModule);
        };
        WindowRegistry windows;
        start.defineWindows(windows, shared);
        windows.show(start.firstWindow);
        return runEventLoop();
    });
}

} // namespace common
