// SPDX-License-Identifier: GPL-3.0-or-later
// A window used by the keyboard alone: the Tab order, where the focus goes when a handler
// hides the focused control, and Return and Enter.
#include "common/ui/controls.h"
#include "common/ui/focusorder.h"
#include "common/ui/form.h"
#include "common/ui/geometry.h"
#include "common/ui/inputdialog.h"
#include "common/ui/windowregistry.h"

#include "userinput.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The controls are made out of their layout order, the way out first, so that an order
// that follows the making (Qt's own) is told apart from one that follows the layout.
//
//   left  right                  (a row)
//   choice: optionA  ok          (a frame; ok hidden until an option is picked)
//           optionB
//   next:   first  second        (a frame, hidden until ok is pressed)
//                          end   (the way out)
class Window : public common::Form {
public:
    explicit Window(common::WindowRegistry &windows) : Form(windows, u"window"_s, u"Window"_s)
    {
        end = common::makeButtonAt(this, u"end"_s, u"end"_s, 6000, 4200, 1215);
        common::markWayOut(end);
        next = common::makeFrame(this, u"next"_s, u"next"_s);
        common::placeTwips(next, 240, 3000, 4000, 900);
        second = common::makeButtonAt(next, u"second"_s, u"second"_s, 1800, 300, 1215);
        first = common::makeButtonAt(next, u"first"_s, u"first"_s, 240, 300, 1215);
        next->hide();
        choice = common::makeFrame(this, u"choice"_s, u"choice"_s);
        common::placeTwips(choice, 240, 900, 4000, 1500);
        optionA = common::makeOption(choice, u"optionA"_s, u"A"_s);
        common::placeTwips(optionA, 120, 300, 1400, 300);
        optionB = common::makeOption(choice, u"optionB"_s, u"B"_s);
        common::placeTwips(optionB, 120, 800, 1400, 300);
        ok = common::makeHiddenButton(choice, u"ok"_s, u"OK"_s);
        common::placeTwips(ok, 1800, 300, 1215, 375);
        right = common::makeButtonAt(this, u"right"_s, u"right"_s, 1800, 240, 1215);
        left = common::makeButtonAt(this, u"left"_s, u"left"_s, 240, 240, 1215);

        for (QRadioButton *option : {optionA, optionB})
            common::onSelected(option, this, [this] { ok->show(); });
        connect(ok, &QPushButton::clicked, this, [this] {
            choice->hide();
            next->show();
        });
    }

    QPushButton *end, *first, *second, *ok, *right, *left;
    QGroupBox *next, *choice;
    QRadioButton *optionA, *optionB;
};

QStringList names(const QList<QWidget *> &controls)
{
    QStringList found;
    for (const QWidget *control : controls)
        found << control->objectName();
    return found;
}

// The window as the programs have it: made and shown by their window registry.
class Shown {
public:
    Shown()
    {
        windows.define(u"window"_s, [this] { return new Window(windows); });
        window = static_cast<Window *>(windows.load(u"window"_s));
    }

    bool show() { return fixture::waitUntilActive(windows.show(u"window"_s)); }

    common::WindowRegistry windows;
    Window *window;
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void tabFollowsTheLayoutWithTheWayOutLast();
    void tabAndShiftTabStopOnceAtEachChoice();
    void anOpeningWindowFocusesItsFirstControlForTheTask();
    void aHiddenFocusGoesToWhatTheHandlerShowed_data();
    void aHiddenFocusGoesToWhatTheHandlerShowed();
    void returnAndEnterPressTheFocusedControl_data();
    void returnAndEnterPressTheFocusedControl();
    void returnAndEnterKeepTheirMeaningInDialogs_data();
    void returnAndEnterKeepTheirMeaningInDialogs();
};

void TestKeyboard::tabFollowsTheLayoutWithTheWayOutLast()
{
    Shown shown;
    // Within a frame top to bottom then left to right; a frame by its top left corner.
    QCOMPARE(
        names(common::tabOrder(shown.window)),
        (QStringList {u"left"_s, u"right"_s, u"optionA"_s, u"ok"_s, u"optionB"_s, u"first"_s, u"second"_s, u"end"_s}));
    // The same when the controls stand in a widget of their own inside the window.
    auto *inner = new QWidget(shown.window);
    for (QWidget *control : std::initializer_list<QWidget *> {
             shown.window->end, shown.window->next, shown.window->choice, shown.window->right, shown.window->left})
        control->setParent(inner);
    QCOMPARE(
        names(common::tabOrder(shown.window)),
        (QStringList {u"left"_s, u"right"_s, u"optionA"_s, u"ok"_s, u"optionB"_s, u"first"_s, u"second"_s, u"end"_s}));
}

void TestKeyboard::tabAndShiftTabStopOnceAtEachChoice()
{
    Shown shown;
    QVERIFY(shown.show());
    Window *w = shown.window;
    w->optionB->setChecked(true); // shows ok
    w->left->setFocus();
    const QStringList forwards {u"right"_s, u"optionB"_s, u"ok"_s, u"end"_s, u"left"_s};
    for (const QString &expected : forwards) {
        fixture::press(w, Qt::Key_Tab);
        QCOMPARE(fixture::focusName(w), expected);
    }
    const QStringList backwards {u"end"_s, u"ok"_s, u"optionB"_s, u"right"_s, u"left"_s};
    for (const QString &expected : backwards) {
        fixture::press(w, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(fixture::focusName(w), expected);
    }
    // A disabled control is passed over.
    w->right->setEnabled(false);
    fixture::press(w, Qt::Key_Tab);
    QCOMPARE(fixture::focusName(w), u"optionB"_s);
}

void TestKeyboard::anOpeningWindowFocusesItsFirstControlForTheTask()
{
    Shown shown;
    Window *w = shown.window;
    QVERIFY(shown.show());
    QCOMPARE(fixture::focusName(w), u"left"_s);
    // Shown again, it starts again from its first control.
    w->right->setFocus();
    shown.windows.hide(u"window"_s);
    QVERIFY(shown.show());
    QCOMPARE(fixture::focusName(w), u"left"_s);
}

void TestKeyboard::aHiddenFocusGoesToWhatTheHandlerShowed_data()
{
    QTest::addColumn<QString>("hides");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("focus");
    // What a handler of the focused control hides and shows, and where the focus then is.
    QTest::newRow("a frame for another") << u"choice"_s << u"next"_s << u"first"_s;
    QTest::newRow("only itself") << u"ok"_s << QString() << u"left"_s;
    QTest::newRow("all but the way out") << u"choice left right"_s << QString() << QString();
}

void TestKeyboard::aHiddenFocusGoesToWhatTheHandlerShowed()
{
    QFETCH(QString, hides);
    QFETCH(QString, shows);
    QFETCH(QString, focus);
    Shown shown;
    Window *w = shown.window;
    disconnect(w->ok, nullptr, w, nullptr);
    connect(w->ok, &QPushButton::clicked, w, [w, hides, shows] {
        // Showing first: the focus must not stay on what was shown before the hiding.
        if (!shows.isEmpty())
            w->findChild<QWidget *>(shows)->show();
        for (const QString &name : hides.split(u' '))
            w->findChild<QWidget *>(name)->hide();
    });
    QVERIFY(shown.show());
    w->optionA->setFocus();
    fixture::press(w, Qt::Key_Space);
    QVERIFY(w->ok->isVisible());
    fixture::press(w, Qt::Key_Tab);
    QCOMPARE(fixture::focusName(w), u"ok"_s);
    fixture::press(w, Qt::Key_Space);
    QTRY_COMPARE(fixture::focusName(w), focus);
    QVERIFY(!w->end->hasFocus());
}

void TestKeyboard::returnAndEnterPressTheFocusedControl_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    for (const auto &[key, word] : {std::pair {Qt::Key_Return, "Return"}, std::pair {Qt::Key_Enter, "Enter"}}) {
        QTest::addRow("%s on an option", word) << int(key) << u"optionB"_s << u"ok"_s;
        QTest::addRow("%s on a button", word) << int(key) << u"ok"_s << u"next"_s;
    }
}

void TestKeyboard::returnAndEnterPressTheFocusedControl()
{
    QFETCH(int, key);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    Shown window;
    QVERIFY(window.show());
    Window *w = window.window;
    if (control == u"ok"_s)
        w->ok->show();
    auto *focused = w->findChild<QAbstractButton *>(control);
    focused->setFocus();
    QSignalSpy clicks(focused, &QAbstractButton::clicked);
    fixture::press(w, Qt::Key(key));
    QCOMPARE(clicks.size(), 1);
    QVERIFY(w->findChild<QWidget *>(shown)->isVisible());
    QVERIFY(focused->isCheckable() ? focused->isChecked() : true);
}

void TestKeyboard::returnAndEnterKeepTheirMeaningInDialogs_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestKeyboard::returnAndEnterKeepTheirMeaningInDialogs()
{
    QFETCH(int, key);
    Shown shown;
    QVERIFY(shown.show());
    // The focus in the window is on a button, which the key must not press.
    QSignalSpy leftClicks(shown.window->left, &QPushButton::clicked);

    // The name dialog takes the name typed.
    QTimer::singleShot(50, this, [key] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QTest::keyClicks(QApplication::focusWidget(), u"Ann"_s);
        QTest::keyClick(dialog->windowHandle(), Qt::Key(key));
    });
    QCOMPARE(common::inputBox(shown.window, u"Name?"_s, u"Title"_s, QString(), 0, 0), u"Ann"_s);

    // A message box answers with its default button.
    QMessageBox box(QMessageBox::Question, u"Title"_s, u"Go on?"_s, QMessageBox::Yes | QMessageBox::No, shown.window);
    box.setDefaultButton(QMessageBox::No);
    QTimer::singleShot(50, this, [&box, key] {
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(box.windowHandle(), Qt::Key(key));
    });
    QCOMPARE(box.exec(), int(QMessageBox::No));
    QCOMPARE(leftClicks.size(), 0);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
