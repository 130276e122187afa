// SPDX-License-Identifier: GPL-3.0-or-later
#include "energyfixture.h"

#include "quenby/energy/activit.h"
#include "quenby/energy/diary.h"

#include "common/ui/look.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>

#include <numbers>

using namespace quenby;
using namespace Qt::StringLiterals;
using common::Primitive;

namespace {

// Every control lookup below names this window, the activity diary.
const QString diary = window::Activit;
// Arc angles in the drawing are in radians, so expected angles are built from pi.
constexpr double pi = std::numbers::pi;

// Reads the seven time labels, class 1 (rest) first through class 7. Class k's time is in Label(k
// + 7), so Label8 to Label14. A missing label yields the fixture's "<no label …>" text, which
// fails the comparison instead of crashing.
QStringList timeLabels(const energy::Study &study)
{
    QStringList times;
    for (int k = 1; k <= 7; ++k)
        times << study.label(diary, u"Label%1"_s.arg(k + 7));
    return times;
}

// Reads class k's energy from Label(k + 15), so Label16 to Label22, in class order.
QStringList energyLabels(const energy::Study &study)
{
    QStringList energies;
    for (int k = 1; k <= 7; ++k)
        energies << study.label(diary, u"Label%1"_s.arg(k + 15));
    return energies;
}

// The row highlight and the examples box colour are set through the palette's Window role, so
// reading that role shows what the diary chose.
QColor backColour(const energy::Study &study, const QString &name)
{
    return study.control(diary, name)->palette().color(QPalette::Window);
}

// Reads the WindowText role, which the examples box uses for its caption colour.
QColor textColour(const energy::Study &study, const QString &name)
{
    return study.control(diary, name)->palette().color(QPalette::WindowText);
}

// Only classes 2 to 7 have an "enter time" button. Rest has none (theDefaultDiaryInKj checks that
// tim1 does not exist) and takes what is left of the day. Returns true only when all six buttons
// are visible.
bool entryButtonsShown(const energy::Study &study)
{
    for (int k = 2; k <= 7; ++k)
        if (!study.shown(diary, u"tim%1"_s.arg(k)))
            return false;
    return true;
}

// Checks Label24 to Label29, the totals and PAL block. Each must match the flag, so passing false
// means every one is hidden, not merely that some are.
bool resultLabelsShown(const energy::Study &study, bool shown)
{
    for (int n = 24; n <= 29; ++n)
        if (study.shown(diary, u"Label%1"_s.arg(n)) != shown)
            return false;
    return true;
}

// Keeps the drawing order, so an index into the result still follows the order in which the pie
// was painted.
std::vector<Primitive> ofKind(const std::vector<Primitive> &drawing, Primitive::Kind kind)
{
    std::vector<Primitive> result;
    for (const Primitive &p : drawing)
        if (p.kind == kind)
            result.push_back(p);
    return result;
}

// Returns the picture box's primitive list for the pie, Picture1. It is empty until a time has
// been accepted.
const std::vector<Primitive> &pie(const energy::Study &study)
{
    return study.control<common::PictureBox>(diary, u"Picture1"_s)->drawing();
}

// A time entry: class, tens and units of hours, minutes.
struct Entry {
    int k;
    int tens;
    // Hours are tens plus units, so {2, 20, 4, 0} is 24 h of class 2. timeEntries checks acthours
    // against that sum.
    int units;
    int minutes;
};

} // namespace

// QTest data columns and QFETCH need a registered metatype, so without this the entries column
// will not compile.
Q_DECLARE_METATYPE(QList<Entry>)

class TestActivit : public QObject {
    Q_OBJECT

private slots:
    void theDefaultDiaryInKj();
    void theDiaryInKcal();
    void theEntryPanel();
    // Qt Test calls each *_data slot first and then runs the matching test once per row it adds.
    void timeEntries_data();
    void timeEntries();
    void energiesTotalAndPalAfterAnEntry();
    void aWholeDayOfOneClassIsOneDisc();
    void sectorsInWholeDegreesWithEmptyOnesSkipped();
    void examples_data();
    void examples();
    void examplesOpenedDuringAnEntryGiveItUp();
    void aSecondVisitStartsFromTheRoundedBmr();
    void aBmrThatRoundsToZeroHasNoPal();
    void theDiaryRoundsTheBmrAsItShowsIt_data();
    void theDiaryRoundsTheBmrAsItShowsIt();
    void waysOut_data();
    void waysOut();
};

// Follows the default path, main window to person to diary in kJ, and checks the diary before any
// time is entered.
void TestActivit::theDefaultDiaryInKj()
{
    energy::Study study;
    study.toDiary();
    // Reaching the diary leaves it as the only visible window. The main and person windows are
    // hidden.
    QCOMPARE(fixture::visibleNames(study.windows()), QStringList {diary});
    QCOMPARE(study.windows().find(diary)->windowTitle(), u"Quenby: Activity diary"_s);
    QCOMPARE(study.label(diary, u"Label23"_s),
             u"Activity diary for a man age 25 :  wt = 67.0 kg :  ht = 172 cm  :  BMR = 7,102 kJ "_s);
    // The diary goes on with the BMR it shows.
    QCOMPARE(study.shared().person.bmr, common::Value(7102));
    // On this first visit the per-minute rate still comes from the unrounded 7101.76.
    // aSecondVisitStartsFromTheRoundedBmr shows the rate switching to 7102 / 1440 on the next
    // visit.
    QCOMPARE(study.shared().diary.bmrperminute, 7101.76 / 1440);

    // Each class label is its name, a line break, the PAR wording, and its range, for k from 1 to
    // 7.
    const QStringList names {u"Rest"_s,
                             u"Light work"_s,
                             u"Moderate work"_s,
                             u"Moderately heavy work"_s,
                             u"Heavy work or light exercise"_s,
                             u"Moderate exercise"_s,
                             u"Vigorous exercise"_s};
    const QStringList ranges {u"1.0 - 1.4"_s, u"1.5 - 1.8"_s, u"1.9 - 2.4"_s, u"2.5 - 3.3"_s,
                              u"3.4 - 4.4"_s, u"4.5 - 5.9"_s, u"6.0 - 7.9"_s};
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(study.label(diary, u"Label%1"_s.arg(k)), names[k - 1] + u"\nActivities at  PAR  "_s + ranges[k - 1]);

    // With nothing entered, rest holds the whole day and classes 2 to 7 hold nothing.
    QCOMPARE(timeLabels(study), (QStringList {u"24 h : 0 min"_s} << QStringList(6, u"0 h : 0 min"_s)));
    // All 24 h are rest at factor 1.2: 1.2 × 7101.76 = 8522.11, shown as 8,522.
    QCOMPARE(energyLabels(study), (QStringList {u"8,522 kJ "_s} << QStringList(6, u"0 kJ "_s)));
    QCOMPARE(study.label(diary, u"Label25"_s), u"Total daily energy expenditure "_s);
    QCOMPARE(study.label(diary, u"Label24"_s), u"8,522 kJ "_s);
    QCOMPARE(study.label(diary, u"Label27"_s), u"Physical Activity Level (PAL)"_s);
    // The day is all rest, so the average PAR over the day is rest's 1.2.
    QCOMPARE(study.label(diary, u"Label28"_s), u"1.20 x BMR"_s);
    // actenergy is indexed by class number, so index 1 is rest and index 7 is vigorous exercise.
    QCOMPARE(study.shared().diary.actenergy[1], 8522.0);
    QCOMPARE(study.shared().diary.actenergy[7], 0.0);
    QCOMPARE(study.shared().diary.totalenergy, 8522.0);
    QCOMPARE(study.shared().diary.pal, common::Value(1.2));

    // Picture11 holds the key to the abbreviations: a blank first line, then one line each for
    // BMR, PAR and PAL.
    QCOMPARE(
        study.lines(diary, u"Picture11"_s),
        (QStringList {
            QString(),
            u"  BMR = Basal Metabolic Rate = the energy cost of maintaining the body, with no physical activity"_s,
            u"  PAR = Physical Activity Ratio = the energy cost of physical activity, expressed as a multiple of BMR"_s,
            u"  PAL = Physical Activity Level = the overall average of PAR through the day, expressed as a multiple of BMR"_s}));
    // No pie is drawn until an entry is accepted.
    QVERIFY(pie(study).empty());

    for (const QString &name : {u"Label23"_s, u"Picture1"_s, u"Picture11"_s, u"govaryfood"_s, u"printit"_s, u"gomain"_s,
                                u"parex1"_s, u"parex7"_s, u"Shape3"_s, u"Shape9"_s})
        QVERIFY2(study.shown(diary, name), qPrintable(name));
    // Each class's legend square, in the colour of its sector of the pie.
    const QColor legend[] = {common::colour::white,  common::colour::cyan,    common::colour::green,
                             common::colour::yellow, common::colour::magenta, common::colour::blue,
                             common::colour::red};
    // The legend squares are Shape3 to Shape9, that is k + 2. The colour is sampled from the
    // grabbed image, so the test checks what is actually painted, not just a palette setting.
    for (int k = 1; k <= 7; ++k) {
        QWidget *square = study.control(diary, u"Shape%1"_s.arg(k + 2));
        QCOMPARE(square->grab().toImage().pixelColor(square->rect().center()), legend[k - 1]);
    }
    QVERIFY(entryButtonsShown(study));
    QVERIFY(resultLabelsShown(study, true));
    // control() returns null for a name that does not exist, so this confirms rest has no entry
    // button.
    QVERIFY(!study.control(diary, u"tim1"_s));
    // At the start, the entry panel, both refusal boxes, the examples caption and its OK, and the
    // example pictures are all hidden.
    for (const QString &name : {u"Frame1"_s, u"Picture2"_s, u"Picture3"_s, u"Label15"_s, u"Command3"_s, u"Picture4"_s,
                                u"Picture10"_s, u"savefailure"_s})
        QVERIFY2(!study.shown(diary, name), qPrintable(name));
    QCOMPARE(study.control<QPushButton>(diary, u"govaryfood"_s)->text(), u"Vary food intake"_s);
    QCOMPARE(study.control<QPushButton>(diary, u"printit"_s)->text(), u"Save to print"_s);
    QCOMPARE(study.control<QPushButton>(diary, u"gomain"_s)->text(), u"Back to main menu"_s);
    QCOMPARE(study.control<QPushButton>(diary, u"parex4"_s)->text(), u"examples"_s);
    QCOMPARE(study.control<QPushButton>(diary, u"tim4"_s)->text(), u"enter time"_s);
    // Loading the diary must not leave the busy pointer showing.
    QVERIFY(!fixture::isBusyPointer());
}

// Same path as theDefaultDiaryInKj but in kcal: 1.2 × 1696.55 = 2035.9, shown as 2,036. The PAL is
// a ratio, so it does not change with the unit.
void TestActivit::theDiaryInKcal()
{
    energy::Study study;
    study.toDiary(u"usekcal"_s);
    QCOMPARE(study.label(diary, u"Label23"_s),
             u"Activity diary for a man age 25 :  wt = 67.0 kg :  ht = 172 cm  :  BMR = 1,697 kcal "_s);
    QCOMPARE(energyLabels(study).first(), u"2,036 kcal "_s);
    QCOMPARE(study.label(diary, u"Label24"_s), u"2,036 kcal "_s);
    QCOMPARE(study.label(diary, u"Label28"_s), u"1.20 x BMR"_s);
}

void TestActivit::theEntryPanel()
{
    energy::Study study;
    study.toDiary();
    // Opens the entry panel for class 4, moderately heavy work.
    study.click(diary, u"tim4"_s);
    QVERIFY(study.shown(diary, u"Frame1"_s));
    QCOMPARE(study.control<QGroupBox>(diary, u"Frame1"_s)->title(), u"Enter the time spent in this type of activity"_s);
    QCOMPARE(study.control<QGroupBox>(diary, u"Frame3"_s)->title(), u"minutes"_s);
    // While a time is being entered, every entry button and the way to the energy balance are
    // hidden. Only the way back to the main menu stays.
    QVERIFY(!entryButtonsShown(study));
    QVERIFY(!study.shown(diary, u"govaryfood"_s));
    QVERIFY(study.shown(diary, u"gomain"_s));
    QVERIFY(resultLabelsShown(study, true));
    // The row being entered is highlighted in yellow.
    QCOMPARE(backColour(study, u"Label4"_s), common::colour::yellow);
    // Label11 is class 4's time label (4 + 7), highlighted along with its name, Label4.
    QCOMPARE(backColour(study, u"Label11"_s), common::colour::yellow);
    QCOMPARE(backColour(study, u"Label3"_s), common::colour::white);

    QStringList captions;
    QStringList checked;
    // The options are grouped as: Option1 to 3 for tens of hours, Option4 to 13 for units,
    // Option14 to 25 for minutes 0 to 55, and Option26 as a second 45.
    for (int n = 1; n <= 26; ++n) {
        auto *option = study.control<QRadioButton>(diary, u"Option%1"_s.arg(n));
        captions << option->text();
        if (option->isChecked())
            checked << option->objectName();
    }
    QCOMPARE(captions,
             (QStringList {u"00 h"_s, u"10 h"_s, u"20 h"_s, u"0 h"_s, u"1 h"_s, u"2 h"_s, u"3 h"_s, u"4 h"_s, u"5 h"_s,
                           u"6 h"_s,  u"7 h"_s,  u"8 h"_s,  u"9 h"_s, u"0"_s,   u"5"_s,   u"10"_s,  u"15"_s,  u"20"_s,
                           u"25"_s,   u"30"_s,   u"35"_s,   u"40"_s,  u"45"_s,  u"50"_s,  u"55"_s,  u"45"_s}));
    // The panel opens with 00 h, 0 h and 0 minutes selected.
    QCOMPARE(checked, (QStringList {u"Option1"_s, u"Option4"_s, u"Option14"_s}));
    // The second "45" lies beyond the edge of the minutes.
    QWidget *minutes = study.control(diary, u"Frame3"_s);
    // A child's geometry is in the frame's own coordinates, so comparing it with the frame's
    // rect() tells whether it lies inside the visible area. This is why Study::minuteOption picks
    // Option26 for 45 minutes.
    QVERIFY(!minutes->rect().intersects(study.control(diary, u"Option23"_s)->geometry()));
    QVERIFY(minutes->rect().contains(study.control(diary, u"Option26"_s)->geometry()));
}

void TestActivit::timeEntries_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QString>("refusal"); // the box shown, or empty when accepted
    // Counts emissions of Activit::beeped across all the row's entries.
    QTest::addColumn<int>("beeps");
    // The seven time labels expected once the entries and any refusal are done.
    QTest::addColumn<QStringList>("times");

    const QString zero = u"0 h : 0 min"_s;
    // Class 2 takes 20 + 4 hours, the whole day, which leaves rest at zero.
    QTest::newRow("a whole day of light work") << QList<Entry> {{2, 20, 4, 0}} << QString() << 0
                                               << (QStringList {zero, u"24 h : 0 min"_s} << QStringList(5, zero));
    // A single entry over 24 h is refused with Picture2 and no beep, and the times stay as they
    // were.
    QTest::newRow("24 h 5 min is refused silently") << QList<Entry> {{2, 20, 4, 5}} << u"Picture2"_s << 0
                                                    << (QStringList {u"24 h : 0 min"_s} << QStringList(6, zero));
    // 29 h 55 min, the largest time the panel can enter, takes the same silent refusal.
    QTest::newRow("29 h 55 min is refused silently") << QList<Entry> {{5, 20, 9, 55}} << u"Picture2"_s << 0
                                                     << (QStringList {u"24 h : 0 min"_s} << QStringList(6, zero));
    // Class 2's 20 h is accepted and leaves rest 4 h. Class 3's 5 h would bring the day to 25 h,
    // so it is refused with Picture3 and one beep.
    QTest::newRow("a day overfilled is refused with a beep")
        << QList<Entry> {{2, 20, 0, 0}, {3, 0, 5, 0}} << u"Picture3"_s << 1
        << (QStringList {u"4 h : 0 min"_s, u"20 h : 0 min"_s} << QStringList(5, zero));
    // The second entry for class 2 replaces the 10 h instead of adding to it, so rest becomes 24 −
    // 2 = 22 h rather than 12.
    QTest::newRow("re-entering a class replaces its time")
        << QList<Entry> {{2, 10, 0, 0}, {2, 0, 2, 0}} << QString() << 0
        << (QStringList {u"22 h : 0 min"_s, u"2 h : 0 min"_s} << QStringList(5, zero));
    // Rest is 24 h − 1 h 20 − 1 h 15 = 21 h 25 min.
    QTest::newRow("rest takes the odd minutes")
        << QList<Entry> {{2, 0, 1, 20}, {7, 0, 1, 15}} << QString() << 0
        << (QStringList {u"21 h : 25 min"_s, u"1 h : 20 min"_s, zero, zero, zero, zero, u"1 h : 15 min"_s});
    // 12 h + 12 h is exactly 24 h, which is accepted and leaves rest at zero.
    QTest::newRow("classes 2 to 7 filling the day exactly")
        << QList<Entry> {{2, 10, 2, 0}, {7, 10, 2, 0}} << QString() << 0
        << (QStringList {zero, u"12 h : 0 min"_s, zero, zero, zero, zero, u"12 h : 0 min"_s});
    // 12 h + 12 h 5 min is 24 h 5 min, five minutes over, so it is refused with a beep.
    QTest::newRow("over by five minutes")
        << QList<Entry> {{2, 10, 2, 0}, {6, 10, 2, 5}} << u"Picture3"_s << 1
        << (QStringList {u"12 h : 0 min"_s, u"12 h : 0 min"_s} << QStringList(5, zero));
}

void TestActivit::timeEntries()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, refusal);
    QFETCH(int, beeps);
    QFETCH(QStringList, times);

    energy::Study study;
    study.toDiary();
    // Beeps are observed through the window's beeped signal rather than through sound.
    QSignalSpy beeped(study.windows().find<Activit>(diary), &Activit::beeped);
    for (const Entry &entry : entries)
        study.enterTime(entry.k, entry.tens, entry.units, entry.minutes);

    // The last entry is the one accepted or refused. An accepted row returns to white, while a
    // refused row keeps its yellow highlight.
    const Entry &last = entries.last();
    QCOMPARE(beeped.count(), beeps);
    QCOMPARE(timeLabels(study), times);
    QVERIFY(!study.shown(diary, u"Frame1"_s));
    QCOMPARE(study.shown(diary, u"Picture2"_s), refusal == u"Picture2");
    QCOMPARE(study.shown(diary, u"Picture3"_s), refusal == u"Picture3");
    const QColor rowColour = refusal.isEmpty() ? common::colour::white : common::colour::yellow;
    QCOMPARE(backColour(study, u"Label%1"_s.arg(last.k)), rowColour);
    QCOMPARE(backColour(study, u"Label%1"_s.arg(last.k + 7)), rowColour);
    QCOMPARE(entryButtonsShown(study), refusal.isEmpty());
    QCOMPARE(study.shown(diary, u"govaryfood"_s), refusal.isEmpty());

    if (refusal.isEmpty()) {
        // acthours and actmins are indexed by class. Hours are stored as tens plus units, for
        // example {7, 0, 1, 15} gives 1 and 15.
        QCOMPARE(study.shared().diary.acthours[std::size_t(last.k)], last.tens + last.units);
        QCOMPARE(study.shared().diary.actmins[std::size_t(last.k)], last.minutes);
        QVERIFY(study.shown(diary, u"printit"_s));
        // An accepted entry draws the pie at once.
        QVERIFY(!pie(study).empty());
        return;
    }
    // Both refusal boxes carry the same single line of text.
    QCOMPARE(study.lines(diary, refusal), QStringList {u"There are only 24 hours in a day"_s});
    // The box's "OK" brings back the entry buttons.
    study.click(diary, refusal == u"Picture2" ? u"Command2"_s : u"Command1"_s);
    QVERIFY(!study.shown(diary, refusal));
    QVERIFY(entryButtonsShown(study));
    // Dismissing the box leaves the times as they were before the refused entry.
    QCOMPARE(timeLabels(study), times);
}

void TestActivit::energiesTotalAndPalAfterAnEntry()
{
    energy::Study study;
    study.toDiary();
    study.enterTime(7, 0, 2, 0);
    // 6.95 × 7101.76 / 1440 × 120 and 1.2 × 7101.76 / 1440 × 1320; the total is rounded
    // from the unrounded energies.
    QCOMPARE(
        energyLabels(study),
        (QStringList {u"7,812 kJ "_s, u"0 kJ "_s, u"0 kJ "_s, u"0 kJ "_s, u"0 kJ "_s, u"0 kJ "_s, u"4,113 kJ "_s}));
    // The average PAR is (1.2 × 1320 + 6.95 × 120) / 1440 = 2418 / 1440 = 1.679, shown as 1.68.
    QCOMPARE(study.label(diary, u"Label24"_s), u"11,925 kJ "_s);
    QCOMPARE(study.label(diary, u"Label28"_s), u"1.68 x BMR"_s);
    QCOMPARE(study.shared().diary.actenergy[7], 4113.0);
    QCOMPARE(study.shared().diary.totalenergy, 11925.0);
    QCOMPARE(study.shared().diary.pal, common::Value(1.68));
}

void TestActivit::aWholeDayOfOneClassIsOneDisc()
{
    energy::Study study;
    study.toDiary();
    study.enterTime(2, 20, 4, 0);
    const std::vector<Primitive> &drawing = pie(study);
    // The drawing has 120 rings, each an arc plus a line, then an outline arc, its line, and a
    // closing circle: 243 primitives.
    QCOMPARE(drawing.size(), std::size_t(120 * 2 + 2 + 1));
    const QColor cyan = common::colour::cyan;
    const QPointF centre(800, 800);
    for (int i = 0; i < 120; ++i) {
        // Ring radii step by 5 from 1 to 596, just inside the 600 outline.
        const double r = 1 + 5 * i;
        // Within each ring, the arc comes first and is followed by its line.
        const Primitive &arc = drawing[std::size_t(2 * i)];
        QCOMPARE(arc.kind, Primitive::Kind::Arc);
        QCOMPARE(arc.color, cyan);
        QCOMPARE(arc.a, centre);
        QCOMPARE(arc.radius, r);
        QCOMPARE(arc.startAngle, 0.0);
        QCOMPARE(arc.endAngle, 2 * pi);
        // Only the end line: none is drawn at angle 0.
        const Primitive &line = drawing[std::size_t(2 * i + 1)];
        QCOMPARE(line.kind, Primitive::Kind::Line);
        QCOMPARE(line.color, cyan);
        QCOMPARE(line.a, centre);
        // The end line sits at angle 2π, which points along the positive x axis, the same as angle
        // 0.
        QCOMPARE(line.b, QPointF(800 + r, 800));
    }
    // The black outline follows the filled rings: an arc and line at radius 600, then a full
    // circle.
    const Primitive &outline = drawing[240];
    QCOMPARE(outline.kind, Primitive::Kind::Arc);
    QCOMPARE(outline.color, QColor(Qt::black));
    QCOMPARE(outline.radius, 600.0);
    QCOMPARE(outline.endAngle, 2 * pi);
    QCOMPARE(drawing[241].kind, Primitive::Kind::Line);
    QCOMPARE(drawing[241].color, QColor(Qt::black));
    QCOMPARE(drawing[241].b, QPointF(1400, 800));
    QCOMPARE(drawing[242].kind, Primitive::Kind::Circle);
    QCOMPARE(drawing[242].radius, 600.0);
    QCOMPARE(drawing[242].color, QColor(Qt::black));

    // The next entry clears the pie first.
    study.enterTime(2, 0, 0, 0);
    QCOMPARE(pie(study).size(), std::size_t(120 * 2 + 2 + 1));
    QCOMPARE(pie(study).front().color, common::colour::white);
}

void TestActivit::sectorsInWholeDegreesWithEmptyOnesSkipped()
{
    energy::Study study;
    study.toDiary();
    study.enterTime(2, 0, 6, 0); // 90 degrees
    study.enterTime(3, 0, 0, 5); // 1.25, drawn as 1 degree
    study.enterTime(7, 0, 1, 30); // 22.5, drawn as 22 degrees
    // Rest: 24 h less 7 h 35 min is 985 minutes, 246.25 degrees, drawn as 246; classes 4
    // to 6 have no time and no sector.
    const double rad = pi / 180;
    const std::vector<Primitive> arcs = ofKind(pie(study), Primitive::Kind::Arc);
    // Each of the four sectors gets 120 ring arcs plus one outline arc.
    QCOMPARE(arcs.size(), std::size_t(121 * 4));
    struct Sector {
        QColor colour;
        double start;
        double end;
    };
    // The sectors run from 0 in class order, each starting where the last ended, in whole degrees.
    // Truncation drops .25 + .25 + .5 = 1 degree, so they end at 359, not 360.
    const Sector sectors[] = {{common::colour::white, 0, 246 * rad},
                              {common::colour::cyan, 246 * rad, 336 * rad},
                              {common::colour::green, 336 * rad, 337 * rad},
                              {common::colour::red, 337 * rad, 359 * rad}};
    // Arcs are grouped by ring: the first four are ring 0 (radius 1) for each sector, the next
    // four are ring 1 (radius 6), and the outline arcs start at index 480.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(arcs[std::size_t(i)].color, sectors[i].colour);
        QCOMPARE(arcs[std::size_t(i)].radius, 1.0);
        QCOMPARE(arcs[std::size_t(i)].startAngle, sectors[i].start);
        QCOMPARE(arcs[std::size_t(i)].endAngle, sectors[i].end);
        QCOMPARE(arcs[std::size_t(4 + i)].radius, 6.0);
        // The outlines at the outer radius, in black, after the filling.
        const Primitive &outline = arcs[std::size_t(480 + i)];
        QCOMPARE(outline.color, QColor(Qt::black));
        QCOMPARE(outline.radius, 600.0);
        QCOMPARE(outline.startAngle, sectors[i].start);
        QCOMPARE(outline.endAngle, sectors[i].end);
    }
    // Each ring: rest with its end line, the others with both lines.
    QCOMPARE(ofKind(pie(study), Primitive::Kind::Line).size(), std::size_t(121 * 7));
    // The closing circle is always drawn last.
    QCOMPARE(pie(study).back().kind, Primitive::Kind::Circle);
}

void TestActivit::examples_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QColor>("box");
    QTest::addColumn<QColor>("text");
    // Expected colours for the class's examples box: background in the first column, caption in
    // the second. Dark boxes use white text.
    QTest::addColumn<QString>("caption"); // checked when given
    QTest::newRow("rest")
        << 1 << QColor(0, 0, 0) << QColor(255, 255, 255)
        << u"Rest activities\n\nLying, standing or sitting at rest\n\neg watching TV, reading, writing, "
           "using a computer, playing cards and board games."_s;
    QTest::newRow("light work") << 2 << QColor(0, 255, 255) << QColor(0, 0, 0) << QString();
    QTest::newRow("moderate work")
        << 3 << QColor(0, 255, 0) << QColor(0, 0, 0)
        << u"Moderate work\n\nStanding: mixed household chores, cooking, playing snooker or bowls"_s;
    QTest::newRow("moderately heavy work")
        << 4 << QColor(255, 255, 0) << QColor(0, 0, 0)
        << u"Moderately heavy work \n\nStanding: dressing, undressing, showering, making beds, vacuum cleaning\n"
           "Walking 3-4 km /hour, playing cricket\n"
           "Occupational: tailoring, electrical and machine-tool industry, painting and decorating"_s;
    QTest::newRow("heavy work") << 5 << QColor(255, 0, 255) << QColor(0, 0, 0) << QString();
    QTest::newRow("moderate exercise")
        << 6 << QColor(0, 0, 255) << QColor(255, 255, 255)
        << u"Moderate exercise\nStanding: polishing furniture, chopping wood, heavy gardening, playing volleyball\n"
           "Walking 6-7 km / hour\nExercise: dancing, moderate swimming, gentle cycling, slow jogging\n"
           "Occupational: labouring, hoeing, road construction, digging and shovelling, felling trees"_s;
    QTest::newRow("vigorous exercise") << 7 << QColor(255, 0, 0) << QColor(255, 255, 255) << QString();
}

void TestActivit::examples()
{
    QFETCH(int, k);
    QFETCH(QColor, box);
    QFETCH(QColor, text);
    QFETCH(QString, caption);

    energy::Study study;
    study.toDiary();
    study.click(diary, u"parex%1"_s.arg(k));
    QVERIFY(study.shown(diary, u"Label15"_s));
    QVERIFY(study.shown(diary, u"Command3"_s));
    if (!caption.isEmpty())
        QCOMPARE(study.label(diary, u"Label15"_s), caption);
    QCOMPARE(backColour(study, u"Label15"_s), box);
    QCOMPARE(textColour(study, u"Label15"_s), text);
    // The example pictures are Picture4 to Picture10, that is j + 3. Only the chosen class's
    // picture is shown.
    for (int j = 1; j <= 7; ++j)
        QCOMPARE(study.shown(diary, u"Picture%1"_s.arg(j + 3)), j == k);
    // While the examples are open, the ways out and the pie are hidden, and the result labels are
    // hidden too. The entry buttons stay visible.
    for (const QString &name : {u"Frame1"_s, u"printit"_s, u"govaryfood"_s, u"gomain"_s, u"Picture1"_s})
        QVERIFY2(!study.shown(diary, name), qPrintable(name));
    QVERIFY(resultLabelsShown(study, false));
    QVERIFY(entryButtonsShown(study));

    // Command3 closes the examples and brings back everything they hid.
    study.click(diary, u"Command3"_s);
    for (const QString &name : {u"printit"_s, u"govaryfood"_s, u"gomain"_s, u"Picture1"_s})
        QVERIFY2(study.shown(diary, name), qPrintable(name));
    for (const QString &name : {u"Label15"_s, u"Command3"_s, u"Picture%1"_s.arg(k + 3)})
        QVERIFY2(!study.shown(diary, name), qPrintable(name));
    QVERIFY(resultLabelsShown(study, true));
}

void TestActivit::examplesOpenedDuringAnEntryGiveItUp()
{
    energy::Study study;
    study.toDiary();
    study.click(diary, u"tim3"_s);
    // Opening the examples while class 3's entry panel is open closes the panel without entering
    // anything.
    study.click(diary, u"parex2"_s);
    QVERIFY(!study.shown(diary, u"Frame1"_s));
    study.click(diary, u"Command3"_s);
    // A time can be entered again, and the row given up is no longer highlighted.
    QVERIFY(entryButtonsShown(study));
    QCOMPARE(backColour(study, u"Label3"_s), common::colour::white);
    QCOMPARE(backColour(study, u"Label10"_s), common::colour::white);
    // Rest is 24 − 3 = 21 h, so the entry abandoned earlier left nothing behind.
    study.enterTime(3, 0, 3, 0);
    QCOMPARE(timeLabels(study).mid(0, 3), (QStringList {u"21 h : 0 min"_s, u"0 h : 0 min"_s, u"3 h : 0 min"_s}));

    // After a refusal the examples cover the refusal box too, and close it with them.
    study.enterTime(4, 20, 9, 0);
    QVERIFY(study.shown(diary, u"Picture2"_s));
    study.click(diary, u"parex1"_s);
    QVERIFY(!study.shown(diary, u"Picture2"_s));
    study.click(diary, u"Command3"_s);
    QVERIFY(entryButtonsShown(study));
}

void TestActivit::aSecondVisitStartsFromTheRoundedBmr()
{
    energy::Study study;
    study.toDiary();
    // Enters 1 h of light work, then leaves for the energy balance and comes back.
    study.enterTime(2, 0, 1, 0);
    study.click(diary, u"govaryfood"_s);
    study.click(window::varyen, u"godiary"_s);
    QCOMPARE(fixture::visibleNames(study.windows()), QStringList {diary});
    // On return the per-minute rate comes from the rounded 7102, not from 7101.76.
    QCOMPARE(study.shared().diary.bmrperminute, 7102.0 / 1440);
    QCOMPARE(study.label(diary, u"Label23"_s),
             u"Activity diary for a man age 25 :  wt = 67.0 kg :  ht = 172 cm  :  BMR = 7,102 kJ "_s);
    // The times entered before leaving are kept.
    QCOMPARE(timeLabels(study).mid(0, 2), (QStringList {u"23 h : 0 min"_s, u"1 h : 0 min"_s}));
    // 1.2 × 7102 / 1440 × 1380 and 1.65 × 7102 / 1440 × 60.
    QCOMPARE(energyLabels(study).mid(0, 2), (QStringList {u"8,167 kJ "_s, u"488 kJ "_s}));
    QCOMPARE(study.label(diary, u"Label28"_s), u"1.22 x BMR"_s);
    // The pie is not redrawn on return and stays empty until the next entry.
    QVERIFY(pie(study).empty());
}

void TestActivit::aBmrThatRoundsToZeroHasNoPal()
{
    // Calls the diary functions directly on a Shared, with no windows loaded.
    Shared shared;
    shared.diary.acthours[1] = 24;
    shared.person.bmr = 0.4;
    // takeDiaryBmr rounds person.bmr in place. Here 0.4 becomes 0.
    takeDiaryBmr(shared.person, shared.diary);
    QCOMPARE(shared.person.bmr, 0.0);
    updateDiaryResults(shared.diary, shared.person.bmr);
    // With a zero BMR, pal has no value, palText shows "-", and every energy comes out zero.
    QVERIFY(!shared.diary.pal);
    QCOMPARE(palText(shared.diary.pal), u"-"_s);
    QCOMPARE(shared.diary.actenergy[1], 0.0);
    QCOMPARE(shared.diary.totalenergy, 0.0);
}

void TestActivit::theDiaryRoundsTheBmrAsItShowsIt_data()
{
    QTest::addColumn<double>("perDay");
    QTest::addColumn<double>("rounded");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the default man") << 7101.76 << 7102.0 << u"7,102"_s;
    QTest::newRow("in kcal") << 1696.55040611562 << 1697.0 << u"1,697"_s;
    // Halves round upward: 2.5 gives 3.
    QTest::newRow("a half rounds up") << 2.5 << 3.0 << u"3"_s;
    // 7101.4999 is below a half and rounds down to 7,101.
    QTest::newRow("just below a half") << 7101.4999 << 7101.0 << u"7,101"_s;
    // 1.0255 MJ comes to a little below 1025.5 kJ in binary; it shows as 1,026, and so it counts.
    QTest::newRow("a half in decimal") << (1.025 + 0.0005) * 1000 << 1026.0 << u"1,026"_s;
    // 0.5 rounds to 1 rather than to zero.
    QTest::newRow("a half of nothing") << 0.5 << 1.0 << u"1"_s;
    // 0.09 rounds to zero, which is the case aBmrThatRoundsToZeroHasNoPal follows through.
    QTest::newRow("below a tenth") << 0.09 << 0.0 << u"0"_s;
    // Rounding can carry into a new digit: 99999.5 becomes 100,000, with its thousands separator.
    QTest::newRow("a carry") << 99999.5 << 100000.0 << u"100,000"_s;
}

void TestActivit::theDiaryRoundsTheBmrAsItShowsIt()
{
    QFETCH(double, perDay);
    QFETCH(double, rounded);
    QFETCH(QString, shown);
    Shared shared;
    shared.person.bmr = perDay;
    takeDiaryBmr(shared.person, shared.diary);
    // The per-minute rate is taken from the unrounded value. Only person.bmr is rounded.
    QCOMPARE(shared.diary.bmrperminute, perDay / 1440);
    QCOMPARE(shared.person.bmr, rounded);
    // The rounded BMR and its displayed text must agree in every row.
    QCOMPARE(bmrText(shared.person.bmr), shown);
}

void TestActivit::waysOut_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::newRow("vary food intake") << u"govaryfood"_s << window::varyen;
    // Each way out lands on a single visible window.
    QTest::newRow("main menu") << u"gomain"_s << window::Form1;
}

void TestActivit::waysOut()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    energy::Study study;
    study.toDiary();
    study.click(diary, button);
    QCOMPARE(fixture::visibleNames(study.windows()), QStringList {target});
    // Leaving the diary unloads it, so a later visit builds it afresh.
    QVERIFY(!fixture::isLoaded(study.windows(), diary));
    // Leaving must not leave the busy pointer showing.
    QVERIFY(!fixture::isBusyPointer());
}

QTEST_MAIN(TestActivit)
#include "test_activit.moc"
