// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that shows the same texts: what the benchmark writes of a window is what the floor
// reads back, and the floor builds from it the same texts in the same places and fonts.
#include "describewindow.h"
#include "floorwidgets.h"
#include "windowtexts.h"

#include "../common/screenreader.h"

#include "quenby/mainwindow/wrappingoption.h"

#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/geometry.h"
#include "common/ui/picturebox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using benchmark::PrintedText;
using benchmark::TextFont;
using benchmark::TextWidget;
using benchmark::WindowTexts;

namespace {

// Weights are on Qt's scale: 400 is normal, 700 bold.
const TextFont sans {u"Liberation Sans"_s, 8.25, 400, false};
const TextFont boldItalic {u"Liberation Sans"_s, 12.5, 700, true};

// Every test widget gets the same geometry and the window's sans font, so only what a case changes
// differs.
TextWidget widget(TextWidget::Kind kind, int parent, const QString &text)
{
    TextWidget w;
    w.kind = kind;
    w.parent = parent;
    w.geometry = QRect(3, 4, 120, 25);
    w.font = sans;
    w.text = text;
    return w;
}

// A 640x456 white window in sans; the title defaults to "Window".
WindowTexts window(std::vector<TextWidget> widgets, const QString &title = u"Window"_s)
{
    return {title, QSize(640, 456), sans, Qt::white, std::move(widgets)};
}

// The widgets below the root that are shown, parents before their children, as they stack.
QList<QWidget *> shownWidgets(QWidget &root)
{
    // isVisibleTo also leaves out widgets under a hidden ancestor, matching what is on the screen.
    QList<QWidget *> shown;
    for (QWidget *w : root.findChildren<QWidget *>())
        if (w->isVisibleTo(&root))
            shown << w;
    return shown;
}

// The kind of Qt widget the floor builds for each of ours.
QString qtKindOf(const QWidget *w)
{
    // Subclasses are checked before their bases; QLabel comes before QFrame because a QLabel
    // inherits QFrame.
    for (const char *kind : {"QGroupBox", "QRadioButton", "QCheckBox", "QPushButton", "QLabel", "QFrame"})
        if (w->inherits(kind))
            return QString::fromLatin1(kind);
    return u"QWidget"_s;
}

// A window as the programs make theirs: white, with our controls at fixed places.
struct ProgramLikeWindow {
    QWidget window;
    common::PictureBox *picture = nullptr;

    ProgramLikeWindow()
    {
        window.resize(640, 456);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);

        auto *shape = new common::Shape(&window);
        shape->setFill(Qt::yellow);
        shape->setOutline(Qt::black);
        shape->setGeometry(0, 0, 300, 200);

        // The heading's text holds a tab, and its width of 150 makes it wrap.
        QLabel *heading = common::makeLabel(&window, u"heading"_s, u"A heading\tthat wraps over two lines"_s);
        heading->setFont(common::boldFont(14));
        common::setTextColor(heading, Qt::blue);
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignCenter);
        heading->setGeometry(10, 10, 150, 50);

        // Hidden, so neither the description nor the comparison in shownWidgets should count it.
        QLabel *hidden = common::makeLabel(&window, u"hidden"_s, u"Not on the screen"_s);
        hidden->setGeometry(10, 60, 150, 20);
        hidden->hide();

        QGroupBox *frame = common::makeFrame(&window, u"frame"_s, u"Choose one:"_s, Qt::cyan);
        frame->setGeometry(20, 220, 400, 150);
        // Its options take its font, but for one set back to the window's.
        common::setBold(frame);
        QRadioButton *option = common::makeOption(frame, u"option"_s, u"The first"_s);
        common::setBold(option, false);
        option->setGeometry(8, 20, 200, 25);
        option->setChecked(true);
        // Its height of 52 gives room for the caption's second line.
        auto *wrapping = new quenby::WrappingOption(
            frame, u"wrapping"_s, u"A second option whose caption runs onto a second line in its width"_s);
        wrapping->setGeometry(8, 50, 200, 52);
        QPushButton *ok = common::makeButton(frame, u"ok"_s, u"OK"_s);
        ok->setGeometry(300, 110, 81, 25);

        // A plain Qt checkbox, with an italic font unlike the window's.
        auto *box = new QCheckBox(u"Also this"_s, &window);
        box->setFont(common::italicFont());
        box->setGeometry(440, 220, 150, 25);

        picture = new common::PictureBox(&window, u"picture"_s);
        picture->setForeColor(Qt::darkGray);
        picture->setBorder(true);
        common::placeTwips(picture, 6600, 300, 2400, 3000);
        // Printed lines in two fonts and a tab column, which describeWindow turns into the
        // picture's printed texts.
        picture->line(u"The first printed line");
        picture->setTextFont(common::boldFont(10));
        picture->line(u"a bold one below it");
        picture->line();
        picture->setTextFont(common::sansFont());
        picture->put(u"then a line");
        picture->tab(20);
        picture->line(u"with a column");
    }
};

} // namespace

class TestFloorTexts : public QObject {
    Q_OBJECT

private slots:
    void aDescriptionReadsBackAsWritten();
    void aFileThatIsNoDescriptionIsRefused_data();
    void aFileThatIsNoDescriptionIsRefused();
    void theFloorBuildsTheShownWidgetsOfAWindow();
    void theFloorDrawsAPicturesPrintedTextsAsTheBoxDoes();
};

// Each case is written and read back, and the result must equal the original field for field.
void TestFloorTexts::aDescriptionReadsBackAsWritten()
{
    // A real tab, newline and carriage return sit next to a literal backslash-n and a lone
    // backslash; each must come back as the same characters.
    TextWidget escapes = widget(TextWidget::Kind::Label, -1, u"tab\there, line\nend, \\n not one, \\ and \r"_s);
    escapes.alignment = int(Qt::AlignRight | Qt::AlignBottom);
    TextWidget colours = widget(TextWidget::Kind::Frame, -1, {});
    colours.fill = QColor(1, 2, 3, 4);
    colours.outline = Qt::red;
    TextWidget group = widget(TextWidget::Kind::GroupBox, -1, u"A group"_s);
    group.fill = Qt::cyan;
    group.font = boldItalic;
    // Non-ASCII characters check that the text keeps its encoding through the file.
    TextWidget option = widget(TextWidget::Kind::RadioButton, 0, u"Façade – ½ µg"_s);
    option.wordWrap = true;
    option.checked = true;
    option.textColor = QColor(0, 128, 0);
    TextWidget picture = widget(TextWidget::Kind::Picture, 0, {});
    // Fractional origins and a text ending in a backslash must survive as written.
    picture.printed = {{QPointF(0, 9.953125), sans, Qt::gray, u"a printed line"_s},
                       {QPointF(31.25, 22.5), boldItalic, QColor(128, 0, 0), u"\ta column\\"_s}};
    const struct {
        const char *what;
        WindowTexts texts;
    } cases[] = {
        {"texts with tabs, line ends and backslashes", window({escapes})},
        {"colours with and without alpha, and none", window({colours})},
        {"widgets inside others, and a picture's printed texts", window({group, option, picture})},
        {"no widget, a title with a tab", window({}, u"A\ttitle"_s)},
        {"every kind",
         window({widget(TextWidget::Kind::Label, -1, u"l"_s), widget(TextWidget::Kind::PushButton, -1, u"p"_s),
                 widget(TextWidget::Kind::RadioButton, -1, u"r"_s), widget(TextWidget::Kind::CheckBox, -1, u"c"_s),
                 widget(TextWidget::Kind::GroupBox, -1, u"g"_s), widget(TextWidget::Kind::Frame, -1, {}),
                 widget(TextWidget::Kind::Picture, -1, {})})},
    };
    for (const auto &c : cases) {
        QString error;
        const std::optional<WindowTexts> read =
            benchmark::readWindowTexts(benchmark::writeWindowTexts(c.texts), &error);
        QVERIFY2(read, qPrintable(QString::fromLatin1(c.what) + u": "_s + error));
        QVERIFY2(*read == c.texts, c.what);
    }
}

void TestFloorTexts::aFileThatIsNoDescriptionIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    // windowLine is the file of a window with no widgets; labelLine is the bytes that one label
    // adds after it.
    const QByteArray windowLine = benchmark::writeWindowTexts(window({}));
    const QByteArray labelLine =
        benchmark::writeWindowTexts(window({widget(TextWidget::Kind::Label, -1, u"x"_s)})).mid(windowLine.size());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a widget before the window") << labelLine + windowLine;
    // Swaps the label line's first five bytes for "slider".
    QTest::newRow("a kind the floor does not build") << windowLine + "slider" + labelLine.mid(5);
    // The label's parent becomes index 0, which is itself and not an earlier widget.
    QTest::newRow("a parent that is not before it") << windowLine + QByteArray(labelLine).replace("\t-1\t", "\t0\t");
    QTest::newRow("a printed text outside a picture")
        << windowLine + "print\t-1\t0\t10\tLiberation Sans\t8.25\t400\t0\t#ff000000\tx\n";
    // Cuts off the window line's last tab-separated field.
    QTest::newRow("a field missing") << windowLine.left(windowLine.lastIndexOf('\t')) + '\n';
    QTest::newRow("a size that is no number") << QByteArray(windowLine).replace("640", "6x0");
    // Replaces the written white background with a word in place of a #AARRGGBB value.
    QTest::newRow("a colour that is none") << QByteArray(windowLine).replace("#ffffffff", "white");
}

void TestFloorTexts::aFileThatIsNoDescriptionIsRefused()
{
    QFETCH(QByteArray, text);
    QString error;
    // A refused file must come with a reason.
    QVERIFY(!benchmark::readWindowTexts(text, &error));
    QVERIFY(!error.isEmpty());
}

void TestFloorTexts::theFloorBuildsTheShownWidgetsOfAWindow()
{
    ProgramLikeWindow program;
    program.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    QStringList left;
    // left collects the widgets describeWindow could not describe; every one here must be
    // describable.
    const WindowTexts texts = benchmark::describeWindow(program.window, &left);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u", "_s)));
    QCOMPARE(texts.size, QSize(640, 456));

    QWidget floor;
    benchmark::addFloorWidgets(&floor, texts);
    // The lists are compared index by index, so the floor must build widgets in the same order as
    // they appear in the program's window.
    const QList<QWidget *> ours = shownWidgets(program.window);
    const QList<QWidget *> built = shownWidgets(floor);
    QCOMPARE(built.size(), ours.size());
    for (qsizetype i = 0; i < ours.size(); ++i) {
        const QWidget *o = ours[i];
        const QWidget *b = built[i];
        const QByteArray what = o->objectName().toUtf8() + " (" + o->metaObject()->className() + ')';
        QCOMPARE(fixture::caption(b), fixture::caption(o));
        // Shapes and picture boxes become floor widgets of another Qt kind, so only their caption,
        // place, font and colours are compared.
        QVERIFY2(o->inherits("common::Shape") || o->inherits("common::PictureBox") || qtKindOf(b) == qtKindOf(o),
                 what.constData());
        QCOMPARE(b->mapTo(&floor, QPoint()), o->mapTo(&program.window, QPoint()));
        QCOMPARE(b->size(), o->size());
        QCOMPARE(b->font().family(), o->font().family());
        QCOMPARE(b->font().pointSizeF(), o->font().pointSizeF());
        QCOMPARE(b->font().weight(), o->font().weight());
        QVERIFY2(b->font().italic() == o->font().italic(), what.constData());
        // A push button's text colour sits in ButtonText, which this WindowText comparison does
        // not cover.
        if (!o->inherits("QPushButton"))
            QVERIFY2(b->palette().color(QPalette::WindowText) == o->palette().color(QPalette::WindowText) ||
                         o->inherits("common::Shape") || o->inherits("common::PictureBox"),
                     what.constData());
        QVERIFY2(b->autoFillBackground() == o->autoFillBackground() || o->inherits("common::Shape"), what.constData());
        if (o->autoFillBackground())
            QVERIFY2(b->palette().color(QPalette::Window) == o->palette().color(QPalette::Window), what.constData());
    }
    // Index 1 is the heading and index 3 the first option, after the shape (0) and the group (2);
    // the hidden label is not counted.
    const auto *label = qobject_cast<const QLabel *>(built[1]);
    QVERIFY(label && label->wordWrap());
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    const auto *option = qobject_cast<const QRadioButton *>(built[3]);
    QVERIFY(option && option->isChecked());
}

void TestFloorTexts::theFloorDrawsAPicturesPrintedTextsAsTheBoxDoes()
{
    ProgramLikeWindow program;
    program.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    const WindowTexts texts = benchmark::describeWindow(program.window);
    const auto picture = std::find_if(texts.widgets.begin(), texts.widgets.end(),
                                      [](const TextWidget &w) { return w.kind == TextWidget::Kind::Picture; });
    QVERIFY(picture != texts.widgets.end());
    QCOMPARE(picture->printed.size(), std::size_t(4));

    QWidget floor;
    // The picture is described alone; its parent index is either negative or not among the made
    // widgets, so it lands on the floor window either way.
    benchmark::addFloorWidgets(&floor, window({*picture}));
    QWidget *drawn = floor.findChild<QWidget *>();
    QVERIFY(drawn);
    const QImage expected = program.picture->grab().toImage();
    // The floor's drawing of the printed texts must match the picture box pixel for pixel.
    QCOMPARE(drawn->grab().toImage(), expected);
}

QTEST_MAIN(TestFloorTexts)
#include "test_floortexts.moc"
