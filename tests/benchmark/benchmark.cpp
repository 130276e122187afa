// Median timings of what a user waits for. Run by hand, from any folder, on a quiet machine:
//   build/tests/benchmark/benchmark           (on the desktop)
//   QT_QPA_PLATFORM=offscreen build/tests/benchmark/benchmark
#include "quenby/mainwindow/dataload.h"
#include "quenby/shared.h"
#include "tellarin/columns.h"
#include "tellarin/program.h"
#include "tellarin/shared.h"
#include "tellarin/supermarket/foodfile.h"
#include "tellarin/windownames.h"

#include "common/text/fieldreader.h"
#include "common/ui/fonts.h"
#include "common/ui/windowregistry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Median milliseconds of `runs` runs of `work`, with `prepare` run untimed before each.
double measure(int runs, const std::function<void()> &work, const std::function<void()> &prepare = {})
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(samples);
}

// Waits until the widget has been painted once.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void untilPainted(QWidget *widget)
{
    PaintWatch watch;
    widget->installEventFilter(&watch);
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    widget->removeEventFilter(&watch);
}

// A food file of 4001 records (0..4000) of 42 fields, with the end record.
QByteArray fullFoodFile()
{
    QByteArray contents;
    for (int n = 0; n <= 4000; ++n) {
        contents += QByteArray::number(n) + ",\"Food number " + QByteArray::number(n) + ", raw\","
                    + QByteArray::number(1 + n % 88) + ",\"1 portion\",150,\"g\",0,0";
        for (int field = 9; field <= 42; ++field)
            contents += ',' + QByteArray::number((n * 7 + field * 13) % 997 / 10.0);
        contents += '\n';
    }
    return contents + "-999\n";
}

void deletePending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// One cold start in a process of its own: milliseconds from the start of main to the first
// paint of a bare window or of tellarin's start-up window.
int firstPaint(int argc, char *argv[], bool bare)
{
    QElapsedTimer timer;
    timer.start();
    QApplication app(argc, argv);
    QApplication::setFont(common::sansFont());
    std::unique_ptr<QWidget> window;
    tellarin::Shared *shared = nullptr;
    common::WindowRegistry *windows = nullptr;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->showMaximized();
        untilPainted(window.get());
    } else {
        // Leaked on purpose: the process ends right after the measurement.
        shared = new tellarin::Shared;
        windows = new common::WindowRegistry;
        windows->setQuitFunction([] {});
        tellarin::defineWindows(*windows, *shared);
        untilPainted(windows->show(tellarin::window::a1browse));
    }
    std::printf("%.3f\n", double(timer.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    std::_Exit(0);
}

// Median of cold starts, each in a new process.
double coldStarts(const char *mode, int runs)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
        process.waitForFinished(20000);
        bool ok = false;
        const double ms = QString::fromLatin1(process.readAllStandardOutput()).trimmed().toDouble(&ok);
        if (ok)
            samples.push_back(ms);
    }
    return samples.empty() ? -1 : median(samples);
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return firstPaint(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], "--tellarin") == 0) {
        QDir::setCurrent(QStringLiteral(BUNDLED_DATA_DIR));
        return firstPaint(argc, argv, false);
    }

    QApplication app(argc, argv);
    QTemporaryDir temp;
    qputenv("temp", temp.path().toUtf8());
    const QString dataFolder = QStringLiteral(BUNDLED_DATA_DIR);

    const QByteArray full = fullFoodFile();
    const double load4001 = measure(200, [&] {
        tellarin::Shared shared;
        common::FieldReader reader(full, QStringLiteral("tellarindata.csv"));
        tellarin::loadFoodFile(reader, shared);
    });
    const double loadBundled = measure(200, [&] {
        tellarin::Shared shared;
        common::FieldReader reader(dataFolder + QStringLiteral("/tellarindata.csv"));
        tellarin::loadFoodFile(reader, shared);
    });

    // quenby's data load: the 856 foods, a block of reference intakes and the amino acids,
    // with the creation of both results files.
    const double quenbyLoad = measure(200, [&] {
        quenby::Shared q;
        q.dbchoice = 2;
        q.refset = 3;
        quenby::runDataLoad(q, dataFolder, temp.path(), temp.path());
    });
    const double bareWindow = coldStarts("--bare", 21);
    const double firstWindow = coldStarts("--tellarin", 21);
    QDir::setCurrent(dataFolder);

    // At the main aisle, then: a window change to an aisle, and the shelf list of its shelf.
    tellarin::Shared shared;
    common::WindowRegistry windows;
    windows.setQuitFunction([] {});
    tellarin::defineWindows(windows, shared);
    common::Form *mainAisle = windows.show(tellarin::window::a1browse);
    mainAisle->findChild<QRadioButton *>(QStringLiteral("Option1"))->click();
    mainAisle->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    const double aisleChange = measure(
        50,
        [&] {
            mainAisle->findChild<QPushButton *>(QStringLiteral("dairy"))->click();
            untilPainted(windows.find(tellarin::window::dairyform));
        },
        [&] {
            windows.unload(tellarin::window::dairyform);
            deletePending();
        });
    const double shelfList = measure(
        50,
        [&] {
            windows.find(tellarin::window::dairyform)->findChild<QPushButton *>(QStringLiteral("Command11"))->click();
            untilPainted(windows.find(tellarin::window::xselection));
        },
        [&] {
            windows.unload(tellarin::window::xselection);
            windows.show(tellarin::window::dairyform);
            deletePending();
        });

    std::printf("food load, 4001 records:             %8.2f ms\n", load4001);
    std::printf("food load, bundled tellarindata.csv: %8.2f ms\n", loadBundled);
    std::printf("quenby data load, 856 foods:         %8.2f ms\n", quenbyLoad);
    std::printf("cold start, bare Qt window painted:  %8.2f ms\n", bareWindow);
    std::printf("cold start, tellarin window painted: %8.2f ms (%+.2f ms)\n", firstWindow, firstWindow - bareWindow);
    std::printf("main aisle to an aisle window:       %8.2f ms\n", aisleChange);
    std::printf("shelf button to the listed shelf:    %8.2f ms\n", shelfList);
    return 0;
}
