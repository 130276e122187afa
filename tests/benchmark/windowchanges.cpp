// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowchanges.h"

#include "quenby/analysis/foodsection.h"
#include "quenby/analysis/nutrientvalues.h"
#include "quenby/mainwindow/dataload.h"
#include "quenby/program.h"
#include "quenby/shared.h"
#include "quenby/windownames.h"
#include "tellarin/columns.h"
#include "tellarin/program.h"
#include "tellarin/shared.h"
#include "tellarin/windownames.h"

#include "common/ui/windowregistry.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace benchmark {

namespace {

// Notes the first paint of a widget.
class PaintWatch : public QObject {
public:
    // Set by the filter on the first paint event and never cleared; `untilPainted` polls it.
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        // Returning false lets the paint still reach the widget, so the watch only observes.
        return false;
    }
};

// Runs events in slices of at most 5 ms until the condition holds or 5000 ms pass, then tests the
// condition once more, so a condition that turns true during the last slice still counts.
bool until(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

// Runs the events until the widget has been painted (and its window flushed, which
// follows in the same event); false after five seconds without a paint.
bool untilPainted(QWidget *widget)
{
    if (!widget)
        return false;
    PaintWatch watch;
    // Only paints after this point are seen, so the timed work must cause a new paint and not one
    // already handled.
    widget->installEventFilter(&watch);
    const bool painted = until([&watch] { return watch.painted; });
    // The filter is removed before `watch`, a local, is destroyed at the end of the function.
    widget->removeEventFilter(&watch);
    return painted;
}

void deletePending()
{
    // Destroys now, untimed, every object whose deferred deletion is pending, so the destruction
    // of the last run's window cannot fall inside the next timed span.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// `runs` runs of `work`, which returns the widget to wait for; `prepare` runs untimed first.
Samples measure(int runs, const std::function<void()> &prepare, const std::function<QWidget *()> &work)
{
    // Values are milliseconds: 12,500,000 ns becomes 12.5. A run whose widget is null or not
    // painted within five seconds adds nothing, so there may be fewer values than `runs`.
    Samples samples;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        // The span covers `work` itself, the click and the window's construction, as well as the
        // wait for its paint.
        timer.start();
        if (untilPainted(work()))
            samples.values.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return samples;
}

template<typename T = QWidget>
T *control(const common::WindowRegistry &windows, const QString &window, const QString &name)
{
    // Null when the window is not registered or holds no child of that type and name.
    const common::Form *form = windows.find(window);
    return form ? form->findChild<T *>(name) : nullptr;
}

void click(const common::WindowRegistry &windows, const QString &window, const QString &name)
{
    // A missing button only warns; the run goes on, and a window that then is not found gives no
    // sample.
    if (auto *button = control<QAbstractButton>(windows, window, name))
        button->click();
    else
        qWarning("No control %s on %s", qPrintable(name), qPrintable(window));
}

// The timed step of a window change: a click on the button, then the window it brings up.
std::function<QWidget *()> clickThenWindow(const common::WindowRegistry &windows, const QString &window,
                                           const QString &button, const QString &shown)
{
    // The registry is captured by reference and must outlive the returned function; the names are
    // copied.
    return [&windows, window, button, shown]() -> QWidget * {
        click(windows, window, button);
        return windows.find(shown);
    };
}

std::vector<WindowChange> tellarinChanges(int runs)
{
    using namespace tellarin;
    Shared shared;
    common::WindowRegistry windows;
    windows.setQuitFunction([] {});
    defineWindows(windows, shared);
    // The program's first window must offer the choice of reference values before anything can be
    // timed; otherwise tellarin gives no changes.
    windows.show(window::a1browse);
    if (!until([&] {
            const QWidget *choice = control(windows, window::a1browse, u"Frame1"_s);
            return choice && choice->isVisible();
        })) {
        qWarning("tellarin did not offer the choice of reference values");
        return {};
    }
    // The option is chosen before the command that confirms it.
    click(windows, window::a1browse, u"Option1"_s);
    click(windows, window::a1browse, u"Command1"_s);

    std::vector<WindowChange> changes;
    changes.push_back({u"tellarin: main aisle to an aisle window"_s,
                       measure(
                           runs,
                           [&] {
                               // Unloading before each run makes every timed click build the aisle
                               // window again.
                               windows.unload(window::dairyform);
                               deletePending();
                           },
                           clickThenWindow(windows, window::a1browse, u"dairy"_s, window::dairyform))});
    changes.push_back({u"tellarin: shelf button to the listed shelf"_s,
                       measure(
                           runs,
                           [&] {
                               windows.unload(window::xselection);
                               // The aisle window is shown again so that its shelf button exists
                               // for the click.
                               windows.show(window::dairyform);
                               deletePending();
                           },
                           clickThenWindow(windows, window::dairyform, u"Command11"_s, window::xselection))});

    // A food with an average serving, chosen from the list, then "use standard / average serving".
    changes.push_back({u"tellarin: food and serving chosen to the analysis window"_s,
                       measure(
                           runs,
                           [&] {
                               // The selection list is reopened untimed each run, so that only the
                               // serving button's click is timed.
                               windows.unload(window::yanalysis);
                               windows.unload(window::xselection);
                               windows.show(window::dairyform);
                               deletePending();
                               click(windows, window::dairyform, u"Command11"_s);
                               auto *list = control<QListWidget>(windows, window::xselection, u"List1"_s);
                               // Takes the first row whose food, read from the first four
                               // characters as a number (for example "0123 Milk" gives 123), has
                               // an average serving above zero; with no such row none is chosen.
                               for (int row = 0; list && row < list->count(); ++row) {
                                   const int food = list->item(row)->text().left(4).toInt();
                                   // `std::as_const` makes the lookup go through the table's const
                                   // `at`.
                                   if (std::as_const(shared.foods.foodtab).at(food, col::avgserving).toNumber() > 0) {
                                       list->setCurrentRow(row);
                                       break;
                                   }
                               }
                               click(windows, window::xselection, u"thisfood"_s);
                               // The selection window's repaint after the food is chosen is waited
                               // for here so that it does not fall into the timed span.
                               untilPainted(windows.find(window::xselection));
                           },
                           clickThenWindow(windows, window::xselection, u"avserving"_s, window::yanalysis))});
    windows.endProgram();
    return changes;
}

std::vector<WindowChange> quenbyChanges(const QString &dataFolder, const QString &resultsFolder, int runs)
{
    using namespace quenby;
    Shared shared;
    // The database and reference set must be set before the data load reads them.
    shared.dbchoice = Database::foods856;
    shared.refset = ReferenceSet::uk;
    if (!runDataLoad(shared, dataFolder, resultsFolder, resultsFolder).ok()) {
        qWarning("quenby's data did not load from %s", qPrintable(dataFolder));
        return {};
    }
    // Five foods, 100 g each, in meals 1 and 2.
    for (int food = 1; food <= 5; ++food) {
        shared.foodno = food;
        shared.foodamount = 100;
        // The food is analysed at its amount before it is added to the chosen meal.
        analyseFood(shared);
        shared.mealno = 1 + food % 2;
        addToMeal(shared);
    }
    common::WindowRegistry windows;
    windows.setQuitFunction([] {});
    defineWindows(windows, shared);

    std::vector<WindowChange> changes;
    changes.push_back({u"quenby: meal analysis with its charts"_s,
                       measure(
                           runs,
                           [&] {
                               // Each run rebuilds the meal window and chooses the meal untimed;
                               // the timed step is the second command and the paint of the picture
                               // box it fills.
                               windows.unload(window::seemeal);
                               deletePending();
                               windows.show(window::seemeal);
                               click(windows, window::seemeal, u"choosemeal"_s);
                               untilPainted(windows.find(window::seemeal));
                           },
                           [&] {
                               click(windows, window::seemeal, u"Command2"_s);
                               return control(windows, window::seemeal, u"Picture2"_s);
                           })});
    windows.endProgram();
    return changes;
}

} // namespace

std::vector<WindowChange> windowChanges(const QString &dataFolder, const QString &resultsFolder, int runs)
{
    const QString previous = QDir::currentPath();
    // Both programs run with the data folder as the working directory, which is restored
    // afterwards.
    QDir::setCurrent(dataFolder);
    // Tellarin's changes come first, then quenby's; a program that fails to start adds none but
    // the other's are still returned.
    std::vector<WindowChange> changes = tellarinChanges(runs);
    for (WindowChange &change : quenbyChanges(dataFolder, resultsFolder, runs))
        changes.push_back(std::move(change));
    QDir::setCurrent(previous);
    return changes;
}

} // namespace benchmark
