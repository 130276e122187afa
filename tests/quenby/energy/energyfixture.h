// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../quenbyfixture.h"

#include "common/ui/picturebox.h"

#include <QLabel>
#include <QRadioButton>

namespace energy {

using Qt::StringLiterals::operator""_s;

/// The whole program, loaded, with helpers to walk the energy study and read its windows.
class Study {
public:
    Study() { program.load(); }

    quenby::Shared &shared() { return program.shared; }
    common::WindowRegistry &windows() { return *program.windows; }

    template<typename T = QWidget> T *control(const QString &window, const QString &name) const
    {
        return program.control<T>(window, name);
    }
    bool shown(const QString &window, const QString &name) const
    {
        QWidget *widget = control(window, name);
        return widget && widget->isVisible();
    }
    QString label(const QString &window, const QString &name) const
    {
        QLabel *l = control<QLabel>(window, name);
        return l ? l->text() : u"<no label %1>"_s.arg(name);
    }
    QStringList lines(const QString &window, const QString &name) const
    {
        auto *box = control<common::PictureBox>(window, name);
        return box ? box->lines() : QStringList {u"<no picture %1>"_s.arg(name)};
    }
    void click(const QString &window, const QString &name) { program.click(window, name); }
    /// Shows the window as a user meets it: exposed and active.
    void waitForActive(const QString &window)
    {
        QWidget *form = windows().find(window);
        QVERIFY2(form, qPrintable(window));
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    /// Clicks a button or an option button with the mouse, as a user would.
    void press(const QString &window, const QString &name)
    {
        auto *button = control<QAbstractButton>(window, name);
        QVERIFY2(button, qPrintable(window + u'.' + name));
        QVERIFY2(button->isVisible(), qPrintable(window + u'.' + name + u" is hidden"_s));
        // An option button takes the click on its circle, at the left.
        const QPoint where =
            qobject_cast<QRadioButton *>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, where);
    }
    void option(const QString &window, const QString &name)
    {
        QRadioButton *o = control<QRadioButton>(window, name);
        QVERIFY2(o, qPrintable(window + u'.' + name));
        o->click();
    }

    /// From the main window to the person window.
    void toPerson() { click(quenby::window::Form1, u"goactivity"_s); }
    /// From the main window to the diary, in kJ ("usekJ") or kcal ("usekcal").
    void toDiary(const QString &unitButton = u"usekJ"_s)
    {
        toPerson();
        click(quenby::window::person, u"studythis"_s);
        click(quenby::window::person, u"goactiv"_s);
        click(quenby::window::person, unitButton);
    }
    /// From the main window to the diary by way of the person's edit mode and its OK.
    void toDiaryAfterOk(const QString &unitButton = u"usekJ"_s)
    {
        toPerson();
        click(quenby::window::person, u"changepers"_s);
        click(quenby::window::person, u"Command2"_s);
        click(quenby::window::person, u"goactiv"_s);
        click(quenby::window::person, unitButton);
    }
    /// From the main window to the energy-balance window.
    void toVaryen(const QString &unitButton = u"usekJ"_s)
    {
        toDiary(unitButton);
        click(quenby::window::Activit, u"govaryfood"_s);
    }

    /// Enters a time for class k on the diary's entry panel: tens 0/10/20, units 0..9,
    /// minutes 0..55 in fives.
    void enterTime(int k, int tens, int units, int minutes)
    {
        click(quenby::window::Activit, u"tim%1"_s.arg(k));
        option(quenby::window::Activit, u"Option%1"_s.arg(1 + tens / 10));
        option(quenby::window::Activit, u"Option%1"_s.arg(4 + units));
        option(quenby::window::Activit, minuteOption(minutes));
        click(quenby::window::Activit, u"settime"_s);
    }
    static QString minuteOption(int minutes)
    {
        if (minutes <= 40)
            return u"Option%1"_s.arg(14 + minutes / 5);
        if (minutes == 45)
            return u"Option26"_s;
        return u"Option%1"_s.arg(minutes == 50 ? 24 : 25);
    }

    /// The lines of foodout.txt as written so far.
    QStringList resultsLines() const { return fixture::fileLines(program.shared.txtpath); }

    fixture::Program program;
};

} // namespace energy
