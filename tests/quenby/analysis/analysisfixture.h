// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../quenbyfixture.h"
#include "analysisdata.h"

#include "../../common/userinput.h"

#include "quenby/analysis/analyse.h"
#include "quenby/analysis/foodsection.h"
#include "quenby/analysis/nutrientvalues.h"
#include "quenby/analysis/seemeal.h"
#include "quenby/mainwindow/dataload.h"

#include "common/ui/picturebox.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <memory>
#include <vector>

namespace analysisfixture {

using namespace Qt::StringLiterals;

/// quenby loaded on data files of its own, with the analysis windows to drive.
class Run {
public:
    explicit Run(const std::vector<fixture::Food> &foods, int refset = 1,
                 const QByteArray &references = referenceFile())
        : program(fixture::compositionFile(foods), fixture::compositionFile(foods))
    {
        fixture::writeFile(program.data.filePath(u"rdatab.csv"_s), references);
        program.load(2, refset);
    }

    quenby::Shared &shared() { return program.shared; }

    template<typename T = QWidget> T *analyseControl(const QString &name) const
    {
        return program.control<T>(quenby::window::analyse, name);
    }
    template<typename T = QWidget> T *seemealControl(const QString &name) const
    {
        return program.control<T>(quenby::window::seemeal, name);
    }
    bool shown(const QString &window, const QString &name) const
    {
        QWidget *control = program.control<QWidget>(window, name);
        return control && control->isVisible();
    }
    quenby::Analyse *analyse() const { return program.windows->find<quenby::Analyse>(quenby::window::analyse); }
    quenby::Seemeal *seemeal() const { return program.windows->find<quenby::Seemeal>(quenby::window::seemeal); }

    /// What a shelf button does: the shelf is chosen and the analysis opens on its list.
    void openShelf(int code, const QString &name = u"test shelf"_s)
    {
        program.shared.shelfcode = qint16(code);
        program.shared.shelfname = name;
        program.windows->hide(quenby::window::Form1);
        program.windows->show(quenby::window::analyse);
        QVERIFY(fixture::waitUntilActive(analyse()));
    }

    /// What "Analyse this food" does after food `number` was accepted by number.
    void openByNumber(int number)
    {
        program.shared.chosenfood = qint16(number);
        program.shared.foodname = std::as_const(program.shared.foodtab).at(number, quenby::col::name);
        program.shared.numberchosen = 1;
        program.windows->hide(quenby::window::Form1);
        program.windows->show(quenby::window::analyse);
        QVERIFY(fixture::waitUntilActive(analyse()));
    }

    /// Clicks the list item of food `number`.
    void pickFood(int number)
    {
        auto *list = analyseControl<QListWidget>(u"List1"_s);
        QVERIFY(list);
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == number) {
                fixture::clickItem(list, list->item(row));
                return;
            }
        QFAIL(qPrintable(u"food %1 is not listed"_s.arg(number)));
    }

    void click(const QString &window, const QString &name) { program.click(window, name); }
    void clickAnalyse(const QString &name) { program.click(quenby::window::analyse, name); }
    void clickSeemeal(const QString &name) { program.click(quenby::window::seemeal, name); }

    /// Takes the amount from the pad: the thousand when asked, then the three digits.
    void padAmount(int amount)
    {
        clickAnalyse(u"enterserv"_s);
        if (amount >= 1000)
            clickAnalyse(u"Option16"_s);
        clickAnalyse(u"Option%1"_s.arg(6 + amount / 100 % 10));
        clickAnalyse(u"Option%1"_s.arg(17 + amount / 10 % 10));
        clickAnalyse(u"Option%1"_s.arg(27 + amount % 10));
        clickAnalyse(u"Command3"_s);
    }

    /// Food `number` from shelf 1 in the amount, analysed, and added to the meal (0: not added).
    void addFood(int number, int amount, int meal)
    {
        openShelf(1);
        pickFood(number);
        clickAnalyse(u"foodOK"_s);
        padAmount(amount);
        clickAnalyse(u"yesamount"_s);
        clickAnalyse(meal == 0 ? u"Option5"_s : u"Option%1"_s.arg(meal));
        clickAnalyse(u"addtomeal"_s);
    }

    /// From the food analysis to the meal analysis, and its two choices confirmed.
    void seeMeal(int mealOption = 0, const QString &groupOption = {})
    {
        clickAnalyse(u"seetotal"_s);
        if (mealOption != 0)
            clickSeemeal(u"Option%1"_s.arg(mealOption));
        clickSeemeal(u"choosemeal"_s);
        if (!groupOption.isEmpty())
            clickSeemeal(groupOption);
        clickSeemeal(u"Command2"_s);
    }

    QStringList resultsLines() const { return lines(program.shared.txtpath); }
    QStringList exportLines() const { return lines(program.shared.csvpath); }

    static QStringList lines(const QString &path) { return fixture::fileLines(path); }

    fixture::Program program;
};

} // namespace analysisfixture
