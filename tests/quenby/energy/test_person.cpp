// SPDX-License-Identifier: GPL-3.0-or-later
#include "energyfixture.h"

#include "quenby/energy/bmr.h"
#include "quenby/energy/bodymass.h"

#include <QGroupBox>
#include <QPushButton>

using namespace quenby;
using namespace Qt::StringLiterals;

// Tests the window for choosing the person to study: its defaults at load and the controls each
// mode shows. It checks how the radio pads load from and write into the person record, and the
// refusals for a weight of 0 and for a BMR of 0 or less. It also covers the summary with BMI and
// expected weight range, and how the unit buttons hand the diary the BMR per minute. Each test
// builds a fresh energy::Study, drives named controls with click, press or option, and reads back
// study.shared() and the window's labels. The two enums are declared as metatypes so data rows can
// carry them.
Q_DECLARE_METATYPE(quenby::EnergyUnit)
Q_DECLARE_METATYPE(quenby::PersonKind)

namespace {

const QString person = window::person;

// The default man's summary. The weight is printed from the text "67.0" with no space after "wt
// =", which changes once OK stores a number. For the range, 20 × 1.72² = 59.2 shows as 59 and 25 ×
// 1.72² = 73.96 as 73.
const QStringList summaryAtLoad {
    QString(),
    u"  You are studying a man,  25  years old, wt =67.0 kg, ht = 172  cm tall."_s,
    u"  his BMI (body mass index) = 22.6"_s,
    QString(),
    u"  For a man this age and height, we would expect BMI to be between  20 - 25 "_s,
    u"  Therefore, we would expect his weight to be between 59  -  73 kg"_s,
};

// The buttons that show which person type and digits the pads hold.
QStringList selectedCaptions(const energy::Study &study)
{
    // One entry per frame, in the order type, age, height, weight. A frame's checked captions are
    // joined by spaces, so 172 cm reads "100 70 2"; a frame with nothing checked gives an empty
    // string.
    QStringList captions;
    for (const QString &frame : {u"Frame1"_s, u"Frame2"_s, u"Frame3"_s, u"Frame4"_s}) {
        QStringList inFrame;
        for (QRadioButton *option : study.control(person, frame)->findChildren<QRadioButton *>())
            if (option->isChecked())
                inFrame << option->text();
        captions << inFrame.join(u' ');
    }
    return captions;
}

// Past the person's OK and the unit choice, back into the edit mode and on to the
// conversion, so that the unit buttons are still offered when it closes.
void openConversionInEditMode(energy::Study &study)
{
    study.toPerson();
    study.waitForActive(person);
    // OK, goactiv and a second changepers leave edit mode open with the unit buttons still shown;
    // convertit then opens the conversion, and the wait makes the next presses reach it.
    for (const QString &button : {u"changepers"_s, u"Command2"_s, u"goactiv"_s, u"changepers"_s, u"convertit"_s})
        study.press(person, button);
    study.waitForActive(window::convert);
}

void check(const energy::Study &study, const QStringList &visible, const QStringList &hidden)
{
    for (const QString &name : visible)
        QVERIFY2(study.shown(person, name), qPrintable(name + u" is hidden"_s));
    // A name to be hidden must also resolve to a control, so a misspelt name fails rather than
    // passing as hidden.
    for (const QString &name : hidden)
        QVERIFY2(study.control(person, name) && !study.shown(person, name), qPrintable(name + u" is shown"_s));
}

} // namespace

class TestPerson : public QObject {
    Q_OBJECT

private slots:
    void firstShowingWithTheDefaults();
    void studyThisPersonOffersTheStudies();
    void editModeSetsThePadsFromTheRecord_data();
    void editModeSetsThePadsFromTheRecord();
    void aWeightFromTheConversionIsKeptWhole();
    void aPersonWithoutWeightOrBmrIsRefused();
    void aUnitButtonRefusesAConvertedWeightOfNothing();
    void okTakesThePadsIntoTheRecord();
    void choosingAPersonTypeChangesTheRecordAtOnce();
    void summaryForEveryAge_data();
    void summaryForEveryAge();
    void aHeightOfZeroHasNoBmi();
    void theUnitButtonsGiveTheDiaryTheBmr_data();
    void theUnitButtonsGiveTheDiaryTheBmr();
    void theBmrIsOfThePersonAsTheUnitIsChosen();
    void theConversionWindowOpensOverThisOne();
    void waysOut_data();
    void waysOut();
};

void TestPerson::firstShowingWithTheDefaults()
{
    energy::Study study;
    study.toPerson();
    QCOMPARE(fixture::visibleNames(study.windows()), QStringList {person});
    QCOMPARE(study.windows().find(person)->windowTitle(), u"Quenby: Selecting a person to study"_s);
    QCOMPARE(study.lines(person, u"Picture10"_s),
             QStringList {u"BMI is Body Mass Index; it is the ratio of weight (in kg) / height (in m) squared"_s});
    QCOMPARE(study.lines(person, u"Picture1"_s), summaryAtLoad);
    QCOMPARE(study.shared().person.weight.shown(), common::Value(u"67.0"_s));
    QCOMPARE(bmiText(study.shared().person.bmi), u"22.6"_s);

    check(study, {u"Picture10"_s, u"Picture1"_s, u"changepers"_s, u"studythis"_s, u"gomain"_s, u"Picture7"_s},
          {u"goactiv"_s, u"goprot"_s, u"usekcal"_s, u"usekJ"_s, u"Picture2"_s, u"Frame1"_s, u"Frame2"_s, u"Frame3"_s,
           u"Frame4"_s, u"Command2"_s, u"Picture3"_s, u"Picture4"_s, u"Picture8"_s, u"Picture9"_s});
    const QList<QRadioButton *> options = study.windows().find(person)->findChildren<QRadioButton *>();
    // All 69 radio buttons start unchecked; the pads are set from the record only when changepers
    // enters edit mode.
    QCOMPARE(options.size(), 69);
    for (QRadioButton *option : options)
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    for (const auto &[name, caption] : {std::pair {u"changepers"_s, u"Another person"_s},
                                        {u"studythis"_s, u"Study this person"_s},
                                        {u"gomain"_s, u"Back to main menu"_s},
                                        {u"goactiv"_s, u"Investigate activity and energy balance"_s},
                                        {u"goprot"_s, u"Investigate protein requirements"_s},
                                        {u"usekcal"_s, u"Energy in kcal"_s},
                                        {u"usekJ"_s, u"Energy in kJ"_s},
                                        {u"convertit"_s, u"convert height to cm or weight to kg"_s},
                                        {u"Command2"_s, u"OK"_s}})
        QCOMPARE(study.control<QPushButton>(person, name)->text(), caption);
    QVERIFY(!fixture::isBusyPointer());
}

void TestPerson::studyThisPersonOffersTheStudies()
{
    energy::Study study;
    study.toPerson();
    study.click(person, u"studythis"_s);
    check(study, {u"goprot"_s, u"goactiv"_s, u"gomain"_s, u"Picture8"_s, u"Picture9"_s},
          {u"Picture1"_s, u"studythis"_s, u"changepers"_s, u"Picture7"_s, u"usekJ"_s, u"usekcal"_s});
}

void TestPerson::editModeSetsThePadsFromTheRecord_data()
{
    QTest::addColumn<PersonKind>("persontype");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("height");
    QTest::addColumn<common::Value>("weight");
    QTest::addColumn<QStringList>("selected");
    // The empty Value of the refused row stands for "OK is refused", not for a weight.
    QTest::addColumn<common::Value>("storedWeight"); // by OK with the pads untouched; empty: refused

    QTest::newRow("defaults") << PersonKind::man << 25 << 172 << common::Value(67)
                              << QStringList {u"man"_s, u"20 5"_s, u"100 70 2"_s, u"000 60 7"_s} << common::Value(67);
    QTest::newRow("200 cm") << PersonKind::woman << 40 << 200 << common::Value(60)
                            << QStringList {u"woman"_s, u"40 0"_s, u"200 00 0"_s, u"000 60 0"_s} << common::Value(60);
    QTest::newRow("100 kg") << PersonKind::boy << 9 << 99 << common::Value(100)
                            << QStringList {u"boy"_s, u"00 9"_s, u"000 90 9"_s, u"100 00 0"_s} << common::Value(100);
    QTest::newRow("199 kg, age 99, 299 cm")
        << PersonKind::girl << 99 << 299 << common::Value(199)
        << QStringList {u"girl"_s, u"90 9"_s, u"200 90 9"_s, u"100 90 9"_s} << common::Value(199);
    QTest::newRow("all 0: no weight") << PersonKind::man << 0 << 0 << common::Value(0)
                                      << QStringList {u"man"_s, u"00 0"_s, u"000 00 0"_s, u"000 00 0"_s}
                                      << common::Value();
    // The pads show what they can of a weight; OK with them untouched keeps the weight.
    QTest::newRow("a weight with tenths")
        << PersonKind::man << 25 << 172 << common::Value(64.3)
        << QStringList {u"man"_s, u"20 5"_s, u"100 70 2"_s, u"000 60 4"_s} << common::Value(64.3);
    // 254 leaves no hundreds caption checked ("50 4"), yet OK untouched keeps 254.
    QTest::newRow("254 kg from the conversion")
        << PersonKind::man << 25 << 172 << common::Value(254)
        << QStringList {u"man"_s, u"20 5"_s, u"100 70 2"_s, u"50 4"_s} << common::Value(254);
}

void TestPerson::editModeSetsThePadsFromTheRecord()
{
    QFETCH(PersonKind, persontype);
    QFETCH(int, age);
    QFETCH(int, height);
    QFETCH(common::Value, weight);
    QFETCH(QStringList, selected);
    QFETCH(common::Value, storedWeight);

    energy::Study study;
    study.shared().person.persontype = persontype;
    study.shared().person.age = age;
    study.shared().person.height = height;
    // Stored as a number, as the pads or the conversion leave it, not as the default text.
    study.shared().person.weight = weight.toNumber();
    study.toPerson();
    // Kept so a refused OK can be checked to leave the weight unchanged.
    const common::Value weightAtLoad = study.shared().person.weight.shown();
    study.click(person, u"changepers"_s);
    QCOMPARE(selectedCaptions(study), selected);

    study.click(person, u"Command2"_s);
    QCOMPARE(study.shared().person.persontype, persontype);
    QCOMPARE(study.shared().person.age, age);
    QCOMPARE(study.shared().person.height, height);
    if (storedWeight.isEmpty()) {
        QVERIFY(study.shown(person, u"refusal"_s));
        QVERIFY(study.shown(person, u"Command2"_s));
        QCOMPARE(study.shared().person.weight.shown(), weightAtLoad);
    } else {
        QVERIFY(!study.shown(person, u"refusal"_s));
        QCOMPARE(study.shared().person.weight.shown(), storedWeight);
    }
}

void TestPerson::aWeightFromTheConversionIsKeptWhole()
{
    // 5 ft 7 in and 39 st 13 lb, taken into the diary by the unit button that the edit
    // mode still offers.
    energy::Study study;
    openConversionInEditMode(study);
    const QString convert = window::convert;
    // 5 ft 7 in is 67 in × 2.54 = 170.18 cm, held as 170; 39 st 13 lb is 559 lb × 0.4536 = 253.6
    // kg, held as 254.
    for (const QString &button : {u"Command1"_s, u"Option8"_s, u"Option17"_s, u"Command2"_s, u"Command4"_s,
                                  u"Option25"_s, u"Option35"_s, u"Option49"_s, u"Command3"_s, u"Command7"_s})
        study.press(convert, button);
    QCOMPARE(study.shared().person.weight.shown(), common::Value(254));
    QCOMPARE(study.shared().person.height, 170);
    // The edit mode still offers usekJ, which takes the converted record straight into the diary.
    study.press(person, u"usekJ"_s);
    QVERIFY(study.label(window::Activit, u"Label23"_s).contains(u"wt = 254 kg :  ht = 170 cm"_s));
    study.press(window::Activit, u"gomain"_s);
    // The main menu's goactivity brings the person window back for the next part.
    study.press(window::Form1, u"goactivity"_s);

    // Another person, OK with the pads untouched: still 254 kg.
    study.waitForActive(person);
    study.press(person, u"changepers"_s);
    QCOMPARE(selectedCaptions(study).value(3), u"50 4"_s);
    study.press(person, u"Command2"_s);
    QCOMPARE(study.shared().person.weight.shown(), common::Value(254));
    // 254 / 1.70² = 87.9.
    QCOMPARE(bmiText(study.shared().person.bmi), u"87.9"_s);
    QCOMPARE(study.lines(person, u"Picture1"_s).mid(1, 2),
             (QStringList {u"  You are studying a man,  25  years old, wt = 254 kg, ht = 170  cm tall."_s,
                           u"  his BMI (body mass index) = 87.9"_s}));

    // A click on a weight button is taken as it is shown: "100" with 50 and 4 is 154 kg.
    study.press(person, u"changepers"_s);
    study.press(person, u"Option49"_s);
    study.press(person, u"Command2"_s);
    QCOMPARE(study.shared().person.weight.shown(), common::Value(154));
}

void TestPerson::aPersonWithoutWeightOrBmrIsRefused()
{
    energy::Study study;
    study.toPerson();
    study.waitForActive(person);
    study.press(person, u"changepers"_s);
    // Age 0, height 0 cm, weight 0 kg.
    for (int option : {5, 15, 25, 28, 38, 48, 50, 60})
        study.press(person, u"Option%1"_s.arg(option));
    study.press(person, u"Command2"_s);
    QVERIFY(study.shown(person, u"refusal"_s));
    QCOMPARE(study.label(person, u"refusal"_s),
             u"A person must weigh more than 0 kg: choose the weight, then click 'OK' again"_s);
    // Nothing was taken; the pads stay offered.
    QCOMPARE(study.shared().person.age, 25);
    QCOMPARE(study.shared().person.weight.shown(), common::Value(u"67.0"_s));
    check(study, {u"Command2"_s, u"Frame4"_s, u"Picture2"_s}, {u"Picture1"_s, u"goactiv"_s, u"goprot"_s});

    // 1 kg is a weight; but a baby of 1 kg and 0 cm has a BMR below 0.
    study.press(person, u"Option61"_s);
    study.press(person, u"Command2"_s);
    QVERIFY(!study.shown(person, u"refusal"_s));
    QCOMPARE(study.shared().person.weight.shown(), common::Value(1));
    // calcbmr takes kind, age, weight in kg and height in cm, in that order, as these calls use
    // it.
    QVERIFY(calcbmr(PersonKind::man, 0, 1, 0) < 0);
    const double bmrBefore = study.shared().person.bmr;
    study.press(person, u"goactiv"_s);
    QVERIFY(study.shown(person, u"refusal"_s));
    QCOMPARE(study.label(person, u"refusal"_s),
             u"There is no energy study for this person: for a child this small the basal metabolic rate would "
             "come to 0 or less. Choose a greater height or weight."_s);
    // The refusal at goactiv leaves the stored BMR alone, and the study choices stay shown so
    // another person can be chosen.
    QCOMPARE(study.shared().person.bmr, bmrBefore);
    check(study, {u"goactiv"_s, u"goprot"_s, u"changepers"_s}, {u"usekJ"_s, u"usekcal"_s});

    // A height of 50 cm gives a BMR above 0, and the study goes on.
    study.press(person, u"changepers"_s);
    QVERIFY(!study.shown(person, u"refusal"_s));
    study.press(person, u"Option33"_s);
    study.press(person, u"Command2"_s);
    study.press(person, u"goactiv"_s);
    QVERIFY(!study.shown(person, u"refusal"_s));
    QVERIFY(calcbmr(PersonKind::man, 0, 1, 50) > 0);
    check(study, {u"usekJ"_s, u"usekcal"_s}, {u"goactiv"_s, u"goprot"_s});
    study.press(person, u"usekcal"_s);
    QCOMPARE(fixture::visibleNames(study.windows()), QStringList {window::Activit});
    // With 50 cm the BMR comes above 0, and the diary label shows it as 143 kcal.
    QVERIFY(study.label(window::Activit, u"Label23"_s).endsWith(u"BMR = 143 kcal "_s));
}

void TestPerson::aUnitButtonRefusesAConvertedWeightOfNothing()
{
    // The unit buttons stay offered in the edit mode, where the conversion writes the record.
    energy::Study study;
    openConversionInEditMode(study);
    for (const QString &button : {u"Command5"_s, u"Command6"_s, u"Command7"_s})
        study.press(window::convert, button);
    // The presses on the conversion leave the record's weight at 0.
    QCOMPARE(study.shared().person.weight.shown(), common::Value(0));
    const double bmrBefore = study.shared().person.bmr;
    study.press(person, u"usekJ"_s);
    QCOMPARE(fixture::visibleNames(study.windows()), QStringList {person});
    QCOMPARE(study.label(person, u"refusal"_s),
             u"A person must weigh more than 0 kg: choose the weight, then click 'OK' again"_s);
    QVERIFY(study.shown(person, u"refusal"_s));
    // usekJ refuses with OK's weight message, the diary does not open, and the BMR stays as it
    // was.
    QCOMPARE(study.shared().person.bmr, bmrBefore);
}

void TestPerson::okTakesThePadsIntoTheRecord()
{
    energy::Study study;
    study.toPerson();
    study.click(person, u"changepers"_s);
    // Edit mode shows the pads, the conversion button and OK, and hides the study choices and the
    // way back to the main menu.
    check(study,
          {u"Picture3"_s, u"Picture4"_s, u"Picture2"_s, u"convertit"_s, u"Command2"_s, u"Frame1"_s, u"Frame2"_s,
           u"Frame3"_s, u"Frame4"_s},
          {u"Picture8"_s, u"Picture9"_s, u"goprot"_s, u"goactiv"_s, u"gomain"_s, u"changepers"_s, u"studythis"_s,
           u"Picture1"_s, u"Picture7"_s});
    QCOMPARE(study.lines(person, u"Picture2"_s),
             (QStringList {u"enter the changed information about the person"_s,
                           u"you wish to study,then click 'OK' to continue."_s}));

    // OK with the pads as they were set: the weight is now printed as a number.
    study.click(person, u"Command2"_s);
    QStringList afterOk = summaryAtLoad;
    // Only this line changes: the number 67 prints as "wt = 67" where the text printed "wt =67.0".
    afterOk[1] = u"  You are studying a man,  25  years old, wt = 67 kg, ht = 172  cm tall."_s;
    QCOMPARE(study.lines(person, u"Picture1"_s), afterOk);
    QCOMPARE(study.shared().person.weight.shown(), common::Value(67));

    // A person of 13 years, 158 cm and 41 kg.
    study.click(person, u"changepers"_s);
    for (int option : {6, 18, 26, 33, 46, 48, 54, 61})
        study.option(person, u"Option%1"_s.arg(option));
    study.click(person, u"Command2"_s);
    QCOMPARE(study.shared().person.age, 13);
    QCOMPARE(study.shared().person.height, 158);
    QCOMPARE(study.shared().person.weight.shown(), common::Value(41));
    // 41 / 1.58² = 16.4; the range 16 to 23 gives 16 × 2.4964 = 39.9, shown as 39, and 23 × 2.4964
    // = 57.4, shown as 57.
    QCOMPARE(bmiText(study.shared().person.bmi), u"16.4"_s);
    QCOMPARE(study.lines(person, u"Picture1"_s),
             (QStringList {QString(), u"  You are studying a man,  13  years old, wt = 41 kg, ht = 158  cm tall."_s,
                           u"  his BMI (body mass index) = 16.4"_s, QString(),
                           u"  For a man this age and height, we would expect BMI to be between  16 - 23 "_s,
                           u"  Therefore, we would expect his weight to be between 39  -  57 kg"_s}));
    // No way back to the main menu after OK.
    check(study, {u"Picture1"_s, u"goactiv"_s, u"goprot"_s, u"changepers"_s, u"Picture8"_s, u"Picture9"_s},
          {u"gomain"_s, u"studythis"_s, u"Command2"_s, u"Picture2"_s, u"Frame1"_s, u"Frame2"_s, u"Frame3"_s,
           u"Frame4"_s, u"Picture3"_s, u"Picture4"_s, u"Picture7"_s});
}

void TestPerson::choosingAPersonTypeChangesTheRecordAtOnce()
{
    energy::Study study;
    study.toPerson();
    struct Type {
        QString option;
        PersonKind persontype;
        QString summary; // how the summary's first line starts
        QString bmiLine; // and its line with the possessive
    };
    // The woman comes last, so the checks after the loop see the default age, height and weight
    // with "her": the man's BMI and range.
    for (const Type &type :
         {Type {u"Option1"_s, PersonKind::girl, u"  You are studying a girl,"_s, u"  her BMI"_s},
          Type {u"Option2"_s, PersonKind::boy, u"  You are studying a boy,"_s, u"  his BMI"_s},
          Type {u"Option4"_s, PersonKind::man, u"  You are studying a man,"_s, u"  his BMI"_s},
          Type {u"Option3"_s, PersonKind::woman, u"  You are studying a woman,"_s, u"  her BMI"_s}}) {
        study.click(person, u"changepers"_s);
        study.option(person, type.option);
        // The option writes the type into the record by itself, before OK is clicked.
        QCOMPARE(study.shared().person.persontype, type.persontype);
        study.click(person, u"Command2"_s);
        const QStringList summary = study.lines(person, u"Picture1"_s);
        QVERIFY2(summary.value(1).startsWith(type.summary), qPrintable(summary.value(1)));
        QVERIFY2(summary.value(2).startsWith(type.bmiLine), qPrintable(summary.value(2)));
    }
    const QStringList summary = study.lines(person, u"Picture1"_s);
    QCOMPARE(summary.value(2), u"  her BMI (body mass index) = 22.6"_s);
    QCOMPARE(summary.value(5), u"  Therefore, we would expect her weight to be between 59  -  73 kg"_s);
}

void TestPerson::summaryForEveryAge_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("bmiLine");
    QTest::addColumn<QString>("weightLine");
    // Below age 4 the summary gives no range; ages 4 and 65 get other BMI ranges at 172 cm, e.g.
    // 15 × 2.9584 = 44.4 shown as 44.
    QTest::newRow("3: no expected range") << 3 << u"  For a man under 4 years old there is no expected range of BMI"_s
                                          << u"  so we cannot say what his weight should be"_s;
    QTest::newRow("4") << 4 << u"  For a man this age and height, we would expect BMI to be between  15 - 16 "_s
                       << u"  Therefore, we would expect his weight to be between 44  -  47 kg"_s;
    QTest::newRow("65") << 65 << u"  For a man this age and height, we would expect BMI to be between  24 - 29 "_s
                        << u"  Therefore, we would expect his weight to be between 71  -  85 kg"_s;
}

void TestPerson::summaryForEveryAge()
{
    QFETCH(int, age);
    QFETCH(QString, bmiLine);
    QFETCH(QString, weightLine);
    energy::Study study;
    // Set before toPerson, so the summary is built from this age at load.
    study.shared().person.age = age;
    study.toPerson();
    const QStringList summary = study.lines(person, u"Picture1"_s);
    QCOMPARE(summary.size(), 6);
    QCOMPARE(summary[4], bmiLine);
    QCOMPARE(summary[5], weightLine);
}

void TestPerson::aHeightOfZeroHasNoBmi()
{
    energy::Study study;
    study.shared().person.height = 0;
    study.toPerson();
    // With height 0 the BMI shows "-" and both ends of the range come to 0, while the weight
    // stands.
    QCOMPARE(bmiText(study.shared().person.bmi), u"-"_s);
    const QStringList summary = study.lines(person, u"Picture1"_s);
    QCOMPARE(summary.value(1), u"  You are studying a man,  25  years old, wt =67.0 kg, ht = 0  cm tall."_s);
    QCOMPARE(summary.value(2), u"  his BMI (body mass index) = -"_s);
    QCOMPARE(summary.value(5), u"  Therefore, we would expect his weight to be between 0  -  0 kg"_s);
    // The energy study goes on with it.
    study.click(person, u"studythis"_s);
    study.click(person, u"goactiv"_s);
    // The unit buttons are still offered, so the study is not refused for lack of a BMI.
    check(study, {u"usekJ"_s, u"usekcal"_s}, {u"goactiv"_s});
    study.click(person, u"usekJ"_s);
    // 0.063 * 67 + 2.953 MJ a day, over 1440 minutes in kJ
    QCOMPARE(study.shared().diary.bmrperminute, 7174.0 / 1440);
}

void TestPerson::theUnitButtonsGiveTheDiaryTheBmr_data()
{
    QTest::addColumn<QString>("unitButton");
    QTest::addColumn<EnergyUnit>("energyunit");
    QTest::addColumn<double>("bmrPerMinute");
    // 0.063 * 67 - 0.042 * 1.72 + 2.953 = 7.10176 MJ: 7101.76 kJ a day over 1440 minutes; in kcal, 1696.5504 kcal a
    // day.
    QTest::newRow("kJ") << u"usekJ"_s << EnergyUnit::kJ << 4.93177777777778;
    QTest::newRow("kcal") << u"usekcal"_s << EnergyUnit::kcal << 1.17816000424696;
}

void TestPerson::theUnitButtonsGiveTheDiaryTheBmr()
{
    QFETCH(QString, unitButton);
    QFETCH(EnergyUnit, energyunit);
    QFETCH(double, bmrPerMinute);
    energy::Study study;
    study.toPerson();
    study.click(person, u"studythis"_s);
    study.click(person, u"goactiv"_s);
    // After goactiv the unit buttons and Picture8 take the place of the study choices.
    check(study, {u"usekcal"_s, u"usekJ"_s, u"Picture8"_s}, {u"goprot"_s, u"goactiv"_s, u"gomain"_s, u"Picture9"_s});
    QVERIFY(!fixture::isBusyPointer());

    // The diary window rounds the BMR it is given; what the unit button handed it is the
    // BMR per minute.
    study.click(person, unitButton);
    QCOMPARE(study.shared().person.energyunit, energyunit);
    QCOMPARE(study.shared().diary.bmrperminute, bmrPerMinute);
    QCOMPARE(fixture::visibleNames(study.windows()), QStringList {window::Activit});
    // Choosing a unit unloads the person window, leaving the diary as the only one shown.
    QVERIFY(!fixture::isLoaded(study.windows(), person));
    QVERIFY(!fixture::isBusyPointer());
}

void TestPerson::theBmrIsOfThePersonAsTheUnitIsChosen()
{
    // The unit buttons stay usable while the person is changed: the diary must still get
    // the BMR of the person it names.
    energy::Study study;
    study.toPerson();
    study.click(person, u"changepers"_s);
    study.click(person, u"Command2"_s);
    study.click(person, u"goactiv"_s);
    // OK and goactiv reach the unit buttons, and changepers goes back into edit mode while they
    // stay shown.
    study.click(person, u"changepers"_s);
    QVERIFY(study.shown(person, u"usekJ"_s));
    study.option(person, u"Option3"_s); // woman
    study.click(person, u"usekJ"_s);
    // 0.057 * 67 + 1.184 * 1.72 + 0.411 = 6.26648 MJ a day, over 1440 minutes in kJ
    QCOMPARE(study.shared().diary.bmrperminute, 4.35172222222222);
    // 6,266.48 kJ shows as 6,266, with the weight printed as the number 67 and the type taken from
    // the pad.
    QCOMPARE(study.label(window::Activit, u"Label23"_s),
             u"Activity diary for a woman age 25 :  wt = 67 kg :  ht = 172 cm  :  BMR = 6,266 kJ "_s);
}

void TestPerson::theConversionWindowOpensOverThisOne()
{
    energy::Study study;
    study.toPerson();
    study.click(person, u"changepers"_s);
    study.click(person, u"convertit"_s);
    QVERIFY(fixture::isVisible(study.windows(), window::convert));
    QVERIFY(fixture::isVisible(study.windows(), person));
    QVERIFY(!fixture::isBusyPointer());
    study.click(window::convert, u"Command7"_s);
    // Command7 closes the conversion; after flushUnloaded the person window alone is shown, still
    // in edit mode with the weight pad.
    study.program.flushUnloaded();
    QVERIFY(!fixture::isLoaded(study.windows(), window::convert));
    QCOMPARE(fixture::visibleNames(study.windows()), QStringList {person});
    QVERIFY(study.shown(person, u"Frame4"_s));
}

void TestPerson::waysOut_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("target");
    // Each row gives the clicks from the first showing and the window that should then be visible;
    // gomain works at once and after studythis.
    QTest::newRow("main menu at once") << QStringList {u"gomain"_s} << window::Form1;
    QTest::newRow("main menu from the study choices") << QStringList {u"studythis"_s, u"gomain"_s} << window::Form1;
    QTest::newRow("protein requirements") << QStringList {u"studythis"_s, u"goprot"_s} << window::protreq;
}

void TestPerson::waysOut()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, target);
    energy::Study study;
    study.toPerson();
    for (const QString &name : clicks)
        study.click(person, name);
    QVERIFY(fixture::isVisible(study.windows(), target));
    // Every way out unloads the person window and leaves no busy pointer.
    QVERIFY(!fixture::isLoaded(study.windows(), person));
    QVERIFY(!fixture::isBusyPointer());
    // The record keeps the weight as the window left it.
    QCOMPARE(study.shared().person.weight.shown(), common::Value(u"67.0"_s));
}

QTEST_MAIN(TestPerson)
#include "test_person.moc"
