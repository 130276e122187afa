// SPDX-License-Identifier: GPL-3.0-or-later
#include "proteinfixture.h"

#include "quenby/protein/nbal.h"

#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace quenby;
using namespace Qt::StringLiterals;

namespace {

// The program at the theory page, reached from the nitrogen balance experiment.
class TheoryPage {
public:
    TheoryPage()
    {
        // The seed function is replaced before load(), so any nitrogen draw made while the program
        // loads and navigates returns the fixed value 1 and every test sees the same run.
        program.shared.nitrogen.randomseed = [] { return 1u; };
        program.load();
        program.click(window::Form1, u"goprotreq"_s);
        program.click(window::protreq, u"gotheory"_s);
        // The page is looked up only after both clicks; if the navigation did not reach the theory
        // page this stays null and every later arrow or timer lookup dereferences it.
        page = program.windows->find<Nbal>(window::nbal);
    }

    // Labels are found by their object name in the nbal window; the turning arrows are Label15 to
    // Label18.
    QLabel *arrow(int n) const { return program.control<QLabel>(window::nbal, u"Label%1"_s.arg(n)); }
    // Timers are found among the page's children by object name, so renaming a timer makes this
    // return null.
    QTimer *timer(int n) const { return page->findChild<QTimer *>(u"Timer%1"_s.arg(n)); }
    // Collects the numbers of Label15 to Label18 that are visible, in ascending order; the tests
    // expect none at load and exactly one while the arrows turn.
    QList<int> visibleArrows() const
    {
        QList<int> visible;
        for (int n = 15; n <= 18; ++n)
            if (arrow(n)->isVisible())
                visible.append(n);
        return visible;
    }
    // Collects the numbers of Timer11 to Timer14 that are active, in ascending order; the tests
    // below expect exactly one of them at any moment.
    QList<int> armedTimers() const
    {
        QList<int> armed;
        for (int n = 11; n <= 14; ++n)
            if (timer(n)->isActive())
                armed.append(n);
        return armed;
    }

    fixture::Program program;
    // Points into the windows owned by program; it is not owned here.
    Nbal *page = nullptr;
};

} // namespace

// Each slot builds its own TheoryPage, so every test starts from a freshly loaded program with the
// same seed.
class TestNbal : public QObject {
    Q_OBJECT

private slots:
    void theTexts_data();
    void theTexts();
    void theSummaryUnderTheDiagram();
    void theDiagram();
    void atLoadNoArrowAndOnlyTheFirstTimer();
    void eachTickMovesTheArrowOn_data();
    void eachTickMovesTheArrowOn();
    void theArrowsTurnInRealTime();
    void goingBackStartsANewExperiment();
};

// Each row names a picture box and the exact lines it prints; leading and trailing spaces are part
// of the expected text, so the comparison fails if they change.
void TestNbal::theTexts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Picture1")
        << u"Picture1"_s
        << QStringList {u"    At any level of protein intake above requirements, "_s,
                        u"    the output of nitrogenous compounds in urine and faeces equals the dietary intake."_s,
                        u"    This is nitrogen balance or equilibrium."_s};
    QTest::newRow("Picture3")
        << u"Picture3"_s
        << QStringList {
               u"There is a continual turnover of protein in the body, with old tissue proteins being broken down"_s,
               u"to amino acids, and new proteins being synthesised from amino acids."_s};
    QTest::newRow("Picture4") << u"Picture4"_s
                              << QStringList {u"As long as the intake of protein from the diet is "_s,
                                              u"equal to, or greater than, the requirement for"_s,
                                              u"for this replacement synthesis of protein, "_s,
                                              u"then nitrogen balance can be maintained."_s};
    QTest::newRow("Picture2") << u"Picture2"_s
                              << QStringList {u"As well as the amino acids from the digestion of "_s,
                                              u"dietary protein, a great deal of protein is secreted"_s,
                                              u"into the gut. Most of this is digested and absorbed."_s};
    QTest::newRow("Picture5") << u"Picture5"_s
                              << QStringList {u"If the intake of protein is below the requirement"_s,
                                              u"for replacement synthesis, then more protein will"_s,
                                              u"be broken down than is replaced. There will be a"_s,
                                              u"nett loss of body protein, and the excretion of N"_s,
                                              u"will be greater than the intake."_s,
                                              u"This is negative N balance."_s};
    QTest::newRow("Picture6") << u"Picture6"_s
                              << QStringList {u"After a period of negative N balance, when the "_s,
                                              u"body protein content has fallen, or in growth, "_s,
                                              u"when the body content of protein should increase,"_s,
                                              u"we see positive N balance, "_s,
                                              u"when the intake is greater than the excretion."_s};
    QTest::newRow("Picture7") << u"Picture7"_s
                              << QStringList {u"  We can determine a subject's protein requirement"_s,
                                              u"  by finding the level of intake at which s/he can"_s,
                                              u"  just maintain N balance."_s};
    QTest::newRow("Picture8") << u"Picture8"_s
                              << QStringList {u"In these experiments"_s,      u"you will vary your "_s,
                                              u"subject's protein intake "_s, u"until you find the level at"_s,
                                              u"which s/he can just"_s,       u"just maintain N balance"_s,
                                              u"in order to determine"_s,     u"the protein requirement."_s};
}

void TestNbal::theTexts()
{
    QFETCH(QString, box);
    QFETCH(QStringList, lines);
    TheoryPage t;
    // pictureLines reads back what the page printed into the box, line by line, and must match the
    // row's list exactly.
    QCOMPARE(proteinfixture::pictureLines(t.program, window::nbal, box), lines);
}

void TestNbal::theSummaryUnderTheDiagram()
{
    TheoryPage t;
    QCOMPARE(t.page->windowTitle(), u"Quenby: Nitrogen balance and protein turnover"_s);
    // The expected text keeps its exact separators, "\r\n\n" between the first paragraphs and a
    // single "\r\n" before the last one.
    QCOMPARE(proteinfixture::labelText(t.program, window::nbal, u"Label7"_s),
             u"Nitrogen balance is the difference between intake and excretion of nitrogenous compounds\r\n\n"
             "The normal state in an adult is balance or equilibrium : INTAKE = EXCRETION\r\n\n"
             "The normal state in growth or recovery from loss is positive balance : INTAKE > EXCRETION   = a gain "
             "in body protein\r\n"
             " In disease or when intake is below requirements, there is negative balance: INTAKE < EXCRETION   = a "
             "loss of body protein"_s);
}

void TestNbal::theDiagram()
{
    TheoryPage t;
    // Label7 is left out because it holds the summary checked in the test above.
    const QList<std::pair<int, QString>> labels {
        {1, u"body protein"_s}, {2, u"amino acids"_s},    {3, u"metabolites"_s}, {4, u"dietary protein"_s},
        {5, u"faecal N"_s},     {6, u"urine nitrogen"_s}, {8, u"digestion"_s},   {9, u"secretion"_s},
    };
    for (const auto &[n, text] : labels)
        QCOMPARE(proteinfixture::labelText(t.program, window::nbal, u"Label%1"_s.arg(n)), text);
    // Labels 10, 11, 13 and 14 hold characters mapped through symbolArrow, while the four turning
    // arrows below are fixed Unicode characters.
    const QChar down = common::symbolArrow(234);
    QCOMPARE(proteinfixture::labelText(t.program, window::nbal, u"Label13"_s), QString(3, down));
    QCOMPARE(proteinfixture::labelText(t.program, window::nbal, u"Label14"_s), QString(down));
    QCOMPARE(proteinfixture::labelText(t.program, window::nbal, u"Label11"_s), QString(common::symbolArrow(231)));
    QCOMPARE(proteinfixture::labelText(t.program, window::nbal, u"Label10"_s), QString(common::symbolArrow(232)));
    QCOMPARE(proteinfixture::labelText(t.program, window::nbal, u"Label15"_s), QString(QChar(0x2197)));
    QCOMPARE(proteinfixture::labelText(t.program, window::nbal, u"Label16"_s), QString(QChar(0x2196)));
    QCOMPARE(proteinfixture::labelText(t.program, window::nbal, u"Label17"_s), QString(QChar(0x2199)));
    QCOMPARE(proteinfixture::labelText(t.program, window::nbal, u"Label18"_s), QString(QChar(0x2198)));
    // Geometry is given in twips: arrow 15 is 375 by 375 at (5880, 3480), and arrow 18 is narrower
    // at 255 wide, starting 240 twips further left.
    QCOMPARE(t.arrow(15)->geometry(), common::twipsRect(5880, 3480, 375, 375));
    QCOMPARE(t.arrow(18)->geometry(), common::twipsRect(5640, 3480, 255, 375));
    // Each shape must exist as a child with that object name; the failure message names the
    // missing one.
    for (const QString &shape : {u"Shape4"_s, u"Shape5"_s, u"Shape6"_s, u"Shape7"_s, u"Line1"_s})
        QVERIFY2(t.page->findChild<common::Shape *>(shape), qPrintable(shape));
}

void TestNbal::atLoadNoArrowAndOnlyTheFirstTimer()
{
    TheoryPage t;
    // No arrow shows until the first timer fires, and only Timer11 is armed; all four timers share
    // the 250 ms interval.
    QCOMPARE(t.visibleArrows(), QList<int> {});
    QCOMPARE(t.armedTimers(), QList<int> {11});
    for (int n = 11; n <= 14; ++n)
        QCOMPARE(t.timer(n)->interval(), 250);
}

// Each row gives how many ticks run, which arrow is then visible, and which timer is then armed;
// the cycle has four steps, so 5 ticks end like 1 tick and 8 like 4.
void TestNbal::eachTickMovesTheArrowOn_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("armed");
    QTest::newRow("first tick: bottom right") << 1 << 15 << 12;
    QTest::newRow("second: top right") << 2 << 16 << 13;
    QTest::newRow("third: top left") << 3 << 17 << 14;
    QTest::newRow("fourth: bottom left") << 4 << 18 << 11;
    QTest::newRow("a full turn and one") << 5 << 15 << 12;
    QTest::newRow("two full turns") << 8 << 18 << 11;
}

void TestNbal::eachTickMovesTheArrowOn()
{
    QFETCH(int, ticks);
    QFETCH(int, arrow);
    QFETCH(int, armed);
    TheoryPage t;
    // Only the armed timer ticks: run its handler, as its timeout would.
    using Handler = void (Nbal::*)();
    // The array is indexed by timer number minus 11, so Timer11 maps to index 0; its order must
    // match the timer numbers.
    const Handler handlers[] = {&Nbal::Timer11_Timer, &Nbal::Timer12_Timer, &Nbal::Timer13_Timer, &Nbal::Timer14_Timer};
    for (int i = 0; i < ticks; ++i) {
        // Checking before every tick that exactly one timer is armed catches a handler that arms
        // two timers or none at the step where it happens.
        const QList<int> active = t.armedTimers();
        QCOMPARE(active.size(), 1);
        (t.page->*handlers[active[0] - 11])();
    }
    QCOMPARE(t.visibleArrows(), QList<int> {arrow});
    QCOMPARE(t.armedTimers(), QList<int> {armed});
}

void TestNbal::theArrowsTurnInRealTime()
{
    TheoryPage t;
    QElapsedTimer clock;
    clock.start();
    // The first arrow appears only after Timer11's first 250 ms timeout; the 200 ms lower bound
    // leaves slack for timer jitter.
    QTRY_COMPARE_WITH_TIMEOUT(t.visibleArrows(), QList<int> {15}, 2000);
    QVERIFY(clock.elapsed() >= 200);
    QList<int> seen;
    // Sampling every 20 ms for about 1.6 s at 250 ms per step should see roughly six arrows, which
    // is why at least four are required.
    while (clock.elapsed() < 1600) {
        QTest::qWait(20);
        const QList<int> visible = t.visibleArrows();
        QCOMPARE(visible.size(), 1);
        // Only changes are recorded, so seen holds the order in which arrows followed each other,
        // not how long each stayed.
        if (seen.isEmpty() || seen.last() != visible[0])
            seen.append(visible[0]);
    }
    // Counter-clockwise, one arrow at a time, round and round.
    QVERIFY2(seen.size() >= 4, qPrintable(QString::number(seen.size())));
    for (int i = 1; i < seen.size(); ++i)
        QCOMPARE(seen[i], seen[i - 1] == 18 ? 15 : seen[i - 1] + 1);
}

void TestNbal::goingBackStartsANewExperiment()
{
    TheoryPage t;
    // Going back must show protreq, unload the theory page, reset the experiment to week 1 and
    // show Command2.
    t.program.click(window::nbal, u"goback"_s);
    QVERIFY(fixture::isVisible(*t.program.windows, window::protreq));
    QVERIFY(!fixture::isLoaded(*t.program.windows, window::nbal));
    QCOMPARE(t.program.shared.experiment.weekno, 1);
    QVERIFY(proteinfixture::shown(t.program, window::protreq, u"Command2"_s));
}

QTEST_MAIN(TestNbal)
#include "test_nbal.moc"
