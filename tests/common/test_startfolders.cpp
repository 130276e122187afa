// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder a run reads from, and the results folder it holds. A run of another
// process is this test run again, holding a folder until it is killed.
#include "common/text/datafolder.h"
#include "common/text/resultsfolder.h"

#include "filefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <thread>

using namespace common;
using namespace Qt::StringLiterals;

namespace {

const QString lockName = u"tellarin.lock"_s;
// The lock of another program that writes its results files under the same names.
const QString otherLockName = u"quenby.lock"_s;
const QStringList dataFiles {u"food.csv"_s, u"mtwcomp.csv"_s, u"rdatab.csv"_s, u"aacomp.csv"_s};
const char *holdVariable = "HOLD_RESULTS_FOLDER";

// A create step that makes one results file in the folder, or fails in the folders named.
struct Creator {
    QStringList refused;
    QStringList calls;

    QString operator()(const QString &folder)
    {
        calls << folder;
        if (refused.contains(folder))
            return u"%1 refused"_s.arg(folder);
        fixture::writeFile(QDir(folder).filePath(u"foodout2.txt"_s), QByteArray());
        return {};
    }
};

ResultsFolder::Result placeWith(ResultsFolder &held, const QStringList &folders, Creator &creator)
{
    return held.place(folders, [&creator](const QString &folder) { return creator(folder); });
}

// What a run of another program is told of a folder that this process holds.
QString inUseBy(const QString &folder, qint64 pid = QCoreApplication::applicationPid())
{
    return u"%1 is in use: %2 (process %3) keeps its results there"_s.arg(
        folder, QFileInfo(QCoreApplication::applicationFilePath()).fileName(), QString::number(pid));
}

// The run of another process: holds the folder, says so, and waits to be killed.
int holdUntilKilled(const QString &folder)
{
    ResultsFolder held(lockName);
    if (held.reserve({folder}).outcome != ResultsFolder::Outcome::Created)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

} // namespace

class TestStartFolders : public QObject {
    Q_OBJECT

private slots:
    void dataFolderChoice_data();
    void dataFolderChoice();
    void noDataFolderNamesEachFolderLookedIn();
    void installedDataFolderBesideTheExecutable();

    void resultsGoToTheFirstFolderThatTakesThem();
    void aFolderThatCannotHoldTheLockIsPassedOver();
    void aFailedCreateLetsTheFolderGo();
    void aFolderHeldByAnotherRunIsLeftAlone();
    void aFolderHeldByAnotherProgramIsPassedOver();
    void withEveryFolderHeldByAnotherProgramNothingIsMade();
    void theLockLastsAsLongAsTheRun();
    void aReservedFolderIsKeptForTheResults();
    void aKilledRunsFolderIsTakenOver();
};

void TestStartFolders::dataFolderChoice_data()
{
    // The data files in the current and in the installed folder.
    QTest::addColumn<QStringList>("inCurrent");
    QTest::addColumn<QStringList>("inInstalled");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("only the installed data") << QStringList() << dataFiles << u"installed"_s;
    QTest::newRow("own data win over the installed") << dataFiles << dataFiles << u"current"_s;
    QTest::newRow("own data, nothing installed") << dataFiles << QStringList() << u"current"_s;
    // One file of one's own, not the first, is enough: the others are then looked for there too.
    QTest::newRow("one own data file") << QStringList {u"rdatab.csv"_s} << dataFiles << u"current"_s;
    QTest::newRow("some installed") << QStringList() << QStringList {u"aacomp.csv"_s} << u"installed"_s;
}

void TestStartFolders::dataFolderChoice()
{
    QFETCH(QStringList, inCurrent);
    QFETCH(QStringList, inInstalled);
    QFETCH(QString, chosen);
    QTemporaryDir current;
    QTemporaryDir installed;
    for (const QString &file : inCurrent)
        fixture::writeFile(current.filePath(file), "not even a data file");
    for (const QString &file : inInstalled)
        fixture::writeFile(installed.filePath(file), "0,\"heading\"\n");
    // A file that is no data file of the program chooses nothing.
    fixture::writeFile(current.filePath(u"foodout.csv"_s), "");
    const DataFolder found = findDataFolder(dataFiles, current.path(), installed.path());
    QVERIFY(found.found());
    // A faulty file in the current folder chooses it all the same: its load refuses it.
    QCOMPARE(found.path, chosen == u"current" ? current.path() : installed.path());
    QVERIFY(found.failure.isEmpty());
}

void TestStartFolders::noDataFolderNamesEachFolderLookedIn()
{
    QTemporaryDir current;
    QTemporaryDir installed;
    // Another program's data file is none of this program's.
    fixture::writeFile(installed.filePath(u"rdatab.csv"_s), "");
    const DataFolder found = findDataFolder({u"tellarindata.csv"_s}, current.path(), installed.filePath(u"."_s));
    QVERIFY(!found.found());
    QCOMPARE(found.failure,
             u"tellarindata.csv is in none of the folders looked in:\n  %1 (the current folder)\n"
             u"  %2 (the program's data folder)"_s.arg(current.path(), installed.path()));
    // Started in its data folder, the folder is named once; every data file is named.
    QCOMPARE(findDataFolder(dataFiles, current.path(), current.path()).failure,
             u"None of food.csv, mtwcomp.csv, rdatab.csv and aacomp.csv is in the folders looked in:\n"
             u"  %1 (the current folder)"_s.arg(current.path()));
}

void TestStartFolders::installedDataFolderBesideTheExecutable()
{
    QCOMPARE(installedDataFolder(u"/usr/bin"_s, u"tellarin"_s), u"/usr/share/tellarin"_s);
    QCOMPARE(installedDataFolder(u"/home/ann/foodprograms/build/quenby"_s, u"quenby"_s),
             u"/home/ann/foodprograms/build/share/quenby"_s);
}

void TestStartFolders::resultsGoToTheFirstFolderThatTakesThem()
{
    QTemporaryDir temp;
    QTemporaryDir home;
    ResultsFolder held(lockName);
    Creator creator;
    const ResultsFolder::Result result = placeWith(held, {temp.path(), home.path()}, creator);
    QCOMPARE(result.outcome, ResultsFolder::Outcome::Created);
    QCOMPARE(result.folder, temp.path());
    QCOMPARE(result.failures, QStringList());
    QCOMPARE(creator.calls, QStringList {temp.path()});
    QCOMPARE(held.folder(), temp.path());
    QVERIFY(QFileInfo::exists(temp.filePath(lockName)));
}

void TestStartFolders::aFolderThatCannotHoldTheLockIsPassedOver()
{
    QTemporaryDir temp;
    QTemporaryDir home;
    const QString missing = temp.filePath(u"no such folder"_s);
    ResultsFolder held(lockName);
    Creator creator;
    const ResultsFolder::Result result = placeWith(held, {missing, home.path()}, creator);
    QCOMPARE(result.outcome, ResultsFolder::Outcome::Created);
    QCOMPARE(result.folder, home.path());
    // Nothing is made where no lock can be held.
    QCOMPARE(creator.calls, QStringList {home.path()});
    QCOMPARE(result.failures,
             QStringList {u"%1/%2 could not be created: No such file or directory"_s.arg(missing, lockName)});

    ResultsFolder nowhere(lockName);
    const ResultsFolder::Result none = placeWith(nowhere, {missing, missing + u"/deeper"_s}, creator);
    QCOMPARE(none.outcome, ResultsFolder::Outcome::Failed);
    QCOMPARE(none.failures.size(), 2);
    QVERIFY(nowhere.folder().isEmpty());
}

void TestStartFolders::aFailedCreateLetsTheFolderGo()
{
    QTemporaryDir temp;
    QTemporaryDir home;
    ResultsFolder held(lockName);
    Creator creator {{temp.path()}, {}};
    const ResultsFolder::Result result = placeWith(held, {temp.path(), home.path()}, creator);
    QCOMPARE(result.outcome, ResultsFolder::Outcome::Created);
    QCOMPARE(result.folder, home.path());
    QCOMPARE(result.failures, QStringList {u"%1 refused"_s.arg(temp.path())});
    QCOMPARE(creator.calls, (QStringList {temp.path(), home.path()}));
    // The folder that did not take the results is free for another run.
    QVERIFY(!QFileInfo::exists(temp.filePath(lockName)));
    ResultsFolder other(lockName);
    QCOMPARE(other.reserve({temp.path()}).outcome, ResultsFolder::Outcome::Created);
}

void TestStartFolders::aFolderHeldByAnotherRunIsLeftAlone()
{
    QTemporaryDir temp;
    QTemporaryDir home;
    ResultsFolder first(lockName);
    Creator firstCreator;
    QCOMPARE(placeWith(first, {temp.path(), home.path()}, firstCreator).outcome, ResultsFolder::Outcome::Created);
    fixture::writeFile(temp.filePath(u"foodout2.txt"_s), "a summary the first run saved\n");

    ResultsFolder second(lockName);
    Creator secondCreator;
    const ResultsFolder::Result result = placeWith(second, {temp.path(), home.path()}, secondCreator);
    QCOMPARE(result.outcome, ResultsFolder::Outcome::HeldByAnotherRun);
    QCOMPARE(result.folder, temp.path());
    // Neither that folder nor the fallback is touched.
    QCOMPARE(secondCreator.calls, QStringList());
    QVERIFY(second.folder().isEmpty());
    QCOMPARE(fixture::readFile(temp.filePath(u"foodout2.txt"_s)), QByteArray("a summary the first run saved\n"));
    QVERIFY(QDir(home.path()).isEmpty());
    QCOMPARE(first.folder(), temp.path());
}

void TestStartFolders::aFolderHeldByAnotherProgramIsPassedOver()
{
    QTemporaryDir temp;
    QTemporaryDir home;
    ResultsFolder tellarin(lockName);
    Creator tellarinCreator;
    QCOMPARE(placeWith(tellarin, {temp.path(), home.path()}, tellarinCreator).outcome, ResultsFolder::Outcome::Created);
    fixture::writeFile(temp.filePath(u"foodout2.txt"_s), "a summary the first run saved\n");

    // Both programs write a foodout.csv: the other one goes on to the next folder.
    ResultsFolder quenby(otherLockName);
    Creator quenbyCreator;
    const ResultsFolder::Result result = placeWith(quenby, {temp.path(), home.path()}, quenbyCreator);
    QCOMPARE(result.outcome, ResultsFolder::Outcome::Created);
    QCOMPARE(result.folder, home.path());
    QCOMPARE(result.failures, QStringList {inUseBy(temp.path())});
    QCOMPARE(quenbyCreator.calls, QStringList {home.path()});
    QCOMPARE(fixture::readFile(temp.filePath(u"foodout2.txt"_s)), QByteArray("a summary the first run saved\n"));
    QVERIFY(!QFileInfo::exists(temp.filePath(otherLockName)));
    QCOMPARE(tellarin.folder(), temp.path());

    // Once the first run ends, the folder takes the other program's next run.
    tellarin.release();
    QVERIFY(!QFileInfo::exists(temp.filePath(ResultsFolder::folderLockName)));
    ResultsFolder next(otherLockName);
    QCOMPARE(next.reserve({temp.path()}).outcome, ResultsFolder::Outcome::Created);
}

void TestStartFolders::withEveryFolderHeldByAnotherProgramNothingIsMade()
{
    QTemporaryDir temp;
    QTemporaryDir home;
    ResultsFolder inTemp(lockName);
    ResultsFolder inHome(lockName);
    QCOMPARE(inTemp.reserve({temp.path()}).outcome, ResultsFolder::Outcome::Created);
    QCOMPARE(inHome.reserve({home.path()}).outcome, ResultsFolder::Outcome::Created);
    const QStringList heldFiles {ResultsFolder::folderLockName, lockName};

    ResultsFolder quenby(otherLockName);
    Creator creator;
    const ResultsFolder::Result result = placeWith(quenby, {temp.path(), home.path()}, creator);
    QCOMPARE(result.outcome, ResultsFolder::Outcome::Failed);
    QCOMPARE(result.failures, (QStringList {inUseBy(temp.path()), inUseBy(home.path())}));
    QCOMPARE(creator.calls, QStringList());
    QVERIFY(quenby.folder().isEmpty());
    for (const QTemporaryDir *folder : {&temp, &home})
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files, QDir::Name), heldFiles);
}

void TestStartFolders::theLockLastsAsLongAsTheRun()
{
    QTemporaryDir temp;
    {
        ResultsFolder first(lockName);
        QCOMPARE(first.reserve({temp.path()}).outcome, ResultsFolder::Outcome::Created);
        // Held far beyond QLockFile's default of 30 s: a long run is never taken for a stale one.
        const QDateTime longAgo = QDateTime::currentDateTime().addDays(-1);
        QFile lock(temp.filePath(lockName));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(longAgo, QFileDevice::FileModificationTime));
        lock.close();
        ResultsFolder second(lockName);
        QCOMPARE(second.reserve({temp.path()}).outcome, ResultsFolder::Outcome::HeldByAnotherRun);
    }
    // The run ended: its locks went with it.
    QVERIFY(!QFileInfo::exists(temp.filePath(lockName)));
    QVERIFY(!QFileInfo::exists(temp.filePath(ResultsFolder::folderLockName)));
    ResultsFolder next(lockName);
    QCOMPARE(next.reserve({temp.path()}).outcome, ResultsFolder::Outcome::Created);
}

void TestStartFolders::aReservedFolderIsKeptForTheResults()
{
    QTemporaryDir temp;
    QTemporaryDir home;
    const QString missing = temp.filePath(u"no such folder"_s);
    ResultsFolder held(lockName);
    QCOMPARE(held.reserve({missing, home.path()}).folder, home.path());
    Creator creator;
    const ResultsFolder::Result result = placeWith(held, {missing, home.path()}, creator);
    QCOMPARE(result.outcome, ResultsFolder::Outcome::Created);
    QCOMPARE(result.folder, home.path());
    QCOMPARE(creator.calls, QStringList {home.path()});
    // The lock held from the start is the one kept: no other run took the folder meanwhile.
    ResultsFolder other(lockName);
    QCOMPARE(other.reserve({home.path()}).outcome, ResultsFolder::Outcome::HeldByAnotherRun);
}

void TestStartFolders::aKilledRunsFolderIsTakenOver()
{
    QTemporaryDir temp;
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(holdVariable), temp.path());
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(run.waitForStarted());
    QVERIFY(QTest::qWaitFor([&run] { return run.canReadLine() || run.state() == QProcess::NotRunning; }, 20000));
    QCOMPARE(run.readLine(), QByteArray("held\n"));

    ResultsFolder second(lockName);
    Creator creator;
    QCOMPARE(placeWith(second, {temp.path()}, creator).outcome, ResultsFolder::Outcome::HeldByAnotherRun);
    ResultsFolder other(otherLockName);
    // The other program is told which process holds the folder.
    QCOMPARE(placeWith(other, {temp.path()}, creator).failures, QStringList {inUseBy(temp.path(), run.processId())});
    QCOMPARE(creator.calls, QStringList());

    run.kill();
    QVERIFY(run.waitForFinished());
    QVERIFY(QFileInfo::exists(temp.filePath(lockName)));
    QVERIFY(QFileInfo::exists(temp.filePath(ResultsFolder::folderLockName)));
    // Either program takes over the locks the killed run left.
    QCOMPARE(placeWith(other, {temp.path()}, creator).outcome, ResultsFolder::Outcome::Created);
    other.release();
    const ResultsFolder::Result result = placeWith(second, {temp.path()}, creator);
    QCOMPARE(result.outcome, ResultsFolder::Outcome::Created);
    QCOMPARE(creator.calls, (QStringList {temp.path(), temp.path()}));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (const QString folder = qEnvironmentVariable(holdVariable); !folder.isEmpty())
        return holdUntilKilled(folder);
    TestStartFolders test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startfolders.moc"
