// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/sectionsave.h"

#include "filefixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace common;
using namespace Qt::StringLiterals;

namespace {

// Counts the lines handed to the file, which /dev/full does not keep.
class CountingFile : public ResultsFile {
public:
    // Counts every line passed to lineFinished, including lines the device then fails to keep, so
    // a test can tell whether a later section was offered at all.
    int linesOffered = 0;

protected:
    // Counts first and then hands the line to the base class, so the ordinary write path still
    // runs and can still fail.
    void lineFinished(const QString &line) override
    {
        ++linesOffered;
        ResultsFile::lineFinished(line);
    }
};

} // namespace

class TestSectionSave : public QObject {
    Q_OBJECT

private slots:
    void aSectionIsAppendedWhole();
    void aFailedWriteIsTold();
    void nothingFollowsAFailedWrite();
    void aFileNotOpenIsTold();
    void aFileNotCreatedIsTold();
    void failureWording();
};

void TestSectionSave::aSectionIsAppendedWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"results.txt"_s);
    ResultsFile file;
    QVERIFY(file.create(path));
    // Tab {10} pads "first" with four blanks to column 10, and 2.5 prints with a sign blank before
    // it and a blank after it, giving "first     2.5 ". An empty string means the section was
    // saved.
    QCOMPARE(appendSection(file, [](TextOutput &out) { out.line(u"first"_s, Tab {10}, 2.5); }), QString());
    QCOMPARE(appendSection(file, QStringList {u"second"_s, u"third"_s}), QString());
    // Each section is appended after the one before it, and every line ends with a single line
    // feed.
    QCOMPARE(fixture::readFile(path), QByteArray("first     2.5 \nsecond\nthird\n"));
}

void TestSectionSave::aFailedWriteIsTold()
{
    // /dev/full can be opened, but every write to it fails with "No space left on device". The
    // test is skipped where that device is missing.
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("this system has no /dev/full");
    ResultsFile file;
    QVERIFY(file.create(u"/dev/full"_s));
    QCOMPARE(appendSection(file, QStringList {u"a line"_s}),
             u"/dev/full could not be written: No space left on device"_s);
}

void TestSectionSave::nothingFollowsAFailedWrite()
{
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("this system has no /dev/full");
    CountingFile file;
    QVERIFY(file.create(u"/dev/full"_s));
    // This section fails, but both of its lines are still offered, so a failing section is offered
    // whole.
    appendSection(file, QStringList {u"one"_s, u"two"_s});
    QCOMPARE(file.linesOffered, 2);
    bool called = false;
    // After a failed write, the callback is never run and no line is offered. The earlier failure
    // is reported again, behind a prefix.
    const QString failure = appendSection(file, [&called](TextOutput &out) {
        called = true;
        out.line(u"three"_s);
    });
    QCOMPARE(failure,
             u"an earlier write failed, so nothing more is added: /dev/full could not be written: No space "
             u"left on device"_s);
    QVERIFY(!called);
    QCOMPARE(file.linesOffered, 2);
}

void TestSectionSave::aFileNotOpenIsTold()
{
    ResultsFile never;
    // A file that was never created has no path, so the message does not name one.
    QCOMPARE(appendSection(never, QStringList {u"a line"_s}), u"the results file is not open"_s);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"results.txt"_s);
    ResultsFile closed;
    QVERIFY(closed.create(path));
    QVERIFY(closed.close());
    QCOMPARE(appendSection(closed, QStringList {u"a line"_s}), u"%1 is not open"_s.arg(path));
    // The file was made by create, but nothing was written to it after it was closed.
    QCOMPARE(fixture::readFile(path), QByteArray());
}

void TestSectionSave::aFileNotCreatedIsTold()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"no such folder/results.txt"_s);
    ResultsFile file;
    QVERIFY(!file.create(path));
    const QString failure = appendSection(file, QStringList {u"a line"_s});
    // Only the start of the message is pinned, because the reason given after it comes from the
    // system.
    QVERIFY2(failure.startsWith(u"%1 could not be created: "_s.arg(path)), qPrintable(failure));
}

void TestSectionSave::failureWording()
{
    // The cause goes in parentheses after "<subject> could not be saved".
    QCOMPARE(saveFailure(u"This summary"_s, u"/tmp/x could not be written: Disk full"_s),
             u"This summary could not be saved (/tmp/x could not be written: Disk full)"_s);
}

QTEST_APPLESS_MAIN(TestSectionSave)
#include "test_sectionsave.moc"
