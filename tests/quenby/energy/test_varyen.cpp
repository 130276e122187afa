// SPDX-License-Identifier: GPL-3.0-or-later
#include "energyfixture.h"

#include <QGroupBox>
#include <QPushButton>

using namespace quenby;
using namespace Qt::StringLiterals;
using common::Primitive;

namespace {

const QString varyen = window::varyen;
const QString heading = u"   week      intake:     % of requirement    weight at end of week"_s;
const QString startRow = u"     0       8,522 kJ     100                67.0 kg"_s;

std::vector<Primitive> ofKind(const energy::Study &study, Primitive::Kind kind)
{
    std::vector<Primitive> result;
    for (const Primitive &p : study.control<common::PictureBox>(varyen, u"Picture2"_s)->drawing())
        if (p.kind == kind)
            result.push_back(p);
    return result;
}

// Runs a week at the option (1..12), then offers the next.
void runWeek(energy::Study &study, int option)
{
    study.option(varyen, u"Option%1"_s.arg(option));
    study.click(varyen, u"Command2"_s);
    if (study.shown(varyen, u"anotherweek"_s))
        study.click(varyen, u"anotherweek"_s);
}

} // namespace

class TestVaryen : public QObject {
    Q_OBJECT

private slots:
    void aNewExperimentAsTheWindowOpens();
    void aWeekOfStarvation();
    void nineWeeksFillTheTableAndTheGraph();
    void aFullRequirementKeepsTheWeightForNineWeeks();
    void theExperimentStopsBeforeTheWeightFallsToNothing();
    void leavingRestoresTheWeight_data();
    void leavingRestoresTheWeight();
    void comingBackStartsAgainFromTheWeightThen();
    void anotherExperimentStartsAgain();
};

void TestVaryen::aNewExperimentAsTheWindowOpens()
{
    energy::Study study;
    // Cells set before the window opens: (4,2) lies in a week row and must be cleared on opening,
    // while (10,8), outside the rows and columns the experiment uses, must survive it.
    study.shared().experiment.expttable.at(4, 2) = 55; // left by another experiment
    study.shared().experiment.expttable.at(10, 8) = -3;
    study.toVaryen();
    QCOMPARE(fixture::visibleNames(study.windows()), QStringList {varyen});
    QCOMPARE(study.windows().find(varyen)->windowTitle(), u"Quenby: Experiments varying energy intake"_s);
    QCOMPARE(study.label(varyen, u"Label1"_s), u"Energy balance studies for a man age 25 weighing 67.0 kg"_s);
    // The requirement is 7,102 × 1.20 = 8,522.4, shown here as 8522 with no thousands separator,
    // unlike the rows of the table.
    QCOMPARE(study.label(varyen, u"Label2"_s), u"BMR = 7,102 kJ  : PAL 1.20 x BMR : energy requirement = 8522 kJ "_s);
    // Picture1 already holds the heading and the week 0 row, although it stays hidden until a week
    // has been run.
    QCOMPARE(study.lines(varyen, u"Picture1"_s), (QStringList {heading, startRow}));
    QCOMPARE(
        study.control<QGroupBox>(varyen, u"Frame1"_s)->title(),
        u" In these studies you may vary food intake for 1 week at a time as follows, and see the effect on body weight"_s);
    QVERIFY(study.control<QRadioButton>(varyen, u"Option1"_s)->isChecked());
    QCOMPARE(study.control<QRadioButton>(varyen, u"Option7"_s)->text(), u"starvation"_s);

    Shared &s = study.shared();
    QCOMPARE(s.experiment.weekno, 0);
    QCOMPARE(s.experiment.startweight.shown(), common::Value(u"67.0"_s));
    QCOMPARE(s.person.weight.shown(), common::Value(u"67.0"_s));
    // The intake of the week to come starts at the full requirement, as a whole number of kJ.
    QCOMPARE(s.experiment.weekintake, 8522.0);
    const common::ValueTable &table = std::as_const(s.experiment.expttable);
    QCOMPARE(table.at(0, 1), common::Value(8522));
    QCOMPARE(table.at(0, 2), common::Value(100));
    QCOMPARE(table.at(0, 3), common::Value(67));
    // Row 4 is a week row, so the 55 left in it is gone; row 10 is not, so the -3 stays.
    QCOMPARE(table.at(4, 2), common::Value(0));
    QCOMPARE(table.at(10, 8), common::Value(-3));

    // The graph starts with its 24 grid lines, the 11 plus 13 that test_weightgraph checks, and no
    // day boxes.
    QCOMPARE(ofKind(study, Primitive::Kind::Line).size(), std::size_t(24));
    for (const Primitive &line : ofKind(study, Primitive::Kind::Line))
        QCOMPARE(line.width, 3);
    QVERIFY(ofKind(study, Primitive::Kind::FilledBox).empty());
    // Before any week is run, only the choice frame, the run button, the graph and the three ways
    // out are visible.
    for (const QString &name : {u"Label1"_s, u"Label2"_s, u"Frame1"_s, u"Command2"_s, u"Picture2"_s, u"godiary"_s,
                                u"goperson"_s, u"gomain"_s})
        QVERIFY2(study.shown(varyen, name), qPrintable(name));
    for (const QString &name :
         {u"Picture1"_s, u"Picture3"_s, u"anotherweek"_s, u"printit"_s, u"newexpt"_s, u"savefailure"_s})
        QVERIFY2(!study.shown(varyen, name), qPrintable(name));
    // The captions are checked for hidden buttons too.
    for (const auto &[name, caption] : {std::pair {u"anotherweek"_s, u"Another week"_s},
                                        {u"printit"_s, u"Save this to print"_s},
                                        {u"newexpt"_s, u"Another experiment"_s},
                                        {u"godiary"_s, u"Back to activity diary"_s},
                                        {u"goperson"_s, u"Another person"_s},
                                        {u"gomain"_s, u"Back to main menu"_s}})
        QCOMPARE(study.control<QPushButton>(varyen, name)->text(), caption);
}

void TestVaryen::aWeekOfStarvation()
{
    energy::Study study;
    study.toVaryen();
    study.option(varyen, u"Option7"_s);
    study.click(varyen, u"Command2"_s);
    QCOMPARE(study.lines(varyen, u"Picture1"_s),
             (QStringList {heading, startRow, u"     1           0 kJ       0                65.0 kg"_s}));
    QCOMPARE(study.shared().experiment.weekno, 1);
    QCOMPARE(study.shared().experiment.weekintake, 0.0);
    // Row 1 holds week 1: column 1 the intake, column 2 the percentage, column 3 the weight at the
    // end.
    QCOMPARE(std::as_const(study.shared().experiment.expttable).at(1, 1), common::Value(0));
    QCOMPARE(std::as_const(study.shared().experiment.expttable).at(1, 2), common::Value(0));
    QCOMPARE(std::as_const(study.shared().experiment.expttable).at(1, 3), common::Value(65));
    // The person's weight is not changed by the simulation.
    QCOMPARE(study.shared().person.weight.shown(), common::Value(u"67.0"_s));

    // Each day of the week is one filled box.
    const std::vector<Primitive> boxes = ofKind(study, Primitive::Kind::FilledBox);
    QCOMPARE(boxes.size(), std::size_t(7));
    // The first day starts at the graph's left edge, x 490, at y 1000, the height at which the
    // aFullRequirement test keeps every box.
    QCOMPARE(boxes.front().a, QPointF(490, 1000));
    QCOMPARE(boxes.front().b.x(), 1050.0);
    QCOMPARE(boxes.back().b.x(), 1470.0);
    QCOMPARE(boxes.back().color, QColor(255, 0, 0));

    // After a week the table, Picture3 and anotherweek appear, and the choice frame is hidden
    // until anotherweek is clicked.
    for (const QString &name : {u"Picture1"_s, u"Picture3"_s, u"anotherweek"_s})
        QVERIFY2(study.shown(varyen, name), qPrintable(name));
    for (const QString &name : {u"Frame1"_s, u"printit"_s, u"newexpt"_s})
        QVERIFY2(!study.shown(varyen, name), qPrintable(name));

    // anotherweek brings the frame back and hides the week's results again.
    study.click(varyen, u"anotherweek"_s);
    QVERIFY(study.shown(varyen, u"Frame1"_s));
    for (const QString &name : {u"Picture1"_s, u"Picture3"_s, u"anotherweek"_s})
        QVERIFY2(!study.shown(varyen, name), qPrintable(name));
    // The option chosen stays for the next week.
    study.click(varyen, u"Command2"_s);
    // Row 3 is week 2, still at starvation: 65.0 falls to 63.1 kg.
    QCOMPARE(study.lines(varyen, u"Picture1"_s).value(3), u"     2           0 kJ       0                63.1 kg"_s);
}

void TestVaryen::nineWeeksFillTheTableAndTheGraph()
{
    energy::Study study;
    study.toVaryen();
    // Option 7 is starvation, 2 gives 90 %, 1 gives 100 % and 12 gives 150 %, as the rows below
    // show.
    for (int option : {7, 2, 1, 1, 1, 1, 1, 12, 1})
        runWeek(study, option);
    QCOMPARE(study.shared().experiment.weekno, 9);
    QCOMPARE(study.lines(varyen, u"Picture1"_s),
             (QStringList {heading, startRow, u"     1           0 kJ       0                65.0 kg"_s,
                           u"     2       7,669 kJ      90                64.8 kg"_s,
                           u"     3       8,522 kJ     100                64.8 kg"_s,
                           u"     4       8,522 kJ     100                64.8 kg"_s,
                           u"     5       8,522 kJ     100                64.8 kg"_s,
                           u"     6       8,522 kJ     100                64.8 kg"_s,
                           u"     7       8,522 kJ     100                64.8 kg"_s,
                           u"     8      12,783 kJ     150                65.8 kg"_s,
                           u"     9       8,522 kJ     100                65.8 kg"_s}));
    const std::vector<Primitive> boxes = ofKind(study, Primitive::Kind::FilledBox);
    // Nine weeks of seven days give 63 boxes, the last ending at x 5390, the graph's right edge.
    QCOMPARE(boxes.size(), std::size_t(63));
    QCOMPARE(boxes.back().b.x(), 5390.0);
    // Each day's box starts where the day before ended, so the weights form one unbroken path.
    for (std::size_t i = 1; i < boxes.size(); ++i)
        QCOMPARE(boxes[i].a, boxes[i - 1].b);

    // No tenth week: the experiment can be saved or started again.
    for (const QString &name : {u"printit"_s, u"newexpt"_s, u"Picture1"_s})
        QVERIFY2(study.shown(varyen, name), qPrintable(name));
    // After week 9 anotherweek stays hidden, so runWeek skipped its last click, and the frame is
    // not offered again.
    for (const QString &name : {u"anotherweek"_s, u"Frame1"_s})
        QVERIFY2(!study.shown(varyen, name), qPrintable(name));
    const common::ValueTable &table = std::as_const(study.shared().experiment.expttable);
    // Row 8 is week 8, the week at 150 %.
    QCOMPARE(table.at(8, 1), common::Value(12783));
    QCOMPARE(table.at(8, 2), common::Value(150));
    QCOMPARE(table.at(9, 3), common::Value(65.8));
    // The intake kept is that of the last week run, at 100 %.
    QCOMPARE(study.shared().experiment.weekintake, 8522.0);
}

void TestVaryen::aFullRequirementKeepsTheWeightForNineWeeks()
{
    // In kcal and after the person's OK, so that the weight arrives as a whole number.
    energy::Study study;
    // Choosing kcal at the person's OK gives the weight as 67, not 67.0.
    study.toDiaryAfterOk(u"usekcal"_s);
    study.click(window::Activit, u"govaryfood"_s);
    QCOMPARE(study.label(varyen, u"Label1"_s), u"Energy balance studies for a man age 25 weighing 67 kg"_s);
    // 1,697 × 1.20 = 2,036.4, shown as 2036.
    QCOMPARE(study.label(varyen, u"Label2"_s),
             u"BMR = 1,697 kcal  : PAL 1.20 x BMR : energy requirement = 2036 kcal "_s);
    for (int week = 1; week <= 9; ++week)
        runWeek(study, 1);
    const QStringList rows = study.lines(varyen, u"Picture1"_s);
    QCOMPARE(rows.size(), 11);
    // Every row, week 0 included, has the same intake and weight: at 100 % the weight does not
    // move.
    for (int week = 0; week <= 9; ++week)
        QCOMPARE(rows[week + 1], u"     %1       2,036 kcal   100                67.0 kg"_s.arg(week));
    // Every day box lies flat at y 1000, the height of the start weight.
    for (const Primitive &box : ofKind(study, Primitive::Kind::FilledBox)) {
        QCOMPARE(box.a.y(), 1000.0);
        QCOMPARE(box.b.y(), 1000.0);
    }
}

void TestVaryen::theExperimentStopsBeforeTheWeightFallsToNothing()
{
    // A man of 1 kg, by the person window's pads, starving.
    energy::Study study;
    // The person is changed by pressing the person window's buttons, each pressed in the order
    // given.
    study.toPerson();
    study.waitForActive(window::person);
    for (const QString &button :
         {u"changepers"_s, u"Option48"_s, u"Option50"_s, u"Option61"_s, u"Command2"_s, u"goactiv"_s, u"usekJ"_s})
        study.press(window::person, button);
    study.press(window::Activit, u"govaryfood"_s);
    study.waitForActive(varyen);
    // A man of 1.0 kg needs 3,532 kJ, and a week of starvation leaves 0.2 kg.
    const QString start = u"     0       3,532 kJ     100                 1.0 kg"_s;
    const QString starved = u"     1           0 kJ       0                 0.2 kg"_s;
    // The second Command2 tries to run week 2.
    for (const QString &button : {u"Option7"_s, u"Command2"_s, u"anotherweek"_s, u"Command2"_s})
        study.press(varyen, button);

    // Week 2 would take him below 0 kg: it is not run, and the experiment ends with week 1.
    QVERIFY(study.shown(varyen, u"weightstop"_s));
    // The message names the week that would fall too far and the last week kept.
    QCOMPARE(study.label(varyen, u"weightstop"_s),
             u"At this intake the weight would fall to 0 kg or below in week 2: the experiment ends with week 1."_s);
    QCOMPARE(study.lines(varyen, u"Picture1"_s), (QStringList {heading, start, starved}));
    QCOMPARE(study.shared().experiment.weekno, 1);
    // Only week 1's seven boxes are drawn.
    QCOMPARE(ofKind(study, Primitive::Kind::FilledBox).size(), std::size_t(7));
    for (const QString &name : {u"Picture1"_s, u"printit"_s, u"newexpt"_s})
        QVERIFY2(study.shown(varyen, name), qPrintable(name));
    for (const QString &name : {u"Frame1"_s, u"anotherweek"_s})
        QVERIFY2(!study.shown(varyen, name), qPrintable(name));

    // The weeks done can be saved; the weeks not reached are left blank.
    study.press(varyen, u"printit"_s);
    const QStringList section = study.resultsLines();
    QCOMPARE(section.size(), 30);
    QCOMPARE(section.mid(7, 3),
             (QStringList {u"    0        3,532 kJ     100 %     1.0 kg"_s,
                           u"    1            0 kJ       0 %     .2 kg"_s, QString()}));
    QCOMPARE(section.mid(9, 8), QStringList(8, QString()));
    QCOMPARE(section.value(17), QString(75, u'_'));

    // Another experiment starts again from the weight at the start.
    study.press(varyen, u"newexpt"_s);
    QVERIFY(!study.shown(varyen, u"weightstop"_s));
    QVERIFY(study.shown(varyen, u"Frame1"_s));
    // A new experiment hides the message, offers the frame again and starts again at 1.0 kg.
    QCOMPARE(study.lines(varyen, u"Picture1"_s), (QStringList {heading, start}));
}

void TestVaryen::leavingRestoresTheWeight_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<common::Value>("weight"); // as the target leaves it
    // The diary and the main menu leave the weight as the number 67; the person window leaves it
    // as the text "67.0".
    QTest::newRow("activity diary") << u"godiary"_s << window::Activit << common::Value(67);
    QTest::newRow("another person") << u"goperson"_s << window::person << common::Value(u"67.0"_s);
    QTest::newRow("main menu") << u"gomain"_s << window::Form1 << common::Value(67);
}

void TestVaryen::leavingRestoresTheWeight()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(common::Value, weight);
    energy::Study study;
    study.toDiaryAfterOk();
    study.click(window::Activit, u"govaryfood"_s);
    QCOMPARE(study.shared().person.weight.shown(), common::Value(u"67.0"_s));
    runWeek(study, 7);
    // Each way out is taken after one week of starvation.
    study.click(varyen, button);
    QCOMPARE(study.shared().person.weight.shown(), weight);
    QCOMPARE(fixture::visibleNames(study.windows()), QStringList {target});
    // Leaving also unloads the window and leaves no busy pointer.
    QVERIFY(!fixture::isLoaded(study.windows(), varyen));
    QVERIFY(!fixture::isBusyPointer());
    // The results stay for the section until a new experiment is loaded.
    QCOMPARE(std::as_const(study.shared().experiment.expttable).at(1, 3), common::Value(65));
}

void TestVaryen::comingBackStartsAgainFromTheWeightThen()
{
    energy::Study study;
    study.toVaryen();
    runWeek(study, 7);
    study.click(varyen, u"godiary"_s);
    study.click(window::Activit, u"govaryfood"_s);
    // Coming back starts afresh: week 0, no day boxes, and week 1's weight cleared from the table,
    // unlike leaving alone, which keeps it.
    QCOMPARE(study.shared().experiment.weekno, 0);
    QCOMPARE(study.lines(varyen, u"Picture1"_s), (QStringList {heading, startRow}));
    QVERIFY(ofKind(study, Primitive::Kind::FilledBox).empty());
    QCOMPARE(std::as_const(study.shared().experiment.expttable).at(1, 3), common::Value(0));
}

void TestVaryen::anotherExperimentStartsAgain()
{
    energy::Study study;
    study.toVaryen();
    for (int week = 1; week <= 9; ++week)
        runWeek(study, 3);
    // Row 10 is week 9: nine weeks at option 3 end at 63.7 kg.
    QCOMPARE(study.lines(varyen, u"Picture1"_s).value(10).right(7), u"63.7 kg"_s);
    study.click(varyen, u"newexpt"_s);
    // A new experiment puts the weight back at the start value, 67.0.
    QCOMPARE(study.shared().person.weight.shown(), common::Value(u"67.0"_s));
    QCOMPARE(study.shared().experiment.weekno, 0);
    QCOMPARE(study.lines(varyen, u"Picture1"_s), (QStringList {heading, startRow}));
    QVERIFY(ofKind(study, Primitive::Kind::FilledBox).empty());
    // The grid is drawn again, with no day boxes.
    QCOMPARE(ofKind(study, Primitive::Kind::Line).size(), std::size_t(24));
    QVERIFY(study.shown(varyen, u"Frame1"_s));
    // The option goes back to Option1, the full requirement.
    QVERIFY(study.control<QRadioButton>(varyen, u"Option1"_s)->isChecked());
    for (const QString &name : {u"printit"_s, u"newexpt"_s, u"Picture1"_s, u"Picture3"_s, u"anotherweek"_s})
        QVERIFY2(!study.shown(varyen, name), qPrintable(name));
    // The new experiment runs at the option shown.
    study.click(varyen, u"Command2"_s);
    // So the first week of the new experiment runs at 100 % and keeps 67.0 kg.
    QCOMPARE(study.lines(varyen, u"Picture1"_s).value(2), u"     1       8,522 kJ     100                67.0 kg"_s);
}

QTEST_MAIN(TestVaryen)
#include "test_varyen.moc"
