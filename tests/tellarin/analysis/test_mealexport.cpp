#include "analysisfixture.h"

#include "tellarin/analysis/mealexport.h"

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::Run;

namespace {

// The export with no food in any meal.
const QStringList emptyExport{
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"total , , , , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"_s,
    u""_s,
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"total , , , , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"_s,
    u""_s,
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"total , , , , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"_s,
    u""_s,
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"total , , , , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"_s,
};

// The export of meal 2: 150 g of the test food, a row counted but never filled, and 40 g
// of the lacking food.
const QStringList exportMealTwo{
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"total , , , , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"_s,
    u""_s,
    u"meal 2"_s,
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"Test food,1 portion, 150 ,g, 375 , 1569 , 4.7 , 7.2 , 15 , 49.7 , 6 , 4.5 , 1.5 , 50 , 37.5 , 12.5 , 45 , 30 , 43 , 3 , 7.5 , 0 , 0 , 180 , 2.2 , - , 149 , 450 , 1 , 0 , 0.1 , 0.3 , 15 , 150 , 90 , 0 , 1 , 30 , 0.1 , 0.3 , 3 , 0 , 0.1 , 30 , 0 , 15 ,"_s,
    u",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"_s,
    u"Lacking food,1 slice, 40 ,g, 40 , 167 , - , - , 0.8 , 180.4 , 0.4 , 0.2 , 0.2 , 50 , 25 , 25 , - , - , - , 0.4 , - , 0 , 0 , 20 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , - ,"_s,
    u"total , , , , 415 , 1736 , 4.7 , 7.2 , 15.8 , 230.1 , 6.4 , 4.7 , 1.7 , 100 , 62.5 , 37.5 , 45 , 30 , 43 , 3.4 , 7.5 , 0 , 0 , 200 , 2.2 , 0 , 149 , 450 , 1 , 0 , 0.1 , 0.3 , 15 , 150 , 90 , 0 , 1 , 30 , 0.1 , 0.3 , 3 , 0 , 0.1 , 30 , 0 , 15 ,"_s,
    u""_s,
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"total , , , , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"_s,
    u""_s,
    u"food, , , ,kcal,kJ,protein,protein,fat,fat,sat,mono,poly,sat,mono,poly,cholest,carb,carb,fibre,sugars,alcohol,alcohol,Ca,Fe,Mg,P,K,Na,Zn,Cu,Mn,Se,Vit A,retinol,carotene,vit E,vit K,vit B1,vit B2,niacin,panto,vit B6,folate,vit B12,vit C"_s,
    u"    ,       , , ,   ,  ,       g,% en,  g,% en,   g,   g,   g,% fat,% fat,%fat,     mg,   g,% en,     g,    g,      g,% en,mg,mg,mg,mg,mg,mg,mg,mg,mg,µg,   µg,      µg,     µg,   mg,   µg,    mg,    mg,    mg,   mg,    mg,    µg,     µg,    mg"_s,
    u"total , , , , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"_s,
};

QString asFile(const QStringList &lines)
{
    return lines.join(u'\n') + u'\n';
}

void fillMealTwo(Run &program)
{
    program.addFood(7, 150, 2);
    program.analyse(12, 40);
    program.click(window::yanalysis, u"Option2"_s);
    program.click(window::yanalysis, u"Option5"_s);
    program.click(window::yanalysis, u"Command1"_s);
    program.addFood(12, 40, 2);
}

QString endMessage(const Run &program)
{
    auto *label = program.control<QLabel>(window::zendform, u"endmessage"_s);
    return label && label->isVisible() ? label->text() : QString();
}

const QStringList exportedMessage{
    QString(), QString(),
    u"    Data for individual foods have been saved in the file foodout.csv in your temporary file storage area"_s,
    u"    You can open this file with spreadsheet software to print out detailed results or perform further "
    u"calculations"_s};

} // namespace

class TestMealExport : public QObject {
    Q_OBJECT

private slots:
    void noFoodInAnyMeal();
    void textsAreWrittenUnchanged();
    void neverReadsBeyondTheLastRow();
    void endWindowClosesTheSummariesAndExports();
    void endWindowRunsItsLoadOnce();
    void endWindowTakesAllInput();
    void failedExportIsReported();
    void failedSummariesFileIsReported();
};

void TestMealExport::noFoodInAnyMeal()
{
    Shared shared;
    common::LineBuffer file;
    writeMealExport(file, shared);
    QCOMPARE(file.allLines(), emptyExport);
}

void TestMealExport::textsAreWrittenUnchanged()
{
    Shared shared;
    shared.mealcount[1] = 1;
    common::ValueTable &meal = shared.mealtab[1];
    meal.at(1, col::name) = u"Bread, white"_s;
    meal.at(1, col::servingtext) = u"1 slice, large"_s;
    meal.at(1, col::avgserving) = 40.0;
    meal.at(1, col::unit) = u"g"_s;
    meal.at(1, col::kcal) = -0.0;
    meal.at(1, col::vitaminc) = -1.5;
    common::LineBuffer file;
    writeMealExport(file, shared);
    const QStringList lines = file.allLines();
    QCOMPARE(lines[0], u"meal 1"_s);
    // The commas of the texts stand unquoted, so the row has more fields than the header.
    QVERIFY2(lines[3].startsWith(u"Bread, white,1 slice, large, 40 ,g, 0 ,,"_s), qPrintable(lines[3]));
    QVERIFY2(lines[3].endsWith(u",, - ,"_s), qPrintable(lines[3]));
    QCOMPARE(lines[3].count(u','), 48);
    QVERIFY(lines[4].startsWith(u"total , , , , 0 , 0 ,"_s));
}

void TestMealExport::neverReadsBeyondTheLastRow()
{
    Shared shared;
    shared.mealcount[3] = 150;
    for (int row = 1; row <= 100; ++row)
        shared.mealtab[3].at(row, col::kcal) = 1.0;
    common::LineBuffer file;
    writeMealExport(file, shared);
    const QStringList lines = file.allLines();
    QCOMPARE(lines.size(), emptyExport.size() + 1 + 100);
    const int totals = int(lines.indexOf(u"meal 3"_s)) + 3 + 100;
    QVERIFY2(lines[totals].startsWith(u"total , , , , 100 , 0 ,"_s), qPrintable(lines[totals]));
}

void TestMealExport::endWindowClosesTheSummariesAndExports()
{
    Run program;
    fillMealTwo(program);
    program.click(window::yanalysis, u"end"_s);
    QVERIFY(program.windows->isVisible(window::zendform));
    QVERIFY(!program.shared.summariesFile.isOpen());
    QCOMPARE(program.resultsText(program.shared.txtpath), u"finished\n"_s);
    QCOMPARE(program.resultsText(program.shared.csvpath), asFile(exportMealTwo));
    QCOMPARE(program.lines(window::zendform, u"Picture1"_s), exportedMessage);
    QCOMPARE(endMessage(program), QString());
    // The export stays open until the program ends.
    QVERIFY(program.shared.exportFile.isOpen());
}

void TestMealExport::endWindowRunsItsLoadOnce()
{
    Run program;
    fillMealTwo(program);
    program.click(window::yanalysis, u"end"_s);
    program.click(window::a1browse, u"end"_s);
    QCOMPARE(program.resultsText(program.shared.txtpath), u"finished\n"_s);
    QCOMPARE(program.resultsText(program.shared.csvpath), asFile(exportMealTwo));
    QCOMPARE(program.lines(window::zendform, u"Picture1"_s), exportedMessage);
}

void TestMealExport::endWindowTakesAllInput()
{
    Run program;
    program.analyse(7, 150);
    program.click(window::yanalysis, u"end"_s);
    common::Form *end = program.windows->find(window::zendform);
    QCOMPARE(end->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), end);
    // The windows beneath stay loaded but take no input.
    QVERIFY(program.windows->isVisible(window::yanalysis));
    QVERIFY(QApplication::activeModalWidget() != program.windows->find(window::yanalysis));
}

void TestMealExport::failedExportIsReported()
{
    Run program;
    fillMealTwo(program);
    QVERIFY(program.shared.exportFile.create(u"/dev/full"_s));
    program.click(window::yanalysis, u"end"_s);
    QCOMPARE(endMessage(program),
             u"The foods of the meals could not be saved (/dev/full could not be written: No space left on device)."_s);
    QCOMPARE(program.lines(window::zendform, u"Picture1"_s), QStringList());
    // Printing the saved summaries is still offered.
    QVERIFY(program.shown(window::zendform, u"Command1"_s));
    QCOMPARE(program.resultsText(program.shared.txtpath), u"finished\n"_s);
}

void TestMealExport::failedSummariesFileIsReported()
{
    Run program;
    fillMealTwo(program);
    QVERIFY(program.shared.summariesFile.create(u"/dev/full"_s));
    program.click(window::yanalysis, u"end"_s);
    QCOMPARE(endMessage(program),
             u"The saved results may be incomplete (/dev/full could not be written: No space left on device)."_s);
    QCOMPARE(program.lines(window::zendform, u"Picture1"_s), exportedMessage);
    QCOMPARE(program.resultsText(program.shared.csvpath), asFile(exportMealTwo));
}

QTEST_MAIN(TestMealExport)
#include "test_mealexport.moc"
