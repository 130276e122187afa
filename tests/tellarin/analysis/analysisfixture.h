// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../foodfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

Q_DECLARE_METATYPE(tellarin::ReferenceSet)

namespace analysisfixture {

using namespace Qt::StringLiterals;

/// A food whose 150 g portion touches every rounding of the listing: tenths and whole
/// units, a missing value (magnesium), zeros (zinc, carotene, vitamin B12), a trace that
/// rounds to 0 (pantothenate) and a value below 0.1 % of its reference (sodium).
inline fixture::Food testFood()
{
    using namespace tellarin;
    fixture::Food food;
    food.number = 7;
    food.name = u"Test food"_s;
    food.shelf = 28;
    food.servingtext = u"1 portion"_s;
    food.avgserving = 150;
    food.unit = u"g"_s;
    food.nutrients = {
        {col::kcal, u"250"_s},       {col::protein, u"3.17"_s},    {col::fat, u"10"_s},
        {col::satfat, u"4"_s},       {col::monofat, u"3"_s},       {col::polyfat, u"1"_s},
        {col::cholesterol, u"30"_s}, {col::carbohydrate, u"20"_s}, {col::fibre, u"2"_s},
        {col::sugars, u"5"_s},       {col::alcohol, u"0"_s},       {col::calcium, u"120"_s},
        {col::iron, u"1.5"_s},       {col::magnesium, u"-1"_s},    {col::phosphorus, u"99.9"_s},
        {col::potassium, u"300"_s},  {col::sodium, u"1"_s},        {col::zinc, u"0"_s},
        {col::copper, u"0.1"_s},     {col::manganese, u"0.2"_s},   {col::selenium, u"10"_s},
        {col::vitamina, u"100"_s},   {col::retinol, u"60"_s},      {col::carotene, u"0"_s},
        {col::vitamine, u"1"_s},     {col::vitamink, u"20"_s},     {col::vitaminb1, u"0.1"_s},
        {col::vitaminb2, u"0.2"_s},  {col::niacin, u"2"_s},        {col::pantothenate, u"0.5"_s},
        {col::vitaminb6, u"0.1"_s},  {col::folate, u"20"_s},       {col::vitaminb12, u"0"_s},
        {col::vitaminc, u"10"_s},
    };
    return food;
}

/// One row per set of reference values: the set, the percentage column that the
/// listing's window shows with it and the one it hides.
inline void addReferenceSetRows()
{
    using tellarin::ReferenceSet;
    QTest::addColumn<ReferenceSet>("refset");
    QTest::addColumn<QString>("shownColumn");
    QTest::addColumn<QString>("hiddenColumn");
    QTest::newRow("Daily Values") << ReferenceSet::DailyValues << u"Picture4"_s << u"Picture5"_s;
    QTest::newRow("EU labelling RDA") << ReferenceSet::EuRda << u"Picture5"_s << u"Picture4"_s;
}

/// A food that lacks protein, carbohydrate, sugars, cholesterol and vitamin C.
inline fixture::Food lackingFood()
{
    using namespace tellarin;
    fixture::Food food;
    food.number = 12;
    food.name = u"Lacking food"_s;
    food.shelf = 28;
    food.servingtext = u"1 slice"_s;
    food.avgserving = 40;
    food.unit = u"g"_s;
    food.nutrients = {
        {col::kcal, u"100"_s},    {col::protein, u"-1"_s},  {col::fat, u"2"_s},          {col::satfat, u"1"_s},
        {col::monofat, u"0.5"_s}, {col::polyfat, u"0.5"_s}, {col::cholesterol, u"-1"_s}, {col::carbohydrate, u"-1"_s},
        {col::fibre, u"1"_s},     {col::sugars, u"-1"_s},   {col::calcium, u"50"_s},     {col::sodium, u"2"_s},
        {col::vitaminc, u"-1"_s},
    };
    return food;
}

inline QByteArray standardFoods()
{
    return fixture::foodFile({testFood(), lackingFood()});
}

/// The whole program past the choice of reference values, with helpers to analyse a food
/// and put it into a meal without walking the aisles.
class Run : public fixture::Program {
public:
    explicit Run(tellarin::ReferenceSet refset = tellarin::ReferenceSet::DailyValues,
                 const QByteArray &foods = standardFoods())
        : Program(foods)
    {
        start();
        click(tellarin::window::a1browse, refset == tellarin::ReferenceSet::DailyValues ? u"Option1"_s : u"Option2"_s);
        click(tellarin::window::a1browse, u"Command1"_s);
    }

    /// Makes the food the current food, as the shelf window does, and shows the analysis.
    void analyse(int food, double amount)
    {
        using namespace tellarin;
        if (fixture::isLoaded(*windows, window::yanalysis)) {
            windows->unload(window::yanalysis);
            flushUnloaded();
        }
        shared.current.foodno = food;
        shared.current.foodname = shared.foods.foodtab.at(food, col::name);
        shared.current.servingdesc = shared.foods.foodtab.at(food, col::servingtext);
        shared.current.foodamount = amount;
        shared.current.servingunit = shared.foods.foodtab.at(food, col::unit);
        windows->show(window::yanalysis);
    }

    /// Chooses the meal (0: "Ignore this food") on the analysis window and confirms.
    void addToMeal(int meal)
    {
        click(tellarin::window::yanalysis, mealOption(meal));
        click(tellarin::window::yanalysis, u"Command1"_s);
    }

    /// Chooses one meal, then another before confirming: the first meal counts a row that
    /// is never filled.
    void changeMealBeforeConfirming(int chosen, int confirmed)
    {
        click(tellarin::window::yanalysis, mealOption(chosen));
        addToMeal(confirmed);
    }

    static QString mealOption(int meal) { return u"Option%1"_s.arg(meal == 0 ? 5 : meal); }

    /// Analyses the food and puts it into the meal.
    void addFood(int food, double amount, int meal)
    {
        analyse(food, amount);
        addToMeal(meal);
    }

    /// Goes from the analysis to the meal summary window.
    void toSummary()
    {
        click(tellarin::window::yanalysis, u"seemeals"_s);
        flushUnloaded();
    }

    /// Picks the meal on the summary window and shows its summary.
    void summarise(int meal)
    {
        click(tellarin::window::ymeals, u"Option%1"_s.arg(meal));
        click(tellarin::window::ymeals, u"Command1"_s);
    }

    void click(const QString &window, const QString &name) const
    {
        if (auto *option = control<QRadioButton>(window, name)) {
            option->click();
            return;
        }
        auto *button = control<QPushButton>(window, name);
        QVERIFY2(button, qPrintable(window + u'.' + name));
        button->click();
    }

    QStringList lines(const QString &window, const QString &name) const
    {
        auto *box = control<common::PictureBox>(window, name);
        return box ? box->lines() : QStringList {u"<no picture box %1>"_s.arg(name)};
    }

    bool shown(const QString &window, const QString &name) const
    {
        auto *widget = control<QWidget>(window, name);
        return widget && widget->isVisible();
    }

    QString resultsText(const QString &path) const { return QString::fromUtf8(fixture::readFile(path)); }
};

/// The lines as a file holds them, each ended.
inline QString asFile(const QStringList &lines)
{
    return lines.join(u'\n') + u'\n';
}

/// Once the modal widget with the given objectName is open, runs the action on it.
inline void whenModalOpens(const QString &objectName, std::function<void(QWidget *)> action, int triesLeft = 200)
{
    QTimer::singleShot(10, qApp, [objectName, action, triesLeft] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == objectName) {
            action(modal);
            return;
        }
        if (triesLeft > 0)
            whenModalOpens(objectName, action, triesLeft - 1);
    });
}

/// Answers the name dialog: types the name and presses Return, or presses Escape.
inline void answerNameDialog(const QString &name, bool accept = true)
{
    whenModalOpens(u"inputbox"_s, [name, accept](QWidget *dialog) {
        if (auto *edit = dialog->findChild<QLineEdit *>())
            QTest::keyClicks(edit, name);
        QTest::keyClick(dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
}

} // namespace analysisfixture
