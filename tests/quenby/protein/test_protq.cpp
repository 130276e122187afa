// SPDX-License-Identifier: GPL-3.0-or-later
#include "aminoacidtable.h"
#include "proteinfixture.h"

#include "../../common/drawnshapes.h"
#include "../../common/userinput.h"

#include "quenby/protein/proteinqualitysection.h"

#include <QPushButton>

using namespace quenby;
using namespace Qt::StringLiterals;

namespace {

// The program at the protein quality window, on the small amino acid table.
class Quality {
public:
    // The amino acid file is written before load so the two lists are filled from the small test
    // table of 30 foods; the window is then opened from the main window's button, as a user would.
    Quality()
    {
        fixture::writeFile(program.data.filePath(u"aacomp.csv"_s), aminoacidtable::file());
        program.load();
        program.click(window::Form1, u"goprotq"_s);
    }

    // List1 or List2 of the protein quality window.
    QListWidget *list(int n) const { return program.control<QListWidget>(window::protq, u"List%1"_s.arg(n)); }
    // The text lines drawn in the named picture box.
    QStringList lines(const QString &box) const { return proteinfixture::pictureLines(program, window::protq, box); }
    // The shapes drawn in the named picture box, in drawing order.
    std::vector<common::Primitive> shapes(const QString &box) const
    {
        return fixture::shapes(*proteinfixture::picture(program, window::protq, box));
    }
    bool isShown(const QString &name) const { return proteinfixture::shown(program, window::protq, name); }
    /// Clicks food n (1 to 30) in list 1 or 2 of the window as the user sees it.
    void choose(int list, int n)
    {
        // Waiting for the window to be active first lets the click reach the list; items count
        // from zero, so food n is item n - 1.
        QVERIFY(fixture::waitUntilActive(program.windows->find(window::protq)));
        fixture::clickItem(this->list(list), this->list(list)->item(n - 1));
    }
    // Leaves for the main window and opens the protein quality window again.
    void revisit()
    {
        program.click(window::protq, u"gomain"_s);
        program.click(window::Form1, u"goprotq"_s);
    }

    fixture::Program program;
};

// Food one's lowest percentage is Isoleucine at 50, which gives its score of 0.50 and names its
// limit.
const QStringList foodOneLines {u" 50 g food one        5.0 g protein"_s,
                                u"  score = 0.50   :   limited by Isoleucine"_s};
// Food two, 100 g with 15.0 g of protein, is limited by Lysine at 50.
const QStringList foodTwoLines {u" 100 g food two      15.0 g protein"_s, u"  score = 0.50   :   limited by Lysine"_s};
// The mixture's 20.0 g is 5.0 + 15.0, and its Lysine at 75 is the lowest of its percentages.
const QStringList mixtureLines {u"  mixture            20.0 g protein"_s, u"  score = 0.75   :   limited by Lysine"_s};

// The tenth shape drawn; fewer than ten shapes give an invalid colour, so the comparison fails
// instead of reading past the end.
QColor barColour(const std::vector<common::Primitive> &shapes)
{
    return shapes.size() > 9 ? shapes[9].color : QColor();
}

} // namespace

class TestProtq : public QObject {
    Q_OBJECT

private slots:
    void theWindowAsItOpens();
    void onlyTheFirstFood();
    void theKeysChooseFromTheListWithTheFocus();
    void bothFoodsAndTheirMixture();
    void anotherFirstFoodWithTheSameSecond();
    void aLaterVisitMixesWithTheFoodChosenBefore();
    void theTheoryPageAndBack();
    void theTheoryPageTexts_data();
    void theTheoryPageTexts();
    void savingTheSection();
    void aSecondSaveAfterComingBackWritesTheSameFoods();
    void aFullDiskIsToldInTheWindow();
};

void TestProtq::theWindowAsItOpens()
{
    fixture::Program program;
    fixture::writeFile(program.data.filePath(u"aacomp.csv"_s), aminoacidtable::file());
    program.load();
    // A name set before opening shows whether filling the lists changes the chosen foods.
    program.shared.proteinquality.food1.name = u"chosen before"_s;
    program.click(window::Form1, u"goprotq"_s);
    QVERIFY(fixture::waitUntilActive(program.windows->find(window::protq)));
    QCOMPARE(fixture::visibleNames(*program.windows), QStringList {window::protq});
    QCOMPARE(program.windows->find(window::protq)->windowTitle(), u"Quenby: Protein quality and nutritional value"_s);
    QCOMPARE(proteinfixture::labelText(program, window::protq, u"Label1"_s),
             u"Choose one food from each list to investigate the nutritional value of that protein,\r\n"
             "and the nutritional value of the mixture of both proteins"_s);
    QCOMPARE(proteinfixture::pictureLines(program, window::protq, u"Picture7"_s),
             (QStringList {QString(), u" The essential "_s, u" amino acids are"_s, QString(), u"   Isoleucine"_s,
                           u"   Leucine"_s, u"   Lysine"_s, u"   Methionine"_s, u"     (+ Cysteine)"_s,
                           u"   Phenylalanine"_s, u"     (+ Tyrosine)"_s, u"   Threonine"_s, u"   Tryptophan"_s,
                           u"   Valine"_s, u"   Histidine"_s}));
    for (int n = 1; n <= 2; ++n) {
        auto *list = program.control<QListWidget>(window::protq, u"List%1"_s.arg(n));
        QCOMPARE(list->count(), 30);
        // Each item is its number, two spaces and the food's name.
        QCOMPARE(list->item(0)->text(), u"1  food one"_s);
        QCOMPARE(list->item(6)->text(), u"7  food 7"_s);
        QCOMPARE(list->item(29)->text(), u"30  food 30"_s);
        QVERIFY(list->selectedItems().isEmpty());
        // Nothing is selected or current on opening, so no food is chosen until the user picks
        // one.
        QCOMPARE(list->currentRow(), -1);
    }
    QVERIFY(program.shared.proteinquality.food1.protein.isEmpty());
    QVERIFY(proteinfixture::pictureLines(program, window::protq, u"Picture1"_s).isEmpty());
    QCOMPARE(std::as_const(program.shared.proteinquality.scoretable).at(0, 3), common::Value(20));
    // Filling the lists leaves the chosen foods' names alone.
    QCOMPARE(program.shared.proteinquality.food1.name, common::Value(u"chosen before"_s));
    QVERIFY(program.shared.proteinquality.food2.name.isEmpty());
    // The mixture box stays hidden until both foods are chosen.
    QVERIFY(!proteinfixture::shown(program, window::protq, u"Picture3"_s));
    for (const QString &name : {u"printit"_s, u"gotheroy"_s, u"gomain"_s, u"Picture6"_s, u"Picture4"_s})
        QVERIFY2(proteinfixture::shown(program, window::protq, name), qPrintable(name));
    QCOMPARE(program.control<QPushButton>(window::protq, u"gotheroy"_s)->text(), u"See the theory"_s);
}

void TestProtq::onlyTheFirstFood()
{
    Quality q;
    q.choose(1, 1);
    QCOMPARE(q.lines(u"Picture1"_s), foodOneLines);
    QCOMPARE(q.lines(u"Picture4"_s).size(), 9);
    // Food one's bars are red, food two's blue and the mixture's green.
    QCOMPARE(barColour(q.shapes(u"Picture4"_s)), QColor(255, 0, 0));
    QVERIFY(!q.isShown(u"Picture3"_s));
    // With one food only, the mixture's bars and food two's text are left undrawn.
    QVERIFY(q.lines(u"Picture6"_s).isEmpty());
    QVERIFY(q.shapes(u"Picture6"_s).empty());
    QVERIFY(q.lines(u"Picture2"_s).isEmpty());
}

void TestProtq::theKeysChooseFromTheListWithTheFocus()
{
    Quality q;
    QVERIFY(fixture::waitUntilActive(q.program.windows->find(window::protq)));
    QVERIFY(q.list(1)->hasFocus());
    // The first key down picks the first food, as in any list.
    QTest::keyClick(q.list(1), Qt::Key_Down);
    QCOMPARE(q.program.shared.proteinquality.food1.no, 1);
    QCOMPARE(q.lines(u"Picture1"_s), foodOneLines);
    QTest::keyClick(q.list(1), Qt::Key_Tab);
    QVERIFY(q.list(2)->hasFocus());
    QVERIFY(q.lines(u"Picture2"_s).isEmpty());
    // The first Down selects food 1 in list 2 and the second moves on to food 2.
    QTest::keyClick(q.list(2), Qt::Key_Down);
    QTest::keyClick(q.list(2), Qt::Key_Down);
    QCOMPARE(q.program.shared.proteinquality.food2.no, 2);
    QCOMPARE(q.lines(u"Picture2"_s), foodTwoLines);
    QCOMPARE(q.lines(u"Picture3"_s), mixtureLines);
}

void TestProtq::bothFoodsAndTheirMixture()
{
    Quality q;
    q.choose(1, 1);
    q.choose(2, 2);
    QCOMPARE(q.lines(u"Picture2"_s), foodTwoLines);
    QCOMPARE(barColour(q.shapes(u"Picture5"_s)), QColor(0, 0, 255));
    QVERIFY(q.isShown(u"Picture3"_s));
    QCOMPARE(q.lines(u"Picture3"_s), mixtureLines);
    QCOMPARE(barColour(q.shapes(u"Picture6"_s)), QColor(0, 255, 0));
    // Shape 9 + 2 × 2 = 13 ends at x = 20 + 75 × 0.75 = 76.25.
    QCOMPARE(q.shapes(u"Picture6"_s)[9 + 2 * 2].b.x(), 20 + 75 * 0.75);
    QCOMPARE(q.lines(u"Picture1"_s), foodOneLines);
}

void TestProtq::anotherFirstFoodWithTheSameSecond()
{
    Quality q;
    // A second food alone does not show the mixture.
    q.choose(2, 2);
    QVERIFY(!q.isShown(u"Picture3"_s));
    q.choose(1, 1);
    QCOMPARE(q.lines(u"Picture3"_s), mixtureLines);
    q.choose(1, 5);
    // Food 5 scores 1.00, and its lines carry no limiting amino acid.
    QCOMPARE(q.lines(u"Picture1"_s), (QStringList {u" 100 g food 5        10.0 g protein"_s, u"  score = 1.00"_s}));
    // The new mixture is 10.0 + 15.0 = 25.0 g of protein, while food two stays chosen as number 2.
    QCOMPARE(q.lines(u"Picture3"_s).value(0), u"  mixture            25.0 g protein"_s);
    QCOMPARE(q.program.shared.proteinquality.food2.no, 2);
    // Picture3 was cleared, not added to.
    QCOMPARE(q.lines(u"Picture3"_s).size(), 2);
}

void TestProtq::aLaterVisitMixesWithTheFoodChosenBefore()
{
    Quality q;
    q.choose(1, 1);
    // The list and food one's text are cleared on return, but food one's choice is kept in the
    // shared state.
    q.revisit();
    QVERIFY(q.list(1)->selectedItems().isEmpty());
    QVERIFY(q.lines(u"Picture1"_s).isEmpty());
    QVERIFY(!q.isShown(u"Picture3"_s));
    q.choose(2, 2);
    QCOMPARE(q.lines(u"Picture3"_s), mixtureLines);
    QVERIFY(q.lines(u"Picture1"_s).isEmpty());
    // Food one's bars are not redrawn on return even though the mixture uses it.
    QVERIFY(q.shapes(u"Picture4"_s).empty());
}

void TestProtq::theTheoryPageAndBack()
{
    Quality q;
    q.choose(1, 1);
    // The theory page is opened in place of the quality window, which is unloaded, and Command2
    // brings the quality window back the same way.
    q.program.click(window::protq, u"gotheroy"_s);
    QVERIFY(fixture::isVisible(*q.program.windows, window::protq1));
    QVERIFY(!fixture::isLoaded(*q.program.windows, window::protq));
    QCOMPARE(q.program.windows->find(window::protq1)->windowTitle(), u"Quenby: Protein quality and complementation"_s);
    q.program.click(window::protq1, u"Command2"_s);
    QVERIFY(fixture::isVisible(*q.program.windows, window::protq));
    QVERIFY(!fixture::isLoaded(*q.program.windows, window::protq1));
    QVERIFY(!fixture::isBusyPointer());
    // Food 1 outlived both windows.
    q.choose(2, 2);
    QCOMPARE(q.lines(u"Picture3"_s), mixtureLines);
}

void TestProtq::theTheoryPageTexts_data()
{
    // Each row names a picture box of the theory page and the text lines drawn in it.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Picture1")
        << u"Picture1"_s
        << QStringList {u"Proteins are large molecules, made up from 21 different amino acids. "_s,
                        u"The pattern of amino acids in any individual protein is unique to that protein."_s};
    QTest::newRow("Picture2")
        << u"Picture2"_s
        << QStringList {
               u"There is constant breakdown of tissue proteins in the body, and constant replacement with newly"_s,
               u"synthesised proteins. Some of the amino acids released by breakdown of proteins can be re-used"_s,
               u"but many are used as metabolic fuels, or for synthesis of other compounds in the body. This means"_s,
               u"that there is a constant need for a new supply of amino acids from dietary protein."_s};
    QTest::newRow("Picture3")
        << u"Picture3"_s
        << QStringList {
               u"12 of the amino acids can be made in the body, as long as the total amount of protein is adequate to"_s,
               u"meet requirements, but the remaining 9 cannot be made in the body, and therefore must be provided"_s,
               u"by the diet. These are the essential amino acids"_s};
    QTest::newRow("Picture5") << u"Picture5"_s
                              << QStringList {u" Isoleucine"_s,     u" Leucine"_s,        u" Lysine"_s,
                                              u" Methionine"_s,     u"   (+ Cysteine)"_s, u" Phenylalanine"_s,
                                              u"   (+ Tyrosine)"_s, u" Threonine"_s,      u" Tryptophan"_s,
                                              u" Valine"_s,         u" Histidine"_s};
    QTest::newRow("Picture6")
        << u"Picture6"_s
        << QStringList {u"Most individual proteins provide less of one or another of the essential amino acids"_s,
                        u"than is required for complete utilisation of that protein for synthesis of tissue proteins"_s,
                        u"When this limiting amino acid has been used up, protein synthesis comes to a halt,"_s,
                        u"and the remaining amino acids are used as metabolic fuels."_s};
    QTest::newRow("Picture7")
        << u"Picture7"_s
        << QStringList {u"We can define a protein score as the amount of the limiting amino acid present in a"_s,
                        u"dietary protein, divided by the amount that is required for complete utilisation of that"_s,
                        u"protein for tissue protein synthesis."_s};
    QTest::newRow("Picture8") << u"Picture8"_s
                              << QStringList {u"  Poor quality proteins have a score between 0.3 and 0.6"_s,
                                              u"  good quality proteins have a score between 0.8 and 1.0"_s};
    QTest::newRow("Picture9")
        << u"Picture9"_s
        << QStringList {u"Different proteins are limited by different amino acids."_s,
                        u"Commonly, cereal proteins are limited by lysine, but have a surplus of methionine"_s,
                        u"while bean and pea proteins are limited by methionine, and have a surplus of lysine."_s};
    QTest::newRow("Picture10")
        << u"Picture10"_s
        << QStringList {u"  This means that a mixture of apparently poor proteins can have a high score."_s,
                        u"  In these studies you can experiment with mixtures of different types of protein to"_s,
                        u"  see this 'complementation' for yourself."_s};
}

void TestProtq::theTheoryPageTexts()
{
    QFETCH(QString, box);
    QFETCH(QStringList, lines);
    Quality q;
    q.program.click(window::protq, u"gotheroy"_s);
    QCOMPARE(proteinfixture::pictureLines(q.program, window::protq1, box), lines);
}

void TestProtq::savingTheSection()
{
    Quality q;
    q.choose(1, 1);
    q.choose(2, 2);
    q.program.click(window::protq, u"printit"_s);
    // After a save the print button is hidden and no save error is shown.
    QVERIFY(!q.isShown(u"printit"_s));
    QVERIFY(!q.isShown(u"saveerror"_s));
    QVERIFY(!fixture::isBusyPointer());
    const QStringList saved = proteinfixture::resultsLines(q.program);
    // The results file holds exactly the section as proteinQualitySection builds it from the
    // shared state.
    QCOMPARE(saved, proteinQualitySection(q.program.shared));
    QCOMPARE(saved.value(6), u"               50 g food one       100 g food two      mixture"_s);
    QCOMPARE(saved.value(8), u"               score = 0.50        score = 0.50        score = 0.75"_s);

    const QStringList printed = proteinfixture::printEverything(q.program);
    QCOMPARE(printed.mid(3, 21),
             proteinfixture::withAminoAcidHeadingBroken(proteinfixture::atColumn10(saved.mid(1, 20))));
}

void TestProtq::aSecondSaveAfterComingBackWritesTheSameFoods()
{
    Quality q;
    q.choose(1, 1);
    q.choose(2, 2);
    q.program.click(window::protq, u"printit"_s);
    q.revisit();
    // Coming back shows the print button again, so the section can be saved a second time.
    QVERIFY(q.isShown(u"printit"_s));
    q.program.click(window::protq, u"printit"_s);
    const QStringList saved = proteinfixture::resultsLines(q.program);
    QCOMPARE(saved.size(), 2 * 29);
    // Both saves write the same 29 lines, so the foods and scores outlast the window being
    // reopened.
    QCOMPARE(saved.mid(29), saved.mid(0, 29));
}

void TestProtq::aFullDiskIsToldInTheWindow()
{
    // Writing to /dev/full always fails with no space left, which needs a system that provides
    // that device.
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("this system has no /dev/full");
    Quality q;
    q.choose(1, 1);
    // The results file is pointed at /dev/full so the save fails when it writes.
    QVERIFY(q.program.shared.resultsFile.create(u"/dev/full"_s));
    q.program.click(window::protq, u"printit"_s);
    QVERIFY(q.isShown(u"saveerror"_s));
    // The message in the window names the file and carries the system's reason for the failed
    // write.
    QCOMPARE(proteinfixture::labelText(q.program, window::protq, u"saveerror"_s),
             u"These results for the printout could not be saved (/dev/full could not be written: No space left on "
             u"device)."_s);
}

QTEST_MAIN(TestProtq)
#include "test_protq.moc"
