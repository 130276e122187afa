// SPDX-License-Identifier: GPL-3.0-or-later
#include "fooddata.h"

#include "../common/csvlines.h"
#include "../common/filefixture.h"
#include "../common/refusal.h"

#include "../common/recordingprinter.h"

#include "tellarin/analysis/mealexport.h"
#include "tellarin/analysis/mealtables.h"
#include "tellarin/analysis/portionvalues.h"
#include "tellarin/analysis/printout.h"
#include "tellarin/analysis/savedsummary.h"
#include "tellarin/supermarket/foodfile.h"
#include "tellarin/supermarket/startupload.h"

#include "common/text/csvfield.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tellarin;
using namespace Qt::StringLiterals;
using fixture::decimalComma;
using fixture::eachField;
using fixture::Food;
using fixture::isDecimal;
using fixture::quoted;

namespace {

// A record for the food numbered number, named "food N", with the nutrient texts given by column.
// Every other field keeps Food's default, such as shelf 1 and a 150 g serving.
Food food(int number, std::map<int, QString> nutrients = {})
{
    Food f;
    f.number = number;
    f.name = u"food %1"_s.arg(number);
    f.nutrients = std::move(nutrients);
    return f;
}

// The record of the food with fields (numbered from 1) written as the texts given.
QByteArray recordWith(const Food &food, std::initializer_list<std::pair<int, QByteArray>> replaced)
{
    // The trailing newline is trimmed before the split on commas, and field k sits at index k - 1,
    // so field 9, kcal, is index 8. The plain split lines up with field numbers only while no text
    // holds a comma, which the "food N" names from food ensure.
    QList<QByteArray> fields = fixture::record(food).trimmed().split(',');
    for (const auto &[field, text] : replaced)
        fields[field - 1] = text;
    return fields.join(',') + '\n';
}

// Loads the contents; returns the error message, empty when the load succeeded.
QString load(const QByteArray &contents, Shared &shared)
{
    // The reader is named tellarindata.csv, so each message begins "tellarindata.csv, line N:".
    // The load fills the food table and foodcount, the current-food buffer and the working nutval
    // columns, which the tests then read.
    common::FieldReader reader(contents, u"tellarindata.csv"_s);
    return fixture::refusalOf([&] { loadFoodFile(reader, shared.foods, shared.current, shared.working.nutval); });
}

// The first two foods of the bundled food file and its end record, as the file writes them.
QList<QByteArray> bundledLines()
{
    // Each record has 42 fields; the end record -999 is padded with 41 zeros to the same width.
    return {
        "1,\"Apple, raw, with skin\",1,\"1 medium apple\",182,\"g\",9003,0,52,0.26,0.17,0.028,0.007,0.051,0,13.81,2.4,"
        "10.39,0,6,0.12,5,11,107,1,0.04,0.027,0.035,0,5.417,0,32.5,0.18,2.2,0.017,0.026,0.091,0.061,0.041,3,0,4.6",
        "2,\"Apple, raw, peeled\",1,\"1 medium "
        "apple\",161,\"g\",9004,0,48,0.27,0.13,0.021,0.005,0.037,0,12.76,1.3,10.1,"
        "0,5,0.07,4,11,90,0,0.05,0.031,0.038,0,3.917,0,23.5,0.05,0.6,0.019,0.028,0.091,0.071,0.037,0,0,4",
        "-999" + QByteArray(",0").repeated(41),
    };
}

QByteArray asBundled()
{
    return fixture::asFile(bundledLines());
}

// The bundled foods with field k of food 1 written as given.
QByteArray withFoodOneField(int field, const QByteArray &text)
{
    return fixture::withField(bundledLines(), 0, field, text);
}

QByteArray withFoodOneName(const QByteArray &name)
{
    // Field 2 is the name.
    return withFoodOneField(2, name);
}

} // namespace

class TestFoodFile : public QObject {
    Q_OBJECT

private slots:
    void kilojoules_data();
    void kilojoules();
    void energyShares_data();
    void energyShares();
    void fattyAcidShares_data();
    void fattyAcidShares();
    void storesEveryFieldInItsColumn();
    void derivedColumnsAreStored();
    void recordOrderRepeatsAndFoodcount();
    void aFoodNumberBesideANoBreakSpaceIsStoredAsANumber();
    void foodNumberZeroFillsRowZero();
    void onlyTheEndRecordLeavesFoodcountEmpty();
    void readBufferHoldsTheLastRecord();
    void failures_data();
    void failures();
    void aFieldTooManyShiftsLaterFields();
    void emptyComputedFieldCountsAsZero();
    void badNumbersAreRefusedOnTheirOwnLine_data();
    void badNumbersAreRefusedOnTheirOwnLine();
    void valuesAFoodCanHoldStillLoad();
    void aFoodFileThatIsNotAFileIsRefusedAtOnce();
    void aTeachersOwnFoodFile_data();
    void aTeachersOwnFoodFile();
    void aNameWithQuotesAndASemicolonIsSavedExportedAndPrintedWhole();
};

// The rows show kilojoules as kcal times 4.186, rounded down. 100 gives 418.6, so 418; 52 gives
// 217.672, so 217; -1 gives -4.186, which rounds down to -5, so a missing value stays negative.
void TestFoodFile::kilojoules_data()
{
    QTest::addColumn<double>("kcal");
    QTest::addColumn<double>("kj");
    QTest::newRow("100 kcal") << 100.0 << 418.0;
    QTest::newRow("missing stays negative") << -1.0 << -5.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("rounded down") << 52.0 << 217.0; // 217.672
}

void TestFoodFile::kilojoules()
{
    QFETCH(double, kcal);
    QFETCH(double, kj);
    QCOMPARE(tellarin::kilojoules(kcal), kj);
}

// The rows fit weights of 17, 37 and 16 per gram for protein, fat and carbohydrate, with each
// share rounded down to one decimal on its own. For 10, 10, 10, the energies are 170, 370 and 160,
// making 700: 24.28 gives 24.2, 52.85 gives 52.8 and 22.85 gives 22.8, which add to only 99.8.
// With protein -1, the total is -17 + 370 + 160 = 513, and -3.31 rounds down to -3.4.
void TestFoodFile::energyShares_data()
{
    QTest::addColumn<QList<double>>("in"); // protein, fat, carbohydrate, alcohol
    QTest::addColumn<QList<double>>("out"); // protein, fat, carbohydrate, alcohol shares
    QTest::newRow("rounded down one by one") << QList<double> {10, 10, 10, 0} << QList<double> {24.2, 52.8, 22.8, 0};
    QTest::newRow("nothing gives zero shares") << QList<double> {0, 0, 0, 0} << QList<double> {0, 0, 0, 0};
    QTest::newRow("pure alcohol") << QList<double> {0, 0, 0, 10} << QList<double> {0, 0, 0, 100};
    // -17 - 37 = -54 is not above zero, so every share is 0.
    QTest::newRow("negative total gives zero shares") << QList<double> {-1, -1, 0, 0} << QList<double> {0, 0, 0, 0};
    QTest::newRow("a missing value enters as -1")
        << QList<double> {-1, 10, 10, 0} << QList<double> {-3.4, 72.1, 31.1, 0};
}

void TestFoodFile::energyShares()
{
    QFETCH(QList<double>, in);
    QFETCH(QList<double>, out);
    const EnergyShares s = tellarin::energyShares(in[0], in[1], in[2], in[3]);
    QCOMPARE(s.protein, out[0]);
    QCOMPARE(s.fat, out[1]);
    QCOMPARE(s.carbohydrate, out[2]);
    QCOMPARE(s.alcohol, out[3]);
}

// Shares are taken of saturates plus mono plus poly, with a missing value entering as -1. For 9,
// 3, 5, -1 the sum is 7, giving 42.8, 71.4 and -14.3, each rounded down. With mono missing and
// saturates above zero, only the saturates share is given, as a share of total fat (2 of 10 is
// 20). No fat, missing saturates, or a sum not above zero give -1 throughout.
void TestFoodFile::fattyAcidShares_data()
{
    QTest::addColumn<QList<double>>("in"); // fat, sat, mono, poly
    QTest::addColumn<QList<double>>("out"); // sat, mono, poly shares
    QTest::newRow("no fat") << QList<double> {0, 4, 3, 1} << QList<double> {-1, -1, -1};
    QTest::newRow("saturates missing") << QList<double> {5, -1, 3, 1} << QList<double> {-1, -1, -1};
    QTest::newRow("shares of the sum") << QList<double> {8, 4, 3, 1} << QList<double> {50, 37.5, 12.5};
    QTest::newRow("only saturates known: share of total fat")
        << QList<double> {10, 2, -1, 5} << QList<double> {20, -1, -1};
    QTest::newRow("missing poly enters the sum as -1")
        << QList<double> {9, 3, 5, -1} << QList<double> {42.8, 71.4, -14.3};
    // With saturates at zero, the total-fat case is not taken: the sum 0 - 1 + 2 = 1 gives 0, -100
    // and 200.
    QTest::newRow("zero saturates with mono missing uses the sum")
        << QList<double> {10, 0, -1, 2} << QList<double> {0, -100, 200};
    QTest::newRow("sum not above zero") << QList<double> {10, 0, 0, 0} << QList<double> {-1, -1, -1};
}

void TestFoodFile::fattyAcidShares()
{
    QFETCH(QList<double>, in);
    QFETCH(QList<double>, out);
    const FattyAcidShares s = tellarin::fattyAcidShares(in[0], in[1], in[2], in[3]);
    QCOMPARE(s.saturated, out[0]);
    QCOMPARE(s.mono, out[1]);
    QCOMPARE(s.poly, out[2]);
}

void TestFoodFile::storesEveryFieldInItsColumn()
{
    Food f = food(12, {{col::kcal, u"52"_s}, {col::vitaminc, u"4.6"_s}, {col::selenium, u"-1"_s}});
    f.name = u"Apples, raw, with skin"_s;
    f.servingtext = u"1 medium, 3\" dia"_s;
    Shared shared;
    QCOMPARE(load(fixture::foodFile({f}), shared), QString());
    const auto &t = shared.foods.foodtab;
    QCOMPARE(t.at(12, col::number).toNumber(), 12.0);
    QCOMPARE(t.at(12, col::name).toText(), u"Apples, raw, with skin"_s);
    QCOMPARE(t.at(12, col::shelf).toNumber(), 1.0);
    QCOMPARE(t.at(12, col::avgserving).toNumber(), 150.0);
    QCOMPARE(t.at(12, col::unit).toText(), u"g"_s);
    QCOMPARE(t.at(12, col::kcal).toNumber(), 52.0);
    QCOMPARE(t.at(12, col::vitaminc).toNumber(), 4.6);
    QCOMPARE(t.at(12, col::selenium).toNumber(), -1.0);
    // Column 0 holds no field, and a food number absent from the file leaves its row empty.
    QVERIFY(t.at(12, 0).isEmpty());
    QVERIFY(t.at(11, col::name).isEmpty());
}

void TestFoodFile::derivedColumnsAreStored()
{
    Shared shared;
    QCOMPARE(load(fixture::foodFile({food(3,
                                          {{col::kcal, u"-1"_s},
                                           {col::protein, u"10"_s},
                                           {col::fat, u"8"_s},
                                           {col::carbohydrate, u"10"_s},
                                           {col::satfat, u"4"_s},
                                           {col::monofat, u"3"_s},
                                           {col::polyfat, u"1"_s}})}),
                  shared),
             QString());
    const auto &t = shared.foods.foodtab;
    // kcal -1 gives -4.186, which rounds down to -5 kJ.
    QCOMPARE(t.at(3, col::kj).toNumber(), -5.0);
    QCOMPARE(t.at(3, col::pcenprot).toNumber(), 27.1); // 170 / 626
    // Of the total 626: fat 8 x 37 = 296 gives 47.2, and carbohydrate 10 x 16 = 160 gives 25.5,
    // each rounded down.
    QCOMPARE(t.at(3, col::pcenfat).toNumber(), 47.2);
    QCOMPARE(t.at(3, col::pcencarb).toNumber(), 25.5);
    QCOMPARE(t.at(3, col::pcenalc).toNumber(), 0.0);
    // Saturates 4, mono 3 and poly 1 sum to 8, giving 50, 37.5 and 12.5.
    QCOMPARE(t.at(3, col::pcsat).toNumber(), 50.0);
    QCOMPARE(t.at(3, col::pcmono).toNumber(), 37.5);
    QCOMPARE(t.at(3, col::pcpoly).toNumber(), 12.5);
}

void TestFoodFile::recordOrderRepeatsAndFoodcount()
{
    Food repeated = food(4);
    repeated.name = u"second food 4"_s;
    Shared shared;
    QCOMPARE(load(fixture::foodFile({food(5), food(9), food(4), repeated, food(3)}), shared), QString());
    QCOMPARE(shared.foods.foodcount.toNumber(), 3.0); // the last record, not the largest number
    // The second record numbered 4 replaces the first, so the table keeps one row per number.
    QCOMPARE(shared.foods.foodtab.at(4, col::name).toText(), u"second food 4"_s);
    QCOMPARE(shared.foods.foodtab.at(9, col::name).toText(), u"food 9"_s);
}

void TestFoodFile::aFoodNumberBesideANoBreakSpaceIsStoredAsANumber()
{
    // Byte 0xa0 is no UTF-8, so the file is read as Latin-1 and the field holds U+00A0 "11".
    QByteArray file = fixture::foodFile({food(11)});
    file.prepend('\xa0');
    Shared shared;
    QCOMPARE(load(file, shared), QString());
    // Stored as a number, not as text with the space, and foodcount takes the same 11.
    QVERIFY(shared.foods.foodtab.at(11, col::number).isNumber());
    QCOMPARE(shared.foods.foodtab.at(11, col::number).toNumber(), 11.0);
    QCOMPARE(shared.foods.foodtab.at(11, col::name).toText(), u"food 11"_s);
    QVERIFY(shared.foods.foodcount.isNumber());
    QCOMPARE(shared.foods.foodcount.toNumber(), 11.0);
}

void TestFoodFile::foodNumberZeroFillsRowZero()
{
    Shared shared;
    // 0 and 4000 are the two ends of the range a food number may take.
    QCOMPARE(load(fixture::foodFile({food(0), food(4000)}), shared), QString());
    QCOMPARE(shared.foods.foodtab.at(0, col::name).toText(), u"food 0"_s);
    QCOMPARE(shared.foods.foodtab.at(4000, col::name).toText(), u"food 4000"_s);
    QCOMPARE(shared.foods.foodcount.toNumber(), 4000.0);
}

void TestFoodFile::onlyTheEndRecordLeavesFoodcountEmpty()
{
    Shared shared;
    // The load stops at the end record, so the lines after it are never checked; with no food
    // read, foodcount stays empty.
    QCOMPARE(load(fixture::endRecord() + "these lines are never read\n", shared), QString());
    QVERIFY(shared.foods.foodcount.isEmpty());
    // The current-food buffer keeps the end record's number.
    QCOMPARE(shared.current.foodno.toNumber(), -999.0);
}

void TestFoodFile::readBufferHoldsTheLastRecord()
{
    Food last = food(7, {{col::kcal, u"100"_s}, {col::vitamink, u"3.5"_s}});
    last.servingtext = u"1 cup"_s;
    last.avgserving = 240;
    last.unit = u"ml"_s;
    Shared shared;
    QCOMPARE(load(fixture::foodFile({food(2), last}), shared), QString());
    // The buffer holds the last record read. Its food number is the end record's -999, while the
    // name, serving and unit stay those of food 7.
    QCOMPARE(shared.current.foodno.toNumber(), -999.0);
    QCOMPARE(shared.current.foodname.toText(), u"food 7"_s);
    QCOMPARE(shared.current.servingdesc.toText(), u"1 cup"_s);
    QCOMPARE(shared.current.foodamount.toNumber(), 240.0);
    QCOMPARE(shared.current.servingunit.toText(), u"ml"_s);
    // nutval holds the last food's values, kJ included: 100 kcal gives 418.
    QCOMPARE(shared.working.nutval[col::kj].toNumber(), 418.0);
    QCOMPARE(shared.working.nutval[col::vitamink].toNumber(), 3.5);
}

void TestFoodFile::failures_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    // A heading line is read as a record, so its first field is refused as a food number.
    QTest::newRow("a heading line") << QByteArray("number,name,shelf\n") + fixture::record(food(1)) +
            fixture::endRecord()
                                    << u"tellarindata.csv, line 1: the food number should be a whole "
                                       "number from 0 to 4000, but the file holds \"number\""_s;
    // 4001 lies one past the top of the range.
    QTest::newRow("food number 4001") << fixture::foodFile({food(4001)})
                                      << u"tellarindata.csv, line 1: the food number should be a whole "
                                         "number from 0 to 4000, but the file holds \"4001\""_s;
    QTest::newRow("a negative food number") << fixture::foodFile({food(-5)})
                                            << u"tellarindata.csv, line 1: the food number should be a "
                                               "whole number from 0 to 4000, but the file holds \"-5\""_s;
    QTest::newRow("no end record")
        << fixture::foodFile({food(1), food(2)}, false)
        << u"tellarindata.csv, line 3: the file ends where a food number or the end record -999 was expected"_s;
    QTest::newRow("a text where kcal is needed")
        << fixture::foodFile({food(1, {{col::kcal, u"plenty"_s}})})
        << u"tellarindata.csv, line 1: field 9 (kcal) of food 1 should be a number, but the file holds \"plenty\""_s;
    QTest::newRow("a record cut short at the end")
        << QByteArray("1,\"short\",1\n")
        << u"tellarindata.csv, line 2: the file ends where field 4 (servingtext) of food 1 was expected"_s;
}

void TestFoodFile::failures()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    Shared shared;
    QCOMPARE(load(contents, shared), message);
}

void TestFoodFile::aFieldTooManyShiftsLaterFields()
{
    // A stray field after the name moves every later field one place on; being a text, it
    // is refused where the shelf number belongs.
    QByteArray broken = fixture::record(food(1));
    broken.replace("\"food 1\",", "\"food 1\",\"stray\",");
    Shared shared;
    QCOMPARE(load(broken + fixture::record(food(2)) + fixture::endRecord(), shared),
             u"tellarindata.csv, line 1: field 3 (shelf) of food 1 should be a number, but the file holds \"stray\""_s);

    // A field too few: the next record's number becomes vitamin C, and its name lands where
    // a food number is needed.
    QByteArray shortRecord = fixture::record(food(1));
    // Field 42, vitamin C, goes along with the line end, which the "\n" below puts back. The load
    // then reads into the next line for field 42, as the vitamin C check below shows.
    shortRecord.chop(3); // drops ",0\n"
    Shared shifted;
    QCOMPARE(load(shortRecord + "\n" + fixture::record(food(2)) + fixture::endRecord(), shifted),
             u"tellarindata.csv, line 2: the food number should be a whole number from 0 to 4000, but "
             "the file holds \"food 2\""_s);
    // Food 1 is stored before the refusal, with food 2's number, 2, as its vitamin C.
    QCOMPARE(shifted.foods.foodtab.at(1, col::vitaminc).toNumber(), 2.0);
}

void TestFoodFile::emptyComputedFieldCountsAsZero()
{
    QByteArray contents = fixture::record(food(1, {{col::protein, u"10"_s}, {col::alcohol, QString()}}));
    Shared shared;
    QCOMPARE(load(contents + fixture::endRecord(), shared), QString());
    // An empty field is stored empty, yet it counts as 0 in the energy shares: protein is then the
    // only energy, so its share is 100.
    QVERIFY(shared.foods.foodtab.at(1, col::alcohol).isEmpty());
    QCOMPARE(shared.foods.foodtab.at(1, col::pcenprot).toNumber(), 100.0);
}

void TestFoodFile::badNumbersAreRefusedOnTheirOwnLine_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem"); // what follows "field k (word) of food 2"

    // Builds the text that follows "field k" for a field that must be a number.
    const auto notANumber = [](const char *word, const char *text) {
        return u"(%1) of food 2 should be a number, but the file holds \"%2\""_s.arg(QString::fromLatin1(word),
                                                                                     QString::fromLatin1(text));
    };
    // Texts, in fields the load computes with and in those it only stores.
    QTest::newRow("kcal") << 9 << QByteArray("plenty") << notANumber("kcal", "plenty");
    QTest::newRow("alcohol") << 19 << QByteArray("none") << notANumber("alcohol", "none");
    QTest::newRow("shelf") << 3 << QByteArray("dairy") << notANumber("shelf", "dairy");
    QTest::newRow("avgserving") << 5 << QByteArray("one cup") << notANumber("avgserving", "one cup");
    QTest::newRow("cholesterol") << 15 << QByteArray("n/a") << notANumber("cholesterol", "n/a");
    QTest::newRow("calcium") << 20 << QByteArray("12abc") << notANumber("calcium", "12abc");
    QTest::newRow("vitaminc, the last field") << 42 << QByteArray("\"trace\"") << notANumber("vitaminc", "trace");
    // inf, nan, and 1e999, which overflows a double, are refused as not numbers rather than as out
    // of range.
    QTest::newRow("inf") << 9 << QByteArray("inf") << notANumber("kcal", "inf");
    QTest::newRow("nan") << 30 << QByteArray("nan") << notANumber("vitamina", "nan");
    QTest::newRow("beyond a double") << 21 << QByteArray("1e999") << notANumber("iron", "1e999");

    // Numbers that no food can hold, quoted as the file writes them.
    const auto beyond = [](const char *word, const char *range, const char *held) {
        return u"(%1) of food 2 should lie between %2, as no food holds more in 100 g or 100 ml, but the file holds \"%3\""_s
            .arg(QString::fromLatin1(word), QString::fromUtf8(range), QString::fromLatin1(held));
    };
    QTest::newRow("kcal 1e308") << 9 << QByteArray("1e308") << beyond("kcal", "-1000 and 1000 kcal", "1e308");
    QTest::newRow("kcal 1001") << 9 << QByteArray("1001") << beyond("kcal", "-1000 and 1000 kcal", "1001");
    QTest::newRow("fat 150.5") << 11 << QByteArray("150.5") << beyond("fat", "-150 and 150 g", "150.5");
    QTest::newRow("calcium 1e308") << 20 << QByteArray("1e308") << beyond("calcium", "-150000 and 150000 mg", "1e308");
    QTest::newRow("selenium -1e308") << 29 << QByteArray("-1e308")
                                     << beyond("selenium", "-150000000 and 150000000 \u00b5g", "-1e308");
    QTest::newRow("vitamin K in µg") << 34 << QByteArray("2e8")
                                     << beyond("vitamink", "-150000000 and 150000000 \u00b5g", "2e8");
    // The quotes come off, but the blanks stay in the quoted text of the message.
    QTest::newRow("a quoted number counts as its number")
        << 24 << QByteArray("\" 2e5 \"") << beyond("potassium", "-150000 and 150000 mg", " 2e5 ");
    QTest::newRow("avgserving 1e308")
        << 5 << QByteArray("1e308")
        << u"(avgserving) of food 2 should lie between -100000 and 100000, as no serving is larger than 100 kg or 100 l, but the file holds \"1e308\""_s;
    // A quoted decimal comma would read as a thousands separator: 13.81 g as 1381 g.
    QTest::newRow("carbohydrate with a decimal comma")
        << 16 << QByteArray("\"13,81\"")
        << u"(carbohydrate) of food 2 should be a number with a decimal point and no comma, but the file holds \"13,81\""_s;
}

void TestFoodFile::badNumbersAreRefusedOnTheirOwnLine()
{
    QFETCH(int, field);
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);
    // The bad record is the second, on line 2.
    const QByteArray contents = fixture::record(food(1)) + recordWith(food(2), {{field, text}}) + fixture::endRecord();
    Shared shared;
    QCOMPARE(load(contents, shared), u"tellarindata.csv, line 2: field %1 %2"_s.arg(field).arg(problem));
}

void TestFoodFile::valuesAFoodCanHoldStillLoad()
{
    // The extremes of real foods (pure fat, salt, a carotene-rich oil), missing and empty
    // values, a quoted number and a text where nothing reads it.
    const QByteArray record = recordWith(food(1),
                                         {{9, "902"},
                                          {11, "150"},
                                          {25, "38758"},
                                          {32, "150000000"},
                                          {29, "-150000000"},
                                          {42, "-1"},
                                          {20, ""},
                                          {21, "\"12\""},
                                          {5, "100000"},
                                          {3, "88"},
                                          {7, "\"an old code\""}});
    Shared shared;
    QCOMPARE(load(record + fixture::endRecord(), shared), QString());
    const auto &t = shared.foods.foodtab;
    QCOMPARE(t.at(1, col::kcal).toNumber(), 902.0);
    QCOMPARE(t.at(1, col::kj).toNumber(), 3775.0);
    QCOMPARE(t.at(1, col::fat).toNumber(), 150.0);
    QCOMPARE(t.at(1, col::carotene).toNumber(), 150e6);
    QCOMPARE(t.at(1, col::vitaminc).toNumber(), -1.0);
    // Field 20, left empty, stores calcium as empty, while the quoted 12 in field 21 stores iron
    // as the number 12.
    QVERIFY(t.at(1, col::calcium).isEmpty());
    QCOMPARE(t.at(1, col::iron).toNumber(), 12.0);
    QCOMPARE(t.at(1, col::avgserving).toNumber(), 100000.0);
    // Field 7 is stored as the text it holds, with its quotes removed, because the load reads no
    // number from it.
    QCOMPARE(t.at(1, 7).toText(), u"an old code"_s);
}

void TestFoodFile::aFoodFileThatIsNotAFileIsRefusedAtOnce()
{
    QTemporaryDir data;
    QTemporaryDir temp;
    QTemporaryDir home;
    const QString path = data.filePath(u"tellarindata.csv"_s);
    // Opening a pipe for reading blocks until some writer opens it, so the refusal has to come
    // without a read for the test to finish.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Shared shared;
    const StartupOutcome outcome = runStartupLoad(shared, path, temp.path(), home.path());
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.dataFailure, u"%1 cannot be read: it is a named pipe, not a data file"_s.arg(path));
    // Nothing was written into the temp or home folders given to the load.
    QVERIFY(QDir(temp.path()).isEmpty());
    QVERIFY(QDir(home.path()).isEmpty());
}

void TestFoodFile::aTeachersOwnFoodFile_data()
{
    // Variants of the bundled file as an editor or a spreadsheet saves them. Accepted: food 1
    // with its name, avgserving, protein and fat, and food 2 with its name. Refused: the message.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("avgserving");
    QTest::addColumn<double>("protein");
    QTest::addColumn<double>("fat");
    QTest::addColumn<QString>("secondName");

    const QString apple = u"Apple, raw, with skin"_s;
    const QString peeled = u"Apple, raw, peeled"_s;
    // An accepted row expects food 1's bundled values, avgserving 182, protein 0.26 and fat 0.17,
    // and the bundled names unless a row replaces them.
    const auto accepted = [&](const char *row, const QByteArray &contents,
                              const QString &name = u"Apple, raw, with skin"_s,
                              const QString &secondName = u"Apple, raw, peeled"_s) {
        QTest::newRow(row) << contents << QString() << name << 182.0 << 0.26 << 0.17 << secondName;
    };
    // A refused row prefixes the file name. Its other columns are unused, as the test returns
    // right after the message.
    const auto refused = [](const char *row, const QByteArray &contents, const QString &refusal) {
        QTest::newRow(row) << contents << u"tellarindata.csv, "_s + refusal << QString() << 0.0 << 0.0 << 0.0
                           << QString();
    };
    const auto same = [](const QByteArray &field) { return field; };
    // Writes a decimal comma only in the fields isDecimal picks, leaving texts and whole numbers
    // as they are.
    const auto commaForPoint = [](const QByteArray &field) { return isDecimal(field) ? decimalComma(field) : field; };

    accepted("as bundled", asBundled());
    accepted("UTF-8 with a byte-order mark",
             "\xef\xbb\xbf" +
                 withFoodOneName("\"Cr\xc3\xa8me fra\xc3\xae"
                                 "che\""),
             u"Cr\u00e8me fra\u00eeche"_s);
    accepted("Windows line ends", asBundled().replace("\n", "\r\n"));
    accepted("no line end after the end record", asBundled().chopped(1));
    // The load stops at the end record, so what follows it is never read.
    accepted("blank lines and rows of commas after the end record", asBundled() + "\n\n,,,,,\n,,\r\n");
    accepted("an amount with an exponent", withFoodOneField(5, "1.82E+2"));
    accepted("a quoted number with blanks", withFoodOneField(10, "\" 0.26 \""));
    accepted("Latin-1 accents", withFoodOneName("\"P\xe2t\xe9, de foie\""), u"P\u00e2t\u00e9, de foie"_s);
    const QString eighty = u"Crispbread, rye, wholemeal, with sesame seeds and sunflower seeds, lightly salted"_s;
    accepted("an 80-character name", withFoodOneName('"' + eighty.toUtf8() + '"'), eighty);
    accepted("a doubled quote inside a name", withFoodOneName("\"Cheese \"\"Brie\"\" soft\""),
             u"Cheese \"Brie\" soft"_s);
    accepted("a doubled quote before a comma",
             withFoodOneName("\"Cr\xc3\xa8me fra\xc3\xae"
                             "che \"\"light\"\", 5\xe2\x82\xac\""),
             u"Cr\u00e8me fra\u00eeche \"light\", 5\u20ac"_s);
    // A line added in Windows-1252 to a file of UTF-8 letters.
    QByteArray mixed = withFoodOneName("\"Cr\xe8me fra\xee"
                                       "che \x93light\x94 \x96 5\x80\"");
    mixed.replace("\"Apple, raw, peeled\"",
                  "\"Pur\xc3\xa9"
                  "e, apple\"");
    accepted("Windows-1252 beside UTF-8", mixed, u"Cr\u00e8me fra\u00eeche \u201clight\u201d \u2013 5\u20ac"_s,
             u"Pur\u00e9e, apple"_s);
    accepted("a tab and a byte Windows-1252 leaves undefined", withFoodOneName("\"Cheese\tsoft\x81\""),
             u"Cheese soft "_s);
    accepted("every field quoted", eachField(bundledLines(), quoted));
    // A spreadsheet's own save quotes a text only where it holds a comma or a quote.
    accepted("texts quoted only where they hold a comma", eachField(bundledLines(), [](const QByteArray &field) {
                 return field.contains(',') ? field : QByteArray(field).replace("\"", "");
             }));

    const QString protein = u"line 1: field 10 (protein) of food 1 should be a number with a decimal point and no "
                            "comma, but the file holds \"0,26\""_s;
    refused("a quoted decimal comma", withFoodOneField(10, "\"0,26\""), protein);
    refused(
        "every decimal quoted with a decimal comma",
        eachField(bundledLines(),
                  [](const QByteArray &field) { return isDecimal(field) ? '"' + decimalComma(field) + '"' : field; }),
        protein);
    refused("an unquoted decimal comma", withFoodOneField(10, "0,26"),
            protein + u", which reads as two fields: the line holds 43 fields where a record has 42"_s);
    // Food 1 holds 22 decimals, and each one splits in two: 42 + 22 = 64 fields.
    refused("every decimal with an unquoted decimal comma", eachField(bundledLines(), commaForPoint),
            protein + u", which reads as two fields: the line holds 64 fields where a record has 42"_s);
    const QString separator = u"line 1: the fields are separated by %1, but the programs want commas between fields "
                              "(and a decimal point in numbers)"_s;
    refused("semicolons and decimal commas", eachField(bundledLines(), commaForPoint, ";"),
            separator.arg(u"semicolons"_s));
    refused("tabs", eachField(bundledLines(), same, "\t"), separator.arg(u"tabs"_s));
    // Unquoted, the name splits at its comma, and raw lands in field 3, the shelf.
    refused("a name with a comma, unquoted", withFoodOneName("Apple, raw"),
            u"line 1: field 3 (shelf) of food 1 should be a number, but the file holds \"raw\""_s);
}

void TestFoodFile::aTeachersOwnFoodFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, refusal);
    QFETCH(QString, name);
    QFETCH(double, avgserving);
    QFETCH(double, protein);
    QFETCH(double, fat);
    QFETCH(QString, secondName);
    Shared shared;
    QCOMPARE(load(contents, shared), refusal);
    // A refused row checks only its message.
    if (!refusal.isEmpty())
        return;
    const auto &t = shared.foods.foodtab;
    QCOMPARE(t.at(1, col::name).toText(), name);
    QCOMPARE(t.at(2, col::name).toText(), secondName);
    // Stored as numbers, so that nothing later reads a text's comma as a thousands separator.
    for (const int column : {col::avgserving, col::protein, col::fat, col::kcal, col::vitaminc})
        QVERIFY2(t.at(1, column).isNumber(), qPrintable(QString::number(column)));
    QCOMPARE(t.at(1, col::avgserving).toNumber(), avgserving);
    QCOMPARE(t.at(1, col::protein).toNumber(), protein);
    QCOMPARE(t.at(1, col::fat).toNumber(), fat);
    // Food 1's kcal 52 gives 52 x 4.186 = 217.672, so 217 kJ, the same in every accepted variant.
    QCOMPARE(t.at(1, col::kj).toNumber(), 217.0);
    QCOMPARE(t.at(1, col::vitaminc).toNumber(), 4.6);
    // foodcount is 2, the last record's number, and the buffer ends on the end record's -999.
    QCOMPARE(shared.foods.foodcount, common::Value(2));
    QCOMPARE(shared.current.foodno, common::Value(-999));
}

void TestFoodFile::aNameWithQuotesAndASemicolonIsSavedExportedAndPrintedWhole()
{
    // Written as the programs' own export writes a text.
    const QString name = u"Cheese \"Brie\"; soft, 45% fat"_s;
    Shared shared;
    // csvField writes the name as the export writes a text, so the load has to read the quotes and
    // semicolon back into the whole name.
    QCOMPARE(load(recordWith(food(1, {{col::kcal, u"300"_s}, {col::protein, u"20"_s}}),
                             {{2, common::csvField(name).toUtf8()}}) +
                      fixture::endRecord(),
                  shared),
             QString());
    QCOMPARE(shared.foods.foodtab.at(1, col::name).toText(), name);

    CurrentFood current;
    current.foodno = 1;
    current.foodname = shared.foods.foodtab.at(1, col::name);
    current.foodamount = 100;
    current.servingunit = u"g"_s;
    Meals meals;
    // Counts a food for meal 1, then stores that food's values for 100 g.
    QVERIFY(countFoodForMeal(meals, 1));
    QVERIFY(storeFood(meals, 1, current, portionValues(shared.foods.foodtab, 1, 100)));

    common::LineBuffer summary;
    const ColumnValues none {};
    // The saved summary of meal 1 is written line by line, then closed with a finished line before
    // it is read back for printing.
    writeSavedSummary(summary, {1, 1, meals.mealtab[1], mealTotals(meals.mealtab[1], 1), none, none});
    const QByteArray saved = (summary.lines().join(u'\n') + u"\nfinished\n"_s).toUtf8();
    common::FieldReader summaries(saved, u"foodout2.txt"_s);
    fixture::RecordingPrinter printer;
    printSavedSummaries(printer, summaries, u"Ann"_s);
    const QStringList printed = printer.pages().value(0).filter(u"Brie"_s);
    QCOMPARE(printed.size(), 1);
    // The printed row must start with four blanks, the whole name, and two blanks before the
    // amount, so a name cut at its quote or semicolon fails.
    QVERIFY2(printed[0].startsWith(u"    "_s + name + u"  100 g"_s), qPrintable(printed[0]));

    // The export's row of the food reads back with the name whole.
    common::LineBuffer exported;
    writeMealExport(exported, meals);
    const QStringList rows = exported.lines().filter(u"Brie"_s);
    QCOMPARE(rows.size(), 1);
    // The exported row is read back field by field, and one field must equal the whole name.
    common::FieldReader row(rows[0].toUtf8(), u"foodout.csv"_s);
    QStringList fields;
    while (!row.atEnd())
        fields.append(row.readField().toText());
    QVERIFY2(fields.contains(name), qPrintable(rows[0]));
}

// QTEST_APPLESS_MAIN makes no application object, as these tests read files and values with no
// window.
QTEST_APPLESS_MAIN(TestFoodFile)
#include "test_foodfile.moc"
