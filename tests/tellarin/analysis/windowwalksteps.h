// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysisfixture.h"

#include "../../common/userinput.h"
#include "../../common/windowwalk.h"

#include <QListWidget>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

/// The walk through every window that the tests of the whole program share.
namespace walk {

using namespace tellarin;
using namespace Qt::StringLiterals;

using Step = fixture::WalkStep<fixture::Program>;

// Fails the current test with "window.name" as its message when the button is missing, hidden or
// disabled. QVERIFY2 then returns from this function only, so a caller that goes on after a click
// must check QTest::currentTestFailed itself.
inline void click(fixture::Program &program, const QString &window, const QString &name)
{
    program.flushUnloaded();
    auto *button = program.control<QAbstractButton>(window, name);
    QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(window + u'.' + name));
    button->click();
}

// Turns a click into a step action. Window and name are captured by value, so the action stays
// valid after the caller's strings are gone.
inline std::function<void(fixture::Program &)> clicking(const QString &window, const QString &name)
{
    return [window, name](fixture::Program &program) { click(program, window, name); };
}

// A step action that shows a window straight through the registry, with no button pressed, which
// is how the walk reaches each aisle in turn.
inline std::function<void(fixture::Program &)> showing(const QString &window)
{
    return [window](fixture::Program &program) { program.windows->show(window); };
}

// Needs a non-empty shelf list. The first exact match for "0007 Test food" is passed to clickItem,
// or a null pointer when no item has that text.
inline void pickTestFood(fixture::Program &program)
{
    program.flushUnloaded();
    auto *list = program.control<QListWidget>(window::xselection, u"List1"_s);
    QVERIFY(list && list->count() > 0);
    fixture::clickItem(list, list->findItems(u"0007 Test food"_s, Qt::MatchExactly).value(0));
}

// A run through every window: the start, each aisle, a shelf, a food and its amount, its
// analysis put into a meal, the meal summary, the end window.
inline const std::vector<Step> &walkThroughEveryWindow()
{
    // Built once, on the first call, as a function-local static. Each step gives a label, the
    // window the step ends in, and the action. The cheese shelf step, for one, clicks on the dairy
    // window but names the shelf window.
    static const std::vector<Step> steps {
        {u"start"_s, window::a1browse, [](fixture::Program &program) { program.start(); }},
        {u"reference chosen"_s, window::a1browse, clicking(window::a1browse, u"Option1"_s)},
        {u"main aisle"_s, window::a1browse, clicking(window::a1browse, u"Command1"_s)},
        {u"greengrocery"_s, window::greengroceryform, showing(window::greengroceryform)},
        {u"bakery"_s, window::bakeryform, showing(window::bakeryform)},
        {u"fish"_s, window::fishform, showing(window::fishform)},
        {u"meat"_s, window::meatform, showing(window::meatform)},
        {u"beverages"_s, window::beverform, showing(window::beverform)},
        {u"snacks"_s, window::snackform, showing(window::snackform)},
        {u"sauces"_s, window::sauceform, showing(window::sauceform)},
        {u"canned"_s, window::cannedform, showing(window::cannedform)},
        {u"food court"_s, window::foodcourtform, showing(window::foodcourtform)},
        {u"dairy"_s, window::dairyform, showing(window::dairyform)},
        {u"cheese shelf"_s, window::xselection, clicking(window::dairyform, u"Command11"_s)},
        {u"food picked"_s, window::xselection, pickTestFood},
        {u"food chosen"_s, window::xselection, clicking(window::xselection, u"thisfood"_s)},
        {u"serving pad"_s, window::xselection, clicking(window::xselection, u"serving"_s)},
        {u"serving picked"_s, window::xselection, clicking(window::xselection, u"Option18"_s)},
        {u"analysis"_s, window::yanalysis, clicking(window::xselection, u"thisamount"_s)},
        {u"meal picked"_s, window::yanalysis, clicking(window::yanalysis, u"Option1"_s)},
        {u"put in the meal"_s, window::yanalysis, clicking(window::yanalysis, u"Command1"_s)},
        {u"two more foods in the meal"_s, window::yanalysis,
         [](fixture::Program &program) {
             // Two rounds, so the meal ends with three foods. The loop checks for a failure
             // itself, because a failed click only returns from click and the rounds would
             // otherwise go on clicking.
             for (int food = 0; food < 2 && !QTest::currentTestFailed(); ++food) {
                 // Back from the analysis through the dairy shortcut, then on to the cheese shelf,
                 // in that order.
                 for (const auto &[window, name] :
                      {std::pair {window::yanalysis, u"Command23"_s}, std::pair {window::dairyform, u"Command11"_s}})
                     click(program, window, name);
                 pickTestFood(program);
                 // avserving takes the average serving, so these rounds skip the serving pad that
                 // the first food went through.
                 for (const QString &name : {u"thisfood"_s, u"avserving"_s})
                     click(program, window::xselection, name);
                 // Chooses the first meal and puts the food in it, as was done for the first food.
                 for (const QString &name : {u"Option1"_s, u"Command1"_s})
                     click(program, window::yanalysis, name);
             }
         }},
        {u"meals"_s, window::ymeals, clicking(window::yanalysis, u"seemeals"_s)},
        {u"meal to sum up"_s, window::ymeals, clicking(window::ymeals, u"Option1"_s)},
        {u"meal summary"_s, window::ymeals, clicking(window::ymeals, u"Command1"_s)},
        {u"end window"_s, window::zendform, clicking(window::ymeals, u"end"_s)},
    };
    return steps;
}

} // namespace walk
