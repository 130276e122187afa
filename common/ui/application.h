#pragma once

#include <QString>

#include <functional>

class QApplication;

namespace common {

struct ProgramAbout;

/// What both programs set on their application before the first window: the frame style,
/// the program's name beside window captions and the sans-serif font. The run ends when
/// the program ends it through its window registry, not when no window is visible: the
/// windows hide one another as the user goes from one to the next.
void setUpApplication(QApplication &app, const QString &programTitle);

/// A program's main: answers its command line (commandline.h), and unless that ends it,
/// makes and sets up the application and returns what run returns, which shows the first
/// window and runs the event loop.
int runProgram(int &argc, char **argv, const ProgramAbout &about, const QString &programTitle,
               const std::function<int()> &run);

} // namespace common
