// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenbyfixture.h"

#include "../common/userinput.h"
#include "../common/windowwalk.h"

#include <QListWidget>
#include <QString>

#include <functional>
#include <vector>

/// The walk through every window that the tests of the whole program share.
namespace walk {

using namespace quenby;
using namespace Qt::StringLiterals;

using Step = fixture::WalkStep<fixture::Program>;
using Act = std::function<void(fixture::Program &)>;

// The returned action calls flushUnloaded before its click, which fromMainMenu and the
// hand-written steps do not do.
inline Act clicking(const QString &window, const QString &name)
{
    // window and name are captured by value because the action runs after this call has returned.
    return [window, name](fixture::Program &program) {
        program.flushUnloaded();
        program.click(window, name);
    };
}

inline Act showing(const QString &window)
{
    // The window is shown straight through the window manager, with no click.
    return [window](fixture::Program &program) { program.windows->show(window); };
}

// Back to the main menu, then its button.
inline Act fromMainMenu(const QString &name)
{
    return [name](fixture::Program &program) {
        // Form1 is shown first, so the button is clicked on the main menu whatever window the
        // previous step left open.
        program.windows->show(window::Form1);
        program.click(window::Form1, name);
    };
}

// A run through every window: the start-up choices, the supermarket and its sections, a food
// by number, a food analysed and added to a meal, the meal analysis, the energy and protein
// studies.
inline const std::vector<Step> &walkThroughEveryWindow()
{
    // The list is built once, on the first call, and shared by every caller. The steps run in this
    // order, each acting on the state the previous one left. test_textfits inserts its own steps
    // after some of these names, so they must stay as they are.
    static const std::vector<Step> steps {
        {u"start"_s, window::Form1, [](fixture::Program &program) { program.start(); }},
        {u"database picked"_s, window::Form1, clicking(window::Form1, u"Option1"_s)},
        {u"database chosen"_s, window::Form1, clicking(window::Form1, u"Command4"_s)},
        {u"reference picked"_s, window::Form1, clicking(window::Form1, u"Option3"_s)},
        {u"main menu"_s, window::Form1, clicking(window::Form1, u"Command5"_s)},
        {u"supermarket"_s, window::browse1, clicking(window::Form1, u"gobrowse"_s)},
        {u"greengrocery"_s, window::greengr, showing(window::greengr)},
        {u"bakery"_s, window::bakery, showing(window::bakery)},
        {u"beverages"_s, window::bevers, showing(window::bevers)},
        {u"canned"_s, window::canned, showing(window::canned)},
        {u"dairy"_s, window::dairy, showing(window::dairy)},
        {u"fish"_s, window::fish, showing(window::fish)},
        {u"meat"_s, window::meat, showing(window::meat)},
        {u"prepared"_s, window::prepare, showing(window::prepare)},
        {u"snacks"_s, window::snacks, showing(window::snacks)},
        {u"food by number"_s, window::addfood, fromMainMenu(u"addbyno"_s)},
        {u"shelf"_s, window::analyse,
         [](fixture::Program &program) {
             // What a shelf button does.
             program.shared.shelfcode = 1;
             program.shared.shelfname = u"test shelf"_s;
             // Form1 is hidden and the analysis window shown only after the shared shelf values
             // are set, so those values are in place when it appears.
             program.windows->hide(window::Form1);
             program.windows->show(window::analyse);
         }},
        {u"food picked"_s, window::analyse,
         [](fixture::Program &program) {
             // The first row is clicked, so the list must not be empty.
             auto *list = program.control<QListWidget>(window::analyse, u"List1"_s);
             QVERIFY(list && list->count() > 0);
             fixture::clickItem(list, list->item(0));
         }},
        {u"amount to choose"_s, window::analyse, clicking(window::analyse, u"foodOK"_s)},
        {u"amount pad"_s, window::analyse, clicking(window::analyse, u"enterserv"_s)},
        {u"amount entered"_s, window::analyse,
         [](fixture::Program &program) {
             // program.click is used directly, so nothing is flushed between the digits; Command3
             // follows them, as in test_textfits's largest-amount step.
             for (const QString &digit : {u"Option7"_s, u"Option17"_s, u"Option27"_s})
                 program.click(window::analyse, digit);
             program.click(window::analyse, u"Command3"_s);
         }},
        {u"analysis"_s, window::analyse, clicking(window::analyse, u"yesamount"_s)},
        {u"meal picked"_s, window::analyse, clicking(window::analyse, u"Option1"_s)},
        {u"added to the meal"_s, window::analyse, clicking(window::analyse, u"addtomeal"_s)},
        {u"meal analysis"_s, window::seemeal, clicking(window::analyse, u"seetotal"_s)},
        {u"meal chosen"_s, window::seemeal, clicking(window::seemeal, u"choosemeal"_s)},
        {u"meal analysed"_s, window::seemeal, clicking(window::seemeal, u"Command2"_s)},
        {u"person"_s, window::person, fromMainMenu(u"goactivity"_s)},
        {u"person to change"_s, window::person, clicking(window::person, u"changepers"_s)},
        {u"conversion"_s, window::convert, clicking(window::person, u"convertit"_s)},
        {u"person changed"_s, window::person,
         [](fixture::Program &program) {
             // The conversion window is hidden and the person window shown by hand before Command2
             // is clicked on it.
             program.windows->hide(window::convert);
             program.windows->show(window::person);
             program.click(window::person, u"Command2"_s);
         }},
        {u"energy unit"_s, window::person, clicking(window::person, u"goactiv"_s)},
        {u"diary"_s, window::Activit, clicking(window::person, u"usekJ"_s)},
        {u"time entry"_s, window::Activit, clicking(window::Activit, u"tim2"_s)},
        {u"energy balance"_s, window::varyen,
         [](fixture::Program &program) {
             // Setting the time and moving on to the energy balance window happen in one step, so
             // the walk never stops between them.
             program.click(window::Activit, u"settime"_s);
             program.click(window::Activit, u"govaryfood"_s);
         }},
        {u"protein requirement"_s, window::protreq, fromMainMenu(u"goprotreq"_s)},
        {u"nitrogen balance"_s, window::nbal, clicking(window::protreq, u"gotheory"_s)},
        {u"protein quality"_s, window::protq, fromMainMenu(u"goprotq"_s)},
        {u"protein quality theory"_s, window::protq1, clicking(window::protq, u"gotheroy"_s)},
        {u"nutrient sources"_s, window::source, fromMainMenu(u"gosources"_s)},
    };
    // This returns a reference to the static list; callers that add steps take a copy first.
    return steps;
}

} // namespace walk
