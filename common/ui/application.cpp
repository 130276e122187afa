// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "commandline.h"
#include "fonts.h"
#include "framestyle.h"
#include "lightpalette.h"

#include <QApplication>

namespace common {

// Sets up and runs either program's application: runApplication answers the command line twice,
// makes the QApplication between the two answers, applies setUpApplication's style, palette, name
// and font, then hands control to run.
void setUpApplication(QApplication &app, const QString &programTitle)
{
    QApplication::setStyle(new FrameStyle);
    useLightPalette();
    QApplication::setApplicationDisplayName(programTitle);
    QApplication::setFont(sansFont());
    app.setQuitOnLastWindowClosed(false);
}

int runApplication(int &argc, char **argv, const ProgramAbout &about, const QString &programTitle,
                   const std::function<int()> &run)
{
    // A status here ends the program before any QApplication exists; the second answer is given
    // the made application.
    if (const auto status = answerCommandLine(argc, argv, about))
        return *status;
    QApplication app(argc, argv);
    if (const auto status = answerCommandLine(app, about))
        return *status;
    setUpApplication(app, programTitle);
    return run();
}

int runEventLoop()
{
    return QApplication::exec();
}

} // namespace common
