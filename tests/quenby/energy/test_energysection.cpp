// SPDX-License-Identifier: GPL-3.0-or-later
#include "energyfixture.h"

#include "quenby/energy/energysection.h"
#include "quenby/mainwindow/printout.h"

#include "common/text/fieldreader.h"

#include "../../common/recordingprinter.h"

using namespace quenby;
using namespace Qt::StringLiterals;

namespace {

// Tests the energy balance section that the food-variation window saves for the printout. Window
// tests drive energy::Study through nine weeks and print, then compare the saved lines with
// resultsLines. The formatting tests fill a Shared record and read writeEnergyBalanceSection's
// LineBuffer. Other tests print the saved diary and energy sections together and show a failed
// save. savedSection is the one expected section for both the window test and the printout test.
const QString varyen = window::varyen;
const QString rule = QString(75, u'_');

// Nine weeks of the default person in kJ: starvation, 10 % under, five at the
// requirement, 50 % over and one more at the requirement.
const QStringList savedSection =
    QStringList {
        u" 4 "_s,
        rule,
        QString(),
        u"Energy balance studies for a man age 25 weighing 67.0 kg"_s,
        u"BMR = 7,102 kJ  : PAL = 1.20 x BMR "_s,
        rule,
        u" week        intake                weight"_s,
        u"    0        8,522 kJ     100 %    67.0 kg"_s,
        u"    1            0 kJ       0 %    65.0 kg"_s,
        u"    2        7,669 kJ      90 %    64.8 kg"_s,
        u"    3        8,522 kJ     100 %    64.8 kg"_s,
        u"    4        8,522 kJ     100 %    64.8 kg"_s,
        u"    5        8,522 kJ     100 %    64.8 kg"_s,
        u"    6        8,522 kJ     100 %    64.8 kg"_s,
        u"    7        8,522 kJ     100 %    64.8 kg"_s,
        u"    8       12,783 kJ     150 %    65.8 kg"_s,
        u"    9        8,522 kJ     100 %    65.8 kg"_s,
        rule,
    } +
    QStringList(12, QString());

// Takes the nine option numbers in the order of the weeks listed above savedSection. Command2
// takes each week, and anotherweek is clicked only when the window shows it, so the loop works
// whether or not it is offered.
void nineWeeks(energy::Study &study)
{
    for (int option : {7, 2, 1, 1, 1, 1, 1, 12, 1}) {
        study.option(varyen, u"Option%1"_s.arg(option));
        study.click(varyen, u"Command2"_s);
        if (study.shown(varyen, u"anotherweek"_s))
            study.click(varyen, u"anotherweek"_s);
    }
}

// One week row for rowsAreRightAligned; the weight is a common::Value so a row can give it as a
// number or as text such as "0.5".
struct Week {
    double intake;
    int percent;
    common::Value weight;
};

} // namespace

class TestEnergySection : public QObject {
    Q_OBJECT

private slots:
    void nineWeeksSavedFromTheWindow();
    void rowsAreRightAligned();
    void theWeightAsItIsHeld();
    void theEndPrintoutPrintsDiaryAndEnergySections();
    void aFullDiskIsToldAndNothingClaimsSuccess();
};

// After the save the print button is hidden, no failure shows and the busy pointer has been reset.
void TestEnergySection::nineWeeksSavedFromTheWindow()
{
    energy::Study study;
    study.toVaryen();
    nineWeeks(study);
    study.click(varyen, u"printit"_s);
    QCOMPARE(study.resultsLines(), savedSection);
    // The leading " 4 " line, the 20 lines the printout takes (indices 1 to 20) and 9 trailing
    // blanks.
    QCOMPARE(savedSection.size(), 1 + 20 + 9);
    QVERIFY(!study.shown(varyen, u"printit"_s));
    QVERIFY(!study.shown(varyen, u"savefailure"_s));
    QVERIFY(!fixture::isBusyPointer());
}

void TestEnergySection::rowsAreRightAligned()
{
    // No window is needed: writeEnergyBalanceSection reads only the Shared record, here set to
    // kcal.
    Shared shared;
    shared.person.energyunit = EnergyUnit::kcal;
    const Week weeks[] = {
        {9, 110, 9.5},    {55, 50, u"0.5"_s}, {100000, 150, 105.3},    {999, 99, u"100.0"_s}, {45678, 120, 10},
        {1000, 0, 99.94}, {0, 0, 0},          {99999, 130, u"10.0"_s}, {10, 100, 250},        {100, 1, u"64.3"_s},
    };
    for (int w = 0; w < 10; ++w) {
        shared.experiment.expttable.at(w, 1) = weeks[w].intake;
        shared.experiment.expttable.at(w, 2) = weeks[w].percent;
        shared.experiment.expttable.at(w, 3) = weeks[w].weight;
    }
    common::LineBuffer out;
    writeEnergyBalanceSection(out, shared);
    QCOMPARE(out.lines().mid(7, 10),
             (QStringList {
                 u"    0            9 kcal   110 %     9.5 kg"_s,
                 u"    1           55 kcal    50 %     .5 kg"_s,
                 u"    2      100,000 kcal   150 %   105.3 kg"_s,
                 u"    3          999 kcal    99 %   100.0 kg"_s,
                 u"    4       45,678 kcal   120 %    10.0 kg"_s,
                 u"    5        1,000 kcal     0 %    99.9 kg"_s,
                 u"    6            0 kcal     0 %     .0 kg"_s,
                 u"    7       99,999 kcal   130 %    10.0 kg"_s,
                 u"    8           10 kcal   100 %   250.0 kg"_s,
                 u"    9          100 kcal    1 %     64.3 kg"_s,
             }));
}

void TestEnergySection::theWeightAsItIsHeld()
{
    Shared shared;
    shared.person.persontype = PersonKind::girl;
    shared.person.age = 9;
    shared.person.bmr = 1697;
    shared.person.energyunit = EnergyUnit::kcal;
    shared.diary.pal = 1.55;
    // Unlike the default text "67.0", a number prints in the title with a space on each side.
    shared.person.weight = 31; // a number, as another experiment put back
    common::LineBuffer out;
    writeEnergyBalanceSection(out, shared);
    QCOMPARE(out.lines().value(3), u"Energy balance studies for a girl age 9 weighing  31  kg"_s);
    QCOMPARE(out.lines().value(4), u"BMR = 1,697 kcal  : PAL = 1.55 x BMR "_s);
    // Still 30 lines, the same as savedSection.
    QCOMPARE(out.lines().size(), 30);
}

void TestEnergySection::theEndPrintoutPrintsDiaryAndEnergySections()
{
    energy::Study study;
    study.toDiary();
    // The diary is printed first, so its 27-line section is saved ahead of the energy section;
    // govaryfood then opens the food-variation window.
    study.click(window::Activit, u"printit"_s);
    study.click(window::Activit, u"govaryfood"_s);
    nineWeeks(study);
    study.click(varyen, u"printit"_s);
    const QStringList saved = study.resultsLines();
    QCOMPARE(saved.size(), 27 + 30);
    QCOMPARE(saved.mid(27), savedSection);

    common::FieldReader reader(fixture::readFile(study.shared().txtpath), u"foodout.txt"_s);
    fixture::RecordingPrinter printer;
    // The saved file is printed for Ann into a printer that records each page as lines.
    printSavedResults(reader, PrintChoice::mealSummaries, u"Ann"_s, printer);
    QCOMPARE(printer.pages().size(), 1);
    QStringList expected;
    for (int i = 1; i <= 20; ++i)
        expected << QString(9, u' ') + saved[i];
    for (int i = 1; i <= 20; ++i)
        expected << QString(9, u' ') + savedSection[i];
    const QStringList page = printer.pages().first();
    QCOMPARE(page.mid(3, 40), expected);
    QCOMPARE(page.value(45), u"         End of printout for Ann"_s);
    // Three lines before the sections, 40 section lines, and the end line at index 45: 48 in all.
    QCOMPARE(page.size(), 3 + 40 + 5);
}

void TestEnergySection::aFullDiskIsToldAndNothingClaimsSuccess()
{
    // Writes to /dev/full fail with "No space left on device"; systems without it skip the test.
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("this system has no /dev/full");
    energy::Study study;
    study.toVaryen();
    nineWeeks(study);
    QVERIFY(study.shared().resultsFile.create(u"/dev/full"_s));
    study.click(varyen, u"printit"_s);
    // The failure shows the system's error text, the print button stays offered for another try,
    // and the busy pointer is off.
    QVERIFY(study.shown(varyen, u"savefailure"_s));
    QCOMPARE(study.label(varyen, u"savefailure"_s),
             u"These results for the printout could not be saved (/dev/full could not be written: No space left on "
             u"device)."_s);
    QVERIFY(study.shown(varyen, u"printit"_s));
    QVERIFY(!fixture::isBusyPointer());
}

QTEST_MAIN(TestEnergySection)
#include "test_energysection.moc"
