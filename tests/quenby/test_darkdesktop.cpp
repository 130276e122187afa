// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analysisfixture.h"
#include "energy/energyfixture.h"
#include "quenbyfixture.h"

#include "../common/desktoplook.h"
#include "../common/userinput.h"

#include <memory>

using namespace quenby;
using namespace Qt::StringLiterals;
using fixture::clickButton;
using fixture::Scene;

namespace {

QWidget *activeWindow(const common::WindowRegistry &windows, const QString &name)
{
    QWidget *form = windows.find(name);
    if (!fixture::waitUntilActive(form))
        qWarning("%s was not shown", qPrintable(name));
    return form;
}

// The main window's two frames of choices: the databases, then the reference intakes.
Scene referenceChoice()
{
    auto run = std::make_shared<fixture::Program>();
    run->start();
    QWidget *form = activeWindow(*run->windows, window::Form1);
    clickButton(form, u"Option1"_s);
    clickButton(form, u"Command4"_s);
    clickButton(form, u"Option3"_s);
    return {run, form};
}

// The main window past the data load: the study buttons and the count of foods.
Scene mainWindow()
{
    auto run = std::make_shared<fixture::Program>();
    run->load();
    return {run, activeWindow(*run->windows, window::Form1)};
}

// A section of the supermarket: its shelf buttons.
Scene dairySection()
{
    auto run = std::make_shared<fixture::Program>();
    run->load();
    run->windows->show(window::dairy);
    return {run, activeWindow(*run->windows, window::dairy)};
}

// The pad of a serving's grams, for a food picked from its shelf's list.
Scene servingPad()
{
    auto run = std::make_shared<analysisfixture::Run>(std::vector {analysisfixture::richFoodRecord()});
    run->openShelf(1);
    run->pickFood(42);
    QWidget *form = activeWindow(*run->program.windows, window::analyse);
    clickButton(form, u"foodOK"_s);
    clickButton(form, u"enterserv"_s);
    return {run, form};
}

// The analysis of a portion, with the options of the meals on their coloured grounds.
Scene foodAnalysis()
{
    auto run = std::make_shared<analysisfixture::Run>(std::vector {analysisfixture::richFoodRecord()});
    run->openShelf(1);
    run->pickFood(42);
    QWidget *form = activeWindow(*run->program.windows, window::analyse);
    clickButton(form, u"foodOK"_s);
    clickButton(form, u"useaverage"_s);
    clickButton(form, u"yesamount"_s);
    return {run, form};
}

// The person under study, on their navy panel.
Scene person()
{
    auto study = std::make_shared<energy::Study>();
    study->toPerson();
    return {study, activeWindow(study->windows(), window::person)};
}

// The activity diary: its coloured rows and pads.
Scene diary()
{
    auto study = std::make_shared<energy::Study>();
    study->toDiary();
    return {study, activeWindow(study->windows(), window::Activit)};
}

} // namespace

class TestDarkDesktop : public QObject {
    Q_OBJECT

private slots:
    void windowsKeepTheirPlainLook_data();
    void windowsKeepTheirPlainLook();
};

void TestDarkDesktop::windowsKeepTheirPlainLook_data()
{
    fixture::addScenes({
        {"reference choice", referenceChoice},
        {"main window", mainWindow},
        {"dairy section", dairySection},
        {"serving pad", servingPad},
        {"food analysis", foodAnalysis},
        {"person", person},
        {"activity diary", diary},
    });
}

void TestDarkDesktop::windowsKeepTheirPlainLook()
{
    QFETCH(fixture::Reach, reach);
    fixture::compareOnBothDesktops(reach, programTitle);
}

QTEST_MAIN(TestDarkDesktop)
#include "test_darkdesktop.moc"
