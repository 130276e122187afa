// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/deviceprinter.h"
#include "common/ui/inputdialog.h"
#include "common/ui/lightpalette.h"

#include "desktoplook.h"

#include <QLibraryInfo>
#include <QTimer>
#include <QVersionNumber>

#include <functional>

using namespace Qt::StringLiterals;
using namespace fixture;

namespace {

// Only these three groups are compared; each of them is checked for every role, so a palette that
// differs in the inactive or disabled colours alone still counts as different.
constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// The roles of the two palettes that differ, in any group.
QStringList differences(const QPalette &palette, const QPalette &expected)
{
    QStringList differ;
    // Each difference becomes one line naming the group and role numbers and both colours as
    // #AARRGGBB, so a failing comparison lists every role that differs.
    for (const QPalette::ColorGroup group : groups)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            // NoRole lies between 0 and NColorRoles but stands for no colour, so it is passed
            // over.
            const auto role = QPalette::ColorRole(r);
            // Brushes are compared, not just colours, so a difference in brush style counts too,
            // even though the line reports only the colours.
            if (role != QPalette::NoRole && palette.brush(group, role) != expected.brush(group, role))
                differ.append(u"group %1 role %2: %3, not %4"_s.arg(int(group))
                                  .arg(r)
                                  .arg(palette.color(group, role).name(QColor::HexArgb),
                                       expected.color(group, role).name(QColor::HexArgb)));
        }
    return differ;
}

// Opens a modal dialog, and takes its look once it is on the screen before closing it.
Look lookOfDialog(const std::function<void()> &open)
{
    Look look;
    // open() blocks in the modal dialog's own event loop, and this timer fires inside that loop
    // every 10 ms until a modal widget is active.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // Stopped before anything else, so the look is taken once; Escape then closes the dialog
        // and lets open() return with look filled in.
        poll.stop();
        look = lookOf(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    poll.start();
    // If open() shows no dialog, the timer never gets to run, and the look comes back
    // default-made.
    open();
    return look;
}

} // namespace

using Open = std::function<void()>;
// Lets a std::function travel through a QTest data column and come back out with QFETCH.
Q_DECLARE_METATYPE(Open)

class TestLightPalette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void isThePlainDesktopsPalette();
    void startUpGivesItOverADarkTheme();
    void dialogsKeepBlackTextOnALightGround_data();
    void dialogsKeepBlackTextOnALightGround();
};

void TestLightPalette::initTestCase()
{
    // No theme and no palette of the program's yet: what a plain desktop gives.
    plainDesktopPalette();
}

void TestLightPalette::isThePlainDesktopsPalette()
{
    // Runs only for Qt 6.4.x: 6.3 and 6.5 both skip.
    if (QLibraryInfo::version() < QVersionNumber(6, 4) || QLibraryInfo::version() >= QVersionNumber(6, 5))
        QSKIP("The light palette is that of a plain desktop with Qt 6.4");
    // The joined list is empty only when no role differs, and on failure QCOMPARE prints each
    // differing role on a line of its own.
    QCOMPARE(differences(common::lightPalette(), plainDesktopPalette()).join(u'\n'), QString());
}

void TestLightPalette::startUpGivesItOverADarkTheme()
{
    startOn(Desktop::Dark, u"Test"_s);
    const QPalette light = common::lightPalette();
    // The light palette must be the application's own and also the palette set for each class in
    // themedWidgets, role by role in all three groups.
    QCOMPARE(differences(QApplication::palette(), light).join(u'\n'), QString());
    for (const char *className : themedWidgets)
        QCOMPARE(differences(QApplication::palette(className), light).join(u'\n'), QString());
}

void TestLightPalette::dialogsKeepBlackTextOnALightGround_data()
{
    QTest::addColumn<Open>("open");
    QTest::newRow("name dialog") << Open(
        [] { common::inputBox(nullptr, u"Please enter your name"_s, u"Test"_s, u"Ann Smith"_s, 500, 2800); });
    QTest::newRow("message box") << Open([] {
        common::Delivery saved;
        saved.way = common::Delivery::Way::savedNoPrinter;
        saved.file = u"/tmp/foodout.pdf"_s;
        common::showDelivery(nullptr, u"Test"_s, saved);
    });
}

void TestLightPalette::dialogsKeepBlackTextOnALightGround()
{
    QFETCH(Open, open);
    startOn(Desktop::Plain, u"Test"_s);
    const Look plain = lookOfDialog(open);
    startOn(Desktop::Dark, u"Test"_s);
    const Look dark = lookOfDialog(open);
    // At least two texts are needed, so that a dialog whose look found no text cannot pass the
    // checks below by having nothing to check.
    QVERIFY(dark.texts.size() >= 2);
    for (const ShownText &text : dark.texts) {
        QVERIFY2(text.colour == QColor(Qt::black), qPrintable(text.toString()));
        // Lightness runs from 0 to 255, so above 200 keeps the ground near white.
        QVERIFY2(text.ground.lightness() > 200, qPrintable(text.toString()));
    }
    // On the dark desktop the dialog must look exactly as it does on the plain one, in its texts
    // and in its picture.
    QCOMPARE(described(dark.texts).join(u'\n'), described(plain.texts).join(u'\n'));
    QCOMPARE(dark.picture, plain.picture);
}

QTEST_MAIN(TestLightPalette)
#include "test_lightpalette.moc"
