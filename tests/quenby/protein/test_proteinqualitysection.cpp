// SPDX-License-Identifier: GPL-3.0-or-later
#include "aminoacidtable.h"
#include "printedsection.h"

#include "quenby/protein/aminoacidscore.h"
#include "quenby/protein/proteinqualitysection.h"

#include <QTest>

using namespace quenby;
using namespace Qt::StringLiterals;
namespace aa = quenby::aminoacids;

namespace {

// Seventy-five underscores, the ruled line the section uses twice in its heading and once after
// the amino acid rows.
const QString rule(75, u'_');

// Fills the shared amino acid table from the small test records, with any given (index, record)
// pairs put in their place, and only then copies the requirement, so the requirement is taken from
// the filled table.
void prepare(Shared &shared, const QList<std::pair<int, aminoacidtable::Record>> &replaced = {})
{
    aminoacidtable::fill(shared, aminoacidtable::records(replaced));
    aa::copyRequirement(shared);
}

// Both foods must be chosen before workOutMixture runs, because the mixture column and its score
// are computed from the two chosen foods.
void chooseBoth(Shared &shared, int food1 = 1, int food2 = 2)
{
    aa::chooseFood(shared, 1, food1);
    aa::chooseFood(shared, 2, food2);
    aa::workOutMixture(shared);
}

// The six opening lines, indices 0 to 5, so the column headings always start at index 6.
QStringList head()
{
    return {u" 5 "_s, rule, QString(), u"Studies of protein quality"_s, rule, QString()};
}

// A blank line and the caption at indices 9 and 10, which puts the first amino acid row at index
// 11 and the last at 19.
QStringList tail()
{
    return QStringList {QString(),
                        u"Essential amino acids expressed as percentage of requirement for complete utilisation of the "
                        "protein"_s};
}

} // namespace

class TestProteinQualitySection : public QObject {
    Q_OBJECT

private slots:
    void theWholeSection();
    void theColumnOfAPercentage();
    void onlyTheFirstFoodChosen();
    void longNamesAreCutToKeepTheirLine();
    void savingLeavesTheScoresAsShown();
    void thePrintoutCopiesTheSectionWhole();
};

void TestProteinQualitySection::theWholeSection()
{
    Shared shared;
    prepare(shared);
    chooseBoth(shared);
    QStringList expected = head();
    // The mixture's protein is the sum of the two foods' protein, 5 + 15 = 20 g; each score is the
    // lowest percentage in its column divided by 100, so 50 gives 0.50 and 75 gives 0.75.
    expected << u"               50 g food one       100 g food two      mixture"_s
             << u"               5 g protein         15 g protein        20 g protein"_s
             << u"               score = 0.50        score = 0.50        score = 0.75"_s;
    expected << tail();
    // The mixture column matches the protein-weighted mean of the two foods, e.g. Isoleucine (5 ×
    // 50 + 15 × 200) / 20 = 162.5, printed as 162, and Lysine (5 × 150 + 15 × 50) / 20 = 75.
    expected << u"    Isoleucine  50                 200                 162 "_s
             << u"    Leucine     50                 200                 162 "_s
             << u"    Lysine     150                  50                  75 "_s
             << u"    Met+Cys     50                 200                 162 "_s
             << u"    Phe+Tyr    200                 200                 200 "_s
             << u"    Threonine  100                 200                 175 "_s
             << u"    Tryptophan 100                 200                 175 "_s
             << u"    Valine     100                 200                 175 "_s
             << u"    Histidine  100                 200                 175 "_s;
    expected << rule;
    // Eight blank lines pad the section to 29 lines: 6 heading, 3 column heading, 2 caption, 9
    // rows, the rule and these.
    for (int i = 0; i < 8; ++i)
        expected << QString();
    const QStringList section = proteinQualitySection(shared);
    // Lines are compared one by one before the sizes, so a failure names the first line that
    // differs rather than only a count.
    for (int i = 0; i < std::min(section.size(), expected.size()); ++i)
        QCOMPARE(section[i], expected[i]);
    QCOMPARE(section.size(), expected.size());
}

void TestProteinQualitySection::theColumnOfAPercentage()
{
    Shared shared;
    prepare(shared);
    chooseBoth(shared);
    // Just below the requirement, the requirement itself and a twentieth of it.
    shared.proteinquality.scoretable.at(1, 3) = 0.995;
    shared.proteinquality.scoretable.at(2, 3) = 1;
    shared.proteinquality.scoretable.at(3, 3) = 0.05;
    // The first index of the score table picks the food one, food two and mixture columns, and 3
    // lands on the Isoleucine row; 0.995 prints as 99, so the percentage is cut down rather than
    // rounded up to 100.
    QCOMPARE(proteinQualitySection(shared).value(11), u"    Isoleucine  99                 100                  5 "_s);
}

void TestProteinQualitySection::onlyTheFirstFoodChosen()
{
    Shared shared;
    prepare(shared);
    aa::chooseFood(shared, 1, 1);
    const QStringList section = proteinQualitySection(shared);
    // Without a second food or workOutMixture the section keeps its 29 lines; food two's cells are
    // left with bare units and zeros, and the mixture takes food one's 5 g of protein.
    QCOMPARE(section.size(), 29);
    QCOMPARE(section[6], u"               50 g food one      g                    mixture"_s);
    QCOMPARE(section[7], u"               5 g protein        g protein            5 g protein"_s);
    QCOMPARE(section[8], u"               score = 0.50        score =             score = "_s);
    QCOMPARE(section[11], u"    Isoleucine  50                  0                   0 "_s);
    QCOMPARE(section[19], u"    Histidine  100                  0                   0 "_s);
    QCOMPARE(section[20], rule);
}

void TestProteinQualitySection::longNamesAreCutToKeepTheirLine()
{
    Shared shared;
    // Each food column is 20 characters wide; "30 g Sunflower seeds" is exactly 20, so it loses
    // its last letter to leave a space before the second food.
    prepare(shared,
            {{1, {u"Sunflower seeds"_s, 30, 20.78, {40, 20, 20, 20, 20, 20, 20, 20, 20}}},
             {2, {u"Potato, boiled"_s, 200, 1.71, {40, 20, 20, 20, 20, 20, 20, 20, 20}}}});
    chooseBoth(shared);
    const QStringList section = proteinQualitySection(shared);
    QCOMPARE(section.size(), 29);
    // The second food's words just fill their room up to the mixture, so they are kept.
    QCOMPARE(section[6], u"               30 g Sunflower seed 200 g Potato, boiledmixture"_s);
    QCOMPARE(section[20], rule);
}

void TestProteinQualitySection::savingLeavesTheScoresAsShown()
{
    Shared shared;
    prepare(shared);
    chooseBoth(shared);
    // The returned section is ignored here; the call is made only for what it leaves in the shared
    // scores.
    proteinQualitySection(shared);
    QCOMPARE(shared.proteinquality.food1.score, common::Value(0.5));
    QCOMPARE(shared.proteinquality.food2.score, common::Value(0.5));
    QCOMPARE(shared.proteinquality.mixscore, common::Value(0.75));
    // A second save writes the same section.
    QCOMPARE(proteinQualitySection(shared), proteinQualitySection(shared));
}

void TestProteinQualitySection::thePrintoutCopiesTheSectionWhole()
{
    Shared shared;
    prepare(shared);
    chooseBoth(shared);
    const QStringList section = proteinQualitySection(shared);
    // The results file as the printout reads it: the 29 section lines, then the next section's
    // count line " 4 " and its 20 lines.
    QByteArray results = section.join(u'\n').toUtf8() + '\n';
    results += " 4 \n";
    for (int k = 1; k <= 20; ++k)
        results += "energy " + QByteArray::number(k) + '\n';
    const QList<QStringList> pages = proteinfixture::printedPages(results);
    QCOMPARE(pages.size(), 1);
    const QStringList copied =
        proteinfixture::withAminoAcidHeadingBroken(proteinfixture::atColumn10(section.mid(1, 20)));
    QCOMPARE(copied.size(), 21);
    QCOMPARE(pages[0].mid(3, 21), copied);
    QCOMPARE(pages[0][23], u"         "_s + rule);
    QCOMPARE(pages[0][24], u"         energy 1"_s);
    QCOMPARE(pages[0][43], u"         energy 20"_s);
}

QTEST_MAIN(TestProteinQualitySection)
#include "test_proteinqualitysection.moc"
