#pragma once

#include <QString>

// The names of quenby's windows, as the registry knows them.
namespace quenby::window {

inline const QString Form1 = QStringLiteral("Form1");

// The supermarket: the entrance and its nine sections.
inline const QString browse1 = QStringLiteral("browse1");
inline const QString greengr = QStringLiteral("greengr");
inline const QString bakery = QStringLiteral("bakery");
inline const QString bevers = QStringLiteral("bevers");
inline const QString canned = QStringLiteral("canned");
inline const QString dairy = QStringLiteral("dairy");
inline const QString fish = QStringLiteral("fish");
inline const QString meat = QStringLiteral("meat");
inline const QString prepare = QStringLiteral("prepare");
inline const QString snacks = QStringLiteral("snacks");

inline const QString addfood = QStringLiteral("addfood");

// The food and meal analysis.
inline const QString analyse = QStringLiteral("analyse");
inline const QString seemeal = QStringLiteral("seemeal");

// Energy needs.
inline const QString person = QStringLiteral("person");
inline const QString convert = QStringLiteral("convert");
inline const QString Activit = QStringLiteral("Activit");
inline const QString varyen = QStringLiteral("varyen");

// Protein studies and nutrient sources.
inline const QString protreq = QStringLiteral("protreq");
inline const QString nbal = QStringLiteral("nbal");
inline const QString protq = QStringLiteral("protq");
inline const QString protq1 = QStringLiteral("protq1");
inline const QString source = QStringLiteral("source");

} // namespace quenby::window

namespace quenby {
/// The caption of the main window and the name of the printed document.
inline const QString programTitle = QStringLiteral("Quenby");
} // namespace quenby
