// SPDX-License-Identifier: GPL-3.0-or-later
#include "loads.h"

#include "quenby/mainwindow/dataload.h"
#include "quenby/shared.h"
#include "tellarin/shared.h"
#include "tellarin/supermarket/foodfile.h"

#include "common/text/fieldreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <memory>

using namespace Qt::StringLiterals;

namespace benchmark {

namespace {

// A food file of 4001 records (0..4000) of 42 fields, with the end record.
QByteArray fullFoodFile()
{
    // Each record has its number, a quoted name, a group 1..88, portion fields and fields 9..42.
    // Those last fields take (n*7+field*13)%997/10, so n=0, field=9 gives 117/10 = 11.7.
    QByteArray contents;
    for (int n = 0; n <= 4000; ++n) {
        contents += QByteArray::number(n) + ",\"Food number " + QByteArray::number(n) + ", raw\"," +
            QByteArray::number(1 + n % 88) + ",\"1 portion\",150,\"g\",0,0";
        for (int field = 9; field <= 42; ++field)
            contents += ',' + QByteArray::number((n * 7 + field * 13) % 997 / 10.0);
        contents += '\n';
    }
    return contents + "-999\n";
}

// Wall time of work in milliseconds, at nanosecond resolution.
double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

std::vector<LoadWork> loadWorks(const QString &dataFolder, const QString &resultsFolder)
{
    // The state lives in shared_ptrs so that the lambdas copied into each LoadWork share it
    // between prepare and run after this function returns.
    auto full = std::make_shared<QByteArray>();
    // Each prepare replaces the unique_ptr, so every run starts on a newly made Shared.
    auto tellarinState = std::make_shared<std::unique_ptr<tellarin::Shared>>();
    auto quenbyState = std::make_shared<std::unique_ptr<quenby::Shared>>();
    const auto freshTellarin = [tellarinState] { *tellarinState = std::make_unique<tellarin::Shared>(); };
    // Every quenby run is set to the foods856 database and the eu reference set before it starts.
    const auto freshQuenby = [quenbyState] {
        *quenbyState = std::make_unique<quenby::Shared>();
        (*quenbyState)->dbchoice = quenby::Database::foods856;
        (*quenbyState)->refset = quenby::ReferenceSet::eu;
    };
    return {
        {u"tellarin-bundled"_s, u"tellarin food load, bundled tellarindata.csv"_s, freshTellarin,
         [tellarinState, dataFolder] {
             common::FieldReader reader(dataFolder + u"/tellarindata.csv"_s);
             tellarin::Shared &shared = **tellarinState;
             tellarin::loadFoodFile(reader, shared.foods, shared.current, shared.working.nutval);
         }},
        {u"tellarin-4001"_s, u"tellarin food load, 4001 records"_s,
         [freshTellarin, full] {
             freshTellarin();
             // The 4001-record file is built once, on the first prepare, and reused. It is never
             // part of a timed run.
             if (full->isEmpty())
                 *full = fullFoodFile();
         },
         [tellarinState, full] {
             // The reader works on the bytes in memory, under the bundled file's name.
             common::FieldReader reader(*full, u"tellarindata.csv"_s);
             tellarin::Shared &shared = **tellarinState;
             tellarin::loadFoodFile(reader, shared.foods, shared.current, shared.working.nutval);
         }},
        {u"quenby-856"_s, u"quenby data load, 856 foods, results files made"_s, freshQuenby,
         [quenbyState, dataFolder, resultsFolder] {
             quenby::runDataLoad(**quenbyState, dataFolder, resultsFolder, resultsFolder);
         }},
    };
}

double firstLoadHere(const QString &name, const QString &dataFolder, const QString &resultsFolder)
{
    // Builds all the loads and runs only the first one whose name matches; an unknown name gives
    // -1.
    for (const LoadWork &work : loadWorks(dataFolder, resultsFolder))
        if (work.name == name) {
            work.prepare();
            return timed(work.run);
        }
    return -1;
}

Samples firstLoads(const QString &name, int processes, const QString &dataFolder, const QString &resultsFolder)
{
    Samples samples;
    for (int i = 0; i < processes; ++i) {
        QProcess process;
        // Each sample comes from a new process of this program running --first-load, which prints
        // its milliseconds on standard output.
        process.start(QCoreApplication::applicationFilePath(),
                      {u"--first-load"_s, name, u"--data"_s, dataFolder, u"--results"_s, resultsFolder});
        // The wait is up to 60 s. A process that fails, runs out of time, or prints a negative
        // value or no number gives no sample, so there can be fewer samples than processes.
        process.waitForFinished(60000);
        bool ok = false;
        const double ms = QString::fromLatin1(process.readAllStandardOutput()).trimmed().toDouble(&ok);
        if (ok && ms >= 0)
            samples.values.push_back(ms);
    }
    return samples;
}

Samples warmRepeats(const LoadWork &work, int runs)
{
    // The untimed first run leaves the process warm, so every counted run is a repeat.
    work.prepare();
    work.run();
    Samples samples;
    for (int i = 0; i < runs; ++i) {
        work.prepare();
        samples.values.push_back(timed(work.run));
    }
    return samples;
}

} // namespace benchmark
