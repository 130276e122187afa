// SPDX-License-Identifier: GPL-3.0-or-later
#include "proteinfixture.h"

#include "quenby/protein/proteinrequirementsection.h"

#include "../../common/drawnshapes.h"

#include <QGroupBox>
#include <QPushButton>

using namespace quenby;
using namespace Qt::StringLiterals;
using proteinfixture::shown;

namespace {

const QString lf = u"\n"_s;

// The program at the nitrogen balance experiment for a person, its random numbers seeded.
class Experiment {
public:
    explicit Experiment(PersonKind type = PersonKind::man, int age = 25, const BodyWeight &weight = 67,
                        unsigned seed = 42)
    {
        program.shared.nitrogen.randomseed = [seed] { return seed; };
        program.load();
        program.shared.person.persontype = type;
        program.shared.person.age = age;
        program.shared.person.weight = weight;
        program.click(window::Form1, u"goprotreq"_s);
    }

    bool isShown(const QString &name) const { return shown(program, window::protreq, name); }
    QStringList lines(const QString &name) const
    {
        return proteinfixture::pictureLines(program, window::protreq, name);
    }
    common::PictureBox *picture(const QString &name) const
    {
        return proteinfixture::picture(program, window::protreq, name);
    }
    QRadioButton *option(int n) const { return program.control<QRadioButton>(window::protreq, u"Option%1"_s.arg(n)); }
    void click(const QString &name) { program.click(window::protreq, name); }

    /// One week at the intake, set on the pads.
    void week(int intake)
    {
        // Command2 starts the first week and Command4 each later one; whichever of the two is
        // showing is clicked so the pads are open before the digits are picked.
        if (isShown(u"Command2"_s))
            click(u"Command2"_s);
        else if (isShown(u"Command4"_s))
            click(u"Command4"_s);
        // The three pads compose the intake digit by digit: Option1–3 for the hundreds, Option4–13
        // for the tens, Option14–23 for the units. For 123 this clicks Option2, Option6 and
        // Option17, then Command3 confirms. Only intakes from 0 to 299 map to an existing option.
        option(1 + intake / 100)->click();
        option(4 + intake / 10 % 10)->click();
        option(14 + intake % 10)->click();
        click(u"Command3"_s);
    }

    // Reads the seven daily balances of one week from columns 2 to 8 of that week's row of
    // expttable, truncated to int; column 1 of the row holds the week's intake.
    QList<int> balances(int week) const
    {
        QList<int> result;
        for (int d = 1; d <= 7; ++d)
            result.append(int(std::as_const(program.shared.experiment.expttable).at(week, d + 1).toNumber()));
        return result;
    }

    // Holds the windows and the shared state that every helper above reads and drives.
    fixture::Program program;
};

// Checks a row of the balance table: each balance right-aligned in its ten-column cell,
// its last digit in the cell's fourth column, as long as it has fewer than four digits.
void checkBalanceRow(const QString &row, const QList<int> &balances)
{
    for (int d = 1; d <= 7; ++d) {
        // Cell is the 1-based first column of day d's cell: 1, 11, 21, and so on up to 61.
        const int cell = 1 + 10 * (d - 1);
        const QString number = QString::number(balances[d - 1]);
        // The 1-based cell start is turned into a 0-based index for mid, so the whole ten-column
        // cell must trim to the number.
        QCOMPARE(row.mid(cell - 1, 10).trimmed(), number);
        // The number must end at 0-based index cell + 2, the cell's fourth column. For d = 2, cell
        // = 11 and "-450" gives mid(10, 4), which covers indexes 10 to 13. For a one-digit "5" in
        // cell 1 it gives mid(3, 1).
        QCOMPARE(row.mid(cell + 2 - number.size() + 1, number.size()), number);
    }
}

} // namespace

class TestProtreq : public QObject {
    Q_OBJECT

private slots:
    void theWindowAsItOpens();
    void startingShowsThePads();
    void aWeekWithoutProtein();
    void theSeedDecidesTheScatter();
    void anotherWeekSetsThePadsBackToNothing();
    void aChildIsToldOfTheWhiteBand();
    void tenWeeksAndNoMore();
    void leaving_data();
    void leaving();
    void theTheoryAndBackStartsAgainFromTheLowerWeight();
    void savingTheSectionGivesTheWeightBack();
    void theSavedSectionIsPrinted();
    void aFullDiskIsToldInTheWindow();
};

void TestProtreq::theWindowAsItOpens()
{
    Experiment e;
    QCOMPARE(fixture::visibleNames(*e.program.windows), QStringList {window::protreq});
    QCOMPARE(e.program.windows->find(window::protreq)->windowTitle(),
             u"Quenby: Nitrogen balance and protein requirements"_s);
    QCOMPARE(proteinfixture::labelText(e.program, window::protreq, u"Label1"_s),
             u"Studies of protein requirements for a man age 25 : usual intake = 80 g protein /day"_s);
    QCOMPARE(proteinfixture::labelText(e.program, window::protreq, u"Label2"_s),
             u"In this experiment you will vary your subject's protein intake until he is just able to maintain "
             "nitrogen balance. This level of intake is just enough to meet his protein requirement."_s +
                 lf + lf +
                 u"You will also see the effect on nitrogen balance of a protein intake below his requirement, and "
                 "the effect of an intake greater than his requirement after a period of inadequate intake."_s +
                 lf + lf + u"You should start using his usual intake, which is 80 grams of protein per day."_s);
    QCOMPARE(e.lines(u"Picture1"_s),
             (QStringList {u"  The white band in the graph above represents the amount of positive nitrogen balance"_s,
                           u"  that we would expect for a man 25 years old, who is still growing."_s}));
    QCOMPARE(e.lines(u"Picture2"_s), QStringList {u" week    intake"_s});
    QCOMPARE(e.lines(u"Picture3"_s), QStringList {u"daily N balance (mmol N /day)"_s});
    for (const QString &name :
         {u"Label1"_s, u"Label2"_s, u"Picture9"_s, u"Command2"_s, u"goperson"_s, u"gotheory"_s, u"gomain"_s})
        QVERIFY2(e.isShown(name), qPrintable(name));
    for (const QString &name : {u"Frame1"_s, u"Picture1"_s, u"Picture2"_s, u"Picture3"_s, u"Picture4"_s, u"Command4"_s,
                                u"printit"_s, u"Command5"_s})
        QVERIFY2(!e.isShown(name), qPrintable(name));
    QCOMPARE(e.program.control<QPushButton>(window::protreq, u"Command2"_s)->text(), u"Start the experiments"_s);
    // The experiment opens at week 1, with the person's weight recorded as the starting weight.
    QCOMPARE(e.program.shared.experiment.weekno, 1);
    QCOMPARE(e.program.shared.experiment.startweight.shown(), common::Value(67));
    // An adult's white band has no height.
    const std::vector<common::Primitive> frame = fixture::shapes(*e.picture(u"Picture4"_s));
    // The empty frame of Picture4 is drawn as 13 primitives; the later tests count each week's
    // bars after these 13.
    QCOMPARE(frame.size(), std::size_t(13));
    // Because the band has no height, its second point stays on the zero line at y = 1434, the
    // same line the balance bars start from.
    QCOMPARE(frame[1].b.y(), 1434.0);
    QVERIFY(!fixture::isBusyPointer());
}

void TestProtreq::startingShowsThePads()
{
    Experiment e;
    // Command2 swaps the introduction for the intake pads in Frame1.
    e.click(u"Command2"_s);
    QVERIFY(e.isShown(u"Frame1"_s));
    for (const QString &name : {u"Picture9"_s, u"Label2"_s, u"Command2"_s})
        QVERIFY2(!e.isShown(name), qPrintable(name));
    QCOMPARE(e.program.control<QGroupBox>(window::protreq, u"Frame1"_s)->title(), u" Protein intake (grams / day) "_s);
    const QStringList captions {u"000"_s, u"100"_s, u"200"_s, u"00"_s, u"10"_s, u"20"_s, u"30"_s, u"40"_s,
                                u"50"_s,  u"60"_s,  u"70"_s,  u"80"_s, u"90"_s, u"0"_s,  u"1"_s,  u"2"_s,
                                u"3"_s,   u"4"_s,   u"5"_s,   u"6"_s,  u"7"_s,  u"8"_s,  u"9"_s};
    for (int n = 1; n <= 23; ++n) {
        QCOMPARE(e.option(n)->text(), captions[n - 1]);
        // The default pads Option1, Option4 and Option14 compose 000.
        QCOMPARE(e.option(n)->isChecked(), n == 1 || n == 4 || n == 14);
    }
    // Option3, Option13 and Option23 are 200, 90 and 9, which together give 299.
    e.option(3)->click();
    e.option(13)->click();
    e.option(23)->click();
    // OK takes the number the three pads compose.
    e.click(u"Command3"_s);
    QCOMPARE(e.program.shared.nitrogen.proteinintake, 299);
    // Row 1 of the week list is the week number and the intake, right-aligned and followed by "g".
    QCOMPARE(e.lines(u"Picture2"_s).value(1), u"     1   299 g"_s);
}

void TestProtreq::aWeekWithoutProtein()
{
    Experiment e;
    e.week(0);
    QCOMPARE(e.lines(u"Picture2"_s), (QStringList {u" week    intake"_s, u"     1     0 g"_s}));
    const QList<int> balances = e.balances(1);
    // Without protein each daily balance falls between -470 and -440 mmol N.
    for (int b : balances)
        QVERIFY2(b >= -470 && b <= -440, qPrintable(QString::number(b)));
    const QStringList table = e.lines(u"Picture3"_s);
    QCOMPARE(table.size(), 2);
    QCOMPARE(table[0], u"daily N balance (mmol N /day)"_s);
    checkBalanceRow(table[1], balances);
    // Column 1 of the week's row records the intake that was given, here 0.
    QCOMPARE(std::as_const(e.program.shared.experiment.expttable).at(1, 1), common::Value(0));
    // A week without protein costs about 7 x 0.268 kg.
    QVERIFY(e.program.shared.person.weight.kg() < 67 - 1.8);
    QVERIFY(e.program.shared.person.weight.kg() > 67 - 1.9);

    // Seven bars after the frame, each down to its balance.
    const std::vector<common::Primitive> shapes = fixture::shapes(*e.picture(u"Picture4"_s));
    // Each week adds 14 shapes after the frame's 13, two per day; the bar is the first of each
    // pair.
    QCOMPARE(shapes.size(), std::size_t(13 + 14));
    for (int d = 1; d <= 7; ++d) {
        const common::Primitive &bar = shapes[std::size_t(13 + 2 * (d - 1))];
        // Day d's bar starts on the zero line at x = 100 + 80 * (d - 1), so the seven bars are 80
        // apart.
        QCOMPARE(bar.a, QPointF(100 + 80 * (d - 1), 1434));
        // The bar ends at 1434 - 1430 * balance / (1.1 * 551). A balance of -450 gives 1434 +
        // 643500 / 606.1, about 2495.7.
        QVERIFY(qFuzzyCompare(bar.b.y(), 1434 - 1430 * balances[d - 1] / (1.1 * 551)));
    }

    for (const QString &name : {u"Picture2"_s, u"Picture3"_s, u"Picture4"_s, u"Command4"_s, u"gotheory"_s, u"gomain"_s})
        QVERIFY2(e.isShown(name), qPrintable(name));
    // While a week's results are showing, the pads are closed and leaving for another person is
    // not offered.
    for (const QString &name : {u"Frame1"_s, u"goperson"_s, u"Picture1"_s, u"printit"_s, u"Command5"_s})
        QVERIFY2(!e.isShown(name), qPrintable(name));
    QVERIFY(!fixture::isBusyPointer());
}

void TestProtreq::theSeedDecidesTheScatter()
{
    // Above the requirement an adult's balance is the scatter alone.
    Experiment first(PersonKind::man, 25, 67, 7);
    Experiment again(PersonKind::man, 25, 67, 7);
    // Seed 8 differs from seed 7 only in its seed, so the two must give different scatter.
    Experiment other(PersonKind::man, 25, 67, 8);
    for (Experiment *e : {&first, &again, &other})
        e->week(150);
    QCOMPARE(first.balances(1), again.balances(1));
    QVERIFY(first.balances(1) != other.balances(1));
    // At 150 g the balances stay between -10 and 9, and the weight is unchanged.
    for (int b : first.balances(1))
        QVERIFY2(b >= -10 && b <= 9, qPrintable(QString::number(b)));
    QCOMPARE(first.program.shared.person.weight.shown(), common::Value(67));
}

void TestProtreq::anotherWeekSetsThePadsBackToNothing()
{
    Experiment e;
    e.week(123);
    QCOMPARE(e.program.shared.nitrogen.proteinintake, 123);
    // Command4 moves to week 2 and reopens the pads with the results hidden.
    e.click(u"Command4"_s);
    QCOMPARE(e.program.shared.experiment.weekno, 2);
    QVERIFY(e.isShown(u"Frame1"_s));
    for (const QString &name : {u"Command4"_s, u"Picture2"_s, u"Picture3"_s, u"Picture4"_s})
        QVERIFY2(!e.isShown(name), qPrintable(name));
    // The pads return to 000, so confirming without a choice records 0 g.
    for (int n = 1; n <= 23; ++n)
        QCOMPARE(e.option(n)->isChecked(), n == 1 || n == 4 || n == 14);
    e.click(u"Command3"_s);
    QCOMPARE(e.lines(u"Picture2"_s).value(2), u"     2     0 g"_s);
    // The second week's balances start a line of their own.
    QCOMPARE(e.lines(u"Picture3"_s).size(), 3);
    checkBalanceRow(e.lines(u"Picture3"_s)[2], e.balances(2));
}

void TestProtreq::aChildIsToldOfTheWhiteBand()
{
    // A 12-year-old boy of 40 kg, whose usual intake the label gives as 48 g.
    Experiment e(PersonKind::boy, 12, 40);
    QCOMPARE(proteinfixture::labelText(e.program, window::protreq, u"Label1"_s),
             u"Studies of protein requirements for a boy age 12 : usual intake = 48 g protein /day"_s);
    QCOMPARE(e.lines(u"Picture1"_s).value(1),
             u"  that we would expect for a boy 12 years old, who is still growing."_s);
    // The band's top is the growth allowance, 40 * 0.2 * 1000 / 87.5 ≈ 91.4 mmol N, scaled by 1430
    // / (1.1 * 329). That gives 1434 - 361.3 ≈ 1072.7.
    const double top = 1434 - 1430 * (40 * 0.2 * 1000 / 87.5) / (1.1 * 329);
    QVERIFY(qFuzzyCompare(fixture::shapes(*e.picture(u"Picture4"_s))[1].b.y(), top));
    // The note about the white band stays hidden until a week has been run, and it stays shown
    // into the next week.
    QVERIFY(!e.isShown(u"Picture1"_s));
    e.week(200);
    QVERIFY(e.isShown(u"Picture1"_s));
    // Well fed, the boy grows at the allowance, 91 mmol N a day, give or take the scatter.
    for (int b : e.balances(1))
        QVERIFY2(b >= 81 && b <= 100, qPrintable(QString::number(b)));
    e.click(u"Command4"_s);
    QVERIFY(e.isShown(u"Picture1"_s));
}

void TestProtreq::tenWeeksAndNoMore()
{
    Experiment e;
    // The intakes cover zero, one and two digits, both sides of 100, and the largest the pads
    // allow.
    const QList<int> intakes {0, 5, 10, 40, 99, 100, 299, 80, 60, 45};
    for (int w = 1; w <= 10; ++w) {
        e.week(intakes[w - 1]);
        // Weeks 1 to 9 offer Command4. After week 10 it gives way to printit and goperson, and
        // Command5 is also shown.
        QCOMPARE(e.isShown(u"Command4"_s), w < 10);
        QCOMPARE(e.isShown(u"printit"_s), w == 10);
        QCOMPARE(e.isShown(u"goperson"_s), w == 10);
    }
    QVERIFY(e.isShown(u"Command5"_s));
    QVERIFY(!e.isShown(u"Frame1"_s));
    const QStringList weeks = e.lines(u"Picture2"_s);
    // A heading line plus one line per week.
    QCOMPARE(weeks.size(), 11);
    QCOMPARE(weeks[2], u"     2     5 g"_s);
    QCOMPARE(weeks[3], u"     3    10 g"_s);
    QCOMPARE(weeks[7], u"     7   299 g"_s);
    QCOMPARE(weeks[10], u"    10    45 g"_s);
    const QStringList table = e.lines(u"Picture3"_s);
    QCOMPARE(table.size(), 11);
    for (int w = 1; w <= 10; ++w) {
        QCOMPARE(std::as_const(e.program.shared.experiment.expttable).at(w, 1), common::Value(intakes[w - 1]));
        checkBalanceRow(table[w], e.balances(w));
    }
    // The weight never rises above where it began.
    QVERIFY(e.program.shared.person.weight.kg() <= 67);
    // 13 frame shapes plus 14 for each of the ten weeks.
    QCOMPARE(fixture::shapes(*e.picture(u"Picture4"_s)).size(), std::size_t(13 + 140));
}

void TestProtreq::leaving_data()
{
    // Finish runs all ten weeks, because goperson and Command5 are shown only then. WeightBack
    // says whether leaving restores the starting weight.
    QTest::addColumn<bool>("finish");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("weightBack");
    QTest::newRow("back to the main menu") << false << u"gomain"_s << window::Form1 << true;
    // Going to the theory is the only way out that keeps the lowered weight.
    QTest::newRow("see the theory") << false << u"gotheory"_s << window::nbal << false;
    QTest::newRow("another person") << true << u"goperson"_s << window::person << true;
    QTest::newRow("another experiment") << true << u"Command5"_s << window::person << true;
}

void TestProtreq::leaving()
{
    QFETCH(bool, finish);
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(bool, weightBack);
    // With the ###.0 mask, the restored weight is shown as the text "67.0".
    Experiment e(PersonKind::man, 25, BodyWeight::masked(67, u"###.0"));
    for (int w = 1; w <= (finish ? 10 : 1); ++w)
        e.week(0);
    const common::Value lowered = e.program.shared.person.weight.shown();
    QVERIFY(lowered.toNumber() < 67);
    e.click(button);
    QVERIFY(fixture::isVisible(*e.program.windows, target));
    // Leaving unloads the protein window as well as hiding it.
    QVERIFY(!fixture::isLoaded(*e.program.windows, window::protreq));
    QCOMPARE(e.program.shared.person.weight.shown(), weightBack ? common::Value(u"67.0"_s) : lowered);
    QVERIFY(!fixture::isBusyPointer());
}

void TestProtreq::theTheoryAndBackStartsAgainFromTheLowerWeight()
{
    Experiment e;
    e.week(0);
    e.click(u"Command4"_s);
    e.click(u"gotheory"_s);
    const double lowered = e.program.shared.person.weight.kg();
    // Back from the theory, the experiment starts again at week 1 with the lowered weight as its
    // start, an empty row 1 and the start button.
    e.program.click(window::nbal, u"goback"_s);
    QVERIFY(fixture::isVisible(*e.program.windows, window::protreq));
    QVERIFY(!fixture::isLoaded(*e.program.windows, window::nbal));
    QCOMPARE(e.program.shared.experiment.weekno, 1);
    QCOMPARE(e.program.shared.experiment.startweight.kg(), lowered);
    QCOMPARE(std::as_const(e.program.shared.experiment.expttable).at(1, 2), common::Value(0));
    QVERIFY(e.isShown(u"Command2"_s));
    QCOMPARE(e.lines(u"Picture2"_s), QStringList {u" week    intake"_s});
    // The usual intake is now twice the requirement of the lower weight.
    const QString usual = QString::number(int(std::floor(2 * 0.6 * lowered)));
    QCOMPARE(proteinfixture::labelText(e.program, window::protreq, u"Label1"_s),
             u"Studies of protein requirements for a man age 25 : usual intake = "_s + usual + u" g protein /day"_s);
}

void TestProtreq::savingTheSectionGivesTheWeightBack()
{
    Experiment e(PersonKind::man, 25, BodyWeight::masked(67, u"###.0"));
    for (int w = 1; w <= 10; ++w)
        e.week(w <= 7 ? 80 : 0);
    QVERIFY(e.program.shared.person.weight.kg() < 67);
    // Saving restores the starting weight and hides printit; no saveerror is shown.
    e.click(u"printit"_s);
    QCOMPARE(e.program.shared.person.weight.shown(), common::Value(u"67.0"_s));
    QVERIFY(!e.isShown(u"printit"_s));
    QVERIFY(!e.isShown(u"saveerror"_s));
    QVERIFY(!fixture::isBusyPointer());

    const QStringList saved = proteinfixture::resultsLines(e.program);
    // The saved lines are exactly the section built from the shared state.
    QCOMPARE(saved, proteinRequirementSection(e.program.shared));
    QCOMPARE(saved[0], u" 5 "_s);
    QCOMPARE(saved[3], u"Nitrogen balance studies for a man age 25 weighing  67  kg"_s);
    QCOMPARE(saved[7].left(18), u"    1         80 g"_s);
    QCOMPARE(saved[16].left(18), u"   10          0 g"_s);
    QCOMPARE(saved[16].mid(18).split(u' ', Qt::SkipEmptyParts).size(), 7);
}

void TestProtreq::theSavedSectionIsPrinted()
{
    Experiment e;
    for (int w = 1; w <= 10; ++w)
        e.week(40 + w);
    e.click(u"printit"_s);
    const QStringList section = proteinRequirementSection(e.program.shared);
    const QStringList printed = proteinfixture::printEverything(e.program);
    // Printing everything ends the program once.
    QCOMPARE(e.program.quits, 1);
    QCOMPARE(printed.mid(3, 20), proteinfixture::atColumn10(section.mid(1, 20)));
    QCOMPARE(printed.value(25), u"         End of printout for Ann"_s);
}

void TestProtreq::aFullDiskIsToldInTheWindow()
{
    // Writing to /dev/full always fails with "No space left on device"; where it does not exist,
    // the test is skipped.
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("this system has no /dev/full");
    Experiment e;
    for (int w = 1; w <= 10; ++w)
        e.week(60);
    // Points the results file at /dev/full, so the save triggered by printit fails.
    QVERIFY(e.program.shared.resultsFile.create(u"/dev/full"_s));
    e.click(u"printit"_s);
    QVERIFY(e.isShown(u"saveerror"_s));
    // The message names the file and the system's error text.
    QCOMPARE(proteinfixture::labelText(e.program, window::protreq, u"saveerror"_s),
             u"These results for the printout could not be saved (/dev/full could not be written: No space left on "
             u"device)."_s);
    QCOMPARE(e.program.shared.person.weight.shown(), common::Value(67));
    QVERIFY(!fixture::isBusyPointer());
}

QTEST_MAIN(TestProtreq)
#include "test_protreq.moc"
