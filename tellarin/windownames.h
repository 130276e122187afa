#pragma once

#include <QString>

// The names of tellarin's windows, as the registry knows them.
namespace tellarin::window {

inline const QString a1browse = QStringLiteral("a1browse");
inline const QString xselection = QStringLiteral("xselection");
inline const QString yanalysis = QStringLiteral("yanalysis");
inline const QString ymeals = QStringLiteral("ymeals");
inline const QString zendform = QStringLiteral("zendform");

inline const QString greengroceryform = QStringLiteral("greengroceryform");
inline const QString bakeryform = QStringLiteral("bakeryform");
inline const QString dairyform = QStringLiteral("dairyform");
inline const QString fishform = QStringLiteral("fishform");
inline const QString meatform = QStringLiteral("meatform");
inline const QString beverform = QStringLiteral("beverform");
inline const QString snackform = QStringLiteral("snackform");
inline const QString sauceform = QStringLiteral("sauceform");
inline const QString cannedform = QStringLiteral("cannedform");
inline const QString foodcourtform = QStringLiteral("foodcourtform");

} // namespace tellarin::window

namespace tellarin {
/// The caption of every window.
inline const QString programTitle = QStringLiteral("Tellarin");
} // namespace tellarin
