// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenby/columns.h"
#include "quenby/mainwindow/dataload.h"
#include "quenby/mainwindow/supermarket.h"
#include "quenby/shared.h"

#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace Qt::StringLiterals;

using namespace quenby;

// Qt Test runs each private slot below as one test, and the data function named after a slot feeds
// that slot one run per row.
class TestBundledQuenby : public QObject {
    Q_OBJECT

private slots:
    void bothDatabasesLoadCompletely_data();
    void bothDatabasesLoadCompletely();
    void everyReferenceBlockLoads();
    void aminoAcidsLoadWithAPositivePattern();
};

void TestBundledQuenby::bothDatabasesLoadCompletely_data()
{
    // Each row pairs a database choice with the food count it must load, and QFETCH in the test
    // reads the row back by these column names.
    QTest::addColumn<Database>("dbchoice");
    QTest::addColumn<int>("foods");
    QTest::newRow("470 foods") << Database::foods470 << 470;
    QTest::newRow("856 foods") << Database::foods856 << 856;
}

void TestBundledQuenby::bothDatabasesLoadCompletely()
{
    QFETCH(Database, dbchoice);
    QFETCH(int, foods);
    // Each reference set gets a fresh Shared and temporary directory, so no loaded state carries
    // from one run to the next; the temporary path stands for both output locations.
    for (const ReferenceSet refset : referenceSets) {
        Shared shared;
        shared.dbchoice = dbchoice;
        shared.refset = refset;
        QTemporaryDir temp;
        const DataLoadOutcome outcome =
            runDataLoad(shared, QString::fromUtf8(BUNDLED_DATA_DIR), temp.path(), temp.path());
        // On a refused load the failure text is printed as the reason.
        QVERIFY2(outcome.ok(), qPrintable(outcome.failure));
        QCOMPARE(shared.foodcount, foods);
        const common::ValueTable &table = shared.foodtab;
        std::set<int> stocked;
        // Rows 1 to foods must each hold their own number, so row 3 holds 3.0, and a name that is
        // text without a double quote.
        for (int n = 1; n <= foods; ++n) {
            QCOMPARE(table.at(n, col::number).toNumber(), double(n));
            QVERIFY(table.at(n, col::name).isText());
            QVERIFY(!table.at(n, col::name).toText().contains(u'"'));
            // All three shelf columns of every food count towards the set of stocked shelves.
            for (int c : {col::shelf1, col::shelf2, col::shelf3})
                stocked.insert(int(table.at(n, c).toNumber()));
        }
        // Every shelf that a button can reach with this database holds a food.
        for (const Section &section : sections())
            for (const ShelfButton &button : section.shelves) {
                // Shelves 51, 52 and 54 are expected empty with fewer than 500 foods, so for the
                // 470-food row they must hold nothing and for the 856-food row they must hold a
                // food.
                const bool brand = button.shelfCode == 51 || button.shelfCode == 52 || button.shelfCode == 54;
                if (brand && foods < 500)
                    QVERIFY2(!stocked.count(button.shelfCode), qPrintable(button.caption));
                else
                    QVERIFY2(stocked.count(button.shelfCode), qPrintable(button.caption));
            }
    }
}

void TestBundledQuenby::everyReferenceBlockLoads()
{
    for (const ReferenceSet refset : referenceSets) {
        Shared shared;
        common::FieldReader file(QString::fromUtf8(BUNDLED_DATA_DIR "/rdatab.csv"));
        loadReferenceIntakes(file, refset, shared);
        // All 19 population groups by 14 columns must be numbers for every reference set.
        for (int group = 1; group <= 19; ++group)
            for (int column = 1; column <= 14; ++column)
                QVERIFY(shared.refint.at(group, column).isNumber());
        // The food-labelling reference has vitamin C and calcium in every set.
        QVERIFY(shared.refint.at(19, 10).toNumber() > 0);
        QVERIFY(shared.refint.at(19, 12).toNumber() > 0);
    }
}

void TestBundledQuenby::aminoAcidsLoadWithAPositivePattern()
{
    Shared shared;
    common::FieldReader file(QString::fromUtf8(BUNDLED_DATA_DIR "/aacomp.csv"));
    loadAminoAcids(file, shared);
    // The amino acid names run from index 1, Isoleucine, to index 9, Histidine.
    QCOMPARE(shared.aaname[1].toText(), u"Isoleucine"_s);
    QCOMPARE(shared.aaname[9].toText(), u"Histidine"_s);
    // Record 0 must be positive in columns 3 to 11, while records 1 to 30 may hold zero there.
    for (int record = 0; record <= 30; ++record) {
        QVERIFY(shared.aafoodname[std::size_t(record)].isText());
        for (int column = 3; column <= 11; ++column) {
            const double value = shared.aatable.at(record, column).toNumber();
            QVERIFY(record == 0 ? value > 0 : value >= 0);
        }
    }
    // Column 2 must be positive for the 30 food records only; record 0 is not tested here.
    for (int record = 1; record <= 30; ++record)
        QVERIFY(shared.aatable.at(record, 2).toNumber() > 0);
}

// The test runs without creating a QApplication.
QTEST_APPLESS_MAIN(TestBundledQuenby)
#include "test_bundled_quenby.moc"
