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
    void anotherProgramMayHoldTheSameFolder();
    void theLockLastsAsLongAsTheRun();
    void aReservedFolderIsKeptForTheResults();
    void aKilledRunsFolderIsTakenOver();
};

void TestStartFolders::dataFolderChoice_data()
{
    QTest::addColumn<bool>("inCurrent");
    QTest::addColumn<bool>("inInstalled");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("only the installed data") << false << true << u"installed"_s;
    QTest::newRow("own data win over the installed") << true << true << u"current"_s;
    QTest::newRow("own data, nothing installed") << true << false << u"current"_s;
}

void TestStartFolders::dataFolderChoice()
{
    QFETCH(bool, inCurrent);
    QFETCH(bool, inInstalled);
    QFETCH(QString, chosen);
    QTemporaryDir current;
    QTemporaryDir installed;
    if (inCurrent)
        fixture::writeFile(current.filePath(u"food.csv"_s), "not even a food file");
    if (inInstalled)
        fixture::writeFile(installed.filePath(u"food.csv"_s), "0,\"heading\"\n");
    const DataFolder found = findDataFolder(u"food.csv"_s, current.path(), installed.path());
    QVERIFY(found.found());
    // A faulty file in the current folder chooses it all the same: its load refuses it.
    QCOMPARE(found.path, chosen == u"current" ? current.path() : installed.path());
    QVERIFY(found.failure.isEmpty());
}

void TestStartFolders::noDataFolderNamesEachFolderLookedIn()
{
    QTemporaryDir current;
    QTemporaryDir installed;
    // Another of the data files is not the first one.
    fixture::writeFile(installed.filePath(u"rdatab.csv"_s), "");
    const DataFolder found = findDataFolder(u"food.csv"_s, current.path(), installed.filePath(u"."_s));
    QVERIFY(!found.found());
    QCOMPARE(found.failure,
             u"food.csv is in none of the folders looked in:\n  %1 (the current folder)\n"
             u"  %2 (the program's data folder)"_s.arg(current.path(), installed.path()));
    // Started in its data folder, the folder is named once.
    QCOMPARE(findDataFolder(u"food.csv"_s, current.path(), current.path()).failure,
             u"food.csv is in none of the folders looked in:\n  %1 (the current folder)"_s.arg(current.path()));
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

void TestStartFolders::anotherProgramMayHoldTheSameFolder()
{
    QTemporaryDir temp;
    ResultsFolder tellarin(lockName);
    ResultsFolder quenby(u"quenby.lock"_s);
    QCOMPARE(tellarin.reserve({temp.path()}).outcome, ResultsFolder::Outcome::Created);
    QCOMPARE(quenby.reserve({temp.path()}).outcome, ResultsFolder::Outcome::Created);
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
    // The run ended: its lock went with it.
    QVERIFY(!QFileInfo::exists(temp.filePath(lockName)));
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
    QCOMPARE(creator.calls, QStringList());

    run.kill();
    QVERIFY(run.waitForFinished());
    QVERIFY(QFileInfo::exists(temp.filePath(lockName)));
    const ResultsFolder::Result result = placeWith(second, {temp.path()}, creator);
    QCOMPARE(result.outcome, ResultsFolder::Outcome::Created);
    QCOMPARE(creator.calls, QStringList {temp.path()});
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
