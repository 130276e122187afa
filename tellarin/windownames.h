// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The names of tellarin's windows, as the registry knows them.
namespace tellarin::window {

using Qt::StringLiterals::operator""_s;

inline const QString a1browse = u"a1browse"_s;
inline const QString xselection = u"xselection"_s;
inline const QString yanalysis = u"yanalysis"_s;
inline const QString ymeals = u"ymeals"_s;
inline const QString zendform = u"zendform"_s;

inline const QString greengroceryform = u"greengroceryform"_s;
inline const QString bakeryform = u"bakeryform"_s;
inline const QString dairyform = u"dairyform"_s;
inline const QString fishform = u"fishform"_s;
inline const QString meatform = u"meatform"_s;
inline const QString beverform = u"beverform"_s;
inline const QString snackform = u"snackform"_s;
inline const QString sauceform = u"sauceform"_s;
inline const QString cannedform = u"cannedform"_s;
inline const QString foodcourtform = u"foodcourtform"_s;

} // namespace tellarin::window

namespace tellarin {

using Qt::StringLiterals::operator""_s;
/// The caption of every window.
inline const QString programTitle = u"Tellarin"_s;
} // namespace tellarin
