// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The names of quenby's windows, as the registry knows them.
namespace quenby::window {

using Qt::StringLiterals::operator""_s;

inline const QString Form1 = u"Form1"_s;

// The supermarket: the entrance and its nine sections.
inline const QString browse1 = u"browse1"_s;
inline const QString greengr = u"greengr"_s;
inline const QString bakery = u"bakery"_s;
inline const QString bevers = u"bevers"_s;
inline const QString canned = u"canned"_s;
inline const QString dairy = u"dairy"_s;
inline const QString fish = u"fish"_s;
inline const QString meat = u"meat"_s;
inline const QString prepare = u"prepare"_s;
inline const QString snacks = u"snacks"_s;

inline const QString addfood = u"addfood"_s;

// The food and meal analysis.
inline const QString analyse = u"analyse"_s;
inline const QString seemeal = u"seemeal"_s;

// Energy needs.
inline const QString person = u"person"_s;
inline const QString convert = u"convert"_s;
inline const QString Activit = u"Activit"_s;
inline const QString varyen = u"varyen"_s;

// Protein studies and nutrient sources.
inline const QString protreq = u"protreq"_s;
inline const QString nbal = u"nbal"_s;
inline const QString protq = u"protq"_s;
inline const QString protq1 = u"protq1"_s;
inline const QString source = u"source"_s;

} // namespace quenby::window

namespace quenby {

using Qt::StringLiterals::operator""_s;
/// The caption of the main window and the name of the printed document.
inline const QString programTitle = u"Quenby"_s;
} // namespace quenby
