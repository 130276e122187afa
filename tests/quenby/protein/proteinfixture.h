// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../quenbyfixture.h"
#include "printedsection.h"

#include "quenby/mainwindow/printout.h"

#include "common/text/fieldreader.h"
#include "common/text/reportprinter.h"
#include "common/ui/picturebox.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

// Helpers for the protein studies and nutrient sources, over the program fixture.
namespace proteinfixture {

using Qt::StringLiterals::operator""_s;

inline common::PictureBox *picture(const fixture::Program &program, const QString &window, const QString &name)
{
    return program.control<common::PictureBox>(window, name);
}

inline QStringList pictureLines(const fixture::Program &program, const QString &window, const QString &name)
{
    common::PictureBox *box = picture(program, window, name);
    return box ? box->lines() : QStringList {u"<no picture %1>"_s.arg(name)};
}

inline bool shown(const fixture::Program &program, const QString &window, const QString &name)
{
    QWidget *widget = program.control<QWidget>(window, name);
    return widget && widget->isVisible();
}

inline QString labelText(const fixture::Program &program, const QString &window, const QString &name)
{
    QLabel *label = program.control<QLabel>(window, name);
    return label ? label->text() : u"<no label %1>"_s.arg(name);
}

/// The lines of the results text file so far.
inline QStringList resultsLines(const fixture::Program &program)
{
    return fixture::fileLines(program.shared.txtpath);
}

/// Ends the run printing every section and returns the lines printed on all pages.
inline QStringList printEverything(fixture::Program &program)
{
    fixture::answerNameDialog(u"Ann"_s);
    program.windows->show(quenby::window::Form1);
    program.click(quenby::window::Form1, u"Command1"_s);
    program.click(quenby::window::Form1, u"Option6"_s);
    program.click(quenby::window::Form1, u"Command2"_s);
    QStringList all;
    for (const QStringList &page : program.printed.pages())
        all += page;
    return all;
}

} // namespace proteinfixture
