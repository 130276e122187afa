// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/analysisfixture.h"

#include "../common/desktoplook.h"
#include "../common/userinput.h"

#include <QListWidget>

#include <memory>

using namespace tellarin;
using namespace Qt::StringLiterals;
using fixture::clickButton;
using fixture::Scene;

namespace {

Scene shown(const std::shared_ptr<fixture::Program> &run, const QString &window)
{
    QWidget *form = run->windows->show(window);
    if (!fixture::waitUntilActive(form))
        qWarning("%s was not shown", qPrintable(window));
    return {run, form};
}

// The start-up window's frame of reference values, one of them chosen.
Scene referenceChoice()
{
    auto run = std::make_shared<fixture::Program>(analysisfixture::standardFoods());
    QWidget *form = run->start();
    if (!fixture::waitUntilActive(form))
        qWarning("The start-up window was not shown");
    clickButton(form, u"Option1"_s);
    return {run, form};
}

// The main aisle's buttons, past the choice.
Scene mainAisle()
{
    return shown(std::make_shared<analysisfixture::Run>(), window::a1browse);
}

// An aisle: its shelf buttons and the shortcuts panel.
Scene dairyAisle()
{
    return shown(std::make_shared<analysisfixture::Run>(), window::dairyform);
}

// The shelf window's list, then its amount pad on its peach frame.
Scene amountPad()
{
    auto run = std::make_shared<analysisfixture::Run>();
    run->shared.walk.aislename = u"dairy, oils and fats"_s;
    run->shared.walk.shelfcode = 28;
    Scene scene = shown(run, window::xselection);
    auto *list = scene.window->findChild<QListWidget *>(u"List1"_s);
    fixture::clickItem(list, list->item(0));
    clickButton(scene.window, u"thisfood"_s);
    clickButton(scene.window, u"serving"_s);
    return scene;
}

// The analysis of a portion, with the options of the meals.
Scene analysis()
{
    auto run = std::make_shared<analysisfixture::Run>();
    run->analyse(7, 150);
    return shown(run, window::yanalysis);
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
        {"main aisle", mainAisle},
        {"dairy aisle", dairyAisle},
        {"amount pad", amountPad},
        {"analysis", analysis},
    });
}

void TestDarkDesktop::windowsKeepTheirPlainLook()
{
    QFETCH(fixture::Reach, reach);
    fixture::compareOnBothDesktops(reach, programTitle);
}

QTEST_MAIN(TestDarkDesktop)
#include "test_darkdesktop.moc"
