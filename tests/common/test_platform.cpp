// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/inputdialog.h"
#include "common/ui/mousepointer.h"
#include "common/ui/randomsource.h"

#include "windowstate.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using namespace common;

namespace {

// Answers the next modal dialog: types the text and presses Return, or presses Escape.
void answerNextDialog(const QString &text, bool accept)
{
    // The 50 ms timer fires inside the modal dialog's event loop, because the caller is by then
    // blocked in inputBox; if no modal widget is active at that moment, the lambda returns and the
    // dialog stays open.
    QTimer::singleShot(50, [text, accept] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // Text is typed only when the dialog has a line edit; Return or Escape is sent to the
        // dialog in either case.
        if (auto *edit = dialog->findChild<QLineEdit *>())
            QTest::keyClicks(edit, text);
        QTest::keyClick(dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
}

} // namespace

// QtTest runs each private slot as a test case, and a slot ending in _data supplies the rows for
// the slot of the same name without it.
class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void twips();
    void symbolArrows();
    void fixedFontIsFixedPitch();
    void busyPointer();
    void inputBoxReturnsTextOrEmpty();
    void controlCharactersPastedIntoTheInputBoxBecomeBlanks_data();
    void controlCharactersPastedIntoTheInputBoxBecomeBlanks();
    void tabInTheInputBoxMovesTheFocus();
    void optionSelectionRunsHandlerOnlyOnChange();
    void randomNumbersStayBelowOne();
};

void TestPlatform::twips()
{
    // At 1440 twips and 96 px to the inch, 15 twips make one pixel: 1440 gives 96.
    QCOMPARE(twipsToPixels(15), 1);
    QCOMPARE(twipsToPixels(1440), 96);
    // Each of left, top, width and height is divided by 15: 720 gives 48, 2400 gives 160, 13095
    // gives 873 and 1695 gives 113.
    QCOMPARE(twipsRect(720, 2400, 13095, 1695), QRect(48, 160, 873, 113));
    // 72 points are one inch, so they give 96 pixels.
    QCOMPARE(pointsToPixels(72), 96.0);
}

void TestPlatform::symbolArrows()
{
    QCOMPARE(symbolArrow(231), QChar(0x2190));
    QCOMPARE(symbolArrow(232), QChar(0x2192));
    QCOMPARE(symbolArrow(234), QChar(0x2193));
    QCOMPARE(symbolArrow(235), QChar(0x2196));
    QCOMPARE(symbolArrow(236), QChar(0x2197));
    QCOMPARE(symbolArrow(237), QChar(0x2199));
    QCOMPARE(symbolArrow(238), QChar(0x2198));
    // A code that is not one of the arrows, such as 65, gives a blank rather than a letter.
    QCOMPARE(symbolArrow(65), QChar(u' '));
}

void TestPlatform::fixedFontIsFixedPitch()
{
    const QFont font = fixedFont(10);
    // QFontInfo reports the font actually matched, so this fails if the system puts a proportional
    // face in place of the fixed one.
    QVERIFY(QFontInfo(font).fixedPitch());
    QCOMPARE(font.pointSizeF(), 10.0);
}

void TestPlatform::busyPointer()
{
    QVERIFY(!fixture::isBusyPointer());
    {
        BusyPointerGuard guard;
        QVERIFY(fixture::isBusyPointer());
        // The override cursor is a stack; one setNormalPointer clearing it shows that the repeated
        // request did not push a second entry.
        setBusyPointer(); // asked again: still one override
        setNormalPointer();
        QVERIFY(!fixture::isBusyPointer());
        setBusyPointer();
    }
    // The guard's destructor leaves the normal pointer even though the busy pointer was set again
    // inside its scope.
    QVERIFY(!fixture::isBusyPointer());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestPlatform::inputBoxReturnsTextOrEmpty()
{
    // The answer is queued before inputBox blocks; the expected result shows the typed text
    // replaces the default "Quenby" instead of being added to it.
    answerNextDialog(u"Ann Smith"_s, true);
    QCOMPARE(inputBox(nullptr, u"Please enter your name"_s, u"Quenby"_s, {}, 500, 2800), u"Ann Smith"_s);
    answerNextDialog(u"typed then cancelled"_s, false);
    // Escape cancels, and a cancelled box gives an empty string, not the text typed before
    // cancelling.
    QCOMPARE(inputBox(nullptr, u"Please enter your name"_s, {}, {}, 2000, 5000), QString());
}

void TestPlatform::controlCharactersPastedIntoTheInputBoxBecomeBlanks_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("name");
    QTest::newRow("a tab") << u"Ann\tSmith"_s << u"Ann Smith"_s;
    // Carriage return and line feed each become a blank, so "\r\n" gives two blanks and the final
    // "\n" a trailing one.
    QTest::newRow("a line end") << u"Ann\r\nSmith\n"_s << u"Ann  Smith "_s;
    QTest::newRow("a bell and a delete") << u"\aAnn\u007f"_s << u" Ann "_s;
    QTest::newRow("a control of Latin-1") << u"Ann\u0085Smith"_s << u"Ann Smith"_s;
    QTest::newRow("a line separator") << u"Ann\u2028Smith\u2029"_s << u"Ann Smith "_s;
    QTest::newRow("letters of every kind stay") << u"Zoë Ω 山田"_s << u"Zoë Ω 山田"_s;
}

void TestPlatform::controlCharactersPastedIntoTheInputBoxBecomeBlanks()
{
    QFETCH(QString, pasted);
    QFETCH(QString, name);
    // The text goes in through the clipboard and Ctrl+V, so it is the box's paste handling that
    // has to turn control characters into blanks.
    QApplication::clipboard()->setText(pasted);
    QTimer::singleShot(50, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        if (auto *edit = dialog->findChild<QLineEdit *>())
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QCOMPARE(inputBox(nullptr, u"Please enter your name"_s, {}, {}, 500, 2800), name);
}

void TestPlatform::tabInTheInputBoxMovesTheFocus()
{
    // Filled by reference inside the dialog's event loop, before inputBox returns; it stays empty
    // if no dialog was active.
    QString focusedAfterTab;
    QTimer::singleShot(50, [&focusedAfterTab] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        auto *edit = dialog->findChild<QLineEdit *>();
        QTest::keyClicks(edit, u"Ann"_s);
        QTest::keyClick(edit, Qt::Key_Tab);
        auto *focused = qobject_cast<QPushButton *>(dialog->focusWidget());
        // An ampersand marks a button's mnemonic letter, so it is removed before the text is
        // compared with "OK".
        focusedAfterTab = focused ? focused->text().remove(u'&') : QString();
        // Space presses the focused button, so the dialog is accepted through OK and not through
        // Return.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Space); // "OK" has the focus
    });
    QCOMPARE(inputBox(nullptr, u"Please enter your name"_s, {}, {}, 500, 2800), u"Ann"_s);
    QCOMPARE(focusedAfterTab, u"OK"_s);
}

// A handler runs only when its option becomes selected, by setSelected or by a click;
// clearSelection unchecks all options without running any handler.
void TestPlatform::optionSelectionRunsHandlerOnlyOnChange()
{
    QWidget frame;
    QRadioButton *a = makeOption(&frame, u"Option1"_s, u"0000"_s);
    QRadioButton *b = makeOption(&frame, u"Option2"_s, u"1000"_s);
    int value = -1;
    int runs = 0;
    onSelected(a, &frame, [&] {
        value = 0;
        ++runs;
    });
    onSelected(b, &frame, [&] {
        value = 1000;
        ++runs;
    });
    setSelected(b);
    QCOMPARE(value, 1000);
    setSelected(a);
    QCOMPARE(value, 0);
    QVERIFY(!b->isChecked());
    setSelected(a); // already selected: nothing runs
    QCOMPARE(runs, 2);
    clearSelection({a, b});
    QVERIFY(!a->isChecked() && !b->isChecked());
    QCOMPARE(runs, 2);
    // After clearSelection b is unchecked, so this click is a change and runs b's handler again.
    b->click();
    QCOMPARE(value, 1000);
}

void TestPlatform::randomNumbersStayBelowOne()
{
    // The fixed seed makes the run repeatable; over 100000 draws the values must fill nearly all
    // of [0, 1): lowest below 0.001, highest above 0.999.
    RandomSource random(12345);
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.next();
        QVERIFY(r >= 0 && r < 1);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    QVERIFY(lowest < 0.001);
    QVERIFY(highest > 0.999);
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
