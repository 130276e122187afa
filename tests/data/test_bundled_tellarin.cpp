// SPDX-License-Identifier: GPL-3.0-or-later
#include "tellarin/columns.h"
#include "tellarin/shared.h"
#include "tellarin/supermarket/aisles.h"
#include "tellarin/supermarket/foodfile.h"

#include "common/text/fieldreader.h"

#include <QTest>

#include <set>

using namespace tellarin;

class TestBundledTellarin : public QObject {
    Q_OBJECT

private slots:
    void everyFoodLoadsAndEveryReachableShelfHoldsFoods();
};

void TestBundledTellarin::everyFoodLoadsAndEveryReachableShelfHoldsFoods()
{
    Shared shared;
    common::FieldReader file(QString::fromUtf8(BUNDLED_DATA_DIR "/tellarindata.csv"));
    // A refused file throws DataFileError, which is turned into a test failure carrying its
    // message.
    try {
        loadFoodFile(file, shared.foods, shared.current, shared.working.nutval);
    } catch (const common::DataFileError &error) {
        QFAIL(qPrintable(error.message()));
    }
    // The food count gives the last loaded row, and more than 500 foods are required.
    const int last = int(shared.foods.foodcount.toNumber());
    QVERIFY(last > 500);
    std::set<int> stocked;
    for (int row = 1; row <= last; ++row) {
        const common::Value &name = shared.foods.foodtab.at(row, col::name);
        // On a missing or empty name the failing row number is printed.
        QVERIFY2(name.isText() && !name.toText().isEmpty(), qPrintable(QString::number(row)));
        QVERIFY(!name.toText().contains(u'"'));
        QVERIFY(shared.foods.foodtab.at(row, col::kcal).isNumber());
        stocked.insert(int(shared.foods.foodtab.at(row, col::shelf).toNumber()));
    }
    // Every button of every aisle must name a shelf code that at least one loaded food holds, and
    // a failure names the aisle's window and the button caption.
    for (const Aisle &aisle : aisles())
        for (const ShelfButton &button : aisle.buttons)
            QVERIFY2(stocked.count(button.shelfCode), qPrintable(aisle.window + u' ' + button.caption));
}

QTEST_APPLESS_MAIN(TestBundledTellarin)
#include "test_bundled_tellarin.moc"
