// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisfixture.h"

#include "tellarin/analysis/mealexport.h"

using namespace tellarin;
using namespace Qt::StringLiterals;
using analysisfixture::asFile;
using analysisfixture::Run;

namespace {

// The export with no food in any meal.
const QStringList emptyExport {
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
const QStringList exportMealTwo {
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

// A spreadsheet's reading of a comma-separated file: a field in double quotes may hold
// commas, quotes (doubled) and line ends; every line end outside quotes ends a row.
QList<QStringList> readCsv(const QString &text)
{
    // Rows are collected as lists of fields. A field ends at each comma or line end outside
    // quotes, and a row ends at each such line end, so a line with n commas gives n + 1 fields.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // True between an opening quote and its closing quote. While it is set, commas and line ends
    // are kept as text in the field instead of ending it.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote: the first is kept and i skips
            // the second. The i + 1 check keeps at() inside the text when a quote is the last
            // character. For example "Cheese ""mild""" reads back as Cheese "mild".
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                // A single quote ends the quoted part. Any characters after it, up to the next
                // comma or line end, still join the same field.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            // A quote outside quotes opens a quoted part wherever it falls, even in the middle of
            // a field. The quote itself is not kept.
            quoted = true;
        } else if (c == u',') {
            // The field is cleared after it is appended, so two commas in a row give an empty
            // field between them.
            row.append(field);
            field.clear();
        } else if (c == u'\n') {
            // A line end closes both the field and the row. An empty line therefore reads as a row
            // of one empty field, which is how the blank lines between the export's blocks appear
            // among the parsed rows.
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // Without this, text that does not end with a line end would lose its last row. Text that does
    // end with one leaves field and row empty here, so no extra empty row is added.
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

// Builds meal 2 as exportMealTwo shows it. First 150 g of food 7 goes in. Then an analysis of food
// 12 has its meal choice go from 2 to 0 before confirming, which leaves the counted but unfilled
// all-comma row. Last, 40 g of food 12 is confirmed into meal 2.
void fillMealTwo(Run &program)
{
    program.addFood(7, 150, 2);
    program.analyse(12, 40);
    program.changeMealBeforeConfirming(2, 0);
    program.addFood(12, 40, 2);
}

QString endMessage(const Run &program)
{
    // The label is looked up by object name on the end window. A missing label and a hidden one
    // both give an empty string, so a test compares with QString() to check that no message is
    // shown.
    auto *label = program.control<QLabel>(window::zendform, u"endmessage"_s);
    return label && label->isVisible() ? label->text() : QString();
}

// The lines Picture1 of the end window shows after an export that succeeded: two blank lines and
// the message. Its second line is two adjacent literals joined into one string, and
// theEndWindowNamesTheFolderInUse reuses it.
const QStringList exportedMessage {
    QString(), QString(),
    u"    Data for individual foods have been saved in the file foodout.csv in your temporary file storage area"_s,
    u"    You can open this file with spreadsheet software to print out detailed results or perform further "
    u"calculations"_s};

} // namespace

// QTest runs each private slot as one test. A slot whose name ends in _data supplies rows, and its
// namesake runs once for each row.
class TestMealExport : public QObject {
    Q_OBJECT

private slots:
    void noFoodInAnyMeal();
    void textsThatHoldCommasOrQuotesAreQuoted_data();
    void textsThatHoldCommasOrQuotesAreQuoted();
    void theExportOpensWithEveryValueUnderItsHeading();
    void neverReadsBeyondTheLastRow();
    void endWindowClosesTheSummariesAndExports();
    void endWindowRunsItsLoadOnce();
    void endWindowTakesAllInput();
    void failedExportIsReported();
    void failedSummariesFileIsReported();
    void theEndWindowNamesTheFolderInUse();
};

void TestMealExport::noFoodInAnyMeal()
{
    // A default Meals holds no food in any meal. The export still writes four blocks of heading,
    // units and a zero total, separated by blank lines, and no meal title.
    Meals meals;
    common::LineBuffer file;
    writeMealExport(file, meals);
    QCOMPARE(file.lines(), emptyExport);
}

void TestMealExport::textsThatHoldCommasOrQuotesAreQuoted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("servingtext");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("written"); // the first four fields as written
    QTest::newRow("plain texts") << u"Apple"_s << u"1 medium"_s << u"g"_s << u"Apple,1 medium, 40 ,g,"_s;
    QTest::newRow("commas") << u"Prunes, dried"_s << u"1 slice, large"_s << u"g"_s
                            << u"\"Prunes, dried\",\"1 slice, large\", 40 ,g,"_s;
    QTest::newRow("quotes") << u"Cheese \"mild\""_s << u"1 \"slice\""_s << u"fl oz, US"_s
                            << u"\"Cheese \"\"mild\"\"\",\"1 \"\"slice\"\"\", 40 ,\"fl oz, US\","_s;
    QTest::newRow("blanks kept") << u"  Bread, white "_s << u" "_s << QString() << u"\"  Bread, white \", , 40 ,,"_s;
}

void TestMealExport::textsThatHoldCommasOrQuotesAreQuoted()
{
    QFETCH(QString, name);
    QFETCH(QString, servingtext);
    QFETCH(QString, unit);
    QFETCH(QString, written);
    Meals meals;
    // Meal 1 is given one row. Meal and row numbers start at 1 here, as in the rest of these
    // tests.
    meals.mealcount[1] = 1;
    common::ValueTable &meal = meals.mealtab[1];
    meal.at(1, col::name) = name;
    meal.at(1, col::servingtext) = servingtext;
    // The serving of 40 is the third field of the row, written padded as " 40 ".
    meal.at(1, col::avgserving) = 40.0;
    // With no unit the column is left unset. The blanks-kept row then expects nothing between the
    // commas after 40, not quoted blanks.
    if (!unit.isEmpty())
        meal.at(1, col::unit) = unit;
    // Negative zero is expected to be written as " 0 " with no sign, and the negative vitamin C as
    // " - ". Nutrients left unset give empty fields, such as the kJ field right after kcal.
    meal.at(1, col::kcal) = -0.0;
    meal.at(1, col::vitaminc) = -1.5;
    common::LineBuffer file;
    writeMealExport(file, meals);
    const QStringList lines = file.lines();
    QCOMPARE(lines[0], u"meal 1"_s);
    // lines[0] is the meal title, lines[1] the heading, lines[2] the units, lines[3] the food row
    // and lines[4] the meal's total.
    QVERIFY2(lines[3].startsWith(written + u" 0 ,,"_s), qPrintable(lines[3]));
    QVERIFY2(lines[3].endsWith(u",, - ,"_s), qPrintable(lines[3]));
    // Nothing else changes: the heading, the units and the totals are as for any meal.
    QCOMPARE(lines.mid(1, 2), emptyExport.mid(0, 2));
    // The total row equals the all-zero total, so neither the negative zero nor the -1.5 changes a
    // total.
    QCOMPARE(lines[4], emptyExport[2]);

    // Parsing the lines back the way a spreadsheet would checks that the quoting restores each
    // text exactly. This covers commas, doubled quotes and leading or trailing blanks.
    const QList<QStringList> rows = readCsv(asFile(lines));
    const QStringList &heading = rows[1];
    const QStringList &row = rows[3];
    QCOMPARE(heading.size(), 46);
    // The row line ends with a comma: its 46 fields and an empty one after them.
    QCOMPARE(row.size(), 47);
    QCOMPARE(row.last(), QString());
    QCOMPARE(row.mid(0, 4), (QStringList {name, servingtext, u" 40 "_s, unit}));
    // The kcal column is found through the heading rather than by a fixed index. indexOf gives the
    // first match, so it only suits names that appear once in the heading, unlike protein or fat.
    // Index 45 is the last of the 46 headings, vit C.
    QCOMPARE(row[int(heading.indexOf(u"kcal"_s))], u" 0 "_s);
    QCOMPARE(row[45], u" - "_s);
}

void TestMealExport::theExportOpensWithEveryValueUnderItsHeading()
{
    // The test food is renamed with commas in both texts. If those were not quoted, every value
    // after them would move one column per comma.
    fixture::Food prunes = analysisfixture::testFood();
    prunes.name = u"Prunes, dried"_s;
    prunes.servingtext = u"1 handful, 5 prunes"_s;
    Run program(ReferenceSet::DailyValues, fixture::foodFile({prunes, analysisfixture::lackingFood()}));
    program.addFood(7, 150, 2);
    program.addFood(12, 40, 2);
    // Clicking end on the analysis window writes the export to csvpath, as
    // endWindowClosesTheSummariesAndExports also checks.
    program.click(window::yanalysis, u"end"_s);

    const QList<QStringList> rows = readCsv(program.resultsText(program.shared.results.csvpath));
    // Four meal blocks of heading, units and total give 12 rows, the three blank lines between
    // blocks give 3, meal 2's title gives 1 and its two foods give 2: 18 in all. So rows[4] is the
    // title, rows[5] the heading, and rows[7] and rows[8] the foods.
    QCOMPARE(rows.size(), 4 * 3 + 3 + 1 + 2);
    const QStringList &heading = rows[5];
    QCOMPARE(rows[4], QStringList {u"meal 2"_s});
    QCOMPARE(heading.size(), 46);
    const QList<QStringList> foods {rows[7], rows[8]};
    for (const QStringList &row : foods) {
        // Each food line ends with a comma, which gives one empty field past the 46 headings.
        QCOMPARE(row.size(), heading.size() + 1);
        QCOMPARE(row.last(), QString());
    }
    QCOMPARE(foods[0].mid(0, 4), (QStringList {u"Prunes, dried"_s, u"1 handful, 5 prunes"_s, u" 150 "_s, u"g"_s}));
    QCOMPARE(foods[1].mid(0, 4), (QStringList {u"Lacking food"_s, u"1 slice"_s, u" 40 "_s, u"g"_s}));
    // Each value stands under its own heading: the same values as for a name without commas.
    const QStringList expected = readCsv(asFile(exportMealTwo)).value(7);
    QCOMPARE(foods[0].mid(4), expected.mid(4));
    QCOMPARE(foods[0][int(heading.indexOf(u"kcal"_s))], u" 375 "_s);
    QCOMPARE(foods[0][int(heading.lastIndexOf(u"vit C"_s))], u" 15 "_s);
}

void TestMealExport::neverReadsBeyondTheLastRow()
{
    Meals meals;
    // The count says 150 rows, but only rows 1 to 100 have anything set.
    meals.mealcount[3] = 150;
    for (int row = 1; row <= 100; ++row)
        meals.mealtab[3].at(row, col::kcal) = 1.0;
    common::LineBuffer file;
    writeMealExport(file, meals);
    const QStringList lines = file.lines();
    // 15 lines of the empty export, 1 title for meal 3 and 100 food rows make 116 lines, so
    // nothing past row 100 is written.
    QCOMPARE(lines.size(), emptyExport.size() + 1 + 100);
    // The total follows the title, the heading, the units and the 100 rows. Its kcal is 100 × 1.0
    // = 100, and kJ stays 0 because only kcal was set.
    const int totals = int(lines.indexOf(u"meal 3"_s)) + 3 + 100;
    QVERIFY2(lines[totals].startsWith(u"total , , , , 100 , 0 ,"_s), qPrintable(lines[totals]));
}

void TestMealExport::endWindowClosesTheSummariesAndExports()
{
    Run program;
    fillMealTwo(program);
    program.click(window::yanalysis, u"end"_s);
    QVERIFY(fixture::isVisible(*program.windows, window::zendform));
    // Once the end window is shown, the summaries file is closed and its text holds only the
    // finished line.
    QVERIFY(!program.shared.results.summariesFile.isOpen());
    QCOMPARE(program.resultsText(program.shared.results.txtpath), u"finished\n"_s);
    QCOMPARE(program.resultsText(program.shared.results.csvpath), asFile(exportMealTwo));
    QCOMPARE(program.lines(window::zendform, u"Picture1"_s), exportedMessage);
    // No end message appears on success. The label is only shown on a failure, as the two failure
    // tests check.
    QCOMPARE(endMessage(program), QString());
    // The export stays open until the program ends.
    QVERIFY(program.shared.results.exportFile.isOpen());
}

void TestMealExport::endWindowRunsItsLoadOnce()
{
    Run program;
    fillMealTwo(program);
    program.click(window::yanalysis, u"end"_s);
    // Ending a second time, from the browse window, must leave both files as they were after the
    // first end.
    program.click(window::a1browse, u"end"_s);
    QCOMPARE(program.resultsText(program.shared.results.txtpath), u"finished\n"_s);
    QCOMPARE(program.resultsText(program.shared.results.csvpath), asFile(exportMealTwo));
    QCOMPARE(program.lines(window::zendform, u"Picture1"_s), exportedMessage);
}

void TestMealExport::endWindowTakesAllInput()
{
    Run program;
    program.analyse(7, 150);
    program.click(window::yanalysis, u"end"_s);
    common::Form *end = program.windows->find(window::zendform);
    // Application modality makes every other window of the program refuse input while the end
    // window is shown.
    QCOMPARE(end->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), end);
    // The windows beneath stay loaded but take no input.
    QVERIFY(fixture::isVisible(*program.windows, window::yanalysis));
    QVERIFY(QApplication::activeModalWidget() != program.windows->find(window::yanalysis));
}

void TestMealExport::failedExportIsReported()
{
    Run program;
    fillMealTwo(program);
    // /dev/full can be opened, but every write to it fails with ENOSPC. So create succeeds, and
    // the export fails only when the end window writes to it. The test needs a system that has
    // /dev/full, such as Linux.
    QVERIFY(program.shared.results.exportFile.create(u"/dev/full"_s));
    program.click(window::yanalysis, u"end"_s);
    // The message gives the path and the system's error text in parentheses.
    QCOMPARE(endMessage(program),
             u"The foods of the meals could not be saved (/dev/full could not be written: No space left on device)."_s);
    // No saved-file message is shown when the export has failed.
    QCOMPARE(program.lines(window::zendform, u"Picture1"_s), QStringList());
    // Printing the saved summaries is still offered.
    QVERIFY(program.shown(window::zendform, u"Command1"_s));
    // The summaries file is separate and still ends with its finished line.
    QCOMPARE(program.resultsText(program.shared.results.txtpath), u"finished\n"_s);
}

void TestMealExport::failedSummariesFileIsReported()
{
    Run program;
    fillMealTwo(program);
    // This time the summaries file is the one that cannot be written. The export still succeeds,
    // and its message is still shown.
    QVERIFY(program.shared.results.summariesFile.create(u"/dev/full"_s));
    program.click(window::yanalysis, u"end"_s);
    QCOMPARE(endMessage(program),
             u"The saved results may be incomplete (/dev/full could not be written: No space left on device)."_s);
    QCOMPARE(program.lines(window::zendform, u"Picture1"_s), exportedMessage);
    QCOMPARE(program.resultsText(program.shared.results.csvpath), asFile(exportMealTwo));
}

void TestMealExport::theEndWindowNamesTheFolderInUse()
{
    // The temporary folder is missing, so the results went to the home folder.
    fixture::Program program(analysisfixture::standardFoods());
    // qputenv runs before start, so the program finds the missing folder as its temporary folder
    // when it starts. The variable name is lower-case temp as written.
    qputenv("temp", program.temp.filePath(u"no such folder"_s).toUtf8());
    program.start();
    // csvpath shows that the results fell back to the home folder.
    QCOMPARE(program.shared.results.csvpath, program.home.filePath(u"foodout.csv"_s));
    // The end window is shown directly, without ending an analysis.
    program.windows->show(window::zendform);
    // When the folder in use is not the temporary one, the message's first line ends with "in the
    // folder". The next line gives that folder with native separators.
    QCOMPARE(program.control<common::PictureBox>(window::zendform, u"Picture1"_s)->lines(),
             (QStringList {QString(), QString(),
                           u"    Data for individual foods have been saved in the file foodout.csv in the folder"_s,
                           u"    "_s + QDir::toNativeSeparators(program.home.path()), exportedMessage[3]}));
    // The file in the home folder is already written and starts with the export heading.
    QVERIFY(fixture::readFile(program.home.filePath(u"foodout.csv"_s)).startsWith("food, , , ,kcal"));
}

QTEST_MAIN(TestMealExport)
#include "test_mealexport.moc"
