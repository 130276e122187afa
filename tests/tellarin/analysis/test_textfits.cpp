// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowwalksteps.h"

#include "common/ui/application.h"

#include "../../common/filefixture.h"
#include "../../common/textfitwalk.h"
#include "../../common/userinput.h"

using namespace tellarin;
using namespace Qt::StringLiterals;
using fixture::clickOn;
using fixture::shownWhole;

namespace {

// A teacher's own food with the longest name the programs take, the longest serving text
// of the data and the largest amount.
fixture::Food ownFood()
{
    fixture::Food food = analysisfixture::testFood();
    food.number = 1852;
    food.name = u"Home-made chicken and leek casserole with mushrooms, new potatoes, carrot, gravy"_s;
    food.shelf = 76;
    food.servingtext = u"1 leg (thigh and drumstick)"_s;
    food.avgserving = 1999;
    food.unit = u"ml"_s;
    return food;
}

// The longest name of the bundled data, on the same shelf.
constexpr int longestBundledFood = 1729;

// The bundled foods, the walk's test food in place of the bundled food of its number, then
// the teacher's food.
QByteArray foodsWithTheLongestName()
{
    QList<QByteArray> lines =
        fixture::readFile(QString::fromUtf8(BUNDLED_DATA_DIR) + u"/tellarindata.csv"_s).split('\n');
    const fixture::Food test = analysisfixture::testFood();
    for (QByteArray &line : lines)
        if (line.startsWith(QByteArray::number(test.number) + ','))
            line = fixture::record(test).trimmed();
    qsizetype end = 0;
    while (end < lines.size() && !lines[end].startsWith(fixture::endRecord().trimmed()))
        ++end;
    lines.insert(end, fixture::record(ownFood()).trimmed());
    return lines.join('\n');
}

using Step = fixture::WalkStep<fixture::Program>;

// From the shortcuts of the window to the food's shelf, the food picked, analysed in its
// average serving and put into a meal.
std::vector<Step> analysed(int food, const QString &from)
{
    const QString what = u"food %1 "_s.arg(food);
    return {
        {what + u"picked"_s, window::xselection,
         [food, from](fixture::Program &program) {
             if (!clickOn(program, from, u"Command29"_s) || !clickOn(program, window::cannedform, u"Command15"_s))
                 return;
             QVERIFY(shownWhole(program, window::xselection));
             auto *list = program.control<QListWidget>(window::xselection, u"List1"_s);
             QVERIFY(list);
             const QString number = common::zeroPadded(food, 4) + u' ';
             QListWidgetItem *item = nullptr;
             for (int row = 0; row < list->count() && !item; ++row)
                 if (list->item(row)->text().startsWith(number))
                     item = list->item(row);
             fixture::clickItem(list, item);
         }},
        {what + u"chosen"_s, window::xselection,
         [](fixture::Program &program) { clickOn(program, window::xselection, u"thisfood"_s); }},
        {what + u"analysed"_s, window::yanalysis,
         [](fixture::Program &program) { clickOn(program, window::xselection, u"avserving"_s); }},
        {what + u"put in a meal"_s, window::yanalysis,
         [](fixture::Program &program) {
             if (clickOn(program, window::yanalysis, u"Option2"_s))
                 clickOn(program, window::yanalysis, u"Command1"_s);
         }},
    };
}

} // namespace

class TestTextFits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextFitsThroughARunWithTheLongestNames();
};

void TestTextFits::initTestCase()
{
    // The fonts and the style of the program's own start.
    common::setUpApplication(*qApp, programTitle);
}

void TestTextFits::everyTextFitsThroughARunWithTheLongestNames()
{
    fixture::Program program(foodsWithTheLongestName());
    // The walk up to its meal summary, the long names, then the end.
    std::vector<Step> steps = walk::walkThroughEveryWindow();
    const Step end = steps.back();
    steps.pop_back();
    QString from = window::ymeals;
    for (const int food : {longestBundledFood, ownFood().number}) {
        for (Step &step : analysed(food, from))
            steps.push_back(std::move(step));
        from = window::yanalysis;
    }
    steps.push_back(
        {end.what, end.window, [](fixture::Program &program) { clickOn(program, window::yanalysis, u"end"_s); }});

    // A control grown for its text covers no other.
    const QStringList faults = fixture::textFaultsThroughTheWalk(program, steps);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestTextFits)
#include "test_textfits.moc"
