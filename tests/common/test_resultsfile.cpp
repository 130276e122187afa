#include "common/text/fieldreader.h"
#include "common/text/resultsfile.h"
#include "common/text/resultspaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace common;

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class TestResultsFile : public QObject {
    Q_OBJECT

private slots:
    void linesReachTheFileAsTheyAreWritten();
    void createReplacesAnEarlierFile();
    void pendingLineIsWrittenOnClose();
    void unwritableFolderIsReported();
    void writingAfterCloseIsReportedNotLost();
    void fullDiskIsReported();
    void temporaryFolderLookup_data();
    void temporaryFolderLookup();
    void joinPath();
};

void TestResultsFile::linesReachTheFileAsTheyAreWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("foodout2.txt"));
    ResultsFile file;
    QVERIFY(file.create(path));
    file.line(u"energy", Tab{30}, 418, u"kcal", u" = ", 1749, u"kJ");
    // Read back while the file is still open: nothing waits in a buffer.
    QCOMPARE(contentsOf(path), QByteArray("energy                        418 kcal =  1749 kJ\n"));
    file.line(u"selenium", Tab{30}, 12, QStringLiteral("\u00b5g"));
    QCOMPARE(contentsOf(path).split('\n').at(1), QByteArray("selenium                      12 \xc2\xb5g"));
    QVERIFY(file.close());
    QVERIFY(!file.failed());
}

void TestResultsFile::createReplacesAnEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("foodout.csv"));
    {
        ResultsFile first;
        QVERIFY(first.create(path));
        first.line(u"an earlier run");
    }
    ResultsFile second;
    QVERIFY(second.create(path));
    QCOMPARE(contentsOf(path), QByteArray());
}

void TestResultsFile::pendingLineIsWrittenOnClose()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    {
        ResultsFile file;
        QVERIFY(file.create(path));
        file.line(u"one");
        file.put(u"two, not ended");
    } // destroyed: closed, nothing lost
    QCOMPARE(contentsOf(path), QByteArray("one\ntwo, not ended"));
}

void TestResultsFile::unwritableFolderIsReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no such folder/foodout.txt"));
    ResultsFile file;
    QVERIFY(!file.create(path));
    QVERIFY(file.errorString().contains(QStringLiteral("could not be created")));
    QVERIFY(file.errorString().contains(path));
}

void TestResultsFile::writingAfterCloseIsReportedNotLost()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    ResultsFile file;
    QVERIFY(file.create(path));
    file.line(u"finished");
    QVERIFY(file.close());
    file.line(u"too late");
    QVERIFY(file.failed());
    QVERIFY(file.errorString().contains(QStringLiteral("already closed")));
    QCOMPARE(contentsOf(path), QByteArray("finished\n"));
}

void TestResultsFile::fullDiskIsReported()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    ResultsFile file;
    QVERIFY(file.create(QStringLiteral("/dev/full")));
    file.line(u"a line that finds no room");
    QVERIFY(file.failed());
    QVERIFY(file.errorString().contains(QStringLiteral("could not be written")));
}

void TestResultsFile::temporaryFolderLookup_data()
{
    QTest::addColumn<QStringList>("set"); // NAME=value pairs
    QTest::addColumn<QString>("folder");
    QTest::newRow("lower case temp") << QStringList{QStringLiteral("temp=/data/a")} << QStringLiteral("/data/a");
    QTest::newRow("upper case TEMP") << QStringList{QStringLiteral("TEMP=/data/b")} << QStringLiteral("/data/b");
    QTest::newRow("mixed case Temp") << QStringList{QStringLiteral("Temp=/data/c")} << QStringLiteral("/data/c");
    QTest::newRow("temp wins over TMPDIR")
        << QStringList{QStringLiteral("TMPDIR=/data/t"), QStringLiteral("TEMP=/data/d")} << QStringLiteral("/data/d");
    QTest::newRow("TMPDIR when no temp") << QStringList{QStringLiteral("TMPDIR=/data/t")} << QStringLiteral("/data/t");
    QTest::newRow("/tmp when neither") << QStringList{} << QStringLiteral("/tmp");
    QTest::newRow("set but empty names the root") << QStringList{QStringLiteral("temp=")} << QString();
}

void TestResultsFile::temporaryFolderLookup()
{
    QFETCH(QStringList, set);
    QFETCH(QString, folder);
    for (const char *name : {"temp", "TEMP", "Temp", "TMPDIR", "tmp", "TMP"})
        qunsetenv(name);
    for (const QString &pair : set) {
        const qsizetype eq = pair.indexOf(u'=');
        qputenv(pair.left(eq).toUtf8().constData(), pair.mid(eq + 1).toUtf8());
    }
    QCOMPARE(temporaryFolder(), folder);
    QCOMPARE(common::joinPath(temporaryFolder(), QStringLiteral("foodout.csv")),
             folder.isEmpty() ? QStringLiteral("/foodout.csv") : folder + QStringLiteral("/foodout.csv"));
}

void TestResultsFile::joinPath()
{
    QCOMPARE(common::joinPath(QStringLiteral("/tmp/"), QStringLiteral("a.txt")), QStringLiteral("/tmp/a.txt"));
    QCOMPARE(common::joinPath(QStringLiteral("/tmp"), QStringLiteral("a.txt")), QStringLiteral("/tmp/a.txt"));
    QCOMPARE(common::joinPath(QString(), QStringLiteral("a.txt")), QStringLiteral("/a.txt"));
}

QTEST_APPLESS_MAIN(TestResultsFile)
#include "test_resultsfile.moc"
