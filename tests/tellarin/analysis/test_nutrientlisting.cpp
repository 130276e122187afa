// SPDX-License-Identifier: GPL-3.0-or-later
#include "tellarin/analysis/nutrientlisting.h"

#include <QTest>

using namespace tellarin;
using namespace Qt::StringLiterals;

namespace {

// A line of the listing with its text at the values' tab column.
QString at20(const QString &label, const QString &text)
{
    // leftJustified pads the label with blanks to 19 characters and does not cut a longer one, so
    // the text begins at column 20. For example, "fat" gets 16 blanks and then " 0 g", which puts
    // the value itself at column 21.
    return label.leftJustified(19) + text;
}

QString dashed(const QString &label)
{
    // This is a line with a label but no value: a blank and then a dash in the value's column.
    return at20(label, u" -"_s);
}

// The lines from calcium on, which show a value only above 0.
QStringList mineralsAndVitamins()
{
    // Each label gets a dashed line. The expected rows rely on everyValue never putting a value
    // above 0 into these columns.
    QStringList lines;
    for (const char16_t *label :
         {u"calcium", u"iron", u"magnesium", u"potassium", u"sodium", u"zinc", u"manganese", u"selenium"})
        lines << dashed(QString::fromUtf16(label));
    // A blank line separates the minerals from the vitamins, as the listing prints them.
    lines << QString();
    for (const char16_t *label :
         {u"vitamin A", u"  retinol", u"  carotene", u"vitamin E", u"vitamin K", u"vitamin B1", u"vitamin B2",
          u"niacin", u"pantothenate", u"vitamin B6", u"folate", u"vitamin B12", u"vitamin C"})
        lines << dashed(QString::fromUtf16(label));
    return lines;
}

// Only the columns from kcal to vitaminc are filled, the last one included. Any column before kcal
// keeps the default of a ColumnValues.
ColumnValues everyValue(double value)
{
    ColumnValues values;
    for (int column = col::kcal; column <= col::vitaminc; ++column)
        values[std::size_t(column)] = value;
    return values;
}

} // namespace

// The listing is checked with every value at 0 and with every value at -1. These show where a line
// prints its number, a dash or nothing at all.
class TestNutrientListing : public QObject {
    Q_OBJECT

private slots:
    void noneAndMissingValues_data();
    void noneAndMissingValues();
};

void TestNutrientListing::noneAndMissingValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("lines");

    // Energy and the macronutrients show a value of 0; the rest only values above it.
    QTest::newRow("none") << 0.0
                          << QStringList {at20(u"energy"_s, u" 0 kcal"_s),
                                          at20(QString(), u" 0 kJ"_s),
                                          QString(),
                                          at20(u"protein"_s, u" 0 g"_s),
                                          QString(),
                                          at20(u"fat"_s, u" 0 g"_s),
                                          at20(u"  saturated"_s, u" 0 g"_s),
                                          at20(u"  mono-unsaturated"_s, u" 0 g"_s),
                                          at20(u"  polyunsaturated"_s, u" 0 g"_s),
                                          QString(),
                                          at20(u"carbohydrate"_s, u" 0 g"_s),
                                          dashed(u"  sugars"_s),
                                          QString(),
                                          at20(u"dietary fibre"_s, u" 0 g"_s),
                                          at20(u"alcohol"_s, u" 0 g"_s),
                                          at20(u"cholesterol"_s, u" 0 mg"_s),
                                          QString()} +
            mineralsAndVitamins();
    // A missing value is below 0: energy still shows it, protein's dash follows its label
    // and carbohydrate's line stays blank.
    QTest::newRow("missing") << -1.0
                             << QStringList {at20(u"energy"_s, u"-1 kcal"_s),
                                             at20(QString(), u"-1 kJ"_s),
                                             QString(),
                                             u"protein -"_s,
                                             QString(),
                                             dashed(u"fat"_s),
                                             dashed(u"  saturated"_s),
                                             dashed(u"  mono-unsaturated"_s),
                                             dashed(u"  polyunsaturated"_s),
                                             QString(),
                                             QString(),
                                             dashed(u"  sugars"_s),
                                             QString(),
                                             dashed(u"dietary fibre"_s),
                                             dashed(u"alcohol"_s),
                                             dashed(u"cholesterol"_s),
                                             QString()} +
            mineralsAndVitamins();
}

void TestNutrientListing::noneAndMissingValues()
{
    QFETCH(double, value);
    QFETCH(QStringList, lines);
    // The listing is written into a LineBuffer, and its lines are compared as a whole.
    common::LineBuffer out;
    listing::write(out, everyValue(value));
    // The comparison covers the whole list, so the number and order of lines must match exactly.
    // This includes each blank separator and the empty line after cholesterol.
    QCOMPARE(out.lines(), lines);
}

// The test needs no widgets, so a core application is enough to run it.
QTEST_GUILESS_MAIN(TestNutrientListing)
#include "test_nutrientlisting.moc"
