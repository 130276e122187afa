// SPDX-License-Identifier: GPL-3.0-or-later
#include "energyfixture.h"

#include <QPushButton>

using namespace quenby;
using namespace Qt::StringLiterals;

namespace {

// Every lookup in the conversion window below goes through this name.
const QString convert = window::convert;

// Each test builds its own ConvertWindow with a new energy::Study, so no test sees another test's
// picks.
struct ConvertWindow {
    // The conversion window is reached the way a user reaches it: the person window, then its
    // change button, then its convert button. These clicks must come in this order.
    ConvertWindow()
    {
        study.toPerson();
        study.click(window::person, u"changepers"_s);
        study.click(window::person, u"convertit"_s);
    }
    // Clicks each named radio button in turn; with an empty list, the open pad keeps its defaults.
    void pick(const QStringList &options)
    {
        for (const QString &option : options)
            study.option(convert, option);
    }
    // Collects the captions of the checked radio buttons inside the frame, in findChildren order.
    // A frame holding several groups, such as Frame8, yields one caption for each checked button.
    QStringList checkedIn(const QString &frame) const
    {
        QStringList captions;
        for (QRadioButton *option : study.control(convert, frame)->findChildren<QRadioButton *>())
            if (option->isChecked())
                captions << option->text();
        return captions;
    }
    energy::Study study;
};

} // namespace

class TestConvert : public QObject {
    Q_OBJECT

private slots:
    void theWindowAsItOpens();
    void conversions_data();
    void conversions();
    void openingAPadShowsItReset();
    void goBackReturnsToThePersonBeingChanged();
};

void TestConvert::theWindowAsItOpens()
{
    ConvertWindow w;
    QCOMPARE(w.study.windows().find(convert)->windowTitle(), u"Quenby: conversion to metric units"_s);
    // On opening, the choice frame, the four buttons and Picture5 are shown, while the result
    // picture and all three pads stay hidden until a button opens one.
    for (const QString &name : {u"Frame1"_s, u"Command1"_s, u"Command4"_s, u"Command5"_s, u"Command7"_s, u"Picture5"_s})
        QVERIFY2(w.study.shown(convert, name), qPrintable(name));
    for (const QString &name : {u"Picture1"_s, u"Frame2"_s, u"Frame4"_s, u"Frame8"_s})
        QVERIFY2(!w.study.shown(convert, name), qPrintable(name));
    QCOMPARE(w.study.control<QPushButton>(convert, u"Command1"_s)->text(), u"height, feet and inches to cm"_s);
    QCOMPARE(w.study.control<QPushButton>(convert, u"Command4"_s)->text(), u"weight, stones and pounds to kg"_s);
    QCOMPARE(w.study.control<QPushButton>(convert, u"Command5"_s)->text(), u"weight, pounds to kg"_s);
    QCOMPARE(w.study.control<QPushButton>(convert, u"Command7"_s)->text(), u"Go back"_s);
    // Each pad opens with its zero options checked. The height pad has only the inches checked and
    // nothing for the feet, the stones pad has two and the pounds pad has three.
    QCOMPARE(w.checkedIn(u"Frame2"_s), QStringList {u"0 in"_s});
    QCOMPARE(w.checkedIn(u"Frame4"_s), (QStringList {u"0"_s, u"0"_s}));
    QCOMPARE(w.checkedIn(u"Frame8"_s), (QStringList {u"000"_s, u"00"_s, u"0"_s}));
    // These spot-check captions at the far end of each pad.
    QCOMPARE(w.study.control<QRadioButton>(convert, u"Option21"_s)->text(), u"11 in"_s);
    QCOMPARE(w.study.control<QRadioButton>(convert, u"Option51"_s)->text(), u"400"_s);
    QCOMPARE(w.study.control<QRadioButton>(convert, u"Option49"_s)->text(), u"13"_s);
}

void TestConvert::conversions_data()
{
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");

    // Each row opens a pad, picks options, presses that pad's OK and reads Picture1: an empty
    // line, the entry as picked, then the converted figure. Height rows leave the weight at 67,
    // and weight rows leave the height at 172.
    QTest::newRow("5 ft 7 in") << u"Command1"_s << QStringList {u"Option8"_s, u"Option17"_s} << u"Command2"_s
                               << QStringList {QString(), u"   5 feet 7 inches"_s, u"         =  170 cm"_s} << 170
                               << 67;
    QTest::newRow("6 ft 11 in") << u"Command1"_s << QStringList {u"Option9"_s, u"Option21"_s} << u"Command2"_s
                                << QStringList {QString(), u"   6 feet 11 inches"_s, u"         =  210 cm"_s} << 210
                                << 67;
    // With no feet option picked, the feet are read as 0, giving 0 feet 0 inches and 0 cm.
    QTest::newRow("no feet button") << u"Command1"_s << QStringList {} << u"Command2"_s
                                    << QStringList {QString(), u"   0 feet 0 inches"_s, u"         =  0 cm"_s} << 0
                                    << 67;
    QTest::newRow("10 st 7 lb") << u"Command4"_s << QStringList {u"Option23"_s, u"Option26"_s, u"Option43"_s}
                                << u"Command3"_s
                                << QStringList {QString(), u"   10 stone 7 pounds"_s, u"         =  66 kg"_s} << 172
                                << 66;
    QTest::newRow("39 st 13 lb") << u"Command4"_s << QStringList {u"Option25"_s, u"Option35"_s, u"Option49"_s}
                                 << u"Command3"_s
                                 << QStringList {QString(), u"   39 stone 13 pounds"_s, u"         =  254 kg"_s} << 172
                                 << 254;
    QTest::newRow("150 lb") << u"Command5"_s << QStringList {u"Option2"_s, u"Option57"_s, u"Option62"_s}
                            << u"Command6"_s << QStringList {QString(), u"   150 pounds"_s, u"         =  68 kg"_s}
                            << 172 << 68;
    QTest::newRow("499 lb") << u"Command5"_s << QStringList {u"Option51"_s, u"Option61"_s, u"Option71"_s}
                            << u"Command6"_s << QStringList {QString(), u"   499 pounds"_s, u"         =  226 kg"_s}
                            << 172 << 226;
    // Only two options are picked for 33 lb, so the hundreds stay at the default "000". 33 / 2.2
    // must still come out as 15, not 14.
    QTest::newRow("33 lb") << u"Command5"_s << QStringList {u"Option55"_s, u"Option65"_s} << u"Command6"_s
                           << QStringList {QString(), u"   33 pounds"_s, u"         =  15 kg"_s} << 172 << 15;
}

void TestConvert::conversions()
{
    QFETCH(QString, pad);
    QFETCH(QStringList, options);
    QFETCH(QString, ok);
    QFETCH(QStringList, result);
    QFETCH(int, height);
    QFETCH(int, weight);

    ConvertWindow w;
    w.study.click(convert, pad);
    // While a pad is open, the choice frame and both pictures are hidden.
    for (const QString &name : {u"Frame1"_s, u"Picture1"_s, u"Picture5"_s})
        QVERIFY2(!w.study.shown(convert, name), qPrintable(name));
    w.pick(options);
    w.study.click(convert, ok);
    QCOMPARE(w.study.lines(convert, u"Picture1"_s), result);
    QCOMPARE(w.study.shared().person.height, height);
    // Height rows leave the default weight as the person window stored it, through its mask, as
    // "67.0". A pad's OK stores a plain number instead.
    QCOMPARE(w.study.shared().person.weight.shown(), weight == 67 ? common::Value(u"67.0"_s) : common::Value(weight));
    // After OK, the window goes back to the choice frame with the result shown, and every pad is
    // hidden again.
    for (const QString &name : {u"Frame1"_s, u"Picture1"_s, u"Picture5"_s})
        QVERIFY2(w.study.shown(convert, name), qPrintable(name));
    for (const QString &name : {u"Frame2"_s, u"Frame4"_s, u"Frame8"_s})
        QVERIFY2(!w.study.shown(convert, name), qPrintable(name));
}

void TestConvert::openingAPadShowsItReset()
{
    ConvertWindow w;
    w.study.click(convert, u"Command1"_s);
    w.pick({u"Option9"_s, u"Option15"_s});
    w.study.click(convert, u"Command2"_s);
    QCOMPARE(w.study.shared().person.height, 195);

    // Opened again, the pad shows 0 feet 0 inches and takes them so.
    w.study.click(convert, u"Command1"_s);
    QCOMPARE(w.checkedIn(u"Frame2"_s), QStringList {u"0 in"_s});
    // The earlier 195 cm pick does not carry over: OK on the reset pad stores 0.
    w.study.click(convert, u"Command2"_s);
    QCOMPARE(w.study.shared().person.height, 0);

    w.study.click(convert, u"Command5"_s);
    w.pick({u"Option3"_s, u"Option53"_s, u"Option64"_s});
    w.study.click(convert, u"Command6"_s);
    // 212 / 2.2 = 96.36, cut to 96.
    QCOMPARE(w.study.shared().person.weight.shown(), common::Value(96)); // 212 lb
    w.study.click(convert, u"Command5"_s);
    QCOMPARE(w.checkedIn(u"Frame8"_s), (QStringList {u"000"_s, u"00"_s, u"0"_s}));
    // After the reset, picking only Option63 leaves the hundreds and tens at zero, so the entry is
    // 1 pound. 1 / 2.2 = 0.45 is cut to 0 kg.
    w.pick({u"Option63"_s});
    w.study.click(convert, u"Command6"_s);
    QCOMPARE(w.study.lines(convert, u"Picture1"_s).value(1), u"   1 pounds"_s);
    QCOMPARE(w.study.shared().person.weight.shown(), common::Value(0));

    w.study.click(convert, u"Command4"_s);
    w.pick({u"Option25"_s, u"Option27"_s, u"Option42"_s});
    w.study.click(convert, u"Command3"_s);
    // 31 st 6 lb is 440 lb, and 440 / 2.2 = 200 kg.
    QCOMPARE(w.study.shared().person.weight.shown(), common::Value(200)); // 31 st 6 lb
    w.study.click(convert, u"Command4"_s);
    QCOMPARE(w.checkedIn(u"Frame4"_s), (QStringList {u"0"_s, u"0"_s}));
    // OK straight after reopening reads the reset stones pad, not the earlier 31 st 6 lb.
    w.study.click(convert, u"Command3"_s);
    QCOMPARE(w.study.lines(convert, u"Picture1"_s).value(1), u"   0 stone 0 pounds"_s);
}

void TestConvert::goBackReturnsToThePersonBeingChanged()
{
    ConvertWindow w;
    w.study.click(convert, u"Command1"_s);
    w.pick({u"Option8"_s, u"Option17"_s});
    w.study.click(convert, u"Command2"_s);
    // Go back unloads the conversion window and leaves no busy pointer. The 170 cm stays in the
    // shared person until something else stores a height.
    w.study.click(convert, u"Command7"_s);
    QVERIFY(!fixture::isLoaded(w.study.windows(), convert));
    QVERIFY(!fixture::isBusyPointer());
    QCOMPARE(w.study.shared().person.height, 170);
    // The person window's OK takes the height from its own pads, which still show 172.
    w.study.click(window::person, u"Command2"_s);
    QCOMPARE(w.study.shared().person.height, 172);

    // Shown again, the window starts afresh.
    w.study.click(window::person, u"changepers"_s);
    // Reopening builds the window afresh, so the height pad with no pick gives 0 cm, not the 170
    // cm picked before.
    w.study.click(window::person, u"convertit"_s);
    w.study.click(convert, u"Command1"_s);
    w.study.click(convert, u"Command2"_s);
    QCOMPARE(w.study.shared().person.height, 0);
}

// QTEST_MAIN creates the application object that the windows and widgets need.
QTEST_MAIN(TestConvert)
#include "test_convert.moc"
