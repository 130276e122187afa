// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/form.h"
#include "common/ui/windowregistry.h"

#include "reach.h"
#include "userinput.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The controls of a window laid out as the largest windows are: a way out at the bottom
// right that ends 1009 px right and 729 px down, a frame of options whose third stands
// beyond the frame's right edge, and a button kept hidden further out.
void layOut(QWidget *window)
{
    auto *first = new QPushButton(u"first"_s, window);
    first->setObjectName(u"first"_s);
    first->setGeometry(8, 8, 120, 33);
    auto *frame = new QGroupBox(u"choose"_s, window);
    frame->setObjectName(u"frame"_s);
    frame->setGeometry(8, 60, 200, 120);
    for (int n = 1; n <= 3; ++n) {
        auto *option = new QRadioButton(u"option %1"_s.arg(n), frame);
        option->setObjectName(u"Option%1"_s.arg(n));
        option->setGeometry(n == 3 ? 210 : 8, 20 + 30 * (n % 3), 120, 20);
    }
    auto *end = new QPushButton(u"end"_s, window);
    end->setObjectName(u"end"_s);
    end->setGeometry(928, 696, 81, 33);
    auto *later = new QPushButton(u"later"_s, window);
    later->setObjectName(u"later"_s);
    later->setGeometry(1250, 100, 81, 33);
    later->hide();
}

class LaidOutForm : public common::Form {
public:
    explicit LaidOutForm(common::WindowRegistry &windows) : Form(windows, u"laidout"_s, u"Laid out"_s) { layOut(this); }
};

// A form of the registry at the size given, shown and active.
struct ShownForm {
    explicit ShownForm(QSize size)
    {
        windows.define(u"laidout"_s, [this] { return new LaidOutForm(windows); });
        form = windows.show(u"laidout"_s);
        if (!fixture::waitUntilActive(form))
            qWarning("The window was never active");
        // As a desktop of that size gives the maximised window.
        form->resize(size);
        QCoreApplication::processEvents();
    }
    template<typename T = QWidget> T *control(const QString &name) const { return form->findChild<T *>(name); }
    QScrollBar *bar(Qt::Orientation orientation) const
    {
        const auto [across, down] = fixture::windowScrollBars(form);
        return orientation == Qt::Horizontal ? across : down;
    }
    bool barShown(Qt::Orientation orientation) const { return bar(orientation)->isVisible(); }

    common::WindowRegistry windows;
    common::Form *form = nullptr;
};

} // namespace

class TestScrollingForm : public QObject {
    Q_OBJECT

private slots:
    void scrollBarsOnlyOnTheSidesThatDoNotFit_data();
    void scrollBarsOnlyOnTheSidesThatDoNotFit();
    void withRoomToSpareStandsAsAPlainWindow();
    void bottomRightControlTakesAClickOnceScrolledIntoView_data();
    void bottomRightControlTakesAClickOnceScrolledIntoView();
    void hiddenControlTakesNoRoomUntilShown();
    void controlMadeWhileShownScrollsWithTheOthers();
    void keyboardBringsTheFocusedControlIntoView();
    void controlOutsideItsFrameIsNeitherShownNorFocusable();
};

void TestScrollingForm::scrollBarsOnlyOnTheSidesThatDoNotFit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");
    QTest::newRow("room to spare") << QSize(1280, 1024) << false << false;
    QTest::newRow("just fits") << QSize(1009, 729) << false << false;
    QTest::newRow("too narrow") << QSize(1000, 800) << true << false;
    QTest::newRow("too low") << QSize(1100, 720) << false << true;
    QTest::newRow("small screen") << QSize(1000, 560) << true << true;
}

void TestScrollingForm::scrollBarsOnlyOnTheSidesThatDoNotFit()
{
    QFETCH(QSize, size);
    QFETCH(bool, across);
    QFETCH(bool, down);
    ShownForm shown(size);
    QCOMPARE(shown.barShown(Qt::Horizontal), across);
    QCOMPARE(shown.barShown(Qt::Vertical), down);
    // The window the user sees is still the form, found by its name, with its title and controls.
    QVERIFY(shown.form->isWindow());
    QCOMPARE(shown.form->objectName(), u"laidout"_s);
    QCOMPARE(shown.form->windowTitle(), u"Laid out"_s);
    QVERIFY(QApplication::topLevelWidgets().contains(shown.form));
    // Its controls stay its own, in the order they were made.
    QCOMPARE(shown.control(u"end"_s)->parentWidget(), shown.form);
    const QObjectList children = shown.form->children();
    QVERIFY(children.indexOf(shown.control(u"first"_s)) < children.indexOf(shown.control(u"end"_s)));
}

void TestScrollingForm::withRoomToSpareStandsAsAPlainWindow()
{
    // The same controls on a window that cannot scroll, both active when taken.
    ShownForm shown(QSize(1280, 1024));
    const QImage taken = shown.form->grab().toImage();
    QWidget plain;
    plain.setAutoFillBackground(true);
    plain.setPalette(shown.form->palette());
    layOut(&plain);
    plain.resize(shown.form->size());
    plain.show();
    QVERIFY(fixture::waitUntilActive(&plain));
    QCOMPARE(taken.deviceIndependentSize().toSize(), QSize(1280, 1024));
    QCOMPARE(taken, plain.grab().toImage());
}

void TestScrollingForm::bottomRightControlTakesAClickOnceScrolledIntoView_data()
{
    QTest::addColumn<bool>("byWheel");
    QTest::newRow("wheel") << true;
    QTest::newRow("scroll bars dragged") << false;
}

void TestScrollingForm::bottomRightControlTakesAClickOnceScrolledIntoView()
{
    QFETCH(bool, byWheel);
    ShownForm shown(QSize(1000, 560));
    auto *end = shown.control<QPushButton>(u"end"_s);
    QCOMPARE(fixture::bottomRightControl(shown.form), end);
    QVERIFY(!fixture::isHitAtCentre(end));
    if (byWheel) {
        // Over a button that does not take the wheel, as over the window's ground.
        const QPoint over = shown.control(u"first"_s)->geometry().center();
        for (int turn = 0; turn < 10; ++turn)
            fixture::turnWheel(shown.form, over, QPoint(0, -1));
        for (int tilt = 0; tilt < 5; ++tilt)
            fixture::turnWheel(shown.form, QPoint(500, 300), QPoint(-1, 0));
    } else {
        fixture::dragToEnd(shown.bar(Qt::Vertical));
        fixture::dragToEnd(shown.bar(Qt::Horizontal));
    }
    QCOMPARE(shown.bar(Qt::Vertical)->value(), shown.bar(Qt::Vertical)->maximum());
    QCOMPARE(shown.bar(Qt::Horizontal)->value(), shown.bar(Qt::Horizontal)->maximum());
    QVERIFY(fixture::isHitAtCentre(end));
    QSignalSpy clicks(end, &QPushButton::clicked);
    QTest::mouseClick(end, Qt::LeftButton, {}, end->rect().center());
    QCOMPARE(clicks.size(), 1);
}

void TestScrollingForm::hiddenControlTakesNoRoomUntilShown()
{
    ShownForm shown(QSize(1280, 1024));
    QVERIFY(!shown.barShown(Qt::Horizontal));
    auto *later = shown.control<QPushButton>(u"later"_s);
    later->show();
    QTRY_VERIFY(shown.barShown(Qt::Horizontal));
    QVERIFY(!shown.barShown(Qt::Vertical));
    fixture::dragToEnd(shown.bar(Qt::Horizontal));
    QVERIFY(fixture::isHitAtCentre(later));
    later->hide();
    QTRY_VERIFY(!shown.barShown(Qt::Horizontal));
}

void TestScrollingForm::controlMadeWhileShownScrollsWithTheOthers()
{
    ShownForm shown(QSize(1000, 560));
    fixture::dragToEnd(shown.bar(Qt::Vertical));
    auto *end = shown.control<QPushButton>(u"end"_s);
    QVERIFY(fixture::isHitAtCentre(end));
    // As a handler makes a control on its scrolled window, at its place in the layout: level
    // with "end", which stands 4 px higher.
    auto *made = new QPushButton(u"made"_s, shown.form);
    made->setGeometry(600, 700, 100, 25);
    made->show();
    QCoreApplication::processEvents();
    QCOMPARE(made->mapTo(shown.form, QPoint(0, 0)).y(), end->mapTo(shown.form, QPoint(0, 0)).y() + 4);
    QVERIFY(fixture::isHitAtCentre(made));
    QSignalSpy clicks(made, &QPushButton::clicked);
    QTest::mouseClick(made, Qt::LeftButton, {}, made->rect().center());
    QCOMPARE(clicks.size(), 1);
    // Placed again, it goes where the layout puts it.
    made->move(600, 100);
    QCOMPARE(made->mapTo(shown.form, QPoint(0, 0)).y(),
             shown.control(u"first"_s)->mapTo(shown.form, QPoint(0, 0)).y() + 92);
}

void TestScrollingForm::keyboardBringsTheFocusedControlIntoView()
{
    ShownForm shown(QSize(1000, 560));
    auto *end = shown.control<QPushButton>(u"end"_s);
    shown.control(u"first"_s)->setFocus();
    for (int tab = 0; tab < 5 && !end->hasFocus(); ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(end->hasFocus());
    QVERIFY(fixture::isHitAtCentre(end));
}

void TestScrollingForm::controlOutsideItsFrameIsNeitherShownNorFocusable()
{
    ShownForm shown(QSize(1280, 1024));
    auto *beyond = shown.control<QRadioButton>(u"Option3"_s);
    QCOMPARE(fixture::reachableOutsideFrames(shown.form), QStringList());
    QVERIFY(!beyond->isVisible());
    // Neither Tab nor the arrows of the options reach it.
    auto *second = shown.control<QRadioButton>(u"Option2"_s);
    second->setFocus();
    QVERIFY(second->hasFocus());
    for (int key = 0; key < 4; ++key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(!beyond->hasFocus() && !beyond->isChecked());
    }
    for (int tab = 0; tab < 8; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!beyond->hasFocus());
    }
}

QTEST_MAIN(TestScrollingForm)
#include "test_scrollingform.moc"
