#include "foodfixture.h"

#include "tellarin/supermarket/foodfile.h"

using namespace tellarin;
using namespace Qt::StringLiterals;
using fixture::Food;

namespace {

QByteArray file(std::initializer_list<Food> foods, bool withEnd = true)
{
    QByteArray contents;
    for (const Food &food : foods)
        contents += fixture::record(food);
    if (withEnd)
        contents += fixture::endRecord();
    return contents;
}

Food food(int number, std::map<int, QString> nutrients = {})
{
    Food f;
    f.number = number;
    f.name = QStringLiteral("food %1").arg(number);
    f.nutrients = std::move(nutrients);
    return f;
}

// Loads the contents; returns the error message, empty when the load succeeded.
QString load(const QByteArray &contents, Shared &shared)
{
    common::FieldReader reader(contents, QStringLiteral("tellarindata.csv"));
    try {
        loadFoodFile(reader, shared);
    } catch (const common::DataFileError &error) {
        return error.message();
    }
    return {};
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
    void foodNumberZeroFillsRowZero();
    void onlyTheEndRecordLeavesFoodcountEmpty();
    void readBufferHoldsTheLastRecord();
    void failures_data();
    void failures();
    void aFieldTooManyShiftsLaterFields();
    void emptyComputedFieldCountsAsZero();
};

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

void TestFoodFile::energyShares_data()
{
    QTest::addColumn<QList<double>>("in");  // protein, fat, carbohydrate, alcohol
    QTest::addColumn<QList<double>>("out"); // protein, fat, carbohydrate, alcohol shares
    QTest::newRow("rounded down one by one") << QList<double>{10, 10, 10, 0} << QList<double>{24.2, 52.8, 22.8, 0};
    QTest::newRow("nothing gives zero shares") << QList<double>{0, 0, 0, 0} << QList<double>{0, 0, 0, 0};
    QTest::newRow("pure alcohol") << QList<double>{0, 0, 0, 10} << QList<double>{0, 0, 0, 100};
    QTest::newRow("negative total gives zero shares") << QList<double>{-1, -1, 0, 0} << QList<double>{0, 0, 0, 0};
    QTest::newRow("a missing value enters as -1")
        << QList<double>{-1, 10, 10, 0} << QList<double>{-3.4, 72.1, 31.1, 0};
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

void TestFoodFile::fattyAcidShares_data()
{
    QTest::addColumn<QList<double>>("in");  // fat, sat, mono, poly
    QTest::addColumn<QList<double>>("out"); // sat, mono, poly shares
    QTest::newRow("no fat") << QList<double>{0, 4, 3, 1} << QList<double>{-1, -1, -1};
    QTest::newRow("saturates missing") << QList<double>{5, -1, 3, 1} << QList<double>{-1, -1, -1};
    QTest::newRow("shares of the sum") << QList<double>{8, 4, 3, 1} << QList<double>{50, 37.5, 12.5};
    QTest::newRow("only saturates known: share of total fat") << QList<double>{10, 2, -1, 5}
                                                             << QList<double>{20, -1, -1};
    QTest::newRow("missing poly enters the sum as -1") << QList<double>{9, 3, 5, -1}
                                                      << QList<double>{42.8, 71.4, -14.3};
    QTest::newRow("zero saturates with mono missing uses the sum") << QList<double>{10, 0, -1, 2}
                                                                  << QList<double>{0, -100, 200};
    QTest::newRow("sum not above zero") << QList<double>{10, 0, 0, 0} << QList<double>{-1, -1, -1};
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
    f.name = QStringLiteral("Apples, raw, with skin");
    f.servingtext = QStringLiteral("1 medium, 3\" dia");
    Shared shared;
    QCOMPARE(load(file({f}), shared), QString());
    const auto &t = shared.foodtab;
    QCOMPARE(t.at(12, col::number).toNumber(), 12.0);
    QCOMPARE(t.at(12, col::name).toText(), QStringLiteral("Apples, raw, with skin"));
    QCOMPARE(t.at(12, col::shelf).toNumber(), 1.0);
    QCOMPARE(t.at(12, col::avgserving).toNumber(), 150.0);
    QCOMPARE(t.at(12, col::unit).toText(), QStringLiteral("g"));
    QCOMPARE(t.at(12, col::kcal).toNumber(), 52.0);
    QCOMPARE(t.at(12, col::vitaminc).toNumber(), 4.6);
    QCOMPARE(t.at(12, col::selenium).toNumber(), -1.0);
    QVERIFY(t.at(12, 0).isEmpty());
    QVERIFY(t.at(11, col::name).isEmpty());
}

void TestFoodFile::derivedColumnsAreStored()
{
    Shared shared;
    QCOMPARE(load(file({food(3, {{col::kcal, u"-1"_s}, {col::protein, u"10"_s}, {col::fat, u"8"_s},
                                 {col::carbohydrate, u"10"_s}, {col::satfat, u"4"_s}, {col::monofat, u"3"_s},
                                 {col::polyfat, u"1"_s}})}),
                  shared),
             QString());
    const auto &t = shared.foodtab;
    QCOMPARE(t.at(3, col::kj).toNumber(), -5.0);
    QCOMPARE(t.at(3, col::pcenprot).toNumber(), 27.1); // 170 / 626
    QCOMPARE(t.at(3, col::pcenfat).toNumber(), 47.2);
    QCOMPARE(t.at(3, col::pcencarb).toNumber(), 25.5);
    QCOMPARE(t.at(3, col::pcenalc).toNumber(), 0.0);
    QCOMPARE(t.at(3, col::pcsat).toNumber(), 50.0);
    QCOMPARE(t.at(3, col::pcmono).toNumber(), 37.5);
    QCOMPARE(t.at(3, col::pcpoly).toNumber(), 12.5);
}

void TestFoodFile::recordOrderRepeatsAndFoodcount()
{
    Food repeated = food(4);
    repeated.name = QStringLiteral("second food 4");
    Shared shared;
    QCOMPARE(load(file({food(5), food(9), food(4), repeated, food(3)}), shared), QString());
    QCOMPARE(shared.foodcount.toNumber(), 3.0); // the last record, not the largest number
    QCOMPARE(shared.foodtab.at(4, col::name).toText(), QStringLiteral("second food 4"));
    QCOMPARE(shared.foodtab.at(9, col::name).toText(), QStringLiteral("food 9"));
}

void TestFoodFile::foodNumberZeroFillsRowZero()
{
    Shared shared;
    QCOMPARE(load(file({food(0), food(4000)}), shared), QString());
    QCOMPARE(shared.foodtab.at(0, col::name).toText(), QStringLiteral("food 0"));
    QCOMPARE(shared.foodtab.at(4000, col::name).toText(), QStringLiteral("food 4000"));
    QCOMPARE(shared.foodcount.toNumber(), 4000.0);
}

void TestFoodFile::onlyTheEndRecordLeavesFoodcountEmpty()
{
    Shared shared;
    QCOMPARE(load(fixture::endRecord() + "these lines are never read\n", shared), QString());
    QVERIFY(shared.foodcount.isEmpty());
    QCOMPARE(shared.foodno.toNumber(), -999.0);
}

void TestFoodFile::readBufferHoldsTheLastRecord()
{
    Food last = food(7, {{col::kcal, u"100"_s}, {col::vitamink, u"3.5"_s}});
    last.servingtext = QStringLiteral("1 cup");
    last.avgserving = 240;
    last.unit = QStringLiteral("ml");
    Shared shared;
    QCOMPARE(load(file({food(2), last}), shared), QString());
    QCOMPARE(shared.foodno.toNumber(), -999.0);
    QCOMPARE(shared.foodname.toText(), QStringLiteral("food 7"));
    QCOMPARE(shared.servingdesc.toText(), QStringLiteral("1 cup"));
    QCOMPARE(shared.foodamount.toNumber(), 240.0);
    QCOMPARE(shared.servingunit.toText(), QStringLiteral("ml"));
    QCOMPARE(shared.nutval[col::shelf].toNumber(), 1.0);
    QCOMPARE(shared.nutval[col::kj].toNumber(), 418.0);
    QCOMPARE(shared.nutval[col::vitamink].toNumber(), 3.5);
}

void TestFoodFile::failures_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    QTest::newRow("a heading line")
        << QByteArray("number,name,shelf\n") + fixture::record(food(1)) + fixture::endRecord()
        << QStringLiteral("tellarindata.csv, line 1: the food number should be a whole number from 0 to 4000, but the file holds \"number\"");
    QTest::newRow("food number 4001") << file({food(4001)})
                                      << QStringLiteral("tellarindata.csv, line 1: the food number should be a whole number from 0 to 4000, but the file holds \"4001\"");
    QTest::newRow("a negative food number") << file({food(-5)})
                                            << QStringLiteral("tellarindata.csv, line 1: the food number should be a whole number from 0 to 4000, but the file holds \"-5\"");
    QTest::newRow("no end record") << file({food(1), food(2)}, false)
                                   << QStringLiteral("tellarindata.csv, line 3: the file ends where a food number or the end record -999 was expected");
    QTest::newRow("a text where kcal is needed")
        << file({food(1, {{col::kcal, u"plenty"_s}})})
        << QStringLiteral("tellarindata.csv, line 2: field 9 (kcal) of food 1 should be a number, but the file holds \"plenty\"");
    QTest::newRow("a record cut short at the end")
        << QByteArray("1,\"short\",1\n")
        << QStringLiteral("tellarindata.csv, line 2: the file ends where field 4 (servingtext) of food 1 was expected");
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
    // A stray field after the name moves every later field one place on: the last field
    // (0) becomes the next food number, whose record swallows the end record and runs out.
    QByteArray broken = fixture::record(food(1));
    broken.replace("\"food 1\",", "\"food 1\",\"stray\",");
    Shared shared;
    QCOMPARE(load(broken + fixture::record(food(2)) + fixture::endRecord(), shared),
             QStringLiteral("tellarindata.csv, line 4: the file ends where field 3 (shelf) of food 0 was expected"));
    QCOMPARE(shared.foodtab.at(1, col::shelf).toText(), QStringLiteral("stray"));

    // A field too few: the next record's number becomes vitamin C, and its name lands where
    // a food number is needed.
    QByteArray shortRecord = fixture::record(food(1));
    shortRecord.chop(3); // drops ",0\n"
    Shared shifted;
    QCOMPARE(load(shortRecord + "\n" + fixture::record(food(2)) + fixture::endRecord(), shifted),
             QStringLiteral("tellarindata.csv, line 2: the food number should be a whole number from 0 to 4000, but the file holds \"food 2\""));
    QCOMPARE(shifted.foodtab.at(1, col::vitaminc).toNumber(), 2.0);
}

void TestFoodFile::emptyComputedFieldCountsAsZero()
{
    QByteArray contents = fixture::record(food(1, {{col::protein, u"10"_s}, {col::alcohol, QString()}}));
    Shared shared;
    QCOMPARE(load(contents + fixture::endRecord(), shared), QString());
    QVERIFY(shared.foodtab.at(1, col::alcohol).isEmpty());
    QCOMPARE(shared.foodtab.at(1, col::pcenprot).toNumber(), 100.0);
}

QTEST_APPLESS_MAIN(TestFoodFile)
#include "test_foodfile.moc"
