// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/fieldreader.h"

#include "refusal.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace common;
using namespace Qt::StringLiterals;

namespace {

FieldReader reader(const char *contents)
{
    return FieldReader(QByteArray(contents), u"sample.csv"_s);
}

QList<Value> readAll(FieldReader &r)
{
    QList<Value> fields;
    while (!r.atEnd())
        fields.append(r.readField());
    return fields;
}

} // namespace

class TestFieldReader : public QObject {
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void quotedTextMayHoldCommasAndLineEnds();
    void wholeLinesAndFieldsMix();
    void reportsTheEndOfTheFile();
    void reportsATextWhereANumberIsNeeded();
    void aRefusalNamesTheLineTheFieldBegan();
    void missingFileIsReported();
    void refusesWhatIsNotAFile_data();
    void refusesWhatIsNotAFile();
    void refusesAFileLargerThanAnyDataFile();
    void latin1FileStillReads();
    void lineNumbersCountEveryLineEnd();
};

void TestFieldReader::fields_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("expected"); // n:<number>, t:<text>, e: for empty
    QTest::newRow("comma and line end both close a field")
        << QByteArray("1,apple\n2,pear\n") << QStringList {u"n:1"_s, u"t:apple"_s, u"n:2"_s, u"t:pear"_s};
    QTest::newRow("blanks before a field are skipped, after an unquoted one dropped")
        << QByteArray("  12 ,  green apple  \n") << QStringList {u"n:12"_s, u"t:green apple"_s};
    QTest::newRow("numbers in every plain form")
        << QByteArray("-1,0.5,.25,-999,1e3\n")
        << QStringList {u"n:-1"_s, u"n:0.5"_s, u"n:0.25"_s, u"n:-999"_s, u"n:1000"_s};
    QTest::newRow("a quoted number stays a text") << QByteArray("\"12\"\n") << QStringList {u"t:12"_s};
    QTest::newRow("an empty line gives one empty field")
        << QByteArray("a\n\nb\n") << QStringList {u"t:a"_s, u"e:"_s, u"t:b"_s};
    QTest::newRow("a line of blanks gives one empty field")
        << QByteArray("a\n   \nb\n") << QStringList {u"t:a"_s, u"e:"_s, u"t:b"_s};
    QTest::newRow("two commas give an empty field")
        << QByteArray("1,,2\n") << QStringList {u"n:1"_s, u"e:"_s, u"n:2"_s};
    QTest::newRow("windows line ends") << QByteArray("1,a\r\n2,b\r\n")
                                       << QStringList {u"n:1"_s, u"t:a"_s, u"n:2"_s, u"t:b"_s};
    QTest::newRow("no line end at the end") << QByteArray("finished") << QStringList {u"t:finished"_s};
    QTest::newRow("text after a closing quote is dropped")
        << QByteArray("\"ab\"cd,3\n") << QStringList {u"t:ab"_s, u"n:3"_s};
    QTest::newRow("micro sign in UTF-8") << QByteArray("\"\xc2\xb5g\"\n") << QStringList {u"t:\u00b5g"_s};
}

void TestFieldReader::fields()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, expected);
    FieldReader r(contents, u"sample.csv"_s);
    QStringList got;
    for (const Value &v : readAll(r)) {
        if (v.isEmpty())
            got.append(u"e:"_s);
        else if (v.isNumber())
            got.append(u"n:"_s + v.toText());
        else
            got.append(u"t:"_s + v.toText());
    }
    QCOMPARE(got, expected);
}

void TestFieldReader::quotedTextMayHoldCommasAndLineEnds()
{
    FieldReader r = reader("\"Beans, baked, in tomato sauce\",120\n\"two\nlines\",5\n");
    QCOMPARE(r.readField().toText(), u"Beans, baked, in tomato sauce"_s);
    QCOMPARE(r.readField().toNumber(), 120.0);
    QCOMPARE(r.readField().toText(), u"two\nlines"_s);
    QCOMPARE(r.readField().toNumber(), 5.0);
    QVERIFY(r.atEnd());
}

void TestFieldReader::wholeLinesAndFieldsMix()
{
    FieldReader r = reader(" 1 \n  energy, kcal\n\n 2 \n");
    QCOMPARE(r.readField().toNumber(), 1.0);
    QCOMPARE(r.readLine(), u"  energy, kcal"_s);
    QCOMPARE(r.readLine(), QString());
    QCOMPARE(r.readField().toNumber(), 2.0);
    QVERIFY(r.atEnd());
    QVERIFY_THROWS_EXCEPTION(DataFileError, r.readLine());
}

void TestFieldReader::reportsTheEndOfTheFile()
{
    FieldReader r = reader("1,apple\n");
    r.skipFields(2);
    QCOMPARE(fixture::refusalOf([&] { r.readField(u"the food number of the next record"_s); }),
             u"sample.csv, line 2: the file ends where the food number of the next record was expected"_s);
}

void TestFieldReader::reportsATextWhereANumberIsNeeded()
{
    FieldReader r = reader("1,2\nname,3\n");
    r.skipFields(2);
    QCOMPARE(fixture::refusalOf([&] { r.readNumber(u"the food number"_s); }),
             u"sample.csv, line 2: the food number should be a number, but the file holds \"name\""_s);
    FieldReader empty = reader(",\n");
    QVERIFY_THROWS_EXCEPTION(DataFileError, empty.readNumber(u"kcal"_s));
}

void TestFieldReader::aRefusalNamesTheLineTheFieldBegan()
{
    FieldReader r = reader("7,\"two\nlines\",\n");
    r.readField();
    const int line = r.lineNumber();
    const Value field = r.readField();
    QCOMPARE(r.lineNumber(), 2);
    QCOMPARE(fixture::refusalOf([&] { r.refuse(line, u"the name of food 7"_s, FieldReader::notANumber(field)); }),
             u"sample.csv, line 1: the name of food 7 should be a number, but the file holds \"two\nlines\""_s);
    QCOMPARE(FieldReader::notANumber(r.readField()), u"should be a number, but the file holds an empty field"_s);
}

void TestFieldReader::missingFileIsReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"absent.csv"_s);
    QVERIFY(fixture::refusalOf([&] { FieldReader r(path); }).startsWith(path + u" could not be opened"_s));
}

void TestFieldReader::refusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind"); // what the test puts in place of the file
    QTest::addColumn<QString>("named"); // how the message names it
    QTest::newRow("a named pipe") << u"fifo"_s << u"a named pipe"_s;
    QTest::newRow("a link to /dev/zero") << u"zero"_s << u"a device"_s;
    QTest::newRow("a folder") << u"folder"_s << u"a folder"_s;
}

void TestFieldReader::refusesWhatIsNotAFile()
{
    // Opening a pipe waits for a writer and /dev/zero never ends: the refusal must come
    // before either is read.
    QFETCH(QString, kind);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"data.csv"_s);
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"zero")
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    else
        QVERIFY(QDir(dir.path()).mkdir(u"data.csv"_s));
    QCOMPARE(fixture::refusalOf([&] { FieldReader r(path); }),
             u"%1 cannot be read: it is %2, not a data file"_s.arg(path, named));
}

void TestFieldReader::refusesAFileLargerThanAnyDataFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"data.csv"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(FieldReader::largestFile)); // sparse: nothing is written
    file.close();
    FieldReader largest(path);
    QVERIFY(!largest.atEnd());

    QVERIFY(file.resize(FieldReader::largestFile + 1));
    QCOMPARE(
        fixture::refusalOf([&] { FieldReader r(path); }),
        u"%1 cannot be read: at 16777217 bytes it is larger than any data file can be (at most 16777216 bytes)"_s.arg(
            path));
}

void TestFieldReader::latin1FileStillReads()
{
    FieldReader r = reader("\"pat\xe9\",\"\xb5g\"\n");
    QCOMPARE(r.readField().toText(), u"pat\u00e9"_s);
    QCOMPARE(r.readField().toText(), u"\u00b5g"_s);
}

void TestFieldReader::lineNumbersCountEveryLineEnd()
{
    FieldReader r = reader("1\r\n2\r3\n4");
    QCOMPARE(r.lineNumber(), 1);
    r.readField();
    QCOMPARE(r.lineNumber(), 2);
    r.readField();
    QCOMPARE(r.lineNumber(), 3);
    r.readField();
    QCOMPARE(r.lineNumber(), 4);
}

QTEST_APPLESS_MAIN(TestFieldReader)
#include "test_fieldreader.moc"
