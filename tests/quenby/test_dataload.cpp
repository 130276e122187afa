// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenbydata.h"

#include "../common/csvlines.h"
#include "../common/filefixture.h"
#include "../common/refusal.h"

#include "quenby/mainwindow/dataload.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace quenby;
using namespace Qt::StringLiterals;
using fixture::decimalComma;
using fixture::eachField;
using fixture::Food;
using fixture::isDecimal;
using fixture::quoted;

namespace {

// Loads the contents as the named composition file; returns the error, empty on success.
QString loadFoods(const QByteArray &contents, Shared &shared, const QString &name = u"mtwcomp.csv"_s)
{
    common::FieldReader reader(contents, name);
    // refusalOf runs the loader and returns the refusal's message as text. It returns an empty
    // QString when the loader finishes normally, which is what the tests compare against QString()
    // to mean success.
    return fixture::refusalOf([&] { loadCompositionFile(reader, shared); });
}

// Works like loadFoods, but for the amino acid table. The reader is named aacomp.csv, so every
// message starts "aacomp.csv, line N".
QString loadAminoAcidFile(const QByteArray &contents, Shared &shared)
{
    common::FieldReader reader(contents, u"aacomp.csv"_s);
    return fixture::refusalOf([&] { loadAminoAcids(reader, shared); });
}

// refset picks which block of rdatab.csv goes into refint. Blocks that come before the chosen one
// are still read through: with EU chosen, a file that ends inside the USA block is refused.
QString loadReferences(const QByteArray &contents, ReferenceSet refset, Shared &shared)
{
    common::FieldReader reader(contents, u"rdatab.csv"_s);
    return fixture::refusalOf([&] { loadReferenceIntakes(reader, refset, shared); });
}

// Returns true only when every column from 0 to col::count - 1 of the row is empty. The tests use
// it to prove that no record, and no part of the heading, landed in that row.
bool rowIsEmpty(const Shared &shared, int row)
{
    for (int column = 0; column < col::count; ++column)
        if (!shared.foodtab.at(row, column).isEmpty())
            return false;
    return true;
}

// The heading, the first two foods and the end record of the bundled food.csv, as it writes them.
QList<QByteArray> bundledLines()
{
    // Every line has 37 fields: number, three shelves, name, servingtext, unit, avgserving, then
    // the nutrients from kcal (field 10) to alcohol (field 37). The end record is "9000" followed
    // by 36 copies of ",0", which also makes 37 fields.
    return {
        "0,\"shelf1\",\"shelf2\",\"shelf3\",\"name\",\"servingtext\",\"unit\",\"avgserving\",\"sr24 "
        "ndb\",\"kcal\",\"kj\","
        "\"protein\",\"carbohydrate\",\"starch\",\"sugars\",\"fat\",\"satfat\",\"monofat\",\"polyfat\",\"cholesterol\","
        "\"fibre\",\"nsp\",\"vitamina\",\"carotene\",\"vitamind\",\"vitamine\",\"vitaminb1\",\"vitaminb2\",\"niacin\","
        "\"vitaminb6\",\"folate\",\"vitaminc\",\"sodium\",\"calcium\",\"iron\",\"iodine\",\"alcohol\"",
        "1,1,0,0,\"Apple, raw, with skin\",\"1 medium "
        "apple\",\"g\",182,9003,52,218,0.26,11.41,0.05,10.39,0.17,0.028,0.007,"
        "0.051,0,2.4,-1,5.417,32.5,0,0.18,0.017,0.026,0.108,0.041,3,4.6,1,6,0.12,-1,0",
        "2,1,0,0,\"Apricots, raw\",\"3 apricots\",\"g\",105,9021,48,201,1.4,9.12,0,9.24,0.39,0.027,0.17,0.077,0,2,-1,"
        "192.6,1155.5,0,0.89,0.03,0.04,0.85,0.054,9,10,1,13,0.39,-1,0",
        "9000" + QByteArray(",0").repeated(36),
    };
}

QByteArray asBundled()
{
    // asFile ends the contents with a line end. The row "no line end after the end record" depends
    // on this when it chops the last byte.
    return fixture::asFile(bundledLines());
}

// The bundled foods with field k of food 1 written as given.
QByteArray withFoodOneField(int field, const QByteArray &text)
{
    // Field numbers start at 1, counted as in the heading: 5 is the name, 12 the protein, 37 the
    // alcohol. Line index 1 is food 1 because index 0 is the heading.
    return fixture::withField(bundledLines(), 1, field, text);
}

// The contents with each `from` written as `to`.
QByteArray replaced(QByteArray contents, const QByteArray &from, const QByteArray &to)
{
    // contents is taken by value, so the caller's bytes stay unchanged. replace changes every
    // occurrence, so `from` must appear only once (for example ",10305," or ",503.5,") if a single
    // field is to change.
    return contents.replace(from, to);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name without that suffix, and that slot then runs once per row.
class TestDataLoad : public QObject {
    Q_OBJECT

private slots:
    void recordsFillTheRowsOfTheirNumbers();
    void recordZeroIsStoredInRowZero();
    void aRepeatedNumberReplacesEveryColumn();
    void fieldsGoToTheirColumns();
    void foodcountIsTheLastRecordNotTheLargest();
    void nothingOfTheHeadingOrAfterTheEndIsStored();
    void compositionFailures_data();
    void compositionFailures();
    void compositionValuesAFoodCanHoldStillLoad();
    void referenceBlocks_data();
    void referenceBlocks();
    void thirdBlockStartsAtField587();
    void referenceFailures_data();
    void referenceFailures();
    void aminoAcids();
    void aminoAcidFileTooShort();
    void aminoAcidFailures_data();
    void aminoAcidFailures();
    void mealTotalsAreNumberZero();
    void resultsFilesInTheTemporaryFolder();
    void resultsFilesMoveToTheFallbackFolder();
    void resultsFilesNowhereToGo();
    void wholeLoadReadsTheChosenFiles();
    void wholeLoadStopsAtAMissingFile_data();
    void wholeLoadStopsAtAMissingFile();
    void wholeLoadRefusesANamedPipeAtOnce();
    void aTeachersOwnCompositionFile_data();
    void aTeachersOwnCompositionFile();
    void aTeachersOwnReferenceAndAminoAcidFiles_data();
    void aTeachersOwnReferenceAndAminoAcidFiles();
};

// The records come in the order 5, 3, 4. Each lands in the row given by its number field, not by
// its position in the file. Every other row from 0 to 2000 stays empty.
void TestDataLoad::recordsFillTheRowsOfTheirNumbers()
{
    Shared shared;
    QCOMPARE(loadFoods(fixture::compositionFile({fixture::food(5), fixture::food(3), fixture::food(4)}), shared),
             QString());
    for (int row : {3, 4, 5})
        QCOMPARE(shared.foodtab.at(row, col::name).toText(), u"food %1"_s.arg(row));
    for (int row = 0; row <= 2000; ++row)
        if (row < 3 || row > 5)
            QVERIFY2(rowIsEmpty(shared, row), qPrintable(QString::number(row)));
    // foodcount is 4, the number of the last record before the end record. It is neither how many
    // records there are (3) nor the largest number (5).
    QCOMPARE(shared.foodcount, 4);
}

// Both ends of the range 0 to 2000 load. Food 0 fills row 0, and column 0 of that row stays empty,
// so the number field is stored in a column other than 0.
void TestDataLoad::recordZeroIsStoredInRowZero()
{
    Shared shared;
    QCOMPARE(loadFoods(fixture::compositionFile({fixture::food(0), fixture::food(2000)}), shared), QString());
    QCOMPARE(shared.foodtab.at(0, col::name).toText(), u"food 0"_s);
    QCOMPARE(shared.foodtab.at(0, col::number), common::Value(0));
    QCOMPARE(shared.foodtab.at(2000, col::name).toText(), u"food 2000"_s);
    QVERIFY(shared.foodtab.at(0, 0).isEmpty());
}

// Two records share number 7. The second replaces all of row 7, including fields it leaves empty
// or at the fixture's defaults, rather than merging with the first.
void TestDataLoad::aRepeatedNumberReplacesEveryColumn()
{
    Food first = fixture::food(7, u"first"_s);
    first.fields = {{col::kcal, u"52"_s}, {col::iodine, u"3"_s}, {9, u"11111"_s}};
    Food second = fixture::food(7, u"second"_s);
    second.servingtext = QString();
    second.fields = {{col::kcal, u"60"_s}, {col::iodine, QString()}};
    Shared shared;
    QCOMPARE(loadFoods(fixture::compositionFile({first, second}), shared), QString());
    const auto &t = shared.foodtab;
    QCOMPARE(t.at(7, col::name).toText(), u"second"_s);
    QCOMPARE(t.at(7, col::servingtext).toText(), QString()); // "" quoted: an empty text
    QCOMPARE(t.at(7, col::kcal).toNumber(), 60.0);
    QVERIFY(t.at(7, col::iodine).isEmpty()); // the empty field replaced the 3
    // Column 9 held 11111 in the first record. It now holds the second record's default of 0, so
    // the earlier value did not survive.
    QCOMPARE(t.at(7, 9).toNumber(), 0.0);
}

// The name passed to food() holds embedded quotes and is then overwritten, so only the shelves,
// texts and the 29 nutrient columns 9 to 37 are under test. Each nutrient column gets column *
// 1.5, with iron set to -1.
void TestDataLoad::fieldsGoToTheirColumns()
{
    Food f = fixture::food(12, u"Cheese, cheddar, \"mild\""_s);
    f.name = u"Cheese, cheddar"_s;
    f.shelf1 = 22;
    f.shelf2 = 26;
    f.shelf3 = 57;
    f.servingtext = u"1 slice, 1 oz"_s;
    f.unit = u"ml"_s;
    f.avgserving = -1;
    // With each value equal to its column times 1.5, a field stored one column off is caught: kcal
    // in column 10 must read 15, alcohol in column 37 must read 55.5.
    for (int column = 9; column <= 37; ++column)
        f.fields[column] = QString::number(column * 1.5);
    f.fields[col::iron] = u"-1"_s;
    Shared shared;
    QCOMPARE(loadFoods(fixture::compositionFile({f}), shared), QString());
    const auto &t = shared.foodtab;
    QCOMPARE(t.at(12, col::number).toNumber(), 12.0);
    QCOMPARE(t.at(12, col::shelf1).toNumber(), 22.0);
    QCOMPARE(t.at(12, col::shelf2).toNumber(), 26.0);
    QCOMPARE(t.at(12, col::shelf3).toNumber(), 57.0);
    QCOMPARE(t.at(12, col::name).toText(), u"Cheese, cheddar"_s);
    QCOMPARE(t.at(12, col::servingtext).toText(), u"1 slice, 1 oz"_s);
    QCOMPARE(t.at(12, col::unit).toText(), u"ml"_s);
    QCOMPARE(t.at(12, col::avgserving).toNumber(), -1.0);
    for (int column = 9; column <= 37; ++column)
        if (column != col::iron)
            QCOMPARE(t.at(12, column).toNumber(), column * 1.5);
    QCOMPARE(t.at(12, col::iron).toNumber(), -1.0);
    QCOMPARE(t.at(12, col::kcal).toNumber(), 15.0);
    QCOMPARE(t.at(12, col::alcohol).toNumber(), 55.5);
    QVERIFY(t.at(12, 0).isEmpty());
}

// Records 856, 400 and 300 come in that order. foodcount follows the last one (300), even though
// row 856 is filled and lies beyond it.
void TestDataLoad::foodcountIsTheLastRecordNotTheLargest()
{
    Shared shared;
    QCOMPARE(loadFoods(fixture::compositionFile({fixture::food(856), fixture::food(400), fixture::food(300)}), shared),
             QString());
    QCOMPARE(shared.foodcount, 300);
    QCOMPARE(shared.foodtab.at(856, col::name).toText(), u"food 856"_s);
}

void TestDataLoad::nothingOfTheHeadingOrAfterTheEndIsStored()
{
    // The heading starts with the number 7 and has 5 + 32 = 37 fields. Row 7 must stay empty,
    // which shows the heading is skipped and not stored as a food.
    QByteArray contents = "7,1,2,3,\"heading name\"" + QByteArray(",\"x\"").repeated(32) + '\n';
    contents += fixture::record(fixture::food(2)) + fixture::endRecord();
    // Food 3 and a line that is not a record both come after the end record. The load still
    // succeeds, row 3 stays empty and foodcount stays 2, so reading stops at 9000.
    contents += fixture::record(fixture::food(3)) + "this, is not, a record\n";
    Shared shared;
    QCOMPARE(loadFoods(contents, shared), QString());
    QVERIFY(rowIsEmpty(shared, 7));
    QVERIFY(rowIsEmpty(shared, 3));
    QCOMPARE(shared.foodcount, 2);
}

void TestDataLoad::compositionFailures_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    const QByteArray one = fixture::record(fixture::food(1));
    QTest::newRow("no end record")
        << fixture::compositionFile({fixture::food(1)}, false)
        << u"mtwcomp.csv, line 3: the file ends where a food number or the end record 9000 was expected"_s;
    QTest::newRow("no end record, a blank line last") << fixture::compositionFile({fixture::food(1)}, false) +
            "\n" << u"mtwcomp.csv, line 3: the file ends without the end record 9000"_s;
    QTest::newRow("number above 2000")
        << fixture::compositionFile({fixture::food(1), fixture::food(2001)})
        << u"mtwcomp.csv, line 3: the food number should be a whole number from 0 to 2000, but the file holds \"2001\""_s;
    QTest::newRow("negative number")
        << fixture::compositionFile({fixture::food(-1)})
        << u"mtwcomp.csv, line 2: the food number should be a whole number from 0 to 2000, but the file holds \"-1\""_s;
    // one starts with food 1's single-digit number. mid(1) drops it, so "12.5" takes its place
    // while the rest of the record stays valid.
    QTest::newRow("fraction")
        << fixture::heading() + "12.5" + one.mid(1) + fixture::endRecord()
        << u"mtwcomp.csv, line 2: the food number should be a whole number from 0 to 2000, but the file holds \"12.5\""_s;
    QTest::newRow("a text for the number")
        << fixture::heading() + "\"Apple\"" + one.mid(1)
        << u"mtwcomp.csv, line 2: the food number should be a whole number from 0 to 2000, but the file holds \"Apple\""_s;
    Food textual = fixture::food(4);
    // The quotes are part of the field text given to the fixture, so the file holds a quoted text
    // where protein (field 12) needs a number.
    textual.fields[col::protein] = u"\"n/a\""_s;
    QTest::newRow("a text for a nutrient")
        << fixture::compositionFile({textual})
        << u"mtwcomp.csv, line 2: field 12 (protein) of food 4 should be a number, but the file holds \"n/a\""_s;
    // A record short of a field takes the next record's number as its last field and goes astray.
    QTest::newRow("a record a field short")
        << fixture::heading() + one.left(one.lastIndexOf(',')) + '\n' + fixture::record(fixture::food(2)) +
            fixture::endRecord()
        << u"mtwcomp.csv, line 3: field 4 (shelf3) of food 1 should be a number, but the file holds \"food 2\""_s;
    QTest::newRow("file ends in a record")
        << fixture::heading() + "5,1,0,0,\"short\"\n"
        << u"mtwcomp.csv, line 3: the file ends where field 6 (servingtext) of food 5 was expected"_s;
    QTest::newRow("empty file")
        << QByteArray() << u"mtwcomp.csv, line 1: the file ends where field 1 of the heading record was expected"_s;

    // Numbers that cannot be nutrients, in the second record.
    const QString food = u"as no food holds more in 100 g or 100 ml"_s;
    const auto withField = [](int column, const QString &text) {
        Food f = fixture::food(4);
        f.fields[column] = text;
        return fixture::compositionFile({fixture::food(1), f});
    };
    // The upper bounds by field are kcal 1000, kj 4200, fat and alcohol 150 g, sodium 150000 mg
    // and iodine 150000000 µg. Each bound applies with either sign, and each message gives the
    // unit and the reason.
    QTest::newRow("kcal 1e308")
        << withField(col::kcal, u"1e308"_s)
        << u"mtwcomp.csv, line 3: field 10 (kcal) of food 4 should lie between -1000 and 1000 kcal, %1, but the file holds \"1e308\""_s
               .arg(food);
    // 4201 is just past the kJ bound, so the check refuses a value even one above the limit.
    QTest::newRow("kj 4201")
        << withField(col::kj, u"4201"_s)
        << u"mtwcomp.csv, line 3: field 11 (kj) of food 4 should lie between -4200 and 4200 kJ, %1, but the file holds \"4201\""_s
               .arg(food);
    QTest::newRow("fat 1e6")
        << withField(col::fat, u"1e6"_s)
        << u"mtwcomp.csv, line 3: field 16 (fat) of food 4 should lie between -150 and 150 g, %1, but the file holds \"1e6\""_s
               .arg(food);
    QTest::newRow("sodium 150001 mg")
        << withField(col::sodium, u"150001"_s)
        << u"mtwcomp.csv, line 3: field 33 (sodium) of food 4 should lie between -150000 and 150000 mg, %1, but the file holds \"150001\""_s
               .arg(food);
    QTest::newRow("iodine -1e308")
        << withField(col::iodine, u"-1e308"_s)
        << u"mtwcomp.csv, line 3: field 36 (iodine) of food 4 should lie between -150000000 and 150000000 \u00b5g, %1, but the file holds \"-1e308\""_s
               .arg(food);
    QTest::newRow("alcohol, the last field")
        << withField(col::alcohol, u"200"_s)
        << u"mtwcomp.csv, line 3: field 37 (alcohol) of food 4 should lie between -150 and 150 g, %1, but the file holds \"200\""_s
               .arg(food);
    // inf and 1e999 are reported as not a number rather than as out of range. 1e999 is larger than
    // any double can hold.
    QTest::newRow("inf")
        << withField(col::kcal, u"inf"_s)
        << u"mtwcomp.csv, line 3: field 10 (kcal) of food 4 should be a number, but the file holds \"inf\""_s;
    QTest::newRow("beyond a double")
        << withField(col::iron, u"1e999"_s)
        << u"mtwcomp.csv, line 3: field 35 (iron) of food 4 should be a number, but the file holds \"1e999\""_s;
    // avgserving is set as a double, and the fixture writes it as "1e+308". That is why the
    // message quotes "1e+308" and not the text 1e308. Its bound is 100000 with either sign.
    Food serving = fixture::food(4);
    serving.avgserving = 1e308;
    QTest::newRow("avgserving 1e308")
        << fixture::compositionFile({serving})
        << u"mtwcomp.csv, line 2: field 8 (avgserving) of food 4 should lie between -100000 and 100000, as no serving is larger than 100 kg or 100 l, but the file holds \"1e+308\""_s;
}

void TestDataLoad::compositionFailures()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    // Each row loads into a new Shared, so no earlier row's foods affect the result.
    Shared shared;
    QCOMPARE(loadFoods(contents, shared), message);
}

void TestDataLoad::compositionValuesAFoodCanHoldStillLoad()
{
    // The extremes of real foods (pure fat, salt, kelp), missing and empty values, and a
    // text where nothing reads it.
    Food f = fixture::food(9);
    // The bounds are inclusive. avgserving 100000, fat 150, iodine 150000000 and alcohol -150 all
    // lie exactly on a limit and must load.
    f.avgserving = 100000;
    f.fields = {{9, u"\"old code\""_s}, {col::kcal, u"902"_s},     {col::kj, u"3774"_s},
                {col::fat, u"150"_s},   {col::sodium, u"38758"_s}, {col::iodine, u"150000000"_s},
                {col::iron, u"-1"_s},   {col::alcohol, u"-150"_s}, {col::vitaminc, QString()}};
    Shared shared;
    QCOMPARE(loadFoods(fixture::compositionFile({f}), shared), QString());
    const auto &t = shared.foodtab;
    QCOMPARE(t.at(9, col::kcal).toNumber(), 902.0);
    QCOMPARE(t.at(9, col::kj).toNumber(), 3774.0);
    QCOMPARE(t.at(9, col::iodine).toNumber(), 150e6);
    QCOMPARE(t.at(9, col::avgserving).toNumber(), 100000.0);
    QCOMPARE(t.at(9, col::iron).toNumber(), -1.0);
    QVERIFY(t.at(9, col::vitaminc).isEmpty());
    // Column 9 keeps the quoted text as text, without its quotes, while every nutrient column
    // holds a number.
    QCOMPARE(t.at(9, 9).toText(), u"old code"_s);
}

// One row for each of the three reference sets. blockOf maps each set to its block in the file.
void TestDataLoad::referenceBlocks_data()
{
    QTest::addColumn<ReferenceSet>("refset");
    QTest::newRow("UK") << ReferenceSet::uk;
    QTest::newRow("USA") << ReferenceSet::usa;
    QTest::newRow("EU") << ReferenceSet::eu;
}

void TestDataLoad::referenceBlocks()
{
    QFETCH(ReferenceSet, refset);
    Shared shared;
    QCOMPARE(loadReferences(fixture::referenceFile(), refset, shared), QString());
    // For each of the 19 population groups, columns 1 to 14 must match the fixture value of the
    // chosen block. Column 0, where the group's label would go, stays empty.
    for (int group = 1; group <= 19; ++group) {
        QVERIFY(shared.refint.at(group, 0).isEmpty());
        for (int column = 1; column <= 14; ++column)
            QCOMPARE(shared.refint.at(group, column),
                     common::Value(fixture::referenceValue(blockOf(refset), group, column)));
    }
    // Row 0 is never written, since groups are numbered from 1.
    for (int column = 0; column <= 14; ++column)
        QVERIFY(shared.refint.at(0, column).isEmpty());
}

void TestDataLoad::thirdBlockStartsAtField587()
{
    // Every field holds its own place in the file; the labels are texts.
    QStringList fields;
    // The file holds the heading's 15 fields and then three blocks of 285 fields (19 groups of
    // 15). That is 870 fields, and each one holds its own place number.
    for (int field = 1; field <= 15 + 3 * 285; ++field)
        fields << ((field - 1) % 15 == 0 ? u"\"label %1\""_s.arg(field) : QString::number(field));
    QByteArray contents;
    for (int start = 0; start < fields.size(); start += 15)
        contents += fields.mid(start, 15).join(u',').toUtf8() + '\n';
    Shared shared;
    QCOMPARE(loadReferences(contents, ReferenceSet::eu, shared), QString());
    for (int column = 1; column <= 14; ++column)
        QCOMPARE(shared.refint.at(1, column).toNumber(), 586.0 + column);
    // The last value of the last group is field 15 + 3 * 285 = 870.
    QCOMPARE(shared.refint.at(19, 14).toNumber(), 870.0);
}

void TestDataLoad::referenceFailures_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<ReferenceSet>("refset");
    QTest::addColumn<QString>("message");
    QTest::newRow("only two blocks")
        << fixture::referenceFile(2) << ReferenceSet::eu
        << u"rdatab.csv, line 40: the file ends where the label of population group 1 of the EU block was expected"_s;
    QTest::newRow("ends in the skipped block")
        << fixture::referenceFile(1) << ReferenceSet::eu
        << u"rdatab.csv, line 21: the file ends where the USA block of reference intakes was expected"_s;
    QTest::newRow("a text for a value")
        << replaced(fixture::referenceFile(), ",10305,", ",\"none\",") << ReferenceSet::uk
        << u"rdatab.csv, line 4: the vitaminb1 value of population group 3 of the UK block should be a number, but the file holds \"none\""_s;
    // An empty field is reported with its own wording, "an empty field", rather than as quoted
    // text.
    QTest::newRow("an empty value")
        << replaced(fixture::referenceFile(), ",10305,", ",,") << ReferenceSet::uk
        << u"rdatab.csv, line 4: the vitaminb1 value of population group 3 of the UK block should be a number, but the file holds an empty field"_s;
    // Each blank line is one empty field: 15 for the heading, a label, then the first value.
    QTest::newRow("blank lines")
        << QByteArray(1000, '\n') << ReferenceSet::uk
        << u"rdatab.csv, line 17: the protein value of population group 1 of the UK block should be a number, but the file holds an empty field"_s;
    QTest::newRow("blank lines, third block")
        << QByteArray(1000, '\n') << ReferenceSet::eu
        << u"rdatab.csv, line 587: the protein value of population group 1 of the EU block should be a number, but the file holds an empty field"_s;
}

void TestDataLoad::referenceFailures()
{
    QFETCH(QByteArray, contents);
    QFETCH(ReferenceSet, refset);
    QFETCH(QString, message);
    // Each row starts from a new Shared.
    Shared shared;
    QCOMPARE(loadReferences(contents, refset, shared), message);
}

void TestDataLoad::aminoAcids()
{
    Shared shared;
    common::FieldReader reader(fixture::aminoAcidFile(), u"aacomp.csv"_s);
    // loadAminoAcids is called directly here, with a complete fixture file that is expected to
    // load.
    loadAminoAcids(reader, shared);
    // Slot 0 of aaname stays empty, and the nine amino acid names fill slots 1 to 9.
    QVERIFY(shared.aaname[0].isEmpty());
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(shared.aaname[std::size_t(k)].toText(), u"amino acid %1"_s.arg(k));
    // Records 0 to 30 give 31 rows. Each has a name in aafoodname and 11 values in columns 1 to
    // 11, and column 0 stays empty.
    for (int row = 0; row <= 30; ++row) {
        QCOMPARE(shared.aafoodname[std::size_t(row)].toText(), u"record %1"_s.arg(row));
        QVERIFY(shared.aatable.at(row, 0).isEmpty());
        for (int column = 1; column <= 11; ++column)
            QCOMPARE(shared.aatable.at(row, column).toNumber(), fixture::aminoAcidValue(row, column));
    }
    // Rows 31 and 32 stay empty, so nothing beyond record 30 is stored.
    for (int row : {31, 32}) {
        QVERIFY(shared.aafoodname[std::size_t(row)].isEmpty());
        for (int column = 0; column <= 11; ++column)
            QVERIFY(shared.aatable.at(row, column).isEmpty());
    }
}

void TestDataLoad::aminoAcidFileTooShort()
{
    Shared shared;
    QCOMPARE(loadAminoAcidFile(fixture::aminoAcidFile(30), shared),
             u"aacomp.csv, line 32: the file ends where the name of record 30 was expected"_s);
}

void TestDataLoad::aminoAcidFailures_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    // Record r stands on line r + 2; its value c is r * 100 + c + 0.5.
    const auto changed = [](const QByteArray &from, const QByteArray &to) {
        return replaced(fixture::aminoAcidFile(), from, to);
    };
    // Three blank lines for the dropped fields of the heading, then the first name.
    QTest::newRow("blank lines")
        << QByteArray(500, '\n')
        << u"aacomp.csv, line 4: the name of amino acid 1 in the heading should be a name, but the field is empty"_s;
    QTest::newRow("an empty amino acid name")
        << changed("\"amino acid 9\"", "")
        << u"aacomp.csv, line 1: the name of amino acid 9 in the heading should be a name, but the field is empty"_s;
    // A name made only of blanks counts as empty, so the text is trimmed before the check.
    QTest::newRow("a blank food name")
        << changed("\"record 7\"", "\"  \"")
        << u"aacomp.csv, line 9: the name of record 7 should be a name, but the field is empty"_s;
    QTest::newRow("an empty value")
        << changed(",503.5,", ",,")
        << u"aacomp.csv, line 7: value 3 of record 5 should be a number, but the file holds an empty field"_s;
    // 3011.5 is value 11 of record 30. It is the last field of the file, so it is matched together
    // with its line end.
    QTest::newRow("the last value empty")
        << changed(",3011.5\n", ",\n")
        << u"aacomp.csv, line 32: value 11 of record 30 should be a number, but the file holds an empty field"_s;
    QTest::newRow("a text for a value")
        << changed(",1002.5,", ",lots,")
        << u"aacomp.csv, line 12: value 2 of record 10 should be a number, but the file holds \"lots\""_s;
}

void TestDataLoad::aminoAcidFailures()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    // A new Shared for each row.
    Shared shared;
    QCOMPARE(loadAminoAcidFile(contents, shared), message);
}

void TestDataLoad::mealTotalsAreNumberZero()
{
    Shared shared;
    // clearMealTotals sets rows 1 to 5 and columns 1 to 37 to the number 0. Row 0 and column 0
    // stay empty, and a test can tell the two apart.
    clearMealTotals(shared);
    for (int row = 0; row <= 5; ++row)
        for (int column = 0; column <= 37; ++column) {
            const common::Value &cell = shared.mealtot.at(row, column);
            if (row == 0 || column == 0)
                QVERIFY(cell.isEmpty());
            else
                QCOMPARE(cell, common::Value(0));
        }
}

// Results go to the first folder when it can be used. home is the fallback and is not touched
// here.
void TestDataLoad::resultsFilesInTheTemporaryFolder()
{
    QTemporaryDir temp;
    QTemporaryDir home;
    // A foodout.txt left from an earlier run must be truncated, not appended to.
    fixture::writeFile(temp.filePath(u"foodout.txt"_s), "sections of an earlier run\n");
    Shared shared;
    const common::ResultsFolder::Result placed = createResultsFiles(shared, temp.path(), home.path());
    QCOMPARE(placed.outcome, common::ResultsFolder::Outcome::Created);
    QCOMPARE(placed.failures, QStringList());
    QCOMPARE(shared.resultsFolder.folder(), temp.path());
    QCOMPARE(shared.txtpath, temp.filePath(u"foodout.txt"_s));
    QCOMPARE(shared.csvpath, temp.filePath(u"foodout.csv"_s));
    QVERIFY(shared.resultsFile.isOpen());
    QVERIFY(shared.exportFile.isOpen());
    QCOMPARE(fixture::readFile(shared.txtpath), QByteArray());
    // The CSV export starts with its column heading line, while the text results file starts
    // empty.
    QCOMPARE(fixture::readFile(shared.csvpath),
             QByteArray("meal,amount,name,kcal,kj,prot,carbo,sugars,starch,fat,sat,mono,poly,alcohol,fibre,nsp,"
                        "cholest,vit A,carotene,vit D,vit E,vit B1,vit B2,niacin,vit B6,folate,vit C,na,ca,fe,I\n"));
}

// The first folder does not exist, so both files go to the fallback folder, and createResultsFiles
// still reports Created.
void TestDataLoad::resultsFilesMoveToTheFallbackFolder()
{
    QTemporaryDir temp;
    QTemporaryDir home;
    Shared shared;
    QCOMPARE(createResultsFiles(shared, temp.filePath(u"no such folder"_s), home.path()).outcome,
             common::ResultsFolder::Outcome::Created);
    QCOMPARE(shared.txtpath, home.filePath(u"foodout.txt"_s));
    QCOMPARE(shared.csvpath, home.filePath(u"foodout.csv"_s));
    QVERIFY(shared.resultsFile.isOpen());
    // The export holds only its heading line.
    QCOMPARE(fixture::readFile(shared.csvpath).count('\n'), 1);
}

// Both folders are missing. Each attempt leaves one failure naming the quenby.lock file it could
// not create, along with the system's error text.
void TestDataLoad::resultsFilesNowhereToGo()
{
    QTemporaryDir temp;
    Shared shared;
    const common::ResultsFolder::Result placed =
        createResultsFiles(shared, temp.filePath(u"no such folder"_s), temp.filePath(u"nor this one"_s));
    QCOMPARE(placed.outcome, common::ResultsFolder::Outcome::Failed);
    QCOMPARE(placed.failures,
             (QStringList {
                 u"%1/no such folder/quenby.lock could not be created: No such file or directory"_s.arg(temp.path()),
                 u"%1/nor this one/quenby.lock could not be created: No such file or directory"_s.arg(temp.path())}));
    // On failure no path is set and no file is open.
    QVERIFY(shared.txtpath.isEmpty());
    QVERIFY(shared.csvpath.isEmpty());
    QVERIFY(!shared.resultsFile.isOpen());
}

// Both databases' files sit in one data folder. The foods470 choice reads food.csv and foods856
// reads mtwcomp.csv, and foodcount 470 or 856 shows which file was read.
void TestDataLoad::wholeLoadReadsTheChosenFiles()
{
    QTemporaryDir data;
    QTemporaryDir temp;
    fixture::writeFile(data.filePath(u"food.csv"_s), fixture::compositionFile({fixture::food(470)}));
    fixture::writeFile(data.filePath(u"mtwcomp.csv"_s), fixture::compositionFile({fixture::food(856)}));
    fixture::writeFile(data.filePath(u"rdatab.csv"_s), fixture::referenceFile());
    fixture::writeFile(data.filePath(u"aacomp.csv"_s), fixture::aminoAcidFile());
    for (const Database dbchoice : {Database::foods470, Database::foods856}) {
        Shared shared;
        shared.dbchoice = dbchoice;
        shared.refset = ReferenceSet::usa;
        const DataLoadOutcome outcome = runDataLoad(shared, data.path(), temp.path(), temp.path());
        QVERIFY2(outcome.ok(), qPrintable(outcome.failure));
        QVERIFY(outcome.resultsCreated);
        QCOMPARE(shared.foodcount, dbchoice == Database::foods470 ? 470 : 856);
        // The USA set is the second block, so the value must come from block 2.
        QCOMPARE(shared.refint.at(19, 14).toNumber(), fixture::referenceValue(2, 19, 14));
        // The meal totals are cleared as part of the whole load.
        QCOMPARE(shared.mealtot.at(5, col::kcal), common::Value(0));
        QCOMPARE(shared.aafoodname[30].toText(), u"record 30"_s);
    }
}

void TestDataLoad::wholeLoadStopsAtAMissingFile_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("composition") << u"mtwcomp.csv"_s;
    QTest::newRow("reference intakes") << u"rdatab.csv"_s;
    QTest::newRow("amino acids") << u"aacomp.csv"_s;
}

// Each row removes one of the three data files and expects the load to stop with the system's
// error for that file.
void TestDataLoad::wholeLoadStopsAtAMissingFile()
{
    QFETCH(QString, missing);
    QTemporaryDir data;
    QTemporaryDir temp;
    QTemporaryDir home;
    fixture::writeFile(data.filePath(u"mtwcomp.csv"_s), fixture::compositionFile({fixture::food(3)}));
    fixture::writeFile(data.filePath(u"rdatab.csv"_s), fixture::referenceFile());
    fixture::writeFile(data.filePath(u"aacomp.csv"_s), fixture::aminoAcidFile());
    QVERIFY(QFile::remove(data.filePath(missing)));
    // An earlier run's results, in both folders the results may go to.
    const QByteArray earlier = "1\na food section of an earlier run\n";
    for (const QTemporaryDir *folder : {&temp, &home})
        for (const QString &name : {u"foodout.txt"_s, u"foodout.csv"_s})
            fixture::writeFile(folder->filePath(name), earlier);
    Shared shared;
    shared.dbchoice = Database::foods856;
    shared.refset = ReferenceSet::uk;
    const DataLoadOutcome outcome = runDataLoad(shared, data.path(), temp.path(), home.path());
    // The failure names the missing file by its full path. Neither dataRead nor resultsCreated is
    // set.
    QCOMPARE(outcome.failure, u"%1 could not be opened: No such file or directory"_s.arg(data.filePath(missing)));
    QVERIFY(!outcome.dataRead);
    QVERIFY(!outcome.resultsCreated);
    QVERIFY(!shared.resultsFile.isOpen());
    QVERIFY(shared.txtpath.isEmpty());
    for (const QTemporaryDir *folder : {&temp, &home}) {
        // Each folder still holds exactly the two earlier files, unchanged and with no lock file
        // added. The results files are created only after all data has loaded.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), (QStringList {u"foodout.csv"_s, u"foodout.txt"_s}));
        for (const QString &name : {u"foodout.txt"_s, u"foodout.csv"_s})
            QCOMPARE(fixture::readFile(folder->filePath(name)), earlier);
    }
    // Nothing after the missing file was read.
    QCOMPARE(shared.aafoodname[0].isEmpty(), true);
}

void TestDataLoad::wholeLoadRefusesANamedPipeAtOnce()
{
    // Opening a pipe would wait for a writer that never comes.
    QTemporaryDir data;
    QTemporaryDir temp;
    // foods470 reads food.csv first. The foodcount of 3 shows the composition file loaded before
    // rdatab.csv was met.
    fixture::writeFile(data.filePath(u"food.csv"_s), fixture::compositionFile({fixture::food(3)}));
    const QString pipe = data.filePath(u"rdatab.csv"_s);
    // mkfifo returns 0 when it creates the pipe. The file type must then be checked before
    // opening, or runDataLoad would block here and the test would never finish.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Shared shared;
    shared.dbchoice = Database::foods470;
    shared.refset = ReferenceSet::uk;
    const DataLoadOutcome outcome = runDataLoad(shared, data.path(), temp.path(), temp.path());
    QCOMPARE(outcome.failure, u"%1 cannot be read: it is a named pipe, not a data file"_s.arg(pipe));
    QCOMPARE(shared.foodcount, 3);
}

void TestDataLoad::aTeachersOwnCompositionFile_data()
{
    // Variants of the bundled food.csv as an editor or a spreadsheet saves them. Accepted:
    // food 1 with its name, shelf, protein and fat, and food 2 with its name. Refused: the message.
    QTest::addColumn<QByteArray>("contents");
    // An empty refusal means the row must load, and name and secondName are then the names
    // expected for foods 1 and 2.
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("secondName");

    // By default an accepted row expects the bundled names of foods 1 and 2.
    const auto accepted = [](const char *row, const QByteArray &contents,
                             const QString &name = u"Apple, raw, with skin"_s,
                             const QString &secondName = u"Apricots, raw"_s) {
        QTest::newRow(row) << contents << QString() << name << secondName;
    };
    // Refused rows leave out the "food.csv, " that every message starts with. The reader's name
    // supplies it.
    const auto refused = [](const char *row, const QByteArray &contents, const QString &refusal) {
        QTest::newRow(row) << contents << u"food.csv, "_s + refusal << QString() << QString();
    };
    // The identity change, for rows that change only the separator between fields.
    const auto same = [](const QByteArray &field) { return field; };
    // Rewrites only decimal fields with a comma, and leaves texts and whole numbers as they are.
    const auto commaForPoint = [](const QByteArray &field) { return isDecimal(field) ? decimalComma(field) : field; };

    accepted("as bundled", asBundled());
    // The byte-order mark is prepended and food 1's name is replaced. The replace call on the next
    // row changes withMark in place, so every line end becomes a CR LF pair.
    QByteArray withMark = "\xef\xbb\xbf" +
        withFoodOneField(5,
                         "\"Cr\xc3\xa8me fra\xc3\xae"
                         "che\"");
    accepted("UTF-8 with a byte-order mark and Windows line ends", withMark.replace("\n", "\r\n"),
             u"Cr\u00e8me fra\u00eeche"_s);
    // chopped(1) removes the final line end. The rows of commas and the blank line after the end
    // record must be ignored.
    accepted("no line end after the end record, rows of commas after it", asBundled().chopped(1) + "\n,,,\n\n");
    // The quoted protein, with its blanks, must still be stored as the number 0.26.
    accepted("a quoted number with blanks", withFoodOneField(12, "\" 0.26 \""));
    accepted("a doubled quote before a comma",
             withFoodOneField(5,
                              "\"Cr\xc3\xa8me fra\xc3\xae"
                              "che \"\"light\"\", 5\xe2\x82\xac\""),
             u"Cr\u00e8me fra\u00eeche \"light\", 5\u20ac"_s);
    // Bytes that are not valid UTF-8 are read in the legacy encoding the row is named for. The
    // expected name shows each character it must give, and the tab stays inside the text.
    accepted("Windows-1252 and a tab", withFoodOneField(5, "\"Cr\xe8me \x93light\x94\t\x96 5\x80\""),
             u"Cr\u00e8me \u201clight\u201d \u2013 5\u20ac"_s);
    // Every field is quoted, numbers included. The numbers must still be stored as numbers, as the
    // checks in aTeachersOwnCompositionFile require.
    accepted("every field quoted", eachField(bundledLines(), quoted));
    // A spreadsheet's own save quotes a text only where it holds a comma or a quote: the
    // heading and the units come out bare.
    accepted("texts quoted only where they hold a comma", eachField(bundledLines(), [](const QByteArray &field) {
                 return field.contains(',') ? field : QByteArray(field).replace("\"", "");
             }));

    // The protein part of the message is shared by three rows. The unquoted rows add how the comma
    // split the field.
    const QString protein = u"line 2: field 12 (protein) of food 1 should be a number with a decimal point and no "
                            "comma, but the file holds \"0,26\""_s;
    refused("a quoted decimal comma", withFoodOneField(12, "\"0,26\""), protein);
    // The unquoted 0,26 splits into two fields, so food 1's line holds 37 + 1 = 38 fields.
    refused("an unquoted decimal comma", withFoodOneField(12, "0,26"),
            protein + u", which reads as two fields: the line holds 38 fields where a record has 37"_s);
    QList<QByteArray> germanFoodOne = bundledLines();
    // Food 1's line has 18 decimals, and each gains a comma, giving 37 + 18 = 55 fields. Protein
    // is its first decimal, at field 12. chopped(1) drops the line end eachField adds, because
    // asFile adds one again.
    germanFoodOne[1] = eachField({germanFoodOne[1]}, commaForPoint).chopped(1);
    refused("every decimal of a food with an unquoted decimal comma", fixture::asFile(germanFoodOne),
            protein + u", which reads as two fields: the line holds 55 fields where a record has 37"_s);
    // The heading of texts alone would run over lines 1 to 3: the separator is told at line 1.
    refused("semicolons and decimal commas", eachField(bundledLines(), commaForPoint, ";"),
            u"line 1: the fields are separated by semicolons, but the programs want commas between fields (and a "
            "decimal point in numbers)"_s);
    refused("tabs", eachField(bundledLines(), same, "\t"),
            u"line 1: the fields are separated by tabs, but the programs want commas between fields (and a decimal "
            "point in numbers)"_s);
    // Field 37 becomes "0," so alcohol reads 0 and an empty 38th field follows. Because the extra
    // field is empty, the message points to a trailing comma.
    refused("a comma too many at the end of a line", withFoodOneField(37, "0,"),
            u"line 2: the record of food 1 holds 38 fields on its line, but a record has 37, and the fields beyond "
            "are empty: a comma too many ends the line"_s);
}

void TestDataLoad::aTeachersOwnCompositionFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, refusal);
    QFETCH(QString, name);
    QFETCH(QString, secondName);
    Shared shared;
    // The file is named food.csv so that messages match the refused rows.
    QCOMPARE(loadFoods(contents, shared, u"food.csv"_s), refusal);
    // Refused rows end here, because nothing in the table is checked after a refusal.
    if (!refusal.isEmpty())
        return;
    const auto &t = shared.foodtab;
    QCOMPARE(t.at(1, col::name).toText(), name);
    QCOMPARE(t.at(2, col::name).toText(), secondName);
    QCOMPARE(t.at(1, col::unit).toText(), u"g"_s);
    // Stored as numbers, a quoted one too, so that the windows compute with them.
    QCOMPARE(t.at(1, col::shelf1), common::Value(1));
    QCOMPARE(t.at(1, col::avgserving), common::Value(182));
    QCOMPARE(t.at(1, col::protein), common::Value(0.26));
    QCOMPARE(t.at(1, col::fat), common::Value(0.17));
    // The bundled -1 in iodine is accepted and stored as a number.
    QCOMPARE(t.at(1, col::iodine), common::Value(-1));
    QCOMPARE(shared.foodcount, 2);
}

void TestDataLoad::aTeachersOwnReferenceAndAminoAcidFiles_data()
{
    QTest::addColumn<QString>("file"); // rdatab.csv or aacomp.csv
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("refusal"); // empty: read as written
    // trimmed drops the final line end, so split leaves no empty last line for eachField to quote.
    const auto quoteNumbers = [](const QByteArray &contents) {
        QList<QByteArray> lines = contents.trimmed().split('\n');
        return eachField(lines, quoted);
    };
    // Quoted numbers in both files must still load as numbers.
    QTest::newRow("reference intakes, every field quoted")
        << u"rdatab.csv"_s << quoteNumbers(fixture::referenceFile()) << QString();
    QTest::newRow("amino acids, every field quoted")
        << u"aacomp.csv"_s << quoteNumbers(fixture::aminoAcidFile()) << QString();
    QTest::newRow("reference intakes with semicolons")
        << u"rdatab.csv"_s << replaced(fixture::referenceFile(), ",", ";")
        << u"rdatab.csv, line 1: the fields are separated by semicolons, but the programs want commas between fields "
           "(and a decimal point in numbers)"_s;
    QTest::newRow("amino acids, a quoted decimal comma")
        << u"aacomp.csv"_s << replaced(fixture::aminoAcidFile(), ",503.5,", ",\"503,5\",")
        << u"aacomp.csv, line 7: value 3 of record 5 should be a number with a decimal point and no comma, but the "
           "file holds \"503,5\""_s;
    // Unquoted, the comma splits the value in two, giving 12 + 1 = 13 fields where an amino acid
    // record has 12.
    QTest::newRow("amino acids, an unquoted decimal comma")
        << u"aacomp.csv"_s << replaced(fixture::aminoAcidFile(), ",503.5,", ",503,5,")
        << u"aacomp.csv, line 7: value 3 of record 5 should be a number with a decimal point and no comma, but the "
           "file holds \"503,5\", which reads as two fields: the line holds 13 fields where a record has 12"_s;
    // In a block before the chosen one, a line of too many fields would move the chosen block.
    QTest::newRow("reference intakes, a field too many in the UK block")
        << u"rdatab.csv"_s << replaced(fixture::referenceFile(), ",10305,", ",10305,\"x\",")
        << u"rdatab.csv, line 4: the record of population group 3 of the UK block holds 16 fields on its line, but a "
           "record has 15; a text that holds a comma needs double quotes around it"_s;
}

void TestDataLoad::aTeachersOwnReferenceAndAminoAcidFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QString, refusal);
    Shared shared;
    if (file == u"rdatab.csv") {
        // EU is chosen so that all three blocks must be read. The last value of the third block,
        // group 19 column 14, would move if any field earlier in the file were lost or added.
        QCOMPARE(loadReferences(contents, ReferenceSet::eu, shared), refusal);
        if (refusal.isEmpty())
            QCOMPARE(shared.refint.at(19, 14), common::Value(fixture::referenceValue(3, 19, 14)));
        return;
    }
    QCOMPARE(loadAminoAcidFile(contents, shared), refusal);
    // Amino acid 9 and value 11 of record 30 are the last fields of the heading and of the file. A
    // field lost or added anywhere before them would change them.
    if (refusal.isEmpty()) {
        QCOMPARE(shared.aaname[9].toText(), u"amino acid 9"_s);
        QCOMPARE(shared.aatable.at(30, 11), common::Value(fixture::aminoAcidValue(30, 11)));
    }
}

QTEST_MAIN(TestDataLoad)
#include "test_dataload.moc"
