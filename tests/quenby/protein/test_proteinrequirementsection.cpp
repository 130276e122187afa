// SPDX-License-Identifier: GPL-3.0-or-later
#include "printedsection.h"

#include "quenby/protein/proteinrequirementsection.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;

namespace {

// Seventy-five underscores, the ruled line of the section's heading and of its end.
const QString rule(75, u'_');

// The weeks of the table: the intake and the seven daily balances.
struct Week {
    int intake;
    // fill reads seven entries from every week, so each list needs at least seven.
    QList<int> balances;
};

// The table has ten weeks; column 1 of each holds the intake and columns 2 to 8 the seven daily
// balances, so weeks must have at least ten entries. The current weight 66.1 differs from the
// start weight so the title shows which of the two it prints.
void fill(Shared &shared, const QList<Week> &weeks)
{
    shared.person.persontype = PersonKind::man;
    shared.person.age = 25;
    shared.experiment.startweight = BodyWeight::masked(67, u"###.0");
    shared.person.weight = 66.1;
    for (int w = 1; w <= 10; ++w) {
        const Week &week = weeks[w - 1];
        shared.experiment.expttable.at(w, 1) = week.intake;
        for (int d = 1; d <= 7; ++d)
            shared.experiment.expttable.at(w, d + 1) = week.balances[d - 1];
    }
}

// Intakes and balances sit around the widths of their cells: one to four digits, with and without
// a minus sign, and zeros.
QList<Week> edgeWeeks()
{
    const QList<int> zeros(7, 0);
    return {{0, {-459, -458, -100, -99, -10, -9, 9}},
            {5, {10, 99, 100, 0, -1, 551, -1371}},
            {10, zeros},
            {99, {1, 2, 3, 4, 5, 6, 7}},
            {100, zeros},
            {80, zeros},
            {80, zeros},
            {80, zeros},
            {80, zeros},
            {299, {-10, 10, -9, 9, -100, 100, -99}}};
}

// Weeks 6 to 9 print the same row after their week number, so only the number is added.
const QString zeroRow = u"         80 g                0     0     0     0     0     0     0 "_s;

} // namespace

class TestProteinRequirementSection : public QObject {
    Q_OBJECT

private slots:
    void theWholeSection();
    void theWeightIsTheStartWeightRoundedDown_data();
    void theWeightIsTheStartWeightRoundedDown();
    void aBalanceTooWideForItsCellKeepsTheRowOnOneLine();
    void thePrintoutCopiesTheSectionWhole();
};

void TestProteinRequirementSection::theWholeSection()
{
    Shared shared;
    fill(shared, edgeWeeks());
    // The section has 27 lines: 6 heading lines, the column heading, ten weeks, a blank, the rule
    // and eight blanks.
    const QStringList expected {
        u" 5 "_s,
        rule,
        QString(),
        u"Nitrogen balance studies for a man age 25 weighing  67  kg"_s,
        rule,
        QString(),
        u" week        intake             daily N balance, mmol N"_s,
        u"    1          0 g             -459  -458  -100   -99   -10    -9     9 "_s,
        u"    2          5 g               10    99   100     0    -1   551  -1371 "_s,
        u"    3         10 g                0     0     0     0     0     0     0 "_s,
        u"    4         99 g                1     2     3     4     5     6     7 "_s,
        u"    5        100 g                0     0     0     0     0     0     0 "_s,
        u"    6"_s + zeroRow,
        u"    7"_s + zeroRow,
        u"    8"_s + zeroRow,
        u"    9"_s + zeroRow,
        u"   10        299 g              -10    10    -9     9  -100   100   -99 "_s,
        QString(),
        rule,
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    const QStringList section = proteinRequirementSection(shared);
    // Lines are compared one by one before the sizes, so a failure names the first differing line.
    for (int i = 0; i < std::min(section.size(), expected.size()); ++i)
        QCOMPARE(section[i], expected[i]);
    QCOMPARE(section.size(), expected.size());
}

void TestProteinRequirementSection::theWeightIsTheStartWeightRoundedDown_data()
{
    QTest::addColumn<double>("startweight");
    QTest::addColumn<QString>("mask"); // the person window's, or none for a number
    QTest::addColumn<QString>("line");
    QTest::newRow("a whole number") << 67.0 << QString()
                                    << u"Nitrogen balance studies for a man age 25 weighing  67  kg"_s;
    QTest::newRow("the text of the person window")
        << 67.9 << u"###.0"_s << u"Nitrogen balance studies for a man age 25 weighing  67  kg"_s;
    QTest::newRow("a hundred") << 100.2 << QString()
                               << u"Nitrogen balance studies for a man age 25 weighing  100  kg"_s;
}

void TestProteinRequirementSection::theWeightIsTheStartWeightRoundedDown()
{
    QFETCH(double, startweight);
    QFETCH(QString, mask);
    QFETCH(QString, line);
    Shared shared;
    fill(shared, edgeWeeks());
    // An empty mask stands for a plain number; otherwise the weight carries the mask text.
    shared.experiment.startweight = mask.isEmpty() ? BodyWeight(startweight) : BodyWeight::masked(startweight, mask);
    QCOMPARE(proteinRequirementSection(shared).value(3), line);
}

void TestProteinRequirementSection::aBalanceTooWideForItsCellKeepsTheRowOnOneLine()
{
    Shared shared;
    QList<Week> weeks = edgeWeeks();
    // Eight characters overflow the first balance cell of week 1.
    weeks[0].balances[0] = -1234567;
    fill(shared, weeks);
    const QStringList section = proteinRequirementSection(shared);
    QCOMPARE(section.size(), 27);
    // The later cells give up padding instead of the row wrapping, and the section keeps its 27
    // lines with the rule still at index 18.
    QCOMPARE(section[7], u"    1          0 g             -1234567  -458  -100  -99  -10  -9     9 "_s);
    QCOMPARE(section[18], rule);
}

void TestProteinRequirementSection::thePrintoutCopiesTheSectionWhole()
{
    Shared shared;
    fill(shared, edgeWeeks());
    const QStringList section = proteinRequirementSection(shared);
    // Two sections, one after the other, then a diary section; each is read by its count.
    QByteArray results = (section + section).join(u'\n').toUtf8() + '\n';
    results += " 3 \n";
    for (int k = 1; k <= 20; ++k)
        results += "diary " + QByteArray::number(k) + '\n';
    const QList<QStringList> pages = proteinfixture::printedPages(results);
    QCOMPARE(pages.size(), 1);
    const QStringList page = pages[0];
    const QStringList copied = proteinfixture::atColumn10(section.mid(1, 20));
    QCOMPARE(page.mid(3, 20), copied);
    QCOMPARE(page.mid(23, 20), copied);
    QCOMPARE(page[43], u"         diary 1"_s);
    QCOMPARE(page[62], u"         diary 20"_s);
    // The printout closes three lines after the last diary line.
    QCOMPARE(page[65], u"         End of printout for Ann"_s);
}

QTEST_MAIN(TestProteinRequirementSection)
#include "test_proteinrequirementsection.moc"
