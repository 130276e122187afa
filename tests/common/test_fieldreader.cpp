// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/fieldreader.h"

#include "refusal.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace common;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(common::Value)

namespace {

// Builds a reader over in-memory bytes under the name sample.csv, so every refusal these tests
// expect begins with "sample.csv, line N:".
FieldReader reader(const char *contents)
{
    return FieldReader(QByteArray(contents), u"sample.csv"_s);
}

// Reads fields until atEnd, across line ends, and returns them in file order; input with no fields
// gives an empty list.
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
    void textsReadAsUtf8OrWindows1252_data();
    void textsReadAsUtf8OrWindows1252();
    void aFieldAsTheFileWritesIt();
    void numbersWhereADataFileHasThem_data();
    void numbersWhereADataFileHasThem();
    void anotherSeparatorIsRefusedAtLineOne_data();
    void anotherSeparatorIsRefusedAtLineOne();
    void aLineOfTooManyFields_data();
    void aLineOfTooManyFields();
    void aFieldRefusedInALineOfTooManyFieldsNamesTheComma();
    void theDecimalCommaThatExplainsALine_data();
    void theDecimalCommaThatExplainsALine();
    void wholeLinesAndFieldsMix();
    void reportsTheEndOfTheFile();
    void reportsATextWhereANumberIsNeeded();
    void aRefusalNamesTheLineTheFieldBegan();
    void missingFileIsReported();
    void refusesWhatIsNotAFile_data();
    void refusesWhatIsNotAFile();
    void refusesAFileLargerThanAnyDataFile();
    void lineNumbersCountEveryLineEnd();
};

// Each expected field carries a kind prefix, so a single QStringList comparison checks both how a
// field was classified and its text.
void TestFieldReader::fields_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("expected"); // n:<number>, t:<text>, e: for empty
    QTest::newRow("comma and line end both close a field")
        << QByteArray("1,apple\n2,pear\n") << QStringList {u"n:1"_s, u"t:apple"_s, u"n:2"_s, u"t:pear"_s};
    // Leading blanks are skipped before any field, while an unquoted field also loses its trailing
    // blanks: "  green apple  " reads as "green apple".
    QTest::newRow("blanks before a field are skipped, after an unquoted one dropped")
        << QByteArray("  12 ,  green apple  \n") << QStringList {u"n:12"_s, u"t:green apple"_s};
    QTest::newRow("numbers in every plain form")
        << QByteArray("-1,0.5,.25,-999,1e3\n")
        << QStringList {u"n:-1"_s, u"n:0.5"_s, u"n:0.25"_s, u"n:-999"_s, u"n:1000"_s};
    QTest::newRow("a quoted number stays a text") << QByteArray("\"12\"\n") << QStringList {u"t:12"_s};
    // An empty line, or a line of only blanks, still yields one empty field between its neighbours
    // rather than being skipped.
    QTest::newRow("an empty line gives one empty field")
        << QByteArray("a\n\nb\n") << QStringList {u"t:a"_s, u"e:"_s, u"t:b"_s};
    QTest::newRow("a line of blanks gives one empty field")
        << QByteArray("a\n   \nb\n") << QStringList {u"t:a"_s, u"e:"_s, u"t:b"_s};
    QTest::newRow("two commas give an empty field")
        << QByteArray("1,,2\n") << QStringList {u"n:1"_s, u"e:"_s, u"n:2"_s};
    QTest::newRow("windows line ends") << QByteArray("1,a\r\n2,b\r\n")
                                       << QStringList {u"n:1"_s, u"t:a"_s, u"n:2"_s, u"t:b"_s};
    QTest::newRow("no line end at the end") << QByteArray("finished") << QStringList {u"t:finished"_s};
    // The characters between a closing quote and the next comma are discarded, so "ab"cd reads as
    // the text ab.
    QTest::newRow("text after a closing quote is dropped")
        << QByteArray("\"ab\"cd,3\n") << QStringList {u"t:ab"_s, u"n:3"_s};
    QTest::newRow("micro sign in UTF-8") << QByteArray("\"\xc2\xb5g\"\n") << QStringList {u"t:\u00b5g"_s};
    QTest::newRow("a doubled quote inside quotes is one quote")
        << QByteArray("\"Cheese \"\"Brie\"\" soft\",2\n") << QStringList {u"t:Cheese \"Brie\" soft"_s, u"n:2"_s};
    QTest::newRow("a doubled quote before a comma inside quotes")
        << QByteArray("\"Cr\xc3\xa8me \"\"light\"\", 5\xe2\x82\xac\",3\n")
        << QStringList {u"t:Cr\u00e8me \"light\", 5\u20ac"_s, u"n:3"_s};
    // Four quotes are an opening quote, a doubled quote meaning one quote character, and a closing
    // quote.
    QTest::newRow("a text of one quote") << QByteArray("\"\"\"\"\n") << QStringList {u"t:\""_s};
    QTest::newRow("an empty quoted text") << QByteArray("\"\",1\n") << QStringList {u"t:"_s, u"n:1"_s};
    QTest::newRow("a byte-order mark is skipped") << QByteArray("\xef\xbb\xbf"
                                                                "1,a\n")
                                                  << QStringList {u"n:1"_s, u"t:a"_s};
    // Spreadsheet exponent form: 1.82E+2 is 1.82 × 100, which is 182.
    QTest::newRow("a number in the form a spreadsheet writes") << QByteArray("1.82E+2\n") << QStringList {u"n:182"_s};
}

void TestFieldReader::fields()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, expected);
    FieldReader r(contents, u"sample.csv"_s);
    QStringList got;
    // isEmpty is tested before isNumber, so an empty field never reaches toText; a number's toText
    // gives its shortest form, such as 1e3 becoming "1000".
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
    // A line end inside quotes reads as a blank, as every control character does.
    FieldReader r = reader("\"Beans, baked, in tomato sauce\",120\n\"two\nlines\",5\n\"three\r\nlines\"\n6\n");
    QCOMPARE(r.readField().toText(), u"Beans, baked, in tomato sauce"_s);
    QCOMPARE(r.readField().toNumber(), 120.0);
    // The line end inside the quotes becomes one blank, so "two\nlines" reads as "two lines".
    QCOMPARE(r.readField().toText(), u"two lines"_s);
    QCOMPARE(r.readField().toNumber(), 5.0);
    // A \r\n pair inside quotes gives a single blank, not two.
    QCOMPARE(r.readField().toText(), u"three lines"_s);
    QCOMPARE(r.lineNumber(), 6);
    QCOMPARE(r.readField().toNumber(), 6.0);
    QVERIFY(r.atEnd());
}

void TestFieldReader::textsReadAsUtf8OrWindows1252_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("UTF-8") << QByteArray("\"Cr\xc3\xa8me fra\xc3\xae"
                                         "che \xe2\x80\x9clight\xe2\x80\x9d\"\n")
                           << QStringList {u"Cr\u00e8me fra\u00eeche \u201clight\u201d"_s};
    // A byte that is not valid UTF-8 falls back to Windows-1252, so the same letter may arrive in
    // either form.
    QTest::newRow("Latin-1 letters") << QByteArray("\"pat\xe9\",\"\xb5g\"\n")
                                     << QStringList {u"pat\u00e9"_s, u"\u00b5g"_s};
    QTest::newRow("Windows-1252 quotes, dash and euro")
        << QByteArray("\"Cr\xe8me fra\xee"
                      "che \x93light\x94 \x96 5\x80, Jo\x92s\"\n")
        << QStringList {u"Cr\u00e8me fra\u00eeche \u201clight\u201d \u2013 5\u20ac, Jo\u2019s"_s};
    // The choice of encoding is made per field, so one line may hold a UTF-8 field beside a
    // Windows-1252 one.
    QTest::newRow("field by field: UTF-8 beside Windows-1252")
        << QByteArray("\"Cr\xc3\xa8me\",\"Cr\xe8me \x80\"\n") << QStringList {u"Cr\u00e8me"_s, u"Cr\u00e8me \u20ac"_s};
    // Each of the five undefined bytes becomes its own blank, which is why the expected text has
    // five spaces before the é.
    QTest::newRow("the bytes Windows-1252 leaves undefined read as blanks")
        << QByteArray("\"a\x81\x8d\x8f\x90\x9d\xe9\"\n") << QStringList {u"a     \u00e9"_s};
    // Inside quotes the blanks from control characters are kept, even at the end ("Cheese soft"
    // plus two); in the unquoted field the escape byte becomes the blank between "bare" and "tab".
    QTest::newRow("a tab and other control characters read as blanks")
        << QByteArray("\"Cheese\tsoft\x01\x7f\",bare\x1btab\n") << QStringList {u"Cheese soft  "_s, u"bare tab"_s};
    // A two-byte UTF-8 control character becomes a single blank, not one per byte.
    QTest::newRow("a control character of UTF-8 reads as a blank")
        << QByteArray("\"a\xc2\x85\xc3\xa9\"\n") << QStringList {u"a \u00e9"_s};
}

void TestFieldReader::textsReadAsUtf8OrWindows1252()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, texts);
    FieldReader r(contents, u"sample.csv"_s);
    QStringList got;
    for (const Value &v : readAll(r))
        got.append(v.toText());
    QCOMPARE(got, texts);
}

void TestFieldReader::aFieldAsTheFileWritesIt()
{
    // One line holding an unquoted exponent, a quoted text that looks numeric, doubled quotes
    // followed by stray text, an empty field, a 0 and a 26, followed by a final line with no line
    // end.
    FieldReader r = reader("1.82E+2 , \" 2e5 \",\"a \"\"b\"\"\"x,,0,26\n7");
    QCOMPARE(r.readField().toNumber(), 182.0);
    // lastFieldText is the field as written, without the trailing blank the unquoted field had;
    // lastFieldQuoted wraps that text in double quotes for messages.
    QCOMPARE(r.lastFieldText(), u"1.82E+2"_s);
    QCOMPARE(r.lastFieldQuoted(), u"\"1.82E+2\""_s);
    QVERIFY(!r.lastFieldEndedLine());
    // Quoting keeps " 2e5 " a text, blanks included, not a number.
    QCOMPARE(r.readField().toText(), u" 2e5 "_s);
    QCOMPARE(r.lastFieldText(), u" 2e5 "_s);
    // The doubled quotes are undone and the trailing x after the closing quote is discarded.
    QCOMPARE(r.readField().toText(), u"a \"b\""_s);
    QCOMPARE(r.lastFieldText(), u"a \"b\""_s);
    // This reads the empty field between the two commas; lastFieldQuoted names it in words instead
    // of quoting nothing.
    r.readField();
    QCOMPARE(r.lastFieldQuoted(), u"an empty field"_s);
    // This reads the 0, which a comma ends, so the line is not yet over.
    r.readField();
    QVERIFY(!r.lastFieldEndedLine());
    QCOMPARE(r.readField().toNumber(), 26.0);
    QVERIFY(r.lastFieldEndedLine());
    QCOMPARE(r.readField().toNumber(), 7.0);
    QVERIFY(r.lastFieldEndedLine()); // the end of the file closes it
}

void TestFieldReader::numbersWhereADataFileHasThem_data()
{
    // The field column holds Value directly, which the Q_DECLARE_METATYPE near the top permits.
    QTest::addColumn<Value>("field");
    QTest::addColumn<QString>("number"); // empty: none
    QTest::addColumn<QString>("refusal"); // notANumber's words, for a field that is none
    QTest::newRow("a number") << Value(0.26) << u"0.26"_s << QString();
    QTest::newRow("a quoted number") << Value(u"-999"_s) << u"-999"_s << QString();
    QTest::newRow("a quoted number with blanks") << Value(u" 0.26 "_s) << u"0.26"_s << QString();
    // A no-break space counts as a blank around a number, just as a space does.
    QTest::newRow("beside a no-break space") << Value(u"\u00a011"_s) << u"11"_s << QString();
    QTest::newRow("a spreadsheet's exponent") << Value(u"1.82E+2"_s) << u"182"_s << QString();
    // A decimal comma and a thousands separator get the same refusal, since "0,26" and "1,234"
    // cannot be told apart.
    QTest::newRow("a decimal comma")
        << Value(u"0,26"_s) << QString()
        << u"should be a number with a decimal point and no comma, but the file holds \"0,26\""_s;
    QTest::newRow("a thousands separator")
        << Value(u"1,234"_s) << QString()
        << u"should be a number with a decimal point and no comma, but the file holds \"1,234\""_s;
    QTest::newRow("a text") << Value(u"plenty"_s) << QString()
                            << u"should be a number, but the file holds \"plenty\""_s;
    QTest::newRow("a comma in a text") << Value(u"a, b"_s) << QString()
                                       << u"should be a number, but the file holds \"a, b\""_s;
    // A default-constructed Value is the empty field, and notANumber names it in words.
    QTest::newRow("empty") << Value() << QString() << u"should be a number, but the file holds an empty field"_s;
}

void TestFieldReader::numbersWhereADataFileHasThem()
{
    QFETCH(Value, field);
    QFETCH(QString, number);
    QFETCH(QString, refusal);
    // numberIn accepts either a number or a text that holds one; when it finds none, the test
    // expects the words from notANumber instead.
    const std::optional<double> read = FieldReader::numberIn(field);
    QCOMPARE(read.has_value(), !number.isEmpty());
    if (read)
        QCOMPARE(*read, number.toDouble());
    else
        QCOMPARE(FieldReader::notANumber(field), refusal);
}

void TestFieldReader::anotherSeparatorIsRefusedAtLineOne_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("refusal"); // empty: read on
    // %1 is filled in per row with the separator found, "semicolons" or "tabs".
    const QString wanted = u"sample.csv, line 1: the fields are separated by %1, but the programs want commas between "
                           "fields (and a decimal point in numbers)"_s;
    QTest::newRow("commas") << QByteArray("1,\"a; b\",0.5,3\n2;x\n") << QString();
    QTest::newRow("semicolons with decimal commas")
        << QByteArray("1;\"Apple, raw\";0,26;3\n") << wanted.arg(u"semicolons"_s);
    QTest::newRow("semicolons after a byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                                      "1;2;3;4\n")
                                                        << wanted.arg(u"semicolons"_s);
    QTest::newRow("tabs") << QByteArray("1\t\"Apple, raw\"\t0.26\t3\n") << wanted.arg(u"tabs"_s);
    // A first line of another count, that no other separator explains, is left to the load.
    QTest::newRow("a short first line") << QByteArray("1;2\n3,4\n") << QString();
    // Semicolons that appear only inside quotes are not taken as separators.
    QTest::newRow("semicolons inside quotes only") << QByteArray("\"a;b;c;d\"\n") << QString();
}

void TestFieldReader::anotherSeparatorIsRefusedAtLineOne()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, refusal);
    FieldReader r(contents, u"sample.csv"_s);
    // The 4 passed to checkSeparator is the field count a record needs; an empty refusal means
    // checkSeparator threw nothing.
    QCOMPARE(fixture::refusalOf([&] { r.checkSeparator(4); }), refusal);
}

namespace {

// Records of a number, a name and two numbers.
const RecordLayout sampleLayout {
    4,
    [](int field) { return field == 1 ? FieldKind::WholeNumber
                        : field == 2  ? FieldKind::Text
                                      : FieldKind::Number; },
    [](int field, const QStringList &written) { return u"field %1 of food %2"_s.arg(field).arg(written.value(0)); },
    [](const QStringList &written) { return u"the record of food %1"_s.arg(written.value(0)); },
};

} // namespace

void TestFieldReader::aLineOfTooManyFields_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("refusal"); // of the second record; empty: none
    const QByteArray first = "1,\"first\",2,3\n";
    QTest::newRow("records of their own lines") << first + "2,\"second\",4,5\n" << QString();
    QTest::newRow("the last line without its line end") << first + "2,\"second\",4,5" << QString();
    // The second record holds 5 fields; splitting "0,26" accounts for the extra one, and field 3
    // is named through the layout's field-name function, with food 2 taken from the first written
    // field.
    QTest::newRow("a decimal comma")
        << first + "2,\"second\",0,26,5\n"
        << u"sample.csv, line 2: field 3 of food 2 should be a number with a decimal point and no comma, but the file "
           "holds \"0,26\", which reads as two fields: the line holds 5 fields where a record has 4"_s;
    // A spreadsheet writes 4.0 as 4, so "4,0" is the number 4 and the start of "0,26".
    QTest::newRow("a decimal comma after a whole number")
        << first + "2,\"second\",4,0,26\n"
        << u"sample.csv, line 2: field 4 of food 2 should be a number with a decimal point and no comma, but the file "
           "holds \"0,26\", which reads as two fields: the line holds 5 fields where a record has 4"_s;
    // No decimal comma explains the fifth field, so the message blames the record as a whole,
    // named through the layout's record-name function, and asks for quotes.
    QTest::newRow("a text with a comma and no quotes") << first + "2,Apple, raw,4,5\n"
                                                       << u"sample.csv, line 2: the record of food 2 holds 5 fields on "
                                                          u"its line, but a record has 4; a text that holds "
                                                          "a comma needs double quotes around it"_s;
    // A trailing comma gives an empty fifth field, which earns its own message.
    QTest::newRow("a comma at the end of the line")
        << first + "2,\"second\",4,5,\n"
        << u"sample.csv, line 2: the record of food 2 holds 5 fields on its line, but a record has 4, and the fields "
           "beyond are empty: a comma too many ends the line"_s;
    // Blanks after the last comma of the file are no field: the load finds the file's end.
    QTest::newRow("blanks after a comma at the end of the file") << first + "2,\"second\",4,5,  " << QString();
    // A record that runs over two lines is left to the load, which reads fields on.
    QTest::newRow("a record over two lines") << first + "2,\"second\"\n4,5\n" << QString();
}

void TestFieldReader::aLineOfTooManyFields()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, refusal);
    FieldReader r(contents, u"sample.csv"_s);
    // The first record always fits; only the second record's refusal varies by row. skipFields
    // reads a record's 4 fields, reading across a line end if needed, and endRecord then judges
    // what is left of the line against the layout.
    for (int record = 0; record < 2; ++record) {
        r.beginRecord();
        r.skipFields(sampleLayout.fields);
        const QString refused = fixture::refusalOf([&] { r.endRecord(sampleLayout); });
        QCOMPARE(refused, record == 0 ? QString() : refusal);
    }
}

void TestFieldReader::aFieldRefusedInALineOfTooManyFieldsNamesTheComma()
{
    // The fraction of a decimal comma moves every later field on, and one of them is refused
    // (a value too large): the comma is what to mend.
    FieldReader r = reader("1,\"first\",0,5,9999\n");
    r.beginRecord();
    // After 1, first, 0 and 5 are read, 9999 remains on the line as a fifth field.
    r.skipFields(4);
    // The refusal asked for concerns field 4, but the reader replaces it with the decimal-comma
    // message naming field 3 and "0,5", since that comma shifted every later field.
    QCOMPARE(fixture::refusalOf([&] { r.refuseInRecord(sampleLayout, 1, u"field 4 of food 1"_s, u"is wrong"_s); }),
             u"sample.csv, line 1: field 3 of food 1 should be a number with a decimal point and no comma, but the "
             "file holds \"0,5\", which reads as two fields: the line holds 5 fields where a record has 4"_s);
    // Without a decimal comma the field's own refusal stands, on a line of its record's size
    // or of a field too many.
    for (const char *contents : {"1,\"first\",x,2\n", "1,\"first\",\"stray\",2,3\n"}) {
        FieldReader other = reader(contents);
        other.beginRecord();
        other.skipFields(3);
        // In the first line x is simply a wrong field 3 in a line of 4; in the second the extra
        // field comes from a quoted "stray", which cannot be half of a number, so the caller's own
        // words stand either way.
        QCOMPARE(
            fixture::refusalOf([&] { other.refuseInRecord(sampleLayout, 1, u"field 3 of food 1"_s, u"is wrong"_s); }),
            u"sample.csv, line 1: field 3 of food 1 is wrong"_s);
    }
}

namespace {

// The fields of a line written without blanks; a quoted one stands in double quotes.
QList<WrittenField> writtenLine(const QString &line)
{
    QList<WrittenField> fields;
    // Every comma splits, so a quoted field here must hold no comma; "\"a\"" becomes the text a
    // marked as quoted.
    for (const QString &field : line.split(u','))
        fields.append({QString(field).remove(u'"'), field.startsWith(u'"')});
    return fields;
}

} // namespace

void TestFieldReader::theDecimalCommaThatExplainsALine_data()
{
    QTest::addColumn<QString>("kinds"); // W a whole number, N a number, T a text; one a field
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<int>("field"); // 0: none
    QTest::addColumn<QString>("number");
    // Five written fields for four kinds: joining "0" and "26" into field 3 gives exactly a
    // record.
    QTest::newRow("one") << u"WTNN"_s << u"1,\"a\",0,26,3"_s << QStringList() << 3 << u"0,26"_s;
    // Both "52,0" at field 2 and "0,26" at field 3 would give 3 fields; the expected answer is
    // field 3.
    QTest::newRow("not after a whole number with a trailing zero")
        << u"WNN"_s << u"1,52,0,26"_s << QStringList() << 3 << u"0,26"_s;
    // Whole numbers side by side could be one number too: the records beside it tell.
    QTest::newRow("kcal and kj are whole numbers in the records beside it")
        << u"WNNNN"_s << u"1,52,218,0,26,11.41"_s
        << QStringList {u"\"a heading\",\"of another size\""_s, u"2,48,201,1.4,9.12"_s} << 4 << u"0,26"_s;
    // Both "0,13" at field 2 and "13,81" at field 3 would fit. The references hold 0 at field 2
    // and fractions such as 12.76 at field 3, and the expected answer is "13,81" at field 3.
    QTest::newRow("a cholesterol of 0 before it")
        << u"WNNN"_s << u"1,0,13,81,2.4"_s << QStringList {u"2,0,12.76,1.3"_s, u"3,0,9.5,2"_s} << 3 << u"13,81"_s;
    // The line holds two decimal commas; the first, at field 3, is the one expected.
    QTest::newRow("several") << u"WTNNN"_s << u"1,\"a\",0,26,13,81,2.4"_s << QStringList {u"2,\"b\",0.3,12.76,1.3"_s}
                             << 3 << u"0,26"_s;
    // Field 2 is a whole number, so "1,26" cannot be read as a fraction there, and no answer is
    // expected.
    QTest::newRow("a food number and shelf codes hold no fraction")
        << u"WWN"_s << u"1,1,26"_s << QStringList() << 0 << QString();
    QTest::newRow("quoted fields are not halves of a number")
        << u"WNN"_s << u"1,\"0\",\"26\",3"_s << QStringList() << 0 << QString();
    QTest::newRow("a text with a comma") << u"WTN"_s << u"1,Apple, raw,3"_s << QStringList() << 0 << QString();
    // Three written fields already match three kinds, so nothing needs explaining.
    QTest::newRow("the line is no longer than a record") << u"WNN"_s << u"1,0,26"_s << QStringList() << 0 << QString();
}

void TestFieldReader::theDecimalCommaThatExplainsALine()
{
    QFETCH(QString, kinds);
    QFETCH(QString, line);
    QFETCH(QStringList, references);
    QFETCH(int, field);
    QFETCH(QString, number);
    QList<QList<WrittenField>> beside;
    for (const QString &reference : references)
        beside.append(writtenLine(reference));
    // Field numbers are 1-based, so field k reads the k-1th letter of kinds.
    const auto kindOf = [&kinds](int k) {
        const QChar kind = kinds.at(k - 1);
        return kind == u'W' ? FieldKind::WholeNumber : kind == u'N' ? FieldKind::Number : FieldKind::Text;
    };
    // The record size passed is the number of letters in kinds, and beside holds the reference
    // records already split into fields.
    const std::optional<DecimalComma> found = findDecimalComma(writtenLine(line), int(kinds.size()), kindOf, beside);
    // A row with no decimal comma expects field 0.
    QCOMPARE(found ? found->field : 0, field);
    // The whole and fraction parts, joined with a comma, must equal the field as written.
    if (found)
        QCOMPARE(found->whole + u',' + found->fraction, number);
}

void TestFieldReader::wholeLinesAndFieldsMix()
{
    // readField of " 1 " also consumes its line end, so the readLine that follows returns the next
    // whole line, leading blanks and comma included.
    FieldReader r = reader(" 1 \n  energy, kcal\n\n 2 \n");
    QCOMPARE(r.readField().toNumber(), 1.0);
    QCOMPARE(r.readLine(), u"  energy, kcal"_s);
    // The empty third line comes back from readLine as an empty string.
    QCOMPARE(r.readLine(), QString());
    QCOMPARE(r.readField().toNumber(), 2.0);
    QVERIFY(r.atEnd());
    // Once atEnd is true, readLine throws DataFileError instead of returning an empty line.
    QVERIFY_THROWS_EXCEPTION(DataFileError, r.readLine());
}

void TestFieldReader::reportsTheEndOfTheFile()
{
    FieldReader r = reader("1,apple\n");
    r.skipFields(2);
    // The description passed to readField is placed into the end-of-file message.
    QCOMPARE(fixture::refusalOf([&] { r.readField(u"the food number of the next record"_s); }),
             u"sample.csv, line 2: the file ends where the food number of the next record was expected"_s);
}

void TestFieldReader::reportsATextWhereANumberIsNeeded()
{
    FieldReader r = reader("1,2\nname,3\n");
    r.skipFields(2);
    QCOMPARE(fixture::refusalOf([&] { r.readNumber(u"the food number"_s); }),
             u"sample.csv, line 2: the food number should be a number, but the file holds \"name\""_s);
    // The first field of ",\n" is empty, and readNumber refuses an empty field as it refuses a
    // text.
    FieldReader empty = reader(",\n");
    QVERIFY_THROWS_EXCEPTION(DataFileError, empty.readNumber(u"kcal"_s));
}

void TestFieldReader::aRefusalNamesTheLineTheFieldBegan()
{
    FieldReader r = reader("7,\"two\nlines\",\n");
    r.readField();
    // The line is saved before reading, because the quoted field spans a line end and moves
    // lineNumber to 2.
    const int line = r.lineNumber();
    const Value field = r.readField();
    QCOMPARE(r.lineNumber(), 2);
    QCOMPARE(fixture::refusalOf([&] { r.refuse(line, u"the name of food 7"_s, FieldReader::notANumber(field)); }),
             u"sample.csv, line 1: the name of food 7 should be a number, but the file holds \"two lines\""_s);
    // The trailing comma leaves an empty third field.
    QCOMPARE(FieldReader::notANumber(r.readField()), u"should be a number, but the file holds an empty field"_s);
}

void TestFieldReader::missingFileIsReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"absent.csv"_s);
    // Only the start of the message is fixed; whatever follows it is not compared.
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
    // mkfifo with mode 0600 creates a named pipe; the other kinds create a symbolic link to
    // /dev/zero, or a folder with the file's name.
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"zero")
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    else
        QVERIFY(QDir(dir.path()).mkdir(u"data.csv"_s));
    // Each refusal names the path and what stands there instead of a file.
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
    // A file of exactly largestFile bytes is accepted, and its zero bytes count as content, so it
    // is not at its end.
    FieldReader largest(path);
    QVERIFY(!largest.atEnd());

    // One byte more must be refused; the expected message states the size, largestFile + 1, and
    // the limit, largestFile, both in bytes.
    QVERIFY(file.resize(FieldReader::largestFile + 1));
    QCOMPARE(
        fixture::refusalOf([&] { FieldReader r(path); }),
        u"%1 cannot be read: at 16777217 bytes it is larger than any data file can be (at most 16777216 bytes)"_s.arg(
            path));
}

void TestFieldReader::lineNumbersCountEveryLineEnd()
{
    // \r\n, a lone \r and \n each count as one line end, so every field read advances the line
    // number by one, starting from 1.
    FieldReader r = reader("1\r\n2\r3\n4");
    QCOMPARE(r.lineNumber(), 1);
    r.readField();
    QCOMPARE(r.lineNumber(), 2);
    r.readField();
    QCOMPARE(r.lineNumber(), 3);
    r.readField();
    QCOMPARE(r.lineNumber(), 4);
}

// The reader needs no application object, so the tests run without one.
QTEST_APPLESS_MAIN(TestFieldReader)
#include "test_fieldreader.moc"
