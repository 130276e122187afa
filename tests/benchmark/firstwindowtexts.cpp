// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstwindowtexts.h"

#include "describewindow.h"

#include "quenby/program.h"
#include "quenby/windownames.h"
#include "tellarin/program.h"
#include "tellarin/windownames.h"

#include "common/ui/application.h"
#include "common/ui/windowregistry.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <optional>
#include <vector>

// This process's environment, passed whole to the spawned child.
extern char **environ;

using namespace Qt::StringLiterals;

namespace benchmark {

namespace {

// Describes the window when its first paint comes, before the window (and any handler that
// waits for that paint, such as tellarin's food load) sees it.
class FirstPaint : public QObject {
public:
    // Set by the first paint only; later paints leave it as it is.
    std::optional<WindowTexts> texts;
    QStringList left;

    // Runs before the form handles the event; returning false lets the paint go on, so watching
    // changes nothing the form draws.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !texts)
            texts = describeWindow(*static_cast<QWidget *>(watched), &left);
        return false;
    }
};

// Shared is the program's shared state, made fresh here as the program makes it at start;
// defineWindows registers that program's windows against it.
template<typename Shared>
std::optional<WindowTexts> firstWindowTexts(void (*defineWindows)(common::WindowRegistry &, Shared &),
                                            const QString &firstWindow)
{
    Shared shared;
    common::WindowRegistry windows;
    windows.setQuitFunction([] {});
    defineWindows(windows, shared);
    // The form is loaded first and shown only after the filter is installed, so its first paint
    // cannot slip past the watch.
    common::Form *form = windows.load(firstWindow);
    if (!form)
        return std::nullopt;
    FirstPaint watch;
    form->installEventFilter(&watch);
    windows.show(firstWindow);
    // Waits at most ten seconds, in slices of up to 50 ms; if no paint comes, texts stays empty
    // and the caller writes no file.
    const QDeadlineTimer deadline(10000);
    while (!watch.texts && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The filter is removed before watch is destroyed, since the form outlives it until windows
    // goes out of scope.
    form->removeEventFilter(&watch);
    for (const QString &widget : std::as_const(watch.left))
        std::fprintf(stderr, "benchmark: the floor does not show %s of %s\n", qPrintable(widget),
                     qPrintable(firstWindow));
    return watch.texts;
}

} // namespace

// Both temp and XDG_RUNTIME_DIR point at the scratch folder, and QT_QPA_PLATFORM=xcb selects the X
// platform plugin.
QStringList programEnvironment(const QString &scratch)
{
    return {u"temp="_s + scratch, u"XDG_RUNTIME_DIR="_s + scratch, u"QT_QPA_PLATFORM=xcb"_s};
}

int writeFirstWindowTextsHere(int &argc, char **argv, const QString &program, const QString &file,
                              const QString &dataFolder, const QString &scratch)
{
    // Each NAME=value is split at its first '=', so "temp=/a=b" sets temp to "/a=b"; this happens
    // before the QApplication exists, so it starts on the chosen platform.
    for (const QString &variable : programEnvironment(scratch))
        qputenv(variable.section(u'=', 0, 0).toUtf8().constData(), variable.section(u'=', 1).toUtf8());
    QApplication app(argc, argv);
    const bool tellarin = program == u"tellarin";
    // An unknown program name exits with 2, apart from 1 for a window that was not written.
    if (!tellarin && program != u"quenby") {
        std::fprintf(stderr, "benchmark: no program %s\n", qPrintable(program));
        return 2;
    }
    common::setUpApplication(app, tellarin ? tellarin::programTitle : quenby::programTitle);
    QDir::setCurrent(dataFolder);
    const std::optional<WindowTexts> texts = tellarin
        ? firstWindowTexts(tellarin::defineWindows, tellarin::window::a1browse)
        : firstWindowTexts(quenby::defineWindows, quenby::window::Form1);
    QFile out(file);
    // Without texts the file is never opened, so none is created; a failed open or write also
    // gives 1.
    if (!texts || !out.open(QIODevice::WriteOnly) || out.write(writeWindowTexts(*texts)) < 0) {
        std::fprintf(stderr, "benchmark: %s's first window was not written to %s\n", qPrintable(program),
                     qPrintable(file));
        return 1;
    }
    return 0;
}

std::optional<WindowTexts> writeFirstWindowTexts(const QString &program, const QString &file, const QString &dataFolder,
                                                 const QString &scratch)
{
    // The child is this same executable, reached through /proc/self/exe, so it takes main's
    // --first-window-texts branch; the QByteArrays stay alive in arguments so the char pointers in
    // argv remain valid.
    std::vector<QByteArray> arguments {
        "/proc/self/exe", "--first-window-texts",   program.toLocal8Bit(), file.toLocal8Bit(),
        "--data",         dataFolder.toLocal8Bit(), "--results",           scratch.toLocal8Bit()};
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    // posix_spawn needs the argument list to end with a null pointer.
    argv.push_back(nullptr);
    // Removing any earlier file keeps a stale one from being read as this run's result.
    QFile::remove(file);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    int status = 0;
    // Blocks until the child ends; a child killed by a signal fails WIFEXITED and gives nothing.
    waitpid(pid, &status, 0);
    QFile written(file);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !written.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString error;
    // The file is read back with the same reader the floor uses, so a file the floor could not
    // read is caught here.
    std::optional<WindowTexts> texts = readWindowTexts(written.readAll(), &error);
    if (!texts)
        std::fprintf(stderr, "benchmark: %s: %s\n", qPrintable(file), qPrintable(error));
    return texts;
}

} // namespace benchmark
