// SPDX-License-Identifier: GPL-3.0-or-later
// What a user of tellarin and quenby waits for, printed as one table, in milliseconds.
// Run on an X server, on a quiet machine, with one command from the top of the tree:
//   ./build.sh benchmark            (starts its own Xvfb when DISPLAY is not set)
// or, once built, build/tests/benchmark/benchmark [--help] [--rounds N] [--runs N] [--processes N]
//   [--also LABEL=PROGRAM ...] (more programs in the rounds, such as an earlier build)
//
// - Start-up: whole processes, timed from their launch to the first drawing into their first
//   window as the X server reports it, against two floor programs at the size of the program's
//   window: a Qt main window with one label, and one showing the same texts as the program's
//   first window; interleaved round-robin in an order that rotates each round.
// - Loads: the first load in a fresh process, and warm repeats in one process.
// - Window changes: from the click to the new window painted, in this process.
#include "firstwindowtexts.h"
#include "launchtimer.h"
#include "loads.h"
#include "samples.h"
#include "windowchanges.h"

#include "common/ui/application.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Options {
    int rounds = 100;
    int warmupRounds = 3;
    int runs = 50;
    int processes = 20;
    int quietMs = 150;
};

int argument(int argc, char *argv[], const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

QString textArgument(int argc, char *argv[], const char *name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

QString loadAverage()
{
    QFile file(u"/proc/loadavg"_s);
    if (!file.open(QIODevice::ReadOnly))
        return u"?"_s;
    return QString::fromLatin1(file.readAll()).section(u' ', 0, 2);
}

struct Program {
    QString label;
    QString path;
    QStringList arguments = {};
    std::size_t floor = 0; // the floor it is compared with: the one of its window's size
    std::optional<std::size_t> textsFloor = {}; // the floor showing the same texts
    benchmark::Samples firstPaint;
    benchmark::Samples settled;
    benchmark::Samples cpu;
    benchmark::Samples pageFaults;
};

void printHeading(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
}

void printRow(const QString &label, const benchmark::Samples &samples, std::optional<double> first = {},
              std::optional<double> ratio = {}, std::optional<double> textsRatio = {})
{
    if (samples.empty()) {
        std::printf("  %-76s %5d   (no measurement)\n", qPrintable(label), 0);
        return;
    }
    const QString firstText = first ? QString::number(*first, 'f', 2) : u"-"_s;
    const auto ratioText = [](std::optional<double> r) { return r ? QString::number(*r, 'f', 3) + u'x' : QString(); };
    std::printf("  %-76s %5d %8s %8.2f %8.2f %8.2f %8s %8s\n", qPrintable(label), int(samples.values.size()),
                qPrintable(firstText), samples.min(), samples.median(), samples.max(), qPrintable(ratioText(ratio)),
                qPrintable(ratioText(textsRatio)));
}

// Each program's row of a start-up measure, with its ratios to its floors.
void printStartupRows(const std::vector<Program> &programs, benchmark::Samples Program::*measure,
                      const std::function<QString(const Program &)> &label)
{
    for (const Program &p : programs) {
        const benchmark::Samples &samples = p.*measure;
        const double ratio = benchmark::medianRatio(samples, programs[p.floor].*measure);
        if (p.textsFloor)
            printRow(label(p), samples, {}, ratio, benchmark::medianRatio(samples, programs[*p.textsFloor].*measure));
        else
            printRow(label(p), samples, {}, ratio);
    }
}

// The samples after the first: the warm repeats.
benchmark::Samples afterFirst(const benchmark::Samples &samples)
{
    benchmark::Samples rest;
    if (!samples.empty())
        rest.values.assign(samples.values.begin() + 1, samples.values.end());
    return rest;
}

bool launchRounds(std::vector<Program> &programs, const Options &options, const QString &dataFolder,
                  const QString &scratch)
{
    benchmark::LaunchTimer timer;
    if (!timer.ready()) {
        std::fprintf(stderr, "benchmark: %s; run it on an X server (./build.sh benchmark starts one)\n",
                     qPrintable(timer.error()));
        return false;
    }
    const QStringList environment = benchmark::programEnvironment(scratch);
    const int n = int(programs.size());
    for (int round = -options.warmupRounds; round < options.rounds; ++round) {
        std::vector<std::optional<benchmark::Paints>> results(programs.size());
        for (int k = 0; k < n; ++k) {
            const int p = ((round + options.warmupRounds) + k) % n;
            results[std::size_t(p)] =
                timer.time({programs[std::size_t(p)].path, dataFolder, environment, programs[std::size_t(p)].arguments},
                           options.quietMs);
        }
        // A round counts only whole, so that the ratios compare like with like.
        const bool whole = std::all_of(results.begin(), results.end(), [](const auto &r) { return r.has_value(); });
        if (round < 0 || !whole)
            continue;
        for (int p = 0; p < n; ++p) {
            programs[std::size_t(p)].firstPaint.values.push_back(results[std::size_t(p)]->first);
            programs[std::size_t(p)].settled.values.push_back(results[std::size_t(p)]->settled);
            programs[std::size_t(p)].cpu.values.push_back(results[std::size_t(p)]->cpu);
            programs[std::size_t(p)].pageFaults.values.push_back(results[std::size_t(p)]->pageFaults);
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("usage: %s [--rounds N] [--runs N] [--processes N] [--also LABEL=PROGRAM ...]\n"
                        "       %s --first-window-texts tellarin|quenby FILE [--data FOLDER] [--results FOLDER]\n"
                        "Prints one table of what a user of tellarin and quenby waits for, in milliseconds; run it\n"
                        "on an X server ($DISPLAY) with the DAMAGE extension, on a quiet machine.\n"
                        "  --rounds N      start-up rounds, each launching every program once (100)\n"
                        "  --runs N        warm repeats of each window change, four times as many of each load "
                        "(50)\n"
                        "  --processes N   fresh processes for each first load (20)\n"
                        "  --also L=P      one more program P, labelled L, in the start-up rounds, such as an "
                        "earlier build\n"
                        "  --first-window-texts  writes what the program's first window shows at its first paint\n"
                        "                  to FILE, for the floor that shows the same texts (startup_floor --texts)\n",
                        argv[0], argv[0]);
            return 0;
        }
    const QString dataFolder = QString::fromUtf8(BUNDLED_DATA_DIR);
    if (argc > 2 && std::strcmp(argv[1], "--first-load") == 0) {
        // A fresh process of our own: one load, its milliseconds on the standard output.
        QCoreApplication app(argc, argv);
        const double ms = benchmark::firstLoadHere(QString::fromLocal8Bit(argv[2]), textArgument(argc, argv, "--data"),
                                                   textArgument(argc, argv, "--results"));
        std::printf("%.4f\n", ms);
        return ms < 0 ? 1 : 0;
    }
    if (argc > 3 && std::strcmp(argv[1], "--first-window-texts") == 0) {
        const QString data = textArgument(argc, argv, "--data");
        return benchmark::writeFirstWindowTextsHere(argc, argv, QString::fromLocal8Bit(argv[2]),
                                                    QString::fromLocal8Bit(argv[3]), data.isEmpty() ? dataFolder : data,
                                                    textArgument(argc, argv, "--results"));
    }

    Options options;
    options.rounds = std::max(1, argument(argc, argv, "--rounds", options.rounds));
    options.runs = std::max(2, argument(argc, argv, "--runs", options.runs));
    options.processes = std::max(1, argument(argc, argv, "--processes", options.processes));

    QTemporaryDir scratch;
    QFile::setPermissions(scratch.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString loadBefore = loadAverage();

    // Without a window manager to maximise them, the windows keep their own sizes, and a
    // larger window costs more to paint and to hand to the X server: each program is
    // compared with the floors showing a window of its first window's size. The floor with
    // the same texts is told them by a file written before the rounds.
    const auto program = [](const QString &label, const QString &path, const QStringList &arguments,
                            std::size_t floor) {
        Program p;
        p.label = label;
        p.path = path;
        p.arguments = arguments;
        p.floor = floor;
        return p;
    };
    const QString floorProgram = QString::fromUtf8(FLOOR_PROGRAM);
    std::vector<Program> programs {
        program(u"floor: a Qt 6 main window with one label, 1025 x 737 as tellarin's"_s, floorProgram, {u"1025x737"_s},
                0),
        program(u"floor: a Qt 6 main window with one label, 640 x 456 as quenby's"_s, floorProgram, {u"640x456"_s}, 1)};
    std::vector<Program> measured {program(u"tellarin"_s, QString::fromUtf8(TELLARIN_PROGRAM), {}, 0),
                                   program(u"quenby"_s, QString::fromUtf8(QUENBY_PROGRAM), {}, 1)};
    for (Program &p : measured) {
        const QString file = scratch.path() + u'/' + p.label + u"-first-window.txt"_s;
        const std::optional<benchmark::WindowTexts> texts =
            benchmark::writeFirstWindowTexts(p.label, file, dataFolder, scratch.path());
        if (!texts) {
            std::fprintf(stderr, "benchmark: no floor with the same texts as %s's first window\n", qPrintable(p.label));
            continue;
        }
        p.textsFloor = programs.size();
        programs.push_back(program(u"floor: a Qt 6 main window showing the same texts as %1's, %2 x %3"_s.arg(p.label)
                                       .arg(texts->size.width())
                                       .arg(texts->size.height()),
                                   floorProgram, {u"--texts"_s, file}, p.floor));
    }
    programs.insert(programs.end(), measured.begin(), measured.end());
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--also") == 0) {
            const QString also = QString::fromLocal8Bit(argv[i + 1]);
            Program extra;
            extra.label = also.section(u'=', 0, 0);
            extra.path = QFileInfo(also.section(u'=', 1)).absoluteFilePath();
            programs.push_back(extra);
        }
    if (!launchRounds(programs, options, dataFolder, scratch.path()))
        return 1;

    // The rest runs in this process, on the same X server, dressed as the programs are.
    qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());
    QApplication app(argc, argv);
    common::setUpApplication(app, u"Benchmark"_s);
    qputenv("temp", scratch.path().toUtf8());

    struct LoadRow {
        QString label;
        benchmark::Samples samples;
    };
    std::vector<LoadRow> loads;
    for (const benchmark::LoadWork &work : benchmark::loadWorks(dataFolder, scratch.path())) {
        loads.push_back({work.label + u", first load (fresh process)"_s,
                         benchmark::firstLoads(work.name, options.processes, dataFolder, scratch.path())});
        loads.push_back({work.label + u", warm repeat"_s, benchmark::warmRepeats(work, 4 * options.runs)});
    }
    const std::vector<benchmark::WindowChange> changes =
        benchmark::windowChanges(dataFolder, scratch.path(), options.runs + 1);
    const QString loadAfter = loadAverage();

    std::printf("What tellarin and quenby make a user wait for, in milliseconds; DISPLAY=%s, %d cores,\n"
                "load average %s before and %s after (a quiet machine has well under one per core)\n\n",
                qgetenv("DISPLAY").constData(), QThread::idealThreadCount(), qPrintable(loadBefore),
                qPrintable(loadAfter));
    std::printf("  %-76s %5s %8s %8s %8s %8s %8s %8s\n", "", "runs", "first", "min", "median", "max", "ratio", "texts");
    printHeading(
        u"Launch of the process to the first paint of its first window (%1 rounds round-robin, order rotating "
        u"each round, after %2 rounds not counted; ratio: median of each round's ratio to the one-label floor of its "
        u"size; texts: the same to the floor showing the same texts)"_s.arg(options.rounds)
            .arg(options.warmupRounds));
    const auto label = [](const Program &p) { return p.label; };
    printStartupRows(programs, &Program::firstPaint, label);
    printHeading(u"Launch to the window complete: its last paint before %1 ms without one"_s.arg(options.quietMs));
    printStartupRows(programs, &Program::settled, [](const Program &p) {
        return p.label == u"tellarin" ? u"tellarin, with its choice of reference values"_s : p.label;
    });
    printHeading(u"CPU time of the process, launch to the window complete (less troubled by other work than the "
                 u"times above)"_s);
    printStartupRows(programs, &Program::cpu, label);
    printHeading(u"Page faults of the process, launch to the window complete (a count, not milliseconds)"_s);
    printStartupRows(programs, &Program::pageFaults, label);
    printHeading(u"Loads: the first load in a fresh process, and warm repeats in one process after a first load"_s);
    for (const LoadRow &row : loads)
        printRow(row.label, row.samples);
    printHeading(u"Window changes in one process, click to the new window painted: the first time, then warm "
                 u"repeats"_s);
    for (const benchmark::WindowChange &change : changes)
        printRow(change.label + u", warm repeat"_s, afterFirst(change.samples),
                 change.samples.empty() ? std::optional<double>() : change.samples.first());
    return 0;
}
