// SPDX-License-Identifier: GPL-3.0-or-later
#include "energyfixture.h"

#include "quenby/energy/diary.h"
#include "quenby/energy/diarysection.h"
#include "quenby/mainwindow/printout.h"

#include "common/text/fieldreader.h"

#include "../../common/recordingprinter.h"

using namespace quenby;
using namespace Qt::StringLiterals;

namespace {

const QString diary = window::Activit;
// Seventy-five underscores, the width of the rule lines that frame each section.
const QString rule = QString(75, u'_');

// The default person's diary in kJ, saved from the diary window.
const QStringList defaultSection =
    QStringList {
        u" 3 "_s,
        rule,
        QString(),
        u"Activity diary for a man age  25  : weight = 67.0 kg: height =  172  cm"_s,
        u"Body Mass Index (BMI) = 22.6 : Basal Metabolic Rate (BMR) = 7,102 kJ "_s,
        QString(),
        u"Rest and sedentary activities     24 h :  0 min at PAR 1.2     8,522 kJ "_s,
        u"Light work                         0 h :  0 min at PAR 1.65        0 kJ "_s,
        u"Moderate work                      0 h :  0 min at PAR 2.15        0 kJ "_s,
        u"Moderately heavy work              0 h :  0 min at PAR 2.9         0 kJ "_s,
        u"Heavy work / light exercise        0 h :  0 min at PAR 3.9         0 kJ "_s,
        u"Moderate exercise                  0 h :  0 min at PAR 5.2         0 kJ "_s,
        u"Vigorous exercise                  0 h :  0 min at PAR 6.95        0 kJ "_s,
        QString(),
        u"                   Total daily energy expenditure              8,522 kJ "_s,
        u"                   Physical Activity Level (PAL)              1.20 x BMR"_s,
        QString(),
        rule,
    } +
    QStringList(9, QString());

QStringList sectionOf(const Shared &shared)
{
    common::LineBuffer out;
    writeDiarySection(out, shared);
    return out.lines();
}

} // namespace

class TestDiarySection : public QObject {
    Q_OBJECT

private slots:
    void theDefaultDiarySavedFromTheWindow();
    void classLines_data();
    void classLines();
    void energyColumns_data();
    void energyColumns();
    void anEnergyStandsAsItIsShown();
    void inKcalThePalStandsOneColumnFurther();
    void aWeightStoredByOkIsWrittenAsANumber();
    void eachSaveAppendsOneSectionAndHidesTheButton();
    void theEndPrintoutPrintsTheSection();
    void aFullDiskIsToldAndNothingClaimsSuccess();
};

void TestDiarySection::theDefaultDiarySavedFromTheWindow()
{
    energy::Study study;
    study.toDiary();
    // Saving appends the section to the results file and then hides the save button. No failure
    // label is shown, and the busy pointer is gone by the end.
    study.click(diary, u"printit"_s);
    // The figures follow from the BMR: 7101.76 kJ shows as 7,102, and 24 h at PAR 1.2 is 8,522.1,
    // shown as 8,522 with a PAL of 1.20.
    QCOMPARE(study.resultsLines(), defaultSection);
    // A section is 18 lines, ending in a rule, followed by nine empty lines, 27 in all. That is
    // the stride later tests use to find the second and third sections.
    QCOMPARE(defaultSection.size(), 27);
    QVERIFY(!study.shown(diary, u"printit"_s));
    QVERIFY(!study.shown(diary, u"savefailure"_s));
    QVERIFY(!fixture::isBusyPointer());
}

void TestDiarySection::classLines_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<double>("energy");
    QTest::addColumn<QString>("line");
    QTest::newRow("two-digit hours and minutes")
        << 1 << 21 << 25 << 7700.0 << u"Rest and sedentary activities     21 h : 25 min at PAR 1.2     7,700 kJ "_s;
    QTest::newRow("hundreds") << 2 << 1 << 20 << 488.0
                              << u"Light work                         1 h : 20 min at PAR 1.65      488 kJ "_s;
    QTest::newRow("ten thousand and more")
        << 4 << 10 << 0 << 12345.0 << u"Moderately heavy work             10 h :  0 min at PAR 2.9    12,345 kJ "_s;
    // From 100,000 the figure starts at the same column as 10,000 (see energyColumns), so it ends
    // one column further right.
    QTest::newRow("a hundred thousand ends a column further")
        << 7 << 9 << 55 << 123456.0 << u"Vigorous exercise                  9 h : 55 min at PAR 6.95   123,456 kJ "_s;
    // diaryEnergyColumn gives a negative energy column 0, so it is not padded out to the right
    // edge and follows the PAR after two spaces.
    QTest::newRow("negative: no tab") << 5 << 2 << 0 << -12.0
                                      << u"Heavy work / light exercise        2 h :  0 min at PAR 3.9  -12 kJ "_s;
}

void TestDiarySection::classLines()
{
    QFETCH(int, k);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(double, energy);
    QFETCH(QString, line);
    Shared shared;
    shared.person.energyunit = EnergyUnit::kJ;
    shared.diary.acthours[std::size_t(k)] = hours;
    shared.diary.actmins[std::size_t(k)] = minutes;
    shared.diary.actenergy[std::size_t(k)] = energy;
    // value() gives an empty string past the end, so a short section fails the comparison instead
    // of reading out of range.
    QCOMPARE(sectionOf(shared).value(5 + k), line);
}

void TestDiarySection::energyColumns_data()
{
    QTest::addColumn<double>("energy");
    QTest::addColumn<int>("column");
    // The start column drops by one for each extra digit and by two at 1,000, where the comma adds
    // a character. From 10,000 it stays at 63, and a negative value gives 0.
    QTest::newRow("0") << 0.0 << 68;
    QTest::newRow("9") << 9.0 << 68;
    QTest::newRow("10") << 10.0 << 67;
    QTest::newRow("99") << 99.0 << 67;
    QTest::newRow("100") << 100.0 << 66;
    QTest::newRow("999") << 999.0 << 66;
    QTest::newRow("1,000") << 1000.0 << 64;
    QTest::newRow("9,999") << 9999.0 << 64;
    QTest::newRow("10,000") << 10000.0 << 63;
    QTest::newRow("100,000") << 100000.0 << 63;
    QTest::newRow("-1") << -1.0 << 0;
}

void TestDiarySection::energyColumns()
{
    QFETCH(double, energy);
    QFETCH(int, column);
    QCOMPARE(diaryEnergyColumn(energy), column);
}

void TestDiarySection::anEnergyStandsAsItIsShown()
{
    // 8 minutes at PAR 1.2 of 1 kJ a minute: 9.6 kJ, shown as 10 and so aligned as 10.
    Shared shared;
    shared.person.bmr = 1440;
    shared.diary.bmrperminute = 1;
    shared.diary.actmins[1] = 8;
    // updateDiaryResults works the class energies out from the minutes: 8 × 1 × 1.2 = 9.6 kJ.
    updateDiaryResults(shared.diary, shared.person.bmr);
    const QString line = sectionOf(shared).value(6);
    // Overwriting the energy with the 10 it is shown as must not move anything. The column follows
    // the rounded figure; 9.6 taken as it is would start at column 68, not 67.
    shared.diary.actenergy[1] = 10;
    QCOMPARE(line, sectionOf(shared).value(6));
    QVERIFY(line.endsWith(u"PAR 1.2        10 kJ "_s));
}

void TestDiarySection::inKcalThePalStandsOneColumnFurther()
{
    energy::Study study;
    study.toDiary(u"usekcal"_s);
    study.enterTime(7, 20, 4, 0);
    study.click(diary, u"printit"_s);
    const QStringList lines = study.resultsLines();
    // In kcal, the BMR of 7101.76 / 4.186 = 1696.55 shows as 1,697. Twenty-four hours of vigorous
    // exercise at 6.95 gives 11,791, and the PAL line carries one more leading space.
    QCOMPARE(lines.value(4), u"Body Mass Index (BMI) = 22.6 : Basal Metabolic Rate (BMR) = 1,697 kcal "_s);
    QCOMPARE(lines.value(6), u"Rest and sedentary activities      0 h :  0 min at PAR 1.2         0 kcal "_s);
    QCOMPARE(lines.value(12), u"Vigorous exercise                 24 h :  0 min at PAR 6.95   11,791 kcal "_s);
    QCOMPARE(lines.value(14), u"                   Total daily energy expenditure             11,791 kcal "_s);
    QCOMPARE(lines.value(15), u"                   Physical Activity Level (PAL)               6.95 x BMR"_s);
}

void TestDiarySection::aWeightStoredByOkIsWrittenAsANumber()
{
    energy::Study study;
    // After the person window's OK, the weight is held as a plain number, so the heading prints it
    // padded as " 67 " rather than the masked "67.0".
    study.toDiaryAfterOk();
    study.click(diary, u"printit"_s);
    QCOMPARE(study.resultsLines().value(3),
             u"Activity diary for a man age  25  : weight =  67  kg: height =  172  cm"_s);
}

void TestDiarySection::eachSaveAppendsOneSectionAndHidesTheButton()
{
    energy::Study study;
    study.toDiary();
    study.click(diary, u"printit"_s);
    QVERIFY(!study.shown(diary, u"printit"_s));
    // Closing an examples box offers the button again; saving again with nothing changed
    // appends the same section again.
    study.click(diary, u"parex3"_s);
    study.click(diary, u"Command3"_s);
    study.click(diary, u"printit"_s);
    // Nothing is replaced: each save adds one whole section to the end of the results file.
    QCOMPARE(study.resultsLines(), defaultSection + defaultSection);

    // An accepted entry offers it too, and the next section tells the new diary.
    study.enterTime(3, 0, 2, 30);
    QVERIFY(study.shown(diary, u"printit"_s));
    study.click(diary, u"printit"_s);
    // Two earlier sections of 27 lines put the third at index 54. Rest for 21 h 30 min is 1290
    // minutes × 1.2 × 7101.76 / 1440 = 7,634.4, and moderate work for 150 minutes at 2.15 comes to
    // 1,590.
    const QStringList third = study.resultsLines().mid(54);
    QCOMPARE(third.size(), 27);
    QCOMPARE(third.value(6), u"Rest and sedentary activities     21 h : 30 min at PAR 1.2     7,634 kJ "_s);
    QCOMPARE(third.value(8), u"Moderate work                      2 h : 30 min at PAR 2.15    1,590 kJ "_s);
}

void TestDiarySection::theEndPrintoutPrintsTheSection()
{
    energy::Study study;
    study.toDiary();
    study.click(diary, u"printit"_s);
    study.enterTime(2, 0, 8, 0);
    study.click(diary, u"printit"_s);
    const QStringList saved = study.resultsLines();

    // The saved file is read back through a FieldReader labelled "foodout.txt" and printed to a
    // recorder that keeps each page as a list of lines.
    common::FieldReader reader(fixture::readFile(study.shared().txtpath), u"foodout.txt"_s);
    fixture::RecordingPrinter printer;
    printSavedResults(reader, PrintChoice::all, u"Ann"_s, printer);
    QCOMPARE(printer.pages().size(), 1);
    QStringList expected;
    for (int section = 0; section < 2; ++section)
        for (int i = 1; i <= 20; ++i)
            expected << QString(9, u' ') + saved[27 * section + i];
    const QStringList page = printer.pages().first();
    QCOMPARE(page.mid(3, 40), expected);
    // The printout closes with two empty lines, the end line naming the person, another empty line
    // and an indented rule.
    QCOMPARE(page.mid(43),
             (QStringList {QString(), QString(), u"         End of printout for Ann"_s, QString(),
                           QString(9, u' ') + rule}));
}

void TestDiarySection::aFullDiskIsToldAndNothingClaimsSuccess()
{
    // /dev/full can be opened, but every write to it fails with "No space left on device". Where
    // it does not exist, the test is skipped.
    if (!QFile::exists(u"/dev/full"_s))
        QSKIP("this system has no /dev/full");
    energy::Study study;
    study.toDiary();
    // The results file is pointed at /dev/full before the first save, so that save fails.
    QVERIFY(study.shared().resultsFile.create(u"/dev/full"_s));
    study.click(diary, u"printit"_s);
    QVERIFY(study.shown(diary, u"savefailure"_s));
    QCOMPARE(study.label(diary, u"savefailure"_s),
             u"The diary for the printout could not be saved (/dev/full could not be written: No space left on "
             u"device)."_s);
    // After a failure, the save button stays offered so the user can try again.
    QVERIFY(study.shown(diary, u"printit"_s));
    QVERIFY(!fixture::isBusyPointer());
    // A second try says so again and writes nothing more.
    study.click(diary, u"printit"_s);
    // Once a write has failed, later saves write nothing at all, and the message says so while
    // repeating the first error.
    QCOMPARE(study.label(diary, u"savefailure"_s),
             u"The diary for the printout could not be saved (an earlier write failed, so nothing more is added: "
             u"/dev/full could not be written: No space left on device)."_s);
    QVERIFY(study.shown(diary, u"printit"_s));
}

QTEST_MAIN(TestDiarySection)
#include "test_diarysection.moc"
