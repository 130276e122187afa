// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/fieldreader.h"
#include "common/text/resultsfile.h"
#include "common/text/resultspaths.h"

#include "filefixture.h"
#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace common;
using namespace Qt::StringLiterals;

// What happens to a results file after it was written, before it is looked at.
enum class AfterWriting { nothing, fileRemoved, folderRemoved, replaced, cutShort, addedTo };
Q_DECLARE_METATYPE(AfterWriting)

class TestResultsFile : public QObject {
    Q_OBJECT

private slots:
    void linesReachTheFileAsTheyAreWritten();
    void createReplacesAnEarlierFile();
    void pendingLineIsWrittenOnClose();
    void unwritableFolderIsReported();
    void writingAfterCloseIsReportedNotLost();
    void writeFailureGivesTheSystemsReason_data();
    void writeFailureGivesTheSystemsReason();
    void aFileIsWholeOnlyAsWritten_data();
    void aFileIsWholeOnlyAsWritten();
    void temporaryFolderLookup_data();
    void temporaryFolderLookup();
    void joinPath();
};

void TestResultsFile::linesReachTheFileAsTheyAreWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"foodout2.txt"_s);
    ResultsFile file;
    QVERIFY(file.create(path));
    // Tab {30} starts the number in column 30; numbers come out with a blank on each side, which
    // is why " = " followed by 1749 reads "=  1749 kJ".
    file.line(u"energy", Tab {30}, 418, u"kcal", u" = ", 1749, u"kJ");
    // Read back while the file is still open: nothing waits in a buffer.
    QCOMPARE(fixture::readFile(path), QByteArray("energy                        418 kcal =  1749 kJ\n"));
    file.line(u"selenium", Tab {30}, 12, u"\u00b5g"_s);
    // The micro sign reaches the file as the two UTF-8 bytes C2 B5.
    QCOMPARE(fixture::readFile(path).split('\n').at(1), QByteArray("selenium                      12 \xc2\xb5g"));
    QVERIFY(file.close());
    QVERIFY(!file.failed());
}

void TestResultsFile::createReplacesAnEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"foodout.csv"_s);
    {
        ResultsFile first;
        QVERIFY(first.create(path));
        first.line(u"an earlier run");
    }
    ResultsFile second;
    QVERIFY(second.create(path));
    // create empties a file of the same name rather than adding to it.
    QCOMPARE(fixture::readFile(path), QByteArray());
}

void TestResultsFile::pendingLineIsWrittenOnClose()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    {
        ResultsFile file;
        QVERIFY(file.create(path));
        file.line(u"one");
        file.put(u"two, not ended");
    } // destroyed: closed, nothing lost
    // The text from put is written at the close without a line end.
    QCOMPARE(fixture::readFile(path), QByteArray("one\ntwo, not ended"));
}

void TestResultsFile::unwritableFolderIsReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"no such folder/foodout.txt"_s);
    ResultsFile file;
    QVERIFY(!file.create(path));
    QVERIFY(file.errorString().contains(u"could not be created"_s));
    QVERIFY(file.errorString().contains(path));
}

void TestResultsFile::writingAfterCloseIsReportedNotLost()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_s);
    ResultsFile file;
    QVERIFY(file.create(path));
    file.line(u"finished");
    QVERIFY(file.close());
    // Writing after close writes nothing, but it is not silent: failed is set and the message says
    // the file is already closed.
    file.line(u"too late");
    QVERIFY(file.failed());
    QVERIFY(file.errorString().contains(u"already closed"_s));
    QCOMPARE(fixture::readFile(path), QByteArray("finished\n"));
}

void TestResultsFile::writeFailureGivesTheSystemsReason_data()
{
    // One row writes to /dev/full, where every write fails with ENOSPC and nothing is kept; the
    // other caps the file size at the 9 bytes of "the first".
    QTest::addColumn<bool>("deviceFull");
    QTest::addColumn<int>("reason"); // errno
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("no room at all") << true << ENOSPC << QByteArray();
    // The system takes the first bytes, then refuses the rest without saying why.
    QTest::newRow("stops part-way") << false << EFBIG << QByteArray("the first");
}

void TestResultsFile::writeFailureGivesTheSystemsReason()
{
    QFETCH(bool, deviceFull);
    QFETCH(int, reason);
    QFETCH(QByteArray, kept);
    // /dev/full is a Linux device; where it is absent that row is skipped.
    if (deviceFull && !QFile::exists(u"/dev/full"_s))
        QSKIP("no /dev/full on this system");
    QTemporaryDir dir;
    const QString path = deviceFull ? u"/dev/full"_s : dir.filePath(u"foodout2.txt"_s);
    ResultsFile file;
    QVERIFY(file.create(path));
    {
        // The limit holds only for the two writes; /dev/full gets RLIM_INFINITY so that only the
        // device refuses, and the limit is lifted again before the file is read back.
        const FileSizeLimit limit(deviceFull ? RLIM_INFINITY : kept.size());
        file.line(u"the first line, which finds room for its first nine bytes only");
        file.line(u"a second line");
    }
    QVERIFY(file.failed());
    // The message names the path and the system's text for the expected errno.
    QCOMPARE(file.errorString(), u"%1 could not be written: %2"_s.arg(path, qt_error_string(reason)));
    if (!deviceFull)
        QCOMPARE(fixture::readFile(path), kept);
    // What the system took is what the file holds: it is whole as written, short as it is.
    QCOMPARE(file.bytesWritten(), qint64(kept.size()));
    // An empty string from checkWhole means the file holds exactly the bytes counted in
    // bytesWritten.
    QCOMPARE(file.checkWhole(), QString());
}

void TestResultsFile::aFileIsWholeOnlyAsWritten_data()
{
    QTest::addColumn<AfterWriting>("after");
    QTest::addColumn<bool>("closed"); // before it is looked at
    // %1 and %2 are replaced before the comparison at the end of the test.
    QTest::addColumn<QString>("why"); // %1 the file's path, %2 its folder
    using A = AfterWriting;
    QTest::newRow("left alone, open") << A::nothing << false << QString();
    QTest::newRow("left alone, closed") << A::nothing << true << QString();
    QTest::newRow("removed while open") << A::fileRemoved << false << u"%1 is no longer there"_s;
    QTest::newRow("folder removed") << A::folderRemoved << true << u"the folder %2 is no longer there"_s;
    // Another file of the same name and size is not the one written.
    QTest::newRow("replaced") << A::replaced << true << u"%1 is another file now, not the one written"_s;
    // 14 bytes are "one section\n" (12) and the pending "an" (2); resizing to 4 leaves 4, and
    // appending "more\n" (5) gives 19.
    QTest::newRow("cut short") << A::cutShort << true << u"%1 holds 4 bytes, not the 14 written to it"_s;
    QTest::newRow("added to") << A::addedTo << true << u"%1 holds 19 bytes, not the 14 written to it"_s;
}

void TestResultsFile::aFileIsWholeOnlyAsWritten()
{
    QFETCH(AfterWriting, after);
    QFETCH(bool, closed);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"results"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u"/foodout.txt"_s;
    ResultsFile file;
    QVERIFY(file.create(path));
    file.line(u"one section");
    // Eleven characters and the line end make 12.
    QCOMPARE(file.bytesWritten(), qint64(12));
    file.put(u"an"); // written at the close
    if (closed)
        QVERIFY(file.close());
    switch (after) {
    case AfterWriting::nothing:
        break;
    case AfterWriting::fileRemoved:
        // The file is removed while the results file still has it open.
        QVERIFY(QFile::remove(path));
        break;
    case AfterWriting::folderRemoved:
        QVERIFY(QDir(folder).removeRecursively());
        break;
    case AfterWriting::replaced:
        // As an editor saves: the new file is put over the old one.
        fixture::writeFile(path + u".new"_s, "one section\nan");
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(path + u".new"_s, path));
        break;
    case AfterWriting::cutShort:
        QVERIFY(QFile::resize(path, 4));
        break;
    case AfterWriting::addedTo: {
        // The braces give this second handle its own scope, so it is closed and its bytes are on
        // disk before checkWhole runs.
        QFile other(path);
        QVERIFY(other.open(QIODevice::Append));
        other.write("more\n");
        break;
    }
    }
    // Every row closes before checkWhole, so the 2 pending bytes are always part of the 14 it
    // expects.
    if (!closed)
        file.close();
    QCOMPARE(file.checkWhole(), QString(why).replace(u"%1"_s, path).replace(u"%2"_s, folder));
}

void TestResultsFile::temporaryFolderLookup_data()
{
    // The rows fix the lookup: temp under any of its spellings before TMPDIR, then /tmp, with an
    // empty value passed over.
    QTest::addColumn<QStringList>("set"); // NAME=value pairs
    QTest::addColumn<QString>("folder");
    QTest::newRow("lower case temp") << QStringList {u"temp=/data/a"_s} << u"/data/a"_s;
    QTest::newRow("upper case TEMP") << QStringList {u"TEMP=/data/b"_s} << u"/data/b"_s;
    QTest::newRow("mixed case Temp") << QStringList {u"Temp=/data/c"_s} << u"/data/c"_s;
    // TEMP wins even though TMPDIR is set first.
    QTest::newRow("temp wins over TMPDIR") << QStringList {u"TMPDIR=/data/t"_s, u"TEMP=/data/d"_s} << u"/data/d"_s;
    QTest::newRow("TMPDIR when no temp") << QStringList {u"TMPDIR=/data/t"_s} << u"/data/t"_s;
    QTest::newRow("/tmp when neither") << QStringList {} << u"/tmp"_s;
    // An empty value is no folder: the results would land in the root folder.
    QTest::newRow("empty temp gives TMPDIR") << QStringList {u"temp="_s, u"TMPDIR=/data/t"_s} << u"/data/t"_s;
    QTest::newRow("empty temp and no TMPDIR gives /tmp") << QStringList {u"temp="_s} << u"/tmp"_s;
    // After an empty temp the other spelling TEMP is still tried before TMPDIR.
    QTest::newRow("empty temp, TEMP set") << QStringList {u"temp="_s, u"TEMP=/data/e"_s} << u"/data/e"_s;
    QTest::newRow("empty TEMP and TMPDIR give /tmp") << QStringList {u"TEMP="_s, u"TMPDIR="_s} << u"/tmp"_s;
}

void TestResultsFile::temporaryFolderLookup()
{
    QFETCH(QStringList, set);
    QFETCH(QString, folder);
    // Every spelling is cleared first so that the environment the tests run in cannot decide the
    // result; tmp and TMP are cleared though no row sets them.
    for (const char *name : {"temp", "TEMP", "Temp", "TMPDIR", "tmp", "TMP"})
        qunsetenv(name);
    for (const QString &pair : set) {
        // The pair is split at its first '=', so "temp=" gives the name temp and an empty value.
        const qsizetype eq = pair.indexOf(u'=');
        qputenv(pair.left(eq).toUtf8().constData(), pair.mid(eq + 1).toUtf8());
    }
    QCOMPARE(temporaryFolder(), folder);
    // The folder found joins to the file name with exactly one slash.
    QCOMPARE(common::joinPath(temporaryFolder(), u"foodout.csv"_s), folder + u"/foodout.csv"_s);
}

void TestResultsFile::joinPath()
{
    QCOMPARE(common::joinPath(u"/tmp/"_s, u"a.txt"_s), u"/tmp/a.txt"_s);
    QCOMPARE(common::joinPath(u"/tmp"_s, u"a.txt"_s), u"/tmp/a.txt"_s);
    // An empty folder gives a path in the root folder, which is why an empty temp value is passed
    // over.
    QCOMPARE(common::joinPath(QString(), u"a.txt"_s), u"/a.txt"_s);
}

// No QApplication is made: these tests need only files and the environment.
QTEST_APPLESS_MAIN(TestResultsFile)
#include "test_resultsfile.moc"
