#pragma once

#include "../quenbyfixture.h"

#include "common/ui/picturebox.h"

#include <QLabel>
#include <QRadioButton>

namespace energy {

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
        return l ? l->text() : QStringLiteral("<no label %1>").arg(name);
    }
    QStringList lines(const QString &window, const QString &name) const
    {
        auto *box = control<common::PictureBox>(window, name);
        return box ? box->lines() : QStringList {QStringLiteral("<no picture %1>").arg(name)};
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
        QVERIFY2(button->isVisible(), qPrintable(window + u'.' + name + QStringLiteral(" is hidden")));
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
    void toPerson() { click(quenby::window::Form1, QStringLiteral("goactivity")); }
    /// From the main window to the diary, in kJ ("usekJ") or kcal ("usekcal").
    void toDiary(const QString &unitButton = QStringLiteral("usekJ"))
    {
        toPerson();
        click(quenby::window::person, QStringLiteral("studythis"));
        click(quenby::window::person, QStringLiteral("goactiv"));
        click(quenby::window::person, unitButton);
    }
    /// From the main window to the energy-balance window.
    void toVaryen(const QString &unitButton = QStringLiteral("usekJ"))
    {
        toDiary(unitButton);
        click(quenby::window::Activit, QStringLiteral("govaryfood"));
    }

    /// Enters a time for class k on the diary's entry panel: tens 0/10/20, units 0..9,
    /// minutes 0..55 in fives.
    void enterTime(int k, int tens, int units, int minutes)
    {
        click(quenby::window::Activit, QStringLiteral("tim%1").arg(k));
        option(quenby::window::Activit, QStringLiteral("Option%1").arg(1 + tens / 10));
        option(quenby::window::Activit, QStringLiteral("Option%1").arg(4 + units));
        option(quenby::window::Activit, minuteOption(minutes));
        click(quenby::window::Activit, QStringLiteral("settime"));
    }
    static QString minuteOption(int minutes)
    {
        if (minutes <= 40)
            return QStringLiteral("Option%1").arg(14 + minutes / 5);
        if (minutes == 45)
            return QStringLiteral("Option26");
        return QStringLiteral("Option%1").arg(minutes == 50 ? 24 : 25);
    }

    /// The lines of foodout.txt as written so far.
    QStringList resultsLines() const
    {
        QString text = QString::fromUtf8(fixture::readFile(program.shared.txtpath));
        if (text.endsWith(u'\n'))
            text.chop(1);
        return text.isEmpty() ? QStringList {} : text.split(u'\n');
    }

    fixture::Program program;
};

} // namespace energy
